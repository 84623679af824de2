#pragma once
// Unpacking zip archives into a folder (minizip). Archive entries come from
// outside the program, so an archive is checked whole before anything is
// written: an entry whose name is absolute, carries a drive letter, holds a
// ".." component, is a link, or would land outside the target folder (also
// through a link already in the folder) makes the whole archive refused.
#include <string>

// Unpacks every file entry of the archive into the folder (both native
// paths; the folder is created when missing). Folder levels of an entry are
// created as needed; an existing file of an entry's name is replaced (found
// regardless of letter case, so that a file is replaced in place); an entry
// that holds no bytes removes the old file and writes nothing. Files carry
// their entry's time. Returns the number of files written; 0 when the
// archive cannot be opened or is refused.
int unzipToFolder(const std::string& archive, const std::string& folder);

// True when every entry of the archive may be unpacked into the folder;
// otherwise false with the first refused entry's name in `refused`.
bool zipEntriesSafe(const std::string& archive, const std::string& folder, std::string* refused = nullptr);
