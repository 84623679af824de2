#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "frame/admin.h"
#include "frame/globals.h"
#include "ui/module_services.h"
#include "kit/controls.h"
#include "kit/dialogs.h"
#include "kit/events.h"
#include "kit/msgbox.h"
#include "kit/timers.h"
#include "kit/tray.h"
#include "leagueswitch_fixture.h"
#include "platform/registry.h"
#include "support/tempdir.h"
#include "server/resultgetter.h"
#include "server/sendqueue.h"
#include "server/threads.h"
#include "server/tradescan.h"
#include "windows/portal/main_window_timer.h"
#include "support/wait.h"

namespace {

using hlxtest::SwitchWindowsFixture;

std::atomic<bool> gRelease{true};
int heldPass(int)
{
    // held until the test lets it go (bounded, so a broken test cannot hang the suite)
    hlxtest::waitFor([] { return gRelease.load(); }, std::chrono::seconds(60), hlxtest::Pump::None,
                     std::chrono::milliseconds(1));
    return 41;
}

class Form2Timer : public SwitchWindowsFixture {
protected:
    void SetUp() override
    {
        SwitchWindowsFixture::SetUp(); // no scan, alert, periodic scan or run-time cap waits for the timer
        gLeagueAlias = "Timerville";
        gLeagueDir = "Leagues\\Timerville\\";
        // the scanner's passes end at once: only whether and when they start is looked at here
        gThreadsHold = true;
        // the stand-in main window's timer events reach the real window's timer
        hlxtest::StandInWindows::realControls() = {MainWindowControl::Timer};
    }
    void TearDown() override
    {
        gRelease = true;
        gSendChangesThread.join();
        gGetResultsThread.join();
        gTradeScanThread.join();
        gTradeScanTicks = 0;
        gTradeScanCount = 0;
        SwitchWindowsFixture::TearDown();
    }
    static void tick(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            kit::test::sendEvent(kMainWindow, MainWindowControl::Timer, kit::EvTimer, 0);
    }
    static int scansStarted()
    {
        gTradeScanThread.join();
        int n = 0;
        for (const std::string& p : deliveredPosts())
            n += p == "FORM2/100=0";
        return n;
    }
};

TEST_F(Form2Timer, ShownEventStartsTheTimerAndClosingStopsIt)
{
    kit::test::sendEvent(kMainWindow, MainWindowControl::Timer, kit::EvStarted, 0);
    EXPECT_TRUE(kMainWindow.call(kit::timerRunning, MainWindowControl::Timer));
    kit::test::sendEvent(kMainWindow, MainWindowControl::Timer, kit::EvClose, 0);
    EXPECT_FALSE(kMainWindow.call(kit::timerRunning, MainWindowControl::Timer));
}

TEST_F(Form2Timer, TradeScanStartsAtTheThreeHundredthTickAndCountsFromZeroAgain)
{
    tick(299);
    EXPECT_EQ(gTradeScanTicks, 299);
    EXPECT_EQ(gTradeScanCount, 0);
    EXPECT_EQ(scansStarted(), 0);

    tick();
    EXPECT_EQ(gTradeScanTicks, 0);
    EXPECT_EQ(gTradeScanCount, 1);
    EXPECT_EQ(scansStarted(), 1);

    tick(300);
    EXPECT_EQ(gTradeScanCount, 2);
    EXPECT_EQ(scansStarted(), 2);
}

TEST_F(Form2Timer, ScanWaitsWhileTheSenderOrTheResultGetterRuns)
{
    struct Case {
        const char* name;
        ServerThread* thread;
    } cases[] = {{"sender", &gSendChangesThread}, {"result getter", &gGetResultsThread}};
    for (const Case& c : cases) {
        gTradeScanTicks = 0;
        gTradeScanCount = 0;
        clearPosts();
        gRelease = false;
        ASSERT_TRUE(c.thread->start(heldPass, 0)) << c.name;
        tick(305);
        EXPECT_EQ(gTradeScanTicks, 305) << c.name;
        EXPECT_EQ(gTradeScanCount, 0) << c.name;
        EXPECT_EQ(scansStarted(), 0) << c.name;

        gRelease = true;
        c.thread->join();
        tick();
        EXPECT_EQ(gTradeScanTicks, 0) << c.name;
        EXPECT_EQ(gTradeScanCount, 1) << c.name;
        EXPECT_EQ(scansStarted(), 1) << c.name;
    }
}

TEST_F(Form2Timer, AfterTwoHundredEightyEightScansEveryTickAsksToRestartUntilConfirmed)
{
    kit::test::scriptAnswer("(closed)"); // the box is closed without its button
    for (int scan = 1; scan <= 288; ++scan) {
        tick(300);
        gTradeScanThread.join(); // each scan has ended before the next is due
    }
    EXPECT_EQ(gTradeScanCount, 288);
    EXPECT_EQ(scansStarted(), 288);
    auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].parentForm, "FORM2");
    EXPECT_EQ(boxes[0].title, "Shutdown Warning!!");
    EXPECT_EQ(boxes[0].text,
              "We're sorry, but the maximum consecutive run-time for this application has been reached. Please "
              "restart.");
    EXPECT_EQ(boxes[0].buttons, "OK");
    EXPECT_FALSE(wasPosted("FORM2/110=0"));

    kit::test::scriptAnswer("OK");
    tick();
    boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Shutdown Warning!!");
    // one way out: the launcher's exit, which closes the league as its owner
    // before it ends the program (its checks ask once); the league's own
    // close is not posted beside it, which would ask a second time
    const auto posts = deliveredPosts();
    EXPECT_EQ(std::count(posts.begin(), posts.end(), "FORM1/255=0"), 1);
    EXPECT_EQ(std::count(posts.begin(), posts.end(), "FORM2/110=0"), 0);
}

