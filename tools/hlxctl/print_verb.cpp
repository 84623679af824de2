// hlxctl print FORM OUT.pdf [--league ALIAS] [--paper letter|a4|legal|fit] [--landscape]
// hlxctl print --report NAME OUT.pdf --league ALIAS: the report file NAME of
//   the league's "Printables\" printed into the PDF as the program prints it
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "kit/pictures.h"
#include "kit/printing.h"
#include "kit/testdriver.h"
#include "leaguedata/teamaccess.h"
#include "server/leagueloader.h"
#include "platform/paths.h"
#include "session.h"
#include "ui/report_print.h"
#include "verbs.h"

namespace {

bool paperNamed(const std::string& name, kit::Paper& paper)
{
    const struct {
        const char* name;
        kit::Paper paper;
    } known[] = {{"letter", kit::Paper::Letter}, {"a4", kit::Paper::A4}, {"legal", kit::Paper::Legal},
                 {"fit", kit::Paper::Fit}};
    for (const auto& k : known)
        if (name == k.name) {
            paper = k.paper;
            return true;
        }
    return false;
}

// Runs the screenshot verb with its own line on standard output held back.
int quietScreenshot(std::vector<std::string> args)
{
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::fflush(stdout);
    const int saved = ::dup(STDOUT_FILENO);
    std::FILE* null = std::fopen("/dev/null", "w");
    if (null)
        ::dup2(::fileno(null), STDOUT_FILENO);
    const int rc = screenshotVerb(static_cast<int>(args.size()), argv.data());
    std::fflush(stdout);
    if (saved >= 0) {
        ::dup2(saved, STDOUT_FILENO);
        ::close(saved);
    }
    if (null)
        std::fclose(null);
    return rc;
}

// A report file of the league's "Printables\" into the PDF file.
int printReport(const std::string& name, const std::string& league, kit::PrintSetup setup)
{
    std::string why;
    if (!isSafeFileNameFragment(name)) {
        std::fprintf(stderr, "hlxctl print: \"%s\" is not a report's file name\n", name.c_str());
        return 2;
    }
    if (!openKeyStoreSession(&why) || !selectLeague(league, &why)) {
        std::fprintf(stderr, "hlxctl print: %s\n", why.c_str());
        return 1;
    }
    ensureHeadlessKit();
    const std::string file = leagueFolderFile("Printables\\" + name).string();
    // a report of results still waiting in the league folder: the league is
    // loaded as the program loads it, which imports them and writes their reports
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        if (!connectSession(&why)) {
            std::fprintf(stderr, "hlxctl print: %s\n", why.c_str());
            closeSession();
            return 1;
        }
        loadTeam();
        kit::test::waitIdle();
    }
    setup.title = name;
    ReportCut cut = ReportCut::None;
    const int pages = printReportPages(setup, file, &cut);
    closeSession();
    if (pages == 0) {
        std::fprintf(stderr, "hlxctl: cannot print the report \"%s\" into \"%s\"\n", file.c_str(),
                     setup.pdfFile.c_str());
        return 1;
    }
    if (cut != ReportCut::None)
        std::fprintf(stderr, "hlxctl print: %s\n", reportCutText(file, pages, cut).c_str());
    std::printf("%s\n", setup.pdfFile.c_str());
    return 0;
}

} // namespace

int printVerb(int argc, char** argv)
{
    std::string form, out, league, report;
    kit::PrintSetup setup;
    bool landscapeAsked = false;
    bool bad = false;
    for (int i = 1; i < argc && !bad; ++i) {
        const std::string a = argv[i];
        if (a == "--league" && i + 1 < argc)
            league = argv[++i];
        else if (a == "--paper" && i + 1 < argc)
            bad = !paperNamed(argv[++i], setup.paper);
        else if (a == "--landscape")
            landscapeAsked = true;
        else if (a == "--report" && i + 1 < argc && report.empty())
            report = argv[++i];
        else if (!a.empty() && a[0] != '-' && form.empty() && report.empty())
            form = a;
        else if (!a.empty() && a[0] != '-' && out.empty())
            out = a;
        else
            bad = true;
    }
    // the form's place takes the output file when a report is named
    if (!report.empty() && out.empty())
        std::swap(form, out);
    if (bad || (form.empty() == report.empty()) || out.empty() || (!report.empty() && league.empty())) {
        std::fprintf(stderr, "usage: hlxctl print FORM OUT.pdf [--league ALIAS] [--paper letter|a4|legal|fit] "
                             "[--landscape]\n"
                             "       hlxctl print --report NAME OUT.pdf --league ALIAS [--paper letter|a4|legal|fit]\n");
        return 2;
    }
    setup.pdfFile = out;
    if (!report.empty()) {
        setup.landscape = true; // the reports' 140 columns to the line
        return printReport(report, league, setup);
    }
    setup.landscape = landscapeAsked;
    // the window is drawn as the screenshot verb draws it (child windows
    // over it included), then that picture is printed into the file
    std::error_code ec;
    const std::filesystem::path shot = std::filesystem::temp_directory_path(ec) /
                                       ("hlxctl-print-" + std::to_string(::getpid()) + ".png");
    std::vector<std::string> args = {"screenshot", form, shot.string()};
    if (!league.empty()) {
        args.push_back("--league");
        args.push_back(league);
    }
    int rc = quietScreenshot(args);
    if (rc != 0) {
        std::filesystem::remove(shot, ec);
        return rc;
    }
    const std::string picture = kit::pictureLoad(shot.string());
    std::filesystem::remove(shot, ec);
    setup.pdfFile = out;
    setup.title = form;
    const bool printed = !picture.empty() && kit::printPicture(setup, picture);
    kit::pictureFree(picture);
    if (!printed) {
        std::fprintf(stderr, "hlxctl: cannot print \"%s\" into \"%s\"\n", form.c_str(), out.c_str());
        return 1;
    }
    std::printf("%s\n", out.c_str());
    return 0;
}
