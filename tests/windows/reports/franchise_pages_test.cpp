// The financial disclosure, player contracts and franchise achievements
// pages of the statistical reports window FORM31 offscreen over a generated
// league: the opening order, the owner's row, the header clicks and the
// places counted again, the pictures painted in place of texts, the link
// into the player workbench, and a custom league's empty lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "app/window_dispatch.h"
#include "engines/rules/tradedesk.h"
#include "frame/startup.h"
#include "frame/dispatch.h"
#include "kit/fonts.h"
#include "kit/formref_driver.h"
#include "kit/forms.h"
#include "kit/listview.h"
#include "kit/msgbox.h"
#include "kit/testdriver.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/workbench_state.h"
#include "support/league_models.h"
#include "ui/module_services.h"
#include "ui/listview.h"
#include "ui/statusimages.h"
#include "windows/manager/workbench_key.h"
#include "windows/reports/franchise_pages.h"
#include "windows/reports/reports_window_fixture.h"

namespace {

using C = StatisticalReportsControl;
constexpr auto& W = kStatisticalReports;
constexpr int kMine = 7;
constexpr int kThin = 3; // the team of the small payroll and attendance, without a win

LeagueData league()
{
    LeagueModelOptions o;
    o.teams = 24;
    o.myTeam = kMine;
    LeagueData d = hlxtest::generatedLeague(o);
    // players the player database does not know: their rows read no database
    for (int t = 1; t <= 24; ++t) {
        for (int s = 0; s <= d.brLimit; ++s)
            d.gBatterDbId.set(t, s, 0);
        for (int s = 0; s <= d.prLimit; ++s)
            d.gPitcherDbId.set(t, s, 0);
    }
    for (int s = 0; s <= d.brLimit; ++s)
        d.gBatterSalary.set(kThin, s, 0.0f);
    for (int s = 0; s <= d.prLimit; ++s)
        d.gPitcherSalary.set(kThin, s, 0.0f);
    d.gBatterSalary.set(kThin, 0, 950.0f);
    // the widest salary a SAL cell shows: six digits
    d.gBatterSalaryBase.set(kMine, 1, 740000);
    d.gTeamAttendance.set(kThin, 875420);
    d.gTeamRecord.set(1, kThin, 1, 0);
    d.gTeamRecord.set(1, kThin, 2, 9);
    return d;
}

// The kit's text order: bytes, letters without case.
std::string folded(std::string t)
{
    for (char& c : t)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return t;
}

class FranchisePages : public ReportsWindowTest {
protected:
    static void SetUpTestSuite()
    {
        ReportsWindowTest::SetUpTestSuite();
        statusImagesBuild();
    }
    void SetUp() override
    {
        setUpWindow({}, EZ_Events);
        gLeague = league();
        moduleServices().workbench = [this](const std::string& parent, const std::string& key) {
            opened_.push_back(parent + "|" + key);
        };
        gWorkbenchCaller.clear();
    }
    void open(int page)
    {
        FORM31_Display("");
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formExists(W.name()));
        ASSERT_TRUE(kit::test::chooseItem(W, C::Category, page - 1));
        kit::test::waitIdle();
        ASSERT_TRUE(W.layerVisible(page));
    }
    static int rows(C list) { return kit::lvRowCount(W.name(), W.id(list)); }
    static std::vector<std::string> column(C list, int c)
    {
        std::vector<std::string> out;
        for (int r = 0; r < rows(list); ++r)
            out.push_back(kit::lvCell(W.name(), W.id(list), r, c));
        return out;
    }
    static std::vector<std::vector<std::string>> allRows(C list)
    {
        std::vector<std::vector<std::string>> out;
        for (int r = 0; r < rows(list); ++r)
            out.push_back(kit::lvRow(W.name(), W.id(list), r));
        return out;
    }
    static bool sortedAs(const std::vector<std::string>& texts, bool descending)
    {
        return std::is_sorted(texts.begin(), texts.end(), [descending](const std::string& a, const std::string& b) {
            return descending ? folded(a) > folded(b) : folded(a) < folded(b);
        });
    }
    // The numbers of the column in value order, its other texts in text order.
    static bool inValueOrder(const std::vector<std::string>& texts, bool descending)
    {
        std::vector<double> values;
        std::vector<std::string> words;
        for (const std::string& t : texts) {
            double v = 0;
            if (cellNumericValue(t, v) == 1)
                values.push_back(v);
            else
                words.push_back(t);
        }
        const bool numbers = descending ? std::is_sorted(values.rbegin(), values.rend())
                                        : std::is_sorted(values.begin(), values.end());
        return numbers && sortedAs(words, descending);
    }
    static std::vector<std::string> places(int n)
    {
        std::vector<std::string> out;
        for (int i = 1; i <= n; ++i)
            out.push_back(std::to_string(i) + ".");
        return out;
    }
    static void clickTitle(C list, int c) { kit::test::sendEvent(W.name(), W.id(list), kit::EvChange, c); }
    // Whether the cell of row r shows anything but the row's background in
    // the 16 x 16 square at its centre (sampled every 3 pixels).
    static bool inked(C list, int r, int c)
    {
        const std::string f = W.name();
        const int id = W.id(list);
        kit::lvEnsureVisible(f, id, r);
        kit::test::waitIdle();
        int cx = 0, cy = 0;
        if (!kit::test::itemPlace(f, id, r, cx, cy))
            return false;
        const std::vector<PaintedCell> cells = paintedCells(f, id);
        const int left = cx - cells[0].width / 2; // where the rows start in the list's window
        int x = left;
        for (const PaintedCell& cell : cells)
            if (cell.column == c) {
                x = left + cell.x + (cell.width - 16) / 2;
                break;
            }
        const bool selected = kit::lvSelectedRow(f, id) == r;
        const kit::Colour back = kit::colorValue(selected ? 534 : r % 2 == 0 ? 530 : 531);
        for (int dy = -7; dy <= 7; dy += 3)
            for (int dx = 1; dx < 16; dx += 3)
                if (kit::lvPixel(f, id, x + dx, cy + dy) != back)
                    return true;
        return false;
    }
    std::vector<std::string> opened_;
};

} // namespace

