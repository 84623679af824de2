// The ballpark window's pictures: a banner of a grandstand under lights at
// dusk, a parchment map of the league's old grounds with pins, and a hall of
// brick arches with framed park pictures.
#include "ballpark_art.h"
#include "art_files.h"

#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace {

// A light tower: a mast and a bank of lamps with a glow.
void tower(QPainter& p, double x, double base, double top)
{
    QRadialGradient glow(x, top, 38);
    glow.setColorAt(0, QColor(255, 240, 190, 150));
    glow.setColorAt(1, QColor(255, 240, 190, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(x, top), 38, 38);
    p.setPen(QPen(QColor(20, 26, 32), 3));
    p.drawLine(QPointF(x, base), QPointF(x, top + 6));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 246, 214));
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c)
            p.drawRect(QRectF(x - 10 + c * 5.5, top - 4 + r * 5, 4, 3.5));
}

QImage banner()
{
    constexpr int W = 1008, H = 64;
    QImage img(W, H, QImage::Format_ARGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, H);
    sky.setColorAt(0, QColor(18, 30, 48));
    sky.setColorAt(0.7, QColor(58, 62, 86));
    sky.setColorAt(1, QColor(120, 84, 70));
    p.fillRect(0, 0, W, H, sky);
    // the grandstand's roofline, a long low curve with its upper deck
    QPainterPath stand;
    stand.moveTo(380, H);
    for (int x = 380; x <= W; x += 4) {
        const double t = (x - 380) / double(W - 380);
        stand.lineTo(x, 40 - 14 * std::sin(t * 3.14159) + 2 * artGrain(x / 8, 3));
    }
    stand.lineTo(W, H);
    stand.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(14, 20, 26));
    p.drawPath(stand);
    for (double x : {430.0, 610.0, 800.0, 960.0})
        tower(p, x, 40, 12);
    // the field's glow under the stand
    QLinearGradient field(0, H - 8, 0, H);
    field.setColorAt(0, QColor(60, 110, 60, 0));
    field.setColorAt(1, QColor(70, 130, 70, 160));
    p.fillRect(380, H - 8, W - 380, 8, field);
    QFont f("DejaVu Serif");
    f.setPixelSize(26);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0, 0, 0, 120));
    p.drawText(QRectF(22, 2, 420, H), Qt::AlignVCenter | Qt::AlignLeft, "Ballpark Operations");
    p.setPen(QColor(232, 206, 140));
    p.drawText(QRectF(20, 0, 420, H), Qt::AlignVCenter | Qt::AlignLeft, "Ballpark Operations");
    p.setPen(QPen(QColor(198, 168, 82), 2));
    p.drawLine(0, H - 1, W, H - 1);
    p.end();
    return img.convertToFormat(QImage::Format_RGB32);
}

