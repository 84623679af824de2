#pragma once
// The draft card report: the owner's card as the manager controls hold it in
// memory (gDraftCardPick, gDraftCardPickNo), entries 1 to 32, as the bytes of
// a printable report file (report_text.h) titled with the league and the
// date ("MM-DD-YYYY"). An empty entry leaves a gap in the numbering; a pool
// number outside 1 to 13 shows an empty POOL.
#include <string>

#include "leaguedata/leaguearrays.h"

std::string draftCardReport(const LeagueData& d, const std::string& league, const std::string& date);
