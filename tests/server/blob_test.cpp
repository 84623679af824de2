#include <gtest/gtest.h>

#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "server/blob.h"
#include "support/sqlfixture_server.h"
#include "support/tempdir.h"

#include <filesystem>
#include <fstream>
#include <random>

namespace {

namespace fs = std::filesystem;

class ServerBlob : public ::testing::Test {
protected:
    void start(const hlxtest::LeagueServerEnv& env)
    {
        env_ = env;
        haveEnv_ = true;
        hlxtest::openPoolAsSharedOwner(env);
        league_ = hlxtest::uniqueName("blg");
        // the owner's upload row of its team 1
        const hlxtest::OwnerAccount& owner = hlxtest::sharedOwnerAccount(env);
        hlxtest::adminExec(env, "INSERT INTO `property` (`userid`, `lg`, `alias`, `tm`) VALUES (" +
                                    std::to_string(hlxtest::ownerIdOf(env, owner.user)) + ", '" + league_ + "', '" +
                                    league_ + "', 1)");
        hlxtest::adminExec(env, "INSERT INTO `blobs` (`username`, `tm`, `lg`, `typ`, `name1`) VALUES ('" + owner.user +
                                    "', 1, '" + league_ + "', 'C', 'x')");
        id_ = std::stoll(hlxtest::adminScalar(env, "SELECT `id` FROM `blobs` WHERE `lg` = '" + league_ + "'"));
    }
    void TearDown() override
    {
        int n = 11;
        dbClosePrivate(n);
        hlxtest::closePool();
        if (haveEnv_ && !league_.empty()) {
            hlxtest::adminExec(env_, "DELETE FROM `blobs` WHERE `lg` = '" + league_ + "'");
            hlxtest::adminExec(env_, "DELETE FROM `property` WHERE `alias` = '" + league_ + "'");
        }
    }
    static std::string randomBytes(size_t n)
    {
        std::mt19937 gen(12345);
        std::string s(n, '\0');
        for (auto& c : s)
            c = static_cast<char>(gen() & 0xFF);
        return s;
    }

    hlxtest::LeagueServerEnv env_;
    bool haveEnv_ = false;
    std::string league_;
    long long id_ = 0;
    hlxtest::TempDir dir_;
};

TEST_F(ServerBlob, TenMegabytesGoUpAndComeBackByteIdentical)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    const std::string bytes = randomBytes(10 * 1024 * 1024);
    const fs::path up = dir_.write("up/team.orf", bytes);
    int slot = dbTakeBlobWrite();
    ASSERT_GT(slot, 0);
    ASSERT_TRUE(blobUpload(slot, "blobs", "data1", "`id` = ?", up.string(), 1, 50, {SqlParam::ofInteger(id_)}))
        << SQL_ErrorPeekAll();
    dbFreeSlot(slot);
    EXPECT_EQ(hlxtest::adminScalar(env, "SELECT LENGTH(`data1`) FROM `blobs` WHERE `id` = " + std::to_string(id_)),
              std::to_string(bytes.size()));
    // down on a private connection of a worker, as the packet download does
    int number = 0;
    ASSERT_TRUE(dbOpenPrivate(number, kConnBlobRead, 11));
    const fs::path down = dir_ / "down.zip";
    ASSERT_TRUE(blobDownload(number, "SELECT `data1` FROM `blobs` WHERE `id` = ?", 1, down.string(), 1,
                             {SqlParam::ofInteger(id_)}))
        << SQL_ErrorPeekAll();
    EXPECT_TRUE(hlxtest::readFile(down) == bytes);
    EXPECT_FALSE(fs::exists(dir_ / "down.zip.part"));
}

TEST_F(ServerBlob, RowNotFoundLeavesNoFileEvenWhereOneWas)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    const fs::path down = dir_.write("old.zip", "an older packet");
    int slot = dbTakeBlobRead();
    ASSERT_GT(slot, 0);
    EXPECT_FALSE(blobDownload(slot, "SELECT `data1` FROM `blobs` WHERE `id` = -1", 1, down.string(), 3));
    EXPECT_FALSE(fs::exists(down));
    EXPECT_EQ(SQL_ErrorCount(), 0);
    dbFreeSlot(slot);
}

