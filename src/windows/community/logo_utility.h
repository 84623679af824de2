#pragma once
// The logo utility FORM21A ("Logo Utility"): a review tool for the historical
// logos of the program folder's "log\" tree. It shows one league's PNG logos
// one at a time on a 200 x 100 preview, lets the reviewer try six light
// backgrounds behind each, and appends the chosen background of a logo to
// the program folder's "png-backgrounds.txt" as "file name=R,G,B".
#include <string>

void FORM21A_Display(const std::string& parent);

// The utility's state, program-wide and kept between openings.
extern std::string gLogoReviewFolder; // the league's folder (program path text, ending in "\")
extern std::string gLogoReviewList;   // its PNG file names joined by "|"
extern int gLogoReviewCount;
extern int gLogoReviewIndex;          // 1-based; 0 with no file
extern std::string gLogoReviewPath;   // the current file's full path
extern int gLogoReviewColour;         // 111 or 400 to 405
extern int gLogoReviewChanged;        // 1 while a background other than 111 waits to be saved

// The description of a background colour (anything outside 400 to 405 is 111's).
std::string logoBackgroundDescription(int colour);
// The "R,G,B" text of a colour of the table ("35,48,58" for anything else).
std::string logoBackgroundRgbText(int colour);
// The colour after this one: 111, 400, ..., 405, then 111 again.
int logoBackgroundNext(int colour);
// The colour that the lines of a "png-backgrounds.txt" text give the file
// name (the last matching line wins; 111 when none matches).
int logoBackgroundLookup(const std::string& fileText, const std::string& fileName);
// The line appended for a file and colour ("" for 111).
std::string logoBackgroundLine(const std::string& fileName, int colour);
// The folder code of a league name of the list ("" when it is not one).
std::string logoLeagueFolderCode(const std::string& leagueName);
// The file "png-backgrounds.txt" of the program folder (a program path text).
std::string logoBackgroundsFile();
