#include <gtest/gtest.h>

#include "frame/globals.h"
#include "leaguedata/leaguearrays.h"
#include "platform/registry.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "server/sendqueue.h"
#include "server/upload.h"
#include "support/sqlfixture_server.h"
#include "support/tempdir.h"
#include "support/notice_recorder.h"
#include "support/casename.h"

#include <cstdlib>
#include <map>

namespace {

const char* const kTeamFileText = "2026.45\r\nBay City Admirals\r\n 3 \r\n";
const char* const kDraftCardText = " 1 \r\n 17 \r\n 42 \r\nOPEN\r\n";

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class ServerUpload : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::setenv("HLX_REGISTRY_DIR", (tmp_.path() / "reg").c_str(), 1);
        SQL_Init(20, 3);
        SQL_ErrorClearAll();
        nb_data_loc = tmp_.str();
        gAdminMode = 0;
        alias_ = hlxtest::uniqueName("up");
        gLeagueAlias = alias_;
        gLeague.gMyTeamName = "FR Bay City Admirals";
        gLeague.gMyTeam = 3;
        gLeague.gTeamName.set(3, std::string("Bay City Admirals"));
        gLeague.gPacketId = "2026.45";
        gLeague.gCustomLeague = 0;
        gThreadsHold = false;
        setPendingSend(true, alias_);
        setStatusLog("");
    }
    void TearDown() override
    {
        setSendStageProbe({});
        gThreadsHold = false;
        SQL_ErrorClearAll();
        ::unsetenv("HLX_REGISTRY_DIR");
        setPendingSend(false, "");
    }
    void connect(const hlxtest::LeagueServerEnv& env)
    {
        const auto& account = hlxtest::sharedOwnerAccount(env);
        hlxtest::pointServerLinkAt(env, account);
        gUserName = account.user;
        gUserId = hlxtest::ownerIdOf(env, account.user);
        hlxtest::giveTeam(env, account.user, alias_, gLeague.gMyTeam);
    }
    std::filesystem::path writeLeagueFile(const std::string& name, const std::string& bytes)
    {
        return tmp_.write("Leagues/" + alias_ + "/" + name, bytes);
    }
    void writeTeamFileAndDraftCard()
    {
        writeLeagueFile("Bay City.orf", kTeamFileText);
        writeLeagueFile("Bay City.dra", kDraftCardText);
    }
    void queue(const std::string& text) { sendQueueOverwrite(alias_, text); }
    std::string queued() { return ftpSendQueueFor(alias_, "", "get", ""); }
    int send() { return MySQL_SendRoutine(alias_, gLeague.gMyTeamName, gLeague.gMyTeam); }

    // typ -> {name1, size1, data1} of the league's upload rows
    std::map<std::string, std::vector<std::string>> blobRows(const hlxtest::LeagueServerEnv& env)
    {
        hlxtest::FixtureConnection admin(env);
        std::map<std::string, std::vector<std::string>> out;
        for (auto& r : admin.query("SELECT `typ`,`name1`,`size1`,`data1`,`tm`,`username` FROM `blobs` WHERE `lg`='" +
                                   alias_ + "'")) {
            EXPECT_EQ(out.count(r[0]), 0u) << "two rows of code " << r[0];
            out[r[0]] = {r[1], r[2], r[3], r[4], r[5]};
        }
        return out;
    }
    std::vector<std::vector<std::string>> auditRows(const hlxtest::LeagueServerEnv& env)
    {
        hlxtest::FixtureConnection admin(env);
        return admin.query("SELECT `result`,`stage`,`detail`,`team`,`packet`,`username`,`code`,`filename` FROM "
                           "`send_audit` WHERE `league`='" +
                           alias_ + "' ORDER BY `id`");
    }
    void commissionerStamp(const hlxtest::LeagueServerEnv& env, const std::string& stamp)
    {
        hlxtest::adminExec(env, "INSERT INTO `stamps`(`username`,`stamp`,`league`) VALUES ('commish','" + stamp +
                                    "','" + alias_ + "')");
    }

    hlxtest::TempDir tmp_;
    std::string alias_;
};

