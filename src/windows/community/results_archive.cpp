// The sim results archive FORM28 ("Sim Results Archive"): its controls, the
// server's archived result sets and the local box score archive.
#include "windows/community/results_archive.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frame/dispatch.h"
#include "frame/globals.h"
#include "frame/session.h"
#include "platform/strings.h"
#include "ui/formevents.h"
#include "ui/places.h"
#include "ui/serverreply.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "kit/msgbox.h"
#include "kit/threads.h"
#include "platform/textvalue.h"
#include "server/notices.h"
#include "server/packetimport.h"
#include "server/resultgetter.h"
#include "server/resultsarchive.h"
#include "windows/community/results_archive_controls.h"
#include "windows/community/join_league.h"
#include "windows/manager/lineup_visualizer_controls.h"
#include "windows/manager/manager_controls_controls.h"
#include "windows/portal/import_windows.h"
#include "windows/portal/main_window_controls.h"

int gArchiveFetchBusy = 0;

namespace results_archive_cpp {
namespace {

// The main window's status line, its outdated-results marker (the send lamp)
// and its loaded result set.
constexpr MainWindowControl kMainStatus = MainWindowControl::StatusText;
constexpr MainWindowControl kMainOutdated = MainWindowControl::SendLamp;
constexpr MainWindowControl kMainPacket = MainWindowControl::LoadedResults;

PressLook gExitLook;

void actionStatus(const std::string& text) { kResultsArchive.setText(ResultsArchiveControl::ActionStatus, text); }

ArchiveRow selectedRow()
{
    const int index = kResultsArchive.selected(ResultsArchiveControl::ServerArchive);
    if (index < 0)
        return {};
    return archiveItemSplit(kResultsArchive.itemText(ResultsArchiveControl::ServerArchive, index));
}

const char* const kGetResultsAnswer = "Get Sim Results"; // the overwrite question's yes
const char* const kChooseSet = "Highlight the Result Set you want. Then choose either to Get Results or add only the "
                               "box scores to your collection.";

// The league's archive rows have come (on this, the GUI thread): they fill
// the list while their league is still the loaded one.
void listingArrived(const ArchiveListing& listing)
{
    if (listing.alias != gLeagueAlias)
        return;
    kResultsArchive.clearItems(ResultsArchiveControl::ServerArchive);
    for (const ArchiveRow& row : listing.rows)
        kResultsArchive.addItem(ResultsArchiveControl::ServerArchive, archiveItemText(row));
    actionStatus(kChooseSet);
}

void opened()
{
    // the league server lists the archive on a server job; the window says
    // so until the rows come
    actionStatus("Getting the archive listing from the league server . . .");
    askServer(kResultsArchive.name(), [session = takeSessionSnapshot()] { return listArchive(session); },
              listingArrived);
    kResultsArchive.setText(ResultsArchiveControl::ServerCaption, gLeagueAlias + " League Current Archive Listing");
    kResultsArchive.setText(
        ResultsArchiveControl::Warning,
        "Warning! While adding box score sets is safe at any time, getting sim results OVERWRITES changes "
        "you have made to your team and draft card. USE THIS ARCHIVE ONLY IF YOU KNOW WHAT YOU ARE DOING! "
        " ALWAYS get the latest results after you are finished with older results! ");
    kit::post(kResultsArchive.name(), 0, kit::EvPosted, 1);
}

void fillLocalArchive()
{
    kResultsArchive.clearItems(ResultsArchiveControl::LocalArchive);
    const std::string list = boxArchiveListText();
    if (list.empty())
        return;
    for (const std::string& name : splitText(list, '|'))
        kResultsArchive.addItem(ResultsArchiveControl::LocalArchive, name);
}

// The import of the archived packet has ended: it takes effect (on this, the
// GUI thread), and the window and the main window say how it went.
void getResultsEnded(ArchivedPacketImport& result, const std::string& packetName)
{
    const bool loaded = commitArchivedPacket(result);
    gArchiveFetchBusy = 0;
    // the windows closed as the import started open again over the day the
    // league now holds
    reopenHeldLeagueWindows();
    const bool shown = kit::formExists(kResultsArchive.name());
    if (!result.received) {
        if (shown)
            actionStatus("Could not retrieve results file.");
    } else if (loaded) {
        if (shown)
            actionStatus("Results processed successfully. Exit this window to continue.");
        kMainWindow.setText(kMainPacket, packetStampText(packetName));
        // every window of the main window tells the set now loaded, as after
        // a result fetch: the dashboard's scores and dates, the host panel,
        // the team wire and its bulb
        Notice fresh;
        fresh.kind = NoticeKind::NewResults;
        fresh.league = gLeagueAlias;
        notify(fresh);
        notify(NoticeKind::TeamWireChanged);
        // the imported set is older than the commissioner's newest: the main
        // window says so
        if (result.outdated) {
            kMainWindow.setColors(kMainOutdated, -1, 12);
            kMainWindow.show(kMainOutdated, true);
            kMainWindow.setText(kMainStatus,
                                "Outdated results are loaded. DO NOT MAKE CHANGES to your team based on these results!");
        }
    } else if (shown) {
        actionStatus("Results NOT processed successfully.");
    }
    if (shown)
        kResultsArchive.enable(ResultsArchiveControl::GetResults, true);
}

// Starts the download and import of the selected packet on a server job;
// false when nothing is selected.
bool getResults()
{
    const std::string packetName = selectedRow().packetName;
    // the import overwrites what the owner changed since his results were
    // loaded, as the window's warning says: he says so first, and a no
    // leaves everything, the main window's warning of outdated results too
    if (!packetName.empty() &&
        (kit::msgBox(kResultsArchive.name(), kOverwriteTitle,
                     "Getting the " + packetName +
                         " results OVERWRITES changes you have made to your team and draft card. Get these "
                         "results anyway?{?}",
                     kGetResultsAnswer + std::string("|Cancel")) != kGetResultsAnswer ||
         !kit::formExists(kResultsArchive.name())))
        return false;
    kMainWindow.setText(kMainStatus, "");
    kMainWindow.show(kMainOutdated, false);
    if (packetName.empty())
        return false;
    actionStatus("Locating and downloading results . . .");
    kResultsArchive.enable(ResultsArchiveControl::GetResults, false);
    // As over a result fetch, the league windows close before the league is
    // taken for the import (what their closing writes goes into it) and open
    // again once it has ended. This window stays to report, and the manager
    // controls and the lineup visualizer stay too: they show the imported day
    // in place, and the unsaved changes the warning above speaks of are
    // dropped rather than saved and sent.
    holdLeagueWindows({kResultsArchive.name(), kManagerControls.name(), kLineupVisualizer.name()});
    // Only the file this download wrote is imported: a failed download leaves
    // no file of the packet's name in the league folder. The import works on
    // a copy of the loaded league and reports its steps into the main
    // window's status line and progress bar; the league takes effect when it
    // has ended, whether or not this window is still open.
    const auto received = [packetName] {
        kit::runOnGui([packetName] {
            if (kit::formExists(kResultsArchive.name()))
                actionStatus("Attempting to process " + packetName + " . . .");
        });
    };
    const auto refresh = [] { kMainWindow.call(kit::post, kMainStatus, kit::EvPosted, -1); };
    askServer(std::string(),
              [request = std::make_shared<ArchivedPacketRequest>(takeArchivedPacketRequest(packetName)), received,
               refresh] { return downloadAndImportArchivedPacket(std::move(*request), received, refresh); },
              [packetName](ArchivedPacketImport& result) { getResultsEnded(result, packetName); });
    return true;
}

void design();
void events(int& cid, int& cmsg, int& cval, int& cancel);
void formEvent(int cmsg);
void getResults(int& cid, int& cmsg, int& cval, int& cancel);
void addBoxScores(int& cid, int& cmsg, int& cval, int& cancel);

void design()
{
    kit::setColors(kResultsArchive.name(), 0, 0, 40);
    kResultsArchive.create(ResultsArchiveControl::ServerCaption, kit::ControlKind::Label,
                           "Current Season League Results Archive", 2, 0.5, 62, 1.5);
    kResultsArchive.create(ResultsArchiveControl::ServerArchive, kit::ControlKind::ListBox, "", 2, 2, 62, 18);
    kResultsArchive.create(ResultsArchiveControl::LocalCaption, kit::ControlKind::Label, "Local Box Score Archive", 67,
                           0.5, 37, 1.5);
    kResultsArchive.create(ResultsArchiveControl::LocalArchive, kit::ControlKind::ListBox, "Item1|Item2|Item3", 67, 2,
                           37, 18);
    for (ResultsArchiveControl c : {ResultsArchiveControl::ServerCaption, ResultsArchiveControl::LocalCaption})
        kResultsArchive.setColors(c, 15, -1);
    kResultsArchive.create(ResultsArchiveControl::GetResults, kit::ControlKind::Button, "Get Sim Results", 2, 20.75, 20,
                           1.75);
    kResultsArchive.create(ResultsArchiveControl::AddBoxScores, kit::ControlKind::Button,
                           "Add Box Scores to my Collection", 24, 20.75, 30, 1.75);
    kResultsArchive.create(ResultsArchiveControl::ActionStatus, kit::ControlKind::Label, kChooseSet, 2, 23, 100, 1.5);
    kResultsArchive.setColors(ResultsArchiveControl::ActionStatus, 15, -1);
    kResultsArchive.create(ResultsArchiveControl::Warning, kit::ControlKind::MultiLineText, "", 2, 25, 96, 5);
    kResultsArchive.create(ResultsArchiveControl::Exit, kit::ControlKind::PictureButton, "", 101, 28.5, 3, 3);
    kResultsArchive.call(kit::setPicture, ResultsArchiveControl::Exit, joinWindowPicture("$NEWEXIT"));
}

void formEvent(int cmsg)
{
    if (cmsg == kit::EvStarted)
        opened();
    else if (cmsg == kit::EvPosted)
        fillLocalArchive();
}

void events(int& cid, int& cmsg, int& cval, int& cancel)
{
    switch (static_cast<ResultsArchiveControl>(cid)) {
    case ResultsArchiveControl::Exit:
        if (exitButtonClicked(kResultsArchive.name(), cid, cmsg, gExitLook))
            kit::formClose(kResultsArchive.name());
        break;
    case ResultsArchiveControl::ServerArchive:
    case ResultsArchiveControl::Warning:
    case ResultsArchiveControl::LocalArchive:
        break;
    case ResultsArchiveControl::GetResults:
        getResults(cid, cmsg, cval, cancel);
        break;
    case ResultsArchiveControl::AddBoxScores:
        addBoxScores(cid, cmsg, cval, cancel);
        break;
    default:
        routeFormEvent(cid, cmsg, formEvent);
        break;
    }
}

void getResults(int& cid, int& cmsg, int& cval, int& cancel)
{
    (void)cid;
    (void)cval;
    (void)cancel;
    if (cmsg != kit::EvClick || gArchiveFetchBusy != 0)
        return;
    // The process keeps its priority: the download and the import run on a
    // server job, and the GUI thread keeps answering meanwhile. The flag
    // stays up until the job's result has taken effect.
    gArchiveFetchBusy = 1;
    if (!getResults())
        gArchiveFetchBusy = 0;
}

// The set's download and the archive's scan have ended: the scan becomes the
// box score index while its league is still loaded, and the window says how
// it went.
void boxScoresAdded(const ArchivedBoxesAdded& result, const std::string& statusBefore)
{
    const bool shown = kit::formExists(kResultsArchive.name());
    if (shown)
        kResultsArchive.enable(ResultsArchiveControl::AddBoxScores, true);
    if (!result.added || result.alias != gLeagueAlias) {
        // no set added, or another league's: the window shows what it showed
        if (shown)
            actionStatus(statusBefore);
        return;
    }
    if (shown)
        actionStatus(result.boxName + " added to " + result.alias + " box score archive.");
    if (!commitArchivedBoxes(result)) {
        kit::msgBoxPlain("", numText(result.scanFault) + " putting boxes into array");
        return;
    }
    if (shown)
        kit::post(kResultsArchive.name(), 0, kit::EvPosted, 1);
}

void addBoxScores(int& cid, int& cmsg, int& cval, int& cancel)
{
    (void)cid;
    (void)cval;
    (void)cancel;
    if (cmsg != kit::EvClick)
        return;
    const std::string boxName = selectedRow().boxName;
    if (boxName.empty())
        return;
    // the download and the scan of the archive folder run on a server job;
    // the button waits for them
    const std::string statusBefore = kResultsArchive.text(ResultsArchiveControl::ActionStatus);
    actionStatus("Adding " + boxName + " to the box score archive . . .");
    kResultsArchive.enable(ResultsArchiveControl::AddBoxScores, false);
    askServer(std::string(), [session = takeSessionSnapshot(), boxName] { return addArchivedBoxes(session, boxName); },
              [statusBefore](const ArchivedBoxesAdded& result) { boxScoresAdded(result, statusBefore); });
}

} // namespace
} // namespace results_archive_cpp

void FORM28_Display(const std::string& parent)
{
    kit::allowLoadingEvents(true);
    // placed nowhere: centred over the window that opened it
    kit::formCreate(kResultsArchive.name(), "Sim Results Archive", 0, 0, 106, 32, "CMR", parent);
}

WindowRoute resultsArchiveWindow()
{
    using namespace results_archive_cpp;
    return {kResultsArchive.name(), design, events, FORM28_Display};
}
