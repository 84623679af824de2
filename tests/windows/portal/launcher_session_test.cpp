// The launcher's Install / Restore and Exit buttons during a session, pressed
// with the pointer: the session closes as the main window's own exit closes
// it. The manager controls' closing saves the owner's change and queues it
// for the league's upload, which sends it; the owner never meets a box about
// a league without a name. Its Uninstall during a session: the session's
// league stays, another goes once the owner says so.
#include "windows/manager/manager_controls_fixture.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "app/module_links.h"
#include "app/registry_all.h"
#include "engines/rules/lineupplan.h"
#include "frame/startup.h"
#include "kit/canvas.h"
#include "kit/listview.h"
#include "leaguedata/teamfile.h"
#include "frame/dispatch.h"
#include "kit/formfront.h"
#include "kit/forms.h"
#include "kit/testdriver.h"
#include "platform/registry.h"
#include "server/buildcheck.h"
#include "server/join.h"
#include "server/sendqueue.h"
#include "server/threads.h"
#include "support/casename.h"
#include "support/scope_exit.h"
#include "support/real_pointer.h"
#include "ui/module_services.h"
#include "windows/community/chat_support.h"
#include "windows/community/join_league.h"
#include "windows/community/join_league_controls.h"
#include "windows/community/join_status_controls.h"
#include "windows/community/league_installer.h"
#include "windows/customleague/league_designer_controls.h"
#include "windows/customleague/host_panel.h"
#include "windows/customleague/host_panel_controls.h"
#include "windows/community/league_installer_controls.h"
#include "windows/community/uninstall_release_controls.h"
#include "windows/manager/manager_tab_lineups_controls.h"
#include "windows/portal/launcher.h"
#include "windows/portal/launcher_window.h"
#include "windows/portal/launcher_window_controls.h"

extern int gJoinInstallerWaitMs;

namespace {

using hlxtest::waitFor;

// A press and a release of the left button over the control, as the owner clicks it.
bool pointerClick(const std::string& form, int control)
{
    return kit::test::pointerPress(form, control, 6, 6) && kit::test::pointerRelease(form, control, 6, 6);
}

struct LauncherButtonCase {
    const char* name;
    LauncherWindowControl button;
    bool launcherStays;  // the launcher stays open (Install / Restore), or closes (Exit)
    bool installerOpens; // the league installer follows
    bool asks;           // the owner is asked to end the session first (and answers Yes)
};

// The real launcher over a session of the generated league.
class LauncherSessionFixture : public hlxtest::ManagerControlsFixture {
protected:
    void SetUp() override
    {
        ManagerControlsFixture::SetUp();
        // the program's windows and the index's league windows (the list goes
        // back to what the other suites left at the end)
        savedLeague_ = leagueWindows();
        registerAllWindows();
        savedWait_ = gLauncherThreadWaitMs;
        gLauncherThreadWaitMs = 120000;
        // no update pending from another suite: the launcher's buttons come on
        gSoftwareUpToDate = 0;
        gRestartForUpdate = 0;
    }
    void TearDown() override
    {
        gLauncherThreadWaitMs = savedWait_;
        ManagerControlsFixture::TearDown();
        setLeagueWindows(savedLeague_);
        gLauncherAccess = 0;
    }

    // The real launcher in place of the fixture's stand-in, opened as start-up
    // opens it and through its loading stage (for an account without an
    // owner, as the league office starts it: the chat window is not asked for).
    void openRealLauncher()
    {
        kit::formClose("FORM1");
        kit::test::waitIdle();
        // the dashboard and the league installer (whose opening is all that
        // counts here) stay bare forms
        routeWindowsExcept({"FORM23", kInstaller});
        // installed builds above any the league server may publish: no required update
        for (int k = 1; k <= kModuleCount; ++k)
            regWriteString(HKEY_LOCAL_MACHINE, kProgramKey, kModuleKeys[k], "999999");
        const std::string user = gUserName;
        gUserName.clear();
        FORM1_Display("");
        const bool answered = waitFor([] { return !launcherLinkPending(); }, std::chrono::seconds(60));
        kit::test::waitIdle();
        gUserName = user;
        ASSERT_TRUE(answered) << "the launcher's link check did not answer";
        ASSERT_TRUE(kit::formExists("FORM1"));
        ASSERT_NE(gLauncherAccess, 0) << "the launcher's buttons are not enabled";
    }

    static constexpr const char* kInstaller = "FORM13";
    int savedWait_ = 0;
    std::vector<std::string> savedLeague_;
};

class ServerLauncherSession : public LauncherSessionFixture,
                              public ::testing::WithParamInterface<LauncherButtonCase> {};

TEST_P(ServerLauncherSession, ButtonClosesTheSessionAsItsOwnExitAndTheOwnersChangeIsSent)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    const LauncherButtonCase& c = GetParam();
    // the launcher first: the session's main window opens under it
    connect(env);
    openRealLauncher();
    load(env);
    setPhase("dates=3");
    // a first closing settles what every closing writes (unfinished rows, the "Drop W,T" box)
    openManager();
    kit::formClose(kManagerControls.name());
    kit::test::waitIdle();
    gSendChangesThread.waitForEnd([] { kit::test::waitIdle(); });
    sendQueueOverwrite(alias_, "");
    setPendingSend(false, std::string());
    kit::test::takeRecordedBoxes();
    const std::string settled = bytesOf(teamFile());

    // the owner opens the manager controls and ticks a box with the pointer
    openManager();
    const bool before = kManagerControls.checked(ManagerControlsControl::DropWaived);
    ASSERT_TRUE(pointerClick(kManagerControls.name(), kManagerControls.id(ManagerControlsControl::DropWaived)));
    kit::test::waitIdle();
    ASSERT_NE(kManagerControls.checked(ManagerControlsControl::DropWaived), before) << "the pointer did not tick the box";
    // the upload reaches the league server
    gThreadsHold.store(false);

    // then presses the launcher's button with the pointer
    if (c.asks)
        kit::test::scriptAnswer("Yes");
    ASSERT_TRUE(pointerClick("FORM1", kLauncherWindow.id(c.button)));
    kit::test::waitIdle();
    ASSERT_TRUE(waitFor([] { return !gSendChangesThread.isActive(); }, std::chrono::seconds(60)))
        << "the upload did not end";
    kit::test::waitIdle();

    EXPECT_FALSE(kit::formExists(kMainWindow.name()));
    EXPECT_FALSE(kit::formExists(kManagerControls.name()));
    EXPECT_EQ(gLeagueAlias, "");
    EXPECT_EQ(kit::formExists("FORM1"), c.launcherStays);
    EXPECT_EQ(kit::formExists(kInstaller), c.installerOpens);
    std::vector<kit::test::RecordedBox> boxes = kit::test::takeRecordedBoxes();
    if (c.asks) {
        ASSERT_FALSE(boxes.empty()) << "the session ended unasked";
        EXPECT_EQ(boxes.front().title, "End Session");
        boxes.erase(boxes.begin());
    }
    for (const auto& box : boxes)
        ADD_FAILURE() << "unexpected box \"" << box.title << "\": " << box.text;
    // the change is in the team file, the team file went up and left the queue
    const std::string team = bytesOf(teamFile());
    EXPECT_NE(team, settled) << "the change was not saved";
    EXPECT_EQ(gLeague.gBullpenSetting.get(19), before ? 0 : 1);
    EXPECT_EQ(ftpSendQueueFor(alias_, "", "get", ""), "");
    EXPECT_EQ(ftpSendQueueFor("", "", "get", ""), "") << "a change queued for a league without a name";
    EXPECT_EQ(hlxtest::adminScalar(env, "SELECT `data1` FROM `blobs` WHERE `lg` = '" + alias_ + "' AND `typ` = 'C'"),
              team);
    hlxtest::adminExec(env, "DELETE FROM `blobs` WHERE `lg` = '" + alias_ + "'");
    hlxtest::adminExec(env, "DELETE FROM `send_audit` WHERE `league` = '" + alias_ + "'");
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ServerLauncherSession,
    ::testing::Values(LauncherButtonCase{"installRestore", LauncherWindowControl::Install, true, true, true},
                      LauncherButtonCase{"exit", LauncherWindowControl::Exit, false, false, false}),
    hlxtest::casesNamedBy([](const LauncherButtonCase& c) { return std::string(c.name); }));

// INSTALL/RESTORE pressed with the pointer during a session asks before it
// ends the session (the installer replaces leagues the program may hold);
// No leaves everything as it was: the session, its league and its windows,
// no installer, nothing asked beyond the question.
class ServerLauncherInstallAsks : public LauncherSessionFixture {};

TEST_F(ServerLauncherInstallAsks, InstallRestoreAsksBeforeItEndsTheSessionAndNoKeepsIt)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    openRealLauncher();
    load(env);
    openManager();
    kit::test::waitIdle();
    kit::test::takeRecordedBoxes();

    kit::test::scriptAnswer("No");
    ASSERT_TRUE(pointerClick("FORM1", kLauncherWindow.id(LauncherWindowControl::Install)));
    kit::test::waitIdle();

    const auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u) << (boxes.empty() ? "the session ended unasked" : boxes[1].title);
    EXPECT_EQ(boxes[0].title, "End Session");
    EXPECT_EQ(boxes[0].buttons, "Yes|No");
    EXPECT_NE(boxes[0].text.find("The " + alias_ + " League is open in the main window."), std::string::npos)
        << boxes[0].text;
    EXPECT_TRUE(kit::formExists(kMainWindow.name())) << "No ended the session";
    EXPECT_TRUE(kit::formExists(kManagerControls.name()));
    EXPECT_EQ(gLeagueAlias, alias_);
    EXPECT_FALSE(kit::formExists(kInstaller));
    EXPECT_TRUE(kit::formExists("FORM1"));
}

// The launcher reached during a session where no window manager raises it:
// a click on the main window's header banner (the program's name) brings it
// in front of the main window, and the session stays open behind it; the
// launcher's BEGIN SESSION brings the main window back.
TEST_F(ServerLauncherInstallAsks, TheHeaderBannerBringsTheLauncherInFrontAndTheSessionStays)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    openRealLauncher();
    load(env);
    ASSERT_TRUE(kit::formBringForward(kMainWindow.name()));
    kit::test::waitIdle();
    ASSERT_EQ(kit::formStackOrder().front(), kMainWindow.name());
    kit::test::takeRecordedBoxes();

    ASSERT_TRUE(hlxtest::realClick(kMainWindow.name(), kMainWindow.id(MainWindowControl::HeaderBanner)));
    kit::test::waitIdle();
    EXPECT_EQ(kit::formStackOrder().front(), "FORM1") << "the launcher stays under the main window";
    EXPECT_TRUE(kit::formExists(kMainWindow.name()));
    EXPECT_EQ(gLeagueAlias, alias_);
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());

    ASSERT_TRUE(pointerClick("FORM1", kLauncherWindow.id(LauncherWindowControl::OpenMainWindow)));
    kit::test::waitIdle();
    EXPECT_EQ(kit::formStackOrder().front(), kMainWindow.name());
    EXPECT_EQ(gLeagueAlias, alias_);
}

