// The manager controls FORM4, opening and closing: the frame painted, the
// snapshot of the team file and the draft card taken, and at closing both
// written, compared with the snapshot and queued for upload when they changed.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <optional>
#include <fstream>
#include <system_error>

#include "engines/rules/diagnostics.h"
#include "engines/rules/draft.h"
#include "engines/rules/lineupplan.h"
#include "engines/rules/lineupview.h"
#include "engines/rules/upcoming.h"
#include "frame/auditlog.h"
#include "frame/globals.h"
#include "frame/skins.h"
#include "frame/startup.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/formstyle.h"
#include "kit/forms.h"
#include "kit/input.h"
#include "kit/msgbox.h"
#include "kit/pictures.h"
#include "kit/units.h"
#include "leaguedata/draftcard.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/playerdb.h"
#include "leaguedata/teamaccess.h"
#include "platform/atomic_write.h"
#include "platform/strings.h"
#include "server/sendqueue.h"
#include "server/threads.h"
#include "server/upload.h"
#include "ui/canvas.h"
#include "ui/logos.h"
#include "ui/pictures.h"
#include "ui/places.h"
#include "windows/manager/manager_controls.h"
#include "windows/manager/manager_controls_controls.h"
#include "windows/manager/manager_controls_state.h"
#include "windows/manager/lineup_visualizer_controls.h"
#include "windows/manager/manager_listpaint.h"
#include "windows/manager/manager_tabs.h"
#include "windows/manager/manager_tab_draft.h"
#include "windows/manager/manager_tab_trades.h"
#include "windows/portal/main_window_controls.h"

std::string gDraftFilter = "0..9";

namespace manager_controls_open_cpp {
namespace {

using C = ManagerControlsControl;

ManagerClosing gLastClosing;

// The fonts the window defines at opening and frees at closing.
struct WindowFont {
    int number;
    const char* face;
    double points;
    const char* style;
};
constexpr WindowFont kFonts[] = {
    {780, "Georgia", 11, "N"},   {781, "Segoe UI", 11, "N"},     {782, "Segoe UI Semibold", 11, "N"},
    {64, "Georgia", 9, "N"},     {65, "Segoe UI", 9, "N"},       {66, "Georgia", 16, "BI"},
    {67, "Agency FB", 19, "BC"}, {68, "Arial Narrow", 19, "BC"}, {69, "Segoe UI", 19, "BC"},
};
// The title label's font: "Segoe UI Semibold" 24.
constexpr int kTitleFontPoints = 24;

std::string folderFile(const std::string& name)
{
    try {
        return leagueFolderFile(name).string();
    } catch (...) {
        return std::string();
    }
}

std::filesystem::path teamFile()
{
    try {
        return teamFilePath(gLeague);
    } catch (...) {
        return {};
    }
}

std::filesystem::path draftFile()
{
    try {
        return draftCardPath(gLeague);
    } catch (...) {
        return {};
    }
}

// A copy that fails is skipped without a word.
void quietCopy(const std::filesystem::path& from, const std::string& to)
{
    if (from.empty() || to.empty())
        return;
    std::error_code ec;
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, ec);
}

void quietRemove(const std::string& file)
{
    if (file.empty())
        return;
    std::error_code ec;
    std::filesystem::remove(file, ec);
}

// A file's bytes; nullopt when it cannot be read.
std::optional<std::string> fileBytes(const std::string& file)
{
    if (file.empty())
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The team file and draft card as they stood before changes that were queued
// and are not recorded yet: the league refuses them when newer results wait
// on the server, and then they go back to these. Kept from the first closing
// that queued changes until the league records or refuses them.
struct StoredCopies {
    std::string league, packet;
    std::optional<std::string> team, card;
};
std::optional<StoredCopies> gStoredCopies;

// A file put back to the bytes it held; "" when it was, else why not.
std::string putBack(const std::filesystem::path& file, const std::string& bytes)
{
    if (file.empty())
        return "its place is not known";
    errno = 0;
    if (atomicWrite(file, bytes))
        return "";
    return errno != 0 ? std::strerror(errno) : "it could not be written";
}

int countOf(const std::string& text, const std::string& word)
{
    int n = 0;
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + word.size()))
        ++n;
    return n;
}

