// The single-season records window FORM48: its opening without record files,
// the category lists' choices (all four lists, the Team Miscellaneous list's
// switch to the team records), the Team Records tab's Defense list, the
// reload, the painters; and, against the league server, the Update command:
// both files loaded, a missing league row, both questions failing, a
// transfer cut short, and a click while the server cannot be reached.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/registry_reports.h"
#include "app/window_dispatch.h"
#include "datagen/lib/records.h"
#include "frame/globals.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/listview.h"
#include "kit/ownerdraw.h"
#include "kit/pictures.h"
#include "kit/formref_driver.h"
#include "kit/testdriver.h"
#include "kit/units.h"
#include "platform/atomic_write.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "support/bytes.h"
#include "support/cuttingproxy.h"
#include "support/real_pointer.h"
#include "support/sqlfixture_server.h"
#include "support/programstate.h"
#include "support/tempdir.h"
#include "ui/palette.h"
#include "windows/reports/season_records.h"

namespace {

namespace fs = std::filesystem;
using C = SeasonRecordsControl;
constexpr auto& W = kSeasonRecords;
constexpr const char* kAlias = "Recordia";

const C kLists[] = {C::LeagueIndividual, C::AllLeaguesIndividual, C::LeagueTeam, C::AllLeaguesTeam};

int rows(C list) { return kit::lvRowCount(W.name(), W.id(list)); }
std::string cell(C list, int row, int column) { return kit::lvCell(W.name(), W.id(list), row, column); }

class SeasonRecords : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        registerReportsWindows();
        definePalette();
    }
    void SetUp() override
    {
        saved_ = {nb_data_loc, gLeagueAlias, gLeagueDir};
        nb_data_loc = tmp_.str();
        gLeagueAlias = kAlias;
        gLeagueDir = leagueDirText(kAlias);
        fs::create_directories(tmp_.path() / "Leagues" / kAlias);
        fs::create_directories(tmp_.path() / "dat");
        kit::setCallbacks({nullptr, EZ_DesignWindow, EZ_Events});
    }
    void TearDown() override
    {
        kit::test::closeAllForms();
        kit::test::waitIdle();
        kit::setCallbacks({});
        nb_data_loc = saved_[0];
        gLeagueAlias = saved_[1];
        gLeagueDir = saved_[2];
    }
    fs::path leagueFile() const { return tmp_.path() / "Leagues" / kAlias / "LG_PERF.DB"; }
    fs::path allFile() const { return tmp_.path() / "dat" / "leaders.db"; }
    // The generated files of the league and of all leagues in place.
    void writeFiles()
    {
        ASSERT_TRUE(atomicWrite(leagueFile(), recordFileText(league_)));
        ASSERT_TRUE(atomicWrite(allFile(), recordFileText(all_)));
    }
    void open()
    {
        FORM48_Display("");
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formExists(W.name()));
    }
    // The four lists show the category: each list's rows are its table's.
    void expectCategory(int category, int teamRules = kRecordRulesIndividual)
    {
        const struct {
            C list;
            const RecordTable& table;
            RecordListKind kind;
        } lists[] = {{C::LeagueIndividual, league_.individual, RecordListKind::LeagueIndividual},
                     {C::AllLeaguesIndividual, all_.individual, RecordListKind::AllLeaguesIndividual},
                     {C::LeagueTeam, league_.team, RecordListKind::Team},
                     {C::AllLeaguesTeam, all_.team, RecordListKind::Team}};
        for (const auto& l : lists) {
            SCOPED_TRACE(W.id(l.list));
            const auto want = recordListRows(l.table, l.kind, category, teamRules);
            ASSERT_EQ(rows(l.list), static_cast<int>(want.size()));
            for (size_t r = 0; r < want.size(); ++r)
                EXPECT_EQ(kit::lvRow(W.name(), W.id(l.list), static_cast<int>(r)), want[r]);
        }
    }
    hlxtest::TempDir tmp_;
    std::vector<std::string> saved_;
    RecordTables league_ = datagen::seasonRecordTables(5, kAlias);
    RecordTables all_ = datagen::seasonRecordTables(5, "");
};

