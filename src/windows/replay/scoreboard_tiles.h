#pragma once
// The scoreboard's tile page FORM92: a page in the scoreboard's pager with a
// tile for each of the first fourteen games of the loaded day (both teams,
// their runs, the state of the game) over a backdrop, a marker lit on the
// game the replay viewer shows, and a small picture button per tile that
// shows that game in the viewer where it stands.
//
// The page never fills itself: the scoreboard's fill (engines/replay/
// scoreboard.h) makes the tile model, at the scoreboard's opening and at the
// viewer's beat, and scoreTilesShow writes it into the labels.
#include <functional>
#include <string>
#include <vector>

#include "engines/replay/scoreboard.h"
#include "windows/replay/scoreboard_tiles_controls.h"

// Creates the page under parentForm and puts it into that form's pager.
void FORM92_Display(const std::string& parentForm, int pager);

// One label text to write.
struct TileWrite {
    int control;
    std::string text;
};
// The label texts a fill writes: those that differ from what the label shows
// (`shown`), and every state text that begins with "F".
std::vector<TileWrite> scoreTileWrites(const Scoreboard& board, const std::function<std::string(int)>& shown);

// Writes the model into the page's labels and recolours a marker whose
// colours both differ from the model's; nothing when the page is not open.
void scoreTilesShow(const Scoreboard& board);

// A tile's button was clicked: the game of slot k goes to the replay viewer
// (the page posts the click to itself and runs this when it arrives).
void scoreTileChosen(int k);
