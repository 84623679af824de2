// The owner's windows over "Get Sim Results" and over an import from the
// results archive: a window left open over an import shows the new day where
// it stood and on the tab it showed, with what it opened over it; a window of
// one thing chosen in its opener closes; a fetch that brings nothing, or that
// the owner cancels, leaves the windows as they were and the status says so;
// the team wire tells the day just loaded.
#include "windows/portal/main_window_fixture.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/registry_all.h"
#include "kit/controls.h"
#include "kit/formref_driver.h"
#include "kit/forms.h"
#include "kit/msgbox.h"
#include "kit/testdriver.h"
#include "leaguedata/teamaccess.h"
#include "platform/strings.h"
#include "server/resultgetter.h"
#include "server/serverjob.h"
#include "support/bytes.h"
#include "support/pointer_click.h"
#include "support/scope_exit.h"
#include "support/tempdir.h"
#include "windows/ballparks/park_diagram.h"
#include "windows/ballparks/park_diagram_controls.h"
#include "windows/community/results_archive.h"
#include "windows/community/results_archive_controls.h"
#include "windows/office/team_finances.h"
#include "windows/office/team_finances_controls.h"
#include "windows/office/values_table.h"
#include "windows/office/values_table_controls.h"
#include "windows/portal/import_windows.h"
#include "windows/portal/main_window_controls.h"

namespace {

namespace fs = std::filesystem;
using hlxtest::waitFor;
using C = TeamFinancesControl;

class ServerImportWindows : public hlxtest::MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // the program's windows, the index's league windows and the ones that
        // open again (the lists go back to what the other suites left at the end)
        savedLeague_ = leagueWindows();
        savedReopened_ = reopenedAfterImportWindows();
        registerAllWindows();
        // the installed module builds the team file is written under, as at start-up
        setVersionInfoSource([] { return std::string("1:1:1:1:1:1"); });
    }
    void TearDown() override
    {
        if (haveEnv_) {
            hlxtest::adminExec(env_, "DELETE FROM `blobs` WHERE `lg` = '" + alias_ + "'");
            hlxtest::adminExec(env_, "DELETE FROM `archive8` WHERE `league` = '" + alias_ + "'");
        }
        MainWindowFixture::TearDown();
        setVersionInfoSource(nullptr);
        setLeagueWindows(savedLeague_);
        setReopenedAfterImportWindows(savedReopened_);
    }

    // The main window opened on a league of six teams (the owner's team 2),
    // the packet waiting at the opening in and the opening's workers ended.
    void openOn(const hlxtest::LeagueServerEnv& env, std::uint64_t seed)
    {
        connect(env);
        options_.teams = 6;
        options_.myTeam = 2;
        options_.seed = seed;
        installPacket(options_);
        FORM2_Display("Form1");
        kit::test::waitIdle();
        ASSERT_TRUE(waitFor([] { return kMainWindow.itemCount(MainWindowControl::TeamCombo) == 6; },
                            std::chrono::minutes(3)));
        ASSERT_TRUE(waitFor([] { return !gTradeScanThread.isActive() && !gLogoSyncThread.isActive(); },
                            std::chrono::minutes(3)))
            << "the trade scan or the logo sync never ended";
    }

    // The league's result set of this seed waiting on the server: the newest
    // set, or a row of the league's archive.
    void publish(std::uint64_t seed, bool archived = false)
    {
        datagen::PacketOptions o = options_;
        o.seed = seed;
        o.alias = alias_;
        const datagen::GeneratedPacket set = datagen::generatePacket(o);
        const fs::path zip = tmp_.path() / set.fileName;
        std::string error;
        ASSERT_TRUE(datagen::writeZipArchive(zip, set.members, &error)) << error;
        const std::string bytes = hlxtest::sqlBytes(hlxtest::readFile(zip));
        if (archived) {
            hlxtest::adminExec(env_, "DELETE FROM `archive8` WHERE `league` = '" + alias_ + "'");
            hlxtest::adminExec(env_, "INSERT INTO `archive8` (`league`,`packet_name`,`box_name`,`packet_blob`,"
                                     "`box_blob`) VALUES ('" + alias_ + "','" + set.fileName + "','Box_1.csv'," +
                                         bytes + ",'')");
        } else {
            hlxtest::adminExec(env_, "DELETE FROM `blobs` WHERE `lg` = '" + alias_ + "'");
            hlxtest::adminExec(env_, "INSERT INTO `blobs` (`lg`,`typ`,`rFlag`,`name1`,`data1`) VALUES ('" + alias_ +
                                         "','Z','0','" + set.fileName + "'," + bytes + ")");
        }
        hlxtest::adminExec(env_, "UPDATE `property` SET `pass` = '" + set.ownerPassword + "' WHERE `alias` = '" +
                                     alias_ + "'");
        fs::remove(zip);
        published_ = set.league.gPacketId;
    }

    // "Get Sim Results" clicked, and its pass over.
    static void getSimResults()
    {
        ASSERT_TRUE(kit::test::click(kMainWindow, MainWindowControl::GetResults));
        ASSERT_TRUE(waitFor([] { return !gGetResultsThread.isActive(); }, std::chrono::minutes(5)))
            << "the result getter never ended";
        gGetResultsThread.waitForEnd([] { kit::test::waitIdle(); });
        kit::test::waitIdle();
    }

    // The team finances as the toolbar opens them, on their "Expenses" tab,
    // with the values table opened over them, each moved away from where it
    // opens.
    static void openFinances()
    {
        FORM42_Display("Form2");
        ASSERT_TRUE(kit::formExists(kTeamFinances.name()));
        kit::formPlace(kTeamFinances.name(), 7, 5, 120, 45);
        ASSERT_TRUE(kit::test::chooseItem(kTeamFinances, C::Tabs, kExpensesTab));
        FORM43_Display(kTeamFinances.name());
        ASSERT_TRUE(kit::formExists(kValuesTable.name()));
        kit::formPlace(kValuesTable.name(), 30, 9, 60, 30);
        kit::test::waitIdle();
    }

    // The club's figures the finances show.
    static std::string figures()
    {
        std::string shown;
        for (C c : {C::BalanceForward, C::SeasonRevenue, C::SeasonExpenses, C::CurrentBalance, C::NetWorth})
            shown += kTeamFinances.text(c) + "|";
        return shown;
    }

    // The finances are back on the tab the owner left them on, its ledger shown.
    static void expectExpensesTab()
    {
        EXPECT_EQ(kTeamFinances.selected(C::Tabs), kExpensesTab);
        EXPECT_TRUE(kit::layerVisible(kTeamFinances.name(), kExpensesTab + 1));
        EXPECT_FALSE(kit::layerVisible(kTeamFinances.name(), 1)) << "the overview shows under the expenses tab";
    }

    static void expectPlace(const std::string& form, double column, double row, double width, double height)
    {
        const kit::Place p = kit::formPlaceOf(form);
        EXPECT_DOUBLE_EQ(p.column, column) << form;
        EXPECT_DOUBLE_EQ(p.row, row) << form;
        EXPECT_DOUBLE_EQ(p.width, width) << form;
        EXPECT_DOUBLE_EQ(p.height, height) << form;
    }

    static constexpr int kExpensesTab = 2;
    datagen::PacketOptions options_;
    std::string published_;
    std::vector<std::string> savedLeague_, savedReopened_;
};

