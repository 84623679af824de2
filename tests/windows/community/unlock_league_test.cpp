// The unlock window FORM26 over the join window, against the local league
// server: the code trimmed and compared exactly, an installed league refused.
#include <gtest/gtest.h>

#include <filesystem>

#include "frame/dispatch.h"
#include "frame/globals.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "kit/msgbox.h"
#include "kit/formref_driver.h"
#include "kit/testdriver.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "server/leaguelisting.h"
#include "support/sqlfixture_server.h"
#include "support/tempdir.h"
#include "kit/sound.h"
#include "windows/community/unlock_league.h"
#include "windows/community/unlock_league_controls.h"
#include "windows/community/join_league.h"
#include "windows/community/join_league_controls.h"
#include "windows/community/join_windows_fixture.h"
#include "app/registry_join.h"
#include "app/window_dispatch.h"

namespace fs = std::filesystem;

namespace {

class ServerUnlockWindow : public hlxtest::JoinWindowsTest {
protected:
    void SetUp() override
    {
        ::setenv("HLX_REGISTRY_DIR", (tmp_.path() / "reg").c_str(), 1);
        savedData_ = nb_data_loc;
        nb_data_loc = tmp_.str() + "data/";
        fs::create_directories(tmp_ / "data/Leagues");
        JoinWindowsTest::SetUp();
    }
    void TearDown() override
    {
        JoinWindowsTest::TearDown();
        nb_data_loc = savedData_;
        leagueListing();
        ::unsetenv("HLX_REGISTRY_DIR");
    }
    // The unlock window opened with the join window's Unlock button.
    static void openUnlock()
    {
        FORM36_Display("Form1");
        kit::test::waitIdle();
        kit::test::click(kJoinLeague, JoinLeagueControl::Unlock);
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formExists(kUnlockLeague.name()));
    }
    std::string apply(const std::string& code, bool refused = true)
    {
        if (refused)
            kit::test::scriptAnswer("OK");
        kUnlockLeague.setText(UnlockLeagueControl::Code, code);
        kit::test::click(kUnlockLeague, UnlockLeagueControl::Apply);
        kit::test::waitIdle();
        auto boxes = kit::test::takeRecordedBoxes();
        if (boxes.empty())
            return "";
        EXPECT_EQ(boxes[0].title, "Private League");
        return boxes[0].text;
    }
    hlxtest::TempDir tmp_;
    std::string savedData_;
};

TEST_F(ServerUnlockWindow, CodeTrimmedComparedExactlyAndInstalledLeagueRefused)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    hlxtest::FixtureConnection admin(env);
    const std::string secret = hlxtest::uniqueName("Priv");
    const std::string mine = hlxtest::uniqueName("Mine");
    const std::string code = "Xy" + hlxtest::uniqueName("k") + " 9";
    admin.exec("INSERT INTO `league` (`lgnm`,`is_private`,`unlock_code`) VALUES ('" + secret + "',1,'" + code +
               "'),('" + mine + "',1,'m" + code + "')");
    // installed under a folder name differing only in letter case
    std::string folder = mine;
    for (char& ch : folder)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    fs::create_directories(tmp_ / "data/Leagues" / folder);
    leagueListing();
    // the owner's wrong codes of earlier runs are not counted against it here
    admin.exec("DELETE FROM `unlock_tries` WHERE `userid` = " +
               std::to_string(hlxtest::ownerIdOf(env, hlxtest::sharedOwnerAccount(env).user)));
    hlxtest::pointServerLinkAt(env, hlxtest::sharedOwnerAccount(env));
    dbPoolInit();

    ASSERT_NO_FATAL_FAILURE(openUnlock());
    EXPECT_EQ(kUnlockLeague.text(UnlockLeagueControl::Note),
              "To unlock private leagues, you must acquire an unlock code from your league commissioner.");

    std::string upper = code;
    for (char& ch : upper)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    struct Case {
        std::string code;
        std::string message;
    };
    const Case cases[] = {
        {"   ", "Enter the unlock code supplied by your league commissioner."},
        {upper, "That code does not identify a private league. Check the code with your league commissioner."},
        {"m" + code, "This private league is already installed on your client."},
    };
    kit::test::takeSounds();
    for (const Case& k : cases) {
        EXPECT_EQ(apply(k.code), k.message) << k.code;
        EXPECT_TRUE(kit::formExists(kUnlockLeague.name()));
        EXPECT_EQ(kUnlockLeague.text(UnlockLeagueControl::Code), k.code);
        EXPECT_FALSE(kJoinLeague.enabled(JoinLeagueControl::PrivateLeagues));
    }
    EXPECT_TRUE(kit::test::takeSounds().empty()) << "refusals sound no beep";
    EXPECT_EQ(apply("  " + code + "  ", false), "");
    EXPECT_FALSE(kit::formExists(kUnlockLeague.name()));
    const auto sounds = kit::test::takeSounds();
    ASSERT_EQ(sounds.size(), 1u) << "the unlock sounds the beep \"!\"";
    EXPECT_TRUE(sounds[0].isBeep);
    EXPECT_EQ(sounds[0].what, "!");
    EXPECT_EQ(kJoinLeague.items(JoinLeagueControl::PrivateLeagues),
              (std::vector<std::string>{"Please Select...", secret}));
    EXPECT_TRUE(kJoinLeague.enabled(JoinLeagueControl::PrivateLeagues));
    EXPECT_EQ(kJoinLeague.text(JoinLeagueControl::UnlockHint), "Unlocked.");
    EXPECT_EQ(kJoinLeague.selected(JoinLeagueControl::PublicLeagues), 0);
}

// After too many wrong codes the server compares none, and the window says
// so (not that the code was wrong, nor that the check failed).
TEST_F(ServerUnlockWindow, TooManyWrongCodesAreToldAsSuch)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    hlxtest::FixtureConnection admin(env);
    const std::string secret = hlxtest::uniqueName("Priv");
    const std::string code = "Zq" + hlxtest::uniqueName("k");
    admin.exec("INSERT INTO `league` (`lgnm`,`is_private`,`unlock_code`) VALUES ('" + secret + "',1,'" + code + "')");
    // an owner of its own, with nine wrong codes given a moment ago
    const hlxtest::OwnerAccount owner{hlxtest::uniqueName("ul"), "pw" + hlxtest::uniqueName("u")};
    hlxtest::createOwnerAccount(env, owner.user, owner.password);
    const std::string id = std::to_string(hlxtest::ownerIdOf(env, owner.user));
    admin.exec("REPLACE INTO `unlock_tries` (`userid`,`failures`,`since`) VALUES (" + id + ",9,NOW())");
    leagueListing();
    hlxtest::pointServerLinkAt(env, owner);
    dbPoolInit();

    ASSERT_NO_FATAL_FAILURE(openUnlock());
    EXPECT_EQ(apply("x" + code),
              "That code does not identify a private league. Check the code with your league commissioner.");
    for (const std::string& typed : {"y" + code, code})
        EXPECT_EQ(apply(typed), "Too many wrong unlock codes have been tried on your account. Please wait an hour, "
                                "then try again with the code from your league commissioner.")
            << typed;
    EXPECT_TRUE(kit::formExists(kUnlockLeague.name()));
    EXPECT_FALSE(kJoinLeague.enabled(JoinLeagueControl::PrivateLeagues));
    EXPECT_EQ(kJoinLeague.items(JoinLeagueControl::PrivateLeagues), (std::vector<std::string>{"Please Select..."}));
    admin.exec("DELETE FROM `unlock_tries` WHERE `userid` = " + id);
}

} // namespace
