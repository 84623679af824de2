#pragma once
// The league news of a result packet, read from the league folder's
// "League_News.txt". A line begins with its three-letter category code; the
// text before its first "-" is the packet text P (P1 before the first ".",
// P2 after it, "TRA7.3-..." is packet 7.3); the posting is everything after
// the first ":". Empty lines are passed over; at most 3000 lines are read.
//
// A line belongs to the loaded packet when the number after the code in P1
// and the number P2 equal, as whole numbers, the two "."-parts of the loaded
// result-set id gPacketId (TRA7.3 belongs to packet "7.3"). The id text is
// used, not a number made of it: 7.3 and 7.30 are different packets (P2
// counts thousandths) but the same single-precision number.
//
// What the news gives:
//   news flashes  the packet's lines as category name + ": " + posting
//                 ("Trades: ..."), names as the news page lists them for a
//                 normal league, the code itself for another category;
//   ticker list 3 the packet's postings that name the owner's team;
//   tips          the postings of category "TIP", of any packet;
//   birthdays     lines of category "BDY" whose posting is "MM/DD|Name": the
//                 name and "^" are added to the day's entry (month 1..12,
//                 day 1..31).
// Tip and birthday lines are not news flashes.
#include <string>
#include <string_view>
#include <vector>

#include "platform/checked_array.h"

constexpr int kNewsFlashMax = 3000;

struct LeagueNews {
    std::vector<std::string> newsFlash;
    std::vector<std::string> tips;
    std::vector<std::string> tickerList3;
    StrArray<2> birthdays{12, 31}; // (month 0..12, day 0..31)
};

// The category name of a news code for a normal league ("TRA" -> "Trades"),
// "" for a code without one.
std::string newsCategoryName(std::string_view code);

// Reads the bytes of a news file.
LeagueNews parseLeagueNews(std::string_view bytes, const std::string& packetId, const std::string& myTeamName);

// The birthday text of a day as the dashboard shows it: the trailing "^"
// stripped, every "^" made ", ", "None" when there is nobody.
std::string birthdaysShownText(const std::string& entry);

// Outputs of newsFlashMake, read by the dashboard, the league loader and the
// news ticker.
extern StrArray<2> gBirthdays; // (month 0..12, day 0..31)
extern StrArray<1> gTips;      // 1..gTipsCount
extern int gTipsCount;
extern StrArray<1> gTickerList3; // 1..gTickerList3Count
extern int gTickerList3Count;
extern StrArray<1> gNewsFlash;   // 1..3000
extern int gNewsFlashCount;      // entries of gNewsFlash in use

// Takes over news read elsewhere (the result getter's staged league) into the
// five outputs, on the GUI thread.
void takeLeagueNews(LeagueNews&& news);

// newsFlashMake(packet number, month, day, today's calendar row, that row + 7):
// reads the league's news file and builds gNewsFlash, gTips, gTickerList3 and
// gBirthdays for the loaded packet (gPacketId; the single-precision packet
// number is not exact enough to tell packets apart and is not used, nor are
// the date and rows). Returns 1 when the file was read, 0 when it is missing
// (every output then empty, no box); a run-time error shows its box and
// gives 0. The caller ignores the result.
int newsFlashMake(float packetNumber, int month, int day, int todayRow, int weekRow);

// The same into a given result (for the result getter's staged league):
// reads <data folder><league folder>League_News.txt.
int newsFlashMakeInto(LeagueNews& out, const std::string& dataFolder, const std::string& leagueDir,
                      const std::string& packetId, const std::string& myTeamName);
