// The pennant race's day tables and its list for one day (standings_race.h).
#include "engines/stats/standings_race.h"

#include <algorithm>

#include "platform/strings.h"
#include "platform/textvalue.h"

namespace {

int countOf(const std::string& text, char c) { return static_cast<int>(std::count(text.begin(), text.end(), c)); }

// "W 5 - 3": the result letter and the score of one game, from the items of fields 5 and 6.
std::string gameText(const std::string& entry, int item)
{
    const std::string result = numberedField(numberedField(entry, 5, ','), item, '|');
    const std::string score = numberedField(numberedField(entry, 6, ','), item, '|');
    return result + " " + numberedField(score, 1, '-') + " - " + numberedField(score, 2, '-');
}

bool dayCounts(const LeagueData& d, const std::string& entry, int day)
{
    const std::string date = d.gDayDate.get(day);
    if (date.empty() || date.rfind("Oct", 0) == 0)
        return false;
    if (textToInt(numberedField(numberedField(entry, 2, ','), 1, '@')) <= 0)
        return false;
    const std::string record = numberedField(entry, 7, ',');
    return textToInt(numberedField(record, 1, '-')) + textToInt(numberedField(record, 2, '-')) > 0;
}

// The percentage of a club with its wins and losses; 0.000 without decisions.
std::string racePct(int w, int l) { return maskText(w + l > 0 ? static_cast<double>(w) / (w + l) : 0.0, "0.000"); }

std::string rightAligned(int v, int width)
{
    std::string s = std::to_string(v);
    return s.size() < static_cast<size_t>(width) ? std::string(width - s.size(), ' ') + s : s;
}

struct DivisionPlace {
    int firstClub, column, headerRow;
};

std::vector<DivisionPlace> divisionPlaces(const StandingsShape& s)
{
    const int n = s.teams;
    if (s.divisions == 4)
        return {{1, 1, 1}, {n / 4 + 1, 1, 10}, {n / 2 + 1, 3, 1}, {(n / 4) * 3 + 1, 3, 10}};
    if (s.divisions == 2)
        return {{1, 1, 1}, {s.perDivision + 1, 3, 1}};
    return {};
}

} // namespace

RaceResult raceResultOf(const std::string& entry)
{
    RaceResult r;
    const int doubles = countMarker(entry, "(2)");
    if (doubles > 1)
        return r;
    if (doubles == 1) {
        const std::string text = gameText(entry, 1) + ", " + gameText(entry, 2);
        r.w = countOf(text, 'W');
        r.l = countOf(text, 'L');
        r.t = countOf(text, 'T');
        return r;
    }
    const std::string text = gameText(entry, 1);
    if (countOf(text, 'W') > 0)
        r.w = countOf(text, 'W');
    else if (countOf(text, 'L') > 0)
        r.l = countOf(text, 'L');
    else
        r.t = countOf(text, 'T');
    return r;
}

RaceTables raceTablesOf(const LeagueData& d)
{
    RaceTables tables;
    const int teams = std::min(d.gNumTeams, 24);
    for (int i = 1; i <= teams; ++i) {
        int w = 0, l = 0, t = 0;
        for (int j = 1; j <= kRaceDays; ++j) {
            const std::string entry = d.gScheduleText.get(i, j);
            if (dayCounts(d, entry, j)) {
                const RaceResult r = raceResultOf(entry);
                w += r.w;
                l += r.l;
                t += r.t;
            }
            tables.wins[i][j] = w;
            tables.losses[i][j] = l;
            tables.ties[i][j] = t;
        }
    }
    return tables;
}

std::string RaceEntry::sortText() const
{
    return pct + "," + name + ", " + std::to_string(w) + ", " + std::to_string(l) + ", " + std::to_string(t);
}

std::vector<RaceEntry> raceDivisionOf(const LeagueData& d, const RaceTables& tables, int day, int firstClub, int clubs)
{
    std::vector<RaceEntry> out;
    day = std::clamp(day, 0, kRaceDays);
    for (int team = firstClub; team < firstClub + clubs && team <= 24; ++team) {
        if (team < 1)
            continue;
        RaceEntry e;
        e.team = team;
        e.name = d.gTeamName.get(team);
        e.w = tables.wins[team][day];
        e.l = tables.losses[team][day];
        e.t = tables.ties[team][day];
        e.pct = racePct(e.w, e.l);
        out.push_back(e);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const RaceEntry& a, const RaceEntry& b) { return a.sortText() > b.sortText(); });
    if (out.empty())
        return out;
    const int w1 = out[0].w, l1 = out[0].l;
    for (size_t k = 0; k < out.size(); ++k) {
        double x = (out[k].l - l1) + (w1 - out[k].w);
        if (k > 0)
            x /= 2;
        out[k].gb = x <= 0 ? std::string("   -") : maskText(x, "* .0");
    }
    return out;
}

std::string raceHeaderText()
{
    return std::string(30, ' ') + "  W -  L  T   Pct    GB";
}

std::string raceClubText(const RaceEntry& e)
{
    std::string name = e.name;
    if (name.size() < 30)
        name += std::string(30 - name.size(), ' ');
    return name + rightAligned(e.w, 3) + " -" + rightAligned(e.l, 3) + " " + " " + std::to_string(e.t) + " " + e.pct +
           "  " + e.gb;
}

RaceList pennantRaceListOf(const LeagueData& d, const RaceTables& tables, int day)
{
    RaceList list;
    const StandingsShape s = standingsShapeOf(d);
    for (const DivisionPlace& place : divisionPlaces(s)) {
        std::vector<RaceEntry> today = raceDivisionOf(d, tables, day, place.firstClub, s.perDivision);
        if (day > 1) {
            const std::vector<RaceEntry> before = raceDivisionOf(d, tables, day - 1, place.firstClub, s.perDivision);
            for (size_t k = 0; k < before.size(); ++k)
                for (size_t now = 0; now < today.size(); ++now)
                    if (today[now].team == before[k].team && today[now].l > 0)
                        today[now].move = now > k ? 'D' : now < k ? 'U' : ' ';
        }
        if (place.headerRow < RaceList::kRows)
            list.text[place.headerRow][place.column] = raceHeaderText();
        for (size_t k = 0; k < today.size(); ++k) {
            const int row = place.headerRow + 1 + static_cast<int>(k);
            if (row >= RaceList::kRows)
                break;
            list.text[row][place.column] = raceClubText(today[k]);
            list.mark[row][place.column - 1] = today[k].move == 'U' ? 1 : today[k].move == 'D' ? -1 : 0;
        }
    }
    return list;
}
