// The batting and defense tab, the lineup planner tab with its lineup files,
// and the lineup visualizer FORM15, over a generated league.
#include "windows/manager/manager_controls_fixture.h"
#include "windows/manager/manager_looks.h"
#include "windows/pointerlooks.h"
#include "support/real_pointer.h"
#include "support/formlook.h"
#include "support/scope_exit.h"

#include <algorithm>

#include "app/registry_all.h"
#include "engines/rules/counts.h"
#include "engines/rules/layerfill.h"
#include "engines/rules/lineupcheck.h"
#include "engines/rules/lineupfile.h"
#include "engines/rules/lineupplan.h"
#include "engines/rules/upcoming.h"
#include "frame/dispatch.h"
#include "frame/startup.h"
#include "frame/tables.h"
#include "platform/textvalue.h"
#include "kit/filedialog.h"
#include "kit/fonts.h"
#include "kit/units.h"
#include "kit/forms.h"
#include "kit/listview.h"
#include "kit/msgbox.h"
#include "server/serverjob.h"
#include "support/bytes.h"
#include "support/pointer_click.h"
#include "windows/community/results_archive.h"
#include "windows/community/results_archive_controls.h"
#include "windows/manager/lineup_visualizer.h"
#include "windows/manager/manager_controls_state.h"
#include "windows/manager/lineup_visualizer_controls.h"
#include "windows/manager/manager_tab_hitting_controls.h"
#include "windows/manager/manager_tab_lineups_controls.h"

namespace {

using hlxtest::ManagerControlsFixture;
using hlxtest::waitFor;
using C = ManagerControlsControl;
using H = HittingControl;
using L = LineupControl;
using V = LineupVisualizerControl;
namespace fs = std::filesystem;

using ServerManagerLineups = ManagerControlsFixture;

const std::string kForm = "FORM4";
int id(H c) { return static_cast<int>(c); }
int id(L c) { return static_cast<int>(c); }

void showTab(int tab)
{
    ASSERT_TRUE(kit::test::chooseItem(kManagerControls, C::Tabs, tab - 1));
    kit::test::waitIdle();
    ASSERT_TRUE(kManagerControls.layerVisible(tab));
}

// The columns of the batting roster list by title (the first of a title).
int columnOf(const std::string& title)
{
    for (int c = 0; c < kit::lvColumnCount(kForm, id(H::RosterList)); ++c)
        if (kit::lvColumnTitle(kForm, id(H::RosterList), c) == title)
            return c;
    return -1;
}

TEST_F(ServerManagerLineups, BattingRosterShowsPermissionsAndPinchRoles)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    load(env);
    openManager();
    showTab(3);
    LeagueData& d = gLeague;
    const int s = 1;
    ASSERT_NE(d.gBatterName.get(d.gMyTeam, s), "OPEN");
    const struct Case {
        std::vector<int> permits;
        int priority;
        const char *vsL, *vsR;
        const char *perm, *pinch;
    } cases[] = {
        {{2, 4, 8}, 2, "Y", "Y", "2 - 4 - - - 8 -", "B, ALL"},
        {{}, 0, "Y", "N", "- - - - - - - -", "LHP"},
        {{3, 9}, 1, "N", "Y", "- 3 - - - - - 9", "A, RHP"},
        {{2, 3, 4, 5, 6, 7, 8, 9}, 3, "N", "N", "2 3 4 5 6 7 8 9", "C, "},
    };
    const int perm = columnOf("DEF PERM"), pinch = columnOf("PINCH");
    ASSERT_GE(perm, 0);
    ASSERT_GE(pinch, 0);
    for (const Case& c : cases) {
        for (int p = 2; p <= 9; ++p)
            d.gBatterPosPermit.set(s, p, 0);
        for (int p : c.permits)
            d.gBatterPosPermit.set(s, p, 1);
        d.gRosterPhPriority.set(s, c.priority);
        d.gRosterPhVsLhp.set(s, c.vsL);
        d.gRosterPhVsRhp.set(s, c.vsR);
        Form4_BattingRosterFill();
        kit::test::waitIdle();
        EXPECT_EQ(kit::lvCell(kForm, id(H::RosterList), s, perm), c.perm);
        EXPECT_EQ(kit::lvCell(kForm, id(H::RosterList), s, pinch), c.pinch);
    }
    EXPECT_EQ(kit::lvRowCount(kForm, id(H::RosterList)), 23);

    // an "OPEN" slot shows only its number
    d.gBatterName.set(d.gMyTeam, 2, std::string("OPEN"));
    Form4_BattingRosterFill();
    kit::test::waitIdle();
    EXPECT_EQ(kit::lvRow(kForm, id(H::RosterList), 2)[2], "03-");
    EXPECT_EQ(kit::lvCell(kForm, id(H::RosterList), 2, perm), "");
}

// A click on a cell of the batting roster list as the user makes it.
bool clickRosterCell(int row, int column)
{
    const int list = id(H::RosterList);
    kit::lvEnsureVisible(kForm, list, row);
    kit::test::waitIdle();
    int x = 0, y = 0;
    if (!kit::test::itemPlace(kForm, list, row, x, y))
        return false;
    int left = x - kit::lvColumnWidth(kForm, list, 0) / 2;
    for (int c = 0; c < column; ++c)
        left += kit::lvColumnWidth(kForm, list, c);
    const int cx = left + kit::lvColumnWidth(kForm, list, column) / 2;
    return kit::test::pointerPress(kForm, list, cx, y) && kit::test::pointerRelease(kForm, list, cx, y);
}

TEST_F(ServerManagerLineups, RosterClicksSwitchSignedBattersAndChooseTheBatter)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    load(env);
    openManager();
    showTab(3);
    LeagueData& d = gLeague;
    const int me = d.gMyTeam;
    const struct Case {
        int slot, contractType, active, activeAfter;
    } cases[] = {{3, 1, 1, 0}, {4, 2, 0, 1}, {5, 0, 1, 1}, {d.brLimit, 3, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        if (d.gBatterName.get(me, c.slot) == "OPEN")
            d.gBatterName.set(me, c.slot, std::string("Al Extra"));
        d.gBatterContract.set(me, 2, c.slot, c.contractType);
        d.gRosterBatterActive.set(c.slot, c.active);
        Form4_BattingRosterFill();
        kit::test::waitIdle();
        ASSERT_TRUE(clickRosterCell(c.slot, 1));
        kit::test::waitIdle();
        EXPECT_EQ(d.gRosterBatterActive.get(c.slot), c.activeAfter);
        EXPECT_EQ(kit::lvCellImage(kForm, id(H::RosterList), c.slot, 1), c.activeAfter + 3);
        EXPECT_EQ(kit::controlText(kForm, id(H::ActiveRosterBar)), "Active Roster Size:" + numText(countActiveRoster()));
    }
    // a click elsewhere on a batter's row chooses him for his overrides
    gSelBatterSlot = 0;
    ASSERT_TRUE(clickRosterCell(6, 2));
    kit::test::waitIdle();
    EXPECT_EQ(gSelBatterSlot, 6);
}

