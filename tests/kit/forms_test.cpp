// Forms: creation order of the loading events and the design request, names
// found regardless of case, unloading with child forms, the close box.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QScrollBar>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include "kit/canvas.h"
#include "kit/detail/core.h"
#include "kit/controls.h"
#include "kit/formfront.h"
#include "kit/formstyle.h"
#include "kit/forms.h"
#include "kit/input.h"
#include "kit/listview.h"
#include "kit/testdriver.h"
#include "kit/units.h"
#include "kit_fixture.h"
#include "support/tempdir.h"
#include "support/wait.h"

using namespace kittest;

namespace {
class KitForms : public KitTest {};

std::vector<int> eventsOf(const std::string& form)
{
    std::vector<int> out;
    for (const auto& s : gSeen)
        if (s.form == form && s.control == 0)
            out.push_back(s.event);
    return out;
}
} // namespace

TEST_F(KitForms, LoadingEventsSurroundTheDesignRequest)
{
    std::vector<std::string> order;
    gDesign = [&](const std::string& f) {
        order.push_back("design " + f);
        kit::controlCreate(f, 100, kit::ControlKind::Label, "made in design", 1, 1, 10, 1);
    };
    gReact = [&](Seen& s, int&) {
        order.push_back(std::to_string(s.event) + (kit::controlExists(s.form, 100) ? " with" : " without") +
                        (kit::formVisible(s.form) ? " shown" : " hidden"));
    };
    kit::allowLoadingEvents(true);
    kit::formCreate("FORM70", "Caption", 0, 0, 40, 20, "^_CDKM");
    EXPECT_EQ(order, (std::vector<std::string>{"85 without hidden", "design FORM70", "86 with hidden",
                                               "87 with shown"}));
    EXPECT_EQ(kit::controlText("FORM70", 0), "Caption");
    EXPECT_EQ(kit::formProperties("FORM70"), "^_CDKM");
}

TEST_F(KitForms, WithoutLoadingEventsOnlyTheDesignRequestArrives)
{
    kit::allowLoadingEvents(true);
    kit::formCreate("FORM71", "first", 0, 0, 20, 10);   // takes the switch
    kit::formCreate("FORM72", "second", 0, 0, 20, 10);  // created without it
    EXPECT_EQ(gDesigned, (std::vector<std::string>{"FORM71", "FORM72"}));
    EXPECT_EQ(eventsOf("FORM71"), (std::vector<int>{85, 86, 87}));
    EXPECT_TRUE(eventsOf("FORM72").empty());
}

TEST_F(KitForms, NamesAreFoundRegardlessOfCaseAndEventsCarryTheCreatedName)
{
    kit::formCreate("FORM2", "Main", 0, 0, 40, 20);
    kit::controlCreate("FORM2", 240, kit::ControlKind::Label, "", 1, 1, 10, 1);
    EXPECT_TRUE(kit::formExists("Form2"));
    EXPECT_TRUE(kit::formExists("form2"));
    kit::setText("Form2", 240, "set through Form2");
    EXPECT_EQ(kit::controlText("FORM2", 240), "set through Form2");
    kit::post("form2", 240, kit::EvPosted, 7);
    kit::test::waitIdle();
    EXPECT_EQ(seenOf(kit::EvPosted), (std::vector<Seen>{{"FORM2", 240, 410, 7}}));
}

TEST_F(KitForms, CreatingAnOpenFormAgainBuildsNothingNew)
{
    kit::formCreate("FORM19", "Chat / Support", 0, 0, 37, 38);
    kit::formCreate("Form19", "Chat / Support", 0, 0, 37, 38);
    EXPECT_EQ(gDesigned.size(), 1u);
    EXPECT_EQ(kit::formNames(), (std::vector<std::string>{"FORM19"}));
}

TEST_F(KitForms, UnloadingClosesChildFormsFirstThenFreesTheForm)
{
    kit::formCreate("FORM2", "Main", 0, 0, 40, 20);
    kit::formCreate("FORM23", "", 0, 0, 30, 10, "CK", "Form2");
    kit::formCreate("FORM11", "", 0, 0, 10, 5);
    EXPECT_EQ(kit::formParent("FORM23"), "Form2");
    gSeen.clear();
    kit::formClose("form2");
    std::vector<Seen> expected{{"FORM23", 0, 0, 0}, {"FORM23", 0, 88, 0}, {"FORM2", 0, 0, 0}, {"FORM2", 0, 88, 0}};
    EXPECT_EQ(gSeen, expected);
    EXPECT_FALSE(kit::formExists("FORM2"));
    EXPECT_FALSE(kit::formExists("FORM23"));
    EXPECT_TRUE(kit::formExists("FORM11"));
}

