// The workbench's search and group browser over a generated data folder:
// the search by last name (any case, file order, nothing for one letter),
// loading a result, the group filter's draft, supplemental and waiver
// choices with their messages, the pool filter with a draft group, the
// filter items of a 24-team league and their colours, and the tab a
// clicked player moves to.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "app/registry_workbench.h"
#include "engines/scouting/groups.h"
#include "engines/stats/atindex_lines.h"
#include "engines/stats/player_search.h"
#include "engines/stats/poolindex.h"
#include "frame/startup.h"
#include "frame/tables.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "kit/listview.h"
#include "kit/msgbox.h"
#include "kit/testdriver.h"
#include "kit/units.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/workbench_state.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "support/programstate.h"
#include "support/real_pointer.h"
#include "windows/pointerlooks.h"
#include "windows/workbench/player_workbench.h"
#include "windows/workbench/player_workbench_browser.h"
#include "windows/workbench/player_workbench_controls.h"
#include "windows/workbench/player_workbench_lists.h"
#include "windows/workbench/player_workbench_shared.h"
#include "windows/workbench/workbench_fixture.h"

namespace {

using C = WorkbenchControl;

TEST(WorkbenchSearch, PrefixOfTheLastNameInAnyCaseInFileOrder)
{
    StrArray<1> lines;
    const std::vector<std::string> index = {
        "Miller,John,5,,,00010,000100,11", "Smith,Mil,3,,,00011,000110,6", "MILES,Ann,2,,,00012,000120,1:3",
        "Mi,Short,4,,,00013,000130,7",     "mildred,Sue,9,,,00014,000140,8", "Amiller,X,1,,,00015,000150,9"};
    lines.dim(static_cast<long>(index.size()) - 1);
    for (size_t i = 0; i < index.size(); ++i)
        lines.set(static_cast<long>(i), index[i]);
    struct Case {
        const char* text;
        std::vector<std::string> found;
    };
    const Case cases[] = {
        {"Mil", {index[0], index[2], index[4]}},
        {"mIL", {index[0], index[2], index[4]}},
        {"Mi", {index[0], index[2], index[3], index[4]}},
        {"M", {}},
        {"", {}},
        {"Zz", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(playerSearchLines(lines, c.text), c.found) << c.text;
    EXPECT_EQ(playerSearchResultText(index[2]), "MILES, Ann");
    EXPECT_EQ(playerSearchPool(index[2]), 1);
    EXPECT_EQ(playerSearchKey(index[2], "MILES,ANN"), "1,00012,000120,02,01,,MILES,ANN");
}

TEST(WorkbenchBrowserRules, PoolItemsTabsAndItemColours)
{
    const int pools[] = {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12};
    for (int item = 0; item < 12; ++item)
        EXPECT_EQ(workbenchPoolOfItem(item), pools[item]);
    EXPECT_EQ(workbenchPoolOfItem(12), -1);
    EXPECT_EQ(workbenchPoolOfItem(-1), -1);

    struct GroupCase {
        int pool, tab, posted;
    };
    const GroupCase afterGroup[] = {{1, 1, 3}, {4, 4, 3}, {2, 5, 7}, {3, 7, 7}, {1, 8, 0}, {6, 2, 2}, {8, 3, 1},
                                    {12, 7, 5}, {9, 6, 6}, {7, 9, 0}, {5, 1, 0}, {0, 3, 0}};
    for (const GroupCase& c : afterGroup)
        EXPECT_EQ(workbenchTabAfterGroup(c.pool, c.tab), c.posted) << c.pool << " on " << c.tab;

    struct ClickCase {
        int pool, tab, posted;
        bool cleared;
    };
    const ClickCase afterClick[] = {{1, 2, 3, true},  {2, 1, 3, true},   {3, 6, 7, false}, {1, 3, 0, false},
                                    {6, 7, 5, false}, {11, 6, 6, false}, {8, 4, 1, true},  {7, 2, 2, false},
                                    {9, 8, 0, false}, {13, 7, 0, false}};
    for (const ClickCase& c : afterClick) {
        bool cleared = !c.cleared;
        EXPECT_EQ(workbenchTabAfterClick(c.pool, c.tab, cleared), c.posted) << c.pool << " on " << c.tab;
        EXPECT_EQ(cleared, c.cleared) << c.pool << " on " << c.tab;
    }

    struct LookCase {
        int item;
        bool selected;
        int background, outline, text;
    };
    const LookCase looks[] = {{0, false, 610, 600, 605}, {1, false, 610, 600, 605}, {2, false, 610, 600, 600},
                              {3, false, 611, 600, 600}, {6, false, 611, 600, 600}, {7, false, 601, 600, 600},
                              {30, false, 601, 600, 600}, {31, false, 602, 600, 600}, {49, false, 602, 600, 600},
                              {31, true, 604, -1, 603}};
    for (const LookCase& c : looks) {
        const FilterItemLook l = groupItemLook(c.item, 24, c.selected);
        EXPECT_EQ(l.background, c.background) << c.item;
        EXPECT_EQ(l.outline, c.outline) << c.item;
        EXPECT_EQ(l.text, c.text) << c.item;
    }
    EXPECT_EQ(poolItemLook(false).background, 610);
    EXPECT_EQ(poolItemLook(false).outline, 608);
    EXPECT_EQ(poolItemLook(true).text, 603);
}

// ---- in the window -----------------------------------------------------------------------

class WorkbenchBrowser : public hlxtest::WorkbenchWindowTest {
protected:
    static void SetUpTestSuite() { registerWorkbenchWindows(); }
    void SetUp() override
    {
        setUpWorkbench(74);
        atIndexLoad();
        poolIndexBuild();
        // a test league: the waiver wire closed, no supplemental draft
        gLeague.gLeagueInfo.set(13, "Waivers:N:0");
        gLeague.gUseSupplementalDraft = "N";
        gWorkbenchGroup = "R";
        openOn(rosterKey());
    }
    void TearDown() override
    {
        gPoolIndexReady = 0;
        hlxtest::WorkbenchWindowTest::TearDown();
    }
    static std::string f() { return kWorkbench.name(); }
    static int id(C c) { return kWorkbench.id(c); }
    static std::string rosterKey()
    {
        gWorkbenchTeam = gLeague.gMyTeam;
        const int n = GroupFill(gLeague, {"R", gWorkbenchTeam, 0});
        return n >= 0 ? gGroupList.value(0) : std::string();
    }
    static void openOn(const std::string& key)
    {
        ASSERT_FALSE(key.empty());
        workbenchOpenFor("", key);
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formExists(f()));
    }
    static void search(const std::string& text)
    {
        kit::test::postEvent(f(), id(C::Tabs), kit::EvPosted, 9); // "Search"
        kit::test::waitIdle();
        kWorkbench.setText(C::SearchText, text);
        ASSERT_TRUE(kit::test::click(f(), id(C::Search)));
        kit::test::waitIdle();
    }
    static std::vector<kit::test::RecordedBox> boxes() { return kit::test::takeRecordedBoxes(); }

    hlxtest::SavedValues<std::string, std::string, LeagueData, int32_t, std::string, int, std::string, int32_t> saved_{
        nb_data_loc, nb_prog_loc, gLeague, gWorkbenchTeam, gWorkbenchPlayer, gListFontSet, gWorkbenchGroup,
        gWorkbenchPool};
};

TEST_F(WorkbenchBrowser, SearchListsTheIndexLinesOfTheLastNameInFileOrder)
{
    // the first three letters of a data-folder name, in another case
    const std::string first = gAtIndexLines.value(0);
    const std::string prefix = indexField(first, 1).substr(0, 3);
    ASSERT_EQ(prefix.size(), 3u);
    std::vector<std::string> expected;
    for (long i = 0; i <= gAtIndexLines.ubound(); ++i) {
        const std::string& line = gAtIndexLines.value(i);
        if (upperAscii(line.substr(0, 3)) == upperAscii(prefix))
            expected.push_back(indexField(line, 1) + ", " + indexField(line, 2));
    }
    search(lowerAscii(prefix));
    EXPECT_EQ(kWorkbench.items(C::SearchResults), expected);
    search(prefix.substr(0, 1)); // one letter: nothing, and the list empties
    EXPECT_TRUE(kWorkbench.items(C::SearchResults).empty());
    EXPECT_TRUE(boxes().empty());
}

TEST_F(WorkbenchBrowser, DoubleClickedCatcherSelectsHisPoolAndEraAndLoadsHim)
{
    std::string catcher;
    for (long i = 0; i <= gAtIndexLines.ubound() && catcher.empty(); ++i)
        if (playerSearchPool(gAtIndexLines.value(i)) == 6)
            catcher = gAtIndexLines.value(i);
    ASSERT_FALSE(catcher.empty());
    search(indexField(catcher, 1));
    const std::vector<std::string> results = kWorkbench.items(C::SearchResults);
    int row = -1;
    for (size_t i = 0; i < results.size() && row < 0; ++i)
        if (fieldOfText(gSearchLines, static_cast<int>(i) + 1, '|') == catcher)
            row = static_cast<int>(i);
    ASSERT_GE(row, 0);
    ASSERT_TRUE(kit::test::doubleClickItem(f(), id(C::SearchResults), row));
    kit::test::waitIdle();
    EXPECT_EQ(kWorkbench.selected(C::PoolFilter), 5);
    EXPECT_EQ(kWorkbench.itemText(C::PoolFilter, 5), "C");
    const int era = textToInt(indexField(catcher, 3));
    EXPECT_EQ(kWorkbench.selected(C::GroupFilter), gLeague.gNumTeams + 6 + era);
    EXPECT_EQ(workbenchKeyNumber(gWorkbenchPlayer, 2), textToInt(indexField(catcher, 6)));
    EXPECT_EQ(workbenchKeyNumber(gWorkbenchPlayer, 5), 6);
    EXPECT_EQ(workbenchKeyField(gWorkbenchPlayer, 6), "");
    EXPECT_EQ(gGroupList.value(0), gWorkbenchPlayer);
    EXPECT_EQ(kWorkbench.call(kit::lvRowCount, C::PlayerList), 1);
}

TEST_F(WorkbenchBrowser, DraftSupplementalAndWaiverChoices)
{
    // "Regular Draft" with "ALL PLAYERS": SP before the search
    ASSERT_TRUE(kit::test::chooseItem(f(), id(C::PoolFilter), 0));
    kit::test::waitIdle();
    ASSERT_EQ(gWorkbenchPool, 0);
    ASSERT_TRUE(kit::test::chooseItem(f(), id(C::GroupFilter), 4));
    kit::test::waitIdle();
    EXPECT_EQ(gWorkbenchGroup, "RD");
    EXPECT_EQ(gWorkbenchPool, 1);
    EXPECT_EQ(kWorkbench.selected(C::PoolFilter), 1);
    for (int i = 0; i <= gWorkbenchGroupCount; ++i)
        if (!gGroupList.value(i).empty()) {
            EXPECT_EQ(workbenchKeyNumber(gGroupList.value(i), 5), 1) << gGroupList.value(i);
        }
    EXPECT_EQ(kit::test::hoverTooltip(f(), id(C::PoolFilter)), "Select any Pool except 'All'");
    EXPECT_TRUE(boxes().empty());

    // "ALL PLAYERS" with a draft group: the message
    kit::test::scriptAnswer("OK");
    ASSERT_TRUE(kit::test::chooseItem(f(), id(C::PoolFilter), 0));
    kit::test::waitIdle();
    std::vector<kit::test::RecordedBox> shown = boxes();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "We're sorry, but draft players can only be viewed in individual pools.");
    EXPECT_EQ(shown[0].title, "Draft Query");

    // "Supplemental Draft" without a supplemental draft: the message, nothing else
    ASSERT_TRUE(kit::test::chooseItem(f(), id(C::PoolFilter), 1));
    kit::test::waitIdle();
    const std::string group = gWorkbenchGroup, player = gWorkbenchPlayer, first = gGroupList.value(0);
    const int rows = kWorkbench.call(kit::lvRowCount, C::PlayerList);
    kit::test::scriptAnswer("OK");
    ASSERT_TRUE(kit::test::chooseItem(f(), id(C::GroupFilter), 5));
    kit::test::waitIdle();
    shown = boxes();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "The supplemental draft is not currently active in this league.");
    EXPECT_EQ(shown[0].title, "Supplemental Draft Group");
    EXPECT_EQ(gWorkbenchGroup, group);
    EXPECT_EQ(gWorkbenchPlayer, player);
    EXPECT_EQ(gGroupList.value(0), first);
    EXPECT_EQ(kWorkbench.call(kit::lvRowCount, C::PlayerList), rows);
    EXPECT_EQ(kWorkbench.selected(C::GroupFilter), 4);

