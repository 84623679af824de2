#pragma once
// Record layouts of the player databases in the data folder's "dat\": fixed
// records with no header, numbered from 1 (record r of length L occupies bytes
// (r - 1) * L to r * L - 1), numbers as 32-bit signed little-endian values,
// texts single-byte, left-aligned and padded with spaces.
//
// Two player keys: the player database id (one player-season, 1 to 125681)
// keys db1_struct.db and db2_struct.db; the sim id (one player, 1 to 23543)
// keys the simulated statistics, career.db, rankings.db and id_structure.db.
#include <cstdint>
#include <cstring>

namespace playerdb {

constexpr int32_t kMaxDbId = 125681;
constexpr int32_t kMaxSimId = 23543;
constexpr int kDb2Stats = 570;       // statistics 1 to 570 a player-season
constexpr int kHistLeagues = 14;     // league index 0 to 13
constexpr int kFirstYear = 1871;

constexpr int kDb1RecLen = 531;
constexpr int kValueRecLen = 4;      // db2, db3, simpit1, simpit2, simbat1
constexpr int kCareerRecLen = 8;
constexpr int kRankingsRecLen = 270;
constexpr int kIdStructRecLen = 360;
constexpr int kIdStructTextLen = 300;
constexpr int kSimPit1Stats = 208;   // stats 0 to 207
constexpr int kSimPit2Stats = 51;    // stats 0 to 50
constexpr int kSimBatStats = 286;    // stats 0 to 285

// Statistics of db2_struct.db that the program interprets itself.
constexpr int kStatLeague = 1;
constexpr int kStatSeason = 2;
constexpr int kStatCity = 3;
constexpr int kStatSimId = 506;
constexpr int kStatPool = 508;
constexpr int kStatDebutYear = 570;

// Byte offset of record `rec` (from 1) in a file of `recLen`-byte records.
constexpr int64_t recordOffset(int64_t rec, int recLen) { return (rec - 1) * recLen; }

// Record numbers from the player keys.
constexpr int64_t db2Record(int32_t id, int32_t stat) { return stat + int64_t(kDb2Stats) * (id - 1); }
constexpr int64_t db3Record(int32_t year, int32_t league, int32_t stat)
{
    return int64_t(year - kFirstYear) * (kHistLeagues * kDb2Stats) + int64_t(league) * kDb2Stats + stat;
}
constexpr int64_t sim1Record(int32_t simId, int32_t stat) { return 1 + stat + int64_t(kSimPit1Stats) * (simId - 1); }
constexpr int64_t sim2Record(int32_t simId, int32_t stat) { return 1 + stat + int64_t(kSimPit2Stats) * (simId - 1); }
constexpr int64_t sim3Record(int32_t simId, int32_t stat) { return 1 + stat + int64_t(kSimBatStats) * (simId - 1); }
constexpr int64_t careerRecord(int32_t simId, int32_t stat) { return stat + int64_t(kDb2Stats) * (simId - 1); }

// The 32 text fields of a db1_struct.db record: byte offset and width by
// field number (index 0 unused). Field 5 lies between fields 1 and 2; bytes
// 519 to 530 belong to no field.
struct TextField {
    int offset;
    int width;
};
constexpr TextField kDb1Fields[33] = {
    {0, 0},
    {0, 25},   {75, 3},   {78, 3},   {81, 4},   {25, 50},  {85, 10},  {95, 10},  {105, 3},
    {108, 25}, {133, 2},  {135, 25}, {160, 3},  {163, 2},  {165, 1},  {166, 1},  {167, 25},
    {192, 10}, {202, 10}, {212, 3},  {215, 6},  {221, 2},  {223, 5},  {228, 6},  {234, 100},
    {334, 3},  {337, 6},  {343, 90}, {433, 4},  {437, 4},  {441, 70}, {511, 2},  {513, 6},
};

// rankings.db: 15 labels of 13 characters, then 15 values of 5 characters.
constexpr int kRankPairs = 15;
constexpr int kRankLabelLen = 13;
constexpr int kRankValueLen = 5;
constexpr int rankLabelOffset(int pair) { return kRankLabelLen * (pair - 1); }
constexpr int rankValueOffset(int pair) { return kRankPairs * kRankLabelLen + kRankValueLen * (pair - 1); }

// The ranking pair (1 to 15) that a kind (1 overall, 2 by group, 3 by pool)
// and a pool code (1 to 13) select; 0 when the combination has none.
constexpr int rankingPair(int poolCode, int kind)
{
    switch (kind) {
    case 1:
        if (poolCode >= 1 && poolCode <= 5) return 2;
        if (poolCode >= 6 && poolCode <= 13) return 1;
        return 0;
    case 2:
        if (poolCode >= 1 && poolCode <= 4) return 4;
        if (poolCode >= 6 && poolCode <= 12) return 3;
        return 0;
    case 3:
        if (poolCode >= 1 && poolCode <= 4) return 4 + poolCode;   // 5 to 8
        if (poolCode >= 6 && poolCode <= 12) return 3 + poolCode;  // 9 to 15
        return 0;
    default:
        return 0;
    }
}

// Little-endian 32-bit values inside record bytes.
inline int32_t getI32(const unsigned char* p)
{
    uint32_t v = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    return static_cast<int32_t>(v);
}
inline int16_t getI16(const unsigned char* p)
{
    return static_cast<int16_t>(uint16_t(p[0]) | uint16_t(p[1]) << 8);
}
// The low 16 bits of a stored value, as a signed 16-bit number (70000 -> 4464).
constexpr int16_t low16(int32_t v) { return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(v) & 0xFFFFu)); }

} // namespace playerdb
