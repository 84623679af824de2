// The player workbench's pictures: a ledger-and-ball icon, round trend icons
// (a green arrow up, a red arrow down, a grey bar), a dark slate backdrop
// with faint ruled lines, and dark tiles with a glyph and a short word for
// the picture buttons; and the mitt's sound of a tag or a draft card pick.
#include "workbench_art.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace {

const QColor kGold(196, 158, 82);

bool save(const QString& root, const QString& rel, const QImage& img, const char* format)
{
    const QString path = root + "/" + rel;
    QDir().mkpath(QFileInfo(path).absolutePath());
    return img.save(path, format);
}

QImage icon()
{
    QImage img(64, 64, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 64);
    g.setColorAt(0, QColor(52, 70, 86));
    g.setColorAt(1, QColor(20, 28, 36));
    p.setBrush(g);
    p.setPen(QPen(kGold, 3));
    p.drawRoundedRect(QRectF(3, 3, 58, 58), 12, 12);
    // a ledger page
    p.setPen(QPen(QColor(60, 48, 34), 1.5));
    p.setBrush(QColor(240, 232, 206));
    p.drawRect(QRectF(14, 12, 26, 36));
    for (int y = 19; y <= 42; y += 5)
        p.drawLine(QPointF(18, y), QPointF(36, y));
    // a ball over its corner
    QRadialGradient ball(QPointF(42, 42), 13, QPointF(38, 38));
    ball.setColorAt(0, Qt::white);
    ball.setColorAt(1, QColor(206, 206, 198));
    p.setBrush(ball);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.drawEllipse(QPointF(43, 43), 12, 12);
    p.setPen(QPen(QColor(200, 40, 40), 1.4));
    p.drawArc(QRectF(33, 33, 10, 20), -60 * 16, 120 * 16);
    p.drawArc(QRectF(43, 33, 10, 20), 120 * 16, 120 * 16);
    return img;
}

