// Draws the program's pictures with Qt's painter.
#include "artgen.h"

#include <QDir>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <functional>

namespace {

int gWritten = 0;
QString gRoot;

void save(const QString& rel, const QImage& img, int quality = -1)
{
    QString path = gRoot + "/" + rel;
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (img.save(path, nullptr, quality))
        ++gWritten;
}

QImage canvas(int w, int h, bool alpha)
{
    QImage img(w, h, alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    img.fill(alpha ? Qt::transparent : Qt::white);
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    return img;
}

// A small repeatable noise for paper and grass.
double noise(int x, int y)
{
    unsigned n = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u;
    n = (n ^ (n >> 13)) * 1274126177u;
    return ((n ^ (n >> 16)) & 0xFFFF) / 65535.0;
}

QImage parchment(int w, int h, QColor base)
{
    QImage img = canvas(w, h, false);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double n = noise(x / 3, y / 3) * 0.6 + noise(x, y) * 0.4;
            double dx = (x - w / 2.0) / (w / 2.0), dy = (y - h / 2.0) / (h / 2.0);
            double v = 1.0 - 0.18 * (dx * dx + dy * dy) - 0.05 * n;
            img.setPixel(x, y, qRgb(std::clamp(int(base.red() * v), 0, 255), std::clamp(int(base.green() * v), 0, 255),
                                    std::clamp(int(base.blue() * v), 0, 255)));
        }
    return img;
}

void logoTemplate()
{
    QImage img = canvas(200, 100, true);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 100);
    g.setColorAt(0, QColor(52, 70, 86));
    g.setColorAt(1, QColor(24, 34, 42));
    QPainterPath path;
    path.addRoundedRect(QRectF(3, 3, 194, 94), 14, 14);
    p.fillPath(path, g);
    p.setPen(QPen(QColor(196, 158, 82), 3));
    p.drawPath(path);
    p.setPen(QPen(QColor(196, 158, 82, 90), 1));
    for (int x = 18; x < 190; x += 12)
        p.drawLine(x, 12, x - 10, 88);
    p.setPen(QPen(QColor(238, 210, 137), 1));
    p.drawRoundedRect(QRectF(8.5, 8.5, 183, 83), 10, 10);
    save("skn/logo-template.png", img);
}

void monogram()
{
    QImage img = canvas(298, 222, true);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(198, 168, 82), 6));
    p.drawEllipse(QRectF(44, 6, 210, 210));
    p.setPen(QPen(QColor(198, 168, 82), 2));
    p.drawEllipse(QRectF(56, 18, 186, 186));
    QFont f("DejaVu Serif");
    f.setPixelSize(96);
    f.setBold(true);
    f.setItalic(true);
    p.setFont(f);
    p.setPen(QColor(118, 90, 40));
    p.drawText(QRectF(4, 4, 298, 222), Qt::AlignCenter, "HD");
    p.setPen(QColor(226, 196, 112));
    p.drawText(QRectF(0, 0, 298, 222), Qt::AlignCenter, "HD");
    save("skn/monogram.png", img);
}

void icon(const QString& rel, int size, const std::function<void(QPainter&, int)>& draw)
{
    QImage img = canvas(size, size, true);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p, size);
    save(rel, img);
}

void medal(const QString& name, QColor c)
{
    icon("skn/medal_" + name + ".png", 48, [c](QPainter& p, int s) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(160, 40, 40));
        p.drawPolygon(QPolygonF() << QPointF(14, 0) << QPointF(22, 0) << QPointF(26, 18) << QPointF(18, 18));
        p.setBrush(QColor(40, 70, 140));
        p.drawPolygon(QPolygonF() << QPointF(26, 0) << QPointF(34, 0) << QPointF(30, 18) << QPointF(22, 18));
        QRadialGradient g(QPointF(s / 2.0 - 5, 28), 20);
        g.setColorAt(0, c.lighter(150));
        g.setColorAt(1, c.darker(130));
        p.setBrush(g);
        p.setPen(QPen(c.darker(170), 1.5));
        p.drawEllipse(QRectF(8, 14, 32, 32));
        p.setPen(QPen(c.darker(140), 1));
        p.drawEllipse(QRectF(13, 19, 22, 22));
    });
}

void light(const QString& name, QColor c)
{
    icon("skn/light_" + name + ".png", 16, [c](QPainter& p, int) {
        QRadialGradient g(QPointF(6, 6), 8);
        g.setColorAt(0, Qt::white);
        g.setColorAt(0.3, c);
        g.setColorAt(1, c.darker(160));
        p.setBrush(g);
        p.setPen(QPen(c.darker(200), 1));
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    });
}

