// The main window FORM2: design, events, opening and closing; its toolbar,
// results, timer, session and header strip live in the main_window_* files.
#include "windows/portal/main_window.h"

#include <chrono>
#include <thread>

#include "ui/canvas.h"
#include "frame/dispatch.h"
#include "frame/globals.h"
#include "ui/palette.h"
#include "ui/pictures.h"
#include "ui/places.h"
#include "ui/programart.h"
#include "frame/startup.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/input.h"
#include "kit/forms.h"
#include "kit/formstyle.h"
#include "kit/mdi.h"
#include "kit/ownerdraw.h"
#include "kit/msgbox.h"
#include "kit/pictures.h"
#include "kit/timers.h"
#include "kit/threads.h"
#include "kit/tray.h"
#include "leaguedata/leaguearrays.h"
#include "platform/paths.h"
#include "server/leagueloader.h"
#include "server/logosync.h"
#include "server/resultgetter.h"
#include "server/threads.h"
#include "server/tradescan.h"
#include "windows/manager/manager_controls.h"
#include "windows/portal/main_window_controls.h"
#include "windows/portal/main_window_notices.h"
#include "windows/portal/main_window_session.h"
#include "windows/portal/main_window_timer.h"
#include "windows/portal/leagueswitch.h"
#include "windows/portal/headerstrip.h"
#include "windows/portal/ticker.h"
#include "windows/portal/dashboard_controls.h"
#include "windows/portal/main_window_handlers.h"

int gForm2Open = 0;
int gForm2Opening = 0;
int gForm2HeaderPending = 0;
std::string gMyLogoFile;

