#pragma once
// The team slot designer FORM30B ("Custom Team Slot Designer"): one team slot
// of the custom league design at a time (its name, home park and 27 roster
// places), filled from the player pools, an installed league's franchise,
// the Negro-league team imports and the park list. The design is the
// designer's (gLeagueDesign, windows/customleague/designer_slots.h); the
// window shows the slot gSlotDesignerSlot of the layout gSlotDesignerLayout.
//
//   slot_designer.cpp          design, opening, the slot choice, erase, exit,
//                              the event dispatch and the save
//   slot_designer_pool.cpp     the player pool list, the drops on the places,
//                              the career box and the team name
//   slot_designer_imports.cpp  the tabs, the Live Teams list and the load of a
//                              franchise, the Negro League Teams list and its
//                              import
//   slot_designer_park.cpp     the park list, the park picture and the park
//                              of an import
//
// Every change of the slot ends with the designer's Save (its control 655,
// posted while the designer is open), whose handler takes the window's
// controls into the design through slotDesignerEditing and writes the design
// file.
#include <filesystem>
#include <string>

#include <functional>
#include <string>

#include "engines/customleague/leaguedesign.h"

void FORM30B_Display(const std::string& parent);

// The slot the window shows, as its controls stand: false while the window
// is not open or no slot is chosen.
bool slotDesignerEditing(SlotDesignerEdit& edit);

// leagueDesignSave of the design into `file` as the designer's Save button
// makes it: the slot the window shows is taken over first.
void leagueDesignSaveWithSlot(const std::filesystem::path& file,
                              const std::function<std::string()>& freshName = {});

// The pool and city of the player list: kept for the whole run (the city
// filter from its first choice on), shown again at each opening.
extern int gPoolChoice;
extern int gCityChoice;
// The key of the last Negro-league team imported into a slot without a name.
extern std::string gLastNegroTeamKey;
// 1 once the Live Teams / Negro League Teams list is filled (or being
// filled) in this opening of the window.
extern int gLiveTeamsFilled;
extern int gNegroTeamsFilled;
