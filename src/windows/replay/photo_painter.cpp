// Player photos on the replay viewer's photo canvases.
#include "windows/replay/photo_painter.h"

#include "kit/canvas.h"
#include "leaguedata/photos.h"
#include "kit/pictures.h"
#include "ui/pictures.h"
#include "windows/replay/field_painter.h"

void photoOffset(int canvasWidth, int canvasHeight, int photoWidth, int photoHeight, int& x, int& y)
{
    x = (canvasWidth - photoWidth) / 2;
    y = (canvasHeight - photoHeight) / 2;
}

void fadeInEffect(const std::string& photoFile, const std::string& form, int canvas)
{
    kit::canvasClear(form, canvas);
    int w = 0, h = 0;
    if (!kit::canvasSize(form, canvas, w, h) || w <= 0 || h <= 0)
        return;
    if (!pictureFileExists(photoFile))
        return;
    // the photo keeps its own size: centred, a larger one is cut at the edges
    const std::string pic = loadPictureFile(photoFile, 0, 0, true);
    int pw = 0, ph = 0;
    if (pic.empty() || !kit::pictureSize(pic, pw, ph) || pw <= 0 || ph <= 0) {
        if (!pic.empty())
            kit::pictureFree(pic);
        return;
    }
    int x = 0, y = 0;
    photoOffset(w, h, pw, ph, x, y);
    kit::canvasDraw(
        form, canvas, [pic, x, y, pw, ph](kit::Surface& s) { s.picture(pic, x, y, pw, ph); }, form + "_" + std::to_string(canvas));
    kit::pictureFree(pic);
}

void replayPhotoShow(ReplayPerson who, int32_t simId)
{
    const int canvas = who == ReplayPerson::Batter ? replaypanels::kBatterPhoto : replaypanels::kPitcherPhoto;
    fadeInEffect(playerPhotoFile(simId), replaypanels::kViewer, canvas);
}
