// The park museum's index: parks by picture key, their collections, spans,
// representatives, labels, sort order and information texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engines/parks/parkmuseum.h"
#include "platform/strings.h"

namespace {

std::vector<std::string> cities()
{
    std::vector<std::string> t = {"???|"};
    for (int n = 1; n <= 67; ++n)
        t.push_back("C" + std::to_string(n) + "|City " + std::to_string(n));
    return t;
}

ParkConfigRecord config(const char* picture, int year, int league, int city, const char* name = "Fenway Park")
{
    ParkConfigRecord p;
    p.pictureFile = picture;
    p.year = static_cast<int16_t>(year);
    p.leagueIndex = static_cast<int16_t>(league);
    p.cityIndex = static_cast<int16_t>(city);
    p.parkName = name;
    return p;
}

std::vector<int> collectionsOf(const ParkMuseum& m, int entry)
{
    std::vector<int> out;
    for (const auto& [c, e] : m.members)
        if (e == entry)
            out.push_back(c);
    return out;
}

std::vector<std::string> labels(const ParkMuseum& m)
{
    std::vector<std::string> out;
    for (const MuseumView& v : m.view)
        out.push_back(v.label);
    return out;
}

const std::string B = kMuseumBullet + " ";

} // namespace

TEST(ParkMuseum, ParksGroupByPictureKeyWithTheirSpansLeaguesAndCollections)
{
    const std::vector<ParkConfigRecord> records = {
        config("Fenway_Park_1912.jpg", 1934, 0, 66),          // 1
        config(" fenway_park_1912.JPG", 1912, 0, 30, "Fenway"), // 2: the same park, earlier
        config("Fenway_Park_1934.jpg", 1934, 0, 30),          // 3
        config("", 1920, 1, 3),                               // 4: no picture
        config("Field.png", 1920, 1, 3),                      // 5: no museum picture
        config("Rickwood.jpg", 1899, 9, 66, "Rickwood"),      // 6
        config("Union.jpg", 1880, 2, 67, "Union"),            // 7
        config("Tie.jpg", 1950, 6, 12, "Tie A"),              // 8
        config("tie.jpg", 1950, 6, 13, "Tie B"),              // 9: same year: the first stays
    };
    std::vector<std::string> asked;
    const ParkMuseum m = museumBuild(records, [&](const std::string& drawing) {
        asked.push_back(drawing);
        return drawing == "Rickwood_e.jpg";
    });
    ASSERT_EQ(m.entries.size(), 5u);
    const MuseumEntry& fenway = m.entries[0];
    EXPECT_EQ(fenway.pictureFile, "Fenway_Park_1912.jpg");
    EXPECT_EQ(fenway.parkName, "Fenway");
    EXPECT_EQ(fenway.firstYear, 1912);
    EXPECT_EQ(fenway.lastYear, 1934);
    EXPECT_EQ(fenway.repRecord, 2);
    EXPECT_EQ(fenway.cityIndex, 30);
    EXPECT_EQ(fenway.leagueBits, 1u);
    EXPECT_EQ(collectionsOf(m, 1), (std::vector<int>{1, 4, 8, 3}));
    EXPECT_EQ(m.entries[1].pictureFile, "Fenway_Park_1934.jpg");
    EXPECT_EQ(collectionsOf(m, 3), (std::vector<int>{1, 2, 11})); // Negro leagues only
    EXPECT_EQ(collectionsOf(m, 4), (std::vector<int>{1, 2}));     // league 2 is in no league collection
    EXPECT_EQ(m.entries[2].cityIndex, 0);
    EXPECT_EQ(m.entries[4].repRecord, 8);
    EXPECT_EQ(m.entries[4].cityIndex, 12);
    EXPECT_TRUE(m.entries[2].hasEngineering);
    EXPECT_FALSE(m.entries[0].hasEngineering);
    EXPECT_EQ(asked.size(), 5u);
    EXPECT_EQ(museumDiagramName("Fenway_Park_1912.jpg"), "Fenway_Park_1912_d.png");
    EXPECT_EQ(museumEngineeringName("Old.Field"), "Old_e.jpg");
    EXPECT_EQ(museumEngineeringName("NoDot"), "NoDot_e.jpg");
}

TEST(ParkMuseum, LabelsSortWithoutCaseAndAShorterLabelFirst)
{
    const std::vector<ParkConfigRecord> records = {
        config("a.jpg", 1930, 0, 0, "park"), config("b.jpg", 1920, 0, 0, "PARK"), config("c.jpg", 1925, 0, 66, "Park"),
        config("d.jpg", 1910, 0, 5, "Park Grounds"), config("e.jpg", 1905, 0, 66, "Bowl")};
    ParkMuseum m = museumBuild(records, {});
    EXPECT_EQ(museumCollectionView(m, 1, cities()), 5);
    EXPECT_EQ(labels(m), (std::vector<std::string>{"Bowl (1905)", "PARK (1920)", "Park (1925)", "park (1930)",
                                                   "Park Grounds - City 5 (1910)"}));
    EXPECT_EQ(museumCollectionView(m, 10, cities()), 0);
    EXPECT_TRUE(m.view.empty());
}

TEST(ParkMuseum, DetailsAndDimensions)
{
    ParkMuseum m = museumBuild({config("F.jpg", 1912, 0, 30), config("F.jpg", 1934, 1, 30)}, {});
    ParkConfigRecord rep = config("F.jpg", 1912, 0, 30);
    rep.distances = {324, 0, 0, 0, 379, 488, 420, 380, 0, 0, 313};
    rep.fenceHeights = {37, 0, 0, 0, 5};
    rep.backstop = 60;
    rep.foulTerritory = "1.2";
    const std::string dims = museumParkDimensions(rep);
    const std::string sep = "  " + kMuseumBullet + "  ";
    EXPECT_EQ(dims, B + "Primary Dimensions: LF 324'" + sep + "LC --" + sep + "CF 488'" + sep + "RC 380'" + sep +
                        "RF 313'\r\n" + B + "Additional Dimensions: Left of CF 379'" + sep + "Right of CF 420'\r\n" +
                        B + "Wall Heights: LF 37'" + sep + "RF 5'\r\n" + B + "Backstop: 60'\r\n" + B +
                        "Foul Territory Rating: 1.2");
    rep.fenceHeights = {0, 0, 0, 0, 0};
    rep.foulTerritory = "L";
    rep.backstop = 0;
    EXPECT_EQ(museumParkDimensions(rep).find("Wall Heights"), std::string::npos);
    EXPECT_EQ(museumParkDimensions(rep).find("Foul Territory"), std::string::npos);

    const MuseumEntry& e = m.entries[0];
    EXPECT_EQ(museumEntryLabel(e, cities()), "Fenway Park - City 30 (1912-1934)");
    EXPECT_EQ(museumParkDetails(e, " City 30 ", "DIMS"),
              B + "Fenway Park\r\n" + B + "City 30\r\n" + B + "Years: 1912-1934\r\n" + B +
                  "American League, National League\r\n" + B + "Representative Season: 1912\r\nDIMS");
    ParkMuseum single = museumBuild({config("S.jpg", 1899, 14, 66)}, {});
    EXPECT_EQ(museumParkDetails(single.entries[0], museumCityName(single.entries[0], cities()), ""),
              B + "Fenway Park\r\n" + B + "Years: 1899\r\n" + B + "League 14\r\n" + B + "Representative Season: 1899");
    EXPECT_EQ(museumEntryLabel(single.entries[0], cities()), "Fenway Park (1899)");
}
