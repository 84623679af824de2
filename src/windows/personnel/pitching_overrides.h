#pragma once
// The pitching overrides window FORM5 ("Pitching Roster Overrides"): the
// usage overrides of one pitcher of the owner's team (hooks, patience,
// batters-faced limits, role and relief order, the bullpen assignments) with
// his photo, profile, biography and team logos. Every edit goes straight
// into the league arrays; the manager controls write the team file.
//
// The window owns the slot it edits: it shows gSelPitcherSlot when it fills
// and acts on that pitcher until it fills again (its chooser, or a posted
// refill from the pitching roster tab when the selection there changes).
#include <string>
#include <vector>

// Opens the window over the parent ("Form4"); the caller sets gSelPitcherSlot.
void FORM5_Display(const std::string& parent);
// The slot the open window shows and edits (-1 before its first fill).
int pitchingOverridesSlot();
// The chooser's item of each slot shown, in item order.
const std::vector<int>& pitchingOverridesChooserSlots();
