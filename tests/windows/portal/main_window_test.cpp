// The main window: opening over a generated league, the failure paths back
// to the launcher, the posted league close, the exit, the status text and the
// toolbar.
#include "windows/portal/main_window_fixture.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <set>
#include <thread>

#include "app/registry_dashboard.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/detail/core.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/pictures.h"
#include "kit/units.h"
#include "app/registry_replay.h"
#include "app/registry_reports.h"
#include "app/module_links.h"
#include "app/registry_workbench.h"
#include "engines/scouting/groups.h"
#include "leaguedata/workbench_state.h"
#include "windows/workbench/player_workbench_controls.h"
#include "frame/startup.h"
#include "server/buildcheck.h"
#include "server/importclose.h"
#include "server/packetimport.h"
#include "server/resultgetter.h"
#include "server/threads.h"
#include "kit/threads.h"
#include "ui/module_services.h"
#include "windows/pointerlooks.h"
#include "windows/portal/dashboard_controls.h"
#include "windows/portal/main_window_controls.h"
#include "windows/portal/main_window_notices.h"
#include "windows/replay/box_score_viewer.h"
#include "windows/replay/replay_viewer.h"
#include "support/pointer_click.h"
#include "support/real_pointer.h"
#include "support/scope_exit.h"
#include "app/registry_community.h"
#include "kit/formfront.h"
#include "platform/strings.h"
#include "server/chat.h"
#include "windows/community/chat_support.h"
#include "windows/portal/main_window_session.h"

namespace {

using hlxtest::waitFor;

using hlxtest::MainWindowFixture;


const char* const kForm = "FORM2";

using ServerMainWindow = MainWindowFixture;
using MainWindow = MainWindowFixture;
// the dashboard's windows registered: a suite (a process) of its own.
// The main window over a six-team league with the dashboard real, its
// pictures' missing-file boxes answered.
class ServerMainWindowDashboard : public MainWindowFixture {
protected:
    void prepare(const hlxtest::LeagueServerEnv& env, int answers)
    {
        connect(env);
        datagen::PacketOptions o;
        o.teams = 6;
        installPacket(o);
        registerDashboardWindows();
        routeWindowsExcept({"FORM1"}); // the dashboard real
        for (int i = 0; i < answers; ++i)
            kit::test::scriptAnswer("OK");
    }
    // true once the window shows its teams and the dashboard stands in it
    bool open()
    {
        FORM2_Display("Form1");
        if (!waitFor([] { return kMainWindow.itemCount(MainWindowControl::TeamCombo) == 6; }) ||
            !waitFor([] { return kit::formExists(kDashboard.name()); }))
            return false;
        kit::test::waitIdle();
        return true;
    }
};

TEST_F(ServerMainWindow, OpeningLoadsTheLeagueAndShowsTheOwnersTeam)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    datagen::PacketOptions o;
    o.teams = 8;
    o.myTeam = 3;
    const hlxtest::SharedPacket installed = installPacket(o);
    const datagen::GeneratedPacket& p = *installed.packet;

    FORM2_Display("Form1");
    ASSERT_TRUE(waitFor([] { return kMainWindow.itemCount(MainWindowControl::TeamCombo) == 8; }));

    EXPECT_TRUE(kit::formExists(kForm));
    EXPECT_EQ(gForm2Open, 1);
    EXPECT_EQ(gLeague.gNumTeams, 8);
    EXPECT_EQ(gLeague.gMyTeam, 3);
    // the team combo lists the league's teams with the owner's chosen, locked outside custom leagues
    EXPECT_EQ(kMainWindow.selected(MainWindowControl::TeamCombo), 2);
    EXPECT_EQ(kMainWindow.text(MainWindowControl::TeamCombo), p.league.gTeamName.get(3));
    EXPECT_FALSE(kMainWindow.enabled(MainWindowControl::TeamCombo));
    // the league combo shows the open league
    EXPECT_EQ(kMainWindow.text(MainWindowControl::LeagueCombo), alias_);
    EXPECT_EQ(kMainWindow.text(MainWindowControl::LoadedResults), "Loaded Packet = " + gLeague.gPacketId);
    EXPECT_FALSE(gLeague.gPacketId.empty());
    // the team file was written by the import and read back
    EXPECT_TRUE(std::filesystem::exists(folder() / (p.league.gTeamName.get(3).substr(0, 8) + ".orf")) ||
                !gLeague.gMyTeamName.empty());
    // the owner's badge is drawn: not the canvas's blank background
    int w = 0, h = 0;
    ASSERT_TRUE(kMainWindow.call(kit::canvasSize, MainWindowControl::Badge, w, h));
    EXPECT_NE(kMainWindow.call(kit::canvasPixel, MainWindowControl::Badge, w / 2, h / 2), kit::rgb(255, 255, 255));
    // the send lamp starts hidden; the administrator buttons are hidden outside administrator mode
    EXPECT_FALSE(kMainWindow.visible(MainWindowControl::SendLamp));
    EXPECT_FALSE(kMainWindow.visible(MainWindowControl::Admin));
    EXPECT_FALSE(kMainWindow.visible(MainWindowControl::AuditLog));
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

// A session on a custom league leaves its flag in memory until the next
// session's league is in: the note strip of a session on a league of many
// seasons shows its own text once that league is in, not the custom league's
// "lasts only 1 season" of the session before.
TEST_F(ServerMainWindow, NoteStripTellsTheOpenLeagueNotTheLeagueOfTheSessionBefore)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    datagen::PacketOptions o;
    o.teams = 8;
    installPacket(o);
    gLeague.gCustomLeague = 1; // as a session on a custom league left it
    kit::test::recordDrawnTexts(true);
    const hlxtest::AtScopeEnd stopRecording([] { kit::test::recordDrawnTexts(false); });

