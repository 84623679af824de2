#pragma once
// The platform layer: what the program needs of the machine, without Qt
// (Qt Gui only in desktop.cpp): the key store, paths, strings, files and
// atomic writes, SQL over ODBC, FTP and HTTP over libcurl, zip, crypto and
// critical sections. It includes nothing of the program; every layer uses it.
//
// The one path layer. The program builds paths as texts with "\" separators
// (the data folder + "Leagues\" + alias + "\" + file); here they become native
// paths. Each component is looked up case-insensitively when the exact name
// is missing, because the program's texts and the stored files do not always
// agree on case ("Archive" is found for "ARCHIVE"). Components that do not
// exist yet keep the spelling of the text, so a path for a new file comes out
// as the program wrote it. No other code touches separators.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// base: a native folder (the data or program folder; a trailing separator is
// allowed); text: a program path relative to it, "\" or "/" separated. A text
// that is itself absolute ("/..." ) is taken as it stands, without base.
std::filesystem::path resolvePath(const std::string& base, std::string_view text);

// A whole program path text (nb_data_loc + "Leagues\..."): "\" and "/" both
// separate; an absolute text starts at the root, a relative one at the
// current folder.
std::filesystem::path nativePath(std::string_view text);

// As resolvePath, for a text that comes from outside the program (a league
// alias from the server, a name in a packet): refused (nullopt) when it is
// absolute, carries a drive letter, holds a NUL byte, or a ".." component
// would leave base.
std::optional<std::filesystem::path> resolveInside(const std::string& base, std::string_view text);
// The text check of resolveInside alone: false for a text it refuses.
bool staysInside(std::string_view text);

// The files of one folder read by name, each found as resolvePath(base,
// folder + "\" + name) finds it, in fewer calls to the system: a file there
// as spelt is opened at once, and the folder is listed (once, for every later
// name) only when a name is not there as spelt. Made for one read of a few
// files; a file created after the listing is not seen by the same object.
// The process keeps a folder's listing while the folder is unchanged (its
// modification and status-change times, which every creation, removal and
// renaming of an entry sets): a name missing in every spelling, the stat
// cluster of a league that has none, then costs one look at the folder.
class FolderFiles {
public:
    // base: a native folder (as resolvePath's); folder: a program path text below it.
    FolderFiles(std::string base, std::string folder) : base_(std::move(base)), folder_(std::move(folder)) {}

    // The file opened for reading (close-on-exec): a descriptor, or -1 with errno set.
    int openForReading(std::string_view name);
    // The whole file into out (as long as it was when opened): 0, or the
    // errno of the failure (EISDIR or EINVAL for a folder or a file that is
    // not a regular file). out is empty on failure.
    int read(std::string_view name, std::string& out);

private:
    std::string base_, folder_;
    bool listed_ = false;
    std::string listedFolder_; // the native path of the listed folder
    std::shared_ptr<const std::vector<std::string>> names_; // the listed folder's entries
};

// The one check of a name that comes from outside the program (a league
// alias, a file name from the server or a packet) before it names a file or
// folder: true when it can only be one name directly inside its folder. Not
// empty nor only blanks, not "." or "..", no separator or drive mark ("\",
// "/", ":"), no control character, none of the characters a file name may
// not hold (< > " | ? *), and no blank or dot at its end (the file would come
// out under another name).
bool isSafeFileComponent(std::string_view name);
// A text placed inside a file name (a packet id in "Box_" + id + ".csv"):
// the empty text, or characters a file name may hold and no ".." anywhere.
bool isSafeFileNameFragment(std::string_view fragment);
// A text from outside the program reduced to one safe file-name component:
// "/", "\", ":" and control characters become "_", and a text that is only
// dots becomes as many "_"; a safe name stays as it is.
std::string safeFileComponent(const std::string& text);

// Case-insensitive comparison of two names as the file system of the program
// compares them (ASCII letters folded).
bool sameNameNoCase(std::string_view a, std::string_view b);
// The entry of a folder's names that a name finds, as a look-up of a path
// finds it: the name as spelt when it is there, else the first in name order
// that differs from it only in letter case; nullptr when there is none.
const std::string* nameFoundAmong(const std::vector<std::string>& names, std::string_view name);
