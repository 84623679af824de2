#include "engines/reports/report_pages.h"

#include <algorithm>

namespace {

class PageReader {
public:
    PageReader(int pageHeight360, int maxPages) : height_(pageHeight360), maxPages_(maxPages) {}

    bool cut() const { return cut_; }

    std::vector<PrintPage> read(const std::string& b)
    {
        for (size_t i = 0; i < b.size() && !cut_; ++i) {
            const unsigned char c = static_cast<unsigned char>(b[i]);
            if (c == 0x1B && i + 1 < b.size()) {
                i = escape(b, i + 1);
            } else if (c == '\t') {
                column_ = nextStop();
                endRun();
            } else if (c == '\r') {
                column_ = 0;
                tabIndex_ = 0;
                endRun();
            } else if (c == '\n') {
                column_ = 0;
                tabIndex_ = 0;
                endRun();
                top_ += spacing_;
            } else if (c == 0x0C) {
                column_ = 0;
                endRun();
                newPagePending_ = true;
            } else {
                put(static_cast<char>(c));
            }
        }
        endRun();
        return std::move(pages_);
    }

private:
    // The escape sequence after ESC at i; returns the index of its last byte.
    size_t escape(const std::string& b, size_t i)
    {
        auto arg = [&](size_t k) -> int { return k < b.size() ? static_cast<unsigned char>(b[k]) : -1; };
        const char code = b[i];
        switch (code) {
        case 0x22: // the print kit's own code: its one byte skipped
        case 'k':  // typeface
            return i + 1;
        case 'g':
            return i;
        case 'r': {
            endRun();
            const int v = arg(i + 1);
            const int n = v >= '0' && v <= '6' ? v - '0' : v;
            colour_ = n >= 0 && n <= 6 ? n : 0;
            return i + 1;
        }
        case 'E':
        case 'F':
            endRun();
            bold_ = code == 'E';
            return i;
        case '+':
            if (arg(i + 1) > 0)
                spacing_ = arg(i + 1);
            return i + 1;
        case 0x1E: {
            endRun();
            const int v = arg(i + 1);
            align_ = v == 'C' ? ReportAlign::Centre : v == 'R' ? ReportAlign::Right : ReportAlign::Left;
            return i + 1;
        }
        case 'D': {
            stops_.clear();
            size_t k = i + 1;
            while (k < b.size() && b[k] != '\0')
                stops_.push_back(static_cast<unsigned char>(b[k++]));
            return k;
        }
        default:
            return i;
        }
    }

    // The line's k-th TAB goes to the k-th stop, or stays where the text
    // before it ended when that is past the stop; past the last stop, one
    // column on.
    int nextStop()
    {
        const size_t k = tabIndex_++;
        if (k < stops_.size())
            return std::max(column_, stops_[k]);
        return column_ + 1;
    }

    void put(char c)
    {
        if (!open_) {
            if (newPagePending_ || pages_.empty() || top_ + spacing_ > height_) {
                if (static_cast<long long>(pages_.size()) >= maxPages_) {
                    cut_ = true; // the text of one page more: left out, with all after it
                    return;
                }
                pages_.emplace_back();
                top_ = 0;
                newPagePending_ = false;
            }
            run_ = ReportRun{top_, column_, "", colour_, bold_, align_, spacing_};
            open_ = true;
        }
        run_.text += c;
        ++column_;
    }

    void endRun()
    {
        if (open_)
            pages_.back().runs.push_back(std::move(run_));
        open_ = false;
    }

    int height_;
    int maxPages_;
    bool cut_ = false;
    std::vector<PrintPage> pages_;
    std::vector<int> stops_;
    ReportRun run_;
    bool open_ = false;
    bool newPagePending_ = false;
    size_t tabIndex_ = 0; // TABs of the line so far
    int top_ = 0;
    int column_ = 0;
    int colour_ = 0;
    bool bold_ = false;
    ReportAlign align_ = ReportAlign::Left;
    int spacing_ = kReportDefaultSpacing;
};

} // namespace

std::vector<PrintPage> reportPages(const std::string& bytes, int pageHeight360, int maxPages, bool* cut)
{
    PageReader reader(pageHeight360, maxPages);
    std::vector<PrintPage> pages = reader.read(bytes);
    if (cut)
        *cut = reader.cut();
    return pages;
}
