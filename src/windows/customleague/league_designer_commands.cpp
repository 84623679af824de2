// The custom league designer FORM30's commands: Clear Teams, the schedule
// tooltips, the Random Build page (Fill Divisions and its filters), Save,
// the templates, Close, the help buttons, BUILD LEAGUE, CUSTOM TEAMS, the
// challenge mode controls and the page tabs.
//
// The designer keeps the league size of its random build to itself
// (gDesignerLeagueSize): the loaded league's team count is never touched.
#include <map>
#include <algorithm>

#include "engines/customleague/designerlibrary.h"
#include "engines/customleague/historicalmatch.h"
#include "engines/customleague/scheduletemplates.h"
#include "frame/globals.h"
#include "frame/random.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/msgbox.h"
#include "kit/ownerdraw.h"
#include "kit/timers.h"
#include "leaguedata/historicalteams.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "server/customleague.h"
#include "ui/places.h"
#include "ui/serverreply.h"
#include "windows/customleague/designer_slots.h"
#include "windows/customleague/challenge_info.h"
#include "windows/customleague/league_designer.h"
#include "windows/customleague/request_status.h"
#include "windows/customleague/request_status_controls.h"
#include "windows/customleague/slot_designer.h"

int gDesignerLeagueSize = 24;
int gBuildAnswerWaitMs = 10000;

namespace league_designer_commands_cpp {
namespace {

// BUILD LEAGUE's request is on its way: its answer is awaited (a second
// click sends nothing), and the owner was told when the wait ran out.
bool gBuildAsking = false;
bool gBuildToldUnanswered = false;
std::string gNotesBeforeBuild; // the status text the request's waiting state covered

using C = LeagueDesignerControl;

constexpr int kCloseDelayMs = 500;
// The parent of the windows the designer hands over to.
const char* const kDesignerParent = "Form30";

bool askYes(const std::string& title, const std::string& text)
{
    return kit::msgBox(kLeagueDesigner.name(), title, text, "Yes|No") == "Yes";
}

void postSave(int value) { kLeagueDesigner.post(C::Save, kit::EvPosted, value); }

void clearSlotTables()
{
    for (size_t s = 1; s <= kDesignSlots4x6; ++s) {
        gLeagueDesign.slotTeamName[s].clear();
        gLeagueDesign.slotPark[s].clear();
        gLeagueDesign.slotRoster[s].clear();
    }
}

bool designStarted()
{
    for (int layout : {2, 1})
        for (SlotRef s : layoutSlots(layout))
            if (!slotText(gLeagueDesign, s).empty())
                return true;
    for (size_t s = 1; s <= kDesignSlots4x6; ++s)
        if (!gLeagueDesign.slotTeamName[s].empty() || !gLeagueDesign.slotPark[s].empty() || !gLeagueDesign.slotRoster[s].empty())
            return true;
    return false;
}

RandomBuildFilters randomFilters()
{
    RandomBuildFilters f;
    f.leagueSize = kLeagueDesigner.text(C::LeagueSize);
    f.firstSeason = kLeagueDesigner.text(C::FromSeason);
    f.lastSeason = kLeagueDesigner.text(C::ThroughSeason);
    f.source = kLeagueDesigner.text(C::Sources);
    f.criterion = kLeagueDesigner.text(C::Criteria);
    f.range = kLeagueDesigner.text(C::PctRange);
    f.minimumGames = kLeagueDesigner.text(C::MinGames);
    return f;
}

// What BUILD LEAGUE sends of the design, for a layout.
CustomDesign customDesignOf(const LeagueDesign& d, int layout)
{
    CustomDesign c;
    c.layout = layout;
    for (SlotRef s : layoutSlots(layout))
        c.slots.push_back(slotText(d, s));
    c.slotTeamName.assign(d.slotTeamName.begin(), d.slotTeamName.end());
    c.slotPark.assign(d.slotPark.begin(), d.slotPark.end());
    c.slotRoster.assign(d.slotRoster.begin(), d.slotRoster.end());
    c.careerMode = d.careerMode;
    c.leagueName = d.leagueName;
    c.alias = d.alias;
    c.schedule = layout == kCustomLayout4x6 ? d.schedule4x6 : d.schedule2x8;
    c.rpl = d.rpl;
    c.injuries = d.injuries;
    c.environment = d.environmentChoice;
    c.designatedHitter = d.designatedHitter;
    c.challengeMode = d.challengeMode;
    c.challengeAiLevel = d.challengeAiLevel;
    c.challengeTeamSlot = d.challengeTeamSlot;
    c.challengeTeamControl = d.challengeTeamControl;
    c.challengeTeamText = slotFieldText(d, d.challengeTeamControl);
    return c;
}

void showRequestStatus()
{
    if (!kit::formExists(kRequestStatus.name()))
        FORM30A_Display(kDesignerParent);
}

void buildAnswered(const CustomSubmitResult& result)
{
    kit::timerStop(kLeagueDesigner.name(), kLeagueDesigner.id(C::BuildAnswerTimer));
    gBuildAsking = false;
    const bool unanswered = result.outcome == CustomSubmitOutcome::Unanswered;
    // the sending text stays only beside a request that went out: a refusal's
    // box is read beside the notes the owner had before
    if (result.outcome != CustomSubmitOutcome::Sent && !unanswered)
        kLeagueDesigner.setText(C::Notes, gNotesBeforeBuild);
    for (const CustomMessage& m : result.messages)
        if (!(unanswered && gBuildToldUnanswered)) // said once when the wait ran out
            kit::msgBox(kLeagueDesigner.name(), m.title, m.text, m.buttons == "YN" ? "Yes|No" : m.buttons);
    customRequestSent(result);
    if (unanswered) {
        // the request may be filed: BUILD LEAGUE waits until the status window knows
        kLeagueDesigner.setText(C::Notes, kCustomRequestUnanswered);
        showRequestStatus();
        return;
    }
    if (result.outcome != CustomSubmitOutcome::Sent) {
        kLeagueDesigner.setText(C::Notes, gNotesBeforeBuild);
        kLeagueDesigner.enable(C::BuildLeague, true);
        // the status window the wait opened has nothing to follow: the answer says so
        if (gBuildToldUnanswered)
            kit::formClose(kRequestStatus.name());
        return;
    }
    designerRequestPending(result.requestId);
    kLeagueDesigner.enable(C::BuildLeague, false);
    if (!result.statusText.empty())
        kLeagueDesigner.setText(C::Notes, result.statusText);
    postSave(1);
    showRequestStatus();
}

} // namespace
} // namespace league_designer_commands_cpp

