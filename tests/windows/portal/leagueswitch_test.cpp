#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "engines/rules/tradedesk.h"
#include "frame/startup.h"
#include "kit/controls.h"
#include "kit/forms.h"
#include "kit/input.h"
#include "kit/msgbox.h"
#include "kit/timers.h"
#include "leaguedata/boxscorelist.h"
#include "leaguedata/programarrays.h"
#include "leagueswitch_fixture.h"
#include "platform/registry.h"
#include "server/leaguelisting.h"
#include "server/sendqueue.h"
#include "support/scope_exit.h"
#include "windows/portal/launcher.h"
#include "windows/portal/leagueswitch.h"

namespace {

using hlxtest::SwitchWindowsFixture;

class LeagueSwitch : public SwitchWindowsFixture {
protected:
    void SetUp() override
    {
        SwitchWindowsFixture::SetUp();
        lgIndex.dim(ArrayBounds{1, 100});
        lgIndex.set(1, std::string("Alpha"));
        lgIndex.set(2, std::string("Beta"));
        gLeagueCount = 2;
        gLeagueAlias = "Alpha";
        gLeagueDir = "Leagues\\Alpha\\";
        gTradeScanMode = 1;
        kit::addItem("FORM1", 250, "Alpha");
        kit::addItem("FORM1", 250, "Beta");
        kit::selectItem("FORM1", 250, 0);
    }
    void TearDown() override
    {
        lgIndex.dim(ArrayBounds{1, 100});
        gLeagueCount = 0;
        gTradeScanMode = 0;
        SwitchWindowsFixture::TearDown();
    }
};

TEST_F(LeagueSwitch, ChoosingTheOpenLeagueOnlyRestartsTheTimer)
{
    EXPECT_EQ(leagueSwitch("Alpha", 0), LeagueSwitchResult::SameLeague);
    EXPECT_TRUE(kMainWindow.call(kit::timerRunning, MainWindowControl::Timer));
    EXPECT_EQ(gLeagueAlias, "Alpha");
    EXPECT_EQ(gLeagueSwitching, 0);
    EXPECT_FALSE(gThreadsHold.load());
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

TEST_F(LeagueSwitch, ManagerControlsOpenRefuseEverySwitch)
{
    kit::formCreate("FORM4", "manager controls", 0, 0, 30, 10);
    kMainWindow.call(kit::timerStart, MainWindowControl::Timer, 10000);
    kit::test::scriptAnswer("OK");
    EXPECT_EQ(leagueSwitch("Beta", 1), LeagueSwitchResult::Refused);
    auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].parentForm, "FORM4");
    EXPECT_EQ(boxes[0].title, "Quality Control Checkpoint");
    EXPECT_EQ(boxes[0].text, "To ensure the integrity of your team changes the Manager Controls window must be closed "
                             "using its own Exit button. If you are unable to pass the diagnostic checker, please seek "
                             "help by contacting us.");
    EXPECT_EQ(boxes[0].buttons, "OK");
    // nothing changed: the launcher still shows the open league
    EXPECT_EQ(gLeagueAlias, "Alpha");
    EXPECT_EQ(gTradeScanMode, 1);
    EXPECT_EQ(gLeagueSwitching, 0);
    EXPECT_FALSE(gThreadsHold.load());
    EXPECT_TRUE(kMainWindow.call(kit::timerRunning, MainWindowControl::Timer));
    EXPECT_TRUE(kit::formExists("FORM4"));
    EXPECT_EQ(kit::selectedIndex("FORM1", 250), 0);
}

