// The owner's requests from the franchise office: the loan request, the award
// ballot, the league definition votes and the sim alerts, over a generated
// league of 16 teams in a temp data folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/fonts.h"
#include "kit/formfront.h"
#include "kit/forms.h"
#include "kit/input.h"
#include "kit/listview.h"
#include "leaguedata/programarrays.h"
#include "ui/logos.h"
#include "ui/module_services.h"
#include "ui/palette.h"
#include "team_finances_fixture.h"
#include "windows/office/award_voting.h"
#include "windows/office/award_voting_controls.h"
#include "windows/office/definition_votes.h"
#include "windows/office/definition_votes_controls.h"
#include "windows/office/loan_request.h"
#include "windows/office/loan_request_controls.h"
#include "windows/office/sim_alerts.h"
#include "windows/office/sim_alerts_controls.h"

namespace fs = std::filesystem;

namespace {

using L = LoanRequestControl;
using A = AwardVotingControl;
using V = DefinitionVotesControl;

std::string fileText(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A contender as the award contenders routine writes it.
std::string contender(const std::string& name, int number, int team)
{
    char num[16];
    std::snprintf(num, sizeof num, "%05d", number);
    const std::string t = std::to_string(team);
    return name + ", Club " + t + ",20.5," + num + "," + t + ",2," + name + "," + t;
}

class OfficeRequests : public hlxtest::TeamFinancesWindow {
protected:
    int teams() const override { return 16; }
    void SetUp() override
    {
        TeamFinancesWindow::SetUp();
        gLoanConfirmPauseMs = 0;
        recreateProgramArraysForLeagueSwitch();
        for (int i = 1; i <= 16; ++i) {
            gBallotMvpName.set(i, contender("Batter " + std::to_string(i), 40000 + i, i));
            gBallotCyName.set(i, contender("Pitcher " + std::to_string(i), 50000 + i, 17 - i));
        }
        sendQueueOverwrite(gLeagueAlias, "");
        setPendingSend(false, "");
    }
    void TearDown() override
    {
        gLoanConfirmPauseMs = 2000;
        TeamFinancesWindow::TearDown();
    }
    void setPhase(const std::string& phase) { gLeague.gLeagueSetting.set(1, "Deadball,16,1," + phase); }
    fs::path loanFile() const { return leagueFolder() / loanRequestFileName(); }
    fs::path ballotFile() const { return leagueFolder() / ballotFileName(); }

    void openLoan()
    {
        FORM45_Display("Form42");
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formExists(kLoanRequest.name()));
    }
    // Types the amount over the box's "0" and leaves through the exit button.
    void requestLoan(const std::string& typed)
    {
        kLoanRequest.setText(L::Amount, "");
        ASSERT_TRUE(kit::test::typeText(kLoanRequest, L::Amount, typed));
        ASSERT_TRUE(kit::test::click(kLoanRequest, L::Exit));
        kit::test::waitIdle();
        EXPECT_FALSE(kit::formExists(kLoanRequest.name()));
    }

    void openBallot()
    {
        FORM46_Display("");
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formExists(kAwardVoting.name()));
    }
    // Picks the candidate of the position, then the vote value by its text.
    void vote(A candidates, A values, int position, const std::string& value)
    {
        ASSERT_TRUE(kit::test::chooseItem(kAwardVoting, candidates, position - 1));
        const std::vector<std::string> offered = kAwardVoting.items(values);
        const auto it = std::find(offered.begin(), offered.end(), value);
        ASSERT_NE(it, offered.end()) << value;
        ASSERT_TRUE(kit::test::chooseItem(kAwardVoting, values, static_cast<int>(it - offered.begin())));
        kit::test::waitIdle();
    }
    void mvpVote(int position, const std::string& value) { vote(A::MvpCandidates, A::MvpVotes, position, value); }
    void cyVote(int position, const std::string& value) { vote(A::CyCandidates, A::CyVotes, position, value); }
};

} // namespace

// ---- loan request -------------------------------------------------------------------

