#pragma once
// The single-instance guard: a lock on a file named after the instance in the
// user's runtime folder, held until the process ends (the system lets it go
// with the process, however the process ends).
#include <filesystem>
#include <string>

// 1 when this process now holds the lock, 0 when another copy holds it, -1
// when the lock file could not be made (start-up goes on without the guard).
int instanceGuard(const std::string& name);

// The lock file of the name: $XDG_RUNTIME_DIR, else the temporary folder's
// "hlx-" + user id, then the name with ".lock".
std::filesystem::path instanceLockFile(const std::string& name);

// Lets the held lock go (tests; the program keeps it for its whole run).
void instanceRelease();