// BEGIN SESSION pressed with the pointer while a session is open on another
// league than the one chosen in the launcher: the open session stays and
// comes forward, and the owner is told why the chosen league did not open
// and how to open it. The session's own league chosen, nothing is said.
TEST_F(ServerLauncherInstallAsks, BeginSessionOnAnotherLeagueSaysTheOpenSessionStays)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    openRealLauncher();
    load(env);
    const std::filesystem::path leagues = folder().parent_path();
    const std::string other = hlxtest::uniqueName("Other");
    const hlxtest::AtScopeEnd removeOther([leagues, other] {
        std::error_code ec;
        std::filesystem::remove_all(leagues / other, ec);
    });
    std::filesystem::create_directories(leagues / other / "Archive");
    std::ofstream(leagues / other / "Archive" / "Box_1_1.csv") << "x";
    leagueListing();
    kLauncherWindow.clearItems(LauncherWindowControl::LeagueSelector);
    for (int i = 1; i <= gLeagueCount; ++i)
        kLauncherWindow.addItem(LauncherWindowControl::LeagueSelector, lgIndex.value(i));
    kit::test::takeRecordedBoxes();

    for (const std::string& chosen : {other, alias_}) {
        SCOPED_TRACE(chosen);
        ASSERT_TRUE(kit::formBringForward("FORM1"));
        kit::test::waitIdle();
        kLauncherWindow.setText(LauncherWindowControl::LeagueSelector, chosen);
        ASSERT_EQ(kLauncherWindow.text(LauncherWindowControl::LeagueSelector), chosen);
        if (chosen == other)
            kit::test::scriptAnswer("OK");
        ASSERT_TRUE(pointerClick("FORM1", kLauncherWindow.id(LauncherWindowControl::OpenMainWindow)));
        kit::test::waitIdle();
        EXPECT_EQ(kit::formStackOrder().front(), kMainWindow.name());
        EXPECT_EQ(gLeagueAlias, alias_);
        EXPECT_EQ(form2SessionLeague(), alias_);
        const auto boxes = kit::test::takeRecordedBoxes();
        if (chosen == alias_) {
            EXPECT_TRUE(boxes.empty()) << boxes.front().title;
            continue;
        }
        ASSERT_EQ(boxes.size(), 1u) << "nothing said why " << other << " did not open";
        EXPECT_EQ(boxes[0].title, "League Session Open");
        EXPECT_EQ(kit::msgBoxShownText(boxes[0].text),
                  "The " + alias_ + " League is open in the main window. To open " + other +
                      ", EXIT that session to the portal first, then select BEGIN SESSION again.");
    }
}

// ---- the uninstall during a session --------------------------------------------------------

class ServerSessionUninstall : public LauncherSessionFixture {
protected:
    // The league chosen in the uninstall window's list with the keyboard, as
    // the owner chooses it.
    static void chooseLeague(const std::string& alias)
    {
        const std::vector<std::string> items = kUninstallRelease.items(UninstallReleaseControl::Leagues);
        const auto at = std::find(items.begin(), items.end(), alias);
        ASSERT_NE(at, items.end()) << alias << " is not listed";
        const int list = kUninstallRelease.id(UninstallReleaseControl::Leagues);
        ASSERT_TRUE(hlxtest::realKey(kUninstallRelease.name(), list, hlxtest::RealKey::Home));
        for (auto i = items.begin(); i != at; ++i)
            ASSERT_TRUE(hlxtest::realKey(kUninstallRelease.name(), list, hlxtest::RealKey::Down));
        kit::test::waitIdle();
        ASSERT_EQ(kUninstallRelease.text(UninstallReleaseControl::Leagues), alias);
    }
    static void pressUninstall()
    {
        ASSERT_TRUE(hlxtest::realClick(kUninstallRelease.name(), kUninstallRelease.id(UninstallReleaseControl::Uninstall)));
        kit::test::waitIdle();
    }
    static std::string note() { return kUninstallRelease.text(UninstallReleaseControl::UninstallNote); }
};

// With a session open on a league, the launcher's Uninstall never removes
// that league (the owner is told why, and nothing is asked or deleted: the
// manager controls still save into its folder); another league goes only
// once the owner answers Yes; the session's league goes, asked, once the
// owner has left the session.
TEST_F(ServerSessionUninstall, TheSessionsLeagueStaysAndAnotherGoesOnlyWhenConfirmed)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    openRealLauncher();
    load(env);
    openManager();
    const std::filesystem::path leagues = folder().parent_path();
    const std::string other = hlxtest::uniqueName("Other");
    const hlxtest::AtScopeEnd removeOther([leagues, other] {
        std::error_code ec;
        std::filesystem::remove_all(leagues / other, ec);
    });
    std::filesystem::create_directories(leagues / other / "Archive");
    std::ofstream(leagues / other / "Archive" / "Box_1_1.csv") << "x";
    leagueListing();
    const std::string team = bytesOf(teamFile());
    kit::test::takeRecordedBoxes();

    ASSERT_TRUE(hlxtest::realClick("FORM1", kLauncherWindow.id(LauncherWindowControl::Uninstall)));
    kit::test::waitIdle();
    ASSERT_TRUE(kit::formVisible(kUninstallRelease.name()));

    // the session's league: refused, said so, nothing asked
    chooseLeague(alias_);
    pressUninstall();
    EXPECT_EQ(note(), alias_ + " league NOT uninstalled. The league is currently loaded for a session: end the "
                               "session first (EXIT in the main window), then uninstall it.");
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty()) << "the owner was asked about a league that stays";
    EXPECT_TRUE(std::filesystem::exists(folder() / "Archive"));
    EXPECT_EQ(bytesOf(teamFile()), team);
    EXPECT_TRUE(kit::formExists(kMainWindow.name()));
    EXPECT_EQ(gLeagueAlias, alias_);
    // the manager controls' closing still saves into the league's folder
    kit::formClose(kManagerControls.name());
    kit::test::waitIdle();
    EXPECT_TRUE(std::filesystem::exists(teamFile()));
    for (const auto& box : kit::test::takeRecordedBoxes())
        ADD_FAILURE() << "unexpected box \"" << box.title << "\": " << box.text;

    // another league: asked first; No keeps it, Yes removes it
    chooseLeague(other);
    kit::test::scriptAnswer("No");
    pressUninstall();
    auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Confirm Uninstall");
    EXPECT_EQ(boxes[0].text.rfind("Uninstall " + other + " from this computer?", 0), 0u) << boxes[0].text;
    EXPECT_EQ(boxes[0].buttons, "Yes|No");
    EXPECT_TRUE(std::filesystem::exists(leagues / other / "Archive" / "Box_1_1.csv"));
    kit::test::scriptAnswer("Yes");
    pressUninstall();
    EXPECT_EQ(kit::test::takeRecordedBoxes().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(leagues / other));
    EXPECT_EQ(note(), other + " league uninstalled. Select another league or Exit.");
    EXPECT_TRUE(kit::formExists(kMainWindow.name()));
    const std::vector<std::string> listed = kMainWindow.items(MainWindowControl::LeagueCombo);
    EXPECT_EQ(std::find(listed.begin(), listed.end(), other), listed.end());
    EXPECT_EQ(kMainWindow.text(MainWindowControl::LeagueCombo), alias_);

    // the session ended with the main window's EXIT, the league may go
    ASSERT_TRUE(hlxtest::realClick(kMainWindow.name(), kMainWindow.id(MainWindowControl::Exit)));
    kit::test::waitIdle();
    ASSERT_FALSE(kit::formExists(kMainWindow.name()));
    kit::test::takeRecordedBoxes();
    chooseLeague(alias_);
    kit::test::scriptAnswer("Yes");
    pressUninstall();
    EXPECT_EQ(kit::test::takeRecordedBoxes().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(folder()));
    EXPECT_EQ(note(), alias_ + " league uninstalled. Select another league or Exit.");
}

// Terminate League on the host panel, pressed with the pointer, removes the
// league the session holds: the session ends first, as EXIT ends it (the
// manager controls' closing saves into the league's folder while it is
// there), then the folder goes and the server is told; the owner never meets
// a failed write into a folder already gone.
TEST_F(ServerSessionUninstall, TerminateEndsTheSessionBeforeTheLeagueGoes)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    openRealLauncher();
    load(env);
    openManager();
    // the session's league is a custom league the owner hosts
    hlxtest::adminExec(env, "INSERT INTO `custom` (`userid`,`username`,`pass_code`,`action`,`league`,`lg_alias`,"
                            "`sess_code`,`message`,`status`) VALUES (" +
                                std::to_string(gUserId) + ",'" + gUserName + "','77','Completed','Custom_cc-01','" +
                                alias_ + "','X','5','Active')");
    const std::string row = hlxtest::adminScalar(env, "SELECT MAX(`id`) FROM `custom`");
    const hlxtest::AtScopeEnd dropRow([this, &env, row] {
        hlxtest::adminExec(env, "DELETE FROM `custom` WHERE `id` = " + row);
        hlxtest::adminExec(env, "DELETE FROM `blobs` WHERE `lg` = '" + alias_ + "'");
        hlxtest::adminExec(env, "DELETE FROM `send_audit` WHERE `league` = '" + alias_ + "'");
    });
    gLeague.gCustomLeague = 1;
    // the upload the session's closing starts reaches the league server
    gThreadsHold.store(false);
    // the panel as the dashboard's Universe page holds it
    kit::formCreate("PanelHost", "PanelHost", 0, 0, 120, 36);
    kit::controlCreate("PanelHost", 310, kit::ControlKind::Pager, "", 0, 0, 114, 34);
    FORM40_Display("PanelHost", 310);
    kit::test::waitIdle();
    ASSERT_TRUE(kit::formExists(kHostPanel.name()));
    ASSERT_TRUE(kHostPanel.enabled(HostPanelControl::Terminate));
    kit::test::takeRecordedBoxes();

    kit::test::scriptAnswer("Yes"); // "Terminating a league permanently removes ..."
    ASSERT_TRUE(hlxtest::realClick(kHostPanel.name(), kHostPanel.id(HostPanelControl::Terminate)));
    kit::test::waitIdle();
    ASSERT_TRUE(waitFor([] { return !gSendChangesThread.isActive(); }, std::chrono::seconds(60)));
    ASSERT_TRUE(waitFor([&] { return hlxtest::adminScalar(env, "SELECT `sess_code` FROM `custom` WHERE `id` = " +
                                                                   row) == "D"; },
                        std::chrono::seconds(60)))
        << "the server was not told";
    kit::test::waitIdle();
    EXPECT_FALSE(kit::formExists(kMainWindow.name()));
    EXPECT_FALSE(kit::formExists(kManagerControls.name()));
    EXPECT_FALSE(std::filesystem::exists(folder())) << "the league stayed";
    const auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Verify Terminatation");
    for (size_t k = 1; k < boxes.size(); ++k)
        ADD_FAILURE() << "unexpected box \"" << boxes[k].title << "\": " << boxes[k].text;
}

