#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "frame/admin.h"
#include "leaguedata/teamfilename.h"
#include "resultgetter_fixture.h"
#include "server/leagueloader.h"
#include "server/packetimport.h"
#include "server/sendqueue.h"
#include "support/casename.h"
#include "support/privateleagueserver.h"

namespace {

namespace fs = std::filesystem;
using hlxtest::NoticeRecorder;

TEST(LeagueLoader, ImportFailuresHaveTheirBoxTexts)
{
    EXPECT_EQ(importFailureText(kImportTagMismatch, ""), "Error = Packet file ended unexpectedly. ");
    EXPECT_EQ(importFailureText(kImportNoOwner, ""), "Couldn't verify an internal ID Code. ");
    EXPECT_EQ(importFailureText(kImportNeedsBuild, ""), "A software update is required. ");
    EXPECT_EQ(importFailureText(kImportError, "Error 62 occurred."),
              "A fatal error occured while reading the packet. Error 62 occurred.");
    EXPECT_EQ(importFailureText(kImportDone, "x"), "");
    EXPECT_EQ(importFailureText(7, "x"), "");
}

TEST(LeagueLoader, TeamColoursAreBlueGreenRedPairs)
{
    struct Case {
        const char* text;
        int red, green, blue;
    } cases[] = {{"&H5A3E25", 0x25, 0x3E, 0x5A}, {"&H9A8663", 0x63, 0x86, 0x9A}, {"&HD8D2CD", 0xCD, 0xD2, 0xD8},
                 {"&H12", 0, 0, 0x12},          {"", 0, 0, 0}};
    for (const Case& c : cases) {
        const TeamColour t = teamColourOf(102, c.text);
        EXPECT_EQ(t.red, c.red) << c.text;
        EXPECT_EQ(t.green, c.green) << c.text;
        EXPECT_EQ(t.blue, c.blue) << c.text;
    }
}

struct FailureCase {
    const char* name;
    datagen::PacketFault fault;
    const char* buildList; // "" keeps the generator's
    int result;
    const char* textStart;
};

class ServerLeagueLoaderFailure : public hlxtest::ResultRoadFixture,
                                  public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ServerLeagueLoaderFailure, ShowsItsBoxReturnsToTheLauncherAndWritesNoLeagueFile)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    NoticeRecorder windows;
    const FailureCase c = GetParam();
    datagen::PacketOptions o;
    o.teams = 4;
    o.myTeam = 2;
    o.fault = c.fault;
    if (*c.buildList)
        o.buildList = c.buildList;
    const auto packet = placePacket(o);

    EXPECT_EQ(loadTeam(), c.result);

    ASSERT_EQ(windows.questions().size(), 1u);
    const Question box = windows.questions()[0];
    EXPECT_EQ(box.kind, QuestionKind::PacketFailed);
    EXPECT_EQ(box.buttons, "");
    EXPECT_EQ(box.title, "Packet Processing Result");
    EXPECT_EQ(box.text.rfind(c.textStart, 0), 0u) << box.text;
    const std::string tail = closeDownText() + "{!}";
    EXPECT_EQ(box.text.substr(box.text.size() - tail.size()), tail);
    EXPECT_NE(closeDownText().find("please contact us at " + programSetting(kSetSupportEmail) + "."), std::string::npos);
    EXPECT_EQ(windows.values(NoticeKind::LeagueClosed), std::vector<int>{1}); // and the launcher comes back
    EXPECT_EQ(windows.values(NoticeKind::LeagueLoading), (std::vector<int>{1, 0}));
    // nothing of the packet took effect: arrays and league files as before
    EXPECT_TRUE(gLeague.gPacketId.empty());
    EXPECT_EQ(gLeague.gNumTeams, 0);
    EXPECT_FALSE(fs::exists(folder() / (team8(packet.league.gTeamName.get(2)) + ".orf")));
    EXPECT_FALSE(fs::exists(folder() / "REMNANT.ORF"));
    EXPECT_FALSE(fs::exists(folder() / "Archive"));
    // only the loader's copy of the arrays was taken on the GUI thread: nothing was taken over
    EXPECT_EQ(windows.guiCalls(), std::vector<bool>{true});
}

