#include <gtest/gtest.h>

#include <filesystem>

#include "frame/folders.h"
#include "frame/globals.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;

namespace {

struct DelCase {
    const char* rel; // below the temp folder
    int result;
    bool leagueGone;
};

TEST(Folders, DeltreeKeepsTheDataFolder)
{
    const DelCase cases[] = {
        {"data\\", -100, false},
        {"data", -100, false},
        {"", -100, false},
        {"data\\Leagues\\..", -100, false},
        {"data\\Leagues\\Deadball\\", 0, true},
    };
    for (const auto& c : cases) {
        hlxtest::TempDir tmp;
        tmp.write("data/Leagues/Deadball/Bay City.orf", "x");
        nb_data_loc = tmp.str() + "data\\";
        EXPECT_EQ(FSO_DELTREE(tmp.str() + c.rel, 0), c.result) << c.rel;
        EXPECT_EQ(!fs::exists(tmp / "data/Leagues/Deadball"), c.leagueGone) << c.rel;
        EXPECT_TRUE(fs::exists(tmp / "data")) << c.rel;
    }
    nb_data_loc.clear();
}

TEST(Folders, DeltreeRefusesDriveAndFileSystemRoots)
{
    EXPECT_EQ(FSO_DELTREE("C:\\", 0), -100);
    EXPECT_EQ(FSO_DELTREE("C:", 0), -100);
    EXPECT_EQ(FSO_DELTREE("\\\\server\\share\\", 0), -100);
    EXPECT_EQ(FSO_DELTREE("/", 0), -100);
}

} // namespace
