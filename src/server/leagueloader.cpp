#include "server/leagueloader.h"

#include <algorithm>
#include <condition_variable>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <utility>

#include "frame/admin.h"
#include "frame/auditlog.h"
#include "frame/dispatch.h"
#include "frame/globals.h"
#include "frame/settings.h"
#include "frame/startup.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/msgbox.h"
#include "kit/threads.h"
#include "kit/timers.h"
#include "leaguedata/parkconfig.h"
#include "leaguedata/propertykey.h"
#include "leaguedata/teamaccess.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/runtime_error.h"
#include "server/buildcheck.h"
#include "server/leaguelisting.h"
#include "server/packetimport.h"
#include "server/postprocess.h"
#include "server/sendqueue.h"
#include "server/sqlstatements.h"
#include "server/threads.h"

namespace fs = std::filesystem;

int gParkHasDiagram = 0;
int gParkHasAlt = 0;
std::string gParkDiagramPath;
std::string gParkAltPath;
std::string gTeamSuffix;
int gStatsScope = 0;
int gStatsTeam = 0;
std::string gHeaderText;
int gRotatorContent = 0;
std::string gTodaysBirthdays;

namespace {

std::mutex gWindowsLock; // guards gWindows
ResultRoadWindows gWindows = kitResultRoadWindows();

// The call a worker waits to have run on the GUI thread.
std::mutex gPendingLock; // guards gPending and gPendingDone
std::condition_variable gPendingCv;
std::function<void()> gPending;
bool gPendingDone = false;

int hexPair(const std::string& text, size_t at)
{
    int v = 0;
    for (size_t i = at; i < at + 2; ++i) {
        const char c = i < text.size() ? text[i] : '0';
        int d = 0;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        v = v * 16 + d;
    }
    return v;
}

// The staged league, its post-processing and what the windows get, put into
// effect in one call on the GUI thread.
struct LoadedLeague {
    LeagueData league;
    int workbenchTeam = 0;
    PostProcessResult post;
};

} // namespace

// ---- The windows ----------------------------------------------------------------------

ResultRoadWindows kitResultRoadWindows()
{
    ResultRoadWindows w;
    w.box = [](const std::string& form, const std::string& title, const std::string& text,
               const std::string& buttons) { return kit::msgBox(form, title, text, buttons); };
    w.post = [](const std::string& form, int number, int value) {
        kit::post(form, number, kit::EvPosted, value);
    };
    w.setText = [](const std::string& form, int control, const std::string& text) {
        kit::setText(form, control, text);
    };
    w.text = [](const std::string& form, int control) { return kit::controlText(form, control); };
    w.enable = [](const std::string& form, int control, bool on) { kit::enable(form, control, on); };
    w.show = [](const std::string& form, int control, bool visible) { kit::show(form, control, visible); };
    w.closeForm = [](const std::string& form) { kit::formClose(form); };
    w.openForm = [](const std::string& form, const std::string& parent) {
        if (const WindowRoute* route = findWindowRoute(form); route && route->display)
            route->display(parent);
    };
    w.progress = [](int value) {
        kit::setProgressRange("FORM2", kImportProgressControl, 1, 100);
        kit::setProgress("FORM2", kImportProgressControl, value);
    };
    w.hostTimer = [](bool on) {
        if (on)
            kit::timerStart("FORM40", 145, 80);
        else
            kit::timerStop("FORM40", 145);
    };
    w.returnToLauncher = [] {
        kit::post("FORM2", 110, kit::EvPosted, -1);
        kit::post("FORM1", 0, kit::EvPosted, 99);
    };
    w.onGuiThread = [](const std::function<void()>& call) {
        if (kit::onGuiThread()) {
            call();
            return;
        }
        {
            std::lock_guard<std::mutex> g(gPendingLock);
            gPending = call;
            gPendingDone = false;
        }
        kit::send("FORM2", kResultRoadGuiControl, kit::EvPosted, 0);
        std::function<void()> left;
        {
            std::lock_guard<std::mutex> g(gPendingLock);
            if (!gPendingDone)
                left = std::move(gPending);
            gPending = nullptr;
        }
        // No main window answered: none is open, so nothing reads the arrays.
        if (left)
            left();
    };
    w.leagueSelector = [](const std::string& items, int selected, const std::string& text) {
        kit::clearItems("FORM2", 250);
        if (!items.empty())
            kit::addItem("FORM2", 250, items);
        kit::selectItem("FORM2", 250, selected);
        kit::setText("FORM2", 250, text);
        kit::post("FORM2", 255, kit::EvPosted, 0);
    };
    w.defineColour = [](int number, int red, int green, int blue) {
        kit::freeColor(number);
        kit::defineColor(number, red, green, blue);
    };
    // Drawn by the main window itself (its badge canvas and banner).
    w.teamBadge = [](int) {};
    w.themeBanner = [] {};
    return w;
}

