#pragma once
// The program-wide tables that the rest of the program indexes by number:
// draft, pool and position codes, fielding positions, eras, the historical
// major leagues, the franchise cities, the small status pictures of image
// list 1 and the cursors 13 to 20. Filled once at start-up, never changed.
#include <cstdint>
#include <string>

#include "platform/checked_array.h"

extern StrArray<1> gDraftCode;     // 0-3: 1 "NXD", 2 "DAN", 3 "FAR"
extern StrArray<1> gPoolCode;      // 0-13: 1 "SP" ... 13 "BSC"
extern StrArray<1> gPosCode;       // 1-13 by position number (7 to 10 all "OF")
extern StrArray<1> gFieldPosCode;  // 1-9 in scorekeeping order
extern StrArray<1> gEraRange;      // 0-19: 1 "1871-1892" ... 19 "2024-2029"
extern StrArray<1> gHistLeague;    // 0-13: code|name|years
extern StrArray<1> gCityTable;     // 0-67: code|place

// Fills the seven tables above.
void programTablesFill();

// Image list 1: 16 x 16 status pictures named by their resource name, each
// with the colour drawn transparent; list views name a picture by its index.
struct ImageListEntry {
    const char* resource;  // "$GREENRPL"
    uint32_t maskColor;    // 0x00BBGGRR
};
inline constexpr int kImageList1Count = 58;
extern const ImageListEntry kImageList1[kImageList1Count];

// The kit's cursors 13 to 20: the program's own pointer pictures in the
// program folder's "Graphics\".
struct CursorEntry {
    int number;
    const char* file;     // the file the program folder's "Graphics\" holds
    const char* picture;  // our own drawing of it, shipped in "cursors/" (PNG, hot spot in its name table)
    int hotX, hotY;
};
extern const CursorEntry kProgramCursors[8];

// The picture file of cursor 13-20 to load: the program folder's own file
// when there is one, else our shipped drawing; "" when neither is found.
std::string cursorPictureFile(int number);

// The heading and the ten drafting tips when show is 1, else "".
std::string draftingTips(int show);
