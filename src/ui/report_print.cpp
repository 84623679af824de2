#include "ui/report_print.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engines/reports/report_pages.h"
#include "kit/draw.h"
#include "kit/filedialog.h"
#include "kit/fonts.h"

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

} // namespace

int printReportPages(const kit::PrintSetup& setup, const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return 0;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int width = 0, height = 0;
    kit::pageSize(setup, width, height);
    const std::vector<ReportPage> pages = reportPages(bytes, height * 360 / 96);
    if (pages.empty())
        return 0;
    defineReportFonts();
    return kit::printPages(setup, static_cast<int>(pages.size()), [&pages](kit::Surface& s, int page) {
        for (const ReportRun& run : pages[static_cast<size_t>(page - 1)].runs)
            drawRun(s, run);
    });
}

bool printReportFile(const std::string& file, const std::string& ownerForm)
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
    return printReportPages(setup, file) > 0;
}
