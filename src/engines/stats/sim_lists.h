#pragma once
// The simulated statistics of the player workbench as rows of display texts:
// the three lists of a group's players (batting, defence, pitching), one row
// per distinct name with enough playing time, and the batting drill-down of
// one player (his record against his era and pool, his pool and all batting
// pools, the plate-appearance bases of the splits, the SIM TOTALS text and
// the batted-ball shares). Everything is read from the data folder's
// simulated-statistics files, player databases and the comparison sums; the
// window only puts the rows into its lists.
//
// A player number outside 1..kMaxSimPlayers or past the end of a simulated
// statistics file is never read: his list row is left out and his drill-down
// is empty (no reader's failure box).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The player number has records in all three simulated-statistics files.
bool simPlayerRecorded(int32_t player);

// ---- The sim statistics lists of a group -----------------------------------------

enum class SimList { Batting, Defense, Pitching };

// A column: its header, width (kit columns, 0 hidden), alignment (0 left,
// 1 centred, 2 right) and how a click on its header sorts: -1 not at all,
// 0 ascending, 1 descending, on the column sortOn (itself, or the hidden key
// column of an HSV/S column). The cells show their numbers without leading
// zeros ("1,234", "5.9"); a click sorts them by value.
struct SimListColumn {
    const char* header;
    int width;
    int align;
    int sort;
    int sortOn;
};
const std::vector<SimListColumn>& simListColumns(SimList list);
// The columns as a kit column layout ("#{4}{R}|Player{15}{L}|...").
std::string simListLayout(SimList list);

struct SimListRows {
    std::vector<std::vector<std::string>> rows;
    int selected = -1; // the workbench player's row, -1 none
};

// The rows of group entries 0 to last (empty entries skipped): batting and
// defence for more than 30 plate appearances, pitching for more than 30
// innings (rounded), each display name ("Last, First", case ignored) once,
// the first in group order. The row whose name holds the workbench key's
// name is the one selected. A negative last gives no rows.
SimListRows simListRows(SimList list, const std::vector<std::string>& entries, int last,
                        const std::string& workbenchKey);

// The "#" cell of the n-th row (from 0) shown.
std::string simRowNumber(int row);

// ---- The drill-down's plate-appearance track bar ---------------------------------

// A move to position q stores 25 x q + 25 (0 at 0); a fill places the thumb
// at (threshold - 25) \ 25 (0 below 25), held to 0..maxPosition, so that the
// thumb comes back where the move left it.
int drillThresholdOfPosition(int position);
int drillPositionOfThreshold(int threshold, int maxPosition);
// The track bar's tooltip: " 50 PA" (unit " IP" or " PA"), "Default" for 0.
std::string drillThresholdTip(int threshold, const std::string& unit);

// A count of the SIM TOTALS texts: the whole number with thousands separators
// and no leading zeros ("207", "1,234"), halves to the even neighbour.
std::string simTotalText(double value);

// ---- The batting drill-down ------------------------------------------------------

inline constexpr int kBatDrillSplits = 17; // TOTAL, HOME, ... OEB POOL (the combo's order)

struct BatDrillScope {
    std::string key;        // the workbench player key
    int split = 0;          // gDrillBatSplit
    int minPa = 0;          // gDrillMinPA: 0 the player's own bases
    bool customLeague = false;
};

struct BatDrill {
    bool recorded = false;          // the player number is in the simulated files
    std::vector<std::vector<std::string>> rows; // 22 cells each
    std::string totals;             // the SIM TOTALS text
    std::array<std::string, 9> shares; // the batted-ball shares of stats 20..28 ("" each when none)
    int idStructureError = 0;       // the run-time error of reading the player's season list (0 read)
    int thresholdDuringFill = 0;    // the plate-appearance override the fill used (thumb place)
    int minPaAfter = 0;             // gDrillMinPA after the fill
    bool hasPitching = false;       // pitching table 1 stat 0 above 0
    std::array<int, kBatDrillSplits> bases{}; // the plate-appearance base of each split
};

// The drill-down of the key's player for the scope's split and override.
BatDrill batDrill(const BatDrillScope& scope);

// The error text of a season list that could not be read.
std::string drillIdStructureErrorText(int error);
