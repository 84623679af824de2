#pragma once
// Adds the team customization window FORM21 and the logo utility FORM21A to
// the window dispatch table; start-up calls it once.
void registerCustomizationWindows();
