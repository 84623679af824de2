#pragma once
// The settings window FORM16: its controls, named once, its typed reference
// and its descriptor for the window dispatch table. Each tab is a kit layer:
// 1 Email, 2 Notifications, 3 Display; layer 0 shows on every tab.
#include "frame/dispatch.h"
#include "kit/formref.h"

enum class SettingsWindowControl : int {
    Email = 100,          // layer 1: the e-mail address
    Apply = 105,          // layer 1: "Apply" / "Applied"
    EmailCaption = 110,   // layer 1: "Email"
    Password = 115,       // layer 1: "Password: " and the install code, masked
    UserName = 120,       // layer 1: "Username: " and the user name
    Notifications = 125,  // layer 2: "Allow Notifications"
    ShowDepth = 130,      // layer 3: history depth of the workbench
    ShowDepthCaption = 135, // layer 3: "Workbench Display Filter"
    Pointers = 140,       // layer 3: mouse pointers
    Tooltips = 145,       // layer 3: "Show Tooltips"
    PointersCaption = 150,  // layer 3: "Mouse Pointers"
    Exit = 155,           // exit picture button
    Picture = 160,        // the settings picture
    Title = 165,          // the title "Settings"
    Tabs = 170,           // the three tabs
};

inline constexpr kit::FormRef<SettingsWindowControl> kSettingsWindow{"FORM16"};

// Name, design, events and display of FORM16.
WindowRoute settingsWindow();
