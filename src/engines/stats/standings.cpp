// The standings of one group: its ranked rows with percentages, games behind,
// magic number and clinch marks (standings.h).
#include "engines/stats/standings.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "frame/errortrap.h"
#include "frame/message.h"
#include "platform/runtime_error.h"
#include "platform/strings.h"
#include "platform/textvalue.h"

StandingsText gStandingsText;

namespace {

constexpr int kEntries = 16;
constexpr int kContenders = 10;

// wins / (wins + losses), 0 when there are no decisions
double winShare(int w, int l) { return w + l > 0 ? static_cast<double>(w) / (w + l) : 0.0; }

// The record against the other division of the club's conference.
void opposingSlots(int division, int& winSlot, int& lossSlot)
{
    static constexpr int kSlots[5][2] = {{0, 0}, {41, 42}, {39, 40}, {45, 46}, {43, 44}};
    winSlot = kSlots[division][0];
    lossSlot = kSlots[division][1];
}

StandingsPlace placeOfLine(const StandingsLine& e) { return standingsPlaceOf(e.key.substr(0, 5), e.w, e.l); }

// Clubs by standingsOrder, then by the text (the sort key, then later names
// first); every club above the removal markers and the empty entries.
void sortDescending(StandingsText& rows, int count)
{
    count = std::clamp(count, 0, static_cast<int>(rows.size()));
    std::stable_sort(rows.begin(), rows.begin() + count, [](const StandingsLine& a, const StandingsLine& b) {
        if (a.hasRecord() && b.hasRecord()) {
            const int order = standingsOrder(placeOfLine(a), placeOfLine(b));
            if (order != 0)
                return order < 0;
        }
        return a.text() > b.text();
    });
}

StandingsLine lineOf(const LeagueData& d, const StandingsShape& s, int period, int team)
{
    StandingsLine e;
    e.kind = StandingsLine::Row;
    e.team = team;
    e.division = standingsDivisionOf(s, team);
    const auto rec = [&](int slot) { return static_cast<int>(d.gTeamRecord.get(period, team, slot)); };
    e.w = rec(1);
    e.l = rec(2);
    e.t = rec(3);
    const int games = e.w + e.l + e.t;
    const double overall = games > 0 ? (e.w + e.t / 2.0) / games : 0.0;
    int ow = 0, ol = 0;
    if (e.division > 0) {
        int winSlot = 0, lossSlot = 0;
        opposingSlots(e.division, winSlot, lossSlot);
        ow = rec(winSlot);
        ol = rec(lossSlot);
    }
    e.key = maskText(overall, "0.000") + maskText(winShare(ow, ol), "0.000") + maskText(winShare(rec(49), rec(50)), "0.000");
    e.name = d.gTeamName.get(team);
    e.pct = maskText(overall, "* .000");
    e.streak = rec(8) > 0 ? "W " + std::to_string(rec(8)) : "L " + std::to_string(rec(9));
    e.homeW = rec(4);
    e.homeL = rec(5);
    e.roadW = e.w - e.homeW;
    e.roadL = e.l - e.homeL;
    // the last ten games are kept for the current season only: the previous
    // season's rows carry none rather than this season's
    if (period == 1)
        e.last10 = d.gTeamLast10.get(team);
    return e;
}

StandingsLine removalMarker()
{
    StandingsLine e;
    e.kind = StandingsLine::Removed;
    e.gb.clear();
    return e;
}

// The head-to-head share of wins of team i against j this season (0 when they never met).
double headToHead(const LeagueData& d, int i, int j)
{
    return winShare(d.gHeadToHead.get(i, 2, j, 1), d.gHeadToHead.get(i, 2, j, 2));
}

// Games behind the first row: "   -" when not behind (a difference below 0 held to 0).
std::string gamesBehindText(double x) { return x <= 0 ? std::string("   -") : maskText(x, "* .0"); }

// The first `count` entries in the standings' order: standingsOrder, the sort
// key and the name, then neighbours level on percentage and games behind
// change places when the lower club won more than half of their meetings.
// The meetings are kept for the current season only, so the previous
// season's rows stay in the order of their own records.
void rankLines(const LeagueData& d, int period, StandingsText& rows, int count)
{
    count = std::clamp(count, 0, static_cast<int>(rows.size()));
    sortDescending(rows, count);
    if (period != 1)
        return;
    for (int r = 1; r < count; ++r) {
        const StandingsLine &above = rows[r - 1], &below = rows[r];
        if (!above.hasRecord() || !below.hasRecord() || standingsOrder(placeOfLine(above), placeOfLine(below)) != 0)
            continue;
        if (headToHead(d, below.team, above.team) > 0.5)
            std::swap(rows[r - 1], rows[r]);
    }
}

} // namespace

