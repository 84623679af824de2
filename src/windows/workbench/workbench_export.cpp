// The Data Export page of the player workbench (layer 10): the database
// choice enables the filters that belong to it, "Historical" fills the season
// lists anew, "Simulation" preselects the lowest minimums; the build button
// checks the choices (the last failing check's message in an "Important
// Message" box) and hands a complete choice to the sheet writer: the save
// dialog, the sheet with progress bar 455 and the finished file opened by
// the desktop's opener.
//
// The dialog starts in the data folder's "csv\" folder, made when missing
// (the program's own folder is not the owner's to write in).
#include <string>

#include "engines/stats/csvsheet.h"
#include "engines/stats/sheet_choices.h"
#include "frame/globals.h"
#include "kit/events.h"
#include "kit/filedialog.h"
#include "kit/labeltop.h"
#include "kit/msgbox.h"
#include "platform/fileutil.h"
#include "platform/paths.h"
#include "ui/places.h"
#include "windows/workbench/player_workbench_controls.h"
#include "windows/workbench/workbench_actions.h"

namespace workbench_export_cpp {
namespace {

using C = WorkbenchControl;

constexpr C kHistoricalFilters[] = {C::FirstSeason, C::LastSeason, C::ExportDepth};
constexpr C kSimulationFilters[] = {C::ExportMinPa, C::ExportMinIp};

void enableAll(bool on)
{
    for (C c : kHistoricalFilters)
        kWorkbench.enable(c, on);
    for (C c : kSimulationFilters)
        kWorkbench.enable(c, on);
    kWorkbench.enable(C::ExportPool, on);
    kWorkbench.enable(C::BuildSheet, on);
}

void databaseChosen(int item)
{
    switch (item) {
    case 0:
        enableAll(false);
        kWorkbench.setProgress(C::ExportProgress, 0);
        return;
    case 1:
        enableAll(true);
        for (C c : kSimulationFilters)
            kWorkbench.enable(c, false);
        for (C season : {C::FirstSeason, C::LastSeason}) {
            kWorkbench.clearItems(season);
            for (const std::string& year : sheetSeasonItems())
                kWorkbench.addItem(season, year);
            kWorkbench.select(season, 0);
        }
        kWorkbench.setProgress(C::ExportProgress, 5);
        return;
    case 2:
        enableAll(true);
        for (C c : kHistoricalFilters)
            kWorkbench.enable(c, false);
        kWorkbench.select(C::ExportMinPa, 1);
        kWorkbench.select(C::ExportMinIp, 1);
        kWorkbench.setProgress(C::ExportProgress, 5);
        return;
    default: return;
    }
}

// The sheet writer behind its save dialog: nothing when the owner cancels.
void writeSheet(const CsvSheetChoices& choices)
{
    const std::string folder = nb_data_loc + "csv\\";
    makeDirectoryTree(folder);
    const std::string file = kit::fileSaveDialog(kWorkbench.name(), "Save your .csv file",
                                                 "Comma-Save|*.csv|All Files|*.*|", nativePath(folder).string(),
                                                 "myfile.csv");
    if (file.empty())
        return;
    const std::string written = csvSheet(
        choices, file, [](int percent) { kWorkbench.setProgress(C::ExportProgress, percent); },
        [] { return false; });
    if (written.empty())
        return;
    kWorkbench.setProgress(C::ExportProgress, 100);
    openLink(written);
}

void buildSheet()
{
    SheetChoiceTexts t;
    t.database = kWorkbench.text(C::ExportKind);
    t.firstSeason = kWorkbench.text(C::FirstSeason);
    t.lastSeason = kWorkbench.text(C::LastSeason);
    t.depth = kWorkbench.text(C::ExportDepth);
    t.pool = kWorkbench.text(C::ExportPool);
    t.minPa = kWorkbench.text(C::ExportMinPa);
    t.minIp = kWorkbench.text(C::ExportMinIp);
    const SheetRequest r = sheetRequestOf(t);
    if (!r.message.empty())
        kit::msgBox(kWorkbench.name(), "Important Message", r.message, "OK");
    else if (r.build)
        writeSheet(r.choices);
}

} // namespace
} // namespace workbench_export_cpp

void workbenchExportSetUp()
{
    using namespace workbench_export_cpp;
    // the two filter panels carry their captions at the top, over their boxes
    for (C panel : {C::HistoricalFiltersCaption, C::SimulationFiltersCaption})
        kWorkbench.call(kit::labelTextAtTop, panel);
}

bool workbenchExportEvent(WorkbenchControl c, int cmsg, int cval)
{
    using namespace workbench_export_cpp;
    switch (c) {
    case C::ExportKind:
        if (cmsg == kit::EvChange)
            databaseChosen(cval);
        return true;
    case C::BuildSheet:
        if (cmsg == kit::EvClick)
            buildSheet();
        return true;
    case C::FirstSeason:
    case C::LastSeason:
    case C::ExportMinPa:
    case C::ExportMinIp:
    case C::ExportPool:
    case C::ExportDepth: return true; // read back when the sheet is built
    default: return false;
    }
}
