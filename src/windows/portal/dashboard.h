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
#include <functional>
#include <string>

#include "windows/portal/dashboard_controls.h"

void FORM23_Display(const std::string& parent, double column = 0, double row = 0);

// What the dashboard asks of other parts of the program. A service left
// empty gives nothing (no picture, no banner, no window opened).
struct DashboardServices {
    // The local path of a portal picture (fetched when missing), "" when not available.
    std::function<std::string(const std::string& name)> portalImage;
    // Column txt of the server table banners for the league alias ("" when none).
    std::function<std::string(const std::string& alias)> championBanner;
    // Opens the vote window FORM47 over FORM2.
    std::function<void()> openVote;
    // Adds the custom-league panel FORM40 as the Universe page; posts its refresh.
    std::function<void()> displayUniverse;
    std::function<void()> refreshUniverse;
};
void setDashboardServices(DashboardServices services);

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
