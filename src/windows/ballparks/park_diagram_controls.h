#pragma once
// The controls of the engineering diagram window FORM41A, with its typed
// reference and its descriptor.
#include "kit/formref.h"

struct WindowRoute;

enum class ParkDiagramControl : int {
    Form = 0,
    Drawing = 100, // the engineering drawing, sized with the window
};

inline constexpr kit::FormRef<ParkDiagramControl> kParkDiagram{"FORM41A"};

WindowRoute parkDiagramWindow();
