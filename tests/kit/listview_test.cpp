// Kit list views: columns from their layout text, rows, text-order sorting,
// header clicks, row clicks, owner-drawn rows with their measured height,
// redrawing switched off during a fill, and the custom-drawn list bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>

#include "kit/controls.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/listview.h"
#include "kit/ownerdraw.h"
#include "kit/testdriver.h"
#include "kit/units.h"
#include "kit_fixture.h"

using namespace kittest;

namespace {
class KitList : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        kit::formCreate("FORM33", "Players", 0, 0, 90, 40);
    }
    void make(int id, const std::string& spec)
    {
        ASSERT_TRUE(kit::controlCreate("FORM33", id, kit::ControlKind::ListView, spec, 1, 1, 70, 20));
    }
};
} // namespace

TEST(ListColumn, FieldsTitlesWidthsAndMarks)
{
    auto cols = kit::parseListColumns("#{3}{L}|PARK{21}{L}|YR{6}{C}||ERA{6}{R}| ");
    ASSERT_EQ(cols.size(), 6u);
    EXPECT_EQ(cols[0].title, "#");
    EXPECT_DOUBLE_EQ(cols[1].width, 21);
    EXPECT_EQ(cols[2].align, 1);
    EXPECT_EQ(cols[3].title, "");
    EXPECT_DOUBLE_EQ(cols[3].width, -1);
    EXPECT_EQ(cols[4].align, 2);
    EXPECT_EQ(cols[5].title, "");
    EXPECT_TRUE(kit::parseListColumns("").empty());
    // a width closed by a parenthesis is still the width
    auto news = kit::parseListColumns("Packet{8){L}|News Postings{200}{L}");
    ASSERT_EQ(news.size(), 2u);
    EXPECT_EQ(news[0].title, "Packet");
    EXPECT_DOUBLE_EQ(news[0].width, 8);
    EXPECT_EQ(news[0].align, 0);
}

// A column is exactly as wide as its kit units say, the narrow icon and gap
// columns too (a header with a least section width would widen them and push
// the list's last columns out of sight).
TEST_F(KitList, ColumnsTakeTheirKitUnitWidthsNarrowOnesToo)
{
    struct Case {
        const char* spec;
        std::vector<int> pixels;
    };
    const Case cases[] = {
        {"{2}|{2}{C}|Pos{5}{C}|Pitcher{17}{L}|T{3}{C}", {16, 16, 40, 136, 24}},
        {"CAP{7}{R}| {2}| {2}| {2}| {2}|POOL{7}{C}", {56, 16, 16, 16, 16, 56}},
        {"#{5}{R}|{1}|FAT{6}{C}", {40, 8, 48}},
    };
    int id = 100;
    for (const Case& c : cases) {
        make(id, c.spec);
        ASSERT_EQ(kit::lvColumnCount("FORM33", id), static_cast<int>(c.pixels.size())) << c.spec;
        for (size_t i = 0; i < c.pixels.size(); ++i)
            EXPECT_EQ(kit::lvColumnWidth("FORM33", id, static_cast<int>(i)), c.pixels[i]) << c.spec << " column " << i;
        id += 5;
    }
}

