#pragma once
// The cell texts the player reports' lists share: counts through "* 0",
// averages without their leading "0" characters, rates through a mask, and
// "-" where a rate has nothing to divide by.
#include <string>

#include "engines/scouting/assessment_shared.h"
#include "platform/textvalue.h"

namespace playerlist {

inline constexpr const char* kUndefined = "-";

// (through its mask taken apart once: a list writes a count in most cells)
inline std::string count(double v)
{
    static const NumberMask kCount("* 0");
    return kCount.text(v);
}

inline std::string nameCell(const std::string& name) { return " " + name; }

// num / den through the mask; "-" when den is 0.
inline std::string rate(double num, double den, const char* mask)
{
    return den == 0 ? std::string(kUndefined) : maskText(num / den, mask);
}

// num / den as an average (".333", "1.000"); "-" when den is 0.
inline std::string average(double num, double den)
{
    return den == 0 ? std::string(kUndefined) : assessment::averageText(static_cast<float>(num / den));
}

// "w - l", each through "* 0".
inline std::string pair(double w, double l) { return count(w) + " - " + count(l); }

} // namespace playerlist
