// The contract pictures: a navy banner with a gold rule and a quill, and for
// each regular contract type a folded document with its seal and number.
#include "contract_art.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kGold(205, 170, 70);
const QColor kGoldDark(126, 101, 50);

bool save(const QString& root, const QString& name, const QImage& img)
{
    const QString path = root + "/skn/" + name;
    QDir().mkpath(QFileInfo(path).absolutePath());
    return img.save(path, "PNG");
}

QImage blank(int w, int h, bool alpha)
{
    QImage img(w, h, alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    img.fill(alpha ? Qt::transparent : Qt::white);
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    return img;
}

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
    QImage img = blank(W, H, false);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, H);
    g.setColorAt(0, QColor(38, 53, 68));
    g.setColorAt(1, QColor(17, 23, 28));
    p.fillRect(0, 0, W, H, g);
    p.fillRect(0, 0, W, 2, kGold);
    p.fillRect(0, H - 2, W, 2, kGoldDark);
    quill(p, QPointF(26, 54), 42);
    p.setPen(QColor(226, 196, 110));
    p.setFont(QFont("DejaVu Serif", 20, QFont::Bold));
    p.drawText(QRectF(76, 4, W - 90, 34), Qt::AlignLeft | Qt::AlignVCenter, "CONTRACT OFFICE");
    p.setPen(QColor(214, 220, 226));
    p.setFont(QFont("DejaVu Sans", 10));
    p.drawText(QRectF(76, 36, W - 90, 20), Qt::AlignLeft | Qt::AlignVCenter,
               "Signings, extensions, buyouts and renegotiations");
    p.end();
    return img;
}

// A document with lines of text, the type's number on a wax seal and a quill.
QImage contract(int type, QColor seal)
{
    constexpr int S = 64;
    QImage img = blank(S, S, true);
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
    int written = save(root, "banner_contracts.png", banner()) ? 1 : 0;
    const QColor seals[] = {QColor(160, 30, 36), QColor(30, 90, 150), QColor(40, 120, 60)};
    for (int t = 1; t <= 3; ++t)
        written += save(root, QString("contract%1.png").arg(t), contract(t, seals[t - 1])) ? 1 : 0;
    return written;
}
