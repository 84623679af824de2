// The launcher window FORM1: design, events and the handlers of its buttons;
// its form events (opening, loading stage, keep-alive, shut-down) are in launcher.cpp.
#include "windows/portal/launcher_window.h"

#include <filesystem>
#include <map>
#include <system_error>
#include <vector>

#include "frame/admin.h"
#include "frame/dispatch.h"
#include "frame/globals.h"
#include "platform/strings.h"
#include "ui/module_services.h"
#include "ui/palette.h"
#include "ui/pictures.h"
#include "ui/places.h"
#include "frame/startup.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/dialogs.h"
#include "kit/cursors.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/formfront.h"
#include "kit/forms.h"
#include "kit/msgbox.h"
#include "kit/pictures.h"
#include "kit/richtext.h"
#include "leaguedata/leaguearrays.h"
#include "platform/paths.h"
#include "server/chat.h"
#include "server/leaguelisting.h"
#include "server/owneridentity.h"
#include "server/leaguewire.h"
#include "ui/serverreply.h"
#include "windows/community/league_installer.h"
#include "windows/portal/loading_popup.h"
#include "windows/portal/launcher_window_controls.h"
#include "windows/portal/launcher.h"
#include "windows/portal/portal.h"
#include "windows/portal/main_window.h"
#include "windows/portal/main_window_controls.h"
#include "windows/portal/launcher_handlers.h"

int gForm1Cursor = 0;

namespace launcher_window_cpp {
namespace {

// The league's wire, read on a server job; only the answer for the league
// asked last is shown.
int gWireAsk = 0;
void showLeagueWire(const std::string& league)
{
    const int asked = ++gWireAsk;
    askServer(kLauncherWindow.name(), [league] { return leagueWireText(league); }, [asked](const std::string& text) {
        if (asked == gWireAsk)
            kLauncherWindow.setText(LauncherWindowControl::LeagueWire, text);
    });
}

using C = LauncherWindowControl;
const char* const kForm = kLauncherWindow.formName();

void Form1_CanvasClear(C canvas);
void Form1_TextColour(int& cid, int& cmsg, int& cval, int& cancel);
void Form1_LeagueSelector(int& cid, int& cmsg, int& cval, int& cancel);
void Form1_OpenMainWindow(int& cid, int& cmsg, int& cval, int& cancel);
void Form1_Join(int& cid, int& cmsg, int& cval, int& cancel);
void Form1_Install(int& cid, int& cmsg, int& cval, int& cancel);
void Form1_Designer(int& cid, int& cmsg, int& cval, int& cancel);
void Form1_Uninstall(int& cid, int& cmsg, int& cval, int& cancel);
void Form1_Products(int& cid, int& cmsg, int& cval, int& cancel);
void Form1_Exit(int& cid, int& cmsg, int& cval, int& cancel);
void Form1_AccountToggle(int& cid, int& cmsg, int& cval, int& cancel);
void Form1_AdminOverride(int& cid, int& cmsg, int& cval, int& cancel);

// The launcher's fonts: headings, texts, the management heading, small texts.
// Numbers of its own: the launcher stays open under the session's windows,
// whose fonts (101 to 104 among them) are made and freed as they open and close.
constexpr int kFontHeading = 601;
constexpr int kFontText = 602;
constexpr int kFontGeorgia = 603;
constexpr int kFontSmall = 604;

// The picture buttons' pictures, loaded once a run.
struct ButtonPicture {
    LauncherWindowControl control;
    const char* file;  // in the program folder's "Graphics\"
    const char* ours;  // our drawing of it
};
const ButtonPicture kButtonPictures[] = {
    {C::OpenMainWindow, "button_begin.bmp", "button_begin.png"},
    {C::Join, "button_join.bmp", "button_join.png"},
    {C::Install, "button_restore.bmp", "button_restore.png"},
    {C::Designer, "button_design.bmp", "button_design.png"},
    {C::Uninstall, "button_uninstall.bmp", "button_uninstall.png"},
    {C::Products, "button_products.bmp", "button_products.png"},
    {C::Exit, "NEWEXIT.bmp", "button_exit.png"},
};
} // namespace
} // namespace launcher_window_cpp

bool launcherCloseSession(int value)
{
    const std::string main = kMainWindow.name();
    if (!kit::formExists(main))
        return true;
    kMainWindow.call(kit::send, MainWindowControl::CloseSession, kit::EvPosted, value);
    return !kit::formExists(main);
}

