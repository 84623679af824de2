// The report lists' core offscreen: the number masks of their cells, the
// column-click sort over the keys the closing step puts in, the painted
// TOTAL, selected and alternating rows with the group line, the fill error
// box with the list thawed, and the owner-drawn selector items.
#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/listview.h"
#include "kit/msgbox.h"
#include "kit/ownerdraw.h"
#include "kit/pictures.h"
#include "kit/units.h"
#include "kit/testdriver.h"
#include "platform/runtime_error.h"
#include "platform/textvalue.h"
#include "ui/listview.h"
#include "ui/palette.h"

namespace {

constexpr const char* kForm = "REPORTLISTS";
constexpr int kList = 9;      // a report list, labelled "31/9" in its fill errors
constexpr int kSelector = 20; // an owner-drawn selector
constexpr int kSlot = 118;

ReportList reportList()
{
    ReportList l;
    l.slot = kSlot;
    l.columns = "#{3}{L}|PARK{21}{L}|G{6}{R}|PCT{6}{C}";
    l.label = "31/9";
    l.ascending = {1};
    l.numberRows = true;
    l.placeSuffix = ".";
    return l;
}

void events(std::string& form, int& control, int& event, int& value, int&)
{
    if (control == kList)
        reportListEvents(form, control, reportList(), event, value);
    else if (control == kSelector && event == kit::EvOwnerDraw)
        drawReportSelectorItem(form, control, 9, SelectorLook::Plain);
    else if (control == kSelector && event == kit::EvMeasureItem)
        kit::ownerMeasureAnswer(reportSelectorHeight(9));
}

class ReportLists : public ::testing::Test {
protected:
    static void SetUpTestSuite() { definePalette(); }
    void SetUp() override
    {
        kit::setCallbacks({nullptr, nullptr, events});
        kit::defineFont(kReportListFont, "Calibri", 12, "L+V");
        kit::test::setScriptedBoxes(true);
        kit::test::takeRecordedBoxes();
        kit::formCreate(kForm, "Reports", 0, 0, 100, 40);
        kit::allowLoadingEvents(true);
        ASSERT_TRUE(kit::controlCreate(kForm, kList, kit::ControlKind::ListView, "Set in EZ_Loading ...", 1, 1, 60, 30));
        kit::lvSetOwnerDraw(kForm, kList, true);
        kit::test::waitIdle();
    }
    void TearDown() override
    {
        kit::test::closeAllForms();
        kit::test::waitIdle();
        kit::setCallbacks({});
        kit::test::setScriptedBoxes(false);
    }
    static bool fill(const std::vector<std::vector<std::string>>& rows, int failAfter = -1)
    {
        return fillReportList(kForm, kList, reportList(), 1, [&] {
            for (size_t i = 0; i < rows.size(); ++i) {
                if (static_cast<int>(i) == failAfter)
                    raiseError(kErrSubscript);
                kit::lvAddRow(kForm, kList, rows[i]);
            }
        });
    }
    static std::vector<std::string> shown(int column)
    {
        std::vector<std::string> out;
        for (int r = 0; r < kit::lvRowCount(kForm, kList); ++r)
            out.push_back(cellShownText(kit::lvCell(kForm, kList, r, column)));
        return out;
    }
    // A pixel of row r, x pixels from the left, `fromBottom` pixels above its
    // bottom edge (the rows start under the list's one-pixel frame and its header).
    static kit::Colour rowPixel(int r, int x, int fromBottom)
    {
        const int h = kit::lvRowHeight(kForm, kList);
        return kit::lvPixel(kForm, kList, x, 1 + kit::lvHeaderHeight(kForm, kList) + (r + 1) * h - 1 - fromBottom);
    }
};

} // namespace

