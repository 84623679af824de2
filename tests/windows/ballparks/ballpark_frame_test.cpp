// The ballpark operations window's frame: opening and closing with the
// team-file snapshot rule, the tabs, the repaint, the fades, its openers and
// the result road's closing before an import.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "ballparks_fixture.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/formstyle.h"
#include "kit/timers.h"
#include "server/importclose.h"
#include "ui/palette.h"
#include "windows/portal/main_window_controls.h"
#include "windows/portal/main_window_handlers.h"

namespace {

using C = BallparkControl;
using hlxtest::BallparksWindow;

// FORM41's opacity at each tick of the launcher's timer.
std::vector<int>& seenOpacities()
{
    static std::vector<int> seen;
    return seen;
}

} // namespace

TEST_F(BallparksWindow, OpeningAndClosingWithoutAChangeQueueNothingAndLeaveNoCopies)
{
    open();
    EXPECT_EQ(kit::controlText(kBallparks.name(), 0), "Ballpark Operations");
    EXPECT_TRUE(std::filesystem::exists(leagueFolder() / kParksOpenCopy));
    EXPECT_TRUE(kBallparks.layerVisible(1));
    EXPECT_EQ(kBallparks.itemCount(C::Tabs), 4);
    EXPECT_EQ(kBallparks.itemText(C::Tabs, 3), " My Ballpark ");
    close();
    EXPECT_EQ(queue(), "");
    EXPECT_FALSE(changesPending());
    EXPECT_FALSE(std::filesystem::exists(leagueFolder() / kParksOpenCopy));
    EXPECT_FALSE(std::filesystem::exists(leagueFolder() / kParksCloseCopy));
}

TEST_F(BallparksWindow, AChangedTeamFileIsQueuedOnceUnlessTheResultsAreOutdated)
{
    const struct {
        const char* name;
        const char* before;
        const char* after;
        bool pending;
    } cases[] = {{"queued once over three openings", "", "C|", true}, {"outdated results", "Z|", "Z|", false}};
    for (const auto& c : cases) {
        sendQueueOverwrite(gLeagueAlias, c.before);
        setPendingSend(false, "");
        for (int round = 0; round < 3; ++round) {
            open();
            gLeague.gTicketPrice = static_cast<int16_t>(gLeague.gTicketPrice % 9 + 1); // another window's change
            close();
        }
        EXPECT_EQ(queue(), c.after) << c.name;
        EXPECT_EQ(changesPending(), c.pending) << c.name;
    }
}

TEST_F(BallparksWindow, ATeamFileThatCannotBeWrittenQueuesNothing)
{
    open();
    const std::string before = teamFileText();
    gLeague.gTicketPrice = static_cast<int16_t>(gLeague.gTicketPrice % 9 + 1);
    setVersionInfoSource(nullptr); // the writer refuses without the installed builds
    kit::test::scriptAnswer("OK");
    close();
    const auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_FALSE(boxes.empty());
    EXPECT_NE(boxes[0].text.find("team file"), std::string::npos) << boxes[0].text;
    EXPECT_EQ(teamFileText(), before);
    EXPECT_EQ(queue(), "");
    EXPECT_FALSE(std::filesystem::exists(leagueFolder() / kParksOpenCopy));
    EXPECT_FALSE(std::filesystem::exists(leagueFolder() / kParksCloseCopy));
}

TEST_F(BallparksWindow, TheOwnersParkPicturesChooseFourOrSixTabs)
{
    const std::string diagram = nb_prog_loc + "xgr\\23rd_Street_Grounds_d.png";
    const struct {
        int alt, diagram, tabs;
    } cases[] = {{0, 0, 4}, {0, -1, 6}, {-1, 0, 6}};
    for (const auto& c : cases) {
        gParkHasAlt = c.alt;
        gParkHasDiagram = c.diagram;
        gParkDiagramPath = diagram;
        gParkAltPath = "";
        open();
        ASSERT_EQ(kBallparks.itemCount(C::Tabs), c.tabs);
        if (c.tabs == 6) {
            EXPECT_EQ(kBallparks.itemText(C::Tabs, 3), " My Park Profile ");
            chooseTab(5);
            EXPECT_TRUE(kBallparks.visible(C::AltPicture));
            EXPECT_FALSE(kBallparks.visible(C::Diagram));
            chooseTab(6);
            EXPECT_TRUE(kBallparks.visible(C::Diagram));
            if (c.alt == 0) {
                // without an engineering picture the tab draws the park's plan from its record
                ASSERT_GT(gMyParkRecord, 0);
                EXPECT_NE(kit::canvasPixel(kBallparks.name(), kBallparks.id(C::AltPicture), 40, 40),
                          kit::colorValue(36));
                int w = 0, h = 0;
                kBallparks.call(kit::canvasSize, C::Diagram, w, h);
                EXPECT_NE(kit::canvasPixel(kBallparks.name(), kBallparks.id(C::Diagram), w / 2, h / 2),
                          kit::canvasPixel(kBallparks.name(), kBallparks.id(C::Diagram), 1, 1));
                // the diagram is fitted to the canvas (its margin of 4 pixels
                // aside), however small its file: the field it shows takes
                // more than half the canvas's height (the file's own size
                // would leave it a fifth)
                const kit::Colour ground = kit::canvasPixel(kBallparks.name(), kBallparks.id(C::Diagram), 1, 1);
                const auto drawn = [&](int x, int y) {
                    return kit::canvasPixel(kBallparks.name(), kBallparks.id(C::Diagram), x, y) != ground;
                };
                int left = w, right = -1, top = h, bottom = -1;
                for (int x = 0; x < w; ++x)
                    if (drawn(x, h / 2)) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
                for (int y = 0; y < h; ++y)
                    if (drawn(w / 2, y)) {
                        top = std::min(top, y);
                        bottom = std::max(bottom, y);
                    }
                EXPECT_GT(bottom - top + 1, h / 2)
                    << "drawn " << right - left + 1 << " x " << bottom - top + 1 << " in " << w << " x " << h;
            }
            chooseTab(4);
            EXPECT_TRUE(kBallparks.visible(C::ParkTitle));
        }
        chooseTab(3);
        close();
        open(); // whatever tab was shown, the window opens on League Parks
        EXPECT_TRUE(kBallparks.layerVisible(1));
        EXPECT_FALSE(kBallparks.layerVisible(3));
        close();
    }
}