std::vector<int> standingsRankOf(const LeagueData& d, int period, const std::vector<int>& teams)
{
    const StandingsShape s = standingsShapeOf(d);
    StandingsText rows;
    rows.reserve(teams.size());
    for (int team : teams)
        rows.push_back(lineOf(d, s, period, team));
    rankLines(d, period, rows, static_cast<int>(rows.size()));
    std::vector<int> order;
    order.reserve(rows.size());
    for (const StandingsLine& e : rows)
        order.push_back(e.team);
    return order;
}

StandingsPlace standingsPlaceOf(const std::string& shownPct, long long wins, long long losses)
{
    StandingsPlace p;
    p.pctThousandths = static_cast<int>(std::lround(valText(trimBlanks(shownPct)) * 1000));
    p.winsLessLosses = static_cast<int>(wins - losses);
    return p;
}

int standingsOrder(const StandingsPlace& a, const StandingsPlace& b)
{
    if (a.pctThousandths != b.pctThousandths)
        return a.pctThousandths > b.pctThousandths ? -1 : 1;
    if (a.winsLessLosses != b.winsLessLosses)
        return a.winsLessLosses > b.winsLessLosses ? -1 : 1;
    return 0;
}

std::string StandingsLine::text() const
{
    if (kind == Empty)
        return "";
    if (kind == Removed)
        return maskText(0, "* .000");
    const auto n = [](int v) { return std::to_string(v); };
    return key + "," + name + "," + n(w) + "," + n(l) + "," + n(t) + "," + pct + "," + gb + "," + streak + "," +
           n(homeW) + "," + n(homeL) + "," + n(roadW) + "," + n(roadL) + "," + zeroPadded(team, 2) + "," + last10;
}

StandingsShape standingsShapeOf(const LeagueData& d)
{
    StandingsShape s;
    s.teams = d.gNumTeams;
    s.divisions = d.gLeagueStructure.get(7, 0);
    s.perDivision = d.gLeagueStructure.get(7, 1);
    if (s.divisions == 0) {
        if (s.teams == 16) {
            s.divisions = 2;
            s.perDivision = 8;
        } else if (s.teams == 24) {
            s.divisions = 4;
            s.perDivision = 6;
        }
    }
    return s;
}

void standingsStoreDefaults(LeagueData& d)
{
    if (d.gLeagueStructure.get(7, 0) != 0)
        return;
    const StandingsShape s = standingsShapeOf(d);
    d.gLeagueStructure.set(7, 0, static_cast<int16_t>(s.divisions));
    d.gLeagueStructure.set(7, 1, static_cast<int16_t>(s.perDivision));
}

bool standingsGroupTeams(const StandingsShape& s, int group, int& first, int& last)
{
    const int n = s.teams, D = s.perDivision;
    switch (group) {
    case 1: first = 1, last = D; return true;
    case 2: first = D + 1, last = 2 * D; return true;
    case 3: first = 1, last = n / 2; return true;
    case 4: first = n / 2 + 1, last = 3 * D; return true;
    case 5: first = 3 * D + 1, last = n; return true;
    case 6: first = n / 2 + 1, last = n; return true;
    default: return false;
    }
}

int standingsDivisionOf(const StandingsShape& s, int team)
{
    const int n = s.teams, D = s.perDivision;
    if (team >= 1 && team <= D)
        return 1;
    if (team >= D + 1 && team <= 2 * D)
        return 2;
    if (team >= n / 2 + 1 && team <= 3 * D)
        return 3;
    if (team >= 3 * D + 1 && team <= n)
        return 4;
    return 0;
}

