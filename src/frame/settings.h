#pragma once
// The settings store: display preferences, window places and a few league
// choices, one "[KEY]=value" line each, in two files named "settings.hlx":
// the program-wide file (scope "G") in the data folder and the league file
// (scope "L") in the loaded league's folder. Every call reads its file afresh
// and runs inside the kit's critical section 2, so the GUI thread and worker
// threads may call it at any time.
#include <string>
#include <vector>

// keys: one key with its brackets, or for a read several joined by "|".
// value: not empty -> a write of every line of that key (a key that no line
//        holds is not added); empty -> a read.
// scope: "G" or "L" (anything else does nothing and returns "").
// init:  > 0 -> the defaults pass: every default key the file lacks is
//        inserted at the top of the file; keys and value are ignored.
// Result: for a read the values found, "|"-joined (a key on no line adds
// nothing, a key on several lines adds each value); otherwise "".
std::string settings(const std::string& keys, const std::string& value, const std::string& scope, int init);

// The program-wide settings start afresh: the defaults with one value set
// ("[KEY]", value). A file that holds exactly that already is left as it is;
// any other is replaced. False when the file could not be written.
bool settingsStartAfresh(const std::string& key, const std::string& value);

// The most lines a settings file keeps.
inline constexpr int kSettingsLines = 100;

// The default lines of the scope in list order ("[KEY]=value"); the window
// sizes and the custom panel place follow gFormMaxW and gFormMaxH.
std::vector<std::string> settingsDefaults(const std::string& scope);

// The two files as program path texts.
std::string settingsFileG();
std::string settingsFileL();

// How long a call waits for critical section 2 before it gives up and does
// nothing (milliseconds; the default is ten seconds).
void setSettingsLockWait(int milliseconds);

// Whether a failed write may show its error box: the start-up wiring makes it
// answer "a league is installed" (the first entry of the league index).
using SettingsBoxAllowed = bool (*)();
void setSettingsBoxAllowed(SettingsBoxAllowed allowed);
