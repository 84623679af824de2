// The individual player reports page FORM33 offscreen in the statistical
// reports window over generated leagues: the player search list, the
// opening's labels and size, the team selector (the award contenders, in a
// 24- and a 16-team league), the refresh request, the search and the tabs
// with FORM31's period selector, the "Parks" button, and the lists' shared
// machinery over a scripted list (the fill contract, rows without gaps, the
// jump's row, the link after a sort, the keys, the clicks that do nothing and
// the fill error); the award voting window's "View Candidates".
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/module_links.h"
#include "app/registry_office.h"
#include "app/registry_reports.h"
#include "app/window_dispatch.h"
#include "engines/rules/tradedesk.h"
#include "engines/stats/awards.h"
#include "frame/globals.h"
#include "frame/startup.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/formref_driver.h"
#include "kit/forms.h"
#include "kit/listview.h"
#include "kit/msgbox.h"
#include "kit/testdriver.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/propertykey.h"
#include "platform/runtime_error.h"
#include "platform/strings.h"
#include "server/leagueloader.h"
#include "support/league_models.h"
#include "support/player_database.h"
#include "support/tempdir.h"
#include "ui/listview.h"
#include "ui/module_services.h"
#include "ui/palette.h"
#include "windows/manager/workbench_key.h"
#include "windows/office/award_voting.h"
#include "windows/office/award_voting_controls.h"
#include "windows/portal/loading_popup.h"
#include "windows/reports/player_lists.h"
#include "windows/reports/player_reports_page.h"
#include "windows/reports/statistical_reports.h"

namespace {

using C = PlayerReportsControl;
constexpr auto& P = kPlayerReports;
constexpr int kMine = 7;

LeagueData league(int teams)
{
    LeagueModelOptions o;
    o.teams = teams;
    o.myTeam = kMine;
    return hlxtest::generatedLeague(o);
}

// The entry of a name that is the only one of the league with it (team 3, batter slot 0, number 4711).
std::vector<std::string> entriesOf(LeagueData d, const std::string& name)
{
    d.gBatterName.set(3, 0, name);
    d.gBatterNumber.set(3, 0, 4711);
    std::vector<std::string> out;
    for (const std::string& e : playerSearchList(d))
        if (e.find("|03:b:004711") != std::string::npos)
            out.push_back(e);
    return out;
}

} // namespace

TEST(PlayerSearchList, EveryNamedSlotOfAFullLeagueHasAnEntry)
{
    LeagueData d = league(24);
    for (int t = 1; t <= 24; ++t) {
        for (int s = 0; s <= d.brLimit; ++s)
            d.gBatterName.set(t, s, "Bat Man" + std::to_string(t * 100 + s));
        for (int s = 0; s <= d.prLimit; ++s)
            d.gPitcherName.set(t, s, "Arm Man" + std::to_string(t * 100 + s));
    }
    int error = 0;
    const std::vector<std::string> all = playerSearchList(d, &error);
    EXPECT_EQ(all.size(), 960u);
    EXPECT_EQ(error, 0);
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
}

TEST(PlayerSearchList, ShownNamesOfTheEntries)
{
    struct Case {
        const char* name;
        const char* entry; // "" for none
    };
    const Case cases[] = {
        {"Zeb Quarry", "Quarry, Zeb|03:b:004711"},
        {"  Zeb   Quarry ", ""}, // a name starting with a blank has none
        {"OPEN", ""},
        {"Abe van der Quill", "van der Quill, Abe|03:b:004711"},
        {"Ozzie", "Ozzie, ?|03:b:004711"},
        {"Zeb  Quarry", "Quarry, Zeb|03:b:004711"},
        // a career mark stays where the name has it: leading, at the start of the first part; trailing
        {"\x99Zeb Quarry", "Quarry, \x99Zeb|03:b:004711"},
        {"Zeb Quarry\x99", "Quarry\x99, Zeb|03:b:004711"},
    };
    const LeagueData d = league(24);
    for (const Case& c : cases) {
        const std::vector<std::string> got = entriesOf(d, c.name);
        if (*c.entry == 0)
            EXPECT_TRUE(got.empty()) << c.name;
        else
            EXPECT_EQ(got, std::vector<std::string>{c.entry}) << c.name;
    }
}

