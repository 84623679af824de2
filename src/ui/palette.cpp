// Palette, badge font, list-view colours, owner-drawn buttons and the list bar.
#include "ui/palette.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "frame/skins.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/ownerdraw.h"
#include "platform/textvalue.h"

namespace {

struct PaletteEntry {
    int number, red, green, blue;
};

// Number 600 appears twice: the second value holds. Texts read on the grounds
// they are drawn on (4.5:1): the band and line colour 523 under white, the
// total rows' ground 536, the grey 525 and the gold 524 on the dark cards and
// calendars and the caption grey 609 are a little darker or lighter than the
// first palette had them.
const PaletteEntry kPalette[] = {
    {111, 35, 48, 58},    {500, 226, 216, 188}, {501, 52, 42, 30},    {520, 218, 224, 228}, {521, 215, 220, 224},
    {522, 55, 76, 93},    {523, 90, 110, 124}, {524, 220, 186, 110},  {525, 150, 160, 168}, {526, 35, 48, 58},
    {527, 236, 234, 228}, {528, 226, 228, 228}, {529, 204, 215, 222}, {530, 240, 238, 233}, {531, 229, 227, 221},
    {532, 208, 205, 198}, {533, 0, 0, 0},       {534, 208, 216, 224}, {535, 38, 53, 68},    {536, 79, 94, 105},
    {537, 250, 249, 247}, {538, 176, 145, 78},  {539, 222, 215, 198}, {540, 188, 193, 198}, {541, 240, 235, 223},
    {542, 233, 227, 214}, {543, 225, 218, 205}, {560, 28, 31, 34},    {561, 42, 45, 48},    {600, 212, 218, 222},
    {600, 192, 198, 202}, {601, 24, 34, 42},    {602, 30, 43, 54},    {603, 255, 255, 255}, {604, 45, 76, 105},
    {605, 246, 231, 185}, {606, 18, 26, 32},    {607, 47, 105, 162},  {608, 45, 58, 68},    {609, 150, 166, 178},
    {610, 18, 24, 29},    {611, 26, 34, 41},    {612, 196, 158, 82},  {613, 210, 174, 92},  {614, 238, 88, 74},
    {615, 104, 176, 232}, {616, 117, 205, 156}, {617, 17, 23, 28},    {618, 32, 40, 48},    {620, 225, 230, 235},
    {621, 45, 55, 65},    {622, 255, 255, 255}, {623, 60, 95, 145},   {624, 170, 180, 190}, {625, 35, 42, 48},
    {626, 24, 30, 38},    {627, 32, 40, 50},    {630, 17, 28, 34},    {631, 205, 170, 70},  {632, 235, 242, 238},
    {633, 34, 48, 55},    {634, 51, 66, 74},    {635, 43, 57, 65},    {690, 102, 62, 46},   {691, 118, 170, 98},
    {692, 168, 145, 88},  {700, 72, 44, 18},    {701, 244, 235, 207}, {702, 226, 211, 174}, {703, 210, 190, 145},
    {704, 235, 238, 242}, {710, 214, 224, 214}, {711, 38, 48, 42},    {712, 170, 190, 170}, {720, 196, 168, 104},
    {721, 210, 198, 176}, {730, 47, 31, 22},    {731, 55, 37, 26},    {732, 72, 50, 34},    {735, 20, 29, 24},
    {736, 25, 36, 30},    {737, 56, 72, 61},    {740, 214, 216, 212}, {741, 202, 206, 202}, {742, 186, 190, 186},
    {743, 78, 82, 88},    {744, 102, 106, 112}, {745, 184, 164, 112}, {746, 36, 30, 22},    {747, 72, 62, 46},
    {748, 126, 101, 50},  {749, 198, 168, 82},  {750, 18, 15, 12},    {751, 86, 70, 42},    {752, 28, 34, 42},
    {753, 46, 56, 68},    {754, 130, 105, 50},  {755, 202, 170, 82},  {756, 10, 14, 18},    {757, 70, 82, 96},
    {758, 182, 168, 132}, {759, 178, 184, 190}, {760, 40, 38, 34},    {761, 54, 51, 45},    {762, 96, 82, 50},
    {763, 132, 115, 74},  {764, 20, 19, 17},    {765, 72, 66, 52},    {766, 34, 38, 42},    {767, 45, 49, 54},
    {768, 86, 78, 58},    {769, 118, 104, 72},  {770, 13, 16, 19},    {771, 58, 62, 66},    {772, 118, 146, 182},
    {773, 58, 68, 82},    {780, 54, 66, 78},    {781, 44, 56, 66},    {782, 205, 212, 214}, {783, 192, 200, 204},
    {784, 28, 36, 42},
};

int hexPair(const std::string& text, size_t from) // characters from, from+1 (0-based)
{
    if (text.size() < from + 2)
        return 0;
    std::string pair = text.substr(from, 2);
    char* end = nullptr;
    long v = std::strtol(pair.c_str(), &end, 16);
    return end && *end == '\0' ? static_cast<int>(v) : 0;
}

void defineColour(int number, kit::Colour c)
{
    kit::defineColor(number, kit::redOf(c), kit::greenOf(c), kit::blueOf(c));
}

} // namespace

