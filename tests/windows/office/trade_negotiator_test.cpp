// The trade negotiator FORM7 offscreen: opening a new offer, the partner
// choice, drags into the slots, the league-owned partner's rules, Randomize,
// the assessment and the send's refusals (no league server: nothing is sent).
#include <algorithm>
#include <atomic>
#include <chrono>
#include <regex>
#include <thread>
#include <utility>

#include "trade_negotiator_fixture.h"
#include "engines/rules/tradelist.h"
#include "frame/startup.h"
#include "kit/canvas.h"
#include "kit/fonts.h"
#include "kit/formstyle.h"
#include "kit/timers.h"
#include "leaguedata/teamnames.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "ui/palette.h"
#include "support/real_pointer.h"
#include "support/scope_exit.h"
#include "ui/module_services.h"
#include "engines/rules/tradedesk.h"
#include "engines/rules/tradestr.h"
#include "engines/stats/teamname.h"
#include "windows/office/tradepainters.h"

namespace {

using hlxtest::TradeNegotiatorWindow;
using C = TradeNegotiatorControl;
const auto& W = kTradeNegotiator;

} // namespace

TEST(TradeNegotiatorRules, AnswerButtonsFollowTheStateAndTheRecordsCodes)
{
    struct Case {
        int state;
        const char* record;
        TradeAnswerButtons expected; // send, withdraw, accept, refuse
    } const cases[] = {
        {0, "", {true, false, false, false}},
        {1, "L^I~{OR-1}|{DS}|~a~b", {true, true, false, false}},
        {1, "L^I~{SE}{OR-1}|{DS}|~a~b", {false, true, false, false}},
        {1, "L^I~{SE}{OR-1}{WI}|{DS}|~a~b", {false, false, false, false}},
        {1, "L^I~{SE}{OR-1}|{DS}{AC}|~a~b", {false, false, false, false}},
        {1, "L^I~{SE}{OR-1}|{DS}{RF}|~a~b", {false, false, false, false}},
        {2, "L^I~{SE}{OR-1}|{DS}|~a~b", {false, false, true, true}},
        {2, "L^I~{SE}{OR-1}|{DS}{RE}|~a~b", {false, false, true, true}},
        {2, "L^I~{SE}{OR-1}|{DS}{AC}|~a~b", {false, false, false, false}},
        {2, "L^I~{SE}{OR-1}|{DS}{RF}|~a~b", {false, false, false, false}},
        {2, "L^I~{SE}{OR-1}{WI}|{DS}|~a~b", {false, false, false, false}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tradeAnswerButtons(c.state, c.record), c.expected) << c.state << " " << c.record;
}

TEST(TradeNegotiatorRules, StateOfAnOfferEntry)
{
    EXPECT_EQ(tradeDraftStateOf("", 2, 4), 0);
    EXPECT_EQ(tradeDraftStateOf("|{DS}|{OR-1}|", 2, 4), 0); // a team list alone is an unused entry
    EXPECT_EQ(tradeDraftStateOf("L^I~|{SE}{OR-1}|{DS}||~a~b", 2, 4), 1);
    EXPECT_EQ(tradeDraftStateOf("L^I~|{DS}|{SE}{OR-1}||~a~b", 2, 4), 2);
}

TEST(TradeNegotiatorRules, UnitsAndNote)
{
    for (const char* good : {"", "0", "100", " 25 ", "999999"})
        EXPECT_TRUE(tradeUnitsValid(good)) << good;
    for (const char* bad : {"1.5", "-3", "1,000", "5~", "12;3", "abc", "1234567", "5^"})
        EXPECT_FALSE(tradeUnitsValid(bad)) << bad;
    EXPECT_EQ(tradeNoteOf("Here you can write a note to the recipient of your offer."), "");
    EXPECT_EQ(tradeNoteOf("He said \"deal\" and it's C:\\tmp"), "He said `deal` and it`s C:\\tmp");
    EXPECT_EQ(tradeNoteOf("Here you can ... Here you can"), "Here you can ... Here you can");
}

TEST_F(TradeNegotiatorWindow, NewOfferOpensWaitingForAPartner)
{
    open();
    EXPECT_EQ(gTradeDraftState, 0);
    const std::vector<std::string> items = W.items(C::Partner);
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0], "None");
    EXPECT_EQ(items[kOwner], "----------");
    EXPECT_EQ(items[kUserTeam], gLeague.gTeamName.get(kUserTeam));
    EXPECT_EQ(W.selected(C::Partner), 0);
    // the owner knows the offer by what it is, not by the record's drawn name
    EXPECT_EQ(W.text(C::OfferName), "New offer");
    EXPECT_EQ(W.text(C::Status), "To get started, select a trade partner.");
    for (C c : {C::Accept, C::Refuse, C::Withdraw})
        EXPECT_FALSE(W.enabled(c));
    EXPECT_TRUE(W.enabled(C::Send));
    // the owner's own players and picks are listed at once, the partner's after the choice
    EXPECT_GT(rows(C::OurPlayers), 0);
    EXPECT_GT(rows(C::OurPicks), 0);
    EXPECT_EQ(rows(C::TheirPlayers), 0);
    EXPECT_EQ(rows(C::TheirPicks), 0);
    // nothing assessed: both values zero
    ASSERT_TRUE(kit::test::click(W, C::Assess));
    EXPECT_EQ(gTradeValueGive, 0);
    EXPECT_EQ(gTradeValueGet, 0);
    EXPECT_EQ(tradeMeterVerdict(gTradeValueGive, gTradeValueGet), "No assets assessed");
}

