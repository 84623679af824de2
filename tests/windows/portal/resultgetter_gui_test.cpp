// The result getter's thread beside the GUI thread: a fetch and import run on
// the getter's thread while the GUI thread keeps reading the session's
// globals and what the loader sets for the windows, and repaints the main
// window. The ThreadSanitizer build runs it (in the window tests it builds
// for that), and stops the run at the first race: the worker reads the
// session from its snapshot and writes program state only in the commit on
// the GUI thread.
#include "windows/portal/main_window_fixture.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "frame/startup.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "kit/testdriver.h"
#include "kit/threads.h"
#include "server/buildcheck.h"
#include "server/importclose.h"
#include "server/resultgetter.h"
#include "support/bytes.h"
#include "windows/portal/main_window_controls.h"

namespace {

namespace fs = std::filesystem;
using hlxtest::waitFor;

class ServerResultFetchBesideTheGui : public hlxtest::MainWindowFixture {
protected:
    // The main window opened on a league of six teams, the packet waiting at
    // the opening in and the workers of the opening ended.
    void openOn(const hlxtest::LeagueServerEnv& env, datagen::PacketOptions& o, int myTeam, std::uint64_t seed)
    {
        connect(env);
        o.teams = 6;
        o.myTeam = myTeam;
        o.seed = seed;
        installPacket(o);
        FORM2_Display("Form1");
        kit::test::waitIdle(); // the packet waiting at the opening is in
        ASSERT_TRUE(waitFor([] { return kMainWindow.itemCount(MainWindowControl::TeamCombo) == 6; },
                            std::chrono::minutes(3)));
        ASSERT_TRUE(waitFor([] { return !gTradeScanThread.isActive() && !gLogoSyncThread.isActive(); },
                            std::chrono::minutes(3)))
            << "the trade scan or the logo sync never ended";
    }
};

// What the windows read of the session and of the loaded league, folded into
// one value (the reads are what counts).
size_t readProgramState()
{
    size_t h = 0;
    const auto add = [&h](const std::string& s) { h = h * 31 + std::hash<std::string>{}(s); };
    for (const std::string* s : {&nb_data_loc, &gLeagueDir, &gLeagueAlias, &gAdminPhrase, &gUserName, &gTeamSuffix,
                                 &gHeaderText, &gTodaysBirthdays, &versionInfo, &gLeague.gPacketId})
        add(*s);
    for (int v : {gAdminMode, static_cast<int>(gWorkbenchTeam), gAllSeasons, gStatsScope, gStatsTeam, gRotatorContent,
                  static_cast<int>(gLeague.gMyTeam), gParkHasDiagram})
        h = h * 31 + static_cast<size_t>(v);
    return h;
}

TEST_F(ServerResultFetchBesideTheGui, FetchAndImportLeaveEveryWriteToTheGuiThread)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    datagen::PacketOptions o;
    ASSERT_NO_FATAL_FAILURE(openOn(env, o, 2, 51));
    const std::string before = gLeague.gPacketId;

    // The next result set on the server, with the league passwords it brings.
    o.seed = 52;
    o.alias = alias_;
    const datagen::GeneratedPacket next = datagen::generatePacket(o);
    ASSERT_NE(next.league.gPacketId, before);
    const fs::path zip = tmp_.path() / next.fileName;
    std::string error;
    ASSERT_TRUE(datagen::writeZipArchive(zip, next.members, &error)) << error;
    hlxtest::adminExec(env, "DELETE FROM `blobs` WHERE `lg` = '" + alias_ + "'");
    hlxtest::adminExec(env, "INSERT INTO `blobs` (`lg`,`typ`,`rFlag`,`name1`,`data1`) VALUES ('" + alias_ + "','Z','0','" +
                       next.fileName + "'," + hlxtest::sqlBytes(hlxtest::readFile(zip)) + ")");
    hlxtest::adminExec(env, "UPDATE `property` SET `pass` = '" + next.ownerPassword + "' WHERE `alias` = '" +
                                 alias_ + "'");

