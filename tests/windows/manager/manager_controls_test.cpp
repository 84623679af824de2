// The manager controls FORM4 over a generated league: opened from the main
// window, the tab strip, the closing's writes and queue, the exit gate with
// the rule check's boxes, and the closing before a result import.
#include "windows/manager/manager_controls_fixture.h"

#include <QCoreApplication>

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>
#include <utility>

#include "app/module_links.h"
#include "kit/formfront.h"
#include "windows/portal/main_window_controls.h"
#include "support/real_pointer.h"
#include "app/registry_all.h"
#include "app/registry_reports.h"
#include "app/registry_workbench.h"
#include "datagen/lib/manager_team.h"
#include "engines/rules/diagnostics.h"
#include "engines/rules/upcoming.h"
#include "frame/dispatch.h"
#include "frame/startup.h"
#include "kit/forms.h"
#include "kit/input.h"
#include "kit/listview.h"
#include "kit/msgbox.h"
#include "kit/units.h"
#include "server/buildcheck.h"
#include "server/importclose.h"
#include "server/newresultlist.h"
#include "server/upload.h"
#include "support/casename.h"
#include "support/pointer_click.h"
#include "support/scope_exit.h"
#include "windows/manager/manager_controls_state.h"
#include "windows/manager/manager_tab_contracts.h"
#include "windows/manager/manager_tab_draft_controls.h"
#include "windows/manager/manager_tab_hitting_controls.h"
#include "windows/manager/manager_tab_lineups_controls.h"
#include "windows/manager/manager_tab_pitching.h"
#include "windows/manager/manager_tab_rotation.h"
#include "windows/manager/manager_tab_trades.h"
#include "windows/manager/manager_tabs.h"
#include "windows/manager/workbench_key.h"
#include "leaguedata/workbench_state.h"
#include "ui/module_services.h"
#include "windows/workbench/player_workbench_controls.h"

namespace {

using hlxtest::ManagerControlsFixture;
using hlxtest::waitFor;
using C = ManagerControlsControl;
namespace fs = std::filesystem;

template <typename E>
int id(E c)
{
    return static_cast<int>(c);
}

using ServerManagerControls = ManagerControlsFixture;

TEST_F(ServerManagerControls, MainWindowButtonOpensTheFrameOnTheFirstTab)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    load(env);
    EXPECT_EQ(kit::test::hoverTooltip(kMainWindow, MainWindowControl::Manager),
              "Manager Suite: Configure lineups, rotations, trades, rosters, and club operations");
    openManager();

    const std::vector<std::string> captions = {"Rotation Planner", "Pitching",      "Hitting / Defense",
                                               "Lineup Planner",   "Reserve Roster", "Contracts",
                                               "Waiver Wire",      "Draft Planner",  "Trade Negotiator"};
    ASSERT_EQ(kManagerControls.itemCount(C::Tabs), 9);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(trimBlanks(kManagerControls.itemText(C::Tabs, i)), captions[static_cast<size_t>(i)]);
    EXPECT_EQ(kit::controlText(kManagerControls.name(), 0), "Manager Controls - Player Personnel");
    EXPECT_EQ(kManagerControls.text(C::Title), "Pitching Rotation");
    EXPECT_TRUE(kManagerControls.layerVisible(1));
    EXPECT_EQ(kit::test::hoverTooltip(kManagerControls, C::Exit), "Save Changes and Exit");
    EXPECT_TRUE(fs::exists(leagueFile("a_file4.orf")));
    EXPECT_TRUE(fs::exists(leagueFile("a_file4.dra")));
    // a second press brings back the one window, minimised or not
    kit::formMinimise(kManagerControls.name(), true);
    ASSERT_TRUE(kit::test::click(kMainWindow, MainWindowControl::Manager));
    kit::test::waitIdle();
    EXPECT_FALSE(kit::formMinimised(kManagerControls.name()));
    int forms = 0;
    for (const std::string& f : kit::formNames())
        forms += f == kManagerControls.name();
    EXPECT_EQ(forms, 1);
}

// The toolbar's manager button sends an open statistical reports window to
// the back before it opens the manager controls in front.
TEST_F(ServerManagerControls, OpeningPutsTheStatisticalReportsBehind)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    registerReportsWindows();
    load(env);
    ASSERT_TRUE(kit::test::click(kMainWindow, MainWindowControl::Stats));
    kit::test::waitIdle();
    ASSERT_TRUE(kit::formExists("FORM31"));
    ASSERT_EQ(kit::formStackOrder().front(), "FORM31");
    openManager();
    const std::vector<std::string> order = kit::formStackOrder();
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.front(), kManagerControls.name());
    EXPECT_EQ(order.back(), "FORM31");
    kit::formClose("FORM31");
    kit::test::waitIdle();
}

TEST_F(ServerManagerControls, ChoosingATabShowsItsLayerAndTitle)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    load(env);
    openManager();
    // a probe on each tab layer shows which layer is on screen
    for (int layer = 1; layer <= 9; ++layer)
        ASSERT_TRUE(kit::controlCreate(kManagerControls.name(), 9000 + layer, kit::ControlKind::Label, "", 40, 20, 5,
                                       1, layer));
    const struct {
        int index;
        const char* title;
    } cases[] = {{2, "Batting and Defense"}, {8, "Trade Negotiator"}, {4, "Reserve Roster"}, {0, "Pitching Rotation"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        ASSERT_TRUE(kit::test::chooseItem(kManagerControls, C::Tabs, c.index));
        kit::test::waitIdle();
        EXPECT_EQ(kManagerControls.text(C::Title), c.title);
        for (int layer = 1; layer <= 9; ++layer)
            EXPECT_EQ(kManagerControls.layerVisible(layer), layer == c.index + 1) << layer;
    }
}

// The window opens at least 158 columns wide while its tabs are designed for
// 127: the tables of the tabs stretch with the window's width, and their
// columns up to the last one named stand whole inside the table.
TEST_F(ServerManagerControls, TabTablesUseTheWindowsWidthWithTheirColumnsWhole)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    load(env);
    openManager();
    const std::string f = kManagerControls.name();
    const kit::Place window = kit::formPlaceOf(f);
    ASSERT_GE(window.width, 158);
    const struct {
        int index;  // on the tab strip
        int list;   // the table
        int column; // a column (display position) ...
        int room;   // ... that starts at least this many columns inside the table
        double right; // the table's right edge in the 127 columns of the design
    } cases[] = {
        {0, id(RotationControl::Eligible), 15, 5, 126},    // SHO, whole
        {0, id(RotationControl::Upcoming), 13, 24, 126},   // Visiting Team, whole
        {1, id(PitchingControl::Staff), 21, 6, 126.25},    // SPHK, whole
        {2, id(HittingControl::RosterList), 20, 8, 126.25}, // STEAL, whole
        {5, 1295, 15, 20, 85.5}, // the batters' contracts: "Expiration Notice" readable
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("tab " + std::to_string(c.index + 1) + ", list " + std::to_string(c.list));
        ASSERT_TRUE(kit::test::chooseItem(kManagerControls, C::Tabs, c.index));
        kit::test::waitIdle();
        const kit::Place p = kit::controlPlaceOf(f, c.list);
        EXPECT_NEAR(p.column + p.width, c.right * window.width / 127, 0.25) << "the table does not follow the window";
        int start = 0;
        for (int k = 0; k < c.column; ++k)
            start += kit::lvColumnWidth(f, c.list, k);
        // the table's frame and its vertical scroll bar take at most 20 pixels
        EXPECT_LE(start + kit::columnsToPixels(c.room), kit::columnsToPixels(p.width) - 20)
            << "column " << c.column << " is cut";
    }
}