// A window owned by a form is kept above its owner by the window manager, a
// pop-up without a frame ("T") above the window that opened it when it has
// no owner: a click on the owner does not bury it (a frameless pop-up could
// not be raised again at all). A framed window of its own is kept above
// nothing: the window manager stacks it among the others.
TEST_F(KitForms, AnOwnedWindowOrAPopUpIsKeptAboveTheWindowThatOpenedIt)
{
    kit::formCreate("FORM2", "Main", 0, 0, 60, 30);
    kit::test::waitIdle();
    struct Case {
        const char* form;
        const char* properties;
        const char* parent;
        const char* keptAbove;
    } cases[] = {
        {"FORM46", "CT", "", "FORM2"},        // pop-up of its own, opened over the main window
        {"FORM49", "CMT", "Form2", "FORM2"},  // owned pop-up
        {"FORM44", "CMR", "FORM2", "FORM2"},  // framed owned window
        {"FORM4", "_CDKZ", "", ""},           // framed window of its own
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        kit::formCreate(c.form, "Pop-up", 5, 5, 30, 10, c.properties, c.parent);
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formVisible(c.form));
        EXPECT_EQ(kit::test::formKeptAbove(c.form), c.keptAbove);
        EXPECT_EQ(kit::formHasCaption(c.form), std::string(c.properties).find('T') == std::string::npos);
    }
    // the owned windows still go with their owner; the pop-up that was only
    // kept above it stays
    kit::formClose("FORM2");
    kit::test::waitIdle();
    EXPECT_FALSE(kit::formExists("FORM49"));
    EXPECT_FALSE(kit::formExists("FORM44"));
    EXPECT_TRUE(kit::formExists("FORM46"));
    EXPECT_TRUE(kit::formExists("FORM4"));
}

