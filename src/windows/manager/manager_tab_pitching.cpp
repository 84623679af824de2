// The manager controls FORM4: the tab layer of the pitching roster (layer 2):
// the staff, set-up, closer and mop-up panels and the staff list with the
// overrides at a glance.
#include "windows/manager/manager_tab_pitching.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engines/rules/counts.h"
#include "engines/rules/layerfill.h"
#include "frame/skins.h"
#include "frame/startup.h"
#include "frame/tables.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/cursors.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/input.h"
#include "kit/listview.h"
#include "kit/ownerdraw.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/playerdb.h"
#include "leaguedata/propertykey.h"
#include "leaguedata/teamnames.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "ui/canvas.h"
#include "ui/listview.h"
#include "ui/module_services.h"
#include "ui/statusimages.h"
#include "windows/manager/manager_controls.h"
#include "windows/manager/manager_controls_controls.h"
#include "windows/manager/workbench_key.h"
#include "windows/manager/manager_rowpaint.h"
#include "windows/manager/manager_tab_rotation.h"
#include "windows/manager/manager_tabs.h"
#include "windows/personnel/pitching_overrides.h"

namespace manager_tab_pitching_cpp {
namespace {

using P = PitchingControl;

// Header slot of the staff list.
constexpr int kStaffSlot = 1;
constexpr int kStaffRows = 20;
// The pitching overrides window.
const char* const kOverridesForm = "FORM5";

// Icons of image list 1.
constexpr int kIconWorkbench = 10, kIconInjured = 5, kIconUnsigned = 9, kIconWaivable = 6, kIconReleased = 7,
              kIconTraded = 8;

// Staff list columns.
constexpr int kColWorkbench = 0, kColActive = 1;

std::string f() { return kPitchingTab.name(); }

std::vector<int>& chooserSlots()
{
    static std::vector<int> slots;
    return slots;
}

std::string staffColumns()
{
    return std::string("D{3}{C}|S{3}{L}|PITCHER{17}{L}|T{4}{C}|{2}{L}|CAP{7}{R}| {2}| {2}| {2}| {2}|") +
           (gLeague.gCustomLeague != 0 ? "PRIME-ROLE{11}{C}" : "POOL{7}{C}") + "|YEAR{6}{C}|HLX ERA{11}{C}" +
           "|ASSIGN{10}{C}|RP ORDER{11}{C}|TRBL{7}{C}|BFSP-MIN{10}{C}|BFSP-MAX{10}{C}|BFRP-MIN{10}{C}|BFRP-MAX{10}{C}" +
           "|PHINN{8}{C}|SPHK{6}{C}|RPHK{6}{C}|STR{6}{C}|PITCHER{100}{L}";
}

std::string atLeastOne(int v) { return v < 1 ? std::string("-") : numText(v); }

std::string reliefOrder(int v)
{
    switch (v) {
    case 1:
        return "Long, A";
    case 2:
        return "Long, B";
    case 3:
        return "Short, A";
    case 4:
        return "Short, B";
    case 5:
        return "Short, C";
    default:
        return " - ";
    }
}

std::string assignment(int s)
{
    const LeagueData& d = gLeague;
    const int role = d.gRosterPitcherRole.value(s);
    std::string text = role == 1 ? "SP" : role == 2 ? "RP" : "U";
    if (s == d.gMopUpSlot)
        text += ",MU";
    if (s == d.gSetUpSlot)
        text = "RP,SU";
    if (s == d.gCloserSlot)
        text = "RP,CL";
    return text;
}

void setActiveRosterText()
{
    kPitchingTab.setText(P::ActiveRoster, "Active Roster Size:" + numText(countActiveRoster()));
}

void openOverrides()
{
    if (kit::formExists(kOverridesForm)) {
        kit::formMinimise(kOverridesForm, false);
        // the open window refills for the pitcher now selected
        kit::post(kOverridesForm, 0, kit::EvPosted, 0);
        return;
    }
    FORM5_Display("Form4");
}

// The workbench key of a pitcher of the own team.
std::string workbenchKey(int s) { return workbenchPlayerKey(2, gLeague.gMyTeam, 2, s); }

void staffClick(int r)
{
    LeagueData& d = gLeague;
    const int me = d.gMyTeam;
    if (r < 0 || r > d.prLimit || d.gPitcherName.value(me, r) == "OPEN")
        return;
    const int column = kPitchingTab.call(kit::lvClickedColumn, P::Staff);
    if (column == kColWorkbench) {
        const auto& workbench = moduleServices().workbench;
        if (!moduleReady(workbench))
            return;
        gSelPitcherSlot = r;
        gWorkbenchTeam = me;
        workbench("", workbenchKey(r));
    } else if (column == kColActive) {
        if (d.gPitcherContract.value(me, 2, r) <= 0)
            return;
        const int flag = d.gRosterPitcherActive.value(r);
        if (flag != 0 && flag != 1)
            return;
        d.gRosterPitcherActive.set(r, 1 - flag);
        Form4_RotationEligibleFill();
        kPitchingTab.call(kit::lvSetCellImage, P::Staff, r, kColActive, 1 - flag + 3);
        setActiveRosterText();
    } else {
        gSelPitcherSlot = r;
        kPitchingTab.call(kit::lvSelectRow, P::Staff, r);
        openOverrides();
    }
}

void chooserChanged(int item)
{
    const std::vector<int>& slots = chooserSlots();
    if (item < 0 || item >= static_cast<int>(slots.size()))
        return;
    gSelPitcherSlot = slots[static_cast<size_t>(item)];
    openOverrides();
}

// One combo of a role panel: its caption above it and the bullpen setting it
// stores (stored = item x scale + offset).
struct RoleCombo {
    P label;
    const char* caption;
    P combo;
    int setting, scale, offset;
};

// The panels of the three relief roles: each a title, up to four combos under
// their captions and the "extra work" box, with the bullpen settings they store.
struct RolePanel {
    PitcherRole role;
    P panel, title;
    const char* noneTitle;
    double panelX, panelWidth, x, width;
    std::vector<RoleCombo> combos;
    P extra;
    const char* extraText;
    int extraSetting;
    double extraRow;
};

const std::vector<RolePanel>& rolePanels()
{
    static const std::vector<RolePanel> panels = {
        {PitcherRole::SetUp, P::SetUpPanel, P::SetUpTitle, "Set-Up (None Chosen)", 32, 30.5, 33, 28.5,
         {{P::SetUpInningLabel, "Earliest Inning to Enter", P::SetUpInning, 13, 1, 0},
          {P::SetUpBumpsLabel, "Set-Up Bumps SP when SP yields...", P::SetUpBumps, 14, 1, 0}},
         P::SetUpExtra, "Set-Up gets extra work if rested", 15, 15.125},
        {PitcherRole::Closer, P::CloserPanel, P::CloserTitle, "Closer (None Chosen)", 63.25, 31.5, 64.25, 29.5,
         {{P::CloserEntryLabel, "Earliest Point of Entry", P::CloserEntry, 11, 1, 0},
          {P::CloserBattersLabel, "Maximum Batters Faced", P::CloserBatters, 12, 1, 0},
          {P::CloserNonSaveLabel, "May closer enter a non-save situation?", P::CloserNonSave, 10, 1, 3},
          {P::CloserTiedLabel, "May closer enter when tied or trailing?", P::CloserTied, 9, 1, 0}},
         P::CloserExtra, "Closer gets extra work if rested", 3, 21.25},
        {PitcherRole::MopUp, P::MopUpPanel, P::MopUpTitle, "Mop-Up (None Chosen)", 95.5, 30.75, 96.5, 28.75,
         {{P::MopUpInningLabel, "Earliest Inning to Enter", P::MopUpInning, 4, 1, 1},
          {P::MopUpRunsLabel, "Enters only when losing by at least...", P::MopUpRuns, 5, 1, 1},
          {P::MopUpIgnoreLabel, "Ignore if opponent is worse than...", P::MopUpIgnore, 6, 25, 200}},
         P::MopUpExtra, "Mop-Up gets extra work if rested", 7, 18.25},
    };
    return panels;
}

const RolePanel* rolePanelOf(PitcherRole role)
{
    for (const RolePanel& r : rolePanels())
        if (r.role == role)
            return &r;
    return nullptr;
}

// The staff's own box: "SP can pitch the 10th inning".
constexpr int kTenthInningSetting = 8;

// Stores a combo's item; false for a control that is not a role combo.
bool storeCombo(P c, int item)
{
    for (const RolePanel& r : rolePanels())
        for (const RoleCombo& m : r.combos)
            if (m.combo == c) {
                if (item >= 0)
                    gLeague.gBullpenSetting.set(m.setting, static_cast<int16_t>(item * m.scale + m.offset));
                return true;
            }
    return false;
}

// Stores a box's state; false for a control that is not one of the boxes.
bool storeCheck(P c, bool on)
{
    int setting = c == P::TenthInning ? kTenthInningSetting : -1;
    for (const RolePanel& r : rolePanels())
        if (r.extra == c)
            setting = r.extraSetting;
    if (setting < 0)
        return false;
    gLeague.gBullpenSetting.set(setting, static_cast<int16_t>(on ? 1 : 0));
    return true;
}

std::string pitchTendencyTip(int v)
{
    if (v == 0)
        return "0 / 9 (Never)";
    if (v == 5)
        return "5 / 9 (Normal)";
    if (v == 9)
        return "9 / 9 (Often)";
    return std::to_string(v) + " / 9";
}

void paintActiveRoster()
{
    form4ActiveRosterBarPaint(f(), kPitchingTab.id(P::ActiveRoster),
                              "Active Roster Size:" + numText(countActiveRoster()));
}

void staffMouseMove(int value)
{
    form4ListPointer(f(), kPitchingTab.id(P::Staff), kit::placeX(value), {17, 16}, 15);
}

} // namespace
} // namespace manager_tab_pitching_cpp

