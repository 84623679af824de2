// The README's recipes as a newcomer types them: the example that runs one
// case names exactly one case, of a suite that needs the league server (so
// that the server started around it is what it needs); the recipe that makes
// the demo anew is the one scripts/demo gives, and removes the demo's key
// store with the demo; every environment variable a program or script of the
// tree reads is named, but those a program sets for a child it starts; and
// each command the README and the notes give is given in one place; every
// test they cite runs a test.
#include <gtest/gtest.h>

#include <cstdio>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>
#include <set>
#include <string>
#include <vector>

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

// scripts/demo's own recipe (its --help, which starts nothing) is the
// README's, word for word, and what it removes holds the demo's key store:
// a key store kept from the old demo would carry its send queues' uploads to
// the fresh server.
TEST(ReadmeRecipes, TheDemoIsMadeAnewWithItsKeyStore)
{
    const std::string readme = hlxtest::readFile(std::string(HLX_SOURCE_DIR) + "/README.md");
    const std::string help = commandOutput("bash '" + std::string(HLX_SOURCE_DIR) + "/scripts/demo' --help 2>&1");
    const std::regex recipe(R"(rm -rf (\S+) && scripts/demo --prepare)");
    std::smatch inHelp, inReadme;
    ASSERT_TRUE(std::regex_search(help, inHelp, recipe)) << help;
    ASSERT_TRUE(std::regex_search(readme, inReadme, recipe)) << "README.md has no recipe that makes the demo anew";
    EXPECT_EQ(inReadme[1].str(), inHelp[1].str());
    // the key store the demo points the client at, as scripts/demo names it
    const std::string demo = hlxtest::readFile(std::string(HLX_SOURCE_DIR) + "/scripts/demo");
    ASSERT_NE(demo.find("run=\"$root/run\""), std::string::npos);
    ASSERT_NE(demo.find("HLX_REGISTRY_DIR=\"$run/registry\""), std::string::npos);
    for (const std::string kept : {"run/registry", "run/demo", "run/league-server"}) {
        const std::string removed = inReadme[1].str();
        EXPECT_TRUE(kept == removed || kept.rfind(removed + "/", 0) == 0) << kept << " stays after rm -rf " << removed;
    }
    // the hint a prepared demo prints gives the whole recipe, from the tree's
    // folder (a removal alone makes nothing anew)
    const auto hintAt = demo.find("echo \"stop it and its hosts with:");
    ASSERT_NE(hintAt, std::string::npos);
    const std::string hint = demo.substr(hintAt, demo.find('\n', hintAt) - hintAt);
    std::smatch inHint;
    ASSERT_TRUE(std::regex_search(hint, inHint, recipe)) << hint;
    EXPECT_EQ(inHint[1].str(), inReadme[1].str()) << hint;
    EXPECT_NE(hint.find("cd $root && " + inHint[0].str()), std::string::npos) << hint;
}

// Every HLX_ variable read from the environment (getenv in the programs, a
// ${HLX_...:-default} in the scripts) is named in the README, unless a
// program of the tree sets it for a child process it starts ("NAME=" in its
// source), which no user sets.
TEST(ReadmeRecipes, EveryEnvironmentVariableAUserMaySetIsNamed)
{
    namespace fs = std::filesystem;
    const fs::path root = HLX_SOURCE_DIR;
    const std::string readme = hlxtest::readFile(root / "README.md");
    const std::regex read(R"re(getenv\("(HLX_[A-Z0-9_]+)"\)|\$\{(HLX_[A-Z0-9_]+):-)re");
    std::set<std::string> names;
    std::string sources;
    for (const char* folder : {"src", "tools", "bench", "tests", "scripts", "fuzz", ".ci"}) {
        if (!fs::exists(root / folder))
            continue;
        for (const auto& e : fs::recursive_directory_iterator(root / folder)) {
            const std::string ext = e.path().extension().string();
            if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h" && ext != ".sh" && !ext.empty()) ||
                e.path().string().find("/corpus/") != std::string::npos)
                continue;
            const std::string text = hlxtest::readFile(e.path());
            sources += text;
            for (std::sregex_iterator m(text.begin(), text.end(), read), end; m != end; ++m)
                names.insert((*m)[1].matched ? (*m)[1].str() : (*m)[2].str());
        }
    }
    // the sweep has something to check: the client's own variables are among them
    ASSERT_TRUE(names.count("HLX_REGISTRY_DIR") && names.count("HLX_BOXES_TO_STDERR") && names.count("HLX_BUILD_DIR"));
    for (const std::string& name : names) {
        if (readme.find("`" + name) != std::string::npos)
            continue;
        const bool setForAChild = sources.find("\"" + name + "=") != std::string::npos;
        EXPECT_TRUE(setForAChild) << name << " is read from the environment and not named in README.md";
    }
}

