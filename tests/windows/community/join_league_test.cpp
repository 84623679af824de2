// The join window FORM36 with its status window FORM36A, offscreen against
// the local league server and its join host: the installed-league counts, the
// league and franchise choice, the refusals of JOIN LEAGUE, and a whole join
// from the click to the hand-over to the league installer.
#include <gtest/gtest.h>

#include "kit/sound.h"
#include "kit/tray.h"
#include "platform/paths.h"

#include <QApplication>
#include <QTreeView>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "frame/dispatch.h"
#include "frame/globals.h"
#include "frame/random.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "kit/listview.h"
#include "kit/msgbox.h"
#include "kit/formref_driver.h"
#include "kit/testdriver.h"
#include "kit/timers.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "server/join.h"
#include "windows/community/chat_support.h"
#include "server/leaguelisting.h"
#include "support/sqlfixture_server.h"
#include "support/tempdir.h"
#include "frame/startup.h"
#include "leaguedata/leaguearrays.h"
#include "windows/pointerlooks.h"
#include "support/real_pointer.h"
#include "support/scope_exit.h"
#include "support/wait.h"
#include "windows/community/join_league.h"
#include "windows/community/join_league_controls.h"
#include "windows/community/join_league_handover.h"
#include "ui/module_services.h"
#include "windows/community/join_status_controls.h"
#include "windows/community/join_windows_fixture.h"
#include "app/registry_join.h"
#include "app/window_dispatch.h"

namespace fs = std::filesystem;

extern int gJoinInstallerWaitMs;

namespace {

// A click on one cell of the franchise list, as the user makes it.
void clickFranchiseCell(int row, int column)
{
    for (QWidget* w : QApplication::allWidgets())
        if (auto* v = qobject_cast<QTreeView*>(w))
            if (v->window()->windowTitle() == "Join a League" && v->model()->columnCount() == 8) {
                emit v->clicked(v->model()->index(row, column));
                kit::test::waitIdle();
                return;
            }
    ADD_FAILURE() << "no franchise list";
}

int indexOf(const std::vector<std::string>& items, const std::string& text)
{
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] == text)
            return static_cast<int>(i);
    return -1;
}

