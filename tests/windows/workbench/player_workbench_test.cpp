// The player workbench FORM8 over a generated league and data folder: the
// tab and filters a key opens on, the ranks' trends and the units label, a
// load of the player only, a newer load overtaking an older one, a player
// without a card after one with a card, the place stored at closing, the
// openers (the main window's button, the pitching overrides window's
// Workbench button), and the biography from the league server.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/module_links.h"
#include "app/registry_personnel.h"
#include "app/registry_workbench.h"
#include "app/window_dispatch.h"
#include "engines/scouting/groups.h"
#include "engines/stats/player_card.h"
#include "frame/globals.h"
#include "frame/settings.h"
#include "frame/skins.h"
#include "frame/startup.h"
#include "frame/tables.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/formref_driver.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/pictures.h"
#include "kit/units.h"
#include "kit/listview.h"
#include "kit/msgbox.h"
#include "kit/testdriver.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/playerdb.h"
#include "leaguedata/playerdb_files.h"
#include "leaguedata/programarrays.h"
#include "leaguedata/propertykey.h"
#include "leaguedata/workbench_state.h"
#include "support/tempdir.h"
#include "platform/paths.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "support/datafolder_cache.h"
#include "support/league_models.h"
#include "support/programstate.h"
#include "support/scope_exit.h"
#include "support/sqlfixture_server.h"
#include "ui/module_services.h"
#include "ui/palette.h"
#include "ui/places.h"
#include "windows/manager/workbench_key.h"
#include "windows/personnel/personnel_fade.h"
#include "windows/personnel/pitching_overrides.h"
#include "windows/personnel/pitching_overrides_controls.h"
#include "windows/workbench/player_workbench.h"
#include "windows/workbench/player_workbench_controls.h"
#include "windows/workbench/player_workbench_history.h"
#include "windows/workbench/workbench_fixture.h"

namespace {

using C = WorkbenchControl;

// A player of the data folder whose seasons are of one pool.
struct FolderPlayer {
    int number = 0, season = 0, pool = 0, era = 0;
    std::string name; // "Last,First"
};

FolderPlayer folderPlayerOfPool(int pool, int after = 0)
{
    for (int n = after + 1; n <= 300; ++n) {
        const std::string ids = getRecStr(n, "FR");
        const int first = textToInt(fieldOfText(ids, 1, ','));
        if (first > 0 && db2Get(first, 508) == pool)
            return {n, first, pool, db2Get(first, 507), db1Get(first, 1)};
    }
    return {};
}

std::string keyOf(const FolderPlayer& p, const std::string& group, int pool = -1)
{
    return "1," + zeroPadded(p.number, 5) + "," + zeroPadded(p.season, 6) + "," + zeroPadded(p.era, 2) + "," +
           zeroPadded(pool < 0 ? p.pool : pool, 2) + "," + group + "," + p.name + ",";
}

class PlayerWorkbench : public hlxtest::WorkbenchWindowTest {
protected:
    static void SetUpTestSuite()
    {
        registerWorkbenchWindows();
        registerPersonnelWindows();
    }
    void SetUp() override { setUpWorkbench(70); }
    // Opens the workbench on a key; returns with the opening done and the load still waiting.
    static void openOn(const std::string& key)
    {
        workbenchOpenFor("", key);
        ASSERT_TRUE(kit::formExists(kWorkbench.name()));
    }
    static void loaded()
    {
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formExists(kWorkbench.name()));
    }
    static std::string text(C c) { return kWorkbench.text(c); }

    hlxtest::SavedValues<std::string, std::string, LeagueData, int32_t, std::string, int> saved_{
        nb_data_loc, nb_prog_loc, gLeague, gWorkbenchTeam, gWorkbenchPlayer, gListFontSet};
};

