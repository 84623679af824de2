// The sim results archive FORM28 offscreen against the local league server:
// the league's archive rows, older packets imported again with the outdated
// warning, box score sets added to the local archive of 184.
#include "league_installer_fixture.h"

#include "leaguedata/boxscorelist.h"
#include "support/notice_recorder.h"
#include "server/resultsarchive.h"
#include "windows/community/results_archive.h"
#include "windows/community/results_archive_controls.h"
#include "windows/portal/main_window_controls.h"

namespace fs = std::filesystem;

namespace {

const char* const kOutdated =
    "Outdated results are loaded. DO NOT MAKE CHANGES to your team based on these results!";

std::string boxName(int a, int b) { return "Box_" + std::to_string(a) + "_" + std::to_string(b) + ".csv"; }

class ServerResultsArchive : public hlxtest::InstallWindows
{
protected:
    // The loaded league: its folder, the owner's franchise, an empty archive.
    void loaded(const hlxtest::LeagueServerEnv& env)
    {
        account(env);
        alias_ = hlxtest::uniqueName("Arc");
        league(alias_, false);
        gLeagueAlias = alias_;
        gLeagueDir = "Leagues\\" + alias_ + "\\";
        fs::create_directories(folder() / "Archive");
        gBoxArchiveFiles.dim(ArrayBounds{0, -1});
    }
    void archived(const std::string& packetName, const std::string& box, const std::string& packetBytes,
                  const std::string& boxBytes)
    {
        hlxtest::adminExec(*env_, "INSERT INTO `archive8` (`league`,`packet_name`,`box_name`,`packet_blob`,`box_blob`) "
                                  "VALUES ('" + alias_ + "','" + packetName + "','" + box + "'," + hlxtest::sqlBytes(packetBytes) +
                                      "," + hlxtest::sqlBytes(boxBytes) + ")");
    }
    void commissioner(const std::string& stamp)
    {
        hlxtest::adminExec(*env_, "INSERT INTO `stamps` (`username`,`stamp`,`league`) VALUES ('commish','" + stamp +
                                      "','" + alias_ + "')");
    }
    void open()
    {
        standIns();
        FORM28_Display("Form2");
        kit::test::waitIdle();
    }
    void choose(int index)
    {
        kResultsArchive.select(ResultsArchiveControl::ServerArchive, index);
        kit::test::waitIdle();
    }
    // The league's packet taken from the archive's row with the window's Get
    // Results over an old status of the main window; the commissioner's stamp
    // is a later one where `commissionerAhead`, else the packet's own.
    void getPacket(const hlxtest::LeagueServerEnv& env, bool commissionerAhead)
    {
        loaded(env);
        archived(packet_.fileName, "Box_1.csv", zipBytes(packet_), "");
        commissioner(commissionerAhead ? "2099.1" : packetStampText(packet_.fileName));
        open();
        kMainWindow.setText(MainWindowControl::StatusText, "an old status");
        choose(0);
        kit::test::scriptAnswer("Get Sim Results"); // yes, overwrite
        kit::test::click(kResultsArchive, ResultsArchiveControl::GetResults);
        kit::test::waitIdle();
        EXPECT_EQ(action(), "Results processed successfully. Exit this window to continue.");
        const std::vector<kit::test::RecordedBox> asked = kit::test::takeRecordedBoxes();
        ASSERT_EQ(asked.size(), 1u) << "the owner is asked before his changes are overwritten";
        EXPECT_EQ(asked[0].title, "Overwrite Warning!");
        EXPECT_NE(asked[0].text.find(packet_.fileName), std::string::npos) << asked[0].text;
        EXPECT_EQ(asked[0].buttons, "Get Sim Results|Cancel");
    }
    fs::path folder() const { return leagues() / alias_; }
    std::string action() const { return kResultsArchive.text(ResultsArchiveControl::ActionStatus); }

