// The start-up links of the program.
#include "app/startup_links.h"

#include "app/module_links.h"
#include "app/result_road.h"
#include "engines/reports/printables.h"
#include "engines/stats/atindex_lines.h"
#include "engines/stats/calendar.h"
#include "engines/stats/newsflash.h"
#include "engines/stats/poolindex.h"
#include "frame/auditlog.h"
#include "frame/message.h"
#include "frame/settings.h"
#include "frame/startup.h"
#include "kit/controls.h"
#include "kit/msgbox.h"
#include "kit/kitlog.h"
#include "leaguedata/boxscorelist.h"
#include "leaguedata/historical.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/programarrays.h"
#include "leaguedata/teamaccess.h"
#include "platform/registry.h"
#include "server/buildcheck.h"
#include "server/leaguelisting.h"
#include "server/packetimport.h"
#include "ui/report_print.h"
#include "windows/portal/launcher_window.h"
#include "windows/portal/launcher.h"
#include "windows/portal/main_window_controls.h"
#include "windows/portal/main_window_notices.h"
#include "app/registry_all.h"
#include "app/startup.h"

void installStartupLinks()
{
    // every box of the layers below the windows is the kit's box
    setBoxSink(&kit::msgBox);
    // a key store file that could not be read (and so was not written over) is told in a box and the audit log
    setRegistryFaultSink([](const std::string& text) {
        auditNote("Key store: " + text);
        showBox("", kTitleError, text + "{!}");
    });
    gStartupLinks.allocateGlobalArrays = [] {
        createLeagueArrays(gLeague);
        createProgramArrays();
        gBoxArchiveFiles.dim(ArrayBounds{0, 3000});
        gNewsFlash.dim(ArrayBounds{1, kNewsFlashMax});
        gSimCalendar.dim(ArrayBounds{1, kSimCalendarRows});
        gRivalryGroup.dim(ArrayBounds{1, 40});
        gRivalryRegion.dim(ArrayBounds{1, 40});
    };
    gStartupLinks.rivalryGroupsFill = rivalryGroupsFill;
    gStartupLinks.leagueListing = [] {
        leagueListing();
        return gLeagueCount;
    };
    gStartupLinks.atIndexLoad = atIndexLoad;
    gStartupLinks.poolIndexBuild = poolIndexBuild;
    gStartupLinks.prefetchLauncherPictures = launcherPicturesPrefetch;
    gStartupLinks.openLauncher = FORM1_Display;
    setSettingsBoxAllowed([] { return !lgIndex.value(1).empty(); });
    setAuditCountDisplay([](const std::string& digits) { kMainWindow.setText(MainWindowControl::AuditLog, digits); });
    // what the kit leaves out without a box (no printer, no sound device, no tray) goes to the log
    kit::setKitLog([](const std::string& note) { auditNote("kit: " + note); });
    // the result road's post-processing: calendar, news and printable reports
    installResultRoadServices();
    // report files are printed through the kit's printing
    setReportPrinter([](const std::string& file, const std::string& ownerForm) { printReportFile(file, ownerForm); });
    // team file writes carry the installed module builds of the key store
    setVersionInfoSource(readVersionInfo);
    // what the server layer's notices draw, and the owner's answers to its questions
    installProgramNoticeSink();
    // what the windows ask of other modules
    installModuleServices();
    registerAllWindows();
}
