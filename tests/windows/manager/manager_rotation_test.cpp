// The rotation planner and pitching roster tabs of the manager controls over a
// generated league: drags within, into and out of the rotation through the
// kit's drag path, the type and depth clamps, the post-season eligibility,
// and the overrides chooser over "OPEN" slots.
#include "windows/manager/manager_controls_fixture.h"

#include <vector>

#include "app/module_links.h"
#include "engines/rules/rotation.h"
#include "engines/rules/upcoming.h"
#include "engines/scouting/profile.h"
#include "frame/startup.h"
#include "kit/formref_driver.h"
#include "kit/input.h"
#include "kit/listview.h"
#include "kit/msgbox.h"
#include "platform/textvalue.h"
#include "support/real_pointer.h"
#include "support/scope_exit.h"
#include "ui/module_services.h"
#include "windows/manager/manager_tab_pitching.h"
#include "windows/manager/manager_tab_rotation.h"

namespace {

using hlxtest::ManagerControlsFixture;
using R = RotationControl;
using P = PitchingControl;

using ServerManagerRotation = ManagerControlsFixture;

const std::string kForm = "FORM4";

// The rotation set to slots 0..10 at positions 1..11 with the given depth and
// type, and the lists refilled.
void setRotation(int depth)
{
    LeagueData& d = gLeague;
    for (int i = 1; i <= kRotationPositions; ++i)
        d.gRotation.set(d.gMyTeam, i, static_cast<int16_t>(i - 1));
    d.gRotationSize.set(d.gMyTeam, depth);
    d.gRotationMode.set(d.gMyTeam, depth > 5 ? 4 : 1);
    Form4_RotationListFill();
    Form4_RotationEligibleFill();
    kit::test::waitIdle();
}

std::vector<int> positions()
{
    std::vector<int> out;
    for (int i = 1; i <= kRotationPositions; ++i)
        out.push_back(gLeague.gRotation.get(gLeague.gMyTeam, i));
    return out;
}

int depth() { return gLeague.gRotationSize.get(gLeague.gMyTeam); }

// Drops a row of a list onto a row of the rotation (-1: below every row) or onto the trash.
bool drag(R source, int row, R target, int targetRow)
{
    const int to = kRotationTab.id(target);
    // the source row in view first, then the target's place as shown at the drop
    kit::lvEnsureVisible(kForm, kRotationTab.id(source), row);
    kit::test::waitIdle();
    int x = 20, y = 5000; // below every row
    if (targetRow >= 0) {
        kit::lvEnsureVisible(kForm, to, targetRow);
        kit::test::waitIdle();
        if (!kit::test::itemPlace(kForm, to, targetRow, x, y))
            return false;
    } else if (target == R::Trash) {
        y = 10;
    }
    const bool started = kit::test::dragAndDrop(kForm, kRotationTab.id(source), row, kForm, to, x, y);
    kit::test::waitIdle();
    return started;
}

void showPitchingTab()
{
    ASSERT_TRUE(kit::test::chooseItem(kManagerControls, ManagerControlsControl::Tabs, 1));
    kit::test::waitIdle();
    ASSERT_TRUE(kManagerControls.layerVisible(2));
}

TEST_F(ServerManagerRotation, DragsMoveInsertAndDeleteRotationPositions)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    load(env);
    openManager();
    setRotation(5);
    ASSERT_GT(kit::lvRowCount(kForm, kRotationTab.id(R::Eligible)), 0);
    const int e = gForm4PitcherRowSlot.get(0); // the first eligible pitcher
    const auto withAt = [](std::vector<int> p, int position, int slot) {
        p[static_cast<size_t>(position - 1)] = slot;
        return p;
    };
    const std::vector<int> start = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    struct Case {
        const char* name;
        int depth;
        std::vector<int> before;
        R source;
        int row; // source row
        R target;
        int targetRow;
        std::vector<int> after;
        int depthAfter;
        bool fullBox;
    };
    const std::vector<Case> cases = {
        {"2 onto 5", 5, start, R::Rotation, 1, R::Rotation, 4, {0, 2, 3, 4, 1, 5, 6, 7, 8, 9, 10}, 5, false},
        {"5 back onto 2", 5, {0, 2, 3, 4, 1, 5, 6, 7, 8, 9, 10}, R::Rotation, 4, R::Rotation, 1, start, 5, false},
        {"onto itself", 5, start, R::Rotation, 2, R::Rotation, 2, start, 5, false},
        {"below the rows: onto the last position", 5, start, R::Rotation, 0, R::Rotation, -1,
         {1, 2, 3, 4, 0, 5, 6, 7, 8, 9, 10}, 5, false},
        {"a row past eleven lands on eleven", 5, start, R::Rotation, 1, R::Rotation, 12,
         {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1}, 5, false},
        {"into the trash", 5, start, R::Rotation, 0, R::Trash, -1, {1, 2, 3, 4, 4, 5, 6, 7, 8, 9, 10}, 4, false},
        {"the last man into the trash keeps one", 1, start, R::Rotation, 0, R::Trash, -1, start, 1, false},
        {"eligible onto position 2", 5, start, R::Eligible, 0, R::Rotation, 1, withAt(start, 2, e), 5, false},
        {"eligible below the rows of ten", 10, start, R::Eligible, 0, R::Rotation, -1, withAt(start, 11, e), 11,
         false},
        {"eligible below the rows of eleven", 11, start, R::Eligible, 0, R::Rotation, -1, start, 11, true},
        {"eligible into the trash", 5, start, R::Eligible, 0, R::Trash, -1, start, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setRotation(c.depth);
        for (int i = 1; i <= kRotationPositions; ++i)
            gLeague.gRotation.set(gLeague.gMyTeam, i, static_cast<int16_t>(c.before[static_cast<size_t>(i - 1)]));
        Form4_RotationListFill();
        kit::test::waitIdle();
        if (c.fullBox)
            kit::test::scriptAnswer("OK");
        ASSERT_TRUE(drag(c.source, c.row, c.target, c.targetRow));
        EXPECT_EQ(positions(), c.after);
        EXPECT_EQ(depth(), c.depthAfter);
        const auto boxes = kit::test::takeRecordedBoxes();
        if (c.fullBox) {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].title, "Maximum Depth Reached");
            EXPECT_EQ(kit::msgBoxShownText(boxes[0].text), "You have reached the maximum rotation depth.");
        } else {
            EXPECT_TRUE(boxes.empty());
        }
        // the list shows the rotation as it now stands
        const int shown = std::min(c.depthAfter, kRotationPositions);
        for (int i = 1; i <= shown; ++i) {
            const int s = c.after[static_cast<size_t>(i - 1)];
            const std::string name = gLeague.gPitcherName.get(gLeague.gMyTeam, s);
            EXPECT_EQ(kit::lvCell(kForm, kRotationTab.id(R::Rotation), i - 1, 1), name == "OPEN" ? "" : name)
                << "position " << i;
        }
        EXPECT_EQ(kit::lvRowCount(kForm, kRotationTab.id(R::Rotation)), shown + 9);
    }
}