TEST_F(FranchisePages, DisclosureOpensByPayrollWithTheOwnersRowSelected)
{
    open(11);
    const C list = C::DisclosureList;
    ASSERT_EQ(rows(list), 24);
    EXPECT_TRUE(inValueOrder(column(list, 2), true));
    EXPECT_EQ(column(list, 0), places(24));
    const int mine = kit::lvSelectedRow(W.name(), W.id(list));
    ASSERT_GE(mine, 0);
    EXPECT_EQ(kit::lvCell(W.name(), W.id(list), mine, 1), " " + gLeague.gTeamName.get(kMine));
    // the small payroll and attendance with their leading zeros; no win is "~"
    const std::vector<std::string> teams = column(list, 1);
    const auto thin = std::find(teams.begin(), teams.end(), " " + gLeague.gTeamName.get(kThin));
    ASSERT_NE(thin, teams.end());
    const std::vector<std::string> row = kit::lvRow(W.name(), W.id(list), static_cast<int>(thin - teams.begin()));
    EXPECT_EQ(row[2], "0,950");
    EXPECT_EQ(row[6], "0,875,420");
    EXPECT_EQ(row[4], "~");
    EXPECT_EQ(row[14], row[1]);
}

TEST_F(FranchisePages, DisclosureHeaderClicksSortByValueAndCountThePlaces)
{
    open(11);
    const C list = C::DisclosureList;
    const std::string mine = " " + gLeague.gTeamName.get(kMine);
    struct Case {
        int column;
        bool descending;
    };
    const Case cases[] = {{4, false}, {13, false}, {2, true}, {6, true}, {3, true}, {1, true}, {0, true}};
    for (const Case& c : cases) {
        const std::vector<std::string> before = column(list, c.column);
        clickTitle(list, c.column);
        if (c.column != 0)
            EXPECT_TRUE(inValueOrder(column(list, c.column), c.descending)) << c.column;
        else // the places in reverse, then counted again
            EXPECT_EQ(column(list, 1).front(), kit::lvRow(W.name(), W.id(list), 0)[1]);
        EXPECT_EQ(column(list, 0), places(24)) << c.column;
        const int selected = kit::lvSelectedRow(W.name(), W.id(list));
        ASSERT_GE(selected, 0);
        EXPECT_EQ(kit::lvCell(W.name(), W.id(list), selected, 1), mine) << c.column;
    }
    // "~" sorts as a text: after every number, ascending
    clickTitle(list, 4);
    EXPECT_EQ(column(list, 4).back(), "~");
}