void paintFooter()
{
    captionBar(kManagerControls.name(), kManagerControls.id(C::Legend),
               std::string(" ") + static_cast<char>(185) + form4State().legend, "C");
}

// The painted surfaces of the tab layers that the frame repaints with itself
// (each is painted only once its tab has created it), by their tab.
constexpr int kReserveBackground = 1210;
constexpr int kDraftBackground = 1750;
constexpr int kSetUpPanel = 350, kCloserPanel = 355, kMopUpPanel = 360;
struct TabSurface {
    int tab, id;
};
constexpr TabSurface kTrashCanvases[] = {{8, 1735}, {1, 145}, {7, 1475}};
constexpr TabSurface kPlainPanels[] = {{2, 345},  {3, 530},  {3, 535},  {1, 175},  {4, 1125}, {4, 1120},
                                       {4, 1130}, {4, 1135}, {6, 1315}, {6, 1320}, {6, 1325}, {7, 1490},
                                       {7, 1495}, {8, 1745}, {8, 1740}, {9, 1825}};
constexpr int kRolesTab = 2, kHittingTab = 3, kReserveTab = 5, kDraftTab = 8;

// The surfaces of one tab, painted at the window's present size. A tab's
// surfaces are painted when the tab is first shown (and again when it is
// shown after the window was sized), not while it is hidden: a hidden tab's
// painted surfaces would only take memory and time at the opening.
void paintTabSurfaces(int tab)
{
    const std::string f = kManagerControls.name();
    const auto has = [&](int id) { return kit::controlExists(f, id); };
    // the large backgrounds are read on a worker and shown when they are in
    if (tab == kReserveTab && has(kReserveBackground))
        sizeToCanvasLater(f, kReserveBackground, nb_prog_loc + "skn\\reserve_rosterBg.jpg");
    if (tab == kDraftTab && has(kDraftBackground))
        sizeToCanvasLater(f, kDraftBackground, nb_prog_loc + "skn\\draft_plannerBg.jpg");
    const kit::Colour trashGround = kit::colorValue(gClassicSkin != 0 ? 746 : 752);
    for (const TabSurface& t : kTrashCanvases)
        if (t.tab == tab && has(t.id)) {
            kit::canvasClear(f, t.id);
            HLX_DrawPNGToCanvas(f, t.id, nb_prog_loc + "skn\\trash.png", trashGround, false, 4, false);
        }
    // the role panels look inactive while their role is left to the sim (slot 18)
    const struct {
        int panel, style;
    } roles[] = {{kSetUpPanel, gLeague.gSetUpSlot}, {kCloserPanel, gLeague.gCloserSlot}, {kMopUpPanel, gLeague.gMopUpSlot}};
    if (tab == kRolesTab)
        for (const auto& r : roles)
            if (has(r.panel))
                themedPanel(f, r.panel, r.style, 0);
    for (const TabSurface& t : kPlainPanels)
        if (t.tab == tab && has(t.id))
            themedPanel(f, t.id, 0, 0);
    if (tab == kHittingTab)
        paintHittingCaption();
    form4State().paintedTabs |= 1u << tab;
}

// The frame's pictures: the backdrop, the footer and the shown tab's
// surfaces; the other tabs' surfaces are painted again when next shown. The
// backdrop, a large picture, is read and scaled on a worker and shown when in.
void paintFrame()
{
    const std::string f = kManagerControls.name();
    sizeToCanvasLater(f, kManagerControls.id(C::Backdrop), nb_prog_loc + "skn\\parchmentBg_m.jpg");
    form4State().paintedTabs = 0;
    paintTabSurfaces(kManagerControls.selected(C::Tabs) + 1);
    paintFooter();
}