TEST_F(ServerManagerLineups, StrategySlidersStoreAndExplainTheirValues)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    load(env);
    openManager();
    showTab(3);
    const LeagueData& d = gLeague;
    ASSERT_TRUE(kit::test::moveSlider(kForm, id(H::InfieldStart), 3));
    ASSERT_TRUE(kit::test::moveSlider(kForm, id(H::InfieldStart), 7));
    kit::test::waitIdle();
    EXPECT_EQ(d.gStrategyText.get(0), "7");
    EXPECT_EQ(kit::test::hoverTooltip(kForm, id(H::InfieldStart)), "7th inning");
    // moved away and back, whatever the league held
    ASSERT_TRUE(kit::test::moveSlider(kForm, id(H::GuardTrail), 4));
    ASSERT_TRUE(kit::test::moveSlider(kForm, id(H::GuardTrail), 1));
    kit::test::waitIdle();
    EXPECT_EQ(d.gStrategyText.get(8), "1");
    EXPECT_EQ(kit::test::hoverTooltip(kForm, id(H::GuardTrail)), "1 run(s)");
    ASSERT_TRUE(kit::test::moveSlider(kForm, id(H::ConcedeTie), 12));
    ASSERT_TRUE(kit::test::moveSlider(kForm, id(H::ConcedeTie), 22));
    kit::test::waitIdle();
    EXPECT_EQ(d.gConcedeTieInning, 22);
    EXPECT_EQ(kit::test::hoverTooltip(kForm, id(H::ConcedeTie)), "22nd inning");
    ASSERT_TRUE(kit::test::moveSlider(kForm, id(H::HitAndRun), 1));
    ASSERT_TRUE(kit::test::moveSlider(kForm, id(H::HitAndRun), 5));
    kit::test::waitIdle();
    EXPECT_EQ(d.gPitchTendency3, 5);
    EXPECT_EQ(kit::test::hoverTooltip(kForm, id(H::HitAndRun)), "5 / 9");
    const int bunt = d.gPitchSetting2 == 3 ? 1 : 3;
    ASSERT_TRUE(kit::test::chooseItem(kForm, id(H::SacBunt), bunt));
    kit::test::waitIdle();
    EXPECT_EQ(d.gPitchSetting2, bunt);
}

TEST_F(ServerManagerLineups, SplitEditsLandInTheSituationsOfTheMode)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    load(env);
    openManager();
    showTab(4);
    LeagueData& d = gLeague;
    const std::vector<int> slots = lineupBatterSlots(d);
    ASSERT_GE(slots.size(), 3u);
    const struct Case {
        L radio;
        int columnA, columnB; // situations, 0 none
    } cases[] = {{L::HomeAway, 1, 2}, {L::LeftRight, 3, 4}, {L::SimGenerated, 0, 0}};
    const LineupRowControls row = lineupRowControls(4);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.radio));
        ASSERT_TRUE(kit::test::click(kForm, id(c.radio)));
        kit::test::waitIdle();
        for (int s = 1; s <= 4; ++s) {
            d.gLineupSlot.set(s, 4, -5);
            d.gLineupPos.set(s, 4, -5);
        }
        if (c.columnA == 0) {
            // no split lists to choose from: the grid stays empty
            EXPECT_EQ(kit::itemCount(kForm, row.batterA), 0);
            EXPECT_EQ(kLineupPlanner.text(L::HeaderA), "N/A");
            kit::test::sendEvent(kForm, row.batterA, kit::EvChange, 2);
            kit::test::sendEvent(kForm, row.positionB, kit::EvChange, 5);
        } else {
            ASSERT_TRUE(kit::test::chooseItem(kForm, row.batterA, 2));
            ASSERT_TRUE(kit::test::chooseItem(kForm, row.positionB, 5));
        }
        kit::test::waitIdle();
        for (int s = 1; s <= 4; ++s) {
            EXPECT_EQ(d.gLineupSlot.get(s, 4), s == c.columnA ? slots[2] : -5) << s;
            EXPECT_EQ(d.gLineupPos.get(s, 4), s == c.columnB ? 6 : -5) << s;
        }
    }
}

TEST_F(ServerManagerLineups, DaySliderStopsAtTheLastStoredRow)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    load(env);
    // a sim event of many dates: the diagnostic checks more rows than the team file keeps
    setPhase("dates=30");
    ASSERT_GT(diagGamesToCheck(2), 12);
    openManager();
    gLineupPlanDay = 0;
    showTab(4);
    ASSERT_TRUE(kit::controlExists(kForm, id(L::Day)));
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(kit::test::click(kForm, id(L::NextDay)));
    kit::test::waitIdle();
    EXPECT_LE(gLineupPlanDay, 12);
    EXPECT_EQ(gLineupPlanDay, 12);
    EXPECT_EQ(kit::sliderValue(kForm, id(L::Day)), gLineupPlanDay);
    EXPECT_LE(kit::itemCount(kForm, id(L::CopyFrom)), 13);
    ASSERT_TRUE(kit::test::moveSlider(kForm, id(L::Day), 15));
    kit::test::waitIdle();
    EXPECT_LE(gLineupPlanDay, 12);

    // the game panel of the shown row, from the upcoming rows as last built
    ASSERT_GT(rotationNextTwelve(), -1);
    gLineupPlanDay = 0;
    ASSERT_TRUE(kit::test::click(kForm, id(L::PreviousDay)));
    kit::test::waitIdle();
    const std::string row = gGameCheckList.get(0);
    ASSERT_FALSE(row.empty());
    EXPECT_EQ(kit::controlText(kForm, id(L::DayDate)), fieldOfText(row, 1, ','));
    if (row.find("No Game") == std::string::npos) {
        EXPECT_EQ(kit::controlText(kForm, id(L::Ballpark)), fieldOfText(fieldOfText(row, 5, ','), 1, '|'));
        EXPECT_EQ(kit::controlText(kForm, id(L::Opponent)).substr(0, 4), gGameCheckHost.get(0) == gLeague.gMyTeam ? "HOME" : "AWAY");
    } else {
        EXPECT_EQ(kit::controlText(kForm, id(L::Ballpark)), "NO GAME TODAY");
    }
    EXPECT_GT(kit::lvRowCount(kForm, id(L::DiagnosticList)), 0);
}

TEST_F(ServerManagerLineups, LineupFilesSaveAndLoadTheShownRow)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    load(env);
    openManager();
    gLineupPlanDay = 1;
    showTab(4);
    LeagueData& d = gLeague;
    const std::vector<int> slots = lineupBatterSlots(d);
    const int n = lineupLength(d);
    ASSERT_GE(static_cast<int>(slots.size()), n);
    for (int i = 1; i <= 9; ++i) {
        d.gLineupPlanSlot.set(1, i, i <= n ? slots[static_cast<size_t>(i - 1)] : 0);
        d.gLineupPlanPos.set(1, i, i <= n ? i + 1 : 0);
    }
    const fs::path file = folder() / "Lineups" / "saved.txt";
    fs::create_directories(file.parent_path());
    kit::test::clearScriptedFileDialogs();
    kit::test::scriptFileDialog(file.string());
    ASSERT_TRUE(kit::test::click(kForm, id(L::Save)));
    kit::test::waitIdle();
    const auto dialogs = kit::test::takeRecordedFileDialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_TRUE(dialogs[0].save);
    EXPECT_EQ(dialogs[0].title, "Save Daily Plan Lineup");
    const std::string text = bytesOf(file);
    EXPECT_EQ(text, lineupFileTextOf(d, 1).text);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2 * n);

    // the file loads into another row as the same lineup
    const auto loadInto = [&](const fs::path& from) {
        kit::test::scriptFileDialog(from.string());
        kit::test::scriptAnswer("OK");
        ASSERT_TRUE(kit::test::click(kForm, id(L::Load)));
        kit::test::waitIdle();
    };
    gLineupPlanDay = 3;
    eraseDailyRow(d, 3);
    loadInto(file);
    for (int i = 1; i <= n; ++i) {
        EXPECT_EQ(d.gLineupPlanSlot.get(3, i), d.gLineupPlanSlot.get(1, i)) << i;
        EXPECT_EQ(d.gLineupPlanPos.get(3, i), d.gLineupPlanPos.get(1, i)) << i;
    }
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
    kit::test::clearScriptedAnswers();

    // refusals change nothing; a player who left is cleared and said so
    // the file without its last position, and the file with its first entry naming a player no longer on the roster
    const std::string gone = " 99999 \r\n 2 \r\n" + text.substr(text.find('\n', text.find('\n') + 1) + 1);
    const struct Case {
        std::string bytes;
        std::string box;
        bool changed;
    } cases[] = {
        {text.substr(0, text.rfind('\n', text.size() - 2) + 1), std::string(kLineupIncompleteFile) + "\r\n" + kLineupUnchanged, false},
        {gone, kLineupPlayersMissing, true},
    };
    for (const Case& c : cases) {
        eraseDailyRow(d, 3);
        const fs::path bad = folder() / "Lineups" / "case.txt";
        std::ofstream(bad, std::ios::binary) << c.bytes;
        loadInto(bad);
        const auto boxes = kit::test::takeRecordedBoxes();
        ASSERT_EQ(boxes.size(), 1u) << c.box;
        EXPECT_EQ(boxes[0].title, kLineupOpenTitle);
        EXPECT_EQ(boxes[0].text, c.box);
        EXPECT_EQ(d.gLineupPlanPos.get(3, 2) != 0, c.changed);
        if (c.changed) {
            EXPECT_EQ(d.gLineupPlanSlot.get(3, 1), -1);
            EXPECT_EQ(d.gLineupPlanPos.get(3, 1), 0);
        }
    }
    gLineupPlanDay = 0;
}

