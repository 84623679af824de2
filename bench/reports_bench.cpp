// The statistical reports' numbers: the cells of a leaders list of 1,087 rows
// written through their masks beside the same texts written with the least
// work, and the leaders page's whole opening work (its snapshot of the
// league, its five lists made, sorted and shown in their list views) over a
// full-size league beside the same cells made from their values and shown.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bench_application.h"
#include "engines/reports/leader_lists.h"
#include "kit/controls.h"
#include "kit/forms.h"
#include "kit/listview.h"
#include "league_model.h"
#include "leaguedata/leaguearrays.h"
#include "paired.h"
#include "platform/textvalue.h"
#include "windows/reports/leaders_page.h"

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

// The shape of a mask of the leaders lists, taken apart once: "*c" fill
// places, "0" places before the point, the point and the "0" places after
// it. The masks of these cells have nothing else (no "#", no thousands, no
// sections, no literal characters); a mask with more is not taken.
struct MaskShape {
    int fillPlaces = 0;
    char fill = ' ';
    int wholeZeros = 0;
    bool point = false;
    int places = 0;
};

bool maskShape(std::string_view mask, MaskShape& m)
{
    for (size_t i = 0; i < mask.size(); ++i) {
        const char c = mask[i];
        if (c == '*' && i + 1 < mask.size() && !m.point && m.wholeZeros == 0) {
            m.fillPlaces += 2;
            m.fill = mask[++i];
        } else if (c == '0') {
            (m.point ? m.places : m.wholeZeros) += 1;
        } else if (c == '.' && !m.point) {
            m.point = true;
        } else {
            return false;
        }
    }
    return m.places <= 15;
}

// n copies of c at p (a few), written one by one: a loop the compiler would
// make a call to memset, which costs more than the bytes. The end of the run.
[[gnu::always_inline]] inline char* putRun(char* p, char c, size_t n)
{
    for (size_t i = 0; i < n; ++i) {
        p[i] = c;
        __asm__("" : "+r"(i)); // (keeps it a loop)
    }
    return p + n;
}

// The n bytes from src at p (a few digits), copied one by one: no call.
[[gnu::always_inline]] inline char* putBytes(char* p, const char* src, size_t n)
{
    for (size_t i = 0; i < n; ++i) {
        p[i] = src[i];
        __asm__("" : "+r"(i)); // (keeps it a loop)
    }
    return p + n;
}

