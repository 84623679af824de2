#pragma once
// A rostered player's profile text and his real-play light, the two small
// services the personnel windows and the roster lists ask of the scouting
// engine.
//
// The history text of a slot (gBatterHistory / gPitcherHistory by team and
// slot) is five sections joined by "|", each a list of items joined by "^":
// 1 the circulation items, 2 the injuries and ejections, 3 not shown, 4 the
// contract notes, 5 the rare accomplishments. The profile writes four
// headed blocks, lines ending in CR LF:
//
//   SIM CIRCULATION                  "  " + position + ". " + item, for the
//                                    non-empty items of section 1
//   (empty line) SIM INJUIRIES AND EJECTIONS   section 2 the same way
//   (empty line) SIM CONTRACT        section 4 and three lines of the contract
//                                    record ("Seasons Contracted: " field 0,
//                                    "Full Seasons Played: " field 3,
//                                    "Contract Type: " field 2 in two places),
//                                    every item numbered, empty ones included
//   (empty line) SIM RARE ACCOMPLISHMENTS      section 5 the same way
//
// An item keeps the number of its position, so an empty item leaves a gap.
//
// The real-play light compares a player's use (his real-play figure, in the
// units of the league's limit gLeagueStructure(2, 2), a percentage) with the
// limit prorated to the games his team has played:
//   GP = won + lost + tied of the season and the playoffs, S = of the season;
//   limit = RPL x GP / gSeasonGames, margin = 0.0185 x S + 2 (single precision);
//   "2," over (usage above the limit or above RPL), "1," near (limit - margin
//   <= usage <= limit), else "0,"; no use at all is "0,". Before the team's
//   first decision, while the league phase flag (field 2 of the ":"-list
//   gLeagueInfo(22)) is "Y", and in a league without a season length
//   (gSeasonGames 0) every light is "0,". The mark "L" turns 0, 1, 2 into 3, 4, 5.
#include <string>

#include "leaguedata/leaguearrays.h"

// The profile text of slot `slot` of `team`: kind 1 a batter, 2 a pitcher;
// any other kind gives the four headings alone.
std::string playerProfileOf(const LeagueData& d, int team, int kind, int slot);

// The light code of a player of `team` whose real-play figure is `usage`;
// the pool and the contract value are taken and not used.
std::string rplLightOf(const LeagueData& d, int team, int pool, float usage, int contractValue,
                       const std::string& mark);

// The same over the loaded league, trapping run-time errors (a team or slot
// outside the arrays): "Error  n in player_profile()." or "... in rplLight()."
// and the empty text.
std::string player_profile(int team, int kind, int slot);
std::string rplLight(int team, int pool, float usage, int contractValue, const std::string& mark);
