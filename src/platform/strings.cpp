#include "platform/strings.h"

#include <cstdio>

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    if (from.empty())
        return std::string(text);
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    for (;;) {
        const size_t at = text.find(from, pos);
        if (at == std::string_view::npos) {
            out.append(text.substr(pos));
            return out;
        }
        out.append(text.substr(pos, at - pos));
        out.append(to);
        pos = at + from.size();
    }
}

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

std::vector<std::string> splitText(std::string_view text, std::string_view sep)
{
    if (sep.empty())
        return {std::string(text)};
    std::vector<std::string> out;
    size_t from = 0;
    for (;;) {
        const size_t at = text.find(sep, from);
        out.emplace_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos)
            return out;
        from = at + sep.size();
    }
}

std::vector<std::string> splitItems(const std::string& text, char sep)
{
    if (text.empty())
        return {};
    return splitText(text, sep);
}

std::vector<std::string> splitWords(std::string_view text, std::string_view separators)
{
    std::vector<std::string> out;
    size_t from = 0;
    while (from < text.size()) {
        const size_t start = text.find_first_not_of(separators, from);
        if (start == std::string_view::npos)
            break;
        const size_t end = text.find_first_of(separators, start);
        out.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        from = end;
    }
    return out;
}

std::string fieldOfText(const std::string& text, int n, char sep) { return std::string(fieldOfView(text, n, sep)); }

std::string_view fieldOfView(std::string_view text, int n, char sep)
{
    size_t start = 0;
    for (int i = 1; i < n; ++i) {
        start = text.find(sep, start);
        if (start == std::string_view::npos)
            return {};
        ++start;
    }
    const size_t end = text.find(sep, start);
    return text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

std::string numberedField(const std::string& text, int n, char sep)
{
    return n < 1 ? std::string() : fieldOfText(text, n, sep);
}

std::string trimChars(std::string_view text, std::string_view lead, std::string_view trail)
{
    // plain loops over the few characters of each set: the readers of fixed
    // records trim a padded field on every read
    auto in = [](std::string_view set, char c) {
        for (char s : set)
            if (s == c)
                return true;
        return false;
    };
    size_t a = 0, b = text.size();
    while (a < b && in(lead, text[a]))
        ++a;
    while (b > a && in(trail, text[b - 1]))
        --b;
    return std::string(text.substr(a, b - a));
}

std::string trimBlanks(std::string_view text) { return trimChars(text, " ", " "); }

std::string trimLeadingBlanks(std::string_view text) { return trimChars(text, " ", ""); }

std::string trimTrailingBlanks(std::string_view text)
{
    size_t n = text.size();
    while (n > 0 && text[n - 1] == ' ')
        --n;
    return std::string(text.substr(0, n));
}

std::string trimBlanksAndTabs(std::string_view text) { return trimChars(text, " \t", " \t"); }

std::string trimWhitespace(std::string_view text) { return trimChars(text, " \t\r\n", " \t\r\n"); }

std::string trimCrLf(std::string_view text) { return trimChars(text, "\r\n", "\r\n"); }

std::string trimLine(std::string_view text) { return trimChars(text, " \t", " \t\r\n"); }

std::string withoutBlanks(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != ' ')
            out += c;
    return out;
}

std::string upperAscii(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

std::string controlsToBlanks(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        const auto third = i + 2 < text.size() ? static_cast<unsigned char>(text[i + 2]) : 0;
        if (c < 32 || c == 127) {
            out += ' ';
        } else if (c == 0xC2 && next >= 0x80 && next <= 0x9F) {
            out += ' '; // U+0080 to U+009F, NEL (U+0085) among them
            i += 1;
        } else if (c == 0xE2 && next == 0x80 && (third == 0xA8 || third == 0xA9)) {
            out += ' '; // U+2028 line separator, U+2029 paragraph separator
            i += 2;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

size_t utf8Characters(std::string_view text)
{
    size_t n = 0;
    for (char c : text)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

std::string lowerAscii(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::string zeroPadded(int value, int width)
{
    if (value >= 0 && width >= 0 && width <= 40) {
        // the digits from the right, then zeros to the width (a search list
        // pads thousands of numbers as it is made)
        char buf[48];
        char* end = buf + sizeof buf;
        char* at = end;
        unsigned v = static_cast<unsigned>(value);
        do {
            *--at = static_cast<char>('0' + v % 10);
            v /= 10;
        } while (v != 0);
        while (end - at < width)
            *--at = '0';
        return std::string(at, end);
    }
    char buf[48];
    std::snprintf(buf, sizeof buf, "%0*d", width, value);
    return buf;
}

std::string groupedThousands(long long value, int minDigits)
{
    const bool negative = value < 0;
    const unsigned long long v = negative ? 0ull - static_cast<unsigned long long>(value) : value;
    std::string digits = std::to_string(v);
    if (minDigits > 0 && digits.size() < static_cast<size_t>(minDigits))
        digits.insert(0, static_cast<size_t>(minDigits) - digits.size(), '0');
    std::string out = negative ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return out;
}

bool containsAny(std::string_view text, std::initializer_list<const char*> marks)
{
    for (const char* m : marks)
        if (text.find(m) != std::string_view::npos)
            return true;
    return false;
}
