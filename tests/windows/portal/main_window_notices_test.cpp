// The program's notice sink: what the server layer's notices draw, from the
// GUI thread and from a worker, the order a worker's notices and kit calls
// keep, the window a question is asked in, and a real trade scan's notices
// arriving at the main window and the trade list.
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "frame/globals.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "kit/msgbox.h"
#include "kit/testdriver.h"
#include "kit/threads.h"
#include "leaguedata/leaguearrays.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "server/notices.h"
#include "server/threads.h"
#include "server/tradescan.h"
#include "support/programstate.h"
#include "support/sqlfixture_server.h"
#include "support/tempdir.h"
#include "support/wait.h"
#include "windows/portal/main_window_notices.h"
#include "windows/portal/sending_box.h"

namespace {

struct KitEvent {
    std::string form;
    int control;
    int event;
    int value;
};
std::vector<KitEvent> gKitEvents; // filled on the GUI thread only

void recordKitEvent(std::string& form, int& control, int& event, int& value, int&)
{
    gKitEvents.push_back({form, control, event, value});
}

// Bare windows with the controls the notices draw into.
class MainWindowNotices : public ::testing::Test {
protected:
    void SetUp() override
    {
        before_ = kit::callbacks();
        kit::setCallbacks({nullptr, nullptr, recordKitEvent});
        gKitEvents.clear();
        installProgramNoticeSink();
        using kit::ControlKind;
        kit::formCreate("FORM1", "Launcher", 0, 0, 60, 30);
        kit::formCreate("FORM2", "Main", 0, 0, 60, 30);
        kit::formCreate("FORM23", "Dashboard", 0, 0, 60, 30);
        kit::formCreate("FORM46", "Ballot", 0, 0, 60, 30);
        for (int c : {105, 260})
            kit::controlCreate("FORM1", c, ControlKind::Label, "", 1, 1 + c / 20.0, 40, 1);
        kit::controlCreate("FORM1", 250, ControlKind::ComboBox, "", 1, 20, 20, 1);
        for (int c : {240, 260})
            kit::controlCreate("FORM2", c, ControlKind::Button, "", 1, 1 + c / 20.0, 40, 1);
        kit::controlCreate("FORM2", 250, ControlKind::ComboBox, "", 1, 2, 20, 1);
        kit::controlCreate("FORM2", 215, ControlKind::Label, "", 1, 4, 2, 1);
        kit::controlCreate("FORM2", 105, ControlKind::ProgressBar, "", 1, 5, 20, 1);
        kit::controlCreate("FORM23", 145, ControlKind::Label, "", 1, 1, 40, 1);
        kit::controlCreate("FORM46", 190, ControlKind::Label, "", 1, 1, 40, 1);
    }
    void TearDown() override
    {
        kit::test::closeAllForms();
        kit::setCallbacks(before_);
        useDefaultNoticeSink();
    }
    // The notice raised on a worker thread; returns once the GUI thread drew it.
    static void fromWorker(const Notice& n)
    {
        std::thread worker([n] { notify(n); });
        worker.join();
        kit::test::waitIdle();
    }
    static Notice notice(NoticeKind kind, int value = 0, const std::string& text = "", const std::string& league = "")
    {
        Notice n;
        n.kind = kind;
        n.value = value;
        n.text = text;
        n.league = league;
        return n;
    }
    kit::Callbacks before_;
};

struct TextCase {
    const char* name;
    Notice notice;
    const char* form;
    int control;
    std::string shown;
};

TEST_F(MainWindowNotices, EachNoticeWritesTheTextItWroteBeforeFromAnyThread)
{
    const TextCase cases[] = {
        {"packet", notice(NoticeKind::PacketLoaded, 0, "2026.45"), "FORM2", 260, "Loaded Packet = 2026.45"},
        {"birthdays", notice(NoticeKind::BirthdaysToday, 0, "Ann Lee (31)"), "FORM23", 145,
         " Today's Birthdays: Ann Lee (31)"},
        {"ballot", notice(NoticeKind::BallotSent, 0, "Award Ballot sent."), "FORM46", 190, "Award Ballot sent."},
        {"getting", notice(NoticeKind::ResultsFetchStep, kFetchGettingData), "FORM2", 240, "   Getting data ..."},
        {"processing", notice(NoticeKind::ResultsFetchStep, kFetchProcessing), "FORM2", 240, "   Processing ..."},
        {"ended", notice(NoticeKind::ResultsFetchEnded), "FORM2", 240, "   Get Sim Results"},
        {"check", notice(NoticeKind::BuildCheckStarted, 0, "Checking for updates. Please wait  ..."), "FORM1", 260,
         "Checking for updates. Please wait  ..."},
        {"imported", notice(NoticeKind::ResultsImported, 0, "", "Beta"), "FORM1", 105, "Alpha; Gamma"},
    };
    for (bool worker : {false, true}) {
        for (const TextCase& c : cases) {
            kit::setText(c.form, c.control, "");
            kit::setText("FORM1", 105, "Alpha; Beta; Gamma"); // the launcher's new-results text
            if (worker)
                fromWorker(c.notice);
            else
                notify(c.notice);
            EXPECT_EQ(kit::controlText(c.form, c.control), c.shown) << c.name << (worker ? " (worker)" : "");
        }
    }
}

TEST_F(MainWindowNotices, LoadingImportAndLampSetTheStatesTheyDidBefore)
{
    fromWorker(notice(NoticeKind::LeagueLoading, 1));
    EXPECT_FALSE(kit::isEnabled("FORM2", 250));
    fromWorker(notice(NoticeKind::ImportRunning, 1));
    EXPECT_FALSE(kit::isEnabled("FORM2", 0));
    fromWorker(notice(NoticeKind::ImportRunning, 0));
    EXPECT_TRUE(kit::isEnabled("FORM2", 0));
    fromWorker(notice(NoticeKind::LeagueLoading, 0));
    EXPECT_TRUE(kit::isEnabled("FORM2", 250));

    fromWorker(notice(NoticeKind::SendLamp, kSendLampOff));
    EXPECT_FALSE(kit::isVisible("FORM2", 215));
    fromWorker(notice(NoticeKind::SendLamp, kSendLampFailed));
    EXPECT_TRUE(kit::isVisible("FORM2", 215));

    fromWorker(notice(NoticeKind::ResultsFetchEnded));
    EXPECT_TRUE(kit::isEnabled("FORM2", 0));
    EXPECT_TRUE(kit::isEnabled("FORM23", 0));
    fromWorker(notice(NoticeKind::ResultsFetchStarted));
    EXPECT_FALSE(kit::isEnabled("FORM2", 0));
    EXPECT_FALSE(kit::isEnabled("FORM23", 0));
    EXPECT_FALSE(kit::isVisible("FORM2", 215));
}

TEST_F(MainWindowNotices, PostsReachTheirWindowsAsTheServerPostedThem)
{
    for (const Notice& n : {notice(NoticeKind::StatusChanged), notice(NoticeKind::TradeScanStarted),
                            notice(NoticeKind::TradeScanFinished, 2), notice(NoticeKind::TeamWireChanged),
                            notice(NoticeKind::LeagueLoaded), notice(NoticeKind::LeagueClosed, 1)})
        fromWorker(n);
    std::vector<std::string> posted;
    for (const auto& e : gKitEvents)
        if (e.event == kit::EvPosted)
            posted.push_back(e.form + "/" + std::to_string(e.control) + "=" + std::to_string(e.value));
    EXPECT_EQ(posted, (std::vector<std::string>{"FORM2/270=-1", "FORM2/100=0", "FORM2/100=2", "FORM2/230=-1",
                                                "FORM23/0=101", "FORM2/110=-1", "FORM1/0=99"}));
}

TEST_F(MainWindowNotices, AWorkersNoticesKeepTheirPlaceAmongItsKitCalls)
{
    std::thread worker([] {
        notify(NoticeKind::PacketLoaded, 0, "first");
        kit::setText("FORM2", 260, "direct");
        notify(NoticeKind::PacketLoaded, 0, "last");
        kit::setText("FORM23", 145, "direct");
    });
    worker.join();
    kit::test::waitIdle();
    EXPECT_EQ(kit::controlText("FORM2", 260), "Loaded Packet = last");
    EXPECT_EQ(kit::controlText("FORM23", 145), "direct");
}

struct QuestionCase {
    QuestionKind kind;
    const char* buttons;
    const char* answer;
    const char* parent;
    const char* shownButtons;
};

// A question is asked over its window: the launcher's over the launcher, the
// others over the window in front (the main window's below the windows opened
// over it, as after Get Sim Results), so that the box stands above them all.
TEST_F(MainWindowNotices, AQuestionIsAskedInItsWindowAndGetsTheOwnersAnswer)
{
    const QuestionCase cases[] = {
        {QuestionKind::SendFailed, "YN", "No", "FORM46", "Yes|No"},
        {QuestionKind::SendRefused, "", "OK", "FORM46", ""},
        {QuestionKind::TwoResultSets, "Rollover|Champs|Cancel", "Champs", "FORM46", "Rollover|Champs|Cancel"},
        {QuestionKind::OwnershipNoTeam, "", "OK", "FORM1", ""},
        {QuestionKind::LeagueReleasedNoTeam, "", "OK", "FORM1", ""},
        {QuestionKind::PacketFailed, "", "OK", "FORM2", ""},
        {QuestionKind::SendRefused, "", "OK", "FORM23", ""},
    };
    for (const QuestionCase& c : cases) {
        // the window in front: the one the case names, or the ballot for the launcher's
        ASSERT_TRUE(kit::test::activateForm(std::string(c.parent) == "FORM1" ? "FORM46" : c.parent));
        kit::test::takeRecordedBoxes();
        kit::test::scriptAnswer(c.answer);
        Question q;
        q.kind = c.kind;
        q.title = "Alert";
        q.text = "Try again?{!}";
        q.buttons = c.buttons;
        std::string answer;
        std::atomic<bool> asked{false};
        std::thread worker([&] {
            answer = askOwner(q);
            asked = true;
        });
        // the worker waits for the GUI thread, which pumps meanwhile
        EXPECT_TRUE(hlxtest::waitFor([&] { return asked.load(); }));
        worker.join();
        EXPECT_EQ(answer, c.answer) << c.parent << " " << c.buttons;
        const auto boxes = kit::test::takeRecordedBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].parentForm, c.parent);
        EXPECT_EQ(boxes[0].title, "Alert");
        EXPECT_EQ(boxes[0].buttons, c.shownButtons);
    }
}

