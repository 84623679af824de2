#pragma once
// What the trade negotiator's files share: the two sides of the offer, the
// window's texts the send reads, and the send and answer routines.
#include <string>

// The owner's team and the partner of the offer on the desk.
extern int gTradeOurTeam;
extern int gTradeTheirTeam;

// The units typed for our side (405) or theirs (450), and the note (345).
std::string tradeNegotiatorUnits(bool ours);
std::string tradeNegotiatorNote();
// True when the same player stands in both player slots of one side.
bool tradeNegotiatorDuplicatePlayer();

// Send Offer: checks, the record and the row.
void tradeNegotiatorSend();
// Withdraw ("{WI}"), Accept ("{AC}", asked first) or Refuse ("{RF}"): the
// answer buttons wait while a server job writes the offer's status; the
// window closes when it answered (a failure told first), and a written
// status starts the trade scanner.
void tradeNegotiatorAnswer(const std::string& code);