TEST_F(TradeNegotiatorWindow, LeagueSettingsDisablePickListsAndRandomize)
{
    struct Case {
        const char* pickTrading;
        const char* info21;
        bool picks, randomize;
    } const cases[] = {{"Y", "N:N", true, true}, {"N", "N:N", false, true}, {"Y", "N:Y", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pickTrading) + " " + c.info21);
        gLeague.gDraftPickTrading = c.pickTrading;
        gLeague.gLeagueInfo.set(21, c.info21);
        open();
        EXPECT_EQ(W.enabled(C::OurPicks), c.picks);
        EXPECT_EQ(W.enabled(C::TheirPicks), c.picks);
        EXPECT_EQ(W.enabled(C::RandomizeTheir1), c.randomize);
        EXPECT_EQ(W.enabled(C::RandomizeTheir2), c.randomize);
        kit::formClose(W.name());
        kit::test::waitIdle();
    }
}

TEST_F(TradeNegotiatorWindow, OwnTeamOrNoneIsNoPartnerAndAPartnerIsChosenOnce)
{
    open();
    for (int index : {kOwner, 0}) {
        ASSERT_TRUE(kit::test::chooseItem(W, C::Partner, index));
        kit::test::waitIdle();
        EXPECT_EQ(W.selected(C::Partner), 0);
        EXPECT_EQ(gTradeDesk.gTradePartnerChoice, 0);
        EXPECT_TRUE(W.enabled(C::Partner));
        EXPECT_EQ(rows(C::TheirPlayers), 0);
    }
    choose(kUserTeam);
    EXPECT_EQ(gTradeDesk.gTradePartnerChoice, kUserTeam);
    EXPECT_FALSE(W.enabled(C::Partner));
    // the partner's name, greyed, still reads on the face drawn under it
    EXPECT_GE(kit::test::shownTextContrast(W.name(), W.id(C::Partner)), 4.5);
    EXPECT_EQ(W.text(C::TheirAssets), gLeague.gTeamName.get(kUserTeam));
    EXPECT_EQ(W.text(C::OfferName), "New offer to " + trimBlanks(gLeague.gTeamName.get(kUserTeam)));
    EXPECT_GT(rows(C::TheirPlayers), 0);
    EXPECT_EQ(W.text(C::Status), "After you design your offer, click 'Send'.");
    EXPECT_FALSE(W.visible(C::ScanBusy));
    EXPECT_EQ(gTradeDesk.workingOffer, "{OR-2026.45}|{DS}|||");
    EXPECT_NE(W.text(C::Notes).find("them@example.test."), std::string::npos);
}