namespace main_window_cpp {
namespace {

const char* const kForm = kMainWindow.formName();
// the window holds its league for a session: from its opening to its closing
bool gSessionOpen = false;
constexpr int kMainFont = 60;     // "Segoe UI" 9 points, the window's own controls
constexpr int kCaptionFont = 852; // the group captions of the left column (65 is the manager's)


void FORM2_Start(int& cid, int& cmsg, int& cval, int& cancel);
void Form2_CloseSession(int& cid, int& cmsg, int& cval, int& cancel);
void Form2_ExitToPortal(int& cid, int& cmsg, int& cval, int& cancel);
void Form2_StatusText(int& cid, int& cmsg, int& cval, int& cancel);
void Form2_LoadedResultsDraw(int& cid, int& cmsg, int& cval, int& cancel);

void label(MainWindowControl c, const std::string& text, double column, double row, double width, double height = 1)
{
    kMainWindow.create(c, kit::ControlKind::Label, text, column, row, width, height);
}

void canvas(MainWindowControl c, double column, double row, double width, double height)
{
    kMainWindow.create(c, kit::ControlKind::Canvas, "", column, row, width, height);
}

void ownerButton(MainWindowControl c, const std::string& text, double column, double row, double width, double height)
{
    kMainWindow.create(c, kit::ControlKind::Button, text, column, row, width, height);
    kMainWindow.call(kit::setOwnerDrawn, c, true);
}

// Places every control that follows the window's size: the toolbar's right
// group, the header, the client area and the note strip with the two
// administrator buttons on it.
void form2Layout()
{
    const kit::Place p = kit::formPlaceOf(kForm);
    const double w = p.width > 0 ? p.width : 157;
    const double h = p.height > 0 ? p.height : 47;
    kMainWindow.place(MainWindowControl::ToolbarStrip, 0, 0.0625, w, 4.4375);
    form2ToolbarPlace(w);
    kMainWindow.place(MainWindowControl::HeaderBanner, 0, 4.5625, w, 6.3125);
    kMainWindow.place(MainWindowControl::LeftPanel, 0, 10.3125, 28, h - 11.6875);
    // the team wire under its caption "TODAYS BRIEFING", down to where the design ends it
    kMainWindow.place(MainWindowControl::TeamWire, 1.0625, 35.9375, 25.875, h - 37.6875);
    kMainWindow.place(MainWindowControl::ClientArea, 27.875, 10.9375, w - 27.875, h - 12.375);
    kit::mdiClientArea(kForm, 27.875, 10.9375, w - 27.875, h - 12.375); // where the dashboard stands
    kMainWindow.place(MainWindowControl::NoteStrip, 0, h - 1.375, w, 1.375);
    kMainWindow.place(MainWindowControl::Admin, w - 12.5, h - 1.3125, 5.5, 1.25);
    kMainWindow.place(MainWindowControl::AuditLog, w - 6.25, h - 1.3125, 5.5, 1.25);
}

void closeLeagueWindowsAndReturn()
{
    for (const std::string& f : leagueWindows())
        kit::formClose(f);
    kit::formClose(kForm);
    kit::formClose("FORM20");
    form2RestoreLauncher();
}

void closeSession()
{
    gDashboardState = 1;
    gLeagueAlias.clear();
    closeLeagueWindowsAndReturn();
}

// The main window's own checks before the owner leaves the league: a logo
// update still running is let go only when the owner says so, and the open
// manager controls, which the leaving closes and so saves and sends, make
// their lineup check. False when the owner stays.
bool exitChecksPass()
{
    if (!gLogoSyncThread.isActive())
        return form4LineupCheck();
    for (int i = 0; i < 5; ++i)
        kit::doEvents();
    kMainWindow.setText(MainWindowControl::StatusText, "Waiting for logo collection update to complete!");
    const std::string answer = kit::msgBox("Form21", "Confirm Exit",
                                           "Logo collection is still updating. Would you like to abort the update?",
                                           "Yes|No");
    // after "Yes" the update goes on in the background; the league files it
    // writes belong to this league only
    return answer == "Yes" && form4LineupCheck();
}

// The owner's close of the league from outside the window (the launcher's
// Install / Restore and Exit, the run-time cap): as the window's own exit,
// its checks first, then the league's windows close while the league is
// still the open one, so that the manager controls' closing saves the
// owner's changes and queues them for this league's upload; only then is
// the league let go.
void closeSessionAsOwner()
{
    if (!exitChecksPass())
        return;
    gDashboardState = 1;
    closeLeagueWindowsAndReturn();
    gLeagueAlias.clear();
}

void openingRoutine();
void leagueIn(int result);
void shownRoutine();
void closingRoutine();

// Waits until the trade scanner's last pass has ended, checking every 100 ms.
void waitForTradeScan()
{
    while (gTradeScanThread.isActive()) {
        kit::doEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

void openingRoutine()
{
    gForm2Opening = kTrue;
    gSessionOpen = true;
    kit::defineFont(kMainFont, "Segoe UI", 9, "N");
    kit::defineFont(kCaptionFont, "Segoe UI", 8.5, "B");
    for (MainWindowControl c : {MainWindowControl::TeamWire, MainWindowControl::StatusText}) {
        kMainWindow.setColors(c, 600, 752);
        kMainWindow.setFont(c, kMainFont);
    }
    for (MainWindowControl c : {MainWindowControl::BriefingCaption, MainWindowControl::FranchiseCaption, MainWindowControl::SimCenterCaption,
                    MainWindowControl::LeagueCaption}) {
        kMainWindow.setColors(c, 749, -1);
        kMainWindow.setFont(c, kCaptionFont);
    }
    for (MainWindowControl c : {MainWindowControl::LeagueCombo, MainWindowControl::TeamCombo})
        kMainWindow.setFont(c, kMainFont);
    if (gListFontSet == 1)
        kit::formSetOpacity(kForm, 0); // unseen until the shown routine fades it in
    if (gAdminMode != 1) {
        kMainWindow.show(MainWindowControl::AuditLog, false);
        kMainWindow.show(MainWindowControl::Admin, false);
    }
    const std::string icon = programPicture("$HLXICON1");
    kit::formSetIcon(kForm, icon);
    kit::pictureFree(icon);
    listViewColorsLoad();
    formSizeRestore(kForm, "[DISHOME]", "[DISHOMELOC]", 213, 60);
    form2Layout();
    form2CanvasPicture(MainWindowControl::HeaderBanner, form2HeaderPicture(), form2BannerLeagueName(gLeagueAlias));
    form2CanvasPicture(MainWindowControl::ToolbarStrip, form2StripPicture(), "");
    form2NoteBar(kForm2NoteText);
    kMainWindow.call(themedPanel, MainWindowControl::LeftPanel, 0, -1, PanelDecor::None);
    form2ClientBackdrop();
    kMainWindow.show(MainWindowControl::SendLamp, false);

    // The league is loaded on the result getter's worker, and a packet
    // waiting in the league folder imported there as a fetched one is: the
    // window is shown at once (with the import's progress), and the opening
    // goes on when the league is in (form2WaitingPacketLoaded). Tests wait
    // for that as for a server answer.
    kit::answerAwaited();
    // a pass still running (the window closed and opened again at once)
    // ends first, so that the league is loaded on the worker, never here
    if (!gThreadsHold.load())
        gGetResultsThread.waitForEnd([] { kit::doEvents(); });
    if (startOpeningLoad())
        return;
    kit::answerArrived();
    leagueIn(form2LoadLeague());
}

// The rest of the opening, with the loader's result.
void leagueIn(int result)
{
    if (result <= 1) {
        kMainWindow.call(kit::post, MainWindowControl::TeamCombo, kit::EvPosted, 0);
        gMyLogoFile = form2LeagueLoaded();
        // the note strip was drawn at the opening, while the league of the
        // session before was still in memory: it tells this league's length
        // (a custom or a one-season league says so) now that it is in
        form2NoteBar(kForm2NoteText);
        if (gLeague.gCustomLeague == 0 && !gLogoSyncThread.isActive())
            startLogoSync();
        if (gLeague.gCustomLeague == 0) {
            waitForTradeScan();
            startTradeScanThread();
        }
        return;
    }

    // Not loaded (the server may have completed the owner's release of this
    // league: the launcher hears of it once a worker asked). The league is
    // closed at once: an event posted to this window would arrive after it
    // has closed and be lost, leaving the league open.
    form2NotLoaded(result);
    closeSession();
}

void shownRoutine()
{
    gForm2Opening = 0;
    gForm2Open = 1;
    kit::traySetIcon("FORM1", "", ""); // the launcher's tray icon goes
    form2FirstRunShown();
    kit::setFocus(kForm, 0); // the keyboard focus goes to the window, now in front
    if (gListFontSet == 1)
        kit::formFade(kForm, 50, 100, 5, gTransitionDelay);
}

void closingRoutine()
{
    gSessionOpen = false;
    formSizeSave(kForm, "[DISHOME]", "[DISHOMELOC]", 213, 60);
    if (gListFontSet == 1)
        kit::formFade(kForm, 50, 0, 5, 0);
    kit::freeFont(kMainFont);
    kit::freeFont(kCaptionFont);
    form2ResumeLauncherBanners();
}

} // namespace
} // namespace main_window_cpp

std::string form2SessionLeague()
{
    using namespace main_window_cpp;
    return gSessionOpen && kit::formExists(kForm) ? gLeagueAlias : std::string();
}

bool form2SessionHolds(const std::string& alias)
{
    std::string folder = alias;
    std::erase(folder, '\\');
    const std::string held = form2SessionLeague();
    return !folder.empty() && !held.empty() && sameNameNoCase(folder, held);
}

bool form2EndSession()
{
    using namespace main_window_cpp;
    if (kit::formExists(kForm))
        kMainWindow.call(kit::send, MainWindowControl::CloseSession, kit::EvPosted, 1);
    return !kit::formExists(kForm);
}

void form2WaitForUpload() { gSendChangesThread.waitForEnd([] { kit::doEvents(); }); }

void form2WaitingPacketLoaded(int result)
{
    using namespace main_window_cpp;
    // a league that did not load goes back to the launcher even when the
    // loader's close of the window came first
    if (kit::formExists(kForm) || result > 1)
        leagueIn(result);
    kit::answerArrived();
}

void FORM2_Display(const std::string& parent)
{
    using namespace main_window_cpp;
    form2InstallResultRoad();
    kit::allowLoadingEvents(true);
    kit::formCreate(kForm, kForm2Caption, 0, 0, 157, 47, "_CKZ{MDI-P}", parent);
}

namespace main_window_cpp {
namespace {

void FORM2_Design()
{
    kit::formKeptFromEscape(kForm); // its close ends the league's session: never on a stray Escape
    using kit::ControlKind;
    // Surfaces first, so that the controls on them stay in front.
    canvas(MainWindowControl::ToolbarStrip, 0, 0.0625, 157, 4.4375);
    canvas(MainWindowControl::HeaderBanner, 0, 4.5625, 157, 6.3125);
    kMainWindow.setTooltip(MainWindowControl::HeaderBanner, kForm2PortalTip);
    Form2_ThemeBanner(-1);
    canvas(MainWindowControl::LeftPanel, 0, 10.3125, 28, 35.3125);
    canvas(MainWindowControl::ClientArea, 27.875, 10.9375, 129.125, 34.625);
    kMainWindow.setColors(MainWindowControl::ClientArea, -1, 111);
    canvas(MainWindowControl::NoteStrip, 0, 45.625, 157, 1.375);

    // Controls that are never shown: the trade text and the league-close target.
    kMainWindow.create(MainWindowControl::TradeText, ControlKind::MultiLineText, "", 160, 1, 10, 2, 2);
    kMainWindow.create(MainWindowControl::CloseSession, ControlKind::Button, "Hidden Button!", 160, 4, 10, 1.5, 2);

    form2ToolbarCreate();

    // The left column.
    label(MainWindowControl::LeagueCaption, "LEAGUE", 1.0625, 10.875, 20);
    kMainWindow.create(MainWindowControl::LeagueCombo, ControlKind::ComboBox, "", 1.0625, 11.8125, 25.875, 1.5);
    kMainWindow.create(MainWindowControl::TeamCombo, ControlKind::ComboBox, "", 1.0625, 13.5625, 25.875, 1.5);
    // both selectors draw their items themselves (the item painters of the league switch)
    kMainWindow.call(kit::setOwnerDrawn, MainWindowControl::LeagueCombo, true);
    kMainWindow.call(kit::setOwnerDrawn, MainWindowControl::TeamCombo, true);
    label(MainWindowControl::FranchiseCaption, "FRANCHISE", 1.0625, 16, 20);
    canvas(MainWindowControl::Badge, 1.5, 17, 25, 6.25);
    label(MainWindowControl::SimCenterCaption, "SIM CENTER", 1.0625, 24.5, 14);
    ownerButton(MainWindowControl::Archive, "Archive", 19.9375, 24.375, 7, 1.125);
    kMainWindow.show(MainWindowControl::Archive, form2ToolbarOffers(MainWindowControl::Archive));
    // The loaded results label: the loader writes "Loaded Packet = " and the id
    // into its text; the window draws "Loaded Results = " with the id.
    ownerButton(MainWindowControl::LoadedResults, "[[0,38,4]]", 1.0625, 25.4375, 25.875, 1.125);
    kMainWindow.enable(MainWindowControl::LoadedResults, false);
    ownerButton(MainWindowControl::GetResults, "Get Sim Results", 1.0625, 26.6875, 22.875, 2);
    kMainWindow.create(MainWindowControl::Bulb, ControlKind::Picture, "", 24.1875, 26.6875, 2.75, 2);
    kMainWindow.create(MainWindowControl::Progress, ControlKind::ProgressBar, "", 1.0625, 29, 23.375, 1, 2);
    kMainWindow.setProgressRange(MainWindowControl::Progress, 1, 100);
    kMainWindow.create(MainWindowControl::SendLamp, ControlKind::Label, "", 24.9375, 29.0625, 2, 0.875);
    // four lines of status: the longest alert shows whole, without a scroll bar
    kMainWindow.create(MainWindowControl::StatusText, ControlKind::MultiLineText, "", 1.0625, 30.5625, 25.875,
                       4);
    label(MainWindowControl::BriefingCaption, "TODAYS BRIEFING", 1.0625, 34.8125, 20);
    kMainWindow.create(MainWindowControl::TeamWire, ControlKind::MultiLineText, "", 1.0625, 35.9375, 25.875,
                       9.3125);

    // The note strip's administrator buttons.
    ownerButton(MainWindowControl::Admin, "ADM", 144.5, 45.6875, 5.5, 1.25);
    ownerButton(MainWindowControl::AuditLog, "SQL", 150.75, 45.6875, 5.5, 1.25);

    for (MainWindowControl c : {MainWindowControl::Archive, MainWindowControl::Bulb, MainWindowControl::GetResults, MainWindowControl::LeagueCombo, MainWindowControl::TeamCombo})
        kMainWindow.setTooltip(c, form2Tooltip(c));

    kit::displayLayer(kForm, 1);
    int bulb = kMainWindow.id(MainWindowControl::Bulb), shown = kit::EvShown, value = 0, cancel = 0;
    Form2_PacketBulb(bulb, shown, value, cancel);
}

void FORM2_Events(int& cid, int& cmsg, int& cval, int& cancel)
{
    const MainWindowControl control = static_cast<MainWindowControl>(cid);
    if (cmsg == kit::EvTooltip && form2ToolbarOffers(control))
        kit::setTooltipText(form2Tooltip(control));
    if (cid == kResultRoadGuiControl) {
        runPendingGuiCall();
        return;
    }
    if (cid == kNewsTickerTimer && cmsg == kit::EvTimer) {
        newsTickerTick();
        return;
    }
    switch (control) {
    case MainWindowControl::Form:
        FORM2_Start(cid, cmsg, cval, cancel);
        if (cmsg == kit::EvShown || cmsg == kit::EvClose) {
            // the timer starts when the window is shown and stops when it closes
            int timer = kMainWindow.id(MainWindowControl::Timer);
            form2TimerEvents(timer, cmsg, cval, cancel);
        }
        break;
    case MainWindowControl::Timer: form2TimerEvents(cid, cmsg, cval, cancel); break;
    case MainWindowControl::TradeText: Form2_TradeStatus(cid, cmsg, cval, cancel); break;
    case MainWindowControl::CloseSession: Form2_CloseSession(cid, cmsg, cval, cancel); break;
    case MainWindowControl::Videos: Form2_Videos(cid, cmsg, cval, cancel); break;
    case MainWindowControl::Website: Form2_Website(cid, cmsg, cval, cancel); break;
    case MainWindowControl::Guide: Form2_Guide(cid, cmsg, cval, cancel); break;
    case MainWindowControl::Settings: Form2_Settings(cid, cmsg, cval, cancel); break;
    case MainWindowControl::Chat: Form2_Chat(cid, cmsg, cval, cancel); break;
    case MainWindowControl::Manager: Form2_Manager(cid, cmsg, cval, cancel); break;
    case MainWindowControl::TeamLogo: Form2_TeamLogo(cid, cmsg, cval, cancel); break;
    case MainWindowControl::Finances: Form2_Finances(cid, cmsg, cval, cancel); break;
    case MainWindowControl::Awards: Form2_Awards(cid, cmsg, cval, cancel); break;
    case MainWindowControl::BoxScores: Form2_BoxScores(cid, cmsg, cval, cancel); break;
    case MainWindowControl::Replays: Form2_Replays(cid, cmsg, cval, cancel); break;
    case MainWindowControl::Stats: Form2_Stats(cid, cmsg, cval, cancel); break;
    case MainWindowControl::Ballparks: Form2_Ballparks(cid, cmsg, cval, cancel); break;
    case MainWindowControl::Workbench: Form2_ModuleButton(cid, cmsg, cval, cancel); break;
    case MainWindowControl::Records: Form2_Records(cid, cmsg, cval, cancel); break;
    case MainWindowControl::Exit: Form2_ExitToPortal(cid, cmsg, cval, cancel); break;
    case MainWindowControl::Admin:
        if (cmsg == kit::EvOwnerDraw) {
            std::string form = kForm;
            drawOwnerButton(form, cid, cval, 24, 15, kMainFont);
        } else {
            Form2_AdminPrompt(cid, cmsg, cval, cancel);
        }
        break;
    case MainWindowControl::Archive: Form2_Archive(cid, cmsg, cval, cancel); break;
    case MainWindowControl::Bulb: Form2_PacketBulb(cid, cmsg, cval, cancel); break;
    case MainWindowControl::AuditLog:
        if (cmsg == kit::EvOwnerDraw) {
            std::string form = kForm;
            drawOwnerButton(form, cid, cval, 16, 15, kMainFont);
        } else {
            Form2_OpenAudit(cid, cmsg, cval, cancel);
        }
        break;
    case MainWindowControl::GetResults:
        if (cmsg == kit::EvTooltip)
            kit::setTooltipText(form2Tooltip(control));
        Form2_GetResults(cid, cmsg, cval, cancel);
        break;
    case MainWindowControl::LeagueCombo:
        if (cmsg == kit::EvTooltip)
            kit::setTooltipText(form2Tooltip(control));
        if (cmsg == kit::EvMeasureItem)
            Form2_LeagueItemMeasure(cval, kMainFont);
        else if (cmsg == kit::EvOwnerDraw)
            Form2_LeagueItemDraw(kForm, cid, cval, kMainFont);
        else
            leagueSwitchEvents(cid, cmsg, cval, cancel);
        break;
    case MainWindowControl::TeamCombo:
        if (cmsg == kit::EvTooltip)
            kit::setTooltipText(form2Tooltip(control));
        if (cmsg == kit::EvMeasureItem)
            Form2_TeamItemMeasure(cval, kMainFont);
        else if (cmsg == kit::EvOwnerDraw)
            Form2_TeamItemDraw(kForm, cid, cval, kMainFont);
        else if (cmsg == kit::EvChange)
            teamSwitchEvents(cid, cmsg, cval, cancel);
        else
            Form2_TeamCombo_Events(cid, cmsg, cval, cancel);
        break;
    case MainWindowControl::LoadedResults: Form2_LoadedResultsDraw(cid, cmsg, cval, cancel); break;
    case MainWindowControl::StatusText: Form2_StatusText(cid, cmsg, cval, cancel); break;
    case MainWindowControl::HeaderBanner:
        // the program's name leads back to the portal: the launcher comes in
        // front, the session stays open behind it
        if (cmsg == kit::EvClick)
            form2LauncherForward();
        break;
    case MainWindowControl::TeamWire:
    case MainWindowControl::ToolbarStrip:
    case MainWindowControl::ClientArea: break;
    default: FORM2_Start(cid, cmsg, cval, cancel); break;
    }
}

void FORM2_Start(int& cid, int& cmsg, int&, int& cancel)
{
    if (cid != 0)
        return;
    switch (cmsg) {
    case kit::EvCreating: break; // the window shows itself only once designed
    case kit::EvStarted: openingRoutine(); break;
    case kit::EvShown: shownRoutine(); break;
    case kit::EvClose: closingRoutine(); break;
    case kit::EvSizeLimits:
        gDashboardState = 2;
        kit::formSetMinMax(kForm, gFormMinW, gFormMinH, gFormMaxW, gFormMaxH);
        kDashboard.call(kit::canvasClear, DashboardControl::Rotator);
        form2Layout();
        form2HeaderStrip(gMyLogoFile);
        break;
    case kit::EvMaximised: gDashboardState = 3; break;
    case 112: form2HeaderStrip(gMyLogoFile); break;
    case kit::EvSizing:
        gDashboardState = 2;
        gForm2HeaderPending = kTrue;
        cancel = 0;
        break;
    case kit::EvSize:
        if (gForm2Opening == kTrue)
            break;
        form2Layout();
        form2ClientBackdrop();
        // The kit reports the end of a sizing only as this event: redraw now.
        gForm2HeaderPending = 0;
        form2HeaderStrip(gMyLogoFile);
        break;
    case kit::EvCloseRequest:
        // the title bar's close box leaves as EXIT does, with its checks
        cancel = 1;
        kMainWindow.call(kit::post, MainWindowControl::Exit, kit::EvPosted, 0);
        break;
    default: break;
    }
}

void Form2_CloseSession(int&, int& cmsg, int& cval, int&)
{
    if (cmsg != kit::EvPosted)
        return;
    if (cval == kCloseSessionFailed)
        closeSession();
    else
        closeSessionAsOwner();
}

void Form2_ExitToPortal(int& cid, int& cmsg, int&, int&)
{
    form2ToolbarPress(cid, cmsg);
    if (cmsg != kit::EvClick && cmsg != kit::EvPosted)
        return;
    if (!exitChecksPass())
        return;
    gDashboardState = 1;
    closeLeagueWindowsAndReturn();
}

void Form2_StatusText(int&, int& cmsg, int&, int&)
{
    if (cmsg != kit::EvPosted)
        return;
    const std::string text = statusLog();
    if (kMainWindow.text(MainWindowControl::StatusText) != text)
        kMainWindow.setText(MainWindowControl::StatusText, text);
}

void Form2_LoadedResultsDraw(int&, int& cmsg, int&, int&)
{
    if (cmsg != kit::EvOwnerDraw)
        return;
    const kit::OwnerDrawItem* item = kit::ownerDrawItem();
    if (!item || !item->surface)
        return;
    kit::Surface& s = *item->surface;
    const kit::Colour back = kit::colorValue(752);
    s.gradient(0, 0, item->width, item->height, kit::colorValue(38), back);
    kit::TextBox box;
    box.align = kit::Align::Centre;
    s.text(0, 0, item->width, item->height, "Loaded Results = " + gLeague.gPacketId, kit::colorValue(15), kMainFont,
           box);
}

} // namespace
} // namespace main_window_cpp

void Form2_ThemeBanner(int flag)
{
    if (flag == 0)
        return;
    const std::string own = nb_data_loc + leagueDirText(gLeagueAlias) + "Archive\\theme-banner.png";
    const std::string header = gHeaderText;
    const std::string file = pictureFileExists(own) || header.empty() ? own : nb_prog_loc + "Graphics\\" + header;
    form2CanvasPicture(MainWindowControl::HeaderBanner, file, form2BannerLeagueName(gLeagueAlias));
}

WindowRoute mainWindow()
{
    using namespace main_window_cpp;
    return {kMainWindow.name(), FORM2_Design, FORM2_Events, FORM2_Display};
}