void launcherPicturesPrefetch()
{
    using namespace launcher_window_cpp;
    // two workers: the buttons, which the window's design takes one after
    // the other in this order, and the two large pictures, which it shows
    // last. Each picture decodes in a few milliseconds: more workers would
    // cost the start-up more in threads made than they save.
    std::vector<std::string> buttons;
    for (const ButtonPicture& b : kButtonPictures)
        buttons.push_back(launcherPictureFile(std::string("Graphics\\") + b.file, b.ours));
    kit::picturePrefetch(buttons);
    kit::picturePrefetch({launcherPictureFile(kWelcomePicture, kWelcomePictureOurs),
                          launcherPictureFile(kHeaderPicture, kHeaderPictureOurs)});
}

namespace launcher_window_cpp {
namespace {

std::map<C, std::string>& buttonPictures()
{
    static std::map<C, std::string> pictures;
    return pictures;
}

// The pressed look's four values per picture button.
struct PressState {
    int left = 0, top = 0, saved = 0, down = 0;
};
std::map<int, PressState>& pressStates()
{
    static std::map<int, PressState> states;
    return states;
}

void pressLook(int cid, int cmsg)
{
    PressState& p = pressStates()[cid];
    pictureButtonPress(kForm, cid, cmsg, p.left, p.top, p.saved, p.down);
}

void openWindow(const std::string& name, const std::string& parent)
{
    if (const WindowRoute* route = findWindowRoute(name); route && route->display)
        route->display(parent);
}

bool mainWindowExists()
{
    const std::string main = kMainWindow.name();
    return kit::formExists(main) && (kit::formMinimised(main) || kit::formVisible(main) || kit::isEnabled(main, 0));
}

bool leagueInstalled() { return !lgIndex.value(1).empty(); }

void label(LauncherWindowControl c, const std::string& text, double col, double row, double w, double h, int layer, int font,
           int fg)
{
    kLauncherWindow.create(c, kit::ControlKind::Label, text, col, row, w, h, layer);
    kLauncherWindow.setFont(c, font);
    kLauncherWindow.setColors(c, fg, -1);
}

void pictureButton(LauncherWindowControl c, double col, double row, double w, double h)
{
    kLauncherWindow.create(c, kit::ControlKind::PictureButton, "", col, row, w, h, 0);
    auto& pictures = buttonPictures();
    auto it = pictures.find(c);
    if (it == pictures.end() || !kit::pictureExists(it->second)) {
        for (const ButtonPicture& b : kButtonPictures)
            if (b.control == c) {
                const std::string file =
                    launcherPictureFile(std::string("Graphics\\") + b.file, b.ours);
                pictures[c] = file.empty() ? std::string() : kit::pictureLoad(file);
            }
        it = pictures.find(c);
    }
    if (it != pictures.end() && !it->second.empty())
        kLauncherWindow.call(kit::setPicture, c, it->second);
}

void canvas(LauncherWindowControl c, double col, double row, double w, double h)
{
    kLauncherWindow.create(c, kit::ControlKind::Canvas, "", col, row, w, h, 0);
    Form1_CanvasClear(c);
}

// Fills the selector from the league index, keeping the league chosen before.
void fillSelector()
{
    const C sel = C::LeagueSelector;
    std::string keep = kLauncherWindow.text(sel);
    if (keep.empty())
        keep = gLeagueAlias;
    const std::string items = HLX_Form1LeagueItems();
    kLauncherWindow.clearItems(sel);
    if (items.empty()) {
        kLauncherWindow.setText(C::LeagueWire, "");
        return;
    }
    size_t start = 0;
    for (;;) {
        size_t bar = items.find('|', start);
        kLauncherWindow.addItem(sel, items.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
    kLauncherWindow.select(sel, 0);
    const int n = kLauncherWindow.itemCount(sel);
    for (int i = 1; i <= n; ++i)
        if (kLauncherWindow.itemText(sel, i - 1) == keep)
            kLauncherWindow.select(sel, i - 1);
    // the wire of the league the selector shows, without waiting for a new choice
    showLeagueWire(kLauncherWindow.text(sel));
}

} // namespace
} // namespace launcher_window_cpp

void launcherLeagueWireRefresh(const std::string& league)
{
    using namespace launcher_window_cpp;
    if (!kit::formExists(kForm))
        return;
    const std::string shown = trimWhitespace(kLauncherWindow.text(C::LeagueSelector));
    if (!shown.empty() && lowerAscii(shown) == lowerAscii(trimWhitespace(league)))
        showLeagueWire(shown);
}

void launcherLeagueWireReread()
{
    using namespace launcher_window_cpp;
    if (!kit::formExists(kForm))
        return;
    const std::string shown = trimWhitespace(kLauncherWindow.text(C::LeagueSelector));
    if (!shown.empty())
        showLeagueWire(shown);
}

// ---- The window ---------------------------------------------------------------------------

void FORM1_Display(const std::string& parent)
{
    using namespace launcher_window_cpp;
    kit::allowLoadingEvents(true);
    kit::formCreate(kForm, kForm1Caption, 0, 0, 156, 46, "^_CDKM", parent);
}

namespace launcher_window_cpp {
namespace {

void FORM1_Design()
{
    kit::formKeptFromEscape(kForm); // its close ends the program: never on a stray Escape
    if (!kit::colorDefined(752))
        definePalette();
    kit::defineFont(kFontHeading, "Segoe UI Semibold", 10, "B");
    kit::defineFont(kFontText, "Verdana", 9);
    kit::defineFont(kFontGeorgia, "Georgia", 11, "B");
    kit::defineFont(kFontSmall, "Verdana", 8);
    gFontSegoe = kFontHeading;
    gFontGeorgia = kFontGeorgia;
    kit::setColors(kForm, 0, 600, 750);

    // The drawn panels lie under the controls, so they are made first.
    canvas(C::HeaderCanvas, 0, 0, 156, 5.25);
    canvas(C::LeftPanel, 1.125, 5.875, 32, 38.5);
    canvas(C::PictureCanvas, 36.625, 5.8125, 115.75, 26.5);
    canvas(C::LowerPanel, 36.5, 34.1875, 115.625, 10.125);

    // Left column: league management.
    label(C::ManagementHeading, "LEAGUE MANAGEMENT", 3, 6.9, 28, 1.75, 1, kFontGeorgia, 749);
    label(C::SelectorHeading, "LEAGUE SELECTOR", 3, 9.4, 28, 1.25, 0, kFontHeading, 749);
    kit::allowLoadingEvents(true);
    kLauncherWindow.create(C::LeagueSelector, kit::ControlKind::ComboBox, "Item1", 3, 10.9, 28, 1.75, 0);
    kLauncherWindow.select(C::LeagueSelector, 0);
    kLauncherWindow.setFont(C::LeagueSelector, kFontText);
    kLauncherWindow.setTooltip(C::LeagueSelector, "Select a League for this Session");
    kLauncherWindow.create(C::Progress, kit::ControlKind::ProgressBar, "", 3, 13.1, 28, 0.625, 0);
    label(C::PortalHeading, "Dozidevo Portal", 3, 14.3, 28, 1.25, 0, kFontHeading, 600);
    const double top = 16.0, step = 4.0;
    const LauncherWindowControl buttons[] = {C::OpenMainWindow, C::Join, C::Install, C::Designer, C::Uninstall,
                             C::Products};
    for (int i = 0; i < 6; ++i)
        pictureButton(buttons[i], 3, top + i * step, 28.25, 3.5);
    pictureButton(C::Exit, 3, 40.25, 28.25, 2.5);

    // Header: the account button and the build status on the right.
    kLauncherWindow.create(C::AccountToggle, kit::ControlKind::Button, "Account", 139, 0.75, 14, 1.75, 0);
    kLauncherWindow.setFont(C::AccountToggle, kFontHeading);
    label(C::BuildStatus, ". . .", 92, 3.1, 61, 1.25, 0, kFontSmall, 600);

    // The banner's caption under the picture area.
    label(C::BannerCaption, "Promotional Information", 36.625, 32.375, 115.75, 1.375, 0, kFontHeading, 600);

    // Layer 1: the league wire (left) and the status text (right).
    label(C::WireHeading, "LEAGUE WIRE", 38.25, 35.0, 54, 1.25, 1, kFontHeading, 749);
    kit::allowLoadingEvents(true);
    kLauncherWindow.create(C::LeagueWire, kit::ControlKind::MultiLineText,
                       "League Wire Narrative for selected league", 38.25, 36.5, 54.5, 7.0, 1);
    kLauncherWindow.setFont(C::LeagueWire, kFontText);
    kLauncherWindow.call(kit::setReadOnly, C::LeagueWire, true);
    label(C::TodayHeading, "TODAY IN HLX", 95.5, 35.0, 54, 1.25, 1, kFontHeading, 749);
    kit::allowLoadingEvents(true);
    kLauncherWindow.create(C::StatusText, kit::ControlKind::MultiLineText, "Welcome to HLX!", 95.5, 36.5,
                       55, 7.0, 1);
    kLauncherWindow.setFont(C::StatusText, kFontText);

    // Layer 2: the account panel.
    label(C::AccountHeading, "Account Details", 38.25, 35.0, 54, 1.25, 2, kFontHeading, 749);
    label(C::UserNameLabel, "User Name", 38.25, 37.25, 12, 1.5, 2, kFontText, 600);
    kLauncherWindow.create(C::UserName, kit::ControlKind::TextBox, "", 51, 37.0, 30, 1.75, 2);
    kLauncherWindow.setFont(C::UserName, kFontText);
    kLauncherWindow.create(C::AdminOverride, kit::ControlKind::Button, "OVR", 83, 37.0, 8, 1.75, 2);
    kLauncherWindow.enable(C::AdminOverride, false);

    kLauncherWindow.create(C::StatusBar, kit::ControlKind::StatusBar, "", 0, 44.75, 156, 1.25, 0);
    kit::displayLayer(kForm, kForm1LeagueLayer);
}

void Form1_CanvasClear(C canvas)
{
    if (canvas == C::HeaderCanvas)
        return;
    // the canvas's own background, nothing drawn over it
    kLauncherWindow.call(kit::canvasClear, canvas);
}

void FORM1_Events(int& cid, int& cmsg, int& cval, int& cancel)
{
    switch (static_cast<LauncherWindowControl>(cid)) {
    case C::Form: {
        FORM1_Start(cid, cmsg, cval, cancel);
        if (cmsg == kit::EvStarted || cmsg == kit::EvClose) {
            int timer = kLauncherWindow.id(C::KeepAliveTimer);
            FORM1_KeepAliveTimer(timer, cmsg, cval, cancel);
        }
        break;
    }
    case C::KeepAliveTimer: FORM1_KeepAliveTimer(cid, cmsg, cval, cancel); break;
    case C::LeagueWire:
    case C::StatusText: Form1_TextColour(cid, cmsg, cval, cancel); break;
    case C::UserName: break;
    case C::AdminOverride: Form1_AdminOverride(cid, cmsg, cval, cancel); break;
    case C::LeagueSelector:
        if (cmsg == kit::EvTooltip)
            kit::setTooltipText("Select a League for this Session");
        Form1_LeagueSelector(cid, cmsg, cval, cancel);
        break;
    case C::Exit: Form1_Exit(cid, cmsg, cval, cancel); break;
    case C::AccountToggle: Form1_AccountToggle(cid, cmsg, cval, cancel); break;
    case C::OpenMainWindow: Form1_OpenMainWindow(cid, cmsg, cval, cancel); break;
    case C::Join: Form1_Join(cid, cmsg, cval, cancel); break;
    case C::Install: Form1_Install(cid, cmsg, cval, cancel); break;
    case C::Designer: Form1_Designer(cid, cmsg, cval, cancel); break;
    case C::Uninstall: Form1_Uninstall(cid, cmsg, cval, cancel); break;
    case C::Products: Form1_Products(cid, cmsg, cval, cancel); break;
    default: FORM1_Start(cid, cmsg, cval, cancel); break;
    }
}

// ---- Handlers ------------------------------------------------------------------------

void Form1_TextColour(int& cid, int& cmsg, int&, int&)
{
    if (cmsg == kit::EvShown)
        kit::setColors(kForm, cid, 600, 752);
}

int form1LeagueIndexRebuild()
{
    lgIndex.dim(ArrayBounds{1, 100});
    gLeagueCount = 0;
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::directory_iterator it(nativePath(nb_data_loc + "Leagues\\"), ec);
    if (ec)
        return 0;
    int examined = 0, stored = 0;
    for (fs::directory_iterator end; it != end && examined < 100; it.increment(ec)) {
        if (ec)
            break;
        ++examined;
        const std::string name = it->path().filename().string();
        if (name.empty() || name.find('.') != std::string::npos || name == "Reservoir")
            continue;
        bool known = false;
        for (long i = 1; i <= stored && !known; ++i)
            known = lgIndex.value(i) == name;
        if (known)
            continue;
        lgIndex.set(stored + 1, name);
        ++stored;
    }
    gLeagueCount = stored;
    return gLeagueCount;
}

void Form1_LeagueSelector(int& cid, int& cmsg, int&, int& cancel)
{
    switch (cmsg) {
    case kit::EvShown: fillSelector(); break;
    case kit::EvPosted:
        form1LeagueIndexRebuild();
        fillSelector();
        break;
    case kit::EvChange: {
        const std::string league = kit::controlText(kForm, cid);
        showLeagueWire(league);
        portalRotatorPause();
        std::string picture = league;
        for (char& c : picture)
            if (c == ' ')
                c = '-';
        picture += ".jpg";
        if (!getPortalImage(picture).empty()) {
            kLauncherWindow.call(sizeToCanvas_, C::PictureCanvas, nb_data_loc + "portal\\" + picture, 0, "", "", PictureCaption::None);
            // the banner's caption names what the canvas now shows, not the
            // banner it showed before
            kLauncherWindow.setText(C::BannerCaption, trimWhitespace(league));
        }
        break;
    }
    case kit::EvCursor:
        if (gCustomPointers == 1) {
            gForm1Cursor = leagueInstalled() ? 15 : 20;
            kit::setCursor(kForm, cid, gForm1Cursor);
            cancel = 1;
        }
        break;
    default: break;
    }
}

void Form1_OpenMainWindow(int& cid, int& cmsg, int&, int& cancel)
{
    pressLook(cid, cmsg);
    if (cmsg == kit::EvCursor) {
        if (gCustomPointers == 1) {
            gForm1Cursor = leagueInstalled() ? 15 : 20;
            kit::setCursor(kForm, cid, gForm1Cursor);
            cancel = 1;
        }
        return;
    }
    if (cmsg != kit::EvClick && cmsg != kit::EvPosted)
        return;
    // a session is open: its main window comes forward, its league stays;
    // the owner who chose another league is told why it did not open
    if (mainWindowExists()) {
        const std::string held = form2SessionLeague();
        const std::string chosen = kLauncherWindow.text(C::LeagueSelector);
        if (cmsg == kit::EvClick && !held.empty() && !chosen.empty() && chosen != held)
            kit::msgBox(kForm, "League Session Open",
                        "The " + held + " League is open in the main window. To open " + chosen +
                            ", EXIT that session to the portal first, then select BEGIN SESSION again.{i}",
                        "OK");
        kit::formBringForward(kMainWindow.name());
        return;
    }
    // an install's end makes its league the program's: no session begins
    // while its download and import run (the join's hand-over among them)
    if (const std::string installing = leagueInstallerInstalling(); !installing.empty()) {
        kit::msgBox(kForm, "Install in Progress",
                    "The " + installing +
                        " League is being installed. A session can begin once its installation is complete.{i}",
                    "OK");
        return;
    }
    // the installer replaces the leagues the program holds (its Exit ends a
    // session): while it is open, with its uninstall step or not, no session
    // begins and it comes forward, where the owner finishes or leaves it
    if (leagueInstallerBringForward()) {
        // the owner is told why no session began (the installer may stand in
        // front already, where its coming forward shows nothing)
        if (cmsg == kit::EvClick)
            kit::msgBox(kForm, "Installer Open",
                        "Restore or Re-Install League is open. A session can begin once it is closed: finish there, "
                        "then select its Exit.{i}",
                        "OK");
        leagueInstallerBringForward();
        return;
    }
    const std::string league = kLauncherWindow.text(C::LeagueSelector);
    if (!leagueInstalled()) {
        kit::msgBox(kForm, "Message!",
                    "Unfortunately, we can't open the main window until at least one league is installed on your "
                    "device. Get started by joining a league or designing a league.{i}",
                    "OK");
        return;
    }
    if (!league.empty()) {
        gLeagueDir = leagueDirText(league);
        gLeagueAlias = league;
        for (long i = 1; i <= gLeagueCount; ++i)
            if (lgIndex.value(i) == league)
                gTradeScanMode = static_cast<int>(i);
    } else {
        gLeagueDir = "";
    }
    gLeague.gMyTeam = 0;
    gLeague.gMyTeamName = "";
    portalRotatorPause();
    if (gChatReady.load() == kTrue)
        openWindow("FORM2", "");
}

void Form1_Join(int& cid, int& cmsg, int&, int& cancel)
{
    pressLook(cid, cmsg);
    if (cmsg == kit::EvCursor) {
        if (!leagueInstalled()) {
            if (gCustomPointers == 1) {
                gForm1Cursor = 17;
                kit::setCursor(kForm, cid, gForm1Cursor);
            }
            cancel = 1;
        }
        return;
    }
    if ((cmsg == kit::EvClick || cmsg == kit::EvPosted) && gChatReady.load() == kTrue) {
        FORM11_Display("");
        openWindow("FORM36", "Form1");
    }
}

void Form1_Install(int& cid, int& cmsg, int&, int&)
{
    pressLook(cid, cmsg);
    if (cmsg != kit::EvClick)
        return;
    if (kit::formExists(kMainWindow.name()) && kit::formVisible(kMainWindow.name())) {
        // the installer replaces leagues the program may hold: the session
        // ends first, with its checks, once the owner agrees; No leaves it
        const std::string held = form2SessionLeague();
        const std::string answer =
            kit::msgBox(kForm, "End Session",
                        "The " + (held.empty() ? std::string("current") : held) +
                            " League is open in the main window. INSTALL/RESTORE ends that session first, as its "
                            "EXIT does. End the session and open the installer now?{?}",
                        "Yes|No");
        if (answer != "Yes" || !launcherCloseSession(1))
            return;
    }
    if (gChatReady.load() == kTrue)
        openWindow("FORM13", "Form1");
}

void Form1_Designer(int& cid, int& cmsg, int&, int& cancel)
{
    pressLook(cid, cmsg);
    const auto& designer = moduleServices().leagueDesigner;
    if (cmsg == kit::EvClick && !moduleReady(designer))
        kit::msgBox(kForm, "Design a League", "The league designer is not available in this version of HLX.{i}");
    else if (cmsg == kit::EvClick)
        designer("Form1");
    else if (cmsg == kit::EvCursor)
        cancel = 1;
}

void Form1_Uninstall(int& cid, int& cmsg, int&, int&)
{
    pressLook(cid, cmsg);
    if (cmsg == kit::EvClick)
        openWindow("FORM24", "Form1");
}

std::string form1ProductsAddress()
{
    std::string site = programSetting("products_site");
    if (site.empty())
        site = "https://www.halcyrasim.com";
    while (!site.empty() && site.back() == '/')
        site.pop_back();
    return site + "/products";
}

void Form1_Products(int& cid, int& cmsg, int&, int&)
{
    pressLook(cid, cmsg);
    if (cmsg == kit::EvClick)
        openLinkOrSay(kForm, "Halcyra Sim Dozidevo Products", form1ProductsAddress());
}

void Form1_Exit(int& cid, int& cmsg, int&, int&)
{
    pressLook(cid, cmsg);
    if (cmsg != kit::EvClick && cmsg != kit::EvPosted)
        return;
    if (!launcherCloseSession(0))
        return;
    kit::doEvents();
    kit::formClose(kForm);
}

void Form1_AccountToggle(int& cid, int& cmsg, int&, int&)
{
    if (cmsg != kit::EvClick)
        return;
    const std::string caption = upperAscii(kit::controlText(kForm, cid));
    if (caption == "ACCOUNT") {
        kit::hideLayer(kForm, kForm1LeagueLayer);
        kit::showLayer(kForm, kForm1AccountLayer);
        kit::setText(kForm, cid, "Go Back");
    } else if (caption == "GO BACK") {
        kit::hideLayer(kForm, kForm1AccountLayer);
        kit::showLayer(kForm, kForm1LeagueLayer);
        kit::setText(kForm, cid, "Account");
    }
}

void Form1_AdminOverride(int&, int& cmsg, int&, int&)
{
    if (cmsg != kit::EvClick)
        return;
    std::string answer = kit::inputBox(kForm, "Use as (username):", "Override Admin", "");
    if (answer.empty())
        return;
    answer = trimBlanks(answer);
    askServer(kForm, [answer] { return lookupOwnerAccount(answer); }, [answer](const OwnerAccountRow& row) {
        if (row.userId <= 0) {
            kit::msgBox(kForm, "Override Admin", "Username not found. No registry values were changed.", "OK");
            return;
        }
        if (row.installCode.empty()) {
            kit::msgBox(kForm, "Override Admin",
                        "The selected account is incomplete. No registry values were changed.", "OK");
            return;
        }
        gUserName = answer;
        gUserId = row.userId;
        gUserEmail = row.email;
        gInstallCode = row.installCode;
        gAdminPhrase = "";
        gAdminMode = 0;
        kit::post(kForm, 0, kit::EvPosted, 1);
    });
}

} // namespace
} // namespace launcher_window_cpp

WindowRoute launcherWindow()
{
    using namespace launcher_window_cpp;
    return {kLauncherWindow.name(), FORM1_Design, FORM1_Events, FORM1_Display};
}
