#pragma once
// The controls of the pitching overrides window FORM5, named once, with its
// typed reference and its descriptor. Layer 0 holds the pitcher's identity
// (left column), layer 1 the overrides and the biography, layer 2 the
// assessment briefing over the middle and right columns.
#include "kit/formref.h"

struct WindowRoute;

enum class PitchingOverridesControl : int {
    Form = 0,
    FadeTimer = 9,            // the logo fade's steps
    Backdrop = 90,            // "darkened.bmp" stretched over the window
    Active = 100,             // "Active (available to pitch)"
    SpHook = 105,             // starting pitcher hook 1 to 9
    SpHookSlower = 110,
    SpHookTitle = 115,
    SpHookFaster = 125,
    RpHookFaster = 120,
    RpHookTitle = 130,
    RpHookSlower = 135,
    RpHook = 140,             // relief pitcher hook 1 to 9
    TroubleImpatient = 145,
    TroubleTitle = 150,
    OutingTitle = 155,        // "Outing Preferences"
    TroublePatient = 160,
    Trouble = 165,            // working through trouble 1 to 5
    StrengthLess = 170,
    StrengthTitle = 175,
    StrengthMore = 180,
    Strength = 185,           // strength to relieve 4 to 12
    MinBfpSp = 190,
    MinBfpSpLabel = 195,
    MaxBfpSpLabel = 200,
    MaxBfpSp = 205,
    MinBfpRpLabel = 210,
    MinBfpRp = 215,
    MaxBfpRpLabel = 220,
    MaxBfpRp = 225,
    PhInningLabel = 230,
    PhInning = 235,
    Hints = 240,              // the hint pane
    Role = 245,
    RoleLabel = 250,
    ReliefOrderLabel = 255,
    ReliefOrder = 260,
    Closer = 265,             // "Closing Pitcher"
    SetUp = 270,              // "Set-Up Pitcher"
    MopUp = 275,              // "Mop-Up Pitcher"
    AssignmentsTitle = 280,
    MaxErLabel = 285,
    MaxEr = 290,
    NoSwing = 295,
    HintsTitle = 300,
    Storyboard = 305,         // the strip above the biography
    OutingPanel = 310,
    AssignmentsPanel = 315,
    Biography = 320,
    BiographyPanel = 325,
    Assessment = 330,         // owner-drawn assessment rows (layer 2)
    Narrative = 335,
    BriefingTitle = 340,
    AssessmentTitle = 345,
    Briefing = 350,           // "BRIEFING" / "OVERRIDES"
    Chooser = 355,            // the staff
    Exit = 360,               // a click or another window's posted close (-1)
    Photo = 365,
    ProfileTitle = 370,
    Profile = 375,
    Logo = 380,               // the logo fade's box, 200 x 100 pixels
    LogoCaption = 385,
    Workbench = 390,
    CareerMode = 395,
    Reports = 400,
    NameBlock = 405,
    Header = 410,
    IdentityPanel = 415,
};

inline constexpr kit::FormRef<PitchingOverridesControl> kPitchingOverrides{"FORM5"};

// The window's row of the dispatch table.
WindowRoute pitchingOverridesWindow();
