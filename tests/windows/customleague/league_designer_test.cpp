// The custom league designer FORM30 offscreen over the generator's small data
// folder and its Teams.csv: the window and its slot fields, the opening (with
// and without a kept design), the library's scans and the drag of a team onto
// a slot, the commands, the closing while the table download runs, and the
// request poll's answers on the local league server.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/registry_customleague.h"
#include "app/window_dispatch.h"
#include "engines/customleague/designerlibrary.h"
#include "engines/customleague/historicalmatch.h"
#include "engines/customleague/leaguedesign.h"
#include "frame/globals.h"
#include "frame/message.h"
#include "frame/random.h"
#include "frame/startup.h"
#include "frame/tables.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/filedialog.h"
#include "kit/formref_driver.h"
#include "kit/forms.h"
#include "kit/input.h"
#include "kit/listview.h"
#include "kit/msgbox.h"
#include "kit/ownerdraw.h"
#include "kit/pictures.h"
#include "kit/timers.h"
#include "kit/threads.h"
#include "engines/customleague/scheduletemplates.h"
#include "kit/testdriver.h"
#include "kit/tray.h"
#include "leaguedata/historicalteams.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/playerdb.h"
#include "leaguedata/playerdb_files.h"
#include "platform/strings.h"
#include "server/customleague.h"
#include "server/notices.h"
#include "server/join.h"
#include "server/leaguelisting.h"
#include "server/serverjob.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "support/window_routes.h"
#include "support/datafolder_cache.h"
#include "support/leagueserver.h"
#include "support/loopback.h"
#include "support/pointer_click.h"
#include "support/privateleagueserver.h"
#include "support/programstate.h"
#include "support/casename.h"
#include "support/scope_exit.h"
#include "support/sqlfixture_server.h"
#include "support/tempdir.h"
#include "support/wait.h"
#include "windows/customleague/league_designer.h"
#include "windows/customleague/league_designer_controls.h"
#include "windows/customleague/request_status_controls.h"
#include "windows/portal/launcher.h"
#include "windows/portal/main_window_notices.h"

namespace fs = std::filesystem;

namespace {

using C = LeagueDesignerControl;
const kit::FormRef<C>& D = kLeagueDesigner;

class LeagueDesigner : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        datagen::DataFolderOptions o;
        o.photos = false;
        folder() = hlxtest::cachedDataFolder(o);
    }
    static std::string& folder()
    {
        static std::string f;
        return f;
    }
    void SetUp() override
    {
        savedData_ = nb_data_loc;
        savedProg_ = nb_prog_loc;
        nb_data_loc = folder();
        nb_prog_loc = prog_.str();
        gDesignerBuffer.assign(50, ' ');
        programTablesFill();
        fs::remove(workingCopy());
        fs::remove_all(fs::path(folder()) / "Designer");
        // the player databases as the launcher keeps them open
        ASSERT_EQ(gDb1File.open(dataFilePath("dat\\db1_struct.db"), RecordFile::Access::Read), 0);
        ASSERT_EQ(gDb2File.open(dataFilePath("dat\\db2_struct.db"), RecordFile::Access::Read), 0);
        registerCustomLeagueWindows();
        // a FORM1 the tests make is a bare launcher with only its status
        // text, whether or not the run registered the launcher's routines
        hlxtest::routeWindows({[](const std::string& form) { return form != "FORM1"; }, EZ_DesignWindow, EZ_Events});
        installProgramNoticeSink();
        kit::test::takeRecordedBoxes();
        kit::test::clearScriptedAnswers();
        kit::test::takeBalloons();
        kit::test::clearScriptedFileDialogs();
        // no league server until a test signs in
        gServerLink = ServerLinkSettings{};
        gLeague.gNumTeams = 20; // a loaded league the designer never changes
    }
    void TearDown() override
    {
        kit::test::closeAllForms();
        kit::test::waitIdle();
        gTeamsCsvThread.join();
        kit::test::waitIdle();
        useDefaultNoticeSink();
        kit::setCallbacks({});
        gDb1File.close();
        gDb2File.close();
        fs::remove(workingCopy());
        fs::remove_all(fs::path(folder()) / "Designer");
        nb_data_loc = savedData_;
        nb_prog_loc = savedProg_;
        gLeague.gNumTeams = 0;
    }
    static fs::path workingCopy() { return leagueDesignWorkingCopy(folder()); }

    // Opens the designer and waits until the table download reported.
    void open()
    {
        FORM30_Display("Form1");
        ASSERT_TRUE(kit::formExists(D.name()));
        ASSERT_TRUE(hlxtest::waitFor([] { return gDesignerLoading == 0; })) << D.text(C::RandomStatus);
        kit::test::waitIdle();
    }
    // Fills the FOUR Division page at random from every source: 24 teams.
    void fillTwentyFour()
    {
        kit::test::chooseItem(D, C::Tabs, 2);
        kit::test::chooseItem(D, C::Criteria, 4); // Random
        kit::test::chooseItem(D, C::MinGames, 0);
        kit::test::waitIdle();
        ASSERT_TRUE(kit::test::click(D, C::FillDivisions));
        kit::test::waitIdle();
        ASSERT_EQ(D.text(C::RandomStatus), "Done! 24 teams selected.");
    }
    // The text of a slot as the window shows it.
    static std::string shown(SlotRef s) { return D.text(designerSlotControl(s)); }
    static void put(SlotRef s, const std::string& caption, const std::string& key)
    {
        setSlotText(gLeagueDesign, s, caption + gDesignerBuffer + "{" + key + "}");
        designerShowSlot(s);
    }
    // A league and season of the player database with teams, as library box indexes.
    static bool seasonWithTeams(int& leagueIndex, int& seasonIndex)
    {
        for (int32_t id = 1; id < 2000; ++id) {
            const std::string league = db1Get(id, 2);
            const int season = static_cast<int>(std::stoi("0" + db1Get(id, 4)));
            for (size_t l = 0; l < libraryLeagues().size(); ++l) {
                const LibraryLeague& lg = libraryLeagues()[l];
                if (league == lg.code && season >= lg.firstSeason && season <= lg.lastSeason) {
                    leagueIndex = static_cast<int>(l);
                    seasonIndex = season - lg.firstSeason;
                    return true;
                }
            }
        }
        return false;
    }
    void chooseLibrary(int leagueIndex, int seasonIndex)
    {
        kit::test::chooseItem(D, C::LibraryLeague, leagueIndex);
        kit::test::waitIdle();
        kit::test::chooseItem(D, C::LibrarySeason, seasonIndex);
        ASSERT_TRUE(hlxtest::waitFor([] { return !gLibraryTeamKeys.empty(); }));
        kit::test::waitIdle();
    }

    hlxtest::TempDir prog_;
    std::string savedData_, savedProg_;
    hlxtest::SavedValues<ServerLinkSettings> savedLink_{gServerLink};
};

