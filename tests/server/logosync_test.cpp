// The logo sync pass against the league server's `logos` table.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <thread>

#include "frame/globals.h"
#include "leaguedata/leaguearrays.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "server/logosync.h"
#include "support/sqlfixture_server.h"
#include "support/tempdir.h"
#include "support/bytes.h"

namespace fs = std::filesystem;

namespace {

class ServerLogoSync : public ::testing::Test {
protected:
    void SetUp() override
    {
        SQL_Init(20, 3);
        SQL_ErrorClearAll();
        alias_ = hlxtest::uniqueName("logo");
        fs::create_directories(tmp_ / "Leagues" / alias_ / "Archive");
        job_.alias = alias_;
        job_.archiveFolder = tmp_.str() + "Leagues\\" + alias_ + "\\Archive\\";
        job_.teams = 4;
        job_.teamNames = {"Tigers", "Bears", "Owls", "Hawks"};
    }
    void TearDown() override { SQL_ErrorClearAll(); }
    void point(const hlxtest::LeagueServerEnv& env)
    {
        env_ = &env;
        hlxtest::pointServerLinkAt(env, hlxtest::sharedOwnerAccount(env));
    }
    void upload(int team, const std::string& name, const std::string& bytes)
    {
        hlxtest::adminExec(*env_, "INSERT INTO `logos` (`league`,`team`,`name`,`file`) VALUES ('" + alias_ + "'," +
                                      std::to_string(team) + ",'" + name + "'," + hlxtest::sqlBytes(bytes) + ")");
    }
    fs::path archive() const { return tmp_ / "Leagues" / alias_ / "Archive"; }
    void pass() { pass(job_); }
    void pass(const LogoSyncJob& job)
    {
        // as the thread runs it: its own SQL kit thread slot, one pass
        std::thread t([&job] {
            SQL_Thread(1, 8);
            logoSyncPass(job);
            SQL_Thread(0, 8);
        });
        t.join();
    }
    std::vector<std::string> archiveNames() const
    {
        std::vector<std::string> n;
        for (auto& e : fs::directory_iterator(archive()))
            n.push_back(e.path().filename().string());
        std::sort(n.begin(), n.end());
        return n;
    }

    hlxtest::TempDir tmp_;
    std::string alias_;
    LogoSyncJob job_;
    const hlxtest::LeagueServerEnv* env_ = nullptr;
};

TEST_F(ServerLogoSync, NewLogoIsFetchedUnchangedSkippedDeletedRestored)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    point(env);
    const std::string logo(3000, 'L');
    upload(1, "tigers.png", logo);
    pass();
    EXPECT_EQ(hlxtest::readFile(archive() / "tigers.png"), logo);
    const std::string id = hlxtest::adminScalar(env, "SELECT MAX(`id`) FROM `logos` WHERE `league`='" + alias_ + "'");
    const std::string at = hlxtest::adminScalar(
        env, "SELECT DATE_FORMAT(`updated_at`,'%Y-%m-%d %H:%i:%s.%f') FROM `logos` WHERE `id`=" + id);
    EXPECT_EQ(hlxtest::readFile(archive() / "logo-sync-1.txt"), id + "|" + at + "|tigers.png|3000\r\n");
    // teams without a logo leave nothing; no temporary or backup file stays
    EXPECT_EQ(archiveNames(), (std::vector<std::string>{"logo-sync-1.txt", "tigers.png"}));

    // unchanged on the server, same length here: not fetched again
    const std::string local(3000, 'x');
    {
        std::ofstream(archive() / "tigers.png", std::ios::binary) << local;
    }
    pass();
    EXPECT_EQ(hlxtest::readFile(archive() / "tigers.png"), local);

    // a local copy of another length is fetched again
    {
        std::ofstream(archive() / "tigers.png", std::ios::binary) << "short";
    }
    pass();
    EXPECT_EQ(hlxtest::readFile(archive() / "tigers.png"), logo);

    // a deleted local copy is restored while its record stays
    fs::remove(archive() / "tigers.png");
    pass();
    EXPECT_EQ(hlxtest::readFile(archive() / "tigers.png"), logo);
}

