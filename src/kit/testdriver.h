#pragma once
// The test driver: what a test (or a headless tool) needs to act as a user
// and to look at what the windows show. Call on the GUI thread. Reads of a
// control's text, items, selection, enabled and visible state are the
// ordinary calls of controls.h and forms.h. The driver's parts for the kit's
// other services sit beside them, in namespace kit::test: answers to message
// boxes (msgbox.h), input, font (dialogs.h), file (filedialog.h), print and
// page set-up dialogs (printing.h, with the prints made); a simulated tray,
// the balloons asked for and clicks on the tray icon (tray.h); the beeps and
// sounds asked for (sound.h); fade steps and framed pictures (formstyle.h).
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/forms.h"

namespace kit::test {

// Delivers an event at once and returns the cancel flag (kit::send).
int sendEvent(const std::string& form, int control, int event, int value);
// Queues an event (kit::post).
void postEvent(const std::string& form, int control, int event, int value);

// Clicks a button, picture button, check box or option box as the user would
// (a disabled or hidden control does not react). False when there is no such control.
bool click(const std::string& form, int control);
// Chooses an item of a combo box, list box or tab strip as the user would:
// event 6 with the index follows.
bool chooseItem(const std::string& form, int control, int index);
// The form's controls of one kind, by control number (lowest first).
using kit::controlsOfKind;
// Types the text into a text box, key by key, at the end of what is there.
bool typeText(const std::string& form, int control, const std::string& text);
// The user presses the form's close box (event 59, then the unload unless refused).
bool closeBox(const std::string& form);
// The window manager's close request (WM_DELETE_WINDOW): a close event to the
// form's window system window, which reaches the form as a spontaneous close.
bool windowManagerClose(const std::string& form);
// Hovers over the control: runs its tooltip request (event 8) and returns the
// text that would be shown ("" for none).
std::string hoverTooltip(const std::string& form, int control);

// The pointer, as the user moves it (places in pixels within the control).
// False when the control cannot be reached.
bool pointerEnter(const std::string& form, int control, int x = 1, int y = 1);
bool pointerLeave(const std::string& form, int control);
bool pointerMove(const std::string& form, int control, int x, int y, int buttons = 0);
bool pointerPress(const std::string& form, int control, int x, int y, int button = 1);
bool pointerRelease(const std::string& form, int control, int x, int y, int button = 1);
bool pointerDoubleClick(const std::string& form, int control, int x, int y);
// The middle of the first place where a multi-line text box shows `text`
// (scrolled into sight first), in pixels within the control, to point at it.
bool textPlace(const std::string& form, int control, const std::string& text, int& x, int& y);
// Mouse moves made ahead of time, as the window system hands them to the kit,
// then handed straight to the control's pointer filter: the step that turns
// each into event 120 and delivers it to the program. Timing the delivery
// thus leaves out the making and routing of the window system's events
// (pointerMove above goes the whole way through the window system).
struct PreparedMoves;
std::shared_ptr<PreparedMoves> prepareMoves(const std::string& form, int control,
                                            const std::vector<std::pair<int, int>>& places);
// Delivers the prepared moves in order; returns how many reached the kit's
// filter (0 when the control is gone or cannot be reached).
int deliverMoves(const PreparedMoves& moves);

// The pointer rests over the control: the window system's tooltip moment.
// The tip follows the form's delays (setTooltipDelays): its request (event 8)
// comes now or once the initial delay since the pointer entered has passed.
bool pointerRest(const std::string& form, int control, int x = 2, int y = 2);
// The wheel turned over the control (120 per notch).
bool wheel(const std::string& form, int control, int x, int y, int turn);
// The place of an item of a list box or list view (its centre), for pointer calls.
bool itemPlace(const std::string& form, int control, int item, int& x, int& y);
// The place of a link of a rich-text pane (within its text, where a click
// lands on it), for pointer calls. False when the pane shows no such link.
bool linkPlace(const std::string& form, int control, const std::string& link, int& x, int& y);

// A single click (press and release) on an item of a list box or list view,
// as the user would: it marks or unmarks the item of a marking list box.
bool clickItem(const std::string& form, int control, int item);
// A double click on the item.
bool doubleClickItem(const std::string& form, int control, int item);

// Keys: pressed and released in the control holding the focus of the form
// (the control given, after focusing it, when not 0). key is a kit key code
// (input.h): letters by their upper-case code (typing the lower-case letter
// unless Shift is held), digits and signs by their character.
bool pressKey(const std::string& form, int control, int key, int modifiers = 0);

// The modal box (a message box, a dialog) waiting for the owner's answer now,
// acted on from within its wait (msgbox.h: whenBoxWaits): its title ("" when
// none waits); a key pressed in it, where the window system hands it (its
// focused button); the window manager's close request to it (its close box,
// Alt+F4). False when no box waits.
std::string waitingBoxTitle();
bool pressKeyInWaitingBox(int key, int modifiers = 0);
bool windowManagerCloseWaitingBox();

// The form whose window the window system keeps this form's window above (the
// owner of a transient window: a frameless pop-up owned by a form); "" when none.
std::string formKeptAbove(const std::string& name);
// The window manager's frame that formFrameMargins gives, as though a window
// manager had framed a form so (the offscreen platform frames none).
void setFrameMargins(const FrameMargins& margins);
// Whether framed forms are kept with their frame on the offscreen platform's
// screen as on a window manager's (off unless a test turns it on: that
// platform makes up a frame round windows on a screen smaller than most).
void keepOffscreenFrames(bool on);
// Moves the focus as Tab (forward) or Shift+Tab would; returns the control focused.
int tabFocus(const std::string& form, bool forward = true);

// Drag and drop through the kit's drag path: the drag starts at the item of
// the source (list row or item; -1 for canvases and pictures) and ends on
// the target control at (x, y), or is cancelled there. False when the drag
// did not start (refused, or nothing to drag).
bool dragAndDrop(const std::string& form, int control, int item, const std::string& targetForm, int target,
                 int x, int y);
bool dragAndCancel(const std::string& form, int control, int item);

// A canvas's scroll bar used as the user would: an arrow, the track or
// Home/End (line, page, top, bottom actions of canvas.h), or the thumb
// dragged through the places (the top of the thumb, in positions) and let
// go. False when the canvas shows no scroll bar.
bool scrollBarAction(const std::string& form, int control, ScrollAction action);
bool dragScrollThumb(const std::string& form, int control, const std::vector<int>& places);
// A list view's horizontal scroll bar dragged to its right end, as the user
// would to see its last columns. False when the list has no columns past its
// width (or is no list view).
bool scrollListToRightEnd(const std::string& form, int control);
// Where a list view's horizontal scroll bar stands and its right end (0 and 0
// for a list whose columns fit), and its rows' area within its window's
// picture (x, y, width, height); false for no list view.
bool listSideways(const std::string& form, int control, int& value, int& maximum, int rows[4]);
// A click (press and release) on the title of a list view's column, as the
// user clicks it: the title scrolled into view first when the list shows it
// not. False when the list, its header or the column is not shown.
bool clickColumnTitle(const std::string& form, int control, int column);
// A double click on the divider right of a list view's column, as the user
// sizes the column to its contents. False when the divider is not shown.
bool doubleClickColumnDivider(const std::string& form, int control, int column);
// Moves a slider as the user would drag its knob: event 6 with the value, then 90.
bool moveSlider(const std::string& form, int control, int value);
// Sizes the form as the user would (events 125 and 102), or maximises it (111).
bool sizeForm(const std::string& form, int width, int height);
bool maximiseForm(const std::string& form);

// Processes window-system events and the kit's queue until the queue is empty,
// no answer of a worker is awaited (kit::answersAwaited), no window's fade is
// under way and nothing is left to do.
void waitIdle();
// The number of queued kit calls not yet carried out.
long pendingCalls();
// The milliseconds until the next tick of a running form timer (kit/timers.h)
// of any open form; -1 when no timer runs.
long msToNextTimerTick();
// While held, the form timers' own ticks are dropped: a timer runs and stops
// as the program says, and ticks only when a test sends its event 7
// (sendEvent), so a step of a test that a slow machine stretches past a
// timer's interval sees no tick it did not give. Released by passing false.
void holdTimerTicks(bool held);

// Renders the form to a PNG file; false when the form does not exist or the file cannot be written.
bool renderPng(const std::string& form, const std::string& path);

// The windows the desktop shows now, one entry each: a form's name, or for a
// window that is no form (a message box, a file dialog) its kind and title.
// Forms shown inside another form's client area or pager are not among them.
std::vector<std::string> topLevelWindows();
// The forms created since the last call, in the order they were created
// (a form opened and closed again in between is among them).
std::vector<std::string> takeCreatedForms();
// The form whose window is the active one, in front ("" for none).
std::string activeForm();
// The user brings the form's window forward and into use, as a click on it
// would: it becomes the active window. False when it is not shown or does not
// become active.
bool activateForm(const std::string& form);

// Renders the whole screen as the desktop shows it (every visible window at
// its place, the later shown over the earlier) to a PNG file.
bool renderScreenPng(const std::string& path);

// Unloads every form (between tests); a window fading out goes at once.
void closeAllForms();

// What a rendered form shows badly: a label, button, check or option box,
// combo box, frame caption, tab or column header whose text does not fit its
// control (cut off or elided, across or at its top and bottom), a list or
// list-view cell cut short, a list-view column whose title or cell the list's
// right edge cuts as the list opens, a TOTAL row that leaves a count blank
// where every other row holds one, a text the program draws (into a canvas,
// an owner-drawn list row, combo or list box item as the list lays it out,
// label, tab or button) cut by its box, its clip, the drawing's edge or the
// list's, a text whose contrast with its ground is below 4.5:1 (3:1 for bold
// text of 14 points or more; the text of a disabled control is not counted),
// a list-view column holding a title or text that passes the list's width
// (shown only by scrolling across), a text another control covers in part
// (a label's, a button's or one drawn into a canvas, under a control stacked
// over it), a control reaching past the window's edge, a canvas, picture or picture
// button that draws nothing (one flat colour), a canvas showing a drawing
// made while it was larger (cut by a resize, not drawn again), a page that leaves its pager
// empty beside it, a header in the program's look not painted to its end, and
// a band along the window's right or bottom edge left in the window's own
// ground in a window painted over it elsewhere.
struct LayoutProblem {
    int control = 0;
    std::string kind;   // "text", "tab", "header", "cell", "columns", "covered", "contrast", "edge", "blank", "resized"
    std::string detail; // the text concerned, or what was found
};
// The texts drawn into canvases are judged as they were drawn: their cuts and
// contrast only while drawn texts are recorded (from before the drawing on).
void recordDrawnTexts(bool on);
std::vector<LayoutProblem> layoutCheck(const std::string& form);
// The contrast of a control's text as rendered, on the face painted under
// it: the pixel inside its frame farthest from the face's commonest colour
// (the glyphs' cores) against that colour; enabled or not. 0 when it shows
// no face.
double shownTextContrast(const std::string& form, int id);
// One line of the list: form, control number, kind and detail.
std::string layoutProblemLine(const std::string& form, const LayoutProblem& problem);

} // namespace kit::test
