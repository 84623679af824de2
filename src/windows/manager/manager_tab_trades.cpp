// The manager controls FORM4, tab layer 9: the trade desk (offers list, scan,
// bulletin, rules, market state, [AUTOOFFERS], the trade negotiator FORM7).
#include "windows/manager/manager_tab_trades.h"

#include <algorithm>

#include "engines/rules/tradedesk.h"
#include "frame/globals.h"
#include "frame/settings.h"
#include "frame/startup.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/cursors.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/listview.h"
#include "kit/ownerdraw.h"
#include "kit/pictures.h"
#include "kit/timers.h"
#include "kit/units.h"
#include "platform/sqltext.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "server/tradeoffers.h"
#include "ui/canvas.h"
#include "ui/statusimages.h"
#include "windows/manager/manager_controls.h"
#include "windows/manager/manager_listpaint.h"
#include "windows/manager/manager_tabs.h"
#include "windows/office/trade_negotiator.h"
#include "windows/portal/main_window_controls.h"
#include "windows/portal/main_window_timer.h"

namespace manager_tab_trades_cpp {
namespace {

using T = TradeTabControl;

constexpr int kOffersSlot = 9;
constexpr const char* kOffersHeader = "#{3}{L}|Originator{22}{L}| {3}{C}| {3}{C}| {3}{C}| {3}{C}| {3}{C}|"
                                      "Communication{24}{L}|Recipient{22}{L}|Message{300}{L}";
constexpr const char* kCodes[5] = {"{SE}", "{RC}", "{AC}", "{RF}", "{WI}"};
constexpr int kIcons[5] = {kTradeIconSent, kTradeIconReceived, kTradeIconAccepted, kTradeIconRefused,
                           kTradeIconWithdrawn};

std::string teamNameOf(const LeagueData& d, int team)
{
    return team >= d.gTeamName.lbound() && team <= d.gTeamName.ubound() ? d.gTeamName.get(team) : std::string();
}

void openNegotiator() { FORM7_Display("FORM4"); }

constexpr int kMessageColumn = 9;
// the room a vertical scroll bar takes at the list's right once its rows run
// past its height (kept free whether or not the bar shows yet)
constexpr double kVerticalBarRoom = 2.5;

// The message column takes the room the list shows right of the other
// columns, less the vertical bar's, and never less than its longest message
// needs: the list scrolls sideways only for a message longer than the room.
void fitMessageColumn()
{
    const std::string f = kTradeTab.name();
    const int id = kTradeTab.id(T::Offers);
    int others = 0;
    for (int c = 0; c < kMessageColumn; ++c)
        others += kit::lvColumnGivenWidth(f, id, c);
    const int room = kit::lvClientWidth(f, id) - others - kit::columnsToPixels(kVerticalBarRoom);
    const int needs = kit::lvColumnTextWidth(f, id, kMessageColumn);
    const int width = std::max(room, needs);
    if (width > 0 && width != kit::lvColumnGivenWidth(f, id, kMessageColumn))
        kit::lvSetColumnWidth(f, id, kMessageColumn, width);
}

// The painted controls: the caption, the frame and the action pictures.
void paintCaption(int control, const std::string& text)
{
    const kit::OwnerDrawItem* d = kit::ownerDrawItem();
    if (!d || !d->surface)
        return;
    if (control == kTradeTab.id(T::Frame))
        drawThemedFrame(*d->surface, d->width, d->height);
    else
        drawThemedCaption(*d->surface, d->width, d->height, text);
}

void setStatusPicture(T control, int image)
{
    const std::string pic = kit::imageListPicture(kStatusImageList, image);
    if (pic.empty())
        return;
    kTradeTab.call(kit::setPicture, control, pic);
    kit::pictureFree(pic);
}

// A two-line caption: "|" breaks the line; each line centred by the button.
std::string buttonCaption(const std::string& text)
{
    std::string caption;
    for (const std::string& line : splitText(text, '|'))
        caption += (caption.empty() ? "" : "\n") + trimBlanks(line);
    return caption;
}

void tradeBulletin(int value)
{
    switch (value) {
    case 0:
        kTradeTab.setText(T::Bulletin, "Scanning ...");
        break;
    case 1:
        kTradeTab.setText(T::Bulletin, "The scanner found new offers or changes to your existing offers.");
        break;
    case 2:
        kTradeTab.setText(T::Bulletin, fieldOfText(tradeScanState().gTradeScanResult, 2, '^'));
        break;
    default:
        break;
    }
}

void tradeScan()
{
    const bool mainOpen = kit::formExists(kMainWindow.name());
    if (mainOpen) {
        kMainWindow.post(MainWindowControl::TradeText, kit::EvPosted, 0);
        kMainWindow.call(kit::timerStop, MainWindowControl::Timer);
    }
    // a scan that still runs is left to finish; it refills the list itself
    startTradeScanThread();
    if (mainOpen) {
        form2TimerRestartFast();
        const std::string previous = tradeScanState().gTradeScanResult;
        kMainWindow.post(MainWindowControl::TradeText, kit::EvPosted,
                         fieldOfText(previous, 1, '^').empty() ? 2 : 1);
    }
    Form4_TradeOffersFill(0);
}

void createOffer()
{
    TradeDesk& desk = gTradeDesk;
    desk.gTradeDraftState = 0;
    for (long i = 1; i <= 5; ++i) {
        desk.gTradeOfferPlayersA.store(i, std::string());
        desk.gTradeOfferPlayersB.store(i, std::string());
    }
    for (long i = 1; i <= 3; ++i) {
        desk.gTradeOfferPicksA.store(i, std::string());
        desk.gTradeOfferPicksB.store(i, std::string());
    }
    const TradeScanState scan = tradeScanState();
    for (long i = 0; i <= scan.gTradeOfferText.ubound(); ++i)
        if (countMarker(scan.gTradeOfferText.value(i), "~") < 3) {
            desk.gTradeDraft = static_cast<int32_t>(i);
            break;
        }
    desk.gTradeValue = 0;
    openNegotiator();
}

void offerClicked(int row)
{
    if (row < 0 || row >= kTradeTab.call(kit::lvRowCount, T::Offers))
        return;
    // the row's first cell is the offer's entry in the snapshot
    const int index = static_cast<int>(valText(kTradeTab.call(kit::lvCell, T::Offers, row, 0)));
    TradeDesk& desk = gTradeDesk;
    desk.gTradeValue = 0;
    desk.gTradeDraft = index;
    const std::string teams = tradeTeamsOfOffer(index);
    desk.gTradeDraftState = valText(fieldOfText(teams, 1, '|')) == gLeague.gMyTeam ? 1 : 2;
    openNegotiator();
}

void offersEvents(int& cmsg, int& cval, int& cancel)
{
    const int id = kTradeTab.id(T::Offers);
    switch (cmsg) {
    case kit::EvListClick:
        offerClicked(cval);
        break;
    case kit::EvPosted:
        Form4_TradeOffersFill(0);
        break;
    case kit::EvSize:
        fitMessageColumn();
        break;
    case kit::EvCursor:
        if (gCustomPointers == 1)
            kit::setCursor(kTradeTab.name(), id, 15);
        cancel = 1;
        break;
    case kit::EvOwnerDraw:
        form4ListPaint(id, kOffersSlot, 5);
        break;
    case kit::EvMeasureItem:
        form4ListMeasure(id);
        break;
    default:
        break;
    }
}

} // namespace
} // namespace manager_tab_trades_cpp

