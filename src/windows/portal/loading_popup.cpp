#include "windows/portal/loading_popup.h"

#include "frame/dispatch.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/timers.h"

int gForm11LifeMs = 3000;

namespace {

constexpr const char* kForm = "FORM11";
constexpr int kLabel = 100;
constexpr int kTimer = 3;
constexpr int kFontLoading = 105;

} // namespace

void FORM11_Display(const std::string& parent)
{
    kit::allowLoadingEvents(true);
    kit::formCreate(kForm, "", 0, 0, 27, 7, "CDKRT", parent);
}

void FORM11_Design()
{
    kit::defineFont(kFontLoading, "Verdana", 12, "B");
    kit::setColors(kForm, 0, 25, 15);
    kit::controlCreate(kForm, kLabel, kit::ControlKind::Label, "Loading . . .", 5.875, 2.5625, 16.75, 2.5625, 0,
                       "IL");
    kit::setFont(kForm, kLabel, kFontLoading);
    kit::setColors(kForm, kLabel, 25, 15);
}

void FORM11_Events(int& cid, int& cmsg, int& cval, int& cancel)
{
    if (cid == 0) {
        FORM11_Show(cid, cmsg, cval, cancel);
        if (cmsg == kit::EvStarted || cmsg == kit::EvClose) {
            int timer = kTimer;
            FORM11_Timer(kForm, timer, cmsg, cval, cancel);
        }
    } else if (cid == kTimer) {
        FORM11_Timer(kForm, cid, cmsg, cval, cancel);
    } else {
        FORM11_Show(cid, cmsg, cval, cancel);
    }
}

void FORM11_Show(int& cid, int& cmsg, int&, int&)
{
    if (cid != 0 || cmsg != kit::EvShown)
        return;
    kit::formShow(kForm, true);
    kit::doEvents();
}

void FORM11_Timer(const std::string& formName, int&, int& cmsg, int&, int&)
{
    switch (cmsg) {
    case kit::EvStarted: kit::timerStart(formName, kTimer, gForm11LifeMs); break;
    case kit::EvTimer: kit::formClose(formName); break;
    case kit::EvClose: kit::timerStop(formName, kTimer); break;
    default: break;
    }
}

void registerForm11() { registerWindow("FORM11", FORM11_Design, FORM11_Events, FORM11_Display); }
