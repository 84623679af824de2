#pragma once
// The client's session as hlxctl opens it without the launcher: the folders,
// the owner's account and the league server's place read from the key store
// (HLX_REGISTRY_DIR) as start-up reads them, the windows registered, the
// program-wide tables built, and (when asked) the connection pool opened and
// one installed league made the current one.
#include <string>

// Reads the key store and prepares the program; false with the reason when
// the key store names no data folder.
bool openKeyStoreSession(std::string* why);
// Opens the connection pool on the league server; false with the driver's reason.
bool connectSession(std::string* why);
// Makes an installed league (its folder under the data folder's "Leagues\")
// the current one; false when it is not installed.
bool selectLeague(const std::string& alias, std::string* why);
// Closes the pool (nothing when it was never opened).
void closeSession();

// The Qt application of hlxctl (offscreen unless a platform is set), and
// message boxes answered with their first button and reported on stderr.
void ensureHeadlessKit();
