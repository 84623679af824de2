// The override windows' pictures: a dark leather backdrop with a faint stitch
// pattern, and a header strip per window with its title, a ball and a rule.
#include "personnel_art.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

namespace {

const QColor kGold(196, 158, 82);
const QColor kGoldDark(126, 101, 50);

bool save(const QString& root, const QString& rel, const QImage& img, const char* format)
{
    const QString path = root + "/" + rel;
    QDir().mkpath(QFileInfo(path).absolutePath());
    return img.save(path, format);
}

// A small repeatable noise for the leather grain.
double grain(int x, int y)
{
    unsigned n = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u;
    n = (n ^ (n >> 13)) * 1274126177u;
    return ((n ^ (n >> 16)) & 0xFFFF) / 65535.0;
}

QImage backdrop()
{
    constexpr int W = 320, H = 188;
    QImage img(W, H, QImage::Format_RGB32);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const double dx = (x - W / 2.0) / (W / 2.0), dy = (y - H / 2.0) / (H / 2.0);
            const double v = 1.0 - 0.35 * (dx * dx + dy * dy) + 0.08 * (grain(x / 2, y / 2) - 0.5);
            img.setPixel(x, y, qRgb(std::clamp(int(38 * v), 0, 255), std::clamp(int(33 * v), 0, 255),
                                    std::clamp(int(28 * v), 0, 255)));
        }
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(92, 72, 48, 70), 1.2, Qt::DashLine));
    p.drawRoundedRect(QRectF(6, 6, W - 12, H - 12), 10, 10);
    p.end();
    return img;
}

QImage header(const QString& title, const QString& subtitle, int W = 1200)
{
    constexpr int H = 64;
    QImage img(W, H, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, H);
    g.setColorAt(0, QColor(60, 48, 34));
    g.setColorAt(1, QColor(24, 19, 14));
    p.fillRect(0, 0, W, H, g);
    p.fillRect(0, 0, W, 2, kGold);
    p.fillRect(0, H - 2, W, 2, kGoldDark);
    // a ball with its seams
    QRadialGradient ball(QPointF(30, 26), 26);
    ball.setColorAt(0, QColor(250, 246, 236));
    ball.setColorAt(1, QColor(196, 188, 170));
    p.setPen(QPen(QColor(90, 80, 64), 1));
    p.setBrush(ball);
    p.drawEllipse(QRectF(12, 10, 44, 44));
    p.setPen(QPen(QColor(176, 40, 36), 1.6));
    QPainterPath left, right;
    left.moveTo(24, 13);
    left.cubicTo(32, 24, 32, 40, 24, 51);
    right.moveTo(44, 13);
    right.cubicTo(36, 24, 36, 40, 44, 51);
    p.setBrush(Qt::NoBrush);
    p.drawPath(left);
    p.drawPath(right);
    p.setPen(QColor(232, 204, 128));
    p.setFont(QFont("DejaVu Serif", 20, QFont::Bold));
    p.drawText(QRectF(74, 4, W - 160, 34), Qt::AlignLeft | Qt::AlignVCenter, title);
    p.setPen(QColor(214, 206, 190));
    p.setFont(QFont("DejaVu Sans", 10));
    p.drawText(QRectF(74, 36, W - 160, 20), Qt::AlignLeft | Qt::AlignVCenter, subtitle);
    p.end();
    return img;
}

} // namespace

int generatePersonnelArtwork(const std::string& dir)
{
    const QString root = QString::fromStdString(dir);
    int written = save(root, "Graphics/darkened.bmp", backdrop(), "BMP") ? 1 : 0;
    written += save(root, "skn/pitching_roster_overrides.png",
                    header("PITCHING ROSTER OVERRIDES", "Hooks, batters faced, role and bullpen assignments"), "PNG")
                   ? 1
                   : 0;
    written += save(root, "skn/batting_roster_overrides.png",
                    header("BATTING ROSTER OVERRIDES", "Positions, substitutions, baserunning and platoons"), "PNG")
                   ? 1
                   : 0;
    // the team slot designer's two roster headings
    written += save(root, "skn/batting_roster.jpg", header("BATTING", "15 places", 340), "JPG") ? 1 : 0;
    written += save(root, "skn/pitching_roster.jpg", header("PITCHING", "12 places", 340), "JPG") ? 1 : 0;
    return written;
}
