// The short-term reserve signing window FORM50: the lengths the league quotes
// for a reserve player, and the owner's choice among them.
#include "windows/personnel/shortterm_signing.h"

#include "engines/rules/shortterm.h"
#include "frame/dispatch.h"
#include "frame/startup.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/draw.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/pictures.h"
#include "leaguedata/leaguearrays.h"
#include "windows/personnel/shortterm_signing_controls.h"

namespace shortterm_signing_cpp {
namespace {

using C = ShortTermSigningControl;

constexpr int kWindowFont = 9;
constexpr int kIconSize = 32;
constexpr int kIconFont = 795;

// The question icon: drawn once and kept for later openings.
std::string questionIcon()
{
    static std::string icon;
    if (!icon.empty() && kit::pictureExists(icon))
        return icon;
    if (!kit::fontDefined(kIconFont))
        kit::defineFont(kIconFont, "Segoe UI", 14, "B");
    icon = kit::pictureCreate(kIconSize, kIconSize);
    kit::pictureDraw(icon, [](kit::Surface& s) {
        s.fill(0, 0, kIconSize, kIconSize, kit::rgb(240, 240, 240));
        s.solid(1, 1, kIconSize - 1, kIconSize - 1, kit::rgb(30, 80, 160), kit::rgb(52, 110, 200),
                kit::Shape::Ellipse);
        kit::TextBox box;
        box.align = kit::Align::Centre;
        s.text(0, 0, kIconSize, kIconSize, "?", kit::rgb(255, 255, 255), kIconFont, box);
    });
    return icon;
}

int slot() { return gSelPickRow; }
bool slotValid() { return slot() >= 1 && slot() <= kReserveSlots; }

void fillLengths()
{
    std::vector<std::string> items;
    for (const ShortTermLength& l : shortTermOffersOf(gLeague, slot()))
        items.push_back(l.name);
    kShortTermSigning.enable(C::Apply, !items.empty());
    if (items.empty())
        items.push_back(kCurrentlyUnsignable);
    kShortTermSigning.clearItems(C::Length);
    for (const std::string& item : items)
        kShortTermSigning.addItem(C::Length, item);
    kShortTermSigning.select(C::Length, 0);
}

void choose()
{
    const std::string code = shortTermCodeOf(kShortTermSigning.text(C::Length));
    if (!code.empty() && slotValid())
        gLeague.gOtfOffer.set(slot(), code);
}

void apply()
{
    if (slotValid() && gLeague.gOtfOffer.get(slot()) == kNoDecision)
        choose();
    kit::formClose(kShortTermSigning.name());
}

void cancel()
{
    if (slotValid())
        gLeague.gOtfOffer.set(slot(), std::string(kNoDecision));
    kit::formClose(kShortTermSigning.name());
}

void design()
{
    const auto control = [](C c, kit::ControlKind kind, const std::string& text, double column, double row,
                            double width, double height) {
        kShortTermSigning.create(c, kind, text, column, row, width, height);
        kShortTermSigning.setFont(c, kWindowFont);
    };
    control(C::Question, kit::ControlKind::Picture, "", 1, 1, 4, 2);
    kShortTermSigning.call(kit::setPicture, C::Question, questionIcon());
    control(C::Prompt, kit::ControlKind::Label, "Select a short-term contract option:", 6, 0.75, 31, 1.25);
    control(C::Length, kit::ControlKind::ComboBox, "", 6, 2.5, 31, 1.5);
    control(C::Apply, kit::ControlKind::Button, "Apply", 14, 5.5, 11, 2);
    control(C::Cancel, kit::ControlKind::Button, "Cancel", 26, 5.5, 11, 2);
}

void events(int& cid, int& cmsg, int& cval, int& cancelFlag)
{
    (void)cval;
    (void)cancelFlag;
    switch (static_cast<C>(cid)) {
    case C::Apply:
        if (cmsg == kit::EvClick)
            apply();
        break;
    case C::Cancel:
        if (cmsg == kit::EvClick)
            cancel();
        break;
    case C::Length:
        if (cmsg == kit::EvChange)
            choose();
        break;
    default:
        if (cid == 0 && cmsg == kit::EvShown)
            fillLengths();
        break;
    }
}

} // namespace
} // namespace shortterm_signing_cpp

void FORM50_Display(const std::string& parent)
{
    kit::allowLoadingEvents(true);
    kit::formCreate(kShortTermSigning.name(), "Short-Term Reserve Signing", 0, 0, 39, 9, "CMST", parent);
}

WindowRoute shortTermSigningWindow()
{
    using namespace shortterm_signing_cpp;
    return {kShortTermSigning.name(), design, events, FORM50_Display};
}
