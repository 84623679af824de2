#pragma once
// Program start-up: everything between the kit's start callback and the
// launcher. programStartup makes sure only one copy runs, reads the screen
// limits, the folders and the account identity, switches the administrator
// mode, installs the program's fonts, builds the program-wide tables, reads
// the program-wide settings, checks the fourteen required data files and
// builds the player pool index. Its steps that belong to the league data, the
// server link and the statistics engine are reached through StartupLinks,
// which the windows layer fills before the kit starts.
#include <string>

#include "platform/checked_array.h"

// ---- Globals that start-up fills -------------------------------------------
extern char gInstanceName[40];              // "Halcyra Sim Dozidevo Launcher", zero-padded
extern float gFormMinW, gFormMinH;          // 158 and 47 kit units
extern float gFormMaxW, gFormMaxH;          // the work area in kit units, at most 260 and 72
extern float gWorkAreaW, gWorkAreaH;        // the work area; its height less the menu bar
extern std::string gFontCheck;              // the installed font faces, each followed by "|"
extern int gCustomPointers;                 // 1: the program's own cursors 13-20 are in use
extern int gAllSeasons;                     // 1: [DBSHOWDEPTH] "All Historical Seasons"
extern int gListFont, gListFontSet;         // 15 and 1
extern int gTransitionDelay;                // [DISTRANSPEED], milliseconds
extern StrArray<1> gUpdateFtpHost, gUpdateFtpUser, gUpdateFtpPassword; // row 1: the update server
extern std::string gUpdateFolder;
extern int gFtpServerIndex;                 // 1: the row of the update-server table in use
extern int gSelPitcherSlot, gSelBatterSlot, gLineupPlanDay, gSelPickRow, gDraftListMode;
extern std::string gDesignerBuffer;         // 50 blanks

// ---- Steps of other layers -------------------------------------------------
struct StartupLinks {
    void (*allocateGlobalArrays)() = nullptr; // every league array with its start-up bounds, all empty
    void (*rivalryGroupsFill)() = nullptr;
    int (*leagueListing)() = nullptr;         // rebuilds the installed-league index; the league count
    long (*atIndexLoad)() = nullptr;          // dat\AT_INDEX.DB into gAtIndexLines
    void (*poolIndexBuild)() = nullptr;
    void (*openLauncher)(const std::string& parent) = nullptr; // FORM1_Display
};
extern StartupLinks gStartupLinks;

// ---- The sequence ----------------------------------------------------------
// 1 when the program may go on, 0 when it must end (its box has been shown).
int programStartup();

// The kit's start callback: kit set-up, programStartup, then the launcher.
void EZ_Main(int);

// 1 when the league server's ODBC driver (gServerLink.driver) is installed.
int odbcDriverInstalled();

// ---- Pieces of the sequence, for the sequence and its tests ----------------
struct ScreenLimits {
    float maxW, maxH, workW, workH;
};
// From the work area's right and bottom edge and the menu bar's height, in pixels.
ScreenLimits screenLimits(int rightPx, int bottomPx, int menuBarPx);

// The data folder as start-up keeps it: every "\\" pair made one "\", and a
// trailing "\" added when missing.
std::string normaliseDataFolder(std::string folder);

// A text as a whole number: nearest, halves to the even neighbour; 0 for a
// text without a number or one beyond 32 bits.
long wholeNumber(const std::string& text);

// The fourteen required data files in the order they are checked.
extern const char* const kRequiredFiles[14];
// The first required file that does not exist under the data folder ("" when all do).
std::string firstMissingRequiredFile();

// The three failure texts.
extern const char* const kTextProcessRunning;
extern const char* const kTextRegistryAlert;
std::string missingFilesText(const std::string& fullPath);
