// The generated league's head-to-head and inning records agree with its
// season's games: every win of a club over another is that club's loss,
// the runs one scored the other allowed, the records add up to the
// standings, and the records by inning count every game once per inning.
#include <gtest/gtest.h>

#include "leaguedata/leaguearrays.h"
#include "support/league_models.h"

TEST(LeagueMatchups, HeadToHeadAndInningRecordsAgreeWithTheSeason)
{
    LeagueModelOptions o;
    o.teams = 24;
    o.myTeam = 3;
    const LeagueData& d = hlxtest::generatedLeague(o);
    int games = 0;
    for (int t = 1; t <= 24; ++t) {
        int wins = 0, losses = 0;
        for (int opp = 1; opp <= 24; ++opp) {
            for (int scope = 1; scope <= 2; ++scope) {
                EXPECT_EQ(d.gHeadToHead.get(t, scope, opp, 1), d.gHeadToHead.get(opp, scope, t, 2)) << t << "/" << opp;
                EXPECT_EQ(d.gHeadToHead.get(t, scope, opp, 3), d.gHeadToHead.get(opp, scope, t, 7)) << t << "/" << opp;
                EXPECT_EQ(d.gHeadToHead.get(t, scope, opp, 6), d.gHeadToHead.get(opp, scope, t, 10)) << t << "/" << opp;
                EXPECT_GE(d.gHeadToHead.get(t, 1, opp, 1), d.gHeadToHead.get(t, 2, opp, 1));
            }
            const int h = d.gHeadToHead.get(t, 2, opp, 5), ab = d.gHeadToHead.get(t, 2, opp, 4);
            EXPECT_LE(h, ab);
            EXPECT_LE(d.gHeadToHead.get(t, 2, opp, 8), d.gHeadToHead.get(opp, 2, t, 3)); // earned within the runs
            wins += d.gHeadToHead.get(t, 2, opp, 1);
            losses += d.gHeadToHead.get(t, 2, opp, 2);
        }
        EXPECT_EQ(wins, d.gTeamRecord.get(1, t, 1)) << t;
        EXPECT_EQ(losses, d.gTeamRecord.get(1, t, 2)) << t;
        games += wins + losses;
        // every game lasts seven innings at least: each of them counts it once
        for (int k = 1; k <= 7; ++k) {
            int w = 0, l = 0;
            for (int state = 0; state <= 2; ++state) {
                w += d.gInningRecord.get(t, k, state, 0);
                l += d.gInningRecord.get(t, k, state, 1);
            }
            EXPECT_EQ(w, wins) << t << " inning " << k;
            EXPECT_EQ(l, losses) << t << " inning " << k;
        }
    }
    EXPECT_GT(games, 0);
}
