#pragma once
// The available franchise profile FORM37: what an ownerless franchise offers
// (identity, home park, won-loss history, adoption incentive, featured
// batters and pitchers, how its park plays), read from its `orphans` row, the
// player databases, the park model table and the park configuration file.
#include <functional>
#include <string>

#include "leaguedata/parkconfig.h"

void FORM37_Display(const std::string& parent);

// What the park description is made from: the five distances and the five
// wall heights joined by ",", and the factors as ratios (home runs against
// left- and right-handed batters falling back to all batters, any factor
// still 0 or below made 1).
struct ParkNarrativeInputs {
    std::string distances, walls;
    double homeRunsLeft = 1, homeRunsRight = 1, doubles = 1, triples = 1, runs = 1;
};
ParkNarrativeInputs parkNarrativeInputs(const ParkConfigRecord& record);

// The ballpark module's services: the park model row of a league index,
// city index and season ("|"-separated, field 2 the picture in "xgr\"), and
// the park description. Until the ballpark module sets them, the park picture
// and the description keep the window's design.
extern std::function<std::string(int leagueIndex, int cityIndex, int season)> gParkModelLookup;
extern std::function<std::string(const ParkNarrativeInputs& park)> gParkShapeNarrative;
