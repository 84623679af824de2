#include "engines/stats/sheet_choices.h"

#include "platform/textvalue.h"

std::vector<std::string> sheetSeasonItems()
{
    std::vector<std::string> items{kSheetPleaseSelect};
    for (int year = 1871; year <= 2025; ++year)
        items.push_back(std::to_string(year));
    return items;
}

SheetRequest sheetRequestOf(const SheetChoiceTexts& t)
{
    SheetRequest r;
    if (t.database == "Historical") {
        if (t.firstSeason == kSheetPleaseSelect)
            r.message = "You must select a beginning season.";
        if (t.lastSeason == kSheetPleaseSelect)
            r.message = "You must select an ending season.";
        const auto year = [](const std::string& s) { return s == kSheetPleaseSelect ? 0.0 : valText(s); };
        if (year(t.lastSeason) < year(t.firstSeason))
            r.message = "Ending season must be equal to or greater than beginning season.";
        r.choices = {"H", t.pool, t.depth, t.firstSeason, t.lastSeason, "", ""};
    } else if (t.database == "Simulation") {
        if (t.minPa == kSheetPleaseSelect)
            r.message = "You must choose the Minimum PA level for Batters.";
        if (t.minIp == kSheetPleaseSelect)
            r.message = "You must choose the Minimum IP level for Pitchers.";
        r.choices = {"S", t.pool, "", "", "", t.minPa, t.minIp};
    } else {
        return r;
    }
    r.build = r.message.empty();
    return r;
}
