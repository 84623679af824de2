// The data folder's park records against the park model rows: the record a
// game's park panel reads and the picture and layout diagram the model row
// of its league, city and season names tell of one park with one set of
// figures, and the home-run factors lean the way the fences do.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "engines/parks/parkmodel.h"
#include "engines/parks/parkmodel_rows.h"
#include "frame/tables.h"
#include "leaguedata/parkconfig.h"
#include "platform/strings.h"
#include "support/datafolder_cache.h"

namespace {

std::vector<ParkConfigRecord> recordsOf(const std::string& folder)
{
    std::ifstream in(std::filesystem::path(folder) / "dat" / "hlxparkconfig.db", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return scanParkConfigBytes(bytes);
}

int numberOf(const std::string& text)
{
    const std::string digits = replaceAll(text, ",", "");
    return !digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos ? std::stoi(digits) : 0;
}

// Every row a lookup can give by its picture, its note cut off.
std::map<std::string, std::vector<std::string>> rowsByPicture()
{
    std::vector<std::string> rows;
    for (const ParkModelEntry& e : parkModelEntries())
        rows.emplace_back(e.row);
    for (int city = 1; city <= 67; ++city)
        rows.push_back(parkModelNegroFallback(city));
    for (const int year : {1899, 1939, 1969, 1989, 2000})
        rows.push_back(parkModelEraFallback(year));
    std::map<std::string, std::vector<std::string>> out;
    for (std::string row : rows) {
        if (const size_t note = row.find('^'); note != std::string::npos)
            row.resize(note);
        const std::string picture = numberedField(row, 2, '|');
        if (picture.find(".jpg") != std::string::npos)
            out[picture].push_back(row);
    }
    return out;
}

class ParkRecords : public ::testing::Test {
protected:
    static void SetUpTestSuite() { programTablesFill(); }
    static std::vector<ParkConfigRecord> smallAndFull()
    {
        datagen::DataFolderOptions o;
        o.size = datagen::DataFolderSize::Small;
        o.photos = false;
        std::vector<ParkConfigRecord> all = recordsOf(hlxtest::cachedDataFolder(o));
        const std::vector<ParkConfigRecord> full = recordsOf(hlxtest::fullDataFolder());
        all.insert(all.end(), full.begin(), full.end());
        return all;
    }
};

} // namespace

// The panel shows the record's seats and distances; the picture and its
// layout diagram are drawn from a row naming the picture: every row that
// names it gives the record's figures.
TEST_F(ParkRecords, EachRecordHasTheFiguresOfEveryRowNamingItsPicture)
{
    const std::map<std::string, std::vector<std::string>> byPicture = rowsByPicture();
    int pictured = 0;
    for (const ParkConfigRecord& r : smallAndFull()) {
        const auto rows = byPicture.find(r.pictureFile);
        if (rows == byPicture.end())
            continue; // a park of our own drawing, named by no row
        ++pictured;
        for (const std::string& row : rows->second) {
            SCOPED_TRACE(r.parkName + " " + std::to_string(r.year) + " against " + row);
            if (const int seats = numberOf(numberedField(row, 5, '|')); seats > 0) {
                EXPECT_EQ(r.capacity, seats);
            }
            const std::vector<std::string> dims = splitText(numberedField(row, 7, '|'), '-');
            ASSERT_EQ(dims.size(), 5u);
            for (size_t k = 0; k < 5; ++k)
                EXPECT_EQ(r.distances[static_cast<size_t>(parkconfig::kPrimaryDistance[k])], numberOf(dims[k]))
                    << "distance " << k;
        }
    }
    EXPECT_GT(pictured, 100);
}

// A right-handed batter pulls his home runs to left field, a left-handed one
// to right: where one field's line and gap are both shorter than the other's
// by 15 feet or more and its wall is no higher, its batters' home-run factor
// is the higher.
TEST_F(ParkRecords, HomeRunFactorsLeanTowardTheShorterFences)
{
    using namespace parkconfig;
    int leaning = 0;
    for (const ParkConfigRecord& r : smallAndFull()) {
        const auto& d = r.distances;
        const auto& f = r.fenceHeights;
        if (d[0] <= 0 || d[3] <= 0 || d[7] <= 0 || d[10] <= 0)
            continue;
        const int leftWall = std::max<int>(f[0], f[1]), rightWall = std::max<int>(f[3], f[4]);
        const int rhb = r.statFactors[HR][Right], lhb = r.statFactors[HR][Left];
        SCOPED_TRACE(r.parkName + " " + std::to_string(r.year) + ": " + std::to_string(d[0]) + "-" +
                     std::to_string(d[3]) + " / " + std::to_string(d[7]) + "-" + std::to_string(d[10]) + " walls " +
                     std::to_string(leftWall) + " / " + std::to_string(rightWall));
        if (d[0] + 15 <= d[10] && d[3] + 15 <= d[7] && leftWall <= rightWall) {
            EXPECT_GT(rhb, lhb);
            ++leaning;
        }
        if (d[10] + 15 <= d[0] && d[7] + 15 <= d[3] && rightWall <= leftWall) {
            EXPECT_GT(lhb, rhb);
            ++leaning;
        }
        EXPECT_GE(std::min(rhb, lhb), 80);
        EXPECT_LE(std::max(rhb, lhb), 120);
    }
    EXPECT_GT(leaning, 10);
}

// The records of one park in several seasons, or in several cities' stand-ins,
// give it one set of walls and one orientation, those of the park model row
// where it has them: the ballpark windows show the record's, the picture is
// drawn from one of them.
TEST_F(ParkRecords, EveryRecordOfAPictureHasItsWallsAndOrientation)
{
    std::map<std::string, ParkConfigRecord> first;
    int compared = 0;
    for (const ParkConfigRecord& r : smallAndFull()) {
        if (r.pictureFile.find(".jpg") == std::string::npos || r.pictureFile.rfind("park_", 0) == 0)
            continue;
        const auto [at, fresh] = first.try_emplace(r.pictureFile, r);
        if (fresh)
            continue;
        SCOPED_TRACE(r.pictureFile + " " + std::to_string(r.year) + " against " + std::to_string(at->second.year));
        EXPECT_EQ(r.fenceHeights, at->second.fenceHeights);
        EXPECT_EQ(r.faces, at->second.faces);
        ++compared;
    }
    EXPECT_GT(compared, 100);
}
