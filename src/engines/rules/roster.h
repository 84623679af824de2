#pragma once
// Team rules over the owner's roster: open slots and the season salary of a
// contracted player.
//
// A slot is open when its name is "OPEN". Batter slots run 0..brLimit and
// pitcher slots 0..prLimit. The contract record of a slot (gBatterContract,
// gPitcherContract; team, field, slot) holds in field 0 the seasons
// contracted and in field 2 the contract type (1 to 3 the regular types).
#include <string>

#include "leaguedata/leaguearrays.h"

// The contract type of a player the simulation drafted and nobody has signed yet.
inline constexpr int kUnsignedDraftee = 10;

// The number of open batter ("B") or pitcher ("P") slots of the team; 0 for
// any other kind or a team outside the arrays.
int openRosterSlotsOf(const LeagueData& d, int team, const std::string& kind);
// countOpenRosterSlots("B" or "P"): the same for gMyTeam of the loaded league, as text.
std::string countOpenRosterSlots(const std::string& kind);

// The season salary in whole units of a player (kind 1 batter, 2 pitcher):
// INT(0.5 + f x PV), PV the player value (gBatterSalaryBase or
// gPitcherSalaryBase). For contract type t of 1 to 3, with SC the seasons
// contracted, f = 1 - D/100 x (SC - 1) when SC is above 1 and f = 1 + P/100
// otherwise, D = gLeagueStructure(4, 2t - 1) the type's discount for each
// season beyond the first and P = gLeagueStructure(4, 2t) its one-season
// premium, both in percent; f = 1 for any other type. An index outside the
// arrays raises run-time error 9.
long salaryOf(const LeagueData& d, int team, int kind, int slot);
// The same salary for a contract of the type and seasons over the value.
long salaryForTerms(const LeagueData& d, int type, int seasons, double value);
// getSalary(team, kind, slot) over the loaded league: salaryOf with its
// run-time errors trapped ("Error  9 in getSalary()." and 0).
long getSalary(int team, int kind, int slot);

// The season's salary commitments of a team: the sum of salaryOf over every
// batter and pitcher slot whose contract type is above 0 and not 10 (drafted
// by the simulation, not yet signed) and whose seasons contracted are above 0.
double salaryCommitmentsOf(const LeagueData& d, int team);