TEST_F(ServerUpload, TeamFileAndDraftCardAreStoredVerifiedAndDequeued)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    commissionerStamp(env, "2026.45"); // the same set as loaded: not newer
    writeTeamFileAndDraftCard();
    queue("C|D|");

    EXPECT_EQ(send(), kSendDone);

    auto rows = blobRows(env);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows["C"][0], "Bay City.orf");
    EXPECT_EQ(rows["C"][1], std::to_string(std::string(kTeamFileText).size()));
    EXPECT_EQ(rows["C"][2], kTeamFileText);
    EXPECT_EQ(rows["C"][3], "3");
    EXPECT_EQ(rows["C"][4], gUserName);
    EXPECT_EQ(rows["D"][0], "Bay City.dra");
    EXPECT_EQ(rows["D"][2], kDraftCardText);
    EXPECT_EQ(queued(), "");
    EXPECT_FALSE(changesPending());

    auto audit = auditRows(env);
    ASSERT_EQ(audit.size(), 1u);
    EXPECT_EQ(audit[0], (std::vector<std::string>{"SUCCESS", "SEND_BATCH", "Send completed successfully.", "3",
                                                  "2026.45", gUserName, "", ""}));
    EXPECT_TRUE(contains(statusLog(), alias_ + " Draft Card for Bay City Admirals recorded and verified at "))
        << statusLog();
}

TEST_F(ServerUpload, ASecondSendOverwritesTheOwnersRow)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    writeLeagueFile("Bay City.orf", "first version\r\n");
    queue("C|");
    ASSERT_EQ(send(), kSendDone);
    writeLeagueFile("Bay City.orf", "second, longer version\r\n");
    queue("C|");
    ASSERT_EQ(send(), kSendDone);

    auto rows = blobRows(env);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows["C"][2], "second, longer version\r\n");
    EXPECT_EQ(auditRows(env).size(), 2u);
}

TEST_F(ServerUpload, SizeMismatchStoresFourTimesThenReportsFailure)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    writeTeamFileAndDraftCard();
    queue("C|D|");
    // the server keeps one byte more of this league's draft card than it was
    // sent, whether the row is made or written again
    const std::string trigger = hlxtest::uniqueName("grow");
    for (const char* when : {"INSERT", "UPDATE"})
        hlxtest::adminExec(env, "CREATE TRIGGER `" + trigger + when + "` BEFORE " + when +
                                    " ON `blobs` FOR EACH ROW BEGIN IF NEW.`lg` = '" + alias_ +
                                    "' AND NEW.`typ` = 'D' THEN SET NEW.`data1` = CONCAT(NEW.`data1`, 'x'); END IF; END");
    std::map<std::string, int> stores;
    setSendStageProbe([&](const std::string& stage, const std::string& code) {
        if (stage == "inserted" || stage == "stored")
            ++stores[code];
    });

    int result = send();
    for (const char* when : {"INSERT", "UPDATE"})
        hlxtest::adminExec(env, "DROP TRIGGER `" + trigger + when + "`");

    EXPECT_EQ(result, kSendFailed);
    EXPECT_EQ(stores["C"], 1);
    EXPECT_EQ(stores["D"], 4);
    EXPECT_EQ(queued(), "D|");
    EXPECT_TRUE(changesPending());
    EXPECT_EQ(pendingSendLeague(), alias_);
    EXPECT_TRUE(contains(statusLog(), alias_ + " Draft Card for Bay City Admirals FAILED to record after all attempts at "))
        << statusLog();
    auto audit = auditRows(env);
    ASSERT_EQ(audit.size(), 1u);
    EXPECT_EQ(audit[0][0], "FAIL");
    EXPECT_EQ(audit[0][2], "One or more files failed to store or verify.");
}