TEST_F(ServerManagerRotation, TypeButtonsAndSliderHoldTheDepthToTheType)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    load(env);
    openManager();
    struct Case {
        const char* name;
        int depth;
        R click; // or the slider when the slider value is set
        int slider;
        int depthAfter, modeAfter;
    };
    const std::vector<Case> cases = {
        {"depth 7 to Standard", 7, R::Standard, 0, 5, 1},
        {"depth 4 to Extended", 4, R::Extended, 0, 6, 4},
        {"Standard keeps a depth of 4", 4, R::Standard, 0, 4, 1},
        {"slider from 6 to 5", 6, R::Depth, 5, 5, 1},
        {"slider from 5 to 8", 5, R::Depth, 8, 8, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setRotation(c.depth);
        if (c.click == R::Depth)
            ASSERT_TRUE(kit::test::moveSlider(kRotationTab, R::Depth, c.slider));
        else
            ASSERT_TRUE(kit::test::click(kRotationTab, c.click));
        kit::test::waitIdle();
        EXPECT_EQ(depth(), c.depthAfter);
        EXPECT_EQ(gLeague.gRotationMode.get(gLeague.gMyTeam), c.modeAfter);
        EXPECT_EQ(kRotationTab.call(kit::sliderValue, R::Depth), c.depthAfter);
        EXPECT_EQ(kRotationTab.checked(R::Standard), c.modeAfter == 1);
        EXPECT_EQ(kRotationTab.checked(R::Extended), c.modeAfter == 4);
        // positions past the depth keep their slots, hidden
        EXPECT_EQ(positions(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        EXPECT_EQ(kit::lvRowCount(kForm, kRotationTab.id(R::Rotation)), c.depthAfter + 9);
    }
}

// A five-man rotation whose hidden positions were never set (they read as
// the first starter's slot) made Extended with a click: the sixth position
// takes a starter of his own, and no upcoming game sends a pitcher out on two
// days running.
TEST_F(ServerManagerRotation, ExtendedGivesTheSixthPlaceAStarterOfHisOwn)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    load(env);
    openManager();
    LeagueData& d = gLeague;
    const int me = d.gMyTeam;
    setRotation(5);
    const int first = d.gRotation.get(me, 1);
    for (int i = 6; i <= kRotationPositions; ++i)
        d.gRotation.set(me, i, static_cast<int16_t>(first));
    d.gRotationNext.set(me, 1);
    Form4_RotationListFill();
    kit::test::waitIdle();
    ASSERT_TRUE(hlxtest::realClick(kForm, kRotationTab.id(R::Extended)));
    kit::test::waitIdle();
    ASSERT_EQ(depth(), 6);
    const int sixth = d.gRotation.get(me, 6);
    for (int i = 1; i <= 5; ++i)
        EXPECT_NE(d.gRotation.get(me, i), sixth) << "position " << i << " and 6 hold one pitcher";
    EXPECT_TRUE(rotationEligible(d, sixth)) << d.gPitcherName.get(me, sixth);
    const int list = kRotationTab.id(R::Rotation);
    EXPECT_EQ(kit::lvCell(kForm, list, 5, 1), d.gPitcherName.get(me, sixth));
    // the upcoming games as the planner shows them: a starter's next start is never the next day
    const int upcoming = kRotationTab.id(R::Upcoming);
    std::string lastStarter;
    int lastDay = -10;
    for (int r = 0; r < kit::lvRowCount(kForm, upcoming); ++r) {
        const std::string g = gGameCheckList.get(r);
        const std::string starter = trimBlanks(kit::lvCell(kForm, upcoming, r, 3));
        if (starter.empty() || starter.find("No Game") != std::string::npos) {
            ++lastDay;
            continue;
        }
        const std::string date = trimBlanks(fieldOfText(g, 1, ','));
        // the second game of a double-header is played on the day of the first
        const bool secondGame = date.find("(2)") != std::string::npos;
        const int day = secondGame ? lastDay : lastDay + 1;
        if (!secondGame) {
            EXPECT_FALSE(starter == lastStarter && day == lastDay + 1) << starter << " starts on " << date << " again";
        }
        lastStarter = starter;
        lastDay = day;
    }
}

TEST_F(ServerManagerRotation, ResetAndTheTabShowPutTheNextStarterMarkWhereTheRotationHasIt)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    load(env);
    openManager();
    const int list = kRotationTab.id(R::Rotation);
    const auto markedRow = [&] {
        for (int r = 0; r < kit::lvRowCount(kForm, list); ++r)
            if (kit::lvCellImage(kForm, list, r, 0) >= 0)
                return r;
        return -1;
    };
    setRotation(5);
    gLeague.gRotationNext.set(gLeague.gMyTeam, 3);
    Form4_RotationListFill();
    kit::test::waitIdle();
    EXPECT_EQ(markedRow(), 2);
    ASSERT_TRUE(kit::test::click(kRotationTab, R::Reset));
    kit::test::waitIdle();
    EXPECT_EQ(gLeague.gRotationNext.get(gLeague.gMyTeam), 1);
    EXPECT_EQ(markedRow(), 0);

    // a four-man rotation typed Extended with its next starter past the depth:
    // showing the tab runs the rule, which makes it Standard from position 1
    gLeague.gRotationSize.set(gLeague.gMyTeam, 4);
    gLeague.gRotationMode.set(gLeague.gMyTeam, 4);
    gLeague.gRotationNext.set(gLeague.gMyTeam, 6);
    ASSERT_TRUE(kit::test::chooseItem(kManagerControls, ManagerControlsControl::Tabs, 1));
    kit::test::waitIdle();
    ASSERT_TRUE(kit::test::chooseItem(kManagerControls, ManagerControlsControl::Tabs, 0));
    kit::test::waitIdle();
    ASSERT_TRUE(kManagerControls.layerVisible(1));
    EXPECT_EQ(gLeague.gRotationMode.get(gLeague.gMyTeam), 1);
    EXPECT_TRUE(kRotationTab.checked(R::Standard));
    EXPECT_FALSE(kRotationTab.checked(R::Extended));
    EXPECT_EQ(markedRow(), 0);
}

