// The layout check's findings where every control's own text fits its
// control and yet the owner sees a text cut or an area left unpainted: a
// list column cut by the list's right edge, an owner-drawn list box item laid
// out wider than the list shows, a band of the window's ground left at its
// edge, a page that does not fill its pager, a TOTAL row left blank where
// every other row holds a count, a header in the program's look not painted
// to its end, a label cut at its top and bottom; and what the kit does so
// that a window does not show them (a list wider than it shows opens on whole
// columns, a list box's items are as wide as the list, wrapped cells).
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QEvent>
#include <QHeaderView>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QTreeView>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/detail/core.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/listview.h"
#include "kit/mdi.h"
#include "kit/ownerdraw.h"
#include "kit/units.h"
#include "kit_fixture.h"

namespace layoutcheck_unseen {

using namespace kittest;
using kit::ControlKind;

constexpr const char* kForm = "FORM33";
constexpr int kList = 100;
constexpr int kDark = 220, kPlainFont = 221;
constexpr int kWhite = 15, kBlack = 0;
const std::string kSentence = "Player is on pace to exceed Real Play or has already done so in this season";

class KitUnseenLayout : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        kit::defineColor(kDark, 24, 30, 38);
        kit::defineFont(kPlainFont, "DejaVu Sans", 10);
        kit::test::recordDrawnTexts(true);
        kit::formCreate(kForm, "Layout", 0, 0, 60, 30);
    }
    void TearDown() override
    {
        KitTest::TearDown();
        kit::test::recordDrawnTexts(false);
        kit::freeColor(kDark);
        kit::freeFont(kPlainFont);
    }
    // The kinds of the findings about control `id` (0: the window), in order,
    // and their details.
    static std::string findings(int id, std::string* details = nullptr)
    {
        kit::formShow(kForm, true);
        kit::test::waitIdle();
        std::string kinds;
        for (const kit::test::LayoutProblem& p : kit::test::layoutCheck(kForm))
            if (p.control == id) {
                kinds += (kinds.empty() ? "" : " ") + p.kind;
                if (details)
                    *details += p.detail + "; ";
            }
        return kinds;
    }
    static QWidget* widgetOf(int id) { return kit::detail::findControl(kForm, id)->widget; }

    // The owner-drawn list box kList: each item's measure is answered with
    // `height()` as it stands then, and each item is drawn by `draw`.
    static void drawItems(std::function<int()> height, std::function<void(const kit::OwnerDrawItem&)> draw)
    {
        gReact = [height = std::move(height), draw = std::move(draw)](Seen& s, int&) {
            if (s.control != kList)
                return;
            if (s.event == kit::EvMeasureItem) {
                kit::ownerMeasureAnswer(height());
                return;
            }
            if (s.event == kit::EvOwnerDraw)
                draw(*kit::ownerDrawItem());
        };
    }
    // Draws an item's text in black on white, wrapped in the item and placed
    // in its height by `valign`.
    static std::function<void(const kit::OwnerDrawItem&)> wrappedInk(kit::VAlign valign)
    {
        return [valign](const kit::OwnerDrawItem& item) {
            item.surface->fill(0, 0, item.width, item.height, kit::colorValue(kWhite));
            kit::TextBox box;
            box.singleLine = false;
            box.wrap = true;
            box.valign = valign;
            item.surface->text(2, 1, item.width - 2, item.height, kit::itemText(kForm, kList, item.item),
                               kit::colorValue(kBlack), kPlainFont, box);
        };
    }
    // A list box kList 20 columns wide of 40 games, more than it shows at any
    // height the tests give its items: `matchup`, each followed by its number
    // where `numbered` (each game its own text, as a list's games are). Its
    // items are drawn wrapped from their top, as high as `rowHeight` stands
    // when measured; `lineHeight` is the height of the matchup's line.
    static QListWidget* wrappedGames(const std::string& matchup, bool numbered, const int& rowHeight,
                                     int& lineWidth, int& lineHeight)
    {
        if (!kit::controlCreate(kForm, kList, ControlKind::ListBox, "", 1, 1, 20, 12))
            return nullptr;
        for (int i = 0; i < 40; ++i)
            kit::addItem(kForm, kList, numbered ? matchup + " " + std::to_string(i) : matchup);
        kit::textSize(matchup, kPlainFont, lineWidth, lineHeight);
        drawItems([&rowHeight] { return rowHeight; }, wrappedInk(kit::VAlign::Top));
        return qobject_cast<QListWidget*>(widgetOf(kList));
    }
};


