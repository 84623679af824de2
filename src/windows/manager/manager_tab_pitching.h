#pragma once
// The manager controls FORM4: the pitching roster tab (layer 2). One panel
// each for the set-up man, the closer and the mop-up man and one for the
// whole staff (walk tendency, the tenth inning, the overrides chooser, the
// active roster size); under them the staff list with every pitcher's
// overrides at a glance. The list's filler is also called by the pitching
// overrides and contract signing windows after they change a pitcher.
#include <vector>

#include "kit/formref.h"

enum class PitchingControl : int {
    MopUpRuns = 190,       // "Enters only when losing by at least..."
    MopUpIgnore = 195,     // "Ignore if opponent is worse than..."
    Chooser = 200,         // the pitchers: opens a pitcher's overrides
    MopUpInning = 205,     // "Earliest Inning to Enter" (mop-up)
    WalkTendency = 185,    // intentional walk tendency 0 to 9
    Caption = 180,         // "Pitching Roster Overrides At-A-Glance"
    SetUpInningLabel = 210,
    SetUpBumpsLabel = 215,
    CloserEntryLabel = 220,
    CloserTiedLabel = 225,
    CloserBattersLabel = 230,
    WalkLabel = 235,
    TenthInning = 240,     // "SP can pitch the 10th inning ..."
    SetUpInning = 245,
    SetUpTitle = 250,
    SetUpBumps = 255,
    CloserTitle = 260,
    SetUpExtra = 265,
    MopUpTitle = 270,
    CloserExtra = 275,
    CloserEntry = 280,
    CloserBatters = 285,
    CloserNonSave = 290,
    CloserTied = 295,
    CloserNonSaveLabel = 300,
    MopUpInningLabel = 305,
    MopUpRunsLabel = 310,
    MopUpIgnoreLabel = 315,
    MopUpExtra = 320,
    ActiveRoster = 325,    // "Active Roster Size:" bar
    StaffTitle = 330,      // "Pitching Roster"
    ChooserLabel = 335,    // "Player Adjustment Overrides"
    Staff = 340,           // the pitching roster list
    StaffPanel = 345,
    SetUpPanel = 350,
    CloserPanel = 355,
    MopUpPanel = 360,
};

inline constexpr kit::FormRef<PitchingControl> kPitchingTab{"FORM4"};

// The title of a relief role's panel and the controls the role's pitcher
// enables (its combos and its box).
enum class PitcherRole : int;
PitchingControl roleTitleControl(PitcherRole role);
std::vector<PitchingControl> rolePanelControls(PitcherRole role);

// Refills the staff list from the own team's pitcher slots.
void Form4_PitchingRosterFill();
// Refills the chooser (combo 200) with the pitchers not "OPEN", selecting gSelPitcherSlot.
void pitchingChooserFill();
// The pitcher slot of each chooser item.
const std::vector<int>& pitchingChooserSlots();
