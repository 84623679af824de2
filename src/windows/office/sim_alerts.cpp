// The sim alerts window FORM49: the numbered alerts of the last result packet.
#include "windows/office/sim_alerts.h"

#include "frame/dispatch.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/formfront.h"
#include "kit/forms.h"
#include "kit/input.h"
#include "ui/places.h"
#include "windows/office/office_look.h"
#include "windows/office/sim_alerts_controls.h"

namespace sim_alerts_cpp {
namespace {

using C = SimAlertsControl;
using K = kit::ControlKind;

// fonts of numbers no other window has (Team Finances, open beside the
// alerts, draws its title and sections with fonts of its own)
constexpr int kBannerFont = 855;
constexpr int kNoteFont = 856;
// turns of the event loop the alerts wait before coming forward again: a
// window reopened with them fills its tab at one turn, and what that fill
// posts (a visualizer's plan) runs at the next
constexpr int kForwardTurns = 2;

std::string form() { return kSimAlerts.name(); }

void paintBanner()
{
    kit::canvasDraw(form(), kSimAlerts.id(C::Banner), [](kit::Surface& s) {
        s.gradient(0, 0, 608, 40, kit::rgb(0, 0, 0), kit::rgb(45, 76, 105), false);
        s.line(0, 39, 608, 39, kit::rgb(196, 158, 82));
        kit::TextBox box;
        box.align = kit::Align::Left;
        // the caption's box ends before the exit button at the banner's right end
        s.text(16, 0, 556, 40, "Sim Alerts", kit::rgb(246, 231, 185), kBannerFont, box);
    });
}

void paintInfoIcon()
{
    kit::canvasDraw(form(), kSimAlerts.id(C::InfoIcon), [](kit::Surface& s) {
        s.fill(0, 0, 32, 32, kit::rgb(17, 23, 28));
        s.solid(2, 2, 30, 30, kit::rgb(104, 176, 232), kit::rgb(47, 105, 162), kit::Shape::Ellipse);
        kit::TextBox box;
        box.align = kit::Align::Centre;
        s.text(2, 2, 30, 30, "i", kit::rgb(255, 255, 255), kNoteFont, box);
    });
}

void design()
{
    kit::setColors(form(), 0, 600, 617);
    kit::defineFont(kBannerFont, "Impossible - 500", 20, "");
    kit::defineFont(kNoteFont, "Segoe UI Semibold", 11, "B");
    kSimAlerts.create(C::Banner, K::Canvas, "", 0, 0, 76, 2.5, 0, "^CO");
    kSimAlerts.create(C::Exit, K::PictureButton, "", 70.5, 0.1, 4.5, 2.3, 0, "2T");
    kSimAlerts.call(kit::setPicture, C::Exit, officeExitPicture());
    kSimAlerts.setTooltip(C::Exit, "EXIT");
    // without a frame, the exit button and Esc are the ways out
    kit::setCancelButton(form(), kSimAlerts.id(C::Exit));
    kSimAlerts.create(C::Alerts, K::MultiLineText, "1- Test.", 1.5, 3.25, 73, 12.5, 0, "MV");
    kit::setReadOnly(form(), kSimAlerts.id(C::Alerts), true);
    kSimAlerts.setColors(C::Alerts, 605, 601);
    kSimAlerts.create(C::InfoIcon, K::Canvas, "", 1.5, 16.5, 4, 2, 0, "+");
    kSimAlerts.create(C::Note, K::Label,
                      "These notifications come courtesy of the simulator engine for your information only.\n"
                      "Once you close this window you can still see them on the Manager's Desk.",
                      6.5, 16.25, 68, 2.75, 0, "IL");
    kSimAlerts.setColors(C::Note, 612, -1);
}

void exitButton(int cmsg)
{
    if (cmsg == kit::EvTooltip) {
        kit::setTooltipText("EXIT");
        return;
    }
    officeExitPress(form(), kSimAlerts.id(C::Exit), cmsg);
    if (cmsg == kit::EvClick)
        kit::formClose(form());
}

void load(int cmsg, int cval)
{
    switch (cmsg) {
    case kit::EvPosted:
        if (cval > 1)
            kSimAlerts.post(C::Form, kit::EvPosted, cval - 1);
        else
            kit::formBringForward(form()); // a box that waits stays above it (the forms keep it in front)
        break;
    case kit::EvStarted: {
        paintBanner();
        paintInfoIcon();
        const std::string text = simAlertsText(gLeague);
        if (!text.empty())
            kSimAlerts.setText(C::Alerts, text);
        break;
    }
    case kit::EvShown: kit::setFocus(form(), kSimAlerts.id(C::Exit)); break;
    default: break;
    }
}

void events(int& cid, int& cmsg, int& cval, int&)
{
    switch (static_cast<C>(cid)) {
    case C::Exit: exitButton(cmsg); break;
    case C::Form: load(cmsg, cval); break;
    default: break;
    }
}

} // namespace
} // namespace sim_alerts_cpp

std::string simAlertsText(const LeagueData& d)
{
    std::string out;
    for (int i = 1; i <= 20; ++i) {
        const std::string alert = d.gSimAlert.value(i);
        if (!alert.empty())
            out += std::to_string(i) + alert + "\r\n\r\n";
    }
    return out;
}

void FORM49_Display(const std::string& parent)
{
    using namespace sim_alerts_cpp;
    if (kit::formExists(form()))
        kit::formClose(form());
    kit::allowLoadingEvents(true);
    // over the window that opened it, not at the screen's corner
    const FormPlace at = centredOver(parent, 76, 20);
    kit::formCreate(form(), "Sim Alerts", at.x, at.y, 76, 20, "CMT", parent);
    // the windows a result fetch reopened before it fill their tabs at later
    // turns, and a fill that sets a control's focus activates its window,
    // which a window manager raises over the alerts: they come to the front
    // again once that work is done
    kSimAlerts.post(C::Form, kit::EvPosted, kForwardTurns);
}

WindowRoute simAlertsWindow()
{
    using namespace sim_alerts_cpp;
    return {kSimAlerts.name(), design, events, FORM49_Display};
}
