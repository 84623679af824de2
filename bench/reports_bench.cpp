// The statistical reports' numbers: the cells of a leaders list of 1,087 rows
// written through their masks beside std::to_chars writing the same values
// at the same places, and the whole leaders page filled (its five lists made
// and sorted, as its worker makes them) over a full-size league beside the
// same cells made from their values.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engines/reports/leader_lists.h"
#include "league_model.h"
#include "leaguedata/leaguearrays.h"
#include "paired.h"
#include "platform/textvalue.h"

namespace {

constexpr int kLeaderRows = 1087;

// A number cell: its value and the mask its column writes it through (a
// view, as the lists pass their masks: texts whose length is known).
struct MaskedCell {
    double value;
    std::string_view mask;
};

// The league the benchmarks read: 24 teams of 22 batters and 18 pitchers.
const LeagueData& fullLeague()
{
    static const LeagueData league = [] {
        LeagueData d;
        fillLeagueModel(d, LeagueModelOptions{24, 21, 17, 2024, 1});
        return d;
    }();
    return league;
}

// The number cells of the leaders page's lists, row after row: a batter's
// offense row (average, plate appearances, counts, on-base and slugging
// average, ground-to-fly ratio, runs created, isolated power, OPS) and a
// pitcher's starter row (ERA, counts, innings, innings a start, WHIP and the
// rates), each through its column's mask, the league's players taken in turn
// until the list has its rows.
std::vector<MaskedCell> leaderCells(const LeagueData& d)
{
    std::vector<MaskedCell> cells;
    int rows = 0;
    while (rows < kLeaderRows) {
        for (int t = 1; t <= d.gNumTeams && rows < kLeaderRows; ++t) {
            for (int s = 0; s <= d.brLimit && rows < kLeaderRows; ++s, ++rows) {
                const auto B = [&](int n) { return static_cast<double>(d.gBatterStats.get(1, t, s, n)); };
                const double ab = std::max(B(0), 1.0), h = B(1), bb = B(7), hp = B(13), tb = B(101);
                const double pa = ab + bb + hp + B(15) + B(33), oba = (bb + h + hp) / (bb + ab + hp), sla = tb / ab;
                cells.push_back({h / ab, "0.000"});
                cells.push_back({pa, "* "});
                for (int n : {0, 1, 4, 5, 6, 104, 3, 106, 2, 7, 12, 8, 19, 15, 33, 13, 16, 37, 35, 9, 10, 107, 108})
                    cells.push_back({B(n), "* 0"});
                cells.push_back({oba, ".000"});
                cells.push_back({sla, sla >= 1 ? "0.000" : ".000"});
                cells.push_back({B(17) / std::max(B(18), 1.0), "* .00"});
                cells.push_back({std::floor((bb + h) * tb / pa + 0.5), "* 0"});
                cells.push_back({(tb - h) / ab, ".000"});
                cells.push_back({oba + sla, "0.000"});
            }
            for (int s = 0; s <= d.prLimit && rows < kLeaderRows; ++s, ++rows) {
                const auto P = [&](int n) { return static_cast<double>(d.gPitcherStats1.get(1, t, s, n)); };
                const double ip = std::max(P(0), 1.0) / 3, starts = std::max(P(28), 1.0);
                cells.push_back({9 * P(3) / ip, "* .00"});
                cells.push_back({9 * P(3) / ip, "* .00"});
                for (int n : {25, 26, 31, 27, 28, 29, 30, 1, 4, 10, 5, 6, 7, 8, 9, 13, 12})
                    cells.push_back({P(n), "* 0"});
                cells.push_back({ip, "000.0"});
                cells.push_back({ip / starts, "* .0"});
                cells.push_back({ip, "000.0"});
                cells.push_back({P(11) / std::max(P(15), 1.0), "* .00"});
                cells.push_back({(P(4) + P(1)) / ip, "* .00"});
            }
        }
    }
    return cells;
}

// The decimal places of a mask: the digit places after its point.
int placesOf(std::string_view mask)
{
    const size_t point = mask.find('.');
    return point == std::string_view::npos ? 0 : static_cast<int>(mask.size() - point - 1);
}

// The cells written through their masks (maskText, as the lists write them,
// each into its cell's text) beside the floor: std::to_chars writing each
// value at its mask's decimal places into one buffer, the least any writer
// of these numbers does.
void BM_MaskFormatting(benchmark::State& state)
{
    const std::vector<MaskedCell> cells = leaderCells(fullLeague());
    std::vector<int> places;
    for (const MaskedCell& c : cells)
        places.push_back(placesOf(c.mask));
    std::vector<std::string> texts(cells.size());
    std::string buffer(cells.size() * 32, '\0');
    size_t written = 0;
    bench::Pair pair(1.5);
    for (auto _ : state) {
        pair.both([&] {
            for (size_t i = 0; i < cells.size(); ++i)
                texts[i] = maskText(cells[i].value, cells[i].mask);
            benchmark::DoNotOptimize(texts.data());
        }, [&] {
            char* p = buffer.data();
            char* const end = p + buffer.size();
            for (size_t i = 0; i < cells.size(); ++i)
                p = std::to_chars(p, end, cells[i].value, std::chars_format::fixed, places[i]).ptr;
            written = static_cast<size_t>(p - buffer.data());
            benchmark::DoNotOptimize(buffer.data());
        });
    }
    if (written == 0)
        state.SkipWithError("the floor wrote nothing");
    state.counters["rows"] = kLeaderRows;
    state.counters["cells"] = static_cast<double>(cells.size());
    pair.report(state);
}
BENCHMARK(BM_MaskFormatting)->Unit(benchmark::kMillisecond)->Iterations(200);

// The leaders page's five lists as its worker makes them: rows made and
// sorted by each list's first sort.
std::vector<std::vector<LeaderRow>> leadersPage(const LeagueData& d)
{
    const DefensiveRatingLists ratings{};
    std::vector<std::vector<LeaderRow>> lists;
    lists.push_back(offenseLeaderRows(d, 1, 1, 0.0, 0));
    lists.push_back(starterLeaderRows(d, 1, 1, 0.0));
    lists.push_back(relieverLeaderRows(d, 1, 1, 0.0));
    lists.push_back(catcherLeaderRows(d, 1, 1, ratings));
    lists.push_back(fielderLeaderRows(d, 1, 1, kFirstPositionCode, ratings));
    for (size_t i = 0; i < lists.size(); ++i)
        leaderSortRows(lists[i], leaderInitialSort(static_cast<LeaderList>(i)));
    return lists;
}

// A cell of the page as the floor makes it: a number's value and places, or
// a text as it stands.
struct PageCell {
    bool number;
    double value;
    int places;
    std::string text;
};

// The page's cells taken apart once: a cell that is a number (blanks, an
// optional sign, digits with at most one point) is kept as its value and
// places, any other as its text.
std::vector<std::vector<std::vector<PageCell>>> pageCells(const std::vector<std::vector<LeaderRow>>& lists)
{
    std::vector<std::vector<std::vector<PageCell>>> out;
    for (const auto& rows : lists) {
        auto& list = out.emplace_back();
        for (const LeaderRow& r : rows) {
            auto& cells = list.emplace_back();
            for (const std::string& c : r.cells) {
                std::string_view t(c);
                while (!t.empty() && t.front() == ' ')
                    t.remove_prefix(1);
                double v = 0;
                const auto parsed = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::fixed);
                const size_t point = t.find('.');
                if (!t.empty() && parsed.ec == std::errc() && parsed.ptr == t.data() + t.size())
                    cells.push_back({true, v, point == std::string_view::npos ? 0 : static_cast<int>(t.size() - point - 1), {}});
                else
                    cells.push_back({false, 0, 0, c});
            }
        }
    }
    return out;
}

