#pragma once
// The team abbreviations window FORM38: its one list, its typed reference
// and its descriptor for the window dispatch table.
#include "frame/dispatch.h"
#include "kit/formref.h"

enum class TeamAbbreviationsControl : int {
    Form = 0,
    Lines = 100, // one line per team: short form " - " name
};

inline constexpr kit::FormRef<TeamAbbreviationsControl> kTeamAbbreviations{"FORM38"};

// Name, design, events and display of FORM38.
WindowRoute teamAbbreviationsWindow();
