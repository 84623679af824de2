// The historical park model lookup: rows by league, city and season, and the
// city, league, era and Negro-league stand-ins with their notes.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>
#include <vector>
#include <string>
#include <tuple>

#include "engines/parks/parkmodel.h"
#include "engines/parks/parkmodel_rows.h"
#include "frame/tables.h"
#include "platform/strings.h"

namespace {

class ParkModel : public ::testing::Test {
protected:
    static void SetUpTestSuite() { programTablesFill(); }
};

std::string item(const std::string& row, int n) { return numberedField(row, n, '|'); }

const std::string kCityNote = "|^No exact model is available for this park/year. The closest available model for "
                              "this city is shown. Park tendencies remain based on the actual historical park.";
const std::string kNegroNote = " is unavailable. The closest fallback park is shown.";

} // namespace

TEST_F(ParkModel, LookupFindsTheCoveringRowOrItsStandIn)
{
    const std::string polo = "1947-1948|Polo_Grounds_1944.jpg|104.5|24|55,000|65|279-450-483-449-258|NYC14|16-16-60-"
                             "12-12|NNW|";
    const std::string yankee = "1947-1948|Yankee_Stadium_1928.jpg|124|32|67,000|80|301-402-460-350-295|0-30-1928-"
                               "NYC16|5-5-7-7-5|NNE|";
    const std::string leaguePark1930 = "1920-1948|League_Park_1930.jpg|111.2|29.6|21,414|60|375-460-420-340-290|0-11-"
                                       "1930-CLE06|5-5-20-40-40|ENE|";
    const struct {
        int league, city, year, noFallback;
        const char* teamCode;
        int mode;
        std::string row, recordText;
        bool unlocated;
    } cases[] = {
        // AL Baltimore 1960: version 4
        {0, 4, 1960, 0, "", 0, parkModelRow(0, 4, 4), "BAL,4", false},
        // 1920: version 1 is 18 seasons away, version 2 30; none without fallbacks
        {0, 4, 1920, 0, "", 0, parkModelRow(0, 4, 1) + kCityNote, "", false},
        {0, 4, 1920, 1, "", 0, "", "", false},
        // NN2 New York 1947 by the team's code; any other code the table's version 8
        {8, 30, 1947, 0, "NYC", 1, polo, "NY,30", false},
        {8, 30, 1947, 0, " NYC ", 1, polo, "NY,30", false},
        {8, 30, 1948, 0, "NBY", 1, yankee, "NY,30", false},
        {8, 30, 1947, 0, "nyc", 1, parkModelRow(8, 30, 8), "NY,30", false},
        {8, 30, 1947, 0, "", 0, parkModelRow(8, 30, 8), "NY,30", false},
        // ECL Cuban Stars East 1925: version 2 names no picture
        {10, 51, 1925, 0, "", 0, parkModelNegroFallback(51) + "^Catholic_Protectory_Oval.jpg" + kNegroNote, "CSE,51",
         false},
        {10, 51, 1925, 0, "", 1, parkModelRow(10, 51, 2), "CSE,51", false},
        // NN2 Cleveland 1934: version 1 lacks its fences, so mode 1 takes the city's stand-in
        {8, 11, 1934, 0, "", 1, leaguePark1930, "CLE,11", false},
        {8, 11, 1934, 0, "", 0, parkModelRow(8, 11, 1), "CLE,11", false},
        // NN1 Toledo 1924: no row and no stand-in, then the city's nearest
        {7, 45, 1924, 0, "", 0, parkModelRow(7, 45, 2) + kCityNote, "", true},
        {7, 45, 1924, 1, "", 0, "", "", true},
        // out of range: the era's row
        {99, 99, 1939, 0, "", 0, parkModelEraFallback(1939), "", false},
        {0, 68, 1975, 0, "", 0, parkModelEraFallback(1975), "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.league) + " " + std::to_string(c.city) + " " + std::to_string(c.year) + " '" +
                     c.teamCode + "' mode " + std::to_string(c.mode) + " noFallback " + std::to_string(c.noFallback));
        const ParkModelLookup found = parkModelLookup(c.league, c.city, c.year, c.noFallback, c.teamCode, c.mode);
        EXPECT_EQ(found.row, c.row);
        EXPECT_EQ(found.recordText, c.recordText);
        EXPECT_EQ(found.unlocated, c.unlocated);
    }
}