// ---- The window and its slots ---------------------------------------------------------

TEST_F(LeagueDesigner, OpensEmptyOnTheFourDivisionPageWithAGeneratedNameUntilTheTableReports)
{
    hlxtest::closePool(); // no league server to ask, whatever a test before left open
    FORM30_Display("Form1");
    ASSERT_TRUE(kit::formExists(D.name()));
    EXPECT_EQ(D.text(C::RandomStatus), "Loading historical teams. Please wait ...");
    EXPECT_FALSE(D.enabled(C::Criteria));
    ASSERT_TRUE(hlxtest::waitFor([] { return gDesignerLoading == 0; }));
    kit::test::waitIdle();
    EXPECT_NE(D.text(C::RandomStatus), "Loading historical teams. Please wait ...");
    EXPECT_TRUE(D.enabled(C::Criteria));
    EXPECT_TRUE(D.layerVisible(1));
    EXPECT_FALSE(D.layerVisible(2));
    for (int layout : {1, 2})
        for (SlotRef s : layoutSlots(layout))
            EXPECT_EQ(shown(s), "") << s.layout << "/" << s.slot;
    // no league server to confirm a free name: no name is made up (a build request asks again)
    EXPECT_EQ(D.text(C::LeagueName), "");
    EXPECT_EQ(kit::formParent(D.name()), "Form1");
    // the environments start in 1908
    const std::vector<std::string> environments = D.items(C::Environment);
    ASSERT_EQ(environments.size(), 236u);
    EXPECT_EQ(environments.front(), "AL: 1908");
    EXPECT_EQ(D.text(C::ThroughSeason), "2025");
}

TEST_F(LeagueDesigner, ASecondOpeningLoadsNoPictureAgain)
{
    open();
    const int loads = gDesignerPictureLoads;
    const std::string build = gPicBuildLeague;
    kit::formClose(D.name());
    kit::test::waitIdle();
    open();
    EXPECT_EQ(gDesignerPictureLoads, loads);
    EXPECT_EQ(gPicBuildLeague, build);
    EXPECT_TRUE(kit::pictureExists(build));
}

TEST_F(LeagueDesigner, SlotFieldsTheirPropertiesPlacesAndRowNumbers)
{
    open();
    for (int layout : {1, 2})
        for (SlotRef s : layoutSlots(layout))
            EXPECT_EQ(D.call(kit::controlProperties, designerSlotControl(s)), layout == 2 && s.slot == 1 ? "" : "T");
    const struct {
        C upper, lower;
        double gap;
    } steps[] = {{designerSlotControl({1, 6}), designerSlotControl({1, 7}), 2.375},
                 {designerSlotControl({1, 5}), designerSlotControl({1, 6}), 1.6875},
                 {designerRowNumber(1, 6), designerRowNumber(1, 7), 2.375},
                 {designerSlotControl({1, 18}), designerSlotControl({1, 19}), 2.375}};
    for (const auto& s : steps)
        EXPECT_DOUBLE_EQ(D.placeOf(s.lower).row - D.placeOf(s.upper).row, s.gap);
    EXPECT_EQ(D.text(designerRowNumber(1, 7)), "7");
}

TEST_F(LeagueDesigner, TooltipsAndTheNeverShownLayer)
{
    open();
    kit::test::chooseItem(D, C::Tabs, 1);
    ASSERT_TRUE(kit::test::chooseItem(D, C::Schedule2x8, 1));
    kit::test::chooseItem(D, C::Tabs, 0);
    const struct {
        C control;
        std::string tip;
    } cases[] = {
        {C::ClearTeams4x6, "Clear all Teams"},
        {C::ClearTeams2x8, "Clear all Teams"},
        {C::EnvironmentHelp, "Click for explanation."},
        {C::ChallengeHelp, "Click for explanation."},
        {C::Schedule4x6, scheduleTemplates(24, 1, "D", "", 4)},
        {C::Schedule2x8, scheduleTemplates(16, 2, "D", "", 2)},
        {C::Sources, "Select which historical leagues supply the teams. All other filters, including From and To Seaso"},
    };
    for (const auto& c : cases) {
        const int tab = c.control == C::Schedule2x8 || c.control == C::ClearTeams2x8 ? 1 : c.control == C::Sources ? 2 : 0;
        kit::test::chooseItem(D, C::Tabs, tab);
        EXPECT_EQ(kit::test::hoverTooltip(D, c.control), c.tip) << D.id(c.control);
    }
    for (int tab : {0, 1, 2}) {
        kit::test::chooseItem(D, C::Tabs, tab);
        kit::test::waitIdle();
        EXPECT_TRUE(D.layerVisible(tab + 1));
        EXPECT_FALSE(D.layerVisible(4));
        EXPECT_FALSE(D.visible(C::LeagueName));
        EXPECT_FALSE(D.visible(C::Generate));
    }
}