const std::vector<int>& pitchingChooserSlots()
{
    using namespace manager_tab_pitching_cpp;
    return chooserSlots();
}

PitchingControl roleTitleControl(PitcherRole role)
{
    using namespace manager_tab_pitching_cpp;
    const RolePanel* r = rolePanelOf(role);
    return r ? r->title : PitchingControl{};
}

std::vector<PitchingControl> rolePanelControls(PitcherRole role)
{
    using namespace manager_tab_pitching_cpp;
    std::vector<PitchingControl> controls;
    if (const RolePanel* r = rolePanelOf(role)) {
        for (const RoleCombo& c : r->combos)
            controls.push_back(c.combo);
        controls.push_back(r->extra);
    }
    return controls;
}

void pitchingChooserFill()
{
    using namespace manager_tab_pitching_cpp;
    if (!kPitchingTab.exists(P::Chooser))
        return;
    const LeagueData& d = gLeague;
    std::vector<int>& slots = chooserSlots();
    slots.clear();
    kPitchingTab.clearItems(P::Chooser);
    int chosen = -1;
    for (int s = 0; s <= d.prLimit && s <= kPitcherSlotBound; ++s) {
        const std::string name = d.gPitcherName.value(d.gMyTeam, s);
        if (name == "OPEN")
            continue;
        // an item stands for its own slot, whatever "OPEN" slots lie before it
        if (s == gSelPitcherSlot)
            chosen = static_cast<int>(slots.size());
        slots.push_back(s);
        kPitchingTab.addItem(P::Chooser, name);
    }
    kPitchingTab.select(P::Chooser, chosen);
}