    FORM2_Display("Form1");
    ASSERT_TRUE(waitFor([] { return kMainWindow.itemCount(MainWindowControl::TeamCombo) == 8; }));
    kit::test::waitIdle();

    ASSERT_EQ(gLeague.gCustomLeague, 0);
    ASSERT_EQ(gLeague.gLgDuration, 0);
    // the strip's texts in the order drawn: the last is the one on screen
    const std::vector<kit::detail::DrawnText> drawn =
        kit::detail::drawnTexts(kMainWindow.name(), kMainWindow.id(MainWindowControl::NoteStrip));
    std::string all;
    for (const kit::detail::DrawnText& t : drawn)
        all += t.text + "\n";
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.back().text, kForm2NoteText) << all;
}

// The dashboard stands maximised in the client area, which is wider than the
// 114 columns it is designed for: its controls reach the area's right edge,
// leaving no empty strip there, at the opening and after the window grows.
TEST_F(ServerMainWindowDashboard, DashboardFillsTheClientAreaToItsRightEdge)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    // the source tree's program folder has no class level pictures: the desk
    // page says so at each drawing (answered here, checked at the end)
    prepare(env, 40);
    ASSERT_TRUE(open());
    const DashboardControl rightmost[] = {DashboardControl::PageAlmanac, DashboardControl::LeagueBand,
                                          DashboardControl::Trophy, DashboardControl::Birthdays,
                                          DashboardControl::DatePager, DashboardControl::RotatorBand};
    for (double wider : {0.0, 30.0}) {
        SCOPED_TRACE("main window widened by " + std::to_string(wider) + " columns");
        const kit::Place main = kit::formPlaceOf(kForm);
        if (wider > 0) {
            kit::formPlace(kForm, main.column, main.row, main.width + wider, main.height);
            kit::test::waitIdle();
        }
        const kit::Place area = kMainWindow.placeOf(MainWindowControl::ClientArea);
        const kit::Place dashboard = kit::formPlaceOf(kDashboard.name());
        EXPECT_NEAR(dashboard.width, area.width, 1.0) << "the dashboard does not fill the client area";
        for (DashboardControl c : rightmost) {
            const kit::Place p = kDashboard.placeOf(c);
            EXPECT_GE(p.column + p.width, dashboard.width - 1.5) << "control " << static_cast<int>(c);
            EXPECT_LE(p.column + p.width, dashboard.width + 0.125) << "control " << static_cast<int>(c);
        }
    }
    for (const kit::test::RecordedBox& box : kit::test::takeRecordedBoxes())
        EXPECT_EQ(box.text.rfind("Error  53 in Form23_Canvas2_Draw()", 0), 0u) << box.text;
}

// At the main window's least size the client area is shorter than the
// dashboard's design: every page of the dashboard still shows each of its
// controls whole inside the area, and the layout check finds none cut by the
// window's edge (Latest Scores showed one team's row there, the rest cut).
TEST_F(ServerMainWindowDashboard, EveryPageShowsItsControlsWholeAtTheLeastSize)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    prepare(env, 80); // no class level pictures in the source tree's program folder
    struct Limits { // the program's form limits, as its start sets them, for this test only
        float saved[4] = {gFormMinW, gFormMinH, gFormMaxW, gFormMaxH};
        ~Limits() { gFormMinW = saved[0], gFormMinH = saved[1], gFormMaxW = saved[2], gFormMaxH = saved[3]; }
    } limits;
    gFormMinW = 158;
    gFormMinH = 47;
    gFormMaxW = 260;
    gFormMaxH = 72;
    ASSERT_TRUE(open());
    const kit::Place main = kit::formPlaceOf(kForm);
    kit::formPlace(kForm, main.column, main.row, 158, 47);
    kit::test::waitIdle();
    const kit::Place area = kMainWindow.placeOf(MainWindowControl::ClientArea);
    const kit::Place dashboard = kit::formPlaceOf(kDashboard.name());
    EXPECT_LE(dashboard.height, area.height + 0.125);
    ASSERT_LT(area.height, kDashboardRows) << "the least size no longer presses the dashboard";
    const DashboardControl pages[] = {DashboardControl::PageCalendar, DashboardControl::PageDesk,
                                      DashboardControl::PageCharter, DashboardControl::PageAlmanac,
                                      DashboardControl::PageUniverse};
    for (DashboardControl page : pages) {
        SCOPED_TRACE("page button " + std::to_string(static_cast<int>(page)));
        if (!kDashboard.enabled(page))
            continue; // the Universe page waits for the host's panel
        ASSERT_TRUE(hlxtest::pointerClick(kDashboard, page));
        kit::test::waitIdle();
        for (const kit::test::LayoutProblem& p : kit::test::layoutCheck(kDashboard.name()))
            EXPECT_NE(p.kind, "edge") << kit::test::layoutProblemLine(kDashboard.name(), p);
    }
    // Latest Scores: its box and both of its buttons inside the area
    ASSERT_TRUE(hlxtest::pointerClick(kDashboard, DashboardControl::PageCalendar));
    kit::test::waitIdle();
    for (DashboardControl c : {DashboardControl::Rotator, DashboardControl::RotatorPause, DashboardControl::RotatorPlay,
                               DashboardControl::RotatorTitle}) {
        const kit::Place p = kDashboard.placeOf(c);
        EXPECT_LE(p.row + p.height, area.height + 0.0625) << "control " << static_cast<int>(c);
        EXPECT_GE(p.height, 1.0);
    }
}

