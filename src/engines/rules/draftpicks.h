#pragma once
// The order of the picks of one round of a coming draft and who holds each
// pick: the league's seed order, or before an official seeding an estimate
// from the won-lost records.
#include <string>
#include <vector>

#include "leaguedata/leaguearrays.h"

inline constexpr const char* kOfficialSeedNote = "This seed order was determined by the last official seeding.";
inline constexpr const char* kEstimatedSeedNote = "This order is an estimate based on current won-loss records";

// Whether the league has an official seeding: the second ":" field of
// gLeagueInfo(22) is "Y", that of gLeagueInfo(24) "Y" or "X", or that of
// gLeagueInfo(23) "Y".
bool officialDraftSeeding(const LeagueData& d);

// The teams 1 to gNumTeams in pick order (element 0 holds the first pick).
// Official: by the number of gTeamDraftSeed, smallest first (as numbers, so
// seed 10 comes after seed 9). Estimated: by the winning fraction W / (W + L)
// of the current season, worst first (a team without decided games counts
// as .500), equal fractions by the recent fraction RW / (1 + RW + RL),
// smaller first; both fractions to three decimals. Still equal: by team
// number.
std::vector<int> draftPickTeams(const LeagueData& d, bool official);

struct DraftPickRound {
    bool official = false;
    std::string note;                   // kOfficialSeedNote or kEstimatedSeedNote
    std::vector<int> original, current; // holders by position (element 0: the 1st pick); 0 for none
    std::vector<std::string> originalItems, currentItems; // "1st: " + team name ...
    std::string myPicks;                // "3rd" CR LF ... for picks the owner's team holds now
};

// Draft `draft` (1 next, 2 after next, 3 farthest), round `round` (1 to 4):
// each position takes the pick slot whose original holder in that round is
// the team at that position (gDraftPickTable), with its original and current
// holders.
DraftPickRound draftPickRound(const LeagueData& d, int draft, int round);
