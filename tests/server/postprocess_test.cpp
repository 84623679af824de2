#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "frame/globals.h"
#include "leaguedata/boxscorelist.h"
#include "leaguedata/draftcard.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/teamfilename.h"
#include "platform/textvalue.h"
#include "server/postprocess.h"
#include "support/tempdir.h"

namespace {

namespace fs = std::filesystem;

TEST(PostProcess, ArchiveNameAndSortKeyOfSetSevenThree)
{
    EXPECT_EQ(boxArchiveName("7.3"), "Archive\\Box_7_3.csv");
    EXPECT_EQ(boxArchiveSortKey("Box_7_3.csv"), "Box_007_003.csv");
}

TEST(PostProcess, BoxScoresAreArchivedForSetsTheRuleAllows)
{
    struct Case {
        const char* id;
        int career;
        bool archived;
    } cases[] = {{"7.12", 0, true}, {"7.08", 0, true}, {"7.3", 0, false}, {"2027.7", 0, false},
                 {"7.3", 1, true},  {"7.1a", 1, false}, {"7.12b", 0, false}, {"", 1, false}};
    for (const Case& c : cases)
        EXPECT_EQ(archivesBoxScores(c.id, c.career), c.archived) << c.id << " career " << c.career;
}

TEST(PostProcess, ArchiveKeepsThe184FilesWithTheHighestKeys)
{
    hlxtest::TempDir dir;
    std::vector<std::pair<int, int>> sets;
    for (int s = 1; s <= 19; ++s)
        for (int d = 1; d <= 10; ++d)
            sets.push_back({s, d}); // 190 files
    for (auto [s, d] : sets)
        dir.write("Archive/Box_" + std::to_string(s) + "_" + std::to_string(d) + ".csv", "x");
    dir.write("Archive/teams.csv", "not a box score file");

    const std::vector<std::string> kept = pruneBoxArchive((dir / "Archive").string(), kBoxArchiveKeep);

    ASSERT_EQ(kept.size(), 184u);
    EXPECT_EQ(kept.front(), "Box_19_10.csv");
    EXPECT_EQ(kept.back(), "Box_1_7.csv");
    for (int d = 1; d <= 6; ++d)
        EXPECT_FALSE(fs::exists(dir / ("Archive/Box_1_" + std::to_string(d) + ".csv"))) << d;
    EXPECT_TRUE(fs::exists(dir / "Archive/Box_1_7.csv"));
    EXPECT_TRUE(fs::exists(dir / "Archive/Box_2_1.csv")); // 2_1 sorts above 1_10 by number
    EXPECT_TRUE(fs::exists(dir / "Archive/teams.csv"));
    int boxes = 0;
    for (auto& e : fs::directory_iterator(dir / "Archive"))
        boxes += e.path().filename().string().rfind("Box_", 0) == 0;
    EXPECT_EQ(boxes, 184);
}

TEST(PostProcess, PrintablesLeagueIsTheFolderNameInCapitals)
{
    EXPECT_EQ(printablesLeagueName("Leagues\\Alpha\\"), "ALPHA");
    EXPECT_EQ(printablesLeagueName("Leagues\\my_lg7\\"), "MY_LG7");
}

class PostProcessFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        nb_data_loc = (tmp_.path() / "data").string() + "/";
        gLeagueAlias = "Alpha";
        gLeagueDir = "Leagues\\Alpha\\";
        fs::create_directories(folder());
        createLeagueArrays(d_);
        d_.gNumTeams = 3;
        d_.gMyTeam = 2;
        d_.gMyTeamName = "Portland Rosebuds";
        d_.gPacketId = "7.12";
        d_.gLeagueInfo.set(23, "A:Y");
        d_.gLeagueInfo.set(24, "B:Y");
        setPostProcessServices({});
    }
    void TearDown() override
    {
        setPostProcessServices({});
        nb_data_loc.clear();
        gLeagueAlias.clear();
        gLeagueDir.clear();
    }
    fs::path folder() const { return tmp_.path() / "data" / "Leagues" / "Alpha"; }
    void write(const std::string& rel, const std::string& bytes) const { tmp_.write("data/Leagues/Alpha/" + rel, bytes); }
    PostProcessResult run(const std::string& printables = "")
    {
        PostProcessSetup s;
        s.leagueSetting = [printables](const std::string& k) { return k == "[PRINTABLES]" ? printables : ""; };
        s.today.tm_year = 126;
        s.today.tm_mon = 5;
        s.today.tm_mday = 25;
        return postProcessOn(d_, s);
    }
    // Draft results with one block per team, each card picking "Player t".
    std::string draftResults() const
    {
        std::string out;
        for (int t = 1; t <= 3; ++t) {
            LeagueData card;
            createLeagueArrays(card);
            card.gDraftCardPick.set(1, "Player " + std::to_string(t));
            card.gDraftCardPickNo.set(1, 100 + t);
            out += std::to_string(t) + "\r\n" + draftCardBytes(card);
        }
        return out;
    }

    hlxtest::TempDir tmp_;
    LeagueData d_;
};

