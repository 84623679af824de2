#pragma once
// The player workbench's picture buttons and its Data Export page (layer 10).
//
//   workbench_actions.cpp   tag the player, put him on the draft card,
//                           information (FORM81), the three historical
//                           record views, all or qualifying seasons, exit
//   workbench_export.cpp    the database choice, its filters and season
//                           lists, the checks with their "Important Message"
//                           box and the sheet built through a save dialog,
//                           progress bar 455 and the desktop's opener
#include <string>

#include "windows/workbench/player_workbench_controls.h"

// The sound of a tag or a pick put on the card (under the program's folder).
inline constexpr const char* kWorkbenchMittSound = "xgr\\mitt.wav";

// A click on one of the picture buttons (the pressed look is the caller's).
void workbenchPictureButtonClick(WorkbenchControl button);
// The Data Export page's set-up once the design has made its controls.
void workbenchExportSetUp();
// The events of the Data Export page's controls; false when the control is
// not one of them.
bool workbenchExportEvent(WorkbenchControl c, int cmsg, int cval);

// The window that comes forward when the workbench closes: "FORM4" when only
// the manager controls are open, "FORM31" when only the statistical reports
// window is, the caller's (gWorkbenchCaller) when both are, else "FORM2".
std::string workbenchExitTarget(bool plannerOpen, bool reportsOpen, const std::string& caller);

// The historical lists reloaded by the season depth buttons since the
// program started (tests).
int workbenchSeasonDepthReloads();
