// The uninstall and release window FORM24 offscreen: uninstalls that take
// exactly one league folder, the refusal of empty and parent names, the
// automatic uninstall of a released league and the release request.
#include "league_installer_fixture.h"

#include "server/leagueuninstall.h"
#include "windows/community/uninstall_release.h"
#include "windows/community/uninstall_release_controls.h"

namespace fs = std::filesystem;

namespace {

using hlxtest::waitFor;
using hlxtest::wasPosted;

const char* const kKey = "SOFTWARE\\Halcyra Sim Dozidevo";

class UninstallReleaseWindow : public hlxtest::InstallWindows
{
protected:
    void installed(const std::vector<std::string>& aliases)
    {
        for (const std::string& a : aliases)
            tmp_.write("data/Leagues/" + a + "/Archive/Box_1_1.csv", "x");
        leagueListing();
    }
    void open()
    {
        standIns();
        FORM24_Display("Form1");
        kit::test::waitIdle();
    }
    void choose(const std::string& alias)
    {
        const auto items = kUninstallRelease.items(UninstallReleaseControl::Leagues);
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i] == alias)
                kUninstallRelease.select(UninstallReleaseControl::Leagues, static_cast<int>(i));
    }
    std::string note() const { return kUninstallRelease.text(UninstallReleaseControl::UninstallNote); }
};

TEST_F(UninstallReleaseWindow, NoInstalledLeagueUninstallsNothingAndSaysSo)
{
    tmp_.write("data/Leagues/notes.txt", "kept");
    leagueListing();
    open();
    EXPECT_EQ(kUninstallRelease.itemCount(UninstallReleaseControl::Leagues), 0);
    kit::test::click(kUninstallRelease, UninstallReleaseControl::Uninstall);
    kit::test::waitIdle();
    EXPECT_EQ(note(), "No league is selected. Nothing was uninstalled.");
    EXPECT_TRUE(fs::exists(leagues() / "notes.txt"));
    EXPECT_FALSE(wasPosted({"FORM1", 250, kit::EvPosted, 1}));
}

TEST_F(UninstallReleaseWindow, ParentNameInTheListRemovesNothing)
{
    installed({"Alpha"});
    lgIndex.set(2, "..");
    gLeagueCount = 2;
    open();
    choose("..");
    kit::test::click(kUninstallRelease, UninstallReleaseControl::Uninstall);
    kit::test::waitIdle();
    EXPECT_EQ(note(), "'..' is not a league folder name. Nothing was uninstalled.");
    EXPECT_TRUE(fs::exists(leagues() / "Alpha" / "Archive" / "Box_1_1.csv"));
    EXPECT_TRUE(fs::exists(tmp_ / "data"));
}

// The note under the list tells of the league chosen: the message of an
// earlier choice goes once the owner chooses another league.
TEST_F(UninstallReleaseWindow, ANewChoiceClearsTheNoteOfTheLastOne)
{
    installed({"Alpha"});
    lgIndex.set(2, "..");
    gLeagueCount = 2;
    open();
    const std::string help = note();
    ASSERT_FALSE(help.empty());
    const auto items = kUninstallRelease.items(UninstallReleaseControl::Leagues);
    const auto at = [&](const std::string& alias) {
        return static_cast<int>(std::find(items.begin(), items.end(), alias) - items.begin());
    };
    ASSERT_LT(at(".."), static_cast<int>(items.size()));
    ASSERT_LT(at("Alpha"), static_cast<int>(items.size()));
    ASSERT_TRUE(kit::test::chooseItem(kUninstallRelease, UninstallReleaseControl::Leagues, at("..")));
    kit::test::click(kUninstallRelease, UninstallReleaseControl::Uninstall);
    kit::test::waitIdle();
    EXPECT_EQ(note(), "'..' is not a league folder name. Nothing was uninstalled.");
    ASSERT_TRUE(kit::test::chooseItem(kUninstallRelease, UninstallReleaseControl::Leagues, at("Alpha")));
    kit::test::waitIdle();
    EXPECT_EQ(kUninstallRelease.selected(UninstallReleaseControl::Leagues), at("Alpha"));
    EXPECT_EQ(note(), help);
    EXPECT_TRUE(fs::exists(leagues() / "Alpha" / "Archive" / "Box_1_1.csv"));
}

class ServerUninstallRelease : public UninstallReleaseWindow
{
};