// The start step: the snapshot of both files as they are on disk.
void startStep()
{
    gDraftFilter = "0..9";
    quietCopy(teamFile(), folderFile("a_file4.orf"));
    quietCopy(draftFile(), folderFile("a_file4.dra"));
    const int drop = gLeague.gBullpenSetting.get(19);
    if (drop == 0 || drop == 1)
        kManagerControls.setChecked(C::DropWaived, drop == 1);
}

} // namespace
} // namespace manager_controls_open_cpp

void form4DefineFonts()
{
    using namespace manager_controls_open_cpp;
    for (const WindowFont& wf : kFonts)
        kit::defineFont(wf.number, wf.face, wf.points, wf.style);
    kit::defineFont(kForm4TitleFont, "Segoe UI Semibold", kTitleFontPoints, "N");
    kit::defineFont(kForm4TeamFont, "Georgia", 16, "BI");
}

namespace manager_controls_open_cpp {
namespace {

// The window leaves the main window's toolbar bare: CHAT, SETTINGS and the
// toolbar's other buttons stay in reach while it is open. Where its place
// (stored, or centred on the work area) meets the toolbar it moves below it,
// or above it where that is the nearer; shorter, down to its least height,
// where the work area on either side is too short for it. On a screen too
// short for both the window stays whole at its least height, as low as the
// screen lets it, covering as little of the toolbar as it can.
void keepMainToolbarBare()
{
    const std::string f = kManagerControls.name();
    const std::string main = kMainWindow.name();
    if (!kit::formExists(main) || !kit::formVisible(main) || kit::formMinimised(main))
        return;
    const FrameExtents frame = formFrameExtents();
    const double frameWidth = frame.left + frame.right, frameHeight = frame.top + frame.bottom;
    const kit::Place at = kit::formScreenPlaceOf(main);
    const kit::Place strip = kMainWindow.placeOf(MainWindowControl::ToolbarStrip);
    const double left = at.column + frame.left + strip.column, right = left + strip.width;
    const double top = at.row + frame.top + strip.row, bottom = top + strip.height;
    const kit::Place p = kit::formPlaceOf(f);
    if (p.column >= right || p.column + p.width + frameWidth <= left || p.row >= bottom ||
        p.row + p.height + frameHeight <= top)
        return;
    const PlaceLimits limits = placeLimits();
    const double least = std::min(p.height, limits.minHeight);
    const double roomBelow = limits.workHeight - bottom - frameHeight, roomAbove = top - frameHeight;
    double row = 0, height = p.height;
    if (roomBelow >= p.height && (roomAbove < p.height || bottom - p.row <= p.row + p.height + frameHeight - top)) {
        row = bottom;
    } else if (roomAbove >= p.height) {
        row = top - p.height - frameHeight;
    } else if (roomBelow >= least && roomBelow >= roomAbove) {
        row = bottom;
        height = roomBelow;
    } else if (roomAbove >= least) {
        height = roomAbove;
        row = 0;
    } else {
        height = least;
        row = std::max(0.0, limits.workHeight - height - frameHeight);
    }
    kit::formPlace(f, p.column, row, p.width, height);
}

void opening()
{
    Form4State& st = form4State();
    st.loading = true;
    st.unfinishedPlansAccepted = false;
    st.plansAsOpened = lineupPlansOf(gLeague);
    const std::string f = kManagerControls.name();
    form4DefineFonts();
    kManagerControls.setFont(C::Title, kForm4TitleFont);
    kManagerControls.setFont(C::DropWaived, kForm4SmallFont);
    kManagerControls.setFont(C::Tabs, kForm4TabFont);
    kMainWindow.show(MainWindowControl::SendLamp, false);
    kit::setTooltipDelays(f, 1500, 5000, 1500);
    formSizeRestore("Form4", "[DISMANAGER]", "[DISMANAGERLOC]", 194, 54.65);
    keepMainToolbarBare();
    layoutFrame();
    form4FitLayers();
    if (gListFontSet == 1)
        kit::formSetOpacity(f, 0);
    st.legend = form4LegendText();
    st.logoPath = teamLogoFile(gLeague.gMyTeam);
    paintFrame();
    paintHeader();
    kManagerControls.setText(C::Title, "Pitching Rotation");
    kManagerControls.post(C::Form, kit::EvPosted, 1);
    kTradeTab.post(TradeTabControl::Scan, kit::EvPosted, 0);
}

void shown()
{
    if (gListFontSet == 1)
        kit::formFade(kManagerControls.name(), 50, 100, 5, gTransitionDelay);
    form4State().loading = false;
}

void repaint()
{
    Form4State& st = form4State();
    if (st.loading)
        return;
    if (st.resnapshot)
        kManagerControls.post(C::Form, kit::EvPosted, -1);
    layoutFrame();
    form4FitLayers();
    placeDraftTab();
    paintFrame();
    kManagerControls.post(C::Tabs, kit::EvPosted, kManagerControls.selected(C::Tabs) + 1);
}

// The plans the closing could not keep, named as the lineup planner names
// them: a daily row by its game's date, a split entry by its plan and order.
std::string unfinishedPlansText(const UnfinishedPlans& dropped)
{
    static const char* const kSplitNames[] = {"", "Home", "Away", "Versus LHP", "Versus RHP"};
    std::vector<std::string> items;
    for (int r : dropped.dailyRows) {
        const std::string game = gGameCheckList.get(r);
        const std::string date = trimBlanks(game.substr(0, game.find(',')));
        items.push_back("the daily lineup of " + (date.empty() ? "game " + std::to_string(r + 1) : date));
    }
    for (const auto& [situation, order] : dropped.splitEntries)
        items.push_back(std::string("batter #") + std::to_string(order) + " of the " + kSplitNames[situation] +
                        " lineup");
    std::string list;
    for (size_t i = 0; i < items.size(); ++i)
        list += (i == 0 ? "" : i + 1 == items.size() ? " and " : ", ") + items[i];
    return "Lineups you had not finished could not be kept: " + list +
           ". A batter in them had no position, and a lineup the sim cannot play is not saved. Those games now "
           "follow your other lineup plans; open the Lineup Planner to plan them again.{i}";
}

// Offers a code to the league's send queue; true when it is queued.
bool queueCode(const char* code)
{
    const std::string queue = ftpSendQueue("add", code);
    if (countOf(queue, code) != 1)
        return false;
    setPendingSend(true, gLeagueAlias);
    return true;
}

void closing()
{
    ManagerClosing& c = gLastClosing;
    c = ManagerClosing{};
    const std::string f = kManagerControls.name();
    // a plan the sim cannot play is not saved; what of the owner's plans that
    // drops is said, unless the exit gate's lineup box said so already. What
    // he did not touch goes as it came: he is not told of what he did not do
    const Form4State& st = form4State();
    const UnfinishedPlans dropped =
        resetUnfinishedLineups(gLeague, loadedGameRows(), st.plansAsOpened ? &*st.plansAsOpened : nullptr);
    gLeague.gBullpenSetting.set(19, kManagerControls.checked(C::DropWaived) ? 1 : 0);
    if (gDiagFailed == 1)
        return; // ABORT: nothing is recorded
    c.ran = true;
    if (!dropped.empty() && !st.unfinishedPlansAccepted) {
        c.plansNotKept = unfinishedPlansText(dropped);
        kit::msgBox("", kPlansNotKeptTitle, c.plansNotKept, "OK");
    }

    // a file whose write failed is neither copied, compared nor queued
    c.teamWritten = writeTeam(0, "") == 1;
    c.draftWritten = saveDraftCard() == 1;
    const std::string aTeam = folderFile("a_file4.orf"), bTeam = folderFile("b_file4.orf");
    const std::string aCard = folderFile("a_file4.dra"), bCard = folderFile("b_file4.dra");
    // the files as this opening found them (the compare below removes them)
    const std::optional<std::string> teamBefore = fileBytes(aTeam), cardBefore = fileBytes(aCard);
    if (c.teamWritten) {
        quietCopy(teamFile(), bTeam);
        c.teamChanged = filesIdentical(aTeam, bTeam) != 1;
    } else {
        quietRemove(aTeam);
    }
    if (c.draftWritten) {
        quietCopy(draftFile(), bCard);
        c.draftChanged = filesIdentical(aCard, bCard) != 1;
    } else {
        quietRemove(aCard);
    }
    const bool draftPhase = countOf(gLeague.gLeagueSetting.get(1), "draft=") > 0;
    c.outdated = ftpSendQueue("get", "").find('Z') != std::string::npos;
    if (!c.outdated) {
        if (c.teamChanged)
            c.teamQueued = queueCode("C");
        if (c.draftWritten && (c.draftChanged || draftPhase))
            c.draftQueued = queueCode("D");
        // the first closing whose changes wait to be recorded keeps what stood before them
        const bool held = gStoredCopies && gStoredCopies->league == gLeagueAlias &&
                          gStoredCopies->packet == gLeague.gPacketId;
        if ((c.teamQueued || c.draftQueued) && !held)
            gStoredCopies = StoredCopies{gLeagueAlias, gLeague.gPacketId, teamBefore, cardBefore};
    } else if (c.teamChanged || c.draftChanged) {
        kit::msgBox("", kChangesNotSentTitle,
                    "Your changes were saved on this computer but not sent to the league: newer sim results "
                    "are waiting on the server. Get the latest results, then open Manager Controls and save "
                    "your changes again.{i}",
                    "OK");
    }

    formSizeSave("Form4", "[DISMANAGER]", "[DISMANAGERLOC]", 194, 54.65);
    if (kit::formExists(kMainWindow.name()) && kit::formMinimised(kMainWindow.name()))
        kit::formMinimise(kMainWindow.name(), false);
    gDraftListSel = 0;
    if (gListFontSet == 1)
        kit::formFade(f, 50, 0, 5, gTransitionDelay);

    if (changesPending()) {
        // the previous pass may still run: it is never waited for here, the
        // main window's automatic send starts the next pass once it ended
        if (gSendChangesThread.isActive())
            c.senderBusy = true;
        else
            c.senderStarted = startSendChangesThread();
    } else {
        setPendingSend(false, std::string());
        ftpSendQueue("delete", "C");
        ftpSendQueue("delete", "D");
    }
    for (const WindowFont& wf : kFonts)
        kit::freeFont(wf.number);
    kit::freeFont(kForm4TitleFont);
    kit::formClose("FORM39P");
    kit::formClose("FORM39B");
}

} // namespace
} // namespace manager_controls_open_cpp

