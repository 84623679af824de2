#pragma once
// What the desktop tells the program about itself: the screen's work area and
// the fonts the program may use. Fonts are registered with the application's
// own font database only; nothing is written to the system's fonts.
// Call once the kit has started the window system. The font database may be
// used from any thread.
#include <string>
#include <vector>

// The primary screen's work area (the desktop less panels and task bars):
// its right and bottom edge in pixels. False (and zeros) when there is no
// screen. It needs no font.
bool desktopWorkAreaEdges(int& rightPx, int& bottomPx);
// The height of a menu bar: one line of the application font with its
// margins (any thread; it waits for the font database; 0 without an
// application).
int desktopMenuBarHeight();

// Loads the system's font configuration once (any thread; a caller while it
// loads waits for it); false when it cannot be loaded. Every reading of the
// font database comes after it: read beside the loading, the database would
// load a configuration of its own.
bool fontConfigurationLoad();

// The families the font configuration knows a file by when it is one of the
// system's installed fonts (the first is the name it is listed under); none
// for any other file.
std::vector<std::string> systemFontFamilies(const std::string& nativeFile);

// Adds a font file to the application's font database; the families it
// brings, or none when the file is not a font the database accepts.
std::vector<std::string> addApplicationFontFile(const std::string& nativeFile);

// Makes `face` a name of `family` for the rest of the run: a font asked for
// by that face is drawn with the family, and the face is listed among the
// installed faces. Fonts are looked up by name on the GUI thread without a
// lock: from another thread the name is kept until applyFontFaceAliases.
void addFontFaceAlias(const std::string& face, const std::string& family);
// Gives the names kept by other threads (GUI thread).
void applyFontFaceAliases();

// How many times the fonts a face is drawn with may have changed in this run
// (a font file added, a face made a name of a family): what was measured in
// a font before the count changed may measure otherwise now.
unsigned fontFacesChanges();

// The installed faces, sorted: the font database's families and the aliases.
std::vector<std::string> installedFontFaces();
