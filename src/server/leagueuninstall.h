#pragma once
// Removing an installed league from this computer, and the owner's request to
// release a hosted franchise. The uninstall deletes the league folder under
// the data folder's "Leagues\", the account's join requests for the league
// and the league's registry values; the release request marks the owner's
// `property` row, which the league host acts on later.
//
// The alias names a folder: only a safe, non-empty single name
// (isSafeFileComponent) is ever deleted, so an empty alias can never remove
// "Leagues\" itself. Every value reaches SQL as a bound parameter.
#include <string>

// The alias of a league whose release the league host has completed: the main
// window sets it before it opens the uninstall window, which uninstalls that
// league on its own and empties it.
extern std::string gReleasedLeague;

// ---- Release state and request ----------------------------------------------------

enum class ReleaseState {
    Unknown,   // no `property` row of the owner, or the lookup failed: the request stays possible
    Owned,     // the owner's row of a hosted league, no request pending
    Pending,   // the owner's request is pending (`remove_request` 1)
    NotHosted, // the row's `lg` differs from the alias: no release from this league
};

// The owner's `property` row of the league: `remove_request` and `lg`.
ReleaseState releaseState(const std::string& alias, long userId);

// True when the league host has completed the owner's release of the league:
// the server's record of it (`release_done`, kept whoever holds the
// franchise since), or a `property` row of the alias marked with the user id
// (`remove_userid`) that names the alias as its `lg`. False for an empty
// alias, neither or a failed lookup. Runs on a worker.
bool leagueReleaseCompleted(const std::string& alias, long userId);

// Marks the owner's row: `remove_request` 1, then `remove_userid` the user
// id, both only in the rows of the alias and the user id. True when both
// updates ran.
bool requestRelease(const std::string& alias, long userId);

// ---- Uninstall ------------------------------------------------------------------------

enum class UninstallResult {
    Removed,  // the league folder is gone
    Refused,  // the alias is empty or no safe folder name: nothing was deleted
    Failed,   // the deletion stopped at an entry it could not delete
};

// Deletes the league folder (attributes not cleared).
UninstallResult uninstallLeagueFolder(const std::string& alias);

// The account's join requests for the league (`join` rows of the user name and
// the league); with clearReleaseMark also `remove_userid` set back to 0 in the
// league's rows marked by the user id and the server's record of the
// completed release deleted (the automatic uninstall of a released league).
// Results are not looked at.
void uninstallServerRows(const std::string& alias, const std::string& userName, long userId, bool clearReleaseMark);

// The league's values under HKEY_CURRENT_USER "SOFTWARE\Halcyra Sim Dozidevo\":
// alias + "_fraVitals", "_password", "_custom_index" and "ftp_send_queue_" +
// alias. Missing values are no error.
void uninstallRegistryValues(const std::string& alias);
