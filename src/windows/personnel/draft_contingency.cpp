// The draft contingency window FORM51 ("Apply Contingency"): a contingency
// for one draft card entry, applied to the card only by Apply.
#include "windows/personnel/draft_contingency.h"

#include "engines/rules/draftcardlist.h"
#include "frame/dispatch.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "kit/msgbox.h"
#include "leaguedata/leaguearrays.h"
#include "ui/module_services.h"
#include "windows/personnel/draft_contingency_controls.h"

namespace draft_contingency_cpp {
namespace {

using C = DraftContingencyControl;

// The combo item the owner chose, -1 while he chose none.
int gChosenItem = -1;

bool chosenSlotValid() { return gSelCardRow >= 1 && gSelCardRow <= kDraftCardSlots; }

std::string entryName(const std::string& entry) { return entry.substr(0, entry.find(',')); }

void opened()
{
    gChosenItem = -1;
    kDraftContingency.clearItems(C::Players);
    for (int s = 1; s < gSelCardRow; ++s)
        kDraftContingency.addItem(C::Players, entryName(gLeague.gDraftCardPick.get(s)));
    if (gSelCardRow > 1)
        kDraftContingency.select(C::Players, 0);
    const std::string entry = chosenSlotValid() ? gLeague.gDraftCardPick.get(gSelCardRow) : std::string();
    kDraftContingency.setText(C::Sentence, "Draft " + entryName(entry) + " only if I can't get...");
}

// Apply: an entry without a contingency becomes contingent on the chosen
// player, or on slot 1's player when the owner chose none.
void apply()
{
    if (chosenSlotValid() && kDraftContingency.itemCount(C::Players) > 0) {
        const std::string entry = gLeague.gDraftCardPick.get(gSelCardRow);
        const int slot = gChosenItem >= 0 ? gChosenItem + 1 : 1;
        const std::string other = slot < gSelCardRow ? gLeague.gDraftCardPick.get(slot) : std::string();
        if (!entry.empty() && entry.find('^') == std::string::npos && !other.empty())
            gLeague.gDraftCardPick.set(gSelCardRow, entry + draftContingencySuffix(other));
    }
    kit::formClose(kDraftContingency.name());
}

void remove()
{
    if (chosenSlotValid())
        gLeague.gDraftCardPick.set(gSelCardRow, draftContingencyRemoved(gLeague.gDraftCardPick.get(gSelCardRow)));
    kit::formClose(kDraftContingency.name());
}

void design()
{
    kit::setColors(kDraftContingency.name(), 0, 0, 40);
    kDraftContingency.create(C::Sentence, kit::ControlKind::Label, "Draft this player only if I can't get...", 2, 1,
                             32, 1.5);
    kDraftContingency.create(C::Players, kit::ControlKind::ComboBox, "Player One|Player Two", 2, 3, 32, 1.5);
    kDraftContingency.create(C::Apply, kit::ControlKind::Button, "Apply", 2, 7.5, 9, 1.75);
    kDraftContingency.create(C::Cancel, kit::ControlKind::Button, "Cancel", 13.5, 7.5, 9, 1.75);
    kDraftContingency.create(C::Remove, kit::ControlKind::Button, "Remove", 25, 7.5, 9, 1.75);
    kDraftContingency.setTooltip(C::Remove, "Remove Selected Contingency");
}

void events(int& cid, int& cmsg, int& cval, int& cancel)
{
    (void)cancel;
    switch (static_cast<C>(cid)) {
    case C::Apply:
        if (cmsg == kit::EvClick)
            apply();
        break;
    case C::Cancel:
        if (cmsg == kit::EvClick)
            kit::formClose(kDraftContingency.name());
        break;
    case C::Players:
        if (cmsg == kit::EvChange)
            gChosenItem = cval;
        break;
    case C::Remove:
        if (cmsg == kit::EvTooltip)
            kit::setTooltipText("Remove Selected Contingency");
        else if (cmsg == kit::EvClick)
            remove();
        break;
    case C::Sentence:
        break;
    default:
        if (cid != 0)
            break;
        if (cmsg == kit::EvShown)
            opened();
        else if (const auto& refill = moduleServices().draftCardRefill; cmsg == kit::EvClose && moduleReady(refill))
            refill();
        break;
    }
}

} // namespace
} // namespace draft_contingency_cpp

void FORM51_Display(const std::string& parent)
{
    using namespace draft_contingency_cpp;
    const std::string entry = chosenSlotValid() ? gLeague.gDraftCardPick.get(gSelCardRow) : std::string();
    if (draftContingencyCount(gLeague) >= kDraftContingencyLimit && entry.find('^') == std::string::npos) {
        kit::msgBox(parent, "Contingency Limit Reached",
                    "Your limit of 10 contingencies has been reached. If you want to apply another contingency, you "
                    "must first remove an existing contingency.",
                    "OK");
        return;
    }
    kit::allowLoadingEvents(true);
    kit::formCreate(kDraftContingency.name(), "Apply Contingency", 0, 0, 36, 11.5, "C", parent);
}

WindowRoute draftContingencyWindow()
{
    using namespace draft_contingency_cpp;
    return {kDraftContingency.name(), design, events, FORM51_Display};
}
