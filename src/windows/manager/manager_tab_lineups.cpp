// The manager controls FORM4: the tab layer of the lineup planner (layer 4):
// the plan mode, the two split columns, the daily lineup of the shown game
// row with its game panel, copying, erasing, lineup files, the automatic
// roster fixes, the diagnostic panel and the visualizer FORM15.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engines/rules/layerfill.h"
#include "engines/rules/lineupcheck.h"
#include "engines/rules/lineupfile.h"
#include "engines/rules/lineupmaker.h"
#include "engines/rules/lineupplan.h"
#include "engines/rules/lineupview.h"
#include "engines/rules/upcoming.h"
#include "frame/globals.h"
#include "frame/message.h"
#include "frame/skins.h"
#include "frame/startup.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/filedialog.h"
#include "kit/fonts.h"
#include "kit/listview.h"
#include "kit/pictures.h"
#include "kit/msgbox.h"
#include "kit/ownerdraw.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/teamaccess.h"
#include "platform/registry.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "ui/listview.h"
#include "ui/module_services.h"
#include "windows/manager/lineup_visualizer.h"
#include "windows/manager/manager_controls.h"
#include "windows/manager/manager_controls_controls.h"
#include "windows/manager/manager_rowpaint.h"
#include "windows/manager/manager_tab_lineups_controls.h"
#include "windows/manager/manager_tabs.h"