TEST(PlayerSearchList, TradedAndReleasedMarks)
{
    struct Case {
        float traded, gone;
        int contract; // fields 0, 1 and 2 each
        const char* shown;
    };
    const Case cases[] = {
        {0, 0, 1, "Quarry, Zeb"},    {1, 0, 1, "Quarry, Zeb (T)"}, {0, 2, 0, "Quarry, Zeb (R)"},
        {0, 2, 1, "Quarry, Zeb"},    {1, 2, 0, "Quarry, Zeb (R)"}, {2, 1, 0, "Quarry, Zeb"},
    };
    for (const Case& c : cases) {
        LeagueData d = league(24);
        d.gBatterCondition.set(3, 0, 0, 0, c.traded);
        d.gBatterCondition.set(3, 0, 2, 0, c.gone);
        for (int f = 0; f <= 2; ++f)
            d.gBatterContract.set(3, f, 0, c.contract);
        const std::vector<std::string> got = entriesOf(d, "Zeb Quarry");
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0], std::string(c.shown) + "|03:b:004711") << c.traded << " " << c.gone << " " << c.contract;
    }
}

TEST(PlayerSearchList, SameNamesStayApartAndLowerCaseComesLast)
{
    LeagueData d = league(24);
    const struct {
        int team;
        bool batter;
        int slot, number;
    } same[] = {{5, false, 2, 400}, {5, true, 3, 500}, {3, true, 4, 900}, {5, true, 6, 450}};
    for (const auto& s : same) {
        (s.batter ? d.gBatterName : d.gPitcherName).set(s.team, s.slot, std::string("Sam Tolliver"));
        (s.batter ? d.gBatterNumber : d.gPitcherNumber).set(s.team, s.slot, s.number);
    }
    d.gBatterName.set(4, 1, std::string("Kees de Vries"));
    const std::vector<std::string> all = playerSearchList(d);
    std::vector<std::string> tollivers;
    for (const std::string& e : all)
        if (e.rfind("Tolliver, Sam|", 0) == 0)
            tollivers.push_back(e);
    EXPECT_EQ(tollivers, (std::vector<std::string>{"Tolliver, Sam|03:b:000900", "Tolliver, Sam|05:b:000450",
                                                   "Tolliver, Sam|05:b:000500", "Tolliver, Sam|05:p:000400"}));
    // every name shown in lower case after every one in upper case
    const auto lower = [](const std::string& e) { return e[0] >= 'a' && e[0] <= 'z'; };
    const auto firstLower = std::find_if(all.begin(), all.end(), lower);
    ASSERT_NE(firstLower, all.end());
    EXPECT_EQ(*firstLower, "de Vries, Kees|04:b:" + zeroPadded(d.gBatterNumber.get(4, 1), 6));
    EXPECT_TRUE(std::all_of(firstLower, all.end(), [](const std::string& e) { return e[0] >= 'a'; }));
}