void Form4_PitchingRosterFill()
{
    using namespace manager_tab_pitching_cpp;
    form4BuildTab(static_cast<int>(ManagerTabLayer::Pitching)); // the personnel windows refill it from outside
    if (!kPitchingTab.exists(P::Staff))
        return;
    const LeagueData& d = gLeague;
    const int me = d.gMyTeam;
    const std::string form = f();
    const int id = kPitchingTab.id(P::Staff);
    kit::lvSetRedraw(form, id, false);
    kit::lvClear(form, id);
    kit::lvReserve(form, id, 19);
    for (int s = 0; s <= d.prLimit && s <= kPitcherSlotBound; ++s) {
        const std::string name = d.gPitcherName.value(me, s);
        const std::string number = zeroPadded(s + 1, 2) + "-";
        if (name == "OPEN") {
            kit::lvAddRow(form, id, {"", "", number});
            continue;
        }
        const auto status = [&](int a, int b) { return d.gPitcherCondition.value(me, s, a, b); };
        const auto contract = [&](int field) { return d.gPitcherContract.value(me, field, s); };
        std::string lightText, lightCode;
        if (const auto& light = moduleServices().usageLight; moduleReady(light)) {
            const std::string l = light(me, d.gPitcherPool.value(me, s),
                                        static_cast<float>(d.gPitcherRealPlay.value(me, s)), contract(1), "");
            lightCode = fieldOfText(l, 1, ',');
            lightText = fieldOfText(l, 2, ',');
        }
        const int capacity = static_cast<int>(std::lround(100.0 * status(1, 2)));
        const int dbId = d.gPitcherDbId.value(me, s);
        const bool career = hasCareerMark(name);
        const std::vector<std::string> cells = {
            "",
            "",
            number + name,
            d.gPitcherThrows.value(me, s),
            lightText,
            numText(capacity) + "%",
            "",
            "",
            "",
            "",
            slotPositionLabel(1, me, s),
            career ? std::string("CAR") : zeroPadded(db2Get(dbId, 2), 4),
            gEraRange.value(d.gPitcherEra.value(me, s)),
            assignment(s),
            reliefOrder(d.gRosterReliefOrder.value(s)),
            numText(d.gRosterTroubleHook.value(s)),
            atLeastOne(d.gRosterMinBfpSp.value(s)),
            atLeastOne(d.gRosterMaxBfpSp.value(s)),
            atLeastOne(d.gRosterMinBfpRp.value(s)),
            atLeastOne(d.gRosterMaxBfpRp.value(s)),
            atLeastOne(d.gRosterPhInning.value(s)),
            numText(d.gRosterSpHook.value(s)),
            numText(d.gRosterRpHook.value(s)),
            numText(d.gRosterReliefStrength.value(s)),
            name,
        };
        const int row = kit::lvAddRow(form, id, cells);
        kit::lvSetCellImage(form, id, row, 0, kIconWorkbench);
        kit::lvSetCellImage(form, id, row, 1, d.gRosterPitcherActive.value(s) + 3);
        if (!trimBlanks(lightCode).empty())
            kit::lvSetCellImage(form, id, row, 4, static_cast<int>(valText(lightCode)));
        if (status(1, 0) == 1 && capacity < 100)
            kit::lvSetCellImage(form, id, row, 5, kIconInjured);
        if (contract(0) == 0 && leagueFlagSet(gLeague, 16) && leagueFlagSet(gLeague, 22))
            kit::lvSetCellImage(form, id, row, 6, kIconUnsigned);
        if (status(2, 0) == 1 && status(0, 0) == 0 &&
            ((contract(0) > 0 && contract(5) == 0 && leagueFlagSet(gLeague, 13)) ||
             ((contract(2) == 2 || contract(2) == 3) && leagueFlagSet(gLeague, 21))))
            kit::lvSetCellImage(form, id, row, 7, kIconWaivable);
        if (status(2, 0) == 2 && contract(0) + contract(1) + contract(2) == 0)
            kit::lvSetCellImage(form, id, row, 8, kIconReleased);
        if (status(0, 0) == 1)
            kit::lvSetCellImage(form, id, row, 9, kIconTraded);
    }
    while (kit::lvRowCount(form, id) < kStaffRows)
        kit::lvAddRow(form, id, {"", "", ""});
    kit::lvSetRedraw(form, id, true);
}

