// Portal banners: pictures fetched over HTTPS from a loopback server into the
// data folder's "portal" folder and kept there, failed fetches tried again,
// names from the server kept inside the folder; against the league server
// the banner list's order and filters and the rotation's hold and release.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "kit/canvas.h"
#include "kit/pictures.h"
#include "platform/paths.h"
#include "support/httpsserver.h"
#include "platform/registry.h"
#include "support/leagueserver.h"
#include "support/sqlfixture_server.h"
#include "windows/portal/launcher_window_fixture.h"
#include "support/tempdir.h"

namespace {

using hlxtest::waitFor;

namespace fs = std::filesystem;
using hlxtest::LauncherWindow;

const char* const kKey = "SOFTWARE\\Halcyra Sim Dozidevo";

using hlxtest::readFile;

class PortalPictures : public LauncherWindow {
protected:
    void SetUp() override
    {
        LauncherWindow::SetUp();
        web_ = std::make_unique<hlxtest::HttpsTestServer>(tmp_.path() / "www");
        ASSERT_TRUE(web_->error().empty()) << web_->error();
        fs::create_directories(tmp_.path() / "www" / "portal");
        regWriteString(HKEY_LOCAL_MACHINE, kKey, "portal_base_url", web_->url("portal/"));
        regWriteString(HKEY_LOCAL_MACHINE, kKey, "portal_ca_file", web_->caFile());
    }
    // A small real PNG on the web server.
    void servePicture(const std::string& name, int shade)
    {
        std::uint32_t* px = nullptr;
        const std::string pic = kit::pictureCreate(16, 9, &px);
        for (int i = 0; i < 16 * 9; ++i)
            px[i] = static_cast<std::uint32_t>(shade) * 0x010101u;
        kit::pictureSave(pic, (tmp_.path() / "www" / "portal" / name).string());
        kit::pictureFree(pic);
    }
    fs::path local(const std::string& name) const { return tmp_.path() / "data" / "portal" / name; }
    std::unique_ptr<hlxtest::HttpsTestServer> web_;
};

TEST_F(PortalPictures, FetchedOnceThenTheKeptCopyIsUsed)
{
    servePicture("Spring-Promo.jpg", 40);
    const std::string path = getPortalImage("  Spring-Promo.jpg ");
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(fs::path(nativePath(path)), local("Spring-Promo.jpg"));
    const std::string first = readFile(local("Spring-Promo.jpg"));
    EXPECT_EQ(first, readFile(tmp_.path() / "www" / "portal" / "Spring-Promo.jpg"));
    // a newer picture of the same name on the server is not fetched again
    servePicture("Spring-Promo.jpg", 200);
    EXPECT_EQ(getPortalImage("Spring-Promo.jpg"), path);
    EXPECT_EQ(readFile(local("Spring-Promo.jpg")), first);
}

TEST_F(PortalPictures, FailedFetchLeavesNothingAndIsTriedAgain)
{
    EXPECT_EQ(getPortalImage("Late.png"), "");
    EXPECT_FALSE(fs::exists(local("Late.png")));
    EXPECT_TRUE(fs::is_empty(tmp_.path() / "data" / "portal")) << "no partial file is kept";
    servePicture("Late.png", 90);
    EXPECT_FALSE(getPortalImage("Late.png").empty());
    EXPECT_TRUE(fs::exists(local("Late.png")));
}

TEST_F(PortalPictures, NamesThatWouldLeaveTheFolderAreRefused)
{
    servePicture("ok.png", 10);
    std::ofstream(tmp_.path() / "www" / "evil.png") << "x";
    for (const char* name : {"", "   ", "../evil.png", "..", "sub/ok.png", "sub\\ok.png", "c:ok.png"}) {
        EXPECT_EQ(getPortalImage(name), "") << name;
    }
    EXPECT_FALSE(fs::exists(tmp_.path() / "data" / "evil.png"));
    EXPECT_FALSE(fs::exists(tmp_.path() / "evil.png"));
    EXPECT_FALSE(getPortalImage("ok.png").empty());
}

TEST_F(PortalPictures, OnlySecureAddressesAreFetched)
{
    servePicture("a.png", 10);
    fs::create_directories(tmp_.path() / "data" / "portal");
    const std::string plain = "http://localhost:" + std::to_string(web_->port()) + "/portal/a.png";
    EXPECT_EQ(urlDownloadFile(plain, nb_data_loc + "portal\\a.png"), 0);
    EXPECT_EQ(urlDownloadFile(web_->url("portal/a.png"), nb_data_loc + "portal\\a.png"), -1);
}

// The banner list, the league picture of the selector and the rotation,
// against the league server (one test, as they share the table `portal`).
using ServerPortalPictures = PortalPictures;

TEST_F(ServerPortalPictures, BannerLinkDroppedOverTlsIsReopenedAndTheListRead)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    hlxtest::pointServerLinkAt(env, hlxtest::sharedOwnerAccount(env));
    // over TLS the server's drop shows as the TLS layer's 2026
    const std::string dropError = hlxtest::droppedLinkError(env, kBannerDatabase);
    ASSERT_NE(dropError.find(" 2026 "), std::string::npos) << dropError;
    hlxtest::adminExec(env, "DELETE FROM `portal`");
    hlxtest::adminExec(env, "INSERT INTO `portal`(`image_file`,`caption`,`active`,`portal_type`,`display_order`) "
                            "VALUES ('a.png','First',1,'PROMO',1),('b.png','Second',1,'PROMO',2)");
    // the list's link is open and the server has dropped it
    ASSERT_GT(hlxtest::openAndDropLink(env, kBannerDatabase), 0);
    ASSERT_EQ(Portal_LoadBannerList(), 2);
    EXPECT_EQ(std::vector<std::string>(gPortalImages.begin() + 1, gPortalImages.end()),
              (std::vector<std::string>{"a.png", "b.png"}));
    EXPECT_FALSE(SQL_DatabaseIsOpen(kBannerDatabase)); // the list closes the link it re-opened
    hlxtest::adminExec(env, "DELETE FROM `portal`");
}

