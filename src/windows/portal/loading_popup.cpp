// The loading pop-up FORM11: "Loading . . ." until its life timer closes it.
#include "windows/portal/loading_popup.h"

#include "frame/dispatch.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/timers.h"

int gForm11LifeMs = 3000;

namespace loading_popup_cpp {
namespace {

using C = LoadingPopupControl;
constexpr int kFontLoading = 105;

void FORM11_Design()
{
    kit::defineFont(kFontLoading, "Verdana", 12, "B");
    kit::setColors(kLoadingPopup.name(), 0, 25, 15);
    kLoadingPopup.create(C::Text, kit::ControlKind::Label, "Loading . . .", 5.875, 2.5625, 16.75, 2.5625, 0, "IL");
    kLoadingPopup.setFont(C::Text, kFontLoading);
    kLoadingPopup.setColors(C::Text, 25, 15);
}

void FORM11_Show(int& cid, int& cmsg, int&, int&)
{
    if (cid != 0 || cmsg != kit::EvShown)
        return;
    kit::formShow(kLoadingPopup.name(), true);
    kit::doEvents();
}

void FORM11_Timer(int& cmsg)
{
    switch (cmsg) {
    case kit::EvStarted: kLoadingPopup.call(kit::timerStart, C::LifeTimer, gForm11LifeMs); break;
    case kit::EvTimer: kit::formClose(kLoadingPopup.name()); break;
    case kit::EvClose: kLoadingPopup.call(kit::timerStop, C::LifeTimer); break;
    default: break;
    }
}

void FORM11_Events(int& cid, int& cmsg, int& cval, int& cancel)
{
    if (cid == 0) {
        FORM11_Show(cid, cmsg, cval, cancel);
        if (cmsg == kit::EvStarted || cmsg == kit::EvClose)
            FORM11_Timer(cmsg);
    } else if (static_cast<C>(cid) == C::LifeTimer) {
        FORM11_Timer(cmsg);
    } else {
        FORM11_Show(cid, cmsg, cval, cancel);
    }
}

} // namespace
} // namespace loading_popup_cpp

void FORM11_Display(const std::string& parent)
{
    kit::allowLoadingEvents(true);
    kit::formCreate(kLoadingPopup.name(), "", 0, 0, 27, 7, "CDKRT", parent);
}

WindowRoute loadingPopupWindow()
{
    using namespace loading_popup_cpp;
    return {kLoadingPopup.name(), FORM11_Design, FORM11_Events, FORM11_Display};
}
