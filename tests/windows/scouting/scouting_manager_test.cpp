// The manager controls reach the scouting windows through the module
// services as start-up fills them: a preview row's B button opens the
// hitters of that row's opponent, its P button the pitchers with the row's
// starter expected, and the lineup planner's SCOUT button the pitchers.
#include "windows/manager/manager_controls_fixture.h"

#include <string>

#include "app/module_links.h"
#include "app/registry_scouting.h"
#include "engines/rules/upcoming.h"
#include "kit/formref_driver.h"
#include "kit/input.h"
#include "kit/listview.h"
#include "platform/textvalue.h"
#include "support/real_pointer.h"
#include "ui/module_services.h"
#include "windows/manager/manager_tab_lineups_controls.h"
#include "windows/manager/manager_tab_rotation.h"
#include "windows/scouting/hitter_scouting_controls.h"
#include "windows/scouting/pitcher_scouting_controls.h"
#include "windows/scouting/scouting.h"

namespace {

using hlxtest::ManagerControlsFixture;
using R = RotationControl;
using L = LineupControl;

class ServerScoutingManager : public ManagerControlsFixture {
protected:
    void SetUp() override
    {
        ManagerControlsFixture::SetUp();
        registerScoutingWindows();
        installModuleServices();
    }
    void TearDown() override
    {
        kit::formClose(kHitterScouting.name());
        kit::formClose(kPitcherScouting.name());
        moduleServices() = ModuleServices{};
        ManagerControlsFixture::TearDown();
    }
};

const std::string kForm = "FORM4";

// Presses the Scout cell of the upcoming-games row at the offset into the cell.
void pressScout(int row, int offset)
{
    const int list = kRotationTab.id(R::Upcoming);
    int cellLeft = 1; // the list's frame
    for (int p = 0; p < 6; ++p)
        cellLeft += kit::lvColumnWidth(kForm, list, p);
    kit::lvEnsureVisible(kForm, list, row);
    kit::test::waitIdle();
    int x = 0, y = 0;
    ASSERT_TRUE(kit::test::itemPlace(kForm, list, row, x, y));
    ASSERT_TRUE(kit::test::pointerPress(kForm, list, cellLeft + offset, y));
    ASSERT_TRUE(kit::test::pointerRelease(kForm, list, cellLeft + offset, y));
    kit::test::waitIdle();
}

} // namespace