// A last column without a title and without text only carries the header to
// the list's right edge: it takes no more than the room the titled columns
// leave, so that the list does not scroll sideways (the titled ones stay in
// sight); with text in it, a title, or less width than the room, it keeps its
// own width.
TEST_F(KitList, AnEmptyUntitledLastColumnTakesOnlyTheRoomLeft)
{
    struct Case {
        const char* name;
        const char* spec;
        std::vector<std::string> row; // one row's cells, none for no row
        int setWidth;                 // the program sets the last column's width first (-1: not)
        bool fitted;                  // the last column is cut to the room left
    };
    const Case cases[] = {
        {"empty filler", "Visiting Team{24}{L}|Home Team{24}{L}|{80}{L}", {}, -1, true},
        {"blank title, empty cells", "Visiting Team{24}{L}|Home Team{24}{L}| {80}{L}", {"Bay City", "Lakeport", ""}, -1, true},
        {"text in the last column", "Packet{14}{L}|News Postings{30}{L}|{80}{L}", {"2027.96", "A long posting", "its end"}, -1, false},
        {"titled last column", "Visiting Team{24}{L}|Home Team{24}{L}|Notes{80}{L}", {}, -1, false},
        {"narrow filler", "Line Item{40}{L}|Units{9}{R}| {6}{L}", {}, -1, false},
        {"set by the program", "Visiting Team{24}{L}|Home Team{24}{L}|{80}{L}", {}, 0, false},
    };
    int id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        make(id, c.spec);
        if (!c.row.empty())
            kit::lvAddRow("FORM33", id, c.row);
        if (c.setWidth >= 0)
            kit::lvSetColumnWidth("FORM33", id, 2, c.setWidth);
        kit::test::waitIdle();
        const std::vector<kit::ListColumn> cols = kit::parseListColumns(c.spec);
        const int own = c.setWidth >= 0 ? c.setWidth : kit::columnsToPixels(cols[2].width);
        const int titled = kit::lvColumnWidth("FORM33", id, 0) + kit::lvColumnWidth("FORM33", id, 1);
        const int last = kit::lvColumnWidth("FORM33", id, 2);
        EXPECT_EQ(kit::lvColumnWidth("FORM33", id, 0), kit::columnsToPixels(cols[0].width));
        EXPECT_EQ(kit::lvColumnWidth("FORM33", id, 1), kit::columnsToPixels(cols[1].width));
        if (c.fitted) {
            EXPECT_LT(last, own);
            EXPECT_GT(last, 0);
            // the columns end inside the list: nothing to scroll sideways
            EXPECT_LE(titled + last, kit::columnsToPixels(70));
            EXPECT_FALSE(kit::test::scrollListToRightEnd("FORM33", id));
        } else {
            EXPECT_EQ(last, own);
        }
        id += 5;
    }
}

// Forms and controls are sized in kit units of 8 x 16 pixels: a form of the
// program's least width (158 columns) is the 1264 pixels its full-width
// drawings are made for, and a control keeps its place in pixels.
TEST_F(KitList, KitUnitsGiveTheFormAndControlSizesInPixels)
{
    struct Case {
        double columns, rows;
        int width, height;
    };
    const Case cases[] = {{158, 47, 1264, 752}, {127, 47, 1016, 752}, {126.625, 4.75, 1013, 76}};
    for (const Case& c : cases) {
        EXPECT_EQ(kit::columnsToPixels(c.columns), c.width) << c.columns;
        EXPECT_EQ(kit::rowsToPixels(c.rows), c.height) << c.rows;
    }
    kit::formCreate("FORM34", "Wide", 0, 0, 158, 47);
    ASSERT_TRUE(kit::controlCreate("FORM34", 100, kit::ControlKind::Label, "", 1.125, 2.5, 126.625, 4.75));
    const kit::Place form = kit::formPlaceOf("FORM34");
    EXPECT_DOUBLE_EQ(form.width, 158);
    EXPECT_DOUBLE_EQ(form.height, 47);
    const kit::Place label = kit::controlPlaceOf("FORM34", 100);
    EXPECT_DOUBLE_EQ(label.column, 1.125);
    EXPECT_DOUBLE_EQ(label.row, 2.5);
    EXPECT_DOUBLE_EQ(label.width, 1013 / 8.0);
    kit::formClose("FORM34");
}

TEST_F(KitList, RowsCellsAndTextOrderSort)
{
    make(100, "Name{15}{L}|Team{5}{C}");
    EXPECT_EQ(kit::lvColumnCount("FORM33", 100), 2);
    EXPECT_EQ(kit::lvColumnWidth("FORM33", 100, 0), 120);
    for (const char* n : {"rusk", "Corb", "abner", "Mayo", "corb"})
        kit::lvAddRow("FORM33", 100, {n, "X"});
    kit::lvSetCell("FORM33", 100, 0, 1, "NYY");
    EXPECT_EQ(kit::lvCell("FORM33", 100, 0, 1), "NYY");
    EXPECT_EQ(kit::lvCell("FORM33", 100, 0, 7), "");
    EXPECT_EQ(kit::lvCell("FORM33", 100, 99, 0), "");
    kit::lvSort("FORM33", 100, 0, false);
    std::vector<std::string> names;
    for (int r = 0; r < kit::lvRowCount("FORM33", 100); ++r)
        names.push_back(kit::lvCell("FORM33", 100, r, 0));
    // letters without case, equal texts in their old order
    EXPECT_EQ(names, (std::vector<std::string>{"abner", "Corb", "corb", "Mayo", "rusk"}));
    kit::lvSort("FORM33", 100, 0, true);
    EXPECT_EQ(kit::lvCell("FORM33", 100, 0, 0), "rusk");
    EXPECT_EQ(kit::lvCell("FORM33", 100, 4, 0), "abner");
}

