// Owner-drawn labels, combo and list box items and tab strips: the program
// paints each item on event 300 and gives list item heights on event 310.
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <map>
#include <set>
#include <vector>

#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/input.h"
#include "kit/ownerdraw.h"
#include "kit/testdriver.h"
#include "kit/units.h"
#include "kit_fixture.h"
#include "support/tempdir.h"

using namespace kittest;
using kit::ControlKind;

namespace {
const kit::Colour kColours[] = {kit::rgb(200, 0, 0), kit::rgb(0, 160, 0), kit::rgb(0, 0, 200)};

class KitOwnerDrawn : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        kit::formCreate("FORM16", "Settings", 0, 0, 100, 40);
        ASSERT_TRUE(kit::controlCreate("FORM16", 400, ControlKind::Label, "Header", 1, 1, 20, 2));
        ASSERT_TRUE(kit::controlCreate("FORM16", 410, ControlKind::ListBox, "A|B|C", 1, 5, 20, 12));
        ASSERT_TRUE(kit::controlCreate("FORM16", 420, ControlKind::ComboBox, "League 1|League 2", 30, 1, 20, 2));
        ASSERT_TRUE(kit::controlCreate("FORM16", 430, ControlKind::TabStrip, "General|Colours|Sounds", 30, 5, 45, 2));
        kit::selectItem("FORM16", 420, 1);
        kit::selectItem("FORM16", 430, 2);
        // every item is filled with its own colour; tabs mark the selected one
        gReact = [this](Seen& s, int&) {
            if (s.event == kit::EvMeasureItem && s.control == 410)
                kit::ownerMeasureAnswer(30);
            if (s.event != kit::EvOwnerDraw)
                return;
            const kit::OwnerDrawItem* item = kit::ownerDrawItem();
            ASSERT_NE(item, nullptr);
            drawn_[s.control].insert(item->item);
            if (item->selected)
                selected_[s.control].insert(item->item);
            kit::Colour c = kColours[std::clamp(item->item, 0, 2)];
            item->surface->fill(0, 0, item->width, item->height, c);
        };
        for (int id : {400, 410, 420, 430})
            kit::setOwnerDrawn("FORM16", id, true);
    }
    QImage shot()
    {
        const hlxtest::TempDir tmp;
        const auto file = tmp / "ownerdrawn.png";
        EXPECT_TRUE(kit::test::renderPng("FORM16", file.string()));
        return QImage(QString::fromStdString(file.string()));
    }
    std::map<int, std::set<int>> drawn_, selected_;
};

kit::Colour pixelOf(const QImage& img, int x, int y)
{
    QColor c = img.pixelColor(x, y);
    return kit::rgb(c.red(), c.green(), c.blue());
}
} // namespace

