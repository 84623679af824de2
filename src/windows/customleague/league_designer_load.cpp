// The custom league designer FORM30's opening, the outcomes of the historical
// team table download, its closing and the poll of a sent build request.
//
// The opening prepares every list and picture, reads the design kept in
// "custom_league.txt" and starts the table download (gTeamsCsvThread), which
// reports through notices posted to the form: 0 (the table is loaded: the
// library's first team scan), then 101 (ready: its team seasons are matched
// against the player database on a worker) or 102 (not to be had). The
// closing stops a running library scan (its result is dropped), waits for the
// download at most gLauncherThreadWaitMs with the kit working, and frees the
// designer's tables; posts that arrive later find no window.
#include <memory>

#include "engines/customleague/designerlibrary.h"
#include "engines/customleague/historicalmatch.h"
#include "engines/customleague/scheduletemplates.h"
#include "frame/globals.h"
#include "frame/message.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/input.h"
#include "kit/timers.h"
#include "leaguedata/historicalteams.h"
#include "leaguedata/playerdb.h"
#include "leaguedata/playerdb_files.h"
#include "platform/strings.h"
#include "server/customleague.h"
#include "server/join.h"
#include "server/notices.h"
#include "ui/canvas.h"
#include "ui/pictures.h"
#include "ui/programart.h"
#include "ui/serverreply.h"
#include "windows/customleague/custom_league_handover.h"
#include "windows/customleague/league_designer.h"
#include "windows/portal/launcher.h"
#include "windows/portal/launcher_window_controls.h"