void setResultRoadWindows(ResultRoadWindows windows)
{
    std::lock_guard<std::mutex> g(gWindowsLock);
    gWindows = std::move(windows);
}

void useKitResultRoadWindows() { setResultRoadWindows(kitResultRoadWindows()); }

ResultRoadWindows resultRoadWindows()
{
    std::lock_guard<std::mutex> g(gWindowsLock);
    return gWindows;
}

bool runPendingGuiCall()
{
    std::function<void()> call;
    {
        std::lock_guard<std::mutex> g(gPendingLock);
        if (!gPending || gPendingDone)
            return false;
        call = gPending;
    }
    call();
    {
        std::lock_guard<std::mutex> g(gPendingLock);
        gPendingDone = true;
    }
    gPendingCv.notify_all();
    return true;
}

// ---- Texts --------------------------------------------------------------------------

std::string closeDownText()
{
    return "This software program will now close. From the program launcher, try to reinstall the league that "
           "caused the problem by selecting the 'Manual Install' option from the launcher. If that does not solve "
           "the problem, please contact us at " +
           programSetting(kSetSupportEmail) + ".";
}

std::string importFailureText(int result, const std::string& status)
{
    switch (result) {
    case kImportTagMismatch:
        return "Error = Packet file ended unexpectedly. ";
    case kImportNoOwner:
        return "Couldn't verify an internal ID Code. ";
    case kImportNeedsBuild:
        return "A software update is required. ";
    case kImportError:
        return "A fatal error occured while reading the packet. " + status;
    default:
        return std::string();
    }
}

// ---- Colours and park pictures ---------------------------------------------------------

TeamColour teamColourOf(int number, const std::string& text)
{
    // "&H" then blue, green, red as hexadecimal pairs
    return TeamColour{number, hexPair(text, 6), hexPair(text, 4), hexPair(text, 2)};
}

void loadTeamColours()
{
    settings("", "", "L", 1);
    const ResultRoadWindows w = resultRoadWindows();
    const struct {
        const char* track;
        const char* background;
        int trackColour;
        int backgroundColour;
    } pairs[] = {{"[TMTRACK1]", "[TMBGCOL1]", 112, 102}, {"[TMTRACK2]", "[TMBGCOL2]", 114, 104}};
    for (const auto& p : pairs) {
        const TeamColour bg = teamColourOf(p.backgroundColour, settings(p.background, "", "L", 0));
        const TeamColour tr = teamColourOf(p.trackColour, settings(p.track, "", "L", 0));
        if (w.defineColour) {
            w.defineColour(bg.number, bg.red, bg.green, bg.blue);
            w.defineColour(tr.number, tr.red, tr.green, tr.blue);
        }
    }
}

