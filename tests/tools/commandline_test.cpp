// The command-line tools' answers to a request for help and to a verb they
// do not know: help is the usage on standard output and success; an unknown
// verb or none at all is the usage on standard error and status 2. The
// project's scripts answer help the same way, before they install, build or
// start anything.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "support/tempdir.h"

namespace {

struct Outcome {
    int status = -1;
    std::string out, err;
};

Outcome runTool(const std::string& tool, const std::string& args, const std::string& environment = "")
{
    hlxtest::TempDir dir;
    const std::string errFile = (dir / "stderr").string();
    Outcome o;
    FILE* p = ::popen((environment + " QT_QPA_PLATFORM=offscreen '" + tool + "' " + args + " 2>'" + errFile + "'").c_str(),
                      "r");
    if (!p)
        return o;
    char buf[512];
    while (std::fgets(buf, sizeof buf, p))
        o.out += buf;
    const int status = ::pclose(p);
    o.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    o.err = hlxtest::readFile(errFile);
    return o;
}

TEST(CommandLineTools, HelpPrintsTheUsageAndAnUnknownVerbFails)
{
    const std::string bin = HLX_BINARY_DIR;
    struct Case {
        std::string tool, args;
        int status;
        bool usageOnStdout; // else on stderr, with stdout empty
        const char* alsoSaid;
    } cases[] = {
        {bin + "/tools/hlxctl/hlxctl", "--help", 0, true, "hlxctl screenshot"},
        {bin + "/tools/hlxctl/hlxctl", "-h", 0, true, "hlxctl check-team"},
        {bin + "/tools/hlxctl/hlxctl", "frobnicate", 2, false, "unknown verb"},
        {bin + "/tools/hlxctl/hlxctl", "", 2, false, "hlxctl account"},
        {bin + "/tools/datagen/datagen", "--help", 0, true, "datagen datafolder"},
        {bin + "/tools/datagen/datagen", "-h", 0, true, "datagen demo"},
        {bin + "/tools/datagen/datagen", "frobnicate", 2, false, "unknown verb"},
        {bin + "/tools/datagen/datagen", "", 2, false, "datagen packet"},
    };
    for (const Case& c : cases) {
        const Outcome o = runTool(c.tool, c.args);
        SCOPED_TRACE(c.tool + " " + c.args);
        EXPECT_EQ(o.status, c.status);
        const std::string& usageText = c.usageOnStdout ? o.out : o.err;
        EXPECT_NE(usageText.find("usage: "), std::string::npos) << usageText;
        EXPECT_NE((o.out + o.err).find(c.alsoSaid), std::string::npos) << o.out << o.err;
        if (c.usageOnStdout)
            EXPECT_EQ(o.err, "");
        else
            EXPECT_EQ(o.out, "");
    }
}

// scripts/demo and scripts/test with --help print their usage and end: no
// package is looked up or installed, nothing is configured, built or started.
// Every program they would run first stands on the path as a stand-in that
// notes its name and fails.
TEST(CommandLineTools, ScriptsPrintTheirUsageWithoutInstallingBuildingOrStarting)
{
    hlxtest::TempDir stubs;
    const std::string called = (stubs / "called").string();
    for (const char* tool : {"apt-get", "sudo", "dpkg-query", "dpkg", "cmake", "ninja", "ctest", "mariadbd",
                             "mariadb-install-db", "openssl", "python3", "Xvfb"}) {
        const std::string path = (stubs / tool).string();
        std::ofstream(path) << "#!/bin/sh\necho " << tool << " >> '" << called << "'\nexit 1\n";
        ASSERT_EQ(::chmod(path.c_str(), 0755), 0);
    }
    const std::string environment = "PATH='" + stubs.path().string() + "':\"$PATH\"";
    const std::string source = HLX_SOURCE_DIR;
    struct Case {
        const char* script;
        const char* args;
        int status;
        const char* said; // on standard output, or standard error with a status of 2
    } const cases[] = {
        {"scripts/demo", "--help", 0, "usage: scripts/demo [--prepare]"},
        {"scripts/demo", "-h", 0, "tools/league-server/stop run/league-server"},
        {"scripts/test", "--help", 0, "usage: scripts/test"},
        {"scripts/test", "-h", 0, "HLX_CI_TEST_FLAGS"},
        {"scripts/test", "--prepare", 2, "scripts/test --help"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.script) + " " + c.args);
        const Outcome o = runTool(source + "/" + c.script, c.args, environment);
        EXPECT_EQ(o.status, c.status) << o.out << o.err;
        EXPECT_NE((c.status == 0 ? o.out : o.err).find(c.said), std::string::npos) << o.out << o.err;
        EXPECT_EQ(c.status == 0 ? o.err : o.out, "");
        EXPECT_EQ(hlxtest::readFile(called), "") << "ran before the usage";
    }
}

// hlxctl --help names every option of its screenshot verb: the verb's own
// usage and the tool's list say the same.
TEST(CommandLineTools, HlxctlHelpNamesEveryScreenshotOption)
{
    const Outcome help = runTool(std::string(HLX_BINARY_DIR) + "/tools/hlxctl/hlxctl", "--help");
    const Outcome verb = runTool(std::string(HLX_BINARY_DIR) + "/tools/hlxctl/hlxctl", "screenshot");
    ASSERT_EQ(help.status, 0);
    ASSERT_EQ(verb.status, 2);
    for (const char* option : {"--league", "--frame", "--tab", "--click", "--choose", "--scroll-right", "--all",
                               "--shard", "--check", "--screen"}) {
        SCOPED_TRACE(option);
        EXPECT_NE(verb.err.find(option), std::string::npos) << verb.err;
        EXPECT_NE(help.out.find(option), std::string::npos) << help.out;
    }
}

} // namespace
