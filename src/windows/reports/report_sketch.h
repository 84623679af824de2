#pragma once
// Paints a sketch (engines/reports/sketch.h) on a canvas of the reports
// windows: the logical surface stretched over the canvas's pixels.
#include <string>

#include "engines/reports/sketch.h"

// Clears the canvas and paints the sketch over it (nothing for an empty sketch).
void reportSketchPaint(const std::string& form, int canvas, const Sketch& sketch, const std::string& tag);
