// The simulation host control panel FORM40 offscreen, as a pager page,
// against the local league server with its custom host: the refresh's
// choices by day, the season-over state, the environment summary, the stored
// "Get results automatically" choice, the results fetch's pause of the
// panel's timer, Simulate Games played by the host, and the refusals (another
// owner's row, an empty alias, a league that is not custom).
#include "custom_control_fixture.h"

#include <csignal>
#include <cstdio>

#include "kit/timers.h"
#include "kit/units.h"
#include "support/formlook.h"
#include "support/real_pointer.h"
#include "support/scope_exit.h"
#include "server/notices.h"
#include "windows/customleague/host_panel.h"
#include "windows/customleague/host_panel_controls.h"
#include "windows/portal/main_window_notices.h"

namespace fs = std::filesystem;

namespace {

using C = HostPanelControl;
using hlxtest::postedCount;
constexpr int kPager = 310;

class ServerHostPanel : public hlxtest::CustomControlWindows {
protected:
    // The loaded league: custom, NL 1930, today `today`, the owner's team 2.
    void loaded(const std::string& alias, int today, int rpl)
    {
        gLeagueAlias = alias;
        gLeagueDir = "Leagues\\" + alias + "\\";
        gLeague.gCustomLeague = 1;
        gLeague.gMyTeam = 2;
        gLeague.gSeasonGames = 154;
        gLeague.gPacketId = "5";
        gLeague.gTodayIndex = today;
        gLeague.gLeagueStructure.set(0, 0, 1);
        gLeague.gLeagueStructure.set(0, 1, 1930);
        gLeague.gLeagueStructure.set(2, 2, static_cast<int16_t>(rpl));
        gLeague.gLeagueStructure.set(5, 8, 2);
        gLeague.gDesignatedHitter = "N";
        for (int d = 1; d <= 211; ++d)
            gLeague.gDayDate.set(d, d <= 183 ? throughDayItem(d) : "Oct " + std::to_string(d - 183));
        gLeague.gTeamRecord.set(1, 2, 1, 5);
        gLeague.gTeamRecord.set(1, 2, 2, 4);
    }
    void open()
    {
        kit::formCreate("PanelHost", "PanelHost", 0, 0, 120, 36);
        kit::controlCreate("PanelHost", kPager, kit::ControlKind::Pager, "", 0, 0, 114, 34);
        standInForm("Form2", {});
        FORM40_Display("PanelHost", kPager);
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formExists(kHostPanel.name()));
        ASSERT_EQ(kit::pagerPage("PanelHost", kPager), kHostPanel.name());
    }
    void refresh()
    {
        kHostPanel.post(C::Form, kit::EvPosted, 0);
        kit::test::waitIdle();
    }
    void choose(C combo, const std::string& item)
    {
        const auto items = kHostPanel.items(combo);
        for (size_t k = 0; k < items.size(); ++k)
            if (items[k] == item)
                kHostPanel.select(combo, static_cast<int>(k));
    }
    static void notice(NoticeKind kind)
    {
        Notice n;
        n.kind = kind;
        drawNotice(n);
        kit::test::waitIdle();
    }
    void press(C button)
    {
        kit::test::sendEvent(kHostPanel, button, kit::EvClick, 0);
        kit::test::waitIdle();
    }
};

