// The personnel windows' briefings and profile boxes with the module services
// start-up installs, over a generated league whose owner's players are
// players of the small generated data folder: a click on BRIEFING lists the
// player's assessment rows and shows his narrative, as the scouting engine
// makes them for the loaded league (FORM5 for a pitcher, FORM6 for a batter),
// and the profile box of FORM5, FORM6 and FORM53 shows the player's profile.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/module_links.h"
#include "app/registry_personnel.h"
#include "app/window_dispatch.h"
#include "datagen/lib/league_model.h"
#include "engines/scouting/assessment.h"
#include "engines/scouting/profile.h"
#include "frame/globals.h"
#include "frame/startup.h"
#include "kit/events.h"
#include "kit/formref_driver.h"
#include "kit/forms.h"
#include "kit/msgbox.h"
#include "kit/testdriver.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/playerdb.h"
#include "leaguedata/playerdb_files.h"
#include "leaguedata/programarrays.h"
#include "server/leagueloader.h"
#include "support/datafolder_cache.h"
#include "support/league_models.h"
#include "support/programstate.h"
#include "ui/module_services.h"
#include "ui/palette.h"
#include "windows/personnel/batting_overrides.h"
#include "windows/personnel/batting_overrides_controls.h"
#include "windows/personnel/contract_signing.h"
#include "windows/personnel/contract_signing_controls.h"
#include "windows/personnel/personnel_fade.h"
#include "windows/personnel/pitching_overrides.h"
#include "windows/personnel/pitching_overrides_controls.h"

