// The draft planner's picture buttons: a rounded tile in the planner's green
// with one white glyph each.
#include "draft_art.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace {

constexpr int kSize = 32;

bool button(const QString& root, const QString& name, QColor base, const std::function<void(QPainter&)>& glyph)
{
    QImage img(kSize, kSize, QImage::Format_RGB32);
    img.fill(QColor(43, 56, 49));
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, kSize);
    g.setColorAt(0, base.lighter(135));
    g.setColorAt(1, base.darker(135));
    p.setBrush(g);
    p.setPen(QPen(base.darker(190), 1));
    p.drawRoundedRect(QRectF(1.5, 1.5, kSize - 3, kSize - 3), 5, 5);
    p.setPen(QPen(QColor(245, 245, 240), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    glyph(p);
    p.end();
    const QString path = root + "/skn/" + name;
    QDir().mkpath(QFileInfo(path).absolutePath());
    return img.save(path, "BMP");
}

} // namespace

int generateDraftButtons(const std::string& dir)
{
    const QString root = QString::fromStdString(dir);
    const QColor green(58, 112, 78), red(150, 52, 46), blue(52, 84, 128), sand(128, 104, 60);
    int n = 0;
    // picks: a numbered list
    n += button(root, "button_picks.bmp", green, [](QPainter& p) {
        for (int i = 0; i < 3; ++i) {
            p.drawPoint(QPointF(9, 10 + 6 * i));
            p.drawLine(QPointF(13, 10 + 6 * i), QPointF(24, 10 + 6 * i));
        }
    });
    // erase card: a card with a cross
    n += button(root, "button_erase_card.bmp", red, [](QPainter& p) {
        p.drawRect(QRectF(8, 7, 16, 19));
        p.drawLine(QPointF(11, 12), QPointF(21, 22));
        p.drawLine(QPointF(21, 12), QPointF(11, 22));
    });
    // stop: an octagon with a bar
    n += button(root, "button_stop.bmp", red, [](QPainter& p) {
        QPainterPath oct;
        const double a = 6, b = 11, c = 21, d = 26;
        oct.moveTo(b, a);
        oct.lineTo(c, a);
        oct.lineTo(d, b);
        oct.lineTo(d, c);
        oct.lineTo(c, d);
        oct.lineTo(b, d);
        oct.lineTo(a, c);
        oct.lineTo(a, b);
        oct.closeSubpath();
        p.drawPath(oct);
        p.drawLine(QPointF(11, 16), QPointF(21, 16));
    });
    // print: a printer
    n += button(root, "button_print.bmp", blue, [](QPainter& p) {
        p.drawRect(QRectF(11, 6, 10, 6));
        p.drawRect(QRectF(7, 12, 18, 9));
        p.drawRect(QRectF(11, 18, 10, 8));
    });
    // archive: a box with a lid
    n += button(root, "button_archive.bmp", sand, [](QPainter& p) {
        p.drawRect(QRectF(6, 8, 20, 5));
        p.drawRect(QRectF(8, 13, 16, 12));
        p.drawLine(QPointF(13, 17), QPointF(19, 17));
    });
    // erase tags: a tag with a cross
    n += button(root, "button_erase_tags.bmp", sand, [](QPainter& p) {
        QPainterPath tag;
        tag.moveTo(7, 12);
        tag.lineTo(12, 7);
        tag.lineTo(25, 7);
        tag.lineTo(25, 17);
        tag.lineTo(12, 17);
        tag.closeSubpath();
        p.drawPath(tag);
        p.drawLine(QPointF(15, 20), QPointF(23, 27));
        p.drawLine(QPointF(23, 20), QPointF(15, 27));
    });
    // tips: a light bulb
    n += button(root, "button_tips.bmp", green, [](QPainter& p) {
        p.drawEllipse(QRectF(10, 5, 12, 12));
        p.drawLine(QPointF(13, 17), QPointF(13, 22));
        p.drawLine(QPointF(19, 17), QPointF(19, 22));
        p.drawLine(QPointF(13, 22), QPointF(19, 22));
        p.drawLine(QPointF(14, 26), QPointF(18, 26));
    });
    return n;
}
