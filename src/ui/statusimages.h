#pragma once
// Image list 1: the program's 16 x 16 status pictures (relief lamps, roster
// states, flags, arrows, scouting marks ...) in the order of the program-wide
// table, drawn by the program itself. List views show them by index.
#include <string>

inline constexpr int kStatusImageList = 1;
inline constexpr int kStatusImageSize = 16;

struct ImageListEntry;
// A new 16 x 16 kit picture of one status picture on its mask colour (the
// caller frees it).
std::string statusImageDraw(const ImageListEntry& entry);

// Builds image list 1 anew; returns the number of pictures in it.
int statusImagesBuild();

// Loads the kit cursors 13 to 20 from their pointer pictures; returns how many
// were loaded (a missing picture leaves that number on the system's arrow).
int programCursorsLoad();
