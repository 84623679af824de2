#pragma once
// List views in report mode: rows of text cells under a header of titled
// columns. The rows live in the kit's own table, not one widget item per
// cell, so a list of a hundred thousand rows fills and sorts quickly.
//
// Columns come from a column layout: fields separated by "|", each a
// title, the width in kit columns in braces and an alignment mark "{L}",
// "{C}" or "{R}" ("Pitcher{15}{L}|ip{5}{C}"). A field without a mark is
// left-aligned; an empty field is an untitled gap column. The layout
// is the list's creation text, or set with lvSetColumns (and, during the
// list's loading event 85, with setLoadText("T", ...)).
//
// Events of a list view: 6 a click on a column title (value = the column;
// the kit does not sort by itself), 900 a click on a row (value = the row;
// lvClickedColumn gives the column), 2 a double click (value = the row),
// 300 and 310 when the rows are owner-drawn (ownerdraw.h). A list that tells
// its size (lvSizeEvents) gets 125 and then 102 whenever its size changes
// (value of 125: its height << 16 | its width, in pixels); while it handles
// the 125 the program may hold the list's painting (lvDelayRepaint) until it
// has handled the 102, after which the list is painted once. A list whose
// property text holds "A" (its rows act on one click) shows the kit's
// pointing hand over its rows; the kit asks first with 600 when the pointer
// comes over the list, and a cancel of 1 keeps the pointer as it is.
//
// Any thread may call; reads wait for the GUI thread.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/draw.h"