std::string tradeCommunicationText(const std::string& offerText)
{
    const struct {
        const char* code;
        const char* words;
    } order[] = {{"{SE}", "Proposed - "}, {"{RC}", "Received - "}, {"{WI}", "Withdrawn - "},
                 {"{AC}", "Accepted - "}, {"{RF}", "Refused - "}};
    std::string text;
    for (const auto& o : order)
        if (holdsMarkerOnce(offerText, o.code))
            text += o.words;
    if (text.size() >= 3)
        text.resize(text.size() - 3);
    return text;
}

std::vector<TradeOfferListRow> tradeOfferRows(const TradeScanState& scan, const LeagueData& d, int team)
{
    using namespace manager_tab_trades_cpp;
    std::vector<TradeOfferListRow> rows;
    for (int j = 0; j <= kTradeListLast && j <= scan.gTradeOfferText.ubound(); ++j) {
        const std::string text = scan.gTradeOfferText.value(j);
        if (text.empty())
            continue;
        const std::string teams = fieldOfText(text, 2, '^');
        const int from = static_cast<int>(valText(fieldOfText(teams, 1, '_')));
        const int to = static_cast<int>(valText(fieldOfText(teams, 2, '_')));
        if (from != team && to != team)
            continue;
        TradeOfferListRow r;
        r.index = j;
        r.originator = teamNameOf(d, from);
        r.recipient = teamNameOf(d, to);
        for (size_t k = 0; k < 5; ++k)
            r.icons[k] = holdsMarkerOnce(text, kCodes[k]);
        r.communication = tradeCommunicationText(text);
        r.message = graveAccentsAsQuotes(scan.gTradeOfferMsg.value(j)); // stored with its quotes as grave accents
        rows.push_back(std::move(r));
    }
    return rows;
}