TEST_F(LeagueDesigner, EventsOfControlsWithoutARoutineChangeNothing)
{
    open();
    put({1, 1}, "1927 Yankees", "1927,AL,NYA,05");
    const std::string before = leagueDesignText(gLeagueDesign, [] { return std::string("X"); });
    for (C c : {C::CriteriaLabel, C::Injuries, C::DesignatedHitter, C::Roster, C::RosterProgress, C::LeftPanel,
                C::LeagueName, C::Title, C::WonLegend})
        for (int event : {kit::EvClick, kit::EvChange, kit::EvPosted, kit::EvDoubleClick})
            kit::test::sendEvent(D, c, event, 1);
    kit::test::sendEvent(D.name(), 9999, kit::EvClick, 0);
    kit::test::waitIdle();
    EXPECT_EQ(leagueDesignText(gLeagueDesign, [] { return std::string("X"); }), before);
    EXPECT_FALSE(fs::exists(workingCopy()));
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

TEST_F(LeagueDesigner, OnlyTheReleaseOverAFilledSlotPicksItInChallengeMode)
{
    open();
    put({1, 3}, "1927 Yankees", "1927,AL,NYA,05");
    const C field = designerSlotControl({1, 3});
    D.call(kit::test::pointerRelease, field, 4, 4, 1);
    EXPECT_EQ(gLeagueDesign.challengeTeamSlot, 0) << "challenge mode off";
    ASSERT_TRUE(kit::test::click(D, C::ChallengeMode));
    EXPECT_TRUE(D.enabled(C::AiLevel));
    D.call(kit::test::pointerPress, field, 4, 4, 1);
    D.call(kit::test::pointerMove, field, 6, 4, 1);
    EXPECT_EQ(gLeagueDesign.challengeTeamSlot, 0) << "a press or a move picks nothing";
    D.call(kit::test::pointerRelease, field, 4, 4, 1);
    EXPECT_EQ(gLeagueDesign.challengeTeamSlot, 3);
    EXPECT_EQ(D.call(kit::controlBackground, field), 38);
    EXPECT_EQ(D.text(C::MyTeam4x6), "Your team: 1927 Yankees\nClick another team to change selection.");
    D.call(kit::test::pointerRelease, designerSlotControl({1, 4}), 4, 4, 1);
    EXPECT_EQ(gLeagueDesign.challengeTeamSlot, 3) << "an empty slot leaves the pick";
}

// ---- The library -----------------------------------------------------------------------

TEST_F(LeagueDesigner, LibraryListsEachTeamOnceAndUAHoldsEighteenEightyFourOnly)
{
    open();
    kit::test::chooseItem(D, C::LibraryLeague, 5);
    kit::test::waitIdle();
    EXPECT_EQ(D.items(C::LibrarySeason), std::vector<std::string>{"1884"});
    int league = 0, season = 0;
    ASSERT_TRUE(seasonWithTeams(league, season));
    chooseLibrary(league, season);
    RecordFile db1;
    ASSERT_EQ(db1.open(dataFilePath("dat\\db1_struct.db"), RecordFile::Access::Read), 0);
    std::atomic<bool> go{false};
    const LibraryScan direct = libraryScanTeams(db1, gLibrarySeason, gLibraryLeague,
                                                [](int32_t id, int32_t s) { return db2Get(id, s); }, go);
    EXPECT_EQ(gLibraryTeamKeys, direct.entries);
    ASSERT_EQ(D.call(kit::lvRowCount, C::Library), static_cast<int>(direct.entries.size()));
    EXPECT_EQ(D.call(kit::lvCell, C::Library, 0, 0), numberedField(direct.entries[0], 1, ','));
    // a click on a team lists its players
    kit::test::clickItem(D.name(), D.id(C::Library), 0);
    ASSERT_TRUE(hlxtest::waitFor([] { return !gLibraryRoster.empty(); }));
    kit::test::waitIdle();
    EXPECT_EQ(D.items(C::Roster), gLibraryRoster);
    // the caption reads the clicked row's year, league and city, not the team's key
    EXPECT_EQ(D.text(C::RosterLabel), trimBlanks(D.call(kit::lvCell, C::Library, 0, 0)) + " " +
                                          trimBlanks(D.call(kit::lvCell, C::Library, 0, 1)) + " " +
                                          trimBlanks(D.call(kit::lvCell, C::Library, 0, 2)) + " Roster");
    EXPECT_EQ(D.text(C::RosterLabel).find(','), std::string::npos) << D.text(C::RosterLabel);
}

// The library's list shows every column, its title and its texts whole in
// its width without scrolling across, on the season of the longest team name
// of the library's leagues (the name goes on to a second line of a taller
// row) as on the opening's season; the roster stands whole under it.
TEST_F(LeagueDesigner, TheLibraryShowsEveryColumnAndTheLongestNameWholeInItsWidth)
{
    open();
    const kit::Place window = kit::formPlaceOf(D.name());
    EXPECT_EQ(window.width, 158); // the program's least window size is the designer's size
    EXPECT_EQ(window.height, 47);
    // the longest name of a library league's season
    std::string longest;
    int league = -1, season = -1;
    for (const std::string& row : gHistoricalTeams) {
        const std::string name = numberedField(row, 12, '|');
        const int year = static_cast<int>(std::stoi("0" + historicalRowField(row, 1)));
        for (size_t l = 0; l < libraryLeagues().size(); ++l) {
            const LibraryLeague& lg = libraryLeagues()[l];
            if (historicalRowField(row, 2) == lg.code && year >= lg.firstSeason && year <= lg.lastSeason &&
                name.size() > longest.size()) {
                longest = name;
                league = static_cast<int>(l);
                season = year - lg.firstSeason;
            }
        }
    }
    ASSERT_GE(longest.size(), 30u) << "the data folder's longest name, " << longest << ", fits one line anyway";
    const std::string f = D.name();
    const int list = D.id(C::Library);
    for (const bool chosen : {false, true}) {
        SCOPED_TRACE(chosen ? "the season of \"" + longest + "\"" : "the opening's season");
        if (chosen)
            chooseLibrary(league, season);
        ASSERT_TRUE(hlxtest::waitFor([] { return !gLibraryTeamKeys.empty(); }));
        kit::test::waitIdle();
        const int rows = D.call(kit::lvRowCount, C::Library);
        ASSERT_GT(rows, 0);
        int named = -1;
        for (int r = 0; r < rows; ++r)
            if (D.call(kit::lvCell, C::Library, r, kLibraryNameColumn) == longest)
                named = r;
        if (chosen) {
            ASSERT_GE(named, 0) << "the longest name is not listed";
        }
        // the first rows and the last (the longest name's) as the owner scrolls down to them
        for (const int shown : {0, named >= 0 ? named : rows - 1}) {
            kit::lvEnsureVisible(f, list, shown);
            kit::test::waitIdle();
            for (const kit::test::LayoutProblem& p : kit::test::layoutCheck(f))
                EXPECT_TRUE((p.control != list && p.control != D.id(C::Roster)) ||
                            (p.kind != "columns" && p.kind != "cell" && p.kind != "header" && p.kind != "covered" &&
                             p.kind != "edge"))
                    << kit::test::layoutProblemLine(f, p);
        }
        int used = 0;
        for (int c = 0; c <= kLibraryNameColumn; ++c)
            used += kit::lvColumnWidth(f, list, c);
        EXPECT_LE(used, kit::lvClientWidth(f, list)) << "the list scrolls across";
    }
    // the roster under the list, inside the window
    const kit::Place library = D.placeOf(C::Library), roster = D.placeOf(C::Roster);
    EXPECT_GE(roster.row, library.row + library.height);
    EXPECT_LE(roster.column + roster.width, window.width);
    EXPECT_LE(library.column + library.width, window.width);
}

TEST_F(LeagueDesigner, ADropOnASlotFillsItAndADropElsewhereChangesNoSlot)
{
    open();
    int league = 0, season = 0;
    ASSERT_TRUE(seasonWithTeams(league, season));
    chooseLibrary(league, season);
    const int last = static_cast<int>(gLibraryTeamKeys.size()) - 1;
    const std::string name = D.call(kit::lvCell, C::Library, last, kLibraryNameColumn);
    ASSERT_TRUE(kit::test::dragAndDrop(D.name(), D.id(C::Library), last, D.name(),
                                       D.id(designerSlotControl({1, 24})), 5, 5));
    kit::test::waitIdle();
    const std::string key = librarySlotKey(gLibraryTeamKeys[static_cast<size_t>(last)]);
    EXPECT_EQ(shown({1, 24}), numberedField(key, 1, ',') + " " + name + gDesignerBuffer + "{" + key + "}");
    EXPECT_EQ(splitText(key, ',').size(), 4u);
    // the first team dropped on the same slot replaces it
    ASSERT_TRUE(kit::test::dragAndDrop(D.name(), D.id(C::Library), 0, D.name(),
                                       D.id(designerSlotControl({1, 24})), 5, 5));
    kit::test::waitIdle();
    EXPECT_NE(shown({1, 24}).find("{" + librarySlotKey(gLibraryTeamKeys[0]) + "}"), std::string::npos);
    const std::string design = leagueDesignText(gLeagueDesign, [] { return std::string("X"); });
    for (C target : {designerRowNumber(1, 3), C::MyTeam4x6, C::Notes})
        kit::test::dragAndDrop(D.name(), D.id(C::Library), 0, D.name(), D.id(target), 2, 2);
    kit::test::waitIdle();
    EXPECT_EQ(leagueDesignText(gLeagueDesign, [] { return std::string("X"); }), design);
}

// ---- The opening with a kept design, and the closing ---------------------------------------

TEST_F(LeagueDesigner, AKeptTwoDivisionDesignOpensOnItsPage)
{
    LeagueDesign kept;
    kept.slots2x8[0] = "1927 Yankees" + gDesignerBuffer + "{1927,AL,NYA,05}";
    leagueDesignSave(workingCopy(), kept, [] { return std::string("Custom_Test-01"); });
    open();
    EXPECT_TRUE(D.layerVisible(2));
    EXPECT_FALSE(D.layerVisible(1));
    EXPECT_EQ(D.selected(C::Tabs), 1);
    EXPECT_EQ(shown({2, 1}), kept.slots2x8[0]);
}

std::atomic<bool> gReleaseDownload{false};

// Held until the test lets it go (bounded, so that a closing that waits for
// it ends the test instead of hanging it).
int blockedDownload(int)
{
    hlxtest::waitFor([] { return gReleaseDownload.load(); }, std::chrono::seconds(60), hlxtest::Pump::None);
    kit::post("FORM30", 0, kit::EvPosted, kHistoricalTeamsReady);
    return 1;
}

TEST_F(LeagueDesigner, AClosingWhileTheDownloadRunsEndsInTimeAndLaterPostsChangeNothing)
{
    gReleaseDownload = false;
    ASSERT_TRUE(gTeamsCsvThread.start(blockedDownload, 1));
    const int savedWait = gLauncherThreadWaitMs;
    gLauncherThreadWaitMs = 300;
    FORM30_Display("Form1");
    kit::test::waitIdle();
    ASSERT_TRUE(kit::formExists(D.name()));
    EXPECT_EQ(gDesignerLoading, 1);
    // the closing gives up on the download, held until it is let go below
    kit::formClose(D.name());
    kit::test::waitIdle();
    EXPECT_FALSE(kit::formExists(D.name()));
    EXPECT_TRUE(gTeamsCsvThread.isActive()) << "the closing waited for the download";
    gReleaseDownload = true;
    gTeamsCsvThread.join();
    kit::test::waitIdle();
    EXPECT_EQ(gDesignerLoading, 1) << "the ready notice found no window";
    EXPECT_EQ(gDesignerClosing, 1);
    gLauncherThreadWaitMs = savedWait;
}

// ---- Commands -------------------------------------------------------------------------

TEST_F(LeagueDesigner, ClearTeamsOfTheTwoDivisionPageAlsoEmptiesTheCustomTeamsOfSlots17To24)
{
    open();
    put({1, 20}, "1927 Yankees", "1927,AL,NYA,05");
    put({2, 4}, "1906 Cubs", "1906,NL,CHN,09");
    gLeagueDesign.slotTeamName[20] = "Custom 20";
    gLeagueDesign.slotPark[20] = "Park";
    kit::test::chooseItem(D, C::Tabs, 1);
    kit::test::scriptAnswer("No");
    ASSERT_TRUE(kit::test::click(D, C::ClearTeams2x8));
    EXPECT_EQ(shown({2, 4}).empty(), false) << "No leaves everything";
    kit::test::scriptAnswer("Yes");
    ASSERT_TRUE(kit::test::click(D, C::ClearTeams2x8));
    kit::test::waitIdle();
    const auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].title, "Safety Check!");
    EXPECT_NE(boxes[1].text.find("all 16 team slots"), std::string::npos);
    EXPECT_EQ(shown({2, 4}), "");
    EXPECT_EQ(gLeagueDesign.slotTeamName[20], "");
    EXPECT_EQ(gLeagueDesign.slotPark[20], "");
    EXPECT_NE(shown({1, 20}), "") << "the FOUR Division slots keep their texts";
    EXPECT_TRUE(fs::exists(workingCopy())) << "the emptied design is saved";
    EXPECT_EQ(gLeague.gNumTeams, 20);
}

