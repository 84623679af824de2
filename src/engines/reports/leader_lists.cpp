#include "engines/reports/leader_lists.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "engines/reports/player_list_format.h"
#include "engines/reports/team_lists.h"
#include "engines/stats/leaguetotal.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/playername.h"
#include "platform/strings.h"
#include "platform/textvalue.h"

using namespace playerlist;

namespace {

constexpr LeaderQualifier kQualifiers[kLeaderQualifiers] = {
    {"leaders_min_pa", "2.7|2.8|2.9|3.0|3.1|3.2|3.3|3.4|3.5", 4},
    {"leaders_min_ipsp", "0.67|1.00|1.33", 1},
    {"leaders_min_iprp", "0.20|0.33|0.46", 1},
    {"leaders_min_inndef", "0.33|0.67|1.00|2.00|3.00|4.00", 2},
};


// The mask's text with every leading "0" dropped (".350", "1.000").
std::string withoutLeadingZeros(const std::string& text)
{
    const size_t first = text.find_first_not_of('0');
    return first == std::string::npos ? std::string() : text.substr(first);
}

// A hits-saved value and its hidden sort text (the value + 100 through the
// mask its sign chooses).
std::string hitsSavedSortCell(int hsv) { return maskText(hsv + 100, hsv >= 0 ? "\\+00" : "\\ 00"); }

float gamesOf(const LeagueData& d, int period, int team)
{
    float g = 0;
    for (int k = 1; k <= 3; ++k)
        g += static_cast<float>(d.gTeamRecord.get(period, team, k));
    return g;
}

bool listed(const std::string& name) { return !name.empty() && name != kOpenSlotName; }

// The first entry of the rating list whose id field is the player's: its
// number (the rank) and its rating rounded; rank 0 when he is not there.
struct RatingPlace {
    int rank = 0;
    double rating = 0;
};
RatingPlace ratingPlace(const std::vector<std::string>& list, int32_t dbId)
{
    const std::string id = maskText(dbId, "000000");
    for (size_t i = 0; i < list.size(); ++i)
        if (fieldOfText(list[i], 2, ',') == id)
            return {static_cast<int>(i) + 1, valText(maskText(valText(fieldOfText(list[i], 1, ',')), "0"))};
    return {};
}

// Runners a pitching line puts on base per nine innings: (BB + H + HB - IBB
// - HR) x 27 / outs; 0 without outs.
template <class Stat>
float runnersPerNine(Stat stat)
{
    const float outs = static_cast<float>(stat(0));
    if (outs <= 0)
        return 0;
    return static_cast<float>(stat(4) + stat(1) + stat(7) - stat(10) - stat(6)) * 27.0f / outs;
}

// The text order of the lists: bytes, letters without case.
int textOrder(const std::string& a, const std::string& b)
{
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const int x = std::tolower(static_cast<unsigned char>(a[i]));
        const int y = std::tolower(static_cast<unsigned char>(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// The value of a shown text that is a number: blanks around it, an optional
// sign, digits with at most one point (at least one digit).
bool cellNumber(const std::string& cell, double& value)
{
    // the blanks around it passed over where they lie (the sort reads a cell
    // a row)
    std::string_view t(cell);
    while (!t.empty() && t.front() == ' ')
        t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ')
        t.remove_suffix(1);
    size_t i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        negative = t[i++] == '-';
    int digits = 0;
    bool point = false;
    double v = 0, scale = 1;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            ++digits;
            if (point) {
                scale /= 10;
                v += (c - '0') * scale;
            } else {
                v = v * 10 + (c - '0');
            }
        } else {
            return false;
        }
    }
    if (digits == 0)
        return false;
    value = negative ? -v : v;
    return true;
}

// A number's key text: value + 1,000,000,000 with six decimals, ten whole
// digits ("%017.6f": zeros after the sign to 17 characters). to_chars writes
// the same digits as that format, without its cost.
std::string numberKey(double value)
{
    const double v = value + 1e9;
    char buf[400];
    const auto r = std::isfinite(v) ? std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 6)
                                    : std::to_chars_result{buf, std::errc::value_too_large};
    if (r.ec != std::errc()) {
        std::snprintf(buf, sizeof buf, "%017.6f", v);
        return buf;
    }
    const std::string_view t(buf, static_cast<size_t>(r.ptr - buf));
    if (t.size() >= 17)
        return std::string(t);
    const size_t sign = t.front() == '-' ? 1 : 0;
    std::string key(17, '0');
    key[0] = sign ? '-' : '0';
    t.substr(sign).copy(key.data() + 17 - (t.size() - sign), t.size() - sign);
    return key;
}

// Column 0 is three columns wide, so that its button and the check mark on it
// show whole; the hidden cells have width 0.
struct ListLayout {
    const char* columns;
    int count;
    int emphasised;
};
const ListLayout kLayouts[kLeaderLists] = {
    {" {3}{L}|#{5}{C}|Player{15}{L}|Team{21}{L}|B{3}{C}|Avg{5}{R}|PA{5}{R}|AB{5}{R}|H{5}{R}|2B{4}{R}|3B{4}{R}|"
     "HR{4}{R}|GSL{5}{R}|RBI{5}{R}|GWBI{7}{R}|OBA{6}{R}|SLA{6}{R}|R{5}{R}|BB{5}{R}|IBB{5}{R}|SO{5}{R}|IH{4}{R}|"
     "SH{4}{R}|SF{4}{R}|HP{4}{R}|GDP{5}{R}|G/F{5}{R}|LHS{5}{R}|CHS{5}{R}|SB{5}{R}|CS{5}{R}|SB3{5}{R}|CS3{5}{R}|"
     "RC{5}{R}|ISOP{6}{R}|OPS{6}{R}|Player{15}{L}|{0}{L}|{0}{L}",
     39, 5},
    {" {3}{L}|#{5}{C}|Player{15}{L}|Team{21}{L}|ERA{6}{R}|SERA{6}{R}|W{4}{R}|L{4}{R}|SV{4}|G{4}{R}|GS{4}{R}|"
     "QS{4}{R}|CG{4}{R}|SH{4}{R}|IPS{6}{R}|IP/S{6}{R}|IP{6}{R}|H{5}{R}|BB{5}{R}|IBB{5}{R}|SO{5}{R}|HR{4}{R}|"
     "HB{4}{R}|WP{5}{R}|BK{4}{R}|PK{4}{R}|SB{5}{R}|GDP{5}{R}|PG{4}{R}|0H{4}{R}|1H{4}{R}|2H{4}{R}|3H{4}{R}|"
     "G/F{5}{R}|OAV{5}{R}|WHIP{6}{R}|Pitcher{15}{L}|{0}{L}|{0}{L}",
     39, 4},
    {" {3}{L}|#{5}{C}|Player{15}{L}|Team{21}{L}|ERA{6}{R}|RERA{6}{R}|W{4}{R}|L{4}{R}|SV{4}{R}|BS{4}{R}|HD{4}{R}|"
     "G{4}{R}|GR{4}{R}|GF{4}{R}|Rel IP{6}{R}|IP/GR{6}{R}|Tot IP{6}{R}|H{5}{R}|BB{5}{R}|IBB{5}{R}|SO{5}{R}|"
     "HR{4}{R}|HB{4}{R}|WP{5}{R}|BK{4}{R}|PK{4}{R}|SB{5}{R}|GDP{5}{R}|G/F{5}{R}|OAV{5}{R}|WHIP{6}{R}|"
     "Pitcher{15}{L}|{0}{L}|{0}{L}",
     34, 4},
    {" {3}{L}|#{5}{C}|Catcher{15}{L}|Team{21}{L}|G{5}{R}|PO{5}{R}|A{5}{R}|E{4}{R}|INN{7}{R}|INN/G{7}{R}|"
     "FLD{6}{R}|PB{5}{R}|CS{5}{R}|SBA{5}{R}|CSP{6}{R}|AT/G{6}{R}|AT/G*{7}{R}|HSV{5}{R}|DEF RANK{11}{C}|"
     "DEF RTG{9}{C}| {50}{L}|{0}{L}|{0}{L}|{0}{L}",
     24, 18},
    {"{3}{L}|#{5}{C}|Player{15}{L}|Team{21}{L}|POS{5}{C}|G{5}{R}|PO{5}{R}|A{5}{R}|E{5}{R}|INN{7}{R}|INN/G{7}{R}|"
     "FLD{6}{R}|TC/G{6}{R}|HSV{5}{R}|DEF RANK{11}{C}|DEF RTG{9}{C}| {70}{L}|{0}{L}|{0}{L}|{0}{L}",
     20, 14},
};

const ListLayout& layout(LeaderList list) { return kLayouts[static_cast<int>(list)]; }

// The masks the rows write cell after cell, each taken apart once.
struct ListMasks {
    NumberMask count{"* 0"}, average{"0.000"}, noWhole{".000"}, whole{"* "}, twoPlaces{"* .00"}, onePlace{"* .0"},
        innings{"0000.0"}, twoDigits{"00"}, pitcherInnings{"000.0"};
};
// Made with the program (taking a mask apart needs nothing else made first),
// so that a cell's mask costs no check that it is made.
const ListMasks kListMasks;
const ListMasks& masks() { return kListMasks; }

// The values of one line of a statistics array (its last index) as singles,
// read where they lie: the line is found once; a value outside it is read
// through get(), which raises as any read outside the bounds does.
template <class Array, class... I>
auto statLine(const Array& a, I... idx)
{
    const auto* const at = a.line(idx...);
    const long lower = a.lbound(static_cast<int>(sizeof...(I)) + 1), upper = a.ubound(static_cast<int>(sizeof...(I)) + 1);
    return [&a, at, lower, upper, idx...](int n) __attribute__((always_inline)) {
        return static_cast<float>(at && n >= lower && n <= upper ? at[n - lower] : a.get(idx..., n));
    };
}

// The cache lines of one line of a statistics array asked for ahead of its
// reads; nothing for a line outside the bounds.
template <class Array, class... I>
void prefetchLine(const Array& a, I... idx)
{
    if (const auto* at = a.line(idx...)) {
        const long count = a.ubound(static_cast<int>(sizeof...(I)) + 1) - a.lbound(static_cast<int>(sizeof...(I)) + 1) + 1;
        const char* const end = reinterpret_cast<const char*>(at + count);
        for (const char* p = reinterpret_cast<const char*>(at); p < end; p += 64)
            __builtin_prefetch(p);
    }
}

// The value through the mask, written straight into the row's next cell.
void put(std::vector<std::string>& cells, const NumberMask& mask, double v)
{
    char buf[512];
    if (mask.room() <= sizeof buf)
        cells.emplace_back(buf, mask.write(v, buf));
    else
        cells.push_back(mask.text(v));
}

// The value through the mask with every leading "0" dropped, written
// straight into the row's next cell (as withoutLeadingZeros(mask.text(v))).
void putWithoutLeadingZeros(std::vector<std::string>& cells, const NumberMask& mask, double v)
{
    char buf[512];
    if (mask.room() > sizeof buf) {
        cells.push_back(withoutLeadingZeros(mask.text(v)));
        return;
    }
    const size_t n = mask.write(v, buf);
    size_t first = 0;
    while (first < n && buf[first] == '0')
        ++first;
    cells.emplace_back(buf + first, first < n ? n - first : 0);
}

// Innings in the thirds notation (leaderInnings) through the mask, written
// straight into the row's next cell.
double inningsShown(double innings)
{
    const double whole = std::trunc(innings);
    const double f = innings - whole;
    if (f > 0.3 && f < 0.4)
        return whole + 0.1;
    if (f > 0.6 && f < 0.7)
        return whole + 0.2;
    return innings;
}
void putInnings(std::vector<std::string>& cells, const NumberMask& mask, double innings)
{
    putWithoutLeadingZeros(cells, mask, inningsShown(innings));
}

// num / den through the mask, or "-" when den is 0 (as rate() writes it).
void putRate(std::vector<std::string>& cells, const NumberMask& mask, double num, double den)
{
    if (den == 0)
        cells.emplace_back(kUndefined);
    else
        put(cells, mask, num / den);
}

bool in(int c, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), c) != set.end(); }

