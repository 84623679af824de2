// The demo's signed update: its list passes the program's check with the
// demo's public key and no other, and the secret key is readable by its owner
// alone. The public key that ships with the program is well formed.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/updatelist.h"
#include "support/tempdir.h"
#include "updatesign.h"

namespace fs = std::filesystem;

namespace {

std::string firstLine(const fs::path& file)
{
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line) && (line.empty() || line[0] == '#')) {
    }
    return line;
}

TEST(DemoUpdate, ListPassesWithItsOwnKeyOnlyAndTheSecretStaysPrivate)
{
    hlxtest::TempDir tmp;
    std::string error;
    ASSERT_TRUE(datagen::writeDemoUpdate(tmp.path(), &error)) << error;
    struct stat st {};
    ASSERT_EQ(::stat((tmp / "update-signing.key").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(firstLine(tmp / "update-signing.key").size(), 128u);

    const std::string list = hlxtest::readFile(tmp / "update" / kUpdateListName);
    const std::string signature = hlxtest::readFile(tmp / "update" / kUpdateSignatureName);
    std::vector<UpdateListEntry> entries;
    std::string why;
    ASSERT_TRUE(readSignedUpdateList(list, signature, firstLine(tmp / "update-signing.pub"), entries, why)) << why;
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, "v7_xgr.zip");
    EXPECT_EQ(entries[0].build, "2");
    EXPECT_EQ(entries[0].sha256, fileSha256((tmp / "update/v7_xgr.zip").string()));

    EXPECT_FALSE(readSignedUpdateList(list, signature, datagen::newUpdateKeyPair().publicHex, entries, why));
    EXPECT_EQ(why, "the update list's signature does not match");
    EXPECT_TRUE(entries.empty());
}

TEST(ShippedUpdateKey, IsAnEd25519PublicKey)
{
    const std::string key = firstLine(fs::path(HLX_SOURCE_DIR) / "assets/defaults/update-signing.pub");
    std::string bytes;
    EXPECT_TRUE(bytesOfHex(key, bytes)) << key;
    EXPECT_EQ(bytes.size(), 32u);
}

} // namespace
