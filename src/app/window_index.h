#pragma once
// The index of the program's windows: every FORM id, the runtime key of a
// window, beside the module that builds it. `grep FORM36A src/app` lands
// here; the module named on the row holds the window's design, events and
// controls (its `_controls.h`). A test keeps the index and the window
// dispatch table in step.
#include <string>
#include <vector>

struct WindowIndexRow {
    const char* form;        // the window's name in the kit and the dispatch table
    const char* module;      // the source module under src/windows
    const char* role;        // what the owner sees
    bool leagueData = false; // shows league data: closes before the league or the team changes
    // needs nothing of the window that opened it (a game, a park or a player
    // chosen there): opens again where it stood after a result import
    bool reopensAfterImport = false;
};

const std::vector<WindowIndexRow>& windowIndex();
// The windows marked as showing league data; start-up hands them to the
// windows (frame/dispatch.h, leagueWindows()).
std::vector<std::string> leagueWindowNames();
// The league windows marked to open again after a result import; start-up
// hands them down beside them (reopenedAfterImportWindows()).
std::vector<std::string> reopenedAfterImportNames();
