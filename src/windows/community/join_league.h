#pragma once
// The join window FORM36 ("Join a League"): the public leagues the owner has
// not installed, the private league unlocked with a code (FORM26), the open
// franchises of the chosen league, the public leagues' charters and the counts
// of installed leagues. JOIN LEAGUE files the join request, FORM36A follows
// its status, and the join completion hands the franchise to the league
// installer (form36_handover.h).
#include <functional>
#include <string>

void FORM36_Display(const std::string& parent);
void FORM36_Design();
void FORM36_Events(int& cid, int& cmsg, int& cval, int& cancel);

void Form36_Load(int& cid, int& cmsg, int& cval, int& cancel);
void Form36_Exit(int& cid, int& cmsg, int& cval, int& cancel);
void Form36_UnlockButton(int& cid, int& cmsg, int& cval, int& cancel);
void Form36_PublicLeagueCombo(int& cid, int& cmsg, int& cval, int& cancel);
void Form36_PrivateLeagueCombo(int& cid, int& cmsg, int& cval, int& cancel);
void Form36_FranchiseClick(int& cid, int& cmsg, int& cval, int& cancel);
void Form36_CharterListEvents(int& cid, int& cmsg, int& cval, int& cancel);
void Form36_FillFranchises();
void Form36_FillLeagueCharters();
// JOIN LEAGUE (form36_join.cpp).
void Form36_JoinLeague(int& cid, int& cmsg, int& cval, int& cancel);
// The join completion on the window's timer 3 (form36_join.cpp).
void Form36_JoinCompleted(const std::string& form, int timer, int event);

// The window's request flag: 1 once a request was filed or a completed one resumed.
int form36RequestFlag();
void setForm36RequestFlag(int flag);

// The support address quoted when an earlier request failed: the program's
// setting "support_email" (frame/admin.h).
std::string joinSupportEmail();

// The last tray note of the join (the kit has no tray icon; the note is kept
// for whoever shows it).
extern std::string gJoinTrayNote;

// Pictures of the portal: the league and promotion pictures of the data
// folder's "portal\", fetched by the portal's picture routine. It answers the
// path of the picture, or "" when it is not available; until the portal sets
// it, no picture is available and the canvases stay as they are.
extern std::function<std::string(const std::string& fileName)> gJoinPortalImage;

// The picture name of a league: blanks made "-", then ".jpg".
std::string leaguePictureName(const std::string& league);

// The window's own small pictures ("$NEWEXIT", "$LOCK", "$LOCKOPEN",
// "button_join.bmp"), drawn once per run and kept.
std::string joinWindowPicture(const std::string& name);

// Pointer 17 over a league combo when no league is installed yet, else the
// kit's own pointer; true when the program's own pointers are on.
bool form36HoverPointer();
// The pointer a league combo asks for: 17 while no league is installed, else 0 (the system's arrow).
int form36ComboPointer();

// A private league unlocked by FORM26: it becomes the one choice of the
// private combo (enabled), the public combo shows "Please Select...", the
// lock opens and the hint reads "Unlocked.".
void Form36_PrivateLeagueUnlocked(const std::string& league);