void form4LeagueReplaced()
{
    using namespace manager_controls_open_cpp;
    if (!kit::formExists(kManagerControls.name()))
        return;
    Form4State& st = form4State();
    // every tab was filled from the league that is gone: each is made again
    // over the new one when shown, the shown one now
    form4ForgetTabs();
    st.plansAsOpened = lineupPlansOf(gLeague);
    rotationNextTwelve();
    st.legend = form4LegendText();
    st.logoPath = teamLogoFile(gLeague.gMyTeam);
    paintFrame();
    paintHeader();
    // the import wrote the team file and the draft card: the closing compares with them
    startStep();
    const int tab = kManagerControls.selected(C::Tabs) + 1;
    kManagerControls.post(C::Tabs, kit::EvPosted, tab);
    form4LayerFill(tab);
    if (kit::formExists(kLineupVisualizer.name()))
        kLineupVisualizer.post(LineupVisualizerControl::Form, kit::EvPosted,
                               visualizerOpeningPlan(gLeague, gLineupPlanDay));
}

void form4TabSurfacesShown(int tab)
{
    using namespace manager_controls_open_cpp;
    if (tab >= 1 && tab <= 9 && !(form4State().paintedTabs & (1u << tab)))
        paintTabSurfaces(tab);
}

Form4State& form4State()
{
    static Form4State state;
    return state;
}

