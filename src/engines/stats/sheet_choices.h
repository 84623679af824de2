#pragma once
// The choices of the workbench's data export as the owner makes them (the
// texts of its boxes) and what a complete choice hands to the sheet writer
// (csvsheet.h).
#include <string>
#include <vector>

#include "engines/stats/csvsheet.h"

inline constexpr const char* kSheetPleaseSelect = "Please Select";

// The season items of the historical filters: "Please Select", then 1871 to
// 2025 as four digits.
std::vector<std::string> sheetSeasonItems();

struct SheetChoiceTexts {
    std::string database;          // "Please Select", "Historical" or "Simulation"
    std::string pool, depth;       // the pool and, for "Historical", the season depth
    std::string firstSeason, lastSeason; // "Historical"
    std::string minPa, minIp;      // "Simulation"
};

// What the build button does with the texts.
struct SheetRequest {
    bool build = false;    // hand `choices` to the sheet writer
    std::string message;   // the "Important Message" text ("" none)
    CsvSheetChoices choices;
};

// "Historical": the checks in order, the last failing one's message kept:
// no first season "You must select a beginning season.", no last season
// "You must select an ending season.", a last season below the first ("Please
// Select" counting as 0) "Ending season must be equal to or greater than
// beginning season.". "Simulation": no minimum PA "You must choose the
// Minimum PA level for Batters.", then no minimum IP "You must choose the
// Minimum IP level for Pitchers.". Any other database: nothing at all.
SheetRequest sheetRequestOf(const SheetChoiceTexts& texts);
