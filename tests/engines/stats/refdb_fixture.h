#pragma once
// Small value files in the layout of the player databases (4-byte values by
// record number), written into a temporary folder for one test and opened
// in place of the data folder's.
#include <cstdint>
#include <map>
#include <string>

#include "leaguedata/playerdb_files.h"
#include "support/tempdir.h"

namespace hlxtest {

// Values by record number (from 1); records not given are `fill`.
inline std::string valueRecords(const std::map<int64_t, int32_t>& values, int64_t records, int32_t fill = 0)
{
    std::string out;
    for (int64_t r = 1; r <= records; ++r) {
        auto it = values.find(r);
        uint32_t v = static_cast<uint32_t>(it == values.end() ? fill : it->second);
        for (int b = 0; b < 4; ++b)
            out += static_cast<char>((v >> (8 * b)) & 0xFF);
    }
    return out;
}

// Writes the bytes as dat/<name> of dir and opens it in place of `file`.
inline bool openValueFile(TempDir& dir, RecordFile& file, const std::string& name, const std::string& bytes)
{
    dir.write("dat/" + name, bytes);
    file.close();
    return file.open((dir / ("dat/" + name)).string(), RecordFile::Access::Read) == 0;
}

} // namespace hlxtest
