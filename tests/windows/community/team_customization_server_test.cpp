// The team customization window against the local league server: a
// confirmed logo becomes the team's one `logos` row with the file's bytes; a
// refused file, or a logo the owner declines, sends nothing.
#include <filesystem>

#include "team_customization_fixture.h"
#include "kit/controls.h"
#include "support/sqlfixture_server.h"
#include "support/bytes.h"

namespace fs = std::filesystem;

namespace {

class ServerTeamCustomization : public hlxtest::TeamCustomizationWindow {
protected:
    void connect(const hlxtest::LeagueServerEnv& env)
    {
        hlxtest::pointServerLinkAt(env, hlxtest::sharedOwnerAccount(env));
        dbPoolInit();
        // the owner holds the team whose logo it sends
        hlxtest::giveTeam(env, hlxtest::sharedOwnerAccount(env).user, gLeagueAlias, 2, "New York Giants");
    }
    std::vector<std::vector<std::string>> rows(hlxtest::FixtureConnection& admin)
    {
        return admin.query("SELECT `id`, `name`, HEX(`file`) FROM `logos` WHERE `league`='" + gLeagueAlias +
                           "' AND `team`=2 ORDER BY `id`");
    }
};

TEST_F(ServerTeamCustomization, ConfirmedLogoIsTheTeamsOneRowAndRefusedFilesSendNothing)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    hlxtest::FixtureConnection admin(env);
    admin.exec("INSERT INTO `logos` (`league`,`team`,`name`,`file`) VALUES ('" + gLeagueAlias +
               "',2,'Earlier.png',0x89504E47)");
    connect(env);
    const fs::path logo = makePng("mine.png", 200, 100, kit::rgb(20, 90, 160));
    open();

    importFile(logo, "No");
    ASSERT_EQ(rows(admin).size(), 1u);
    EXPECT_EQ(rows(admin)[0][1], "Earlier.png") << "a declined logo is not sent";

    importFile(logo, "Yes");
    gLogoSyncThread.waitForEnd([] { kit::doEvents(); });
    auto stored = rows(admin);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0][1], "New-York-Giants.png");
    EXPECT_EQ(stored[0][2], hlxtest::hexOf(hlxtest::readFile(logo)));
    EXPECT_EQ(hlxtest::readFile(archive() / "New-York-Giants.png"), hlxtest::readFile(logo));

    // a JPEG named .png and a PNG of 50 MB are refused before anything is copied or sent
    const std::string jpegPic = kit::pictureCreate(40, 20);
    ASSERT_TRUE(kit::pictureSave(jpegPic, (tmp_ / "pick" / "photo.jpg").string()));
    kit::pictureFree(jpegPic);
    fs::rename(tmp_ / "pick" / "photo.jpg", tmp_ / "pick" / "photo.png");
    fs::copy_file(logo, tmp_ / "pick" / "huge.png");
    fs::resize_file(tmp_ / "pick" / "huge.png", 50ull * 1024 * 1024);
    importFile(tmp_ / "pick" / "photo.png", "OK");
    importFile(tmp_ / "pick" / "huge.png", "OK");
    const auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[2].title, "File Type Check");
    EXPECT_EQ(boxes[3].title, "File Size Check");
    EXPECT_EQ(rows(admin), stored);
    EXPECT_EQ(hlxtest::readFile(archive() / "New-York-Giants.png"), hlxtest::readFile(logo));
}

} // namespace