// The sender's handle last ran a pass of our own (exit code 41): a tick that
// starts the real sender leaves its code 0 there.
void markSenderHandle()
{
    gRelease = true;
    gSendChangesThread.start(heldPass, 0);
    gSendChangesThread.join();
}
bool senderStartedSinceMark()
{
    gSendChangesThread.join();
    return gSendChangesThread.exitCode() != 41;
}

TEST_F(Form2Timer, ASenderStartsOnlyWhenTheOpenLeaguesQueueHoldsFiles)
{
    struct Case {
        const char* name;
        const char* queue;
        bool pending;
        const char* pendingLeague; // "" the open league
        int adminMode;
        bool started;
    } cases[] = {
        {"nothing pending", "C|", false, "", 0, false},
        {"pending team file", "C|", true, "", 0, true},
        {"pending draft card and ballot", "D|B|", true, "", 0, true},
        {"only the outdated-results mark", "Z|", true, "", 0, false},
        {"empty queue", "", true, "", 0, false},
        {"another league's changes", "C|", true, "Elsewhere", 0, false},
        {"administrator mode", "C|", true, "", 1, false},
    };
    for (const Case& c : cases) {
        markSenderHandle();
        gAdminMode = c.adminMode;
        sendQueueOverwrite(gLeagueAlias, c.queue);
        setPendingSend(c.pending, *c.pendingLeague ? c.pendingLeague : gLeagueAlias);
        tick();
        EXPECT_EQ(senderStartedSinceMark(), c.started) << c.name;
    }
    gAdminMode = 0;
}

TEST_F(Form2Timer, AnEmptyQueueClearsThePendingFlagInsteadOfStartingASender)
{
    markSenderHandle();
    sendQueueOverwrite(gLeagueAlias, "Z|");
    setPendingSend(true, gLeagueAlias);
    tick();
    EXPECT_FALSE(senderStartedSinceMark());
    EXPECT_FALSE(changesPending());
}

TEST_F(Form2Timer, NeverTwoSendersAtOnce)
{
    sendQueueOverwrite(gLeagueAlias, "C|");
    setPendingSend(true, gLeagueAlias);
    gRelease = false;
    ASSERT_TRUE(gSendChangesThread.start(heldPass, 0));
    tick(3);
    gRelease = true;
    gSendChangesThread.join();
    EXPECT_EQ(gSendChangesThread.exitCode(), 41); // no other pass ran after the held one
    tick();
    EXPECT_TRUE(senderStartedSinceMark());
}

TEST_F(Form2Timer, NoSenderWhileTheResultGetterOrATradeScanRuns)
{
    sendQueueOverwrite(gLeagueAlias, "C|");
    setPendingSend(true, gLeagueAlias);
    for (ServerThread* other : {&gGetResultsThread, &gTradeScanThread}) {
        markSenderHandle();
        gRelease = false;
        ASSERT_TRUE(other->start(heldPass, 0));
        tick();
        gRelease = true;
        other->join();
        EXPECT_FALSE(senderStartedSinceMark());
    }
}

// ---- Administrator buttons ------------------------------------------------------------