TEST_F(ServerHostPanel, ChoicesFollowTheDayAndTheSeason)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    account(env);
    const std::string alias = hlxtest::uniqueName("Hp");
    customRow(gUserId, alias, "Completed", "X", "5");
    loaded(alias, 1, 120);
    open();
    EXPECT_EQ(kHostPanel.text(C::LeagueName), alias);
    EXPECT_TRUE(kHostPanel.call(kit::timerRunning, C::Simulate));
    struct Case {
        int today, rpl;
        std::string first, last;
        int count;
        std::string rplShown, from;
    };
    const Case cases[] = {
        {1, 120, "Please Select...", "May 15", 46, "120", " Apr 1"},
        {170, 120, "Please Select...", "Sep 30", 15, "120", " Sep 17"},
        {185, 115, "Round 1", "Round 1", 1, "120", " Playoffs"},
        {194, 125, "Round 2", "Round 2", 1, "125", " Playoffs"},
        {190, 120, "Please Select...", "Please Select...", 1, "120", " Playoffs"},
        {12, 100, "Please Select...", "May 26", 46, "105", " Apr 12"},
    };
    for (const Case& c : cases) {
        loaded(alias, c.today, c.rpl);
        refresh();
        ASSERT_EQ(kHostPanel.itemCount(C::Through), c.count) << c.today;
        EXPECT_EQ(kHostPanel.itemText(C::Through, 0), c.first) << c.today;
        EXPECT_EQ(kHostPanel.itemText(C::Through, c.count - 1), c.last) << c.today;
        EXPECT_EQ(kHostPanel.text(C::Through), c.first) << c.today;
        EXPECT_EQ(kHostPanel.text(C::Rpl), c.rplShown) << c.today;
        EXPECT_EQ(kHostPanel.text(C::From), c.from) << c.today;
    }
    // day 190: no THROUGH date to play to
    loaded(alias, 190, 120);
    refresh();
    kit::test::scriptAnswer("OK");
    press(C::Simulate);
    const auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Sim Message");
    EXPECT_EQ(boxes[0].text, "Select a THROUGH date.");

    // the season played out and back at opening day
    loaded(alias, 1, 120);
    gLeague.gTeamRecord.set(1, 2, 1, 100);
    gLeague.gTeamRecord.set(1, 2, 2, 50);
    gLeague.gTeamRecord.set(1, 2, 3, 4);
    refresh();
    EXPECT_EQ(kHostPanel.text(C::From), " Season Over");
    EXPECT_EQ(kHostPanel.itemCount(C::Through), 0);
    EXPECT_EQ(kHostPanel.itemCount(C::Rpl), 0);
    EXPECT_FALSE(kHostPanel.enabled(C::Simulate));

    // the environment summary with an AI level the league does not know
    gLeague.gLeagueStructure.set(5, 8, 7);
    gLeague.gLeagueStructure.set(5, 7, 1);
    gLeague.gDesignatedHitter = "Y";
    refresh();
    EXPECT_NE(kHostPanel.text(C::Environment).find("Challenge Mode: On\r\nAI Level: Unknown\r\nDH: On"),
              std::string::npos)
        << kHostPanel.text(C::Environment);
}

TEST_F(ServerHostPanel, ResultsFetchPausesTheTimerAndClosingStoresTheChoice)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    account(env);
    const std::string alias = hlxtest::uniqueName("Hn");
    customRow(gUserId, alias, "Completed", "X", "5");
    loaded(alias, 20, 120);
    open();
    ASSERT_TRUE(kHostPanel.call(kit::timerRunning, C::Simulate));
    notice(NoticeKind::ResultsFetchStarted);
    EXPECT_FALSE(kHostPanel.call(kit::timerRunning, C::Simulate));
    notice(NoticeKind::ResultsFetchEnded);
    EXPECT_TRUE(kHostPanel.call(kit::timerRunning, C::Simulate));
    // new results refresh the panel: a day further on
    loaded(alias, 21, 120);
    notice(NoticeKind::NewResults);
    EXPECT_EQ(kHostPanel.text(C::From), " Apr 21");

    EXPECT_FALSE(kHostPanel.checked(C::AutoResults));
    kit::test::click(kHostPanel, C::AutoResults);
    kit::test::waitIdle();
    kit::formClose(kHostPanel.name());
    kit::test::waitIdle();
    EXPECT_EQ(regReadString(HKEY_CURRENT_USER, kProgramKey, "custom_auto"), " 1");
    // opened again, the box is ticked from the stored choice
    kit::formClose("PanelHost");
    kit::test::waitIdle();
    open();
    EXPECT_TRUE(kHostPanel.checked(C::AutoResults));
}