TEST_F(ServerManagerLineups, DailyEditsFixTheRosterCopyAndErase)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    load(env);
    setPhase("dates=3");
    openManager();
    gLineupPlanDay = 0;
    showTab(4);
    LeagueData& d = gLeague;
    const std::vector<int> slots = lineupBatterSlots(d);
    // a bench player under contract; the box that gives him a start is checked
    const int item = static_cast<int>(slots.size()) - 1;
    const int bench = slots[static_cast<size_t>(item)];
    d.gBatterContract.set(d.gMyTeam, 2, bench, 1);
    d.gRosterBatterStart.set(bench, 1);
    d.gRosterBatterActive.set(bench, 0);
    kit::setChecked(kForm, id(L::AutoStart), true);
    kit::setChecked(kForm, id(L::AutoActivate), false);
    const LineupRowControls first = lineupRowControls(1);
    ASSERT_TRUE(kit::test::chooseItem(kForm, first.batterDaily, item));
    ASSERT_TRUE(kit::test::chooseItem(kForm, first.positionDaily, 2));
    kit::test::waitIdle();
    EXPECT_EQ(d.gLineupPlanSlot.get(0, 1), bench) << "the item's slot, not the item";
    EXPECT_EQ(d.gLineupPlanPos.get(0, 1), 3);
    EXPECT_EQ(d.gRosterBatterStart.get(bench), 0);
    EXPECT_EQ(d.gRosterBatterActive.get(bench), 0) << "the unchecked box changes nothing";

    // copied from row 0 into the shown row 1, then erased there
    ASSERT_TRUE(kit::test::click(kForm, id(L::NextDay)));
    kit::test::waitIdle();
    ASSERT_EQ(gLineupPlanDay, 1);
    ASSERT_TRUE(kit::test::chooseItem(kForm, id(L::CopyFrom), 0));
    kit::test::waitIdle();
    EXPECT_EQ(d.gLineupPlanSlot.get(1, 1), bench);
    EXPECT_EQ(d.gLineupPlanPos.get(1, 1), 3);
    EXPECT_EQ(kit::selectedIndex(kForm, first.batterDaily), item);
    kit::test::scriptAnswer("Yes");
    ASSERT_TRUE(kit::test::click(kForm, id(L::Erase)));
    kit::test::waitIdle();
    const auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Confirm Clear Lineup");
    for (int i = 1; i <= 9; ++i) {
        EXPECT_EQ(d.gLineupPlanSlot.get(1, i), 0) << i;
        EXPECT_EQ(d.gLineupPlanPos.get(1, i), 0) << i;
    }
    EXPECT_EQ(d.gLineupPlanSlot.get(0, 1), bench) << "the source row stays";
    EXPECT_EQ(kit::selectedIndex(kForm, first.batterDaily), -1);
    gLineupPlanDay = 0;
}

// ERASE names the game it clears as the planner names the shown row: each
// game of a doubleheader by its "(1)" / "(2)", and clears that game's row
// only.
TEST_F(ServerManagerLineups, EraseNamesTheShownGameOfADoubleheader)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    load(env);
    LeagueData& d = gLeague;
    const int me = d.gMyTeam;
    int day = d.gTodayIndex;
    while (day < d.gTodayIndex + 5 && fieldOfText(d.gScheduleText.get(me, day), 2, ',').find('@') == std::string::npos)
        ++day;
    ASSERT_LT(day, d.gTodayIndex + 5) << "no game in the first days";
    d.gScheduleText.set(me, day, d.gScheduleText.get(me, day) + ",(2)"); // two games that day
    setPhase("dates=9");
    openManager();
    makeRosterPassTheRules();
    makeLineupsPass();
    const int first = day - d.gTodayIndex;
    const std::string date = d.gDayDate.get(day);
    ASSERT_EQ(fieldOfText(gGameCheckList.get(first), 1, ','), date + " (1)");
    ASSERT_EQ(fieldOfText(gGameCheckList.get(first + 1), 1, ','), date + " (2)");
    ASSERT_LE(first + 1, diagGamesToCheck(2));
    ASSERT_LE(first + 2, diagGamesToCheck(2));
    const hlxtest::AtScopeEnd resetDay([] { gLineupPlanDay = 0; });
    gLineupPlanDay = first + 1;
    showTab(4);
    for (const int game : {2, 1}) {
        SCOPED_TRACE("game " + std::to_string(game));
        const int row = first + game - 1;
        ASSERT_EQ(gLineupPlanDay, row);
        ASSERT_EQ(kLineupPlanner.text(L::DayDate), date + " (" + std::to_string(game) + ")");
        kit::test::takeRecordedBoxes();
        kit::test::scriptAnswer("Yes");
        ASSERT_TRUE(hlxtest::pointerClick(kForm, id(L::Erase)));
        kit::test::waitIdle();
        const auto boxes = kit::test::takeRecordedBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, "Confirm Clear Lineup");
        EXPECT_EQ(boxes[0].text, "Are you sure you want to clear the lineup for " + date + " (" +
                                     std::to_string(game) + ")?");
        for (int o = 1; o <= 9; ++o) {
            EXPECT_EQ(d.gLineupPlanPos.get(row, o), 0) << "the shown game's row is cleared, order " << o;
            if (game == 2) {
                EXPECT_GE(d.gLineupPlanPos.get(first, o), 2) << "the first game's row stays, order " << o;
            }
            EXPECT_GE(d.gLineupPlanPos.get(first + 2, o), 2) << "the next row stays, order " << o;
        }
        ASSERT_TRUE(hlxtest::pointerClick(kForm, id(L::PreviousDay)));
        kit::test::waitIdle();
    }
}

