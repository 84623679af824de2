#pragma once
// The picture layer between files and the kit: natural sizes, pictures loaded
// at a size, pictures fitted into a box, canvases drawn with a picture, and
// the photo tiles of list-view image lists. Files are program path texts
// ("\" separators, resolved case-insensitively by the path layer).
#include <functional>
#include <string>
#include <vector>

#include "kit/draw.h"

extern int gSizeToCanvasBusy; // -1 while sizeToCanvas_ draws, else 0

// Where a picture of picW x picH goes in a box: the fit arithmetic of every
// fitting routine. The margin counts as 0 when negative; the inner box is the
// box less twice the margin and must stay above 0. A picture larger than the
// inner box (or any picture when enlarging is allowed) is scaled by the
// smaller ratio, capped at 1 without enlarging; sizes round, at least 1. It is
// centred with halves rounded down.
struct PictureFit {
    bool ok = false;
    int x = 0, y = 0, width = 0, height = 0;
};
PictureFit fitPictureBox(int picWidth, int picHeight, int boxWidth, int boxHeight, bool enlarge, int margin);

// Starts reading and decoding picture files (program paths) on a worker: a
// later loadPictureFile of one of them takes the decoded picture instead of
// reading the file on the caller's thread. Files that are not there are left out.
void prefetchPictureFiles(const std::vector<std::string>& files);
// A picture that a canvas is about to show, for prepareCanvasPictures: the
// file stretched to the canvas (sizeToCanvas_), or fitted into it as
// HLX_DrawPNGToCanvas fits it (fitted, with its enlarge and margin).
struct CanvasPicture {
    int canvas = 0;
    std::string file;
    bool fitted = false;
    bool enlarge = false;
    int margin = 0;
};
// Starts making the pictures that canvases of a form are about to show at
// their present sizes, each on a worker while the caller goes on: drawing one
// of them then takes the picture made (waiting for it if it is still being
// made) instead of decoding and scaling its file on the caller's thread.
// Files that are not there are left out.
void prepareCanvasPictures(const std::string& form, const std::vector<CanvasPicture>& pictures);
// Natural size of a PNG/JPG/BMP file; 0 x 0 when it cannot be read.
void pictureFileSize(const std::string& file, int& width, int& height);
// A new kit picture of the file at width x height (its own size where 0 or
// less); `remember` as kit::pictureLoad takes it.
std::string loadPictureFile(const std::string& file, int width, int height, bool highQuality, bool remember = true);
// Draws the file scaled into the rectangle of a picture: 0 success, 1 name
// empty or file missing, 3 not loaded, 4 no picture, 5 size below 1.
int drawImageToPicture(const std::string& picture, const std::string& file, int x, int y, int width, int height);
// A box-sized picture of the background colour (a Windows colour value) with
// the file fitted and centred; "" on any failure.
std::string fitPictureFile(const std::string& file, int boxWidth, int boxHeight, kit::Colour background,
                           bool enlarge, int margin);

// Canvas drawing (1 when drawn, else 0).
int HLX_DrawPNGToCanvas(const std::string& form, int canvas, const std::string& file, kit::Colour background,
                        bool enlarge, int margin, bool keep);
int drawPictureFit(const std::string& form, int canvas, const std::string& file);
// What is drawn over a picture fitted to its canvas: nothing, or the park's
// name and year (caption: the name followed by the four-digit year; tail after
// the year) in a bracket at the picture's bottom left.
enum class PictureCaption { None, ParkBracket };
int sizeToCanvas_(const std::string& form, int canvas, const std::string& file, int mode, const std::string& caption,
                  const std::string& tail, PictureCaption look = PictureCaption::None);
// As sizeToCanvas_ in plain mode, but the file is read and scaled on a worker:
// the canvas is cleared now and shows the picture once it is read, when the
// canvas is still there at the size it was read for (a canvas sized in the
// meantime is drawn again by its window). For large backgrounds shown on a
// page's first showing, so that the GUI thread never waits for the reading.
void sizeToCanvasLater(const std::string& form, int canvas, const std::string& file);
// Canvases painted on a worker, for a window's opening: each painter draws
// its whole canvas, at the size the canvas has now, on a picture of its own;
// it runs on the worker thread, so it holds copies of what it uses and
// touches no kit state but pictures (loaded, drawn and freed there). The
// canvases are painted one after the other, in order, and each shows its
// picture (as a canvasDraw of the painter would show it) as soon as it is
// painted, when the canvas is still there at that size and no later painting
// of it was asked (paintCanvasesOnWorker, ui/canvas_paintings.h); until then
// it shows what it showed before. A canvas below 1 x 1 is left out.
struct CanvasPainter {
    int canvas = 0;
    std::function<void(kit::Surface&, int width, int height)> paint;
};
void paintCanvasesLater(const std::string& form, std::vector<CanvasPainter> painters);
// The painter of a picture file drawn over a whole canvas (sizeToCanvas_ in
// plain mode); the file is resolved now and read on the worker. A file that
// is not there gives no painter (canvas 0): the canvas is to be cleared.
CanvasPainter pictureFilePainter(int canvas, const std::string& file);
// The painter of sizeToCanvas_'s plain drawing with the park's bracket
// (PictureCaption::ParkBracket); no painter (canvas 0) when the file is not
// there: the canvas is to be cleared.
CanvasPainter parkPicturePainter(int canvas, const std::string& file, const std::string& caption,
                                 const std::string& tail);
// The park's bracket: its caption's two lines (the name, and the year, the
// caption's last four characters, followed by the tail), their inks, the plate
// under them, the year's font and where the bracket's foot ends (pixels right
// of the picture's left edge). The lines end within the foot and the picture.
struct ParkCaptionLines {
    std::string name, year;
};
ParkCaptionLines parkCaptionLines(const std::string& caption, const std::string& tail);
inline constexpr int kParkBracketFoot = 220;
inline constexpr int kParkYearFont = 91;
inline constexpr kit::Colour kParkNameInk = kit::rgb(255, 220, 120);
inline constexpr kit::Colour kParkYearInk = kit::rgb(245, 235, 205);
inline constexpr kit::Colour kParkPlate = kit::rgb(24, 28, 32);
void drawCanvasPicture(const std::string& form, int control, const std::string& file, const std::string& ignored);
void parchmentBackground(const std::string& form, int control);

// Adds a 135 x 135 photo tile to an image list: black, a 2-pixel frame in
// RGB(82,138,170) around the photo area (24, 3, 86 x 128), the photo file (or
// the no-photo picture when it is missing) and the icon at (2, 2), 24 x 24.
void addPhotoTile(const std::string& photoFile, const std::string& noPhotoFile, int imageList,
                  const std::string& iconFile);

// Whether a program path names an existing file.
bool pictureFileExists(const std::string& file);