TEST_F(OfficeRequests, LoanAmountsFromFiftyToFiveHundredAreFiled)
{
    gLeague.gLeagueStructure.set(8, 4, int16_t(6));
    gLeague.gLoanRights = 1;
    struct Case {
        const char* typed;
        bool filed;
        int principal;
        float fee;
    };
    const Case cases[] = {
        {"0", false, 0, 0},         {"49.99", false, 0, 0},    {"50", true, 50, 3},
        {"500", true, 500, 30},     {"500.01", false, 0, 0},   {"1,000", false, 0, 0},
        {"75 units", true, 75, 5},  {"125", true, 125, 8},
    };
    for (const Case& c : cases) {
        fs::remove(loanFile());
        sendQueueOverwrite(gLeagueAlias, "");
        gLeague.gLoanPrincipal = 7;
        gLeague.gLoanCashIn = 7;
        gLeague.gLoanPayment = 1;
        if (c.filed)
            kit::test::scriptAnswer("OK");
        openLoan();
        EXPECT_EQ(kLoanRequest.text(L::Rules).rfind("Loans must be between 50 and 500 units. An interest surcharge of "
                                                    "6% will be assessed as a origination fee with your first",
                                                    0),
                  0u);
        requestLoan(c.typed);
        const auto boxes = kit::test::takeRecordedBoxes();
        if (!c.filed) {
            EXPECT_FALSE(fs::exists(loanFile())) << c.typed;
            EXPECT_EQ(queue(), "") << c.typed;
            EXPECT_TRUE(boxes.empty()) << c.typed;
            EXPECT_EQ(gLeague.gLoanPrincipal, 7) << c.typed;
            continue;
        }
        EXPECT_EQ(fileText(loanFile()), std::string(c.typed) + "\r\n") << c.typed;
        EXPECT_EQ(queue(), "L|") << c.typed;
        EXPECT_TRUE(changesPending()) << c.typed;
        EXPECT_EQ(gLeague.gLoanPrincipal, c.principal) << c.typed;
        EXPECT_EQ(gLeague.gLoanCashIn, c.principal) << c.typed;
        EXPECT_EQ(gLeague.gLoanPayment, c.fee) << c.typed;
        ASSERT_EQ(boxes.size(), 1u) << c.typed;
        EXPECT_EQ(boxes[0].text, "Your loan request is now on file.");
    }
}

TEST_F(OfficeRequests, CancelFilesNothingEvenWithAValidAmount)
{
    openLoan();
    kLoanRequest.setText(L::Amount, "200");
    ASSERT_TRUE(kit::test::click(kLoanRequest, L::Cancel));
    kit::test::waitIdle();
    EXPECT_FALSE(kit::formExists(kLoanRequest.name()));
    EXPECT_FALSE(fs::exists(loanFile()));
    EXPECT_EQ(queue(), "");
}

TEST_F(OfficeRequests, ALoanFileThatCannotBeWrittenIsReportedAndNothingIsQueued)
{
    gLeague.gLoanPrincipal = 0;
    // a read-only league folder; the root user writes anyway, so a folder
    // also stands where the file would go
    fs::create_directories(loanFile() / "held");
    fs::permissions(leagueFolder(), fs::perms::owner_read | fs::perms::owner_exec);
    openLoan();
    kit::test::scriptAnswer("OK");
    requestLoan("100");
    fs::permissions(leagueFolder(), fs::perms::owner_all);
    const auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Loan Request");
    EXPECT_NE(boxes[0].text.find("could not be written"), std::string::npos) << boxes[0].text;
    EXPECT_EQ(queue(), "");
    EXPECT_FALSE(changesPending());
    EXPECT_EQ(gLeague.gLoanPrincipal, 0);
}

TEST_F(OfficeRequests, TeamFinancesRequestLoanOpensTheLoanWindowAndAFiledLoanRefreshesIt)
{
    gLeague.gLoanRights = 1;
    gLeague.gLoanPrincipal = 0;
    open();
    ASSERT_TRUE(kit::test::click(kTeamFinances, TeamFinancesControl::RequestLoan));
    kit::test::waitIdle();
    ASSERT_TRUE(kit::formExists(kLoanRequest.name()));
    EXPECT_EQ(kit::formParent(kLoanRequest.name()), "Form42");
    kit::test::scriptAnswer("OK");
    requestLoan("150");
    kit::test::takeRecordedBoxes();
    EXPECT_EQ(text(TeamFinancesControl::LoanPrincipal), "150");
}

