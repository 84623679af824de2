// The award voting window FORM46: the two ballots, their vote lists and
// remaining counts, the ballot file and the sending of the ballot.
#include "windows/office/award_voting.h"

#include <algorithm>
#include <cmath>

#include "engines/office/requests.h"
#include "frame/dispatch.h"
#include "frame/globals.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/formfront.h"
#include "kit/forms.h"
#include "kit/input.h"
#include "kit/listview.h"
#include "kit/pictures.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/programarrays.h"
#include "leaguedata/teamaccess.h"
#include "leaguedata/teamfilename.h"
#include "platform/atomic_write.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "server/sendqueue.h"
#include "ui/module_services.h"
#include "ui/pictures.h"
#include "windows/office/award_voting_controls.h"
#include "windows/office/office_look.h"

namespace award_voting_cpp {
namespace {

using C = AwardVotingControl;
using K = kit::ControlKind;

// numbers no other window's fonts have: 799 is the initials badges' font,
// which the main window and the manager's window keep drawing with
constexpr int kBannerFont = 840;
constexpr int kCaptionFont = 841;
constexpr int kCountFont = 842;

// the ballot list's room for its two candidates' columns, in pixels: its own
// width less its frame and the two votes columns
constexpr int kCandidatesRoom = 426;
const char* const kColumns = "Votes{7}{C}|MVP Candidate{39}{L}|Votes{7}{C}||Cy Young Candidate{39}{L}";
const char* const kVoteValues = "0|1|2|3|4|5|6|7|8|9";
const char* const kRulesClosed =
    "During the season leading candidates will populate the ballot. Ballots are not final until the season ends, at "
    "which time you may cast your vote. Ballots can be filled out and sent only during "
    "the wildcard and divisional series playoff rounds.";
const char* const kRulesOpen =
    "It's time to vote! Park adjustments are considered in the making of every ballot. Players exceeding 105% RPL "
    "are excluded! After filling out ballots "
    "(at least 30 votes must be cast for each award), send your ballot to make your vote count!";

std::string gAwardsPicture;

std::string form() { return kAwardVoting.name(); }

// One of the two ballots and the controls that show it.
struct BallotSide {
    StrArray<1>& names;
    I16Array<1>& votes;
    C candidates, values, remaining;
    int listColumn; // the candidates' column of the ballot list
};
BallotSide mvpSide() { return {gBallotMvpName, gBallotMvpVotes, C::MvpCandidates, C::MvpVotes, C::MvpRemaining, 1}; }
BallotSide cySide() { return {gBallotCyName, gBallotCyVotes, C::CyCandidates, C::CyVotes, C::CyRemaining, 4}; }

Ballot ballotOf(const BallotSide& side)
{
    Ballot b;
    for (int i = 1; i <= kBallotPositions; ++i) {
        b.candidate[i - 1] = side.names.value(i);
        b.votes[i - 1] = side.votes.value(i);
    }
    return b;
}

void storeVotes(const BallotSide& side, const Ballot& b)
{
    for (int i = 1; i <= kBallotPositions; ++i)
        if (side.votes.inBounds(i))
            side.votes.set(i, static_cast<int16_t>(b.votes[i - 1]));
}

bool votingOpen() { return leagueFlagSet(gLeague, 34); }

// The ballot file as the votes stand; false when it could not be written.
bool writeBallotFile()
{
    try {
        return atomicWrite(leagueFolderFile(ballotFileName()), ballotFileText(ballotOf(mvpSide()), ballotOf(cySide())));
    } catch (...) {
        return false;
    }
}

void readBallotFile()
{
    std::string text;
    try {
        text = readLeagueFileBytes(leagueFolderFile(ballotFileName()));
    } catch (...) {
        return; // no ballot yet: the votes in memory stand
    }
    Ballot mvp = ballotOf(mvpSide()), cy = ballotOf(cySide());
    if (readBallotVotes(text, mvp, cy)) {
        storeVotes(mvpSide(), mvp);
        storeVotes(cySide(), cy);
    }
}

// The two candidates' columns share the room the votes leave (kCandidatesRoom
// pixels): each is as wide as its longest label needs, and what is left over
// is shared evenly, so a long name and club on one side take room the other
// side does not use. Only when both sides together need more than the room
// is each given its share in proportion to its need.
void fitCandidateColumns()
{
    const int mvpNeeds = std::max(kAwardVoting.call(kit::lvColumnTextWidth, C::BallotList, 1), 1);
    const int cyNeeds = std::max(kAwardVoting.call(kit::lvColumnTextWidth, C::BallotList, 4), 1);
    int mvp = kCandidatesRoom / 2;
    if (mvpNeeds + cyNeeds <= kCandidatesRoom)
        mvp = mvpNeeds + (kCandidatesRoom - mvpNeeds - cyNeeds) / 2;
    else
        mvp = static_cast<int>(static_cast<long long>(kCandidatesRoom) * mvpNeeds / (mvpNeeds + cyNeeds));
    kAwardVoting.call(kit::lvSetColumnWidth, C::BallotList, 1, mvp);
    kAwardVoting.call(kit::lvSetColumnWidth, C::BallotList, 4, kCandidatesRoom - mvp);
}

// A candidate's label with his first name cut to its initial ("G. Raswood,
// club"), for ballots whose full labels the two columns cannot hold.
std::string initialledLabel(const std::string& candidate)
{
    const std::string label = ballotCandidateLabel(candidate);
    const size_t blank = label.find(' '), comma = label.find(',');
    if (blank == std::string::npos || comma == std::string::npos || blank > comma || blank < 2)
        return label;
    return label.substr(0, 1) + "." + label.substr(blank);
}

void fillRows(bool initialled)
{
    kAwardVoting.call(kit::lvClear, C::BallotList);
    const auto label = [initialled](const std::string& c) {
        return initialled ? initialledLabel(c) : ballotCandidateLabel(c);
    };
    for (int i = 1; i <= kBallotPositions; ++i) {
        const std::string mvp = gBallotMvpName.value(i), cy = gBallotCyName.value(i);
        if (mvp.empty() || cy.empty())
            continue;
        kAwardVoting.call(kit::lvAddRow, C::BallotList,
                          std::vector<std::string>{std::to_string(gBallotMvpVotes.value(i)), label(mvp),
                                                   std::to_string(gBallotCyVotes.value(i)), "", label(cy)});
    }
}

void listFill()
{
    kAwardVoting.call(kit::lvSetRedraw, C::BallotList, false);
    fillRows(false);
    // names and clubs longer than the room of both columns: the first
    // names cut to their initials, rather than a label cut short
    if (kAwardVoting.call(kit::lvColumnTextWidth, C::BallotList, 1) +
            kAwardVoting.call(kit::lvColumnTextWidth, C::BallotList, 4) >
        kCandidatesRoom)
        fillRows(true);
    fitCandidateColumns();
    kAwardVoting.call(kit::lvSetRedraw, C::BallotList, true);
}

void candidateList(const BallotSide& side)
{
    std::vector<std::string> items;
    for (int i = 1; i <= kBallotPositions; ++i)
        items.push_back(ballotCandidateName(side.names.value(i)));
    while (!items.empty() && items.back().empty())
        items.pop_back();
    kAwardVoting.clearItems(side.candidates);
    for (const std::string& item : items)
        kAwardVoting.addItem(side.candidates, item);
    kAwardVoting.select(side.candidates, items.empty() ? -1 : 0);
}

void showStatus(const std::string& text) { kAwardVoting.setText(C::Status, text); }

// The values still free on the ballot; the list shows "0" after every rebuild.
void rebuildValues(const BallotSide& side)
{
    kAwardVoting.clearItems(side.values);
    for (const std::string& v : freeVoteValues(ballotOf(side)))
        kAwardVoting.addItem(side.values, v);
    kAwardVoting.select(side.values, 0);
    if (!writeBallotFile())
        showStatus("Your ballot could not be saved in the league folder. Your votes are kept until you close the "
                   "program.");
}

void recount(const BallotSide& side)
{
    const int remaining = votesRemaining(ballotOf(side));
    // green once cast, else a red light enough for the dark window
    kAwardVoting.setColors(side.remaining, remaining <= 0 ? 2 : 12, -1);
    kAwardVoting.setText(side.remaining, std::to_string(remaining));
}

void selectCandidateRow(const BallotSide& side, const std::string& name)
{
    const int rows = kAwardVoting.call(kit::lvRowCount, C::BallotList);
    for (int r = 0; r < rows; ++r) {
        const std::string cell = ballotCandidateName(kAwardVoting.call(kit::lvCell, C::BallotList, r, side.listColumn));
        const std::string initialled = ballotCandidateName(initialledLabel(name + ","));
        if (lowerAscii(cell) == lowerAscii(name) || lowerAscii(cell) == lowerAscii(initialled)) {
            kAwardVoting.call(kit::lvSelectRow, C::BallotList, r);
            return;
        }
    }
}

void voteChosen(const BallotSide& side)
{
    const std::string name = kAwardVoting.text(side.candidates);
    for (int i = 1; i <= kBallotPositions; ++i) {
        if (ballotCandidateName(side.names.value(i)) == name && !side.names.value(i).empty()) {
            side.votes.set(i, static_cast<int16_t>(std::lround(valText(kAwardVoting.text(side.values)))));
            break;
        }
    }
    listFill();
    kAwardVoting.post(side.remaining, kit::EvPosted, 1);
    kAwardVoting.post(side.values, kit::EvPosted, 1);
    selectCandidateRow(side, name);
}

void voteEvents(const BallotSide& side, int cmsg)
{
    if (cmsg == kit::EvChange)
        voteChosen(side);
    else if (cmsg == kit::EvPosted)
        rebuildValues(side);
}

void sendBallot()
{
    const Ballot mvp = ballotOf(mvpSide()), cy = ballotOf(cySide());
    if (votesRemaining(mvp) > 0 || votesRemaining(cy) > 0) {
        showStatus("Please cast at least 30 votes on each ballot!");
        return;
    }
    if (!writeBallotFile()) {
        showStatus("Your ballot could not be saved in the league folder, so it was not queued for send.");
        return;
    }
    if (ftpSendQueue("add", "B").find('B') == std::string::npos) {
        showStatus("Your ballot could not be queued for send. Ballots can be sent only during the wildcard and "
                   "divisional series playoff rounds.");
        return;
    }
    showStatus("Ballot queued for send . . . ");
    kit::doEvents();
    setPendingSend(true, gLeagueAlias);
}

void viewCandidates()
{
    // the individual player reports on the pseudo-team "Award Contenders"
    if (const auto& playerReports = moduleServices().playerReports; moduleReady(playerReports))
        playerReports("", gLeague.gNumTeams + 1);
}

// ---- design --------------------------------------------------------------------

void paintBanner()
{
    kit::canvasDraw(form(), kAwardVoting.id(C::Banner), [](kit::Surface& s) {
        s.gradient(0, 0, 784, 56, kit::rgb(0, 0, 0), kit::rgb(45, 76, 105), false);
        s.line(0, 55, 784, 55, kit::rgb(196, 158, 82));
    });
}

std::string awardsPicture()
{
    if (!gAwardsPicture.empty() && kit::pictureExists(gAwardsPicture))
        return gAwardsPicture;
    const std::string file = nb_prog_loc + "Graphics\\btn64_tb_awards.bmp";
    gAwardsPicture = pictureFileExists(file) ? loadPictureFile(file, 0, 0, true) : std::string();
    if (gAwardsPicture.empty()) {
        gAwardsPicture = kit::pictureCreate(64, 64);
        kit::pictureDraw(gAwardsPicture, [](kit::Surface& s) {
            s.fill(0, 0, 64, 64, kit::rgb(17, 23, 28));
            s.solid(4, 4, 60, 60, kit::rgb(196, 158, 82), kit::rgb(45, 58, 68), kit::Shape::Ellipse);
            kit::TextBox box;
            box.align = kit::Align::Centre;
            s.text(4, 4, 60, 60, "MVP", kit::rgb(246, 231, 185), kCaptionFont, box);
        });
    }
    return gAwardsPicture;
}

void caption(C c, const std::string& text, double column, double row, double width)
{
    kAwardVoting.create(c, K::Label, text, column, row, width, 1.5);
    kAwardVoting.setColors(c, 612, -1);
    kAwardVoting.setFont(c, kCaptionFont);
}

void design()
{
    kit::setColors(form(), 0, 600, 617);
    kit::defineFont(kBannerFont, "Impossible - 500", 20, "");
    kit::defineFont(kCaptionFont, "Segoe UI Semibold", 11, "B");
    kit::defineFont(kCountFont, "Segoe UI", 14, "B");

    kAwardVoting.create(C::Banner, K::Canvas, "[[0,6,3]]", 0, 0, 98, 3.5);
    kAwardVoting.create(C::Title, K::Label, "CAST YOUR END-OF-SEASON AWARDS VOTE", 2, 0.6, 80, 2.5);
    kAwardVoting.setFont(C::Title, kBannerFont);
    kAwardVoting.create(C::Exit, K::PictureButton, "", 92.5, 0.5, 4.5, 2.5, 0, "2T");
    kAwardVoting.call(kit::setPicture, C::Exit, officeExitPicture());
    kAwardVoting.setTooltip(C::Exit, "EXIT");

    caption(C::BallotCaption, "Award Ballot", 1, 4.25, 40);
    kAwardVoting.create(C::BallotList, K::ListView, "", 1, 6, 64.5, 26, 0, "-MOTV");
    kAwardVoting.call(kit::lvSetColumns, C::BallotList, kColumns);
    // the list's own width less its frame: the gap column closed, the votes as
    // wide as their titles, the candidates (name and club) share the rest
    for (const auto& [column, pixels] : {std::pair{0, 42}, std::pair{1, kCandidatesRoom / 2}, std::pair{2, 42},
                                         std::pair{3, 0}, std::pair{4, kCandidatesRoom / 2}})
        kAwardVoting.call(kit::lvSetColumnWidth, C::BallotList, column, pixels);
    kAwardVoting.setColors(C::BallotList, 784, 783);
    kAwardVoting.call(kit::lvSetAlternate, C::BallotList, long(kit::rgb(205, 212, 214)), long(kit::rgb(192, 200, 204)));
    kAwardVoting.call(kit::lvSetGridLines, C::BallotList, false);

    caption(C::InformationCaption, "Award Information", 66, 4.25, 30);
    caption(C::MvpCandidateCaption, "MVP Candidate", 66, 6.25, 22);
    kAwardVoting.create(C::MvpCandidates, K::ComboBox, "Item 1|Item 2|Item 3|Item 4|Item 5", 66, 7.75, 22, 1.75, 0,
                        "$OTV");
    caption(C::MvpVotesCaption, "Votes", 90, 6.25, 7);
    kAwardVoting.create(C::MvpVotes, K::ComboBox, kVoteValues, 90, 7.75, 6.5, 1.75, 0, "ATV");
    caption(C::CyCandidateCaption, "Cy Young Candidate", 66, 10.25, 22);
    kAwardVoting.create(C::CyCandidates, K::ComboBox, "Item 1|Item 2|Item 3|Item 4|Item 5", 66, 11.75, 22, 1.75, 0,
                        "$OTV");
    caption(C::CyVotesCaption, "Votes", 90, 10.25, 7);
    kAwardVoting.create(C::CyVotes, K::ComboBox, kVoteValues, 90, 11.75, 6.5, 1.75, 0, "ATV");
    for (C combo : {C::MvpCandidates, C::MvpVotes, C::CyCandidates, C::CyVotes})
        kAwardVoting.setColors(combo, 15, 102);

    kAwardVoting.create(C::AwardsPicture, K::Picture, "", 66, 14.25, 4, 3.5);
    kAwardVoting.call(kit::setPicture, C::AwardsPicture, awardsPicture());
    kAwardVoting.create(C::MvpRemainingCaption, K::Label, "MVP Votes Remaining:", 70.5, 14.5, 22, 1.5);
    kAwardVoting.create(C::CyRemainingCaption, K::Label, "CY Yound Votes Remaining:", 70.5, 16.5, 22, 1.5);
    for (C c : {C::MvpRemainingCaption, C::CyRemainingCaption})
        kAwardVoting.setColors(c, 612, -1);
    kAwardVoting.create(C::MvpRemaining, K::Label, "15", 92.5, 14.25, 4.5, 1.75, 0, "CNT");
    kAwardVoting.create(C::CyRemaining, K::Label, "15", 92.5, 16.25, 4.5, 1.75, 0, "CNT");
    for (C count : {C::MvpRemaining, C::CyRemaining})
        kAwardVoting.setFont(count, kCountFont);

    kAwardVoting.create(C::Status, K::MultiLineText,
                        "In order to send your ballot, at least 30 total votes must be cast for each award.", 66, 19.5,
                        30.5, 8.5, 0, "MTV");
    kit::setReadOnly(form(), kAwardVoting.id(C::Status), true);
    kAwardVoting.setColors(C::Status, 600, 601);
    kAwardVoting.create(C::SendBallot, K::Button, "Send Ballot", 66, 29.5, 14, 2.5);
    kAwardVoting.create(C::ViewCandidates, K::Button, "View\nCandidates", 82.5, 29.5, 14, 2.5);
    listFill();
}

// ---- events ----------------------------------------------------------------------

void opening()
{
    paintBanner();
    kAwardVoting.setColors(C::Title, 749, -1);
    const bool open = votingOpen();
    for (C c : {C::MvpVotes, C::CyVotes, C::SendBallot})
        kAwardVoting.enable(c, open);
    showStatus(open ? kRulesOpen : kRulesClosed);
    candidateList(mvpSide());
    candidateList(cySide());
    kAwardVoting.enable(C::ViewCandidates, moduleReady(moduleServices().playerReports));
    readBallotFile();
    listFill();
    for (C c : {C::MvpVotes, C::CyVotes, C::MvpRemaining, C::CyRemaining})
        kAwardVoting.post(c, kit::EvPosted, 1);
}

void exitButton(int cmsg)
{
    if (cmsg == kit::EvTooltip) {
        kit::setTooltipText("EXIT");
        return;
    }
    officeExitPress(form(), kAwardVoting.id(C::Exit), cmsg);
    if (cmsg == kit::EvClick)
        kit::formClose(form());
}

void events(int& cid, int& cmsg, int&, int&)
{
    switch (static_cast<C>(cid)) {
    case C::Exit: exitButton(cmsg); break;
    case C::MvpVotes: voteEvents(mvpSide(), cmsg); break;
    case C::CyVotes: voteEvents(cySide(), cmsg); break;
    case C::MvpRemaining:
        if (cmsg == kit::EvPosted)
            recount(mvpSide());
        break;
    case C::CyRemaining:
        if (cmsg == kit::EvPosted)
            recount(cySide());
        break;
    case C::SendBallot:
        if (cmsg == kit::EvClick)
            sendBallot();
        break;
    case C::ViewCandidates:
        if (cmsg == kit::EvClick)
            viewCandidates();
        break;
    case C::Form:
        if (cmsg == kit::EvStarted)
            opening();
        else if (cmsg == kit::EvShown)
            kit::setFocus(form(), kAwardVoting.id(C::Exit));
        break;
    default: break;
    }
}

} // namespace
} // namespace award_voting_cpp

std::string ballotFileName() { return team8(gLeague.gMyTeamName) + ".bal"; }

void FORM46_Display(const std::string& parent)
{
    using namespace award_voting_cpp;
    if (kit::formExists(form())) {
        // opened again while it is open: it is shown and comes to the front
        kit::formShow(form(), true);
        kit::formBringForward(form());
        return;
    }
    kit::allowLoadingEvents(true);
    kit::formCreate(form(), "Award Voting", 0, 0, 98, 33, "CT", parent);
}

WindowRoute awardVotingWindow()
{
    using namespace award_voting_cpp;
    return {kAwardVoting.name(), design, events, FORM46_Display};
}
