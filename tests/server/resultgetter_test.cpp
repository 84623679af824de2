#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "frame/dispatch.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "kit/threads.h"
#include "leaguedata/boxscorelist.h"
#include "leaguedata/teamfilename.h"
#include "resultgetter_fixture.h"
#include "server/packetdownload.h"
#include "server/packetimport.h"
#include "server/resultgetter.h"
#include "server/sendqueue.h"
#include "support/casename.h"

namespace {

namespace fs = std::filesystem;
using hlxtest::NoticeRecorder;

class ServerResultGetter : public hlxtest::ResultRoadFixture {
protected:
    void TearDown() override
    {
        setPacketDownloadProbe({});
        ResultRoadFixture::TearDown();
    }
    // One run of the result getter thread, the GUI thread pumping meanwhile.
    void runGetter()
    {
        ASSERT_TRUE(startGetResultsThread());
        gGetResultsThread.waitForEnd([] { kit::doEvents(); });
    }
};

TEST_F(ServerResultGetter, FirstRunTakesThePacketIntoAnEmptyLeagueFolder)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    NoticeRecorder windows;
    const auto packet = makePacket(packetOptions(6, 3, 11));
    offer(packet);
    ASSERT_TRUE(fs::is_empty(folder()));

    runGetter();

    const std::string id = packet.league.gPacketId;
    EXPECT_EQ(gLeague.gPacketId, id);
    EXPECT_EQ(gLeague.gMyTeam, 3);
    EXPECT_EQ(gLeague.gNumTeams, 6);
    EXPECT_TRUE(fs::is_regular_file(folder() / (team8(packet.league.gTeamName.get(3)) + ".orf")));
    EXPECT_TRUE(fs::is_regular_file(folder() / "REMNANT.ORF"));
    EXPECT_TRUE(fs::is_regular_file(folder() / "Archive" / "Last_GameSession_Replays.txt"));
    EXPECT_EQ(fs::exists(folder() / "Archive" / ("Box_" + std::string(id).replace(id.find('.'), 1, "_") + ".csv")),
              archivesBoxScores(id, 0));
    EXPECT_TRUE(zipsInFolder().empty());
    EXPECT_EQ(stamp(), packetSetName(packet.fileName));
    EXPECT_EQ(stamp(), id);
    ASSERT_TRUE(windows.last(NoticeKind::PacketLoaded));
    EXPECT_EQ(windows.last(NoticeKind::PacketLoaded)->text, id);
    // the fetch's steps, in order, and its end after them
    const std::vector<NoticeKind> kinds = windows.kinds();
    auto at = [&](NoticeKind k) { return std::find(kinds.begin(), kinds.end(), k) - kinds.begin(); };
    EXPECT_EQ(windows.values(NoticeKind::ResultsFetchStep), (std::vector<int>{kFetchGettingData, kFetchProcessing}));
    EXPECT_LT(at(NoticeKind::ResultsFetchStarted), at(NoticeKind::ResultsFetchStep));
    EXPECT_LT(at(NoticeKind::LeagueLoaded), at(NoticeKind::NewResults));
    EXPECT_LT(at(NoticeKind::NewResults), at(NoticeKind::PacketHandled));
    EXPECT_LT(at(NoticeKind::PacketHandled), at(NoticeKind::ResultsFetchEnded));
    EXPECT_TRUE(windows.saw(NoticeKind::TeamWireChanged));
    ASSERT_TRUE(windows.last(NoticeKind::NewResults));
    EXPECT_EQ(windows.last(NoticeKind::NewResults)->league, alias_);
    EXPECT_FALSE(windows.saw(NoticeKind::LeagueClosed));
    EXPECT_TRUE(windows.questions().empty());
    EXPECT_EQ(windows.values(NoticeKind::ImportRunning), (std::vector<int>{1, 0}));
    EXPECT_EQ(windows.values(NoticeKind::LeagueLoading), (std::vector<int>{1, 0}));
    EXPECT_EQ(windows.values(NoticeKind::ImportProgress).back(), 100);
    // the arrays were taken over on the GUI thread
    ASSERT_FALSE(windows.guiCalls().empty());
    for (bool onGui : windows.guiCalls())
        EXPECT_TRUE(onGui);
}

