#pragma once
// The join status window FORM36A ("Status of Join League Request"): its timer
// reads the request row back by its token every 7 seconds and shows the
// host's progress; a completed request is handed to the join window.
#include <string>

void FORM36A_Display(const std::string& parent);