// A row with its marker, name and team cells and its hidden cells, the
// columns between filled by the caller.
LeaderRow startRow(const LeagueData& d, LeaderList list, int team, int slot, const std::string& name)
{
    LeaderRow r;
    r.team = team;
    r.slot = slot;
    r.owners = team == d.gMyTeam;
    r.cells.reserve(static_cast<size_t>(layout(list).count));
    r.cells.emplace_back();    // marker
    r.cells.emplace_back();    // rank
    r.cells.push_back(nameCell(name));
    r.cells.push_back(nameCell(d.gTeamName.get(team)));
    return r;
}

// The key cell (the window's) and the team number close the row.
void endRow(LeaderRow& r)
{
    r.cells.emplace_back();
    put(r.cells, masks().count, r.team);
}

void numberRows(std::vector<LeaderRow>& rows)
{
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i].order = static_cast<int>(i);
}

// ---- pitchers ------------------------------------------------------------------------------

struct PitchingLine {
    float outs, reliefOuts, er, reliefEr, h, bb;
    float ip() const { return outs / 3; }
    float starterIp() const { return (outs - reliefOuts) / 3; }
    float reliefIp() const { return reliefOuts / 3; }
};

template <class Cells>
std::vector<LeaderRow> pitcherRows(const LeagueData& d, int period, int scope, LeaderList list, Cells cells)
{
    std::vector<LeaderRow> rows;
    const LeaderTeams teams = leaderTeamRange(d.gNumTeams, scope);
    for (int t = teams.first; t <= teams.last; ++t) {
        const float g = gamesOf(d, period, t);
        if (g <= 0)
            continue;
        for (int s = 0; s <= d.prLimit; ++s) {
            // the next pitcher's lines asked for while this one is written
            prefetchLine(d.gPitcherStats1, period, t, s + 1);
            prefetchLine(d.gPitcherStats2, period, t, s + 1);
            const std::string& name = d.gPitcherName.get(t, s);
            if (!listed(name))
                continue;
            LeaderRow r = startRow(d, list, t, s, name);
            if (!cells(t, s, g, r.cells))
                continue;
            endRow(r);
            rows.push_back(std::move(r));
        }
    }
    numberRows(rows);
    return rows;
}

} // namespace

