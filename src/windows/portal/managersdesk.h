#pragma once
// The Manager's Desk page of the dashboard (FORM23 page 2), left panel: the
// briefing of the coming league event, the manager grade, the owner's points
// and the career class level picture.
#include <string>

struct LeagueData;

// The class level's picture file ("CLBEGINNER.BMP" ...) for a level; "" when
// the level selects none (negative, a fraction below 10, above 100).
std::string classLevelPicture(double level);
// The tooltip of canvas 205.
std::string classLevelTooltip();
// Text box 180: "N/A" for a one-season league or a "Poison Tournament"
// schedule, else field 6 of the owner's franchise profile.
std::string managerGradeText(const LeagueData& d);
// Label 220: owner name + ", " + points + " Point(s)", or "" without points.
std::string ownerPointsText(const LeagueData& d);
// Label 175.
std::string gradeCaptionText(const LeagueData& d);

// Text box 165: the briefing of the coming league event, then, when the last
// result set brought sim alerts, "SIM ALERTS:" and the alerts as the sim
// alerts window lists them (that window tells the owner they can still be
// seen here once it is closed).
std::string managersDeskBriefing(const LeagueData& d, const std::string& briefing);
// The refresh of the left panel (briefing, grade, points, caption).
void managersDeskRefresh();
// Canvas 205: the class level picture, centred, framed in colour 631.
void Form23_Canvas2_Draw();
void classLevelEvents(int& cid, int& cmsg, int& cval, int& cancel);
