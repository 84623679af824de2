// Drag and drop inside the program: starts from list rows, list items,
// canvases and pictures (106), drops on any control (109) with the source,
// item and target; refused and cancelled drags deliver no drop.
#include <gtest/gtest.h>

#include "kit/controls.h"
#include "kit/forms.h"
#include "kit/input.h"
#include "kit/listview.h"
#include "kit_fixture.h"

using namespace kittest;
using kit::ControlKind;

namespace {
class KitDrag : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        kit::formCreate("FORM8", "Player Workbench", 0, 0, 100, 40);
        kit::formCreate("FORM4", "Manager Controls", 0, 0, 100, 40);
        ASSERT_TRUE(kit::controlCreate("FORM8", 100, ControlKind::ListView, "#{3}{L}|Player{17}{L}", 1, 1, 40, 15));
        for (const auto& name : {"Marsh", "Quill", "Farrow", "Tolliver"})
            kit::lvAddRow("FORM8", 100, {"1", name});
        ASSERT_TRUE(kit::controlCreate("FORM8", 110, ControlKind::ListBox, "C|1B|2B|SS", 45, 1, 20, 10));
        ASSERT_TRUE(kit::controlCreate("FORM8", 120, ControlKind::Canvas, "", 70, 1, 10, 5));
        ASSERT_TRUE(kit::controlCreate("FORM8", 130, ControlKind::Picture, "", 70, 10, 10, 5));
        ASSERT_TRUE(kit::controlCreate("FORM8", 140, ControlKind::Button, "Not a source", 70, 20, 10, 2));
        ASSERT_TRUE(kit::controlCreate("FORM4", 300, ControlKind::Canvas, "", 1, 1, 30, 15));
        ASSERT_TRUE(kit::controlCreate("FORM4", 310, ControlKind::TextBox, "", 40, 1, 20, 2));
        for (int id : {100, 110, 120, 130, 140})
            kit::dragEnable("FORM8", id, true);
        kit::setDragPicture("FORM8", 100, "photo_tile");
        kit::test::waitIdle();
        gSeen.clear();
    }
};

std::vector<Seen> dragEvents()
{
    std::vector<Seen> out;
    for (const auto& s : gSeen)
        if (s.event == kit::EvDragStart || s.event == kit::EvDrop)
            out.push_back(s);
    return out;
}
} // namespace

