// The printable reports window FORM18: the league and team reports generated
// from the loaded result set and printed at once, and the archive of the
// report files in the league's "Printables\" folder.
#include "windows/printables/printable_reports.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engines/reports/printables.h"
#include "frame/globals.h"
#include "frame/tables.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/pictures.h"
#include "leaguedata/leaguearrays.h"
#include "platform/paths.h"
#include "ui/places.h"
#include "ui/statusimages.h"

namespace fs = std::filesystem;

int gReportLayer = 1;

namespace printable_reports_cpp {
namespace {

using C = PrintableReportsControl;
constexpr auto& W = kPrintableReports;
constexpr int kArchiveCaptionFont = 181;

// The names shown in the archive list: only these are ever deleted.
std::vector<std::string> gArchiveList;
PressLook gDeleteLook, gExitLook;

// The report folder of the loaded league; empty for an alias that would
// leave the data folder.
fs::path reportFolder()
{
    const auto folder = resolveInside(nativePath(nb_data_loc).string(), "Leagues\\" + gLeagueAlias + "\\Printables");
    return folder ? *folder : fs::path();
}

// The two picture buttons' pictures, drawn the first time and kept.
std::string deletePicture()
{
    static const std::string picture = statusImageDraw(ImageListEntry{"$CANCEL", 0xFFFFFF});
    return picture;
}

std::string exitDoorPicture()
{
    static const std::string picture = [] {
        const std::string p = kit::pictureCreate(28, 28);
        kit::pictureDraw(p, [](kit::Surface& s) {
            s.fill(0, 0, 28, 28, kit::rgb(36, 48, 58));
            s.solid(7, 3, 21, 26, kit::rgb(70, 40, 20), kit::rgb(150, 92, 44)); // the door
            s.outline(9, 5, 19, 13, kit::rgb(110, 66, 30));                    // its panels
            s.outline(9, 15, 19, 24, kit::rgb(110, 66, 30));
            s.solid(16, 14, 19, 17, kit::rgb(160, 130, 40), kit::rgb(230, 196, 80), kit::Shape::Ellipse);
            s.line(2, 14, 7, 14, kit::rgb(240, 240, 240), 2); // the way out
            s.line(2, 14, 4, 12, kit::rgb(240, 240, 240), 2);
            s.line(2, 14, 4, 16, kit::rgb(240, 240, 240), 2);
        });
        return p;
    }();
    return picture;
}

void label(C c, const std::string& text, double column, double row, double width, double height, int font,
           const std::string& properties = "L")
{
    W.create(c, kit::ControlKind::Label, text, column, row, width, height, 0, properties);
    W.setFont(c, font);
}

void design()
{
    kit::defineFont(kArchiveCaptionFont, "Verdana", 10, "L+V");
    W.create(C::Archive, kit::ControlKind::ListBox, "", 0.75, 2.75, 29, 15.5, 0, "AMSTV");
    W.setFont(C::Archive, 9);
    W.call(kit::setItemMarking, C::Archive, true);
    W.setTooltip(C::Archive, "Use Double Click to print report, Use Single Click to mark for deletion.");
    label(C::ArchiveCaption, "Archived\nReports", 0.75, 0.25, 14, 2.375, kArchiveCaptionFont, "C");
    W.setColors(C::ArchiveCaption, 15, 0);
    W.create(C::Delete, kit::ControlKind::PictureButton, "", 26.5, 0.5, 2.5, 1.875, 0, "T");
    W.call(kit::setPicture, C::Delete, deletePicture());
    W.setTooltip(C::Delete, "Delete Selected Reports");

    label(C::LeagueCaption, "Generate New League Report", 31, 0.75, 30, 1.25, 4);
    W.create(C::LeagueReport, kit::ControlKind::ComboBox, "Team Batting", 31, 2, 30, 1.5, 0, "TV");
    W.setFont(C::LeagueReport, 9);
    label(C::TeamCaption, "Generate New Team Report", 31, 4.25, 30, 1.25, 4);
    W.create(C::TeamReport, kit::ControlKind::ComboBox, "Please Select ...", 31, 5.5, 30, 1.5, 0, "JTV");
    W.setFont(C::TeamReport, 9);
    label(C::LayerCaption, "Active Report Layer", 31, 7.75, 30, 1.25, 4);
    W.create(C::Layer, kit::ControlKind::ComboBox, "Regular Season", 31, 9, 30, 1.5, 0, "TV");
    W.setFont(C::Layer, 9);
    for (C c : {C::LeagueReport, C::TeamReport, C::Layer})
        W.select(c, 0);
    label(C::Information,
          "All new reports are generated from the currently-loaded packet ID. You can automatically generate and "
          "archive season closeout reports for this league in 'Settings'.",
          31, 11.25, 30, 5, 9);
    W.create(C::Exit, kit::ControlKind::PictureButton, "", 57, 16.5, 4, 2.25, 0, "2RT");
    W.call(kit::setPicture, C::Exit, exitDoorPicture());
    W.setTooltip(C::Exit, "EXIT");
}

void fillItems(C c, const std::vector<std::string>& items)
{
    W.clearItems(c);
    for (const std::string& item : items)
        W.addItem(c, item);
    W.select(c, 0);
}

void opened()
{
    fillItems(C::Layer, {"Regular Season", "Post Season"});
    fillItems(C::LeagueReport, {"Team Batting", "Team Pitching", "Team Defense", "Standings"});
    std::vector<std::string> teams = {"Please Select ..."};
    for (int t = 1; t <= gLeague.gNumTeams; ++t)
        teams.push_back(gLeague.gTeamName.value(t));
    fillItems(C::TeamReport, teams);
    gReportLayer = 1;
    W.post(C::Archive, kit::EvPosted, static_cast<int>(ArchiveRequest::Refresh));
}

void refresh()
{
    gArchiveList = archivedReportNames(reportFolder().string());
    W.clearItems(C::Archive);
    for (const std::string& name : gArchiveList)
        W.addItem(C::Archive, name);
}

// Deletes the marked files the listing gave, inside the report folder; a
// failure is skipped.
void deleteMarked()
{
    const fs::path folder = reportFolder();
    if (folder.empty())
        return;
    for (int index : W.call(kit::markedItems, C::Archive)) {
        const std::string name = W.itemText(C::Archive, index);
        if (std::find(gArchiveList.begin(), gArchiveList.end(), name) == gArchiveList.end() ||
            !isSafeFileComponent(name))
            continue;
        if (const auto file = resolveInside(folder.string(), name)) {
            std::error_code ec;
            fs::remove(*file, ec);
        }
    }
}

void archiveEvents(int cmsg, int cval)
{
    if (cmsg == kit::EvTooltip) {
        kit::setTooltipText("Use Double Click to print report, Use Single Click to mark for deletion.");
    } else if (cmsg == kit::EvPosted && cval == static_cast<int>(ArchiveRequest::Refresh)) {
        refresh();
    } else if (cmsg == kit::EvPosted && cval == static_cast<int>(ArchiveRequest::DeleteMarked)) {
        deleteMarked();
        W.post(C::Archive, kit::EvPosted, static_cast<int>(ArchiveRequest::Refresh));
    } else if (cmsg == kit::EvDoubleClick) {
        const std::string name = W.itemText(C::Archive, cval);
        const fs::path folder = reportFolder();
        if (name.empty() || folder.empty())
            return;
        if (const auto file = resolveInside(folder.string(), name))
            printReport(file->string(), W.name());
    } else if (cmsg == kit::EvClose) {
        gArchiveList.clear();
    }
}

void leagueReportChosen(int item)
{
    const std::string& id = gLeague.gPacketId;
    const std::string owner = W.name();
    switch (item) {
    case 0: TeamBattingPrint(gLeagueAlias, id, 1, gReportLayer, owner); break;
    case 1: TeamPitchingPrint(gLeagueAlias, id, 1, gReportLayer, owner); break;
    case 2: teamDefensePrint(gLeagueAlias, id, 1, gReportLayer, owner); break;
    case 3: standingsPrint(gLeagueAlias, id, 1, 1, owner); break; // the season's standings in either layer
    default: return;
    }
    W.post(C::Archive, kit::EvPosted, static_cast<int>(ArchiveRequest::Refresh));
}

void events(int& cid, int& cmsg, int& cval, int&)
{
    switch (static_cast<C>(cid)) {
    case C::Archive: archiveEvents(cmsg, cval); break;
    case C::LeagueReport:
        if (cmsg == kit::EvChange)
            leagueReportChosen(cval);
        break;
    case C::TeamReport:
        if (cmsg == kit::EvChange && cval >= 1) {
            franchiseReportPrint(gLeagueAlias, gLeague.gPacketId, cval, 1, gReportLayer, W.name());
            W.post(C::Archive, kit::EvPosted, static_cast<int>(ArchiveRequest::Refresh));
        }
        break;
    case C::Layer:
        if (cmsg == kit::EvChange)
            gReportLayer = cval == 1 ? 2 : 1;
        break;
    case C::Delete:
        if (cmsg == kit::EvTooltip)
            kit::setTooltipText("Delete Selected Reports");
        pictureButtonPress(W.name(), cid, cmsg, gDeleteLook);
        if (cmsg == kit::EvClick)
            W.post(C::Archive, kit::EvPosted, static_cast<int>(ArchiveRequest::DeleteMarked));
        break;
    case C::Exit:
        if (cmsg == kit::EvTooltip)
            kit::setTooltipText("EXIT");
        pictureButtonPress(W.name(), cid, cmsg, gExitLook);
        if (cmsg == kit::EvClick)
            kit::formClose(W.name());
        break;
    case C::Form:
        if (cmsg == kit::EvShown)
            opened();
        break;
    default: break;
    }
}

} // namespace
} // namespace printable_reports_cpp

std::vector<std::string> archivedReportNames(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code ec;
    if (folder.empty())
        return names;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code typeEc;
        if (name.size() > 4 && sameNameNoCase(name.substr(name.size() - 4), ".txt") && it->is_regular_file(typeEc))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

void FORM18_Display(const std::string& parent)
{
    using namespace printable_reports_cpp;
    kit::allowLoadingEvents(true);
    kit::formCreate(W.name(), "Printable Reports", 0, 0, 62, 19, "C", parent);
}

WindowRoute printableReportsWindow()
{
    using namespace printable_reports_cpp;
    return {W.name(), design, events, FORM18_Display};
}
