// The draft result viewer FORM54 over a generated league's folder: archived
// names newest first by the numbers of their result-set id, the newest 100,
// the shown file up to its first empty line, names of an earlier opening
// cleared, and the main window opening it when an import archived a result.
#include "draft_windows_fixture.h"

#include <vector>

#include "kit/listview.h"
#include "leaguedata/programarrays.h"
#include "server/notices.h"
#include "windows/personnel/draft_results.h"
#include "windows/personnel/draft_results_controls.h"
#include "windows/portal/main_window_notices.h"

namespace {

using C = DraftResultsControl;
using Names = std::vector<std::string>;

class DraftResults : public hlxtest::DraftWindows {
protected:
    void archive(const std::string& name, const std::string& bytes)
    {
        data_.write("Leagues/Heritage Test/Archive/" + name, bytes);
    }
    void open()
    {
        FORM54_Display("FORM4");
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formExists(kDraftResults.name()));
    }
    std::vector<std::string> rows() const
    {
        std::vector<std::string> v;
        const int n = kit::lvRowCount(kDraftResults.name(), kDraftResults.id(C::Outcome));
        for (int r = 0; r < n; ++r)
            v.push_back(kit::lvCell(kDraftResults.name(), kDraftResults.id(C::Outcome), r, 0));
        return v;
    }
};

TEST_F(DraftResults, NamesSortByTheNumbersOfTheirIdNewestFirst)
{
    struct Case {
        const char* a;
        const char* b;
        bool aFirst;
    };
    const Case cases[] = {
        {"Draft_Result_10.dra", "Draft_Result_9.dra", true},
        {"Draft_Result_9.dra", "Draft_Result_10.dra", false},
        {"Draft_Result_20270512.dra", "Draft_Result_202705.dra", true},
        {"Draft_Result_2027100.dra", "Draft_Result_202799.dra", true},  // day 100 after day 99
        {"Draft_Result_20269.dra", "Draft_Result_2025170.dra", true},   // a later season
        {"Draft_Result_2025170.dra", "Draft_Result_20269.dra", false},
        {"Draft_Result_0099.dra", "Draft_Result_100.dra", false},
        {"Draft_Result_7.dra", "Notes.dra", true},
        {"Draft_Result_7.dra", "Draft_Result_7.dra", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(draftResultNewerFirst(c.a, c.b), c.aFirst) << c.a << " " << c.b;
}

TEST_F(DraftResults, FileNamesShowTheirResultSet)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Draft_Result_20269.dra", "Result set 2026.9"},
        {"Draft_Result_202796.dra", "Result set 2027.96"},
        {"Draft_Result_2027100.DRA", "Result set 2027.100"},
        {"Draft_Result_10.dra", "Result set 10"},
        {"Notes.dra", "Notes"},
        {"Draft_Result_x7.dra", "Draft_Result_x7"},
    };
    for (const auto& [name, shown] : cases)
        EXPECT_EQ(draftResultShownName(name), shown) << name;
}

TEST_F(DraftResults, ListsTheArchiveAndShowsTheNewestUpToItsFirstEmptyLine)
{
    archive("Draft_Result_9.dra", "Ninth\r\n\r\nR1 P1 Abe\r\n");
    archive("Draft_Result_20270512.dra",
            "2027 Amateur Draft\r\n=====\r\nR1 P1 T3 Ed Ames\r\nR1 P2 T5 Al Bell\r\n\r\nnot shown\r\n");
    archive("Draft_Result_202705.dra", "2026 Amateur Draft\r\n-----\r\n");
    archive("Draft_Result_10.dra", "Tenth\r\nx\r\n\r\nhidden\r\n");
    archive("Box_2027_1.csv", "not a result");
    open();
    // the owner reads each file as the result set that brought it
    EXPECT_EQ(kDraftResults.items(C::Files), (Names{"Result set 2027.0512", "Result set 2027.05", "Result set 10",
                                                    "Result set 9"}));
    EXPECT_EQ(gDraftResultFile.get(0), "Draft_Result_20270512.dra");
    EXPECT_EQ(kDraftResults.text(C::FileTitle), "2027 Amateur Draft");
    EXPECT_EQ(rows(), (Names{"R1 P1 T3 Ed Ames", "R1 P2 T5 Al Bell"}));

    struct Case {
        int item;
        const char* title;
        Names rows;
    };
    const Case cases[] = {
        {1, "2026 Amateur Draft", {}},  // two lines: the title and an empty list
        {2, "Tenth", {}},               // the third line is empty
        {3, "Ninth", {"R1 P1 Abe"}},
        {3, "Ninth", {"R1 P1 Abe"}},    // the shown file again
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(kit::test::chooseItem(kDraftResults, C::Files, c.item));
        kit::test::waitIdle();
        EXPECT_EQ(kDraftResults.text(C::FileTitle), c.title) << c.item;
        EXPECT_EQ(rows(), c.rows) << c.item;
    }
}

TEST_F(DraftResults, TheNewestHundredAndNoNamesOfAnEarlierOpening)
{
    for (int id = 1; id <= 105; ++id)
        archive("Draft_Result_" + std::to_string(id) + ".dra", "Draft " + std::to_string(id) + "\r\n-\r\n");
    open();
    Names names = kDraftResults.items(C::Files);
    ASSERT_EQ(names.size(), 100u);
    EXPECT_EQ(names.front(), "Result set 105");
    EXPECT_EQ(names.back(), "Result set 6");
    EXPECT_EQ(gDraftResultFile.get(0), "Draft_Result_105.dra");
    EXPECT_EQ(kDraftResults.text(C::FileTitle), "Draft 105");
    kit::formClose(kDraftResults.name());

    // another league with one archived result
    gLeagueDir = "Leagues\\Second\\";
    data_.write("Leagues/Second/Archive/Draft_Result_3.dra", "Third\r\n-\r\n");
    open();
    EXPECT_EQ(kDraftResults.items(C::Files), (Names{"Result set 3"}));
    EXPECT_EQ(gDraftResultFile.get(0), "Draft_Result_3.dra");
    for (int i = 1; i <= 99; ++i)
        ASSERT_EQ(gDraftResultFile.get(i), "") << i;
    kit::formClose(kDraftResults.name());

    // a league without an archive: an empty combo and an empty list
    gLeagueDir = "Leagues\\Empty\\";
    open();
    EXPECT_TRUE(kDraftResults.items(C::Files).empty());
    EXPECT_TRUE(rows().empty());
}

TEST_F(DraftResults, TheMainWindowOpensItWhenAnImportArchivedAResult)
{
    archive("Draft_Result_4.dra", "Fourth\r\n-\r\nR1 P1 X\r\n");
    installProgramNoticeSink();
    Notice n;
    n.kind = NoticeKind::DraftResultsArchived;
    notify(n);
    kit::test::waitIdle();
    useDefaultNoticeSink();
    ASSERT_TRUE(kit::formExists(kDraftResults.name()));
    EXPECT_EQ(kDraftResults.text(C::FileTitle), "Fourth");
    EXPECT_EQ(rows(), (Names{"R1 P1 X"}));
}

} // namespace
