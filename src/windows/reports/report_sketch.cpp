// Painting the report canvases' sketches.
#include "windows/reports/report_sketch.h"

#include <cmath>

#include "kit/canvas.h"
#include "kit/draw.h"
#include "kit/fonts.h"

namespace report_sketch_cpp {
namespace {

// The second sixteen of the standard colours the report drawings name (the
// curves, the line of the season and the signs of the differentials): the
// kit holds the first sixteen; a number the program has defined keeps its own.
kit::Colour colour(int number)
{
    static const kit::Colour second[16] = {
        kit::rgb(64, 64, 64),    kit::rgb(255, 140, 60),  kit::rgb(70, 200, 100),  kit::rgb(70, 160, 255),
        kit::rgb(235, 80, 80),   kit::rgb(190, 120, 255), kit::rgb(255, 220, 70), kit::rgb(140, 140, 255),
        kit::rgb(130, 240, 240), kit::rgb(120, 200, 255), kit::rgb(200, 200, 200), kit::rgb(255, 180, 120),
        kit::rgb(160, 230, 160), kit::rgb(255, 160, 200), kit::rgb(180, 180, 220), kit::rgb(92, 112, 132)};
    if (number >= 16 && number <= 31 && !kit::colorDefined(number))
        return second[number - 16];
    return kit::colorValue(number);
}

void paint(kit::Surface& s, const Sketch& sketch)
{
    const double sx = static_cast<double>(s.width()) / sketch.width;
    const double sy = static_cast<double>(s.height()) / sketch.height;
    const auto px = [sx](int x) { return static_cast<int>(std::lround(x * sx)); };
    const auto py = [sy](int y) { return static_cast<int>(std::lround(y * sy)); };
    for (const SketchShape& shape : sketch.shapes) {
        const kit::Colour colour = report_sketch_cpp::colour(shape.colour);
        // a rectangle's corners are both included: its right and bottom edges end one unit on
        const int left = px(shape.x1), top = py(shape.y1), right = px(shape.x2 + 1), bottom = py(shape.y2 + 1);
        switch (shape.kind) {
        case SketchKind::Fill: s.fill(left, top, right, bottom, colour); break;
        case SketchKind::Outline: s.outline(left, top, right, bottom, colour, shape.pen); break;
        case SketchKind::Line: s.line(px(shape.x1), py(shape.y1), px(shape.x2), py(shape.y2), colour, shape.pen); break;
        case SketchKind::Disc: s.solid(left, top, right, bottom, colour, colour, kit::Shape::Ellipse); break;
        case SketchKind::Text: {
            kit::TextBox box;
            box.align = shape.align == SketchAlign::Centre  ? kit::Align::Centre
                        : shape.align == SketchAlign::Right ? kit::Align::Right
                                                            : kit::Align::Left;
            box.valign = kit::VAlign::Middle;
            box.ellipsis = false; // a text wider than its box spills over its edges rather than lose letters
            box.shrink = true;    // a sketch drawn lower than its design keeps its letters whole
            s.text(left, top, right, bottom, shape.text, colour, shape.font, box);
            break;
        }
        }
    }
}

} // namespace
} // namespace report_sketch_cpp

void reportSketchPaint(const std::string& form, int canvas, const Sketch& sketch, const std::string& tag)
{
    using namespace report_sketch_cpp;
    kit::canvasClear(form, canvas);
    if (sketch.width <= 0 || sketch.height <= 0)
        return;
    kit::canvasDraw(form, canvas, [sketch](kit::Surface& s) { paint(s, sketch); }, tag);
}
