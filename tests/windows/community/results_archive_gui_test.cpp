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
#include "leaguedata/boxscorelist.h"
#include "platform/strings.h"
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

class ServerArchiveImportBesideTheGui : public hlxtest::MainWindowFixture {
protected:
    // The league of a generated packet loaded in the main window, with the
    // threads its loading starts ended.
    void loadLeague(const hlxtest::LeagueServerEnv& env, datagen::PacketOptions o)
    {
        connect(env);
        installPacket(o);
        FORM2_Display("Form1");
        kit::test::waitIdle(); // the packet waiting at the opening is in
        ASSERT_TRUE(waitFor([&] { return kMainWindow.itemCount(MainWindowControl::TeamCombo) == o.teams; },
                            std::chrono::minutes(3)));
        ASSERT_TRUE(waitFor([] { return !gTradeScanThread.isActive() && !gLogoSyncThread.isActive(); },
                            std::chrono::minutes(3)))
            << "the trade scan or the logo sync never ended";
    }
    // A row of the league's archive on the server; the rows go when the test ends.
    void archiveRow(const std::string& packetName, const std::string& boxName, const std::string& packetBytes,
                    const std::string& boxBytes)
    {
        if (!rowsGo_) {
            cleanUp();
            rowsGo_ = true;
        }
        hlxtest::adminExec(env_, "INSERT INTO `archive8` (`league`,`packet_name`,`box_name`,`packet_blob`,`box_blob`) "
                                 "VALUES ('" + alias_ + "','" + packetName + "','" + boxName + "'," +
                                     hlxtest::sqlBytes(packetBytes) + "," + hlxtest::sqlBytes(boxBytes) + ")");
    }
    void TearDown() override
    {
        if (rowsGo_)
            cleanUp();
        hlxtest::MainWindowFixture::TearDown();
    }

private:
    void cleanUp() { hlxtest::adminExec(env_, "DELETE FROM `archive8` WHERE `league` = '" + alias_ + "'"); }
    bool rowsGo_ = false;
};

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
    datagen::PacketOptions o;
    o.teams = 6;
    o.myTeam = 2;
    o.seed = 61;
    ASSERT_NO_FATAL_FAILURE(loadLeague(env, o));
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
    archiveRow(archived.fileName, "Box_1.csv", hlxtest::readFile(zip), "");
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
    kit::test::scriptAnswer("Get Sim Results"); // the owner says yes to overwriting his changes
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

namespace {

// The window's listing at its opening and its "Add Box Scores" beside the
// GUI thread: the statements, the download and the archive folder's scan run
// on server jobs while the GUI thread writes the session's globals and
// repaints; the GUI thread alone takes their results, and drops them when
// another league has been loaded meanwhile.
TEST_F(ServerArchiveImportBesideTheGui, ListingAndBoxScoresRunOnAWorkerAndAnotherLeaguesAreDropped)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    datagen::PacketOptions o;
    o.teams = 4;
    o.myTeam = 1;
    o.seed = 63;
    ASSERT_NO_FATAL_FAILURE(loadLeague(env, o));
    archiveRow("2027_200_x.zip", "Box_2027_200.csv", "p", "the newer set");
    archiveRow("2027_199_x.zip", "Box_2027_199.csv", "p", "the older set");
    // the box score archive as the league's import left it (older sets)
    const std::string archiveBefore = boxArchiveListText();
    registerWindow(resultsArchiveWindow());
    const std::string league = gLeagueAlias, picture = (tmp_.path() / "archive.png").string();
    // what the GUI thread does while a job runs: it writes the session's
    // globals (with the values they hold) and reads the box score index, and
    // draws the window
    const auto guiMeanwhile = [&] {
        gLeagueAlias = std::string(gLeagueAlias);
        gLeagueDir = std::string(gLeagueDir);
        nb_data_loc = std::string(nb_data_loc);
        volatile size_t n = boxArchiveListText().size() + gBoxArchiveDir.size();
        (void)n;
        kit::test::renderPng(kResultsArchive.formName(), picture);
    };
    const auto anotherLeague = [&](bool loaded) { gLeagueAlias = loaded ? league + "x" : league; };
    const auto listed = [] { return kResultsArchive.itemCount(ResultsArchiveControl::ServerArchive); };

