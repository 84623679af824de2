#pragma once
// The available franchise profile FORM37: what an ownerless franchise offers
// (identity, home park, won-loss history, adoption incentive, featured
// batters and pitchers, how its park plays), read from its `orphans` row, the
// player databases, the park model table and the park configuration file.
#include <string>

#include "leaguedata/parkconfig.h"
#include "ui/module_services.h"

void FORM37_Display(const std::string& parent);

// What the ballparks' park description is made of for a park configuration
// record: home runs against left- and right-handed batters falling back to
// all batters, any factor still 0 or below made 1.
ParkNarrativeInputs parkNarrativeInputs(const ParkConfigRecord& record);