void Form4_TradeOffersFill(int unused)
{
    using namespace manager_tab_trades_cpp;
    (void)unused;
    if (!kTradeTab.exists(T::Offers))
        return;
    const std::string f = kTradeTab.name();
    const int id = kTradeTab.id(T::Offers);
    // one copy of the scanner's state: the list never reads what it writes
    const std::vector<TradeOfferListRow> rows = tradeOfferRows(tradeScanState(), gLeague, gLeague.gMyTeam);
    kit::lvSetRedraw(f, id, false);
    kit::lvClear(f, id);
    for (const TradeOfferListRow& r : rows) {
        const int row = kit::lvAddRow(f, id,
                                      {maskText(r.index, "* "), r.originator, "", "", "", "", "", r.communication,
                                       r.recipient, r.message});
        for (size_t k = 0; k < 5; ++k)
            if (r.icons[k])
                kit::lvSetCellImage(f, id, row, static_cast<int>(k) + 2, kIcons[k]);
    }
    kit::lvSetRedraw(f, id, true);
    fitMessageColumn();
}

void designTradeTab(int layer)
{
    using namespace manager_tab_trades_cpp;
    const std::string f = kTradeTab.name();
    kTradeTab.create(T::Frame, kit::ControlKind::Label, "Label  56", 0.5, 6.5, 42, 24.5, layer);
    kit::setOwnerDrawn(f, kTradeTab.id(T::Frame), true);
    kTradeTab.setColors(T::Frame, 0, 36);
    kTradeTab.create(T::Panel, kit::ControlKind::Canvas, "", 0.5, 31.5, 126, 13.75, layer);

    kTradeTab.create(T::MarketLabel, kit::ControlKind::Label, "Trade Market Status", 1.5, 7.25, 18, 1.25, layer);
    kTradeTab.create(T::Market, kit::ControlKind::Canvas, "", 1.5, 8.75, 18, 5.5, layer);
    kTradeTab.create(T::ActionsLabel, kit::ControlKind::Label, "Actions", 21, 7.25, 20, 1.25, layer);
    kTradeTab.create(T::ScanPicture, kit::ControlKind::Picture, "", 21, 8.75, 3.5, 2.5, layer);
    kTradeTab.create(T::Scan, kit::ControlKind::Button, buttonCaption("       Scan for|         Updated Offers"), 25,
                     8.75, 16.5, 2.5, layer);
    kTradeTab.create(T::OfferPicture, kit::ControlKind::Picture, "", 21, 11.75, 3.5, 2.5, layer);
    kTradeTab.create(T::CreateOffer, kit::ControlKind::Button, buttonCaption("     Create|     New Offer"), 25,
                     11.75, 16.5, 2.5, layer);
    kTradeTab.create(T::AutoOffers, kit::ControlKind::CheckBox, "Get automated offers from League-Owned Teams", 1.5,
                     15, 40, 1.5, layer);
    kTradeTab.create(T::BulletinLabel, kit::ControlKind::Label, "Trade Office Bulletin", 1.5, 16.75, 40, 1.25,
                     layer);
    kTradeTab.create(T::Bulletin, kit::ControlKind::MultiLineText, "", 1.5, 18.25, 40, 5.5, layer);
    kTradeTab.create(T::IneligibleLabel, kit::ControlKind::Label,
                     "Players ineligible for re-acquisition according to Rule #6", 1.5, 24, 40, 2.25, layer);
    kTradeTab.create(T::Ineligible, kit::ControlKind::MultiLineText, "", 1.5, 26.25, 40, 4.25, layer);
    kTradeTab.create(T::Rules, kit::ControlKind::MultiLineText, "Trade Rules", 43.5, 6.5, 83, 24.5, layer);
    kTradeTab.create(T::Caption, kit::ControlKind::Label, "Trade Offers Registered Under Current Packet", 1, 32,
                     125, 1.5, layer);
    kit::setOwnerDrawn(f, kTradeTab.id(T::Caption), true);
    kTradeTab.setColors(T::Caption, 15, 42);
    kTradeTab.create(T::Offers, kit::ControlKind::ListView,
                     "#{5}{R}|Originator{23}{L}| {2}{L}| {2}{L}| {2}{L}| {2}{L}| {2}{L}|Communication{24}{L}|"
                     "Recipient{22}{L}|Message{300}{L}",
                     1, 33.75, 125, 11.25, layer);
    form4ListSetUp(kTradeTab.id(T::Offers), kOffersSlot, kOffersHeader);
    // its size told, for the message column to follow the list's width
    kit::lvSizeEvents(f, kTradeTab.id(T::Offers), true);
    // light on the frame's dark ground
    for (T c : {T::MarketLabel, T::ActionsLabel, T::BulletinLabel, T::IneligibleLabel, T::AutoOffers})
        kTradeTab.setColors(c, 15, -1);
    for (T c : {T::Rules, T::Ineligible, T::Bulletin})
        form4TextColours(kTradeTab.id(c));
    setStatusPicture(T::ScanPicture, kTradeIconReceived);
    setStatusPicture(T::OfferPicture, kTradeIconSent);
    for (T c : {T::Scan, T::CreateOffer})
        kTradeTab.setTooltip(c, form4FixedTooltip(kTradeTab.id(c)));
    Form4_TradeOffersFill(0);
    form4RememberLayer(layer, kTradeTab.id(T::Bulletin), kTradeTab.id(T::Frame));
}

