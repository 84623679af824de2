#pragma once
// The engineering diagram window FORM41A ("Engineering Diagram"): a child of
// the ballpark operations window that shows the engineering plan of the park
// shown in the park museum (ui/parkplan.h), drawn from its configuration
// record and fitted to the window. It follows the museum's choice only when
// it is drawn again (opening, resizing).
#include <string>

#include "windows/ballparks/park_diagram_controls.h"

void FORM41A_Display(const std::string& parent);
