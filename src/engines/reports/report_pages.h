#pragma once
// A report file's escape codes (report_text.h) read into pages, for the print
// layer to draw: runs of text with their colour, weight and alignment, at a
// character column of the condensed fixed-pitch face (15 characters to the
// inch) and at a height counted in 1/360 inch from the top of the page.
//   ESC " S (any byte after the quote)  ignored
//   ESC g, ESC k n                      the condensed face (always used)
//   ESC r c                             colour c ("0".."6" or 0..6): black, red,
//                                       blue, violet, yellow, orange, green
//   ESC E / ESC F                       bold on / off
//   ESC + n                             lines n/360 inch apart (23 unless set)
//   ESC 1E c                            the lines that follow centred (C),
//                                       right-aligned (R) or left (any other)
//   ESC D n.. 00                        tab stops at these character columns
//   TAB                                 the line's k-th TAB to the k-th stop
//                                       (where the text before it ended when
//                                       that is further; one column on past
//                                       the last stop)
//   CR                                  back to column 0; LF the next line
//   FF                                  the next text starts a new page
// A page holds as many lines as its height takes; text past it goes on to a
// new page. No page is made without text on it.
#include <string>
#include <vector>

inline constexpr int kReportCharsPerInch = 15;
inline constexpr int kReportDefaultSpacing = 23; // in 1/360 inch

enum class ReportAlign { Left, Centre, Right };

struct ReportRun {
    int top = 0;    // 1/360 inch from the top of the page
    int column = 0; // character column of its first character
    std::string text;
    int colour = 0; // 0 black, 1 red, 2 blue, 3 violet, 4 yellow, 5 orange, 6 green
    bool bold = false;
    ReportAlign align = ReportAlign::Left;
    int spacing = kReportDefaultSpacing; // the line's height, 1/360 inch
};

struct PrintPage {
    std::vector<ReportRun> runs;
};

// The most pages one report file makes. The program's largest reports (a
// franchise book of a full league) take a few dozen; a file that would make
// more is cut after these, so that no file can run a print into thousands of
// pages.
inline constexpr int kReportPageLimit = 500;

// pageHeight360: the printable height of a page in 1/360 inch. At most
// maxPages pages are made: the text that would begin the next one ends the
// reading, and *cut (when given) tells whether anything was left out.
std::vector<PrintPage> reportPages(const std::string& bytes, int pageHeight360, int maxPages = kReportPageLimit,
                                   bool* cut = nullptr);
