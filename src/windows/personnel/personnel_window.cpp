// The shared base of the override windows (FORM5 and FORM6).
#include "windows/personnel/personnel_window.h"

#include <vector>

#include "frame/skins.h"
#include "frame/startup.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/ownerdraw.h"
#include "kit/pictures.h"
#include "kit/threads.h"
#include "kit/timers.h"
#include "leaguedata/photos.h"
#include "platform/paths.h"
#include "platform/strings.h"
#include "ui/canvas.h"
#include "ui/formevents.h"
#include "ui/pictures.h"
#include "ui/programart.h"
#include "windows/personnel/personnel_bio.h"
#include "windows/personnel/personnel_fade.h"

namespace personnel_window_cpp {
namespace {

// The assessment rows' colours: the program's table colours of each skin.
constexpr int kClassicRowText = 700, kClassicRowBack = 701, kClassicBand = 702;
constexpr int kSkinRowBack = 710, kSkinRowText = 711, kSkinBand = 712;

void run(void (*routine)())
{
    if (routine)
        routine();
}

void formEvent(const PersonnelWindow& w, PersonnelState& s, int cmsg)
{
    if (cmsg == kit::EvFreeing && s.fillAwaited) {
        s.fillAwaited = false;
        kit::answerArrived();
    }
    switch (cmsg) {
    case kit::EvStarted:
        run(w.on.started);
        break;
    case kit::EvShown:
        run(w.on.shown);
        break;
    case kit::EvPosted:
        run(w.on.fill);
        break;
    case kit::EvClose:
        run(w.on.closing);
        break;
    case kit::EvFreeing:
        run(w.on.freed);
        break;
    default:
        break;
    }
}

int assessmentFont(const PersonnelWindow& w)
{
    return w.assessmentFont ? w.assessmentFont : kit::controlFont(w.form, w.assessment);
}

} // namespace
} // namespace personnel_window_cpp

bool personnelEvent(const PersonnelWindow& w, PersonnelState& s, int cid, int cmsg, int cval, int& cancel)
{
    using namespace personnel_window_cpp;
    if (cmsg == kit::EvTimer && personnelFadeTick(w.form, cid))
        return true;
    if (cmsg == kit::EvTimer && cid == kPersonnelFillTimer) {
        kit::timerStop(w.form, kPersonnelFillTimer);
        if (s.fillAwaited) {
            s.fillAwaited = false;
            run(w.on.fill);
            kit::answerArrived();
        }
        return true;
    }
    if (cid == kFormItself) {
        formEvent(w, s, cmsg);
        return true;
    }
    if (w.showsPlayer && !w.showsPlayer())
        return true;
    const bool click = cmsg == kit::EvClick;
    if (cid == w.exit) {
        // another window asks the window to close by posting to its exit
        if (exitButtonClicked(w.form, cid, cmsg, s.exit) || cmsg == kit::EvPosted)
            run(w.act.exitClicked);
    } else if (cid == w.workbench) {
        pictureButtonPress(w.form, cid, cmsg, s.workbench);
        if (click)
            run(w.act.workbenchClicked);
    } else if (cid == w.reports) {
        pictureButtonPress(w.form, cid, cmsg, s.reports);
        if (click)
            run(w.act.reportsClicked);
    } else if (cid == w.briefing) {
        if (click)
            personnelBriefingToggle(w, s);
    } else if (cid == w.chooser) {
        if (cmsg == kit::EvChange && w.act.chooserChanged)
            w.act.chooserChanged(cval);
    } else if (cid == w.assessment) {
        if (cmsg == kit::EvOwnerDraw)
            personnelDrawAssessmentRow(w);
        else if (cmsg == kit::EvMeasureItem)
            personnelMeasureAssessmentRow(w);
    } else if (cid == w.biography) {
        if (cmsg == kit::EvNotify)
            biographyLinkEvent(w.form, cval, cancel);
    } else {
        return false;
    }
    return true;
}

void personnelFillAfterDrawing(const PersonnelWindow& w, PersonnelState& s)
{
    if (!s.fillAwaited)
        kit::answerAwaited();
    s.fillAwaited = true;
    kit::timerStart(w.form, kPersonnelFillTimer, 1);
}

void personnelBriefingToggle(const PersonnelWindow& w, PersonnelState& s)
{
    using namespace personnel_window_cpp;
    if (s.briefingOn == 1) {
        kit::displayLayer(w.form, 1);
        kit::setText(w.form, w.briefing, "BRIEFING");
        s.briefingOn = 0;
        return;
    }
    run(w.act.runAssessment);
    kit::displayLayer(w.form, 2);
    kit::setText(w.form, w.briefing, "OVERRIDES");
    s.briefingOn = 1;
}

