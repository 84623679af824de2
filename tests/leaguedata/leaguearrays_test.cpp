#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "leaguedata/leaguearrays.h"
#include "platform/runtime_error.h"

namespace {

struct BoundsCase {
    const char* name;
    std::vector<long> lower, upper, actualLower, actualUpper;
};

template <class A>
BoundsCase boundsOf(const char* name, const A& a, std::vector<long> lower, std::vector<long> upper)
{
    BoundsCase c{name, std::move(lower), std::move(upper), {}, {}};
    for (size_t i = 1; i <= c.lower.size(); ++i) {
        c.actualLower.push_back(a.lbound(static_cast<int>(i)));
        c.actualUpper.push_back(a.ubound(static_cast<int>(i)));
    }
    return c;
}

TEST(LeagueArrays, StartUpBoundsAreTheLeagueLimits)
{
    LeagueData d;
    const BoundsCase cases[] = {
        boundsOf("gBatterStats", d.gBatterStats, {0, 0, 0, 0}, {2, 25, 22, 285}),
        boundsOf("gPitcherStats1", d.gPitcherStats1, {0, 0, 0, 0}, {2, 25, 17, 207}),
        boundsOf("gPitcherStats2", d.gPitcherStats2, {0, 0, 0, 0}, {2, 25, 17, 50}),
        boundsOf("gMonthStats", d.gMonthStats, {0, 0, 0, 0}, {25, 22, 6, 7}),
        boundsOf("gHeadToHead", d.gHeadToHead, {1, 0, 0, 0}, {25, 2, 24, 10}),
        boundsOf("gInningRecord", d.gInningRecord, {0, 0, 0, 0}, {25, 9, 2, 1}),
        boundsOf("gDraftPickTable", d.gDraftPickTable, {1, 0, 0, 0}, {3, 4, 24, 2}),
        boundsOf("gBatterCondition", d.gBatterCondition, {0, 0, 0, 0}, {25, 21, 5, 3}),
        boundsOf("gPitcherCondition", d.gPitcherCondition, {0, 0, 0, 0}, {25, 17, 5, 3}),
        boundsOf("gBatterContract", d.gBatterContract, {0, 0, 0}, {25, 5, 21}),
        boundsOf("gPitcherContract", d.gPitcherContract, {0, 0, 0}, {25, 5, 17}),
        boundsOf("gPitcherRealPlay", d.gPitcherRealPlay, {0, 0}, {25, 21}),
        boundsOf("gBatterName", d.gBatterName, {0, 0}, {25, 21}),
        boundsOf("gPitcherName", d.gPitcherName, {0, 0}, {25, 17}),
        boundsOf("gBatterMark", d.gBatterMark, {0, 0}, {25, 21}),
        boundsOf("gBatterHistory", d.gBatterHistory, {0, 0}, {24, 21}),
        boundsOf("gScoutStarter", d.gScoutStarter, {0, 0}, {24, 17}),
        boundsOf("gScheduleText", d.gScheduleText, {0, 0}, {25, 211}),
        boundsOf("gTeamAttendance", d.gTeamAttendance, {0}, {24}),
        boundsOf("gTeamPark", d.gTeamPark, {1}, {25}),
        boundsOf("gTeamDraftSeed", d.gTeamDraftSeed, {1}, {25}),
        boundsOf("gFranchiseHistory", d.gFranchiseHistory, {1}, {24}),
        boundsOf("gTeamLast10", d.gTeamLast10, {1}, {24}),
        boundsOf("gTeamNote", d.gTeamNote, {1}, {24}),
        boundsOf("gTeamRecord", d.gTeamRecord, {0, 0, 0}, {2, 25, 50}),
        boundsOf("gTeamDiagnostics", d.gTeamDiagnostics, {0, 0, 0}, {2, 25, 40}),
        boundsOf("gLeagueStructure", d.gLeagueStructure, {0, 0}, {10, 10}),
        boundsOf("gBatterPosPermit", d.gBatterPosPermit, {0, 2}, {21, 9}),
        boundsOf("gRosterBatterGrid", d.gRosterBatterGrid, {0, 0}, {21, 21}),
        boundsOf("gRosterPitcherTable", d.gRosterPitcherTable, {0, 0}, {17, 16}),
        boundsOf("gRotation", d.gRotation, {0, 0}, {24, 11}),
        boundsOf("gRotationSize", d.gRotationSize, {1}, {24}),
        boundsOf("gLineupPlanSlot", d.gLineupPlanSlot, {0, 1}, {15, 9}),
        boundsOf("gLineupSlot", d.gLineupSlot, {1, 1}, {4, 9}),
        boundsOf("gMonthFinance", d.gMonthFinance, {1, 0}, {7, 6}),
        boundsOf("gDayDate", d.gDayDate, {0}, {212}),
        boundsOf("gDraftCardOption", d.gDraftCardOption, {1}, {32}),
        boundsOf("gWaiverSelection", d.gWaiverSelection, {1}, {36}),
        boundsOf("gSimAlert", d.gSimAlert, {1}, {20}),
        boundsOf("gBullpenSetting", d.gBullpenSetting, {0}, {40}),
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.actualLower, c.lower) << c.name;
        EXPECT_EQ(c.actualUpper, c.upper) << c.name;
    }
}