namespace manager_tab_lineups_cpp {
namespace {

using L = LineupControl;

constexpr int kBatA[9] = {565, 570, 575, 580, 590, 595, 600, 615, 925};
constexpr int kPosA[9] = {880, 875, 870, 865, 860, 855, 850, 845, 930};
constexpr int kBatB[9] = {620, 625, 630, 635, 640, 645, 680, 710, 935};
constexpr int kPosB[9] = {920, 915, 910, 905, 900, 895, 890, 885, 940};
constexpr int kBatD[9] = {800, 795, 790, 785, 780, 775, 770, 765, 945};
constexpr int kPosD[9] = {835, 840, 830, 825, 820, 815, 810, 805, 950};
constexpr int kOrderSplit[9] = {650, 655, 660, 670, 675, 695, 685, 715, 955};
constexpr int kOrderDaily[9] = {1030, 1035, 1040, 1045, 1050, 1055, 1060, 1065, 960};
constexpr const char* kOrderNames[9] = {"1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th"};
constexpr int kHiddenLayer = 99; // the ninth row without the designated hitter
constexpr int kPanels[4] = {1120, 1125, 1130, 1135};
constexpr int kDiagnosticSlot = 13; // the diagnostic list's header painter slot
constexpr const char* kDiagnosticColumns = "Date{8}|Plan{10}{C}|Status{40}{L}";
constexpr const char* kHomeAwayTip = "Lineups are selected according to home/away venue. Any daily lineup overrides this.";
constexpr const char* kLeftRightTip =
    "Lineups are selected according to opposing pitcher's throwing hand. Any daily lineup overrides this.";
constexpr const char* kSimGeneratedTip = "The sim will handle lineups by default, but any daily lineup will override this.";
constexpr const char* kVisualizerTip = "Opens a window to see your players in defensive position as you create your lineups.";

int gDayMax = 0; // the last daily row the day buttons reach

std::string f() { return kManagerControls.name(); }
int id(L c) { return static_cast<int>(c); }
bool dh() { return gLeague.gDesignatedHitter == "Y"; }

// Where a combo of the grid stands: column 0 A, 1 B, 2 daily; order 1..9.
struct Entry {
    int column = -1, order = 0;
    bool batter = false;
};
Entry entryOf(int cid)
{
    for (int i = 0; i < 9; ++i) {
        const int o = i + 1;
        if (cid == kBatA[i]) return {0, o, true};
        if (cid == kPosA[i]) return {0, o, false};
        if (cid == kBatB[i]) return {1, o, true};
        if (cid == kPosB[i]) return {1, o, false};
        if (cid == kBatD[i]) return {2, o, true};
        if (cid == kPosD[i]) return {2, o, false};
    }
    return {};
}

void refresh() { form4LayerFill(4); }

bool yes(const std::string& text)
{
    return kit::msgBox(f(), "Confirm Clear Lineup", text, "Yes|Cancel") == "Yes";
}

// The batter slot of a chosen item of a batter list (-1 for none).
int slotOfItem(int item)
{
    const std::vector<int> slots = lineupBatterSlots(gLeague);
    return item >= 0 && item < static_cast<int>(slots.size()) ? slots[static_cast<size_t>(item)] : -1;
}

void autoFixes(int slot)
{
    kit::post(f(), id(L::AutoStart), kit::EvPosted, slot);
    kit::post(f(), id(L::AutoActivate), kit::EvPosted, slot);
}

void entryChange(const Entry& e, int v)
{
    LeagueData& d = gLeague;
    if (e.order == 9 && (!dh() || v < -1 || v > (e.batter ? d.brLimit : 9)))
        return;
    const int value = e.batter ? (v < 0 ? -1 : slotOfItem(v)) : positionOfItem(v);
    if (e.column == 2) {
        if (!storeDailyEntry(d, gLineupPlanDay, e.order, e.batter, value))
            return;
        postLineupPlan(kDailyPlanCode);
    } else {
        if (e.order == 9 && d.gLineupPlanMode != 0 && d.gLineupPlanMode != 1)
            return;
        const int situation = storeSplitEntry(d, e.column, e.order, e.batter, value);
        if (situation > 0)
            postLineupPlan(situation);
    }
    if (e.batter)
        autoFixes(value);
    form4LineupDiagnosticRefresh();
}

void setMode(int mode)
{
    gLeague.gLineupPlanMode = static_cast<int16_t>(mode);
}

// The generator asked and applied; true when it wrote a lineup.
bool generate(int type)
{
    const LineupQuestion q = recommendLineupQuestion(gLeague, type, gLineupPlanDay);
    std::string answer = "Abort";
    if (q.ask) {
        std::string buttons;
        for (const std::string& b : q.buttons)
            buttons += (buttons.empty() ? "" : "|") + b;
        answer = kit::msgBox(f(), q.title, q.text, buttons);
    }
    const RecommendLineupResult r = recommendLineup(type, answer);
    if (!r.failure.empty())
        kit::msgBox(f(), "Recommend Lineup", r.failure, "OK");
    return r.failure.empty() && (answer == "Traditional" || answer == "Modern");
}

void stepDay(int by)
{
    const int next = gLineupPlanDay + by;
    if (next >= 0 && next <= gDayMax)
        gLineupPlanDay = next;
    kit::setSliderRange(f(), id(L::Day), 0, gDayMax);
    kit::setSliderValue(f(), id(L::Day), gLineupPlanDay);
    refresh();
    kit::post(f(), id(L::RefreshDaily), kit::EvPosted, 0);
}

std::string lineupFolder()
{
    try {
        return leagueFolderFile("Lineups").string();
    } catch (...) {
        return std::string();
    }
}

void lineupSave()
{
    if (gLineupPlanDay < 0 || gLineupPlanDay > 15)
        return;
    const LeagueData& d = gLeague;
    const LineupFileText t = lineupFileTextOf(d, gLineupPlanDay);
    if (!t.refusal.empty()) {
        kit::msgBox(f(), kLineupSaveTitle, t.refusal, "OK");
        return;
    }
    const std::string date = gLineupPlanDay >= gGameCheckList.lbound() && gLineupPlanDay <= gGameCheckList.ubound()
                                 ? fieldOfText(gGameCheckList.get(gLineupPlanDay), 1, ',')
                                 : std::string();
    const std::string folder = lineupFolder();
    const std::string file = kit::fileSaveDialog(f(), "Save Daily Plan Lineup", "Text Files|*.txt|", folder,
                                                 lineupFileProposedName(d, date));
    if (file.empty())
        return;
    // a name typed without an extension takes the default one
    std::filesystem::path chosen(file);
    if (!chosen.has_extension())
        chosen += ".txt";
    std::ofstream out(chosen, std::ios::binary | std::ios::trunc);
    out << t.text;
    out.close();
    if (!out)
        showMessage("Error  75 trying to save lineup.", 0);
}

void lineupLoad()
{
    if (gLineupPlanDay < 0 || gLineupPlanDay > 15)
        return;
    const std::string file = kit::fileOpenDialog(f(), "Open Daily Plan Lineup", "Text Files|*.txt|All Files|*.*|",
                                                 lineupFolder());
    if (file.empty())
        return;
    std::ifstream in(std::filesystem::path(file), std::ios::binary);
    if (!in) {
        showMessage("Error  53 trying to open lineup.", 0);
        return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    const LineupFileRead r = readLineupFileText(gLeague, text.str());
    if (!r.message.empty()) {
        kit::msgBox(f(), kLineupOpenTitle, r.message + "\r\n" + kLineupUnchanged, "OK");
        return;
    }
    applyLineupFile(gLeague, gLineupPlanDay, r);
    refresh();
    postLineupPlan(kDailyPlanCode);
    if (r.missing)
        kit::msgBox(f(), kLineupOpenTitle, kLineupPlayersMissing, "OK");
}

void scout()
{
    const auto& scout = moduleServices().scout;
    if (!moduleReady(scout))
        return;
    const std::string day = trimBlanks(kit::controlText(f(), id(L::DayDate)));
    const std::string starter = trimBlanks(fieldOfText(kit::controlText(f(), id(L::OpposingStarter)), 1, ','));
    const LeagueData& d = gLeague;
    for (int i = 0; i <= 15 && i <= gGameCheckList.ubound(); ++i) {
        if (trimBlanks(fieldOfText(gGameCheckList.get(i), 1, ',')) != day ||
            trimBlanks(gRotationPreview.get(i, 2)) != starter)
            continue;
        const int team = static_cast<int>(valText(gRotationPreview.get(i, 0)));
        if (team < 0 || team > d.gPitcherName.ubound(1))
            continue;
        for (int s = 0; s <= d.prLimit; ++s)
            if (trimBlanks(d.gPitcherName.get(team, s)) == starter) {
                scout("Form4", team, s, static_cast<int>(valText(gRotationPreview.get(i, 1))), day);
                return;
            }
    }
}

constexpr int kSmallFont = 65; // Segoe UI 9
constexpr int kTitleFont = 781; // Segoe UI 11
constexpr int kLightText = 15;  // on the dark panels

void combo(int cid, double col, double row, double w, int layer)
{
    kit::controlCreate(f(), cid, kit::ControlKind::ComboBox, "", col, row, w, 1.5, layer);
    kit::setFont(f(), cid, kSmallFont);
}

// A combo of the grid that shows batters: its items owner-drawn.
void batterCombo(int cid, double col, double row, double w, int layer)
{
    combo(cid, col, row, w, layer);
    kit::setOwnerDrawn(f(), cid, true);
}

// The diagnostic text box and list: dark brown on parchment in the classic
// skin, else the skin's list text on its even-row colour.
void diagnosticColours(int cid)
{
    if (gClassicSkin != 0) {
        kit::defineColor(500, 226, 216, 188);
        kit::defineColor(501, 52, 42, 30);
        kit::setColors(f(), cid, 501, 500);
    } else {
        kit::setColors(f(), cid, gListColors[0], gListColors[1]);
    }
}

void label(int cid, const std::string& text, double col, double row, double w, int layer, double h = 1,
           const std::string& props = "")
{
    kit::controlCreate(f(), cid, kit::ControlKind::Label, text, col, row, w, h, layer, props);
    kit::setColors(f(), cid, kLightText, -1);
    kit::setFont(f(), cid, kSmallFont);
}

void title(int cid, const std::string& text, double col, double row, double w, int layer)
{
    label(cid, text, col, row, w, layer, 1.25);
    kit::setFont(f(), cid, kTitleFont);
}

void button(int cid, const std::string& text, double col, double row, double w, int layer, double h = 1.5)
{
    kit::controlCreate(f(), cid, kit::ControlKind::Button, text, col, row, w, h, layer);
    kit::setFont(f(), cid, kSmallFont);
}

void option(int cid, const std::string& text, double col, double row, double w, int layer, kit::ControlKind kind)
{
    kit::controlCreate(f(), cid, kind, text, col, row, w, 1.25, layer);
    kit::setColors(f(), cid, kLightText, -1);
    kit::setFont(f(), cid, kSmallFont);
}

// The picture of the two refresh buttons: a circling arrow.
std::string refreshPicture()
{
    static std::string picture;
    if (!picture.empty() && kit::pictureExists(picture))
        return picture;
    constexpr int w = 28, h = 28;
    picture = kit::pictureCreate(w, h);
    kit::pictureDraw(picture, [](kit::Surface& s) {
        const kit::Colour ink = kit::rgb(52, 110, 60);
        s.fill(0, 0, w, h, kit::rgb(236, 240, 232));
        s.outline(0, 0, w - 1, h - 1, kit::rgb(150, 160, 150));
        constexpr double pi = 3.14159265358979323846;
        const double cx = w / 2.0, cy = h / 2.0, r = 8;
        int px = 0, py = 0;
        for (int deg = 40; deg <= 320; deg += 10) {
            const int x = static_cast<int>(cx + r * std::cos(deg * pi / 180));
            const int y = static_cast<int>(cy - r * std::sin(deg * pi / 180));
            if (deg > 40)
                s.line(px, py, x, y, ink, 3);
            px = x;
            py = y;
        }
        // the head at the arc's end, pointing on round the circle
        s.line(px, py, px - 5, py - 3, ink, 3);
        s.line(px, py, px + 1, py - 6, ink, 3);
    });
    return picture;
}

} // namespace
} // namespace manager_tab_lineups_cpp

LineupRowControls lineupRowControls(int order)
{
    using namespace manager_tab_lineups_cpp;
    const int i = std::clamp(order, 1, 9) - 1;
    return {kBatA[i], kPosA[i], kBatB[i], kPosB[i], kBatD[i], kPosD[i]};
}

void form4LineupDiagnosticRefresh()
{
    using namespace manager_tab_lineups_cpp;
    const std::string form = f();
    form4BuildTab(static_cast<int>(ManagerTabLayer::Lineups)); // the batting overrides refresh it from outside
    if (kit::controlExists(form, id(L::DiagnosticList)))
        form4LineupDiagnosticShow(lineupDiagnostic(true, diagGamesToCheck(2)));
}

void form4LineupDiagnosticShow(const LineupDiagnosticResult& r)
{
    using namespace manager_tab_lineups_cpp;
    const std::string form = f();
    if (!kit::controlExists(form, id(L::DiagnosticList)))
        return;
    std::vector<std::vector<std::string>> rows;
    for (const LineupListRow& row : r.rows)
        rows.push_back({row.date, row.plan, row.status});
    kit::lvSetRows(form, id(L::DiagnosticList), rows);
    kit::setText(form, id(L::Diagnostic), r.panelText());
}

void designLineupTab(int layer)
{
    using namespace manager_tab_lineups_cpp;
    using K = kit::ControlKind;
    const std::string form = f();
    const int ninth = dh() ? layer : kHiddenLayer;
    // the panels behind the groups first
    const double panels[4][4] = {{0.75, 7, 51.25, 37.75}, {52.75, 7, 38, 37.75}, {91, 7, 35.25, 17}, {91, 24.5, 35.25, 20.25}};
    for (int i = 0; i < 4; ++i) {
        kit::controlCreate(form, kPanels[i], K::Canvas, "", panels[i][0], panels[i][1], panels[i][2], panels[i][3], layer);
        kit::canvasClear(form, kPanels[i]);
    }

    // plan mode and the split columns
    title(690, "Sim Plan (Default)", 1.5, 7.5, 20, layer);
    option(id(L::SimGenerated), "Sim-Generated", 1.5, 8.75, 20, layer, K::OptionButton);
    kit::setTooltip(form, id(L::SimGenerated), kSimGeneratedTip);
    title(705, "Split Plan", 1.5, 10.25, 20, layer);
    option(id(L::HomeAway), "Home-Away Split", 1.5, 11.5, 20, layer, K::OptionButton);
    kit::setTooltip(form, id(L::HomeAway), kHomeAwayTip);
    option(id(L::LeftRight), "Left-Right Split", 22.5, 11.5, 20, layer, K::OptionButton);
    kit::setTooltip(form, id(L::LeftRight), kLeftRightTip);
    label(id(L::HeaderA), "Hm", 4.75, 13, 23.25, layer, 1, "C");
    label(id(L::HeaderB), "Rd", 28.25, 13, 23.25, layer, 1, "C");
    for (int i = 0; i < 9; ++i) {
        const int lay = i == 8 ? ninth : layer;
        const double row = 14.5 + i * 1.75;
        label(kOrderSplit[i], kOrderNames[i], 1.5, row + 0.25, 3.25, lay);
        batterCombo(kBatA[i], 4.75, row, 16.75, lay);
        combo(kPosA[i], 21.75, row, 6.25, lay);
        batterCombo(kBatB[i], 28.25, row, 16.75, lay);
        combo(kPosB[i], 45.25, row, 6.25, lay);
    }
    button(id(L::GenerateHomeAway), "Generate Home-Away", 1.5, 30.5, 24.5, layer);
    button(id(L::GenerateLeftRight), "Generate Left-Right", 26.5, 30.5, 24.75, layer);
    option(id(L::DistributeRpl), "Distribute RPL Evenly", 1.5, 32.5, 21, layer, K::CheckBox);
    button(id(L::ClearSplit), "Clear Split", 26.5, 32.25, 24.75, layer);
    title(1025, "Diagnostic Panel", 1.5, 34.25, 30, layer);
    kit::controlCreate(form, id(L::Diagnostic), K::MultiLineText, "Lineup Diagnostic: No problems found.", 1.5, 35.5,
                       49.75, 9, layer);
    kit::setReadOnly(form, id(L::Diagnostic), true);
    diagnosticColours(id(L::Diagnostic));

    // the daily column
    title(665, "Daily Plan", 53.5, 7.5, 36, layer);
    button(id(L::PreviousDay), "<<", 53.5, 9, 4.5, layer);
    kit::controlCreate(form, id(L::Day), K::Slider, "0", 58.25, 9, 26.75, 1.5, layer);
    kit::setTooltip(form, id(L::Day), " ");
    button(id(L::NextDay), ">>", 85.25, 9, 4.5, layer);
    label(id(L::DayDate), "Apr 19", 57.25, 10.75, 29, layer, 1, "C");
    title(id(L::DailyTitle), "Today's Lineup", 53.5, 12.25, 36.25, layer);
    for (int i = 0; i < 9; ++i) {
        const int lay = i == 8 ? ninth : layer;
        const double row = 14.5 + i * 1.75;
        label(kOrderDaily[i], kOrderNames[i], 53.5, row + 0.25, 4, lay);
        batterCombo(kBatD[i], 57.75, row, 22.75, lay);
        combo(kPosD[i], 80.75, row, 9, lay);
    }
    button(id(L::GenerateDaily), "Generate Lineup", 53.5, 30.5, 18, layer);
    button(id(L::Erase), "ERASE", 71.75, 30.5, 18, layer);
    button(id(L::Load), "LOAD Lineup\nFrom File", 53.5, 32.25, 18, layer, 2.5);
    button(id(L::Save), "SAVE Lineup\nTo File", 71.75, 32.25, 18, layer, 2.5);
    label(id(L::CopyLabel), "Copy today's lineup from this day:", 53.5, 35, 36.25, layer);
    combo(id(L::CopyFrom), 53.5, 36, 36.25, layer);
    kit::controlCreate(form, id(L::AutoStart), K::CheckBox, "", 53.5, 37.875, 1.75, 1.25, layer);
    label(1015, "Automatically assign bench players to starting role when I put them in a lineup", 55.5, 37.75, 34.25,
          layer, 2);
    kit::controlCreate(form, id(L::AutoActivate), K::CheckBox, "", 53.5, 40.125, 1.75, 1.25, layer);
    label(1020, "Automatically make inactive players active when I put them in a lineup", 55.5, 40, 34.25, layer,
          2);
    button(id(L::LaunchVisualizer), "Launch Visualizer", 53.5, 42.5, 20, layer, 1.75);
    kit::setTooltip(form, id(L::LaunchVisualizer), kVisualizerTip);
    kit::controlCreate(form, id(L::RefreshSplit), K::PictureButton, "", 74.25, 42.5, 3.5, 1.75, layer);
    kit::controlCreate(form, id(L::RefreshDaily), K::PictureButton, "", 78.25, 42.5, 3.5, 1.75, layer);
    for (L b : {L::RefreshSplit, L::RefreshDaily})
        kit::setPicture(form, id(b), refreshPicture());
    kit::setTooltip(form, id(L::RefreshSplit), "Refresh Spilt Plan Lineup in the Visualizer Window");
    kit::setTooltip(form, id(L::RefreshDaily), "Refresh Daily Plan Lineup in the Visualizer Window");

    // the game panel
    title(id(L::Opponent), "Opposing Team", 92, 7.5, 33.5, layer);
    label(975, "Opposing Pitcher", 92, 9, 20, layer);
    label(id(L::OpposingStarter), "Opposing Pitcher", 92, 10.25, 20, layer);
    label(980, "Start Status", 112.5, 9, 13, layer);
    label(id(L::StartStatus), "Status", 112.5, 10.25, 13, layer);
    button(id(L::Scout), "SCOUT", 112.5, 11.5, 13, layer, 1.25);
    label(id(L::Ballpark), "Ballpark", 92, 12, 20, layer);
    kit::controlCreate(form, id(L::ParkPicture), K::Canvas, "", 92, 13.25, 33.5, 8.75, layer);
    kit::canvasClear(form, id(L::ParkPicture));
    label(id(L::HomeRunFactorLeft), " LF", 92, 22.25, 11, layer, 1, "C");
    label(id(L::ParkFactor), "TPF", 103.25, 22.25, 11, layer, 1, "C");
    label(id(L::HomeRunFactorRight), "RF", 114.5, 22.25, 11, layer, 1, "C");
    kit::controlCreate(form, id(L::DiagnosticList), K::ListView, kDiagnosticColumns, 92, 25.25, 33.5, 19, layer);
    kit::setTooltip(form, id(L::DiagnosticList), "This is a diagnostic pass/fail itemized by date");
    setColumnAlignment(kDiagnosticSlot, kDiagnosticColumns);
    kit::lvSetOwnerDraw(form, id(L::DiagnosticList), true);
    kit::lvSetRowHeight(form, id(L::DiagnosticList), form4RowHeight());
    diagnosticColours(id(L::DiagnosticList));
    listViewHeaderSubclass(form, id(L::DiagnosticList), kDiagnosticSlot);
    listViewHeaderRedraw(form, id(L::DiagnosticList));

    // what the later modules serve stays disabled until they come
    kit::enable(form, id(L::Scout), moduleReady(moduleServices().scout));
    gDayMax = lastPlannerRow(diagGamesToCheck(2));
}

namespace manager_tab_lineups_cpp {
namespace {

// A batter or position combo of the grid. The batter combos draw their
// items themselves, in the kit's font for the combo (the kit draws the
// closed face's drop-down arrow right of the item).
bool gridEvent(const Entry& e, int cid, int cmsg, int cval)
{
    if (cmsg == kit::EvOwnerDraw && e.batter) {
        drawListItem(f(), cid, cval, kit::controlFont(f(), cid), 1, 0);
    } else if (cmsg == kit::EvChange) {
        entryChange(e, cval);
    } else if (cmsg == kit::EvTooltip && cid == lineupRowControls(1).batterDaily) {
        kit::setTooltipText("");
    }
    return true;
}

// The plan mode's radios and the generate and clear buttons of the split plan.
bool planEvent(L c, int cmsg)
{
    LeagueData& d = gLeague;
    // the split radios: mode, then the plan the visualizer shows
    struct Split {
        L radio;
        int mode, plan;
        const char* tip;
    };
    static const Split splits[] = {{L::HomeAway, 0, 1, kHomeAwayTip}, {L::LeftRight, 1, 3, kLeftRightTip}};
    for (const Split& s : splits)
        if (c == s.radio) {
            if (cmsg == kit::EvClick) {
                setMode(s.mode);
                refresh();
                postLineupPlan(s.plan);
            } else if (cmsg == kit::EvTooltip) {
                kit::setTooltipText(s.tip);
            }
            return true;
        }
    // the generate buttons of the split plan: mode, lineup type, plan
    struct Generate {
        L button;
        int mode, type, plan;
    };
    static const Generate generates[] = {{L::GenerateHomeAway, 0, 1, 1}, {L::GenerateLeftRight, 1, 2, 3}};
    for (const Generate& g : generates)
        if (c == g.button) {
            if (cmsg == kit::EvClick) {
                setMode(g.mode);
                generate(g.type);
                refresh();
                postLineupPlan(g.plan);
            }
            return true;
        }
    switch (c) {
    case L::SimGenerated:
        if (cmsg == kit::EvClick) {
            setMode(2);
            form4LineupDiagnosticRefresh();
            postLineupPlan(0);
            refresh();
        } else if (cmsg == kit::EvTooltip) {
            kit::setTooltipText(kSimGeneratedTip);
        }
        return true;
    case L::ClearSplit:
        if (cmsg == kit::EvClick && yes("Are you sure you want to clear the currently-selected lineup split?")) {
            const int plan = clearSplitPair(d);
            if (plan > 0)
                postLineupPlan(plan);
            refresh();
        }
        return true;
    default:
        return false;
    }
}

// The daily plan: the shown day, generating, erasing, copying and the lineup files.
bool dailyEvent(L c, int cmsg, int cval)
{
    LeagueData& d = gLeague;
    switch (c) {
    case L::GenerateDaily:
        // the daily lineup written shows at once in its combos, its verdict
        // and the visualizer, whatever the plan mode
        if (cmsg == kit::EvClick && generate(3)) {
            refresh();
            postLineupPlan(kDailyPlanCode);
        }
        return true;
    case L::Erase:
        if (cmsg == kit::EvClick && gLineupPlanDay >= 0 && gLineupPlanDay <= kLastStoredDailyRow) {
            // the row's day as the planner names it (rows are games, not
            // days): a doubleheader's "(1)" / "(2)" included
            const std::string date = trimBlanks(fieldOfText(gGameCheckList.get(gLineupPlanDay), 1, ','));
            if (yes("Are you sure you want to clear the lineup for " + date + "?")) {
                eraseDailyRow(d, gLineupPlanDay);
                refresh();
                postLineupPlan(kDailyPlanCode);
            }
        }
        return true;
    case L::Load:
    case L::Save:
        if (cmsg == kit::EvClick)
            c == L::Load ? lineupLoad() : lineupSave();
        else if (cmsg == kit::EvTooltip)
            kit::setTooltipText("");
        return true;
    case L::CopyFrom:
        if (cmsg == kit::EvChange && copyDailyRow(d, cval, gLineupPlanDay)) {
            refresh();
            postLineupPlan(kDailyPlanCode);
        } else if (cmsg == kit::EvTooltip) {
            kit::setTooltipText("");
        }
        return true;
    case L::PreviousDay:
    case L::NextDay:
        if (cmsg == kit::EvClick)
            stepDay(c == L::PreviousDay ? -1 : 1);
        return true;
    case L::Day:
        if (cmsg == kit::EvChange) {
            gLineupPlanDay = std::clamp(cval, 0, kLastStoredDailyRow);
        } else if (cmsg == kit::EvMouseEnter) {
            refresh();
            postLineupPlan(kDailyPlanCode);
        } else if (cmsg == kit::EvTooltip) {
            kit::setTooltipText(kit::controlText(f(), id(L::DayDate)));
        }
        return true;
    default:
        return false;
    }
}

// The automatic roster fixes and the relief distribution box.
bool optionEvent(L c, int cmsg, int cval)
{
    LeagueData& d = gLeague;
    switch (c) {
    case L::AutoStart:
    case L::AutoActivate: {
        const bool start = c == L::AutoStart;
        const bool checked = kit::isChecked(f(), id(c));
        if (cmsg == kit::EvPosted) {
            if (checked && cval >= 0 && cval <= d.brLimit)
                start ? autoAssignStart(d, cval) : autoActivate(d, cval);
        } else if (cmsg == kit::EvClick) {
            regWriteNumber(HKEY_CURRENT_USER, kProgramKey, start ? "lu_start_flag" : "lu_activate_flag", checked ? 1 : 0);
            refresh();
        }
        return true;
    }
    case L::DistributeRpl:
        if (cmsg == kit::EvClick)
            d.gBullpenSetting.set(18, kit::isChecked(f(), id(c)) ? 0 : 1);
        return true;
    default:
        return false;
    }
}

// The game panel's scout, the visualizer and the diagnostic list.
bool panelEvent(L c, int cid, int cmsg)
{
    const LeagueData& d = gLeague;
    switch (c) {
    case L::Scout:
        if (cmsg == kit::EvClick)
            scout();
        return true;
    case L::LaunchVisualizer:
        if (cmsg == kit::EvClick)
            FORM15_Display("Form4");
        else if (cmsg == kit::EvTooltip)
            kit::setTooltipText(kVisualizerTip);
        return true;
    case L::RefreshSplit:
        if (cmsg == kit::EvClick && (d.gLineupPlanMode == 0 || d.gLineupPlanMode == 1))
            postLineupPlan(d.gLineupPlanMode == 0 ? 1 : 3);
        return true;
    case L::RefreshDaily:
        if (cmsg == kit::EvClick || cmsg == kit::EvPosted)
            postLineupPlan(kDailyPlanCode);
        return true;
    case L::DiagnosticList:
        if (cmsg == kit::EvMeasureItem)
            form4RowMeasure();
        else if (cmsg == kit::EvOwnerDraw)
            form4RowPaint(f(), cid, RowPaintStyle{kDiagnosticSlot, 5, 0, nullptr});
        return true;
    default:
        return false;
    }
}

} // namespace
} // namespace manager_tab_lineups_cpp

bool lineupTabEvents(int& cid, int& cmsg, int& cval, int& cancel)
{
    using namespace manager_tab_lineups_cpp;
    (void)cancel;
    if (const Entry e = entryOf(cid); e.column >= 0)
        return gridEvent(e, cid, cmsg, cval);
    const L c = static_cast<L>(cid);
    return planEvent(c, cmsg) || dailyEvent(c, cmsg, cval) || optionEvent(c, cmsg, cval) || panelEvent(c, cid, cmsg);
}
