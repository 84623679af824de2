#pragma once
// The controls of the available franchise profile FORM37, named once,
// with its typed reference and its descriptor.
#include "kit/formref.h"

struct WindowRoute;

enum class FranchiseProfileControl : int {
    Exit = 100,
    Support = 105,          // league-supported / brand-new text
    IdentityHeading = 110,
    PedigreeHeading = 115,
    BattersHeading = 120,
    Performance = 125,      // won-loss text
    Overview = 130,         // overview text
    PitchersHeading = 135,
    ParkPicture = 140,
    FirstPhoto = 145,       // photos of player slots 1-8: 145, 150, ... 180
    ParkNarrative = 185,
    FirstCaption = 190,     // captions of player slots 1-8: 190, 195, ... 225
    Title = 230,
    Banner = 235,
    ParkHeading = 240,
    Incentive = 245,
};

// The photo canvas and the caption label of featured player slot 1 to 8.
constexpr FranchiseProfileControl franchisePhoto(int slot)
{
    return FranchiseProfileControl(static_cast<int>(FranchiseProfileControl::FirstPhoto) + 5 * (slot - 1));
}
constexpr FranchiseProfileControl franchiseCaption(int slot)
{
    return FranchiseProfileControl(static_cast<int>(FranchiseProfileControl::FirstCaption) + 5 * (slot - 1));
}

inline constexpr kit::FormRef<FranchiseProfileControl> kFranchiseProfile{"FORM37"};

// The window's row of the dispatch table.
WindowRoute franchiseProfileWindow();