TEST(LeagueArrays, EverythingStartsEmpty)
{
    LeagueData d;
    EXPECT_EQ(d.gNumTeams, 0);
    EXPECT_EQ(d.gBatterStats.get(2, 25, 22, 285), 0);
    EXPECT_EQ(d.gBatterName.get(25, 21), "");
    EXPECT_EQ(d.gPitcherFat.get(25, 17), 0.0f);
}

TEST(LeagueArrays, IndexBeyondABoundRaisesError9AndTouchesNothing)
{
    LeagueData d;
    d.gBatterPool.set(25, 21, 7);
    d.gBatterName.set(25, 21, std::string("Nap Lavoie"));
    struct Case {
        const char* what;
        std::function<void()> store;
    } cases[] = {
        {"team 26 in a roster array", [&] { d.gBatterPool.set(26, 0, 12); }},
        {"batter slot 22 in a roster array", [&] { d.gBatterPool.set(25, 22, 12); }},
        {"batter slot 22 of a name", [&] { d.gBatterName.set(25, 22, std::string("X")); }},
        {"pitcher slot 18 of the stats", [&] { d.gPitcherStats1.set(1, 1, 18, 0, int16_t(1)); }},
        {"team 25 of the attendance", [&] { d.gTeamAttendance.set(25, 1); }},
        {"team 0 of head to head", [&] { d.gHeadToHead.set(0, 1, 1, 1, 1); }},
    };
    for (const auto& c : cases) {
        try {
            c.store();
            ADD_FAILURE() << c.what << ": no error";
        } catch (const RunTimeError& e) {
            EXPECT_EQ(e.number, 9) << c.what;
        }
    }
    EXPECT_EQ(d.gBatterPool.get(25, 21), 7);
    EXPECT_EQ(d.gBatterName.get(25, 21), "Nap Lavoie");
    EXPECT_EQ(d.gBatterPool.value(26, 0), 0);
}

