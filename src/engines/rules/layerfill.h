#pragma once
// What the tabs of the manager-controls window show, as data: each layer
// model lists the texts, combos, sliders, check boxes, enabled flags and
// colours of its controls. The window applies a model to its controls.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engines/rules/draft.h"
#include "engines/rules/lineupcheck.h"
#include "leaguedata/leaguearrays.h"

struct ControlText {
    int control = 0;
    std::string text;
};
struct ControlCombo {
    int control = 0;
    std::vector<std::string> items;
    int selected = -1; // -1 selects nothing
};
struct ControlSlider {
    int control = 0;
    int min = 0, max = 0, value = 0;
};
struct ControlFlag {
    int control = 0;
    bool on = false;
};
struct ControlColours {
    int control = 0;
    int fore = 0, back = 0;
};

struct LayerModel {
    int layer = 0;
    std::vector<ControlText> texts;
    std::vector<ControlCombo> combos;
    std::vector<ControlSlider> sliders;
    std::vector<ControlFlag> checks;
    std::vector<ControlFlag> enabled;
    std::vector<ControlColours> colours;
    std::vector<ControlText> pictures; // canvas and picture file (under the program folder)
    int focusRow = -1;                 // list row given focus and state image 2
    int32_t draftLimitsAuto = -1; // layer 8: the iteration for gDraftLimitsAuto
    DraftLimitsResult limits;     // layer 8: the limit check that ran
};

// The value of a control in a model (nullptr when the model leaves it).
const ControlText* findText(const LayerModel& m, int control);
const ControlCombo* findCombo(const LayerModel& m, int control);
const ControlSlider* findSlider(const LayerModel& m, int control);
const ControlFlag* findCheck(const LayerModel& m, int control);
const ControlFlag* findEnabled(const LayerModel& m, int control);

// Layer 3, batting and defense: sliders 400 to 495 in kit colours 101 on 114;
// label 520 "Active Roster Size: n"; slider 405 11..24 at gConcedeTieInning,
// 400 and 410 0..9 at gPitchTendency3 and 4; combo 445 selecting
// gPitchSetting2; sliders 475, 480, 485, 455, 460, 465, 495, 470, 490 (ranges
// 1..18 or 1..9) at the rounded values of gStrategyText(0..8).
LayerModel layer3ModelOf(const LeagueData& d);

// Layer 6, contracts: combos 1220 (batters not "OPEN", item selBatter) and
// 1250 (pitchers, item selPitcher); text 1235 the abbreviations; text 1230
// the notifications (a pending randomize request, the phase notice of
// gLeagueSetting(1), the season's salary commitments in the mask "* ,000").
// Line breaks are CR LF.
LayerModel layer6ModelOf(const LeagueData& d, int selBatter, int selPitcher);

// Layer 8, draft planner. Inputs: the registry value draflimits_auto, the
// states of the "Regular" (1535) and "Supplemental" (1540) boxes. It sets no
// global: the iteration for gDraftLimitsAuto comes back in the model, and the
// limit check runs over `d` (limits it raises are written there).
// Label 1675 the next draft's details; 1535 checked when neither box is; 1540
// and combo 1545 enabled only with a supplemental draft; text 1515 the seed
// text, then the limit check's message; combo 1545 the units 0, 2, 4, ...
// below the account and the account itself (at most 500; "0" alone when the
// account is negative) selecting gDraftCardOption(1); sliders of pools 1 to 4
// and 6 to 12 0..6 at their limits (pitcher pools colours 101 on 112, batter
// pools 103 on 114) with their labels "code - limit"; combo 1510 disabled in a
// career-mode league. The label of a limit slider c is the text keyed -c.
LayerModel layer8ModelOf(LeagueData& d, const std::string& registryAuto, bool regularChecked,
                         bool supplementalChecked);

// The label of a limit slider: the pool code, " - " and the limit.
std::string draftLimitLabel(int pool, int limit);