// The cell texts of the report lists as their masks write them.
TEST(ReportListMasks, CellTextsOfTheMasks)
{
    struct Case {
        double value;
        const char* mask;
        const char* text;
    };
    // "*c" adds two leading places shown as c, so a cell keeps its width
    const Case cases[] = {
        {7, "* 0", "  7"},         {145, "* 0", "145"},      {7, "* 00", "  07"},        {5512, "* ,0", "5,512"},
        {0.275, ".000", ".275"},   {1, "* .000", " 1.000"},  {0.985, "0.000", "0.985"},  {0.45, "* .00", "  .45"},
        {3.87, "* .00", " 3.87"},  {0.45, "0.00", "0.45"},   {0.45, "* 0.00", "  0.45"}, {0.8, "* .0", "  .8"},
        {12.5, "* .0", "12.5"},    {0.8, "* 0.0", "  0.8"},  {8.3, "00.0", "08.3"},      {34.5, "000.0", "034.5"},
        {5, "\\+00", "+05"},       {-5, "\\ 00", " -05"},    {105, " 000", " 105"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(maskText(c.value, c.mask), c.text) << c.value << " with \"" << c.mask << "\"";
}

TEST_F(ReportLists, LoadingGivesColumnsAlignmentsAndColours)
{
    EXPECT_EQ(kit::lvColumnCount(kForm, kList), 4);
    EXPECT_EQ(kit::lvColumnTitle(kForm, kList, 1), "PARK");
    EXPECT_EQ(gHeaderAlign.value(kSlot, 2), 2);
    EXPECT_EQ(gHeaderAlign.value(kSlot, 3), 1);
    EXPECT_EQ(kit::controlForeground(kForm, kList), 533);
    EXPECT_EQ(kit::controlBackground(kForm, kList), 530);
}

// After a fill, a click on a column title orders the keyed numbers by value
// (1,000 above 999), the column counts again from the top, and the TOTAL row
// has no keys; a click on the name column sorts it ascending.
TEST_F(ReportLists, ColumnClickSortsByTheKeysAndNumbersTheRows)
{
    ASSERT_TRUE(fill({{"1.", "Elm Park", "999", "45%"},
                      {"2.", "Bay Field", "1,000", "(12)"},
                      {"3.", "Ash Grounds", "12", "abc"},
                      {"", " TOTAL", "2011", "3"}}));
    kit::test::waitIdle();
    EXPECT_EQ(kit::lvCell(kForm, kList, 0, 3), sortKeyText(45) + kSortKeyMarker + "45%");
    EXPECT_EQ(kit::lvCell(kForm, kList, 1, 3), sortKeyText(-12) + kSortKeyMarker + "(12)");
    EXPECT_EQ(kit::lvCell(kForm, kList, 2, 3), "abc");
    EXPECT_EQ(kit::lvCell(kForm, kList, 3, 2), "2011") << "a TOTAL row gets no keys";

    kit::test::sendEvent(kForm, kList, kit::EvChange, 2);
    EXPECT_EQ(shown(2), (std::vector<std::string>{"2011", "1,000", "999", "12"}));
    EXPECT_EQ(shown(0), (std::vector<std::string>{"1.", "2.", "3.", "4."}));
    kit::test::sendEvent(kForm, kList, kit::EvChange, 1);
    EXPECT_EQ(shown(1), (std::vector<std::string>{" TOTAL", "Ash Grounds", "Bay Field", "Elm Park"}));
}

// A TOTAL row paints 537 on 536 even when selected; ordinary rows alternate
// 530 and 531, the selected one 534; the group line (540) runs under row 4,
// over the TOTAL background too, and never under row 0.
TEST_F(ReportLists, RowsPaintTotalSelectedAlternatingAndTheGroupLine)
{
    std::vector<std::vector<std::string>> rows;
    for (int i = 0; i < 4; ++i)
        rows.push_back({std::to_string(i + 1), "Park " + std::to_string(i), std::to_string(10 * i), "1"});
    rows.push_back({"", " TOTAL", "60", "4"});
    rows.push_back({"6", "Park 6", "5", "1"});
    ASSERT_TRUE(fill(rows));
    kit::lvSelectRow(kForm, kList, 4);
    kit::test::waitIdle();
    ASSERT_GT(kit::lvRowHeight(kForm, kList), 4);
    const int x = 200; // inside the PARK column, right of its text
    EXPECT_EQ(rowPixel(0, x, 2), kit::colorValue(530));
    EXPECT_EQ(rowPixel(1, x, 2), kit::colorValue(531));
    EXPECT_EQ(rowPixel(0, x, 0), kit::colorValue(530)) << "no group line under row 0";
    EXPECT_EQ(rowPixel(4, x, 2), kit::colorValue(536)) << "the selected TOTAL row keeps its colours";
    EXPECT_EQ(rowPixel(4, x, 0), kit::colorValue(540)) << "the group line under row 4";

    kit::lvSelectRow(kForm, kList, 5);
    kit::test::waitIdle();
    EXPECT_EQ(rowPixel(5, x, 2), kit::colorValue(534));
}

// An error inside the fill shows "Error  9 filling listview 31/9", keeps the
// rows added before it, still keys them, and leaves the list redrawing.
TEST_F(ReportLists, AFailedFillReportsItselfAndLeavesTheListRedrawing)
{
    kit::test::scriptAnswer("OK");
    EXPECT_FALSE(fill({{"1", "Elm Park", "999", "1"}, {"2", "Bay Field", "1,000", "2"}}, 1));
    const std::vector<kit::test::RecordedBox> boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Error Message");
    EXPECT_EQ(boxes[0].text, "Error  9 filling listview 31/9");
    EXPECT_EQ(kit::lvRowCount(kForm, kList), 1);
    EXPECT_EQ(kit::lvCell(kForm, kList, 0, 2), sortKeyText(999) + kSortKeyMarker + "999");
    EXPECT_TRUE(kit::lvRedrawOn(kForm, kList));

    // a fill of -1 (the design's call) does nothing
    EXPECT_TRUE(fillReportList(kForm, kList, reportList(), -1, [] { throw std::logic_error("not called"); }));
    EXPECT_EQ(kit::lvRowCount(kForm, kList), 1);
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

TEST(ReportListErrors, ErrorTextHasTheSignPosition)
{
    EXPECT_EQ(listFillErrorText(9, "31/9"), "Error  9 filling listview 31/9");
    EXPECT_EQ(listFillErrorText(-5, "32/4"), "Error -5 filling listview 32/4");
}

// A selector item: 522 when selected, else 526, left and right of its
// centred text.
TEST_F(ReportLists, SelectorItemsPaintSelectedAndUnselected)
{
    ASSERT_TRUE(kit::controlCreate(kForm, kSelector, kit::ControlKind::ListBox, "Season|Playoffs", 70, 1, 20, 6));
    kit::setOwnerDrawn(kForm, kSelector, true);
    kit::selectItem(kForm, kSelector, 0);
    kit::test::waitIdle();
    int w = 0, h = 0;
    kit::textSize("XXX", 9, w, h);
    EXPECT_EQ(reportSelectorHeight(9), static_cast<int>(1.25 * h));
    const std::string file = ::testing::TempDir() + "report_selector.png";
    ASSERT_TRUE(kit::test::renderPng(kForm, file));
    const std::string shot = kit::pictureLoad(file);
    std::remove(file.c_str());
    ASSERT_FALSE(shot.empty());
    const int left = kit::columnsToPixels(70), top = kit::rowsToPixels(1);
    for (int item : {0, 1}) {
        int x = 0, y = 0;
        ASSERT_TRUE(kit::test::itemPlace(kForm, kSelector, item, x, y));
        EXPECT_EQ(kit::picturePixel(shot, left + x - 45, top + y), kit::colorValue(item == 0 ? 522 : 526)) << item;
    }
    kit::pictureFree(shot);
}
