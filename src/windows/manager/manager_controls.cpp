// The manager controls FORM4: its design, the event dispatch with the fixed
// tooltips, and the owner-drawn tab strip with what a tab switch does.
#include "windows/manager/manager_controls.h"

#include <algorithm>
#include <map>
#include <vector>

#include "frame/dispatch.h"
#include "frame/globals.h"
#include "frame/skins.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/draw.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/input.h"
#include "kit/ownerdraw.h"
#include "leaguedata/leaguearrays.h"
#include "platform/strings.h"
#include "ui/logos.h"
#include "ui/pictures.h"
#include "windows/community/join_league.h"
#include "windows/manager/manager_controls_controls.h"
#include "windows/manager/manager_controls_state.h"
#include "windows/manager/manager_listpaint.h"
#include "windows/manager/manager_tab_lineups_controls.h"
#include "windows/manager/manager_tab_rotation.h"
#include "windows/manager/manager_tab_trades.h"
#include "windows/manager/manager_tabs.h"
#include "windows/portal/main_window_controls.h"
#include "windows/reports/statistical_reports_controls.h"

namespace manager_controls_cpp {
namespace {

using C = ManagerControlsControl;

// Fixed tooltips, by control.
const std::map<int, const char*>& fixedTooltips()
{
    static const std::map<int, const char*> tips = [] {
        std::map<int, const char*> t = {
            {1855, "Save Changes and Exit"},
            // rotation planner
            {100, "Drag eligible pitchers here!"},
            {105, "Use a Standard 3 - 5 Man Rotation"},
            {110, "Use an Extended (6 - 11 Man) Rotation"},
            {115, "Slide to Adjust Rotation Depth"},
            {140, "Move #1 slot to the top of the planner?"},
            {155, "Drag Eligible Pitchers into starting rotation"},
            // pitching
            {200, "Change individual control for a member of your pitching staff"},
            {340, "Click player lines to access overrides"},
            // hitting / defense
            {385, "Change individual controls for a member of your batting roster"},
            {430, "Click player lines to access overrides"},
            // lineup planner
            {555, "Previous Day"},
            {560, "Next Day"},
            {700, "Erase lineup for the selected split"},
            {720, "Tries to give your players equal playing time in accordance| with their real-life playing time|"},
            {725, "Slide to change season date"},
            {735, "Erase the lineup for the selected day only"},
            {965, "This is a diagnostic pass/fail itemized by date"},
            {985, "Refresh Spilt Plan Lineup in the Visualizer Window"},
            {990, "Refresh Daily Plan Lineup in the Visualizer Window"},
            // reserve roster
            {1145, "Toggle Career Mode On/Off"},
            {1175, "Click here to find pool options"},
            {1180, "Cancel Action"},
            {1185, "Select a Player"},
            {1205, "Press button above to search for pool options"},
            // waiver wire
            {1340, "Specify how many Spot Starters to get"},
            {1345, "Specify how many Relivers to get"},
            {1350, "Specify how many Odds/Ends Pitchers to get"},
            {1375, "Drag players here to acquire."},
            {1400, "Specify how many Catcher to get"},
            {1410, "Specify how many First Basemen to get"},
            {1420, "Specify how many Second Basemen to get"},
            {1430, "Specify how many Third Basemen to get"},
            {1440, "Specify how many Shortstops to get"},
            {1450, "Specify how many Outfielders to get"},
            {1460, "Specify how many Odds/Ends Batters to get"},
            {1465, "View players currently on the waiver wire."},
            {1470, "Access to additional players when a league grants special rights to new members."},
            {1485, "Drag any players you want to acquire onto your selection list."},
            // draft planner
            {1500, "Sort Alphabetically"},
            {1505, "Sort by Value"},
            {1510, "Select a Player Pool"},
            {1520, "Show All Players in this Pool"},
            {1525, "Show only Left-Handed Players in this Pool"},
            {1530, "Show only Right-Handed Players in this Pool"},
            {1535, "Apply Regular Draft Layer"},
            {1540, "Apply Supplemental Draft Layer"},
            {1545, "Select units you are making available for the Supplemental Draft"},
            {1680, "Functions uniquely for each draft iteration and bypasses diagnostic checking."},
            {1695, "You can drag these players directly onto your draft card! Click database icon to see stats!"},
            {1700, "View draft picks"},
            {1705, "Erase Draft Card"},
            {1710, "Tell sim not to draft more players!"},
            {1715, "Print Draft Card"},
            {1720, "Draft Archive"},
            {1725, "Erase Tags"},
            {1730, "Drafting Tips"},
            // trade negotiator
            {1765, "Scans for offers and trade updates for this league."},
            {1780, "Design a Trade Offer"},
        };
        // the draft pool limit sliders 1550, 1555 and 1565 to 1605
        for (int c : {1550, 1555, 1565, 1570, 1575, 1580, 1585, 1590, 1595, 1600, 1605})
            t[c] = "Set draft limit on players from currently-selected currently pool!";
        // the handler of these sets a text that depends on the control's value
        for (int c : {120, 185, 400, 405, 410, 455, 460, 465, 470, 475, 480, 485, 490, 495, 605, 610, 740, 745, 755,
                      970, 995, 1335})
            t[c] = "";
        return t;
    }();
    return tips;
}

// The tab layers stretched with the window by the form: their control numbers.
struct FollowingTab {
    int layer, first, last;
};
constexpr FollowingTab kFollowingTabs[] = {
    {1, 100, 175}, {2, 180, 360}, {3, 365, 535}, {4, 540, 1135}, {6, 1215, 1325},
};

void buildTab(int tab);

// The window's controls, in number order.
std::vector<int> presentControls()
{
    std::vector<int> ids;
    for (int c : kit::controlIds(kManagerControls.name()))
        if (c >= 1 && c < kForm4ControlBound)
            ids.push_back(c);
    return ids;
}

void displayTab(int tab)
{
    form4State().shownLayer = tab;
    kManagerControls.displayLayer(tab);
}

void design()
{
    const std::string f = kManagerControls.name();
    form4DefineFonts();
    // painted surfaces first: the controls above them are created later
    kManagerControls.create(C::Backdrop, kit::ControlKind::Canvas, "", 0, 1.5, 126.625, 44);
    kManagerControls.create(C::Banner, kit::ControlKind::Canvas, "", 0, 1.375, 126.625, 4.75);
    // the tab the window opens on; the others are made on their first showing
    form4State().builtTabs = 0;
    buildTab(1);
    kManagerControls.create(C::Logo, kit::ControlKind::Canvas, "", 110, 1.8125, 15, 3.75);
    kManagerControls.setColors(C::Logo, 0, 0);
    kManagerControls.create(C::Exit, kit::ControlKind::PictureButton, "", 0.625, 1.875, 6, 3);
    kManagerControls.call(kit::setPicture, C::Exit, joinWindowPicture("$NEWEXIT"));
    kManagerControls.setTooltip(C::Exit, "Save Changes and Exit");
    kManagerControls.create(C::Title, kit::ControlKind::Label, "Pitching Rotation", 38.625, 2.1875, 48.75, 2.6875, 0,
                            "^CI");
    // light on the banner, which shows through
    kManagerControls.setColors(C::Title, 15, -1);
    kManagerControls.setFont(C::Title, kForm4TitleFont);
    kManagerControls.create(C::Legend, kit::ControlKind::Canvas, "", 29, 45.5, 98, 1.5);
    kManagerControls.create(C::DropWaived, kit::ControlKind::CheckBox, "Drop W,T players next sim event", 0.25,
                            45.5, 28.75, 1.5);
    kManagerControls.setColors(C::DropWaived, 0, 15);
    kManagerControls.setFont(C::DropWaived, kForm4SmallFont);
    kManagerControls.create(C::Tabs, kit::ControlKind::TabStrip, "", 0, 0, 127, 1.5, 0, "OT");
    for (const std::string& c : splitText(managerTabCaptions(), '|'))
        kManagerControls.addItem(C::Tabs, c);
    kManagerControls.setColors(C::Tabs, 32, 36);
    kManagerControls.setFont(C::Tabs, kForm4TabFont);
    kit::setOwnerDrawn(f, kManagerControls.id(C::Tabs), true);
    for (C c : {C::Backdrop, C::Banner, C::Logo, C::Legend})
        kManagerControls.call(kit::canvasClear, c);
    displayTab(1);
}

} // namespace
} // namespace manager_controls_cpp

