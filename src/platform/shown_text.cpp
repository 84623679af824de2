#include "platform/shown_text.h"

std::string shownName(std::string_view text, size_t limit)
{
    std::string out;
    const std::string_view kept = text.substr(0, limit);
    out.reserve(kept.size() + 3);
    for (unsigned char c : kept)
        out += c < 32 || c == 127 ? '?' : static_cast<char>(c);
    return text.size() > limit ? out + "..." : out;
}