namespace {

// The page in an open FORM31 over a generated league, with the workbench scripted.
class PlayerReportsPage : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        registerWindow(loadingPopupWindow());
        definePalette();
    }
    void SetUp() override
    {
        registerReportsWindows();
        registerOfficeWindows();
        // the award voting window writes its ballot into the league folder
        savedDataFolder_ = nb_data_loc;
        nb_data_loc = dir_.path().string() + "/";
        playerListsReset();
        gLeague = league(24);
        gWorkbenchTeam = 0;
        gReportJump.clear();
        gListFontSet = 0;
        opened_.clear();
        installModuleServices();
        moduleServices().workbench = [this](const std::string&, const std::string& key) { opened_.push_back(key); };
        kit::test::setScriptedBoxes(true);
        kit::test::takeRecordedBoxes();
        kit::setCallbacks({nullptr, EZ_DesignWindow, EZ_Events});
    }
    void TearDown() override
    {
        kit::test::closeAllForms();
        kit::test::waitIdle();
        kit::setCallbacks({});
        kit::test::setScriptedBoxes(false);
        moduleServices() = ModuleServices{};
        playerListsReset();
        gLeague = LeagueData();
        gReportJump.clear();
        gListFontSet = 1;
        nb_data_loc = savedDataFolder_;
    }
    hlxtest::TempDir dir_;
    std::string savedDataFolder_;
    hlxtest::OpenPlayerDatabase playerDatabase_; // the split lists read their markers
    // The window opened on the individual page (its form is made when first shown).
    void open()
    {
        FORM31_Display("");
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formExists(kStatisticalReports.name()));
        ASSERT_TRUE(kit::test::chooseItem(kStatisticalReports, StatisticalReportsControl::Category, 2));
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formExists(P.name()));
    }
    static const PlayerList& list(int n) { return *playerList(n); }
    // The players the rows of list n show, top to bottom.
    static std::vector<PlayerRowId> rowsOf(int n)
    {
        std::vector<PlayerRowId> out;
        for (int r = 0; r < kit::lvRowCount(P.name(), list(n).control); ++r)
            out.push_back(playerListRow(list(n), r));
        return out;
    }
    // Whether every player row of every list shows a player of the team (and
    // some list has them); the staff, team and position rows show no player.
    static bool listsShowTeam(int team)
    {
        int rows = 0;
        for (int n = 1; n <= kPlayerListCount; ++n)
            for (const PlayerRowId& who : rowsOf(n)) {
                if (who.kind == 0)
                    continue;
                if (who.team != team)
                    return false;
                ++rows;
            }
        return rows > 0;
    }
    static std::string expectedPark(int team)
    {
        const std::string park = gLeague.gTeamPark.get(team);
        return numberedField(park, 1, ',') + " - " + numberedField(park, 2, ',');
    }
    static bool periodShown() { return kStatisticalReports.visible(StatisticalReportsControl::Period); }
    std::vector<std::string> opened_;
};

} // namespace

TEST_F(PlayerReportsPage, OpensOnTheOwnersTeamWithItsLabelsAndTheSearchBox)
{
    open();
    EXPECT_EQ(P.selected(C::Team), kMine);
    EXPECT_EQ(P.itemText(C::Team, 0), "Please Select ...");
    EXPECT_EQ(P.itemText(C::Team, 25), "(Award Contenders)");
    EXPECT_EQ(P.text(C::Park), expectedPark(kMine));
    EXPECT_EQ(P.text(C::Owner), numberedField(gLeague.gTeamOwnership.get(kMine), 2, '|'));
    ASSERT_EQ(static_cast<size_t>(P.itemCount(C::Search)), gPlayerSearchList.size());
    EXPECT_EQ(P.itemText(C::Search, 3), numberedField(gPlayerSearchList[3], 1, '|'));
    EXPECT_TRUE(listsShowTeam(kMine));
    EXPECT_EQ(P.itemCount(C::Tabs), 10);
    EXPECT_TRUE(P.layerVisible(1));
    EXPECT_TRUE(P.enabled(C::Parks));
    // the page fills its pager, and cannot be made smaller than its design
    // (125 by 37)
    const kit::Place opening = kit::formPlaceOf(P.name());
    const kit::Place pager = kStatisticalReports.placeOf(StatisticalReportsControl::IndividualPager);
    EXPECT_NEAR(opening.width, pager.width, 0.01);
    EXPECT_NEAR(opening.height, pager.height, 0.01);
    kit::formPlace(P.name(), 0, 0, opening.width / 2, opening.height / 2);
    kit::test::waitIdle();
    EXPECT_GE(kit::formPlaceOf(P.name()).width, 125 - 0.01);
    EXPECT_GE(kit::formPlaceOf(P.name()).height, 37 - 0.01);
    // closing releases the search list
    kit::formClose(kStatisticalReports.name());
    kit::test::waitIdle();
    EXPECT_TRUE(gPlayerSearchList.empty());
}

TEST_F(PlayerReportsPage, OpeningOnATeamPastTheLeagueLeavesTheLabelsEmpty)
{
    open();
    for (int team : {25, 30, 0}) {
        P.setText(C::Park, "park");
        P.setText(C::Owner, "owner");
        gWorkbenchTeam = team;
        kit::test::sendEvent(P.name(), 0, kit::EvShown, 0);
        EXPECT_EQ(P.text(C::Park), "") << team;
        EXPECT_EQ(P.text(C::Owner), "") << team;
    }
}

