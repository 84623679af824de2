// The trade negotiator FORM7 ("Trade Negotiator"): its controls, opening and
// closing, the partner choice, the lists and their drags, the slots, units and
// the value meter. Sending and answering are in trade_negotiator_send.cpp.
#include "windows/office/trade_negotiator.h"

#include <algorithm>
#include <cstdint>

#include "engines/rules/tradedesk.h"
#include "engines/rules/tradelist.h"
#include "engines/rules/tradestr.h"
#include "engines/rules/tradevalue.h"
#include "frame/dispatch.h"
#include "frame/globals.h"
#include "frame/tables.h"
#include "frame/random.h"
#include "frame/skins.h"
#include "frame/startup.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/formstyle.h"
#include "kit/input.h"
#include "kit/listview.h"
#include "kit/msgbox.h"
#include "kit/pictures.h"
#include "kit/ownerdraw.h"
#include "kit/timers.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/playerdb.h"
#include "leaguedata/playerdb_files.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "ui/serverreply.h"
#include "server/tradeoffers.h"
#include "server/tradescan.h"
#include "ui/canvas.h"
#include "ui/logos.h"
#include "ui/module_services.h"
#include "ui/palette.h"
#include "ui/pictures.h"
#include "ui/statusimages.h"
#include "windows/manager/manager_controls_controls.h"
#include "windows/office/trade_negotiator_controls.h"
#include "windows/office/trade_negotiator_offer.h"
#include "windows/office/tradepainters.h"
#include "windows/personnel/draft_picks.h"
#include "windows/portal/main_window_controls.h"
#include "windows/portal/main_window_timer.h"

int gTradeDraftState = 0;
int gTradeValueGive = 0;
int gTradeValueGet = 0;
int gTradeOurTeam = 0;
int gTradeTheirTeam = 0;
std::string gTradeProjection;