TEST_F(FranchisePages, ContractsOpenByTeamAndTheStatusTitleLeavesTheOrder)
{
    open(12);
    const C list = C::ContractList;
    ASSERT_GT(rows(list), 24 * 10);
    EXPECT_TRUE(sortedAs(column(list, 4), false));
    for (const std::string& name : column(list, 20))
        EXPECT_NE(name, " OPEN");
    // a salary shows whole in SAL, ending 5 pixels before its right edge
    int sixDigits = 0;
    for (const std::string& salary : column(list, 11)) {
        int width = 0, height = 0;
        kit::textSize(salary, kReportListFont, width, height);
        EXPECT_LE(width + 5, kit::lvColumnWidth(W.name(), W.id(list), 11)) << salary;
        sixDigits += salary.size() == 6;
    }
    EXPECT_GT(sixDigits, 0);
    clickTitle(list, 7); // MAX, ascending
    EXPECT_TRUE(inValueOrder(column(list, 7), false));
    clickTitle(list, 12); // PTD, descending
    EXPECT_TRUE(inValueOrder(column(list, 12), true));
    const auto before = allRows(list);
    clickTitle(list, 15);
    EXPECT_EQ(allRows(list), before);
}

// A click on a column title, through the list's header, orders the column's
// numbers by value whatever their width: a salary of 98,455 below one of
// 983,950, paid to date 9 below 10, a maximum of 10 seasons above 9.
TEST_F(FranchisePages, ContractsTitleClicksOrderNumbersByValue)
{
    LeagueData& d = gLeague;
    struct Case {
        int column;
        bool descending;
        int smaller, larger; // batters of the owner's team
    };
    const Case cases[] = {{11, true, 0, 1}, {12, true, 2, 3}, {7, false, 4, 5}};
    auto name = [](int slot) { return "Val Batter" + std::to_string(slot); };
    for (int s = 0; s <= 5; ++s) {
        d.gBatterName.set(kMine, s, name(s));
        d.gBatterContract.set(kMine, 0, s, 1); // one season of type 4: the salary is its base
        d.gBatterContract.set(kMine, 2, s, 4);
    }
    d.gBatterSalaryBase.set(kMine, 0, 98455);
    d.gBatterSalaryBase.set(kMine, 1, 983950);
    d.gBatterSalary.set(kMine, 2, 9.0f);
    d.gBatterSalary.set(kMine, 3, 10.0f);
    d.gBatterContract.set(kMine, 4, 4, 9);
    d.gBatterContract.set(kMine, 4, 5, 10);
    open(12);
    const C list = C::ContractList;
    const std::string f = W.name();
    const int id = W.id(list);
    W.place(list, 0, 0, 320, 37); // every title in view
    kit::test::waitIdle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        ASSERT_TRUE(kit::test::clickColumnTitle(f, id, c.column));
        kit::test::waitIdle();
        int smaller = -1, larger = -1;
        for (int r = 0; r < rows(list); ++r) {
            const std::string n = kit::lvCell(f, id, r, 20);
            smaller = n == " " + name(c.smaller) ? r : smaller;
            larger = n == " " + name(c.larger) ? r : larger;
        }
        ASSERT_GE(smaller, 0);
        ASSERT_GE(larger, 0);
        EXPECT_EQ(larger < smaller, c.descending) << kit::lvCell(f, id, smaller, c.column) << " "
                                                   << kit::lvCell(f, id, larger, c.column);
        // every number of the column in value order, the words ("-") after them descending
        std::vector<double> values;
        bool word = false;
        for (const std::string& cell : column(list, c.column)) {
            double v = 0;
            if (cellNumericValue(cell, v) == 1) {
                EXPECT_FALSE(word && c.descending) << cell;
                values.push_back(v);
            } else {
                word = true;
            }
        }
        EXPECT_TRUE(c.descending ? std::is_sorted(values.rbegin(), values.rend())
                                 : std::is_sorted(values.begin(), values.end()));
    }
}

