// The pitching overrides window FORM5 ("Pitching Roster Overrides"): one
// pitcher's usage overrides, his bullpen assignments, identity, biography
// and team logos, and the assessment briefing on a second layer.
#include "windows/personnel/pitching_overrides.h"

#include <cstdio>
#include <string>
#include <vector>

#include "frame/dispatch.h"
#include "frame/globals.h"
#include "frame/skins.h"
#include "frame/startup.h"
#include "frame/tables.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/input.h"
#include "kit/ownerdraw.h"
#include "kit/pictures.h"
#include "kit/richtext.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/photos.h"
#include "leaguedata/playerdb.h"
#include "leaguedata/propertykey.h"
#include "platform/strings.h"
#include "ui/canvas.h"
#include "ui/module_services.h"
#include "ui/pictures.h"
#include "ui/places.h"
#include "ui/programart.h"
#include "windows/community/join_league.h"
#include "windows/manager/manager_controls.h"
#include "windows/manager/workbench_key.h"
#include "windows/manager/manager_tab_pitching.h"
#include "windows/manager/manager_tab_rotation.h"
#include "windows/personnel/personnel_bio.h"
#include "windows/personnel/personnel_fade.h"
#include "windows/personnel/personnel_window.h"
#include "windows/personnel/pitching_overrides_controls.h"