TEST_F(ServerMainWindow, PacketWaitingAtTheOpeningIsImportedBesideTheShownWindow)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    datagen::PacketOptions o;
    o.teams = 6;
    o.myTeam = 4;
    const hlxtest::SharedPacket installed = installPacket(o);
    const datagen::GeneratedPacket& p = *installed.packet;

    // The opening returns with the window there and the import still to run
    // on the result getter's worker: nothing of the packet is loaded yet. The
    // worker runs the closers of the windows that close before an import on
    // the GUI thread and waits for them before it imports, so that it is held
    // until this thread turns; the program has its windows' closers, here a
    // closer of no window stands for them (whichever tests ran before).
    addCloseBeforeImport("ImportProgressShown", [] {});
    FORM2_Display("Form1");
    ASSERT_TRUE(kit::formExists(kForm));
    EXPECT_TRUE(gGetResultsThread.isActive());
    EXPECT_TRUE(gLeague.gPacketId.empty());
    EXPECT_FALSE(kit::formExists("FORM23"));

    // What the progress bar shows is read on the GUI thread just after each
    // step of the import was drawn there, so that no step is missed however
    // the steps and the turns of the event loop fall (the opening installed
    // the program's notices; the import's steps come after this thread's
    // next turn).
    const auto progress = std::make_shared<std::set<int>>(); // read on the GUI thread only
    NoticeSink watched = programNoticeSink();
    watched.notify = [progress, program = watched.notify](const Notice& n) {
        program(n);
        if (n.kind != NoticeKind::ImportProgress)
            return;
        const auto read = [progress] {
            progress->insert(kMainWindow.call(kit::progress, MainWindowControl::Progress));
        };
        if (kit::onGuiThread())
            read();
        else
            kit::runOnGui(read); // queued after the step's drawing
    };
    struct SinkRestored {
        ~SinkRestored() { installProgramNoticeSink(); }
    } restored;
    setNoticeSink(watched);

    // The GUI thread runs meanwhile and shows the import's progress go by
    // (one pass of its events at a time: waitIdle would wait for the import).
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (gGetResultsThread.isActive() && std::chrono::steady_clock::now() < limit) {
        kit::doEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const bool ended = !gGetResultsThread.isActive();
    kit::test::waitIdle();
    installProgramNoticeSink();
    ASSERT_TRUE(ended) << "the import never ended";
    EXPECT_TRUE(std::any_of(progress->begin(), progress->end(), [](int v) { return v > 5 && v < 100; }))
        << "no step of the import was shown: " << testing::PrintToString(*progress);
    kit::test::waitIdle();

    // The opening went on once the league was in.
    EXPECT_EQ(gLeague.gPacketId, p.league.gPacketId);
    EXPECT_EQ(gLeague.gMyTeam, 4);
    EXPECT_EQ(kMainWindow.text(MainWindowControl::LoadedResults), "Loaded Packet = " + p.league.gPacketId);
    EXPECT_EQ(kMainWindow.itemCount(MainWindowControl::TeamCombo), 6);
    EXPECT_TRUE(kit::formExists("FORM23")) << "the dashboard opens with the league";
    EXPECT_TRUE(kit::isEnabled(kForm, 0));
    EXPECT_EQ(kMainWindow.text(MainWindowControl::GetResults), "   Get Sim Results");
    EXPECT_FALSE(std::filesystem::exists(folder() / installed.fileName)) << "the packet was taken";
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());

    // Opened again with no packet waiting, the league is read back on the
    // worker too: the opening returns before the league is in, and the
    // window fills once the worker's answer has run on the GUI thread.
    ASSERT_TRUE(waitFor([] { return !gTradeScanThread.isActive() && !gLogoSyncThread.isActive(); }));
    kit::test::click(kMainWindow, MainWindowControl::Exit);
    kit::test::waitIdle();
    ASSERT_FALSE(kit::formExists(kForm));
    ASSERT_FALSE(packetWaiting(takeLeagueSnapshot()));
    ASSERT_EQ(kit::answersAwaited(), 0);
    createLeagueArrays(gLeague);
    FORM2_Display("Form1");
    EXPECT_TRUE(kit::formExists(kForm));
    EXPECT_EQ(kit::answersAwaited(), 1) << "the opening waits for the worker's load";
    EXPECT_TRUE(gLeague.gPacketId.empty());
    kit::test::waitIdle();
    EXPECT_EQ(gLeague.gPacketId, p.league.gPacketId);
    EXPECT_EQ(gLeague.gMyTeam, 4);
    EXPECT_EQ(kMainWindow.itemCount(MainWindowControl::TeamCombo), 6);
    EXPECT_TRUE(kit::formExists("FORM23"));
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

TEST_F(ServerMainWindow, PacketThatFailsItsTagReturnsToTheLauncherWithTheText)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    datagen::PacketOptions o;
    o.teams = 6;
    o.fault = datagen::PacketFault::WrongTag;
    installPacket(o);
    kit::test::scriptAnswer("OK"); // the loader's "Packet Processing Result"

    FORM2_Display("Form1");
    kit::test::waitIdle();

    EXPECT_FALSE(kit::formExists(kForm));
    EXPECT_EQ(kit::controlText("FORM1", 115), kForm2NotLoaded);
    const auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, kPacketResultTitle);
    // the posted close cleared the league
    EXPECT_EQ(gLeagueAlias, "");
}

