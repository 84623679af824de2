// The notices sink: its default (the audit log, the default answer, the call
// run at once), an installed sink's answers, and the notices a real league
// load and a real packet import raise, in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <thread>

#include "frame/globals.h"
#include "resultgetter_fixture.h"
#include "server/leagueloader.h"
#include "server/notices.h"
#include "server/packetimport.h"
#include "support/notice_recorder.h"
#include "support/tempdir.h"

namespace {

namespace fs = std::filesystem;
using hlxtest::NoticeRecorder;

class Notices : public ::testing::Test {
protected:
    void SetUp() override
    {
        useDefaultNoticeSink();
        saved_ = nb_data_loc;
        nb_data_loc = tmp_.str();
    }
    void TearDown() override { nb_data_loc = saved_; }
    std::string audit() const { return hlxtest::readFile(tmp_.path() / "audit.txt"); }
    hlxtest::TempDir tmp_;
    std::string saved_;
};

TEST_F(Notices, WithoutASinkANoticeGoesToTheAuditLog)
{
    Notice n;
    n.kind = NoticeKind::PacketLoaded;
    n.text = "2026.45";
    n.league = "Alpha";
    notify(n);
    notify(NoticeKind::ImportProgress, 40);
    const std::string log = audit();
    EXPECT_NE(log.find("notice PacketLoaded 0 Alpha: 2026.45\r\n"), std::string::npos) << log;
    EXPECT_NE(log.find("notice ImportProgress 40\r\n"), std::string::npos) << log;
}

TEST_F(Notices, WithoutASinkAQuestionTakesItsDefaultAnswerAndIsLogged)
{
    struct Case {
        const char* buttons;
        const char* unasked; // nullptr: the default ("OK")
        const char* answer;
    } cases[] = {{"", nullptr, "OK"}, {"YN", "Yes", "Yes"}, {"Download|Cancel", "Cancel", "Cancel"}};
    for (const Case& c : cases) {
        Question q;
        q.kind = QuestionKind::OverwriteResults;
        q.title = "Overwrite Warning!";
        q.text = "Again?";
        q.buttons = c.buttons;
        if (c.unasked)
            q.answerIfUnasked = c.unasked;
        EXPECT_EQ(askOwner(q), c.answer) << c.buttons;
    }
    EXPECT_NE(audit().find("question Overwrite Warning!: Again? -> Cancel"), std::string::npos) << audit();
}

TEST_F(Notices, WithoutASinkTheGuiCallRunsAtOnceOnTheCaller)
{
    std::thread::id ranOn;
    std::thread worker([&] { runOnGuiThread([&] { ranOn = std::this_thread::get_id(); }); });
    const std::thread::id workerId = worker.get_id();
    worker.join();
    EXPECT_EQ(ranOn, workerId);
}

TEST_F(Notices, AnInstalledSinkAnswersTheQuestionsFromAnyThread)
{
    NoticeRecorder sink;
    sink.answer("Champs");
    sink.answer("No");
    Question q;
    q.kind = QuestionKind::TwoResultSets;
    q.buttons = "Rollover|Champs|Cancel";
    q.answerIfUnasked = "Cancel";
    std::string first, second;
    std::thread worker([&] {
        first = askOwner(q);
        q.kind = QuestionKind::SendFailed;
        q.buttons = "YN";
        second = askOwner(q);
    });
    worker.join();
    EXPECT_EQ(first, "Champs");
    EXPECT_EQ(second, "No");
    ASSERT_EQ(sink.questions().size(), 2u);
    EXPECT_EQ(sink.questions()[0].kind, QuestionKind::TwoResultSets);
    EXPECT_EQ(sink.questions()[1].kind, QuestionKind::SendFailed);
    EXPECT_TRUE(audit().empty()); // nothing went to the log
}

// A box the owner put away unanswered (the sink answers "") gives the
// question's answer for nobody asked: the choice that gives nothing up.
TEST_F(Notices, AQuestionPutAwayUnansweredTakesItsDefaultAnswer)
{
    NoticeRecorder sink;
    struct Case {
        QuestionKind kind;
        const char* buttons;
        const char* unasked;
    } cases[] = {{QuestionKind::OverwriteResults, "Download|Cancel", "Cancel"},
                 {QuestionKind::TwoResultSets, "Rollover|Champs|Cancel", "Cancel"},
                 {QuestionKind::SendFailed, "YN", "Yes"},
                 {QuestionKind::SendRefused, "", "OK"}};
    for (const Case& c : cases) {
        sink.answer("");
        Question q;
        q.kind = c.kind;
        q.buttons = c.buttons;
        q.answerIfUnasked = c.unasked;
        EXPECT_EQ(askOwner(q), c.unasked) << c.buttons;
    }
    EXPECT_EQ(sink.questions().size(), 4u); // each was asked
}

class ServerNotices : public hlxtest::ResultRoadFixture {
protected:
    // The notices without the status and progress ones, in order.
    static std::vector<NoticeKind> steps(NoticeRecorder& r)
    {
        std::vector<NoticeKind> out;
        for (NoticeKind k : r.kinds())
            if (k != NoticeKind::StatusChanged && k != NoticeKind::ImportProgress)
                out.push_back(k);
        return out;
    }
};

TEST_F(ServerNotices, LoadingALeagueRaisesItsNoticesInOrder)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    NoticeRecorder sink;
    datagen::PacketOptions o;
    o.teams = 4;
    o.myTeam = 3;
    const auto packet = placePacket(o);
    ASSERT_EQ(loadTeam(), kImportDone) << statusLog();

