#pragma once
// The challenge mode window FORM30C ("Challenge Mode"): the fixed explanation
// of challenge mode and the AI levels, opened from the custom league
// designer's explanation control.
#include <string>

void FORM30C_Display(const std::string& parent);
