#pragma once
// The data export of the player workbench: one comma-separated sheet of the
// players of a pool, from the player database by season ("H") or from the
// simulated statistics ("S"). The save dialog, the progress bar and opening
// the finished file belong to the window; this writes the sheet.
#include <functional>
#include <string>

struct CsvSheetChoices {
    std::string database; // "H" seasons of the player database, "S" simulated statistics
    std::string pool;     // "All Pitchers", "SP", "SSP", "RP", "OEP", "All Batters", "C", "1B", "2B",
                          // "3B", "SS", "OF", "OEB"
    std::string depth;    // "H": "HLX Seasons" (his own season) or "All Seasons"
    std::string firstSeason, lastSeason; // "H": the years taken
    std::string minPa, minIp;            // "S": minimum plate appearances / innings ("1,000" reads 1000)
};

// Writes the sheet to path (through a temporary file renamed when complete):
//   "H": one row per season of each player of the pool whose year lies in
//        first..last: his own season ("HLX Seasons") or every season of his
//        id structure record ("All Seasons"); batters "Name,Year,Lg,Pool,PA,
//        AB,R,H,2B,3B,HR,RBI,BB,SO,SB,CS,AVG,OBP,SLG", pitchers "Name,Year,
//        Lg,Pool,W,L,ERA,GS,SV,IP,H,HR,BB,SO,OAV", written as the player card
//        writes them ("-" for a figure not recorded);
//   "S": one row per player of the pool who is ranked in it and reaches the
//        minimum, batters "Name,Pool,G,PA,AB,R,H,2B,3B,HR,RBI,BB,SO,SB,CS,
//        AVG,OBP,SLG" (PA = AB + BB + HP + SH + SF), pitchers "Name,Pool,G,
//        GS,W,L,SV,IP,H,ER,HR,BB,SO,ERA,OAV" (IP = outs / 3).
// A player is a line of the index whose pool list holds a code of the pool
// (SP..OEP 1..4, C..OEB 6..12; "All Pitchers" 1..4, "All Batters" 6..12),
// taken once. Each field is written as csvCell writes it; lines end in CR
// LF; UTF-8 without a byte order mark; "." is the decimal point.
// progress(0..100) is called as the players are gone through; cancelled()
// is asked before each player, and true ends the export with nothing
// written. Returns path when written, "" when cancelled; a run-time error
// shows "Error n in csvSheet()." and gives "".
std::string csvSheet(const CsvSheetChoices& choices, const std::string& path,
                     const std::function<void(int)>& progress, const std::function<bool()>& cancelled);

// One field of the sheet: quoted when it holds a comma, a quote or a line
// break (quotes doubled). A text that a spreadsheet would take for a formula,
// one beginning with "=", "+", "-", "@", a tab or a CR, is quoted with an
// apostrophe before it, so that it opens as text; a number (a sign, digits,
// a decimal point: "-12", ".350") and the lone "-" of a figure not recorded
// stay as they are.
std::string csvCell(const std::string& text);
