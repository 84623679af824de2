// Fuzz target: the box score list reader over arbitrary file bytes. Every
// game it reports must be readable within the list's bounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "leaguedata/boxscorelist.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const BoxScoreParse r = parseBoxScoreList(std::string_view(reinterpret_cast<const char*>(data), size));
    if (r.games < 0 || r.games > kBoxMaxGame + 1 || r.games != r.list.games())
        std::abort();
    for (int g = 0; g < r.games; ++g) {
        const int n = r.list.lineCount(g);
        if (n < 1 || n > kBoxMaxLine || r.list.line(g, 1).find('@') == std::string::npos)
            std::abort();
        for (int k = 1; k <= kBoxMaxSection; ++k) {
            const int32_t s = r.list.section(g, k);
            if (s != 0 && (s < 3 || s > kBoxMaxLine + 1))
                std::abort();
        }
    }
    return 0;
}
