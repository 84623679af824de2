#pragma once
// The owner-drawn title band of the pennant race, playoff information and
// single-season records windows: the label's caption carries its gradient ("[[0,41,3]]": from
// colour 0 to colour 41); without one the label is filled with its
// background colour. The title is printed in the text colour, centred or
// (left) 6 pixels in from the left edge.
#include <string>

#include "kit/draw.h"

// Paints the title band of the label during its owner-draw event.
void paintReportsTitleBand(const std::string& form, int label, const std::string& title, int background,
                           int textColour, kit::Align align = kit::Align::Centre);
