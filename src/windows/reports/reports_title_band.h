#pragma once
// The owner-drawn title band of the pennant race and playoff information
// windows: the label's caption carries its gradient ("[[0,41,3]]": from
// colour 0 to colour 41); without one the label is filled with its
// background colour. The title is printed centred in the text colour.
#include <string>

// Paints the title band of the label during its owner-draw event.
void paintReportsTitleBand(const std::string& form, int label, const std::string& title, int background,
                           int textColour);