void form4TradeLayerShown()
{
    using namespace manager_tab_trades_cpp;
    if (kTradeTab.exists(T::Panel))
        themedPanel(kTradeTab.name(), kTradeTab.id(T::Panel), 0, 0);
}

bool tradeTabEvents(int& cid, int& cmsg, int& cval, int& cancel)
{
    using namespace manager_tab_trades_cpp;
    switch (static_cast<T>(cid)) {
    case T::Bulletin:
        if (cmsg == kit::EvPosted)
            tradeBulletin(cval);
        return true;
    case T::Scan:
        if (cmsg == kit::EvClick || cmsg == kit::EvPosted)
            tradeScan();
        return true;
    case T::CreateOffer:
        if (cmsg == kit::EvClick)
            createOffer();
        return true;
    case T::AutoOffers:
        if (cmsg == kit::EvClick)
            settings("[AUTOOFFERS]", kTradeTab.checked(T::AutoOffers) ? "1 - Yes" : "0 - No", "L", 0);
        return true;
    case T::Caption:
        if (cmsg == kit::EvOwnerDraw)
            paintCaption(cid, "Registered Trade Offers");
        return true;
    case T::Frame:
        if (cmsg == kit::EvOwnerDraw)
            paintCaption(cid, "");
        return true;
    case T::Offers:
        offersEvents(cmsg, cval, cancel);
        return true;
    case T::ScanPicture:
    case T::OfferPicture:
    case T::Rules:
    case T::IneligibleLabel:
    case T::Ineligible:
    case T::MarketLabel:
    case T::ActionsLabel:
    case T::BulletinLabel:
    case T::Market:
    case T::Panel:
        return true;
    }
    return false;
}
