#pragma once
// Forms that hold child forms. A form created with "{MDI-P}" in its property
// text has a client area that holds forms created with "{MDI-C}" under it:
// each child is shown inside that area (its place counted from the area's
// corner) instead of as a window of its own, and the parent arranges them.
// A child created under a parent without a client area is an ordinary owned
// window. Closing a child (formClose) takes it out of the area.
#include <string>
#include <vector>

namespace kit {

bool formIsMdiParent(const std::string& form);
// Whether the form is shown inside its parent's client area.
bool formIsMdiChild(const std::string& form);

// The client area's place in the parent, in kit units (the whole form, under
// the form's controls, until set; once placed it stands over the controls
// there, showing them through where no child stands).
void mdiClientArea(const std::string& parent, double column, double row, double width, double height);

// Shows or hides the client area with the children in it (shown until hidden).
void mdiShowClient(const std::string& parent, bool on);
bool mdiClientShown(const std::string& parent);

// The children in the area, in the order they stand from front to back.
std::vector<std::string> mdiChildren(const std::string& parent);
// The child in front (the active one); "" when none.
std::string mdiActive(const std::string& parent);
void mdiActivate(const std::string& child);
// Arranges the children side by side so that all are seen, or as a cascade.
void mdiTile(const std::string& parent);
void mdiCascade(const std::string& parent);
// Fills the client area with the child (maximised), or gives it its own place back.
void mdiMaximise(const std::string& child, bool on);
bool mdiMaximised(const std::string& child);

} // namespace kit
