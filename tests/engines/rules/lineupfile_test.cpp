// Saved daily lineups, the visualizer's view of a plan, the planner's edits
// and the batting roster's texts over a small hand-built roster.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engines/rules/battingroster.h"
#include "engines/rules/lineupfile.h"
#include "engines/rules/lineupplan.h"
#include "engines/rules/lineupview.h"
#include "engines/rules/upcoming.h"
#include "frame/tables.h"
#include "leaguedata/leaguearrays.h"
#include "support/scope_exit.h"

namespace {

constexpr int kTeam = 1;

// The upcoming-game rows empty: every day counts as a game day.
void clearGameRows()
{
    for (long i = gGameCheckList.lbound(); i <= gGameCheckList.ubound(); ++i)
        gGameCheckList.set(i, "");
}

// Ten batters numbered 100 + slot, slot 3 "OPEN"; daily row 2 holds slots 0,
// 1, 2, 4, 5, 6, 7, 8 (9 with the designated hitter) at positions 2..9 (10).
struct PlanLeague {
    LeagueData d;
    explicit PlanLeague(bool dh = false)
    {
        programTablesFill();
        clearGameRows();
        createLeagueArrays(d);
        d.gMyTeam = kTeam;
        d.brLimit = 9;
        d.gDesignatedHitter = dh ? "Y" : "N";
        d.gTeamName.set(kTeam, "Port City Gulls");
        d.gPacketId = "2026.117";
        for (int s = 0; s <= d.brLimit; ++s) {
            d.gBatterName.set(kTeam, s, s == 3 ? "OPEN" : "First" + std::to_string(s) + " Last" + std::to_string(s));
            d.gBatterBats.set(kTeam, s, s % 2 ? "L" : "R");
            d.gBatterNumber.set(kTeam, s, 100 + s);
            d.gBatterContract.set(kTeam, 2, s, s == 9 ? 0 : 1);
        }
        const int slots[10] = {0, 0, 1, 2, 4, 5, 6, 7, 8, 9};
        for (int i = 1; i <= 9; ++i) {
            d.gLineupPlanSlot.set(2, i, slots[i]);
            d.gLineupPlanPos.set(2, i, i + 1);
        }
    }
};

std::string lines(const std::vector<int>& numbers)
{
    std::string t;
    for (int n : numbers)
        t += (n < 0 ? "-" + std::to_string(-n) : " " + std::to_string(n)) + " \r\n";
    return t;
}

} // namespace

TEST(LineupFile, SavedRowBytesAndProposedName)
{
    PlanLeague lg;
    lg.d.gLineupPlanSlot.set(2, 8, -1); // an entry without a batter
    const LineupFileText f = lineupFileTextOf(lg.d, 2);
    EXPECT_EQ(f.refusal, "");
    EXPECT_EQ(f.text, lines({100, 2, 101, 3, 102, 4, 104, 5, 105, 6, 106, 7, 107, 8, 0, 9}));
    EXPECT_EQ(f.text.substr(0, 12), " 100 \r\n 2 \r\n");
    EXPECT_EQ(lineupFileProposedName(lg.d, "Apr 19"), "Port_City_Gulls_season2026_Apr_19.txt");
    // a date or team name that would name another folder stays one file name
    lg.d.gTeamName.set(kTeam, "..\\Up/Out");
    EXPECT_EQ(lineupFileProposedName(lg.d, "Apr:19"), ".._Up_Out_season2026_Apr_19.txt");
}

TEST(LineupFile, WriteThenReadGivesTheSameRow)
{
    for (const bool dh : {false, true}) {
        PlanLeague lg(dh);
        const LineupFileText f = lineupFileTextOf(lg.d, 2);
        ASSERT_EQ(f.refusal, "");
        EXPECT_EQ(std::count(f.text.begin(), f.text.end(), '\n'), dh ? 18 : 16);
        const LineupFileRead r = readLineupFileText(lg.d, f.text);
        ASSERT_EQ(r.message, "") << dh;
        EXPECT_FALSE(r.missing);
        applyLineupFile(lg.d, 5, r);
        for (int i = 1; i <= lineupLength(lg.d); ++i) {
            EXPECT_EQ(lg.d.gLineupPlanSlot.get(5, i), lg.d.gLineupPlanSlot.get(2, i)) << i;
            EXPECT_EQ(lg.d.gLineupPlanPos.get(5, i), lg.d.gLineupPlanPos.get(2, i)) << i;
        }
    }
}

