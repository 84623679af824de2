#pragma once
// The single-season records window FORM48: every control, named once, its
// typed reference and its descriptor for the window dispatch table.
#include "frame/dispatch.h"
#include "kit/formref.h"

enum class SeasonRecordsControl : int {
    Form = 0,
    LeagueIndividual = 100,     // the league's individual records (layer 1)
    AllLeaguesIndividual = 105, // all leagues' individual records (layer 1)
    LeagueTeam = 110,           // the league's team records (layer 2)
    AllLeaguesTeam = 115,       // all leagues' team records (layer 2)
    Exit = 120,                 // picture button "new_exit_dep.bmp"
    Pitching = 125,             // category lists
    Offense = 130,
    Defense = 135,
    TeamMiscellaneous = 140,
    Title = 145,           // "Single-Season Records" on its band
    PitchingCaption = 150, // "Pitching"
    OffenseCaption = 155,  // "Offense"
    DefenseCaption = 160,  // "Defense"
    TeamCaption = 165,     // "Team Miscellaneous"
    LeagueCaption = 170,   // the league alias + " League", over the left lists
    AllLeaguesCaption = 175, // "All Halcyra Sim Dozidevo Leagues", over the right lists
    Update = 180,          // "Update": fetches the record files from the league server
    Status = 185,          // the status line
    Tabs = 190,            // " Individual Records | Team Records"
};

inline constexpr kit::FormRef<SeasonRecordsControl> kSeasonRecords{"FORM48"};

// Name, design, events and display of FORM48.
WindowRoute seasonRecordsWindow();