TEST_F(SeasonRecords, WithoutRecordFilesFourEmptyListsOfCategoryOne)
{
    open();
    EXPECT_EQ(W.text(C::Form), "Single Season Simulation Records");
    for (C list : kLists)
        EXPECT_EQ(rows(list), 0) << W.id(list);
    EXPECT_EQ(W.text(C::Status), "Click to update records");
    EXPECT_TRUE(W.layerVisible(1));
    EXPECT_FALSE(W.layerVisible(2));
    const struct {
        C control;
        int items;
        const char* first;
    } lists[] = {{C::Pitching, 30, "Earned Run Avg (175 IP)"},
                 {C::Offense, 35, "Batting Average"},
                 {C::Defense, 35, "Defensive Rating @ Catcher"},
                 {C::TeamMiscellaneous, 16, "Defensive Efficiency Rating"}};
    for (const auto& l : lists) {
        EXPECT_EQ(W.itemCount(l.control), l.items);
        EXPECT_EQ(W.itemText(l.control, 0), l.first);
        EXPECT_EQ(W.selected(l.control), -1);
        EXPECT_EQ(kit::test::hoverTooltip(W, l.control), "Click on a statistical category you want to see.");
    }
    EXPECT_EQ(kit::lvColumnTitle(W.name(), W.id(C::AllLeaguesIndividual), 4), "League");
    EXPECT_EQ(kit::lvColumnTitle(W.name(), W.id(C::LeagueTeam), 5), "Date Recorded");
}

TEST_F(SeasonRecords, WinsFillsAllFourListsAndClearsTheOtherChoices)
{
    writeFiles();
    open();
    expectCategory(1);
    ASSERT_TRUE(kit::test::chooseItem(W, C::Offense, 3));
    ASSERT_TRUE(kit::test::chooseItem(W, C::Pitching, 9));
    EXPECT_EQ(W.itemText(C::Pitching, 9), "Wins");
    expectCategory(10);
    EXPECT_EQ(trimBlanks(cell(C::LeagueIndividual, 0, 1)), "34");
    EXPECT_EQ(W.selected(C::Offense), -1);
    EXPECT_EQ(W.selected(C::Pitching), 9);
    // a batting average in thousandths, all four lists again
    ASSERT_TRUE(kit::test::chooseItem(W, C::Offense, 0));
    expectCategory(31);
    EXPECT_EQ(trimBlanks(cell(C::AllLeaguesIndividual, 0, 1)), ".421");
    EXPECT_EQ(W.selected(C::Pitching), -1);
}

// Opened from the main window's toolbar, with no EXIT of its own: Escape
// puts it away, with or without a window manager's title bar; the window
// that opened it stays.
TEST_F(SeasonRecords, EscapePutsItAwayOverTheWindowThatOpenedIt)
{
    writeFiles();
    constexpr const char* kOpener = "TESTFORM48OPENER";
    kit::formCreate(kOpener, "Opener", 0, 0, 60, 30);
    kit::formShow(kOpener, true);
    FORM48_Display(kOpener);
    kit::test::waitIdle();
    ASSERT_TRUE(kit::formExists(W.name()));
    ASSERT_TRUE(hlxtest::realKey(W.name(), W.id(C::LeagueIndividual), hlxtest::RealKey::Escape));
    kit::test::waitIdle();
    EXPECT_FALSE(kit::formExists(W.name()));
    EXPECT_TRUE(kit::formExists(kOpener));
}

