// The league server is reached only over TLS, with the server's certificate
// checked against the CA the client holds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/leagueserver.h"
#include "support/tempdir.h"
#include "support/httpsserver.h"

TEST(ServerTls, ConnectsOverTlsWithTheLeagueCa)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    hlxtest::FixtureConnection c(env);
    EXPECT_EQ(c.scalar("SELECT DATABASE()"), env.dataDatabase);
    auto rows = c.query("SHOW SESSION STATUS LIKE 'Ssl_version'");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_NE(rows[0][1], "") << "the session is not encrypted";
}

TEST(ServerTls, RefusesAServerNotSignedByTheCa)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    // the tests' own self-signed certificate: a CA that did not sign the league server's certificate
    const hlxtest::TestCertificate& other = hlxtest::testCertificate();
    ASSERT_EQ(other.error, "");
    const std::string ca = other.cert.string();
    std::string why = hlxtest::tryConnect(hlxtest::connectionText(env, env.adminUser, env.adminPassword, ca));
    EXPECT_NE(why.find("certificate"), std::string::npos) << "a foreign server certificate was not refused: " << why;
}

TEST(ServerTls, RefusesAPlainConnection)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    std::string plain = "DRIVER={" + env.driver + "};SERVER=" + env.host + ";PORT=" + std::to_string(env.port) +
                        ";DATABASE=" + env.database + ";UID=" + env.adminUser + ";PWD={" + env.adminPassword + "}";
    // the same account gets in over TLS; without it the server turns it away
    ASSERT_EQ(hlxtest::tryConnect(hlxtest::connectionText(env, env.adminUser, env.adminPassword, env.caFile)), "");
    EXPECT_NE(hlxtest::tryConnect(plain), "") << "a connection without TLS was let in";
}
