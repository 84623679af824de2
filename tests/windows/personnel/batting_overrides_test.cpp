// The batting overrides window FORM6 over a generated league: the controls
// the arrays fill, the values each edit stores, the platoon pairing and its
// clearing of permissions, the substitute question, "no selection", a chooser
// with an "OPEN" slot, the batting tab choosing another batter while the
// window is open, and the comparison grid's rates.
#include "draft_windows_fixture.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/module_links.h"
#include "app/registry_reports.h"
#include "engines/rules/tradedesk.h"
#include "engines/stats/leaguetotal.h"
#include "frame/skins.h"
#include "frame/startup.h"
#include "kit/canvas.h"
#include "kit/fonts.h"
#include "kit/input.h"
#include "kit/listview.h"
#include "kit/pictures.h"
#include "support/player_database.h"
#include "support/scope_exit.h"
#include "platform/strings.h"
#include "ui/module_services.h"
#include "ui/palette.h"
#include "windows/personnel/batting_overrides.h"
#include "windows/personnel/batting_overrides_controls.h"
#include "windows/personnel/personnel_fade.h"
#include "windows/reports/statistical_reports.h"
#include "windows/reports/statistical_reports_controls.h"

namespace {

using C = BattingOverridesControl;
constexpr auto& W = kBattingOverrides;

class BattingOverrides : public hlxtest::DraftWindows {
protected:
    void SetUp() override
    {
        DraftWindows::SetUp();
        personnelFadeStepMs() = 1000000; // the logo fade takes no step by itself
        // every batter of the owner's team has an empty season list
        std::filesystem::create_directories(data_ / "dat");
        std::ofstream ids(data_ / "dat" / "id_structure.db", std::ios::binary);
        ids << std::string(360 * 40, ' ');
        LeagueData& d = gLeague;
        for (int s = 0; s <= d.brLimit; ++s) {
            d.gBatterName.set(me(), s, "Batter" + std::to_string(s) + " Name");
            d.gBatterNumber.set(me(), s, s + 1);
            d.gBatterSubText.set(s, "3");
            d.gBatterContract.set(me(), 2, s, 1);
            d.gRosterBatterActive.set(s, 1);
            d.gRosterPlatoon.set(s, 0);
            d.gRosterSubEnabled.set(s, 0);
            d.gRosterSubPlayer.set(s, -1);
            for (int p = 2; p <= 9; ++p)
                d.gBatterPosPermit.set(s, p, 1);
        }
        gSelBatterSlot = 2;
    }
    void TearDown() override
    {
        DraftWindows::TearDown();
        personnelFadeStepMs() = 40;
    }
    static int me() { return gLeague.gMyTeam; }
    void open()
    {
        FORM6_Display("Form4");
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formExists(W.name()));
        ASSERT_EQ(battingOverridesSlot(), gSelBatterSlot);
    }
    void reopen()
    {
        kit::formClose(W.name());
        kit::test::waitIdle();
        open();
    }
};

