// A list view with every player-season of the player database (125,681 rows,
// as the workbench search can list them): fill, sort keys on the numeric
// columns and a sort by one of them, the way a report list is filled and then
// sorted by a click on a column title, beside its floor.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "paired.h"
#include "ui/listview.h"
#include "bench_application.h"
#include "kit/application.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "kit/listview.h"
#include "kit/testdriver.h"

namespace {

constexpr int kPlayerSeasons = 125681;

void openListForm()
{
    bench::ensureApplication();
    kit::setCallbacks({});
    if (!kit::formExists("FORM8")) {
        kit::formCreate("FORM8", "Workbench", 0, 0, 120, 40);
        kit::controlCreate("FORM8", 645, kit::ControlKind::ListView,
                           "#{4}{L}|Player{22}{L}|Year{5}{C}|Tm{4}{C}|G{5}{R}|AB{5}{R}|H{5}{R}|HR{4}{R}|AVG{6}{R}|OPS{6}{R}",
                           1, 1, 110, 30);
    }
}

// Rows as a search would list them: texts of numbers in their masks.
std::vector<std::vector<std::string>> playerRows()
{
    std::vector<std::vector<std::string>> rows;
    rows.reserve(kPlayerSeasons);
    unsigned seed = 12345;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
    char buf[32];
    for (int i = 0; i < kPlayerSeasons; ++i) {
        int ab = static_cast<int>(next() % 650), h = ab ? static_cast<int>(next() % (ab / 3 + 1)) : 0;
        std::vector<std::string> r;
        r.reserve(10);
        r.push_back(std::to_string(i + 1));
        r.push_back(" Player " + std::to_string(next() % 20000));
        r.push_back(std::to_string(1871 + static_cast<int>(next() % 155)));
        r.push_back("T" + std::to_string(next() % 30));
        r.push_back(std::to_string(next() % 163));
        r.push_back(std::to_string(ab));
        r.push_back(std::to_string(h));
        r.push_back(std::to_string(next() % 60));
        std::snprintf(buf, sizeof buf, "%.3f", ab ? static_cast<double>(h) / ab : 0.0);
        r.push_back(buf[0] == '0' ? std::string(buf + 1) : std::string(buf));
        std::snprintf(buf, sizeof buf, "%.3f", (next() % 1400) / 1000.0);
        r.push_back(buf);
        rows.push_back(std::move(r));
    }
    return rows;
}

// The floor: the rows moved into place, every numeric cell parsed to a
// double and a stable sort on the sorted column's values.
void floorFillParseSort(std::vector<std::vector<std::string>>&& source, std::vector<std::vector<std::string>>& into)
{
    into = std::move(source);
    constexpr size_t kFirst = 2, kColumns = 8;
    std::vector<double> values(into.size() * kColumns);
    for (size_t r = 0; r < into.size(); ++r)
        for (size_t c = 0; c < kColumns; ++c) {
            const std::string& cell = into[r][kFirst + c];
            std::from_chars(cell.data(), cell.data() + cell.size(), values[r * kColumns + c]);
        }
    std::vector<int> order(into.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return values[static_cast<size_t>(a) * kColumns + 6] > values[static_cast<size_t>(b) * kColumns + 6];
    });
    std::vector<std::vector<std::string>> sorted;
    sorted.reserve(into.size());
    for (int i : order)
        sorted.push_back(std::move(into[static_cast<size_t>(i)]));
    into = std::move(sorted);
}

void BM_ListViewFillKeysAndSortFullPlayerDatabase(benchmark::State& state)
{
    openListForm();
    const auto source = playerRows();
    std::vector<std::vector<std::string>> floorRows;
    bench::Pair pair(2.0);
    for (auto _ : state) {
        auto rows = source;
        auto floorInput = source;
        // both sides start from no rows: the last round's are let go here,
        // outside the timed parts (the list's in the order of their storage,
        // the floor's in their sorted order, which jumps about the heap and
        // cost the floor twice its own work in every round but the first)
        kit::lvClear("FORM8", 645);
        floorRows.clear();
        floorRows.shrink_to_fit();
        pair.both([&] {
            kit::lvSetRedraw("FORM8", 645, false);
            kit::lvClear("FORM8", 645);
            kit::lvSetRows("FORM8", 645, std::move(rows));
            kit::lvSetRedraw("FORM8", 645, true);
            listViewNumericSortKeys("FORM8", 645, 0, kPlayerSeasons - 1, 2, 9, 1);
            kit::lvSort("FORM8", 645, 8, true); // AVG, highest first
            benchmark::DoNotOptimize(kit::lvCell("FORM8", 645, 0, 8));
        }, [&] {
            floorFillParseSort(std::move(floorInput), floorRows);
            benchmark::DoNotOptimize(floorRows.front()[8]);
        });
    }
    state.counters["rows"] = kPlayerSeasons;
    pair.report(state);
}
BENCHMARK(BM_ListViewFillKeysAndSortFullPlayerDatabase)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_ListViewAddRowsOneByOne(benchmark::State& state)
{
    openListForm();
    const auto source = playerRows();
    for (auto _ : state) {
        kit::lvSetRedraw("FORM8", 645, false);
        kit::lvClear("FORM8", 645);
        kit::lvReserve("FORM8", 645, kPlayerSeasons);
        for (const auto& r : source)
            kit::lvAddRow("FORM8", 645, r);
        kit::lvSetRedraw("FORM8", 645, true);
        kit::lvSort("FORM8", 645, 5, false);
    }
}
BENCHMARK(BM_ListViewAddRowsOneByOne)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