const LeaderQualifier& leaderQualifier(int which) { return kQualifiers[std::clamp(which, 0, kLeaderQualifiers - 1)]; }

std::vector<std::string> leaderQualifierItems(int which) { return splitText(leaderQualifier(which).items, '|'); }

int leaderQualifierHundredths(int which, long long position)
{
    const std::vector<std::string> items = leaderQualifierItems(which);
    if (position < 0 || position >= static_cast<long long>(items.size()))
        return 0;
    return static_cast<int>(std::lround(valText(items[static_cast<size_t>(position)]) * 100));
}

LeaderTeams leaderTeamRange(int numTeams, int reportScope)
{
    switch (reportScope) {
    case 1: return {1, numTeams};
    case 2: return {1, numTeams / 2};
    case 3: return {numTeams / 2 + 1, numTeams};
    default: return {1, 0};
    }
}

int leaderPoolCode(const std::string& text)
{
    static const char* const kCodes[] = {"ALL", "", "", "", "", "", "C", "1B", "2B", "3B", "SS", "OF", "OEB"};
    for (int p = 0; p < static_cast<int>(std::size(kCodes)); ++p)
        if (*kCodes[p] && text == kCodes[p])
            return p;
    return -1;
}

std::vector<LeaderRow> offenseLeaderRows(const LeagueData& d, int period, int scope, double q, int pool)
{
    std::vector<LeaderRow> rows;
    const float qualifier = static_cast<float>(q);
    const LeaderTeams teams = leaderTeamRange(d.gNumTeams, scope);
    for (int t = teams.first; t <= teams.last; ++t) {
        const float g = gamesOf(d, period, t);
        if (g <= 0)
            continue;
        for (int s = 0; s <= d.brLimit; ++s) {
            // the next player's line asked for while this one is written
            prefetchLine(d.gBatterStats, period, t, s + 1);
            const std::string& name = d.gBatterName.get(t, s);
            if (!listed(name))
                continue;
            const auto B = statLine(d.gBatterStats, period, t, s);
            const float ab = B(0), h = B(1), bb = B(7), hp = B(13), sh = B(15), sf = B(33), tb = B(101);
            const float pa = ab + bb + hp + sh + sf;
            if (pa / g < qualifier || (pool != 0 && d.gBatterPool.get(t, s) != pool))
                continue;
            LeaderRow r = startRow(d, LeaderList::Offense, t, s, name);
            std::vector<std::string>& c = r.cells;
            c.push_back(nameCell(d.gBatterBats.get(t, s)));
            if (ab == 0)
                c.emplace_back(kUndefined);
            else
                putWithoutLeadingZeros(c, masks().average, h / ab);
            put(c, masks().whole, pa);
            for (int n : {0, 1, 4, 5, 6, 104, 3, 106})
                put(c, masks().count, B(n));
            const float obaDen = bb + ab + hp;
            const float oba = obaDen != 0 ? (bb + h + hp) / obaDen : 0.0f;
            const float sla = ab != 0 ? tb / ab : 0.0f;
            if (obaDen == 0)
                c.emplace_back(kUndefined);
            else
                put(c, masks().noWhole, oba);
            if (ab == 0)
                c.emplace_back(kUndefined);
            else
                put(c, sla >= 1 ? masks().average : masks().noWhole, sla);
            for (int n : {2, 7, 12, 8, 19, 15, 33, 13, 16})
                put(c, masks().count, B(n));
            // G/F: "~" for fly balls without a ground ball
            if (B(18) == 0 && B(17) > 0)
                c.emplace_back("~");
            else
                putRate(c, masks().twoPlaces, B(17), B(18));
            for (int n : {37, 35, 9, 10, 107, 108})
                put(c, masks().count, B(n));
            // runs created: A x B / PA, shown rounded half up
            if (pa == 0) {
                c.emplace_back(kUndefined);
            } else {
                const float a = bb + h + hp - B(10) - B(16);
                const float b = tb + 0.26f * (bb - B(12) + hp) + 0.52f * (sf + sh + B(9));
                put(c, masks().count, std::floor(a * b / pa + 0.5f));
            }
            if (ab == 0)
                c.emplace_back(kUndefined);
            else
                put(c, masks().noWhole, (tb - h) / ab);
            if (ab == 0 || obaDen == 0)
                c.emplace_back(kUndefined);
            else
                put(c, masks().average, oba + sla);
            c.push_back(nameCell(name));
            endRow(r);
            rows.push_back(std::move(r));
        }
    }
    numberRows(rows);
    return rows;
}

