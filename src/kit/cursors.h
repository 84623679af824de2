#pragma once
// Kit cursors: pointer pictures loaded by number, then set on a form or a
// control (control 0 = the form itself). Number 0 is the system's arrow.
#include <string>

namespace kit {

// Loads a pointer picture (PNG, JPG or BMP) with its hot spot as cursor
// number; false when the picture cannot be read (the number stays unloaded).
bool cursorLoad(int number, const std::string& pictureFile, int hotX, int hotY);
bool cursorLoaded(int number);
// Sets the cursor shown over the control (0: the system's arrow); an unloaded
// number leaves the pointer as it is and returns false.
bool setCursor(const std::string& form, int control, int number);
// The cursor number last set on the control (0 when none).
int cursorOf(const std::string& form, int control);

} // namespace kit