// A framed window the program gives no least size cannot be made smaller
// than its design (its controls are laid out for that size); limits the
// program sets are its own, and a pop-up without a frame has none.
TEST_F(KitForms, AFramedWindowIsNoSmallerThanItsDesign)
{
    gDesign = [](const std::string& f) {
        if (f == "FORM16")
            kit::formSetMinMax(f, 20, 8, 80, 40);
    };
    struct Case {
        const char* form;
        const char* properties;
        double leastWidth, leastHeight; // kit units, 0: none
    } cases[] = {
        {"FORM42", "C", 40, 20},
        {"FORM21", "_C", 40, 20},
        {"FORM16", "C", 20, 8},
        {"FORM49", "CMT", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        kit::formCreate(c.form, "Window", 3, 2, 40, 20, c.properties);
        kit::test::waitIdle();
        // the owner drags the window's corner far in
        kit::formPlace(c.form, 3, 2, 5, 2);
        kit::test::waitIdle();
        const kit::Place p = kit::formPlaceOf(c.form);
        EXPECT_DOUBLE_EQ(p.width, c.leastWidth == 0 ? 5 : c.leastWidth);
        EXPECT_DOUBLE_EQ(p.height, c.leastHeight == 0 ? 2 : c.leastHeight);
    }
}

// A window's lists stand laid out at its first paint: their rows placed,
// their scroll bars shown for rows more than they hold and their last column
// fitted, the rows' area as large as it stays, and painted once. (Left to
// the event loop, each of these came on a later turn, each repainting the
// whole list again.) The lists, a plain list, a list box and an owner-drawn
// list box whose items wrap to its width, are filled as the window is shown.
TEST_F(KitForms, AWindowsListsAreLaidOutBeforeTheirFirstPaint)
{
    gDesign = [](const std::string& f) {
        if (f != "FORM77")
            return;
        kit::controlCreate(f, 100, kit::ControlKind::ListView, "Player{16}{L}|Team{12}{L}| {30}{L}", 1, 1, 34, 10);
        for (int id : {101, 102})
            kit::controlCreate(f, id, kit::ControlKind::ListBox, "", id == 101 ? 37 : 52, 1, 14, 8);
        kit::setOwnerDrawn(f, 102, true);
    };
    // filled as the window is shown (its program reads what they list then)
    gReact = [](Seen& s, int&) {
        if (s.form != "FORM77" || s.control != 0 || s.event != kit::EvShown)
            return;
        for (int r = 0; r < 60; ++r)
            kit::lvAddRow(s.form, 100, {"Player " + std::to_string(r), "Team " + std::to_string(r % 7), ""});
        for (int id : {101, 102})
            for (int i = 0; i < 40; ++i)
                kit::addItem(s.form, id, "Category " + std::to_string(i));
    };
    // the size of each list's rows' area at each of its paints
    struct Painted : QObject {
        std::map<QObject*, std::vector<QSize>> sizes;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Paint && o->objectName() == QStringLiteral("qt_scrollarea_viewport"))
                sizes[o].push_back(static_cast<QWidget*>(o)->size());
            return false;
        }
    } painted;
    qApp->installEventFilter(&painted);
    // opened from the event loop, as a window opens from a click or a worker's call
    QTimer::singleShot(0, [] {
        kit::allowLoadingEvents(true);
        kit::formCreate("FORM77", "Lists", 0, 0, 70, 14);
    });
    ASSERT_TRUE(hlxtest::waitFor([] { return kit::formExists("FORM77"); }));
    kit::test::waitIdle();
    qApp->removeEventFilter(&painted);
    QWidget* window = kit::detail::findForm("FORM77")->window.data();
    int lists = 0;
    for (QAbstractScrollArea* a : window->findChildren<QAbstractScrollArea*>()) {
        if (a->verticalScrollBar()->maximum() == 0) // (the list view's header is an area too)
            continue;
        ++lists;
        SCOPED_TRACE(a->metaObject()->className());
        const std::vector<QSize>& sizes = painted.sizes[a->viewport()];
        ASSERT_FALSE(sizes.empty()) << "never painted";
        EXPECT_EQ(sizes.front(), a->viewport()->size()) << "painted first at another size";
        EXPECT_EQ(sizes.size(), 1u) << "painted again";
        EXPECT_TRUE(a->verticalScrollBar()->isVisible());
        EXPECT_FALSE(a->horizontalScrollBar()->isVisible());
    }
    EXPECT_EQ(lists, 3);
    // the last column takes only the room the others leave: nothing to scroll sideways
    EXPECT_FALSE(kit::test::scrollListToRightEnd("FORM77", 100));
}

// A window the program opens at the screen's corner without placing it
// elsewhere opens centred over the window that opened it: its owner, else
// the window in front. One given a place, or placed by its design (a place
// the owner left it at), stands there.
TEST_F(KitForms, AWindowPlacedNowhereOpensCentredOverTheWindowThatOpenedIt)
{
    gDesign = [](const std::string& f) {
        if (f == "FORM8")
            kit::formPlace(f, 2, 3, 20, 10);
    };
    kit::formCreate("FORM2", "Main", 20, 5, 50, 20);
    kit::test::waitIdle();
    struct Case {
        const char* form;
        const char* parent;
        double column, row; // as created
        double atColumn, atRow;
    } cases[] = {
        {"FORM42", "Form2", 0, 0, 35, 10}, // owned: over its owner
        {"FORM46", "", 0, 0, 35, 10},      // no owner: over the window in front
        {"FORM16", "Form2", 4, 1, 4, 1},   // given a place
        {"FORM8", "", 0, 0, 2, 3},         // placed by its design
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        kit::formCreate(c.form, "Window", c.column, c.row, 20, 10, "C", c.parent);
        kit::test::waitIdle();
        const kit::Place p = kit::formPlaceOf(c.form);
        EXPECT_DOUBLE_EQ(p.column, c.atColumn);
        EXPECT_DOUBLE_EQ(p.row, c.atRow);
        kit::formClose(c.form);
        kit::test::waitIdle();
    }
}

