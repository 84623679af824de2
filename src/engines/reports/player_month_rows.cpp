// The batting and pitching by month lists of the individual player reports
// (April to October from the monthly table, with the pitching staff's
// batting and the team rows), and the position list (the team's batting by
// fielding position beside its batting by place in the order).
#include "engines/reports/player_list_rows.h"

#include <array>

#include "engines/reports/player_list_format.h"
#include "platform/strings.h"
#include "platform/textvalue.h"

using namespace playerlist;

namespace {

constexpr int kMonthCount = 7; // April to October
constexpr const char* kTeamLabel = " TEAM*";
constexpr const char* kStaffLabel = " Pitching Staff";

// The team's monthly table summed over slots 0 to brLimit + 1, whatever their names.
using MonthTotals = std::array<std::array<double, 8>, kMonthCount>;
MonthTotals monthTotals(const LeagueData& d, int team)
{
    MonthTotals t{};
    for (int s = 0; s <= d.brLimit + 1; ++s)
        for (int m = 0; m < kMonthCount; ++m)
            for (int k = 0; k < 8; ++k)
                t[m][k] += d.gMonthStats.get(team, s, m, k);
    return t;
}

PlayerListRow battingMonthRow(const LeagueData& d, int team, int slot, int kind, const std::string& label)
{
    PlayerListRow row{kind, kind == kRowNone ? -1 : slot, {}};
    std::vector<std::string>& c = row.cells;
    c.reserve(31);
    c.emplace_back();
    c.push_back(label);
    for (int m = 0; m < kMonthCount; ++m) {
        const auto M = [&](int k) { return static_cast<double>(d.gMonthStats.get(team, slot, m, k)); };
        c.emplace_back();
        c.push_back(pair(M(1), M(0)));
        c.push_back(maskText(M(2), "* "));
        c.push_back(average(M(1), M(0)));
    }
    c.push_back(label);
    return row;
}

// ERA of earned runs over outs pitched: "-" without outs.
std::string monthEra(double earned, double outs)
{
    return outs <= 0 ? std::string(kUndefined) : maskText(9 * earned / (outs / 3), "* .00");
}

// One side of a position row: label, AB, H, 2B, 3B, HR, RBI, BB, IBB, SO, HP, AVG, SLA, OBA.
template <class Stat>
void addPositionSide(std::vector<std::string>& c, const std::string& label, Stat S)
{
    c.push_back(" " + label);
    for (int k : {0, 1, 4, 5, 6, 3, 7, 9, 8, 2})
        c.push_back(count(S(k)));
    // single precision, as the team tables' derived figures are held
    const float ab = S(0), h = S(1), hp = S(2), bb = S(7);
    const float tb = h + S(4) + 2 * S(5) + 3 * S(6);
    c.push_back(average(h, ab));
    c.push_back(average(tb, ab));
    c.push_back(average(bb + h + hp, bb + ab + hp));
}

} // namespace

std::string battingByMonthColumns()
{
    return std::string("{3}{L}|PLAYER{18}{L}|APR{5}{L}|H - AB{7}{C}|HR{4}{R}|AVG{6}{R}|") +
           "MAY{6}{L}|H - AB{7}{C}|HR{4}{R}|AVG{6}{R}|JUN{5}{L}|H - AB{7}{C}|HR{4}{R}|AVG{6}{R}|" +
           "JUL{5}{L}|H - AB{7}{C}|HR{4}{R}|AVG{6}{R}|AUG{6}{L}|H - AB{7}{C}|HR{4}{R}|AVG{6}{R}|" +
           "SEP{5}{L}|H - AB{7}{C}|HR{4}{R}|AVG{6}{R}|OCT{5}{L}|H - AB{7}{C}|HR{4}{R}|AVG{6}{R}|PLAYER{18}{L}";
}

std::string pitchingByMonthColumns()
{
    return std::string("{3}{L}|PLAYER{18}{L}|APR{5}{L}|W - L{8}{C}|SV{4}{R}|IP{6}{R}|ERA{7}{R}|") +
           "MAY{6}{L}|W - L{8}{R}|SV{4}{R}|IP{6}{R}|ERA{7}{R}|JUN{5}{L}|W - L{8}{R}|SV{4}{R}|IP{6}{R}|ERA{7}{R}|" +
           "JUL{5}{L}|W - L{8}{R}|SV{4}{R}|IP{6}{R}|ERA{7}{R}|AUG{6}{L}|W - L{8}{R}|SV{4}{R}|IP{6}{R}|ERA{7}{R}|" +
           "SEP{5}{L}|W - L{8}{R}|SV{4}{R}|IP{6}{R}|ERA{7}{R}|OCT{5}{L}|W - L{8}{R}|SV{4}{R}|IP{6}{R}|ERA{7}{R}|" +
           "PLAYER{18}{L}";
}