TEST(LineupFile, RowsThatCannotBeSaved)
{
    const struct {
        int order, slot, pos;
        const char* refusal;
    } cases[] = {
        {3, -2, 4, kLineupBadSlot},
        {3, 10, 4, kLineupBadSlot},
        {3, 2, 10, kLineupBadPosition},  // no designated hitter
        {1, -1, -1, kLineupBadPosition}, // a row the window's closing reset
    };
    for (const auto& c : cases) {
        PlanLeague lg;
        lg.d.gLineupPlanSlot.set(2, c.order, c.slot);
        lg.d.gLineupPlanPos.set(2, c.order, c.pos);
        const LineupFileText f = lineupFileTextOf(lg.d, 2);
        EXPECT_EQ(f.refusal, c.refusal) << c.slot << "/" << c.pos;
        EXPECT_EQ(f.text, "");
    }
}

TEST(LineupFile, FilesReadAgainstTheRoster)
{
    const std::vector<int> eight = {100, 2, 101, 3, 102, 4, 104, 5, 105, 6, 106, 7, 107, 8, 108, 9};
    std::vector<int> nine = eight;
    nine.insert(nine.end(), {109, 10});
    std::vector<int> nineNoDh = eight; // a ninth entry at a position valid without the designated hitter
    nineNoDh.insert(nineNoDh.end(), {109, 1});
    std::vector<int> gone = eight;
    gone[4] = 555; // order 3 has left the roster
    std::vector<int> empty = eight;
    empty[4] = 0;
    std::vector<int> badPos = eight;
    badPos[5] = 11;
    std::vector<int> seven(eight.begin(), eight.end() - 2);
    std::vector<int> ten = nine;
    ten.insert(ten.end(), {0, 0});
    const struct {
        const char* name;
        bool dh;
        std::string text;
        std::string message;
        bool missing;
    } cases[] = {
        {"eight", false, lines(eight), "", false},
        {"nine with DH", true, lines(nine), "", false},
        {"missing player", false, lines(gone), "", true},
        {"empty entry", false, lines(empty), "", false},
        {"no position", false, lines(eight) + " 109 \r\n", kLineupIncompleteFile, false},
        {"bad position", false, lines(badPos), kLineupFileBadPosition, false},
        {"additional data", true, lines(ten), kLineupExtraData, false},
        {"seven", false, lines(seven), kLineupNotComplete, false},
        {"eight in a DH league", true, lines(eight), kLineupEightInDh, false},
        {"nine without DH", false, lines(nineNoDh), kLineupNineWithoutDh, false},
    };
    for (const auto& c : cases) {
        PlanLeague lg(c.dh);
        const LineupFileRead r = readLineupFileText(lg.d, c.text);
        EXPECT_EQ(r.message, c.message) << c.name;
        if (!c.message.empty())
            continue;
        EXPECT_EQ(r.missing, c.missing) << c.name;
        if (c.missing || std::string(c.name) == "empty entry") {
            EXPECT_EQ(r.slot[3], -1) << c.name;
            EXPECT_EQ(r.pos[3], 0) << c.name;
        } else {
            EXPECT_EQ(r.slot[3], 2) << c.name;
            EXPECT_EQ(r.pos[3], 4) << c.name;
        }
    }
}