// ---- the lineup check on every way out --------------------------------------------------------

// The ways a session or the manager controls end while the manager controls
// are open, each taken with real input.
enum class WayOut {
    ManagerExit,
    ManagerCloseBox,
    MainExit,
    MainCloseBox,
    LauncherInstall,
    LauncherExit,
    LauncherCloseBox,
    GetSimResults
};

struct WayOutCase {
    const char* name;
    WayOut way;
    const char* answer; // to the lineup box
    int planMode = 1;   // the plan in force: 1 Left-Right, 2 Sim-Generated
    // the league's phase: a regular-season one the team rules hold in, or a
    // transactions phase, in which only the shown day's lineup is checked
    const char* phase = "dates=3";
};

class ServerSessionLineupCheck : public LauncherSessionFixture, public ::testing::WithParamInterface<WayOutCase> {};

// The daily row the owner left failing: order 9 (the designated hitter) given
// the empty position, the row after the one the planner shows (the one row
// the planner offers outside the regular season).
constexpr int kFailingRow = 1;
constexpr int kFailingOrder = 9;
int failingRowIn(const std::string& phase) { return phase.find("dates=") == std::string::npos ? 0 : kFailingRow; }

// The lineup planner on the failing daily row, as the owner reads it: the
// tab shown, the row's date, its batters and positions chosen in the combos
// (the failing order without a position), the park panel drawn, and the
// diagnostic's failure in the text box and the list.
void expectPlannerOnTheFailingRow(const std::string& date, const std::vector<int>& slots, int failingRow)
{
    using L = LineupControl;
    const std::string f = kManagerControls.name();
    EXPECT_EQ(kManagerControls.selected(ManagerControlsControl::Tabs), 3);
    EXPECT_TRUE(kManagerControls.layerVisible(4));
    EXPECT_EQ(kManagerControls.text(ManagerControlsControl::Title), "Lineup Planner");
    EXPECT_EQ(gLineupPlanDay, failingRow);
    EXPECT_EQ(kLineupPlanner.text(L::DayDate), date);
    EXPECT_EQ(kit::sliderValue(f, kLineupPlanner.id(L::Day)), failingRow);
    for (int o = 1; o <= 9; ++o) {
        SCOPED_TRACE("order " + std::to_string(o));
        const LineupRowControls row = lineupRowControls(o);
        EXPECT_GT(kit::itemCount(f, row.batterDaily), 0);
        EXPECT_EQ(kit::selectedIndex(f, row.batterDaily), o - 1) << "the batter of slot " << slots[o - 1];
        EXPECT_GT(kit::itemCount(f, row.positionDaily), 0);
        // the failing entry shows its batter with the list's "?", as chosen
        EXPECT_EQ(kit::selectedIndex(f, row.positionDaily), o == kFailingOrder ? 0 : o);
    }
    const std::string game = gGameCheckList.get(failingRow);
    EXPECT_EQ(kLineupPlanner.text(L::Ballpark), fieldOfText(fieldOfText(game, 5, ','), 1, '|'));
    // the park panel shows a picture, not the blank canvas of the design
    int width = 0, height = 0;
    ASSERT_TRUE(kit::canvasSize(f, kLineupPlanner.id(L::ParkPicture), width, height));
    std::set<kit::Colour> colours;
    for (int x = 0; x < width; x += 7)
        for (int y = 0; y < height; y += 7)
            colours.insert(kit::canvasPixel(f, kLineupPlanner.id(L::ParkPicture), x, y));
    EXPECT_GT(colours.size(), 2u) << "the park panel is blank";
    const std::string panel = kLineupPlanner.text(L::Diagnostic);
    EXPECT_NE(panel.find(date + ": Empty or invalid position in slot #9"), std::string::npos) << panel;
    EXPECT_EQ(panel.find("No problems found."), std::string::npos) << panel;
    const int list = kLineupPlanner.id(L::DiagnosticList);
    ASSERT_GT(kit::lvRowCount(f, list), failingRow);
    EXPECT_EQ(kit::lvRow(f, list, failingRow), (std::vector<std::string>{date, "Daily", "Failed"}));
}

// A daily plan the planner marks "Failed" never leaves with the session
// unasked: every way out asks as the manager controls' own exit does. "Fix"
// keeps everything open and shows the planner on that plan, filled;
// "Sim-Generated" lets the failing row go, and the closing saves the plan
// without it.
TEST_P(ServerSessionLineupCheck, EveryWayOutAsksAboutAFailingPlanAndFixShowsIt)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    const WayOutCase& c = GetParam();
    const bool fix = std::string(c.answer) == "Fix";
    connect(env);
    openRealLauncher();
    load(env);
    setPhase(c.phase);
    const int failingRow = failingRowIn(c.phase);
    // the owner opens the manager controls on their first tab: the planner is not made yet
    openManager();
    ASSERT_FALSE(form4TabBuilt(4));
    makeRosterPassTheRules();
    makeLineupsPass();
    gLeague.gLineupPlanMode = static_cast<int16_t>(c.planMode);
    ASSERT_LE(failingRow, diagGamesToCheck(2));
    const std::string game = gGameCheckList.get(failingRow);
    ASSERT_EQ(game.find("No Game"), std::string::npos) << "the failing row holds a game";
    const std::string date = fieldOfText(game, 1, ',');
    const std::vector<int> slots = lineupBatterSlots(gLeague);
    gLeague.gLineupPlanPos.set(failingRow, kFailingOrder, positionOfItem(0));
    gLineupPlanDay = 0;
    const std::filesystem::path team = teamFile();
    const std::string before = bytesOf(team);
    kit::test::takeRecordedBoxes();
    if (c.way == WayOut::GetSimResults && !fix)
        gThreadsHold.store(false); // the fetch runs, and closes the window before it imports

    if (c.way == WayOut::LauncherInstall)
        kit::test::scriptAnswer("Yes"); // to 'End Session', asked first
    kit::test::scriptAnswer(c.answer);
    switch (c.way) {
    case WayOut::ManagerExit:
        ASSERT_TRUE(pointerClick(kManagerControls.name(), kManagerControls.id(ManagerControlsControl::Exit)));
        break;
    case WayOut::ManagerCloseBox:
        // the title bar's close box, as the window manager sends it
        ASSERT_TRUE(kit::test::windowManagerClose(kManagerControls.name()));
        break;
    case WayOut::MainExit:
        ASSERT_TRUE(pointerClick(kMainWindow.name(), kMainWindow.id(MainWindowControl::Exit)));
        break;
    case WayOut::MainCloseBox:
        ASSERT_TRUE(kit::test::windowManagerClose(kMainWindow.name()));
        break;
    case WayOut::LauncherInstall:
        ASSERT_TRUE(pointerClick("FORM1", kLauncherWindow.id(LauncherWindowControl::Install)));
        break;
    case WayOut::LauncherExit:
        ASSERT_TRUE(pointerClick("FORM1", kLauncherWindow.id(LauncherWindowControl::Exit)));
        break;
    case WayOut::LauncherCloseBox:
        ASSERT_TRUE(kit::test::windowManagerClose("FORM1"));
        break;
    case WayOut::GetSimResults:
        ASSERT_TRUE(pointerClick(kMainWindow.name(), kMainWindow.id(MainWindowControl::GetResults)));
        break;
    }
    kit::test::waitIdle();
    ASSERT_TRUE(waitFor([] { return !gGetResultsThread.isActive(); }, std::chrono::minutes(5)))
        << "the result getter never ended";
    gGetResultsThread.waitForEnd([] { kit::test::waitIdle(); });
    ASSERT_TRUE(waitFor([] { return !gSendChangesThread.isActive(); }, std::chrono::seconds(60)))
        << "the upload did not end";
    kit::test::waitIdle();

    auto boxes = kit::test::takeRecordedBoxes();
    if (c.way == WayOut::LauncherInstall) {
        ASSERT_FALSE(boxes.empty()) << "the session ended unasked";
        EXPECT_EQ(boxes.front().title, "End Session");
        boxes.erase(boxes.begin());
    }
    ASSERT_EQ(boxes.size(), 1u) << (boxes.empty() ? "no box: the plan left unasked" : boxes[1].title + ": " + boxes[1].text);
    EXPECT_EQ(boxes[0].title, "Lineup Diagnostic");
    EXPECT_EQ(boxes[0].text, "The lineup diagnostic checker found problems with your current lineup plan. You can "
                             "either fix the problems now, or allow your lineup plan to default to Sim-Generated, "
                             "losing any incomplete Daily-Plan lineups.");
    EXPECT_EQ(boxes[0].buttons, "Fix|Sim-Generated");
    const bool sessionEnds =
        c.way != WayOut::ManagerExit && c.way != WayOut::ManagerCloseBox && c.way != WayOut::GetSimResults;
    if (fix) {
        // nothing closed, nothing written
        EXPECT_TRUE(kit::formExists(kManagerControls.name()));
        EXPECT_TRUE(kit::formExists(kMainWindow.name()));
        EXPECT_TRUE(kit::formExists("FORM1"));
        EXPECT_FALSE(kit::formExists(kInstaller));
        EXPECT_EQ(gLeagueAlias, alias_);
        EXPECT_EQ(gLeague.gLineupPlanMode, c.planMode);
        EXPECT_TRUE(bytesOf(team) == before) << "the team file was written";
        expectPlannerOnTheFailingRow(date, slots, failingRow);
        return;
    }
    EXPECT_EQ(kit::formExists(kMainWindow.name()), !sessionEnds);
    EXPECT_EQ(kit::formExists("FORM1"), c.way != WayOut::LauncherExit && c.way != WayOut::LauncherCloseBox);
    EXPECT_EQ(kit::formExists(kInstaller), c.way == WayOut::LauncherInstall);
    // the fetch opens the window it closed again; the other ways leave it closed
    EXPECT_EQ(kit::formExists(kManagerControls.name()), c.way == WayOut::GetSimResults);
    EXPECT_TRUE(lastManagerClosing().ran);
    EXPECT_TRUE(lastManagerClosing().plansNotKept.empty()) << "the box said so already";
    // what the closing saved: the failing row cleared (its game follows the
    // plan in force, a sound Left-Right split plan or the sim's), the others kept
    LeagueData& d = gLeague;
    ASSERT_EQ(parseTeamFile(bytesOf(team), d), TeamFileRead::Read);
    EXPECT_EQ(d.gLineupPlanMode, c.planMode);
    for (int o = 1; o <= 9; ++o) {
        EXPECT_EQ(d.gLineupPlanSlot.get(failingRow, o), -1) << o;
        EXPECT_EQ(d.gLineupPlanPos.get(failingRow, o), -1) << o;
        if (failingRow > 0) {
            EXPECT_EQ(d.gLineupPlanPos.get(0, o), o + 1) << o;
        }
    }
    hlxtest::adminExec(env, "DELETE FROM `blobs` WHERE `lg` = '" + alias_ + "'");
    hlxtest::adminExec(env, "DELETE FROM `send_audit` WHERE `league` = '" + alias_ + "'");
}

