#pragma once
// The program's numbered colours and fonts, the list-view colours from the
// settings, the owner-drawn push button and the custom list-bar control.
#include <string>

#include "kit/draw.h"

// The palette slots the shared painters use, named by their role. Where the
// classic skin has its own colour for a role, its slot ends in Classic.
namespace palette {
inline constexpr int kCaptionText = 600;           // the text of caption strips
inline constexpr int kSimpleGround = 606;          // simple panel: ground
inline constexpr int kSimpleGoldLine = 612;        // simple panel: outer line
inline constexpr int kSimpleInnerLine = 608;       // simple panel: inner line
inline constexpr int kFrameOuter = 756;            // framed panel: outer ground
inline constexpr int kFrameOuterClassic = 750;
inline constexpr int kFrameDrop = 0;               // framed panel: drop shade (the kit's black)
inline constexpr int kFrameDropClassic = 700;
inline constexpr int kFrameBody = 745;             // framed panel: body
inline constexpr int kFrameBodyClassic = 720;
inline constexpr int kFrameEdge = 721;             // framed panel: body outline, both skins
inline constexpr int kFrameMat = 740;              // framed panel: mat under the picture
inline constexpr int kFrameMatClassic = 701;
inline constexpr int kFrameMatLine = 743;          // framed panel: mat outline
inline constexpr int kFrameMatLineClassic = 730;
// Themed panels: the band's base slot; the five slots below it are its
// darker steps (base - 1 to base - 5).
inline constexpr int kThemedBand = 757;
inline constexpr int kThemedBandClassic = 751;
inline constexpr int kThemedBandStyle18 = 771;     // the band of panel style 18
inline constexpr int kThemedBandStyle18Classic = 765;
inline constexpr int kMonogramOuter = 772;         // the monogram's outer frame
inline constexpr int kMonogramOuterClassic = 749;
inline constexpr int kMonogramInner = 773;         // the monogram's inner frame
inline constexpr int kMonogramInnerClassic = 748;
inline constexpr int kThemedFrameGround = 752;     // themed frame: ground inside the chamfers
inline constexpr int kThemedFrameGroundClassic = 746;
} // namespace palette

// Kit font 799: "Georgia" 28 points bold italic, for initials badges.
inline constexpr const char* kBadgeFace = "Georgia";
inline constexpr double kBadgePoints = 28;
inline constexpr const char* kBadgeStyle = "BI";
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
// The colour a text or caption is drawn in on its ground (an enabled owner-drawn
// button's shaded face, an owner-drawn item): the text colour asked for when it
// reads there (4.5:1), else that colour taken toward black or white, whichever
// the ground stands farther from, until it does.
kit::Colour captionColourOn(kit::Colour text, kit::Colour ground);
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
