#pragma once
// SHA-256 of a byte text, as 64 lower-case hexadecimal digits. The
// administrator pass phrase is only ever compared through its salted hash.
#include <string>
#include <string_view>

std::string sha256Hex(std::string_view bytes);