TEST_F(SeasonRecords, HomeWinningPercentageShowsTheTeamRecordsInThreeDecimals)
{
    writeFiles();
    open();
    ASSERT_TRUE(kit::test::chooseItem(W, C::Pitching, 9));
    ASSERT_TRUE(kit::test::chooseItem(W, C::TeamMiscellaneous, 1));
    EXPECT_EQ(W.selected(C::Tabs), 1);
    EXPECT_TRUE(W.layerVisible(2));
    EXPECT_FALSE(W.layerVisible(1));
    EXPECT_EQ(W.selected(C::Pitching), -1);
    EXPECT_EQ(W.itemText(C::Defense, 0), "Fielding @ Catcher");
    for (C list : {C::LeagueTeam, C::AllLeaguesTeam}) {
        ASSERT_EQ(rows(list), 20);
        EXPECT_EQ(cell(list, 0, 1), maskText(0.772, "* #.000")) << W.id(list);
    }
    EXPECT_EQ(kit::lvRow(W.name(), W.id(C::LeagueTeam), 0),
              recordListRows(league_.team, RecordListKind::Team, 86, kRecordRulesTeamOnly)[0]);
    // the individual lists still show "Wins"
    EXPECT_EQ(kit::lvRow(W.name(), W.id(C::LeagueIndividual), 0),
              recordListRows(league_.individual, RecordListKind::LeagueIndividual, 10, 1)[0]);
}

TEST_F(SeasonRecords, TeamTabOffersTheTeamFieldingAndAReloadGoesBackToCategoryOne)
{
    writeFiles();
    open();
    ASSERT_TRUE(kit::test::chooseItem(W, C::Offense, 14)); // "Home Runs"
    ASSERT_TRUE(kit::test::chooseItem(W, C::Defense, 2));
    ASSERT_TRUE(kit::test::chooseItem(W, C::Tabs, 1));
    EXPECT_TRUE(W.layerVisible(2));
    ASSERT_EQ(W.itemCount(C::Defense), 19);
    EXPECT_EQ(W.itemText(C::Defense, 0), "Fielding @ Catcher");
    EXPECT_EQ(W.itemText(C::Defense, 7), "Fielding @ Right");
    EXPECT_EQ(W.itemText(C::Defense, 18), "Steal Attempts on Catcher");
    EXPECT_EQ(W.selected(C::Defense), -1);
    // the team lists still show the category last filled: 68
    EXPECT_EQ(cell(C::LeagueTeam, 0, 2), recordLineField(league_.team.entry(1, 68), 2));
    // team fielding 66 in thousandths
    ASSERT_TRUE(kit::test::chooseItem(W, C::Defense, 0));
    EXPECT_EQ(cell(C::AllLeaguesTeam, 0, 1), maskText(0.998, "* #.000"));

    // what the Update posts once its files are in: the window reads them again
    league_ = datagen::seasonRecordTables(6, kAlias);
    writeFiles();
    W.post(C::Form, kit::EvPosted, 0);
    kit::test::waitIdle();
    EXPECT_EQ(W.selected(C::Tabs), 1);
    EXPECT_TRUE(W.layerVisible(2));
    EXPECT_EQ(W.itemText(C::Defense, 0), "Defensive Rating @ Catcher");
    EXPECT_EQ(W.itemCount(C::Defense), 19);
    expectCategory(1);
    // back on the first tab the Defense list offers all 35 again
    ASSERT_TRUE(kit::test::chooseItem(W, C::Tabs, 0));
    EXPECT_EQ(W.itemCount(C::Defense), 35);
    EXPECT_TRUE(W.layerVisible(1));
}

