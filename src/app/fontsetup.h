#pragma once
// The program's six display faces. The program's own font files are not ours
// to ship: each face is drawn with a free font installed with the program's
// dependencies, registered with the application's font database under the
// face's name. The system's font registry is never written.
//
// A machine without the stand-in still starts: the face is drawn with the
// nearest free font that is there (the row's nearer files, in order, then any
// installed family), and the audit log gets one line that says so.
#include <string>
#include <vector>

struct ProgramFont {
    const char* face;      // the face the windows ask for
    const char* file;      // the program's own file of it, in the data folder's "dat\"
    const char* entry;     // the name the face is known by in the system's font list
    const char* freeFile;  // the free font that stands in for it
    const char* nearFiles; // "|"-separated: the next nearest free fonts, nearest first
};
extern const ProgramFont kProgramFonts[6];

// Installs one face when it is missing: its own file, its stand-in, else the
// nearest installed free font or family (with one audit-log line). Returns what
// draws it now (a font file or a family), empty when it was there already or
// nothing could be found at all.
std::string programFontInstall(const ProgramFont& row);
// The same, with the installed faces as listed beforehand.
std::string programFontInstall(const ProgramFont& row, const std::vector<std::string>& faces);

// The installed faces, each followed by "|".
std::string installedFontFaceText();
// The faces given, as installedFontFaceText gives the installed ones.
std::string fontFaceText(const std::vector<std::string>& faces);

// When "Impossible - 500" is not among the faces in `fontCheck`, installs
// every face of the six that is missing (programFontInstall). Returns how
// many were installed.
int programFontsInstall(const std::string& fontCheck);
// The same, with the installed faces as listed beforehand (the listing that
// made `fontCheck`).
int programFontsInstall(const std::string& fontCheck, const std::vector<std::string>& faces);

// The free stand-in's file (a native path; empty when none is found).
std::string freeFontFile(const char* fileName);

// The list-view fonts 15, 16 and 17 from the [LVFONT] value ("face,size,...";
// a value without "," is "Arial,10,L+V,0"): the face at the size, one point
// larger and one and a quarter points larger, all with the property "L".
void listFontsDefine(const std::string& lvFont);
