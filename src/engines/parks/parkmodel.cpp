// The historical park model table, built once, and its lookup with the city,
// league, era and Negro-league stand-ins.
#include "engines/parks/parkmodel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engines/parks/parkmodel_rows.h"
#include "frame/tables.h"
#include "platform/strings.h"
#include "platform/textvalue.h"

namespace {

constexpr int kLeagues = 14, kCities = 68, kVersions = 16;

// A row's place in the table as one number, league first.
constexpr int placeOf(int league, int city, int version) { return (league * kCities + city) * kVersions + version; }

// The table's rows by their place, in order: a few hundred of its 15 232
// places hold a row, so only those are kept (a full table of texts took half
// a megabyte, written at its first use).
struct ModelRow {
    int place;
    std::string text;
};
const std::vector<ModelRow>& table()
{
    static const std::vector<ModelRow> built = [] {
        std::vector<ModelRow> rows;
        for (const ParkModelEntry& e : parkModelEntries())
            rows.push_back({placeOf(e.league, e.city, e.version), e.row});
        // a later entry for the same place replaces an earlier one
        std::stable_sort(rows.begin(), rows.end(), [](const ModelRow& a, const ModelRow& b) { return a.place < b.place; });
        std::vector<ModelRow> kept;
        for (ModelRow& r : rows) {
            if (!kept.empty() && kept.back().place == r.place)
                kept.back() = std::move(r);
            else
                kept.push_back(std::move(r));
        }
        return kept;
    }();
    return built;
}

bool coversYear(const std::string& row, int year)
{
    int first = 0, last = 0;
    parkModelSeasons(row, first, last);
    return first <= year && year <= last;
}

bool holdsJpg(const std::string& row) { return row.find(".jpg") != std::string::npos; }

// The city's code and number as the lookup reports them: "BAL,4".
std::string cityRecordText(int city)
{
    return trimBlanks(numberedField(gCityTable.value(city), 1, '|')) + "," + std::to_string(city);
}

// A Negro-league row in mode 1 that names a picture but lacks its model data.
bool lacksModelData(const std::string& row)
{
    return lowerAscii(row).find(".jpg") != std::string::npos &&
           (numberedField(row, 3, '|') == "?" || numberedField(row, 4, '|') == "?" ||
            numberedField(row, 6, '|') == "?" || numberedField(row, 9, '|').empty());
}

std::string nearestOf(int league, int cityFrom, int cityTo, int year)
{
    int best = 999999;
    std::string found;
    for (int city = cityFrom; city <= cityTo; ++city)
        for (int version = 1; version < kVersions; ++version) {
            const std::string& row = parkModelRow(league, city, version);
            if (row.empty())
                continue;
            int first = 0, last = 0;
            parkModelSeasons(row, first, last);
            if (first <= 0 || last <= 0)
                continue;
            const int distance = year < first ? first - year : year > last ? year - last : 0;
            if (distance < best) {
                best = distance;
                found = row;
            }
        }
    return found;
}

} // namespace

const std::string& parkModelRow(int league, int city, int version)
{
    static const std::string none;
    if (league < 0 || league >= kLeagues || city < 1 || city >= kCities || version < 1 || version >= kVersions)
        return none;
    const std::vector<ModelRow>& rows = table();
    const int place = placeOf(league, city, version);
    const auto it = std::lower_bound(rows.begin(), rows.end(), place, [](const ModelRow& r, int p) { return r.place < p; });
    return it != rows.end() && it->place == place ? it->text : none;
}

void parkModelSeasons(const std::string& row, int& first, int& last)
{
    const std::string seasons = numberedField(row, 1, '|');
    first = static_cast<int>(roundHalfEven(valText(numberedField(seasons, 1, '-'))));
    last = static_cast<int>(roundHalfEven(valText(numberedField(seasons, 2, '-'))));
}

std::string parkModelCityFallback(int league, int city, int year)
{
    const std::string row = nearestOf(league, city, city, year);
    if (row.empty())
        return {};
    return row + "|^No exact model is available for this park/year. The closest available model for this city is "
                 "shown. Park tendencies remain based on the actual historical park.";
}

std::string parkModelLeagueFallback(int league, int year)
{
    const std::string row = nearestOf(league, 1, kCities - 1, year);
    if (row.empty())
        return {};
    return row + "|^No exact model is available for this park/year. The closest available model from the same "
                 "league is shown. Park tendencies remain based on the actual historical park.";
}

std::string parkModelEraFallback(int year)
{
    if (year < 1900)
        return "1893-1915|West_Side_Grounds_1894.jpg|149.0|Huge|16,000|?|340-443-448-365-316|^No exact model is "
               "available. A deterministic 19th-century era fallback is shown.";
    if (year <= 1939)
        return "1920-1948|Rickwood_Field_I.jpg|148|25|10,800|85|470-x-500-x-335|BIR01|12-12-12-12-12|NNE|^No "
               "exact model is available. A deterministic classic-era fallback is shown.";
    if (year <= 1969)
        return "1954-1979|Cleveland_Stadium_1954.jpg|112.3|39.5|74,000|60|320-380-410-380-320|^No exact model is "
               "available. A deterministic postwar-era fallback is shown.";
    if (year <= 1989)
        return "1973-1994|Royals_Stadium_1991.jpg|118.5|22|40,625|45|330-375-400-375-330|^No exact model is "
               "available. A deterministic multi-purpose-era fallback is shown.";
    return "1992-2025|Camden_Yards_1992.jpg|108.1|23.6|48,262|54|333-364-410-373-318|^No exact model is available. "
           "A deterministic modern-era fallback is shown.";
}

