#pragma once
// What the lineup visualizer shows for a plan code: the label of each field
// position, the lineup date, the plan's name and which of its four plan
// buttons are enabled.
//
// Plan codes: 1 Home, 2 Away, 3 vs LHP, 4 vs RHP (the split plans of
// gLineupSlot / gLineupPos), 0 Sim-Generated, 99 the daily row shown on the
// lineup planner (gLineupPlanSlot / gLineupPlanPos).
#include <array>
#include <string>

#include "leaguedata/leaguearrays.h"

inline constexpr int kDailyPlanCode = 99;

struct LineupView {
    std::array<std::string, 10> fielder; // positions 1..9 ("?" when nobody is drawn)
    std::string designatedHitter;        // the plan's designated hitter: "?" when none, "" in a league without one
    std::string date;                    // the lineup date (empty but for a daily lineup)
    bool planChanged = false;            // false leaves the plan text as it was
    std::string plan;                    // "SIM", "HM-RD Split", "LH-RH Split", "DAILY" or "----"
    std::array<bool, 5> button{};        // buttons of plans 1..4 enabled
    int focus = 0;                       // the plan button given the focus, 0 none
};

// True when any of entries 2 to n of daily row `row` holds another slot than
// entry 1 (a row whose entries all hold the same slot counts as no lineup).
bool dailyRowHasLineup(const LeagueData& d, int row);

// False when the upcoming-game row `row` (gGameCheckList) says "No Game":
// the owner's team plays no game that day and no plan is played.
bool planDayHasGame(int row);

// The plan the visualizer shows when it opens: 99 for a daily lineup of the
// shown row or a day without a game, else 1 in Home-Away mode, 3 in
// Left-Right mode, 0 otherwise.
int visualizerOpeningPlan(const LeagueData& d, int planDay);

// The label of entry `order` of a plan: "#3-Name (L), 1B"; position 10 the
// designated hitter ("#9-Name (R), DH").
std::string fielderLabel(const LeagueData& d, int order, int slot, int position);

// The view of plan code `plan`; `dateText` is the date of the shown daily row
// and `starterText` the expected opposing starter. Code 99 on a day without a
// game shows that day's date, nobody on the field, the plan "----" (as the
// planner's diagnostic lists such a day) and the split buttons of the mode.
LineupView lineupViewOf(const LeagueData& d, int plan, int planDay, const std::string& dateText,
                        const std::string& starterText);