class ServerJoinWindow : public hlxtest::JoinWindowsTest {
protected:
    void SetUp() override
    {
        ::setenv("HLX_REGISTRY_DIR", (tmp_.path() / "reg").c_str(), 1);
        saved_ = {nb_data_loc, gUserName, gUserEmail, gInstallCode, gLeagueAlias};
        savedId_ = gUserId;
        nb_data_loc = tmp_.str() + "data/";
        fs::create_directories(tmp_ / "data/Leagues");
        JoinWindowsTest::SetUp();
        gJoinInstallerWaitMs = 0;
        clearLeagueInstallRequests();
        mwcRandom(1); // seeded from the processor's counters, as start-up does
    }
    void TearDown() override
    {
        JoinWindowsTest::TearDown();
        moduleServices() = ModuleServices{};
        nb_data_loc = saved_[0];
        gUserName = saved_[1];
        gUserEmail = saved_[2];
        gInstallCode = saved_[3];
        gLeagueAlias = saved_[4];
        gUserId = savedId_;
        gRequestState = 0;
        gJoinInstallStr.clear();
        ::unsetenv("HLX_REGISTRY_DIR");
    }
    // Leagues on the server and folders here; an owner with an account row.
    void prepare(const hlxtest::LeagueServerEnv& env)
    {
        hlxtest::FixtureConnection admin(env);
        live_ = hlxtest::uniqueName("Live");
        open_ = hlxtest::uniqueName("Open");
        part_ = open_ + " Stars"; // holds the name of an installed league
        gone_ = hlxtest::uniqueName("Gone");
        custom_ = hlxtest::uniqueName("Cust");
        for (const std::string& l : {live_, open_, part_})
            admin.exec("INSERT INTO `league` (`lgnm`,`ai_level`,`status`) VALUES ('" + l + "','2','Open')");
        admin.exec("INSERT INTO `property` (`userid`,`lg`,`alias`) VALUES (77,'Custom','" + custom_ + "')");
        admin.exec("INSERT INTO `property` (`userid`,`lg`,`alias`,`tm`,`tmlong`,`loc`,`park`,`prefix`,`suffix`) "
                   "VALUES (0,'" + part_ + "','" + part_ + "',1,'Keystones','East','Shibe, Park','',''),"
                   "(0,'" + part_ + "','" + part_ + "',2,'Quakers','West','Baker Bowl','Philadelphia',''),"
                   "(0,'" + part_ + "','" + part_ + "',3,'Athletics','West','Columbia','Philadelphia','Athletics')");
        gUserId = std::atol(
            admin.scalar("SELECT COALESCE(MAX(`userid`),5000)+1+FLOOR(RAND()*1000) FROM `member`").c_str());
        gUserName = hlxtest::uniqueName("jw");
        gUserEmail = "jw@example.test";
        gInstallCode = "code-" + gUserName;
        admin.exec("INSERT INTO `member` (`userid`,`username`,`email`,`install_code`) VALUES (" +
                   std::to_string(gUserId) + ",'" + gUserName + "','" + gUserEmail + "','" + gInstallCode + "')");
        for (const std::string& l : {live_, gone_, custom_, open_})
            fs::create_directories(tmp_ / "data/Leagues" / l);
        leagueListing();
        // the owner's own account, its install code the password
        hlxtest::createOwnerAccount(env, gUserName, gInstallCode, gUserId);
        hlxtest::pointServerLinkAt(env, hlxtest::OwnerAccount{gUserName, gInstallCode});
        dbPoolInit();
    }
    void open()
    {
        FORM36_Display("Form1");
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formExists(kJoinLeague.name()));
    }
    void choosePublic(const std::string& league)
    {
        const int i = indexOf(kJoinLeague.items(JoinLeagueControl::PublicLeagues), league);
        ASSERT_GT(i, 0) << league;
        kit::test::chooseItem(kJoinLeague, JoinLeagueControl::PublicLeagues, i);
        kit::test::waitIdle();
    }
    int rowOf(const std::string& team)
    {
        for (int r = 0; r < kJoinLeague.call(kit::lvRowCount, JoinLeagueControl::Franchises); ++r)
            if (kJoinLeague.call(kit::lvCell, JoinLeagueControl::Franchises, r, 2) == " " + team)
                return r;
        return -1;
    }
    std::string label(JoinLeagueControl c) { return kJoinLeague.text(c); }

    hlxtest::TempDir tmp_;
    std::array<std::string, 5> saved_;
    long savedId_ = 0;
    std::string live_, open_, part_, gone_, custom_;
};

TEST_F(ServerJoinWindow, LoadCountsWholeLeaguesAndOffersTheOthers)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    prepare(env);
    open();
    // installed: live_ and open_ hosted, gone_ not hosted, custom_ a custom league
    EXPECT_EQ(label(JoinLeagueControl::LiveCount), "2");
    EXPECT_EQ(label(JoinLeagueControl::DefunctCount), "1");
    const auto publics = kJoinLeague.items(JoinLeagueControl::PublicLeagues);
    ASSERT_FALSE(publics.empty());
    EXPECT_EQ(publics[0], "Please Select...");
    EXPECT_EQ(indexOf(publics, live_), -1);
    EXPECT_EQ(indexOf(publics, open_), -1);
    EXPECT_GT(indexOf(publics, part_), 0); // a name holding an installed league's name stays whole
    EXPECT_FALSE(kJoinLeague.enabled(JoinLeagueControl::PrivateLeagues));
    EXPECT_EQ(kJoinLeague.text(JoinLeagueControl::Email), gUserEmail);
    EXPECT_EQ(label(JoinLeagueControl::Status), "Select a public or\nprivate league to begin.");
    bool charterFound = false;
    for (int r = 0; r < kJoinLeague.call(kit::lvRowCount, JoinLeagueControl::Charters); ++r)
        if (kJoinLeague.call(kit::lvCell, JoinLeagueControl::Charters, r, 0) == " " + part_) {
            charterFound = true;
            EXPECT_EQ(kJoinLeague.call(kit::lvCell, JoinLeagueControl::Charters, r, 1), " Ambitious");
        }
    EXPECT_TRUE(charterFound);
}

