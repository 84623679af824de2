// The workbench's historical record and split lists over a copied small data
// folder with players of the test's own (a 20-season batter, a pitcher of
// two leagues, a player without seasons): the rows and the career row, the
// scroll of a long Offense list, how rows are drawn, the split lists' walk
// ratios, park factors and alternate-source years, each season's own league
// ERA, the lists of a player without seasons and the adjust modes' captions.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/registry_workbench.h"
#include "app/window_dispatch.h"
#include "frame/globals.h"
#include "frame/startup.h"
#include "frame/tables.h"
#include "kit/controls.h"
#include "kit/draw.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/formref_driver.h"
#include "kit/forms.h"
#include "kit/listview.h"
#include "kit/units.h"
#include "kit/msgbox.h"
#include "kit/testdriver.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/playerdb_files.h"
#include "leaguedata/programarrays.h"
#include "leaguedata/propertykey.h"
#include "leaguedata/workbench_state.h"
#include "platform/strings.h"
#include "support/card_folder.h"
#include "support/league_models.h"
#include "support/programstate.h"
#include "support/scope_exit.h"
#include "ui/palette.h"
#include "windows/workbench/player_workbench.h"
#include "windows/workbench/player_workbench_controls.h"
#include "windows/workbench/player_workbench_history.h"

namespace {

using C = WorkbenchControl;
using L = HistoryList;
using Row = std::vector<std::string>;

constexpr int kBatter = 292, kBatterFirst = 1576;   // 20 seasons, 1960 to 1979
constexpr int kPitcher = 293, kPitcherFirst = 1596; // 1985 in league 0, 1986 in league 1
constexpr int kNoSeasons = 294;
constexpr int kLongCareer = 295, kLongCareerFirst = 1598; // a pitcher of four-digit career totals

std::string keyOf(int player, int season, int pool)
{
    return "1," + zeroPadded(player, 5) + "," + zeroPadded(season, 6) + ",05," + zeroPadded(pool, 2) + ",R,Tester,Card,";
}

class WorkbenchHistory : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        registerWorkbenchWindows();
        hlxtest::CardFolder::make();
        using hlxtest::CardFolder;
        std::vector<int32_t> ids;
        for (int k = 0; k < 20; ++k) {
            CardFolder::season(kBatterFirst + k, {},
                               {{2, 1960 + k}, {4, 25}, {20, 1000}, {22, 301}, {60, 270}, {214, 0}, {229, 10},
                                {506, kBatter}, {508, 11}, {509, 5}, {507, 3}});
            ids.push_back(kBatterFirst + k);
        }
        CardFolder::idRecord(kBatter, ids);
        // his career: the alternate left/right source covers more of it
        CardFolder::career(kBatter, {{92, 100}, {110, 200}},
                           {{20, 5000}, {22, 1500}, {57, 300}, {60, 270}, {83, 999}, {92, 999}, {101, 640},
                            {110, 1800}, {229, 50}, {233, 7}});
        CardFolder::season(kPitcherFirst, {},
                           {{1, 0}, {2, 1985}, {319, 350}, {506, kPitcher}, {508, 1}, {509, 5}, {507, 3}});
        CardFolder::season(kPitcherFirst + 1, {},
                           {{1, 1}, {2, 1986}, {319, 350}, {506, kPitcher}, {508, 1}, {509, 5}, {507, 3}});
        CardFolder::idRecord(kPitcher, {kPitcherFirst, kPitcherFirst + 1});
        CardFolder::league(1985, 0, {{346, 600}, {337, 13500}}); // ERA 4.00
        CardFolder::league(1986, 1, {{346, 500}, {337, 15000}}); // ERA 3.00
        // 4,000 innings in tenths: beyond what 16 bits hold; left/right sources even
        CardFolder::career(kPitcher, {{92, 10}, {110, 10}}, {{337, 40000}, {83, 77}});
        CardFolder::idRecord(kNoSeasons, {});
        CardFolder::season(kLongCareerFirst, {},
                           {{1, 0}, {2, 1990}, {319, 350}, {340, 230}, {506, kLongCareer}, {508, 1}, {509, 5},
                            {507, 3}});
        CardFolder::idRecord(kLongCareer, {kLongCareerFirst});
        // 1,138 hits, 2,345 strikeouts, 1,024 walks and 1,876 runs; 9,876 batters faced
        CardFolder::career(kLongCareer, {}, {{340, 1138}, {354, 2345}, {352, 1024}, {345, 1876}, {558, 9876}});
    }
    static void TearDownTestSuite() { hlxtest::CardFolder::remove(); }
    void SetUp() override
    {
        nb_prog_loc = std::string(HLX_SOURCE_DIR) + "/assets/";
        ASSERT_EQ(openReferenceDatabases(), 0);
        createProgramArrays();
        programTablesFill();
        definePalette();
        LeagueModelOptions opt;
        opt.teams = 6;
        opt.myTeam = 3;
        opt.seed = 71;
        opt.folder = {datagen::DataFolderSize::Small, 1};
        gLeague = hlxtest::generatedLeague(opt);
        gWorkbenchTeam = gLeague.gMyTeam;
        gWorkbenchPlayer.clear();
        gCompareMode = 0;
        gAllSeasons = 1;
        gListFontSet = 0;
        kit::setCallbacks({nullptr, EZ_DesignWindow, EZ_Events});
        kit::test::setScriptedBoxes(true);
        kit::test::clearScriptedAnswers();
        kit::test::takeRecordedBoxes();
    }
    void TearDown() override
    {
        kit::test::closeAllForms();
        kit::test::waitIdle();
        kit::setCallbacks({});
        closeReferenceDatabases();
        EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
    }
    static void openOn(const std::string& key)
    {
        workbenchOpenFor("", key);
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formExists(kWorkbench.name()));
    }
    static int rows(L list) { return kWorkbench.call(kit::lvRowCount, historyControl(list)); }
    static std::string cell(L list, int row, int column)
    {
        return kWorkbench.call(kit::lvCell, historyControl(list), row, column);
    }
    // A card table of the rows given (fields by number); gWorkbenchSimId 0 (a career of zeros).
    static void cardTable(const std::vector<std::map<int, std::string>>& table)
    {
        gPlayerCardRows.dim(ArrayBounds{0, int(table.size()) + 1}, ArrayBounds{1, 579});
        for (size_t r = 0; r < table.size(); ++r)
            for (const auto& [field, text] : table[r])
                gPlayerCardRows.set(int(r), field, text);
        gWorkbenchSimId = 0;
    }

    hlxtest::SavedValues<std::string, LeagueData, int32_t, std::string, int, int> saved_{
        nb_prog_loc, gLeague, gWorkbenchTeam, gWorkbenchPlayer, gListFontSet, gAllSeasons};
};