TEST_F(KitDrag, DragsDeliverStartThenDropWithSourceItemAndTarget)
{
    struct Case {
        std::string name;
        int source;
        int item;
        std::string targetForm;
        int target;
        bool starts;
        std::vector<Seen> expected;
        kit::DragInfo drop; // what the drop tells (checked when a drop is expected)
    };
    const std::vector<Case> cases = {
        {"list view row onto another form's canvas", 100, 2, "FORM4", 300, true,
         {{"FORM8", 100, kit::EvDragStart, 2}, {"FORM4", 300, kit::EvDrop, 300}},
         {"FORM8", 100, 2, "FORM4", 300, 12, 34, ""}},
        {"list box item onto a text box", 110, 1, "FORM4", 310, true,
         {{"FORM8", 110, kit::EvDragStart, 1}, {"FORM4", 310, kit::EvDrop, 310}},
         {"FORM8", 110, 1, "FORM4", 310, 12, 34, ""}},
        {"canvas onto a form", 120, -1, "FORM4", 0, true,
         {{"FORM8", 120, kit::EvDragStart, -1}, {"FORM4", 0, kit::EvDrop, 0}},
         {"FORM8", 120, -1, "FORM4", 0, 12, 34, ""}},
        {"picture onto the canvas of its own form", 130, -1, "FORM8", 120, true,
         {{"FORM8", 130, kit::EvDragStart, -1}, {"FORM8", 120, kit::EvDrop, 120}},
         {"FORM8", 130, -1, "FORM8", 120, 12, 34, ""}},
        {"a list drag needs an item", 100, -1, "FORM4", 300, false, {}, {}},
        {"a button is no drag source", 140, -1, "FORM4", 300, false, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gSeen.clear();
        kit::DragInfo atStart, atDrop;
        gReact = [&](Seen& s, int&) {
            if (s.event == kit::EvDragStart)
                atStart = kit::dragInfo();
            if (s.event == kit::EvDrop)
                atDrop = kit::dragInfo();
        };
        EXPECT_EQ(kit::test::dragAndDrop("FORM8", c.source, c.item, c.targetForm, c.target, 12, 34), c.starts);
        EXPECT_EQ(dragEvents(), c.expected);
        if (!c.starts)
            continue;
        EXPECT_EQ(atStart.sourceControl, c.source);
        EXPECT_EQ(atStart.item, c.drop.item);
        EXPECT_EQ(atStart.picture, c.source == 100 ? "photo_tile" : "");
        EXPECT_EQ(atDrop.sourceForm, c.drop.sourceForm);
        EXPECT_EQ(atDrop.sourceControl, c.drop.sourceControl);
        EXPECT_EQ(atDrop.item, c.drop.item);
        EXPECT_EQ(atDrop.targetForm, c.drop.targetForm);
        EXPECT_EQ(atDrop.targetControl, c.drop.targetControl);
        EXPECT_EQ(atDrop.x, 12);
        EXPECT_EQ(atDrop.y, 34);
        EXPECT_EQ(kit::dragInfo().sourceControl, 0) << "nothing is described after the drop";
    }
}

TEST_F(KitDrag, CancelledOrRefusedDragsDeliverNoDrop)
{
    struct Case {
        std::string name;
        bool refuse;
        bool cancel;
        bool starts;
    };
    const std::vector<Case> cases = {
        {"cancelled by the user", false, true, true},
        {"refused by the program", true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gSeen.clear();
        gReact = [&](Seen& s, int& cancel) {
            if (s.event == kit::EvDragStart && c.refuse)
                cancel = 1;
        };
        bool started = c.cancel ? kit::test::dragAndCancel("FORM8", 100, 3)
                                : kit::test::dragAndDrop("FORM8", 100, 3, "FORM4", 300, 5, 5);
        EXPECT_EQ(started, c.starts);
        EXPECT_EQ(dragEvents(), (std::vector<Seen>{{"FORM8", 100, kit::EvDragStart, 3}}));
        EXPECT_TRUE(seenOf(kit::EvDrop).empty());
    }
}

TEST_F(KitDrag, ThePointerPullingARowStartsTheDragOnThatRow)
{
    // the pointer path: press on a row, pull; the kit then runs the window
    // system's drag, which the offscreen platform ends at once without a drop
    int x = 0, y = 0;
    ASSERT_TRUE(kit::test::itemPlace("FORM8", 100, 1, x, y));
    ASSERT_TRUE(kit::test::pointerPress("FORM8", 100, x, y));
    ASSERT_TRUE(kit::test::pointerMove("FORM8", 100, x + 30, y + 30, kit::ButtonLeft));
    kit::test::waitIdle();
    ASSERT_FALSE(seenOf(kit::EvDragStart).empty());
    EXPECT_EQ(seenOf(kit::EvDragStart).front(), (Seen{"FORM8", 100, kit::EvDragStart, 1}));
    EXPECT_TRUE(seenOf(kit::EvDrop).empty());
}

TEST_F(KitDrag, DropTellsTheRowUnderItAndTheStartMayChooseThePicture)
{
    // the list of FORM8 takes its own drops too: rows onto rows
    struct Case {
        std::string name;
        int targetRow; // -1: a point below every row
    };
    const std::vector<Case> cases = {{"onto row 3", 3}, {"onto row 0", 0}, {"below the rows", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int x = 10, y = 2000;
        if (c.targetRow >= 0) {
            ASSERT_TRUE(kit::test::itemPlace("FORM8", 100, c.targetRow, x, y));
        }
        std::string shown;
        kit::DragInfo atDrop;
        gReact = [&](Seen& s, int&) {
            if (s.event == kit::EvDragStart)
                kit::setDragPicture("FORM8", 100, "tile_of_" + std::to_string(s.value));
            if (s.event == kit::EvDrop)
                atDrop = kit::dragInfo();
        };
        ASSERT_TRUE(kit::test::dragAndDrop("FORM8", 100, 1, "FORM8", 100, x, y));
        EXPECT_EQ(atDrop.targetItem, c.targetRow);
        EXPECT_EQ(atDrop.picture, "tile_of_1") << "the picture the start made";
    }
    // a drop on a control that is no list has no row
    kit::DragInfo onCanvas;
    gReact = [&](Seen& s, int&) {
        if (s.event == kit::EvDrop)
            onCanvas = kit::dragInfo();
    };
    ASSERT_TRUE(kit::test::dragAndDrop("FORM8", 100, 1, "FORM4", 300, 5, 5));
    EXPECT_EQ(onCanvas.targetItem, -1);
}

TEST_F(KitDrag, RowClickTellsItsPlaceInTheClickedCell)
{
    int x = 0, y = 0;
    ASSERT_TRUE(kit::test::itemPlace("FORM8", 100, 2, x, y));
    const int first = kit::lvColumnWidth("FORM8", 100, 0);
    // places within the list (its frame included) a given distance apart
    std::vector<int> offsets;
    for (const int at : {4, 11, 30}) {
        SCOPED_TRACE(at);
        ASSERT_TRUE(kit::test::pointerPress("FORM8", 100, first + at, y));
        ASSERT_TRUE(kit::test::pointerRelease("FORM8", 100, first + at, y));
        kit::test::waitIdle();
        EXPECT_EQ(kit::lvClickedColumn("FORM8", 100), 1);
        offsets.push_back(kit::lvClickedOffset("FORM8", 100));
    }
    EXPECT_GE(offsets[0], 0);
    EXPECT_LE(offsets[0], 4) << "the cell starts at most the list's frame before the click";
    EXPECT_EQ(offsets[1] - offsets[0], 7);
    EXPECT_EQ(offsets[2] - offsets[0], 26);
}
