#pragma once
// Player photos of the data folder: the JPEGs stored back to back in
// "dat\player_photos.db", found through "dat\player_photos_index.db", whose
// 14-byte record n (n = the league player number, from 1) holds at bytes 6-9
// the photo's start in the container (counted from 1) and at bytes 10-13 its
// length, both 32-bit little-endian; a start or length of 0 means no photo.
#include <cstdint>
#include <string>

constexpr int kPhotoIndexRecLen = 14;

struct PhotoIndexRecord {
    int32_t start = 0;  // from 1
    int32_t length = 0; // bytes
};

// Reads the index record of a player; 0 or the run-time error number
// (62 for a player number beyond the index).
int readPhotoIndex(int32_t playerNo, PhotoIndexRecord& out);

// The photo's JPEG bytes, or empty when the player has none or any file error
// stops the way (for callers that only draw the photo).
std::string playerPhotoBytes(int32_t playerNo);

// The full path (program path text) of the JPEG to show for a player: the
// photo extracted into this thread's own working file under "dat\" (the
// thread's previous photo there is deleted first), or "dat\no_pic.jpg" when
// the player has no photo or a file error stops the way. Each thread has its
// own working file, so a photo extracted on the replay thread never
// overwrites the one the window thread is about to draw.
std::string playerPhotoFile(int32_t playerNo);

// The working file of the calling thread (program path text).
std::string activePhotoFile();