// The position list's empty item "?" leaves the entry without a position,
// as the team file keeps an empty one: the planner marks the plan "Failed",
// and when the owner lets the plan default at the exit the closing drops the
// row instead of sending its batter at the pitcher's position 1 (its game
// follows the split plan, which stays in force).
TEST_F(ServerManagerLineups, TheEmptyPositionChoiceLeavesTheEntryWithoutAPosition)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    load(env);
    setPhase("dates=3");
    openManager();
    makeRosterPassTheRules();
    makeLineupsPass();
    ASSERT_GE(diagGamesToCheck(2), 1);
    // the first row of a game: the list says how its plan stands
    int day = 0;
    while (day < diagGamesToCheck(2) && gGameCheckList.get(day).find("No Game") != std::string::npos)
        ++day;
    const int other = day == 0 ? 1 : 0;
    gLineupPlanDay = day;
    showTab(4);
    const std::string date = fieldOfText(gGameCheckList.get(day), 1, ',');
    const int list = id(L::DiagnosticList);
    ASSERT_EQ(kit::lvRow(kForm, list, day)[2], "Passed");
    const LineupRowControls ninth = lineupRowControls(9);
    const struct Case {
        int item;
        const char* shown;
        int stored;
    } cases[] = {{1, "C", 2}, {9, "DH", 10}, {0, "?", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        ASSERT_EQ(kit::itemText(kForm, ninth.positionDaily, c.item), c.shown);
        ASSERT_TRUE(kit::test::chooseItem(kForm, ninth.positionDaily, c.item));
        kit::test::waitIdle();
        EXPECT_EQ(gLeague.gLineupPlanPos.get(day, 9), c.stored);
    }
    const std::string panel = kLineupPlanner.text(L::Diagnostic);
    EXPECT_NE(panel.find(date + ": Empty or invalid position in slot #9"), std::string::npos) << panel;
    EXPECT_EQ(kit::lvRow(kForm, list, day)[2], "Failed");
    // shown again, after a tab change or after another day's plan, the entry
    // reads as the owner left it: its batter with the list's "?", the same
    // item as the choice, not a blank combo that looks like another state
    const int batter = kit::selectedIndex(kForm, ninth.batterDaily);
    ASSERT_GE(batter, 0);
    const auto expectTheEmptyItem = [&] {
        EXPECT_EQ(gLineupPlanDay, day);
        EXPECT_EQ(kit::selectedIndex(kForm, ninth.batterDaily), batter);
        EXPECT_EQ(kit::selectedIndex(kForm, ninth.positionDaily), 0);
        EXPECT_EQ(kit::controlText(kForm, ninth.positionDaily), "?");
        EXPECT_EQ(gLeague.gLineupPlanPos.get(day, 9), 0) << "kept as no position";
        EXPECT_EQ(kit::lvRow(kForm, list, day)[2], "Failed");
    };
    {
        SCOPED_TRACE("a tab change");
        showTab(3);
        showTab(4);
        expectTheEmptyItem();
    }
    {
        SCOPED_TRACE("another day's plan and back, with the slider");
        ASSERT_TRUE(kit::test::moveSlider(kForm, id(L::Day), other));
        kit::test::waitIdle();
        ASSERT_EQ(gLineupPlanDay, other);
        EXPECT_NE(kit::selectedIndex(kForm, ninth.positionDaily), 0);
        ASSERT_TRUE(kit::test::moveSlider(kForm, id(L::Day), day));
        kit::test::waitIdle();
        expectTheEmptyItem();
    }

    kit::test::takeRecordedBoxes();
    kit::test::scriptAnswer("Sim-Generated");
    ASSERT_TRUE(hlxtest::pointerClick(kManagerControls, C::Exit));
    kit::test::waitIdle();
    const auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Lineup Diagnostic");
    EXPECT_FALSE(kit::formExists(kForm));
    ASSERT_EQ(readTeam(1), 1);
    EXPECT_EQ(gLeague.gLineupPlanMode, 1) << "the sound Left-Right split plan stays in force";
    for (int o = 1; o <= 9; ++o) {
        EXPECT_EQ(gLeague.gLineupPlanSlot.get(day, o), -1) << o;
        EXPECT_EQ(gLeague.gLineupPlanPos.get(day, o), -1) << o;
        EXPECT_EQ(gLeague.gLineupPlanPos.get(other, o), o + 1) << "the sound row stays, order " << o;
    }
    gLineupPlanDay = 0;
}

// A split entry left with the position list's "?", the main window's EXIT
// answered "Sim-Generated": the plan becomes Sim-Generated and the split plan
// stays as the owner left it. The next session's planner, back on the
// Left-Right Split, shows the entry's batter with the "?", not a blank
// player.
TEST_F(ServerManagerLineups, SimGeneratedKeepsTheBatterOfASplitEntryWithoutAPosition)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    // the program's windows and the league windows the main window's exit
    // closes (the list goes back to what the other suites left)
    const std::vector<std::string> leagueList = leagueWindows();
    const hlxtest::AtScopeEnd restoreList([leagueList] { setLeagueWindows(leagueList); });
    registerAllWindows();
    load(env);
    setPhase("dates=3");
    openManager();
    makeRosterPassTheRules();
    makeLineupsPass();
    ASSERT_EQ(gLeague.gLineupPlanMode, 1);
    showTab(4);
    const LineupRowControls fourth = lineupRowControls(4);
    const int batter = kit::selectedIndex(kForm, fourth.batterB);
    ASSERT_GE(batter, 0);
    const int slot = gLeague.gLineupSlot.get(4, 4);
    ASSERT_GE(slot, 0);
    ASSERT_EQ(kit::itemText(kForm, fourth.positionB, 0), "?");
    ASSERT_TRUE(kit::test::chooseItem(kForm, fourth.positionB, 0));
    kit::test::waitIdle();
    ASSERT_EQ(gLeague.gLineupPos.get(4, 4), 0);

    kit::test::takeRecordedBoxes();
    kit::test::scriptAnswer("Sim-Generated");
    ASSERT_TRUE(hlxtest::pointerClick(kMainWindow, MainWindowControl::Exit));
    kit::test::waitIdle();
    const auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u) << (boxes.empty() ? "no box" : boxes.back().title + ": " + boxes.back().text);
    EXPECT_EQ(boxes[0].title, "Lineup Diagnostic");
    EXPECT_FALSE(kit::formExists(kForm));
    ASSERT_EQ(readTeam(1), 1);
    EXPECT_EQ(gLeague.gLineupPlanMode, 2);
    EXPECT_EQ(gLeague.gLineupSlot.get(4, 4), slot) << "the batter of the entry without a position";
    EXPECT_EQ(gLeague.gLineupPos.get(4, 4), 0);

    // the next session: the planner on the Left-Right Split shows the entry as the owner left it
    if (!kit::formExists(kMainWindow.name())) {
        FORM2_Display("Form1");
        kit::test::waitIdle();
        ASSERT_TRUE(waitFor([] { return kMainWindow.itemCount(MainWindowControl::TeamCombo) == 6; }));
    }
    openManager();
    showTab(4);
    ASSERT_TRUE(hlxtest::pointerClick(kLineupPlanner, L::LeftRight));
    kit::test::waitIdle();
    EXPECT_EQ(gLeague.gLineupPlanMode, 1);
    EXPECT_EQ(kit::selectedIndex(kForm, fourth.batterB), batter);
    EXPECT_EQ(kit::selectedIndex(kForm, fourth.positionB), 0);
    EXPECT_EQ(kit::controlText(kForm, fourth.positionB), "?");
    const std::string panel = kLineupPlanner.text(L::Diagnostic);
    EXPECT_EQ(panel.find("Empty or invalid player in slot #4"), std::string::npos) << panel;
    EXPECT_NE(panel.find("Empty or invalid position in slot #4"), std::string::npos) << panel;
}

// The next event opens on a day without a game of the owner's team, then a
// day with one: the planner shows the no-game day's lineup, editable, and
// the owner changes it through its combos.
struct ServerManagerLineupsNoGameDay : ManagerControlsFixture {
    int gameRow = -1; // the first row with a game
    void openOnADayWithoutAGame(const hlxtest::LeagueServerEnv& env)
    {
        load(env);
        LeagueData& d = gLeague;
        d.gScheduleText.set(d.gMyTeam, d.gTodayIndex, ""); // the first date: our team is idle
        setPhase("dates=2");
        openManager();
        makeRosterPassTheRules();
        makeLineupsPass();
        EXPECT_NE(gGameCheckList.get(0).find("No Game"), std::string::npos) << gGameCheckList.get(0);
        EXPECT_EQ(gGameCheckHost.get(0), -1);
        for (int r = 1; r <= diagGamesToCheck(2); ++r)
            if (gGameCheckHost.get(r) != -1) {
                gameRow = r;
                break;
            }
    }
};

std::vector<int> dailySelection()
{
    std::vector<int> shown;
    for (int o = 1; o <= 9; ++o) {
        const LineupRowControls row = lineupRowControls(o);
        shown.push_back(kit::selectedIndex(kForm, row.batterDaily));
        shown.push_back(kit::selectedIndex(kForm, row.positionDaily));
    }
    return shown;
}

// What daily row `row` holds, as its combos select it: a batter by his item
// of the batter list, a position by its number minus 1, -1 for none.
std::vector<int> dailyStored(int row)
{
    const std::vector<int> slots = lineupBatterSlots(gLeague);
    std::vector<int> stored;
    for (int o = 1; o <= 9; ++o) {
        const int slot = gLeague.gLineupPlanSlot.get(row, o);
        const auto at = std::find(slots.begin(), slots.end(), slot);
        const int pos = gLeague.gLineupPlanPos.get(row, o);
        stored.push_back(pos < 1 && slot <= 0 ? -1 : at == slots.end() ? -1 : static_cast<int>(at - slots.begin()));
        stored.push_back(pos >= 1 ? pos - 1 : -1);
    }
    return stored;
}