// No league server: the owner's key could not be read, so nothing is known of
// his ownership. The launcher gets the league back with its text, and the box
// says the server was not reached, never that he may not own the team (the
// ownership boxes, with a server that answers, are the league loader's tests).
TEST_F(MainWindow, LeagueWhoseServerIsNotReachedReturnsToTheLauncherSayingSo)
{
    datagen::PacketOptions o;
    o.teams = 4;
    installPacket(o);
    kit::test::scriptAnswer("OK"); // "League Server Not Reached"

    FORM2_Display("Form1");
    kit::test::waitIdle();

    EXPECT_FALSE(kit::formExists(kForm));
    EXPECT_EQ(kit::controlText("FORM1", 115), kForm2NotLoaded);
    const auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "League Server Not Reached");
    EXPECT_EQ(boxes[0].text.find("uninstall"), std::string::npos) << boxes[0].text;
}

// The league host has completed the owner's release: the launcher is not
// told the league failed to load; the installed league goes to the uninstall
// window once a worker has asked the server.
TEST_F(ServerMainWindow, ReleasedLeagueGoesToTheUninstallWindow)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    datagen::PacketOptions o;
    o.teams = 4;
    installPacket(o); // before the link: no property row of the owner
    connect(env);
    hlxtest::adminExec(env, "INSERT INTO `property` (`userid`,`lg`,`alias`,`remove_userid`) VALUES (0,'" + alias_ +
                                "','" + alias_ + "'," + std::to_string(gUserId) + ")");
    kit::test::scriptAnswer("OK"); // "League Release Completed"

    FORM2_Display("Form1");
    kit::test::waitIdle();

    EXPECT_FALSE(kit::formExists(kForm));
    const auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "League Release Completed");
    EXPECT_TRUE(kit::formExists("FORM24"));
    EXPECT_NE(kit::controlText("FORM1", 115), kForm2NotLoaded);
}

class LoadedMainWindow : public MainWindowFixture {
protected:
    void open(const hlxtest::LeagueServerEnv& env)
    {
        connect(env);
        datagen::PacketOptions o;
        o.teams = 6;
        o.myTeam = 2;
        installPacket(o);
        FORM2_Display("Form1");
        kit::test::waitIdle(); // the packet waiting at the opening is in
        ASSERT_TRUE(waitFor([] { return kMainWindow.itemCount(MainWindowControl::TeamCombo) == 6; }));
        ASSERT_TRUE(waitFor([] { return !gTradeScanThread.isActive() && !gLogoSyncThread.isActive(); }))
            << "the trade scan or the logo sync never ended";
    }
};
using ServerMainWindowLoaded = LoadedMainWindow;

TEST_F(ServerMainWindowLoaded, ToolbarButtonsLookPressedAndGetResultsShowsTheBulbsPointer)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    hlxtest::ProgramCursors cursors;
    ASSERT_TRUE(cursors.loaded());
    open(env);
    int pressed = 0;
    for (MainWindowControl b : {MainWindowControl::Exit, MainWindowControl::Manager, MainWindowControl::Stats, MainWindowControl::TeamLogo, MainWindowControl::Settings, MainWindowControl::Website}) {
        if (!kMainWindow.exists(b))
            continue; // the toolbar offers only the windows that exist
        SCOPED_TRACE(kMainWindow.id(b));
        EXPECT_TRUE(kMainWindow.call(hlxtest::pressedLookFollowsThePointer, b));
        ++pressed;
    }
    EXPECT_GE(pressed, 3);
    EXPECT_FALSE(kit::formExists("FORM16")) << "letting go outside a button clicks nothing";

    struct Case {
        const char* newResults;
        int customPointers;
        int cursor;
    };
    const std::string lit = "Other League;" + alias_;
    const Case cases[] = {
        {"None", 1, 19},
        {lit.c_str(), 1, 15},
        {lit.c_str(), 0, 0},
    };
    const std::string saved = gNewResultLeagues;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.newResults);
        gNewResultLeagues = c.newResults;
        gCustomPointers = c.customPointers;
        EXPECT_EQ(kMainWindow.call(hlxtest::cursorOnEntering, MainWindowControl::GetResults), c.cursor);
    }
    gNewResultLeagues = saved;
    gCustomPointers = 1;
}

TEST_F(ServerMainWindowLoaded, ClickOnTheHiddenCloseButtonDoesNothing)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    open(env);
    kit::test::sendEvent(kMainWindow, MainWindowControl::CloseSession, kit::EvClick, 0);
    kit::test::waitIdle();
    EXPECT_TRUE(kit::formExists(kForm));
    EXPECT_EQ(gLeagueAlias, alias_);
}

TEST_F(ServerMainWindowLoaded, PostedCloseClearsTheLeagueAndClosesTheChildWindows)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    open(env);
    kit::test::click(kMainWindow, MainWindowControl::Settings);
    kit::test::waitIdle();
    ASSERT_TRUE(kit::formExists("FORM16"));
    kit::formMinimise("FORM1", true);

    kMainWindow.call(kit::test::postEvent, MainWindowControl::CloseSession, kit::EvPosted, -1);
    kit::test::waitIdle();

    EXPECT_FALSE(kit::formExists(kForm));
    EXPECT_FALSE(kit::formExists("FORM16"));
    EXPECT_EQ(gLeagueAlias, "");
    EXPECT_EQ(gDashboardState.load(), 1);
    EXPECT_FALSE(kit::formMinimised("FORM1"));
}

