// The manager controls FORM4: the tab layer of batting and defense (layer 3):
// the team's managerial strategies, the batter chooser that opens a batter's
// overrides, the active roster bar and the batting roster list.
#include <cstdio>

#include "engines/rules/battingroster.h"
#include "engines/rules/counts.h"
#include "engines/rules/layerfill.h"
#include "frame/globals.h"
#include "frame/startup.h"
#include "frame/tables.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "kit/input.h"
#include "kit/listview.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/playerdb.h"
#include "leaguedata/teamnames.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "ui/canvas.h"
#include "ui/listview.h"
#include "ui/module_services.h"
#include "windows/manager/manager_controls.h"
#include "windows/manager/manager_controls_controls.h"
#include "windows/manager/workbench_key.h"
#include "windows/manager/manager_rowpaint.h"
#include "windows/manager/manager_tab_hitting_controls.h"
#include "windows/manager/manager_tabs.h"
#include "windows/personnel/batting_overrides.h"

namespace manager_tab_hitting_cpp {
namespace {

using H = HittingControl;

constexpr int kListRows = 23;
constexpr int kHeaderSlot = 3;   // the list's header painter slot
constexpr int kLabelFont = 65;   // Segoe UI 9
constexpr int kLightText = 15;   // on the dark panels
constexpr const char* kSacBuntItems =
    "Computer|Only for a tie at home (9th)|Tie at home, insurance (8th/9th)|Tie at home, insurance, general strategy";
constexpr const char* kRosterCaption = "Batting Roster Overrides At-A-Glance";

// Columns of the roster list.
enum Column : int { ColD, ColS, ColBatter, ColBats, ColLight, ColCap, ColIcon1, ColIcon2, ColIcon3, ColIcon4, ColPool };

std::string f() { return kManagerControls.name(); }
int id(H c) { return static_cast<int>(c); }
bool has(H c) { return kit::controlExists(f(), id(c)); }

std::string columnText()
{
    return std::string("D{3}{L}|S{3}{L}|BATTER{17}{L}|B{4}{C}|{2}{L}|CAP{7}{R}| {3}| {3}| {3}| {3}|") +
           (gLeague.gCustomLeague != 0 ? "PRIME-ROLE{11}{C}" : "POOL{7}{C}") + "|YEAR{6}{C}|HLX ERA{11}{C}" +
           "|ASSIGN{10}{C}|DEF POS{9}{C}|DEF PERM{12}{C}|PINCH{8}{C}|PLATOON{10}{C}|HIT/RUN{9}{C}|BUNT{6}{C}|STEAL{8}{C}" +
           "|BRAGG{8}{C}|BATTER{100}{L}";
}

bool namedSlot(int s)
{
    const LeagueData& d = gLeague;
    return s >= 0 && s <= d.brLimit && d.gBatterName.get(d.gMyTeam, s) != kOpenSlotName;
}

void activeRosterText()
{
    kit::setText(f(), id(H::ActiveRosterBar), "Active Roster Size:" + numText(countActiveRoster()));
}

void addBatterRow(int s)
{
    LeagueData& d = gLeague;
    const int me = d.gMyTeam;
    const std::string name = d.gBatterName.get(me, s);
    const int list = id(H::RosterList);
    if (name == kOpenSlotName) {
        const int row = kit::lvAddRow(f(), list, {"", "", zeroPadded(s + 1, 2) + "-"});
        (void)row;
        return;
    }
    const auto status = [&](int a, int b) { return d.gBatterCondition.get(me, s, a, b); };
    const auto contract = [&](int field) { return d.gBatterContract.get(me, field, s); };
    const int cap = static_cast<int>(100.0f * status(1, 2));
    std::vector<std::string> cells(23);
    cells[ColBatter] = zeroPadded(s + 1, 2) + "-" + name;
    cells[ColBats] = d.gBatterBats.get(me, s);
    std::string lightCode;
    if (const auto& light = moduleServices().usageLight; moduleReady(light)) {
        const std::string l = light(me, d.gBatterPool.get(me, s), static_cast<float>(d.gBatterRealPlay.get(me, s)),
                                    contract(1), std::string());
        lightCode = fieldOfText(l, 1, ',');
        cells[ColLight] = fieldOfText(l, 2, ',');
    }
    cells[ColCap] = std::to_string(cap) + "%";
    cells[ColPool] = slotPositionLabel(2, me, s);
    cells[ColPool + 1] =
        hasCareerMark(name) ? "CAR" : zeroPadded(db2Get(d.gBatterDbId.get(me, s), 2), 4);
    const int era = d.gBatterEra.get(me, s);
    cells[ColPool + 2] = era >= gEraRange.lbound() && era <= gEraRange.ubound() ? gEraRange.get(era) : std::string();
    cells[ColPool + 3] = d.gRosterBatterStart.get(s) == 0 ? "Start" : "Bench";
    cells[ColPool + 4] = d.gBatterSubText.get(s);
    cells[ColPool + 5] = defPermText(d, s);
    cells[ColPool + 6] = pinchText(d, s);
    cells[ColPool + 7] = platoonText(d, s);
    cells[ColPool + 8] = hitRunText(d, s);
    cells[ColPool + 9] = d.gRosterSacBunt.get(s) == 1 ? "Y" : "-";
    cells[ColPool + 10] = std::to_string(d.gRosterStealStop.get(s)) + " / 28";
    cells[ColPool + 11] = std::to_string(d.gRosterBaseAggression.get(s)) + " / 9";
    cells[ColPool + 12] = name;
    const int row = kit::lvAddRow(f(), list, cells);
    kit::lvSetCellImage(f(), list, row, ColD, 10);
    kit::lvSetCellImage(f(), list, row, ColS, d.gRosterBatterActive.get(s) + 3);
    if (!lightCode.empty())
        kit::lvSetCellImage(f(), list, row, ColLight, static_cast<int>(valText(lightCode)));
    if (status(1, 0) == 1 && cap < 100)
        kit::lvSetCellImage(f(), list, row, ColCap, 5);
    if (contract(0) == 0 && leagueFlagSet(gLeague, 16) && leagueFlagSet(gLeague, 22))
        kit::lvSetCellImage(f(), list, row, ColIcon1, 9);
    if (status(2, 0) == 1 && status(0, 0) == 0 &&
        ((contract(0) > 0 && contract(5) == 0 && leagueFlagSet(gLeague, 13)) ||
         ((contract(2) == 2 || contract(2) == 3) && leagueFlagSet(gLeague, 21))))
        kit::lvSetCellImage(f(), list, row, ColIcon2, 6);
    if (status(2, 0) == 2 && contract(0) + contract(1) + contract(2) == 0)
        kit::lvSetCellImage(f(), list, row, ColIcon3, 7);
    if (status(0, 0) == 1)
        kit::lvSetCellImage(f(), list, row, ColIcon4, 8);
}

// The batter names of the chooser; the chosen item is the batter of
// gSelBatterSlot (the item of a slot counts only the named slots before it).
void fillChooser()
{
    const LeagueData& d = gLeague;
    kit::clearItems(f(), id(H::BatterChooser));
    int selected = -1, item = 0;
    for (int s = 0; s <= d.brLimit; ++s) {
        if (!namedSlot(s))
            continue;
        kit::addItem(f(), id(H::BatterChooser), d.gBatterName.get(d.gMyTeam, s));
        if (s == gSelBatterSlot)
            selected = item;
        ++item;
    }
    kit::selectItem(f(), id(H::BatterChooser), selected);
}

// The batter slot of chooser item `item` (-1 when none).
int chooserSlot(int item)
{
    int n = 0;
    for (int s = 0; s <= gLeague.brLimit; ++s)
        if (namedSlot(s) && n++ == item)
            return s;
    return -1;
}

void openOverrides()
{
    // an open window is brought back and follows the batter chosen here
    FORM6_Display("Form4");
}

void openWorkbench(int r)
{
    gSelBatterSlot = r;
    if (const auto& wb = moduleServices().workbench; moduleReady(wb))
        wb("Form4", workbenchPlayerKey(1, gLeague.gMyTeam, 1, r));
}

void rosterClick(int row)
{
    if (!namedSlot(row))
        return;
    LeagueData& d = gLeague;
    switch (kit::lvClickedColumn(f(), id(H::RosterList))) {
    case ColD:
        openWorkbench(row);
        return;
    case ColS: {
        if (d.gBatterContract.get(d.gMyTeam, 2, row) <= 0)
            return;
        const int flag = d.gRosterBatterActive.get(row) == 1 ? 0 : 1;
        d.gRosterBatterActive.set(row, flag);
        kit::lvSetCellImage(f(), id(H::RosterList), row, ColS, flag + 3);
        activeRosterText();
        return;
    }
    default:
        gSelBatterSlot = row;
        openOverrides();
        return;
    }
}

void strategyTooltip(int cid)
{
    const LeagueData& d = gLeague;
    if (cid == id(H::HitAndRun))
        kit::setTooltipText(tendencyTip(d.gPitchTendency3));
    else if (cid == id(H::BuntForHit))
        kit::setTooltipText(tendencyTip(d.gPitchTendency4));
    else if (cid == id(H::ConcedeTie))
        kit::setTooltipText(inningTip(std::to_string(d.gConcedeTieInning)));
    else if (const int k = strategyOfSlider(cid); k >= 0)
        kit::setTooltipText(isInningStrategy(k) ? inningTip(d.gStrategyText.get(k)) : runTip(d.gStrategyText.get(k)));
}

void sliderChange(int cid, int value)
{
    LeagueData& d = gLeague;
    if (cid == id(H::HitAndRun))
        d.gPitchTendency3 = static_cast<int16_t>(value);
    else if (cid == id(H::BuntForHit))
        d.gPitchTendency4 = static_cast<int16_t>(value);
    else if (cid == id(H::ConcedeTie))
        d.gConcedeTieInning = value;
    else if (const int k = strategyOfSlider(cid); k >= 0)
        d.gStrategyText.set(k, std::to_string(value));
}

void label(H c, const std::string& text, double col, double row, double w, int layer)
{
    kit::controlCreate(f(), id(c), kit::ControlKind::Label, text, col, row, w, 1, layer);
    kit::setColors(f(), id(c), kLightText, -1);
    kit::setFont(f(), id(c), kLabelFont);
}

void slider(H lab, const std::string& text, H c, double col, double row, double w, int layer)
{
    label(lab, text, col, row, w, layer);
    kit::controlCreate(f(), id(c), kit::ControlKind::Slider, "0", col, row + 1, w, 1.5, layer);
    kit::setTooltip(f(), id(c), " ");
}

// The strategy sliders in the order of gStrategyText 0..8.
constexpr HittingControl kStrategySliders[9] = {
    HittingControl::InfieldStart, HittingControl::InfieldLead,  HittingControl::InfieldTrail,
    HittingControl::OutfieldStart, HittingControl::OutfieldLead, HittingControl::OutfieldTrail,
    HittingControl::GuardStart,   HittingControl::GuardLead,    HittingControl::GuardTrail,
};

} // namespace
} // namespace manager_tab_hitting_cpp

