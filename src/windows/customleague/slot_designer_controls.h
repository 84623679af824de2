#pragma once
// The controls of the team slot designer FORM30B, named once. Layer 0
// controls are always shown; the tab strip shows layer 1 (Players by City),
// 2 (Live Teams) or 3 (Negro League Teams).
#include "kit/formref.h"

struct WindowRoute;

enum class SlotDesignerControl : int {
    PlayerList = 100,      // the pool's players (layer 1); drag source
    Pool = 105,            // the pool choice
    City = 110,            // the city filter
    CareerMode = 115,      // "Use Career Mode for pitchers and position players|selected on this tab."
    LiveTeams = 120,       // the owner's franchises (layer 2)
    LiveHelp = 125,        // what choosing one does
    NegroTeams = 130,      // the Negro-league team seasons (layer 3)
    NegroNotes = 135,      // the page's notes
    FillMlb = 140,         // " Fill empty slots with MLB players from same era."
    FillNegro = 145,       // " Fill empty slots with best-matched Negro Leaguers"
    ClearPark = 150,       // picture button: clears the park
    Exit = 155,            // picture button: closes the window
    Title = 160,           // "Team Slot Designer"
    TitleBand = 165,       // owner-drawn title band
    Slot = 170,            // the slot choice
    SlotLabel = 175,       // "Team Slot:"
    ParkLabel = 180,       // "Select Park:"
    ParkText = 185,        // the slot's park text
    ParkList = 190,        // every park configuration
    Caption1B = 195,       // the batting places' captions: 195, then 205 ... 270 step 5
    RosterNotes = 200,     // the roster notes
    CaptionSP1 = 410,      // the pitching places' captions: 410 ... 465 step 5
    NameLabel = 470,       // "Team Name (alpha-numeric only) :"
    TeamName = 475,        // the slot's team name
    ParkPicture = 480,     // canvas: the park's picture
    EraseSlot = 485,       // owner-drawn "Erase Slot"
    BattingPicture = 490,  // canvas
    Status = 495,          // the status line
    PitchingPicture = 500, // canvas
    LibrariesTitle = 505,  // "Player Libraries and Team Imports"
    RostersTitle = 510,    // "Team Rosters"
    IdentityTitle = 515,   // "Team Identity"
    Divider = 520,         // a rule under the identity
    Identity = 525,        // the slot's identity (alias, division, slot)
    Tabs = 530,            // " Players by City | Live Teams | Negro League Teams"
    PanelLibraries = 535,  // canvases: the three themed background panels
    PanelRosters = 540,
    PanelIdentity = 545,
};

inline constexpr kit::FormRef<SlotDesignerControl> kSlotDesigner{"FORM30B"};

// The place box of roster place 1 to 27 (275, 280, ... 405) and its caption.
constexpr SlotDesignerControl rosterPlaceControl(int place)
{
    return static_cast<SlotDesignerControl>(270 + 5 * place);
}
constexpr SlotDesignerControl rosterCaptionControl(int place)
{
    return place <= 1 ? SlotDesignerControl::Caption1B
                      : static_cast<SlotDesignerControl>(place <= 15 ? 195 + 5 * place : 330 + 5 * place);
}
// The roster place (1 to 27) of a control number, 0 for any other.
constexpr int rosterPlaceOf(int control)
{
    return control >= 275 && control <= 405 && control % 5 == 0 ? (control - 270) / 5 : 0;
}

// The window's row of the dispatch table.
WindowRoute slotDesignerWindow();