TEST_F(LeagueDesigner, FillDivisionsWithTheEqualSplitIsReproducibleForASeed)
{
    open();
    kit::test::chooseItem(D, C::Tabs, 2);
    kit::test::chooseItem(D, C::Criteria, 4); // Random
    kit::test::chooseItem(D, C::Sources, 3);  // AL / NL - Equal Split
    kit::test::chooseItem(D, C::MinGames, 0);
    kit::test::chooseItem(D, C::LeagueSize, 1); // 16
    kit::test::waitIdle();
    std::vector<std::string> first;
    for (int round = 0; round < 2; ++round) {
        kit::test::chooseItem(D, C::Tabs, 2); // the fill shows the page it filled
        mwcRandom(-11);
        if (round == 1)
            kit::test::scriptAnswer("Yes"); // the teams of the first round are replaced
        ASSERT_TRUE(kit::test::click(D, C::FillDivisions)) << D.text(C::RandomStatus);
        kit::test::waitIdle();
        ASSERT_EQ(D.text(C::RandomStatus), "Done! 16 teams selected.");
        EXPECT_TRUE(D.layerVisible(2));
        std::vector<std::string> slots;
        for (SlotRef s : layoutSlots(2)) {
            slots.push_back(shown(s));
            const std::string key = shown(s).substr(shown(s).find('{'));
            EXPECT_EQ(numberedField(key, 2, ','), s.slot <= 8 ? "AL" : "NL") << s.slot;
        }
        for (SlotRef s : layoutSlots(1))
            EXPECT_EQ(shown(s), "");
        if (round == 0)
            first = slots;
        else
            EXPECT_EQ(slots, first);
    }
    EXPECT_EQ(gLeagueDesign.challengeTeamSlot, 1) << "challenge mode off";
    EXPECT_EQ(gLeague.gNumTeams, 20);
}

