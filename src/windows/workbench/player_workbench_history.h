#pragma once
// The workbench's seven historical record lists: Offense 100, Defense 115 and
// Pitching 145, and the split lists Away/Home batting 120, Left/Right
// batting 135, Away/Home pitching 155 and Left/Right pitching 165. Each shows
// the player card's season rows (gPlayerCardRows, engines/stats/player_card.h)
// and a career row "CAR" from career.db under gWorkbenchSimId; the rows are
// drawn by the window (owner-drawn), with the card season marked, every
// fifth row underlined, the career row in its own colours and the values
// that beat their comparison highlighted.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/checked_array.h"

#include "windows/workbench/player_workbench_controls.h"

enum class HistoryList { Offense, Defense, Pitching, AwayHomeBat, LeftRightBat, AwayHomePitch, LeftRightPitch };

// The list's control and the header slot of its column alignments.
WorkbenchControl historyControl(HistoryList list);
int historyHeaderSlot(HistoryList list);
// Its column layout.
const std::string& historyColumns(HistoryList list);

// The rows a fill adds: the card's season rows (at most 31), then the career
// row when the card ends before row 31.
std::vector<std::vector<std::string>> historyRows(HistoryList list);

// The same rows made of a card not yet published (any thread: the loader's
// worker makes them of the card it read, under that card's sim id).
std::vector<std::vector<std::string>> historyRowsOf(HistoryList list, const StrArray<2>& cardRows, int32_t cardSimId);
// Puts rows into the list: emptied first, then the rows; the Offense list
// of more than 12 seasons scrolls so that the last of them and the career
// row are in view.
void historyShow(HistoryList list, const std::vector<std::vector<std::string>>& rows);

// Fills the list when mode is 1 (anything else does nothing): emptied
// first, then its rows; the Offense list of more than 12 seasons scrolls so
// that the last of them and the career row are in view.
void historyFill(HistoryList list, int mode);
// Empties the seven lists (no player to show).
void workbenchHistoryClear();

// The lists' set-up once the design has made them: column layouts and their
// alignments, the status images, colours 600 on 617, the painted header and
// rows drawn by the window.
void workbenchHistoryListsSetUp();
// The events of a list: the row height (310) and the rows' drawing (300).
void workbenchHistoryListEvent(WorkbenchControl control, int cmsg, int cval);

// How a row is drawn (colour numbers): text and ground, the line under
// every fifth row, the line above the career row, the group lines of the
// Defense list, and the highlighted cells by column.
struct HistoryRowLook {
    int text = 600, ground = 601;
    bool lineBelow = false, lineAbove = false, groupLines = false;
    std::vector<bool> highlighted;
};
// leagueEra: the league ERA of the row's season (Pitching; 0 none).
HistoryRowLook historyRowLook(HistoryList list, const std::vector<std::string>& cells, int item, bool selected,
                              double leagueEra);
// The texts drawn: in the Left/Right lists a row with a value from the
// alternate source ("*") shows its values without the mark and its years
// with "i" after them.
std::vector<std::string> historyDrawnCells(HistoryList list, std::vector<std::string> cells);
// The league ERA of card row `row`'s own season and league (0 when unknown).
double historyLeagueEra(int row);

// The captions of the Offense and Pitching lists for an adjust mode (0
// plain, 1 park adjusted, 2 park and league adjusted).
std::string historyCaption(HistoryList list, int adjustMode);
// The adjust mode shown: gCompareMode set, the card rebuilt, the Offense and
// Pitching lists refilled under their captions.
void workbenchCompareModeShow(int adjustMode);