// Every public league installed here already: the public list offers
// nothing, and the window says so where it asks for a choice. (Another
// suite's league made public meanwhile is installed too, and the window
// opened again.)
TEST_F(ServerJoinWindow, AnEmptyPublicListSaysNoLeagueIsOpen)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    prepare(env);
    const hlxtest::AtScopeEnd relist([] { leagueListing(); }); // the index as the data folder has it
    bool empty = false;
    for (int attempt = 0; attempt < 3 && !empty; ++attempt) {
        if (kit::formExists(kJoinLeague.name())) {
            kit::formClose(kJoinLeague.name());
            kit::test::waitIdle();
        }
        hlxtest::FixtureConnection admin(env);
        admin.exec("SET SESSION `group_concat_max_len` = 1048576");
        const std::string names =
            admin.scalar("SELECT GROUP_CONCAT(`lgnm` SEPARATOR '|') FROM `league` WHERE `is_private` = 0");
        // the installed-league index holds every one of them (more than the
        // data folder's listing takes in, when other suites left many)
        std::vector<std::string> installed;
        for (size_t start = 0; !names.empty() && start <= names.size();) {
            const size_t bar = std::min(names.find('|', start), names.size());
            if (bar > start)
                installed.push_back(names.substr(start, bar - start));
            start = bar + 1;
        }
        lgIndex.dim(ArrayBounds{1, static_cast<long>(installed.size()) + 1});
        for (size_t k = 0; k < installed.size(); ++k)
            lgIndex.set(static_cast<long>(k) + 1, installed[k]);
        gLeagueCount = static_cast<int>(installed.size());
        ASSERT_NO_FATAL_FAILURE(open());
        ASSERT_TRUE(hlxtest::waitFor([] { return kJoinLeague.enabled(JoinLeagueControl::PublicLeagues); }));
        kit::test::waitIdle();
        empty = kJoinLeague.items(JoinLeagueControl::PublicLeagues).size() == 1;
    }
    ASSERT_TRUE(empty) << "the public list kept leagues installed here";
    EXPECT_EQ(kJoinLeague.items(JoinLeagueControl::PublicLeagues), std::vector<std::string>{"Please Select..."});
    EXPECT_EQ(label(JoinLeagueControl::Status), "No public league is open\nfor you to join now.");
    EXPECT_TRUE(kJoinLeague.visible(JoinLeagueControl::Status));
    // the note shows whole in its label
    for (const kit::test::LayoutProblem& p : kit::test::layoutCheck(kJoinLeague.name()))
        EXPECT_NE(p.control, kJoinLeague.id(JoinLeagueControl::Status)) << kit::test::layoutProblemLine(kJoinLeague.name(), p);
}

// The prompt to choose a league stands until the owner chooses one (with the
// keyboard, on the public list) and comes back with "Please Select...".
TEST_F(ServerJoinWindow, ThePromptToChooseALeagueGoesOnceOneIsChosen)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    prepare(env);
    open();
    ASSERT_TRUE(hlxtest::waitFor([&] { return kJoinLeague.enabled(JoinLeagueControl::PublicLeagues); }));
    kit::test::waitIdle();
    ASSERT_EQ(label(JoinLeagueControl::Status), "Select a public or\nprivate league to begin.");
    EXPECT_TRUE(kJoinLeague.visible(JoinLeagueControl::Status));
    const int publics = kJoinLeague.id(JoinLeagueControl::PublicLeagues);
    ASSERT_TRUE(hlxtest::realKey(kJoinLeague.name(), publics, hlxtest::RealKey::Down));
    kit::test::waitIdle();
    ASSERT_EQ(kJoinLeague.selected(JoinLeagueControl::PublicLeagues), 1);
    EXPECT_FALSE(kJoinLeague.visible(JoinLeagueControl::Status)) << "the prompt stays under a chosen league";
    ASSERT_TRUE(hlxtest::realKey(kJoinLeague.name(), publics, hlxtest::RealKey::Home));
    kit::test::waitIdle();
    ASSERT_EQ(kJoinLeague.selected(JoinLeagueControl::PublicLeagues), 0);
    EXPECT_TRUE(kJoinLeague.visible(JoinLeagueControl::Status));
}

