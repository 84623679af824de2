#pragma once
// The controls of the net worth projection FORM44, with its typed reference and its descriptor.
#include "kit/formref.h"

struct WindowRoute;

enum class NetWorthControl : int {
    Form = 0,
    Projection = 100,
    Exit = 105,
};

inline constexpr kit::FormRef<NetWorthControl> kNetWorth{"FORM44"};

WindowRoute netWorthWindow();
