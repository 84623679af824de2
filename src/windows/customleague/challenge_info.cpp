// The challenge mode window FORM30C ("Challenge Mode"): its controls and the
// explanation of challenge mode and the AI levels (engines/customleague/
// hostcontrol.h holds the text).
#include "windows/customleague/challenge_info.h"

#include "engines/customleague/hostcontrol.h"
#include "frame/dispatch.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/draw.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/labeltop.h"
#include "kit/pictures.h"
#include "ui/formevents.h"
#include "windows/customleague/challenge_info_controls.h"

namespace challenge_info_cpp {
namespace {

using C = ChallengeInfoControl;

constexpr int kTextFont = 876;  // Segoe UI 11: the explanation
constexpr int kTitleFont = 877; // Segoe UI 12 bold: the title
constexpr int kIconSide = 32;

// The question icon, drawn on the first design and kept for the rest of the run.
std::string gQuestionIcon;

const std::string& questionIcon()
{
    if (gQuestionIcon.empty() || !kit::pictureExists(gQuestionIcon)) {
        gQuestionIcon = kit::pictureCreate(kIconSide, kIconSide);
        kit::pictureDraw(gQuestionIcon, [](kit::Surface& s) {
            s.fill(0, 0, kIconSide, kIconSide, kit::rgb(240, 240, 240));
            s.solid(1, 1, kIconSide - 1, kIconSide - 1, kit::rgb(32, 84, 160), kit::rgb(52, 116, 204),
                    kit::Shape::Ellipse);
            kit::TextBox box;
            box.align = kit::Align::Centre;
            s.text(1, 1, kIconSide - 1, kIconSide - 1, "?", kit::rgb(255, 255, 255), kTitleFont, box);
        });
    }
    return gQuestionIcon;
}

void design()
{
    kit::defineFont(kTextFont, "Segoe UI", 11, "");
    kit::defineFont(kTitleFont, "Segoe UI", 12, "B");
    kChallengeInfo.create(C::Icon, kit::ControlKind::Picture, "", 2, 0.75, 4, 2);
    kChallengeInfo.create(C::Title, kit::ControlKind::Label, "Challenge Mode Information", 7, 1, 58, 1.5);
    kChallengeInfo.setFont(C::Title, kTitleFont);
    kChallengeInfo.create(C::Explanation, kit::ControlKind::MultiLineText, "", 2, 3.25, 64, 28.5);
    kChallengeInfo.setFont(C::Explanation, kTextFont);
    kChallengeInfo.call(kit::setReadOnly, C::Explanation, true);
    kChallengeInfo.create(C::Footer, kit::ControlKind::Label, "", 2, 32.25, 64, 1);
    kChallengeInfo.call(kit::labelTextCentred, C::Footer);
    kChallengeInfo.call(kit::setPicture, C::Icon, questionIcon());
}

void formEvent(int cmsg)
{
    if (cmsg == kit::EvShown) {
        kChallengeInfo.setColors(C::Explanation, 600, 780);
        kChallengeInfo.setText(C::Explanation, challengeModeText());
    }
    if (cmsg == kit::EvShown || cmsg == kit::EvStarted) {
        // the caret at the start of the text, nothing selected
        kChallengeInfo.call(kit::setTextSelection, C::Explanation, 0, 0);
    }
}

void events(int& cid, int& cmsg, int&, int&)
{
    if (static_cast<C>(cid) == C::Explanation)
        return;
    routeFormEvent(cid, cmsg, formEvent);
}

} // namespace
} // namespace challenge_info_cpp

void FORM30C_Display(const std::string& parent)
{
    kit::allowLoadingEvents(true);
    // placed nowhere: centred over the window that opened it
    kit::formCreate(kChallengeInfo.name(), "Challenge Mode", 0, 0, 68, 34, "CR", parent);
}

WindowRoute challengeInfoWindow()
{
    using namespace challenge_info_cpp;
    return {kChallengeInfo.name(), design, events, FORM30C_Display};
}
