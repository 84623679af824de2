#pragma once
// Canvases: controls the program draws on. Each canvas keeps its picture in
// a buffer of its own size, so a drawing stays until it is drawn over, and
// the screen is refreshed from the buffer. With double buffering on, drawing
// goes to a second buffer that canvasFlip shows in one step. Sprites are
// pictures that float above the drawing and move without disturbing it.
// Any thread may call: from a worker the drawing runs on the GUI thread, in
// order (the draw function is copied, so it must not hold references to the
// worker's locals).
#include <functional>
#include <string>

#include "kit/draw.h"

namespace kit {

// Draws on the canvas (tag: the program's drawing tag, kept for tracing).
// Nothing happens for a control that is not a canvas.
void canvasDraw(const std::string& form, int id, const std::function<void(Surface&)>& draw,
                const std::string& tag = "");
// Shows the picture over the whole canvas as a drawing of it at (0, 0) would,
// when it covers the canvas exactly and has no transparency: the canvas then
// shares the picture's pixels instead of drawing them. False, and nothing
// done, otherwise (or with double buffering on).
bool canvasShowPicture(const std::string& form, int id, const std::string& picture);
// Fills the canvas with its background colour (the control's background, white until set).
void canvasClear(const std::string& form, int id);
// Pixel size of the canvas (0 x 0 for none).
bool canvasSize(const std::string& form, int id, int& width, int& height);
// Double buffering: while on, drawing goes to the back buffer.
void canvasDoubleBuffer(const std::string& form, int id, bool on);
// Shows the back buffer (copies it to the front).
void canvasFlip(const std::string& form, int id);
// The colour of one pixel as shown (drawing and sprites); 0 outside.
Colour canvasPixel(const std::string& form, int id, int x, int y);
// Saves what the canvas shows as a PNG file.
bool canvasSave(const std::string& form, int id, const std::string& file);

// A canvas's vertical scroll bar, along its right edge: while it is shown
// the canvas's drawing area (canvasSize, the buffer drawn on) narrows by the
// bar's width. The user's moves reach the canvas's control as EvCanvasScroll
// with the action as value: the arrows (line), the track (page), Home and
// End (top, bottom), the thumb while it is dragged (track, live, its place
// in canvasScrollTrack) and let go (position, then end). The bar shows the
// place the user moved it to until the program sets its state
// (canvasSetScroll), which it usually does while handling the event. While
// its bar is shown a canvas takes the keyboard focus (a click on it, Tab)
// and its keys move the bar as the user would: Up and Down a line, Page Up
// and Page Down a page, Home and End to the top and the bottom.
enum CanvasScrollEvent : int { EvCanvasScroll = 146 };
enum ScrollAction : int {
    ScrollLineUp = 0,
    ScrollLineDown = 1,
    ScrollPageUp = 2,
    ScrollPageDown = 3,
    ScrollThumbPosition = 4, // the thumb was let go
    ScrollThumbTrack = 5,    // the thumb is being dragged
    ScrollTop = 6,
    ScrollBottom = 7,
    ScrollEnd = 8,           // a drag of the thumb has ended
};
struct ScrollState {
    int minimum = 0, maximum = 0; // range of positions (maximum - minimum + 1 = the content)
    int page = 0;                 // the part seen at once
    int position = 0;
};
void canvasScrollBar(const std::string& form, int id, bool on);
bool canvasHasScrollBar(const std::string& form, int id);
// Sets the bar's range, page and position (no event follows).
void canvasSetScroll(const std::string& form, int id, const ScrollState& state);
ScrollState canvasScroll(const std::string& form, int id);
// Where the thumb is while it is dragged (its position otherwise).
int canvasScrollTrack(const std::string& form, int id);

// Sprites of a canvas, by number. The picture is copied when the sprite is made.
void spriteCreate(const std::string& form, int id, int sprite, const std::string& picture, int x, int y,
                  long transparent = -1);
void spriteMove(const std::string& form, int id, int sprite, int x, int y);
void spriteShow(const std::string& form, int id, int sprite, bool on);
void spriteFree(const std::string& form, int id, int sprite);
bool spriteExists(const std::string& form, int id, int sprite);
// Draws the sprite with a blend level: 100 opaque (as made), 0 invisible.
void spriteBlend(const std::string& form, int id, int sprite, int percent);

// Pictures on picture controls and picture buttons: the picture is copied and
// shown scaled to the control (an empty name removes it).
void setPicture(const std::string& form, int id, const std::string& picture);

// Owner-drawn controls: while on, buttons and labels are painted by the
// program on the kit's owner-draw event (300, ownerdraw.h, item 0), combo and
// list boxes item by item (the item's index; a closed combo box draws its
// chosen item) with their heights asked through event 310, tab strips tab by
// tab (the tab's index, selected = the current tab).
void setOwnerDrawn(const std::string& form, int id, bool on);

} // namespace kit