// The refusal sends the owner to the manager controls: minimised, or behind
// another window, they come forward with the box.
TEST_F(LeagueSwitch, TheRefusalBringsTheManagerControlsForward)
{
    const struct {
        const char* how;
        bool minimised;
    } cases[] = {{"behind another window", false}, {"minimised", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        kit::formCreate("FORM4", "manager controls", 0, 0, 30, 10);
        const hlxtest::AtScopeEnd close([] { kit::formClose("FORM4"); });
        kit::formLower("FORM4");
        if (c.minimised)
            kit::formMinimise("FORM4", true);
        kit::test::waitIdle();
        ASSERT_NE(kit::formStackOrder().front(), "FORM4");
        kit::test::scriptAnswer("OK");
        EXPECT_EQ(leagueSwitch("Beta", 1), LeagueSwitchResult::Refused);
        kit::test::waitIdle();
        ASSERT_EQ(kit::test::takeRecordedBoxes().size(), 1u);
        EXPECT_FALSE(kit::formMinimised("FORM4"));
        EXPECT_EQ(kit::formStackOrder().front(), "FORM4");
        EXPECT_EQ(gLeagueAlias, "Alpha");
    }
}

// The owner picks another league in the main window's selector with the
// keyboard while the manager controls are open: the switch is refused, and
// both selectors, the main window's and the launcher's, show the league
// still open, not the one refused.
TEST_F(LeagueSwitch, ARefusedChoiceLeavesBothSelectorsOnTheOpenLeague)
{
    hlxtest::StandInWindows::realControls() = {MainWindowControl::LeagueCombo};
    const int combo = kMainWindow.id(MainWindowControl::LeagueCombo);
    kit::addItem("FORM2", combo, "Alpha");
    kit::addItem("FORM2", combo, "Beta");
    kit::selectItem("FORM2", combo, 0);
    kit::formCreate("FORM4", "manager controls", 0, 0, 30, 10);
    kit::test::takeRecordedBoxes();
    kit::test::scriptAnswer("OK");
    ASSERT_TRUE(kit::test::pressKey("FORM2", combo, kit::KeyDown));
    kit::test::waitIdle();
    const auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u) << "the choice reached no switch";
    EXPECT_EQ(boxes[0].title, "Quality Control Checkpoint");
    EXPECT_EQ(gLeagueAlias, "Alpha");
    EXPECT_EQ(kit::selectedIndex("FORM2", combo), 0);
    EXPECT_EQ(kit::controlText("FORM2", combo), "Alpha");
    EXPECT_EQ(kit::selectedIndex("FORM1", 250), 0);
    EXPECT_EQ(kit::controlText("FORM1", 250), "Alpha");
}

TEST_F(LeagueSwitch, ASecondChangeDuringASwitchIsIgnored)
{
    gLeagueSwitching = -1;
    EXPECT_EQ(leagueSwitch("Beta", 1), LeagueSwitchResult::Ignored);
    EXPECT_EQ(gLeagueAlias, "Alpha");
    gLeagueSwitching = 0;
}

