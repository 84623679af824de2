// Pictures: sizes, fitting, canvas drawing and photo tiles.
#include "ui/pictures.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "frame/globals.h"
#include "frame/texthelpers.h"
#include "kit/canvas.h"
#include "kit/fonts.h"
#include "kit/controls.h"
#include "kit/pictures.h"
#include "kit/threads.h"
#include "platform/textvalue.h"
#include "platform/paths.h"
#include "platform/strings.h"
#include "server/serverjob.h"
#include "ui/canvas_paintings.h"

int gSizeToCanvasBusy = 0;

namespace {

std::string native(const std::string& file)
{
    return nativePath(file).string();
}

} // namespace

bool pictureFileExists(const std::string& file)
{
    if (trimBlanks(file).empty())
        return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(nativePath(file), ec);
}

PictureFit fitPictureBox(int picWidth, int picHeight, int boxWidth, int boxHeight, bool enlarge, int margin)
{
    PictureFit fit;
    if (boxWidth <= 0 || boxHeight <= 0 || picWidth <= 0 || picHeight <= 0)
        return fit;
    if (margin < 0)
        margin = 0;
    int innerW = boxWidth - 2 * margin, innerH = boxHeight - 2 * margin;
    if (innerW <= 0 || innerH <= 0)
        return fit;
    int w = picWidth, h = picHeight;
    if (picWidth > innerW || picHeight > innerH || enlarge) {
        double scale = std::min(static_cast<double>(innerH) / picHeight, static_cast<double>(innerW) / picWidth);
        if (!enlarge)
            scale = std::min(scale, 1.0);
        w = std::max(1, roundHalfEvenInt(picWidth * scale));
        h = std::max(1, roundHalfEvenInt(picHeight * scale));
    }
    fit.ok = true;
    fit.width = w;
    fit.height = h;
    fit.x = (boxWidth - w) / 2;
    fit.y = (boxHeight - h) / 2;
    return fit;
}

void pictureFileSize(const std::string& file, int& width, int& height)
{
    width = height = 0;
    if (!pictureFileExists(file) || !kit::imageFileSize(native(file), width, height))
        width = height = 0;
}

void prefetchPictureFiles(const std::vector<std::string>& files)
{
    std::vector<std::string> there;
    for (const std::string& file : files)
        if (pictureFileExists(file))
            there.push_back(native(file));
    if (!there.empty())
        kit::picturePrefetch(there);
}

void prepareCanvasPictures(const std::string& form, const std::vector<CanvasPicture>& pictures)
{
    std::vector<kit::PictureAtSize> sized;
    for (const CanvasPicture& p : pictures) {
        int cw = 0, ch = 0;
        kit::canvasSize(form, p.canvas, cw, ch);
        if (cw <= 0 || ch <= 0 || !pictureFileExists(p.file))
            continue;
        if (!p.fitted) {
            sized.push_back({native(p.file), cw, ch});
            continue;
        }
        int pw = 0, ph = 0;
        pictureFileSize(p.file, pw, ph);
        const PictureFit fit = fitPictureBox(pw, ph, cw, ch, p.enlarge, p.margin);
        if (fit.ok)
            sized.push_back({native(p.file), fit.width, fit.height});
    }
    if (!sized.empty())
        kit::picturePrepare(sized);
}

std::string loadPictureFile(const std::string& file, int width, int height, bool highQuality, bool remember)
{
    return kit::pictureLoad(native(file), width, height, highQuality, remember);
}

int drawImageToPicture(const std::string& picture, const std::string& file, int x, int y, int width, int height)
{
    if (trimBlanks(file).empty() || !pictureFileExists(file))
        return 1;
    if (!kit::pictureExists(picture))
        return 4;
    if (width < 1 || height < 1)
        return 5;
    std::string loaded = kit::pictureLoad(native(file), width, height, true);
    if (loaded.empty())
        return 3;
    int w = 0, h = 0;
    kit::imageFileSize(native(file), w, h);
    if (w <= 0 || h <= 0) {
        kit::pictureFree(loaded);
        return 3;
    }
    bool drawn = false;
    kit::pictureDraw(picture, [&](kit::Surface& s) { drawn = s.picture(loaded, x, y, width, height); });
    kit::pictureFree(loaded);
    return drawn ? 0 : 5;
}