// On either tab, with the categories of every list chosen, each of the four
// lists shows all its columns, titles and texts whole in its width, without
// scrolling across (the team lists ran their league and date recorded on past
// it), and each league caption stands over its list.
TEST_F(SeasonRecords, EveryListShowsItsColumnsWholeInItsWidthOnBothTabs)
{
    writeFiles();
    open();
    const kit::Place window = kit::formPlaceOf(W.name());
    const struct {
        int tab;
        C category; // a category list ...
        int item;   // ... and its item chosen
        C left, right;
    } cases[] = {
        {0, C::Pitching, 0, C::LeagueIndividual, C::AllLeaguesIndividual},
        {0, C::Offense, 14, C::LeagueIndividual, C::AllLeaguesIndividual},
        {1, C::Pitching, 0, C::LeagueTeam, C::AllLeaguesTeam},
        {1, C::TeamMiscellaneous, 1, C::LeagueTeam, C::AllLeaguesTeam},
        {1, C::Defense, 0, C::LeagueTeam, C::AllLeaguesTeam},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("tab " + std::to_string(c.tab + 1) + ", list " + std::to_string(W.id(c.category)) + " item " +
                     std::to_string(c.item));
        ASSERT_TRUE(kit::test::chooseItem(W, C::Tabs, c.tab));
        ASSERT_TRUE(kit::test::chooseItem(W, c.category, c.item));
        kit::test::waitIdle();
        ASSERT_TRUE(W.layerVisible(c.tab + 1));
        ASSERT_GT(rows(c.left), 0);
        ASSERT_GT(rows(c.right), 0);
        for (const kit::test::LayoutProblem& p : kit::test::layoutCheck(W.name()))
            EXPECT_TRUE(p.kind != "columns" && p.kind != "cell" && p.kind != "header" && p.kind != "edge" &&
                        p.kind != "covered")
                << kit::test::layoutProblemLine(W.name(), p);
        for (const auto& [list, caption] : {std::pair{c.left, C::LeagueCaption}, {c.right, C::AllLeaguesCaption}}) {
            const kit::Place l = W.placeOf(list), band = W.placeOf(caption);
            EXPECT_DOUBLE_EQ(band.column, l.column) << "control " << W.id(list);
            EXPECT_DOUBLE_EQ(band.width, l.width) << "control " << W.id(list);
            EXPECT_LE(l.column + l.width, window.width) << "control " << W.id(list);
        }
        EXPECT_LE(W.placeOf(c.left).column + W.placeOf(c.left).width, W.placeOf(c.right).column);
    }
}

// The team lists whatever their texts: holders, parks and a league longer
// than the designed columns take, the lists' rows drawn in a smaller face
// until every column shows whole in the list's width; texts too long even for
// the smallest face share the room the others leave, cut at their ends, and
// the date recorded still shows. Texts that fit keep the designed face.
TEST_F(SeasonRecords, TeamListsShowEveryColumnWhateverTheTexts)
{
    const C teamLists[] = {C::LeagueTeam, C::AllLeaguesTeam};
    const auto pointsOf = [](C list) { return kit::fontPoints(kit::controlFont(W.name(), W.id(list))); };
    const struct {
        const char* name;
        std::string holder, park, city, league;
        bool whole; // every text fits in some face
    } cases[] = {
        {"the generated texts", "", "", "", "", true},
        {"long parks", "Harborview Hornets", "Lloyd Street Grounds", "Kingsport", "SharedFull", true},
        {"longer still", "Northfield Comets", "Metropolitan Stadium Grounds", "Unionport Heights", "Heritage Classic",
         true},
        {"far too long", std::string(40, 'W'), std::string(60, 'W'), std::string(30, 'W'), std::string(30, 'W'), false},
    };
    double designed = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.holder.empty())
            for (RecordTables* tables : {&league_, &all_})
                for (int rank = 1; rank <= 20; ++rank)
                    tables->team.set(rank, 1,
                                     std::to_string(100 - rank) + "," + c.holder + "," + c.park + "," + c.city + "," +
                                         c.league + ",2026-09-3" + std::to_string(rank % 2));
        writeFiles();
        open();
        ASSERT_TRUE(kit::test::chooseItem(W, C::Tabs, 1));
        kit::test::waitIdle();
        ASSERT_TRUE(W.layerVisible(2));
        for (const C list : teamLists) {
            SCOPED_TRACE(W.id(list));
            ASSERT_EQ(rows(list), 20);
            // the titled columns, # to Date Recorded, end within the rows' width
            int end = 0;
            for (int column = 0; column <= 5; ++column)
                end += kit::lvColumnWidth(W.name(), W.id(list), column);
            EXPECT_LE(end, kit::lvClientWidth(W.name(), W.id(list)));
        }
        for (const kit::test::LayoutProblem& p : kit::test::layoutCheck(W.name()))
            EXPECT_TRUE(p.kind != "columns" && p.kind != "edge" && p.kind != "covered" &&
                        (!c.whole || (p.kind != "cell" && p.kind != "header")))
                << kit::test::layoutProblemLine(W.name(), p);
        if (c.holder.empty()) {
            designed = pointsOf(C::LeagueTeam);
            EXPECT_EQ(designed, pointsOf(C::LeagueIndividual));
        } else
            EXPECT_LT(pointsOf(C::LeagueTeam), designed);
        EXPECT_EQ(pointsOf(C::AllLeaguesTeam), pointsOf(C::LeagueTeam));
        kit::test::closeAllForms();
        kit::test::waitIdle();
    }
    EXPECT_GT(designed, 0);
}

