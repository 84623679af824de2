#pragma once
// Printing: the print and page set-up dialogs, and printing a kit picture, a
// canvas, a whole form or a run of pages the program draws. A print goes to
// a printer of the system (through CUPS) or, when a PDF file is named, into
// that file; machines without a printer print to PDF files only.
//
// Page surfaces use the screen's pixel (96 to the inch) as their unit, so a
// picture printed at its own size is as large on paper as on the screen.
//
// In the kit's scripted mode (kit::test::setScriptedBoxes, msgbox.h) neither
// dialog is shown: each takes the next scripted answer (a cancel when none is
// left) and is recorded.
#include <functional>
#include <string>
#include <vector>

#include "kit/draw.h"

namespace kit {

enum class Paper : int {
    Letter = 0,
    A4 = 1,
    Legal = 2,
    Fit = 3, // a page the size of what is printed, without margins (for PDF files)
};

struct PrintSetup {
    std::string printer;   // a printer's name ("" for the system's default printer)
    std::string pdfFile;   // when set, the print goes into this PDF file instead
    Paper paper = Paper::Letter;
    bool landscape = false;
    double marginInches = 0.5; // on every side (none with Paper::Fit)
    int copies = 1;
    std::string title = "Halcyra Sim Dozidevo"; // the document's name in the queue or the PDF
};

// The printers the system offers, and its default ("" when there is none).
std::vector<std::string> printerNames();
std::string defaultPrinter();

// The print dialog: the user chooses a printer (or a PDF file) and copies.
// False on a cancel, the setup then left as it was.
bool printDialog(const std::string& ownerForm, PrintSetup& setup);
// The page set-up dialog: paper, orientation and margins. False on a cancel.
bool pageSetupDialog(const std::string& ownerForm, PrintSetup& setup);

// The printable area of a page of the setup, in page pixels (for Paper::Fit:
// the size given).
void pageSize(const PrintSetup& setup, int& width, int& height, int fitWidth = 0, int fitHeight = 0);

// Prints pages drawn by the program: draw(surface, page) for page 1..pages,
// on a surface of the printable area. `more`, when given, is asked before
// each page after the first: false ends the print with the pages so far.
// Returns the pages printed; 0 when the printer or the file could not be
// opened (the reason is logged).
int printPages(const PrintSetup& setup, int pages, const std::function<void(Surface&, int page)>& draw,
               const std::function<bool(int page)>& more = nullptr);

// Prints a kit picture on one page: at its own size, or scaled down (keeping
// its shape) where the page is smaller; centred at the top of the page.
bool printPicture(const PrintSetup& setup, const std::string& picture);
// Prints what a canvas shows (drawing and sprites), as printPicture does.
bool printCanvas(const PrintSetup& setup, const std::string& form, int id);
// Prints the form as it is shown (renderPng's picture), as printPicture does.
bool printForm(const PrintSetup& setup, const std::string& form);

} // namespace kit

namespace kit::test {

// The answers of the next print and page set-up dialogs; cancel = the user
// presses Cancel.
void scriptPrintDialog(const PrintSetup& answer, bool cancel = false);
void scriptPageSetupDialog(const PrintSetup& answer, bool cancel = false);

struct RecordedPrintDialog {
    std::string ownerForm;
    bool pageSetup = false; // the page set-up dialog rather than the print dialog
    PrintSetup offered;
    bool cancelled = false;
};
std::vector<RecordedPrintDialog> takeRecordedPrintDialogs();

// The prints made since the last call: the printer or file and the pages.
struct RecordedPrint {
    std::string printer;
    std::string pdfFile;
    int pages = 0;
};
std::vector<RecordedPrint> takeRecordedPrints();

} // namespace kit::test
