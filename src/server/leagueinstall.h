#pragma once
// Installing a hosted league on this computer: the check of the account
// stored here against the league server, the league folder with its
// sub-folders, the download and import of the league's current packet, the
// record of an installed custom league, and the installed-league index
// rebuilt from the data folder's "Leagues\" when the installer closes.
//
// League aliases come from the server and name folders: an alias becomes a
// folder only when it is one safe, non-empty name (isSafeFileComponent), and
// every value from the account or the server reaches SQL as a bound parameter.
#include <functional>
#include <string>
#include <vector>

#include "server/packetimport.h"
#include "server/threads.h"

// ---- League folders ------------------------------------------------------------


// The league folder as the program writes it: data folder + "Leagues\" + alias.
std::string leagueFolderText(const std::string& alias);

// True when the league's folder exists as a folder (false for an unsafe alias).
bool leagueFolderPresent(const std::string& alias);

// The sub-folders the client keeps in a league folder (made with it).
inline constexpr const char* kLeagueSubfolders[] = {"Archive", "Printables", "Lineups"};

// Makes the league folder afresh: whatever tree was there is deleted, the
// data folder's "Leagues" folder made when missing, the league folder made
// (a file of that name is deleted first when it stands in the way) and its
// sub-folders "Archive", "Printables" and "Lineups" made (their failures are
// ignored). True when the league folder exists afterwards. An unsafe alias
// makes nothing.
bool makeLeagueFolder(const std::string& alias);

// Deletes the league folder with everything in it (the failure paths of an
// install); nothing for an unsafe alias. 0 when deleted, -100 otherwise.
int removeLeagueFolder(const std::string& alias);

// ---- The account check -----------------------------------------------------------

struct InstallAccountCheck {
    bool connected = false;           // a usable read connection was had
    bool read = false;                // the account's leagues were read (the server answered)
    bool matched = false;             // the install code found its `member` row, or administrator mode
    std::vector<std::string> aliases; // the account's league aliases, in the server's order
};

// The aliases of `property` rows of the user id, and the `member` row whose
// install code is the stored one (compared exactly: the server compares
// without regard to letter case). A failed alias query runs the retry rule
// with the context "Calling `property` in Form13_Button5" and, when the rule
// recovered the link, once more. A missing connection is logged with the label
// "Validating in Form13_Button5".
InstallAccountCheck installAccountCheck(long userId, const std::string& installCode, bool adminMode);

// The list the installer keeps: the aliases joined by "|".
std::string accountLeaguesText(const std::vector<std::string>& aliases);

// ---- Download and import -------------------------------------------------------------

// What an install's download and import leave for the GUI thread.
struct LeagueInstallResult {
    int received = 0;    // kPacketPresent when the league's current packet is in its folder
    int imported = 0;    // the import's result (kImportDone: imported); 0 when nothing was downloaded
    LeagueData league;   // the arrays the import filled, the imported league when imported
    ImportedState state; // the workbench team and installed builds the import left
    bool sentAfterPacket = false; // the owner's team file on the server is newer than the packet's (teamSentAfterPacket)
};

// The two steps an install runs once the folder is made, in the league
// folder of `session` (its alias the league to install): the download of the
// league's current packet in the result getter's "install" mode, then the
// import into fresh arrays of its own and `state` (taken on the GUI thread),
// calling `refresh` after each step of the import. Writes no program state:
// it runs on a server job (server/serverjob.h), and the caller puts the
// result into effect on the GUI thread (commitInstalledLeague).
LeagueInstallResult downloadAndImportLeague(const LeagueSnapshot& session, ImportedState state,
                                            std::function<void()> refresh);
// True when the server holds the owner's team file (his upload row of code C
// in the league) stored after the league's current result packet: changes he
// sent from these results, which the packet's team file does not hold. False
// when there is none, or the server could not tell.
bool teamSentAfterPacket(const std::string& alias, const std::string& userName);

// On the GUI thread: an imported league becomes the program's (the arrays,
// gWorkbenchTeam, versionInfo) and ResultsImported is raised for the alias.
// Nothing when the result was not imported.
void commitInstalledLeague(LeagueInstallResult& result, const std::string& alias);

// ---- The custom-league record -------------------------------------------------------------

// The owner's location as the record keeps it: every "," removed, each pair of
// blanks made one (one pass, left to right) and the leading blanks removed.
std::string installLocationText(const std::string& location);

// Writes the `monitor` row of an installed custom league on a write
// connection of the pool: the user id, the user name, 'Custom League
// Installed', the local date and time "MM-DD-YYYY HH:MM:SS" and the location.
// True when the row was written.
bool recordCustomLeagueInstall(long userId, const std::string& userName, const std::string& location);

// The owner's location for the record; the program's is the geolocation
// lookup. Replaceable for tests.
void setInstallLocationSource(std::function<std::string()> source);
std::string installLocation();

// ---- The installed-league index -----------------------------------------------------------------

// Rebuilds lgIndex and gLeagueCount from at most the first 100 entries of the
// data folder's "Leagues" listing (an entry already in the index, a name
// holding "." and "Reservoir" skipped). When more than one league is listed
// the sample league "Sample" is deleted, and when that worked the index is
// made again. Returns gLeagueCount.
int installedLeaguesRebuild();