// The individual list of all leagues whatever its leagues' names: a hosted
// league's name longer than the designed League column (the tests' demo's
// open league, "SharedFullOpen") widens the column, every column ending in
// the list's width; names too long for the width share the room the other
// columns leave, cut at their ends, and the stamp still shows.
TEST_F(SeasonRecords, AllLeaguesIndividualListShowsEveryColumnWhateverTheLeagues)
{
    const struct {
        const char* name;
        std::string holder, team, league;
        bool whole; // every text fits
    } cases[] = {
        {"the open league of the tests' demo", "Rollie Kingsbury", "Harborview Hornets", "SharedFullOpen", true},
        {"the open league of the demo", "Rollie Kingsbury", "Harborview Hornets", "HeritageOpen", true},
        {"far too long", std::string(30, 'W'), std::string(30, 'W'), std::string(30, 'W'), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int rank = 1; rank <= 20; ++rank)
            all_.individual.set(rank, 1,
                                std::to_string(150 + rank) + "," + c.holder + "," + c.team + "," + c.league +
                                    ",2026-09-3" + std::to_string(rank % 2));
        writeFiles();
        open();
        ASSERT_TRUE(W.layerVisible(1));
        ASSERT_EQ(rows(C::AllLeaguesIndividual), 20);
        EXPECT_EQ(cell(C::AllLeaguesIndividual, 0, 4), c.league);
        // the titled columns, # to the stamp, end within the rows' width
        int end = 0;
        for (int column = 0; column <= 5; ++column)
            end += kit::lvColumnWidth(W.name(), W.id(C::AllLeaguesIndividual), column);
        EXPECT_LE(end, kit::lvClientWidth(W.name(), W.id(C::AllLeaguesIndividual)));
        for (const kit::test::LayoutProblem& p : kit::test::layoutCheck(W.name()))
            EXPECT_TRUE(p.kind != "columns" && p.kind != "edge" && p.kind != "covered" &&
                        (!c.whole || (p.kind != "cell" && p.kind != "header")))
                << kit::test::layoutProblemLine(W.name(), p);
        kit::test::closeAllForms();
        kit::test::waitIdle();
    }
}

TEST_F(SeasonRecords, EmptySlotsAreSkippedAndAShortFileLeavesNothingOld)
{
    writeFiles();
    open();
    // ranks 1, 2 and 4 filled, rank 3 empty; a file cut after category 10 of the individual half
    RecordTables t;
    t.individual.set(1, 1, "[1.50],[Holder A],Team A,League A,2027");
    t.individual.set(2, 1, "1.60,Holder B,Team B,League B,2026");
    t.individual.set(4, 1, "1.70,Holder D,Team D,League D,2025");
    const std::string text = recordFileText(t);
    ASSERT_TRUE(atomicWrite(leagueFile(), text.substr(0, 1000))); // some 450 lines
    W.post(C::Form, kit::EvPosted, 0);
    kit::test::waitIdle();
    ASSERT_EQ(rows(C::LeagueIndividual), 3);
    EXPECT_EQ(cell(C::LeagueIndividual, 0, 2), "Holder A");
    EXPECT_EQ(cell(C::LeagueIndividual, 2, 0), " 3");
    EXPECT_EQ(cell(C::LeagueIndividual, 2, 2), "Holder D");
    EXPECT_EQ(rows(C::LeagueTeam), 0); // nothing of the long file's team half
    EXPECT_EQ(rows(C::AllLeaguesTeam), 20);
}

