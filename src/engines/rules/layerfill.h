#pragma once
// What the tabs of the manager-controls window show, as data: each layer
// model lists the texts, combos, sliders, check boxes, enabled flags and
// colours of its controls. The window applies a model to its controls.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engines/rules/draft.h"
#include "engines/rules/lineupcheck.h"
#include "leaguedata/leaguearrays.h"

// What a value of a tab stands for. A key names the value and, where the tab
// shows one per role, strategy, pool or lineup entry, which one (`index`) and
// for the lineup grid the column (`column`). The window maps each key to its
// control; a key it has no control for is left alone.
enum class TabField : int {
    // layer 1, rotation
    RotationStandard, RotationExtended, RotationDepth, RotationMessage,
    // layer 2, pitching roster: RoleTitle and RolePanel take the role (PitcherRole)
    PitchingRosterSize, RoleTitle, RolePanel, WalkTendency, TenthInning,
    SetUpInning, SetUpBumps, SetUpExtra,
    CloserEntry, CloserBatters, CloserNonSave, CloserTied, CloserExtra,
    MopUpInning, MopUpRuns, MopUpIgnore, MopUpExtra,
    // layer 3, batting and defense: Strategy takes the strategy 0..8 (gStrategyText)
    HittingRosterSize, HitAndRun, ConcedeTie, BuntForHit, SacBunt, Strategy,
    // layer 4, lineup planner: LineupBatter and LineupPosition take the order
    // 1..9 and the column (LineupColumn)
    LineupAutoStart, LineupAutoActivate, PlanHomeAway, PlanLeftRight, PlanSimGenerated,
    LineupHeaderA, LineupHeaderB, DistributeRpl, LineupBatter, LineupPosition, LineupDay,
    ParkPicture, Ballpark, OpposingStarter, StartStatus, Opponent,
    HomeRunFactorLeft, ParkFactor, HomeRunFactorRight,
    CopyFrom, DailyTitle, CopyLabel, DayDate, LineupDiagnostic,
    // layer 5, reserve roster
    ReservePhoto, ReservePlayers, ReservePools, ReserveStatus, ReserveOptions,
    ReserveCareer, ReserveMakeOffer, ReserveSignShort, ReserveSignLong, ReservePoolSearch, ReserveCancel,
    // layer 6, contracts
    ContractBatters, ContractPitchers, ContractNotices, ContractAbbreviations,
    // layer 7, waiver wire: WaiverMaximum takes the pool
    WaiverState, WaiverPicture, WaiverViewPlayers, WaiverSpecialAccess, WaiverHelp, WaiverMaximum,
    // layer 8, draft planner: DraftLimit and DraftLimitLabel take the pool
    DraftAutoLimits, DraftInformation, DraftRegular, DraftSupplemental, DraftUnits, DraftTips,
    DraftLimit, DraftLimitLabel, DraftPoolChoice,
    // layer 9, trade offers
    TradeRules, TradeAutoOffers, TradeBulletin, TradeMarket, TradeCreateOffer, TradeScan, TradeIneligible,
};

// The relief roles of the pitching roster tab, in panel order.
enum class PitcherRole : int { SetUp = 0, Closer = 1, MopUp = 2 };
// The columns of the lineup planner's grid.
enum class LineupColumn : int { SplitA = 0, SplitB = 1, Daily = 2 };

struct TabKey {
    TabField field{};
    int index = 0;  // the role, strategy, pool or batting order
    int column = 0; // the lineup column
    constexpr TabKey() = default;
    constexpr TabKey(TabField f, int i = 0, int c = 0) : field(f), index(i), column(c) {}
    constexpr TabKey(TabField f, PitcherRole r) : field(f), index(static_cast<int>(r)) {}
    constexpr TabKey(TabField f, int order, LineupColumn c) : field(f), index(order), column(static_cast<int>(c)) {}
    bool operator==(const TabKey&) const = default;
};

struct TabText {
    TabKey key;
    std::string text;
};
struct TabCombo {
    TabKey key;
    std::vector<std::string> items;
    int selected = -1; // -1 selects nothing
};
struct TabSlider {
    TabKey key;
    int min = 0, max = 0, value = 0;
};
struct TabFlag {
    TabKey key;
    bool on = false;
};
struct TabColours {
    TabKey key;
    int fore = 0, back = 0; // kit colours
};

struct LayerModel {
    int layer = 0;
    std::vector<TabText> texts;
    std::vector<TabCombo> combos;
    std::vector<TabSlider> sliders;
    std::vector<TabFlag> checks;
    std::vector<TabFlag> enabled;
    std::vector<TabColours> colours;
    std::vector<TabText> pictures; // canvas and picture file (under the program folder)
    int focusRow = -1;             // list row given focus and state image 2
    int32_t draftLimitsAuto = -1;  // layer 8: the iteration for gDraftLimitsAuto
    DraftLimitsResult limits;      // layer 8: the limit check that ran
};

