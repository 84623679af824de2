#pragma once
// The shapes of the workbench's profile canvases: the panel, a metric's bar
// row and a fielding score row, as lists of rectangles, lines and texts with
// their colours (the kit's colour numbers), fonts and alignment, in canvas
// pixels. The workbench paints them; nothing here draws.
#include <string>
#include <vector>

struct ProfileShape {
    enum class Kind { FilledRect, Border, Line, Text };
    enum class Align { Left, Right, Centre };
    Kind kind = Kind::FilledRect;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0; // a text's box: (x1, y1) and width x2 - x1
                                        // (no width: printed at (x1, y1))
    int colour = 0;                       // fill, line or text colour
    int pen = 0;                          // a filled rectangle's outline (0: none)
    int font = 0;                         // a text's font (0: the canvas's current font)
    Align align = Align::Left;
    std::string text;
};
using ProfileShapes = std::vector<ProfileShape>;

// The panel: background, border, the rule under the title line, the title
// (left) and caption (right).
ProfileShapes profilePanelDraw(const std::string& title, const std::string& caption, int width, int height);

// The score of a number on a bar: 50 for an empty scale, else its place from
// floor to ceiling (reversed when lower is better) as 5..95, not rounded.
double profileBarScore(double v, double floor, double ceiling, bool higherIsBetter);

// One metric row at (x, y), width w, row height h: the label, the track, the
// filled part for the value's score, the mean's tick and the value text.
// Nothing when the track would be narrower than 20 pixels.
ProfileShapes profileBarDraw(int x, int y, int w, int h, const std::string& label, double value, double floor,
                             double mean, double ceiling, bool higherIsBetter, const std::string& valueText);

// One fielding score row at y on a canvas of width W; y moves to the next row.
ProfileShapes defBarRowDraw(int canvasWidth, const std::string& label, int score, int& y);
