// The two schedule template tables and their access routine.
#include "engines/customleague/scheduletemplates.h"

#include <algorithm>
#include <vector>

#include "platform/strings.h"

namespace {

struct ScheduleTemplate {
    const char* name;
    const char* file;
    const char* description;
    int key;
    int divisions;
};

// Rows in key order (the tables are kept sorted by key).
const std::vector<ScheduleTemplate>& table(int teams)
{
    static const std::vector<ScheduleTemplate> sixteen = [] {
        std::vector<ScheduleTemplate> t = {
            {"16Tm 2Div 154G No Interleague Play", "HLX_16T_2x8_154G_DivHeavy.SCH",
             "Division opponents: 21-24 games per opponent. Longest home stand: 12 games. "
             "Longest road trip: 12 games. 0 Doubleheaders",
             100, 2},
            {"16Tm 2Div 154G 1918 MLB Template", "1918schedule.SCH",
             "Historical schedule based on the original 1918 major-league schedule. "
             "Division opponents: 22 games per opponent. Longest home stand: 27 games. "
             "Longest road trip: 28 games. 38 Doubleheaders",
             200, 2},
            {"16Tm 2Div 154G 1930 MLB Template", "1930schedule.SCH",
             "Historical schedule based on the original 1930 major-league schedule. "
             "Division opponents: 22 games per opponent. Longest home stand: 28 games. "
             "Longest road trip: 27 games. 35 Doubleheaders.",
             300, 2},
            {"16Tm 2Div 154G 1950 MLB Template", "1950schedule.SCH",
             "Historical schedule based on the original 1950 major-league schedule. "
             "Division opponents: 22 games per opponent. Longest home stand: 19 games. "
             "Longest road trip: 20 games. 111 Doubleheaders.",
             400, 2},
            {"16Tm 2Div 140G Interleague Play", "HLX_16T_2x8_140G_Interleague_DivHeavy.SCH",
             "Division opponents: 12-15 games per opponent. Opposite league: "
             "3-6 games per opponent. Longest home stand: 15 games. Longest road trip: 12 games.",
             500, 2},
            {"16Tm 2Div 162G Interleague Play", "HLX_16T_2x8_162G_Interleague.SCH",
             "Division opponents: 9-12 games per opponent. Opposite league: "
             "9-12 games per opponent. Longest home stand: 12 games. Longest road trip: 12 games.",
             550, 2},
            {"16Tm 2Div 154G 1903 MLB Template", "1903schedule.SCH",
             "Historical schedule based on the original 1903 major-league schedule. "
             "Division opponents: 20 games per opponent. Longest home stand: 25 games. "
             "Longest road trip: 28 games. 28 Doubleheaders",
             600, 2},
            {"16Tm 4Div 162G No Interleague", "HLX_16T_4x4_162G_DivHeavy.SCH",
             "Division opponents: 27-30 games per opponent. Same league / other division: "
             "18-20 games per opponent. Longest home stand: 12 games. Longest road trip: 12 games. "
             "0 Doubleheaders",
             700, 4},
            {"16Tm 4Div 162G Interleague Play", "HLX_16T_4x4_162G_Interleague_DivHeavy_LgHeavy.SCH",
             "Division opponents: 18-20 games per opponent. Same league / other division: "
             "12-14 games per opponent. Opposite league: 6-8 games per opponent. "
             "Longest home stand: 12 games. Longest road trip: 12 games. 0 Doubleheaders",
             800, 4},
            {"16Tm 4Div 154G No Interleague Play", "HLX_16T_4x4_154G_DivHeavy.SCH",
             "Division opponents: 26-29 games per opponent. Same league / other division: "
             "18 games per opponent. Longest home stand: 9 games. Longest road trip: 12 games.",
             900, 4},
            {"16Tm 4Div 154G Interleague Play", "HLX_16T_4x4_154G_Interleague_DivHeavy_LgHeavy.SCH",
             "Division opponents: 18-20 games per opponent. Same league / other division: "
             "11-14 games per opponent. Opposite league: 5-8 games per opponent. "
             "Longest home stand: 12 games. Longest road trip: 12 games. 0 Doubleheaders.",
             1000, 4},
            {"16Tm 4Div 130G Interleague Play", "HLX_16T_4x4_130G_Interleague.SCH",
             "Shorter four-division schedule. Division opponents: 8-9 games per opponent. "
             "Same league / other division: 8-9 games per opponent. Opposite league: 6-9 games per opponent. "
             "Longest home stand: 15 games. Longest road trip: 15 games.",
             1100, 4},
        };
        std::stable_sort(t.begin(), t.end(), [](const auto& a, const auto& b) { return a.key < b.key; });
        return t;
    }();
    static const std::vector<ScheduleTemplate> twentyFour = [] {
        std::vector<ScheduleTemplate> t = {
            {"24Tm 4Div 162G Interleague Play", "HLX_24T_4x6_162G_Interleague_DivHeavy.SCH",
             "Division opponents: 14-15 games per opponent. Same league / other division: "
             "3-6 games per opponent. Opposite league: 3-6 games per opponent. "
             "Longest home stand: 12 games. Longest road trip: 12 games.",
             100, 4},
            {"24Tm 4Div 162G No Interleague Play", "HLX_24T_4x6_162G_DivHeavy.SCH",
             "Division opponents: 18 games per opponent. Same league / other division: "
             "12 games per opponent. Longest home stand: 15 games. Longest road trip: 15 games.",
             105, 4},
            {"24Tm 4Div 158G Interleague Play", "HLX_24T_4x6_158G_Interleague_DivHeavy_LgHeavy.SCH",
             "Division opponents: 11-14 games per opponent. Same league / other division: "
             "6-9 games per opponent. Opposite league: 3-6 games per opponent. "
             "Longest home stand: 12 games. Longest road trip: 12 games.",
             200, 4},
            {"24Tm 4Div 158G No Interleague Play", "HLX_24T_4x6_158G_DivHeavy.SCH",
             "Division opponents: 17-18 games per opponent. Same league / other division: "
             "11-12 games per opponent. Longest home stand: 12 games. Longest road trip: 12 games.",
             205, 4},
            {"24Tm 4Div 154G Interleague Play", "HLX_24T_4x6_154G_Interleague_DivHeavy_LgHeavy.SCH",
             "Division opponents: 11-12 games per opponent. Same league / other division: "
             "6-9 games per opponent. Opposite league: 3-6 games per opponent. "
             "Longest home stand: 12 games. Longest road trip: 12 games.",
             300, 4},
            {"24Tm 4Div 154G No Interleague Play", "HLX_24T_4x6_154G_DivHeavy.SCH",
             "Division opponents: 15-18 games per opponent. Same league / other division: "
             "9-12 games per opponent. Longest home stand: 12 games. Longest road trip: 12 games.",
             305, 4},
            {"24Tm 4Div 162G 1969 MLB Template", "1969schedule.SCH",
             "Historical schedule based on the original 1969 major-league schedule, "
             "with 110 doubleheaders.",
             600, 4},
            {"24Tm 4Div 162G 1975 MLB Template", "1975schedule.SCH",
             "Historical schedule based on the original 1975 major-league schedule. "
             "Division opponents: 18 games per opponent. Same league, other division: "
             "12 games per opponent. Longest home stand: 15 games. Longest road trip: 16 games.",
             700, 4},
        };
        std::stable_sort(t.begin(), t.end(), [](const auto& a, const auto& b) { return a.key < b.key; });
        return t;
    }();
    return teams == 16 ? sixteen : twentyFour;
}

std::vector<const ScheduleTemplate*> filtered(int teams, int divisions)
{
    std::vector<const ScheduleTemplate*> rows;
    for (const auto& r : table(teams))
        if (divisions == 0 || r.divisions == divisions)
            rows.push_back(&r);
    return rows;
}

} // namespace

std::string scheduleTemplates(int teams, int position, const std::string& mode, const std::string& name,
                              int divisions)
{
    if (teams != 16 && teams != 24)
        return "";
    const auto rows = filtered(teams, divisions);
    const std::string m = upperAscii(mode);
    if (m == "N")
        return std::to_string(rows.size());
    if (m == "X") {
        const std::string wanted = upperAscii(trimBlanks(name));
        for (size_t i = 0; i < rows.size(); ++i)
            if (upperAscii(trimBlanks(rows[i]->name)) == wanted)
                return std::to_string(i + 1);
        return "";
    }
    if (m == "L" || m == "F" || m == "D") {
        if (position < 1 || position > static_cast<int>(rows.size()))
            return "";
        const ScheduleTemplate& r = *rows[static_cast<size_t>(position - 1)];
        return m == "L" ? r.name : m == "F" ? r.file : r.description;
    }
    return "";
}

std::string scheduleTemplateItems(int teams, int divisions)
{
    if (teams != 16 && teams != 24)
        return "";
    std::string items;
    for (const auto* r : filtered(teams, divisions))
        items += (items.empty() ? "" : "|") + std::string(r->name);
    return items;
}