// A framed window that opens with its frame past the screen's available
// area is moved into it whole, at its size where that fits, smaller where it
// cannot, never below its least size; a window without a frame, or standing
// whole, stays where the program put it. (The offscreen platform's made-up
// frame stands in for a window manager's here.)
TEST_F(KitForms, AFramedWindowOpensWithItsWholeFrameOnTheScreen)
{
    kit::test::keepOffscreenFrames(true);
    struct KeptOffscreenFrames {
        ~KeptOffscreenFrames()
        {
            kit::test::keepOffscreenFrames(false);
            kit::test::setFrameMargins({});
        }
    } restore;
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    const double right = kit::pixelsToColumns(work.right() + 1), bottom = kit::pixelsToRows(work.bottom() + 1);
    struct Case {
        const char* what;
        const char* style;
        double column, row, width, height, leastHeight; // as created, in kit units
        bool moved, shrunk;
    } const cases[] = {
        {"inside", "C", 2, 2, 20, 10, 0, false, false},
        {"past the right and the bottom", "C", right - 10, bottom - 5, 20, 10, 0, true, false},
        {"higher than the screen", "C", 3, 4, 20, bottom + 4, 5, true, true},
        {"its least size higher than the screen", "C", 3, 4, 20, bottom + 4, bottom + 4, true, false},
        {"frameless", "T", right - 10, bottom - 5, 20, 10, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gDesign = [&c](const std::string& f) {
            if (c.leastHeight > 0)
                kit::formSetMinMax(f, 5, c.leastHeight, 300, 300);
        };
        kit::formCreate("FORM31", "Reports", c.column, c.row, c.width, c.height, c.style);
        kit::test::waitIdle();
        const kit::Place p = kit::formPlaceOf("FORM31");
        const kit::FrameMargins m = kit::formFrameMargins();
        if (c.style == std::string("C")) {
            ASSERT_GT(m.left + m.top + m.right + m.bottom, 0) << "no frame seen";
            // the whole frame stands on the screen, as far as the least size lets it
            const int frameLeft = kit::columnsToPixels(p.column), frameTop = kit::rowsToPixels(p.row);
            EXPECT_GE(frameLeft, work.left());
            EXPECT_GE(frameTop, work.top());
            EXPECT_LE(frameLeft + kit::columnsToPixels(p.width) + m.left + m.right, work.right() + 1);
            if (c.leastHeight <= bottom) {
                EXPECT_LE(frameTop + kit::rowsToPixels(p.height) + m.top + m.bottom, work.bottom() + 1);
            }
        }
        EXPECT_EQ(p.column != c.column || p.row != c.row, c.moved) << "at " << p.column << "," << p.row;
        EXPECT_DOUBLE_EQ(p.width, c.width);
        if (c.shrunk) {
            EXPECT_DOUBLE_EQ(p.height, kit::pixelsToRows(work.height() - m.top - m.bottom));
        } else {
            EXPECT_DOUBLE_EQ(p.height, c.height);
        }
        kit::formClose("FORM31");
        kit::test::waitIdle();
    }
    gDesign = nullptr;
}

// A window not yet framed (not shown yet, or shown a moment before the
// window manager frames it) is placed by its client corner, and the window
// manager frames it round that corner: a place (the frame's corner) puts the
// client right and below it by the frame the latest framed window showed; a
// frameless window has its client corner at the place. (The offscreen
// platform tells of its own frame only once a window shows: the window
// manager's here is the one set.)
enum class PlacedHow { Created, PlacedInDesign, PlacedOnceShown, PlacedHidden };

void placeReports(PlacedHow how, double column, double row, const char* style = "C")
{
    switch (how) {
    case PlacedHow::Created: kit::formCreate("FORM31", "Reports", column, row, 30, 10, style); break;
    case PlacedHow::PlacedInDesign:
        // as a stored place is given back while the window is made
        gDesign = [column, row](const std::string& f) { kit::formPlace(f, column, row, 30, 10); };
        kit::formCreate("FORM31", "Reports", 2, 2, 30, 10, style);
        gDesign = nullptr;
        break;
    case PlacedHow::PlacedOnceShown:
        // as the windows a result fetch reopens are put back where they were left
        kit::formCreate("FORM31", "Reports", 2, 2, 30, 10, style);
        kit::formPlace("FORM31", column, row, 30, 10);
        break;
    case PlacedHow::PlacedHidden:
        kit::formCreate("FORM31", "Reports", 2, 2, 30, 10, style);
        kit::test::waitIdle();
        kit::formShow("FORM31", false);
        kit::test::waitIdle();
        kit::formPlace("FORM31", column, row, 30, 10);
        kit::formShow("FORM31", true);
        break;
    }
    kit::test::waitIdle();
}

TEST_F(KitForms, AWindowPlacedBeforeItIsFramedHasItsClientInsideTheFrameAtThePlace)
{
    struct Restore {
        ~Restore() { kit::test::setFrameMargins({}); }
    } restore;
    const kit::FrameMargins titleBar{1, 20, 1, 1};
    const QPoint place(kit::columnsToPixels(12), kit::rowsToPixels(4));
    struct Case {
        const char* what;
        kit::FrameMargins frame;
        const char* style;
        PlacedHow how;
        QPoint client;
    } const cases[] = {
        {"created at its place", titleBar, "C", PlacedHow::Created, place + QPoint(1, 20)},
        {"placed by its design", titleBar, "C", PlacedHow::PlacedInDesign, place + QPoint(1, 20)},
        {"frameless", titleBar, "T", PlacedHow::Created, place},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kit::test::setFrameMargins(c.frame);
        placeReports(c.how, 12, 4, c.style);
        QWidget* w = kit::detail::findForm("FORM31")->window.data();
        EXPECT_EQ(w->geometry().topLeft(), c.client);
        EXPECT_EQ(w->size(), QSize(kit::columnsToPixels(30), kit::rowsToPixels(10)));
        kit::formClose("FORM31");
        kit::test::waitIdle();
    }
}

// With a frame the window system tells of (the offscreen platform's own,
// kept), a window placed however, read back and placed again, round after
// round, keeps its frame at the place: a window reopened where the owner left
// it does not walk a title bar up each round.
TEST_F(KitForms, AFramedWindowPlacedAgainAtItsPlaceStaysThere)
{
    kit::test::keepOffscreenFrames(true);
    struct Restore {
        ~Restore()
        {
            kit::test::keepOffscreenFrames(false);
            kit::test::setFrameMargins({});
        }
    } restore;
    // a framed window shown first: its frame is the one seen
    kit::formCreate("FORM30", "Frame", 2, 2, 20, 10, "C");
    kit::test::waitIdle();
    const kit::FrameMargins m = kit::formFrameMargins();
    ASSERT_GT(m.left + m.top, 0) << "no frame seen";
    for (PlacedHow how : {PlacedHow::Created, PlacedHow::PlacedInDesign, PlacedHow::PlacedOnceShown, PlacedHow::PlacedHidden}) {
        SCOPED_TRACE(static_cast<int>(how));
        placeReports(how, 12, 4);
        QWidget* w = kit::detail::findForm("FORM31")->window.data();
        for (int round = 0; round < 3; ++round) {
            SCOPED_TRACE(round);
            EXPECT_EQ(w->geometry().topLeft(), QPoint(kit::columnsToPixels(12) + m.left, kit::rowsToPixels(4) + m.top))
                << "the frame is not at the place";
            const kit::Place p = kit::formPlaceOf("FORM31");
            EXPECT_DOUBLE_EQ(p.column, 12);
            EXPECT_DOUBLE_EQ(p.row, 4);
            // closed and reopened at the place read back, as the result road does
            kit::formClose("FORM31");
            kit::test::waitIdle();
            placeReports(PlacedHow::PlacedOnceShown, p.column, p.row);
            w = kit::detail::findForm("FORM31")->window.data();
        }
        kit::formClose("FORM31");
        kit::test::waitIdle();
    }
}

// The close box pressed in the window (QWidget::close) and the window
// manager's close request (a spontaneous close through the window system
// window) reach the program alike: event 59, which may refuse.
TEST_F(KitForms, CloseBoxIsRefusedWhenTheProgramSetsCancel)
{
    for (bool (*press)(const std::string&) : {&kit::test::closeBox, &kit::test::windowManagerClose}) {
        kit::formCreate("FORM4", "Manager", 0, 0, 40, 20);
        kit::formShow("FORM4", true); // the window manager closes a window it shows
        kit::test::waitIdle();
        gSeen.clear();
        gReact = [](Seen& s, int& cancel) {
            if (s.event == kit::EvCloseRequest)
                cancel = 1;
        };
        ASSERT_TRUE(press("FORM4"));
        kit::test::waitIdle();
        EXPECT_TRUE(kit::formExists("FORM4"));
        EXPECT_EQ(eventsOf("FORM4"), (std::vector<int>{59}));

        gReact = nullptr;
        ASSERT_TRUE(press("FORM4"));
        kit::test::waitIdle();
        EXPECT_FALSE(kit::formExists("FORM4"));
        EXPECT_EQ(eventsOf("FORM4"), (std::vector<int>{59, 59, 0, 88}));
    }
}

TEST_F(KitForms, AFormCanUnloadItselfFromItsOwnButton)
{
    kit::formCreate("FORM1", "Portal", 0, 0, 40, 20);
    kit::controlCreate("FORM1", 255, kit::ControlKind::PictureButton, "Exit", 1, 1, 5, 2);
    gReact = [](Seen& s, int&) {
        if (s.control == 255 && s.event == kit::EvClick)
            kit::formClose(s.form);
    };
    ASSERT_TRUE(kit::test::click("FORM1", 255));
    kit::test::waitIdle();
    EXPECT_FALSE(kit::formExists("FORM1"));
    EXPECT_FALSE(kit::controlExists("FORM1", 255));
}

TEST_F(KitForms, NothingArrivesFromAFormsControlsOnceItUnloads)
{
    kit::formCreate("FORM31", "Reports", 0, 0, 40, 20);
    kit::controlCreate("FORM31", 305, kit::ControlKind::ListBox, "Standings|Schedule|Injuries", 1, 1, 20, 8);
    kit::controlCreate("FORM31", 310, kit::ControlKind::TabStrip, "One|Two", 1, 10, 20, 1.5);
    kit::controlCreate("FORM31", 315, kit::ControlKind::MultiLineText, "notes", 1, 12, 20, 4);
    ASSERT_TRUE(kit::test::chooseItem("FORM31", 305, 2));
    ASSERT_TRUE(kit::test::chooseItem("FORM31", 310, 1));
    gSeen.clear();
    kit::formClose("FORM31");
    kit::formCreate("FORM31", "Reports again", 0, 0, 40, 20); // same name while the old widgets go away
    kit::test::waitIdle();
    EXPECT_EQ(gSeen, (std::vector<Seen>{{"FORM31", 0, 0, 0}, {"FORM31", 0, 88, 0}}));
}

TEST_F(KitForms, PostsToAFormThatIsGoneAreDropped)
{
    kit::formCreate("FORM9", "Box", 0, 0, 20, 10);
    kit::post("FORM9", 0, kit::EvPosted, 1);
    kit::formClose("FORM9");
    gSeen.clear();
    kit::test::waitIdle();
    EXPECT_TRUE(gSeen.empty());
}

TEST_F(KitForms, PlaceAndSizeAreInKitUnits)
{
    kit::formCreate("FORM16", "Settings", 2, 3, 50.5, 20.25);
    kit::Place p = kit::formPlaceOf("FORM16");
    EXPECT_DOUBLE_EQ(p.width, 50.5);
    EXPECT_DOUBLE_EQ(p.height, 20.25);
}

TEST_F(KitForms, RenderedPictureHasTheFormsSizeInPixels)
{
    kit::formCreate("FORM38", "Abbreviations", 0, 0, 30, 10);
    kit::controlCreate("FORM38", 10, kit::ControlKind::Label, "NYA New York", 1, 1, 20, 1);
    const hlxtest::TempDir tmp;
    const std::string path = (tmp / "kit_form38.png").string();
    ASSERT_TRUE(kit::test::renderPng("FORM38", path));
    FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    unsigned char head[24] = {};
    size_t n = std::fread(head, 1, sizeof head, f);
    std::fclose(f);
    ASSERT_EQ(n, sizeof head);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(head) + 1, 3), "PNG");
    auto be32 = [&](int at) { return head[at] << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3]; };
    EXPECT_EQ(be32(16), kit::columnsToPixels(30));
    EXPECT_EQ(be32(20), kit::rowsToPixels(10));
    EXPECT_FALSE(kit::test::renderPng("FORM99", path));
}