// With a partner chosen and both pick lists filled, the status line stands
// whole below the partner's picks whatever size the window is asked to take
// (its design's and smaller ones): the window keeps its design's size, no
// list covers the line and its text is not cut.
TEST_F(TradeNegotiatorWindow, StatusLineStandsWholeBelowThePicksAtEverySize)
{
    open();
    choose(kUserTeam);
    ASSERT_GT(rows(C::TheirPicks), 0);
    ASSERT_GT(rows(C::OurPicks), 0);
    const kit::Place design = kit::formPlaceOf(W.name());
    for (double scale : {1.0, 0.9, 0.8, 0.7}) {
        SCOPED_TRACE(scale);
        kit::formPlace(W.name(), design.column, design.row, design.width * scale, design.height * scale);
        kit::test::waitIdle();
        const kit::Place now = kit::formPlaceOf(W.name());
        EXPECT_DOUBLE_EQ(now.width, design.width);
        EXPECT_DOUBLE_EQ(now.height, design.height);
        const kit::Place status = W.placeOf(C::Status);
        for (C list : {C::OurPicks, C::TheirPicks}) {
            const kit::Place l = W.placeOf(list);
            const bool across = l.column < status.column + status.width && status.column < l.column + l.width;
            EXPECT_FALSE(across && l.row + l.height > status.row) << "a picks list reaches into the status line";
        }
        // cut by its box or by the window's edge (its colours are the palette's, not this test's)
        for (const kit::test::LayoutProblem& p : kit::test::layoutCheck(W.name()))
            if (p.kind == "text" || p.kind == "edge") {
                EXPECT_NE(p.control, W.id(C::Status)) << kit::test::layoutProblemLine(W.name(), p);
            }
    }
}

// The table keeps the size its controls are placed for: asked larger (as
// maximised) or smaller, it stays whole, every control within it.
TEST_F(TradeNegotiatorWindow, TheTableKeepsTheSizeItsControlsArePlacedFor)
{
    open();
    choose(kUserTeam);
    const std::string f = W.name();
    const kit::Place designed = kit::formPlaceOf(f);
    for (const auto& [width, height] : {std::pair{200.75, 60.0}, std::pair{125.75, 36.25}}) {
        SCOPED_TRACE(width);
        kit::formPlace(f, designed.column, designed.row, width, height);
        kit::test::waitIdle();
        const kit::Place now = kit::formPlaceOf(f);
        EXPECT_DOUBLE_EQ(now.width, designed.width);
        EXPECT_DOUBLE_EQ(now.height, designed.height);
        for (C c : {C::TheirPlayersTitle, C::TheirPlayers, C::TheirPicks, C::Status, C::Send, C::Accept, C::Refuse,
                    C::Done, C::Cancel, C::Notes, C::Abbreviations}) {
            const kit::Place p = kit::controlPlaceOf(f, W.id(c));
            EXPECT_LE(p.column + p.width, now.width + 0.01) << static_cast<int>(c);
            EXPECT_LE(p.row + p.height, now.height + 0.01) << static_cast<int>(c);
        }
        // the status line stands below the picks list, not under it
        const kit::Place picks = kit::controlPlaceOf(f, W.id(C::TheirPicks)), status = kit::controlPlaceOf(f, W.id(C::Status));
        EXPECT_LE(picks.row + picks.height, status.row);
    }
}

// A pick's tile shortens its original holder's name as the system does
// ("Bay.dmirals Pick"): under the real pointer each tile tips the pick with
// the holder's whole name over what the list is for, and a pick dropped into
// its slot (where the name is shortened too) tips the same whole text; an
// empty slot tips nothing.
TEST_F(TradeNegotiatorWindow, PickTilesAndSlotsTipTheHoldersWholeName)
{
    const char* const names[] = {"", "Bay City Admirals", "Granton Monarchs", "Port Ellis Pilots",
                                 "Clearwater Pioneers"};
    for (int t = 1; t <= 4; ++t)
        gLeague.gTeamName.set(t, names[t]);
    open();
    choose(kUserTeam);
    const std::string f = W.name();
    struct Side {
        C list;
        int side; // of the pick arrays
    };
    int shortened = 0;
    for (const Side& sd : {Side{C::OurPicks, 1}, Side{C::TheirPicks, 0}}) {
        std::vector<std::string> keys; // the list's rows in array order, empty entries left out
        for (int r = 0; r <= 24; ++r)
            if (!gTradeDesk.gTradePicksB.value(sd.side, r).empty())
                keys.push_back(gTradeDesk.gTradePicksB.value(sd.side, r));
        ASSERT_EQ(static_cast<int>(keys.size()), rows(sd.list));
        ASSERT_FALSE(keys.empty());
        // the rows the list shows at its top
        for (int row = 0; row < std::min<int>(3, static_cast<int>(keys.size())); ++row) {
            const std::string holder = names[textToInt(fieldOfText(keys[size_t(row)], 3, '-'))];
            const std::string tile = W.call(kit::lvCell, sd.list, row, 1);
            SCOPED_TRACE(tile);
            EXPECT_EQ(tile, shortTeamNameFor(holder, 12, gLeague.gCareerMode == 1) + " Pick") << "the system's short form kept";
            if (tile.find(holder) == std::string::npos)
                ++shortened;
            const std::string whole = draftPickWholeTextOf(gLeague, keys[size_t(row)]);
            EXPECT_NE(whole.find("," + holder + " Pick"), std::string::npos) << whole;
            int x = 0, y = 0;
            ASSERT_TRUE(kit::test::itemPlace(f, W.id(sd.list), row, x, y));
            EXPECT_EQ(hlxtest::restPointerForTip(f, W.id(sd.list), x, y), whole + "\nDrag Picks into Draft Pick Slots");
        }
    }
    EXPECT_GT(shortened, 0) << "a tile whose holder's name is shortened";

    // the slots: empty, then with the partner's first pick in it
    int w = 0, h = 0;
    ASSERT_TRUE(kit::canvasSize(f, W.id(C::TheirPick), w, h));
    EXPECT_EQ(hlxtest::restPointerForTip(f, W.id(C::TheirPick), w / 2, h / 2), "");
    ASSERT_TRUE(drag(C::TheirPicks, 0, C::TheirPick));
    const std::string key = gTradeDesk.gTradeOfferPicksB.get(1);
    ASSERT_FALSE(key.empty());
    EXPECT_EQ(hlxtest::restPointerForTip(f, W.id(C::TheirPick), w / 2, h / 2), draftPickWholeTextOf(gLeague, key));
}

