#pragma once
// The join window FORM36 ("Join a League"): the public leagues the owner has
// not installed, the private league unlocked with a code (FORM26), the open
// franchises of the chosen league, the public leagues' charters and the counts
// of installed leagues. JOIN LEAGUE files the join request, FORM36A follows
// its status, and the join completion hands the franchise to the league
// installer (join_league_handover.h).
#include <string>

void FORM36_Display(const std::string& parent);

// The support address quoted when an earlier request failed: the program's
// setting "support_email" (frame/admin.h).
std::string joinSupportEmail();

// The league and promotion pictures come from the data folder's "portal\",
// fetched by the portal pictures service (ui/module_services.h); without it
// the canvases stay as they are.

// The picture name of a league: blanks made "-", then ".jpg".
std::string leaguePictureName(const std::string& league);

// The window's own small pictures ("$NEWEXIT", "$LOCK", "$LOCKOPEN",
// "button_join.bmp"), drawn once per run and kept.
std::string joinWindowPicture(const std::string& name);

// A private league unlocked by FORM26: it becomes the one choice of the
// private combo (enabled), the public combo shows "Please Select...", the
// lock opens and the hint reads "Unlocked.".
void joinPrivateLeagueUnlocked(const std::string& league);
