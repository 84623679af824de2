// The sim alerts window FORM49: the numbered alerts of the last result packet.
#include "windows/office/sim_alerts.h"

#include "frame/dispatch.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/input.h"
#include "windows/office/office_look.h"
#include "windows/office/sim_alerts_controls.h"

namespace {

using K = kit::ControlKind;

constexpr int kSimAlertsBannerFont = 797;
constexpr int kNoteFont = 798;

std::string simAlertsForm() { return kSimAlerts.name(); }

void simAlertsPaintBanner()
{
    kit::canvasDraw(simAlertsForm(), kSimAlerts.id(SimAlertsControl::Banner), [](kit::Surface& s) {
        s.gradient(0, 0, 608, 40, kit::rgb(0, 0, 0), kit::rgb(45, 76, 105), false);
        s.line(0, 39, 608, 39, kit::rgb(196, 158, 82));
        kit::TextBox box;
        box.align = kit::Align::Left;
        s.text(16, 0, 600, 40, "Sim Alerts", kit::rgb(246, 231, 185), kSimAlertsBannerFont, box);
    });
}

void paintInfoIcon()
{
    kit::canvasDraw(simAlertsForm(), kSimAlerts.id(SimAlertsControl::InfoIcon), [](kit::Surface& s) {
        s.fill(0, 0, 32, 32, kit::rgb(17, 23, 28));
        s.solid(2, 2, 30, 30, kit::rgb(104, 176, 232), kit::rgb(47, 105, 162), kit::Shape::Ellipse);
        kit::TextBox box;
        box.align = kit::Align::Centre;
        s.text(2, 2, 30, 30, "i", kit::rgb(255, 255, 255), kNoteFont, box);
    });
}

void simAlertsDesign()
{
    kit::setColors(simAlertsForm(), 0, 600, 617);
    kit::defineFont(kSimAlertsBannerFont, "Impossible - 500", 20, "");
    kit::defineFont(kNoteFont, "Segoe UI Semibold", 11, "B");
    kSimAlerts.create(SimAlertsControl::Banner, K::Canvas, "", 0, 0, 76, 2.5, 0, "^CO");
    kSimAlerts.create(SimAlertsControl::Exit, K::PictureButton, "", 70.5, 0.1, 4.5, 2.3, 0, "2T");
    kSimAlerts.call(kit::setPicture, SimAlertsControl::Exit, officeExitPicture());
    kSimAlerts.setTooltip(SimAlertsControl::Exit, "EXIT");
    kSimAlerts.create(SimAlertsControl::Alerts, K::MultiLineText, "1- Test.", 1.5, 3.25, 73, 12.5, 0, "MV");
    kit::setReadOnly(simAlertsForm(), kSimAlerts.id(SimAlertsControl::Alerts), true);
    kSimAlerts.setColors(SimAlertsControl::Alerts, 605, 601);
    kSimAlerts.create(SimAlertsControl::InfoIcon, K::Canvas, "", 1.5, 16.5, 4, 2, 0, "+");
    kSimAlerts.create(SimAlertsControl::Note, K::Label,
                      "These notifications come courtesy of the simulator engine for your information only.\n"
                      "Once you close this window you can still see them on the Manager's Desk.",
                      6.5, 16.25, 68, 2.75, 0, "IL");
    kSimAlerts.setColors(SimAlertsControl::Note, 612, -1);
}

void simAlertsExitButton(int cmsg)
{
    if (cmsg == kit::EvTooltip) {
        kit::setTooltipText("EXIT");
        return;
    }
    officeExitPress(simAlertsForm(), kSimAlerts.id(SimAlertsControl::Exit), cmsg);
    if (cmsg == kit::EvClick)
        kit::formClose(simAlertsForm());
}

void simAlertsLoad(int cmsg)
{
    switch (cmsg) {
    case kit::EvStarted: {
        simAlertsPaintBanner();
        paintInfoIcon();
        const std::string text = simAlertsText(gLeague);
        if (!text.empty())
            kSimAlerts.setText(SimAlertsControl::Alerts, text);
        break;
    }
    case kit::EvShown: kit::setFocus(simAlertsForm(), kSimAlerts.id(SimAlertsControl::Exit)); break;
    default: break;
    }
}

void simAlertsEvents(int& cid, int& cmsg, int&, int&)
{
    switch (static_cast<SimAlertsControl>(cid)) {
    case SimAlertsControl::Exit: simAlertsExitButton(cmsg); break;
    case SimAlertsControl::Form: simAlertsLoad(cmsg); break;
    default: break;
    }
}

} // namespace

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
    if (kit::formExists(simAlertsForm()))
        kit::formClose(simAlertsForm());
    kit::allowLoadingEvents(true);
    kit::formCreate(simAlertsForm(), "Sim Alerts", 0, 0, 76, 20, "CMT", parent);
}

WindowRoute simAlertsWindow() { return {kSimAlerts.name(), simAlertsDesign, simAlertsEvents, FORM49_Display}; }
