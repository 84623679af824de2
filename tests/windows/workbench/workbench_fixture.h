#pragma once
// What the workbench's window tests share: the small data folder without
// photos, a league of its players, and the program's state around each test
// (reference databases, tables, palette, the workbench globals, scripted
// boxes, no module services).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/window_dispatch.h"
#include "frame/globals.h"
#include "frame/startup.h"
#include "frame/tables.h"
#include "kit/forms.h"
#include "kit/testdriver.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/playerdb_files.h"
#include "leaguedata/programarrays.h"
#include "leaguedata/propertykey.h"
#include "leaguedata/workbench_state.h"
#include "support/datafolder_cache.h"
#include "support/league_models.h"
#include "ui/module_services.h"
#include "ui/palette.h"

namespace hlxtest {

inline const std::string& workbenchDataFolder()
{
    static const std::string folder = [] {
        datagen::DataFolderOptions o;
        o.photos = false;
        return cachedDataFolder(o);
    }();
    return folder;
}

// Six teams of the data folder's players, the owner's the third.
inline const LeagueData& workbenchLeague(uint64_t seed)
{
    LeagueModelOptions opt;
    opt.teams = 6;
    opt.myTeam = 3;
    opt.seed = seed;
    opt.folder = {datagen::DataFolderSize::Small, 1}; // players of the data folder
    return generatedLeague(opt);
}

class WorkbenchWindowTest : public ::testing::Test {
protected:
    // The program's state for a test on the league of the seed; a test
    // suite's own SetUp calls it first.
    static void setUpWorkbench(uint64_t seed)
    {
        nb_data_loc = workbenchDataFolder();
        nb_prog_loc = std::string(HLX_SOURCE_DIR) + "/assets/";
        ASSERT_EQ(openReferenceDatabases(), 0);
        createProgramArrays();
        programTablesFill();
        definePalette();
        gLeague = workbenchLeague(seed);
        gLeague.gSimDate = "41:2027";
        gWorkbenchTeam = gLeague.gMyTeam;
        gWorkbenchPlayer.clear();
        gWorkbenchPool = 0;
        gWorkbenchPoolFromKey = 0;
        gListFontSet = 0;
        kit::setCallbacks({nullptr, EZ_DesignWindow, EZ_Events});
        kit::test::setScriptedBoxes(true);
        kit::test::clearScriptedAnswers();
        kit::test::takeRecordedBoxes();
        moduleServices() = ModuleServices{};
    }
    void TearDown() override
    {
        kit::test::closeAllForms();
        kit::test::waitIdle();
        kit::setCallbacks({});
        closeReferenceDatabases();
        moduleServices() = ModuleServices{};
    }
};

} // namespace hlxtest
