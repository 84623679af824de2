// The contracts tab of the manager controls over a generated league: the
// two contract lists, the notifications with the salary commitments, the
// combos and rows that open the contract signing window, and the refill when
// that window closes.
#include "windows/manager/manager_controls_fixture.h"

#include <cmath>
#include <cstdio>

#include "app/registry_personnel.h"
#include "engines/rules/contractdesk.h"
#include "platform/textvalue.h"
#include "engines/rules/roster.h"
#include "engines/stats/briefing.h"
#include "frame/startup.h"
#include "kit/forms.h"
#include "kit/listview.h"
#include "leaguedata/programarrays.h"
#include "ui/module_services.h"
#include "windows/manager/manager_tab_contracts.h"
#include "windows/personnel/contract_signing_controls.h"

namespace {

using hlxtest::ManagerControlsFixture;
using hlxtest::waitFor;
using T = ContractsTabControl;

class ServerContractsTab : public ManagerControlsFixture {
protected:
    void SetUp() override
    {
        ManagerControlsFixture::SetUp();
        registerPersonnelWindows();
        // the salary grid is a program array start-up makes
        createProgramArrays();
    }
    void openContracts()
    {
        openManager();
        ASSERT_TRUE(kit::test::chooseItem(kManagerControls, ManagerControlsControl::Tabs, 5));
        kit::test::waitIdle();
        ASSERT_TRUE(kManagerControls.layerVisible(6));
    }
    static std::string cell(T list, int row, int column)
    {
        return kit::lvCell(kContractsTab.name(), kContractsTab.id(list), row, column);
    }
    static int rows(T list) { return kit::lvRowCount(kContractsTab.name(), kContractsTab.id(list)); }
    static std::string commitmentLine()
    {
        return "for this season are running at the rate of " +
               thousandsMaskText(static_cast<long long>(std::floor(salaryCommitmentsOf(gLeague, gLeague.gMyTeam)))) +
               " units.";
    }
};

TEST_F(ServerContractsTab, ListsShowEveryContractAndTheCommitments)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    load(env);
    openContracts();
    const LeagueData& d = gLeague;
    const int me = d.gMyTeam;

    int batters = 0;
    for (int s = 0; s <= d.brLimit; ++s)
        batters += d.gBatterName.get(me, s) != "OPEN";
    ASSERT_EQ(rows(T::Batters), batters);
    ASSERT_EQ(rows(T::Pitchers), d.prLimit + 1);
    for (int r = 0; r < rows(T::Batters); ++r) {
        const int s = contractRowSlot(1, r);
        ASSERT_GE(s, 0);
        SCOPED_TRACE(d.gBatterName.get(me, s));
        EXPECT_EQ(cell(T::Batters, r, 5), d.gBatterName.get(me, s));
        EXPECT_EQ(cell(T::Batters, r, 8), std::to_string(d.gBatterContract.get(me, 4, s)));
        EXPECT_EQ(cell(T::Batters, r, 9), std::to_string(d.gBatterContract.get(me, 0, s)));
        EXPECT_EQ(cell(T::Batters, r, 13), maskText(getSalary(me, 1, s), "* "));
        EXPECT_EQ(kit::lvCellImage(kContractsTab.name(), kContractsTab.id(T::Batters), r, 7),
                  contractTypeImage(d.gBatterContract.get(me, 2, s)));
    }
    // the combos list the filled slots; the texts are the tab's
    EXPECT_EQ(kContractsTab.itemCount(T::BatterPick), batters);
    const std::string notes = kContractsTab.text(T::Notifications);
    EXPECT_EQ(notes.rfind("Notifications:", 0), 0u) << notes;
    EXPECT_NE(notes.find(commitmentLine()), std::string::npos) << notes;
    EXPECT_NE(kContractsTab.text(T::Abbreviations).find("  PTD - Paid to Date"), std::string::npos);
}