TEST_F(BattingOverrides, OpeningFillsTheControlsFromTheArrays)
{
    LeagueData& d = gLeague;
    const int s = 2;
    d.gBatterName.set(me(), s, std::string("Wade Tolliver"));
    d.gBatterBats.set(me(), s, std::string("L"));
    d.gBatterSubText.set(s, "37");
    d.gBatterPosPermit.set(s, 2, 0);
    d.gBatterPosPermit.set(s, 5, 0);
    d.gRosterBatterStart.set(s, 1);
    d.gRosterSubEnabled.set(s, 1);
    d.gRosterSubCondition.set(s, 3);
    d.gRosterSubPlayer.set(s, 5);
    d.gRosterSubPosition.set(s, 7);
    d.gRosterSubInning.set(s, 15);
    d.gRosterStealFrequency.set(s, 37);
    d.gRosterDoubleSwitch.set(s, std::string("Y"));
    d.gRosterStealStop.set(s, 12);
    d.gRosterStealLead.set(s, 0); // never set: the lowest position
    d.gRosterStealDeficit.set(s, 3);
    d.gRosterBaseAggression.set(s, 6);
    d.gRosterHitRunLead.set(s, std::string("Y"));
    d.gRosterHitRunBat.set(s, std::string("x"));
    d.gRosterPhVsLhp.set(s, std::string("N"));
    d.gRosterPhVsRhp.set(s, std::string("Y"));
    d.gRosterSacBunt.set(s, 1);
    d.gRosterPhPriority.set(s, 2);
    d.gRosterPlatoon.set(s, 1);
    d.gRosterPlatoonPartner.set(s, 4);
    d.gRosterPlatoonSituation.set(s, 3);
    d.gRosterPlatoonPosition.set(s, 5);
    open();

    EXPECT_EQ(W.text(C::Chooser), "Wade Tolliver");
    EXPECT_EQ(W.selected(C::Chooser), 2);
    EXPECT_EQ(W.text(C::NameBlock), "Wade Tolliver\r\nBats: L\r\n" + gPoolCode.value(d.gBatterPool.get(me(), s)) +
                                        ", " + gEraRange.value(d.gBatterEra.get(me(), s)));
    EXPECT_EQ(W.text(C::PositionsPlayed), "37");
    EXPECT_EQ(W.text(C::CareerMode), "");
    EXPECT_EQ(W.text(C::Start), "Bench Player Only");
    EXPECT_EQ(W.text(C::SubCondition), "Close Games Leading");
    EXPECT_EQ(W.text(C::SubPlayer), "Batter5 Name (3)");
    EXPECT_EQ(W.text(C::SubPosition), "LF");
    EXPECT_EQ(W.text(C::SubInning), "15th");
    EXPECT_EQ(W.text(C::PhPriority), "Level B");
    EXPECT_EQ(W.text(C::PlatoonPartner), "Batter4 Name (3)");
    EXPECT_EQ(W.text(C::PlatoonSituation), "Vs. Lefty");
    EXPECT_EQ(W.text(C::PlatoonPosition), "3B");
    for (C c : {C::SubCondition, C::SubPlayer, C::SubPosition, C::SubInning, C::PlatoonPartner, C::PlatoonSituation,
                C::PlatoonPosition, C::Active})
        EXPECT_TRUE(W.enabled(c)) << W.id(c);
    struct Slider {
        C control;
        int value;
    };
    for (const Slider& t : {Slider{C::SubFrequency, 7}, Slider{C::StealStop, 12}, Slider{C::StealLead, 1},
                            Slider{C::StealDeficit, 3}, Slider{C::BaseAggression, 6}})
        EXPECT_EQ(W.call(kit::sliderValue, t.control), t.value) << W.id(t.control);
    EXPECT_EQ(kit::test::hoverTooltip(W, C::SubFrequency), "37%");
    EXPECT_EQ(kit::test::hoverTooltip(W, C::StealStop), "12 / 28");
    std::string checks;
    for (C c : {C::Active, C::PermitFirst, C::PermitThird, C::SubEnabled, C::DoubleSwitch, C::HitRunLead,
                C::HitRunBat, C::PhVsLhp, C::PhVsRhp, C::SacBunt, C::Platoon})
        checks += W.checked(c) ? '1' : '0';
    EXPECT_EQ(checks, "11011100111");
    // no "2" among the positions played and no catcher's permission: no catcher box
    EXPECT_FALSE(W.visible(C::PermitCatcher));
}