// The workbench cell of a pitcher's row on the pitching tab opens the player
// workbench on that pitcher.
TEST_F(ServerManagerControls, PitchingTabWorkbenchCellOpensTheWorkbenchOnThatPitcher)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    struct EmptyAfter {
        ~EmptyAfter() { moduleServices() = ModuleServices{}; }
    } emptyAfter;
    installWorkbenchServiceAlone();
    load(env);
    openManager();
    ASSERT_TRUE(kit::test::chooseItem(kManagerControls, C::Tabs, 1)); // "Pitching"
    kit::test::waitIdle();
    const LeagueData& d = gLeague;
    const int me = d.gMyTeam;
    int slot = -1;
    for (int s = d.prLimit; s >= 0 && slot < 0; --s) // a pitcher down the list, not the first row
        if (d.gPitcherName.value(me, s) != "OPEN" && s > 0)
            slot = s;
    ASSERT_GT(slot, 0);
    const std::string f = kManagerControls.name();
    const int staff = id(PitchingControl::Staff);
    kit::lvEnsureVisible(f, staff, slot);
    kit::test::waitIdle();
    int x = 0, y = 0;
    ASSERT_TRUE(kit::test::itemPlace(f, staff, slot, x, y));
    x = 1 + kit::lvColumnWidth(f, staff, 0) / 2; // the workbench cell, the row's first
    ASSERT_TRUE(kit::test::pointerPress(f, staff, x, y));
    ASSERT_TRUE(kit::test::pointerRelease(f, staff, x, y));
    kit::test::waitIdle();
    ASSERT_TRUE(kit::formExists(kWorkbench.name()));
    EXPECT_EQ(gWorkbenchPlayer, workbenchPlayerKey(2, me, 2, slot));
    EXPECT_EQ(workbenchKeyNumber(gWorkbenchPlayer, 2), d.gPitcherNumber.value(me, slot));
    EXPECT_EQ(kWorkbench.text(WorkbenchControl::PlayerName),
              workbenchKeyField(gWorkbenchPlayer, 7) + ", " + workbenchKeyField(gWorkbenchPlayer, 8));
    kit::formClose(kWorkbench.name());
    kit::test::waitIdle();
}

// What a closing queues, by the league's phase and what changed.
TEST_F(ServerManagerControls, ClosingQueuesOnlyWhatChangedOrTheDraftPhaseAsks)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    load(env);
    const struct Case {
        const char* name;
        const char* phase;
        bool changeRotation;
        bool team, card, sender;
    } cases[] = {
        {"nothing changed between sim dates", "dates=3", false, false, false, false},
        {"a rotation slot changed", "dates=3", true, true, false, true},
        {"a draft phase with nothing changed", "draft=1", false, false, true, true},
    };
    // a first closing stores what every closing settles (unfinished lineup
    // rows cleared, the "Drop W,T" box as 0 or 1)
    setPhase("dates=3");
    openManager();
    kit::formClose(kManagerControls.name());
    kit::test::waitIdle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gSendChangesThread.waitForEnd([] { kit::test::waitIdle(); });
        sendQueueOverwrite(gLeagueAlias, "");
        setPendingSend(false, std::string());
        setPhase(c.phase);
        openManager();
        if (c.changeRotation)
            swapRotation();
        const std::string before = bytesOf(teamFile());
        kit::formClose(kManagerControls.name());
        kit::test::waitIdle();

        const ManagerClosing closing = lastManagerClosing();
        EXPECT_FALSE(kit::formExists(kManagerControls.name()));
        EXPECT_TRUE(closing.teamWritten);
        EXPECT_EQ(closing.teamQueued, c.team);
        EXPECT_EQ(closing.draftQueued, c.card);
        EXPECT_EQ(closing.senderStarted, c.sender);
        EXPECT_EQ(bytesOf(teamFile()) != before, c.changeRotation) << "the team file changed";
        EXPECT_EQ(queued('C'), c.team);
        EXPECT_EQ(queued('D'), c.card);
        EXPECT_EQ(changesPending(), c.sender);
        for (const char* snapshot : {"a_file4.orf", "b_file4.orf", "a_file4.dra", "b_file4.dra"})
            EXPECT_FALSE(fs::exists(leagueFile(snapshot))) << snapshot;
    }
}

// Changes the league refuses because newer results wait on the server are
// dropped from the queue, never sent: the alert says they were not recorded,
// and Manager Controls opened again shows what is stored (the plan before
// them), not the refused plan. Changes the league records are kept.
TEST_F(ServerManagerControls, RefusedChangesGoBackToWhatIsStored)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    load(env);
    setPhase("dates=3");
    openManager();
    kit::formClose(kManagerControls.name()); // a first closing settles what every closing stores
    kit::test::waitIdle();
    gSendChangesThread.waitForEnd([] { kit::test::waitIdle(); });
    struct Stamp { // the commissioner's newer set, for this test only
        const hlxtest::LeagueServerEnv& env;
        std::string league;
        ~Stamp() { hlxtest::adminExec(env, "DELETE FROM `stamps` WHERE `league`='" + league + "'"); }
    } stamp{env, alias_};
    gThreadsHold.store(false); // the uploads of this test reach the server
    const int me = gLeague.gMyTeam;
    const auto stored = std::make_pair(gLeague.gRotation.get(me, 1), gLeague.gRotation.get(me, 2));
    const std::string storedFile = bytesOf(teamFile());
    for (const bool newer : {true, false}) {
        SCOPED_TRACE(newer ? "newer results wait on the server" : "the loaded set is the newest");
        hlxtest::adminExec(env, "DELETE FROM `stamps` WHERE `league`='" + alias_ + "'");
        hlxtest::adminExec(env, "INSERT INTO `stamps`(`username`,`stamp`,`league`) VALUES ('commish','" +
                                    std::string(newer ? "9999.1" : gLeague.gPacketId.c_str()) + "','" + alias_ + "')");
        sendQueueOverwrite(gLeagueAlias, "");
        setPendingSend(false, std::string());
        kit::test::takeRecordedBoxes();
        openManager();
        swapRotation();
        const auto changed = std::make_pair(gLeague.gRotation.get(me, 1), gLeague.gRotation.get(me, 2));
        kit::test::scriptAnswer("OK");
        ASSERT_TRUE(hlxtest::pointerClick(kManagerControls, C::Exit));
        kit::test::waitIdle();
        ASSERT_FALSE(kit::formExists(kManagerControls.name()));
        ASSERT_TRUE(lastManagerClosing().teamQueued);
        gSendChangesThread.waitForEnd([] { kit::test::waitIdle(); });
        kit::test::waitIdle();
        const std::vector<kit::test::RecordedBox> boxes = kit::test::takeRecordedBoxes();
        bool refused = false;
        for (const kit::test::RecordedBox& b : boxes)
            refused |= b.text.rfind("Your changes were not recorded because new sim results are available", 0) == 0;
        EXPECT_EQ(refused, newer);
        EXPECT_FALSE(queued('C'));
        // Manager Controls opened again shows what the league holds
        openManager();
        const auto shown = std::make_pair(gLeague.gRotation.get(me, 1), gLeague.gRotation.get(me, 2));
        EXPECT_EQ(shown, newer ? stored : changed);
        EXPECT_EQ(bytesOf(teamFile()) == storedFile, newer) << "the team file on disk";
        kit::formClose(kManagerControls.name());
        kit::test::waitIdle();
        gSendChangesThread.waitForEnd([] { kit::test::waitIdle(); });
    }
}

