#pragma once
// Kit units: forms and controls are placed and sized in columns and rows of
// the kit's base font, never in pixels. One column is 8 pixels and one row is
// 16 pixels, everywhere and on every screen; fractions are allowed (a control
// at column 1.125 starts at pixel 9). Every place and size that crosses the
// kit goes through these four conversions.
#include <cmath>

namespace kit {

inline constexpr double kPixelsPerColumn = 8.0;
inline constexpr double kPixelsPerRow = 16.0;

// Kit units to whole pixels, rounded to the nearest pixel.
inline int columnsToPixels(double columns) { return static_cast<int>(std::lround(columns * kPixelsPerColumn)); }
inline int rowsToPixels(double rows) { return static_cast<int>(std::lround(rows * kPixelsPerRow)); }

// Pixels to kit units (exact, fractional).
inline double pixelsToColumns(int pixels) { return pixels / kPixelsPerColumn; }
inline double pixelsToRows(int pixels) { return pixels / kPixelsPerRow; }

} // namespace kit
