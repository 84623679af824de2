#pragma once
// The update check of the launcher's opening: the six module builds against
// the builds the league server publishes in its table `version`, and the
// report of installed leagues whose results on the server are newer than the
// ones loaded.
#include <string>

// The program's modules in their fixed order; the order numbers (1 to 6) are
// the field numbers of the build lists.
constexpr int kModuleCount = 6;
extern const char* const kModuleKeys[kModuleCount + 1]; // index 1..6: "v7_dat" ... "v7_app"

// The server's builds are published under this major version.
constexpr int kMajorVersion = 2027;

// The installed builds, six ":"-separated fields in module order.
extern std::string versionInfo;
// The server's list: six ":"-separated fields "key=build".
extern std::string gServerVersions;
// 1 when a server build is above an installed one (a required update is
// pending), 0 otherwise.
extern int gSoftwareUpToDate;
// 1 when installed updates need the program to restart.
extern int gRestartForUpdate;
// The leagues with newer results on the server: the last non-empty report of
// reportNewPackets, kept up by the custom-league status check and the result
// getter (read and written through server/newresultlist.h).
extern std::string gNewResultLeagues;

// The installed builds read from the key store: the six values joined with
// ":" ("0" for a missing or empty value), blanks removed.
std::string readVersionInfo();
// The build of module k (1..6) as a number: field k of an installed list, or
// the number after "=" in field k of a server list. Empty or missing is 0.
double installedBuild(const std::string& list, int k);
double serverBuild(const std::string& list, int k);
// True when the server list names a build of module k above the installed one.
bool moduleOutdated(const std::string& installed, const std::string& server, int k);

// The check of the launcher's opening: raises BuildCheckStarted, compares the
// builds, raises UpdateRequired when one is older (the sink returns once the
// update is done with), and BuildCheckEnded; returns the status text, "|" and
// the new-results report.
std::string buildCheck();

// The installed leagues with newer results on the server: aliases joined with
// "; " (newest stamp first), "None", or "" when no pool slot could be had.
std::string reportNewPackets();
