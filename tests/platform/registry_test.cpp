#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/registry.h"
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
    ::unsetenv("HLX_REGISTRY_DIR");
    ::setenv("XDG_CONFIG_HOME", tmp.path().c_str(), 1);
    EXPECT_EQ(registryFolder(), tmp.path() / "hlx");
    ::unsetenv("XDG_CONFIG_HOME");
}

} // namespace
