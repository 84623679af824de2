#pragma once
// The dashboard FORM23: the owner's home screen for the loaded league, a
// child of the main window FORM2 kept open for the rest of the run. Pages
// (layers) chosen by the row of page buttons along its top: 1 Sim Calendar,
// 2 Manager's Desk, 4 League Charter, 7 Almanac, 9 Universe; the team banner
// and the league band show on every page.
//
// Other windows and threads reach it by posted events (410): the form with
// a value below 99 refreshes everything (99 and above is ignored), the page
// button PageCalendar shows page 1 and PageUniverse page 9.
#include <string>

#include "windows/portal/dashboard_controls.h"

void FORM23_Display(const std::string& parent, double column = 0, double row = 0);

// What it asks of other modules (ui/module_services.h): the portal pictures,
// the champion banner and the simulation host's panel on the Universe page
// (whose button waits for it); the vote window FORM47 it opens itself.

// gPortalPic: "Custom.jpg" in a custom league, else the alias with every
// blank made "-" and ".jpg".
std::string dashboardPortalPicture(const std::string& alias, int customLeague);
extern std::string gPortalPic;
// Label 160 from the banners answer "F1:F2".
std::string championBannerText(const std::string& answer);
// Label 145 for a day: " Today's Birthdays: " + the names or "None".
std::string todaysBirthdaysLine(int month, int day);
// Band 325: the owner's team, suffix and league, upper case.
std::string teamBannerTitle(const std::string& teamName, const std::string& suffix, const std::string& alias);
// The kit's picture folder: the program folder's "Graphics\".
std::string dashboardPictureFolder();

// The page shown (1, 2, 4, 7 or 9).
int dashboardPage();
