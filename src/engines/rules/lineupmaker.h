#pragma once
// The recommended lineup: a defence and a batting order built from the
// owner's eligible batters and written into a split pair or a daily plan.
//
// Candidates are the batter slots not "OPEN", active, under contract (SC,
// contract field 0, above 0), with a starting assignment (gRosterBatterStart
// 0) and not injured (gBatterCondition(gMyTeam, slot, 4, 0) not above 0).
// Rates come from the season's line when it has 50 plate appearances, else
// from the previous season's, else AVG .255, OBP .320 and SLG .390. A split
// plan blends its split block (home 126, road 136, vs LHP 146, vs RHP 156)
// half and half with those rates while the block has fewer than 100 plate
// appearances, and uses the block alone from 100 on; a daily row averages the
// rates for its venue and for the opposing starter's hand. OBP = (H + BB +
// HP) / (AB + BB + HP + SF), SLG = TB / AB, OPS = OBP + SLG.
//
// The defence is the assignment of positions 2..9 to permitted candidates
// with the highest total OPS (searched exhaustively, pruned by the best total
// still reachable); with the designated hitter, the best remaining OPS bats as
// DH (position 10). Batting orders:
//   "Traditional": 1 the best OBP among the faster half of the starters
//   (SB + CS per plate appearance), 2 the best AVG, 3 the best OPS, 4 the
//   best SLG, 5 the next SLG, then by OPS.
//   "Modern": of the three best by OPS the best OBP bats 1, the better SLG of
//   the other two 4 and the last 2; the 4th and 5th best by OPS bat 5 and 3;
//   the rest by OPS.
// Fewer candidates than the lineup needs gives kLineupIncomplete; no legal
// defence kLineupRestricted; any other failure kLineupOrderFailed. A failure
// writes nothing.
#include <string>
#include <vector>

#include "leaguedata/leaguearrays.h"

inline constexpr const char* kLineupRestricted =
    "A valid recommended lineup could not be created without violating current roster or defensive-position "
    "restrictions.";
inline constexpr const char* kLineupIncomplete = "A complete recommended lineup could not be created.";
inline constexpr const char* kLineupOrderFailed = "The recommended batting order could not be completed.";

// The "Generate Lineup" question for a target plan.
struct LineupQuestion {
    bool ask = false; // false when the target lies outside the daily rows or the schedule
    std::string title = "Generate Lineup";
    std::string text;
    std::vector<std::string> buttons{"Traditional", "Modern", "Abort"};
};

// type 1 Home-Away, 2 Left-Right, 3 the daily row `dailyRow`.
LineupQuestion recommendLineupQuestion(const LeagueData& d, int type, int dailyRow);

// The answer applied: "Traditional" or "Modern" generates and writes (types 1
// and 2 first set gLineupPlanMode to 0 or 1); "Abort" changes nothing. Returns
// "" on success or when aborted, else the failure text (box "Recommend
// Lineup"). For a daily row, `home` says whether the game is at home and
// `opposingHand` is "L" or "R".
std::string recommendLineupApply(LeagueData& d, int type, int dailyRow, const std::string& answer, bool home = true,
                                 const std::string& opposingHand = "R");

struct RecommendLineupResult {
    LineupQuestion question;
    std::string failure; // text of the "Recommend Lineup" box, "" for none
};

// recommendLineup(type) over the loaded league with the answer the window got
// for `question` (call recommendLineupQuestion first); the daily row is
// gLineupPlanDay, its venue from gGameCheckHost and the opposing starter's
// hand from field 4 of gScoutStarter(gMyTeam, row + 1).
RecommendLineupResult recommendLineup(int type, const std::string& answer);
