#pragma once
// The draft planner's routines shared by its two files (manager_tab_draft.cpp
// and manager_tab_draftcard.cpp). Not for other windows.
#include <string>
#include <vector>

#include "engines/rules/draft.h"
#include "windows/manager/manager_tab_draft_controls.h"

// The header painter slots of the card and pool lists' column alignments.
inline constexpr int kCardHeaderSlot = 7;
inline constexpr int kPoolHeaderSlot = 8;

// The card and pool lists' looks: rows owner-drawn by the manager controls'
// row painter in the skin's list font and colours, the list's own colour
// below the rows (RGB 58, 38, 48 in the classic skin, else 43, 56, 49).
void draftListSetUp(DraftPlannerControl list);
// Their row measuring and painting (events 310 and 300) and the program's
// pointers over their columns (event 120): over the card 17 on the database
// column, 16 on the contingency, bid and career columns, 13 further right;
// over the pool 17 on the icon column, 13 further right. True when handled.
bool draftListLookEvent(DraftPlannerControl list, int cmsg, int cval);

// Creates the card list on the layer.
void designDraftCard(int layer);
// The events of the card list and of the trash bin (drops on either).
void draftCardEvents(DraftPlannerControl c, int cmsg, int cval, int& cancel);

// The data line of a row of the pool list ("" for none) and its index in the
// search arrays (-1 for none).
std::string draftPoolRowLine(int row);
long draftPoolRowIndex(int row);
// The workbench's player key of a data line or card entry for a group code.
std::string draftWorkbenchKey(const std::string& line, const std::string& group);

// The picture a drag from the pool list or the card carries: the photo tile
// of the player number (image list 3 of 135-pixel tiles).
inline constexpr int kDragTileList = 3;
void setDraftDragTile(DraftPlannerControl source, const std::string& number);

// The limit check over the card with the automation box and the tips box's
// text: sliders it moves follow, its units question is asked; its text.
std::string runDraftLimitsCheck();
void applyDraftSliderMoves(const std::vector<SliderMove>& moves);
