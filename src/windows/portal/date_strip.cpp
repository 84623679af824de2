// The date page FORM12: seven day cards of the sim-event calendar, the page of
// the dashboard's date pager.
#include "windows/portal/date_strip.h"

#include <algorithm>

#include "engines/stats/calendar.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "server/postprocess.h"
#include "windows/portal/datepage.h"
#include "windows/portal/dashboard_controls.h"

namespace date_strip_cpp {
namespace {

using C = DateStripControl;
constexpr int kCards = 7;
constexpr int kDateFont = 792;
constexpr int kEventFont = 793;
constexpr double kWidth = 166; // wider than the dashboard's pager, which scrolls it sideways
constexpr double kHeight = 9;

const C kEventLabels[kCards] = {C::Events0, C::Events1, C::Events2, C::Events3, C::Events4, C::Events5, C::Events6};
const C kDateLabels[kCards] = {C::Date0, C::Date1, C::Date2, C::Date3, C::Date4, C::Date5, C::Date6};

std::string labelText(std::string s)
{
    std::replace(s.begin(), s.end(), '|', '\n');
    return s;
}

// The event label and the date header of a card (offset 0 to 6).
C eventLabel(int offset) { return kEventLabels[offset]; }
C dateLabel(int offset) { return kDateLabels[offset]; }

void dateLabelDraw(int offset)
{
    const C control = dateLabel(offset);
    int W = 0, H = 0;
    kDateStrip.call(kit::canvasSize, control, W, H);
    // the first card's header runs from black to white, the others to colour 102
    const kit::Colour to = kit::colorValue(offset == 0 ? 15 : 102);
    const kit::Colour ink = kit::colorValue(15);
    const std::string text = form12DateText(offset);
    kDateStrip.call(kit::canvasDraw, control, [=](kit::Surface& s) {
        s.gradient(0, 0, W, H, kit::colorValue(0), to, true);
        kit::TextBox box;
        box.align = kit::Align::Centre;
        box.ellipsis = true;
        s.text(0, 0, W, H, text, ink, kDateFont, box);
    }, "");
}

void FORM12_Design()
{
    kit::defineFont(kDateFont, "Verdana", 8, "BV");
    kit::defineFont(kEventFont, "Verdana", 8, "L+V");
    const double card = kWidth / kCards;
    for (int k = 0; k < kCards; ++k) {
        const double column = k * card;
        kDateStrip.create(dateLabel(k), kit::ControlKind::Canvas, "", column + 0.125, 0.125, card - 0.25, 1.5);
        kDateStrip.create(eventLabel(k), kit::ControlKind::Label,
                          k == 0 ? labelText("7 Regular Season|Dates on tap in this event") : "", column + 0.125, 1.75,
                          card - 0.25, kHeight - 1.875);
        kDateStrip.setFont(eventLabel(k), kEventFont);
    }
}

void Form12_DateLabelDraw()
{
    for (int k = 0; k < kCards; ++k)
        dateLabelDraw(k);
}

void Form12_Fill()
{
    kit::setColors(kDateStrip.name(), 0, -1, 102);
    for (int k = 0; k < kCards; ++k)
        kDateStrip.setColors(eventLabel(k), 600, k % 2 == 0 ? 752 : 753);
    for (int i = gCalFirstRow; i <= gCalLastRow; ++i) {
        if (!gSimCalendar.store(i, datePageRowText(gSimCalendar.value(i))))
            continue;
        const std::string row = gSimCalendar.value(i);
        if (calendarField(row, 1).empty())
            continue; // the card keeps what it showed
        const int offset = i - gCalFirstRow;
        if (offset >= kCards)
            continue;
        kDateStrip.setText(eventLabel(offset), labelText(calendarField(row, 3) + "  " + calendarField(row, 4)));
    }
    Form12_DateLabelDraw();
}

void Form12_FormEvents(int& cid, int& cmsg, int&, int& cancel)
{
    if (cid != 0)
        return;
    switch (cmsg) {
    case kit::EvCloseRequest: cancel = 1; break;
    case kit::EvShown:
    case kit::EvPosted: Form12_Fill(); break;
    case kit::EvClose:
        kit::freeFont(kDateFont);
        kit::freeFont(kEventFont);
        break;
    default: break;
    }
}

void FORM12_Events(int& cid, int& cmsg, int& cval, int& cancel)
{
    if (cid == 0)
        Form12_FormEvents(cid, cmsg, cval, cancel);
}

} // namespace
} // namespace date_strip_cpp

std::string form12DateText(int offset)
{
    const std::string row = gSimCalendar.value(gCalFirstRow + offset);
    return calendarField(row, 1) + ", " + calendarField(row, 2);
}

void FORM12_Display(const std::string& parentForm, int pager)
{
    using namespace date_strip_cpp;
    kit::allowLoadingEvents(true);
    kit::formCreate(kDateStrip.name(), "", 0, 0, kWidth, kHeight, "", parentForm);
    // the page lives in the parent's pager, which scrolls it sideways
    kit::pagerHost(parentForm, pager, kDateStrip.name());
}

void postDateStripRefill() { kit::post(kDateStrip.name(), 0, kit::EvPosted, -1); }

WindowRoute dateStripWindow()
{
    using namespace date_strip_cpp;
    return {kDateStrip.name(), FORM12_Design, FORM12_Events, [](const std::string& parent) {
                FORM12_Display(parent, kDashboard.id(DashboardControl::DatePager));
            }};
}
