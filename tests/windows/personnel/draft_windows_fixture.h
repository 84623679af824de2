#pragma once
// The draft windows over a generated league: the league arrays of an
// eight-team league (made once for the test binary), a data folder of its
// own, the windows registered and the boxes scripted.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/registry_personnel.h"
#include "app/window_dispatch.h"
#include "datagen/lib/league_model.h"
#include "frame/globals.h"
#include "frame/tables.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "kit/formref_driver.h"
#include "kit/msgbox.h"
#include "kit/testdriver.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/programarrays.h"
#include "support/league_models.h"
#include "support/programstate.h"
#include "support/tempdir.h"

namespace hlxtest {

inline const LeagueData& draftModelLeague()
{
    LeagueModelOptions opt;
    opt.teams = 8;
    opt.myTeam = 3;
    opt.seed = 44;
    return generatedLeague(opt);
}

class DraftWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        nb_data_loc = data_.str();
        gLeagueAlias = "Heritage Test";
        gLeagueDir = "Leagues\\Heritage Test\\";
        createProgramArrays();
        gLeague = draftModelLeague();
        registerPersonnelWindows();
        kit::setCallbacks({nullptr, EZ_DesignWindow, EZ_Events});
        kit::test::setScriptedBoxes(true);
        kit::test::clearScriptedAnswers();
        kit::test::takeRecordedBoxes();
    }
    void TearDown() override
    {
        kit::test::closeAllForms();
        kit::test::clearScriptedAnswers();
        kit::setCallbacks({});
    }
    std::filesystem::path leagueFolder() const { return data_ / "Leagues" / "Heritage Test"; }

    TempDir data_;
    SavedValues<std::string, std::string, std::string, LeagueData> saved_{nb_data_loc, gLeagueAlias, gLeagueDir,
                                                                         gLeague};
};

} // namespace hlxtest