namespace {

class AssessmentBriefing : public ::testing::Test {
protected:
    void SetUp() override
    {
        datagen::DataFolderOptions o;
        o.photos = false;
        static const std::string folder = hlxtest::cachedDataFolder(o);
        nb_data_loc = folder;
        nb_prog_loc = std::string(HLX_SOURCE_DIR) + "/assets/";
        ASSERT_EQ(openReferenceDatabases(), 0);
        createProgramArrays();
        definePalette();
        LeagueModelOptions opt;
        opt.teams = 6;
        opt.myTeam = 2;
        opt.seed = 67;
        gLeague = hlxtest::generatedLeague(opt);
        gStatsScope = 1;
        // the owner's players are players of the data folder, each his first season
        LeagueData& d = gLeague;
        const int t = d.gMyTeam;
        for (int s = 0; s <= d.prLimit; ++s)
            ASSERT_NO_FATAL_FAILURE(ownPlayer(t, s, 60 + s, d.gPitcherNumber, d.gPitcherDbId));
        for (int s = 0; s <= d.brLimit; ++s)
            ASSERT_NO_FATAL_FAILURE(ownPlayer(t, s, 30 + s, d.gBatterNumber, d.gBatterDbId));
        d.gPitcherName.set(t, 1, "Starter One");
        d.gBatterName.set(t, 3, "Batter Three");
        registerPersonnelWindows();
        kit::setCallbacks({nullptr, EZ_DesignWindow, EZ_Events});
        kit::test::setScriptedBoxes(true);
        kit::test::clearScriptedAnswers();
        kit::test::takeRecordedBoxes();
        personnelFadeStepMs() = 1000000; // the logo fade moves only on the ticks a test sends
        moduleServices() = ModuleServices{};
        installModuleServices();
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
    template <class Numbers, class Ids>
    static void ownPlayer(int team, int slot, int number, Numbers& numbers, Ids& ids)
    {
        numbers.set(team, slot, number);
        int err = 0;
        const std::vector<int> seasons = idStructureIds(readIdStructureText(number, err));
        ASSERT_FALSE(seasons.empty()) << "player " << number;
        ids.set(team, slot, seasons[0]);
    }
    // the narrative as the text box gives it back: its lines end in LF
    static std::string shown(std::string text)
    {
        std::erase(text, '\r');
        return text;
    }
    template <class Form, class C>
    static std::vector<std::string> items(const Form& f, C list)
    {
        std::vector<std::string> rows;
        for (int i = 0; i < f.itemCount(list); ++i)
            rows.push_back(f.itemText(list, i));
        return rows;
    }

    hlxtest::SavedValues<std::string, std::string, LeagueData, int, int, int, int> saved_{
        nb_data_loc, nb_prog_loc, gLeague, gSelPitcherSlot, gSelBatterSlot, gStatsScope, gContractSide};
};

TEST_F(AssessmentBriefing, PitchingBriefingListsThePitchersAssessment)
{
    using C = PitchingOverridesControl;
    const LeagueData& d = gLeague;
    const int t = d.gMyTeam;
    gSelPitcherSlot = 1;
    FORM5_Display("Form4");
    kit::test::waitIdle();
    ASSERT_TRUE(kit::formExists(kPitchingOverrides.name()));
    EXPECT_EQ(kPitchingOverrides.itemCount(C::Assessment), 0);
    ASSERT_TRUE(kit::test::click(kPitchingOverrides, C::Briefing));
    kit::test::waitIdle();

    const AssessmentReport want =
        pitcherAssessment(d, 1, d.gPitcherDbId.get(t, 1), t, 1, d.gPitcherNumber.get(t, 1), 0);
    ASSERT_GT(want.rows.size(), 20u);
    EXPECT_EQ(items(kPitchingOverrides, C::Assessment), want.rows);
    EXPECT_EQ(kPitchingOverrides.itemText(C::Assessment, 0), "{HEADER}~HISTORICAL~");
    EXPECT_EQ(kPitchingOverrides.text(C::Narrative), shown(want.narrative));
    EXPECT_NE(want.narrative.find("\r\n\r\nRecommendation: "), std::string::npos) << want.narrative;
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

TEST_F(AssessmentBriefing, BattingBriefingListsTheBattersAssessment)
{
    using C = BattingOverridesControl;
    const LeagueData& d = gLeague;
    const int t = d.gMyTeam;
    gSelBatterSlot = 3;
    FORM6_Display("Form4");
    kit::test::waitIdle();
    ASSERT_TRUE(kit::formExists(kBattingOverrides.name()));
    ASSERT_EQ(battingOverridesSlot(), 3);
    ASSERT_TRUE(kit::test::click(kBattingOverrides, C::Briefing));
    kit::test::waitIdle();

    const AssessmentReport want =
        batterAssessment(d, 1, d.gBatterDbId.get(t, 3), t, 3, d.gBatterNumber.get(t, 3), 0);
    ASSERT_GT(want.rows.size(), 15u);
    EXPECT_EQ(items(kBattingOverrides, C::AssessmentList), want.rows);
    EXPECT_EQ(kBattingOverrides.itemText(C::AssessmentList, 0), "{HEADER}~HISTORICAL~");
    EXPECT_EQ(kBattingOverrides.text(C::AssessmentText), shown(want.narrative));
    EXPECT_NE(want.narrative.find("\r\n\r\nRecommendation: "), std::string::npos) << want.narrative;
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

TEST_F(AssessmentBriefing, ProfileBoxesShowThePlayersProfile)
{
    LeagueData& d = gLeague;
    const int t = d.gMyTeam;
    d.gPitcherHistory.set(t, 1, std::string("Called up 1998^^Opening day starter|Elbow, 12 days||Signed^|No-hitter"));
    d.gBatterHistory.set(t, 3, std::string("Everyday player|Ejected, 1 game|||Cycle^^Three homers"));
    gSelPitcherSlot = 1;
    gSelBatterSlot = 3;
    struct Case {
        const char* form;
        std::function<void()> open;
        std::function<std::string()> shownText;
        int kind, slot;
    };
    const Case cases[] = {
        {"FORM5", [] { FORM5_Display("Form4"); },
         [] { return kPitchingOverrides.text(PitchingOverridesControl::Profile); }, 2, 1},
        {"FORM6", [] { FORM6_Display("Form4"); },
         [] { return kBattingOverrides.text(BattingOverridesControl::Profile); }, 1, 3},
        {"FORM53 batter",
         [] {
             gContractSide = 1;
             FORM53_Display("Form4");
         },
         [] { return kContractSigning.text(ContractSigningControl::Profile); }, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        c.open();
        kit::test::waitIdle();
        const std::string text = c.shownText();
        EXPECT_EQ(text, shown(player_profile(t, c.kind, c.slot)));
        for (const char* heading :
             {"SIM CIRCULATION\n", "\nSIM INJUIRIES AND EJECTIONS\n", "\nSIM CONTRACT\n", "\nSIM RARE ACCOMPLISHMENTS\n"})
            EXPECT_NE(text.find(heading), std::string::npos) << heading << " in " << text;
        kit::test::closeAllForms();
        kit::test::waitIdle();
    }
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

} // namespace