void designerClearTeams(int layout)
{
    using namespace league_designer_commands_cpp;
    const std::string slots = layout == 1 ? "all 24 team slots" : "all 16 team slots";
    if (!askYes("Safety Check!", "This action will erase " + slots +
                                     ", including data in slots you might have worked on in the Team Designer "
                                     "window. Did you know that you can replace a slot just by dropping or designing "
                                     "another team atop it? Do you really want to clear?{!}"))
        return;
    clearSlotTables();
    for (SlotRef s : layoutSlots(layout))
        setSlotText(gLeagueDesign, s, "");
    designerShow();
    postSave(1);
}

std::string designerScheduleTip(int layout)
{
    using namespace league_designer_commands_cpp;
    const int teams = layout == 1 ? 24 : 16;
    const int divisions = layout == 1 ? 4 : 2;
    const C combo = layout == 1 ? C::Schedule4x6 : C::Schedule2x8;
    const int position =
        static_cast<int>(valText(scheduleTemplates(teams, 0, "X", kLeagueDesigner.text(combo), divisions)));
    return position > 0 ? scheduleTemplates(teams, position, "D", "", divisions) : std::string();
}

bool designerRandomFilter()
{
    using namespace league_designer_commands_cpp;
    std::string status = kLeagueDesigner.text(C::RandomStatus);
    const bool ok = randomBuildFilter(randomFilters(), status);
    kLeagueDesigner.setText(C::RandomStatus, status);
    return ok;
}

void designerFillDivisions()
{
    using namespace league_designer_commands_cpp;
    if (!designerRandomFilter())
        return;
    const int size = gRandomLeagueSize;
    const auto count = static_cast<size_t>(std::max(0, gRandomCandidateCount));
    std::vector<int> candidates(gRandomCandidates.begin(),
                                gRandomCandidates.begin() + static_cast<std::ptrdiff_t>(
                                                                std::min(count + 1, gRandomCandidates.size())));
    const DivisionFill fill =
        fillDivisions(std::move(candidates), size, gRandomEqualSplit == 1, gHistoricalTeams, gHistoricalTeamMatch,
                      [](int low, int high) { return static_cast<int>(mwcRandomBetween(low, high)); });
    if (!fill.complete) {
        kLeagueDesigner.setText(C::RandomStatus, "Could not complete the selection. Your existing teams were retained.");
        return;
    }
    if (designStarted() &&
        !askYes("Verify Work", "This build replaces the teams and custom-team work on both league tabs. Save as "
                               "Template first if you want to keep the current design. Continue?{!}"))
        return;
    gRandomFilterBusy = 1;
    gLeagueDesign.challengeTeamControl = 0;
    gLeagueDesign.challengeTeamSlot = gLeagueDesign.challengeMode == 1 ? 0 : 1;
    clearSlotTables();
    for (int layout : {2, 1})
        for (SlotRef s : layoutSlots(layout))
            setSlotText(gLeagueDesign, s, "");
    const int layout = size == 24 ? 1 : 2;
    for (SlotRef s : layoutSlots(layout))
        setSlotText(gLeagueDesign, s, fill.slots[static_cast<size_t>(s.slot - 1)]);
    gDesignerLeagueSize = size;
    designerShow();
    designerShowPage(layout);
    gRandomFilterBusy = 0;
    postSave(1);
    kLeagueDesigner.setText(C::RandomStatus, "Done! " + std::to_string(size) + " teams selected.");
}

