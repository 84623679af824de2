#pragma once
// The controls of the draft contingency window FORM51, named once, with its
// typed reference and its descriptor.
#include "kit/formref.h"

struct WindowRoute;

enum class DraftContingencyControl : int {
    Apply = 100,    // makes the entry contingent on the chosen player and closes
    Cancel = 105,   // closes, the card unchanged
    Players = 110,  // combo: the players of the slots above the entry, slot 1 first
    Sentence = 115, // "Draft <name> only if I can't get..."
    Remove = 120,   // removes the entry's contingency and closes
};

inline constexpr kit::FormRef<DraftContingencyControl> kDraftContingency{"FORM51"};

// The window's row of the dispatch table.
WindowRoute draftContingencyWindow();
