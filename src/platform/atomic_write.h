#pragma once
// The one atomic-write helper: whole-file writes of league state go to a
// temporary file in the same folder, are flushed to disk and then renamed over
// the old file, so a crash or a full disk leaves the old file whole.
#include <filesystem>
#include <string_view>
#include <sys/types.h>

// Writes the bytes as the whole new content of the file. The file keeps the
// permissions of the file it replaces (a new file gets 0644 less the umask).
// Returns false, leaving the old file untouched, when anything fails; the
// folder must exist.
bool atomicWrite(const std::filesystem::path& file, std::string_view bytes);

// The same with the permissions given (0600 for a file only its owner reads).
bool atomicWrite(const std::filesystem::path& file, std::string_view bytes, mode_t mode);
