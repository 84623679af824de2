#pragma once
// Window places: resizable windows reopen at the size and place where the
// owner left them, clamped to the work area; picture buttons that look
// pressed while held; links of rich-text panes.
#include <string>

// The limits of window places, in kit units: the smallest form (158 x 47)
// and the work area. Start-up sets them from the screen.
struct PlaceLimits {
    double minWidth = 158, minHeight = 47;
    double workWidth = 260, workHeight = 72;
};
void setPlaceLimits(const PlaceLimits& limits);
PlaceLimits placeLimits();

// A window's place: the corner of its frame, and the size of the window
// inside the frame.
struct FormPlace {
    double x = 0, y = 0, width = 0, height = 0;
};
// The frame the window manager draws round a window (title bar and
// borders), in kit units.
struct FrameExtents {
    double left = 0, top = 0, right = 0, bottom = 0;
};
// The frame round the program's framed windows as the window manager draws
// it (none before a framed window has been shown, none without a window manager).
FrameExtents formFrameExtents();
// Width and height between the minimum and the maximum, made smaller when the
// window and its frame cannot stand in the work area whole (never below the
// minimum); the place moved so that the frame stands in the work area, never
// below 0.
FormPlace clampFormPlace(FormPlace p, double maxWidth, double maxHeight, const PlaceLimits& limits,
                         const FrameExtents& frame);
// "120.50x060.00" and "010.00,005.25": at least three integer digits and two decimals.
std::string placeNumberText(double value);

void formSizeSave(const std::string& form, const std::string& sizeKey, const std::string& placeKey, double maxWidth,
                  double maxHeight);
void formSizeRestore(const std::string& form, const std::string& sizeKey, const std::string& placeKey,
                     double maxWidth, double maxHeight);

// A window shown at its size centred over the form that opened it (in the
// work area when it has none, or it is gone), kept inside the work area with
// its frame: a
// window placed at the screen's corner instead can have its frame's title
// bar above the screen, where the window manager put the frame after the
// window took the corner.
void formCentreOver(const std::string& form, const std::string& over, double width, double height);
// The place formCentreOver gives (to create a window there at once).
FormPlace centredOver(const std::string& over, double width, double height);

// The pressed look of a picture button: events 122 (pressed), 90 (pointer
// back), 89 (pointer left) and 123 (released) move the button by one pixel.
// left/top are pixels in the form; saved and down are -1 true, 0 false.
void pictureButtonPress(const std::string& form, int button, int event, int& left, int& top, int& saved, int& down);
// The same look kept in one record a button.
struct PressLook {
    int left = 0, top = 0, saved = 0, down = 0;
};
void pictureButtonPress(const std::string& form, int button, int event, PressLook& look);

// A rich-text link notification: kind 1 opens the link, kind 2 sets cancel to 1.
void richTextLinkEvent(int value, int& cancel);
// Opens a web address or a local file through the module service
// openExternal (the desktop's opener); true when it was opened, false when
// it was not or the service is not there.
bool openLink(const std::string& link);
// As openLink, from a button the owner pressed: when nothing opens (no web
// browser, or no program for the file, on this desktop) a box owned by the
// form, titled `title`, tells the owner so and gives the address or the file
// to open by hand. True when it was opened.
bool openLinkOrSay(const std::string& form, const std::string& title, const std::string& link);

// A shortened person name (at most 14 characters): see the implementation.
std::string shortPersonName(const std::string& name);