std::string leaderInnings(double innings, const char* mask)
{
    return withoutLeadingZeros(maskText(inningsShown(innings), mask));
}

std::vector<LeaderRow> starterLeaderRows(const LeagueData& d, int period, int scope, double q)
{
    const float qualifier = static_cast<float>(q);
    return pitcherRows(d, period, scope, LeaderList::Starters,
                       [&](int t, int s, float g, std::vector<std::string>& c) {
                           const auto P1 = statLine(d.gPitcherStats1, period, t, s);
                           const auto P2 = statLine(d.gPitcherStats2, period, t, s);
                           const PitchingLine x{P1(0), P2(0), P1(3), P2(38), P1(1), P1(4)};
                           if (x.ip() / g < qualifier || d.gPitcherPool.get(t, s) == 3)
                               return false;
                           putRate(c, masks().twoPlaces, 9 * x.er, x.ip());
                           putRate(c, masks().twoPlaces, 9 * (x.er - x.reliefEr), x.starterIp());
                           for (int n : {25, 26, 31, 27, 28})
                               put(c, masks().count, P1(n));
                           put(c, masks().count, P2(20));
                           for (int n : {29, 30})
                               put(c, masks().count, P1(n));
                           putInnings(c, masks().pitcherInnings, x.starterIp());
                           if (P1(28) == 0)
                               c.emplace_back(kUndefined);
                           else
                               putInnings(c, masks().onePlace, x.starterIp() / P1(28));
                           putInnings(c, masks().pitcherInnings, x.ip());
                           for (int n : {1, 4, 10, 5, 6, 7, 8, 9, 13, 12})
                               put(c, masks().count, P1(n));
                           for (int n : {29, 21, 22, 23, 24, 25})
                               put(c, masks().count, P2(n));
                           putRate(c, masks().twoPlaces, P1(11), P1(15));
                           putRate(c, masks().noWhole, P2(14) + P2(12), P2(13) + P2(11));
                           putRate(c, masks().twoPlaces, x.bb + x.h, x.ip());
                           c.push_back(nameCell(d.gPitcherName.get(t, s)));
                           return true;
                       });
}

