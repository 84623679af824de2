// The pitching overrides window FORM5 over a generated league and data
// folder: the controls filled from the override arrays, what each edit
// stores, the bullpen role toggles and the manager controls' role labels,
// the chooser over a staff with an "OPEN" slot, the refill when the
// selection changes elsewhere, and the closing that leaves no fade behind.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "app/registry_personnel.h"
#include "app/window_dispatch.h"
#include "datagen/lib/league_model.h"
#include "frame/globals.h"
#include "frame/startup.h"
#include "frame/tables.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/formref_driver.h"
#include "kit/forms.h"
#include "kit/msgbox.h"
#include "kit/testdriver.h"
#include "kit/timers.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/playerdb.h"
#include "leaguedata/playerdb_files.h"
#include "leaguedata/programarrays.h"
#include "support/datafolder_cache.h"
#include "support/league_models.h"
#include "support/programstate.h"
#include "support/sqlfixture_server.h"
#include "support/scope_exit.h"
#include "platform/strings.h"
#include "ui/module_services.h"
#include "ui/palette.h"
#include "windows/manager/manager_tab_pitching.h"
#include "windows/personnel/personnel_fade.h"
#include "windows/personnel/pitching_overrides.h"
#include "windows/personnel/pitching_overrides_controls.h"

namespace {

using C = PitchingOverridesControl;
using P = PitchingControl;

const LeagueData& modelLeague()
{
    LeagueModelOptions opt;
    opt.teams = 6;
    opt.myTeam = 2;
    opt.seed = 55;
    return hlxtest::generatedLeague(opt);
}

const std::string& dataFolder()
{
    static const std::string folder = [] {
        datagen::DataFolderOptions o;
        o.photos = false;
        return hlxtest::cachedDataFolder(o);
    }();
    return folder;
}

// The manager controls as far as the window reaches them: the role labels of
// the pitching roster tab.
void design(const std::string& form)
{
    if (form == kPitchingTab.name()) {
        for (P label : {P::SetUpTitle, P::CloserTitle, P::MopUpTitle})
            kPitchingTab.create(label, kit::ControlKind::Label, "", 1, 1 + kPitchingTab.id(label) / 10.0, 30, 1);
        return;
    }
    EZ_DesignWindow(form);
}
void events(std::string& form, int& cid, int& cmsg, int& cval, int& cancel)
{
    if (form != kPitchingTab.name())
        EZ_Events(form, cid, cmsg, cval, cancel);
}

class PitchingOverrides : public ::testing::Test {
protected:
    void SetUp() override
    {
        nb_data_loc = dataFolder();
        nb_prog_loc = std::string(HLX_SOURCE_DIR) + "/assets/";
        ASSERT_EQ(openReferenceDatabases(), 0);
        createProgramArrays();
        definePalette();
        gLeague = modelLeague();
        LeagueData& d = gLeague;
        // players of the data folder, so that the logo fade finds their records
        for (int s = 0; s <= d.prLimit; ++s) {
            d.gPitcherNumber.set(me(), s, 20 + s);
            int err = 0;
            const std::vector<int> ids = idStructureIds(readIdStructureText(20 + s, err));
            ASSERT_FALSE(ids.empty()) << "record " << 20 + s;
            d.gPitcherDbId.set(me(), s, ids[0]);
            d.gPitcherName.set(me(), s, "Pitcher " + std::to_string(s));
            d.gPitcherContract.set(me(), 2, s, 1);
        }
        registerPersonnelWindows();
        kit::setCallbacks({nullptr, design, events});
        kit::test::setScriptedBoxes(true);
        kit::test::clearScriptedAnswers();
        kit::test::takeRecordedBoxes();
        personnelFadeStepMs() = 1000000; // the fade moves only on the ticks a test sends
        moduleServices() = ModuleServices{};
    }
    void TearDown() override
    {
        kit::test::closeAllForms();
        kit::test::waitIdle();
        kit::setCallbacks({});
        closeReferenceDatabases();
        personnelFadeStepMs() = 40;
        moduleServices() = ModuleServices{};
    }
    static int me() { return gLeague.gMyTeam; }
    static void open(int slot)
    {
        gSelPitcherSlot = slot;
        FORM5_Display("Form4");
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formExists(kPitchingOverrides.name()));
        ASSERT_EQ(pitchingOverridesSlot(), slot);
    }
    static void openManagerTab()
    {
        kit::formCreate(kPitchingTab.name(), "manager controls", 0, 0, 60, 40);
        kit::test::waitIdle();
    }
    static std::string text(C c) { return kPitchingOverrides.text(c); }

