#pragma once
// The number cells of the statistical reports' league lists: a value through
// its mask without the blanks the mask's "*" places leave in front ("* 0"
// writes 7 as "7", "* .00" 0.45 as ".45"); a blank the mask itself begins
// with (" .000") stays.
#include <string>
#include <string_view>

#include "platform/strings.h"
#include "platform/textvalue.h"

inline std::string listNumberCell(double value, std::string_view mask)
{
    const std::string text = maskText(value, mask);
    return !mask.empty() && mask.front() == '*' ? trimLeadingBlanks(text) : text;
}

// A count: "* 0" without its blanks.
inline std::string listCountCell(double value) { return listNumberCell(value, "* 0"); }