    std::string alias_;
};

TEST_F(ServerResultsArchive, ListsTheLeaguesArchiveAndTheLocalBoxScores)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    loaded(env);
    archived("2027_1_x.zip", "Box_2027_1.csv", "p", "b");
    archived("2027_2_x.zip", "Box_2027_2.csv", "p", "b");
    for (int day : {3, 12, 7})
        tmp_.write("data/Leagues/" + alias_ + "/Archive/" + boxName(7, day), "x");
    boxArchiveRebuild();
    open();
    EXPECT_EQ(kResultsArchive.items(ResultsArchiveControl::ServerArchive),
              (std::vector<std::string>{"2027_1_x.zip --> Box_2027_1.csv", "2027_2_x.zip --> Box_2027_2.csv"}));
    EXPECT_EQ(kResultsArchive.text(ResultsArchiveControl::ServerCaption), alias_ + " League Current Archive Listing");
    EXPECT_EQ(kResultsArchive.items(ResultsArchiveControl::LocalArchive),
              (std::vector<std::string>{boxName(7, 12), boxName(7, 7), boxName(7, 3)}));
}

TEST_F(ServerResultsArchive, AddedBoxScoreSetJoinsAnArchiveThatKeeps184)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    loaded(env);
    for (int day = 10; day < 194; ++day)
        tmp_.write("data/Leagues/" + alias_ + "/Archive/" + boxName(27, day), "x");
    archived("27_200_x.zip", boxName(27, 200), "p", "the new set");
    open();
    choose(0);
    kit::test::click(kResultsArchive, ResultsArchiveControl::AddBoxScores);
    kit::test::waitIdle();
    EXPECT_EQ(action(), boxName(27, 200) + " added to " + alias_ + " box score archive.");
    EXPECT_EQ(hlxtest::readFile(folder() / "Archive" / boxName(27, 200)), "the new set");
    EXPECT_FALSE(fs::exists(folder() / "Archive" / boxName(27, 10)));
    size_t files = 0;
    for (auto& e : fs::directory_iterator(folder() / "Archive"))
        files += e.path().extension() == ".csv";
    EXPECT_EQ(files, 184u);
    const auto shown = kResultsArchive.items(ResultsArchiveControl::LocalArchive);
    ASSERT_EQ(shown.size(), 184u);
    EXPECT_EQ(shown.front(), boxName(27, 200));
    EXPECT_EQ(shown.back(), boxName(27, 11));
}

TEST_F(ServerResultsArchive, OlderPacketIsImportedAndTheMainWindowWarns)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    getPacket(env, true);
    EXPECT_TRUE(fs::exists(folder() / "REMNANT.ORF"));
    EXPECT_EQ(kMainWindow.text(MainWindowControl::LoadedResults), packetStampText(packet_.fileName));
    EXPECT_EQ(kMainWindow.text(MainWindowControl::StatusText), kOutdated);
    EXPECT_TRUE(kMainWindow.visible(MainWindowControl::SendLamp));
    EXPECT_TRUE(kResultsArchive.enabled(ResultsArchiveControl::GetResults));
    EXPECT_EQ(gArchiveFetchBusy, 0);
}

