#pragma once
// The CRC-32 of zip archives (zlib's crc32), folded by carry-less
// multiplication where the processor has it: several times faster than
// zlib's tables on the megabytes of a result packet.
#include <cstddef>
#include <cstdint>

// zlib's crc32(crc, p, n): the CRC of the n bytes at p continued from `crc`
// (0 to start).
std::uint32_t zipCrc(std::uint32_t crc, const unsigned char* p, size_t n);
