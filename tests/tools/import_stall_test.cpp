// hlxctl import against a league server that takes connections but no longer
// answers (its process stopped): the import ends with the time-outs the key
// store gives, saying it cannot reach the server, instead of hanging.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "frame/admin.h"
#include "platform/registry.h"
#include "support/privateleagueserver.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;

namespace {

const std::string kDatagen = std::string(HLX_BINARY_DIR) + "/tools/datagen/datagen";
const std::string kHlxctl = std::string(HLX_BINARY_DIR) + "/tools/hlxctl/hlxctl";
const std::string kLoad = std::string(HLX_SOURCE_DIR) + "/tools/league-server/load";
constexpr int kTimeoutSeconds = 2;

std::string word(const std::string& s) { return "'" + s + "'"; }

// Runs a command line with the key store of `registry`; its output (both
// streams) in *out.
int run(const std::string& registry, const std::string& command, std::string* out = nullptr)
{
    const std::string line =
        "HLX_REGISTRY_DIR=" + word(registry) + " QT_QPA_PLATFORM=offscreen " + command + " 2>&1";
    FILE* p = ::popen(line.c_str(), "r");
    if (!p)
        return -1;
    std::string text;
    char buf[512];
    while (std::fgets(buf, sizeof buf, p))
        text += buf;
    const int status = ::pclose(p);
    if (out)
        *out = text;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ServerStalledImport, ImportEndsWithinTheTimeOutAndSaysWhy)
{
    if (!std::getenv("HLX_LEAGUE_ENV"))
        GTEST_SKIP() << "no league server: run tools/league-server/start DIR and export HLX_LEAGUE_ENV=DIR/env";
    hlxtest::PrivateLeagueServer server;
    ASSERT_TRUE(server.ok()) << server.why();
    const hlxtest::LeagueServerEnv& env = server.env();
    hlxtest::TempDir tmp;
    const std::string n = std::to_string(::getpid());
    const std::string alias = "Stall" + n, user = "stall_owner_" + n;
    const fs::path demo = tmp.path() / "demo";
    const std::string registry = (tmp.path() / "registry").string();
    std::string out;
    ASSERT_EQ(run(registry, word(kDatagen) + " demo " + word(demo.string()) +
                                " --size small --no-photos --no-server-wide-rows --alias " + alias + " --user " + user +
                                " --userid " + std::to_string(800000 + ::getpid() % 100000),
                  &out),
              0)
        << out;
    ASSERT_EQ(run(registry, word(kLoad) + " " + word(env.serverDir) + " " + word((demo / "demo.sql").string()) +
                                " --account " + user,
                  &out),
              0)
        << out;
    fs::copy_file(env.caFile, demo / "data" / "dat" / "ca.pem", fs::copy_options::overwrite_existing);
    ASSERT_EQ(run(registry, word(kHlxctl) + " account " + word((demo / "data").string()) + " --server-env " +
                                word(env.envFile) + " --account " + word((demo / "demo-account").string()) +
                                " --password-file " + word(env.serverDir + "/accounts/" + user) +
                                " --builds 9999:9999:9999:9999:9999:9999",
                  &out),
              0)
        << out;
    // short time-outs through the key store, as an administrator would set them
    {
        const char* before = std::getenv("HLX_REGISTRY_DIR");
        const std::string saved = before ? before : "";
        ::setenv("HLX_REGISTRY_DIR", registry.c_str(), 1);
        for (const char* name : {kSetServerConnectTimeout, kSetServerReadTimeout, kSetServerWriteTimeout})
            regWriteString(HKEY_LOCAL_MACHINE, kProgramKey, name, std::to_string(kTimeoutSeconds));
        if (before)
            ::setenv("HLX_REGISTRY_DIR", saved.c_str(), 1);
        else
            ::unsetenv("HLX_REGISTRY_DIR");
    }
    const std::string packet = (demo / "packets" / ("2027_97_" + alias + ".zip")).string();
    ASSERT_TRUE(fs::exists(packet)) << packet;

    int code = -7;
    // the server stands until the import has ended: only the link's time-outs
    // can end it (the wait gives up far beyond them and the program's start-up)
    const bool answered = server.answersWhileStalled(
        [&] { code = run(registry, word(kHlxctl) + " import " + word(packet) + " --league " + alias, &out); },
        std::chrono::seconds(120));
    EXPECT_TRUE(answered) << "hlxctl import did not end with the time-outs of a stalled server";
    EXPECT_EQ(code, 1) << out;
    EXPECT_NE(out.find("cannot reach the league server"), std::string::npos) << out;
    EXPECT_NE(out.find("Lost connection"), std::string::npos) << out;
    EXPECT_TRUE(fs::exists(packet)) << "the packet is kept for the next try";
}

} // namespace
