// The statistical reports window's pictures: a slate banner with a scoreboard
// grid and ruled columns of figures, a sidebar of deep green felt with a
// chalk line, a brass-edged exit plate and a ledger icon.
#include "reports_art.h"
#include "art_files.h"

#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

QImage banner()
{
    constexpr int W = 1106, H = 133;
    QImage img(W, H, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, H);
    g.setColorAt(0, QColor(44, 60, 72));
    g.setColorAt(1, QColor(22, 32, 40));
    p.fillRect(0, 0, W, H, g);
    // faint columns of figures, as a ledger seen from afar
    QFont f("DejaVu Sans Mono");
    f.setPixelSize(11);
    p.setFont(f);
    for (int col = 0; col < 14; ++col)
        for (int row = 0; row < 9; ++row) {
            const int x = 360 + col * 54, y = 14 + row * 13;
            const int v = static_cast<int>(artGrain(col, row) * 999);
            p.setPen(QColor(120, 150, 168, 40 + (row % 3) * 12));
            p.drawText(x, y, QString::number(v).rightJustified(3, '0') + "." + QString::number(v % 10));
        }
    p.setPen(QPen(QColor(176, 145, 78), 2));
    p.drawLine(0, H - 3, W, H - 3);
    p.setPen(QPen(QColor(176, 145, 78, 90), 1));
    p.drawLine(0, 4, W, 4);
    p.end();
    return img;
}

QImage sidebar()
{
    constexpr int W = 157, H = 728;
    QImage img(W, H, QImage::Format_RGB32);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const double v = 1.0 - 0.25 * (static_cast<double>(x) / W) + 0.06 * (artGrain(x / 2, y / 2) - 0.5);
            img.setPixel(x, y, qRgb(std::clamp(int(24 * v), 0, 255), std::clamp(int(46 * v), 0, 255),
                                    std::clamp(int(40 * v), 0, 255)));
        }
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(226, 222, 206, 60), 2, Qt::DashLine));
    p.drawLine(W - 8, 0, W - 8, H);
    p.setPen(QPen(QColor(176, 145, 78), 2));
    p.drawLine(W - 1, 0, W - 1, H);
    p.end();
    return img;
}

QImage exitPlate()
{
    constexpr int W = 124, H = 45;
    QImage img(W, H, QImage::Format_RGB32);
    img.fill(QColor(35, 48, 58));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, H);
    g.setColorAt(0, QColor(86, 40, 36));
    g.setColorAt(1, QColor(52, 22, 20));
    QPainterPath path;
    path.addRoundedRect(QRectF(2, 2, W - 4, H - 4), 8, 8);
    p.fillPath(path, g);
    p.setPen(QPen(QColor(196, 158, 82), 2));
    p.drawPath(path);
    QFont f("DejaVu Sans");
    f.setPixelSize(18);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(240, 226, 190));
    p.drawText(QRectF(0, 0, W, H), Qt::AlignCenter, "EXIT");
    p.end();
    return img;
}

QImage ledgerIcon()
{
    constexpr int S = 64;
    QImage img(S, S, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(196, 158, 82), 3));
    p.setBrush(QColor(30, 54, 46));
    p.drawRoundedRect(QRectF(2.5, 2.5, S - 5, S - 5), 12, 12);
    // three bars of a chart over a ruled sheet
    p.setPen(QPen(QColor(226, 222, 206, 120), 1));
    for (int y = 18; y < 54; y += 9)
        p.drawLine(12, y, 52, y);
    p.setPen(Qt::NoPen);
    const QColor bars[] = {QColor(190, 36, 40), QColor(226, 222, 206), QColor(196, 158, 82)};
    const int heights[] = {18, 30, 24};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(bars[i]);
        p.drawRect(QRectF(15 + i * 13, 52 - heights[i], 9, heights[i]));
    }
    p.end();
    return img;
}

} // namespace

int generateReportsArtwork(const std::string& dir)
{
    const QString root = QString::fromStdString(dir);
    int written = 0;
    written += saveArt(root, "skn/reports-banner.jpg", banner(), "JPG", 90) ? 1 : 0;
    written += saveArt(root, "skn/reports-sidebar.jpg", sidebar(), "JPG", 90) ? 1 : 0;
    written += saveArt(root, "skn/Form31-Exit.bmp", exitPlate(), "BMP") ? 1 : 0;
    written += saveArt(root, "skn/hlxicon4.png", ledgerIcon(), "PNG") ? 1 : 0;
    return written;
}
