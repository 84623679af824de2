#include "engines/stats/comparisons.h"

#include <cstring>
#include <filesystem>
#include <memory>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

#include "engines/stats/poolindex.h"
#include "frame/errortrap.h"
#include "leaguedata/playerdb_files.h"
#include "leaguedata/formats/playerdb_layout.h"
#include "platform/atomic_write.h"
#include "platform/paths.h"
#include "platform/textvalue.h"

CmpArray3 gCmpBat;
CmpArray2 gCmpBatPool;
CmpArray1 gCmpBatAll;
CmpArray3 gCmpPitch;
CmpArray3 gCmpPitchB;
CmpArray2 gCmpPitchPool;
CmpArray2 gCmpPitchBPool;
CmpArray1 gCmpPitchAll;
CmpArray1 gCmpPitchBAll;

namespace {

constexpr int kEraMax = 19;
constexpr int kPoolMax = 12;
constexpr int kBatStats = playerdb::kSimBatStats;
constexpr int kPit1Stats = playerdb::kSimPit1Stats;
constexpr int kPit2Stats = playerdb::kSimPit2Stats;
constexpr char kMagic[8] = {'H', 'L', 'X', 'C', 'M', 'P', '0', '1'};
constexpr int32_t kVersion = 1;

void dimAll()
{
    gCmpBat.dim(kEraMax, kPoolMax, kBatStats - 1);
    gCmpBatPool.dim(kPoolMax, kBatStats - 1);
    gCmpBatAll.dim(kBatStats - 1);
    gCmpPitch.dim(kEraMax, kPoolMax, kPit1Stats - 1);
    gCmpPitchB.dim(kEraMax, kPoolMax, kPit2Stats - 1);
    gCmpPitchPool.dim(kPoolMax, kPit1Stats - 1);
    gCmpPitchBPool.dim(kPoolMax, kPit2Stats - 1);
    gCmpPitchAll.dim(kPit1Stats - 1);
    gCmpPitchBAll.dim(kPit2Stats - 1);
}

// The nine tables in file order.
template <typename F>
void forEachTable(F&& f)
{
    f(gCmpBat);
    f(gCmpBatPool);
    f(gCmpBatAll);
    f(gCmpPitch);
    f(gCmpPitchB);
    f(gCmpPitchPool);
    f(gCmpPitchBPool);
    f(gCmpPitchAll);
    f(gCmpPitchBAll);
}

// Values of the nine tables together.
constexpr size_t kValueCount = size_t(kEraMax + 1) * (kPoolMax + 1) * (kBatStats + kPit1Stats + kPit2Stats) +
                               size_t(kPoolMax + 1) * (kBatStats + kPit1Stats + kPit2Stats) + kBatStats +
                               kPit1Stats + kPit2Stats;

constexpr size_t kHeaderBytes = sizeof(kMagic) + 4 + 8;

void putLE(std::string& out, uint64_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

uint64_t getLE(const std::string& in, size_t at, int bytes)
{
    uint64_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v |= uint64_t(static_cast<unsigned char>(in[at + i])) << (8 * i);
    return v;
}

// One player's statistics of a table, -1 made 0; all 0 past the end.
struct PlayerStats {
    int32_t bat[kBatStats];
    int32_t pit1[kPit1Stats];
    int32_t pit2[kPit2Stats];
};

void readPlayer(SimStatsReader reader, int32_t simId, PlayerStats& p)
{
    auto one = [&](int table, int32_t* out, int count) {
        if (!reader(table, simId, out, count))
            std::memset(out, 0, sizeof(int32_t) * count);
        for (int k = 0; k < count; ++k)
            if (out[k] == -1)
                out[k] = 0;
    };
    one(3, p.bat, kBatStats);
    one(1, p.pit1, kPit1Stats);
    one(2, p.pit2, kPit2Stats);
}

// Stores next() into every element in storage order (last index fastest).
template <typename N>
void fillInStorageOrder(CmpArray1& t, N&& next)
{
    for (long i = t.lbound(1); i <= t.ubound(1); ++i)
        t.ref(i) = next();
}
template <typename N>
void fillInStorageOrder(CmpArray2& t, N&& next)
{
    for (long i = t.lbound(1); i <= t.ubound(1); ++i)
        for (long j = t.lbound(2); j <= t.ubound(2); ++j)
            t.ref(i, j) = next();
}
template <typename N>
void fillInStorageOrder(CmpArray3& t, N&& next)
{
    for (long i = t.lbound(1); i <= t.ubound(1); ++i)
        for (long j = t.lbound(2); j <= t.ubound(2); ++j)
            for (long k = t.lbound(3); k <= t.ubound(3); ++k)
                t.ref(i, j, k) = next();
}

} // namespace

bool readSimStatsBlock(int table, int32_t simId, int32_t* out, int count)
{
    const RecordFile* file = nullptr;
    int64_t first = 0;
    switch (table) {
    case 1:
        file = &gSim1File;
        first = playerdb::sim1Record(simId, 0);
        break;
    case 2:
        file = &gSim2File;
        first = playerdb::sim2Record(simId, 0);
        break;
    case 3:
        file = &gSim3File;
        first = playerdb::sim3Record(simId, 0);
        break;
    default:
        raiseError(kErrIllegalCall);
    }
    std::vector<unsigned char> buf(static_cast<size_t>(count) * playerdb::kValueRecLen);
    int err = file->readAt(playerdb::recordOffset(first, playerdb::kValueRecLen), buf.data(), buf.size());
    if (err == kErrInputPastEnd)
        return false;
    if (err != 0)
        raiseError(err);
    for (int k = 0; k < count; ++k)
        out[k] = playerdb::getI32(buf.data() + k * playerdb::kValueRecLen);
    return true;
}

void buildComparisonSums(const StrArray<1>& indexLines, SimStatsReader reader)
{
    dimAll();
    auto stats = std::make_unique<PlayerStats>();
    std::set<int32_t> pitchers;

    if (!indexLines.empty()) {
        for (long i = indexLines.lbound(); i <= indexLines.ubound(); ++i) {
            const std::string& line = indexLines.get(i);
            int32_t s = textToInt(indexField(line, 6));
            if (s < 1 || s > kMaxSimPlayers)
                continue;
            int32_t era = textToInt(indexField(line, 3));
            std::set<int32_t> pools;
            bool pitcher = false;
            std::string list = indexField(line, 8);
            size_t start = 0;
            while (true) {
                size_t at = list.find(':', start);
                std::string code = list.substr(start, at == std::string::npos ? std::string::npos : at - start);
                if (!code.empty()) {
                    int32_t p = textToInt(code);
                    if (p >= 1 && p <= kPoolMax)
                        pools.insert(p);
                    if (p >= 1 && p <= 5)
                        pitcher = true;
                }
                if (at == std::string::npos)
                    break;
                start = at + 1;
            }
            bool eraOk = era >= 1 && era <= kEraMax;
            bool addPitchAll = pitcher && pitchers.insert(s).second;
            if (!(eraOk && !pools.empty()) && !addPitchAll)
                continue;
            readPlayer(reader, s, *stats);
            if (eraOk) {
                for (int32_t p : pools) {
                    for (int k = 0; k < kBatStats; ++k) {
                        gCmpBat.ref(era, p, k) += stats->bat[k];
                        gCmpBatPool.ref(p, k) += stats->bat[k];
                    }
                    for (int k = 0; k < kPit1Stats; ++k) {
                        gCmpPitch.ref(era, p, k) += stats->pit1[k];
                        gCmpPitchPool.ref(p, k) += stats->pit1[k];
                    }
                    for (int k = 0; k < kPit2Stats; ++k) {
                        gCmpPitchB.ref(era, p, k) += stats->pit2[k];
                        gCmpPitchBPool.ref(p, k) += stats->pit2[k];
                    }
                }
            }
            if (addPitchAll) {
                for (int k = 0; k < kPit1Stats; ++k)
                    gCmpPitchAll.ref(k) += stats->pit1[k];
                for (int k = 0; k < kPit2Stats; ++k)
                    gCmpPitchBAll.ref(k) += stats->pit2[k];
            }
        }
    }

    std::vector<int32_t> bat(kBatStats);
    for (int32_t s = 1; s <= kMaxSimPlayers; ++s) {
        if (!reader(3, s, bat.data(), kBatStats))
            continue;
        for (int k = 0; k < kBatStats; ++k)
            if (bat[k] != -1)
                gCmpBatAll.ref(k) += bat[k];
    }
}

int64_t comparisonSourceStamp(const std::string& dataFolder)
{
    uint64_t h = 1469598103934665603ull; // FNV-1a
    auto mix = [&](uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            h ^= (v >> (8 * i)) & 0xFF;
            h *= 1099511628211ull;
        }
    };
    for (const char* name : {"dat\\simbat1.db", "dat\\simpit1.db", "dat\\simpit2.db", "dat\\AT_INDEX.DB"}) {
        std::error_code ec;
        auto path = nativePath(dataFolder + name);
        auto size = std::filesystem::file_size(path, ec);
        mix(ec ? ~0ull : static_cast<uint64_t>(size));
        auto time = std::filesystem::last_write_time(path, ec);
        mix(ec ? ~0ull : static_cast<uint64_t>(time.time_since_epoch().count()));
    }
    return static_cast<int64_t>(h);
}

