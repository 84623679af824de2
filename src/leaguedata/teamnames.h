#pragma once
// Short forms of team names: a unique four-character abbreviation for every
// team of the league, up to three initials for badges, and the proper-case
// form of a name an owner types.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/checked_array.h"

// The abbreviation of every team 1 to the number of teams, rebuilt whenever a
// league is loaded.
extern StrArray<1> gTeamAbbr;

// Refills gTeamAbbr (1 to numTeams) from the team names (1 to numTeams).
void teamAbbreviationsBuild(const StrArray<1>& teamName, int32_t numTeams);

// The abbreviations of the names in team order, duplicates resolved.
std::vector<std::string> teamAbbreviations(const std::vector<std::string>& names);

// One name's abbreviation before duplicates are resolved: "NYYA" for New York
// Yankees, "TEAM" for a name without a word that begins with a letter.
std::string teamAbbreviation(const std::string& name);

// One to three upper-case initials, skipping a leading season and the words
// THE, OF, AND, A and AN; "?" when nothing is left.
std::string teamInitials(const std::string& name);

// The typed name with single blanks and each word's letter case normalised;
// "" for a blank name.
std::string teamNameProperCase(const std::string& name);
