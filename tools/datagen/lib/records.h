#pragma once
// Single-season record files (leaguedata/recordfile.h): those of a data
// folder datagen makes on its own, every category of both halves filled
// with twenty ranked marks in the category's scale, each a little behind the
// one before it, set by fictional players in seasons before the current one;
// and those of the demo's leagues, the marks of the season each played last
// (playedSeasonRecordTables) and of all of them together.
#include <cstdint>
#include <string>
#include <vector>

#include "leaguedata/leaguearrays.h"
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

// The records of a league whose last whole season was played
// (season_play.h: PreviousSeason), written as its previous season (period
// 0 of d): every mark is a figure of that season, the twenty best of its
// players' lines (pitchers' and batters', each in his category) and of its
// clubs' in each category, the qualified ones only where the category names
// a minimum (175 innings, 50 in relief, 425 at-bats against, 25 pinch at-bats;
// a batting average 502 plate appearances, 3.1 a game); a mark of 0 is no
// record. Each is dated the day it was set: a season's figure on the club's
// last day of the season, a month's wins on its last game of the month, a
// streak on the day it reached its length. The defensive ratings (a rating,
// not a count of the plays) are left out, their slots empty.
struct PreviousSeason;
RecordTables playedSeasonRecordTables(const LeagueData& d, const PreviousSeason& previous, const std::string& league);

// The records of all the hosted leagues: each category's twenty best marks
// of the leagues' own record books (playedSeasonRecordTables), ranked as the
// category ranks them, each line as its league's book has it; a slot no
// league fills is empty.
RecordTables allLeaguesRecordTables(const std::vector<RecordTables>& leagues);

} // namespace datagen
