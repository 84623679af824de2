#include "windows/portal/managersdesk.h"

#include <cmath>

#include "engines/stats/briefing.h"
#include "platform/strings.h"
#include "ui/pictures.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/msgbox.h"
#include "kit/pictures.h"
#include "leaguedata/leaguearrays.h"
#include "platform/fileutil.h"
#include "platform/textvalue.h"
#include "windows/office/sim_alerts.h"
#include "windows/portal/dashboard.h"
#include "windows/portal/dashboard_controls.h"

namespace managersdesk_cpp {
namespace {

const char* const kForm = kDashboard.formName();


} // namespace
} // namespace managersdesk_cpp

std::string classLevelPicture(double level)
{
    static const char* const kPictures[] = {"CLBEGINNER.BMP",   "CLBEGINNER.BMP",   "CLLITTLELEAGUER.BMP",
                                            "CLMINORLEAGUER.BMP", "CLMAJORLEAGUER.BMP", "CLALLSTAR.BMP",
                                            "CLHALLOFFAME.BMP", "CLLEGEND.BMP",     "CLPHENOM.BMP",
                                            "CLULTIMATE.BMP"};
    if (level >= 10 && level <= 100)
        return "CLGRANDMASTER.BMP";
    if (level >= 0 && level < 10 && level == std::floor(level))
        return kPictures[static_cast<int>(level)];
    return {};
}

std::string classLevelTooltip()
{
    return std::string("HLX Class Levels:|1 - Beginner|2 - Little Leaguer|3 - Minor Leaguer|4 - Major Leaguer|5 - All "
                       "Star|") +
           "6 - Hall of Fame|7 - Legend|8 - Phenom|9 - Ultimate|10 - Grand Master";
}

std::string managerGradeText(const LeagueData& d)
{
    if (d.gLgSchedule.rfind("Poison Tournament", 0) == 0 || d.gLgDuration == 1)
        return "N/A";
    return fieldOfText(d.gFranchiseProfile.value(d.gMyTeam), 6, ',');
}

std::string ownerPointsText(const LeagueData& d)
{
    const std::string points = withoutBlanks(fieldOfText(d.gSpecialRights, 9, ','));
    const double v = valText(points);
    if (v <= 0)
        return {};
    return fieldOfText(d.gOwnerContact, 2, '|') + ", " + points + " Point" + (v >= 2 ? "s" : "");
}

std::string gradeCaptionText(const LeagueData& d)
{
    return "Current " + d.gTeamName.value(d.gMyTeam) + " Manager Grade:";
}

std::string managersDeskBriefing(const LeagueData& d, const std::string& briefing)
{
    std::string alerts = simAlertsText(d);
    while (alerts.size() >= 2 && alerts.compare(alerts.size() - 2, 2, "\r\n") == 0)
        alerts.resize(alerts.size() - 2);
    if (alerts.empty())
        return briefing;
    return briefing + (briefing.empty() ? "" : "\r\n\r\n") + "SIM ALERTS:\r\n" + alerts;
}

void managersDeskRefresh()
{
    kDashboard.setText(DashboardControl::Briefing, managersDeskBriefing(gLeague, eventBriefingText()));
    kDashboard.setText(DashboardControl::Grade, managerGradeText(gLeague));
    kDashboard.setText(DashboardControl::OwnerPoints, ownerPointsText(gLeague));
    kDashboard.setColors(DashboardControl::OwnerPoints, 600, 752);
    kDashboard.setText(DashboardControl::GradeCaption, gradeCaptionText(gLeague));
}

void Form23_Canvas2_Draw()
{
    const DashboardControl canvas = DashboardControl::ClassLevel;
    const double level = valText(fieldOfText(gLeague.gFranchiseProfile.value(gLeague.gMyTeam), 5, ','));
    const std::string file = classLevelPicture(level);
    int W = 0, H = 0;
    kDashboard.call(kit::canvasSize, canvas, W, H);
    std::string picture;
    if (!file.empty()) {
        const std::string path = dashboardPictureFolder() + file;
        if (!pictureFileExists(path)) {
            kit::msgBox("", "", "Error  53 in Form23_Canvas2_Draw(). my= " + std::to_string(gLeague.gMyTeam), "{OK}");
            return;
        }
        picture = loadPictureFile(path, 0, 0, true);
    }
    int w = 0, h = 0;
    if (!picture.empty())
        kit::pictureSize(picture, w, h);
    const kit::Colour frame = kit::colorValue(631);
    const kit::Colour back = kit::colorValue(752);
    kDashboard.call(
        kit::canvasDraw, canvas,
        [=](kit::Surface& s) {
            s.fill(0, 0, W, H, back);
            if (!picture.empty())
                s.picture(picture, (W - w) / 2, (H - h) / 2);
            s.outline(1, 1, W - 1, H - 1, frame, 1);
        },
        "FORM23_CANVAS2");
    if (!picture.empty())
        kit::pictureFree(picture);
}

void classLevelEvents(int&, int& cmsg, int&, int&)
{
    switch (cmsg) {
    case kit::EvShown:
    case kit::EvPosted: Form23_Canvas2_Draw(); break;
    case kit::EvTooltip: kit::setTooltipText(classLevelTooltip()); break;
    default: break;
    }
}
