// Random bytes as a printable report file: the page reader makes at most the
// pages it is allowed (and says whether it left text out), every page holds
// text, and every run stands on its page in a colour of the palette, whatever
// escape codes, tab stops and spacings the file holds.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engines/reports/report_pages.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(fuzzsupport::bytesOf(data, size));
    // a landscape page of the program's print, a short one, and the pages bounded low
    const struct {
        int height;
        int maxPages;
    } cases[] = {{2700, kReportPageLimit}, {50, kReportPageLimit}, {1000, 3}};
    for (const auto& c : cases) {
        bool cut = false;
        const std::vector<PrintPage> pages = reportPages(bytes, c.height, c.maxPages, &cut);
        if (static_cast<int>(pages.size()) > c.maxPages || (cut && static_cast<int>(pages.size()) != c.maxPages))
            __builtin_trap();
        for (const PrintPage& page : pages) {
            if (page.runs.empty())
                __builtin_trap(); // no page without text
            for (const ReportRun& run : page.runs) {
                if (run.text.empty() || run.colour < 0 || run.colour > 6 || run.column < 0 || run.top < 0 ||
                    run.spacing < 1)
                    __builtin_trap();
                // a line below the first stands wholly on its page
                if (run.top > 0 && run.top + run.spacing > c.height)
                    __builtin_trap();
            }
        }
    }
    return 0;
}