std::string form4LegendText()
{
    const int today = gLeague.gTodayIndex;
    const std::string date = today >= 1 && today <= 211 ? gLeague.gDayDate.get(today) : std::string();
    return std::string(" Played in Negro Leagues    |    * - Pro-rated salary amount   |    TM - Career Mode   |    ") +
           "League: " + gLeagueAlias + "   |   Sim Date: " + date + "   |   " + static_cast<char>(134) +
           " - Poison Team or Player    |   " + static_cast<char>(149) + " - Stolen Player";
}

void layoutFrame()
{
    using namespace manager_controls_open_cpp;
    const std::string f = kManagerControls.name();
    const kit::Place p = kit::formPlaceOf(f);
    const double w = std::max(127.0, p.width), h = std::max(47.0, p.height);
    const double footer = 1.5;
    kManagerControls.place(C::Tabs, 0, 0, w, 1.5);
    kManagerControls.place(C::Banner, 0, 1.375, w, 4.75);
    kManagerControls.place(C::Backdrop, 0, 1.5, w, h - 1.5 - footer);
    kManagerControls.place(C::Logo, w - 17, 1.8125, 15, 3.75);
    kManagerControls.place(C::Title, (w - 48.75) / 2, 2.1875, 48.75, 2.6875);
    kManagerControls.place(C::DropWaived, 0.25, h - footer, 28.75, footer);
    kManagerControls.place(C::Legend, 29, h - footer, w - 29, footer);
}