namespace kit {

inline constexpr int EvListClick = 900;
inline constexpr int EvListCursor = 600; // the kit's own pointer over the rows: cancel 1 refuses it

struct ListColumn {
    std::string title;
    double width = -1; // kit columns; -1 when the field gives none
    int align = 0;     // 0 left, 1 centred ("{C}"), 2 right ("{R}")
};
std::vector<ListColumn> parseListColumns(const std::string& header);

void lvSetColumns(const std::string& form, int id, const std::string& header);
int lvColumnCount(const std::string& form, int id);
// Pixel width of the column at display position p, as the list shows it (a
// list wider than it shows may widen the column before the one its right edge
// would cut, so that it opens on whole columns); and the width the column was
// given (its units', or as lvSetColumnWidth set it).
int lvColumnWidth(const std::string& form, int id, int position);
int lvColumnGivenWidth(const std::string& form, int id, int position);
void lvSetColumnWidth(const std::string& form, int id, int column, int pixels);
// The width a column needs for its title and the widest text of its cells to
// be read whole, in pixels (0 for a column with no text).
int lvColumnTextWidth(const std::string& form, int id, int column);
// The columns in display order (column indexes).
std::vector<int> lvColumnOrder(const std::string& form, int id);
std::string lvColumnTitle(const std::string& form, int id, int column);
void lvSetColumnTitle(const std::string& form, int id, int column, const std::string& title);

// Rows. Cells past a row's end read as "".
void lvClear(const std::string& form, int id);
// Tells the list how many rows a fill will bring (a hint, never a limit).
void lvReserve(const std::string& form, int id, int rows);
// The hint of the last lvReserve (0 before any).
int lvRowHint(const std::string& form, int id);
// Appends a row (cells by column); returns its index (-1 when no such list).
int lvAddRow(const std::string& form, int id, const std::vector<std::string>& cells);
// Replaces every row at once (the fast way to fill a large list).
void lvSetRows(const std::string& form, int id, std::vector<std::vector<std::string>> rows);
void lvDeleteRow(const std::string& form, int id, int row);
int lvRowCount(const std::string& form, int id);
std::string lvCell(const std::string& form, int id, int row, int column);
// Every row's cell of one column, as lvCell reads each (one kit call).
std::vector<std::string> lvColumnCells(const std::string& form, int id, int column);
void lvSetCell(const std::string& form, int id, int row, int column, const std::string& text);
std::vector<std::string> lvRow(const std::string& form, int id, int row);
// Visits rows first..last (clamped to the rows there are) with their cells,
// which the visitor may change: one kit call for a pass over a large list.
void lvForEachRow(const std::string& form, int id, int firstRow, int lastRow,
                  const std::function<void(int row, std::vector<std::string>& cells)>& visit);

// Numeric sort keys in front of cells. A keyed cell reads everywhere (lvCell,
// lvRow, the shown rows, lvSort) as its key's text, the marker and its own
// text; the list holds the key as a number beside the text, so keying every
// cell of a large list builds no texts. The key's text is value +
// 1,000,000,000 in the mask "0000000000.000000" (12.5 gives
// "1000000012.500000"): fixed width for every value above -1,000,000,000 and
// below 9,000,000,000, so text order is numeric order.
inline constexpr char kSortKeyMark = '\x01';
// Writes the key's text into out, which holds at least 64 characters;
// returns its length (17 for every value in the fixed-width range).
size_t lvWriteSortKey(double value, char* out);
// Keys the cells of rows first..last (clamped), columns firstColumn..lastColumn:
// a row for which skipRow(cells) is true is left as it is; every other cell
// for which cellValue(cell, value) is true gets the key of that value. A cell
// keyed before keeps its earlier key as text behind the new one. Waits for
// the GUI thread like lvForEachRow.
void lvSetSortKeys(const std::string& form, int id, int firstRow, int lastRow, int firstColumn, int lastColumn,
                   const std::function<bool(const std::vector<std::string>& cells)>& skipRow,
                   const std::function<bool(const std::string& cell, double& value)>& cellValue);

// How a column declares its sort key, for lvSort: its cells' texts (the
// default), or their values, the cells that read as numbers (lvCellNumber)
// sorting by value ("9", "12", "829", "1,234") and as keyed cells among the
// texts in text order ("-" before every number, "Unranked" after every
// number). A declaration stays with the
// column's place when the columns are set again (lvSetColumns).
enum class ColumnSort : int { Text = 0, Value = 1 };
void lvSetColumnSort(const std::string& form, int id, int column, ColumnSort sort);
ColumnSort lvColumnSort(const std::string& form, int id, int column);
// The value a cell reads as: its shown part (after a key's marker, up to a
// second one) read as a number in any form the lists write: "98,455",
// "(1,234.50)" is -1234.5, "$12%" is 12, "320'" is 320, "3-2" is 3 (the
// leading number). False, with value 0, for a text.
bool lvCellNumber(std::string_view cell, double& value);

// Sorts the rows by one column as the column declares (lvSetColumnSort): its
// texts in the kit's text order (byte order with the letters compared without
// case; equal texts keep their order), or by value (lvSortByValue with
// lvCellNumber).
void lvSort(const std::string& form, int id, int column, bool descending);
// As lvSort, a cell without a key of its own sorting as if keyed with its
// value where cellValue(cell, value) is true: numbers written in any form
// ("98,455", "(1,234)") sort by value among themselves and as keyed cells
// among the texts.
void lvSortByValue(const std::string& form, int id, int column, bool descending,
                   const std::function<bool(const std::string& cell, double& value)>& cellValue);

// Redrawing: while off, changes are collected and the list repaints once
// when it is switched on again.
void lvSetRedraw(const std::string& form, int id, bool on);
bool lvRedrawOn(const std::string& form, int id); // false also for no such list

void lvSelectRow(const std::string& form, int id, int row); // -1: none
int lvSelectedRow(const std::string& form, int id);
void lvEnsureVisible(const std::string& form, int id, int row);
// Scrolls the list so that the row stands at its top (as far as the rows below it reach).
void lvScrollToTop(const std::string& form, int id, int row);
// The column of the last row click (event 900), -1 before any.
int lvClickedColumn(const std::string& form, int id);
// The pixel offset of the last row click from the left edge of the clicked cell, -1 before any.
int lvClickedOffset(const std::string& form, int id);

// Looks. Per-row colours (colour values; -1 keeps the list's own).
void lvSetRowColors(const std::string& form, int id, int row, long foreground, long background);
// Alternating row backgrounds (both colour values) or off (-1).
void lvSetAlternate(const std::string& form, int id, long even, long odd);
void lvSetGridLines(const std::string& form, int id, bool on);
// Rows drawn by the program on event 300; their height is asked with event 310.
void lvSetOwnerDraw(const std::string& form, int id, bool on);
void lvSetRowHeight(const std::string& form, int id, int pixels);
int lvRowHeight(const std::string& form, int id);
// The kit's own cells wrap a text longer than its column onto the next lines
// of a row (rows made tall enough with lvSetRowHeight).
void lvSetWordWrap(const std::string& form, int id, bool on);
int lvHeaderHeight(const std::string& form, int id);
void lvSetHeaderVisible(const std::string& form, int id, bool on);

// The header painted in the program's colours: every title cell filled,
// a one-pixel divider at its right edge, the title in the text colour and
// font, aligned by the column's code (0 left, 1 centred, 2 right) with the
// margins given; the area right of the last column in the back colour.
struct HeaderLook {
    Colour fill = 0, text = 0, divider = 0, back = 0;
    std::string face = "Segoe UI";
    int pixelHeight = 13; // character height
    bool bold = true;
    std::vector<int> aligns; // by column
};
void lvSetHeaderLook(const std::string& form, int id, const HeaderLook& look);
void lvClearHeaderLook(const std::string& form, int id);
void lvRepaintHeader(const std::string& form, int id);

// Images of cells from an image list (pictures.h); -1 for none.
void lvSetImageList(const std::string& form, int id, int imageList);
void lvSetCellImage(const std::string& form, int id, int row, int column, int image);
// The image list of the list (-1 none) and the image of a cell (-1 none), for
// rows the program draws itself.
int lvImageList(const std::string& form, int id);
int lvCellImage(const std::string& form, int id, int row, int column);

// The list's rendering for tests: the colour of one pixel of its window.
Colour lvPixel(const std::string& form, int id, int x, int y);

// Size events (125, then 102) on every change of the list's size, on or off.
void lvSizeEvents(const std::string& form, int id, bool on);
// Asked while the list handles its 125: its painting waits until its 102
// has been handled (then it is painted once). Ignored at any other time.
void lvDelayRepaint(const std::string& form, int id);
// The width of the list's rows area (inside its frame and scroll bar), in pixels.
int lvClientWidth(const std::string& form, int id);

// During the loading event (85) of a control: replaces the creation text
// ("T") or appends to the property text ("P") the control is made with.
void setLoadText(const std::string& kind, const std::string& text);

} // namespace kit

namespace kit::test {

// The size tellings of the list during which its painting was held, since
// the last call.
int takeHeldRepaints(const std::string& form, int id);
// Whether the list shows the kit's pointing hand (not a program cursor).
bool showsHandPointer(const std::string& form, int id);

} // namespace kit::test