TEST_F(ServerScoutingManager, ScoutButtonsOpenTheScoutingWindowsOfTheRowsOpponent)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    load(env);
    ASSERT_TRUE(moduleReady(moduleServices().scout));
    openManager();
    LeagueData& d = gLeague;
    const int list = kRotationTab.id(R::Upcoming);
    Form4_UpcomingGamesFill();
    kit::test::waitIdle();
    int game = -1;
    for (int r = 0; r < 15 && game < 0; ++r)
        if (kit::lvCell(kForm, list, r, 3).find("No Game") == std::string::npos)
            game = r;
    ASSERT_GE(game, 0);
    // the row's opposing starter: pitcher slot 2 of the opponent, not gone
    const int opponent = static_cast<int>(valText(gRotationPreview.get(game, 0)));
    ASSERT_GE(opponent, 1);
    d.gPitcherCondition.set(opponent, 2, 0, 0, 0.0f);
    d.gPitcherCondition.set(opponent, 2, 2, 0, 0.0f);
    const std::string starter = d.gPitcherName.get(opponent, 2);
    d.gScoutStarter.set(d.gMyTeam, game + 1, "," + numText(opponent) + "," + starter + ",R,1");
    Form4_UpcomingGamesFill();
    kit::test::waitIdle();
    const std::string date = kit::lvCell(kForm, list, game, 1);

    // B: the opponent's hitters under the manager controls
    pressScout(game, 15);
    ASSERT_TRUE(kit::formExists(kHitterScouting.name()));
    EXPECT_EQ(hitterScouting().game.team, opponent);
    EXPECT_EQ(hitterScouting().game.gameText, trimBlanks(date));
    EXPECT_FALSE(hitterScouting().result.reports.empty());
    EXPECT_EQ(kHitterScouting.itemCount(HitterScoutingControl::Hitters),
              static_cast<int>(hitterScouting().result.reports.size()));
    EXPECT_FALSE(kit::formExists(kPitcherScouting.name()));
    // over the whole rotation page, with no button to close it: Escape puts it
    // away, with or without a window manager's title bar
    ASSERT_TRUE(hlxtest::realKey(kHitterScouting.name(), kHitterScouting.id(HitterScoutingControl::Hitters),
                                 hlxtest::RealKey::Escape));
    kit::test::waitIdle();
    EXPECT_FALSE(kit::formExists(kHitterScouting.name()));
    EXPECT_TRUE(kit::formExists(kForm));

    // P: his pitchers, the row's starter first
    pressScout(game, 42);
    ASSERT_TRUE(kit::formExists(kPitcherScouting.name()));
    ASSERT_FALSE(pitcherScouting().result.reports.empty());
    EXPECT_EQ(pitcherScouting().game.team, opponent);
    EXPECT_EQ(pitcherScouting().result.reports[0].slot, 2);
    EXPECT_EQ(pitcherScouting().result.reports[0].role, "Expected Starter");
    kit::formClose(kPitcherScouting.name());
    kit::test::waitIdle();

    // the lineup planner's SCOUT button, enabled, on the game its panel shows
    ASSERT_TRUE(kit::test::chooseItem(kManagerControls, ManagerControlsControl::Tabs, 3));
    kit::test::waitIdle();
    const int scout = static_cast<int>(L::Scout);
    EXPECT_TRUE(kit::isEnabled(kForm, scout));
    kit::setText(kForm, static_cast<int>(L::DayDate), date);
    kit::setText(kForm, static_cast<int>(L::OpposingStarter), starter + ",R");
    ASSERT_TRUE(kit::test::click(kForm, scout));
    kit::test::waitIdle();
    ASSERT_TRUE(kit::formExists(kPitcherScouting.name()));
    EXPECT_EQ(pitcherScouting().result.reports[0].slot, 2);
}

// One Escape puts away one window: the scouting card opened over the manager
// controls takes the keyboard (a window manager gives it a new window;
// without one the program does), so the Escape the keyboard hands to the
// window that holds it puts the card away and the manager controls under it
// hear nothing of it. The case runs on a virtual X screen without a window
// manager too (the platform there activates nothing by itself).
TEST_F(ServerScoutingManager, EscapeOnTheScoutingCardLeavesTheManagerControlsOpen)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    load(env);
    openManager();
    LeagueData& d = gLeague;
    Form4_UpcomingGamesFill();
    kit::test::waitIdle();
    ASSERT_TRUE(kit::test::chooseItem(kManagerControls, ManagerControlsControl::Tabs, 3));
    kit::test::waitIdle();
    // the planner's game: the first upcoming one, its starter the opponent's second pitcher
    const int list = kRotationTab.id(R::Upcoming);
    int game = -1;
    for (int r = 0; r < 15 && game < 0; ++r)
        if (kit::lvCell(kForm, list, r, 3).find("No Game") == std::string::npos)
            game = r;
    ASSERT_GE(game, 0);
    const int opponent = static_cast<int>(valText(gRotationPreview.get(game, 0)));
    ASSERT_GE(opponent, 1);
    const std::string starter = d.gPitcherName.get(opponent, 2);
    d.gScoutStarter.set(d.gMyTeam, game + 1, "," + numText(opponent) + "," + starter + ",R,1");
    Form4_UpcomingGamesFill();
    kit::test::waitIdle();
    kit::setText(kForm, static_cast<int>(L::DayDate), kit::lvCell(kForm, list, game, 1));
    kit::setText(kForm, static_cast<int>(L::OpposingStarter), starter + ",R");
    ASSERT_TRUE(hlxtest::realClick(kForm, static_cast<int>(L::Scout)));
    kit::test::waitIdle();
    ASSERT_TRUE(kit::formExists(kPitcherScouting.name()));
    // the card in front holds the keyboard, with a window manager or none
    EXPECT_TRUE(hlxtest::waitFor([] { return kit::test::activeForm() == kPitcherScouting.name(); }))
        << kit::test::activeForm() << " holds the keyboard";
    kit::test::takeRecordedBoxes();
    ASSERT_TRUE(hlxtest::realKeyToActiveWindow(hlxtest::RealKey::Escape));
    kit::test::waitIdle();
    EXPECT_FALSE(kit::formExists(kPitcherScouting.name()));
    EXPECT_TRUE(kit::formExists(kForm)) << "the manager controls closed with the card";
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty()) << "the manager controls were asked to close";
}

