// Every window of the program as the owner meets it over the main window of a
// league: opened, it stands over the window that opened it, whole on the
// screen; framed, it cannot be made smaller than it opened; and the window
// manager's close (the close box, Alt+F4) closes it, or it asks, and so does
// Escape without a window manager; and once it has closed, the fonts the main
// window and its dashboard draw with are as they were. A window the sweep does not open by its display alone is listed
// with the reason, and the reason is checked; any other window that fails
// to open fails the sweep. The chat at start covers no control of the
// launcher, which the owner uses next; brought forward by the main window's
// CHAT it covers no control of the main window, nor a button, tab or choice
// of Manager Controls in front of it. Manager Controls leaves the main
// window's toolbar bare where the screen holds both.
#include "windows/portal/main_window_fixture.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/registry_all.h"
#include "frame/settings.h"
#include "frame/skins.h"
#include "frame/startup.h"
#include "kit/fonts.h"
#include "kit/input.h"
#include "kit/formstyle.h"
#include "kit/msgbox.h"
#include "kit/testdriver.h"
#include "kit/units.h"
#include "leaguedata/boxscorelist.h"
#include "leaguedata/programarrays.h"
#include "platform/desktop.h"
#include "platform/paths.h"
#include "platform/strings.h"
#include "server/chat.h"
#include "ui/palette.h"
#include "ui/places.h"
#include "support/leagueserver.h"
#include "support/scope_exit.h"
#include "support/tempdir.h"
#include "windows/community/chat_support.h"
#include "windows/portal/launcher_window.h"
#include "windows/portal/launcher_window_controls.h"
#include "windows/portal/main_window_controls.h"

namespace {

using hlxtest::waitFor;

// A work area as an owner's screen gives it (1600 x 900 pixels less nothing):
// smaller than the launcher and the chat side by side at its first places.
const PlaceLimits kScreen{158, 47, 200, 56.25};

class ServerEveryWindow : public hlxtest::MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        savedLeague_ = leagueWindows();
        savedReopened_ = reopenedAfterImportWindows();
        savedLimits_ = placeLimits();
        setPlaceLimits(kScreen);
        // the program's own arrays as start-up makes them (the manager controls' rows)
        createProgramArrays();
        registerAllWindows();
        routeLauncherDesignOnly();
        // a box a window asks with is answered with its first button
        kit::test::setUnscriptedHandler([](const kit::test::RecordedBox&) {});
    }
    void TearDown() override
    {
        // the chat window's poller ends with the test
        chatThreadStop();
        chatThreadJoinAll();
        MainWindowFixture::TearDown();
        kit::test::setUnscriptedHandler(nullptr);
        setLeagueWindows(savedLeague_);
        setReopenedAfterImportWindows(savedReopened_);
        setPlaceLimits(savedLimits_);
    }

    // The program's windows real; the launcher with its real design (its
    // controls where the owner meets them) but none of its start-up events;
    // the dashboard bare (the source tree lacks its class pictures).
    static void routeLauncherDesignOnly()
    {
        hlxtest::routeWindows({[](const std::string& form) {
                                   const std::string f = upperAscii(form);
                                   return f != "FORM1" && f != "FORM23";
                               },
                               EZ_DesignWindow, EZ_Events,
                               [](const std::string& form) {
                                   if (upperAscii(form) == "FORM1")
                                       EZ_DesignWindow(form);
                               },
                               nullptr});
    }

    // The launcher as start-up opens it: its design, in the middle of the
    // work area (the fixture's stand-in goes).
    static void openLauncher()
    {
        kit::formClose("FORM1");
        kit::test::waitIdle();
        FORM1_Display("");
        kit::test::waitIdle();
        const kit::Place p = kit::formPlaceOf("FORM1");
        kit::formPlace("FORM1", (kScreen.workWidth - p.width) / 2, (kScreen.workHeight - p.height) / 2, p.width,
                       p.height);
        kit::test::waitIdle();
    }

    std::vector<std::string> savedLeague_, savedReopened_;
    PlaceLimits savedLimits_;
};

// Every window but the launcher, the main window and its dashboard closed.
void closeAllButTheMainWindow(const std::string& mainForm)
{
    for (const std::string& f : kit::formNames())
        if (upperAscii(f) != upperAscii(mainForm) && upperAscii(f) != "FORM1" && upperAscii(f) != "FORM23")
            kit::formClose(f);
    kit::test::waitIdle();
    kit::test::takeRecordedBoxes();
}

// The kit's fonts as they stand: number, face and size of each one defined
// under the numbers the program gives its fonts.
std::map<int, std::pair<std::string, double>> definedFonts()
{
    std::map<int, std::pair<std::string, double>> fonts;
    for (int n = 0; n < 1000; ++n)
        if (kit::fontDefined(n))
            fonts[n] = {kit::fontFace(n), kit::fontPoints(n)};
    return fonts;
}