void park()
{
    QImage img = canvas(480, 300, false);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 120);
    sky.setColorAt(0, QColor(92, 142, 196));
    sky.setColorAt(1, QColor(196, 216, 232));
    p.fillRect(0, 0, 480, 120, sky);
    // grandstand
    p.setBrush(QColor(70, 76, 84));
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF() << QPointF(0, 60) << QPointF(480, 60) << QPointF(480, 130) << QPointF(0, 130));
    for (int row = 0; row < 6; ++row)
        for (int x = 0; x < 480; x += 6) {
            QColor crowd = QColor::fromHsv(int(noise(x, row) * 360), 70, 120 + int(noise(row, x) * 80));
            p.fillRect(x, 66 + row * 10, 4, 6, crowd);
        }
    p.fillRect(0, 58, 480, 4, QColor(150, 32, 36));
    // outfield grass with mowing stripes
    for (int y = 130; y < 300; ++y)
        p.fillRect(0, y, 480, 1, ((y / 14) % 2) ? QColor(62, 128, 58) : QColor(72, 142, 64));
    p.fillRect(0, 128, 480, 5, QColor(40, 70, 40)); // the wall
    // infield dirt and the diamond
    QPainterPath dirt;
    dirt.moveTo(240, 296);
    dirt.lineTo(120, 220);
    dirt.quadTo(240, 150, 360, 220);
    dirt.closeSubpath();
    p.fillPath(dirt, QColor(176, 128, 84));
    QPolygonF diamond;
    diamond << QPointF(240, 282) << QPointF(170, 232) << QPointF(240, 198) << QPointF(310, 232);
    p.setBrush(QColor(72, 142, 64));
    p.drawPolygon(diamond);
    p.setBrush(QColor(176, 128, 84));
    p.drawEllipse(QPointF(240, 236), 10, 6);
    p.setBrush(Qt::white);
    for (const QPointF& b : diamond)
        p.drawRect(QRectF(b.x() - 3, b.y() - 3, 6, 6));
    p.setPen(QPen(Qt::white, 1.5));
    p.drawLine(QPointF(240, 282), QPointF(0, 130));
    p.drawLine(QPointF(240, 282), QPointF(480, 130));
    save("xgr/ai_stadium_1.jpg", img, 82);
}

void teamLogo(const QString& rel, const QString& letters, QColor fg, QColor bg)
{
    QImage img = canvas(200, 100, true);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(bg);
    p.setPen(QPen(fg, 4));
    p.drawEllipse(QRectF(52, 4, 96, 92));
    QFont f("DejaVu Serif");
    f.setPixelSize(letters.size() > 2 ? 34 : 48);
    f.setBold(true);
    p.setFont(f);
    p.setPen(fg);
    p.drawText(QRectF(52, 4, 96, 92), Qt::AlignCenter, letters);
    save(rel, img);
}

void strip(const QString& rel, int w, int h, QColor top, QColor bottom, QColor line, int quality)
{
    QImage img = canvas(w, h, false);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(0, 0, w, h, g);
    p.fillRect(0, 0, w, 1, line);
    p.fillRect(0, h - 1, w, 1, line.darker(150));
    save(rel, img, quality);
}

// The banner over an ownerless franchise's profile: a dark band, a gold rule
// and its title.
void availableBanner()
{
    constexpr int W = 1056, H = 64;
    QImage img = canvas(W, H, false);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, H);
    g.setColorAt(0, QColor(38, 53, 68));
    g.setColorAt(1, QColor(17, 23, 28));
    p.fillRect(0, 0, W, H, g);
    p.fillRect(0, 0, W, 2, QColor(205, 170, 70));
    p.fillRect(0, H - 2, W, 2, QColor(126, 101, 50));
    p.setPen(QColor(226, 196, 110));
    p.setFont(QFont("DejaVu Serif", 20, QFont::Bold));
    p.drawText(QRectF(0, 2, W, 38), Qt::AlignCenter, "FRANCHISE AVAILABLE");
    p.setPen(QColor(214, 220, 226));
    p.setFont(QFont("DejaVu Sans", 10));
    p.drawText(QRectF(0, 38, W, 22), Qt::AlignCenter, "An ownerless team awaits its new owner");
    p.end();
    save("skn/banner_available.jpg", img, 85);
}