HittingControl strategySlider(int strategy)
{
    using namespace manager_tab_hitting_cpp;
    return strategy >= 0 && strategy < 9 ? kStrategySliders[strategy] : HittingControl{};
}

int strategyOfSlider(int control)
{
    using namespace manager_tab_hitting_cpp;
    for (int k = 0; k < 9; ++k)
        if (static_cast<int>(kStrategySliders[k]) == control)
            return k;
    return -1;
}

void Form4_BattingRosterFill()
{
    using namespace manager_tab_hitting_cpp;
    form4BuildTab(static_cast<int>(ManagerTabLayer::Hitting)); // the personnel windows refill it from outside
    if (!has(H::RosterList))
        return;
    const int list = id(H::RosterList);
    kit::lvSetRedraw(f(), list, false);
    kit::lvClear(f(), list);
    kit::lvReserve(f(), list, 21);
    for (int s = 0; s <= gLeague.brLimit; ++s)
        addBatterRow(s);
    while (kit::lvRowCount(f(), list) < kListRows)
        kit::lvAddRow(f(), list, {"", "", ""});
    kit::lvSetRedraw(f(), list, true);
}

void designHittingTab(int layer)
{
    using namespace manager_tab_hitting_cpp;
    using K = kit::ControlKind;
    const std::string form = f();
    // the panels first, the controls over them after
    kit::controlCreate(form, id(H::RosterPanel), K::Canvas, "", 0.75, 7, 38.5, 14, layer);
    kit::controlCreate(form, id(H::StrategiesPanel), K::Canvas, "", 40, 7, 86.25, 14, layer);
    for (H c : {H::RosterPanel, H::StrategiesPanel})
        kit::canvasClear(form, id(c));

    kit::controlCreate(form, id(H::RosterTitle), K::Label, "Batting Roster", 2, 7.5, 36, 1.5, layer);
    kit::setColors(form, id(H::RosterTitle), kLightText, -1);
    kit::setFont(form, id(H::RosterTitle), 781);
    label(H::OverridesLabel, "Player Adjustment Overrides", 2, 10, 36, layer);
    kit::controlCreate(form, id(H::BatterChooser), K::ComboBox, "", 2, 11.25, 36, 1.5, layer);
    kit::setTooltip(form, id(H::BatterChooser), "Change individual controls for a member of your batting roster");
    kit::controlCreate(form, id(H::ActiveRosterBar), K::Label, "Active Roster Size:", 2, 15, 36, 1.5, layer, "C");
    kit::setColors(form, id(H::ActiveRosterBar), 15, 102);
    kit::setOwnerDrawn(form, id(H::ActiveRosterBar), true);

    kit::controlCreate(form, id(H::StrategiesTitle), K::Label, "Managerial Strategies", 41.5, 7.5, 40, 1.5, layer);
    kit::setColors(form, id(H::StrategiesTitle), kLightText, -1);
    kit::setFont(form, id(H::StrategiesTitle), 781);
    // the general strategies in the first column, then the infield draw, the
    // outfield draw and the guarding of the lines, each label over its slider
    // (the first column as wide as the sacrifice bunt's longest choice)
    const double c1 = 41.5, w1 = 36.5, c2 = 78.5, c3 = 94, c4 = 109.5, w = 15.25;
    slider(H::HitAndRunLabel, "Hit and Run", H::HitAndRun, c1, 9, w1, layer);
    slider(H::ConcedeTieLabel, "Inning to Concede Tie", H::ConcedeTie, c1, 11.75, w1, layer);
    slider(H::BuntForHitLabel, "Bunt for a Hit", H::BuntForHit, c1, 14.5, w1, layer);
    label(H::SacBuntLabel, "Sacrifice Bunt", c1, 17.25, w1, layer);
    kit::controlCreate(form, id(H::SacBunt), K::ComboBox, kSacBuntItems, c1, 18.25, w1, 1.5, layer);
    kit::setFont(form, id(H::SacBunt), kLabelFont);
    const struct {
        H label;
        const char* text;
        H control;
        double column;
    } draws[] = {
        {H::InfieldStartLabel, "Inning to Start Infield Draw", H::InfieldStart, c2},
        {H::StrategyInfieldLeadLabel, "Stop Infield Draw if I lead by...", H::InfieldLead, c2},
        {H::StrategyInfieldTrailLabel, "Stop Infield Draw if I trail by...", H::InfieldTrail, c2},
        {H::StrategyOutfieldStartLabel, "Inning to Start Outfield Draw", H::OutfieldStart, c3},
        {H::OutfieldLeadLabel, "Stop Outfield Draw if I lead by...", H::OutfieldLead, c3},
        {H::OutfieldTrailLabel, "Stop Outfield Draw if I trail by...", H::OutfieldTrail, c3},
        {H::GuardStartLabel, "Inning to Start Guarding Lines", H::GuardStart, c4},
        {H::GuardLeadLabel, "Stop Guarding if I lead by...", H::GuardLead, c4},
        {H::GuardTrailLabel, "Stop Guarding if I trail by...", H::GuardTrail, c4},
    };
    for (int i = 0; i < 9; ++i) {
        const auto& g = draws[i];
        const double row = 9 + (i % 3) * 3.75;
        label(g.label, g.text, g.column, row, w, layer);
        kit::controlPlace(form, id(g.label), g.column, row, w, 2);
        kit::controlCreate(form, id(g.control), K::Slider, "0", g.column, row + 2, w, 1.5, layer);
        kit::setTooltip(form, id(g.control), " ");
    }

    kit::controlCreate(form, id(H::RosterCaption), K::Canvas, "", 0.75, 21.5, 125.5, 1.5, layer);
    kit::controlCreate(form, id(H::RosterList), K::ListView, columnText(), 0.75, 23, 125.5, 22, layer);
    kit::setTooltip(form, id(H::RosterList), "Click player lines to access overrides");
    kit::lvSetImageList(form, id(H::RosterList), 1);
    setColumnAlignment(kHeaderSlot, columnText());
    kit::lvSetOwnerDraw(form, id(H::RosterList), true);
    kit::lvSetRowHeight(form, id(H::RosterList), form4RowHeight());
    listViewHeaderSubclass(form, id(H::RosterList), kHeaderSlot);
    captionBar(form, id(H::RosterCaption), kRosterCaption, "C");
    fillChooser();
    Form4_BattingRosterFill();
}

