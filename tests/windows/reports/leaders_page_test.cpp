// The leaders page FORM34 in an open FORM31 offscreen over a generated
// league of 16 teams and a key store of the test's own: the qualifier
// selectors (nothing stored, stored choices, a choice, "Restore Defaults"),
// the lists they fill, the team scope and period of FORM31's selectors, the
// position selector, the check marks of the owner's rows, the first cell
// that opens the player workbench, and tabs that refill nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engines/rules/tradedesk.h"
#include "engines/stats/defratings.h"
#include "frame/startup.h"
#include "kit/controls.h"
#include "kit/fonts.h"
#include "kit/formref_driver.h"
#include "kit/listview.h"
#include "kit/mdi.h"
#include "kit/msgbox.h"
#include "leaguedata/playerdb_files.h"
#include "leaguedata/playername.h"
#include "leaguedata/workbench_state.h"
#include "platform/registry.h"
#include "platform/strings.h"
#include "server/leagueloader.h"
#include "support/datafolder_cache.h"
#include "support/league_models.h"
#include "support/programstate.h"
#include "ui/statusimages.h"
#include "windows/manager/workbench_key.h"
#include "windows/reports/leaders_page.h"
#include "windows/reports/reports_window_fixture.h"

namespace {

using L = LeadersControl;
constexpr auto& P = kLeadersPage;
using R = StatisticalReportsControl;
constexpr auto& W = kStatisticalReports;
constexpr int kMine = 2;
constexpr int kSeason = 1;
constexpr int kTest = 5; // the team of the boundary cases, 162 games

constexpr L kListControls[kLeaderLists] = {L::Offense, L::Starters, L::Relievers, L::Catchers, L::Fielders};

LeagueData league()
{
    LeagueModelOptions o;
    o.teams = 16;
    o.myTeam = kMine;
    LeagueData d = hlxtest::generatedLeague(o);
    d.gTeamRecord.set(kSeason, kTest, 1, 81);
    d.gTeamRecord.set(kSeason, kTest, 2, 81);
    d.gTeamRecord.set(kSeason, kTest, 3, 0);
    const auto batter = [&d](int s, int sf) {
        for (int k = 0; k <= kBattingStatBound; ++k)
            d.gBatterStats.set(kSeason, kTest, s, k, int16_t(0));
        for (auto [n, v] : {std::pair{0, 450}, {1, 120}, {7, 40}, {13, 5}, {15, 4}, {101, 160}})
            d.gBatterStats.set(kSeason, kTest, s, n, int16_t(v));
        d.gBatterStats.set(kSeason, kTest, s, 33, int16_t(sf));
    };
    batter(1, 4); // 503 plate appearances
    batter(2, 3); // 502
    const auto pitcher = [&d](int s, int outs, int reliefOuts, int pool) {
        for (int k = 0; k <= kPitching1StatBound; ++k)
            d.gPitcherStats1.set(kSeason, kTest, s, k, int16_t(0));
        for (int k = 0; k <= kPitching2StatBound; ++k)
            d.gPitcherStats2.set(kSeason, kTest, s, k, int16_t(0));
        d.gPitcherStats1.set(kSeason, kTest, s, 0, int16_t(outs));
        d.gPitcherStats1.set(kSeason, kTest, s, 3, int16_t(outs / 10));
        d.gPitcherStats2.set(kSeason, kTest, s, 0, int16_t(reliefOuts));
        d.gPitcherPool.set(kTest, s, pool);
    };
    pitcher(0, 486, 0, 1); // 162 innings
    pitcher(1, 485, 0, 1);
    pitcher(2, 648, 0, 1); // 216 innings
    pitcher(3, 645, 0, 1); // 215
    pitcher(4, 170, 162, 3); // 54 relief innings
    pitcher(5, 170, 159, 3); // 53
    // the owner's busiest reliever past the qualifier of a full season, so
    // that the owner has a row to mark in the relievers' list whatever his
    // bullpen's use in the generated games
    int busiest = -1;
    for (int s = 0; s <= 17; ++s)
        if (d.gPitcherPool.get(kMine, s) == 3 &&
            (busiest < 0 || d.gPitcherStats2.get(kSeason, kMine, s, 0) > d.gPitcherStats2.get(kSeason, kMine, busiest, 0)))
            busiest = s;
    if (busiest >= 0) {
        const int relief = std::max<int>(d.gPitcherStats2.get(kSeason, kMine, busiest, 0), 170);
        d.gPitcherStats2.set(kSeason, kMine, busiest, 0, int16_t(relief));
        d.gPitcherStats1.set(kSeason, kMine, busiest, 0,
                             int16_t(std::max<int>(d.gPitcherStats1.get(kSeason, kMine, busiest, 0), relief)));
    }
    return d;
}

class LeadersPage : public ReportsWindowTest {
protected:
    static void SetUpTestSuite()
    {
        ReportsWindowTest::SetUpTestSuite();
        statusImagesBuild();
    }
    void SetUp() override
    {
        setUpWindow({}, EZ_Events);
        registerReportsWindows(); // the page hooks, which every test's end clears
        gLeague = league();
        opened_.clear();
        moduleServices().workbench = [this](const std::string& parent, const std::string& key) {
            opened_.push_back(parent + "|" + key);
            teamWhileOpening_ = gWorkbenchTeam;
        };
        gWorkbenchCaller.clear();
    }
    void open()
    {
        FORM31_Display("");
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formExists(W.name()));
        ASSERT_TRUE(kit::test::chooseItem(W, R::Category, 5));
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formExists(P.name()));
        ASSERT_TRUE(kit::mdiClientShown(W.name()));
        ASSERT_TRUE(kit::mdiMaximised(P.name()));
    }
    static void store(const char* name, uint32_t position)
    {
        regWriteNumber(HKEY_CURRENT_USER, kProgramKey, name, position);
    }
    static uint32_t stored(const char* name)
    {
        uint32_t n = 999;
        EXPECT_TRUE(regReadNumber(HKEY_CURRENT_USER, kProgramKey, name, n)) << name;
        return n;
    }
    static int control(LeaderList list) { return P.id(kListControls[static_cast<int>(list)]); }
    static int rows(LeaderList list) { return kit::lvRowCount(P.name(), control(list)); }
    static std::string cell(LeaderList list, int r, int c) { return kit::lvCell(P.name(), control(list), r, c); }
    // The (team, slot) of the rows shown, top to bottom.
    static std::vector<std::pair<int, int>> shown(LeaderList list)
    {
        std::vector<std::pair<int, int>> out;
        for (const LeaderRow& r : leadersRows(list))
            out.emplace_back(r.team, r.slot);
        return out;
    }
    static bool lists(LeaderList list, int team, int slot)
    {
        const auto who = shown(list);
        return std::find(who.begin(), who.end(), std::pair{team, slot}) != who.end();
    }
    static std::vector<std::string> comboTexts()
    {
        std::vector<std::string> out;
        for (L c : {L::MinPA, L::MinStarterIP, L::MinReliefIP, L::MinDefInn})
            out.push_back(P.text(c));
        return out;
    }
    // Sorts every list by its "Player" column (a refill puts the initial order back).
    static void sortAllByName()
    {
        for (int l = 0; l < kLeaderLists; ++l)
            kit::test::sendEvent(P.name(), control(static_cast<LeaderList>(l)), kit::EvChange, 2);
    }
    static bool initialOrder(LeaderList list)
    {
        std::vector<LeaderRow> again = leadersRows(list);
        for (LeaderRow& r : again) // the fill order is team, then slot
            r.order = r.team * 100 + r.slot;
        leaderSortRows(again, leaderInitialSort(list));
        std::vector<std::pair<int, int>> expected;
        for (const LeaderRow& r : again)
            expected.emplace_back(r.team, r.slot);
        return expected == shown(list);
    }
    hlxtest::ScopedRegistry registry_{dir_.path() / "registry"};
    // the workbench keys of the rows read the players' records
    struct OpenRecords {
        OpenRecords()
        {
            const std::string file = (std::filesystem::path(hlxtest::fullDataFolder()) / "dat" / "db1_struct.db").string();
            EXPECT_EQ(gDb1File.open(file, RecordFile::Access::Read), 0) << file;
        }
        ~OpenRecords() { gDb1File.close(); }
    } records_;
    std::vector<std::string> opened_;
    int teamWhileOpening_ = -1;
};