TEST_F(ServerMainWindowLoaded, ExitToTheLauncherKeepsTheLeagueAlias)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    open(env);
    kit::test::click(kMainWindow, MainWindowControl::Exit);
    kit::test::waitIdle();
    EXPECT_FALSE(kit::formExists(kForm));
    EXPECT_EQ(gLeagueAlias, alias_);
    EXPECT_EQ(gDashboardState.load(), 1);
}

TEST_F(ServerMainWindowLoaded, PostedStatusEventCopiesTheStatusLog)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    open(env);
    setStatusLog("Packet imported.");
    kit::test::sendEvent(kMainWindow, MainWindowControl::StatusText, kit::EvClick, 0);
    EXPECT_NE(kMainWindow.text(MainWindowControl::StatusText), "Packet imported.");
    kMainWindow.call(kit::test::postEvent, MainWindowControl::StatusText, kit::EvPosted, -1);
    kit::test::waitIdle();
    EXPECT_EQ(kMainWindow.text(MainWindowControl::StatusText), "Packet imported.");

    // the sender's longest alert shows whole: nothing to scroll to
    const std::string alert =
        "ALERT! Cannot store data when new sim results are available! You should get latest sim results.";
    setStatusLog(alert);
    kMainWindow.call(kit::test::postEvent, MainWindowControl::StatusText, kit::EvPosted, -1);
    kit::test::waitIdle();
    ASSERT_EQ(kMainWindow.text(MainWindowControl::StatusText), alert);
    EXPECT_TRUE(kit::scrolledToEnd(kMainWindow.name(), kMainWindow.id(MainWindowControl::StatusText)))
        << "the status box scrolls: its alert is cut";
}

TEST_F(ServerMainWindowLoaded, ToolbarOffersOnlyTheWindowsThatExistWithTheirTooltips)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    open(env);
    struct Case {
        MainWindowControl button;
        bool offered;
        const char* tooltip;
    };
    const Case cases[] = {
        {MainWindowControl::Exit, true, "Exit to Portal"},
        {MainWindowControl::Settings, true, "Fine-tune application preferences, display options, and simulation settings"},
        {MainWindowControl::Videos, true, "HLX Videos - Tutorials, Tips and Sim Experiences"},
        {MainWindowControl::Website, true, "Connect to our Official Website"},
        {MainWindowControl::TeamLogo, true, "Customize your team"},
        {MainWindowControl::Archive, true, "Sim Results Archive"},
        {MainWindowControl::Manager, true, "Manager Suite: Configure lineups, rotations, trades, rosters, and club operations"},
        {MainWindowControl::Awards, true, "See award candidates and cast your vote"},
        {MainWindowControl::Replays, true, "Step back into the action and experience games as they unfolded"},
        {MainWindowControl::Stats, true, "Unlock powerful reports, historical insights, and advanced dozidevo analysis."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kMainWindow.id(c.button));
        EXPECT_EQ(kMainWindow.exists(c.button), c.offered);
        if (c.offered) {
            EXPECT_EQ(kit::test::hoverTooltip(kMainWindow, c.button), c.tooltip);
        }
    }
    EXPECT_EQ(kit::test::hoverTooltip(kMainWindow, MainWindowControl::GetResults), "Get the latest results!");
}

// REPLAYS closes the box score viewer, then opens the game replay viewer.
TEST_F(ServerMainWindowLoaded, ReplaysButtonClosesTheBoxScoreViewerAndOpensTheReplayViewer)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    registerReplayWindows();
    open(env);
    ASSERT_TRUE(kMainWindow.exists(MainWindowControl::Replays));
    // the box score viewer's controls without its opening (the league has no box scores)
    kit::allowLoadingEvents(false);
    kit::formCreate(kBoxScoreViewer.name(), "Box Score Viewer", 0, 0, 126, 45);
    kit::allowLoadingEvents(true);
    ASSERT_TRUE(kit::formExists(kBoxScoreViewer.name()));
    kit::test::takeRecordedBoxes();
    kit::test::scriptAnswer("OK"); // for the box of a league without replays
    ASSERT_TRUE(kit::test::click(kMainWindow, MainWindowControl::Replays));
    kit::test::waitIdle();
    EXPECT_FALSE(kit::formExists(kBoxScoreViewer.name()));
    EXPECT_TRUE(kit::formExists(kReplayViewer.name()));
    // the viewer opens whether or not the imported packet brought replays
    for (const kit::test::RecordedBox& b : kit::test::takeRecordedBoxes())
        EXPECT_EQ(b.title, kReplayArchiveLoadTitle);
    kit::test::clearScriptedAnswers();
    ASSERT_TRUE(kit::test::click(kReplayViewer, ReplayViewerControl::Exit));
    kit::test::waitIdle();
    EXPECT_FALSE(kit::formExists(kReplayViewer.name()));
}