TEST_F(SeasonRecords, RowsAreDrawnInTheListColoursWithALineUnderTheFifth)
{
    writeFiles();
    open();
    const std::string f = W.name();
    const int id = W.id(C::LeagueIndividual);
    const fs::path png = tmp_.path() / "records.png";
    ASSERT_TRUE(kit::test::renderPng(f, png.string()));
    const std::string shot = kit::pictureLoad(png.string());
    ASSERT_FALSE(shot.empty());
    const kit::Place p = W.placeOf(C::LeagueIndividual);
    const int x = kit::columnsToPixels(p.column) + 3;
    const int top = kit::rowsToPixels(p.row) + kit::lvHeaderHeight(f, id) + 1; // inside the frame
    const int h = kit::lvRowHeight(f, id);
    ASSERT_GT(h, 2);
    EXPECT_EQ(kit::picturePixel(shot, x, top + h / 2 - 4), kit::colorValue(601)) << "row 1";
    EXPECT_EQ(kit::picturePixel(shot, x, top + h + h / 2 - 4), kit::colorValue(602)) << "row 2";
    EXPECT_EQ(kit::picturePixel(shot, x, top + 5 * h - 1), kit::colorValue(608)) << "under row 5";
    EXPECT_EQ(kit::picturePixel(shot, x, top + 4 * h - 1), kit::colorValue(602)) << "under row 4";
    kit::pictureFree(shot);
    // the exit closes the window and the tables go with it
    ASSERT_TRUE(kit::test::click(W, C::Exit));
    kit::test::waitIdle();
    EXPECT_FALSE(kit::formExists(W.name()));
    EXPECT_FALSE(gLeagueRecords.has_value());
    EXPECT_TRUE(gRecordCategories.empty());
}

// ---- Against the league server --------------------------------------------------------------

class ServerSeasonRecords : public SeasonRecords {
protected:
    void SetUp() override
    {
        SeasonRecords::SetUp();
        SQL_Init(20, 3);
        SQL_ErrorClearAll();
    }
    void TearDown() override
    {
        if (env_) {
            hlxtest::adminExec(*env_, "DELETE FROM `blobs` WHERE `typ` IN ('Y', 'Y1')");
            env_.reset();
        }
        SeasonRecords::TearDown();
        hlxtest::closePool();
        SQL_Shutdown();
    }
    // the tests point the link elsewhere (another database, a relay's port)
    hlxtest::SavedValues<ServerLinkSettings> savedLink_{gServerLink};
    // The server's rows: the league's (when given) and all leagues'.
    void serve(const hlxtest::LeagueServerEnv& env, const std::string* leagueBytes, const std::string& allBytes)
    {
        env_ = env;
        hlxtest::adminExec(env, "DELETE FROM `blobs` WHERE `typ` IN ('Y', 'Y1')");
        if (leagueBytes)
            hlxtest::adminExec(env, "INSERT INTO `blobs` (`lg`,`typ`,`data1`) VALUES ('" + std::string(kAlias) +
                                        "','Y'," + hlxtest::sqlBytes(*leagueBytes) + ")");
        hlxtest::adminExec(env, "INSERT INTO `blobs` (`lg`,`typ`,`data1`) VALUES (NULL,'Y1'," +
                                    hlxtest::sqlBytes(allBytes) + ")");
    }
    void update()
    {
        ASSERT_TRUE(kit::test::click(W, C::Update));
        kit::test::waitIdle();
    }
    std::optional<hlxtest::LeagueServerEnv> env_;
};

TEST_F(ServerSeasonRecords, UpdateLoadsBothFilesAndShowsThem)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    hlxtest::openPoolAsSharedOwner(env);
    const std::string leagueText = recordFileText(league_), allText = recordFileText(all_);
    serve(env, &leagueText, allText);
    open();
    EXPECT_EQ(rows(C::LeagueIndividual), 0);
    update();
    EXPECT_EQ(W.text(C::Status), "League records loaded. All-time records loaded.");
    EXPECT_EQ(hlxtest::readFile(leagueFile()), leagueText);
    EXPECT_EQ(hlxtest::readFile(allFile()), allText);
    expectCategory(1); // reloaded

    // no row of the league: its old file and lists stay
    const RecordTables oldLeague = league_;
    all_ = datagen::seasonRecordTables(9, "");
    serve(env, nullptr, recordFileText(all_));
    update();
    EXPECT_EQ(W.text(C::Status), "League records not loaded. All-time records loaded.");
    EXPECT_EQ(hlxtest::readFile(leagueFile()), leagueText);
    league_ = oldLeague;
    expectCategory(1);
    for (const auto& e : fs::recursive_directory_iterator(tmp_.path()))
        EXPECT_FALSE(isAtomicWriteTemporary(e.path().filename().string())) << e.path();
}

