// List-view helpers: sort keys, the numeric test, totals, alignments, the
// themed header colours by slot (rendered and probed), height fitting.
#include <gtest/gtest.h>

#include "ui/listview.h"
#include "frame/skins.h"
#include "kit/controls.h"
#include "kit/fonts.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "kit/listview.h"
#include "kit/testdriver.h"
#include "ui/palette.h"

namespace {

class ListHelpers : public ::testing::Test {
protected:
    void SetUp() override
    {
        kit::setCallbacks({});
        kit::formCreate("FORM31", "Reports", 0, 0, 100, 40);
    }
    void TearDown() override
    {
        kit::test::closeAllForms();
        kit::test::waitIdle();
        applySkin(false);
    }
    void makeList(int id, const std::string& spec)
    {
        ASSERT_TRUE(kit::controlCreate("FORM31", id, kit::ControlKind::ListView, spec, 1, 1, 60, 20));
    }
};

} // namespace

TEST(SortKey, FixedWidthKeysOrderAsNumbers)
{
    EXPECT_EQ(sortKeyText(12.5), "1000000012.500000");
    EXPECT_EQ(sortKeyText(-12.5), "0999999987.500000");
    EXPECT_EQ(sortKeyText(0), "1000000000.000000");
    EXPECT_LT(sortKeyText(-12.5), sortKeyText(0));
    EXPECT_LT(sortKeyText(999), sortKeyText(1000));
    EXPECT_EQ(sortKeyText(-999999999.5).size(), 17u);
    EXPECT_EQ(sortKeyText(8999999999.0).size(), 17u);
}

TEST(SortKey, NumericTestReadsTheShownText)
{
    struct Case {
        std::string cell;
        int numeric;
        double value;
    };
    const std::vector<Case> cases = {
        {"(1,234.50)", 1, -1234.5}, {"$12%", 1, 12},   {"3-2", 1, 3},    {"12-5", 1, 12},  {"1.2.3", 1, 1.2},
        {"N/A", 0, 0},              {"-", 0, 0},       {"", 0, 0},       {"   ", 0, 0},    {"1,000", 1, 1000},
        {" .300", 1, 0.3},          {"-4.5", 1, -4.5}, {"(12)", 1, -12}, {"45%", 1, 45},   {"abc", 0, 0},
        {"320'", 1, 320},           {"O'Day", 0, 0},   {"Unranked", 0, 0},
        {std::string("1000000001.000000\x01") + " 7", 1, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        double v = -99;
        EXPECT_EQ(cellNumericValue(c.cell, v), c.numeric);
        EXPECT_DOUBLE_EQ(v, c.value);
    }
}

TEST(SortKey, ColumnAlignmentFromTheColumnList)
{
    setColumnAlignment(17, "Pitcher{15}{L}|ip{5}{C}|era{5}{R}|both{4}{C}{R}||x");
    EXPECT_EQ(gHeaderAlign.value(17, 0), 0);
    EXPECT_EQ(gHeaderAlign.value(17, 1), 1);
    EXPECT_EQ(gHeaderAlign.value(17, 2), 2);
    EXPECT_EQ(gHeaderAlign.value(17, 3), 1); // centred wins
    EXPECT_EQ(gHeaderAlign.value(17, 4), 0);
    EXPECT_EQ(gHeaderAlign.value(17, 5), 0);
}

TEST_F(ListHelpers, NumericColumnSortsByValueBothWays)
{
    makeList(150, "#{3}{L}|PARK{21}{L}|G{6}{R}");
    const std::vector<std::string> values = {"999", "1,000", "12.5", "-3", "(7)", "100"};
    for (size_t i = 0; i < values.size(); ++i)
        kit::lvAddRow("FORM31", 150, {std::to_string(i + 1), "Park " + std::to_string(i), values[i]});
    kit::lvAddRow("FORM31", 150, {"", " Totals ", "5000"});
    listViewNumericSortKeys("FORM31", 150, 0, kit::lvRowCount("FORM31", 150) - 1, 2, 2, 1);
    // the total row keeps its text
    EXPECT_EQ(kit::lvCell("FORM31", 150, 6, 2), "5000");

    auto shownColumn = [] {
        std::vector<std::string> out;
        for (int r = 0; r < kit::lvRowCount("FORM31", 150); ++r)
            out.push_back(cellShownText(kit::lvCell("FORM31", 150, r, 2)));
        return out;
    };
    kit::lvSort("FORM31", 150, 2, false);
    // "5000" has no key and sorts as text after the keys
    EXPECT_EQ(shownColumn(), (std::vector<std::string>{"(7)", "-3", "12.5", "100", "999", "1,000", "5000"}));
    kit::lvSort("FORM31", 150, 2, true);
    EXPECT_EQ(shownColumn(), (std::vector<std::string>{"5000", "1,000", "999", "100", "12.5", "-3", "(7)"}));
}

// Keyed numbers in value order, cells without a key by their text (blanks
// before the numbers, words after them); equal values written differently
// by their shown text, and equal cells in the order they were added
// whichever way the column sorts.
TEST_F(ListHelpers, NumericSortTable)
{
    struct Case {
        std::vector<std::string> cells; // the sorted column, row i named by letter 'a' + i
        bool descending;
        std::string order; // the row names from top to bottom
    };
    const std::vector<Case> cases = {
        {{"10", "", "-2.5", "10", "3", "n/a", "-2.5", "0"}, false, "bcgheadf"},
        {{"10", "", "-2.5", "10", "3", "n/a", "-2.5", "0"}, true, "fadehcgb"},
        {{"1,000", "999", "(5)", "-5", " "}, false, "ecdba"},
        {{"1,000", "999", "(5)", "-5", " "}, true, "abdce"},
        {{"7", "7.0", "007", "7"}, true, "badc"},
        {{"7", "7.0", "007", "7"}, false, "cadb"},
    };
    int id = 160;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.cells) + (c.descending ? " descending" : " ascending"));
        makeList(id, "#{3}{L}|N{5}{L}|V{6}{R}");
        for (size_t i = 0; i < c.cells.size(); ++i)
            kit::lvAddRow("FORM31", id, {std::string(1, static_cast<char>('a' + i)), "x", c.cells[i]});
        listViewNumericSortKeys("FORM31", id, 0, kit::lvRowCount("FORM31", id) - 1, 2, 2, 1);
        kit::lvSort("FORM31", id, 2, c.descending);
        std::string order;
        for (int r = 0; r < kit::lvRowCount("FORM31", id); ++r)
            order += kit::lvCell("FORM31", id, r, 0);
        EXPECT_EQ(order, c.order);
        ++id;
    }
}

