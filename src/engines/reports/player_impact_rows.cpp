// The pitchers hitting and impact lists of the individual player reports:
// the pitchers' batting lines, and each player's effect on his team (the
// team's record in his starts, the run difference credited to him, per nine
// innings of his credited outs, and against the rest of the roster).
#include "engines/reports/player_list_rows.h"

#include "engines/reports/player_list_format.h"
#include "frame/tables.h"
#include "platform/textvalue.h"

using namespace playerlist;

namespace {

constexpr int kBats = 14; // the batting side of the player record

bool pitcherListed(const std::string& name) { return !name.empty() && name != kOpenSlotName; }

// A start record's fields 1 to 4: W, L, RD, O.
struct Start {
    float w = 0, l = 0, rd = 0, outs = 0;
};

template <class Record>
Start startOf(const Record& record, int team, int slot)
{
    return {static_cast<float>(record.get(team, slot, 1)), static_cast<float>(record.get(team, slot, 2)),
            static_cast<float>(record.get(team, slot, 3)), static_cast<float>(record.get(team, slot, 4))};
}

// The team's sums of RD and O over all batter and pitcher slots, empty ones too.
struct TeamSums {
    float rd = 0, outs = 0;
};
TeamSums teamSums(const LeagueData& d, int team)
{
    TeamSums t;
    for (int s = 0; s <= d.brLimit; ++s) {
        t.rd += static_cast<float>(d.gBatterStartRecord.get(team, s, 3));
        t.outs += static_cast<float>(d.gBatterStartRecord.get(team, s, 4));
    }
    for (int s = 0; s <= d.prLimit; ++s) {
        t.rd += static_cast<float>(d.gPitcherStartRecord.get(team, s, 3));
        t.outs += static_cast<float>(d.gPitcherStartRecord.get(team, s, 4));
    }
    return t;
}

// Columns 0 to 8 of an impact row. Runs per game are per nine innings of
// credited outs (G = O / 3 / 9); the deviation takes away the rate of the
// rest of the team, B = (S3 - RD) / ((S4 - O) / 3 / 9).
std::vector<std::string> impactCells(const std::string& name, int pool, const Start& x, const TeamSums& team)
{
    std::vector<std::string> c;
    c.reserve(10);
    c.emplace_back();
    c.push_back(nameCell(name));
    c.push_back(gPoolCode.value(pool));
    c.push_back(count(x.w + x.l));
    c.push_back(pair(x.w, x.l));
    c.push_back(rate(x.w, x.w + x.l, "0.000"));
    c.push_back(count(x.rd));
    const float games = x.outs / 3 / 9;
    if (games <= 0) {
        c.emplace_back(kUndefined);
        c.emplace_back(kUndefined);
        return c;
    }
    const float perGame = x.rd / games;
    c.push_back(maskText(perGame, "* #.00"));
    const float restGames = (team.outs - x.outs) / 3 / 9;
    if (restGames == 0) {
        c.emplace_back(kUndefined);
        return c;
    }
    const float rest = (team.rd - x.rd) / restGames;
    c.push_back(maskText(perGame - rest, "* #.00"));
    return c;
}

} // namespace

std::string pitchersHittingColumns()
{
    return std::string("{3}{L}|PLAYER{18}{L}|B{3}{C}|AB{5}{R}|H{5}{R}|2B{5}{R}|3B{5}{R}|") +
           "HR{5}{R}|RBI{5}{R}|BB{5}{R}|SO{5}{R}|SH{5}{R}|SF{5}{R}|HP{5}{R}|GDP{5}{R}|AVG{6}{R}|SLA{6}{R}|OBA{6}{R}| {80}{L}";
}

std::vector<PlayerListRow> pitchersHittingRows(const LeagueData& d, int period, int team,
                                               const PlayerRecordField& record)
{
    std::vector<PlayerListRow> rows;
    for (int s = 0; s <= kPitcherSlotBound; ++s) {
        const std::string name = d.gPitcherName.get(team, s);
        if (!pitcherListed(name))
            continue;
        const auto P1 = [&](int n) { return static_cast<double>(d.gPitcherStats1.get(period, team, s, n)); };
        const auto P2 = [&](int n) { return static_cast<double>(d.gPitcherStats2.get(period, team, s, n)); };
        PlayerListRow row{kRowPitcher, s, {}};
        std::vector<std::string>& c = row.cells;
        c.reserve(19);
        c.emplace_back();
        c.push_back(nameCell(name));
        c.push_back(record ? record(d.gPitcherDbId.get(team, s), kBats) : std::string());
        for (int n = 16; n <= 24; ++n)
            c.push_back(count(P1(n)));
        for (int n : {46, 47, 44})
            c.push_back(count(P2(n)));
        const double ab = P1(16), h = P1(17), bb = P1(22), hp = P2(47);
        c.push_back(average(h, ab));
        c.push_back(average(h + P1(18) + 2 * P1(19) + 3 * P1(20), ab));
        c.push_back(average(bb + h + hp, ab + bb + hp));
        c.emplace_back();
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string impactListColumns()
{
    return std::string("{3}{L}|PLAYER{18}{L}|POOL{7}{C}|GS{5}{R}|TEAM RECORD WHEN STARTING{28}{C}|PCT{6}{C}|"
                       "+/- RUNS{10}{C}|") +
           "+/- RUNS/G{11}{C}|+/- DEVIATION FROM TEAM{24}{C}| {80}{L}";
}

std::vector<int> impactListAscending() { return {1, 6, 7, 8}; }

std::vector<PlayerListRow> impactListRows(const LeagueData& d, int team)
{
    std::vector<PlayerListRow> rows;
    const TeamSums sums = teamSums(d, team);
    for (int s = 0; s <= d.brLimit; ++s) {
        const std::string name = d.gBatterName.get(team, s);
        if (name == kOpenSlotName)
            continue;
        PlayerListRow row{kRowBatter, s,
                          impactCells(name, d.gBatterPool.get(team, s), startOf(d.gBatterStartRecord, team, s), sums)};
        row.cells.resize(10);
        rows.push_back(std::move(row));
    }
    for (int s = 0; s <= d.prLimit; ++s) {
        const std::string name = d.gPitcherName.get(team, s);
        if (name == kOpenSlotName)
            continue;
        PlayerListRow row{kRowPitcher, s,
                          impactCells(name, d.gPitcherPool.get(team, s), startOf(d.gPitcherStartRecord, team, s), sums)};
        rows.push_back(std::move(row));
    }
    return rows;
}