// STATS opens the loading pop-up, then the statistical reports, which take
// the pop-up away; a second click finds the window open and raises it.
TEST_F(ServerMainWindowLoaded, StatsButtonOpensTheStatisticalReports)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    registerReportsWindows();
    open(env);
    ASSERT_TRUE(kMainWindow.exists(MainWindowControl::Stats));
    kit::test::takeCreatedForms();
    ASSERT_TRUE(kit::test::click(kMainWindow, MainWindowControl::Stats));
    kit::test::waitIdle();
    EXPECT_TRUE(kit::formExists("FORM31"));
    EXPECT_FALSE(kit::formExists("FORM11"));
    const std::vector<std::string> created = kit::test::takeCreatedForms();
    const auto popup = std::find(created.begin(), created.end(), "FORM11");
    const auto reports = std::find(created.begin(), created.end(), "FORM31");
    ASSERT_NE(popup, created.end());
    ASSERT_NE(reports, created.end());
    EXPECT_LT(popup, reports);
    ASSERT_TRUE(kit::test::click(kMainWindow, MainWindowControl::Stats));
    kit::test::waitIdle();
    EXPECT_EQ(kit::formStackOrder().front(), "FORM31");
    EXPECT_EQ(kit::test::takeCreatedForms(), std::vector<std::string>{});
}

// A toolbar button of a module that comes later is offered once start-up has
// filled the module's service, and its click goes through the service.
TEST_F(ServerMainWindowLoaded, ToolbarOffersAModuleButtonOnceItsServiceIsThere)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    struct EmptyAfter {
        ~EmptyAfter() { moduleServices() = ModuleServices{}; }
    } emptyAfter;
    std::vector<std::string> opened;
    moduleServices().workbench = [&opened](const std::string& parent, const std::string&) {
        opened.push_back(parent);
    };
    open(env);
    EXPECT_TRUE(kMainWindow.exists(MainWindowControl::Workbench));
    ASSERT_TRUE(kit::test::click(kMainWindow, MainWindowControl::Workbench));
    kit::test::waitIdle();
    EXPECT_EQ(opened, std::vector<std::string>{"Form2"});
}

// RECORDS is offered in every build and opens the single-season records
// under the main window.
TEST_F(ServerMainWindowLoaded, RecordsButtonOpensTheSeasonRecords)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    registerReportsWindows();
    open(env);
    ASSERT_TRUE(kMainWindow.exists(MainWindowControl::Records));
    EXPECT_EQ(kit::test::hoverTooltip(kMainWindow, MainWindowControl::Records),
              "Dozidevo remembers. Explore the enduring records of your league");
    ASSERT_TRUE(kit::test::click(kMainWindow, MainWindowControl::Records));
    kit::test::waitIdle();
    ASSERT_TRUE(kit::formExists("FORM48"));
    EXPECT_EQ(kit::formParent("FORM48"), "Form2");
    kit::formClose("FORM48");
    kit::test::waitIdle();
}

// WORKBENCH opens the player workbench on the first pitcher of the owner's
// roster, through the module's service as start-up fills it.
TEST_F(ServerMainWindowLoaded, WorkbenchButtonOpensTheWorkbenchOnTheOwnersFirstPitcher)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    struct EmptyAfter {
        ~EmptyAfter() { moduleServices() = ModuleServices{}; }
    } emptyAfter;
    installWorkbenchServiceAlone();
    open(env);
    ASSERT_TRUE(kMainWindow.exists(MainWindowControl::Workbench));
    ASSERT_TRUE(kit::test::click(kMainWindow, MainWindowControl::Workbench));
    kit::test::waitIdle();
    ASSERT_TRUE(kit::formExists(kWorkbench.name()));
    const std::string key = gWorkbenchPlayer;
    ASSERT_GE(GroupFill(gLeague, {"R", gLeague.gMyTeam, 1}), 0);
    EXPECT_EQ(key, gGroupList.value(0));
    EXPECT_EQ(workbenchKeyField(key, 6), "R");
    EXPECT_EQ(gWorkbenchTeam, gLeague.gMyTeam);
    EXPECT_EQ(kWorkbench.text(WorkbenchControl::PlayerName),
              workbenchKeyField(key, 7) + ", " + workbenchKeyField(key, 8));
    EXPECT_EQ(kWorkbench.selected(WorkbenchControl::Tabs), 2) << "a pitcher opens on \"Pitching\"";
}

// Both selectors are painted by the program: the closed combos show their
// chosen item in the item colours (fill 102, frame 7) instead of the kit's own look,
// beside the kit's drop-down arrow.
TEST_F(ServerMainWindowLoaded, SelectorsDrawTheirItemsThemselves)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    open(env);
    // the dashboard under the main window misses its class-level pictures here (no
    // pictures in the test's data folder) and says so each time it paints
    for (int i = 0; i < 4; ++i)
        kit::test::scriptAnswer("OK");
    kit::test::waitIdle();
    ASSERT_GE(kMainWindow.selected(MainWindowControl::TeamCombo), 0);
    const auto file = tmp_.path() / "form2.png";
    ASSERT_TRUE(kit::test::renderPng(kForm, file.string()));
    const std::string shot = kit::pictureLoad(file.string());
    ASSERT_FALSE(shot.empty());
    for (MainWindowControl c : {MainWindowControl::LeagueCombo, MainWindowControl::TeamCombo}) {
        SCOPED_TRACE(kMainWindow.id(c));
        const kit::Place p = kMainWindow.placeOf(c);
        const int x = kit::columnsToPixels(p.column), y = kit::rowsToPixels(p.row);
        const int h = kit::rowsToPixels(p.height);
        EXPECT_EQ(kit::picturePixel(shot, x, y), kit::colorValue(7)) << "the frame";
        // (the drop-down arrow at the right end is the kit's)
        EXPECT_EQ(kit::picturePixel(shot, x, y + h - 1), kit::colorValue(7)) << "the frame";
        EXPECT_EQ(kit::picturePixel(shot, x + 3, y + h / 2), kit::colorValue(102)) << "the item's fill";
    }
    kit::pictureFree(shot);
    kit::test::clearScriptedAnswers();
    kit::test::takeRecordedBoxes();
}

