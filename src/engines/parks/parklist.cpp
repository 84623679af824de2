// The park marketplace list, its filter, the park profile and the climate list.
#include "engines/parks/parklist.h"

#include <array>
#include <cmath>

#include "engines/parks/parknarrative.h"
#include "leaguedata/seasons.h"
#include "platform/strings.h"
#include "platform/textvalue.h"

namespace {

using namespace parkconfig;


std::string factorText(int value) { return maskText(value / 100.0, "0.00"); }

std::string dashOrNumber(int value) { return value > 0 ? std::to_string(value) : "-"; }

std::string codeOf(const std::vector<std::string>& table, int n)
{
    return n >= 0 && n < static_cast<int>(table.size()) ? fieldOfText(table[static_cast<size_t>(n)], 1, '|')
                                                        : std::string();
}

int numberOf(const std::string& text) { return static_cast<int>(valText(trimBlanks(text))); }

} // namespace

const char* const kParkListColumns =
    "Year{7}{L}|Lg{5}{C}|City{6}{C}|Name{18}{L}|Typ{6}{C}|Surf{6}{C}|Hr-Lf{6}{C}|Hr-Cf{6}{C}|Hr-Rf{6}{C}|2B{5}{C}|"
    "3B{5}{C}|BKST'{7}{C}|LFL'{6}{C}|LFA'{6}{C}|CF'{6}{C}|RFA'{6}{C}|RFL'{6}{C}|Foul Gr{10}{L}|TPF{6}{R}|LF{5}{R}|"
    "SLF{5}{R}|LFA{5}{R}|LC{5}{R}|LCC{5}{R}|CF{5}{R}|RCC{5}{R}|RC{5}{R}|RFA{5}{R}|SRF{5}{R}|RF{5}{R}|LFW{5}{R}|"
    "LCW{5}{R}|CFW{5}{R}|RCW{5}{R}|RFW{5}{R}";

bool parkListValueColumn(int column)
{
    using namespace parklist;
    return column == Year || (column >= HrLeft && column < FoulGround) || (column > FoulGround && column < Columns);
}

ParkListRow parkListRow(const ParkConfigRecord& p, const std::vector<std::string>& histLeague,
                        const std::vector<std::string>& cityTable)
{
    const auto& d = p.distances;
    const auto factor = [&](Stat s, Side side) { return factorText(p.statFactors[s][side]); };
    ParkListRow row;
    row.reserve(parklist::Columns);
    row.push_back(maskText(p.year, "0000"));
    row.push_back(codeOf(histLeague, p.leagueIndex));
    row.push_back(codeOf(cityTable, p.cityIndex));
    row.push_back(trimTrailingBlanks(p.parkName));
    row.push_back(p.cover);
    row.push_back(p.surface);
    row.push_back(factor(HR, Right));
    row.push_back(factor(HR, All));
    row.push_back(factor(HR, Left));
    row.push_back(factor(Double, All));
    row.push_back(factor(Triple, All));
    row.push_back(std::to_string(p.backstop) + "'");
    // the five points of the short list: the alleys stand in for by the gaps when unmeasured
    const int points[5] = {d[0], d[2] > 0 ? d[2] : d[3], d[5], d[8] > 0 ? d[8] : d[7], d[10]};
    for (int v : points)
        row.push_back(std::to_string(v) + "'");
    row.push_back(p.foulTerritory);
    row.push_back(p.runFactor > 0 ? factorText(p.runFactor) : "1.00");
    for (int v : d)
        row.push_back(dashOrNumber(v));
    for (int v : p.fenceHeights)
        row.push_back(dashOrNumber(v));
    return row;
}

ParkListFill parkListFill(const std::vector<ParkConfigRecord>& records, const ParkListRules& rules,
                          const std::vector<std::string>& histLeague, const std::vector<std::string>& cityTable)
{
    ParkListFill out;
    const int teamLeague = numberOf(fieldOfText(rules.ownTeamCities, 1, '-'));
    const std::string teamCityItem = numberedField(rules.ownTeamCities, 2, '-');
    const int teamCity = numberOf(teamCityItem);
    const std::string ownYear = withoutBlanks(numberedField(rules.ownPark, 2, ','));
    const int ownLeague = numberOf(numberedField(rules.ownPark, 3, ','));
    const int ownCity = numberOf(numberedField(rules.ownPark, 4, ','));
    const int first = rangeFirst(rules.seasonSpan), last = rangeLast(rules.seasonSpan);
    // a league without stationary cities lists by season and league; one with
    // them lists the other seasons of the owner's city, while he still plays there
    const bool roaming = rules.teamCities.rfind("--", 0) == 0;
    const bool gate = roaming || (rules.teamCities != "--" && ownCity == teamCity);
    for (size_t i = 0; i < records.size(); ++i) {
        const ParkConfigRecord& p = records[i];
        const bool testA = trimBlanks(teamCityItem).empty() && p.year >= first && p.year <= last &&
                           p.leagueIndex == rules.leagueFilter && p.runFactor > 0;
        // (the year as its row's first cell shows it; the row itself made
        // only for a park that is listed)
        const std::string year = maskText(p.year, "0000");
        const bool testB = p.cityIndex == teamCity && year != ownYear && p.leagueIndex == teamLeague && p.runFactor > 0;
        if ((testA || testB) && gate)
            out.rows.push_back(parkListRow(p, histLeague, cityTable));
        if (withoutBlanks(year) == ownYear && p.leagueIndex == ownLeague && p.cityIndex == ownCity)
            out.ownParkRecord = static_cast<int32_t>(i + 1);
    }
    return out;
}

