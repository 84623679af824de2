#include "support/zipbytes.h"

#include <gtest/gtest.h>

namespace hlxtest {

namespace {

std::uint32_t le(const std::string& b, size_t at, int bytes)
{
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<size_t>(i)]);
    return v;
}

void putLe32(std::string& b, size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + static_cast<size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Sets a 4-byte field of the entry: at `centralAt` in its central directory
// record and `localAt` in its local header (offsets from each signature).
std::string withField(std::string zip, const std::string& entry, size_t centralAt, size_t localAt,
                      std::uint32_t (*value)(std::uint32_t old, std::uint32_t arg), std::uint32_t arg)
{
    const std::string signature("PK\x01\x02", 4);
    for (size_t at = zip.find(signature); at != std::string::npos; at = zip.find(signature, at + 4)) {
        const size_t nameLength = le(zip, at + 28, 2);
        if (zip.compare(at + 46, nameLength, entry) != 0)
            continue;
        const std::uint32_t v = value(le(zip, at + centralAt, 4), arg);
        putLe32(zip, at + centralAt, v);
        putLe32(zip, le(zip, at + 42, 4) + localAt, v);
        return zip;
    }
    ADD_FAILURE() << "the archive has no entry " << entry;
    return zip;
}

} // namespace

std::string zipWithWrongCrc(std::string zip, const std::string& entry)
{
    return withField(std::move(zip), entry, 16, 14, [](std::uint32_t old, std::uint32_t) { return old ^ 0x5A5A5A5Au; }, 0);
}

std::string zipWithDeclaredSize(std::string zip, const std::string& entry, std::uint32_t size)
{
    return withField(std::move(zip), entry, 24, 22, [](std::uint32_t, std::uint32_t arg) { return arg; }, size);
}

std::string zipWithCompressedSize(std::string zip, const std::string& entry, std::uint32_t size)
{
    return withField(std::move(zip), entry, 20, 18, [](std::uint32_t, std::uint32_t arg) { return arg; }, size);
}

} // namespace hlxtest