// Refused changes whose team file cannot be put back as it was (here the
// process's file size limit, below the file's size, while the refusal comes
// in): the alert says the file could not be put back and why, and that the
// changes still stand in it; Manager Controls opened again shows them, as
// the file holds them.
TEST_F(ServerManagerControls, RefusedChangesThatCannotGoBackAreToldAsTheyStand)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    load(env);
    setPhase("dates=3");
    openManager();
    kit::formClose(kManagerControls.name()); // a first closing settles what every closing stores
    kit::test::waitIdle();
    gSendChangesThread.waitForEnd([] { kit::test::waitIdle(); });
    struct Stamp { // the commissioner's newer set, for this test only
        const hlxtest::LeagueServerEnv& env;
        std::string league;
        ~Stamp() { hlxtest::adminExec(env, "DELETE FROM `stamps` WHERE `league`='" + league + "'"); }
    } stamp{env, alias_};
    hlxtest::adminExec(env, "DELETE FROM `stamps` WHERE `league`='" + alias_ + "'");
    hlxtest::adminExec(env, "INSERT INTO `stamps`(`username`,`stamp`,`league`) VALUES ('commish','9999.1','" +
                                alias_ + "')");
    sendQueueOverwrite(gLeagueAlias, "");
    setPendingSend(false, std::string());
    kit::test::takeRecordedBoxes();
    const int me = gLeague.gMyTeam;
    const std::string storedFile = bytesOf(teamFile());
    // the change is saved and queued while uploads are held
    openManager();
    swapRotation();
    const auto changed = std::make_pair(gLeague.gRotation.get(me, 1), gLeague.gRotation.get(me, 2));
    ASSERT_TRUE(hlxtest::pointerClick(kManagerControls, C::Exit));
    kit::test::waitIdle();
    ASSERT_FALSE(kit::formExists(kManagerControls.name()));
    ASSERT_TRUE(lastManagerClosing().teamQueued);
    gSendChangesThread.waitForEnd([] { kit::test::waitIdle(); });
    const std::string changedFile = bytesOf(teamFile());
    ASSERT_NE(changedFile, storedFile);
    kit::test::takeRecordedBoxes();
    {
        // files of this process may not grow to the team file's size while the upload is refused
        rlimit before{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
        void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
        const hlxtest::AtScopeEnd restore([&] {
            ::setrlimit(RLIMIT_FSIZE, &before);
            std::signal(SIGXFSZ, handler);
        });
        rlimit small = before;
        small.rlim_cur = storedFile.size() - 1;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        gThreadsHold.store(false);
        kit::test::scriptAnswer("OK");
        ASSERT_TRUE(startSendChangesThread());
        gSendChangesThread.waitForEnd([] { kit::test::waitIdle(); });
        kit::test::waitIdle();
    }
    const std::vector<kit::test::RecordedBox> boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Your changes were not recorded because new sim results are available in the " + alias_ +
                                 " league. Changes must be made from the most recent result set. Your team file could "
                                 "not be put back as it was before those changes (" + std::strerror(EFBIG) +
                                 "): they still stand in it on this computer, and Manager Controls shows them.{!}");
    EXPECT_FALSE(queued('C'));
    EXPECT_EQ(bytesOf(teamFile()), changedFile) << "the team file on disk";
    openManager();
    EXPECT_EQ(std::make_pair(gLeague.gRotation.get(me, 1), gLeague.gRotation.get(me, 2)), changed);
}

TEST_F(ServerManagerControls, OutdatedResultsSaveLocallyQueueNothingAndSaySo)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    load(env);
    setPhase("dates=3");
    sendQueueOverwrite(gLeagueAlias, "Z|");
    openManager();
    swapRotation();
    const std::string before = bytesOf(teamFile());
    kit::test::scriptAnswer("OK");
    kit::formClose(kManagerControls.name());
    kit::test::waitIdle();

    EXPECT_TRUE(bytesOf(teamFile()) != before) << "the change was not saved";
    EXPECT_EQ(queue(), "Z|");
    EXPECT_FALSE(lastManagerClosing().senderStarted);
    EXPECT_FALSE(changesPending());
    const auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Changes Saved - Not Sent");
    EXPECT_NE(boxes[0].text.find("saved on this computer but not sent"), std::string::npos);
}

// Leaving Manager Controls with changes while newer results wait on the
// server asks first: the league would not record them, and the fetch would
// replace them. "Stay" keeps the window and the changes; "Leave" lets them go
// (nothing written or queued, the window's arrays as stored); without a
// change nothing is asked.
TEST_F(ServerManagerControls, LeavingWithChangesWhileNewerResultsWaitAsksFirst)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    load(env);
    setPhase("transactions=0");
    const std::string list = gNewResultLeagues;
    const hlxtest::AtScopeEnd restoreList([list] { gNewResultLeagues = list; });
    gNewResultLeagues = newResultsWith(gNewResultLeagues, gLeagueAlias); // the main window's bulb is lit
    const int me = gLeague.gMyTeam;
    const auto stored = std::make_pair(gLeague.gRotation.get(me, 1), gLeague.gRotation.get(me, 2));
    const std::string storedFile = bytesOf(teamFile());
    openManager();
    swapRotation();
    const auto changed = std::make_pair(gLeague.gRotation.get(me, 1), gLeague.gRotation.get(me, 2));
    kit::test::takeRecordedBoxes();

    for (const char* answer : {"Stay", ""}) {
        SCOPED_TRACE(std::string("answer \"") + answer + "\"");
        kit::test::scriptAnswer(answer);
        ASSERT_TRUE(hlxtest::pointerClick(kManagerControls, C::Exit));
        kit::test::waitIdle();
        const auto boxes = kit::test::takeRecordedBoxes();
        ASSERT_EQ(boxes.size(), 1u) << "the owner is not asked before his changes go";
        EXPECT_EQ(boxes[0].title, kNewerResultsTitle);
        EXPECT_EQ(boxes[0].buttons, "Stay|Leave");
        EXPECT_NE(boxes[0].text.find("cannot be sent"), std::string::npos) << boxes[0].text;
        EXPECT_TRUE(kit::formExists(kManagerControls.name()));
        EXPECT_EQ(std::make_pair(gLeague.gRotation.get(me, 1), gLeague.gRotation.get(me, 2)), changed);
    }

    kit::test::scriptAnswer("Leave");
    ASSERT_TRUE(hlxtest::pointerClick(kManagerControls, C::Exit));
    kit::test::waitIdle();
    const auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u) << (boxes.size() > 1 ? boxes[1].title + ": " + boxes[1].text : "no box");
    EXPECT_EQ(boxes[0].title, kNewerResultsTitle);
    EXPECT_FALSE(kit::formExists(kManagerControls.name()));
    EXPECT_EQ(std::make_pair(gLeague.gRotation.get(me, 1), gLeague.gRotation.get(me, 2)), stored);
    EXPECT_EQ(bytesOf(teamFile()), storedFile) << "the team file on disk";
    EXPECT_FALSE(queued('C'));
    EXPECT_FALSE(changesPending());

    // nothing changed: the window closes without a question
    openManager();
    ASSERT_TRUE(hlxtest::pointerClick(kManagerControls, C::Exit));
    kit::test::waitIdle();
    for (const auto& box : kit::test::takeRecordedBoxes())
        ADD_FAILURE() << box.title << ": " << box.text;
    EXPECT_FALSE(kit::formExists(kManagerControls.name()));
}