TEST_F(BallparksWindow, SizingEventsRepaintThePicturesOnlyAfterTheFirstSizing)
{
    ballparkRepaintForget();
    open();
    const int canvas = kBallparks.id(C::OwnParkPicture);
    const auto painted = [&] { return kit::canvasPixel(kBallparks.name(), canvas, 100, 60); };
    const kit::Colour drawn = painted();
    const auto wipe = [&] {
        kBallparks.setColors(C::OwnParkPicture, 0, 14);
        kBallparks.call(kit::canvasClear, C::OwnParkPicture);
        ASSERT_NE(painted(), drawn);
    };
    wipe();
    kit::test::sendEvent(kBallparks.name(), 0, kit::EvSize, 0);
    EXPECT_NE(painted(), drawn) << "no repaint before the first sizing";
    kit::test::sendEvent(kBallparks.name(), 0, kit::EvSizing, 0);
    kit::test::sendEvent(kBallparks.name(), 0, kit::EvSize, 0);
    EXPECT_EQ(painted(), drawn);
    wipe();
    kit::test::sendEvent(kBallparks.name(), 0, kit::EvSize, 0);
    EXPECT_EQ(painted(), drawn) << "every later sizing repaints";
}

TEST_F(BallparksWindow, FadesStepInAndOutWhileTimersKeepTicking)
{
    gListFontSet = 1;
    gTransitionDelay = 15;
    hlxtest::routeWindows({hlxtest::ballparkWindow, EZ_DesignWindow, EZ_Events, hlxtest::StandInWindows::design,
                  [](std::string& form, int& cid, int& cmsg, int& cval, int& cancel) {
                      if (form == "FORM1" && cid == 7 && cmsg == kit::EvTimer && kit::formExists("FORM41"))
                          seenOpacities().push_back(kit::formOpacity("FORM41"));
                      hlxtest::StandInWindows::events(form, cid, cmsg, cval, cancel);
                  }});
    seenOpacities().clear();
    kit::test::takeFadeSteps(kBallparks.name());
    kit::timerStart("FORM1", 7, 5);
    open();
    const std::vector<int> in = kit::test::takeFadeSteps(kBallparks.name());
    ASSERT_FALSE(in.empty());
    EXPECT_EQ(in.front(), 50);
    EXPECT_EQ(in.back(), 100);
    EXPECT_EQ(in.size(), 11u);
    close();
    kit::timerStop("FORM1", 7);
    const std::vector<int> out = kit::test::takeFadeSteps(kBallparks.name());
    ASSERT_EQ(out.size(), 11u);
    EXPECT_EQ(out.back(), 0);
    const std::vector<int>& seen = seenOpacities();
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](int o) { return o > 0 && o < 100; }))
        << "a tick arrived while the window faded";
}

TEST_F(BallparksWindow, TheToolbarOffersParksAndItsClickOpensTheWindow)
{
    EXPECT_TRUE(form2ToolbarOffers(MainWindowControl::Ballparks));
    int cid = static_cast<int>(MainWindowControl::Ballparks), cmsg = kit::EvClick, cval = 0, cancel = 0;
    Form2_Ballparks(cid, cmsg, cval, cancel);
    kit::test::waitIdle();
    ASSERT_TRUE(kit::formExists(kBallparks.name()));
    EXPECT_EQ(upperAscii(kit::formParent(kBallparks.name())), "FORM2");
}

TEST_F(BallparksWindow, AnImportClosesTheWindowFirstAndFindsTheTeamFileItsClosingWrote)
{
    const auto windows = closeBeforeImportWindows();
    ASSERT_NE(std::find(windows.begin(), windows.end(), kBallparks.name()), windows.end());
    const std::string before = teamFileText();
    open();
    gLeague.gTicketPrice = static_cast<int16_t>(gLeague.gTicketPrice % 9 + 1);
    closeWindowsBeforeImport();
    // no waiting: the window is gone and the team file written when the call returns
    EXPECT_FALSE(kit::formExists(kBallparks.name()));
    EXPECT_NE(teamFileText(), before);
    EXPECT_EQ(queue(), "C|");
}
