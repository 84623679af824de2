// The trade negotiator's value meter and slot panels.
#include "windows/office/tradepainters.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "frame/skins.h"
#include "kit/canvas.h"
#include "kit/fonts.h"
#include "kit/pictures.h"
#include "leaguedata/photos.h"
#include "platform/strings.h"

namespace tradepainters_cpp {
namespace {

// The fonts of one painting, freed after it: numbers of their own, so the
// fonts other windows draw with stay as they are.
struct ScratchFonts {
    kit::ScratchFont title{"Segoe UI", 10.5, "B"};
    kit::ScratchFont text{"Segoe UI", 9, "B"};
    kit::ScratchFont small{"Segoe UI", 8};
};

kit::Colour kc(int number)
{
    return kit::colorValue(number);
}

// The painters' colours in one look: palette numbers for the slot panels,
// plain colours for the meter.
struct TradePalette {
    int panelEdge;  // the panel's outer edge
    int panelRim;   // the rim inside it
    int rimLine;    // the line around the rim
    int faceFilled; // the face of a filled slot
    int faceEmpty;  // the face of an empty slot
    int faceLine;   // the line inside the face, the photo's frame, the badge's edge
    int panelInk;   // the slot's text
    int badgeFace;  // the badge's fill
    int badgeInk;   // the badge's text
    kit::Colour meterBack, meterInk, meterDim, meterGold;
};

const TradePalette kModernPalette = {756,
                                     745,
                                     721,
                                     740,
                                     741,
                                     743,
                                     711,
                                     754,
                                     701,
                                     kit::rgb(8, 20, 32),
                                     kit::rgb(235, 240, 245),
                                     kit::rgb(150, 170, 190),
                                     kit::rgb(166, 132, 72)};
const TradePalette kClassicPalette = {750,
                                      720,
                                      721,
                                      701,
                                      702,
                                      730,
                                      700,
                                      748,
                                      701,
                                      kit::rgb(36, 22, 12),
                                      kit::rgb(245, 231, 190),
                                      kit::rgb(196, 176, 132),
                                      kit::rgb(172, 124, 55)};

const TradePalette& paletteOf(TradeLook look) { return look == TradeLook::Classic ? kClassicPalette : kModernPalette; }

kit::TextBox centred()
{
    kit::TextBox box;
    box.align = kit::Align::Centre;
    box.ellipsis = true;
    return box;
}

// The framed panel all slots share: a dark edge, a skin-coloured rim and a
// light face. Returns the face's text colour.
kit::Colour slotFrame(kit::Surface& s, int w, int h, bool filled, const TradePalette& p)
{
    s.fill(0, 0, w, h, kc(p.panelEdge));
    s.fill(2, 2, w - 2, h - 2, kc(p.panelRim));
    s.outline(2, 2, w - 2, h - 2, kc(p.rimLine));
    s.fill(4, 4, w - 4, h - 4, kc(filled ? p.faceFilled : p.faceEmpty));
    s.outline(5, 5, w - 5, h - 5, kc(p.faceLine));
    return kc(p.panelInk);
}

// A rounded badge with a short text, centred on (cx, cy).
void badge(kit::Surface& s, int cx, int cy, const std::string& text, const TradePalette& p, int font)
{
    int tw = 0, th = 0;
    s.textSize(text, font, tw, th);
    const int w = std::max(26, tw + 12);
    const int h = std::max(18, th + 4);
    s.solid(cx - w / 2, cy - h / 2, cx - w / 2 + w, cy - h / 2 + h, kc(p.faceLine), kc(p.badgeFace),
            kit::Shape::Rounded, 8);
    s.text(cx - w / 2, cy - h / 2, cx - w / 2 + w, cy - h / 2 + h, text, kc(p.badgeInk), font, centred());
}

// A hint in an empty slot: grey, centred.
void emptyHint(kit::Surface& s, int w, int h, const std::string& text, int font)
{
    kit::TextBox box = centred();
    box.singleLine = false;
    box.wrap = true;
    box.ellipsis = false;
    s.text(8, 6, w - 8, h - 6, text, kit::rgb(84, 84, 84), font, box); // dark enough on the slot's light face
}

void onCanvas(const std::string& form, int canvas, const std::function<void(kit::Surface&)>& draw)
{
    kit::canvasDraw(form, canvas, draw, form + "_" + std::to_string(canvas));
}

} // namespace
} // namespace tradepainters_cpp

std::string tradeMeterVerdict(int give, int get)
{
    const int net = get - give;
    if (give == 0 && get == 0)
        return "No assets assessed";
    if (std::abs(net) <= 5)
        return "Balanced offer";
    if (net > 35)
        return "Strong value for us";
    if (net > 5)
        return "Favorable to us";
    if (net < -35)
        return "We are overpaying";
    return "We give more";
}