// What the sweep does not open by a window's display alone, and why: its own
// windows and the pages of other windows (each opened by the window that
// holds it). Every other window opens by its display over the main window of
// a league as start-up leaves the program (its arrays made, the set's box
// scores read): none needs a thing chosen in its opener, and one that throws
// or does not show fails the sweep.
struct PassedOver {
    const char* form;
    const char* why;
};
const PassedOver kPassedOver[] = {
    {"FORM1", "the launcher: opened at start, every league window's way in"},
    {"FORM2", "the main window: the opener of every window of the sweep"},
    {"FORM23", "the dashboard: the main window's client area, open under every window"},
    {"FORM10", "a page: the box score viewer's line score page"},
    {"FORM12", "a page: the dashboard's date page"},
    {"FORM32", "a page of Statistical Reports: its team reports"},
    {"FORM33", "a page of Statistical Reports: its player reports"},
    {"FORM34", "a page of Statistical Reports: its leaders"},
    {"FORM40", "a page: the dashboard's Universe page"},
    {"FORM92", "a page: the scoreboard's tiles"},
};

const PassedOver* passedOver(const std::string& form)
{
    for (const PassedOver& p : kPassedOver)
        if (form == p.form)
            return &p;
    return nullptr;
}

// The window a window opens over, where it is not the main window: the
// launcher's windows over the launcher. (Team Customization, opened by the
// main window's toolbar, stands over the main window as every other window
// of it does, not over the dashboard inside it.)
std::string openerOf(const std::string& form, const std::string& mainForm)
{
    static const std::map<std::string, std::string> openers = {
        {"FORM13", "FORM1"}, {"FORM24", "FORM1"}, {"FORM36", "FORM1"}};
    const auto it = openers.find(form);
    return it == openers.end() ? mainForm : it->second;
}

// Windows the system gives a place of their own, and why.
const std::map<std::string, std::string> kOwnPlace = {
    {"FORM19", "the chat: at an edge or corner of the work area, clear of the controls of the window in front"},
    {"FORM94", "the scoreboard: where the owner left it (its stored place), or in the middle of the work area"},
    {"FORM4", "Manager Controls: where the owner left it, or in the middle of the work area, clear of the main "
              "window's toolbar"},
};

// The main window's toolbar where it stands on the screen.
ScreenArea toolbarOnScreen(const std::string& mainForm)
{
    const FrameExtents f = formFrameExtents();
    const kit::Place at = kit::formScreenPlaceOf(mainForm);
    const kit::Place strip = kMainWindow.placeOf(MainWindowControl::ToolbarStrip);
    const double left = at.column + f.left + strip.column, top = at.row + f.top + strip.row;
    return {left, top, left + strip.width, top + strip.height};
}

// A window's frame on the screen (its place is the frame's corner).
ScreenArea frameArea(const kit::Place& p)
{
    const FrameExtents f = formFrameExtents();
    return {p.column, p.row, p.column + p.width + f.left + f.right, p.row + p.height + f.top + f.bottom};
}

// The controls of a window the owner acts on or reads where they stand on the
// screen, each with its number.
std::vector<std::pair<int, ScreenArea>> controlsOnScreen(const std::string& form)
{
    using K = kit::ControlKind;
    const kit::Place at = kit::formScreenPlaceOf(form);
    const FrameExtents f = formFrameExtents();
    std::vector<std::pair<int, ScreenArea>> out;
    for (K kind : {K::Button, K::PictureButton, K::TextBox, K::MultiLineText, K::ComboBox, K::ListBox, K::CheckBox,
                   K::OptionButton, K::TabStrip, K::ListView, K::RichText, K::Slider})
        for (int id : kit::controlsOfKind(form, kind)) {
            if (!kit::isVisible(form, id))
                continue;
            const kit::Place c = kit::controlPlaceOf(form, id);
            const double left = at.column + f.left + c.column, top = at.row + f.top + c.row;
            out.push_back({id, {left, top, left + c.width, top + c.height}});
        }
    return out;
}

// The controls of `under` that the frame of `over` covers, as a text ("" for none).
std::string coveredControls(const std::string& over, const std::string& under)
{
    const ScreenArea area = frameArea(kit::formScreenPlaceOf(over));
    std::string covered;
    for (const auto& [id, c] : controlsOnScreen(under))
        if (area.meets(c))
            covered += " " + std::to_string(id);
    return covered;
}

// Where a window of `width` x `height` stands centred over `opener`, kept
// whole with its frame on the screen the window system gives (or where the
// opener stands past it: the offscreen screen of the tests is smaller than
// an owner's).
kit::Place centredPlace(const std::string& opener, double width, double height)
{
    const kit::Place o = kit::formScreenPlaceOf(opener);
    const FrameExtents f = formFrameExtents();
    int rightPx = 0, bottomPx = 0;
    desktopWorkAreaEdges(rightPx, bottomPx);
    const double left = std::min(0.0, o.column), top = std::min(0.0, o.row);
    const double right = std::max(kit::pixelsToColumns(rightPx), o.column + o.width + f.left + f.right);
    const double bottom = std::max(kit::pixelsToRows(bottomPx), o.row + o.height + f.top + f.bottom);
    const double x = o.column + (o.width - width) / 2, y = o.row + (o.height - height) / 2;
    return {std::clamp(x, left, std::max(left, right - width - f.left - f.right)),
            std::clamp(y, top, std::max(top, bottom - height - f.top - f.bottom)), width, height};
}

