// The hitter scouting window FORM39B "Scouting Opposing Hitters": an
// owner-drawn combo of the hitters likely to face over the canvas of the
// chosen hitter's report card (scout_cards.cpp paints it). The reports come
// whole from the last request (scouting.cpp).
#include <string>

#include "frame/dispatch.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/ownerdraw.h"
#include "kit/pictures.h"
#include "leaguedata/photos.h"
#include "platform/strings.h"
#include "ui/pictures.h"
#include "windows/scouting/hitter_scouting_controls.h"
#include "windows/scouting/scout_cards.h"
#include "windows/scouting/scouting.h"

namespace hitter_scouting_cpp {
namespace {

using C = HitterScoutingControl;

// The photo of a league player number as a kit picture ("" for none); the caller frees it.
std::string photoOf(int32_t number)
{
    if (number < 1)
        return "";
    const std::string file = playerPhotoFile(number);
    return pictureFileExists(file) ? loadPictureFile(file, 0, 0, true) : "";
}

void paintCard()
{
    if (!kHitterScouting.exists(C::Card))
        return;
    int w = 0, h = 0;
    if (!kHitterScouting.call(kit::canvasSize, C::Card, w, h) || w < 1 || h < 1)
        return;
    const HitterScouting& view = hitterScouting();
    const size_t shown = static_cast<size_t>(view.shown);
    const std::string photo = shown < view.numbers.size() ? photoOf(view.numbers[shown]) : "";
    kHitterScouting.call(kit::canvasClear, C::Card);
    kHitterScouting.call(
        kit::canvasDraw, C::Card, [&](kit::Surface& s) { scoutPaintHitterCard(s, w, h, view, photo); },
        "Batter_Scouting_Form39B");
    if (!photo.empty())
        kit::pictureFree(photo);
}

// The combo's items from the reports, report 0 chosen and drawn.
bool comboFill()
{
    const std::string list = scoutHitterListText(hitterScouting());
    if (hitterScouting().result.reports.empty() || trimBlanks(list).empty())
        return false;
    kHitterScouting.clearItems(C::Hitters);
    for (const std::string& item : splitText(list, '|'))
        kHitterScouting.addItem(C::Hitters, item);
    kHitterScouting.select(C::Hitters, 0);
    scoutHitterSelect(0);
    paintCard();
    return true;
}

void comboMeasure()
{
    int w = 0, h = 0;
    kit::textSize("XXX", kit::controlFont(kHitterScouting.name(), kHitterScouting.id(C::Hitters)), w, h);
    kit::ownerMeasureAnswer(static_cast<int>(1.25 * h));
}

void comboDraw()
{
    const kit::OwnerDrawItem* item = kit::ownerDrawItem();
    if (!item || !item->surface || item->item < 0)
        return;
    kit::Surface& s = *item->surface;
    s.save();
    const bool selected = item->selected;
    const int ground = selected ? 522 : 526;
    const int text = item->disabled || item->grayed ? 525 : selected ? 521 : 520;
    s.fill(0, 0, item->width, item->height, kit::colorValue(ground));
    kit::TextBox box;
    box.ellipsis = true;
    s.text(2, 0, item->width, item->height, kHitterScouting.itemText(C::Hitters, item->item), kit::colorValue(text),
           kit::controlFont(kHitterScouting.name(), kHitterScouting.id(C::Hitters)), box);
    s.restore();
}

void design()
{
    scoutCardLooks();
    const std::string f = kHitterScouting.name();
    kit::setColors(f, 0, 0, 36);
    // the canvas fills the client area (no wider); the canvas first, so that the caption and the combo over it stay
    // above it
    kHitterScouting.create(C::Card, kit::ControlKind::Canvas, "", 0.125, 0.0625, 146.875, 43.9375);
    kHitterScouting.setColors(C::Card, 0, 36);
    kHitterScouting.setFont(C::Card, 4);
    kHitterScouting.create(C::Caption, kit::ControlKind::Label, "Hitters Likely to Face", 116, 1.8125, 21.25, 1.9375, 0,
                           "CI");
    // on the card's band, in the window colour
    kHitterScouting.setColors(C::Caption, 33, 522);
    kHitterScouting.setFont(C::Caption, 782);
    kHitterScouting.create(C::Hitters, kit::ControlKind::ComboBox, "Item 1|Item 2|Item 3|Item 4|Item 5|", 109.5, 3.1875,
                           35.625, 1.5, 0, "$JOT");
    kHitterScouting.setFont(C::Hitters, 782);
    kHitterScouting.call(kit::setOwnerDrawn, C::Hitters, true);
    kHitterScouting.select(C::Hitters, 0);
    paintCard();
}

void events(int& cid, int& cmsg, int& cval, int&)
{
    switch (static_cast<C>(cid)) {
    case C::Hitters:
        if (cmsg == kit::EvChange) {
            if (scoutHitterSelect(cval))
                paintCard();
        } else if (cmsg == kit::EvShown) {
            comboFill();
        } else if (cmsg == kit::EvMeasureItem) {
            comboMeasure();
        } else if (cmsg == kit::EvOwnerDraw) {
            comboDraw();
        }
        return;
    case C::Caption:
    case C::Card:
        return;
    }
    if (cid == 0 && cmsg == kit::EvShown)
        comboFill();
}

} // namespace
} // namespace hitter_scouting_cpp

void FORM39B_Display(const std::string& parentForm)
{
    using namespace hitter_scouting_cpp;
    if (kit::formExists(kHitterScouting.name())) {
        comboFill();
        kit::formShow(kHitterScouting.name(), true);
        return;
    }
    kit::allowLoadingEvents(true);
    kit::formCreate(kHitterScouting.name(), "Scouting Opposing Hitters", 0, 0, 147, 44, "_CR", parentForm);
}

WindowRoute hitterScoutingWindow()
{
    using namespace hitter_scouting_cpp;
    return {kHitterScouting.name(), design, events, [](const std::string& parent) {
                // opened on its own, it scouts the owner's next opponent
                if (parent.empty())
                    scoutNextGame(false);
                else
                    FORM39B_Display(parent);
            }};
}