TEST_F(PlayerReportsPage, TeamSelectorChoices)
{
    for (int teams : {24, 16}) {
        gLeague = league(teams);
        ASSERT_EQ(awardContendersFillOn(gLeague).mvp.empty(), false);
        open();
        // "(Award Contenders)": every list for the team past the league's, both labels empty
        ASSERT_TRUE(kit::test::chooseItem(P, C::Team, teams + 1));
        kit::test::waitIdle();
        EXPECT_EQ(gWorkbenchTeam, teams + 1);
        EXPECT_TRUE(listsShowTeam(teams + 1)) << teams;
        EXPECT_EQ(P.text(C::Park), "");
        EXPECT_EQ(P.text(C::Owner), "");
        // a team: its lists and labels
        ASSERT_TRUE(kit::test::chooseItem(P, C::Team, 2));
        EXPECT_TRUE(listsShowTeam(2));
        EXPECT_EQ(P.text(C::Park), expectedPark(2));
        // "Please Select ..." changes nothing
        ASSERT_TRUE(kit::test::chooseItem(P, C::Team, 0));
        EXPECT_EQ(gWorkbenchTeam, 2);
        EXPECT_TRUE(listsShowTeam(2));
        EXPECT_EQ(P.text(C::Park), expectedPark(2));
        kit::test::closeAllForms();
        kit::test::waitIdle();
    }
}

TEST_F(PlayerReportsPage, RefreshRequestShowsTheTeamButKeepsTheLabels)
{
    open();
    gWorkbenchTeam = 3;
    kit::test::sendEvent(P.name(), 0, kit::EvPosted, 99);
    EXPECT_EQ(P.selected(C::Team), 3);
    EXPECT_TRUE(listsShowTeam(3));
    EXPECT_EQ(P.text(C::Park), expectedPark(kMine));
    // any other value does nothing
    gWorkbenchTeam = 4;
    kit::test::sendEvent(P.name(), 0, kit::EvPosted, 98);
    EXPECT_EQ(P.selected(C::Team), 3);
    EXPECT_TRUE(listsShowTeam(3));
}

// The page opens with the Batting tab's list alone; another tab's list is
// made when the tab is first shown, with the rows of the team the page shows
// then (not the owner's team its making would show on a page made anew).
TEST_F(PlayerReportsPage, ATabsListIsMadeWhenFirstShownForThePagesTeam)
{
    open();
    EXPECT_TRUE(P.layerMade(1));
    for (int tab = 2; tab <= kPlayerListCount; ++tab)
        EXPECT_FALSE(P.layerMade(tab)) << tab;
    ASSERT_NE(kMine, 3);
    ASSERT_TRUE(kit::test::chooseItem(P, C::Team, 3));
    ASSERT_TRUE(kit::test::chooseItem(P, C::Tabs, 4)); // Defense
    EXPECT_TRUE(P.layerMade(5));
    EXPECT_TRUE(P.layerVisible(5));
    EXPECT_FALSE(P.layerMade(6));
    EXPECT_EQ(gWorkbenchTeam, 3);
    int players = 0;
    for (const PlayerRowId& who : rowsOf(5))
        if (who.kind != 0) {
            EXPECT_EQ(who.team, 3);
            ++players;
        }
    EXPECT_GT(players, 0);
    // the list takes the page's width, as the lists made with it
    EXPECT_NEAR(P.placeOf(C::Defense).width, P.placeOf(C::Batting).width, 0.01);
}

