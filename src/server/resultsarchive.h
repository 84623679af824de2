#pragma once
// The league's archive of earlier result sets on the league server (table
// `archive8`: one row a published set, with its result packet and its box
// score set) and the local box score archive of the league folder
// ("Archive\*.csv", the newest 184 kept).
//
// Packet and box score set names come from the server and name files: they
// become files only as safe single names inside their folder, the rows are
// found by league and name, and a download that fails leaves no file behind,
// so a stale local file of that name is never taken for the download.
//
// An archived packet is fetched and imported on a server job
// (server/serverjob.h), as the result getter imports a packet: the GUI thread
// takes the request (the session, a copy of the loaded league's arrays, the
// workbench team and installed builds), the job downloads and imports into
// that copy, and the GUI thread puts the result into effect in one call.
#include <functional>
#include <string>
#include <vector>

#include "leaguedata/leaguearrays.h"
#include "server/packetimport.h"
#include "server/postprocess.h" // kBoxArchiveKeep, the box score sets the league's archive keeps
#include "server/threads.h"

inline constexpr int kArchiveListRows = 200;  // the most rows the window lists
inline constexpr int kBoxArchiveScan = 3000;  // the most archive files read for the index

struct ArchiveRow {
    std::string packetName;
    std::string boxName;
};

// The league's `archive8` rows in the server's order, at most 200, ending at
// the first row with an empty packet name. False when the query failed (it
// is logged as "FORM28: " + the SQL text); rows then stays empty.
bool archiveRows(const std::string& alias, std::vector<ArchiveRow>& rows);

// The list item of a row: packet name + " --> " + box score set name.
std::string archiveItemText(const ArchiveRow& row);
// The item split at its first "-->": the packet name (trailing blanks removed)
// and the box score set name (leading blanks removed); both empty for an
// item without "-->".
ArchiveRow archiveItemSplit(const std::string& item);


// The packet stamp: the name's first "_"-field, ".", its second field, a
// trailing ".csv" removed, read as the longest leading number (25_113_x.zip
// gives 25.113); 0 when none.
double packetStamp(const std::string& packetName);
// The loaded-packet text of the main window: first field + "." + second field.
std::string packetStampText(const std::string& packetName);

// Downloads the packet of the league's row of that name into the league
// folder (data folder + gLeagueDir) as a file of that name. A file of that
// name already there is deleted first. True when the download wrote it.
bool archivePacketDownload(const std::string& alias, const std::string& packetName);

// ---- Get Sim Results -------------------------------------------------------------------

// What the import of an archived packet starts from, taken on the GUI thread.
struct ArchivedPacketRequest {
    LeagueSnapshot session;  // the loaded league, its folder and owner
    std::string packetName;  // the row's packet name
    bool adminPhrase = false; // administrator mode, or the administrator pass phrase is known
    LeagueData league;       // a copy of the loaded league's arrays
    ImportedState state;     // the workbench team and installed builds as they stand
};
ArchivedPacketRequest takeArchivedPacketRequest(const std::string& packetName);

// What the download and import leave for the GUI thread.
struct ArchivedPacketImport {
    std::string alias;     // the league the packet was imported into
    bool received = false; // the download wrote the packet's file
    int imported = 0;      // the import's result (kImportDone: imported); 0 when nothing was received
    bool outdated = false; // imported, and older than the commissioner's newest set
    LeagueData league;     // the request's arrays as the import left them
    ImportedState state;   // the workbench team and installed builds the import left
};

// The packet's download into the league folder of the request's session
// (archivePacketDownload), then, when it is there, `received` and its import
// into the request's arrays and state (the status lines to gStatusLog, then
// `refresh`; the progress as ImportProgress notices) and the commissioner's
// stamp compared. ImportRunning 1 is raised first: the main window stays
// disabled until the commit. Writes no program state: it runs on a server job.
ArchivedPacketImport downloadAndImportArchivedPacket(ArchivedPacketRequest request, std::function<void()> received,
                                                     std::function<void()> refresh);
// On the GUI thread: an imported packet's league becomes the program's (the
// arrays, gWorkbenchTeam, versionInfo) and ResultsImported is raised for its
// alias, unless another league was loaded meanwhile; ImportRunning 0 gives
// the main window back in any case. True when the league took effect.
bool commitArchivedPacket(ArchivedPacketImport& result);

// Downloads the box score set of the league's row of that name into the
// league's "Archive" folder. True when the file is there afterwards.
bool archiveBoxesDownload(const std::string& alias, const std::string& boxName);

// The commissioner's stamp of the league (`stamps` row of 'commish'); false
// when the query failed or found no row.
bool commissionerStamp(const std::string& alias, double& stamp);

// Sort key of a local archive file: "Box_" + the two "_"-separated numbers
// after "Box_" in the name before its first ".", each with at least three
// digits, + ".csv" ("Box_7_12.csv" -> "Box_007012.csv"); fields 0 and 0 for a
// name without "Box_".
std::string boxArchiveKey(const std::string& fileName);

// Newer first: the first field, then the second, as numbers (the keys' order
// while both fields have at most three digits, and the true order beyond).
bool boxArchiveNewer(const std::string& a, const std::string& b);

// The local box score archive as a scan of the league folder's
// "Archive\*.csv" finds it.
struct BoxArchive {
    std::string dir;                // data folder + league folder + "ARCHIVE\"
    std::vector<std::string> names; // the newest 184 at most, newest first
};
// Scans the league folder's archive (the session on this thread, else the
// loaded league's): at most 3000 names, newest first; the files past the
// newest 184 are deleted, the first one already gone ending that. Writes no
// program state.
BoxArchive scanBoxArchive();
// On the GUI thread: gBoxArchiveFiles (entries 0 to 184) and gBoxArchiveDir
// become the scan's.
void setBoxArchive(const BoxArchive& archive);
// Both in one, on the GUI thread. Returns the number of names kept.
int boxArchiveRebuild();

// The names gBoxArchiveFiles(0) .. (183) up to the first empty one, joined with "|".
std::string boxArchiveListText();

// ---- The window's listing and "Add Box Scores" -------------------------------------
// Both run on a server job with the session the GUI thread took when it
// asked; the GUI thread takes what they leave, unless another league has
// been loaded meanwhile.

// The league's archive rows (archiveRows), listed for the session's league.
struct ArchiveListing {
    std::string alias;
    bool listed = false; // the query answered
    std::vector<ArchiveRow> rows;
};
ArchiveListing listArchive(const SessionSnapshot& session);

// The box score set of the league's row of that name downloaded into the
// session's league folder (archiveBoxesDownload), and when it is there the
// archive scanned again (scanBoxArchive).
struct ArchivedBoxesAdded {
    std::string alias;
    std::string boxName;
    bool added = false;  // the set's file is in the league's archive folder
    int scanFault = 0;   // the run-time error number of a failed scan (0: none)
    BoxArchive archive;  // the scan, when the set was added and the scan ran through
};
ArchivedBoxesAdded addArchivedBoxes(const SessionSnapshot& session, const std::string& boxName);
// On the GUI thread: the scan of an added set becomes the box score index
// (setBoxArchive) when its league is still the loaded one. True then.
bool commitArchivedBoxes(const ArchivedBoxesAdded& result);
