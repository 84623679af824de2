#pragma once
// The trade scanner: reads the loaded league's trade offers that concern the
// owner's team, each with its message, from the server table `trades8` into
// the offer arrays that the trade windows show, marks the offers it reports as seen on the server and
// leaves short notices for the main window's trade alert. It also warns when
// the loaded results are older than the commissioner's newest. The league
// setting [AUTOOFFERS] decides whether offers of league-owned teams are listed.
// A scan raises TradeScanStarted, TradeListChanged and TradeScanFinished.
#include <string>

#include "platform/checked_array.h"
#include "server/threads.h"

inline constexpr int kTradeOfferUpper = 60; // the offer arrays hold entries 0..60
inline constexpr int kTradeScanReadConnection = 14;
inline constexpr int kTradeScanWriteConnection = 15;
inline constexpr int kTradeScanThreadSlot = 6;

// What a scan leaves for the windows. The scanner is its only writer; every
// read and write holds gTradeScanLock (through the routines below).
struct TradeScanState {
    StrArray<1> gTradeOfferText{kTradeOfferUpper}; // the offer's trade string, in server row order
    I32Array<1> gTradeOfferId{kTradeOfferUpper};   // the offer's `id`
    StrArray<1> gTradeOfferMsg{kTradeOfferUpper};  // the offer's message (`msg`), read with it
    std::string gTradeScanResult;                  // notices + "^" + status notes
    bool gTradeScanFound = false;                  // a new offer was reported
    bool gTradeScanChanged = false;                // a status change was reported
    std::string gTradeScanText;                    // the league of the last report
};

// A copy of the state as it stands.
TradeScanState tradeScanState();
// The main window has shown its trade alert: clears the found and changed flags.
void clearTradeScanAlert();

// One scan of the loaded league (mode 2; mode 1 is not used and scans the
// loaded league too) with the league's [AUTOOFFERS] value. Returns the
// notices (each ending in "|" and CR LF), "^" and the status notes.
std::string TradeScanner(int mode, const std::string& autoOffers);
// The same for a league copied beforehand (what the thread runs).
std::string tradeScan(const std::string& autoOffers, const LeagueSnapshot& league);

// Thread body (argument ignored); returns 0.
int tradeScanThread(int argument);
// Starts a scan of the loaded league (its snapshot and [AUTOOFFERS] read
// here, on the GUI thread); refused (false) while one runs.
bool startTradeScanThread();