TEST_F(PlayerReportsPage, SearchTabsAndThePeriodSelector)
{
    open();
    kit::test::chooseItem(kStatisticalReports, StatisticalReportsControl::Category, 2);
    kit::test::waitIdle();
    // the tabs show their layers; Position hides the period selector, Batting shows it
    struct Case {
        int tab;
        bool period;
    };
    for (const Case& c : {Case{8, false}, Case{1, true}, Case{6, false}, Case{9, true}, Case{10, false}, Case{5, true}}) {
        ASSERT_TRUE(kit::test::chooseItem(P, C::Tabs, c.tab - 1));
        EXPECT_TRUE(P.layerVisible(c.tab)) << c.tab;
        EXPECT_EQ(periodShown(), c.period) << c.tab;
    }
    // a pitcher of team 12 chosen while Defense shows: Pitching, his team and his row
    int entry = -1, slot = -1;
    for (int s = 0; s <= gLeague.prLimit && entry < 0; ++s) {
        const std::string name = gLeague.gPitcherName.get(12, s);
        const std::string key = "|12:p:" + zeroPadded(gLeague.gPitcherNumber.get(12, s), 6);
        for (size_t i = 0; i < gPlayerSearchList.size() && playerSlotListed(name); ++i)
            if (gPlayerSearchList[i].find(key) != std::string::npos) {
                entry = static_cast<int>(i);
                slot = s;
            }
    }
    ASSERT_GE(entry, 0);
    ASSERT_TRUE(kit::test::chooseItem(P, C::Search, entry));
    EXPECT_EQ(P.selected(C::Tabs), 2);
    EXPECT_TRUE(P.layerVisible(3));
    EXPECT_EQ(P.selected(C::Team), 12);
    EXPECT_EQ(gWorkbenchTeam, 12);
    EXPECT_TRUE(listsShowTeam(12));
    EXPECT_EQ(playerListRow(list(3), kit::lvSelectedRow(P.name(), list(3).control)), (PlayerRowId{12, kPitcherSlot, slot}));
    // a search for a player who has left the team keeps the team shown
    ASSERT_TRUE(kit::test::chooseItem(P, C::Team, 4));
    gLeague.gPitcherNumber.set(12, slot, 1);
    ASSERT_TRUE(kit::test::chooseItem(P, C::Search, entry == 0 ? 1 : 0));
    ASSERT_TRUE(kit::test::chooseItem(P, C::Search, entry));
    EXPECT_NE(gWorkbenchTeam, 12);
    EXPECT_EQ(P.selected(C::Team), gWorkbenchTeam);
    EXPECT_TRUE(listsShowTeam(gWorkbenchTeam));
}

TEST_F(PlayerReportsPage, ViewCandidatesOpensTheIndividualPageOnTheAwardContenders)
{
    awardContendersFillOn(gLeague);
    FORM46_Display("");
    kit::test::waitIdle();
    ASSERT_TRUE(kit::formExists(kAwardVoting.name()));
    ASSERT_TRUE(kAwardVoting.enabled(AwardVotingControl::ViewCandidates));
    ASSERT_TRUE(kit::test::click(kAwardVoting, AwardVotingControl::ViewCandidates));
    kit::test::waitIdle();
    ASSERT_TRUE(kit::formExists(P.name()));
    EXPECT_EQ(kStatisticalReports.selected(StatisticalReportsControl::Category), 2);
    EXPECT_TRUE(kStatisticalReports.layerVisible(3));
    EXPECT_EQ(P.selected(C::Team), 25);
    EXPECT_EQ(P.itemText(C::Team, 25), "(Award Contenders)");
    EXPECT_EQ(gWorkbenchTeam, 25);
    EXPECT_TRUE(listsShowTeam(25));
}

// ---- the lists' machinery over a scripted list 1 ----------------------------------------------

namespace {

class PlayerListMachinery : public PlayerReportsPage {
protected:
    void SetUp() override
    {
        PlayerReportsPage::SetUp();
        PlayerList& l = *playerList(1);
        l.report.columns = "{3}{L}|PLAYER{20}{L}|HR{6}{R}";
        l.slotCells = [](int team, int slot) {
            return std::vector<std::string>{playerNameCell(gLeague.gBatterName.get(team, slot)),
                                            std::to_string((slot * 7) % 10)};
        };
    }
    static int control() { return list(1).control; }
    static std::string cell(int row, int column) { return kit::lvCell(P.name(), control(), row, column); }
    // Clicks row r of list 1 at x pixels from the list's left edge, or `below` pixels under the row.
    static bool clickRow(int r, int x, int below = 0)
    {
        int cx = 0, cy = 0;
        if (!kit::test::itemPlace(P.name(), control(), r, cx, cy))
            return false;
        const int y = cy + (below > 0 ? kit::lvRowHeight(P.name(), control()) / 2 + below : 0);
        return kit::test::pointerPress(P.name(), control(), x, y) && kit::test::pointerRelease(P.name(), control(), x, y);
    }
};

} // namespace

