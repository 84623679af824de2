#pragma once
// Player photos drawn by the generator: a small portrait (head, cap and
// jersey in varied colours) encoded as JPEG.
#include <cstdint>
#include <string>

namespace datagen {

// JPEG bytes of a portrait for one player; the same key draws the same photo.
std::string drawPlayerPhoto(uint64_t key, int width = 86, int height = 128);
// JPEG bytes of the picture shown for a player without a photo.
std::string drawNoPicture(int width = 86, int height = 128);

} // namespace datagen
