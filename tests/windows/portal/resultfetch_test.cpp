#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "frame/globals.h"
#include "server/buildcheck.h"
#include "server/resultgetter.h"
#include "windows/portal/leagueswitch.h"
#include "windows/portal/resultfetch.h"
#include "support/tempdir.h"
#include "support/wait.h"

namespace {

class ResultFetch : public ::testing::Test {
protected:
    void TearDown() override
    {
        gNewResultLeagues.clear();
        gLeagueAlias.clear();
        gLeagueSwitching = 0;
        release_ = true;
        gGetResultsThread.join();
    }
    static int heldGetter(int)
    {
        // held until the test lets it go (bounded, so a broken test cannot hang the suite)
        hlxtest::waitFor([] { return release_.load(); }, std::chrono::seconds(60), hlxtest::Pump::None,
                         std::chrono::milliseconds(1));
        return 7;
    }
    static inline std::atomic<bool> release_{true};
};

TEST_F(ResultFetch, BulbAndCursorFollowTheOpenLeagueOnly)
{
    gLeagueAlias = "Deadball";
    gNewResultLeagues = "Deadball Classic";
    EXPECT_FALSE(newResultsBulbLit());
    EXPECT_EQ(newResultsBulbResource(), "$BULBOFF");
    EXPECT_EQ(resultFetchCursor(), 19);

    gNewResultLeagues = "Deadball Classic; Deadball";
    EXPECT_TRUE(newResultsBulbLit());
    EXPECT_EQ(newResultsBulbResource(), "$BULBON");
    EXPECT_EQ(resultFetchCursor(), 15);

    // a list kept with "|" by an older status check lights it too
    gNewResultLeagues = "None|Deadball";
    EXPECT_TRUE(newResultsBulbLit());
    gNewResultLeagues = "|Deadball Classic";
    EXPECT_FALSE(newResultsBulbLit());
}

TEST_F(ResultFetch, SecondStartWhileTheGetterRunsDoesNothing)
{
    release_ = false;
    ASSERT_TRUE(gGetResultsThread.start(heldGetter, 0));
    EXPECT_FALSE(resultFetchStart());
    release_ = true;
    gGetResultsThread.join();
    EXPECT_EQ(gGetResultsThread.exitCode(), 7); // the running pass was the only one
}

TEST_F(ResultFetch, NoGetterStartsWhileALeagueSwitchRuns)
{
    gLeagueSwitching = -1;
    EXPECT_FALSE(resultFetchStart());
    EXPECT_FALSE(gGetResultsThread.isActive());
}

} // namespace

// ---- Against the league server -------------------------------------------------------

#include <unistd.h>

#include "platform/registry.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "server/leaguelisting.h"
#include "support/sqlfixture_server.h"

namespace {

class ServerResultFetch : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::setenv("HLX_REGISTRY_DIR", (tmp_.path() / "reg").c_str(), 1);
        nb_data_loc = tmp_.str() + "data/";
        gUserId = 200000 + static_cast<long>(::getpid() % 100000);
    }
    void TearDown() override
    {
        dbPoolClose();
        SQL_ErrorClearAll();
        if (haveEnv_)
            for (const std::string& a : aliases_) {
                hlxtest::adminExec(env_, "DELETE FROM `stamps` WHERE `league` = '" + a + "'");
                hlxtest::adminExec(env_, "DELETE FROM `property` WHERE `alias` = '" + a + "'");
            }
        lgIndex.dim(ArrayBounds{1, 100});
        gLeagueCount = 0;
        gNewResultLeagues.clear();
        gLeagueAlias.clear();
        nb_data_loc.clear();
        gUserId = 0;
        ::unsetenv("HLX_REGISTRY_DIR");
    }
    // An installed league whose owner's team file holds `loaded`, and the commissioner's newest set.
    void league(const std::string& alias, const std::string& loaded, const std::string& newest)
    {
        aliases_.push_back(alias);
        tmp_.write("data/Leagues/" + alias + "/Rivertow.orf", loaded + "\r\n12\r\n");
        hlxtest::adminExec(env_, "INSERT INTO `property` (`userid`,`alias`,`tmname`) VALUES (" +
                                     std::to_string(gUserId) + ",'" + alias + "','Rivertown Rafts')");
        hlxtest::adminExec(env_, "INSERT INTO `stamps` (`username`,`stamp`,`league`) VALUES ('commish','" + newest +
                                     "','" + alias + "')");
    }

    hlxtest::TempDir tmp_;
    hlxtest::LeagueServerEnv env_;
    bool haveEnv_ = false;
    std::vector<std::string> aliases_;
};