TEST_F(KitOwnerDrawn, EachKindIsPaintedByTheProgramItemByItem)
{
    QImage img = shot();
    ASSERT_FALSE(img.isNull());
    struct Case {
        int control;
        std::set<int> items;
        std::set<int> selected;
        int x, y; // a pixel inside, in form pixels
        kit::Colour colour;
    };
    auto px = [](double columns) { return kit::columnsToPixels(columns); };
    auto py = [](double rows) { return kit::rowsToPixels(rows); };
    const std::vector<Case> cases = {
        {400, {0}, {}, px(1) + 5, py(1) + 5, kColours[0]},
        {410, {0, 1, 2}, {}, px(1) + 10, py(5) + 50, kColours[1]}, // second 30-pixel row
        {420, {1}, {}, px(30) + 10, py(1) + 5, kColours[1]},       // the closed combo shows its chosen item
        {430, {0, 1, 2}, {2}, -1, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        EXPECT_EQ(drawn_[c.control], c.items);
        EXPECT_EQ(selected_[c.control], c.selected);
        if (c.x >= 0) {
            EXPECT_EQ(pixelOf(img, c.x, c.y), c.colour);
        }
    }
    EXPECT_FALSE(seenOf(kit::EvMeasureItem).empty()) << "list item heights are asked for";
}

TEST_F(KitOwnerDrawn, SwitchedOffTheKitPaintsAgain)
{
    kit::setOwnerDrawn("FORM16", 400, false);
    drawn_.clear();
    shot();
    EXPECT_EQ(drawn_.count(400), 0u);
    EXPECT_EQ(drawn_[430], (std::set<int>{0, 1, 2}));
}

TEST_F(KitOwnerDrawn, TabStripBackgroundIsTheProgramsWhenItEndsTheErase)
{
    // a strip taller than its tabs: its background shows under them
    ASSERT_TRUE(kit::controlCreate("FORM16", 440, ControlKind::TabStrip, "One|Two", 30, 20, 45, 6));
    kit::setOwnerDrawn("FORM16", 440, true);
    const kit::Colour ground = kit::rgb(10, 200, 200);
    const int x = kit::columnsToPixels(30) + 20, y = kit::rowsToPixels(26) - 4; // near the strip's bottom
    for (bool ends : {true, false}) {
        SCOPED_TRACE(ends);
        int erased = 0;
        gReact = [&](Seen& s, int& cancel) {
            if (s.control != 440 || s.event != kit::EvEraseBackground)
                return;
            const kit::OwnerDrawItem* item = kit::ownerDrawItem();
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->item, -1);
            EXPECT_EQ(item->width, kit::columnsToPixels(45));
            item->surface->fill(0, 0, item->width, item->height, ground);
            ++erased;
            if (ends)
                cancel = 1;
        };
        const QImage img = shot();
        ASSERT_FALSE(img.isNull());
        EXPECT_GT(erased, 0);
        EXPECT_EQ(pixelOf(img, x, y) == ground, ends);
    }
}

// A font given to an owner-drawn combo box while it is closed reaches its
// drop-down list: the items the program measures as the list drops down are
// proposed at the new font's height (the list is laid out in it).
TEST_F(KitOwnerDrawn, ClosedComboListTakesItsNewFontWhenDroppedDown)
{
    kit::defineFont(951, "DejaVu Sans", 30, "");
    int fontHeight = 0, width = 0;
    kit::textSize("Xg", 951, width, fontHeight);
    ASSERT_TRUE(kit::controlCreate("FORM16", 440, ControlKind::ComboBox, "Club A|Club B", 30, 10, 20, 2));
    kit::setOwnerDrawn("FORM16", 440, true);
    kit::test::waitIdle();
    std::vector<int> proposed;
    gReact = [&](Seen& s, int&) {
        if (s.control == 440 && s.event == kit::EvMeasureItem && kit::ownerMeasure())
            proposed.push_back(kit::ownerMeasure()->height);
    };
    kit::setFont("FORM16", 440, 951);
    kit::test::waitIdle();
    proposed.clear();
    ASSERT_TRUE(kit::test::pressKey("FORM16", 440, kit::KeyF1 + 3)); // F4 drops the list down
    kit::test::waitIdle();
    ASSERT_FALSE(proposed.empty());
    for (int h : proposed)
        EXPECT_GE(h, fontHeight);
    gReact = nullptr;
    kit::controlDestroy("FORM16", 440);
    kit::freeFont(951);
}

// An owner-drawn combo box's drop-down list, made as it first drops down,
// has its items measured by the program; one switched back to the kit's own
// drawing before its list was made has them measured by the kit alone.
TEST_F(KitOwnerDrawn, ComboListMadeOnDropDownKeepsTheItemsOwnerDrawn)
{
    for (const bool ownerDrawn : {true, false}) {
        SCOPED_TRACE(ownerDrawn);
        const int id = ownerDrawn ? 460 : 470;
        ASSERT_TRUE(kit::controlCreate("FORM16", id, ControlKind::ComboBox, "Club A|Club B|Club C", 30, 14, 20, 2));
        kit::setOwnerDrawn("FORM16", id, true);
        if (!ownerDrawn)
            kit::setOwnerDrawn("FORM16", id, false);
        kit::test::waitIdle();
        std::set<int> measured;
        gReact = [&](Seen& s, int&) {
            if (s.control == id && s.event == kit::EvMeasureItem && kit::ownerMeasure())
                measured.insert(kit::ownerMeasure()->item);
        };
        ASSERT_TRUE(kit::test::pressKey("FORM16", id, kit::KeyF1 + 3)); // F4 drops the list down
        kit::test::waitIdle();
        if (ownerDrawn) {
            EXPECT_FALSE(measured.empty());
            for (int item : measured)
                EXPECT_TRUE(item >= 0 && item < 3) << item;
        } else {
            EXPECT_TRUE(measured.empty());
        }
        gReact = nullptr;
        kit::controlDestroy("FORM16", id);
    }
}

