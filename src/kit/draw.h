#pragma once
// Drawing with the kit: one surface interface for everything the program
// paints itself (canvases, pictures, owner-drawn buttons and list rows).
//
// Coordinates are pixels from the surface's top-left corner. A rectangle is
// given by two corners (left, top)-(right, bottom) as the window system's
// rectangles are: it covers the columns left .. right - 1 and the rows
// top .. bottom - 1. A line runs from its first point to its second, both
// included. Colours are the program's colour values 0x00BBGGRR (red in the
// low byte); kit colour numbers turn into them with colorValue (fonts.h).
// Fonts are kit font numbers (fonts.h).
#include <cstdint>
#include <string>

namespace kit {

using Colour = std::uint32_t; // 0x00BBGGRR

constexpr Colour rgb(int red, int green, int blue)
{
    return static_cast<Colour>((blue & 0xFF) << 16 | (green & 0xFF) << 8 | (red & 0xFF));
}
constexpr int redOf(Colour c) { return static_cast<int>(c & 0xFF); }
constexpr int greenOf(Colour c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int blueOf(Colour c) { return static_cast<int>((c >> 16) & 0xFF); }
// The channel-by-channel mean of two colours (rounded down), the kit's colour average.
constexpr Colour colourMean(Colour a, Colour b)
{
    return rgb((redOf(a) + redOf(b)) / 2, (greenOf(a) + greenOf(b)) / 2, (blueOf(a) + blueOf(b)) / 2);
}

// Text placement in a box.
enum class Align : int { Left = 0, Centre = 1, Right = 2 };
enum class VAlign : int { Top = 0, Middle = 1, Bottom = 2 };

struct TextBox {
    Align align = Align::Left;
    VAlign valign = VAlign::Middle;
    bool singleLine = true;
    bool ellipsis = false; // cut with "..." when too long (single line)
    bool wrap = false;     // break at blanks (several lines)
    // one line whose letters stand higher than the box (a drawing made smaller
    // than its design) is drawn in its font made smaller until they fit
    bool shrink = false;
    // 0 across; 1 vertical, reading upwards (turned a quarter left); 2
    // vertical, reading downwards (turned a quarter right). A vertical text
    // is placed in the box as an across text in the box turned with it:
    // align runs along the text, valign across it.
    int direction = 0;
};

// Outline shapes: plain rectangle, rounded rectangle, ellipse.
enum class Shape : int { Rectangle = 1, Rounded = 2, Ellipse = 3 };

class Surface {
public:
    virtual ~Surface() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;

    // The drawing state (clip, origin, pen) is saved and restored in pairs.
    virtual void save() = 0;
    virtual void restore() = 0;
    // Moves the origin; later coordinates are relative to the new origin.
    virtual void translate(int dx, int dy) = 0;
    // Limits drawing to the rectangle (until restore).
    virtual void clip(int left, int top, int right, int bottom) = 0;

    // Fill-only rectangle.
    virtual void fill(int left, int top, int right, int bottom, Colour colour) = 0;
    // Outline of a shape, pen pixels wide, drawn inside the rectangle.
    virtual void outline(int left, int top, int right, int bottom, Colour colour, int pen = 1,
                         Shape shape = Shape::Rectangle, int radius = 6) = 0;
    // A solid shape: filled with fill, edged in pen.
    virtual void solid(int left, int top, int right, int bottom, Colour pen, Colour fill,
                       Shape shape = Shape::Rectangle, int radius = 6) = 0;
    virtual void line(int x1, int y1, int x2, int y2, Colour colour, int pen = 1) = 0;
    // A gradient from one colour to the other, top to bottom (vertical) or left to right.
    virtual void gradient(int left, int top, int right, int bottom, Colour from, Colour to, bool vertical = true) = 0;
    virtual void pixel(int x, int y, Colour colour) = 0;

    // Text in a box (transparent background). Returns the height used.
    virtual int text(int left, int top, int right, int bottom, const std::string& text, Colour colour, int font,
                     const TextBox& box = {}) = 0;
    // Text at a point (top-left of the text), transparent background.
    virtual void textAt(int x, int y, const std::string& text, Colour colour, int font) = 0;
    // The size of the text in the font, in pixels.
    virtual void textSize(const std::string& text, int font, int& width, int& height) const = 0;

    // A kit picture (pictures.h) scaled into the rectangle at x, y (width or
    // height 0 or less: the picture's own). opacity 0-100.
    virtual bool picture(const std::string& name, int x, int y, int width = 0, int height = 0, int opacity = 100) = 0;
    // The picture with one colour made transparent (keyColour, or its top-left
    // pixel's colour when keyColour is -1).
    virtual bool pictureKeyed(const std::string& name, int x, int y, int width, int height, long keyColour) = 0;
    // The picture tinted: every pixel takes the tint's hue, keeping its alpha;
    // strength 0-100 blends between the picture and the tint.
    virtual bool pictureTinted(const std::string& name, int x, int y, int width, int height, Colour tint,
                               int strength = 100) = 0;

    // A drawing pattern by name (patterns.h lists them) in the rectangle.
    virtual bool pattern(const std::string& name, int left, int top, int right, int bottom, Colour foreground,
                         Colour background) = 0;

    // The colour of one pixel drawn so far (0 outside the surface).
    virtual Colour pixelAt(int x, int y) const = 0;
};

// The drawing patterns the kit knows, by name (case does not matter; a name
// may carry the braces of the program's macro texts: "{{BIG_ARROWUP}}"):
//   BIG_ARROWUP, BIG_ARROWDN, ARROWUP, ARROWDN, ARROWLT, ARROWRT, BIG_RRECT,
//   RRECT, CHECK, CROSS, PLUS, MINUS, DOT, STAR, LIGHT, HATCH, CROSSHATCH,
//   DIAGONAL, CHECKER, GRIP, GRID.
bool isPatternName(const std::string& name);

} // namespace kit
