#include "windows/portal/main_window.h"

#include <chrono>
#include <thread>

#include "ui/canvas.h"
#include "frame/dispatch.h"
#include "frame/globals.h"
#include "ui/palette.h"
#include "ui/pictures.h"
#include "ui/places.h"
#include "frame/startup.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/ownerdraw.h"
#include "kit/msgbox.h"
#include "kit/timers.h"
#include "leaguedata/leaguearrays.h"
#include "server/leagueloader.h"
#include "server/logosync.h"
#include "server/resultgetter.h"
#include "server/threads.h"
#include "server/tradescan.h"
#include "windows/portal/main_window_controls.h"
#include "windows/portal/main_window_notices.h"
#include "windows/portal/main_window_session.h"
#include "windows/portal/main_window_timer.h"
#include "windows/portal/leagueswitch.h"
#include "windows/portal/headerstrip.h"
#include "windows/portal/ticker.h"

int gForm2Open = 0;
int gForm2Opening = 0;
int gForm2HeaderPending = 0;
std::string gMyLogoFile;

namespace {

const char* const kForm = "FORM2";
constexpr int kTrue = -1;
constexpr int kMainFont = 60;     // "Segoe UI" 9 points, the window's own controls
constexpr int kCaptionFont = 65;  // the group captions of the left column

int id(Form2 c) { return static_cast<int>(c); }

// The windows that show league data and close with the league.
const char* const kLeagueWindows[] = {"FORM4", "FORM3", "FORM31", "FORM91", "FORM8", "FORM9"};

void label(Form2 c, const std::string& text, double column, double row, double width, double height = 1)
{
    kit::controlCreate(kForm, id(c), kit::ControlKind::Label, text, column, row, width, height);
}

void canvas(Form2 c, double column, double row, double width, double height)
{
    kit::controlCreate(kForm, id(c), kit::ControlKind::Canvas, "", column, row, width, height);
}

void ownerButton(Form2 c, const std::string& text, double column, double row, double width, double height)
{
    kit::controlCreate(kForm, id(c), kit::ControlKind::Button, text, column, row, width, height);
    kit::setOwnerDrawn(kForm, id(c), true);
}

// Places every control that follows the window's size: the toolbar's right
// group, the header, the client area and the note strip with the two
// administrator buttons on it.
void form2Layout()
{
    const kit::Place p = kit::formPlaceOf(kForm);
    const double w = p.width > 0 ? p.width : 157;
    const double h = p.height > 0 ? p.height : 47;
    kit::controlPlace(kForm, id(Form2::ToolbarStrip), 0, 0.0625, w, 4.4375);
    form2ToolbarPlace(w);
    kit::controlPlace(kForm, id(Form2::HeaderBanner), 0, 4.5625, w, 6.3125);
    kit::controlPlace(kForm, id(Form2::LeftPanel), 0, 10.3125, 28, h - 11.6875);
    kit::controlPlace(kForm, id(Form2::TeamWire), 1.0625, 34.8125, 25.875, h - 36.5625);
    kit::controlPlace(kForm, id(Form2::ClientArea), 27.875, 10.9375, w - 27.875, h - 12.375);
    kit::controlPlace(kForm, id(Form2::NoteStrip), 0, h - 1.375, w, 1.375);
    kit::controlPlace(kForm, id(Form2::Admin), w - 12.5, h - 1.3125, 5.5, 1.25);
    kit::controlPlace(kForm, id(Form2::AuditLog), w - 6.25, h - 1.3125, 5.5, 1.25);
}

void closeLeagueWindowsAndReturn()
{
    for (const char* f : kLeagueWindows)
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

void openingRoutine(int& cancel);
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

void openingRoutine(int& cancel)
{
    gForm2Opening = kTrue;
    kit::defineFont(kMainFont, "Segoe UI", 9, "N");
    kit::defineFont(kCaptionFont, "Segoe UI", 8.5, "B");
    for (Form2 c : {Form2::TeamWire, Form2::StatusText}) {
        kit::setColors(kForm, id(c), 600, 752);
        kit::setFont(kForm, id(c), kMainFont);
    }
    for (Form2 c : {Form2::BriefingCaption, Form2::FranchiseCaption, Form2::SimCenterCaption,
                    Form2::LeagueCaption}) {
        kit::setColors(kForm, id(c), 749, -1);
        kit::setFont(kForm, id(c), kCaptionFont);
    }
    for (Form2 c : {Form2::LeagueCombo, Form2::TeamCombo})
        kit::setFont(kForm, id(c), kMainFont);
    if (gAdminMode != 1) {
        kit::show(kForm, id(Form2::AuditLog), false);
        kit::show(kForm, id(Form2::Admin), false);
    }
    listViewColorsLoad();
    formSizeRestore(kForm, "[DISHOME]", "[DISHOMELOC]", 213, 60);
    form2Layout();
    form2CanvasPicture(id(Form2::HeaderBanner), form2HeaderPicture(), form2BannerLeagueName(gLeagueAlias));
    form2CanvasPicture(id(Form2::ToolbarStrip), form2StripPicture(), "");
    form2NoteBar(kForm2NoteText, "{L}", gLeague.gCustomLeague, gLeague.gLgDuration);
    themedPanel(kForm, id(Form2::LeftPanel), 0, -1);
    form2ClientBackdrop();
    kit::show(kForm, id(Form2::SendLamp), false);

    const int result = form2LoadLeague();
    if (result <= 1) {
        kit::post(kForm, id(Form2::TeamCombo), kit::EvPosted, 0);
        gMyLogoFile = form2LeagueLoaded();
        if (gLeague.gCustomLeague == 0 && !gLogoSyncThread.isActive())
            startLogoSync();
        if (gLeague.gCustomLeague == 0) {
            waitForTradeScan();
            startTradeScanThread();
        }
        return;
    }

    // Not loaded: the server may have completed the owner's release of this league.
    if (form2ReleaseProcessed(result)) {
        if (form2LeagueInstalled(gLeagueAlias)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            form2OpenUninstall(gLeagueAlias);
        }
        cancel = 0;
        kit::formClose(kForm);
        return;
    }
    form2LauncherStatus(kForm2NotLoaded);
    // The league is closed at once: an event posted to this window would
    // arrive after it has closed and be lost, leaving the league open.
    closeSession();
}

void shownRoutine()
{
    gForm2Opening = 0;
    gForm2Open = 1;
    form2FirstRunShown();
}

void closingRoutine()
{
    formSizeSave(kForm, "[DISHOME]", "[DISHOMELOC]", 213, 60);
    kit::freeFont(kMainFont);
    kit::freeFont(kCaptionFont);
    form2ResumeLauncherBanners();
}

} // namespace

void FORM2_Display(const std::string& parent)
{
    form2InstallResultRoad();
    kit::allowLoadingEvents(true);
    kit::formCreate(kForm, kForm2Caption, 0, 0, 157, 47, "_CKZ{MDI-P}", parent);
}

void FORM2_Design()
{
    using kit::ControlKind;
    // Surfaces first, so that the controls on them stay in front.
    canvas(Form2::ToolbarStrip, 0, 0.0625, 157, 4.4375);
    canvas(Form2::HeaderBanner, 0, 4.5625, 157, 6.3125);
    Form2_ThemeBanner(-1);
    canvas(Form2::LeftPanel, 0, 10.3125, 28, 35.3125);
    canvas(Form2::ClientArea, 27.875, 10.9375, 129.125, 34.625);
    kit::setColors(kForm, id(Form2::ClientArea), -1, 111);
    canvas(Form2::NoteStrip, 0, 45.625, 157, 1.375);

    // Controls that are never shown: the trade text and the league-close target.
    kit::controlCreate(kForm, id(Form2::TradeText), ControlKind::MultiLineText, "", 160, 1, 10, 2, 2);
    kit::controlCreate(kForm, id(Form2::CloseSession), ControlKind::Button, "Hidden Button!", 160, 4, 10, 1.5, 2);

    form2ToolbarCreate();

    // The left column.
    label(Form2::LeagueCaption, "LEAGUE", 1.0625, 10.875, 20);
    kit::controlCreate(kForm, id(Form2::LeagueCombo), ControlKind::ComboBox, "", 1.0625, 11.8125, 25.875, 1.5);
    kit::controlCreate(kForm, id(Form2::TeamCombo), ControlKind::ComboBox, "", 1.0625, 13.5625, 25.875, 1.5);
    // both selectors draw their items themselves (the item painters of the league switch)
    kit::setOwnerDrawn(kForm, id(Form2::LeagueCombo), true);
    kit::setOwnerDrawn(kForm, id(Form2::TeamCombo), true);
    label(Form2::FranchiseCaption, "FRANCHISE", 1.0625, 16, 20);
    canvas(Form2::Badge, 1.5, 17, 25, 6.25);
    label(Form2::SimCenterCaption, "SIM CENTER", 1.0625, 24.5, 14);
    ownerButton(Form2::Archive, "Archive", 19.9375, 24.375, 7, 1.125);
    kit::show(kForm, id(Form2::Archive), form2ToolbarOffers(id(Form2::Archive)));
    // The loaded results label: the loader writes "Loaded Packet = " and the id
    // into its text; the window draws "Loaded Results = " with the id.
    ownerButton(Form2::LoadedResults, "[[0,38,4]]", 1.0625, 25.4375, 25.875, 1.125);
    kit::enable(kForm, id(Form2::LoadedResults), false);
    ownerButton(Form2::GetResults, "Get Sim Results", 1.0625, 26.6875, 22.875, 2);
    kit::controlCreate(kForm, id(Form2::Bulb), ControlKind::Picture, "", 24.1875, 26.6875, 2.75, 2);
    kit::controlCreate(kForm, id(Form2::Progress), ControlKind::ProgressBar, "", 1.0625, 29, 23.375, 1, 2);
    kit::setProgressRange(kForm, id(Form2::Progress), 1, 100);
    kit::controlCreate(kForm, id(Form2::SendLamp), ControlKind::Label, "", 24.9375, 29.0625, 2, 0.875);
    kit::controlCreate(kForm, id(Form2::StatusText), ControlKind::MultiLineText, "", 1.0625, 30.5625, 25.875,
                       2.875);
    label(Form2::BriefingCaption, "TODAYS BRIEFING", 1.0625, 33.6875, 20);
    kit::controlCreate(kForm, id(Form2::TeamWire), ControlKind::MultiLineText, "", 1.0625, 34.8125, 25.875,
                       10.4375);

    // The note strip's administrator buttons.
    ownerButton(Form2::Admin, "ADM", 144.5, 45.6875, 5.5, 1.25);
    ownerButton(Form2::AuditLog, "SQL", 150.75, 45.6875, 5.5, 1.25);

    for (Form2 c : {Form2::Archive, Form2::Bulb, Form2::GetResults, Form2::LeagueCombo, Form2::TeamCombo})
        kit::setTooltip(kForm, id(c), form2Tooltip(id(c)));

    kit::displayLayer(kForm, 1);
    int bulb = id(Form2::Bulb), shown = kit::EvShown, value = 0, cancel = 0;
    Form2_PacketBulb(bulb, shown, value, cancel);
}

void FORM2_Events(int& cid, int& cmsg, int& cval, int& cancel)
{
    if (cmsg == kit::EvTooltip && form2ToolbarOffers(cid))
        kit::setTooltipText(form2Tooltip(cid));
    if (cid == kResultRoadGuiControl) {
        runPendingGuiCall();
        return;
    }
    if (cid == kNewsTickerTimer && cmsg == kit::EvTimer) {
        newsTickerTick();
        return;
    }
    switch (static_cast<Form2>(cid)) {
    case Form2::Form:
        FORM2_Start(cid, cmsg, cval, cancel);
        if (cmsg == kit::EvShown || cmsg == kit::EvClose) {
            // the timer starts when the window is shown and stops when it closes
            int timer = id(Form2::Timer);
            form2TimerEvents(timer, cmsg, cval, cancel);
        }
        break;
    case Form2::Timer: form2TimerEvents(cid, cmsg, cval, cancel); break;
    case Form2::TradeText: Form2_TradeStatus(cid, cmsg, cval, cancel); break;
    case Form2::CloseSession: Form2_CloseSession(cid, cmsg, cval, cancel); break;
    case Form2::Videos: Form2_Videos(cid, cmsg, cval, cancel); break;
    case Form2::Website: Form2_Website(cid, cmsg, cval, cancel); break;
    case Form2::Guide: Form2_Guide(cid, cmsg, cval, cancel); break;
    case Form2::Settings: Form2_Settings(cid, cmsg, cval, cancel); break;
    case Form2::Chat: Form2_Chat(cid, cmsg, cval, cancel); break;
    case Form2::TeamLogo: Form2_TeamLogo(cid, cmsg, cval, cancel); break;
    case Form2::Exit: Form2_ExitToPortal(cid, cmsg, cval, cancel); break;
    case Form2::Admin:
        if (cmsg == kit::EvOwnerDraw) {
            std::string form = kForm;
            drawOwnerButton(form, cid, cval, 24, 15, kMainFont);
        } else {
            Form2_AdminPrompt(cid, cmsg, cval, cancel);
        }
        break;
    case Form2::Archive: Form2_Archive(cid, cmsg, cval, cancel); break;
    case Form2::Bulb: Form2_PacketBulb(cid, cmsg, cval, cancel); break;
    case Form2::AuditLog:
        if (cmsg == kit::EvOwnerDraw) {
            std::string form = kForm;
            drawOwnerButton(form, cid, cval, 16, 15, kMainFont);
        } else {
            Form2_OpenAudit(cid, cmsg, cval, cancel);
        }
        break;
    case Form2::GetResults:
        if (cmsg == kit::EvTooltip)
            kit::setTooltipText(form2Tooltip(cid));
        Form2_GetResults(cid, cmsg, cval, cancel);
        break;
    case Form2::LeagueCombo:
        if (cmsg == kit::EvTooltip)
            kit::setTooltipText(form2Tooltip(cid));
        if (cmsg == kit::EvMeasureItem)
            Form2_LeagueItemMeasure(cval, kMainFont);
        else if (cmsg == kit::EvOwnerDraw)
            Form2_LeagueItemDraw(kForm, cid, cval, kMainFont);
        else
            leagueSwitchEvents(cid, cmsg, cval, cancel);
        break;
    case Form2::TeamCombo:
        if (cmsg == kit::EvTooltip)
            kit::setTooltipText(form2Tooltip(cid));
        if (cmsg == kit::EvMeasureItem)
            Form2_TeamItemMeasure(cval, kMainFont);
        else if (cmsg == kit::EvOwnerDraw)
            Form2_TeamItemDraw(kForm, cid, cval, kMainFont);
        else if (cmsg == kit::EvChange)
            teamSwitchEvents(cid, cmsg, cval, cancel);
        else
            Form2_TeamCombo_Events(cid, cmsg, cval, cancel);
        break;
    case Form2::LoadedResults: Form2_LoadedResultsDraw(cid, cmsg, cval, cancel); break;
    case Form2::StatusText: Form2_StatusText(cid, cmsg, cval, cancel); break;
    case Form2::TeamWire:
    case Form2::ToolbarStrip:
    case Form2::HeaderBanner:
    case Form2::ClientArea: break;
    default: FORM2_Start(cid, cmsg, cval, cancel); break;
    }
}

void FORM2_Start(int& cid, int& cmsg, int&, int& cancel)
{
    if (cid != 0)
        return;
    switch (cmsg) {
    case kit::EvCreating: break; // the window shows itself only once designed
    case kit::EvStarted: openingRoutine(cancel); break;
    case kit::EvShown: shownRoutine(); break;
    case kit::EvClose: closingRoutine(); break;
    case kit::EvSizeLimits:
        gDashboardState = 2;
        kit::formSetMinMax(kForm, gFormMinW, gFormMinH, gFormMaxW, gFormMaxH);
        kit::canvasClear("FORM23", 130);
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
    case kit::EvCloseRequest: cancel = 1; break;
    default: break;
    }
}

void Form2_CloseSession(int&, int& cmsg, int&, int&)
{
    if (cmsg != kit::EvPosted)
        return;
    closeSession();
}

void Form2_ExitToPortal(int& cid, int& cmsg, int&, int&)
{
    form2ToolbarPress(cid, cmsg);
    if (cmsg != kit::EvClick && cmsg != kit::EvPosted)
        return;
    if (gLogoSyncThread.isActive()) {
        for (int i = 0; i < 5; ++i)
            kit::doEvents();
        kit::setText(kForm, id(Form2::StatusText), "Waiting for logo collection update to complete!");
        const std::string answer = kit::msgBox("Form21", "Confirm Exit",
                                               "Logo collection is still updating. Would you like to abort the update?",
                                               "Yes|No");
        if (answer != "Yes")
            return;
        // The update goes on in the background; the league files it writes belong to this league only.
    }
    gDashboardState = 1;
    closeLeagueWindowsAndReturn();
}

void Form2_StatusText(int&, int& cmsg, int&, int&)
{
    if (cmsg != kit::EvPosted)
        return;
    const std::string text = statusLog();
    if (kit::controlText(kForm, id(Form2::StatusText)) != text)
        kit::setText(kForm, id(Form2::StatusText), text);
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

void Form2_ThemeBanner(int flag)
{
    if (flag == 0)
        return;
    const std::string own = nb_data_loc + "Leagues\\" + gLeagueAlias + "\\Archive\\theme-banner.png";
    const std::string header = gHeaderText;
    const std::string file = pictureFileExists(own) || header.empty() ? own : nb_prog_loc + "Graphics\\" + header;
    form2CanvasPicture(id(Form2::HeaderBanner), file, form2BannerLeagueName(gLeagueAlias));
}