// A day without a game is not checked: its daily lineup stays editable, an
// empty position chosen there fails nothing (the list keeps "----" and the
// panel names no issue of that day), and Manager Controls close without the
// lineup box; the game day after it is checked as before.
TEST_F(ServerManagerLineupsNoGameDay, ADayWithoutAGameIsEditableButNotChecked)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    openOnADayWithoutAGame(env);
    ASSERT_GE(gameRow, 1);
    gLineupPlanDay = 0;
    showTab(4);
    const std::string date = fieldOfText(gGameCheckList.get(0), 1, ',');
    EXPECT_NE(kLineupPlanner.text(L::DailyTitle).find(" - NO GAME TODAY!"), std::string::npos)
        << kLineupPlanner.text(L::DailyTitle);
    const int list = id(L::DiagnosticList);
    EXPECT_EQ(kit::lvRow(kForm, list, 0), (std::vector<std::string>{date, "----", "----"}));
    EXPECT_EQ(kit::lvRow(kForm, list, gameRow)[2], "Passed");

    const LineupRowControls ninth = lineupRowControls(9);
    ASSERT_TRUE(kit::isEnabled(kForm, ninth.positionDaily));
    ASSERT_TRUE(kit::test::chooseItem(kForm, ninth.positionDaily, 0)); // "?"
    kit::test::waitIdle();
    EXPECT_EQ(gLeague.gLineupPlanPos.get(0, 9), 0);
    const std::string panel = kLineupPlanner.text(L::Diagnostic);
    EXPECT_EQ(panel.find(date + ": "), std::string::npos) << panel;
    EXPECT_NE(panel.find("No problems found."), std::string::npos) << panel;
    EXPECT_EQ(kit::lvRow(kForm, list, 0), (std::vector<std::string>{date, "----", "----"}));

    kit::test::takeRecordedBoxes();
    ASSERT_TRUE(hlxtest::pointerClick(kManagerControls, C::Exit));
    kit::test::waitIdle();
    for (const auto& box : kit::test::takeRecordedBoxes())
        ADD_FAILURE() << box.title << ": " << box.text;
    EXPECT_FALSE(kit::formExists(kForm));
    ASSERT_EQ(readTeam(1), 1);
    EXPECT_EQ(gLeague.gLineupPlanMode, 1) << "the plan in force stays";
    for (int o = 1; o <= 9; ++o) {
        // a lineup the sim could not play is not kept, on any day
        EXPECT_EQ(gLeague.gLineupPlanPos.get(0, o), -1) << o;
        EXPECT_GE(gLeague.gLineupPlanPos.get(gameRow, o), 2) << "the game day's plan stays, order " << o;
    }
    gLineupPlanDay = 0;
}

// "Generate Lineup" shows at once the daily lineup it stores, in the combos
// of the shown day, with the plan Sim-Generated and the day's lineup empty,
// on a day without a game and on a day with one.
TEST_F(ServerManagerLineupsNoGameDay, GenerateLineupShowsWhatItStoresOnEveryDay)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    openOnADayWithoutAGame(env);
    ASSERT_GE(gameRow, 1);
    const hlxtest::AtScopeEnd resetDay([] { gLineupPlanDay = 0; });
    for (const int row : {0, gameRow}) {
        SCOPED_TRACE(row == 0 ? "a day without a game" : "a day with a game");
        LeagueData& d = gLeague;
        d.gLineupPlanMode = 2;
        for (int o = 1; o <= 9; ++o) {
            d.gLineupPlanSlot.set(row, o, -1);
            d.gLineupPlanPos.set(row, o, -1);
        }
        gLineupPlanDay = row;
        showTab(3);
        showTab(4);
        ASSERT_TRUE(kLineupPlanner.checked(L::SimGenerated));
        EXPECT_EQ(dailySelection(), std::vector<int>(18, -1));

        kit::test::takeRecordedBoxes();
        kit::test::scriptAnswer("Traditional");
        ASSERT_TRUE(hlxtest::pointerClick(kLineupPlanner, L::GenerateDaily));
        kit::test::waitIdle();
        const auto boxes = kit::test::takeRecordedBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, "Generate Lineup");
        const std::vector<int> stored = dailyStored(row);
        ASSERT_EQ(std::count(stored.begin(), stored.end(), -1), 0) << "a whole lineup is stored";
        EXPECT_EQ(dailySelection(), stored);
        const std::string date = fieldOfText(gGameCheckList.get(row), 1, ',');
        const std::vector<std::string> listed = kit::lvRow(kForm, id(L::DiagnosticList), row);
        if (row == 0)
            EXPECT_EQ(listed, (std::vector<std::string>{date, "----", "----"}));
        else
            EXPECT_EQ(listed, (std::vector<std::string>{date, "Daily", "Passed"}));
        // shown again, the planner reads the same lineup back
        showTab(3);
        showTab(4);
        EXPECT_EQ(dailySelection(), stored);
    }
}

