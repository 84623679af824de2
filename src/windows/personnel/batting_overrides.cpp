// The batting overrides window FORM6 ("Batting Roster Overrides"): one
// batter's usage overrides, edited straight into the owner's league arrays,
// with his identity, comparison grid, biography, logos and briefing.
#include "windows/personnel/batting_overrides.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engines/stats/leaguetotal.h"
#include "frame/dispatch.h"
#include "frame/globals.h"
#include "frame/message.h"
#include "frame/skins.h"
#include "frame/startup.h"
#include "frame/tables.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/input.h"
#include "kit/listview.h"
#include "kit/msgbox.h"
#include "kit/ownerdraw.h"
#include "kit/pictures.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/photos.h"
#include "leaguedata/playerdb.h"
#include "leaguedata/programarrays.h"
#include "platform/runtime_error.h"
#include "platform/strings.h"
#include "ui/canvas.h"
#include "ui/module_services.h"
#include "ui/pictures.h"
#include "ui/places.h"
#include "ui/programart.h"
#include "windows/community/join_league.h"
#include "windows/manager/manager_controls.h"
#include "windows/manager/workbench_key.h"
#include "windows/manager/manager_controls_controls.h"
#include "windows/manager/manager_tab_hitting_controls.h"
#include "windows/manager/manager_tab_lineups_controls.h"
#include "windows/personnel/batting_overrides_controls.h"
#include "windows/personnel/personnel_bio.h"
#include "windows/personnel/personnel_fade.h"
#include "windows/personnel/personnel_pictures.h"
#include "windows/personnel/personnel_window.h"