// A column's cells read at once are the cells lvCell reads one by one, keyed
// cells as their keys' texts, a row shorter than the column as "", and the
// widest of them in a font is the width textSize gives the widest.
TEST_F(KitList, ColumnCellsReadAsEachCellReadsAndTheWidestIsMeasured)
{
    make(107, "N{5}{L}|V{10}{R}|W{10}{R}");
    kit::lvSetRows("FORM33", 107, {{"a", "30", "short"}, {"b", "1,234", "a longer text than the others"}, {"c"},
                                   {"d", "30", "short"}});
    kit::lvSetSortKeys(
        "FORM33", 107, 0, 3, 1, 1, [](const std::vector<std::string>&) { return false; },
        [](const std::string& cell, double& value) { return kit::lvCellNumber(cell, value); });
    for (int column : {0, 1, 2, 5}) {
        SCOPED_TRACE(column);
        std::vector<std::string> oneByOne;
        for (int r = 0; r < kit::lvRowCount("FORM33", 107); ++r)
            oneByOne.push_back(kit::lvCell("FORM33", 107, r, column));
        EXPECT_EQ(kit::lvColumnCells("FORM33", 107, column), oneByOne);
    }
    EXPECT_TRUE(kit::lvColumnCells("FORM33", 999, 0).empty());

    kit::defineFont(953, "DejaVu Sans", 11, "B");
    const std::vector<std::string> texts = kit::lvColumnCells("FORM33", 107, 2);
    int widest = 0;
    for (const std::string& t : texts) {
        int w = 0, h = 0;
        kit::textSize(t, 953, w, h);
        widest = std::max(widest, w);
    }
    EXPECT_GT(widest, 0);
    EXPECT_EQ(kit::widestText(texts, 953), widest);
    EXPECT_EQ(kit::widestText({}, 953), 0);
    kit::freeFont(953);
}