TEST_F(BattingOverrides, IdentityFollowsTheNameContractAndPositions)
{
    struct Case {
        const char* what;
        std::string name;
        int contractType;
        const char* positions;
        int catcherPermit;
        const char* careerLabel;
        bool activeEnabled, catcherShown;
    };
    const std::string mark(1, kCareerMark);
    const Case cases[] = {
        {"plain batter", "Al Brandt", 2, "37", 0, "", true, false},
        {"career mark at the end", "Al Brandt" + mark, 1, "2", 0, "Career Mode", true, true},
        {"career mark inside: no label", "Al" + mark + " Brandt", 1, "3", 1, "", true, true},
        {"contract type 0", "Al Brandt", 0, "37", 0, "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gLeague.gBatterName.set(me(), 2, c.name);
        gLeague.gBatterContract.set(me(), 2, 2, c.contractType);
        gLeague.gBatterSubText.set(2, c.positions);
        gLeague.gBatterPosPermit.set(2, 2, c.catcherPermit);
        reopen();
        EXPECT_EQ(W.text(C::CareerMode), c.careerLabel);
        EXPECT_EQ(W.enabled(C::Active), c.activeEnabled);
        EXPECT_EQ(W.visible(C::PermitCatcher), c.catcherShown);
        EXPECT_TRUE(W.enabled(C::Start));
    }
}

TEST_F(BattingOverrides, EditsStoreTheirValues)
{
    LeagueData& d = gLeague;
    const int s = 2;
    d.gRosterSubEnabled.set(s, 1);
    d.gRosterSubPosition.set(s, 4);
    d.gRosterSubInning.set(s, 5);
    d.gRosterDoubleSwitch.set(s, std::string("N"));
    d.gRosterSacBunt.set(s, 1);
    d.gRosterPhVsRhp.set(s, std::string("N"));
    open();
    enum Act { Choose, Slide, Click };
    struct Case {
        Act act;
        C control;
        int value;
        std::function<std::string()> stored;
        const char* want;
    };
    auto num = [](auto get) { return [get] { return std::to_string(get()); }; };
    const Case cases[] = {
        {Choose, C::SubInning, 0, num([&] { return d.gRosterSubInning.get(s); }), "3"},
        {Choose, C::SubInning, 4, num([&] { return d.gRosterSubInning.get(s); }), "7"},
        {Choose, C::SubPosition, 1, num([&] { return d.gRosterSubPosition.get(s); }), "2"},
        {Choose, C::SubPosition, 8, num([&] { return d.gRosterSubPosition.get(s); }), "9"},
        {Choose, C::SubPosition, 0, num([&] { return d.gRosterSubPosition.get(s); }), "0"},
        {Choose, C::SubCondition, 4, num([&] { return d.gRosterSubCondition.get(s); }), "4"},
        {Choose, C::Start, 1, num([&] { return d.gRosterBatterStart.get(s); }), "1"},
        {Choose, C::PhPriority, 0, num([&] { return d.gRosterPhPriority.get(s); }), "0"},
        {Choose, C::PhPriority, 3, num([&] { return d.gRosterPhPriority.get(s); }), "3"},
        {Slide, C::SubFrequency, 7, num([&] { return d.gRosterStealFrequency.get(s); }), "35"},
        {Slide, C::StealStop, 28, num([&] { return d.gRosterStealStop.get(s); }), "28"},
        {Slide, C::StealLead, 4, num([&] { return d.gRosterStealLead.get(s); }), "4"},
        {Slide, C::StealDeficit, 9, num([&] { return d.gRosterStealDeficit.get(s); }), "9"},
        {Slide, C::BaseAggression, 2, num([&] { return d.gRosterBaseAggression.get(s); }), "2"},
        {Click, C::DoubleSwitch, 0, [&] { return d.gRosterDoubleSwitch.get(s); }, "Y"},
        {Click, C::PhVsRhp, 0, [&] { return d.gRosterPhVsRhp.get(s); }, "Y"},
        {Click, C::SacBunt, 0, num([&] { return d.gRosterSacBunt.get(s); }), "0"},
        {Click, C::Active, 0, num([&] { return d.gRosterBatterActive.get(s); }), "0"},
        {Click, C::PermitShort, 0, num([&] { return d.gBatterPosPermit.get(s, 6); }), "0"},
        {Click, C::PermitCatcher, 0, num([&] { return d.gBatterPosPermit.get(s, 2); }), "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(W.id(c.control));
        bool done = false;
        if (c.act == Choose)
            done = kit::test::chooseItem(W, c.control, c.value);
        else if (c.act == Slide)
            done = kit::test::moveSlider(W, c.control, c.value);
        else
            done = kit::test::click(W, c.control);
        ASSERT_TRUE(done);
        kit::test::waitIdle();
        EXPECT_EQ(c.stored(), c.want);
    }
    EXPECT_EQ(kit::test::hoverTooltip(W, C::SubFrequency), "35%");
    EXPECT_EQ(kit::test::hoverTooltip(W, C::StealLead), "Stop at 4 run lead");
    EXPECT_EQ(kit::test::hoverTooltip(W, C::StealDeficit), "Stop at 9 run deficit");
    EXPECT_EQ(kit::test::hoverTooltip(W, C::BaseAggression), "2");
    EXPECT_EQ(kit::test::hoverTooltip(W, C::DragEffects), "View drag effects when players used out of actual positions");
    // the edits were all the batter's own
    EXPECT_EQ(d.gRosterSubInning.get(3), 0);
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

TEST_F(BattingOverrides, NoSelectionStoresNothing)
{
    LeagueData& d = gLeague;
    const int s = 2;
    d.gRosterSubEnabled.set(s, 1);
    d.gRosterSubInning.set(s, 6);
    d.gRosterSubCondition.set(s, 2);
    d.gRosterSubPlayer.set(s, 4);
    d.gRosterBatterStart.set(s, 1);
    d.gRosterPhPriority.set(s, 2);
    d.gRosterPlatoon.set(s, 1);
    d.gRosterPlatoonPartner.set(s, 5);
    d.gRosterPlatoonSituation.set(s, 3);
    d.gRosterPlatoonPosition.set(s, 4);
    open();
    for (C c : {C::SubInning, C::SubCondition, C::SubPlayer, C::SubPosition, C::Start, C::PhPriority,
                C::PlatoonPartner, C::PlatoonSituation, C::PlatoonPosition})
        kit::test::sendEvent(W, c, kit::EvChange, -1);
    kit::test::waitIdle();
    EXPECT_EQ(d.gRosterSubInning.get(s), 6);
    EXPECT_EQ(d.gRosterSubCondition.get(s), 2);
    EXPECT_EQ(d.gRosterSubPlayer.get(s), 4);
    EXPECT_EQ(d.gRosterBatterStart.get(s), 1);
    EXPECT_EQ(d.gRosterPhPriority.get(s), 2);
    EXPECT_EQ(d.gRosterPlatoonPartner.get(s), 5);
    EXPECT_EQ(d.gRosterPlatoonSituation.get(s), 3);
    EXPECT_EQ(d.gRosterPlatoonPosition.get(s), 4);
    EXPECT_EQ(d.gRosterPlatoon.get(5), 0) << "nobody was paired";
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty()) << "nothing was asked";
}

TEST_F(BattingOverrides, SubstitutionToggleAndTheInactiveSubstitute)
{
    LeagueData& d = gLeague;
    const int s = 2;
    d.gRosterSubCondition.set(s, 2);
    d.gRosterSubInning.set(s, 8);
    d.gRosterStealFrequency.set(s, 45);
    d.gRosterSubPlayer.set(s, 6);
    open();
    EXPECT_FALSE(W.enabled(C::SubPlayer));
    ASSERT_TRUE(kit::test::click(W, C::SubEnabled));
    kit::test::waitIdle();
    EXPECT_EQ(d.gRosterSubEnabled.get(s), 1);
    EXPECT_EQ(d.gRosterSubPlayer.get(s), -1);
    EXPECT_EQ(d.gRosterSubCondition.get(s), 2);
    EXPECT_EQ(d.gRosterSubInning.get(s), 8);
    EXPECT_EQ(d.gRosterStealFrequency.get(s), 45);
    EXPECT_TRUE(W.enabled(C::SubPlayer));
    EXPECT_EQ(W.text(C::SubInning), "8th");

    struct Case {
        const char* answer;
        int active;
    };
    for (const Case& c : {Case{"Yes", 1}, Case{"No", 0}}) {
        SCOPED_TRACE(c.answer);
        d.gRosterBatterActive.set(7, 0);
        kit::test::scriptAnswer(c.answer);
        ASSERT_TRUE(kit::test::chooseItem(W, C::SubPlayer, 8)); // "None", then slots 0 on
        kit::test::waitIdle();
        EXPECT_EQ(d.gRosterSubPlayer.get(s), 7);
        EXPECT_EQ(d.gRosterBatterActive.get(7), c.active);
        const auto boxes = kit::test::takeRecordedBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, "Substitution Query");
        EXPECT_EQ(kit::msgBoxShownText(boxes[0].text), "Batter7 Name is currently inactive. Would you like to make him active?");
    }
    ASSERT_TRUE(kit::test::chooseItem(W, C::SubPlayer, 0));
    EXPECT_EQ(d.gRosterSubPlayer.get(s), -1);
}

TEST_F(BattingOverrides, PartnerTakesTheComplementAndTheOldPairingIsUndone)
{
    struct Case {
        int situation, complement;
    };
    const Case cases[] = {{0, 2}, {1, 2}, {2, 1}, {3, 4}, {4, 3}};
    LeagueData& d = gLeague;
    const int s = 2, p = 6, old = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        for (int k : {s, old}) {
            d.gRosterPlatoon.set(k, 1);
            d.gRosterPlatoonPartner.set(k, k == s ? old : s);
        }
        d.gRosterPlatoon.set(p, 0);
        d.gRosterPlatoonSituation.set(s, c.situation);
        d.gRosterPlatoonPosition.set(s, 7);
        reopen();
        ASSERT_TRUE(kit::test::chooseItem(W, C::PlatoonPartner, p + 1));
        kit::test::waitIdle();
        EXPECT_EQ(d.gRosterPlatoonPartner.get(s), p);
        EXPECT_EQ(d.gRosterPlatoonPartner.get(p), s);
        EXPECT_EQ(d.gRosterPlatoon.get(p), 1);
        EXPECT_EQ(d.gRosterPlatoonPosition.get(p), 7);
        EXPECT_EQ(d.gRosterPlatoonSituation.get(p), c.complement);
        EXPECT_EQ(d.gRosterPlatoon.get(old), 0) << "the earlier partner is no longer paired";
        EXPECT_EQ(platoonComplement(c.situation), c.complement);
    }
    // a batter is never his own partner
    ASSERT_TRUE(kit::test::chooseItem(W, C::PlatoonPartner, s + 1));
    kit::test::waitIdle();
    EXPECT_EQ(d.gRosterPlatoonPartner.get(s), p);
    EXPECT_EQ(W.selected(C::PlatoonPartner), p + 1);

    // a new situation goes to the partner as its complement
    ASSERT_TRUE(kit::test::chooseItem(W, C::PlatoonSituation, 3));
    EXPECT_EQ(d.gRosterPlatoonSituation.get(s), 3);
    EXPECT_EQ(d.gRosterPlatoonSituation.get(p), 4);
}

