// The box score viewer's medallions and notes strips, drawn with Qt's painter.
#include "boxscore_art.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace {

bool saveJpeg(const QString& root, const QString& rel, const QImage& img)
{
    const QString path = root + "/" + rel;
    QDir().mkpath(QFileInfo(path).absolutePath());
    return img.save(path, "JPG", 88);
}

// A round medallion on the banner's middle grey: a bevelled ring around a
// deep field, so the white initial printed over it reads well.
QImage medallion(QColor ringLight, QColor ringDark, QColor field)
{
    const int s = 128;
    QImage img(s, s, QImage::Format_RGB32);
    img.fill(QColor(58, 61, 64));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ring(0, 0, s, s);
    ring.setColorAt(0, ringLight);
    ring.setColorAt(1, ringDark);
    p.setPen(QPen(QColor(20, 20, 20), 2));
    p.setBrush(ring);
    p.drawEllipse(QRectF(4, 4, s - 8, s - 8));
    QRadialGradient inner(s * 0.42, s * 0.38, s * 0.5);
    inner.setColorAt(0, field.lighter(135));
    inner.setColorAt(1, field.darker(130));
    p.setPen(QPen(ringDark.darker(140), 2));
    p.setBrush(inner);
    p.drawEllipse(QRectF(16, 16, s - 32, s - 32));
    // a ring of small studs
    p.setPen(Qt::NoPen);
    p.setBrush(ringLight.lighter(120));
    for (int k = 0; k < 16; ++k) {
        const double a = k * 3.14159265358979 / 8;
        p.drawEllipse(QPointF(s / 2.0 + std::cos(a) * (s / 2.0 - 10), s / 2.0 + std::sin(a) * (s / 2.0 - 10)), 2.2,
                      2.2);
    }
    return img;
}

// A parchment strip with a faint grain and darker edges.
QImage parchmentStrip(QColor base, QColor edge)
{
    const int w = 1200, h = 80;
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned n = static_cast<unsigned>(x / 2) * 374761393u + static_cast<unsigned>(y / 2) * 668265263u;
            n = (n ^ (n >> 13)) * 1274126177u;
            const double grain = ((n ^ (n >> 16)) & 0xFF) / 255.0;
            const double dx = std::abs(x - w / 2.0) / (w / 2.0), dy = std::abs(y - h / 2.0) / (h / 2.0);
            const double v = 1.0 - 0.10 * dx * dx - 0.12 * dy * dy - 0.04 * grain;
            img.setPixel(x, y, qRgb(std::clamp(int(base.red() * v), 0, 255), std::clamp(int(base.green() * v), 0, 255),
                                    std::clamp(int(base.blue() * v), 0, 255)));
        }
    QPainter p(&img);
    p.setPen(QPen(edge, 2));
    p.drawRect(1, 1, w - 2, h - 2);
    return img;
}

} // namespace

namespace {

// The replay windows' icon (64 x 64): a green diamond on a night-blue
// rounded square with a gold rim, a ball in flight over it.
QImage replayIcon()
{
    QImage img(64, 64, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 64);
    g.setColorAt(0, QColor(30, 52, 82));
    g.setColorAt(1, QColor(12, 22, 38));
    p.setBrush(g);
    p.setPen(QPen(QColor(198, 168, 82), 3));
    p.drawRoundedRect(QRectF(3, 3, 58, 58), 12, 12);
    // the diamond with its bases
    p.setPen(QPen(QColor(226, 214, 180), 1.5));
    p.setBrush(QColor(52, 128, 64));
    p.drawPolygon(QPolygonF() << QPointF(32, 56) << QPointF(52, 38) << QPointF(32, 20) << QPointF(12, 38));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(246, 244, 236));
    for (const QPointF& b : {QPointF(32, 56), QPointF(52, 38), QPointF(32, 20), QPointF(12, 38)})
        p.drawRect(QRectF(b.x() - 2.5, b.y() - 2.5, 5, 5));
    // the ball's arc and the ball
    p.setPen(QPen(QColor(246, 244, 236, 160), 1.2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(20, 10, 36, 40), 30 * 16, 120 * 16);
    QRadialGradient ball(QPointF(47, 14), 7, QPointF(45, 12));
    ball.setColorAt(0, Qt::white);
    ball.setColorAt(1, QColor(206, 206, 198));
    p.setBrush(ball);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.drawEllipse(QPointF(47, 14), 6, 6);
    return img;
}

bool savePng(const QString& root, const QString& rel, const QImage& img)
{
    const QString path = root + "/" + rel;
    QDir().mkpath(QFileInfo(path).absolutePath());
    return img.save(path, "PNG");
}

} // namespace

int generateBoxScoreArtwork(const std::string& dir)
{
    const QString root = QString::fromStdString(dir);
    int written = 0;
    written += savePng(root, "skn/hlxicon2.png", replayIcon());
    written += saveJpeg(root, "skn/classic-home.jpg",
                        medallion(QColor(232, 196, 112), QColor(140, 98, 40), QColor(120, 34, 28)));
    written += saveJpeg(root, "skn/classic-away.jpg",
                        medallion(QColor(232, 196, 112), QColor(140, 98, 40), QColor(36, 78, 52)));
    written += saveJpeg(root, "skn/modern-home.jpg",
                        medallion(QColor(214, 220, 228), QColor(96, 108, 122), QColor(28, 58, 112)));
    written += saveJpeg(root, "skn/modern-away.jpg",
                        medallion(QColor(214, 220, 228), QColor(96, 108, 122), QColor(44, 52, 60)));
    written += saveJpeg(root, "skn/parchment_detail_strip_c.jpg",
                        parchmentStrip(QColor(238, 222, 186), QColor(176, 140, 84)));
    written += saveJpeg(root, "skn/parchment_detail_strip_m.jpg",
                        parchmentStrip(QColor(236, 235, 230), QColor(150, 156, 160)));
    return written;
}