TEST_F(ServerImportWindows, AWindowLeftOpenShowsTheNewDayWhereItStood)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    ASSERT_NO_FATAL_FAILURE(openOn(env, 81));
    ASSERT_NO_FATAL_FAILURE(openFinances());
    // a window of the museum park chosen in the ballpark operations
    FORM41A_Display("Form2");
    ASSERT_TRUE(kit::formExists(kParkDiagram.name()));
    const std::string before = figures();
    ASSERT_NO_FATAL_FAILURE(publish(82));
    ASSERT_NE(published_, gLeague.gPacketId);

    ASSERT_NO_FATAL_FAILURE(getSimResults());
    ASSERT_EQ(gLeague.gPacketId, published_) << "the new set was not imported";
    ASSERT_TRUE(kit::formExists(kTeamFinances.name())) << "the finances did not open again";
    EXPECT_TRUE(kit::formExists(kValuesTable.name())) << "the values table did not open again over them";
    EXPECT_EQ(upperAscii(kit::formParent(kValuesTable.name())), kTeamFinances.name());
    expectPlace(kTeamFinances.name(), 7, 5, 120, 45);
    expectPlace(kValuesTable.name(), 30, 9, 60, 30);
    expectExpensesTab();
    // back in front of the main window, what was opened over the finances in front of them
    const std::vector<std::string> order = kit::formStackOrder();
    const auto rank = [&order](const std::string& form) {
        return std::find_if(order.begin(), order.end(),
                            [&form](const std::string& f) { return upperAscii(f) == upperAscii(form); }) -
               order.begin();
    };
    EXPECT_LT(rank(kValuesTable.name()), rank(kTeamFinances.name()));
    EXPECT_LT(rank(kTeamFinances.name()), rank(kMainWindow.formName()));
    EXPECT_FALSE(kit::formExists(kParkDiagram.name())) << "a window of a chosen park opened again without it";
    EXPECT_TRUE(heldLeagueWindows().empty());

    // what the window shows is the new day's: what it shows when opened now
    const std::string shown = figures();
    EXPECT_NE(shown, before);
    kit::formClose(kTeamFinances.name());
    kit::test::waitIdle();
    FORM42_Display("Form2");
    kit::test::waitIdle();
    EXPECT_EQ(figures(), shown);
}

