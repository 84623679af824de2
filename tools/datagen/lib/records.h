#pragma once
// Single-season record files (leaguedata/recordfile.h) with every category
// of both halves filled: twenty ranked marks each, in the category's scale,
// set by fictional players and teams.
#include <cstdint>
#include <string>

#include "leaguedata/recordfile.h"

namespace datagen {

// The records of one league (every mark set in `league`, the league column
// of the individual lines left for the all-leagues file) or, with an empty
// league, of all leagues (marks spread over the demo league and others).
RecordTables seasonRecordTables(uint64_t seed, const std::string& league);

// The same as the file's text (CR LF lines).
std::string seasonRecordFile(uint64_t seed, const std::string& league);

} // namespace datagen
