#pragma once
// A pitcher's line as the manager window and the batting overrides show it:
// ERA, opponents' batting average and innings pitched, from the pitcher's
// statistics of one period (0 previous season, 1 season, 2 playoffs).
//
// Pitching table 1 (gPitcherStats1): 0 outs recorded, 3 earned runs, 121
// outs as a starter, 133 outs as a reliever. Pitching table 2
// (gPitcherStats2): the opponents' at-bats are stats 11 and 13, their hits
// stats 12 and 14.
//
// A pitcher without outs has no ERA ("-") and 0 innings ("0.0"), one without
// opponents' at-bats no average ("-"); neither is an error. An index outside
// the arrays raises run-time error 9.
#include <string>

#include "leaguedata/leaguearrays.h"

// 9 x earned runs / (outs / 3) with two decimals and no leading zero
// ("3.86", ".75"); "-" without outs.
std::string pitcherEraText(const LeagueData& d, int period, int team, int slot);
// (stat 14 + stat 12) / (stat 13 + stat 11) of table 2 as ".000"; "-"
// without at-bats.
std::string pitcherOavText(const LeagueData& d, int period, int team, int slot);
// Innings of kind "SP" (as a starter), "RP" (as a reliever) or "TOT" with one
// decimal (outs / 3: "12.3", ".7"); "0.0" without outs. Any other kind
// raises run-time error 5.
std::string pitcherIpText(const LeagueData& d, int period, int team, int slot, const std::string& kind);

// The same over the loaded league; a run-time error shows "Error  n in
// sim_era()." (sim_oav, sim_ip) and gives "".
std::string sim_era(int period, int team, int slot);
std::string sim_oav(int period, int team, int slot);
std::string sim_ip(int period, int team, int slot, const std::string& kind);