TEST_F(ServerLogoSync, LinkDroppedOverTlsIsReopenedAndTheLogoFetched)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    point(env);
    // over TLS the server's drop shows as the TLS layer's 2026
    const std::string dropError = hlxtest::droppedLinkError(env, kLogoSyncDatabase);
    ASSERT_NE(dropError.find(" 2026 "), std::string::npos) << dropError;
    const std::string logo(2000, 'D');
    upload(2, "bears.png", logo);
    // the pass finds its link open and the server has dropped it
    ASSERT_GT(hlxtest::openAndDropLink(env, kLogoSyncDatabase), 0);
    pass();
    EXPECT_TRUE(hlxtest::readFile(archive() / "bears.png") == logo);
    EXPECT_FALSE(SQL_DatabaseIsOpen(kLogoSyncDatabase)); // the pass closes the link it re-opened
}

TEST_F(ServerLogoSync, SecondUploadWithTheSameNameReplacesTheImage)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    point(env);
    upload(2, "Bears.PNG", std::string(500, 'a'));
    pass();
    EXPECT_EQ(hlxtest::readFile(archive() / "Bears.PNG"), std::string(500, 'a'));
    upload(2, "Bears.PNG", std::string(500, 'b')); // a new row, a larger id, the same length
    pass();
    EXPECT_EQ(hlxtest::readFile(archive() / "Bears.PNG"), std::string(500, 'b'));
    EXPECT_FALSE(fs::exists(archive() / "Bears.PNG.logo-backup"));
    EXPECT_FALSE(fs::exists(archive() / "logo-sync-2.tmp"));
}

TEST_F(ServerLogoSync, UnsafeNamesAndOtherFilesAreRefused)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    point(env);
    upload(1, "../escape.png", "evil");
    upload(2, "sub/dir.png", "evil");
    upload(3, "c:drive.png", "evil");
    upload(4, "notes.txt", "not a picture");
    pass();
    EXPECT_TRUE(archiveNames().empty());
    EXPECT_FALSE(fs::exists(tmp_ / "Leagues" / alias_ / "escape.png"));
}

TEST_F(ServerLogoSync, NoLeagueOrNoTeamsDoesNothing)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    point(env);
    upload(2, "bears.png", std::string(40, 'b'));
    LogoSyncJob noLeague = job_;
    noLeague.alias.clear();
    LogoSyncJob noTeams = job_;
    noTeams.teams = 0;
    for (const auto& [what, job] : {std::pair{"no league", noLeague}, std::pair{"no teams", noTeams}}) {
        pass(job);
        EXPECT_TRUE(archiveNames().empty()) << what;
    }
    // the same league with its teams does fetch the logo
    pass();
    const auto names = archiveNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "bears.png"), names.end());
}

} // namespace

namespace {

TEST_F(ServerLogoSync, StartCopiesTheLoadedLeagueAndRunsOnePass)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    point(env);
    upload(3, "owls.png", std::string(64, 'o'));
    const std::string savedData = nb_data_loc, savedAlias = gLeagueAlias, savedDir = gLeagueDir;
    const int savedTeams = gLeague.gNumTeams;
    const std::string savedName = gLeague.gTeamName.value(3);
    nb_data_loc = tmp_.str();
    gLeagueAlias = alias_;
    gLeagueDir = "Leagues\\" + alias_ + "\\";
    gLeague.gNumTeams = 3;
    gLeague.gTeamName.set(3, "Owls");
    ASSERT_TRUE(startLogoSync());
    gLeagueAlias = "another"; // a league switch after the start does not change the pass
    gLogoSyncThread.join();
    EXPECT_EQ(hlxtest::readFile(archive() / "owls.png"), std::string(64, 'o'));
    nb_data_loc = savedData;
    gLeagueAlias = savedAlias;
    gLeagueDir = savedDir;
    gLeague.gNumTeams = savedTeams;
    gLeague.gTeamName.set(3, savedName);
}

} // namespace
