// tools/league-server/load when the server ends its link in the middle of a
// file (the pool of threads drops a connection now and then when another
// client vanishes): the file runs again whole, so every row is there once,
// and the load says so and succeeds.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <future>
#include <string>

#include "support/leagueserver.h"
#include "support/tempdir.h"
#include "support/wait.h"

namespace {

const std::string kLoad = std::string(HLX_SOURCE_DIR) + "/tools/league-server/load";

std::string word(const std::string& s) { return "'" + s + "'"; }

// Runs a command line to its end: its exit code and its output (both streams).
int run(const std::string& command, std::string* output)
{
    FILE* p = ::popen((command + " 2>&1").c_str(), "r");
    if (!p)
        return -1;
    char buf[512];
    while (std::fgets(buf, sizeof buf, p))
        *output += buf;
    const int status = ::pclose(p);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ServerRowsLoad, AFileRunsAgainWholeWhenTheServerEndsItsLink)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    hlxtest::FixtureConnection admin(env);
    const std::string table = hlxtest::uniqueName("load_again");
    const hlxtest::TempDir tmp;
    // the statement the link is ended in is known by its column's name; it
    // waits for a lock this test holds, so that it waits until its link is
    // ended however long the test takes to find it
    ASSERT_EQ(admin.scalar("SELECT GET_LOCK('" + table + "', 0)"), "1");
    const auto file = tmp.write("rows.sql", "CREATE TABLE IF NOT EXISTS `" + table + "` (`n` INT PRIMARY KEY);\n"
                                            "DELETE FROM `" + table + "`;\n"
                                            "INSERT INTO `" + table + "` VALUES (1);\n"
                                            "SELECT GET_LOCK('" + table + "', 600) AS `" + table + "`;\n"
                                            "INSERT INTO `" + table + "` VALUES (2);\n");
    std::string output;
    // the load goes into the tables of this program's own league
    auto load = std::async(std::launch::async, [&] {
        return run("HLX_LEAGUE_ENV=" + word(env.envFile) + " " + word(kLoad) + " " + word(env.serverDir) + " " +
                       word(file.string()),
                   &output);
    });

    // the server ends the load's link while the first run waits in its statement
    std::string id;
    const bool found = hlxtest::waitFor(
        [&] {
            id = admin.scalar("SELECT MIN(`ID`) FROM information_schema.PROCESSLIST WHERE `ID` <> CONNECTION_ID() "
                              "AND `INFO` LIKE 'SELECT GET_LOCK(''" + table + "'', 600) AS `" + table + "`%'");
            return !id.empty();
        },
        std::chrono::seconds(60), hlxtest::Pump::None, std::chrono::milliseconds(20));
    if (!found)
        admin.scalar("SELECT RELEASE_LOCK('" + table + "')");
    ASSERT_TRUE(found) << "the load never reached its statement: " << output;
    admin.exec("KILL CONNECTION " + id);
    // the run again takes the lock and goes on
    EXPECT_EQ(admin.scalar("SELECT RELEASE_LOCK('" + table + "')"), "1");

    ASSERT_EQ(load.wait_for(std::chrono::seconds(120)), std::future_status::ready);
    EXPECT_EQ(load.get(), 0) << output;
    EXPECT_NE(output.find("the server ended the link; running"), std::string::npos) << output;
    EXPECT_EQ(admin.scalar("SELECT GROUP_CONCAT(`n` ORDER BY `n`) FROM `" + table + "`"), "1,2");
    admin.exec("DROP TABLE IF EXISTS `" + table + "`");
}

} // namespace
