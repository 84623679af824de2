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

namespace pitching_overrides_cpp {
namespace {

using C = PitchingOverridesControl;

constexpr int kNoPitcher = 18;       // a bullpen role left to the simulation

// The window's fonts and colours, defined while it is open.
constexpr int kNameFont = 85;
constexpr int kLabelFont = 86, kHeadingFont = 87, kSmallFont = 88, kBioFont = 89, kButtonFont = 84;
constexpr int kPaneBack = 500, kPaneText = 501;
constexpr int kBioClassicText = 502, kBioClassicBack = 503;
constexpr int kSkinPaneBack = 710, kSkinPaneText = 711;
constexpr int kBioSkinBack = 740;
constexpr int kLogoBack = 111; // the logos' default accent colour
constexpr int kLightText = 15; // labels over the dark panels

const char* const kHintStart = "Move mouse over controls for hints and explanations...";

struct Form5State {
    int slot = -1;                 // the pitcher shown and edited
    std::vector<int> chooserSlots; // item -> slot
    bool fadeStarted = false;
    PersonnelState shared; // the buttons' looks, the briefing, the photo and the backdrop
};
Form5State& st()
{
    static Form5State s;
    return s;
}

const char* form() { return kPitchingOverrides.formName(); }
LeagueData& league() { return gLeague; }
int team() { return gLeague.gMyTeam; }
int slot() { return st().slot; }
std::string pitcherName(int s) { return gLeague.gPitcherName.value(team(), s); }
const PersonnelWindow& window();

// ---- the combo boxes and what they store -----------------------------------

// A combo whose item i (1 and up) stores i + offset, item 0 ("Sim") stores 0.
struct OffsetCombo {
    C control;
    int offset;
    I32Array<1> LeagueData::*values;
    const char* items;
};
const OffsetCombo kOffsetCombos[] = {
    {C::MinBfpSp, 8, &LeagueData::gRosterMinBfpSp,
     "Sim|9|10|11|12|13|14|15|16|17|18|19|20|21|22|23|24|25|26|27|28|29|30|31|32|33|34|35"},
    {C::MaxBfpSp, 17, &LeagueData::gRosterMaxBfpSp,
     "Sim|18|19|20|21|22|23|24|25|26|27|28|29|30|31|32|33|34|35|36|37|38|39|40|41|42|43|44|45|46|47|48|49|50|51|52|53"},
    {C::MinBfpRp, 0, &LeagueData::gRosterMinBfpRp, "Sim|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18"},
    {C::MaxBfpRp, 1, &LeagueData::gRosterMaxBfpRp,
     "Sim|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18|19|20|21|22|23|24|25|26|27|28|29|30|31|32|33|34|35|36|37|38"},
    {C::PhInning, 3, &LeagueData::gRosterPhInning,
     "Sim|4th Inning|5th Inning|6th Inning|7th Inning|8th Inning|9th Inning"},
    {C::MaxEr, 3, &LeagueData::gRosterMaxEr, "Sim|4|5|6|7"},
};

// A combo that stores its item index.
struct IndexCombo {
    C control;
    I32Array<1> LeagueData::*values;
    const char* items;
};
const IndexCombo kIndexCombos[] = {
    {C::Role, &LeagueData::gRosterPitcherRole, "Sim|Starter Only|Reliever Only"},
    {C::ReliefOrder, &LeagueData::gRosterReliefOrder, "Sim|Long, A|Long, B|Short, A|Short, B|Short, C"},
};

struct Slider {
    C control;
    int low, high;
    I32Array<1> LeagueData::*values;
    const char* scale;
};
const Slider kSliders[] = {
    {C::SpHook, 1, 9, &LeagueData::gRosterSpHook, "Scale: 1 - 9"},
    {C::RpHook, 1, 9, &LeagueData::gRosterRpHook, "Scale: 1 - 9"},
    {C::Trouble, 1, 5, &LeagueData::gRosterTroubleHook, "Scale: 1 - 5"},
    {C::Strength, 4, 12, &LeagueData::gRosterReliefStrength, "Scale 4 - 12"},
};

// A bullpen role: its slot, the manager controls' label and its texts.
struct RoleBox {
    C control;
    int16_t LeagueData::*holder;
    PitchingControl label;
    const char* title;
    const char* mark;
};
const RoleBox kRoles[] = {
    {C::Closer, &LeagueData::gCloserSlot, PitchingControl::CloserTitle, "Closing Pitcher", " (CL)"},
    {C::SetUp, &LeagueData::gSetUpSlot, PitchingControl::SetUpTitle, "Set-Up Pitcher", " (SU)"},
    {C::MopUp, &LeagueData::gMopUpSlot, PitchingControl::MopUpTitle, "Mop-Up Pitcher", " (MU)"},
};

// ---- hover help --------------------------------------------------------------

const std::string kBlank = "\r\n\r\n";
const std::string kLine = "\r\n";

std::string hintOf(C c)
{
    const std::string name = slot() >= 0 ? pitcherName(slot()) : std::string();
    switch (c) {
    case C::Strength:
        return "STRENGTH NEEDED TO RELIEVE EXPLANATION:" + kBlank +
               "Indicates the minimum strength (on the FAT, or fatigue, scale) needed for a pitcher to appear. "
               "6 is the default setting. Settings higher than 6 may make your relievers marginally more effective, "
               "but unless your pen is very deep, it may also make it difficult to find eligible relievers. "
               "Settings above 10 will greatly reduce the frequency of appearance.";
    case C::MinBfpSp:
        return "MIN BFP as SP EXPLANATION:" + kBlank +
               "This number indicates the MINIMUM number of batters this pitcher must face "
               " when he STARTS a game. For reference, an average pitcher would face"
               " 37-40 batters if he completed a nine-inning game. The higher you set this "
               "number, the deeper into the game this pitcher must pitch." +
               kBlank +
               "Use with caution. High minimums may affect when/if setup pitchers and closers appear."
               "This setting will also override your trouble rating and hooks ratings. Let the computer decide if "
               "you are unsure about this setting.";
    case C::MaxBfpSp:
        return "MAX BFP as SP EXPLANATION:" + kBlank +
               "This number indicates the opposing batters faced threshold when this pitcher STARTS a game. "
               "If you select 30, for example, the computer "
               "will attempt to replace this pitcher after the 30th batter comes to the plate (unless a shut-out or "
               "no-hitter is in progress). "
               "Let the computer decide if you are unsure about this setting.";
    case C::MinBfpRp:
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
    case C::MaxBfpRp:
        return "Max BFP As RP EXPLANATION:" + kBlank +
               "This indicates the MAXIMUM number of batters this pitcher can face "
               " as a RELIEVER. The higher you set this "
               "number, the longer this pitcher could pitch, provided he is still competitive and stays "
               "out of trouble. Let the computer decide if you are unsure about this setting.";
    case C::PhInning:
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
    case C::Role:
        return "PRIMARY ROLE EXPLANATION:" + kBlank +
               "By default, the computer will attempt to use pitchers as they were actually used. "
               "However, you may restrict a pitcher to a starting or relief role if desired. You may further define "
               "the relief role by giving "
               "a pitcher a closer, setup, or mopup assignment. Caution: since setup pitchers and closers are "
               "assigned to pitch the 8th and 9th innings, allowing them to enter earlier may mean they have to bat "
               "in order to fulfill their assigned roles! You "
               "can customize setup and closer controls on the Pitching Tab.";
    case C::ReliefOrder:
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
    case C::Closer:
        return "CLOSER ROLE EXPLANATION:" + kBlank +
               "If you don't assign a closer the sim will make decisions for you.  "
               "If you select " +
               name + " as a closer, you can configure closer settings on the Pitching Tab of the Manager Window. ";
    case C::SetUp:
        return "SET-UP ROLE EXPLANATION:" + kBlank +
               "If you don't assign a Set-Up pitcher the sim will make decisions for you.  "
               "If you select " +
               name +
               " as a set-up pitcher, you should configure your Set-up settings on the Pitching Tab of the Manager "
               "Window. ";
    case C::MopUp:
        return "MOP-UP ROLE EXPLANATION:" + kBlank +
               "If you don't assign a mop-up pitcher the sim will make decisions for you.  "
               "A mop-up pitcher enters in a game you expect to lose so that you don't burn out your bullpen. If you "
               "select " +
               name + " as a mop-up, you should configure mop-up settings on the Pitching Tab of the Manager Window. ";
    case C::MaxEr:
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
void paintFrame()
{
    PersonnelFrame frame;
    frame.backdrop = kPitchingOverrides.id(C::Backdrop);
    frame.top = frame.bottom = kit::rgb(24, 22, 20);
    frame.header = kPitchingOverrides.id(C::Header);
    frame.headerFile = nb_prog_loc + "skn\\pitching_roster_overrides.png";
    for (C panel : {C::OutingPanel, C::AssignmentsPanel, C::IdentityPanel})
        frame.panels.push_back({kPitchingOverrides.id(panel)});
    frame.panels.push_back({kPitchingOverrides.id(C::BiographyPanel), PanelDecor::Monogram});
    personnelPaintFrame(window(), frame);
}

// ---- the fill ----------------------------------------------------------------

FadeTwin fadeTwin()
{
    FadeTwin t;
    t.form = form();
    t.canvas = kPitchingOverrides.id(C::Logo);
    t.caption = kPitchingOverrides.id(C::LogoCaption);
    t.sprite = 1; // "FADERP"
    t.timer = kPitchingOverrides.id(C::FadeTimer);
    t.slot = [] { return slot(); };
    t.number = [](int s) { return gLeague.gPitcherNumber.value(team(), s); };
    t.dbId = [](int s) { return gLeague.gPitcherDbId.value(team(), s); };
    t.name = [](int s) { return pitcherName(s); };
    t.readErrText = " reading id_structure() in MyFade5().";
    t.fadeErrText = " in fadeInEffect5Personnel().";
    return t;
}

void fillChooser()
{
    const LeagueData& d = league();
    Form5State& s = st();
    s.chooserSlots.clear();
    kPitchingOverrides.clearItems(C::Chooser);
    int selected = -1;
    for (int i = 0; i <= d.prLimit; ++i) {
        if (d.gPitcherName.value(team(), i) == "OPEN")
            continue;
        if (i == s.slot)
            selected = static_cast<int>(s.chooserSlots.size());
        s.chooserSlots.push_back(i);
        kPitchingOverrides.addItem(C::Chooser, d.gPitcherName.value(team(), i));
    }
    kPitchingOverrides.select(C::Chooser, selected);
}

void showPhoto()
{
    personnelShowPhoto(window(), kPitchingOverrides.id(C::Photo), st().shared,
                       gLeague.gPitcherNumber.value(team(), slot()));
}

void showRoleBoxes()
{
    for (const RoleBox& r : kRoles)
        kPitchingOverrides.setChecked(r.control, league().*r.holder == slot());
}

void runAssessment()
{
    const LeagueData& d = league();
    const int s = slot();
    kPitchingOverrides.clearItems(C::Assessment);
    kPitchingOverrides.setText(C::Narrative, "");
    const auto& assess = moduleServices().assessment;
    if (!moduleReady(assess) || s < 0)
        return;
    const int career = hasCareerMark(pitcherName(s)) ? -1 : 0;
    const PlayerAssessment a =
        assess(2, d.gPitcherDbId.value(team(), s), team(), s, d.gPitcherNumber.value(team(), s), career);
    for (const std::string& row : a.rows)
        kPitchingOverrides.addItem(C::Assessment, row);
    kPitchingOverrides.setText(C::Narrative, a.narrative);
}

void fill()
{
    LeagueData& d = league();
    Form5State& st5 = st();
    const int t = team();
    const int previous = st5.slot;
    st5.slot = gSelPitcherSlot >= 0 && gSelPitcherSlot <= d.prLimit ? gSelPitcherSlot : 0;
    const int s = st5.slot;

    fillChooser();
    showPhoto();
    const std::string name = pitcherName(s);
    kPitchingOverrides.setText(C::CareerMode, !name.empty() && name.back() == kCareerMark ? "Career Mode" : "");

    kPitchingOverrides.setChecked(C::Active, d.gRosterPitcherActive.value(s) == 1);
    kPitchingOverrides.setChecked(C::NoSwing, d.gRosterNoSwing.value(s) == 1);
    showRoleBoxes();

    kPitchingOverrides.setText(C::NameBlock, name + "\r\nThrows: " + d.gPitcherThrows.value(t, s) + "\r\n" +
                                                 gPoolCode.value(d.gPitcherPool.value(t, s)) + ", " +
                                                 gEraRange.value(d.gPitcherEra.value(t, s)));
    const auto& profile = moduleServices().playerProfile;
    kPitchingOverrides.setText(C::Profile, moduleReady(profile) ? profile(t, 2, s) : std::string());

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
    kPitchingOverrides.enable(C::Active, d.gPitcherContract.value(t, 2, s) != 0);

    showPlayerBiography(kPitchingOverrides.name(), kPitchingOverrides.id(C::Biography), d.gPitcherNumber.value(t, s));

    if (!st5.fadeStarted) {
        st5.fadeStarted = true;
        personnelFadeStart(fadeTwin());
    } else if (previous != s) {
        personnelFadeReselect(form());
    }
    if (previous != s && previous >= 0)
        runAssessment();
}

// ---- edits ---------------------------------------------------------------------

void activeClicked()
{
    if (slot() < 0)
        return;
    league().gRosterPitcherActive.set(slot(), kPitchingOverrides.checked(C::Active) ? 1 : 0);
    if (kit::formExists("FORM4"))
        Form4_RotationEligibleFill();
}

void noSwingClicked()
{
    if (slot() < 0)
        return;
    league().gRosterNoSwing.set(slot(), kPitchingOverrides.checked(C::NoSwing) ? 1 : 0);
}

void sliderMoved(C c, int value)
{
    for (const Slider& sl : kSliders)
        if (sl.control == c && slot() >= 0)
            (league().*sl.values).set(slot(), value);
}

void comboChanged(C c, int item)
{
    if (slot() < 0 || item < 0 || item > 99)
        return; // no valid item: nothing is stored
    for (const OffsetCombo& oc : kOffsetCombos)
        if (oc.control == c)
            (league().*oc.values).set(slot(), item == 0 ? 0 : item + oc.offset);
    for (const IndexCombo& ic : kIndexCombos)
        if (ic.control == c)
            (league().*ic.values).set(slot(), item);
}

void roleClicked(const RoleBox& r)
{
    if (slot() < 0)
        return;
    LeagueData& d = league();
    int16_t& holder = d.*r.holder;
    std::string label;
    if (holder == slot()) {
        holder = kNoPitcher;
        label = r.title;
    } else {
        holder = static_cast<int16_t>(slot());
        label = pitcherName(slot()) + r.mark;
    }
    kPitchingOverrides.setChecked(r.control, holder == slot());
    if (kit::formExists(kPitchingTab.name()))
        kPitchingTab.setText(r.label, label);
}

void chooserChanged(int item)
{
    const std::vector<int>& slots = st().chooserSlots;
    if (item < 0 || item >= static_cast<int>(slots.size()))
        return;
    gSelPitcherSlot = slots[static_cast<size_t>(item)];
    kPitchingOverrides.post(C::Form, kit::EvPosted, -1);
}

void workbenchClicked()
{
    const auto& workbench = moduleServices().workbench;
    if (!moduleReady(workbench) || slot() < 0)
        return;
    gWorkbenchTeam = team();
    workbench("", workbenchPlayerKey(2, gLeague.gMyTeam, 2, slot()));
}

void reportsClicked()
{
    const auto& reports = moduleServices().reports;
    if (!moduleReady(reports) || slot() < 0)
        return;
    reports("", "3|3|" + zeroPadded(team(), 2) + "|" + zeroPadded(slot(), 2));
}

void exitClicked()
{
    kit::formClose(form());
    if (kit::formExists(kPitchingTab.name()))
        Form4_PitchingRosterFill();
}

// ---- opening and closing -------------------------------------------------------

void loaded()
{
    // its lists and panels are laid out for the size it opens at: no smaller
    kit::formSetMinMax(form(), 150, 44, 150, 46);
    kit::setFocus(form(), kPitchingOverrides.id(C::Exit));
    kit::setEventSwitch(kit::EventSwitch::MouseMove, 1);
}

void started()
{
    kit::setTooltipDelays(form(), 1500, 5000, 1500);
    loadMonogram();
    paintFrame();
    kPitchingOverrides.post(C::Form, kit::EvPosted, 0);
}

void closing()
{
    Form5State& s = st();
    personnelFadeStop(form());
    personnelFreePhoto(s.shared);
    for (int font : {kNameFont, kLabelFont, kHeadingFont, kSmallFont, kBioFont, kButtonFont})
        kit::freeFont(font);
    for (int colour : {kPaneBack, kPaneText, kBioClassicText, kBioClassicBack})
        kit::freeColor(colour);
    s.slot = -1;
    s.fadeStarted = false;
    s.chooserSlots.clear();
    if (kit::formExists(kPitchingTab.name()))
        form4LayerFill(2);
}

// ---- design --------------------------------------------------------------------

void make(C c, kit::ControlKind kind, const std::string& text, double column, double row, double width,
          double height, int layer, int font = kLabelFont)
{
    kPitchingOverrides.create(c, kind, text, column, row, width, height, layer);
    if (font)
        kPitchingOverrides.setFont(c, font);
}

void label(C c, const std::string& text, double column, double row, double width, int layer = 1,
           int font = kLabelFont)
{
    make(c, kit::ControlKind::Label, text, column, row, width, 1.25, layer, font);
    kPitchingOverrides.setColors(c, kLightText, -1);
}

void slider(C c, C title, const char* titleText, C low, const char* lowText, C high, const char* highText,
            double row)
{
    label(title, titleText, 40, row, 24);
    label(low, lowText, 40, row + 1.5, 7);
    make(c, kit::ControlKind::Slider, "5", 47, row + 1.25, 14, 1.75, 1, 0);
    label(high, highText, 61.5, row + 1.5, 6.5);
}

void combo(C c, const char* items, C caption, const char* captionText, double row)
{
    label(caption, captionText, 70, row + 0.15, 16.5);
    make(c, kit::ControlKind::ComboBox, items, 86.5, row, 10.5, 1.5, 1);
    kPitchingOverrides.select(c, 0);
}

void paneColours(C c)
{
    if (gClassicSkin)
        kPitchingOverrides.setColors(c, kPaneText, kPaneBack);
    else
        kPitchingOverrides.setColors(c, kSkinPaneText, kSkinPaneBack);
}

void design()
{
    const std::string f = form();
    using K = kit::ControlKind;
    kit::setColors(f, 0, 0, 36);
    personnelDefineNameFont(kNameFont);
    kit::defineFont(kLabelFont, "Segoe UI", 9);
    kit::defineFont(kHeadingFont, "Segoe UI", 11, "B");
    kit::defineFont(kButtonFont, "Segoe UI", 9, "B");
    kit::defineFont(kSmallFont, "Segoe UI", 8.5);
    kit::defineFont(kBioFont, "Calibri", 11);
    kit::defineColor(kPaneBack, 226, 216, 188);
    kit::defineColor(kPaneText, 52, 42, 30);
    kit::defineColor(kBioClassicText, 60, 48, 34);
    kit::defineColor(kBioClassicBack, 244, 235, 207);

    // layer 0: the backdrop, the header strip and the pitcher's identity
    make(C::Backdrop, K::Canvas, "", 0, 0, 150, 44, 0, 0);
    make(C::Header, K::Canvas, "", 0, 0, 150, 4, 0, 0);
    make(C::Exit, K::PictureButton, "", 145.5, 0.5, 3.5, 2.9, 0, 0);
    kPitchingOverrides.call(kit::setPicture, C::Exit, joinWindowPicture("$NEWEXIT"));
    make(C::IdentityPanel, K::Canvas, "", 0.75, 4.5, 36.5, 39, 0, 0);
    make(C::Photo, K::Canvas, "", 2, 5.25, 14, 11.5, 0, 0);
    make(C::NameBlock, K::Label, "Player Name", 16.5, 5.25, 20.25, 7, 0, kNameFont);
    kPitchingOverrides.setColors(C::NameBlock, kLightText, -1);
    label(C::CareerMode, "", 16.75, 12.5, 20, 0, kHeadingFont);
    make(C::Workbench, K::PictureButton, "", 17, 14.25, 3.5, 2.25, 0, 0);
    kPitchingOverrides.call(kit::setPicture, C::Workbench, windowPicture("$LINK"));
    kPitchingOverrides.setTooltip(C::Workbench, "Link to Database");
    make(C::Reports, K::PictureButton, "", 21.5, 14.25, 3.5, 2.25, 0, 0);
    kPitchingOverrides.call(kit::setPicture, C::Reports, windowPicture("$REPORTGO"));
    kPitchingOverrides.setTooltip(C::Reports, "Link to Reports");
    make(C::Briefing, K::Button, "BRIEFING", 25.5, 14.25, 11.25, 2.25, 0, kButtonFont);
    make(C::Chooser, K::ComboBox, "", 2, 17.5, 34.5, 1.5, 0);
    kPitchingOverrides.setTooltip(C::Chooser, "To edit, select a pitcher from this list!");
    label(C::LogoCaption, "", 2, 19.5, 34.5, 0);
    make(C::Logo, K::Canvas, "", 6.75, 21, 25, 6.25, 0, 0);
    kPitchingOverrides.setColors(C::Logo, -1, kLogoBack);
    label(C::ProfileTitle, "Profile", 2, 28, 20, 0, kHeadingFont);
    make(C::Profile, K::MultiLineText, "Circulation and Injuries", 2, 29.5, 34.5, 13.25, 0, kSmallFont);
    kit::setReadOnly(f, kPitchingOverrides.id(C::Profile), true);
    paneColours(C::Profile);

    // layer 1: the overrides (middle) and the biography with the hints (right)
    make(C::OutingPanel, K::Canvas, "", 38, 4.5, 60.25, 22.25, 1, 0);
    make(C::AssignmentsPanel, K::Canvas, "", 38, 27.25, 60.25, 16.25, 1, 0);
    label(C::OutingTitle, "Outing Preferences", 40, 5.25, 26, 1, kHeadingFont);
    make(C::Active, K::CheckBox, "Active (available to pitch)", 70, 5.25, 27, 1.5, 1);
    kPitchingOverrides.setColors(C::Active, kLightText, -1);
    slider(C::SpHook, C::SpHookTitle, "Starting Pitcher Hook", C::SpHookFaster, "Faster", C::SpHookSlower, "Slower",
           7.25);
    slider(C::RpHook, C::RpHookTitle, "Relief Pitcher Hook", C::RpHookFaster, "Faster", C::RpHookSlower, "Slower",
           11);
    slider(C::Trouble, C::TroubleTitle, "Working Thru Trouble", C::TroubleImpatient, "Impatient", C::TroublePatient,
           "Patient", 14.75);
    slider(C::Strength, C::StrengthTitle, "Strength to Relieve", C::StrengthLess, "Less", C::StrengthMore, "More",
           18.5);
    for (const Slider& sl : kSliders) {
        kPitchingOverrides.call(kit::setSliderRange, sl.control, sl.low, sl.high);
        kPitchingOverrides.call(kit::setSliderTicks, sl.control, 1);
        kPitchingOverrides.setTooltip(sl.control, sl.scale);
    }
    combo(C::MinBfpSp, kOffsetCombos[0].items, C::MinBfpSpLabel, "Minimum BFP as SP", 7.5);
    combo(C::MaxBfpSp, kOffsetCombos[1].items, C::MaxBfpSpLabel, "Maximum BFP as SP", 10.25);
    combo(C::MinBfpRp, kOffsetCombos[2].items, C::MinBfpRpLabel, "Minimum BFP as RP", 13);
    combo(C::MaxBfpRp, kOffsetCombos[3].items, C::MaxBfpRpLabel, "Maximum BFP as RP", 15.75);
    combo(C::PhInning, kOffsetCombos[4].items, C::PhInningLabel, "Earliest Inn for PH", 18.5);

    label(C::AssignmentsTitle, "Assignments", 40, 28, 26, 1, kHeadingFont);
    label(C::RoleLabel, "Primary Role", 40, 30.15, 13);
    make(C::Role, K::ComboBox, kIndexCombos[0].items, 53, 30, 17, 1.5, 1);
    label(C::ReliefOrderLabel, "Relief Order", 40, 32.65, 13);
    make(C::ReliefOrder, K::ComboBox, kIndexCombos[1].items, 53, 32.5, 17, 1.5, 1);
    label(C::MaxErLabel, "Maximim ER", 40, 35.15, 13);
    make(C::MaxEr, K::ComboBox, kOffsetCombos[5].items, 53, 35, 9, 1.5, 1);
    for (C c : {C::Role, C::ReliefOrder, C::MaxEr})
        kPitchingOverrides.select(c, 0);
    make(C::Closer, K::CheckBox, "Closing Pitcher", 74, 30, 23, 1.5, 1);
    make(C::SetUp, K::CheckBox, "Set-Up Pitcher", 74, 32.5, 23, 1.5, 1);
    make(C::MopUp, K::CheckBox, "Mop-Up Pitcher", 74, 35, 23, 1.5, 1);
    make(C::NoSwing, K::CheckBox,
         "Prevent pitcher from swinging in a close game when sacrifice bunt attempt is possible", 40, 38.5, 57,
         1.5, 1, kSmallFont);
    for (C c : {C::Closer, C::SetUp, C::MopUp, C::NoSwing})
        kPitchingOverrides.setColors(c, kLightText, -1);

    make(C::BiographyPanel, K::Canvas, "", 99, 4.5, 50.25, 39, 1, 0);
    make(C::Storyboard, K::Picture, "", 100, 5.25, 48.25, 2.5, 1, 0);
    kPitchingOverrides.call(kit::setPicture, C::Storyboard, windowPicture("$STORYBOARD"));
    make(C::Biography, K::RichText, "", 100, 8, 48.25, 19.5, 1, kBioFont);
    if (gClassicSkin)
        kPitchingOverrides.setColors(C::Biography, kBioClassicText, kBioClassicBack);
    else
        kPitchingOverrides.setColors(C::Biography, kSkinPaneText, kBioSkinBack);
    label(C::HintsTitle, "", 100, 28, 48.25);
    make(C::Hints, K::MultiLineText, kHintStart, 100, 29.5, 48.25, 13.25, 1, kSmallFont);
    kit::setReadOnly(f, kPitchingOverrides.id(C::Hints), true);
    paneColours(C::Hints);

    // layer 2: the briefing over the middle and right columns
    label(C::BriefingTitle, "Briefing", 39, 4.75, 30, 2, kHeadingFont);
    make(C::Assessment, K::ListBox, "", 39, 6.5, 58.5, 36.5, 2, kSmallFont);
    kit::setOwnerDrawn(f, kPitchingOverrides.id(C::Assessment), true);
    paneColours(C::Assessment);
    label(C::AssessmentTitle, "Assessment", 100, 4.75, 30, 2, kHeadingFont);
    make(C::Narrative, K::MultiLineText, "", 100, 6.5, 48.25, 36.5, 2, kSmallFont);
    kit::setReadOnly(f, kPitchingOverrides.id(C::Narrative), true);
    paneColours(C::Narrative);

    kPitchingOverrides.enable(C::Workbench, moduleReady(moduleServices().workbench));
    kPitchingOverrides.enable(C::Reports, moduleReady(moduleServices().reports));
    kPitchingOverrides.displayLayer(1);
    st().shared.briefingOn = 0;
}

// ---- events ----------------------------------------------------------------------

const PersonnelWindow& window()
{
    // the form's start is the window's loading, its showing the window's start
    static const PersonnelWindow w = personnelWindowOf(
        kPitchingOverrides, C::Assessment, kSmallFont, {loaded, started, fill, closing, nullptr},
        {exitClicked, workbenchClicked, reportsClicked, chooserChanged, runAssessment});
    return w;
}

void events(int& cid, int& cmsg, int& cval, int& cancel)
{
    const C c = static_cast<C>(cid);
    if (cmsg == kit::EvMouseMove) {
        const std::string hint = hintOf(c);
        if (!hint.empty() && kPitchingOverrides.text(C::Hints) != hint)
            kPitchingOverrides.setText(C::Hints, hint);
    }
    if (personnelEvent(window(), st().shared, cid, cmsg, cval, cancel))
        return;
    const bool click = cmsg == kit::EvClick;
    switch (c) {
    case C::Active:
        if (click)
            activeClicked();
        break;
    case C::NoSwing:
        if (click)
            noSwingClicked();
        break;
    case C::SpHook:
    case C::RpHook:
    case C::Trouble:
    case C::Strength:
        if (cmsg == kit::EvChange)
            sliderMoved(c, cval);
        else if (cmsg == kit::EvTooltip)
            kit::setTooltipText(std::to_string(kPitchingOverrides.call(kit::sliderValue, c)));
        break;
    case C::MinBfpSp:
    case C::MaxBfpSp:
    case C::MinBfpRp:
    case C::MaxBfpRp:
    case C::PhInning:
    case C::MaxEr:
    case C::Role:
    case C::ReliefOrder:
        if (cmsg == kit::EvChange)
            comboChanged(c, cval);
        break;
    case C::Closer:
    case C::SetUp:
    case C::MopUp:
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
} // namespace pitching_overrides_cpp

int pitchingOverridesSlot()
{
    using namespace pitching_overrides_cpp;
    return st().slot;
}

const std::vector<int>& pitchingOverridesChooserSlots()
{
    using namespace pitching_overrides_cpp;
    return st().chooserSlots;
}

void FORM5_Display(const std::string& parent)
{
    using namespace pitching_overrides_cpp;
    if (kit::formExists(kPitchingOverrides.name())) {
        kPitchingOverrides.post(C::Form, kit::EvPosted, 0);
        return;
    }
    st().slot = -1;
    st().fadeStarted = false;
    kit::allowLoadingEvents(true);
    kit::formCreate(kPitchingOverrides.name(), "Pitching Roster Overrides", 0, 0, 150, 44, "^_CRZ", parent);
}

WindowRoute pitchingOverridesWindow()
{
    using namespace pitching_overrides_cpp;
    return {kPitchingOverrides.name(), design, events, FORM5_Display};
}
