#include "leaguedata/parkconfig.h"

#include "leaguedata/playerdb_files.h"
#include "leaguedata/formats/playerdb_layout.h"
#include "platform/strings.h"

namespace {

std::string text(const unsigned char* p, int width)
{
    return trimTrailingBlanks(std::string_view(reinterpret_cast<const char*>(p), static_cast<size_t>(width)));
}

} // namespace

ParkConfigRecord decodeParkConfig(const unsigned char* b)
{
    using namespace parkconfig;
    using playerdb::getI16;
    ParkConfigRecord r;
    r.leagueIndex = getI16(b + kLeagueIndex);
    r.leagueCode = text(b + kLeagueCode, 3);
    r.cityIndex = getI16(b + kCityIndex);
    r.parkCode = text(b + kParkCode, 5);
    r.parkName = text(b + kParkName, 50);
    r.year = getI16(b + kYear);
    r.capacity = playerdb::getI32(b + kCapacity);
    r.surface = text(b + kSurface, 1);
    r.fairTerritory = text(b + kFairTerritory, 5);
    r.cover = text(b + kCover, 1);
    for (int i = 0; i < 11; ++i)
        r.distances[static_cast<size_t>(i)] = getI16(b + kDistances + 2 * i);
    r.backstop = getI16(b + kBackstop);
    r.foulTerritory = text(b + kFoulTerritory, 4);
    for (int i = 0; i < 5; ++i)
        r.fenceHeights[static_cast<size_t>(i)] = getI16(b + kFenceHeights + 2 * i);
    r.faces = text(b + kFaces, 3);
    r.games = getI16(b + kGames);
    r.runFactor = getI16(b + kRunFactor);
    for (int s = 0; s < 7; ++s)
        for (int side = 0; side < 3; ++side)
            r.statFactors[static_cast<size_t>(s)][static_cast<size_t>(side)] = getI16(b + kStatFactors + 6 * s + 2 * side);
    r.pictureFile = text(b + kPictureFile, 50);
    return r;
}

int readParkConfig(int32_t rec, ParkConfigRecord& out)
{
    RecordFile f;
    int err = f.open(dataFilePath("dat\\hlxparkconfig.db"), RecordFile::Access::ReadOnce);
    if (err != 0)
        return err;
    unsigned char b[kParkConfigRecLen];
    err = f.readRecord(rec, kParkConfigRecLen, b);
    if (err == 0)
        out = decodeParkConfig(b);
    return err;
}

int32_t parkConfigCount()
{
    RecordFile f;
    if (f.open(dataFilePath("dat\\hlxparkconfig.db"), RecordFile::Access::ReadOnce) != 0)
        return -1;
    const int64_t n = f.size();
    return n < 0 ? -1 : static_cast<int32_t>(n / kParkConfigRecLen);
}

std::vector<ParkConfigRecord> scanParkConfigBytes(std::string_view bytes)
{
    std::vector<ParkConfigRecord> out;
    out.reserve(bytes.size() / kParkConfigRecLen);
    for (size_t at = 0; at + kParkConfigRecLen <= bytes.size(); at += kParkConfigRecLen)
        out.push_back(decodeParkConfig(reinterpret_cast<const unsigned char*>(bytes.data() + at)));
    return out;
}

std::vector<ParkConfigRecord> scanParkConfig()
{
    RecordFile f;
    if (f.open(dataFilePath("dat\\hlxparkconfig.db"), RecordFile::Access::ReadOnce) != 0)
        return {};
    const int64_t n = f.size();
    if (n < kParkConfigRecLen)
        return {};
    std::string bytes(static_cast<size_t>(n - n % kParkConfigRecLen), '\0');
    if (f.readAt(0, bytes.data(), bytes.size()) != 0)
        return {};
    return scanParkConfigBytes(bytes);
}

std::string parkConfigValueText(int32_t value, bool asFactor)
{
    if (value <= 0)
        return {};
    if (!asFactor)
        return std::to_string(value);
    const std::string cents = std::to_string(value % 100);
    return std::to_string(value / 100) + "." + (cents.size() < 2 ? "0" + cents : cents);
}
