#pragma once
// Floors of the line-file benchmarks: what any reader or writer of a file of
// one value a line must at least do with the same bytes. Reading: split the
// bytes into lines. Writing: put the lines, already made, one after another
// with their CR LF.
#include <string>
#include <string_view>
#include <vector>

namespace benchfloor {

// The lines of bytes (a line ends at CR, a following LF belongs to it).
inline std::vector<std::string_view> splitLines(std::string_view rest)
{
    std::vector<std::string_view> lines;
    lines.reserve(rest.size() / 4 + 1);
    while (!rest.empty()) {
        size_t end = rest.find('\r');
        lines.push_back(rest.substr(0, end));
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + (end + 1 < rest.size() && rest[end + 1] == '\n' ? 2 : 1));
    }
    return lines;
}

// The lines joined again, each ended by CR LF.
inline std::string joinLines(const std::vector<std::string_view>& lines)
{
    std::string out;
    for (std::string_view ln : lines) {
        out.append(ln);
        out += "\r\n";
    }
    return out;
}

} // namespace benchfloor
