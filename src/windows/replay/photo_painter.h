#pragma once
// The player photos of the replay viewer: the batter's and the pitcher's
// during play, the winning pitcher's and the game's best performer's at the
// end, each drawn centred on its photo canvas.
#include <cstdint>
#include <string>

#include "engines/replay/replayview.h"
#include "kit/draw.h"

// Empties the canvas and draws the photo file (a program path) at its own
// size centred on it; a photo larger than the canvas is cut at the edges. A
// file that gives no picture leaves the canvas empty.
void fadeInEffect(const std::string& photoFile, const std::string& form, int canvas);
// The photo's place on a canvas of w x h: ((w - pw) / 2, (h - ph) / 2),
// divided towards zero.
void photoOffset(int canvasWidth, int canvasHeight, int photoWidth, int photoHeight, int& x, int& y);

// The photo of a player (sim id) on the replay viewer's batter's or pitcher's
// canvas: the photo extracted from the data folder's photos, or the no-photo
// picture when the player has none.
void replayPhotoShow(ReplayPerson who, int32_t simId);