TEST_F(ServerManagerLineups, VisualizerShowsThePostedPlan)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    load(env);
    openManager();
    programTablesFill(); // the position codes, as start-up fills them
    gLineupPlanDay = 0;
    LeagueData& d = gLeague;
    const std::vector<int> slots = lineupBatterSlots(d);
    ASSERT_GE(slots.size(), 9u);
    d.gLineupPlanMode = 0;
    ASSERT_EQ(d.gDesignatedHitter, "Y"); // the generated league plays a designated hitter
    for (int i = 1; i <= 9; ++i) {
        d.gLineupSlot.set(1, i, slots[static_cast<size_t>(i - 1)]);
        d.gLineupPos.set(1, i, i <= 8 ? i + 1 : 10);
        d.gLineupPlanSlot.set(0, i, 0);
        d.gLineupPlanPos.set(0, i, 0);
    }
    showTab(4);
    ASSERT_TRUE(kit::test::click(kForm, id(L::LaunchVisualizer)));
    ASSERT_TRUE(waitFor([] { return kit::formExists(kLineupVisualizer.name()); }));
    kit::test::waitIdle();
    const int me = d.gMyTeam;
    const std::string first = "#2-" + d.gBatterName.get(me, slots[1]) + " (" + d.gBatterBats.get(me, slots[1]) + "), 1B";
    EXPECT_EQ(kLineupVisualizer.text(V::FirstBase), first);
    // the designated hitter behind home plate, on the field's picture, clear of every other label
    const std::string dh = "#9-" + d.gBatterName.get(me, slots[8]) + " (" + d.gBatterBats.get(me, slots[8]) + "), DH";
    EXPECT_EQ(kLineupVisualizer.text(V::DesignatedHitter), dh);
    EXPECT_TRUE(kLineupVisualizer.visible(V::DesignatedHitter));
    {
        const kit::Place at = kLineupVisualizer.placeOf(V::DesignatedHitter);
        const kit::Place field = kLineupVisualizer.placeOf(V::Field);
        EXPECT_TRUE(at.column >= field.column && at.row >= field.row && at.column + at.width <= field.column + field.width &&
                    at.row + at.height <= field.row + field.height)
            << at.column << "," << at.row << " " << at.width << "x" << at.height;
        for (int p = 1; p <= 9; ++p) {
            const kit::Place o = kLineupVisualizer.placeOf(fielderControl(p));
            EXPECT_FALSE(at.column < o.column + o.width && o.column < at.column + at.width && at.row < o.row + o.height &&
                         o.row < at.row + at.height)
                << "meets the label of position " << p;
        }
        int w = 0, h = 0;
        kit::textSize(dh, 65, w, h);
        EXPECT_GE(kit::columnsToPixels(at.width), w) << "the label is cut";
    }
    EXPECT_EQ(kLineupVisualizer.text(V::Plan), "HM-RD Split");
    EXPECT_FALSE(kLineupVisualizer.enabled(V::VersusLeft));
    EXPECT_TRUE(kLineupVisualizer.enabled(V::Home));
    EXPECT_EQ(kLineupVisualizer.text(V::Pitcher), "?");
    // a button out of use looks it: its face is grey, a live one's is not
    const auto face = [](V button) {
        const kit::Place at = kLineupVisualizer.placeOf(button);
        return hlxtest::formPixel(kLineupVisualizer.name(), static_cast<int>(at.column * 8) + 4,
                                  static_cast<int>(at.row * 16) + 4);
    };
    const auto grey = [](kit::Colour c) {
        const int r = static_cast<int>(c & 0xFF), g = static_cast<int>((c >> 8) & 0xFF),
                  b = static_cast<int>((c >> 16) & 0xFF);
        return std::max({r, g, b}) - std::min({r, g, b}) < 24;
    };
    EXPECT_FALSE(grey(face(V::Home))) << std::hex << face(V::Home);
    EXPECT_FALSE(grey(face(V::Road))) << std::hex << face(V::Road);
    EXPECT_TRUE(grey(face(V::VersusLeft))) << std::hex << face(V::VersusLeft);
    EXPECT_TRUE(grey(face(V::VersusRight))) << std::hex << face(V::VersusRight);
    // and its text still reads
    EXPECT_GE(kit::test::shownTextContrast(kLineupVisualizer.name(), kLineupVisualizer.id(V::VersusLeft)), 4.5);

    // a daily lineup of the shown row replaces the split view
    d.gLineupPlanSlot.set(0, 1, slots[3]);
    d.gLineupPlanPos.set(0, 1, 8);
    d.gLineupPlanSlot.set(0, 2, slots[4]);
    d.gLineupPlanPos.set(0, 2, 2);
    postLineupPlan(99);
    kit::test::waitIdle();
    EXPECT_EQ(kLineupVisualizer.text(V::Plan), "DAILY");
    EXPECT_EQ(kLineupVisualizer.text(V::CentreField).rfind("#1-" + d.gBatterName.get(me, slots[3]), 0), 0u);
    EXPECT_EQ(kLineupVisualizer.text(V::Pitcher), "VS-" + kit::controlText(kForm, id(L::OpposingStarter)));
    EXPECT_EQ(kLineupVisualizer.text(V::Date), fieldOfText(gGameCheckList.get(0), 1, ','));
    EXPECT_FALSE(kLineupVisualizer.enabled(V::Home));
    EXPECT_TRUE(grey(face(V::Home))) << std::hex << face(V::Home);

    // a day without a game plays no plan, whatever its daily row holds: the
    // day's date, "----", nobody on the field; the split buttons still show
    // the split plans, through a click
    const std::string gameRow = gGameCheckList.get(0);
    const hlxtest::AtScopeEnd restoreRow([gameRow] { gGameCheckList.set(0, gameRow); });
    const std::string day = fieldOfText(gameRow, 1, ',');
    gGameCheckList.set(0, day + ", No Game");
    for (int i = 1; i <= 9; ++i) {
        d.gLineupSlot.set(2, i, slots[static_cast<size_t>(i - 1)]);
        d.gLineupPos.set(2, i, i <= 8 ? 10 - i : 0);
    }
    postLineupPlan(99);
    kit::test::waitIdle();
    EXPECT_EQ(kLineupVisualizer.text(V::Plan), "----");
    EXPECT_EQ(kLineupVisualizer.text(V::Date), day);
    for (int p = 1; p <= 9; ++p)
        EXPECT_EQ(kLineupVisualizer.text(fielderControl(p)), "?") << p;
    EXPECT_TRUE(kLineupVisualizer.enabled(V::Road));
    EXPECT_FALSE(grey(face(V::Road))) << std::hex << face(V::Road);
    EXPECT_FALSE(kLineupVisualizer.enabled(V::VersusLeft));
    ASSERT_TRUE(kit::test::click(kLineupVisualizer, V::Road));
    kit::test::waitIdle();
    EXPECT_EQ(kLineupVisualizer.text(V::Plan), "HM-RD Split");
    EXPECT_EQ(kLineupVisualizer.text(V::FirstBase).rfind("#7-" + d.gBatterName.get(me, slots[6]), 0), 0u);
    gGameCheckList.set(0, gameRow);

    // Sim-Generated: every label "?", the buttons off, "SIM"
    ASSERT_TRUE(kit::test::click(kForm, id(L::SimGenerated)));
    kit::test::waitIdle();
    EXPECT_EQ(kLineupVisualizer.text(V::Plan), "SIM");
    EXPECT_EQ(kLineupVisualizer.text(V::FirstBase), "?");
    EXPECT_FALSE(kLineupVisualizer.enabled(V::Road));
    // it has no button to close it: Escape puts it away, with or without a
    // window manager's title bar, and the planner under it stays
    ASSERT_TRUE(hlxtest::realKey(kLineupVisualizer.name(), kLineupVisualizer.id(V::Plan), hlxtest::RealKey::Escape));
    kit::test::waitIdle();
    EXPECT_FALSE(kit::formExists(kLineupVisualizer.name()));
    EXPECT_TRUE(kit::formExists(kForm));
}

} // namespace

namespace {

// The visualizer's field picture in its own pixels: the picture control's
// place in the window, and where the foul lines meet behind home plate.
constexpr int kPictureX = 4, kPictureY = 17, kPictureW = 412, kPictureH = 377;
constexpr int kPlateX = 206, kPlateY = 337;

// Every fielder label lies whole inside the picture and on one side of both
// foul lines (in fair ground, the catcher's behind home plate), no two
// labels meet, and the layout check finds none cut, wrapped short or too pale.
void expectFielderLabelsInsideTheField(const std::string& when)
{
    SCOPED_TRACE(when);
    std::vector<std::pair<int, kit::Place>> shown;
    for (int p = 1; p <= 9; ++p) {
        const kit::Place at = kLineupVisualizer.placeOf(fielderControl(p));
        const double left = at.column * 8 - kPictureX, top = at.row * 16 - kPictureY;
        const double right = left + at.width * 8, bottom = top + at.height * 16;
        EXPECT_GE(left, 0) << p;
        EXPECT_GE(top, 0) << p;
        EXPECT_LE(right, kPictureW) << p;
        EXPECT_LE(bottom, kPictureH) << p;
        if (p == 2) {
            EXPECT_GE(top, kPlateY) << "the catcher's label stays behind home plate";
        } else {
            // fair ground: every corner as far from the line to centre field as home plate is below it
            EXPECT_LE(kPlateX - left, kPlateY - bottom) << p << ": over the left foul line";
            EXPECT_LE(right - kPlateX, kPlateY - bottom) << p << ": over the right foul line";
        }
        shown.push_back({p, at});
    }
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const kit::Place& a = shown[i].second;
            const kit::Place& b = shown[j].second;
            const bool apart = a.column + a.width <= b.column || b.column + b.width <= a.column ||
                               a.row + a.height <= b.row || b.row + b.height <= a.row;
            EXPECT_TRUE(apart) << "labels of positions " << shown[i].first << " and " << shown[j].first << " meet";
            // two labels at one height stand two characters apart, not read as one line
            const bool rowsMeet = a.row < b.row + b.height && b.row < a.row + a.height;
            if (rowsMeet) {
                const double gap = std::max(b.column - (a.column + a.width), a.column - (b.column + b.width)) * 8;
                EXPECT_GE(gap, 16) << "labels of positions " << shown[i].first << " and " << shown[j].first;
            }
        }
    for (const kit::test::LayoutProblem& problem : kit::test::layoutCheck(kLineupVisualizer.name()))
        if (problem.control >= 100 && problem.control <= 140)
            ADD_FAILURE() << kit::test::layoutProblemLine(kLineupVisualizer.name(), problem);
}

} // namespace

