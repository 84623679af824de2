// The command-line tools' answers to a request for help and to a verb they
// do not know: help is the usage on standard output and success; an unknown
// verb or none at all is the usage on standard error and status 2.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "support/tempdir.h"

namespace {

struct Outcome {
    int status = -1;
    std::string out, err;
};

Outcome runTool(const std::string& tool, const std::string& args)
{
    hlxtest::TempDir dir;
    const std::string errFile = (dir / "stderr").string();
    Outcome o;
    FILE* p = ::popen(("QT_QPA_PLATFORM=offscreen '" + tool + "' " + args + " 2>'" + errFile + "'").c_str(), "r");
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

} // namespace