    // "Waivers" with the wire closed: its message, the lists stay
    kit::test::scriptAnswer("OK");
    ASSERT_TRUE(kit::test::chooseItem(f(), id(C::GroupFilter), 6));
    kit::test::waitIdle();
    shown = boxes();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "The waiver wire is not open at this time.");
    EXPECT_EQ(shown[0].title, "Waiver Wire Query");
    EXPECT_EQ(gGroupList.value(0), first);
    EXPECT_EQ(kit::test::hoverTooltip(f(), id(C::GroupFilter)), "Group filter is locked while researching waivers");
}

// The owner's own groups shorten his team's name in their items as the
// system does ("Bay.mirals Roster"): under the real pointer the group
// filter's tip gives the chosen group's whole name over what the filter
// does; another team's group, whole in its item, is tipped the same way.
TEST_F(WorkbenchBrowser, TheGroupFilterTipsTheWholeGroupName)
{
    kit::formClose(f());
    kit::test::waitIdle();
    gLeague.gTeamName.set(gLeague.gMyTeam, "Bay City Admirals");
    gWorkbenchGroup = "R";
    openOn(rosterKey());
    ASSERT_EQ(kWorkbench.itemText(C::GroupFilter, 0), "Bay.mirals Roster");
    const std::string names[] = {"Bay City Admirals Roster", "Bay City Admirals Reserves",
                                 "Bay City Admirals Draft Card", kWorkbench.itemText(C::GroupFilter, 3), ""};
    const int items[] = {0, 1, 2, 3, -1};
    for (size_t i = 0; i < std::size(items); ++i)
        EXPECT_EQ(workbenchGroupName(items[i]), names[i]) << items[i];
    const int other = gLeague.gMyTeam == 1 ? 2 : 1; // a team's own group: item team + 6
    struct Case {
        int item; // chosen first, -1 as opened
        std::string tip;
    };
    const Case cases[] = {{-1, "Bay City Admirals Roster\nChange Player Group Filter"},
                          {other + 6, gLeague.gTeamName.value(other) + "\nChange Player Group Filter"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        if (c.item >= 0) {
            ASSERT_TRUE(kit::test::chooseItem(f(), id(C::GroupFilter), c.item));
            kit::test::waitIdle();
            ASSERT_EQ(kWorkbench.selected(C::GroupFilter), c.item);
        }
        const kit::Place p = kWorkbench.placeOf(C::GroupFilter);
        EXPECT_EQ(hlxtest::restPointerForTip(f(), id(C::GroupFilter), kit::columnsToPixels(p.width) / 3,
                                             kit::rowsToPixels(p.height) / 2),
                  c.tip);
    }
}

TEST_F(WorkbenchBrowser, TeamsThenErasInATwentyFourTeamLeague)
{
    kit::formClose(f());
    kit::test::waitIdle();
    LeagueModelOptions opt;
    opt.teams = 24;
    opt.myTeam = 3;
    opt.seed = 74;
    opt.folder = {datagen::DataFolderSize::Small, 1};
    gLeague = hlxtest::generatedLeague(opt);
    openOn(rosterKey());
    const std::vector<std::string> items = kWorkbench.items(C::GroupFilter);
    ASSERT_EQ(items.size(), 50u);
    for (int item = 7; item <= 30; ++item)
        EXPECT_EQ(items[item], gLeague.gTeamName.value(item - 6)) << item;
    for (int item = 31; item <= 49; ++item)
        EXPECT_EQ(items[item], "HLX Era " + gEraRange.value(item - 30)) << item;

    // a team's roster, then an era's players
    ASSERT_TRUE(kit::test::chooseItem(f(), id(C::GroupFilter), 30));
    kit::test::waitIdle();
    EXPECT_EQ(gWorkbenchGroup, "R");
    EXPECT_EQ(gWorkbenchTeam, 24);
    ASSERT_TRUE(kit::test::chooseItem(f(), id(C::GroupFilter), 31 + 4));
    kit::test::waitIdle();
    EXPECT_EQ(gWorkbenchGroup, "5");
    ASSERT_GE(gWorkbenchGroupCount, 0);
    EXPECT_EQ(workbenchKeyNumber(gGroupList.value(0), 4), 5);
    EXPECT_EQ(workbenchKeyField(gWorkbenchPlayer, 2), workbenchKeyField(gGroupList.value(0), 2));
}

TEST_F(WorkbenchBrowser, AClickedPlayerMovesTheTabsForHisSide)
{
    // a pitcher and a batter of the roster in the player list
    const int n = GroupFill(gLeague, {"R", gLeague.gMyTeam, 0});
    int pitcher = -1, batter = -1;
    for (int i = 0; i <= n; ++i) {
        const int pool = workbenchKeyNumber(gGroupList.value(i), 5);
        if (pool >= 1 && pool <= 4 && pitcher < 0)
            pitcher = i;
        if (pool >= 6 && pool <= 12 && batter < 0)
            batter = i;
    }
    ASSERT_GE(pitcher, 0);
    ASSERT_GE(batter, 0);
    Form8_PlayerListFill(n);
    struct Case {
        int row, tab, expected;
    };
    const Case cases[] = {{pitcher, 2, 3}, {batter, 7, 5}, {batter, 3, 1}, {pitcher, 6, 7}};
    for (const Case& c : cases) {
        kit::test::postEvent(f(), id(C::Tabs), kit::EvPosted, c.tab);
        kit::test::waitIdle();
        ASSERT_EQ(kWorkbench.selected(C::Tabs), c.tab - 1);
        ASSERT_TRUE(kit::test::clickItem(f(), id(C::PlayerList), c.row));
        kit::test::waitIdle();
        EXPECT_EQ(kWorkbench.selected(C::Tabs), c.expected - 1) << c.row << " on " << c.tab;
        EXPECT_EQ(gWorkbenchPlayer, gGroupList.value(c.row));
    }
    EXPECT_TRUE(boxes().empty());
}

TEST_F(WorkbenchBrowser, PlayerListTakesTheProgramsPointerOnlyWhenTheOwnerChoseThem)
{
    const hlxtest::ProgramCursors cursors;
    ASSERT_TRUE(cursors.loaded());
    const int saved = gCustomPointers;
    for (int custom : {1, 0}) {
        gCustomPointers = custom;
        EXPECT_EQ(hlxtest::cursorOnEntering(f(), id(C::PlayerList)), custom == 1 ? 15 : 0) << custom;
    }
    gCustomPointers = saved;
}

} // namespace