bool form4TabBuilt(int tab) { return tab >= 1 && tab <= 9 && (form4State().builtTabs & (1u << tab)) != 0; }

void form4ForgetTabs()
{
    Form4State& st = form4State();
    for (int tab = 1; tab <= 9; ++tab) {
        std::vector<int>& mine = st.tabControls[static_cast<size_t>(tab)];
        for (int c : mine)
            kit::controlDestroy(kManagerControls.name(), c);
        mine.clear();
    }
    st.builtTabs = 0;
    st.paintedTabs = 0;
}

void form4BuildTab(int tab)
{
    using namespace manager_controls_cpp;
    // only in the window's own form, once its design made the tab strip
    if (kit::formExists(kManagerControls.name()) && kManagerControls.exists(C::Tabs))
        buildTab(tab);
}

namespace manager_controls_cpp {
namespace {

void buildTab(int tab)
{
    const ManagerTab* t = managerTab(tab);
    if (!t || form4TabBuilt(tab))
        return;
    Form4State& st = form4State();
    st.builtTabs |= 1u << tab;
    // made hidden: a control made on a shown window would be shown and
    // painted at once, each on its own
    kit::hideLayer(kManagerControls.name(), tab);
    const std::vector<int> before = presentControls();
    t->design(t->layer);
    // what the making added is the tab's, to be taken down with it
    std::vector<int>& mine = st.tabControls[static_cast<size_t>(tab)];
    mine.clear();
    for (int c : presentControls())
        if (!std::binary_search(before.begin(), before.end(), c))
            mine.push_back(c);
    // the tabs that do not place themselves follow the window's size (the
    // window opens wider than the 127 columns they are designed for)
    for (const FollowingTab& ft : kFollowingTabs)
        if (ft.layer == tab) {
            form4RememberLayer(ft.layer, ft.first, ft.last);
            form4FitLayer(ft.layer);
        }
    // the new controls (and those of the layers a tab keeps hidden) are seen
    // only while their layer is the one shown
    kManagerControls.displayLayer(st.shownLayer);
}

} // namespace
} // namespace manager_controls_cpp

