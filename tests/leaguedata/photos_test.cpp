// Player photos: the index record and the JPEG slice of the container.
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "frame/globals.h"
#include "leaguedata/photos.h"
#include "platform/paths.h"
#include "support/tempdir.h"

namespace {

std::string indexRecord(int32_t start, int32_t length)
{
    std::string r = "000000";
    for (int32_t v : {start, length})
        for (int i = 0; i < 4; ++i)
            r += static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
    return r;
}

class Photos : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = nb_data_loc;
        nb_data_loc = dir_.str();
        // player 1: bytes 1-4 "JPG1"; player 2: no photo (start 0); player 3:
        // bytes 5-9 "JPEG3"; player 4: length 0; player 5: past the container.
        dir_.write("dat/player_photos.db", "JPG1JPEG3");
        dir_.write("dat/player_photos_index.db", indexRecord(1, 4) + indexRecord(0, 4) + indexRecord(5, 5) +
                                                     indexRecord(5, 0) + indexRecord(8, 100));
        dir_.write("dat/no_pic.jpg", "none");
    }
    void TearDown() override { nb_data_loc = saved_; }
    std::string noPic() const { return nb_data_loc + "dat\\no_pic.jpg"; }
    hlxtest::TempDir dir_;
    std::string saved_;
};

TEST_F(Photos, IndexRecordAtFourteenBytesAPlayer)
{
    PhotoIndexRecord r;
    ASSERT_EQ(readPhotoIndex(3, r), 0);
    EXPECT_EQ(r.start, 5);
    EXPECT_EQ(r.length, 5);
    EXPECT_EQ(readPhotoIndex(6, r), 62);
}

TEST_F(Photos, SliceIsReadFromTheOneBasedStart)
{
    EXPECT_EQ(playerPhotoBytes(1), "JPG1");
    EXPECT_EQ(playerPhotoBytes(3), "JPEG3");
    const std::string path = playerPhotoFile(3);
    EXPECT_EQ(path, activePhotoFile());
    EXPECT_EQ(hlxtest::readFile(nativePath(path)), "JPEG3");
}

TEST_F(Photos, EveryMissingPhotoGivesNoPicAndDeletesTheWorkingFile)
{
    for (int32_t player : {2, 4, 5, 6, 0}) {
        ASSERT_NE(playerPhotoFile(1), noPic()); // leaves a working file behind
        EXPECT_EQ(playerPhotoFile(player), noPic()) << player;
        EXPECT_FALSE(std::filesystem::exists(nativePath(activePhotoFile()))) << player;
    }
    std::filesystem::remove(dir_ / "dat/player_photos.db");
    EXPECT_EQ(playerPhotoFile(1), noPic());
    std::filesystem::remove(dir_ / "dat/player_photos_index.db");
    EXPECT_EQ(playerPhotoFile(1), noPic());
}

TEST_F(Photos, EachThreadHasItsOwnWorkingFile)
{
    const std::string mine = playerPhotoFile(1);
    std::string theirs;
    std::thread other([&] { theirs = playerPhotoFile(3); });
    other.join();
    EXPECT_NE(mine, theirs);
    EXPECT_EQ(hlxtest::readFile(nativePath(mine)), "JPG1"); // not overwritten by the other thread
    EXPECT_EQ(hlxtest::readFile(nativePath(theirs)), "JPEG3");
}

} // namespace
