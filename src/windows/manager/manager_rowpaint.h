#pragma once
// The row painting the owner-drawn lists of the manager controls FORM4 share
// (the rotation, upcoming-games and eligible lists, the pitching and batting
// rosters): rows 1.25 times the height of "XXX" in the list font, the skin's
// list colours (selected, even and odd rows), the cells in the list's display
// order of columns, filled over the whole cell in the "Double" list style and
// inset by one pixel at the left, right and top otherwise, each cell's picture
// of the list's image list at its left, and the text aligned as the columns'
// alignments registered under the list's header slot.
#include <functional>
#include <string>
#include <vector>

#include "kit/draw.h"

// The list font of the skin: 780 classic, 781 modern.
int form4ListFont();
// The row height of the lists: INT(1.25 x the height of "XXX" in the list font).
int form4RowHeight();
// Answers the measure event (310) of an owner-drawn list with that height.
void form4RowMeasure();

// A cell's own painting over the scheme (drawn after the background, before
// the text): the cell's rectangle within the row.
struct RowCell {
    int row = 0, column = 0;
    int left = 0, width = 0, height = 0;
};
using RowCellExtra = std::function<void(kit::Surface& s, const RowCell& cell)>;

struct RowPaintStyle {
    int headerSlot = 0;  // the list's slot of column alignments (gHeaderAlign)
    int leftIndent = 5;  // left-aligned text from the cell's left (after its picture)
    int rightIndent = 0; // right-aligned text from the cell's right
    RowCellExtra extra;  // optional
    int imageTop = -1;   // a picture's top within the row; -1 centres it
};

// Paints the row of the owner-draw event (300) being delivered for the list.
void form4RowPaint(const std::string& form, int control, const RowPaintStyle& style);

// The program's pointer over an owner-drawn list (only while its own pointers
// are in use): byColumn[i] over the column shown at place i, `further` right
// of them. x is the pointer's place in pixels from the list's left. Returns
// the pointer set (0 when the program's pointers are off).
int form4ListPointer(const std::string& form, int control, int x, const std::vector<int>& byColumn, int further);

// The active roster bar of the pitching and batting tabs (an owner-drawn
// label): a gradient from colour 102 down to its darker half, the text
// centred in colour 15 straight on the gradient (no block behind it that
// would read as selected text).
void form4ActiveRosterBarPaint(const std::string& form, int control, const std::string& text);
