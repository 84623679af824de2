// The League Parks list and the owner's park panel.
#include "engines/parks/leagueparks.h"

#include <algorithm>
#include <array>

#include "platform/strings.h"
#include "platform/textvalue.h"

namespace {

using namespace parkconfig;

std::string twoPlaces(double v) { return maskText(v, "0.00"); }

double factorItem(const std::string& park, int item) { return valText(numberedField(park, item, ',')) / 100.0; }

struct Grouping {
    std::vector<std::string> captions;
    std::vector<int> lastTeams;
    int divisionSize = 0, leagueSize = 0;
};

Grouping groupingOf(const LeagueParksInputs& in)
{
    Grouping g;
    if (in.divisions == 2) {
        g.captions = {"AMERICAN", "NATIONAL"};
        g.lastTeams = {8, 16};
        g.divisionSize = 8;
        g.leagueSize = 16;
        return g;
    }
    if (in.divisions != 4 || (in.teamsPerDivision != 6 && in.teamsPerDivision != 4))
        return g;
    const int n = in.teamsPerDivision;
    g.lastTeams = {n, 2 * n, 3 * n, 4 * n};
    g.divisionSize = n;
    g.leagueSize = 4 * n;
    const std::string names = numberedField(in.divisionInfo, 2, ':');
    if (names.find('|') != std::string::npos) {
        for (int k = 1; k <= 4; ++k)
            g.captions.push_back(upperAscii(numberedField(names, k, '|')));
    } else {
        g.captions = {"A.L. EAST", "A.L. WEST", "N.L. EAST", "N.L. WEST"};
    }
    return g;
}

std::string at(const std::vector<std::string>& v, int i)
{
    return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<size_t>(i)] : std::string();
}

// Each value above 0 as a blank (the number's sign place), the number and an
// apostrophe: " 330'"; every position after the first preceded by " - ", so
// " 330' -  400'". A value of 0 or less writes nothing, its " - " neither.
std::string joinedFeet(const int16_t* values, int count)
{
    std::string out;
    for (int i = 0; i < count; ++i) {
        if (values[i] <= 0)
            continue;
        out += (i == 0 ? " " : " -  ") + std::to_string(values[i]) + "'";
    }
    return out;
}

bool hasDigit(const std::string& s) { return std::any_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }); }

} // namespace

const char* const kLeagueParksColumns =
    "Park Name{26}{L}|Year{7}{C}|Hr-Lf{7}{C}|Hr-Rf{7}{C}|2B{7}{C}|3B{7}{C}|TPF{7}{C}|Occupant{30}{L}";
// each column as wide as its title and figures, so that the run factor shows
// in the list's width beside the others
const char* const kParkFactorColumns =
    "Batters{9}{L}|HR{5}{R}|AVG{5}{R}|1B{5}{R}|2B{5}{R}|3B{5}{R}|BB{5}{R}|SO{5}{R}|RUN FACTOR{11}{R}|{40}{L}";
const char* const kClimateColumns =
    "Month{11}{L}|Mean Temp{11}{R}|Prevailing Wind{L}{C}|Wind Spd (mph){14}{R}|{40}{L}";

