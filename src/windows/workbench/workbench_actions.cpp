// The player workbench's picture buttons: the two draft card actions (tag
// the player, put him on the card), the database information window, the
// historical record views, the season depth and closing the workbench.
//
// The draft card buttons act only on a player of the draft planner's last
// search (gDraftListSel above 0) and never take a player twice: a tagged
// player is not tagged again and a player on the card is not put on it again
// (draft_tags.h); the owner is told why in a box.
#include "windows/workbench/workbench_actions.h"

#include <string>
#include <vector>

#include "engines/rules/draft.h"
#include "engines/rules/draft_tags.h"
#include "engines/stats/player_card.h"
#include "frame/globals.h"
#include "frame/startup.h"
#include "kit/formfront.h"
#include "kit/forms.h"
#include "kit/msgbox.h"
#include "kit/sound.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/playerdb.h"
#include "leaguedata/workbench_state.h"
#include "platform/paths.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "windows/manager/manager_tab_draft.h"
#include "windows/workbench/database_info_controls.h"
#include "windows/workbench/player_workbench_history.h"
#include "windows/workbench/player_workbench_lists.h"

namespace workbench_actions_cpp {
namespace {

using C = WorkbenchControl;

int gDepthReloads = 0;

// The boxes of the two draft card buttons carry the buttons' names.
constexpr const char* kTagPlayerTitle = "Tag Player";
constexpr const char* kDraftCardTitle = "Put Player on Draft Card";

void mittSound() { kit::playSound(nativePath(nb_prog_loc + kWorkbenchMittSound).string()); }

// The workbench player's name as the owner reads it: "first last".
std::string playerName()
{
    const std::string name = trimBlanks(workbenchKeyField(gWorkbenchPlayer, 8) + " " +
                                        workbenchKeyField(gWorkbenchPlayer, 7));
    return name.empty() ? std::string("This player") : name;
}

void tagPlayer()
{
    if (gDraftListSel <= 0)
        return;
    const std::string number = workbenchKeyField(gWorkbenchPlayer, 2);
    switch (draftTagRefusal(gLeague, number)) {
    case DraftTagRefusal::AlreadyTagged:
        kit::msgBox(kWorkbench.name(), kTagPlayerTitle, playerName() + " is already tagged.{i}", "OK");
        return;
    case DraftTagRefusal::OnTheCard:
        kit::msgBox(kWorkbench.name(), kTagPlayerTitle,
                    playerName() + " is on your draft card already, so he is not tagged.{i}", "OK");
        return;
    case DraftTagRefusal::NotAPlayer: return;
    case DraftTagRefusal::None: break;
    }
    if (!draftTagPlayer(gLeague, number))
        return;
    Form4_DraftPoolFill(gDraftListSel);
    mittSound();
}

void putOnCard()
{
    if (gDraftListSel <= 0)
        return;
    std::vector<std::string> lines;
    for (long r = gDraftPlanList.lbound(); r <= gDraftPlanList.ubound(); ++r)
        lines.push_back(gDraftPlanList.get(r));
    DraftSeasonLookups seasons;
    seasons.firstOfficialSeason = [](int number) { return textToInt(getRecStr(number, "FY")); };
    seasons.debutSeason = [](int dbId) { return db2Get(dbId, 570); };
    const DraftCardTake take = draftCardTakeFromSearch(gLeague, lines, gDraftListSel,
                                                       workbenchKeyNumber(gWorkbenchPlayer, 2), seasons);
    if (take.alreadyOnCard)
        kit::msgBox(kWorkbench.name(), kDraftCardTitle, playerName() + " is already on your draft card.{i}", "OK");
    if (take.slot == 0)
        return;
    if (take.careerMode)
        kit::msgBox(kWorkbench.name(), "Information Only", take.careerText, "OK");
    Form4_DraftCardFill(1);
    mittSound();
    draftUntagPlayer(gLeague, textToInt(fieldOfText(take.entry, 3, ',')));
    Form4_DraftPoolFill(gDraftListSel);
}

void historicalView(int mode) { workbenchCompareModeShow(mode); }

void seasonDepth(int allSeasons)
{
    if (gAllSeasons == allSeasons)
        return;
    gAllSeasons = allSeasons;
    playerHistoryLoad(gCompareMode);
    Form8_OffenseFill(1);
    Form8_LeftRightBatFill(1);
    Form8_AwayHomeBatFill(1);
    Form8_DefenseFill(1);
    Form8_PitchingFill(1);
    Form8_AwayHomePitchFill(1);
    Form8_LeftRightPitchFill(1);
    ++gDepthReloads;
}

void exitWorkbench()
{
    kit::formClose(kWorkbench.name());
    kit::formBringForward(
        workbenchExitTarget(kit::formExists("FORM4"), kit::formExists("FORM31"), gWorkbenchCaller));
}

} // namespace
} // namespace workbench_actions_cpp

void workbenchPictureButtonClick(WorkbenchControl button)
{
    using namespace workbench_actions_cpp;
    switch (button) {
    case C::TagPlayer: tagPlayer(); return;
    case C::DraftCard: putOnCard(); return;
    case C::Information: FORM81_Display(kWorkbench.name()); return;
    case C::Historical: historicalView(0); return;
    case C::ParkAdjusted: historicalView(1); return;
    case C::ParkEraAdjusted: historicalView(2); return;
    case C::AllSeasons: seasonDepth(1); return;
    case C::QualifyingSeasons: seasonDepth(0); return;
    case C::Exit: exitWorkbench(); return;
    default: return;
    }
}

std::string workbenchExitTarget(bool plannerOpen, bool reportsOpen, const std::string& caller)
{
    if (plannerOpen && !reportsOpen)
        return "FORM4";
    if (reportsOpen && !plannerOpen)
        return "FORM31";
    if (plannerOpen && reportsOpen)
        return upperAscii(caller);
    return "FORM2";
}

int workbenchSeasonDepthReloads()
{
    using namespace workbench_actions_cpp;
    return gDepthReloads;
}