TEST_F(ServerManagerLineups, VisualizerLabelsStayWholeInsideTheField)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    load(env);
    openManager();
    programTablesFill();
    gLineupPlanDay = 0;
    LeagueData& d = gLeague;
    const std::vector<int> slots = lineupBatterSlots(d);
    ASSERT_GE(slots.size(), 9u);
    // a long name among short ones, at a corner of the infield
    d.gBatterName.set(d.gMyTeam, slots[4], "Christopher Vandermeer");
    d.gBatterName.set(d.gMyTeam, slots[6], "Bartholomew Oakenshaw");
    d.gLineupPlanMode = 0;
    for (int i = 1; i <= 9; ++i) {
        d.gLineupSlot.set(1, i, slots[static_cast<size_t>(i - 1)]);
        d.gLineupPos.set(1, i, i <= 8 ? i + 1 : 0);
        d.gLineupPlanSlot.set(0, i, slots[static_cast<size_t>(i - 1)]);
        d.gLineupPlanPos.set(0, i, i <= 8 ? 10 - i : 0);
    }
    showTab(4);
    ASSERT_TRUE(kit::test::click(kForm, id(L::LaunchVisualizer)));
    ASSERT_TRUE(waitFor([] { return kit::formExists(kLineupVisualizer.name()); }));
    kit::test::recordDrawnTexts(true);
    const hlxtest::AtScopeEnd recordingOff([] { kit::test::recordDrawnTexts(false); });
    postLineupPlan(1);
    kit::test::waitIdle();
    ASSERT_EQ(kLineupVisualizer.text(V::Plan), "HM-RD Split");
    expectFielderLabelsInsideTheField("the home plan");
    // the daily plan: the other fielders at each place, the opposing starter at the pitcher's
    postLineupPlan(99);
    kit::test::waitIdle();
    ASSERT_EQ(kLineupVisualizer.text(V::Plan), "DAILY");
    expectFielderLabelsInsideTheField("the daily plan");
    kit::formClose(kLineupVisualizer.name());
    kit::test::waitIdle();
}

TEST_F(ServerManagerLineups, RosterAndDiagnosticRowsArePaintedAndTheRosterPointsItsColumns)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    load(env);
    openManager();
    showTab(3);
    const int list = id(H::RosterList);
    EXPECT_TRUE(hlxtest::listRowsLookPainted(kForm, list));
    const hlxtest::ProgramCursors cursors;
    ASSERT_TRUE(cursors.loaded());
    const int pointers = gCustomPointers;
    const hlxtest::AtScopeEnd restore([pointers] { gCustomPointers = pointers; });
    const struct Case {
        int custom;
        std::map<int, int> pointers; // by column place
    } cases[] = {
        {1, {{0, 17}, {1, 16}, {2, 15}, {5, 15}}},
        {0, {{0, 0}, {1, 0}, {2, 0}, {5, 0}}},
    };
    for (const Case& c : cases) {
        gCustomPointers = c.custom;
        EXPECT_EQ(hlxtest::pointersOverColumns(kForm, list, {0, 1, 2, 5}), c.pointers) << c.custom;
    }
    showTab(4);
    EXPECT_TRUE(hlxtest::listRowsLookPainted(kForm, id(L::DiagnosticList)));
}

TEST_F(ServerManagerLineups, ActiveRosterBarsAreGradients)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    load(env);
    openManager();
    const struct Case {
        int tab, control;
    } cases[] = {{2, 325}, {3, id(H::ActiveRosterBar)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        showTab(c.tab);
        EXPECT_EQ(kit::controlText(kForm, c.control).rfind("Active Roster Size: ", 0), 0u);
        int x = 0, y = 0;
        hlxtest::controlOrigin(kForm, c.control, x, y);
        const int h = kit::rowsToPixels(kit::controlPlaceOf(kForm, c.control).height);
        const hlxtest::FormShot shot(kForm);
        ASSERT_TRUE(shot.ok());
        // the left edge, where no text reaches: colour 102 at the top, darker below
        const kit::Colour top = shot.at(x + 1, y), bottom = shot.at(x + 1, y + h - 1);
        EXPECT_EQ(top, kit::colorValue(102));
        EXPECT_NE(bottom, top);
        EXPECT_LT(kit::redOf(bottom) + kit::greenOf(bottom) + kit::blueOf(bottom),
                  kit::redOf(top) + kit::greenOf(top) + kit::blueOf(top));
        // the text stands on the gradient itself: no block of another colour
        // behind it, as a selection would show
        const int w = kit::columnsToPixels(kit::controlPlaceOf(kForm, c.control).width);
        int blocked = 0;
        for (int px = x; px < x + w; ++px)
            blocked += shot.at(px, y + h / 2) == kit::colorValue(1);
        EXPECT_EQ(blocked, 0) << "pixels behind the text in colour 1";
    }
}

TEST_F(ServerManagerLineups, DiagnosticPaneTakesTheSkinsColours)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    load(env);
    const bool classic = gClassicSkin != 0;
    const hlxtest::AtScopeEnd restore([classic] { applySkin(classic); });
    const struct Case {
        bool classic;
        int text, ground;
    } cases[] = {{true, 501, 500}, {false, -2, -2}}; // -2: the skin's list text on its even rows
    for (const Case& c : cases) {
        SCOPED_TRACE(c.classic);
        applySkin(c.classic);
        openManager();
        showTab(4);
        const int text = c.text == -2 ? gListColors[0] : c.text, ground = c.ground == -2 ? gListColors[1] : c.ground;
        for (L box : {L::Diagnostic, L::DiagnosticList}) {
            EXPECT_EQ(kit::controlForeground(kForm, id(box)), text) << id(box);
            EXPECT_EQ(kit::controlBackground(kForm, id(box)), ground) << id(box);
        }
        if (c.classic) {
            EXPECT_EQ(kit::colorValue(500), kit::rgb(226, 216, 188)) << "parchment";
            EXPECT_EQ(kit::colorValue(501), kit::rgb(52, 42, 30));
        }
        kit::formClose(kForm);
        kit::test::waitIdle();
        ASSERT_FALSE(kit::formExists(kForm));
    }
}

TEST_F(ServerManagerLineups, LineupCombosShowTheirItemsWholeAndTheParkItsPicture)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    load(env);
    openManager();
    showTab(4);
    std::vector<int> batters, combos = {id(H::SacBunt)};
    for (int order = 1; order <= 9; ++order) {
        const LineupRowControls row = lineupRowControls(order);
        for (int c : {row.batterA, row.batterB, row.batterDaily})
            batters.push_back(c);
        for (int c : {row.batterA, row.positionA, row.batterB, row.positionB, row.batterDaily, row.positionDaily})
            combos.push_back(c);
    }
    // every choice of the position and sacrifice bunt combos fits; a batter
    // combo shows its chosen batter whole (each has at least one chosen)
    for (int c : combos) {
        const bool batter = std::count(batters.begin(), batters.end(), c) > 0;
        EXPECT_EQ(hlxtest::comboItemsCut(kForm, c, !batter), std::vector<std::string>{}) << c;
    }
    bool chosen = false;
    for (int c : batters)
        chosen = chosen || kit::selectedIndex(kForm, c) >= 0;
    EXPECT_TRUE(chosen) << "no batter combo shows a batter";
    // a batter combo's face: the program draws the chosen batter in the skin's item colours
    const int first = lineupRowControls(1).batterDaily;
    ASSERT_GT(kit::itemCount(kForm, first), 0);
    kit::selectItem(kForm, first, 0);
    kit::test::waitIdle();
    int x = 0, y = 0;
    hlxtest::controlOrigin(kForm, first, x, y);
    const hlxtest::FormShot shot(kForm);
    ASSERT_TRUE(shot.ok());
    const kit::Colour fill = kit::colorValue(gClassicSkin != 0 ? 701 : 740);
    bool filled = false;
    for (int dx = 3; dx < 12 && !filled; ++dx)
        filled = shot.at(x + dx, y + 4) == fill;
    EXPECT_TRUE(filled) << "the batter combo's field is not painted by the program";
    // nothing cut or blank among these controls, the park's picture included
    combos.push_back(id(L::ParkPicture));
    for (const kit::test::LayoutProblem& p : kit::test::layoutCheck(kForm))
        EXPECT_EQ(std::count(combos.begin(), combos.end(), p.control), 0)
            << kit::test::layoutProblemLine(kForm, p);
}

namespace {

// The planner open on its tab while an archived result set of the next day is
// imported through the results archive's "Get Sim Results": the window stays
// open and shows the new day, the rows, the panel and the lists of the
// league now loaded, the diagnostic the exit gate runs.
TEST_F(ServerManagerLineups, AnImportShowsTheNewDayInTheOpenPlanner)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    constexpr int kDay = 100;
    load(env, kDay);
    openManager();
    showTab(4);
    const int before = gLeague.gTodayIndex;
    const std::string shownBefore = kit::controlText(kForm, id(L::DayDate));