void personnelDrawAssessmentRow(const PersonnelWindow& w)
{
    using namespace personnel_window_cpp;
    const kit::OwnerDrawItem* item = kit::ownerDrawItem();
    if (!item || !item->surface || item->item < 0 || item->item >= kit::itemCount(w.form, w.assessment))
        return;
    const std::vector<std::string> f = splitText(kit::itemText(w.form, w.assessment, item->item), '~');
    auto field = [&f](size_t i) { return i < f.size() ? f[i] : std::string(); };
    const kit::Colour text = kit::colorValue(gClassicSkin ? kClassicRowText : kSkinRowText);
    const kit::Colour back = kit::colorValue(gClassicSkin ? kClassicRowBack : kSkinRowBack);
    const kit::Colour band = kit::colorValue(gClassicSkin ? kClassicBand : kSkinBand);
    kit::Surface& sf = *item->surface;
    const int width = item->width, h = item->height;
    const int font = assessmentFont(w);
    kit::TextBox box;
    box.valign = kit::VAlign::Middle;
    box.ellipsis = true;
    auto cell = [&](const std::string& t, int left, int right) { sf.text(left, 0, right, h, t, text, font, box); };
    if (field(0) == "{SECTION}") {
        sf.fill(0, 0, width, h, band);
        cell(field(1), 8, width);
        return;
    }
    sf.fill(0, 0, width, h, back);
    const int c2 = width * 46 / 100, c3 = width * 64 / 100, c4 = width * 82 / 100;
    if (field(0) == "{HEADER}") {
        cell("STATISTIC", 8, c2 - 8);
        cell(field(1).empty() ? "HISTORICAL" : field(1), c2, c3 - 8);
        cell("THIS SEASON", c3, c4 - 8);
        return;
    }
    cell(field(0), 8, c2 - 8);
    cell(field(1), c2, c3 - 8);
    cell(field(2), c3, c4 - 8);
}

void personnelMeasureAssessmentRow(const PersonnelWindow& w)
{
    using namespace personnel_window_cpp;
    int width = 0, h = 0;
    kit::textSize("XXX", assessmentFont(w), width, h);
    kit::ownerMeasureAnswer(h * 5 / 4);
}

void personnelShowPhoto(const PersonnelWindow& w, int canvas, PersonnelState& s, int playerNumber)
{
    const std::string old = s.photo;
    s.photo = loadPictureFile(playerPhotoFile(playerNumber), 0, 0, true);
    framedPanel(w.form, canvas, s.photo);
    if (!old.empty())
        kit::pictureFree(old);
}

void personnelFreePhoto(PersonnelState& s)
{
    if (!s.photo.empty()) {
        kit::pictureFree(s.photo);
        s.photo.clear();
    }
}

void personnelPaintFrame(const PersonnelWindow& w, const PersonnelFrame& frame)
{
    std::vector<CanvasPainter> painters;
    // the backdrop first: it is the largest and shows the most
    const std::string darkened = programFile("Graphics\\darkened.bmp");
    const std::string path = pictureFileExists(darkened) ? nativePath(darkened).string() : std::string();
    painters.push_back({frame.backdrop, [path, top = frame.top, bottom = frame.bottom](kit::Surface& s, int w, int h) {
                            s.gradient(0, 0, w, h, top, bottom);
                            if (path.empty())
                                return;
                            const std::string picture = kit::pictureLoad(path, 0, 0, true);
                            if (!picture.empty())
                                s.picture(picture, 0, 0, w, h);
                            kit::pictureFree(picture);
                        }});
    if (CanvasPainter header = pictureFilePainter(frame.header, frame.headerFile); header.paint)
        painters.push_back(std::move(header));
    for (const PersonnelFrame::Panel& p : frame.panels) {
        int width = 0, height = 0;
        if (kit::canvasSize(w.form, p.canvas, width, height) && width > 3 && height > 3)
            painters.push_back({p.canvas, [draw = themedPanelPainter(width, height, 0, 0, p.decor)](
                                              kit::Surface& s, int, int) { draw(s); }});
    }
    paintCanvasesLater(w.form, std::move(painters));
}

void personnelDefineNameFont(int font)
{
    const bool agency = upperAscii(gFontCheck).find("AGENCY FB") != std::string::npos;
    if (agency)
        kit::defineFont(font, "Agency FB", 20, "B");
    else if (gClassicSkin)
        kit::defineFont(font, "Arial Narrow", 20, "B");
    else
        kit::defineFont(font, "Segoe UI", 18, "B");
}