// An upload refused for newer results sent nothing: the sending box of the
// program's close goes before the alert, which stands over the window
// behind it, not over an empty box.
TEST_F(MainWindowNotices, ARefusedUploadsAlertClosesTheSendingBoxFirst)
{
    ASSERT_TRUE(kit::test::activateForm("FORM1"));
    sendingBoxOpen();
    kit::test::waitIdle();
    ASSERT_TRUE(kit::formExists(kSendingBox.name()));
    ASSERT_EQ(kit::formInFront(), kSendingBox.name());
    kit::test::takeRecordedBoxes();
    kit::test::scriptAnswer("OK");
    Question q;
    q.kind = QuestionKind::SendRefused;
    q.title = "Alert";
    q.text = "Your changes were not recorded because new sim results are available in the Demo league.{!}";
    std::atomic<bool> asked{false};
    std::thread worker([&] {
        askOwner(q);
        asked = true;
    });
    EXPECT_TRUE(hlxtest::waitFor([&] { return asked.load(); }));
    worker.join();
    const auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].parentForm, kSendingBox.name());
    EXPECT_FALSE(kit::formExists(kSendingBox.name()));
    sendingBoxClose(); // the close's own end finds it gone
    EXPECT_FALSE(kit::formExists(kSendingBox.name()));
}

