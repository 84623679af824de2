// The results archive's "Get Sim Results" beside the GUI thread: the download
// and the import of an archived packet run on a server job while the GUI
// thread keeps reading the session's globals and the loaded league and
// repaints the main window; the imported league takes effect in one call on
// the GUI thread. The ThreadSanitizer build runs it (in the window tests it
// builds for that), and stops the run at the first race.
#include "windows/portal/main_window_fixture.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>

#include "kit/controls.h"
#include "kit/testdriver.h"
#include "kit/threads.h"
#include "server/buildcheck.h"
#include "server/notices.h"
#include "server/resultsarchive.h"
#include "server/serverjob.h"
#include "support/bytes.h"
#include "support/scope_exit.h"
#include "windows/community/results_archive.h"
#include "windows/community/results_archive_controls.h"
#include "windows/portal/main_window_controls.h"
#include "windows/portal/main_window_notices.h"

namespace {

namespace fs = std::filesystem;
using hlxtest::waitFor;

using ServerArchiveImportBesideTheGui = hlxtest::MainWindowFixture;

// What the windows read of the session and of the loaded league, folded into
// one value (the reads are what counts).
size_t readProgramState()
{
    size_t h = 0;
    const auto add = [&h](const std::string& s) { h = h * 31 + std::hash<std::string>{}(s); };
    for (const std::string* s : {&nb_data_loc, &gLeagueDir, &gLeagueAlias, &gAdminPhrase, &versionInfo,
                                 &gLeague.gPacketId, &gLeague.gMyTeamName})
        add(*s);
    for (int v : {gAdminMode, static_cast<int>(gWorkbenchTeam), static_cast<int>(gLeague.gMyTeam),
                  static_cast<int>(gLeague.gNumTeams), gArchiveFetchBusy})
        h = h * 31 + static_cast<size_t>(v);
    return h;
}

TEST_F(ServerArchiveImportBesideTheGui, ImportRunsOnAWorkerAndTakesEffectOnTheGuiThread)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    datagen::PacketOptions o;
    o.teams = 6;
    o.myTeam = 2;
    o.seed = 61;
    installPacket(o);
    FORM2_Display("Form1");
    kit::test::waitIdle(); // the packet waiting at the opening is in
    ASSERT_TRUE(waitFor([] { return kMainWindow.itemCount(MainWindowControl::TeamCombo) == 6; }, std::chrono::minutes(3)));
    ASSERT_TRUE(waitFor([] { return !gTradeScanThread.isActive() && !gLogoSyncThread.isActive(); },
                        std::chrono::minutes(3)))
        << "the trade scan or the logo sync never ended";
    const std::string before = gLeague.gPacketId;

    // Another result set of the league in its archive, with the league
    // passwords it brings.
    o.seed = 62;
    o.alias = alias_;
    const datagen::GeneratedPacket archived = datagen::generatePacket(o);
    ASSERT_NE(archived.league.gPacketId, before);
    const fs::path zip = tmp_.path() / archived.fileName;
    std::string error;
    ASSERT_TRUE(datagen::writeZipArchive(zip, archived.members, &error)) << error;
    const auto cleanUp = [this] { hlxtest::adminExec(env_, "DELETE FROM `archive8` WHERE `league` = '" + alias_ + "'"); };
    cleanUp();
    hlxtest::AtScopeEnd rowsGo(cleanUp);
    hlxtest::adminExec(env, "INSERT INTO `archive8` (`league`,`packet_name`,`box_name`,`packet_blob`,`box_blob`) "
                            "VALUES ('" + alias_ + "','" + archived.fileName + "','Box_1.csv'," +
                                hlxtest::sqlBytes(hlxtest::readFile(zip)) + ",'')");
    hlxtest::adminExec(env, "UPDATE `property` SET `pass` = '" + archived.ownerPassword + "' WHERE `alias` = '" +
                                alias_ + "'");

    // The import's progress, counted by the thread that raised it, is drawn
    // as the program draws it.
    std::atomic<int> progressOnGui{0}, progressElsewhere{0};
    const NoticeSink program = programNoticeSink();
    NoticeSink counting = program;
    counting.notify = [&, program](const Notice& n) {
        if (n.kind == NoticeKind::ImportProgress)
            ++(kit::onGuiThread() ? progressOnGui : progressElsewhere);
        program.notify(n);
    };
    setNoticeSink(counting);
    hlxtest::AtScopeEnd sinkBack([] { installProgramNoticeSink(); });

    registerWindow(resultsArchiveWindow());
    FORM28_Display(kMainWindow.name());
    kit::test::waitIdle();
    ASSERT_EQ(kResultsArchive.itemCount(ResultsArchiveControl::ServerArchive), 1);
    kResultsArchive.select(ResultsArchiveControl::ServerArchive, 0);
    kit::test::waitIdle();
    kit::test::click(kResultsArchive, ResultsArchiveControl::GetResults);
    // the click has been handled and the loaded league is still the one before:
    // the download and the import run elsewhere
    EXPECT_EQ(gArchiveFetchBusy, 1);
    EXPECT_EQ(gLeague.gPacketId, before);

    const std::string picture = (tmp_.path() / "main_window.png").string();
    volatile size_t state = 0;
    int paints = 0;
    const bool ended = waitFor(
        [&] {
            state = state + readProgramState();
            if (kit::test::renderPng(kMainWindow.formName(), picture))
                ++paints;
            return gArchiveFetchBusy == 0;
        },
        std::chrono::minutes(5), hlxtest::Pump::Events, std::chrono::milliseconds(1));
    ASSERT_TRUE(ended) << "the archive's import never ended";
    joinServerJobs();
    kit::test::waitIdle();
    EXPECT_GT(paints, 0);
    EXPECT_GT(progressElsewhere.load(), 0);
    EXPECT_EQ(progressOnGui.load(), 0);

    // the archived set is loaded, with the workbench team the import left
    EXPECT_EQ(kResultsArchive.text(ResultsArchiveControl::ActionStatus),
              "Results processed successfully. Exit this window to continue.");
    EXPECT_EQ(gLeague.gPacketId, archived.league.gPacketId);
    EXPECT_EQ(gLeague.gMyTeam, 2);
    EXPECT_EQ(gWorkbenchTeam, 2);
    EXPECT_EQ(kMainWindow.text(MainWindowControl::LoadedResults), packetStampText(archived.fileName));
    EXPECT_TRUE(kit::isEnabled(kMainWindow.name(), 0)) << "the main window stays disabled after the import";
    EXPECT_TRUE(kResultsArchive.enabled(ResultsArchiveControl::GetResults));
}

} // namespace