QImage museumMap()
{
    constexpr int W = 656, H = 704;
    QImage img(W, H, QImage::Format_RGB32);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const double v = 0.93 + 0.07 * artGrain(x / 3, y / 3);
            img.setPixel(x, y, qRgb(int(236 * v), int(222 * v), int(186 * v)));
        }
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // a coast along the right and a river winding down
    QPainterPath coast;
    coast.moveTo(W, 0);
    for (int y = 0; y <= H; y += 16)
        coast.lineTo(520 + 40 * std::sin(y / 90.0) + 10 * artGrain(3, y), y);
    coast.lineTo(W, H);
    coast.closeSubpath();
    p.setPen(QPen(QColor(110, 96, 70), 2));
    p.setBrush(QColor(168, 190, 196));
    p.drawPath(coast);
    QPainterPath river;
    river.moveTo(60, 0);
    for (int y = 0; y <= H; y += 12)
        river.lineTo(120 + 90 * std::sin(y / 120.0) + y * 0.35, y);
    p.setPen(QPen(QColor(120, 150, 160), 5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(river);
    // a faint grid of meridians
    p.setPen(QPen(QColor(120, 100, 70, 60), 1, Qt::DashLine));
    for (int x = 40; x < W; x += 80)
        p.drawLine(x, 0, x, H);
    for (int y = 40; y < H; y += 80)
        p.drawLine(0, y, W, y);
    // the grounds: a diamond and a pin each
    for (int i = 0; i < 14; ++i) {
        const double x = 60 + artGrain(i, 7) * 420, y = 70 + artGrain(i, 11) * 560;
        p.setPen(QPen(QColor(90, 70, 40), 1.5));
        p.setBrush(QColor(176, 58, 46));
        p.drawEllipse(QPointF(x, y), 6, 6);
        p.setBrush(Qt::NoBrush);
        QPolygonF diamond;
        diamond << QPointF(x, y + 16) << QPointF(x + 10, y + 6) << QPointF(x, y - 4) << QPointF(x - 10, y + 6);
        p.drawPolygon(diamond);
    }
    // the compass rose and the title cartouche
    p.setPen(QPen(QColor(90, 70, 40), 2));
    p.setBrush(QColor(236, 222, 186));
    p.drawEllipse(QPointF(W - 80, H - 90), 40, 40);
    p.drawLine(QPointF(W - 80, H - 140), QPointF(W - 80, H - 40));
    p.drawLine(QPointF(W - 130, H - 90), QPointF(W - 30, H - 90));
    QFont f("DejaVu Serif");
    f.setPixelSize(30);
    f.setItalic(true);
    p.setFont(f);
    p.setPen(QColor(80, 58, 30));
    p.drawRect(QRectF(30, 24, 380, 56));
    p.drawText(QRectF(30, 24, 380, 56), Qt::AlignCenter, "The Old Grounds");
    p.setPen(QPen(QColor(90, 70, 40), 6));
    p.setBrush(Qt::NoBrush);
    p.drawRect(3, 3, W - 6, H - 6);
    p.end();
    return img;
}

QImage museumHall()
{
    constexpr int W = 816, H = 704;
    QImage img(W, H, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // brick walls
    for (int y = 0; y < H; y += 14)
        for (int x = -(y / 14 % 2) * 20; x < W; x += 40) {
            const double v = 0.8 + 0.2 * artGrain(x / 40 + 100, y / 14);
            p.fillRect(x + 1, y + 1, 38, 12, QColor(int(150 * v), int(64 * v), int(48 * v)));
        }
    // three arches opening on a sunlit field
    for (int a = 0; a < 3; ++a) {
        const double x = 60 + a * 250, w = 196;
        QPainterPath arch;
        arch.moveTo(x, H - 120);
        arch.lineTo(x, 300);
        arch.arcTo(QRectF(x, 200, w, 200), 180, -180);
        arch.lineTo(x + w, H - 120);
        arch.closeSubpath();
        QLinearGradient light(0, 200, 0, H - 120);
        light.setColorAt(0, QColor(170, 206, 232));
        light.setColorAt(0.6, QColor(214, 226, 206));
        light.setColorAt(0.61, QColor(86, 140, 74));
        light.setColorAt(1, QColor(64, 112, 58));
        p.setPen(QPen(QColor(214, 196, 160), 10));
        p.setBrush(light);
        p.drawPath(arch);
        // a framed park picture between the arches
        if (a < 2) {
            const QRectF frame(x + w + 14, 90, 26, 34);
            p.setPen(QPen(QColor(198, 168, 82), 3));
            p.setBrush(QColor(40, 70, 44));
            p.drawRect(frame);
        }
    }
    // the floor and the hall's name over the arches
    QLinearGradient floor(0, H - 120, 0, H);
    floor.setColorAt(0, QColor(120, 100, 80));
    floor.setColorAt(1, QColor(60, 48, 38));
    p.fillRect(0, H - 120, W, 120, floor);
    p.fillRect(0, 40, W, 70, QColor(36, 30, 26));
    QFont f("DejaVu Serif");
    f.setPixelSize(38);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(232, 206, 140));
    p.drawText(QRectF(0, 40, W, 70), Qt::AlignCenter, "BALLPARK MUSEUM");
    p.end();
    return img;
}

} // namespace

int generateBallparkArtwork(const std::string& dir)
{
    const QString root = QString::fromStdString(dir);
    int n = 0;
    n += saveArt(root, "skn/banner_ballparks.png", banner(), "PNG") ? 1 : 0;
    n += saveArt(root, "xgr/Park_Museum_Map.jpg", museumMap(), "JPG", 85) ? 1 : 0;
    n += saveArt(root, "xgr/Park_Museum.jpg", museumHall(), "JPG", 85) ? 1 : 0;
    return n;
}