TEST_F(WorkbenchHistory, SeasonRowsCareerRowAndTheLongOffenseListsScroll)
{
    openOn(keyOf(kBatter, kBatterFirst, 11));
    ASSERT_TRUE(kWorkbench.layerVisible(1));
    struct Case {
        L list;
        int column;
        const char* career;
    };
    const Case cases[] = {
        {L::Offense, 6, "5000"},   // AB
        {L::Offense, 15, ".300"},  // AVG
        {L::Offense, 14, ".270"},  // LAV
        {L::Offense, 5, ""},       // PA 0: an empty count
        {L::Defense, 11, "50"},    // 1B games: the group is shown
        {L::Defense, 14, "7"},     // 1B assists
        {L::Defense, 2, ""},       // no games at catcher: the group stays empty
        {L::Defense, 1, "CAR"},
        {L::Defense, 35, "CAR"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(rows(c.list), 21);
        EXPECT_EQ(cell(c.list, 20, 1), "CAR");
        EXPECT_EQ(cell(c.list, 20, c.column), c.career) << "column " << c.column;
    }
    EXPECT_EQ(cell(L::Offense, 0, 1), "1960");
    EXPECT_EQ(cell(L::Offense, 19, 47), "1979");
    EXPECT_EQ(cell(L::Offense, 3, 15), ".301");
    // the Offense list is scrolled to item 8 (as far as its rows reach: the
    // view may hold more than the 13 rows from there), the Defense list is not
    const int offense = kWorkbench.id(C::OffenseList), defense = kWorkbench.id(C::DefenseList);
    const int header = kit::lvHeaderHeight(kWorkbench.name(), offense);
    const int rowHeight = kit::lvRowHeight(kWorkbench.name(), offense);
    ASSERT_GE(rowHeight, 18);
    ASSERT_LE(rowHeight, 24);
    int x = 0, y0 = 0, y8 = 0, yCareer = 0;
    ASSERT_TRUE(kit::test::itemPlace(kWorkbench.name(), offense, 0, x, y0));
    ASSERT_TRUE(kit::test::itemPlace(kWorkbench.name(), offense, 8, x, y8));
    ASSERT_TRUE(kit::test::itemPlace(kWorkbench.name(), offense, 20, x, yCareer));
    EXPECT_LT(y0, header) << "item 0 is above the view";
    EXPECT_LE(y8, header + 2 * rowHeight) << "item 8 stands at the top, or just below it";
    EXPECT_LT(yCareer, kit::rowsToPixels(kWorkbench.placeOf(C::OffenseList).height)) << "the career row is in view";
    ASSERT_TRUE(kit::test::itemPlace(kWorkbench.name(), defense, 0, x, y0));
    EXPECT_GT(y0, header);
    // drawn by the window: an odd season row on its own ground
    int y1 = 0;
    ASSERT_TRUE(kit::test::itemPlace(kWorkbench.name(), defense, 1, x, y1));
    EXPECT_EQ(kit::lvPixel(kWorkbench.name(), defense, 3, y1), kit::colorValue(602));
}

TEST(WorkbenchHistoryLook, LinesColoursAndHighlights)
{
    const Row season = {"", "1961", "BOS", "NL ", "25"};
    Row career(48);
    career[1] = "CAR";
    struct Case {
        const char* what;
        L list;
        Row cells;
        int item;
        bool selected;
        int text, ground;
        bool below, above;
    };
    const Case cases[] = {
        {"row 0", L::Offense, season, 0, false, 600, 601, false, false},
        {"row 3", L::Offense, season, 3, false, 600, 602, false, false},
        {"row 4", L::Offense, season, 4, false, 600, 601, true, false},
        {"row 9", L::Pitching, season, 9, false, 600, 602, true, false},
        {"row 4 selected", L::Offense, season, 4, true, 603, 604, false, false},
        {"row 4 of the Defense list", L::Defense, season, 4, false, 600, 601, false, false},
        {"the career row", L::AwayHomeBat, career, 2, false, 605, 606, false, true},
        {"the career row under row 4", L::Offense, career, 4, false, 605, 606, true, true},
    };
    for (const Case& c : cases) {
        const HistoryRowLook look = historyRowLook(c.list, c.cells, c.item, c.selected, 0);
        EXPECT_EQ(look.text, c.text) << c.what;
        EXPECT_EQ(look.ground, c.ground) << c.what;
        EXPECT_EQ(look.lineBelow, c.below) << c.what;
        EXPECT_EQ(look.lineAbove, c.above) << c.what;
    }
    struct Lit {
        const char* what;
        L list;
        std::map<int, std::string> cells;
        double leagueEra;
        int column;
        bool lit;
    };
    const Lit lits[] = {
        {"AVG above LAV", L::Offense, {{14, ".270"}, {15, ".301"}}, 0, 15, true},
        {"AVG equal to LAV", L::Offense, {{14, ".270"}, {15, ".270"}}, 0, 15, false},
        {"ERA below the league's", L::Pitching, {{5, "3.50"}}, 4.0, 5, true},
        {"ERA above the league's", L::Pitching, {{5, "3.50"}}, 3.0, 5, false},
        {"OAV below LAV", L::Pitching, {{6, ".260"}, {7, ".240"}}, 0, 7, true},
        {"catcher RG above 5", L::Defense, {{3, "6"}}, 0, 3, true},
        {"FA above LFA", L::Defense, {{8, ".980"}, {9, ".990"}}, 0, 9, true},
        {"SS RG of 25", L::Defense, {{31, "25"}}, 0, 31, false},
    };
    for (const Lit& c : lits) {
        Row cells(48);
        for (const auto& [column, text] : c.cells)
            cells[size_t(column)] = text;
        EXPECT_EQ(historyRowLook(c.list, cells, 1, false, c.leagueEra).highlighted[size_t(c.column)], c.lit) << c.what;
        EXPECT_FALSE(historyRowLook(c.list, cells, 1, true, c.leagueEra).highlighted[size_t(c.column)]) << c.what;
    }
}

TEST_F(WorkbenchHistory, SplitListsWalkRatiosSitesFactorsAndAlternateYears)
{
    // away BB 40 / AB 260, home BB 30 / AB 270, in both batting and pitching
    std::map<int, std::string> walks = {{1, "8  "},
                                        {2, "1961"},
                                        {74, "260"},
                                        {79, "40"},
                                        {65, "270"},
                                        {70, "30"},
                                        {395, "260"},
                                        {400, "40"},
                                        {385, "270"},
                                        {390, "30"},
                                        {83, "212*"},
                                        {89, "33"},
                                        {98, "41"},
                                        {405, "180*"},
                                        {578, "BOS1|BOS2|Fenway Fictional Grounds"},
                                        {579, "1|112:x|0:y|105:z|"}};
    std::map<int, std::string> oneSided = {{1, "NL "}, {2, "1962"}, {74, "260"}, {79, "0"}, {65, "270"}, {70, "30"}};
    cardTable({walks, oneSided});
    const std::vector<Row> awayHomeBat = historyRows(L::AwayHomeBat);
    const std::vector<Row> awayHomePitch = historyRows(L::AwayHomePitch);
    ASSERT_EQ(awayHomeBat.size(), 3u);
    EXPECT_EQ(awayHomeBat[0][11], "1.33");
    EXPECT_EQ(awayHomeBat[0][23], "0.75");
    EXPECT_EQ(awayHomePitch[0][11], "1.33");
    EXPECT_TRUE(historyRowLook(L::AwayHomeBat, awayHomeBat[0], 0, false, 0).highlighted[11]);
    EXPECT_FALSE(historyRowLook(L::AwayHomeBat, awayHomeBat[0], 0, false, 0).highlighted[23]);
    EXPECT_TRUE(historyRowLook(L::AwayHomePitch, awayHomePitch[0], 0, false, 0).highlighted[23]);
    EXPECT_FALSE(historyRowLook(L::AwayHomePitch, awayHomePitch[0], 0, false, 0).highlighted[11]);
    EXPECT_EQ(awayHomeBat[1][11], "-") << "no walks away";
    EXPECT_EQ(awayHomeBat[1][23], "-");
    // the home site and the park factors: 112 shows 1.12, 0 or a missing item nothing
    EXPECT_EQ(awayHomeBat[0][24], " BOS1");
    EXPECT_EQ(awayHomePitch[0][24], " BOS2");
    EXPECT_EQ(awayHomeBat[0][25], " Fenway Fictional Grounds");
    const std::vector<std::string> factors = {" 1.12", "", " 1.05", "", "", "", ""};
    for (int c = 26; c <= 32; ++c)
        EXPECT_EQ(awayHomeBat[0][size_t(c)], factors[size_t(c - 26)]) << "column " << c;
    // left/right: SO of a league with code 7 or more is not shown; a value of the
    // alternate source shows without its mark, and the year with "i"
    const std::vector<Row> leftRight = historyRows(L::LeftRightBat);
    EXPECT_EQ(leftRight[0][8], "-");
    EXPECT_EQ(leftRight[0][20], "-");
    EXPECT_EQ(historyRows(L::AwayHomeBat)[0][8], "") << "only the left/right list drops it";
    const Row drawn = historyDrawnCells(L::LeftRightBat, leftRight[0]);
    EXPECT_EQ(drawn[1], "1961i");
    EXPECT_EQ(drawn[13], "1961i");
    EXPECT_EQ(drawn[2], "212");
    EXPECT_EQ(historyDrawnCells(L::LeftRightPitch, historyRows(L::LeftRightPitch)[0])[1], "1961i");
    EXPECT_EQ(historyDrawnCells(L::LeftRightBat, leftRight[1])[1], "1962");
    EXPECT_EQ(historyDrawnCells(L::AwayHomeBat, awayHomeBat[0])[1], "1961");
}

TEST_F(WorkbenchHistory, CareerRowsReadWholeValuesAndTheAlternateSource)
{
    cardTable({});
    struct Case {
        int simId;
        L list;
        int column;
        const char* shown;
    };
    const Case cases[] = {
        {kBatter, L::LeftRightBat, 2, "640"},   // the alternate source covers more
        {kBatter, L::LeftRightBat, 14, "1800"},
        {kPitcher, L::LeftRightBat, 2, "77"},   // as much: the main source
        {kPitcher, L::Pitching, 17, "4000.0"},  // beyond 3276.7 innings, whole
        {kPitcher, L::Pitching, 1, "CAR"},
    };
    for (const Case& c : cases) {
        gWorkbenchSimId = c.simId;
        const std::vector<Row> rows = historyRows(c.list);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0][size_t(c.column)], c.shown) << c.simId << " column " << c.column;
    }
}

