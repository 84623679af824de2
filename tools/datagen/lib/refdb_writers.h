#pragma once
// The generator's own writers of the data folder's record files: fixed-length
// records numbered from 1, numbers 32-bit (or 16-bit) little-endian, texts
// left-aligned and padded with spaces (cut at the field's width).
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace datagen {

void putI32(unsigned char* p, int32_t v);
void putI16(unsigned char* p, int16_t v);
void putText(unsigned char* p, int width, std::string_view text);

// Appends bytes to a new file through a large buffer; `at` writes somewhere
// already written or beyond (positioned, for files written out of order).
class FileWriter {
public:
    FileWriter() = default;
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    bool open(const std::filesystem::path& p);
    void append(const void* bytes, size_t n);
    void appendI32(int32_t v);
    bool at(int64_t offset, const void* bytes, size_t n);
    // Closes the file; false when any write failed.
    bool close();
    bool ok() const { return ok_; }

private:
    std::FILE* f_ = nullptr;
    std::vector<char> buffer_;
    bool ok_ = true;
};

// A db1_struct.db record (531 bytes): 32 text fields.
class Db1Record {
public:
    static constexpr int kLength = 531;
    Db1Record() { clear(); }
    void clear();
    // A record as read from the file (kLength bytes).
    void load(const unsigned char* bytes);
    // Field 1 to 32.
    void set(int field, std::string_view text);
    const unsigned char* bytes() const { return b_; }

private:
    unsigned char b_[kLength];
};

// A rankings.db record (270 bytes): pair 1 to 15 of a label (13 characters,
// the ranking position) and a value (5 characters, the number ranked).
class RankingsRecord {
public:
    static constexpr int kLength = 270;
    RankingsRecord();
    void set(int pair, std::string_view label, std::string_view value);
    const unsigned char* bytes() const { return b_; }

private:
    unsigned char b_[kLength];
};

// An id_structure.db record (360 bytes): the player's season ids joined by
// ",", ended by "|", padded to 300 characters; bytes 300 to 359 blank.
std::string idStructureRecord(const std::vector<int32_t>& seasonIds);

// A player_photos_index.db record (14 bytes): bytes 0-5 the player number as
// six digits, 6-9 the photo's start (from 1), 10-13 its length.
std::string photoIndexRecord(int32_t playerNo, int32_t start, int32_t length);

// A b_structure.db record (62 bytes).
struct PoolEntry {
    std::string name;      // "Last,First"
    int era = 0;           // 1 to 19
    int pool = 0;          // 1 to 13
    int32_t playerNo = 0;  // sim id
    int32_t dbId = 0;      // a season of the player
    int valueBase = 0;     // 0 to 999
    int firstSeason = 0;
    std::string position;  // two characters
    char bats = 'R';
    char throws = 'R';
    std::string setCode;   // four characters
};
std::string poolEntryRecord(const PoolEntry& e);

// A park configuration record (213 bytes).
struct ParkConfig {
    int16_t leagueIndex = 0;
    std::string leagueCode;
    int16_t cityIndex = 0;
    std::string parkCode;
    std::string parkName;
    int16_t year = 0;
    int32_t capacity = 0;
    char surface = 'N';
    std::string fairTerritory;
    char cover = 'O';
    int16_t distances[11] = {};
    int16_t backstop = 0;
    std::string foulTerritory;
    int16_t fenceHeights[5] = {};
    std::string faces;
    int16_t games = 0;
    int16_t runFactor = 0;
    int16_t statFactors[7][3] = {};
    std::string pictureFile;
};
std::string parkConfigRecord(const ParkConfig& p);

} // namespace datagen