// ---- award ballot -------------------------------------------------------------------

// The ballot's fonts are its own: after it has been open and closed, a team's
// initials badge (the main window's, the manager's) is drawn in the badge
// font as before.
TEST_F(OfficeRequests, ClosedBallotLeavesTheInitialsBadgeFontAsItWas)
{
    definePalette();
    defineBadgeFont();
    kit::formCreate("FORM97", "Badge", 0, 0, 30, 12);
    ASSERT_TRUE(kit::controlCreate("FORM97", 1, kit::ControlKind::Canvas, "", 1, 1, 12, 8));
    const auto badge = [] {
        drawLogoBadge("FORM97", 1, "", "Bay City Anglers");
        int w = 0, h = 0;
        kit::canvasSize("FORM97", 1, w, h);
        std::vector<kit::Colour> pixels;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                pixels.push_back(kit::canvasPixel("FORM97", 1, x, y));
        return pixels;
    };
    const std::vector<kit::Colour> before = badge();
    ASSERT_FALSE(before.empty());

    openBallot();
    kit::formClose(kAwardVoting.name());
    kit::test::waitIdle();

    EXPECT_EQ(kit::fontFace(799), kBadgeFace);
    EXPECT_EQ(kit::fontPoints(799), kBadgePoints);
    EXPECT_TRUE(badge() == before) << "the initials are drawn in another font";
    kit::formClose("FORM97");
    kit::test::waitIdle();
}

TEST_F(OfficeRequests, BallotFileHoldsTheVotesAndCandidatesLineByLine)
{
    gLeague.gLeagueInfo.set(34, "Awards:Y");
    openBallot();
    EXPECT_EQ(kAwardVoting.itemCount(A::MvpCandidates), 16);
    EXPECT_EQ(kAwardVoting.call(kit::lvRowCount, A::BallotList), 16);
    mvpVote(2, "9");
    cyVote(1, "4");
    const std::string bytes = fileText(ballotFile());
    const std::string head = "0,Batter 1, Club 1,20.5,40001,1,2,Batter 1,1\r\n"
                             "4,Pitcher 1, Club 16,20.5,50001,16,2,Pitcher 1,16\r\n"
                             "9,Batter 2, Club 2,20.5,40002,2,2,Batter 2,2\r\n"
                             "0,Pitcher 2, Club 15,20.5,50002,15,2,Pitcher 2,15\r\n";
    EXPECT_EQ(bytes.substr(0, head.size()), head);
    EXPECT_EQ(bytes.size() - bytes.find("\r\n0,Pitcher 16, Club 1,20.5,50016,1,2,Pitcher 16,1\r\n"),
              std::string("\r\n0,Pitcher 16, Club 1,20.5,50016,1,2,Pitcher 16,1\r\n").size());
    EXPECT_EQ(kAwardVoting.call(kit::lvCell, A::BallotList, 1, 0), "9");
    EXPECT_EQ(kAwardVoting.call(kit::lvCell, A::BallotList, 1, 1), "Batter 2,  Club 2");
    EXPECT_EQ(kAwardVoting.call(kit::lvSelectedRow, A::BallotList), 0); // the last change: Pitcher 1 on row 0
    EXPECT_EQ(queue(), ""); // a rewrite queues nothing
}

