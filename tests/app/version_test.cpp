// The client program itself: it starts, answers --version and ends cleanly.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

struct RunResult {
    int exitCode = -1;
    std::string output;
};

RunResult runClient(const std::string& args)
{
    RunResult r;
    std::string cmd = std::string("QT_QPA_PLATFORM=offscreen ") + HLX_EXE + " " + args + " 2>&1";
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p)
        return r;
    std::array<char, 256> buf{};
    while (std::fgets(buf.data(), buf.size(), p))
        r.output += buf.data();
    int status = ::pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

} // namespace

TEST(ClientProgram, PrintsItsVersionAndExits)
{
    RunResult r = runClient("--version");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.output, "hlx 8.0.0\n");
}