// Layer 1, rotation: radio 105 checked and 110 unchecked when
// gRotationMode(gMyTeam) is 1, the reverse when it is 4, neither changed for
// another value; slider 115 3..11 at gRotationSize(gMyTeam); label 170 the
// help text, two line breaks, outside custom leagues the postseason warning
// (today's date text holding "Oct" exactly once) or note (no "Oct"; a text
// holding it twice shows neither), then the message part (before "|") of the
// rotation diagnostic the caller ran (diagnostics(2, 0, 0)).
LayerModel layer1ModelOf(const LeagueData& d, const std::string& rotationDiagnostic);

// Layer 2, pitching roster: label 325 "Active Roster Size: n"; the set-up
// (250), closer (260) and mop-up (270) titles with their controls enabled
// when the role's slot is a pitcher slot 0 to 17 (title in kit colour 15, the
// pitcher's name and " (SU)", " (CL)" or " (MU)"), else disabled with "...
// (Sim Controlled)" in kit colour 16; slider 185, check boxes 240, 265, 275
// and 320 and the bullpen combos from gPitchTendency1 and gBullpenSetting.
LayerModel layer2ModelOf(const LeagueData& d);

// Layer 7, waiver wire. Inputs: the send queue (ftpSendQueue "get") and the
// waiver check's result (waiverDiagnostic). The wire is open when field 2 of
// the ":"-list gLeagueInfo(13) is "Y". Label 1385 and the picture of canvas
// 1480 by the first state that holds (dormant, open to Aug 31, open, closed
// until a date in April, closed until next season, closed, the custom
// league's two states); the opening date is gDayDate(field 3 of gSimDate +
// 25) while gLeagueStructure(6, 3) is above gTodayIndex, else empty (also for
// a day outside the date texts). View Players (1465) and Special Access
// (1470) disabled while the wire is closed, 1470 also without special rights.
// Text 1360 the check (with a claim in selection slot 1) or the help text;
// trackbars 1335 ... 1460 0..3 at gWaiverMaxByPool.
LayerModel layer7ModelOf(const LeagueData& d, const std::string& sendQueue, const std::string& waiverDiagnosticText);

// Layer 5, reserve roster, for the selected slot `selPickRow` (1 to 20):
// picture of canvas 1140 the slot's sim id (its framed photo); combo 1185 the
// names of the reserve slots whose days are above 0, item selPickRow - 1;
// focus on list row selPickRow - 1; combo 1205 emptied. While transactions
// are not "OPEN" buttons 1145, 1180, 1160, 1165, 1170 and 1175 are disabled.
// Otherwise texts 1150 and 1190 are the slot's status and options; with
// "offer" in them Make Offer (1160) is enabled and both Sign buttons (1165,
// 1170) disabled; else Make Offer is disabled, Sign Short Term disabled when
// the player insists on a long-term deal and Sign Long Term enabled, both
// enabled otherwise; Sign Long Term is disabled when today's date holds "Sep".
// The CAR button (1145) is enabled only while a call-up or an offer is pending.
LayerModel layer5ModelOf(const LeagueData& d, int selPickRow, const std::function<int(int)>& firstSeasonOf);

// Layer 9, trade offers. Inputs: the league setting [AUTOOFFERS] and the send
// queue (ftpSendQueue "get"). Text 1775 the trade rules with the open roster
// slots; check box 1790 checked when the setting holds "Yes" once, unchecked
// when it holds "No" once (left as it is otherwise); text 1755 the bulletin;
// the market picture of canvas 1820: open.png while the trade window
// (field 2 of the ":"-list gLeagueInfo(14) is "Y") is open and the queue holds
// no "Z", unavailable.png when the queue holds "Z" once, or the schedule name
// "Poison" once, else closed.png; with the last two the market is closed:
// buttons 1780 and 1765 disabled and 1755 says so. Text 1800 the names of the
// players the team may not re-acquire (gTeamNote), or "None".
LayerModel layer9ModelOf(const LeagueData& d, const std::string& autoOffersSetting, const std::string& sendQueue);

// The trade rules text of text 1775 (line breaks CR LF).
std::string tradeRulesText(const LeagueData& d);

