#pragma once
// The program's link to the league server as the launcher keeps it: opened
// (the connection pool with its two hot slots) and the account checked on a
// worker once the launcher is drawn, kept alive by a pass every few seconds
// on a server job, and closed at shut-down. Windows reach the pool only
// through these and the server jobs of the other modules.
#include <string>

#include "server/owneridentity.h"

struct ServerLinkCheck {
    bool connected = false; // a read connection was opened (asked only for an account)
    int sessions = 0;       // the account's open sessions, the launcher's own included
    // the owner check; NameRefused (nothing opened) or SignInRefused when the
    // account could not sign in for what it is, not for the link
    OwnerIdentityCheck owner;
};
// The SQL kit for the program's run: prepared before the first window
// (twenty connections, the thread slots of the workers; the driver manager
// itself starts with the kit's first use) and shut down when the run loop
// returned.
void startServerKit();
void stopServerKit();

// The pool's table emptied (start-up, before any connection is opened).
void clearServerLinkPool();

// The league server's place and account for the connection pool
// (gServerLink): the account (gUserName, gInstallCode), the certificate of
// the data folder and the program's server settings (driver, host, port,
// database, time-outs in whole seconds from 1 to an hour).
void serverLinkFromSettings();

// One time-out of the link: the shortest of its connect, read and write
// time-outs that is set (0 is none), else the connect time-out's default.
int serverLinkTimeOutSeconds();

// Opens the pool and, for an `account` (may be empty), counts its open
// sessions and, when `sessionsAllowed` says the count is within the limit,
// checks the owner the key store names (`storedOwner`). An account name no
// account can have opens nothing (accountNameCheck); a sign-in the server
// refused is told apart from a server that cannot be reached
// (signInFailureCheck). Runs on a worker.
ServerLinkCheck openServerLink(const std::string& account, const std::string& storedOwner,
                               bool (*sessionsAllowed)(int sessions));

// One keep-alive pass over the pool (pings, re-opens free slots); runs on a
// server job. True when done.
bool keepServerLinkAlive();

// Closes every connection of the pool (shut-down, after the workers ended).
void closeServerLink();

// The office's note of the day for the launcher's greeting (`today8`.`on_tap`
// of the host "SYSTEM"); "" when there is none or it cannot be read.
std::string todaysNote();

// Logs the SQL errors the calling thread still has pending, naming `context`
// (the main window's timer).
void logPendingServerErrors(const std::string& context);
