#pragma once
// The program's texts are single-byte Windows-1252 texts. These turn them into
// UTF-8 where they leave the program's own world (the screen, a log that a
// person reads in a UTF-8 terminal) and back.
#include <string>
#include <string_view>

// The one Windows-1252 table: the Unicode character of a byte (the five
// unassigned bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D stand for themselves), and
// the byte of a Unicode character, -1 when the code page has none.
char32_t cp1252Char(unsigned char byte);
int cp1252Byte(char32_t c);

// A byte whose character is a control character: below 0x20, DEL, and the
// five unassigned bytes (they stand for the C1 controls U+0081 ...).
bool cp1252Control(unsigned char byte);
// A byte whose character shows nothing or only a blank other than the plain
// space: a control character, the no-break space 0xA0 or the soft hyphen
// 0xAD. The league server refuses these in every name an owner gives.
bool cp1252ShowsNothing(unsigned char byte);

std::string cp1252ToUtf8(std::string_view text);
// Characters with no Windows-1252 byte become "?".
std::string utf8ToCp1252(std::string_view text);