void paintHittingCaption()
{
    using namespace manager_tab_hitting_cpp;
    if (has(H::RosterCaption))
        captionBar(f(), id(H::RosterCaption), kRosterCaption, "C");
}

bool hittingTabEvents(int& cid, int& cmsg, int& cval, int& cancel)
{
    using namespace manager_tab_hitting_cpp;
    (void)cancel;
    switch (static_cast<H>(cid)) {
    case H::HitAndRun:
    case H::ConcedeTie:
    case H::BuntForHit:
    case H::OutfieldStart:
    case H::OutfieldLead:
    case H::OutfieldTrail:
    case H::GuardLead:
    case H::InfieldStart:
    case H::InfieldLead:
    case H::InfieldTrail:
    case H::GuardTrail:
    case H::GuardStart:
        if (cmsg == kit::EvChange)
            sliderChange(cid, cval);
        else if (cmsg == kit::EvTooltip)
            strategyTooltip(cid);
        return true;
    case H::SacBunt:
        if (cmsg == kit::EvChange)
            gLeague.gPitchSetting2 = cval;
        return true;
    case H::BatterChooser:
        if (cmsg == kit::EvShown || cmsg == kit::EvPosted) {
            fillChooser();
        } else if (cmsg == kit::EvChange) {
            gSelBatterSlot = chooserSlot(cval);
            if (gSelBatterSlot >= 0)
                openOverrides();
        }
        return true;
    case H::RosterList:
        if (cmsg == kit::EvListClick)
            rosterClick(cval);
        else if (cmsg == kit::EvMeasureItem)
            form4RowMeasure();
        else if (cmsg == kit::EvOwnerDraw)
            form4RowPaint(f(), cid, RowPaintStyle{kHeaderSlot, 5, 0, nullptr});
        else if (cmsg == kit::EvMouseMove)
            form4ListPointer(f(), cid, kit::placeX(cval), {17, 16}, 15);
        return true;
    case H::ActiveRosterBar:
        if (cmsg == kit::EvOwnerDraw)
            form4ActiveRosterBarPaint(f(), cid, kit::controlText(f(), cid));
        return true;
    case H::RosterCaption:
        if (cmsg == kit::EvSize || cmsg == kit::EvShown)
            paintHittingCaption();
        return true;
    default:
        return false;
    }
}
