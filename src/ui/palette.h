#pragma once
// The program's numbered colours and fonts, the list-view colours from the
// settings, the owner-drawn push button and the custom list-bar control.
#include <string>

#include "kit/draw.h"

// Kit font 799: "Georgia" 28 points bold italic, for initials badges.
void defineBadgeFont();
// The 120 colours of the palette (111, 500-543, 560-561, 600-635, 690-692, 700-784).
void definePalette();
// Kit colours 121-127 and 129-136 from the program-wide settings [LVROWFG1] ... [LVEMPH4BG].
void listViewColorsLoad();
// A settings colour text "&H" + blue, green, red in hexadecimal: red from
// characters 7-8, green 5-6, blue 3-4; a missing pair gives 0.
kit::Colour colourFromSettingText(const std::string& text);

// The shaded base colour of an owner-drawn button: over it, the mean with
// white; with the focus, with RGB(230,230,230); disabled, with
// RGB(100,100,100); otherwise with RGB(200,200,200).
struct ButtonShade {
    kit::Colour base = 0;
    kit::Colour disabledText = 0; // colour 100 (only when disabled)
};
ButtonShade ownerButtonShade(kit::Colour face, bool hot, bool focus, bool disabled);
// g of the face: H / 4 rounded to the nearest, halves to even.
int ownerButtonBand(int height);

// Paints the button on its owner-draw event (300). Shape 0 rectangle (and any
// value other than 1, 2 and -2), 2 and -2 rounded, 1 the third outline kind.
void ownerButtonDraw(std::string& form, int control, int value, int faceColour, int textColour, int font, int shape);
void drawOwnerButton(std::string& form, int control, int value, int faceColour, int textColour, int font);

// The custom control "LISTBAR2C" (number 1): a list whose items alternate
// between the control's background (even items) and foreground colours (odd items).
void listBarRegister(int number);
void listBarDraw(std::string& form, int& control, int& event, int& value, int& result);
