// The launcher's update check: module builds against the server's `version`
// row, and the report of installed leagues with newer results.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <optional>

#include "frame/globals.h"
#include "platform/registry.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "server/buildcheck.h"
#include "server/leaguelisting.h"
#include "support/programstate.h"
#include "support/notice_recorder.h"
#include "support/sqlfixture_server.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;

namespace {

TEST(BuildCompare, FieldsCompareAsNumbersWithEmptyAsZero)
{
    const std::string installed = "5:3:7:2:9:14";
    struct Case {
        std::string server;
        bool anyOutdated;
    };
    const Case cases[] = {
        {"v7_dat=5:v7_pho=3:v7_xgr=7:v7_log=2:v7_skn=9:v7_app=15", true},
        {"v7_dat=5:v7_pho=3:v7_xgr=6:v7_log=2:v7_skn=9:v7_app=14", false},
        {"v7_dat=5:v7_pho=3:v7_xgr=7:v7_log=2:v7_skn=9:v7_app=14", false},
        {"v7_dat=10:v7_pho=3:v7_xgr=7:v7_log=2:v7_skn=9:v7_app=14", true}, // 10 > 5 as numbers, not as texts
        {"v7_dat=:v7_pho=:v7_xgr=:v7_log=:v7_skn=:v7_app=", false},
        {"", false},
    };
    for (const Case& c : cases) {
        bool any = false;
        for (int k = 1; k <= kModuleCount; ++k)
            any = any || moduleOutdated(installed, c.server, k);
        EXPECT_EQ(any, c.anyOutdated) << c.server;
    }
    EXPECT_TRUE(moduleOutdated("5::7", "a=1:b=1:c=1", 2));  // an empty installed field is build 0
    EXPECT_FALSE(moduleOutdated("5:1:7", "a=1:b:c=1", 2));  // a field without "=" is build 0
    EXPECT_EQ(installedBuild("5:3:7:2:9:14", 6), 14);
    EXPECT_EQ(serverBuild("v7_dat=5:v7_pho=31", 2), 31);
    EXPECT_EQ(serverBuild("v7_dat=5", 4), 0);
}

class VersionInfo : public ::testing::Test {
protected:
    hlxtest::TempDir tmp_;
    hlxtest::ScopedRegistry registry_{tmp_.path() / "reg"};
};

TEST_F(VersionInfo, MissingValuesReadAsZeroAndBlanksGo)
{
    regWriteString(HKEY_LOCAL_MACHINE, kProgramKey, "v7_dat", " 12");
    regWriteString(HKEY_LOCAL_MACHINE, kProgramKey, "v7_xgr", "7");
    regWriteString(HKEY_LOCAL_MACHINE, kProgramKey, "v7_app", "");
    EXPECT_EQ(readVersionInfo(), "12:0:7:0:0:0");
}

// The league server part: a registry in a temp folder, the pool on the local
// server, the check's notices recorded.
class ServerBuildCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        nb_data_loc = tmp_.str() + "data/";
        fs::create_directories(tmp_ / "data/Leagues");
        notices_.emplace();
        gRestartForUpdate = 0;
        SQL_Init(20, 3);
        SQL_ErrorClearAll();
    }
    void TearDown() override
    {
        notices_.reset();
        dbPoolClose();
        SQL_ErrorClearAll();
    }
    void startPool(const hlxtest::LeagueServerEnv& env)
    {
        hlxtest::pointServerLinkAt(env, hlxtest::sharedOwnerAccount(env));
        dbPoolInit();
    }
    void installed(const std::vector<std::string>& builds)
    {
        for (int k = 1; k <= kModuleCount; ++k)
            regWriteString(HKEY_LOCAL_MACHINE, kProgramKey, kModuleKeys[k], builds[static_cast<size_t>(k - 1)]);
    }
    void serverVersion(const hlxtest::LeagueServerEnv& env, const std::string& text)
    {
        hlxtest::adminExec(env, "REPLACE INTO `version` (`major_version`,`version`) VALUES (2027,'" + text + "')");
    }
    void league(const std::string& alias, const std::string& teamName, const std::string& firstLine)
    {
        fs::create_directories(tmp_ / "data/Leagues" / alias);
        tmp_.write("data/Leagues/" + alias + "/" + teamName.substr(0, 8) + ".orf", firstLine + "\r\n12\r\n");
    }
    // How often the check asked for the required-update window.
    int updateWindowOpened() { return static_cast<int>(notices_->of(NoticeKind::UpdateRequired).size()); }
    hlxtest::TempDir tmp_;
    hlxtest::ScopedRegistry registry_{tmp_.path() / "reg"};
    hlxtest::SavedValues<std::string, long> saved_{nb_data_loc, gUserId};
    std::optional<hlxtest::NoticeRecorder> notices_;
};

