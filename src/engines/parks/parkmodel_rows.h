#pragma once
// The rows of the historical park model table as the league records them:
// one entry a row, by historical league (0 to 13, the order of gHistLeague),
// city (1 to 67, gCityTable) and version (from 1). parkmodel.h builds the
// table from them and looks rows up.
#include <span>

struct ParkModelEntry {
    int league, city, version;
    const char* row;
};
std::span<const ParkModelEntry> parkModelEntries();