    hlxtest::SavedValues<std::string, std::string, LeagueData, int> saved_{nb_data_loc, nb_prog_loc, gLeague,
                                                                          gSelPitcherSlot};
};

TEST_F(PitchingOverrides, OpeningFillsTheControlsFromTheArrays)
{
    LeagueData& d = gLeague;
    const int s = 2;
    d.gPitcherName.set(me(), s, "Hollis Brandt");
    d.gPitcherThrows.set(me(), s, "L");
    d.gPitcherPool.set(me(), s, 1);
    d.gPitcherEra.set(me(), s, 1);
    d.gRosterPitcherActive.set(s, 1);
    d.gRosterNoSwing.set(s, 0);
    d.gRosterSpHook.set(s, 3);
    d.gRosterRpHook.set(s, 7);
    d.gRosterTroubleHook.set(s, 2);
    d.gRosterReliefStrength.set(s, 9);
    d.gRosterMinBfpSp.set(s, 12);
    d.gRosterMaxBfpSp.set(s, 53);
    d.gRosterMinBfpRp.set(s, 0);
    d.gRosterMaxBfpRp.set(s, 38);
    d.gRosterPhInning.set(s, 4);
    d.gRosterMaxEr.set(s, -2);
    d.gRosterPitcherRole.set(s, 2);
    d.gRosterReliefOrder.set(s, 3);
    d.gCloserSlot = s;
    d.gSetUpSlot = 18;
    d.gMopUpSlot = s;
    open(s);

    EXPECT_EQ(kit::controlText(kPitchingOverrides.name(), 0), "Pitching Roster Overrides");
    EXPECT_EQ(text(C::NameBlock), "Hollis Brandt\r\nThrows: L\r\n" + gPoolCode.value(1) + ", " + gEraRange.value(1));
    EXPECT_EQ(text(C::CareerMode), "");
    EXPECT_EQ(text(C::Briefing), "BRIEFING");
    EXPECT_TRUE(kPitchingOverrides.layerVisible(1));
    EXPECT_FALSE(kPitchingOverrides.layerVisible(2));
    EXPECT_EQ(kPitchingOverrides.itemCount(C::Chooser), d.prLimit + 1);
    EXPECT_EQ(kPitchingOverrides.selected(C::Chooser), s);
    EXPECT_TRUE(kPitchingOverrides.checked(C::Active));
    EXPECT_FALSE(kPitchingOverrides.checked(C::NoSwing));
    EXPECT_TRUE(kPitchingOverrides.checked(C::Closer));
    EXPECT_FALSE(kPitchingOverrides.checked(C::SetUp));
    EXPECT_TRUE(kPitchingOverrides.checked(C::MopUp));
    struct Shown {
        C control;
        int value;
    };
    for (const Shown& v : {Shown{C::SpHook, 3}, Shown{C::RpHook, 7}, Shown{C::Trouble, 2}, Shown{C::Strength, 9}})
        EXPECT_EQ(kPitchingOverrides.call(kit::sliderValue, v.control), v.value) << kPitchingOverrides.id(v.control);
    struct Chosen {
        C control;
        const char* item;
    };
    for (const Chosen& c : {Chosen{C::MinBfpSp, "12"}, Chosen{C::MaxBfpSp, "53"}, Chosen{C::MinBfpRp, "Sim"},
                            Chosen{C::MaxBfpRp, "38"}, Chosen{C::PhInning, "4th Inning"}, Chosen{C::MaxEr, "Sim"},
                            Chosen{C::Role, "Reliever Only"}, Chosen{C::ReliefOrder, "Short, A"}})
        EXPECT_EQ(text(c.control), c.item) << kPitchingOverrides.id(c.control);
    EXPECT_TRUE(kPitchingOverrides.enabled(C::Active));
    // no assessment, workbench or reports module yet
    EXPECT_FALSE(kPitchingOverrides.enabled(C::Workbench));
    EXPECT_FALSE(kPitchingOverrides.enabled(C::Reports));
}

