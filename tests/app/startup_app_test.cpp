// The whole program at start-up: the client run as its own process, and the
// start-up sequence with every layer joined in this process.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engines/stats/atindex_lines.h"
#include "engines/stats/poolindex.h"
#include "app/startup_fixture.h"
#include "kit/controls.h"
#include "kit/forms.h"
#include "kit/msgbox.h"
#include "kit/testdriver.h"
#include "platform/registry.h"
#include "server/leaguelisting.h"
#include "windows/community/join_league.h"
#include "windows/portal/launcher_window.h"
#include "windows/portal/required_update.h"
#include "app/startup_links.h"
#include "support/tempdir.h"
#include "support/wait.h"
#include "app/startup.h"

extern char** environ;

namespace {

const char* const kIndex = "Adams,Al,05,R/R,R/R,1,10,01:03\r\nBaker,Bo,07,L/L,L/L,2,11,07:12\r\n";

// Runs the client with the test's environment to its end; its output.
std::string runToEnd(int& exitCode)
{
    std::string out;
    FILE* p = ::popen((std::string("QT_QPA_PLATFORM=offscreen HLX_BOXES_TO_STDERR=1 ") + HLX_EXE + " 2>&1").c_str(), "r");
    if (!p)
        return out;
    char buf[512];
    while (std::fgets(buf, sizeof buf, p))
        out += buf;
    int status = ::pclose(p);
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

pid_t startClient()
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("HLX_BOXES_TO_STDERR", "1", 1);
    char* argv[] = {const_cast<char*>(HLX_EXE), nullptr};
    pid_t pid = -1;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    if (posix_spawn(&pid, HLX_EXE, &fa, nullptr, argv, environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&fa);
    ::unsetenv("HLX_BOXES_TO_STDERR");
    return pid;
}

// Waits (at most half a minute) until some process holds the lock file.
bool lockTakenByOther(const std::filesystem::path& file, pid_t child)
{
    bool ended = false, held = false;
    hlxtest::waitFor(
        [&] {
            int status = 0;
            ended = ::waitpid(child, &status, WNOHANG) == child; // it ended instead
            int fd = ended ? -1 : ::open(file.c_str(), O_RDWR | O_CLOEXEC);
            if (fd >= 0) {
                held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
                ::close(fd);
            }
            return ended || held;
        },
        std::chrono::seconds(30), hlxtest::Pump::None, std::chrono::milliseconds(20));
    return held;
}

void endClient(pid_t pid)
{
    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
}

TEST(ClientProgram, WithoutDataFolderShowsTheRegistryAlertAndEnds)
{
    hlxtest::StartupEnv env;
    int rc = -1;
    const std::string out = runToEnd(rc);
    EXPECT_EQ(rc, 0);
    EXPECT_NE(out.find("Registry Alert!!!: A data directory for this application is missing"), std::string::npos)
        << out;
}

TEST(ClientProgram, SecondCopyIsRefusedWhileTheFirstRuns)
{
    hlxtest::StartupEnv env;
    env.registerDataFolder(env.dataFolder());
    env.writeRequiredFiles(kIndex);
    const std::filesystem::path lock = instanceLockFile("Halcyra Sim Dozidevo Launcher");

    pid_t first = startClient();
    ASSERT_GT(first, 0);
    ASSERT_TRUE(lockTakenByOther(lock, first));
    int rc = -1;
    const std::string out = runToEnd(rc);
    EXPECT_EQ(rc, 0);
    EXPECT_NE(out.find("Process Already Running: A copy of this software is already running."), std::string::npos)
        << out;
    endClient(first);

    pid_t next = startClient();
    ASSERT_GT(next, 0);
    EXPECT_TRUE(lockTakenByOther(lock, next)) << "a new copy starts once the first has ended";
    endClient(next);
}

TEST(StartupWired, CompleteDataFolderOpensTheLauncher)
{
    hlxtest::StartupEnv env;
    env.registerDataFolder(env.dataFolder());
    env.writeRequiredFiles(kIndex);
    std::filesystem::create_directories(env.dir.path() / "data" / "Leagues");
    installStartupLinks();
    EZ_Main(0);
    kit::test::waitIdle();
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
    ASSERT_TRUE(kit::formExists("FORM1"));
    EXPECT_EQ(kit::controlText("FORM1", 0), kForm1Caption);
    EXPECT_EQ(gAtIndexLines.ubound(), 1);
    EXPECT_EQ(gPoolIndexReady, 1);
    EXPECT_EQ(gPitcherPoolById.get(1), 1);
    EXPECT_EQ(gBatterPoolById.get(2), 7);
    EXPECT_EQ(gLeagueCount, 0);
    EXPECT_NE(gFontCheck.find('|'), std::string::npos);
    EXPECT_NE(fontFaceList().find("Impossible - 500|"), std::string::npos);
    std::ifstream in(env.dir.path() / "data" / "settings.hlx");
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first, "[INSTALLCODE]=Not Yet Entered\r");
    kit::test::closeAllForms();
}

// The windows read the support address and the update server's account as
// the program's settings: the key store's value when it has one, else the
// shipped default; start-up copies none of them (nor the update password)
// into the key store.
TEST(ProgramSettings, WindowsReadTheirSettingsThroughTheSettingsModule)
{
    struct Case {
        const char* stored; // what the key store holds for each of the five, "" nothing
        const char* host;
        const char* user;
        const char* password;
        const char* folder;
        const char* support;
    } cases[] = {
        {"", "updates.test.invalid", "u", "pw-test", "/m", "help@test.invalid"},
        {"store", "store-update_ftp_host", "store-update_ftp_user", "store-update_ftp_password",
         "store-update_ftp_folder", "store-support_email"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(*c.stored ? "values in the key store" : "the shipped defaults");
        hlxtest::StartupEnv env;
        env.useDefaults("unused-phrase");
        env.registerDataFolder(env.dataFolder());
        env.writeRequiredFiles(kIndex);
        const char* names[] = {"update_ftp_host", "update_ftp_user", "update_ftp_password", "update_ftp_folder",
                               "support_email"};
        if (*c.stored)
            for (const char* n : names)
                regWriteString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Halcyra Sim Dozidevo", n, std::string(c.stored) + "-" + n);
        ASSERT_EQ(programStartup(), 1);
        const UpdateServerAccount a = updateServerAccount();
        EXPECT_EQ(a.host, c.host);
        EXPECT_EQ(a.user, c.user);
        EXPECT_EQ(a.password, c.password);
        EXPECT_EQ(a.folder, c.folder);
        EXPECT_EQ(joinSupportEmail(), c.support);
        if (!*c.stored) {
            for (const char* n : names)
                EXPECT_EQ(regReadString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Halcyra Sim Dozidevo", n), "") << n;
        }
        instanceRelease();
    }
}

// The shipped defaults file holds no password (the administrator account's and
// the update server's come from the key store alone), and the phrase hashes it
// holds appear in no other file of the project nor in the program.
TEST(ShippedSecrets, NoPasswordInTheDefaultsFileAndItsHashesNowhereElse)
{
    std::ifstream in(std::filesystem::path(HLX_SOURCE_DIR) / "assets/defaults/hlx-defaults.ini");
    ASSERT_TRUE(in);
    std::vector<std::string> secrets;
    std::string line;
    int values = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#' || line.find('=') == std::string::npos)
            continue;
        ++values;
        const std::string name = line.substr(0, line.find('=')), value = line.substr(line.find('=') + 1);
        if (name.find("password") != std::string::npos || name.find("install_code") != std::string::npos) {
            EXPECT_EQ(value, "") << name;
        }
        if (name == "admin_phrase_hash" || name == "local_admin_phrase_hash")
            secrets.push_back(value);
    }
    EXPECT_GE(values, 8);
    ASSERT_EQ(secrets.size(), 2u);
    auto holds = [&](const std::filesystem::path& file) {
        const std::string bytes = hlxtest::readFile(file);
        for (const std::string& s : secrets)
            if (!s.empty() && bytes.find(s) != std::string::npos)
                return true;
        return false;
    };
    EXPECT_FALSE(holds(HLX_EXE));
    for (const char* folder : {"src", "tools", "tests", "scripts"}) {
        for (const auto& e : std::filesystem::recursive_directory_iterator(std::filesystem::path(HLX_SOURCE_DIR) / folder)) {
            if (e.is_regular_file()) {
                EXPECT_FALSE(holds(e.path())) << e.path();
            }
        }
    }
}

} // namespace

namespace {

// `hlx --phrase-hash` prints the current form of a phrase read from standard
// input, which matches that phrase alone.
TEST(PhraseHashOption, PrintsTheArgon2idHashOfTheTypedPhrase)
{
    hlxtest::TempDir tmp;
    const std::string input = tmp.write("phrase.txt", "lark-0815\r\n").string();
    FILE* p = ::popen((std::string(HLX_EXE) + " --phrase-hash < '" + input + "'").c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    char buf[512];
    while (std::fgets(buf, sizeof buf, p))
        out += buf;
    const int status = ::pclose(p);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
    ASSERT_FALSE(out.empty());
    ASSERT_EQ(out.back(), '\n');
    out.pop_back();
    EXPECT_EQ(out.rfind("$argon2id$", 0), 0u) << out;
    EXPECT_TRUE(phraseMatchesHash("lark-0815", out));
    EXPECT_FALSE(phraseMatchesHash("lark-0815\r", out));
    EXPECT_FALSE(phraseMatchesHash("lark-0816", out));
}

} // namespace