// A career's totals run to a digit more than a season's: each is drawn whole
// in its column, 1,138 hits as "1138" and not cut to "138".
TEST_F(WorkbenchHistory, CareerTotalsAreDrawnWholeInTheirColumns)
{
    kit::test::recordDrawnTexts(true);
    const hlxtest::AtScopeEnd recordingOff([] { kit::test::recordDrawnTexts(false); });
    openOn(keyOf(kLongCareer, kLongCareerFirst, 1));
    ASSERT_TRUE(kit::test::chooseItem(kWorkbench.name(), kWorkbench.id(C::Tabs), 2));
    kit::test::waitIdle();
    ASSERT_EQ(rows(L::Pitching), 2);
    struct Case {
        int column;
        const char* shown;
    };
    const Case cases[] = {{18, "1138"}, {22, "1024"}, {24, "2345"}, {33, "1876"}, {45, "9876"}};
    for (const Case& c : cases)
        EXPECT_EQ(cell(L::Pitching, 1, c.column), c.shown) << "column " << c.column;
    const int list = kWorkbench.id(C::PitchingList);
    int problems = 0;
    // (the career table of some fifty columns is read by scrolling across:
    // its columns past the list's width are its design)
    for (const kit::test::LayoutProblem& p : kit::test::layoutCheck(kWorkbench.name()))
        if (p.control == list && p.kind != "columns") {
            ADD_FAILURE() << kit::test::layoutProblemLine(kWorkbench.name(), p);
            ++problems;
        }
    EXPECT_EQ(problems, 0);
}

