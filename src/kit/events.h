#pragma once
// Events of the kit. Every event of a form or of one of its controls reaches
// the program's events callback as (form name, control number, event number,
// event value, cancel flag), all by reference so that the program can answer
// the kit through them. Control number 0 is the form itself; a timer tick
// arrives with the timer's number as control number.
#include <string>

namespace kit {

// The kit's event numbers. The program compares CMsg with these numbers, so
// they are fixed: never renumber an entry.
enum Event : int {
    EvClose = 0,            // the form is being unloaded (control 0)
    EvClick = 1,            // a button, picture button, check or option box was clicked
    EvDoubleClick = 2,      // an item was double-clicked
    EvChange = 6,           // selection or text changed by the user; value = the new index (lists, tabs)
    EvTimer = 7,            // a timer ticked; control number = timer number
    EvTooltip = 8,          // tooltip request: answer with setTooltipText (empty = no tooltip)
    EvCloseRequest = 59,    // the user asks to close the form; set cancel to refuse
    EvNotify = 70,          // a notification of the control (rich-text links)
    EvCreating = 85,        // the form or control is being created (before its design)
    EvStarted = 86,         // the form is designed and about to be shown
    EvShown = 87,           // the form has been shown for the first time / the control exists
    EvFreeing = 88,         // the form has been unloaded: free what it holds
    EvMouseLeave = 89,      // the pointer left the control
    EvMouseEnter = 90,      // the pointer came back over the control (slider: movement ended)
    EvRawMessage = 99,      // a raw window message of a subclassed control
    EvSize = 102,           // the form was resized or must be redrawn after sizing
    EvFilesDropped = 103,   // files were dropped on the form
    EvDragStart = 106,      // a drag starts from the control
    EvDrop = 109,           // something was dropped; value = the control under the drop point
    EvSizeLimits = 110,     // the form asks for its size limits
    EvMaximised = 111,      // the form was maximised
    EvMouseMove = 120,      // the pointer moved over the control (mouse-move events switched on)
    EvButtonDown = 122,     // a subclassed button was pressed
    EvButtonUp = 123,       // a subclassed button was released
    EvSizing = 125,         // the user is sizing the form
    EvCursor = 130,         // cursor request (cursor events switched on)
    EvOwnerDraw = 300,      // an owner-drawn control or item must be drawn
    EvMeasureItem = 310,    // an owner-drawn item's height is asked for
    EvCustomDrawAsk = 315,  // a custom-drawn list asks whether items are drawn by the program
    EvCustomDrawItem = 316, // a custom-drawn list item is about to be drawn
    EvEraseBackground = 320,// the control's background must be erased
    EvPosted = 410,         // an event posted by the program (post)
    EvTrayClick = 505,      // the form's tray icon was clicked (value 1) or double-clicked (2)
    EvTrayMenu = 506,       // an item of the tray icon's menu was chosen; value = its index
    EvBalloonClick = 507,   // the user clicked the balloon of the form's tray icon
};

// The program's three entry points.
using StartCallback = void (*)(int);
using DesignCallback = void (*)(const std::string& form);
using EventsCallback = void (*)(std::string& form, int& control, int& event, int& value, int& cancel);

struct Callbacks {
    StartCallback start = nullptr;
    DesignCallback design = nullptr;
    EventsCallback events = nullptr;
};

// Installs the callbacks (runApplication does this itself; tests and tools
// call it directly). Call on the GUI thread.
void setCallbacks(const Callbacks& callbacks);
Callbacks callbacks();

// Posts an event to (form, control): it is queued and delivered when the kit
// next dispatches its queue, after everything queued before it by the same
// thread. Any thread may post. The form is found regardless of case; an event
// for a form that does not exist when it is delivered is dropped.
void post(const std::string& form, int control, int event, int value);

// Delivers an event at once (from a worker thread: on the GUI thread, waiting
// for it) and returns the cancel flag as the program left it.
int send(const std::string& form, int control, int event, int value);

// The answer to the tooltip request being delivered (event 8).
void setTooltipText(const std::string& text);
// The row or item of a list box or list view under the pointer while its
// tooltip request is delivered (-1 over no item, for other controls and
// outside the request): a list may give each row a tip of its own.
int tooltipItem();

// The kit's event switches. Mouse-move events (120) are delivered only while
// that switch is on, cursor requests (130) only while the cursor switch is on,
// key and focus events (input.h) only while the key switch is on (off until
// set); the other switches are kept for the program to read.
enum class EventSwitch : int { Command = 1, Notify = 2, Key = 3, MouseMove = 4, Cursor = 5 };
void setEventSwitch(EventSwitch which, int mode);
int eventSwitch(EventSwitch which);

// Loading events (85, 86, 87) are sent for the next form or control created
// after this is switched on; creating it switches it off again.
void allowLoadingEvents(bool on);

// Lets the kit process everything pending (window-system events and queued
// kit calls). Does nothing on a worker thread.
void doEvents();

} // namespace kit
