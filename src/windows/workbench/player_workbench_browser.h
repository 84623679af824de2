#pragma once
// The player workbench's ways to other players: the search by last name
// (text box 350, results 355, button 370), the group and pool filters (520,
// 525) with the draft planner's pool search, and the player list 605. Each
// load of a player goes through the loader's posted event.
#include <string>

#include "windows/workbench/player_workbench_controls.h"

// The player list's painted rows and header, set up by the design.
void workbenchBrowserSetUp();
// The browser's events (true when the control is one of its own).
bool workbenchBrowserEvent(WorkbenchControl c, int cmsg, int cval, int& cancel);

void Form8_SearchButton_Events(int cmsg, int cval);
void Form8_SearchResults_Events(int cmsg, int cval);
void Form8_GroupCombo_Events(int cmsg, int cval);
void Form8_PoolCombo_Events(int cmsg, int cval);
void Form8_PlayerList_Events(int cmsg, int cval, int& cancel);

// The pool of a pool filter item: 0..4 that pool, 5..11 pools 6..12, -1 for others.
int workbenchPoolOfItem(int item);
// The tab posted after a group or pool change for the pool of the first
// player and the shown tab (0: none).
int workbenchTabAfterGroup(int pool, int tab);
// The tab posted after a click on a player of the pool in the player list
// (0: none), and whether lists 100 and 145 are emptied first.
int workbenchTabAfterClick(int pool, int tab, bool& clearLists);

// How a filter item is painted: the background (the selected item's on a
// rectangle grown by 2 pixels), its outline (-1 none) and the text colour.
struct FilterItemLook {
    int background = 0;
    int outline = -1;
    int text = 0;
};
FilterItemLook groupItemLook(int item, int numTeams, bool selected);
FilterItemLook poolItemLook(bool selected);

// The results of the last search, as found (the index lines).
extern std::string gSearchLines;