TEST_F(LeadersPage, OpensUnderTheDefaultQualifiersWhenNothingIsStored)
{
    open();
    EXPECT_EQ(comboTexts(), (std::vector<std::string>{"3.1", "1.00", "0.33", "1.00"}));
    EXPECT_EQ(leadersQualifierHundredths(0), 310);
    EXPECT_EQ(leadersQualifierHundredths(1), 100);
    EXPECT_EQ(leadersQualifierHundredths(2), 33);
    EXPECT_EQ(P.itemCount(L::Tabs), 5);
    EXPECT_TRUE(P.layerVisible(1));
    const struct {
        LeaderList list;
        int slot;
        bool listed;
    } cases[] = {
        {LeaderList::Offense, 1, true},   {LeaderList::Offense, 2, false},  {LeaderList::Starters, 0, true},
        {LeaderList::Starters, 1, false}, {LeaderList::Relievers, 4, true}, {LeaderList::Relievers, 5, false},
        {LeaderList::Starters, 4, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lists(c.list, kTest, c.slot), c.listed) << static_cast<int>(c.list) << "/" << c.slot;
    for (int l = 0; l < kLeaderLists; ++l) {
        const LeaderList list = static_cast<LeaderList>(l);
        ASSERT_GT(rows(list), 0) << l;
        EXPECT_TRUE(initialOrder(list)) << l;
        // the check mark on the owner's rows, never in the offense list
        int marks = 0;
        const std::vector<LeaderRow> listed = leadersRows(list);
        ASSERT_EQ(static_cast<int>(listed.size()), rows(list)) << l;
        for (int r = 0; r < rows(list); ++r) {
            const bool mine = listed[static_cast<size_t>(r)].team == kMine;
            const int image = kit::lvCellImage(P.name(), control(list), r, 0);
            EXPECT_EQ(image, mine && list != LeaderList::Offense ? 17 : -1) << l << "/" << r;
            marks += image == 17 ? 1 : 0;
        }
        if (list != LeaderList::Offense) {
            EXPECT_GT(marks, 0) << l;
        }
        EXPECT_EQ(cell(list, 0, 1), leadersRows(list)[0].cells[1]);
        EXPECT_EQ(trimBlanks(cell(list, 0, 1)), "1");
    }
    // the offense list opens by average, highest first
    for (int r = 1; r < rows(LeaderList::Offense); ++r)
        ASSERT_GE(std::stod(cell(LeaderList::Offense, r - 1, 5)), std::stod(cell(LeaderList::Offense, r, 5)));
    // switching tabs refills nothing: the sorted orders stay
    sortAllByName();
    const auto byName = shown(LeaderList::Catchers);
    for (int tab = 5; tab >= 1; --tab) {
        ASSERT_TRUE(kit::test::chooseItem(P, L::Tabs, tab - 1));
        EXPECT_TRUE(P.layerVisible(tab));
    }
    kit::test::waitIdle();
    EXPECT_EQ(shown(LeaderList::Catchers), byName);
    EXPECT_FALSE(initialOrder(LeaderList::Catchers));
}

TEST_F(LeadersPage, StoredChoicesFillTheListsAtOpening)
{
    const struct {
        uint32_t pa, ipsp, iprp;
        std::vector<std::string> combos;
        int paSlot;
        bool paListed;
        int starterSlot;
        bool starterListed;
        int paHundredths;
    } cases[] = {
        {0, 2, 1, {"2.7", "1.33", "0.33", "1.00"}, 2, true, 3, false, 270},
        {0, 2, 1, {"2.7", "1.33", "0.33", "1.00"}, 2, true, 2, true, 270},
        {20, 1, 1, {"", "1.00", "0.33", "1.00"}, 2, true, 0, true, 0}, // a position beyond the items: qualifier 0
    };
    for (const auto& c : cases) {
        store("leaders_min_pa", c.pa);
        store("leaders_min_ipsp", c.ipsp);
        store("leaders_min_iprp", c.iprp);
        open();
        EXPECT_EQ(comboTexts(), c.combos);
        EXPECT_EQ(leadersQualifierHundredths(0), c.paHundredths);
        EXPECT_EQ(lists(LeaderList::Offense, kTest, c.paSlot), c.paListed);
        EXPECT_EQ(lists(LeaderList::Starters, kTest, c.starterSlot), c.starterListed);
        kit::formClose(W.name());
        kit::test::waitIdle();
    }
}

TEST_F(LeadersPage, ChoicesAreStoredAndRefillTheirLists)
{
    open();
    sortAllByName();
    ASSERT_FALSE(initialOrder(LeaderList::Offense));
    // "2.7": stored as 0, the slot 270, the offense list refilled at once with the 502 batter
    ASSERT_TRUE(kit::test::chooseItem(P, L::MinPA, 0));
    EXPECT_EQ(stored("leaders_min_pa"), 0u);
    EXPECT_EQ(leadersQualifierHundredths(0), 270);
    EXPECT_TRUE(lists(LeaderList::Offense, kTest, 2));
    EXPECT_TRUE(initialOrder(LeaderList::Offense));
    EXPECT_FALSE(initialOrder(LeaderList::Starters)) << "only the offense list is refilled";
    // "1.33" for starters: stored as 2, slot 133, 216 innings pass and 215 do not
    ASSERT_TRUE(kit::test::chooseItem(P, L::MinStarterIP, 2));
    EXPECT_EQ(stored("leaders_min_ipsp"), 2u);
    EXPECT_EQ(leadersQualifierHundredths(1), 133);
    EXPECT_TRUE(lists(LeaderList::Starters, kTest, 2));
    EXPECT_FALSE(lists(LeaderList::Starters, kTest, 3));
    EXPECT_FALSE(lists(LeaderList::Starters, kTest, 0));
    // "4.00" for defence: stored as 5, both defence lists refilled
    ASSERT_TRUE(kit::test::chooseItem(P, L::MinDefInn, 5));
    EXPECT_EQ(stored("leaders_min_inndef"), 5u);
    EXPECT_TRUE(initialOrder(LeaderList::Catchers));
    EXPECT_TRUE(initialOrder(LeaderList::Fielders));
    // Restore Defaults: 4, 1, 1, 2 stored, the defaults shown, all five lists refilled
    sortAllByName();
    ASSERT_TRUE(kit::test::click(P, L::RestoreDefaults));
    kit::test::waitIdle();
    EXPECT_EQ(stored("leaders_min_pa"), 4u);
    EXPECT_EQ(stored("leaders_min_ipsp"), 1u);
    EXPECT_EQ(stored("leaders_min_iprp"), 1u);
    EXPECT_EQ(stored("leaders_min_inndef"), 2u);
    EXPECT_EQ(comboTexts(), (std::vector<std::string>{"3.1", "1.00", "0.33", "1.00"}));
    EXPECT_FALSE(lists(LeaderList::Offense, kTest, 2));
    EXPECT_TRUE(lists(LeaderList::Starters, kTest, 0));
    for (int l = 0; l < kLeaderLists; ++l)
        EXPECT_TRUE(initialOrder(static_cast<LeaderList>(l))) << l;
}

// The rating lists the defence lists stand in are built again under the
// chosen "Min Def Inn / Gm": a regular (2.5 innings a game) and a part-time
// (0.5) catcher and first baseman come and go with the qualifier, and
// "Restore Defaults" builds them under "1.00" again.
TEST_F(LeadersPage, DefensiveQualifierRebuildsTheRatingLists)
{
    constexpr int kRegular = 3, kPartTime = 4;
    const auto fielder = [](int s, int outsPerPosition) {
        for (int k = 0; k <= kBattingStatBound; ++k)
            gLeague.gBatterStats.set(kSeason, kTest, s, k, int16_t(0));
        gLeague.gBatterStats.set(kSeason, kTest, s, 93, int16_t(outsPerPosition)); // catcher
        gLeague.gBatterStats.set(kSeason, kTest, s, 94, int16_t(outsPerPosition)); // first base
        gLeague.gBatterStats.set(kSeason, kTest, s, 71, int16_t(100));              // games at each
        gLeague.gBatterStats.set(kSeason, kTest, s, 72, int16_t(100));
    };
    fielder(kRegular, 162 * 3 * 5 / 2);
    fielder(kPartTime, 162 * 3 / 2);
    ASSERT_NE(gLeague.gBatterDbId.get(kTest, kRegular), gLeague.gBatterDbId.get(kTest, kPartTime));
    store("leaders_min_inndef", 2); // "1.00"
    open();
    ASSERT_TRUE(kit::test::chooseItem(P, L::Tabs, 4));
    ASSERT_TRUE(kit::test::chooseItem(P, L::Position, 0)); // 1B
    ASSERT_TRUE(lists(LeaderList::Catchers, kTest, kRegular));
    ASSERT_FALSE(lists(LeaderList::Catchers, kTest, kPartTime));
    const struct {
        int item;
        bool regular, partTime;
    } cases[] = {{0, true, true}, {1, true, false}, {4, false, false}, {3, true, false}, {0, true, true}};
    for (const auto& c : cases) {
        ASSERT_TRUE(kit::test::chooseItem(P, L::MinDefInn, c.item));
        kit::test::waitIdle();
        SCOPED_TRACE(c.item);
        EXPECT_EQ(lists(LeaderList::Catchers, kTest, kRegular), c.regular);
        EXPECT_EQ(lists(LeaderList::Catchers, kTest, kPartTime), c.partTime);
        EXPECT_EQ(lists(LeaderList::Fielders, kTest, kRegular), c.regular);
        EXPECT_EQ(lists(LeaderList::Fielders, kTest, kPartTime), c.partTime);
        EXPECT_EQ(defensiveRankLookup(2, gLeague.gBatterDbId.get(kTest, kPartTime)).found, c.partTime);
    }
    ASSERT_TRUE(kit::test::click(P, L::RestoreDefaults));
    kit::test::waitIdle();
    EXPECT_TRUE(lists(LeaderList::Catchers, kTest, kRegular));
    EXPECT_FALSE(lists(LeaderList::Catchers, kTest, kPartTime));
    EXPECT_FALSE(lists(LeaderList::Fielders, kTest, kPartTime));
}

TEST_F(LeadersPage, ScopePeriodAndPosition)
{
    open();
    // "N.L. Only": teams 9 to 16 in every list
    ASSERT_TRUE(kit::test::chooseItem(W, R::League, 2));
    for (int l = 0; l < kLeaderLists; ++l) {
        const auto who = shown(static_cast<LeaderList>(l));
        ASSERT_FALSE(who.empty()) << l;
        for (const auto& [team, slot] : who)
            ASSERT_GE(team, 9) << l;
    }
    // DEF RANK keeps the league-wide ranks while "#" counts from 1
    bool gap = false;
    for (int r = 0; r < rows(LeaderList::Fielders); ++r) {
        EXPECT_EQ(trimBlanks(cell(LeaderList::Fielders, r, 1)), std::to_string(r + 1));
        gap = gap || trimBlanks(cell(LeaderList::Fielders, r, 14)) != std::to_string(r + 1);
    }
    EXPECT_TRUE(gap);
    ASSERT_TRUE(kit::test::chooseItem(W, R::League, 0));
    // "CF": the CF rating list's fielders, "CF" in every POS cell
    ASSERT_TRUE(kit::test::chooseItem(P, L::Tabs, 4));
    ASSERT_TRUE(kit::test::chooseItem(P, L::Position, 5));
    EXPECT_EQ(gDefPosFilter, 99);
    ASSERT_GT(rows(LeaderList::Fielders), 0);
    EXPECT_EQ(static_cast<int>(shown(LeaderList::Fielders).size()), rows(LeaderList::Fielders));
    for (int r = 0; r < rows(LeaderList::Fielders); ++r) {
        EXPECT_EQ(cell(LeaderList::Fielders, r, 4), "CF");
        const LeaderRow row = leadersRows(LeaderList::Fielders)[static_cast<size_t>(r)];
        EXPECT_TRUE(defensiveRankLookup(7, gLeague.gBatterDbId.get(row.team, row.slot)).found);
    }
    ASSERT_TRUE(kit::test::chooseItem(P, L::Position, 3));
    EXPECT_EQ(gDefPosFilter, 97);
    EXPECT_EQ(cell(LeaderList::Fielders, 0, 4), "SS");
    // the previous season: the period selector refills the lists with its lines
    ASSERT_TRUE(kit::test::chooseItem(W, R::Period, 0));
    EXPECT_EQ(gStatsScope, 0);
    ASSERT_GT(rows(LeaderList::Offense), 0);
    for (int r = 0; r < std::min(rows(LeaderList::Offense), 5); ++r) {
        const LeaderRow row = leadersRows(LeaderList::Offense)[static_cast<size_t>(r)];
        int pa = 0;
        for (int n : {0, 7, 13, 15, 33})
            pa += gLeague.gBatterStats.get(0, row.team, row.slot, n);
        EXPECT_EQ(trimBlanks(cell(LeaderList::Offense, r, 6)), std::to_string(pa)) << r;
    }
}

TEST_F(LeadersPage, FirstCellOpensTheWorkbenchOnTheRowsPlayer)
{
    open();
    gWorkbenchTeam = 11;
    const struct {
        LeaderList list;
        int tab;
        int kind;
    } cases[] = {{LeaderList::Offense, 1, 1}, {LeaderList::Starters, 2, 2}, {LeaderList::Catchers, 4, 1}};
    for (const auto& c : cases) {
        ASSERT_TRUE(kit::test::chooseItem(P, L::Tabs, c.tab - 1));
        const std::vector<LeaderRow>& rowsNow = leadersRows(c.list);
        const auto at = std::find_if(rowsNow.begin(), rowsNow.end(), [](const LeaderRow& r) { return r.team == 7; });
        ASSERT_NE(at, rowsNow.end()) << c.tab;
        const int r = static_cast<int>(at - rowsNow.begin());
        const int slot = at->slot;
        opened_.clear();
        int x = 0, y = 0;
        const int list = control(c.list);
        kit::lvEnsureVisible(P.name(), list, r);
        kit::test::waitIdle();
        ASSERT_TRUE(kit::test::itemPlace(P.name(), list, r, x, y));
        ASSERT_TRUE(kit::test::pointerPress(P.name(), list, 6, y) && kit::test::pointerRelease(P.name(), list, 6, y));
        kit::test::waitIdle();
        ASSERT_EQ(opened_, std::vector<std::string>{"|" + workbenchPlayerKey(1, 7, c.kind, slot)}) << c.tab;
        EXPECT_EQ(teamWhileOpening_, 7);
        EXPECT_EQ(gWorkbenchTeam, 11) << "the workbench team is back";
        EXPECT_EQ(gWorkbenchCaller, "Form31");
        // a click in another column opens nothing
        opened_.clear();
        ASSERT_TRUE(kit::test::pointerPress(P.name(), list, 90, y) && kit::test::pointerRelease(P.name(), list, 90, y));
        kit::test::waitIdle();
        EXPECT_TRUE(opened_.empty());
    }
}

} // namespace