// A form given the focus is the active window, in front of the forms opened after it.
TEST_F(KitForms, FocusBringsAFormInFront)
{
    kit::formCreate("FORM60", "Portal", 0, 0, 40, 20);
    kit::formCreate("FORM61", "Chat", 0, 0, 20, 20);
    kit::test::waitIdle();
    for (const char* form : {"FORM60", "FORM61", "FORM60"}) {
        kit::setFocus(form, 0);
        kit::test::waitIdle();
        EXPECT_EQ(kit::test::activeForm(), form);
    }
}

// A window's making handles no other events, whatever its shown routine does
// with it: an event posted before it is delivered only once the making is
// over, and what the routine asked for (the focus, a fade) is done from the
// event loop then.
TEST_F(KitForms, MakingAWindowHandlesNoOtherEvents)
{
    struct Case {
        const char* what;
        std::function<void(const std::string&)> shownRoutine;
        std::function<void(const std::string&)> check;
    };
    const Case cases[] = {
        {"the focus to a control",
         [](const std::string& f) { kit::setFocus(f, 100); },
         [](const std::string& f) {
             EXPECT_EQ(kit::test::activeForm(), f);
             EXPECT_EQ(kit::focusedControl(f), 100);
         }},
        {"a fade in with pauses",
         [](const std::string& f) { kit::formFade(f, 50, 100, 25, 1); },
         [](const std::string& f) {
             EXPECT_EQ(kit::test::takeFadeSteps(f), (std::vector<int>{50, 75, 100}));
             EXPECT_EQ(kit::formOpacity(f), 100);
         }},
    };
    kit::formCreate("FORM2", "Main", 0, 0, 40, 20);
    kit::controlCreate("FORM2", 240, kit::ControlKind::Label, "", 1, 1, 10, 1);
    kit::test::waitIdle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gDesign = [](const std::string& f) {
            kit::controlCreate(f, 100, kit::ControlKind::TextBox, "", 1, 1, 10, 1.5);
        };
        bool postedWithin = false;
        gReact = [&](Seen& s, int&) {
            if (s.form == "FORM70" && s.control == 0 && s.event == kit::EvShown) {
                c.shownRoutine(s.form);
                postedWithin = !seenOf(kit::EvPosted).empty();
            }
        };
        gSeen.clear();
        kit::post("FORM2", 240, kit::EvPosted, 7);
        kit::allowLoadingEvents(true);
        kit::formCreate("FORM70", "Box Scores", 0, 0, 30, 10);
        EXPECT_FALSE(postedWithin) << "delivered inside the shown routine";
        EXPECT_TRUE(seenOf(kit::EvPosted).empty()) << "delivered inside the making";
        EXPECT_EQ(seenOf(kit::EvShown).size(), 1u);
        kit::test::waitIdle();
        EXPECT_EQ(seenOf(kit::EvPosted), (std::vector<Seen>{{"FORM2", 240, kit::EvPosted, 7}}));
        c.check("FORM70");
        gReact = nullptr;
        kit::formClose("FORM70");
        kit::test::waitIdle();
    }
}