    ASSERT_TRUE(startGetResultsThread());
    const std::string picture = (tmp_.path() / "main_window.png").string();
    volatile size_t state = 0;
    int paints = 0;
    const bool ended = waitFor(
        [&] {
            state = state + readProgramState();
            if (kit::test::renderPng(kMainWindow.formName(), picture))
                ++paints;
            return !gGetResultsThread.isActive();
        },
        std::chrono::minutes(5), hlxtest::Pump::Events, std::chrono::milliseconds(1));
    EXPECT_TRUE(ended) << "the result getter never ended";
    gGetResultsThread.waitForEnd([] { kit::test::waitIdle(); });
    EXPECT_GT(paints, 0);

    // the new set is loaded, and what the loader sets for the windows with it
    EXPECT_EQ(gLeague.gPacketId, next.league.gPacketId);
    EXPECT_EQ(gLeague.gMyTeam, 2);
    EXPECT_EQ(gWorkbenchTeam, 2);
    EXPECT_EQ(gStatsScope, 1);
    EXPECT_EQ(gStatsTeam, 2);
    EXPECT_EQ(gRotatorContent, 2);
    kit::test::waitIdle();
    EXPECT_EQ(kMainWindow.text(MainWindowControl::LoadedResults), "Loaded Packet = " + next.league.gPacketId);
    hlxtest::adminExec(env, "DELETE FROM `blobs` WHERE `lg` = '" + alias_ + "'");
}

// The main window closed while a getter's pass still had its closers and the
// loader's commit ahead (the owner left the league as the pass began): both
// still run on the GUI thread, which keeps reading the session beside the
// worker and waits for it as the program's shut-down does, serving the kit.
TEST_F(ServerResultFetchBesideTheGui, AfterTheMainWindowClosedThePassStillWritesOnlyOnTheGuiThread)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    datagen::PacketOptions o;
    ASSERT_NO_FATAL_FAILURE(openOn(env, o, 3, 61));

    // a window whose closer asks the kit whether it is open, as the manager
    // controls' closer does; it records the thread it ran on
    static std::atomic<int> closerRuns{0}, closerRunsOffGui{0};
    kit::formCreate("FORMT", "Closed before the import", 0, 0, 20, 10);
    addCloseBeforeImport("FORMT", [] {
        ++closerRuns;
        if (!kit::onGuiThread())
            ++closerRunsOffGui;
        if (kit::formExists("FORMT"))
            kit::formClose("FORMT");
    });
    kit::formClose(kMainWindow.formName());
    kit::test::waitIdle();
    ASSERT_FALSE(kit::formExists(kMainWindow.formName()));

    // the waiting packet of the league's next set, imported as at an opening
    o.seed = 62;
    o.alias = alias_;
    datagen::GeneratedPacket next;
    std::string error;
    ASSERT_TRUE(datagen::writePacket(folder(), o, &next, &error)) << error;
    ASSERT_NE(next.league.gPacketId, gLeague.gPacketId);
    hlxtest::adminExec(env, "UPDATE `property` SET `pass` = '" + next.ownerPassword + "' WHERE `alias` = '" +
                                 alias_ + "'");
    // the opening awaits the worker's load as an answer; its end tells it arrived
    kit::answerAwaited();
    ASSERT_TRUE(startOpeningLoad());
    volatile size_t state = 0;
    gGetResultsThread.waitForEnd([&state] {
        state = state + readProgramState();
        kit::doEvents();
    });
    kit::test::waitIdle();
    EXPECT_EQ(closerRuns.load(), 1);
    EXPECT_EQ(closerRunsOffGui.load(), 0) << "a closer ran on the getter's worker";
    EXPECT_FALSE(kit::formExists("FORMT"));
    EXPECT_EQ(gLeague.gPacketId, next.league.gPacketId);
    EXPECT_EQ(kit::answersAwaited(), 0);
}

} // namespace
