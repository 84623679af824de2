#pragma once
// The manager controls FORM4, tab layer 9: the trade desk. The offers of the
// owner's team from the trade scanner's snapshot, with their status and
// message; the scan, the trade negotiator FORM7 for a new or an existing
// offer, the trade rules, the market's state, the players the team may not
// re-acquire and the league setting [AUTOOFFERS].
#include <array>
#include <string>
#include <vector>

#include "kit/formref.h"
#include "leaguedata/leaguearrays.h"
#include "server/tradescan.h"

enum class TradeTabControl : int {
    Bulletin = 1755,    // the trade office bulletin
    ScanPicture = 1760,
    Scan = 1765,        // "Scan for Updated Offers"
    OfferPicture = 1770,
    Rules = 1775,       // the trade rules
    CreateOffer = 1780, // "Create New Offer"
    Caption = 1785,     // "Registered Trade Offers"
    AutoOffers = 1790,  // [AUTOOFFERS]
    IneligibleLabel = 1795,
    Ineligible = 1800,  // the players the team may not re-acquire
    MarketLabel = 1805,
    ActionsLabel = 1810,
    BulletinLabel = 1815,
    Market = 1820,      // the market's state
    Panel = 1825,
    Offers = 1830,      // the registered offers
    Frame = 1835,
};

inline constexpr kit::FormRef<TradeTabControl> kTradeTab{"FORM4"};

// The offers list reads entries 0 to 30 of the snapshot.
inline constexpr int kTradeListLast = 30;
// The status icons of columns 2 to 6 (image list 1).
inline constexpr int kTradeIconSent = 20, kTradeIconReceived = 21, kTradeIconAccepted = 22,
                     kTradeIconRefused = 23, kTradeIconWithdrawn = 24;

// One row of the offers list.
struct TradeOfferListRow {
    int index = 0; // the offer's entry (the row's number)
    std::string originator, recipient;
    std::array<bool, 5> icons{}; // sent, received, accepted, refused, withdrawn
    std::string communication;
    std::string message;
};

// The status words of an offer text: "Proposed", "Received", "Withdrawn",
// "Accepted", "Refused" for each code the text holds exactly once, in that
// order, joined by " - ".
std::string tradeCommunicationText(const std::string& offerText);
// The rows of the offers of `team` among entries 0 to 30 of the snapshot.
std::vector<TradeOfferListRow> tradeOfferRows(const TradeScanState& scan, const LeagueData& d, int team);

// Refills the offers list from the scanner's snapshot (the argument is not used).
void Form4_TradeOffersFill(int unused);
// What the layer's refresh adds to the team rules' model: the panel painted
// again for the layer's places.
void form4TradeLayerShown();