INSTANTIATE_TEST_SUITE_P(
    WaysOut, ServerSessionLineupCheck,
    ::testing::Values(WayOutCase{"managerExitFix", WayOut::ManagerExit, "Fix"},
                      WayOutCase{"managerExitSimGenerated", WayOut::ManagerExit, "Sim-Generated"},
                      WayOutCase{"managerCloseBoxFix", WayOut::ManagerCloseBox, "Fix"},
                      WayOutCase{"managerCloseBoxSimGenerated", WayOut::ManagerCloseBox, "Sim-Generated"},
                      WayOutCase{"mainCloseBoxFix", WayOut::MainCloseBox, "Fix"},
                      WayOutCase{"mainCloseBoxSimGenerated", WayOut::MainCloseBox, "Sim-Generated"},
                      WayOutCase{"mainExitFix", WayOut::MainExit, "Fix"},
                      WayOutCase{"mainExitSimGenerated", WayOut::MainExit, "Sim-Generated"},
                      WayOutCase{"installRestoreFix", WayOut::LauncherInstall, "Fix"},
                      WayOutCase{"installRestoreSimGenerated", WayOut::LauncherInstall, "Sim-Generated"},
                      WayOutCase{"launcherExitFix", WayOut::LauncherExit, "Fix"},
                      WayOutCase{"launcherExitSimGenerated", WayOut::LauncherExit, "Sim-Generated"},
                      WayOutCase{"launcherCloseBoxFix", WayOut::LauncherCloseBox, "Fix"},
                      WayOutCase{"launcherCloseBoxSimGenerated", WayOut::LauncherCloseBox, "Sim-Generated"},
                      WayOutCase{"getSimResultsFix", WayOut::GetSimResults, "Fix"},
                      WayOutCase{"getSimResultsSimGenerated", WayOut::GetSimResults, "Sim-Generated"},
                      // with the plan Sim-Generated its daily lineups are checked alike
                      WayOutCase{"simPlanManagerExitFix", WayOut::ManagerExit, "Fix", 2},
                      WayOutCase{"simPlanLauncherExitSimGenerated", WayOut::LauncherExit, "Sim-Generated", 2},
                      // and outside the regular season, where the team rules are not checked,
                      // a failing daily lineup is still asked about, never dropped unasked
                      WayOutCase{"transactionsManagerExitFix", WayOut::ManagerExit, "Fix", 2, "transactions=2"},
                      WayOutCase{"transactionsLauncherExitFix", WayOut::LauncherExit, "Fix", 2, "transactions=2"},
                      WayOutCase{"transactionsLauncherExitSimGenerated", WayOut::LauncherExit, "Sim-Generated", 2,
                                 "transactions=2"},
                      WayOutCase{"transactionsMainCloseBoxSimGenerated", WayOut::MainCloseBox, "Sim-Generated", 1,
                                 "transactions=2"}),
    hlxtest::casesNamedBy([](const WayOutCase& c) { return std::string(c.name); }));

// ---- an install handed over while a session is open ---------------------------------------------

// A join completed (or a custom league built) while the owner plays a league
// hands its league to the installer, which makes its league the program's:
// the open session ends first, with its checks, once the owner agrees to end
// it ("No" keeps it, nothing installed, nothing else asked). "Fix" on a
// failing plan keeps the session and installs nothing (the installer says
// why); "Sim-Generated" ends it, saving, and the
// install goes on (here: the session's own league, installed already, so
// the installer offers its uninstall and the owner declines).
class SessionInstallFixture : public LauncherSessionFixture {
protected:
    // A session open on the real launcher, in a league's regular season,
    // whose daily lineup of row kFailingRow has an order without a position.
    void openSessionWithAFailingDailyLineup(const hlxtest::LeagueServerEnv& env)
    {
        connect(env);
        openRealLauncher();
        load(env);
        setPhase("dates=3");
        openManager();
        makeRosterPassTheRules();
        makeLineupsPass();
        ASSERT_LE(kFailingRow, diagGamesToCheck(2));
        gLeague.gLineupPlanPos.set(kFailingRow, kFailingOrder, positionOfItem(0));
        gLineupPlanDay = 0;
    }
    // The installer real, the account validated as the league office's (no
    // install code on this computer); put back when the test ends.
    void installAsTheOffice()
    {
        routeWindowsExcept({"FORM23"});
        savedAdmin_ = gAdminMode;
        savedCode_ = gInstallCode;
        gAdminMode = 1;
        gInstallCode = "no-code-here";
        gRequestState = 0;
        kit::test::takeRecordedBoxes();
    }
    // The boxes the install asked with: `count` of them, the first the
    // session's "End Session" question about its league (each box's title
    // named when the count is not).
    void takeBoxesAskedEndSessionFirst(size_t count, std::vector<kit::test::RecordedBox>& boxes)
    {
        boxes = kit::test::takeRecordedBoxes();
        std::string asked;
        for (const auto& box : boxes)
            asked += " \"" + box.title + "\"";
        ASSERT_EQ(boxes.size(), count) << "the boxes:" << asked << "; the installer says: "
                                       << kLeagueInstaller.text(LeagueInstallerControl::Status);
        EXPECT_EQ(boxes[0].title, "End Session");
        EXPECT_NE(boxes[0].text.find("The " + alias_ + " League is open in the main window."), std::string::npos)
            << boxes[0].text;
    }
    void TearDown() override
    {
        gAdminMode = savedAdmin_;
        gInstallCode = savedCode_;
        gRequestState = 0;
        gRequestLeague.clear();
        LauncherSessionFixture::TearDown();
    }

private:
    int savedAdmin_ = gAdminMode;
    std::string savedCode_ = gInstallCode;
};

class ServerSessionInstall : public SessionInstallFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(ServerSessionInstall, AnInstallHandedOverEndsTheSessionFirstOrInstallsNothing)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    const std::string answer = GetParam();
    const bool declined = answer == "No"; // the owner keeps his session: nothing is asked of it
    const bool fix = answer == "Fix";
    ASSERT_NO_FATAL_FAILURE(openSessionWithAFailingDailyLineup(env));
    const std::filesystem::path team = teamFile();
    const std::string before = bytesOf(team);
    installAsTheOffice();
    // no league requested by a join or a design of another test: the list's choice is installed
    gRequestLeague.clear();

    // the join completion's hand-over
    leagueInstallerOpenForJoin();
    ASSERT_TRUE(waitFor([] { return leagueInstallerState() != 0; })) << "the installer never validated the account";
    kit::test::waitIdle();
    const std::vector<std::string> listed = kLeagueInstaller.items(LeagueInstallerControl::Leagues);
    const auto at = std::find(listed.begin(), listed.end(), alias_);
    ASSERT_NE(at, listed.end());
    // "End Session": the owner is asked before his session goes
    kit::test::scriptAnswer(declined ? "No" : "Yes");
    if (!declined)
        kit::test::scriptAnswer(answer);
    if (!declined && !fix)
        kit::test::scriptAnswer("No"); // "Verify Uninstall": the league stays
    kLeagueInstaller.post(LeagueInstallerControl::Install, kit::EvPosted, static_cast<int>(at - listed.begin()));
    kit::test::waitIdle();
    ASSERT_TRUE(waitFor([] { return !gSendChangesThread.isActive(); }, std::chrono::seconds(60)));
    kit::test::waitIdle();

    std::vector<kit::test::RecordedBox> boxes;
    ASSERT_NO_FATAL_FAILURE(takeBoxesAskedEndSessionFirst(declined ? 1u : fix ? 2u : 3u, boxes));
    if (!declined) {
        EXPECT_EQ(boxes[1].title, "Lineup Diagnostic");
    }
    EXPECT_TRUE(std::filesystem::exists(folder() / "Archive")) << "the league folder went";
    if (fix || declined) {
        // the session stays whole, nothing is installed or written
        EXPECT_TRUE(kit::formExists(kMainWindow.name()));
        EXPECT_TRUE(kit::formExists(kManagerControls.name()));
        EXPECT_EQ(gLeagueAlias, alias_);
        EXPECT_EQ(bytesOf(team), before);
        EXPECT_EQ(kLeagueInstaller.text(LeagueInstallerControl::Status).rfind(alias_ + " NOT installed. A league is open",
                                                                               0),
                  0u)
            << kLeagueInstaller.text(LeagueInstallerControl::Status);
        return;
    }
    // the session ended as its own exit ends it (the plan saved), then the
    // install met the league installed and asked
    EXPECT_FALSE(kit::formExists(kMainWindow.name()));
    EXPECT_FALSE(kit::formExists(kManagerControls.name()));
    EXPECT_TRUE(lastManagerClosing().ran);
    EXPECT_NE(bytesOf(team), before) << "the closing saved nothing";
    EXPECT_EQ(boxes[2].title, "Verify Uninstall");
    EXPECT_FALSE(kit::formExists("FORM24"));
    hlxtest::adminExec(env, "DELETE FROM `blobs` WHERE `lg` = '" + alias_ + "'");
    hlxtest::adminExec(env, "DELETE FROM `send_audit` WHERE `league` = '" + alias_ + "'");
}

INSTANTIATE_TEST_SUITE_P(Answers, ServerSessionInstall, ::testing::Values("No", "Fix", "Sim-Generated"),
                         hlxtest::casesNamedBy([](const char* answer) { return std::string(answer); }));