// Both teams' badges stand whole: a team without a logo picture shows its
// initials in the badge font, and the badge canvas holds them uncut.
TEST_F(TradeNegotiatorWindow, BothTeamsBadgesHoldTheirInitialsWhole)
{
    defineBadgeFont();
    open();
    choose(kUserTeam);
    const struct {
        C canvas;
        int team;
    } cases[] = {{C::OurLogo, gLeague.gMyTeam}, {C::TheirLogo, kUserTeam}};
    for (const auto& c : cases) {
        SCOPED_TRACE("team " + std::to_string(c.team));
        EXPECT_TRUE(W.visible(c.canvas));
        int w = 0, h = 0;
        ASSERT_TRUE(W.call(kit::canvasSize, c.canvas, w, h));
        const std::string initials = teamInitials(trimBlanks(gLeague.gTeamName.get(c.team)));
        ASSERT_FALSE(initials.empty());
        int tw = 0, th = 0;
        kit::textSize(initials, 799, tw, th);
        // inside the badge's two outline pixels on each side
        EXPECT_LE(tw, w - 4) << initials;
        EXPECT_LE(th, h - 4) << initials;
    }
}

TEST_F(TradeNegotiatorWindow, DropsFillTheirSlotsAndRandomizeMarksOnlyAFilledSlot)
{
    open();
    choose(kUserTeam);
    // Randomize beside an empty slot changes nothing
    ASSERT_TRUE(kit::test::click(W, C::RandomizeTheir1));
    EXPECT_EQ(gTradeDesk.gTradeOfferPlayersB.get(1), "");
    // a drop onto the wrong side's slot changes nothing
    ASSERT_TRUE(drag(C::OurPlayers, 0, C::TheirPlayer1));
    EXPECT_EQ(gTradeDesk.gTradeOfferPlayersB.get(1), "");

    ASSERT_TRUE(drag(C::OurPlayers, 0, C::OurPlayer1));
    EXPECT_EQ(gTradeDesk.gTradeOfferPlayersA.get(1), gTradeDesk.gTradePlayersB.get(0, 0));
    // their players: the Randomize button follows the key's mark
    int marked = -1, unmarked = -1;
    for (int r = 0; r < rows(C::TheirPlayers); ++r) {
        const bool star = gTradeDesk.gTradePlayersB.get(1, r).find('*') != std::string::npos;
        (star ? marked : unmarked) = r;
    }
    ASSERT_GE(marked, 0);
    if (unmarked >= 0) {
        ASSERT_TRUE(drag(C::TheirPlayers, unmarked, C::TheirPlayer1));
        EXPECT_FALSE(W.enabled(C::RandomizeTheir1));
    }
    ASSERT_TRUE(drag(C::TheirPlayers, marked, C::TheirPlayer1));
    EXPECT_TRUE(W.enabled(C::RandomizeTheir1));
    ASSERT_TRUE(kit::test::click(W, C::RandomizeTheir1));
    EXPECT_NE(gTradeDesk.gTradeOfferPlayersB.get(1).find("[R]"), std::string::npos);
    EXPECT_EQ(gTradeDesk.gTradeOfferPlayersB.get(1).find('*'), std::string::npos);
    EXPECT_FALSE(W.enabled(C::RandomizeTheir1));
    // the assessment counts both sides; the clear empties the slot again
    kit::test::waitIdle();
    EXPECT_GT(gTradeValueGive + gTradeValueGet, 0);
    const int get = gTradeValueGet;
    ASSERT_TRUE(kit::test::click(W, C::ClearTheir1));
    kit::test::waitIdle();
    EXPECT_EQ(gTradeDesk.gTradeOfferPlayersB.get(1), "");
    EXPECT_LT(gTradeValueGet, get);
}