TEST(LineupView, SplitDailyAndSimViews)
{
    PlanLeague lg;
    LeagueData& d = lg.d;
    // Home plan: order 3 is slot 1 at first base; order 4 an "OPEN" slot
    d.gLineupSlot.set(1, 3, 1);
    d.gLineupPos.set(1, 3, 3);
    d.gLineupSlot.set(1, 4, 3);
    d.gLineupPos.set(1, 4, 6);
    d.gLineupPlanMode = 0;
    LineupView v = lineupViewOf(d, 1, 2, "Apr 19", "Pat Ace, R");
    EXPECT_EQ(v.fielder[3], "#3-First1 Last1 (L), 1B");
    EXPECT_EQ(v.fielder[6], "?");
    EXPECT_EQ(v.plan, "HM-RD Split");
    EXPECT_EQ(v.focus, 1);
    EXPECT_TRUE(v.button[1] && v.button[2] && !v.button[3] && !v.button[4]);
    EXPECT_EQ(v.date, "");

    v = lineupViewOf(d, kDailyPlanCode, 2, "Apr 19", "Pat Ace, R");
    EXPECT_EQ(v.plan, "DAILY");
    EXPECT_EQ(v.date, "Apr 19");
    EXPECT_EQ(v.fielder[1], "VS-Pat Ace, R");
    EXPECT_EQ(v.fielder[2], "#1-First0 Last0 (R), C");
    // no expected starter (an off day, a starter not yet known): no dangling "VS-"
    for (const char* none : {"", ", ", " , "})
        EXPECT_EQ(lineupViewOf(d, kDailyPlanCode, 2, "Apr 19", none).fielder[1], "?") << "[" << none << "]";
    EXPECT_EQ(v.fielder[9], "#8-First8 Last8 (R), RF");
    EXPECT_FALSE(v.button[1] || v.button[2] || v.button[3] || v.button[4]);
    EXPECT_EQ(visualizerOpeningPlan(d, 2), kDailyPlanCode);

    // a row whose entries all hold one slot is no daily lineup: nothing changes
    EXPECT_TRUE(eraseDailyRow(d, 2));
    v = lineupViewOf(d, kDailyPlanCode, 2, "Apr 19", "Pat Ace, R");
    EXPECT_FALSE(v.planChanged);
    EXPECT_EQ(v.fielder[2], "?");
    EXPECT_EQ(visualizerOpeningPlan(d, 2), 1);

    d.gLineupPlanMode = 2;
    v = lineupViewOf(d, 1, 2, "Apr 19", "");
    EXPECT_EQ(v.plan, "SIM");
    EXPECT_EQ(v.fielder[3], "?");
    EXPECT_FALSE(v.button[1] || v.button[2] || v.button[3] || v.button[4]);
    EXPECT_EQ(visualizerOpeningPlan(d, 2), 0);
}

// The designated hitter of a league that plays one is shown with his order
// and hand ("?" while the plan names none); a league without one shows none.
TEST(LineupView, TheDesignatedHitterOfALeagueThatPlaysOne)
{
    PlanLeague dh(true);
    LineupView v = lineupViewOf(dh.d, kDailyPlanCode, 2, "Apr 19", "Pat Ace, R");
    EXPECT_EQ(v.designatedHitter, "#9-First9 Last9 (L), DH");
    EXPECT_EQ(v.fielder[9], "#8-First8 Last8 (R), RF");
    // a split plan: order 4 the designated hitter
    dh.d.gLineupPlanMode = 0;
    dh.d.gLineupSlot.set(1, 4, 2);
    dh.d.gLineupPos.set(1, 4, 10);
    v = lineupViewOf(dh.d, 1, 2, "Apr 19", "");
    EXPECT_EQ(v.designatedHitter, "#4-First2 Last2 (R), DH");
    EXPECT_EQ(lineupViewOf(dh.d, 2, 2, "Apr 19", "").designatedHitter, "?");
    dh.d.gLineupPlanMode = 2;
    EXPECT_EQ(lineupViewOf(dh.d, 1, 2, "Apr 19", "").designatedHitter, "?");

    PlanLeague none(false);
    none.d.gLineupPlanPos.set(2, 8, 10); // a stray DH entry in a league without one
    v = lineupViewOf(none.d, kDailyPlanCode, 2, "Apr 19", "Pat Ace, R");
    EXPECT_EQ(v.designatedHitter, "");
}