TEST_F(PitchingOverrides, EditsStoreTheirValuesForThePitcherShown)
{
    const int s = 4;
    open(s);
    struct Case {
        C control;
        int item;      // item chosen, or the slider's value
        I32Array<1> LeagueData::*values;
        int stored;
    };
    const Case cases[] = {
        {C::MinBfpSp, 1, &LeagueData::gRosterMinBfpSp, 9},
        {C::MinBfpSp, 0, &LeagueData::gRosterMinBfpSp, 0},
        {C::MaxBfpSp, 36, &LeagueData::gRosterMaxBfpSp, 53},
        {C::MinBfpRp, 1, &LeagueData::gRosterMinBfpRp, 1},
        {C::MaxBfpRp, 37, &LeagueData::gRosterMaxBfpRp, 38},
        {C::PhInning, 1, &LeagueData::gRosterPhInning, 4},
        {C::PhInning, 0, &LeagueData::gRosterPhInning, 0},
        {C::MaxEr, 4, &LeagueData::gRosterMaxEr, 7},
        {C::MaxEr, 0, &LeagueData::gRosterMaxEr, 0},
        {C::Role, 1, &LeagueData::gRosterPitcherRole, 1},
        {C::ReliefOrder, 5, &LeagueData::gRosterReliefOrder, 5},
        {C::SpHook, 9, &LeagueData::gRosterSpHook, 9},
        {C::RpHook, 1, &LeagueData::gRosterRpHook, 1},
        {C::Trouble, 5, &LeagueData::gRosterTroubleHook, 5},
        {C::Strength, 4, &LeagueData::gRosterReliefStrength, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kPitchingOverrides.id(c.control));
        (gLeague.*c.values).set(s, -77);
        const bool slider = c.control == C::SpHook || c.control == C::RpHook || c.control == C::Trouble ||
                            c.control == C::Strength;
        if (slider)
            ASSERT_TRUE(kit::test::moveSlider(kPitchingOverrides, c.control, c.item));
        else
            ASSERT_TRUE(kit::test::chooseItem(kPitchingOverrides, c.control, c.item));
        EXPECT_EQ((gLeague.*c.values).value(s), c.stored);
        EXPECT_EQ((gLeague.*c.values).value(s + 1), (modelLeague().*c.values).value(s + 1));
    }

    // the check boxes store 1 and 0
    gLeague.gRosterNoSwing.set(s, 0);
    ASSERT_TRUE(kit::test::click(kPitchingOverrides, C::NoSwing));
    EXPECT_EQ(gLeague.gRosterNoSwing.value(s), 1);
    const bool active = kPitchingOverrides.checked(C::Active);
    ASSERT_TRUE(kit::test::click(kPitchingOverrides, C::Active));
    EXPECT_EQ(gLeague.gRosterPitcherActive.value(s), active ? 0 : 1);
}

TEST_F(PitchingOverrides, ComboEventsWithoutAnItemStoreNothing)
{
    const int s = 1;
    open(s);
    for (C c : {C::MinBfpSp, C::MaxBfpSp, C::MinBfpRp, C::MaxBfpRp, C::PhInning, C::MaxEr, C::Role, C::ReliefOrder}) {
        SCOPED_TRACE(kPitchingOverrides.id(c));
        const LeagueData before = gLeague;
        for (int item : {-1, 100})
            kit::test::sendEvent(kPitchingOverrides, c, kit::EvChange, item);
        EXPECT_EQ(gLeague.gRosterMinBfpSp.value(s), before.gRosterMinBfpSp.value(s));
        EXPECT_EQ(gLeague.gRosterMaxBfpSp.value(s), before.gRosterMaxBfpSp.value(s));
        EXPECT_EQ(gLeague.gRosterMinBfpRp.value(s), before.gRosterMinBfpRp.value(s));
        EXPECT_EQ(gLeague.gRosterMaxBfpRp.value(s), before.gRosterMaxBfpRp.value(s));
        EXPECT_EQ(gLeague.gRosterPhInning.value(s), before.gRosterPhInning.value(s));
        EXPECT_EQ(gLeague.gRosterMaxEr.value(s), before.gRosterMaxEr.value(s));
        EXPECT_EQ(gLeague.gRosterPitcherRole.value(s), before.gRosterPitcherRole.value(s));
        EXPECT_EQ(gLeague.gRosterReliefOrder.value(s), before.gRosterReliefOrder.value(s));
    }
}