TEST_F(ServerResultGetter, SameSetAgainAsksFirstAndCancelDownloadsNothing)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    NoticeRecorder windows;
    const auto packet = makePacket(packetOptions(4, 2, 5));
    offer(packet);
    runGetter();
    ASSERT_EQ(gLeague.gPacketId, packet.league.gPacketId);
    ASSERT_TRUE(windows.questions().empty());
    const auto teamFile = folder() / (team8(packet.league.gTeamName.get(2)) + ".orf");
    const std::string before = hlxtest::readFile(teamFile);
    adminExec(env, "UPDATE `stamps` SET `stamp` = 'marker' WHERE `league` = '" + alias_ + "'");

    windows.answer("Cancel");
    EXPECT_EQ(packetReceiver("", "routine", alias_, 3, 3), kPacketNone);
    EXPECT_EQ(statusLog(), kFetchCancelledStatus) << "the status still says the results are being retrieved";

    ASSERT_EQ(windows.questions().size(), 1u);
    const Question asked = windows.questions()[0];
    EXPECT_EQ(asked.kind, QuestionKind::OverwriteResults);
    EXPECT_EQ(asked.title, "Overwrite Warning!");
    EXPECT_EQ(asked.buttons, "Download|Cancel");
    EXPECT_NE(asked.text.find("It looks like you downloaded the " + packet.league.gPacketId +
                                         " result set before."),
              std::string::npos);
    EXPECT_TRUE(zipsInFolder().empty());
    EXPECT_EQ(stamp(), "marker");
    EXPECT_EQ(hlxtest::readFile(teamFile), before);

    // "Download" takes it again
    windows.answer("Download");
    EXPECT_EQ(packetReceiver("", "routine", alias_, 3, 3), kPacketPresent);
    EXPECT_EQ(zipsInFolder().size(), 1u);
    EXPECT_EQ(stamp(), packet.league.gPacketId);
}

struct TwoSetsCase {
    const char* answer;
    int takenSet; // 0 none, 1 championship, 2 rollover
    bool queuedZ;
};

class ServerResultGetterTwoSets : public ServerResultGetter, public ::testing::WithParamInterface<TwoSetsCase> {};

TEST_P(ServerResultGetterTwoSets, OwnerChoosesBetweenRolloverAndChampionship)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    NoticeRecorder windows;
    const TwoSetsCase c = GetParam();
    datagen::PacketOptions champs;
    champs.teams = 4;
    champs.myTeam = 1;
    champs.seed = 21;
    datagen::PacketOptions rollover = champs;
    rollover.seed = 22;
    const auto set1 = makePacket(champs);
    const auto set2 = makePacket(rollover);
    ASSERT_NE(set1.league.gPacketId, set2.league.gPacketId);
    offer(set1, &set2);
    if (c.takenSet == 2) // the rollover's own league passwords
        adminExec(env, "UPDATE `property` SET `pass` = '" + set2.ownerPassword + "' WHERE `alias` = '" +
                           alias_ + "'");
    sendQueueOverwrite(alias_, "C|");
    windows.answer(c.answer);

    runGetter();

    const std::vector<Question> asked = windows.questions();
    ASSERT_EQ(asked.size(), 1u) << asked.back().title << ": " << asked.back().text;
    EXPECT_EQ(asked[0].kind, QuestionKind::TwoResultSets);
    EXPECT_EQ(asked[0].title, "Season Rollover or Championship Results?");
    EXPECT_EQ(asked[0].buttons, "Rollover|Champs|Cancel");
    const std::string queue = ftpSendQueueFor(alias_, "", "get", "");
    if (c.takenSet == 0) {
        EXPECT_TRUE(gLeague.gPacketId.empty());
        EXPECT_EQ(queue, "C|");
        EXPECT_TRUE(stamp().empty());
        EXPECT_TRUE(zipsInFolder().empty());
        EXPECT_EQ(statusLog(), kFetchCancelledStatus) << "the status still says the results are being retrieved";
        return;
    }
    const auto& taken = c.takenSet == 1 ? set1 : set2;
    EXPECT_EQ(gLeague.gPacketId, taken.league.gPacketId);
    EXPECT_EQ(stamp(), taken.league.gPacketId);
    // the import drops pending uploads; Z survives while the rollover waits
    EXPECT_EQ(queue, c.queuedZ ? "Z|" : "");
    EXPECT_EQ(changesPending(), false);
}

INSTANTIATE_TEST_SUITE_P(Answers, ServerResultGetterTwoSets,
                         ::testing::Values(TwoSetsCase{"Champs", 1, true}, TwoSetsCase{"Rollover", 2, false},
                                           TwoSetsCase{"Cancel", 0, false}),
                         hlxtest::casesNamedBy([](const TwoSetsCase& c) { return std::string(c.answer); }));

