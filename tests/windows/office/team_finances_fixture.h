#pragma once
// The team finances window over a generated league in a temp data folder:
// team 1 of four is the owner's ("Bay City Admirals"), its team file is in
// the league folder, the registry (send queue) lives in the temp folder. The
// office windows take their real routines; the stand-in main window of the
// league switch fixture takes the rest, its timer the real main window's.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/registry_office.h"
#include "app/window_dispatch.h"
#include "datagen/lib/league_model.h"
#include "frame/dispatch.h"
#include "frame/globals.h"
#include "kit/dialogs.h"
#include "kit/formref_driver.h"
#include "kit/forms.h"
#include "kit/msgbox.h"
#include "kit/testdriver.h"
#include "leaguedata/teamaccess.h"
#include "server/sendqueue.h"
#include "support/window_routes.h"
#include "ui/palette.h"
#include "windows/office/team_finances.h"
#include "windows/office/team_finances_controls.h"
#include "windows/portal/leagueswitch_fixture.h"

namespace hlxtest {

inline bool officeWindow(const std::string& form)
{
    for (const char* office : {"FORM42", "FORM43", "FORM44", "FORM45", "FORM46", "FORM47", "FORM49"})
        if (form == office)
            return true;
    return false;
}

class TeamFinancesWindow : public SwitchWindowsFixture {
protected:
    void SetUp() override
    {
        SwitchWindowsFixture::SetUp();
        savedProgram_ = nb_prog_loc;
        nb_prog_loc = std::string(HLX_SOURCE_DIR) + "/assets/";
        gLeagueAlias = alias();
        gLeagueDir = "Leagues\\" + gLeagueAlias + "\\";
        std::filesystem::create_directories(leagueFolder() / "Archive");
        LeagueModelOptions o;
        o.teams = teams();
        o.seed = 17;
        o.myTeam = 1;
        fillLeagueModel(gLeague, o);
        gLeague.gLeagueSetting.set(1, "Deadball,4,1,transactions=0");
        setVersionInfoSource([] { return std::string("1:1:1:1:1:1"); });
        definePalette();
        registerOfficeWindows();
        routeWindows({officeWindow, EZ_DesignWindow, EZ_Events, StandInWindows::design, StandInWindows::events});
        kit::test::setScriptedBoxes(true);
        kit::test::clearScriptedAnswers();
        kit::test::takeRecordedBoxes();
        kit::test::clearScriptedDialogs();
        ASSERT_EQ(writeTeam(0, ""), 1);
    }
    void TearDown() override
    {
        kit::test::closeAllForms();
        kit::test::waitIdle();
        kit::test::clearScriptedDialogs();
        setVersionInfoSource(nullptr);
        nb_prog_loc = savedProgram_;
        SwitchWindowsFixture::TearDown();
    }

    virtual std::string alias() const { return "Ledgerville"; }
    virtual int teams() const { return 4; }
    std::filesystem::path leagueFolder() const { return tmp_.path() / "data" / "Leagues" / gLeagueAlias; }
    std::filesystem::path teamFile() const { return teamFilePath(gLeague); }
    std::string teamFileText() const
    {
        std::ifstream in(teamFile(), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    void open()
    {
        FORM42_Display("Form2");
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formExists(kTeamFinances.name()));
    }
    void close()
    {
        closeTeamFinances();
        kit::test::waitIdle();
        ASSERT_FALSE(kit::formExists(kTeamFinances.name()));
    }
    std::string text(TeamFinancesControl c) const { return kTeamFinances.text(c); }
    std::string queue() const { return ftpSendQueue("get", ""); }

    std::string savedProgram_;
};

} // namespace hlxtest
