#pragma once
// List-view helpers shared by every window: numeric sort keys hidden at the
// front of cells, total rows kept out of them, column alignments by list
// slot, the themed header colours of each slot, fitting a list's height to
// its rows, and the plain owner-drawn item.
#include <functional>
#include <string>
#include <vector>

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
// "$12%" is 12, "3-2" is 3: the kit's reading, lvCellNumber), else 0 with value 0.
int cellNumericValue(const std::string& cell, double& value);

// 1 when a cell of columns 0 to lastLabelColumn reads TOTAL or TOTALS
// (shown part, trimmed, any case).
int isTotalRow(const std::string& form, int control, int row, int lastLabelColumn);
// Puts key, marker and the previous text into every numeric cell of the range,
// skipping total rows. A second pass puts a second key in front.
void listViewNumericSortKeys(const std::string& form, int control, int firstRow, int lastRow, int firstColumn,
                             int lastColumn, int lastLabelColumn);

// Sorts the rows by one column in the kit's text order, a cell that reads as
// a number (cellNumericValue) sorting as if keyed with its value: "98,455"
// below "983,950", a text such as "-" or "~" where its keyed neighbours put it.
void listViewSortByValue(const std::string& form, int control, int column, bool descending);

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

// Where an owner-drawn cell's text goes between left and right, aligned as
// the slot's header column says: right-aligned rightIndent pixels in,
// centred, or left-aligned leftIndent pixels in.
struct CellTextPlace {
    kit::TextBox box;
    int left = 0, right = 0;
};
CellTextPlace headerAlignedPlace(int slot, int column, int left, int right, int leftIndent = 6, int rightIndent = 5);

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

// What a report list paints otherwise than reportRowDraw: no group line,
// rows shown in the
// selected colours besides the kit's one selected row, cells of a row not
// shown selected filled with their own colour number (text 533), and cells
// that show a picture of image list 1 at their left edge instead of a text.
struct ReportRowLook {
    bool groupLines = true;
    std::function<bool(int row)> shownSelected;          // none: the kit's selection only
    std::function<int(int column)> cellFill;             // -1: the row's colours
    std::function<int(int column, const std::string& cell)> cellPicture; // -1: the cell's text
    // The row's palette colours: text on the even or odd fill, the selected
    // row's, the group line; left-aligned cells start leftIndent pixels in.
    int text = 533, evenFill = 530, oddFill = 531, selectedText = 535, selectedFill = 534, groupLine = 540;
    int leftIndent = 0;
};
void reportRowDraw(const std::string& form, int control, int slot, int font, const ReportRowLook& look);

// ---- The report lists of the statistical reports window and its pages ----
// Every owner-drawn list of FORM31, FORM32 and FORM33 is one ReportList: its
// column layout ("#{3}{L}|PARK{21}{L}|YR{6}{C}"), its header slot (alignments
// and header colours), the label its fill errors name ("31/9"; "" for none),
// whether its closing step keys the numeric cells and fits its height, and
// how a click on a column title sorts it. A window routes the list's events
// to reportListEvents and fills it through fillReportList; nothing else of a
// report list is the window's own but its rows.

// Kit font of the report lists' cells ("Calibri" 12, defined by FORM31 while
// it loads) and the row-height factor gChartScale FORM31 sets (1.35).
inline constexpr int kReportListFont = 121;
extern double gChartScale;

struct ReportList {
    int slot = 0;
    std::string columns;
    std::string label;       // of the fill error box; "" shows none
    bool keys = true;        // the closing step keys columns 2 to the last
    bool fitHeight = true;   // and fits the list's height to its rows
    bool columnSort = true;  // a click on a column title sorts by it
    std::vector<int> ascending; // columns a click sorts ascending (all others descending)
    bool numberRows = false;    // after a sort column 0 counts 1, 2, 3 ... from the top
    std::string placeSuffix;    // written after each place ("" or ".")
};

// The events of a report list: 85 (its loading: the column layout and the
// slot's alignments), 87 (it exists: colours 533 on 530 and the themed
// header), 6 (a click on a column title: reportListSort), 310 (the row
// height) and 300 (one row painted, reportRowDraw in kReportListFont).
void reportListEvents(const std::string& form, int control, const ReportList& list, int cmsg, int cval);
// Sorts by the clicked column as the list says (numbers by their values,
// listViewSortByValue) and numbers column 0 again.
void reportListSort(const std::string& form, int control, const ReportList& list, int column);
// Column 0 of every row becomes its place from 1, followed by the list's place suffix.
void reportListRenumber(const std::string& form, int control, const ReportList& list);

// "Error " + the number (a blank before a non-negative one) + " filling listview " + label.
std::string listFillErrorText(int error, const std::string& label);

// A report list's fill: redrawing off, the list emptied, then addRows. A
// run-time error inside addRows stops it and shows the fill error box (kind
// 0) when the list has a label; the rows added before stay. Whatever way the
// fill ends, the closing step runs (numeric keys over columns 2 to the last,
// TOTAL rows left alone, then the height fitted, as the list says) and the
// list redraws again. A negative argument fills nothing (the design's call).
// Returns false when the fill failed.
bool fillReportList(const std::string& form, int control, const ReportList& list, int argument,
                    const std::function<void()>& addRows);

// Keeps a list's redrawing off while it lives and switches it on again
// however the scope is left (an error, an early return).
class ListRedrawOff {
public:
    ListRedrawOff(std::string form, int control);
    ~ListRedrawOff();
    ListRedrawOff(const ListRedrawOff&) = delete;
    ListRedrawOff& operator=(const ListRedrawOff&) = delete;

private:
    std::string form_;
    int control_;
};

// ---- The owner-drawn selectors (combo boxes and the category list) ----
enum class SelectorLook : int {
    Plain = 0,    // the selected item filled, no frame
    League = 1,   // the league selector: the selected item framed, a focus frame inside
    Category = 2, // the category list: every item framed, a focus frame inside the selected one
};
// Paints one selector item inside event 300: background 522 selected, else
// 526; the look's frames (523, 524); the item text centred in the font,
// 525 when disabled or greyed, else 521 selected, else 520. An item index
// below 0 (an empty list) paints nothing.
void drawReportSelectorItem(const std::string& form, int control, int font, SelectorLook look);
// The selector's item height: INT(1.25 x the height of "XXX" in the font).
int reportSelectorHeight(int font);