TEST_F(PlayerWorkbench, KeyChoosesTabGroupAndPoolFilters)
{
    const FolderPlayer ssp = folderPlayerOfPool(2);
    const FolderPlayer outfielder = folderPlayerOfPool(11);
    ASSERT_GT(ssp.number, 0);
    ASSERT_GT(outfielder.number, 0);
    struct Case {
        const char* what;
        std::string key;
        int team;               // gWorkbenchTeam
        int tab;                // the tab shown (from 1)
        int groupItem;          // -1: not checked
        int poolAtOpen, poolAfterLoad;
        bool groupEnabled;
        bool dayTaken;          // gSimDayNumber from gSimDate
    };
    const int me = gLeague.gMyTeam;
    const Case cases[] = {
        {"SSP pitcher of the roster", keyOf(ssp, "R"), me, 3, 0, 0, 2, true, true},
        {"outfielder of the roster", keyOf(outfielder, "R"), me, 1, 0, 0, 10, true, true},
        {"roster of team 5", keyOf(outfielder, "R"), 5, 1, 11, 0, 10, true, true},
        {"waivers", keyOf(ssp, "W"), me, 3, 6, -1, -1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gWorkbenchTeam = c.team;
        gWorkbenchPool = 0;
        gSimDayNumber = 999;
        openOn(c.key);
        if (c.poolAtOpen >= 0) {
            EXPECT_EQ(kWorkbench.selected(C::PoolFilter), c.poolAtOpen);
        }
        loaded();
        EXPECT_EQ(kWorkbench.selected(C::Tabs), c.tab - 1);
        EXPECT_TRUE(kWorkbench.layerVisible(c.tab));
        EXPECT_EQ(kWorkbench.selected(C::GroupFilter), c.groupItem);
        if (c.poolAfterLoad >= 0) {
            EXPECT_EQ(kWorkbench.selected(C::PoolFilter), c.poolAfterLoad);
        }
        EXPECT_EQ(kWorkbench.enabled(C::GroupFilter), c.groupEnabled);
        EXPECT_EQ(gSimDayNumber, c.dayTaken ? 41 : 999);
        EXPECT_EQ(gWorkbenchGroup, workbenchKeyField(c.key, 6));
        kit::formClose(kWorkbench.name());
        kit::test::waitIdle();
    }
}

TEST(WorkbenchRules, RanksTrendsUnitsAndFilterItems)
{
    struct RankCase {
        const char* rank;
        bool ranked;
        int trend;
    };
    const RankCase ranks[] = {
        {"84 / 352", true, 3},  {"84+ / 352", true, 1}, {"84- / 352", true, 2},
        {"84-- / 352", true, 3}, {"0 / 352", false, 3}, {"", false, 3},
    };
    for (const RankCase& c : ranks) {
        EXPECT_EQ(workbenchRanked(c.rank), c.ranked) << c.rank;
        EXPECT_EQ(workbenchRankTrend(c.rank), c.trend) << c.rank;
    }
    EXPECT_EQ(workbenchUnitsLabel("005"), "Units: 5");
    EXPECT_EQ(workbenchUnitsLabel("000"), "Units: ");
    EXPECT_EQ(workbenchUnitsLabel("120"), "Units: 120");
    EXPECT_EQ(workbenchUnitsLabel("NA"), "Units: NA");

    struct GroupCase {
        const char* group;
        int team, me, item;
    };
    const GroupCase groups[] = {{"R", 3, 3, 0},  {"R", 5, 3, 11}, {"OTF", 3, 3, 1}, {"DC", 3, 3, 2},
                                {"L", 3, 3, 3},  {"RD", 3, 3, 4}, {"SD", 3, 3, 5},  {"W", 3, 3, 6},
                                {"WS", 3, 3, 6}, {"7", 3, 3, 0}};
    for (const GroupCase& c : groups)
        EXPECT_EQ(workbenchGroupItem(c.group, c.team, c.me), c.item) << c.group << " " << c.team;
    const int pools[][2] = {{0, 0}, {4, 4}, {5, -1}, {6, 5}, {12, 11}, {13, -1}};
    for (const auto& p : pools)
        EXPECT_EQ(workbenchPoolItem(p[0]), p[1]) << p[0];
}

TEST_F(PlayerWorkbench, HeaderAndRanksOfTheKeysPlayer)
{
    const FolderPlayer p = folderPlayerOfPool(2);
    openOn(keyOf(p, "R"));
    loaded();
    const size_t comma = p.name.find(',');
    EXPECT_EQ(text(C::PlayerName), p.name.substr(0, comma) + ", " + p.name.substr(comma + 1));
    EXPECT_EQ(text(C::Bats), "Bats: " + db1Get(p.season, 14));
    EXPECT_EQ(text(C::Throws), "Throws: " + db1Get(p.season, 15));
    EXPECT_EQ(text(C::Units), workbenchUnitsLabel(zeroPadded(db2Get(p.season, 509), 3)));
    EXPECT_EQ(text(C::EraPool), gEraRange.value(p.era) + ", SSP");
    EXPECT_EQ(text(C::SearchText), p.name.substr(0, comma));
    struct Rank {
        C label;
        int kind;
        std::string prefix;
        const int* trend;
    };
    const Rank rankCases[] = {{C::TotalRank, 1, "Rank: ", &gTotalRankTrend},
                              {C::EraRank, 2, "Era Rank: ", &gEraRankTrend},
                              {C::PoolRank, 3, "SSP Rank: ", &gPoolRankTrend}};
    for (const Rank& r : rankCases) {
        const std::string rank = rankingsGet(p.number, 2, r.kind);
        EXPECT_EQ(text(r.label), workbenchRanked(rank) ? r.prefix + rank : std::string("Unranked"));
        EXPECT_EQ(*r.trend, workbenchRanked(rank) ? workbenchRankTrend(rank) : 0);
    }
}

// The backdrop covers the window up to its right and bottom edges at the
// size the window opens with (its least size, larger than its design) and at
// the sizes it is given later, on every tab.
TEST_F(PlayerWorkbench, TheBackdropReachesTheWindowEdges)
{
    openOn(keyOf(folderPlayerOfPool(2), "R"));
    loaded();
    const std::string f = kWorkbench.name();
    struct Case {
        const char* name;
        int width, height; // pixels given to the window, 0: as it opened
        bool maximise;
    };
    const Case cases[] = {{"as opened", 0, 0, false}, {"sized by the owner", 1400, 860, false},
                          {"maximised", 0, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.width > 0) {
            ASSERT_TRUE(kit::test::sizeForm(f, c.width, c.height));
        }
        if (c.maximise) {
            ASSERT_TRUE(kit::test::maximiseForm(f));
        }
        kit::test::waitIdle();
        const kit::Place window = kit::formPlaceOf(f);
        const kit::Place b = kit::controlPlaceOf(f, kWorkbench.id(C::Backdrop));
        EXPECT_GE(kit::columnsToPixels(b.column + b.width), kit::columnsToPixels(window.width));
        EXPECT_GE(kit::rowsToPixels(b.row + b.height), kit::rowsToPixels(window.height));
        // beside the tab strip, above the backdrop, the window's own ground is the backdrop's
        hlxtest::TempDir shot;
        const std::string file = (shot.path() / "workbench.png").string();
        ASSERT_TRUE(kit::test::renderPng(f, file));
        const std::string picture = kit::pictureLoad(file);
        int w = 0, h = 0;
        kit::pictureSize(picture, w, h);
        const kit::Place tabs = kit::controlPlaceOf(f, kWorkbench.id(C::Tabs));
        const int besideTabs = kit::columnsToPixels(tabs.column + tabs.width) + 2;
        if (besideTabs < w) {
            EXPECT_EQ(kit::picturePixel(picture, besideTabs, 8), kit::colorValue(618)) << w << " x " << h;
        }
        kit::pictureFree(picture);
    }
}

// The lists that hold rows and columns take the room of a window larger
// than the design, at its least size (1264 x 752) and at the size it opens at
// by default (1704 x 960): each list page's lists run to the window's right
// edge and the lowest down to the legend, which stays at the window's bottom
// under the player list; the pitching record shows its columns up to BFP
// without scrolling across at the default size; the layout check finds
// nothing cut, covered or past the edge on any tab.
TEST_F(PlayerWorkbench, TheListsTakeTheRoomAtTheLeastAndDefaultSizes)
{
    // the colours the filters' captions stand on, as the program's start-up
    // defines them (another suite may have left its own), put back afterwards
    struct Kept {
        int number;
        bool defined;
        uint32_t value;
    };
    std::vector<Kept> kept;
    for (const auto& [number, red, green, blue] : {std::array{40, 68, 68, 68}, std::array{41, 62, 106, 158}}) {
        kept.push_back({number, kit::colorDefined(number), kit::colorValue(number)});
        kit::defineColor(number, red, green, blue);
    }
    const hlxtest::AtScopeEnd coloursBack([&kept] {
        for (const Kept& k : kept) {
            if (k.defined)
                kit::defineColor(k.number, int(k.value & 0xFF), int(k.value >> 8 & 0xFF), int(k.value >> 16 & 0xFF));
            else
                kit::freeColor(k.number);
        }
    });
    openOn(keyOf(folderPlayerOfPool(2), "R"));
    loaded();
    const std::string f = kWorkbench.name();
    kit::test::recordDrawnTexts(true);
    const hlxtest::AtScopeEnd recordingOff([] { kit::test::recordDrawnTexts(false); });
    struct Page {
        int tab;
        std::vector<C> lists; // top to bottom
    };
    const Page pages[] = {
        {1, {C::OffenseList, C::DefenseList}},       {2, {C::AwayHomeBatList, C::LeftRightBatList}},
        {3, {C::PitchingList}},                      {4, {C::AwayHomePitchList, C::LeftRightPitchList}},
        {5, {C::SimBatList}},                        {6, {C::SimDefList}},
        {7, {C::SimPitchList}},
    };
    struct Size {
        const char* name;
        int width, height; // pixels
        bool wholeToBfp;   // the pitching record's columns up to BFP in its width
    };
    const Size sizes[] = {{"least", 1264, 752, false}, {"default", 1704, 960, true}};
    auto px = [](const kit::Place& p) {
        return std::array<int, 4>{kit::columnsToPixels(p.column), kit::rowsToPixels(p.row),
                                  kit::columnsToPixels(p.column + p.width), kit::rowsToPixels(p.row + p.height)};
    };
    for (const Size& size : sizes) {
        SCOPED_TRACE(size.name);
        ASSERT_TRUE(kit::test::sizeForm(f, size.width, size.height));
        kit::test::waitIdle();
        const kit::Place window = kit::formPlaceOf(f);
        ASSERT_EQ(kit::columnsToPixels(window.width), size.width);
        ASSERT_EQ(kit::rowsToPixels(window.height), size.height);
        const auto legend = px(kWorkbench.placeOf(C::Legend));
        EXPECT_EQ(legend[2], size.width) << "the legend across the window";
        EXPECT_EQ(legend[3], size.height) << "the legend at the window's bottom";
        const auto players = px(kWorkbench.placeOf(C::PlayerList));
        EXPECT_LE(players[3], legend[1]);
        EXPECT_GE(players[3], legend[1] - 24) << "the player list down to the legend";
        for (const Page& page : pages) {
            SCOPED_TRACE("tab " + std::to_string(page.tab));
            ASSERT_TRUE(kit::test::chooseItem(f, kWorkbench.id(C::Tabs), page.tab - 1));
            kit::test::waitIdle();
            ASSERT_TRUE(kWorkbench.layerVisible(page.tab));
            int above = 0;
            for (C list : page.lists) {
                const auto at = px(kWorkbench.placeOf(list));
                EXPECT_GE(at[2], size.width - 2) << "list " << kWorkbench.id(list) << " to the right edge";
                EXPECT_LE(at[2], size.width);
                EXPECT_GT(at[1], above) << "list " << kWorkbench.id(list) << " below the one above it";
                above = at[3];
            }
            EXPECT_LE(above, legend[1]);
            EXPECT_GE(above, legend[1] - 24) << "the lowest list down to the legend";
        }
        // the pitching record: every column up to BFP in the list's own width
        int bfp = -1, end = 0;
        for (int col = 0; col < kWorkbench.call(kit::lvColumnCount, C::PitchingList) && bfp < 0; ++col) {
            end += kWorkbench.call(kit::lvColumnWidth, C::PitchingList, col);
            if (kWorkbench.call(kit::lvColumnTitle, C::PitchingList, col) == "BFP")
                bfp = col;
        }
        ASSERT_GE(bfp, 0);
        EXPECT_EQ(end <= kWorkbench.call(kit::lvClientWidth, C::PitchingList), size.wholeToBfp)
            << "columns up to BFP end at " << end;
        for (int tab = 1; tab <= 10; ++tab) {
            ASSERT_TRUE(kit::test::chooseItem(f, kWorkbench.id(C::Tabs), tab - 1));
            kit::test::waitIdle();
            for (const kit::test::LayoutProblem& p : kit::test::layoutCheck(f))
                ADD_FAILURE() << "tab " << tab << ": " << kit::test::layoutProblemLine(f, p);
        }
    }
}

TEST_F(PlayerWorkbench, LoadOfThePlayerOnlyLeavesTheGroupLists)
{
    const FolderPlayer first = folderPlayerOfPool(2);
    const FolderPlayer second = folderPlayerOfPool(2, first.number);
    ASSERT_GT(second.number, 0);
    openOn(keyOf(first, "R"));
    loaded();
    const int loads = workbenchLoadsDone();
    gWorkbenchGroupCount = 4242; // a group list the player-only load must not rebuild
    gWorkbenchPoolFromKey = 1;
    gWorkbenchPlayer = keyOf(second, "R");
    kWorkbench.post(C::Form, kit::EvPosted, 1);
    kit::test::waitIdle();
    EXPECT_EQ(workbenchLoadsDone(), loads + 1);
    EXPECT_EQ(text(C::SearchText), second.name.substr(0, second.name.find(',')));
    EXPECT_EQ(gWorkbenchGroupCount, 4242);
    EXPECT_EQ(gWorkbenchPoolFromKey, 1);
    // a full load rebuilds them and takes the pool from the key once
    kWorkbench.post(C::Form, kit::EvPosted, 0);
    kit::test::waitIdle();
    EXPECT_NE(gWorkbenchGroupCount, 4242);
    EXPECT_EQ(gWorkbenchPoolFromKey, 0);
}

TEST_F(PlayerWorkbench, ANewerLoadDropsTheAnswerOfAnOlderOne)
{
    const FolderPlayer first = folderPlayerOfPool(2);
    const FolderPlayer second = folderPlayerOfPool(2, first.number);
    const FolderPlayer third = folderPlayerOfPool(2, second.number);
    ASSERT_GT(third.number, 0);
    openOn(keyOf(first, "R"));
    loaded();
    // the rows each of the two later players' loads would show
    auto rowsOf = [](const std::string& key) {
        PlayerCardScope scope = playerCardScope();
        scope.key = key;
        const PlayerCard card = playerCardRead(scope);
        return historyRowsOf(HistoryList::Pitching, card.rows, card.simId);
    };
    const std::string older = keyOf(second, "R"), newer = keyOf(third, "R");
    const auto newerRows = rowsOf(newer);
    ASSERT_NE(rowsOf(older), newerRows);

    // two loads asked one after the other, no event handled between them:
    // whichever answer comes first, only the newer one is shown
    const int loads = workbenchLoadsDone();
    gWorkbenchPlayer = older;
    kit::test::sendEvent(kWorkbench.name(), 0, kit::EvPosted, 1);
    gWorkbenchPlayer = newer;
    kit::test::sendEvent(kWorkbench.name(), 0, kit::EvPosted, 1);
    loaded();
    EXPECT_EQ(workbenchLoadsDone(), loads + 1);
    EXPECT_EQ(text(C::PlayerName), workbenchKeyField(newer, 7) + ", " + workbenchKeyField(newer, 8));
    std::vector<std::vector<std::string>> shown;
    for (int r = 0; r < kWorkbench.call(kit::lvRowCount, C::PitchingList); ++r)
        shown.push_back(kWorkbench.call(kit::lvRow, C::PitchingList, r));
    EXPECT_EQ(shown, newerRows);
}

TEST_F(PlayerWorkbench, PlayerWithoutCardLeavesNothingOfThePrevious)
{
    const FolderPlayer p = folderPlayerOfPool(2);
    openOn(keyOf(p, "R"));
    loaded();
    ASSERT_FALSE(text(C::PlayerName).empty());
    ASSERT_NE(text(C::TotalRank), "");
    kWorkbench.call(kit::lvAddRow, C::OffenseList, std::vector<std::string>{"1961", "the previous player"});
    kWorkbench.call(kit::lvAddRow, C::PitchingList, std::vector<std::string>{"1961", "the previous player"});
    kit::setText(kWorkbench.name(), kWorkbench.id(C::Biography), "the previous player's story");
    struct Case {
        const char* what;
        std::string key;
    };
    const Case cases[] = {
        {"no season of the key's pool", keyOf(p, "R", 13)},
        {"an empty key", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gWorkbenchPlayer = c.key;
        kWorkbench.post(C::Form, kit::EvPosted, 1);
        kit::test::waitIdle();
        for (C label : {C::PlayerName, C::Bats, C::Throws, C::Units, C::EraPool, C::EraRank, C::PoolRank,
                        C::TotalRank, C::Biography})
            EXPECT_EQ(text(label), "") << kWorkbench.id(label);
        EXPECT_EQ(gEraRankTrend + gTotalRankTrend + gPoolRankTrend, 0);
        for (C list : {C::OffenseList, C::PitchingList, C::DefenseList, C::AwayHomeBatList, C::LeftRightPitchList})
            EXPECT_EQ(kWorkbench.call(kit::lvRowCount, list), 0) << kWorkbench.id(list);
    }
}

TEST_F(PlayerWorkbench, ClosingStoresThePlaceEvenWithoutAPlayer)
{
    // the program-wide settings file as it was, afterwards
    const std::filesystem::path file = nativePath(settingsFileG());
    std::error_code ec;
    const bool existed = std::filesystem::exists(file, ec);
    const std::string before = existed ? hlxtest::readFile(file) : std::string();
    std::filesystem::remove(file, ec); // a file of its own, never the shared folder's link
    if (existed)
        std::ofstream(file, std::ios::binary) << before;
    setUiSettings(&settings);
    hlxtest::AtScopeEnd restore([&] {
        setUiSettings(nullptr);
        std::filesystem::remove(file, ec);
        if (existed)
            std::ofstream(file, std::ios::binary) << before;
    });
    settings("[DISDATABASE]", "not stored", "G", 0);
    settings("[DISDATABASELOC]", "not stored", "G", 0);
    workbenchOpenFor("Form2", "");
    loaded();
    const kit::Place p = kit::formPlaceOf(kWorkbench.name());
    kit::formClose(kWorkbench.name());
    kit::test::waitIdle();
    EXPECT_EQ(settings("[DISDATABASE]", "", "G", 0), placeNumberText(p.width) + "x" + placeNumberText(p.height));
    EXPECT_EQ(settings("[DISDATABASELOC]", "", "G", 0), placeNumberText(p.column) + "," + placeNumberText(p.row));
}

TEST_F(PlayerWorkbench, OpenersHandOverTheirKey)
{
    installModuleServices();
    ASSERT_TRUE(moduleReady(moduleServices().workbench));
    LeagueData& d = gLeague;
    const int me = d.gMyTeam;
    // the pitching overrides window's players are players of the data folder
    for (int s = 0; s <= d.prLimit; ++s) {
        const FolderPlayer p = folderPlayerOfPool(1, 20 + s);
        d.gPitcherNumber.set(me, s, p.number);
        d.gPitcherDbId.set(me, s, p.season);
        d.gPitcherPool.set(me, s, p.pool);
        d.gPitcherEra.set(me, s, p.era);
    }
    personnelFadeStepMs() = 1000000;

    // the main window's button: the first pitcher of pool 1 of the owner's roster
    moduleServices().workbench("Form2", "");
    loaded();
    const int count = GroupFill(d, {"R", me, 1});
    ASSERT_GE(count, 0);
    EXPECT_EQ(gWorkbenchPlayer, gGroupList.value(0));
    EXPECT_EQ(gWorkbenchTeam, me);
    EXPECT_EQ(kWorkbench.selected(C::Tabs), 2); // a pitcher: "Pitching"
    EXPECT_FALSE(text(C::PlayerName).empty());

    // the pitching overrides window's Workbench button, on the pitcher it shows
    const int slot = 2;
    gSelPitcherSlot = slot;
    FORM5_Display("Form4");
    kit::test::waitIdle();
    ASSERT_TRUE(kit::formExists(kPitchingOverrides.name()));
    EXPECT_TRUE(kPitchingOverrides.enabled(PitchingOverridesControl::Workbench));
    kit::test::click(kPitchingOverrides, PitchingOverridesControl::Workbench);
    loaded();
    EXPECT_EQ(gWorkbenchPlayer, workbenchPlayerKey(2, me, 2, slot));
    EXPECT_EQ(workbenchKeyNumber(gWorkbenchPlayer, 2), d.gPitcherNumber.value(me, slot));
    personnelFadeStepMs() = 40;
}

// ---- the biography from the league server ------------------------------------

class ServerPlayerWorkbench : public PlayerWorkbench {
protected:
    void TearDown() override
    {
        if (haveEnv_)
            hlxtest::adminExec(env_, "DELETE FROM `" + env_.dataDatabase + "`.`bios` WHERE `pid` = " +
                                         std::to_string(player_.number));
        kit::test::closeAllForms();
        kit::test::waitIdle();
        hlxtest::closePool();
        PlayerWorkbench::TearDown();
    }
    hlxtest::LeagueServerEnv env_;
    bool haveEnv_ = false;
    FolderPlayer player_;
};

TEST_F(ServerPlayerWorkbench, BiographyShowsWithItsQuotesAndNothingWithoutARow)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    env_ = env;
    haveEnv_ = true;
    hlxtest::openPoolAsSharedOwner(env);
    player_ = folderPlayerOfPool(2, 200); // numbers no other test of the server gives a biography
    const FolderPlayer without = folderPlayerOfPool(2, player_.number);
    hlxtest::adminExec(env, "DELETE FROM `" + env.dataDatabase + "`.`bios` WHERE `pid` IN (" +
                                std::to_string(player_.number) + "," + std::to_string(without.number) + ")");
    hlxtest::adminExec(env, "INSERT INTO `" + env.dataDatabase + "`.`bios`(`pid`,`bio`) VALUES (" +
                                std::to_string(player_.number) +
                                ", 'Called ``Smoky`` by all, he didn`t lose in May.')");
    struct Case {
        FolderPlayer player;
        const char* shown;
    };
    const Case cases[] = {
        {player_, "Called \"Smoky\" by all, he didn't lose in May."},
        {without, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.player.number);
        openOn(keyOf(c.player, "R"));
        loaded();
        // the biography on the Search page, made and asked for as it is first shown
        ASSERT_TRUE(kit::test::chooseItem(kWorkbench, C::Tabs, 8));
        kit::test::waitIdle();
        EXPECT_EQ(text(C::Biography), c.shown);
        EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
    }
}

std::vector<std::string>& openedLinks()
{
    static std::vector<std::string> links;
    return links;
}

// A click on a web address of the biography pane opens it only once the
// owner has seen the address and said yes.
TEST_F(ServerPlayerWorkbench, BiographyLinkOpensOnlyAfterTheOwnerConfirmsTheAddress)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    env_ = env;
    haveEnv_ = true;
    hlxtest::openPoolAsSharedOwner(env);
    player_ = folderPlayerOfPool(2, 210);
    ASSERT_GT(player_.number, 0);
    const std::string link = "https://example.test/smoky";
    hlxtest::adminExec(env, "DELETE FROM `" + env.dataDatabase + "`.`bios` WHERE `pid` = " +
                                std::to_string(player_.number));
    hlxtest::adminExec(env, "INSERT INTO `" + env.dataDatabase + "`.`bios`(`pid`,`bio`) VALUES (" +
                                std::to_string(player_.number) + ", 'His story: " + link + " (the club)')");
    openedLinks().clear();
    moduleServices().openExternal = [](const std::string& target) {
        openedLinks().push_back(target);
        return true;
    };
    openOn(keyOf(player_, "R"));
    loaded();
    ASSERT_TRUE(kit::test::chooseItem(kWorkbench, C::Tabs, 8)); // "Search", where the biography is
    kit::test::waitIdle();
    ASSERT_EQ(text(C::Biography), "His story: " + link + " (the club)");
    struct Case {
        const char* answer;
        std::vector<std::string> opened;
    };
    const Case cases[] = {{"No", {}}, {"Yes", {link}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        openedLinks().clear();
        kit::test::scriptAnswer(c.answer);
        int x = 0, y = 0;
        ASSERT_TRUE(kit::test::linkPlace(kWorkbench.name(), kWorkbench.id(C::Biography), link, x, y));
        ASSERT_TRUE(kit::test::pointerPress(kWorkbench.name(), kWorkbench.id(C::Biography), x, y));
        ASSERT_TRUE(kit::test::pointerRelease(kWorkbench.name(), kWorkbench.id(C::Biography), x, y));
        kit::test::waitIdle();
        const auto boxes = kit::test::takeRecordedBoxes();
        ASSERT_EQ(boxes.size(), 1u) << "the address is shown before anything opens";
        EXPECT_NE(boxes[0].text.find(link), std::string::npos) << boxes[0].text;
        EXPECT_EQ(boxes[0].buttons, "Yes|No");
        EXPECT_EQ(openedLinks(), c.opened);
    }
    moduleServices().openExternal = nullptr;
}

} // namespace
