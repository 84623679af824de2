#pragma once
// What the picture generators share: writing a picture under the output
// folder (its subfolders made as needed) and a repeatable grain for textures.
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QString>

// Saves img as root/rel in the format (quality -1: the format's default).
inline bool saveArt(const QString& root, const QString& rel, const QImage& img, const char* format, int quality = -1)
{
    const QString path = root + "/" + rel;
    QDir().mkpath(QFileInfo(path).absolutePath());
    return img.save(path, format, quality);
}

// A value from 0 to 1 that depends only on (x, y).
inline double artGrain(int x, int y)
{
    unsigned n = static_cast<unsigned>(x) * 2654435761u + static_cast<unsigned>(y) * 40503u;
    n = (n ^ (n >> 15)) * 2246822519u;
    return ((n ^ (n >> 13)) & 0xFFFF) / 65535.0;
}
