// The defense list of the individual player reports: a row per position a
// batter played (catchers first, right fielders last) with his place in the
// league's rating list of that position, then one row per pitcher. An empty
// slot ("OPEN") has no row, whatever figures it still holds.
#include "engines/reports/player_list_rows.h"

#include "engines/reports/player_list_format.h"
#include "engines/stats/defratings.h"
#include "frame/tables.h"
#include "platform/strings.h"
#include "platform/textvalue.h"

using namespace playerlist;

namespace {

constexpr int kCatcher = 1, kRightField = 8;
constexpr int kThrows = 15; // the throwing hand of the player record

// The catcher's place in the catchers' rating list: the first entry with his id.
DefensiveRank catcherRank(int32_t dbId)
{
    DefensiveRank found;
    const std::string id = zeroPadded(static_cast<int>(dbId), 6);
    const int entries = gDefRatingCounts.value(kCatcher);
    for (int i = 1; i <= entries; ++i) {
        const std::string entry = gDefRatings.value(kCatcher, i);
        if (numberedField(entry, 2, ',') == id) {
            found.found = true;
            found.rank = i;
            found.rating = numberedField(entry, 1, ',');
            break;
        }
    }
    return found;
}

// The columns both kinds of row share: name, hand, position, G, PO, A, E, INN, INN/G, FLD.
void addFielding(std::vector<std::string>& c, const std::string& name, const std::string& hand,
                 const std::string& position, double games, double po, double a, double e, double outs)
{
    c.emplace_back();
    c.push_back(nameCell(name));
    c.push_back(hand);
    c.push_back(position);
    for (double v : {games, po, a, e})
        c.push_back(count(v));
    c.push_back(maskText(outs / 3, "* .0"));
    c.push_back(rate(outs / 3, games, "* .0"));
    c.push_back(rate(po + a, po + a + e, "0.000"));
}

} // namespace

std::string defenseListColumns()
{
    return std::string("{3}{L}|PLAYER{18}{L}|T{3}{C}|POS{5}{C}|G{5}{R}|PO{6}{R}|A{5}{R}|E{4}{R}|INN{7}{R}|"
                       "INN/G{7}{R}|FLD{6}{R}|") +
           "TC/G{6}{R}|HSV{6}{R}|PB{5}{R}|CS - SBA{9}{R}|CSP{6}{R}|AT/G{6}{R}|DEF RNK{9}{C}|DEF RTG{9}{C}| {80}{L}";
}

std::vector<PlayerListRow> defenseListRows(const LeagueData& d, int period, int team, const PlayerRecordField& record)
{
    std::vector<PlayerListRow> rows;
    for (int p = kCatcher; p <= kRightField; ++p)
        for (int s = 0; s <= d.brLimit; ++s) {
            if (isOpenSlot(d.gBatterName.get(team, s)))
                continue;
            const auto B = [&](int n) { return static_cast<double>(d.gBatterStats.get(period, team, s, n)); };
            const double outs = B(92 + p);
            if (outs <= 0)
                continue;
            const double po = B(54 + 2 * p), a = B(53 + 2 * p), e = B(80 + p);
            const int32_t id = d.gBatterDbId.get(team, s);
            PlayerListRow row{kRowBatter, s, {}};
            std::vector<std::string>& c = row.cells;
            c.reserve(20);
            addFielding(c, d.gBatterName.get(team, s), record ? record(id, kThrows) : std::string(),
                        gFieldPosCode.value(p + 1), B(70 + p), po, a, e, outs);
            c.push_back(rate(po + a + e, outs / 27, "* .00"));
            c.push_back(count(B(115 + p)));
            DefensiveRank rank;
            if (p == kCatcher) {
                const double caught = B(30), attempts = B(32);
                c.push_back(count(B(29)));
                c.push_back(pair(caught, attempts));
                c.push_back(attempts <= 0 ? std::string(kUndefined) : maskText(caught / attempts, "0.00"));
                c.push_back(outs <= 0 ? std::string(kUndefined) : maskText(attempts / (outs / 3 / 9), "0.00"));
                rank = catcherRank(id);
            } else {
                for (int k = 0; k < 4; ++k)
                    c.emplace_back(kUndefined);
                rank = defensiveRankLookup(p, id);
            }
            if (rank.found) {
                c.push_back(count(rank.rank));
                c.push_back(maskText(valText(rank.rating), "00"));
            } else {
                c.emplace_back(kUndefined);
                c.emplace_back(kUndefined);
            }
            c.emplace_back("  ");
            rows.push_back(std::move(row));
        }
    for (int s = 0; s <= d.prLimit; ++s) {
        const std::string name = d.gPitcherName.get(team, s);
        if (isOpenSlot(name))
            continue;
        const double outs = d.gPitcherStats1.get(period, team, s, 0);
        const auto P2 = [&](int n) { return static_cast<double>(d.gPitcherStats2.get(period, team, s, n)); };
        const double po = P2(35), a = P2(36), e = P2(37);
        PlayerListRow row{kRowPitcher, s, {}};
        std::vector<std::string>& c = row.cells;
        c.reserve(20);
        addFielding(c, name, record ? record(d.gPitcherDbId.get(team, s), kThrows) : std::string(), "P",
                    d.gPitcherStats1.get(period, team, s, 27), po, a, e, outs);
        c.push_back(rate(po + a + e, outs / 3 / 9, "0.00"));
        c.push_back(count(P2(41)));
        c.resize(20); // PB to the filler stay empty
        rows.push_back(std::move(row));
    }
    return rows;
}
