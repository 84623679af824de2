#pragma once
// What start-up leaves for the whole program: the program-wide values the
// start-up sequence (app/startup.h) fills, and the sequence's steps that need
// no kit: the data folder's form, whole numbers of setting texts, the required
// data files and the texts of the boxes that end start-up.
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
extern int gContractSide;                   // 1: the batter in gSelBatterSlot, 2: the pitcher in gSelPitcherSlot
extern std::string gDesignerBuffer;         // 50 blanks

// 1 when the league server's ODBC driver (gServerLink.driver) is installed.
// A check asked ahead (askOdbcDriverAhead, once gServerLink is set) is waited
// for and its answer taken the first time, when the driver is still the one
// it asked for.
int odbcDriverInstalled();
void askOdbcDriverAhead();

// ---- Steps of the start-up sequence (app/startup.h) ------------------------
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
