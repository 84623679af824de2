#pragma once
// The player lists of the individual player reports page FORM33, the ten
// lists of its tabs, and what every one of them shares (the leaders page
// builds on the same): the fill (a negative argument does nothing, any other
// fills the list for gWorkbenchTeam and gStatsScope; errors say "Error n
// filling listview 33/n"), a row per listed slot with the link cell in
// column 0, the report lists' keys, columns, header slots (136 to 145) and
// column-click sorts (ui/listview.h), the row painter with the link cell
// raised, or pressed while its row is selected and shows the player last
// opened, and the link click that opens the player workbench on the row's
// player.
//
// Which player a row shows: every row keeps its team, kind and slot in a last
// column of width 0 ("07:b:05", never shown, never keyed), written when the
// row is added; it moves with the row through every sort, so sorted rows and
// two players of one name open the right player.
//
// A list's own module gives its columns, its cells (slotCells, ownRows) and
// its row look (emphasised columns, pictures): the batting lists in
// player_reports_batting.cpp, the pitching lists in
// player_reports_pitching.cpp, the defense list in player_reports_defense.cpp,
// the lists by month and the position list in player_reports_months.cpp, the
// pitchers hitting and impact lists in player_reports_impact.cpp.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engines/reports/player_list_rows.h"
#include "ui/listview.h"

namespace kit {
struct OwnerDrawItem;
}

// Who a row shows: the team, the kind of slot and the slot.
inline constexpr int kBatterSlot = 1, kPitcherSlot = 2;
struct PlayerRowId {
    int team = 0;
    int kind = 0; // kBatterSlot or kPitcherSlot; 0 none
    int slot = -1;
    bool operator==(const PlayerRowId&) const = default;
};
// "07:b:05" (team and slot with two digits, "b" or "p"); "" for no player.
std::string playerRowKey(const PlayerRowId& who);
// The player of a key; kind 0 when the text is none.
PlayerRowId playerOfRowKey(const std::string& key);

inline constexpr int kPlayerListCount = 10;

struct PlayerList {
    int number = 0;      // 1 to 10: the tab and the layer
    std::string form;    // "FORM33"
    int control = 0;     // its list view
    ReportList report;   // columns (without the hidden one), header slot, "33/n", keys, height, sorting
    int kind = 0;        // the slots its rows come from: batters, pitchers, or 0 (rows of its own only)
    bool link = true;    // column 0 opens the player workbench
    bool jumpSelect = false; // the jump request's slot selects its player's row
    int rowHint = 0;         // the rows a fill tells the list to expect (0 none; a hint, never a limit)
    // The cells of a listed slot's row from column 1 on (the name cell first);
    // no cells: the slot gives no row.
    std::function<std::vector<std::string>(int team, int slot)> slotCells;
    // Rows of its own, added after the slots' (playerListAddRow).
    std::function<void(int team)> ownRows;
    // What its row painter draws otherwise than the report lists' rows.
    ReportRowLook look;
    // The player last opened in the workbench from this list (slot -1 none).
    PlayerRowId opened;
    // A fill asked for while the list's layer was still to be made (the page
    // makes a tab's layer when it is first shown): its argument, the fill
    // made with the layer for the team shown when it was asked for; -1 none.
    int fillWhenMade = -1;
    int fillTeam = 0;
};

// The ten lists, in tab order.
std::array<PlayerList, kPlayerListCount>& playerLists();
// List 1 to 10; nullptr for any other number or control.
PlayerList* playerList(int number);
PlayerList* playerListOfControl(int control);
// The lists as designed: columns, slots, sorts, kinds, and the name cells.
void playerListsReset();

// The list's column layout as created: its columns and the hidden one.
std::string playerListColumns(const PlayerList& list);
// Gives a made list a new column layout (titles, widths, alignments; the
// hidden column kept last): its rows go.
void playerListSetColumns(PlayerList& list, const std::string& columns);
// The name cell of a slot: one blank and the name as stored.
std::string playerNameCell(const std::string& name);
// The cells slotCells gives (from column 1) of a whole row (column 0 the link cell).
std::vector<std::string> playerCellsOfRow(std::vector<std::string> row);
// The real-play light code of column 1 (lists 1 and 3) as picture 0, 1 or 2
// of image list 1; -1 for any other column or cell (drawn as text; empty).
int playerLightPicture(int column, const std::string& cell);
// Whether a slot gives a row: its name is not "OPEN" (nor empty).
bool playerSlotListed(const std::string& name);

// Adds a row: the link cell, the cells, the player; returns its index.
int playerListAddRow(const PlayerList& list, const PlayerRowId& who, std::vector<std::string> cells);
// The same with the row's cells from column 0 (a list without links shows its own there).
int playerListAddWholeRow(const PlayerList& list, const PlayerRowId& who, std::vector<std::string> row);
// Adds the engine's rows of the team, each keeping its player (none for the
// staff, team and position rows, whose link cells open nothing).
void playerListAddRows(const PlayerList& list, int team, std::vector<PlayerListRow> rows);
// Fills list `number` for gWorkbenchTeam (argument below 0: nothing at all);
// false when the fill failed. A list whose tab's layer is still to be made
// keeps the fill for its making (playerListFillWhenMade).
bool playerListFill(int number, int argument);
// The fill kept while list `number`'s layer was still to be made, if any,
// for the team it was asked for: the page calls it as it makes the list.
void playerListFillWhenMade(int number);
// Fills the ten lists in tab order with the argument.
void playerListsFill(int argument);

// The player row r shows (kind 0 past the rows); the row showing a player (-1 none).
PlayerRowId playerListRow(const PlayerList& list, int row);
int playerListRowOf(const PlayerList& list, const PlayerRowId& who);
// Selects the player's row and shows it; false when no row shows him.
bool playerListSelect(const PlayerList& list, const PlayerRowId& who);
// Whether row r's link cell is drawn pressed: the row is selected and shows
// the player last opened from the list.
bool playerListLinkPressed(const PlayerList& list, int row);

// A field of a player's record (db1Get) while the player database is open; "" otherwise.
std::string playerRecordField(int32_t dbId, int field);

// Inside a row's event 300: the button of column 0, raised or pressed, with
// picture `image` of image list 1 on it (-1 none).
void drawRowButtonCell(const std::string& form, int control, const kit::OwnerDrawItem& item, bool pressed, int image);

// The events of a list (85, 87, 6, 310, 300, 900): the report list's, the
// hidden column, the link cell and its click.
void playerListEvents(PlayerList& list, int cmsg, int cval);
