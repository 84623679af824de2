// Park pictures, layouts, reference views and their calibration, drawn with
// Qt's painter from the park configuration records.
#include "park_art.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <unistd.h>

#include "datafolder.h"
#include "engines/parks/parkmodel.h"
#include "engines/parks/parkplan.h"
#include "engines/parks/parkmodel_rows.h"
#include "platform/strings.h"

namespace {

constexpr int kWidth = 640, kHeight = 400;      // the park picture
constexpr double kFeet = 0.78;                  // pixels a foot
constexpr double kHomeX = kWidth / 2.0, kHomeY = kHeight - 22.0;
constexpr double kPi = 3.14159265358979323846;

// A point at r feet from home plate, deg degrees right of the line to centre field.
QPointF fieldPoint(double r, double deg, double scale = kFeet, double hx = kHomeX, double hy = kHomeY)
{
    const double a = deg * kPi / 180.0;
    return QPointF(hx + r * scale * std::sin(a), hy - r * scale * std::cos(a));
}

QPolygonF fencePolygon(const ParkConfigRecord& park, double scale, double hx, double hy)
{
    QPolygonF fence;
    fence << QPointF(hx, hy);
    for (int deg = -45; deg <= 45; deg += 3)
        fence << fieldPoint(parkFenceDistance(park, deg), deg, scale, hx, hy);
    return fence;
}

bool save(const QImage& img, const QString& file, int quality, int& written)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    if (!img.save(file, nullptr, quality))
        return false;
    ++written;
    return true;
}

// A colour of the park's own: the seats and the wall vary by park code.
QColor seatColour(const ParkConfigRecord& park)
{
    unsigned h = 2166136261u;
    for (char c : park.parkCode + park.parkName)
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    static const QColor kSeats[] = {QColor(28, 58, 112), QColor(118, 30, 36), QColor(34, 82, 52), QColor(70, 70, 78),
                                    QColor(96, 64, 32)};
    return kSeats[h % 5];
}

QImage fieldPicture(const ParkConfigRecord& park, const ParkArtPoints& p)
{
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    // the stands around the field
    const QColor seats = seatColour(park);
    g.fillRect(img.rect(), seats.darker(160));
    for (int y = 0; y < kHeight; y += 6)
        g.fillRect(0, y, kWidth, 3, seats.darker(125));
    const bool turf = park.surface == "A";
    const QColor grass = turf ? QColor(46, 150, 72) : QColor(58, 128, 52);
    const QPolygonF fence = fencePolygon(park, kFeet, kHomeX, kHomeY);
    // warning track, then the grass inside it, mowed in stripes
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(150, 112, 76));
    g.drawPolygon(fence);
    QPolygonF inner;
    inner << QPointF(kHomeX, kHomeY);
    for (int deg = -45; deg <= 45; deg += 3)
        inner << fieldPoint(parkFenceDistance(park, deg) - 14, deg);
    QPainterPath grassPath;
    grassPath.addPolygon(inner);
    g.save();
    g.setClipPath(grassPath);
    for (int y = 0; y < kHeight; y += 16) {
        g.fillRect(0, y, kWidth, 8, grass);
        g.fillRect(0, y + 8, kWidth, 8, grass.lighter(110));
    }
    g.restore();
    // the wall, as high as the record says
    int tallest = 0;
    for (int16_t h : park.fenceHeights)
        tallest = std::max<int>(tallest, h);
    g.setPen(QPen(QColor(24, 52, 36), std::clamp(2 + tallest / 6, 2, 8)));
    g.setBrush(Qt::NoBrush);
    g.drawPolyline(fence.mid(1));
    // the infield dirt: an arc 95 feet around the mound, and the home plate circle
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(182, 132, 86));
    QPainterPath dirt;
    dirt.moveTo(QPointF(kHomeX, kHomeY));
    for (int deg = -45; deg <= 45; deg += 5)
        dirt.lineTo(fieldPoint(150, deg));
    dirt.closeSubpath();
    g.drawPath(dirt);
    g.drawEllipse(QPointF(kHomeX, kHomeY), 13 * kFeet * 1.0, 13 * kFeet * 1.0);
    // the grass of the diamond
    QPolygonF inside;
    inside << fieldPoint(8, 0) << fieldPoint(82, 43) << fieldPoint(116, 0) << fieldPoint(82, -43);
    g.setBrush(grass);
    g.drawPolygon(inside);
    g.setBrush(QColor(182, 132, 86));
    g.drawEllipse(QPointF(p.moundX, p.moundY), 9 * kFeet, 9 * kFeet);
    // foul lines and bases
    g.setPen(QPen(Qt::white, 1.5));
    g.drawLine(fieldPoint(0, 0), fieldPoint(parkFenceDistance(park, -45), -45));
    g.drawLine(fieldPoint(0, 0), fieldPoint(parkFenceDistance(park, 45), 45));
    g.setPen(Qt::NoPen);
    g.setBrush(Qt::white);
    for (const QPointF& b : {QPointF(p.firstX, p.firstY), QPointF(p.secondX, p.secondY), QPointF(p.thirdX, p.thirdY)})
        g.drawRect(QRectF(b.x() - 2.5, b.y() - 2.5, 5, 5));
    g.drawPolygon(QPolygonF() << QPointF(p.homeX - 3, p.homeY - 2) << QPointF(p.homeX + 3, p.homeY - 2)
                              << QPointF(p.homeX + 3, p.homeY + 1) << QPointF(p.homeX, p.homeY + 4)
                              << QPointF(p.homeX - 3, p.homeY + 1));
    g.fillRect(QRectF(p.moundX - 2, p.moundY - 0.5, 4, 1.5), Qt::white);
    // the park's name in the corner
    g.setPen(QColor(236, 226, 190));
    QFont f("DejaVu Sans", 10, QFont::Bold);
    g.setFont(f);
    g.drawText(QRectF(8, 6, kWidth - 16, 20), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromStdString(trimBlanks(park.parkName)));
    return img;
}

