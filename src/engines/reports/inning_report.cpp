// The records by inning rows (see inning_report.h).
#include "engines/reports/inning_report.h"

#include <cstdlib>

#include "engines/reports/list_cells.h"
#include "platform/textvalue.h"

namespace {

constexpr const char* kJoin = " - ";

} // namespace

std::vector<std::string> inningRowCells(const LeagueData& d, int team, int state)
{
    const std::string name = " " + d.gTeamName.get(team);
    std::vector<std::string> cells = {maskText(team, " 0") + ".", name};
    for (int k = 1; k <= kInningsShown; ++k) {
        const int w = d.gInningRecord.get(team, k, state, 0);
        const int l = d.gInningRecord.get(team, k, state, 1);
        cells.push_back(listNumberCell(w, "* 0") + kJoin + listNumberCell(l, "* 0"));
        cells.push_back(w + l != 0 ? maskText(static_cast<double>(w) / (w + l), "0.000") : std::string());
    }
    cells.push_back(name);
    return cells;
}

bool inningRecordOf(const std::string& cell, int& wins, int& losses)
{
    const size_t join = cell.find(kJoin);
    if (join == std::string::npos)
        return false;
    wins = std::atoi(cell.substr(0, join).c_str());
    losses = std::atoi(cell.substr(join + 3).c_str());
    return true;
}
