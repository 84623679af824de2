// A team's park this season: the effects told, their ranking in the league
// and the limits of the notes.
#include <gtest/gtest.h>

#include <string>

#include "engines/parks/parktrends.h"

namespace {

// A half of g games with `runs` runs and the other counts proportionate to
// the games, so that only the ratios a case sets differ from 1.
ParkStatsHalf half(int games, int runs = 0, int homeRuns = 0, int triples = 0, int doubles = 0, int hits = 0)
{
    ParkStatsHalf h;
    h.games = games;
    h.outs = games * 27;
    h.runs = runs ? runs : games * 4;
    h.earnedRuns = games * 4;
    h.atBats = games * 34;
    h.hits = hits ? hits : games * 9;
    h.homeRuns = homeRuns ? homeRuns : games;
    h.triples = triples ? triples : games;
    h.doubles = doubles ? doubles : games * 2;
    return h;
}

ParkStatsRecord neutral(int games = 20) { return {half(games), half(games)}; }

// A park whose scoring is `home` runs at home against 100 on the road over 20 games each.
ParkStatsRecord scoring(int homeRuns) { return {half(20, homeRuns), half(20, 100)}; }

LeagueParkStats league(std::initializer_list<ParkStatsRecord> parks)
{
    LeagueParkStats l;
    l.opened = true;
    for (const ParkStatsRecord& p : parks)
        l.teams.emplace_back(p);
    return l;
}

// Every effect half as much again at home (batting average a ninth).
ParkStatsRecord sixEffects()
{
    ParkStatsRecord p{half(20, 120, 30, 30, 60, 200), half(20)};
    p.home.earnedRuns = 120;
    return p;
}

const std::string kClose = "- This park has played close to the occupant's road environment.\r\n"
                           "- No single current-season park effect ranks among the league's strongest trends.";

} // namespace

TEST(ParkTrendNotes, EffectsTheLeagueRanksAmongItsStrongest)
{
    ParkStatsHalf noEvents;
    noEvents.games = 20;
    const std::string up12 = "- This park has increased scoring by 12% relative to the occupant's road environment.\r\n";
    const struct {
        const char* what;
        LeagueParkStats parks;
        int team;
        std::string notes;
    } cases[] = {
        {"19 home games", league({{half(19, 200), half(20)}}), 1,
         "- Seasonal trends will emerge as additional home and road games are played."},
        {"20 and 20 go on", league({scoring(112)}), 1, up12},
        {"three parks above", league({scoring(112), scoring(113), scoring(114), scoring(115)}), 1, kClose},
        {"two parks above", league({scoring(112), scoring(113), scoring(114)}), 1, up12},
        {"equal parks do not push down", league({scoring(112), scoring(112), scoring(112), scoring(112)}), 1, up12},
        {"a park short of games does not rank", league({scoring(112), scoring(113), scoring(114), {half(19, 200), half(20)}}),
         1, up12},
        {"5.2 is told as 5", league({{half(20, 526), half(20, 500)}}), 1,
         "- This park has increased scoring by 5% relative to the occupant's road environment.\r\n"},
        {"4.9 is not told", league({{half(40, 1049), half(40, 1000)}}), 1, kClose},
        {"reduced scoring", league({scoring(88)}), 1,
         "- This park has reduced scoring by 12% relative to the occupant's road environment.\r\n"},
        {"six effects, four told", league({sixEffects()}), 1,
         "- This park has increased scoring by 50% relative to the occupant's road environment.\r\n"
         "- Home runs are 50% more common here than in the occupant's road games.\r\n"
         "- Batting average is 11% higher here than in the occupant's road games.\r\n"
         "- Triples are 50% more common here than in the occupant's road games.\r\n"},
        {"nothing qualifies", league({neutral()}), 1, kClose},
        {"no road events", league({{half(20), noEvents}}), 1,
         "- There is not yet enough home and road event data to identify a reliable park trend."},
        {"team out of range", league({neutral()}), 2, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parkTrendNotes(c.parks, c.team), c.notes) << c.what;
}

TEST(ParkTrendNotes, LowerEraIsToldFirstAndDoublesFollowTriples)
{
    ParkStatsRecord p = neutral();
    p.home.doubles = 60;    // 1.5
    p.home.earnedRuns = 60; // 0.75
    EXPECT_EQ(parkTrendNotes(league({p}), 1),
              "- Doubles are 50% more common here than in the occupant's road games.\r\n"
              "- ERA is 25% lower here than in the occupant's road games.\r\n");
}

TEST(ParkTrendNotes, MissingFileOrRecordReadsAsNothing)
{
    LeagueParkStats none;
    none.teams.resize(2);
    EXPECT_EQ(parkTrendNotes(none, 1), "");
    none.opened = true; // a file too short for the team's record
    EXPECT_EQ(parkTrendNotes(none, 1), "- Seasonal trends will emerge as additional home and road games are played.");
}
