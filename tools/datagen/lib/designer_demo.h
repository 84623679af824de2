#pragma once
// The demo's custom league design: the data folder's "custom_league.txt" as
// the league designer keeps it, a full FOUR Division blueprint of 24 team
// seasons of the folder's Teams.csv (12 AL teams on the left, 12 NL teams on
// the right), with a league name, a schedule, an RPL limit and an
// environment, so that the designer opens on a whole design.
#include <filesystem>
#include <functional>
#include <string>

struct LeagueDesign;

namespace datagen {

// Writes the design into `dataFolder` (its "dat\" and Teams.csv written
// already), `customTeams` adding the slots' custom-built teams before it is
// saved; false with a reason in *error when it cannot.
bool writeDemoLeagueDesign(const std::filesystem::path& dataFolder,
                           const std::function<void(LeagueDesign&)>& customTeams, std::string* error);

} // namespace datagen
