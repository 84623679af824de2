#pragma once
// The park museum's state that outlives the ballpark window: the index is
// built once a run; the engineering plan of the park shown is what the
// engineering diagram window FORM41A draws.
#include <cstdint>
#include <string>

// 0 not built, 1 building, 2 ready, 3 failed.
extern int gMuseumState;
extern std::string gMuseumStatus;
extern std::string gMuseumPicture, gMuseumDiagram, gMuseumEngineering;
// The configuration record (from 1) of the park shown, 0 when none: the
// engineering diagram window draws its plan.
extern int32_t gMuseumEngineeringRecord;

// Builds the museum index when it is not ready yet; true when ready.
bool museumOpen();
// Forgets the index (tests: the next visit builds it again).
void museumForget();