TEST_F(ServerUpload, NewerResultsOnTheServerRefuseTheSendAndDropTeamFileAndDraftCard)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    commissionerStamp(env, "2026.46");
    writeTeamFileAndDraftCard();
    writeLeagueFile("Bay City.loa", "loan\r\n");
    queue("C|D|L|");

    EXPECT_EQ(send(), kSendNewerResults);

    EXPECT_EQ(queued(), "L|");
    EXPECT_TRUE(blobRows(env).empty());
    EXPECT_TRUE(auditRows(env).empty());
    EXPECT_FALSE(changesPending());
    EXPECT_EQ(pendingSendLeague(), "");
    EXPECT_EQ(statusLog(),
              "ALERT! Cannot store data when new sim results are available! You should get latest sim results.");
}

class ServerUploadNothing : public ServerUpload, public ::testing::WithParamInterface<const char*> {};

TEST_P(ServerUploadNothing, QueueWithoutFilesIsNothingToSendNotAFailure)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    queue(GetParam());
    EXPECT_EQ(send(), kSendNothing);
    EXPECT_EQ(statusLog(), "There are no files to send");
    EXPECT_EQ(queued(), GetParam());
    EXPECT_FALSE(changesPending());
    EXPECT_TRUE(auditRows(env).empty());
}

INSTANTIATE_TEST_SUITE_P(Queues, ServerUploadNothing, ::testing::Values("", "Z|", "|"),
                         hlxtest::casesNamedBy([](const char* queue) { return std::string("queue_") + queue; }));

TEST_F(ServerUpload, CustomLeagueSendsOnlyTheTeamFile)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    gLeague.gCustomLeague = 1;
    commissionerStamp(env, "2099.1"); // custom leagues are not held back by the stamp
    writeTeamFileAndDraftCard();
    queue("D|");
    EXPECT_EQ(send(), kSendDone);
    auto rows = blobRows(env);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.count("C"), 1u);
    EXPECT_EQ(queued(), "");
}

TEST_F(ServerUpload, MissingLocalFileFailsAndStaysQueued)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    queue("C|");
    EXPECT_EQ(send(), kSendFailed);
    EXPECT_EQ(statusLog(), "[ERROR] - Local file " + nb_data_loc + "Leagues\\" + alias_ + "\\Bay City.orf not found.");
    EXPECT_EQ(queued(), "C|");
    auto audit = auditRows(env);
    ASSERT_EQ(audit.size(), 1u);
    EXPECT_EQ(audit[0][0], "FAIL");
}

TEST_F(ServerUpload, HoldFlagStoresNothing)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    writeTeamFileAndDraftCard();
    queue("C|");
    gThreadsHold = true;
    EXPECT_EQ(send(), kSendFailed);
    EXPECT_TRUE(contains(statusLog(), alias_ + " ALERT! Could not store Player/Team Changes for Bay City Admirals at "))
        << statusLog();
    EXPECT_EQ(queued(), "C|");
    EXPECT_TRUE(blobRows(env).empty());
}

TEST_F(ServerUpload, BallotResultIsShownInTheBallotWindow)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    hlxtest::NoticeRecorder reports;
    writeLeagueFile("Bay City.bal", "ballot\r\n");
    queue("B|");
    EXPECT_EQ(send(), kSendDone);
    const auto ballot = reports.of(NoticeKind::BallotSent);
    ASSERT_EQ(ballot.size(), 1u);
    EXPECT_EQ(ballot[0].text, "Award Ballot sent. When your ballot is counted we'll put 20 free units in your account "
                              "just for voting. Thanks!");
    EXPECT_EQ(blobRows(env)["B"][0], "Bay City.bal");
}

TEST_F(ServerUpload, EmptyLeagueNameIsRefused)
{
    EXPECT_EQ(MySQL_SendRoutine("", "Bay City Admirals", 3), kSendNoLeague);
}

// ---- A link killed in the middle of an upload --------------------------------------

struct KillCase {
    const char* stage;     // where the link drops
    bool existingRow;      // the owner's row is there already (a second send)
    bool killRead;         // the read connection too
    int firstResult;       // what the interrupted send reports
};

class ServerUploadKilledLink : public ServerUpload, public ::testing::WithParamInterface<KillCase> {};

