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
