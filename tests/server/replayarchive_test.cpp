// The replay archive: the owner's games of a session copied and renumbered.
#include <gtest/gtest.h>

#include <filesystem>

#include "frame/globals.h"
#include "platform/paths.h"
#include "server/replayarchive.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;

namespace {

std::string header(int game, const std::string& visitor, const std::string& home, const std::string& date)
{
    return std::to_string(game) + "," + visitor + "^" + home + ",3,4,5,6,7,8,9,10,11,12,13," + date + ",x";
}

std::string play(int game, const std::string& text) { return std::to_string(game) + "," + text + ",0"; }

class ReplayArchive : public ::testing::Test {
protected:
    void SetUp() override
    {
        nb_data_loc = tmp_.str();
        fs::create_directories(tmp_ / "Leagues/My League");
    }
    void TearDown() override { nb_data_loc.clear(); }
    fs::path replays(const std::vector<std::string>& rows)
    {
        std::string bytes;
        for (const auto& r : rows)
            bytes += r + "\r\n";
        return tmp_.write("Leagues/My League/Last_GameSession_Replays.txt", bytes);
    }
    std::string archived(const std::string& date)
    {
        return hlxtest::readFile(tmp_ / "Leagues/My League/Archive" / ("Archive_My_League_" + date + "_Replays.txt"));
    }
    hlxtest::TempDir tmp_;
};

TEST_F(ReplayArchive, OwnGamesAreCopiedAndNumberedInOrder)
{
    auto file = replays({header(12, "Bay City Admirals", "Granton Monarchs", "May10"), play(12, "a"), play(12, "b"),
                         header(13, "Port Ellis Pilots", "Riverside Grays", "May10"), play(13, "c"),
                         header(14, "Granton Monarchs", "Bay City Admirals", "May11"), play(14, "d")});
    EXPECT_EQ(makeArchive("Leagues\\My League\\", file.string(), 2, "Bay City Admirals", 1), "");
    EXPECT_EQ(archived("May10"), header(1, "Bay City Admirals", "Granton Monarchs", "May10") + "\r\n" +
                                     play(1, "a") + "\r\n" + play(1, "b") + "\r\n" +
                                     header(2, "Granton Monarchs", "Bay City Admirals", "May11") + "\r\n" +
                                     play(2, "d") + "\r\n");
}

TEST_F(ReplayArchive, NoGameOfTheOwnerCreatesNoFile)
{
    auto file = replays({header(13, "Port Ellis Pilots", "Riverside Grays", "May10"), play(13, "c")});
    EXPECT_EQ(makeArchive("Leagues\\My League\\", file.string(), 2, "Bay City Admirals", 1), "");
    const fs::path archiveFolder = tmp_ / "Leagues/My League/Archive";
    EXPECT_TRUE(!fs::exists(archiveFolder) || fs::is_empty(archiveFolder));
    // the same file for the owner of one of its teams is archived
    EXPECT_EQ(makeArchive("Leagues\\My League\\", file.string(), 2, "Riverside Grays", 1), "");
    EXPECT_EQ(archived("May10"), header(1, "Port Ellis Pilots", "Riverside Grays", "May10") + "\r\n" +
                                     play(1, "c") + "\r\n");
}

TEST_F(ReplayArchive, KeyTwiceInAHeaderDoesNotSelectTheGame)
{
    auto file = replays({header(5, "Stars", "Bay Stars", "May12"), play(5, "x"), header(6, "Stars", "Grays", "May12"),
                         play(6, "y")});
    makeArchive("Leagues\\My League\\", file.string(), 2, "Stars", 1);
    EXPECT_EQ(archived("May12"), header(1, "Stars", "Grays", "May12") + "\r\n" + play(1, "y") + "\r\n");
}

TEST_F(ReplayArchive, SecondRunReplacesTheEarlierFile)
{
    auto file = replays({header(3, "Bay City Admirals", "Granton Monarchs", "May13"), play(3, "a")});
    makeArchive("Leagues\\My League\\", file.string(), 2, "Bay City Admirals", 1);
    makeArchive("Leagues\\My League\\", file.string(), 2, "Bay City Admirals", 1);
    EXPECT_EQ(archived("May13"), header(1, "Bay City Admirals", "Granton Monarchs", "May13") + "\r\n" +
                                     play(1, "a") + "\r\n");
}

TEST_F(ReplayArchive, HeaderFieldCannotLeadOutOfTheArchiveFolder)
{
    auto file = replays({header(3, "Bay City Admirals", "Granton Monarchs", "/../../../evil"), play(3, "a")});
    makeArchive("Leagues\\My League\\", file.string(), 2, "Bay City Admirals", 1);
    EXPECT_TRUE(fs::exists(tmp_ / "Leagues/My League/Archive/Archive_My_League__.._.._.._evil_Replays.txt"));
    EXPECT_FALSE(fs::exists(tmp_ / "evil_Replays.txt"));
}

TEST_F(ReplayArchive, MissingReplayFileEndsSilently)
{
    EXPECT_EQ(makeArchive("Leagues\\My League\\", (tmp_ / "none.txt").string(), 2, "Bay", 1), "");
    EXPECT_FALSE(fs::exists(tmp_ / "Leagues/My League/Archive"));
}

TEST(ReplayArchiveNames, SafeComponentAndLeagueName)
{
    EXPECT_EQ(safeFileComponent("a/b\\c:d"), "a_b_c_d");
    EXPECT_EQ(safeFileComponent(".."), "__");
    EXPECT_EQ(safeFileComponent("May 10"), "May 10");
    EXPECT_EQ(archiveLeagueName("Leagues\\My League\\"), "My_League");
}

TEST_F(ReplayArchive, ArchiveIsReplacedWholeNeverRewrittenInPlace)
{
    auto file = replays({header(3, "Bay City Admirals", "Granton Monarchs", "May14"), play(3, "a")});
    const fs::path target = tmp_ / "Leagues/My League/Archive/Archive_My_League_May14_Replays.txt";
    tmp_.write("Leagues/My League/Archive/Archive_My_League_May14_Replays.txt", "the earlier archive\r\n");
    // a second name for the old file: a rewrite in place would change what it shows
    const fs::path earlier = tmp_ / "earlier.txt";
    fs::create_hard_link(target, earlier);
    makeArchive("Leagues\\My League\\", file.string(), 2, "Bay City Admirals", 1);
    EXPECT_EQ(archived("May14"), header(1, "Bay City Admirals", "Granton Monarchs", "May14") + "\r\n" +
                                     play(1, "a") + "\r\n");
    EXPECT_EQ(hlxtest::readFile(earlier), "the earlier archive\r\n");
    for (const auto& e : fs::directory_iterator(target.parent_path()))
        EXPECT_EQ(e.path(), target) << "left behind: " << e.path();
}

} // namespace
