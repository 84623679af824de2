#pragma once
// The trade negotiator's lists: the players and draft picks that each of the
// two teams may put into an offer, built from the league arrays and the
// newest trade scan.
//
// Filling starts with a fresh scan of the offers on the server (unless one
// runs: server/tradeoffers.h); the negotiator shows the "scanning" texts,
// waits for the scan without blocking (every 250 ms, at most 60 times) and
// then fills the lists; a scan still running after that gives the "Problem
// Getting Data" box and the negotiator closes. Nothing here calls the windows
// or the server: texts and boxes come back as data.
#include <functional>
#include <string>
#include <vector>

#include "leaguedata/leaguearrays.h"

inline constexpr int kTradeScanWaitStepMs = 250;
inline constexpr int kTradeScanWaitSteps = 60;

// The negotiator's texts that the fill writes: the players each side may not
// trade (side 0 team a, side 1 team b) and the status line.
enum class TradeListLine : int { IneligibleA, IneligibleB, Status };

struct TradeListText {
    TradeListLine line{};
    std::string text;
    bool operator==(const TradeListText&) const = default;
};

struct TradeListRow {
    std::string display;
    std::string key;
    bool operator==(const TradeListRow&) const = default;
};

// What both teams may trade.
struct TradeLists {
    std::vector<TradeListRow> players[2];    // side 0 team a, side 1 team b
    std::vector<std::string> ineligible[2];  // the names that may not be traded, same sides
    std::vector<TradeListRow> picks[2];      // side 0 team b, side 1 team a
};

// The position label of a slot (kind 1 pitcher, 2 batter), as
// slotPositionLabel gives it.
using TradePositionLabel = std::function<std::string(int kind, int team, int slot)>;

// The players of the offers that were accepted (an offer text holding "{AC}"
// exactly once): "1;" or "2;" and the player number, for batters and
// pitchers, from the ","-items 3 (batters) and 4 (pitchers) of the offer's
// "~"-fields 3 and 4 (an "R" after a number is dropped).
std::vector<std::string> acceptedOfferPlayers(const std::vector<std::string>& offerTexts);

// The lists of teams a and b. Every batter slot 0..brLimit and pitcher slot
// 0..prLimit that is not "OPEN" is a row (display: name, "; ", position, ";",
// slot; key: "1;" batter or "2;" pitcher, the five-digit number, ";", mark,
// ";", database id) or an ineligible name. Field 2 of the ":"-list
// gLeagueInfo(21) decides the rules:
// - not "Y": contract types 5 and 6, 0 or fewer seasons contracted, players
//   of accepted offers and players in the other team's "|"-list gTeamNote
//   are ineligible; the mark is "*" for batters of pools 6 to 12 and pitchers
//   of pools 1 to 4;
// - "Y": players with 0 seasons are left out while the phase text (field 4 of
//   gLeagueSetting(1)) holds "transactions=3"; types 5, 6 and 10, accepted
//   offers and the other team's list are ineligible; no mark.
// Picks: every pick of drafts 1 to 3, rounds 1 to 4, picks 1 to gNumTeams
// held now by the team (display: "NXD", "DAN" or "FAR", "; ", the round with
// its ordinal suffix, " Rnd,", the original holder's short name of at most 12
// characters, " Pick"; key: draft, "-", round, "-", original holder).
TradeLists tradeListsOf(const LeagueData& d, int teamA, int teamB, const std::vector<std::string>& offerTexts,
                        const TradePositionLabel& position);

// The texts of the negotiator once the lists are in: the two ineligible
// labels ("NOT ELIGIBLE to Trade:", CR, the names joined by ", ") and the
// status line.
std::vector<TradeListText> tradeListTexts(const TradeLists& lists);

// The texts the negotiator shows while the scan runs (server/tradeoffers.h
// starts the scan and waits for it).
std::vector<TradeListText> tradeListScanningTexts();

// After the scan: the lists of the loaded league and the scan's offers
// (`offerTexts`, in the scanner's order) put into gTradePlayersA (display) /
// gTradePlayersB (key) and gTradePicksA / gTradePicksB (side, row), the rest
// of each emptied; returns the texts for the negotiator, or nothing after a
// trapped run-time error ("Error ... in tradeListFill().").
std::vector<TradeListText> tradeListFillFrom(const std::vector<std::string>& offerTexts, int teamA, int teamB);

// The box for a scan still running after the last wait; the negotiator then
// closes and fills nothing.
struct TradeListBox {
    std::string title;
    std::string text;
    std::string button;
};
TradeListBox tradeListScanTimeoutBox();
