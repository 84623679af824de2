#pragma once
// Printing a printable report file: its escape codes read into pages
// (engines/reports/report_pages.h) and drawn with the kit's printing in the
// condensed fixed-pitch face, 15 characters and 360/23 lines to the inch.
#include <string>

#include "kit/printing.h"

// The file's pages printed on the setup (a printer or a PDF file); the pages
// printed, 0 when the file cannot be read or the print not made.
int printReportPages(const kit::PrintSetup& setup, const std::string& file);

// The program's report printer: to the system's default printer, else (no
// printer) into a PDF file the owner names in a save dialog, proposed as the
// report's name with ".pdf" beside the report. False when nothing is printed
// (the dialog cancelled included).
bool printReportFile(const std::string& file, const std::string& ownerForm);