TEST_F(ServerJoinWindow, PictureButtonsLookPressedAndCombosShowTheProgramsPointer)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    hlxtest::ProgramCursors cursors;
    ASSERT_TRUE(cursors.loaded());
    prepare(env);
    open();
    kJoinLeague.enable(JoinLeagueControl::Join, true);
    for (JoinLeagueControl b : {JoinLeagueControl::Exit, JoinLeagueControl::Unlock, JoinLeagueControl::Join}) {
        SCOPED_TRACE(kJoinLeague.id(b));
        EXPECT_TRUE(hlxtest::pressedLookFollowsThePointer(kJoinLeague.name(), kJoinLeague.id(b)));
    }
    EXPECT_TRUE(kit::formExists(kJoinLeague.name())) << "letting go outside a button clicks nothing";

    struct Case {
        JoinLeagueControl control;
        bool leagueInstalled;
        int customPointers;
        int cursor;
    };
    const Case cases[] = {
        {JoinLeagueControl::PublicLeagues, false, 1, 17}, {JoinLeagueControl::PrivateLeagues, false, 1, 17},
        {JoinLeagueControl::PublicLeagues, true, 1, 0},   {JoinLeagueControl::Unlock, true, 1, 17},
        {JoinLeagueControl::Unlock, false, 0, 0},         {JoinLeagueControl::PublicLeagues, false, 0, 0},
    };
    const std::string first = lgIndex.value(1);
    for (const Case& k : cases) {
        SCOPED_TRACE(kJoinLeague.id(k.control));
        lgIndex.set(1, k.leagueInstalled ? "Alpha" : "");
        gCustomPointers = k.customPointers;
        kJoinLeague.enable(k.control, true);
        EXPECT_EQ(hlxtest::cursorOnEntering(kJoinLeague.name(), kJoinLeague.id(k.control)), k.cursor);
    }
    lgIndex.set(1, first);
    gCustomPointers = 1;
}

TEST_F(ServerJoinWindow, FranchiseClicksFollowTheLeagueNameRules)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    prepare(env);
    open();
    choosePublic(part_);
    EXPECT_TRUE(kJoinLeague.visible(JoinLeagueControl::AdoptedTeam));
    ASSERT_EQ(kJoinLeague.call(kit::lvRowCount, JoinLeagueControl::Franchises), 3);
    EXPECT_EQ(kJoinLeague.call(kit::lvCell, JoinLeagueControl::Franchises, rowOf("Keystones"), 4), " Shibe, Park");

    clickFranchiseCell(rowOf("Quakers"), 2); // prefix only
    EXPECT_EQ(label(JoinLeagueControl::CityPrefix), " Philadelphia");
    EXPECT_EQ(kJoinLeague.text(JoinLeagueControl::AdoptedTeam), " Quakers");
    EXPECT_NE(label(JoinLeagueControl::Guide).find("requires the prefix ' Philadelphia'"), std::string::npos);

    clickFranchiseCell(rowOf("Athletics"), 1); // prefix and suffix: the name is kept
    EXPECT_FALSE(kJoinLeague.visible(JoinLeagueControl::TeamName));
    EXPECT_EQ(kJoinLeague.text(JoinLeagueControl::TeamName), " Philadelphia  Athletics");
    EXPECT_EQ(kJoinLeague.text(JoinLeagueControl::AdoptedTeam), " Philadelphia  Athletics");

    clickFranchiseCell(rowOf("Keystones"), 3); // no prefix
    EXPECT_TRUE(kJoinLeague.visible(JoinLeagueControl::TeamName));
    EXPECT_EQ(kJoinLeague.text(JoinLeagueControl::AdoptedTeam), " Keystones");
    EXPECT_EQ(label(JoinLeagueControl::CityPrefix), " Philadelphia"); // stays until a league is chosen again

    clickFranchiseCell(rowOf("Keystones"), 0); // VIEW
    EXPECT_EQ(gProfileLeague, part_);
    EXPECT_EQ(gProfileTeamName, "Keystones");
    EXPECT_EQ(gProfileDivision, "East");
    EXPECT_EQ(gProfileTeamNo, 1);
    EXPECT_TRUE(kit::formExists("FORM37"));
    kit::formClose("FORM37");

    kit::test::chooseItem(kJoinLeague, JoinLeagueControl::PublicLeagues, 0);
    kit::test::waitIdle();
    EXPECT_FALSE(kJoinLeague.visible(JoinLeagueControl::AdoptedTeam));
}

