#pragma once
// The ui layer: what windows share of drawing and lists: painters (here),
// palette, list helpers, pictures, status images, window places, team logos
// and badges. It includes the kit, the server and every layer below.
//
// The shared looks of canvases: framed, simple and themed panels, caption
// strips, the main window's note strip, and the rounded and chamfered shapes
// of the themed frames, all in the skin's colours (gClassicSkin).
#include <functional>
#include <string>

#include "kit/draw.h"

extern std::string gMonogramPicture; // the kit picture of skn\monogram.png

void framedPanel(const std::string& form, int canvas, const std::string& picture);
void simplePanel(const std::string& form, int canvas);
// What a themed panel carries over its band, chosen by the window that paints
// it: nothing, the roster page's dividers (a vertical rule at x 268 above and
// below a horizontal one at y 300, and a rule at y 490 on the right), or the
// monogram tinted and framed in the lower middle.
enum class PanelDecor { None, RosterDividers, Monogram };
void themedPanel(const std::string& form, int canvas, int style, int skinOverride,
                 PanelDecor decor = PanelDecor::None);
// The same drawing for a canvas of width x height, as a painter that may run
// on any thread (the skin's colours and the monogram are taken now): for
// panels painted on a worker (paintCanvasesLater, ui/pictures.h). A size of
// 3 or less in either direction is not a panel (themedPanel draws nothing).
std::function<void(kit::Surface&)> themedPanelPainter(int width, int height, int style, int skinOverride,
                                                      PanelDecor decor = PanelDecor::None);
// The look of a caption strip: the skin's, or the dark strip of the workbench
// and ballpark windows (whatever the skin).
enum class CaptionLook { Skin, Dark };
void captionBar(const std::string& form, int canvas, const std::string& text, const std::string& alignment,
                CaptionLook look = CaptionLook::Skin);
// A note strip on a canvas of a form (the main window's along its bottom);
// customLeague and leagueSeasons come from the loaded league (gCustomLeague,
// gLgDuration): a league of one season says that its finances do not count.
void noteStrip(const std::string& form, int canvas, std::string text, const std::string& alignment,
               int customLeague, int leagueSeasons);
void loadMonogram();

void drawThemedCaption(kit::Surface& s, int width, int height, const std::string& text);
void drawThemedFrame(kit::Surface& s, int width, int height);
void solidRoundRect(kit::Surface& s, int left, int top, int right, int bottom, int radius, kit::Colour colour);
void chamferOutline(kit::Surface& s, int left, int top, int right, int bottom, int cut, int pen, kit::Colour colour);
void solidChamferRect(kit::Surface& s, int left, int top, int right, int bottom, int cut, kit::Colour colour);
void chamferCapsOutline(kit::Surface& s, int left, int top, int right, int bottom, int cut, int pen, kit::Colour colour);
// Each channel round(c1 x p / 100 + c2 x (100 - p) / 100), p clamped to 0..100.
kit::Colour colourBlend(kit::Colour c1, kit::Colour c2, int percent);