// ---- a list's columns at its right edge ----

// A list 30 columns wide: a column whose texts run past the list's right
// edge, as the list opens, is cut there. A short figure cut a little way in
// is not shown cut: the list opens on whole columns, the column before it
// taking the room; a column whose texts all show in the part in sight, and a
// column the list holds whole, stay as they are. A column that passes the
// list's width, shown only by scrolling across, is a finding of its own; one
// whose title and texts all show before the edge is not.
struct EdgeCase {
    const char* what;
    const char* columns;
    std::vector<std::string> cells; // the second column's texts
    const char* finding;
    bool widened; // the first column takes the room up to the edge
};

class KitListEdge : public KitUnseenLayout, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(KitListEdge, ATextCutByTheListsRightEdgeIsAFinding)
{
    const EdgeCase& c = GetParam();
    ASSERT_TRUE(kit::controlCreate(kForm, kList, ControlKind::ListView, c.columns, 1, 1, 30, 8));
    kit::setFont(kForm, kList, kPlainFont);
    for (const std::string& cell : c.cells)
        kit::lvAddRow(kForm, kList, {"Cy Marlow", cell});
    const int wanted = kit::lvColumnWidth(kForm, kList, 0);
    std::string details;
    EXPECT_EQ(findings(kList, &details), c.finding) << c.what << ": " << details;
    if (std::string(c.finding) == "cell") {
        EXPECT_NE(details.find("cut by the list's right edge"), std::string::npos) << details;
    }
    const int first = kit::lvColumnWidth(kForm, kList, 0);
    if (c.widened) {
        EXPECT_EQ(first, kit::lvClientWidth(kForm, kList)) << c.what << ": the second column starts at the edge";
    } else {
        EXPECT_EQ(first, wanted) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KitListEdge,
    ::testing::Values(EdgeCase{"a long note past the edge", "Name{12}{L}|Note{80}{L}", {"Short", kSentence}, "cell",
                               false},
                      EdgeCase{"a note the list holds", "Name{12}{L}|Note{14}{L}", {"Short", "Okay"}, "", false},
                      EdgeCase{"a club a little past the edge", "Name{26}{L}|Club{20}{L}", {"Pilots", "Admirals"},
                               "columns", true},
                      // its title and figures whole in the part in sight: only the column's empty end lies
                      // past the edge, and nothing is read by scrolling across
                      EdgeCase{"short figures in sight in a column past the edge", "Name{26}{L}|W{10}{L}", {"9", "12"},
                               "", false},
                      // the same figures kept to the column's right side stand past the edge
                      EdgeCase{"figures kept right in a column past the edge", "Name{26}{L}|W{10}{R}", {"9", "12"},
                               "columns", false}),
    caseNamed<EdgeCase>);

// The program's width of a column stays its own: set again, the column the
// list widened to its edge takes the width given, and the list opens on whole
// columns from it again.
TEST_F(KitUnseenLayout, AColumnWidenedToTheEdgeTakesTheProgramsWidthAgain)
{
    ASSERT_TRUE(kit::controlCreate(kForm, kList, ControlKind::ListView, "Name{26}{L}|Club{16}{L}", 1, 1, 30, 8));
    kit::setFont(kForm, kList, kPlainFont);
    kit::lvAddRow(kForm, kList, {"Cy Marlow", "Pilots"});
    std::string details;
    EXPECT_EQ(findings(kList, &details), "columns") << "the club only by scrolling across: " << details;
    ASSERT_EQ(kit::lvColumnWidth(kForm, kList, 0), kit::lvClientWidth(kForm, kList));
    kit::lvSetColumnWidth(kForm, kList, 0, 90);
    kit::test::waitIdle();
    EXPECT_EQ(kit::lvColumnWidth(kForm, kList, 0), 90) << "the list now holds both columns whole";
    details.clear();
    EXPECT_EQ(findings(kList, &details), "") << details;
}

// A list that wraps its cells onto two-line rows shows a text of two lines
// whole; a text that needs more lines than its row holds is cut.
TEST_F(KitUnseenLayout, AWrappedCellIsCutOnlyPastItsRowsLines)
{
    ASSERT_TRUE(kit::controlCreate(kForm, kList, ControlKind::ListView, "Type{8}{L}|Description{28}{L}", 1, 1, 40, 10));
    kit::setFont(kForm, kList, kPlainFont);
    kit::lvSetWordWrap(kForm, kList, true);
    kit::lvSetRowHeight(kForm, kList, 2 * kit::lvRowHeight(kForm, kList) - 4);
    kit::lvAddRow(kForm, kList, {"Type 1", "Reserved for players taken off waivers."});
    EXPECT_EQ(findings(kList), "");
    kit::lvAddRow(kForm, kList, {"Type 2", kSentence + ", " + kSentence});
    std::string details;
    EXPECT_EQ(findings(kList, &details), "cell");
    EXPECT_NE(details.find(kSentence), std::string::npos) << details;
}

// ---- an owner-drawn list box's items ----

// The program wraps each game's matchup into its item. The kit lays the items
// out as wide as the list shows (no sideways scroll, the text wraps in sight);
// items laid out wider than the list (a grid wider than its rows' area) show
// what the list holds of them, and the text drawn past its edge is cut.
TEST_F(KitUnseenLayout, AnOwnerDrawnListBoxItemIsJudgedAsWideAsTheListLaysItOut)
{
    const std::string matchup = "7/5/2027 Elmhurst Monarchs @ Oak Ridge Clippers (11)";
    ASSERT_TRUE(kit::controlCreate(kForm, kList, ControlKind::ListBox, "", 1, 1, 30, 12));
    for (int i = 0; i < 12; ++i)
        kit::addItem(kForm, kList, matchup);
    drawItems([] { return 40; }, wrappedInk(kit::VAlign::Middle));
    kit::setOwnerDrawn(kForm, kList, true);
    std::string details;
    EXPECT_EQ(findings(kList, &details), "") << details;
    auto* list = qobject_cast<QListWidget*>(widgetOf(kList));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0) << "the items are as wide as the list";
    EXPECT_EQ(list->visualRect(list->model()->index(0, 0)).width(), list->viewport()->width());