namespace batting_overrides_cpp {
namespace {

using C = BattingOverridesControl;
using K = kit::ControlKind;

constexpr int kNameFont = 85;
constexpr int kSmallFont = 86;   // the override controls
constexpr int kHeadingFont = 87; // group headings
constexpr int kBioFont = 88;
constexpr int kPaneBack = 500, kPaneText = 501;
constexpr int kBioText = 502, kBioBack = 503;
constexpr int kProgramText = 40;
constexpr int kSkinBack = 710, kSkinText = 711;
constexpr int kLightText = 15;
constexpr int kTrackFore = 103, kTrackBack = 114;

constexpr const char* kCondition = "None|Any Condition|Blowout Games Only|Close Games Leading|Close Games Tied or Trailing";
constexpr const char* kSubPositions = "None|C|1B|2B|3B|SS|LF|CF|RF";
constexpr const char* kInnings = "None|4th|5th|6th|7th|8th|9th|10th|11th|12th|13th|14th|15th";
constexpr const char* kStarts = "Permission to Start|Bench Player Only";
constexpr const char* kPriorities = "Sim|Level A|Level B|Level C";
constexpr const char* kSituations = "None|Home|Away|Vs. Lefty|Vs. Righty";
constexpr const char* kPlatoonPositions = "None|--|C|1B|2B|3B|SS|LF|CF|RF";
constexpr const char* kCompareColumns =
    "COMPARE{14}|AVG{6}{C}|LHP{6}{C}|RHP{6}{C}|OBA{6}{C}|SLA{6}{C}|ISO{7}{C}|CP{5}{C}|SBA{5}{C}";
constexpr const char* kHintStart = "Hover your mouse pointer over controls for hints and explanations ...";

// The defensive permission boxes by position 2 (catcher) to 9 (right field).
constexpr C kPermits[8] = {C::PermitCatcher, C::PermitFirst, C::PermitSecond, C::PermitThird,
                           C::PermitShort,   C::PermitLeft,  C::PermitCenter, C::PermitRight};
constexpr C kSubCombos[4] = {C::SubCondition, C::SubPlayer, C::SubPosition, C::SubInning};

struct Form6State {
    int slot = -1;               // the batter shown and edited
    PersonnelState shared;       // the buttons' looks, the briefing, the photo and the backdrop
    std::vector<int> chooserSlots; // chooser item -> slot
    std::vector<int> listSlots;    // substitute and partner items 1.. -> slot
};
Form6State& st()
{
    static Form6State s;
    return s;
}

const char* form() { return kBattingOverrides.formName(); }
LeagueData& lg() { return gLeague; }
int team() { return gLeague.gMyTeam; }
int slot() { return st().slot; }
const PersonnelWindow& window();

bool namedSlot(int s)
{
    const LeagueData& d = lg();
    return s >= 0 && s <= d.brLimit && d.gBatterName.value(d.gMyTeam, s) != kOpenSlotName;
}

std::string batterName(int s) { return lg().gBatterName.value(team(), s); }
bool careerPlayer(int s) { return hasCareerMark(batterName(s)); }

std::string yesNo(bool on) { return on ? "Y" : "N"; }

// ---- the manager controls -----------------------------------------------------

bool managerOpen() { return kit::formExists(kManagerControls.name()); }

// The lineup planner tab of the manager controls, after a change of who may
// start or play where.
void refreshLineupPlanner()
{
    if (managerOpen())
        form4LayerFill(4);
}

// ---- the comparison grid -----------------------------------------------------

std::string rateText(double num, double den, int decimals, bool leadingZero)
{
    if (den == 0)
        return "-";
    char b[32];
    std::snprintf(b, sizeof b, "%.*f", decimals, num / den);
    std::string t = b;
    if (!leadingZero && t.rfind("0.", 0) == 0)
        t.erase(0, 1);
    return t;
}

// ---- the fill ------------------------------------------------------------------

void fillNamedList(C combo, std::vector<int>& slots, bool withNone, bool withPositions)
{
    const LeagueData& d = lg();
    kBattingOverrides.clearItems(combo);
    slots.clear();
    if (withNone)
        kBattingOverrides.addItem(combo, "None");
    for (int s = 0; s <= d.brLimit; ++s) {
        if (!namedSlot(s))
            continue;
        std::string item = batterName(s);
        if (withPositions)
            item += " (" + d.gBatterSubText.value(s) + ")";
        kBattingOverrides.addItem(combo, item);
        slots.push_back(s);
    }
}

// The item of a slot in the substitute and partner lists (0 "None" when it is not listed).
int listItemOf(int s)
{
    const auto& v = st().listSlots;
    const auto it = std::find(v.begin(), v.end(), s);
    return it == v.end() ? 0 : static_cast<int>(it - v.begin()) + 1;
}
// The slot of an item of those lists (-1 for "None" or no item).
int listSlotOf(int item)
{
    const auto& v = st().listSlots;
    return item >= 1 && item <= static_cast<int>(v.size()) ? v[static_cast<size_t>(item - 1)] : -1;
}

void setSlider(C c, int minimum, int maximum, int value)
{
    kBattingOverrides.call(kit::setSliderRange, c, minimum, maximum);
    kBattingOverrides.call(kit::setSliderValue, c, std::clamp(value, minimum, maximum));
}

void drawPhoto()
{
    personnelShowPhoto(window(), kBattingOverrides.id(C::Photo), st().shared, lg().gBatterNumber.value(team(), slot()));
}

void fillBiography()
{
    showPlayerBiography(kBattingOverrides.name(), kBattingOverrides.id(C::Biography), lg().gBatterNumber.value(team(), slot()));
}

void enableSubCombos(bool on)
{
    for (C c : kSubCombos)
        kBattingOverrides.enable(c, on);
}

void fillSubstitution()
{
    LeagueData& d = lg();
    const int s = slot();
    fillNamedList(C::SubPlayer, st().listSlots, true, true);
    if (d.gRosterSubEnabled.get(s) == 1) {
        kBattingOverrides.select(C::SubCondition, d.gRosterSubCondition.get(s));
        const int sub = d.gRosterSubPlayer.get(s);
        kBattingOverrides.select(C::SubPlayer, sub >= 0 ? listItemOf(sub) : 0);
        const int pos = d.gRosterSubPosition.get(s);
        if (pos >= 2 && pos <= 9) {
            kBattingOverrides.select(C::SubPosition, pos - 1);
        } else {
            d.gRosterSubPosition.set(s, 0);
            kBattingOverrides.select(C::SubPosition, 0);
        }
        kBattingOverrides.select(C::SubInning, d.gRosterSubInning.get(s) - 3);
        enableSubCombos(true);
    } else {
        for (C c : kSubCombos)
            kBattingOverrides.select(c, 0);
        enableSubCombos(false);
    }
}

void fillChecks()
{
    const LeagueData& d = lg();
    const int s = slot();
    kBattingOverrides.setChecked(C::Active, d.gRosterBatterActive.get(s) == 1);
    for (int p = 2; p <= 9; ++p)
        kBattingOverrides.setChecked(kPermits[p - 2], d.gBatterPosPermit.get(s, p) == 1);
    kBattingOverrides.setChecked(C::SubEnabled, d.gRosterSubEnabled.get(s) == 1);
    kBattingOverrides.setChecked(C::DoubleSwitch, d.gRosterDoubleSwitch.get(s) == "Y");
    kBattingOverrides.setChecked(C::HitRunLead, d.gRosterHitRunLead.get(s) == "Y");
    kBattingOverrides.setChecked(C::PhVsLhp, d.gRosterPhVsLhp.get(s) == "Y");
    kBattingOverrides.setChecked(C::PhVsRhp, d.gRosterPhVsRhp.get(s) == "Y");
    kBattingOverrides.setChecked(C::HitRunBat, d.gRosterHitRunBat.get(s) == "Y");
    kBattingOverrides.setChecked(C::SacBunt, d.gRosterSacBunt.get(s) == 1);
    // the catcher box only for a batter who caught or may catch
    kBattingOverrides.show(C::PermitCatcher, d.gBatterSubText.get(s).find('2') != std::string::npos ||
                                                 d.gBatterPosPermit.get(s, 2) != 0);
}

void fillPlatoon()
{
    const LeagueData& d = lg();
    const int s = slot();
    const bool on = d.gRosterPlatoon.get(s) == 1;
    kBattingOverrides.setChecked(C::Platoon, on);
    for (C c : {C::PlatoonPartner, C::PlatoonSituation, C::PlatoonPosition})
        kBattingOverrides.enable(c, on);
}

void fillIdentity()
{
    const LeagueData& d = lg();
    const int t = team(), s = slot();
    const std::string name = batterName(s);
    kBattingOverrides.setText(C::CareerMode, isCareerName(name) ? "Career Mode" : "");
    kBattingOverrides.setText(C::NameBlock, name + "\r\nBats: " + d.gBatterBats.get(t, s) + "\r\n" +
                                                gPoolCode.value(d.gBatterPool.get(t, s)) + ", " +
                                                gEraRange.value(d.gBatterEra.get(t, s)));
    const auto& profile = moduleServices().playerProfile;
    if (moduleReady(profile))
        kBattingOverrides.setText(C::Profile, profile(t, 1, s));
    kBattingOverrides.setText(C::PositionsPlayed, d.gBatterSubText.get(s));
}

void fillTrackBars()
{
    const LeagueData& d = lg();
    const int s = slot();
    setSlider(C::SubFrequency, 1, 20, d.gRosterStealFrequency.get(s) / 5);
    setSlider(C::StealStop, 1, 28, d.gRosterStealStop.get(s));
    setSlider(C::StealLead, 1, 9, d.gRosterStealLead.get(s));
    setSlider(C::StealDeficit, 1, 9, d.gRosterStealDeficit.get(s));
    setSlider(C::BaseAggression, 1, 9, d.gRosterBaseAggression.get(s));
}

void fillSteps()
{
    LeagueData& d = lg();
    const int t = team();
    // 1. the chooser: the named batters; the window's batter is gSelBatterSlot
    st().slot = std::clamp(gSelBatterSlot, 0, std::max(0, d.brLimit));
    const int s = slot();
    std::vector<int> chooser;
    fillNamedList(C::Chooser, chooser, false, false);
    st().chooserSlots = chooser;
    const auto it = std::find(chooser.begin(), chooser.end(), s);
    kBattingOverrides.select(C::Chooser, it == chooser.end() ? -1 : static_cast<int>(it - chooser.begin()));
    // 2. the partner list
    fillNamedList(C::PlatoonPartner, st().listSlots, true, true);
    kBattingOverrides.select(C::PlatoonPartner,
                             d.gRosterPlatoon.get(s) == 1 ? listItemOf(d.gRosterPlatoonPartner.get(s)) : 0);
    // 3. the plain combos
    kBattingOverrides.select(C::Start, d.gRosterBatterStart.get(s));
    kBattingOverrides.select(C::PhPriority, d.gRosterPhPriority.get(s));
    kBattingOverrides.select(C::PlatoonPosition, d.gRosterPlatoonPosition.get(s));
    kBattingOverrides.select(C::PlatoonSituation, d.gRosterPlatoonSituation.get(s));
    // 4. the substitution
    fillSubstitution();
    // 5. to 14.
    drawPhoto();
    fillChecks();
    fillPlatoon();
    fillIdentity();
    fillTrackBars();
    kBattingOverrides.enable(C::Active, d.gBatterContract.get(t, 2, s) != 0);
    // 15. and 16.
    Form6_CompareFill(s);
    fillBiography();
}

void fill()
{
    try {
        fillSteps();
    } catch (...) {
        showMessage("Error " + std::string(" ") + std::to_string(currentErrorNumber()) +
                        " in %EZ_Loaded (Form 6 Events).",
                    0);
    }
}

void postFill(int value) { kBattingOverrides.post(C::Form, kit::EvPosted, value); }

// ---- the briefing --------------------------------------------------------------

void runAssessment()
{
    const LeagueData& d = lg();
    const int t = team(), s = slot();
    kit::clearItems(form(), kBattingOverrides.id(C::AssessmentList));
    kBattingOverrides.setText(C::AssessmentText, "");
    const auto& assess = moduleServices().assessment;
    if (!moduleReady(assess))
        return;
    const PlayerAssessment a =
        assess(1, d.gBatterDbId.get(t, s), t, s, d.gBatterNumber.get(t, s), careerPlayer(s) ? -1 : 0);
    for (const std::string& r : a.rows)
        kBattingOverrides.addItem(C::AssessmentList, r);
    kBattingOverrides.setText(C::AssessmentText, a.narrative);
}

// ---- edits ---------------------------------------------------------------------

FadeTwin fadeTwin();

// The logo fade follows the window's new batter: a running fade starts his
// logo at its next step; one that has ended starts anew.
void followWithFade()
{
    if (personnelFadeView(form()).running)
        personnelFadeReselect(form());
    else
        personnelFadeStart(fadeTwin());
}

void chooserChanged(int item)
{
    const auto& v = st().chooserSlots;
    if (item < 0 || item >= static_cast<int>(v.size()))
        return;
    gSelBatterSlot = v[static_cast<size_t>(item)];
    st().slot = gSelBatterSlot;
    postFill(-1);
    followWithFade();
    runAssessment(); // whichever layer shows
}

void subEnabledClicked()
{
    LeagueData& d = lg();
    const int s = slot();
    const bool on = kBattingOverrides.checked(C::SubEnabled);
    d.gRosterSubEnabled.set(s, static_cast<int16_t>(on ? 1 : 0));
    enableSubCombos(on);
    d.gRosterSubPlayer.set(s, -1);
    kBattingOverrides.select(C::SubPlayer, 0);
    postFill(-1);
}

void subPlayerChanged(int item)
{
    LeagueData& d = lg();
    const int s = slot();
    if (item < 0)
        return; // no selection: nothing stored
    const int p = listSlotOf(item);
    if (p < 0) {
        d.gRosterSubPlayer.set(s, -1);
        return;
    }
    d.gRosterSubPlayer.set(s, p);
    if (d.gRosterBatterActive.get(p) == 0 &&
        kit::msgBox(form(), "Substitution Query",
                    batterName(p) + " is currently inactive. Would you like to make him active?", "Yes|No") == "Yes")
        d.gRosterBatterActive.set(p, 1);
}

// The partner the partner list shows for the window's batter (-1 when none
// or not a valid other batter).
int shownPartner()
{
    const int p = listSlotOf(kBattingOverrides.selected(C::PlatoonPartner));
    return p != slot() && namedSlot(p) ? p : -1;
}

// Ends the pairing of batter q with batter s, when q is paired with s.
void unpair(int q, int s)
{
    LeagueData& d = lg();
    if (q < 0 || q == s || !namedSlot(q))
        return;
    if (d.gRosterPlatoon.get(q) == 1 && d.gRosterPlatoonPartner.get(q) == s)
        d.gRosterPlatoon.set(q, 0);
}

// Partner q takes the pairing with s: his partner, flag, position and the
// complement of s's situation.
void pairWith(int q, int s, int situation)
{
    LeagueData& d = lg();
    d.gRosterPlatoonPartner.set(q, s);
    d.gRosterPlatoon.set(q, 1);
    d.gRosterPlatoonPosition.set(q, d.gRosterPlatoonPosition.get(s));
    d.gRosterPlatoonSituation.set(q, platoonComplement(situation));
}

void platoonClicked()
{
    LeagueData& d = lg();
    const int s = slot();
    if (kBattingOverrides.checked(C::Platoon)) {
        d.gRosterPlatoon.set(s, 1);
        kBattingOverrides.enable(C::PlatoonPartner, true);
        kBattingOverrides.select(C::PlatoonPartner, 0);
        return;
    }
    d.gRosterPlatoon.set(s, 0);
    for (C c : {C::PlatoonPartner, C::PlatoonSituation, C::PlatoonPosition})
        kBattingOverrides.enable(c, false);
    postFill(-1);
}

void partnerChanged(int item)
{
    LeagueData& d = lg();
    const int s = slot();
    const int p = listSlotOf(item);
    if (item <= 0)
        return;
    if (p == s || !namedSlot(p)) {
        // a batter cannot be his own partner: the list goes back to what is stored
        postFill(-1);
        return;
    }
    kBattingOverrides.enable(C::PlatoonSituation, true);
    const int old = d.gRosterPlatoon.get(s) == 1 ? d.gRosterPlatoonPartner.get(s) : -1;
    if (old != p)
        unpair(old, s);
    const int hisOld = d.gRosterPlatoon.get(p) == 1 ? d.gRosterPlatoonPartner.get(p) : -1;
    if (hisOld != s)
        unpair(hisOld, p);
    d.gRosterPlatoonPartner.set(s, p);
    pairWith(p, s, d.gRosterPlatoonSituation.get(s));
}

void situationChanged(int item)
{
    LeagueData& d = lg();
    const int s = slot();
    if (item < 0)
        return;
    kBattingOverrides.enable(C::PlatoonPosition, true);
    d.gRosterPlatoonSituation.set(s, item);
    if (const int q = shownPartner(); q >= 0)
        pairWith(q, s, item);
}

void platoonPositionChanged(int item)
{
    LeagueData& d = lg();
    const int s = slot();
    if (item < 0)
        return;
    const std::string answer =
        kit::msgBox(form(), "Platoon Query",
                    "Players involved in platoon combinations can start only at the defensive position specified in "
                    "this control. Do you accept this condition?",
                    "Yes|No");
    if (answer == "Yes") {
        d.gRosterPlatoonPosition.set(s, item);
        const int q = shownPartner();
        if (q >= 0)
            pairWith(q, s, d.gRosterPlatoonSituation.get(s));
        for (int p = 2; p <= 9; ++p) {
            if (p == item)
                continue;
            d.gBatterPosPermit.set(s, p, 0);
            if (q >= 0)
                d.gBatterPosPermit.set(q, p, 0);
        }
    } else {
        d.gRosterPlatoonPosition.set(s, 0);
        d.gRosterPlatoon.set(s, 0);
        d.gRosterPlatoonPartner.set(s, 0);
        d.gRosterPlatoonSituation.set(s, 0);
    }
    postFill(1);
}

void permitClicked(C c)
{
    const auto at = std::find(std::begin(kPermits), std::end(kPermits), c);
    const int p = static_cast<int>(at - std::begin(kPermits)) + 2;
    lg().gBatterPosPermit.set(slot(), p, kBattingOverrides.checked(c) ? 1 : 0);
    // the catcher's permission refreshes the lineup planner as the others do
    refreshLineupPlanner();
}

void setYesNo(StrArray<1>& a, C box) { a.set(slot(), yesNo(kBattingOverrides.checked(box))); }

void dragEffects()
{
    kit::msgBox(form(), "Drag Effects Message!!",
                std::string("Drag effects refer to the diminished defensive performance (range, arm, and fielding "
                            "average) that can be expected when ") +
                    "players are stationed in positions they did not actually play.\r\n\r\n"
                    "Here are some guidelines: (1) only players who actually played catcher are permitted to catch "
                    "- the software will not allow you break this rule; (2) Shortstops and Second Basemen " +
                    "can be exchanged with only a very slight drag effect; (3) Outfielders can be moved to First "
                    "Base without a drag effect. All other " +
                    "movements come with considerable drag effects and will result in noticably diminished "
                    "performance.\r\n\r\n"
                    "So, though you have freedom to move your personnel into positions of your choosing, please "
                    "note that you do so at your own risk.");
}

// ---- links -----------------------------------------------------------------------

void openWorkbench()
{
    const auto& wb = moduleServices().workbench;
    if (!moduleReady(wb))
        return;
    wb("Form4", workbenchPlayerKey(2, gLeague.gMyTeam, 1, slot()));
}

void openReports()
{
    const auto& reports = moduleServices().reports;
    if (moduleReady(reports))
        reports("", "3|1|" + zeroPadded(team(), 2) + "|" + zeroPadded(slot(), 2));
}

// ---- hints and tooltips ----------------------------------------------------------

const char* hintOf(C c)
{
    switch (c) {
    case C::DoubleSwitch:
        return "Suggestions for successful Double Switch deployment:\r\n\r\n"
               "The easier it is for a player to enter as defensive sub, the harder "
               "it will be for him to pinch hit as part of a double switch. To generate more double switch "
               "opportunities, restrict substitution probabilities by doing one or more of the following:\r\n"
               "1. Avoid using 'Any' for the condition.\r\n"
               "2. Lower the percentage of time the substitution is deployed, or consider \r\n"
               "   using the sub exclusively in the Double Switch.\r\n"
               "3. Make sure the defensive sub has permission to pinch hit!\r\n\r\n"
               "Unlike straight substitutions, the double switch is interconnected with your prospects "
               "for pinch hitting.";
    case C::StealLead:
        return "Tells the computer to stop this baserunner from stealing when your team is ahead "
               "by this many runs or more. ";
    case C::StealStop:
        return "Tells the sim to stop this baserunner from stealing when the opposing "
               "catcher's arm rating and the opposing pitcher's move rating reach this level. "
               "A 28/28 (High) puts the level beyond the reach of all battery combinations, signifying "
               "that this baserunner can attempt a steal regardless of who is catching or pitching. "
               "As you lower this level, you decrease the baserunner's chances of stealing, but you "
               "also may increase chances of success.";
    case C::StealDeficit:
        return "Tells the computer to stop this baserunner from stealing when your team is behind "
               "by this many runs or more. ";
    case C::BaseAggression:
        return "Baserunner Agressiveness Rating. The higher the number the more likely it is "
               "for this runner to attempt an extra base. ";
    case C::PhPriority:
        return "A indicates top-level PH choices, B indicates mid-level PH choices, and "
               "C indicates bottom-level PH choices. The computer will prefer B/C pinch hitters if "
               "it cannot locate an optimal left-right A level matchup. When leading by more than 2 runs, "
               "lower levels are preferred to higher levels, such that level C will be preferred to level B, "
               "and so on.";
    case C::Platoon:
        return "Platoon settings work only in conjunction with sim-generated lineups. When other lineup types "
               "are specified, platoon settings are overriden. If you want to play ONLY your platoon pair at the "
               "specified platoon position, then do not permit other players "
               "to start at the same defensive position as your platoon pair, e.g., if you are platooning in CF, "
               "allow no other players to start in CF.";
    default:
        return nullptr;
    }
}

// The track bars' tooltips tell their value; the other controls keep their fixed tips.
void tooltip(C c)
{
    const C trackBars[] = {C::StealLead, C::StealDeficit, C::StealStop, C::SubFrequency, C::BaseAggression};
    if (std::find(std::begin(trackBars), std::end(trackBars), c) == std::end(trackBars))
        return;
    const int value = kBattingOverrides.call(kit::sliderValue, c);
    kit::setTooltipText("");
    switch (c) {
    case C::StealLead:
        kit::setTooltipText("Stop at " + std::to_string(value) + " run lead");
        break;
    case C::StealDeficit:
        kit::setTooltipText("Stop at " + std::to_string(value) + " run deficit");
        break;
    case C::StealStop:
        kit::setTooltipText(std::to_string(value) + " / 28");
        break;
    case C::SubFrequency:
        kit::setTooltipText(std::to_string(lg().gRosterStealFrequency.get(slot())) + "%");
        break;
    case C::BaseAggression:
        kit::setTooltipText(std::to_string(value));
        break;
    default:
        break;
    }
}

// ---- opening and closing ---------------------------------------------------------

void paneColours(C c)
{
    if (gClassicSkin)
        kBattingOverrides.setColors(c, kPaneText, kPaneBack);
    else
        kBattingOverrides.setColors(c, kSkinText, kSkinBack);
}

// The logo box before a logo fades in: a dark field in a thin gold frame.
void drawLogoBox()
{
    kBattingOverrides.call(kit::canvasDraw, C::Logo, [](kit::Surface& s) {
        const int w = s.width(), h = s.height();
        s.gradient(0, 0, w, h, kit::rgb(58, 48, 36), kit::rgb(30, 24, 18));
        s.outline(0, 0, w, h, kit::rgb(205, 170, 70), 1);
    }, std::string());
}

// The backdrop, the header and the panels, painted on a worker and shown as they come.
void paintFrame()
{
    PersonnelFrame frame;
    frame.backdrop = kBattingOverrides.id(C::Backdrop);
    frame.top = kit::rgb(44, 38, 32);
    frame.bottom = kit::rgb(18, 16, 14);
    frame.header = kBattingOverrides.id(C::Header);
    frame.headerFile = programFile("skn\\batting_roster_overrides.png");
    for (C c : {C::LeftPanel, C::OverridesPanel, C::RightPanel, C::BriefingPanel})
        frame.panels.push_back({kBattingOverrides.id(c)});
    personnelPaintFrame(window(), frame);
}

FadeTwin fadeTwin()
{
    FadeTwin t;
    t.form = form();
    t.canvas = kBattingOverrides.id(C::Logo);
    t.caption = kBattingOverrides.id(C::LogoCaption);
    t.slot = [] { return slot(); };
    t.number = [](int s) { return static_cast<int>(lg().gBatterNumber.value(team(), s)); };
    t.dbId = [](int s) { return static_cast<int>(lg().gBatterDbId.value(team(), s)); };
    t.name = [](int s) { return batterName(s); };
    t.readErrText = " reading id_structure() in MyFade6().";
    t.fadeErrText = " in fadeInEffect6Personnel().";
    return t;
}

void defineNameFont()
{
    personnelDefineNameFont(kNameFont);
    kBattingOverrides.setFont(C::NameBlock, kNameFont);
}

void started()
{
    const std::string f = form();
    // its lists and panels are laid out for the size it opens at: no smaller
    kit::formSetMinMax(f, 150, 44, 150, 46);
    // the focus on the exit button, where it lands anyway, given before the
    // window shows (as the pitching window does): a window that finds its
    // focus only once shown is drawn a second time at its opening
    kit::setFocus(f, kBattingOverrides.id(C::Exit));
    st().slot = std::clamp(gSelBatterSlot, 0, std::max(0, lg().brLimit));
    personnelFadeStart(fadeTwin());
}

void shown()
{
    const std::string f = form();
    paintFrame();
    kit::setTooltipDelays(f, 1500, 5000, 1500);
    for (C c : {C::StealLead, C::StealStop, C::StealDeficit, C::BaseAggression, C::SubFrequency})
        kBattingOverrides.setColors(c, kTrackFore, kTrackBack);
    kit::defineColor(kPaneBack, 226, 216, 188);
    kit::defineColor(kPaneText, 52, 42, 30);
    paneColours(C::Hints);
    paneColours(C::Profile);
    paneColours(C::Compare);
    paneColours(C::AssessmentList);
    paneColours(C::AssessmentText);
    // the biography in Calibri on parchment (classic) or on light grey
    kit::defineFont(kBioFont, "Calibri", 11);
    kBattingOverrides.setFont(C::Biography, kBioFont);
    if (gClassicSkin) {
        kit::defineColor(kBioText, 60, 48, 34);
        kit::defineColor(kBioBack, 244, 235, 207);
        kBattingOverrides.setColors(C::Biography, kBioText, kBioBack);
    } else {
        kit::defineColor(kBioBack, 214, 216, 212);
        kBattingOverrides.setColors(C::Biography, kProgramText, kBioBack);
    }
    drawLogoBox();
    defineNameFont();
    kit::setEventSwitch(kit::EventSwitch::MouseMove, 1);
    personnelFillAfterDrawing(window(), st().shared);
}

void closing()
{
    Form6State& s = st();
    personnelFadeStop(form());
    if (managerOpen())
        form4LineupDiagnosticRefresh();
    personnelFreePhoto(s.shared);
    kit::freeFont(kNameFont);
    for (int c : {kPaneBack, kPaneText, kBioText, kBioBack})
        kit::freeColor(c);
    for (int font : {kSmallFont, kHeadingFont, kBioFont})
        kit::freeFont(font);
    s.slot = -1;
    if (managerOpen())
        form4LayerFill(3);
}

void exitClicked()
{
    kit::formClose(form());
    Form4_BattingRosterFill();
}

// ---- design -----------------------------------------------------------------------

void make(C c, K kind, const std::string& text, double column, double row, double width, double height, int layer,
          int font = kSmallFont)
{
    kBattingOverrides.create(c, kind, text, column, row, width, height, layer);
    if (font)
        kBattingOverrides.setFont(c, font);
    if (kind == K::Label || kind == K::CheckBox)
        kBattingOverrides.setColors(c, kLightText, -1);
}

void heading(C c, const std::string& text, double column, double row, double width, int layer)
{
    make(c, K::Label, text, column, row, width, 1.5, layer, kHeadingFont);
}

void trackBar(C c, C label, const std::string& caption, C low, C high, double column, double row)
{
    make(label, K::Label, caption, column, row, 27, 1.25, 1);
    if (low != C::Form) {
        make(low, K::Label, "Low", column, row + 1.4, 3.5, 1.25, 1);
        make(high, K::Label, "High", column + 23.5, row + 1.4, 3.5, 1.25, 1);
        make(c, K::Slider, "1", column + 3.5, row + 1.25, 20, 1.5, 1, 0);
    } else {
        make(c, K::Slider, "1", column, row + 1.25, 27, 1.5, 1, 0);
    }
    kBattingOverrides.setTooltip(c, " ");
}

void design()
{
    const std::string f = form();
    Form6State& s = st();
    s.shared.briefingOn = 0;
    kit::setColors(f, 0, 0, 36);
    kit::defineFont(kSmallFont, "Segoe UI", 8.5);
    kit::defineFont(kHeadingFont, "Segoe UI", 10, "B");

    // behind everything: the backdrop and the panels
    make(C::Backdrop, K::Canvas, "", 0, 0, 150, 44, 0, 0);
    make(C::Header, K::Canvas, "", 0, 0, 150, 3.5, 0, 0);
    make(C::LeftPanel, K::Canvas, "", 0.5, 4, 63, 39.5, 0, 0);
    make(C::OverridesPanel, K::Canvas, "", 64.25, 4, 58, 39.5, 1, 0);
    make(C::RightPanel, K::Canvas, "", 122.75, 4, 26.75, 39.5, 1, 0);
    make(C::BriefingPanel, K::Canvas, "", 64.25, 4, 85.25, 39.5, 2, 0);
    for (C c : {C::Backdrop, C::Header, C::LeftPanel, C::OverridesPanel, C::RightPanel, C::BriefingPanel})
        kBattingOverrides.call(kit::canvasClear, c);

    // layer 0: the batter
    make(C::Exit, K::PictureButton, "", 145.5, 0.5, 3.5, 2.5, 0, 0);
    kBattingOverrides.call(kit::setPicture, C::Exit, joinWindowPicture("$NEWEXIT"));
    heading(C::ProfileHeading, "Player Profile", 1.5, 4.5, 30, 0);
    make(C::PhotoFrame, K::Frame, "", 1.25, 6.0, 14.5, 12.5, 0, 0);
    make(C::Photo, K::Canvas, "", 1.5, 6.25, 14, 12, 0, 0);
    make(C::NameBlock, K::Label, "Player Name", 17, 5.9, 45.5, 6.5, 0, 0);
    kBattingOverrides.setColors(C::NameBlock, kLightText, -1);
    make(C::CareerMode, K::Label, "", 17, 12.4, 20, 1.25, 0);
    make(C::Logo, K::Canvas, "", 17, 13.75, 25, 6.25, 0, 0);
    kBattingOverrides.call(kit::canvasClear, C::Logo);
    make(C::LogoCaption, K::Label, "", 43, 13.75, 19.5, 3.5, 0);
    make(C::Workbench, K::PictureButton, "", 43.5, 17.75, 3, 2.25, 0, 0);
    kBattingOverrides.call(kit::setPicture, C::Workbench, personnelPicture("$LINK"));
    kBattingOverrides.setTooltip(C::Workbench, "Link to Database");
    make(C::Reports, K::PictureButton, "", 47.5, 17.75, 3, 2.25, 0, 0);
    kBattingOverrides.call(kit::setPicture, C::Reports, personnelPicture("$REPORTGO"));
    kBattingOverrides.setTooltip(C::Reports, "Link to Reports");
    make(C::Chooser, K::ComboBox, "", 1.5, 20.6, 44, 1.5, 0);
    kBattingOverrides.setTooltip(C::Chooser, "Choose another batter of your roster");
    make(C::Briefing, K::Button, "BRIEFING", 47, 20.5, 15.5, 1.75, 0, kHeadingFont);
    make(C::Profile, K::MultiLineText, "Circulation and Injuries", 1.5, 22.75, 61, 9.75, 0);
    kit::setReadOnly(f, kBattingOverrides.id(C::Profile), true);
    heading(C::CompareHeading, "Current Season Sim Performance", 1.5, 32.75, 40, 0);
    make(C::Compare, K::ListView, kCompareColumns, 1.5, 34.5, 61.4, 5.5, 0);

    // layer 1, first column: substitutions and assignments
    const double a = 65.5, b = 94.25, w = 27;
    heading(C::SubstitutionsHeading, "Defensive Substitutions", a, 4.5, w, 1);
    make(C::SubEnabled, K::CheckBox, "Make Substitution", a, 6.25, w, 1.25, 1);
    make(C::DoubleSwitch, K::CheckBox, "Use Double Switch", a, 7.6, w, 1.25, 1);
    make(C::SubConditionLabel, K::Label, "Game Condition", a, 9.1, w, 1.25, 1);
    make(C::SubCondition, K::ComboBox, kCondition, a, 10.35, w, 1.5, 1);
    make(C::SubPlayerLabel, K::Label, "Sub", a, 12.1, w, 1.25, 1);
    make(C::SubPlayer, K::ComboBox, "None", a, 13.35, w, 1.5, 1);
    make(C::SubPositionLabel, K::Label, "Position", a, 15.1, 13, 1.25, 1);
    make(C::SubPosition, K::ComboBox, kSubPositions, a, 16.35, 13, 1.5, 1);
    make(C::SubInningLabel, K::Label, "Inning", a + 14, 15.1, 13, 1.25, 1);
    make(C::SubInning, K::ComboBox, kInnings, a + 14, 16.35, 13, 1.5, 1);
    trackBar(C::SubFrequency, C::SubFrequencyLabel, "Frequency", C::Form, C::Form, a, 18.1);

    heading(C::AssignmentsHeading, "Assignments", a, 21.6, w, 1);
    make(C::Active, K::CheckBox, "Activated (able to play)", a, 23.3, w, 1.25, 1);
    make(C::StartLabel, K::Label, "Current Assigment", a, 24.7, w, 1.25, 1);
    make(C::Start, K::ComboBox, kStarts, a, 25.95, w, 1.5, 1);
    const char* const permits[8] = {"@ Catcher",   "@ First Base", "@ Second Base", "@ Third Base",
                                    "@ Shortstop", "@ Left Field", "@ Center Field", "@ Right Field"};
    for (int i = 0; i < 8; ++i)
        make(kPermits[i], K::CheckBox, permits[i], a + (i % 2) * 14, 27.75 + (i / 2) * 1.4, 13.5, 1.25, 1);
    make(C::PositionsPlayedLabel, K::Label, "Actual Positions Played", a, 33.5, w, 1.25, 1);
    make(C::PositionsPlayed, K::TextBox, "2,3,4,5,6,7,8,9", a, 34.75, w, 1.5, 1);
    make(C::DragEffects, K::Button, "Drag Effects", a, 36.75, 14, 1.75, 1);
    kBattingOverrides.setTooltip(C::DragEffects, "View drag effects when players used out of actual positions");

    // layer 1, second column: baserunning, platoon, at the plate
    heading(C::BaserunningHeading, "Baserunning", b, 4.5, w, 1);
    trackBar(C::StealStop, C::StealStopLabel, "Steal Frequency", C::StealStopLow, C::StealStopHigh, b, 6.1);
    trackBar(C::StealLead, C::StealLeadLabel, "Throttle Stealing at Lead (Runs)", C::StealLeadLow,
             C::StealLeadHigh, b, 8.9);
    trackBar(C::StealDeficit, C::StealDeficitLabel, "Throttle Stealing at Deficit (Runs)", C::StealDeficitLow,
             C::StealDeficitHigh, b, 11.7);
    trackBar(C::BaseAggression, C::BaseAggressionLabel, "Aggressiveness on the Base Paths", C::BaseAggressionLow,
             C::BaseAggressionHigh, b, 14.5);
    make(C::HitRunLead, K::CheckBox, "Go as lead runner (Hit and Run Play)", b, 17.5, w, 1.25, 1);

    heading(C::PlatoonHeading, "Platoon Combinations", b, 19.25, w, 1);
    make(C::Platoon, K::CheckBox, "Use in Platoon", b, 21, w, 1.25, 1);
    make(C::PlatoonPartnerLabel, K::Label, "1 - Platoon Partner", b, 22.4, w, 1.25, 1);
    make(C::PlatoonPartner, K::ComboBox, "None", b, 23.65, w, 1.5, 1);
    make(C::PlatoonSituationLabel, K::Label, "2 - Platoon Situation", b, 25.4, 13.5, 1.25, 1);
    make(C::PlatoonSituation, K::ComboBox, kSituations, b, 26.65, 13, 1.5, 1);
    make(C::PlatoonPositionLabel, K::Label, "3 - Platoon Position", b + 14, 25.4, 13, 1.25, 1);
    make(C::PlatoonPosition, K::ComboBox, kPlatoonPositions, b + 14, 26.65, 13, 1.5, 1);

    heading(C::AtThePlateHeading, "At the Plate", b, 28.75, w, 1);
    make(C::PhVsLhp, K::CheckBox, "Pinch Hit vs LHP", b, 30.4, w, 1.25, 1);
    make(C::PhVsRhp, K::CheckBox, "Pinch Hit vs RHP", b, 31.75, w, 1.25, 1);
    make(C::PhPriorityLabel, K::Label, "Pinch Hit Priority", b, 33.1, w, 1.25, 1);
    make(C::PhPriority, K::ComboBox, kPriorities, b, 34.35, w, 1.5, 1);
    make(C::HitRunBat, K::CheckBox, "Permitted to Hit (Hit and Run Play)", b, 36.2, w, 1.25, 1);
    make(C::SacBunt, K::CheckBox, "Permitted to Attempt Sac Bunt", b, 37.6, w, 1.25, 1);

    // layer 1, right column: biography and hints
    const double r = 123.5, rw = 25.25;
    make(C::Storyboard, K::Picture, "", r, 4.5, rw, 2.5, 1, 0);
    kBattingOverrides.call(kit::setPicture, C::Storyboard, personnelPicture("$STORYBOARD"));
    make(C::Biography, K::RichText, "", r, 7.25, rw, 20.5, 1);
    make(C::HintsTitle, K::Label, "", r, 28, rw, 1.25, 1);
    make(C::Hints, K::MultiLineText, kHintStart, r, 29.5, rw, 13.25, 1);
    kit::setReadOnly(f, kBattingOverrides.id(C::Hints), true);

    // layer 2: the briefing over the middle and right columns
    heading(C::BriefingHeading, "Briefing", a, 4.5, 40, 2);
    make(C::AssessmentList, K::ListBox, "", a, 6.25, 83, 24, 2);
    kit::setOwnerDrawn(f, kBattingOverrides.id(C::AssessmentList), true);
    heading(C::AssessmentHeading, "Assessment", a, 30.75, 40, 2);
    make(C::AssessmentText, K::MultiLineText, "", a, 32.5, 83, 10.25, 2);
    kit::setReadOnly(f, kBattingOverrides.id(C::AssessmentText), true);

    // what waits for a later module is shown disabled
    kBattingOverrides.enable(C::Workbench, moduleReady(moduleServices().workbench));
    kBattingOverrides.enable(C::Reports, moduleReady(moduleServices().reports));
    kBattingOverrides.displayLayer(1);
}

// ---- events -----------------------------------------------------------------------

const PersonnelWindow& window()
{
    static const PersonnelWindow w = personnelWindowOf(
        kBattingOverrides, C::AssessmentList, 0, {started, shown, fill, closing, nullptr},
        {exitClicked, openWorkbench, openReports, chooserChanged, runAssessment}, [] { return slot() >= 0; });
    return w;
}

// The yes/no boxes and the array each stores into.
struct YesNoBox {
    C control;
    StrArray<1> LeagueData::*values;
};
const YesNoBox kYesNoBoxes[] = {
    {C::DoubleSwitch, &LeagueData::gRosterDoubleSwitch}, {C::HitRunLead, &LeagueData::gRosterHitRunLead},
    {C::PhVsLhp, &LeagueData::gRosterPhVsLhp},           {C::PhVsRhp, &LeagueData::gRosterPhVsRhp},
    {C::HitRunBat, &LeagueData::gRosterHitRunBat},
};

// A click on one of the override controls.
void overrideClicked(C c)
{
    LeagueData& d = lg();
    for (const YesNoBox& box : kYesNoBoxes)
        if (box.control == c)
            setYesNo(d.*box.values, c);
    for (C permit : kPermits)
        if (permit == c)
            permitClicked(c);
    switch (c) {
    case C::Active:
        d.gRosterBatterActive.set(slot(), kBattingOverrides.checked(c) ? 1 : 0);
        refreshLineupPlanner();
        break;
    case C::SubEnabled:
        subEnabledClicked();
        break;
    case C::SacBunt:
        d.gRosterSacBunt.set(slot(), kBattingOverrides.checked(c) ? 1 : 0);
        break;
    case C::Platoon:
        platoonClicked();
        break;
    case C::DragEffects:
        dragEffects();
        break;
    default:
        break;
    }
}

// A new item or value of one of the override controls.
void overrideChanged(C c, int cval)
{
    LeagueData& d = lg();
    switch (c) {
    case C::SubCondition:
        if (cval >= 0)
            d.gRosterSubCondition.set(slot(), static_cast<int16_t>(cval));
        break;
    case C::SubPlayer:
        subPlayerChanged(cval);
        break;
    case C::SubPosition:
        if (cval == 0)
            d.gRosterSubPosition.set(slot(), 0);
        else if (cval >= 1 && cval <= 8)
            d.gRosterSubPosition.set(slot(), cval + 1);
        break;
    case C::SubInning:
        if (cval >= 0)
            d.gRosterSubInning.set(slot(), cval + 3);
        break;
    case C::SubFrequency:
        d.gRosterStealFrequency.set(slot(), static_cast<int16_t>(cval * 5));
        break;
    case C::StealStop:
        d.gRosterStealStop.set(slot(), static_cast<int16_t>(cval));
        break;
    case C::StealLead:
        d.gRosterStealLead.set(slot(), static_cast<int16_t>(cval));
        break;
    case C::StealDeficit:
        d.gRosterStealDeficit.set(slot(), static_cast<int16_t>(cval));
        break;
    case C::BaseAggression:
        d.gRosterBaseAggression.set(slot(), cval);
        break;
    case C::Start:
        if (cval >= 0) {
            d.gRosterBatterStart.set(slot(), cval);
            refreshLineupPlanner();
        }
        break;
    case C::PhPriority:
        if (cval >= 0)
            d.gRosterPhPriority.set(slot(), cval);
        break;
    case C::PlatoonPartner:
        partnerChanged(cval);
        break;
    case C::PlatoonSituation:
        situationChanged(cval);
        break;
    case C::PlatoonPosition:
        platoonPositionChanged(cval);
        break;
    default:
        break;
    }
}

void events(int& cid, int& cmsg, int& cval, int& cancel)
{
    const C c = static_cast<C>(cid);
    if (cmsg == kit::EvMouseMove)
        if (const char* hint = hintOf(c))
            kBattingOverrides.setText(C::Hints, hint);
    if (cmsg == kit::EvTooltip) {
        tooltip(c);
        return;
    }
    if (personnelEvent(window(), st().shared, cid, cmsg, cval, cancel))
        return;
    if (cmsg == kit::EvClick)
        overrideClicked(c);
    else if (cmsg == kit::EvChange)
        overrideChanged(c, cval);
}

} // namespace
} // namespace batting_overrides_cpp

