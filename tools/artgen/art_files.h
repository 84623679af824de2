#pragma once
// What the picture generators share: writing a picture under the output
// folder (its subfolders made as needed), a blank picture, a repeatable grain
// for textures, and the navy banner with its gold rules and titles.
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <optional>

// Saves img as root/rel in the format (quality -1: the format's default).
inline bool saveArt(const QString& root, const QString& rel, const QImage& img, const char* format, int quality = -1)
{
    const QString path = root + "/" + rel;
    QDir().mkpath(QFileInfo(path).absolutePath());
    return img.save(path, format, quality);
}

// A blank picture at 96 dots an inch: white, or transparent with alpha.
inline QImage artCanvas(int w, int h, bool alpha)
{
    QImage img(w, h, alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    img.fill(alpha ? Qt::transparent : Qt::white);
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    return img;
}

// The navy banner's band over the whole w x h picture (the painter set to
// antialias): the dark gradient, a 2-pixel rule at the top when asked and one
// at the bottom.
inline void navyBanner(QPainter& p, int w, int h, std::optional<QColor> topRule, const QColor& bottomRule)
{
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(38, 53, 68));
    g.setColorAt(1, QColor(17, 23, 28));
    p.fillRect(0, 0, w, h, g);
    if (topRule)
        p.fillRect(0, 0, w, 2, *topRule);
    p.fillRect(0, h - 2, w, 2, bottomRule);
}

// The navy banner's title in gold serif and its line beneath in light sans,
// each in its own rectangle.
inline void navyBannerTitles(QPainter& p, const QRectF& titleAt, const QRectF& lineAt, Qt::Alignment align,
                             const QString& title, const QString& line)
{
    p.setPen(QColor(226, 196, 110));
    p.setFont(QFont("DejaVu Serif", 20, QFont::Bold));
    p.drawText(titleAt, align, title);
    p.setPen(QColor(214, 220, 226));
    p.setFont(QFont("DejaVu Sans", 10));
    p.drawText(lineAt, align, line);
}

// A value from 0 to 1 that depends only on (x, y).
inline double artGrain(int x, int y)
{
    unsigned n = static_cast<unsigned>(x) * 2654435761u + static_cast<unsigned>(y) * 40503u;
    n = (n ^ (n >> 15)) * 2246822519u;
    return ((n ^ (n >> 13)) & 0xFFFF) / 65535.0;
}
