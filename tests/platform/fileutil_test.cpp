#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/fileutil.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;

namespace {

struct ValidCase {
    const char* folder;
    int valid;
};

TEST(FileUtil, ValidFolderIsBelowARoot)
{
    const ValidCase cases[] = {
        {"C:", 0},
        {"C:\\", 0},
        {"c:\\  ", 0},
        {"C:\\\\ \\", 0},
        {"C:\\Leagues", -1},
        {"c:\\leagues\\deadball\\", -1},
        {"\\\\server\\share", 0},
        {"\\\\server\\share\\", 0},
        {"\\\\server\\share\\Leagues", -1},
        {"\\\\s\\share\\Leagues", 0},
        {"\\\\server\\\\Leagues", 0},
        {"/", 0},
        {"//", 0},
        {"/home/owner/data", -1},
        {"relative\\folder", 0},
        {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FSO_ISVALIDFOLDER(c.folder), c.valid) << '"' << c.folder << '"';
}

TEST(FileUtil, FolderExists)
{
    hlxtest::TempDir tmp;
    tmp.write("Leagues/Deadball/a.orf", "x");
    EXPECT_EQ(FSO_FOLDEREXISTS(tmp.str() + "Leagues\\Deadball\\  "), 1);
    EXPECT_EQ(FSO_FOLDEREXISTS(tmp.str() + "LEAGUES\\deadball"), 1);
    EXPECT_EQ(FSO_FOLDEREXISTS(tmp.str() + "Leagues\\Deadball\\a.orf"), 0);
    EXPECT_EQ(FSO_FOLDEREXISTS(tmp.str() + "Leagues\\Missing"), 0);
    EXPECT_EQ(FSO_FOLDEREXISTS(""), 0);
}

TEST(FileUtil, TreeDeleteRemovesEverything)
{
    hlxtest::TempDir tmp;
    tmp.write("Leagues/Deadball/Archive/Box_1.csv", "x");
    tmp.write("Leagues/Deadball/Bay City.orf", "y");
    tmp.write("Leagues/Other/keep.orf", "z");
    EXPECT_EQ(deleteFolderTree(tmp.str() + "Leagues\\Deadball\\", 0, {}), 0);
    EXPECT_FALSE(fs::exists(tmp / "Leagues/Deadball"));
    EXPECT_TRUE(fs::exists(tmp / "Leagues/Other/keep.orf"));
}

TEST(FileUtil, ReadOnlyFileStopsTheDeleteUnlessCleared)
{
    hlxtest::TempDir tmp;
    fs::path ro = tmp.write("Leagues/Deadball/zz_readonly.orf", "x");
    ::chmod(ro.c_str(), 0444);
    EXPECT_EQ(deleteFolderTree(tmp.str() + "Leagues\\Deadball", 0, {}), -100);
    EXPECT_TRUE(fs::exists(ro));
    EXPECT_EQ(deleteFolderTree(tmp.str() + "Leagues\\Deadball", 1, {}), 0);
    EXPECT_FALSE(fs::exists(tmp / "Leagues/Deadball"));
}

TEST(FileUtil, LinksInsideAreRemovedNeverFollowed)
{
    hlxtest::TempDir tmp;
    fs::path outside = tmp.write("outside/precious.txt", "keep");
    fs::create_directories(tmp / "Leagues/Deadball");
    fs::create_directory_symlink(tmp / "outside", tmp / "Leagues/Deadball/link");
    EXPECT_EQ(deleteFolderTree(tmp.str() + "Leagues\\Deadball", 0, {}), 0);
    EXPECT_TRUE(fs::exists(outside));
    EXPECT_EQ(deleteFolderTree(tmp.str() + "Leagues\\Missing", 0, {}), -100);
}

struct KeptCase {
    const char* rel;
    int result;
};

TEST(FileUtil, KeptFolderAndItsHoldersAreRefused)
{
    const KeptCase cases[] = {{"data", -100}, {"data\\", -100}, {"", -100}, {"data\\Leagues\\Deadball", 0}};
    for (const auto& c : cases) {
        hlxtest::TempDir tmp;
        tmp.write("data/Leagues/Deadball/a.orf", "x");
        std::string kept = tmp.str() + "data\\";
        std::string target = tmp.path().string() + "\\" + c.rel;
        EXPECT_EQ(deleteFolderTree(target, 0, {kept}), c.result) << c.rel;
        EXPECT_TRUE(fs::exists(tmp / "data/Leagues")) << c.rel;
    }
}

TEST(FileUtil, FileSystemRootIsRefused)
{
    EXPECT_EQ(deleteFolderTree("/", 1, {}), -100);
    EXPECT_EQ(deleteFolderTree("/proc", 1, {}), -100) << "a mount point is a root of its own";
    EXPECT_EQ(deleteFolderTree("C:\\", 1, {}), -100);
}

TEST(FileUtil, FileSizeIsTheLow32Bits)
{
    hlxtest::TempDir tmp;
    fs::path small = tmp.write("Boxscore.csv", std::string(1234, 'x'));
    EXPECT_EQ(FILESIZE(small.string()), 1234u);
    EXPECT_EQ(FILESIZE(tmp.str() + "BOXSCORE.CSV"), 1234u);
    EXPECT_EQ(FILESIZE(tmp.str() + "missing.csv"), 0u);
    EXPECT_EQ(FILESIZE(tmp.str() + "Box*.csv"), 1234u);
    fs::path big = tmp / "big.bin";
    int fd = ::open(big.c_str(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    const off_t size = 5LL * 1024 * 1024 * 1024 + 77; // sparse: no blocks written
    ASSERT_EQ(::ftruncate(fd, size), 0);
    ::close(fd);
    EXPECT_EQ(FILESIZE(big.string()), static_cast<uint32_t>(size & 0xFFFFFFFF));
}

TEST(FileUtil, SmallTextRoutines)
{
    EXPECT_EQ(stripQuotes("\"Bay \"City\""), "Bay City");
    EXPECT_EQ(addTrailingBackslash("a"), "a\\");
    EXPECT_EQ(addTrailingBackslash("a\\"), "a\\");
    EXPECT_EQ(removeTrailingBackslash("a\\"), "a");
    EXPECT_EQ(removeTrailingBackslash("a"), "a");
    EXPECT_EQ(trimTrailingLineBreaks("x\r\n\r\n"), "x");
    EXPECT_EQ(emailDomain("  Owner@Example.COM "), "example.com");
    EXPECT_EQ(emailDomain("nodomain"), "nodomain");
    ::setenv("HLX_TEST_VAR", "v", 1);
    EXPECT_EQ(EXPENV("a%HLX_TEST_VAR%b$HLX_TEST_VAR %NOPE_X%"), "avbv %NOPE_X%");
    EXPECT_EQ(EXPENV(""), "");
}

} // namespace