TEST_F(LeagueDesigner, FillDivisionsInChallengeModeLeavesNoOwnTeam)
{
    open();
    ASSERT_TRUE(kit::test::click(D, C::ChallengeMode));
    ASSERT_NO_FATAL_FAILURE(fillTwentyFour());
    EXPECT_EQ(gLeagueDesign.challengeTeamSlot, 0);
    EXPECT_EQ(gLeagueDesign.challengeTeamControl, 0);
    EXPECT_TRUE(D.layerVisible(1));
    EXPECT_EQ(gDesignerPage, 1);
}

TEST_F(LeagueDesigner, SixteenInLeagueSizeEmptiesEightFourDivisionSlots)
{
    open();
    for (SlotRef s : layoutSlots(1))
        put(s, "Team " + std::to_string(s.slot), "1927,AL,T" + std::to_string(s.slot) + ",01");
    kit::test::chooseItem(D, C::Tabs, 2);
    kit::test::chooseItem(D, C::LeagueSize, 1);
    kit::test::waitIdle();
    for (SlotRef s : layoutSlots(1)) {
        const bool emptied = s.slot % 6 == 5 || s.slot % 6 == 0;
        EXPECT_EQ(shown(s).empty(), emptied) << s.slot;
    }
    EXPECT_EQ(gLeague.gNumTeams, 20);
}

TEST_F(LeagueDesigner, ACancelledTemplateDialogReadsAndWritesNothing)
{
    open();
    put({1, 1}, "1927 Yankees", "1927,AL,NYA,05");
    designerTake(); // the choices of the window, as a template would take them
    const std::string design = leagueDesignText(gLeagueDesign, [] { return std::string("X"); });
    kit::test::scriptFileDialog("");
    ASSERT_TRUE(kit::test::click(D, C::SaveTemplate));
    kit::test::scriptFileDialog("");
    ASSERT_TRUE(kit::test::click(D, C::OpenTemplate));
    kit::test::waitIdle();
    const auto dialogs = kit::test::takeRecordedFileDialogs();
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[0].title, "Save League Design");
    EXPECT_EQ(dialogs[1].title, "League Designer Files");
    const fs::path templates = fs::path(folder()) / "Designer";
    EXPECT_TRUE(!fs::exists(templates) || fs::is_empty(templates));
    EXPECT_EQ(leagueDesignText(gLeagueDesign, [] { return std::string("X"); }), design);
}

// ---- On the league server ----------------------------------------------------------------

class ServerLeagueDesigner : public LeagueDesigner {
protected:
    void SetUp() override
    {
        LeagueDesigner::SetUp();
        SQL_Init(20, 3);
        SQL_ErrorClearAll();
    }
    void TearDown() override
    {
        LeagueDesigner::TearDown();
        kit::test::simulateTray(false);
        kit::test::clearScriptedAnswers();
        dbPoolClose();
        SQL_ErrorClearAll();
        SQL_Shutdown();
        gUserId = 0;
        gUserName.clear();
    }
    // Signs in as a new owner of its own.
    void signIn(const hlxtest::LeagueServerEnv& env)
    {
        hlxtest::FixtureConnection admin(env);
        userId_ = std::atol(
            admin.scalar("SELECT COALESCE(MAX(`userid`),2000)+1+FLOOR(RAND()*1000) FROM `member`").c_str());
        user_ = hlxtest::uniqueName("dz");
        admin.exec("INSERT INTO `member` (`userid`,`username`,`install_code`) VALUES (" + std::to_string(userId_) +
                   ",'" + user_ + "','c')");
        hlxtest::createOwnerAccount(env, user_, "pw" + user_, userId_);
        hlxtest::pointServerLinkAt(env, hlxtest::OwnerAccount{user_, "pw" + user_});
        dbPoolInit();
        gUserId = userId_;
        gUserName = user_;
    }
    long userId_ = 0;
    std::string user_;
};

