// The league switch against the local league server: an upload of the open
// league under way when the owner chooses another league.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "datagen/lib/datafolder.h"
#include "datagen/lib/packet.h"
#include "leaguedata/playerdb_files.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/timers.h"
#include "leaguedata/propertykey.h"
#include "leaguedata/teamaccess.h"
#include "leaguedata/teamfilename.h"
#include "leagueswitch_fixture.h"
#include "platform/registry.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "server/leaguelisting.h"
#include "server/leagueloader.h"
#include "server/logosync.h"
#include "server/postprocess.h"
#include "server/sendqueue.h"
#include "server/upload.h"
#include "support/sqlfixture_server.h"
#include "windows/portal/launcher.h"
#include "windows/portal/main_window_timer.h"
#include "windows/portal/leagueswitch.h"
#include "support/wait.h"
#include "support/datafolder_cache.h"

namespace {

namespace fs = std::filesystem;

const char* const kTeamFileText = "2026.45\r\nBay City Admirals\r\n 3 \r\n";
const char* const kDraftCardText = " 1 \r\n 17 \r\n 42 \r\nOPEN\r\n";

class ServerLeagueSwitch : public hlxtest::SwitchWindowsFixture {
protected:
    void SetUp() override
    {
        SwitchWindowsFixture::SetUp();
        nb_data_loc = hlxtest::fullDataFolder();
        openReferenceDatabases();
        for (const char* form : {"FORM23", "FORM12", "FORM40"})
            kit::formCreate(form, form, 0, 0, 30, 10);
        for (const char* k : {"v7_dat", "v7_pho", "v7_xgr", "v7_log", "v7_skn", "v7_app"})
            regWriteString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Halcyra Sim Dozidevo", k, "1");
        setPostProcessServices({});
        gWorkbenchTeam = 0;
        leftLeague_ = hlxtest::uniqueName("swA");
        newLeague_ = hlxtest::uniqueName("swB");
    }
    void TearDown() override
    {
        setSendStageProbe({});
        gSendChangesThread.join();
        gLogoSyncThread.join();
        gTradeScanThread.join();
        kit::test::waitIdle();
        dbPoolClose();
        SQL_ErrorClearAll();
        if (haveEnv_)
            for (const std::string& a : {leftLeague_, newLeague_}) {
                hlxtest::adminExec(env_, "DELETE FROM `blobs` WHERE `lg` = '" + a + "'");
                hlxtest::adminExec(env_, "DELETE FROM `stamps` WHERE `league` = '" + a + "'");
                hlxtest::adminExec(env_, "DELETE FROM `send_audit` WHERE `league` = '" + a + "'");
                hlxtest::adminExec(env_, "DELETE FROM `property` WHERE `alias` = '" + a + "'");
            }
        closeReferenceDatabases();
        std::error_code ec;
        for (const std::string& a : {leftLeague_, newLeague_})
            fs::remove_all(folderOf(a), ec);
        lgIndex.dim(ArrayBounds{1, 100});
        gLeagueCount = 0;
        gTradeScanMode = 0;
        gUserName.clear();
        gUserId = 0;
        SwitchWindowsFixture::TearDown();
    }
    void connect(const hlxtest::LeagueServerEnv& env)
    {
        env_ = env;
        haveEnv_ = true;
        hlxtest::openPoolAsSharedOwner(env);
        const hlxtest::OwnerAccount& owner = hlxtest::sharedOwnerAccount(env);
        gUserName = owner.user;
        gUserId = 300000 + static_cast<long>(::getpid() % 200000);
        hlxtest::setOwnerId(env, owner.user, gUserId);
    }
    fs::path folderOf(const std::string& alias) const { return fs::path(nb_data_loc) / "Leagues" / alias; }
    void writeLeagueFile(const std::string& alias, const std::string& name, const std::string& bytes)
    {
        fs::create_directories((folderOf(alias) / name).parent_path());
        std::ofstream(folderOf(alias) / name, std::ios::binary) << bytes;
    }
    // The launcher's selector lists the installed leagues.
    void fillLauncherSelector()
    {
        kit::clearItems("FORM1", 250);
        for (int i = 1; i <= gLeagueCount; ++i)
            kit::addItem("FORM1", 250, lgIndex.value(i));
    }
    int positionOf(const std::string& alias) const
    {
        for (int i = 1; i <= gLeagueCount; ++i)
            if (lgIndex.value(i) == alias)
                return i - 1;
        return -1;
    }