// The numbers of the form's controls of the kinds given, " "-joined.
std::string kindsOf(const std::string& form, const std::vector<kit::ControlKind>& kinds)
{
    std::string ids;
    for (kit::ControlKind kind : kinds)
        for (int id : kit::controlsOfKind(form, kind))
            ids += " " + std::to_string(id);
    return ids;
}

std::string placeText(const kit::Place& p)
{
    char text[96];
    std::snprintf(text, sizeof text, "%.3f,%.3f %.3fx%.3f", p.column, p.row, p.width, p.height);
    return text;
}

TEST_F(ServerEveryWindow, OpensOverItsOpenerKeepsItsLeastSizeAndClosesByTheCloseBox)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    datagen::PacketOptions o;
    o.teams = 6;
    o.myTeam = 2;
    o.simDay = 60; // a day of games: the set has box scores
    installPacket(o);
    // the fonts defined before the sweep's own windows open (another suite
    // of the run may have left some): not theirs to keep
    const std::map<int, std::pair<std::string, double>> before = definedFonts();
    openLauncher();
    FORM2_Display("Form1");
    ASSERT_TRUE(waitFor([] { return kMainWindow.itemCount(MainWindowControl::TeamCombo) == 6; },
                        std::chrono::minutes(3)));
    kit::test::waitIdle();
    // the set's box score list as the import's last step reads it (the
    // fixture's import runs none of those steps)
    gBoxListCount.store(fillBoxScoresList(0, "SKIPMESSAGE"));
    ASSERT_GT(gBoxListCount.load(), 0);
    const std::string mainForm = kMainWindow.formName();
    // the fonts of the window that stays open and the program's own (the
    // initials badge's, defined at start-up)
    defineBadgeFont();
    std::map<int, std::pair<std::string, double>> mainFonts;
    for (const auto& [number, font] : definedFonts())
        if (const auto it = before.find(number);
            it == before.end() || it->second != font || (font.first == kBadgeFace && font.second == kBadgePoints))
            mainFonts[number] = font;
    ASSERT_FALSE(mainFonts.empty());

    std::vector<std::string> checked;
    // the routing table: the windows of the index (a test keeps the two in step)
    for (const std::string& form : windowRouteNames()) {
        if (form.rfind("TESTFORM", 0) == 0)
            continue; // the dispatch tests' own forms
        const WindowRoute* route = findWindowRoute(form);
        ASSERT_TRUE(route && route->display) << form << " has no display";
        SCOPED_TRACE(form);
        // the sweep's own windows, and the pages, opened by the windows that hold them
        if (passedOver(form))
            continue;
        ASSERT_FALSE(kit::formExists(form)) << "open before its turn";
        kit::test::takeRecordedBoxes();
        const std::string opener = openerOf(form, mainForm);
        std::string thrown;
        try {
            route->display(upperAscii(opener) == "FORM1" ? "Form1" : "");
            kit::test::waitIdle();
        } catch (const std::exception& e) {
            thrown = e.what();
        }
        const bool shown = thrown.empty() && kit::formExists(form) && kit::formVisible(form) && !kit::formIsPage(form);
        if (!thrown.empty()) {
            ADD_FAILURE() << form << " throws at its opening: " << thrown;
            closeAllButTheMainWindow(mainForm);
            continue;
        }
        if (!shown) {
            ADD_FAILURE() << form << " does not show (" << (kit::formExists(form) ? "hidden" : "not made") << ")";
            closeAllButTheMainWindow(mainForm);
            continue;
        }
        checked.push_back(form);
        // opened over the window that opened it, centred there, whole on the
        // screen; a window the system gives a place of its own stands on the
        // screen and covers no control of the window in front of it
        const kit::Place at = kit::formPlaceOf(form);
        const ScreenArea frame = frameArea(at);
        EXPECT_TRUE(frame.left >= -0.01 && frame.top >= -0.01 && frame.right <= kScreen.workWidth + 0.01 &&
                    frame.bottom <= kScreen.workHeight + 0.01)
            << form << " stands past the screen: " << placeText(at);
        if (kOwnPlace.count(form) == 0) {
            const kit::Place want = centredPlace(opener, at.width, at.height);
            EXPECT_TRUE(std::abs(at.column - want.column) <= 0.25 && std::abs(at.row - want.row) <= 0.125)
                << form << " opens at " << placeText(at) << ", not centred over " << opener << " at "
                << placeText(want);
        } else if (form == "FORM19") {
            EXPECT_EQ(coveredControls(form, mainForm), "") << form << " covers these controls of the main window";
        } else if (form == "FORM4") {
            // centred across, and below the toolbar
            const kit::Place want = centredPlace(opener, at.width, at.height);
            EXPECT_LE(std::abs(at.column - want.column), 0.25)
                << form << " opens at " << placeText(at) << ", not centred over " << opener << " at " << placeText(want);
            EXPECT_FALSE(frame.meets(toolbarOnScreen(mainForm)))
                << form << " at " << placeText(at) << " covers the main window's toolbar";
        }
        // the owner drags a framed window's corner far in: it keeps the size
        // it opened at (a pop-up without a caption has no frame to drag)
        if (kit::formHasCaption(form)) {
            kit::formPlace(form, at.column, at.row, 4, 2);
            kit::test::waitIdle();
            const kit::Place shrunk = kit::formPlaceOf(form);
            EXPECT_TRUE(shrunk.width >= at.width - 0.01 && shrunk.height >= at.height - 0.01)
                << "shrinks from " << at.width << "x" << at.height << " to " << shrunk.width << "x" << shrunk.height;
        }
        // the window manager's close: the window goes, or it asks first
        // (the sending box of the launcher's close goes with that close,
        // which its own button hurries; a pop-up without a caption has no
        // close box)
        // (as its button on the main window, not while its poll runs)
        if (form == "FORM19") {
            ASSERT_TRUE(waitFor([] { return gChatBusy.load() == 0; }));
        }
        if (kit::formHasCaption(form)) {
            EXPECT_TRUE(kit::test::windowManagerClose(form));
            kit::test::waitIdle();
            const bool asked = !kit::test::takeRecordedBoxes().empty();
            if (form != "FORM1S") {
                EXPECT_TRUE(!kit::formExists(form) || asked) << "the close box did nothing";
            }
        }
        // without a window manager there is no close box: opened again,
        // Escape (the program's own) puts the window away, or it asks first
        closeAllButTheMainWindow(mainForm);
        kit::test::waitIdle();
        kit::test::takeRecordedBoxes();
        route->display(upperAscii(opener) == "FORM1" ? "Form1" : "");
        kit::test::waitIdle();
        if (kit::formExists(form) && kit::formVisible(form)) {
            if (form == "FORM19") {
                ASSERT_TRUE(waitFor([] { return gChatBusy.load() == 0; }));
            }
            EXPECT_TRUE(kit::test::pressKey(form, 0, kit::KeyEscape));
            kit::test::waitIdle();
            const bool asked = !kit::test::takeRecordedBoxes().empty();
            if (form != "FORM1S") {
                EXPECT_TRUE(!kit::formExists(form) || asked) << "Escape did nothing";
            }
        } else {
            ADD_FAILURE() << form << " does not show again";
        }
        // what it left open goes before the next one
        closeAllButTheMainWindow(mainForm);
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formExists(mainForm)) << "the main window went with it";
        const std::map<int, std::pair<std::string, double>> after = definedFonts();
        for (const auto& [number, font] : mainFonts) {
            const auto it = after.find(number);
            EXPECT_TRUE(it != after.end() && it->second == font)
                << "font " << number << " (" << font.first << " " << font.second << ") is "
                << (it == after.end() ? std::string("freed") : it->second.first + " " + std::to_string(it->second.second));
        }
    }
    // the launcher and the main window, whose close ends the program or the
    // session, stay on a stray Escape
    for (const std::string& kept : {std::string("FORM1"), mainForm}) {
        ASSERT_TRUE(kit::test::pressKey(kept, 0, kit::KeyEscape)) << kept;
        kit::test::waitIdle();
        EXPECT_TRUE(kit::formExists(kept)) << kept << " closed on Escape";
        EXPECT_TRUE(kit::test::takeRecordedBoxes().empty()) << kept << " asked on Escape";
    }
    // what the sweep passes over is in the routing table (a list that no longer holds fails)
    const std::vector<std::string> routes = windowRouteNames();
    for (const PassedOver& p : kPassedOver)
        EXPECT_NE(std::find(routes.begin(), routes.end(), p.form), routes.end()) << p.form << " (" << p.why << ")";
    std::string met;
    for (const std::string& form : checked)
        met += " " + form;
    std::printf("windows met:%s\n", met.c_str());
    EXPECT_EQ(checked.size() + std::size(kPassedOver), routes.size() - static_cast<size_t>(std::count_if(
                                                                         routes.begin(), routes.end(),
                                                                         [](const std::string& r) {
                                                                             return r.rfind("TESTFORM", 0) == 0;
                                                                         })));
}