TEST_F(ServerMainWindowLoaded, WebButtonsOpenTheirAddresses)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    open(env);
    std::vector<std::string> opened;
    moduleServices().openExternal = [&](const std::string& a) {
        opened.push_back(a);
        return true;
    };
    regWriteString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Halcyra Sim Dozidevo", "guide_url", "https://guide.example/");
    kit::test::click(kMainWindow, MainWindowControl::Guide);
    kit::test::click(kMainWindow, MainWindowControl::Videos);
    moduleServices().openExternal = nullptr;
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], "https://guide.example/");
    EXPECT_EQ(opened[1], form2LinkAddress(MainWindowControl::Videos));
}

// Without a web browser on the desktop GUIDE, VIDEOS and WEBSITE, clicked
// with the pointer, each tell the owner so, with the address to open by hand.
TEST_F(ServerMainWindowLoaded, WebButtonsWithoutABrowserGiveTheAddressToOpenByHand)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    open(env);
    int asked = 0;
    moduleServices().openExternal = [&](const std::string&) {
        ++asked;
        return false; // no browser could be started
    };
    const hlxtest::AtScopeEnd restore([] { moduleServices().openExternal = nullptr; });
    kit::test::takeRecordedBoxes();
    const struct {
        MainWindowControl button;
        const char* title;
    } cases[] = {{MainWindowControl::Guide, "Strategy Guide"},
                 {MainWindowControl::Videos, "HLX Videos"},
                 {MainWindowControl::Website, "Official Website"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        kit::test::scriptAnswer("OK");
        ASSERT_TRUE(hlxtest::realClick(kForm, kMainWindow.id(c.button)));
        kit::test::waitIdle();
        const auto boxes = kit::test::takeRecordedBoxes();
        ASSERT_EQ(boxes.size(), 1u) << "nothing told the owner";
        EXPECT_EQ(boxes[0].title, c.title);
        EXPECT_EQ(boxes[0].parentForm, kForm);
        EXPECT_NE(boxes[0].text.find("could not open a web browser"), std::string::npos) << boxes[0].text;
        EXPECT_NE(boxes[0].text.find(form2LinkAddress(c.button)), std::string::npos) << boxes[0].text;
    }
    EXPECT_EQ(asked, 3);
}

// The toolbar's CHAT on a chat the owner cannot see (behind the main window,
// as it opens at start, or minimised) brings it forward; only a chat in
// sight closes, and CHAT again opens it where it stood. With a window manager (a frame seen) the window the owner
// clicks comes in front of the chat, and the chat then comes forward again.
TEST_F(ServerMainWindowLoaded, ChatButtonBringsAHiddenChatForwardAndClosesOnlyAChatInSight)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    registerCommunityWindows();
    open(env);
    const hlxtest::AtScopeEnd stop([] {
        kit::test::setFrameMargins({});
        chatThreadStop();
        chatThreadJoinAll();
    });
    const std::string chat = "FORM19";
    const auto clickChat = [] {
        ASSERT_TRUE(waitFor([] { return gChatBusy.load() == 0; }));
        ASSERT_TRUE(hlxtest::realClick(kForm, kMainWindow.id(MainWindowControl::Chat)));
        kit::test::waitIdle();
    };
    // the chat as start-up opens it, then the main window over it
    FORM19_Display("");
    kit::test::waitIdle();
    ASSERT_TRUE(kit::formExists(chat));
    kit::formPlace(chat, kit::formPlaceOf(kForm).column + 10, kit::formPlaceOf(kForm).row + 5, kChatWidth, kChatHeight);
    kit::formBringForward(kForm);
    ASSERT_FALSE(kit::formInSight(chat));
    clickChat();
    EXPECT_TRUE(kit::formExists(chat)) << "the chat the owner could not see was closed";
    EXPECT_TRUE(kit::formInSight(chat));
    const kit::Place stood = kit::formPlaceOf(chat);
    clickChat();
    EXPECT_FALSE(kit::formExists(chat)) << "the chat in sight stayed";

    // CHAT again opens it where it stood, in front
    clickChat();
    ASSERT_TRUE(kit::formExists(chat));
    EXPECT_DOUBLE_EQ(kit::formPlaceOf(chat).column, stood.column);
    EXPECT_DOUBLE_EQ(kit::formPlaceOf(chat).row, stood.row);
    EXPECT_TRUE(kit::formInSight(chat));

    // minimised, it comes back; in sight, it closes
    kit::formMinimise(chat, true);
    kit::test::waitIdle();
    clickChat();
    EXPECT_TRUE(kit::formExists(chat));
    EXPECT_FALSE(kit::formMinimised(chat));
    EXPECT_TRUE(kit::formInSight(chat));

    // a window manager raises the window the owner activates: the click on
    // CHAT that makes the main window active (raised over the chat) is
    // judged by what the owner saw as he pressed, the chat in sight, and
    // closes it
    kit::test::setFrameMargins({4, 24, 4, 4});
    kit::formPlace(chat, kit::formPlaceOf(kForm).column + 10, kit::formPlaceOf(kForm).row + 5, kChatWidth, kChatHeight);
    kit::test::waitIdle();
    ASSERT_TRUE(kit::formInSight(chat));
    ASSERT_TRUE(waitFor([] { return gChatBusy.load() == 0; }));
    ASSERT_TRUE(kit::test::activateForm(kForm));
    ASSERT_TRUE(hlxtest::realClick(kForm, kMainWindow.id(MainWindowControl::Chat)));
    kit::test::waitIdle();
    EXPECT_FALSE(kit::formExists(chat)) << "the chat the owner saw as he clicked stayed";
    // the main window made active earlier (a click on it before, raising it
    // over the chat): the chat behind comes forward
    clickChat();
    ASSERT_TRUE(kit::formExists(chat));
    kit::formPlace(chat, kit::formPlaceOf(kForm).column + 10, kit::formPlaceOf(kForm).row + 5, kChatWidth, kChatHeight);
    ASSERT_TRUE(kit::test::activateForm(kForm));
    ASSERT_TRUE(hlxtest::realClick(kForm, kMainWindow.id(MainWindowControl::TeamWire)));
    kit::test::waitIdle();
    EXPECT_FALSE(kit::formInSight(chat));
    clickChat();
    EXPECT_TRUE(kit::formExists(chat));
    EXPECT_TRUE(kit::formInSight(chat));
}

