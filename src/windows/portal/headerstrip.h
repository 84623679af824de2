#pragma once
// The main window's surroundings that are redrawn together whenever its size
// or state changes: the header picture, the toolbar strip, the owner's logo
// badge, the latest-scores box of the dashboard, the themed panel of the left
// column and the note strip.
#include <string>

#include "windows/portal/main_window_controls.h"

// Redraws the header strip of FORM2 in the order: header picture (canvas
// 280), toolbar strip (275), the owner's badge (245) from the logo file and
// the owner's team name, the dashboard's latest-scores box (FORM23 canvas 130)
// cleared, the left column's themed panel (295) and the note strip text.
void form2HeaderStrip(const std::string& logoFile);

// The header picture and the toolbar strip as program path texts (the
// program folder's "Graphics\hlx_header_black.bmp" and "skn\tb_strip.png").
std::string form2HeaderPicture();
std::string form2StripPicture();

// Draws a picture file stretched over a canvas of FORM2; when the file is
// missing the canvas gets the program's own banner: a dark band with the
// product's name and, when given, the league's name.
void form2CanvasPicture(MainWindowControl canvas, const std::string& file, const std::string& leagueName);

// The league's name as the banner shows it: the alias with every "Custom_"
// removed and "_" shown as a blank.
std::string form2BannerLeagueName(const std::string& alias);

// The main window's note strip (canvas 285) says text, left aligned.
void form2NoteBar(const std::string& text);

// The client area's backdrop behind the child windows (FORM2 canvas 25).
void form2ClientBackdrop();
