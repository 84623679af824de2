#pragma once
// Adds the main window FORM2, the settings window FORM16 and the
// trade-message pop-up to the window dispatch table; start-up calls it once.
void registerMainWindows();