// A join completed while the owner plays a league: its hand-over asks before
// the session ends. "No" keeps the session and its league, and the installer
// tells the owner the league is joined and how to install it once the session
// is over; "Yes" ends the session with its checks and the install goes on
// (here the league handed over is the session's own, installed already: the
// installer offers its uninstall and the owner declines).
class ServerSessionJoinInstall : public SessionInstallFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(ServerSessionJoinInstall, TheJoinsHandOverAsksBeforeItEndsTheSession)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    const bool declined = std::string(GetParam()) == "No";
    ASSERT_NO_FATAL_FAILURE(openSessionWithAFailingDailyLineup(env));
    const std::filesystem::path team = teamFile();
    const std::string before = bytesOf(team);
    installAsTheOffice();

    // the join completion's hand-over: the installer opened for the joined
    // league, then asked to go on with it once the account is validated
    gRequestLeague = alias_;
    leagueInstallerOpenForJoin();
    ASSERT_TRUE(waitFor([] { return leagueInstallerState() != 0; })) << "the installer never validated the account";
    kit::test::waitIdle();
    kit::test::scriptAnswer(declined ? "No" : "Yes"); // "End Session"
    if (!declined) {
        kit::test::scriptAnswer("Sim-Generated"); // the failing plan: the session ends, saving
        kit::test::scriptAnswer("No");            // "Verify Uninstall": the league stays
    }
    leagueInstallerContinueJoin();
    kit::test::waitIdle();
    ASSERT_TRUE(waitFor([] { return !gSendChangesThread.isActive(); }, std::chrono::seconds(60)));
    kit::test::waitIdle();

    std::vector<kit::test::RecordedBox> boxes;
    ASSERT_NO_FATAL_FAILURE(takeBoxesAskedEndSessionFirst(declined ? 1u : 3u, boxes));
    EXPECT_TRUE(std::filesystem::exists(folder() / "Archive")) << "the league folder went";
    if (declined) {
        EXPECT_TRUE(kit::formExists(kMainWindow.name()));
        EXPECT_TRUE(kit::formExists(kManagerControls.name()));
        EXPECT_EQ(gLeagueAlias, alias_);
        EXPECT_EQ(bytesOf(team), before);
        EXPECT_EQ(kLeagueInstaller.text(LeagueInstallerControl::Status),
                  "You have joined the " + alias_ + " league. It is NOT installed while the " + alias_ +
                      " League session is open: end that session, then install " + alias_ +
                      " with INSTALL/RESTORE in the launcher.");
        return;
    }
    EXPECT_EQ(boxes[1].title, "Lineup Diagnostic");
    EXPECT_EQ(boxes[2].title, "Verify Uninstall");
    EXPECT_FALSE(kit::formExists(kMainWindow.name()));
    EXPECT_FALSE(kit::formExists(kManagerControls.name()));
    EXPECT_NE(bytesOf(team), before) << "the closing saved nothing";
    hlxtest::adminExec(env, "DELETE FROM `blobs` WHERE `lg` = '" + alias_ + "'");
    hlxtest::adminExec(env, "DELETE FROM `send_audit` WHERE `league` = '" + alias_ + "'");
}

INSTANTIATE_TEST_SUITE_P(Answers, ServerSessionJoinInstall, ::testing::Values("No", "Yes"),
                         hlxtest::casesNamedBy([](const char* answer) { return std::string(answer); }));

// ---- no session begins while an install runs ----------------------------------------------------

// An install's end makes its league the program's: no session begins while
// its download runs (held here: the league server's packet table locked by
// its administrator), and a session open at its end keeps its league.
class ServerInstallHoldsTheSession : public SessionInstallFixture {
protected:
    // The league session's league installed here, the real launcher, and an
    // install of a second league of the account (`withPacket`: its packet
    // waits on the server) started from the launcher's INSTALL/RESTORE, its
    // download held.
    void startHeldInstall(const hlxtest::LeagueServerEnv& env, bool withPacket)
    {
        connect(env);
        installPacket(leagueOptions(0));
        openRealLauncher();
        installAsTheOffice();
        other_ = hlxtest::uniqueName("mi");
        std::string team = "Others", password = "x";
        if (withPacket) {
            datagen::PacketOptions o;
            o.alias = other_;
            o.teams = 4;
            o.seed = 7;
            otherPacket_ = datagen::generatePacket(o);
            team = otherPacket_.league.gTeamName.get(1);
            password = otherPacket_.ownerPassword;
            const std::filesystem::path zip = tmp_ / "zips" / otherPacket_.fileName;
            std::filesystem::create_directories(zip.parent_path());
            std::string error;
            ASSERT_TRUE(datagen::writeZipArchive(zip, otherPacket_.members, &error)) << error;
            std::ifstream in(zip, std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            hlxtest::adminExec(env, "INSERT INTO `blobs` (`lg`,`typ`,`rFlag`,`name1`,`data1`) VALUES ('" + other_ +
                                        "','Z','0','" + otherPacket_.fileName + "'," + hlxtest::sqlBytes(bytes) + ")");
        }
        hlxtest::adminExec(env, "INSERT INTO `property` (`userid`,`lg`,`alias`,`tm`,`pass`,`tmname`) VALUES (" +
                                    std::to_string(gUserId) + ",'Test League','" + other_ + "',1,'" + password +
                                    "','" + team + "')");

        ASSERT_TRUE(pointerClick("FORM1", kLauncherWindow.id(LauncherWindowControl::Install)));
        ASSERT_TRUE(waitFor([] { return leagueInstallerState() != 0; })) << "the installer never validated the account";
        kit::test::waitIdle();
        const std::vector<std::string> listed = kLeagueInstaller.items(LeagueInstallerControl::Leagues);
        const auto at = std::find(listed.begin(), listed.end(), other_);
        ASSERT_NE(at, listed.end());
        gRequestLeague.clear(); // no league requested by a join or a design of another test
        packets_ = std::make_unique<hlxtest::FixtureConnection>(env);
        packets_->exec("LOCK TABLES `" + env.dataDatabase + "`.`blobs` WRITE");
        kLeagueInstaller.post(LeagueInstallerControl::Install, kit::EvPosted, static_cast<int>(at - listed.begin()));
        ASSERT_TRUE(eventsUntil([this] { return leagueInstallerInstalling() == other_; }))
            << kLeagueInstaller.text(LeagueInstallerControl::Status);
    }
    // The download goes on; true once the install has ended.
    bool releaseInstall()
    {
        if (packets_) {
            packets_->exec("UNLOCK TABLES");
            packets_.reset();
        }
        const bool ended = waitFor([] { return leagueInstallerInstalling().empty(); }, std::chrono::seconds(60));
        kit::test::waitIdle();
        return ended;
    }
    // While the download waits for the league server, the GUI thread's
    // events run one pass at a time (waiting for the kit to be idle would
    // wait for the download's answer).
    static bool eventsUntil(const std::function<bool()>& done)
    {
        return waitFor(
            [&] {
                kit::doEvents();
                return done();
            },
            std::chrono::seconds(20), hlxtest::Pump::None);
    }
    std::string installStatus() const { return kLeagueInstaller.text(LeagueInstallerControl::Status); }
    void TearDown() override
    {
        if (!other_.empty()) {
            releaseInstall();
            hlxtest::adminExec(env_, "DELETE FROM `property` WHERE `alias` = '" + other_ + "'");
            hlxtest::adminExec(env_, "DELETE FROM `blobs` WHERE `lg` = '" + other_ + "'");
            std::error_code ec;
            std::filesystem::remove_all(std::filesystem::path(hlxtest::fullDataFolder()) / "Leagues" / other_, ec);
        }
        SessionInstallFixture::TearDown();
    }

    std::string other_;
    datagen::GeneratedPacket otherPacket_;
    std::unique_ptr<hlxtest::FixtureConnection> packets_;
};

// BEGIN SESSION pressed with the pointer while the download runs opens no
// session and tells the owner why; once the install is over (here its
// packet never came: not installed) it opens the session of the league chosen.
TEST_F(ServerInstallHoldsTheSession, BeginSessionWaitsForTheInstallsEnd)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    ASSERT_NO_FATAL_FAILURE(startHeldInstall(env, false));

    kLauncherWindow.setText(LauncherWindowControl::LeagueSelector, alias_);
    kit::test::scriptAnswer("OK");
    ASSERT_TRUE(pointerClick("FORM1", kLauncherWindow.id(LauncherWindowControl::OpenMainWindow)));
    kit::doEvents(); // the press is handled as it is delivered: a session it began is open now
    const auto boxes = kit::test::takeRecordedBoxes();
    EXPECT_FALSE(kit::formExists(kMainWindow.name())) << "a session began while the install ran";
    ASSERT_EQ(boxes.size(), 1u) << (boxes.empty() ? std::string("nothing said") : boxes[0].title);
    EXPECT_EQ(boxes[0].title, "Install in Progress");
    EXPECT_EQ(boxes[0].text, "The " + other_ +
                                 " League is being installed. A session can begin once its installation is "
                                 "complete.{i}");
    EXPECT_EQ(leagueInstallerInstalling(), other_) << "the download was not held";

    ASSERT_TRUE(releaseInstall());
    EXPECT_EQ(installStatus().rfind(other_ + " NOT installed.", 0), 0u) << installStatus();
    // the install over, the session begins on the league chosen
    kit::formClose(kLeagueInstaller.name());
    kit::test::waitIdle();
    kLauncherWindow.setText(LauncherWindowControl::LeagueSelector, alias_);
    ASSERT_TRUE(pointerClick("FORM1", kLauncherWindow.id(LauncherWindowControl::OpenMainWindow)));
    kit::test::waitIdle();
    ASSERT_TRUE(kit::formExists(kMainWindow.name()));
    ASSERT_TRUE(waitFor([] { return kMainWindow.itemCount(MainWindowControl::TeamCombo) == 6; }));
    EXPECT_EQ(gLeagueAlias, alias_);
    ASSERT_TRUE(waitFor([] { return !gTradeScanThread.isActive() && !gLogoSyncThread.isActive(); }));
}

// A session open when an install ends (opened here as the launcher's own
// opening does, past its button) keeps its league, its arrays and its name:
// the league is installed for the next session, and the installer says so.
TEST_F(ServerInstallHoldsTheSession, AnInstallsEndLeavesTheOpenSessionsLeague)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    ASSERT_NO_FATAL_FAILURE(startHeldInstall(env, true));
    gLeagueAlias = alias_;
    gLeagueDir = leagueDirText(alias_);
    FORM2_Display("Form1");
    ASSERT_TRUE(eventsUntil([] { return kMainWindow.itemCount(MainWindowControl::TeamCombo) == 6; }));
    ASSERT_EQ(form2SessionLeague(), alias_);
    const auto teamsOf = [](const LeagueData& league) {
        std::vector<std::string> names;
        for (int t = 1; t <= 6; ++t)
            names.push_back(league.gTeamName.get(t));
        return names;
    };
    const std::vector<std::string> sessionTeams = teamsOf(gLeague);
    ASSERT_NE(teamsOf(otherPacket_.league), sessionTeams);
    ASSERT_EQ(leagueInstallerInstalling(), other_) << "the download was not held";

    ASSERT_TRUE(releaseInstall());
    EXPECT_EQ(installStatus(), other_ + " installed. The " + alias_ + " League session stays open: " + other_ +
                                   " is ready for your next session.");
    EXPECT_TRUE(kit::formExists(kMainWindow.name()));
    EXPECT_EQ(gLeagueAlias, alias_);
    EXPECT_EQ(teamsOf(gLeague), sessionTeams) << "the install replaced the session's league";
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(hlxtest::fullDataFolder()) / "Leagues" / other_ /
                                        "Boxscore.csv"))
        << "the league was not installed";
    ASSERT_TRUE(waitFor([] { return !gTradeScanThread.isActive() && !gLogoSyncThread.isActive(); }));
}