TEST_F(ServerJoinWindow, JoinRefusalsComeInTheirOrder)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    prepare(env);
    open();
    struct Case {
        std::string typed;
        bool choose;
        std::string title;
        std::string text;
        bool stopBeep; // the kit's beep "S" sounds before the box
    };
    const Case cases[] = {
        {"", false, "Team Name", "You must change the name of your adopted team.", false},
        {"Ab", true, "Problem", "Team name either too long or too short", false},
        {"Big Philadelphia Nine", true, "Problem", "The city name ' Philadelphia' will be automatically added", false},
        {"Whiz Kids", false, "Problem", "Either you did not select a league or you selected more than one!", true},
    };
    kit::test::takeSounds();
    for (const Case& k : cases) {
        kit::test::chooseItem(kJoinLeague, JoinLeagueControl::PublicLeagues, 0);
        kit::test::waitIdle();
        if (k.choose) {
            choosePublic(part_);
            clickFranchiseCell(rowOf("Quakers"), 2);
        }
        kJoinLeague.setText(JoinLeagueControl::TeamName, k.typed);
        kit::test::scriptAnswer("OK");
        kit::test::click(kJoinLeague, JoinLeagueControl::Join);
        kit::test::waitIdle();
        auto boxes = kit::test::takeRecordedBoxes();
        ASSERT_EQ(boxes.size(), 1u) << k.typed;
        EXPECT_EQ(boxes[0].title, k.title) << k.typed;
        EXPECT_NE(boxes[0].text.find(k.text), std::string::npos) << boxes[0].text;
        EXPECT_TRUE(kJoinLeague.enabled(JoinLeagueControl::Join));
        const auto sounds = kit::test::takeSounds();
        EXPECT_EQ(sounds.size(), k.stopBeep ? 1u : 0u) << k.typed;
        if (k.stopBeep && !sounds.empty()) {
            EXPECT_TRUE(sounds[0].isBeep);
            EXPECT_EQ(sounds[0].what, "S");
        }
    }
    hlxtest::FixtureConnection admin(env);
    EXPECT_EQ(admin.scalar("SELECT COUNT(*) FROM `join` WHERE `userid`=" + std::to_string(gUserId)), "0");
}

