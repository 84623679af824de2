#pragma once
// The snapshot rule of the office windows whose closing writes the owner's
// team file: a copy of the team file taken when the window opens, and at
// closing the file written, copied again and compared, so that C is queued
// only when something changed (and never while Z is queued).

// Copies the team file into the league folder under the opening copy's name
// (a folder the program cannot name leaves the window without its copy).
void teamFileOpeningCopy(const char* openCopy);

// Writes the team file and, when it differs from the opening copy, queues C.
// A file that could not be written is neither compared nor queued (the writer
// has told the owner) and its opening copy is removed. True when C now stands
// in the queue once and the pending-send flag was set.
bool teamFileCloseAndQueue(const char* openCopy, const char* closeCopy);
