#pragma once
// What the join windows share: label texts with "|" line breaks, the
// owner-drawn rows of the join window's lists, the window pictures and the
// leftover file of the user name.
#include <string>

// A label text as the kit shows it: every "|" starts a new line.
std::string joinLabelText(const std::string& text);

// Row height of the join window's lists: 1.25 x the height of "XXX" in the list font, rounded down.
int joinRowHeight();
// Paints the row of the owner-draw event being delivered: alternating rows,
// the selected row, a rule under every fifth row, cells aligned by the list
// slot; with `viewButton` column 0 is drawn as a small "VIEW" button.
void joinDrawRow(const std::string& form, int list, int slot, bool viewButton);

// Deletes the data folder's "<user name without blanks>.txt", errors ignored.
// A name that is not one plain file name deletes nothing.
void removeJoinLeftoverFile(const std::string& userName);