TEST_F(ServerManagerRotation, PostseasonRelieverIsNotEligibleAndIsReportedInTheRotation)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    load(env);
    openManager();
    LeagueData& d = gLeague;
    const int me = d.gMyTeam;
    int reliever = -1;
    for (int s = 0; s <= d.prLimit && reliever < 0; ++s)
        if (d.gPitcherPool.get(me, s) == 3 && d.gPitcherName.get(me, s) != "OPEN" && s != d.gMopUpSlot &&
            s != d.gCloserSlot && s != d.gSetUpSlot)
            reliever = s;
    ASSERT_GE(reliever, 0) << "the generated staff has no reliever";
    const std::string name = d.gPitcherName.get(me, reliever);
    d.gRosterPitcherActive.set(reliever, 1);
    d.gRosterPitcherStartOk.set(reliever, 1);
    d.gPitcherContract.set(me, 0, reliever, 1);
    d.gPitcherRealPlay.set(me, reliever, 0);
    d.gCustomLeague = 0;
    const auto listed = [&] {
        Form4_RotationEligibleFill();
        kit::test::waitIdle();
        for (int r = 0; r < kit::lvRowCount(kForm, kRotationTab.id(R::Eligible)); ++r)
            if (gForm4PitcherRowSlot.get(r) == reliever)
                return kit::lvCell(kForm, kRotationTab.id(R::Eligible), r, 3) == d.gPitcherName.get(me, reliever);
        return false;
    };
    const std::string day = d.gDayDate.get(d.gTodayIndex);
    EXPECT_TRUE(listed()) << "outside October";
    d.gDayDate.set(d.gTodayIndex, "Oct 3");
    EXPECT_FALSE(listed()) << "October";
    d.gPitcherName.set(me, reliever, name + kCareerMark);
    EXPECT_TRUE(listed()) << "October, career mode";
    d.gPitcherName.set(me, reliever, name);

    // in the rotation he is the rule's finding after any change on the tab
    d.gRotation.set(me, 1, static_cast<int16_t>(reliever));
    ASSERT_TRUE(kit::test::click(kRotationTab, R::Reset));
    kit::test::waitIdle();
    EXPECT_EQ(kRotationTab.text(R::Message),
              name + " ineligible - RP and OEP cannot start in the postseason unless in CAR mode.");
    d.gDayDate.set(d.gTodayIndex, day);
}