void defineBadgeFont()
{
    kit::defineFont(799, kBadgeFace, kBadgePoints, kBadgeStyle);
}

void definePalette()
{
    for (const auto& e : kPalette)
        kit::defineColor(e.number, e.red, e.green, e.blue);
}

kit::Colour colourFromSettingText(const std::string& text)
{
    // characters 7-8 red, 5-6 green, 3-4 blue (counted from 1)
    return kit::rgb(hexPair(text, 6), hexPair(text, 4), hexPair(text, 2));
}

void listViewColorsLoad()
{
    static const std::pair<int, const char*> kKeys[] = {
        {121, "[LVROWFG1]"},  {122, "[LVROWBG1]"},  {123, "[LVROWFG2]"},  {124, "[LVROWBG2]"},  {125, "[LVROWHLFG]"},
        {126, "[LVROWHLBG]"}, {127, "[LVBORDER]"},  {129, "[LVEMPH1FG]"}, {130, "[LVEMPH1BG]"}, {131, "[LVEMPH2FG]"},
        {132, "[LVEMPH2BG]"}, {133, "[LVEMPH3FG]"}, {134, "[LVEMPH3BG]"}, {135, "[LVEMPH4FG]"}, {136, "[LVEMPH4BG]"},
    };
    for (const auto& [number, key] : kKeys)
        kit::freeColor(number);
    // the fifteen values in one read of the settings file ("[A]|[B]|..."
    // gives the values in the keys' order, joined by bars); read one by one
    // where that does not give a value for each key
    std::string keys;
    for (const auto& [number, key] : kKeys)
        keys += (keys.empty() ? "" : "|") + std::string(key);
    const std::string joined = uiSettingRead(keys, "G");
    std::vector<std::string> values;
    for (size_t start = 0;;) {
        const size_t bar = joined.find('|', start);
        values.push_back(joined.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
    const bool whole = values.size() == std::size(kKeys);
    for (size_t i = 0; i < std::size(kKeys); ++i)
        defineColour(kKeys[i].first, colourFromSettingText(whole ? values[i] : uiSettingRead(kKeys[i].second, "G")));
}

namespace {

// The relative lightness of a colour as the eye weighs it, 0 to 1.
double lightness(kit::Colour c)
{
    auto channel = [](int v) {
        const double x = v / 255.0;
        return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(kit::redOf(c)) + 0.7152 * channel(kit::greenOf(c)) + 0.0722 * channel(kit::blueOf(c));
}

double contrast(kit::Colour a, kit::Colour b)
{
    const double x = lightness(a), y = lightness(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// A text colour that stays readable on the ground: the colour asked for
// when it stands out enough, else the ground taken most of the way to black
// (on a light ground) or to white (on a dark one).
kit::Colour readableOn(kit::Colour text, kit::Colour ground)
{
    if (contrast(text, ground) >= 3.0)
        return text;
    const kit::Colour end = lightness(ground) > 0.18 ? kit::rgb(0, 0, 0) : kit::rgb(255, 255, 255);
    return kit::colourMean(kit::colourMean(ground, end), end);
}

} // namespace

kit::Colour captionColourOn(kit::Colour text, kit::Colour face)
{
    if (contrast(text, face) >= 4.5)
        return text;
    const kit::Colour black = kit::rgb(0, 0, 0), white = kit::rgb(255, 255, 255);
    const kit::Colour end = contrast(black, face) >= contrast(white, face) ? black : white;
    auto mix = [](int a, int b, int tenths) { return a + (b - a) * tenths / 10; };
    kit::Colour c = text;
    for (int tenths = 1; tenths <= 10 && contrast(c, face) < 4.5; ++tenths)
        c = kit::rgb(mix(kit::redOf(text), kit::redOf(end), tenths), mix(kit::greenOf(text), kit::greenOf(end), tenths),
                     mix(kit::blueOf(text), kit::blueOf(end), tenths));
    return c;
}

ButtonShade ownerButtonShade(kit::Colour face, bool hot, bool focus, bool disabled)
{
    ButtonShade s;
    if (hot) {
        s.base = kit::colourMean(face, kit::rgb(255, 255, 255));
    } else if (focus) {
        s.base = kit::colourMean(face, kit::rgb(230, 230, 230));
    } else if (disabled) {
        // a muted caption, still read at 4.5:1
        kit::Colour o = kit::colourMean(face, kit::rgb(230, 230, 230));
        s.base = kit::colourMean(face, kit::rgb(100, 100, 100));
        s.disabledText = captionColourOn(readableOn(kit::colourMean(o, s.base), s.base), s.base);
    } else {
        s.base = kit::colourMean(face, kit::rgb(200, 200, 200));
    }
    return s;
}

int ownerButtonBand(int height)
{
    return roundHalfEvenInt(height / 4.0);
}

void ownerButtonDraw(std::string& form, int control, int, int faceColour, int textColour, int font, int shape)
{
    const kit::OwnerDrawItem* item = kit::ownerDrawItem();
    if (!item || !item->surface)
        return;
    kit::Surface& s = *item->surface;
    const int W = item->width, H = item->height;
    const int g = ownerButtonBand(H);
    s.save();
    // colours 96 to 100 are the button's scratch colours during one drawing
    kit::Colour saved[5];
    bool had[5];
    for (int i = 0; i < 5; ++i) {
        had[i] = kit::colorDefined(96 + i);
        saved[i] = kit::colorValue(96 + i);
    }
    const bool pressed = item->selected;
    ButtonShade shade = ownerButtonShade(kit::colorValue(faceColour), item->hot, item->focus, item->disabled);
    // the caption reads on the shaded face
    kit::Colour text = captionColourOn(kit::colorValue(textColour), shade.base);
    if (!item->hot && !item->focus && item->disabled) {
        defineColour(100, shade.disabledText);
        text = shade.disabledText;
    }
    const kit::Colour c96 = kit::colourMean(shade.base, kit::rgb(32, 32, 32));
    const kit::Colour c97 = shade.base, c98 = kit::rgb(255, 255, 255);
    const kit::Colour c99 = kit::colourMean(shade.base, c98);
    defineColour(96, c96);
    defineColour(97, c97);
    defineColour(98, c98);
    defineColour(99, c99);

    // a disabled button lies flat (no light along its top edge, a darker
    // rim): it does not look as if it could be pressed
    const bool flat = item->disabled && !item->hot && !item->focus;
    if (pressed || flat) {
        s.fill(0, 0, W, H, c97);
    } else {
        // white at the top through the base colour to a darker edge
        s.gradient(0, 1, W, 2 * g + 1, c98, c97, true);
        s.fill(0, 0, W, 1, c98);
        s.fill(0, 2 * g + 1, W, H - g, c97);
        s.gradient(0, H - g, W, H + 1, c97, c96, true);
    }
    kit::Shape kind = (shape == 2 || shape == -2) ? kit::Shape::Rounded : shape == 1 ? kit::Shape::Ellipse
                                                                                     : kit::Shape::Rectangle;
    s.outline(0, 0, W, H, flat ? c96 : c97, 1, kind, 6);
    if (item->focus || item->hot)
        s.outline(2, 2, W - 2, H - 2, c99, 1, kind, 5);

    std::string caption = kit::controlText(form, control);
    if (kit::isPatternName(caption) && caption.find("{{") != std::string::npos) {
        s.pattern(caption, 0, 0, W, H, text, c97);
    } else {
        // the light marker "{*}" asks for a light beside the caption
        bool light = false;
        if (size_t at = caption.find("{*}"); at != std::string::npos) {
            caption.erase(at, 3);
            light = true;
        }
        kit::TextBox box;
        box.align = kit::Align::Centre;
        box.singleLine = caption.find('\n') == std::string::npos; // a caption of two lines keeps both
        s.text(0, 0, W, H, caption, text, font, box);
        if (light) {
            int d = std::max(6, H / 3);
            s.pattern("LIGHT", 6, (H - d) / 2, 6 + d, (H - d) / 2 + d, kit::rgb(117, 205, 156), c97);
        }
    }
    for (int i = 0; i < 5; ++i) {
        if (had[i])
            defineColour(96 + i, saved[i]);
        else
            kit::freeColor(96 + i);
    }
    s.restore();
}

void drawOwnerButton(std::string& form, int control, int value, int faceColour, int textColour, int font)
{
    ownerButtonDraw(form, control, value, faceColour, textColour, font, 0);
}

void listBarRegister(int number)
{
    kit::registerCustomControl(number, "LISTBAR2C", kit::ControlKind::ListView, "-!", listBarDraw);
}

void listBarDraw(std::string& form, int& control, int& event, int& value, int& result)
{
    if (event == kit::EvCustomDrawAsk) {
        result = 1;
        return;
    }
    if (event != kit::EvCustomDrawItem)
        return;
    int font = kit::controlFont(form, control);
    int fg = kit::controlForeground(form, control);
    int bg = kit::controlBackground(form, control);
    kit::Colour fore = fg >= 0 ? kit::colorValue(fg) : kit::rgb(255, 255, 255);
    kit::Colour back = bg >= 0 ? kit::colorValue(bg) : kit::rgb(255, 255, 255);
    kit::customDrawSetItem(font, kit::colorValue(0), value % 2 == 1 ? fore : back);
}
