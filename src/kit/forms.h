#pragma once
// Forms of the kit: top-level windows known by name ("FORM1" ... "FORM94").
// Names given to every call here are found regardless of case ("Form2" and
// "FORM2" are the same window); events carry the name the form was created
// under. Any thread may call; calls from a worker thread are carried out on
// the GUI thread (reads wait for the answer).
#include <functional>
#include <string>
#include <vector>

namespace kit {

// Creates the form and asks the program's design callback to build it. With
// loading events allowed (allowLoadingEvents) the form receives 85 before the
// design, 86 after it and 87 once it is shown. When a form of that name
// exists already it is brought to the front and nothing else happens.
// Place and size are in kit units (units.h); the property text is kept for
// the program (formProperties). The parent, when it names a form, owns the
// new form: it stays above its parent and is unloaded with it.
void formCreate(const std::string& name, const std::string& caption, double column, double row, double width,
                double height, const std::string& properties = "", const std::string& parent = "");

// Unloads the form: its child forms first, then event 0 to the form, its
// timers stop, and event 88 once it is gone. Nothing happens for an unknown name.
void formClose(const std::string& name);

// Runs `then` on the GUI thread once the form has first been drawn on the
// screen, from the event loop's turn after that drawing (from the next turn
// when it has been drawn already): work that need not hold up the form's
// first look. Nothing runs for a form that is unloaded before.
void formWhenDrawn(const std::string& name, std::function<void()> then);

// Escape in a window of its own with no cancel button (setCancelButton)
// closes it as its close box does: the form hears the close request (59) and
// may refuse it. A form named here (a window whose close ends a session)
// stays open on Escape.
void formKeptFromEscape(const std::string& name);

bool formExists(const std::string& name);
bool formVisible(const std::string& name);
void formShow(const std::string& name, bool visible);
std::string formProperties(const std::string& name);
std::string formParent(const std::string& name);
// Whether the form is the page of a pager (pagerHost) rather than a window of its own.
bool formIsPage(const std::string& name);
// The names of the open forms, as created, in the order of creation.
std::vector<std::string> formNames();

// Place and size of the form in kit units.
void formPlace(const std::string& name, double column, double row, double width, double height);
struct Place {
    double column = 0, row = 0, width = 0, height = 0;
};
Place formPlaceOf(const std::string& name);
// The same on the screen, for every form: a window of its own as formPlaceOf
// gives it; a child in a client area (or a page) as the place a window of its
// own would have whose client stood where the child's client stands (the
// frame's margins, formFrameMargins, left and above it). A window centred
// over another is centred over this.
Place formScreenPlaceOf(const std::string& name);
// Whether the form is minimised (shown as an icon only).
bool formMinimised(const std::string& name);
void formMinimise(const std::string& name, bool on);
// Sends the form's window behind the program's other windows; a form
// created again while open (formCreate) comes forward again.
void formLower(const std::string& name);
// The program's forms that are windows of their own (not pages or children
// in a client area), from front to back as made, brought forward and lowered.
std::vector<std::string> formStackOrder();
// Whether the owner sees the form's window: shown, not minimised, and no
// window of the program stacked above it (formStackOrder; the windows it
// owns aside) overlapping it. The stacking is the program's, and a window
// the owner activates is taken to the front while a window manager frames
// the windows (it raises what the owner clicks); without one the program
// raises and activates the window the owner presses the pointer on.
bool formInSight(const std::string& name);
// The same as the owner saw it when he pressed the pointer for the click
// being handled: a click that made its window the active one (which the
// window manager raised) is judged by the stacking before that activation.
bool formInSightAsClicked(const std::string& name);
// The form in front: the shown form whose window is the active one, else the
// frontmost shown form of formStackOrder; "" when none is shown. A box owned
// by it stands above every window of the program.
std::string formInFront();
// The smallest and largest size the user may give the form, in kit units.
void formSetMinMax(const std::string& name, double minWidth, double minHeight, double maxWidth, double maxHeight);

// The frame the window manager draws round a framed form's window (title bar
// and borders), in pixels: as it was on the latest framed form it showed;
// none before one has been shown, and none without a window manager (the
// offscreen platform). A place (formPlace) is the frame's corner: the frame
// stands right and below it by the form's size and these margins. A framed
// window that opens or shows again with its frame past the screen's
// available area is moved into it, made smaller only when its frame cannot
// stand in it whole, never below its least size.
struct FrameMargins {
    int left = 0, top = 0, right = 0, bottom = 0;
};
FrameMargins formFrameMargins();

} // namespace kit
