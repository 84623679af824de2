#pragma once
// The league property key: which franchise of the current league is the
// owner's. Four fields joined by "|": the team's league password, the team
// number, the team name, and "1" for a custom league or "0". An empty key, or
// one whose first field is empty, names no owner. The league server keeps a
// league password as a salted hash ("$s2$" salt "$" SHA-256 of the salt and
// the password in capitals, lower-case hex) and gives an owner only its own
// team's; a custom index holds the password itself.
#include <cstdint>
#include <optional>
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

// The context as the globals stand (the GUI thread).
PropertyKeyContext propertyKeyContext();
// The key; nullopt when it could not be read (no connection to the league
// server, a read of it that failed, a custom index that is there but cannot
// be read), which is not the empty key of a league that names no owner.
std::optional<std::string> readPropertyKey(const PropertyKeyContext& context);
// The same with a key that could not be read as the empty key.
std::string getPropertyKey();
std::string getPropertyKey(const PropertyKeyContext& context);

// True when `typed` (a password read from a team block of a result packet) is
// the password of the key's first field: through the hash when the field is
// one, else the same text without regard to the case of A-Z.
bool teamPasswordMatches(const std::string& keyPassword, const std::string& typed);