TEST_F(MainWindowNotices, TheGuiCallRunsWhereTheMainWindowAnswers)
{
    // FORM2's events routine answers the worker's call (as the main window's does)
    kit::setCallbacks({nullptr, nullptr, [](std::string& form, int& control, int& event, int&, int&) {
                           if (form == "FORM2" && control == kResultRoadGuiControl && event == kit::EvPosted)
                               runPendingGuiCall();
                       }});
    bool ranOnGui = false;
    std::atomic<bool> ran{false};
    std::thread worker([&] {
        runOnGuiThread([&] { ranOnGui = kit::onGuiThread(); });
        ran = true;
    });
    EXPECT_TRUE(hlxtest::waitFor([&] { return ran.load(); }));
    worker.join();
    EXPECT_TRUE(ranOnGui);
}

// Without a main window to answer, the call is still carried to the GUI
// thread (through the kit's queue), never run on the worker beside it.
TEST_F(MainWindowNotices, WithoutAMainWindowTheGuiCallStillRunsOnTheGuiThread)
{
    kit::formClose("FORM2");
    kit::test::waitIdle();
    bool ranOnGui = false;
    std::atomic<bool> ran{false};
    std::thread worker([&] {
        runOnGuiThread([&] { ranOnGui = kit::onGuiThread(); });
        ran = true;
    });
    EXPECT_TRUE(hlxtest::waitFor([&] { return ran.load(); }));
    worker.join();
    EXPECT_TRUE(ranOnGui);
}

