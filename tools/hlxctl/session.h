#pragma once
// The client's session as hlxctl opens it without the launcher: the folders,
// the owner's account and the league server's place read from the key store
// (HLX_REGISTRY_DIR) as start-up reads them, the windows registered, the
// program-wide tables built, and (when asked) the connection pool opened and
// one installed league made the current one.
#include <functional>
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

// What a window needs before it opens as the owner opens it: the franchise
// profile the league's first ownerless franchise (of `league`), the
// attachment viewer the chat window's first attachment, the short-term
// signing its reserve slot, the private message window its message (it is
// opened here). `settle` lets the windows finish what they started (called
// again while an answer of the server is still to come). False when the
// window has nothing to show (no attachment to view).
bool prepareWindow(const std::string& form, const std::string& league, const std::function<void()>& settle);
// Opens the window as its route does (the private message window opened by
// prepareWindow is left as it is).
void openWindow(const std::string& form);