int platoonComplement(int situation)
{
    switch (situation) {
    case 2:
        return 1;
    case 3:
        return 4;
    case 4:
        return 3;
    default:
        return 2;
    }
}

std::vector<std::string> battingRateCells(const std::function<double(int)>& x)
{
    using namespace batting_overrides_cpp;
    return {
        rateText(x(1), x(0), 3, false),
        rateText(x(90), x(89), 3, true),
        rateText(x(92), x(91), 3, true),
        rateText(x(7) + x(1) + x(13), x(7) + x(0) + x(13), 3, false),
        rateText(x(101), x(0), 3, true),
        rateText(x(101) - x(1), x(0), 3, false),
        rateText(x(0) - x(8), x(7) + x(0), 2, false),
        rateText(x(9), x(10) + x(9), 3, true),
    };
}

void Form6_CompareFill(int s)
{
    using namespace batting_overrides_cpp;
    if (s < 0 || !kit::formExists(kBattingOverrides.name()))
        return;
    const LeagueData& d = gLeague;
    const int t = d.gMyTeam;
    const std::string f = kBattingOverrides.name();
    const int grid = kBattingOverrides.id(C::Compare);
    kit::lvSetRedraw(f, grid, false);
    kit::lvClear(f, grid);
    const std::string name = d.gBatterName.get(t, s);
    std::vector<std::string> mine{name.substr(0, name.find(' '))};
    for (std::string& cell : battingRateCells([&](int n) { return double(d.gBatterStats.get(1, t, s, n)); }))
        mine.push_back(std::move(cell));
    kit::lvAddRow(f, grid, mine);
    const int pool = d.gBatterPool.get(t, s);
    const std::string key = std::to_string(pool) + "|iBat";
    std::vector<std::string> others{"Other " + gPoolCode.value(pool)};
    for (std::string& cell : battingRateCells([&](int n) { return double(leagueStatTotal(6, n, key, 1)); }))
        others.push_back(std::move(cell));
    kit::lvAddRow(f, grid, others);
    kit::lvSetRedraw(f, grid, true);
}

void FORM6_Display(const std::string& parent)
{
    // an open window is brought back and follows gSelBatterSlot
    if (kit::formExists(kBattingOverrides.name())) {
        battingOverridesFollow();
        return;
    }
    kit::allowLoadingEvents(true);
    kit::formCreate(kBattingOverrides.name(), "Batting Roster Overrides", 0, 0, 150, 44, "^_CRZ", parent);
}

void battingOverridesFollow()
{
    using namespace batting_overrides_cpp;
    if (!kit::formExists(kBattingOverrides.name()))
        return;
    kit::formMinimise(kBattingOverrides.name(), false);
    if (gSelBatterSlot == st().slot)
        return;
    st().slot = gSelBatterSlot;
    postFill(-1);
    followWithFade();
    runAssessment(); // whichever layer shows
}

int battingOverridesSlot()
{
    using namespace batting_overrides_cpp;
    return kit::formExists(kBattingOverrides.name()) ? st().slot : -1;
}

WindowRoute battingOverridesWindow()
{
    using namespace batting_overrides_cpp;
    return {kBattingOverrides.name(), design, events, FORM6_Display};
}