TEST_F(ServerResultGetter, DownloadKilledHalfWayLeavesNoPacketAndTheNextRunSucceeds)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    NoticeRecorder windows;
    const auto packet = makePacket(packetOptions(4, 4, 31));
    offer(packet);
    const int goodPort = gServerLink.port;
    setPacketDownloadProbe([&](int number) {
        // the link drops while the packet is fetched, and the server stays away
        hlxtest::killConnection(env, hlxtest::connectionIdOf(number));
        gServerLink.port = 1;
    });
    runGetter();
    gServerLink.port = goodPort;
    setPacketDownloadProbe({});

    for (auto& e : fs::directory_iterator(folder()))
        ADD_FAILURE() << "left behind: " << e.path();
    EXPECT_TRUE(gLeague.gPacketId.empty());
    EXPECT_TRUE(stamp().empty());
    EXPECT_EQ(statusLog(), "Results either not found or not available at this time. ");
    EXPECT_EQ(windows.kinds().back(), NoticeKind::ResultsFetchEnded); // the windows are free again
    SQL_ErrorClearAll();

    runGetter();
    EXPECT_EQ(gLeague.gPacketId, packet.league.gPacketId);
    EXPECT_EQ(stamp(), packet.league.gPacketId);
    EXPECT_TRUE(fs::is_regular_file(folder() / "REMNANT.ORF"));
}

TEST_F(ServerResultGetter, StampLinkDroppedOverTlsDuringTheFetchIsReopenedAndTheStampWritten)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    NoticeRecorder windows;
    // over TLS the server's drop shows as the TLS layer's 2026
    const std::string dropError = hlxtest::droppedLinkError(env, kStampReadConnection);
    ASSERT_NE(dropError.find(" 2026 "), std::string::npos) << dropError;
    const auto packet = makePacket(packetOptions(4, 2, 37));
    offer(packet);
    long long dropped = 0;
    setPacketDownloadProbe([&](int) {
        // the stamp's read link is up while the packet comes in, and the
        // server drops it before the stamp is written
        dropped = hlxtest::openAndDropLink(env, kStampReadConnection);
    });
    runGetter();
    setPacketDownloadProbe({});

    ASSERT_GT(dropped, 0);
    EXPECT_EQ(gLeague.gPacketId, packet.league.gPacketId);
    EXPECT_EQ(stamp(), packet.league.gPacketId);
}

TEST_F(ServerResultGetter, LeagueWithoutPacketRowIsReportedAndNotLoaded)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    NoticeRecorder windows;
    runGetter();
    EXPECT_EQ(statusLog(), "Results either not found or not available at this time. ");
    EXPECT_FALSE(windows.saw(NoticeKind::PacketLoaded));
    EXPECT_TRUE(stamp().empty());
}

TEST_F(ServerResultGetter, PacketNameThatWouldLeaveTheFolderIsRefused)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    NoticeRecorder windows;
    datagen::PacketOptions o;
    o.teams = 4;
    const auto packet = makePacket(o);
    offer(packet);
    adminExec(env, "UPDATE `blobs` SET `name1` = '../../escaped.zip' WHERE `lg` = '" + alias_ + "'");
    EXPECT_EQ(packetReceiver("", "routine", alias_, 3, 3), kPacketNone);
    EXPECT_FALSE(fs::exists(tmp_.path() / "data" / "escaped.zip"));
    EXPECT_FALSE(fs::exists(tmp_.path() / "escaped.zip"));
    EXPECT_TRUE(zipsInFolder().empty());
}

TEST_F(ServerResultGetter, InstallModeNeverAsksNorTouchesTheQueue)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    NoticeRecorder windows;
    datagen::PacketOptions o;
    o.teams = 4;
    o.seed = 41;
    const auto set1 = makePacket(o);
    o.seed = 42;
    const auto set2 = makePacket(o);
    offer(set1, &set2);
    sendQueueOverwrite(alias_, "C|");
    EXPECT_EQ(packetReceiver("", "install", alias_, 0, 0), kPacketPresent);
    EXPECT_TRUE(windows.questions().empty());
    EXPECT_EQ(zipsInFolder(), std::vector<std::string>{set2.fileName});
    EXPECT_EQ(ftpSendQueueFor(alias_, "", "get", ""), "C|");
}

TEST(PacketDownload, SetNameIsTheFirstTwoNumbersOfTheFileName)
{
    EXPECT_EQ(packetSetName("2027_45_Alpha.zip"), "2027.45");
    EXPECT_EQ(packetSetName("7_3_x_y.zip"), "7.3");
}

TEST(PacketDownload, OnlyPlainZipNamesAreStored)
{
    EXPECT_EQ(safePacketFileName("2027_45_Alpha.zip").value_or(""), "2027_45_Alpha.zip");
    EXPECT_EQ(safePacketFileName("7_3_A.ZIP").value_or(""), "7_3_A.ZIP");
    for (const char* bad : {"", "../x.zip", "..\\x.zip", "a/b.zip", "C:x.zip", "REMNANT.ORF", "x.zip.orf",
                            ".zip", "a\nb.zip", "/abs.zip"})
        EXPECT_FALSE(safePacketFileName(bad).has_value()) << bad;
}

} // namespace
