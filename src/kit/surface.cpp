// The drawing surface over a Qt painter, and the kit's named patterns.
#include "kit/detail/surface.h"

#include <QFontMetrics>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPolygon>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "kit/detail/core.h"

namespace kit {
namespace detail {

QColor qcolour(Colour c)
{
    return QColor(redOf(c), greenOf(c), blueOf(c));
}

Colour fromQColour(const QColor& c)
{
    return rgb(c.red(), c.green(), c.blue());
}

namespace {

QRect box(int left, int top, int right, int bottom)
{
    return QRect(QPoint(std::min(left, right), std::min(top, bottom)),
                 QPoint(std::max(left, right) - 1, std::max(top, bottom) - 1));
}

std::string patternKey(const std::string& name)
{
    std::string k;
    for (char c : name)
        if (c != '{' && c != '}' && c != ' ')
            k.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    return k;
}

const char* const kPatterns[] = {"BIG_ARROWUP", "BIG_ARROWDN", "ARROWUP", "ARROWDN", "ARROWLT", "ARROWRT",
                                 "BIG_RRECT",   "RRECT",       "CHECK",   "CROSS",   "PLUS",    "MINUS",
                                 "DOT",         "STAR",        "LIGHT",   "HATCH",   "CROSSHATCH", "DIAGONAL",
                                 "CHECKER",     "GRIP",        "GRID"};

QPolygon arrow(const QRect& r, int dir, double scale) // dir 0 up, 1 down, 2 left, 3 right
{
    int cx = r.center().x(), cy = r.center().y();
    int hw = std::max(2, static_cast<int>(std::min(r.width(), r.height()) * scale / 2));
    QPolygon p;
    switch (dir) {
    case 0: p << QPoint(cx, cy - hw) << QPoint(cx + hw, cy + hw / 2) << QPoint(cx - hw, cy + hw / 2); break;
    case 1: p << QPoint(cx, cy + hw) << QPoint(cx + hw, cy - hw / 2) << QPoint(cx - hw, cy - hw / 2); break;
    case 2: p << QPoint(cx - hw, cy) << QPoint(cx + hw / 2, cy - hw) << QPoint(cx + hw / 2, cy + hw); break;
    default: p << QPoint(cx + hw, cy) << QPoint(cx - hw / 2, cy - hw) << QPoint(cx - hw / 2, cy + hw); break;
    }
    return p;
}

// Whether one line's letters, in a font of these measures, stand within the
// box as the line is placed in it (its line box aligned at the box's top,
// middle or bottom).
bool lettersStandIn(int height, int ascent, int inkTop, int inkBottom, const QRect& r, int flags)
{
    const int lineTop = flags & Qt::AlignVCenter ? r.top() + (r.height() - height) / 2
                        : flags & Qt::AlignBottom ? r.bottom() + 1 - height
                                                  : r.top();
    return lineTop + ascent + inkTop >= r.top() && lineTop + ascent + inkBottom <= r.bottom();
}

} // namespace

// The font, or the same made smaller (half a point a step, down to 5 points),
// in which one line's letters stand within the box as the line is placed in
// it: the first size down the steps that fits. Each size tried is a font of
// its own to find and set up. Whether a size fits does not follow from its
// neighbours' (a line box one pixel higher is placed half a pixel higher, or
// not), so each step is tried down to the first that fits, but for the
// steps whose letters are sure to stand higher than the box: their height
// follows the size, in proportion to the first font's, give or take what
// hinting and rounding to whole pixels move an edge (a pixel at each edge, at
// either size).
QFont fontFittingHeight(QFont f, const QString& text, const QRect& r, int flags)
{
    const double start = f.pointSizeF();
    if (text.trimmed().isEmpty() || start <= 0)
        return f;
    const QFontMetrics first(f);
    const QRect firstInk = first.tightBoundingRect(text);
    if (lettersStandIn(first.height(), first.ascent(), firstInk.top(), firstInk.bottom(), r, flags) || start <= 5)
        return f;
    // step k's size; the last step is 5 points, taken whether it fits or not
    const int last = static_cast<int>(std::ceil((start - 5) / 0.5));
    const auto points = [&](int k) { return k >= last ? 5.0 : start - 0.5 * k; };
    const auto fits = [&](int k) {
        f.setPointSizeF(points(k));
        const QFontMetrics fm(f);
        const QRect ink = fm.tightBoundingRect(text);
        return lettersStandIn(fm.height(), fm.ascent(), ink.top(), ink.bottom(), r, flags);
    };
    const auto leastInkHeight = [&](int k) { return (firstInk.height() - 2) * points(k) / start - 2; };
    int k = 1;
    while (k < last && leastInkHeight(k) > r.height())
        ++k;
    while (k < last && !fits(k))
        ++k;
    f.setPointSizeF(points(k));
    return f;
}

PainterSurface::PainterSurface(QPainter& painter, int width, int height, const QImage* image)
    : p_(painter), width_(width), height_(height), image_(image)
{
}

void PainterSurface::translate(int dx, int dy)
{
    p_.translate(dx, dy);
    ox_ += dx;
    oy_ += dy;
}

void PainterSurface::clip(int left, int top, int right, int bottom)
{
    p_.setClipRect(box(left, top, right, bottom), Qt::IntersectClip);
}

void PainterSurface::fill(int left, int top, int right, int bottom, Colour colour)
{
    if (right == left || bottom == top)
        return;
    p_.fillRect(box(left, top, right, bottom), qcolour(colour));
}

void PainterSurface::outline(int left, int top, int right, int bottom, Colour colour, int pen, Shape shape,
                             int radius)
{
    QRect r = box(left, top, right, bottom);
    if (r.isEmpty())
        return;
    pen = std::max(1, pen);
    if (shape == Shape::Rectangle) {
        QColor c = qcolour(colour);
        p_.fillRect(QRect(r.left(), r.top(), r.width(), std::min(pen, r.height())), c);
        p_.fillRect(QRect(r.left(), r.bottom() - pen + 1, r.width(), std::min(pen, r.height())), c);
        p_.fillRect(QRect(r.left(), r.top(), std::min(pen, r.width()), r.height()), c);
        p_.fillRect(QRect(r.right() - pen + 1, r.top(), std::min(pen, r.width()), r.height()), c);
        return;
    }
    p_.save();
    p_.setRenderHint(QPainter::Antialiasing, true);
    QPen qp(qcolour(colour), pen);
    qp.setJoinStyle(Qt::MiterJoin);
    p_.setPen(qp);
    p_.setBrush(Qt::NoBrush);
    QRectF inner = QRectF(r).adjusted(pen / 2.0, pen / 2.0, -pen / 2.0, -pen / 2.0);
    inner.adjust(0, 0, 1, 1);
    inner.adjust(0, 0, -1, -1);
    if (shape == Shape::Ellipse)
        p_.drawEllipse(inner);
    else
        p_.drawRoundedRect(inner, radius, radius);
    p_.restore();
}

void PainterSurface::solid(int left, int top, int right, int bottom, Colour pen, Colour fillColour, Shape shape,
                           int radius)
{
    QRect r = box(left, top, right, bottom);
    if (r.isEmpty())
        return;
    if (shape == Shape::Rectangle) {
        p_.fillRect(r, qcolour(fillColour));
        outline(left, top, right, bottom, pen, 1, shape, radius);
        return;
    }
    p_.save();
    p_.setRenderHint(QPainter::Antialiasing, true);
    p_.setPen(QPen(qcolour(pen), 1));
    p_.setBrush(qcolour(fillColour));
    QRectF inner = QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5);
    if (shape == Shape::Ellipse)
        p_.drawEllipse(inner);
    else
        p_.drawRoundedRect(inner, radius, radius);
    p_.restore();
}

void PainterSurface::line(int x1, int y1, int x2, int y2, Colour colour, int pen)
{
    pen = std::max(1, pen);
    if (pen == 1 || x1 == x2 || y1 == y2) {
        // straight or thin: whole pixels, both ends included
        if (x1 == x2 || y1 == y2) {
            int l = std::min(x1, x2), t = std::min(y1, y2), r = std::max(x1, x2), b = std::max(y1, y2);
            if (x1 == x2)
                p_.fillRect(QRect(l - (pen - 1) / 2, t, pen, b - t + 1), qcolour(colour));
            else
                p_.fillRect(QRect(l, t - (pen - 1) / 2, r - l + 1, pen), qcolour(colour));
            return;
        }
        p_.save();
        p_.setRenderHint(QPainter::Antialiasing, false);
        p_.setPen(QPen(qcolour(colour), 1));
        p_.drawLine(x1, y1, x2, y2);
        p_.restore();
        return;
    }
    p_.save();
    p_.setRenderHint(QPainter::Antialiasing, true);
    p_.setPen(QPen(qcolour(colour), pen, Qt::SolidLine, Qt::SquareCap));
    p_.drawLine(QPointF(x1 + 0.5, y1 + 0.5), QPointF(x2 + 0.5, y2 + 0.5));
    p_.restore();
}

void PainterSurface::gradient(int left, int top, int right, int bottom, Colour from, Colour to, bool vertical)
{
    QRect r = box(left, top, right, bottom);
    if (r.isEmpty())
        return;
    // one band per row (or column): the first takes from, the last to; the
    // rows (or columns) of one colour side by side are filled at once (a
    // wide band runs through far fewer colours than it has columns)
    const int n = vertical ? r.height() : r.width();
    const auto colourAt = [&](int i) {
        const double t = n > 1 ? static_cast<double>(i) / (n - 1) : 0.0;
        return QColor(static_cast<int>(redOf(from) + (redOf(to) - redOf(from)) * t + 0.5),
                      static_cast<int>(greenOf(from) + (greenOf(to) - greenOf(from)) * t + 0.5),
                      static_cast<int>(blueOf(from) + (blueOf(to) - blueOf(from)) * t + 0.5));
    };
    for (int i = 0; i < n;) {
        const QColor c = colourAt(i);
        int run = 1;
        while (i + run < n && colourAt(i + run) == c)
            ++run;
        if (vertical)
            p_.fillRect(QRect(r.left(), r.top() + i, r.width(), run), c);
        else
            p_.fillRect(QRect(r.left() + i, r.top(), run, r.height()), c);
        i += run;
    }
}

void PainterSurface::pixel(int x, int y, Colour colour)
{
    p_.fillRect(QRect(x, y, 1, 1), qcolour(colour));
}

int PainterSurface::text(int left, int top, int right, int bottom, const std::string& text, Colour colour, int font,
                         const TextBox& tb)
{
    // a box whose right edge lies left of its left edge (a list column
    // narrower than its cell's indents, a hidden column) holds no text
    if (right < left || bottom < top)
        return 0;
    QRect r = box(left, top, right, bottom);
    if (r.isEmpty())
        return 0;
    p_.save();
    QFont f = fontFor(font);
    p_.setFont(f);
    p_.setPen(qcolour(colour));
    int flags = 0;
    flags |= tb.align == Align::Centre ? Qt::AlignHCenter : tb.align == Align::Right ? Qt::AlignRight : Qt::AlignLeft;
    flags |= tb.valign == VAlign::Middle ? Qt::AlignVCenter : tb.valign == VAlign::Bottom ? Qt::AlignBottom : Qt::AlignTop;
    QString s = toQt(text);
    if (tb.singleLine) {
        flags |= Qt::TextSingleLine;
        s.replace(QLatin1Char('\n'), QLatin1Char(' '));
        if (tb.shrink && tb.direction == 0) {
            f = fontFittingHeight(f, s, r, flags);
            p_.setFont(f);
        }
        if (tb.ellipsis) {
            const QString whole = s;
            const bool vertical = tb.direction == 1 || tb.direction == 2;
            s = QFontMetrics(f).elidedText(s, Qt::ElideRight, vertical ? r.height() : r.width());
            if (s != whole)
                noteElided(whole.toStdString());
        }
    } else if (tb.wrap) {
        flags |= Qt::TextWordWrap;
    }
    if (drawnTextsWanted()) {
        const QFontMetrics fm(f);
        QRect need = fm.boundingRect(r, flags, s);
        if (flags & Qt::TextSingleLine) {
            // one line: its letters, not its leading, must stand in the box
            const int lineTop = flags & Qt::AlignVCenter ? r.top() + (r.height() - fm.height()) / 2
                                : flags & Qt::AlignBottom ? r.bottom() + 1 - fm.height()
                                                          : r.top();
            const QRect ink = fm.tightBoundingRect(s);
            need.setTop(lineTop + fm.ascent() + ink.top());
            need.setBottom(lineTop + fm.ascent() + ink.bottom());
        } else if (need.height() <= r.height() + 2) {
            need.setHeight(std::min(need.height(), r.height())); // the last line's descenders may touch the edge
        }
        noteText(s, r, need, f, colour);
    }
    QRect used;
    if (tb.direction == 1 || tb.direction == 2) {
        // the box turned with the text: its width runs along the text
        p_.translate(tb.direction == 1 ? r.left() : r.right() + 1, tb.direction == 1 ? r.bottom() + 1 : r.top());
        p_.rotate(tb.direction == 1 ? -90 : 90);
        p_.drawText(QRect(0, 0, r.height(), r.width()), flags, s, &used);
        p_.restore();
        return used.width();
    }
    p_.drawText(r, flags, s, &used);
    p_.restore();
    return used.height();
}

void PainterSurface::noteText(const QString& text, const QRect& box, const QRect& need, const QFont& font,
                              Colour colour)
{
    if (text.trimmed().isEmpty())
        return;
    QRect boxed = box;
    if (p_.hasClipping())
        boxed = boxed.intersected(p_.clipBoundingRect().toAlignedRect());
    const QRect drawing(-ox_, -oy_, width_, height_);
    const QRect room = boxed.intersected(drawing);
    const QRect shown = need.intersected(room);
    if (shown.isEmpty())
        return; // nothing of it shows
    DrawnText t;
    t.text = fromQt(text);
    t.ink = qcolour(colour);
    t.large = largeText(font);
    // a pixel of a letter's bearing is no cut
    const bool inBox = boxed.adjusted(-1, -1, 1, 1).contains(need);
    t.cut = !inBox || !drawing.adjusted(-1, -1, 1, 1).contains(need);
    // cut only where the drawing's top or bottom edge is its box's (or the text's
    // own, drawn at a point) limit: the sides and the box's own edges hold it
    const int top = boxed.top() <= drawing.top() ? need.top() : boxed.top();
    const int bottom = boxed.bottom() >= drawing.bottom() ? need.bottom() : boxed.bottom();
    t.pastEdge = t.cut && need.left() >= room.left() - 1 && need.right() <= room.right() + 1 &&
                 need.top() >= top - 1 && need.bottom() <= bottom + 1;
    t.place = box.translated(ox_, oy_);
    t.letters = shown.translated(ox_, oy_);
    // the ground: the picture drawn into under the text's place, before the text
    // (only a painter that draws into a picture of its own: a widget's
    // painter draws into its window's buffer at an offset it does not tell,
    // and the layout check draws such items into a picture of their own)
    const QImage* img = image_;
    if (!img && p_.device() && p_.device()->devType() == QInternal::Image)
        img = static_cast<const QImage*>(p_.device());
    if (img)
        t.ground = commonestColour(*img, p_.deviceTransform().mapRect(shown), QColor());
    noteDrawnText(std::move(t));
}

void PainterSurface::textAt(int x, int y, const std::string& text, Colour colour, int font)
{
    p_.save();
    QFont f = fontFor(font);
    p_.setFont(f);
    p_.setPen(qcolour(colour));
    QFontMetrics fm(f);
    const QString s = toQt(text);
    if (drawnTextsWanted()) {
        const QRect ink = fm.tightBoundingRect(s);
        const QRect need(x, y + fm.ascent() + ink.top(), std::max(fm.horizontalAdvance(s), ink.right() + 1),
                         ink.height());
        noteText(s, QRect(-ox_, -oy_, width_, height_), need, f, colour);
    }
    p_.drawText(QPoint(x, y + fm.ascent()), s);
    p_.restore();
}

void PainterSurface::textSize(const std::string& text, int font, int& width, int& height) const
{
    measureText(text, font, width, height);
}

bool PainterSurface::picture(const std::string& name, int x, int y, int width, int height, int opacity)
{
    auto img = pictureImage(name);
    if (!img)
        return false;
    int w = width > 0 ? width : img->width();
    int h = height > 0 ? height : img->height();
    p_.save();
    p_.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p_.setOpacity(std::clamp(opacity, 0, 100) / 100.0);
    p_.drawImage(QRect(x, y, w, h), *img);
    p_.restore();
    return true;
}

bool PainterSurface::pictureKeyed(const std::string& name, int x, int y, int width, int height, long keyColour)
{
    auto img = pictureImage(name);
    if (!img)
        return false;
    QImage keyed = keyedImage(*img, keyColour);
    int w = width > 0 ? width : keyed.width();
    int h = height > 0 ? height : keyed.height();
    p_.save();
    p_.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p_.drawImage(QRect(x, y, w, h), keyed);
    p_.restore();
    return true;
}

bool PainterSurface::pictureTinted(const std::string& name, int x, int y, int width, int height, Colour tint,
                                   int strength)
{
    auto img = pictureImage(name);
    if (!img)
        return false;
    QImage tinted = img->convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter tp(&tinted);
        tp.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        tp.setOpacity(std::clamp(strength, 0, 100) / 100.0);
        tp.fillRect(tinted.rect(), qcolour(tint));
    }
    int w = width > 0 ? width : tinted.width();
    int h = height > 0 ? height : tinted.height();
    p_.save();
    p_.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p_.drawImage(QRect(x, y, w, h), tinted);
    p_.restore();
    return true;
}

