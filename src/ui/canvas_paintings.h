#pragma once
// Canvases painted on a worker, for a window's opening or its next game, page
// or player. The window copies on the GUI thread what a painting needs (the
// canvas's size, its texts and models, the paths of its pictures); the worker
// reads the pictures and paints a picture of the canvas's size, and the GUI
// thread shows it on the canvas when it is still the latest painting asked of
// that canvas and the canvas still has the size it was painted for. Until then
// the canvas shows what it showed before. The GUI thread never waits for a
// picture file.
#include <functional>
#include <string>
#include <vector>

#include "kit/draw.h"

struct CanvasPainting {
    std::string form;
    int canvas = 0;
    int width = 0, height = 0;
    // Runs on the worker over a width x height surface; it holds copies only
    // and touches no program state.
    std::function<void(kit::Surface&)> paint;
};

// Paints them in their order on one worker; each is shown once painted. A
// painting of no size is dropped.
void paintCanvasesOnWorker(std::vector<CanvasPainting> paintings);
// Drops every painting of the form's canvases still on its way (the form's
// closing): none of them is shown, on this form or on a later one of its name.
void forgetCanvasPaintings(const std::string& form);
