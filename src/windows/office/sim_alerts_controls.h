#pragma once
// The controls of the sim alerts window FORM49, with its typed reference and its descriptor.
#include "kit/formref.h"

struct WindowRoute;

enum class SimAlertsControl : int {
    Form = 0,
    Exit = 100,
    Alerts = 105,
    Banner = 110,
    Note = 115,
    InfoIcon = 120,
};

inline constexpr kit::FormRef<SimAlertsControl> kSimAlerts{"FORM49"};

WindowRoute simAlertsWindow();