// A column sorted by value without keys of its own: numbers written in any
// form by their values, equal values by their text, words and blanks where
// keyed numbers would put them (blanks and "-" below, "~" above), a cell
// keyed before by its key among them.
TEST_F(ListHelpers, SortByValueOrdersNumbersInAnyFormWithoutKeys)
{
    struct Case {
        std::vector<std::string> cells; // row i named by letter 'a' + i
        bool descending;
        std::string order; // the row names from top to bottom
        bool keyFirstRow = false;
    };
    const std::vector<Case> cases = {
        {{"98,455", "983,950", "-", "96,475", "1,000,000"}, true, "ebadc"},
        {{"98,455", "983,950", "-", "96,475", "1,000,000"}, false, "cdabe"},
        {{"12.5", "112.5", " 9.3", "~", ""}, false, "ecabd"},
        {{"12.5", "112.5", " 9.3", "~", ""}, true, "dbace"},
        {{"3-2", "12-5", "9-1"}, true, "bca"},
        {{"7", "007", "7.0", "7"}, false, "badc"},
        {{"(1,234)", "-5", "0", "$12%"}, false, "abcd"},
        {{"1,000", "999", "20"}, false, "cba", true},
        {{"1,000", "999", "20"}, true, "abc", true},
    };
    int id = 170;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.cells) + (c.descending ? " descending" : " ascending"));
        makeList(id, "#{3}{L}|N{5}{L}|V{6}{R}");
        for (size_t i = 0; i < c.cells.size(); ++i)
            kit::lvAddRow("FORM31", id, {std::string(1, static_cast<char>('a' + i)), "x", c.cells[i]});
        if (c.keyFirstRow)
            listViewNumericSortKeys("FORM31", id, 0, 0, 2, 2, 1);
        listViewSortByValue("FORM31", id, 2, c.descending);
        kit::test::waitIdle();
        std::string order;
        for (int r = 0; r < kit::lvRowCount("FORM31", id); ++r)
            order += kit::lvCell("FORM31", id, r, 0);
        EXPECT_EQ(order, c.order);
        // the shown texts stay as they were written
        for (int r = 0; r < kit::lvRowCount("FORM31", id); ++r)
            EXPECT_EQ(cellShownText(kit::lvCell("FORM31", id, r, 2)), c.cells[static_cast<size_t>(order[r] - 'a')]);
        ++id;
    }
}

