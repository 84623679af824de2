#include "support/pdfpages.h"

#include <QImage>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace hlxtest {
namespace {

// Quotes a path for the shell.
std::string shellQuoted(const std::string& s)
{
    std::string out = "'";
    for (char c : s) {
        if (c == '\'')
            out += "'\\''";
        else
            out += c;
    }
    return out + "'";
}

std::string run(const std::string& command)
{
    std::string out;
    if (std::FILE* p = ::popen(command.c_str(), "r")) {
        char buf[512];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
            out.append(buf, n);
        ::pclose(p);
    }
    return out;
}

} // namespace

int pdfPageCount(const std::string& pdf)
{
    std::istringstream in(run("pdfinfo " + shellQuoted(pdf) + " 2>/dev/null"));
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("Pages:", 0) == 0)
            return std::atoi(line.c_str() + 6);
    return 0;
}

bool pdfPageSize(const std::string& pdf, int page, double& width, double& height)
{
    const std::string p = std::to_string(page);
    std::istringstream in(run("pdfinfo -f " + p + " -l " + p + " " + shellQuoted(pdf) + " 2>/dev/null"));
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("Page", 0) != 0 || line.find("size:") == std::string::npos)
            continue;
        if (std::sscanf(line.c_str() + line.find("size:") + 5, " %lf x %lf", &width, &height) == 2)
            return true;
    }
    return false;
}

bool pdfPageToPng(const std::string& pdf, int page, int dpi, const std::string& png)
{
    std::string prefix = png;
    if (prefix.size() > 4 && prefix.compare(prefix.size() - 4, 4, ".png") == 0)
        prefix.resize(prefix.size() - 4);
    const std::string p = std::to_string(page);
    const std::string cmd = "pdftoppm -png -singlefile -r " + std::to_string(dpi) + " -f " + p + " -l " + p + " " +
                            shellQuoted(pdf) + " " + shellQuoted(prefix) + " 2>/dev/null";
    return std::system(cmd.c_str()) == 0 && std::filesystem::exists(prefix + ".png");
}

double pngSameShare(const std::string& a, const std::string& b, int tolerance)
{
    QImage x(QString::fromStdString(a)), y(QString::fromStdString(b));
    if (x.isNull() || y.isNull() || x.size() != y.size())
        return -1;
    x = x.convertToFormat(QImage::Format_RGB32);
    y = y.convertToFormat(QImage::Format_RGB32);
    long same = 0;
    for (int r = 0; r < x.height(); ++r)
        for (int c = 0; c < x.width(); ++c) {
            // the range each channel spans over the pixel of y and its eight neighbours
            int lo[3] = {255, 255, 255}, hi[3] = {0, 0, 0};
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc) {
                    if (!y.valid(c + dc, r + dr))
                        continue;
                    const QRgb q = y.pixel(c + dc, r + dr);
                    const int v[3] = {qRed(q), qGreen(q), qBlue(q)};
                    for (int k = 0; k < 3; ++k) {
                        lo[k] = std::min(lo[k], v[k]);
                        hi[k] = std::max(hi[k], v[k]);
                    }
                }
            const QRgb p = x.pixel(c, r);
            const int v[3] = {qRed(p), qGreen(p), qBlue(p)};
            bool inside = true;
            for (int k = 0; k < 3; ++k)
                inside = inside && v[k] >= lo[k] - tolerance && v[k] <= hi[k] + tolerance;
            same += inside;
        }
    return double(same) / (double(x.width()) * x.height());
}

} // namespace hlxtest