TEST_F(ServerBlob, FailedDownloadLeavesNoPartialFile)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    hlxtest::adminExec(env, "UPDATE `blobs` SET `data1` = REPEAT('x', 100000) WHERE `id` = " + std::to_string(id_));
    int slot = dbTakeBlobRead();
    ASSERT_GT(slot, 0);
    // the target's folder does not exist: the bytes arrive but cannot be stored
    const fs::path down = dir_ / "missing" / "p.zip";
    EXPECT_FALSE(blobDownload(slot, "SELECT `data1` FROM `blobs` WHERE `id` = " + std::to_string(id_), 1,
                              down.string(), 1));
    EXPECT_FALSE(fs::exists(down));
    EXPECT_FALSE(fs::exists(dir_ / "missing"));
    // a SELECT the server refuses: no file either, the old one removed
    const fs::path old = dir_.write("p2.zip", "old");
    EXPECT_FALSE(blobDownload(slot, "SELECT `nope` FROM `blobs`", 1, old.string(), 1));
    EXPECT_FALSE(fs::exists(old));
    for (const auto& e : fs::directory_iterator(dir_.path()))
        ADD_FAILURE() << "left behind: " << e.path();
    SQL_ErrorClearAll();
    dbFreeSlot(slot);
}

TEST_F(ServerBlob, DownloadReopensAPrivateConnectionTheServerDropped)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    hlxtest::adminExec(env, "UPDATE `blobs` SET `data1` = 'packet' WHERE `id` = " + std::to_string(id_));
    int number = 0;
    ASSERT_TRUE(dbOpenPrivate(number, kConnBlobRead, 11));
    hlxtest::killConnection(env, hlxtest::connectionIdOf(number));
    const fs::path down = dir_ / "p.zip";
    EXPECT_TRUE(blobDownload(number, "SELECT `data1` FROM `blobs` WHERE `id` = " + std::to_string(id_), 1,
                             down.string(), 1));
    EXPECT_EQ(hlxtest::readFile(down), "packet");
}

TEST_F(ServerBlob, UploadOfAMissingFileTouchesNothing)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    EXPECT_FALSE(blobUpload(2, "blobs", "data1", "`id` = 1", (dir_ / "none.orf").string(), 0, 1));
    EXPECT_FALSE(blobUpload(0, "blobs", "data1", "`id` = 1", (dir_ / "none.orf").string(), 0, 1));
    EXPECT_FALSE(SQL_DatabaseIsOpen(2)); // never reached the server
}

TEST_F(ServerBlob, UploadWithoutWhereIsRefused)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    const fs::path up = dir_.write("a.orf", "abc");
    EXPECT_FALSE(blobUpload(kHotWriteSlot, "blobs", "data1", " ", up.string(), 0, 1));
    EXPECT_EQ(hlxtest::adminScalar(env, "SELECT COUNT(*) FROM `blobs` WHERE `data1` = 'abc'"), "0");
    SQL_ErrorClearAll();
}

TEST(ReadFileWhole, ReadsEveryByteAndFailsForMissingFile)
{
    hlxtest::TempDir dir;
    const std::string bytes("a\0b\r\nc", 6);
    const fs::path p = dir.write("Leagues/AL/team.orf", bytes);
    std::string data = "stale";
    EXPECT_TRUE(readFileWhole(p.string(), data, 0, 0));
    EXPECT_EQ(data, bytes);
    EXPECT_TRUE(readFileWhole(dir.str() + "Leagues\\AL\\team.orf", data, 1, 1)); // the program's own path text
    EXPECT_EQ(data, bytes);
    EXPECT_FALSE(readFileWhole((dir / "nothing.orf").string(), data, 2, 1));
    EXPECT_EQ(data, "");
    dir.write("empty.orf", "");
    EXPECT_TRUE(readFileWhole((dir / "empty.orf").string(), data, 1, 1));
    EXPECT_EQ(data, "");
}

} // namespace