std::string parkModelNegroFallback(int city)
{
    switch (city) {
    case 6:
    case 53:
        return "1920-1948|Ebbets_Field_1935.jpg|88|19.5|31,902|64|348-?-393-352-297|NYC15|10-10-10-38-38|NE|";
    case 3:
        return "1939-1939|Ponce_de_Leon_Park.jpg|142|24|14,000|65|365-420-462-450-321|ATL04|17-10-10-12-24|ENE|";
    case 4:
        return "1920-1948|Terrapin_Park.jpg|99.5|16.5|14,000|62|290-?-412-?-313|BAL10|12-12-12-12-12|NE|";
    case 9:
    case 25:
        return "1920-1948|Comiskey_Park_1927.jpg|118.5|29|51,080|67|352-370-440-370-352|0-9-1927-CHI10|9-9-9-9-9|NE|";
    case 10:
    case 19:
    case 66:
        return "1920-1948|Crosley_Field_1930.jpg|106|19|20,000|55|339-365-393-375-383|1-10-1930-CIN07|14-14-12-12-12|"
               "NE|";
    case 11:
    case 52:
    case 55:
        return "1920-1948|League_Park_1930.jpg|111.2|29.6|21,414|60|375-460-420-340-290|0-11-1930-CLE06|5-5-20-40-40|"
               "ENE|";
    case 13:
        return "1920-1948|Navin_Field_1926.jpg|122|21|33,000|70|341-x-467-x-371|0-13-1926-DET04|12-12-12-12-12|NW|";
    case 20:
    case 40:
        return "1920-1948|Sportsmans_Park_1926.jpg|109|33|33,000|75|351-379-430-354-310|1-49-1926-STL07|8-8-8-8-8|ENE|";
    case 28:
    case 30:
        return "1920-1948|Polo_Grounds_1944.jpg|104.5|24|55,000|65|279-450-483-449-258|NYC14|16-16-60-12-12|NNW|";
    case 32:
        return "1920-1948|Shibe_Park_1960.jpg|108.7|29.2|33,000|64|334-400-447-405-329|1-32-1960-PHI11|12-0-8-0-32|ENE|";
    case 33:
        return "1920-1948|Forbes_Field_1947.jpg|118|33|35,000|75|335-355-457-375-300|1-33-1947-PIT06|8-12-28-12-12|ENE|";
    case 48:
    case 49:
        return "1920-1948|National_Park.jpg|121|31.7|27,410|61|407-x-421-x-320|WAS09|11-11-11-30-30|ESE|";
    case 51:
    case 67:
        return "1928-1951|Yankee_Stadium_1928.jpg|124|32|67,000|80|301-402-460-350-295|0-30-1928-NYC16|5-5-7-7-5|NNE|";
    case 60:
        return "1946-1947|Russwood_Field.jpg|119.9|23.5|11,000|37|424-375-366-360-301|9-60-1946-MEM03|14-12-12-12-14|"
               "NNE|";
    case 22:
    case 58:
    case 59:
    case 61:
    case 62:
    case 64:
        return "1924-1930|Rickwood_Field_I.jpg|148|25|10,800|85|470-x-500-x-335|BIR01|12-12-12-12-12|NNE|";
    default:
        return {};
    }
}

ParkModelLookup parkModelLookup(int league, int city, int year, int noFallback, const std::string& teamCode, int mode)
{
    ParkModelLookup out;
    if (league < 0 || league > 13 || city < 1 || city > 67) {
        out.row = parkModelEraFallback(year);
        return out;
    }
    if (league >= 7) {
        if (league == 8 && city == 30 && year >= 1947 && year <= 1948) {
            const std::string code = trimBlanks(teamCode);
            if (code == "NYC" || code == "NBY") {
                out.recordText = cityRecordText(city);
                out.row = code == "NYC" ? "1947-1948|Polo_Grounds_1944.jpg|104.5|24|55,000|65|279-450-483-449-258|"
                                          "NYC14|16-16-60-12-12|NNW|"
                                        : "1947-1948|Yankee_Stadium_1928.jpg|124|32|67,000|80|301-402-460-350-295|"
                                          "0-30-1928-NYC16|5-5-7-7-5|NNE|";
                return out;
            }
        }
        for (int version = 1; version < kVersions; ++version) {
            const std::string& row = parkModelRow(league, city, version);
            if (row.empty() || (mode == 0 && !holdsJpg(row)) || !coversYear(row, year))
                continue;
            out.recordText = cityRecordText(city);
            const std::string stand = mode == 1 && lacksModelData(row) ? parkModelNegroFallback(city) : std::string();
            out.row = stand.empty() ? row : stand;
            return out;
        }
        const std::string stand = parkModelNegroFallback(city);
        if (!stand.empty()) {
            out.recordText = cityRecordText(city);
            out.row = stand + "^" + numberedField(parkModelRow(league, city, 1), 2, '|') +
                      " is unavailable. The closest fallback park is shown.";
            return out;
        }
        out.unlocated = true;
    }
    for (int version = 1; version < kVersions; ++version) {
        const std::string& row = parkModelRow(league, city, version);
        if (!row.empty() && coversYear(row, year)) {
            out.recordText = cityRecordText(city);
            out.row = row;
            return out;
        }
    }
    if (noFallback > 0)
        return out;
    out.row = parkModelCityFallback(league, city, year);
    if (out.row.empty())
        out.row = parkModelLeagueFallback(league, year);
    if (out.row.empty())
        out.row = parkModelEraFallback(year);
    return out;
}
