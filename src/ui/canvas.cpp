// Canvas painters: panels, caption strips and the themed frame shapes.
#include "ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "frame/globals.h"
#include "ui/palette.h"
#include "platform/strings.h"
#include "ui/pictures.h"
#include "frame/skins.h"
#include "kit/canvas.h"
#include "kit/fonts.h"
#include "kit/pictures.h"

std::string gMonogramPicture;

namespace {

kit::Colour kc(int number)
{
    return kit::colorValue(number);
}

// The kit's solid rectangle between two corners, both included.
void solidBox(kit::Surface& s, int l, int t, int r, int b, kit::Colour colour)
{
    s.fill(l, t, r + 1, b + 1, colour);
}
void outlineBox(kit::Surface& s, int l, int t, int r, int b, kit::Colour colour)
{
    s.outline(l, t, r + 1, b + 1, colour);
}

void strip(const std::string& form, int canvas, const std::string& text, const std::string& alignment,
           kit::Colour back, kit::Colour line, int font, kit::Colour textColour, const std::string& tag)
{
    int w = 0, h = 0;
    if (!kit::canvasSize(form, canvas, w, h))
        return;
    kit::canvasDraw(form, canvas, [=](kit::Surface& s) {
        s.fill(0, 0, w, h, back);
        s.line(0, 0, w, 0, line);
        kit::TextBox box;
        box.align = alignment == "{L}" ? kit::Align::Left : alignment == "{C}" ? kit::Align::Centre : kit::Align::Right;
        box.ellipsis = true;
        s.text(8, 0, 8 + w - 12, h, text, textColour, font, box);
    }, tag);
}

} // namespace

void framedPanel(const std::string& form, int canvas, const std::string& picture)
{
    int w = 0, h = 0;
    if (!kit::canvasSize(form, canvas, w, h) || w < 20 || h < 20)
        return;
    const bool classic = gClassicSkin != 0;
    kit::canvasDraw(form, canvas, [=](kit::Surface& s) {
        solidBox(s, 0, 0, w, h, kc(classic ? palette::kFrameOuterClassic : palette::kFrameOuter));
        solidBox(s, 5, 5, w - 4, h - 4, kc(classic ? palette::kFrameDropClassic : palette::kFrameDrop));
        solidBox(s, 3, 3, w - 6, h - 6, kc(classic ? palette::kFrameBodyClassic : palette::kFrameBody));
        outlineBox(s, 3, 3, w - 6, h - 6, kc(palette::kFrameEdge));
        solidBox(s, 5, 5, w - 10, h - 10, kc(classic ? palette::kFrameMatClassic : palette::kFrameMat));
        outlineBox(s, 6, 6, w - 13, h - 13, kc(classic ? palette::kFrameMatLineClassic : palette::kFrameMatLine));
        if (!picture.empty())
            s.picture(picture, 7, 7, w - 14, h - 14);
    }, form + "_" + std::to_string(canvas));
}

void simplePanel(const std::string& form, int canvas)
{
    int w = 0, h = 0;
    if (!kit::canvasSize(form, canvas, w, h) || w <= 3 || h <= 3)
        return;
    kit::canvasDraw(form, canvas, [=](kit::Surface& s) {
        solidBox(s, 0, 0, w, h, kc(palette::kSimpleGround));
        outlineBox(s, 0, 0, w - 1, h - 1, kc(palette::kSimpleGoldLine));
        outlineBox(s, 2, 2, w - 5, h - 5, kc(palette::kSimpleInnerLine));
    }, form + "_db5SimplePanel");
}

