#pragma once
// The look of a form beyond its controls: its icon, its caption, opacity and
// fades, its shape, and status bars in panes.
//
// Style letters of formCreate's property text that the kit acts on (the
// others are kept for the program): "T" a pop-up without caption or frame;
// "{MDI-P}" a form that holds child forms in its client area, "{MDI-C}" a
// form shown inside its parent's client area (mdi.h).
#include <string>
#include <utility>
#include <vector>

#include "kit/draw.h"

namespace kit {

// The letters of a property text outside its braces ("_CKZ{MDI-P}" -> "_CKZ").
std::string styleLetters(const std::string& properties);
// Whether the form shows a caption (not a "T" pop-up, not a child inside its parent).
bool formHasCaption(const std::string& form);

// The window's icon (a kit picture, copied); an empty name removes it.
void formSetIcon(const std::string& form, const std::string& picture);
bool formHasIcon(const std::string& form);

// Opacity in percent: 0 invisible, 100 opaque.
void formSetOpacity(const std::string& form, int percent);
int formOpacity(const std::string& form);
// Whether the form is being unloaded: true while it handles its event 0,
// when formExists already answers false but its window still stands (and
// may still fade out and tell its place).
bool formClosing(const std::string& form);
// Fades from one opacity to another in steps of step percent, pausing
// pauseMs milliseconds after each step; the last step is the target. The
// first step is shown at once and the others follow from the event loop, a
// step a pause (without pauses, all at once); a later fade of the same form
// takes over from one under way. A form unloaded while it fades out (a fade
// started by its closing) keeps its window on the screen until the fade has
// ended, a pause after the last step; opening it anew meanwhile ends the
// fade at once.
void formFade(const std::string& form, int from, int to, int step, int pauseMs);

// The form's shape: the whole window cut to a rounded rectangle (radius in
// pixels) or an ellipse; Shape::Rectangle gives the plain window back.
void formSetRegion(const std::string& form, Shape shape, int radius = 12);
// Whether the pixel (x, y) of the form belongs to its shape.
bool formRegionContains(const std::string& form, int x, int y);

// Status bars in panes: the right edge of each pane in pixels, -1 for the
// last pane reaching the end. A status bar without panes is one pane.
void statusBarPanes(const std::string& form, int id, const std::vector<int>& rightEdges);
int statusBarPaneCount(const std::string& form, int id);
void statusBarSetText(const std::string& form, int id, int pane, const std::string& text);
std::string statusBarText(const std::string& form, int id, int pane);

// Animations as a control or a form is shown or hidden. The code is "S"
// (slide) with the direction of the movement, "U", "D", "L" or "R", or "B"
// (blend: a form fades), then "+" to show or "-" to hide: "SU+" slides the
// control up into its place, "SD-" slides it down out of sight. It takes
// about ms milliseconds, in steps (events are processed meanwhile); at the
// end the control stands in its place, shown or hidden. False for an unknown
// code or control. A form also takes "X", the closing fall: a picture of the
// window shrinks to its middle and fades out in about ms milliseconds on a
// timer of its own; the call returns at once (nothing waits for the steps)
// and works on a form being unloaded (in its event 0).
bool controlAnimate(const std::string& form, int id, const std::string& code, int ms);
bool formAnimate(const std::string& form, const std::string& code, int ms);

} // namespace kit

namespace kit::test {

// The opacities the fades of the form have gone through since the last call.
std::vector<int> takeFadeSteps(const std::string& form);

// The offsets (dx, dy, in pixels from the place) or, for blends, the
// opacities the animations of the form and its controls went through since
// the last call, in order.
std::vector<std::pair<int, int>> takeAnimationSteps(const std::string& form);

// Whether the form's icon shows the picture: the icon drawn at the
// picture's size holds the picture's pixels.
bool formIconShows(const std::string& form, const std::string& picture);

// Renders the form to a PNG file as the desktop shows it: with its caption
// bar (icon and caption) above the client area unless it has none.
bool renderFramedPng(const std::string& form, const std::string& path);

} // namespace kit::test