// The hitters' card opened by a real click on a games-list row's B box takes
// the keyboard as it shows, and one Escape puts it away: the manager controls
// under it hear nothing of it. The click comes while no window holds the
// keyboard (as after a box answered without a window manager), so the
// manager controls the click makes active are not yet active when the card
// shows. Run on a virtual X screen without a window manager too.
TEST_F(ServerScoutingManager, EscapeOnTheHittersCardFromTheGamesListClosesIt)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    load(env);
    openManager();
    const int list = kRotationTab.id(R::Upcoming);
    Form4_UpcomingGamesFill();
    kit::test::waitIdle();
    int game = -1;
    for (int r = 0; r < 15 && game < 0; ++r)
        if (kit::lvCell(kForm, list, r, 3).find("No Game") == std::string::npos)
            game = r;
    ASSERT_GE(game, 0);
    int cellLeft = 1; // the list's frame
    for (int p = 0; p < 6; ++p)
        cellLeft += kit::lvColumnWidth(kForm, list, p);
    kit::lvEnsureVisible(kForm, list, game);
    kit::test::waitIdle();
    int x = 0, y = 0;
    ASSERT_TRUE(kit::test::itemPlace(kForm, list, game, x, y));
    ASSERT_TRUE(hlxtest::keyboardToNoWindow());
    ASSERT_TRUE(hlxtest::realClickAt(kForm, list, cellLeft + 15, y));
    kit::test::waitIdle();
    ASSERT_TRUE(kit::formExists(kHitterScouting.name()));
    EXPECT_TRUE(hlxtest::waitFor([] { return kit::test::activeForm() == kHitterScouting.name(); }))
        << kit::test::activeForm() << " holds the keyboard";
    EXPECT_EQ(kit::formStackOrder().front(), kHitterScouting.name());
    // a click on the manager controls leaves their card over them (a window
    // they own), with the keyboard back in the controls; Escape there would
    // ask them to close, so the card takes it again with a click
    ASSERT_TRUE(hlxtest::realClick(kForm, kRotationTab.id(R::Rotation)));
    kit::test::waitIdle();
    EXPECT_EQ(kit::formStackOrder().front(), kHitterScouting.name());
    ASSERT_TRUE(hlxtest::realClick(kHitterScouting.name(), kHitterScouting.id(HitterScoutingControl::Card)));
    kit::test::waitIdle();
    EXPECT_TRUE(hlxtest::waitFor([] { return kit::test::activeForm() == kHitterScouting.name(); }))
        << kit::test::activeForm() << " holds the keyboard";
    kit::test::takeRecordedBoxes();
    ASSERT_TRUE(hlxtest::realKeyToActiveWindow(hlxtest::RealKey::Escape));
    kit::test::waitIdle();
    EXPECT_FALSE(kit::formExists(kHitterScouting.name()));
    EXPECT_TRUE(kit::formExists(kForm)) << "the manager controls closed with the card";
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty()) << "the manager controls were asked to close";
}