// The value of a key in a model (nullptr when the model leaves it).
const TabText* findText(const LayerModel& m, const TabKey& key);
const TabCombo* findCombo(const LayerModel& m, const TabKey& key);
const TabSlider* findSlider(const LayerModel& m, const TabKey& key);
const TabFlag* findCheck(const LayerModel& m, const TabKey& key);
const TabFlag* findEnabled(const LayerModel& m, const TabKey& key);
const TabText* findPicture(const LayerModel& m, const TabKey& key);

// The strategies of gStrategyText 0..8 whose slider counts innings (1..18);
// the others count runs (1..9).
bool isInningStrategy(int strategy);

// Layer 3, batting and defense: the sliders in kit colours 101 on 114; the
// roster size "Active Roster Size: n"; ConcedeTie 11..24 at
// gConcedeTieInning, HitAndRun and BuntForHit 0..9 at gPitchTendency3 and 4;
// SacBunt selecting gPitchSetting2; the nine strategies (1..18 or 1..9) at
// the rounded values of gStrategyText(0..8).
LayerModel layer3ModelOf(const LeagueData& d);

// Layer 6, contracts: the batters not "OPEN" (item selBatter) and the
// pitchers (item selPitcher); the abbreviations; the notifications (a pending randomize request, the phase notice of
// gLeagueSetting(1), the season's salary commitments in the mask "* ,000").
// Line breaks are CR LF.
LayerModel layer6ModelOf(const LeagueData& d, int selBatter, int selPitcher);

// Layer 8, draft planner. Inputs: the registry value draflimits_auto, the
// states of the "Regular" and "Supplemental" boxes. It sets no global: the
// iteration for gDraftLimitsAuto comes back in the model, and the limit check
// runs over `d` (limits it raises are written there).
// The information panel the next draft's details; Regular checked when
// neither box is; Supplemental and the units enabled only with a supplemental
// draft; the tips the seed text, then the limit check's message; the units
// 0, 2, 4, ... below the account and the account itself (at most 500; "0"
// alone when the account is negative) selecting gDraftCardOption(1); the limit
// of pools 1 to 4 and 6 to 12 0..6 (pitcher pools colours 101 on 112, batter
// pools 103 on 114) with its label "code - limit"; the pool choice disabled in
// a career-mode league.
LayerModel layer8ModelOf(LeagueData& d, const std::string& registryAuto, bool regularChecked,
                         bool supplementalChecked);

// The label of a limit slider: the pool code, " - " and the limit.
std::string draftLimitLabel(int pool, int limit);

// Layer 1, rotation: Standard checked and Extended unchecked when
// gRotationMode(gMyTeam) is 1, the reverse when it is 4, neither changed for
// another value; the depth 3..11 at gRotationSize(gMyTeam); the message the
// help text, two line breaks, outside custom leagues the postseason warning
// (today's date text holding "Oct" exactly once) or note (no "Oct"; a text
// holding it twice shows neither), then the message part (before "|") of the
// rotation diagnostic the caller ran (diagnostics(2, 0, 0)).
LayerModel layer1ModelOf(const LeagueData& d, const std::string& rotationDiagnostic);

// Layer 2, pitching roster: the roster size "Active Roster Size: n"; the
// set-up, closer and mop-up titles with their panels enabled when the role's
// slot is a pitcher slot 0 to 17 (title in kit colour 15, the pitcher's name
// and " (SU)", " (CL)" or " (MU)"), else disabled with "... (Sim Controlled)"
// in kit colour 16; the walk tendency, the boxes and the bullpen combos from
// gPitchTendency1 and gBullpenSetting.
LayerModel layer2ModelOf(const LeagueData& d);

// Layer 7, waiver wire. Inputs: the send queue (ftpSendQueue "get") and the
// waiver check's result (waiverDiagnostic). The wire is open when field 2 of
// the ":"-list gLeagueInfo(13) is "Y". The state and its picture by the
// first state that holds (dormant, open to Aug 31, open, closed
// until a date in April, closed until next season, closed, the custom
// league's two states); the opening date is gDayDate(field 3 of gSimDate +
// 25) while gLeagueStructure(6, 3) is above gTodayIndex, else empty (also for
// a day outside the date texts). View Players and Special Access disabled
// while the wire is closed, Special Access also without special rights. The
// help the check (with a claim in selection slot 1) or the help text; the
// maximum of pools 1 to 4 and 6 to 12 0..3 at gWaiverMaxByPool.
LayerModel layer7ModelOf(const LeagueData& d, const std::string& sendQueue, const std::string& waiverDiagnosticText);

