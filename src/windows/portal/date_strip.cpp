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
#include "windows/portal/date_strip_controls.h"

namespace {

const char* const kForm = "FORM12";
constexpr int kCards = 7;
constexpr int kDateFont = 792;
constexpr int kEventFont = 793;
constexpr double kWidth = 166; // wider than the dashboard's pager, which scrolls it sideways
constexpr double kHeight = 9;

const Form12 kEventLabels[kCards] = {Form12::Events0, Form12::Events1, Form12::Events2, Form12::Events3,
                                     Form12::Events4, Form12::Events5, Form12::Events6};
const Form12 kDateLabels[kCards] = {Form12::Date0, Form12::Date1, Form12::Date2, Form12::Date3,
                                    Form12::Date4, Form12::Date5, Form12::Date6};

std::string labelText(std::string s)
{
    std::replace(s.begin(), s.end(), '|', '\n');
    return s;
}

void dateLabelDraw(int offset)
{
    const int control = form12DateLabel(offset);
    int W = 0, H = 0;
    kit::canvasSize(kForm, control, W, H);
    // the first card's header runs from black to white, the others to colour 102
    const kit::Colour to = kit::colorValue(offset == 0 ? 15 : 102);
    const kit::Colour ink = kit::colorValue(15);
    const std::string text = form12DateText(offset);
    kit::canvasDraw(kForm, control, [=](kit::Surface& s) {
        s.gradient(0, 0, W, H, kit::colorValue(0), to, true);
        kit::TextBox box;
        box.align = kit::Align::Centre;
        box.ellipsis = true;
        s.text(0, 0, W, H, text, ink, kDateFont, box);
    });
}

} // namespace

int form12EventLabel(int offset) { return offset >= 0 && offset < kCards ? static_cast<int>(kEventLabels[offset]) : 0; }
int form12DateLabel(int offset) { return offset >= 0 && offset < kCards ? static_cast<int>(kDateLabels[offset]) : 0; }

std::string form12DateText(int offset)
{
    const std::string row = gSimCalendar.value(gCalFirstRow + offset);
    return calendarField(row, 1) + ", " + calendarField(row, 2);
}

void FORM12_Display(const std::string& parentForm, int pager)
{
    kit::allowLoadingEvents(true);
    kit::formCreate(kForm, "", 0, 0, kWidth, kHeight, "", parentForm);
    // the page lives in the parent's pager, which scrolls it sideways
    kit::pagerHost(parentForm, pager, kForm);
}

void FORM12_Design()
{
    kit::defineFont(kDateFont, "Verdana", 8, "BV");
    kit::defineFont(kEventFont, "Verdana", 8, "L+V");
    const double card = kWidth / kCards;
    for (int k = 0; k < kCards; ++k) {
        const double column = k * card;
        kit::controlCreate(kForm, form12DateLabel(k), kit::ControlKind::Canvas, "", column + 0.125, 0.125, card - 0.25,
                           1.5);
        kit::controlCreate(kForm, form12EventLabel(k), kit::ControlKind::Label,
                           k == 0 ? labelText("7 Regular Season|Dates on tap in this event") : "", column + 0.125, 1.75,
                           card - 0.25, kHeight - 1.875);
        kit::setFont(kForm, form12EventLabel(k), kEventFont);
    }
}

void Form12_DateLabelDraw()
{
    for (int k = 0; k < kCards; ++k)
        dateLabelDraw(k);
}

void Form12_Fill()
{
    kit::setColors(kForm, 0, -1, 102);
    for (int k = 0; k < kCards; ++k)
        kit::setColors(kForm, form12EventLabel(k), 600, k % 2 == 0 ? 752 : 753);
    for (int i = gCalFirstRow; i <= gCalLastRow; ++i) {
        if (!gSimCalendar.store(i, datePageRowText(gSimCalendar.value(i))))
            continue;
        const std::string row = gSimCalendar.value(i);
        if (calendarField(row, 1).empty())
            continue; // the card keeps what it showed
        const int offset = i - gCalFirstRow;
        if (offset >= kCards)
            continue;
        kit::setText(kForm, form12EventLabel(offset),
                     labelText(calendarField(row, 3) + "  " + calendarField(row, 4)));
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
