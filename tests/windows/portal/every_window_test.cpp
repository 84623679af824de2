// Every window of the program as the owner meets it over the main window of a
// league: opened, it stands over the window that opened it; framed, it cannot
// be made smaller than it opened; and the window manager's close (the close
// box, Alt+F4) closes it, or it asks; and once it has closed, the fonts the
// main window and its dashboard draw with are as they were.
#include "windows/portal/main_window_fixture.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/registry_all.h"
#include "kit/fonts.h"
#include "kit/formstyle.h"
#include "kit/msgbox.h"
#include "kit/testdriver.h"
#include "platform/strings.h"
#include "server/chat.h"
#include "ui/palette.h"
#include "ui/places.h"
#include "support/leagueserver.h"
#include "windows/portal/main_window_controls.h"

namespace {

using hlxtest::waitFor;

class ServerEveryWindow : public hlxtest::MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        savedLeague_ = leagueWindows();
        savedReopened_ = reopenedAfterImportWindows();
        registerAllWindows();
        routeWindowsExcept(kBareWindows);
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
    }
    std::vector<std::string> savedLeague_, savedReopened_;
};

// Every window but the launcher's stand-in, the main window and its dashboard closed.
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

bool inside(const kit::Place& p, double column, double row)
{
    return column >= p.column && column <= p.column + p.width && row >= p.row && row <= p.row + p.height;
}

TEST_F(ServerEveryWindow, OpensOverItsOpenerKeepsItsLeastSizeAndClosesByTheCloseBox)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    datagen::PacketOptions o;
    o.teams = 6;
    o.myTeam = 2;
    installPacket(o);
    FORM2_Display("Form1");
    ASSERT_TRUE(waitFor([] { return kMainWindow.itemCount(MainWindowControl::TeamCombo) == 6; },
                        std::chrono::minutes(3)));
    kit::test::waitIdle();
    const std::string mainForm = kMainWindow.formName();
    // the fonts of the window that stays open and the program's own (the
    // initials badge's, defined at start-up)
    defineBadgeFont();
    const std::map<int, std::pair<std::string, double>> mainFonts = definedFonts();
    ASSERT_FALSE(mainFonts.empty());

    std::vector<std::string> checked;
    // the routing table: the windows of the index (a test keeps the two in step)
    for (const std::string& form : windowRouteNames()) {
        if (form.rfind("TESTFORM", 0) == 0)
            continue; // the dispatch tests' own forms
        // the stand-in launcher, the opener, the bare dashboard and its pages
        // (the date strip, the Universe page: never windows of their own), a
        // window open already
        if (form == "FORM1" || form == "FORM2" || form == "FORM23" || form == "FORM12" || form == "FORM40" ||
            kit::formExists(form))
            continue;
        const WindowRoute* route = findWindowRoute(form);
        if (!route || !route->display)
            continue;
        SCOPED_TRACE(form);
        kit::test::takeRecordedBoxes();
        try {
            route->display("");
            kit::test::waitIdle();
        } catch (const std::exception&) {
            // a window of a thing chosen in its opener finds nothing chosen
            closeAllButTheMainWindow(mainForm);
            continue;
        }
        // a window that opens only for a thing chosen in its opener, or only
        // as a page of another, is not met here
        if (!kit::formExists(form) || !kit::formVisible(form) || kit::formIsPage(form) ||
            !kit::formHasCaption(form)) {
            closeAllButTheMainWindow(mainForm);
            kit::test::waitIdle();
            continue;
        }
        checked.push_back(form);
        // opened over the window that opened it: its middle stands on the main
        // window; a window the system gives a place of its own (the chat at
        // the work area's right edge, the scoreboard in its middle, the
        // launcher's windows over the launcher) opens there, on the screen
        const kit::Place at = kit::formPlaceOf(form);
        const kit::Place screen{0, 0, placeLimits().workWidth, placeLimits().workHeight};
        const bool ownPlace = form == "FORM19" || form == "FORM94" || form == "FORM26" || form == "FORM30C";
        EXPECT_TRUE(inside(ownPlace ? screen : kit::formPlaceOf(mainForm), at.column + at.width / 2,
                           at.row + at.height / 2))
            << "opens at " << at.column << "," << at.row << " " << at.width << "x" << at.height;
        // the owner drags its corner far in: it keeps the size it opened at
        kit::formPlace(form, at.column, at.row, 4, 2);
        kit::test::waitIdle();
        const kit::Place shrunk = kit::formPlaceOf(form);
        EXPECT_TRUE(shrunk.width >= at.width - 0.01 && shrunk.height >= at.height - 0.01)
            << "shrinks from " << at.width << "x" << at.height << " to " << shrunk.width << "x" << shrunk.height;
        // the window manager's close: the window goes, or it asks first
        // (the sending box of the launcher's close goes with that close,
        // which its own button hurries)
        // (as its button on the main window, not while its poll runs)
        if (form == "FORM19") {
            ASSERT_TRUE(waitFor([] { return gChatBusy.load() == 0; }));
        }
        EXPECT_TRUE(kit::test::windowManagerClose(form));
        kit::test::waitIdle();
        const bool asked = !kit::test::takeRecordedBoxes().empty();
        if (form != "FORM1S") {
            EXPECT_TRUE(!kit::formExists(form) || asked) << "the close box did nothing";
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
    std::string met;
    for (const std::string& form : checked)
        met += " " + form;
    std::printf("windows met:%s\n", met.c_str());
    EXPECT_GE(checked.size(), 20u) << "too few windows opened to tell:" << met;
}

} // namespace