std::string fitPictureFile(const std::string& file, int boxWidth, int boxHeight, kit::Colour background, bool enlarge,
                           int margin)
{
    if (trimBlanks(file).empty() || !pictureFileExists(file) || boxWidth <= 0 || boxHeight <= 0)
        return {};
    int pw = 0, ph = 0;
    pictureFileSize(file, pw, ph);
    PictureFit fit = fitPictureBox(pw, ph, boxWidth, boxHeight, enlarge, margin);
    if (!fit.ok)
        return {};
    std::uint32_t* pixels = nullptr;
    std::string pic = kit::pictureCreate(boxWidth, boxHeight, &pixels);
    if (pic.empty() || !pixels) {
        if (!pic.empty())
            kit::pictureFree(pic);
        return {};
    }
    // the Windows colour value rearranged into the pixel order (red in bits 16-23)
    const std::uint32_t px = 0xFF000000u | static_cast<std::uint32_t>(kit::redOf(background)) << 16 |
                             static_cast<std::uint32_t>(kit::greenOf(background)) << 8 |
                             static_cast<std::uint32_t>(kit::blueOf(background));
    std::fill(pixels, pixels + static_cast<size_t>(boxWidth) * static_cast<size_t>(boxHeight), px);
    if (drawImageToPicture(pic, file, fit.x, fit.y, fit.width, fit.height) != 0) {
        kit::pictureFree(pic);
        return {};
    }
    return pic;
}

int HLX_DrawPNGToCanvas(const std::string& form, int canvas, const std::string& file, kit::Colour background,
                        bool enlarge, int margin, bool keep)
{
    int w = 0, h = 0;
    kit::canvasSize(form, canvas, w, h);
    if (w <= 0 || h <= 0 || !pictureFileExists(file))
        return 0;
    std::string pic = fitPictureFile(file, w, h, background, enlarge, margin);
    if (pic.empty())
        return 0;
    if (!keep)
        kit::canvasClear(form, canvas);
    // the drawing frees the picture (it may run later when called from a worker)
    kit::canvasDraw(form, canvas, [pic, w, h](kit::Surface& s) {
        s.picture(pic, 0, 0, w, h);
        kit::pictureFree(pic);
    }, "HLX_DrawPNGToCanvas_" + form + std::to_string(canvas));
    return 1;
}

int drawPictureFit(const std::string& form, int canvas, const std::string& file)
{
    int cw = 0, ch = 0;
    kit::canvasSize(form, canvas, cw, ch);
    if (!pictureFileExists(file) || cw < 1 || ch < 1)
        return 0;
    std::string pic = loadPictureFile(file, 0, 0, true);
    if (pic.empty())
        return 0;
    int pw = 0, ph = 0;
    kit::pictureSize(pic, pw, ph);
    int result = 0;
    if (pw > 0 && ph > 0) {
        double scale = std::min(static_cast<double>(ch) / ph, static_cast<double>(cw) / pw);
        int w = std::max(1, roundHalfEvenInt(pw * scale)), h = std::max(1, roundHalfEvenInt(ph * scale));
        kit::canvasClear(form, canvas);
        kit::canvasDraw(form, canvas, [pic, cw, ch, w, h](kit::Surface& s) {
            s.picture(pic, (cw - w) / 2, (ch - h) / 2, w, h);
            kit::pictureFree(pic);
        }, form + "_" + std::to_string(canvas));
        return 1;
    }
    kit::pictureFree(pic);
    return result;
}

ParkCaptionLines parkCaptionLines(const std::string& caption, const std::string& tail)
{
    ParkCaptionLines out;
    out.name = caption.size() > 4 ? trimBlanks(caption.substr(0, caption.size() - 4)) : std::string();
    out.year = (caption.size() >= 4 ? caption.substr(caption.size() - 4) : caption) + tail;
    return out;
}