TEST_F(ParkModel, TheRowsTheLookupsNameHoldTheirRecordedItems)
{
    EXPECT_EQ(item(parkModelRow(0, 4, 4), 1), "1959-1975");
    EXPECT_EQ(item(parkModelRow(0, 4, 4), 2), "Memorial_Stadium_1959.jpg");
    EXPECT_EQ(item(parkModelRow(8, 30, 8), 1), "1947-1948");
    EXPECT_EQ(item(parkModelRow(8, 30, 8), 2), "Polo_Grounds_1944.jpg");
    EXPECT_EQ(item(parkModelRow(8, 30, 8), 3), "104.5");
    EXPECT_EQ(item(parkModelRow(10, 51, 2), 2), "West_Side_Park");
    EXPECT_EQ(parkModelRow(8, 11, 1), "1934-1934|League_Park_1930.jpg|111.2|29.6|21,414|60|375-460-420-340-290|CLE06|");
    EXPECT_EQ(parkModelRow(0, 11, 7), "1994-2025|Progressive_Field_1994.jpg|105.4|21.9|38,000|60|325-370-405-375-325");
    // the slots the table leaves empty
    EXPECT_EQ(parkModelRow(7, 45, 1), "");
    EXPECT_EQ(parkModelRow(0, 4, 0), "");
    EXPECT_EQ(parkModelRow(0, 4, 16), "");
    int rows = 0;
    for (int league = 0; league <= 13; ++league)
        for (int city = 1; city <= 67; ++city)
            for (int version = 1; version <= 15; ++version)
                rows += parkModelRow(league, city, version).empty() ? 0 : 1;
    EXPECT_EQ(rows, 393);
}

TEST_F(ParkModel, EraRowsByTheirBoundaries)
{
    const struct {
        int year;
        const char* picture;
    } cases[] = {
        {1899, "West_Side_Grounds_1894.jpg"}, {1900, "Rickwood_Field_I.jpg"},   {1939, "Rickwood_Field_I.jpg"},
        {1940, "Cleveland_Stadium_1954.jpg"}, {1969, "Cleveland_Stadium_1954.jpg"}, {1970, "Royals_Stadium_1991.jpg"},
        {1989, "Royals_Stadium_1991.jpg"},    {1990, "Camden_Yards_1992.jpg"},
    };
    for (const auto& c : cases) {
        const ParkModelLookup found = parkModelLookup(99, 99, c.year, 0, "", 0);
        EXPECT_EQ(item(found.row, 2), c.picture) << c.year;
        EXPECT_NE(found.row.find("^No exact model is available. A deterministic "), std::string::npos) << c.year;
        EXPECT_EQ(found.recordText, "") << c.year;
    }
}

TEST_F(ParkModel, CityFallbackKeepsTheLowerVersionOnATie)
{
    // NL Buffalo: versions 1 and 3 both cover 1879-1883, version 2 1884-1885
    EXPECT_EQ(parkModelCityFallback(1, 7, 1878), parkModelRow(1, 7, 1) + kCityNote);
    EXPECT_EQ(parkModelCityFallback(1, 7, 1890), parkModelRow(1, 7, 2) + kCityNote);
    // the league's nearest: cities in order, so AL Baltimore's row to 2025 before Boston's
    EXPECT_EQ(parkModelLeagueFallback(0, 2026), parkModelRow(0, 4, 6) + "|^No exact model is available for this "
              "park/year. The closest available model from the same league is shown. Park tendencies remain based on "
              "the actual historical park.");
    EXPECT_EQ(parkModelCityFallback(0, 1, 1950), "");
}

// Every place of the table reads the last recorded entry for it (a later
// entry of the same league, city and version replaces an earlier one), a
// place without an entry reads empty, and so does a place outside the table.
TEST_F(ParkModel, EachPlaceReadsItsLastEntryAndOtherPlacesNothing)
{
    std::map<std::tuple<int, int, int>, std::string> last;
    for (const ParkModelEntry& e : parkModelEntries())
        last[{e.league, e.city, e.version}] = e.row;
    ASSERT_GT(last.size(), 100u);
    size_t checked = 0, empty = 0;
    for (int league = 0; league < 14; ++league)
        for (int city = 1; city < 68; ++city)
            for (int version = 1; version < 16; ++version) {
                const auto it = last.find({league, city, version});
                const std::string& row = parkModelRow(league, city, version);
                if (it == last.end()) {
                    EXPECT_EQ(row, "") << league << " " << city << " " << version;
                    ++empty;
                } else {
                    EXPECT_EQ(row, it->second) << league << " " << city << " " << version;
                    ++checked;
                }
            }
    EXPECT_EQ(checked, last.size());
    EXPECT_GT(empty, 0u);
    const int outside[][3] = {{-1, 1, 1}, {14, 1, 1}, {0, 0, 1}, {0, 68, 1}, {0, 1, 0}, {0, 1, 16}};
    for (const auto& o : outside)
        EXPECT_EQ(parkModelRow(o[0], o[1], o[2]), "") << o[0] << " " << o[1] << " " << o[2];
}