// Work held back until a form is on the screen: it runs in the order given,
// after the form's first drawing, once; asked for later, at the next turn;
// for a form unloaded before it was drawn, never.
TEST_F(KitForms, WorkAfterTheFirstDrawingRunsOnceTheFormIsDrawn)
{
    std::vector<std::string> order;
    kit::formCreate("FORM73", "drawn", 0, 0, 20, 10);
    kit::formWhenDrawn("FORM73", [&] { order.push_back("first"); });
    kit::formWhenDrawn("FORM73", [&] { order.push_back("second"); });
    EXPECT_TRUE(order.empty()) << "nothing runs before the drawing";
    ASSERT_TRUE(hlxtest::waitFor([&] { return order.size() >= 2; }));
    kit::formWhenDrawn("FORM73", [&] { order.push_back("later"); });
    ASSERT_TRUE(hlxtest::waitFor([&] { return order.size() >= 3; }));
    kit::test::waitIdle();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "later"}));

    bool ran = false;
    kit::formCreate("FORM74", "never drawn", 0, 0, 20, 10);
    kit::formWhenDrawn("FORM74", [&] { ran = true; });
    kit::formClose("FORM74");
    kit::test::waitIdle();
    EXPECT_FALSE(ran);
    kit::formClose("FORM73");
}