class Form2AdminPrompt : public SwitchWindowsFixture {
protected:
    void SetUp() override
    {
        SwitchWindowsFixture::SetUp();
        kit::test::clearScriptedDialogs();
        // hashes in the form of earlier versions (made outside this program):
        // a right phrase still matches them and puts the current form in their place
        regWriteString(HKEY_LOCAL_MACHINE, kProgramKey, kSetLocalAdminPhraseHash,
                       "00112233aabbccdd$a0ac687717e57d7c3180631daa10b23fc978e53b59ba562663f521a76015d1ec");
        regWriteString(HKEY_LOCAL_MACHINE, kProgramKey, kSetAdminPhraseHash,
                       "ffeeddcc00112233$a3552181039784424d4171acde0db95c9aec9c271a7662938bfd66455e2c17dc");
        kMainWindow.show(MainWindowControl::Admin, true);
        // the stand-in main window's button reaches the real window's prompt
        hlxtest::StandInWindows::realControls() = {MainWindowControl::Admin};
        kMainWindow.show(MainWindowControl::AuditLog, true);
    }
    void TearDown() override
    {
        kit::test::clearScriptedDialogs();
        SwitchWindowsFixture::TearDown();
    }
    // The user answers the input box with answer_ (empty: Cancel) and the
    // asked boxes are kept in asked_ as "title|prompt|default|masked".
    void click()
    {
        kit::test::scriptInputBox(answer_, answer_.empty());
        ASSERT_TRUE(kit::test::click(kMainWindow, MainWindowControl::Admin));
        for (const auto& r : kit::test::takeRecordedInputBoxes())
            asked_.push_back(r.title + "|" + r.prompt + "|" + r.defaultText + "|" + (r.masked ? "masked" : "shown"));
    }
    static std::string storedPhrase()
    {
        return regReadString(HKEY_LOCAL_MACHINE, kProgramKey, "adminpassword");
    }
    static bool keyStoreHolds(const std::string& text)
    {
        return hlxtest::readFile(registryFile(HKEY_LOCAL_MACHINE)).find(text) != std::string::npos;
    }

    std::string answer_;
    std::vector<std::string> asked_;
};

TEST_F(Form2AdminPrompt, AsksWithItsOwnTitleAndPrompt)
{
    answer_ = "";
    click();
    ASSERT_EQ(asked_.size(), 1u);
    EXPECT_EQ(asked_[0], " Admin Status|Enter the admin password granted by the HLX Commissioner in order to become a "
                         "commissioner of your league): ||masked");
    // an empty answer changes nothing
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
    EXPECT_EQ(storedPhrase(), "");
    EXPECT_TRUE(kMainWindow.visible(MainWindowControl::AuditLog));
}

TEST_F(Form2AdminPrompt, InvalidPhraseIsNotKeptAndSwitchesTheAdministratorControlsOff)
{
    // what an earlier right phrase left goes as well
    regWriteString(HKEY_LOCAL_MACHINE, kProgramKey, "adminpassword", programSetting(kSetAdminPhraseHash));
    answer_ = "not a phrase";
    kit::test::scriptAnswer("OK");
    click();
    auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Admin Password");
    EXPECT_EQ(boxes[0].text, "You entered an invalid Password.{!}");
    EXPECT_EQ(storedPhrase(), "");
    EXPECT_EQ(gAdminPhrase, "");
    EXPECT_FALSE(keyStoreHolds("not a phrase"));
    EXPECT_EQ(adminEntryOf(storedPhrase()), AdminEntry::None); // administrator mode stays off at the next start
    EXPECT_FALSE(kMainWindow.visible(MainWindowControl::AuditLog));
    EXPECT_FALSE(kMainWindow.visible(MainWindowControl::Admin));
    EXPECT_FALSE(kMainWindow.enabled(MainWindowControl::TeamCombo));
    EXPECT_TRUE(wasPosted("FORM2/255=0"));
    EXPECT_FALSE(wasPosted("FORM1/255=0"));
}

