#pragma once
// The trade negotiator over a generated four-team league: team 1 is the
// owner's, team 2 is owned by another user, team 3 is league-owned. The
// office windows take their real routines, the stand-in main window the rest.
// Boxes are scripted and recorded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/registry_office.h"
#include "app/window_dispatch.h"
#include "datagen/lib/league_model.h"
#include "engines/rules/tradedesk.h"
#include "frame/globals.h"
#include "kit/fonts.h"
#include "kit/formref_driver.h"
#include "kit/forms.h"
#include "kit/listview.h"
#include "kit/msgbox.h"
#include "kit/testdriver.h"
#include "leaguedata/playerdb_files.h"
#include "leaguedata/programarrays.h"
#include "server/threads.h"
#include "support/datafolder_cache.h"
#include "support/wait.h"
#include "support/window_routes.h"
#include "ui/palette.h"
#include "windows/office/trade_negotiator.h"
#include "windows/office/trade_negotiator_controls.h"
#include "windows/portal/leagueswitch_fixture.h"

namespace hlxtest {

class TradeNegotiatorWindow : public SwitchWindowsFixture {
protected:
    using C = TradeNegotiatorControl;
    static constexpr int kOwner = 1;
    static constexpr int kUserTeam = 2;
    static constexpr int kLeagueTeam = 3;

    void SetUp() override
    {
        SwitchWindowsFixture::SetUp();
        savedProgram_ = nb_prog_loc;
        nb_data_loc = fullDataFolder(); // the player databases the values and cards read
        ASSERT_EQ(openReferenceDatabases(), 0);
        nb_prog_loc = std::string(HLX_SOURCE_DIR) + "/assets/";
        gLeagueAlias = alias();
        gLeagueDir = "Leagues\\" + gLeagueAlias + "\\";
        LeagueModelOptions o;
        o.teams = 4;
        o.seed = 17;
        o.myTeam = kOwner;
        fillLeagueModel(gLeague, o);
        createProgramArrays();
        gLeague.gPacketId = "2026.45";
        gLeague.gCustomLeague = 0;
        gLeague.gDraftPickTrading = "Y";
        gLeague.gOwnerContact = "me@example.test|O'Neil|x";
        gLeague.gLeagueInfo.set(21, "N:N");
        gLeague.gTeamOwnership.set(kUserTeam, "them@example.test|Brandt|x");
        gLeague.gTeamOwnership.set(kLeagueTeam, "office@example.test|League Owned|x");
        gLeague.gTeamOwnership.set(4, "four@example.test|Cole|x");
        definePalette();
        // the colours the program defines as it starts that the window's
        // texts stand in: the menu colour on the dark grey
        kit::defineSystemColor(32, 4);
        kit::defineColor(36, 46, 46, 46);
        registerOfficeWindows();
        routeWindows({[](const std::string& form) { return form == kTradeNegotiator.name(); }, EZ_DesignWindow,
                      EZ_Events, StandInWindows::design, StandInWindows::events});
        kit::test::setScriptedBoxes(true);
        kit::test::clearScriptedAnswers();
        kit::test::takeRecordedBoxes();
        gTradeDesk.clear();
    }
    void TearDown() override
    {
        kit::test::closeAllForms();
        kit::test::waitIdle();
        gTradeScanThread.join();
        // the boxes stay scripted: the whole test process runs so
        gTradeDesk.clear();
        gReportJump.clear(); // a stats button's jump is the reports window's to take
        closeReferenceDatabases();
        nb_prog_loc = savedProgram_;
        SwitchWindowsFixture::TearDown();
    }
    virtual std::string alias() const { return "Tradeville"; }

    // Opens the window on offer entry `index` (-1 a new offer).
    void open(int index = -1)
    {
        openTradeNegotiator(index, "FORM2");
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formExists(kTradeNegotiator.name()));
    }
    bool isOpen() const { return kit::formExists(kTradeNegotiator.name()); }
    int rows(C list) const { return kTradeNegotiator.call(kit::lvRowCount, list); }

    // Chooses the partner and waits until the lists are in.
    void choose(int team)
    {
        ASSERT_TRUE(kit::test::chooseItem(kTradeNegotiator, C::Partner, team));
        ASSERT_TRUE(waitFor([this] { return kTradeNegotiator.enabled(C::Send) && rows(C::TheirPlayers) > 0; }));
        kit::test::waitIdle();
    }
    bool drag(C list, int row, C target)
    {
        const bool ok = kit::test::dragAndDrop(kTradeNegotiator.name(), kTradeNegotiator.id(list), row,
                                               kTradeNegotiator.name(), kTradeNegotiator.id(target), 10, 10);
        kit::test::waitIdle();
        return ok;
    }
    // The list row of the partner's pick of that round, -1 when none.
    static int theirPickRow(int round)
    {
        int listRow = -1;
        for (int r = 0; r <= 24; ++r) {
            const std::string key = gTradeDesk.gTradePicksB.value(0, r);
            if (key.empty())
                continue;
            ++listRow;
            if (key.find("-" + std::to_string(round) + "-") != std::string::npos)
                return listRow;
        }
        return -1;
    }
    static void answerOk(size_t boxes)
    {
        for (size_t i = 0; i < boxes; ++i)
            kit::test::scriptAnswer("OK");
    }
    static std::vector<std::string> boxTexts()
    {
        std::vector<std::string> out;
        for (const auto& b : kit::test::takeRecordedBoxes())
            out.push_back(b.title + ": " + kit::msgBoxShownText(b.text));
        return out;
    }

    std::string savedProgram_;
};

} // namespace hlxtest