TEST_F(ServerUninstallRelease, UninstallRemovesThatLeagueItsJoinRowsAndItsRegistryValues)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    account(env);
    const std::string a = hlxtest::uniqueName("UnA"), b = hlxtest::uniqueName("UnB");
    installed({a, b});
    regWriteString(HKEY_CURRENT_USER, kKey, "ftp_send_queue_" + a, "C|");
    regWriteString(HKEY_CURRENT_USER, kKey, a + "_password", "old");
    regWriteString(HKEY_CURRENT_USER, kKey, "ftp_send_queue_" + b, "D|");
    const std::string uid = std::to_string(gUserId);
    hlxtest::adminExec(env, "INSERT INTO `join` (`userid`,`username`,`League`) VALUES (" + uid + ",'" + gUserName +
                                "','" + a + "'),(" + uid + ",'" + gUserName + "','" + b + "')");
    gLeagueAlias = b;
    open();
    choose(a);
    kit::test::scriptAnswer("Yes");
    kit::test::click(kUninstallRelease, UninstallReleaseControl::Uninstall);
    kit::test::waitIdle();
    EXPECT_EQ(note(), a + " league uninstalled. Select another league or Exit.");
    EXPECT_FALSE(fs::exists(leagues() / a));
    EXPECT_TRUE(fs::exists(leagues() / b / "Archive" / "Box_1_1.csv"));
    EXPECT_TRUE(kUninstallRelease.enabled(UninstallReleaseControl::Uninstall));
    EXPECT_EQ(regReadString(HKEY_CURRENT_USER, kKey, "ftp_send_queue_" + a), "");
    EXPECT_EQ(regReadString(HKEY_CURRENT_USER, kKey, a + "_password"), "");
    EXPECT_EQ(regReadString(HKEY_CURRENT_USER, kKey, "ftp_send_queue_" + b), "D|");
    EXPECT_EQ(hlxtest::adminScalar(env, "SELECT GROUP_CONCAT(`League`) FROM `join` WHERE `username` = '" + gUserName +
                                            "'"),
              b);
    EXPECT_EQ(kUninstallRelease.items(UninstallReleaseControl::Leagues), std::vector<std::string>{b});
    // the list shows the league left chosen, as at the opening
    EXPECT_EQ(kUninstallRelease.selected(UninstallReleaseControl::Leagues), 0);
    EXPECT_EQ(kUninstallRelease.text(UninstallReleaseControl::Leagues), b);
    EXPECT_EQ(kMainWindow.items(MainWindowControl::LeagueCombo), std::vector<std::string>{b});
    EXPECT_EQ(kMainWindow.text(MainWindowControl::LeagueCombo), b);
    EXPECT_TRUE(wasPosted({"FORM1", 250, kit::EvPosted, 1}));
}

// An uninstall asks before it deletes: No (or the box put away) keeps the
// league, its rows and values; the window's Exit closes only the window (no
// session holds the league: the launcher's session test meets one).
TEST_F(ServerUninstallRelease, AnUninstallAsksFirstAndOnlyYesRemoves)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    account(env);
    const std::string a = hlxtest::uniqueName("UnA");
    installed({a});
    regWriteString(HKEY_CURRENT_USER, kKey, "ftp_send_queue_" + a, "C|");
    gLeagueAlias = a;
    open();
    for (const char* answer : {"No", ""}) {
        SCOPED_TRACE(std::string("answer \"") + answer + "\"");
        kit::test::scriptAnswer(answer);
        kit::test::click(kUninstallRelease, UninstallReleaseControl::Uninstall);
        kit::test::waitIdle();
        const auto boxes = kit::test::takeRecordedBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, "Confirm Uninstall");
        EXPECT_NE(boxes[0].text.find("the team file, the box score archive, the printable reports and any changes "
                                     "not yet sent to the league server"),
                  std::string::npos)
            << boxes[0].text;
        // a league installed again holds its latest results' team, not the one
        // the owner sent after them: he is told before he agrees
        EXPECT_NE(boxes[0].text.find("with your team as those results left it: team changes you sent to the league "
                                     "server after them are not put back"),
                  std::string::npos)
            << boxes[0].text;
        EXPECT_TRUE(fs::exists(leagues() / a / "Archive" / "Box_1_1.csv"));
        EXPECT_EQ(regReadString(HKEY_CURRENT_USER, kKey, "ftp_send_queue_" + a), "C|");
        EXPECT_FALSE(wasPosted({"FORM1", 250, kit::EvPosted, 1}));
    }
    kit::test::scriptAnswer("Yes");
    kit::test::click(kUninstallRelease, UninstallReleaseControl::Uninstall);
    kit::test::waitIdle();
    EXPECT_FALSE(fs::exists(leagues() / a));
    EXPECT_EQ(note(), a + " league uninstalled. Select another league or Exit.");
    EXPECT_TRUE(kUninstallRelease.enabled(UninstallReleaseControl::Uninstall));
    kit::test::click(kUninstallRelease, UninstallReleaseControl::Exit);
    kit::test::waitIdle();
    EXPECT_FALSE(kit::formExists(kUninstallRelease.name()));
    EXPECT_FALSE(wasPosted({"FORM2", 110, kit::EvPosted, 1}));
}

