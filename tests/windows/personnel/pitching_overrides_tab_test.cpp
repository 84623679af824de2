// The pitching overrides window FORM5 opened from the pitching roster tab of
// the manager controls over an installed league: the tab's chooser opens the
// window, a new choice on the tab refills the open window, and the window's
// role toggle names the closer on the tab.
#include <string>

#include "app/registry_personnel.h"
#include "frame/startup.h"
#include "kit/formref_driver.h"
#include "windows/manager/manager_controls_fixture.h"
#include "windows/manager/manager_tab_pitching.h"
#include "windows/personnel/personnel_fade.h"
#include "windows/personnel/pitching_overrides.h"
#include "windows/personnel/pitching_overrides_controls.h"

namespace {

using C = PitchingOverridesControl;
using P = PitchingControl;

class ServerPitchingOverridesTab : public hlxtest::ManagerControlsFixture {
protected:
    void SetUp() override
    {
        ManagerControlsFixture::SetUp();
        registerPersonnelWindows();
        personnelFadeStepMs() = 1000000; // the fade moves only on ticks a test sends
    }
    void TearDown() override
    {
        kit::formClose(kPitchingOverrides.name());
        kit::test::waitIdle();
        personnelFadeStepMs() = 40;
        ManagerControlsFixture::TearDown();
    }
    // chooses the tab's item of slot s
    static void chooseOnTab(int s)
    {
        const std::vector<int>& slots = pitchingChooserSlots();
        for (size_t i = 0; i < slots.size(); ++i)
            if (slots[i] == s) {
                ASSERT_TRUE(kit::test::chooseItem(kPitchingTab, P::Chooser, static_cast<int>(i)));
                kit::test::waitIdle();
                return;
            }
        FAIL() << "slot " << s << " is not on the tab's chooser";
    }
};

TEST_F(ServerPitchingOverridesTab, TabChoiceOpensAndRefillsTheWindow)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    load(env);
    LeagueData& d = gLeague;
    const int me = d.gMyTeam;
    // players of the data folder, so that the logo fade finds their records
    for (int s = 0; s <= d.prLimit; ++s)
        d.gPitcherNumber.set(me, s, 40 + s);
    openManager();
    ASSERT_TRUE(kit::test::chooseItem(kManagerControls, ManagerControlsControl::Tabs, 1));
    kit::test::waitIdle();
    pitchingChooserFill();

    chooseOnTab(2);
    ASSERT_TRUE(kit::formExists(kPitchingOverrides.name()));
    EXPECT_EQ(pitchingOverridesSlot(), 2);
    EXPECT_EQ(kPitchingOverrides.text(C::NameBlock).rfind(d.gPitcherName.value(me, 2) + "\r\n", 0), 0u);

    chooseOnTab(4);
    EXPECT_EQ(pitchingOverridesSlot(), 4);
    EXPECT_EQ(kPitchingOverrides.text(C::NameBlock).rfind(d.gPitcherName.value(me, 4) + "\r\n", 0), 0u);

    // the closer toggled in the window is named on the tab, also after the window closed
    d.gCloserSlot = d.gCloserSlot == 4 ? 18 : d.gCloserSlot;
    ASSERT_TRUE(kit::test::click(kPitchingOverrides, C::Closer));
    EXPECT_EQ(d.gCloserSlot, 4);
    EXPECT_EQ(kPitchingTab.text(P::CloserTitle), d.gPitcherName.value(me, 4) + " (CL)");
    ASSERT_TRUE(kit::test::click(kPitchingOverrides, C::Exit));
    kit::test::waitIdle();
    EXPECT_FALSE(kit::formExists(kPitchingOverrides.name()));
    EXPECT_EQ(kPitchingTab.text(P::CloserTitle), d.gPitcherName.value(me, 4) + " (CL)");
}

} // namespace
