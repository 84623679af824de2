#include "platform/strings.h"

std::vector<std::string> splitText(const std::string& text, char sep)
{
    std::vector<std::string> out;
    size_t from = 0;
    for (;;) {
        const size_t at = text.find(sep, from);
        out.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos)
            return out;
        from = at + 1;
    }
}

std::string fieldOfText(const std::string& text, int n, char sep)
{
    size_t start = 0;
    for (int i = 1; i < n; ++i) {
        start = text.find(sep, start);
        if (start == std::string::npos)
            return {};
        ++start;
    }
    const size_t end = text.find(sep, start);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}