// The layout: the outline of the park with its five fence distances.
QImage layoutPicture(const ParkConfigRecord& park)
{
    constexpr int W = 240, H = 170;
    constexpr double scale = 0.3, hx = W / 2.0, hy = H - 12.0;
    QImage img(W, H, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    const QPolygonF fence = fencePolygon(park, scale, hx, hy);
    g.setPen(QPen(QColor(220, 224, 226), 1.5));
    g.setBrush(QColor(60, 110, 62, 180));
    g.drawPolygon(fence);
    QPolygonF diamond;
    diamond << fieldPoint(0, 0, scale, hx, hy) << fieldPoint(90, 45, scale, hx, hy) << fieldPoint(127.28, 0, scale, hx, hy)
            << fieldPoint(90, -45, scale, hx, hy);
    g.setBrush(QColor(182, 132, 86));
    g.drawPolygon(diamond);
    QFont f("DejaVu Sans");
    f.setPixelSize(10);
    g.setFont(f);
    g.setPen(Qt::white);
    static const double kAngles[5] = {-45, -18, 0, 18, 45};
    for (int i = 0; i < 5; ++i) {
        const int d = park.distances[static_cast<size_t>(parkconfig::kPrimaryDistance[i])];
        const QPointF at = fieldPoint(parkFenceDistance(park, kAngles[i]) - 40, kAngles[i] * 0.86, scale, hx, hy);
        g.drawText(QRectF(at.x() - 18, at.y() - 7, 36, 14), Qt::AlignCenter, d > 0 ? QString::number(d) : "-");
    }
    return img;
}

// The reference view: the park from the stands behind home plate.
QImage referencePicture(const ParkConfigRecord& park)
{
    constexpr int W = 320, H = 180;
    QImage img(W, H, QImage::Format_RGB32);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    if (park.cover == "D") {
        g.fillRect(0, 0, W, 70, QColor(74, 78, 86));
        for (int x = -W; x < W; x += 24)
            g.drawLine(x, 0, x + 60, 70);
    } else {
        QLinearGradient sky(0, 0, 0, 70);
        sky.setColorAt(0, QColor(92, 142, 196));
        sky.setColorAt(1, QColor(200, 218, 232));
        g.fillRect(0, 0, W, 70, sky);
    }
    const QColor seats = seatColour(park);
    g.fillRect(0, 30, W, 42, seats);
    for (int x = 0; x < W; x += 5)
        g.fillRect(x, 34 + (x / 5 % 3) * 10, 3, 5, seats.lighter(150));
    int tallest = 0;
    for (int16_t h : park.fenceHeights)
        tallest = std::max<int>(tallest, h);
    const int wall = std::clamp(tallest / 3, 3, 14);
    g.fillRect(0, 72, W, wall, QColor(30, 64, 40));
    const QColor grass = park.surface == "A" ? QColor(46, 150, 72) : QColor(62, 130, 56);
    for (int y = 72 + wall; y < H; ++y)
        g.fillRect(0, y, W, 1, ((y / 9) % 2) ? grass : grass.lighter(110));
    QPainterPath dirt;
    dirt.moveTo(W / 2.0, H - 4.0);
    dirt.lineTo(W / 2.0 - 110, H - 52.0);
    dirt.quadTo(W / 2.0, 100, W / 2.0 + 110, H - 52.0);
    dirt.closeSubpath();
    g.fillPath(dirt, QColor(180, 130, 86));
    g.setPen(QPen(Qt::white, 1.2));
    g.drawLine(QPointF(W / 2.0, H - 4.0), QPointF(0, 86));
    g.drawLine(QPointF(W / 2.0, H - 4.0), QPointF(W, 86));
    return img;
}

std::string number(double v)
{
    return std::to_string(static_cast<long>(std::lround(v)));
}

// The numbers of a "-" list as a row gives them ("x" and "?" read 0).
std::vector<int> rowNumbers(const std::string& text)
{
    std::vector<int> out;
    for (const std::string& item : splitText(text, '-'))
        out.push_back(std::atoi(item.c_str()));
    return out;
}

// A park as far as a park model row tells it: the name of its picture, its
// five dimensions (the points between them left to the usual park's) and
// its fences.
ParkConfigRecord modelPark(const std::string& row)
{
    ParkConfigRecord park;
    const std::string picture = numberedField(row, 2, '|');
    park.parkName = replaceAll(picture.substr(0, picture.size() - 4), "_", " ");
    park.parkCode = numberedField(row, 8, '|').substr(0, 5);
    park.surface = "N";
    const std::vector<int> dims = rowNumbers(numberedField(row, 7, '|'));
    for (size_t k = 0; k < 5 && k < dims.size(); ++k)
        park.distances[static_cast<size_t>(parkconfig::kPrimaryDistance[k])] = static_cast<int16_t>(dims[k]);
    const std::vector<int> fences = rowNumbers(numberedField(row, 9, '|'));
    for (size_t k = 0; k < 5 && k < fences.size(); ++k)
        park.fenceHeights[k] = static_cast<int16_t>(fences[k]);
    return park;
}

// Every ".jpg" picture the park model rows name (the table's, the fixed
// stand-ins' and the era rows'), with the first row naming it.
std::map<std::string, std::string> modelPictures()
{
    std::map<std::string, std::string> rows;
    const auto add = [&](const std::string& row) {
        const std::string picture = numberedField(row, 2, '|');
        if (picture.size() > 4 && picture.substr(picture.size() - 4) == ".jpg" &&
            picture.find_first_of("/\\:") == std::string::npos && picture.find("..") == std::string::npos)
            rows.emplace(picture, row);
    };
    for (const ParkModelEntry& e : parkModelEntries())
        add(e.row);
    for (int city = 1; city <= 67; ++city)
        add(parkModelNegroFallback(city));
    for (int year : {1899, 1900, 1940, 1970, 1990})
        add(parkModelEraFallback(year));
    return rows;
}

} // namespace

