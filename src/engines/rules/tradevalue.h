#pragma once
// The values the trade negotiator weighs an offer with: players, draft picks
// and units, the balance text of two sums, and a player's value summary.
//
// A player's value (our rule; 100 units are worth about 75 points and a
// first-round pick 140 to 175):
//   q = 1 - (rank - 1) / count, the player's place in his pool's ranking
//       (rankingsGet(number, pool, 3), "rank / count"); 0.25 when unranked;
//   Q = 200 q^2, or 0.5 Q + 25 when the key asks for a randomized player
//       (exactly one "[R]");
//   C, the contract: types 1-3 with remaining seasons RS >= 3 1.2, RS 2 1.1,
//       RS 1 1.0, RS <= 0 0.6; type 4 0.9; type 10 0.8; any other 0;
//   U = 0.5 + 0.5 x MAX(0, L - u) / L, u the real play, L =
//       gLeagueStructure(2, 2) (1 when L <= 0): the less of his real-life
//       workload is spent, the more he is worth;
//   A, the season's age: <= 26 1.1, 27-30 1.0, 31-33 0.9, 34-36 0.75,
//       >= 37 0.6; 1.0 for a career-mode player or an unknown age;
//   value = INT(0.5 + Q C U A).
#include <functional>
#include <string>

#include "leaguedata/leaguearrays.h"
#include "leaguedata/teamnames.h"

// Where the values read a player's ranking and age.
struct TradeValueReaders {
    // "rank / count" of a player number in a pool (kind 3), "" when unranked.
    std::function<std::string(int32_t number, int pool, int kind)> ranking;
    // The player's age this season, or a value below 1 when unknown.
    std::function<int(int team, int kind, int slot)> age;
    SlotLabelReaders labels; // for the position in the summary
};
// The program's readers: the rankings database, the age from the player's
// database record (db2Get statistic 4) of the loaded league's slot.
TradeValueReaders tradeValueReaders();

// The value of the player a slot key names ("kind;number;mark;id", or a slot
// text "name; position|kind;number;...") on the team: 0 when the number or id
// is 0 or the player is not on the team.
int tradePlayerValueOf(const LeagueData& d, const TradeValueReaders& readers, const std::string& key, int team);
int tradePlayerValue(const std::string& key, int team);

// A draft pick "draft-round-holder": base 140, 70, 32, 12 for rounds 1-4;
// draft 1 INT(0.5 + base x 1.25) for a holder seeded 1-5, x 1.05 for 6-12,
// else the base; draft 2 INT(0.75 base); draft 3 INT(0.55 base); 0 for any
// other key.
int tradePickValueOf(const LeagueData& d, const std::string& key);
int tradePickValue(const std::string& key);

// Units as typed for the team, worth more from a losing team: w the recent
// win rate in thousandths (500 without recent games), factor 75 (w >= 650),
// 85 (600), 95 (550), 100 (450), 110 (400) else 120; INT(INT(factor x 75 /
// 100) x units / 100). A text that is not a number, and negative units, count 0.
int tradeUnitsValueOf(const LeagueData& d, const std::string& units, int team);
int tradeUnitsValue(const std::string& units, int team);

// "Projected Balance: ..." of d = give - get: Even Deal (|d| <= 5), Slight
// Edge (<= 15), Strong Edge (<= 35) or Lopsided Toward, "Ours" when we give
// more (d > 0), else "Theirs". It names the side that puts in more value.
std::string tradeBalanceText(int give, int get);

// The player's summary for the negotiator's hidden labels, lines joined by
// CR LF: "Pool Rank: r / n" (or "Pool Rank: Unranked"), "Pool Percentile: "
// INT(100 q) "%", "Contract Type: " t, "Remaining Seasons: " RS, "Value: "
// value " (" position ")". "" when the key names no player of the team.
std::string tradePlayerTooltipOf(const LeagueData& d, const TradeValueReaders& readers, const std::string& key,
                                 int team);
std::string tradePlayerTooltip(const std::string& key, int team);