    // the next day's result set of the league, in its archive on the server
    datagen::PacketOptions o = leagueOptions(kDay + 1);
    o.alias = gLeagueAlias;
    const datagen::GeneratedPacket next = datagen::generatePacket(o);
    const fs::path zip = tmp_.path() / next.fileName;
    std::string error;
    ASSERT_TRUE(datagen::writeZipArchive(zip, next.members, &error)) << error;
    const hlxtest::AtScopeEnd rowGoes([this, alias = gLeagueAlias] {
        hlxtest::adminExec(env_, "DELETE FROM `archive8` WHERE `league` = '" + alias + "'");
    });
    hlxtest::adminExec(env, "INSERT INTO `archive8` (`league`,`packet_name`,`box_name`,`packet_blob`,`box_blob`) "
                            "VALUES ('" + gLeagueAlias + "','" + next.fileName + "','Box_1.csv'," +
                                hlxtest::sqlBytes(hlxtest::readFile(zip)) + ",'')");
    hlxtest::adminExec(env, "UPDATE `property` SET `pass` = '" + next.ownerPassword + "' WHERE `alias` = '" +
                                gLeagueAlias + "'");

    registerWindow(resultsArchiveWindow());
    FORM28_Display(kMainWindow.name());
    ASSERT_TRUE(waitFor([] { return kResultsArchive.itemCount(ResultsArchiveControl::ServerArchive) == 1; }));
    kResultsArchive.select(ResultsArchiveControl::ServerArchive, 0);
    kit::test::scriptAnswer("Get Sim Results"); // the owner says yes to overwriting his changes
    ASSERT_TRUE(kit::test::click(kResultsArchive, ResultsArchiveControl::GetResults));
    ASSERT_TRUE(waitFor([] { return gArchiveFetchBusy == 0; }, std::chrono::minutes(3)))
        << "the archive's import never ended";
    joinServerJobs();
    kit::test::waitIdle();
    ASSERT_EQ(kResultsArchive.text(ResultsArchiveControl::ActionStatus),
              "Results processed successfully. Exit this window to continue.");
    ASSERT_EQ(gLeague.gTodayIndex, before + 1);
    kit::formClose(kResultsArchive.name());
    kit::test::waitIdle();

    // the window is still open on the planner, showing the day now loaded
    ASSERT_TRUE(kit::formExists(kForm));
    EXPECT_TRUE(kManagerControls.layerVisible(4));
    EXPECT_EQ(form4State().legend, form4LegendText());
    EXPECT_NE(form4State().legend.find("Sim Date: " + gLeague.gDayDate.get(gLeague.gTodayIndex)), std::string::npos)
        << form4State().legend;
    const UpcomingGames games = upcomingGamesOf(gLeague);
    ASSERT_FALSE(games.rows.empty());
    const std::string date = fieldOfText(games.rows[static_cast<size_t>(gLineupPlanDay)], 1, ',');
    EXPECT_EQ(kit::controlText(kForm, id(L::DayDate)), date);
    EXPECT_NE(kit::controlText(kForm, id(L::DayDate)), shownBefore);
    ASSERT_GT(kit::lvRowCount(kForm, id(L::DiagnosticList)), 0);
    EXPECT_EQ(kit::lvCell(kForm, id(L::DiagnosticList), 0, 0), fieldOfText(games.rows[0], 1, ','));
    // the panel shows what the exit gate checks
    EXPECT_EQ(kit::controlText(kForm, id(L::Diagnostic)), replaceAll(lineupDiagnostic(false, 0).panelText(), "\r\n", "\n"));
    // the lineup lists are the new league's
    const int daily = lineupRowControls(1).batterDaily;
    EXPECT_EQ(kit::itemCount(kForm, daily), static_cast<int>(lineupBatterItems(gLeague).size()));
    // the combos show their choices and the park its picture, as on a fresh opening
    std::vector<int> shown = {id(L::ParkPicture)};
    bool chosen = false;
    for (int order = 1; order <= 9; ++order) {
        const LineupRowControls row = lineupRowControls(order);
        for (int c : {row.batterA, row.positionA, row.batterB, row.positionB, row.batterDaily, row.positionDaily}) {
            shown.push_back(c);
            chosen = chosen || kit::selectedIndex(kForm, c) >= 0;
        }
    }
    EXPECT_TRUE(chosen) << "every lineup combo is blank";
    for (const kit::test::LayoutProblem& p : kit::test::layoutCheck(kForm))
        EXPECT_EQ(std::count(shown.begin(), shown.end(), p.control), 0) << kit::test::layoutProblemLine(kForm, p);
}

// "Sim-Generated" in the exit's lineup box, when only a daily lineup is
// unfinished: that day's lineup goes, and the owner's Home-Away split plan
// stays in force as he made it, in the team file and on the planner.
TEST_F(ServerManagerLineups, SimGeneratedAtTheExitKeepsASoundSplitPlanInForce)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    load(env);
    setPhase("dates=3");
    openManager();
    makeRosterPassTheRules();
    makeLineupsPass();
    const hlxtest::AtScopeEnd resetDay([] { gLineupPlanDay = 0; });
    int gameRow = -1;
    for (int r = 0; r <= diagGamesToCheck(2) && gameRow < 0; ++r)
        if (gGameCheckHost.get(r) != -1)
            gameRow = r;
    ASSERT_GE(gameRow, 0);
    gLineupPlanDay = gameRow;
    showTab(4);
    ASSERT_TRUE(hlxtest::pointerClick(kLineupPlanner, L::HomeAway));
    kit::test::waitIdle();
    ASSERT_EQ(gLeague.gLineupPlanMode, 0);
    const LineupRowControls fourth = lineupRowControls(4);
    ASSERT_TRUE(kit::test::chooseItem(kForm, fourth.positionDaily, 0)); // "?": the day's lineup unfinished
    kit::test::waitIdle();
    ASSERT_EQ(gLeague.gLineupPlanPos.get(gameRow, 4), 0);
    std::vector<int> split;
    for (int s = 1; s <= 4; ++s)
        for (int o = 1; o <= 9; ++o) {
            split.push_back(gLeague.gLineupSlot.get(s, o));
            split.push_back(gLeague.gLineupPos.get(s, o));
        }
    std::vector<int> shownA;
    for (int o = 1; o <= 9; ++o)
        shownA.push_back(kit::selectedIndex(kForm, lineupRowControls(o).batterA));

    kit::test::takeRecordedBoxes();
    kit::test::scriptAnswer("Sim-Generated");
    ASSERT_TRUE(hlxtest::pointerClick(kManagerControls, C::Exit));
    kit::test::waitIdle();
    const auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u) << (boxes.empty() ? "no box" : boxes.back().title + ": " + boxes.back().text);
    EXPECT_EQ(boxes[0].title, "Lineup Diagnostic");
    ASSERT_FALSE(kit::formExists(kForm));

    ASSERT_EQ(readTeam(1), 1);
    EXPECT_EQ(gLeague.gLineupPlanMode, 0) << "the Home-Away split stays in force";
    std::vector<int> kept;
    for (int s = 1; s <= 4; ++s)
        for (int o = 1; o <= 9; ++o) {
            kept.push_back(gLeague.gLineupSlot.get(s, o));
            kept.push_back(gLeague.gLineupPos.get(s, o));
        }
    EXPECT_EQ(kept, split);
    for (int o = 1; o <= 9; ++o)
        EXPECT_LE(gLeague.gLineupPlanPos.get(gameRow, o), 0) << "the unfinished day's lineup goes, order " << o;

    // the next opening shows the plan as the owner left it
    openManager();
    showTab(4);
    EXPECT_TRUE(kLineupPlanner.checked(L::HomeAway));
    EXPECT_FALSE(kLineupPlanner.checked(L::SimGenerated));
    EXPECT_EQ(kLineupPlanner.text(L::HeaderA), "At Home");
    std::vector<int> shownAgain;
    for (int o = 1; o <= 9; ++o)
        shownAgain.push_back(kit::selectedIndex(kForm, lineupRowControls(o).batterA));
    EXPECT_EQ(shownAgain, shownA);
    EXPECT_EQ(std::count(shownAgain.begin(), shownAgain.end(), -1), 0);
}

} // namespace