TEST_F(ServerHostPanel, SimulateGamesQueuesTheEventInOneUpdateAndTheHostPlaysIt)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    account(env);
    const std::string alias = hlxtest::uniqueName("Hs");
    const long long id = customRow(gUserId, alias, "Completed", "X", "5");
    // a trace of the update that queues the event: did the code come with its values?
    hlxtest::adminExec(env, "CREATE TRIGGER IF NOT EXISTS `test_queue_trace` BEFORE UPDATE ON `custom` FOR EACH ROW "
                            "SET NEW.`claimed` = IF(NEW.`sess_code` = 'W' AND NOT (OLD.`sess_code` <=> 'W') AND "
                            "NEW.`lg_alias` LIKE 'Hs%', IF(NEW.`sess_stop` <=> OLD.`sess_stop`, 'code-alone', "
                            "'together'), NEW.`claimed`)");
    loaded(alias, 12, 120);
    open();
    EXPECT_TRUE(kHostPanel.enabled(C::Simulate));
    EXPECT_NE(kHostPanel.text(C::Messages).find("Your games are finished"), std::string::npos)
        << kHostPanel.text(C::Messages);
    choose(C::Through, "Apr 20");
    choose(C::Rpl, "120");
    press(C::Simulate);
    hlxtest::adminExec(env, "DROP TRIGGER IF EXISTS `test_queue_trace`");
    EXPECT_EQ(column(id, "claimed"), "together");
    EXPECT_EQ(column(id, "sess_code"), "W");
    EXPECT_EQ(column(id, "sess_start"), "Apr 12");
    EXPECT_EQ(column(id, "sess_stop"), "Apr 20");
    EXPECT_EQ(column(id, "sess_rpl"), "120");
    EXPECT_EQ(kHostPanel.text(C::Messages).rfind("Your games Apr 12 - Apr 20 are queued for simulation. ", 0), 0u)
        << kHostPanel.text(C::Messages);
    EXPECT_FALSE(kHostPanel.enabled(C::Simulate));
    // the host takes it and plays it
    ASSERT_EQ(runCustomHost(env, "--once --step"), 0);
    EXPECT_EQ(column(id, "sess_code"), "P");
    refresh();
    EXPECT_EQ(kHostPanel.text(C::Playing).rfind("Playing", 0), 0u) << kHostPanel.text(C::Playing);
    ASSERT_EQ(runCustomHost(env, "--once --step"), 0);
    EXPECT_EQ(column(id, "sess_code"), "F");
}

TEST_F(ServerHostPanel, RequestsActOnlyOnTheOwnersRowAndRefusalsAreTold)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    account(env);
    // another owner's league of the same alias: never touched
    const std::string alias = hlxtest::uniqueName("Ho");
    const long long other = customRow(gUserId + 300000, alias, "Completed", "X", "5");
    loaded(alias, 12, 120);
    open();
    kit::test::scriptAnswer("Yes");
    press(C::Reset);
    EXPECT_EQ(column(other, "sess_code"), "X");
    EXPECT_NE(kHostPanel.text(C::Messages).find("nothing was changed"), std::string::npos)
        << kHostPanel.text(C::Messages);
    kit::test::takeRecordedBoxes();

    // Terminate with an empty alias removes nothing
    fs::create_directories(tmp_ / "data" / "Leagues" / "Kept");
    gLeagueAlias = "";
    kit::test::scriptAnswer("Yes");
    kit::test::scriptAnswer("OK");
    press(C::Terminate);
    auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].title, "Verify Terminatation");
    EXPECT_EQ(boxes[1].text, "We are unable to delete this league at the present time.");
    EXPECT_TRUE(fs::exists(tmp_ / "data" / "Leagues" / "Kept"));
    EXPECT_EQ(column(other, "sess_code"), "X");

    // a league that is not custom
    gLeagueAlias = "Heritage";
    gLeague.gCustomLeague = 0;
    refresh();
    EXPECT_EQ(kHostPanel.text(C::Messages),
              "The Heritage league is not a custom league and cannot be controlled by this panel.");
    for (C c : {C::Simulate, C::Reset, C::Terminate})
        EXPECT_FALSE(kHostPanel.enabled(c));
    EXPECT_FALSE(kHostPanel.call(kit::timerRunning, C::Simulate));
}