std::vector<PlayerListRow> battingByMonthRows(const LeagueData& d, int team)
{
    std::vector<PlayerListRow> rows;
    const MonthTotals totals = monthTotals(d, team);
    for (int s = 0; s <= d.brLimit; ++s) {
        const std::string name = d.gBatterName.get(team, s);
        if (name != kOpenSlotName)
            rows.push_back(battingMonthRow(d, team, s, kRowBatter, nameCell(name)));
    }
    rows.push_back(battingMonthRow(d, team, d.brLimit + 1, kRowNone, kStaffLabel));
    PlayerListRow total{kRowNone, -1, std::vector<std::string>(31)};
    total.cells[1] = total.cells[30] = kTeamLabel;
    for (int m = 0; m < kMonthCount; ++m)
        total.cells[static_cast<size_t>(5 + 4 * m)] = average(totals[m][1], totals[m][0]);
    rows.push_back(std::move(total));
    return rows;
}

std::vector<PlayerListRow> pitchingByMonthRows(const LeagueData& d, int team)
{
    std::vector<PlayerListRow> rows;
    const MonthTotals totals = monthTotals(d, team);
    for (int s = 0; s <= kPitcherSlotBound; ++s) {
        const std::string name = d.gPitcherName.get(team, s);
        if (name == kOpenSlotName || name.empty())
            continue;
        PlayerListRow row{kRowPitcher, s, {}};
        std::vector<std::string>& c = row.cells;
        c.reserve(38);
        c.emplace_back();
        c.push_back(nameCell(name));
        for (int m = 0; m < kMonthCount; ++m) {
            const auto M = [&](int k) { return static_cast<double>(d.gMonthStats.get(team, s, m, k)); };
            c.emplace_back();
            c.push_back(pair(M(5), M(6)));
            c.push_back(maskText(M(7), "* "));
            c.push_back(maskText(M(3) / 3, "* .00"));
            c.push_back(monthEra(M(4), M(3)));
        }
        c.push_back(nameCell(name));
        rows.push_back(std::move(row));
    }
    PlayerListRow total{kRowNone, -1, std::vector<std::string>(38)};
    total.cells[1] = total.cells[37] = kTeamLabel;
    for (int m = 0; m < kMonthCount; ++m) {
        total.cells[static_cast<size_t>(3 + 5 * m)] =
            pair(d.gTeamMonthWins.get(team, m + 1), d.gTeamMonthLosses.get(team, m + 1));
        total.cells[static_cast<size_t>(6 + 5 * m)] = monthEra(totals[m][4], totals[m][3]);
    }
    rows.push_back(std::move(total));
    return rows;
}

std::string positionListColumns()
{
    return std::string("FIELDING POS{13}{L}|AB{5}{R}|H{5}{R}|2B{5}{R}|3B{5}{R}|") +
           "HR{5}{R}|RBI{5}{R}|BB{5}{R}|IBB{5}{R}|SO{5}{R}|HP{5}{R}|AVG{6}{R}|SLA{6}{R}|OBA{6}{R}|" +
           "LINEUP POS{13}{L}|AB{5}{R}|H{5}{R}|2B{5}{R}|3B{5}{R}|" +
           "HR{5}{R}|RBI{5}{R}|BB{5}{R}|IBB{5}{R}|SO{5}{R}|HP{5}{R}|AVG{6}{R}|SLA{6}{R}|OBA{6}{R}| {30}{L}";
}

std::vector<PlayerListRow> positionListRows(const LeagueData& d, int team)
{
    const std::string labels[10] = {d.gDesignatedHitter == "Y" ? "DH,Lead Off" : "Pitcher,Lead Off",
                                    "Catcher,Second",
                                    "First Base,Third",
                                    "Second Base,Clean Up",
                                    "Third Base,Fifth",
                                    "Shortstop,Sixth",
                                    "Left Field,Seventh",
                                    "Center Field,Eighth",
                                    "Right Field,Ninth",
                                    "Pinch Hitting,"};
    std::vector<PlayerListRow> rows;
    for (int r = 1; r <= 10; ++r) {
        PlayerListRow row;
        std::vector<std::string>& c = row.cells;
        c.reserve(29);
        const std::string& label = labels[r - 1];
        addPositionSide(c, fieldOfText(label, 1, ','),
                        [&](int k) { return static_cast<float>(d.gFieldPosStats.get(team, r, k)); });
        if (r <= 9)
            addPositionSide(c, numberedField(label, 2, ','),
                            [&](int k) { return static_cast<float>(d.gLineupPosStats.get(team, r, k)); });
        c.resize(29);
        rows.push_back(std::move(row));
    }
    return rows;
}
