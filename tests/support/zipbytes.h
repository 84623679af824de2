#pragma once
// Damaged copies of a zip archive's bytes, for the tests of unpacking: one
// entry's stored fields changed in its local header and in the central
// directory alike, so that the archive still opens and the damage shows only
// when the entry is inflated.
#include <cstdint>
#include <string>

namespace hlxtest {

// The archive with the entry's stored CRC changed: its data inflates whole
// and fails the check.
std::string zipWithWrongCrc(std::string zip, const std::string& entry);

// The archive with the entry's declared uncompressed size set to `size`.
std::string zipWithDeclaredSize(std::string zip, const std::string& entry, std::uint32_t size);

// The archive with the entry's compressed size set to `size`: a smaller size
// cuts its stored or deflated bytes short.
std::string zipWithCompressedSize(std::string zip, const std::string& entry, std::uint32_t size);

} // namespace hlxtest