void loadParkPictures(int record)
{
    ParkConfigRecord park;
    const int rc = record >= 1 ? readParkConfig(record, park) : 5;
    gParkHasDiagram = 0;
    gParkHasAlt = 0;
    gParkDiagramPath.clear();
    gParkAltPath.clear();
    if (rc != 0)
        return;
    const std::string name = trimBlanks(park.pictureFile);
    if (name.empty())
        return;
    const std::string diagram = replaceAll(name, ".jpg", "_d.png");
    const std::string photo = replaceAll(name, ".jpg", "_e.jpg");
    const std::string base = nativePath(nb_prog_loc).string();
    std::error_code ec;
    // the names come from a data file: they must stay inside "xgr\"
    if (auto p = resolveInside(base, "xgr\\" + diagram); p && fs::is_regular_file(*p, ec)) {
        gParkHasDiagram = -1;
        gParkDiagramPath = nb_prog_loc + "xgr\\" + diagram;
    }
    if (auto p = resolveInside(base, "xgr\\" + photo); p && fs::is_regular_file(*p, ec)) {
        gParkHasAlt = -1;
        gParkAltPath = nb_prog_loc + "xgr\\" + photo;
    }
}

// ---- loadTeam -----------------------------------------------------------------------

namespace {

PacketImportSetup importSetup(const ResultRoadWindows& w)
{
    PacketImportSetup s;
    s.propertyKey = [] { return getPropertyKey(); };
    const std::string stored = regReadString(HKEY_LOCAL_MACHINE, kProgramKey, "adminpassword");
    s.registryAdmin = gAdminMode == 1 && !stored.empty() && stored == gAdminPhrase;
    s.adminPhrase = gAdminMode == 1;
    s.leagueSetting = [](const std::string& key) { return settings(key, "", "L", 0); };
    s.refresh = [post = w.post] {
        if (post)
            post("FORM2", 270, -1);
    };
    s.progress = w.progress;
    s.enableMain = [enable = w.enable](bool on) {
        if (enable)
            enable("FORM2", 0, on);
    };
    return s;
}

// The index (0-based) of the league among the installed ones, 0 when absent.
int leaguePosition(const std::string& alias)
{
    for (int i = 1; i <= gLeagueCount; ++i)
        if (lgIndex.inBounds(i) && sameNameNoCase(lgIndex.value(i), alias))
            return i - 1;
    return 0;
}

void prepareLoaded(const ResultRoadWindows& w, LoadedLeague& loaded)
{
    LeagueData& d = loaded.league;
    PostProcessSetup ps;
    ps.leagueSetting = [](const std::string& key) { return settings(key, "", "L", 0); };
    std::time_t now = std::time(nullptr);
    localtime_r(&now, &ps.today);
    loaded.post = postProcessOn(d, ps);
    (void)w;
}

void ownershipBox(const ResultRoadWindows& w, int result)
{
    int status = 0;
    const std::string released =
        MySQL_SelectValueAnd("lg", "property", "alias", gLeagueAlias, "remove_userid", std::to_string(gUserId), status);
    if (!w.box)
        return;
    if (status == 1 && !gLeagueAlias.empty() && released == gLeagueAlias) {
        w.box(result == kTeamNoOwner ? "FORM1" : "FORM2", "League Release Completed",
              "Your release request for " + gLeagueAlias +
                  " has been processed. Your franchise has been returned to league control and this league will "
                  "now be removed from this computer.{i}",
              "");
        return;
    }
    if (result == kImportNoPassword)
        w.box("FORM2", "Can't Verify Ownership",
              "HLX could not verify your ownership of a team in this league. If you believe you still own a team, "
              "contact TECH SUPPORT for assistance. If the league has ended or is no longer active, you can "
              "uninstall it from this computer.{!}",
              "");
    else
        w.box("FORM1", "Can't Verify Ownership",
              "HLX cannot find a record of " + gUserName + " owning a team in " + gLeagueAlias +
                  ". If you believe you still own a team in this league, contact TECH SUPPORT for assistance.{!}",
              "");
}

} // namespace