TEST_F(FranchisePages, TheLinkOfTheSecondOfTwoNamesakesOpensHim)
{
    gLeague.gBatterName.set(kMine, 2, std::string("Sam Tolliver"));
    gLeague.gBatterName.set(kMine, 6, std::string("Sam Tolliver"));
    gLeague.gBatterSalary.set(kMine, 2, 111.0f);
    gLeague.gBatterSalary.set(kMine, 6, 222.0f);
    open(12);
    const C list = C::ContractList;
    const std::string f = W.name();
    const int id = W.id(list);
    clickTitle(list, 12); // rows in another order than they were added
    std::vector<int> namesakes;
    for (int r = 0; r < rows(list); ++r)
        if (kit::lvCell(f, id, r, 20) == " Sam Tolliver")
            namesakes.push_back(r);
    ASSERT_EQ(namesakes.size(), 2u);
    // the second one added, the better paid, is the first after the sort
    EXPECT_EQ(kit::lvCell(f, id, namesakes[0], 12), "222");
    auto click = [&](int r, int x) {
        kit::lvEnsureVisible(f, id, r);
        kit::test::waitIdle();
        int cx = 0, cy = 0;
        ASSERT_TRUE(kit::test::itemPlace(f, id, r, cx, cy));
        const int left = cx - kit::lvColumnWidth(f, id, 0) / 2;
        ASSERT_TRUE(kit::test::pointerPress(f, id, left + x, cy) && kit::test::pointerRelease(f, id, left + x, cy));
        kit::test::waitIdle();
    };
    // the colour of the link frame's top edge in row r
    auto linkTopEdge = [&](int r) {
        kit::lvEnsureVisible(f, id, r);
        kit::test::waitIdle();
        int cx = 0, cy = 0;
        EXPECT_TRUE(kit::test::itemPlace(f, id, r, cx, cy));
        // the centre of a cell lies (size - 1) / 2 past its start
        const int w = kit::lvColumnWidth(f, id, 0), h = kit::lvRowHeight(f, id);
        const int x = cx - (w - 1) / 2 + (w - 16) / 2 + 8;
        const int top = cy - (h - 1) / 2 + (h - 16) / 2;
        return kit::lvPixel(f, id, x, top);
    };
    // a click beside the link column opens nothing
    click(namesakes[0], kit::lvColumnWidth(f, id, 0) + 10);
    EXPECT_TRUE(opened_.empty());
    std::vector<std::string> expected;
    for (int r : namesakes) {
        click(r, 4);
        const int slot = kit::lvCell(f, id, r, 12) == "111" ? 2 : 6;
        expected.push_back("|" + workbenchPlayerKey(1, kMine, 1, slot));
        EXPECT_EQ(kit::lvSelectedRow(f, id), r);
        // the link of the selected row opened last is framed pressed, the other raised
        EXPECT_EQ(linkTopEdge(r), kit::rgb(64, 64, 64)) << r;
        const int other = r == namesakes[0] ? namesakes[1] : namesakes[0];
        EXPECT_EQ(linkTopEdge(other), kit::rgb(255, 255, 255)) << other;
    }
    EXPECT_EQ(opened_, expected);
    EXPECT_NE(expected[0], expected[1]);
    EXPECT_EQ(gWorkbenchCaller, "Form31");
}