ParkArtPoints parkArtPoints(const ParkConfigRecord& park)
{
    ParkArtPoints p;
    p.width = kWidth;
    p.height = kHeight;
    auto put = [](double& x, double& y, QPointF q) {
        x = q.x();
        y = q.y();
    };
    put(p.homeX, p.homeY, fieldPoint(0, 0));
    put(p.firstX, p.firstY, fieldPoint(90, 45));
    put(p.secondX, p.secondY, fieldPoint(127.28, 0));
    put(p.thirdX, p.thirdY, fieldPoint(90, -45));
    put(p.moundX, p.moundY, fieldPoint(60.5, 0));
    put(p.secondFielderX, p.secondFielderY, fieldPoint(150, 19));
    put(p.shortstopX, p.shortstopY, fieldPoint(150, -19));
    put(p.leftX, p.leftY, fieldPoint(parkFenceDistance(park, -27) * 0.78, -27));
    put(p.centreX, p.centreY, fieldPoint(parkFenceDistance(park, 0) * 0.8, 0));
    put(p.rightX, p.rightY, fieldPoint(parkFenceDistance(park, 27) * 0.78, 27));
    return p;
}

std::string parkCalibrationLine(const std::string& picture, const ParkArtPoints& p)
{
    std::string line = "file=" + picture + "|imgw=" + std::to_string(p.width) + "|imgh=" + std::to_string(p.height);
    const struct {
        const char* key;
        double x, y;
    } points[] = {{"home", p.homeX, p.homeY},
                  {"first", p.firstX, p.firstY},
                  {"second", p.secondX, p.secondY},
                  {"third", p.thirdX, p.thirdY},
                  {"mound", p.moundX, p.moundY},
                  {"secondfielder", p.secondFielderX, p.secondFielderY},
                  {"shortstop", p.shortstopX, p.shortstopY},
                  {"lfref", p.leftX, p.leftY},
                  {"cfref", p.centreX, p.centreY},
                  {"rfref", p.rightX, p.rightY}};
    for (const auto& pt : points)
        line += std::string("|") + pt.key + "_x=" + number(pt.x) + "|" + pt.key + "_y=" + number(pt.y);
    return line;
}

