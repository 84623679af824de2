// The loan request rules, the award ballot file and its votes, the vote values
// still free on a ballot and the definition vote counts.
#include <gtest/gtest.h>

#include <string>

#include "engines/office/requests.h"

namespace {

// A contender as the award contenders routine writes it: name, club, score,
// player number, team, slot, name, team.
std::string contender(const std::string& name, const std::string& number, int team = 3)
{
    return name + ", Capitals of Avon,31.5," + number + "," + std::to_string(team) + ",4," + name + "," +
           std::to_string(team);
}

} // namespace

TEST(LoanRequest, AmountPrincipalAndOriginationFee)
{
    struct Case {
        const char* typed;
        bool accepted;
        int principal;
        int percent;
        float fee;
    };
    const Case cases[] = {
        {"0", false, 0, 6, 0},        {"49.99", false, 0, 6, 0},  {"50", true, 50, 5, 3},
        {"125", true, 125, 6, 8},     {"125", true, 125, 10, 13}, {"75.5", true, 76, 0, 0},
        {"76.5", true, 76, 0, 0},     {"75 units", true, 75, 6, 5}, {"1,000", false, 0, 6, 0},
        {"500", true, 500, 6, 30},    {"500.01", false, 0, 6, 0},
    };
    for (const Case& c : cases) {
        const double amount = loanAmountValue(c.typed);
        EXPECT_EQ(loanAmountAccepted(amount), c.accepted) << c.typed;
        if (!c.accepted)
            continue;
        EXPECT_EQ(loanPrincipalOf(amount), c.principal) << c.typed;
        EXPECT_EQ(loanOriginationFee(c.principal, c.percent), c.fee) << c.typed << " at " << c.percent;
    }
    EXPECT_EQ(loanFileText("75 units"), "75 units\r\n");
}

TEST(AwardBallot, FileHoldsThirtyTwoLinesMvpThenCyYoungPerPosition)
{
    Ballot mvp, cy;
    mvp.candidate[0] = contender("Abel Marsh", "04711");
    mvp.votes[0] = 9;
    cy.candidate[0] = contender("Cole Brant", "02002", 5);
    cy.votes[1] = 7;
    const std::string text = ballotFileText(mvp, cy);
    const std::string head = "9,Abel Marsh, Capitals of Avon,31.5,04711,3,4,Abel Marsh,3\r\n"
                             "0,Cole Brant, Capitals of Avon,31.5,02002,5,4,Cole Brant,5\r\n"
                             "0,\r\n"
                             "7,\r\n";
    EXPECT_EQ(text.substr(0, head.size()), head);
    int lines = 0;
    for (std::string::size_type at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2))
        ++lines;
    EXPECT_EQ(lines, 32);
    EXPECT_EQ(text.substr(text.size() - 4), "0,\r\n");
}

TEST(AwardBallot, VotesReadBackFollowThePlayersNumbers)
{
    Ballot mvp, cy;
    mvp.candidate[0] = contender("Abel Marsh", "04711");
    mvp.candidate[1] = contender("Dan Ruiz", "03300");
    mvp.candidate[2] = contender("Eli Stone", "05555");
    mvp.votes = {9, 8, 7};
    cy.candidate[0] = contender("Cole Brant", "02002");
    cy.votes[0] = 6;
    const std::string file = ballotFileText(mvp, cy);

    // the next packet: Eli Stone first, Abel Marsh third, Dan Ruiz gone, a newcomer second
    Ballot mvp2, cy2;
    mvp2.candidate[0] = contender("Eli Stone", "05555");
    mvp2.candidate[1] = contender("Finn Hale", "06006");
    mvp2.candidate[2] = contender("Abel Marsh", "04711");
    mvp2.votes = {1, 2, 3}; // what memory held at those positions
    cy2.candidate[0] = contender("Cole Brant", "02002");
    ASSERT_TRUE(readBallotVotes(file, mvp2, cy2));
    EXPECT_EQ(mvp2.votes[0], 7);
    EXPECT_EQ(mvp2.votes[1], 0);
    EXPECT_EQ(mvp2.votes[2], 9);
    EXPECT_EQ(mvp2.votes[3], 0);
    EXPECT_EQ(cy2.votes[0], 6);
}

TEST(AwardBallot, VotesOutsideZeroToNineReadAsZero)
{
    Ballot mvp, cy;
    mvp.candidate[0] = contender("Abel Marsh", "04711");
    mvp.candidate[1] = contender("Dan Ruiz", "03300");
    mvp.candidate[2] = contender("Eli Stone", "05555");
    const std::string file = "12," + mvp.candidate[0] + "\r\n0,\r\n-3," + mvp.candidate[1] + "\r\n0,\r\n8.6," +
                             mvp.candidate[2] + "\r\n0,\r\n";
    ASSERT_TRUE(readBallotVotes(file, mvp, cy));
    EXPECT_EQ(mvp.votes[0], 0);
    EXPECT_EQ(mvp.votes[1], 0);
    EXPECT_EQ(mvp.votes[2], 9);
    Ballot untouched = mvp;
    EXPECT_FALSE(readBallotVotes("", untouched, cy));
    EXPECT_EQ(untouched.votes, mvp.votes);
}

TEST(AwardBallot, FreeValuesAndTheVotesStillWanted)
{
    Ballot b;
    EXPECT_EQ(freeVoteValues(b), (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    b.votes = {9, 0, 7, 8};
    EXPECT_EQ(freeVoteValues(b), (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(votesRemaining(b), 6);
    b.votes[5] = 6;
    EXPECT_EQ(votesRemaining(b), 0);
}
