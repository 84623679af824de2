#include <gtest/gtest.h>

#include "frame/language.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "platform/sqltext.h"
#include "support/sqlfixture_server.h"

namespace {

class ServerLanguage : public ::testing::Test {
protected:
    void start(const hlxtest::LeagueServerEnv& env)
    {
        env_ = env;
        haveEnv_ = true;
        hlxtest::openPoolAsSharedOwner(env);
        form_ = hlxtest::uniqueName("Form");
    }
    void TearDown() override
    {
        hlxtest::closePool();
        if (haveEnv_)
            hlxtest::adminExec(env_, "DELETE FROM `language` WHERE `form` = " + sqlQuote(form_));
    }
    hlxtest::LeagueServerEnv env_;
    bool haveEnv_ = false;
    std::string form_;
};

TEST_F(ServerLanguage, ControlTextComesWithItsLineBreaks)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    hlxtest::adminExec(env, "INSERT INTO `language` (`form`,`control`,`text`) VALUES (" + sqlQuote(form_) +
                                ", 'Text4', CONCAT('Welcome back,', CHAR(13), CHAR(10), 'owner'))");
    EXPECT_EQ(setLanguage(form_, "Text4"), "Welcome back,\r\nowner");
    EXPECT_EQ(gDbConnBusy[2], 0); // the slot went back
}

TEST_F(ServerLanguage, MissingRowGivesEmptyText)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    EXPECT_EQ(setLanguage(form_, "Text1"), "");
    EXPECT_EQ(setLanguage(form_, "x' OR '1'='1"), "");
    EXPECT_EQ(gDbConnBusy[2], 0);
}

TEST(Language, NoServerGivesEmptyTextAndFreesTheSlot)
{
    SQL_Init(20, 3);
    ServerLinkSettings saved = gServerLink;
    gServerLink.host = "127.0.0.1";
    gServerLink.port = 1; // nothing listens there
    gServerLink.connectTimeoutSeconds = 2;
    dbPoolInit();
    EXPECT_EQ(setLanguage("Form1", "Text4"), "");
    EXPECT_EQ(gDbConnBusy[1], 0);
    dbPoolClose();
    SQL_ErrorClearAll();
    gServerLink = saved;
}

} // namespace
