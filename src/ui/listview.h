#pragma once
// List-view helpers shared by every window: numeric sort keys hidden at the
// front of cells, total rows kept out of them, column alignments by list
// slot, the themed header colours of each slot, fitting a list's height to
// its rows, and the plain owner-drawn item.
#include <string>

#include "kit/draw.h"
#include "platform/checked_array.h"

// Alignment codes by list slot (0-200) and column (0-200): 0 left, 1 centre, 2 right.
extern I32Array<2> gHeaderAlign;

// The marker between a cell's sort key and its shown text.
inline constexpr char kSortKeyMarker = '\x01';

// The key of a value: value + 1,000,000,000 in the mask "0000000000.000000"
// (12.5 gives "1000000012.500000"); fixed width for every value above
// -1,000,000,000 and below 9,000,000,000, so text order is numeric order.
std::string sortKeyText(double value);
// The shown part of a cell: after the first marker, up to a second one.
std::string cellShownText(const std::string& cell);
// 1 and the value when the shown text is numeric ("(1,234.50)" is -1234.5,
// "$12%" is 12, "3-2" is 3), else 0 with value 0.
int cellNumericValue(const std::string& cell, double& value);

// 1 when a cell of columns 0 to lastLabelColumn reads TOTAL or TOTALS
// (shown part, trimmed, any case).
int isTotalRow(const std::string& form, int control, int row, int lastLabelColumn);
// Puts key, marker and the previous text into every numeric cell of the range,
// skipping total rows. A second pass puts a second key in front.
void listViewNumericSortKeys(const std::string& form, int control, int firstRow, int lastRow, int firstColumn,
                             int lastColumn, int lastLabelColumn);

// Records the alignment of each field of the column layout for the slot.
void setColumnAlignment(int slot, const std::string& columnsText);

// Header colours of a list slot.
struct HeaderColourSet {
    kit::Colour fill, text, divider;
    const char* face;
};
// The set for the slot. Lists of the statistical reports window and its
// pages (reportHeaderSlot) take the report lists' own colours.
HeaderColourSet headerColourSet(int slot);
kit::Colour headerBackColour(int slot);
// The slots owned by the report lists of the statistical reports window and its pages.
bool reportHeaderSlot(int slot);

// Paints the list's header in the slot's colours with the slot's alignments.
void listViewHeaderSubclass(const std::string& form, int control, int slot);
void listViewHeaderRedraw(const std::string& form, int control);
// Sets the list's height to row height x rows + header + (a scroll bar) + 2 pixels.
void listViewFitHeight(const std::string& form, int control, bool horizontalScroll);

// The plain owner-drawn item in the skin's colours (inside event 300).
// mode > 1: the item text is four bytes of a little-endian 32-bit integer.
void drawListItem(const std::string& form, int control, int value, int font, int mode, int alternate);

// The report lists' row painter (inside event 300): TOTAL rows (column 1),
// selected and alternating rows, a group line under every fifth row, cells in
// the slot's alignments, only the shown part of keyed cells.
void reportRowDraw(const std::string& form, int control, int slot, int font);
// Their row height: INT(scale x the height of "XXX" in the font).
int reportRowHeight(int font, double scale);