// Counts the paints of every widget while it lives.
class PaintCounter : public QObject {
public:
    PaintCounter() { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    std::map<const QObject*, int> paints;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints[watched];
        return false;
    }
};

// A window's controls are painted once as it opens: the window's own
// drawing paints them with it (its showing also asks each control for a
// repaint of its own, which would paint every one a second time).
TEST_F(KitForms, OpeningAWindowPaintsEachControlOnce)
{
    gDesign = [](const std::string& f) {
        for (int i = 0; i < 4; ++i)
            kit::controlCreate(f, 100 + i, kit::ControlKind::Label, "label " + std::to_string(i), 1, 1 + 2 * i, 12, 1);
        kit::controlCreate(f, 110, kit::ControlKind::CheckBox, "check", 20, 1, 10, 1);
        kit::controlCreate(f, 111, kit::ControlKind::ComboBox, "", 20, 4, 10, 1);
    };
    PaintCounter counter;
    // opened from the event loop, as a window opens from a click or a worker's call
    QTimer::singleShot(0, [] { kit::formCreate("FORM76", "painted once", 0, 0, 40, 12); });
    ASSERT_TRUE(hlxtest::waitFor([] { return kit::formExists("FORM76"); }));
    kit::test::waitIdle();
    for (int id : {100, 101, 102, 103, 110, 111}) {
        kit::detail::Control* c = kit::detail::findControl("FORM76", id);
        ASSERT_TRUE(c && c->widget) << id;
        EXPECT_EQ(counter.paints[c->widget.data()], 1) << id;
    }
    kit::formClose("FORM76");
    kit::test::waitIdle();
}