TradeLook tradeLookOfSkin() { return gClassicSkin != 0 ? TradeLook::Classic : TradeLook::Modern; }

void tradeValueMeterDraw(kit::Surface& s, int width, int height, int give, int get, const std::string& balanceText,
                         TradeLook look)
{
    using namespace tradepainters_cpp;
    if (width < 2 * kMeterMargin + 8 || height < 8)
        return;
    const ScratchFonts fonts;
    const TradePalette& p = paletteOf(look);
    const kit::Colour back = p.meterBack;
    const kit::Colour ink = p.meterInk;
    const kit::Colour dim = p.meterDim;
    const kit::Colour gold = p.meterGold;

    s.fill(0, 0, width, height, back);
    s.outline(0, 0, width, height, gold);

    // title and the two sides' values
    s.text(0, 4, width, 22, "TRADE VALUE", ink, fonts.title.number(), centred());
    kit::TextBox left;
    left.ellipsis = true;
    kit::TextBox right = left;
    right.align = kit::Align::Right;
    s.text(kMeterMargin, 24, width / 2, 42, "We Give: " + std::to_string(give), dim, fonts.text.number(), left);
    s.text(width / 2, 24, width - kMeterMargin, 42, "We Get: " + std::to_string(get), dim, fonts.text.number(), right);

    // the bar: red where we overpay, green where we gain
    const int barLeft = kMeterMargin;
    const int barRight = width - kMeterMargin; // exclusive
    const int innerLeft = barLeft + 1;
    const int innerRight = barRight - 1; // exclusive
    const int half = (innerRight - innerLeft) / 2;
    const int centre = innerLeft + half;
    s.outline(barLeft, kMeterBarTop, barRight, kMeterBarBottom, gold);
    s.gradient(innerLeft, kMeterBarTop + 1, centre, kMeterBarBottom - 1, kit::rgb(170, 40, 36), kit::rgb(92, 92, 92),
               false);
    s.gradient(centre, kMeterBarTop + 1, innerRight, kMeterBarBottom - 1, kit::rgb(92, 92, 92), kit::rgb(40, 150, 60),
               false);
    const int band = std::max(6, static_cast<int>(std::lround(half * 0.05)));
    s.fill(centre - band, kMeterBarTop + 1, centre + band + 1, kMeterBarBottom - 1, kit::rgb(200, 200, 190));
    // ticks at the quarters
    for (int q = -2; q <= 2; ++q) {
        const int x = centre + q * half / 2;
        s.line(x, kMeterBarBottom, x, kMeterBarBottom + 3, dim);
    }

    // the needle
    const int net = get - give;
    const int shown = std::clamp(net, -100, 100);
    const int x = centre + shown * half / 100;
    s.fill(x - 1, kMeterNeedleTop, x + 2, kMeterNeedleBottom, kMeterNeedleColour);

    // the verdict, the net and the balance
    const std::string verdict = tradeMeterVerdict(give, get);
    const kit::Colour verdictColour = give == 0 && get == 0 ? dim
                                      : std::abs(net) <= 5  ? ink
                                      : net > 0             ? kit::rgb(110, 210, 120)
                                                            : kit::rgb(235, 110, 100);
    s.text(kMeterMargin, 78, width - kMeterMargin - 70, 96, verdict, verdictColour, fonts.text.number(), left);
    s.text(width - kMeterMargin - 70, 78, width - kMeterMargin, 96, "Net: " + std::to_string(net), ink,
           fonts.text.number(), right);
    if (!balanceText.empty())
        s.text(kMeterMargin, 98, width - kMeterMargin, 116, balanceText, dim, fonts.small.number(), centred());
}