namespace league_designer_load_cpp {
namespace {

using C = LeagueDesignerControl;

constexpr int kPollMs = 20000;    // the request poll's interval
constexpr int kPollSoonMs = 1000; // asked at once (the request window saw it completed)

bool gRequestFollowed = false; // a sent build request is followed
long gRequestId = 0;
// The matching pass whose matches the window takes: an opening or a closing
// begins a new count, so that a pass of an earlier opening is dropped.
int gMatchPass = 0;

const char* const kRplExplanation[] = {
    "RPL = 'Real Play'",
    "RPL limits player usage based on actual historical play: plate appearances (PA) for batters and batters faced "
    "(BFP) for pitchers.",
    "An RPL of 105 allows players to reach 105% of their historical usage before performance begins to decline. "
    "Higher settings allow more playing time with less penalty.",
    "Use a higher RPL when mixing older-era teams with modern teams, since older players often had different usage "
    "patterns. Use a lower setting when you want historical workload to play a stronger role.",
    "Reserve Rosters, Waivers, and Trades can provide additional personnel when players reach their usage limits.",
};

// The league picture of a canvas: the program's skin picture (`there`: its
// file is in the skin folder), or, without it, the league's name on a band
// in the designer's colours.
void leaguePicture(C canvas, const char* file, bool there, const char* name)
{
    const std::string path = nb_prog_loc + "skn\\" + file;
    if (there) {
        kLeagueDesigner.call(sizeToCanvas_, canvas, path, 0, "", "", PictureCaption::None);
        return;
    }
    int w = 0, h = 0;
    if (!kLeagueDesigner.call(kit::canvasSize, canvas, w, h))
        return;
    kLeagueDesigner.call(
        kit::canvasDraw, canvas,
        [w, h, name](kit::Surface& s) {
            s.gradient(0, 0, w, h, kit::colorValue(604), kit::colorValue(602));
            s.outline(0, 0, w, h, kit::colorValue(749), 2);
            kit::TextBox box;
            box.align = kit::Align::Centre;
            s.text(0, 0, w, h, name, kit::colorValue(603), 861, box);
        },
        "Form30_LeaguePicture");
}

void fillItems(C c, const std::vector<std::string>& items) { kLeagueDesigner.setItems(c, items); }

std::vector<std::string> seasonItems(int first, int last)
{
    std::vector<std::string> items;
    for (int y = first; y <= last; ++y)
        items.push_back(std::to_string(y));
    return items;
}

// The steps of the preparation that one error trap covers.
void prepareLists()
{
    kit::setTooltipDelays(kLeagueDesigner.name(), 1500, 5000, 1500);
    kLeagueDesigner.call(themedPanel, C::LeftPanel, 0, -1, PanelDecor::None);
    kLeagueDesigner.call(themedPanel, C::RightPanel, 0, -1, PanelDecor::None);
    // (both blueprints show the same two pictures: each file is looked for once)
    const bool american = pictureFileExists(nb_prog_loc + "skn\\american_league.jpg");
    const bool national = pictureFileExists(nb_prog_loc + "skn\\national_league.jpg");
    leaguePicture(C::League4x6Left, "american_league.jpg", american, "AMERICAN LEAGUE");
    leaguePicture(C::League4x6Right, "national_league.jpg", national, "NATIONAL LEAGUE");
    kLeagueDesigner.setColors(C::Roster, 784, 782);
    kLeagueDesigner.setColors(C::Notes, 600, 753);
    kLeagueDesigner.setColors(C::Explanation, 600, 753);
    gRequestState = 0;
    fillItems(C::Schedule4x6, splitItems(scheduleTemplateItems(24, 4), '|'));
    kLeagueDesigner.select(C::Schedule4x6, 0);
    std::string explanation;
    for (const char* paragraph : kRplExplanation)
        explanation += std::string(explanation.empty() ? "" : "\r\n\r\n") + paragraph;
    kLeagueDesigner.setText(C::Explanation, explanation);
    if (const int err = designerDb1Open(); err != 0)
        showMessage("Error  " + std::to_string(err) + " opening db1_struct in Form30.", 0);
    gLibraryTeamKeys.clear();
    gLibrarySeason = 1901;
    gLibraryLeague = "AL";
    fillItems(C::LibraryLeague, splitItems(libraryLeagueItems(), '|'));
    kLeagueDesigner.select(C::LibraryLeague, 0);
    fillItems(C::LibrarySeason, librarySeasons(0));
    kLeagueDesigner.select(C::LibrarySeason, 0);
}

// What the Random Build page says while its team seasons are not matched yet.
const char* const kRandomLoading = "Loading historical teams. Please wait ...";
const char* const kRandomTableMissing =
    "Historical team data could not be loaded. Close and reopen the designer to retry.";
const char* gRandomWaiting = kRandomLoading;

// The Random Build page's choices while its team seasons are matched (off),
// and once they are (on: its filter runs over them).
void randomPageWaits()
{
    for (C c : {C::Criteria, C::PctRange, C::Sources})
        kLeagueDesigner.enable(c, false);
    kLeagueDesigner.setText(C::RandomStatus, gRandomWaiting);
}

void randomPageReady()
{
    for (C c : {C::Criteria, C::Sources})
        kLeagueDesigner.enable(c, true);
    kLeagueDesigner.enable(C::PctRange, kLeagueDesigner.text(C::Criteria) == "Winning Percentage");
    designerRandomFilter();
}

// The generated server-side name, asked of the league server on a worker.
void askFreshName()
{
    const long user = gUserId;
    const std::string name = gUserName;
    askServer(
        kLeagueDesigner.name(), [user, name] { return customLeagueName(user, name); },
        [](const std::string& fresh) {
            if (gDesignerClosing == 1)
                return;
            gLeagueDesign.leagueName = fresh;
            kLeagueDesigner.setText(C::LeagueName, fresh);
        });
}

// The window opens: every list and picture, then the design kept from last time.
void prepare()
{
    designerBuildForget();
    gDesignerClosing = 0;
    gDesignerLoaded = 0;
    ++gMatchPass;
    gDesignerPage = 1;
    gHistoricalMatchReady = 0;
    gRandomFilterBusy = 0;
    gDesignerLoading = 1;
    gLeagueDesign = LeagueDesign{};
    kLeagueDesigner.setChecked(C::ChallengeMode, false);
    kLeagueDesigner.select(C::AiLevel, 0);
    kLeagueDesigner.enable(C::AiLevel, false);
    gRandomWaiting = kRandomLoading;
    prepareLists();
    kLeagueDesigner.enable(C::Generate, false);
    if (kLeagueDesigner.layerMade(3))
        randomPageWaits();
    fillItems(C::Environment, designerEnvironmentItems());
    kLeagueDesigner.select(C::Environment, 0);
    // the design kept from last time, or a fresh one, shown once
    if (leagueDesignLoad(leagueDesignWorkingCopy(nb_data_loc), gLeagueDesign, designerFreshName,
                         designerEnvironmentItems()) != 1)
        gLeagueDesign = LeagueDesign{};
    designerShow();
    // a fresh server-side name for the holder, kept or not
    askFreshName();
    designerShowCaptions();
    gDesignerLoaded = 1;
}

// The window is about to show: the table download, the page of a reloaded design.
void started()
{
    teamsCsvStart(nb_data_loc);
    if (!gLeagueDesign.slots4x6[0].empty()) {
        gDesignerPage = 0;
        kLeagueDesigner.post(C::Tabs, kit::EvPosted, 1);
    } else if (!gLeagueDesign.slots2x8[0].empty()) {
        gDesignerPage = 0;
        kLeagueDesigner.post(C::Tabs, kit::EvPosted, 2);
    }
    kLeagueDesigner.call(kit::setFocus, C::Close);
}

// The team seasons matched: the Random Build page's choices come alive and
// its filter runs over them.
void matchesReady()
{
    gDesignerLoading = 0;
    kLeagueDesigner.enable(C::Generate, true);
    // (a page not made yet comes alive as it is made)
    if (kLeagueDesigner.layerMade(3))
        randomPageReady();
}

// The table is loaded: its team seasons are matched against the player
// database (a scan of the whole file) on a worker over a copy of the table;
// the page stays loading until the matches are in. A failed pass leaves the
// matches not ready, and the filter then says why as it did without them.
void tableReady()
{
    gHistoricalMatchReady = 0;
    const int pass = ++gMatchPass;
    askServer(
        kLeagueDesigner.name(),
        [teams = gHistoricalTeams] { return historicalTeamMatchesOfDatabase(teams); },
        [pass](HistoricalMatches& matches) {
            if (gDesignerClosing == 1 || pass != gMatchPass)
                return;
            std::string unused;
            historicalTeamsInstall(std::move(matches), unused);
            matchesReady();
        });
}

void tableMissing()
{
    ++gMatchPass;
    gHistoricalMatchReady = 0;
    gDesignerLoading = 1;
    gRandomWaiting = kRandomTableMissing;
    if (kLeagueDesigner.layerMade(3))
        kLeagueDesigner.setText(C::RandomStatus, gRandomWaiting);
}

void closing()
{
    gDesignerClosing = 1;
    ++gMatchPass;
    designerLibraryStop();
    kit::timerStop(kLeagueDesigner.name(), kLeagueDesigner.id(C::CloseTimer));
    // the download fills gHistoricalTeams: it is freed once the download
    // ended, or given up after the launcher's wait for a worker
    waitBounded([] { return gTeamsCsvThread.isActive(); });
    gHistoricalTeams.clear();
    gHistoricalTeamMatch.clear();
    gHistoricalMatchReady = 0;
    gLeagueDesign = LeagueDesign{};
    gLibraryTeamKeys.clear();
    gLibraryRoster.clear();
    designerDb1Close();
    // the matching read the whole player database through the launcher's
    // handle: its pages go from the program's memory (a later read brings
    // them back from the file)
    gDb1File.releasePages();
}

// ---- The request poll ----------------------------------------------------------------

void stopPoll() { kit::timerStop(kLeagueDesigner.name(), kLeagueDesigner.id(C::RequestTimer)); }

void pollCompleted(const CustomPollStep& step)
{
    stopPoll();
    if (kit::formMinimised(kLauncherWindow.name()))
        kit::formMinimise(kLauncherWindow.name(), false);
    kLeagueDesigner.setText(C::Notes, step.installingText);
    if (!customLeagueInstall(step.alias)) {
        kLeagueDesigner.setText(C::Notes, kCustomPollNotInInstaller);
        return;
    }
    gRequestFollowed = false;
    // a session open on another league stays: the installer asks before it ends it
    kit::formClose(kLeagueDesigner.name());
}

void pollProblem()
{
    stopPoll();
    gRequestFollowed = false;
    showTrayNote(kLauncherWindow.name(), "HLX Custom League Request/B/A problem was detected!//Halcyra Sim Dozidevo{i}",
                 kLauncherWindow.name(), kLauncherWindow.id(LauncherWindowControl::StatusText));
}

void pollOnce()
{
    if (!gRequestFollowed)
        return;
    const long id = gRequestId;
    askServer(
        kLeagueDesigner.name(), [id] { return customRequestPoll(true, id); },
        [](const CustomPollStep& step) {
            if (gDesignerClosing == 1 || !gRequestFollowed)
                return;
            if (step.statusChanged)
                kLeagueDesigner.setText(C::Notes, step.statusText);
            if (step.outcome == CustomPollOutcome::Completed)
                pollCompleted(step);
            else if (step.outcome == CustomPollOutcome::Problem)
                pollProblem();
        });
}

} // namespace
} // namespace league_designer_load_cpp

