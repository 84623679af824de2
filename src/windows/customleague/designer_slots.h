#pragma once
// The designer's helpers that ask the owner, post to the designer or draw:
// the entry into the team slot designer from either layout (clearing the
// other layout's tab first, with the owner's leave), the owner's click on a
// slot field in challenge mode, the picture dragged from the historical team
// library onto a slot, and the Save As Template and Open Template dialogs.
// The design itself and its file are engines/customleague/leaguedesign.h.
#include <string>

#include "engines/customleague/leaguedesign.h"
#include "windows/customleague/league_designer_controls.h"

inline constexpr const char* kDesignerForm = "Form30";
// a posted event (value 1) saves the design
inline constexpr int kDesignerSaveButton = static_cast<int>(LeagueDesignerControl::Save);

// The custom league design the designer and the team slot designer edit
// (loaded from the working copy when the designer opens).
extern LeagueDesign gLeagueDesign;

// The team slot designer's state: the layout it works for (1 FOUR Division,
// 2 TWO Division) and the slot it edits (0 none).
extern int gSlotDesignerLayout;
extern int gSlotDesignerSlot;

// CUSTOM TEAMS on the FOUR Division page (slotDesignerOpen4x6) or the TWO
// Division page (slotDesignerOpen2x8): when the other page holds teams, asks
// whether to clear them (No: nothing changes, false); clearing asks before
// erasing each custom-built team of a cleared slot (slots 17-24 of the FOUR
// Division page go without a question) and posts a Save to the designer for
// each one erased. Then sets gSlotDesignerLayout and answers true: the
// designer opens the team slot designer.
bool slotDesignerOpen4x6(LeagueDesign& design);
bool slotDesignerOpen2x8(LeagueDesign& design);

// A subclassed slot field's event: the left button released over it in
// challenge mode makes its slot the owner's team.
void slotSubclassTest(LeagueDesign& design, int slotControl, int event);

// Adds the drag picture of a historical team to image list `imageList`: 100
// x 100, black, a framed panel in the logo's accent colour (94 x 54 at 3, 23)
// and the logo fitted into 84 x 44 in its middle (never enlarged). The
// program's "log\no_team_logo.bmp" stands in for a missing logo file. False
// when no picture could be made.
bool dragTileImage(const std::string& logoFile, int imageList);

// Save As Template: the save dialog in the data folder's "Designer" folder
// (made when missing), suggesting today's "League_Design_MM-DD-YYYY.txt"; the
// design is written to the chosen file. False on a cancel.
bool leagueDesignSaveTemplate(LeagueDesign& design, const std::function<std::string()>& freshName);
// Open Template: the open dialog there; the chosen file is read into the
// design (leagueDesignLoad's result), -1 on a cancel.
int leagueDesignOpenTemplate(LeagueDesign& design, const std::function<std::string()>& freshName,
                             const std::vector<std::string>& environments);