TEST_F(ServerManagerRotation, UpcomingGamesShowFifteenRowsWithTheStarters)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    load(env);
    openManager();
    Form4_UpcomingGamesFill();
    kit::test::waitIdle();
    const int list = kRotationTab.id(R::Upcoming);
    ASSERT_EQ(kit::lvRowCount(kForm, list), 15);
    for (int r = 0; r < 15; ++r) {
        SCOPED_TRACE(r);
        const std::string g = gGameCheckList.get(r);
        EXPECT_EQ(kit::lvCell(kForm, list, r, 1), " " + fieldOfText(g, 1, ','));
        const std::string starter = fieldOfText(g, 3, ',');
        EXPECT_EQ(kit::lvCell(kForm, list, r, 3), starter == "OPEN" ? " " : " " + starter);
        EXPECT_GE(kit::lvCellImage(kForm, list, r, 0), 0);
    }
}

TEST_F(ServerManagerRotation, ChooserEditsThePitcherOfTheChosenItem)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    load(env);
    openManager();
    LeagueData& d = gLeague;
    const int me = d.gMyTeam;
    showPitchingTab();
    d.gPitcherName.set(me, 1, std::string("OPEN"));
    gSelPitcherSlot = 3;
    pitchingChooserFill();
    kit::test::waitIdle();
    const int chosen = kPitchingTab.selected(P::Chooser);
    ASSERT_GE(chosen, 0);
    EXPECT_EQ(kPitchingTab.itemText(P::Chooser, chosen), d.gPitcherName.get(me, 3));
    EXPECT_EQ(chosen, 2) << "the item after slot 0 and the open slot 1";

    // the item of slot 4 is item 3: choosing it edits slot 4
    ASSERT_TRUE(kit::test::chooseItem(kPitchingTab, P::Chooser, 3));
    kit::test::waitIdle();
    EXPECT_EQ(gSelPitcherSlot, 4);
    EXPECT_EQ(kPitchingTab.itemText(P::Chooser, 3), d.gPitcherName.get(me, 4));
}

