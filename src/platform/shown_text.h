#pragma once
// Text from outside the program (a packet, the key store, a server answer)
// as a message shows it: one line of a sane length.
#include <cstddef>
#include <string>
#include <string_view>

inline constexpr size_t kShownNameLimit = 120;

// Control characters as "?" and at most `limit` characters, "..." after a cut.
std::string shownName(std::string_view text, size_t limit = kShownNameLimit);
