#pragma once
// The controls of the award voting window FORM46, with its typed reference and its descriptor.
#include "kit/formref.h"

struct WindowRoute;

enum class AwardVotingControl : int {
    Form = 0,
    Title = 100,
    Exit = 105,
    BallotList = 110,
    MvpCandidates = 115,
    MvpVotes = 120,
    MvpCandidateCaption = 125,
    MvpVotesCaption = 130,
    CyCandidateCaption = 135,
    CyCandidates = 140,
    CyVotesCaption = 145,
    CyVotes = 150,
    AwardsPicture = 155,
    MvpRemaining = 160,
    MvpRemainingCaption = 165,
    CyRemainingCaption = 170,
    SendBallot = 175,
    ViewCandidates = 180,
    CyRemaining = 185,
    Status = 190,
    BallotCaption = 195,
    Banner = 200,
    InformationCaption = 205,
};

inline constexpr kit::FormRef<AwardVotingControl> kAwardVoting{"FORM46"};

WindowRoute awardVotingWindow();