    using K = NoticeKind;
    EXPECT_EQ(steps(sink), (std::vector<K>{K::LeagueLoading, K::ImportRunning, K::ImportRunning, K::ResultsImported,
                                           K::TeamColour, K::TeamColour, K::TeamColour, K::TeamColour,
                                           K::PacketLoaded, K::TeamBadge, K::LeagueLoaded, K::LeagueList,
                                           K::BirthdaysToday, K::LeagueBanner, K::LeagueLoading}));
    EXPECT_EQ(sink.values(K::LeagueLoading), (std::vector<int>{1, 0}));
    EXPECT_EQ(sink.values(K::ImportRunning), (std::vector<int>{1, 0}));
    EXPECT_EQ(sink.last(K::ResultsImported)->league, alias_);
    EXPECT_EQ(sink.last(K::PacketLoaded)->text, packet.league.gPacketId);
    EXPECT_EQ(sink.last(K::TeamBadge)->value, 3);
    // the colour numbers of the team colours: background 1, track 1, background 2, track 2
    std::vector<int> colours = sink.values(K::TeamColour);
    EXPECT_EQ(colours, (std::vector<int>{102, 112, 104, 114}));
    // the league list holds the league, and the entry chosen is the league's
    const Notice list = *sink.last(K::LeagueList);
    EXPECT_EQ(list.league, alias_);
    // the import's progress only grows, and a step of the import is followed by its status
    const std::vector<int> progress = sink.values(K::ImportProgress);
    ASSERT_FALSE(progress.empty());
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.back(), 95);
    EXPECT_TRUE(sink.saw(K::StatusChanged));
    // the loader's copy of the arrays was taken, and the loaded league taken
    // over, through two GUI calls, both on the GUI thread
    EXPECT_EQ(sink.guiCalls(), (std::vector<bool>{true, true}));
    EXPECT_TRUE(sink.questions().empty());
}

TEST_F(ServerNotices, ImportCallsTheCallersRefreshInsteadOfTheStatusNotice)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    datagen::PacketOptions o;
    o.teams = 4;
    o.myTeam = 2;
    const auto packet = placePacket(o);
    NoticeRecorder sink;
    int refreshed = 0;
    ASSERT_EQ(processPacket([&] { ++refreshed; }), kImportDone) << statusLog();
    EXPECT_GT(refreshed, 0);
    EXPECT_FALSE(sink.saw(NoticeKind::StatusChanged));
    EXPECT_EQ(sink.values(NoticeKind::ImportRunning), (std::vector<int>{1, 0}));
    ASSERT_TRUE(sink.last(NoticeKind::ResultsImported));
    EXPECT_EQ(sink.last(NoticeKind::ResultsImported)->league, alias_);
    EXPECT_EQ(gLeague.gPacketId, packet.league.gPacketId);
}

} // namespace
