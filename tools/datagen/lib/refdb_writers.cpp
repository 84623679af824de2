#include "refdb_writers.h"

#include <cstring>

namespace datagen {

void putI32(unsigned char* p, int32_t v)
{
    const uint32_t u = static_cast<uint32_t>(v);
    p[0] = static_cast<unsigned char>(u);
    p[1] = static_cast<unsigned char>(u >> 8);
    p[2] = static_cast<unsigned char>(u >> 16);
    p[3] = static_cast<unsigned char>(u >> 24);
}

void putI16(unsigned char* p, int16_t v)
{
    const uint16_t u = static_cast<uint16_t>(v);
    p[0] = static_cast<unsigned char>(u);
    p[1] = static_cast<unsigned char>(u >> 8);
}

void putText(unsigned char* p, int width, std::string_view text)
{
    const size_t n = text.size() < static_cast<size_t>(width) ? text.size() : static_cast<size_t>(width);
    std::memcpy(p, text.data(), n);
    std::memset(p + n, ' ', static_cast<size_t>(width) - n);
}

FileWriter::~FileWriter()
{
    if (f_)
        std::fclose(f_);
}

bool FileWriter::open(const std::filesystem::path& p)
{
    f_ = std::fopen(p.c_str(), "wb");
    ok_ = f_ != nullptr;
    if (f_) {
        buffer_.resize(1 << 22);
        std::setvbuf(f_, buffer_.data(), _IOFBF, buffer_.size());
    }
    return ok_;
}

void FileWriter::append(const void* bytes, size_t n)
{
    if (!f_ || std::fwrite(bytes, 1, n, f_) != n)
        ok_ = false;
}

void FileWriter::appendI32(int32_t v)
{
    unsigned char b[4];
    putI32(b, v);
    append(b, 4);
}

bool FileWriter::at(int64_t offset, const void* bytes, size_t n)
{
    if (!f_ || std::fseek(f_, static_cast<long>(offset), SEEK_SET) != 0 || std::fwrite(bytes, 1, n, f_) != n) {
        ok_ = false;
        return false;
    }
    std::fseek(f_, 0, SEEK_END);
    return true;
}

bool FileWriter::close()
{
    if (f_) {
        if (std::fclose(f_) != 0)
            ok_ = false;
        f_ = nullptr;
    }
    return ok_;
}

namespace {

// The db1 fields by number: offset and width (field 5 lies between 1 and 2).
constexpr int kDb1Offset[33] = {0,   0,   75,  78,  81,  25,  85,  95,  105, 108, 133, 135, 160, 163, 165, 166, 167,
                                192, 202, 212, 215, 221, 223, 228, 234, 334, 337, 343, 433, 437, 441, 511, 513};
constexpr int kDb1Width[33] = {0, 25, 3, 3, 4,  50, 10, 10, 3,  25, 2,  25, 3,  2, 1, 1, 25,
                               10, 10, 3, 6, 2, 5,  6,  100, 3, 6, 90, 4, 4, 70, 2, 6};

} // namespace

void Db1Record::clear()
{
    std::memset(b_, ' ', sizeof b_);
}

void Db1Record::load(const unsigned char* bytes)
{
    std::memcpy(b_, bytes, sizeof b_);
}

void Db1Record::set(int field, std::string_view text)
{
    if (field >= 1 && field <= 32)
        putText(b_ + kDb1Offset[field], kDb1Width[field], text);
}

RankingsRecord::RankingsRecord()
{
    std::memset(b_, ' ', sizeof b_);
}

void RankingsRecord::set(int pair, std::string_view label, std::string_view value)
{
    if (pair < 1 || pair > 15)
        return;
    putText(b_ + 13 * (pair - 1), 13, label);
    putText(b_ + 195 + 5 * (pair - 1), 5, value);
}

std::string idStructureRecord(const std::vector<int32_t>& seasonIds)
{
    std::string t;
    for (size_t i = 0; i < seasonIds.size(); ++i) {
        if (i)
            t += ',';
        t += std::to_string(seasonIds[i]);
    }
    t += '|';
    t.resize(300, ' '); // a career too long for the field is cut, as the field holds it
    t.resize(360, ' ');
    return t;
}

std::string photoIndexRecord(int32_t playerNo, int32_t start, int32_t length)
{
    unsigned char b[14];
    char digits[16];
    std::snprintf(digits, sizeof digits, "%06d", static_cast<int>(playerNo % 1000000));
    std::memcpy(b, digits, 6);
    putI32(b + 6, start);
    putI32(b + 10, length);
    return std::string(reinterpret_cast<char*>(b), sizeof b);
}

std::string poolEntryRecord(const PoolEntry& e)
{
    unsigned char b[62];
    std::memset(b, ' ', sizeof b);
    char buf[32];
    putText(b + 0, 25, e.name);
    std::snprintf(buf, sizeof buf, "%02d", e.era);
    putText(b + 25, 2, buf);
    std::snprintf(buf, sizeof buf, "%02d", e.pool);
    putText(b + 27, 2, buf);
    std::snprintf(buf, sizeof buf, "%05d", static_cast<int>(e.playerNo));
    putText(b + 29, 5, buf);
    std::snprintf(buf, sizeof buf, "%06d", static_cast<int>(e.dbId));
    putText(b + 34, 6, buf);
    std::snprintf(buf, sizeof buf, "%03d", e.valueBase);
    putText(b + 40, 3, buf);
    std::snprintf(buf, sizeof buf, "%04d", e.firstSeason);
    putText(b + 50, 4, buf);
    putText(b + 54, 2, e.position);
    b[56] = static_cast<unsigned char>(e.bats);
    b[57] = static_cast<unsigned char>(e.throws);
    putText(b + 58, 4, e.setCode);
    return std::string(reinterpret_cast<char*>(b), sizeof b);
}

std::string parkConfigRecord(const ParkConfig& p)
{
    unsigned char b[213];
    std::memset(b, ' ', sizeof b);
    putI16(b + 0, p.leagueIndex);
    putText(b + 2, 3, p.leagueCode);
    putI16(b + 5, p.cityIndex);
    putText(b + 7, 5, p.parkCode);
    putText(b + 12, 50, p.parkName);
    putI16(b + 62, p.year);
    putI32(b + 64, p.capacity);
    b[68] = static_cast<unsigned char>(p.surface);
    putText(b + 69, 5, p.fairTerritory);
    b[74] = static_cast<unsigned char>(p.cover);
    for (int i = 0; i < 11; ++i)
        putI16(b + 75 + 2 * i, p.distances[i]);
    putI16(b + 97, p.backstop);
    putText(b + 99, 4, p.foulTerritory);
    for (int i = 0; i < 5; ++i)
        putI16(b + 103 + 2 * i, p.fenceHeights[i]);
    putText(b + 113, 3, p.faces);
    putI16(b + 116, p.games);
    putI16(b + 118, p.runFactor);
    for (int s = 0; s < 7; ++s)
        for (int side = 0; side < 3; ++side)
            putI16(b + 120 + 6 * s + 2 * side, p.statFactors[s][side]);
    putText(b + 162, 50, p.pictureFile);
    b[212] = 0;
    return std::string(reinterpret_cast<char*>(b), sizeof b);
}

} // namespace datagen
