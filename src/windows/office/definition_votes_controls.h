#pragma once
// The controls of the league definition votes window FORM47, with its typed reference and its descriptor.
#include "kit/formref.h"

struct WindowRoute;

enum class DefinitionVotesControl : int {
    Form = 0,
    // ---- Current Voting (layer 1): the owner's votes and the counts in favour ----
    VoteTraditionalEras = 100,
    VoteRandomSets = 105,
    VoteSupplementalDraft = 110,
    VoteNewOwnerAccess = 115,
    VotePickTrading = 120,
    VoteRandomSeason = 125,
    CountTraditionalEras = 130,
    CountRandomSets = 135,
    CountSupplementalDraft = 140,
    CountNewOwnerAccess = 145,
    CountPickTrading = 150,
    CountRandomSeason = 155,
    VotesFrame = 160,
    // ---- Active Settings (layer 2) ----
    SetTraditionalEras = 165,
    SetRandomSets = 170,
    SetSupplementalDraft = 175,
    SetNewOwnerAccess = 180,
    SetPickTrading = 185,
    SetRandomSeason = 190,
    SettingsFrame = 195,
    // ---- every tab ----
    Exit = 200,
    Rules = 205,
    Banner = 210,
    Tabs = 215,
};

inline constexpr kit::FormRef<DefinitionVotesControl> kDefinitionVotes{"FORM47"};

WindowRoute definitionVotesWindow();
