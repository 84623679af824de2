#pragma once
// What the files of the team slot designer FORM30B share among themselves
// (slot_designer.h says which file holds what).
#include <string>

#include "engines/customleague/slotroster.h"
#include "windows/customleague/slot_designer_controls.h"

// ---- slot_designer.cpp
// The designer's Save, posted while the designer is open.
void slotDesignerPostSave();
// The 27 places as the window shows them, and shown anew.
SlotRoster slotDesignerRoster();
void slotDesignerSetPlace(int place, const std::string& text);
void slotDesignerShowRoster(const SlotRoster& roster);
// A row of the window's owner-drawn lists (inside event 300): text colour on
// the even or odd fill, the list's header slot alignments.
void slotDesignerRowDraw(SlotDesignerControl list, int headerSlot, int text, int evenFill, int oddFill);
// Row height of the owner-drawn lists (event 310).
void slotDesignerRowMeasure();
// The name box's handling: the check for a slot, the forbidden characters
// removed, the name shown by the designer.
void slotDesignerNameHandling();
// The slot's park text as the window keeps it (season, league, city, city
// number, park name, team code); the text box beside "Select Park:" shows it
// as the owner reads it (slotParkShown).
std::string slotDesignerParkText();
void slotDesignerSetParkText(const std::string& parkText);

// ---- slot_designer_pool.cpp
void poolChoiceChanged();
void cityChoiceChanged();
void playerListEvents(int cmsg, int cval, int& cancel);
void rosterPlaceDrop(int place);
void careerModeClicked();
// The pool combo on "Please Select ...", the city combo on the city in
// effect, the career box from the design.
void poolPageOpening();

// ---- slot_designer_imports.cpp
void tabsEvents(int cmsg, int cval, int& cancel);
void liveTeamChosen();
void negroListEvents(int cmsg, int cval);
void fillOptionClicked(SlotDesignerControl box);
// The window closes: the lists are fetched again at the next opening and
// running scans and imports are stopped, their results dropped.
void importsClose();
// True while a scan, load or import runs (a second choice is ignored).
bool importBusy();

// ---- slot_designer_park.cpp
void parkListFill(int flag);
void parkListEvents(int cmsg, int cval);
// The slot's park picture from its park text (cleared for an empty one).
void slotParkPicture(const std::string& parkText);
// The picture of a park model row.
void parkPictureFromRow(const std::string& row);
// The park of an imported team, asked for when the slot has a named park.
void importParkAssign(const std::string& negroTeamKey);