    // The league to switch to, installed and loaded once before: its team
    // file and stat cluster are in its folder, no packet waits.
    datagen::GeneratedPacket installNewLeague()
    {
        datagen::PacketOptions o;
        o.teams = 6;
        o.myTeam = 4;
        o.seed = 21;
        o.alias = newLeague_;
        datagen::GeneratedPacket p = datagen::generatePacket(o);
        hlxtest::adminExec(env_, "INSERT INTO `property` (`userid`,`lg`,`alias`,`tm`,`pass`,`tmname`) VALUES (" +
                                     std::to_string(gUserId) + ",'Test League','" + newLeague_ + "',4,'" +
                                     p.ownerPassword + "','" + p.league.gTeamName.get(4) + "')");
        fs::create_directories(folderOf(newLeague_));
        std::string error;
        EXPECT_TRUE(datagen::writeZipArchive(folderOf(newLeague_) / p.fileName, p.members, &error)) << error;
        gLeagueAlias = newLeague_;
        gLeagueDir = "Leagues\\" + newLeague_ + "\\";
        EXPECT_LE(loadTeam(), 1);
        kit::test::waitIdle();
        return p;
    }

    // The open league: the owner's team file and draft card, both queued.
    void openLeftLeague()
    {
        fs::create_directories(folderOf(leftLeague_));
        writeLeagueFile(leftLeague_, "Bay City.orf", kTeamFileText);
        writeLeagueFile(leftLeague_, "Bay City.dra", kDraftCardText);
        hlxtest::adminExec(env_, "INSERT INTO `stamps`(`username`,`stamp`,`league`) VALUES ('commish','2026.45','" +
                                     leftLeague_ + "')");
        hlxtest::giveTeam(env_, gUserName, leftLeague_, 3); // the owner's franchise there
        createLeagueArrays(gLeague);
        gLeagueAlias = leftLeague_;
        gLeagueDir = "Leagues\\" + leftLeague_ + "\\";
        gLeague.gMyTeamName = "FR Bay City Admirals";
        gLeague.gMyTeam = 3;
        gLeague.gTeamName.set(3, std::string("Bay City Admirals"));
        gLeague.gPacketId = "2026.45";
        leagueListing();
        fillLauncherSelector();
        gTradeScanMode = positionOf(leftLeague_) + 1;
        sendQueueOverwrite(leftLeague_, "C|D|");
        setPendingSend(true, leftLeague_);
    }

    std::vector<std::vector<std::string>> uploads(const std::string& alias)
    {
        hlxtest::FixtureConnection admin(env_);
        return admin.query("SELECT `typ`,`name1`,`tm`,`data1` FROM `blobs` WHERE `lg`='" + alias +
                           "' ORDER BY `typ`");
    }

    std::string leftLeague_, newLeague_;
    hlxtest::LeagueServerEnv env_;
    bool haveEnv_ = false;
};

TEST_F(ServerLeagueSwitch, UploadUnderWayFinishesForItsLeagueThenTheChosenLeagueLoads)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    const datagen::GeneratedPacket packet = installNewLeague();
    sendQueueOverwrite(newLeague_, "C|"); // a change of the new league made offline, not yet sent
    openLeftLeague();
    ASSERT_GE(positionOf(newLeague_), 0);

    // The upload stops at its first step until the switch has begun waiting for it.
    std::atomic<bool> switchWaits{false};
    setSendStageProbe([&](const std::string&, const std::string&) {
        hlxtest::waitFor([&] { return switchWaits.load(); }, std::chrono::seconds(10), hlxtest::Pump::None);
    });
    ASSERT_TRUE(startSendChangesThread());

    bool seen = false, holdWhileSending = true;
    int switchingWhileSending = 0;
    std::string statusWhileSending;
    hlxtest::StandInWindows::onPost() = [&](const std::string& form, int control, int) {
        if (form != "FORM1" || control != 999 || seen)
            return;
        seen = true;
        holdWhileSending = gThreadsHold.load();
        switchingWhileSending = gLeagueSwitching;
        statusWhileSending = kMainWindow.text(MainWindowControl::StatusText);
        switchWaits = true;
    };
    kit::post("FORM1", 999, kit::EvPosted, 0); // delivered while the switch lets the kit work
    kMainWindow.call(kit::timerStart, MainWindowControl::Timer, 10000);

    EXPECT_EQ(leagueSwitch(newLeague_, positionOf(newLeague_)), LeagueSwitchResult::Loaded);

    // the switch waited for the upload without holding it
    ASSERT_TRUE(seen);
    EXPECT_EQ(switchingWhileSending, -1);
    EXPECT_FALSE(holdWhileSending);
    EXPECT_EQ(statusWhileSending, "Waiting for SEND to complete before changing leagues!");

