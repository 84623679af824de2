#pragma once
// The league property key: which franchise of the current league is the
// owner's. Four fields joined by "|": the team's league password, the team
// number, the team name, and "1" for a custom league or "0". An empty key, or
// one whose first field is empty, names no owner.
#include <cstdint>
#include <string>

// The team last picked by the main window's team selector or a report window;
// the packet import sets it to the owner's team.
extern int32_t gWorkbenchTeam;

// What the key is built from; getPropertyKey() takes it from the globals.
struct PropertyKeyContext {
    std::string alias;      // gLeagueAlias
    long userId = 0;        // gUserId
    std::string userName;   // gUserName
    int myTeam = 0;         // gMyTeam
    int workbenchTeam = 0;  // gWorkbenchTeam
    std::string dataFolder; // nb_data_loc
    bool adminMode = false;
};

std::string getPropertyKey();
std::string getPropertyKey(const PropertyKeyContext& context);
