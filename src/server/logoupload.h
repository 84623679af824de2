#pragma once
// The owner's team logo on the league server: the check that a file is a
// logo fit to be sent to every owner of the league, and the store of the
// team's one row of `logos`: the row's name and PNG bytes replaced in one
// statement (or the team's first row inserted with them), so that a failure
// leaves the team's old logo on the server and no row of the team is held
// while the picture travels to the server.
//
// File arguments are the program's path texts ("\" separated,
// platform/paths.h).
#include <cstdint>
#include <string>

// The largest logo file and picture the program sends to other owners. The
// windows ask for 200 x 100; an image generator's larger original still fits.
inline constexpr std::int64_t kLogoMaxBytes = 5 * 1024 * 1024;
inline constexpr int kLogoMaxSide = 4096;

enum class LogoCheck {
    Ok,
    Missing,  // no such file, or it cannot be read
    NotPng,   // the bytes are not a PNG picture (signature and header chunk)
    TooLarge, // over kLogoMaxBytes, or a side over kLogoMaxSide pixels
};

// The check of a logo's bytes: PNG signature, the IHDR chunk first with a
// width and height of at least 1, and the limits. width and height receive
// the picture's size when the header was read (else 0).
LogoCheck logoBytesCheck(const std::string& bytes, int& width, int& height);
// The same for a file; a file over the byte limit is refused without being read whole.
LogoCheck logoFileCheck(const std::string& file);

enum class LogoUploadResult {
    Stored,
    NoConnection, // no pool slot, or its link could not be confirmed: nothing sent
    FileRefused,  // the file failed logoFileCheck when it was read: nothing sent
    LookupFailed, // the team's row could not be looked up: nothing written
    InsertFailed, // the team's first row did not go in
    UpdateFailed, // the team's row kept its old name and picture
};

// Stores the file as the logo of the team of the league under the given
// logo file name, on a BLOB-write slot of the pool that is freed again
// before the return. Failures go to the diagnostics log with the texts
// "DELETE from `logos`" (the look-up of the team's row that the upload
// replaces), "Updating Logo2" (insert) and "Updating Logo1" (the row's
// name and bytes replaced). Every value reaches the server as a bound
// parameter.
LogoUploadResult logoUpload(const std::string& alias, int team, const std::string& logoName,
                            const std::string& file);