void designerPageMade(int page)
{
    using namespace league_designer_load_cpp;
    if (page == 2) {
        const bool american = pictureFileExists(nb_prog_loc + "skn\\american_league.jpg");
        const bool national = pictureFileExists(nb_prog_loc + "skn\\national_league.jpg");
        leaguePicture(C::League2x8Left, "american_league.jpg", american, "AMERICAN LEAGUE");
        leaguePicture(C::League2x8Right, "national_league.jpg", national, "NATIONAL LEAGUE");
        fillItems(C::Schedule2x8, splitItems(scheduleTemplateItems(16, 2), '|'));
        kLeagueDesigner.select(C::Schedule2x8, 0);
        designerShow16TeamPage();
    } else if (page == 3) {
        kLeagueDesigner.select(C::PctRange, 4);
        kLeagueDesigner.select(C::LeagueSize, 0);
        fillItems(C::FromSeason, seasonItems(1871, 2025));
        kLeagueDesigner.select(C::FromSeason, 0);
        fillItems(C::ThroughSeason, seasonItems(1871, 2025));
        kLeagueDesigner.select(C::ThroughSeason, 154);
        // the state of the match of the team seasons (an opening made the
        // page at once only when something asked for it before its preparation)
        if (gDesignerLoaded == 1 && gDesignerLoading == 0)
            randomPageReady();
        else
            randomPageWaits();
    }
}