TEST_F(ServerImportWindows, AFetchThatBringsNothingNewLeavesTheWindowsAsTheyWere)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    ASSERT_NO_FATAL_FAILURE(openOn(env, 91));
    struct Case {
        const char* name;
        bool samePublished; // the set loaded is on the server: the owner is asked, and cancels
    };
    for (const Case& c : {Case{"nothing on the server", false}, Case{"the overwrite cancelled", true}}) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(openFinances());
        const std::string before = figures();
        const std::string loaded = gLeague.gPacketId;
        if (c.samePublished) {
            ASSERT_NO_FATAL_FAILURE(publish(91));
            ASSERT_EQ(published_, loaded);
            kit::test::scriptAnswer("Cancel");
        } else {
            hlxtest::adminExec(env_, "DELETE FROM `blobs` WHERE `lg` = '" + alias_ + "'");
        }
        kit::test::takeRecordedBoxes();

        ASSERT_NO_FATAL_FAILURE(getSimResults());
        EXPECT_EQ(gLeague.gPacketId, loaded);
        if (c.samePublished) {
            const auto boxes = kit::test::takeRecordedBoxes();
            const bool asked = std::any_of(boxes.begin(), boxes.end(), [](const kit::test::RecordedBox& b) {
                return b.title == "Overwrite Warning!" && b.answer == "Cancel";
            });
            EXPECT_TRUE(asked) << "the owner was not asked about the set loaded before";
        }
        ASSERT_TRUE(kit::formExists(kTeamFinances.name()));
        EXPECT_TRUE(kit::formExists(kValuesTable.name()));
        expectPlace(kTeamFinances.name(), 7, 5, 120, 45);
        expectPlace(kValuesTable.name(), 30, 9, 60, 30);
        expectExpensesTab();
        EXPECT_EQ(figures(), before);
        EXPECT_TRUE(heldLeagueWindows().empty());
        kit::formClose(kTeamFinances.name());
        kit::test::waitIdle();
    }
}

TEST_F(ServerImportWindows, AnArchivedSetImportedShowsTheNewDayInTheWindowsLeftOpen)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    ASSERT_NO_FATAL_FAILURE(openOn(env, 71));
    ASSERT_NO_FATAL_FAILURE(openFinances());
    const std::string before = figures();
    ASSERT_NO_FATAL_FAILURE(publish(72, true));
    ASSERT_NE(published_, gLeague.gPacketId);

    FORM28_Display(kMainWindow.name());
    ASSERT_TRUE(waitFor([] { return kResultsArchive.itemCount(ResultsArchiveControl::ServerArchive) == 1; },
                        std::chrono::minutes(1)))
        << "the archive's listing never came";
    kResultsArchive.select(ResultsArchiveControl::ServerArchive, 0);
    kit::test::scriptAnswer("Get Sim Results"); // the owner says yes to overwriting his changes
    ASSERT_TRUE(kit::test::click(kResultsArchive, ResultsArchiveControl::GetResults));
    // the league windows close before the league is taken for the import
    EXPECT_FALSE(kit::formExists(kTeamFinances.name()));
    EXPECT_FALSE(kit::formExists(kValuesTable.name()));
    ASSERT_TRUE(waitFor([] { return gArchiveFetchBusy == 0; }, std::chrono::minutes(5)))
        << "the archive's import never ended";
    joinServerJobs();
    kit::test::waitIdle();

    ASSERT_EQ(gLeague.gPacketId, published_) << "the archived set was not imported";
    // the archive window stayed to say how it went
    ASSERT_TRUE(kit::formExists(kResultsArchive.name()));
    EXPECT_EQ(kResultsArchive.text(ResultsArchiveControl::ActionStatus),
              "Results processed successfully. Exit this window to continue.");
    ASSERT_TRUE(kit::formExists(kTeamFinances.name())) << "the finances did not open again";
    EXPECT_TRUE(kit::formExists(kValuesTable.name())) << "the values table did not open again over them";
    expectPlace(kTeamFinances.name(), 7, 5, 120, 45);
    expectPlace(kValuesTable.name(), 30, 9, 60, 30);
    expectExpensesTab();
    EXPECT_TRUE(heldLeagueWindows().empty());
    const std::string shown = figures();
    EXPECT_NE(shown, before);
    kit::formClose(kTeamFinances.name());
    kit::formClose(kResultsArchive.name());
    kit::test::waitIdle();
    FORM42_Display("Form2");
    kit::test::waitIdle();
    EXPECT_EQ(figures(), shown);
}

