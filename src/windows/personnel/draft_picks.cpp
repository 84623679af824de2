// The draft picks window FORM52 ("Draft Picks"): the seed order of a draft
// round, who held and who holds each pick, and the owner's picks.
#include "windows/personnel/draft_picks.h"

#include "engines/rules/draftpicks.h"
#include "frame/dispatch.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "leaguedata/leaguearrays.h"
#include "ui/formevents.h"
#include "ui/places.h"
#include "windows/community/join_league.h"
#include "windows/personnel/draft_picks_controls.h"
#include "windows/personnel/draft_title_band.h"

namespace draft_picks_cpp {
namespace {

// The program's heading font (bold, 18 points), defined at start-up.
constexpr int kTitleFont = 14;

using C = DraftPicksControl;

const char* const kDraftItems = "Next Draft|Draft After Next|Farthest Draft";
const char* const kRoundItems = "1st|2nd|3rd|4th";

PressLook gExitLook;

int chosen(C combo, int count)
{
    const int i = kDraftPicks.selected(combo);
    return i >= 0 && i < count ? i + 1 : 1;
}

void fill()
{
    const DraftPickRound round = draftPickRound(gLeague, chosen(C::Draft, 3), chosen(C::Round, 4));
    kDraftPicks.setText(C::SeedNote, round.note);
    kDraftPicks.clearItems(C::Original);
    kDraftPicks.clearItems(C::Current);
    for (const std::string& item : round.originalItems)
        kDraftPicks.addItem(C::Original, item);
    for (const std::string& item : round.currentItems)
        kDraftPicks.addItem(C::Current, item);
    kDraftPicks.setText(C::MyPicks, round.myPicks);
}

void label(C c, const std::string& text, double column, double row, double width)
{
    kDraftPicks.create(c, kit::ControlKind::Label, text, column, row, width, 1.25);
}

void design()
{
    kit::setColors(kDraftPicks.name(), 0, 0, 36);
    kDraftPicks.create(C::Title, kit::ControlKind::Label, "Draft Picks and Seeds", 2, 0.5, 50, 2.25);
    kDraftPicks.setColors(C::Title, 32, -1);
    kDraftPicks.setFont(C::Title, kTitleFont);
    kit::setOwnerDrawn(kDraftPicks.name(), kDraftPicks.id(C::Title), true);
    kDraftPicks.create(C::Exit, kit::ControlKind::PictureButton, "", 67, 0.5, 4, 2.5);
    kDraftPicks.call(kit::setPicture, C::Exit, joinWindowPicture("$NEWEXIT"));
    label(C::DraftCaption, "Draft", 2, 3.5, 8);
    kDraftPicks.create(C::Draft, kit::ControlKind::ComboBox, kDraftItems, 10, 3.25, 22, 1.5);
    label(C::RoundCaption, "Round", 35, 3.5, 8);
    kDraftPicks.create(C::Round, kit::ControlKind::ComboBox, kRoundItems, 43, 3.25, 12, 1.5);
    kDraftPicks.select(C::Draft, 0);
    kDraftPicks.select(C::Round, 0);
    kDraftPicks.create(C::SeedNote, kit::ControlKind::Label, kOfficialSeedNote, 2, 5.5, 69, 1.25);
    label(C::OriginalCaption, "Original Holder", 2, 7.25, 26);
    label(C::CurrentCaption, "Current Holder", 29, 7.25, 26);
    label(C::MyPicksCaption, "My Picks", 56, 7.25, 15);
    kDraftPicks.create(C::Original, kit::ControlKind::ListBox, "", 2, 8.75, 26, 22);
    kDraftPicks.create(C::Current, kit::ControlKind::ListBox, "", 29, 8.75, 26, 22);
    kDraftPicks.create(C::MyPicks, kit::ControlKind::MultiLineText, "Your picks in this round", 56, 8.75, 15, 22);
}

void events(int& cid, int& cmsg, int& cval, int& cancel)
{
    (void)cancel;
    switch (static_cast<C>(cid)) {
    case C::Exit:
        // the exit gate of the manager controls closes the window by posting -1
        if (exitButtonClicked(kDraftPicks.name(), cid, cmsg, gExitLook) || (cmsg == kit::EvPosted && cval == -1))
            kit::formClose(kDraftPicks.name());
        break;
    case C::Title:
        if (cmsg == kit::EvOwnerDraw)
            paintDraftTitleBand(kDraftPicks.name(), cid, 0, 40, 32);
        break;
    case C::Draft:
    case C::Round:
        if (cmsg == kit::EvChange)
            kit::post(kDraftPicks.name(), 0, kit::EvPosted, -1);
        break;
    default:
        if (cid == 0 && (cmsg == kit::EvShown || cmsg == kit::EvPosted))
            fill();
        break;
    }
}

} // namespace
} // namespace draft_picks_cpp

void FORM52_Display(const std::string& parent)
{
    kit::allowLoadingEvents(true);
    kit::formCreate(kDraftPicks.name(), "Draft Picks", 0, 0, 73, 32, "C", parent);
}

WindowRoute draftPicksWindow()
{
    using namespace draft_picks_cpp;
    return {kDraftPicks.name(), design, events, FORM52_Display};
}
