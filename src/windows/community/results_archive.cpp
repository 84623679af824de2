#include "windows/community/results_archive.h"

#include <vector>

#include "frame/globals.h"
#include "ui/places.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "kit/msgbox.h"
#include "platform/runtime_error.h"
#include "platform/sqltext.h"
#include "platform/textvalue.h"
#include "server/packetimport.h"
#include "server/resultsarchive.h"
#include "windows/community/results_archive_controls.h"
#include "windows/community/join_league.h"

int gArchiveFetchBusy = 0;

namespace {

const char* const kForm = "FORM28";
const char* const kMain = "Form2";
constexpr int kMainStatus = 270;   // the main window's status line
constexpr int kMainOutdated = 215; // its outdated-results marker
constexpr int kMainPacket = 260;   // its loaded result set

int id(Form28 c) { return static_cast<int>(c); }

int gExitLeft = 0, gExitTop = 0, gExitSaved = 0, gExitDown = 0;

void actionStatus(const std::string& text) { kit::setText(kForm, id(Form28::ActionStatus), text); }

ArchiveRow selectedRow()
{
    const int index = kit::selectedIndex(kForm, id(Form28::ServerArchive));
    if (index < 0)
        return {};
    return archiveItemSplit(kit::itemText(kForm, id(Form28::ServerArchive), index));
}

void opened()
{
    std::vector<ArchiveRow> rows;
    archiveRows(gLeagueAlias, rows);
    for (const ArchiveRow& row : rows)
        kit::addItem(kForm, id(Form28::ServerArchive), archiveItemText(row));
    kit::setText(kForm, id(Form28::ServerCaption), gLeagueAlias + " League Current Archive Listing");
    kit::setText(kForm, id(Form28::Warning),
                 "Warning! While adding box score sets is safe at any time, getting sim results OVERWRITES changes "
                 "you have made to your team and draft card. USE THIS ARCHIVE ONLY IF YOU KNOW WHAT YOU ARE DOING! "
                 " ALWAYS get the latest results after you are finished with older results! ");
    kit::post(kForm, 0, kit::EvPosted, 1);
}

void fillLocalArchive()
{
    kit::clearItems(kForm, id(Form28::LocalArchive));
    const std::string list = boxArchiveListText();
    if (list.empty())
        return;
    for (const std::string& name : splitList(list))
        kit::addItem(kForm, id(Form28::LocalArchive), name);
}

// The imported set is older than the commissioner's newest: the main window
// says so.
void markOutdated(const std::string& packetName)
{
    double newest = 0;
    if (!commissionerStamp(gLeagueAlias, newest))
        return;
    if (packetStamp(packetName) < newest) {
        kit::setColors(kMain, kMainOutdated, -1, 12);
        kit::show(kMain, kMainOutdated, true);
        kit::setText(kMain, kMainStatus,
                     "Outdated results are loaded. DO NOT MAKE CHANGES to your team based on these results!");
    }
}

void getResults()
{
    kit::setText(kMain, kMainStatus, "");
    kit::show(kMain, kMainOutdated, false);
    const std::string packetName = selectedRow().packetName;
    if (packetName.empty())
        return;
    actionStatus("Locating and downloading results . . .");
    kit::enable(kForm, id(Form28::GetResults), false);
    kit::doEvents();
    // only the file this download wrote is imported: a failed download
    // leaves no file of the packet's name in the league folder
    if (!archivePacketDownload(gLeagueAlias, packetName)) {
        actionStatus("Could not retrieve results file.");
    } else {
        actionStatus("Attempting to process " + packetName + " . . .");
        kit::doEvents();
        if (processPacket([] { kit::post(kMain, kMainStatus, kit::EvPosted, -1); }) == 1) {
            actionStatus("Results processed successfully. Exit this window to continue.");
            kit::setText(kMain, kMainPacket, packetStampText(packetName));
            markOutdated(packetName);
        } else {
            actionStatus("Results NOT processed successfully.");
        }
    }
    if (kit::formExists(kForm))
        kit::enable(kForm, id(Form28::GetResults), true);
}

} // namespace

void FORM28_Display(const std::string& parent)
{
    kit::allowLoadingEvents(true);
    kit::formCreate(kForm, "Sim Results Archive", 5, 3, 106, 32, "CMR", parent);
}

