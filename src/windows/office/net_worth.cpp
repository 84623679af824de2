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

namespace {


void netWorthDesign()
{
    kit::setColors(kNetWorth.name(), 0, 600, 617);
    kNetWorth.create(NetWorthControl::Projection, kit::ControlKind::MultiLineText, "", 1, 1, 46, 21, 0, "MTV");
    kit::setReadOnly(kNetWorth.name(), kNetWorth.id(NetWorthControl::Projection), true);
    kNetWorth.setColors(NetWorthControl::Projection, 600, 601);
    kNetWorth.create(NetWorthControl::Exit, kit::ControlKind::PictureButton, "", 48.5, 1, 4.5, 2.5, 0, "2T");
    kNetWorth.call(kit::setPicture, NetWorthControl::Exit, officeExitPicture());
    kNetWorth.setTooltip(NetWorthControl::Exit, "EXIT");
}

void netWorthExitButton(int cmsg)
{
    if (cmsg == kit::EvTooltip) {
        kit::setTooltipText("EXIT");
        return;
    }
    officeExitPress(kNetWorth.name(), kNetWorth.id(NetWorthControl::Exit), cmsg);
    if (cmsg == kit::EvClick)
        kit::formClose(kNetWorth.name());
}

void netWorthLoad(int cmsg)
{
    if (cmsg != kit::EvShown)
        return;
    kNetWorth.setText(NetWorthControl::Projection,
                      netWorthProjectionText(gLeague.gTeamName.value(gLeague.gMyTeam), gLeague.gSpecialRights));
    kit::setFocus(kNetWorth.name(), kNetWorth.id(NetWorthControl::Exit));
}

void netWorthEvents(int& cid, int& cmsg, int&, int&)
{
    switch (static_cast<NetWorthControl>(cid)) {
    case NetWorthControl::Exit: netWorthExitButton(cmsg); break;
    case NetWorthControl::Form: netWorthLoad(cmsg); break;
    default: break;
    }
}

} // namespace

void FORM44_Display(const std::string& parent)
{
    kit::allowLoadingEvents(true);
    kit::formCreate(kNetWorth.name(), "Projected Blanace", 0, 0, 54, 23, "CMR", parent);
}

WindowRoute netWorthWindow() { return {kNetWorth.name(), netWorthDesign, netWorthEvents, FORM44_Display}; }