// A candidate's name and club are read whole: a long label on one side takes
// the room the other side's labels leave; only labels too long for the whole
// list on both sides share it in proportion.
TEST_F(OfficeRequests, TheBallotListShowsEachCandidateWhole)
{
    gLeague.gLeagueInfo.set(34, "Awards:Y");
    const std::string longName = "Augustin Ravenswood", longClub = "Harborview Hornets";
    gBallotMvpName.set(3, longName + ", " + longClub + ",20.5,40003,3,2," + longName + ",3");
    openBallot();
    const auto cellsCut = [] {
        std::vector<std::string> cut;
        for (const kit::test::LayoutProblem& p : kit::test::layoutCheck(kAwardVoting.name()))
            if (p.control == kAwardVoting.id(A::BallotList))
                cut.push_back(p.kind + ": " + p.detail);
        return cut;
    };
    EXPECT_EQ(cellsCut(), std::vector<std::string>{});
    const int mvp = kAwardVoting.call(kit::lvColumnWidth, A::BallotList, 1);
    const int cy = kAwardVoting.call(kit::lvColumnWidth, A::BallotList, 4);
    EXPECT_GT(mvp, cy); // the long side took room from the short one
    EXPECT_EQ(mvp + cy, 426); // within the list's own width

    // both sides too long for the list: each keeps a share, neither the whole
    for (int i = 1; i <= 16; ++i) {
        const std::string n = longName + " " + std::to_string(i);
        gBallotMvpName.set(i, n + ", " + longClub + ",20.5," + std::to_string(40000 + i) + ",3,2," + n + ",3");
        gBallotCyName.set(i, n + ", " + longClub + longClub + ",20.5," + std::to_string(50000 + i) + ",4,2," + n + ",4");
    }
    kit::formClose(kAwardVoting.name());
    kit::test::waitIdle();
    openBallot();
    const int mvp2 = kAwardVoting.call(kit::lvColumnWidth, A::BallotList, 1);
    const int cy2 = kAwardVoting.call(kit::lvColumnWidth, A::BallotList, 4);
    EXPECT_EQ(mvp2 + cy2, 426);
    EXPECT_LT(mvp2, cy2); // the longer labels have the larger share
    EXPECT_GT(mvp2, 100);
}