int loadTeam()
{
    const ResultRoadWindows w = resultRoadWindows();
    auto setText = [&](const std::string& form, int control, const std::string& text) {
        if (w.setText)
            w.setText(form, control, text);
    };
    auto post = [&](const std::string& form, int number, int value) {
        if (w.post)
            w.post(form, number, value);
    };
    setStatusLog("");
    if (w.enable)
        w.enable("FORM2", 250, false);
    int r = kImportError;
    try {
        // Everything is read and post-processed on a copy; the program's
        // arrays change only in the one call on the GUI thread below.
        auto loaded = std::make_unique<LoadedLeague>();
        loaded->league = gLeague;
        const int workbenchBefore = gWorkbenchTeam;
        r = importPacket(importSetup(w), loaded->league);
        loaded->workbenchTeam = gWorkbenchTeam;
        gWorkbenchTeam = workbenchBefore; // taken over with the arrays

        if (r == kImportNoCluster || r == kImportDone) {
            if (r == kImportDone && w.text && w.setText) {
                const std::string shown = w.text("FORM1", 105);
                setText("FORM1", 105, newResultsWithout(shown, gLeagueAlias));
            }
            prepareLoaded(w, *loaded);
            LoadedLeague* l = loaded.get();
            auto swap = [l] {
                gLeague = std::move(l->league);
                gWorkbenchTeam = l->workbenchTeam;
                if (l->post.commit)
                    l->post.commit();
                gTodaysBirthdays = l->post.birthdaysToday;
            };
            if (w.onGuiThread)
                w.onGuiThread(swap);
            else
                swap();
            const std::string markers = loaded->post.markers;

            loadTeamColours();
            setText("FORM2", 260, "Loaded Packet = " + gLeague.gPacketId);

            // Pending uploads: the queue of the league unless it is outdated.
            const std::string queue = ftpSendQueueFor(gLeagueAlias, leaguePhaseText(), "get", "");
            if (!queue.empty() && queue.find('Z') == std::string::npos)
                setPendingSend(true, gLeagueAlias);
            else
                setPendingSend(false, std::string());

            if (gLeague.gCustomLeague >= 1) {
                gAllSeasons = 1;
                if (gUpdateFtpUser.inBounds(1))
                    gUpdateFtpUser.set(1, programSetting(kSetUpdateUser));
                if (gUpdateFtpPassword.inBounds(1))
                    gUpdateFtpPassword.set(1, programSetting(kSetUpdatePassword));
            }
            if (w.teamBadge)
                w.teamBadge(gLeague.gMyTeam);
            gTeamSuffix = settings("[TMSUFFIX]", "", "L", 0);
            post("FORM23", 0, 101);
            gStatsScope = 1;
            gStatsTeam = gLeague.gMyTeam;
            if (markers.find(kMarkDraftResultArch) != std::string::npos && w.openForm)
                w.openForm("FORM54", "FORM2");
            if (w.leagueSelector)
                w.leagueSelector(HLX_Form1LeagueItems(), leaguePosition(gLeagueAlias), gLeagueAlias);
            setText("FORM23", 145, " Today's Birthdays: " + gTodaysBirthdays);
            gHeaderText = settings("[HEADER]", "", "L", 0);
            if (w.themeBanner)
                w.themeBanner();
            gRotatorContent = 2;
            // the park model table of the ballpark window is refilled by that window
            loadParkPictures(static_cast<int>(valText(numberedField(gLeague.gTeamPark.value(gLeague.gMyTeam), 5, ','))));
        } else if (r == kImportTagMismatch || r == kImportNoOwner || r == kImportNeedsBuild || r == kImportError) {
            if (w.box)
                w.box("FORM2", kPacketResultTitle, importFailureText(r, statusLog()) + closeDownText() + "{!}", "");
            if (w.returnToLauncher)
                w.returnToLauncher();
        } else if (r == kImportNoPassword || r == kTeamNoOwner) {
            ownershipBox(w, r);
        }
    } catch (...) {
        setRoutineName("loadTeam()");
        auditLog("loadTeam()", 1);
    }
    if (w.enable)
        w.enable("FORM2", 250, true);
    return r;
}