std::vector<LeaderRow> relieverLeaderRows(const LeagueData& d, int period, int scope, double q)
{
    const float qualifier = static_cast<float>(q);
    return pitcherRows(d, period, scope, LeaderList::Relievers,
                       [&](int t, int s, float g, std::vector<std::string>& c) {
                           const auto P1 = statLine(d.gPitcherStats1, period, t, s);
                           const auto P2 = statLine(d.gPitcherStats2, period, t, s);
                           const PitchingLine x{P1(0), P2(0), P1(3), P2(38), P1(1), P1(4)};
                           if (x.reliefIp() / g < qualifier || d.gPitcherPool.get(t, s) == 1)
                               return false;
                           const float gr = P1(27) - P1(28);
                           putRate(c, masks().twoPlaces, 9 * x.er, x.ip());
                           putRate(c, masks().twoPlaces, 9 * x.reliefEr, x.reliefIp());
                           for (int n : {25, 26, 31})
                               put(c, masks().count, P1(n));
                           for (int n : {15, 16})
                               put(c, masks().count, P2(n));
                           put(c, masks().count, P1(27));
                           put(c, masks().count, gr);
                           put(c, masks().count, P2(17));
                           putInnings(c, masks().pitcherInnings, x.reliefIp());
                           if (gr == 0)
                               c.emplace_back(kUndefined);
                           else
                               putInnings(c, masks().onePlace, x.reliefIp() / gr);
                           putInnings(c, masks().pitcherInnings, x.ip());
                           for (int n : {1, 4, 10, 5, 6, 7, 8, 9, 13, 12})
                               put(c, masks().count, P1(n));
                           put(c, masks().count, P2(29));
                           putRate(c, masks().twoPlaces, P1(11), P1(15));
                           putRate(c, masks().noWhole, P2(14) + P2(12), P2(13) + P2(11));
                           putRate(c, masks().twoPlaces, x.bb + x.h, x.ip());
                           c.push_back(nameCell(d.gPitcherName.get(t, s)));
                           return true;
                       });
}

