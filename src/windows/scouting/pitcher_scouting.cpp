// The pitcher scouting window FORM39P "Scouting Opposing Pitcher": one
// canvas with the expected starter's card, his notes and the other likely
// pitchers (scout_cards.cpp paints it). The reports come whole from the last
// request (scouting.cpp).
#include <string>

#include "frame/dispatch.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "kit/pictures.h"
#include "leaguedata/photos.h"
#include "ui/pictures.h"
#include "windows/scouting/pitcher_scouting_controls.h"
#include "windows/scouting/scout_cards.h"
#include "windows/scouting/scouting.h"

namespace pitcher_scouting_cpp {
namespace {

using C = PitcherScoutingControl;

void paintCard()
{
    if (!kPitcherScouting.exists(C::Card))
        return;
    int w = 0, h = 0;
    if (!kPitcherScouting.call(kit::canvasSize, C::Card, w, h) || w < 1 || h < 1)
        return;
    const PitcherScouting& view = pitcherScouting();
    const size_t shown = static_cast<size_t>(view.shown);
    std::string photo;
    if (shown < view.numbers.size() && view.numbers[shown] > 0) {
        const std::string file = playerPhotoFile(view.numbers[shown]);
        if (pictureFileExists(file))
            photo = loadPictureFile(file, 0, 0, true);
    }
    kPitcherScouting.call(kit::canvasClear, C::Card);
    kPitcherScouting.call(
        kit::canvasDraw, C::Card, [&](kit::Surface& s) { scoutPaintPitcherCard(s, w, h, view, photo); },
        "Pitcher_Scouting_Form39P");
    if (!photo.empty())
        kit::pictureFree(photo);
}

void design()
{
    scoutCardLooks();
    kit::setColors(kPitcherScouting.name(), 0, 0, 36);
    // the canvas fills the client area
    kPitcherScouting.create(C::Card, kit::ControlKind::Canvas, "", 0, 0, 142, 44);
    kPitcherScouting.setColors(C::Card, 0, 36);
    kPitcherScouting.setFont(C::Card, 4);
    paintCard();
}

void events(int& cid, int& cmsg, int&, int&)
{
    if (cid == 0 && cmsg == kit::EvShown)
        paintCard();
}

} // namespace
} // namespace pitcher_scouting_cpp

void FORM39P_Display(const std::string& parentForm)
{
    using namespace pitcher_scouting_cpp;
    if (kit::formExists(kPitcherScouting.name())) {
        paintCard();
        kit::formShow(kPitcherScouting.name(), true);
        return;
    }
    kit::allowLoadingEvents(true);
    kit::formCreate(kPitcherScouting.name(), "Scouting Opposing Pitcher", 0, 0, 142, 44, "_CR", parentForm);
}

WindowRoute pitcherScoutingWindow()
{
    using namespace pitcher_scouting_cpp;
    return {kPitcherScouting.name(), design, events, [](const std::string& parent) {
                // opened on its own, it scouts the owner's next opponent
                if (parent.empty())
                    scoutNextGame(true);
                else
                    FORM39P_Display(parent);
            }};
}