TEST_F(PitchingOverrides, RoleTogglesMoveTheRoleAndNameItOnTheManagerControls)
{
    struct Case {
        C box;
        int16_t LeagueData::*holder;
        P label;
        const char* title;
        const char* mark;
    };
    const Case cases[] = {
        {C::Closer, &LeagueData::gCloserSlot, P::CloserTitle, "Closing Pitcher", " (CL)"},
        {C::SetUp, &LeagueData::gSetUpSlot, P::SetUpTitle, "Set-Up Pitcher", " (SU)"},
        {C::MopUp, &LeagueData::gMopUpSlot, P::MopUpTitle, "Mop-Up Pitcher", " (MU)"},
    };
    openManagerTab();
    gLeague.gCloserSlot = 5;
    gLeague.gSetUpSlot = 5;
    gLeague.gMopUpSlot = 5;
    open(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        ASSERT_FALSE(kPitchingOverrides.checked(c.box));
        // the role moves to the pitcher shown; the former holder keeps nothing of it
        ASSERT_TRUE(kit::test::click(kPitchingOverrides, c.box));
        EXPECT_EQ(gLeague.*c.holder, 3);
        EXPECT_TRUE(kPitchingOverrides.checked(c.box));
        EXPECT_EQ(kPitchingTab.text(c.label), "Pitcher 3" + std::string(c.mark));
        // a second click leaves the role to the simulation
        ASSERT_TRUE(kit::test::click(kPitchingOverrides, c.box));
        EXPECT_EQ(gLeague.*c.holder, 18);
        EXPECT_FALSE(kPitchingOverrides.checked(c.box));
        EXPECT_EQ(kPitchingTab.text(c.label), c.title);
    }
    // one pitcher may hold all three roles
    for (const Case& c : cases)
        ASSERT_TRUE(kit::test::click(kPitchingOverrides, c.box));
    EXPECT_EQ(gLeague.gCloserSlot, 3);
    EXPECT_EQ(gLeague.gSetUpSlot, 3);
    EXPECT_EQ(gLeague.gMopUpSlot, 3);
}

TEST_F(PitchingOverrides, ChooserSkipsOpenSlotsAndEditsTheChosenPitcher)
{
    gLeague.gPitcherName.set(me(), 1, "OPEN");
    gLeague.gPitcherName.set(me(), 3, "Career Arm\x99");
    gLeague.gPitcherName.set(me(), 4, "Mid\x99 Mark");
    open(0);
    const std::vector<int>& slots = pitchingOverridesChooserSlots();
    ASSERT_EQ(kPitchingOverrides.itemCount(C::Chooser), gLeague.prLimit);
    ASSERT_EQ(slots.size(), static_cast<size_t>(gLeague.prLimit));
    EXPECT_EQ(slots[0], 0);
    EXPECT_EQ(slots[1], 2);
    EXPECT_EQ(kPitchingOverrides.itemText(C::Chooser, 1), "Pitcher 2");

    struct Case {
        int item, slot;
        const char* career;
    };
    for (const Case& c : {Case{2, 3, "Career Mode"}, Case{3, 4, ""}, Case{1, 2, ""}}) {
        SCOPED_TRACE(c.item);
        ASSERT_TRUE(kit::test::chooseItem(kPitchingOverrides, C::Chooser, c.item));
        kit::test::waitIdle();
        EXPECT_EQ(pitchingOverridesSlot(), c.slot);
        EXPECT_EQ(gSelPitcherSlot, c.slot);
        EXPECT_EQ(kPitchingOverrides.selected(C::Chooser), c.item);
        EXPECT_EQ(text(C::CareerMode), c.career);
        ASSERT_TRUE(kit::test::chooseItem(kPitchingOverrides, C::MaxEr, 2));
        EXPECT_EQ(gLeague.gRosterMaxEr.value(c.slot), 5);
    }
}

TEST_F(PitchingOverrides, TheWindowEditsItsOwnPitcherUntilItRefills)
{
    open(0);
    gLeague.gRosterMaxEr.set(0, 0);
    gLeague.gRosterMaxEr.set(6, 0);
    // the tab selects another pitcher behind the window's back: the window still edits its own
    gSelPitcherSlot = 6;
    ASSERT_TRUE(kit::test::chooseItem(kPitchingOverrides, C::MaxEr, 1));
    EXPECT_EQ(gLeague.gRosterMaxEr.value(0), 4);
    EXPECT_EQ(gLeague.gRosterMaxEr.value(6), 0);
    // the tab asks the open window again: it refills for the new pitcher
    FORM5_Display("Form4");
    kit::test::waitIdle();
    EXPECT_EQ(pitchingOverridesSlot(), 6);
    EXPECT_EQ(text(C::NameBlock).rfind("Pitcher 6\r\n", 0), 0u) << text(C::NameBlock);
    EXPECT_EQ(kPitchingOverrides.selected(C::Chooser), 6);
    ASSERT_TRUE(kit::test::chooseItem(kPitchingOverrides, C::MaxEr, 1));
    EXPECT_EQ(gLeague.gRosterMaxEr.value(6), 4);
}