std::string form4FixedTooltip(int control)
{
    using namespace manager_controls_cpp;
    const auto& tips = fixedTooltips();
    auto it = tips.find(control);
    return it == tips.end() ? std::string() : std::string(it->second);
}

void FORM4_Events(int& cid, int& cmsg, int& cval, int& cancel)
{
    using namespace manager_controls_cpp;
    if (cid == 0) {
        Form4_FormEvents(cid, cmsg, cval, cancel);
        return;
    }
    if (cmsg == kit::EvTooltip && fixedTooltips().count(cid))
        kit::setTooltipText(form4FixedTooltip(cid));
    switch (static_cast<C>(cid)) {
    case C::Exit:
        Form4_ExitButton(cid, cmsg, cval, cancel);
        return;
    case C::Tabs:
        Form4_Tabs_Events(cid, cmsg, cval, cancel);
        if (cmsg == kit::EvOwnerDraw)
            Form4_Tabs_Draw(cval, 0);
        else if (cmsg == kit::EvEraseBackground)
            Form4_Tabs_EraseBg(cancel);
        return;
    default:
        break;
    }
    for (const ManagerTab& t : managerTabs())
        if (t.events(cid, cmsg, cval, cancel))
            return;
    // controls without a handler (the check box, the labels) reach the form
    // routine, which acts on control 0 only
    Form4_FormEvents(cid, cmsg, cval, cancel);
}

void Form4_Tabs_Events(int& cid, int& cmsg, int& cval, int& cancel)
{
    using namespace manager_controls_cpp;
    (void)cid;
    (void)cancel;
    if (cmsg == kit::EvShown) {
        form4State().logoPath = teamLogoFile(gLeague.gMyTeam);
        return;
    }
    if (cmsg == kit::EvChange) {
        // the strip counts its tabs from 0, the layers from 1
        const int tab = cval + 1;
        kManagerControls.post(C::Tabs, kit::EvPosted, tab);
        form4LayerFill(tab);
        return;
    }
    if (cmsg != kit::EvPosted)
        return;
    const int tab = cval;
    form4BuildTab(tab);
    if (const ManagerTab* t = managerTab(tab))
        kManagerControls.setText(C::Title, t->title);
    if (tab == 1 && kRotationTab.exists(RotationControl::Message)) {
        const DiagnosticsResult r = diagnostics(2, 0, 0);
        kRotationTab.setText(RotationControl::Message, fieldOfText(r.text, 1, '|'));
        // the rule may have changed the type and the next starter
        rotationTabRefresh();
    } else if (tab == 4 && kLineupPlanner.exists(LineupControl::ClearSplit)) {
        kit::setFocus(kLineupPlanner.name(), kLineupPlanner.id(LineupControl::ClearSplit));
    } else if (tab == 9 && kTradeTab.exists(TradeTabControl::Scan)) {
        kit::setFocus(kTradeTab.name(), kTradeTab.id(TradeTabControl::Scan));
    }
    if (managerTab(tab))
        displayTab(tab);
    paintHeader();
}

