#pragma once
// The award contenders after a result set: the season's MVP and Cy Young
// candidates, ranked, as the owner's ballot shows them and as the extra
// team gNumTeams + 1, "Award Contenders", that the player reports list.
//
// Our rules (the league publishes none beyond "park adjustments are
// considered" and "players exceeding 105% RPL are excluded"):
// - Season statistics (period 1) of every team 1..gNumTeams. Team games are
//   its wins, losses and ties.
// - Eligible batters: plate appearances (AB + BB + HP + SH + SF) at least 3.1
//   per team game; pitchers: innings at least 1.0 per team game or 10 saves.
//   A player whose real play is above 105 is left out. A team without games
//   has no contender.
// - Park factor e = (1 + TPF) / 2, TPF = field 10 of gTeamPark / 100 (1 when
//   it is 0 or less).
// - MVP score: runs created RC = (H + BB + HP - CS - GDP) x (TB + 0.26 (BB -
//   IBB + HP) + 0.52 (SH + SF + SB)) / (AB + BB + HP + SH + SF), then RC / e -
//   PA x league RC / league PA (over every batter of the league) + the runs of
//   his main position (most games there; none makes him a DH) per 150 games x
//   G / 150: C +10, SS +7, 2B +3, CF +3, 3B +2, LF -7, RF -7, 1B -10, DH -15.
// - Cy Young score: 5 IP / 9 - ER / e + SO / 12 + 2.5 SV + SHO + 6 W - 2 L, and
//   12 more when his team leads its division (the most wins minus losses of
//   its group; gLeagueStructure(7, 0) groups of consecutive teams, one when 0).
// - Highest score first; ties by plate appearances (innings), then name; 16
//   of each.
#include <string>
#include <vector>

#include "leaguedata/leaguearrays.h"

inline constexpr int kAwardContenders = 16;
inline constexpr const char* kAwardTeamName = "Award Contenders";

struct AwardContender {
    double score = 0;
    double volume = 0; // plate appearances or innings, the first tie-break
    int team = 0;
    int slot = 0;
};

// The ranked contenders (at most 16) of the staged league.
std::vector<AwardContender> mvpContendersOf(const LeagueData& d);
std::vector<AwardContender> cyYoungContendersOf(const LeagueData& d);

// The ballot text of a contender (kind 1 batter, 2 pitcher): the name without
// its career mark, ", ", the club, ",", then the score with one decimal, the
// five-digit player number, the team, the slot, the name and the team.
std::string ballotCandidate(const LeagueData& d, const AwardContender& c, int kind);

// Ballot positions 1.. in rank order.
struct AwardBallots {
    std::vector<std::string> mvp;
    std::vector<std::string> cy;
};

// Ranks the contenders of d and fills the extra team gNumTeams + 1: batter
// slots 0-15 the MVP contenders, pitcher slots 0-15 the Cy Young contenders
// (names, hands, pools, eras, numbers, ids, contracts, salary bases, marks,
// real play and the statistics of periods 0 to 2), every other slot "OPEN".
// Returns the ballots; both empty (and d unchanged) when no team has played.
AwardBallots awardContendersFillOn(LeagueData& d);

// Puts the ballots into gBallotMvpName and gBallotCyName; positions without a
// contender keep what they hold.
void applyAwardBallots(const AwardBallots& ballots);

// awardContendersFill(): the same over the loaded league and the ballot
// arrays; 1 when a contender was written, else -1 (also after a trapped
// run-time error).
int awardContendersFill();