TEST_F(ServerUninstallRelease, ReleasedLeagueIsUninstalledAtOnceAndItsMarkCleared)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    account(env);
    const std::string a = hlxtest::uniqueName("UnA"), b = hlxtest::uniqueName("UnB");
    installed({a, b});
    hlxtest::adminExec(env, "INSERT INTO `property` (`userid`,`lg`,`alias`,`remove_userid`) VALUES (0,'" + a + "','" +
                                a + "'," + std::to_string(gUserId) + ")");
    gReleasedLeague = a;
    open();
    EXPECT_TRUE(waitFor([&] { return !fs::exists(leagues() / a); })) << "the released league was never removed";
    EXPECT_TRUE(fs::exists(leagues() / b));
    EXPECT_EQ(gReleasedLeague, "");
    EXPECT_EQ(hlxtest::adminScalar(env, "SELECT `remove_userid` FROM `property` WHERE `alias` = '" + a + "'"), "0");
}

TEST_F(ServerUninstallRelease, ReleasedLeagueNoLongerInstalledOnlyEmptiesTheRequest)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    account(env);
    const std::string b = hlxtest::uniqueName("UnB");
    installed({b});
    gReleasedLeague = "Gone";
    open();
    EXPECT_EQ(gReleasedLeague, "");
    EXPECT_TRUE(fs::exists(leagues() / b));
}

TEST_F(ServerUninstallRelease, ReleaseRequestAsksThenMarksTheOwnersRow)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    account(env);
    const std::string a = hlxtest::uniqueName("UnA");
    installed({a});
    hlxtest::adminExec(env, "INSERT INTO `property` (`userid`,`lg`,`alias`) VALUES (" + std::to_string(gUserId) +
                                ",'" + a + "','" + a + "')");
    open();
    EXPECT_TRUE(kUninstallRelease.enabled(UninstallReleaseControl::Release));
    kit::test::scriptAnswer("No");
    kit::test::click(kUninstallRelease, UninstallReleaseControl::Release);
    kit::test::waitIdle();
    EXPECT_EQ(hlxtest::adminScalar(env, "SELECT `remove_request` FROM `property` WHERE `alias` = '" + a + "'"), "0");
    kit::test::scriptAnswer("Yes");
    kit::test::click(kUninstallRelease, UninstallReleaseControl::Release);
    kit::test::waitIdle();
    auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].title, "Confirm League Release");
    EXPECT_EQ(boxes[1].text.rfind("Release your franchise in " + a + "?", 0), 0u);
    EXPECT_EQ(hlxtest::adminScalar(env, "SELECT CONCAT(`remove_request`,'/',`remove_userid`) FROM `property` WHERE "
                                        "`alias` = '" + a + "'"),
              "1/" + std::to_string(gUserId));
    EXPECT_EQ(kUninstallRelease.text(UninstallReleaseControl::ReleaseNote), "Request Pending");
    EXPECT_FALSE(kUninstallRelease.enabled(UninstallReleaseControl::Release));
    EXPECT_TRUE(fs::exists(leagues() / a)); // the release leaves the local copy to the host's answer
}

TEST_F(ServerUninstallRelease, PendingRequestAndForeignLeagueShowAtOnce)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    account(env);
    const std::string a = hlxtest::uniqueName("UnA"), b = hlxtest::uniqueName("UnB");
    installed({a, b});
    const std::string uid = std::to_string(gUserId);
    hlxtest::adminExec(env, "INSERT INTO `property` (`userid`,`lg`,`alias`,`remove_request`) VALUES (" + uid + ",'" +
                                a + "','" + a + "',1),(" + uid + ",'Another League','" + b + "',0)");
    open();
    choose(a);
    kit::test::sendEvent(kUninstallRelease, UninstallReleaseControl::Leagues, kit::EvChange, 0);
    EXPECT_EQ(kUninstallRelease.text(UninstallReleaseControl::ReleaseNote), "Request Pending");
    EXPECT_FALSE(kUninstallRelease.enabled(UninstallReleaseControl::Release));
    choose(b);
    kit::test::sendEvent(kUninstallRelease, UninstallReleaseControl::Leagues, kit::EvChange, 0);
    EXPECT_NE(kUninstallRelease.text(UninstallReleaseControl::ReleaseNote), "Request Pending");
    EXPECT_FALSE(kUninstallRelease.enabled(UninstallReleaseControl::Release));
}

} // namespace
