#pragma once
// Short forms of team names: a unique four-character abbreviation for every
// team of the league, up to three initials for badges, the proper-case form
// of a name an owner types, and the short pool or position label of a roster
// slot.
#include <cstdint>
#include <functional>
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

// The file name a team's logo is stored under in the league's Archive folder
// (and uploaded with): the team name trimmed, blanks to "-", the characters
// ` ' ^ % $ # @ ! * < > + = _ removed, ".png" appended. The league server
// makes the same name (logo_file_name).
std::string teamLogoFileName(const std::string& teamName);

struct LeagueData;

// Where a slot label reads a player's records: statistic `stat` of the player
// database record `id` (db2Get) and career value `valueNo` of statistic
// `stat` of a league player number (careerGet).
struct SlotLabelReaders {
    std::function<int(int32_t id, int32_t stat)> record;
    std::function<int(int32_t playerNo, int32_t stat, int valueNo)> career;
};

// The pool or position abbreviation of a roster slot, kind 1 a pitcher and 2
// a batter; "" for another kind. Outside a custom league: the pool code of the
// slot's pool. In a custom league a batter shows his position (statistic 15 of
// his record, or of the career database's second value for a career-mode
// player), "UT" outside positions 2 to 13; a pitcher shows "P" unless his pool
// (career mode: the slot's pool 1 to 4; else statistic 508 of his record, at
// most 3) names a role.
std::string slotPositionLabel(int kind, int team, int slot);
// The same over given league arrays and readers.
std::string slotPositionLabel(int kind, int team, int slot, const LeagueData& league, const SlotLabelReaders& readers);