namespace {

// Every row a lookup can give, its note cut off: the table's, the Negro-league
// cities' stand-ins, the era rows and the New York rows of 1947-1948.
std::vector<std::string> everyModelRow()
{
    std::vector<std::string> rows;
    for (const ParkModelEntry& e : parkModelEntries())
        rows.emplace_back(e.row);
    for (int city = 1; city <= 67; ++city)
        rows.push_back(parkModelNegroFallback(city));
    for (const int year : {1899, 1939, 1969, 1989, 2000})
        rows.push_back(parkModelEraFallback(year));
    for (const char* code : {"NYC", "NBY"})
        rows.push_back(parkModelLookup(8, 30, 1947, 0, code, 1).row);
    std::vector<std::string> out;
    for (std::string row : rows) {
        if (const size_t note = row.find('^'); note != std::string::npos)
            row.resize(note);
        if (!row.empty())
            out.push_back(row);
    }
    return out;
}

int seatsOf(const std::string& row)
{
    const std::string text = replaceAll(item(row, 5), ",", "");
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos ? std::stoi(text) : -1;
}

// "Polo_Grounds_1944.jpg" is "Polo_Grounds".
std::string parkNameOf(const std::string& picture)
{
    std::string name = picture.substr(0, picture.rfind('.'));
    const size_t cut = name.rfind('_');
    if (cut != std::string::npos && name.size() - cut == 5 &&
        name.find_first_not_of("0123456789", cut + 1) == std::string::npos)
        name.resize(cut);
    return name;
}

} // namespace

// A park's seats are those of its kind and era: the wooden grounds before
// 1909 held a few thousand to some 16,000; the concrete-and-steel parks of
// the major leagues from 1909 18,000 and more, the Federal League's of
// 1914-1915 10,000 to 25,000; the stadiums from 1960 25,000 and more, the
// parks from 1990 30,000 to 80,000; the Negro leagues' own parks (those no
// major-league club played in) 2,000 to 20,000. A row that records no count
// ("?") has none to hold.
TEST_F(ParkModel, EveryParkSeatsAsManyAsItsKindAndEraHeld)
{
    // parks whose clubs played in a minor-league park for want of their own
    const std::set<std::string> borrowed = {"Sutter_Health_Park_2025.jpg", "George_Steinbrenner_Field_2025.jpg"};
    std::set<std::string> majorParks;
    for (const ParkModelEntry& e : parkModelEntries())
        if (e.league < 7)
            majorParks.insert(parkNameOf(item(e.row, 2)));
    majorParks.insert("National_Park"); // Washington's American League park under its name of the 1920s
    int held = 0;
    for (const ParkModelEntry& e : parkModelEntries()) {
        const std::string row = e.row;
        const int seats = seatsOf(row);
        int first = 0, last = 0;
        parkModelSeasons(row, first, last);
        SCOPED_TRACE(std::to_string(e.league) + " " + std::to_string(e.city) + " " + std::to_string(e.version) + " " +
                     row);
        if (seats < 0 || borrowed.count(item(row, 2)) > 0)
            continue;
        int lo = 2000, hi = 20000;
        if (e.league >= 7 && majorParks.count(parkNameOf(item(row, 2))) > 0)
            hi = 95000; // a major-league club's park, let for the season
        else if (e.league < 7)
            std::tie(lo, hi) = first < 1909    ? std::pair{2000, 16500}
                               : e.league == 6 ? std::pair{10000, 25000}
                               : first < 1960  ? std::pair{18000, 95000}
                               : first < 1990  ? std::pair{25000, 95000}
                                               : std::pair{30000, 80000};
        EXPECT_GE(seats, lo);
        EXPECT_LE(seats, hi);
        ++held;
    }
    EXPECT_GT(held, 380);
}

// One park in one season has one set of figures, whichever row names its
// picture: the territories, seats, backstop and distances, and the fences
// and orientation where both rows give them. The picture, its layout
// diagram and the park's record are drawn from any of them.
TEST_F(ParkModel, EveryPictureHasOneSetOfFigures)
{
    std::map<std::string, std::string> first;
    int compared = 0;
    for (const std::string& row : everyModelRow()) {
        const std::string picture = item(row, 2);
        if (picture.find(".jpg") == std::string::npos)
            continue;
        const auto [at, fresh] = first.try_emplace(picture, row);
        if (fresh)
            continue;
        SCOPED_TRACE(row + " against " + at->second);
        for (int n = 3; n <= 7; ++n)
            EXPECT_EQ(item(row, n), item(at->second, n)) << "item " << n;
        if (!item(row, 9).empty() && !item(at->second, 9).empty()) {
            EXPECT_EQ(item(row, 9), item(at->second, 9));
            EXPECT_EQ(item(row, 10), item(at->second, 10));
        }
        ++compared;
    }
    EXPECT_GT(compared, 40);
}