TEST_F(Form2AdminPrompt, AcceptedPhrasesAskForARestart)
{
    struct Case {
        const char* phrase;
        bool auditShown;
        const char* setting;
        AdminEntry entry;
    } cases[] = {{"local words", false, kSetLocalAdminPhraseHash, AdminEntry::Local},
                 {"full words", true, kSetAdminPhraseHash, AdminEntry::Full}};
    for (const Case& c : cases) {
        clearPosts();
        answer_ = c.phrase;
        kMainWindow.enable(MainWindowControl::TeamCombo, false);
        kit::test::scriptAnswer("OK");
        click();
        auto boxes = kit::test::takeRecordedBoxes();
        ASSERT_EQ(boxes.size(), 1u) << c.phrase;
        EXPECT_EQ(boxes[0].title, "Admin Password");
        EXPECT_EQ(boxes[0].text, "You must now Exit and Restart this software{!}");
        // only the hash the phrase matched is kept, in its current form
        const std::string hash = regReadString(HKEY_LOCAL_MACHINE, kProgramKey, c.setting);
        EXPECT_EQ(hash.rfind("$argon2id$", 0), 0u) << hash;
        EXPECT_TRUE(phraseMatchesHash(c.phrase, hash));
        EXPECT_EQ(storedPhrase(), hash);
        EXPECT_EQ(gAdminPhrase, hash);
        EXPECT_EQ(adminEntryOf(storedPhrase()), c.entry);
        EXPECT_FALSE(keyStoreHolds(c.phrase));
        EXPECT_EQ(kMainWindow.visible(MainWindowControl::AuditLog), c.auditShown) << c.phrase;
        EXPECT_TRUE(kMainWindow.visible(MainWindowControl::Admin));
        EXPECT_TRUE(kMainWindow.enabled(MainWindowControl::TeamCombo));
        EXPECT_TRUE(wasPosted("FORM2/255=0"));
        EXPECT_TRUE(wasPosted("FORM1/255=0")) << c.phrase;
    }
}

TEST(LocalAdminPhrase, DefaultsFileHashIsUsedWhileTheKeyStoreHoldsNone)
{
    hlxtest::TempDir tmp;
    ::setenv("HLX_REGISTRY_DIR", (tmp.path() / "reg").c_str(), 1);
    ::setenv("HLX_DEFAULTS_FILE", (tmp.path() / "none.ini").c_str(), 1);
    reloadProgramDefaults();
    EXPECT_FALSE(localAdminPhraseMatches("ledgerlark")) << "a phrase matched with no hash set anywhere";
    tmp.write("defaults.ini", std::string(kSetLocalAdminPhraseHash) + "=" +
                                  "1a2b3c4d5e6f7081$d5937800c87d99a9271fe7b992437756cf952617a864e6b4a34319a2e25fb56c\n");
    ::setenv("HLX_DEFAULTS_FILE", (tmp.path() / "defaults.ini").c_str(), 1);
    reloadProgramDefaults();
    EXPECT_TRUE(localAdminPhraseMatches("ledgerlark"));
    EXPECT_FALSE(localAdminPhraseMatches("ledgerlar"));
    EXPECT_FALSE(localAdminPhraseMatches(""));
    regWriteString(HKEY_LOCAL_MACHINE, kProgramKey, kSetLocalAdminPhraseHash, adminPhraseHash("other"));
    EXPECT_FALSE(localAdminPhraseMatches("ledgerlark"));
    EXPECT_TRUE(localAdminPhraseMatches("other"));
    ::unsetenv("HLX_DEFAULTS_FILE");
    ::unsetenv("HLX_REGISTRY_DIR");
    reloadProgramDefaults();
}

TEST_F(SwitchWindowsFixture, AuditButtonOpensTheDiagnosticsLogOfTheDataFolder)
{
    std::vector<std::string> opened;
    moduleServices().openExternal = [&](const std::string& path) {
        opened.push_back(path);
        return true;
    };
    hlxtest::StandInWindows::realControls() = {MainWindowControl::AuditLog};
    ASSERT_TRUE(kit::test::click(kMainWindow, MainWindowControl::AuditLog));
    moduleServices().openExternal = nullptr;
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], (tmp_.path() / "data" / "audit.txt").string());
}

} // namespace

// ---- Trade alerts from a scan of the league server ----------------------------------------

#include "support/sqlfixture_server.h"
#include "platform/sqlkit.h"

namespace {

class ServerForm2TimerAlerts : public Form2Timer {
protected:
    void SetUp() override
    {
        Form2Timer::SetUp();
        SQL_Init(20, 3);
        SQL_ErrorClearAll();
        gLeagueAlias = hlxtest::uniqueName("ta");
        gLeague.gMyTeam = 5;
        gLeague.gPacketId = "2026.45";
        clearTradeScanAlert();
    }
    void TearDown() override
    {
        if (haveEnv_)
            hlxtest::adminExec(env_, "DELETE FROM `trades8` WHERE `league` = '" + gLeagueAlias + "'");
        clearTradeScanAlert();
        SQL_ErrorClearAll();
        Form2Timer::TearDown();
    }
    void offer(int to, int from, int updated, const std::string& tradeStr)
    {
        hlxtest::adminExec(env_, "INSERT INTO `trades8`(`league`,`toTeam`,`fromTeam`,`updated`,`tradeStr`) "
                                 "VALUES ('" + gLeagueAlias + "'," + std::to_string(to) + "," + std::to_string(from) +
                                     "," + std::to_string(updated) + ",'" + tradeStr + "')");
    }
    hlxtest::LeagueServerEnv env_;
    bool haveEnv_ = false;
};

TEST_F(ServerForm2TimerAlerts, NewAndChangedOffersRaiseBothAlertsInOneTick)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    env_ = env;
    haveEnv_ = true;
    const auto& account = hlxtest::sharedOwnerAccount(env);
    hlxtest::pointServerLinkAt(env, account);
    gUserName = account.user;
    hlxtest::giveTeam(env, account.user, gLeagueAlias, 5); // offers to team 5 are the owner's
    offer(5, 2, 2, "T1,p1,{SE}");     // a new offer to the owner
    offer(5, 3, 1, "T2,p2,{SE}{WI}"); // an offer whose status changed
    TradeScanner(2, "1 - Yes");
    ASSERT_TRUE(tradeScanState().gTradeScanFound);
    ASSERT_TRUE(tradeScanState().gTradeScanChanged);
    const std::string league = gLeagueAlias;

