// The login record: the geolocation request against a loopback HTTP server,
// and the `monitor` and `log` rows on the league server.
#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <thread>

#include "frame/globals.h"
#include "platform/registry.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "server/loginrecord.h"
#include "support/httpserver.h"
#include "support/programstate.h"
#include "support/stallpeer.h"
#include "support/sqlfixture_server.h"
#include "support/tempdir.h"

using hlxtest::HttpTestServer;

namespace {

const char* const kKey = "SOFTWARE\\Halcyra Sim Dozidevo";

TEST(JsonStringField, TakesTheFirstStringValueOfTheKey)
{
    struct Case {
        const char* json;
        const char* key;
        const char* value;
    };
    const Case cases[] = {
        {R"({"ip":"1.2.3.4","city":"Paris"})", "ip", "1.2.3.4"},
        {R"({"ip" :  	"1.2.3.4"})", "ip", "1.2.3.4"},
        {R"({"city":"Paris"})", "ip", ""},
        {R"({"ip":1234})", "ip", ""},
        {R"({"ip":null})", "ip", ""},
        {R"({"region":"A","region":"B"})", "region", "A"},
        {R"({"city":"Say \"hi\" \u00e0"})", "city", "Say \"hi\" \xc3\xa0"}, // escapes decoded
        {R"({"city":"unterminated)", "city", ""},
        {R"({"ip":"1.2.3.4",})", "ip", ""},                  // not JSON
        {R"({"where":{"ip":"1.2.3.4"}})", "ip", ""},          // only the object's own members
        {R"(["ip","1.2.3.4"])", "ip", ""},
        {"", "ip", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(jsonStringField(c.json, c.key), c.value) << c.json;
}

class Geolocation : public ::testing::Test {
protected:
    // Points the service settings at a loopback server answering `response`.
    std::unique_ptr<HttpTestServer> serve(const std::string& response)
    {
        auto s = std::make_unique<HttpTestServer>(response);
        if (s->port() == 0)
            ADD_FAILURE() << "HTTP test server: " << s->error();
        regWriteString(HKEY_LOCAL_MACHINE, kKey, "geolocation_url",
                       "http://127.0.0.1:" + std::to_string(s->port()) + "/json");
        return s;
    }
    hlxtest::TempDir tmp_;
    hlxtest::ScopedRegistry registry_{tmp_.path() / "reg"};
};

TEST_F(Geolocation, CityRegionAndAddressAreJoined)
{
    auto server = serve(HttpTestServer::jsonResponse(R"({"ip": "203.0.113.7", "city": "Springfield", "region": "Ohio"})"));
    EXPECT_EQ(getIpLocation(), "Springfield: Ohio: 203.0.113.7");
    const std::string req = server->requests();
    EXPECT_EQ(req.rfind("GET /json HTTP/1.1\n", 0), 0u) << req;
    EXPECT_NE(req.find("Host: 127.0.0.1:" + std::to_string(server->port()) + "\n"), std::string::npos) << req;
    EXPECT_NE(req.find("Accept: application/json\n"), std::string::npos) << req;
}

TEST_F(Geolocation, MissingFieldsAndBadAnswers)
{
    struct Case {
        std::string response;
        std::string location;
    };
    const Case cases[] = {
        {HttpTestServer::jsonResponse(R"({"ip":"203.0.113.7","region":"Ohio"})"), "Undisclosed City: Ohio: 203.0.113.7"},
        {HttpTestServer::jsonResponse(R"({"ip":"203.0.113.7","city":"Lima"})"), "Lima: Undisclosed Region: 203.0.113.7"},
        {HttpTestServer::jsonResponse(R"({"city":"Lima","region":"Ohio"})"), ""},
        {HttpTestServer::jsonResponse(R"({"ip":3405803783,"city":"Lima"})"), ""},
        {HttpTestServer::jsonResponse(R"({"ip":null})"), ""},
        {"HTTP/1.0 200 OK\r\nContent-Type: application/json\r\n{\"ip\":\"1.1.1.1\"}", ""}, // no header end
        {"HTTP/1.0 500 Oops\r\nContent-Length: 16\r\n\r\n{\"ip\":\"1.1.1.1\"}", ""},   // not a success
    };
    for (const Case& c : cases) {
        auto server = serve(c.response);
        EXPECT_EQ(getIpLocation(), c.location) << c.response;
    }
}

TEST_F(Geolocation, NoHostSettingOrNoServerGivesNoLocation)
{
    EXPECT_EQ(getIpLocation(), "");
    {
        auto server = serve(HttpTestServer::jsonResponse("{}"));
    } // the server is gone, its port closed
    EXPECT_EQ(getIpLocation(), "");
}

TEST_F(Geolocation, SilentOrDrippingServiceGivesNoLocationWithinItsTimeOut)
{
    regWriteString(HKEY_LOCAL_MACHINE, kKey, "geolocation_timeout_ms", "700");
    regWriteString(HKEY_LOCAL_MACHINE, kKey, "net_low_speed_seconds", "1");
    for (int dripMs : {0, 200}) {
        hlxtest::StallingPeer peer(dripMs ? "HTTP/1.0 200 OK\r\nContent-Length: 900\r\n\r\n{" : "", dripMs);
        ASSERT_NE(peer.port(), 0);
        regWriteString(HKEY_LOCAL_MACHINE, kKey, "geolocation_url",
                       "http://127.0.0.1:" + std::to_string(peer.port()) + "/json");
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(getIpLocation(), "") << dripMs;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3)) << dripMs;
        EXPECT_EQ(peer.accepted(), 1) << dripMs;
    }
}

