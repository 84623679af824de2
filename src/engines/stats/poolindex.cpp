#include "engines/stats/poolindex.h"

#include <string_view>

#include "platform/strings.h"
#include "platform/textvalue.h"

I32Array<1> gPitcherPoolById;
I32Array<1> gBatterPoolById;
int gPoolIndexReady = 0;

std::string indexField(const std::string& line, int n)
{
    return fieldOfText(line, n, ',');
}

namespace {

// The ","-field n (from 1) of a line, empty when the line has fewer fields,
// without copying it.
std::string_view fieldView(std::string_view line, int n)
{
    size_t start = 0;
    for (int i = 1; i < n; ++i) {
        start = line.find(',', start);
        if (start == std::string_view::npos)
            return {};
        ++start;
    }
    const size_t end = line.find(',', start);
    return line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

} // namespace

void buildPoolIndex(const StrArray<1>& indexLines, I32Array<1>& pitcherPool, I32Array<1>& batterPool)
{
    pitcherPool.dim(std::array<ArrayBounds, 1>{ArrayBounds{1, kMaxSimPlayers}});
    batterPool.dim(std::array<ArrayBounds, 1>{ArrayBounds{1, kMaxSimPlayers}});
    if (indexLines.empty())
        return;
    for (long i = indexLines.lbound(); i <= indexLines.ubound(); ++i) {
        const std::string_view line = indexLines.get(i);
        int32_t id = textToInt(fieldView(line, 6));
        if (id < 1 || id > kMaxSimPlayers)
            continue;
        const std::string_view pools = fieldView(line, 8);
        int32_t pitcher = 0, batter = 0;
        size_t start = 0;
        while (start <= pools.size()) {
            size_t at = pools.find(':', start);
            const std::string_view code = pools.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start);
            if (!code.empty()) {
                int32_t p = textToInt(code);
                if (pitcher == 0 && p >= 1 && p <= 4)
                    pitcher = p;
                if (batter == 0 && p >= 6 && p <= 12)
                    batter = p;
            }
            if (at == std::string_view::npos)
                break;
            start = at + 1;
        }
        if (pitcher != 0)
            pitcherPool.set(id, pitcher);
        if (batter != 0)
            batterPool.set(id, batter);
    }
}
