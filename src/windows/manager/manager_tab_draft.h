#pragma once
// The draft planner, layer 8 of the manager controls FORM4: the search of the
// draft pools, the draft card list and what the tab's buttons, sliders and
// boxes do. The card and the limits live in the league arrays of the own
// team; the window's closing writes them to the draft card file.
//
// The player workbench calls the two fills after its own search, after it
// tags a player and after it puts a player on the card.
#include <string>
#include <vector>

// Refills the pool list from rows 0 to lastIndex of the last search
// (gDraftPoolList, gDraftPlanList); rows of value 0 are left out.
void Form4_DraftPoolFill(int lastIndex);
// Rebuilds the card list from slots 1 to 32 and shows the limit check in the
// tips box. The flag (1 or -1) does not change the result.
void Form4_DraftCardFill(int flag);
// The pool search for a combo value: -1 the last pool (gDraftListMode), 0
// nothing, 1 to 4 that pool, 5 to 11 pools 6 to 12.
void Form4_DraftPoolSearch(int value);

// The pool a combo value searches (0 for none).
int draftPoolOfChoice(int value, int lastPool);

// After the tab fill of layer 8: the limit labels from the limits and the
// card list anew.
void draftPlannerFilled();

// Places the tab's controls for the window's size (the frame paints their
// surfaces): the pool list and the card take the height, the right side the
// width.
void placeDraftTab();

// The data line of each row the pool list shows (tests and the workbench).
std::vector<std::string> draftPoolRowLines();