namespace trade_negotiator_cpp {
namespace {

using C = TradeNegotiatorControl;
const auto& W = kTradeNegotiator;

constexpr int kFontCard = 91;      // 9.5 points, bold
constexpr int kFontCardSmall = 92; // 8.5 points
constexpr int kFontBadge = 93;     // 8.5 points, bold
constexpr int kFontTitle = 94;     // the window title
constexpr int kFontListTitle = 95; // the list titles
constexpr int kPlayerRowHeight = 80;
constexpr int kPickRowHeight = 48;
constexpr int kPlayerRows = 40;
constexpr int kPickRows = 25;

std::string gTradeTitleText;
int gScanSteps = 0;
bool gScanWaiting = false;

// The visible slots: canvas, side (0 ours, 1 theirs), player entry (1, 2) or
// pick (0), clear, stats and randomize buttons.
struct SlotPlace {
    C canvas;
    int side;
    int entry; // 1 or 2 a player, 0 the pick
    C clear;
    C stats;      // Form when none
    C randomize;  // Form when none
};
constexpr SlotPlace kSlots[] = {
    {C::OurPlayer1, 0, 1, C::ClearOur1, C::StatsOur1, C::Form},
    {C::OurPlayer2, 0, 2, C::ClearOur2, C::StatsOur2, C::Form},
    {C::OurPick, 0, 0, C::ClearOurPick, C::Form, C::Form},
    {C::TheirPlayer1, 1, 1, C::ClearTheir1, C::StatsTheir1, C::RandomizeTheir1},
    {C::TheirPlayer2, 1, 2, C::ClearTheir2, C::StatsTheir2, C::RandomizeTheir2},
    {C::TheirPick, 1, 0, C::ClearTheirPick, C::Form, C::Form},
};

const SlotPlace* slotBy(C c)
{
    for (const SlotPlace& s : kSlots)
        if (s.canvas == c || s.clear == c || (s.stats != C::Form && s.stats == c) ||
            (s.randomize != C::Form && s.randomize == c))
            return &s;
    return nullptr;
}

// The slot display texts (the window keeps them as data).
std::string gSlotText[2][3];

std::string& slotText(const SlotPlace& s) { return gSlotText[s.side][s.entry]; }

StrArray<1>& slotKeys(const SlotPlace& s)
{
    if (s.entry == 0)
        return s.side == 0 ? gTradeDesk.gTradeOfferPicksA : gTradeDesk.gTradeOfferPicksB;
    return s.side == 0 ? gTradeDesk.gTradeOfferPlayersA : gTradeDesk.gTradeOfferPlayersB;
}

std::string slotKey(const SlotPlace& s) { return slotKeys(s).value(s.entry == 0 ? 1 : s.entry); }
void setSlotKey(const SlotPlace& s, const std::string& key) { slotKeys(s).set(s.entry == 0 ? 1 : s.entry, key); }

bool editable() { return gTradeDraftState == 0; }

void canvasSizeOf(C c, int& w, int& h)
{
    w = 0;
    h = 0;
    kit::canvasSize(W.name(), W.id(c), w, h);
}

void paintSlot(const SlotPlace& s)
{
    int w = 0, h = 0;
    canvasSizeOf(s.canvas, w, h);
    if (s.entry == 0)
        tradePickPanelDraw(W.name(), W.id(s.canvas), w, h, slotText(s));
    else
        tradePlayerPanelDraw(W.name(), W.id(s.canvas), w, h, slotText(s), slotKey(s));
}

void paintUnits(C box, C panel)
{
    int w = 0, h = 0;
    canvasSizeOf(panel, w, h);
    tradeUnitsPanelDraw(W.name(), W.id(panel), w, h, W.text(box));
}

void paintMeter()
{
    int w = 0, h = 0;
    canvasSizeOf(C::Meter, w, h);
    const TradeLook look = tradeLookOfSkin();
    const int give = gTradeValueGive, get = gTradeValueGet;
    const std::string balance = gTradeProjection;
    kit::canvasDraw(W.name(), W.id(C::Meter),
                    [=](kit::Surface& s) { tradeValueMeterDraw(s, w, h, give, get, balance, look); });
}

void askForAssessment() { W.post(C::Assess, kit::EvPosted, 0); }

std::string partnerOwnership() { return gLeague.gTeamOwnership.value(gTradeDesk.gTradePartnerChoice); }

void showRule(const TradeRuleOutcome& r)
{
    if (!r.boxText.empty())
        kit::msgBox(W.name(), r.boxTitle, r.boxText + "{i}", "OK");
    if (r.clearUnits) {
        W.setText(C::TheirUnits, "");
        paintUnits(C::TheirUnits, C::TheirUnitsPanel);
    }
}

TradeRuleOutcome runRule(int kind, const std::string& side)
{
    const std::string picks[3] = {gSlotText[1][0], "", ""};
    return leagueOwnedTradeRules(kind, side, W.text(C::TheirUnits), picks);
}

void applyTexts(const std::vector<TradeListText>& texts)
{
    for (const TradeListText& t : texts) {
        const C c = t.line == TradeListLine::IneligibleA   ? C::IneligibleOurs
                    : t.line == TradeListLine::IneligibleB ? C::IneligibleTheirs
                                                           : C::Status;
        if (W.exists(c))
            W.setText(c, t.text);
    }
}

// ---- Lists ----------------------------------------------------------------------------

// The facts under a player card's name, read once per fill: the age ("CAR"
// for a career-mode player), the pool rank and the bats/throws.
std::vector<std::string> gCardLines[2][kPlayerRows];

// The contract on the card: "Typ " type ", " remaining seasons "R" of the
// team's batter or pitcher at the row's roster slot.
std::string contractText(int team, const std::string& display, const std::string& key)
{
    const int kind = textToInt(fieldOfText(key, 1, ';'));
    const int slot = textToInt(trimBlanks(fieldOfText(display, 3, ';')));
    const I32Array<3>& contracts = kind == 1 ? gLeague.gBatterContract : gLeague.gPitcherContract;
    if ((kind != 1 && kind != 2) || team < 1 || slot < 0 || slot > (kind == 1 ? gLeague.brLimit : gLeague.prLimit))
        return "";
    return "   Typ " + std::to_string(contracts.value(team, 2, slot)) + ", " +
           std::to_string(contracts.value(team, 1, slot)) + "R";
}

std::vector<std::string> playerCardLines(const std::string& display, const std::string& key, int team)
{
    const int32_t id = textToInt(fieldOfText(key, 4, ';'));
    const int32_t number = textToInt(fieldOfText(key, 2, ';'));
    if (id <= 0 || !gDb2File.isOpen() || !gDb1File.isOpen())
        return {};
    const std::string age =
        hasCareerMark(display) ? "CAR" : std::to_string(db2Get(id, 4));
    const int pool = db2Get(id, 508);
    const std::string ranking = rankingsGet(number, pool, 3);
    const double rank = valText(fieldOfText(ranking, 1, '/'));
    const double count = valText(fieldOfText(ranking, 2, '/'));
    std::string standing = "Unranked";
    if (rank > 0 && count >= 1) {
        const int p = std::clamp(static_cast<int>(0.5 + 100 * rank / count), 1, 100);
        standing = p <= 50 ? "Top " + std::to_string(p) + "%" : "Bottom " + std::to_string(101 - p) + "%";
    }
    const std::string ageText = age == "CAR" || textToInt(age) >= 1 ? "Age " + age + "   " : std::string();
    return {ageText + standing,
            "B/T: " + db1Get(id, 14) + "/" + db1Get(id, 15) + contractText(team, display, key)};
}

void fillLists()
{
    const auto fill = [](C list, bool picks, int side) {
        W.call(kit::lvSetRedraw, list, false);
        W.call(kit::lvClear, list);
        if (!picks)
            for (auto& lines : gCardLines[side])
                lines.clear();
        const int rows = picks ? kPickRows : kPlayerRows;
        for (int r = 0; r < rows; ++r) {
            const std::string display =
                picks ? gTradeDesk.gTradePicksA.value(side, r) : gTradeDesk.gTradePlayersA.value(side, r);
            if (trimBlanks(display).empty())
                continue;
            std::vector<std::string> cells;
            if (picks) {
                const size_t comma = display.find(',');
                cells = {display.substr(0, comma), comma == std::string::npos ? "" : display.substr(comma + 1)};
            } else {
                cells = {trimBlanks(fieldOfText(display, 1, ';')), trimBlanks(fieldOfText(display, 2, ';'))};
            }
            W.call(kit::lvAddRow, list, cells);
            if (!picks)
                gCardLines[side][r] = playerCardLines(display, gTradeDesk.gTradePlayersB.value(side, r),
                                                      side == 0 ? gLeague.gMyTeam : gTradeTheirTeam);
        }
        W.call(kit::lvSetRedraw, list, true);
    };
    fill(C::OurPlayers, false, 0);
    fill(C::TheirPlayers, false, 1);
    fill(C::OurPicks, true, 1);
    fill(C::TheirPicks, true, 0);
}

// The list row's index in its array: rows are added in array order, empty
// entries left out.
int arrayRowOf(C list, int listRow)
{
    const bool picks = list == C::OurPicks || list == C::TheirPicks;
    const int side = list == C::OurPlayers || list == C::TheirPicks ? 0 : 1;
    const int rows = picks ? kPickRows : kPlayerRows;
    int seen = -1;
    for (int r = 0; r < rows; ++r) {
        const std::string display =
            picks ? gTradeDesk.gTradePicksA.value(side, r) : gTradeDesk.gTradePlayersA.value(side, r);
        if (trimBlanks(display).empty())
            continue;
        if (++seen == listRow)
            return r;
    }
    return -1;
}

// A card's ground and frame, lighter when selected; the card's ink colour.
kit::Colour cardFrame(const kit::OwnerDrawItem& item)
{
    kit::Surface& s = *item.surface;
    s.fill(0, 0, item.width, item.height, item.selected ? kit::rgb(52, 78, 98) : kit::rgb(30, 43, 54));
    s.outline(2, 2, item.width - 3, item.height - 3, kit::rgb(82, 138, 170));
    return kit::rgb(232, 236, 240);
}

void drawPlayerCard(C list, const kit::OwnerDrawItem& item)
{
    kit::Surface& s = *item.surface;
    const int w = item.width, h = item.height;
    const kit::Colour ink = cardFrame(item);
    const std::string name = W.call(kit::lvCell, list, item.item, 0);
    const std::string pos = W.call(kit::lvCell, list, item.item, 1);
    kit::TextBox box;
    box.ellipsis = true;
    s.text(12, 8, w - 60, 28, name.substr(0, 17), ink, kFontCard, box);
    const int row = arrayRowOf(list, item.item);
    const int side = list == C::OurPlayers ? 0 : 1;
    if (row >= 0 && row < kPlayerRows) {
        const std::vector<std::string>& lines = gCardLines[side][row];
        for (size_t i = 0; i < lines.size() && i < 2; ++i)
            s.text(12, 30 + static_cast<int>(i) * 20, w - 60, 50 + static_cast<int>(i) * 20, lines[i],
                   kit::rgb(180, 196, 208), kFontCardSmall, box);
    }
    const std::string badge = trimBlanks(pos).empty() ? "?" : trimBlanks(pos);
    s.solid(w - 48, h / 2 - 14, w - 10, h / 2 + 14, kit::rgb(82, 138, 170), kit::rgb(42, 62, 78));
    kit::TextBox centred;
    centred.align = kit::Align::Centre;
    centred.valign = kit::VAlign::Middle;
    s.text(w - 48, h / 2 - 14, w - 10, h / 2 + 14, badge, ink, kFontBadge, centred);
}

void drawPickCard(C list, const kit::OwnerDrawItem& item)
{
    kit::Surface& s = *item.surface;
    const int w = item.width, h = item.height;
    const kit::Colour ink = cardFrame(item);
    const std::string first = W.call(kit::lvCell, list, item.item, 0);
    const std::string second = W.call(kit::lvCell, list, item.item, 1);
    static const char* const kRounds[] = {"1ST", "2ND", "3RD", "4TH"};
    std::string badge = "P";
    const std::string up = upperAscii(first);
    for (int r = 0; r < 4; ++r)
        if (up.find(kRounds[r]) != std::string::npos) {
            badge = "R" + std::to_string(r + 1);
            break;
        }
    s.solid(8, h / 2 - 14, 44, h / 2 + 14, kit::rgb(82, 138, 170), kit::rgb(42, 62, 78));
    kit::TextBox centred;
    centred.align = kit::Align::Centre;
    centred.valign = kit::VAlign::Middle;
    s.text(8, h / 2 - 14, 44, h / 2 + 14, badge, ink, kFontBadge, centred);
    kit::TextBox box;
    box.ellipsis = true;
    s.text(54, 5, w - 6, 25, first, ink, kFontCard, box);
    s.text(54, 25, w - 6, 44, trimBlanks(second), kit::rgb(180, 196, 208), kFontCardSmall, box);
}

// ---- Painted labels -------------------------------------------------------------------

void drawTitle(const kit::OwnerDrawItem& item)
{
    kit::Surface& s = *item.surface;
    drawThemedCaption(s, item.width, item.height, "");
    const std::string text = gTradeTitleText.empty() ? "Active Negotiation" : gTradeTitleText;
    kit::TextBox centred;
    centred.align = kit::Align::Centre;
    centred.valign = kit::VAlign::Middle;
    s.text(1, 1, item.width + 1, item.height - 3, text, kit::rgb(0, 0, 0), kFontTitle, centred);
    s.text(0, 0, item.width, item.height - 4, text, kit::rgb(240, 232, 200), kFontTitle, centred);
    s.line(item.width / 4, item.height - 3, item.width * 3 / 4, item.height - 3, kit::rgb(200, 170, 90));
}

void drawListTitle(C c, const kit::OwnerDrawItem& item)
{
    kit::Surface& s = *item.surface;
    drawThemedCaption(s, item.width, item.height, "");
    std::string text;
    switch (c) {
    case C::OurPlayersTitle: text = "Our Trade Eligible Players"; break;
    case C::OurPicksTitle: text = "Our Draft Picks*"; break;
    case C::TheirPlayersTitle: text = "Their Trade Eligible Players"; break;
    default: text = "Their Draft Picks*"; break;
    }
    kit::TextBox centred;
    centred.align = kit::Align::Centre;
    centred.valign = kit::VAlign::Middle;
    s.text(0, 0, item.width, item.height, text, kit::rgb(240, 232, 200), kFontListTitle, centred);
}

// A slot's clear button: the red cross while the slot may be emptied; shut,
// the cross greyed and faded as a shut button's caption is, so that it does
// not invite a click that does nothing.
void enableClear(C clear, bool on)
{
    const std::string cross = statusImageDraw(ImageListEntry{"$CANCEL", 0xFFFFFF});
    if (!on) {
        int width = 0, height = 0;
        std::uint32_t* pixels = kit::picturePixels(cross);
        if (pixels && kit::pictureSize(cross, width, height))
            for (int i = 0; i < width * height; ++i) {
                const std::uint32_t p = pixels[i];
                const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
                const int grey = (r * 30 + g * 59 + b * 11) / 100;
                const auto faded = static_cast<std::uint32_t>(grey + (255 - grey) / 2);
                pixels[i] = (p & 0xFF000000u) | faded << 16 | faded << 8 | faded;
            }
    }
    W.call(kit::setPicture, clear, cross);
    kit::pictureFree(cross);
    W.enable(clear, on);
}

// ---- Opening --------------------------------------------------------------------------

void enableRandomize(bool on)
{
    W.enable(C::RandomizeTheir1, on);
    W.enable(C::RandomizeTheir2, on);
}

bool randomizeAllowed() { return !leagueFlagSet(gLeague, 21); }

void fillPartnerCombo()
{
    W.clearItems(C::Partner);
    W.addItem(C::Partner, "None");
    for (int t = 1; t <= gLeague.gNumTeams; ++t)
        W.addItem(C::Partner, t == gLeague.gMyTeam ? "----------" : gLeague.gTeamName.value(t));
}

void showTeams(int ours, int theirs)
{
    drawLogoBadge(W.name(), W.id(C::OurLogo), teamLogoFile(ours), gLeague.gTeamName.value(ours));
    drawLogoBadge(W.name(), W.id(C::TheirLogo), teamLogoFile(theirs), gLeague.gTeamName.value(theirs));
    W.show(C::OurLogo);
    W.show(C::TheirLogo);
    W.setText(C::OurAssets, gLeague.gTeamName.value(ours));
    W.setText(C::TheirAssets, gLeague.gTeamName.value(theirs));
}

// Starts the wait for the scanner's fresh offers: the lists fill when it has
// finished; the GUI stays live meanwhile.
void startListFill(int ours, int theirs)
{
    applyTexts(tradeListFill(ours, theirs));
    gScanSteps = 0;
    gScanWaiting = true;
    W.setProgress(C::ScanBusy, 0);
    W.show(C::ScanBusy, true);
    W.enable(C::Send, false);
    W.call(kit::timerStart, C::ScanTimer, kTradeScanWaitStepMs);
}

void finishListFill()
{
    gScanWaiting = false;
    W.call(kit::timerStop, C::ScanTimer);
    W.show(C::ScanBusy, false);
    const int ours = gLeague.gMyTeam;
    const int theirs = gTradeTheirTeam;
    applyTexts(tradeListFillAfterScan(ours, theirs));
    fillLists();
    if (gTradeDraftState == 0) {
        W.setText(C::Status, "After you design your offer, click 'Send'.");
        W.enable(C::Send, true);
        gTradeDesk.workingOffer = tradeTeamListNew(gLeague.gNumTeams, gLeague.gMyTeam,
                                                   gTradeDesk.gTradePartnerChoice, gLeague.gPacketId);
    } else {
        W.setText(C::Status, "This offer has been created and inscribed. No changes to the terms are possible.");
        const TradeAnswerButtons b = tradeAnswerButtons(gTradeDraftState, gTradeDesk.workingOffer);
        W.enable(C::Send, b.send);
        W.enable(C::Withdraw, b.withdraw);
        W.enable(C::Accept, b.accept);
        W.enable(C::Refuse, b.refuse);
    }
}

void scanTick()
{
    if (!gScanWaiting)
        return;
    if (!tradeListScanRunning()) {
        finishListFill();
        return;
    }
    if (++gScanSteps < kTradeScanWaitSteps) {
        W.setProgress(C::ScanBusy, gScanSteps);
        return;
    }
    gScanWaiting = false;
    W.call(kit::timerStop, C::ScanTimer);
    const TradeListBox box = tradeListScanTimeoutBox();
    kit::msgBox(W.name(), box.title, box.text + "{!}", box.button);
    kit::formClose(W.name());
}

std::string teamNameOf(int team)
{
    return team >= 1 && team <= gLeague.gNumTeams ? trimBlanks(gLeague.gTeamName.value(team)) : std::string();
}

// Before a partner is chosen the owner's own players and picks are shown,
// from the offers of the last scan; the partner's choice refreshes both sides.
void fillOwnLists()
{
    const TradeScanState scan = tradeScanState();
    std::vector<std::string> offers;
    for (long i = 0; i <= kTradeOfferUpper; ++i)
        offers.push_back(scan.gTradeOfferText.value(i));
    tradeListFillFrom(offers, gLeague.gMyTeam, gLeague.gMyTeam);
    for (int r = 0; r < kPlayerRows; ++r) {
        gTradeDesk.gTradePlayersA.set(1, r, std::string());
        gTradeDesk.gTradePlayersB.set(1, r, std::string());
    }
    for (int r = 0; r < kPickRows; ++r) {
        gTradeDesk.gTradePicksA.set(0, r, std::string());
        gTradeDesk.gTradePicksB.set(0, r, std::string());
    }
    fillLists();
}

void loadNewOffer()
{
    W.setText(C::Status, "To get started, select a trade partner.");
    // the owner knows an offer by its teams (and, once listed, by its number);
    // the name the record carries is drawn when the offer is sent
    W.setText(C::OfferName, "New offer");
    W.select(C::Partner, 0);
    for (C c : {C::Accept, C::Refuse, C::Withdraw})
        W.enable(c, false);
    if (gLeague.gDraftPickTrading == "N") {
        W.enable(C::OurPicks, false);
        W.enable(C::TheirPicks, false);
    }
    if (!randomizeAllowed())
        enableRandomize(false);
    fillOwnLists();
}

void fillSlotsFromRecord()
{
    TradeRecord r;
    if (!tradeRecordParse(gTradeDesk.workingOffer, r))
        return;
    const TradeSide& ours = gTradeDraftState == 1 ? r.from : r.to;
    const TradeSide& theirs = gTradeDraftState == 1 ? r.to : r.from;
    const TradeSide* sides[2] = {&ours, &theirs};
    const int teams[2] = {gLeague.gMyTeam, gTradeTheirTeam};
    for (int side = 0; side < 2; ++side) {
        const TradeSide& t = *sides[side];
        std::string players = t.batters;
        if (!t.pitchers.empty())
            players += (players.empty() ? "" : ";") + t.pitchers;
        const std::vector<std::string> numbers = splitItems(players, ';');
        for (int entry = 1; entry <= 2; ++entry) {
            const SlotPlace& s = kSlots[side * 3 + entry - 1];
            if (static_cast<int>(numbers.size()) < entry)
                continue;
            const std::string text = tradePlayerSlotText(teams[side], numbers[entry - 1]);
            const size_t bar = text.find('|');
            if (bar == std::string::npos)
                continue;
            slotText(s) = text.substr(0, bar);
            setSlotKey(s, text.substr(bar + 1));
        }
        W.setText(side == 0 ? C::OurUnits : C::TheirUnits, t.units);
        // the pick keeps its key, as a dropped pick does, so that the
        // offer's value counts it
        const std::string pick = fieldOfText(t.picks, 1, ';');
        if (!pick.empty()) {
            gSlotText[side][0] = draftPickText(pick);
            setSlotKey(kSlots[side * 3 + 2], pick);
        }
    }
    for (const SlotPlace& s : kSlots)
        paintSlot(s);
    paintUnits(C::OurUnits, C::OurUnitsPanel);
    paintUnits(C::TheirUnits, C::TheirUnitsPanel);
}

void assess();

void loadExistingOffer()
{
    for (C c : {C::Partner, C::OurUnits, C::TheirUnits})
        W.enable(c, false);
    for (const SlotPlace& s : kSlots)
        enableClear(s.clear, false);
    enableRandomize(false);
    TradeRecord r;
    tradeRecordParse(gTradeDesk.workingOffer, r);
    W.setText(C::OfferName, "Offer " + std::to_string(gTradeDesk.gTradeDraft) + ": " +
                                teamNameOf(static_cast<int>(valText(r.from.team))) + " to " +
                                teamNameOf(static_cast<int>(valText(r.to.team))));
    W.setText(C::Status, "This offer has been created and inscribed. No changes to the terms are possible.");
    // the answers wait for the scan: it rebuilds the offer table they write from
    for (C c : {C::Send, C::Withdraw, C::Accept, C::Refuse})
        W.enable(c, false);
    // the note stored with the offer, read on a server job
    const char* const hint = "You can write a message to your trade partner here.";
    W.setText(C::Notes, hint);
    const TradeScanState scan = tradeScanState();
    const int32_t id = scan.gTradeOfferId.value(gTradeDesk.gTradeDraft);
    if (id > 0)
        askServer(W.name(), [id] { return tradeOfferNote(id); }, [hint](const std::string& note) {
            W.setText(C::Notes, note.empty() ? hint : note);
        });
    const int ours = gLeague.gMyTeam, theirs = gTradeTheirTeam;
    // the partner the offer was made with, shown (and shut) as the rest of its terms
    if (theirs >= 1 && theirs <= gLeague.gNumTeams && theirs != ours)
        W.select(C::Partner, theirs);
    showTeams(ours, theirs);
    gTradeTitleText = "Negotiation Closed";
    W.setText(C::Title, gTradeTitleText);
    fillSlotsFromRecord();
    // the owner reads what the offer is worth before answering it, not the
    // meter's empty 0 : 0
    assess();
    startListFill(ours, theirs);
}

void load()
{
    fillPartnerCombo();
    if (gTradeDraftState == 0)
        loadNewOffer();
    else
        loadExistingOffer();
}

// ---- Building ------------------------------------------------------------------------

void choosePartner(int index)
{
    if (gTradeDraftState != 0 || gTradeDesk.gTradePartnerChoice != 0)
        return;
    if (index <= 0 || index > gLeague.gNumTeams || index == gLeague.gMyTeam) {
        if (W.selected(C::Partner) != 0)
            W.select(C::Partner, 0);
        return;
    }
    gTradeDesk.gTradePartnerChoice = index;
    gTradeOurTeam = gLeague.gMyTeam;
    gTradeTheirTeam = index;
    showTeams(gLeague.gMyTeam, index);
    const std::string ownership = gLeague.gTeamOwnership.value(index);
    if (holdsMarkerOnce(ownership, "League Owned"))
        W.setText(C::Notes, "You are making this offer to a league-owned team that by rule cannot give up 1st Round "
                            "Picks or more than 100 units. Match value for value or your proposal is likely to be "
                            "rejected. Responses typically take a few minutes. ");
    else
        W.setText(C::Notes, "Here you can write a note to the recipient of your offer.\r\n\r\n If you can't get their "
                            "attention, try a chat message or an email to " +
                                fieldOfText(ownership, 1, '|') + ".");
    W.select(C::Partner, index);
    W.enable(C::Partner, false);
    W.setText(C::OfferName, "New offer to " + teamNameOf(index));
    startListFill(gLeague.gMyTeam, index);
}

void dropInto(const SlotPlace& s, const std::string& text, const std::string& key)
{
    slotText(s) = text;
    setSlotKey(s, key);
    paintSlot(s);
}

void onDrop()
{
    const kit::DragInfo d = kit::dragInfo();
    if (!editable() || gScanWaiting || d.sourceForm != W.name() || d.targetForm != W.name())
        return;
    const C source = static_cast<C>(d.sourceControl);
    const C target = static_cast<C>(d.targetControl);
    const int row = arrayRowOf(source, d.item);
    if (row < 0)
        return;
    gTradeDesk.gSelPlayerId = row;
    const SlotPlace* s = slotBy(target);
    if (!s || s->canvas != target)
        return;
    switch (source) {
    case C::OurPlayers:
        if (s->side != 0 || s->entry == 0)
            return;
        dropInto(*s, gTradeDesk.gTradePlayersA.value(0, row), gTradeDesk.gTradePlayersB.value(0, row));
        showRule(runRule(3, "O"));
        W.setText(C::IneligibleOurs, tradePlayerTooltip(slotKey(*s), gLeague.gMyTeam));
        break;
    case C::TheirPlayers: {
        if (s->side != 1 || s->entry == 0)
            return;
        dropInto(*s, gTradeDesk.gTradePlayersA.value(1, row), gTradeDesk.gTradePlayersB.value(1, row));
        showRule(runRule(3, "D"));
        W.enable(s->randomize, randomizeAllowed() && slotKey(*s).find('*') != std::string::npos);
        W.setText(C::IneligibleTheirs, tradePlayerTooltip(slotKey(*s), gTradeDesk.gTradePartnerChoice));
        break;
    }
    case C::OurPicks:
        if (s->side != 0 || s->entry != 0)
            return;
        dropInto(*s, gTradeDesk.gTradePicksA.value(1, row), gTradeDesk.gTradePicksB.value(1, row));
        break;
    case C::TheirPicks: {
        if (s->side != 1 || s->entry != 0)
            return;
        const std::string key = gTradeDesk.gTradePicksB.value(0, row);
        if (holdsMarkerOnce(partnerOwnership(), "League Owned") && fieldOfText(key, 2, '-') == "1") {
            kit::msgBox(W.name(), "Commissioner's Rule",
                        "As a league-owned team, we are not permitted to surrender 1st round picks.{i}", "OK");
            return;
        }
        dropInto(*s, gTradeDesk.gTradePicksA.value(0, row), key);
        showRule(runRule(2, "D"));
        break;
    }
    default:
        return;
    }
    askForAssessment();
}

void clearSlot(const SlotPlace& s)
{
    if (!editable())
        return;
    slotText(s).clear();
    setSlotKey(s, "");
    paintSlot(s);
    askForAssessment();
}

void randomize(const SlotPlace& s)
{
    // an empty slot has nothing to mark
    const std::string key = slotKey(s);
    if (!editable() || key.empty() || key.find('*') == std::string::npos)
        return;
    setSlotKey(s, replaceAll(key, "*", "[R]"));
    W.enable(s.randomize, false);
    slotText(s) += " [R]";
    paintSlot(s);
    askForAssessment();
}

void slotStats(const SlotPlace& s)
{
    const auto& reports = moduleServices().reports;
    if (!moduleReady(reports) || slotText(s).empty())
        return;
    if (tradeSlotPlayerKey(slotText(s)) == 1)
        reports("", gReportJump);
}

void unitsChanged(C box)
{
    const bool theirs = box == C::TheirUnits;
    paintUnits(box, theirs ? C::TheirUnitsPanel : C::OurUnitsPanel);
    if (!editable())
        return;
    askForAssessment();
    if (theirs && valText(W.text(box)) > 100)
        showRule(runRule(1, "D"));
}

int sideValue(int side, int team)
{
    int value = 0;
    for (const SlotPlace& s : kSlots) {
        if (s.side != side || slotKey(s).empty())
            continue;
        value += s.entry == 0 ? tradePickValue(slotKey(s)) : tradePlayerValue(slotKey(s), team);
    }
    const std::string units = trimBlanks(W.text(side == 0 ? C::OurUnits : C::TheirUnits));
    if (!units.empty())
        value += tradeUnitsValue(units, team);
    return value;
}

void assess()
{
    gTradeValueGive = sideValue(0, gLeague.gMyTeam);
    gTradeValueGet = sideValue(1, gTradeTheirTeam);
    gTradeProjection = tradeBalanceText(gTradeValueGive, gTradeValueGet);
    paintMeter();
}

// ---- Design ---------------------------------------------------------------------------

void label(C c, const std::string& text, double col, double row, double w, double h = 1.25, int layer = 0)
{
    W.create(c, kit::ControlKind::Label, text, col, row, w, h, layer);
    W.setColors(c, 32, -1);
}

void ownerLabel(C c, double col, double row, double w, double h)
{
    W.create(c, kit::ControlKind::Label, "", col, row, w, h);
    kit::setOwnerDrawn(W.name(), W.id(c), true);
}

void ownerButton(C c, const std::string& text, double col, double row)
{
    W.create(c, kit::ControlKind::Button, text, col, row, 14, 2);
    kit::setOwnerDrawn(W.name(), W.id(c), true);
}

void list(C c, double col, double row, double w, double h, bool picks)
{
    W.create(c, kit::ControlKind::ListView, "", col, row, w, h, 0, "#STV");
    W.call(kit::lvSetColumns, c, picks ? "Draft / Round{11}{L}|Pick{13}{L}" : "Player{16}{L}|Pos{6}{L}");
    W.call(kit::lvSetOwnerDraw, c, true);
    W.call(kit::lvSetRowHeight, c, picks ? kPickRowHeight : kPlayerRowHeight);
    W.call(kit::lvSetHeaderVisible, c, false);
    kit::dragEnable(W.name(), W.id(c), true);
    W.setTooltip(c, ""); // each row's own (tooltip)
}

void slotTools(const SlotPlace& s, double col, double row, double w)
{
    W.create(s.clear, kit::ControlKind::PictureButton, "", col + w - 2.5, row - 1.5, 2.25, 1.375);
    enableClear(s.clear, true);
    W.setTooltip(s.clear, "Empty this slot");
    if (s.stats != C::Form) {
        W.create(s.stats, kit::ControlKind::Button, "Stats", col + w - 8.5, row - 1.5, 5.75, 1.375);
        W.enable(s.stats, moduleReady(moduleServices().reports));
    }
    if (s.randomize != C::Form)
        W.create(s.randomize, kit::ControlKind::Button, "Randomize", col + 7.25, row - 1.5, 9.5, 1.375);
}

constexpr double kLogoWidth = 14, kLogoHeight = 3.75;
// the table's size in kit units: every control is placed within it
constexpr double kTableWidth = 157, kTableHeight = 45;

void sideColumn(bool ours, double col)
{
    // logo, team name, the two lists and their titles
    // the badge is the size the badge's initials are drawn for (as on the
    // manager controls' banner), the team name beside it
    W.create(ours ? C::OurLogo : C::TheirLogo, kit::ControlKind::Canvas, "", col, 3.25, kLogoWidth, kLogoHeight);
    W.show(ours ? C::OurLogo : C::TheirLogo, false);
    label(ours ? C::OurAssets : C::TheirAssets, ours ? "Our Assets" : "Their Assets", col + kLogoWidth + 1, 4.5,
          46 - kLogoWidth, 1.5);
    W.setFont(ours ? C::OurAssets : C::TheirAssets, kFontCard);
    ownerLabel(ours ? C::OurPlayersTitle : C::TheirPlayersTitle, col, 7.25, 47, 1.5);
    list(ours ? C::OurPlayers : C::TheirPlayers, col, 8.75, 47, 17.5, false);
    ownerLabel(ours ? C::OurPicksTitle : C::TheirPicksTitle, col, 26.75, 47, 1.5);
    list(ours ? C::OurPicks : C::TheirPicks, col, 28.25, 47, 9.75, true);
}

void slotColumn(int side, double col)
{
    const double w = 25.5;
    const C captions[3] = {side == 0 ? C::OurPlayer1Caption : C::TheirPlayer1Caption,
                           side == 0 ? C::OurPlayer2Caption : C::TheirPlayer2Caption,
                           side == 0 ? C::OurPickCaption : C::TheirPickCaption};
    const char* const names[3] = {"Player 1", "Player 2", "Draft Pick"};
    const double rows[3] = {9.75, 16.0, 22.25};
    const double heights[3] = {4.5, 4.5, 3.25};
    for (int i = 0; i < 3; ++i) {
        const SlotPlace& s = kSlots[side * 3 + i];
        label(captions[i], names[i], col, rows[i] - 1.5, i == 2 ? 12 : 7);
        W.create(s.canvas, kit::ControlKind::Canvas, "", col, rows[i], w, heights[i]);
        if (s.entry == 0)
            W.setTooltip(s.canvas, ""); // the pick's whole text (tooltip)
        slotTools(s, col, rows[i], w);
    }
    const C box = side == 0 ? C::OurUnits : C::TheirUnits;
    label(side == 0 ? C::OurUnitsCaption : C::TheirUnitsCaption, "$ Units", col, 26.25, 7);
    W.create(box, kit::ControlKind::TextBox, "", col + 7, 26.0, 10, 1.5);
    W.create(side == 0 ? C::OurUnitsPanel : C::TheirUnitsPanel, kit::ControlKind::Canvas, "", col, 27.75, w, 2.5);
}

void design()
{
    const std::string f = W.name();
    kit::setColors(f, 0, 32, 36);
    // the hidden layer: the ineligible lists and player summaries
    label(C::IneligibleOurs, "", 0, 0, 10, 1.25, 2);
    label(C::IneligibleTheirs, "", 0, 0, 10, 1.25, 2);

    W.create(C::BannerTop, kit::ControlKind::Canvas, "", 0, 0, 157, 3);
    sideColumn(true, 1);
    sideColumn(false, 109);

    // the centre: frame, panel, title, partner, slots, meter
    ownerLabel(C::CentreFrame, 49, 3.25, 59, 35.5);
    W.create(C::CentrePanel, kit::ControlKind::Canvas, "", 49.5, 3.75, 58, 34.5);
    ownerLabel(C::Title, 58, 4.0, 41, 2.25);
    label(C::PartnerCaption, "Select Trade Partner", 51.5, 6.75, 18);
    W.create(C::Partner, kit::ControlKind::ComboBox, "None", 70, 6.5, 27, 1.5);
    slotColumn(0, 51);
    slotColumn(1, 80.5);
    label(C::BalanceCaption, "Trade Balance", 51, 30.75, 14);
    W.create(C::Assess, kit::ControlKind::Button, "Assess Offer", 92, 30.5, 14, 1.5);
    W.create(C::Meter, kit::ControlKind::Canvas, "", 51, 32.25, 55, 6.25);

    label(C::OfferName, "Unique Offer Name", 1, 38.25, 47);
    W.create(C::Notes, kit::ControlKind::MultiLineText,
             "GM Notes: you may write a message to your trade partner in this space.", 49, 39, 59, 2.75);
    // two lines between the partner's picks and the answer buttons: the
    // inscribed offer's status takes both
    label(C::Status, "Label  34", 109, 38.0, 47, 2.0);
    W.create(C::ScanBusy, kit::ControlKind::ProgressBar, "", 109, 39.625, 47, 0.375);
    W.setProgressRange(C::ScanBusy, 0, kTradeScanWaitSteps);
    W.show(C::ScanBusy, false);
    ownerButton(C::Withdraw, "Withdraw Offer", 1, 40);
    ownerButton(C::Send, "Send Offer", 16, 40);
    W.create(C::ViewDraftPicks, kit::ControlKind::Button, "View Draft Picks", 31, 40, 15, 2);
    ownerButton(C::Accept, "Accept Offer", 111, 40);
    ownerButton(C::Refuse, "Refuse Offer", 126, 40);
    W.create(C::Done, kit::ControlKind::Button, "Done", 141, 40, 7, 2);
    W.create(C::Cancel, kit::ControlKind::Button, "Cancel", 149, 40, 7, 2);
    label(C::Abbreviations,
          "  * Abbreviations:  NXD - Next Draft          DAN - Draft After Next          FAR - Farthest Draft        "
          "   LO - League Owned Team",
          1, 42.1, 155, 1);
    W.create(C::BannerBottom, kit::ControlKind::Canvas, "", 0, 43.1, 157, 0.9);
    kit::displayLayer(f, 1);
    kit::setCancelButton(f, W.id(C::Cancel));
}

// ---- Events ---------------------------------------------------------------------------

void created()
{
    // made transparent now, faded in once shown
    if (gListFontSet == 1)
        kit::formSetOpacity(W.name(), 0);
    const std::string face = gClassicSkin ? "Georgia" : "Segoe UI";
    kit::defineFont(kFontCard, face, 9.5, "B");
    kit::defineFont(kFontCardSmall, face, 8.5, "");
    kit::defineFont(kFontBadge, face, 8.5, "B");
    kit::defineFont(kFontTitle, face, 13, "B");
    kit::defineFont(kFontListTitle, face, 10, "B");
    kMainWindow.call(kit::timerStop, MainWindowControl::Timer);
    // the table's lists, slots and buttons are placed for its own size: the
    // window keeps that size, neither cutting them off nor leaving them in a
    // corner of a larger window
    kit::formSetMinMax(W.name(), kTableWidth, kTableHeight, kTableWidth, kTableHeight);
    kit::setTooltipDelays(W.name(), 1500, 5000, 1500);
    sizeToCanvas_(W.name(), W.id(C::BannerTop), nb_prog_loc + "skn\\banner_trade_negotiate_top.png", 1, "", "");
    sizeToCanvas_(W.name(), W.id(C::BannerBottom), nb_prog_loc + "skn\\banner_trade_negotiate_bottom.png", 1,
                  "", "");
    themedPanel(W.name(), W.id(C::CentrePanel), 0, -1);
    gTradeValueGive = 0;
    gTradeValueGet = 0;
    gTradeProjection.clear();
    paintMeter();
    for (const SlotPlace& s : kSlots)
        paintSlot(s);
    paintUnits(C::OurUnits, C::OurUnitsPanel);
    paintUnits(C::TheirUnits, C::TheirUnitsPanel);
    W.post(C::Form, kit::EvPosted, 1);
}

void shown()
{
    if (gListFontSet == 1)
        kit::formFade(W.name(), 50, 100, 5, gTransitionDelay);
    kit::setFocus(W.name(), W.id(C::Cancel));
}

void closing()
{
    gScanWaiting = false;
    W.call(kit::timerStop, C::ScanTimer);
    if (kit::formExists(kMainWindow.name()))
        form2TimerRestartFast();
    // the trade offers tab refills when it is the one shown
    if (managerTabShown(ManagerTabLayer::Trades))
        refillManagerTab(ManagerTabLayer::Trades);
    for (int font : {kFontCard, kFontCardSmall, kFontBadge, kFontTitle, kFontListTitle})
        kit::freeFont(font);
}

void formEvent(int cmsg, int cval)
{
    switch (cmsg) {
    case kit::EvShown: shown(); break;
    case kit::EvStarted: created(); break;
    case kit::EvPosted:
        if (cval == 1)
            load();
        break;
    case kit::EvClose: closing(); break;
    default: break;
    }
}

void ownerDraw(C c)
{
    const kit::OwnerDrawItem* item = kit::ownerDrawItem();
    if (!item || !item->surface)
        return;
    switch (c) {
    case C::OurPlayers:
    case C::TheirPlayers: drawPlayerCard(c, *item); break;
    case C::OurPicks:
    case C::TheirPicks: drawPickCard(c, *item); break;
    case C::Title: drawTitle(*item); break;
    case C::CentreFrame: drawThemedFrame(*item->surface, item->width, item->height); break;
    case C::OurPlayersTitle:
    case C::OurPicksTitle:
    case C::TheirPlayersTitle:
    case C::TheirPicksTitle: drawListTitle(c, *item); break;
    default: break;
    }
}

// The pick of a pick list's row with its original holder's whole name (the
// tile shortens it: "Bay.dmirals Pick"), "" over no pick.
std::string pickRowWholeText(C list, int listRow)
{
    const int row = listRow >= 0 ? arrayRowOf(list, listRow) : -1;
    if (row < 0)
        return "";
    return draftPickWholeText(gTradeDesk.gTradePicksB.value(list == C::TheirPicks ? 0 : 1, row));
}

void tooltip(C c)
{
    switch (c) {
    case C::OurPlayers:
    case C::TheirPlayers: kit::setTooltipText("Drag Players into Player Slots"); break;
    case C::OurPicks:
    case C::TheirPicks: {
        // the pick under the pointer by its holder's whole name, over what the list is for
        const std::string pick = pickRowWholeText(c, kit::tooltipItem());
        kit::setTooltipText((pick.empty() ? "" : pick + "\n") + "Drag Picks into Draft Pick Slots");
        break;
    }
    case C::OurPick:
    case C::TheirPick: {
        // a pick in its slot, its holder's name shortened there too
        const SlotPlace* s = slotBy(c);
        kit::setTooltipText(s && !slotText(*s).empty() ? draftPickWholeText(slotKey(*s)) : std::string());
        break;
    }
    case C::Partner: kit::setTooltipText("The sole trade partner for this offer"); break;
    default: break;
    }
}

void events(int& cid, int& cmsg, int& cval, int& cancel)
{
    (void)cancel;
    const C c = static_cast<C>(cid);
    if (c == C::ScanTimer && cmsg == kit::EvTimer) {
        scanTick();
        return;
    }
    if (cmsg == kit::EvDrop) {
        onDrop();
        return;
    }
    if (cmsg == kit::EvTooltip) {
        tooltip(c);
        return;
    }
    if (cmsg == kit::EvOwnerDraw) {
        std::string form = W.name();
        if (c == C::Withdraw || c == C::Refuse)
            drawOwnerButton(form, cid, cval, 39, 33, kFontCard);
        else if (c == C::Send || c == C::Accept)
            drawOwnerButton(form, cid, cval, 39, 32, kFontCard);
        else
            ownerDraw(c);
        return;
    }
    if (cmsg == kit::EvMeasureItem) {
        if (c == C::OurPlayers || c == C::TheirPlayers)
            kit::ownerMeasureAnswer(kPlayerRowHeight);
        else if (c == C::OurPicks || c == C::TheirPicks)
            kit::ownerMeasureAnswer(kPickRowHeight);
        return;
    }
    switch (c) {
    case C::Form: formEvent(cmsg, cval); return;
    case C::Partner:
        if (cmsg == kit::EvChange || cmsg == kit::EvPosted)
            choosePartner(cmsg == kit::EvChange ? cval : W.selected(C::Partner));
        return;
    case C::OurUnits:
    case C::TheirUnits:
        if (cmsg == kit::EvChange)
            unitsChanged(c);
        return;
    case C::Assess:
        if (cmsg == kit::EvClick || cmsg == kit::EvPosted)
            assess();
        return;
    case C::ViewDraftPicks:
        if (cmsg == kit::EvClick)
            FORM52_Display(W.name());
        return;
    case C::Send:
        if (cmsg == kit::EvClick)
            tradeNegotiatorSend();
        return;
    case C::Withdraw:
        if (cmsg == kit::EvClick)
            tradeNegotiatorAnswer("{WI}");
        return;
    case C::Accept:
        if (cmsg == kit::EvClick)
            tradeNegotiatorAnswer("{AC}");
        return;
    case C::Refuse:
        if (cmsg == kit::EvClick)
            tradeNegotiatorAnswer("{RF}");
        return;
    case C::Done:
        if (cmsg == kit::EvClick)
            kit::formClose(W.name());
        return;
    case C::Cancel:
        if (cmsg == kit::EvClick || cmsg == kit::EvPosted)
            kit::formClose(W.name());
        return;
    default: break;
    }
    const SlotPlace* s = slotBy(c);
    if (!s || cmsg != kit::EvClick)
        return;
    if (c == s->clear)
        clearSlot(*s);
    else if (c == s->randomize)
        randomize(*s);
    else if (c == s->stats)
        slotStats(*s);
    else if (c != s->canvas)
        return;
}

} // namespace
} // namespace trade_negotiator_cpp