// Opened on a league that is not custom: no host stands behind the panel, and
// the buttons it cannot use look as disabled as they are, the first one too.
TEST_F(ServerHostPanel, ALeagueThatIsNotCustomShowsNoHostAndNoUsableButton)
{
    gLeagueAlias = "Heritage";
    gLeague.gCustomLeague = 0;
    open();
    EXPECT_EQ(kHostPanel.text(C::Messages),
              "The Heritage league is not a custom league and cannot be controlled by this panel.");
    EXPECT_EQ(kHostPanel.text(C::HostLabel), "HOST: N/A");
    for (C c : {C::Simulate, C::Reset, C::Terminate})
        EXPECT_FALSE(kHostPanel.enabled(c));
    // a button's face a little below its middle, near its left edge
    const auto face = [](C c) {
        const kit::Place p = kit::controlPlaceOf(kHostPanel.name(), kHostPanel.id(c));
        return hlxtest::formPixel(kHostPanel.name(), kit::columnsToPixels(p.column) + 4,
                                  kit::rowsToPixels(p.row + p.height * 0.6));
    };
    EXPECT_EQ(face(C::Simulate), face(C::Reset)) << "Simulate Games is drawn as the other disabled buttons";
}

// A custom league loaded after a league that is not custom: the panel no
// longer says no host serves it; the host named by the league's claim gives
// its status.
TEST_F(ServerHostPanel, ACustomLeagueAfterAnotherShowsItsHost)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    account(env);
    gLeagueAlias = "Heritage";
    gLeague.gCustomLeague = 0;
    open();
    ASSERT_EQ(kHostPanel.text(C::HostLabel), "HOST: N/A");
    const std::string alias = hlxtest::uniqueName("Hn");
    const long long id = customRow(gUserId, alias, "Completed", "X", "5");
    loaded(alias, 12, 120);
    refresh();
    EXPECT_EQ(kHostPanel.text(C::HostLabel), "HOST: READY");
    EXPECT_TRUE(kHostPanel.enabled(C::Simulate));

    const std::string host = "paneltest-" + std::to_string(::getpid()) + "-1";
    const hlxtest::AtScopeEnd dropHost(
        [&env, host] { hlxtest::adminExec(env, "DELETE FROM `host_status` WHERE `host` = '" + host + "'"); });
    hlxtest::adminExec(env, "INSERT INTO `host_status` (`host`,`status`) VALUES ('" + host + "','BUSY')");
    hlxtest::adminExec(env, "UPDATE `custom` SET `claimed` = '" + host + "-claim' WHERE `id` = " + std::to_string(id));
    refresh();
    EXPECT_EQ(kHostPanel.text(C::HostLabel), "HOST: BUSY");
}

