// The README's recipes as a newcomer types them: the example that runs one
// case names exactly one case, of a suite that needs the league server (so
// that the server started around it is what it needs).
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>

#include "support/tempdir.h"

namespace {

std::string commandOutput(const std::string& command)
{
    std::string out;
    FILE* p = ::popen(command.c_str(), "r");
    if (!p)
        return out;
    char buf[4096];
    while (std::fgets(buf, sizeof buf, p))
        out += buf;
    ::pclose(p);
    return out;
}

TEST(ReadmeRecipes, TheOneCaseExampleRunsOneCaseOfAServerSuite)
{
    const std::string readme = hlxtest::readFile(std::string(HLX_SOURCE_DIR) + "/README.md");
    const std::regex example(R"(build-ci/tests/(test_\w+) --gtest_filter='([^']*)')");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(readme, m, example)) << "no example of one case in README.md";
    const std::string program = m[1], filter = m[2];
    EXPECT_EQ(filter.find_first_of("*?:-"), std::string::npos) << "a pattern, not one case: " << filter;
    // the case as the program lists it: "Suite." then "  Case"
    const std::string listed = commandOutput(std::string(HLX_BINARY_DIR) + "/tests/" + program +
                                             " --gtest_list_tests '--gtest_filter=" + filter + "' 2>&1");
    std::string suite;
    int cases = 0;
    for (size_t at = 0; at < listed.size();) {
        const size_t end = listed.find('\n', at);
        const std::string line = listed.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? listed.size() : end + 1;
        if (!line.empty() && line[0] != ' ' && line.back() == '.')
            suite = line.substr(0, line.size() - 1);
        else if (line.rfind("  ", 0) == 0)
            ++cases;
    }
    EXPECT_EQ(cases, 1) << listed;
    EXPECT_EQ(suite.rfind("Server", 0), 0u) << "the example's suite needs no league server: " << suite;
}

} // namespace