// A file that cannot be written is neither compared nor queued; the other goes on.
TEST_F(ServerManagerControls, FileThatCannotBeWrittenIsNotQueued)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    load(env);
    const struct Case {
        const char* name;
        bool blockTeam;
        const char* boxStart;
        bool team, card;
    } cases[] = {
        {"the team file's place is taken", true, "Couldn't write team file.", false, true},
        {"the draft card's place is taken", false, "Error ", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gSendChangesThread.waitForEnd([] { kit::test::waitIdle(); });
        sendQueueOverwrite(gLeagueAlias, "");
        setPendingSend(false, std::string());
        setPhase("draft=1");
        openManager();
        swapRotation();
        // the file's place holds a folder: the write cannot replace it
        const fs::path blocked = c.blockTeam ? teamFile() : cardFile();
        fs::rename(blocked, blocked.string() + ".kept");
        fs::create_directories(blocked / "inside");
        for (int i = 0; i < 4; ++i)
            kit::test::scriptAnswer("OK");
        kit::formClose(kManagerControls.name());
        kit::test::waitIdle();
        kit::test::clearScriptedAnswers();

        const ManagerClosing closing = lastManagerClosing();
        EXPECT_EQ(closing.teamWritten, !c.blockTeam);
        EXPECT_EQ(closing.draftWritten, c.blockTeam);
        EXPECT_EQ(closing.teamQueued, c.team);
        EXPECT_EQ(closing.draftQueued, c.card);
        const auto boxes = kit::test::takeRecordedBoxes();
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes[0].text.rfind(c.boxStart, 0), 0u) << boxes[0].text;
        const std::string written = c.blockTeam ? "b_file4.orf" : "b_file4.dra";
        EXPECT_FALSE(fs::exists(leagueFile(written)));
        fs::remove_all(blocked);
        fs::rename(blocked.string() + ".kept", blocked);
    }
}

// The rotation rule fails; the answer in its box decides.
TEST_F(ServerManagerControls, RuleCheckBoxDecidesWhetherTheWindowCloses)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    load(env);
    const struct Case {
        const char* answer;
        bool closes;
    } cases[] = {
        {"OK, I'LL FIX!", false},
        {"", false}, // the box closed by its close button
        {"ABORT", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("answer \"") + c.answer + "\"");
        setPhase("dates=3");
        setStatusLog("");
        sendQueueOverwrite(gLeagueAlias, "");
        openManager();
        ASSERT_TRUE(kit::test::chooseItem(kManagerControls, C::Tabs, 5));
        kit::test::waitIdle();
        const std::string starter = gLeague.gPitcherName.get(gLeague.gMyTeam, gLeague.gRotation.get(gLeague.gMyTeam, 1));
        emptyFirstStarter();
        const std::string team = bytesOf(teamFile());
        const std::string card = bytesOf(cardFile());
        kit::test::scriptAnswer(c.answer);
        ASSERT_TRUE(kit::test::click(kManagerControls, C::Exit));
        kit::test::waitIdle();

        const auto boxes = kit::test::takeRecordedBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, "Diagnostic Message");
        EXPECT_EQ(boxes[0].buttons, "OK, I'LL FIX!|ABORT");
        EXPECT_EQ(kit::formExists(kManagerControls.name()), !c.closes);
        EXPECT_EQ(gDiagFailed, 0);
        if (c.closes) {
            EXPECT_TRUE(bytesOf(teamFile()) == team) << "the team file was written";
            EXPECT_TRUE(bytesOf(cardFile()) == card) << "the draft card was written";
            EXPECT_EQ(statusLog(), "Alert! " + gLeague.gTeamName.get(gLeague.gMyTeam) +
                                       " changes were not recorded because a diagnostic issue remains unresolved.");
            EXPECT_FALSE(queued('C'));
        } else {
            // the rotation's tab is shown for the fix
            EXPECT_TRUE(kManagerControls.layerVisible(1));
            EXPECT_EQ(kManagerControls.selected(C::Tabs), 0);
            EXPECT_EQ(kManagerControls.text(C::Title), "Pitching Rotation");
            EXPECT_EQ(statusLog(), "");
            gLeague.gPitcherName.set(gLeague.gMyTeam, gLeague.gRotation.get(gLeague.gMyTeam, 1), starter);
            kit::formClose(kManagerControls.name());
            kit::test::waitIdle();
            kit::test::takeRecordedBoxes();
        }
    }
}

// Outside the sim dates, the playoffs and custom leagues only the draft limits are checked.
TEST_F(ServerManagerControls, ExitOutsideTheSimDatesSkipsTheRuleChecks)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    load(env);
    setPhase("transactions=0");
    gLeague.gCustomLeague = 0;
    openManager();
    emptyFirstStarter();
    ASSERT_TRUE(kit::test::click(kManagerControls, C::Exit));
    kit::test::waitIdle();
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
    EXPECT_FALSE(kit::formExists(kManagerControls.name()));
    EXPECT_TRUE(lastManagerClosing().teamWritten);
}

// Before an import the window closes, and has written the team file, by the time the call returns.
TEST_F(ServerManagerControls, ClosesAndWritesBeforeAnImport)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    load(env);
    setPhase("dates=3");
    openManager();
    swapRotation();
    const std::string before = bytesOf(teamFile());
    const auto windows = closeBeforeImportWindows();
    EXPECT_NE(std::find(windows.begin(), windows.end(), kManagerControls.name()), windows.end());
    closeWindowsBeforeImport();
    EXPECT_FALSE(kit::formExists(kManagerControls.name()));
    EXPECT_TRUE(bytesOf(teamFile()) != before) << "the team file was not written";
}