namespace {

// The fielding cells shared by both defence lists from G to INN/G and FLD.
struct FieldingCells {
    float games, po, a, e, inn, hsv;
    float tc() const { return po + a + e; }
};
FieldingCells fieldingAt(const LeagueData& d, int period, int t, int s, int p)
{
    const auto B = statLine(d.gBatterStats, period, t, s);
    return {B(70 + p), B(54 + 2 * p), B(53 + 2 * p), B(80 + p), B(92 + p) / 3, B(115 + p)};
}

} // namespace

std::vector<LeaderRow> catcherLeaderRows(const LeagueData& d, int period, int scope,
                                         const DefensiveRatingLists& ratings)
{
    std::vector<LeaderRow> rows;
    const LeaderTeams teams = leaderTeamRange(d.gNumTeams, scope);
    // league runners per nine over the scope's teams
    const float league = runnersPerNine(
        [&](int n) { return static_cast<float>(leagueStatTotalOf(d, 2, n, "", period, scope)); });
    for (int t = teams.first; t <= teams.last; ++t) {
        const float team = runnersPerNine([&](int n) { return static_cast<float>(d.gTeamPitching1.get(period, t, n)); });
        const float factor = team == 0 ? 1.0f : league / team;
        for (int s = 0; s <= d.brLimit; ++s) {
            const std::string& name = d.gBatterName.get(t, s);
            if (!listed(name))
                continue;
            const RatingPlace place = ratingPlace(ratings[1], d.gBatterDbId.get(t, s));
            if (place.rank == 0)
                continue;
            const auto B = statLine(d.gBatterStats, period, t, s);
            const FieldingCells f = fieldingAt(d, period, t, s, 1);
            LeaderRow r = startRow(d, LeaderList::Catchers, t, s, name);
            std::vector<std::string>& c = r.cells;
            for (float v : {f.games, f.po, f.a, f.e})
                put(c, masks().count, v);
            put(c, masks().innings, f.inn);
            if (f.games <= 0)
                c.emplace_back(kUndefined);
            else
                put(c, masks().onePlace, f.inn / f.games);
            if (f.tc() <= 0)
                c.emplace_back(kUndefined);
            else
                put(c, masks().average, (f.po + f.a) / f.tc());
            for (int n : {29, 30, 32})
                put(c, masks().count, B(n));
            if (B(32) <= 0)
                c.emplace_back(kUndefined);
            else
                put(c, masks().onePlace, 100 * B(30) / B(32));
            if (f.inn <= 0)
                c.emplace_back(kUndefined);
            else
                put(c, masks().twoPlaces, B(32) / (f.inn / 9));
            if (f.inn <= 0)
                c.emplace_back(kUndefined);
            else
                put(c, masks().twoPlaces, factor * B(32) / (f.inn / 9));
            c.push_back(hitsSavedText(static_cast<int>(f.hsv)));
            put(c, masks().count, place.rank);
            put(c, masks().twoDigits, place.rating);
            c.emplace_back(" ");
            endRow(r);
            c.push_back(hitsSavedSortCell(static_cast<int>(f.hsv)));
            rows.push_back(std::move(r));
        }
    }
    numberRows(rows);
    return rows;
}