TEST_F(ListHelpers, SecondKeyPassPutsASecondKeyInFront)
{
    makeList(151, "A{5}{L}|B{5}{L}|C{5}{R}");
    kit::lvAddRow("FORM31", 151, {"x", "y", "42"});
    listViewNumericSortKeys("FORM31", 151, 0, 0, 2, 2, 1);
    listViewNumericSortKeys("FORM31", 151, 0, 0, 2, 2, 1);
    std::string cell = kit::lvCell("FORM31", 151, 0, 2);
    EXPECT_EQ(cell, sortKeyText(42) + "\x01" + sortKeyText(42) + "\x01" + "42");
    EXPECT_EQ(cellShownText(cell), sortKeyText(42)); // the shown part stops at the second marker
}

TEST_F(ListHelpers, KeyedCellIsTheKeyTheMarkerAndTheTextForEveryValue)
{
    // values inside the fixed-width range and beyond it on both sides
    const std::vector<std::string> cells = {"12.5", "(7)", ".300", "0", "8,999,999,999",
                                            "9,500,000,000", "-999,999,999.5", "-1,500,000,000", "$1,234%"};
    makeList(153, "A{5}{L}|B{5}{L}|C{5}{R}");
    for (const auto& c : cells)
        kit::lvAddRow("FORM31", 153, {"x", "y", c});
    listViewNumericSortKeys("FORM31", 153, 0, static_cast<int>(cells.size()) - 1, 2, 2, 1);
    for (size_t r = 0; r < cells.size(); ++r) {
        SCOPED_TRACE(cells[r]);
        double v = 0;
        ASSERT_EQ(cellNumericValue(cells[r], v), 1);
        EXPECT_EQ(kit::lvCell("FORM31", 153, static_cast<int>(r), 2), sortKeyText(v) + "\x01" + cells[r]);
    }
    EXPECT_EQ(sortKeyText(8500000000.0), "9500000000.000000");
    EXPECT_EQ(sortKeyText(-1500000000.0), "-500000000.000000");
}

TEST_F(ListHelpers, TotalRowAnyCaseWithBlanksIsFound)
{
    makeList(152, "A{5}{L}|B{5}{L}|C{5}{R}");
    kit::lvAddRow("FORM31", 152, {"  totals ", "", "3"});
    kit::lvAddRow("FORM31", 152, {"Sub", "Total", "4"});
    kit::lvAddRow("FORM31", 152, {"Sub", "Totally", "5"});
    EXPECT_EQ(isTotalRow("FORM31", 152, 0, 1), 1);
    EXPECT_EQ(isTotalRow("FORM31", 152, 1, 1), 1);
    EXPECT_EQ(isTotalRow("FORM31", 152, 1, 0), 0);
    EXPECT_EQ(isTotalRow("FORM31", 152, 2, 1), 0);
}

TEST(HeaderColours, EachSlotGroupHasItsColours)
{
    struct Case {
        int slot;
        bool classic;
        kit::Colour fill, text, divider;
    };
    const std::vector<Case> cases = {
        {190, false, kit::rgb(46, 49, 52), kit::rgb(232, 235, 238), kit::rgb(72, 76, 80)},
        {75, false, kit::rgb(18, 24, 29), kit::rgb(232, 238, 242), kit::rgb(45, 58, 68)},
        {158, true, kit::rgb(88, 98, 104), kit::rgb(245, 248, 250), kit::rgb(150, 160, 165)},
        {112, false, kit::rgb(196, 207, 217), kit::rgb(38, 53, 68), kit::rgb(208, 205, 198)},
        {147, false, kit::rgb(196, 207, 217), kit::rgb(38, 53, 68), kit::rgb(208, 205, 198)},
        // the statistical reports' own lists
        {118, false, kit::rgb(196, 217, 207), kit::rgb(38, 68, 53), kit::rgb(208, 198, 205)},
        {136, false, kit::rgb(196, 217, 207), kit::rgb(38, 68, 53), kit::rgb(208, 198, 205)},
        {5, true, kit::rgb(72, 45, 28), kit::rgb(245, 222, 179), kit::rgb(145, 105, 62)},
        {5, false, kit::rgb(42, 45, 50), kit::rgb(245, 245, 245), kit::rgb(88, 92, 98)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        applySkin(c.classic);
        HeaderColourSet set = headerColourSet(c.slot);
        EXPECT_EQ(set.fill, c.fill);
        EXPECT_EQ(set.text, c.text);
        EXPECT_EQ(set.divider, c.divider);
    }
    applySkin(false);
    EXPECT_EQ(headerBackColour(75), kit::rgb(18, 26, 32));
    EXPECT_EQ(headerBackColour(5), kit::rgb(42, 45, 50));
}

TEST_F(ListHelpers, ThemedHeaderIsPaintedInTheSlotColours)
{
    struct Case {
        int slot;
        kit::Colour fill, divider;
    };
    const std::vector<Case> cases = {
        {20, kit::rgb(18, 24, 29), kit::rgb(45, 58, 68)},
        {112, kit::rgb(196, 207, 217), kit::rgb(208, 205, 198)},
        {118, kit::rgb(196, 217, 207), kit::rgb(208, 198, 205)},
        {60, kit::rgb(42, 45, 50), kit::rgb(88, 92, 98)},
    };
    int id = 160;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        ++id;
        const std::string spec = "A{6}{L}|B{6}{C}";
        makeList(id, spec);
        setColumnAlignment(c.slot, spec);
        listViewHeaderSubclass("FORM31", id, c.slot);
        listViewHeaderRedraw("FORM31", id);
        kit::test::waitIdle();
        // column A is 48 pixels wide: its fill at x 20 (row 3), the divider at x 47
        EXPECT_EQ(kit::lvPixel("FORM31", id, 20 + 1, 3 + 1), c.fill);
        EXPECT_EQ(kit::lvPixel("FORM31", id, 47 + 1, 3 + 1), c.divider);
    }
}

