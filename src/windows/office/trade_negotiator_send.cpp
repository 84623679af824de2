// The trade negotiator FORM7: Send Offer writes the offer's `trades8` row;
// Withdraw, Accept and Refuse rewrite its status.
#include <algorithm>

#include "engines/rules/tradedesk.h"
#include "engines/rules/tradestr.h"
#include "frame/globals.h"
#include "kit/forms.h"
#include "kit/msgbox.h"
#include "leaguedata/leaguearrays.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "server/threads.h"
#include "server/tradeoffers.h"
#include "server/tradescan.h"
#include "windows/office/trade_negotiator.h"
#include "windows/office/trade_negotiator_controls.h"
#include "windows/office/trade_negotiator_offer.h"
#include "ui/serverreply.h"

namespace trade_negotiator_send_cpp {
namespace {

const auto& W = kTradeNegotiator;
const char* const kSendTitle = "Trade Send Alert!";

void sendAlert(const std::string& text) { kit::msgBox(W.name(), kSendTitle, text + "{!}", "OK"); }

// Offers of the scanner's table in use (a whole record each).
int offersInUse()
{
    const TradeScanState scan = tradeScanState();
    int used = 0;
    for (long i = 0; i <= kTradeOfferUpper; ++i) {
        const std::string t = scan.gTradeOfferText.value(i);
        if (std::count(t.begin(), t.end(), '~') >= 3)
            ++used;
    }
    return used;
}

} // namespace
} // namespace trade_negotiator_send_cpp

bool tradeUnitsValid(const std::string& units)
{
    const std::string u = trimBlanks(units);
    if (u.size() > 6)
        return false;
    return std::all_of(u.begin(), u.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string tradeNoteOf(const std::string& typed)
{
    const std::string hint = "Here you can";
    size_t count = 0;
    for (size_t at = typed.find(hint); at != std::string::npos; at = typed.find(hint, at + 1))
        ++count;
    if (count == 1)
        return "";
    std::string note = typed;
    std::replace(note.begin(), note.end(), '\'', '`');
    std::replace(note.begin(), note.end(), '"', '`');
    return note;
}

void tradeNegotiatorSend()
{
    using namespace trade_negotiator_send_cpp;
    const int from = gLeague.gMyTeam;
    const std::string teams = tradeTeamsOf(gTradeDesk.workingOffer, gLeague.gNumTeams);
    const int to = textToInt(fieldOfText(teams, 2, '|'));
    if (to == from && to != 0) {
        sendAlert("Something went wrong in the coding of this trade, so it cannot be sent and we are aborting the "
                  "trade.");
        kit::formClose(W.name());
        return;
    }
    if (gTradeDraftState != 0)
        return;
    // the offer needs a partner, distinct players, whole units and a free
    // entry in the offer table; the window stays open to mend it
    if (to < 1 || to > gLeague.gNumTeams) {
        sendAlert("Please select a trade partner before sending this offer.");
        return;
    }
    if (tradeNegotiatorDuplicatePlayer()) {
        sendAlert("The same player stands in both player slots of one side. Please empty one of them before sending "
                  "this offer.");
        return;
    }
    const std::string unitsFrom = trimBlanks(tradeNegotiatorUnits(true));
    const std::string unitsTo = trimBlanks(tradeNegotiatorUnits(false));
    if (!tradeUnitsValid(unitsFrom) || !tradeUnitsValid(unitsTo)) {
        sendAlert("Financial units must be whole numbers (digits only). Please correct them before sending this "
                  "offer.");
        return;
    }
    if (offersInUse() > kTradeOfferUpper) {
        sendAlert("You have too many trade offers open to send another one. Please withdraw or answer some of them "
                  "first.");
        return;
    }
    std::string record = tradeInscribe(from, to, unitsFrom, unitsTo);
    if (record.empty())
        return;
    if (record == "FAIL") {
        sendAlert("You haven't specified anything to trade, so this trade cannot be sent and we are aborting the "
                  "trade.");
        kit::formClose(W.name());
        return;
    }
    record = tradeMarkSent(record);
    NewTradeOffer row;
    row.league = gLeagueAlias;
    row.toTeam = to;
    row.fromTeam = from;
    row.stamp = gLeague.gPacketId;
    row.tradeStr = record;
    if (holdsMarkerOnce(gLeague.gTeamOwnership.value(to), "League Owned") || gLeague.gCustomLeague == 1) {
        row.lgown = 1;
        row.msg = "This offer is to a league owned team.";
    } else {
        row.msg = tradeNoteOf(tradeNegotiatorNote());
    }
    row.valueFrom = gTradeValueGive;
    row.valueTo = gTradeValueGet;
    // the row goes in on a server job; Send waits for its answer
    W.enable(TradeNegotiatorControl::Send, false);
    askServer(W.name(), [row] { return tradeOfferInsert(row); }, [](bool sent) {
        W.enable(TradeNegotiatorControl::Send, true);
        if (!sent) {
            sendAlert("The offer could not be sent to the league server. Please check your connection and click "
                      "'Send Offer' again.");
            return;
        }
        // sent: this window sends no second time
        gTradeDraftState = 1;
        kit::formClose(W.name());
        if (!gTradeScanThread.isActive())
            startTradeScanThread();
    });
}

void tradeNegotiatorAnswer(const std::string& code)
{
    using namespace trade_negotiator_send_cpp;
    if (code == "{AC}" &&
        kit::msgBox(W.name(), "Confirm Action",
                    "Are you sure you want to accept this offer? WARNING - there is no way to reverse this "
                    "decision!{!}",
                    "Yes|No") != "Yes")
        return;
    // the row is written on a server job; the answer buttons wait for it
    for (TradeNegotiatorControl c : {TradeNegotiatorControl::Withdraw, TradeNegotiatorControl::Accept,
                                     TradeNegotiatorControl::Refuse})
        W.enable(c, false);
    askServer(std::string(), [change = tradeStatusChangeOf(gTradeDesk.gTradeDraft, code)] {
        return tradeStatusWrite(change);
    }, [](bool written) {
        if (written && !gTradeScanThread.isActive())
            startTradeScanThread();
        if (!kit::formExists(W.name()))
            return;
        if (!written)
            kit::msgBox(W.name(), "Trade Offer",
                        "This offer could not be changed: it is not an offer your team may answer in this way, or the "
                        "league server could not be reached.{!}",
                        "OK");
        kit::formClose(W.name());
    });
}
