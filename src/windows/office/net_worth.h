#pragma once
// The net worth projection FORM44 ("Projected Blanace"): the club
// accountant's estimate of the owner's net worth at the end of the season,
// as the team file carries it, with the fixed explanations. Read-only.
#include <string>

void FORM44_Display(const std::string& parent);
