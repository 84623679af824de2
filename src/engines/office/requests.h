#pragma once
// The owner's small requests to the league: the loan request (its amount rule
// and origination fee), the award ballot (its file text, the votes read back
// from it, the vote values still free, the votes left to the 30-vote gate)
// and the league definition votes (the owners in favour of each option).
// Pure computation; the franchise office windows show and send the results.
#include <array>
#include <string>
#include <vector>

#include "leaguedata/leaguearrays.h"

// ---- Loan request ----------------------------------------------------------------

inline constexpr int kLoanMinimum = 50;
inline constexpr int kLoanMaximum = 500;

// The amount the owner typed as a number: the leading number of the text
// (a text without one is 0), so "75 units" is 75 and "1,000" is 1.
double loanAmountValue(const std::string& typed);
// True when the amount is from 50 to 500 units.
bool loanAmountAccepted(double amount);
// The principal of an accepted amount: rounded to the whole unit, halves to the even unit.
int loanPrincipalOf(double amount);
// The origination fee: principal times the surcharge percent over 100, rounded half up.
float loanOriginationFee(int principal, int surchargePercent);
// The one line of the loan request file: the amount as typed, CR LF.
std::string loanFileText(const std::string& typed);

// ---- Award ballot ----------------------------------------------------------------

inline constexpr int kBallotPositions = 16;
inline constexpr int kBallotMinimumVotes = 30;

// One ballot: the candidate texts and the owner's votes of positions 1 to 16
// (index 0 is position 1).
struct Ballot {
    std::array<std::string, kBallotPositions> candidate;
    std::array<int, kBallotPositions> votes{};
};

// The candidate's name (field 1) and its league player number (field 4).
std::string ballotCandidateName(const std::string& candidate);
std::string ballotCandidatePlayer(const std::string& candidate);
// The ballot list's text of a candidate: name, ", " and the club (field 2).
std::string ballotCandidateLabel(const std::string& candidate);

// The 32 lines of the ballot file, each CR LF ended: for every position the
// MVP line, then the Cy Young line; a line is the votes, "," and the candidate.
std::string ballotFileText(const Ballot& mvp, const Ballot& cy);

// The votes of the file given to the candidates of the ballots: each
// position takes the votes of the line of its own ballot whose candidate has
// the same player number (0 when the file has none for that player), so votes
// stay with their players when a new result packet reorders the contenders.
// A vote outside 0 to 9 counts as 0. Returns false (ballots unchanged) for a
// text that holds no ballot line.
bool readBallotVotes(const std::string& fileText, Ballot& mvp, Ballot& cy);

// The vote values the ballot still offers: "0" and every value from 1 to 9 no
// position holds yet, in rising order.
std::vector<std::string> freeVoteValues(const Ballot& ballot);
// The total of the ballot's votes.
int ballotTotal(const Ballot& ballot);
// Votes still wanted for the ballot to count (0 or negative once it counts).
inline int votesRemaining(const Ballot& ballot) { return kBallotMinimumVotes - ballotTotal(ballot); }

// ---- League definition votes -------------------------------------------------------

inline constexpr int kDefinitionOptions = 6;

// The owners who vote (teams 1 to gNumTeams not league owned) and, per option
// (traditional eras, random player sets, supplemental draft, special access
// for new owners, draft pick trading, random season), how many are in favour.
struct DefinitionCounts {
    int voters = 0;
    std::array<int, kDefinitionOptions> inFavour{};
};
DefinitionCounts definitionCounts(const LeagueData& d);
// The item of gDefinitionVote each option reads (the first two share item 1).
int definitionItemOf(int option);
