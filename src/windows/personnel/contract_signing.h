#pragma once
// The contract signing window FORM53 ("Contract Signing Window"): the
// contract of one player of the owner's team (gContractSide 1: the batter in
// gSelBatterSlot, 2: the pitcher in gSelPitcherSlot) with his salary grid and
// the actions that sign, extend, buy out, release, renegotiate, drop or ask
// to re-randomize him. The changes stay in the league arrays and go out with
// the team file the manager controls write when they close.
#include <string>

// Opens the window over the parent ("Form4" from the contracts tab).
void FORM53_Display(const std::string& parent);
