// The logo check and the store of a team's logo row on the league server.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "frame/globals.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "server/logoupload.h"
#include "support/programstate.h"
#include "support/sqlfixture_server.h"
#include "support/tempdir.h"
#include "support/bytes.h"

namespace fs = std::filesystem;

namespace {

// A PNG head: signature, then an IHDR chunk of the given size (CRC not checked here).
std::string pngHead(std::uint32_t w, std::uint32_t h, const char* type = "IHDR", std::uint32_t length = 13)
{
    auto be = [](std::uint32_t v) {
        return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                           static_cast<char>(v)};
    };
    return std::string("\x89PNG\r\n\x1a\n", 8) + be(length) + type + be(w) + be(h) +
           std::string("\x08\x06\x00\x00\x00", 5) + be(0);
}

TEST(LogoCheck, BytesArePngWithinTheLimits)
{
    struct Case {
        const char* what;
        std::string bytes;
        LogoCheck expected;
    };
    const Case cases[] = {
        {"a 200 x 100 PNG", pngHead(200, 100), LogoCheck::Ok},
        {"the largest sides", pngHead(kLogoMaxSide, kLogoMaxSide), LogoCheck::Ok},
        {"too wide", pngHead(kLogoMaxSide + 1, 100), LogoCheck::TooLarge},
        {"too tall", pngHead(100, kLogoMaxSide + 1), LogoCheck::TooLarge},
        {"no width", pngHead(0, 100), LogoCheck::NotPng},
        {"a JPEG", std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00", 11) + std::string(40, '\0'), LogoCheck::NotPng},
        {"a signature alone", std::string("\x89PNG\r\n\x1a\n", 8), LogoCheck::NotPng},
        {"another chunk first", pngHead(200, 100, "tEXt"), LogoCheck::NotPng},
        {"a header of the wrong length", pngHead(200, 100, "IHDR", 12), LogoCheck::NotPng},
        {"empty", std::string(), LogoCheck::NotPng},
        {"over the byte limit", pngHead(200, 100) + std::string(kLogoMaxBytes, '\0'), LogoCheck::TooLarge},
    };
    for (const Case& c : cases) {
        int w = -1, h = -1;
        EXPECT_EQ(logoBytesCheck(c.bytes, w, h), c.expected) << c.what;
    }
    int w = 0, h = 0;
    logoBytesCheck(pngHead(321, 123), w, h);
    EXPECT_EQ(w, 321);
    EXPECT_EQ(h, 123);
}

TEST(LogoCheck, FilesAreCheckedByTheirBytesNotTheirNames)
{
    hlxtest::TempDir tmp;
    const fs::path good = tmp.write("good.png", pngHead(200, 100));
    const fs::path jpeg = tmp.write("renamed.png", std::string("\xFF\xD8\xFF\xE0", 4) + std::string(60, 'x'));
    const fs::path huge = tmp.write("huge.png", pngHead(200, 100));
    fs::resize_file(huge, 50ull * 1024 * 1024); // sparse: 50 MB without writing them
    const fs::path hugeJpeg = tmp.write("huge.jpg.png", std::string("\xFF\xD8\xFF\xE0", 4));
    fs::resize_file(hugeJpeg, 50ull * 1024 * 1024);
    EXPECT_EQ(logoFileCheck(good.string()), LogoCheck::Ok);
    EXPECT_EQ(logoFileCheck(jpeg.string()), LogoCheck::NotPng);
    EXPECT_EQ(logoFileCheck(huge.string()), LogoCheck::TooLarge);
    EXPECT_EQ(logoFileCheck(hugeJpeg.string()), LogoCheck::NotPng);
    EXPECT_EQ(logoFileCheck((tmp / "none.png").string()), LogoCheck::Missing);
    EXPECT_EQ(logoFileCheck(""), LogoCheck::Missing);
}

class ServerLogoUpload : public ::testing::Test {
protected:
    void SetUp() override
    {
        SQL_Init(20, 3);
        SQL_ErrorClearAll();
        nb_data_loc = tmp_.str();
        alias_ = hlxtest::uniqueName("up'");
    }
    void TearDown() override
    {
        dbPoolClose();
        SQL_ErrorClearAll();
        SQL_Shutdown();
    }
    void connect(const hlxtest::LeagueServerEnv& env)
    {
        hlxtest::pointServerLinkAt(env, hlxtest::sharedOwnerAccount(env));
        dbPoolInit();
        // the owner holds the teams whose logos the tests send; a logo row is
        // named after its team (by its team name or its listed name)
        const std::string owner = hlxtest::sharedOwnerAccount(env).user;
        hlxtest::giveTeam(env, owner, alias_, 2, "Kept");
        hlxtest::giveTeam(env, owner, alias_, 3, "Old Name", "St. Louis Browns");
        hlxtest::giveTeam(env, owner, alias_, 4, "Other");
    }
    // The team's rows as "name:bytes-length:hex-of-first-8", in id order.
    std::vector<std::vector<std::string>> rows(hlxtest::FixtureConnection& admin, int team)
    {
        std::string alias;
        for (char c : alias_)
            alias += c == '\'' ? std::string("''") : std::string(1, c);
        return admin.query("SELECT `name`, LENGTH(`file`), HEX(`file`) FROM `logos` WHERE `league`='" + alias +
                           "' AND `team`=" + std::to_string(team) + " ORDER BY `id`");
    }
    std::string alias_;
    hlxtest::SavedValues<std::string> saved_{nb_data_loc};
    hlxtest::TempDir tmp_;
};

TEST_F(ServerLogoUpload, StoresOneRowWithTheBytesAndLeavesOtherTeams)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    hlxtest::FixtureConnection admin(env);
    const std::string first = pngHead(200, 100) + "first";
    const std::string second = pngHead(400, 200) + "second";
    const fs::path a = tmp_.write("a.png", first), b = tmp_.write("b.png", second);
    connect(env);

    // the alias holds a quote: it reaches the server only as a bound value
    EXPECT_EQ(logoUpload(alias_, 3, "Old-Name.png", a.string()), LogoUploadResult::Stored);
    EXPECT_EQ(logoUpload(alias_, 4, "Other.png", a.string()), LogoUploadResult::Stored);
    EXPECT_EQ(logoUpload(alias_, 3, "St.-Louis-Browns.png", b.string()), LogoUploadResult::Stored);

    const auto team3 = rows(admin, 3);
    ASSERT_EQ(team3.size(), 1u);
    EXPECT_EQ(team3[0][0], "St.-Louis-Browns.png");
    EXPECT_EQ(team3[0][2], hlxtest::hexOf(second));
    const auto team4 = rows(admin, 4);
    ASSERT_EQ(team4.size(), 1u);
    EXPECT_EQ(team4[0][2], hlxtest::hexOf(first));
    EXPECT_EQ(gDbConnBusy[kSpareSlot] + gDbConnBusy[2] + gDbConnBusy[3] + gDbConnBusy[5] + gDbConnBusy[6], 0)
        << "the slot is freed again";
}