// The stacking as it stood before a press that made a window active judges
// that click alone: a later click that comes with no press of its own (the
// program's, a test driver's) is judged by the stacking as it stands. Here a
// click on the main window raised it over the chat; CHAT clicked afterwards
// brings the hidden chat forward instead of closing it.
TEST_F(ServerMainWindowLoaded, TheStackingBeforeAnActivatingPressJudgesThatClickAlone)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    registerCommunityWindows();
    open(env);
    const hlxtest::AtScopeEnd stop([] {
        kit::formClose("FORM19");
        chatThreadStop();
        chatThreadJoinAll();
    });
    const std::string chat = "FORM19";
    FORM19_Display("");
    kit::test::waitIdle();
    ASSERT_TRUE(kit::formExists(chat));
    kit::formPlace(chat, kit::formPlaceOf(kForm).column + 10, kit::formPlaceOf(kForm).row + 5, kChatWidth, kChatHeight);
    kit::formBringForward(chat);
    ASSERT_TRUE(kit::test::activateForm(chat));
    kit::test::waitIdle();
    ASSERT_TRUE(kit::formInSight(chat));
    // the owner's press on the main window makes it active and raises it over the chat
    ASSERT_TRUE(hlxtest::realClick(kForm, kMainWindow.id(MainWindowControl::TeamWire)));
    kit::test::waitIdle();
    ASSERT_FALSE(kit::formInSight(chat));
    ASSERT_TRUE(waitFor([] { return gChatBusy.load() == 0; }));
    ASSERT_TRUE(kit::test::click(kMainWindow, MainWindowControl::Chat));
    kit::test::waitIdle();
    EXPECT_TRUE(kit::formExists(chat)) << "the hidden chat was judged by the stacking before the earlier press";
    EXPECT_TRUE(kit::formInSight(chat));
}

// Before the fetch the briefing tells the league's latest sim day, which may
// be newer than the results loaded: while newer results wait it says so, with
// the loaded results' day; once they are loaded (the bulb out) it shows the
// items alone.
TEST_F(ServerMainWindowLoaded, BriefingSaysWhichDayItTellsWhileNewerResultsWait)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    open(env);
    hlxtest::adminExec(env, "INSERT INTO `sim_daily` (`league`,`team`,`item`) VALUES ('" + alias_ +
                                "',2,'Two wins into the season (2-0).')");
    const hlxtest::AtScopeEnd removeRows(
        [&env, this] { hlxtest::adminExec(env, "DELETE FROM `sim_daily` WHERE `league` = '" + alias_ + "'"); });
    const std::string saved = gNewResultLeagues;
    const hlxtest::AtScopeEnd restore([saved] { gNewResultLeagues = saved; });
    const std::string items = "\x95 Two wins into the season (2-0).";
    // (the box gives its lines back with line feeds alone)
    const auto briefing = [] { return replaceAll(kMainWindow.text(MainWindowControl::TeamWire), "\r", ""); };
    form2TeamWireFill();
    ASSERT_TRUE(waitFor([&] { return briefing() == items; })) << briefing();

    gNewResultLeagues = "Other League;" + alias_;
    kMainWindow.post(MainWindowControl::Bulb, kit::EvPosted, -1);
    const std::string day = fieldOfText(gLeague.gSimDate, 1, ':');
    ASSERT_FALSE(day.empty());
    const std::string told = "The items below tell the league's latest sim day. Your loaded results are of sim day " +
                             day + ": Get Sim Results to load the newer ones.\n\n" + items;
    ASSERT_TRUE(waitFor([&] { return briefing() == told; })) << briefing();
    // read again from the server, it keeps saying so
    form2TeamWireFill();
    kit::test::waitIdle();
    EXPECT_TRUE(waitFor([&] { return briefing() == told; })) << briefing();

    gNewResultLeagues = "None";
    kMainWindow.post(MainWindowControl::Bulb, kit::EvPosted, -1);
    EXPECT_TRUE(waitFor([&] { return briefing() == items; })) << briefing();
}

TEST_F(ServerMainWindowLoaded, FirstRunMarkBecomesTwoWhenTheWindowIsShown)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    regWriteString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Halcyra Sim Dozidevo", "firstrun", "1");
    open(env);
    EXPECT_EQ(regReadString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Halcyra Sim Dozidevo", "firstrun"), "2");
}

} // namespace