// The measure asked for tells its item and width without the proposed
// height (the same item and width ownerMeasure gives), and nothing outside
// the measure event; the height the program answers then is the item's.
TEST_F(KitOwnerDrawn, MeasureAskedTellsTheItemAndWidthOnlyWhileItIsAsked)
{
    int item = 7, width = 9;
    EXPECT_FALSE(kit::ownerMeasureAsked(item, width));
    ASSERT_TRUE(kit::controlCreate("FORM16", 455, ControlKind::ListBox, "Club A|Club B", 60, 10, 30, 20));
    std::map<int, int> asked, read, heights; // width by item asked, by ownerMeasure; heights by item drawn
    gReact = [&](Seen& s, int&) {
        if (s.control != 455)
            return;
        if (s.event == kit::EvMeasureItem) {
            int i = -1, w = 0;
            ASSERT_TRUE(kit::ownerMeasureAsked(i, w));
            asked[i] = w;
            if (const kit::OwnerMeasure* m = kit::ownerMeasure())
                read[m->item] = m->width;
            kit::ownerMeasureAnswer(27 + i);
        }
        if (s.event == kit::EvOwnerDraw)
            if (const kit::OwnerDrawItem* drawn = kit::ownerDrawItem())
                heights[drawn->item] = drawn->height;
    };
    kit::setOwnerDrawn("FORM16", 455, true);
    kit::test::waitIdle();
    ASSERT_FALSE(shot().isNull());
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked, read);
    for (const auto& [i, w] : asked) {
        EXPECT_TRUE(i == 0 || i == 1) << i;
        EXPECT_GT(w, 0);
    }
    EXPECT_EQ(heights, (std::map<int, int>{{0, 27}, {1, 28}}));
    EXPECT_FALSE(kit::ownerMeasureAsked(item, width));
    gReact = nullptr;
    kit::controlDestroy("FORM16", 455);
}

// A list box item's proposed height is the kit's own measure of its text:
// there for the program that reads it, and the item's height when the
// program answers none, whether or not it read it.
TEST_F(KitOwnerDrawn, ListBoxItemTakesTheProposedHeightWhenTheProgramGivesNone)
{
    kit::defineFont(952, "DejaVu Sans", 30, "");
    int fontHeight = 0, width = 0;
    kit::textSize("Xg", 952, width, fontHeight);
    ASSERT_TRUE(kit::controlCreate("FORM16", 450, ControlKind::ListBox, "Club A|Club B", 60, 10, 30, 20));
    kit::setFont("FORM16", 450, 952);
    std::vector<int> proposed;
    std::map<int, int> heights; // by item, as drawn
    gReact = [&](Seen& s, int&) {
        if (s.control != 450)
            return;
        if (s.event == kit::EvMeasureItem && s.value == 0 && kit::ownerMeasure())
            proposed.push_back(kit::ownerMeasure()->height);
        if (s.event == kit::EvOwnerDraw)
            if (const kit::OwnerDrawItem* item = kit::ownerDrawItem())
                heights[item->item] = item->height;
    };
    kit::setOwnerDrawn("FORM16", 450, true);
    kit::test::waitIdle();
    ASSERT_FALSE(shot().isNull());
    ASSERT_FALSE(proposed.empty());
    for (int h : proposed)
        EXPECT_GE(h, fontHeight);
    ASSERT_EQ(heights.size(), 2u);
    EXPECT_EQ(heights[0], proposed.back());
    EXPECT_EQ(heights[1], proposed.back()); // not read, the same text height
    gReact = nullptr;
    kit::controlDestroy("FORM16", 450);
    kit::freeFont(952);
}
