#pragma once
// The park museum's state that outlives the ballpark window: the index is
// built once a run; the engineering drawing of the park shown is what the
// engineering diagram window FORM41A draws.
#include <string>

// 0 not built, 1 building, 2 ready, 3 failed.
extern int gMuseumState;
extern std::string gMuseumStatus;
extern std::string gMuseumPicture, gMuseumDiagram, gMuseumEngineering;

// Builds the museum index when it is not ready yet; true when ready.
bool museumOpen();
// Forgets the index (tests: the next visit builds it again).
void museumForget();