// A league built before its host ran (the demo loads its own league's rows,
// which no host has claimed): the running custom host claims it, so that the
// panel tells the host's own status, offline once the host is stopped and
// ready once it runs again.
TEST_F(ServerHostPanel, TheRunningHostClaimsABuiltLeagueAndThePanelShowsItsStatus)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    account(env);
    const std::string alias = hlxtest::uniqueName("Hc");
    const long long id = customRow(gUserId, alias, "Completed", "X", "4");
    hlxtest::adminExec(env, "INSERT INTO `league` (`lgnm`,`status`,`tms`,`dh`,`is_private`) VALUES ('" + alias +
                                "','Active','16','N',1)");
    const hlxtest::AtScopeEnd dropLeague(
        [&env, alias] { hlxtest::adminExec(env, "DELETE FROM `league` WHERE `lgnm` = '" + alias + "'"); });
    hlxtest::adminExec(env, "UPDATE `custom` SET `built_lgid` = (SELECT `id` FROM `league` WHERE `lgnm` = '" + alias +
                                "') WHERE `id` = " + std::to_string(id));
    const auto claimOf = [&env, id] {
        return hlxtest::adminScalar(env, "SELECT COALESCE(`claimed`, '') FROM `custom` WHERE `id` = " +
                                             std::to_string(id));
    };
    loaded(alias, 12, 120);
    open();
    ASSERT_EQ(claimOf(), "");

    // the host running on, stopped by a signal once it has claimed the row
    const std::string start = "HLX_DATAGEN='" + std::string(hlxDatagen()) + "' '" +
                              std::string(HLX_SOURCE_DIR) + "/tools/league-server/custom-host' '" + env.serverDir +
                              "' --interval 0.2 > /dev/null 2>&1 & echo $!";
    FILE* started = ::popen(start.c_str(), "r");
    ASSERT_NE(started, nullptr);
    char pidText[32] = {};
    const bool read = std::fgets(pidText, sizeof pidText, started) != nullptr;
    ::pclose(started);
    const pid_t host = read ? static_cast<pid_t>(std::atol(pidText)) : 0;
    ASSERT_GT(host, 0);
    const bool claimed = hlxtest::waitFor([&] { return !claimOf().empty(); }, std::chrono::seconds(60),
                                          hlxtest::Pump::None, std::chrono::milliseconds(100));
    ::kill(host, SIGTERM);
    ASSERT_TRUE(claimed);
    const std::string claim = claimOf();
    const std::string key = claim.substr(0, claim.rfind('-'));
    ASSERT_TRUE(hlxtest::waitFor(
        [&] {
            return hlxtest::adminScalar(env, "SELECT `status` FROM `host_status` WHERE `host` = '" + key + "'") ==
                   "OFFLINE";
        },
        std::chrono::seconds(60), hlxtest::Pump::None, std::chrono::milliseconds(100)));
    refresh();
    EXPECT_EQ(kHostPanel.text(C::HostLabel), "HOST: OFFLINE");
    EXPECT_EQ(kHostPanel.text(C::Messages).rfind("Your simulation host is currently offline. You may still queue", 0),
              0u)
        << kHostPanel.text(C::Messages);

    ASSERT_EQ(runCustomHost(env, "--once"), 0);
    refresh();
    EXPECT_EQ(kHostPanel.text(C::HostLabel), "HOST: READY");
    EXPECT_EQ(kHostPanel.text(C::Messages).rfind("Your simulation host is ready.", 0), 0u)
        << kHostPanel.text(C::Messages);
}

TEST_F(ServerHostPanel, TerminateRemovesTheFolderThenMarksTheRowAndLeaves)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    account(env);
    const std::string alias = hlxtest::uniqueName("Ht");
    const long long id = customRow(gUserId, alias, "Completed", "X", "5");
    fs::create_directories(tmp_ / "data" / "Leagues" / alias);
    loaded(alias, 12, 120);
    open();
    kit::test::scriptAnswer("Yes");
    press(C::Terminate);
    EXPECT_FALSE(fs::exists(tmp_ / "data" / "Leagues" / alias));
    EXPECT_EQ(column(id, "sess_code"), "D");
    EXPECT_EQ(postedCount({"FORM2", 210, kit::EvPosted, 0}), 1);
}

} // namespace

namespace {

// Reset and Replay and Terminate League, enabled by the league's row, ask
// their question on a real click of the owner (the button as the window
// system hands the click to the program, on the panel's page).
TEST_F(ServerHostPanel, ResetAndTerminateAskOnARealClick)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    account(env);
    const std::string alias = hlxtest::uniqueName("Hr");
    const long long row = customRow(gUserId, alias, "Completed", "X", "5");
    loaded(alias, 12, 120);
    open();
    refresh();
    ASSERT_TRUE(kHostPanel.enabled(C::Reset)) << kHostPanel.text(C::Messages);
    ASSERT_TRUE(kHostPanel.enabled(C::Terminate));
    kit::test::takeRecordedBoxes();
    for (C c : {C::Reset, C::Terminate}) {
        SCOPED_TRACE(static_cast<int>(c));
        kit::test::scriptAnswer("No");
        ASSERT_TRUE(hlxtest::realClick(kHostPanel.name(), kHostPanel.id(c)));
        kit::test::waitIdle();
        EXPECT_EQ(kit::test::takeRecordedBoxes().size(), 1u) << "the click asked nothing";
    }
    EXPECT_EQ(column(row, "sess_code"), "X");
}

} // namespace