TEST_F(TradeNegotiatorWindow, LeagueOwnedPartnerRefusesFirstRoundPicksAndMoreThan100Units)
{
    struct Case {
        int partner;
        int round;             // the partner's pick dragged
        const char* units;     // typed into their units
        bool pickPlaced;
        const char* unitsAfter;
        std::vector<std::string> boxes;
    };
    const std::string partner = gLeague.gTeamName.get(kLeagueTeam);
    const std::string title = "Message from the " + partner.substr(partner.rfind("The ", 0) == 0 ? 4 : 0);
    const Case cases[] = {
        {kLeagueTeam, 1, "101", false, "",
         {"Commissioner's Rule: As a league-owned team, we are not permitted to surrender 1st round picks.",
          title + ": As a league-owned team, we are not permitted to surrender more than 100 units in a trade we did "
                  "not initiate."}},
        {kLeagueTeam, 2, "100", true, "100",
         {title + ": As a league-owned team we must let you know that, should we be acquired by a new owner, this "
                  "draft pick will be recalled by the commissioner."}},
        {kUserTeam, 1, "101", true, "101", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.partner) + " round " + std::to_string(c.round));
        gTradeDesk.clear();
        open();
        choose(c.partner);
        const int row = theirPickRow(c.round);
        ASSERT_GE(row, 0);
        answerOk(c.boxes.size());
        ASSERT_TRUE(drag(C::TheirPicks, row, C::TheirPick));
        EXPECT_EQ(gTradeDesk.gTradeOfferPicksB.get(1).empty(), !c.pickPlaced);
        ASSERT_TRUE(kit::test::typeText(W, C::TheirUnits, c.units));
        kit::test::waitIdle();
        EXPECT_EQ(W.text(C::TheirUnits), c.unitsAfter);
        EXPECT_EQ(boxTexts(), c.boxes);
        kit::formClose(W.name());
        kit::test::waitIdle();
    }
}

TEST_F(TradeNegotiatorWindow, SendRefusesAnOfferItCannotWrite)
{
    struct Case {
        const char* what;
        int partner;      // 0: none chosen
        int ourPlayers;   // players dragged into our slots (the same row twice for 2)
        const char* ours; // our units
        const char* theirs;
        const char* box;
        bool staysOpen;
    } const cases[] = {
        {"no partner", 0, 0, "5", "5", "Please select a trade partner before sending this offer.", true},
        {"same player twice", kUserTeam, 2, "", "5",
         "The same player stands in both player slots of one side. Please empty one of them before sending this "
         "offer.",
         true},
        {"units not whole", kUserTeam, 0, "1.5", "5",
         "Financial units must be whole numbers (digits only). Please correct them before sending this offer.", true},
        {"nothing from them", kUserTeam, 0, "5", "",
         "You haven't specified anything to trade, so this trade cannot be sent and we are aborting the trade.",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gTradeDesk.clear();
        open();
        if (c.partner)
            choose(c.partner);
        for (int i = 0; i < c.ourPlayers; ++i)
            ASSERT_TRUE(drag(C::OurPlayers, 0, i == 0 ? C::OurPlayer1 : C::OurPlayer2));
        for (const auto& [box, units] : {std::pair{C::OurUnits, c.ours}, std::pair{C::TheirUnits, c.theirs}})
            if (*units) {
                ASSERT_TRUE(kit::test::typeText(W, box, units));
            }
        kit::test::waitIdle();
        kit::test::takeRecordedBoxes();
        answerOk(1);
        ASSERT_TRUE(kit::test::click(W, C::Send));
        kit::test::waitIdle();
        EXPECT_EQ(boxTexts(), std::vector<std::string>{std::string("Trade Send Alert!: ") + c.box});
        EXPECT_EQ(isOpen(), c.staysOpen);
        EXPECT_EQ(gTradeDraftState, 0);
        if (isOpen()) {
            kit::formClose(W.name());
            kit::test::waitIdle();
        }
    }
}

TEST_F(TradeNegotiatorWindow, OpenStopsTheTradeAlertTimerAndClosingRestartsIt)
{
    kit::timerStart("FORM2", 3, 10000);
    open();
    EXPECT_FALSE(kit::timerRunning("FORM2", 3));
    // the player reports are not there yet: their buttons stay disabled
    for (C c : {C::StatsOur1, C::StatsOur2, C::StatsTheir1, C::StatsTheir2})
        EXPECT_FALSE(W.enabled(c));
    ASSERT_TRUE(kit::test::click(W, C::Done));
    kit::test::waitIdle();
    EXPECT_FALSE(isOpen());
    EXPECT_TRUE(kit::timerRunning("FORM2", 3));
}

// With the statistical reports there, the Stats buttons are enabled; beside
// an empty slot a click asks nothing, beside a filled one it asks for the
// player's statistics with the jump the slot's key gives.
TEST_F(TradeNegotiatorWindow, StatsButtonsAskForTheSlotPlayersStatistics)
{
    // the stand-in opens no reports window, which would take the jump the button leaves for it
    const hlxtest::AtScopeEnd empty([] {
        moduleServices().reports = nullptr;
        gReportJump.clear();
    });
    std::vector<std::string> asked;
    moduleServices().reports = [&asked](const std::string& parent, const std::string& jump) {
        asked.push_back(parent + "/" + jump);
    };
    open();
    choose(kUserTeam);
    for (C c : {C::StatsOur1, C::StatsOur2, C::StatsTheir1, C::StatsTheir2})
        EXPECT_TRUE(W.enabled(c)) << W.id(c);
    ASSERT_TRUE(kit::test::click(W, C::StatsOur1));
    EXPECT_TRUE(asked.empty());
    ASSERT_TRUE(drag(C::OurPlayers, 0, C::OurPlayer1));
    ASSERT_TRUE(kit::test::click(W, C::StatsOur1));
    kit::test::waitIdle();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].rfind("/3|", 0), 0u) << asked[0];
    EXPECT_EQ("/" + gReportJump, asked[0]);
}