// The owner joins another league while he plays one, as he does it: the join
// window's league and franchise, a name, JOIN LEAGUE pressed with the pointer
// and the team name confirmed. Filing the request leaves his session as it
// was; once the league office completes the join, its hand-over asks before
// it ends the session, and No keeps it: the league is joined, not installed.
class ServerSessionJoinWindow : public SessionInstallFixture {
protected:
    void TearDown() override
    {
        gUserEmail = savedEmail_;
        gJoinInstallStr.clear();
        gJoinInstallerWaitMs = savedWait_;
        SessionInstallFixture::TearDown();
        moduleServices() = ModuleServices{};
        if (!joined_.empty()) {
            hlxtest::adminExec(env_, "DELETE FROM `join` WHERE `League` = '" + joined_ + "'");
            hlxtest::adminExec(env_, "DELETE FROM `property` WHERE `lg` = '" + joined_ + "'");
            hlxtest::adminExec(env_, "DELETE FROM `league` WHERE `lgnm` = '" + joined_ + "'");
            hlxtest::adminExec(env_, "DELETE FROM `custom` WHERE `lg_alias` = '" + joined_ + "'");
        }
        if (!member_.empty())
            hlxtest::adminExec(env_, "DELETE FROM `member` WHERE `userid` = " + member_);
    }
    // A league open for joining, its two franchises without an owner.
    void openLeagueForJoining(const hlxtest::LeagueServerEnv& env)
    {
        joined_ = hlxtest::uniqueName("Open");
        hlxtest::adminExec(env, "INSERT INTO `league` (`lgnm`,`ai_level`,`status`) VALUES ('" + joined_ + "','2','Open')");
        hlxtest::adminExec(env, "INSERT INTO `property` (`userid`,`lg`,`alias`,`tm`,`tmlong`,`loc`,`park`,`prefix`,`suffix`) "
                                "VALUES (0,'" + joined_ + "','" + joined_ + "',1,'Grays','East','Grays Field','Riverside',''),"
                                "(0,'" + joined_ + "','" + joined_ + "',2,'Senators','West','Capitol Park','Dunmore','')");
        const std::string id = std::to_string(gUserId);
        hlxtest::adminExec(env, "DELETE FROM `join` WHERE `userid` = " + id);
        gUserEmail = "owner@example.test";
        // the league office completes a request of a member only
        if (hlxtest::adminScalar(env, "SELECT COUNT(*) FROM `member` WHERE `userid` = " + id) == "0") {
            hlxtest::adminExec(env, "INSERT INTO `member` (`userid`,`username`,`email`,`install_code`) VALUES (" + id +
                                        ",'" + gUserName + "','" + gUserEmail + "','" + gInstallCode + "')");
            member_ = id;
        }
    }
    // The owner's click on the franchise's team name (a click on its first
    // column, PROFILE, opens the team's profile): the first column is 8 of
    // the widths before the team's 26 to 45.
    static bool clickFranchise(const std::string& team)
    {
        const std::string form = kJoinLeague.name();
        const int list = kJoinLeague.id(JoinLeagueControl::Franchises);
        for (int r = 0; r < kJoinLeague.call(kit::lvRowCount, JoinLeagueControl::Franchises); ++r)
            if (kJoinLeague.call(kit::lvCell, JoinLeagueControl::Franchises, r, 2) == " " + team) {
                int x = 0, y = 0;
                if (!kit::test::itemPlace(form, list, r, x, y))
                    return false;
                x = x * 2 * 35 / 8; // the first column's centre: the team column's is 35/8 of its width on
                const bool clicked =
                    kit::test::pointerPress(form, list, x, y) && kit::test::pointerRelease(form, list, x, y);
                kit::test::waitIdle();
                return clicked;
            }
        return false;
    }

    std::string joined_;
    std::string member_; // the member row this test made
    std::string savedEmail_ = gUserEmail;
    int savedWait_ = gJoinInstallerWaitMs;
};

TEST_F(ServerSessionJoinWindow, FilingAJoinKeepsTheSessionAndItsHandOverAsksFirst)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    load(env);
    openManager();
    const std::filesystem::path team = teamFile();
    const std::string before = bytesOf(team);
    installAsTheOffice();
    openLeagueForJoining(env);
    gJoinInstallerWaitMs = 0;
    installModuleServices(); // the join window hands its league over to the installer as the program does

    FORM36_Display("Form1");
    kit::test::waitIdle();
    ASSERT_TRUE(waitFor([this] {
        const auto items = kJoinLeague.items(JoinLeagueControl::PublicLeagues);
        return std::find(items.begin(), items.end(), joined_) != items.end();
    })) << "the join window does not list the open league";
    const auto items = kJoinLeague.items(JoinLeagueControl::PublicLeagues);
    ASSERT_TRUE(kit::test::chooseItem(kJoinLeague.name(), kJoinLeague.id(JoinLeagueControl::PublicLeagues),
                                      static_cast<int>(std::find(items.begin(), items.end(), joined_) - items.begin())));
    kit::test::waitIdle();
    ASSERT_TRUE(waitFor([] { return kJoinLeague.call(kit::lvRowCount, JoinLeagueControl::Franchises) == 2; }));
    ASSERT_TRUE(clickFranchise("Grays"));
    ASSERT_EQ(kJoinLeague.text(JoinLeagueControl::AdoptedTeam), " Grays");
    kJoinLeague.setText(JoinLeagueControl::TeamName, "Grays Nine");
    kit::test::scriptAnswer("Yes"); // "Verify Team Name"
    ASSERT_TRUE(hlxtest::realClick(kJoinLeague.name(), kJoinLeague.id(JoinLeagueControl::Join)));
    kit::test::waitIdle();
    ASSERT_TRUE(waitFor([] { return kit::formExists(kJoinStatus.name()); })) << "the request was not filed";
    kit::test::waitIdle();

    // the request is filed: the session on the other league goes on
    std::vector<kit::test::RecordedBox> boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u) << boxes.back().title;
    EXPECT_EQ(boxes[0].title, "Verify Team Name");
    EXPECT_TRUE(kit::formExists(kMainWindow.name())) << "filing the join ended the session unasked";
    EXPECT_TRUE(kit::formExists(kManagerControls.name()));
    EXPECT_EQ(form2SessionLeague(), alias_);

    // the league office completes the join
    const std::string host =
        std::string(HLX_SOURCE_DIR) + "/tools/league-server/join-host '" + env.serverDir + "' --once --step";
    for (int step = 0; step < 2; ++step) {
        ASSERT_EQ(std::system(host.c_str()), 0);
        kit::test::sendEvent(kJoinStatus, JoinStatusControl::PollTimer, kit::EvTimer, 0);
        kit::test::waitIdle();
    }
    ASSERT_EQ(gJoinInstallStr, "PASS|*|" + joined_);
    // the completion's ticks: the installer opens and validates, then the join goes on (the
    // question may come while the installer validates, or at the next tick: it is answered
    // whenever it comes, as the owner answers it)
    kit::test::scriptAnswer("No"); // "End Session"
    kit::test::sendEvent(kJoinLeague, JoinLeagueControl::CompletionTimer, kit::EvTimer, 0);
    ASSERT_TRUE(waitFor([] { return leagueInstallerState() != 0; })) << "the installer never validated the account";
    kit::test::waitIdle();
    kit::test::sendEvent(kJoinLeague, JoinLeagueControl::CompletionTimer, kit::EvTimer, 0);
    kit::test::waitIdle();

    ASSERT_NO_FATAL_FAILURE(takeBoxesAskedEndSessionFirst(1u, boxes));
    EXPECT_TRUE(kit::formExists(kMainWindow.name()));
    EXPECT_TRUE(kit::formExists(kManagerControls.name()));
    EXPECT_EQ(form2SessionLeague(), alias_);
    EXPECT_EQ(bytesOf(team), before);
    EXPECT_FALSE(std::filesystem::exists(folder().parent_path() / joined_)) << "the joined league was installed";
    EXPECT_EQ(kLeagueInstaller.text(LeagueInstallerControl::Status),
              "You have joined the " + joined_ + " league. It is NOT installed while the " + alias_ +
                  " League session is open: end that session, then install " + joined_ +
                  " with INSTALL/RESTORE in the launcher.");

    // the installer's EXIT, pressed with the pointer, closes the installer alone
    ASSERT_TRUE(hlxtest::realClick(kLeagueInstaller.name(), kLeagueInstaller.id(LeagueInstallerControl::Exit)));
    kit::test::waitIdle();
    EXPECT_FALSE(kit::formExists(kLeagueInstaller.name()));
    EXPECT_TRUE(kit::formExists(kMainWindow.name())) << "the installer's EXIT ended the session unasked";
    EXPECT_EQ(form2SessionLeague(), alias_);
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