// Layer 5, reserve roster, for the selected slot `selPickRow` (1 to 20):
// the photo the slot's sim id (its framed photo); the players the names of
// the reserve slots whose days are above 0, item selPickRow - 1; focus on
// list row selPickRow - 1; the pools emptied. While transactions are not
// "OPEN" CAR, Cancel, Make Offer, both Sign buttons and More Pools are
// disabled. Otherwise the status and the options are the slot's; with
// "offer" in them Make Offer is enabled and both Sign buttons disabled; else Make Offer is disabled, Sign Short Term disabled when
// the player insists on a long-term deal and Sign Long Term enabled, both
// enabled otherwise; Sign Long Term is disabled when today's date holds "Sep".
// The CAR button is enabled only while a call-up or an offer is pending.
LayerModel layer5ModelOf(const LeagueData& d, int selPickRow, const std::function<int(int)>& firstSeasonOf);

// Layer 9, trade offers. Inputs: the league setting [AUTOOFFERS] and the send
// queue (ftpSendQueue "get"). The trade rules with the open roster slots;
// the auto-offers box checked when the setting holds "Yes" once, unchecked
// when it holds "No" once (left as it is otherwise); the bulletin; the
// market picture: open.png while the trade window
// (field 2 of the ":"-list gLeagueInfo(14) is "Y") is open and the queue holds
// no "Z", unavailable.png when the queue holds "Z" once, or the schedule name
// "Poison" once, else closed.png; with the last two the market is closed:
// Create Offer and Scan disabled and the bulletin says so. The ineligible
// list the names of the players the team may not re-acquire (gTeamNote), or "None".
LayerModel layer9ModelOf(const LeagueData& d, const std::string& autoOffersSetting, const std::string& sendQueue);

// The trade rules text (line breaks CR LF).
std::string tradeRulesText(const LeagueData& d);

// Layer 4, lineup planner. The inputs the window gathers: the registry values
// lu_start_flag and lu_activate_flag as read, the upcoming-game rows, the
// shown daily row (gLineupPlanDay), the park model row of the shown row's park
// (parkModelLookup with lineupPlannerParkOf) and the lineup diagnostic's
// panel text (LineupDiagnosticResult::panelText).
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

// The two automatic-fix boxes checked when their registry value reads 1; the
// plan radios and the split headers by gLineupPlanMode; DistributeRpl checked
// when gBullpenSetting(18) is 0, unchecked when 1; the batter and position
// combos of the two split columns (modes 0 and 1 only, empty in mode 2), the
// daily column (row planDay) and, with the designated hitter, the ninth row
// (enabled then), each selecting its stored entry; the day 0..diagGamesToCheck(2)
// (at most the last daily row the team file keeps) at planDay; the game panel
// (ballpark, opposing starter and status, opponent, park factors) and the park
// picture: "xgr\" + the second "|" field of a park row holding ".jpg" once,
// else the empty name (the park diagram with "No Park Model"); the copy list;
// the daily title, copy label and day date; the diagnostic's text up to its
// first "|".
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
// parkModelLookup), the first season of a player id (layer 5) and the lineup
// diagnostic the window ran for its own list (layer 4; without it the fill
// runs it).
struct LayerFillContext {
    std::string sendQueue;
    std::string autoOffers;
    bool regularChecked = false, supplementalChecked = false;
    std::function<std::string(const ParkLookup&)> parkRowOf;
    std::function<int(int)> firstSeasonOf;
    std::optional<LineupDiagnosticResult> lineupCheck;
};

// Form4_LayerFill(layer): the model of tab layer 1 to 9 over the loaded
// league, the selections of the personnel windows (gSelBatterSlot,
// gSelPitcherSlot, gSelPickRow, gLineupPlanDay) and the registry values
// lu_start_flag, lu_activate_flag and draflimits_auto. Layer 1 runs
// diagnostics(2, 0, 0) after reading the rotation mode and size (the radios
// show them as they were) and ends the rotation message with its message; layer 4 runs
// lineupDiagnostic(true, diagGamesToCheck(2)) over gGameCheckList and
// gGameCheckHost (unless the context brings its run); layer 7 runs waiverDiagnostic; layer 8 sets
// gDraftLimitsAuto. Another layer number gives an empty model of that number;
// a run-time error shows "Error  n in Form4_LayerFill()." and gives the
// empty model.
LayerModel Form4_LayerFill(int layer, const LayerFillContext& ctx);