std::atomic<bool> gReleaseSender{false};
// Held until the test lets it go (bounded, so that a closing that waits for
// it ends the test instead of hanging it).
int heldSender(int)
{
    hlxtest::waitFor([] { return gReleaseSender.load(); }, std::chrono::seconds(60), hlxtest::Pump::None);
    return 0;
}

// A closing never waits for the previous upload: the change stays pending
// for the main window's automatic send.
TEST_F(ServerManagerControls, ClosingLeavesTheNextUploadPendingWhileOneRuns)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    load(env);
    setPhase("dates=3");
    openManager();
    swapRotation();
    gReleaseSender.store(false);
    ASSERT_TRUE(gSendChangesThread.start(heldSender, 0));
    kit::formClose(kManagerControls.name());
    kit::test::waitIdle();

    const ManagerClosing closing = lastManagerClosing();
    EXPECT_FALSE(kit::formExists(kManagerControls.name()));
    EXPECT_TRUE(gSendChangesThread.isActive()) << "the closing waited for the running upload";
    EXPECT_TRUE(closing.teamQueued);
    EXPECT_TRUE(closing.senderBusy);
    EXPECT_FALSE(closing.senderStarted);
    EXPECT_TRUE(changesPending());
    EXPECT_EQ(pendingSendLeague(), gLeagueAlias);
    EXPECT_TRUE(queued('C'));
    gReleaseSender.store(true);
    gSendChangesThread.waitForEnd([] { kit::test::waitIdle(); });
}

// An open personnel window is asked to close first; the gate does nothing more on that press.
TEST_F(ServerManagerControls, ExitAsksAnOpenPersonnelWindowToCloseFirst)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    load(env);
    setPhase("transactions=0");
    openManager();
    // a bare form under the pitching overrides' name: it never acts on the
    // request, whether or not the pitching overrides' routines are registered
    routeWindowsExcept({"FORM1", "FORM23", "FORM5"});
    kit::formCreate("FORM5", "pitching overrides", 10, 10, 40, 20);
    kit::test::waitIdle();
    ASSERT_TRUE(kit::formVisible("FORM5"));

    for (int press = 1; press <= 2; ++press) {
        ASSERT_TRUE(kit::test::click(kManagerControls, C::Exit));
        kit::test::waitIdle();
        EXPECT_TRUE(kit::formExists(kManagerControls.name())) << "press " << press;
    }

    kit::formClose("FORM5");
    ASSERT_TRUE(kit::test::click(kManagerControls, C::Exit));
    kit::test::waitIdle();
    EXPECT_FALSE(kit::formExists(kManagerControls.name()));
}

// A layer model reaches the controls of its layer; controls the window lacks are left alone.
TEST_F(ServerManagerControls, LayerModelFillsTheControlsItNames)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    load(env);
    openManager();
    const std::string f = kManagerControls.name();
    using H = HittingControl;
    using P = PitchingControl;
    // the batting tab is made on its first showing
    ASSERT_TRUE(kit::test::chooseItem(kManagerControls, C::Tabs, 2));
    kit::test::waitIdle();
    // the batting tab's combo, slider and label
    for (H c : {H::SacBunt, H::ConcedeTie, H::ActiveRosterBar})
        ASSERT_TRUE(kit::controlExists(f, id(c))) << id(c);
    // the pitching tab has its own box
    if (!kPitchingTab.exists(P::TenthInning)) {
        ASSERT_TRUE(kPitchingTab.create(P::TenthInning, kit::ControlKind::CheckBox, "", 10, 16, 20, 1, 2));
    }
    using F = TabField;
    LayerModel m;
    m.layer = 3;
    m.combos.push_back({F::SacBunt, {"Computer", "Only for a tie at home (9th)"}, 1});
    m.sliders.push_back({F::ConcedeTie, 11, 24, 17});
    m.texts.push_back({F::HittingRosterSize, "Active Roster Size: 25"});
    m.texts.push_back({{F::Strategy, 12}, "no such strategy"});
    m.checks.push_back({F::TenthInning, true});
    m.enabled.push_back({F::SacBunt, false});
    applyLayerModel(m);
    kit::test::waitIdle();

    EXPECT_EQ(kit::items(f, id(H::SacBunt)), (std::vector<std::string>{"Computer", "Only for a tie at home (9th)"}));
    EXPECT_EQ(kit::selectedIndex(f, id(H::SacBunt)), 1);
    EXPECT_FALSE(kit::isEnabled(f, id(H::SacBunt)));
    EXPECT_EQ(kit::sliderValue(f, id(H::ConcedeTie)), 17);
    EXPECT_EQ(kit::controlText(f, id(H::ActiveRosterBar)), "Active Roster Size: 25");
    EXPECT_TRUE(kPitchingTab.checked(P::TenthInning));
    EXPECT_TRUE(tabControlsOf({F::Strategy, 12}).empty());
}

// A tab's controls are made on its first showing. A window that fills a tab
// never shown (the contract signing, the batting overrides on their closing)
// finds it made and filled, and it stays behind the tab on screen, the lineup
// planner's ninth row hidden without the designated hitter.
TEST_F(ServerManagerControls, FillFromOutsideMakesANeverShownTabBehindTheShownOne)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    load(env);
    gLeague.gDesignatedHitter = "N";
    openManager();
    using Co = ContractsTabControl;
    EXPECT_FALSE(kContractsTab.exists(Co::BatterPick));
    form4LayerFill(6);
    form4LayerFill(4);
    kit::test::waitIdle();
    ASSERT_TRUE(kContractsTab.exists(Co::BatterPick));
    EXPECT_GT(kContractsTab.itemCount(Co::BatterPick), 0);
    EXPECT_GT(kit::lvRowCount(kManagerControls.name(), id(Co::Batters)), 0);
    const std::string f = kManagerControls.name();
    const LineupRowControls first = lineupRowControls(1), ninth = lineupRowControls(9);
    ASSERT_TRUE(kit::controlExists(f, first.batterA));
    ASSERT_TRUE(kit::controlExists(f, ninth.batterA));
    EXPECT_TRUE(kManagerControls.layerVisible(1));
    for (int c : {id(Co::BatterPick), first.batterA, ninth.batterA})
        EXPECT_FALSE(kit::isVisible(f, c)) << c;

    ASSERT_TRUE(kit::test::chooseItem(kManagerControls, C::Tabs, 3));
    kit::test::waitIdle();
    EXPECT_TRUE(kit::isVisible(f, first.batterA));
    EXPECT_FALSE(kit::isVisible(f, ninth.batterA));
    EXPECT_FALSE(kit::isVisible(f, id(Co::BatterPick)));
}

