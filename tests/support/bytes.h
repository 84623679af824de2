#pragma once
// Bytes as text for the fixtures of the league server and the league files.
#include <string>

namespace hlxtest {

// The bytes as upper-case hexadecimal digits (what the server's HEX() gives).
inline std::string hexOf(const std::string& bytes)
{
    static const char* const digits = "0123456789ABCDEF";
    std::string h;
    h.reserve(bytes.size() * 2);
    for (unsigned char c : bytes) {
        h += digits[c >> 4];
        h += digits[c & 15];
    }
    return h;
}

// The bytes as an SQL literal for a blob column: 0x and the digits, or ''
// for no bytes (a bare 0x is not a literal).
inline std::string sqlBytes(const std::string& bytes)
{
    return bytes.empty() ? "''" : "0x" + hexOf(bytes);
}

// The number of CR LF line ends in the bytes of a league file.
inline long countLines(const std::string& bytes)
{
    long n = 0;
    for (size_t at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", at + 2))
        ++n;
    return n;
}

} // namespace hlxtest