TEST_F(BattingOverrides, PlatoonPositionClearsThePermissionsOfBothOrDropsThePlatoon)
{
    struct Case {
        const char* answer;
        int item;
        const char* permitsOfBoth; // positions 2 to 9 afterwards
    };
    const Case cases[] = {
        {"Yes", 6, "00001000"}, // SS: the shortstop's permission stays as it was
        {"Yes", 0, "00000000"}, // "None"
        {"Yes", 1, "00000000"}, // "--"
        {"No", 6, "11111111"},
    };
    LeagueData& d = gLeague;
    const int s = 2, p = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.answer) + " " + std::to_string(c.item));
        for (int k : {s, p}) {
            for (int pos = 2; pos <= 9; ++pos)
                d.gBatterPosPermit.set(k, pos, 1);
            d.gRosterPlatoon.set(k, 1);
            d.gRosterPlatoonPartner.set(k, k == s ? p : s);
            d.gRosterPlatoonSituation.set(k, k == s ? 1 : 2);
            d.gRosterPlatoonPosition.set(k, 3);
        }
        reopen();
        kit::test::scriptAnswer(c.answer);
        ASSERT_TRUE(kit::test::chooseItem(W, C::PlatoonPosition, c.item));
        kit::test::waitIdle();
        const auto boxes = kit::test::takeRecordedBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, "Platoon Query");
        for (int k : {s, p}) {
            std::string permits;
            for (int pos = 2; pos <= 9; ++pos)
                permits += d.gBatterPosPermit.get(k, pos) == 1 ? '1' : '0';
            EXPECT_EQ(permits, c.permitsOfBoth) << "slot " << k;
        }
        if (std::string(c.answer) == "Yes") {
            EXPECT_EQ(d.gRosterPlatoonPosition.get(s), c.item);
            EXPECT_EQ(d.gRosterPlatoonPosition.get(p), c.item);
            EXPECT_EQ(d.gRosterPlatoonSituation.get(p), 2);
        } else {
            for (auto* a : {&d.gRosterPlatoon, &d.gRosterPlatoonPartner, &d.gRosterPlatoonSituation,
                            &d.gRosterPlatoonPosition})
                EXPECT_EQ(a->get(s), 0);
            EXPECT_EQ(d.gRosterPlatoon.get(p), 1) << "the partner keeps his values";
            EXPECT_EQ(d.gRosterPlatoonPartner.get(p), s);
            EXPECT_FALSE(W.checked(C::Platoon));
        }
    }
}

