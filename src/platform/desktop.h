#pragma once
// What the desktop tells the program about itself: the screen's work area and
// the fonts the program may use. Fonts are registered with the application's
// own font database only; nothing is written to the system's fonts.
// Call on the GUI thread once the kit has started the window system.
#include <string>
#include <vector>

// The primary screen's work area (the desktop less panels and task bars):
// its right and bottom edge in pixels, and the height of a menu bar. False
// (and zeros) when there is no screen.
bool desktopWorkArea(int& rightPx, int& bottomPx, int& menuBarPx);
// The work area's right and bottom edge alone: it needs no font, where the
// menu bar's height waits for the font database.
bool desktopWorkAreaEdges(int& rightPx, int& bottomPx);

// Adds a font file to the application's font database; the families it
// brings, or none when the file is not a font the database accepts.
std::vector<std::string> addApplicationFontFile(const std::string& nativeFile);

// Makes `face` a name of `family` for the rest of the run: a font asked for
// by that face is drawn with the family, and the face is listed among the
// installed faces.
void addFontFaceAlias(const std::string& face, const std::string& family);

// The installed faces, sorted: the font database's families and the aliases.
std::vector<std::string> installedFontFaces();
