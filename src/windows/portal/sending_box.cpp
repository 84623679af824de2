// The sending box FORM1S: the program's close waits for the owner's upload
// and, once the server has kept it waiting one time-out, offers to close
// anyway (the upload's queue stays for the next start).
#include "windows/portal/sending_box.h"

#include "kit/controls.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "windows/portal/launcher.h"
#include "windows/portal/launcher_window_controls.h"

namespace sending_box_cpp {
namespace {

using C = SendingBoxControl;
const char* const kForm = kSendingBox.formName();
constexpr double kWidth = 64, kHeight = 11;

bool gCloseChosen = false;

void design()
{
    kSendingBox.create(C::Text, kit::ControlKind::Label, kLauncherSendingText, 1.5, 0.75, kWidth - 3, 7.25);
    kSendingBox.create(C::CloseAnyway, kit::ControlKind::Button, kSendingBoxCloseCaption, kWidth - 17.5, 8.5, 16, 1.75);
    kSendingBox.show(C::CloseAnyway, false);
}

void events(int& cid, int& cmsg, int&, int& cancel)
{
    switch (static_cast<C>(cid)) {
    case C::CloseAnyway:
        if (cmsg == kit::EvClick)
            gCloseChosen = true;
        break;
    default:
        // the box goes with the close it belongs to, never by its close box
        if (cid == 0 && cmsg == kit::EvCloseRequest)
            cancel = 1;
        break;
    }
}

void display(const std::string&)
{
    // in the middle of the launcher, which the close keeps on the screen
    const kit::Place l = kit::formPlaceOf(kLauncherWindow.name());
    const double column = l.width > kWidth ? l.column + (l.width - kWidth) / 2 : l.column;
    const double row = l.height > kHeight ? l.row + (l.height - kHeight) / 2 : l.row;
    kit::formCreate(kForm, "Sending Changes", column, row, kWidth, kHeight, "CD");
}

} // namespace
} // namespace sending_box_cpp

void sendingBoxOpen()
{
    using namespace sending_box_cpp;
    gCloseChosen = false;
    display("");
}

void sendingBoxOfferClose(const std::string& league)
{
    using namespace sending_box_cpp;
    if (!kit::formExists(kForm))
        return;
    kSendingBox.setText(C::Text, std::string(kLauncherSendingText) + "\n\n" + kSendingBoxStalledText + league + ".");
    kSendingBox.show(C::CloseAnyway, true);
}

bool sendingBoxCloseChosen() { return sending_box_cpp::gCloseChosen; }

void sendingBoxClose() { kit::formClose(sending_box_cpp::kForm); }

WindowRoute sendingBoxWindow()
{
    using namespace sending_box_cpp;
    return {kSendingBox.name(), design, events, display};
}
