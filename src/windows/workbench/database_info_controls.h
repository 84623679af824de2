#pragma once
// The database information window FORM81 ("Database Information"): one
// block of text about the player databases, kept by the league office on
// the server (table `language`, form "Form81", control "Text1") and fetched
// anew at every opening, and its Exit button. The workbench's "Information"
// button opens it.
#include <string>

#include "frame/dispatch.h"
#include "kit/formref.h"

enum class DatabaseInfoControl : int {
    Form = 0,
    Text = 100, // the server's text, read-only
    Exit = 105,
};

inline constexpr kit::FormRef<DatabaseInfoControl> kDatabaseInfo{"FORM81"};

// Opens the window as a child of parent ("" none).
void FORM81_Display(const std::string& parent);

// Name, design, events and display of FORM81.
WindowRoute databaseInfoWindow();
