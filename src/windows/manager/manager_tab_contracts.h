#pragma once
// The contracts tab of the manager controls FORM4 (layer 6): the contract
// lists of the owner's batters and pitchers, the two combos that open the
// contract signing window FORM53, the notifications and abbreviations texts
// and the icon legend. FORM53 refills the lists after its actions.
#include "kit/formref.h"

enum class ContractsTabControl : int {
    BatterCaption = 1215,
    BatterPick = 1220,       // "Edit Batter Contract"
    BatterPickCaption = 1225,
    Notifications = 1230,
    Abbreviations = 1235,
    PitcherCaption = 1240,
    PitcherPickCaption = 1245,
    PitcherPick = 1250,      // "Edit Pitcher Contract"
    UnsignedIcon = 1255,
    WaivableIcon = 1260,
    ReleasedIcon = 1265,
    TradedIcon = 1270,
    UnsignedText = 1275,
    WaivableText = 1280,
    ReleasedText = 1285,
    TradedText = 1290,
    Batters = 1295,
    Pitchers = 1300,
    DrafteeIcon = 1305,
    DrafteeText = 1310,
    PanelBatters = 1315,
    PanelPitchers = 1320,
    PanelNotes = 1325,
};

inline constexpr kit::FormRef<ContractsTabControl> kContractsTab{"FORM4"};

// List header slots of the two lists.
inline constexpr int kBatterContractsSlot = 11;
inline constexpr int kPitcherContractsSlot = 12;

// Refill the batter and the pitcher contract list (sizeHint: the kit's row
// count hint; the pitcher list always takes 17). Nothing happens while the
// manager controls are closed.
void Form4_BatterContractsFill(int sizeHint);
void Form4_PitcherContractsFill(int sizeHint);
// The list slot a row of a list stands for (-1 for none): rows follow the
// filled slots of the roster.
int contractRowSlot(int kind, int row);
