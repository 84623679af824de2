#pragma once
// The painters of the report pages' owner-drawn combo boxes and tab strips,
// shared by the individual player reports page FORM33 and the leaders page:
// a combo item's height and face, the search box's left-aligned items, one
// tab of a strip and the strip's background. Each is called inside the kit's
// owner-measure (310), owner-draw (300) or erase-background (320) event of
// the control and draws in the program palette's colours.
#include <string>

#include "kit/ownerdraw.h"

// A combo item's height: INT(1.25 x the height of "XXX" in the font).
void Form33_SplitCombo_Measure(int font);
// One combo item (or the closed combo's face), its text centred: 522 on a
// selected item, else 526; text 525 when disabled or greyed, else 521
// selected, else 520. Nothing without an item to draw.
void Form33_SplitCombo_Draw(const std::string& form, int control, int font);
// The same with one blank and the item text, left-aligned (the player search).
void Form33_PlayerSearch_Draw(const std::string& form, int control, int font);

// Caption i (from 0) of a strip's captions: field i + 1, blanks kept.
std::string tabCaption(const std::string& captions, int index);
// One tab of a strip: 536 selected, else 534, with text 537 or 535; a
// separator in 532 one pixel inside its right edge (3 pixels short of either
// end); a 2-pixel bar in 524 along the bottom of the selected tab, 2 pixels
// in from each side; its caption centred: across with orientation 0 (what
// the report pages pass), as vertical text filling the tab with 1 (reading
// upwards) or 2 (reading downwards). A negative index draws nothing.
void Form33_Tabs_Draw(int font, const std::string& captions, int orientation);
// The strip's background: 530 over the whole control, the erase ended (cancel 1).
void Form33_Tabs_EraseBackground(int& cancel);

// The painters over a given surface and item (what the routines above do
// inside their events).
void paintComboItem(kit::Surface& s, const kit::OwnerDrawItem& item, const std::string& text, int font,
                    kit::Align align);
void paintTab(kit::Surface& s, const kit::OwnerDrawItem& item, int font, const std::string& captions,
              int orientation = 0);
void paintTabBackground(kit::Surface& s, int width, int height);
