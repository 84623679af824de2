#pragma once
// A player's biography as the league server keeps it: the `bios` row of the
// league player number. Read on a server job (server/serverjob.h); the
// override windows unescape it and restore its quotes when the answer is back
// on the GUI thread.
#include <string>

// The stored biography of the league player number as the server holds it;
// "" when there is none or the server cannot be asked.
std::string storedBiography(int playerNumber);