void designerCriteriaChange(int index)
{
    using namespace league_designer_commands_cpp;
    kLeagueDesigner.enable(C::PctRange, kLeagueDesigner.text(C::Criteria) == "Winning Percentage");
    designerRandomFilter();
    kLeagueDesigner.enable(C::PctRange, index == 0);
}

void designerFilterChange() { designerRandomFilter(); }

void designerLeagueSizeChange(int index)
{
    using namespace league_designer_commands_cpp;
    if (index == 1) {
        if (kLeagueDesigner.itemCount(C::Schedule4x6) > 3)
            kLeagueDesigner.select(C::Schedule4x6, 3);
        gDesignerLeagueSize = 16;
        // four slots a division: the last two of each block of six go
        for (int slot : {5, 6, 11, 12, 17, 18, 23, 24})
            setSlotText(gLeagueDesign, {1, slot}, "");
        designerShow();
    } else if (index == 0) {
        if (countMarker(kLeagueDesigner.text(C::Schedule4x6), "154") == 1)
            kLeagueDesigner.select(C::Schedule4x6, 1);
        gDesignerLeagueSize = 24;
    }
    designerRandomFilter();
}

void designerSave()
{
    designerTake();
    // an open team slot designer's slot is taken over first
    leagueDesignSaveWithSlot(leagueDesignWorkingCopy(nb_data_loc), designerFreshName);
}

void designerSaveTemplate()
{
    designerTake();
    leagueDesignSaveTemplate(gLeagueDesign, designerFreshName);
}

void designerOpenTemplate()
{
    designerTake();
    if (leagueDesignOpenTemplate(gLeagueDesign, designerFreshName, designerEnvironmentItems()) < 0)
        return;
    designerShow();
    if (!gLeagueDesign.slots4x6[0].empty())
        designerShowPage(1);
    else if (!gLeagueDesign.slots2x8[0].empty())
        designerShowPage(2);
}

void designerClose()
{
    using namespace league_designer_commands_cpp;
    postSave(0);
    designerRequestForget();
    // the Save runs first; the window goes after a short pause, the kit working meanwhile
    kit::timerStart(kLeagueDesigner.name(), kLeagueDesigner.id(C::CloseTimer), kCloseDelayMs);
}

void designerEnvironmentHelp()
{
    kit::msgBox(kLeagueDesigner.name(), "Sim Environment",
                "A sim league and year environment tells the game what kind of dozidevo world your league is playing "
                "in. Even if you realign teams, use custom divisions, or create a fictional schedule, the environment "
                "year still gives the sim an era context for how dozidevo was played. That affects things like double "
                "plays, strikeouts, stolen bases, home runs, and other league tendencies. Only stat-rich seasons are "
                "candidates for league environments.",
                "OK");
}

void designerChallengeHelp()
{
    using namespace league_designer_commands_cpp;
    FORM30C_Display(kDesignerParent);
}

void designerBuildLeague(int event)
{
    using namespace league_designer_commands_cpp;
    if (gDesignerPage != 1 && gDesignerPage != 2)
        return;
    if (gBuildAsking)
        return; // one request at a time
    designerTake();
    const int layout = gDesignerPage == 1 ? kCustomLayout4x6 : kCustomLayout2x8;
    const CustomDesign design = customDesignOf(gLeagueDesign, layout);
    // a design the owner must mend first is told at once: nothing goes out,
    // and the window never says it is sending
    if (const std::vector<CustomMessage> refusals = customDesignRefusals(event, design); !refusals.empty()) {
        for (const CustomMessage& m : refusals)
            kit::msgBox(kLeagueDesigner.name(), m.title, m.text, m.buttons == "YN" ? "Yes|No" : m.buttons);
        return;
    }
    const CustomSubmitContext context = takeCustomSubmitContext();
    // the request goes out on a worker; the window says so and stays the owner's
    gBuildAsking = true;
    gBuildToldUnanswered = false;
    // the status window the wait may open follows this request, none before it
    gCustomRequestId = 0;
    gCustomRequestUnansweredAlias.clear();
    gNotesBeforeBuild = kLeagueDesigner.text(C::Notes);
    kLeagueDesigner.enable(C::BuildLeague, false);
    kLeagueDesigner.setText(C::Notes, kBuildSendingText);
    kit::timerStart(kLeagueDesigner.name(), kLeagueDesigner.id(C::BuildAnswerTimer), gBuildAnswerWaitMs);
    askServer(
        kLeagueDesigner.name(),
        [event, layout, design, context] {
            return layout == kCustomLayout4x6 ? customRequestSubmit4x6(event, design, context)
                                              : customRequestSubmit2x8(event, design, context);
        },
        buildAnswered);
}