INSTANTIATE_TEST_SUITE_P(
    Results, ServerLeagueLoaderFailure,
    ::testing::Values(
        FailureCase{"tag", datagen::PacketFault::WrongTag, "", kImportTagMismatch,
                    "Error = Packet file ended unexpectedly. "},
        FailureCase{"cut", datagen::PacketFault::Truncated, "", kImportError,
                    "A fatal error occured while reading the packet. Error "},
        FailureCase{"build", datagen::PacketFault::None, "v7_dat=5:v7_pho=1:v7_xgr=1:v7_log=1:v7_skn=1:v7_app=1",
                    kImportNeedsBuild, "A software update is required. "}),
    [](const ::testing::TestParamInfo<FailureCase>& i) { return std::string(i.param.name); });

class ServerLeagueLoader : public hlxtest::ResultRoadFixture {};

TEST_F(ServerLeagueLoader, NoOwnerBlockSaysTheIdCodeCannotBeVerified)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    NoticeRecorder windows;
    datagen::PacketOptions o;
    o.teams = 4;
    o.myTeam = 2;
    const auto packet = placePacket(o);
    adminExec(env, "UPDATE `property` SET `pass` = 'NOT-A-TEAM' WHERE `alias` = '" + alias_ + "'");
    EXPECT_EQ(loadTeam(), kImportNoOwner);
    ASSERT_EQ(windows.questions().size(), 1u);
    EXPECT_EQ(windows.questions()[0].text.rfind("Couldn't verify an internal ID Code. ", 0), 0u);
    EXPECT_EQ(windows.values(NoticeKind::LeagueClosed), std::vector<int>{1});
    EXPECT_TRUE(gLeague.gPacketId.empty());
}

TEST_F(ServerLeagueLoader, EmptyLeaguePasswordCannotVerifyOwnership)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    NoticeRecorder windows;
    datagen::PacketOptions o;
    o.teams = 4;
    const auto packet = placePacket(o);
    adminExec(env, "UPDATE `property` SET `pass` = '' WHERE `alias` = '" + alias_ + "'");
    EXPECT_EQ(loadTeam(), kImportNoPassword);
    ASSERT_EQ(windows.questions().size(), 1u);
    EXPECT_EQ(windows.questions()[0].kind, QuestionKind::OwnershipNoPassword);
    EXPECT_EQ(windows.questions()[0].title, "Can't Verify Ownership");
    EXPECT_EQ(windows.questions()[0].text.rfind("HLX could not verify your ownership of a team in this league.", 0),
              0u);
    EXPECT_FALSE(windows.saw(NoticeKind::LeagueClosed));
    // the packet stays for the next load
    EXPECT_TRUE(fs::exists(folder() / "cluster.orf") || fs::exists(folder() / packet.fileName));
}

TEST_F(ServerLeagueLoader, ReleasedFranchiseSaysTheReleaseIsComplete)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    NoticeRecorder windows;
    datagen::PacketOptions o;
    o.teams = 4;
    const auto packet = placePacket(o);
    adminExec(env, "UPDATE `property` SET `pass` = '', `lg` = '" + alias_ + "', `remove_userid` = " +
                       std::to_string(gUserId) + " WHERE `alias` = '" + alias_ + "'");
    EXPECT_EQ(loadTeam(), kImportNoPassword);
    ASSERT_EQ(windows.questions().size(), 1u);
    EXPECT_EQ(windows.questions()[0].kind, QuestionKind::LeagueReleased);
    EXPECT_EQ(windows.questions()[0].title, "League Release Completed");
    EXPECT_EQ(windows.questions()[0].text, "Your release request for " + alias_ +
                                         " has been processed. Your franchise has been returned to league control "
                                         "and this league will now be removed from this computer.{i}");
}

struct QueueCase {
    const char* queue;
    bool pendingAfter;
};

class ServerLeagueLoaderQueue : public hlxtest::ResultRoadFixture, public ::testing::WithParamInterface<QueueCase> {};

TEST_P(ServerLeagueLoaderQueue, PendingUploadsFollowTheQueueOfTheLoadedLeague)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    NoticeRecorder windows;
    datagen::PacketOptions o;
    o.teams = 4;
    o.myTeam = 1;
    const auto packet = placePacket(o);
    ASSERT_EQ(loadTeam(), kImportDone);
    // a later load without a packet reads the team file back and keeps the queue
    sendQueueOverwrite(alias_, GetParam().queue);
    setPendingSend(!GetParam().pendingAfter, GetParam().pendingAfter ? "" : "other");
    EXPECT_EQ(loadTeam(), kImportNoCluster);
    EXPECT_EQ(changesPending(), GetParam().pendingAfter);
    EXPECT_EQ(pendingSendLeague(), GetParam().pendingAfter ? alias_ : std::string());
    EXPECT_EQ(gLeague.gPacketId, packet.league.gPacketId);
    ASSERT_TRUE(windows.last(NoticeKind::PacketLoaded));
    EXPECT_EQ(windows.last(NoticeKind::PacketLoaded)->text, packet.league.gPacketId);
    ASSERT_TRUE(windows.last(NoticeKind::BirthdaysToday));
    EXPECT_EQ(windows.last(NoticeKind::BirthdaysToday)->text, gTodaysBirthdays);
    EXPECT_TRUE(windows.saw(NoticeKind::LeagueLoaded));
    EXPECT_TRUE(windows.questions().empty());
}