// A day without a game plays no plan: whatever its daily row holds, the
// visualizer opens on it and shows its date, nobody on the field, "----" and
// the split buttons of the mode in force; a game day shows its daily lineup.
TEST(LineupView, ADayWithoutAGameShowsNoPlan)
{
    PlanLeague lg;
    LeagueData& d = lg.d;
    const hlxtest::AtScopeEnd cleared(clearGameRows);
    gGameCheckList.set(1, "Jul 6,Bears @ River Cats|100,100,100");
    gGameCheckList.set(2, "Jul 7, No Game");
    const struct {
        int mode;
        std::array<bool, 5> buttons;
    } cases[] = {
        {0, {true, true, true, false, false}},
        {1, {true, false, false, true, true}},
        {2, {true, false, false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        d.gLineupPlanMode = c.mode;
        ASSERT_TRUE(dailyRowHasLineup(d, 2));
        EXPECT_FALSE(planDayHasGame(2));
        EXPECT_EQ(visualizerOpeningPlan(d, 2), kDailyPlanCode);
        const LineupView v = lineupViewOf(d, kDailyPlanCode, 2, "Jul 7", "");
        EXPECT_TRUE(v.planChanged);
        EXPECT_EQ(v.plan, "----");
        EXPECT_EQ(v.date, "Jul 7");
        for (int p = 1; p <= 9; ++p)
            EXPECT_EQ(v.fielder[static_cast<size_t>(p)], "?") << p;
        for (int b = 1; b <= 4; ++b)
            EXPECT_EQ(v.button[static_cast<size_t>(b)], c.buttons[static_cast<size_t>(b)]) << b;
        // the game day before it shows its daily lineup
        for (int o = 1; o <= 9; ++o) {
            d.gLineupPlanSlot.set(1, o, d.gLineupPlanSlot.get(2, o));
            d.gLineupPlanPos.set(1, o, d.gLineupPlanPos.get(2, o));
        }
        EXPECT_TRUE(planDayHasGame(1));
        EXPECT_EQ(lineupViewOf(d, kDailyPlanCode, 1, "Jul 6", "").plan, "DAILY");
    }
}

TEST(LineupPlan, SplitEditsLandInTheSituationsOfTheMode)
{
    const struct {
        int mode, column, situation;
    } cases[] = {{0, 0, 1}, {0, 1, 2}, {1, 0, 3}, {1, 1, 4}, {2, 0, 0}, {2, 1, 0}};
    for (const auto& c : cases) {
        PlanLeague lg;
        for (int s = 1; s <= 4; ++s)
            for (int i = 1; i <= 9; ++i) {
                lg.d.gLineupSlot.set(s, i, 0);
                lg.d.gLineupPos.set(s, i, 0);
            }
        lg.d.gLineupPlanMode = static_cast<int16_t>(c.mode);
        EXPECT_EQ(storeSplitEntry(lg.d, c.column, 5, true, 7), c.situation);
        EXPECT_EQ(storeSplitEntry(lg.d, c.column, 5, false, 8), c.situation);
        for (int s = 1; s <= 4; ++s) {
            EXPECT_EQ(lg.d.gLineupSlot.get(s, 5), s == c.situation ? 7 : 0) << c.mode << "/" << s;
            EXPECT_EQ(lg.d.gLineupPos.get(s, 5), s == c.situation ? 8 : 0) << c.mode << "/" << s;
        }
    }
}

// The position list "?|C|1B|2B|3B|SS|LF|CF|RF|DH": an item stands for its
// position, the empty item "?" and no choice for an entry without one.
TEST(LineupPlan, PositionChoicesAndTheEmptyItem)
{
    const struct {
        int item, position;
    } cases[] = {{-1, 0}, {0, 0}, {1, 2}, {2, 3}, {8, 9}, {9, 10}};
    for (const auto& c : cases)
        EXPECT_EQ(positionOfItem(c.item), c.position) << "item " << c.item;
    PlanLeague lg(true);
    ASSERT_TRUE(storeDailyEntry(lg.d, 2, 9, false, positionOfItem(0)));
    EXPECT_EQ(lg.d.gLineupPlanPos.get(2, 9), 0);
    lg.d.gLineupPlanMode = 0;
    EXPECT_EQ(storeSplitEntry(lg.d, 1, 3, false, positionOfItem(0)), 2);
    EXPECT_EQ(lg.d.gLineupPos.get(2, 3), 0);
}

TEST(LineupPlan, DailyRowsStopAtTheLastStoredRow)
{
    PlanLeague lg;
    EXPECT_EQ(lastPlannerRow(14), 12);
    EXPECT_EQ(lastPlannerRow(5), 5);
    EXPECT_FALSE(storeDailyEntry(lg.d, 13, 1, true, 4));
    EXPECT_FALSE(copyDailyRow(lg.d, 2, 13));
    EXPECT_FALSE(eraseDailyRow(lg.d, 13));
    EXPECT_TRUE(copyDailyRow(lg.d, 2, 12));
    EXPECT_EQ(lg.d.gLineupPlanSlot.get(12, 4), 4);
    // the fixes leave a player without a contract as he is
    lg.d.gRosterBatterActive.set(9, 0);
    EXPECT_FALSE(autoActivate(lg.d, 9));
    EXPECT_EQ(lg.d.gRosterBatterActive.get(9), 0);
    lg.d.gRosterBatterStart.set(8, 1);
    EXPECT_TRUE(autoAssignStart(lg.d, 8));
    EXPECT_EQ(lg.d.gRosterBatterStart.get(8), 0);
}

TEST(BattingRoster, PermissionAndPinchTexts)
{
    const struct {
        std::vector<int> permits;
        int priority;
        const char *vsL, *vsR;
        const char *perm, *pinch;
    } cases[] = {
        {{2, 4, 8}, 2, "Y", "Y", "2 - 4 - - - 8 -", "B, ALL"},
        {{}, 0, "Y", "N", "- - - - - - - -", "LHP"},
        {{9}, 1, "N", "Y", "- - - - - - - 9", "A, RHP"},
        {{2, 3, 4, 5, 6, 7, 8, 9}, 3, "N", "N", "2 3 4 5 6 7 8 9", "C, "},
    };
    for (const auto& c : cases) {
        PlanLeague lg;
        for (int p = 2; p <= 9; ++p)
            lg.d.gBatterPosPermit.set(4, p, 0);
        for (int p : c.permits)
            lg.d.gBatterPosPermit.set(4, p, 1);
        lg.d.gRosterPhPriority.set(4, c.priority);
        lg.d.gRosterPhVsLhp.set(4, c.vsL);
        lg.d.gRosterPhVsRhp.set(4, c.vsR);
        EXPECT_EQ(defPermText(lg.d, 4), c.perm);
        EXPECT_EQ(pinchText(lg.d, 4), c.pinch);
    }
}

TEST(BattingRoster, StrategyTooltips)
{
    EXPECT_EQ(tendencyTip(0), "0 / 9 (Never)");
    EXPECT_EQ(tendencyTip(5), "5 / 9");
    EXPECT_EQ(tendencyTip(9), "9 / 9 (Often)");
    EXPECT_EQ(inningTip("11"), "11th inning");
    EXPECT_EQ(inningTip("22"), "22nd inning");
    EXPECT_EQ(inningTip("7"), "7th inning");
    EXPECT_EQ(runTip("1"), "1 run(s)");
}

// What the manager controls' closing cannot keep of the plans: a daily row
// with a position missing among the orders the game plays (cleared whole), a
// split entry with a batter and no position (cleared); listed only where the
// owner had planned something, so that the closing names exactly those.
TEST(LineupPlan, UnfinishedPlansAreClearedAndOnlyTheOwnersAreListed)
{
    struct Case {
        const char* name;
        bool dh;
        void (*shape)(LeagueData&);
        std::vector<int> dailyRows;
        std::vector<std::pair<int, int>> splitEntries;
        bool rowTwoKept;
    };
    const Case cases[] = {
        {"a finished daily row", false, [](LeagueData&) {}, {}, {}, true},
        {"order 4 without a position", false, [](LeagueData& d) { d.gLineupPlanPos.set(2, 4, 0); }, {2}, {}, false},
        {"order 9 without a position, no designated hitter", false,
         [](LeagueData& d) { d.gLineupPlanPos.set(2, 9, 0); }, {}, {}, true},
        {"order 9 without a position, a designated hitter", true,
         [](LeagueData& d) { d.gLineupPlanPos.set(2, 9, 0); }, {2}, {}, false},
        {"a row the planner erased", false, [](LeagueData& d) { eraseDailyRow(d, 2); }, {}, {}, false},
        {"order 4 given the empty choice", false,
         [](LeagueData& d) { storeDailyEntry(d, 2, 4, false, positionOfItem(0)); }, {2}, {}, false},
        {"order 4 at position 1, as older builds stored the empty choice", false,
         [](LeagueData& d) { d.gLineupPlanPos.set(2, 4, 1); }, {2}, {}, false},
        {"a Versus LHP entry without a position", false,
         [](LeagueData& d) {
             for (int o = 1; o <= 9; ++o) {
                 d.gLineupSlot.set(3, o, o - 1);
                 d.gLineupPos.set(3, o, o == 4 ? 0 : o + 1);
             }
         },
         {}, {{3, 4}}, true},
        {"a Versus RHP entry at position 1", false,
         [](LeagueData& d) {
             for (int o = 1; o <= 9; ++o) {
                 d.gLineupSlot.set(4, o, o - 1);
                 d.gLineupPos.set(4, o, o == 6 ? 1 : o + 1);
             }
         },
         {}, {{4, 6}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlanLeague lg(c.dh);
        c.shape(lg.d);
        const UnfinishedPlans dropped = resetUnfinishedLineups(lg.d);
        EXPECT_EQ(dropped.dailyRows, c.dailyRows);
        EXPECT_EQ(dropped.splitEntries, c.splitEntries);
        EXPECT_EQ(dropped.empty(), c.dailyRows.empty() && c.splitEntries.empty());
        EXPECT_EQ(lg.d.gLineupPlanSlot.get(2, 1) >= 0 && lg.d.gLineupPlanPos.get(2, 1) > 0, c.rowTwoKept);
        for (int o = 1; o <= 9 && !c.rowTwoKept; ++o)
            EXPECT_EQ(lg.d.gLineupPlanSlot.get(2, o), -1) << "order " << o;
        for (const auto& [situation, order] : c.splitEntries) {
            EXPECT_EQ(lg.d.gLineupSlot.get(situation, order), -1);
            EXPECT_EQ(lg.d.gLineupPos.get(situation, order), -1);
            EXPECT_EQ(lg.d.gLineupPos.get(situation, 1), 2) << "the plan's other entries stay";
        }
        // nothing is left that a second closing would drop
        EXPECT_TRUE(resetUnfinishedLineups(lg.d).empty());
    }
}

// A split entry given the empty position "?" in Left-Right mode: the closing
// clears it and names it while the mode plays it; once the lineup box's
// "Sim-Generated" answer has made the plan Sim-Generated, which plays no
// split plan, the entry keeps its batter and its empty position, and every
// other split entry stays as the owner made it.
TEST(LineupPlan, SimGeneratedKeepsTheSplitPlansAsTheOwnerLeftThem)
{
    for (const bool simGenerated : {false, true}) {
        SCOPED_TRACE(simGenerated ? "answered Sim-Generated" : "left in Left-Right mode");
        PlanLeague lg(true);
        lg.d.gLineupPlanMode = 1;
        for (int column : {0, 1})
            for (int o = 1; o <= 9; ++o) {
                storeSplitEntry(lg.d, column, o, true, o - 1);
                storeSplitEntry(lg.d, column, o, false, o + 1);
            }
        ASSERT_EQ(storeSplitEntry(lg.d, 1, 9, false, positionOfItem(0)), 4);
        const LeagueData before = lg.d;
        if (simGenerated) {
            EXPECT_TRUE(letFailingPlansDefault(lg.d, {}, true)); // the split plan fails
        }
        const UnfinishedPlans dropped = resetUnfinishedLineups(lg.d);
        EXPECT_TRUE(dropped.dailyRows.empty());
        if (!simGenerated) {
            EXPECT_EQ(dropped.splitEntries, (std::vector<std::pair<int, int>>{{4, 9}}));
            EXPECT_EQ(lg.d.gLineupSlot.get(4, 9), -1);
            continue;
        }
        EXPECT_TRUE(dropped.empty());
        EXPECT_EQ(lg.d.gLineupPlanMode, 2);
        for (int s = 1; s <= 4; ++s)
            for (int o = 1; o <= 9; ++o) {
                EXPECT_EQ(lg.d.gLineupSlot.get(s, o), before.gLineupSlot.get(s, o)) << s << "/" << o;
                EXPECT_EQ(lg.d.gLineupPos.get(s, o), before.gLineupPos.get(s, o)) << s << "/" << o;
            }
        EXPECT_EQ(lg.d.gLineupSlot.get(4, 9), 8) << "the batter of the entry without a position";
        EXPECT_EQ(lg.d.gLineupPos.get(4, 9), 0);
    }
}