void designerFormEvent(int event, int value)
{
    using namespace league_designer_load_cpp;
    switch (event) {
    case kit::EvStarted:
        prepare();
        started();
        break;
    case kit::EvPosted:
        if (gDesignerClosing == 1)
            return;
        if (value == kScanTeams || value == kScanRoster)
            designerLibraryScan(value);
        else if (value == kHistoricalTeamsReady)
            tableReady();
        else if (value == kHistoricalTeamsMissing)
            tableMissing();
        break;
    case kit::EvClose:
        closing();
        break;
    default:
        break;
    }
}

void designerRequestPoll(int event)
{
    using namespace league_designer_load_cpp;
    const std::string form = kLeagueDesigner.name();
    const int timer = kLeagueDesigner.id(C::RequestTimer);
    switch (event) {
    case kit::EvStarted:
        kit::timerStart(form, timer, kPollMs);
        break;
    case kit::EvPosted:
        kit::timerStop(form, timer);
        kit::timerStart(form, timer, kPollSoonMs);
        break;
    case kit::EvClose:
        kit::timerStop(form, timer);
        break;
    case kit::EvTimer:
        pollOnce();
        break;
    default:
        break;
    }
}

void designerRequestPending(long requestId)
{
    using namespace league_designer_load_cpp;
    gRequestId = requestId;
    gRequestFollowed = requestId > 0;
}

bool designerRequestFollowed()
{
    using namespace league_designer_load_cpp;
    return gRequestFollowed;
}

void designerRequestForget()
{
    using namespace league_designer_load_cpp;
    gRequestFollowed = false;
}

void designerRequestNotFiled()
{
    using namespace league_designer_load_cpp;
    gRequestFollowed = false;
    if (!kit::formExists(kLeagueDesigner.name()))
        return;
    kLeagueDesigner.enable(C::BuildLeague, true);
    kLeagueDesigner.setText(C::Notes, requestNotFiledView().message);
}