    // laid out wider than the list shows: the wrapped text runs past its edge
    list->setGridSize(QSize(list->viewport()->width() + 400, 40));
    list->doItemsLayout();
    kit::test::waitIdle();
    details.clear();
    EXPECT_EQ(findings(kList, &details), "cell");
    EXPECT_NE(details.find("Elmhurst Monarchs"), std::string::npos) << details;
}

// An item whose wrapped text needs more lines than the item's height holds:
// the list lays the next item over the lines below, which the owner never
// sees. The item as high as its lines is no finding.
TEST_F(KitUnseenLayout, AnOwnerDrawnListBoxItemWrappedPastItsHeightIsAFinding)
{
    const std::string matchup = "7/5/2027 (2) Northfield Comets @ Bay City Admirals (11)";
    int lineWidth = 0, lineHeight = 0, rowHeight = 0;
    QListWidget* list = wrappedGames(matchup, false, rowHeight, lineWidth, lineHeight);
    ASSERT_NE(list, nullptr);
    const struct {
        const char* what;
        int height;
        const char* finding;
    } cases[] = {
        {"one line and a half high", lineHeight * 3 / 2, "cell"},
        {"higher than its lines", lineHeight * 6, ""},
    };
    ASSERT_GT(lineWidth, list->viewport()->width()) << "the text wraps in the list";
    kit::setOwnerDrawn(kForm, kList, true);
    for (const auto& c : cases) {
        rowHeight = c.height;
        list->doItemsLayout();
        kit::test::waitIdle();
        ASSERT_EQ(list->visualRect(list->model()->index(1, 0)).height(), c.height) << c.what;
        std::string details;
        EXPECT_EQ(findings(kList, &details), c.finding) << c.what << ": " << details;
        if (*c.finding) {
            EXPECT_NE(details.find("Northfield Comets"), std::string::npos) << details;
        }
    }
}