// A command a newcomer types (an indented line of the README, the notes in
// docs/ or a tool's README that runs a program of the tree, cmake, ctest, rm,
// export or sudo) stands in one place: a second copy is one more to keep
// right, and the two drift apart.
TEST(ReadmeRecipes, EachCommandIsGivenOnce)
{
    namespace fs = std::filesystem;
    const fs::path root = HLX_SOURCE_DIR;
    std::vector<fs::path> files = {root / "README.md"};
    for (const char* folder : {"docs", "tools"})
        for (const auto& e : fs::recursive_directory_iterator(root / folder))
            if (e.is_regular_file() && e.path().extension() == ".md")
                files.push_back(e.path());
    const std::regex command(R"re(^    (?:\S*/\S*|cmake|ctest|rm|export|sudo|HLX_\w+=\S+)(?: .*)?$)re");
    std::map<std::string, std::vector<std::string>> where;
    for (const fs::path& f : files) {
        std::istringstream in(hlxtest::readFile(f));
        bool fenced = false;
        int n = 0;
        for (std::string line; std::getline(in, line);) {
            ++n;
            if (line.rfind("```", 0) == 0)
                fenced = !fenced;
            else if (!fenced && std::regex_match(line, command))
                where[line.substr(4)].push_back(fs::relative(f, root).string() + ":" + std::to_string(n));
        }
    }
    ASSERT_TRUE(where.count("scripts/demo")) << "no command read from README.md";
    for (const auto& [line, places] : where) {
        std::string at;
        for (const std::string& p : places)
            at += " " + p;
        EXPECT_EQ(places.size(), 1u) << line << " is given at" << at;
    }
}

// What the league server's stop command does and what the wiring layer
// owns are told in one place each, in Layout: the stop command's script
// beside the server's others, the wiring in the layer table (app's line) with
// its files in the bullet under it. A paragraph that gives the stop command
// as a recipe's line says what the line is for and points there, and the
// bullet names the files without telling again what the table says they do.
TEST(ReadmeRecipes, TheStopCommandAndTheWiringAreToldInOnePlace)
{
    const std::string readme = hlxtest::readFile(std::string(HLX_SOURCE_DIR) + "/README.md");
    const auto count = [&](const std::regex& said) {
        return std::distance(std::sregex_iterator(readme.begin(), readme.end(), said), std::sregex_iterator());
    };
    // the table's line of app (check-layers prints it) and nothing else says what app owns
    EXPECT_EQ(count(std::regex(R"(wires the layers)")), 1);
    EXPECT_EQ(count(std::regex(R"(FORM id)")), 1) << "the index of windows is told beside the table's line";
    EXPECT_EQ(count(std::regex(R"(`app/startup_links\.cpp`)")), 1);
    // what stop does: told by the bullet of tools/league-server/ alone
    EXPECT_EQ(count(std::regex(R"(`stop DIR` ends)")), 1);
    // the prose before each recipe that stops a server points to it: the
    // README's blocks between blank lines, a recipe's all indented lines
    std::vector<std::string> blocks(1);
    std::istringstream in(readme);
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) {
            if (!blocks.back().empty())
                blocks.emplace_back();
        } else {
            blocks.back() += line + "\n";
        }
    }
    const auto recipe = [](const std::string& block) {
        std::istringstream lines(block);
        bool any = false;
        for (std::string line; std::getline(lines, line); any = true)
            if (line.rfind("    ", 0) != 0)
                return false;
        return any;
    };
    int recipes = 0;
    std::string prose;
    for (const std::string& block : blocks) {
        if (!recipe(block)) {
            prose = std::regex_replace(block, std::regex("\n"), " ");
            continue;
        }
        if (block.find("    tools/league-server/stop ") == std::string::npos)
            continue;
        ++recipes;
        SCOPED_TRACE(block);
        EXPECT_FALSE(std::regex_search(prose, std::regex(R"(\b(ends?|stops) (it|them)\b)")))
            << "the paragraph says again what the stop command does: " << prose;
        EXPECT_NE(prose.find("Layout"), std::string::npos) << "no pointer to Layout: " << prose;
    }
    EXPECT_GE(recipes, 2) << "the set-up's and the demo's recipes stop their servers";
}