// The player list's columns follow its width (Player 13 and Pos 5 kit
// columns for every 146 pixels of its rows), from its opening and on every
// change of its size, with its painting held until they have followed; a
// list smaller than its design keeps the columns it had.
TEST_F(WorkbenchBrowser, PlayerListColumnsFollowItsWidth)
{
    const int list = id(C::PlayerList);
    const kit::Place design = kit::controlPlaceOf(f(), list);
    const auto expectColumns = [&] {
        const int w = kit::lvClientWidth(f(), list);
        EXPECT_EQ(kit::lvColumnTitle(f(), list, 0), "Player");
        EXPECT_EQ(kit::lvColumnTitle(f(), list, 1), "Pos");
        EXPECT_EQ(kit::lvColumnWidth(f(), list, 0), kit::columnsToPixels(static_cast<int>(0.5 + w * 13.0 / 146)));
        EXPECT_EQ(kit::lvColumnWidth(f(), list, 1), kit::columnsToPixels(static_cast<int>(0.5 + w * 5.0 / 146)));
    };
    {
        SCOPED_TRACE("as opened");
        expectColumns();
    }
    kit::test::takeHeldRepaints(f(), list);
    struct Case {
        const char* what;
        double width, height;
        bool follows;
    };
    const Case cases[] = {
        {"twice as wide", design.width * 2, design.height, true},
        {"a little wider and taller", design.width + 3, design.height + 2, true},
        {"narrower than its design", design.width - 4, design.height, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before0 = kit::lvColumnWidth(f(), list, 0), before1 = kit::lvColumnWidth(f(), list, 1);
        kit::controlPlace(f(), list, design.column, design.row, c.width, c.height);
        kit::test::waitIdle();
        EXPECT_EQ(kit::test::takeHeldRepaints(f(), list), 1) << "the painting held through the telling";
        if (c.follows) {
            expectColumns();
        } else {
            EXPECT_EQ(kit::lvColumnWidth(f(), list, 0), before0);
            EXPECT_EQ(kit::lvColumnWidth(f(), list, 1), before1);
        }
    }
}