// The check judges each item as high as the owner sees it: no higher than
// where the list laid out the next one. Items laid out one line and a half
// apart, whose measure has grown since (the list not laid out again), show
// cut under the next item; items laid out and measured high enough do not.
TEST_F(KitUnseenLayout, AnOwnerDrawnListBoxItemIsJudgedAtTheHeightTheListShowsIt)
{
    const std::string matchup = "7/5/2027 (2) Northfield Comets @ Bay City Admirals (11)";
    int lineWidth = 0, lineHeight = 0, rowHeight = 0;
    QListWidget* list = wrappedGames(matchup, true, rowHeight, lineWidth, lineHeight);
    ASSERT_NE(list, nullptr);
    const struct {
        const char* what;
        int laidOut, measuredLater;
        const char* finding;
    } cases[] = {
        {"laid out too low, measured high enough later", lineHeight * 3 / 2, lineHeight * 6, "cell"},
        {"laid out and measured high enough", lineHeight * 6, lineHeight * 6, ""},
    };
    kit::setOwnerDrawn(kForm, kList, true);
    kit::formShow(kForm, true); // shown once: the list lays its items out only when told below
    kit::test::waitIdle();
    for (const auto& c : cases) {
        rowHeight = c.laidOut;
        list->doItemsLayout();
        kit::test::waitIdle();
        rowHeight = c.measuredLater;
        ASSERT_EQ(list->visualRect(list->model()->index(2, 0)).top() - list->visualRect(list->model()->index(1, 0)).top(),
                  c.laidOut)
            << c.what;
        std::string details;
        EXPECT_EQ(findings(kList, &details), c.finding) << c.what << ": " << details;
    }
}

// The chosen item is judged in the colours it is drawn in when chosen: white
// on the classic gold (2.3:1) is a finding, black on it is not.
TEST_F(KitUnseenLayout, AChosenOwnerDrawnListBoxItemIsJudgedInItsOwnColours)
{
    ASSERT_TRUE(kit::controlCreate(kForm, kList, ControlKind::ListBox, "", 1, 1, 50, 12));
    for (const char* game : {"Riverside Grays", "Fairhaven Foxes"})
        kit::addItem(kForm, kList, game);
    kit::Colour chosenInk = kit::colorValue(kWhite);
    drawItems([] { return 24; }, [&chosenInk](const kit::OwnerDrawItem& item) {
        item.surface->fill(0, 0, item.width, item.height,
                           item.selected ? kit::rgb(196, 168, 104) : kit::colorValue(kWhite));
        item.surface->text(2, 1, item.width - 2, item.height, kit::itemText(kForm, kList, item.item),
                           item.selected ? chosenInk : kit::colorValue(kBlack), kPlainFont, kit::TextBox{});
    });
    kit::setOwnerDrawn(kForm, kList, true);
    std::string details;
    EXPECT_EQ(findings(kList, &details), "") << "nothing chosen: " << details;
    ASSERT_TRUE(kit::test::clickItem(kForm, kList, 0));
    kit::test::waitIdle();
    details.clear();
    EXPECT_EQ(findings(kList, &details), "contrast");
    EXPECT_NE(details.find("Riverside Grays"), std::string::npos) << details;
    chosenInk = kit::colorValue(kBlack);
    details.clear();
    EXPECT_EQ(findings(kList, &details), "") << "black on the gold: " << details;
}

// ---- the window's ground ----

// A dark window whose canvas stops short of its bottom edge leaves a band of
// the window's ground there; a window laid out on its ground (its controls
// standing on it), a strip that holds a control, and a ground the program
// chose for the window are no finding.
struct BandCase {
    const char* what;
    double canvasHeight;    // rows of the dark canvas from the top (the window has 30)
    ControlKind below;      // a control standing on the ground below the canvas (a label: none)
    double belowRow;        // its row (0: none)
    bool ownGround;         // the program gives the window its dark ground
    const char* finding;
};

class KitUnpaintedBand : public KitUnseenLayout, public ::testing::WithParamInterface<BandCase> {};

