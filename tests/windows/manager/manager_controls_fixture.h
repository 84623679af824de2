#pragma once
// The manager controls over a generated league: the main window's fixture
// with the league loaded and the main window open, the manager windows
// registered, and helpers to open FORM4, set the league phase, change the
// rotation and read the league's files and send queue.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/registry_manager.h"
#include "leaguedata/draftcard.h"
#include "leaguedata/teamaccess.h"
#include "platform/strings.h"
#include "server/sendqueue.h"
#include "server/threads.h"
#include "windows/manager/manager_controls.h"
#include "windows/manager/manager_controls_controls.h"
#include "windows/portal/main_window_controls.h"
#include "windows/portal/main_window_fixture.h"

namespace hlxtest {

class ManagerControlsFixture : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        registerManagerWindows();
        // the installed module builds that a team file records
        setVersionInfoSource([] { return std::string("1:1:1:1:1:4"); });
    }
    void TearDown() override
    {
        // the window closes while uploads are held; an upload it started ends
        // before the league goes
        kit::formClose(kManagerControls.name());
        kit::test::waitIdle();
        gSendChangesThread.waitForEnd([] { kit::test::waitIdle(); });
        gThreadsHold.store(false);
        MainWindowFixture::TearDown();
        setVersionInfoSource(nullptr);
    }

    // The league loaded and the main window open, with an empty send queue.
    void load(const LeagueServerEnv& env)
    {
        connect(env);
        datagen::PacketOptions o;
        o.teams = 6;
        o.myTeam = 2;
        installPacket(o);
        FORM2_Display("Form1");
        ASSERT_TRUE(waitFor([] { return kMainWindow.itemCount(MainWindowControl::TeamCombo) == 6; }));
        ASSERT_TRUE(waitFor([] { return !gTradeScanThread.isActive() && !gLogoSyncThread.isActive(); }))
            << "the trade scan or the logo sync never ended";
        sendQueueOverwrite(gLeagueAlias, "");
        setPendingSend(false, std::string());
        // an upload the window starts runs without reaching the server
        gThreadsHold.store(true);
    }

    // The main window's toolbar button opens the manager controls; its start
    // step has taken the snapshot once this returns.
    void openManager()
    {
        ASSERT_TRUE(kit::test::click(kMainWindow, MainWindowControl::Manager));
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formExists(kManagerControls.name()));
    }

    // The phase text: field 4 of the first league setting.
    static void setPhase(const std::string& phase)
    {
        std::vector<std::string> f = splitText(gLeague.gLeagueSetting.get(1), ',');
        while (f.size() < 4)
            f.emplace_back();
        f[3] = phase;
        std::string text;
        for (size_t i = 0; i < f.size(); ++i)
            text += (i ? "," : "") + f[i];
        gLeague.gLeagueSetting.set(1, text);
        // the team file records the phase: it is on disk before the window opens
        ASSERT_EQ(writeTeam(0, ""), 1);
    }

    // Swaps the first two pitchers of the own rotation.
    static void swapRotation()
    {
        const int me = gLeague.gMyTeam;
        const auto first = gLeague.gRotation.get(me, 1);
        gLeague.gRotation.set(me, 1, gLeague.gRotation.get(me, 2));
        gLeague.gRotation.set(me, 2, first);
        ASSERT_NE(gLeague.gRotation.get(me, 1), gLeague.gRotation.get(me, 2));
    }

    // Makes the first pitcher of the own rotation an empty ("OPEN") slot.
    static void emptyFirstStarter()
    {
        const int me = gLeague.gMyTeam;
        gLeague.gPitcherName.set(me, gLeague.gRotation.get(me, 1), std::string("OPEN"));
    }

    static std::string bytesOf(const std::filesystem::path& p)
    {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static std::filesystem::path teamFile() { return teamFilePath(gLeague); }
    static std::filesystem::path cardFile() { return draftCardPath(gLeague); }
    std::filesystem::path leagueFile(const std::string& name) const { return folder() / name; }
    static std::string queue() { return ftpSendQueue("get", ""); }
    static bool queued(char code) { return queue().find(code) != std::string::npos; }
};

} // namespace hlxtest
