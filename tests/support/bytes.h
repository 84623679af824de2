#pragma once
// Bytes as text for the fixtures of the league server.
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

} // namespace hlxtest