TEST_F(FranchisePages, ContractPicturesInPlaceOfTheirTexts)
{
    // batter 0 of the owner: unsigned type 10 with every status, five codes;
    // batter 1: a type of no picture and no status
    LeagueData& d = gLeague;
    for (int k : {16, 22})
        d.gLeagueInfo.set(k, std::string("Flag:Y"));
    d.gBatterName.set(kMine, 0, std::string("Abe Five"));
    d.gBatterName.set(kMine, 1, std::string("Abe None"));
    for (int f = 0; f <= 2; ++f)
        d.gBatterContract.set(kMine, f, 0, 0);
    d.gBatterContract.set(kMine, 0, 1, 2);
    d.gBatterContract.set(kMine, 2, 1, 99);
    d.gTeamRecord.set(1, kMine, 1, 5);
    const float status0[] = {1, 1, 2}, status1[] = {0, 0, 0};
    for (int k = 0; k <= 2; ++k) {
        d.gBatterCondition.set(kMine, 0, k, 0, status0[k]);
        d.gBatterCondition.set(kMine, 1, k, 0, status1[k]);
    }
    open(12);
    const C list = C::ContractList;
    const std::string f = W.name();
    const int id = W.id(list);
    int five = -1, none = -1;
    for (int r = 0; r < rows(list); ++r) {
        const std::string name = kit::lvCell(f, id, r, 20);
        if (name == " Abe Five")
            five = r;
        else if (name == " Abe None")
            none = r;
    }
    ASSERT_GE(five, 0);
    ASSERT_GE(none, 0);
    // wide enough for every column
    W.place(list, 0, 0, 320, 37);
    kit::test::waitIdle();
    EXPECT_EQ(kit::lvCell(f, id, five, 11), "-");
    EXPECT_EQ(kit::lvCell(f, id, none, 6), "99");
    // the four first codes show, in columns 16 to 19, the type picture of 0 too
    for (int c = 16; c <= 19; ++c) {
        EXPECT_FALSE(kit::lvCell(f, id, five, c).empty()) << c;
        EXPECT_TRUE(inked(list, five, c)) << c;
        EXPECT_FALSE(inked(list, none, c)) << c;
    }
    EXPECT_FALSE(inked(list, none, 6));
    const std::vector<std::string> types = column(list, 6);
    const auto typed = std::find(types.begin(), types.end(), "1");
    ASSERT_NE(typed, types.end());
    EXPECT_TRUE(inked(list, static_cast<int>(typed - types.begin()), 6));
    EXPECT_TRUE(inked(list, none, 1)); // the light
    // type 99 sorts by its value, after the types of pictures
    clickTitle(list, 6);
    EXPECT_TRUE(inValueOrder(column(list, 6), false));
}

TEST_F(FranchisePages, AchievementsOpenByPercentageAndTheirHeaderClicks)
{
    gLeague.gFranchiseHistory.set(kThin, std::string("12,0,1,2,3,0,1,4,0,1"));
    gLeague.gFranchiseHistory.set(kMine, std::string("12,0,1,2,3,0,1,4,0,0"));
    open(13);
    const C list = C::AchievementList;
    ASSERT_EQ(rows(list), 24);
    EXPECT_TRUE(inValueOrder(column(list, 4), true));
    EXPECT_EQ(column(list, 1), places(24));
    const int mine = kit::lvSelectedRow(W.name(), W.id(list));
    ASSERT_GE(mine, 0);
    EXPECT_EQ(kit::lvCell(W.name(), W.id(list), mine, 2), " " + gLeague.gTeamName.get(kMine));
    // the W-L columns, "#" and the medal column count again without sorting
    for (int c : {3, 5, 7, 1, 0}) {
        const auto before = allRows(list);
        clickTitle(list, c);
        EXPECT_EQ(column(list, 2), [&] {
            std::vector<std::string> names;
            for (const auto& r : before)
                names.push_back(r[2]);
            return names;
        }()) << c;
        EXPECT_EQ(column(list, 1), places(24));
    }
    clickTitle(list, 9);
    EXPECT_TRUE(inValueOrder(column(list, 9), true));
    clickTitle(list, 2);
    EXPECT_TRUE(sortedAs(column(list, 2), false));
    EXPECT_EQ(column(list, 1), places(24));
    // the medal of a mark of 1, none for 0, and never the mark's text
    const std::vector<std::string> names = column(list, 2);
    const int thin = static_cast<int>(std::find(names.begin(), names.end(), " " + gLeague.gTeamName.get(kThin)) - names.begin());
    const int other = static_cast<int>(std::find(names.begin(), names.end(), " " + gLeague.gTeamName.get(kMine)) - names.begin());
    ASSERT_LT(thin, 24);
    ASSERT_LT(other, 24);
    kit::lvSelectRow(W.name(), W.id(list), -1);
    EXPECT_TRUE(inked(list, thin, 0));
    EXPECT_FALSE(inked(list, other, 0));
}

TEST_F(FranchisePages, ACustomLeagueLeavesTheListsEmpty)
{
    gLeague.gCustomLeague = 1;
    open(11);
    for (C list : {C::DisclosureList, C::ContractList, C::AchievementList})
        EXPECT_EQ(rows(list), 0) << W.id(list);
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}