StandingsText standingsGroupOf(const LeagueData& d, int period, int group)
{
    const StandingsShape s = standingsShapeOf(d);
    int first = 0, last = 0;
    StandingsText rows(kEntries);
    if (!standingsGroupTeams(s, group, first, last))
        return rows;
    const bool wildCard = group == 3 || group == 6;
    int count = 0;
    for (int team = first; team <= last; ++team) {
        if (count >= kEntries)
            raiseError(9);
        rows[count++] = lineOf(d, s, period, team);
    }
    int N = wildCard ? s.teams / 2 : s.perDivision;
    N = std::clamp(N, 0, kEntries);
    rankLines(d, period, rows, N);

    if (wildCard) {
        // the two division leaders themselves leave the race
        const int divisionGroups[2] = {group == 3 ? 1 : 4, group == 3 ? 2 : 5};
        for (int divisionGroup : divisionGroups) {
            const StandingsText division = standingsGroupOf(d, period, divisionGroup);
            const int leader = division[0].hasRecord() ? division[0].team : 0;
            for (StandingsLine& e : rows)
                if (e.hasRecord() && e.team == leader)
                    e = removalMarker();
        }
        sortDescending(rows, N);
        const int contenders = kContenders;
        const int w1 = rows[0].w, l1 = rows[0].l;
        for (int k = 1; k < contenders; ++k) {
            if (!rows[k].hasRecord())
                continue;
            const double g = ((rows[k].l - l1) + (w1 - rows[k].w)) / 2.0;
            const int left = d.gSeasonGames - (rows[k].w + rows[k].l);
            if (left < g)
                rows[k] = removalMarker();
        }
        // every dropped club falls below the contenders that stay
        sortDescending(rows, contenders);
        N = contenders;
    }

    const int w1 = rows[0].w, l1 = rows[0].l;
    for (int r = 0; r < N; ++r) {
        if (!rows[r].hasRecord())
            continue;
        double x = (rows[r].l - l1) + (w1 - rows[r].w);
        if (r > 0)
            x /= 2;
        rows[r].gb = gamesBehindText(x);
    }
    return rows;
}

int standingsGroupRowCount(const StandingsShape& s, int group, const StandingsText& rows)
{
    if (group != 3 && group != 6)
        return std::min(s.perDivision, static_cast<int>(rows.size()));
    int c = 0;
    const int most = std::min(s.teams / 2, static_cast<int>(rows.size()));
    while (c < most && rows[c].hasRecord())
        ++c;
    return c;
}

int standingsMagicNumber(const LeagueData& d, const StandingsText& rows, int rowCount)
{
    if (rowCount < 2 || rows.size() < 2)
        return -1;
    const int m = 1 + d.gSeasonGames - rows[0].w - rows[0].t - rows[1].l - rows[1].t;
    return std::max(0, m);
}

std::vector<std::string> playoffSeedsOf(const LeagueData& d)
{
    std::vector<std::string> seeds = splitText(numberedField(d.gLeagueInfo.get(1), 2, ':'), '|');
    seeds.resize(6);
    return seeds;
}

std::string standingsClinchMarkOf(const LeagueData& d, int group, const StandingsText& rows, int place, int magic,
                                  int period)
{
    std::string mark;
    if (place == 1 && magic < 1)
        mark = "x-";
    // the seeds are this season's: the previous season's rows carry none of them
    if (period != 1)
        return mark;
    const int played = d.gTeamRecord.get(1, 1, 1) + d.gTeamRecord.get(1, 1, 2) + d.gTeamRecord.get(1, 1, 3);
    if (played < d.gSeasonGames || standingsShapeOf(d).divisions <= 2)
        return mark;
    if (place < 1 || place > static_cast<int>(rows.size()))
        return mark;
    const std::string& club = rows[place - 1].name;
    const std::vector<std::string> seeds = playoffSeedsOf(d);
    struct SeedMark {
        int seed; // 1 to 6
        const char* mark;
    };
    std::vector<SeedMark> order;
    switch (group) {
    case 1:
    case 2: order = {{1, "b-"}, {2, "z-"}, {3, "w-"}}; break;
    case 4:
    case 5: order = {{4, "b-"}, {5, "z-"}, {6, "w-"}}; break;
    case 3: order = {{3, "w-"}}; break;
    case 6: order = {{6, "w-"}}; break;
    default: break;
    }
    for (const SeedMark& m : order)
        if (club == seeds[m.seed - 1])
            mark = m.mark;
    return mark;
}

int standingsFill(int group, int statsScope)
{
    gStandingsText.assign(kEntries, StandingsLine{});
    try {
        standingsStoreDefaults(gLeague);
        gStandingsText = standingsGroupOf(gLeague, standingsPeriod(statsScope), group);
        return 1;
    } catch (...) {
        const int err = currentErrorNumber();
        int first = 0, last = 0;
        standingsGroupTeams(standingsShapeOf(gLeague), group, first, last);
        showBox("", "", "ERR=" + std::to_string(err) + "\nDIV=" + std::to_string(group) + "\nX=" +
                            std::to_string(first) + "\nY=" + std::to_string(last));
        reportTrappedError(err, "standingsFill");
        return 0;
    }
}

std::string standingsClinchMark(int group, int place, int magic)
{
    return standingsClinchMarkOf(gLeague, group, gStandingsText, place, magic);
}
