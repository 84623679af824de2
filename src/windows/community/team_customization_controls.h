#pragma once
// The controls of the team customization window FORM21, named once. Layer 0
// controls are always shown; layer 1 is the Logo tab, 2 the Name tab and 3
// the Language tab.
#include "kit/formref.h"

struct WindowRoute;

enum class TeamCustomizationControl : int {
    DropHint = 100,     // "Drag a 2:1 ratio (e.g., 200 x 100) logo here or click Import" (layer 1)
    LogoHelp = 105,     // the logo help text
    Import = 110,       // owner-drawn "Import": the file-open dialog
    Preview = 115,      // canvas 2:1: the team's logo or initials badge
    Prompt = 120,       // the generated prompt
    CopyPrompt = 125,   // "AI Image Prompt", then "Copy Prompt": copies the prompt
    Style = 130,        // the logo style list
    LogoLabel = 135,    // "Team Logo"
    PromptLabel = 140,  // "Generated Prompt"
    StyleLabel = 145,   // "Logo Style"
    Utility = 150,      // hidden "BG UT": the logo utility (never enabled)
    Apply = 155,        // "Apply": files the name request (layer 2)
    NameLabel = 160,    // "Current Team Name"
    CurrentName = 165,  // the current team name
    RightsLabel = 170,  // "Rights"
    Rights = 175,       // "YES", "NO" or "N/A"
    NewNameLabel = 180, // "New Team Name"
    NewName = 185,      // the requested name
    RightsHelp = 190,   // the rights explanation
    CityPrefix = 195,   // the team's city prefix
    PrefixLabel = 200,  // "City Prefix"
    Suffix = 205,       // the suffix list (layer 3)
    SuffixLabel = 210,  // "Team Suffix"
    Exit = 215,         // picture button "btn64_tb_exit.bmp": closes the window (layer 0)
    Title = 220,        // title strip with "Team Customization"
    TitlePicture = 225, // picture "btn64_tb_logo.bmp"
    Tabs = 230,         // " Logo | Name | Language": tab n shows layer n
};

inline constexpr kit::FormRef<TeamCustomizationControl> kTeamCustomization{"FORM21"};

// The window's row of the dispatch table.
WindowRoute teamCustomizationWindow();
