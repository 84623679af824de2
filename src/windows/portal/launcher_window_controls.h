#pragma once
// Every control number of the launcher FORM1, named once.
#include "kit/formref.h"

enum class Form1 : int {
    Form = 0,
    KeepAliveTimer = 3,
    TodayHeading = 100,
    LeagueWire = 105,
    WireHeading = 110,
    StatusText = 115,
    ManagementHeading = 120,
    AccountHeading = 130,
    UserNameLabel = 170,
    UserName = 175,
    AdminOverride = 180,
    Progress = 240,
    SelectorHeading = 245,
    LeagueSelector = 250,
    Exit = 255,
    BuildStatus = 260,
    AccountToggle = 265,
    PortalHeading = 270,
    OpenMainWindow = 280,
    Join = 285,
    Install = 290,
    Designer = 295,
    Uninstall = 300,
    Products = 305,
    BannerCaption = 315,
    HeaderCanvas = 320,
    PictureCanvas = 325,
    LeftPanel = 330,
    LowerPanel = 335,
    StatusBar = 345,
};

constexpr int id(Form1 c) { return static_cast<int>(c); }

// The launcher's layers: the league panel, the account panel.
constexpr int kForm1LeagueLayer = 1;
constexpr int kForm1AccountLayer = 2;

// The window's role name and typed reference, as the windows that reach it use them.
using LauncherWindowControl = Form1;
inline constexpr kit::FormRef<LauncherWindowControl> kLauncherWindow{"FORM1"};