// The join window's timer ticks on while its completion waits for the
// installer to open: a tick delivered in that wait (once the account is
// validated) goes on with the install, whose "End Session" the owner answers
// No. The waiting tick then leaves the installer's word as it is: the league
// is joined and named, not said to be missing from the account.
TEST_F(ServerSessionJoinWindow, ATickDuringTheInstallersOpeningLeavesItsWordOnTheKeptSession)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    load(env);
    openManager();
    installAsTheOffice();
    openLeagueForJoining(env);
    gJoinInstallerWaitMs = 0;
    installModuleServices();
    // the tick the timer delivers while the completion waits for the installer
    const auto openInstaller = moduleServices().installerOpen;
    int nestedTicks = 0;
    moduleServices().installerOpen = [openInstaller, &nestedTicks](const std::string& alias) {
        openInstaller(alias);
        EXPECT_TRUE(waitFor([] { return leagueInstallerState() != 0; })) << "the installer never validated";
        kit::test::waitIdle();
        ++nestedTicks;
        kit::test::sendEvent(kJoinLeague, JoinLeagueControl::CompletionTimer, kit::EvTimer, 0);
        kit::test::waitIdle();
    };

    FORM36_Display("Form1");
    kit::test::waitIdle();
    ASSERT_TRUE(waitFor([this] {
        const auto items = kJoinLeague.items(JoinLeagueControl::PublicLeagues);
        return std::find(items.begin(), items.end(), joined_) != items.end();
    })) << "the join window does not list the open league";
    const auto items = kJoinLeague.items(JoinLeagueControl::PublicLeagues);
    ASSERT_TRUE(kit::test::chooseItem(kJoinLeague.name(), kJoinLeague.id(JoinLeagueControl::PublicLeagues),
                                      static_cast<int>(std::find(items.begin(), items.end(), joined_) - items.begin())));
    kit::test::waitIdle();
    ASSERT_TRUE(waitFor([] { return kJoinLeague.call(kit::lvRowCount, JoinLeagueControl::Franchises) == 2; }));
    ASSERT_TRUE(clickFranchise("Grays"));
    kJoinLeague.setText(JoinLeagueControl::TeamName, "Otters");
    kit::test::scriptAnswer("Yes"); // "Verify Team Name"
    ASSERT_TRUE(hlxtest::realClick(kJoinLeague.name(), kJoinLeague.id(JoinLeagueControl::Join)));
    ASSERT_TRUE(waitFor([] { return kit::formExists(kJoinStatus.name()); })) << "the request was not filed";
    kit::test::waitIdle();
    ASSERT_EQ(kit::test::takeRecordedBoxes().size(), 1u);
    const std::string host =
        std::string(HLX_SOURCE_DIR) + "/tools/league-server/join-host '" + env.serverDir + "' --once --step";
    for (int step = 0; step < 2; ++step) {
        ASSERT_EQ(std::system(host.c_str()), 0);
        kit::test::sendEvent(kJoinStatus, JoinStatusControl::PollTimer, kit::EvTimer, 0);
        kit::test::waitIdle();
    }
    ASSERT_EQ(gJoinInstallStr, "PASS|*|" + joined_);

    kit::test::scriptAnswer("No"); // "End Session", asked by the tick in the wait
    kit::test::sendEvent(kJoinLeague, JoinLeagueControl::CompletionTimer, kit::EvTimer, 0);
    kit::test::waitIdle();
    ASSERT_EQ(nestedTicks, 1);
    std::vector<kit::test::RecordedBox> boxes;
    ASSERT_NO_FATAL_FAILURE(takeBoxesAskedEndSessionFirst(1u, boxes));
    EXPECT_EQ(form2SessionLeague(), alias_);
    EXPECT_EQ(kLeagueInstaller.text(LeagueInstallerControl::Status),
              "You have joined the " + joined_ + " league. It is NOT installed while the " + alias_ +
                  " League session is open: end that session, then install " + joined_ +
                  " with INSTALL/RESTORE in the launcher.");
    // the timer's next tick asks nothing again and says nothing else
    kit::test::sendEvent(kJoinLeague, JoinLeagueControl::CompletionTimer, kit::EvTimer, 0);
    kit::test::waitIdle();
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
    EXPECT_EQ(kLeagueInstaller.text(LeagueInstallerControl::Status).rfind("You have joined the " + joined_, 0), 0u);

    // the installer's EXIT, pressed with the pointer: the join is done, its
    // window (its franchise list now stale) closes with the installer; the session stays
    ASSERT_TRUE(hlxtest::realClick(kLeagueInstaller.name(), kLeagueInstaller.id(LeagueInstallerControl::Exit)));
    kit::test::waitIdle();
    EXPECT_FALSE(kit::formExists(kLeagueInstaller.name()));
    EXPECT_FALSE(kit::formExists(kJoinLeague.name())) << "the join window stayed, stale";
    EXPECT_EQ(form2SessionLeague(), alias_);
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

// The join completed while the owner plays another league, its hand-over
// answered No: the owner then installs the joined league himself (Install
// pressed with the pointer, the session ended when asked). The join completes
// as when its hand-over installs the league: the owner is told, the join
// window and the installer close, and the chat the join closed comes back.
TEST_F(ServerSessionJoinWindow, TheOwnersOwnInstallOfTheJoinedLeagueCompletesTheJoin)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    openRealLauncher();
    load(env);
    installAsTheOffice();
    openLeagueForJoining(env);
    gJoinInstallerWaitMs = 0;
    installModuleServices();
    // the joined league's packet waits on the server, its first team the franchise joined
    datagen::PacketOptions o;
    o.alias = joined_;
    o.teams = 4;
    o.seed = 11;
    const datagen::GeneratedPacket packet = datagen::generatePacket(o);
    {
        const std::filesystem::path zip = tmp_ / "zips" / packet.fileName;
        std::filesystem::create_directories(zip.parent_path());
        std::string error;
        ASSERT_TRUE(datagen::writeZipArchive(zip, packet.members, &error)) << error;
        std::ifstream in(zip, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        hlxtest::adminExec(env, "INSERT INTO `blobs` (`lg`,`typ`,`rFlag`,`name1`,`data1`) VALUES ('" + joined_ +
                                    "','Z','0','" + packet.fileName + "'," + hlxtest::sqlBytes(bytes) + ")");
        hlxtest::adminExec(env, "UPDATE `property` SET `pass` = '" + packet.ownerPassword + "' WHERE `lg` = '" +
                                    joined_ + "' AND `tm` = 1");
    }
    const std::filesystem::path joinedFolder = folder().parent_path() / joined_;
    const hlxtest::AtScopeEnd cleanUp([this, joinedFolder] {
        hlxtest::adminExec(env_, "DELETE FROM `blobs` WHERE `lg` IN ('" + joined_ + "','" + alias_ + "')");
        hlxtest::adminExec(env_, "DELETE FROM `send_audit` WHERE `league` = '" + alias_ + "'");
        std::error_code ec;
        std::filesystem::remove_all(joinedFolder, ec);
    });
    FORM19_Display("Form1");
    kit::test::waitIdle();
    ASSERT_TRUE(kit::formExists("FORM19"));

    FORM36_Display("Form1");
    kit::test::waitIdle();
    ASSERT_TRUE(waitFor([this] {
        const auto items = kJoinLeague.items(JoinLeagueControl::PublicLeagues);
        return std::find(items.begin(), items.end(), joined_) != items.end();
    })) << "the join window does not list the open league";
    const auto items = kJoinLeague.items(JoinLeagueControl::PublicLeagues);
    ASSERT_TRUE(kit::test::chooseItem(kJoinLeague.name(), kJoinLeague.id(JoinLeagueControl::PublicLeagues),
                                      static_cast<int>(std::find(items.begin(), items.end(), joined_) - items.begin())));
    kit::test::waitIdle();
    ASSERT_TRUE(waitFor([] { return kJoinLeague.call(kit::lvRowCount, JoinLeagueControl::Franchises) == 2; }));
    ASSERT_TRUE(clickFranchise("Grays"));
    kJoinLeague.setText(JoinLeagueControl::TeamName, "Otters");
    kit::test::scriptAnswer("Yes"); // "Verify Team Name"
    ASSERT_TRUE(hlxtest::realClick(kJoinLeague.name(), kJoinLeague.id(JoinLeagueControl::Join)));
    ASSERT_TRUE(waitFor([] { return kit::formExists(kJoinStatus.name()); })) << "the request was not filed";
    kit::test::waitIdle();
    ASSERT_EQ(kit::test::takeRecordedBoxes().size(), 1u);
    EXPECT_FALSE(kit::formExists("FORM19")) << "the chat stayed open while the request runs";
    const std::string host =
        std::string(HLX_SOURCE_DIR) + "/tools/league-server/join-host '" + env.serverDir + "' --once --step";
    for (int step = 0; step < 2; ++step) {
        ASSERT_EQ(std::system(host.c_str()), 0);
        kit::test::sendEvent(kJoinStatus, JoinStatusControl::PollTimer, kit::EvTimer, 0);
        kit::test::waitIdle();
    }
    ASSERT_EQ(gJoinInstallStr, "PASS|*|" + joined_);
    // the packet's team is the franchise the owner now holds
    hlxtest::adminExec(env, "UPDATE `property` SET `tmname` = '" + packet.league.gTeamName.get(1) +
                                "' WHERE `lg` = '" + joined_ + "' AND `tm` = 1");
    kit::test::sendEvent(kJoinLeague, JoinLeagueControl::CompletionTimer, kit::EvTimer, 0);
    ASSERT_TRUE(waitFor([] { return leagueInstallerState() != 0; })) << "the installer never validated the account";
    kit::test::waitIdle();
    kit::test::scriptAnswer("No"); // "End Session": the session stays, the league is not installed
    kit::test::sendEvent(kJoinLeague, JoinLeagueControl::CompletionTimer, kit::EvTimer, 0);
    kit::test::waitIdle();
    std::vector<kit::test::RecordedBox> boxes;
    ASSERT_NO_FATAL_FAILURE(takeBoxesAskedEndSessionFirst(1u, boxes));
    ASSERT_FALSE(std::filesystem::exists(joinedFolder));
    ASSERT_TRUE(kit::formExists(kJoinLeague.name()));

    // the owner's own install of the joined league (the list shows it, as the
    // hand-over chose it), his session ended when asked
    ASSERT_EQ(kLeagueInstaller.text(LeagueInstallerControl::Leagues), joined_);
    kit::test::scriptAnswer("Yes"); // "End Session"
    ASSERT_TRUE(hlxtest::realClick(kLeagueInstaller.name(), kLeagueInstaller.id(LeagueInstallerControl::Install)));
    ASSERT_TRUE(waitFor([] { return leagueInstallerInstalling().empty() && !gSendChangesThread.isActive(); },
                        std::chrono::seconds(60)));
    kit::test::waitIdle();
    ASSERT_NO_FATAL_FAILURE(takeBoxesAskedEndSessionFirst(1u, boxes));
    EXPECT_FALSE(kit::formExists(kMainWindow.name()));
    ASSERT_TRUE(std::filesystem::exists(joinedFolder)) << kLeagueInstaller.text(LeagueInstallerControl::Status);

    // the join window's timer ticks: the join completes
    kit::test::scriptAnswer("OK"); // "League Installation Complete"
    if (kit::formExists(kJoinLeague.name()))
        kit::test::sendEvent(kJoinLeague, JoinLeagueControl::CompletionTimer, kit::EvTimer, 0);
    kit::test::waitIdle();
    boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u) << "the owner was not told the join is complete";
    EXPECT_EQ(boxes[0].title, "League Installation Complete");
    EXPECT_EQ(kit::msgBoxShownText(boxes[0].text), joined_ + " has been successfully installed and is ready to use.");
    EXPECT_FALSE(kit::formExists(kJoinLeague.name())) << "the join window stayed, stale";
    EXPECT_FALSE(kit::formExists(kLeagueInstaller.name()));
    EXPECT_TRUE(kit::formExists("FORM19")) << "the chat the join closed did not come back";
    EXPECT_FALSE(kit::formExists(kMainWindow.name())) << "a session began unasked";
    kit::formClose("FORM19");
    kit::test::waitIdle();
    ASSERT_TRUE(waitFor([] { return !gTradeScanThread.isActive() && !gLogoSyncThread.isActive(); }));
}