namespace {


constexpr int kNoPitcher = 18;       // a bullpen role left to the simulation

// The window's fonts and colours, defined while it is open.
constexpr int kPitchingNameFont = 85;
constexpr int kPitchingLabelFont = 86, kHeadingFont = 87, kSmallFont = 88, kBioFont = 89, kButtonFont = 84;
constexpr int kPitchingPaneBack = 500, kPaneText = 501;
constexpr int kBioClassicText = 502, kBioClassicBack = 503;
constexpr int kSkinPaneBack = 710, kSkinPaneText = 711;
constexpr int kBioSkinBack = 740;
constexpr int kLogoBack = 111; // the logos' default accent colour
constexpr int kPitchingLightText = 15; // labels over the dark panels

const char* const kPitchingHintStart = "Move mouse over controls for hints and explanations...";

struct Form5State {
    int slot = -1;                 // the pitcher shown and edited
    std::vector<int> chooserSlots; // item -> slot
    bool fadeStarted = false;
    PersonnelState shared; // the buttons' looks, the briefing, the photo and the backdrop
};
Form5State& pitchingState()
{
    static Form5State s;
    return s;
}

const char* pitchingForm() { return kPitchingOverrides.formName(); }
LeagueData& league() { return gLeague; }
int pitchingTeam() { return gLeague.gMyTeam; }
int pitchingSlot() { return pitchingState().slot; }
std::string pitcherName(int s) { return gLeague.gPitcherName.value(pitchingTeam(), s); }
const PersonnelWindow& pitchingWindow();

// ---- the combo boxes and what they store -----------------------------------

// A combo whose item i (1 and up) stores i + offset, item 0 ("Sim") stores 0.
struct OffsetCombo {
    PitchingOverridesControl control;
    int offset;
    I32Array<1> LeagueData::*values;
    const char* items;
};
const OffsetCombo kOffsetCombos[] = {
    {PitchingOverridesControl::MinBfpSp, 8, &LeagueData::gRosterMinBfpSp,
     "Sim|9|10|11|12|13|14|15|16|17|18|19|20|21|22|23|24|25|26|27|28|29|30|31|32|33|34|35"},
    {PitchingOverridesControl::MaxBfpSp, 17, &LeagueData::gRosterMaxBfpSp,
     "Sim|18|19|20|21|22|23|24|25|26|27|28|29|30|31|32|33|34|35|36|37|38|39|40|41|42|43|44|45|46|47|48|49|50|51|52|53"},
    {PitchingOverridesControl::MinBfpRp, 0, &LeagueData::gRosterMinBfpRp, "Sim|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18"},
    {PitchingOverridesControl::MaxBfpRp, 1, &LeagueData::gRosterMaxBfpRp,
     "Sim|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18|19|20|21|22|23|24|25|26|27|28|29|30|31|32|33|34|35|36|37|38"},
    {PitchingOverridesControl::PhInning, 3, &LeagueData::gRosterPhInning,
     "Sim|4th Inning|5th Inning|6th Inning|7th Inning|8th Inning|9th Inning"},
    {PitchingOverridesControl::MaxEr, 3, &LeagueData::gRosterMaxEr, "Sim|4|5|6|7"},
};

// A combo that stores its item index.
struct IndexCombo {
    PitchingOverridesControl control;
    I32Array<1> LeagueData::*values;
    const char* items;
};
const IndexCombo kIndexCombos[] = {
    {PitchingOverridesControl::Role, &LeagueData::gRosterPitcherRole, "Sim|Starter Only|Reliever Only"},
    {PitchingOverridesControl::ReliefOrder, &LeagueData::gRosterReliefOrder, "Sim|Long, A|Long, B|Short, A|Short, B|Short, C"},
};

struct Slider {
    PitchingOverridesControl control;
    int low, high;
    I32Array<1> LeagueData::*values;
    const char* scale;
};
const Slider kSliders[] = {
    {PitchingOverridesControl::SpHook, 1, 9, &LeagueData::gRosterSpHook, "Scale: 1 - 9"},
    {PitchingOverridesControl::RpHook, 1, 9, &LeagueData::gRosterRpHook, "Scale: 1 - 9"},
    {PitchingOverridesControl::Trouble, 1, 5, &LeagueData::gRosterTroubleHook, "Scale: 1 - 5"},
    {PitchingOverridesControl::Strength, 4, 12, &LeagueData::gRosterReliefStrength, "Scale 4 - 12"},
};

// A bullpen role: its slot, the manager controls' label and its texts.
struct RoleBox {
    PitchingOverridesControl control;
    int16_t LeagueData::*holder;
    PitchingControl label;
    const char* title;
    const char* mark;
};
const RoleBox kRoles[] = {
    {PitchingOverridesControl::Closer, &LeagueData::gCloserSlot, PitchingControl::CloserTitle, "Closing Pitcher", " (CL)"},
    {PitchingOverridesControl::SetUp, &LeagueData::gSetUpSlot, PitchingControl::SetUpTitle, "Set-Up Pitcher", " (SU)"},
    {PitchingOverridesControl::MopUp, &LeagueData::gMopUpSlot, PitchingControl::MopUpTitle, "Mop-Up Pitcher", " (MU)"},
};

// ---- hover help --------------------------------------------------------------

const std::string kBlank = "\r\n\r\n";
const std::string kLine = "\r\n";

std::string pitchingHintOf(PitchingOverridesControl c)
{
    const std::string name = pitchingSlot() >= 0 ? pitcherName(pitchingSlot()) : std::string();
    switch (c) {
    case PitchingOverridesControl::Strength:
        return "STRENGTH NEEDED TO RELIEVE EXPLANATION:" + kBlank +
               "Indicates the minimum strength (on the FAT, or fatigue, scale) needed for a pitcher to appear. "
               "6 is the default setting. Settings higher than 6 may make your relievers marginally more effective, "
               "but unless your pen is very deep, it may also make it difficult to find eligible relievers. "
               "Settings above 10 will greatly reduce the frequency of appearance.";
    case PitchingOverridesControl::MinBfpSp:
        return "MIN BFP as SP EXPLANATION:" + kBlank +
               "This number indicates the MINIMUM number of batters this pitcher must face "
               " when he STARTS a game. For reference, an average pitcher would face"
               " 37-40 batters if he completed a nine-inning game. The higher you set this "
               "number, the deeper into the game this pitcher must pitch." +
               kBlank +
               "Use with caution. High minimums may affect when/if setup pitchers and closers appear."
               "This setting will also override your trouble rating and hooks ratings. Let the computer decide if "
               "you are unsure about this setting.";
    case PitchingOverridesControl::MaxBfpSp:
        return "MAX BFP as SP EXPLANATION:" + kBlank +
               "This number indicates the opposing batters faced threshold when this pitcher STARTS a game. "
               "If you select 30, for example, the computer "
               "will attempt to replace this pitcher after the 30th batter comes to the plate (unless a shut-out or "
               "no-hitter is in progress). "
               "Let the computer decide if you are unsure about this setting.";
    case PitchingOverridesControl::MinBfpRp:
        return "MIN BFP as RP EXPLANATION:" + kBlank +
               "This indicates the MINIMUM number of batters this pitcher must face "
               "as a RELIEVER. The higher you set this "
               "number, the longer this pitcher's outing will be. This setting can be especially useful for keeping "
               "B and C relievers on the mound when you are behind or in extra innings." +
               kBlank +
               "But be careful, because you could be forcing a pitcher to bat and remain in the game instead of "
               "sending a pinch hitter to the plate." +
               kBlank +
               "This setting also overrides your trouble setting and hook ratings. Let the computer decide if you "
               "are unsure about this setting.";
    case PitchingOverridesControl::MaxBfpRp:
        return "Max BFP As RP EXPLANATION:" + kBlank +
               "This indicates the MAXIMUM number of batters this pitcher can face "
               " as a RELIEVER. The higher you set this "
               "number, the longer this pitcher could pitch, provided he is still competitive and stays "
               "out of trouble. Let the computer decide if you are unsure about this setting.";
    case PitchingOverridesControl::PhInning:
        return "EARLIEST INN for PH EXPLANATION:" + kBlank +
               "This indicates the earliest inning at which the computer can begin to assess "
               "whether the starting pitcher should be lifted for a pinch hitter. Keep in mind that a starter can "
               "always be removed for other reasons "
               "pertaining to performance. Ask yourself this question: when trailing, how early am I willing to "
               "terminate an effective "
               "outing by this pitcher in order to try to generate offense?" +
               kBlank + "Potential benefits of higher settings include:" + kLine +
               "  1) Taking pressure off the bullpen." + kLine +
               "  2) Giving a good-hitting pitcher more chances to produce at the plate." + kLine +
               "  3) Helping starters with large inning totals to get more innings." + kBlank +
               "If you let the computer decide, starters will not be lifted for pinch hitters before the 6th inning.";
    case PitchingOverridesControl::Role:
        return "PRIMARY ROLE EXPLANATION:" + kBlank +
               "By default, the computer will attempt to use pitchers as they were actually used. "
               "However, you may restrict a pitcher to a starting or relief role if desired. You may further define "
               "the relief role by giving "
               "a pitcher a closer, setup, or mopup assignment. Caution: since setup pitchers and closers are "
               "assigned to pitch the 8th and 9th innings, allowing them to enter earlier may mean they have to bat "
               "in order to fulfill their assigned roles! You "
               "can customize setup and closer controls on the Pitching Tab.";
    case PitchingOverridesControl::ReliefOrder:
        return "RELIEF ORDER EXPLANATION:" + kBlank +
               "A-Level indicates highest preference, B-Level lower preference, and C-Level lowest preference." +
               kBlank +
               "However, when getting blown out at the time of a pitching change, C-Level becomes first "
               "preference, B-level second preference, etc." +
               kBlank +
               "Further, when behind in a close game at the time of a pitching change, B-level becomes first "
               "choice, A-level second choice, and C-level third choice." +
               kBlank +
               "For maximum control of your staff, assign a relief order for all pitchers with the capacity to "
               "relieve, and make sure you have assigned both Long and Short relievers." +
               kBlank +
               "As always, actual pitcher selections depend on a complex set of factors, "
               "including current fatigue ratings, your specified uses, whether the game has gone into extra "
               "innings, and so on.";
    case PitchingOverridesControl::Closer:
        return "CLOSER ROLE EXPLANATION:" + kBlank +
               "If you don't assign a closer the sim will make decisions for you.  "
               "If you select " +
               name + " as a closer, you can configure closer settings on the Pitching Tab of the Manager Window. ";
    case PitchingOverridesControl::SetUp:
        return "SET-UP ROLE EXPLANATION:" + kBlank +
               "If you don't assign a Set-Up pitcher the sim will make decisions for you.  "
               "If you select " +
               name +
               " as a set-up pitcher, you should configure your Set-up settings on the Pitching Tab of the Manager "
               "Window. ";
    case PitchingOverridesControl::MopUp:
        return "MOP-UP ROLE EXPLANATION:" + kBlank +
               "If you don't assign a mop-up pitcher the sim will make decisions for you.  "
               "A mop-up pitcher enters in a game you expect to lose so that you don't burn out your bullpen. If you "
               "select " +
               name + " as a mop-up, you should configure mop-up settings on the Pitching Tab of the Manager Window. ";
    case PitchingOverridesControl::MaxEr:
        return "Maximum ER EXPLANATION:" + kBlank +
               "This number indicates the number of Earned Runs at which your SP will be pulled. "
               " This setting overrides Hook and Trouble settings, and potentially adds stress on your bullpen, so "
               "use with caution! Let the computer decide if you are unsure about this setting.";
    default:
        return "";
    }
}

// ---- pictures drawn for the window -------------------------------------------

std::string windowPicture(const std::string& name)
{
    static std::vector<std::pair<std::string, std::string>> made;
    for (const auto& [n, picture] : made)
        if (n == name && kit::pictureExists(picture))
            return picture;
    std::string picture;
    if (name == "$LINK") {
        picture = kit::pictureCreate(28, 28);
        kit::pictureDraw(picture, [](kit::Surface& s) {
            s.solid(0, 0, 28, 28, kit::rgb(28, 52, 86), kit::rgb(44, 82, 132), kit::Shape::Ellipse);
            s.outline(5, 10, 16, 18, kit::rgb(255, 255, 255), 2, kit::Shape::Rounded, 4);
            s.outline(12, 10, 23, 18, kit::rgb(255, 255, 255), 2, kit::Shape::Rounded, 4);
        });
    } else if (name == "$REPORTGO") {
        picture = kit::pictureCreate(28, 28);
        kit::pictureDraw(picture, [](kit::Surface& s) {
            s.solid(0, 0, 28, 28, kit::rgb(30, 70, 40), kit::rgb(48, 120, 64), kit::Shape::Ellipse);
            s.fill(7, 15, 10, 21, kit::rgb(255, 255, 255));
            s.fill(12, 10, 15, 21, kit::rgb(255, 255, 255));
            s.fill(17, 6, 20, 21, kit::rgb(255, 255, 255));
        });
    } else if (name == "$STORYBOARD") {
        picture = kit::pictureCreate(416, 40);
        kit::pictureDraw(picture, [](kit::Surface& s) {
            s.gradient(0, 0, 416, 40, kit::rgb(52, 42, 30), kit::rgb(30, 24, 17));
            s.fill(0, 0, 416, 2, kit::rgb(196, 158, 82));
            s.fill(0, 38, 416, 40, kit::rgb(126, 101, 50));
            for (int x = 12; x < 60; x += 10)
                s.fill(x, 12, x + 6, 28, kit::rgb(196, 158, 82));
            kit::TextBox left;
            s.text(70, 0, 410, 40, "THE PLAYER'S STORY", kit::rgb(236, 222, 186), kHeadingFont, left);
        });
    }
    if (!picture.empty())
        made.emplace_back(name, picture);
    return picture;
}

// The backdrop, the header and the panels, painted on a worker and shown as they come.
void pitchingPaintFrame()
{
    PersonnelFrame frame;
    frame.backdrop = kPitchingOverrides.id(PitchingOverridesControl::Backdrop);
    frame.top = frame.bottom = kit::rgb(24, 22, 20);
    frame.header = kPitchingOverrides.id(PitchingOverridesControl::Header);
    frame.headerFile = nb_prog_loc + "skn\\pitching_roster_overrides.png";
    for (PitchingOverridesControl panel : {PitchingOverridesControl::OutingPanel, PitchingOverridesControl::AssignmentsPanel, PitchingOverridesControl::IdentityPanel})
        frame.panels.push_back({kPitchingOverrides.id(panel)});
    frame.panels.push_back({kPitchingOverrides.id(PitchingOverridesControl::BiographyPanel), PanelDecor::Monogram});
    personnelPaintFrame(pitchingWindow(), frame);
}

// ---- the fill ----------------------------------------------------------------

FadeTwin pitchingFadeTwin()
{
    FadeTwin t;
    t.form = pitchingForm();
    t.canvas = kPitchingOverrides.id(PitchingOverridesControl::Logo);
    t.caption = kPitchingOverrides.id(PitchingOverridesControl::LogoCaption);
    t.sprite = 1; // "FADERP"
    t.timer = kPitchingOverrides.id(PitchingOverridesControl::FadeTimer);
    t.slot = [] { return pitchingSlot(); };
    t.number = [](int s) { return gLeague.gPitcherNumber.value(pitchingTeam(), s); };
    t.dbId = [](int s) { return gLeague.gPitcherDbId.value(pitchingTeam(), s); };
    t.name = [](int s) { return pitcherName(s); };
    t.readErrText = " reading id_structure() in MyFade5().";
    t.fadeErrText = " in fadeInEffect5Personnel().";
    return t;
}

void fillChooser()
{
    const LeagueData& d = league();
    Form5State& s = pitchingState();
    s.chooserSlots.clear();
    kPitchingOverrides.clearItems(PitchingOverridesControl::Chooser);
    int selected = -1;
    for (int i = 0; i <= d.prLimit; ++i) {
        if (d.gPitcherName.value(pitchingTeam(), i) == "OPEN")
            continue;
        if (i == s.slot)
            selected = static_cast<int>(s.chooserSlots.size());
        s.chooserSlots.push_back(i);
        kPitchingOverrides.addItem(PitchingOverridesControl::Chooser, d.gPitcherName.value(pitchingTeam(), i));
    }
    kPitchingOverrides.select(PitchingOverridesControl::Chooser, selected);
}

void showPhoto()
{
    personnelShowPhoto(pitchingWindow(), kPitchingOverrides.id(PitchingOverridesControl::Photo), pitchingState().shared,
                       gLeague.gPitcherNumber.value(pitchingTeam(), pitchingSlot()));
}

void showRoleBoxes()
{
    for (const RoleBox& r : kRoles)
        kPitchingOverrides.setChecked(r.control, league().*r.holder == pitchingSlot());
}

void pitchingRunAssessment()
{
    const LeagueData& d = league();
    const int s = pitchingSlot();
    kPitchingOverrides.clearItems(PitchingOverridesControl::Assessment);
    kPitchingOverrides.setText(PitchingOverridesControl::Narrative, "");
    const auto& assess = moduleServices().assessment;
    if (!moduleReady(assess) || s < 0)
        return;
    const int career = hasCareerMark(pitcherName(s)) ? -1 : 0;
    const PlayerAssessment a =
        assess(2, d.gPitcherDbId.value(pitchingTeam(), s), pitchingTeam(), s, d.gPitcherNumber.value(pitchingTeam(), s), career);
    for (const std::string& row : a.rows)
        kPitchingOverrides.addItem(PitchingOverridesControl::Assessment, row);
    kPitchingOverrides.setText(PitchingOverridesControl::Narrative, a.narrative);
}

void pitchingFill()
{
    LeagueData& d = league();
    Form5State& st5 = pitchingState();
    const int t = pitchingTeam();
    const int previous = st5.slot;
    st5.slot = gSelPitcherSlot >= 0 && gSelPitcherSlot <= d.prLimit ? gSelPitcherSlot : 0;
    const int s = st5.slot;

    fillChooser();
    showPhoto();
    const std::string name = pitcherName(s);
    kPitchingOverrides.setText(PitchingOverridesControl::CareerMode, !name.empty() && name.back() == kCareerMark ? "Career Mode" : "");

    kPitchingOverrides.setChecked(PitchingOverridesControl::Active, d.gRosterPitcherActive.value(s) == 1);
    kPitchingOverrides.setChecked(PitchingOverridesControl::NoSwing, d.gRosterNoSwing.value(s) == 1);
    showRoleBoxes();

    kPitchingOverrides.setText(PitchingOverridesControl::NameBlock, name + "\r\nThrows: " + d.gPitcherThrows.value(t, s) + "\r\n" +
                                                 gPoolCode.value(d.gPitcherPool.value(t, s)) + ", " +
                                                 gEraRange.value(d.gPitcherEra.value(t, s)));
    const auto& profile = moduleServices().playerProfile;
    kPitchingOverrides.setText(PitchingOverridesControl::Profile, moduleReady(profile) ? profile(t, 2, s) : std::string());

    for (const Slider& sl : kSliders) {
        kPitchingOverrides.call(kit::setSliderRange, sl.control, sl.low, sl.high);
        kPitchingOverrides.call(kit::setSliderValue, sl.control, (d.*sl.values).value(s));
    }
    for (const OffsetCombo& c : kOffsetCombos) {
        const int v = (d.*c.values).value(s);
        const int item = v > 0 ? v - c.offset : 0;
        kPitchingOverrides.select(c.control, item >= 0 && item < kPitchingOverrides.itemCount(c.control) ? item : -1);
    }
    for (const IndexCombo& c : kIndexCombos) {
        const int v = (d.*c.values).value(s);
        kPitchingOverrides.select(c.control, v >= 0 && v < kPitchingOverrides.itemCount(c.control) ? v : -1);
    }
    kPitchingOverrides.enable(PitchingOverridesControl::Active, d.gPitcherContract.value(t, 2, s) != 0);

    showPlayerBiography(kPitchingOverrides.name(), kPitchingOverrides.id(PitchingOverridesControl::Biography), d.gPitcherNumber.value(t, s));

    if (!st5.fadeStarted) {
        st5.fadeStarted = true;
        personnelFadeStart(pitchingFadeTwin());
    } else if (previous != s) {
        personnelFadeReselect(pitchingForm());
    }
    if (previous != s && previous >= 0)
        pitchingRunAssessment();
}

// ---- edits ---------------------------------------------------------------------

void activeClicked()
{
    if (pitchingSlot() < 0)
        return;
    league().gRosterPitcherActive.set(pitchingSlot(), kPitchingOverrides.checked(PitchingOverridesControl::Active) ? 1 : 0);
    if (kit::formExists("FORM4"))
        Form4_RotationEligibleFill();
}

void noSwingClicked()
{
    if (pitchingSlot() < 0)
        return;
    league().gRosterNoSwing.set(pitchingSlot(), kPitchingOverrides.checked(PitchingOverridesControl::NoSwing) ? 1 : 0);
}

void sliderMoved(PitchingOverridesControl c, int value)
{
    for (const Slider& sl : kSliders)
        if (sl.control == c && pitchingSlot() >= 0)
            (league().*sl.values).set(pitchingSlot(), value);
}

void comboChanged(PitchingOverridesControl c, int item)
{
    if (pitchingSlot() < 0 || item < 0 || item > 99)
        return; // no valid item: nothing is stored
    for (const OffsetCombo& oc : kOffsetCombos)
        if (oc.control == c)
            (league().*oc.values).set(pitchingSlot(), item == 0 ? 0 : item + oc.offset);
    for (const IndexCombo& ic : kIndexCombos)
        if (ic.control == c)
            (league().*ic.values).set(pitchingSlot(), item);
}

void roleClicked(const RoleBox& r)
{
    if (pitchingSlot() < 0)
        return;
    LeagueData& d = league();
    int16_t& holder = d.*r.holder;
    std::string label;
    if (holder == pitchingSlot()) {
        holder = kNoPitcher;
        label = r.title;
    } else {
        holder = static_cast<int16_t>(pitchingSlot());
        label = pitcherName(pitchingSlot()) + r.mark;
    }
    kPitchingOverrides.setChecked(r.control, holder == pitchingSlot());
    if (kit::formExists(kPitchingTab.name()))
        kPitchingTab.setText(r.label, label);
}

void pitchingChooserChanged(int item)
{
    const std::vector<int>& slots = pitchingState().chooserSlots;
    if (item < 0 || item >= static_cast<int>(slots.size()))
        return;
    gSelPitcherSlot = slots[static_cast<size_t>(item)];
    kPitchingOverrides.post(PitchingOverridesControl::Form, kit::EvPosted, -1);
}

void workbenchClicked()
{
    const auto& workbench = moduleServices().workbench;
    if (!moduleReady(workbench) || pitchingSlot() < 0)
        return;
    gWorkbenchTeam = pitchingTeam();
    workbench("", workbenchPlayerKey(2, gLeague.gMyTeam, 2, pitchingSlot()));
}

void reportsClicked()
{
    const auto& reports = moduleServices().reports;
    if (!moduleReady(reports) || pitchingSlot() < 0)
        return;
    reports("", "3|3|" + zeroPadded(pitchingTeam(), 2) + "|" + zeroPadded(pitchingSlot(), 2));
}

void pitchingExitClicked()
{
    kit::formClose(pitchingForm());
    if (kit::formExists(kPitchingTab.name()))
        Form4_PitchingRosterFill();
}

// ---- opening and closing -------------------------------------------------------

void loaded()
{
    kit::formSetMinMax(pitchingForm(), 1, 1, 150, 46);
    kit::setFocus(pitchingForm(), kPitchingOverrides.id(PitchingOverridesControl::Exit));
    kit::setEventSwitch(kit::EventSwitch::MouseMove, 1);
}

void pitchingStarted()
{
    kit::setTooltipDelays(pitchingForm(), 1500, 5000, 1500);
    loadMonogram();
    pitchingPaintFrame();
    kPitchingOverrides.post(PitchingOverridesControl::Form, kit::EvPosted, 0);
}

void pitchingClosing()
{
    Form5State& s = pitchingState();
    personnelFadeStop(pitchingForm());
    personnelFreePhoto(s.shared);
    for (int font : {kPitchingNameFont, kPitchingLabelFont, kHeadingFont, kSmallFont, kBioFont, kButtonFont})
        kit::freeFont(font);
    for (int colour : {kPitchingPaneBack, kPaneText, kBioClassicText, kBioClassicBack})
        kit::freeColor(colour);
    s.slot = -1;
    s.fadeStarted = false;
    s.chooserSlots.clear();
    if (kit::formExists(kPitchingTab.name()))
        form4LayerFill(2);
}

// ---- design --------------------------------------------------------------------

void pitchingMake(PitchingOverridesControl c, kit::ControlKind kind, const std::string& text, double column, double row, double width,
          double height, int layer, int font = kPitchingLabelFont)
{
    kPitchingOverrides.create(c, kind, text, column, row, width, height, layer);
    if (font)
        kPitchingOverrides.setFont(c, font);
}

void pitchingLabel(PitchingOverridesControl c, const std::string& text, double column, double row, double width, int layer = 1,
           int font = kPitchingLabelFont)
{
    pitchingMake(c, kit::ControlKind::Label, text, column, row, width, 1.25, layer, font);
    kPitchingOverrides.setColors(c, kPitchingLightText, -1);
}

void slider(PitchingOverridesControl c, PitchingOverridesControl title, const char* titleText, PitchingOverridesControl low, const char* lowText, PitchingOverridesControl high, const char* highText,
            double row)
{
    pitchingLabel(title, titleText, 40, row, 24);
    pitchingLabel(low, lowText, 40, row + 1.5, 7);
    pitchingMake(c, kit::ControlKind::Slider, "5", 47, row + 1.25, 14, 1.75, 1, 0);
    pitchingLabel(high, highText, 61.5, row + 1.5, 6.5);
}

void combo(PitchingOverridesControl c, const char* items, PitchingOverridesControl caption, const char* captionText, double row)
{
    pitchingLabel(caption, captionText, 70, row + 0.15, 16.5);
    pitchingMake(c, kit::ControlKind::ComboBox, items, 86.5, row, 10.5, 1.5, 1);
    kPitchingOverrides.select(c, 0);
}

void pitchingPaneColours(PitchingOverridesControl c)
{
    if (gClassicSkin)
        kPitchingOverrides.setColors(c, kPaneText, kPitchingPaneBack);
    else
        kPitchingOverrides.setColors(c, kSkinPaneText, kSkinPaneBack);
}

void pitchingDesign()
{
    const std::string f = pitchingForm();
    using K = kit::ControlKind;
    kit::setColors(f, 0, 0, 36);
    personnelDefineNameFont(kPitchingNameFont);
    kit::defineFont(kPitchingLabelFont, "Segoe UI", 9);
    kit::defineFont(kHeadingFont, "Segoe UI", 11, "B");
    kit::defineFont(kButtonFont, "Segoe UI", 9, "B");
    kit::defineFont(kSmallFont, "Segoe UI", 8.5);
    kit::defineFont(kBioFont, "Calibri", 11);
    kit::defineColor(kPitchingPaneBack, 226, 216, 188);
    kit::defineColor(kPaneText, 52, 42, 30);
    kit::defineColor(kBioClassicText, 60, 48, 34);
    kit::defineColor(kBioClassicBack, 244, 235, 207);

    // layer 0: the backdrop, the header strip and the pitcher's identity
    pitchingMake(PitchingOverridesControl::Backdrop, K::Canvas, "", 0, 0, 150, 44, 0, 0);
    pitchingMake(PitchingOverridesControl::Header, K::Canvas, "", 0, 0, 150, 4, 0, 0);
    pitchingMake(PitchingOverridesControl::Exit, K::PictureButton, "", 145.5, 0.5, 3.5, 2.9, 0, 0);
    kPitchingOverrides.call(kit::setPicture, PitchingOverridesControl::Exit, joinWindowPicture("$NEWEXIT"));
    pitchingMake(PitchingOverridesControl::IdentityPanel, K::Canvas, "", 0.75, 4.5, 36.5, 39, 0, 0);
    pitchingMake(PitchingOverridesControl::Photo, K::Canvas, "", 2, 5.25, 14, 11.5, 0, 0);
    pitchingMake(PitchingOverridesControl::NameBlock, K::Label, "Player Name", 16.5, 5.25, 20.25, 7, 0, kPitchingNameFont);
    kPitchingOverrides.setColors(PitchingOverridesControl::NameBlock, kPitchingLightText, -1);
    pitchingLabel(PitchingOverridesControl::CareerMode, "", 16.75, 12.5, 20, 0, kHeadingFont);
    pitchingMake(PitchingOverridesControl::Workbench, K::PictureButton, "", 17, 14.25, 3.5, 2.25, 0, 0);
    kPitchingOverrides.call(kit::setPicture, PitchingOverridesControl::Workbench, windowPicture("$LINK"));
    kPitchingOverrides.setTooltip(PitchingOverridesControl::Workbench, "Link to Database");
    pitchingMake(PitchingOverridesControl::Reports, K::PictureButton, "", 21.5, 14.25, 3.5, 2.25, 0, 0);
    kPitchingOverrides.call(kit::setPicture, PitchingOverridesControl::Reports, windowPicture("$REPORTGO"));
    kPitchingOverrides.setTooltip(PitchingOverridesControl::Reports, "Link to Reports");
    pitchingMake(PitchingOverridesControl::Briefing, K::Button, "BRIEFING", 25.5, 14.25, 11.25, 2.25, 0, kButtonFont);
    pitchingMake(PitchingOverridesControl::Chooser, K::ComboBox, "", 2, 17.5, 34.5, 1.5, 0);
    kPitchingOverrides.setTooltip(PitchingOverridesControl::Chooser, "To edit, select a pitcher from this list!");
    pitchingLabel(PitchingOverridesControl::LogoCaption, "", 2, 19.5, 34.5, 0);
    pitchingMake(PitchingOverridesControl::Logo, K::Canvas, "", 6.75, 21, 25, 6.25, 0, 0);
    kPitchingOverrides.setColors(PitchingOverridesControl::Logo, -1, kLogoBack);
    pitchingLabel(PitchingOverridesControl::ProfileTitle, "Profile", 2, 28, 20, 0, kHeadingFont);
    pitchingMake(PitchingOverridesControl::Profile, K::MultiLineText, "Circulation and Injuries", 2, 29.5, 34.5, 13.25, 0, kSmallFont);
    kit::setReadOnly(f, kPitchingOverrides.id(PitchingOverridesControl::Profile), true);
    pitchingPaneColours(PitchingOverridesControl::Profile);

    // layer 1: the overrides (middle) and the biography with the hints (right)
    pitchingMake(PitchingOverridesControl::OutingPanel, K::Canvas, "", 38, 4.5, 60.25, 22.25, 1, 0);
    pitchingMake(PitchingOverridesControl::AssignmentsPanel, K::Canvas, "", 38, 27.25, 60.25, 16.25, 1, 0);
    pitchingLabel(PitchingOverridesControl::OutingTitle, "Outing Preferences", 40, 5.25, 26, 1, kHeadingFont);
    pitchingMake(PitchingOverridesControl::Active, K::CheckBox, "Active (available to pitch)", 70, 5.25, 27, 1.5, 1);
    kPitchingOverrides.setColors(PitchingOverridesControl::Active, kPitchingLightText, -1);
    slider(PitchingOverridesControl::SpHook, PitchingOverridesControl::SpHookTitle, "Starting Pitcher Hook", PitchingOverridesControl::SpHookFaster, "Faster", PitchingOverridesControl::SpHookSlower, "Slower",
           7.25);
    slider(PitchingOverridesControl::RpHook, PitchingOverridesControl::RpHookTitle, "Relief Pitcher Hook", PitchingOverridesControl::RpHookFaster, "Faster", PitchingOverridesControl::RpHookSlower, "Slower",
           11);
    slider(PitchingOverridesControl::Trouble, PitchingOverridesControl::TroubleTitle, "Working Thru Trouble", PitchingOverridesControl::TroubleImpatient, "Impatient", PitchingOverridesControl::TroublePatient,
           "Patient", 14.75);
    slider(PitchingOverridesControl::Strength, PitchingOverridesControl::StrengthTitle, "Strength to Relieve", PitchingOverridesControl::StrengthLess, "Less", PitchingOverridesControl::StrengthMore, "More",
           18.5);
    for (const Slider& sl : kSliders) {
        kPitchingOverrides.call(kit::setSliderRange, sl.control, sl.low, sl.high);
        kPitchingOverrides.call(kit::setSliderTicks, sl.control, 1);
        kPitchingOverrides.setTooltip(sl.control, sl.scale);
    }
    combo(PitchingOverridesControl::MinBfpSp, kOffsetCombos[0].items, PitchingOverridesControl::MinBfpSpLabel, "Minimum BFP as SP", 7.5);
    combo(PitchingOverridesControl::MaxBfpSp, kOffsetCombos[1].items, PitchingOverridesControl::MaxBfpSpLabel, "Maximum BFP as SP", 10.25);
    combo(PitchingOverridesControl::MinBfpRp, kOffsetCombos[2].items, PitchingOverridesControl::MinBfpRpLabel, "Minimum BFP as RP", 13);
    combo(PitchingOverridesControl::MaxBfpRp, kOffsetCombos[3].items, PitchingOverridesControl::MaxBfpRpLabel, "Maximum BFP as RP", 15.75);
    combo(PitchingOverridesControl::PhInning, kOffsetCombos[4].items, PitchingOverridesControl::PhInningLabel, "Earliest Inn for PH", 18.5);

    pitchingLabel(PitchingOverridesControl::AssignmentsTitle, "Assignments", 40, 28, 26, 1, kHeadingFont);
    pitchingLabel(PitchingOverridesControl::RoleLabel, "Primary Role", 40, 30.15, 13);
    pitchingMake(PitchingOverridesControl::Role, K::ComboBox, kIndexCombos[0].items, 53, 30, 17, 1.5, 1);
    pitchingLabel(PitchingOverridesControl::ReliefOrderLabel, "Relief Order", 40, 32.65, 13);
    pitchingMake(PitchingOverridesControl::ReliefOrder, K::ComboBox, kIndexCombos[1].items, 53, 32.5, 17, 1.5, 1);
    pitchingLabel(PitchingOverridesControl::MaxErLabel, "Maximim ER", 40, 35.15, 13);
    pitchingMake(PitchingOverridesControl::MaxEr, K::ComboBox, kOffsetCombos[5].items, 53, 35, 9, 1.5, 1);
    for (PitchingOverridesControl c : {PitchingOverridesControl::Role, PitchingOverridesControl::ReliefOrder, PitchingOverridesControl::MaxEr})
        kPitchingOverrides.select(c, 0);
    pitchingMake(PitchingOverridesControl::Closer, K::CheckBox, "Closing Pitcher", 74, 30, 23, 1.5, 1);
    pitchingMake(PitchingOverridesControl::SetUp, K::CheckBox, "Set-Up Pitcher", 74, 32.5, 23, 1.5, 1);
    pitchingMake(PitchingOverridesControl::MopUp, K::CheckBox, "Mop-Up Pitcher", 74, 35, 23, 1.5, 1);
    pitchingMake(PitchingOverridesControl::NoSwing, K::CheckBox,
         "Prevent pitcher from swinging in a close game when sacrifice bunt attempt is possible", 40, 38.5, 57,
         1.5, 1, kSmallFont);
    for (PitchingOverridesControl c : {PitchingOverridesControl::Closer, PitchingOverridesControl::SetUp, PitchingOverridesControl::MopUp, PitchingOverridesControl::NoSwing})
        kPitchingOverrides.setColors(c, kPitchingLightText, -1);

    pitchingMake(PitchingOverridesControl::BiographyPanel, K::Canvas, "", 99, 4.5, 50.25, 39, 1, 0);
    pitchingMake(PitchingOverridesControl::Storyboard, K::Picture, "", 100, 5.25, 48.25, 2.5, 1, 0);
    kPitchingOverrides.call(kit::setPicture, PitchingOverridesControl::Storyboard, windowPicture("$STORYBOARD"));
    pitchingMake(PitchingOverridesControl::Biography, K::RichText, "", 100, 8, 48.25, 19.5, 1, kBioFont);
    if (gClassicSkin)
        kPitchingOverrides.setColors(PitchingOverridesControl::Biography, kBioClassicText, kBioClassicBack);
    else
        kPitchingOverrides.setColors(PitchingOverridesControl::Biography, kSkinPaneText, kBioSkinBack);
    pitchingLabel(PitchingOverridesControl::HintsTitle, "", 100, 28, 48.25);
    pitchingMake(PitchingOverridesControl::Hints, K::MultiLineText, kPitchingHintStart, 100, 29.5, 48.25, 13.25, 1, kSmallFont);
    kit::setReadOnly(f, kPitchingOverrides.id(PitchingOverridesControl::Hints), true);
    pitchingPaneColours(PitchingOverridesControl::Hints);

    // layer 2: the briefing over the middle and right columns
    pitchingLabel(PitchingOverridesControl::BriefingTitle, "Briefing", 39, 4.75, 30, 2, kHeadingFont);
    pitchingMake(PitchingOverridesControl::Assessment, K::ListBox, "", 39, 6.5, 58.5, 36.5, 2, kSmallFont);
    kit::setOwnerDrawn(f, kPitchingOverrides.id(PitchingOverridesControl::Assessment), true);
    pitchingPaneColours(PitchingOverridesControl::Assessment);
    pitchingLabel(PitchingOverridesControl::AssessmentTitle, "Assessment", 100, 4.75, 30, 2, kHeadingFont);
    pitchingMake(PitchingOverridesControl::Narrative, K::MultiLineText, "", 100, 6.5, 48.25, 36.5, 2, kSmallFont);
    kit::setReadOnly(f, kPitchingOverrides.id(PitchingOverridesControl::Narrative), true);
    pitchingPaneColours(PitchingOverridesControl::Narrative);

    kPitchingOverrides.enable(PitchingOverridesControl::Workbench, moduleReady(moduleServices().workbench));
    kPitchingOverrides.enable(PitchingOverridesControl::Reports, moduleReady(moduleServices().reports));
    kPitchingOverrides.displayLayer(1);
    pitchingState().shared.briefingOn = 0;
}

// ---- events ----------------------------------------------------------------------

const PersonnelWindow& pitchingWindow()
{
    // the form's start is the window's loading, its showing the window's start
    static const PersonnelWindow w = personnelWindowOf(
        kPitchingOverrides, PitchingOverridesControl::Assessment, kSmallFont, {loaded, pitchingStarted, pitchingFill, pitchingClosing, nullptr},
        {pitchingExitClicked, workbenchClicked, reportsClicked, pitchingChooserChanged, pitchingRunAssessment});
    return w;
}

void pitchingEvents(int& cid, int& cmsg, int& cval, int& cancel)
{
    const PitchingOverridesControl c = static_cast<PitchingOverridesControl>(cid);
    if (cmsg == kit::EvMouseMove) {
        const std::string hint = pitchingHintOf(c);
        if (!hint.empty() && kPitchingOverrides.text(PitchingOverridesControl::Hints) != hint)
            kPitchingOverrides.setText(PitchingOverridesControl::Hints, hint);
    }
    if (personnelEvent(pitchingWindow(), pitchingState().shared, cid, cmsg, cval, cancel))
        return;
    const bool click = cmsg == kit::EvClick;
    switch (c) {
    case PitchingOverridesControl::Active:
        if (click)
            activeClicked();
        break;
    case PitchingOverridesControl::NoSwing:
        if (click)
            noSwingClicked();
        break;
    case PitchingOverridesControl::SpHook:
    case PitchingOverridesControl::RpHook:
    case PitchingOverridesControl::Trouble:
    case PitchingOverridesControl::Strength:
        if (cmsg == kit::EvChange)
            sliderMoved(c, cval);
        else if (cmsg == kit::EvTooltip)
            kit::setTooltipText(std::to_string(kPitchingOverrides.call(kit::sliderValue, c)));
        break;
    case PitchingOverridesControl::MinBfpSp:
    case PitchingOverridesControl::MaxBfpSp:
    case PitchingOverridesControl::MinBfpRp:
    case PitchingOverridesControl::MaxBfpRp:
    case PitchingOverridesControl::PhInning:
    case PitchingOverridesControl::MaxEr:
    case PitchingOverridesControl::Role:
    case PitchingOverridesControl::ReliefOrder:
        if (cmsg == kit::EvChange)
            comboChanged(c, cval);
        break;
    case PitchingOverridesControl::Closer:
    case PitchingOverridesControl::SetUp:
    case PitchingOverridesControl::MopUp:
        if (click)
            for (const RoleBox& r : kRoles)
                if (r.control == c)
                    roleClicked(r);
        break;
    default:
        break;
    }
}

} // namespace

int pitchingOverridesSlot() { return pitchingState().slot; }

const std::vector<int>& pitchingOverridesChooserSlots() { return pitchingState().chooserSlots; }

void FORM5_Display(const std::string& parent)
{
    if (kit::formExists(kPitchingOverrides.name())) {
        kPitchingOverrides.post(PitchingOverridesControl::Form, kit::EvPosted, 0);
        return;
    }
    pitchingState().slot = -1;
    pitchingState().fadeStarted = false;
    kit::allowLoadingEvents(true);
    kit::formCreate(kPitchingOverrides.name(), "Pitching Roster Overrides", 0, 0, 150, 44, "^_CRZ", parent);
}

WindowRoute pitchingOverridesWindow() { return {kPitchingOverrides.name(), pitchingDesign, pitchingEvents, FORM5_Display}; }