// Every value a tab's model names meets a control of that tab, once the tab is shown.
TEST_F(ServerManagerControls, EveryValueOfATabModelMeetsAControlOfTheTab)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    load(env);
    openManager();
    const std::string f = kManagerControls.name();
    for (int tab = 1; tab <= 9; ++tab) {
        SCOPED_TRACE(tab);
        ASSERT_TRUE(kit::test::chooseItem(kManagerControls, C::Tabs, tab - 1));
        kit::test::waitIdle();
        const LayerModel m = Form4_LayerFill(tab, LayerFillContext{});
        std::vector<TabKey> keys;
        for (const TabText& t : m.texts)
            keys.push_back(t.key);
        for (const TabCombo& c : m.combos)
            keys.push_back(c.key);
        for (const TabSlider& s : m.sliders)
            keys.push_back(s.key);
        for (const TabFlag& c : m.checks)
            keys.push_back(c.key);
        for (const TabFlag& e : m.enabled)
            keys.push_back(e.key);
        for (const TabText& p : m.pictures)
            keys.push_back(p.key);
        ASSERT_FALSE(keys.empty());
        for (const TabKey& k : keys) {
            // the draft planner writes the limit labels itself
            if (k.field == TabField::DraftLimitLabel)
                continue;
            const std::vector<int> controls = tabControlsOf(k);
            ASSERT_FALSE(controls.empty()) << static_cast<int>(k.field) << "/" << k.index;
            for (int c : controls)
                EXPECT_TRUE(kit::controlExists(f, c)) << static_cast<int>(k.field) << "/" << k.index << " " << c;
        }
    }
}

} // namespace

namespace {

// The lineup box: "Fix" and a box closed without an answer keep the window
// open on the lineup planner; "Sim-Generated" lets the plan default and goes on.
TEST_F(ServerManagerControls, LineupBoxAnswerDecidesWhetherTheGateGoesOn)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    load(env);
    const struct Case {
        const char* answer;
        bool staysOpen;
    } cases[] = {{"Fix", true}, {"", true}, {"Sim-Generated", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("answer \"") + c.answer + "\"");
        setPhase("dates=3");
        openManager();
        makeRosterPassTheRules();
        emptyHomeLineup();
        kit::test::scriptAnswer(c.answer);
        ASSERT_TRUE(kit::test::click(kManagerControls, C::Exit));
        kit::test::waitIdle();

        const auto boxes = kit::test::takeRecordedBoxes();
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes[0].title, "Lineup Diagnostic") << boxes[0].text;
        EXPECT_EQ(boxes[0].buttons, "Fix|Sim-Generated");
        EXPECT_EQ(kit::formExists(kManagerControls.name()), c.staysOpen);
        if (c.staysOpen) {
            EXPECT_EQ(kManagerControls.selected(C::Tabs), 3);
            EXPECT_EQ(kManagerControls.text(C::Title), "Lineup Planner");
            EXPECT_EQ(gLeague.gLineupPlanMode, 0);
            kit::formClose(kManagerControls.name());
            kit::test::waitIdle();
        } else {
            EXPECT_EQ(gLeague.gLineupPlanMode, 2);
        }
    }
}

// The lineup box shown for real and put away by the owner's hand, Escape or
// its close box (the window manager's close, as Alt+F4): the answer that
// changes nothing, "Fix". The window stays open on the lineup planner and the
// plan keeps its mode; nothing fails over to Sim-Generated.
TEST_F(ServerManagerControls, LineupBoxPutAwayUnansweredCountsAsFix)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    load(env);
    const bool scripted = kit::test::scriptedBoxes();
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "close box");
        setPhase("dates=3");
        openManager();
        makeRosterPassTheRules();
        emptyHomeLineup();
        std::vector<std::string> shown;
        bool handed = false;
        bool stayedUp = false;
        kit::test::setScriptedBoxes(false);
        kit::test::whenBoxWaits([&] {
            shown.push_back(kit::test::waitingBoxTitle());
            // a later box is recorded and put away, never left waiting
            kit::test::whenBoxWaits([&] {
                shown.push_back(kit::test::waitingBoxTitle());
                kit::test::pressKeyInWaitingBox(kit::KeyEnter);
            });
            handed = escape ? kit::test::pressKeyInWaitingBox(kit::KeyEscape)
                            : kit::test::windowManagerCloseWaitingBox();
            for (int i = 0; i < 20; ++i)
                QCoreApplication::processEvents();
            // a hand the box ignored: the box is answered so that the wait ends
            stayedUp = !kit::test::waitingBoxTitle().empty();
            if (stayedUp)
                kit::test::pressKeyInWaitingBox(kit::KeyEnter);
        });
        ASSERT_TRUE(kit::test::click(kManagerControls, C::Exit));
        kit::test::waitIdle();
        kit::test::whenBoxWaits(nullptr);
        kit::test::setScriptedBoxes(scripted);

        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown, std::vector<std::string>{"Lineup Diagnostic"});
        EXPECT_TRUE(handed);
        EXPECT_FALSE(stayedUp) << "the box ignored the owner's hand";
        ASSERT_TRUE(kit::formExists(kManagerControls.name()));
        EXPECT_EQ(kManagerControls.selected(C::Tabs), 3);
        EXPECT_EQ(kManagerControls.text(C::Title), "Lineup Planner");
        EXPECT_EQ(gLeague.gLineupPlanMode, 0);
        EXPECT_FALSE(form4State().unfinishedPlansAccepted);
        kit::formClose(kManagerControls.name());
        kit::test::waitIdle();
    }
}

// The waiver box stops the exit on the waiver wire whichever way it is closed.
TEST_F(ServerManagerControls, WaiverBoxKeepsTheWindowOnTheWaiverWire)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    load(env);
    for (const char* answer : {"OK", ""}) {
        SCOPED_TRACE(std::string("answer \"") + answer + "\"");
        setPhase("dates=3");
        openManager();
        makeRosterPassTheRules();
        // a claim on a pool without a maximum number of acquisitions
        for (long i = gLeague.gWaiverSelection.lbound(); i <= gLeague.gWaiverSelection.ubound(); ++i)
            gLeague.gWaiverSelection.set(i, std::string());
        gLeague.gWaiverSelection.set(1, std::string("123456,Some Player,1"));
        gLeague.gWaiverMaxByPool.set(1, 0);
        // a lineup plan the lineup check passes: sim-generated, no daily rows
        gLeague.gLineupPlanMode = 2;
        for (int r = 0; r <= 15; ++r)
            for (int o = 1; o <= 9; ++o) {
                gLeague.gLineupPlanSlot.set(r, o, -1);
                gLeague.gLineupPlanPos.set(r, o, -1);
            }
        kit::test::scriptAnswer(answer);
        ASSERT_TRUE(kit::test::click(kManagerControls, C::Exit));
        kit::test::waitIdle();

        const auto boxes = kit::test::takeRecordedBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, "Waiver Diagnostic");
        EXPECT_EQ(boxes[0].answer, answer);
        EXPECT_TRUE(kit::formExists(kManagerControls.name()));
        EXPECT_EQ(kManagerControls.selected(C::Tabs), 6);
        EXPECT_EQ(kManagerControls.text(C::Title), "Waiver Wire");
        gLeague.gWaiverSelection.set(1, std::string());
        kit::formClose(kManagerControls.name());
        kit::test::waitIdle();
    }
}

