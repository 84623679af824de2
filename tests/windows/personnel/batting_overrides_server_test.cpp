// The batting overrides window FORM6 opened from the batting and defense tab
// of the manager controls over a league loaded from the league server: the
// tab's next batter refills the open window, and closing the window
// refreshes the lineup planner's diagnostic.
#include "windows/manager/manager_controls_fixture.h"

#include "app/registry_personnel.h"
#include "engines/rules/lineupcheck.h"
#include "engines/rules/upcoming.h"
#include "frame/startup.h"
#include "platform/strings.h"
#include "windows/manager/manager_tab_hitting_controls.h"
#include "windows/manager/manager_tab_lineups_controls.h"
#include "windows/personnel/batting_overrides.h"
#include "windows/personnel/batting_overrides_controls.h"
#include "windows/personnel/personnel_fade.h"

namespace {

using hlxtest::ManagerControlsFixture;
using C = BattingOverridesControl;
using H = HittingControl;
using L = LineupControl;

class ServerBattingOverrides : public ManagerControlsFixture {
protected:
    void SetUp() override
    {
        ManagerControlsFixture::SetUp();
        registerPersonnelWindows();
        personnelFadeStepMs() = 1000000; // the logo fade takes no step by itself
    }
    void TearDown() override
    {
        kit::formClose(kBattingOverrides.name());
        kit::test::waitIdle();
        personnelFadeStepMs() = 40;
        ManagerControlsFixture::TearDown();
    }
    static void showTab(int tab)
    {
        ASSERT_TRUE(kit::test::chooseItem(kManagerControls, ManagerControlsControl::Tabs, tab - 1));
        kit::test::waitIdle();
        ASSERT_TRUE(kManagerControls.layerVisible(tab));
    }
    // The batter of item n of the tab's chooser (its named slots in order).
    static int namedSlot(int n)
    {
        for (int s = 0; s <= gLeague.brLimit; ++s)
            if (gLeague.gBatterName.get(gLeague.gMyTeam, s) != kOpenSlotName && n-- == 0)
                return s;
        return -1;
    }
};

TEST_F(ServerBattingOverrides, TheTabsNextBatterRefillsTheWindowAndClosingRechecksTheLineups)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    load(env);
    openManager();
    showTab(3);
    const std::string f = kManagerControls.name();
    const int chooser = static_cast<int>(H::BatterChooser);
    kit::test::scriptAnswer("OK"); // a player without a season list may say so once
    ASSERT_TRUE(kit::test::chooseItem(f, chooser, 1));
    kit::test::waitIdle();
    ASSERT_TRUE(kit::formExists(kBattingOverrides.name()));
    const int first = namedSlot(1), next = namedSlot(4);
    EXPECT_EQ(battingOverridesSlot(), first);
    EXPECT_EQ(kBattingOverrides.text(C::Chooser), gLeague.gBatterName.get(gLeague.gMyTeam, first));

    // the tab's chooser picks another batter: the open window shows and edits him
    ASSERT_TRUE(kit::test::chooseItem(f, chooser, 4));
    kit::test::waitIdle();
    EXPECT_EQ(battingOverridesSlot(), next);
    EXPECT_EQ(kBattingOverrides.text(C::Chooser), gLeague.gBatterName.get(gLeague.gMyTeam, next));
    EXPECT_EQ(kBattingOverrides.text(C::PositionsPlayed), gLeague.gBatterSubText.get(next));
    const int bunt = gLeague.gRosterSacBunt.get(next), firstBunt = gLeague.gRosterSacBunt.get(first);
    ASSERT_TRUE(kit::test::click(kBattingOverrides, C::SacBunt));
    EXPECT_EQ(gLeague.gRosterSacBunt.get(next), bunt == 1 ? 0 : 1);
    EXPECT_EQ(gLeague.gRosterSacBunt.get(first), firstBunt);

    // closing runs the lineup check into the planner's box
    kit::setText(f, static_cast<int>(L::Diagnostic), "stale");
    ASSERT_TRUE(kit::test::click(kBattingOverrides, C::Exit));
    kit::test::waitIdle();
    EXPECT_FALSE(kit::formExists(kBattingOverrides.name()));
    std::string shown = lineupDiagnostic(false, diagGamesToCheck(2)).panelText();
    std::erase(shown, '\r'); // the box keeps its lines with LF alone
    EXPECT_EQ(kit::controlText(f, static_cast<int>(L::Diagnostic)), shown);
    kit::test::clearScriptedAnswers();
}

} // namespace