// A value written as its mask writes it, with the least work: the value
// times ten to the places rounded to a whole number (the double product
// rounds as the exact one does unless its fraction is exactly one half: only
// then is the exact decimal expansion asked of to_chars), that number's
// digits printed once, and the point, the whole digit places and the fill
// put around them. Returns the text's length; `out` holds 64 bytes.
size_t maskedFloor(double v, const MaskShape& m, char* out)
{
    static constexpr double kTens[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    bool minus = v < 0;
    const double size = minus ? -v : v;
    char digits[400];
    char* const digitsEnd = digits + sizeof digits;
    const char *whole, *wholeEnd, *decimals;
    const double scaled = size * kTens[m.places];
    const uint64_t below = static_cast<uint64_t>(scaled);
    const double fraction = scaled - static_cast<double>(below);
    if (scaled < 4503599627370496.0 && fraction != 0.5) {
        // the digits of the whole number, at least one more than the places
        char* const end = std::to_chars(digits + 40, digitsEnd, below + (fraction > 0.5 ? 1 : 0)).ptr;
        const ptrdiff_t missing = m.places + 1 - (end - (digits + 40));
        char* const first = missing > 0 ? digits + 40 - missing : digits + 40;
        putRun(first, '0', missing > 0 ? static_cast<size_t>(missing) : 0);
        whole = first;
        wholeEnd = decimals = end - m.places;
    } else {
        const char* const end = std::to_chars(digits, digitsEnd, size, std::chars_format::fixed, m.places).ptr;
        whole = digits;
        wholeEnd = m.places > 0 ? end - m.places - 1 : end;
        decimals = end - m.places;
    }
    while (whole < wholeEnd && *whole == '0')
        ++whole;
    const size_t count = static_cast<size_t>(wholeEnd - whole);
    bool zero = count == 0;
    for (int i = 0; zero && i < m.places; ++i)
        zero = decimals[i] == '0';
    minus = minus && !zero;
    size_t zeros = count < static_cast<size_t>(m.wholeZeros) ? static_cast<size_t>(m.wholeZeros) - count : 0;
    if (count == 0 && zeros == 0 && m.fillPlaces > 0 && !m.point)
        zeros = 1; // "* " writes 0 as "0"
    char* p = out;
    if (m.fillPlaces > 0)
        p = putRun(p, m.fill, static_cast<size_t>(m.fillPlaces + m.wholeZeros) - std::min<size_t>(
                                  (minus ? 1 : 0) + zeros + count, static_cast<size_t>(m.fillPlaces + m.wholeZeros)));
    if (minus)
        *p++ = '-';
    p = putRun(p, '0', zeros);
    p = putBytes(p, whole, count);
    if (m.point) {
        *p++ = '.';
        p = putBytes(p, decimals, static_cast<size_t>(m.places));
    }
    return static_cast<size_t>(p - out);
}

// The cells written through their masks (maskText, as the lists write them,
// each into its cell's text) beside the floor: each cell's text written by
// maskedFloor from its mask's shape (taken apart before the timed part) and
// put into its own text, as the program keeps one text per cell. Nothing less
// gives the texts: each value is rounded once, its digits printed once and
// each text written once. Checked: the floor's texts are the program's.
void BM_MaskFormatting(benchmark::State& state)
{
    const std::vector<MaskedCell> cells = leaderCells(fullLeague());
    std::vector<MaskShape> shapes(cells.size());
    for (size_t i = 0; i < cells.size(); ++i)
        if (!maskShape(cells[i].mask, shapes[i])) {
            state.SkipWithError(("the floor does not take the mask " + std::string(cells[i].mask)).c_str());
            return;
        }
    std::vector<std::string> texts(cells.size()), floorTexts(cells.size());
    bench::Pair pair(1.5);
    for (auto _ : state) {
        pair.both([&] {
            for (size_t i = 0; i < cells.size(); ++i)
                texts[i] = maskText(cells[i].value, cells[i].mask);
            benchmark::DoNotOptimize(texts.data());
        }, [&] {
            char buf[64];
            for (size_t i = 0; i < cells.size(); ++i)
                floorTexts[i].assign(buf, maskedFloor(cells[i].value, shapes[i], buf));
            benchmark::DoNotOptimize(floorTexts.data());
        });
    }
    for (size_t i = 0; i < cells.size(); ++i)
        if (texts[i] != floorTexts[i]) {
            state.SkipWithError(("the floor wrote \"" + floorTexts[i] + "\" where the mask " + std::string(cells[i].mask) +
                                 " wrote \"" + texts[i] + "\"")
                                    .c_str());
            return;
        }
    state.counters["rows"] = kLeaderRows;
    state.counters["cells"] = static_cast<double>(cells.size());
    pair.report(state);
}
BENCHMARK(BM_MaskFormatting)->Unit(benchmark::kMillisecond)->Iterations(200);

// The leaders page's five lists as its opening makes them (leaderPageLists:
// each list made and sorted by its first sort), for the whole league's
// season with every player qualified.
std::vector<std::vector<LeaderRow>> leadersPage(const LeagueData& d)
{
    LeaderPageChoices choices;
    auto lists = leaderPageLists(d, choices, defensiveRatingsBuilt());
    return {std::make_move_iterator(lists.begin()), std::make_move_iterator(lists.end())};
}

// A cell of the page as the floor makes it: a number's value and the shape
// its column writes it in, or a text as it stands.
struct PageCell {
    bool number;
    double value;
    MaskShape shape;
    std::string text;
};

// The page's cells taken apart once: a cell that is a number (blanks, an
// optional sign, digits with at most one point) is kept as its value and its
// shape (the blanks that fill it out to its column's width, the whole digit
// places it shows even as zeros, its decimal places), any other as its text.
std::vector<std::vector<std::vector<PageCell>>> pageCells(const std::vector<std::vector<LeaderRow>>& lists)
{
    std::vector<std::vector<std::vector<PageCell>>> out;
    for (const auto& rows : lists) {
        auto& list = out.emplace_back();
        for (const LeaderRow& r : rows) {
            auto& cells = list.emplace_back();
            for (const std::string& c : r.cells) {
                std::string_view t(c);
                size_t blanks = 0;
                while (blanks < t.size() && t[blanks] == ' ')
                    ++blanks;
                t.remove_prefix(blanks);
                double v = 0;
                const auto parsed = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::fixed);
                if (t.empty() || parsed.ec != std::errc() || parsed.ptr != t.data() + t.size() ||
                    !(t.back() >= '0' && t.back() <= '9')) {
                    cells.push_back({false, 0, {}, c});
                    continue;
                }
                const std::string_view digits = t.substr(t[0] == '-' ? 1 : 0);
                const size_t point = digits.find('.');
                const size_t whole = point == std::string_view::npos ? digits.size() : point;
                MaskShape m;
                m.point = point != std::string_view::npos;
                m.places = m.point ? static_cast<int>(digits.size() - point - 1) : 0;
                m.wholeZeros = whole == 0 ? 0 : (digits[0] == '0' ? static_cast<int>(whole) : 1);
                if (blanks > 0)
                    m.fillPlaces = static_cast<int>(blanks + t.size()) - m.wholeZeros - (m.point ? m.places + 1 : 0);
                cells.push_back({true, v, m, {}});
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

// Two forms of five list views, one a leaders list, with the page's
// columns: the program's lists are shown in the one, the floor's in the other.
std::vector<int> leaderListForm(const std::string& form)
{
    std::vector<int> controls;
    bench::ensureApplication();
    kit::setCallbacks({});
    if (!kit::formExists(form))
        kit::formCreate(form, "Sortable Leaders' Stats", 0, 0, 120, 40);
    for (int l = 0; l < kLeaderLists; ++l) {
        const int id = 700 + l;
        if (!kit::controlExists(form, id))
            kit::controlCreate(form, id, kit::ControlKind::ListView, leaderListColumns(static_cast<LeaderList>(l)), 1, 1,
                               110, 30);
        controls.push_back(id);
    }
    return controls;
}

// The page's opening work (the snapshot of the league its worker makes the
// lists over, the rating lists and the five lists made and sorted, then each
// list shown in its list view on the GUI thread as the page shows it,
// leadersShowRows) beside the floor: the same cells made from their values,
// each number written by maskedFloor (the value scaled to a whole number and
// printed, to_chars only for an exact half) into a text of its own and each
// text copied, row by row, each list's rows put in the order of its sorted
// column by a stable sort of the values (taken apart from the program's page
// beforehand) and the ranks written as the page writes them, then the rows
// moved into a list view of their own (one call, lvSetRows, into a list
// emptied) with the check mark in the owner's rows. What the page does beyond
// this is reading the values from the arrays and working out the rates, a few
// operations a cell; its rows' cells go into the list view by a move, as the
// floor's do.
// The floor takes no snapshot: arrays that do not change while the lists are
// made need no copy, and it reads the values where they lie. Checked: the
// floor's list views show the page's, cell for cell, row for row and check
// mark for check mark.
void BM_LeadersPageFill(benchmark::State& state)
{
    const LeagueData& d = fullLeague();
    const std::vector<std::vector<LeaderRow>> page = leadersPage(d);
    const auto cells = pageCells(page);
    size_t rows = 0;
    for (const auto& list : page)
        rows += list.size();
    const std::vector<int> programLists = leaderListForm("BENCH34"), floorLists = leaderListForm("FLOOR34");
    const MaskShape rankShape{2, ' ', 0, false, 0}; // "* "
    std::vector<std::vector<LeaderRow>> filled;
    bench::Pair pair(1.7);
    for (auto _ : state) {
        pair.both([&] {
            const auto snapshot = std::make_shared<const LeagueData>(d);
            auto lists = leaderPageLists(*snapshot, LeaderPageChoices{}, defensiveRatingsBuilt());
            filled.assign(std::make_move_iterator(lists.begin()), std::make_move_iterator(lists.end()));
            for (size_t l = 0; l < filled.size(); ++l)
                leadersShowRows("BENCH34", programLists[l], filled[l], static_cast<LeaderList>(l) != LeaderList::Offense);
        }, [&] {
            char buf[64];
            for (size_t l = 0; l < cells.size(); ++l) {
                std::vector<std::vector<std::string>> list;
                list.reserve(cells[l].size());
                for (const auto& row : cells[l]) {
                    std::vector<std::string> texts;
                    texts.reserve(row.size());
                    for (const PageCell& c : row) {
                        if (c.number)
                            texts.emplace_back(buf, maskedFloor(c.value, c.shape, buf));
                        else
                            texts.push_back(c.text);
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
                std::vector<std::vector<std::string>> sorted;
                sorted.reserve(order.size());
                for (size_t i = 0; i < order.size(); ++i) {
                    sorted.push_back(std::move(list[order[i]]));
                    sorted.back()[1].assign(buf, maskedFloor(static_cast<double>(i + 1), rankShape, buf));
                }
                kit::lvClear("FLOOR34", floorLists[l]);
                kit::lvSetRows("FLOOR34", floorLists[l], std::move(sorted));
                if (static_cast<LeaderList>(l) != LeaderList::Offense)
                    for (size_t i = 0; i < order.size(); ++i)
                        if (page[l][order[i]].owners)
                            kit::lvSetCellImage("FLOOR34", floorLists[l], static_cast<int>(i), 0, 17);
            }
        });
    }
    if (rows == 0)
        state.SkipWithError("the page has no rows");
    for (size_t l = 0; l < filled.size(); ++l) {
        const std::string& program = "BENCH34";
        const int p = programLists[l], q = floorLists[l];
        bool same = kit::lvRowCount(program, p) == kit::lvRowCount("FLOOR34", q) &&
                    kit::lvRowCount(program, p) == static_cast<int>(filled[l].size()) &&
                    filled[l].size() == page[l].size();
        for (int i = 0; same && i < kit::lvRowCount(program, p); ++i) {
            same = kit::lvCellImage(program, p, i, 0) == kit::lvCellImage("FLOOR34", q, i, 0);
            // (the page's cells are in its list view now: their count is the untimed page's)
            for (int c = 0; same && c < static_cast<int>(page[l][static_cast<size_t>(i)].cells.size()); ++c)
                same = kit::lvCell(program, p, i, c) == kit::lvCell("FLOOR34", q, i, c);
        }
        if (!same) {
            state.SkipWithError(("the floor's list " + std::to_string(l) + " is not the page's").c_str());
            return;
        }
    }
    state.counters["rows"] = static_cast<double>(rows);
    pair.report(state);
}
BENCHMARK(BM_LeadersPageFill)->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace
