#pragma once
// The picture of a park without a model: the program's generic field
// diagram ("Graphics\field-diagram.bmp" of the program folder) fitted and
// centred on a canvas over black, with "No Park Model" centred across the
// canvas 12 pixels below its middle (the text alone when the diagram is
// missing).
#include <string>

void parkNoModelCanvas(const std::string& form, int canvas);
