#include "engines/rules/lineupfile.h"

#include <cctype>
#include <vector>

#include "engines/rules/counts.h"
#include "platform/paths.h"
#include "platform/strings.h"
#include "platform/textvalue.h"

namespace {

std::string numberLine(int v)
{
    return (v < 0 ? std::string("-") : std::string(" ")) + std::to_string(v < 0 ? -static_cast<long long>(v) : v) +
           " \r\n";
}


int maxPosition(const LeagueData& d) { return d.gDesignatedHitter == "Y" ? 10 : 9; }

} // namespace

int lineupLength(const LeagueData& d) { return d.gDesignatedHitter == "Y" ? 9 : 8; }

LineupFileText lineupFileTextOf(const LeagueData& d, int row)
{
    LineupFileText out;
    if (row < 0 || row > 15)
        return out;
    const int n = lineupLength(d);
    for (int i = 1; i <= n; ++i) {
        const int slot = d.gLineupPlanSlot.get(row, i), pos = d.gLineupPlanPos.get(row, i);
        if (slot < -1 || slot > d.brLimit) {
            out.refusal = kLineupBadSlot;
            out.text.clear();
            return out;
        }
        if (pos < 0 || pos > maxPosition(d)) {
            out.refusal = kLineupBadPosition;
            out.text.clear();
            return out;
        }
        const int number = slot >= 0 ? batterSlotOf(d, 1, d.gMyTeam, slot) : 0;
        out.text += numberLine(number) + numberLine(pos);
    }
    return out;
}

std::string lineupFileProposedName(const LeagueData& d, const std::string& dateText)
{
    const std::string team = d.gMyTeam >= d.gTeamName.lbound() && d.gMyTeam <= d.gTeamName.ubound()
                                 ? d.gTeamName.get(d.gMyTeam)
                                 : std::string();
    std::string name = team + "_season" + fieldOfText(d.gPacketId, 1, '.') + "_" + dateText + ".txt";
    for (char& c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (c == ' ' || u < 32 || u == 127 || std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos)
            c = '_';
    }
    return isSafeFileComponent(name) ? name : std::string("lineup.txt");
}

LineupFileRead readLineupFileText(const LeagueData& d, const std::string& text)
{
    LineupFileRead r;
    // the numbers as the reader takes them: fields separated by blanks, tabs,
    // line ends or commas
    const std::vector<std::string> f = splitWords(text, " \t\r\n,");
    std::size_t at = 0;
    for (int i = 1; i <= 9 && at < f.size(); ++i) {
        const int number = static_cast<int>(valText(f[at++]));
        if (at >= f.size()) {
            r.message = kLineupIncompleteFile;
            break;
        }
        const int pos = static_cast<int>(valText(f[at++]));
        r.count = i;
        if (pos < 0 || pos > maxPosition(d)) {
            r.message = kLineupFileBadPosition;
            break;
        }
        const int slot = number > 0 ? batterSlotOf(d, 2, d.gMyTeam, number) : -1;
        if (slot >= 0 && slot <= d.brLimit) {
            r.slot[i] = slot;
            r.pos[i] = pos;
        } else {
            r.slot[i] = -1;
            r.pos[i] = 0;
            if (number > 0)
                r.missing = true;
        }
    }
    if (r.message.empty() && at < f.size())
        r.message = kLineupExtraData;
    if (r.message.empty()) {
        if (r.count != 8 && r.count != 9)
            r.message = kLineupNotComplete;
        else if (r.count != lineupLength(d))
            r.message = d.gDesignatedHitter == "Y" ? kLineupEightInDh : kLineupNineWithoutDh;
    }
    return r;
}

void applyLineupFile(LeagueData& d, int row, const LineupFileRead& read)
{
    if (row < 0 || row > 15)
        return;
    for (int i = 1; i <= lineupLength(d); ++i) {
        d.gLineupPlanSlot.set(row, i, read.slot[i]);
        d.gLineupPlanPos.set(row, i, read.pos[i]);
    }
}
