// The contract pictures: a navy banner with a gold rule and a quill, and for
// each regular contract type a folded document with its seal and number.
#include "contract_art.h"
#include "art_files.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kGold(205, 170, 70);
const QColor kGoldDark(126, 101, 50);

void quill(QPainter& p, QPointF tip, double size)
{
    QPainterPath feather;
    feather.moveTo(tip);
    feather.cubicTo(tip + QPointF(size * 0.15, -size * 0.55), tip + QPointF(size * 0.6, -size * 0.95),
                    tip + QPointF(size * 0.95, -size));
    feather.cubicTo(tip + QPointF(size * 0.75, -size * 0.55), tip + QPointF(size * 0.45, -size * 0.2), tip);
    p.setPen(QPen(kGoldDark, 1.2));
    p.setBrush(QColor(236, 226, 196));
    p.drawPath(feather);
    p.setPen(QPen(kGoldDark, 1.4));
    p.drawLine(tip, tip + QPointF(size * 0.8, -size * 0.85));
}

QImage banner()
{
    constexpr int W = 1160, H = 64;
    QImage img = artCanvas(W, H, false);
    QPainter p(&img);
    navyBanner(p, W, H, kGold, kGoldDark);
    quill(p, QPointF(26, 54), 42);
    navyBannerTitles(p, QRectF(76, 4, W - 90, 34), QRectF(76, 36, W - 90, 20), Qt::AlignLeft | Qt::AlignVCenter,
                     "CONTRACT OFFICE", "Signings, extensions, buyouts and renegotiations");
    p.end();
    return img;
}

// A document with lines of text, the type's number on a wax seal and a quill.
QImage contract(int type, QColor seal)
{
    constexpr int S = 64;
    QImage img = artCanvas(S, S, true);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath sheet;
    sheet.moveTo(10, 4);
    sheet.lineTo(44, 4);
    sheet.lineTo(54, 14);
    sheet.lineTo(54, 60);
    sheet.lineTo(10, 60);
    sheet.closeSubpath();
    p.setPen(QPen(QColor(120, 104, 72), 1.5));
    p.setBrush(QColor(246, 238, 214));
    p.drawPath(sheet);
    p.setBrush(QColor(224, 212, 180));
    p.drawPolygon(QPolygonF({QPointF(44, 4), QPointF(44, 14), QPointF(54, 14)}));
    p.setPen(QPen(QColor(150, 138, 112), 1.5));
    for (int y = 14; y <= 38; y += 6)
        p.drawLine(16, y, y == 14 ? 38 : 48, y);
    p.setPen(QPen(seal.darker(160), 1.5));
    p.setBrush(seal);
    p.drawEllipse(QRectF(14, 40, 18, 18));
    p.setPen(Qt::white);
    p.setFont(QFont("DejaVu Serif", 9, QFont::Bold));
    p.drawText(QRectF(14, 40, 18, 18), Qt::AlignCenter, QString::number(type));
    quill(p, QPointF(36, 56), 24);
    p.end();
    return img;
}

} // namespace

int generateContractArtwork(const std::string& dir)
{
    const QString root = QString::fromStdString(dir);
    int written = saveArt(root, "skn/banner_contracts.png", banner(), "PNG") ? 1 : 0;
    const QColor seals[] = {QColor(160, 30, 36), QColor(30, 90, 150), QColor(40, 120, 60)};
    for (int t = 1; t <= 3; ++t)
        written += saveArt(root, QString("skn/contract%1.png").arg(t), contract(t, seals[t - 1]), "PNG") ? 1 : 0;
    return written;
}