// "Get Sim Results" pressed with the pointer and a question about the sets
// on the server cancelled: nothing is downloaded, and the status under the
// button says so instead of still retrieving.
TEST_F(ServerImportWindows, ACancelledFetchSaysTheLoadedResultsAreKept)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    ASSERT_NO_FATAL_FAILURE(openOn(env, 93));
    struct Case {
        const char* name;
        const char* question;
        bool twoSets; // a championship and a rollover set both wait, else the set loaded is offered again
    };
    for (const Case& c : {Case{"the overwrite cancelled", "Overwrite Warning!", false},
                          Case{"the choice of two sets cancelled", "Season Rollover or Championship Results?", true}}) {
        SCOPED_TRACE(c.name);
        const std::string loaded = gLeague.gPacketId;
        ASSERT_NO_FATAL_FAILURE(publish(93));
        ASSERT_EQ(published_, loaded);
        if (c.twoSets)
            hlxtest::adminExec(env_, "UPDATE `blobs` SET `rFlag` = '1', `name2` = `name1`, `data2` = `data1` WHERE `lg` = '" +
                                         alias_ + "'");
        kit::test::takeRecordedBoxes();
        kit::test::scriptAnswer("Cancel");

        ASSERT_TRUE(hlxtest::pointerClick(kMainWindow, MainWindowControl::GetResults));
        ASSERT_TRUE(waitFor([] { return !gGetResultsThread.isActive(); }, std::chrono::minutes(5)))
            << "the result getter never ended";
        gGetResultsThread.waitForEnd([] { kit::test::waitIdle(); });
        kit::test::waitIdle();

        const auto boxes = kit::test::takeRecordedBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, c.question);
        EXPECT_EQ(gLeague.gPacketId, loaded);
        EXPECT_EQ(kMainWindow.text(MainWindowControl::StatusText), kFetchCancelledStatus);
        EXPECT_EQ(kMainWindow.text(MainWindowControl::GetResults), "   Get Sim Results");
    }
}

// The league's wire as the server keeps it: the owner's team's items, one a
// sim day, the newest first. After "Get Sim Results" (pressed with the
// pointer) the team wire shows the day just loaded, not the one the session
// opened on.
TEST_F(ServerImportWindows, TheTeamWireTellsTheDayJustLoaded)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    constexpr int kOwnersTeam = 2; // as openOn makes the league
    const auto wireItem = [&](int hoursAgo, const std::string& item) {
        hlxtest::adminExec(env, "INSERT INTO `sim_daily` (`league`,`team`,`stamp`,`item`) VALUES ('" + alias_ + "'," +
                                    std::to_string(kOwnersTeam) + ",NOW() - INTERVAL " + std::to_string(hoursAgo) +
                                    " HOUR,'" + item + "')");
    };
    hlxtest::AtScopeEnd wireGone(
        [&] { hlxtest::adminExec(env, "DELETE FROM `sim_daily` WHERE `league` = '" + alias_ + "'"); });
    wireItem(30, "The club is 49 wins into the season.");
    ASSERT_NO_FATAL_FAILURE(openOn(env, 95));
    const auto wire = [] { return kMainWindow.text(MainWindowControl::TeamWire); };
    ASSERT_TRUE(waitFor([&] { return wire() == "\x95 The club is 49 wins into the season."; }, std::chrono::minutes(1)))
        << wire();

    // the league sims the next day: its set waits, its wire item comes
    ASSERT_NO_FATAL_FAILURE(publish(96));
    ASSERT_NE(published_, gLeague.gPacketId);
    wireItem(1, "The club is 50 wins into the season.");
    ASSERT_TRUE(hlxtest::pointerClick(kMainWindow, MainWindowControl::GetResults));
    ASSERT_TRUE(waitFor([] { return !gGetResultsThread.isActive(); }, std::chrono::minutes(5)))
        << "the result getter never ended";
    gGetResultsThread.waitForEnd([] { kit::test::waitIdle(); });
    ASSERT_EQ(gLeague.gPacketId, published_) << "the new set was not imported";
    EXPECT_TRUE(waitFor(
        [&] {
            kit::test::waitIdle();
            return wire().rfind("\x95 The club is 50 wins into the season.", 0) == 0;
        },
        std::chrono::minutes(1)))
        << "the team wire still tells the day the session opened on: " << wire();
}

} // namespace