std::string comparisonFileBytes(int64_t stamp)
{
    std::string out;
    out.reserve(kHeaderBytes + kValueCount * 8);
    out.append(kMagic, sizeof(kMagic));
    putLE(out, static_cast<uint32_t>(kVersion), 4);
    putLE(out, static_cast<uint64_t>(stamp), 8);
    forEachTable([&](const auto& t) {
        for (int64_t v : t.raw())
            putLE(out, static_cast<uint64_t>(v), 8);
    });
    return out;
}

bool loadComparisonFileBytes(const std::string& bytes, int64_t stamp)
{
    if (bytes.size() < kHeaderBytes || bytes.compare(0, sizeof(kMagic), kMagic, sizeof(kMagic)) != 0)
        return false;
    if (static_cast<int32_t>(getLE(bytes, 8, 4)) != kVersion)
        return false;
    if (static_cast<int64_t>(getLE(bytes, 12, 8)) != stamp)
        return false;
    if (bytes.size() != kHeaderBytes + kValueCount * 8)
        return false;
    dimAll();
    size_t at = kHeaderBytes;
    auto next = [&]() {
        int64_t v = static_cast<int64_t>(getLE(bytes, at, 8));
        at += 8;
        return v;
    };
    forEachTable([&](auto& t) { fillInStorageOrder(t, next); });
    return true;
}

int populateComparisonsFrom(const std::string& dataFolder, const StrArray<1>& indexLines, SimStatsReader reader,
                            bool rebuild)
{
    int result = trapErrors("populate_comparison_arrays", 0, [&]() -> int {
        const auto file = nativePath(dataFolder + "dat\\comparisons.db");
        const int64_t stamp = comparisonSourceStamp(dataFolder);
        if (!rebuild) {
            std::ifstream in(file, std::ios::binary);
            if (in) {
                std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                if (loadComparisonFileBytes(bytes, stamp))
                    return 1;
            }
        }
        buildComparisonSums(indexLines, reader);
        // A file that cannot be written only costs a rebuild next time.
        atomicWrite(file, comparisonFileBytes(stamp));
        return 2;
    });
    if (result == 0)
        dimAll(); // no half-built sums
    return result;
}
