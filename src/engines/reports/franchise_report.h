#pragma once
// The franchise report: the statistics book of one team for the regular
// season (part 1, the season's figures) or the post season (part 2, the
// playoffs'), as the bytes of a printable report file (report_text.h). Pure
// over the league given.
//
// Six pages, each after the first opening with its own frame lines and the
// one before it ending with a form feed: batting standard and sabermetric;
// batting splits and situations; pitching standard and sabermetric; pitching
// splits and situations; defense by position; pitchers in the field and at
// the plate. The file ends with the last row, without a form feed.
//
// The batting and pitching tables list every slot not named exactly "OPEN",
// in slot order; the fielding tables every slot with games at the position.
// Names print without the career marks at their ends. A guarded quotient
// prints its tilde text when its divisor is 0 and its dividend above 0; any
// other quotient over 0 prints zero.
#include <string>

#include "leaguedata/leaguearrays.h"

std::string franchiseReport(const LeagueData& d, const std::string& league, const std::string& packetId, int team,
                            int part);

// "Reg" for part 1, "Post" for part 2.
std::string franchisePartText(int part);
