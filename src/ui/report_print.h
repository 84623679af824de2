#pragma once
// Printing a printable report file: its escape codes read into pages
// (engines/reports/report_pages.h) and drawn with the kit's printing in the
// condensed fixed-pitch face, 15 characters and 360/23 lines to the inch.
//
// A report file comes from the league folder, where anything may have put
// it: a print is bounded. It reads at most kReportByteLimit bytes of the
// file, makes at most kReportPageLimit pages and takes at most
// kReportPrintSeconds; a report that runs past a bound is cut there (the
// pages printed so far stay) and the owner is told.
#include <cstddef>
#include <string>

#include "engines/reports/report_pages.h"
#include "kit/printing.h"

// The bytes of a report file read: the program's largest reports are a few
// hundred kilobytes.
inline constexpr size_t kReportByteLimit = size_t{4} << 20;
// The time a report's pages may take to print.
inline constexpr double kReportPrintSeconds = 30;

struct ReportPrintBounds {
    size_t bytes = kReportByteLimit;
    int pages = kReportPageLimit;
    double seconds = kReportPrintSeconds;
};

// Why a print stopped before the report's end.
enum class ReportCut {
    None,
    Length, // the file holds more pages than a report may
    Size,   // the file holds more bytes than a report may (what follows them was not read)
    Time,   // the pages took longer than a report may
};

// The file's pages printed on the setup (a printer or a PDF file); the pages
// printed, 0 when the file cannot be read or the print not made. *cut (when
// given) tells whether the print was cut, and by which bound. A time cut
// stops at the page (or the run of text) where the time ran out.
int printReportPages(const kit::PrintSetup& setup, const std::string& file, ReportCut* cut = nullptr,
                     const ReportPrintBounds& bounds = {});

// What the owner is told of a cut print of the file (its name alone is
// shown): "" when it was not cut.
std::string reportCutText(const std::string& file, int pagesPrinted, ReportCut cut,
                          const ReportPrintBounds& bounds = {});

// The program's report printer: to the system's default printer, else (no
// printer) into a PDF file the owner names in a save dialog, proposed as the
// report's name with ".pdf" beside the report. A cut print is told in a box
// ("Print Report", reportCutText). False when nothing is printed (the dialog
// cancelled included).
bool printReportFile(const std::string& file, const std::string& ownerForm, const ReportPrintBounds& bounds = {});
