#pragma once
// Fictional player and park names built from syllables.
#include <string>

#include "rng.h"

namespace datagen {

std::string lastName(Rng& rng);
std::string firstName(Rng& rng);

// A player's name without its single-byte marks at either end (the server
// keeps UTF-8 text, the data folder's names carry a mark byte).
std::string plainName(std::string name);

} // namespace datagen