INSTANTIATE_TEST_SUITE_P(Queues, ServerLeagueLoaderQueue,
                         ::testing::Values(QueueCase{"C|", true}, QueueCase{"Z|", false}, QueueCase{"", false},
                                           QueueCase{"C|Z|", false}),
                         hlxtest::casesNamedBy([](const QueueCase& c) { return std::string("queue_") + c.queue; }));

// The league server stalled (its process stopped) while a session begins:
// the read of the owner's key fails with the link's time-outs, and the
// loader says the server was not reached, that nothing was changed, and
// suggests nothing destructive (no uninstall); the packet waits for the next
// load. With no packet waiting, the team file's read back says the same.
class ServerStalledLeagueLoader : public hlxtest::PrivateServerSuite<ServerStalledLeagueLoader, hlxtest::ResultRoadFixture> {
};

TEST_F(ServerStalledLeagueLoader, ALostServerSaysSoAndSuggestsNothingDestructive)
{
    const hlxtest::LeagueServerEnv& env = server_->env();
    const hlxtest::OwnerAccount owner{hlxtest::uniqueName("sl"), "pw" + hlxtest::uniqueName("p")};
    hlxtest::createOwnerAccount(env, owner.user, owner.password);
    hlxtest::pointServerLinkAt(env, owner);
    gServerLink.connectTimeoutSeconds = gServerLink.readTimeoutSeconds = gServerLink.writeTimeoutSeconds = 2;
    gUserName = owner.user;
    gUserId = hlxtest::ownerIdOf(env, owner.user);
    hlxtest::giveTeam(env, owner.user, alias_, 2);
    for (const bool packetWaits : {true, false}) {
        SCOPED_TRACE(packetWaits ? "a packet waits" : "no packet waits");
        SQL_Init(20, 3);
        SQL_ErrorClearAll();
        dbPoolInit();
        dbPoolReserveHot();
        datagen::PacketOptions o;
        o.teams = 4;
        o.myTeam = 2;
        o.alias = alias_;
        const datagen::GeneratedPacket packet = datagen::generatePacket(o);
        std::string error;
        if (packetWaits) {
            ASSERT_TRUE(datagen::writeZipArchive(folder() / packet.fileName, packet.members, &error)) << error;
        }
        NoticeRecorder windows;
        int result = -1;
        const bool answered =
            server_->answersWhileStalled([&] { result = loadTeam(); }, std::chrono::seconds(120));
        EXPECT_TRUE(answered) << "the load did not end with the time-outs of a stalled server";
        EXPECT_EQ(result, kImportKeyUnread);
        ASSERT_EQ(windows.questions().size(), 1u);
        const Question box = windows.questions()[0];
        EXPECT_EQ(box.kind, QuestionKind::OwnershipUnchecked);
        EXPECT_EQ(box.title, "League Server Not Reached");
        EXPECT_EQ(box.text, "HLX could not reach the league server to load " + alias_ +
                                ": the server did not answer, so your ownership of a team in this league could not be "
                                "checked. Nothing was changed on this computer. Check your connection and select BEGIN "
                                "SESSION again in a few minutes; if the problem persists, contact TECH SUPPORT.{!}");
        EXPECT_FALSE(windows.saw(NoticeKind::LeagueClosed));
        EXPECT_EQ(windows.values(NoticeKind::LeagueLoading), (std::vector<int>{1, 0}));
        // nothing of the league changed: the packet waits, no league file was written
        EXPECT_EQ(fs::exists(folder() / packet.fileName), packetWaits);
        EXPECT_TRUE(gLeague.gPacketId.empty());
        EXPECT_FALSE(fs::exists(folder() / (team8(packet.league.gTeamName.get(2)) + ".orf")));
        fs::remove(folder() / packet.fileName);
        dbPoolClose();
    }
}

} // namespace