void paintHeader()
{
    using namespace manager_controls_open_cpp;
    const std::string f = kManagerControls.name();
    const std::string banner = nb_prog_loc + "skn\\mgrsuite.jpg";
    if (pictureFileExists(banner)) {
        drawCanvasPicture(f, kManagerControls.id(C::Banner), banner, "");
    } else {
        // without the skin's picture the banner keeps the skin's colours
        const bool classic = gClassicSkin != 0;
        kit::canvasDraw(f, kManagerControls.id(C::Banner), [classic](kit::Surface& s) {
            const kit::Colour top = classic ? kit::rgb(92, 74, 50) : kit::rgb(58, 70, 86);
            const kit::Colour bottom = classic ? kit::rgb(36, 30, 22) : kit::rgb(28, 34, 42);
            s.gradient(0, 0, s.width(), s.height(), top, bottom, true);
        });
    }
    // the own team's name beside its badge
    const std::string team = gLeague.gMyTeam >= 1 ? gLeague.gTeamName.get(gLeague.gMyTeam) : std::string();
    const kit::Place logo = kManagerControls.placeOf(C::Logo);
    const kit::Place title = kManagerControls.placeOf(C::Title);
    const int right = kit::columnsToPixels(logo.column - 1);
    const int left = kit::columnsToPixels(title.column + title.width);
    kit::canvasDraw(f, kManagerControls.id(C::Banner), [team, left, right](kit::Surface& s) {
        kit::TextBox box;
        box.align = kit::Align::Right;
        box.ellipsis = true;
        s.text(left, 0, right, s.height(), team, kit::rgb(245, 231, 190), kForm4TeamFont, box);
    });
    drawLogoBadge(f, kManagerControls.id(C::Logo), form4State().logoPath,
                  gLeague.gMyTeam >= 1 ? gLeague.gTeamName.get(gLeague.gMyTeam) : std::string());
}

