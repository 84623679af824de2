#pragma once
// Owner drawing: the kit asks the program to paint a control or an item.
//
// Event 300 (owner draw): value = the item (a list row, or 0 for a button).
// While the event is delivered, ownerDrawItem() describes what to paint and
// gives the surface; outside it, it returns nullptr. Item coordinates start at
// the item's top-left corner.
//
// Event 320 (erase background), owner-drawn tab strips: before the tabs the
// kit asks the program to paint the strip's whole background; ownerDrawItem()
// then describes the whole control (item -1). Setting the cancel flag says it
// is painted; otherwise the kit fills it in the control's colour.
//
// Event 310 (measure item): the kit asks for the height of an owner-drawn
// list's rows; ownerMeasure() gives the proposed size and the program answers
// with ownerMeasureAnswer().
//
// Custom-drawn controls (registerCustomControl): the kit asks the control's
// callback with event 315 whether items are drawn through it (answer 1 in the
// result flag) and, before each item, with event 316 (value = the item) so
// that the callback chooses the item's font and colours (customDrawSetItem).
#include <string>

#include "kit/controls.h"
#include "kit/draw.h"

namespace kit {

struct OwnerDrawItem {
    Surface* surface = nullptr;
    int item = -1; // the row (lists) or 0
    int width = 0, height = 0;
    bool selected = false; // pressed (buttons) or the selected row
    bool grayed = false;
    bool disabled = false;
    bool checked = false;
    bool focus = false;
    bool isDefault = false;
    bool hot = false; // the mouse is over the control
    bool face = false; // a closed combo box's face (its chosen item), not an item of its list
};
const OwnerDrawItem* ownerDrawItem();

struct OwnerMeasure {
    int item = -1;
    int width = 0, height = 0; // as the kit proposes
};
const OwnerMeasure* ownerMeasure();
// The item and the width of the measure being asked, the kit's proposed
// height not worked out for them (ownerMeasure works it out, for the program
// that reads it): false outside event 310.
bool ownerMeasureAsked(int& item, int& width);
void ownerMeasureAnswer(int height);

// The font the kit would draw the control's items in (its font number, 0 for the base font).
int controlFont(const std::string& form, int id);
// The control's colours as set with setColors (kit colour numbers, -1 when never set).
int controlForeground(const std::string& form, int id);
int controlBackground(const std::string& form, int id);

using CustomDrawCallback = void (*)(std::string& form, int& control, int& event, int& value, int& result);
// Registers custom control number n: a control of the base kind (ListView)
// whose items the callback colours.
void registerCustomControl(int number, const std::string& className, ControlKind base,
                           const std::string& properties, CustomDrawCallback callback);
bool customControlCreate(const std::string& form, int id, int number, const std::string& text, double column,
                         double row, double width, double height, int layer = 0);
// During event 316: the item's font and its text and background colours (colour values).
void customDrawSetItem(int font, Colour text, Colour background);

} // namespace kit
