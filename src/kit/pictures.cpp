// Kit pictures by name and the numbered image lists. One lock guards both
// tables; drawing into a picture happens on the calling thread on the
// picture's own image, outside the lock but holding the picture alive.
#include "kit/pictures.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "kit/detail/core.h"
#include "kit/detail/surface.h"

namespace kit {
namespace {

struct Picture {
    QImage image;
    std::mutex drawing; // one drawer at a time
};

struct ImageList {
    int width = 16, height = 16;
    std::vector<QImage> images;
};

std::mutex gPictureMutex; // guards gPictures, gImageLists, gNextPicture
std::map<std::string, std::shared_ptr<Picture>> gPictures;
std::map<int, ImageList> gImageLists;
long gNextPicture = 0;

std::string keep(QImage image)
{
    auto pic = std::make_shared<Picture>();
    pic->image = std::move(image);
    // the screen's 96 dots an inch, so that fonts drawn into pictures have the size they have on screen
    pic->image.setDotsPerMeterX(3780);
    pic->image.setDotsPerMeterY(3780);
    std::lock_guard lock(gPictureMutex);
    std::string name = "PICTURE" + std::to_string(++gNextPicture);
    gPictures.emplace(name, std::move(pic));
    return name;
}

std::shared_ptr<Picture> find(const std::string& name)
{
    std::lock_guard lock(gPictureMutex);
    auto it = gPictures.find(name);
    return it == gPictures.end() ? nullptr : it->second;
}

QString nativeFile(const std::string& file)
{
    return QString::fromLocal8Bit(file.c_str());
}

} // namespace

bool imageFileSize(const std::string& file, int& width, int& height)
{
    width = height = 0;
    if (file.empty())
        return false;
    QImageReader reader(nativeFile(file));
    QSize s = reader.size();
    if (!s.isValid()) {
        QImage img = reader.read();
        if (img.isNull())
            return false;
        s = img.size();
    }
    width = s.width();
    height = s.height();
    return width > 0 && height > 0;
}

std::string pictureLoad(const std::string& file, int width, int height, bool highQuality)
{
    QImage img;
    if (!file.empty())
        img.load(nativeFile(file));
    if (img.isNull()) {
        if (width <= 0 || height <= 0)
            return {};
        QImage blank(width, height, QImage::Format_ARGB32_Premultiplied);
        blank.fill(Qt::white);
        return keep(std::move(blank));
    }
    img = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int w = width > 0 ? width : img.width();
    int h = height > 0 ? height : img.height();
    if (w != img.width() || h != img.height())
        img = img.scaled(w, h, Qt::IgnoreAspectRatio, highQuality ? Qt::SmoothTransformation : Qt::FastTransformation);
    return keep(std::move(img));
}

std::string pictureFromBytes(const std::string& bytes)
{
    QImage img;
    if (!img.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size())))
        return {};
    return keep(img.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

std::string pictureCreate(int width, int height, std::uint32_t** pixels)
{
    if (pixels)
        *pixels = nullptr;
    if (width < 1 || height < 1)
        return {};
    QImage img(width, height, QImage::Format_RGB32);
    if (img.isNull())
        return {};
    img.fill(0xFF000000u);
    std::string name = keep(std::move(img));
    if (pixels)
        *pixels = picturePixels(name);
    return name;
}

std::uint32_t* picturePixels(const std::string& name)
{
    auto pic = find(name);
    if (!pic || pic->image.format() != QImage::Format_RGB32)
        return nullptr;
    return reinterpret_cast<std::uint32_t*>(pic->image.bits());
}

void pictureFree(const std::string& name)
{
    std::lock_guard lock(gPictureMutex);
    gPictures.erase(name);
}

bool pictureExists(const std::string& name)
{
    return find(name) != nullptr;
}

bool pictureSize(const std::string& name, int& width, int& height)
{
    width = height = 0;
    auto pic = find(name);
    if (!pic)
        return false;
    width = pic->image.width();
    height = pic->image.height();
    return true;
}

bool pictureDraw(const std::string& name, const std::function<void(Surface&)>& draw)
{
    auto pic = find(name);
    if (!pic)
        return false;
    std::lock_guard lock(pic->drawing);
    QPainter painter(&pic->image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    detail::PainterSurface surface(painter, pic->image.width(), pic->image.height(), &pic->image);
    draw(surface);
    return true;
}

Colour picturePixel(const std::string& name, int x, int y)
{
    auto pic = find(name);
    if (!pic || !pic->image.valid(x, y))
        return 0;
    return detail::fromQColour(pic->image.pixelColor(x, y));
}

bool pictureSave(const std::string& name, const std::string& file)
{
    auto pic = find(name);
    return pic && pic->image.save(nativeFile(file));
}

int pictureCount()
{
    std::lock_guard lock(gPictureMutex);
    return static_cast<int>(gPictures.size());
}

void imageListCreate(int number, int width, int height)
{
    std::lock_guard lock(gPictureMutex);
    ImageList& list = gImageLists[number];
    list.width = width > 0 ? width : 16;
    list.height = height > 0 ? height : 16;
    list.images.clear();
}

void imageListFree(int number)
{
    std::lock_guard lock(gPictureMutex);
    gImageLists.erase(number);
}

int imageListAdd(int number, const std::string& picture, long transparent)
{
    auto pic = find(picture);
    if (!pic)
        return -1;
    QImage img = pic->image;
    if (transparent >= 0)
        img = detail::keyedImage(img, transparent);
    std::lock_guard lock(gPictureMutex);
    auto it = gImageLists.find(number);
    if (it == gImageLists.end())
        return -1;
    ImageList& list = it->second;
    if (img.width() != list.width || img.height() != list.height)
        img = img.scaled(list.width, list.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    list.images.push_back(img.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    return static_cast<int>(list.images.size()) - 1;
}

int imageListCount(int number)
{
    std::lock_guard lock(gPictureMutex);
    auto it = gImageLists.find(number);
    return it == gImageLists.end() ? 0 : static_cast<int>(it->second.images.size());
}

std::string imageListPicture(int number, int index)
{
    std::optional<QImage> img = detail::imageListImage(number, index);
    if (!img || img->isNull())
        return {};
    return keep(img->convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

namespace detail {

std::optional<QImage> pictureImage(const std::string& name)
{
    auto pic = find(name);
    if (!pic)
        return std::nullopt;
    std::lock_guard lock(pic->drawing);
    return pic->image.copy();
}

QImage keyedImage(const QImage& image, long key)
{
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    if (out.isNull())
        return out;
    QRgb k;
    if (key < 0)
        k = out.pixel(0, 0) & 0x00FFFFFFu;
    else
        k = qRgb(redOf(static_cast<Colour>(key)), greenOf(static_cast<Colour>(key)), blueOf(static_cast<Colour>(key))) &
            0x00FFFFFFu;
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if ((line[x] & 0x00FFFFFFu) == k)
                line[x] = 0;
    }
    return out;
}

std::optional<QImage> imageListImage(int number, int index)
{
    std::lock_guard lock(gPictureMutex);
    auto it = gImageLists.find(number);
    if (it == gImageLists.end() || index < 0 || index >= static_cast<int>(it->second.images.size()))
        return std::nullopt;
    return it->second.images[static_cast<size_t>(index)];
}

} // namespace detail
} // namespace kit
