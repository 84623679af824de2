#pragma once
// Team file access: the one pair of calls through which the program loads and
// saves the owner's team file of the current league. readTeam takes the owner
// from the league property key, restores a missing file from its archive copy
// "Archive\<team8>.orf", reads the league stat cluster and then the team file;
// writeTeam rebuilds the slot tags, writes the file whole and refreshes the
// archive copy.
//
// Locks: reads hold the kit's critical section 1, writes section 5 (a write
// waits for it in steps of 1000 ms). A write replaces the file by renaming a
// finished temporary file over it, so a read never meets a file half written,
// and a write that fails leaves the previous file whole.
#include <filesystem>
#include <functional>
#include <string>

#include "frame/session.h"
#include "leaguedata/leaguearrays.h"

inline constexpr int kTeamReadSection = 1;
inline constexpr int kTeamWriteSection = 5;

// Results of readTeam.
inline constexpr int kTeamNotRead = 0;
inline constexpr int kTeamRead = 1;
inline constexpr int kTeamNoOwner = 99; // the property key names no usable owner

// The installed module builds (versionInfo, six ':'-fields) are kept by the
// update check; start-up hands the team file its source. Without one the
// builds are empty and writes are refused.
using VersionInfoSource = std::string (*)();
void setVersionInfoSource(VersionInfoSource source);
std::string currentVersionInfo();

// keyFlag 0 takes the owner (gMyTeam, gMyTeamName, gCustomLeague) from the
// league property key first; any other value keeps them. Returns 1 when the
// stat cluster and the team file were read, 0 when the team file was not read
// (the message was shown; the arrays keep what they held before the team
// file), 99 when the key names no owner (nothing read, no message).
int readTeam(int keyFlag);
// tagFlag 1 keeps gSlotTag as it stands, any other value rebuilds it; path ""
// is the team file. Returns 1 when written, else 0 (the message was shown and
// the previous file is left as it was).
int writeTeam(int tagFlag, const std::string& path);

// The same on a given model, with the property key and the installed builds
// given by the caller.
using PropertyKeySource = std::function<std::string()>;
int readTeamDH(int keyFlag, LeagueData& d, const PropertyKeySource& propertyKey);
// The same from the league of `league` (its data folder, league folder and
// alias) instead of the loaded one: a league read beside the loaded league
// into a model of its own, which changes none of the globals.
int readTeamDH(int keyFlag, LeagueData& d, const PropertyKeySource& propertyKey, const SessionSnapshot& league);
bool writeTeamDH(int skip, const std::string& path, LeagueData& d, const std::string& versionInfo);

// readTeamDH right after the league stat cluster was written from bytes the
// caller holds, without reading REMNANT.ORF again: d already holds what
// readStatCluster would make of it, that is recreateForStatClusterRead with
// those bytes read over it by parseStatCluster in strict mode without a
// failure (gMyTeam, gMyTeamName and gCustomLeague are the key step's; the
// cluster holds none of them). Everything else is readTeamDH's.
int readTeamDHAfterStatCluster(int keyFlag, LeagueData& d, const PropertyKeySource& propertyKey);
// The same where the caller has also just written team files of the league
// folder: `written(name)` gives the bytes it wrote to the file of that name
// (team8 + ".orf", as spelt) straight in the league folder, which are then
// read in place of the file; nullptr has the file read.
using WrittenTeamFile = std::function<const std::string*(const std::string& name)>;
int readTeamDHAfterStatCluster(int keyFlag, LeagueData& d, const PropertyKeySource& propertyKey,
                               const WrittenTeamFile& written);

// The team file and its archive copy in the league folder (nb_data_loc +
// gLeagueDir), named after team8 of the model's gMyTeamName. A league folder
// or name that would lead outside the data folder or the league folder raises
// run-time error 75 (path/file access error).
std::filesystem::path teamFilePath(const LeagueData& d);
std::filesystem::path teamArchivePath(const LeagueData& d);
// A file of the league folder by its name ("Archive\x.orf" names one in a
// folder of it); run-time error 75 as above.
std::filesystem::path leagueFolderFile(const std::string& name);
// The whole content of a league file; a failure raises its run-time error
// (53 when the file is missing).
std::string readLeagueFileBytes(const std::filesystem::path& file);
// The team file path as the program writes it, for messages.
std::string teamFilePathText(const LeagueData& d);

// In a league whose folder keeps every team's file (a custom league, or any
// league in administrator mode): another team whose name gives the same file
// name as the owner's (letter case ignored, as the file system finds files),
// or 0 when none does.
int teamFileNameClash(const LeagueData& d);