TEST_F(BattingOverrides, AnOpenSlotBeforeANamedBatterDoesNotShiftTheChooser)
{
    LeagueData& d = gLeague;
    d.gBatterName.set(me(), 1, std::string(kOpenSlotName));
    gSelBatterSlot = 3;
    open();
    EXPECT_EQ(W.text(C::Chooser), "Batter3 Name");
    EXPECT_EQ(W.itemText(C::SubPlayer, 2), "Batter2 Name (3)");
    // item 2 of the chooser is slot 3, item 3 of the substitute list is slot 3
    d.gRosterSubEnabled.set(4, 1);
    ASSERT_TRUE(kit::test::chooseItem(W, C::Chooser, 3));
    kit::test::waitIdle();
    EXPECT_EQ(gSelBatterSlot, 4);
    EXPECT_EQ(battingOverridesSlot(), 4);
    EXPECT_EQ(W.text(C::PositionsPlayed), d.gBatterSubText.get(4));
    ASSERT_TRUE(kit::test::chooseItem(W, C::SubPlayer, 3));
    EXPECT_EQ(d.gRosterSubPlayer.get(4), 3);
}

TEST_F(BattingOverrides, TheTabsNewBatterRefillsTheOpenWindow)
{
    LeagueData& d = gLeague;
    d.gRosterSacBunt.set(2, 0);
    d.gRosterSacBunt.set(5, 0);
    d.gRosterPhPriority.set(5, 3);
    open();
    // the batting tab chose slot 5 while the window showed slot 2
    gSelBatterSlot = 5;
    battingOverridesFollow();
    kit::test::waitIdle();
    EXPECT_EQ(battingOverridesSlot(), 5);
    EXPECT_EQ(W.text(C::Chooser), "Batter5 Name");
    EXPECT_EQ(W.text(C::PhPriority), "Level C");
    ASSERT_TRUE(kit::test::click(W, C::SacBunt));
    EXPECT_EQ(d.gRosterSacBunt.get(5), 1);
    EXPECT_EQ(d.gRosterSacBunt.get(2), 0);
}