std::string parkListFilterLabel(const std::string& alias, const std::string& seasonSpan,
                                const std::string& leagueCodes)
{
    return alias + " League Park Filter: " + seasonSpan + ", " + replaceAll(leagueCodes, "|", "-") +
           ", All Qualifying Cities ";
}

int parkRowLeague(const ParkListRow& row, const std::vector<std::string>& histLeague)
{
    const std::string code = row.size() > 1 ? row[parklist::League] : std::string();
    for (int n = 0; n <= 13 && n < static_cast<int>(histLeague.size()); ++n)
        if (codeOf(histLeague, n) == code)
            return n;
    return 0;
}

int parkRowCity(const ParkListRow& row, const std::vector<std::string>& cityTable)
{
    const std::string code = row.size() > 2 ? row[parklist::City] : std::string();
    for (int n = 1; n <= 67 && n < static_cast<int>(cityTable.size()); ++n)
        if (codeOf(cityTable, n) == code)
            return n;
    return 0;
}

std::string parkModelNote(const std::string& modelRow)
{
    const std::string note = numberedField(modelRow, 8, '|');
    return trimChars(note, "^", "");
}

std::string parkProfileText(const ParkListRow& row)
{
    const auto cell = [&](int c) { return c < static_cast<int>(row.size()) ? row[static_cast<size_t>(c)] : ""; };
    const auto number = [&](int c) { return static_cast<float>(valText(cell(c))); };
    // the shape sentences read the five primary points, LF line, LC, CF, RC
    // and RF line, of the eleven measured ones
    std::string distances, fences;
    for (int k = 0; k < 5; ++k) {
        distances += (k ? "," : "") + cell(parklist::FirstDistance + kPrimaryDistance[k]);
        fences += (k ? "," : "") + cell(parklist::FirstFence + k);
    }
    const std::string narrative =
        parkShapeNarrative(distances, fences, number(parklist::HrLeft), number(parklist::HrRight),
                           number(parklist::Doubles), number(parklist::Triples), number(parklist::RunFactor));
    return "PARK PROFILE - " + upperAscii(cell(parklist::Name)) + " (" + cell(parklist::Year) + ")" + kCrLf + kCrLf +
           narrative;
}

std::string compassPoint(int point)
{
    static const std::array<const char*, 16> points = {"N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE",
                                                       "S", "SSW", "SW", "WSW", "W", "WNW", "NW", "NNW"};
    return point >= 1 && point <= 16 ? points[static_cast<size_t>(point - 1)] : "-";
}

ClimateList climateList(std::string_view csv, int city)
{
    static const char* const months[6] = {"April", "May", "June", "July", "August", "September"};
    ClimateList out;
    std::vector<std::string> fields;
    bool header = true;
    for (const std::string& raw : splitText(std::string(csv), '\n')) {
        const std::string line = trimCrLf(raw);
        if (header) {
            header = false;
            continue;
        }
        if (line.empty())
            continue;
        std::vector<std::string> f = splitText(line, ',');
        if (static_cast<int>(valText(f[0])) == city) {
            fields = std::move(f);
            out.found = true;
        }
    }
    fields.resize(21);
    for (int i = 0; i < 6; ++i) {
        if (!out.found) {
            out.rows.push_back({months[i], "", "", "", ""});
            continue;
        }
        const std::string& temp = fields[static_cast<size_t>(1 + i)];
        const std::string& wind = fields[static_cast<size_t>(7 + i)];
        out.rows.push_back({months[i], maskText(valText(temp), "00.0") + " F",
                            compassPoint(static_cast<int>(std::lround(valText(wind)))),
                            fields[static_cast<size_t>(13 + i)], ""});
    }
    out.caption = out.found ? "Local Climate for " + fields[19] + ", " + fields[20] : "Local Climate";
    return out;
}
