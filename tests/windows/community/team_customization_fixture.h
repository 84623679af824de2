#pragma once
// The team customization window over a small loaded league in a temp data
// folder: team 2 of three is the owner's, with a city prefix and the right
// to a name change; the windows are registered and the kit's callbacks set.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "frame/dispatch.h"
#include "frame/globals.h"
#include "kit/events.h"
#include "kit/filedialog.h"
#include "kit/forms.h"
#include "kit/msgbox.h"
#include "kit/pictures.h"
#include "kit/formref_driver.h"
#include "kit/testdriver.h"
#include "leaguedata/leaguearrays.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "server/logosync.h"
#include "server/sendqueue.h"
#include "support/tempdir.h"
#include "windows/community/team_customization.h"
#include "windows/community/team_customization_controls.h"
#include "app/registry_custom.h"
#include "app/window_dispatch.h"

namespace hlxtest {

class TeamCustomizationWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::setenv("HLX_REGISTRY_DIR", (tmp_.path() / "reg").c_str(), 1);
        savedLeague_ = gLeague;
        saved_ = {nb_data_loc, nb_prog_loc, gLeagueAlias, gLeagueDir};
        savedLink_ = gServerLink;
        nb_data_loc = tmp_.str() + "data/";
        nb_prog_loc = tmp_.str() + "prog/";
        gLeagueAlias = "Cust" + std::to_string(::getpid());
        gLeagueDir = "Leagues\\" + gLeagueAlias + "\\";
        std::filesystem::create_directories(archive());
        std::filesystem::create_directories(tmp_ / "prog");
        createLeagueArrays(gLeague);
        gLeague.gNumTeams = 3;
        gLeague.gMyTeam = 2;
        gLeague.gTeamName.set(1, "Boston Beaneaters");
        gLeague.gTeamName.set(2, "New York Giants");
        gLeague.gTeamName.set(3, "Chicago Colts");
        gLeague.gMyTeamName = "New York Giants";
        gLeague.gLgTeamCities = "1-4--|1-5-New York-|1-6--";
        gLeague.gNameChangeRights = 1;
        // no league server unless a test points the link at one
        gServerLink = ServerLinkSettings{};
        gServerLink.host = "127.0.0.1";
        gServerLink.port = 1;
        gServerLink.connectTimeoutSeconds = 2;
        SQL_Init(20, 3);
        SQL_ErrorClearAll();
        setPendingSend(false, "");
        kit::test::clearScriptedFileDialogs();
        registerCustomizationWindows();
        kit::setCallbacks({nullptr, EZ_DesignWindow, EZ_Events});
    }
    void TearDown() override
    {
        kit::test::closeAllForms();
        gLogoSyncThread.waitForEnd([] { kit::doEvents(); });
        kit::test::waitIdle();
        kit::setCallbacks({});
        kit::test::clearScriptedFileDialogs();
        dbPoolClose();
        SQL_ErrorClearAll();
        SQL_Shutdown();
        setPendingSend(false, "");
        gLeague = savedLeague_;
        nb_data_loc = saved_[0];
        nb_prog_loc = saved_[1];
        gLeagueAlias = saved_[2];
        gLeagueDir = saved_[3];
        gServerLink = savedLink_;
        ::unsetenv("HLX_REGISTRY_DIR");
    }

    std::filesystem::path leagueFolder() const { return tmp_ / "data" / "Leagues" / gLeagueAlias; }
    std::filesystem::path archive() const { return leagueFolder() / "Archive"; }

    void open()
    {
        FORM21_Display("Form2");
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formExists(kTeamCustomization.name()));
    }
    void reopen()
    {
        kit::formClose(kTeamCustomization.name());
        kit::test::waitIdle();
        open();
    }
    // A real PNG of the size, drawn in one colour, written by the kit.
    std::filesystem::path makePng(const std::string& name, int w, int h, kit::Colour colour) const
    {
        const std::string pic = kit::pictureCreate(w, h);
        kit::pictureDraw(pic, [&](kit::Surface& s) { s.fill(0, 0, w, h, colour); });
        const std::filesystem::path file = tmp_ / "pick" / name;
        std::filesystem::create_directories(file.parent_path());
        // saved under a name the picture writer knows, then moved to the asked name
        const std::filesystem::path written = tmp_ / "pick" / "written.png";
        EXPECT_TRUE(kit::pictureSave(pic, written.string()));
        kit::pictureFree(pic);
        std::filesystem::rename(written, file);
        return file;
    }
    // Chooses the file in the Import dialog and answers the confirm box
    // (an empty answer scripts none: for files refused before it).
    void importFile(const std::filesystem::path& file, const std::string& answer)
    {
        if (!answer.empty())
            kit::test::scriptAnswer(answer);
        kit::test::scriptFileDialog(file.string());
        kit::test::click(kTeamCustomization, TeamCustomizationControl::Import);
        kit::test::waitIdle();
    }

    TempDir tmp_;
    LeagueData savedLeague_;
    std::vector<std::string> saved_;
    ServerLinkSettings savedLink_;
};

} // namespace hlxtest