// Every list's rows act on one click; the pitchers' and catchers' lists
// refuse the kit's pointing hand over them (600), the others show it.
TEST_F(LeadersPage, ThePitchersAndCatchersListsRefuseTheKitsHand)
{
    open();
    const struct {
        LeaderList list;
        int tab;
        bool hand;
    } cases[] = {{LeaderList::Offense, 1, true},   {LeaderList::Starters, 2, false}, {LeaderList::Relievers, 3, false},
                 {LeaderList::Catchers, 4, false}, {LeaderList::Fielders, 5, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        ASSERT_TRUE(kit::test::chooseItem(P, L::Tabs, c.tab - 1));
        kit::test::waitIdle();
        EXPECT_NE(kit::controlProperties(P.name(), control(c.list)).find('A'), std::string::npos);
        EXPECT_EQ(kit::test::sendEvent(P.name(), control(c.list), kit::EvListCursor, 0), c.hand ? 0 : 1);
        ASSERT_TRUE(kit::test::pointerEnter(P.name(), control(c.list), 5, 5));
        kit::test::waitIdle();
        EXPECT_EQ(kit::test::showsHandPointer(P.name(), control(c.list)), c.hand);
        kit::test::pointerLeave(P.name(), control(c.list));
    }
}

// Title clicks through the list's header, as the owner clicks them: the
// shade moves to the column the rows are ordered by (Avg at the opening, PA
// after its click, Player after its), a title that only renumbers ("#")
// leaves it, and Player orders the rows by surname, the names reading
// "Given Surname".
TEST_F(LeadersPage, TheShadeFollowsTheSortAndPlayerSortsBySurname)
{
    open();
    const int list = control(LeaderList::Offense);
    ASSERT_GT(rows(LeaderList::Offense), 5);
    // the columns whose cells of an unselected row show the emphasis fill
    auto shaded = [&]() {
        kit::lvScrollToTop(P.name(), list, 0);
        kit::test::waitIdle();
        const int row = kit::lvSelectedRow(P.name(), list) == 1 ? 2 : 1;
        int cx = 0, cy = 0;
        EXPECT_TRUE(kit::test::itemPlace(P.name(), list, row, cx, cy));
        const std::vector<int> order = kit::lvColumnOrder(P.name(), list);
        const int top = cy - kit::lvRowHeight(P.name(), list) / 2 + 2;
        const int left = cx - kit::lvColumnWidth(P.name(), list, 0) / 2;
        std::vector<int> out;
        int x = left;
        for (size_t p = 0; p < order.size(); ++p) {
            const int w = kit::lvColumnWidth(P.name(), list, static_cast<int>(p));
            if (w > 4 && x + 2 < kit::lvClientWidth(P.name(), list) &&
                kit::lvPixel(P.name(), list, x + 2, top) == kit::colorValue(543))
                out.push_back(order[p]);
            x += w;
        }
        return out;
    };
    EXPECT_EQ(shaded(), std::vector<int>{5}) << "Avg, the opening order";
    const std::vector<LeaderRow> opened = leadersRows(LeaderList::Offense);
    const struct {
        int click;
        int shade;
    } cases[] = {{6, 6}, {1, 6}, {2, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.click);
        ASSERT_TRUE(kit::test::clickColumnTitle(P.name(), list, c.click));
        kit::test::waitIdle();
        EXPECT_EQ(shaded(), std::vector<int>{c.shade});
    }
    // Player: by surname, then given name
    std::vector<std::string> names;
    for (const LeaderRow& r : leadersRows(LeaderList::Offense))
        names.push_back(surnameFirst(r.cells[2]));
    std::vector<std::string> ordered = names;
    std::stable_sort(ordered.begin(), ordered.end(), [](const std::string& a, const std::string& b) {
        return lowerAscii(a) < lowerAscii(b);
    });
    EXPECT_EQ(names, ordered);
    EXPECT_NE(names.front().find(','), std::string::npos) << names.front();
    // each sort took the rows' cells back from the list and showed them
    // again: every row keeps its cells but the rank
    const std::vector<LeaderRow> sorted = leadersRows(LeaderList::Offense);
    ASSERT_EQ(sorted.size(), opened.size());
    for (const LeaderRow& r : sorted) {
        const auto was = std::find_if(opened.begin(), opened.end(),
                                      [&r](const LeaderRow& o) { return o.team == r.team && o.slot == r.slot; });
        ASSERT_NE(was, opened.end()) << r.team << "/" << r.slot;
        ASSERT_EQ(r.cells.size(), was->cells.size()) << r.team << "/" << r.slot;
        ASSERT_GT(r.cells.size(), 2u);
        for (size_t c = 0; c < r.cells.size(); ++c)
            if (c != 1) {
                EXPECT_EQ(r.cells[c], was->cells[c]) << r.team << "/" << r.slot << "/" << c;
            }
    }
    // a refill puts the opening order and its shade back
    Form34_OffenseFill(gStatsScope);
    kit::test::waitIdle();
    EXPECT_EQ(shaded(), std::vector<int>{5});
}