std::vector<LeaderRow> fielderLeaderRows(const LeagueData& d, int period, int scope, int positionCode,
                                         const DefensiveRatingLists& ratings)
{
    std::vector<LeaderRow> rows;
    if (positionCode < kFirstPositionCode || positionCode > kLastPositionCode)
        return rows;
    const int p = positionCode - 92;
    const std::string position = fieldOfText(kLeaderPositionItems, p - 1, '|');
    const LeaderTeams teams = leaderTeamRange(d.gNumTeams, scope);
    for (int t = teams.first; t <= teams.last; ++t) {
        for (int s = 0; s <= d.brLimit; ++s) {
            const std::string& name = d.gBatterName.get(t, s);
            if (!listed(name))
                continue;
            const FieldingCells f = fieldingAt(d, period, t, s, p);
            if (f.games <= 0)
                continue;
            const RatingPlace place = ratingPlace(ratings[static_cast<size_t>(p)], d.gBatterDbId.get(t, s));
            if (place.rank == 0)
                continue;
            LeaderRow r = startRow(d, LeaderList::Fielders, t, s, name);
            std::vector<std::string>& c = r.cells;
            c.push_back(position);
            for (float v : {f.games, f.po, f.a, f.e})
                put(c, masks().count, v);
            put(c, masks().onePlace, f.inn);
            put(c, masks().onePlace, f.inn / f.games);
            if (f.tc() <= 0)
                c.emplace_back(kUndefined);
            else
                put(c, masks().average, (f.po + f.a) / f.tc());
            if (f.inn <= 0)
                c.emplace_back(kUndefined);
            else
                put(c, masks().twoPlaces, f.tc() / (f.inn / 9));
            c.push_back(hitsSavedText(static_cast<int>(f.hsv)));
            put(c, masks().count, place.rank);
            put(c, masks().twoDigits, place.rating);
            c.emplace_back();
            endRow(r);
            c.push_back(hitsSavedSortCell(static_cast<int>(f.hsv)));
            rows.push_back(std::move(r));
        }
    }
    numberRows(rows);
    return rows;
}

DefensiveRatingLists defensiveRatingsBuilt()
{
    DefensiveRatingLists lists;
    for (int p = 1; p <= 8; ++p)
        for (int i = 1; i <= gDefRatingCounts.value(p); ++i)
            lists[static_cast<size_t>(p)].push_back(gDefRatings.value(p, i));
    return lists;
}

std::string leaderListColumns(LeaderList list) { return layout(list).columns; }
int leaderColumnCount(LeaderList list) { return layout(list).count; }
int leaderTeamColumn(LeaderList list)
{
    // the defence lists keep their hidden sort column after the team number
    const bool defence = list == LeaderList::Catchers || list == LeaderList::Fielders;
    return layout(list).count - (defence ? 2 : 1);
}
int leaderKeyColumn(LeaderList list) { return leaderTeamColumn(list) - 1; }
int leaderEmphasisedColumn(LeaderList list) { return layout(list).emphasised; }
int leaderHeaderSlot(LeaderList list) { return 146 + static_cast<int>(list); }

LeaderSort leaderColumnSort(LeaderList list, int column)
{
    const int n = leaderColumnCount(list);
    if (column < 0 || column >= n)
        return {};
    const LeaderSort up{column, false}, down{column, true};
    // the player's name, beside the team and again at the row's end: by surname
    const int lastName = list == LeaderList::Offense || list == LeaderList::Starters ? 36
                         : list == LeaderList::Relievers                            ? 31
                                                                                    : -1;
    if (column == 2 || column == lastName)
        return {column, false, true};
    switch (list) {
    case LeaderList::Offense:
        if (in(column, {2, 3, 36}))
            return up;
        return column >= 5 && column <= 35 ? down : LeaderSort{};
    case LeaderList::Starters:
        if (in(column, {2, 3, 4, 5, 34, 35, 36}))
            return up;
        return column == 1 || (column >= 6 && column <= 33) ? down : LeaderSort{};
    case LeaderList::Relievers:
        if (in(column, {2, 3, 4, 5, 29, 30, 31}))
            return up;
        return column == 1 || (column >= 6 && column <= 28) ? down : LeaderSort{};
    case LeaderList::Catchers:
        if (in(column, {1, 2, 3, 15, 16, 18}))
            return up;
        if (column == 17)
            return {23, true};
        return (column >= 4 && column <= 14) || column == 19 ? down : LeaderSort{};
    case LeaderList::Fielders:
        if (in(column, {2, 3, 14}))
            return up;
        return column == 13 ? LeaderSort{19, true} : down;
    }
    return {};
}

