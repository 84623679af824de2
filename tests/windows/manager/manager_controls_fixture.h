#pragma once
// The manager controls over a generated league: the main window's fixture
// with the league loaded and the main window open, the manager windows
// registered, and helpers to open FORM4, set the league phase, change the
// rotation and read the league's files and send queue.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/registry_manager.h"
#include "engines/rules/diagnostics.h"
#include "engines/rules/layerfill.h"
#include "engines/rules/lineupcheck.h"
#include "engines/rules/upcoming.h"
#include "leaguedata/draftcard.h"
#include "leaguedata/programarrays.h"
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
        // the program's own arrays as start-up makes them (the tabs' row slots)
        createProgramArrays();
        registerManagerWindows();
        // the installed module builds that a team file records
        setVersionInfoSource([] { return std::string("1:1:1:1:1:4"); });
    }
    void TearDown() override
    {
        // the window closes while uploads are held; an upload it started ends
        // before the league goes. Its closing tells of the unfinished lineups
        // a test left in the plans, and the box is answered.
        if (kit::formExists(kManagerControls.name()))
            kit::test::scriptAnswer("OK");
        kit::formClose(kManagerControls.name());
        kit::test::waitIdle();
        gSendChangesThread.waitForEnd([] { kit::test::waitIdle(); });
        gThreadsHold.store(false);
        MainWindowFixture::TearDown();
        setVersionInfoSource(nullptr);
    }

    // The packet options of the league load() installs.
    static datagen::PacketOptions leagueOptions(int simDay = 0)
    {
        datagen::PacketOptions o;
        o.teams = 6;
        o.myTeam = 2;
        o.simDay = simDay;
        return o;
    }

    // The league loaded and the main window open, with an empty send queue;
    // its results of day `simDay` (0: the day the packet draws), the owner's
    // daily row ManagerSlots::kUnfinishedDailyRow left unfinished on request.
    void load(const LeagueServerEnv& env, int simDay = 0, bool unfinishedDailyRow = false)
    {
        connect(env);
        datagen::PacketOptions o = leagueOptions(simDay);
        o.unfinishedDailyRow = unfinishedDailyRow;
        installPacket(o);
        FORM2_Display("Form1");
        kit::test::waitIdle(); // the packet waiting at the opening is in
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

    // A home-and-away plan whose home lineup is empty (the lineup box's case).
    static void emptyHomeLineup()
    {
        gLeague.gLineupPlanMode = 0;
        for (int o = 1; o <= 9; ++o) {
            gLeague.gLineupSlot.set(1, o, -1);
            gLeague.gLineupPos.set(1, o, -1);
        }
    }

    // The own rotation, bullpen and batting roster made to pass the rule
    // checks: rested, active, signed starters; no bullpen roles; eight
    // starters that may each play one position; no substitutions or platoons.
    static void makeRosterPassTheRules()
    {
        LeagueData& d = gLeague;
        const int me = d.gMyTeam;
        d.gCloserSlot = 18;
        d.gSetUpSlot = 18;
        d.gMopUpSlot = 18;
        for (int p = 1; p <= d.gRotationSize.get(me); ++p) {
            const int s = d.gRotation.get(me, p);
            if (d.gPitcherName.get(me, s) == "OPEN")
                d.gPitcherName.set(me, s, "Starter " + std::to_string(p));
            d.gRosterPitcherActive.set(s, 1);
            d.gPitcherContract.set(me, 0, s, 1);
            d.gRosterPitcherStartOk.set(s, 1);
            d.gPitcherRealPlay.set(me, s, 0);
            d.gPitcherFat.set(me, s, 9);
        }
        d.gActiveRosterLimit = "99";
        for (int s = 0; s <= d.brLimit; ++s) {
            d.gRosterSubEnabled.set(s, 0);
            d.gRosterPlatoon.set(s, 0);
        }
        for (int pos = 2; pos <= 9; ++pos) {
            const int s = pos - 2;
            if (d.gBatterName.get(me, s) == "OPEN")
                d.gBatterName.set(me, s, "Starter " + std::to_string(pos));
            d.gRosterBatterActive.set(s, 1);
            d.gBatterContract.set(me, 0, s, 1);
            d.gRosterBatterStart.set(s, 0);
            d.gBatterPosPermit.set(s, pos, 1);
        }
        for (const int mode : {2, 1, 3})
            ASSERT_EQ(fieldOfText(diagnostics(mode, 0, 0).text, 2, '|'), "PASS") << "mode " << mode;
    }

    // Every plan the lineup check reads made sound: the first nine listed
    // batters at C, 1B, 2B, 3B, SS, LF, CF, RF and DH, active, signed,
    // allowed to start and to play their position, in the four split plans
    // (the Left-Right pair in force) and in every daily row the check covers;
    // the later rows hold no plan. The team rules still pass.
    static void makeLineupsPass()
    {
        LeagueData& d = gLeague;
        const int me = d.gMyTeam;
        const std::vector<int> slots = lineupBatterSlots(d);
        ASSERT_GE(slots.size(), 9u);
        for (int o = 1; o <= 9; ++o) {
            const int s = slots[static_cast<size_t>(o - 1)];
            d.gRosterBatterActive.set(s, 1);
            d.gBatterContract.set(me, 0, s, 1);
            d.gRosterBatterStart.set(s, 0);
            if (o <= 8)
                d.gBatterPosPermit.set(s, o + 1, 1);
        }
        const int days = diagGamesToCheck(2);
        d.gLineupPlanMode = 1;
        for (int o = 1; o <= 9; ++o) {
            const int s = slots[static_cast<size_t>(o - 1)];
            for (int c = 1; c <= 4; ++c) {
                d.gLineupSlot.set(c, o, s);
                d.gLineupPos.set(c, o, o + 1);
            }
            for (int r = 0; r <= 15; ++r) {
                d.gLineupPlanSlot.set(r, o, r <= days ? s : -1);
                d.gLineupPlanPos.set(r, o, r <= days ? o + 1 : -1);
            }
        }
        const LineupDiagnosticResult check = lineupDiagnostic(false, 0);
        ASSERT_EQ(fieldOfText(check.text(), 2, '|'), "PASS") << check.issues;
        for (const int mode : {2, 1, 3})
            ASSERT_EQ(fieldOfText(diagnostics(mode, 0, 0).text, 2, '|'), "PASS") << "mode " << mode;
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
