#pragma once
// The park configuration record: one 213-byte record of "dat\hlxparkconfig.db"
// per configuration of a historical ballpark (a park in one season), records
// numbered from 1, little-endian two's-complement numbers, texts left-aligned
// and padded with spaces. Readers strip the padding.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

constexpr int kParkConfigRecLen = 213;

struct ParkConfigRecord {
    int16_t leagueIndex = 0;        // 0 to 13, order of the historical league table
    std::string leagueCode;         // 3: "AL", "NN1"
    int16_t cityIndex = 0;          // 1 to 67
    std::string parkCode;           // 5
    std::string parkName;           // 50
    int16_t year = 0;               // the season this configuration describes
    int32_t capacity = 0;           // seats; 0 or less: no value
    std::string surface;            // 1: "N" natural grass, "A" artificial turf
    std::string fairTerritory;      // 5: display text
    std::string cover;              // 1: "O" open, "R" retractable, "D" dome
    std::array<int16_t, 11> distances{}; // feet, LF line to RF line; 0 or less: no value
    int16_t backstop = 0;
    std::string foulTerritory;      // 4: "L", "N", "S" or a number as text
    std::array<int16_t, 5> fenceHeights{}; // LF, LC, CF, RC, RF
    std::string faces;              // 3: compass point
    int16_t games = 0;              // games behind the factors
    int16_t runFactor = 0;          // x 100
    // Seven statistics (HR, AVG, 1B, 2B, 3B, BB, SO) by all, left-handed and
    // right-handed batters, each x 100.
    std::array<std::array<int16_t, 3>, 7> statFactors{};
    std::string pictureFile;        // 50: ".jpg" name in the program folder's "xgr\"
};

// Field offsets inside the record.
namespace parkconfig {
constexpr int kLeagueIndex = 0, kLeagueCode = 2, kCityIndex = 5, kParkCode = 7, kParkName = 12, kYear = 62,
              kCapacity = 64, kSurface = 68, kFairTerritory = 69, kCover = 74, kDistances = 75, kBackstop = 97,
              kFoulTerritory = 99, kFenceHeights = 103, kFaces = 113, kGames = 116, kRunFactor = 118,
              kStatFactors = 120, kPictureFile = 162, kUnused = 212;
// The five primary dimensions among the eleven distances (LF line, LC, CF, RC, RF line).
constexpr int kPrimaryDistance[5] = {0, 3, 5, 7, 10};
enum Stat { HR = 0, AVG, Single, Double, Triple, BB, SO };
enum Side { All = 0, Left, Right };
} // namespace parkconfig

// Decodes one record (`bytes` holds at least 213 bytes); text fields come back
// without their padding.
ParkConfigRecord decodeParkConfig(const unsigned char* bytes);

// Reads record `rec` (from 1) of the data folder's "dat\hlxparkconfig.db",
// opening and closing the file; 0 or the run-time error number.
int readParkConfig(int32_t rec, ParkConfigRecord& out);

// Number of whole records in the file (a trailing partial record does not
// count); -1 when it cannot be opened.
int32_t parkConfigCount();

// Every whole record of the file in one read, records 1 to the count in
// order (a trailing partial record is not one); empty when the file cannot be
// read. The park lists and the museum scan this way instead of opening the
// file once a record.
std::vector<ParkConfigRecord> scanParkConfig();
// The same over the file's bytes.
std::vector<ParkConfigRecord> scanParkConfigBytes(std::string_view bytes);

// A number of a record as it is shown: "" where 0 or less means no value
// (capacity, distances, backstop, fences, games, factors), else the number;
// with asFactor the stored x 100 shown as a ratio with two decimals ("1.05").
std::string parkConfigValueText(int32_t value, bool asFactor = false);
