#pragma once
// The controls of the draft picks window FORM52, named once, with its typed
// reference and its descriptor.
#include "kit/formref.h"

struct WindowRoute;

enum class DraftPicksControl : int {
    Exit = 100,          // closes the window; a posted event with value -1 closes it too
    Draft = 105,         // "Next Draft", "Draft After Next", "Farthest Draft"
    Round = 110,         // "1st" ... "4th"
    DraftCaption = 115,
    RoundCaption = 120,
    Original = 125,      // the picks of the round with their original holders
    Current = 130,       // the same picks with their current holders
    MyPicksCaption = 135,
    OriginalCaption = 140,
    CurrentCaption = 145,
    Title = 150,         // "Draft Picks and Seeds"
    SeedNote = 155,      // official seeding or estimate
    MyPicks = 160,       // the owner's picks in the round, one a line
};

inline constexpr kit::FormRef<DraftPicksControl> kDraftPicks{"FORM52"};

// The window's row of the dispatch table.
WindowRoute draftPicksWindow();