LeaderSort leaderInitialSort(LeaderList list)
{
    switch (list) {
    case LeaderList::Offense: return {5, true};
    case LeaderList::Starters:
    case LeaderList::Relievers: return {4, false};
    case LeaderList::Catchers: return {18, false};
    case LeaderList::Fielders: return {14, false};
    }
    return {};
}

void leaderSortRows(std::vector<LeaderRow>& rows, const LeaderSort& sort)
{
    if (sort.byColumn >= 0) {
        const size_t c = static_cast<size_t>(sort.byColumn);
        static const std::string kNone;
        // each row's sort cell read once: its number, when it shows one; a
        // number's key text is made only when it is ordered against a text
        struct Key {
            const std::string* cell;
            bool number;
            bool keyed;
            double value;
            int order;
        };
        std::vector<Key> keys(rows.size());
        std::vector<std::string> texts; // the surnames, or the key texts made
        if (sort.bySurname)
            texts.resize(rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            Key& k = keys[i];
            k.cell = c < rows[i].cells.size() ? &rows[i].cells[c] : &kNone;
            k.value = 0;
            k.keyed = false;
            k.order = rows[i].order;
            if (sort.bySurname) {
                k.number = false;
                texts[i] = surnameFirst(*k.cell);
                k.cell = &texts[i];
                continue;
            }
            k.number = cellNumber(*k.cell, k.value);
        }
        // a number's key text, made the first time it is needed
        std::vector<std::string> numberKeys;
        const auto textOf = [&](size_t x) -> const std::string& {
            Key& k = keys[x];
            if (!k.number)
                return *k.cell;
            if (numberKeys.empty())
                numberKeys.resize(keys.size());
            if (!k.keyed) {
                numberKeys[x] = numberKey(k.value);
                k.keyed = true;
            }
            return numberKeys[x];
        };
        std::vector<size_t> at(rows.size());
        for (size_t i = 0; i < at.size(); ++i)
            at[i] = i;
        std::sort(at.begin(), at.end(), [&](size_t x, size_t y) {
            const Key& a = keys[x];
            const Key& b = keys[y];
            int k = 0;
            if (a.number && b.number)
                k = a.value < b.value ? -1 : (a.value > b.value ? 1 : 0);
            else
                k = textOrder(textOf(x), textOf(y));
            if (k != 0)
                return sort.descending ? k > 0 : k < 0;
            return a.order < b.order;
        });
        std::vector<LeaderRow> sorted;
        sorted.reserve(rows.size());
        for (size_t i : at)
            sorted.push_back(std::move(rows[i]));
        rows = std::move(sorted);
    }
    leaderRenumber(rows);
}

void leaderRenumber(std::vector<LeaderRow>& rows)
{
    const NumberMask& rank = masks().whole;
    char buf[512];
    const bool fits = rank.room() <= sizeof buf;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].cells.size() < 2)
            rows[i].cells.resize(2);
        const double n = static_cast<double>(i + 1);
        if (fits)
            rows[i].cells[1].assign(buf, rank.write(n, buf));
        else
            rows[i].cells[1] = rank.text(n);
    }
}

std::array<std::vector<LeaderRow>, kLeaderLists> leaderPageLists(const LeagueData& d, const LeaderPageChoices& c,
                                                                 const DefensiveRatingLists& ratings)
{
    std::array<std::vector<LeaderRow>, kLeaderLists> rows;
    const auto at = [&rows](LeaderList list) -> std::vector<LeaderRow>& { return rows[static_cast<size_t>(list)]; };
    // each list sorted as soon as it is made, while its rows are still in
    // the processor's cache
    const auto made = [&at](LeaderList list, std::vector<LeaderRow> listRows) {
        leaderSortRows(listRows, leaderInitialSort(list));
        at(list) = std::move(listRows);
    };
    made(LeaderList::Offense, offenseLeaderRows(d, c.period, c.scope, c.qualifiers[0], c.pool));
    made(LeaderList::Starters, starterLeaderRows(d, c.period, c.scope, c.qualifiers[1]));
    made(LeaderList::Relievers, relieverLeaderRows(d, c.period, c.scope, c.qualifiers[2]));
    made(LeaderList::Catchers, catcherLeaderRows(d, c.period, c.scope, ratings));
    made(LeaderList::Fielders, fielderLeaderRows(d, c.period, c.scope, c.position, ratings));
    return rows;
}