TEST_F(PitchingOverrides, ActiveIsDisabledForAnUnsignedPitcher)
{
    gLeague.gPitcherContract.set(me(), 2, 5, 0);
    open(5);
    EXPECT_FALSE(kPitchingOverrides.enabled(C::Active));
    EXPECT_TRUE(kPitchingOverrides.enabled(C::MaxEr));
    ASSERT_TRUE(kit::test::chooseItem(kPitchingOverrides, C::Chooser, 6));
    kit::test::waitIdle();
    EXPECT_TRUE(kPitchingOverrides.enabled(C::Active));
}

TEST_F(PitchingOverrides, BriefingShowsTheAssessmentRowsAndTogglesBack)
{
    int asked = 0;
    moduleServices().assessment = [&asked](int kind, int, int team, int slot, int, int career) {
        ++asked;
        return PlayerAssessment{{"{HEADER}~CAREER~", "{SECTION}~USAGE~", "ERA~3.10~2.95"},
                                "kind " + std::to_string(kind) + " team " + std::to_string(team) + " slot " +
                                    std::to_string(slot) + " career " + std::to_string(career)};
    };
    gLeague.gPitcherName.set(me(), 2, "Late\x99 Bloomer");
    open(2);
    ASSERT_TRUE(kit::test::click(kPitchingOverrides, C::Briefing));
    EXPECT_TRUE(kPitchingOverrides.layerVisible(2));
    EXPECT_FALSE(kPitchingOverrides.layerVisible(1));
    EXPECT_EQ(text(C::Briefing), "OVERRIDES");
    EXPECT_EQ(kPitchingOverrides.itemCount(C::Assessment), 3);
    EXPECT_EQ(text(C::Narrative), "kind 2 team " + std::to_string(me()) + " slot 2 career -1");
    ASSERT_TRUE(kit::test::click(kPitchingOverrides, C::Briefing));
    EXPECT_TRUE(kPitchingOverrides.layerVisible(1));
    EXPECT_EQ(text(C::Briefing), "BRIEFING");

    // closed on the briefing and opened again: the overrides show first
    ASSERT_TRUE(kit::test::click(kPitchingOverrides, C::Briefing));
    kit::formClose(kPitchingOverrides.name());
    kit::test::waitIdle();
    open(2);
    EXPECT_TRUE(kPitchingOverrides.layerVisible(1));
    EXPECT_EQ(text(C::Briefing), "BRIEFING");
    EXPECT_EQ(asked, 2);
}

TEST_F(PitchingOverrides, AnotherPitcherChosenMidFadeGetsHisLogoAtTheNextTick)
{
    open(0);
    const std::string f = kPitchingOverrides.name();
    const auto tick = [] { kit::test::sendEvent(kPitchingOverrides, C::FadeTimer, kit::EvTimer, 0); };
    for (int i = 0; i < 10; ++i)
        tick();
    ASSERT_EQ(personnelFadeView(f).id, gLeague.gPitcherDbId.value(me(), 0));
    ASSERT_EQ(personnelFadeView(f).level, 11);
    ASSERT_TRUE(kit::test::chooseItem(kPitchingOverrides, C::Chooser, 1));
    kit::test::waitIdle();
    tick();
    EXPECT_EQ(personnelFadeView(f).id, gLeague.gPitcherDbId.value(me(), 1));
    EXPECT_EQ(personnelFadeView(f).level, 1);
}

TEST_F(PitchingOverrides, ClosingLeavesNoFadeBehind)
{
    open(0);
    const std::string f = kPitchingOverrides.name();
    const int logo = kPitchingOverrides.id(C::Logo);
    const FadeView v = personnelFadeView(f);
    ASSERT_NE(v.phase, "none");
    if (v.phase != "ended") {
        EXPECT_TRUE(kit::spriteExists(f, logo, 1));
    }
    // the posted close of the manager controls' exit gate
    kPitchingOverrides.post(C::Exit, kit::EvPosted, -1);
    kit::test::waitIdle();
    EXPECT_FALSE(kit::formExists(f));
    EXPECT_EQ(personnelFadeView(f).phase, "none");
    EXPECT_EQ(pitchingOverridesSlot(), -1);
}

} // namespace