// A round trend icon: kind 1 up, 2 down, 3 level.
QImage trend(int kind)
{
    QImage img(22, 22, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor base = kind == 1 ? QColor(46, 150, 70) : kind == 2 ? QColor(196, 52, 44) : QColor(130, 136, 140);
    QRadialGradient g(QPointF(9, 8), 12);
    g.setColorAt(0, base.lighter(140));
    g.setColorAt(1, base.darker(120));
    p.setBrush(g);
    p.setPen(QPen(base.darker(160), 1));
    p.drawEllipse(QRectF(1, 1, 20, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    if (kind == 3) {
        p.drawRoundedRect(QRectF(5.5, 9, 11, 4), 1.5, 1.5);
    } else {
        QPolygonF arrow;
        if (kind == 1)
            arrow << QPointF(11, 4.5) << QPointF(17, 11) << QPointF(13.2, 11) << QPointF(13.2, 17) << QPointF(8.8, 17)
                  << QPointF(8.8, 11) << QPointF(5, 11);
        else
            arrow << QPointF(11, 17.5) << QPointF(17, 11) << QPointF(13.2, 11) << QPointF(13.2, 5) << QPointF(8.8, 5)
                  << QPointF(8.8, 11) << QPointF(5, 11);
        p.drawPolygon(arrow);
    }
    return img;
}

QImage backdrop()
{
    constexpr int W = 612, H = 364;
    QImage img(W, H, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, W, H);
    g.setColorAt(0, QColor(40, 50, 58));
    g.setColorAt(1, QColor(20, 26, 31));
    p.fillRect(img.rect(), g);
    p.setPen(QPen(QColor(255, 255, 255, 10), 1));
    for (int y = 12; y < H; y += 12)
        p.drawLine(0, y, W, y);
    p.setPen(QPen(QColor(196, 158, 82, 40), 1));
    p.drawLine(0, 1, W, 1);
    return img;
}

// A picture button: a dark tile, the glyph in the upper part, the word below.
QImage button(const QString& word, const std::function<void(QPainter&)>& glyph)
{
    constexpr int W = 48, H = 44;
    QImage img(W, H, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, H);
    g.setColorAt(0, QColor(62, 78, 92));
    g.setColorAt(1, QColor(26, 34, 42));
    p.fillRect(img.rect(), QColor(18, 24, 29));
    p.setBrush(g);
    p.setPen(QPen(QColor(118, 146, 182), 1));
    p.drawRoundedRect(QRectF(1.5, 1.5, W - 3, H - 3), 6, 6);
    p.save();
    glyph(p);
    p.restore();
    QFont f("DejaVu Sans");
    f.setPixelSize(9);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(236, 222, 186));
    p.drawText(QRectF(0, H - 15, W, 12), Qt::AlignCenter, word);
    return img;
}

QPen glyphPen() { return QPen(QColor(236, 222, 186), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// The sound of a ball caught in the mitt: a short thump (a falling low tone)
// under a crack of decaying noise, 0.18 s of 16-bit mono PCM at 22,050 Hz.
// The noise comes from a fixed linear congruential sequence, so the file is
// the same on every run.
bool mittSound(const QString& root, const QString& rel)
{
    const int rate = 22050, samples = rate * 18 / 100;
    QByteArray pcm;
    uint32_t seed = 75;
    double phase = 0;
    for (int i = 0; i < samples; ++i) {
        const double t = double(i) / rate;
        seed = seed * 1664525u + 1013904223u;
        const double noise = (double(seed >> 8) / double(1u << 24)) * 2 - 1;
        phase += 2 * M_PI * (140 - 220 * t) / rate;
        const double v = 0.55 * std::sin(phase) * std::exp(-t * 28) + 0.5 * noise * std::exp(-t * 160);
        const auto s = static_cast<int16_t>(std::clamp(v, -1.0, 1.0) * 30000);
        pcm.append(char(s & 0xff));
        pcm.append(char((s >> 8) & 0xff));
    }
    QByteArray wav;
    const auto u32 = [&wav](uint32_t x) {
        for (int k = 0; k < 4; ++k)
            wav.append(char((x >> (8 * k)) & 0xff));
    };
    const auto u16 = [&wav](uint16_t x) {
        wav.append(char(x & 0xff));
        wav.append(char(x >> 8));
    };
    wav.append("RIFF");
    u32(uint32_t(36 + pcm.size()));
    wav.append("WAVEfmt ");
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    wav.append("data");
    u32(uint32_t(pcm.size()));
    wav.append(pcm);
    const QString path = root + "/" + rel;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(wav) == wav.size();
}

} // namespace

int generateWorkbenchArtwork(const std::string& dir)
{
    const QString root = QString::fromStdString(dir);
    int n = 0;
    n += save(root, "skn/hlxicon5.png", icon(), "PNG");
    n += save(root, "skn/trend_higher.png", trend(1), "PNG");
    n += save(root, "skn/trend_lower.png", trend(2), "PNG");
    n += save(root, "skn/trend_stasis.png", trend(3), "PNG");
    n += save(root, "skn/workbench_backdrop.png", backdrop(), "PNG");
    n += mittSound(root, "xgr/mitt.wav"); // the sound of a tag or a pick put on the draft card
    struct Button {
        const char* file;
        const char* word;
        std::function<void(QPainter&)> glyph;
    };
    const Button buttons[] = {
        {"button_db_exit.bmp", "EXIT",
         [](QPainter& p) {
             p.setPen(glyphPen());
             p.drawLine(QPointF(17, 7), QPointF(31, 21));
             p.drawLine(QPointF(31, 7), QPointF(17, 21));
         }},
        {"button_tag.bmp", "TAG",
         [](QPainter& p) {
             p.setPen(glyphPen());
             p.drawPolygon(QPolygonF() << QPointF(14, 8) << QPointF(26, 8) << QPointF(34, 15) << QPointF(26, 22)
                                       << QPointF(14, 22));
             p.drawEllipse(QPointF(19, 15), 1.5, 1.5);
         }},
        {"button_draft.bmp", "CARD",
         [](QPainter& p) {
             p.setPen(glyphPen());
             p.drawRect(QRectF(16, 6, 16, 18));
             p.drawLine(QPointF(19, 11), QPointF(29, 11));
             p.drawLine(QPointF(19, 15), QPointF(29, 15));
             p.drawLine(QPointF(19, 19), QPointF(25, 19));
         }},
        {"button_info.bmp", "INFO",
         [](QPainter& p) {
             p.setPen(glyphPen());
             p.drawEllipse(QPointF(24, 15), 9, 9);
             p.drawLine(QPointF(24, 13), QPointF(24, 20));
             p.drawPoint(QPointF(24, 10));
         }},
        {"button_historical.bmp", "HIST",
         [](QPainter& p) {
             p.setPen(glyphPen());
             for (int i = 0; i < 4; ++i)
                 p.drawLine(QPointF(16 + 5 * i, 23), QPointF(16 + 5 * i, 19 - 3 * i));
         }},
        {"button_parkadj.bmp", "PARK",
         [](QPainter& p) {
             p.setPen(glyphPen());
             p.drawPolygon(QPolygonF() << QPointF(24, 24) << QPointF(14, 14) << QPointF(24, 6) << QPointF(34, 14));
         }},
        {"button_park_eraadj.bmp", "P+ERA",
         [](QPainter& p) {
             p.setPen(glyphPen());
             p.drawPolygon(QPolygonF() << QPointF(20, 24) << QPointF(12, 15) << QPointF(20, 7) << QPointF(28, 15));
             p.drawLine(QPointF(33, 11), QPointF(33, 19));
             p.drawLine(QPointF(29, 15), QPointF(37, 15));
         }},
        {"button_allseaons.bmp", "ALL",
         [](QPainter& p) {
             p.setPen(glyphPen());
             for (int y = 8; y <= 22; y += 7)
                 p.drawLine(QPointF(15, y), QPointF(33, y));
         }},
        {"button_hlxseasons.bmp", "HLX",
         [](QPainter& p) {
             p.setPen(glyphPen());
             p.drawLine(QPointF(15, 8), QPointF(33, 8));
             p.setPen(QPen(kGold, 2.6, Qt::SolidLine, Qt::RoundCap));
             p.drawLine(QPointF(15, 15), QPointF(33, 15));
             p.setPen(glyphPen());
             p.drawLine(QPointF(15, 22), QPointF(33, 22));
         }},
    };
    for (const Button& b : buttons)
        n += save(root, QString("Graphics/") + b.file, button(b.word, b.glyph), "BMP");
    return n;
}
