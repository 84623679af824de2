#pragma once
// Program start-up: everything between the kit's start callback and the
// launcher. programStartup makes sure only one copy runs, reads the screen
// limits, the folders and the account identity, switches the administrator
// mode, installs the program's fonts, builds the program-wide tables, reads
// the program-wide settings and checks the fourteen required data files; the
// status pictures, the player index and the pool index are made once the
// launcher is drawn. Its steps that belong to the league data, the
// server and the statistics engine are reached through StartupLinks, which
// installStartupLinks (app/startup_links.h) fills before the kit starts; the
// values it fills and its steps without the kit are in frame/startup.h.
#include <string>

#include "frame/startup.h"

// ---- Steps of other layers -------------------------------------------------
struct StartupLinks {
    void (*allocateGlobalArrays)() = nullptr; // every league array with its start-up bounds, all empty
    void (*rivalryGroupsFill)() = nullptr;
    int (*leagueListing)() = nullptr;         // rebuilds the installed-league index; the league count
    long (*atIndexLoad)() = nullptr;          // dat\AT_INDEX.DB into gAtIndexLines
    void (*poolIndexBuild)() = nullptr;
    void (*prefetchLauncherPictures)() = nullptr; // the launcher's pictures decoded meanwhile
    void (*openLauncher)(const std::string& parent) = nullptr; // the launcher's display routine
};
extern StartupLinks gStartupLinks;

// ---- The sequence ----------------------------------------------------------
// 1 when the program may go on, 0 when it must end (its box has been shown).
int programStartup();

// The kit's start callback: kit set-up, programStartup, then the launcher;
// once the launcher has been drawn (at once when none was opened),
// startupAfterLauncherDrawn.
void EZ_Main(int);

// The start-up steps that need not hold up the launcher's first drawing: the
// list views' status pictures, the player index and the pool index (through
// StartupLinks).
void startupAfterLauncherDrawn();

// ---- Steps of the sequence, for the sequence and its tests -----------------
struct ScreenLimits {
    float maxW, maxH, workW, workH;
};
// From the work area's right and bottom edge and the menu bar's height, in pixels.
ScreenLimits screenLimits(int rightPx, int bottomPx, int menuBarPx);