TEST_F(ServerPortalPictures, BannerOrderFiltersAndRotation)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    hlxtest::OwnerAccount account{hlxtest::uniqueName("pb"), "pw" + hlxtest::uniqueName("q")};
    hlxtest::createOwnerAccount(env, account.user, account.password);
    hlxtest::pointServerLinkAt(env, account);
    hlxtest::adminExec(env, "DELETE FROM `portal`");
    auto row = [&](const std::string& image, const std::string& caption, int active, const std::string& start,
                   const std::string& end, const std::string& type, int order) {
        hlxtest::adminExec(env, "INSERT INTO `portal`(`image_file`,`caption`,`active`,`start_date`,`end_date`,"
                                "`portal_type`,`display_order`) VALUES ('" +
                                    image + "','" + caption + "'," + std::to_string(active) + "," + start + "," +
                                    end + ",'" + type + "'," + std::to_string(order) + ")");
    };
    row("n1.png", "Notice", 1, "NULL", "NULL", "NOTICE", 1);
    row("p2.png", "Promo two", 1, "NULL", "NULL", "PROMO", 2);
    row("p1.png", "Promo one", 1, "CURDATE()", "NULL", "PROMO", 1);
    row("l1.png", "League", 1, "NULL", "CURDATE()", "LEAGUE", 0);
    row("x1.png", "Other", 1, "NULL", "NULL", "SPECIAL", 0);
    row("m1.png", "Monthly", 1, "NULL", "NULL", "MONTHLY", 5);
    row("t1.png", "Tournament", 1, "NULL", "NULL", "TOURNAMENT", 9);
    row("p3.png", "Promo three", 1, "NULL", "NULL", "PROMO", 2);
    row("inactive.png", "Inactive", 0, "NULL", "NULL", "PROMO", 0);
    row("future.png", "Future", 1, "CURDATE() + INTERVAL 1 DAY", "NULL", "PROMO", 0);
    row("expired.png", "Expired", 1, "NULL", "CURDATE() - INTERVAL 1 DAY", "PROMO", 0);
    row("", "No picture", 1, "NULL", "NULL", "PROMO", 0);
    row("  padded.png ", "  Padded  ", 1, "NULL", "NULL", "NOTICE", 3);

    ASSERT_EQ(Portal_LoadBannerList(), 9);
    const std::vector<std::string> images(gPortalImages.begin() + 1, gPortalImages.end());
    EXPECT_EQ(images, (std::vector<std::string>{"p1.png", "p2.png", "p3.png", "n1.png", "padded.png", "t1.png",
                                                "m1.png", "l1.png", "x1.png"}));
    EXPECT_EQ(gPortalCaptions[5], "Padded");
    EXPECT_EQ(gPortalCount, 9);

    // The rotation over the launcher: a banner whose picture is missing is
    // passed over, the next one is drawn with its caption.
    hlxtest::adminExec(env, "DELETE FROM `portal`");
    row("missing.png", "Never shown", 1, "NULL", "NULL", "PROMO", 1);
    row("shown.png", "Opening Day Special", 1, "NULL", "NULL", "PROMO", 2);
    servePicture("shown.png", 120);
    gUserName.clear(); // no account: no session check, no chat window
    openLauncher();
    ASSERT_TRUE(waitFor([] { return portalBannersShown() >= 1; }));
    ASSERT_TRUE(waitFor([] {
        return kLauncherWindow.text(LauncherWindowControl::BannerCaption) == "Opening Day Special";
    }));
    EXPECT_TRUE(fs::exists(local("shown.png")));
    EXPECT_FALSE(fs::exists(local("missing.png")));
    const kit::Colour drawn = kLauncherWindow.call(kit::canvasPixel, LauncherWindowControl::PictureCanvas, 20, 20);
    EXPECT_EQ(drawn, kit::rgb(120, 120, 120));

    // held at its next wait step, released again; a pause while held and a
    // start while running change nothing
    portalRotatorPause();
    ASSERT_TRUE(waitFor([] { return portalThreadHeld(); }));
    portalRotatorPause();
    EXPECT_TRUE(portalThreadHeld());
    portalRotatorStart();
    ASSERT_TRUE(waitFor([] { return !portalThreadHeld(); }));
    EXPECT_TRUE(gPortalRun.load());
    portalRotatorStart();
    EXPECT_TRUE(portalThreadExists());

    // choosing a league holds the rotation and shows the league's picture
    league("Dead Ball Era");
    servePicture("Dead-Ball-Era.jpg", 60);
    kLauncherWindow.call(kit::test::postEvent, LauncherWindowControl::LeagueSelector, kit::EvPosted, 0);
    kit::test::waitIdle();
    ASSERT_TRUE(kit::test::chooseItem(kLauncherWindow, LauncherWindowControl::LeagueSelector, 0));
    ASSERT_TRUE(waitFor([] { return portalThreadHeld(); }));
    kit::test::waitIdle();
    EXPECT_TRUE(fs::exists(local("Dead-Ball-Era.jpg")));
    const kit::Colour league = kLauncherWindow.call(kit::canvasPixel, LauncherWindowControl::PictureCanvas, 20, 20);
    EXPECT_NEAR(kit::redOf(league), 60, 3) << "a JPEG keeps a flat grey within a step or two";
    EXPECT_NEAR(kit::greenOf(league), 60, 3);
    EXPECT_EQ(kLauncherWindow.text(LauncherWindowControl::BannerCaption), "Dead Ball Era");
    kit::test::closeAllForms();
    kit::test::waitIdle();
    EXPECT_FALSE(portalThreadExists());

    // an empty table ends the thread at once, and the rotation does not come back
    hlxtest::adminExec(env, "DELETE FROM `portal`");
    gPortalRun.store(false);
    portalRotatorStart();
    ASSERT_TRUE(waitFor([] { return !portalThreadExists(); }));
    EXPECT_TRUE(gPortalRun.load());
    portalRotatorPause();
    portalRotatorStart();
    EXPECT_FALSE(portalThreadExists());
}

} // namespace
