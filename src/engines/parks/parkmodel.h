#pragma once
// The historical park model table and its lookup. Every franchise plays in a
// historical park named by its league (0 to 13, the order of gHistLeague:
// leagues 7 to 13 are the Negro leagues), its city (1 to 67, gCityTable) and a
// season. A park model row is one text of "|" items:
//   1 seasons "1901-1902"; 2 picture (a ".jpg" in the program's "xgr\", or a
//   plain name); 3 fair and 4 foul territory; 5 capacity; 6 backstop;
//   7 dimensions LF-LC-CF-RC-RF ("x" unmeasured, "?" unknown);
//   then either 8 model code, 9 fence heights, 10 orientation and a trailing
//   "|", or a last item "G=" and a number of games.
// A row that stands in for a missing one carries a note after "^".
//
// The table is constant and built once; the lookup writes nothing shared, so
// the windows and the replay thread may call it at the same time.
#include <string>

// The row of a table slot; "" for an empty slot or one out of range
// (league 0-13, city 1-67, version 1-15).
const std::string& parkModelRow(int league, int city, int version);

// The result of a lookup: the row (a row of the table, a fixed row with its
// note, or ""), the city's code and number ("BAL,4") when the lookup resolved
// a row for the requested city ("" otherwise), and whether a Negro-league city
// had neither a covering row nor a fixed stand-in (the caller says so:
// kParkModelUnlocated).
struct ParkModelLookup {
    std::string row;
    std::string recordText;
    bool unlocated = false;
};
inline constexpr const char* kParkModelUnlocated = "Could not locate Negro Park or Fallback";

// The park model of a league, city and season. noFallback above 0 gives ""
// where no row covers the season (the Negro leagues' fixed stand-ins still
// apply); teamCode matters only for the Negro National League II in New York
// in 1947-48 ("NYC" the Polo Grounds, "NBY" Yankee Stadium); mode 1 takes
// Negro-league rows without a ".jpg" picture and replaces a picture row
// missing its model data by the city's fixed stand-in, mode 0 skips rows
// without a picture. A league or city out of range gives the era's row.
ParkModelLookup parkModelLookup(int league, int city, int year, int noFallback, const std::string& teamCode,
                                int mode);

// The stand-ins, each a row with its note or "": the city's row nearest in
// seasons (a tie keeps the lower version), the league's nearest (cities in
// order, then versions), the era's fixed row (never ""), the Negro-league
// city's fixed row (no note).
std::string parkModelCityFallback(int league, int city, int year);
std::string parkModelLeagueFallback(int league, int year);
std::string parkModelEraFallback(int year);
std::string parkModelNegroFallback(int city);

// The first and last season of a row (item 1 split at "-", each rounded); 0
// where unreadable.
void parkModelSeasons(const std::string& row, int& first, int& last);
