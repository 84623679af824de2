#pragma once
// The date page FORM12: every control, named once: seven day cards, left to
// right, each a date header over the day's sim events; its typed reference
// and its descriptor for the window dispatch table.
#include "frame/dispatch.h"
#include "kit/formref.h"

enum class DateStripControl : int {
    Events0 = 100,
    Events1 = 105,
    Events2 = 110,
    Events3 = 115,
    Events4 = 120,
    Date0 = 125,
    Events5 = 130,
    Date1 = 135,
    Events6 = 140,
    Date2 = 145,
    Date3 = 150,
    Date4 = 155,
    Date5 = 160,
    Date6 = 165,
};

inline constexpr kit::FormRef<DateStripControl> kDateStrip{"FORM12"};

// Name, design, events and display of FORM12 (displayed in the dashboard's date pager).
WindowRoute dateStripWindow();
