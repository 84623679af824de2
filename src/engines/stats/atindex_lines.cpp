#include "engines/stats/atindex_lines.h"

#include <cstring>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "frame/session.h"
#include "platform/paths.h"

StrArray<1> gAtIndexLines;

long atIndexLoad()
{
    gAtIndexLines.dim(0);
    std::ifstream in(nativePath(dataFolderHere() + "dat\\AT_INDEX.DB"), std::ios::binary | std::ios::ate);
    if (!in)
        return 0;
    const std::streamoff size = in.tellg();
    if (size <= 0)
        return 0;
    std::string bytes(static_cast<size_t>(size), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<size_t>(in.gcount()));

    // Where each line starts and ends: a line ends at CR, LF or CR LF. The
    // lines are then made once, straight into the array.
    std::vector<std::pair<size_t, size_t>> spans;
    spans.reserve(bytes.size() / 32 + 1);
    const char* const base = bytes.data();
    size_t start = 0;
    while (start < bytes.size()) {
        const char* from = base + start;
        const size_t left = bytes.size() - start;
        const char* lf = static_cast<const char*>(std::memchr(from, '\n', left));
        const size_t reach = lf ? static_cast<size_t>(lf - from) : left;
        const char* cr = static_cast<const char*>(std::memchr(from, '\r', reach));
        const char* stop = cr ? cr : lf;
        if (!stop) {
            spans.emplace_back(start, bytes.size());
            break;
        }
        const size_t end = static_cast<size_t>(stop - base);
        spans.emplace_back(start, end);
        start = end + 1;
        if (*stop == '\r' && start < bytes.size() && bytes[start] == '\n')
            ++start;
    }
    if (spans.empty())
        return 0;
    gAtIndexLines.dim(static_cast<long>(spans.size()) - 1);
    for (size_t i = 0; i < spans.size(); ++i)
        gAtIndexLines.ref(static_cast<long>(i)).assign(base + spans[i].first, spans[i].second - spans[i].first);
    return static_cast<long>(spans.size());
}
