#include "engines/rules/lineupcheck.h"

#include <algorithm>

#include "engines/rules/upcoming.h"
#include "frame/errortrap.h"
#include "platform/runtime_error.h"
#include "platform/strings.h"

namespace {

constexpr int kLastDailyRow = 15;
constexpr int kMostDays = 14;
const char* const kIssuesFollow = "The following diagnostic issues must be cleared:";

const char* const kPositionLabels[] = {"", "", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"};

std::string headerOf(bool simGenerated)
{
    std::string h = std::string("DIAGNOSTIC") + kCrLf;
    if (simGenerated)
        h += std::string("(1) By default the sim auto-generates lineups (make sure the 'Sim-Generated' radio button is "
                         "checked). ") +
             "You can control who starts from the player control page under 'Current Assignment'." + kCrLf +
             "(2) Split-Plans override the Sim-Generated option." + kCrLf +
             "(3) Daily-Plan lineups override all other options.";
    else
        h += std::string("Adjacent to the player name is the currently assigned set of defensive permissions. To "
                         "change permissions, ") +
             "locate the player in the dropdown menus above. To pass diagnostics, your lineup planner " +
             "must be filled with active players assigned to starting roles. Note: daily lineups always " +
             "override other options!";
    return h + kCrLf + kCrLf + kIssuesFollow + kCrLf + kCrLf;
}

struct Plan {
    std::string label; // "Home: ", a date + ": ", ...
    bool daily = false;
    int slot[10] = {};
    int pos[10] = {};
};

// The issue lines of one plan appended to `issues`; true when it has none.
bool checkPlan(const LeagueData& d, const Plan& p, bool dh, std::string& issues)
{
    const int length = dh ? 9 : 8;
    const int lastPos = dh ? 10 : 9;
    const int team = d.gMyTeam;
    bool clean = true;
    auto line = [&](const std::string& text) {
        issues += p.label + text + kCrLf;
        clean = false;
    };
    for (int o = 1; o <= length; ++o) {
        const int s = p.slot[o];
        const int pos = p.pos[o];
        const bool slotOk = s >= 0 && s <= d.brLimit;
        if (!slotOk) {
            line("Empty or invalid player in slot #" + std::to_string(o));
        } else {
            const std::string name = d.gBatterName.get(team, s);
            if (name.empty() || name == kOpenSlotName || name == "[]") {
                line("Empty player in slot #" + std::to_string(o));
            } else {
                if (d.gRosterBatterActive.get(s) != 1)
                    line(p.daily ? name + " is inactive." : "Currently Inactive: " + name);
                if (d.gBatterContract.get(team, 0, s) == 0)
                    line(p.daily ? name + " not under contract." : "Currently Without Contract: " + name);
                if (d.gRosterBatterStart.get(s) == 1)
                    line(p.daily ? name + " does not have a starting assignment." : "No Starting Assignment: " + name);
                for (int k = o + 1; k <= length; ++k)
                    if (p.slot[k] == s)
                        line("Multiple instances of " + name + " in slots #" + std::to_string(o) + " and #" +
                             std::to_string(k) + ".");
                if (pos >= 2 && pos <= 9 && d.gBatterPosPermit.get(s, pos) != 1)
                    line(name + " needs permission to play " + kPositionLabels[pos]);
            }
        }
        if (pos < 2 || pos > lastPos)
            line("Empty or invalid position in slot #" + std::to_string(o));
    }
    for (int pos = 2; pos <= lastPos; ++pos) {
        int held = 0;
        for (int o = 1; o <= length; ++o)
            held += p.pos[o] == pos ? 1 : 0;
        if (held == 0)
            line(pos == 10 ? std::string("Need a designated hitter.")
                           : std::string("Need defensive coverage at ") + kPositionLabels[pos]);
        else if (held > 1)
            line(std::string("Multiple players assigned to ") + kPositionLabels[pos] + ".");
    }
    return clean;
}

Plan splitPlan(const LeagueData& d, int situation)
{
    static const char* const labels[] = {"", "Home: ", "Away: ", "Versus LHP: ", "Versus RHP: "};
    Plan p;
    p.label = labels[situation];
    for (int o = 1; o <= 9; ++o) {
        p.slot[o] = d.gLineupSlot.get(situation, o);
        p.pos[o] = d.gLineupPos.get(situation, o);
    }
    return p;
}

bool dailySet(const LeagueData& d, int row)
{
    for (int o = 1; o <= 9; ++o)
        if (d.gLineupPlanSlot.get(row, o) > 0 || d.gLineupPlanPos.get(row, o) > 1)
            return true;
    return false;
}

std::string dateOf(const std::string& row) { return row.substr(0, row.find(',')); }

} // namespace

std::string LineupDiagnosticResult::text() const
{
    return issues.empty() ? header + "|PASS" : header + issues + "|FAIL";
}

std::string LineupDiagnosticResult::panelText() const
{
    if (!issues.empty())
        return header + issues;
    // nothing to clear: the header's last sentence gives way to the verdict
    const size_t clear = header.rfind(kIssuesFollow);
    return (clear == std::string::npos ? header : header.substr(0, clear)) + "No problems found.";
}

void lineupDiagnosticInto(const LeagueData& d, const GameRows& games, int days, LineupDiagnosticResult& out)
{
    const int mode = d.gLineupPlanMode;
    const bool split = mode == 0 || mode == 1;
    out.header = headerOf(!split);
    out.issues.clear();
    out.rows.clear();
    out.failedDailyRows.clear();
    out.splitFailed = false;
    const bool dh = d.gDesignatedHitter == "Y";
    if (days == 0)
        days = diagGamesToCheckOf(d, 2);
    days = std::clamp(days, 0, kMostDays);
    days = std::min(days, kLastDailyRow);
    days = std::min(days, static_cast<int>(games.rows.size()) - 1);

    bool splitClean = true;
    if (split)
        for (int situation : {2 * mode + 1, 2 * mode + 2})
            splitClean = checkPlan(d, splitPlan(d, situation), dh, out.issues) && splitClean;
    out.splitFailed = !splitClean;

    const char* splitName = mode == 0 ? "Split H/A" : mode == 1 ? "Split L/R" : "Sim";
    for (int r = 0; r <= days; ++r) {
        const std::string date = dateOf(games.rows[static_cast<size_t>(r)]);
        const bool game = static_cast<size_t>(r) < games.hosts.size() && games.hosts[static_cast<size_t>(r)] != -1;
        if (!game) {
            // nothing is played that day: its daily plan, kept as the owner
            // left it, is no lineup the sim takes, so it is not tested
            out.rows.push_back({date, "----", "----"});
            continue;
        }
        bool clean = splitClean;
        const bool daily = dailySet(d, r);
        if (daily) {
            Plan p;
            p.label = date + ": ";
            p.daily = true;
            for (int o = 1; o <= 9; ++o) {
                p.slot[o] = d.gLineupPlanSlot.get(r, o);
                p.pos[o] = d.gLineupPlanPos.get(r, o);
            }
            clean = checkPlan(d, p, dh, out.issues);
            if (!clean)
                out.failedDailyRows.push_back(r);
        }
        out.rows.push_back({date, daily ? "Daily" : splitName, clean ? "Passed" : "Failed"});
    }
}

GameRows loadedGameRows()
{
    GameRows games;
    for (long i = gGameCheckList.lbound(); i <= gGameCheckList.ubound(); ++i) {
        const std::string row = gGameCheckList.get(i);
        if (row.empty())
            break;
        games.rows.push_back(row);
        games.hosts.push_back(gGameCheckHost.get(i));
    }
    return games;
}

LineupDiagnosticResult lineupDiagnostic(bool withRows, int days)
{
    LineupDiagnosticResult out;
    const GameRows games = loadedGameRows();
    try {
        lineupDiagnosticInto(gLeague, games, days, out);
    } catch (...) {
        const int n = currentErrorNumber();
        out.box = trappedErrorText(n, "lineupDiagnostic");
        showTrappedText(out.box, 0);
        out.issues += "Diagnostic could not complete.";
    }
    if (!withRows)
        out.rows.clear();
    return out;
}
