#pragma once
// The join request of the join window, shared by its files (join_league*.cpp); no
// other module includes this header.
#include <string>

// JOIN LEAGUE (join_league_send.cpp): the event of the button.
void joinLeague(int event);
// The join completion on the window's completion timer (join_league_send.cpp):
// started, hastened (posted), stopped (close) and run (timer) by the event.
void joinCompletion(int event);

// The window's request flag: 1 once a request was filed or a completed one resumed.
int joinRequestFlag();
void setJoinRequestFlag(int flag);

// The last tray note of the join (the kit has no tray icon; the note is kept
// for whoever shows it).
extern std::string gJoinTrayNote;