std::vector<std::vector<std::string>> leagueParksRows(const LeagueParksInputs& in)
{
    const Grouping g = groupingOf(in);
    const int teams = static_cast<int>(in.teamParks.size()) - 1;
    // the five shown factors: the items of the park text in column order
    const int items[5] = {8, 9, 6, 7, 10};
    std::array<std::array<double, 5>, 6> sums{}; // divisions 1 to 4, the league in slot 5
    std::vector<std::vector<std::string>> rows;
    size_t division = 0;
    for (int t = 1; t <= teams && rows.size() < kLeagueParksMaxRows; ++t) {
        const std::string& park = in.teamParks[static_cast<size_t>(t)];
        if (park.empty())
            break;
        std::vector<std::string> row = {numberedField(park, 1, ','), numberedField(park, 2, ',')};
        for (int k = 0; k < 5; ++k) {
            const double f = factorItem(park, items[k]);
            row.push_back(twoPlaces(f));
            if (division < 4)
                sums[division + 1][static_cast<size_t>(k)] += f;
            sums[5][static_cast<size_t>(k)] += f;
        }
        row.push_back(at(in.teamNames, t));
        rows.push_back(std::move(row));
        if (division < g.lastTeams.size() && t == g.lastTeams[division]) {
            std::vector<std::string> average = {at(g.captions, static_cast<int>(division)), ""};
            for (int k = 0; k < 5; ++k)
                average.push_back(twoPlaces(sums[division + 1][static_cast<size_t>(k)] / g.divisionSize));
            average.push_back("");
            rows.push_back(std::move(average));
            if (division + 1 == g.lastTeams.size()) {
                std::vector<std::string> league = {"LEAGUE", ""};
                for (int k = 0; k < 5; ++k)
                    league.push_back(twoPlaces(sums[5][static_cast<size_t>(k)] / g.leagueSize));
                league.push_back("");
                rows.push_back(std::move(league));
            }
            rows.push_back(std::vector<std::string>(8));
            ++division;
        }
    }
    return rows;
}

OwnParkDetails ownParkDetails(const ParkConfigRecord* park, const std::vector<std::string>& cityTable)
{
    OwnParkDetails d;
    const char* captions[3] = {"Lefties", "Righties", "Totals"};
    const Side sides[3] = {Left, Right, All};
    for (int r = 0; r < 3; ++r) {
        std::vector<std::string> row(9);
        row[0] = captions[r];
        row[8] = "-";
        if (park) {
            for (int s = HR; s <= SO; ++s) {
                const int v = park->statFactors[static_cast<size_t>(s)][sides[r]];
                if (v > 0)
                    row[static_cast<size_t>(s + 1)] = twoPlaces(v / 100.0);
            }
            if (r == 2)
                row[8] = park->runFactor > 0 ? twoPlaces(park->runFactor / 100.0) : "";
        }
        d.factors.push_back(std::move(row));
    }
    if (!park)
        return d;
    const ParkConfigRecord& p = *park;
    d.location = p.cityIndex >= 0 && p.cityIndex < static_cast<int>(cityTable.size())
                     ? numberedField(cityTable[static_cast<size_t>(p.cityIndex)], 2, '|')
                     : std::string();
    if (!p.surface.empty())
        d.surface = p.surface == "N" ? "Natural" : p.surface == "A" ? "Artificial" : "";
    if (!p.cover.empty())
        d.cover = p.cover == "O" ? "Open" : p.cover == "R" ? "Retractable" : p.cover == "D" ? "Dome" : "";
    if (!p.foulTerritory.empty()) {
        const std::string f = trimBlanks(p.foulTerritory);
        d.foulTerritory = f == "L" ? "Large" : f == "N" ? "Neutral" : f == "S" ? "Small" : f;
    }
    d.faces = p.faces;
    if (p.games > 0)
        d.games = std::to_string(p.games);
    d.fairTerritory = p.fairTerritory;
    if (p.backstop > 0)
        d.backstop = std::to_string(p.backstop) + "'";
    std::string code = p.leagueCode;
    code.resize(3, ' ');
    d.leagueYear = code + " - " + maskText(p.year, "0000");
    d.fences = "Fence Heights (LF to RF): " + joinedFeet(p.fenceHeights.data(), 5);
    d.dimensions = "Dimensions (LF to RF): " + joinedFeet(p.distances.data(), 11);
    return d;
}

void applyModelTerritory(OwnParkDetails& d, const std::string& modelRow)
{
    const std::string fair = numberedField(modelRow, 3, '|'), foul = numberedField(modelRow, 4, '|');
    if (!hasDigit(d.fairTerritory) && fair != "?")
        d.fairTerritory = fair;
    if (!hasDigit(d.foulTerritory) && foul != "?")
        d.foulTerritory = foul;
}

std::string ownParkTitle(const std::string& teamPark)
{
    return upperAscii(numberedField(teamPark, 1, ',') + " - " + numberedField(teamPark, 2, ','));
}
