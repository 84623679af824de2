#pragma once
// Player database records written into a test's copy of a data folder: the
// statistics of a record as bytes, and bytes written over a file of the copy
// at an offset. The player card's and the assessments' fixtures write the
// records their cases need with them.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "leaguedata/formats/playerdb_layout.h"

namespace hlxtest {

// Statistic k (from 1) of `stats` as a 32-bit little-endian value at byte
// (k - 1) * stride + at of `bytes`.
inline void putStatValues(std::string& bytes, int stride, int at, const std::map<int, int32_t>& stats)
{
    for (const auto& [stat, v] : stats) {
        const uint32_t u = static_cast<uint32_t>(v);
        for (int b = 0; b < 4; ++b)
            bytes[static_cast<size_t>((stat - 1) * stride + at + b)] = static_cast<char>((u >> (8 * b)) & 0xFF);
    }
}

// Statistics 1 to 570, `stride` bytes apart, each value at `at` of its stride
// (every other one 0).
inline std::string statRecordBytes(int stride, int at, const std::map<int, int32_t>& stats)
{
    std::string bytes(static_cast<size_t>(playerdb::kDb2Stats) * static_cast<size_t>(stride), '\0');
    putStatValues(bytes, stride, at, stats);
    return bytes;
}

// `bytes` written over file `file` of `folder` from byte `offset` on.
inline void overwriteAt(const std::filesystem::path& folder, const std::string& file, int64_t offset,
                        const std::string& bytes)
{
    std::fstream f(folder / file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(offset);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(f.good()) << file;
}

} // namespace hlxtest