TEST_P(KitUnpaintedBand, AWindowsEdgeLeftInItsGroundIsAFinding)
{
    const BandCase& c = GetParam();
    constexpr int canvas = 100, box = 110;
    if (c.ownGround)
        kit::setColors(kForm, 0, kWhite, kDark);
    ASSERT_TRUE(kit::controlCreate(kForm, canvas, ControlKind::Canvas, "", 0, 0, 60, c.canvasHeight));
    kit::canvasDraw(kForm, canvas, [](kit::Surface& s) {
        s.fill(0, 0, s.width(), s.height(), kit::colorValue(kDark));
        s.textAt(20, 20, "Join a Hosted League", kit::colorValue(kWhite), kPlainFont);
    });
    if (c.belowRow > 0) {
        ASSERT_TRUE(kit::controlCreate(kForm, box, c.below, "Always open with the viewer", 1, c.belowRow, 30, 1.5));
    }
    std::string details;
    EXPECT_EQ(findings(0, &details), c.finding) << c.what << ": " << details;
    if (*c.finding) {
        EXPECT_NE(details.find("bottom edge left unpainted"), std::string::npos) << details;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KitUnpaintedBand,
    ::testing::Values(BandCase{"a dark canvas short of the bottom", 27, ControlKind::Label, 0, false, "blank"},
                      BandCase{"a dark canvas to the bottom", 30, ControlKind::Label, 0, false, ""},
                      BandCase{"a check box on the strip below", 27, ControlKind::CheckBox, 27.5, false, ""},
                      BandCase{"the window laid out on its ground", 8, ControlKind::Label, 20, false, ""},
                      BandCase{"a ground the program chose", 27, ControlKind::Label, 0, true, ""}),
    caseNamed<BandCase>);

// A page narrower than its pager leaves a band of the pager empty beside it;
// a page that fills the pager, or leaves only a margin around it, does not.
TEST_F(KitUnseenLayout, APageThatDoesNotFillItsPagerIsAFinding)
{
    constexpr int pager = 120;
    const struct {
        double width, height;
        const char* finding;
    } cases[] = {{25, 10, "blank"}, {40, 15, ""}, {39.5, 14.5, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        ASSERT_TRUE(kit::controlCreate(kForm, pager, ControlKind::Pager, "", 1, 1, 40, 15));
        kit::formCreate("FORM32", "", 0, 0, c.width, c.height, "K", kForm);
        ASSERT_TRUE(kit::pagerHost(kForm, pager, "FORM32"));
        std::string details;
        EXPECT_EQ(findings(pager, &details), c.finding) << details;
        kit::formClose("FORM32");
        kit::controlDestroy(kForm, pager);
        kit::test::waitIdle();
    }
}

// A child form stands in its parent's client area, which cuts what lies
// past the area's edge: a control at the foot of a child taller than the
// area is a finding though it lies inside the child's own window; in an area
// that holds the whole child it is not. A page in a pager that scrolls is
// reached by its scroll bar: its foot past the pager is not cut.
TEST_F(KitUnseenLayout, AControlPastTheClientAreaItsWindowStandsInIsAFinding)
{
    constexpr int foot = 140;
    const struct {
        double areaRows;
        const char* finding;
    } cases[] = {{20, "edge"}, {32, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.areaRows);
        kit::formCreate("FORM2", "Main", 0, 0, 60, 40, "{MDI-P}");
        kit::mdiClientArea("FORM2", 2, 2, 50, c.areaRows);
        kit::formCreate("FORM23", "", 0, 0, 48, 30, "{MDI-C}", "FORM2");
        ASSERT_TRUE(kit::formIsMdiChild("FORM23"));
        ASSERT_TRUE(kit::controlCreate("FORM23", foot, ControlKind::Button, "Play", 2, 27, 8, 2));
        kit::formShow("FORM2", true);
        kit::test::waitIdle();
        std::string kinds, details;
        for (const kit::test::LayoutProblem& p : kit::test::layoutCheck("FORM23"))
            if (p.control == foot) {
                kinds += (kinds.empty() ? "" : " ") + p.kind;
                details += p.detail + "; ";
            }
        EXPECT_EQ(kinds, c.finding) << details;
        kit::formClose("FORM23");
        kit::formClose("FORM2");
        kit::test::waitIdle();
    }
    constexpr int pager = 120;
    ASSERT_TRUE(kit::controlCreate(kForm, pager, ControlKind::Pager, "", 1, 1, 40, 15));
    kit::formCreate("FORM32", "", 0, 0, 40, 25, "K", kForm);
    ASSERT_TRUE(kit::pagerHost(kForm, pager, "FORM32"));
    ASSERT_TRUE(kit::controlCreate("FORM32", foot, ControlKind::Button, "Play", 2, 22, 8, 2));
    findings(pager);
    for (const kit::test::LayoutProblem& p : kit::test::layoutCheck("FORM32"))
        EXPECT_NE(p.kind, "edge") << p.detail;
}

// ---- a list's TOTAL row ----

// A TOTAL row that leaves a count blank where every team's row holds one is
// a finding; one that holds the sum is not, nor a rate it leaves blank, nor a
// blank count in a row of another name.
struct TotalCase {
    const char* what;
    std::vector<std::string> last; // the last row
    const char* finding;
};

class KitTotalRow : public KitUnseenLayout, public ::testing::WithParamInterface<TotalCase> {};

TEST_P(KitTotalRow, ACountLeftBlankInTheTotalRowIsAFinding)
{
    const TotalCase& c = GetParam();
    ASSERT_TRUE(kit::controlCreate(kForm, kList, ControlKind::ListView, "TEAM{16}{L}|R{6}{R}|PA{8}{R}|AVG{6}{R}", 1, 1,
                                   50, 10));
    kit::lvAddRow(kForm, kList, {"Bay City Admirals", "429", "3,683", ".274"});
    kit::lvAddRow(kForm, kList, {"Port Ellis Pilots", "399", "3,412", ".283"});
    kit::lvAddRow(kForm, kList, {"", "", "", ""}); // a row left empty between them
    kit::lvAddRow(kForm, kList, {"Granton Monarchs", "376", "3,353", ".264"});
    kit::lvAddRow(kForm, kList, c.last);
    std::string details;
    EXPECT_EQ(findings(kList, &details), c.finding) << c.what << ": " << details;
    if (*c.finding) {
        EXPECT_NE(details.find("TOTAL row: R blank where every row holds a count, and 1 more"), std::string::npos)
            << details;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KitTotalRow,
    ::testing::Values(TotalCase{"counts left blank", {" TOTAL", "", "", ".274"}, "cell"},
                      TotalCase{"the sums", {" TOTAL", "1,204", "10,448", ".274"}, ""},
                      TotalCase{"a rate left blank", {" TOTALS", "1,204", "10,448", ""}, ""},
                      TotalCase{"another row's blank counts", {" Expansion Club", "", "", ".250"}, ""}),
    caseNamed<TotalCase>);

// ---- a header in the program's look ----

// Paints the whole header white in place of its own painting.
class WhiteHeader : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() != QEvent::Paint)
            return false;
        auto* w = static_cast<QWidget*>(watched);
        QPainter p(w);
        p.fillRect(w->rect(), Qt::white);
        return true;
    }
};