// At start the chat opens beside the launcher, covering none of its controls
// (the Account button among them) on a screen too narrow for both at their
// first places: the launcher makes room, whole on the screen; on a screen
// too narrow for both side by side the chat opens behind it.
TEST_F(ServerEveryWindow, ChatAtStartCoversNoControlOfTheLauncher)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    for (const double width : {200.0, 240.0, 170.0}) {
        SCOPED_TRACE("work area " + std::to_string(width) + " columns");
        setPlaceLimits({kScreen.minWidth, kScreen.minHeight, width, kScreen.workHeight});
        kit::formClose("FORM1");
        kit::test::waitIdle();
        FORM1_Display("");
        kit::test::waitIdle();
        kit::Place launcher = kit::formPlaceOf("FORM1");
        kit::formPlace("FORM1", (width - launcher.width) / 2, (kScreen.workHeight - launcher.height) / 2,
                       launcher.width, launcher.height);
        kit::test::waitIdle();
        FORM19_Display("");
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formExists("FORM19"));
        launcher = kit::formPlaceOf("FORM1");
        const ScreenArea frame = frameArea(launcher);
        EXPECT_TRUE(frame.left >= -0.01 && frame.right <= width + 0.01) << "the launcher " << placeText(launcher);
        const kit::Place chat = kit::formPlaceOf("FORM19");
        EXPECT_TRUE(frameArea(chat).right <= width + 0.01 && chat.column >= -0.01) << "the chat " << placeText(chat);
        const std::vector<std::string> order = kit::formStackOrder();
        const bool behind = std::find(order.begin(), order.end(), "FORM19") >
                            std::find(order.begin(), order.end(), std::string("FORM1"));
        if (!behind) {
            EXPECT_EQ(coveredControls("FORM19", "FORM1"), "") << "the chat covers these controls of the launcher";
        }
        // side by side where the screen holds both
        EXPECT_EQ(behind, width < launcher.width + kChatWidth);
        ASSERT_TRUE(waitFor([] { return gChatBusy.load() == 0; }));
        kit::formClose("FORM19");
        kit::test::waitIdle();
        chatThreadStop();
        chatThreadJoinAll();
    }
}