void FORM28_Design()
{
    kit::setColors(kForm, 0, 0, 40);
    kit::controlCreate(kForm, id(Form28::ServerCaption), kit::ControlKind::Label,
                       "Current Season League Results Archive", 2, 0.5, 62, 1.5);
    kit::controlCreate(kForm, id(Form28::ServerArchive), kit::ControlKind::ListBox, "", 2, 2, 62, 18);
    kit::controlCreate(kForm, id(Form28::LocalCaption), kit::ControlKind::Label, "Local Box Score Archive", 67, 0.5,
                       37, 1.5);
    kit::controlCreate(kForm, id(Form28::LocalArchive), kit::ControlKind::ListBox, "Item1|Item2|Item3", 67, 2, 37,
                       18);
    for (Form28 c : {Form28::ServerCaption, Form28::LocalCaption})
        kit::setColors(kForm, id(c), 15, -1);
    kit::controlCreate(kForm, id(Form28::GetResults), kit::ControlKind::Button, "Get Sim Results", 2, 20.75, 20,
                       1.75);
    kit::controlCreate(kForm, id(Form28::AddBoxScores), kit::ControlKind::Button, "Add Box Scores to my Collection",
                       24, 20.75, 30, 1.75);
    kit::controlCreate(kForm, id(Form28::ActionStatus), kit::ControlKind::Label,
                       "Highlight the Result Set you want. Then choose either to Get Results or add only the box "
                       "scores to your collection.",
                       2, 23, 100, 1.5);
    kit::setColors(kForm, id(Form28::ActionStatus), 15, -1);
    kit::controlCreate(kForm, id(Form28::Warning), kit::ControlKind::MultiLineText, "", 2, 25, 96, 5);
    kit::controlCreate(kForm, id(Form28::Exit), kit::ControlKind::PictureButton, "", 101, 28.5, 3, 3);
    kit::setPicture(kForm, id(Form28::Exit), joinWindowPicture("$NEWEXIT"));
}

void FORM28_Events(int& cid, int& cmsg, int& cval, int& cancel)
{
    switch (static_cast<Form28>(cid)) {
    case Form28::Exit:
        pictureButtonPress(kForm, cid, cmsg, gExitLeft, gExitTop, gExitSaved, gExitDown);
        if (cmsg == kit::EvClick)
            kit::formClose(kForm);
        break;
    case Form28::ServerArchive:
    case Form28::Warning:
    case Form28::LocalArchive:
        break;
    case Form28::GetResults:
        Form28_GetResults(cid, cmsg, cval, cancel);
        break;
    case Form28::AddBoxScores:
        Form28_AddBoxScores(cid, cmsg, cval, cancel);
        break;
    default:
        Form28_Load(cid, cmsg, cval, cancel);
        break;
    }
}

void Form28_Load(int& cid, int& cmsg, int& cval, int& cancel)
{
    (void)cval;
    (void)cancel;
    if (cid != 0)
        return;
    if (cmsg == kit::EvStarted)
        opened();
    else if (cmsg == kit::EvPosted)
        fillLocalArchive();
}

void Form28_GetResults(int& cid, int& cmsg, int& cval, int& cancel)
{
    (void)cid;
    (void)cval;
    (void)cancel;
    if (cmsg != kit::EvClick || gArchiveFetchBusy != 0)
        return;
    gArchiveFetchBusy = 1;
    // The process keeps its priority: the import runs on the GUI thread, which
    // must keep answering while it works.
    try {
        getResults();
    } catch (...) {
        gArchiveFetchBusy = 0;
        throw;
    }
    gArchiveFetchBusy = 0;
}

void Form28_AddBoxScores(int& cid, int& cmsg, int& cval, int& cancel)
{
    (void)cid;
    (void)cval;
    (void)cancel;
    if (cmsg != kit::EvClick)
        return;
    const std::string boxName = selectedRow().boxName;
    if (boxName.empty())
        return;
    if (!archiveBoxesDownload(gLeagueAlias, boxName))
        return;
    actionStatus(boxName + " added to " + gLeagueAlias + " box score archive.");
    try {
        boxArchiveRebuild();
    } catch (...) {
        kit::msgBoxPlain("", numText(currentErrorNumber()) + " putting boxes into array");
        return;
    }
    kit::post(kForm, 0, kit::EvPosted, 1);
}