TEST_F(ServerContractsTab, SigningWindowOpensForTheChosenPlayerAndItsClosingRefillsTheTab)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    load(env);
    openContracts();
    const int me = gLeague.gMyTeam;

    // the pitcher combo's second item
    ASSERT_TRUE(kit::test::chooseItem(kContractsTab, T::PitcherPick, 1));
    kit::test::waitIdle();
    ASSERT_TRUE(kit::formExists(kContractSigning.name()));
    EXPECT_EQ(gContractSide, 2);
    EXPECT_EQ(gSelPitcherSlot, 1);
    EXPECT_EQ(kContractSigning.text(ContractSigningControl::Caption).rfind(gLeague.gPitcherName.get(me, 1), 0), 0u);

    // a contract changed while the window is open shows once it closes
    gLeague.gPitcherContract.set(me, 0, 1, 2);
    gLeague.gPitcherContract.set(me, 2, 1, 1);
    gLeague.gPitcherSalaryBase.set(me, 1, gLeague.gPitcherSalaryBase.get(me, 1) + 1000);
    ASSERT_TRUE(kit::test::click(kContractSigning, ContractSigningControl::Exit));
    kit::test::waitIdle();
    EXPECT_FALSE(kit::formExists(kContractSigning.name()));
    EXPECT_EQ(cell(T::Pitchers, 1, 13), maskText(getSalary(me, 2, 1), "* "));
    EXPECT_NE(kContractsTab.text(T::Notifications).find(commitmentLine()), std::string::npos);
    EXPECT_EQ(gSelPitcherSlot, 1) << "the choice stays after closing";
}

TEST_F(ServerContractsTab, RowClickOpensTheSigningWindowAndAnOpenRowDoesNothing)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    load(env);
    const int me = gLeague.gMyTeam;
    openContracts();
    const std::string f = kContractsTab.name();
    const int list = kContractsTab.id(T::Batters);
    int x = 0, y = 0;
    ASSERT_TRUE(kit::test::itemPlace(f, list, 2, x, y));
    // the name column: to the right of the five icon columns
    int nameX = 0;
    for (int c = 0; c < 5; ++c)
        nameX += kit::lvColumnWidth(f, list, c);
    ASSERT_TRUE(kit::test::pointerPress(f, list, nameX + 4, y));
    ASSERT_TRUE(kit::test::pointerRelease(f, list, nameX + 4, y));
    ASSERT_TRUE(waitFor([] { return kit::formExists(kContractSigning.name()); }));
    EXPECT_EQ(gContractSide, 1);
    EXPECT_EQ(gSelBatterSlot, contractRowSlot(1, 2));
    EXPECT_EQ(kContractsTab.selected(T::BatterPick), 2);
    kit::formClose(kContractSigning.name());
    kit::test::waitIdle();

    // the link column opens the player workbench, not the signing window
    std::string key;
    moduleServices().workbench = [&key](const std::string&, const std::string& k) { key = k; };
    ASSERT_TRUE(kit::test::pointerPress(f, list, 3, y));
    ASSERT_TRUE(kit::test::pointerRelease(f, list, 3, y));
    kit::test::waitIdle();
    moduleServices().workbench = nullptr;
    const int s = contractRowSlot(1, 2);
    char number[8];
    std::snprintf(number, sizeof number, "%05d", gLeague.gBatterNumber.get(me, s));
    EXPECT_EQ(key.rfind(std::string("1,") + number + ",", 0), 0u) << key;
    EXPECT_FALSE(kit::formExists(kContractSigning.name()));

    // an open pitcher slot keeps a row that opens nothing
    const int open = gLeague.prLimit;
    ASSERT_EQ(gLeague.gPitcherName.get(me, open), "OPEN");
    const int pitchers = kContractsTab.id(T::Pitchers);
    kit::test::sendEvent(f, pitchers, kit::EvListClick, open);
    kit::test::waitIdle();
    EXPECT_FALSE(kit::formExists(kContractSigning.name()));
}

} // namespace
