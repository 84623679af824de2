// The standings' display rows, their layout and the lookups by team
// (standings_rows.h).
#include "engines/stats/standings_rows.h"

#include <algorithm>
#include <functional>

#include "engines/stats/standings.h"
#include "platform/strings.h"

StandingsRows gStandingsRows;
int gStandingsHighlight = 0;

namespace {

constexpr int kFirstTop = 10;
constexpr int kLeagueGap = 22;
constexpr int kContentTail = 12;

StandingsRow titleRow(int kind, int group, const std::string& title)
{
    StandingsRow r;
    r.kind = kind;
    r.group = group;
    r.title = title;
    return r;
}

bool isDivisionGroup(int group) { return group == 1 || group == 2 || group == 4 || group == 5; }

// Computes a group into its entries; false when it failed.
using GroupFill = std::function<bool(int group, StandingsText& text)>;

// Appends one group; the number of its team rows (0: nothing appended).
int groupRows(const LeagueData& d, const GroupFill& fill, int period, int group, const std::string& title,
              StandingsRows& rows)
{
    StandingsText text;
    if (group < 1 || group > 6 || !fill(group, text))
        return 0;
    const int count = standingsGroupRowCount(standingsShapeOf(d), group, text);
    const int magic = standingsMagicNumber(d, text, count);
    rows.push_back(titleRow(StandingsRow::GroupTitle, group, title));
    rows.push_back(titleRow(StandingsRow::Header, group, ""));
    for (int i = 1; i <= count; ++i) {
        const StandingsLine& e = text[i - 1];
        StandingsRow r;
        r.kind = StandingsRow::Team;
        r.group = group;
        r.team = e.team;
        r.name = e.name;
        r.w = e.w;
        r.l = e.l;
        r.t = e.t;
        r.pct = e.pct;
        r.gb = trimBlanks(e.gb);
        r.streak = e.streak;
        r.homeW = e.homeW;
        r.homeL = e.homeL;
        r.roadW = e.roadW;
        r.roadL = e.roadL;
        r.last10 = e.last10;
        r.mark = standingsClinchMarkOf(d, group, text, i, magic, period);
        r.magic = i == 1 ? magic : -1;
        rows.push_back(r);
    }
    return count;
}

} // namespace

int standingsRowHeight(int kind)
{
    switch (kind) {
    case StandingsRow::LeagueTitle: return 42;
    case StandingsRow::GroupTitle: return 34;
    case StandingsRow::Header: return 28;
    case StandingsRow::Team: return 29;
    case StandingsRow::Legend: return 108;
    default: return 0;
    }
}

namespace {

bool buildRows(const LeagueData& d, const GroupFill& fill, int period, StandingsRows& rows)
{
    rows.clear();
    struct Part {
        int group; // 0 a league title
        const char* title;
    };
    static const std::vector<Part> kFour = {
        {0, "AMERICAN LEAGUE"}, {1, "EAST"}, {2, "WEST"}, {3, "AMERICAN WILD CARD"},
        {0, "NATIONAL LEAGUE"}, {4, "EAST"}, {5, "WEST"}, {6, "NATIONAL WILD CARD"},
    };
    static const std::vector<Part> kTwo = {
        {0, "AMERICAN LEAGUE"}, {1, "STANDINGS"}, {0, "NATIONAL LEAGUE"}, {2, "STANDINGS"}};
    const int divisions = standingsShapeOf(d).divisions;
    if (divisions != 2 && divisions != 4)
        return false;
    for (const Part& p : divisions == 4 ? kFour : kTwo) {
        if (p.group == 0)
            rows.push_back(titleRow(StandingsRow::LeagueTitle, 0, p.title));
        else if (groupRows(d, fill, period, p.group, p.title, rows) < 1)
            return false;
    }
    rows.push_back(titleRow(StandingsRow::Legend, 0, ""));
    standingsRowsLayout(rows);
    return true;
}

} // namespace

bool standingsRowsOf(const LeagueData& d, int period, StandingsRows& rows)
{
    return buildRows(
        d,
        [&](int group, StandingsText& text) {
            text = standingsGroupOf(d, period, group);
            return true;
        },
        period, rows);
}

int standingsRowsLayout(StandingsRows& rows)
{
    int y = kFirstTop;
    bool firstTitle = true;
    for (StandingsRow& r : rows) {
        if (r.kind == StandingsRow::LeagueTitle) {
            if (!firstTitle)
                y += kLeagueGap;
            firstTitle = false;
        }
        r.yTop = y;
        y += standingsRowHeight(r.kind);
        r.yBottom = y - 1;
    }
    return y + kContentTail;
}

int standingsRowOfTeam(const StandingsRows& rows, int team)
{
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].kind == StandingsRow::Team && isDivisionGroup(rows[i].group) && rows[i].team == team)
            return static_cast<int>(i);
    return -1;
}

int standingsPlaceOfTeam(const StandingsRows& rows, int team)
{
    const int at = standingsRowOfTeam(rows, team);
    if (at < 0)
        return 0;
    int place = 0;
    for (int i = at; i >= 0 && rows[i].kind == StandingsRow::Team; --i)
        ++place;
    return place;
}

int scrollClamped(int position, int content, int page)
{
    return std::clamp(position, 0, std::max(0, content - page));
}

int standingsScrollOfTeam(const StandingsRows& rows, int team, int content, int page)
{
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].kind != StandingsRow::Team || rows[i].team != team)
            continue;
        for (size_t j = i + 1; j-- > 0;)
            if (rows[j].kind == StandingsRow::LeagueTitle)
                return scrollClamped(rows[j].yTop - 3, content, page);
        return 0;
    }
    return 0;
}

void standingsRowsClear()
{
    gStandingsRows.clear();
    gStandingsHighlight = gLeague.gMyTeam;
}

int standingsRowsBuild(int statsScope)
{
    standingsRowsClear();
    standingsStoreDefaults(gLeague);
    const bool built = buildRows(
        gLeague,
        [&](int group, StandingsText& text) {
            if (standingsFill(group, statsScope) == 0)
                return false;
            text = gStandingsText;
            return true;
        },
        standingsPeriod(statsScope), gStandingsRows);
    gStandingsHighlight = gLeague.gMyTeam;
    return built ? static_cast<int>(gStandingsRows.size()) : 0;
}