// ---- Shared with the send -------------------------------------------------------------

std::string tradeNegotiatorUnits(bool ours)
{
    using namespace trade_negotiator_cpp;
    return W.text(ours ? C::OurUnits : C::TheirUnits);
}
std::string tradeNegotiatorNote()
{
    using namespace trade_negotiator_cpp;
    return W.text(C::Notes);
}

bool tradeNegotiatorDuplicatePlayer()
{
    using namespace trade_negotiator_cpp;
    for (int side = 0; side < 2; ++side) {
        const std::string a = fieldOfText(slotKey(kSlots[side * 3]), 2, ';');
        const std::string b = fieldOfText(slotKey(kSlots[side * 3 + 1]), 2, ';');
        if (!trimBlanks(a).empty() && trimBlanks(a) == trimBlanks(b))
            return true;
    }
    return false;
}

// ---- Entry points ---------------------------------------------------------------------

int tradeDraftStateOf(const std::string& offerText, int myTeam, int numTeams)
{
    if (std::count(offerText.begin(), offerText.end(), '~') < 3)
        return 0;
    const std::string teams = tradeTeamsOf(offerText, numTeams);
    return textToInt(fieldOfText(teams, 1, '|')) == myTeam ? 1 : 2;
}

TradeAnswerButtons tradeAnswerButtons(int state, const std::string& record)
{
    const auto has = [&](const char* code) { return record.find(code) != std::string::npos; };
    TradeAnswerButtons b;
    if (state == 0) {
        b.send = true;
    } else if (state == 1) {
        b.send = !has("{SE}");
        b.withdraw = !(has("{WI}") || has("{AC}") || has("{RF}"));
    } else {
        b.accept = b.refuse = !(has("{RF}") || has("{AC}") || has("{WI}"));
    }
    return b;
}