TEST_F(ServerJoinWindow, JoinFromClickToTheInstallerWithTheHost)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    prepare(env);
    std::vector<std::string> installed;
    moduleServices().installerOpen = [](const std::string& alias) {
        // the installer validates the account: the account holds the new franchise
        gAccountLeagues = "Other|" + alias;
        gRequestState = 1;
    };
    moduleServices().installerContinue = [&installed](const std::string& alias) {
        installed.push_back(alias);
        gLeagueAlias = alias;
        gRequestState = 2;
    };
    open();
    choosePublic(part_);
    clickFranchiseCell(rowOf("Quakers"), 2);
    kJoinLeague.setText(JoinLeagueControl::TeamName, "  whiz   kids ");
    kit::test::scriptAnswer("Yes");
    kit::test::click(kJoinLeague, JoinLeagueControl::Join);
    kit::test::waitIdle();
    auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Verify Team Name");
    EXPECT_NE(boxes[0].text.find("\r\n\r\nPhiladelphia Whiz Kids"), std::string::npos);
    ASSERT_TRUE(kit::formExists(kJoinStatus.name()));
    EXPECT_FALSE(kJoinLeague.enabled(JoinLeagueControl::Join));
    EXPECT_EQ(gRequestPassCode.size(), 20u);
    EXPECT_TRUE(kJoinStatus.call(kit::timerRunning, JoinStatusControl::PollTimer));
    EXPECT_EQ(kJoinStatus.text(JoinStatusControl::SettingUp),
              "Setting up Philadelphia   whiz   kids in the " + part_ + " League . . .");

    hlxtest::FixtureConnection admin(env);
    auto rows = admin.query("SELECT `username`,`email`,`League`,`TeamName`,`Action`,`Adoption`,`Password` FROM `join` "
                            "WHERE `userid`=" + std::to_string(gUserId));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{gUserName, gUserEmail, part_, "Philadelphia Whiz Kids", "Pending",
                                                 " Quakers", gRequestPassCode}));

    const std::string host = std::string(HLX_SOURCE_DIR) + "/tools/league-server/join-host '" + env.serverDir + "' ";
    auto tick = [] {
        kit::test::sendEvent(kJoinStatus, JoinStatusControl::PollTimer, kit::EvTimer, 0);
        kit::test::waitIdle();
    };
    tick();
    EXPECT_EQ(kJoinStatus.text(JoinStatusControl::Status), "Waiting for processing ... ");
    ASSERT_EQ(std::system((host + "--once --step").c_str()), 0);
    tick();
    EXPECT_EQ(kJoinStatus.text(JoinStatusControl::Status), "Processing");
    ASSERT_EQ(std::system((host + "--once --step").c_str()), 0);
    tick();
    EXPECT_EQ(kJoinStatus.text(JoinStatusControl::Status), "Completed");
    EXPECT_FALSE(kJoinStatus.call(kit::timerRunning, JoinStatusControl::PollTimer));
    EXPECT_EQ(gJoinInstallStr, "PASS|*|" + part_); // the install code is not kept
    EXPECT_EQ(gJoinInstallStr.find(gInstallCode), std::string::npos);

    // the posted completion shortens the join window's timer; its tick hands over
    EXPECT_TRUE(kJoinLeague.call(kit::timerRunning, JoinLeagueControl::CompletionTimer));
    kit::test::scriptAnswer("OK");
    kit::test::takeBalloons();
    kit::test::sendEvent(kJoinLeague, JoinLeagueControl::CompletionTimer, kit::EvTimer, 0);
    kit::test::waitIdle();
    const auto balloons = kit::test::takeBalloons();
    ASSERT_EQ(balloons.size(), 1u) << "the launcher's tray note";
    EXPECT_TRUE(sameNameNoCase(balloons[0].form, "Form1"));
    EXPECT_EQ(balloons[0].parsed.title, "HLX Join League Request");
    EXPECT_EQ(balloons[0].parsed.message, "Your league is successfully installed. You may select the " + part_ +
                                             " league now from the dropdown control in the Program Launch Window");
    EXPECT_EQ(balloons[0].parsed.symbol, 'i');
    EXPECT_EQ(leagueInstallRequests(), (std::vector<std::string>{part_}));
    EXPECT_EQ(installed, (std::vector<std::string>{part_}));
    EXPECT_EQ(gRequestState, -1);
    EXPECT_TRUE(gJoinInstallStr.empty());
    EXPECT_FALSE(kit::formExists(kJoinLeague.name()));
    EXPECT_FALSE(kit::formExists(kJoinStatus.name()));
    boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "League Installation Complete");
    EXPECT_EQ(kit::msgBoxShownText(boxes[0].text), part_ + " has been successfully installed and is ready to use.");
    EXPECT_EQ(admin.scalar("SELECT COUNT(*) FROM `monitor` WHERE `userid`=" + std::to_string(gUserId) +
                           " AND `event`='" + part_ + " installed.'"),
              "1");
    EXPECT_EQ(admin.scalar("SELECT `tmname` FROM `property` WHERE `lg`='" + part_ + "' AND `tm`=2"),
              "Philadelphia Whiz Kids");
}

