#pragma once
// Controls of the kit, by number within their form. The form name is found
// regardless of case; control number 0 stands for the form itself where that
// makes sense (text = caption, colours, font, enable). Any thread may call:
// calls from a worker thread are carried out on the GUI thread in the order
// the thread made them, and reads wait for the GUI thread's answer.
// Texts are the program's single-byte texts (Windows-1252).
#include <functional>
#include <string>
#include <vector>

#include "kit/forms.h"

namespace kit {

enum class ControlKind : int {
    Label = 1,      // static text
    Button,         // push button: click = event 1
    PictureButton,  // button showing a picture (flat, no theme); click = event 1
    TextBox,        // one-line text; typing = event 6
    MultiLineText,  // several lines, word-wrapped; typing = event 6
    ComboBox,       // drop-down list; choosing = event 6, value = index
    ListBox,        // list of items; choosing = event 6, a click on an item = 900 (every click), a double click = 2; value = index
    CheckBox,       // click = event 1, value = 1 when now checked, else 0
    OptionButton,   // one of a group (the option buttons of one form); click = event 1
    ProgressBar,    // value within a range
    TabStrip,       // tabs; choosing = event 6, value = index
    StatusBar,      // one line across the bottom of the form
    Frame,          // a captioned frame drawn around other controls
    // Kinds from 100 on.
    ListView = 100, // report-mode list over the kit's own rows (listview.h)
    Canvas,         // a surface the program draws on (canvas.h)
    Picture,        // shows a kit picture scaled to the control (canvas.h: setPicture)
    RichText,       // read-only formatted text with links; a link click = event 70 (richtext.h)
    Slider,         // track bar (text: its starting value); moving it = event 6 (value), event 90 when let go
    Pager,          // hosts a child form as a page and scrolls it (pagerHost)
};

// Creates the control. For combo and list boxes and tab strips the text holds
// the initial items separated by "|"; for the others it is the caption. Place
// and size are in kit units (units.h). Layer 0 is always shown; the other
// layers are shown and hidden together (displayLayer). The property text is
// kept for the program (controlProperties). Returns false when the form does
// not exist or the number is taken (the call from a worker thread returns
// true once queued).
bool controlCreate(const std::string& form, int id, ControlKind kind, const std::string& text, double column,
                   double row, double width, double height, int layer = 0, const std::string& properties = "");
void controlDestroy(const std::string& form, int id);
// Place and size within the form, in kit units (zeros for an unknown control).
Place controlPlaceOf(const std::string& form, int id);
void controlPlace(const std::string& form, int id, double column, double row, double width, double height);
bool controlExists(const std::string& form, int id);
// The form's controls, by control number (lowest first).
std::vector<int> controlIds(const std::string& form);
// The form's controls of one kind, by control number (lowest first).
std::vector<int> controlsOfKind(const std::string& form, ControlKind kind);
std::string controlProperties(const std::string& form, int id);

// Text: caption, typed text, the chosen item of a list or combo, the current
// tab, a progress bar's value. Setting the text of a combo or list box chooses
// the item with that text; an editable combo takes it as typed text.
void setText(const std::string& form, int id, const std::string& text);
std::string controlText(const std::string& form, int id);

void enable(const std::string& form, int id, bool on);
bool isEnabled(const std::string& form, int id);
// Shows or hides the control itself; it is seen only while its layer is shown too.
void show(const std::string& form, int id, bool on);
bool isVisible(const std::string& form, int id);

// A multi-line text box or list box shows its last line (its caret moves
// there); whether it does now.
void scrollToEnd(const std::string& form, int id);
bool scrolledToEnd(const std::string& form, int id);

// Kit colour numbers (fonts.h); -1 leaves that colour as it is.
void setColors(const std::string& form, int id, int foreground, int background);
// A text box that shows information only: no typing, and Tab passes it over.
void setReadOnly(const std::string& form, int id, bool on);
// Kit font number (fonts.h).
void setFont(const std::string& form, int id, int font);

// A fixed tooltip. A control with a tooltip also sends event 8 before the tip
// is shown, and the program may change or empty the text (setTooltipText).
void setTooltip(const std::string& form, int id, const std::string& text);

// Layers: displayLayer shows layer n and hides every other layer but 0;
// showLayer and hideLayer act on one layer alone.
void displayLayer(const std::string& form, int layer);
void showLayer(const std::string& form, int layer);
void hideLayer(const std::string& form, int layer);
bool layerVisible(const std::string& form, int layer);
// A layer made when it is first needed (a tab the owner has not opened yet):
// `build` makes its controls, as the design would have, the first time the
// layer is shown (displayLayer, showLayer, or the form's showing while it is
// not hidden), or when a call names a control the form does not have while
// layers of it are still to be made (every one of them is then made, in the
// order they were asked for, so that a control of a layer not shown yet is
// there for whatever asks for it). The controls it makes stand in the form's
// stacking and focus order where the call stood in the design: over the
// controls designed before it and under those designed after it. Layer 0 is
// made at once. layerMade: false while the layer waits to be made.
void layerMadeWhenShown(const std::string& form, int layer, std::function<void()> build);
bool layerMade(const std::string& form, int layer);

// Items of combo boxes, list boxes and tab strips (index from 0).
void addItem(const std::string& form, int id, const std::string& text);
// Appends the items in one go: a combo box's or list box's items come in as
// one insertion (a list of a thousand names is not shown a thousand times
// to the box and its drop-down list); a tab strip's one by one.
void addItems(const std::string& form, int id, const std::vector<std::string>& texts);
void clearItems(const std::string& form, int id);
// Every item replaced by these, in one change to the control (a long list
// filled item by item is told of each item alone).
void setItems(const std::string& form, int id, const std::vector<std::string>& texts);
int itemCount(const std::string& form, int id);
std::string itemText(const std::string& form, int id, int index);
std::vector<std::string> items(const std::string& form, int id);
// Chooses the item without sending event 6; -1 chooses none.
void selectItem(const std::string& form, int id, int index);
int selectedIndex(const std::string& form, int id);

// A marking list box: each single click on an item marks it or takes its
// mark away (event 6 still follows a change of the current item); a double
// click marks once, as its first click does. Clearing the items clears the
// marks. The marks, lowest index first.
void setItemMarking(const std::string& form, int id, bool on);
void setItemMarked(const std::string& form, int id, int index, bool on);
std::vector<int> markedItems(const std::string& form, int id);

// Check and option boxes.
void setChecked(const std::string& form, int id, bool on);
bool isChecked(const std::string& form, int id);

// Progress bars (range 0 to 100 until set).
void setProgressRange(const std::string& form, int id, int minimum, int maximum);
void setProgress(const std::string& form, int id, int value);
int progress(const std::string& form, int id);

// Sliders (range 0 to 100 until set). Ticks every interval (0: none).
void setSliderRange(const std::string& form, int id, int minimum, int maximum);
void setSliderTicks(const std::string& form, int id, int interval);
void setSliderValue(const std::string& form, int id, int value); // no event 6
int sliderValue(const std::string& form, int id);
int sliderTicks(const std::string& form, int id);

// Text boxes: the selection (start and length in characters), its text, and
// replacing it (with nothing selected the text goes in at the caret). Kit-made
// changes send no event 6.
void setTextSelection(const std::string& form, int id, int start, int length);
void textSelection(const std::string& form, int id, int& start, int& length);
std::string selectedText(const std::string& form, int id);
// The line of a multi-line text box that holds its caret (where a click put
// it), and the caret's place in that line: the bytes of its text before it.
struct CaretLine {
    std::string text;
    int at = 0;
};
CaretLine caretLine(const std::string& form, int id);
void replaceSelection(const std::string& form, int id, const std::string& text);

// Pagers: the child form (already created, named as a form) becomes the
// pager's page; the pager scrolls it when it is larger than the pager.
bool pagerHost(const std::string& form, int id, const std::string& childForm);
std::string pagerPage(const std::string& form, int id);
void pagerScroll(const std::string& form, int id, int x, int y);
void pagerScrollOf(const std::string& form, int id, int& x, int& y);

} // namespace kit
