#include "engines/rules/battingroster.h"

#include "engines/rules/counts.h"
#include "platform/strings.h"

namespace {

bool slotInRange(const LeagueData& d, int s) { return s >= 0 && s <= d.brLimit && s <= kBatterSlotBound; }

} // namespace

std::string defPermText(const LeagueData& d, int s)
{
    if (!slotInRange(d, s))
        return std::string();
    std::string text;
    for (int p = 2; p <= 9; ++p)
        text += d.gBatterPosPermit.get(s, p) == 1 ? std::to_string(p) + " " : std::string("- ");
    return trimTrailingBlanks(text);
}

std::string pinchText(const LeagueData& d, int s)
{
    if (!slotInRange(d, s))
        return std::string();
    std::string text;
    switch (d.gRosterPhPriority.get(s)) {
    case 1: text = "A, "; break;
    case 2: text = "B, "; break;
    case 3: text = "C, "; break;
    default: break;
    }
    const std::string l = d.gRosterPhVsLhp.get(s), r = d.gRosterPhVsRhp.get(s);
    if (l == "Y" && r == "Y")
        text += "ALL";
    else if (l == "Y" && r == "N")
        text += "LHP";
    else if (l == "N" && r == "Y")
        text += "RHP";
    return text;
}

std::string platoonText(const LeagueData& d, int s)
{
    if (!slotInRange(d, s) || d.gRosterPlatoon.get(s) != 1)
        return "-";
    const int partner = d.gRosterPlatoonPartner.get(s);
    if (partner < 0 || partner > d.gBatterName.ubound(2))
        return std::string();
    const std::string name = d.gBatterName.get(d.gMyTeam, partner);
    const std::size_t blank = name.find(' ');
    return blank == std::string::npos ? std::string() : name.substr(blank + 1);
}

std::string hitRunText(const LeagueData& d, int s)
{
    if (!slotInRange(d, s))
        return std::string();
    const std::string bat = d.gRosterHitRunBat.get(s), lead = d.gRosterHitRunLead.get(s);
    if (bat == "Y" && lead == "Y")
        return "HIT, RUN";
    if (bat == "Y" && lead == "N")
        return "HIT";
    if (bat == "N" && lead == "Y")
        return "RUN";
    if (bat == "N" && lead == "N")
        return "-";
    return std::string();
}

std::string tendencyTip(int value)
{
    if (value == 0)
        return "0 / 9 (Never)";
    if (value == 9)
        return "9 / 9 (Often)";
    return std::to_string(value) + " / 9";
}

std::string inningTip(const std::string& digits) { return digits + ordinalSuffix(digits) + " inning"; }

std::string runTip(const std::string& digits) { return digits + " run(s)"; }

