#pragma once
// The player databases' name form "Surname,First" as the windows show it.
#include <string>

// A player's short name from the database form "Surname,First": up to 18
// characters (comma included, trailing blanks removed) "First Surname", 19 to
// 30 "F. Surname", otherwise "".
std::string shortPlayerName(const std::string& name);

// A roster name as written ("Amos Nelard", "Tobin Marsell Jr.") put surname
// first for ordering by surname: "Nelard, Amos", "Marsell, Tobin Jr."; blanks
// at the ends go, a name of one word stays as it is.
std::string surnameFirst(const std::string& name);