// A header drawn in the program's dark look over columns narrower than the
// list goes on past the last column in the look's ground; a header whose end
// shows another ground (here painted white) is a finding.
TEST_F(KitUnseenLayout, AHeaderInTheProgramsLookIsPaintedToItsEnd)
{
    ASSERT_TRUE(kit::controlCreate(kForm, kList, ControlKind::ListView, "PROFILE{8}{L}|TEAM{12}{L}", 1, 1, 50, 8));
    kit::lvAddRow(kForm, kList, {"View", "Port Ellis Pilots"});
    kit::HeaderLook look;
    look.fill = kit::rgb(42, 45, 50);
    look.text = kit::rgb(245, 245, 245);
    look.divider = kit::rgb(88, 92, 98);
    look.back = kit::rgb(18, 26, 32);
    kit::lvSetHeaderLook(kForm, kList, look);
    std::string details;
    EXPECT_EQ(findings(kList, &details), "") << details;
    auto* view = qobject_cast<QTreeView*>(widgetOf(kList));
    ASSERT_NE(view, nullptr);
    QHeaderView* header = view->header();
    const QImage shown = header->viewport()->grab().toImage();
    const int past = header->length() + (header->viewport()->width() - header->length()) / 2;
    EXPECT_EQ(QColor(shown.pixel(past, header->height() / 2)), QColor(18, 26, 32))
        << "the look's ground past the columns";

    header->viewport()->installEventFilter(new WhiteHeader(header->viewport()));
    header->viewport()->update();
    details.clear();
    EXPECT_EQ(findings(kList, &details), "blank");
    EXPECT_NE(details.find("past its last column"), std::string::npos) << details;
}

// ---- a label cut at its top and bottom ----

// A park's caption in a large bold face, wrapped onto a second line its
// label has no room for, is cut at its top and bottom.
TEST_F(KitUnseenLayout, ALabelWrappedPastItsHeightIsCut)
{
    constexpr int label = 100, caption = 230;
    kit::defineFont(caption, "Arial", 16, "B");
    for (const auto& [text, finding] : {std::pair<std::string, std::string>{"Hilltop Park - 1904", ""},
                                        {"Huntington Avenue Grounds - 1910", "text"}}) {
        ASSERT_TRUE(kit::controlCreate(kForm, label, ControlKind::Label, text, 1, 1, 33, 2));
        kit::setFont(kForm, label, caption);
        std::string details;
        EXPECT_EQ(findings(label, &details), finding) << text << ": " << details;
        kit::controlDestroy(kForm, label);
    }
    kit::freeFont(caption);
}

} // namespace layoutcheck_unseen
