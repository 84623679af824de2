#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <linux/capability.h>
#include <string>
#include <vector>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/registry.h"
#include "support/scope_exit.h"
#include "support/tempdir.h"

namespace {

const std::string kKey = "SOFTWARE\\Halcyra Sim Dozidevo\\";

// Each test keeps its store in a folder of its own.
class Registry : public ::testing::Test {
protected:
    void SetUp() override { ::setenv("HLX_REGISTRY_DIR", (tmp.path() / "reg").c_str(), 1); }
    void TearDown() override { ::unsetenv("HLX_REGISTRY_DIR"); }
    hlxtest::TempDir tmp;
};

TEST_F(Registry, MissingKeyOrValueReadsAsEmptyText)
{
    EXPECT_EQ(regReadString(HKEY_CURRENT_USER, "SOFTWARE\\Nothing", "username"), "");
    regWriteString(HKEY_CURRENT_USER, kKey, "username", "jdoe");
    EXPECT_EQ(regReadString(HKEY_CURRENT_USER, kKey, "email"), "");
    EXPECT_EQ(regReadString(HKEY_CURRENT_USER, kKey, "username"), "jdoe");
}

// Several values of one key read together: each as it reads alone, in the
// order named; a missing value, key or hive file reads as the empty text.
TEST_F(Registry, SeveralValuesReadTogetherAsEachAlone)
{
    const std::vector<std::string> names = {"v7_dat", "V7_PHO", "absent", "*", "v7_app"};
    EXPECT_EQ(regReadStrings(HKEY_LOCAL_MACHINE, kKey, names), std::vector<std::string>(5));
    regWriteString(HKEY_LOCAL_MACHINE, kKey, "v7_dat", "12");
    regWriteString(HKEY_LOCAL_MACHINE, kKey, "v7_pho", "7");
    regWriteString(HKEY_LOCAL_MACHINE, kKey, "*", "default");
    regWriteNumber(HKEY_LOCAL_MACHINE, kKey, "v7_app", 40);
    regWriteString(HKEY_CURRENT_USER, kKey, "v7_dat", "other hive");
    const std::vector<std::string> read = regReadStrings(HKEY_LOCAL_MACHINE, kKey, names);
    ASSERT_EQ(read.size(), names.size());
    EXPECT_EQ(read, (std::vector<std::string>{"12", "7", "", "default", "40"}));
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(read[i], regReadString(HKEY_LOCAL_MACHINE, kKey, names[i])) << names[i];
    EXPECT_EQ(regReadStrings(HKEY_LOCAL_MACHINE, "SOFTWARE\\Nothing", names), std::vector<std::string>(5));
}

TEST_F(Registry, HivesAreSeparate)
{
    regWriteString(HKEY_LOCAL_MACHINE, kKey, "firstrun", "1");
    EXPECT_EQ(regReadString(HKEY_CURRENT_USER, kKey, "firstrun"), "");
    EXPECT_EQ(regReadString(HKEY_LOCAL_MACHINE, kKey, "firstrun"), "1");
    regWriteString(HKEY_CLASSES_ROOT, "x", "y", "z");
    EXPECT_EQ(regReadString(HKEY_CLASSES_ROOT, "x", "y"), "");
}

TEST_F(Registry, StarAddressesTheDefaultValue)
{
    regWriteString(HKEY_CURRENT_USER, kKey + "nb_data_loc", "*", "/data/hlx\\");
    EXPECT_EQ(regReadString(HKEY_CURRENT_USER, kKey + "nb_data_loc", ""), "/data/hlx\\");
    EXPECT_EQ(regReadString(HKEY_CURRENT_USER, kKey + "nb_data_loc", "*"), "/data/hlx\\");
    regWriteString(HKEY_CURRENT_USER, kKey + "nb_data_loc", "", "other");
    EXPECT_EQ(regReadString(HKEY_CURRENT_USER, kKey + "nb_data_loc", "*"), "other");
}

TEST_F(Registry, EmptyTextIsStoredAsAValue)
{
    regWriteString(HKEY_CURRENT_USER, kKey, "email", "");
    EXPECT_TRUE(regKeyExists(HKEY_CURRENT_USER, kKey));
    EXPECT_EQ(regDeleteValue(HKEY_CURRENT_USER, kKey, "email"), 0) << "the empty value existed";
    EXPECT_EQ(regDeleteValue(HKEY_CURRENT_USER, kKey, "email"), 2);
}

TEST_F(Registry, KeysAndNamesIgnoreLetterCase)
{
    regWriteString(HKEY_CURRENT_USER, "Software\\Halcyra Sim Dozidevo", "UserName", "a");
    EXPECT_EQ(regReadString(HKEY_CURRENT_USER, "SOFTWARE\\HALCYRA SIM DOZIDEVO\\", "username"), "a");
    regWriteString(HKEY_CURRENT_USER, "software\\halcyra sim dozidevo", "USERNAME", "b");
    EXPECT_EQ(regReadString(HKEY_CURRENT_USER, kKey, "UserName"), "b");
}

TEST_F(Registry, AnyBytesSurviveTheStore)
{
    std::string odd = "a=b [c] %41 line\r\nbreak \x99\xe9\t|^,";
    regWriteString(HKEY_CURRENT_USER, kKey, "ftp_send_queue_Deadball", odd);
    regWriteString(HKEY_CURRENT_USER, kKey, "name=with[odd]", "v");
    // a copy of the store in a fresh folder is read from its file
    std::filesystem::create_directories(tmp.path() / "copy");
    std::filesystem::copy_file(registryFile(HKEY_CURRENT_USER), tmp.path() / "copy" / registryFile(HKEY_CURRENT_USER).filename());
    ::setenv("HLX_REGISTRY_DIR", (tmp.path() / "copy").c_str(), 1);
    EXPECT_EQ(regReadString(HKEY_CURRENT_USER, kKey, "ftp_send_queue_Deadball"), odd);
    EXPECT_EQ(regReadString(HKEY_CURRENT_USER, kKey, "name=with[odd]"), "v");
}

TEST_F(Registry, ValuesSurviveARestartOfTheProcess)
{
    regWriteString(HKEY_CURRENT_USER, kKey, "username", "before");
    ASSERT_EQ(regReadString(HKEY_CURRENT_USER, kKey, "username"), "before");
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        regWriteString(HKEY_CURRENT_USER, kKey, "username", "written by another process");
        regWriteString(HKEY_LOCAL_MACHINE, kKey + "nb_prog_loc", "*", "/opt/hlx\\");
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(regReadString(HKEY_CURRENT_USER, kKey, "username"), "written by another process");
    EXPECT_EQ(regReadString(HKEY_LOCAL_MACHINE, kKey + "nb_prog_loc", "*"), "/opt/hlx\\");
}

// The four leader qualifiers and the edges of a 32-bit number.
struct NumberCase {
    const char* name;
    uint32_t number;
};
const NumberCase kNumbers[] = {
    {"leaders_min_pa", 4},           {"leaders_min_ipsp", 0},          {"leaders_min_iprp", 1},
    {"leaders_min_inndef", 2},       {"largest_signed", 0x7FFFFFFFu},  {"all_bits", 0xFFFFFFFFu},
};

TEST_F(Registry, NumberValuesSurviveARestartOfTheProcess)
{
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        for (const auto& c : kNumbers)
            regWriteNumber(HKEY_CURRENT_USER, kKey, c.name, c.number);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    for (const auto& c : kNumbers) {
        uint32_t read = 12345;
        EXPECT_TRUE(regReadNumber(HKEY_CURRENT_USER, kKey, c.name, read)) << c.name;
        EXPECT_EQ(read, c.number) << c.name;
        EXPECT_TRUE(regValueIsNumber(HKEY_CURRENT_USER, kKey, c.name)) << c.name;
    }
    // and a store opened afresh from a copy of the file reads them too
    std::filesystem::create_directories(tmp.path() / "copy");
    std::filesystem::copy_file(registryFile(HKEY_CURRENT_USER),
                               tmp.path() / "copy" / registryFile(HKEY_CURRENT_USER).filename());
    ::setenv("HLX_REGISTRY_DIR", (tmp.path() / "copy").c_str(), 1);
    for (const auto& c : kNumbers) {
        uint32_t read = 12345;
        EXPECT_TRUE(regReadNumber(HKEY_CURRENT_USER, kKey, c.name, read)) << c.name;
        EXPECT_EQ(read, c.number) << c.name;
    }
}

TEST_F(Registry, MissingOrTextValueLeavesTheNumberPreset)
{
    regWriteString(HKEY_CURRENT_USER, kKey, "username", "42");
    uint32_t n = 3;
    EXPECT_FALSE(regReadNumber(HKEY_CURRENT_USER, kKey, "leaders_min_pa", n));
    EXPECT_EQ(n, 3u);
    EXPECT_FALSE(regReadNumber(HKEY_CURRENT_USER, "SOFTWARE\\Nothing", "leaders_min_pa", n));
    EXPECT_EQ(n, 3u);
    EXPECT_FALSE(regReadNumber(HKEY_CURRENT_USER, kKey, "username", n)) << "a text is not a number value";
    EXPECT_EQ(n, 3u);
    EXPECT_FALSE(regValueIsNumber(HKEY_CURRENT_USER, kKey, "username"));
}

TEST_F(Registry, NumberAndTextReplaceEachOther)
{
    regWriteString(HKEY_CURRENT_USER, kKey, "leaders_min_pa", "abc");
    regWriteNumber(HKEY_CURRENT_USER, kKey, "Leaders_Min_PA", 7);
    uint32_t n = 0;
    EXPECT_TRUE(regReadNumber(HKEY_CURRENT_USER, kKey, "leaders_min_pa", n));
    EXPECT_EQ(n, 7u);
    EXPECT_EQ(regReadString(HKEY_CURRENT_USER, kKey, "leaders_min_pa"), "7") << "a number reads as its decimal text";
    regWriteString(HKEY_CURRENT_USER, kKey, "leaders_min_pa", "=8");
    EXPECT_FALSE(regValueIsNumber(HKEY_CURRENT_USER, kKey, "leaders_min_pa"));
    EXPECT_EQ(regReadString(HKEY_CURRENT_USER, kKey, "leaders_min_pa"), "=8");
    EXPECT_EQ(regDeleteValue(HKEY_CURRENT_USER, kKey, "leaders_min_pa"), 0);
    EXPECT_FALSE(regReadNumber(HKEY_CURRENT_USER, kKey, "leaders_min_pa", n));
}

// A store file as the program wrote it before it kept numbers: every text
// reads as it did, and a number written beside them leaves them unchanged.
TEST_F(Registry, TextValuesWrittenBeforeNumbersReadUnchanged)
{
    const std::string before = "hlx-registry 1\n"
                               "[SOFTWARE]\n"
                               "[SOFTWARE\\Halcyra Sim Dozidevo]\n"
                               "username=jdoe\n"
                               "email=j%3Ddoe@example.org\n"
                               "odd=%3D12\n"
                               "count=12\n"
                               "empty=\n"
                               "[SOFTWARE\\Halcyra Sim Dozidevo\\nb_data_loc]\n"
                               "=/data/hlx\\\n";
    std::filesystem::create_directories(registryFolder());
    {
        std::FILE* f = std::fopen(registryFile(HKEY_CURRENT_USER).c_str(), "wb");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(std::fwrite(before.data(), 1, before.size(), f), before.size());
        std::fclose(f);
    }
    struct Expect {
        const char* key;
        const char* name;
        const char* text;
    };
    const Expect texts[] = {
        {"SOFTWARE\\Halcyra Sim Dozidevo", "username", "jdoe"},
        {"SOFTWARE\\Halcyra Sim Dozidevo", "email", "j=doe@example.org"},
        {"SOFTWARE\\Halcyra Sim Dozidevo", "odd", "=12"},
        {"SOFTWARE\\Halcyra Sim Dozidevo", "count", "12"},
        {"SOFTWARE\\Halcyra Sim Dozidevo", "empty", ""},
        {"SOFTWARE\\Halcyra Sim Dozidevo\\nb_data_loc", "*", "/data/hlx\\"},
    };
    for (int round = 0; round < 2; ++round) {
        for (const auto& e : texts) {
            EXPECT_EQ(regReadString(HKEY_CURRENT_USER, e.key, e.name), e.text) << e.name << " round " << round;
            EXPECT_FALSE(regValueIsNumber(HKEY_CURRENT_USER, e.key, e.name)) << e.name;
        }
        if (round == 0)
            regWriteNumber(HKEY_CURRENT_USER, kKey, "leaders_min_pa", 4);
    }
    uint32_t n = 0;
    EXPECT_TRUE(regReadNumber(HKEY_CURRENT_USER, kKey, "leaders_min_pa", n));
    EXPECT_EQ(n, 4u);
}

TEST_F(Registry, DamagedNumberLinesAreDropped)
{
    const std::string bytes = "hlx-registry 1\n[K]\na==99999999999\nb==12x\nc==\nd==5\n";
    std::filesystem::create_directories(registryFolder());
    std::FILE* f = std::fopen(registryFile(HKEY_CURRENT_USER).c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    uint32_t n = 77;
    for (const char* name : {"a", "b", "c"}) {
        EXPECT_FALSE(regReadNumber(HKEY_CURRENT_USER, "K", name, n)) << name;
        EXPECT_EQ(regReadString(HKEY_CURRENT_USER, "K", name), "") << name;
    }
    EXPECT_EQ(n, 77u);
    EXPECT_TRUE(regReadNumber(HKEY_CURRENT_USER, "K", "d", n));
    EXPECT_EQ(n, 5u);
}

TEST_F(Registry, StoreFilesAreReadableOnlyByTheirOwner)
{
    regWriteString(HKEY_CURRENT_USER, kKey, "installCode", "x");
    regWriteString(HKEY_LOCAL_MACHINE, kKey, "firstrun", "0");
    for (int32_t hive : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
        struct stat st;
        ASSERT_EQ(::stat(registryFile(hive).c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
    }
    struct stat dir;
    ASSERT_EQ(::stat(registryFolder().c_str(), &dir), 0);
    EXPECT_EQ(dir.st_mode & 077, 0u);
}

TEST_F(Registry, DeleteValueAndKey)
{
    regWriteString(HKEY_CURRENT_USER, kKey + "league\\Deadball", "x", "1");
    EXPECT_EQ(regDeleteValue(HKEY_CURRENT_USER, kKey + "league\\Deadball", "x"), 0);
    EXPECT_EQ(regReadString(HKEY_CURRENT_USER, kKey + "league\\Deadball", "x"), "");
    EXPECT_EQ(regDeleteValue(HKEY_CURRENT_USER, "SOFTWARE\\missing", "x"), 2);
    EXPECT_EQ(DELREGKEY(HKEY_CURRENT_USER, kKey + "league"), 5) << "a key with sub-keys stays";
    EXPECT_EQ(DELREGKEY(HKEY_CURRENT_USER, kKey + "league\\Deadball"), 0);
    EXPECT_FALSE(regKeyExists(HKEY_CURRENT_USER, kKey + "league\\Deadball"));
    EXPECT_TRUE(regKeyExists(HKEY_CURRENT_USER, kKey + "league"));
}

TEST_F(Registry, FolderFromTheEnvironment)
{
    // the run's own configuration folder comes back afterwards, so that no
    // later test's key store falls through to the one under $HOME
    const std::string runsOwn = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
    const hlxtest::AtScopeEnd restore([&runsOwn] { ::setenv("XDG_CONFIG_HOME", runsOwn.c_str(), 1); });
    ::unsetenv("HLX_REGISTRY_DIR");
    ::setenv("XDG_CONFIG_HOME", tmp.path().c_str(), 1);
    EXPECT_EQ(registryFolder(), tmp.path() / "hlx");
}

// ---- A hive file that cannot be read whole ---------------------------------------

// What the store told the owner.
std::vector<std::string> gTold;
void recordTold(const std::string& text) { gTold.push_back(text); }

// This thread's overrides of file permissions (root's) put aside while it
// lives, so that a file's mode holds for it as for any owner; nothing to do
// for another user.
class PermissionsHold {
public:
    PermissionsHold()
    {
        if (::geteuid() != 0)
            return;
        if (::syscall(SYS_capget, &header_, saved_) != 0)
            return;
        __user_cap_data_struct less[2] = {saved_[0], saved_[1]};
        less[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
        held_ = ::syscall(SYS_capset, &header_, less) == 0;
    }
    ~PermissionsHold()
    {
        if (held_)
            ::syscall(SYS_capset, &header_, saved_);
    }
    PermissionsHold(const PermissionsHold&) = delete;
    PermissionsHold& operator=(const PermissionsHold&) = delete;

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool held_ = false;
};

// Every file descriptor of the process taken (its limit lowered to a few
// above those open, the rest opened) while it lives.
class DescriptorsTaken {
public:
    DescriptorsTaken()
    {
        ::getrlimit(RLIMIT_NOFILE, &before_);
        int open = 0;
        for (const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) {
            (void)e;
            ++open;
        }
        rlimit few = before_;
        few.rlim_cur = static_cast<rlim_t>(open + 16);
        ::setrlimit(RLIMIT_NOFILE, &few);
        for (int fd; (fd = ::dup(0)) >= 0;)
            taken_.push_back(fd);
    }
    ~DescriptorsTaken()
    {
        for (int fd : taken_)
            ::close(fd);
        ::setrlimit(RLIMIT_NOFILE, &before_);
    }
    DescriptorsTaken(const DescriptorsTaken&) = delete;
    DescriptorsTaken& operator=(const DescriptorsTaken&) = delete;

private:
    rlimit before_{};
    std::vector<int> taken_;
};

// A store whose file is there but cannot be read for a moment (no read
// permission; every file descriptor of the process taken) is never written
// over: the values read as they were last read, a change is not stored and
// the owner is told; once the file reads again, every value is there and a
// change is stored beside them. A folder with no file yet is an empty store
// and nothing is told.
TEST_F(Registry, AFileThatCannotBeReadForAMomentIsNeverWrittenOver)
{
    gTold.clear();
    setRegistryFaultSink(&recordTold);
    const hlxtest::AtScopeEnd noSink([] { setRegistryFaultSink(nullptr); });
    const struct Case {
        const char* what;
        int error; // what the open of the file meets
        std::function<void(const std::filesystem::path& file, const std::function<void()>& meanwhile)> unreadable;
    } cases[] = {
        {"no read permission", EACCES,
         [](const std::filesystem::path& file, const std::function<void()>& meanwhile) {
             ASSERT_EQ(::chmod(file.c_str(), 0), 0);
             {
                 PermissionsHold hold;
                 meanwhile();
             }
             ::chmod(file.c_str(), 0600);
         }},
        {"no file descriptor left", EMFILE,
         [](const std::filesystem::path&, const std::function<void()>& meanwhile) {
             DescriptorsTaken taken;
             meanwhile();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gTold.clear();
        ::setenv("HLX_REGISTRY_DIR", (tmp.path() / c.what).c_str(), 1);
        const std::filesystem::path file = registryFile(HKEY_CURRENT_USER);
        // no file yet: an empty store, made by the first change, and nothing told
        EXPECT_EQ(regReadString(HKEY_CURRENT_USER, kKey, "username"), "");
        regWriteString(HKEY_CURRENT_USER, kKey, "username", "jdoe");
        regWriteString(HKEY_CURRENT_USER, kKey, "installCode", "K7-2291");
        EXPECT_TRUE(gTold.empty()) << gTold.front();
        // another instance of the program stores a value: this one reads the file again at its next look
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            regWriteString(HKEY_CURRENT_USER, kKey, "lastLeague", "Heritage");
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        const std::string stored = hlxtest::readFile(file);
        ASSERT_NE(stored.find("lastLeague=Heritage"), std::string::npos);

        std::string username, again;
        int opened = -1, openError = 0, deleted = -1;
        c.unreadable(file, [&] {
            opened = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
            openError = errno;
            if (opened >= 0)
                ::close(opened);
            username = regReadString(HKEY_CURRENT_USER, kKey, "username");
            again = regReadString(HKEY_CURRENT_USER, kKey, "installCode");
            regWriteString(HKEY_CURRENT_USER, kKey, "email", "lost@example.org");
            deleted = regDeleteValue(HKEY_CURRENT_USER, kKey, "installCode");
        });
        ASSERT_LT(opened, 0) << "the file could still be read: the case shows nothing";
        EXPECT_EQ(openError, c.error) << std::strerror(openError);
        // as last read whole, the change not stored, and the file as it was
        EXPECT_EQ(username, "jdoe");
        EXPECT_EQ(again, "K7-2291");
        EXPECT_EQ(deleted, kRegAccessDenied);
        EXPECT_EQ(hlxtest::readFile(file), stored);
        // told once that it could not be read, once that a change was not stored
        EXPECT_EQ(gTold.size(), 2u);
        gTold.resize(2);
        EXPECT_NE(gTold[0].find(file.string()), std::string::npos) << gTold[0];
        EXPECT_NE(gTold[0].find(std::strerror(c.error)), std::string::npos) << gTold[0];
        EXPECT_NE(gTold[1].find("was not saved"), std::string::npos) << gTold[1];

        // the file reads again: every value is there, and a change goes beside them
        regWriteString(HKEY_CURRENT_USER, kKey, "email", "kept@example.org");
        for (const auto& [name, text] : {std::pair{"username", "jdoe"}, std::pair{"installCode", "K7-2291"},
                                         std::pair{"lastLeague", "Heritage"}, std::pair{"email", "kept@example.org"}})
            EXPECT_EQ(regReadString(HKEY_CURRENT_USER, kKey, name), text) << name;
        const std::string after = hlxtest::readFile(file);
        for (const char* line : {"username=jdoe", "installCode=K7-2291", "lastLeague=Heritage"})
            EXPECT_NE(after.find(line), std::string::npos) << line;
        EXPECT_EQ(gTold.size(), 2u);
    }
}

} // namespace