    // the upload finished for its own league and owner
    const auto rows = uploads(leftLeague_);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"C", "Bay City.orf", "3", kTeamFileText}));
    EXPECT_EQ(rows[1], (std::vector<std::string>{"D", "Bay City.dra", "3", kDraftCardText}));
    EXPECT_EQ(ftpSendQueueFor(leftLeague_, "", "get", ""), "");
    EXPECT_TRUE(uploads(newLeague_).empty());

    // the chosen league is open, its unsent change still queued and pending for it
    EXPECT_EQ(gLeagueAlias, newLeague_);
    EXPECT_EQ(gLeagueDir, "Leagues\\" + newLeague_ + "\\");
    EXPECT_EQ(gTradeScanMode, positionOf(newLeague_) + 1);
    EXPECT_EQ(gLeague.gPacketId, packet.league.gPacketId);
    EXPECT_EQ(gLeague.gMyTeam, 4);
    EXPECT_EQ(ftpSendQueueFor(newLeague_, "", "get", ""), "C|");
    EXPECT_TRUE(changesPending());
    EXPECT_EQ(pendingSendLeague(), newLeague_);

    // the switch is over
    EXPECT_EQ(gLeagueSwitching, 0);
    EXPECT_FALSE(gThreadsHold.load());
    EXPECT_TRUE(kMainWindow.call(kit::timerRunning, MainWindowControl::Timer));
    EXPECT_EQ(kMainWindow.text(MainWindowControl::StatusText), newLeague_ + " loaded.");
    EXPECT_EQ(kMainWindow.text(MainWindowControl::TradeText), "Scanning " + newLeague_ + " League for trades at 5 minute intervals.");
    EXPECT_EQ(kMainWindow.text(MainWindowControl::LoadedResults), "Loaded Packet = " + packet.league.gPacketId);
    EXPECT_FALSE(kMainWindow.visible(MainWindowControl::SendLamp));
    EXPECT_EQ(kit::selectedIndex("FORM1", 250), positionOf(newLeague_));
    for (const std::string& p : {std::string("FORM23/0=-1"), std::string("FORM2/230=100"), std::string("FORM12/0=-1"),
                                 std::string("FORM40/0=0"), std::string("FORM23/320=0"), std::string("FORM2/255=3")})
        EXPECT_TRUE(wasPosted(p)) << p;
    EXPECT_FALSE(wasPosted("FORM2/110=-1"));
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

TEST_F(ServerLeagueSwitch, LeagueThatDoesNotLoadReturnsToTheLauncherAndClearsTheHold)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    openLeftLeague();
    // the chosen league holds a packet whose integrity tag does not match
    datagen::PacketOptions o;
    o.teams = 4;
    o.myTeam = 2;
    o.alias = newLeague_;
    o.fault = datagen::PacketFault::WrongTag;
    const datagen::GeneratedPacket p = datagen::generatePacket(o);
    hlxtest::adminExec(env_, "INSERT INTO `property` (`userid`,`lg`,`alias`,`tm`,`pass`,`tmname`) VALUES (" +
                                 std::to_string(gUserId) + ",'Test League','" + newLeague_ + "',2,'" +
                                 p.ownerPassword + "','" + p.league.gTeamName.get(2) + "')");
    fs::create_directories(folderOf(newLeague_));
    std::string error;
    ASSERT_TRUE(datagen::writeZipArchive(folderOf(newLeague_) / p.fileName, p.members, &error)) << error;
    leagueListing();
    gTradeScanMode = positionOf(leftLeague_) + 1;
    setPendingSend(false, "");

    kit::test::scriptAnswer("OK"); // the loader's "Packet Processing Result"
    EXPECT_EQ(leagueSwitch(newLeague_, positionOf(newLeague_)), LeagueSwitchResult::NotLoaded);

    auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Packet Processing Result");
    EXPECT_TRUE(wasPosted("FORM2/110=-1"));
    EXPECT_EQ(kit::controlText("FORM1", 115), leagueNotLoadedText());
    EXPECT_EQ(gForm2TrayNote, "Halcyra Sim Dozidevo/B/There was a critical error loading the " + newLeague_ +
                                  " league.//Halcyra Sim Dozidevo{i}");
    EXPECT_EQ(gLeagueSwitching, 0);
    EXPECT_FALSE(gThreadsHold.load());
    EXPECT_TRUE(kMainWindow.call(kit::timerRunning, MainWindowControl::Timer));
    // the league left keeps its queued changes
    EXPECT_EQ(ftpSendQueueFor(leftLeague_, "", "get", ""), "C|D|");
}

// ---- Team switch in a custom league -----------------------------------------------------