// A column declares its sort key once: a column of values sorts its numbers
// by value whatever their width and separators, the texts after them; the
// other columns keep the text order; a new layout keeps the declarations.
TEST_F(KitList, ColumnsDeclaredByValueSortTheirNumbersByValue)
{
    make(100, "Player{15}{L}|Rank{8}{C}|Fence{6}{R}");
    EXPECT_EQ(kit::lvColumnSort("FORM33", 100, 1), kit::ColumnSort::Text);
    kit::lvSetColumnSort("FORM33", 100, 1, kit::ColumnSort::Value);
    kit::lvSetColumnSort("FORM33", 100, 2, kit::ColumnSort::Value);
    EXPECT_EQ(kit::lvColumnSort("FORM33", 100, 1), kit::ColumnSort::Value);
    EXPECT_EQ(kit::lvColumnSort("FORM33", 100, 0), kit::ColumnSort::Text);
    EXPECT_EQ(kit::lvColumnSort("FORM33", 100, 9), kit::ColumnSort::Text);
    kit::lvSetRows("FORM33", 100,
                   {{"Dolan", "1,234", "8"}, {"abbot", "12", "37'"}, {"Cruz", "Unranked", "-"}, {"Banks", "829", "10"},
                    {"Eads", "9", "4"}});
    const auto column = [](int c) {
        std::vector<std::string> out;
        for (int r = 0; r < kit::lvRowCount("FORM33", 100); ++r)
            out.push_back(kit::lvCell("FORM33", 100, r, c));
        return out;
    };
    const struct {
        int column;
        bool descending;
        std::vector<std::string> order;
    } cases[] = {
        {1, false, {"9", "12", "829", "1,234", "Unranked"}},
        {1, true, {"Unranked", "1,234", "829", "12", "9"}},
        {2, false, {"-", "4", "8", "10", "37'"}},
        {0, false, {"abbot", "Banks", "Cruz", "Dolan", "Eads"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        kit::lvSort("FORM33", 100, c.column, c.descending);
        EXPECT_EQ(column(c.column), c.order);
    }
    // declared as text again, the column is in text order
    kit::lvSetColumnSort("FORM33", 100, 1, kit::ColumnSort::Text);
    kit::lvSort("FORM33", 100, 1, false);
    EXPECT_EQ(column(1), (std::vector<std::string>{"1,234", "12", "829", "9", "Unranked"}));
    kit::lvSetColumns("FORM33", 100, "Player{15}{L}|Rank{8}{C}|Fence{6}{R}");
    EXPECT_EQ(kit::lvColumnSort("FORM33", 100, 2), kit::ColumnSort::Value);
}

TEST_F(KitList, LargeSortedListIsReplacedAndClearedWhole)
{
    make(102, "N{8}{L}|V{20}{R}");
    std::vector<std::vector<std::string>> rows;
    for (int i = 0; i < 5000; ++i)
        rows.push_back({"row " + std::to_string(i), std::to_string((i * 7919) % 5000) + " points and a long tail"});
    kit::lvSetRows("FORM33", 102, rows);
    kit::lvSort("FORM33", 102, 1, false);
    EXPECT_EQ(kit::lvCell("FORM33", 102, 0, 1), "0 points and a long tail");

    // a new fill replaces every row of the sorted list
    std::vector<std::vector<std::string>> next;
    for (int i = 0; i < 3000; ++i)
        next.push_back({"next " + std::to_string(i)});
    kit::lvSetRows("FORM33", 102, next);
    ASSERT_EQ(kit::lvRowCount("FORM33", 102), 3000);
    EXPECT_EQ(kit::lvCell("FORM33", 102, 0, 0), "next 0");
    EXPECT_EQ(kit::lvCell("FORM33", 102, 2999, 0), "next 2999");
    EXPECT_EQ(kit::lvCell("FORM33", 102, 0, 1), "");

    kit::lvSort("FORM33", 102, 0, true);
    kit::lvClear("FORM33", 102);
    EXPECT_EQ(kit::lvRowCount("FORM33", 102), 0);
    EXPECT_EQ(kit::lvCell("FORM33", 102, 0, 0), "");
    EXPECT_EQ(kit::lvAddRow("FORM33", 102, {"only"}), 0);
    EXPECT_EQ(kit::lvCell("FORM33", 102, 0, 0), "only");
}

// Keys held as numbers read everywhere as key text, marker and cell text;
// they follow their rows through a sort, give way to a text set into their
// cell, and a pass over the rows sees (and may change) the keyed texts.
TEST_F(KitList, SortKeysReadAsTextAndFollowTheirRows)
{
    make(106, "N{5}{L}|V{10}{R}|W{10}{R}");
    const std::vector<std::vector<std::string>> rows = {
        {"a", "30", "long text after the key"}, {"b", "-2", "long text after the key, too"},
        {"c", "x", "long text after the key"},  {"d", "30", "x"}};
    kit::lvSetRows("FORM33", 106, rows);
    kit::lvSetSortKeys(
        "FORM33", 106, 0, 3, 1, 2, [](const std::vector<std::string>& cells) { return cells[0] == "d"; },
        [](const std::string& cell, double& value) {
            value = cell == "x" ? 0 : cell.size() > 3 ? 5 : std::stod(cell);
            return cell != "x";
        });
    auto keyed = [](double v, const std::string& text) {
        char key[64];
        return std::string(key, kit::lvWriteSortKey(v, key)) + kit::kSortKeyMark + text;
    };
    EXPECT_EQ(kit::lvCell("FORM33", 106, 0, 1), keyed(30, "30"));
    EXPECT_EQ(kit::lvRow("FORM33", 106, 1), (std::vector<std::string>{"b", keyed(-2, "-2"), keyed(5, rows[1][2])}));
    EXPECT_EQ(kit::lvRow("FORM33", 106, 3), rows[3]); // the row skipped keeps its texts

    // equal keys over 24 bytes of text order by the whole texts
    kit::lvSort("FORM33", 106, 2, false);
    std::string order;
    for (int r = 0; r < 4; ++r)
        order += kit::lvCell("FORM33", 106, r, 0);
    EXPECT_EQ(order, "acbd");
    kit::lvSort("FORM33", 106, 1, true);
    order.clear();
    for (int r = 0; r < 4; ++r)
        order += kit::lvCell("FORM33", 106, r, 0);
    EXPECT_EQ(order, "cdab"); // "x" and "30" unkeyed sort after the keys by their text
    EXPECT_EQ(kit::lvCell("FORM33", 106, 2, 1), keyed(30, "30"));

    kit::lvSetCell("FORM33", 106, 2, 1, "7");
    EXPECT_EQ(kit::lvCell("FORM33", 106, 2, 1), "7");
    EXPECT_EQ(kit::lvCell("FORM33", 106, 2, 2), keyed(5, rows[0][2]));
    kit::lvForEachRow("FORM33", 106, 3, 3, [&](int, std::vector<std::string>& cells) {
        EXPECT_EQ(cells[1], keyed(-2, "-2"));
        cells[1] = "changed";
    });
    EXPECT_EQ(kit::lvCell("FORM33", 106, 3, 1), "changed");
    EXPECT_EQ(kit::lvCell("FORM33", 106, 3, 2), keyed(5, rows[1][2]));
    kit::lvClear("FORM33", 106);
    kit::lvAddRow("FORM33", 106, {"e", "1", "2"});
    EXPECT_EQ(kit::lvRow("FORM33", 106, 0), (std::vector<std::string>{"e", "1", "2"}));
}

TEST_F(KitList, SortKeepsTheSelectedRowSelected)
{
    make(101, "N{5}{L}");
    for (const char* n : {"c", "a", "b"})
        kit::lvAddRow("FORM33", 101, {n});
    kit::lvSelectRow("FORM33", 101, 0); // "c"
    kit::lvSort("FORM33", 101, 0, false);
    EXPECT_EQ(kit::lvSelectedRow("FORM33", 101), 2);
}

TEST_F(KitList, CreationTextComesFromTheLoadingEvent)
{
    gReact = [](Seen& s, int&) {
        if (s.event == kit::EvCreating && s.control == 105) {
            kit::setLoadText("T", "Player{20}{L}|AVG{6}{R}");
            kit::setLoadText("P", "IA");
        }
    };
    kit::allowLoadingEvents(true);
    make(105, "placeholder{3}{L}");
    EXPECT_EQ(kit::lvColumnCount("FORM33", 105), 2);
    EXPECT_EQ(kit::lvColumnTitle("FORM33", 105, 1), "AVG");
    EXPECT_EQ(kit::controlProperties("FORM33", 105), "IA");
}

TEST_F(KitList, OwnerDrawnRowsAreMeasuredAndPaintedByTheProgram)
{
    make(110, "A{6}{L}|B{6}{L}");
    for (int i = 0; i < 3; ++i)
        kit::lvAddRow("FORM33", 110, {"r" + std::to_string(i), "x"});
    std::vector<int> painted;
    gReact = [&](Seen& s, int&) {
        if (s.event == kit::EvMeasureItem)
            kit::ownerMeasureAnswer(25);
        if (s.event == kit::EvOwnerDraw) {
            const kit::OwnerDrawItem* item = kit::ownerDrawItem();
            ASSERT_NE(item, nullptr);
            painted.push_back(item->item);
            item->surface->fill(0, 0, item->width, item->height,
                                item->item == 1 ? kit::rgb(200, 0, 0) : kit::rgb(0, 0, 200));
        }
    };
    kit::lvSetOwnerDraw("FORM33", 110, true);
    EXPECT_EQ(kit::lvRowHeight("FORM33", 110), 25);
    int header = kit::lvHeaderHeight("FORM33", 110);
    // the frame of the list is one pixel; row 1 lies 25 pixels below row 0
    EXPECT_EQ(kit::lvPixel("FORM33", 110, 10, 1 + header + 25 + 12), kit::rgb(200, 0, 0));
    EXPECT_EQ(kit::lvPixel("FORM33", 110, 10, 1 + header + 12), kit::rgb(0, 0, 200));
    EXPECT_NE(std::find(painted.begin(), painted.end(), 2), painted.end());
    EXPECT_EQ(kit::ownerDrawItem(), nullptr) << "outside the event there is no item";
}

// A list wider than its control scrolls sideways: the program paints its
// rows from the first column's place, and the kit shows them under the
// header's columns wherever the list is scrolled. A list whose columns fit
// does not scroll.
TEST_F(KitList, OwnerDrawnRowsFollowTheListScrolledSideways)
{
    make(140, "A{40}{L}|B{40}{L}|C{20}{L}"); // 800 pixels in a list of 560
    make(145, "A{6}{L}");
    for (int i = 0; i < 3; ++i)
        kit::lvAddRow("FORM33", 140, {"a", "b", "c"});
    const kit::Colour colours[] = {kit::rgb(0, 0, 200), kit::rgb(0, 200, 0), kit::rgb(200, 0, 0)};
    gReact = [&](Seen& s, int&) {
        if (s.event != kit::EvOwnerDraw || s.control != 140)
            return;
        const kit::OwnerDrawItem* item = kit::ownerDrawItem();
        ASSERT_NE(item, nullptr);
        int x = 0;
        for (int p = 0; p < 3; ++p) {
            const int w = kit::lvColumnWidth("FORM33", 140, p);
            item->surface->fill(x, 0, x + w, item->height, colours[p]);
            x += w;
        }
    };
    kit::lvSetOwnerDraw("FORM33", 140, true);
    const int y = 1 + kit::lvHeaderHeight("FORM33", 140) + kit::lvRowHeight("FORM33", 140) / 2;
    const int right = kit::columnsToPixels(70) - 20;
    EXPECT_EQ(kit::lvPixel("FORM33", 140, 10, y), colours[0]);
    EXPECT_EQ(kit::lvPixel("FORM33", 140, right, y), colours[1]);
    ASSERT_TRUE(kit::test::scrollListToRightEnd("FORM33", 140));
    EXPECT_EQ(kit::lvPixel("FORM33", 140, right, y), colours[2]) << "the last column at the right end";
    EXPECT_EQ(kit::lvPixel("FORM33", 140, 10, y), colours[0]) << "scrolled by less than the first column";
    EXPECT_FALSE(kit::test::scrollListToRightEnd("FORM33", 145));
    EXPECT_FALSE(kit::test::scrollListToRightEnd("FORM33", 999));
}

TEST_F(KitList, RedrawOffCollectsRowsAndKeepsTheSelectionForLater)
{
    make(120, "A{6}{L}");
    kit::lvSetRedraw("FORM33", 120, false);
    for (int i = 0; i < 1000; ++i)
        kit::lvAddRow("FORM33", 120, {std::to_string(i)});
    kit::lvSelectRow("FORM33", 120, 7);
    EXPECT_EQ(kit::lvRowCount("FORM33", 120), 1000);
    kit::lvSetRedraw("FORM33", 120, true);
    EXPECT_EQ(kit::lvSelectedRow("FORM33", 120), 7);
    EXPECT_TRUE(seenOf(kit::EvChange).empty()) << "kit-made selections send nothing";
}

namespace {
void barCallback(std::string& form, int& control, int& event, int& value, int& result)
{
    if (event == kit::EvCustomDrawAsk)
        result = 1;
    if (event == kit::EvCustomDrawItem)
        kit::customDrawSetItem(kit::controlFont(form, control), 0,
                               value % 2 ? kit::colorValue(kit::controlForeground(form, control))
                                         : kit::colorValue(kit::controlBackground(form, control)));
}
} // namespace

TEST_F(KitList, CustomDrawnListAlternatesItsColours)
{
    kit::registerCustomControl(7, "TESTBAR", kit::ControlKind::ListView, "-!", barCallback);
    ASSERT_TRUE(kit::customControlCreate("FORM33", 130, 7, "Module{20}{L}", 1, 1, 30, 10));
    kit::defineColor(901, 10, 200, 10);
    kit::defineColor(902, 250, 250, 200);
    kit::setColors("FORM33", 130, 901, 902);
    for (int i = 0; i < 5; ++i)
        kit::lvAddRow("FORM33", 130, {"m"});
    kit::lvSetRowHeight("FORM33", 130, 20);
    int header = kit::lvHeaderHeight("FORM33", 130);
    auto rowColour = [&](int row) { return kit::lvPixel("FORM33", 130, 150, 1 + header + row * 20 + 10); };
    EXPECT_EQ(rowColour(0), kit::rgb(250, 250, 200));
    EXPECT_EQ(rowColour(1), kit::rgb(10, 200, 10));
    EXPECT_EQ(rowColour(2), kit::rgb(250, 250, 200));
    EXPECT_EQ(rowColour(3), kit::rgb(10, 200, 10));
    EXPECT_EQ(rowColour(4), kit::rgb(250, 250, 200));
}

// A list that tells its size gets 125 (its new pixel size) and then 102 on
// every change; a hold of its painting asked during the 125 lasts through
// the 102 only. A list that does not tell its size gets neither.
TEST_F(KitList, SizeIsToldAndThePaintingHeldThroughIt)
{
    make(120, "A{6}{L}|B{6}{L}");
    make(121, "A{6}{L}");
    kit::lvSizeEvents("FORM33", 120, true);
    bool hold = false;
    std::vector<bool> heldAtSize; // lvRepaint held when the 102 arrives
    gReact = [&](Seen& s, int&) {
        if (s.control == 120 && s.event == kit::EvSizing && hold)
            kit::lvDelayRepaint("FORM33", 120);
        if (s.control == 120 && s.event == kit::EvSize)
            heldAtSize.push_back(kit::test::takeHeldRepaints("FORM33", 120) > 0);
    };
    struct Case {
        int list;
        double width, height;
        bool hold;
        std::vector<int> events; // what the list got, in order
    };
    const Case cases[] = {
        {120, 60, 15, false, {kit::EvSizing, kit::EvSize}},
        {120, 50, 12, true, {kit::EvSizing, kit::EvSize}},
        {121, 50, 12, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.list) + (c.hold ? " held" : ""));
        gSeen.clear();
        heldAtSize.clear();
        hold = c.hold;
        kit::controlPlace("FORM33", c.list, 1, 1, c.width, c.height);
        kit::test::waitIdle();
        std::vector<int> events;
        for (const Seen& s : gSeen)
            if (s.control == c.list && (s.event == kit::EvSizing || s.event == kit::EvSize))
                events.push_back(s.event);
        EXPECT_EQ(events, c.events);
        if (c.events.empty())
            continue;
        const std::vector<Seen> sizing = seenOf(kit::EvSizing);
        ASSERT_EQ(sizing.size(), 1u);
        EXPECT_EQ(sizing[0].value & 0xFFFF, kit::columnsToPixels(c.width));
        EXPECT_EQ(sizing[0].value >> 16, kit::rowsToPixels(c.height));
        EXPECT_EQ(heldAtSize, std::vector<bool>{c.hold});
    }
    // a hold asked outside a telling holds nothing
    kit::lvDelayRepaint("FORM33", 120);
    EXPECT_EQ(kit::test::takeHeldRepaints("FORM33", 120), 0);
    EXPECT_GT(kit::lvClientWidth("FORM33", 120), 0);
    EXPECT_LE(kit::lvClientWidth("FORM33", 120), kit::columnsToPixels(50));
}

// The rows a fill says it brings are kept as the list's hint.
TEST_F(KitList, RowHintIsKept)
{
    make(122, "A{6}{L}");
    EXPECT_EQ(kit::lvRowHint("FORM33", 122), 0);
    for (int hint : {40, 7, 0}) {
        kit::lvReserve("FORM33", 122, hint);
        EXPECT_EQ(kit::lvRowHint("FORM33", 122), hint);
    }
}

// A list whose rows act on one click ("A") shows the kit's pointing hand
// over them unless the program refuses it (600, cancel 1); a list without
// the letter is not asked, and a program cursor set on the list stays.
TEST_F(KitList, OneClickRowsShowTheHandUnlessRefused)
{
    bool refuse = false;
    gReact = [&](Seen& s, int& cancel) {
        if (s.event == kit::EvCreating)
            kit::setLoadText("P", s.control == 132 ? "" : "IA");
        if (s.event == kit::EvListCursor && refuse)
            cancel = 1;
    };
    for (int id : {130, 131, 132}) {
        kit::allowLoadingEvents(true);
        make(id, "A{6}{L}");
    }
    struct Case {
        int list;
        bool refuse;
        bool asked, hand;
    };
    const Case cases[] = {
        {130, false, true, true},
        {131, true, true, false},
        {132, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        gSeen.clear();
        refuse = c.refuse;
        ASSERT_TRUE(kit::test::pointerEnter("FORM33", c.list, 5, 5));
        kit::test::waitIdle();
        EXPECT_EQ(seenOf(kit::EvListCursor).size(), c.asked ? 1u : 0u);
        EXPECT_EQ(kit::test::showsHandPointer("FORM33", c.list), c.hand);
        kit::test::pointerLeave("FORM33", c.list);
    }
    // refused once it had been shown: the hand goes
    refuse = true;
    ASSERT_TRUE(kit::test::pointerEnter("FORM33", 130, 5, 5));
    EXPECT_FALSE(kit::test::showsHandPointer("FORM33", 130));
}

// A double click on a column's divider sizes the column to its widest text,
// the rows' height fixed by the program or not (a fixed height asks no text
// its size for the rows, but a column sized to its contents measures them).
TEST_F(KitList, DividerDoubleClickSizesTheColumnToItsTexts)
{
    const std::string wide = "Harbour City Lamplighters, second season";
    for (const int rowHeight : {0, 20}) {
        SCOPED_TRACE(rowHeight);
        make(150, "Team{6}{L}|W{4}{R}");
        if (rowHeight > 0)
            kit::lvSetRowHeight("FORM33", 150, rowHeight);
        kit::lvAddRow("FORM33", 150, {"Owls", "3"});
        kit::lvAddRow("FORM33", 150, {wide, "12"});
        kit::test::waitIdle();
        const int before = kit::lvColumnWidth("FORM33", 150, 0);
        const int needed = kit::lvColumnTextWidth("FORM33", 150, 0);
        ASSERT_GT(needed, before);
        ASSERT_TRUE(kit::test::doubleClickColumnDivider("FORM33", 150, 0));
        kit::test::waitIdle();
        EXPECT_GE(kit::lvColumnWidth("FORM33", 150, 0), needed);
        if (rowHeight > 0) {
            EXPECT_EQ(kit::lvRowHeight("FORM33", 150), rowHeight);
        }
        kit::controlDestroy("FORM33", 150);
    }
}

// A list not shown when its current row is chosen (selected, restored as its
// fill ends, or moved by a sort) shows that row in sight when it shows.
TEST_F(KitList, HiddenListShowsItsCurrentRowWhenShown)
{
    struct Case {
        const char* what;
        std::function<void()> choose;
        int row; // where the chosen row stands after
    };
    const Case cases[] = {
        {"selected", [] { kit::lvSelectRow("FORM33", 160, 250); }, 250},
        {"selected during a fill",
         [] {
             kit::lvSetRedraw("FORM33", 160, false);
             kit::lvSelectRow("FORM33", 160, 260);
             kit::lvSetRedraw("FORM33", 160, true);
         },
         260},
        {"moved by a sort",
         [] {
             kit::lvSelectRow("FORM33", 160, 20);
             kit::lvSort("FORM33", 160, 0, true);
         },
         279},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        make(160, "Row{10}{L}");
        kit::test::waitIdle();
        kit::show("FORM33", 160, false);
        for (int r = 0; r < 300; ++r) {
            char cell[16];
            std::snprintf(cell, sizeof cell, "row %03d", r);
            kit::lvAddRow("FORM33", 160, {cell});
        }
        c.choose();
        kit::show("FORM33", 160, true);
        kit::test::waitIdle();
        EXPECT_EQ(kit::lvSelectedRow("FORM33", 160), c.row);
        int x = 0, y = 0;
        ASSERT_TRUE(kit::test::itemPlace("FORM33", 160, c.row, x, y));
        EXPECT_GT(y, kit::lvHeaderHeight("FORM33", 160));
        EXPECT_LT(y, kit::rowsToPixels(20));
        kit::controlDestroy("FORM33", 160);
    }
}
