// The private message window: which stored messages are shown, and closing
// with and without "Don't show this message again" against the league server.
#include "windows/community/chat_support_fixture.h"

#include "kit/controls.h"
#include "kit/fonts.h"
#include "support/formlook.h"
#include "kit/formref_driver.h"
#include "kit/forms.h"
#include "platform/registry.h"
#include "server/buildcheck.h"
#include "windows/community/private_message.h"
#include "windows/community/private_message_controls.h"

namespace {

TEST(PrivateMessageText, TrailingBlanksThenTrailingLineBreaksGo)
{
    struct Case {
        const char* stored;
        const char* shown;
    };
    const Case cases[] = {
        {"Hello", "Hello"},
        {"\r\n\r\n", ""},                      // line breaks alone
        {"    ", ""},                          // blanks alone
        {"   \r\n", "   "},                    // blanks then line breaks keep the blanks
        {"Line 1\nLine 2\n", "Line 1\r\nLine 2"},
        {"Say \"hi\"  \r\n  ", "Say \"hi\"  "}, // quotes stay; blanks, then the line break go
        {"R", "R"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(privateMessageText(c.stored), c.shown) << c.stored;
}

class ServerPrivateMessage : public hlxtest::CommunityWindows {
protected:
    void store(const hlxtest::LeagueServerEnv& env, const std::string& message)
    {
        hlxtest::FixtureConnection admin(env);
        std::string q;
        for (char c : message) {
            if (c == '\\' || c == '\'')
                q += '\\';
            q += c;
        }
        admin.exec("UPDATE `member` SET `message` = '" + q + "' WHERE `userid` = " + std::to_string(aId_));
    }
    std::string stored(const hlxtest::LeagueServerEnv& env)
    {
        return hlxtest::adminScalar(env, "SELECT `message` FROM `member` WHERE `userid` = " + std::to_string(aId_));
    }
    void firstRun(const std::string& v)
    {
        regWriteString(HKEY_LOCAL_MACHINE, kProgramKey, "firstrun", v);
    }
};

TEST_F(ServerPrivateMessage, ShownOnlyForAnUnreadMessageAfterTheFirstRuns)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    twoOwners(env);
    struct Case {
        const char* firstrun;
        const char* message;
        bool shown;
    };
    const Case cases[] = {
        {"3", "Welcome to the league!", true}, {"2", "Welcome to the league!", false},
        {"", "Welcome to the league!", false}, {"3", "R", false},
        {"5", "", false},                      {"3", "\r\n\r\n", false},
        {"3", "   ", false},                   {"3", "   \r\n", true},
    };
    for (const Case& c : cases) {
        firstRun(c.firstrun);
        store(env, c.message);
        privateMessageShow(aId_);
        kit::test::waitIdle(); // the server's answer
        EXPECT_EQ(kit::formExists(kPrivateMessage.name()), c.shown) << c.firstrun << " \"" << c.message << "\"";
        kit::test::closeAllForms();
    }
}

TEST_F(ServerPrivateMessage, ClosingTickedMarksItReadAndUntickedKeepsIt)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    twoOwners(env);
    firstRun("3");
    const std::string longMessage = "Read this. " + std::string(1200, 'x');
    store(env, longMessage);
    privateMessageShow(aId_);
    kit::test::waitIdle();
    ASSERT_TRUE(kit::formExists(kPrivateMessage.name()));
    EXPECT_EQ(kPrivateMessage.text(PrivateMessageControl::Message).size(), 1000u) << "cut to the pane's limit";
    EXPECT_TRUE(kPrivateMessage.checked(PrivateMessageControl::DontShow));
    EXPECT_TRUE(kit::test::renderPng("FORM1M", (tmp_ / "form1m.png").string()));
    // the window's dark grey ground, its exit a picture button without a text
    EXPECT_EQ(hlxtest::formPixel("FORM1M", 2, -3), kit::rgb(68, 68, 68));
    EXPECT_EQ(kPrivateMessage.text(PrivateMessageControl::Close), "");
    // unticked: the message stays for the next start
    kit::test::click(kPrivateMessage, PrivateMessageControl::DontShow);
    EXPECT_FALSE(kPrivateMessage.checked(PrivateMessageControl::DontShow));
    kit::test::click(kPrivateMessage, PrivateMessageControl::Close);
    kit::test::waitIdle();
    EXPECT_FALSE(kit::formExists(kPrivateMessage.name()));
    EXPECT_EQ(stored(env), longMessage);
    // ticked: "R", and the next start shows nothing
    privateMessageShow(aId_);
    kit::test::waitIdle();
    ASSERT_TRUE(kit::formExists(kPrivateMessage.name()));
    kit::test::click(kPrivateMessage, PrivateMessageControl::Close);
    kit::test::waitIdle();
    EXPECT_FALSE(kit::formExists(kPrivateMessage.name()));
    EXPECT_EQ(stored(env), "R");
    privateMessageShow(aId_);
    kit::test::waitIdle();
    EXPECT_FALSE(kit::formExists(kPrivateMessage.name()));
}

} // namespace