TEST_F(BattingOverrides, BriefingToggleAndReopening)
{
    open();
    EXPECT_EQ(W.text(C::Briefing), "BRIEFING");
    ASSERT_TRUE(kit::test::click(W, C::Briefing));
    EXPECT_TRUE(W.layerVisible(2));
    EXPECT_FALSE(W.layerVisible(1));
    EXPECT_EQ(W.text(C::Briefing), "OVERRIDES");
    EXPECT_EQ(W.itemCount(C::AssessmentList), 0) << "no assessment module yet";
    EXPECT_FALSE(W.enabled(C::Workbench));
    EXPECT_FALSE(W.enabled(C::Reports));
    reopen();
    EXPECT_EQ(W.text(C::Briefing), "BRIEFING");
    EXPECT_TRUE(W.layerVisible(1));
    ASSERT_TRUE(kit::test::click(W, C::Briefing));
    EXPECT_TRUE(W.layerVisible(2));
}

TEST(BattingRateCells, RatesAndAZeroDenominator)
{
    struct Case {
        const char* what;
        std::vector<std::pair<int, double>> line;
        std::vector<std::string> cells; // AVG LHP RHP OBA SLA ISO CP SBA
    };
    const Case cases[] = {
        {"120 at-bats, 30 hits, 45 total bases",
         {{0, 120}, {1, 30}, {101, 45}},
         {".250", "-", "-", ".250", "0.375", ".125", "1.00", "-"}},
        {"splits, walks, strikeouts and steals",
         {{0, 100}, {1, 31}, {7, 10}, {13, 2}, {8, 12}, {89, 40}, {90, 14}, {91, 60}, {92, 17}, {101, 50},
          {9, 6}, {10, 2}},
         {".310", "0.350", "0.283", ".384", "0.500", ".190", ".80", "0.750"}},
        {"no at-bats at all", {}, {"-", "-", "-", "-", "-", "-", "-", "-"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto x = [&](int n) {
            for (const auto& [k, v] : c.line)
                if (k == n)
                    return v;
            return 0.0;
        };
        EXPECT_EQ(battingRateCells(x), c.cells);
    }
}

TEST_F(BattingOverrides, CompareGridShowsTheBatterAndHisPool)
{
    LeagueData& d = gLeague;
    const int s = 2;
    for (int n = 0; n <= 284; ++n)
        d.gBatterStats.set(1, me(), s, n, 0);
    d.gBatterStats.set(1, me(), s, 0, 120);
    d.gBatterStats.set(1, me(), s, 1, 30);
    d.gBatterStats.set(1, me(), s, 101, 45);
    d.gBatterName.set(me(), s, std::string("Wade Tolliver"));
    open();
    const std::string f = W.name();
    const int grid = W.id(C::Compare);
    ASSERT_EQ(kit::lvRowCount(f, grid), 2);
    EXPECT_EQ(kit::lvRow(f, grid, 0), (std::vector<std::string>{"Wade", ".250", "-", "-", ".250", "0.375", ".125",
                                                                 "1.00", "-"}));
    const int pool = d.gBatterPool.get(me(), s);
    EXPECT_EQ(kit::lvCell(f, grid, 1, 0), "Other " + gPoolCode.value(pool));
    EXPECT_EQ(kit::lvCell(f, grid, 1, 1),
              battingRateCells([&](int n) { return double(leagueStatTotal(6, n, std::to_string(pool) + "|iBat", 1)); })[0]);
}

} // namespace

namespace {

TEST_F(BattingOverrides, HoverHelpStaysUntilAnotherExplanationReplacesIt)
{
    open();
    const std::string start = W.text(C::Hints);
    struct Case {
        C control;
        const char* begins; // "" keeps the explanation before
    };
    const Case cases[] = {
        {C::StealLead, "Tells the computer to stop this baserunner from stealing when your team is ahead"},
        {C::Chooser, ""},
        {C::PhPriority, "A indicates top-level PH choices"},
        {C::Platoon, "Platoon settings work only in conjunction with sim-generated lineups."},
        {C::DoubleSwitch, "Suggestions for successful Double Switch deployment:"},
    };
    std::string before = start;
    for (const Case& c : cases) {
        SCOPED_TRACE(W.id(c.control));
        kit::test::sendEvent(W, c.control, kit::EvMouseMove, 0);
        const std::string shown = W.text(C::Hints);
        if (*c.begins)
            EXPECT_EQ(shown.rfind(c.begins, 0), 0u) << shown;
        else
            EXPECT_EQ(shown, before);
        before = shown;
    }
    EXPECT_NE(before, start);
}

TEST_F(BattingOverrides, AnotherWindowClosesItThroughTheExitButton)
{
    open();
    kit::post(W.name(), W.id(C::Exit), kit::EvPosted, -1);
    kit::test::waitIdle();
    EXPECT_FALSE(kit::formExists(W.name()));
    EXPECT_EQ(battingOverridesSlot(), -1);
    EXPECT_FALSE(personnelFadeView(W.name()).running) << "no fade is left behind";
}

} // namespace

namespace {

TEST_F(BattingOverrides, BriefingAsksTheAssessmentForTheShownBatter)
{
    struct Asked {
        int kind = 0, dbId = 0, team = 0, slot = 0, number = 0, career = 0;
    };
    static Asked asked;
    ModuleServices saved = moduleServices();
    moduleServices().assessment = [](int kind, int dbId, int team, int slot, int number, int career) {
        asked = {kind, dbId, team, slot, number, career};
        return PlayerAssessment{{"{HEADER}~CAREER~", "{SECTION}~USAGE~", "Games~120~45"}, "Steady at the plate."};
    };
    const std::string mark(1, kCareerMark);
    gLeague.gBatterName.set(me(), 3, "Al" + mark + " Brandt"); // the mark inside still makes a career player
    gLeague.gBatterDbId.set(me(), 3, 777);
    open();
    ASSERT_TRUE(kit::test::click(W, C::Briefing));
    EXPECT_EQ(W.items(C::AssessmentList), (std::vector<std::string>{"{HEADER}~CAREER~", "{SECTION}~USAGE~", "Games~120~45"}));
    EXPECT_EQ(W.text(C::AssessmentText), "Steady at the plate.");
    EXPECT_EQ(asked.slot, 2);
    EXPECT_EQ(asked.career, 0);
    // the chooser's next batter is assessed at once, the briefing still showing
    ASSERT_TRUE(kit::test::chooseItem(W, C::Chooser, 3));
    kit::test::waitIdle();
    EXPECT_EQ(asked.kind, 1);
    EXPECT_EQ(asked.slot, 3);
    EXPECT_EQ(asked.dbId, 777);
    EXPECT_EQ(asked.number, 4);
    EXPECT_EQ(asked.team, me());
    EXPECT_EQ(asked.career, -1);
    EXPECT_TRUE(W.layerVisible(2));
    moduleServices() = saved;
}

} // namespace

namespace {

TEST_F(BattingOverrides, TheLogoFadeFollowsEveryNewBatter)
{
    open();
    const unsigned opened = personnelFadeView(W.name()).generation;
    EXPECT_GT(opened, 0u);
    ASSERT_TRUE(kit::test::chooseItem(W, C::Chooser, 5));
    kit::test::waitIdle();
    const unsigned chosen = personnelFadeView(W.name()).generation;
    EXPECT_GT(chosen, opened) << "the chooser's batter";
    gSelBatterSlot = 7;
    battingOverridesFollow();
    kit::test::waitIdle();
    EXPECT_GT(personnelFadeView(W.name()).generation, chosen) << "the batting tab's batter";
}

} // namespace

namespace {

TEST_F(BattingOverrides, SubstitutionPositionAndInningShowAsStored)
{
    struct Case {
        int position, inning;
        const char* positionShown;
        int positionAfter;
        const char* inningShown;
    };
    const Case cases[] = {
        {12, 3, "None", 0, "None"}, // a position outside 2 to 9 is reset
        {2, 4, "C", 2, "4th"},
        {9, 15, "RF", 9, "15th"},
        {1, 9, "None", 0, "9th"},
    };
    LeagueData& d = gLeague;
    d.gRosterSubEnabled.set(2, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        d.gRosterSubPosition.set(2, c.position);
        d.gRosterSubInning.set(2, c.inning);
        reopen();
        EXPECT_EQ(W.text(C::SubPosition), c.positionShown);
        EXPECT_EQ(d.gRosterSubPosition.get(2), c.positionAfter);
        EXPECT_EQ(W.text(C::SubInning), c.inningShown);
    }
}

} // namespace

// With the statistical reports there, the Reports button asks for the
// batter's statistics: page 3, batting tab 1, the team and the slot.
TEST_F(BattingOverrides, ReportsButtonAsksForTheBattersStatistics)
{
    const hlxtest::AtScopeEnd empty([] { moduleServices().reports = nullptr; });
    std::vector<std::string> asked;
    moduleServices().reports = [&asked](const std::string& parent, const std::string& jump) {
        asked.push_back(parent + "/" + jump);
    };
    open();
    ASSERT_TRUE(W.enabled(C::Reports));
    ASSERT_TRUE(kit::test::click(W, C::Reports));
    kit::test::waitIdle();
    EXPECT_EQ(asked, std::vector<std::string>{"/3|1|" + zeroPadded(me(), 2) + "|02"});
}

// The Reports button with the program's own statistical reports window: the
// click opens it on the individual player page with the batter's jump, and
// with the window open a second click hands the jump over to it.
TEST_F(BattingOverrides, ReportsButtonOpensTheStatisticalReportsOnTheBatter)
{
    const hlxtest::AtScopeEnd empty([] {
        kit::formClose(kStatisticalReports.name());
        kit::test::waitIdle();
        moduleServices() = ModuleServices{};
    });
    registerReportsWindows();
    installModuleServices();
    const hlxtest::OpenPlayerDatabase playerDatabase; // the player page's split lists read their markers
    open();
    const std::string jump = "3|1|" + zeroPadded(me(), 2) + "|02";
    for (int click = 1; click <= 2; ++click) {
        SCOPED_TRACE(click);
        ASSERT_TRUE(W.enabled(C::Reports));
        ASSERT_TRUE(kit::test::click(W, C::Reports));
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formExists(kStatisticalReports.name()));
        EXPECT_TRUE(kit::formVisible(kStatisticalReports.name()));
        EXPECT_EQ(gReportJump, jump);
        EXPECT_EQ(kStatisticalReports.selected(StatisticalReportsControl::Category), 2) << "page 3";
        int windows = 0;
        for (const std::string& f : kit::formNames())
            windows += f == kStatisticalReports.name() ? 1 : 0;
        EXPECT_EQ(windows, 1);
    }
}

