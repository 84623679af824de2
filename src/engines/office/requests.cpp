// The loan request, award ballot and definition vote computations.
#include "engines/office/requests.h"

#include <cmath>
#include <map>

#include "platform/strings.h"
#include "platform/textvalue.h"

// ---- Loan request ----------------------------------------------------------------

double loanAmountValue(const std::string& typed) { return valText(typed); }

bool loanAmountAccepted(double amount) { return amount >= kLoanMinimum && amount <= kLoanMaximum; }

int loanPrincipalOf(double amount) { return static_cast<int>(roundHalfEven(amount)); }

float loanOriginationFee(int principal, int surchargePercent)
{
    const double fee = static_cast<double>(surchargePercent) / 100.0 * principal + 0.5;
    return static_cast<float>(std::floor(fee));
}

std::string loanFileText(const std::string& typed) { return typed + "\r\n"; }

// ---- Award ballot ----------------------------------------------------------------

std::string ballotCandidateName(const std::string& candidate) { return numberedField(candidate, 1, ','); }

std::string ballotCandidatePlayer(const std::string& candidate)
{
    return trimBlanks(numberedField(candidate, 4, ','));
}

std::string ballotCandidateLabel(const std::string& candidate)
{
    return numberedField(candidate, 1, ',') + ", " + numberedField(candidate, 2, ',');
}

std::string ballotFileText(const Ballot& mvp, const Ballot& cy)
{
    std::string out;
    for (int i = 0; i < kBallotPositions; ++i)
        for (const Ballot* b : {&mvp, &cy})
            out += std::to_string(b->votes[i]) + "," + b->candidate[i] + "\r\n";
    return out;
}

namespace {

int fileVote(const std::string& line)
{
    const double v = std::round(valText(numberedField(line, 1, ',')));
    return (v >= 0 && v <= 9) ? static_cast<int>(v) : 0;
}

} // namespace

bool readBallotVotes(const std::string& fileText, Ballot& mvp, Ballot& cy)
{
    // player number -> votes, per ballot; the line's candidate starts after its first ","
    std::map<std::string, int> votes[2];
    int lineNo = 0;
    for (std::string line : splitText(fileText, "\n")) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || lineNo >= 2 * kBallotPositions)
            continue;
        const std::string::size_type comma = line.find(',');
        const int ballot = lineNo % 2;
        ++lineNo;
        if (comma == std::string::npos)
            continue;
        const std::string player = ballotCandidatePlayer(line.substr(comma + 1));
        if (!player.empty())
            votes[ballot].emplace(player, fileVote(line));
    }
    if (lineNo == 0)
        return false;
    int k = 0;
    for (Ballot* b : {&mvp, &cy}) {
        for (int i = 0; i < kBallotPositions; ++i) {
            const auto it = votes[k].find(ballotCandidatePlayer(b->candidate[i]));
            b->votes[i] = (it == votes[k].end() || b->candidate[i].empty()) ? 0 : it->second;
        }
        ++k;
    }
    return true;
}

std::vector<std::string> freeVoteValues(const Ballot& ballot)
{
    bool held[10] = {};
    for (int v : ballot.votes)
        if (v >= 1 && v <= 9)
            held[v] = true;
    std::vector<std::string> out{"0"};
    for (int v = 1; v <= 9; ++v)
        if (!held[v])
            out.push_back(std::to_string(v));
    return out;
}

int ballotTotal(const Ballot& ballot)
{
    int total = 0;
    for (int v : ballot.votes)
        total += v;
    return total;
}

// ---- League definition votes -------------------------------------------------------

int definitionItemOf(int option)
{
    static constexpr int kItems[kDefinitionOptions] = {1, 1, 2, 4, 5, 7};
    return (option >= 0 && option < kDefinitionOptions) ? kItems[option] : 0;
}

DefinitionCounts definitionCounts(const LeagueData& d)
{
    DefinitionCounts c;
    for (int t = 1; t <= d.gNumTeams; ++t) {
        if (d.gTeamOwnership.value(t).find("League Owned") != std::string::npos)
            continue;
        ++c.voters;
        for (int o = 0; o < kDefinitionOptions; ++o) {
            const int32_t vote = d.gDefinitionVote.value(t, definitionItemOf(o));
            const bool inFavour = o == 0 ? vote == 0 : (o == 1 ? vote != 0 : vote == 1);
            if (inFavour)
                ++c.inFavour[o];
        }
    }
    return c;
}
