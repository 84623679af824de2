// The statistical reports window in a test: program and data folders of its
// own with the window's pictures, scripted boxes and the test's event handler;
// what the test changed is put back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/registry_reports.h"
#include "app/window_dispatch.h"
#include "frame/globals.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "kit/testdriver.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/propertykey.h"
#include "support/player_database.h"
#include "support/tempdir.h"
#include "ui/module_services.h"
#include "ui/palette.h"
#include "windows/portal/loading_popup.h"
#include "windows/reports/reports_pages.h"
#include "windows/reports/statistical_reports.h"

class ReportsWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        registerReportsWindows();
        registerWindow(loadingPopupWindow());
        definePalette();
    }
    // Folders, the window's pictures with `morePictures`, boxes and events;
    // the league is the test's to set.
    void setUpWindow(std::initializer_list<const char*> morePictures, kit::EventsCallback events)
    {
        namespace fs = std::filesystem;
        saved_ = {nb_data_loc, nb_prog_loc, gLeagueAlias};
        nb_data_loc = (dir_.path() / "data").string() + "/";
        nb_prog_loc = (dir_.path() / "program").string() + "/";
        fs::create_directories(dir_.path() / "data/portal");
        fs::create_directories(dir_.path() / "program/skn");
        std::vector<const char*> pictures = {"reports-banner.jpg", "reports-sidebar.jpg", "Form31-Exit.bmp"};
        pictures.insert(pictures.end(), morePictures);
        for (const char* f : pictures)
            fs::copy_file(fs::path(HLX_SOURCE_DIR) / "assets/skn" / f, dir_.path() / "program/skn" / f);
        gWorkbenchTeam = 0;
        gReportJump.clear();
        gListFontSet = 0;
        kit::test::setScriptedBoxes(true);
        kit::test::takeRecordedBoxes();
        kit::setCallbacks({nullptr, EZ_DesignWindow, events});
    }
    void TearDown() override
    {
        kit::test::closeAllForms();
        kit::test::waitIdle();
        kit::setCallbacks({});
        kit::test::setScriptedBoxes(false);
        reportPageForms() = ReportPageForms{};
        moduleServices() = ModuleServices{};
        gLeague = LeagueData();
        gReportJump.clear();
        gListFontSet = 1;
        nb_data_loc = saved_[0];
        nb_prog_loc = saved_[1];
        gLeagueAlias = saved_[2];
    }
    hlxtest::TempDir dir_;
    std::vector<std::string> saved_;
    hlxtest::OpenPlayerDatabase playerDatabase_; // the split lists read their markers
};