// The band over the required-update window: a dark band, a gold rule, an
// arrow into a tray and the window's title.
void updatesBanner()
{
    constexpr int W = 800, H = 64;
    QImage img = canvas(W, H, false);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, H);
    g.setColorAt(0, QColor(38, 53, 68));
    g.setColorAt(1, QColor(17, 23, 28));
    p.fillRect(0, 0, W, H, g);
    p.fillRect(0, H - 2, W, 2, QColor(205, 170, 70));
    // the arrow down into its tray
    p.setPen(QPen(QColor(226, 196, 110), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(40, 12), QPointF(40, 40));
    p.drawPolyline(QPolygonF({QPointF(30, 30), QPointF(40, 41), QPointF(50, 30)}));
    p.drawPolyline(QPolygonF({QPointF(24, 40), QPointF(24, 50), QPointF(56, 50), QPointF(56, 40)}));
    p.setPen(QColor(226, 196, 110));
    p.setFont(QFont("DejaVu Serif", 20, QFont::Bold));
    p.drawText(QRectF(76, 4, W - 90, 34), Qt::AlignLeft | Qt::AlignVCenter, "REQUIRED UPDATE");
    p.setPen(QColor(214, 220, 226));
    p.setFont(QFont("DejaVu Sans", 10));
    p.drawText(QRectF(76, 36, W - 90, 20), Qt::AlignLeft | Qt::AlignVCenter,
               "The newest builds of the program's modules");
    p.end();
    save("skn/updates.jpg", img, 85);
}

} // namespace

// The program's icon: a ball on a navy tile with a gold rim, for windows and the tray.
void programIcon()
{
    icon("skn/hlxicon1.png", 64, [](QPainter& p, int s) {
        QLinearGradient tile(0, 0, 0, s);
        tile.setColorAt(0, QColor(38, 62, 104));
        tile.setColorAt(1, QColor(16, 26, 48));
        p.setPen(QPen(QColor(196, 158, 82), 3));
        p.setBrush(tile);
        p.drawRoundedRect(QRectF(2.5, 2.5, s - 5, s - 5), 12, 12);
        QRadialGradient ball(QPointF(s * 0.42, s * 0.40), s * 0.34);
        ball.setColorAt(0, Qt::white);
        ball.setColorAt(1, QColor(214, 210, 196));
        p.setPen(QPen(QColor(90, 90, 84), 1.5));
        p.setBrush(ball);
        const QRectF b(s * 0.2, s * 0.2, s * 0.6, s * 0.6);
        p.drawEllipse(b);
        // the two seams with their stitches
        p.setPen(QPen(QColor(190, 36, 40), 2));
        p.setBrush(Qt::NoBrush);
        p.drawArc(b.translated(-s * 0.36, 0), -50 * 16, 100 * 16);
        p.drawArc(b.translated(s * 0.36, 0), 130 * 16, 100 * 16);
    });
}

int generateArtwork(const std::string& dir)
{
    gRoot = QString::fromStdString(dir);
    gWritten = 0;
    logoTemplate();
    monogram();
    availableBanner();
    updatesBanner();
    programIcon();
    save("skn/parchmentBg_m.jpg", parchment(320, 240, QColor(244, 235, 207)), 80);
    strip("skn/tb_strip.png", 400, 32, QColor(45, 58, 68), QColor(18, 24, 29), QColor(196, 158, 82), -1);
    strip("skn/linescore_m.jpg", 480, 96, QColor(32, 40, 48), QColor(17, 23, 28), QColor(166, 132, 72), 82);
    strip("skn/linescore_c.jpg", 480, 96, QColor(72, 50, 34), QColor(47, 31, 22), QColor(172, 124, 55), 82);
    strip("skn/sidebar_m.jpg", 160, 480, QColor(45, 58, 68), QColor(17, 23, 28), QColor(118, 146, 182), 82);
    strip("skn/sidebar_c.jpg", 160, 480, QColor(86, 70, 42), QColor(36, 30, 22), QColor(198, 168, 82), 82);
    icon("skn/trash.png", 32, [](QPainter& p, int) {
        p.setPen(QPen(QColor(58, 62, 66), 2));
        p.setBrush(QColor(186, 190, 186));
        p.drawRect(QRectF(8, 9, 16, 19));
        p.drawLine(5, 8, 27, 8);
        p.drawRect(QRectF(13, 4, 6, 4));
        for (int x = 12; x <= 20; x += 4)
            p.drawLine(x, 12, x, 25);
    });
    icon("skn/empty_o0.png", 24, [](QPainter& p, int) {
        p.setPen(QPen(QColor(125, 135, 142), 2, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(3, 3, 18, 18));
    });
    medal("gold", QColor(212, 175, 55));
    medal("silver", QColor(192, 192, 200));
    medal("bronze", QColor(176, 112, 60));
    light("green", QColor(60, 180, 75));
    light("yellow", QColor(230, 190, 40));
    light("red", QColor(210, 50, 45));
    park();
    teamLogo("log/al/00-09-1903.png", "NY", QColor(28, 40, 80), QColor(240, 240, 236));
    teamLogo("log/al/AL.png", "AL", QColor(160, 30, 36), QColor(240, 240, 236));
    teamLogo("log/nl/NL.png", "NL", QColor(30, 60, 140), QColor(240, 240, 236));
    return gWritten;
}