TEST_P(ServerUploadKilledLink, LosesNothingAndLeavesOneRow)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    const KillCase& c = GetParam();
    if (c.existingRow) {
        writeLeagueFile("Bay City.orf", "the version before\r\n");
        queue("C|");
        ASSERT_EQ(send(), kSendDone);
    }
    writeTeamFileAndDraftCard();
    queue("C|");
    bool killed = false;
    setSendStageProbe([&](const std::string& stage, const std::string&) {
        if (killed || stage != c.stage)
            return;
        killed = true;
        hlxtest::killConnection(env, hlxtest::connectionIdOf(kUploadWriteConnection));
        if (c.killRead)
            hlxtest::killConnection(env, hlxtest::connectionIdOf(kUploadReadConnection));
    });

    EXPECT_EQ(send(), c.firstResult);
    ASSERT_TRUE(killed);
    if (c.firstResult == kSendFailed) {
        EXPECT_EQ(queued(), "C|"); // nothing lost: the code waits for the next start
        EXPECT_TRUE(changesPending());
        setSendStageProbe({});
        SQL_ErrorClearAll();
        EXPECT_EQ(send(), kSendDone);
    }
    EXPECT_EQ(queued(), "");
    auto rows = blobRows(env);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows["C"][2], kTeamFileText);
    auto audit = auditRows(env);
    ASSERT_FALSE(audit.empty());
    EXPECT_EQ(audit.back()[0], "SUCCESS");
    if (c.firstResult == kSendFailed) {
        EXPECT_EQ(audit[audit.size() - 2][0], "FAIL");
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, ServerUploadKilledLink,
                         ::testing::Values(KillCase{"inserted", false, false, kSendDone},
                                           KillCase{"inserted", false, true, kSendFailed},
                                           KillCase{"stored", true, false, kSendDone},
                                           KillCase{"stored", true, true, kSendFailed}),
                         hlxtest::casesNamedBy([](const KillCase& c) {
                             return std::string(c.stage) + (c.killRead ? "_bothLinks" : "");
                         }));

// ---- An upload cut short at any of its steps -------------------------------------
// Wherever the program ends (its last upload given up at exit, the machine
// off), the server keeps what it held after the last step the upload took:
// the row is looked at, as another session reads it, after every step of a
// first send (no row yet) and of a send over an older file. It never holds an
// empty file or a part of one; a server step that empties the row before
// writing it fails here.

struct StageCase {
    const char* name;
    bool existingRow;
};

class ServerUploadCutShort : public ServerUpload, public ::testing::WithParamInterface<StageCase> {};

TEST_P(ServerUploadCutShort, TheServerHoldsTheOldOrTheNewFileWholeAfterEveryStep)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    const std::string before = "the version before, shorter\r\n";
    if (GetParam().existingRow) {
        writeLeagueFile("Bay City.orf", before);
        queue("C|");
        ASSERT_EQ(send(), kSendDone);
    }
    const std::string after = std::string(kTeamFileText) + std::string(40000, 'x') + "\r\n";
    writeLeagueFile("Bay City.orf", after);
    queue("C|");
    std::vector<std::string> seen; // step: what the server held
    setSendStageProbe([&](const std::string& stage, const std::string& code) {
        if (code != "C")
            return;
        hlxtest::FixtureConnection other(env);
        const auto rows = other.query("SELECT `data1`,`size1` FROM `blobs` WHERE `lg`='" + alias_ + "' AND `typ`='C'");
        std::string held = rows.empty() ? "no row" : rows.size() > 1 ? "two rows" : "";
        if (rows.size() == 1)
            held = rows[0][0] == after ? "the new file" : rows[0][0] == before ? "the file before" :
                   "a file of " + rows[0][1] + " bytes";
        seen.push_back(stage + ": " + held);
    });

    EXPECT_EQ(send(), kSendDone);
    const std::vector<std::string> expected =
        GetParam().existingRow
            ? std::vector<std::string>{"stored: the new file", "verified: the new file"}
            : std::vector<std::string>{"inserted: the new file", "verified: the new file"};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(blobRows(env)["C"][2], after);
}

INSTANTIATE_TEST_SUITE_P(Sends, ServerUploadCutShort,
                         ::testing::Values(StageCase{"first", false}, StageCase{"again", true}),
                         hlxtest::casesNamedBy([](const StageCase& c) { return std::string(c.name); }));