// The window is on the screen before its frame and its batter: the backdrop,
// the header and the panels are painted on a worker and shown when they come,
// and the batter's fill has a turn of its own after the opening. Once they are
// in, the header shows its picture, the backdrop the darkened picture and the
// panels their band's edge; the focus is on the exit button.
TEST_F(BattingOverrides, FrameAndBatterArriveAfterTheOpening)
{
    const hlxtest::TempDir program;
    const hlxtest::SavedValues<std::string> savedProgram{nb_prog_loc};
    nb_prog_loc = program.str();
    std::filesystem::create_directories(program / "skn");
    std::filesystem::create_directories(program / "Graphics");
    const kit::Colour headerColour = kit::rgb(200, 40, 40), darkenedColour = kit::rgb(10, 80, 10);
    for (const auto& [file, colour] : {std::pair{program / "skn" / "batting_roster_overrides.png", headerColour},
                                       std::pair{program / "Graphics" / "darkened.bmp", darkenedColour}}) {
        const std::string pic = kit::pictureCreate(40, 20);
        kit::pictureDraw(pic, [colour](kit::Surface& s) { s.fill(0, 0, 40, 20, colour); });
        ASSERT_TRUE(kit::pictureSave(pic, file.string()));
        kit::pictureFree(pic);
    }
    const auto pixel = [](C canvas) {
        int w = 0, h = 0;
        kit::canvasSize(W.name(), W.id(canvas), w, h);
        return kit::canvasPixel(W.name(), W.id(canvas), w / 2, h / 2);
    };
    const auto edge = [](C canvas) { return kit::canvasPixel(W.name(), W.id(canvas), 0, 0); };

    FORM6_Display("Form4");
    ASSERT_TRUE(kit::formExists(W.name()));
    EXPECT_EQ(kit::itemCount(W.name(), W.id(C::Chooser)), 0) << "the batter comes after the opening";
    EXPECT_NE(pixel(C::Header), headerColour);
    EXPECT_NE(pixel(C::Backdrop), darkenedColour);
    kit::test::waitIdle();

    EXPECT_EQ(W.text(C::Chooser), "Batter2 Name");
    EXPECT_EQ(kit::focusedControl(W.name()), W.id(C::Exit));
    EXPECT_EQ(pixel(C::Header), headerColour);
    EXPECT_EQ(pixel(C::Backdrop), darkenedColour);
    const kit::Colour band = kit::colorValue((gClassicSkin ? palette::kThemedBandClassic : palette::kThemedBand) - 1);
    for (C panel : {C::LeftPanel, C::OverridesPanel, C::RightPanel, C::BriefingPanel})
        EXPECT_EQ(edge(panel), band) << W.id(panel);
}