std::function<void(kit::Surface&)> themedPanelPainter(int w, int h, int style, int skinOverride, PanelDecor decor)
{
    const bool classic = gClassicSkin != 0 && skinOverride != -1;
    const int g = classic ? (style == 18 ? palette::kThemedBandStyle18Classic : palette::kThemedBandClassic)
                          : (style == 18 ? palette::kThemedBandStyle18 : palette::kThemedBand);
    // the colours taken now: the painter may run on another thread
    struct Colours {
        kit::Colour band[6]; // g - 5 .. g
        kit::Colour divider, monoOuter, monoInner;
    } c{};
    for (int i = 0; i < 6; ++i)
        c.band[i] = kc(g - 5 + i);
    const bool classicSkin = gClassicSkin != 0;
    c.divider = kc(classicSkin ? palette::kThemedBandClassic : palette::kThemedBand);
    c.monoOuter = kc(classicSkin ? palette::kMonogramOuterClassic : palette::kMonogramOuter);
    c.monoInner = kc(classicSkin ? palette::kMonogramInnerClassic : palette::kMonogramInner);
    const std::string mono = gMonogramPicture;
    return [=](kit::Surface& s) {
        auto band = [&c](int less) { return c.band[5 - less]; }; // the colour g - less
        solidBox(s, 0, 0, w, h, band(1));
        solidBox(s, 1, 1, w - 2, h - 2, band(5));
        solidBox(s, 3, 3, w - 6, 12, band(4));
        solidBox(s, 3, h - 16, w - 6, 12, band(5));
        s.line(3, 2, w - 5, 2, band(2));
        outlineBox(s, 1, 1, w - 3, h - 3, band(3));
        outlineBox(s, 3, 3, w - 7, h - 7, band(0));
        s.line(3, h - 4, w - 5, h - 4, band(1));
        if (decor == PanelDecor::RosterDividers) {
            s.line(268, 18, 268, 285, c.divider);
            s.line(12, 300, w - 12, 300, c.divider);
            s.line(268, 315, 268, h - 18, c.divider);
            s.line(285, 490, w - 12, 490, c.divider);
        } else if (decor == PanelDecor::Monogram) {
            const int left = static_cast<int>(std::lround(0.5 * w)) - 100;
            const int top = static_cast<int>(std::lround(0.8 * h)) - 74;
            if (!mono.empty())
                s.pictureTinted(mono, left, top, 200, 149, classicSkin ? kit::rgb(170, 130, 60) : kit::rgb(58, 68, 82), 35);
            s.outline(left - 2, top - 2, left + 202, top + 151, c.monoOuter);
            s.outline(left - 1, top - 1, left + 201, top + 150, c.monoInner);
        }
    };
}

void themedPanel(const std::string& form, int canvas, int style, int skinOverride, PanelDecor decor)
{
    int w = 0, h = 0;
    if (!kit::canvasSize(form, canvas, w, h) || w <= 3 || h <= 3)
        return;
    kit::canvasDraw(form, canvas, themedPanelPainter(w, h, style, skinOverride, decor),
                    form + "_" + std::to_string(canvas));
}

void captionBar(const std::string& form, int canvas, const std::string& text, const std::string& alignment,
                CaptionLook look)
{
    if (look == CaptionLook::Dark)
        strip(form, canvas, text, alignment, kit::rgb(13, 22, 28), kit::rgb(90, 110, 120), 65, kc(palette::kCaptionText),
              form + "_" + std::to_string(canvas));
    else if (gClassicSkin != 0)
        strip(form, canvas, text, alignment, kit::rgb(47, 31, 22), kit::rgb(172, 124, 55), 64, kc(palette::kCaptionText),
              form + "_" + std::to_string(canvas));
    else
        strip(form, canvas, text, alignment, kit::rgb(20, 29, 24), kit::rgb(166, 132, 72), 65, kc(palette::kCaptionText),
              form + "_" + std::to_string(canvas));
}

void noteStrip(const std::string& form, int canvas, std::string text, const std::string& alignment,
               int customLeague, int leagueSeasons)
{
    if (customLeague == 1)
        text = "This league lasts only 1 season. All finances can be safely ignored.";
    else if (leagueSeasons == 1)
        text += "    |    This league lasts only 1 season. All finances can be safely ignored";
    strip(form, canvas, text, alignment, kit::rgb(13, 22, 28), kit::rgb(90, 110, 120), 60, kit::rgb(235, 238, 242),
          form + "_Canvas5");
}

void loadMonogram()
{
    gMonogramPicture = loadPictureFile(nb_prog_loc + "skn\\monogram.png", 0, 0, true);
}

