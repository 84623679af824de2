// The trade-message pop-up TRADEMSG: an announcement that counts down and closes itself.
#include "windows/portal/trademsg.h"

#include <algorithm>
#include <cstdio>

#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/timers.h"
#include "platform/strings.h"
#include "windows/portal/main_window_controls.h"

int gTradePopupCountdown = -1;

namespace trademsg_cpp {
namespace {

using C = TradePopupControl;
constexpr int kPopupFont = 853; // "Arial" 9 points (the manager's window has 68)
constexpr kit::Colour kBackground = kit::rgb(240, 248, 255);
constexpr kit::Colour kGreen = kit::rgb(0, 100, 0);

bool gBorderOn = false;
std::string gShownLine;

void paint()
{
    const std::string line = gShownLine;
    const bool border = gBorderOn;
    kTradePopup.call(kit::canvasDraw, C::Message, [line, border](kit::Surface& s) {
        const int w = s.width(), h = s.height();
        s.fill(0, 0, w, h, kBackground);
        if (border)
            s.outline(0, 0, w, h, kit::rgb(0, 0, 0), 1);
        s.textAt(10, 25, "A trade message has arrived for you.", kit::rgb(0, 0, 0), kPopupFont);
        s.textAt(30, 50, line, kGreen, kPopupFont);
    }, "");
}

void tradeMessagePopupDesign()
{
    kit::defineFont(kPopupFont, "Arial", 9, "");
    kTradePopup.create(C::Message, kit::ControlKind::Canvas, "", 0, 0, 32, 6);
}

void tradeMessagePopupProc(int& cid, int& cmsg, int&, int&)
{
    if (cid == 0 && cmsg == kit::EvStarted) {
        kTradePopup.call(kit::timerStart, C::CountdownTimer, 500);
        gTradePopupCountdown = 8;
        gBorderOn = false;
        gShownLine = tradePopupFirstLine(gTradePopupCountdown);
        paint();
        return;
    }
    if (cid == 0 && cmsg == kit::EvFreeing) {
        kit::freeFont(kPopupFont);
        return;
    }
    if (static_cast<C>(cid) != C::CountdownTimer || cmsg != kit::EvTimer)
        return;
    gShownLine = tradePopupTickLine(gTradePopupCountdown);
    gBorderOn = !gBorderOn;
    paint();
    --gTradePopupCountdown;
    if (gTradePopupCountdown < 0) {
        kTradePopup.call(kit::timerStop, C::CountdownTimer);
        kit::formClose(kTradePopup.name());
    }
}

} // namespace
} // namespace trademsg_cpp

std::string tradePopupFirstLine(int countdown)
{
    return "Closing in . . . " + zeroPadded(std::max(countdown, 0), 2) + "     ";
}
std::string tradePopupTickLine(int countdown)
{
    return "Closing in: " + zeroPadded(std::max(countdown, 0), 2) + "    ";
}
std::string tradePopupShownLine()
{
    using namespace trademsg_cpp;
    return kit::formExists(kTradePopup.name()) ? gShownLine : std::string();
}

void tradeMessagePopup()
{
    const std::string parent = kit::formExists(kMainWindow.name()) ? kMainWindow.name() : "";
    kit::allowLoadingEvents(true);
    // placed nowhere: centred over the main window
    kit::formCreate(kTradePopup.name(), "Halcyra Sim Dozidevo", 0, 0, 32, 6, "C", parent);
}

WindowRoute tradePopupWindow()
{
    using namespace trademsg_cpp;
    return {kTradePopup.name(), tradeMessagePopupDesign, tradeMessagePopupProc,
            [](const std::string&) { tradeMessagePopup(); }};
}
