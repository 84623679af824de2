#pragma once
// Fictional player and park names built from syllables.
#include <string>

#include "rng.h"

namespace datagen {

std::string lastName(Rng& rng);
std::string firstName(Rng& rng);

} // namespace datagen
