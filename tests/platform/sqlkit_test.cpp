#include <gtest/gtest.h>

#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "platform/sqltext.h"
#include "support/sqlfixture_server.h"
#include "support/tempdir.h"
#include "support/httpsserver.h"

#include <cstdlib>
#include <thread>

namespace {

constexpr int kDb = 12; // a number no pool slot or private connection uses

class ServerSqlKit : public ::testing::Test {
protected:
    void openOwner()
    {
        ASSERT_EQ(SQL_Init(20, 3), 0);
        SQL_ErrorClearAll();
        int n = kDb;
        ASSERT_EQ(dbOpen(n, kConnRead), 1) << SQL_ErrorPeekAll();
    }
    void TearDown() override
    {
        SQL_CloseDatabase(kDb);
        SQL_ErrorClearAll();
    }
};

TEST_F(ServerSqlKit, QuotedTextRoundTripsWithQuoteBackslashAndNul)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    pointServerLinkAt(env, hlxtest::sharedOwnerAccount(env));
    openOwner();
    const std::string value = std::string("O'Brien \\' \\\\ x\\0 \"q\" end\\", 27) + std::string(1, '\0') + "z";
    ASSERT_EQ(SQL_Statement(kDb, 1, "SELECT " + sqlQuote(value) + ", HEX(" + sqlQuote(value) + ")"), kSqlSuccess)
        << SQL_ErrorPeekAll();
    ASSERT_EQ(SQL_FetchResult(kDb, 1), kSqlSuccess);
    std::string back;
    ASSERT_EQ(SQL_ResultColumnBytes(kDb, 1, 1, back), kSqlSuccess);
    EXPECT_EQ(back, value);
}

TEST_F(ServerSqlKit, BoundTextParameterIsNeverSql)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    pointServerLinkAt(env, hlxtest::sharedOwnerAccount(env));
    openOwner();
    const std::string hostile = "x' OR '1'='1\\'; DROP TABLE property; -- ";
    ASSERT_EQ(SQL_Statement(kDb, 1, "SELECT ?, ? IS NULL, ? + 1", {SqlParam::ofText(hostile), SqlParam::ofNull(),
                                                                     SqlParam::ofInteger(41)}),
              kSqlSuccess)
        << SQL_ErrorPeekAll();
    ASSERT_EQ(SQL_FetchResult(kDb, 1), kSqlSuccess);
    EXPECT_EQ(SQL_ResultColumnText(kDb, 1, 1), hostile);
    EXPECT_EQ(SQL_ResultColumnInt(kDb, 1, 2), 1);
    EXPECT_EQ(SQL_ResultColumnInt(kDb, 1, 3), 42);
    EXPECT_EQ(SQL_FetchResult(kDb, 1), kSqlNoData);
}

TEST_F(ServerSqlKit, ProgramTextsTravelAsUnicodeAndComeBackUnchanged)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    pointServerLinkAt(env, hlxtest::sharedOwnerAccount(env));
    openOwner();
    const std::string name = "Montr\xE9" "al Stars\x99"; // Windows-1252: e acute, trade mark sign
    ASSERT_EQ(SQL_Statement(kDb, 1, "SELECT ?, CHAR_LENGTH(?), HEX(" + sqlQuote(name) + ")",
                            {SqlParam::ofText(name), SqlParam::ofText(name)}),
              kSqlSuccess)
        << SQL_ErrorPeekAll();
    ASSERT_EQ(SQL_FetchResult(kDb, 1), kSqlSuccess);
    EXPECT_EQ(SQL_ResultColumnText(kDb, 1, 1), name);
    EXPECT_EQ(SQL_ResultColumnInt(kDb, 1, 2), static_cast<long long>(name.size()));
    // the server holds UTF-8: e acute is C3A9, the trade mark sign E284A2
    EXPECT_NE(SQL_ResultColumnText(kDb, 1, 3).find("C3A9"), std::string::npos);
    EXPECT_NE(SQL_ResultColumnText(kDb, 1, 3).find("E284A2"), std::string::npos);
}

TEST_F(ServerSqlKit, ResultSetTextQuotesTextsAndEscapesLineBreaks)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    pointServerLinkAt(env, hlxtest::sharedOwnerAccount(env));
    openOwner();
    std::string text;
    ASSERT_EQ(SQL_ResultSet(kDb,
                            "SELECT 'a\"b', 12, NULL, CONCAT('x', CHAR(13), CHAR(10), 'y', CHAR(0)) "
                            "UNION ALL SELECT 'c', -3.5, 'n', ''",
                            text),
              kSqlSuccess)
        << SQL_ErrorPeekAll();
    EXPECT_EQ(text, "\"a\"\"b\",12.0,,\"x[h0D][h0A]y[h00]\"\r\n\"c\",-3.5,\"n\",\"\"\r\n");
    std::vector<std::string> rows;
    resultToArray(text, rows, true);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1], "a\"b,12.0,,x[h0D][h0A]y");
}

TEST_F(ServerSqlKit, EmptyResultSetIsEmptyText)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    pointServerLinkAt(env, hlxtest::sharedOwnerAccount(env));
    openOwner();
    std::string text = "stale";
    EXPECT_EQ(SQL_ResultSet(kDb, "SELECT 1 FROM DUAL WHERE 1 = 0", text), kSqlSuccess);
    EXPECT_EQ(text, "");
    EXPECT_EQ(SQL_ErrorCount(), 0);
}

