#include "photo_draw.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include "rng.h"

namespace datagen {

namespace {

std::string encodeJpeg(const QImage& img)
{
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPG", 80);
    return std::string(out.constData(), static_cast<size_t>(out.size()));
}

} // namespace

std::string drawPlayerPhoto(uint64_t key, int width, int height)
{
    Rng rng(key * 0x9E3779B97F4A7C15ull + 17);
    static const QColor kSkin[] = {QColor(241, 204, 170), QColor(224, 172, 130), QColor(198, 134, 90),
                                   QColor(141, 85, 54), QColor(96, 60, 38)};
    static const QColor kTeam[] = {QColor(20, 40, 110), QColor(140, 20, 30), QColor(20, 90, 50), QColor(60, 60, 60),
                                   QColor(200, 110, 20), QColor(90, 30, 110), QColor(10, 70, 120), QColor(120, 80, 30)};
    QImage img(width, height, QImage::Format_RGB32);
    const int shade = rng.range(150, 215);
    img.fill(QColor(shade, shade + rng.range(-10, 10), shade + rng.range(0, 25)));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QColor team = kTeam[rng.next() % 8];
    const QColor skin = kSkin[rng.next() % 5];
    const double cx = width / 2.0 + rng.range(-4, 4);
    const double headW = width * (0.42 + rng.uniform() * 0.08);
    const double headH = headW * (1.2 + rng.uniform() * 0.15);
    const double headTop = height * 0.22;
    // shoulders and jersey
    p.setBrush(team);
    p.drawRoundedRect(QRectF(cx - width * 0.55, headTop + headH * 0.95, width * 1.1, height), 18, 18);
    p.setBrush(QColor(245, 245, 240));
    p.drawRect(QRectF(cx - 3, headTop + headH * 1.0, 6, height)); // placket
    // neck and head
    p.setBrush(skin.darker(110));
    p.drawRect(QRectF(cx - headW * 0.2, headTop + headH * 0.7, headW * 0.4, headH * 0.35));
    p.setBrush(skin);
    p.drawEllipse(QRectF(cx - headW / 2, headTop, headW, headH));
    // eyes and mouth
    p.setBrush(QColor(40, 30, 25));
    const double eyeY = headTop + headH * 0.48;
    p.drawEllipse(QRectF(cx - headW * 0.22, eyeY, 3, 2.5));
    p.drawEllipse(QRectF(cx + headW * 0.22 - 3, eyeY, 3, 2.5));
    p.setPen(QPen(skin.darker(150), 1.2));
    p.drawLine(QPointF(cx - headW * 0.13, headTop + headH * 0.76), QPointF(cx + headW * 0.13, headTop + headH * 0.76));
    p.setPen(Qt::NoPen);
    // cap: crown and bill
    p.setBrush(team.darker(120));
    QPainterPath crown;
    crown.moveTo(cx - headW * 0.55, headTop + headH * 0.32);
    crown.cubicTo(cx - headW * 0.5, headTop - headH * 0.2, cx + headW * 0.5, headTop - headH * 0.2,
                  cx + headW * 0.55, headTop + headH * 0.32);
    crown.closeSubpath();
    p.drawPath(crown);
    p.drawRect(QRectF(cx - headW * 0.62, headTop + headH * 0.28, headW * 1.24, headH * 0.08));
    return encodeJpeg(img);
}

std::string drawNoPicture(int width, int height)
{
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(QColor(200, 200, 200));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 150, 150));
    p.drawEllipse(QRectF(width * 0.28, height * 0.2, width * 0.44, height * 0.36));
    p.drawRoundedRect(QRectF(width * 0.08, height * 0.6, width * 0.84, height * 0.6), 16, 16);
    return encodeJpeg(img);
}

} // namespace datagen
