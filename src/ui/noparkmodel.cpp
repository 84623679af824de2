// The no-model picture of a park.
#include "ui/noparkmodel.h"

#include "frame/globals.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/fonts.h"
#include "ui/pictures.h"

namespace {

constexpr int kCaptionColour = 32; // the program's menu colour
constexpr int kBelowMiddle = 12;

} // namespace

void parkNoModelCanvas(const std::string& form, int canvas)
{
    kit::setColors(form, canvas, -1, 0);
    kit::canvasClear(form, canvas);
    drawPictureFit(form, canvas, nb_prog_loc + "Graphics\\field-diagram.bmp");
    int w = 0, h = 0;
    if (!kit::canvasSize(form, canvas, w, h) || w <= 0 || h <= 0)
        return;
    const kit::Colour ink = kit::colorValue(kCaptionColour);
    kit::canvasDraw(form, canvas, [w, h, ink](kit::Surface& s) {
        const kit::ScratchFont font("Segoe UI", 16, "B");
        int tw = 0, th = 0;
        s.textSize("No Park Model", font.number(), tw, th);
        s.textAt((w - tw) / 2, h / 2 + kBelowMiddle, "No Park Model", ink, font.number());
    }, form + "_" + std::to_string(canvas));
}
