#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <thread>
#include <vector>

#include "frame/auditlog.h"
#include "frame/globals.h"
#include "platform/sqlkit.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;

namespace {

// A failed statement on a database number that is not open leaves one
// pending error on the calling thread.
void failOneStatement(const std::string& sql)
{
    SQL_Statement(97, 1, sql);
}

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    size_t start = 0;
    while (start < text.size()) {
        size_t at = text.find("\r\n", start);
        if (at == std::string::npos) {
            out.push_back(text.substr(start));
            break;
        }
        out.push_back(text.substr(start, at - start));
        start = at + 2;
    }
    return out;
}

std::string gShownCount;
void recordShownCount(const std::string& digits) { gShownCount = digits; }

class AuditLog : public ::testing::Test {
protected:
    void SetUp() override
    {
        SQL_ErrorClearAll();
        nb_data_loc = tmp.str();
        gAdminMode = 0;
    }
    void TearDown() override
    {
        nb_data_loc.clear();
        gAdminMode = 0;
        gInstallCode.clear();
        SQL_ErrorClearAll();
    }
    fs::path auditFile() const { return tmp / "audit.txt"; }
    hlxtest::TempDir tmp;
};

TEST_F(AuditLog, NoPendingErrorWritesNothing)
{
    gAdminMode = 1;
    EXPECT_EQ(auditLog("SELECT 1", 0), 0);
    EXPECT_FALSE(fs::exists(auditFile()));
}

TEST_F(AuditLog, OutsideAdministratorModeOnlyClearsTheErrors)
{
    gShownCount.clear();
    setAuditCountDisplay(recordShownCount);
    failOneStatement("SELECT 1");
    failOneStatement("SELECT 2");
    ASSERT_EQ(SQL_ErrorCount(), 2);
    auditLog("SELECT 2", 0);
    EXPECT_EQ(SQL_ErrorCount(), 0);
    EXPECT_FALSE(fs::exists(auditFile()));
    EXPECT_EQ(gShownCount, "") << "nothing shown outside administrator mode";
    setAuditCountDisplay(nullptr);
}

TEST_F(AuditLog, AdministratorModeAppendsOneTwelveLineRecordPerFailure)
{
    gAdminMode = 1;
    setAuditCountDisplay(recordShownCount);
    setRoutineName("MySQL_SendRoutine");
    failOneStatement("SELECT a");
    failOneStatement("SELECT b");
    auditLog("Uploading the team file", 0);
    EXPECT_EQ(gShownCount, "2");
    EXPECT_EQ(SQL_ErrorCount(), 0);
    failOneStatement("SELECT c");
    auditLog("Second failure", 0);
    EXPECT_EQ(gShownCount, "1");
    setAuditCountDisplay(nullptr);

    std::vector<std::string> l = lines(hlxtest::readFile(auditFile()));
    // the first record's line 11 holds both errors, one a line
    ASSERT_EQ(l.size(), 25u);
    EXPECT_EQ(l[0].rfind("--------IN--V72 --------", 0), 0u);
    EXPECT_EQ(l[0].size(), std::string("--------IN--V72 --------").size() + 19) << l[0];
    EXPECT_EQ(l[1], "PBB ERR: 0;PBERROR:No Error");
    EXPECT_EQ(l[2], "FUNCTION:auditLog");
    EXPECT_EQ(l[3], "errFuncId = MySQL_SendRoutine");
    EXPECT_EQ(l[4], "Procedure:Uploading the team file");
    EXPECT_EQ(l[5], "SQL_ErrorCount: 2");
    EXPECT_EQ(l[6], "SQL_ErrorFuncName:SQL_Statement");
    EXPECT_EQ(l[7].rfind("SQL_ErrorColumnNumber:", 0), 0u);
    EXPECT_EQ(l[8], "SQL_ErrorStatementNumber: 1");
    EXPECT_EQ(l[9].rfind("SQL_ErrorText:", 0), 0u);
    EXPECT_EQ(l[10].rfind("SQL_ErrorQuickAll:", 0), 0u);
    EXPECT_EQ(l[12].rfind("--------OUT--V72--------", 0), 0u);
    EXPECT_EQ(l[13].rfind("--------IN--V72 --------", 0), 0u);
    EXPECT_EQ(l[17], "Procedure:Second failure");
    EXPECT_EQ(l[18], "SQL_ErrorCount: 1") << "each record counts only its own errors";
    EXPECT_EQ(l[24].rfind("--------OUT--V72--------", 0), 0u);
}

TEST_F(AuditLog, ForcedRecordWithoutErrors)
{
    gAdminMode = 1;
    auditLog("forced", 1);
    std::vector<std::string> l = lines(hlxtest::readFile(auditFile()));
    ASSERT_EQ(l.size(), 12u);
    EXPECT_EQ(l[5], "SQL_ErrorCount: 0");
}

TEST_F(AuditLog, PasswordNeverReachesTheLog)
{
    gAdminMode = 1;
    gInstallCode = "pw-9f8e7d";
    failOneStatement("SELECT * FROM member WHERE pass='pw-9f8e7d'");
    auditLog("Login with DRIVER={MariaDB};UID=jdoe;PWD=pw-9f8e7d;SERVER=x in login()", 0);
    std::string text = hlxtest::readFile(auditFile());
    EXPECT_EQ(text.find("pw-9f8e7d"), std::string::npos) << text;
    EXPECT_NE(text.find("UID=jdoe"), std::string::npos);
}

TEST_F(AuditLog, RecordsOfTwoThreadsStayApart)
{
    gAdminMode = 1;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 10; ++i) {
                failOneStatement("SELECT " + std::to_string(t));
                auditLog("thread " + std::to_string(t), 0);
            }
        });
    for (auto& th : threads)
        th.join();
    std::vector<std::string> l = lines(hlxtest::readFile(auditFile()));
    ASSERT_EQ(l.size(), 40u * 12u);
    for (size_t r = 0; r < 40; ++r) {
        EXPECT_EQ(l[r * 12].rfind("--------IN--", 0), 0u);
        EXPECT_EQ(l[r * 12 + 5], "SQL_ErrorCount: 1");
        EXPECT_EQ(l[r * 12 + 11].rfind("--------OUT--", 0), 0u);
    }
}

TEST_F(AuditLog, UnwritableFolderLosesTheRecordButClearsTheErrors)
{
    gAdminMode = 1;
    nb_data_loc = tmp.str() + "missing\\";
    failOneStatement("SELECT 1");
    auditLog("x", 0);
    EXPECT_EQ(SQL_ErrorCount(), 0);
    EXPECT_FALSE(fs::exists(tmp / "missing"));
}

} // namespace
