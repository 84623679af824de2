// The batting overrides header: a dark leather strip with a gold rule, a bat
// and ball at the left and the window's title.
#include "batting_overrides_art.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kGold(205, 170, 70);
const QColor kGoldDark(126, 101, 50);

// A bat lying across the strip, its barrel to the right, and a ball beside it.
void batAndBall(QPainter& p, double x, double y)
{
    QPainterPath bat;
    bat.moveTo(x, y + 3);
    bat.lineTo(x + 30, y + 1);
    bat.cubicTo(x + 52, y - 4, x + 80, y - 6, x + 92, y - 2);
    bat.cubicTo(x + 96, y, x + 96, y + 6, x + 92, y + 8);
    bat.cubicTo(x + 80, y + 12, x + 52, y + 10, x + 30, y + 5);
    bat.lineTo(x, y + 6);
    bat.closeSubpath();
    QLinearGradient wood(x, y - 6, x, y + 12);
    wood.setColorAt(0, QColor(222, 184, 120));
    wood.setColorAt(1, QColor(150, 104, 54));
    p.setPen(QPen(QColor(90, 60, 30), 1));
    p.setBrush(wood);
    p.drawPath(bat);
    p.setBrush(QColor(60, 40, 24));
    p.drawEllipse(QPointF(x - 1, y + 4.5), 3, 4);
    // the ball with its red seams
    const QPointF c(x + 110, y + 3);
    p.setBrush(QColor(246, 244, 236));
    p.setPen(QPen(QColor(150, 150, 140), 1));
    p.drawEllipse(c, 11, 11);
    p.setPen(QPen(QColor(190, 40, 40), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(c.x() - 16, c.y() - 9, 14, 18), -60 * 16, 120 * 16);
    p.drawArc(QRectF(c.x() + 2, c.y() - 9, 14, 18), 120 * 16, 120 * 16);
}

QImage header()
{
    constexpr int W = 1200, H = 56;
    QImage img(W, H, QImage::Format_RGB32);
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, H);
    g.setColorAt(0, QColor(74, 52, 34));
    g.setColorAt(1, QColor(30, 21, 14));
    p.fillRect(0, 0, W, H, g);
    // stitching along the top and bottom
    p.setPen(QPen(QColor(160, 120, 80), 1, Qt::DashLine));
    p.drawLine(0, 5, W, 5);
    p.drawLine(0, H - 7, W, H - 7);
    p.fillRect(0, H - 2, W, 2, kGold);
    batAndBall(p, 18, 24);
    p.setPen(QColor(232, 204, 126));
    p.setFont(QFont("DejaVu Serif", 19, QFont::Bold));
    p.drawText(QRectF(160, 6, W - 220, 30), Qt::AlignLeft | Qt::AlignVCenter, "BATTING ROSTER OVERRIDES");
    p.setPen(QColor(214, 204, 184));
    p.setFont(QFont("DejaVu Sans", 9));
    p.drawText(QRectF(160, 33, W - 220, 16), Qt::AlignLeft | Qt::AlignVCenter,
               "Assignments, substitutions, baserunning, platoons and pinch hitting for one batter");
    p.setPen(QPen(kGoldDark, 1));
    p.drawLine(150, 12, 150, H - 12);
    p.end();
    return img;
}

} // namespace

int generateBattingOverridesArtwork(const std::string& dir)
{
    const QString path = QString::fromStdString(dir) + "/skn/batting_roster_overrides.png";
    QDir().mkpath(QFileInfo(path).absolutePath());
    return header().save(path, "PNG") ? 1 : 0;
}