// ---- The thread ------------------------------------------------------------------

TEST_F(ServerUpload, ThreadSendsThePendingLeagueAndLightsTheLamp)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    hlxtest::NoticeRecorder reports;
    writeTeamFileAndDraftCard();
    queue("C|");
    setPendingSend(true, alias_);

    ASSERT_TRUE(startSendChangesThread());
    EXPECT_FALSE(startSendChangesThread()); // not twice while one runs
    gSendChangesThread.waitForEnd({});

    EXPECT_EQ(queued(), "");
    // the lamp goes out while the thread sends, then shows the send went through
    EXPECT_EQ(reports.values(NoticeKind::SendLamp), (std::vector<int>{kSendLampOff, kSendLampSent}));
    EXPECT_TRUE(reports.saw(NoticeKind::StatusChanged));
    EXPECT_TRUE(reports.questions().empty());
}

struct RetryCase {
    const char* name;
    const char* answer; // "": the box put away unanswered
    bool pendingAfter;
};

class ServerUploadRetry : public ServerUpload, public ::testing::WithParamInterface<RetryCase> {};

TEST_P(ServerUploadRetry, FailedSendAsksWhetherToTryAgain)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    hlxtest::NoticeRecorder reports;
    reports.answer(GetParam().answer);
    queue("C|"); // no team file on disk: the send fails
    setPendingSend(true, alias_);

    ASSERT_TRUE(startSendChangesThread());
    gSendChangesThread.waitForEnd({});

    ASSERT_EQ(reports.questions().size(), 1u);
    EXPECT_EQ(reports.questions()[0].kind, QuestionKind::SendFailed);
    EXPECT_EQ(reports.questions()[0].title, "Alert");
    EXPECT_EQ(reports.questions()[0].text, "Alert! Changes not recorded! Try again?{!}");
    EXPECT_EQ(reports.questions()[0].buttons, "YN");
    EXPECT_EQ(changesPending(), GetParam().pendingAfter);
    EXPECT_EQ(pendingSendLeague(), GetParam().pendingAfter ? alias_ : "");
    ASSERT_FALSE(reports.values(NoticeKind::SendLamp).empty());
    EXPECT_EQ(reports.values(NoticeKind::SendLamp).back(), kSendLampFailed);
    EXPECT_EQ(queued(), "C|");
}

INSTANTIATE_TEST_SUITE_P(Answers, ServerUploadRetry,
                         ::testing::Values(RetryCase{"Yes", "Yes", true}, RetryCase{"No", "No", false},
                                           RetryCase{"Unanswered", "", true}),
                         hlxtest::casesNamedBy([](const RetryCase& c) { return std::string(c.name); }));

TEST_F(ServerUpload, ThreadWithNewerResultsTellsTheOwner)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    hlxtest::NoticeRecorder reports;
    reports.answer("OK");
    commissionerStamp(env, "2026.5");
    writeTeamFileAndDraftCard();
    queue("C|D|");
    ASSERT_TRUE(startSendChangesThread());
    gSendChangesThread.waitForEnd({});
    ASSERT_EQ(reports.questions().size(), 1u);
    EXPECT_EQ(reports.questions()[0].kind, QuestionKind::SendRefused);
    EXPECT_EQ(reports.questions()[0].title + ": " + reports.questions()[0].text, "Alert: Your changes were not recorded because new sim results are available in the " +
                                          alias_ + " league. Changes must be made from the most recent result set.{!}");
    EXPECT_EQ(queued(), "");
}

TEST_F(ServerUpload, ThreadDoesNothingWhileHeld)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    hlxtest::NoticeRecorder reports;
    writeTeamFileAndDraftCard();
    queue("C|");
    gThreadsHold = true;
    ASSERT_TRUE(startSendChangesThread());
    gSendChangesThread.waitForEnd({});
    EXPECT_EQ(queued(), "C|");
    EXPECT_TRUE(reports.notices().empty());
    EXPECT_TRUE(blobRows(env).empty());
}

} // namespace
