#pragma once
// The owner's franchises in the leagues of the league server, for the team
// slot designer's Live Teams list: every `property` row of the account
// (league name, team number, team name and the league's folder name). Runs on
// a server job; the window fills its list with the answer.
#include <string>
#include <vector>

#include "engines/customleague/teamimport.h"

struct LiveTeamsAnswer {
    bool connected = false; // a read connection was had
    bool read = false;      // the statement ran
    std::string error;      // the SQL kit's error text of a failed statement
    std::vector<LiveTeamRow> rows;
};
LiveTeamsAnswer liveTeamsFetch(long userId);
