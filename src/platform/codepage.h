#pragma once
// The program's texts are single-byte Windows-1252 texts. These turn them into
// UTF-8 where they leave the program's own world (the screen, a log that a
// person reads in a UTF-8 terminal) and back.
#include <string>
#include <string_view>

std::string cp1252ToUtf8(std::string_view text);
// Characters with no Windows-1252 byte become "?".
std::string utf8ToCp1252(std::string_view text);