namespace {

TEST_F(PitchingOverrides, HintsAndTooltipsExplainTheControls)
{
    gLeague.gPitcherName.set(me(), 1, "Ike Dorsey");
    gLeague.gRosterSpHook.set(1, 6);
    open(1);
    EXPECT_EQ(text(C::Hints), "Move mouse over controls for hints and explanations...");
    struct Case {
        C control;
        const char* start;
    };
    const Case cases[] = {
        {C::MinBfpSp, "MIN BFP as SP EXPLANATION:\r\n\r\nThis number indicates the MINIMUM"},
        {C::MaxEr, "Maximum ER EXPLANATION:\r\n\r\n"},
        {C::Closer, "CLOSER ROLE EXPLANATION:\r\n\r\nIf you don't assign a closer the sim will make decisions for "
                    "you.  If you select Ike Dorsey as a closer,"},
        {C::MopUp, "MOP-UP ROLE EXPLANATION:"},
    };
    // the pane shows its line breaks as the text box keeps them (without CR)
    const auto shown = [](std::string t) {
        std::erase(t, '\r');
        return t;
    };
    for (const Case& c : cases) {
        kit::test::sendEvent(kPitchingOverrides, c.control, kit::EvMouseMove, 0);
        EXPECT_EQ(shown(text(C::Hints)).rfind(shown(c.start), 0), 0u) << text(C::Hints);
    }
    // a control without an explanation leaves the last one
    kit::test::sendEvent(kPitchingOverrides, C::Active, kit::EvMouseMove, 0);
    EXPECT_EQ(text(C::Hints).rfind("MOP-UP ROLE EXPLANATION:", 0), 0u);

    EXPECT_EQ(kit::test::hoverTooltip(kPitchingOverrides, C::SpHook), "6");
    EXPECT_EQ(kit::test::hoverTooltip(kPitchingOverrides, C::Chooser), "To edit, select a pitcher from this list!");
}

} // namespace

namespace {

class ServerPitchingOverrides : public PitchingOverrides {
protected:
    void TearDown() override
    {
        if (haveEnv_)
            hlxtest::adminExec(env_, "DELETE FROM `" + env_.dataDatabase + "`.`bios` WHERE `pid` = " +
                                         std::to_string(number_));
        hlxtest::closePool();
        PitchingOverrides::TearDown();
    }
    void connect(const hlxtest::LeagueServerEnv& env)
    {
        env_ = env;
        haveEnv_ = true;
        hlxtest::openPoolAsSharedOwner(env);
        number_ = 900000 + static_cast<int>(::getpid() % 90000);
    }
    hlxtest::LeagueServerEnv env_;
    bool haveEnv_ = false;
    int number_ = 0;
};

TEST_F(ServerPitchingOverrides, BiographyOfThePitcherShowsWithItsQuotes)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    hlxtest::adminExec(env, "INSERT INTO `" + env.dataDatabase + "`.`bios`(`pid`,`bio`) VALUES (" +
                                std::to_string(number_) + ", 'Fans called him ``Dusty`` because he wasn`t tidy.')");
    gLeague.gPitcherNumber.set(me(), 3, number_);
    kit::test::scriptAnswer("OK"); // the fade finds no id record for a player number this high
    open(3);
    EXPECT_EQ(text(C::Biography), "Fans called him \"Dusty\" because he wasn't tidy.");
    const auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("reading id_structure() in MyFade5()."), std::string::npos) << boxes[0].text;
    // another pitcher without a row: the pane empties
    ASSERT_TRUE(kit::test::chooseItem(kPitchingOverrides, C::Chooser, 4));
    kit::test::waitIdle();
    EXPECT_EQ(text(C::Biography), "");
}

} // namespace

// With the statistical reports there, the Reports button asks for the
// pitcher's statistics: page 3, pitching tab 3, the team and the slot.
TEST_F(PitchingOverrides, ReportsButtonAsksForThePitchersStatistics)
{
    const hlxtest::AtScopeEnd empty([] { moduleServices().reports = nullptr; });
    std::vector<std::string> asked;
    moduleServices().reports = [&asked](const std::string& parent, const std::string& jump) {
        asked.push_back(parent + "/" + jump);
    };
    open(3);
    ASSERT_TRUE(kPitchingOverrides.enabled(C::Reports));
    ASSERT_TRUE(kit::test::click(kPitchingOverrides, C::Reports));
    kit::test::waitIdle();
    EXPECT_EQ(asked, std::vector<std::string>{"/3|3|" + zeroPadded(gLeague.gMyTeam, 2) + "|03"});
}
