// Open roster slots, season salaries and the salary commitments that the
// dashboard's briefing reports, over a small league made inline.
#include <gtest/gtest.h>

#include "engines/rules/roster.h"
#include "engines/stats/briefing.h"
#include "kit/msgbox.h"
#include "leaguedata/leaguearrays.h"

namespace {

constexpr int kTeam = 3;

struct SmallLeague {
    LeagueData d;
    SmallLeague()
    {
        createLeagueArrays(d);
        d.gNumTeams = 4;
        d.gMyTeam = kTeam;
        d.brLimit = 5;
        d.prLimit = 3;
        for (int s = 0; s <= d.brLimit; ++s)
            d.gBatterName.set(kTeam, s, "Batter " + std::to_string(s));
        for (int s = 0; s <= d.prLimit; ++s)
            d.gPitcherName.set(kTeam, s, "Pitcher " + std::to_string(s));
        // type 1: 5 % off a season beyond the first, 20 % premium for one season;
        // type 2: 10 % and 30 %; type 3: 2 % and 0 %
        const int table[] = {0, 5, 20, 10, 30, 2, 0};
        for (int k = 1; k <= 6; ++k)
            d.gLeagueStructure.set(4, k, static_cast<int16_t>(table[k]));
    }
    void batter(int slot, int value, int seasons, int type)
    {
        d.gBatterSalaryBase.set(kTeam, slot, value);
        d.gBatterContract.set(kTeam, 0, slot, seasons);
        d.gBatterContract.set(kTeam, 2, slot, type);
    }
    void pitcher(int slot, int value, int seasons, int type)
    {
        d.gPitcherSalaryBase.set(kTeam, slot, value);
        d.gPitcherContract.set(kTeam, 0, slot, seasons);
        d.gPitcherContract.set(kTeam, 2, slot, type);
    }
};

} // namespace

TEST(RosterRules, OpenSlotsCountOnlySlotsNamedOpenWithinTheLimits)
{
    SmallLeague lg;
    lg.d.gBatterName.set(kTeam, 0, "OPEN");
    lg.d.gBatterName.set(kTeam, 5, "OPEN");
    lg.d.gBatterName.set(kTeam, 6, "OPEN");  // beyond brLimit
    lg.d.gBatterName.set(kTeam, 2, "open");  // case counts
    lg.d.gPitcherName.set(kTeam, 3, "OPEN");
    lg.d.gPitcherName.set(kTeam + 1, 0, "OPEN"); // another team
    EXPECT_EQ(openRosterSlotsOf(lg.d, kTeam, "B"), 2);
    EXPECT_EQ(openRosterSlotsOf(lg.d, kTeam, "P"), 1);
    EXPECT_EQ(openRosterSlotsOf(lg.d, kTeam, "X"), 0);
    EXPECT_EQ(openRosterSlotsOf(lg.d, kTeam + 1, "P"), 1 + 0);
}

TEST(RosterRules, SalaryFollowsContractTypeAndSeasons)
{
    struct Case {
        int value, seasons, type;
        long salary;
    } cases[] = {
        {100, 1, 1, 120}, // one season: premium 20 %
        {100, 0, 1, 120}, // unsigned counts as one season
        {100, 2, 1, 95},  // one season beyond the first: 5 % off
        {100, 4, 1, 85},
        {100, 1, 2, 130}, {100, 3, 2, 80}, {100, 6, 3, 90}, {100, 1, 3, 100},
        {33, 3, 1, 30},   // 33 x 0.9 = 29.7 rounds half up to 30
        {45, 2, 2, 41},   // 45 x 0.9 = 40.5 -> 41
        {100, 3, 4, 100}, {100, 3, 5, 100}, {100, 3, 6, 100}, {100, 3, 10, 100}, {100, 3, 0, 100},
    };
    for (const auto& c : cases) {
        SmallLeague lg;
        lg.batter(1, c.value, c.seasons, c.type);
        lg.pitcher(2, c.value, c.seasons, c.type);
        EXPECT_EQ(salaryOf(lg.d, kTeam, 1, 1), c.salary) << c.value << " " << c.seasons << " " << c.type;
        EXPECT_EQ(salaryOf(lg.d, kTeam, 2, 2), c.salary) << c.value << " " << c.seasons << " " << c.type;
    }
}

TEST(RosterRules, GetSalaryReportsASlotOutsideTheArraysAndGivesZero)
{
    SmallLeague lg;
    lg.batter(1, 200, 2, 1);
    gLeague = lg.d;
    EXPECT_EQ(getSalary(kTeam, 1, 1), 190);
    kit::test::scriptAnswer("OK");
    EXPECT_EQ(getSalary(kTeam, 1, 99), 0);
    auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("in getSalary()."), std::string::npos) << boxes[0].text;
    gLeague = LeagueData();
}

TEST(RosterRules, CommitmentsLeaveOutUnsignedDrafteesAndUncontractedPlayers)
{
    SmallLeague lg;
    lg.batter(0, 100, 2, 1);   // 95
    lg.batter(1, 50, 1, 2);    // 65
    lg.batter(2, 80, 2, 10);   // computer draftee: left out
    lg.batter(3, 70, 0, 1);    // no seasons contracted: left out
    lg.pitcher(0, 40, 1, 4);   // 40
    lg.pitcher(3, 10, 3, 0);   // no type: left out
    EXPECT_DOUBLE_EQ(salaryCommitmentsOf(lg.d, kTeam), 95 + 65 + 40);
}

TEST(EventBriefing, LoadedLeagueGivesSlotsAndCommitmentsOfTheOwner)
{
    SmallLeague lg;
    lg.d.gLeagueSetting.set(1, "1,2025-07-01,12:30,transactions=1");
    lg.d.gBatterName.set(kTeam, 4, "OPEN");
    lg.d.gPitcherName.set(kTeam, 0, "OPEN");
    lg.d.gPitcherName.set(kTeam, 1, "OPEN");
    lg.batter(0, 1000, 1, 1); // 1,200
    lg.pitcher(2, 345, 2, 3); // 338.1 -> 338
    gLeague = lg.d;
    EXPECT_EQ(eventBriefingText(),
              "NEXT LEAGUE EVENT: Transactions event 1 on 2025-07-01 @ 12:30 (Pacific Time).\r\n\r\n"
              "Open roster slots: 1 batting, 2 pitching.\r\n"
              "Salary commitments this season: 1,538 units.\r\n\r\n"
              "Contracts can now be signed! You may also waive/drop eligible players.");
    EXPECT_EQ(countOpenRosterSlots("P"), "2");
    gLeague = LeagueData();
}
