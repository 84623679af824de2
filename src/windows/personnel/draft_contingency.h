#pragma once
// The draft contingency window FORM51 ("Apply Contingency"): makes the draft
// card entry of gSelCardRow contingent on a player higher on the card (draft
// him only if that one cannot be had), or removes its contingency. The card
// changes only when the owner presses Apply or Remove; a card holds at most
// 10 contingencies.
#include <string>

// Opens the window for the card entry of gSelCardRow; parent is the caller's
// window. With 10 contingencies on the card and none on the entry, the limit
// box "Contingency Limit Reached" is shown instead and the window stays shut.
void FORM51_Display(const std::string& parent);