TEST_F(LeagueSwitch, ArraysAndSelectionsStartEmptyWithTheirNewBounds)
{
    gLeague.gBatterMark.dim(ArrayBounds{0, 3}, ArrayBounds{0, 3});
    gLeague.gBatterMark.set(1, 1, std::string("*"));
    gLeague.gSimAlert.dim(ArrayBounds{1, 3});
    gLeague.gSimAlert.set(1, std::string("alert"));
    gLeague.gDraftCardPick.dim(ArrayBounds{1, 40});
    gLeague.gDraftCardPick.set(7, std::string("12"));
    gBoxArchiveFiles.dim(ArrayBounds{0, 184});
    gBoxArchiveFiles.set(0, std::string("Box_001_002.csv"));
    gTradePlayersA.dim(1, 5);
    gTradePlayersA.set(1, 2, std::string("Adams"));
    gBallotMvpVotes.dim(ArrayBounds{1, 4});
    gBallotMvpVotes.set(2, int16_t{7});
    gReplayGameLabels.dim(10);
    gReplayGameLabels.set(3, std::string("Game 3"));
    gTradeDesk.gTradeIneligible.set(1, 2, std::string("Baker"));
    gTradeDesk.workingOffer = "|{OR-1}|{DS}|";
    gSelPitcherSlot = 4;
    gSelBatterSlot = 7;
    gSelPickRow = 9;
    gDraftListMode = 3;
    gLineupPlanDay = 2;
    setPendingSend(true, "Alpha");
    int windowReset = 0;
    addLeagueSwitchReset("test window", [&] { ++windowReset; });

    leagueSwitchResetArrays();

    EXPECT_EQ(gTradeDesk.gTradeIneligible.get(1, 2), "");
    EXPECT_EQ(gTradeDesk.workingOffer, "");
    struct Bounds {
        const char* name;
        long lower1, upper1, lower2, upper2;
        long l1, u1, l2, u2;
    } twoD[] = {
        {"gBatterMark", 0, 24, 0, 21, gLeague.gBatterMark.lbound(1), gLeague.gBatterMark.ubound(1),
         gLeague.gBatterMark.lbound(2), gLeague.gBatterMark.ubound(2)},
        {"gPitcherMark", 0, 24, 0, 17, gLeague.gPitcherMark.lbound(1), gLeague.gPitcherMark.ubound(1),
         gLeague.gPitcherMark.lbound(2), gLeague.gPitcherMark.ubound(2)},
        {"gScoutStarter", 0, 24, 0, 17, gLeague.gScoutStarter.lbound(1), gLeague.gScoutStarter.ubound(1),
         gLeague.gScoutStarter.lbound(2), gLeague.gScoutStarter.ubound(2)},
        {"gTradePlayersA", 0, 1, 0, 39, gTradePlayersA.lbound(1), gTradePlayersA.ubound(1), gTradePlayersA.lbound(2),
         gTradePlayersA.ubound(2)},
        {"gTradePicksB", 0, 1, 0, 24, gTradePicksB.lbound(1), gTradePicksB.ubound(1), gTradePicksB.lbound(2),
         gTradePicksB.ubound(2)},
    };
    for (const Bounds& b : twoD) {
        EXPECT_EQ(b.l1, b.lower1) << b.name;
        EXPECT_EQ(b.u1, b.upper1) << b.name;
        EXPECT_EQ(b.l2, b.lower2) << b.name;
        EXPECT_EQ(b.u2, b.upper2) << b.name;
    }
    struct OneD {
        const char* name;
        long lower, upper, l, u;
    } oneD[] = {
        {"gDraftCardExtraA", 1, 20, gLeague.gDraftCardExtraA.lbound(), gLeague.gDraftCardExtraA.ubound()},
        {"gDraftCardPick", 1, 40, gLeague.gDraftCardPick.lbound(), gLeague.gDraftCardPick.ubound()},
        {"gDraftCardPickNo", 1, 40, gLeague.gDraftCardPickNo.lbound(), gLeague.gDraftCardPickNo.ubound()},
        {"gDraftCardOption", 1, 20, gLeague.gDraftCardOption.lbound(), gLeague.gDraftCardOption.ubound()},
        {"gDraftPoolLimit", 1, 12, gLeague.gDraftPoolLimit.lbound(), gLeague.gDraftPoolLimit.ubound()},
        {"gWaiverSelection", 1, 36, gLeague.gWaiverSelection.lbound(), gLeague.gWaiverSelection.ubound()},
        {"gWaiverMaxByPool", 1, 12, gLeague.gWaiverMaxByPool.lbound(), gLeague.gWaiverMaxByPool.ubound()},
        {"gSimAlert", 1, 20, gLeague.gSimAlert.lbound(), gLeague.gSimAlert.ubound()},
        {"gBoxArchiveFiles", 0, 3000, gBoxArchiveFiles.lbound(), gBoxArchiveFiles.ubound()},
        {"gTradeOfferPlayersB", 1, 5, gTradeOfferPlayersB.lbound(), gTradeOfferPlayersB.ubound()},
        {"gTradeOfferPicksA", 1, 3, gTradeOfferPicksA.lbound(), gTradeOfferPicksA.ubound()},
        {"gBallotMvpVotes", 1, 19, gBallotMvpVotes.lbound(), gBallotMvpVotes.ubound()},
        {"gBallotCyName", 1, 19, gBallotCyName.lbound(), gBallotCyName.ubound()},
        {"gReplayGameNos", 0, 900, gReplayGameNos.lbound(), gReplayGameNos.ubound()},
        {"gReplayGameLabels", 0, 900, gReplayGameLabels.lbound(), gReplayGameLabels.ubound()},
        {"gReplayArchiveFiles", 0, 900, gReplayArchiveFiles.lbound(), gReplayArchiveFiles.ubound()},
    };
    for (const OneD& b : oneD) {
        EXPECT_EQ(b.l, b.lower) << b.name;
        EXPECT_EQ(b.u, b.upper) << b.name;
    }
    EXPECT_EQ(gLeague.gBatterMark.get(1, 1), "");
    EXPECT_EQ(gLeague.gSimAlert.get(1), "");
    EXPECT_EQ(gLeague.gDraftCardPick.get(7), "");
    EXPECT_EQ(gBoxArchiveFiles.get(0), "");
    EXPECT_EQ(gTradePlayersA.get(1, 2), "");
    EXPECT_EQ(gBallotMvpVotes.get(2), 0);
    EXPECT_EQ(gReplayGameLabels.get(3), "");
    EXPECT_EQ(gSelPitcherSlot, 0);
    EXPECT_EQ(gSelBatterSlot, 0);
    EXPECT_EQ(gSelPickRow, 1);
    EXPECT_EQ(gDraftListMode, 1);
    EXPECT_EQ(gLineupPlanDay, 0);
    EXPECT_FALSE(changesPending());
    EXPECT_EQ(windowReset, 1);
    addLeagueSwitchReset("test window", nullptr);
}

