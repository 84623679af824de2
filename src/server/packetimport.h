#pragma once
// The result packet import. A packet is a zip archive of league files that
// the result getter or the league installer saved in the league folder; the
// import unpacks it, reads its league cluster "cluster.orf" team by team,
// checks the module builds and the integrity tag, and only then puts the
// packet into effect: the members replace their files in the league folder,
// the owner's team file (every team's in a custom league or for the registry
// administrator) and the custom index are written, the send queue is reset,
// the league stat cluster is written and the league arrays take the imported
// league. Everything is read into a staged copy of the arrays, and every
// member and made file written beside its file in the league folder, first:
// the files then take effect together and the staged arrays are swapped in,
// so a packet that fails changes no file of the league folder and leaves
// the loaded league in the arrays. While it runs, the import holds a folder
// of its own beside the league folder ("~" + alias + ".import"), which keeps
// any other import of the league from beginning.
//
// Packets are taken one at a time in name order. A packet that is itself
// bad (not a whole zip archive, an entry leaving the folder, over the size
// limits of platform/unzip.h, a damaged or empty league cluster, a cluster
// that cannot be read, a wrong integrity tag) is refused: it is moved into
// the folder "rejected" of the league folder with a note of the reason
// beside it, the status log says which packet and why, and the next waiting
// packet is taken up. A packet that fails for a reason of this computer (a
// full disk, a newer build needed, no league password) stays in the folder
// and the next load meets it again.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frame/session.h"
#include "leaguedata/leaguearrays.h"

// Results of processPacket.
inline constexpr int kImportNoCluster = 0;    // no cluster: the owner's team file was read back
inline constexpr int kImportDone = 1;
inline constexpr int kImportTagMismatch = 5;  // the last line is not the integrity tag (the packet refused)
inline constexpr int kImportNoOwner = 6;      // no team block was the owner's
inline constexpr int kImportNeedsBuild = 8;   // the packet needs a newer module build
inline constexpr int kImportError = 9;        // a run-time error while reading or writing, or the packet refused
inline constexpr int kImportNoPassword = 10;  // the property key has no league password
inline constexpr int kImportKeyUnread = 11;   // the property key could not be read (the league server did not answer)

// The session's league folder inside its data folder, without a closing
// separator; none when the league folder text leaves the data folder.
std::optional<std::filesystem::path> leagueFolderOf(const SessionSnapshot& session);

// What the import needs of the program around it. processPacket() fills it
// from the program; the league loader from the snapshot its worker took;
// tests fill it themselves.
struct PacketImportSetup {
    // The session the import works in: the league folder (dataFolder +
    // leagueDir) and alias. Empty: the session as it stands on the calling
    // thread (frame/session.h). The import puts it in effect on its thread
    // for the league-file helpers below it.
    std::optional<SessionSnapshot> session;
    // The league property key (password|team|name|custom), asked with the
    // import's workbench team of the moment; nullopt when it could not be
    // read (the league server out of reach), which the import tells apart
    // from a key without a password.
    std::function<std::optional<std::string>(int workbenchTeam)> propertyKey;
    // The registry administrator: the registry value adminpassword holds the
    // administrator pass phrase.
    bool registryAdmin = false;
    // The program runs with the pass phrase or the local administrator word.
    bool adminPhrase = false;
    // The league's settings value of a key ("[ARCHREPLAY]").
    std::function<std::string(const std::string&)> leagueSetting;
    // After each step: the caller's refresh event.
    std::function<void()> refresh;
    // The progress bar.
    std::function<void(int)> progress;
    // The main window disabled during the import and enabled after.
    std::function<void(bool)> enableMain;
};

// True when a packet ("*.zip") waits in the session's league folder.
bool packetWaiting(const SessionSnapshot& session);

// A packet the import refused.
struct RefusedPacket {
    std::string fileName; // its name in the league folder
    std::string reason;   // as the status log gives it
    std::string keptAs;   // its name in the folder "rejected"; empty when it could not be moved there
};

// The packets the latest import refused, in the order met (cleared when an
// import starts).
std::vector<RefusedPacket> lastRefusedPackets();

// What the import leaves besides the arrays, for its caller to put into
// effect on the GUI thread with them: the workbench team (gWorkbenchTeam) and
// the installed module builds it read (versionInfo). Filled by the caller
// with the values as they stand before the import.
struct ImportedState {
    int workbenchTeam = 0;
    std::string versionInfo;
};

// Imports the packet of the league folder into d (a staged copy of the
// arrays); returns the import result. The status lines go to gStatusLog.
// Writes no program state but d and state: a worker may run it.
int importPacket(const PacketImportSetup& setup, LeagueData& d, ImportedState& state);
// The same on the GUI thread, with gWorkbenchTeam and versionInfo as state
// (put into effect at once).
int importPacket(const PacketImportSetup& setup, LeagueData& d);

// processPacket(refresh): the import of the current league into the
// program's arrays; after each step it calls `refresh` (when empty it raises
// StatusChanged). Its progress goes out as ImportProgress, the time it runs
// as ImportRunning 1 and 0, and a league whose packet was imported as
// ResultsImported (the launcher takes it out of its new-results text).
int processPacket(const std::function<void()>& refresh = {});

// Removes the import's folders ("~" + alias + ".import") that an import cut
// short by a crash or a kill left in the folder of the league folders
// `leagues`; one that an import still running holds is kept. Returns how many
// were removed. (The temporary files such an import left beside the league
// folder's files are the atomic writes' own: removeLeftoverTemporaries.)
int removeLeftoverImportStaging(const std::filesystem::path& leagues);

// 1 when every installed module build (the registry values v7_dat ..
// v7_app, "0" when missing) is at least the build the list needs: six
// ":"-items "module=build" in module order, compared by position. Rebuilds
// versionInfo from the registry first.
int versionInfoCheck(const std::string& buildList);
// The comparison itself: true when every build of `installed` (six
// ":"-fields) is at least the list's.
bool buildsSuffice(const std::string& buildList, const std::string& installed);

// The player-name cleaning of the import: every "[" and "]" removed, then
// the trailing apostrophes.
std::string cleanedPlayerName(const std::string& name);