TEST_F(PlayerListMachinery, FillContractRowsAndTheJump)
{
    // team 6: open slots between players
    for (int s : {0, 2, 3, 7})
        gLeague.gBatterName.set(6, s, std::string("OPEN"));
    // team 8: every slot open
    for (int s = 0; s <= gLeague.brLimit; ++s)
        gLeague.gBatterName.set(8, s, std::string("OPEN"));
    gReportJump = "3|1|06|05";
    open();
    ASSERT_TRUE(kit::test::chooseItem(P, C::Team, 6));
    const std::vector<PlayerRowId> rows = rowsOf(1);
    std::vector<PlayerRowId> expected;
    for (int s = 0; s <= gLeague.brLimit; ++s)
        if (playerSlotListed(gLeague.gBatterName.get(6, s)))
            expected.push_back({6, kBatterSlot, s});
    EXPECT_EQ(rows, expected);
    // the jump's slot 5 selects the row of that player, the third row
    EXPECT_EQ(kit::lvSelectedRow(P.name(), control()), 2);
    EXPECT_EQ(cell(2, 1), " " + gLeague.gBatterName.get(6, 5));
    // -1 leaves the list as it is
    const int before = kit::lvRowCount(P.name(), control());
    playerListFill(1, -1);
    EXPECT_EQ(kit::lvRowCount(P.name(), control()), before);
    EXPECT_EQ(rowsOf(1), expected);
    // a team of open slots: an empty list, no error, no selection
    gReportJump.clear();
    ASSERT_TRUE(kit::test::chooseItem(P, C::Team, 8));
    EXPECT_EQ(kit::lvRowCount(P.name(), control()), 0);
    EXPECT_EQ(kit::lvSelectedRow(P.name(), control()), -1);
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

TEST_F(PlayerListMachinery, LinkOpensTheRowsPlayerAfterASort)
{
    // two players of one name on the team
    gLeague.gBatterName.set(kMine, 4, std::string("Sam Tolliver"));
    gLeague.gBatterName.set(kMine, 9, std::string("Sam Tolliver"));
    // players the player database does not know: their keys read no database
    for (int s = 0; s <= gLeague.brLimit; ++s)
        gLeague.gBatterDbId.set(kMine, s, 0);
    open();
    // the last row carries keys like every other
    const int last = kit::lvRowCount(P.name(), control()) - 1;
    ASSERT_GT(last, 3);
    EXPECT_NE(cell(last, 2).find(kSortKeyMarker), std::string::npos);
    // the HR column sorted (descending), then every row's link opens the player it shows
    kit::test::sendEvent(P.name(), control(), kit::EvChange, 2);
    for (int r = 0; r <= std::min(last, 7); ++r) {
        const PlayerRowId who = playerListRow(list(1), r);
        ASSERT_EQ(who.team, kMine);
        EXPECT_EQ(cell(r, 1), " " + gLeague.gBatterName.get(kMine, who.slot));
        opened_.clear();
        ASSERT_TRUE(clickRow(r, 6));
        kit::test::waitIdle();
        ASSERT_EQ(opened_, std::vector<std::string>{workbenchPlayerKey(1, kMine, kBatterSlot, who.slot)}) << r;
        EXPECT_TRUE(playerListLinkPressed(list(1), r));
        EXPECT_FALSE(playerListLinkPressed(list(1), r == 0 ? 1 : 0));
    }
    const std::vector<PlayerRowId> shown = rowsOf(1);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end(), [](const PlayerRowId& a, const PlayerRowId& b) {
        return (a.slot * 7) % 10 > (b.slot * 7) % 10;
    }));
    // a click in another column, or below the last row, opens nothing
    opened_.clear();
    ASSERT_TRUE(clickRow(0, 120));
    ASSERT_TRUE(clickRow(last, 6, 5));
    kit::test::waitIdle();
    EXPECT_TRUE(opened_.empty());
}

TEST_F(PlayerListMachinery, AnErrorStopsTheFillAndSaysWhichList)
{
    open();
    PlayerList& l = *playerList(1);
    int cells = 0;
    l.slotCells = [&cells](int team, int slot) {
        if (++cells == 3)
            raiseError(kErrSubscript);
        return std::vector<std::string>{playerNameCell(gLeague.gBatterName.get(team, slot)), "1"};
    };
    kit::test::takeRecordedBoxes();
    kit::test::scriptAnswer("OK");
    EXPECT_FALSE(playerListFill(1, 1));
    EXPECT_EQ(kit::lvRowCount(P.name(), control()), 2);
    const std::vector<kit::test::RecordedBox> boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Error  9 filling listview 33/1");
}