TEST_F(ServerBuildCheck, OlderInstalledBuildOpensTheRequiredUpdateWindow)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    startPool(env);
    installed({"5", "3", "7", "2", "9", "14"});
    serverVersion(env, "v7_dat=5:v7_pho=3:v7_xgr=7:v7_log=2:v7_skn=9:v7_app=15");
    leagueListing();
    std::string result = buildCheck();
    EXPECT_EQ(updateWindowOpened(), 1);
    // the check shows its note first and frees the launcher last
    const std::vector<NoticeKind> kinds = notices_->kinds();
    ASSERT_FALSE(kinds.empty());
    EXPECT_EQ(kinds.front(), NoticeKind::BuildCheckStarted);
    EXPECT_EQ(notices_->of(NoticeKind::BuildCheckStarted)[0].text, "Checking for updates. Please wait  ...");
    EXPECT_EQ(kinds.back(), NoticeKind::BuildCheckEnded);
    EXPECT_EQ(gSoftwareUpToDate, 1);
    EXPECT_EQ(versionInfo, "5:3:7:2:9:14");
    EXPECT_EQ(gServerVersions, "v7_dat=5:v7_pho=3:v7_xgr=7:v7_log=2:v7_skn=9:v7_app=15");
    // no league installed: empty status, then the report
    EXPECT_EQ(result.substr(0, 1), "|");
}

TEST_F(ServerBuildCheck, EqualOrLowerServerBuildsOpenNothing)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    startPool(env);
    installed({"5", "3", "7", "2", "9", "14"});
    serverVersion(env, "v7_dat=5:v7_pho=3:v7_xgr=6:v7_log=2:v7_skn=9:v7_app=14");
    leagueListing();
    buildCheck();
    EXPECT_EQ(updateWindowOpened(), 0);
    EXPECT_EQ(gSoftwareUpToDate, 0);
}

TEST_F(ServerBuildCheck, MissingInstalledValueCountsAsBuildZero)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    startPool(env);
    installed({"5", "3", "", "2", "9", "14"});
    serverVersion(env, "v7_dat=5:v7_pho=3:v7_xgr=1:v7_log=2:v7_skn=9:v7_app=14");
    leagueListing();
    buildCheck();
    EXPECT_EQ(updateWindowOpened(), 1);
    EXPECT_EQ(versionInfo, "5:3:0:2:9:14");
}

TEST_F(ServerBuildCheck, RestartPendingAfterTheWindowSkipsTheReport)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    startPool(env);
    installed({"5", "3", "7", "2", "9", "14"});
    serverVersion(env, "v7_dat=5:v7_pho=3:v7_xgr=7:v7_log=2:v7_skn=9:v7_app=15");
    league("Alpha", "Tigers", "1");
    leagueListing();
    gRestartForUpdate = 1;
    EXPECT_EQ(buildCheck(), "Software is up to date.  Fonts not installed.|");
}

TEST_F(ServerBuildCheck, NewResultsReportNewestFirstAndSkipsLoadedStamps)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    startPool(env);
    gUserId = 700000 + ::getpid() % 100000;
    const std::string a = hlxtest::uniqueName("lgA"), b = hlxtest::uniqueName("lgB"),
                      c = hlxtest::uniqueName("lgC"), d = hlxtest::uniqueName("lgD");
    const std::string uid = std::to_string(gUserId);
    hlxtest::adminExec(env, "DELETE FROM `property` WHERE `userid`=" + uid);
    for (const auto& [alias, team] : std::vector<std::pair<std::string, std::string>>{
             {a, "Grays, Old"}, {b, "Blues"}, {c, "Reds"}, {d, "Browns"}})
        hlxtest::adminExec(env, "INSERT INTO `property` (`userid`,`alias`,`tmname`) VALUES (" + uid + ",'" + alias +
                                    "','" + team + "')");
    hlxtest::adminExec(env, "INSERT INTO `stamps` (`username`,`stamp`,`league`) VALUES ('commish','2026.40','" + a +
                                "'),('commish','2026.45','" + b + "'),('commish','2026.30','" + c +
                                "'),('commish','2026.50','" + d + "')");
    league(a, "Grays, Old", "2026.10");  // older: reported
    league(b, "Blues", "2026.00");       // older: reported
    league(c, "Reds", "2026.30");        // equal: not reported
    // d is not installed: not reported
    leagueListing();
    EXPECT_EQ(reportNewPackets(), b + "; " + a);
    EXPECT_EQ(gNewResultLeagues, b + "; " + a);

    // nothing newer: "None", and the last report stays
    league(a, "Grays, Old", "2026.40");
    league(b, "Blues", "2026.45");
    EXPECT_EQ(reportNewPackets(), "None");
    EXPECT_EQ(gNewResultLeagues, b + "; " + a);

    // an unreadable team file counts as stamp 0
    fs::remove(tmp_ / "data/Leagues" / a / "Grays, O.orf");
    EXPECT_EQ(reportNewPackets(), a);
    hlxtest::adminExec(env, "DELETE FROM `stamps` WHERE `league` IN ('" + a + "','" + b + "','" + c + "','" + d + "')");
    hlxtest::adminExec(env, "DELETE FROM `property` WHERE `userid`=" + uid);
}

TEST_F(ServerBuildCheck, NoPoolSlotGivesAnEmptyReport)
{
    // the pool was never filled: no slot can be taken
    dbPoolClose();
    gDbConnBusy.fill(1);
    EXPECT_EQ(reportNewPackets(), "");
    gDbConnBusy.fill(0);
}

} // namespace