TEST_F(ServerLeagueDesigner, BuildLeagueAfterAFillOfTwentyFourSendsTheFourDivisionRequest)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    signIn(env);
    open();
    ASSERT_NO_FATAL_FAILURE(fillTwentyFour());
    const std::string alias = hlxtest::uniqueName("Dz");
    ASSERT_TRUE(kit::test::typeText(D, C::Alias, alias));
    for (int i = 0; i < 4; ++i)
        kit::test::scriptAnswer("OK");
    ASSERT_TRUE(kit::test::click(D, C::BuildLeague));
    ASSERT_TRUE(hlxtest::waitFor([] { return designerRequestFollowed(); }, std::chrono::seconds(30)))
        << D.text(C::Notes);
    kit::test::waitIdle();
    const auto rows = hlxtest::FixtureConnection(env).query("SELECT `init`,`lg_alias` FROM `custom` WHERE `userid` = " +
                                                           std::to_string(userId_));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][1], alias);
    EXPECT_EQ(rows[0][0].substr(rows[0][0].size() - 4), "^4x6");
    EXPECT_FALSE(D.enabled(C::BuildLeague));
    EXPECT_EQ(gLeague.gNumTeams, 20);
}

TEST_F(ServerLeagueDesigner, ARequestNotSentSaysSoAndBuildLeagueTriesAgain)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    signIn(env);
    open();
    ASSERT_NO_FATAL_FAILURE(fillTwentyFour());
    auto rowsOfOwner = [&] {
        return hlxtest::FixtureConnection(env).query("SELECT `lg_alias` FROM `custom` WHERE `userid` = " +
                                                     std::to_string(userId_));
    };
    auto buildAndTakeBoxes = [&] {
        kit::test::takeRecordedBoxes();
        kit::test::scriptAnswer("OK");
        EXPECT_TRUE(kit::test::click(D, C::BuildLeague));
        kit::test::waitIdle();
        return kit::test::takeRecordedBoxes();
    };
    const std::string alias = (hlxtest::uniqueName("Dz") + std::string(64, 'x')).substr(0, 64);

    // a name longer than the server keeps: told at once, nothing sent
    ASSERT_TRUE(kit::test::typeText(D, C::Alias, alias + "y"));
    auto boxes = buildAndTakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Custom League Message");
    EXPECT_EQ(boxes[0].text, "The league name may have at most 64 characters. Your request was not sent: shorten "
                             "the name and click BUILD LEAGUE again.");
    EXPECT_TRUE(D.enabled(C::BuildLeague));
    EXPECT_TRUE(rowsOfOwner().empty());

    // the server cannot be reached: told, nothing sent
    int closedPort = 0;
    {
        hlxtest::LoopbackListener gone;
        closedPort = gone.port();
    }
    ASSERT_GT(closedPort, 0);
    D.setText(C::Alias, alias); // the last character taken out again
    dbPoolClose();
    gServerLink.port = closedPort;
    dbPoolInit();
    boxes = buildAndTakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Your request could not reach the league server and was not sent. Please click BUILD "
                             "LEAGUE again in a few minutes.");
    EXPECT_TRUE(D.enabled(C::BuildLeague));
    EXPECT_TRUE(rowsOfOwner().empty());

    // the server back: the same button sends the 64-character name
    dbPoolClose();
    gServerLink.port = env.port;
    dbPoolInit();
    for (int i = 0; i < 4; ++i)
        kit::test::scriptAnswer("OK");
    ASSERT_TRUE(kit::test::click(D, C::BuildLeague));
    ASSERT_TRUE(hlxtest::waitFor([] { return designerRequestFollowed(); }, std::chrono::seconds(30)))
        << D.text(C::Notes);
    kit::test::waitIdle();
    const auto rows = rowsOfOwner();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0], alias);
    EXPECT_FALSE(D.enabled(C::BuildLeague));
}

// ---- BUILD LEAGUE refused: the window says it sends only what it sends ----------------------

// The Notes text as each box of the run appeared (the boxes answer with their
// first button here).
std::vector<std::string>& notesAtBoxes()
{
    static std::vector<std::string> seen;
    return seen;
}
void noteNotesAtBox(const kit::test::RecordedBox&) { notesAtBoxes().push_back(D.text(C::Notes)); }
void failOnBox(const kit::test::RecordedBox& box)
{
    ADD_FAILURE() << "a message box appeared with no scripted answer: title \"" << box.title << "\", text \""
                  << box.text << "\"";
}

struct RefusedBuildCase {
    const char* name;
    enum Fault { EmptySlot, RepeatedTeam, NameInUse } fault;
    const char* boxStart; // the start of every box the owner reads
    bool asksServer;      // the refusal is the server's answer (the request went out)
};

class ServerLeagueDesignerRefused : public ServerLeagueDesigner,
                                    public ::testing::WithParamInterface<RefusedBuildCase> {};