// ---- Team switch -------------------------------------------------------------------------

class TeamSwitch : public SwitchWindowsFixture {
protected:
    void SetUp() override
    {
        SwitchWindowsFixture::SetUp();
        gLeagueAlias = "Custom_Gamma";
        gLeagueDir = "Leagues\\Custom_Gamma\\";
        gLeague.gNumTeams = 3;
        gLeague.gMyTeam = 2;
        gLeague.gMyTeamName = "Bay City Admirals";
        gLeague.gCustomLeague = 1;
        for (int t = 1; t <= 3; ++t)
            kMainWindow.addItem(MainWindowControl::TeamCombo, "Team " + std::to_string(t));
        kMainWindow.select(MainWindowControl::TeamCombo, 1);
        kMainWindow.enable(MainWindowControl::TeamCombo, true);
    }
    void writeCustomIndex(const std::string& text)
    {
        tmp_.write("data/Leagues/Custom_Gamma/Archive/custom_index.cus", text);
    }
};

TEST_F(TeamSwitch, LockedTeamOnlyReselectsTheOwnersItem)
{
    gLeague.gLeagueStructure.set(5, 7, 1);
    writeCustomIndex("North:1:a|Bay City Admirals:2:b|South:3:c");
    EXPECT_EQ(teamSwitch(2), TeamSwitchResult::Locked);
    EXPECT_EQ(gLeague.gMyTeam, 2);
    EXPECT_EQ(kMainWindow.selected(MainWindowControl::TeamCombo), 0);
    EXPECT_FALSE(kMainWindow.enabled(MainWindowControl::TeamCombo));
}

TEST_F(TeamSwitch, ChangesNothingOutsideCustomLeaguesAndAdministratorMode)
{
    gLeague.gCustomLeague = 0;
    writeCustomIndex("North:1:a|Bay City Admirals:2:b|South:3:c");
    EXPECT_EQ(teamSwitch(0), TeamSwitchResult::Ignored);
    EXPECT_EQ(gLeague.gMyTeam, 2);
    EXPECT_EQ(gLeague.gMyTeamName, "Bay City Admirals");
}

TEST_F(TeamSwitch, TheManagedTeamAgainOrNoCustomIndexChangesNothing)
{
    EXPECT_EQ(teamSwitch(0), TeamSwitchResult::Unchanged); // no index file
    writeCustomIndex("");
    EXPECT_EQ(teamSwitch(0), TeamSwitchResult::Unchanged); // an empty one
    writeCustomIndex("North:1:a|Bay City Admirals:2:b|South:3:c");
    EXPECT_EQ(teamSwitch(1), TeamSwitchResult::Unchanged); // the managed team
    EXPECT_EQ(teamSwitch(3), TeamSwitchResult::Ignored);   // no such team
    EXPECT_EQ(gLeague.gMyTeam, 2);
    EXPECT_EQ(gTeamSwitchBusy, 0);
    EXPECT_TRUE(kMainWindow.enabled(MainWindowControl::Form));
}

// A team picked in the selector that cannot be managed (the league keeps no
// list of its teams, or the choice is not the owner's to make): the selector
// goes back to the managed team.
TEST_F(TeamSwitch, AChoiceThatChangesNothingLeavesTheSelectorOnTheManagedTeam)
{
    hlxtest::StandInWindows::realControls() = {MainWindowControl::TeamCombo};
    const int combo = kMainWindow.id(MainWindowControl::TeamCombo);
    for (const bool allowed : {true, false}) {
        SCOPED_TRACE(allowed ? "no list of the league's teams" : "not the owner's choice");
        gLeague.gCustomLeague = allowed ? 1 : 0;
        ASSERT_TRUE(kit::test::pressKey("FORM2", combo, kit::KeyDown));
        kit::test::waitIdle();
        EXPECT_EQ(gLeague.gMyTeam, 2);
        EXPECT_EQ(kMainWindow.selected(MainWindowControl::TeamCombo), 1);
        EXPECT_EQ(kMainWindow.text(MainWindowControl::TeamCombo), "Team 2");
        EXPECT_EQ(gTeamSwitchBusy, 0);
    }
}