void designerBuildAnswerLate()
{
    using namespace league_designer_commands_cpp;
    kit::timerStop(kLeagueDesigner.name(), kLeagueDesigner.id(C::BuildAnswerTimer));
    if (!gBuildAsking || gBuildToldUnanswered)
        return;
    gBuildToldUnanswered = true;
    kLeagueDesigner.setText(C::Notes, kCustomRequestUnanswered);
    showRequestStatus();
    kit::msgBox(kLeagueDesigner.name(), "Custom League Message", kCustomRequestUnanswered, "OK");
}

void designerBuildForget()
{
    using namespace league_designer_commands_cpp;
    gBuildAsking = false;
    gBuildToldUnanswered = false;
}

void designerCustomTeams()
{
    using namespace league_designer_commands_cpp;
    if (gDesignerPage != 1 && gDesignerPage != 2)
        return;
    const bool open = gDesignerPage == 1 ? slotDesignerOpen4x6(gLeagueDesign) : slotDesignerOpen2x8(gLeagueDesign);
    designerShow();
    if (open)
        FORM30B_Display(kDesignerParent);
}

void designerAiLevelChange(int index)
{
    if (index >= 0 && index <= 3)
        gLeagueDesign.challengeAiLevel = index;
}

void designerChallengeModeClick()
{
    using namespace league_designer_commands_cpp;
    gLeagueDesign.challengeMode = kLeagueDesigner.checked(C::ChallengeMode) ? 1 : 0;
    kLeagueDesigner.enable(C::AiLevel, gLeagueDesign.challengeMode == 1);
    if (gLeagueDesign.challengeMode == 1 && gLeagueDesign.challengeTeamControl != 0 &&
        trimBlanks(slotFieldText(gLeagueDesign, gLeagueDesign.challengeTeamControl)).empty())
        challengeTeamClear(gLeagueDesign);
    designerShow();
}

void designerSlotClick(LeagueDesignerControl field)
{
    slotSubclassTest(gLeagueDesign, kLeagueDesigner.id(field), kit::EvButtonUp);
    designerShow();
}

void designerPressLook(LeagueDesignerControl button, int event)
{
    static std::map<LeagueDesignerControl, PressLook> looks;
    pictureButtonPress(kLeagueDesigner.name(), kLeagueDesigner.id(button), event, looks[button]);
}

// ---- The page tabs ------------------------------------------------------------------

void designerTabChange(int tab)
{
    using namespace league_designer_commands_cpp;
    if (tab < 1 || tab > 3)
        return;
    if (gDesignerLoaded == 1 && gDesignerPage == tab) {
        kLeagueDesigner.select(C::Tabs, tab - 1);
        return;
    }
    designerShowPage(tab);
}

void designerTabDraw(int value)
{
    using namespace league_designer_commands_cpp;
    const kit::OwnerDrawItem* item = kit::ownerDrawItem();
    if (!item || !item->surface || value < 0)
        return;
    kit::Surface& s = *item->surface;
    s.save();
    const bool selected = item->selected;
    const kit::Colour gold = kit::colorValue(749);
    const int w = item->width, h = item->height;
    s.solid(0, 0, w, h, selected ? gold : kit::colorValue(600), kit::colorValue(601));
    if (selected) {
        s.line(4, h - 3, w - 4, h - 3, gold);
        s.line(5, 2, w - 5, 2, gold);
    }
    if (item->focus)
        s.outline(1, 1, w - 1, h - 1, kit::colorValue(0));
    const std::vector<std::string> captions =
        splitText(std::string(kDesignerTabText), '|');
    kit::TextBox box;
    box.align = kit::Align::Centre;
    if (static_cast<size_t>(value) < captions.size())
        s.text(0, 0, w, h, captions[static_cast<size_t>(value)], selected ? gold : kit::colorValue(603),
               kit::controlFont(kLeagueDesigner.name(), kLeagueDesigner.id(C::Tabs)), box);
    s.restore();
}

void designerTabErase(int& cancel)
{
    const kit::OwnerDrawItem* item = kit::ownerDrawItem();
    if (!item || !item->surface)
        return;
    item->surface->solid(0, 0, item->width, item->height, kit::colorValue(600), kit::colorValue(752));
    cancel = 1;
}