class ServerTeamSwitch : public ServerLeagueSwitch {
protected:
    // The loaded custom league: the owner manages team 4 of 6, every team's
    // file is in the league folder and the custom index names them.
    void openCustomLeague()
    {
        const datagen::GeneratedPacket p = installNewLeague();
        (void)p;
        gLeague.gCustomLeague = 1;
        // the server knows it as a custom league too: the owner's franchise is
        // the one a custom host made, so its owner holds every team no other
        // franchise names
        hlxtest::adminExec(env_, "UPDATE `property` SET `lg` = 'Custom League', `custom_league` = 1 WHERE `alias` = '" +
                                     newLeague_ + "'");
        setVersionInfoSource([] { return std::string("1:1:1:1:1:1"); });
        std::string index;
        for (int t = 1; t <= gLeague.gNumTeams; ++t)
            index += (t > 1 ? "|" : "") + gLeague.gTeamName.get(t) + ":" + std::to_string(t) + ":pw" + std::to_string(t);
        writeLeagueFile(newLeague_, "Archive/custom_index.cus", index);
        // team 1's own file, written as the program writes a team file
        const std::string owner = gLeague.gMyTeamName;
        gLeague.gMyTeam = 1;
        gLeague.gMyTeamName = gLeague.gTeamName.get(1);
        ASSERT_EQ(writeTeam(0, ""), 1);
        gLeague.gMyTeam = 4;
        gLeague.gMyTeamName = owner;
        leagueListing();
        gTradeScanMode = positionOf(newLeague_) + 1;
    }
    void TearDown() override
    {
        setVersionInfoSource(nullptr);
        ServerLeagueSwitch::TearDown();
    }
};

TEST_F(ServerTeamSwitch, PendingChangeGoesUpForItsOwnTeamBeforeAnotherTeamIsManaged)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    openCustomLeague();
    const std::string ownerFile = team8(gLeague.gMyTeamName) + ".orf";
    const std::string firstTeam = gLeague.gTeamName.get(1);
    sendQueueOverwrite(newLeague_, "C|");
    setPendingSend(true, newLeague_);
    std::string statusDuringSend;
    setSendStageProbe([&](const std::string& stage, const std::string&) {
        if (stage == "inserted" || stage == "stored") // the file written, a new row or the owner's row
            statusDuringSend = kMainWindow.text(MainWindowControl::StatusText); // answered by the waiting GUI thread
    });

    EXPECT_EQ(teamSwitch(0), TeamSwitchResult::Switched);

    EXPECT_EQ(statusDuringSend, "Waiting for SEND to complete before changing teams!");
    const auto rows = uploads(newLeague_);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0], "C");
    EXPECT_EQ(rows[0][1], ownerFile); // the file of the team the change was made for
    EXPECT_EQ(rows[0][2], "4");
    EXPECT_EQ(ftpSendQueueFor(newLeague_, "", "get", ""), "");
    EXPECT_FALSE(changesPending());
    EXPECT_EQ(gLeague.gMyTeam, 1);
    EXPECT_EQ(gLeague.gMyTeamName, firstTeam);
    EXPECT_EQ(gWorkbenchTeam, 1);
    EXPECT_EQ(gTeamSwitchBusy, 0);
    EXPECT_TRUE(kMainWindow.enabled(MainWindowControl::Form));
    EXPECT_TRUE(kMainWindow.enabled(MainWindowControl::TeamCombo));
    EXPECT_TRUE(wasPosted("FORM23/0=-1"));
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

TEST_F(ServerTeamSwitch, ChangeThatCouldNotBeSentStaysQueuedForItsOwnTeam)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    openCustomLeague();
    gAdminMode = 1; // the administrator's changes are never sent by the program
    sendQueueOverwrite(newLeague_, "C|D|");
    setPendingSend(true, newLeague_);

    ASSERT_EQ(teamSwitch(0), TeamSwitchResult::Switched);
    EXPECT_TRUE(uploads(newLeague_).empty());
    EXPECT_EQ(ftpSendQueueFor(newLeague_, "", "get", ""), "");
    EXPECT_EQ(heldSendQueue(newLeague_, 4), "C|D|");
    EXPECT_FALSE(changesPending());

    // team 1's own change, then back to team 4
    sendQueueOverwrite(newLeague_, "C|");
    setPendingSend(true, newLeague_);
    ASSERT_EQ(teamSwitch(3), TeamSwitchResult::Switched);
    EXPECT_EQ(gLeague.gMyTeam, 4);
    EXPECT_EQ(ftpSendQueueFor(newLeague_, "", "get", ""), "C|D|");
    EXPECT_TRUE(changesPending());
    EXPECT_EQ(pendingSendLeague(), newLeague_);
    EXPECT_EQ(heldSendQueue(newLeague_, 1), "C|");
    EXPECT_EQ(heldSendQueue(newLeague_, 4), "");
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

} // namespace