class ServerLoginRecord : public Geolocation {
protected:
    void SetUp() override
    {
        SQL_Init(20, 3);
        SQL_ErrorClearAll();
        gUserName = hlxtest::uniqueName("owner");
        gUserEmail = "owner@example.test";
        gUserId = 4242;
        gAdminMode = 0;
        gAdminPhrase.clear();
        regWriteString(HKEY_LOCAL_MACHINE, kKey, "v7_app", "31");
    }
    void TearDown() override
    {
        dbPoolClose();
        SQL_ErrorClearAll();
    }
    // The rows name the signed-in owner (the server takes no other name): the
    // test's owner is this program's own account, without rows so far.
    void startPool(const hlxtest::LeagueServerEnv& env)
    {
        gUserName = hlxtest::sharedOwnerAccount(env).user;
        hlxtest::pointServerLinkAt(env, hlxtest::sharedOwnerAccount(env));
        hlxtest::setOwnerId(env, gUserName, gUserId);
        hlxtest::adminExec(env, "DELETE FROM `monitor` WHERE `username` LIKE '" + gUserName + " %'");
        hlxtest::adminExec(env, "DELETE FROM `log` WHERE `data` LIKE '" + gUserName + " %'");
        dbPoolInit();
    }
    std::vector<std::vector<std::string>> monitorRows(const hlxtest::LeagueServerEnv& env)
    {
        hlxtest::FixtureConnection admin(env);
        return admin.query("SELECT `userid`,`username`,`event`,`when`,`data` FROM `monitor` WHERE `username` LIKE '" +
                           gUserName + " %'");
    }
    std::vector<std::vector<std::string>> logRows(const hlxtest::LeagueServerEnv& env)
    {
        hlxtest::FixtureConnection admin(env);
        return admin.query("SELECT `data` FROM `log` WHERE `data` LIKE '" + gUserName + " %'");
    }
    hlxtest::SavedValues<std::string, std::string, std::string, long, int> saved_{gUserName, gUserEmail, gAdminPhrase,
                                                                                   gUserId, gAdminMode};
};

TEST_F(ServerLoginRecord, WritesTheMonitorRowAndTheLogLineWithQuotesIntact)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    startPool(env);
    auto server = serve(HttpTestServer::jsonResponse(
        R"({"ip":"203.0.113.7","city":"O'Fallon,  North","region":"Missouri'); DROP TABLE `log`; --"})"));
    // the thread as the launcher starts it
    ServerThread thread;
    ASSERT_TRUE(startLoginMonitorThread(thread));
    thread.join();

    auto rows = monitorRows(env);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0], "4242");
    EXPECT_EQ(rows[0][1], gUserName + " (Build 31) ");
    EXPECT_EQ(rows[0][2], "Login");
    EXPECT_TRUE(std::regex_match(rows[0][3], std::regex(R"(\d\d-\d\d-\d{4} \d\d:\d\d:\d\d)"))) << rows[0][3];
    // commas gone, the double blank made one, the e-mail address appended
    EXPECT_EQ(rows[0][4], "O'Fallon North: Missouri'); DROP TABLE `log`; --: 203.0.113.7 owner@example.test");

    auto lines = logRows(env);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(std::regex_match(
        lines[0][0], std::regex(gUserName + R"( \(Build 31\)  logged in on \d\d-\d\d at \d\d:\d\d via O'Fallon,  North, Missouri'\); DROP TABLE `log`; --\.)")))
        << lines[0][0];
}

TEST_F(ServerLoginRecord, LineBreaksOfTheServiceAndTheKeyStoreBecomeBlanks)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    startPool(env);
    // a second line naming someone else, from the service, the e-mail address and the build
    auto server = serve(HttpTestServer::jsonResponse(
        R"({"ip":"203.0.113.7","city":"Lima\r\nother (Build 31)  logged in","region":"Ohio\u2028x\u0085\t"})"));
    gUserEmail = "owner@example.test\r\nsomeone";
    regWriteString(HKEY_LOCAL_MACHINE, kKey, "v7_app", "31\n");
    logLogin();

    auto rows = monitorRows(env);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][1], gUserName + " (Build 31 ) ");
    EXPECT_EQ(rows[0][4], "Lima other (Build 31) logged in: Ohio x : 203.0.113.7 owner@example.test  someone");
    auto lines = logRows(env);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(std::regex_match(
        lines[0][0], std::regex(gUserName + R"( \(Build 31 \)  logged in on \d\d-\d\d at \d\d:\d\d via Lima  other \(Build 31\)  logged in, Ohio x  \.)")))
        << lines[0][0];
}

TEST_F(ServerLoginRecord, NoLocationStillWritesTheRows)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    startPool(env);
    logLogin(); // no geolocation host set
    auto rows = monitorRows(env);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][4], "owner@example.test");
    auto lines = logRows(env);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0][0].substr(lines[0][0].size() - 6), " via .");
}

TEST_F(ServerLoginRecord, AdministratorPassPhraseWritesNothingLocalWordIsMarked)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    startPool(env);
    gAdminMode = 1;
    gAdminPhrase = "phrase-of-10";
    logLogin();
    EXPECT_TRUE(monitorRows(env).empty());
    EXPECT_TRUE(logRows(env).empty());

    gAdminMode = 0;
    gAdminPhrase = "commishwrd";
    auto server = serve(HttpTestServer::jsonResponse(R"({"ip":"198.51.100.1","city":"Lima","region":"Ohio"})"));
    logLogin();
    auto rows = monitorRows(env);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][4], "(admin) Lima: Ohio: 198.51.100.1 owner@example.test");
}

} // namespace
