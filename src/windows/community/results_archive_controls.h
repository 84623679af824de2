#pragma once
// The controls of the sim results archive FORM28, named once,
// with its typed reference and its descriptor.
#include "kit/formref.h"

struct WindowRoute;

enum class ResultsArchiveControl : int {
    Exit = 100,
    ServerArchive = 105,  // the league's archived result sets on the server
    GetResults = 110,     // imports the selected result packet
    AddBoxScores = 115,   // fetches the selected box score set
    ServerCaption = 120,
    ActionStatus = 125,   // status line of the two actions
    Warning = 130,
    LocalArchive = 135,   // the league's local box score archive
    LocalCaption = 140,
};

inline constexpr kit::FormRef<ResultsArchiveControl> kResultsArchive{"FORM28"};

// The window's row of the dispatch table.
WindowRoute resultsArchiveWindow();