// The chat opened at start stays open behind the main window of the session;
// the toolbar's CHAT brings it forward where it covers no control of the main
// window (the toolbar's SETTINGS, GUIDE and WEBSITE at its right end among
// them), at the main window's first place and filling the screen, on the
// least screen the program takes (the smallest window with a frame round it)
// and on larger ones. Over Manager Controls, where the owner reaches CHAT
// beside it, it covers no button, tab or choice of it either (Trade
// Negotiator's tab, the lineup planner's SCOUT), only part of its lists,
// where the screen holds such a place.
// Closed where start-up put it and opened again by CHAT, it covers no control
// of the main window either.
TEST_F(ServerEveryWindow, ChatBroughtForwardCoversNoControlOfTheMainWindowNorButtonsOfManagerControls)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    datagen::PacketOptions o;
    o.teams = 6;
    o.myTeam = 2;
    o.simDay = 60;
    installPacket(o);
    const std::string mainForm = kMainWindow.formName();
    const int chatButton = static_cast<int>(MainWindowControl::Chat);
    // the window limits start-up takes from the screen, put back when the test ends
    const float saved[] = {gFormMinW, gFormMinH, gFormMaxW, gFormMaxH};
    const hlxtest::AtScopeEnd restore([&saved] {
        gFormMinW = saved[0];
        gFormMinH = saved[1];
        gFormMaxW = saved[2];
        gFormMaxH = saved[3];
    });
    struct Screen {
        double width, height;
        bool fill; // the main window made to fill the work area
        // where CHAT is in reach beside Manager Controls, the work area holds a
        // place for the chat clear of the main window's controls and of Manager
        // Controls' buttons, tabs and choices (not at 200 x 56.25 with the main
        // window at its least size: Manager Controls, 158 columns wide, stands
        // in the middle of 200, and the chat, 37 wide, meets either it or the
        // main window's toolbar wherever it stands; the screen is checked to
        // hold no such place)
        bool roomBesideButtons;
    };
    int besideManagerControls = 0;
    for (const Screen& screen : {Screen{200, 56.25, false, false}, Screen{200, 56.25, true, true},
                                 Screen{160, 50, false, true}, Screen{160, 50, true, true},
                                 Screen{240, 67.5, true, true}}) {
        SCOPED_TRACE("work area " + std::to_string(screen.width) + " x " + std::to_string(screen.height) +
                     (screen.fill ? ", the main window filling it" : ""));
        setPlaceLimits({kScreen.minWidth, kScreen.minHeight, screen.width, screen.height});
        gFormMinW = static_cast<float>(kScreen.minWidth);
        gFormMinH = static_cast<float>(kScreen.minHeight);
        gFormMaxW = static_cast<float>(screen.width);
        gFormMaxH = static_cast<float>(screen.height);
        kit::formClose("FORM1");
        kit::test::waitIdle();
        FORM1_Display("");
        kit::test::waitIdle();
        const kit::Place l = kit::formPlaceOf("FORM1");
        kit::formPlace("FORM1", std::max(0.0, (screen.width - l.width) / 2), std::max(0.0, (screen.height - l.height) / 2),
                       l.width, l.height);
        kit::test::waitIdle();
        // the chat as start-up opens it, then the session's main window over it
        FORM19_Display("");
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formExists("FORM19"));
        FORM2_Display("Form1");
        ASSERT_TRUE(waitFor([] { return kMainWindow.itemCount(MainWindowControl::TeamCombo) == 6; },
                            std::chrono::minutes(3)));
        kit::test::waitIdle();
        if (screen.fill) {
            const FrameExtents f = formFrameExtents();
            kit::formPlace(mainForm, 0, 0, screen.width - f.left - f.right, screen.height - f.top - f.bottom);
            kit::test::waitIdle();
        }
        ASSERT_TRUE(waitFor([] { return gChatBusy.load() == 0; }));
        const auto inFront = [] { return kit::formStackOrder().front() == "FORM19"; };
        const auto whole = [&screen] {
            const ScreenArea chat = frameArea(kit::formPlaceOf("FORM19"));
            return chat.left >= -0.01 && chat.top >= -0.01 && chat.right <= screen.width + 0.01 &&
                   chat.bottom <= screen.height + 0.01;
        };
        ASSERT_FALSE(inFront());
        const kit::Place started = kit::formPlaceOf("FORM19");
        ASSERT_TRUE(kit::test::click(mainForm, chatButton));
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formExists("FORM19")) << "CHAT closed the chat behind the main window";
        EXPECT_TRUE(inFront());
        EXPECT_TRUE(whole()) << placeText(kit::formPlaceOf("FORM19"));
        EXPECT_EQ(coveredControls("FORM19", mainForm), "") << "the chat covers these controls of the main window";

        // closed where start-up put it (over the launcher, on the main window's
        // toolbar), CHAT opens it again clear of the main window's controls
        kit::formPlace("FORM19", started.column, started.row, started.width, started.height);
        ASSERT_TRUE(waitFor([] { return gChatBusy.load() == 0; }));
        kit::formClose("FORM19");
        kit::test::waitIdle();
        ASSERT_FALSE(kit::formExists("FORM19"));
        ASSERT_TRUE(kit::test::click(mainForm, chatButton));
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formExists("FORM19"));
        EXPECT_TRUE(inFront());
        EXPECT_TRUE(whole()) << placeText(kit::formPlaceOf("FORM19"));
        EXPECT_EQ(coveredControls("FORM19", mainForm), "") << "the chat reopened over these controls of the main window";

        // Manager Controls in front of the main window, on its lineup planner
        ASSERT_TRUE(kit::test::click(mainForm, static_cast<int>(MainWindowControl::Manager)));
        ASSERT_TRUE(waitFor([] { return kit::formExists("FORM4") && kit::formVisible("FORM4"); },
                            std::chrono::minutes(1)));
        kit::test::waitIdle();
        ASSERT_TRUE(kit::test::chooseItem("FORM4", 1875, 3));
        kit::test::waitIdle();
        ASSERT_TRUE(kit::isVisible("FORM4", 1105)); // SCOUT
        ASSERT_TRUE(waitFor([] { return gChatBusy.load() == 0; }));
        // the owner reaches CHAT beside Manager Controls where it leaves the
        // toolbar bare (not on a screen too short for both)
        const kit::Place mainAt = kit::formScreenPlaceOf(mainForm);
        const kit::Place chatButtonAt = kit::controlPlaceOf(mainForm, chatButton);
        const ScreenArea chatButtonArea{mainAt.column + chatButtonAt.column, mainAt.row + chatButtonAt.row,
                                        mainAt.column + chatButtonAt.column + chatButtonAt.width,
                                        mainAt.row + chatButtonAt.row + chatButtonAt.height};
        if (!frameArea(kit::formScreenPlaceOf("FORM4")).meets(chatButtonArea)) {
            ++besideManagerControls;
            // (on a wide screen it stands beside Manager Controls, in sight)
            if (!kit::formInSight("FORM19")) {
                ASSERT_TRUE(kit::test::click(mainForm, chatButton));
                kit::test::waitIdle();
                ASSERT_TRUE(kit::formExists("FORM19"));
                EXPECT_TRUE(inFront());
            }
            EXPECT_TRUE(kit::formInSight("FORM19"));
            EXPECT_TRUE(whole()) << placeText(kit::formPlaceOf("FORM19"));
            EXPECT_EQ(coveredControls("FORM19", mainForm), "") << "the chat covers these controls of the main window";
            // Manager Controls' lists stand under it in part, none of its
            // buttons, tabs (Trade Negotiator among them) or choices
            std::string covered;
            const std::string lists = " " + kindsOf("FORM4", {kit::ControlKind::ListView, kit::ControlKind::ListBox,
                                                              kit::ControlKind::MultiLineText,
                                                              kit::ControlKind::RichText}) + " ";
            for (const std::string& id : splitText(coveredControls("FORM19", "FORM4"), ' '))
                if (!id.empty() && lists.find(" " + id + " ") == std::string::npos)
                    covered += " " + id;
            if (screen.roomBesideButtons) {
                EXPECT_EQ(covered, "") << "the chat covers these controls of Manager Controls";
            } else {
                // no place of the work area holds the chat clear of both
                std::vector<ScreenArea> kept;
                for (const auto& [id, c] : controlsOnScreen(mainForm))
                    kept.push_back(c);
                for (const auto& [id, c] : controlsOnScreen("FORM4"))
                    if (lists.find(" " + std::to_string(id) + " ") == std::string::npos)
                        kept.push_back(c);
                const ScreenArea chat = frameArea(kit::formPlaceOf("FORM19"));
                const double chatWidth = chat.right - chat.left, chatHeight = chat.bottom - chat.top;
                std::string clearAt;
                for (double column = 0; column + chatWidth <= screen.width + 0.01 && clearAt.empty(); column += 0.125)
                    for (double row = 0; row + chatHeight <= screen.height + 0.01 && clearAt.empty(); row += 0.0625)
                        if (std::none_of(kept.begin(), kept.end(), [&](const ScreenArea& c) {
                                return c.meets({column, row, column + chatWidth, row + chatHeight});
                            }))
                            clearAt = std::to_string(column) + "," + std::to_string(row);
                EXPECT_EQ(clearAt, "") << "the screen holds the chat clear of both there";
            }
        }
        ASSERT_TRUE(waitFor([] { return gChatBusy.load() == 0; }));
        kit::formClose("FORM19");
        kit::formClose("FORM4");
        kit::formClose(mainForm);
        kit::test::waitIdle();
        kit::test::takeRecordedBoxes();
        chatThreadStop();
        chatThreadJoinAll();
    }
    // CHAT beside Manager Controls, which leaves the toolbar bare, where the
    // screen holds both: the main window filling the larger screens, and at
    // its least size on a screen of 1600 x 900
    EXPECT_EQ(besideManagerControls, 3);
}