namespace {

// The park's name and year in a bracket at the bottom left of a picture
// whose left edge is at x, whose bottom is at `bottom` and which is `width`
// wide. Both lines stand on a dark plate inside the bracket, so that they read
// over whatever the picture shows there (the infield's dirt is as light as
// the name), and end within the bracket's foot and the picture: a name too
// long for its line in the base font is printed in the year's smaller font,
// and cut with "..." only when even that is too wide (the picture's tip then
// tells it whole).
void drawParkBracket(kit::Surface& s, int x, int width, int bottom, const std::string& caption,
                     const std::string& tail)
{
    const ParkCaptionLines lines = parkCaptionLines(caption, tail);
    const int left = x + 20, right = x + std::min(kParkBracketFoot, width - 6);
    const int room = std::max(0, right - left);
    int nameFont = 0, w = 0, h = 0;
    s.textSize(lines.name, nameFont, w, h);
    if (w > room) {
        nameFont = kParkYearFont;
        s.textSize(lines.name, nameFont, w, h);
    }
    int yearWidth = 0, yearHeight = 0;
    s.textSize(lines.year, kParkYearFont, yearWidth, yearHeight);
    const int nameWidth = std::min(w, room), shownYear = std::min(yearWidth, room);
    const int plateRight = left + std::max(nameWidth, shownYear) + 5;
    if (!lines.name.empty() || !lines.year.empty())
        s.fill(x + 13, bottom - 58, std::min(plateRight, x + kParkBracketFoot), bottom - 14, kParkPlate);
    s.line(x + 10, bottom - 62, x + 10, bottom - 12, kit::rgb(180, 135, 55), 2);
    s.line(x + 10, bottom - 12, x + kParkBracketFoot, bottom - 12, kit::rgb(180, 135, 55), 2);
    kit::TextBox box;
    box.valign = kit::VAlign::Top;
    box.ellipsis = true;
    s.text(left, bottom - 54, right, bottom - 54 + std::max(h, 1), lines.name, kParkNameInk, nameFont, box);
    s.text(left, bottom - 34, right, bottom - 34 + std::max(yearHeight, 1), lines.year, kParkYearInk,
           kParkYearFont, box);
}

// Where a picture read at a canvas's size was drawn on it.
struct PicturePlace {
    int x = 0, y = 0, width = 0, height = 0;
};

// The picture of `path` read at the canvas's size and drawn centred on it.
PicturePlace paintFileCentred(kit::Surface& s, const std::string& path, int w, int h)
{
    const std::string pic = kit::pictureLoad(path, w, h, true);
    int pw = w, ph = h;
    kit::pictureSize(pic, pw, ph);
    const PicturePlace at{(w - pw) / 2, (h - ph) / 2, pw, ph};
    if (!pic.empty())
        s.picture(pic, at.x, at.y, pw, ph);
    kit::pictureFree(pic);
    return at;
}

} // namespace

int sizeToCanvas_(const std::string& form, int canvas, const std::string& file, int mode, const std::string& caption,
                  const std::string& tail, PictureCaption look)
{
    if (gSizeToCanvasBusy)
        return 0;
    gSizeToCanvasBusy = -1;
    int cw = 0, ch = 0;
    kit::canvasSize(form, canvas, cw, ch);
    if (pictureFileExists(file) && cw > 0 && ch > 0) {
        std::string pic = loadPictureFile(file, cw, ch, true);
        int pw = cw, ph = ch;
        kit::pictureSize(pic, pw, ph);
        const int x = (cw - pw) / 2, y = (ch - ph) / 2;
        const bool bracket = look == PictureCaption::ParkBracket;
        // a picture that fills the canvas and hides what is under it is shown as it is
        if (mode == 0 && !bracket && pw == cw && ph == ch && kit::canvasShowPicture(form, canvas, pic)) {
            kit::pictureFree(pic);
            gSizeToCanvasBusy = 0;
            return 0;
        }
        kit::canvasDraw(form, canvas, [=](kit::Surface& s) {
            if (mode == 1)
                s.pictureKeyed(pic, x, y, pw, ph, -1);
            else
                s.picture(pic, x, y, pw, ph);
            if (bracket)
                drawParkBracket(s, x, pw, y + ph, caption, tail);
        }, "sizeToCanvas_" + form);
        kit::canvasDraw(form, canvas, [pic](kit::Surface&) { kit::pictureFree(pic); });
    } else {
        kit::canvasClear(form, canvas);
    }
    gSizeToCanvasBusy = 0;
    return 0;
}

