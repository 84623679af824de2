#pragma once
// The player databases' name form "Surname,First" as the windows show it.
#include <string>

// A player's short name from the database form "Surname,First": up to 18
// characters (comma included, trailing blanks removed) "First Surname", 19 to
// 30 "F. Surname", otherwise "".
std::string shortPlayerName(const std::string& name);