TEST_F(PostProcessFolder, FilesTheSetAndTakesTheOwnersDraftCard)
{
    write("Boxscore.csv", "A@B,1\r\nline\r\n");
    write("Last_GameSession_Replays.txt", "replays");
    write("DraftRes.dra", draftResults());
    write("Draftresult.txt", "Round 1: Player 2");

    const PostProcessResult r = run();

    EXPECT_EQ(r.markers, std::string(kMarkBoxArch) + kMarkReplayArch + kMarkDraftCardRemnant + kMarkDraftResultArch +
                             kMarkDraftCardLoaded);
    EXPECT_EQ(hlxtest::readFile(folder() / "Archive/Box_7_12.csv"), "A@B,1\r\nline\r\n");
    EXPECT_EQ(hlxtest::readFile(folder() / "Archive/Last_GameSession_Replays.txt"), "replays");
    EXPECT_EQ(hlxtest::readFile(folder() / "Archive/Draft_Result_712.dra"), "Round 1: Player 2");
    EXPECT_FALSE(fs::exists(folder() / "DraftRes.dra"));
    EXPECT_FALSE(fs::exists(folder() / "Draftresult.txt"));
    EXPECT_EQ(d_.gDraftCardPick.get(1), "Player 2");
    EXPECT_EQ(d_.gDraftCardPickNo.get(1), 102);
    EXPECT_TRUE(fs::is_directory(folder() / "Printables"));
    EXPECT_EQ(r.boxArchiveFiles, std::vector<std::string>{"Box_7_12.csv"});
    // the owner's card on disk is the one taken from the results
    LeagueData back;
    createLeagueArrays(back);
    parseDraftCard(hlxtest::readFile(folder() / (team8(d_.gMyTeamName) + ".dra")), back);
    EXPECT_EQ(back.gDraftCardPick.get(1), "Player 2");
}

TEST_F(PostProcessFolder, ResultsWithoutTheOwnersBlockStayForTheNextRun)
{
    d_.gMyTeam = 3;
    d_.gNumTeams = 2; // only two blocks are read
    write("DraftRes.dra", draftResults());
    const PostProcessResult r = run();
    EXPECT_TRUE(fs::exists(folder() / "DraftRes.dra"));
    EXPECT_EQ(r.markers.find(kMarkDraftCardRemnant), std::string::npos);
    // no card file yet: it is made anew from the arrays
    EXPECT_NE(r.markers.find(kMarkDraftCardRemake), std::string::npos);
    EXPECT_TRUE(fs::exists(folder() / (team8(d_.gMyTeamName) + ".dra")));
}