// Layer 4, lineup planner. The inputs the window gathers: the registry values
// lu_start_flag and lu_activate_flag as read, the upcoming-game rows, the
// shown daily row (gLineupPlanDay), the park model row of the shown row's park
// (parkModelLookup with lineupPlannerParkOf) and the lineup diagnostic's text.
struct LineupPlannerInputs {
    std::string startFlag, activateFlag;
    GameRows games;
    int planDay = 0;
    std::string parkRow;
    std::string diagnosticText;
};

// The park of the shown row: the host team's park entry (gTeamPark: year,
// league index and city index in comma fields 2, 3 and 4) with n = 1 for a
// league index above 6, else 0, when the row holds a game and its host is
// above 0; otherwise the own team's park with n = 1.
struct ParkLookup {
    int year = 0, league = 0, city = 0, n = 0;
};
ParkLookup lineupPlannerParkOf(const LeagueData& d, const GameRows& games, int planDay);

// Boxes 1000 and 1005 checked when their registry value reads 1; radios 605,
// 610 and 755 and headers 730 / 750 by gLineupPlanMode; box 720 checked when
// gBullpenSetting(18) is 0, unchecked when 1; the batter and position combos
// of the two split columns (modes 0 and 1 only, empty in mode 2), the daily
// column (row planDay) and, with the designated hitter, the ninth row (enabled
// then), each selecting its stored entry; slider 725 0..diagGamesToCheck(2)
// (at most the last daily row the team file keeps) at planDay; the game panel (1110, 1075, 1070, 1095, 1080, 1085, 1090) and
// the park picture of canvas 1115: "xgr\" + the second "|" field of a park row
// holding ".jpg" once, else the empty name (the park diagram with "No Park
// Model"); the copy list 995; labels 760, 1010 and 1100; text 585 the
// diagnostic's text up to its first "|".
// A batter combo selects the item of the stored slot (an "OPEN" slot selects
// nothing): the items leave out "OPEN" slots, so an item index is not a slot;
// the window stores lineupBatterSlots()[item] for a chosen item.
LayerModel layer4ModelOf(const LeagueData& d, const LineupPlannerInputs& in);

// The batter choice list of the lineup planner: per batter slot of gMyTeam
// not named "OPEN", the name after its first blank, ", ", the batting side,
// " (", the permitted positions 2..9 joined by ",", ")".
std::vector<std::string> lineupBatterItems(const LeagueData& d);
// The batter slot of each item of that list.
std::vector<int> lineupBatterSlots(const LeagueData& d);

// What the window supplies to the tab fill from the parts above the rules:
// the send queue (ftpSendQueue "get"; layers 7 and 9), the league setting
// [AUTOOFFERS] (layer 9), the states of the draft planner's "Regular" and
// "Supplemental" boxes (layer 8), the park model row of a park (layer 4;
// parkModelLookup) and the first season of a player id (layer 5).
struct LayerFillContext {
    std::string sendQueue;
    std::string autoOffers;
    bool regularChecked = false, supplementalChecked = false;
    std::function<std::string(const ParkLookup&)> parkRowOf;
    std::function<int(int)> firstSeasonOf;
};

// Form4_LayerFill(layer): the model of tab layer 1 to 9 over the loaded
// league, the selections of the personnel windows (gSelBatterSlot,
// gSelPitcherSlot, gSelPickRow, gLineupPlanDay) and the registry values
// lu_start_flag, lu_activate_flag and draflimits_auto. Layer 1 runs
// diagnostics(2, 0, 0) after reading the rotation mode and size (the radios
// show them as they were) and ends label 170 with its message; layer 4 runs
// lineupDiagnostic(true, diagGamesToCheck(2)) over gGameCheckList and
// gGameCheckHost; layer 7 runs waiverDiagnostic; layer 8 sets
// gDraftLimitsAuto. Another layer number gives an empty model of that number;
// a run-time error shows "Error  n in Form4_LayerFill()." and gives the
// empty model.
LayerModel Form4_LayerFill(int layer, const LayerFillContext& ctx);