TEST_F(ListHelpers, FitHeightCoversRowsHeaderAndScrollBar)
{
    makeList(170, "A{6}{L}|B{6}{C}");
    kit::lvSetRowHeight("FORM31", 170, 20);
    for (int i = 0; i < 5; ++i)
        kit::lvAddRow("FORM31", 170, {"a", "b"});
    listViewFitHeight("FORM31", 170, true);
    kit::test::waitIdle();
    int header = kit::lvHeaderHeight("FORM31", 170);
    EXPECT_EQ(kit::controlPlaceOf("FORM31", 170).height * 16, 5 * 20 + header + 17 + 2);
}

namespace {

// The report rows of the list painted by the row painter.
void paintReportRows(std::string& form, int& cid, int& cmsg, int&, int&)
{
    if (cmsg == kit::EvOwnerDraw) {
        ReportRowLook look;
        look.leftIndent = 6;
        reportRowDraw(form, cid, cid, 0, look);
    }
}

} // namespace

// A hidden column (width 0) paints nothing and no cell paints past its
// column, however the columns align: right of the visible columns every row
// keeps its fill, and the narrow right-aligned column keeps its text off its
// left neighbour's right edge.
TEST_F(ListHelpers, RowPainterKeepsEachCellInsideItsColumn)
{
    definePalette();
    kit::setCallbacks({nullptr, nullptr, paintReportRows});
    const std::string wide(40, 'W');
    int id = 180;
    for (const char* hidden : {"{L}", "{C}", "{R}"}) {
        SCOPED_TRACE(hidden);
        ++id;
        const std::string spec = std::string("A{6}{L}|B{2}{R}|") + "{0}" + hidden;
        makeList(id, spec);
        setColumnAlignment(id, spec);
        kit::lvSetOwnerDraw("FORM31", id, true);
        kit::lvSetColumnWidth("FORM31", id, 2, 0);
        kit::lvAddRow("FORM31", id, {"", wide, wide});
        kit::lvAddRow("FORM31", id, {wide, "", wide});
        kit::test::waitIdle();
        const int a = kit::lvColumnWidth("FORM31", id, 0), b = kit::lvColumnWidth("FORM31", id, 1);
        ASSERT_EQ(kit::lvColumnWidth("FORM31", id, 2), 0);
        const int h = kit::lvRowHeight("FORM31", id), top = 1 + kit::lvHeaderHeight("FORM31", id);
        auto inked = [&](int row, int from, int to) {
            const kit::Colour fill = kit::colorValue(row % 2 == 0 ? 530 : 531);
            int n = 0;
            const int middle = top + row * h + h / 2;
            for (int y : {middle - 1, middle + 1}) // through the strokes of the W's
                for (int x = from; x < to; ++x)
                    n += kit::lvPixel("FORM31", id, 1 + x, y) != fill ? 1 : 0;
            return n;
        };
        // row 0: B's text inside B only; row 1: A's text inside A only, and
        // nothing in the empty B
        EXPECT_GT(inked(0, a, a + b), 0) << "the narrow column shows its text";
        EXPECT_EQ(inked(0, 0, a), 0) << "nothing of B's text over A";
        EXPECT_GT(inked(1, 0, a), 0);
        EXPECT_EQ(inked(1, a, a + b), 0) << "nothing of the hidden column over B";
        for (int row = 0; row < 2; ++row)
            EXPECT_EQ(inked(row, a + b, a + b + 60), 0) << "row " << row << ": nothing right of the columns";
    }
}