TEST_F(PostProcessFolder, StraysOfTheDataFolderRootGoButOtherFilesStay)
{
    tmp_.write("data/cluster.orf", "old");
    tmp_.write("data/BOXSCORE.CSV", "old");
    tmp_.write("data/DraftRes.dra", "old");
    tmp_.write("data/notes.orf", "the owner's own file");
    tmp_.write("data/settings.hlx", "[X]=1");
    write("Archive/run_id.txt", "stray id list");
    write("Archive/history.txt", "kept");
    run();
    EXPECT_FALSE(fs::exists(tmp_.path() / "data/cluster.orf"));
    EXPECT_FALSE(fs::exists(tmp_.path() / "data/BOXSCORE.CSV"));
    EXPECT_FALSE(fs::exists(tmp_.path() / "data/DraftRes.dra"));
    EXPECT_TRUE(fs::exists(tmp_.path() / "data/notes.orf"));
    EXPECT_TRUE(fs::exists(tmp_.path() / "data/settings.hlx"));
    EXPECT_FALSE(fs::exists(folder() / "Archive/run_id.txt"));
    EXPECT_TRUE(fs::exists(folder() / "Archive/history.txt"));
}

TEST_F(PostProcessFolder, PacketIdCannotNameAFileOutsideTheArchive)
{
    d_.gPacketId = "7./../../../x12";
    write("Boxscore.csv", "A@B\r\n");
    write("DraftRes.dra", draftResults());
    write("Draftresult.txt", "r");
    const PostProcessResult r = run();
    EXPECT_EQ(r.markers.find(kMarkBoxArch), std::string::npos);
    EXPECT_EQ(r.markers.find(kMarkDraftResultArch), std::string::npos);
    for (auto& e : fs::recursive_directory_iterator(tmp_.path()))
        EXPECT_EQ(e.path().filename().string().find("x12"), std::string::npos) << e.path();
}

TEST_F(PostProcessFolder, BallotGoesWhenBothFlagsAreOff)
{
    d_.gLeagueInfo.set(23, "A:N");
    d_.gLeagueInfo.set(24, "B:N");
    write(team8(d_.gMyTeamName) + ".bal", "ballot");
    run();
    EXPECT_FALSE(fs::exists(folder() / (team8(d_.gMyTeamName) + ".bal")));
}

TEST_F(PostProcessFolder, DiagnosticsGoOffWhenNineDaysHoldNoGame)
{
    d_.gLeagueInfo.set(17, "5:Y");
    int calls = 0;
    PostProcessServices s;
    s.upcomingGames = [&calls](const LeagueData&) {
        ++calls;
        return std::vector<std::string>(12, "June 1,No Game");
    };
    setPostProcessServices(s);
    std::string markers = run().markers;
    EXPECT_NE(markers.find(kMarkDiagnosticOff), std::string::npos);
    EXPECT_EQ(d_.gLeagueInfo.get(17), "5:N");
    // a second run finds it off already
    markers = run().markers;
    EXPECT_EQ(markers.find(kMarkDiagnosticOff), std::string::npos);
    EXPECT_EQ(calls, 2);
}

TEST_F(PostProcessFolder, PrintablesFollowTheLeagueSetting)
{
    std::vector<std::string> written;
    PostProcessServices s;
    s.leagueReports = [&](const std::string& league, const std::string& id, const LeagueData&) {
        written.push_back("league " + league + " " + id);
    };
    s.franchiseReport = [&](const std::string&, const std::string&, int team, const LeagueData&) {
        written.push_back("franchise " + std::to_string(team));
    };
    setPostProcessServices(s);
    struct Case {
        const char* setting;
        std::vector<std::string> expected;
        std::string marker;
    } cases[] = {
        {"0 - No", {}, ""},
        {"1 - Yes (My Reports Only)", {"league ALPHA 7.12", "franchise 2"}, std::string(kMarkTeamArch) + kMarkFranchArch1},
        {"2 - Yes (All Reports)",
         {"league ALPHA 7.12", "franchise 1", "franchise 2", "franchise 3"},
         std::string(kMarkTeamArch) + kMarkFranchArchAll},
    };
    for (const Case& c : cases) {
        written.clear();
        const std::string markers = run(c.setting).markers;
        EXPECT_EQ(written, c.expected) << c.setting;
        EXPECT_EQ(markers.rfind(c.marker, 0), 0u) << c.setting << ": " << markers;
    }
}

} // namespace