TEST_F(ServerResultFetch, NewerSetLightsTheBulbOfItsOwnLeagueOnly)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    env_ = env;
    haveEnv_ = true;
    SQL_Init(20, 3);
    SQL_ErrorClearAll();
    hlxtest::pointServerLinkAt(env, hlxtest::sharedOwnerAccount(env));
    dbPoolInit();
    const std::string deadball = hlxtest::uniqueName("Deadball");
    const std::string classic = deadball + " Classic";
    league(deadball, "2026.40", "2026.40");  // up to date
    league(classic, "2026.40", "2026.41");   // newer results on the server
    leagueListing();
    ASSERT_EQ(reportNewPackets(), classic);

    gLeagueAlias = deadball;
    EXPECT_FALSE(newResultsBulbLit());
    EXPECT_EQ(resultFetchCursor(), 19);
    gLeagueAlias = classic;
    EXPECT_TRUE(newResultsBulbLit());
    EXPECT_EQ(resultFetchCursor(), 15);

    // once the plain league has newer results too, its own bulb lights
    hlxtest::adminExec(env, "UPDATE `stamps` SET `stamp` = '2026.42' WHERE `league` = '" + deadball + "'");
    reportNewPackets();
    gLeagueAlias = deadball;
    EXPECT_TRUE(newResultsBulbLit());
}

} // namespace

// ---- The main window's bulb and button -----------------------------------------------------

#include "frame/startup.h"
#include "kit/events.h"
#include "kit/pictures.h"
#include "kit/testdriver.h"
#include "leagueswitch_fixture.h"
#include "windows/portal/main_window.h"

namespace {

class MainWindowResultFetch : public hlxtest::SwitchWindowsFixture {
protected:
    void SetUp() override
    {
        SwitchWindowsFixture::SetUp();
        savedProg_ = nb_prog_loc;
        nb_prog_loc = tmp_.str() + "prog/"; // no bulb pictures: the window draws its own
        // the stand-in main window's bulb and button reach the real window's handlers
        hlxtest::StandInWindows::realControls() = {MainWindowControl::Bulb, MainWindowControl::GetResults};
    }
    void TearDown() override
    {
        gNewResultLeagues.clear();
        gLeagueSwitching = 0;
        gGetResultsThread.join();
        nb_prog_loc = savedProg_;
        SwitchWindowsFixture::TearDown();
    }
    // Yellow pixels of the main window as it is drawn: only a lit bulb has them.
    int litPixels()
    {
        const std::string png = (tmp_.path() / "form2.png").string();
        EXPECT_TRUE(kit::test::renderPng("FORM2", png));
        const std::string pic = kit::pictureLoad(png);
        int w = 0, h = 0, lit = 0;
        kit::pictureSize(pic, w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const kit::Colour c = kit::picturePixel(pic, x, y);
                const int r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
                lit += r > 200 && g > 150 && b < 120;
            }
        kit::pictureFree(pic);
        return lit;
    }
    void bulbEvent(int cmsg)
    {
        kit::test::sendEvent(kMainWindow, MainWindowControl::Bulb, cmsg, -1);
    }
    std::string savedProg_;
};

TEST_F(MainWindowResultFetch, BulbStaysDarkForALeagueNamedInsideAnothersName)
{
    gLeagueAlias = "Deadball";
    gNewResultLeagues = "Deadball Classic";
    bulbEvent(kit::EvShown);
    EXPECT_EQ(litPixels(), 0);

    gNewResultLeagues = "Deadball Classic; Deadball";
    bulbEvent(kit::EvPosted);
    EXPECT_GT(litPixels(), 0);

    gNewResultLeagues = "None";
    bulbEvent(kit::EvPosted);
    EXPECT_EQ(litPixels(), 0);
}

int markedPass(int) { return 53; }

TEST_F(MainWindowResultFetch, GetSimResultsStartsNothingWhileTheLeagueSwitches)
{
    ASSERT_TRUE(gGetResultsThread.start(markedPass, 0));
    gGetResultsThread.join();
    gLeagueSwitching = -1;
    ASSERT_TRUE(kit::test::click(kMainWindow, MainWindowControl::GetResults));
    gGetResultsThread.join();
    EXPECT_EQ(gGetResultsThread.exitCode(), 53); // no getter ran after the marked pass
}

} // namespace