TEST_F(ServerSqlKit, FailedStatementLeavesErrorWithStateAndNativeNumber)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    pointServerLinkAt(env, hlxtest::sharedOwnerAccount(env));
    openOwner();
    EXPECT_EQ(SQL_Statement(kDb, 1, "SELECT * FROM `no_such_table_here`"), kSqlError);
    ASSERT_EQ(SQL_ErrorCount(), 1);
    EXPECT_EQ(SQL_ErrorFuncName(), "SQL_Statement");
    EXPECT_EQ(SQL_ErrorStatementNumber(), 1);
    EXPECT_EQ(SQL_ErrorDatabaseNumber(), kDb);
    EXPECT_NE(SQL_ErrorText().find("42S02 1146 "), std::string::npos) << SQL_ErrorText();
    // errors belong to the thread that made them
    int otherCount = -1;
    std::thread([&] { otherCount = SQL_ErrorCount(); }).join();
    EXPECT_EQ(otherCount, 0);
    EXPECT_NE(SQL_ErrorQuickAll().find("no_such_table_here"), std::string::npos);
    EXPECT_EQ(SQL_ErrorCount(), 0);
}

TEST_F(ServerSqlKit, SessionIsEncryptedAndRunsInUtc)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    pointServerLinkAt(env, hlxtest::sharedOwnerAccount(env));
    openOwner();
    std::string text;
    ASSERT_EQ(SQL_ResultSet(kDb, "SELECT VARIABLE_VALUE FROM information_schema.SESSION_STATUS "
                                 "WHERE VARIABLE_NAME = 'Ssl_cipher'", text), kSqlSuccess);
    EXPECT_GT(cleanField(text).size(), 0u) << "no TLS cipher on the session";
    ASSERT_EQ(SQL_ResultSet(kDb, "SELECT @@session.time_zone, @@session.tx_isolation", text), kSqlSuccess);
    EXPECT_EQ(text, "\"+00:00\",\"READ-COMMITTED\"\r\n");
}

TEST_F(ServerSqlKit, ServerCertificateOfAnotherAuthorityIsRefused)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    pointServerLinkAt(env, hlxtest::sharedOwnerAccount(env));
    // the tests' own self-signed certificate: an authority that did not sign the server's
    const hlxtest::TestCertificate& foreign = hlxtest::testCertificate();
    ASSERT_EQ(foreign.error, "");
    gServerLink.caFile = foreign.cert.string();
    ASSERT_EQ(SQL_Init(20, 3), 0);
    int n = kDb;
    EXPECT_EQ(dbOpen(n, kConnRead), 0);
    EXPECT_FALSE(SQL_DatabaseIsOpen(kDb));
    EXPECT_GT(SQL_ErrorCount(), 0);
    // the password never shows in the error texts
    EXPECT_EQ(SQL_ErrorQuickAll().find(hlxtest::sharedOwnerAccount(env).password), std::string::npos);
}

TEST_F(ServerSqlKit, MissingCertificateFileRefusesTheOpen)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    pointServerLinkAt(env, hlxtest::sharedOwnerAccount(env));
    gServerLink.caFile = "/nonexistent/dat/ca.pem";
    ASSERT_EQ(SQL_Init(20, 3), 0);
    int n = kDb;
    EXPECT_EQ(dbOpen(n, kConnRead), 0);
    SQL_ErrorClearAll();
}

TEST_F(ServerSqlKit, DriverIsFoundByItsName)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    EXPECT_EQ(odbcDriverInstalled(env.driver), 1);
    EXPECT_EQ(odbcDriverInstalled("No Such Driver 9.9"), 0);
    EXPECT_EQ(odbcDriverInstalled(""), 0);
}

TEST_F(ServerSqlKit, ColumnsReadAsTypesAndNull)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    pointServerLinkAt(env, hlxtest::sharedOwnerAccount(env));
    openOwner();
    ASSERT_EQ(SQL_Statement(kDb, 2, "SELECT 7, 2.25, NULL, 'txt'"), kSqlSuccess);
    EXPECT_TRUE(SQL_StatementIsOpen(kDb, 2));
    EXPECT_EQ(SQL_ResultColumnCount(kDb, 2), 4);
    ASSERT_EQ(SQL_FetchResult(kDb, 2), kSqlSuccess);
    EXPECT_EQ(SQL_ResultColumnInt(kDb, 2, 1), 7);
    EXPECT_DOUBLE_EQ(SQL_ResultColumnReal(kDb, 2, 2), 2.25);
    EXPECT_TRUE(SQL_ResultColumnIsNull(kDb, 2, 3));
    EXPECT_FALSE(SQL_ResultColumnIsNull(kDb, 2, 4));
    EXPECT_EQ(SQL_ResultColumnText(kDb, 2, 4), "txt");
    EXPECT_EQ(SQL_ResultColumnText(kDb, 2, 4), "txt"); // a second read of the same column
    EXPECT_EQ(SQL_FetchResult(kDb, 2), kSqlNoData);
    EXPECT_FALSE(SQL_StatementIsOpen(kDb, 2));
}

} // namespace