void drawThemedCaption(kit::Surface& s, int width, int height, const std::string& text)
{
    const bool classic = gClassicSkin != 0;
    s.fill(0, 0, width, height, classic ? kit::rgb(36, 22, 12) : kit::rgb(8, 20, 32));
    // a font made for the call: Georgia 15 px or Segoe UI 14 px, bold
    const kit::ScratchFont font(classic ? "Georgia" : "Segoe UI", (classic ? 15 : 14) * 0.75, "B");
    kit::TextBox box;
    box.align = kit::Align::Centre;
    s.text(0, 0, width, height, text, classic ? kit::rgb(245, 231, 190) : kit::rgb(245, 245, 238), font.number(), box);
}

void drawThemedFrame(kit::Surface& s, int w, int h)
{
    const bool classic = gClassicSkin != 0;
    solidRoundRect(s, 0, 0, w, h, 8, classic ? kit::rgb(18, 10, 5) : kit::rgb(4, 8, 12));
    solidRoundRect(s, 2, 2, w - 2, h - 2, 7, classic ? kit::rgb(62, 38, 20) : kit::rgb(18, 42, 68));
    solidRoundRect(s, 5, 5, w - 5, h - 5, 5, kc(classic ? palette::kThemedFrameGroundClassic : palette::kThemedFrameGround));
    chamferOutline(s, 1, 1, w - 1, h - 1, 8, 2, classic ? kit::rgb(172, 124, 55) : kit::rgb(166, 132, 72));
    chamferOutline(s, 4, 4, w - 4, h - 4, 6, 1, classic ? kit::rgb(238, 210, 137) : kit::rgb(232, 206, 142));
}

void solidRoundRect(kit::Surface& s, int l, int t, int r, int b, int n, kit::Colour colour)
{
    if (n <= 0) {
        s.fill(l, t, r, b, colour);
        return;
    }
    s.fill(l + n, t, r - n, b, colour);
    s.fill(l, t + n, r, b - n, colour);
    s.fill(l + 2, t + 2, l + n, t + n, colour);
    s.fill(r - n, t + 2, r - 2, t + n, colour);
    s.fill(l + 2, b - n, l + n, b - 2, colour);
    s.fill(r - n, b - n, r - 2, b - 2, colour);
}

void chamferOutline(kit::Surface& s, int l, int t, int r, int b, int n, int pen, kit::Colour c)
{
    s.line(l + n, t, r - n, t, c, pen);
    s.line(l + n, b, r - n, b, c, pen);
    s.line(l, t + n, l, b - n, c, pen);
    s.line(r, t + n, r, b - n, c, pen);
    s.line(l + 2, t + n - 2, l + n - 2, t + 2, c, pen);
    s.line(r - n + 2, t + 2, r - 2, t + n - 2, c, pen);
    s.line(l + 2, b - n + 2, l + n - 2, b - 2, c, pen);
    s.line(r - n + 2, b - 2, r - 2, b - n + 2, c, pen);
}

void solidChamferRect(kit::Surface& s, int l, int t, int r, int b, int n, kit::Colour c)
{
    if (n <= 0) {
        s.fill(l, t, r, b, c);
        return;
    }
    s.fill(l, t + n, r, b - n, c);
    for (int i = 0; i < n; ++i) {
        s.fill(l + n - i, t + i, r + i - n, t + i + 1, c);
        s.fill(l + n - i, b - i - 1, r + i - n, b - i, c);
    }
}

void chamferCapsOutline(kit::Surface& s, int l, int t, int r, int b, int n, int pen, kit::Colour c)
{
    if (n <= 0) {
        s.outline(l, t, r, b, c, pen, kit::Shape::Rounded);
        return;
    }
    for (int i = 0; i < n; ++i) {
        s.line(l + n - i, t + i, r + i - n, t + i, c, pen);
        s.line(l + n - i, b - i, r + i - n, b - i, c, pen);
    }
    s.line(l, t + n, l, b - n, c, pen);
    s.line(r, t + n, r, b - n, c, pen);
}

kit::Colour colourBlend(kit::Colour c1, kit::Colour c2, int p)
{
    p = std::clamp(p, 0, 100);
    auto mix = [p](int a, int b) { return static_cast<int>(std::lround(a * p / 100.0 + b * (100 - p) / 100.0)); };
    return kit::rgb(mix(kit::redOf(c1), kit::redOf(c2)), mix(kit::greenOf(c1), kit::greenOf(c2)),
                    mix(kit::blueOf(c1), kit::blueOf(c2)));
}