TEST_F(ServerManagerRotation, PitchingSettingsStoreTheirMappedValues)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    load(env);
    openManager();
    struct Case {
        P combo;
        int item;
        int setting, stored;
    };
    const std::vector<Case> cases = {
        {P::CloserNonSave, 0, 10, 3},  {P::CloserNonSave, 3, 10, 6}, {P::MopUpIgnore, 4, 6, 300},
        {P::MopUpInning, 0, 4, 1},     {P::MopUpRuns, 2, 5, 3},      {P::CloserBatters, 18, 12, 18},
        {P::SetUpBumps, 2, 14, 2},     {P::CloserTied, 1, 9, 1},
    };
    showPitchingTab();
    // the role panels are enabled with their holders
    gLeague.gCloserSlot = 5;
    gLeague.gSetUpSlot = 6;
    gLeague.gMopUpSlot = 7;
    form4LayerFill(2);
    kit::test::waitIdle();
    for (const Case& c : cases) {
        SCOPED_TRACE(kPitchingTab.id(c.combo));
        ASSERT_TRUE(kit::test::chooseItem(kPitchingTab, c.combo, c.item));
        kit::test::waitIdle();
        EXPECT_EQ(gLeague.gBullpenSetting.get(c.setting), c.stored);
    }
    // a pitcher without a contract type keeps his active flag; one with a type is switched
    const int list = kPitchingTab.id(P::Staff);
    const int me = gLeague.gMyTeam;
    for (const int type : {0, 1}) {
        SCOPED_TRACE(type);
        const int s = 2;
        gLeague.gPitcherContract.set(me, 2, s, type);
        gLeague.gRosterPitcherActive.set(s, 1);
        Form4_PitchingRosterFill();
        kit::test::waitIdle();
        ASSERT_EQ(kit::lvCellImage(kForm, list, s, 1), 4);
        int x = 0, y = 0;
        ASSERT_TRUE(kit::test::itemPlace(kForm, list, s, x, y));
        x = kit::lvColumnWidth(kForm, list, 0) + 4;
        ASSERT_TRUE(kit::test::pointerPress(kForm, list, x, y));
        ASSERT_TRUE(kit::test::pointerRelease(kForm, list, x, y));
        kit::test::waitIdle();
        EXPECT_EQ(gLeague.gRosterPitcherActive.get(s), type == 0 ? 1 : 0);
        EXPECT_EQ(kit::lvCellImage(kForm, list, s, 1), type == 0 ? 4 : 3);
    }
    EXPECT_EQ(kit::lvRowCount(kForm, list), 20);

    const struct {
        int value;
        const char* tip;
    } tips[] = {{0, "0 / 9 (Never)"}, {3, "3 / 9"}, {5, "5 / 9 (Normal)"}, {9, "9 / 9 (Often)"}};
    for (const auto& t : tips) {
        ASSERT_TRUE(kit::test::moveSlider(kPitchingTab, P::WalkTendency, t.value));
        kit::test::waitIdle();
        EXPECT_EQ(gLeague.gPitchTendency1, t.value);
        EXPECT_EQ(kit::test::hoverTooltip(kForm, kPitchingTab.id(P::WalkTendency)), t.tip);
    }
}

} // namespace

