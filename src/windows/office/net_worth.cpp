// The net worth projection FORM44: one paragraph, built once when it opens.
#include "windows/office/net_worth.h"

#include "engines/office/finances.h"
#include "frame/dispatch.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "kit/input.h"
#include "leaguedata/leaguearrays.h"
#include "windows/office/net_worth_controls.h"
#include "windows/office/office_look.h"

namespace net_worth_cpp {
namespace {

using C = NetWorthControl;

void design()
{
    kit::setColors(kNetWorth.name(), 0, 600, 617);
    kNetWorth.create(C::Projection, kit::ControlKind::MultiLineText, "", 1, 1, 46, 21, 0, "MTV");
    kit::setReadOnly(kNetWorth.name(), kNetWorth.id(C::Projection), true);
    kNetWorth.setColors(C::Projection, 600, 601);
    kNetWorth.create(C::Exit, kit::ControlKind::PictureButton, "", 48.5, 1, 4.5, 2.5, 0, "2T");
    kNetWorth.call(kit::setPicture, C::Exit, officeExitPicture());
    kNetWorth.setTooltip(C::Exit, "EXIT");
}

void exitButton(int cmsg)
{
    if (cmsg == kit::EvTooltip) {
        kit::setTooltipText("EXIT");
        return;
    }
    officeExitPress(kNetWorth.name(), kNetWorth.id(C::Exit), cmsg);
    if (cmsg == kit::EvClick)
        kit::formClose(kNetWorth.name());
}

void load(int cmsg)
{
    if (cmsg != kit::EvShown)
        return;
    kNetWorth.setText(C::Projection,
                      netWorthProjectionText(gLeague.gTeamName.value(gLeague.gMyTeam), gLeague.gSpecialRights));
    kit::setFocus(kNetWorth.name(), kNetWorth.id(C::Exit));
}

void events(int& cid, int& cmsg, int&, int&)
{
    switch (static_cast<C>(cid)) {
    case C::Exit: exitButton(cmsg); break;
    case C::Form: load(cmsg); break;
    default: break;
    }
}

} // namespace
} // namespace net_worth_cpp

void FORM44_Display(const std::string& parent)
{
    kit::allowLoadingEvents(true);
    kit::formCreate(kNetWorth.name(), "Projected Blanace", 0, 0, 54, 23, "CMR", parent);
}

WindowRoute netWorthWindow()
{
    using namespace net_worth_cpp;
    return {kNetWorth.name(), design, events, FORM44_Display};
}