    // The opening lists the archive on a job: the window shows it is waiting,
    // and the rows of a league no longer loaded never fill it.
    FORM28_Display(kMainWindow.name());
    EXPECT_EQ(listed(), 0);
    EXPECT_EQ(kResultsArchive.text(ResultsArchiveControl::ActionStatus),
              "Getting the archive listing from the league server . . .");
    guiMeanwhile();
    joinServerJobs(); // the rows wait for the GUI thread
    anotherLeague(true);
    kit::test::waitIdle();
    EXPECT_EQ(listed(), 0);
    anotherLeague(false);
    kit::formClose(kResultsArchive.name());
    kit::test::waitIdle();
    FORM28_Display(kMainWindow.name());
    guiMeanwhile();
    ASSERT_TRUE(waitFor([&] { return listed() == 2; }, std::chrono::minutes(1)));
    EXPECT_EQ(kResultsArchive.items(ResultsArchiveControl::ServerArchive),
              (std::vector<std::string>{"2027_200_x.zip --> Box_2027_200.csv", "2027_199_x.zip --> Box_2027_199.csv"}));
    EXPECT_EQ(kResultsArchive.text(ResultsArchiveControl::ActionStatus),
              "Highlight the Result Set you want. Then choose either to Get Results or add only the box scores to "
              "your collection.");

    // Add Box Scores: the download and the scan run on a job, the button
    // waits meanwhile; the index and the list change with the GUI thread's
    // commit.
    struct Case {
        int row;
        bool switched;
        std::string file, bytes;
    };
    const Case cases[] = {{1, true, "Box_2027_199.csv", "the older set"}, {0, false, "Box_2027_200.csv", "the newer set"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        kResultsArchive.select(ResultsArchiveControl::ServerArchive, c.row);
        kit::test::waitIdle();
        const std::string statusBefore = kResultsArchive.text(ResultsArchiveControl::ActionStatus);
        kit::test::click(kResultsArchive, ResultsArchiveControl::AddBoxScores);
        EXPECT_FALSE(kResultsArchive.enabled(ResultsArchiveControl::AddBoxScores));
        EXPECT_EQ(kResultsArchive.text(ResultsArchiveControl::ActionStatus),
                  "Adding " + c.file + " to the box score archive . . .");
        guiMeanwhile();
        joinServerJobs();
        // the set is in the league's folder; the index has not changed yet
        EXPECT_EQ(hlxtest::readFile(folder() / "Archive" / c.file), c.bytes);
        EXPECT_EQ(boxArchiveListText().find(c.file), std::string::npos);
        anotherLeague(c.switched);
        kit::test::waitIdle();
        anotherLeague(false);
        EXPECT_TRUE(kResultsArchive.enabled(ResultsArchiveControl::AddBoxScores));
        if (c.switched) {
            EXPECT_EQ(boxArchiveListText(), archiveBefore);
            EXPECT_EQ(kResultsArchive.text(ResultsArchiveControl::ActionStatus), statusBefore);
        } else {
            // the scan found both sets, newest first
            const std::string archive =
                "Box_2027_200.csv|Box_2027_199.csv" + (archiveBefore.empty() ? "" : "|" + archiveBefore);
            EXPECT_EQ(boxArchiveListText(), archive);
            EXPECT_EQ(kResultsArchive.items(ResultsArchiveControl::LocalArchive), splitText(archive, '|'));
            EXPECT_EQ(kResultsArchive.text(ResultsArchiveControl::ActionStatus),
                      c.file + " added to " + league + " box score archive.");
        }
    }
}

} // namespace