void FORM7_Display(const std::string& parent)
{
    using namespace trade_negotiator_cpp;
    // every opening starts from empty slots: a new offer is composed into
    // them, an existing one is read back into them
    for (StrArray<1>* a : {&gTradeDesk.gTradeOfferPlayersA, &gTradeDesk.gTradeOfferPlayersB,
                           &gTradeDesk.gTradeOfferPicksA, &gTradeDesk.gTradeOfferPicksB})
        a->reset();
    for (auto& side : gSlotText)
        for (std::string& t : side)
            t.clear();
    gTradeTitleText.clear();
    gScanWaiting = false;
    const TradeScanState scan = tradeScanState();
    const int index = gTradeDesk.gTradeDraft;
    const std::string entry = index >= 0 && index <= kTradeOfferUpper ? scan.gTradeOfferText.value(index) : "";
    gTradeDraftState = tradeDraftStateOf(entry, gLeague.gMyTeam, gLeague.gNumTeams);
    gTradeDesk.workingOffer = gTradeDraftState == 0 ? std::string() : entry;
    gTradeDesk.gTradePartnerChoice = 0;
    gTradeOurTeam = 0;
    gTradeTheirTeam = 0;
    if (gTradeDraftState != 0) {
        const std::string teams = tradeTeamsOf(entry, gLeague.gNumTeams);
        const int from = textToInt(fieldOfText(teams, 1, '|')), to = textToInt(fieldOfText(teams, 2, '|'));
        gTradeOurTeam = gLeague.gMyTeam;
        gTradeTheirTeam = from == gLeague.gMyTeam ? to : from;
    }
    kit::allowLoadingEvents(true);
    kit::formCreate(W.name(), "Trade Negotiator", 0, 0, kTableWidth, kTableHeight, "C", parent);
}

void openTradeNegotiator(int offerIndex, const std::string& parent)
{
    gTradeDesk.gTradeDraft = offerIndex;
    FORM7_Display(parent);
}

WindowRoute tradeNegotiatorWindow()
{
    using namespace trade_negotiator_cpp;
    return {W.name(), design, events, FORM7_Display};
}
