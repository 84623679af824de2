#pragma once
// The replay windows' painted parts over a kit surface: the replay viewer's
// small line score, the box score viewer's line score grid and the
// scoreboard's fourteen tiles. Each draws one model (engines/replay) as it
// stands; the windows decide when.
//
// Geometry (pixels of a width x height surface), so that a caller or a test
// can find a box:
//   - viewer line score: 14 columns (a name column four times as wide as the
//     others, innings 1 to 9, the tenth box, R, H, E) by 3 rows (headers,
//     visitor, home), each row a third of the height;
//   - line score grid: a name column of kGridNameWidth pixels, then the 29
//     columns of equal width; rows as above; a hidden column is not drawn;
//   - tiles: two columns by seven rows, tile k (from 1) in column (k-1) % 2
//     and row (k-1) / 2; its frame is the outer kTileFrame pixels.
#include <string>

#include "engines/replay/linescore.h"
#include "engines/replay/scoreboard.h"
#include "kit/draw.h"

struct PaintBox {
    int left = 0, top = 0, right = 0, bottom = 0;
    int midX() const { return (left + right) / 2; }
    int midY() const { return (top + bottom) / 2; }
};

inline constexpr int kGridNameWidth = 120;
inline constexpr int kTileFrame = 3;

// Row 0 headers, 1 visitor, 2 home.
// Viewer line score: column 0 the names, 1 to 10 the inning boxes, 11 to 13 R, H, E.
PaintBox viewerLineScoreBox(int width, int height, int column, int row);
// Grid: column 0 the names, 1 to 29 the grid's columns.
PaintBox lineScoreGridBox(int width, int height, int column, int row);
PaintBox scoreTileBox(int width, int height, int tile);

void drawViewerLineScore(kit::Surface& s, int width, int height, const ViewerLineScore& score,
                         const std::string& visitorName, const std::string& homeName);
void drawLineScoreGrid(kit::Surface& s, int width, int height, const LineScoreGrid& grid);
void drawScoreboardTiles(kit::Surface& s, int width, int height, const Scoreboard& board);
