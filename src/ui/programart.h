#pragma once
// The program's own artwork known by resource name, and the sounds of its
// folder. "$HLXICON1" is the program's icon (windows and tray), kept as the
// file skn\hlxicon1.png of the program folder; "$HLXICON2" the replay
// viewer's and its scoreboard page's (skn\hlxicon2.png); "$HLXICONUPDOWN",
// "$HLXICONLEFT" and "$HLXICONTOUCH" are the 24 x 24 corner icons of the
// tile that a dragged player shows (moved up or down a list, moved to the
// list on the left, dropped by touch), skn\hlxicon_updown.png,
// skn\hlxicon_left.png and skn\hlxicon_touch.png. "$HLXICON5" is the player
// workbench's icon (skn\hlxicon5.png); "$HIGHER", "$LOWER" and "$STASIS" the
// 22 x 22 trend icons of its ranks (skn\trend_higher.png, trend_lower.png,
// trend_stasis.png).
#include <string>

// A new kit picture of the resource ("" for an unknown name or a missing
// file); the caller frees it.
std::string programPicture(const std::string& resource);
// The program path of the resource's file ("" for an unknown name).
std::string programResourceFile(const std::string& resource);

// The path of a file of the program folder given as a program path text
// ("xgr\mitt.wav").
std::string programFile(const std::string& relative);

// Shows a note ("title/B/message//tip{i}") as a balloon of the form's tray
// icon, the icon being the program's. Where the desktop has no tray the
// message goes into the status text (statusControl of statusForm, when that
// form is open) instead. True when the balloon was shown.
bool showTrayNote(const std::string& form, const std::string& note, const std::string& statusForm,
                  int statusControl);