    kit::test::scriptAnswer("OK");
    tick();

    const auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].parentForm, "FORM2"); // the manager controls are not open
    EXPECT_EQ(boxes[0].title, "Trade Alert!");
    EXPECT_EQ(boxes[0].text, "You have one or more new trade offers in this league. Details can be viewed in the "
                             "Trade Negotiator window inside the Manager Suite.{!}");
    const auto notes = form2TrayNotes();
    ASSERT_GE(notes.size(), 2u);
    EXPECT_EQ(notes[notes.size() - 2], "Halcyra Sim Dozidevo/B/ALERT! You have one or more updated trade offers in the " +
                                           league + " league.//Halcyra Sim Dozidevo{!}");
    EXPECT_EQ(notes[notes.size() - 1], "Halcyra Sim Dozidevo/B/ALERT! You have one or more new trade offer(s) in the " +
                                           league + " league.//Halcyra Sim Dozidevo{!}");
    EXPECT_EQ(kMainWindow.text(MainWindowControl::TradeText), "ALERT! You have one or more updated trade offers in the " + league +
                                                  " league. Details can be viewed in the Trade Negotiator inside "
                                                  "Manager Suite.");
    EXPECT_FALSE(tradeScanState().gTradeScanFound);
    EXPECT_FALSE(tradeScanState().gTradeScanChanged);

    // the next tick raises nothing
    tick();
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
    EXPECT_EQ(form2TrayNotes(), notes);
}

// The alert reaches the owner as a balloon of the main window's tray icon
// where the desktop has one, and through the main window's status text where
// it has none (the offscreen desktop, a bare X server).
TEST_F(ServerForm2TimerAlerts, ChangedOfferIsABalloonOrTheStatusText)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    env_ = env;
    haveEnv_ = true;
    const auto& account = hlxtest::sharedOwnerAccount(env);
    hlxtest::pointServerLinkAt(env, account);
    gUserName = account.user;
    hlxtest::giveTeam(env, account.user, gLeagueAlias, 5);
    const std::string league = gLeagueAlias;
    const std::string message = "ALERT! You have one or more updated trade offers in the " + league + " league.";
    for (const bool tray : {true, false}) {
        SCOPED_TRACE(tray ? "with a tray" : "without a tray");
        kit::test::simulateTray(tray);
        kit::test::takeBalloons();
        kit::setText("FORM2", 270, "");
        hlxtest::adminExec(env_, "DELETE FROM `trades8` WHERE `league` = '" + gLeagueAlias + "'");
        offer(5, 3, 1, "T2,p2,{SE}{WI}");
        TradeScanner(2, "1 - Yes");
        ASSERT_TRUE(tradeScanState().gTradeScanChanged);
        tick();
        const auto balloons = kit::test::takeBalloons();
        ASSERT_EQ(balloons.size(), 1u);
        EXPECT_EQ(balloons[0].form, "FORM2");
        EXPECT_EQ(balloons[0].shown, tray);
        EXPECT_EQ(balloons[0].parsed.title, "Halcyra Sim Dozidevo");
        EXPECT_EQ(balloons[0].parsed.message, message);
        EXPECT_EQ(balloons[0].parsed.tip, "Halcyra Sim Dozidevo");
        EXPECT_EQ(balloons[0].parsed.symbol, '!');
        if (tray) {
            EXPECT_TRUE(kit::trayHasIcon("FORM2")) << "the balloon puts the program's icon up";
        }
        EXPECT_EQ(kit::controlText("FORM2", 270), tray ? "" : message);
    }
    kit::test::simulateTray(false);
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

} // namespace