// A custom league built while the owner plays another league: its hand-over
// to the installer leaves the session to the installer's question, and No
// keeps it.
TEST_F(ServerSessionJoinWindow, ABuiltCustomLeaguesHandOverAsksFirst)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    load(env);
    openManager();
    installAsTheOffice();
    installModuleServices(); // the designer hands its league over to the installer as the program does
    joined_ = hlxtest::uniqueName("Cust");
    const std::string id = std::to_string(gUserId);
    hlxtest::adminExec(env, "INSERT INTO `property` (`userid`,`lg`,`alias`,`tm`,`tmname`) VALUES (" + id + ",'" +
                                joined_ + "','" + joined_ + "',1,'Riverside Grays')");
    hlxtest::adminExec(env, "INSERT INTO `custom` (`userid`,`username`,`pass_code`,`action`,`league`,`lg_alias`) "
                            "VALUES (" + id + ",'" + gUserName + "','77','Completed','" + joined_ + "','" + joined_ + "')");
    const long request = std::atol(
        hlxtest::adminScalar(env, "SELECT MAX(`id`) FROM `custom` WHERE `lg_alias` = '" + joined_ + "'").c_str());
    FORM30_Display("Form1");
    ASSERT_TRUE(waitFor([] { return kit::formExists(kLeagueDesigner.name()); }));
    kit::test::waitIdle();

    kit::test::scriptAnswer("No"); // "End Session"
    designerRequestPending(request);
    kit::test::sendEvent(kLeagueDesigner, LeagueDesignerControl::RequestTimer, kit::EvTimer, 0);
    ASSERT_TRUE(waitFor([] { return !designerRequestFollowed(); }));
    ASSERT_TRUE(waitFor([] { return leagueInstallerState() != 0; })) << "the installer never validated the account";
    kit::test::waitIdle();

    std::vector<kit::test::RecordedBox> boxes;
    ASSERT_NO_FATAL_FAILURE(takeBoxesAskedEndSessionFirst(1u, boxes));
    EXPECT_TRUE(kit::formExists(kMainWindow.name())) << "the built league's hand-over ended the session unasked";
    EXPECT_EQ(form2SessionLeague(), alias_);
    const std::string status = kLeagueInstaller.text(LeagueInstallerControl::Status);
    EXPECT_EQ(status.rfind("You have joined the " + joined_ + " league. It is NOT installed", 0), 0u) << status;
}

// ---- the launcher and the installer -------------------------------------------------------------

// The installer replaces the leagues the program holds (its Exit ends a
// session): while it is open, BEGIN SESSION pressed on the launcher (reached
// past the installer) begins no session and brings the installer forward; in
// its uninstall step the uninstall window comes forward above it. Once the
// installer is closed the button begins the session.
class ServerLauncherUnderTheInstaller : public SessionInstallFixture {
protected:
    void pressBeginSession()
    {
        ASSERT_TRUE(kit::formBringForward("FORM1"));
        kit::test::waitIdle();
        ASSERT_EQ(kit::formStackOrder().front(), "FORM1");
        kLauncherWindow.setText(LauncherWindowControl::LeagueSelector, alias_);
        ASSERT_TRUE(hlxtest::realClick("FORM1", kLauncherWindow.id(LauncherWindowControl::OpenMainWindow)));
        kit::test::waitIdle();
    }
};

TEST_F(ServerLauncherUnderTheInstaller, BeginSessionBringsTheInstallerForwardAndBeginsNoSession)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    installPacket(leagueOptions(0));
    openRealLauncher();
    installAsTheOffice();
    gRequestLeague.clear(); // no league requested by a join or a design of another test
    ASSERT_TRUE(pointerClick("FORM1", kLauncherWindow.id(LauncherWindowControl::Install)));
    ASSERT_TRUE(waitFor([] { return leagueInstallerState() != 0; })) << "the installer never validated the account";
    kit::test::waitIdle();
    kit::test::takeRecordedBoxes();

    kit::test::scriptAnswer("OK");
    ASSERT_NO_FATAL_FAILURE(pressBeginSession());
    EXPECT_FALSE(kit::formExists(kMainWindow.name())) << "a session began under the installer";
    EXPECT_EQ(kit::formStackOrder().front(), kLeagueInstaller.name());
    // the installer in front already, the owner is told why no session began
    auto said = kit::test::takeRecordedBoxes();
    ASSERT_EQ(said.size(), 1u) << "nothing said why no session began";
    EXPECT_EQ(said[0].title, "Installer Open");
    EXPECT_EQ(kit::msgBoxShownText(said[0].text), "Restore or Re-Install League is open. A session can begin once it "
                                                  "is closed: finish there, then select its Exit.");

    // its uninstall step: the session's league chosen, "Verify Uninstall" Yes
    const std::vector<std::string> listed = kLeagueInstaller.items(LeagueInstallerControl::Leagues);
    const auto at = std::find(listed.begin(), listed.end(), alias_);
    ASSERT_NE(at, listed.end());
    kit::test::scriptAnswer("Yes");
    kLeagueInstaller.post(LeagueInstallerControl::Install, kit::EvPosted, static_cast<int>(at - listed.begin()));
    ASSERT_TRUE(waitFor([] { return kit::formExists(kUninstallRelease.name()); })) << "no uninstall step";
    kit::test::waitIdle();
    kit::test::scriptAnswer("OK");
    ASSERT_NO_FATAL_FAILURE(pressBeginSession());
    EXPECT_FALSE(kit::formExists(kMainWindow.name())) << "a session began over the uninstall step";
    EXPECT_EQ(kit::formStackOrder().front(), kUninstallRelease.name());
    EXPECT_TRUE(kit::formExists(kLeagueInstaller.name()));
    EXPECT_TRUE(std::filesystem::exists(folder() / "Archive"));
    const auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].title, "Verify Uninstall");
    EXPECT_EQ(boxes[1].title, "Installer Open");

    // the installer closed, the button begins the session on the league chosen
    kit::formClose(kUninstallRelease.name());
    kit::formClose(kLeagueInstaller.name());
    kit::test::waitIdle();
    ASSERT_NO_FATAL_FAILURE(pressBeginSession());
    ASSERT_TRUE(kit::formExists(kMainWindow.name()));
    ASSERT_TRUE(waitFor([] { return kMainWindow.itemCount(MainWindowControl::TeamCombo) == 6; }));
    EXPECT_EQ(gLeagueAlias, alias_);
    ASSERT_TRUE(waitFor([] { return !gTradeScanThread.isActive() && !gLogoSyncThread.isActive(); }));
}

// Restore All pressed with a session open (the installer opened by a join's
// hand-over while the owner plays): the session's end is asked once for all
// the leagues. No restores nothing and says so; Yes ends the session once,
// and the window then tells what came of each league.
class ServerRestoreAllInASession : public SessionInstallFixture,
                                   public ::testing::WithParamInterface<const char*> {};

TEST_P(ServerRestoreAllInASession, TheSessionsEndIsAskedOnceAndEveryLeaguesOutcomeTold)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    const bool ended = std::string(GetParam()) == "Yes";
    connect(env);
    openRealLauncher();
    load(env);
    installAsTheOffice();
    gRequestLeague.clear(); // no league requested by a join or a design of another test
    // two more leagues of the account, whose packets the league server has not
    const std::vector<std::string> others = {hlxtest::uniqueName("ra"), hlxtest::uniqueName("rb")};
    const hlxtest::AtScopeEnd dropOthers([this, others] {
        for (const std::string& o : others)
            hlxtest::adminExec(env_, "DELETE FROM `property` WHERE `alias` = '" + o + "'");
    });
    for (const std::string& o : others)
        hlxtest::adminExec(env, "INSERT INTO `property` (`userid`,`lg`,`alias`,`tm`,`pass`,`tmname`) VALUES (" +
                                    std::to_string(gUserId) + ",'Test League','" + o + "',1,'x','Others')");
    leagueInstallerOpenForJoin();
    ASSERT_TRUE(waitFor([] { return leagueInstallerState() != 0; })) << "the installer never validated the account";
    kit::test::waitIdle();
    ASSERT_EQ(kLeagueInstaller.itemCount(LeagueInstallerControl::Leagues), 3);
    kit::test::takeRecordedBoxes();

    kit::test::scriptAnswer(GetParam()); // "End Session"
    if (ended)
        kit::test::scriptAnswer("No"); // "Verify Uninstall" of the session's league: it stays
    ASSERT_TRUE(hlxtest::realClick(kLeagueInstaller.name(), kLeagueInstaller.id(LeagueInstallerControl::RestoreAll)));
    ASSERT_TRUE(waitFor([] { return kLeagueInstaller.enabled(LeagueInstallerControl::Exit) &&
                                    leagueInstallerInstalling().empty(); }, std::chrono::seconds(60)))
        << "the restore never gave the window back";
    ASSERT_TRUE(waitFor([] { return !gSendChangesThread.isActive(); }, std::chrono::seconds(60)));
    kit::test::waitIdle();

    std::vector<kit::test::RecordedBox> boxes;
    ASSERT_NO_FATAL_FAILURE(takeBoxesAskedEndSessionFirst(ended ? 2u : 1u, boxes));
    EXPECT_NE(boxes[0].text.find("End the session and restore all leagues now?"), std::string::npos)
        << boxes[0].text;
    const std::string status = kLeagueInstaller.text(LeagueInstallerControl::Status);
    EXPECT_TRUE(std::filesystem::exists(folder() / "Archive")) << "the session's league went";
    if (!ended) {
        EXPECT_TRUE(kit::formExists(kMainWindow.name())) << "No ended the session";
        EXPECT_EQ(form2SessionLeague(), alias_);
        EXPECT_EQ(status, "No league restored. A league is open in the main window: EXIT it to the portal, then "
                          "select 'Restore All Leagues' again.");
        for (const std::string& o : others)
            EXPECT_FALSE(std::filesystem::exists(folder().parent_path() / o));
        return;
    }
    EXPECT_EQ(boxes[1].title, "Verify Uninstall");
    EXPECT_FALSE(kit::formExists(kMainWindow.name()));
    // one line for each league, in the list's order
    std::vector<std::string> lines;
    for (size_t start = 0;;) {
        const size_t end = status.find('\n', start);
        std::string line = status.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    const std::vector<std::string> listed = kLeagueInstaller.items(LeagueInstallerControl::Leagues);
    ASSERT_EQ(lines.size(), listed.size()) << status;
    for (size_t i = 0; i < listed.size(); ++i) {
        if (listed[i] == alias_)
            EXPECT_EQ(lines[i], alias_ + " is already installed locally and was left as it is.");
        else
            EXPECT_EQ(lines[i].rfind(listed[i] + " NOT installed. The installation packet could not be retrieved.",
                                     0),
                      0u)
                << lines[i];
    }
    hlxtest::adminExec(env, "DELETE FROM `blobs` WHERE `lg` = '" + alias_ + "'");
    hlxtest::adminExec(env, "DELETE FROM `send_audit` WHERE `league` = '" + alias_ + "'");
}

INSTANTIATE_TEST_SUITE_P(Answers, ServerRestoreAllInASession, ::testing::Values("No", "Yes"),
                         hlxtest::casesNamedBy([](const char* answer) { return std::string(answer); }));

} // namespace