TEST_P(ServerLeagueDesignerRefused, SaysItIsSendingOnlyWhileTheRequestGoesOut)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    const RefusedBuildCase& c = GetParam();
    signIn(env);
    open();
    ASSERT_NO_FATAL_FAILURE(fillTwentyFour());
    const std::string alias = hlxtest::uniqueName("Dz");
    ASSERT_TRUE(kit::test::typeText(D, C::Alias, alias));
    const SlotRef first{1, 1}, second{1, 2};
    if (c.fault == RefusedBuildCase::EmptySlot) {
        setSlotText(gLeagueDesign, second, "");
        designerShowSlot(second);
    } else if (c.fault == RefusedBuildCase::RepeatedTeam) {
        setSlotText(gLeagueDesign, second, slotText(gLeagueDesign, first));
        designerShowSlot(second);
    }
    // an installed league holds the name
    lgIndex.dim(ArrayBounds{1, 100});
    const int savedCount = gLeagueCount;
    hlxtest::AtScopeEnd restore([savedCount] {
        kit::test::setUnscriptedHandler(failOnBox);
        gLeagueCount = savedCount;
    });
    if (c.fault == RefusedBuildCase::NameInUse) {
        lgIndex.set(1, alias);
        gLeagueCount = 1;
    } else {
        gLeagueCount = 0;
    }
    const std::string notesBefore = D.text(C::Notes);
    ASSERT_NE(notesBefore, kBuildSendingText);
    notesAtBoxes().clear();
    kit::test::takeRecordedBoxes();
    kit::test::setUnscriptedHandler(noteNotesAtBox);

    // the owner clicks BUILD LEAGUE with the pointer
    ASSERT_TRUE(hlxtest::pointerClick(D, C::BuildLeague));
    if (c.asksServer) {
        // the request is on its way: the window says so
        EXPECT_EQ(D.text(C::Notes), kBuildSendingText);
        EXPECT_GT(kit::answersAwaited(), 0);
    } else {
        // told at once, nothing asked of the server
        EXPECT_EQ(kit::answersAwaited(), 0) << "a design the owner must mend went to the server";
    }
    ASSERT_TRUE(hlxtest::waitFor([] { return kit::answersAwaited() == 0; }, std::chrono::seconds(30)));
    kit::test::waitIdle();

    // (a repeated team is told once for each of its two slots)
    const auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_FALSE(boxes.empty());
    for (const auto& box : boxes)
        EXPECT_EQ(box.text.rfind(c.boxStart, 0), 0u) << box.text;
    ASSERT_EQ(notesAtBoxes().size(), boxes.size());
    for (const std::string& notes : notesAtBoxes())
        EXPECT_EQ(notes, notesBefore) << "a box was read beside another text than the owner's notes";
    EXPECT_EQ(D.text(C::Notes), notesBefore);
    EXPECT_TRUE(D.enabled(C::BuildLeague));
    EXPECT_EQ(hlxtest::adminScalar(env, "SELECT COUNT(*) FROM `custom` WHERE `userid` = " + std::to_string(userId_)),
              "0")
        << "a refused design was sent";
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ServerLeagueDesignerRefused,
    ::testing::Values(
        RefusedBuildCase{"emptySlot", RefusedBuildCase::EmptySlot, "One or more team slots has not been filled.", false},
        RefusedBuildCase{"repeatedTeam", RefusedBuildCase::RepeatedTeam, "You have used ", false},
        RefusedBuildCase{"nameInUse", RefusedBuildCase::NameInUse, "The league name '", true}),
    hlxtest::casesNamedBy([](const RefusedBuildCase& c) { return std::string(c.name); }));

TEST_F(ServerLeagueDesigner, AProblemAnswerGivesOneBalloonOrTheLaunchersStatusText)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    signIn(env);
    hlxtest::FixtureConnection admin(env);
    admin.exec("INSERT INTO `custom` (`userid`,`username`,`pass_code`,`action`,`league`,`message`,`lg_alias`) VALUES (" +
               std::to_string(userId_) + ",'" + user_ + "','77','Problem','Custom_x-01','It broke','Broken')");
    const long id = std::atol(admin.scalar("SELECT MAX(`id`) FROM `custom` WHERE `userid` = " +
                                           std::to_string(userId_)).c_str());
    const int status = 115; // the launcher's status text
    for (const bool tray : {true, false}) {
        SCOPED_TRACE(tray ? "with a tray" : "without a tray");
        kit::test::simulateTray(tray);
        kit::formCreate("FORM1", "launcher", 0, 0, 40, 10);
        kit::controlCreate("FORM1", status, kit::ControlKind::Label, "", 1, 1, 30, 1);
        open();
        designerRequestPending(id);
        kit::test::sendEvent(D.name(), D.id(C::RequestTimer), kit::EvTimer, 0);
        ASSERT_TRUE(hlxtest::waitFor([] { return !designerRequestFollowed(); }, std::chrono::seconds(30)));
        kit::test::waitIdle();
        EXPECT_EQ(D.text(C::Notes), "It broke");
        const auto balloons = kit::test::takeBalloons();
        ASSERT_EQ(balloons.size(), 1u);
        EXPECT_EQ(balloons[0].shown, tray);
        EXPECT_EQ(balloons[0].text, "HLX Custom League Request/B/A problem was detected!//Halcyra Sim Dozidevo{i}");
        EXPECT_EQ(kit::controlText("FORM1", status), tray ? "" : "A problem was detected!");
        EXPECT_FALSE(D.call(kit::timerRunning, C::RequestTimer));
        kit::test::closeAllForms();
        kit::test::waitIdle();
    }
}

// ---- BUILD LEAGUE on a stalled league server ---------------------------------------
// The league server stops answering while BUILD LEAGUE's request is on its
// way: its process stopped just as the request's row goes out, or before the
// click. The window says at once that it is sending and keeps answering the
// owner (the request runs on a worker); when the answer does not come within
// its wait, the owner is told the server did not answer and that the request
// may have been filed, and the request status window opens; what the owner
// reads never says more than is known. Once the server runs again the status
// window finds the request the server took, which is then followed as a
// sent one; a request that never went out is said to be unsent, and BUILD
// LEAGUE is offered again.

constexpr int kStallTimeoutSeconds = 2;

struct StalledBuildCase {
    const char* name;
    bool stopAsTheRowGoesOut; // else the server stops before the click
    std::vector<const char*> boxes;
    bool filed;
};

