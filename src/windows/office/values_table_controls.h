#pragma once
// The controls of the values table FORM43, with its typed reference and its descriptor.
#include "kit/formref.h"

struct WindowRoute;

enum class ValuesTableControl : int {
    Form = 0,
    Table = 100,
    Exit = 105,
};

inline constexpr kit::FormRef<ValuesTableControl> kValuesTable{"FORM43"};

WindowRoute valuesTableWindow();