// The order of two sort cells of the floor: numbers by value, texts by
// their bytes, a text against a number as the lists order it (a text that
// begins below "1", the "-" of a rate without a divisor, before every
// number's key text, any other after it).
int floorOrder(const PageCell& a, const PageCell& b)
{
    if (a.number && b.number)
        return a.value < b.value ? -1 : (a.value > b.value ? 1 : 0);
    if (!a.number && !b.number)
        return a.text.compare(b.text) < 0 ? -1 : (a.text == b.text ? 0 : 1);
    const PageCell& text = a.number ? b : a;
    const int textFirst = !text.text.empty() && text.text[0] < '1' ? -1 : 1;
    return a.number ? -textFirst : textFirst;
}

// The page filled beside the floor: the same cells made from their values,
// each number written by std::to_chars into a text of its own and each text
// copied, row by row, each list's rows put in the order of its sorted column
// by a stable sort of the values (taken apart from the program's page
// beforehand) and the ranks written. What the page does beyond this is
// reading the values from the arrays and working out the rates, a few
// operations a cell.
void BM_LeadersPageFill(benchmark::State& state)
{
    const LeagueData& d = fullLeague();
    const std::vector<std::vector<LeaderRow>> page = leadersPage(d);
    const auto cells = pageCells(page);
    size_t rows = 0;
    for (const auto& list : page)
        rows += list.size();
    std::vector<std::vector<std::vector<std::string>>> made(cells.size());
    std::vector<std::vector<LeaderRow>> filled;
    bench::Pair pair(1.7);
    for (auto _ : state) {
        pair.both([&] {
            filled = leadersPage(d);
            benchmark::DoNotOptimize(filled.data());
        }, [&] {
            for (size_t l = 0; l < cells.size(); ++l) {
                std::vector<std::vector<std::string>> list;
                list.reserve(cells[l].size());
                for (const auto& row : cells[l]) {
                    std::vector<std::string> texts;
                    texts.reserve(row.size());
                    for (const PageCell& c : row) {
                        if (!c.number) {
                            texts.push_back(c.text);
                            continue;
                        }
                        char buf[64];
                        const auto r = std::to_chars(buf, buf + sizeof buf, c.value, std::chars_format::fixed, c.places);
                        texts.emplace_back(buf, r.ptr);
                    }
                    list.push_back(std::move(texts));
                }
                const LeaderSort sort = leaderInitialSort(static_cast<LeaderList>(l));
                const size_t column = static_cast<size_t>(std::max(sort.byColumn, 0));
                std::vector<size_t> order(list.size());
                for (size_t i = 0; i < order.size(); ++i)
                    order[i] = i;
                std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
                    const int k = floorOrder(cells[l][a][column], cells[l][b][column]);
                    return sort.descending ? k > 0 : k < 0;
                });
                std::vector<std::vector<std::string>>& sorted = made[l];
                sorted.clear();
                for (size_t i = 0; i < order.size(); ++i) {
                    sorted.push_back(std::move(list[order[i]]));
                    char buf[16];
                    sorted.back()[1].assign(buf, std::to_chars(buf, buf + sizeof buf, i + 1).ptr);
                }
            }
            benchmark::DoNotOptimize(made.data());
        });
    }
    if (rows == 0)
        state.SkipWithError("the page has no rows");
    state.counters["rows"] = static_cast<double>(rows);
    pair.report(state);
}
BENCHMARK(BM_LeadersPageFill)->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace
