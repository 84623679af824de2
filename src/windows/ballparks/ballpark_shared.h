#pragma once
// What the files of the ballpark operations window FORM41 share: the tabs'
// fillers and handlers (ballpark_lists.cpp: League Parks, the park list and
// the own park; ballpark_request.cpp: the park change request;
// ballpark_museum.cpp: the museum) and the frame's helpers
// (ballpark_operations.cpp).
#include <string>
#include <vector>

#include "windows/ballparks/ballpark_operations_controls.h"

namespace ballparks {

using C = BallparkControl;

// The list header slots of the four lists.
inline constexpr int kParkListSlot = 20, kLeagueParksSlot = 21, kClimateSlot = 22, kFactorsSlot = 23;
// The window's own font ("Segoe UI" 9), under a number no other window's
// fonts have (the main window's captions draw with font 65 all the while).
inline constexpr int kWindowFont = 849;
// The tab strip's font (Verdana 10), of its own number too.
inline constexpr int kTabsFont = 854;

// The program's historical league (0 to 13) and city (0 to 67) tables.
std::vector<std::string> histLeagueTable();
std::vector<std::string> cityTableEntries();
// The program path of a park picture named by a data file: only a name that
// stays inside the program folder's "xgr\"; "" otherwise.
std::string parkPictureFile(const std::string& name);

// ---- League Parks and My Ballpark (ballpark_lists.cpp) ----
void leagueParksFill();
void leagueParksEvents(int cmsg, int cval);
// Load steps: the own-park panel and the owner's League Parks row, then
// (after the park list) the trend sentences and the alternate pictures.
void ownParkPanel();
void ownParkPictures();
// The owner's park model picture again on canvas 290 (the repaint).
void ownParkModelRepaint();
// The picture file of the owner's park model ("" when its model has none).
std::string ownParkModelFile();

// ---- Park Marketplace (ballpark_lists.cpp) ----
void parkListFill();
void parkListEvents(int cmsg, int cval);
// The model picture file of a row of the park list ("" for none).
std::string parkListModelFile(int row);
void filterItems();
void climateFill(int city);

// ---- Park change request (ballpark_request.cpp) ----
void requestState();
void requestPolicy();
void fileRequestEvents(int cmsg);

// ---- Park Museum (ballpark_museum.cpp) ----
void museumTabShown();
void museumEvents(C control, int cmsg, int cval);
void museumPlaceholder(int mode);

} // namespace ballparks
