// The main window FORM2: the header strip redrawn with its size and state.
#include "windows/portal/headerstrip.h"

#include "ui/canvas.h"
#include "frame/globals.h"
#include "ui/pictures.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/fonts.h"
#include "kit/units.h"
#include "leaguedata/leaguearrays.h"
#include "ui/logos.h"
#include "windows/portal/main_window.h"
#include "windows/portal/main_window_controls.h"
#include "windows/portal/dashboard_controls.h"

namespace headerstrip_cpp {
namespace {

const char* const kForm = kMainWindow.formName();

// The banner drawn when the header picture is not installed: a dark band with
// a gold rule, the product's name and the league's name.
void drawOwnBanner(kit::Surface& s, const std::string& leagueName, bool strip)
{
    const int w = s.width(), h = s.height();
    if (strip) {
        s.gradient(0, 0, w, h, kit::rgb(45, 58, 68), kit::rgb(18, 24, 29));
        s.line(0, h - 1, w, h - 1, kit::rgb(196, 158, 82));
        return;
    }
    s.gradient(0, 0, w, h, kit::rgb(14, 22, 30), kit::rgb(34, 50, 64));
    for (int x = -h; x < w; x += 22)
        s.line(x, h, x + h, 0, kit::rgb(30, 44, 56));
    s.fill(0, h - 3, w, h, kit::rgb(198, 168, 82));
    const kit::ScratchFont titleFont("Georgia", 26, "B"), subFont("Segoe UI", 11, "B");
    const int title = titleFont.number(), sub = subFont.number();
    kit::TextBox left;
    left.align = kit::Align::Left;
    s.text(24, 6, w - 24, h * 2 / 3, "HALCYRA SIM DOZIDEVO", kit::rgb(245, 231, 190), title, left);
    s.text(26, h * 2 / 3 - 8, w - 24, h - 6, "THE ONLINE LEAGUE OF DOZIDEVO HISTORY", kit::rgb(150, 170, 186), sub,
           left);
    if (!leagueName.empty()) {
        kit::TextBox right;
        right.align = kit::Align::Right;
        s.text(0, 6, w - 28, h - 6, leagueName, kit::rgb(198, 168, 82), title, right);
    }
}

} // namespace
} // namespace headerstrip_cpp

std::string form2HeaderPicture() { return nb_prog_loc + "Graphics\\hlx_header_black.bmp"; }
std::string form2StripPicture() { return nb_prog_loc + "skn\\tb_strip.png"; }

std::string form2BannerLeagueName(const std::string& alias)
{
    std::string name = alias;
    for (size_t at = name.find("Custom_"); at != std::string::npos; at = name.find("Custom_"))
        name.erase(at, 7);
    for (char& c : name)
        if (c == '_')
            c = ' ';
    return name;
}

void form2CanvasPicture(MainWindowControl canvas, const std::string& file, const std::string& leagueName)
{
    using namespace headerstrip_cpp;
    if (pictureFileExists(file)) {
        kMainWindow.call(sizeToCanvas_, canvas, file, 0, "", "", PictureCaption::None);
        return;
    }
    const bool strip = canvas == MainWindowControl::ToolbarStrip;
    kMainWindow.call(kit::canvasDraw, canvas,
                     [leagueName, strip](kit::Surface& s) { drawOwnBanner(s, leagueName, strip); },
                     "form2CanvasPicture");
}

void form2ClientBackdrop()
{
    kMainWindow.call(kit::canvasDraw, MainWindowControl::ClientArea, [](kit::Surface& s) {
        const int w = s.width(), h = s.height();
        s.gradient(0, 0, w, h, kit::rgb(30, 43, 54), kit::rgb(20, 29, 37));
        // the name stands in the room the dashboard leaves at its right, and
        // only where it fits whole
        const kit::ScratchFont scratch("Georgia", 30, "B");
        const int font = scratch.number();
        const char* const name = "HALCYRA SIM DOZIDEVO";
        const int left = kit::columnsToPixels(kDashboardColumns);
        int textW = 0, textH = 0;
        s.textSize(name, font, textW, textH);
        if (w - left >= textW + 32 && h >= textH) {
            kit::TextBox box;
            box.align = kit::Align::Centre;
            s.text(left, 0, w, h, name, kit::rgb(38, 54, 67), font, box);
        }
    }, "form2ClientBackdrop");
}

void form2NoteBar(const std::string& text)
{
    noteStrip(kMainWindow.name(), kMainWindow.id(MainWindowControl::NoteStrip), text, "{L}", gLeague.gCustomLeague,
              gLeague.gLgDuration);
}

void form2HeaderStrip(const std::string& logoFile)
{
    form2CanvasPicture(MainWindowControl::HeaderBanner, form2HeaderPicture(), form2BannerLeagueName(gLeagueAlias));
    form2CanvasPicture(MainWindowControl::ToolbarStrip, form2StripPicture(), "");
    std::string teamName;
    if (gLeague.gMyTeam >= 1 && gLeague.gMyTeam <= gLeague.gNumTeams)
        teamName = gLeague.gTeamName.get(gLeague.gMyTeam);
    kMainWindow.call(drawLogoBadge, MainWindowControl::Badge, logoFile, teamName);
    kDashboard.call(kit::canvasClear, DashboardControl::Rotator);
    kMainWindow.call(themedPanel, MainWindowControl::LeftPanel, 0, -1, PanelDecor::None);
    form2NoteBar(kForm2NoteText);
}