// A real trade scan on the league server: its notices post to the main window
// and refill the trade list, as the scanner itself posted them before.
class ServerMainWindowNotices : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_.emplace(gServerLink, gUserName, gUserId, gLeague.gMyTeam, gLeagueDir, nb_data_loc);
        SQL_Init(20, 3);
        SQL_ErrorClearAll();
        // the link starts afresh: no hold-off an earlier stalled link left
        dbPoolInit();
        gAdminMode = 0;
        alias_ = hlxtest::uniqueName("tn");
        gLeagueAlias = alias_;
        gLeague.gMyTeam = 5;
        gLeague.gPacketId = "2026.45";
        gLeague.gCustomLeague = 0;
        gThreadsHold = false;
        clearTradeScanAlert();
        before_ = kit::callbacks();
        installProgramNoticeSink();
    }
    void TearDown() override
    {
        gTradeScanThread.waitForEnd({});
        kit::test::closeAllForms();
        kit::setCallbacks(before_);
        useDefaultNoticeSink();
        SQL_ErrorClearAll();
        clearTradeScanAlert();
        gLeagueAlias.clear();
        saved_.reset();
    }
    std::string alias_;
    kit::Callbacks before_;
    std::optional<hlxtest::SavedValues<ServerLinkSettings, std::string, long, int, std::string, std::string>> saved_;
};

TEST_F(ServerMainWindowNotices, TradeScanPostsToTheMainWindowAndTheTradeList)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    const auto& account = hlxtest::sharedOwnerAccount(env);
    hlxtest::pointServerLinkAt(env, account);
    gUserName = account.user;
    gUserId = hlxtest::ownerIdOf(env, account.user);
    hlxtest::giveTeam(env, account.user, alias_, gLeague.gMyTeam);
    kit::setCallbacks({nullptr, nullptr, recordKitEvent});
    gKitEvents.clear();
    kit::formCreate("FORM2", "Main", 0, 0, 40, 20);
    kit::formCreate("FORM4", "Manager", 0, 0, 40, 20);
    ASSERT_TRUE(kit::controlCreate("FORM4", 1830, kit::ControlKind::ListBox, "", 1, 1, 20, 5));
    // the league's own settings file says league-owned offers are not wanted
    hlxtest::TempDir data;
    nb_data_loc = data.str();
    gLeagueDir = "Leagues\\" + alias_ + "\\";
    data.write("Leagues/" + alias_ + "/settings.hlx", "[AUTOOFFERS]=0 - No\r\n");
    hlxtest::FixtureConnection admin(env);
    admin.exec("INSERT INTO `trades8`(`league`,`toTeam`,`fromTeam`,`updated`,`tradeStr`) VALUES ('" + alias_ +
               "',5,2,2,'T,p,{SE}'),('" + alias_ + "',5,11,2,'League Owned,p,{SE}')");

    ASSERT_TRUE(startTradeScanThread());
    gTradeScanThread.waitForEnd(kit::doEvents);
    kit::test::waitIdle();

    std::vector<std::string> posted;
    for (const auto& e : gKitEvents)
        if (e.event == kit::EvPosted)
            posted.push_back(e.form + "/" + std::to_string(e.control) + "=" + std::to_string(e.value));
    EXPECT_EQ(posted, (std::vector<std::string>{"FORM2/100=0", "FORM4/1830=0", "FORM2/100=1"}));
    EXPECT_EQ(tradeScanState().gTradeOfferText.value(0), "T,p,{SE}");
    EXPECT_TRUE(tradeScanState().gTradeOfferText.value(1).empty()); // [AUTOOFFERS] "0 - No"
    admin.exec("DELETE FROM `trades8` WHERE `league` = '" + alias_ + "'");
}

} // namespace
