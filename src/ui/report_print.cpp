#include "ui/report_print.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engines/reports/report_pages.h"
#include "kit/draw.h"
#include "kit/filedialog.h"
#include "kit/fonts.h"
#include "kit/msgbox.h"

namespace {

// The report faces, plain and bold: a fixed-pitch face as tall as the
// report's lines (23/360 inch); every run starts at its column of the
// 15-to-the-inch grid.
constexpr int kReportFont = 760;
constexpr int kReportBoldFont = 761;
constexpr double kReportPoints = 5.5;

void defineReportFonts()
{
    if (!kit::fontDefined(kReportFont))
        kit::defineFont(kReportFont, "Courier New", kReportPoints, "F");
    if (!kit::fontDefined(kReportBoldFont))
        kit::defineFont(kReportBoldFont, "Courier New", kReportPoints, "BF");
}

int columnX(int column) { return column * 96 / kReportCharsPerInch; }

kit::Colour reportColour(int n)
{
    static const kit::Colour colours[7] = {kit::rgb(0, 0, 0),     kit::rgb(220, 0, 0),   kit::rgb(0, 0, 255),
                                           kit::rgb(128, 0, 160), kit::rgb(230, 200, 0), kit::rgb(255, 128, 0),
                                           kit::rgb(0, 150, 0)};
    return colours[n >= 0 && n <= 6 ? n : 0];
}

void drawRun(kit::Surface& s, const ReportRun& run)
{
    const int font = run.bold ? kReportBoldFont : kReportFont;
    const int y = run.top * 96 / 360;
    int x = columnX(run.column);
    if (run.align != ReportAlign::Left) {
        int w = 0, h = 0;
        s.textSize(run.text, font, w, h);
        x = run.align == ReportAlign::Centre ? (s.width() - w) / 2 : s.width() - w;
    }
    s.textAt(x, y, run.text, reportColour(run.colour), font);
}

// A byte bound as the owner reads it: whole megabytes or kilobytes as such
// ("4 MB"), else the bytes.
std::string byteSizeText(size_t bytes)
{
    if (bytes >= (size_t{1} << 20) && bytes % (size_t{1} << 20) == 0)
        return std::to_string(bytes >> 20) + " MB";
    if (bytes >= (size_t{1} << 10) && bytes % (size_t{1} << 10) == 0)
        return std::to_string(bytes >> 10) + " KB";
    return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

} // namespace

int printReportPages(const kit::PrintSetup& setup, const std::string& file, ReportCut* cut,
                     const ReportPrintBounds& bounds)
{
    if (cut)
        *cut = ReportCut::None;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return 0;
    // one byte past the bound tells a longer file
    std::string bytes(bounds.bytes + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<size_t>(in.gcount()));
    const bool larger = bytes.size() > bounds.bytes;
    if (larger)
        bytes.resize(bounds.bytes);
    int width = 0, height = 0;
    kit::pageSize(setup, width, height);
    bool morePages = false;
    const std::vector<PrintPage> pages = reportPages(bytes, height * 360 / 96, bounds.pages, &morePages);
    if (pages.empty())
        return 0;
    defineReportFonts();
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                              std::chrono::duration<double>(std::clamp(bounds.seconds, 0.0, 1e7)));
    bool late = false;
    auto timeUp = [&] {
        late = late || std::chrono::steady_clock::now() >= deadline;
        return late;
    };
    const int printed = kit::printPages(
        setup, static_cast<int>(pages.size()),
        [&](kit::Surface& s, int page) {
            for (const ReportRun& run : pages[static_cast<size_t>(page - 1)].runs) {
                if (timeUp())
                    return;
                drawRun(s, run);
            }
        },
        [&](int) { return !timeUp(); });
    // the clock is asked only before a run or a page: late means something was left out
    // the page bound falls within the bytes read: it is the one that cut the print
    if (cut && printed > 0)
        *cut = late ? ReportCut::Time : morePages ? ReportCut::Length : larger ? ReportCut::Size : ReportCut::None;
    return printed;
}

std::string reportCutText(const std::string& file, int pagesPrinted, ReportCut cut, const ReportPrintBounds& bounds)
{
    const std::string name = std::filesystem::path(file).filename().string();
    const std::string printed = pagesPrinted == 1 ? "only its first page was printed"
                                                  : "only its first " + std::to_string(pagesPrinted) +
                                                        " pages were printed";
    switch (cut) {
    case ReportCut::None: break;
    case ReportCut::Length:
        return "The report " + name + " is longer than a report may be (" + std::to_string(bounds.pages) +
               " pages), so it was cut: " + printed + ".";
    case ReportCut::Size:
        return "The report " + name + " is larger than a report may be (" + byteSizeText(bounds.bytes) +
               "), so it was cut: " + printed + ".";
    case ReportCut::Time:
        return "The report " + name + " took longer to print than a report may (" +
               std::to_string(static_cast<long long>(bounds.seconds)) + " seconds), so it was cut: " + printed + ".";
    }
    return "";
}

bool printReportFile(const std::string& file, const std::string& ownerForm, const ReportPrintBounds& bounds)
{
    kit::PrintSetup setup;
    const std::filesystem::path path(file);
    setup.title = path.filename().string();
    setup.landscape = true; // 140 columns to the line
    setup.printer = kit::defaultPrinter();
    if (setup.printer.empty()) {
        setup.pdfFile = kit::fileSaveDialog(ownerForm, "Print Report to PDF", "PDF Files|*.pdf",
                                            path.parent_path().string(), path.stem().string() + ".pdf");
        if (setup.pdfFile.empty())
            return false;
    }
    ReportCut cut = ReportCut::None;
    const int printed = printReportPages(setup, file, &cut, bounds);
    if (cut != ReportCut::None)
        kit::msgBox(ownerForm, "Print Report", reportCutText(file, printed, cut, bounds), "OK");
    return printed > 0;
}
