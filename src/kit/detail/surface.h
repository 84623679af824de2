#pragma once
// Inside the kit: the drawing surface over a Qt painter, and the picture
// table's images for the kit's own use.
#include <QImage>
#include <QPainter>

#include <optional>
#include <string>

#include "kit/draw.h"

namespace kit::detail {

QColor qcolour(Colour c);
Colour fromQColour(const QColor& c);

// The font, or the same made smaller (half a point a step, down to 5 points),
// in which one line's letters stand within the box as the line is placed in
// it (flags: its vertical alignment, Qt::AlignTop, AlignVCenter or
// AlignBottom): the first size down the steps that fits.
QFont fontFittingHeight(QFont f, const QString& text, const QRect& r, int flags);

// A surface over a painter. The painter must outlive the surface; image (when
// given) is the painter's device, read back by pixelAt.
class PainterSurface : public Surface {
public:
    PainterSurface(QPainter& painter, int width, int height, const QImage* image = nullptr);

    int width() const override { return width_; }
    int height() const override { return height_; }
    void save() override { p_.save(); }
    void restore() override { p_.restore(); }
    void translate(int dx, int dy) override;
    void clip(int left, int top, int right, int bottom) override;
    void fill(int left, int top, int right, int bottom, Colour colour) override;
    void outline(int left, int top, int right, int bottom, Colour colour, int pen, Shape shape, int radius) override;
    void solid(int left, int top, int right, int bottom, Colour pen, Colour fill, Shape shape, int radius) override;
    void line(int x1, int y1, int x2, int y2, Colour colour, int pen) override;
    void gradient(int left, int top, int right, int bottom, Colour from, Colour to, bool vertical) override;
    void pixel(int x, int y, Colour colour) override;
    int text(int left, int top, int right, int bottom, const std::string& text, Colour colour, int font,
             const TextBox& box) override;
    void textAt(int x, int y, const std::string& text, Colour colour, int font) override;
    void textSize(const std::string& text, int font, int& width, int& height) const override;
    bool picture(const std::string& name, int x, int y, int width, int height, int opacity) override;
    bool pictureKeyed(const std::string& name, int x, int y, int width, int height, long keyColour) override;
    bool pictureTinted(const std::string& name, int x, int y, int width, int height, Colour tint,
                       int strength) override;
    bool pattern(const std::string& name, int left, int top, int right, int bottom, Colour foreground,
                 Colour background) override;
    Colour pixelAt(int x, int y) const override;

    QPainter& painter() { return p_; }

private:
    // Notes a text for the layout check (drawnTextsWanted): `box` is where
    // it may show, `need` where its letters go.
    void noteText(const QString& text, const QRect& box, const QRect& need, const QFont& font, Colour colour);

    QPainter& p_;
    int width_, height_;
    const QImage* image_;
    int ox_ = 0, oy_ = 0; // origin moved by translate, for pixelAt
};

// The pages of a new image asked of the system at once, before the image is
// first written (canvas.cpp tells why); pages the process has are left as
// they are.
void populatePages(QImage& img);

// A copy of a picture's image (nullopt for an unknown name); with opaque,
// whether every pixel of it is known to be opaque.
std::optional<QImage> pictureImage(const std::string& name, bool* opaque = nullptr);
// The image with one colour made transparent (key -1: the top-left pixel's).
QImage keyedImage(const QImage& image, long key);
// The image of an image list entry.
std::optional<QImage> imageListImage(int number, int index);

} // namespace kit::detail
