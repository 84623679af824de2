#include "platform/codepage.h"

namespace {

// Unicode of the bytes 0x80 to 0x9F; the five unassigned bytes map to themselves.
const char32_t k80[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                          0x2039, 0x0152, 0x8D,   0x017D, 0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                          0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};

void putUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

char32_t cp1252Char(unsigned char byte) { return byte >= 0x80 && byte < 0xA0 ? k80[byte - 0x80] : char32_t(byte); }

int cp1252Byte(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c < 0x100))
        return static_cast<int>(c);
    for (int k = 0; k < 32; ++k)
        if (k80[k] == c)
            return 0x80 + k;
    return -1;
}

bool cp1252Control(unsigned char byte)
{
    const char32_t c = cp1252Char(byte);
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

bool cp1252ShowsNothing(unsigned char byte) { return cp1252Control(byte) || byte == 0xA0 || byte == 0xAD; }

std::string cp1252ToUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (unsigned char b : text)
        putUtf8(out, cp1252Char(b));
    return out;
}

std::string utf8ToCp1252(std::string_view text)
{
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        unsigned char b = static_cast<unsigned char>(text[i]);
        char32_t c;
        size_t len;
        if (b < 0x80) {
            c = b;
            len = 1;
        } else if ((b & 0xE0) == 0xC0 && i + 1 < text.size()) {
            c = ((b & 0x1F) << 6) | (text[i + 1] & 0x3F);
            len = 2;
        } else if ((b & 0xF0) == 0xE0 && i + 2 < text.size()) {
            c = ((b & 0x0F) << 12) | ((text[i + 1] & 0x3F) << 6) | (text[i + 2] & 0x3F);
            len = 3;
        } else if ((b & 0xF8) == 0xF0 && i + 3 < text.size()) {
            c = 0x110000; // outside the code page
            len = 4;
        } else {
            c = 0x110000;
            len = 1;
        }
        i += len;
        const int byte = cp1252Byte(c);
        out += byte < 0 ? '?' : static_cast<char>(byte);
    }
    return out;
}