// A form whose controls cover it whole with opaque drawing (a canvas under
// everything) gets no paint of its own: the work still runs after its first drawing.
TEST_F(KitForms, WorkAfterTheFirstDrawingRunsForAFormCoveredByACanvas)
{
    kit::formCreate("FORM75", "covered", 0, 0, 20, 10);
    ASSERT_TRUE(kit::controlCreate("FORM75", 1, kit::ControlKind::Canvas, "", 0, 0, 20, 10));
    kit::canvasClear("FORM75", 1);
    bool ran = false;
    kit::formWhenDrawn("FORM75", [&] { ran = true; });
    EXPECT_TRUE(hlxtest::waitFor([&] { return ran; }));
    kit::formClose("FORM75");
    kit::test::waitIdle();
}

// A lowered form goes behind the others; creating it again while open brings
// it to the front; a form shown inside a client area is not a window of its own.
TEST_F(KitForms, LoweringSendsAFormBehindAndCreatingItAgainBringsItForward)
{
    kit::formCreate("FORMA", "A", 0, 0, 20, 10);
    kit::formCreate("FORMB", "B", 0, 0, 20, 10);
    kit::formCreate("FORMC", "C", 0, 0, 20, 10, "{MDI-P}");
    kit::formCreate("FORMD", "D", 0, 0, 10, 5, "{MDI-C}", "FORMC");
    EXPECT_EQ(kit::formStackOrder(), (std::vector<std::string>{"FORMC", "FORMB", "FORMA"}));
    kit::formLower("formc");
    EXPECT_EQ(kit::formStackOrder(), (std::vector<std::string>{"FORMB", "FORMA", "FORMC"}));
    kit::formCreate("FORMA", "A", 0, 0, 20, 10);
    EXPECT_EQ(kit::formStackOrder(), (std::vector<std::string>{"FORMA", "FORMB", "FORMC"}));
    kit::formLower("FORMA");
    kit::formLower("NOSUCHFORM");
    EXPECT_EQ(kit::formStackOrder(), (std::vector<std::string>{"FORMB", "FORMC", "FORMA"}));
}

// The form in front is the active one, else the frontmost shown one; a hidden
// or closed form is never in front; none shown, none in front.
TEST_F(KitForms, TheFormInFrontIsTheActiveOneElseTheFrontmostShown)
{
    EXPECT_EQ(kit::formInFront(), "");
    kit::formCreate("FORMA", "A", 0, 0, 20, 10);
    kit::formCreate("FORMB", "B", 0, 0, 20, 10);
    kit::formCreate("FORMC", "C", 0, 0, 20, 10);
    kit::test::waitIdle();
    // the owner brings a window into use: it is in front, whatever the order they were made in
    for (const char* form : {"FORMA", "FORMC", "FORMB"}) {
        ASSERT_TRUE(kit::test::activateForm(form));
        EXPECT_EQ(kit::formInFront(), form);
    }
    // the active window hidden: the frontmost of the others
    kit::formShow("FORMB", false);
    kit::test::waitIdle();
    const std::string front = kit::formInFront();
    EXPECT_TRUE(front == "FORMA" || front == "FORMC") << front;
    kit::formClose("FORMA");
    kit::formClose("FORMC");
    kit::test::waitIdle();
    EXPECT_EQ(kit::formInFront(), "") << "a hidden form is never in front";
    kit::formClose("FORMB");
    kit::test::waitIdle();
    EXPECT_EQ(kit::formInFront(), "");
}
