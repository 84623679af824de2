#pragma once
// Digests of bytes held in memory, over libsodium: the salted password forms
// of the administrator phrase and of the team passwords are built on them.
#include <string>

// The SHA-256 of `bytes` as 64 lower-case hexadecimal digits.
std::string sha256Hex(const std::string& bytes);