// A statement that fails (a name longer than the column) leaves the team's
// old logo as it was, or no row for a team that had none.
TEST_F(ServerLogoUpload, AFailedUploadKeepsTheOldLogoRow)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    hlxtest::FixtureConnection admin(env);
    const std::string old = pngHead(200, 100) + "old";
    const fs::path a = tmp_.write("a.png", old), b = tmp_.write("b.png", pngHead(200, 100) + "new");
    connect(env);
    EXPECT_EQ(logoUpload(alias_, 3, std::string(300, 'n') + ".png", b.string()), LogoUploadResult::InsertFailed);
    EXPECT_TRUE(rows(admin, 3).empty());

    ASSERT_EQ(logoUpload(alias_, 2, "Kept.png", a.string()), LogoUploadResult::Stored);
    EXPECT_EQ(logoUpload(alias_, 2, std::string(300, 'n') + ".png", b.string()), LogoUploadResult::UpdateFailed);
    const auto team2 = rows(admin, 2);
    ASSERT_EQ(team2.size(), 1u);
    EXPECT_EQ(team2[0][0], "Kept.png");
    EXPECT_EQ(team2[0][2], hlxtest::hexOf(old));
}

TEST_F(ServerLogoUpload, RefusedFilesSendNothing)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    hlxtest::FixtureConnection admin(env);
    const fs::path jpeg = tmp_.write("logo.png", std::string("\xFF\xD8\xFF\xE0", 4) + std::string(60, 'j'));
    const fs::path huge = tmp_.write("huge.png", pngHead(200, 100));
    fs::resize_file(huge, 50ull * 1024 * 1024);
    connect(env);
    EXPECT_EQ(logoUpload(alias_, 1, "logo.png", jpeg.string()), LogoUploadResult::FileRefused);
    EXPECT_EQ(logoUpload(alias_, 1, "huge.png", huge.string()), LogoUploadResult::FileRefused);
    EXPECT_EQ(logoUpload(alias_, 1, "none.png", (tmp_ / "none.png").string()), LogoUploadResult::FileRefused);
    EXPECT_TRUE(rows(admin, 1).empty());
}

TEST(LogoUpload, WithoutAServerNothingIsStored)
{
    hlxtest::TempDir tmp;
    const fs::path a = tmp.write("a.png", pngHead(200, 100));
    SQL_Init(20, 3);
    gServerLink.host = "127.0.0.1";
    gServerLink.port = 1; // nothing listens there
    gServerLink.connectTimeoutSeconds = 2;
    EXPECT_EQ(logoUpload("nowhere", 1, "a.png", a.string()), LogoUploadResult::NoConnection);
    dbPoolClose();
    SQL_ErrorClearAll();
    SQL_Shutdown();
    gServerLink = ServerLinkSettings{};
}

} // namespace
