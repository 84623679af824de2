#pragma once
// The short-term reserve signing window FORM50 ("Short-Term Reserve
// Signing"): the owner picks the length of a short-term call-up for the
// reserve player in slot gSelPickRow. The choice is stored as the slot's
// decision (gOtfOffer) and reaches the league with the team file.
#include <string>

// Opens the window over the parent ("Form4" from the reserve roster tab).
void FORM50_Display(const std::string& parent);
