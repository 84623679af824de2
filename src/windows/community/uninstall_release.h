#pragma once
// The window FORM24 "Uninstall / Request Release". Left: removes an installed
// league from this computer (its folder under "Leagues\", the account's join
// requests for it and its registry values). Right: asks the league server to
// take the owner's franchise back by marking the owner's `property` row.
// An uninstall asks before it deletes; the league the open session holds
// (form2SessionLeague) is never uninstalled: the owner ends the session first.
// A window that sets gReleasedLeague (server/leagueuninstall.h) before opening
// this one gets that league uninstalled at once, with the release mark cleared
// (the owner confirmed the release itself).
#include <string>

void FORM24_Display(const std::string& parent);
// Opens the window (or brings it forward) with `alias` chosen, nothing asked:
// the installer's "Verify Uninstall" the owner answered Yes to.
void FORM24_DisplayFor(const std::string& parent, const std::string& alias);