void designPitchingTab(int layer)
{
    using namespace manager_tab_pitching_cpp;
    using kit::ControlKind;
    const std::string form = f();
    auto make = [&](P c, ControlKind kind, const std::string& text, double x, double y, double w, double h) {
        kPitchingTab.create(c, kind, text, x, y, w, h, layer);
    };
    const double top = 6.5, panelHeight = 16.5;
    // the panels first: their controls stand over them
    make(P::StaffPanel, ControlKind::Canvas, "", 0.75, top, 30.5, panelHeight);
    for (const RolePanel& r : rolePanels())
        make(r.panel, ControlKind::Canvas, "", r.panelX, top, r.panelWidth, panelHeight);

    const auto label = [&](P c, const std::string& text, double x, double y, double w) {
        make(c, ControlKind::Label, text, x, y, w, 1.125);
        kPitchingTab.setColors(c, 15, -1);
    };
    const auto combo = [&](P c, double x, double y, double w) { make(c, ControlKind::ComboBox, "", x, y, w, 1.625); };
    const auto check = [&](P c, const std::string& text, double x, double y, double w, double h) {
        make(c, ControlKind::CheckBox, text, x, y, w, h);
        kPitchingTab.setColors(c, 15, -1);
    };
    const auto title = [&](P c, const std::string& text, double x, double w) {
        make(c, ControlKind::Label, text, x, top + 0.375, w, 1.5);
        kPitchingTab.setColors(c, 15, -1);
        kPitchingTab.setFont(c, 782);
    };

    // the staff
    double x = 1.75, w = 28.5;
    title(P::StaffTitle, "Pitching Roster", x, w);
    label(P::ChooserLabel, "Player Adjustment Overrides", x, 8.75, w);
    combo(P::Chooser, x, 9.875, w);
    kPitchingTab.setTooltip(P::Chooser, "Change individual control for a member of your pitching staff");
    label(P::WalkLabel, "Intentional Walk Tendency", x, 11.875, w);
    make(P::WalkTendency, ControlKind::Slider, numText(gLeague.gPitchTendency1), x, 13, w, 1.75);
    // the tip follows the value (the tooltip request answers it)
    kPitchingTab.setTooltip(P::WalkTendency, pitchTendencyTip(gLeague.gPitchTendency1));
    check(P::TenthInning, "SP can pitch the 10th inning\nif throwing an exceptional game", x, 15.125, w, 2.5);
    make(P::ActiveRoster, ControlKind::Label, "", x, 18.25, w, 1.75);
    kit::setOwnerDrawn(form, kPitchingTab.id(P::ActiveRoster), true);

    // the relief roles, each a title, its combos under their captions and its box
    for (const RolePanel& r : rolePanels()) {
        title(r.title, r.noneTitle, r.x, r.width);
        double row = 8.75;
        for (const RoleCombo& c : r.combos) {
            label(c.label, c.caption, r.x, row, r.width);
            combo(c.combo, r.x, row + 1.125, r.width);
            row += 3.125;
        }
        check(r.extra, r.extraText, r.x, r.extraRow, r.width, 1.25);
    }

    // the staff list
    make(P::Caption, ControlKind::Label, "Pitching Roster Overrides At-A-Glance", 0.75, 23.375, 125.5, 1.25);
    kit::setOwnerDrawn(form, kPitchingTab.id(P::Caption), true);
    const std::string columns = staffColumns();
    make(P::Staff, ControlKind::ListView, columns, 0.75, 24.625, 125.5, 20.5);
    const int id = kPitchingTab.id(P::Staff);
    setColumnAlignment(kStaffSlot, columns);
    kit::lvSetImageList(form, id, kStatusImageList);
    kit::lvSetOwnerDraw(form, id, true);
    kit::lvSetRowHeight(form, id, form4RowHeight());
    listViewHeaderSubclass(form, id, kStaffSlot);
    listViewHeaderRedraw(form, id);
    if (gClassicSkin != 0)
        kit::setColors(form, id, 501, 500);
    else
        kit::setColors(form, id, 711, 710);
    kPitchingTab.setTooltip(P::Staff, "Click player lines to access overrides");

    applyLayerModel(layer2ModelOf(gLeague));
    pitchingChooserFill();
    Form4_PitchingRosterFill();
}

