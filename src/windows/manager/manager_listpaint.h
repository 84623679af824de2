#pragma once
// The manager controls FORM4: what the reserve roster, waiver wire and trade
// offers tabs share: their lists' set-up (painted by the shared row painter,
// manager_rowpaint.h), their text boxes' colours, and their layers' places
// for the window's size.
#include <string>

// Paints the row of the owner-draw event (300) being delivered for the list
// with the shared row painter; left-aligned text indented by `indent` pixels.
void form4ListPaint(int control, int slot, int indent);
// Answers the measure event (310) of such a list.
void form4ListMeasure(int control);
// The list's loading: the header layout and its alignments under the slot,
// the status images, the header painter and the colours (501 on 500 in the
// classic skin, else 711 on 710), owner-drawn rows.
void form4ListSetUp(int control, int slot, const std::string& header);
// The colours 500 and 501 of the tab texts, defined once, and a text box's
// colours: 501 on 500 in the classic skin, else 711 on 710.
void form4TextColours(int control);

// The tab layers are designed for a window of 127 x 47 kit units, the tab
// area between rows 6.125 and 45.5. Remembers the design places of a layer's
// controls (every fifth number from `first` to `last` that exists).
void form4RememberLayer(int layer, int first, int last);
// Places a remembered layer's controls for the window's present size: their
// design places stretched across the width and over the tab area's height.
void form4FitLayer(int layer);
// Every remembered layer placed for the window's present size, before the
// window paints its surfaces at their sizes.
void form4FitLayers();