TEST_F(TradeNegotiatorWindow, FadesInOnlyWhileTheListFontsAreSet)
{
    const int delay = gTransitionDelay, fontSet = gListFontSet;
    const hlxtest::AtScopeEnd restore([&] {
        gTransitionDelay = delay;
        gListFontSet = fontSet;
    });
    gTransitionDelay = 0;
    const struct Case {
        int fontSet;
        std::vector<int> steps;
    } cases[] = {
        {1, {50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100}},
        {0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fontSet);
        gListFontSet = c.fontSet;
        kit::test::takeFadeSteps(W.name());
        open();
        EXPECT_EQ(kit::test::takeFadeSteps(W.name()), c.steps);
        EXPECT_EQ(kit::formOpacity(W.name()), 100) << "the window ends opaque";
        kit::formClose(W.name());
        kit::test::waitIdle();
        ASSERT_FALSE(isOpen());
    }
}

namespace {
std::atomic<bool> gHoldScan{false};
int heldScan(int)
{
    while (gHoldScan.load())
        std::this_thread::yield();
    return 0;
}
} // namespace

TEST_F(TradeNegotiatorWindow, AScanThatDoesNotEndClosesTheWindowWithItsBox)
{
    open();
    gHoldScan = true;
    // the stand-in scan is let go however the test ends, so that a failed
    // assert fails the test instead of leaving the fixture's join waiting
    const hlxtest::AtScopeEnd release([] {
        gHoldScan = false;
        gTradeScanThread.join();
    });
    ASSERT_TRUE(gTradeScanThread.start(heldScan, 1));
    answerOk(1);
    ASSERT_TRUE(kit::test::chooseItem(W, C::Partner, kUserTeam));
    // the window stays live while it waits
    kit::test::waitIdle();
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(W.text(C::Status), "Getting up-to-the-minute trade data . . .");
    EXPECT_TRUE(W.visible(C::ScanBusy));
    // the wait's timer steps, driven here instead of by the clock (the real
    // timer is stopped; it may have stepped already)
    W.call(kit::timerStop, C::ScanTimer);
    for (int step = 0; step < kTradeScanWaitSteps && isOpen(); ++step) {
        kit::test::sendEvent(W, C::ScanTimer, kit::EvTimer, 0);
        kit::test::waitIdle();
    }
    ASSERT_FALSE(isOpen());
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"Problem Getting Data: Couldn't access critical trade data at "
                                                   "this time. Please try again later."});
}