TEST_F(TeamSwitch, QueuedCodesStayWithTheTeamTheyWereMadeFor)
{
    sendQueueOverwrite("Custom_Gamma", "C|Z|D|");
    holdSendQueueForTeam("Custom_Gamma", 2);
    EXPECT_EQ(ftpSendQueueFor("Custom_Gamma", "", "get", ""), "Z|");
    EXPECT_EQ(heldSendQueue("Custom_Gamma", 2), "C|D|");

    // another team's changes are kept apart
    sendQueueOverwrite("Custom_Gamma", "Z|C|");
    holdSendQueueForTeam("Custom_Gamma", 3);
    EXPECT_EQ(heldSendQueue("Custom_Gamma", 3), "C|");
    EXPECT_EQ(heldSendQueue("Custom_Gamma", 2), "C|D|");

    EXPECT_FALSE(restoreSendQueueForTeam("Custom_Gamma", 1));
    EXPECT_EQ(ftpSendQueueFor("Custom_Gamma", "", "get", ""), "Z|");
    EXPECT_TRUE(restoreSendQueueForTeam("Custom_Gamma", 2));
    EXPECT_EQ(ftpSendQueueFor("Custom_Gamma", "", "get", ""), "Z|C|D|");
    EXPECT_EQ(heldSendQueue("Custom_Gamma", 2), "");
    EXPECT_EQ(heldSendQueue("Custom_Gamma", 3), "C|");
    // other leagues keep their own
    EXPECT_EQ(heldSendQueue("Other", 3), "");
}

} // namespace

// ---- The selectors' look -------------------------------------------------------------------

#include "kit/fonts.h"
#include "kit/pictures.h"

namespace {

TEST(SelectorItems, HeightIsOnePointFourTimesTheHeightOfThreeCapitals)
{
    kit::defineFont(871, "DejaVu Sans", 9, "N");
    kit::defineFont(872, "DejaVu Sans", 18, "N");
    for (int font : {871, 872}) {
        int w = 0, h = 0;
        kit::textSize("XXX", font, w, h);
        ASSERT_GT(h, 0);
        EXPECT_EQ(selectorItemHeight(font), static_cast<int>(std::lround(1.4 * h))) << font;
    }
    EXPECT_GT(selectorItemHeight(872), selectorItemHeight(871));
    kit::freeFont(871);
    kit::freeFont(872);
}

TEST(SelectorItems, SelectedAndPlainItemsTakeTheirOwnColours)
{
    const struct {
        int number, r, g, b;
    } colours[] = {{0, 0, 0, 0}, {7, 90, 90, 90}, {15, 250, 250, 250}, {32, 240, 240, 200}, {102, 20, 40, 120}};
    std::vector<std::pair<int, std::uint32_t>> before; // other tests keep the palette they had
    for (const auto& c : colours) {
        before.emplace_back(c.number, kit::colorValue(c.number));
        kit::defineColor(c.number, c.r, c.g, c.b);
    }
    struct Case {
        bool selected;
        int fill;
    } cases[] = {{true, 15}, {false, 102}};
    for (const Case& c : cases) {
        const std::string pic = kit::pictureCreate(120, 24);
        const std::string blank = kit::pictureCreate(120, 24);
        kit::pictureDraw(pic, [&](kit::Surface& s) { selectorItemPaint(s, 120, 24, {"Deadball", c.selected}, 0); });
        kit::pictureDraw(blank, [&](kit::Surface& s) { selectorItemPaint(s, 120, 24, {"", c.selected}, 0); });
        EXPECT_EQ(kit::picturePixel(pic, 0, 0), kit::colorValue(7)) << c.selected;     // the frame
        EXPECT_EQ(kit::picturePixel(pic, 119, 23), kit::colorValue(7)) << c.selected;
        EXPECT_EQ(kit::picturePixel(pic, 4, 12), kit::colorValue(c.fill)) << c.selected; // the fill
        EXPECT_EQ(kit::picturePixel(blank, 60, 12), kit::colorValue(c.fill)) << c.selected;
        // the text sits in the middle, not at the edges
        int differing = 0;
        for (int x = 0; x < 120; ++x)
            differing += kit::picturePixel(pic, x, 12) != kit::picturePixel(blank, x, 12);
        EXPECT_GT(differing, 0) << c.selected;
        for (int x : {2, 117})
            EXPECT_EQ(kit::picturePixel(pic, x, 12), kit::picturePixel(blank, x, 12)) << c.selected;
        kit::pictureFree(pic);
        kit::pictureFree(blank);
    }
    for (const auto& [number, value] : before)
        kit::defineColor(number, value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

} // namespace