namespace {

struct ScoutCall {
    std::string parent;
    int opponent, pitcherSlot, park;
    std::string game;
    bool operator==(const ScoutCall&) const = default;
};

TEST_F(ServerManagerRotation, ScoutButtonsCallTheScoutingForTheirRowOnly)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    load(env);
    std::vector<ScoutCall> calls;
    moduleServices().scout = [&](const std::string& parent, int opponent, int slot, int park, const std::string& game) {
        calls.push_back({parent, opponent, slot, park, game});
    };
    openManager();
    LeagueData& d = gLeague;
    const int list = kRotationTab.id(R::Upcoming);
    Form4_UpcomingGamesFill();
    kit::test::waitIdle();
    int game = -1, off = -1;
    for (int r = 0; r < 15; ++r) {
        const bool none = kit::lvCell(kForm, list, r, 3).find("No Game") != std::string::npos;
        if (none && off < 0)
            off = r;
        if (!none && game < 0)
            game = r;
    }
    ASSERT_GE(game, 0);
    ASSERT_GE(off, 0) << "the demo's preview holds an off day";
    // the opposing starter of the game: pitcher slot 2 of the opponent
    const int opponent = static_cast<int>(valText(gRotationPreview.get(game, 0)));
    ASSERT_GE(opponent, 1);
    const std::string starter = d.gPitcherName.get(opponent, 2);
    d.gScoutStarter.set(d.gMyTeam, game + 1, "," + numText(opponent) + "," + starter + ",R,1");
    Form4_UpcomingGamesFill();
    kit::test::waitIdle();
    const int park = static_cast<int>(valText(gRotationPreview.get(game, 1)));
    const std::string date = kit::lvCell(kForm, list, game, 1);

    int cellLeft = 1; // the list's frame
    for (int p = 0; p < 6; ++p)
        cellLeft += kit::lvColumnWidth(kForm, list, p);
    const struct Case {
        const char* name;
        int row, offset;
        std::vector<ScoutCall> expected;
    } cases[] = {
        {"B", game, 15, {{"Form4", opponent, -1, park, date}}},
        {"P", game, 42, {{"Form4", opponent, 2, park, date}}},
        {"between the buttons", game, 30, {}},
        {"B on the off day", off, 15, {}},
        {"P on the off day", off, 42, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        kit::lvEnsureVisible(kForm, list, c.row);
        kit::test::waitIdle();
        int x = 0, y = 0;
        ASSERT_TRUE(kit::test::itemPlace(kForm, list, c.row, x, y));
        ASSERT_TRUE(kit::test::pointerPress(kForm, list, cellLeft + c.offset, y));
        ASSERT_TRUE(kit::test::pointerRelease(kForm, list, cellLeft + c.offset, y));
        kit::test::waitIdle();
        EXPECT_EQ(kit::lvClickedColumn(kForm, list), 6);
        EXPECT_EQ(calls, c.expected);
    }
    moduleServices().scout = nullptr;
}

} // namespace

