#pragma once
// The values table FORM43: what each rare event and season plateau is worth
// in units, from the league's values. Read-only.
#include <string>

void FORM43_Display(const std::string& parent);