TEST(LeagueArrays, LeagueSwitchRecreatesTheListedArraysOnly)
{
    LeagueData d;
    d.gBatterMark.set(25, 0, std::string("C"));
    d.gPitcherMark.set(3, 0, std::string("C"));
    d.gDraftCardOption.set(25, std::string("opt"));
    d.gDraftCardPick.set(1, std::string("pick"));
    d.gWaiverSelection.set(1, std::string("claim"));
    d.gWaiverMaxByPool.set(1, 3);
    d.gSimAlert.set(1, std::string("alert"));
    d.gScoutStarter.set(1, 1, std::string("1,2,SP"));
    d.gTeamName.set(3, std::string("Granton Grays"));
    d.gBatterStats.set(1, 3, 0, 0, int16_t(9));
    recreateForLeagueSwitch(d);

    EXPECT_EQ(d.gBatterMark.ubound(1), 24);
    EXPECT_FALSE(d.gBatterMark.inBounds(25, 0));
    EXPECT_EQ(d.gPitcherMark.get(3, 0), "");
    EXPECT_EQ(d.gDraftCardOption.ubound(1), 20);
    EXPECT_EQ(d.gDraftCardPick.get(1), "");
    EXPECT_EQ(d.gWaiverSelection.get(1), "");
    EXPECT_EQ(d.gWaiverMaxByPool.get(1), 0);
    EXPECT_EQ(d.gSimAlert.get(1), "");
    EXPECT_EQ(d.gScoutStarter.get(1, 1), "");
    // everything else waits for the load to refill it
    EXPECT_EQ(d.gTeamName.get(3), "Granton Grays");
    EXPECT_EQ(d.gBatterStats.get(1, 3, 0, 0), 9);
}

TEST(LeagueArrays, StagedCopyIsIndependentUntilTakenOver)
{
    LeagueData live;
    live.gNumTeams = 16;
    live.gTeamName.set(1, std::string("Old"));
    LeagueData staged = live;
    staged.gNumTeams = 24;
    staged.gTeamName.set(1, std::string("New"));
    EXPECT_EQ(live.gNumTeams, 16);
    EXPECT_EQ(live.gTeamName.get(1), "Old");
    const int16_t* before = &live.gBatterStats.get(0, 0, 0, 0);
    live = staged;
    EXPECT_EQ(live.gNumTeams, 24);
    EXPECT_EQ(live.gTeamName.get(1), "New");
    EXPECT_EQ(&live.gBatterStats.get(0, 0, 0, 0), before) << "taking over keeps the arrays' storage";
}

TEST(LeagueArrays, CareerNameEndsWithByte153)
{
    EXPECT_TRUE(isCareerName(std::string("Cy Yardley") + kCareerMark));
    EXPECT_FALSE(isCareerName(std::string(1, kCareerMark) + "Cy Yardley"));
    EXPECT_FALSE(isCareerName(""));
    EXPECT_FALSE(isCareerName("OPEN"));
}

TEST(LeagueArrays, CareerMarkFoundAnywhereInAText)
{
    const struct {
        std::string text;
        bool marked;
    } cases[] = {{std::string("Cy Yardley") + kCareerMark, true},
                 {std::string("Cy Yardley") + kCareerMark + " (R)", true},
                 {std::string(1, kCareerMark), true},
                 {"Cy Yardley", false},
                 {"", false},
                 {"\x98\x9a", false}};
    for (const auto& c : cases)
        EXPECT_EQ(hasCareerMark(c.text), c.marked) << c.text;
}

TEST(LeagueArrays, LeagueFlagIsTheSecondFieldOfItsInfoEntry)
{
    LeagueData d;
    createLeagueArrays(d);
    d.gLeagueInfo.set(13, "Waiver wire open:Y");
    d.gLeagueInfo.set(21, "Trades:N:Y");
    d.gLeagueInfo.set(23, "Archive:X");
    d.gLeagueInfo.set(24, "Printables");
    d.gLeagueInfo.set(34, ":Y:");
    const struct {
        int n;
        const char* value;
        bool set;
    } cases[] = {{13, "Y", true}, {21, "N", false}, {23, "X", false}, {24, "", false},
                 {34, "Y", true}, {35, "", false},  {0, "", false},   {41, "", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(leagueFlagValue(d, c.n), c.value) << c.n;
        EXPECT_EQ(leagueFlagSet(d, c.n), c.set) << c.n;
    }
}

} // namespace