namespace {

TEST_F(ServerManagerRotation, StaffListShowsRolesOrdersAndOpenSlots)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    load(env);
    openManager();
    LeagueData& d = gLeague;
    const int me = d.gMyTeam;
    // slot 1 is both mop-up and set-up man; later slot 0, a starter only, becomes the mop-up man
    d.gRosterPitcherRole.set(0, 1);
    d.gRosterPitcherRole.set(1, 2);
    d.gMopUpSlot = 1;
    d.gSetUpSlot = 1;
    d.gRosterReliefOrder.set(3, 0);
    d.gRosterReliefOrder.set(4, 4);
    d.gRosterMinBfpSp.set(3, 0);
    d.gRosterMinBfpSp.set(4, 12);
    d.gPitcherName.set(me, 5, std::string("OPEN"));
    Form4_PitchingRosterFill();
    kit::test::waitIdle();
    const int list = kPitchingTab.id(P::Staff);
    const auto cell = [&](int row, int column) { return kit::lvCell(kForm, list, row, column); };
    EXPECT_EQ(cell(1, 13), "RP,SU");
    EXPECT_EQ(cell(3, 14), " - ");
    EXPECT_EQ(cell(4, 14), "Short, B");
    EXPECT_EQ(cell(3, 16), "-");
    EXPECT_EQ(cell(4, 16), " 12");
    EXPECT_EQ(kit::lvRow(kForm, list, 5), (std::vector<std::string>{"", "", "06-"}));
    EXPECT_EQ(kit::lvCellImage(kForm, list, 5, 0), -1);
    EXPECT_EQ(cell(0, 2), "01-" + d.gPitcherName.get(me, 0));
    d.gMopUpSlot = 0;
    Form4_PitchingRosterFill();
    kit::test::waitIdle();
    EXPECT_EQ(cell(0, 13), "SP,MU");
    EXPECT_EQ(kit::lvRowCount(kForm, list), 20);

    // a starter switched inactive leaves the rotation tab's eligible list
    showPitchingTab();
    Form4_RotationEligibleFill();
    const auto eligible = [&](int slot) {
        for (int r = 0; r < kit::lvRowCount(kForm, kRotationTab.id(R::Eligible)); ++r)
            if (gForm4PitcherRowSlot.get(r) == slot)
                return true;
        return false;
    };
    ASSERT_TRUE(eligible(2));
    d.gPitcherContract.set(me, 2, 2, 1);
    d.gRosterPitcherActive.set(2, 1);
    int x = 0, y = 0;
    ASSERT_TRUE(kit::test::itemPlace(kForm, list, 2, x, y));
    x = kit::lvColumnWidth(kForm, list, 0) + 4;
    ASSERT_TRUE(kit::test::pointerPress(kForm, list, x, y));
    ASSERT_TRUE(kit::test::pointerRelease(kForm, list, x, y));
    kit::test::waitIdle();
    EXPECT_EQ(d.gRosterPitcherActive.get(2), 0);
    EXPECT_FALSE(eligible(2));
}

// The light column of the staff list with the module services start-up
// installs: at half a season of a 100 % limit, pitchers within range, near
// the limit and over it, and one who has not pitched.
TEST_F(ServerManagerRotation, StaffListLightsEachPitchersUsage)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    load(env);
    installModuleServices();
    const hlxtest::AtScopeEnd emptyServices([] { moduleServices() = ModuleServices{}; });
    openManager();
    showPitchingTab();
    LeagueData& d = gLeague;
    const int me = d.gMyTeam;
    d.gLeagueStructure.set(2, 2, int16_t(100));
    d.gSeasonGames = 162;
    d.gLeagueInfo.set(22, std::string("N:N"));
    for (int p = 1; p <= 2; ++p)
        for (int c = 1; c <= 3; ++c)
            d.gTeamRecord.set(p, me, c, p == 1 && c < 3 ? 40 : (p == 1 ? 1 : 0));
    const struct {
        int slot, usage, light;
    } cases[] = {{0, 30, 0}, {1, 48, 1}, {2, 60, 2}, {3, 0, 0}};
    for (const auto& c : cases) {
        d.gPitcherName.set(me, c.slot, "Pitcher " + std::to_string(c.slot));
        d.gPitcherRealPlay.set(me, c.slot, c.usage);
    }
    Form4_PitchingRosterFill();
    kit::test::waitIdle();
    const int list = kPitchingTab.id(P::Staff);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(rplLight(me, d.gPitcherPool.get(me, c.slot), static_cast<float>(c.usage), 0, ""),
                  std::to_string(c.light) + ",");
        EXPECT_EQ(kit::lvCellImage(kForm, list, c.slot, 4), c.light);
    }
}

} // namespace
