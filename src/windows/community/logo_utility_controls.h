#pragma once
// The controls of the logo utility FORM21A, named once,
// with its typed reference and its descriptor.
#include "kit/formref.h"

struct WindowRoute;

enum class LogoUtilityControl : int {
    Preview = 100,     // canvas 200 x 100 pixels: the logo on its background
    League = 105,      // the eight leagues of the collection
    FileName = 110,    // the current file name, or "No PNG logos found."
    Background = 115,  // the description of the current background
    Previous = 120,    // "PREV"
    Next = 125,        // "NEXT"
    NextColour = 130,  // "BACKGROUND"
};

inline constexpr kit::FormRef<LogoUtilityControl> kLogoUtility{"FORM21A"};

// The window's row of the dispatch table.
WindowRoute logoUtilityWindow();
