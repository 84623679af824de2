#pragma once
// Single-season record files (leaguedata/recordfile.h) with every category
// of both halves filled: twenty ranked marks each, in the category's scale,
// each a little behind the one before it, set by fictional players in
// seasons before the current one.
#include <cstdint>
#include <string>
#include <vector>

#include "leaguedata/recordfile.h"

namespace datagen {

// The clubs of a league whose records are set by them: names, their parks'
// names and their cities (by club), and the last season a mark was set in.
struct RecordClubs {
    std::vector<std::string> teams, parks, cities;
    int lastSeason = 2026;
};

// The records of one league (every mark set in `league` by its clubs, or by
// fictional ones when `clubs` names none) or, with an empty league, of all
// leagues (marks spread over other leagues' fictional clubs).
RecordTables seasonRecordTables(uint64_t seed, const std::string& league, const RecordClubs& clubs = {});

// The same as the file's text (CR LF lines).
std::string seasonRecordFile(uint64_t seed, const std::string& league, const RecordClubs& clubs = {});

} // namespace datagen