// Every test the README and the notes cite, as they cite it (`Suite.Case`,
// a pattern, or a --gtest_filter of a command), runs at least one test when
// given to --gtest_filter: the test programs' own lists (--gtest_list_tests)
// are matched, so a renamed case or a name without its instantiation
// (`Hostile/Suite.Case/hostile`) leaves no note pointing at nothing. The
// checks of the scripts and the load driver are CTest's tests of their own:
// a name the build adds to CTest holds too.
TEST(ReadmeRecipes, EveryTestTheDocsCiteRunsATest)
{
    namespace fs = std::filesystem;
    const fs::path root = HLX_SOURCE_DIR, bin = HLX_BINARY_DIR;
    std::vector<fs::path> files = {root / "README.md"};
    for (const char* folder : {"docs", "tools", "bench", "fuzz"})
        if (fs::exists(root / folder))
            for (const auto& e : fs::recursive_directory_iterator(root / folder))
                if (e.is_regular_file() && e.path().extension() == ".md")
                    files.push_back(e.path());
    // `Suite.Case`, `Instantiation/Suite.Case/param`, with * and ? anywhere
    const std::string part = R"([A-Z*?][A-Za-z0-9_*?]*)";
    const std::regex cited("`((?:" + part + "/)?" + part + R"(\.)" + part + R"((?:/[A-Za-z0-9_*?]+)?)`)");
    const std::regex filter(R"(--gtest_filter='?([^' ]+))");
    std::map<std::string, std::string> names; // a name and the first place citing it
    for (const fs::path& f : files) {
        std::istringstream in(hlxtest::readFile(f));
        int n = 0;
        for (std::string line; std::getline(in, line);) {
            ++n;
            const std::string at = fs::relative(f, root).string() + ":" + std::to_string(n);
            for (std::sregex_iterator m(line.begin(), line.end(), cited), end; m != end; ++m)
                names.emplace((*m)[1].str(), at);
            for (std::sregex_iterator m(line.begin(), line.end(), filter), end; m != end; ++m) {
                // a filter's positive patterns, split at ':'
                std::istringstream patterns((*m)[1].str().substr(0, (*m)[1].str().find('-')));
                for (std::string p; std::getline(patterns, p, ':');)
                    if (!p.empty())
                        names.emplace(p, at);
            }
        }
    }
    ASSERT_TRUE(names.count("ServerJoin.UnlockCodeComparedByteForByte")) << "the README's one-case example is read";

    // every case of every test program, as --gtest_filter matches it
    std::vector<std::string> tests;
    for (const char* folder : {"platform", "kit", "frame", "leaguedata", "engines", "server", "ui", "windows", "app",
                               "tools"}) {
        const fs::path program = bin / "tests" / (std::string("test_") + folder);
        ASSERT_TRUE(fs::exists(program)) << program << " is not built: the cited names are looked up in it";
        const std::string listed =
            commandOutput("QT_QPA_PLATFORM=offscreen '" + program.string() + "' --gtest_list_tests 2>/dev/null");
        std::string suite;
        std::istringstream in(listed);
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line[0] != ' ')
                suite = line.substr(0, line.find('.') + 1); // "Suite." (a typed suite adds "  # TypeParam")
            else if (line.rfind("  ", 0) == 0)
                tests.push_back(suite + line.substr(2, line.find(' ', 2) - 2));
        }
        EXPECT_FALSE(suite.empty()) << program << " lists no test";
    }
    // CTest's own tests (the scripts' checks, the load driver's), as the
    // build's files add them (not `ctest -N`, which would write the log of
    // the CTest run this one may be part of)
    std::set<std::string> ctests;
    for (const char* folder : {"tests", "bench"})
        for (const auto& e : fs::recursive_directory_iterator(root / folder))
            if (e.is_regular_file() && e.path().filename() == "CMakeLists.txt") {
                const std::string text = hlxtest::readFile(e.path());
                const std::regex added(R"(add_test\(NAME ([^ )\s]+))");
                for (std::sregex_iterator m(text.begin(), text.end(), added), end; m != end; ++m)
                    ctests.insert((*m)[1].str());
            }
    ASSERT_TRUE(ctests.count("Scripts.HelpPrintsTheUsageAndDoesNothingElse")) << "CTest's tests are read";

    // gtest's filter: * any run of characters, ? one
    const auto matches = [](const std::string& pattern, const std::string& name) {
        std::function<bool(size_t, size_t)> at = [&](size_t p, size_t n) -> bool {
            if (p == pattern.size())
                return n == name.size();
            if (pattern[p] == '*')
                return at(p + 1, n) || (n < name.size() && at(p, n + 1));
            return n < name.size() && (pattern[p] == '?' || pattern[p] == name[n]) && at(p + 1, n + 1);
        };
        return at(0, 0);
    };
    for (const auto& [name, at] : names) {
        const bool runs = ctests.count(name) ||
                          std::any_of(tests.begin(), tests.end(), [&](const std::string& t) { return matches(name, t); });
        EXPECT_TRUE(runs) << at << ": `" << name << "` runs no test (--gtest_filter='" << name << "')";
    }
}

} // namespace
