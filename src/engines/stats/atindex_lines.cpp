#include "engines/stats/atindex_lines.h"

#include <fstream>
#include <iterator>
#include <string>

#include "frame/globals.h"
#include "platform/paths.h"

StrArray<1> gAtIndexLines;

long atIndexLoad()
{
    gAtIndexLines.dim(0);
    std::ifstream in(nativePath(nb_data_loc + "dat\\AT_INDEX.DB"), std::ios::binary);
    if (!in)
        return 0;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(bytes.substr(start));
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 1;
        if (bytes[end] == '\r' && start < bytes.size() && bytes[start] == '\n')
            ++start;
    }
    if (lines.empty())
        return 0;
    gAtIndexLines.dim(static_cast<long>(lines.size()) - 1);
    for (size_t i = 0; i < lines.size(); ++i)
        gAtIndexLines.set(static_cast<long>(i), lines[i]);
    return static_cast<long>(lines.size());
}