TEST_F(ServerSeasonRecords, BothQuestionsFailingLoadNothingAndStillReload)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    const std::string leagueText = recordFileText(league_), allText = recordFileText(all_);
    serve(env, &leagueText, allText);
    // signed in where no `blobs` table is: the connection answers, both questions fail
    hlxtest::pointServerLinkAt(env, hlxtest::sharedOwnerAccount(env));
    gServerLink.database = "information_schema";
    dbPoolInit();
    open();
    // the files changed on the disk since the window read them: the reload shows them
    writeFiles();
    update();
    EXPECT_EQ(W.text(C::Status), "Nothing loaded.");
    expectCategory(1);
}

TEST_F(ServerSeasonRecords, ATransferCutShortKeepsTheOldFileWhole)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    writeFiles();
    const std::string old = hlxtest::readFile(leagueFile());
    // some 3 MB of records, more than the relay lets through on one connection
    std::string big;
    while (big.size() < (3u << 20))
        big += recordFileText(datagen::seasonRecordTables(big.size(), kAlias));
    serve(env, &big, recordFileText(all_));
    hlxtest::CuttingProxy relay(env.host, env.port, 1u << 20);
    ASSERT_GT(relay.port(), 0);
    hlxtest::pointServerLinkAt(env, hlxtest::sharedOwnerAccount(env));
    gServerLink.port = relay.port();
    dbPoolInit();
    open();
    update();
    EXPECT_GE(relay.cuts(), 1);
    EXPECT_TRUE(hlxtest::readFile(leagueFile()) == old);
    EXPECT_EQ(W.text(C::Status).rfind("League records not loaded. ", 0), 0u) << W.text(C::Status);
    for (const auto& e : fs::recursive_directory_iterator(tmp_.path()))
        EXPECT_FALSE(isAtomicWriteTemporary(e.path().filename().string())) << e.path();
    expectCategory(1);
}

TEST_F(ServerSeasonRecords, AnUpdateWithoutTheServerSaysSoAndTheNextTryLoads)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    const std::string leagueText = recordFileText(league_), allText = recordFileText(all_);
    serve(env, &leagueText, allText);
    // the session reaches the server through a relay, which then goes away
    // as a server stopped in the middle of the session
    auto relay = std::make_unique<hlxtest::CuttingProxy>(env.host, env.port, size_t{1} << 40);
    ASSERT_GT(relay->port(), 0);
    hlxtest::pointServerLinkAt(env, hlxtest::sharedOwnerAccount(env));
    gServerLink.port = relay->port();
    dbPoolInit();
    open();
    update();
    ASSERT_EQ(W.text(C::Status), "League records loaded. All-time records loaded.");
    relay.reset();

    // the server's rows change; the click that cannot reach them says so
    all_ = datagen::seasonRecordTables(9, "");
    const std::string newAll = recordFileText(all_);
    serve(env, &leagueText, newAll);
    update();
    EXPECT_EQ(W.text(C::Status), "Could not reach the league server: nothing was loaded. Click Update to try again.");
    EXPECT_EQ(hlxtest::readFile(allFile()), allText);
    EXPECT_TRUE(W.enabled(C::Update));

    // the server is back: the same button loads the new rows
    gServerLink.port = env.port;
    update();
    EXPECT_EQ(W.text(C::Status), "League records loaded. All-time records loaded.");
    EXPECT_EQ(hlxtest::readFile(allFile()), newAll);
    expectCategory(1);
}

} // namespace