void Form4_Tabs_Draw(int item, int textMode)
{
    using namespace manager_controls_cpp;
    (void)textMode; // the window always prints its captions across
    const kit::OwnerDrawItem* d = kit::ownerDrawItem();
    if (!d || !d->surface || item < 0)
        return;
    kit::Surface& s = *d->surface;
    const bool classic = gClassicSkin != 0;
    const int selectedTab = kManagerControls.selected(C::Tabs);
    const bool selected = item == selectedTab;
    const int base = selected ? (classic ? 746 : 752) : (classic ? 760 : 766);
    auto e = [&](int k) { return static_cast<kit::Colour>(kit::colorValue(base + k - 1)); };
    const int w = d->width, h = d->height;
    s.fill(0, 0, w, h, e(1));
    s.fill(1, 1, w - 1, 4, e(2));
    s.line(1, 0, w - 1, 0, e(6));
    s.line(0, 2, 0, h - 2, e(5));
    s.line(w - 1, 2, w - 1, h - 2, e(5));
    if (selected) {
        s.line(1, h - 1, w - 1, h - 1, e(3));
        s.line(2, h - 1, w - 2, h - 1, e(4));
    } else {
        s.line(1, h - 1, w - 1, h - 1, e(5));
    }
    const std::vector<std::string> captions = splitText(managerTabCaptions(), '|');
    const std::string caption = item < static_cast<int>(captions.size()) ? captions[static_cast<size_t>(item)] : "";
    kit::Colour text = 0;
    if (selected) {
        const kit::Colour ground = classic ? kit::rgb(36, 30, 22) : kit::rgb(28, 34, 42);
        s.fill(2, 5, w - 2, h - 1, ground);
        text = classic ? kit::rgb(245, 231, 190) : kit::rgb(245, 245, 238);
    } else {
        text = static_cast<kit::Colour>(kit::colorValue(classic ? 758 : 759));
    }
    kit::TextBox box;
    box.align = kit::Align::Centre;
    s.text(0, 0, w, h, caption, text, kit::controlFont(kManagerControls.name(), kManagerControls.id(C::Tabs)), box);
}

void Form4_Tabs_EraseBg(int& cancel)
{
    if (const kit::OwnerDrawItem* d = kit::ownerDrawItem(); d && d->surface)
        d->surface->fill(0, 0, d->width, d->height,
                         gClassicSkin != 0 ? kit::rgb(36, 30, 22) : kit::rgb(28, 34, 42));
    cancel = 1;
}

bool managerTabShown(ManagerTabLayer tab)
{
    using namespace manager_controls_cpp;
    return kit::formExists(kManagerControls.name()) && kManagerControls.selected(C::Tabs) == static_cast<int>(tab) - 1;
}

void refillManagerTab(ManagerTabLayer tab)
{
    using namespace manager_controls_cpp;
    kManagerControls.post(C::Tabs, kit::EvChange, static_cast<int>(tab) - 1);
}

void form4ShowTab(int tab)
{
    using namespace manager_controls_cpp;
    const ManagerTab* t = managerTab(tab);
    if (!t || !kit::formExists(kManagerControls.name()))
        return;
    form4BuildTab(tab);
    displayTab(tab);
    kManagerControls.select(C::Tabs, tab - 1);
    kManagerControls.setText(C::Title, t->title);
    // filled as a click on its tab fills it: a tab made here would show its
    // design's placeholders, one made before what it showed then
    form4LayerFill(tab);
}

void FORM4_Display(const std::string& parent)
{
    // the header's pictures (the banner, and the own team's badge or the
    // badge's template without one) are read and decoded on a worker while
    // the window is designed
    if (!kit::formExists(kManagerControls.name())) {
        const std::string logo = teamLogoFile(gLeague.gMyTeam);
        prefetchPictureFiles({nb_prog_loc + "skn\\mgrsuite.jpg",
                              pictureFileExists(logo) ? logo : nb_prog_loc + "skn\\logo-template.png"});
    }
    // Owned by the main window: it stays over it whatever the owner clicks (a
    // window manager keeps an owned window above its owner; without one the
    // program raises the owned windows after the window pressed), so a click
    // on the main window never hides it with its unsent changes behind
    const std::string owner =
        !parent.empty() ? parent : kit::formExists(kMainWindow.formName()) ? kMainWindow.formName() : std::string();
    kit::allowLoadingEvents(true);
    kit::formCreate(kManagerControls.name(), "Manager Controls - Player Personnel", 0, 0, 127, 47, "_CDKZ", owner);
}

void openManagerControls()
{
    const std::string f = kManagerControls.name();
    // the statistical reports window goes behind the manager controls
    if (kit::formExists(kStatisticalReports.name()))
        kit::formLower(kStatisticalReports.name());
    // minimised, they are shown again, in front
    if (kit::formExists(f) && kit::formMinimised(f))
        kit::formMinimise(f, false);
    // creating a form that exists brings it to the front
    FORM4_Display("");
}

WindowRoute managerControlsWindow()
{
    using namespace manager_controls_cpp;
    return {kManagerControls.name(), design, FORM4_Events, FORM4_Display};
}
