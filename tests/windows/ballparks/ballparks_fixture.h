#pragma once
// The ballpark operations window over a generated league of 24 teams in four
// divisions and a generated data folder's park configurations and climate
// file: team 1 is the owner's, its park a configuration of the data folder
// with a drawn park model, its team file in the league folder; the registry
// (send queue) lives in the temp folder. The ballpark windows take their
// real routines, the stand-ins of the league switch fixture the rest.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/registry_ballparks.h"
#include "app/window_dispatch.h"
#include "datagen/lib/league_model.h"
#include "engines/parks/parkmodel.h"
#include "frame/globals.h"
#include "frame/startup.h"
#include "frame/tables.h"
#include "kit/formref_driver.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/listview.h"
#include "kit/msgbox.h"
#include "kit/testdriver.h"
#include "leaguedata/parkconfig.h"
#include "leaguedata/teamaccess.h"
#include "platform/strings.h"
#include "server/leagueloader.h"
#include "server/sendqueue.h"
#include "support/datafolder_cache.h"
#include "support/window_routes.h"
#include "ui/palette.h"
#include "windows/ballparks/ballpark_museum.h"
#include "windows/ballparks/ballpark_operations.h"
#include "windows/ballparks/ballpark_operations_controls.h"
#include "windows/portal/leagueswitch_fixture.h"

namespace hlxtest {

inline bool ballparkWindow(const std::string& form) { return form == "FORM41" || form == "FORM41A"; }

class BallparksWindow : public SwitchWindowsFixture {
protected:
    static void SetUpTestSuite() { programTablesFill(); }

    void SetUp() override
    {
        SwitchWindowsFixture::SetUp();
        savedProgram_ = nb_prog_loc;
        savedFade_ = gListFontSet;
        savedDelay_ = gTransitionDelay;
        gListFontSet = 0;
        nb_prog_loc = std::string(HLX_SOURCE_DIR) + "/assets/";
        gLeagueAlias = "Parkland";
        gLeagueDir = "Leagues\\" + gLeagueAlias + "\\";
        std::filesystem::create_directories(leagueFolder() / "Archive");
        std::filesystem::create_directories(dataFolder() / "dat");
        for (const char* file : {"hlxparkconfig.db", "climate.csv"})
            std::filesystem::copy_file(std::filesystem::path(sourceFolder()) / "dat" / file,
                                       dataFolder() / "dat" / file);
        gLeague = model();
        gParkHasAlt = 0;
        gParkHasDiagram = 0;
        gMyParkRecord = 0;
        setVersionInfoSource([] { return std::string("1:1:1:1:1:1"); });
        definePalette();
        registerBallparkWindows();
        routeWindows({ballparkWindow, EZ_DesignWindow, EZ_Events, StandInWindows::design, StandInWindows::events});
        kit::test::setScriptedBoxes(true);
        kit::test::clearScriptedAnswers();
        kit::test::takeRecordedBoxes();
        ASSERT_EQ(writeTeam(0, ""), 1);
    }
    void TearDown() override
    {
        kit::test::closeAllForms();
        kit::test::waitIdle();
        setVersionInfoSource(nullptr);
        nb_prog_loc = savedProgram_;
        gListFontSet = savedFade_;
        gTransitionDelay = savedDelay_;
        gParkHasAlt = 0;
        gParkHasDiagram = 0;
        SwitchWindowsFixture::TearDown();
    }

    // The generated data folder the parks and the climate come from.
    static const std::string& sourceFolder()
    {
        static const std::string folder = [] {
            datagen::DataFolderOptions o;
            o.photos = false;
            return cachedDataFolder(o);
        }();
        return folder;
    }

    // The record number of the owner's park: the first major-league
    // configuration whose city has a drawn model for its season.
    static int ownRecord()
    {
        static const int record = [] {
            const std::string saved = nb_data_loc;
            nb_data_loc = sourceFolder();
            const std::vector<ParkConfigRecord> parks = scanParkConfig();
            nb_data_loc = saved;
            for (size_t i = 0; i < parks.size(); ++i) {
                const ParkConfigRecord& p = parks[i];
                if (p.leagueIndex <= 1 && p.runFactor > 0 &&
                    numberedField(parkModelLookup(p.leagueIndex, p.cityIndex, p.year, 1, "", 0).row, 2, '|')
                            .find(".jpg") != std::string::npos)
                    return static_cast<int>(i + 1);
            }
            return 0;
        }();
        return record;
    }
    static ParkConfigRecord ownPark()
    {
        const std::string saved = nb_data_loc;
        nb_data_loc = sourceFolder();
        ParkConfigRecord p;
        readParkConfig(ownRecord(), p);
        nb_data_loc = saved;
        return p;
    }

    // The league, made once: 24 teams in four divisions of six, the owner's
    // team in its park's city.
    static const LeagueData& model()
    {
        static const LeagueData league = [] {
            LeagueData d;
            createLeagueArrays(d);
            LeagueModelOptions o;
            o.teams = 24;
            o.seed = 23;
            o.myTeam = 1;
            fillLeagueModel(d, o);
            const ParkConfigRecord p = ownPark();
            const std::string park = d.gTeamPark.get(1);
            std::string rest;
            for (int f = 6; f <= 10; ++f)
                rest += "," + numberedField(park, f, ',');
            d.gTeamPark.set(1, trimBlanks(p.parkName) + "," + std::to_string(p.year) + "," +
                                   std::to_string(p.leagueIndex) + "," + std::to_string(p.cityIndex) + "," +
                                   std::to_string(ownRecord()) + rest);
            d.gLgTeamCities = teamCitiesOfParks(d);
            d.gLeagueStructure.set(7, 0, int16_t(4));
            d.gLeagueStructure.set(7, 1, int16_t(6));
            d.gLeagueStructure.set(8, 0, int16_t(10000));
            d.gLeagueInfo.set(2, "Divisions:Atlantic|Great Lakes|Frontier|Pacific");
            d.gLeagueSetting.set(1, "Deadball,4,1,transactions=0");
            d.gRegularRange = "1871-2025";
            d.gReserveRange = "1871-1900";
            d.gSeasonBoundary = "0";
            d.gParkSeasons = 6;
            d.gParkChangeRights = 1;
            d.gCustomLeague = 0;
            return d;
        }();
        return league;
    }

    std::filesystem::path dataFolder() const { return tmp_.path() / "data"; }
    std::filesystem::path leagueFolder() const { return dataFolder() / "Leagues" / gLeagueAlias; }
    std::string teamFileText() const
    {
        std::ifstream in(teamFilePath(gLeague), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    void open()
    {
        FORM41_Display("Form2");
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formExists(kBallparks.name()));
    }
    void close()
    {
        closeBallparkOperations();
        kit::test::waitIdle();
        ASSERT_FALSE(kit::formExists(kBallparks.name()));
    }
    void chooseTab(int tab)
    {
        ASSERT_TRUE(kit::test::chooseItem(kBallparks, BallparkControl::Tabs, tab - 1));
        kit::test::waitIdle();
    }
    std::string text(BallparkControl c) const { return kBallparks.text(c); }
    std::string cell(BallparkControl list, int row, int column) const
    {
        return kBallparks.call(kit::lvCell, list, row, column);
    }
    int rows(BallparkControl list) const { return kBallparks.call(kit::lvRowCount, list); }
    std::string queue() const { return ftpSendQueue("get", ""); }

    std::string savedProgram_;
    int savedFade_ = 0, savedDelay_ = 0;
};

} // namespace hlxtest