void sizeToCanvasLater(const std::string& form, int canvas, const std::string& file)
{
    int cw = 0, ch = 0;
    kit::canvasSize(form, canvas, cw, ch);
    kit::canvasClear(form, canvas);
    if (!pictureFileExists(file) || cw < 1 || ch < 1)
        return;
    kit::answerAwaited();
    startServerJob([form, canvas, cw, ch, path = native(file)] {
        const std::string pic = kit::pictureLoad(path, cw, ch, true);
        kit::runOnGui([form, canvas, cw, ch, pic] {
            int w = 0, h = 0;
            if (!pic.empty() && kit::controlExists(form, canvas) && kit::canvasSize(form, canvas, w, h) && w == cw &&
                h == ch)
                kit::canvasShowPicture(form, canvas, pic);
            if (!pic.empty())
                kit::pictureFree(pic);
            kit::answerArrived();
        });
    });
}

void paintCanvasesLater(const std::string& form, std::vector<CanvasPainter> painters)
{
    // the sizes as the canvases are now; a painter runs for its canvas at that size
    std::vector<CanvasPainting> paintings;
    for (CanvasPainter& p : painters) {
        int w = 0, h = 0;
        if (p.paint && kit::canvasSize(form, p.canvas, w, h) && w > 0 && h > 0)
            paintings.push_back({form, p.canvas, w, h,
                                 [paint = std::move(p.paint), w, h](kit::Surface& s) { paint(s, w, h); }});
    }
    paintCanvasesOnWorker(std::move(paintings));
}

CanvasPainter parkPicturePainter(int canvas, const std::string& file, const std::string& caption,
                                 const std::string& tail)
{
    if (!pictureFileExists(file))
        return {};
    return {canvas, [path = native(file), caption, tail](kit::Surface& s, int w, int h) {
                const PicturePlace at = paintFileCentred(s, path, w, h);
                drawParkBracket(s, at.x, at.width, at.y + at.height, caption, tail);
            }};
}

CanvasPainter pictureFilePainter(int canvas, const std::string& file)
{
    if (!pictureFileExists(file))
        return {};
    return {canvas, [path = native(file)](kit::Surface& s, int w, int h) { paintFileCentred(s, path, w, h); }};
}

void drawCanvasPicture(const std::string& form, int control, const std::string& file, const std::string&)
{
    sizeToCanvas_(form, control, file, 0, "", "");
}

void parchmentBackground(const std::string& form, int control)
{
    sizeToCanvas_(form, control, nb_prog_loc + "skn\\parchmentBg_m.jpg", 0, "", "");
}

void addPhotoTile(const std::string& photoFile, const std::string& noPhotoFile, int imageList,
                  const std::string& iconFile)
{
    std::uint32_t* pixels = nullptr;
    std::string tile = kit::pictureCreate(135, 135, &pixels);
    if (tile.empty() || !pixels) {
        if (!tile.empty())
            kit::pictureFree(tile);
        return;
    }
    std::fill(pixels, pixels + 135 * 135, 0xFF000000u);
    const std::string file = pictureFileExists(photoFile) ? photoFile : noPhotoFile;
    kit::pictureDraw(tile, [](kit::Surface& s) { s.fill(22, 1, 112, 133, kit::rgb(82, 138, 170)); });
    if (pictureFileExists(file))
        drawImageToPicture(tile, file, 24, 3, 86, 128);
    if (!iconFile.empty() && pictureFileExists(iconFile)) {
        std::string icon = loadPictureFile(iconFile, 24, 24, true);
        kit::pictureDraw(tile, [&](kit::Surface& s) { s.picture(icon, 2, 2, 24, 24); });
        kit::pictureFree(icon);
    }
    kit::imageListAdd(imageList, tile, kit::rgb(0, 0, 0));
    kit::pictureFree(tile);
}
