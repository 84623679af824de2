#pragma once
// Reading back the PDF files the program prints: poppler's pdfinfo and
// pdftoppm turn a file into its page count, page sizes and page pictures.
#include <string>

namespace hlxtest {

// The number of pages (0 when the file is not a readable PDF).
int pdfPageCount(const std::string& pdf);
// The size of a page in points (1/72 inch); false when unreadable.
bool pdfPageSize(const std::string& pdf, int page, double& width, double& height);
// Renders one page (from 1) at dpi into a PNG file; false on failure.
bool pdfPageToPng(const std::string& pdf, int page, int dpi, const std::string& png);

// Compares two PNG files of the same size: the share of pixels (0..1) of the
// first whose every channel lies within the range that the same pixel of the
// second and its eight neighbours span, widened by tolerance. A rasteriser
// that places an edge half a pixel away blends neighbours, which stays inside
// that range; a different picture does not. -1 when the files cannot be read
// or differ in size.
double pngSameShare(const std::string& a, const std::string& b, int tolerance);

} // namespace hlxtest
