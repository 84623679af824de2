#pragma once
// Windows that spread their controls over a larger size than they were
// designed for (the box score viewer, the ballpark window).
#include <functional>
#include <string>
#include <vector>

#include "kit/forms.h"

// A window that spreads its controls over a larger size: each control's
// place as designed and the size the window was designed for.
struct DesignedPlace {
    int control = 0;
    kit::Place place;
};
struct DesignedLayout {
    kit::Place size;
    std::vector<DesignedPlace> places;
};
// Records the places of the controls as the design left them.
DesignedLayout recordDesignedLayout(const std::string& form, const std::vector<int>& controls);
// Scales every place to the window's present size: columns and widths by
// its width, rows and heights by its height; a control of keepSize keeps its
// size, one of keepHeight its height.
void spreadDesignedLayout(const std::string& form, const DesignedLayout& layout,
                          const std::function<bool(int control)>& keepSize,
                          const std::function<bool(int control)>& keepHeight = {});