int generateParkArtwork(const std::string& dir, const std::string& bytes)
{
    std::map<std::string, ParkConfigRecord> parks; // by picture, the first record naming it
    for (size_t at = 0; at + kParkConfigRecLen <= bytes.size(); at += kParkConfigRecLen) {
        ParkConfigRecord r = decodeParkConfig(reinterpret_cast<const unsigned char*>(bytes.data() + at));
        const std::string name = trimBlanks(r.pictureFile);
        // only plain names of ".jpg" pictures become files of "xgr\"
        if (name.size() > 4 && name.substr(name.size() - 4) == ".jpg" &&
            name.find_first_of("/\\:") == std::string::npos && name.find("..") == std::string::npos)
            parks.emplace(name, r);
    }
    int written = 0;
    const QString xgr = QString::fromStdString(dir) + "/xgr/";
    std::string calibration;
    for (const auto& [name, park] : parks) {
        const ParkArtPoints p = parkArtPoints(park);
        const QString base = xgr + QString::fromStdString(name.substr(0, name.size() - 4));
        save(fieldPicture(park, p), xgr + QString::fromStdString(name), 80, written);
        save(layoutPicture(park), base + "_d.png", -1, written);
        save(referencePicture(park), base + "_e.jpg", 78, written);
        calibration += parkCalibrationLine(name, p) + "\r\n";
    }
    // the park model pictures and their layouts, drawn from their rows where no configuration names them
    for (const auto& [name, row] : modelPictures()) {
        if (parks.count(name))
            continue;
        // at half the size of a configuration's picture, its calibration halved with it
        const ParkConfigRecord park = modelPark(row);
        const ParkArtPoints full = parkArtPoints(park);
        ParkArtPoints half = full;
        half.width = full.width / 2;
        half.height = full.height / 2;
        for (double* v : {&half.homeX, &half.homeY, &half.firstX, &half.firstY, &half.secondX, &half.secondY,
                          &half.thirdX, &half.thirdY, &half.moundX, &half.moundY, &half.secondFielderX,
                          &half.secondFielderY, &half.shortstopX, &half.shortstopY, &half.leftX, &half.leftY,
                          &half.centreX, &half.centreY, &half.rightX, &half.rightY})
            *v /= 2;
        const QImage picture = fieldPicture(park, full).scaled(half.width, half.height, Qt::IgnoreAspectRatio,
                                                                Qt::SmoothTransformation);
        save(picture, xgr + QString::fromStdString(name), 70, written);
        save(layoutPicture(park), xgr + QString::fromStdString(name.substr(0, name.size() - 4)) + "_d.png", -1,
             written);
        calibration += parkCalibrationLine(name, half) + "\r\n";
    }
    if (!calibration.empty()) {
        QDir().mkpath(xgr);
        QFile f(xgr + "park_calibration.txt");
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
            f.write(calibration.data(), static_cast<qint64>(calibration.size())) ==
                static_cast<qint64>(calibration.size()))
            ++written;
    }
    return written;
}

std::string defaultParkConfigBytes()
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path folder = fs::temp_directory_path(ec) / ("hlx-artgen-" + std::to_string(::getpid()));
    datagen::DataFolderOptions o;
    o.folder = folder;
    o.size = datagen::DataFolderSize::Small;
    o.seed = 1;
    o.photos = false;
    std::string error, bytes;
    if (datagen::generateDataFolder(o, nullptr, &error)) {
        std::ifstream f(folder / "dat" / "hlxparkconfig.db", std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        bytes = s.str();
    } else {
        std::fprintf(stderr, "artgen: %s\n", error.c_str());
    }
    fs::remove_all(folder, ec);
    return bytes;
}