// The fixed tooltips come from the dispatcher; the value-dependent ones start empty.
TEST_F(ServerManagerControls, DispatcherSetsTheFixedTooltips)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    load(env);
    openManager();
    const std::string f = kManagerControls.name();
    const struct Case {
        int control, layer;
        const char* tip;
    } cases[] = {
        {id(RotationControl::Depth), 1, "Slide to Adjust Rotation Depth"},
        {id(PitchingControl::WalkTendency), 2, "5 / 9 (Normal)"}, // the walk tendency slider's own text
        {id(LineupControl::DistributeRpl), 4,
         "Tries to give your players equal playing time in accordance| with their real-life playing time|"},
        {id(TradeTabControl::CreateOffer), 9, "Design a Trade Offer"},
    };
    gLeague.gPitchTendency1 = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        // the tabs that exist made their controls already
        if (!kit::controlExists(f, c.control)) {
            ASSERT_TRUE(kit::controlCreate(f, c.control, kit::ControlKind::Button, "x", 10, 10, 8, 2, c.layer));
        }
        kit::setTooltip(f, c.control, "a tip of the design");
        kManagerControls.displayLayer(c.layer);
        EXPECT_EQ(kit::test::hoverTooltip(f, c.control), c.tip);
    }
    // a limit slider of the draft planner answers with its limit instead
    form4BuildTab(8);
    kManagerControls.displayLayer(8);
    EXPECT_EQ(kit::test::hoverTooltip(kDraftPlanner, DraftPlannerControl::LimitOF), "Draft not more than  " + std::to_string(gLeague.gDraftPoolLimit.get(11)));
}

// A daily lineup the owner left unfinished (a batter of the order without a
// position) cannot be kept: the sim could not play it. Whichever way the
// window closes, the owner is told which one goes, or chose at the lineup
// check to let it go, or stays to finish it; it never just vanishes. Outside
// the sim dates no lineup check is made: the closing says what it drops.
struct UnfinishedPlanCase {
    const char* name;
    const char* phase;
    bool mainWindowExit;    // the main window's exit closes the window, else its own exit gate
    const char* gateAnswer; // the answer to the gate's lineup box
    bool staysOpen;
    bool planKept;
    const char* box;        // the title of the box the owner reads about the plan
};

class ServerManagerControlsPlans : public ManagerControlsFixture,
                                   public ::testing::WithParamInterface<UnfinishedPlanCase> {
protected:
    void SetUp() override
    {
        ManagerControlsFixture::SetUp();
        // the program's windows and the index's league windows, which the
        // main window's exit closes (the list goes back to what the other
        // suites left at the end)
        savedLeague_ = leagueWindows();
        registerAllWindows();
    }
    void TearDown() override
    {
        ManagerControlsFixture::TearDown();
        setLeagueWindows(savedLeague_);
    }
    std::vector<std::string> savedLeague_;
};

bool unfinishedRowSet()
{
    const int row = datagen::ManagerSlots::kUnfinishedDailyRow;
    for (int o = 1; o <= 9; ++o)
        if (gLeague.gLineupPlanSlot.get(row, o) > 0 || gLeague.gLineupPlanPos.get(row, o) > 1)
            return true;
    return false;
}

TEST_P(ServerManagerControlsPlans, AnUnfinishedDailyLineupIsNeverDroppedWithoutAWord)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    const UnfinishedPlanCase& c = GetParam();
    const int row = datagen::ManagerSlots::kUnfinishedDailyRow;
    load(env);
    setPhase(c.phase);
    openManager();
    // the owner takes the position of the fourth batter of that day's
    // lineup away on the lineup planner (the list's "?")
    const hlxtest::AtScopeEnd resetDay([] { gLineupPlanDay = 0; });
    gLineupPlanDay = row;
    ASSERT_TRUE(kit::test::chooseItem(kManagerControls, C::Tabs, static_cast<int>(ManagerTabLayer::Lineups) - 1));
    kit::test::waitIdle();
    ASSERT_TRUE(kit::test::chooseItem(kManagerControls.name(), lineupRowControls(4).positionDaily, 0));
    kit::test::waitIdle();
    ASSERT_TRUE(unfinishedRowSet()) << "the owner's unfinished daily lineup";
    ASSERT_LE(gLeague.gLineupPlanPos.get(row, 4), 0);
    // the planner's date of the row, as the lineup planner lists it
    const std::string game = gGameCheckList.get(row);
    const std::string date = trimBlanks(game.substr(0, game.find(',')));
    ASSERT_FALSE(date.empty());
    if (!c.mainWindowExit)
        makeRosterPassTheRules();
    kit::test::takeRecordedBoxes();

    // the owner presses an exit with the pointer, the manager controls open
    const std::string form = c.mainWindowExit ? kMainWindow.name() : kManagerControls.name();
    const int exit = c.mainWindowExit ? kMainWindow.id(MainWindowControl::Exit) : kManagerControls.id(C::Exit);
    const bool checked = std::string(c.box) != kPlansNotKeptTitle;
    kit::test::scriptAnswer(checked ? c.gateAnswer : "OK");
    ASSERT_TRUE(kit::test::pointerPress(form, exit, 6, 6) && kit::test::pointerRelease(form, exit, 6, 6));
    kit::test::waitIdle();

    const auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u) << (boxes.empty() ? "no box: the plan went without a word" : boxes[1].text);
    EXPECT_EQ(boxes[0].title, c.box) << boxes[0].text;
    if (!checked) {
        EXPECT_NE(boxes[0].text.find("the daily lineup of " + date), std::string::npos) << boxes[0].text;
        EXPECT_EQ(lastManagerClosing().plansNotKept, boxes[0].text);
    }
    EXPECT_EQ(kit::formExists(kManagerControls.name()), c.staysOpen);
    EXPECT_EQ(unfinishedRowSet(), c.planKept);
    if (!c.staysOpen) {
        // as the next session reads it: the team file holds what the owner was told
        ASSERT_EQ(readTeam(1), 1);
        EXPECT_EQ(unfinishedRowSet(), c.planKept);
    } else {
        // "Fix" shows the planner on that plan, its unfinished entry as the
        // owner left it: the batter with the position list's "?" (kept as no
        // position), not a blank combo
        const std::string f = kManagerControls.name();
        const LineupRowControls fourth = lineupRowControls(4);
        EXPECT_EQ(gLineupPlanDay, row);
        EXPECT_GE(kit::selectedIndex(f, fourth.batterDaily), 0);
        EXPECT_EQ(kit::selectedIndex(f, fourth.positionDaily), 0);
        EXPECT_EQ(kit::controlText(f, fourth.positionDaily), "?");
        EXPECT_LE(gLeague.gLineupPlanPos.get(row, 4), 0);
        // left unfinished after all, the window closed another way: told then
        kit::test::scriptAnswer("OK");
        kit::formClose(kManagerControls.name());
        kit::test::waitIdle();
        const auto later = kit::test::takeRecordedBoxes();
        ASSERT_EQ(later.size(), 1u);
        EXPECT_EQ(later[0].title, kPlansNotKeptTitle);
        EXPECT_FALSE(unfinishedRowSet());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Exits, ServerManagerControlsPlans,
    ::testing::Values(UnfinishedPlanCase{"mainWindowExit", "transactions=0", true, "", false, false, kPlansNotKeptTitle},
                      UnfinishedPlanCase{"mainWindowExitSimGenerated", "dates=3", true, "Sim-Generated", false, false,
                                         "Lineup Diagnostic"},
                      UnfinishedPlanCase{"gateSimGenerated", "dates=3", false, "Sim-Generated", false, false,
                                         "Lineup Diagnostic"},
                      UnfinishedPlanCase{"gateFix", "dates=3", false, "Fix", true, true, "Lineup Diagnostic"}),
    hlxtest::casesNamedBy([](const UnfinishedPlanCase& c) { return std::string(c.name); }));