TEST_F(OfficeRequests, VoteListsOfferTheUnusedValuesAndTheCountsFollow)
{
    gLeague.gLeagueInfo.set(34, "Awards:Y");
    setPhase("playoffs=1");
    openBallot();
    EXPECT_EQ(kAwardVoting.text(A::MvpRemaining), "30");
    mvpVote(1, "9");
    EXPECT_EQ(kAwardVoting.items(A::MvpVotes), (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(kAwardVoting.text(A::MvpVotes), "0");
    mvpVote(1, "0");
    EXPECT_EQ(kAwardVoting.itemCount(A::MvpVotes), 10);
    mvpVote(1, "9");
    mvpVote(2, "8");
    mvpVote(3, "7");
    EXPECT_EQ(kAwardVoting.text(A::MvpRemaining), "6");
    EXPECT_EQ(kAwardVoting.items(A::CyVotes).size(), 10u); // the other ballot keeps all its values

    // below the gate on either ballot: nothing is queued, by a rewrite or by Send
    ASSERT_TRUE(kit::test::click(kAwardVoting, A::SendBallot));
    kit::test::waitIdle();
    EXPECT_EQ(kAwardVoting.text(A::Status), "Please cast at least 30 votes on each ballot!");
    EXPECT_EQ(queue(), "");
    mvpVote(4, "6");
    EXPECT_EQ(kAwardVoting.text(A::MvpRemaining), "0");
    for (const auto& [position, value] :
         {std::pair{1, "9"}, std::pair{5, "8"}, std::pair{9, "7"}, std::pair{16, "6"}})
        cyVote(position, value);
    EXPECT_EQ(queue(), "");

    ASSERT_TRUE(kit::test::click(kAwardVoting, A::SendBallot));
    kit::test::waitIdle();
    EXPECT_EQ(kAwardVoting.text(A::Status), "Ballot queued for send . . . ");
    EXPECT_EQ(queue(), "B|");
    EXPECT_TRUE(changesPending());
}

TEST_F(OfficeRequests, ABallotTheQueueRefusesIsNotReportedAsQueued)
{
    gLeague.gLeagueInfo.set(34, "Awards:Y");
    setPhase("transactions=2");
    for (int i = 1; i <= 4; ++i) {
        gBallotMvpVotes.set(i, int16_t(10 - i));
        gBallotCyVotes.set(i, int16_t(10 - i));
    }
    openBallot();
    ASSERT_TRUE(kit::test::click(kAwardVoting, A::SendBallot));
    kit::test::waitIdle();
    EXPECT_NE(kAwardVoting.text(A::Status).find("could not be queued"), std::string::npos)
        << kAwardVoting.text(A::Status);
    EXPECT_EQ(queue(), "");
    EXPECT_FALSE(changesPending());
}

TEST_F(OfficeRequests, ClosedVotingLeavesTheVoteListsAndSendDisabled)
{
    gLeague.gLeagueInfo.set(34, "Awards:N");
    openBallot();
    EXPECT_FALSE(kAwardVoting.enabled(A::MvpVotes));
    EXPECT_FALSE(kAwardVoting.enabled(A::CyVotes));
    EXPECT_FALSE(kAwardVoting.enabled(A::SendBallot));
    EXPECT_FALSE(kAwardVoting.enabled(A::ViewCandidates));
    EXPECT_EQ(kAwardVoting.text(A::Status).rfind("During the season leading candidates will populate", 0), 0u);
    EXPECT_TRUE(fs::exists(ballotFile())); // the votes in memory are on file from the opening on
}

// "View Candidates" waits for the player reports module: disabled while its
// service is empty; once it is there, enabled, and a click asks for the page
// of the pseudo-team "Award Contenders" (one past the league's teams).
TEST_F(OfficeRequests, ViewCandidatesWaitsForThePlayerReports)
{
    struct EmptyAfter {
        ~EmptyAfter() { moduleServices() = ModuleServices{}; }
    } emptyAfter;
    moduleServices() = ModuleServices{};
    openBallot();
    EXPECT_FALSE(kAwardVoting.enabled(A::ViewCandidates));
    kit::formClose(kAwardVoting.name());
    kit::test::waitIdle();

    std::vector<int> asked;
    moduleServices().playerReports = [&asked](const std::string& parent, int team) {
        EXPECT_EQ(parent, "");
        asked.push_back(team);
    };
    openBallot();
    ASSERT_TRUE(kAwardVoting.enabled(A::ViewCandidates));
    ASSERT_TRUE(kit::test::click(kAwardVoting, A::ViewCandidates));
    kit::test::waitIdle();
    EXPECT_EQ(asked, std::vector<int>{17});
}

TEST_F(OfficeRequests, AfterANewPacketReordersTheContendersEveryVoteStaysWithItsPlayer)
{
    gLeague.gLeagueInfo.set(34, "Awards:Y");
    openBallot();
    mvpVote(1, "9");
    mvpVote(2, "8");
    cyVote(3, "5");
    kit::formClose(kAwardVoting.name());
    kit::test::waitIdle();

    // the next packet: the MVP contenders in reverse order, Pitcher 3 off the Cy Young ballot
    const std::string batter1 = gBallotMvpName.value(1), batter2 = gBallotMvpName.value(2);
    for (int i = 1; i <= 16; ++i)
        gBallotMvpName.set(i, contender("Batter " + std::to_string(17 - i), 40000 + 17 - i, 17 - i));
    gBallotCyName.set(3, contender("Pitcher 20", 50020, 4));
    openBallot();
    EXPECT_EQ(gBallotMvpName.value(16), batter1);
    EXPECT_EQ(gBallotMvpVotes.value(16), 9);
    EXPECT_EQ(gBallotMvpName.value(15), batter2);
    EXPECT_EQ(gBallotMvpVotes.value(15), 8);
    EXPECT_EQ(gBallotMvpVotes.value(1), 0);
    EXPECT_EQ(gBallotMvpVotes.value(2), 0);
    EXPECT_EQ(gBallotCyVotes.value(3), 0);
    EXPECT_EQ(kAwardVoting.call(kit::lvCell, A::BallotList, 15, 0), "9");
    EXPECT_EQ(kAwardVoting.items(A::MvpVotes), (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7"}));
    EXPECT_EQ(kAwardVoting.items(A::CyVotes).size(), 10u);
}

// ---- league definition votes -------------------------------------------------------

namespace {

// Every team: traditional eras, supplemental draft, pick trading; teams 2, 4
// and 6 random sets and no supplemental draft; teams 3 and 9 league owned.
void shapeVotes(LeagueData& d)
{
    for (int t = 1; t <= 16; ++t) {
        const bool other = t == 2 || t == 4 || t == 6;
        d.gDefinitionVote.set(t, 1, other ? 1 : 0);
        d.gDefinitionVote.set(t, 2, other ? 0 : 1);
        d.gDefinitionVote.set(t, 4, 0);
        d.gDefinitionVote.set(t, 5, 1);
        d.gDefinitionVote.set(t, 7, 0);
        d.gTeamOwnership.set(t, std::string("1|") + (t == 3 || t == 9 ? "League Owned" : "Owner") + "|4");
    }
    d.gLgConfigVote = "Y";
    d.gDraftEra = "Standard";
}

} // namespace

TEST_F(OfficeRequests, DefinitionCountsLeaveOutTheLeagueOwnedTeams)
{
    shapeVotes(gLeague);
    ASSERT_EQ(writeTeam(0, ""), 1);
    FORM47_Display("FORM2");
    kit::test::waitIdle();
    ASSERT_TRUE(kit::formExists(kDefinitionVotes.name()));
    const std::pair<V, const char*> counts[] = {
        {V::CountTraditionalEras, "11 / 14"}, {V::CountRandomSets, "3 / 14"},  {V::CountSupplementalDraft, "11 / 14"},
        {V::CountNewOwnerAccess, "0 / 14"},   {V::CountPickTrading, "14 / 14"}, {V::CountRandomSeason, "0 / 14"},
    };
    for (const auto& [control, shown] : counts)
        EXPECT_EQ(kDefinitionVotes.text(control), shown) << static_cast<int>(control);
    EXPECT_TRUE(kDefinitionVotes.checked(V::VoteTraditionalEras));
    EXPECT_FALSE(kDefinitionVotes.checked(V::VoteRandomSets));
    EXPECT_TRUE(kDefinitionVotes.checked(V::VoteSupplementalDraft));
    EXPECT_TRUE(kDefinitionVotes.checked(V::SetRandomSeason));
    EXPECT_FALSE(kDefinitionVotes.enabled(V::SetRandomSeason));
    EXPECT_EQ(kDefinitionVotes.text(V::Rules).rfind("This league's configuration can be changed by your vote! ", 0), 0u);

    // the owner changes to random sets: one of the pair is always on
    ASSERT_TRUE(kit::test::click(kDefinitionVotes, V::VoteRandomSets));
    kit::test::waitIdle();
    EXPECT_FALSE(kDefinitionVotes.checked(V::VoteTraditionalEras));
    EXPECT_EQ(gLeague.gDefinitionVote.get(gLeague.gMyTeam, 1), 1);
    EXPECT_EQ(kDefinitionVotes.text(V::CountTraditionalEras), "10 / 14");
    EXPECT_EQ(kDefinitionVotes.text(V::CountRandomSets), "4 / 14");
    ASSERT_TRUE(kit::test::click(kDefinitionVotes, V::VoteRandomSets)); // cleared: the traditional eras again
    kit::test::waitIdle();
    EXPECT_TRUE(kDefinitionVotes.checked(V::VoteTraditionalEras));
    EXPECT_EQ(gLeague.gDefinitionVote.get(gLeague.gMyTeam, 1), 0);
}

TEST_F(OfficeRequests, DefinitionVotesClosingQueuesOnlyAChangedTeamFile)
{
    shapeVotes(gLeague);
    struct Case {
        const char* name;
        int clicks;
        const char* queued;
    };
    const Case cases[] = {{"no click", 0, ""}, {"supplemental draft cleared", 1, "C|"}, {"cleared and set again", 2, ""}};
    for (const Case& c : cases) {
        gLeague.gDefinitionVote.set(gLeague.gMyTeam, 2, 1);
        ASSERT_EQ(writeTeam(0, ""), 1);
        sendQueueOverwrite(gLeagueAlias, "");
        FORM47_Display("FORM2");
        kit::test::waitIdle();
        for (int i = 0; i < c.clicks; ++i) {
            ASSERT_TRUE(kit::test::click(kDefinitionVotes, V::VoteSupplementalDraft));
            kit::test::waitIdle();
        }
        closeDefinitionVotes();
        kit::test::waitIdle();
        EXPECT_FALSE(kit::formExists(kDefinitionVotes.name())) << c.name;
        EXPECT_EQ(queue(), c.queued) << c.name;
        EXPECT_FALSE(fs::exists(leagueFolder() / kVotesOpenCopy)) << c.name;
        EXPECT_FALSE(fs::exists(leagueFolder() / kVotesCloseCopy)) << c.name;
    }
}

TEST_F(OfficeRequests, DefinitionVotesQueueNothingWhenTheTeamFileCannotBeWritten)
{
    shapeVotes(gLeague);
    ASSERT_EQ(writeTeam(0, ""), 1);
    const std::string before = teamFileText();
    FORM47_Display("FORM2");
    kit::test::waitIdle();
    ASSERT_TRUE(kit::test::click(kDefinitionVotes, V::VoteSupplementalDraft));
    kit::test::waitIdle();
    setVersionInfoSource(nullptr); // the writer refuses without the installed builds
    kit::test::scriptAnswer("OK");
    closeDefinitionVotes();
    kit::test::waitIdle();
    EXPECT_FALSE(kit::test::takeRecordedBoxes().empty());
    EXPECT_EQ(teamFileText(), before);
    EXPECT_EQ(queue(), "");
    EXPECT_FALSE(changesPending());
    EXPECT_FALSE(fs::exists(leagueFolder() / kVotesOpenCopy));
}

// ---- sim alerts -------------------------------------------------------------------------

TEST_F(OfficeRequests, SimAlertsAreNumberedByTheirPositions)
{
    gLeague.gSimAlert.dim(ArrayBounds{1, 20});
    gLeague.gSimAlert.set(1, "- Ace placed on the injured list.");
    gLeague.gSimAlert.set(3, "- Bullpen overworked.");
    gLeague.gSimAlert.set(12, "- Gate receipts up.");
    EXPECT_EQ(simAlertsText(gLeague),
              "1- Ace placed on the injured list.\r\n\r\n3- Bullpen overworked.\r\n\r\n12- Gate receipts up.\r\n\r\n");
    FORM49_Display("FORM2");
    kit::test::waitIdle();
    ASSERT_TRUE(kit::formExists(kSimAlerts.name()));
    // the text box keeps its lines with line feeds
    EXPECT_EQ(kSimAlerts.text(SimAlertsControl::Alerts),
              "1- Ace placed on the injured list.\n\n3- Bullpen overworked.\n\n12- Gate receipts up.\n\n");
    kit::formClose(kSimAlerts.name());
    kit::test::waitIdle();

    gLeague.gSimAlert.dim(ArrayBounds{1, 20});
    FORM49_Display("FORM2");
    kit::test::waitIdle();
    EXPECT_EQ(kSimAlerts.text(SimAlertsControl::Alerts), "1- Test.");
}

// The alerts have no frame: they stay above the window that opened them (a
// click on that window does not bury them), and Esc closes them as their exit
// button does, whichever of their controls holds the keyboard.
TEST_F(OfficeRequests, SimAlertsStayAboveTheirOwnerAndEscCloses)
{
    gLeague.gSimAlert.dim(ArrayBounds{1, 20});
    gLeague.gSimAlert.set(1, "- Ace placed on the injured list.");
    open();
    for (const SimAlertsControl focused : {SimAlertsControl::Exit, SimAlertsControl::Alerts}) {
        SCOPED_TRACE(kSimAlerts.id(focused));
        FORM49_Display(kTeamFinances.name());
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formVisible(kSimAlerts.name()));
        EXPECT_EQ(kit::test::formKeptAbove(kSimAlerts.name()), kTeamFinances.name());
        // opened, the exit button holds the keyboard
        EXPECT_EQ(kit::focusedControl(kSimAlerts.name()), kSimAlerts.id(SimAlertsControl::Exit));
        ASSERT_TRUE(kit::test::pressKey(kSimAlerts.name(), kSimAlerts.id(focused), kit::KeyEscape));
        kit::test::waitIdle();
        EXPECT_FALSE(kit::formExists(kSimAlerts.name()));
        EXPECT_TRUE(kit::formExists(kTeamFinances.name()));
    }
}

// The alerts a result fetch opens come after the windows it reopened, and
// those windows' own work (a tab's fill setting its focus, which activates
// the window) runs at later turns: the alerts end in front once it is done.
TEST_F(OfficeRequests, SimAlertsEndInFrontOfAWindowBroughtForwardAfterThem)
{
    gLeague.gSimAlert.dim(ArrayBounds{1, 20});
    gLeague.gSimAlert.set(1, "- Ace placed on the injured list.");
    open();
    FORM49_Display("FORM2");
    // the reopened window comes forward after the alerts were made
    ASSERT_TRUE(kit::formBringForward(kTeamFinances.name()));
    ASSERT_EQ(kit::formStackOrder().front(), kTeamFinances.name());
    kit::test::waitIdle();
    ASSERT_TRUE(kit::formVisible(kSimAlerts.name()));
    EXPECT_EQ(kit::formStackOrder().front(), kSimAlerts.name());
    EXPECT_EQ(kit::formInFront(), kSimAlerts.name());
    kit::formClose(kSimAlerts.name());
    kit::test::waitIdle();
}

// A box the owner must answer, waiting when the alerts open (the result
// road's alert), keeps the front while they come forward; they stand in
// front of their owner after it.
TEST_F(OfficeRequests, SimAlertsComingForwardLeaveAWaitingBoxInFront)
{
    gLeague.gSimAlert.dim(ArrayBounds{1, 20});
    gLeague.gSimAlert.set(1, "- Ace placed on the injured list.");
    open();
    const bool scripted = kit::test::scriptedBoxes();
    kit::test::setScriptedBoxes(false);
    int turns = 0;
    bool opened = false;
    bool boxInFront = false;
    QTimer turn;
    turn.setInterval(0);
    QObject::connect(&turn, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        if (!opened) {
            FORM49_Display("FORM2");
            opened = true;
            return;
        }
        // the alerts' turns to come forward pass, and the box's own turn to stand above them
        if (++turns < 20)
            return;
        boxInFront = QApplication::activeWindow() == box;
        box->done(0);
    });
    turn.start();
    kit::msgBox("FORM2", "Alert", "Your changes were not recorded.", "OK");
    turn.stop();
    kit::test::setScriptedBoxes(scripted);
    ASSERT_TRUE(opened);
    EXPECT_TRUE(boxInFront) << "the waiting box stayed the active window";
    kit::test::waitIdle();
    ASSERT_TRUE(kit::formVisible(kSimAlerts.name()));
    EXPECT_EQ(kit::formStackOrder().front(), kSimAlerts.name());
    kit::formClose(kSimAlerts.name());
    kit::test::waitIdle();
}

// The window as the owner sees it with three alerts: nothing cut, covered or
// too faint; the banner's caption does not reach under the exit button.
TEST_F(OfficeRequests, SimAlertsShowWholeWithTheirExitButtonOverTheBanner)
{
    gLeague.gSimAlert.dim(ArrayBounds{1, 20});
    gLeague.gSimAlert.set(1, "- Ace is on the injury list (Sore Left Shoulder): he plays at 80% of his capacity.");
    gLeague.gSimAlert.set(2, "- The bullpen has thrown 20.2 innings in 7 games over the last seven days.");
    gLeague.gSimAlert.set(3, "- Home attendance fell 19% over the last homestand.");
    kit::test::recordDrawnTexts(true);
    FORM49_Display("FORM2");
    kit::test::waitIdle();
    ASSERT_TRUE(kit::formVisible(kSimAlerts.name()));
    const std::vector<kit::test::LayoutProblem> problems = kit::test::layoutCheck(kSimAlerts.name());
    kit::test::recordDrawnTexts(false);
    for (const kit::test::LayoutProblem& p : problems)
        ADD_FAILURE() << kit::test::layoutProblemLine(kSimAlerts.name(), p);
}