bool PainterSurface::pattern(const std::string& name, int left, int top, int right, int bottom, Colour fg,
                             Colour bg)
{
    const std::string k = patternKey(name);
    if (!isPatternName(k))
        return false;
    QRect r = box(left, top, right, bottom);
    if (r.isEmpty())
        return true;
    QColor f = qcolour(fg), b = qcolour(bg);
    p_.save();
    p_.setClipRect(r, Qt::IntersectClip);
    p_.setRenderHint(QPainter::Antialiasing, true);
    auto shapeFill = [&](const QPolygon& poly) {
        p_.setPen(Qt::NoPen);
        p_.setBrush(f);
        p_.drawPolygon(poly);
    };
    if (k == "BIG_ARROWUP" || k == "BIG_ARROWDN" || k == "ARROWUP" || k == "ARROWDN" || k == "ARROWLT" ||
        k == "ARROWRT") {
        p_.fillRect(r, b);
        double scale = k.rfind("BIG_", 0) == 0 ? 0.8 : 0.5;
        int dir = k.find("UP") != std::string::npos   ? 0
                  : k.find("DN") != std::string::npos ? 1
                  : k.find("LT") != std::string::npos ? 2
                                                      : 3;
        shapeFill(arrow(r, dir, scale));
    } else if (k == "BIG_RRECT" || k == "RRECT") {
        p_.fillRect(r, b);
        int inset = k == "RRECT" ? std::min(r.width(), r.height()) / 4 : 2;
        p_.setPen(QPen(f, 2));
        p_.setBrush(Qt::NoBrush);
        p_.drawRoundedRect(QRectF(r).adjusted(inset + 1, inset + 1, -inset - 1, -inset - 1), 6, 6);
    } else if (k == "CHECK") {
        p_.fillRect(r, b);
        int s = std::min(r.width(), r.height());
        QPointF o(r.center().x() - s / 2.0, r.center().y() - s / 2.0);
        p_.setPen(QPen(f, std::max(2.0, s / 8.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p_.drawPolyline(QPolygonF() << o + QPointF(s * 0.2, s * 0.52) << o + QPointF(s * 0.42, s * 0.74)
                                    << o + QPointF(s * 0.8, s * 0.28));
    } else if (k == "CROSS" || k == "PLUS" || k == "MINUS") {
        p_.fillRect(r, b);
        int s = std::min(r.width(), r.height());
        QPointF c = QRectF(r).center();
        double a = s * 0.3;
        p_.setPen(QPen(f, std::max(2.0, s / 8.0), Qt::SolidLine, Qt::RoundCap));
        if (k == "CROSS") {
            p_.drawLine(c + QPointF(-a, -a), c + QPointF(a, a));
            p_.drawLine(c + QPointF(-a, a), c + QPointF(a, -a));
        } else {
            p_.drawLine(c + QPointF(-a, 0), c + QPointF(a, 0));
            if (k == "PLUS")
                p_.drawLine(c + QPointF(0, -a), c + QPointF(0, a));
        }
    } else if (k == "DOT" || k == "LIGHT") {
        p_.fillRect(r, b);
        int s = std::min(r.width(), r.height());
        QRectF d(QRectF(r).center() - QPointF(s * 0.3, s * 0.3), QSizeF(s * 0.6, s * 0.6));
        if (k == "LIGHT") {
            QRadialGradient g(d.center() - QPointF(s * 0.08, s * 0.08), s * 0.35);
            g.setColorAt(0, Qt::white);
            g.setColorAt(0.35, f);
            g.setColorAt(1, f.darker(160));
            p_.setBrush(g);
            p_.setPen(QPen(f.darker(200), 1));
        } else {
            p_.setBrush(f);
            p_.setPen(Qt::NoPen);
        }
        p_.drawEllipse(d);
    } else if (k == "STAR") {
        p_.fillRect(r, b);
        QPointF c = QRectF(r).center();
        double ro = std::min(r.width(), r.height()) * 0.45, ri = ro * 0.42;
        QPolygonF star;
        for (int i = 0; i < 10; ++i) {
            double ang = -M_PI / 2 + i * M_PI / 5;
            double rad = (i % 2 == 0) ? ro : ri;
            star << c + QPointF(std::cos(ang) * rad, std::sin(ang) * rad);
        }
        p_.setPen(Qt::NoPen);
        p_.setBrush(f);
        p_.drawPolygon(star);
    } else {
        // fills of the whole rectangle
        p_.setRenderHint(QPainter::Antialiasing, false);
        Qt::BrushStyle style = k == "HATCH"        ? Qt::HorPattern
                               : k == "CROSSHATCH" ? Qt::CrossPattern
                               : k == "DIAGONAL"   ? Qt::BDiagPattern
                               : k == "CHECKER"    ? Qt::Dense4Pattern
                               : k == "GRID"       ? Qt::CrossPattern
                                                   : Qt::Dense6Pattern; // GRIP
        p_.fillRect(r, b);
        p_.fillRect(r, QBrush(f, style));
    }
    p_.restore();
    return true;
}

Colour PainterSurface::pixelAt(int x, int y) const
{
    if (!image_)
        return 0;
    int px = x + ox_, py = y + oy_;
    if (!image_->valid(px, py))
        return 0;
    return fromQColour(image_->pixelColor(px, py));
}

} // namespace detail

bool isPatternName(const std::string& name)
{
    const std::string k = detail::patternKey(name);
    for (const char* p : detail::kPatterns)
        if (k == p)
            return true;
    return false;
}

} // namespace kit