// A daily lineup that came unfinished with the league's files, which the
// owner never touched while he changed something else: whichever exit he
// takes outside the sim dates, it goes to the league as it came, and no box
// tells him of lineups he "had not finished".
TEST_F(ServerManagerControlsPlans, AnUntouchedLineupGoesAsItCameAndNobodyIsBlamed)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    const int row = datagen::ManagerSlots::kUnfinishedDailyRow;
    for (const bool mainWindowExit : {false, true}) {
        SCOPED_TRACE(mainWindowExit ? "the main window's exit" : "Manager Controls' exit");
        load(env);
        // the team file as it came holds that day's lineup without its fourth position
        gLeague.gLineupPlanPos.set(row, 4, 0);
        setPhase("transactions=0");
        ASSERT_TRUE(unfinishedRowSet()) << "the league's unfinished daily lineup";
        ASSERT_LE(gLeague.gLineupPlanPos.get(row, 4), 0);
        std::vector<int> asCame;
        for (int o = 1; o <= 9; ++o) {
            asCame.push_back(gLeague.gLineupPlanSlot.get(row, o));
            asCame.push_back(gLeague.gLineupPlanPos.get(row, o));
        }
        openManager();
        swapRotation(); // a change of the owner's elsewhere: the team file is sent
        const auto rotation = std::make_pair(gLeague.gRotation.get(gLeague.gMyTeam, 1), gLeague.gRotation.get(gLeague.gMyTeam, 2));
        kit::test::takeRecordedBoxes();
        kit::test::scriptAnswer("OK");
        const std::string form = mainWindowExit ? kMainWindow.name() : kManagerControls.name();
        const int exit = mainWindowExit ? kMainWindow.id(MainWindowControl::Exit) : kManagerControls.id(C::Exit);
        ASSERT_TRUE(kit::test::pointerPress(form, exit, 6, 6) && kit::test::pointerRelease(form, exit, 6, 6));
        kit::test::waitIdle();
        for (const auto& box : kit::test::takeRecordedBoxes())
            ADD_FAILURE() << box.title << ": " << box.text;
        ASSERT_FALSE(kit::formExists(kManagerControls.name()));
        EXPECT_TRUE(lastManagerClosing().plansNotKept.empty()) << lastManagerClosing().plansNotKept;
        EXPECT_TRUE(lastManagerClosing().teamQueued);
        // the team file sent holds the owner's change and the lineup as it came
        ASSERT_EQ(readTeam(1), 1);
        EXPECT_EQ(std::make_pair(gLeague.gRotation.get(gLeague.gMyTeam, 1), gLeague.gRotation.get(gLeague.gMyTeam, 2)),
                  rotation);
        std::vector<int> sent;
        for (int o = 1; o <= 9; ++o) {
            sent.push_back(gLeague.gLineupPlanSlot.get(row, o));
            sent.push_back(gLeague.gLineupPlanPos.get(row, o));
        }
        EXPECT_EQ(sent, asCame);
        if (!kit::formExists(kMainWindow.name())) {
            FORM2_Display("Form1");
            kit::test::waitIdle();
        }
        gSendChangesThread.waitForEnd([] { kit::test::waitIdle(); });
    }
}

} // namespace

// The main window's toolbar buttons that open or bring forward another
// window, clicked with the pointer while the manager controls stand open over
// the main window: the click raises the main window, and the manager controls
// come back over it, with the window they own (a card) over them, before the
// new window opens over them all (the settings, the records; CHAT takes the
// same road), so they are never buried under the main window.
TEST_F(ServerManagerControls, ToolbarButtonsThatOpenWindowsLeaveTheManagerControlsOverTheMainWindow)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    load(env);
    openManager();
    // a card the manager controls opened, over them
    const std::string card = "CARD4";
    kit::formCreate(card, "Card", 20, 10, 30, 12, "_C", kManagerControls.name());
    kit::test::waitIdle();
    const hlxtest::AtScopeEnd stop([card] {
        kit::formClose(card);
        kit::formClose("FORM16");
        kit::formClose("FORM48");
    });
    const std::string main = kMainWindow.formName(), manager = kManagerControls.name();
    const auto rank = [](const std::string& form) {
        const std::vector<std::string> order = kit::formStackOrder();
        return std::find(order.begin(), order.end(), form) - order.begin();
    };
    const struct {
        MainWindowControl button;
        const char* opens;
    } cases[] = {{MainWindowControl::Settings, "FORM16"}, {MainWindowControl::Records, "FORM48"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opens);
        ASSERT_LT(rank(manager), rank(main));
        ASSERT_TRUE(hlxtest::realClick(main, kMainWindow.id(c.button)));
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formExists(c.opens));
        EXPECT_EQ(kit::formStackOrder().front(), c.opens);
        EXPECT_LT(rank(manager), rank(main)) << "the main window stands over the manager controls";
        EXPECT_LT(rank(card), rank(manager)) << "the manager controls stand over their card";
        EXPECT_TRUE(kit::formVisible(manager));
    }
}

// A press with the pointer on a part of the main window that the manager
// controls leave bare (its left column) makes the main window the active one:
// the manager controls, owned by it, stay over it with the card they own over
// them, never hidden behind it with their unsent changes (without a window
// manager the program raises the owned windows after the window pressed; a
// window manager keeps an owned window above its owner).
TEST_F(ServerManagerControls, APressOnTheMainWindowLeavesTheManagerControlsOverIt)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    load(env);
    openManager();
    const std::string card = "CARD4";
    kit::formCreate(card, "Card", 20, 10, 30, 12, "_C", kManagerControls.name());
    kit::test::waitIdle();
    const hlxtest::AtScopeEnd stop([card] { kit::formClose(card); });
    const std::string main = kMainWindow.formName(), manager = kManagerControls.name();
    EXPECT_EQ(upperAscii(kit::test::formKeptAbove(manager)), upperAscii(main));
    const auto rank = [](const std::string& form) {
        const std::vector<std::string> order = kit::formStackOrder();
        return std::find(order.begin(), order.end(), form) - order.begin();
    };
    ASSERT_LT(rank(manager), rank(main));
    ASSERT_TRUE(hlxtest::realClickAt(main, kMainWindow.id(MainWindowControl::LeftPanel), 4, 4));
    kit::test::waitIdle();
    EXPECT_LT(rank(manager), rank(main)) << "the main window stands over the manager controls";
    EXPECT_LT(rank(card), rank(manager)) << "the manager controls stand over their card";
    EXPECT_TRUE(kit::formInSight(manager));
}