// The chat window closes while the join's request runs, and opens again
// once the owner closes the join window (its Exit pressed with the pointer).
TEST_F(ServerJoinWindow, TheChatTheJoinClosedOpensAgainWithTheJoinWindowsClose)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    prepare(env);
    kit::formCreate("FORM1", "Portal", 0, 0, 60, 30); // the launcher, a bare form
    open();
    FORM19_Display("Form1");
    kit::test::waitIdle();
    ASSERT_TRUE(kit::formExists("FORM19"));
    choosePublic(part_);
    clickFranchiseCell(rowOf("Quakers"), 2);
    kJoinLeague.setText(JoinLeagueControl::TeamName, "Whiz Kids");
    kit::test::scriptAnswer("Yes"); // "Verify Team Name"
    ASSERT_TRUE(hlxtest::realClick(kJoinLeague.name(), kJoinLeague.id(JoinLeagueControl::Join)));
    ASSERT_TRUE(hlxtest::waitFor([] { return kit::formExists(kJoinStatus.name()); })) << "the request was not filed";
    kit::test::waitIdle();
    EXPECT_FALSE(kit::formExists("FORM19")) << "the chat stayed open while the request runs";

    ASSERT_TRUE(hlxtest::realClick(kJoinLeague.name(), kJoinLeague.id(JoinLeagueControl::Exit)));
    ASSERT_TRUE(hlxtest::waitFor([] { return !kit::formExists(kJoinLeague.name()); })) << "the join window stayed";
    kit::test::waitIdle();
    EXPECT_TRUE(kit::formExists("FORM19")) << "the chat did not come back";
    kit::formClose("FORM19");
    kit::formClose(kJoinStatus.name());
    kit::test::waitIdle();
    kit::test::takeRecordedBoxes();
}

TEST_F(ServerJoinWindow, OpenEarlierRequestRefusesASecondOne)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    prepare(env);
    hlxtest::FixtureConnection admin(env);
    admin.exec("INSERT INTO `join` (`userid`,`Password`,`Action`,`installStr`) VALUES (" + std::to_string(gUserId) +
               ",'00000000000000000001','Problem','FAIL|Team taken, sorry')");
    open();
    choosePublic(part_);
    clickFranchiseCell(rowOf("Keystones"), 2);
    kJoinLeague.setText(JoinLeagueControl::TeamName, "Hilldale");
    kit::test::scriptAnswer("Yes");
    kit::test::scriptAnswer("YES");
    kit::test::scriptAnswer("OK");
    kit::test::click(kJoinLeague, JoinLeagueControl::Join);
    kit::test::waitIdle();
    auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[1].title, "Note Previous Failure Message!");
    EXPECT_NE(boxes[1].text.find("failure message: Team taken, sorry Please address"), std::string::npos);
    EXPECT_EQ(boxes[2].title, "Request Cancellation Suceeded");
    EXPECT_EQ(admin.scalar("SELECT COUNT(*) FROM `join` WHERE `userid`=" + std::to_string(gUserId)), "0");
    EXPECT_FALSE(kit::formExists(kJoinStatus.name()));
    EXPECT_TRUE(kJoinLeague.enabled(JoinLeagueControl::Join));
}

} // namespace
