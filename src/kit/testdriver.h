#pragma once
// The test driver: what a test (or a headless tool) needs to act as a user
// and to look at what the windows show. Call on the GUI thread. Reads of a
// control's text, items, selection, enabled and visible state are the
// ordinary calls of controls.h and forms.h.
#include <string>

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
// Types the text into a text box, key by key, at the end of what is there.
bool typeText(const std::string& form, int control, const std::string& text);
// The user presses the form's close box (event 59, then the unload unless refused).
bool closeBox(const std::string& form);
// Hovers over the control: runs its tooltip request (event 8) and returns the
// text that would be shown ("" for none).
std::string hoverTooltip(const std::string& form, int control);

// Processes window-system events and the kit's queue until the queue is empty
// and nothing is left to do.
void waitIdle();
// The number of queued kit calls not yet carried out.
long pendingCalls();

// Renders the form to a PNG file; false when the form does not exist or the file cannot be written.
bool renderPng(const std::string& form, const std::string& path);

// Unloads every form (between tests).
void closeAllForms();

} // namespace kit::test