void drawTradePlayerPanel(kit::Surface& s, int w, int h, const std::string& slotText, const std::string& slotKey,
                          TradeLook look)
{
    using namespace tradepainters_cpp;
    if (w < 24 || h < 24)
        return;
    const ScratchFonts fonts;
    const TradePalette& p = paletteOf(look);
    const bool filled = !trimBlanks(slotText).empty();
    const kit::Colour ink = slotFrame(s, w, h, filled, p);

    int textLeft = 8;
    const long number = std::atol(fieldOfText(slotKey, 2, ';').c_str());
    if (number > 0) {
        const std::string bytes = playerPhotoBytes(static_cast<int32_t>(number));
        const std::string photo = bytes.empty() ? std::string() : kit::pictureFromBytes(bytes);
        const int ph = h - 12;
        const int pw = ph * 2 / 3; // photos are portraits, 2 : 3
        s.fill(6, 6, 6 + pw, 6 + ph, kit::rgb(60, 60, 60));
        if (!photo.empty()) {
            s.picture(photo, 6, 6, pw, ph);
            kit::pictureFree(photo);
        }
        s.outline(6, 6, 6 + pw, 6 + ph, kc(p.faceLine));
        textLeft = 6 + pw + 6;
    }
    if (!filled) {
        emptyHint(s, w, h, "Drag Player Here", fonts.text.number());
        return;
    }
    const auto semi = slotText.find(';');
    const std::string name = trimBlanks(semi != std::string::npos ? slotText.substr(0, semi)
                                                               : slotText.substr(0, slotText.find(',')));
    std::string position;
    if (semi != std::string::npos) {
        position = slotText.substr(semi + 1);
        position = position.substr(0, position.find('|'));
        const auto mark = position.find("[R]");
        if (mark != std::string::npos)
            position.erase(mark, 3);
        position = trimBlanks(position);
    }
    if (position.empty())
        position = "?";

    int bw = 0, bh = 0;
    s.textSize(position, fonts.text.number(), bw, bh);
    const int badgeWidth = std::max(26, bw + 12);
    kit::TextBox box;
    box.ellipsis = true;
    s.text(textLeft, 6, w - badgeWidth - 12, h - 6, name, ink, fonts.text.number(), box);
    badge(s, w - 8 - badgeWidth / 2, h / 2, position, p, fonts.text.number());
}

void drawTradePickPanel(kit::Surface& s, int w, int h, const std::string& slotText, TradeLook look)
{
    using namespace tradepainters_cpp;
    if (w < 24 || h < 24)
        return;
    const ScratchFonts fonts;
    const TradePalette& p = paletteOf(look);
    const std::string text = trimBlanks(slotText);
    const kit::Colour ink = slotFrame(s, w, h, !text.empty(), p);
    if (text.empty()) {
        emptyHint(s, w, h, "Drag Draft Pick Here", fonts.text.number());
        return;
    }
    static const char* const kRounds[] = {"1ST", "2ND", "3RD", "4TH"};
    std::string round;
    const std::string up = upperAscii(text);
    for (int r = 0; r < 4; ++r)
        if (up.find(kRounds[r]) != std::string::npos) {
            round = "R" + std::to_string(r + 1);
            break;
        }
    const int badgeSpace = round.empty() ? 0 : 40;
    kit::TextBox box;
    box.ellipsis = true;
    s.text(10, 6, w - 10 - badgeSpace, h / 2, "Draft Pick", ink, fonts.text.number(), box);
    s.text(10, h / 2, w - 10 - badgeSpace, h - 6, text, ink, fonts.small.number(), box);
    if (!round.empty())
        badge(s, w - 8 - 16, h / 2, round, p, fonts.text.number());
}

void drawTradeUnitsPanel(kit::Surface& s, int w, int h, const std::string& unitsText, TradeLook look)
{
    using namespace tradepainters_cpp;
    if (w < 24 || h < 24)
        return;
    const ScratchFonts fonts;
    const std::string units = trimBlanks(unitsText);
    const kit::Colour ink = slotFrame(s, w, h, !units.empty(), paletteOf(look));
    if (units.empty()) {
        emptyHint(s, w, h, "Enter Financial Units", fonts.text.number());
        return;
    }
    s.text(8, 6, w - 8, h - 6, "$ " + units + " Units", ink, fonts.title.number(), centred());
}

void tradePlayerPanelDraw(const std::string& form, int canvas, int width, int height, const std::string& slotText,
                          const std::string& slotKey)
{
    using namespace tradepainters_cpp;
    const TradeLook look = tradeLookOfSkin();
    onCanvas(form, canvas, [=](kit::Surface& s) { drawTradePlayerPanel(s, width, height, slotText, slotKey, look); });
}

void tradePickPanelDraw(const std::string& form, int canvas, int width, int height, const std::string& slotText)
{
    using namespace tradepainters_cpp;
    const TradeLook look = tradeLookOfSkin();
    onCanvas(form, canvas, [=](kit::Surface& s) { drawTradePickPanel(s, width, height, slotText, look); });
}

void tradeUnitsPanelDraw(const std::string& form, int canvas, int width, int height, const std::string& unitsText)
{
    using namespace tradepainters_cpp;
    const TradeLook look = tradeLookOfSkin();
    onCanvas(form, canvas, [=](kit::Surface& s) { drawTradeUnitsPanel(s, width, height, unitsText, look); });
}