ManagerClosing lastManagerClosing()
{
    using namespace manager_controls_open_cpp;
    return gLastClosing;
}

void Form4_FormEvents(int& cid, int& cmsg, int& cval, int& cancel)
{
    using namespace manager_controls_open_cpp;
    if (cid != 0)
        return;
    switch (cmsg) {
    case kit::EvCreating:
        gDiagFailed = 0;
        form4State() = Form4State{};
        break;
    case kit::EvStarted:
        opening();
        break;
    case kit::EvShown:
        shown();
        break;
    case kit::EvPosted:
        if (cval == kManagerLeagueReplaced)
            form4LeagueReplaced();
        else
            startStep();
        break;
    case kit::EvSize:
        repaint();
        break;
    case kit::EvSizeLimits: {
        const std::string f = kManagerControls.name();
        const kit::Place p = kit::formPlaceOf(f);
        kit::formSetMinMax(f, gFormMinW, gFormMinH, gFormMaxW, gFormMaxH);
        kit::formPlace(f, p.column, p.row, p.width, p.height);
        break;
    }
    case kit::EvSizing:
        form4State().resnapshot = true;
        cancel = 0;
        break;
    case kit::EvCloseRequest:
        // the title bar's close box leaves as the exit button does: through
        // the gate and its lineup check, which close the window when they pass
        cancel = 1;
        kManagerControls.post(C::Exit, kit::EvPosted, 0);
        break;
    case kit::EvClose:
        try {
            closing();
        } catch (...) {
            // a run-time error ends the closing where it happened
            auditLog("Closing Form4", 0);
        }
        break;
    default:
        break;
    }
}

bool form4ChangedSinceSnapshot()
{
    using namespace manager_controls_open_cpp;
    // the team file as the closing would write it, beside the snapshot
    const std::string written = folderFile("c_file4.orf");
    bool changed = true;
    if (!written.empty() && writeTeam(0, written) == 1) {
        const std::optional<std::string> before = fileBytes(folderFile("a_file4.orf"));
        const std::optional<std::string> now = fileBytes(written);
        changed = !before || !now || *before != *now;
    }
    quietRemove(written);
    if (changed)
        return true;
    const std::optional<std::string> card = fileBytes(folderFile("a_file4.dra"));
    return !card || *card != draftCardBytes(gLeague);
}

void form4PutBackWhatIsStored()
{
    // the window has written nothing yet: the files hold what stood at the snapshot
    readTeam(1);
    loadDraftCard(gLeague);
    form4LeagueReplaced();
}

void form4ChangesRecorded()
{
    using namespace manager_controls_open_cpp;
    gStoredCopies.reset();
}

std::string form4ChangesRefused()
{
    using namespace manager_controls_open_cpp;
    std::optional<StoredCopies> stored;
    stored.swap(gStoredCopies);
    // copies of another league or of an older result set are not what is stored now
    if (!stored || stored->league != gLeagueAlias || stored->packet != gLeague.gPacketId)
        return "";
    std::string notPutBack;
    const auto restore = [&notPutBack](const char* what, const std::filesystem::path& file, const std::string& bytes) {
        const std::string why = putBack(file, bytes);
        if (!why.empty())
            notPutBack += std::string(notPutBack.empty() ? "Your " : " Your ") + what +
                          " could not be put back as it was before those changes (" + why +
                          "): they still stand in it on this computer, and Manager Controls shows them.";
    };
    if (stored->team)
        restore("team file", teamFile(), *stored->team);
    if (stored->card)
        restore("draft card", draftFile(), *stored->card);
    if (!notPutBack.empty())
        auditNote("Refused changes: " + notPutBack);
    // the arrays read again from the files as they are now: Manager Controls shows what they hold
    readTeam(1);
    loadDraftCard(gLeague);
    form4LeagueReplaced();
    return notPutBack;
}