// Manager Controls, opened by the main window's MANAGER, leaves the main
// window's toolbar bare (CHAT, SETTINGS, WEBSITE and EXIT in reach beside
// it) and stands whole on the screen, on the screens owners have (1920 x
// 1080, 1280 x 1024, 1600 x 900), under a window manager's frame (a title
// bar above each window) and without one; the main window centred at its
// least size (its first place) and at its largest; Manager Controls at its
// first opening and at the largest size the owner left it, centred where the
// program put it. It keeps its least size: where the screen is too short for
// the toolbar and Manager Controls at its least height above or below it
// (1280 x 800) it stands whole at its least height, as low as the screen
// lets it, over as little of the toolbar as it can.
TEST_F(ServerEveryWindow, ManagerControlsLeavesTheMainWindowsToolbarBare)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    datagen::PacketOptions o;
    o.teams = 6;
    o.myTeam = 2;
    o.simDay = 60;
    installPacket(o);
    const std::string mainForm = kMainWindow.formName();
    const float saved[] = {gFormMinW, gFormMinH, gFormMaxW, gFormMaxH};
    // the program-wide settings (where the window's size and place are
    // stored) in a file of the test's own, the file as it was put back after
    const std::filesystem::path settingsFile = nativePath(settingsFileG());
    std::error_code ec;
    const bool existed = std::filesystem::exists(settingsFile, ec);
    const std::string before = existed ? hlxtest::readFile(settingsFile) : std::string();
    std::filesystem::remove(settingsFile, ec);
    setUiSettings(&settings);
    const hlxtest::AtScopeEnd restore([&] {
        gFormMinW = saved[0];
        gFormMinH = saved[1];
        gFormMaxW = saved[2];
        gFormMaxH = saved[3];
        kit::test::setFrameMargins({});
        setUiSettings(nullptr);
        std::error_code removed;
        std::filesystem::remove(settingsFile, removed);
        if (existed)
            std::ofstream(settingsFile, std::ios::binary) << before;
    });
    enum class Room { Both, Depends, ManagerControlsOnly };
    struct Screen {
        int widthPx, heightPx;
        Room room; // the screen holds the toolbar and Manager Controls at its least height clear of it
    };
    // without a window manager, and with a frame round each window: the one
    // the offscreen platform itself puts round a window it shows (2 pixels
    // each side), so that where the kit puts a frame and where the platform
    // has it agree; a window manager's title bar is taller, and moves the
    // toolbar down and takes room below it as this frame does
    const kit::FrameMargins frames[] = {{0, 0, 0, 0}, {2, 2, 2, 2}};
    int clear = 0;
    for (const Screen& screen : {Screen{1920, 1080, Room::Both}, Screen{1280, 1024, Room::Both},
                                 Screen{1600, 900, Room::Depends}, Screen{1280, 800, Room::ManagerControlsOnly}}) {
        const double width = kit::pixelsToColumns(screen.widthPx), height = kit::pixelsToRows(screen.heightPx);
        SCOPED_TRACE("screen " + std::to_string(screen.widthPx) + " x " + std::to_string(screen.heightPx));
        kit::test::setFrameMargins({});
        setPlaceLimits({kScreen.minWidth, kScreen.minHeight, width, height});
        gFormMinW = static_cast<float>(kScreen.minWidth);
        gFormMinH = static_cast<float>(kScreen.minHeight);
        gFormMaxW = static_cast<float>(width);
        gFormMaxH = static_cast<float>(height);
        kit::formClose("FORM1");
        kit::test::waitIdle();
        FORM1_Display("");
        kit::test::waitIdle();
        FORM2_Display("Form1");
        ASSERT_TRUE(waitFor([] { return kMainWindow.itemCount(MainWindowControl::TeamCombo) == 6; },
                            std::chrono::minutes(3)));
        kit::test::waitIdle();
        for (const kit::FrameMargins& margins : frames) {
            kit::test::setFrameMargins(margins);
            const FrameExtents f = formFrameExtents();
            const double frameWidth = f.left + f.right, frameHeight = f.top + f.bottom;
            for (const bool largest : {false, true}) {
                SCOPED_TRACE("frame " + std::to_string(margins.left) + "," + std::to_string(margins.top) + "," +
                             std::to_string(margins.right) + "," + std::to_string(margins.bottom) +
                             (largest ? ", the main window at its largest" : ", the main window at its least size"));
                // the main window centred (its largest as its stored size lets it: 213 x 60)
                const double mainWidth = largest ? std::min(213.0, width - frameWidth) : kScreen.minWidth;
                const double mainHeight = largest ? std::min(60.0, height - frameHeight) : kScreen.minHeight;
                kit::formPlace(mainForm, std::max(0.0, (width - mainWidth - frameWidth) / 2),
                               std::max(0.0, (height - mainHeight - frameHeight) / 2), mainWidth, mainHeight);
                kit::test::waitIdle();
                // the toolbar where it stands on the screen
                const kit::Place mainAt = kit::formScreenPlaceOf(mainForm);
                ASSERT_NEAR(mainAt.width, mainWidth, 0.07) << placeText(mainAt);
                const ScreenArea toolbar = toolbarOnScreen(mainForm);
                ASSERT_NEAR(toolbar.right - toolbar.left, mainAt.width, 0.07);
                const bool room = height - toolbar.bottom - frameHeight >= kScreen.minHeight - 0.01 ||
                                  toolbar.top - frameHeight >= kScreen.minHeight - 0.01;
                if (screen.room != Room::Depends) {
                    ASSERT_EQ(room, screen.room == Room::Both);
                }
                // the first opening (no size stored, the place "0,0"), and the
                // largest size stored with the place the program centred it at
                const double storedWidth = std::min(194.0, width - frameWidth);
                const double storedHeight = std::max(kScreen.minHeight, std::min(54.65, height - frameHeight));
                const std::pair<std::string, std::string> stored[] = {
                    {placeNumberText(0) + "x" + placeNumberText(0), placeNumberText(0) + "," + placeNumberText(0)},
                    {placeNumberText(194) + "x" + placeNumberText(54.65),
                     placeNumberText(std::max(0.0, (width - storedWidth - frameWidth) / 2)) + "," +
                         placeNumberText(std::max(0.0, (height - storedHeight - frameHeight) / 2))}};
                for (const auto& [size, place] : stored) {
                    SCOPED_TRACE("stored size '" + size + "', place '" + place + "'");
                    uiSettingWrite("[DISMANAGER]", size, "G");
                    uiSettingWrite("[DISMANAGERLOC]", place, "G");
                    ASSERT_TRUE(kit::test::click(mainForm, static_cast<int>(MainWindowControl::Manager)));
                    ASSERT_TRUE(waitFor([] { return kit::formExists("FORM4") && kit::formVisible("FORM4"); },
                                        std::chrono::minutes(1)));
                    kit::test::waitIdle();
                    const kit::Place at = kit::formPlaceOf("FORM4");
                    const ScreenArea frame = frameArea(at);
                    EXPECT_TRUE(frame.left >= -0.01 && frame.top >= -0.01 && frame.right <= width + 0.01 &&
                                frame.bottom <= height + 0.01)
                        << "Manager Controls stands past the screen: " << placeText(at);
                    EXPECT_GE(at.width, kScreen.minWidth - 0.01) << placeText(at);
                    EXPECT_GE(at.height, kScreen.minHeight - 0.01) << placeText(at);
                    if (room) {
                        ++clear;
                        EXPECT_FALSE(frame.meets(toolbar))
                            << "Manager Controls at " << placeText(at) << " covers the main window's toolbar (controls"
                            << coveredControls("FORM4", mainForm) << ")";
                        // the stored size where it stands whole below the toolbar
                        if (size != stored[0].first && toolbar.bottom + storedHeight + frameHeight <= height) {
                            EXPECT_NEAR(at.height, storedHeight, 0.07) << placeText(at);
                        }
                    } else {
                        EXPECT_NEAR(at.height, kScreen.minHeight, 0.07) << placeText(at);
                        EXPECT_NEAR(frame.bottom, height, 0.07) << "not as low as the screen lets it: " << placeText(at);
                    }
                    kit::formClose("FORM4");
                    kit::test::waitIdle();
                    kit::test::takeRecordedBoxes();
                    ASSERT_FALSE(kit::formExists("FORM4"));
                }
            }
        }
        kit::formClose(mainForm);
        kit::test::waitIdle();
        kit::test::takeRecordedBoxes();
    }
    // the screens that hold both: each case of theirs checked the toolbar bare
    EXPECT_GE(clear, 2 * 2 * 2 * 2);
}

} // namespace
