#include "platform/zipcrc.h"

#include <immintrin.h>
#include <zlib.h>

namespace {

// One 128-bit lane of the CRC folded over the next 16 bytes by the constants k.
__attribute__((target("pclmul,sse4.1"))) inline __m128i foldLane(__m128i x, __m128i k, __m128i next)
{
    return _mm_xor_si128(_mm_xor_si128(_mm_clmulepi64_si128(x, k, 0x00), _mm_clmulepi64_si128(x, k, 0x11)), next);
}

// The CRC-32 of zip archives over `n` bytes (a multiple of 16, at least 64)
// by carry-less multiplication, four 128-bit lanes folded at a time; `crc`
// without the inversions around it.
__attribute__((target("pclmul,sse4.1"))) std::uint32_t crcFolded(std::uint32_t crc, const unsigned char* p, size_t n)
{
    const auto* at = reinterpret_cast<const __m128i*>(p);
    __m128i x1 = _mm_loadu_si128(at), x2 = _mm_loadu_si128(at + 1), x3 = _mm_loadu_si128(at + 2),
            x4 = _mm_loadu_si128(at + 3);
    x1 = _mm_xor_si128(x1, _mm_cvtsi32_si128(static_cast<int>(crc)));
    at += 4;
    n -= 64;
    // four lanes, each folded over the next 64 bytes
    const __m128i k12 = _mm_set_epi64x(0x1c6e41596, 0x154442bd4);
    for (; n >= 64; at += 4, n -= 64) {
        x1 = foldLane(x1, k12, _mm_loadu_si128(at));
        x2 = foldLane(x2, k12, _mm_loadu_si128(at + 1));
        x3 = foldLane(x3, k12, _mm_loadu_si128(at + 2));
        x4 = foldLane(x4, k12, _mm_loadu_si128(at + 3));
    }
    // the four lanes into one, then the rest 16 bytes at a time
    const __m128i k34 = _mm_set_epi64x(0x0ccaa009e, 0x1751997d0);
    x1 = foldLane(x1, k34, x2);
    x1 = foldLane(x1, k34, x3);
    x1 = foldLane(x1, k34, x4);
    for (; n >= 16; ++at, n -= 16)
        x1 = foldLane(x1, k34, _mm_loadu_si128(at));
    // 128 bits to 64, to 32, then the Barrett reduction
    x1 = _mm_xor_si128(_mm_srli_si128(x1, 8), _mm_clmulepi64_si128(k34, x1, 0x01));
    const __m128i mask32 = _mm_set_epi32(0, 0, 0, -1);
    const __m128i k5 = _mm_set_epi64x(0, 0x163cd6124);
    x1 = _mm_xor_si128(_mm_srli_si128(x1, 4), _mm_clmulepi64_si128(_mm_and_si128(x1, mask32), k5, 0x00));
    const __m128i poly = _mm_set_epi64x(0x1F7011641, 0x1DB710641);
    __m128i t = _mm_clmulepi64_si128(_mm_and_si128(x1, mask32), poly, 0x10);
    t = _mm_clmulepi64_si128(_mm_and_si128(t, mask32), poly, 0x00);
    return static_cast<std::uint32_t>(_mm_extract_epi32(_mm_xor_si128(t, x1), 1));
}

} // namespace

// The most of the bytes folded where the processor multiplies without
// carries, the rest by zlib.
std::uint32_t zipCrc(std::uint32_t crc, const unsigned char* p, size_t n)
{
    static const bool canFold = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
    if (n >= 64 && canFold) {
        const size_t whole = n & ~size_t{15};
        crc = ~crcFolded(~crc, p, whole);
        p += whole;
        n -= whole;
    }
    return static_cast<std::uint32_t>(::crc32(crc, p, static_cast<uInt>(n)));
}
