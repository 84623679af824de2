#pragma once
// Stand-in windows for the main window's switches and timer: a FORM2 with the
// controls they touch, a launcher FORM1 with its status text, league selector
// and exit button, and (on request) a manager controls FORM4 and a dashboard
// FORM23. Every posted event that reaches them is recorded as
// "FORM/control=value". The events of the stand-in FORM2's controls named in
// realControls() go to the real main window's events routine instead, as the
// kit sends them to the real window. The registry lives in a temporary folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "frame/globals.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "kit/msgbox.h"
#include "kit/formref_driver.h"
#include "kit/testdriver.h"
#include "kit/timers.h"
#include "leaguedata/leaguearrays.h"
#include "server/leagueloader.h"
#include "server/sendqueue.h"
#include "server/threads.h"
#include "server/tradescan.h"
#include "windows/portal/main_window_notices.h"
#include "windows/portal/main_window_timer.h"
#include "support/tempdir.h"
#include "windows/portal/launcher_window_controls.h"
#include "windows/portal/main_window_controls.h"

namespace hlxtest {

struct StandInWindows {
    static std::vector<std::string>& posts()
    {
        static std::vector<std::string> p;
        return p;
    }
    // Called for every posted event before it is recorded (a test's hook).
    static std::function<void(const std::string& form, int control, int value)>& onPost()
    {
        static std::function<void(const std::string&, int, int)> f;
        return f;
    }

    // Controls of the stand-in FORM2 whose events reach the real main window's events routine.
    static std::vector<MainWindowControl>& realControls()
    {
        static std::vector<MainWindowControl> c;
        return c;
    }

    static void design(const std::string& form)
    {
        using kit::ControlKind;
        double row = 0;
        auto make = [&](int id, ControlKind kind) {
            // one row each, the bulb a little larger, so that nothing overlaps
            const double height = id == 230 ? 3 : 1;
            kit::controlCreate(form, id, kind, "", 1, row + 0.5, id == 230 ? 4 : 20, height);
            row += height + 0.5;
        };
        if (form == "FORM2") {
            make(100, ControlKind::MultiLineText);
            make(110, ControlKind::Button);
            make(215, ControlKind::Label);
            make(220, ControlKind::Button);
            make(230, ControlKind::Picture);
            make(235, ControlKind::Button);
            make(240, ControlKind::Button);
            make(245, ControlKind::Canvas);
            make(250, ControlKind::ComboBox);
            make(255, ControlKind::ComboBox);
            make(260, ControlKind::Label);
            make(265, ControlKind::MultiLineText);
            make(270, ControlKind::MultiLineText);
            make(285, ControlKind::Canvas);
        } else if (form == "FORM1") {
            make(115, ControlKind::Label);
            make(250, ControlKind::ComboBox);
            make(255, ControlKind::Button);
        } else if (form == "FORM23") {
            make(320, ControlKind::Button);
            make(335, ControlKind::Button);
            make(350, ControlKind::Button);
        }
    }
    static void events(std::string& form, int& cid, int& cmsg, int& cval, int& cancel)
    {
        if (form == kMainWindow.name() &&
            std::find(realControls().begin(), realControls().end(), static_cast<MainWindowControl>(cid)) !=
                realControls().end()) {
            mainWindow().events(cid, cmsg, cval, cancel);
            return;
        }
        if (form == "FORM2" && cid == kResultRoadGuiControl && cmsg == kit::EvPosted) {
            runPendingGuiCall();
            return;
        }
        if (cmsg != kit::EvPosted)
            return;
        std::string name = form;
        std::transform(name.begin(), name.end(), name.begin(), ::toupper);
        if (onPost())
            onPost()(name, cid, cval);
        posts().push_back(name + "/" + std::to_string(cid) + "=" + std::to_string(cval));
    }
};

class SwitchWindowsFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::setenv("HLX_REGISTRY_DIR", (tmp_.path() / "reg").c_str(), 1);
        nb_data_loc = (tmp_.path() / "data").string() + "/";
        installProgramNoticeSink(); // the server threads' notices reach the stand-in windows
        createLeagueArrays(gLeague);
        gAdminMode = 0;
        gAdminPhrase.clear();
        gThreadsHold = false;
        setPendingSend(false, "");
        setStatusLog("");
        StandInWindows::posts().clear();
        StandInWindows::onPost() = nullptr;
        StandInWindows::realControls().clear();
        // what the main window's timer acts on when a test lets its ticks
        // through: no trade scan still running, no alert of a scan another
        // test ran waiting to be shown, no periodic scan or run-time cap due
        gTradeScanThread.waitForEnd([] { kit::test::waitIdle(); });
        clearTradeScanAlert();
        gTradeScanTicks = 0;
        gTradeScanCount = 0;
        kit::setCallbacks({nullptr, StandInWindows::design, StandInWindows::events});
        kit::formCreate("FORM1", "launcher", 0, 0, 60, 20);
        kit::formCreate("FORM2", "main", 0, 0, 60, 40);
    }
    void TearDown() override
    {
        kit::test::closeAllForms();
        kit::test::waitIdle();
        // a scan a test started ends here and leaves no alert to the next test
        gTradeScanThread.waitForEnd([] { kit::test::waitIdle(); });
        kit::setCallbacks({});
        StandInWindows::onPost() = nullptr;
        StandInWindows::realControls().clear();
        clearTradeScanAlert();
        gTradeScanTicks = 0;
        gTradeScanCount = 0;
        gThreadsHold = false;
        gAdminMode = 0;
        gAdminPhrase.clear();
        setPendingSend(false, "");
        ::unsetenv("HLX_REGISTRY_DIR");
        nb_data_loc.clear();
        gLeagueAlias.clear();
        gLeagueDir.clear();
        createLeagueArrays(gLeague);
    }

    // Posted events delivered so far.
    static std::vector<std::string> deliveredPosts()
    {
        kit::test::waitIdle();
        return StandInWindows::posts();
    }
    static void clearPosts()
    {
        kit::test::waitIdle();
        StandInWindows::posts().clear();
    }
    static bool wasPosted(const std::string& p)
    {
        const auto v = deliveredPosts();
        return std::find(v.begin(), v.end(), p) != v.end();
    }

    TempDir tmp_;
};

} // namespace hlxtest
