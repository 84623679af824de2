#pragma once
// The launcher window FORM1, "Halcyra Sim Dozidevo 2027 Portal": the league
// selector and the picture buttons that open everything else (main window,
// join, install, designer, uninstall, products, exit) in the left column, the
// portal banner area, the league wire and the status text below it, and the
// account panel with the administrator override. Its form events (opening,
// loading stage, keep-alive, shut-down) are in launcher.h.
#include <functional>
#include <string>

inline constexpr const char* kForm1Caption = "Halcyra Sim Dozidevo 2027 Portal";

void FORM1_Display(const std::string& parent);
void FORM1_Design();
void FORM1_Events(int& cid, int& cmsg, int& cval, int& cancel);

void Form1_TextColour(int& cid, int& cmsg, int& cval, int& cancel);
void Form1_LeagueSelector(int& cid, int& cmsg, int& cval, int& cancel);
void Form1_OpenMainWindow(int& cid, int& cmsg, int& cval, int& cancel);
void Form1_Join(int& cid, int& cmsg, int& cval, int& cancel);
void Form1_Install(int& cid, int& cmsg, int& cval, int& cancel);
void Form1_Designer(int& cid, int& cmsg, int& cval, int& cancel);
void Form1_Uninstall(int& cid, int& cmsg, int& cval, int& cancel);
void Form1_Products(int& cid, int& cmsg, int& cval, int& cancel);
void Form1_Exit(int& cid, int& cmsg, int& cval, int& cancel);
void Form1_AccountToggle(int& cid, int& cmsg, int& cval, int& cancel);
void Form1_AdminOverride(int& cid, int& cmsg, int& cval, int& cancel);
void Form1_CanvasClear(int canvas);

// Rebuilds the installed-league index from the data folder's "Leagues\": at
// most 100 entries are looked at; a name is taken once, and never when it
// holds "." or is "Reservoir". Returns gLeagueCount.
int form1LeagueIndexRebuild();

// The cursor the launcher last asked for on a cursor request (15 link, 17
// precision, 20 unavailable; 0 none yet). The kit keeps the program's cursors.
extern int gForm1Cursor;

// The products page: the setting "products_site" (the maker's site by default) + "/products".
std::string form1ProductsAddress();

// Adds FORM1 to the window dispatch table.
void registerForm1();