TEST_F(WorkbenchHistory, EachSeasonMeetsItsOwnLeaguesEra)
{
    openOn(keyOf(kPitcher, kPitcherFirst, 1));
    ASSERT_EQ(rows(L::Pitching), 3);
    EXPECT_EQ(cell(L::Pitching, 0, 5), "3.50");
    EXPECT_DOUBLE_EQ(historyLeagueEra(0), 4.0);
    EXPECT_DOUBLE_EQ(historyLeagueEra(1), 3.0);
    const Row first = kWorkbench.call(kit::lvRow, C::PitchingList, 0);
    const Row second = kWorkbench.call(kit::lvRow, C::PitchingList, 1);
    EXPECT_TRUE(historyRowLook(L::Pitching, first, 0, false, historyLeagueEra(0)).highlighted[5]);
    EXPECT_FALSE(historyRowLook(L::Pitching, second, 1, false, historyLeagueEra(1)).highlighted[5]);
    EXPECT_EQ(cell(L::Pitching, 2, 17), "4000.0");
}

TEST_F(WorkbenchHistory, PlayerWithoutSeasonsAfterOneWithSeasons)
{
    openOn(keyOf(kBatter, kBatterFirst, 11));
    ASSERT_EQ(rows(L::Offense), 21);
    ASSERT_EQ(rows(L::Pitching), 21);
    gWorkbenchPlayer = keyOf(kNoSeasons, 0, 11);
    kWorkbench.post(C::Form, kit::EvPosted, 1);
    kit::test::waitIdle();
    EXPECT_EQ(rows(L::Offense), 0);
    EXPECT_EQ(rows(L::Pitching), 0);
    // a fill of his card shows his career row alone, nothing of the previous player
    for (L list : {L::Offense, L::Pitching}) {
        historyFill(list, 1);
        ASSERT_EQ(rows(list), 1);
        EXPECT_EQ(cell(list, 0, 1), "CAR");
    }
}

TEST_F(WorkbenchHistory, AdjustModesCaptionTheLists)
{
    openOn(keyOf(kBatter, kBatterFirst, 11));
    struct Case {
        int mode;
        const char* offense;
        const char* pitching;
    };
    const Case cases[] = {
        {1, "Historical Record - Offense (Park Adjusted)", "Historical Record - Pitching (Park Adjusted)"},
        {2, "Historical Record - Offense (Park Adjusted, League Adjusted)",
         "Historical Record - Pitching (Park Adjusted, League Adjusted)"},
        {0, "Historical Record - Offense", "Historical Record - Pitching"},
    };
    for (const Case& c : cases) {
        workbenchCompareModeShow(c.mode);
        EXPECT_EQ(gCompareMode, c.mode);
        EXPECT_EQ(kWorkbench.text(C::OffenseCaption), c.offense);
        EXPECT_EQ(kWorkbench.text(C::PitchingCaption), c.pitching);
        EXPECT_EQ(rows(L::Offense), 21);
    }
}

} // namespace