class ServerStalledDesigner : public hlxtest::PrivateServerSuite<ServerStalledDesigner, LeagueDesigner>,
                              public ::testing::WithParamInterface<StalledBuildCase> {
protected:
    void SetUp() override
    {
        PrivateServerSuite::SetUp();
        if (!serverReady())
            return;
        server_->useAsServerLink(kStallTimeoutSeconds);
        SQL_Init(20, 3);
        SQL_ErrorClearAll();
        dbPoolInit();
        gUserName = server_->env().adminUser;
        gUserId = 870000 + (::getpid() % 9000) + (++cases_);
        savedWait_ = gBuildAnswerWaitMs;
        // the window's wait runs out when the test says so (its timer's tick
        // delivered at once), not by a clock racing the link's time-outs
        gBuildAnswerWaitMs = 600000;
    }
    void TearDown() override
    {
        setCustomSubmitProbe({});
        gBuildAnswerWaitMs = savedWait_;
        PrivateServerSuite::TearDown();
        joinServerJobs();
        dbPoolClose();
        SQL_ErrorClearAll();
        SQL_Shutdown();
        gUserId = 0;
        gUserName.clear();
        gCustomRequestId = 0;
        gCustomRequestUnansweredAlias.clear();
        gRequestPassCode.clear();
    }
    // A filled FOUR Division page and the league's name.
    void design(const std::string& alias)
    {
        open();
        ASSERT_NO_FATAL_FAILURE(fillTwentyFour());
        ASSERT_TRUE(kit::test::typeText(D, C::Alias, alias));
    }
    std::string rowsOf(const std::string& alias) const
    {
        return hlxtest::adminScalar(server_->env(), "SELECT COUNT(*) FROM `custom` WHERE `lg_alias` = '" + alias + "'");
    }
    int savedWait_ = 0;
    inline static int cases_ = 0;
};

TEST_P(ServerStalledDesigner, BuildLeagueSaysWhatIsKnownAndTheStatusWindowShowsWhatBecameOfTheRequest)
{
    const StalledBuildCase& c = GetParam();
    const std::string alias = hlxtest::uniqueName("Stall");
    design(alias);
    kit::test::takeRecordedBoxes();
    bool stopped = false;
    bool heldUntilTheWaitRanOut = false;
    if (c.stopAsTheRowGoesOut)
        setCustomSubmitProbe([&](const std::string& stage) {
            if (stage != "inserting")
                return;
            stopped = server_->stall();
            // the row goes out once the window's wait has run out: the
            // window's wait, not the link's time-outs, ends first however
            // the two threads are served
            heldUntilTheWaitRanOut = hlxtest::waitFor([] { return kit::formExists(kRequestStatus.name()); },
                                                      std::chrono::seconds(60), hlxtest::Pump::None);
        });
    else
        stopped = server_->stall();
    for (size_t i = 0; i < c.boxes.size(); ++i)
        kit::test::scriptAnswer("OK");
    ASSERT_TRUE(kit::test::click(D, C::BuildLeague));

    // at once: the window says it is sending, and BUILD LEAGUE sends nothing more
    EXPECT_EQ(D.text(C::Notes), kBuildSendingText);
    EXPECT_FALSE(D.enabled(C::BuildLeague));
    EXPECT_TRUE(D.call(kit::timerRunning, C::BuildAnswerTimer)) << "the window does not wait for the answer";
    // the wait runs out while the request still waits on the stopped server
    // (its answer, come when it may, is handled only by a later turn of the
    // event loop): the window went on answering, and the status window is
    // open (the event loop runs here as the program's does, without waiting
    // for the worker)
    kit::test::sendEvent(D.name(), D.id(C::BuildAnswerTimer), kit::EvTimer, 0);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!kit::formExists(kRequestStatus.name()) && std::chrono::steady_clock::now() < giveUp) {
        kit::doEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(kit::formExists(kRequestStatus.name())) << "the wait never ran out";
    EXPECT_GT(kit::answersAwaited(), 0) << "the status window came with the server's answer, not before it";
    EXPECT_EQ(D.text(C::Notes), kCustomRequestUnanswered);
    // the request ends after the link's time-outs
    ASSERT_TRUE(hlxtest::waitFor([] { return kit::answersAwaited() == 0; }, std::chrono::seconds(60)));
    kit::test::waitIdle();
    EXPECT_TRUE(stopped);
    EXPECT_EQ(heldUntilTheWaitRanOut, c.stopAsTheRowGoesOut);
    std::vector<std::string> shown;
    for (const auto& box : kit::test::takeRecordedBoxes())
        shown.push_back(box.text);
    EXPECT_EQ(shown, std::vector<std::string>(c.boxes.begin(), c.boxes.end()));

    server_->resume();
    if (c.filed) {
        // the request may be filed: BUILD LEAGUE waits, the status window looks for it
        EXPECT_FALSE(D.enabled(C::BuildLeague));
        EXPECT_EQ(gCustomRequestUnansweredAlias, alias);
        ASSERT_TRUE(kit::formExists(kRequestStatus.name()));
        const bool found = hlxtest::waitFor(
            [] {
                if (kit::formExists(kRequestStatus.name()))
                    kit::test::sendEvent(kRequestStatus.name(), kRequestStatus.id(RequestStatusControl::RequestTimer),
                                         kit::EvTimer, 0);
                return gCustomRequestId > 0;
            },
            std::chrono::seconds(60), hlxtest::Pump::Events, std::chrono::milliseconds(250));
        ASSERT_TRUE(found) << "the status window did not find the request: "
                           << kRequestStatus.text(RequestStatusControl::Status);
        EXPECT_EQ(rowsOf(alias), "1");
        EXPECT_EQ(std::to_string(gCustomRequestId),
                  hlxtest::adminScalar(server_->env(), "SELECT `id` FROM `custom` WHERE `lg_alias` = '" + alias + "'"));
        EXPECT_TRUE(designerRequestFollowed());
        EXPECT_FALSE(D.enabled(C::BuildLeague));
    } else {
        // the request did not go out: said so, and BUILD LEAGUE sends it again
        EXPECT_TRUE(D.enabled(C::BuildLeague));
        EXPECT_FALSE(kit::formExists(kRequestStatus.name()));
        EXPECT_EQ(rowsOf(alias), "0");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Stops, ServerStalledDesigner,
    ::testing::Values(StalledBuildCase{"asTheRowGoesOut", true, {kCustomRequestUnanswered}, true},
                      StalledBuildCase{"beforeTheClick", false, {kCustomRequestUnanswered, kCustomRequestNotSent}, false}),
    hlxtest::casesNamedBy([](const StalledBuildCase& c) { return std::string(c.name); }));

} // namespace