// The owner is asked before the archived set overwrites his changes: a no,
// or the question put away, leaves the loaded set, its files and the main
// window's warning as they were. A yes imports it, and every window of the
// main window is told of the set now loaded, as after a result fetch.
TEST_F(ServerResultsArchive, AskedBeforeOverwritingAndTheMainWindowToldAfter)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    loaded(env);
    archived(packet_.fileName, "Box_1.csv", zipBytes(packet_), "");
    commissioner("2099.1");
    open();
    kMainWindow.setText(MainWindowControl::StatusText, kOutdated);
    kMainWindow.show(MainWindowControl::SendLamp, true);
    kMainWindow.setText(MainWindowControl::LoadedResults, "2027.5");
    choose(0);
    for (const char* answer : {"Cancel", ""}) {
        SCOPED_TRACE(answer);
        kit::test::scriptAnswer(answer);
        kit::test::click(kResultsArchive, ResultsArchiveControl::GetResults);
        kit::test::waitIdle();
        EXPECT_EQ(kit::test::takeRecordedBoxes().size(), 1u);
        EXPECT_EQ(gArchiveFetchBusy, 0);
        EXPECT_FALSE(fs::exists(folder() / packet_.fileName));
        EXPECT_FALSE(fs::exists(folder() / "REMNANT.ORF"));
        EXPECT_EQ(kMainWindow.text(MainWindowControl::StatusText), kOutdated);
        EXPECT_TRUE(kMainWindow.visible(MainWindowControl::SendLamp));
        EXPECT_EQ(kMainWindow.text(MainWindowControl::LoadedResults), "2027.5");
        EXPECT_TRUE(kResultsArchive.enabled(ResultsArchiveControl::GetResults));
    }
    hlxtest::NoticeRecorder notices;
    kit::test::scriptAnswer("Get Sim Results");
    kit::test::click(kResultsArchive, ResultsArchiveControl::GetResults);
    kit::test::waitIdle();
    EXPECT_EQ(action(), "Results processed successfully. Exit this window to continue.");
    bool newResults = false, teamWire = false;
    for (const Notice& n : notices.notices()) {
        newResults = newResults || (n.kind == NoticeKind::NewResults && n.league == alias_);
        teamWire = teamWire || n.kind == NoticeKind::TeamWireChanged;
    }
    EXPECT_TRUE(newResults) << "the dashboard, its dates and the host panel are not told of the set";
    EXPECT_TRUE(teamWire) << "the team wire is not told of the set";
}

TEST_F(ServerResultsArchive, NewestPacketShowsNoWarning)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    getPacket(env, false);
    EXPECT_NE(kMainWindow.text(MainWindowControl::StatusText), kOutdated);
    EXPECT_FALSE(kMainWindow.visible(MainWindowControl::SendLamp));
}

TEST_F(ServerResultsArchive, FailedDownloadNeverImportsAStaleFile)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    loaded(env);
    archived(packet_.fileName, "Box_1.csv", "p", "");
    // a complete packet of that name from an earlier download
    tmp_.write("data/Leagues/" + alias_ + "/" + packet_.fileName, zipBytes(packet_));
    open();
    choose(0);
    // the row is gone by the time the owner asks for it
    hlxtest::adminExec(env, "DELETE FROM `archive8` WHERE `league` = '" + alias_ + "'");
    kit::test::scriptAnswer("Get Sim Results");
    kit::test::click(kResultsArchive, ResultsArchiveControl::GetResults);
    kit::test::waitIdle();
    EXPECT_EQ(action(), "Could not retrieve results file.");
    EXPECT_FALSE(fs::exists(folder() / "REMNANT.ORF"));
    EXPECT_FALSE(fs::exists(folder() / packet_.fileName));
    EXPECT_TRUE(kResultsArchive.enabled(ResultsArchiveControl::GetResults));
}

TEST_F(ServerResultsArchive, NothingSelectedOnlyClearsTheMainStatus)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    loaded(env);
    archived("27_1_x.zip", "Box_27_1.csv", "p", "b");
    open();
    kMainWindow.setText(MainWindowControl::StatusText, kOutdated);
    kMainWindow.show(MainWindowControl::SendLamp, true);
    kResultsArchive.select(ResultsArchiveControl::ServerArchive, -1);
    const std::string before = action();
    kit::test::click(kResultsArchive, ResultsArchiveControl::GetResults);
    kit::test::click(kResultsArchive, ResultsArchiveControl::AddBoxScores);
    kit::test::waitIdle();
    EXPECT_EQ(kMainWindow.text(MainWindowControl::StatusText), "");
    EXPECT_FALSE(kMainWindow.visible(MainWindowControl::SendLamp));
    EXPECT_EQ(action(), before);
    EXPECT_FALSE(fs::exists(folder() / "Archive" / "Box_27_1.csv"));
}

} // namespace