bool pitchingTabEvents(int& cid, int& cmsg, int& cval, int& cancel)
{
    using namespace manager_tab_pitching_cpp;
    (void)cancel;
    if (cid < 180 || cid > 360)
        return false;
    const P c = static_cast<P>(cid);
    switch (c) {
    case P::WalkTendency:
        if (cmsg == kit::EvChange)
            gLeague.gPitchTendency1 = cval;
        else if (cmsg == kit::EvTooltip)
            kit::setTooltipText(pitchTendencyTip(gLeague.gPitchTendency1));
        return true;
    case P::Chooser:
        if (cmsg == kit::EvChange)
            chooserChanged(cval);
        else if (cmsg == kit::EvShown || cmsg == kit::EvPosted)
            pitchingChooserFill();
        return true;
    case P::ActiveRoster:
        if (cmsg == kit::EvOwnerDraw)
            paintActiveRoster();
        return true;
    case P::Caption:
        if (cmsg == kit::EvOwnerDraw)
            if (const kit::OwnerDrawItem* d = kit::ownerDrawItem(); d && d->surface)
                drawThemedCaption(*d->surface, d->width, d->height, "Pitching Roster Overrides At-A-Glance");
        return true;
    case P::Staff:
        if (cmsg == kit::EvMeasureItem) {
            form4RowMeasure();
        } else if (cmsg == kit::EvOwnerDraw) {
            RowPaintStyle style;
            style.headerSlot = kStaffSlot;
            form4RowPaint(f(), cid, style);
        } else if (cmsg == kit::EvListClick) {
            staffClick(cval);
        } else if (cmsg == kit::EvMouseMove) {
            staffMouseMove(cval);
        }
        return true;
    default:
        // the role panels' combos and boxes store their settings; the labels
        // and panels of the layer have no actions
        if (cmsg == kit::EvChange && storeCombo(c, cval))
            return true;
        if (cmsg == kit::EvClick && storeCheck(c, kPitchingTab.checked(c)))
            return true;
        return cid >= 180 && cid <= 360 && cid % 5 == 0;
    }
}
