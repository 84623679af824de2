#pragma once
// Folder and file utilities of the program. Folder and file arguments are the
// program's path texts ("\" separated; the path layer makes them native).
// Yes/no routines return -1 for true and 0 for false, except FSO_FOLDEREXISTS,
// which returns 1 or 0.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// True (-1) when the path names a folder below a root: below a drive root
// ("C:\Leagues"), below a share ("\\server\share\x") or below the file-system
// root ("/home/x"). Trailing "\" and blanks are ignored.
int FSO_ISVALIDFOLDER(const std::string& folder);

// 1 when the folder exists, else 0 (also for the empty text).
int FSO_FOLDEREXISTS(const std::string& folder);

// Deletes the folder with everything in it: 0 when done, -100 on refusal or
// at the first entry that cannot be deleted (what was deleted stays deleted).
// A read-only file or folder is made writable first only when clearReadOnly is
// not 0; otherwise it stops the delete. Refused: the empty text, a drive,
// share or file-system root (also a mount point), a missing folder, a folder
// that is a link, and each kept folder or any folder that holds one. Links
// inside the folder are removed, never followed. (The program's FSO_DELTREE,
// in frame/folders.h, keeps the data folder.)
int deleteFolderTree(const std::string& folder, int clearReadOnly, const std::vector<std::string>& keptFolders);

// The low 32 bits of the file's size; 0 when no file matches. "*" and "?" in
// the last component match the first entry in name order.
uint32_t FILESIZE(const std::string& path);

// The text without any double-quote character.
std::string stripQuotes(const std::string& text);

// The path with one "\" appended unless it already ends in one.
std::string addTrailingBackslash(const std::string& path);
// The path without its last "\" when it ends in one.
std::string removeTrailingBackslash(const std::string& path);

// Removes a file when it is there; a failure is ignored.
void removeQuietly(const std::filesystem::path& file);
// Creates each folder level of the path that is missing (errors ignored).
void makeDirectoryTree(const std::string& path);
// The text without trailing CR and LF characters.
std::string trimTrailingLineBreaks(const std::string& text);
// The temporary folder (TEMP, else TMP, else the current folder) with a trailing "\".
std::string tempFolder();
// The address trimmed and in lower case, from after its first "@" (the whole
// address when it has none).
std::string emailDomain(const std::string& address);
// The text with environment variables ("%NAME%" and "$NAME") expanded; an
// unknown variable stays as written.
std::string EXPENV(const std::string& text);
// True (-1) when the path does not exist.
int pathMissing(const std::string& path);
// True (-1) when the path exists and is a folder.
int isFolderPath(const std::string& path);
