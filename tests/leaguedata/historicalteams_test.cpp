// The historical team table read from a generated Teams.csv: its header line
// dropped, one twelve-field row per team season, the flags and counts in
// their places.
#include <gtest/gtest.h>

#include "datagen/lib/datafolder.h"
#include "leaguedata/historicalteams.h"
#include "platform/strings.h"
#include "platform/textvalue.h"

namespace {

TEST(HistoricalTeams, GeneratedTableGivesOneRowPerTeamSeason)
{
    const std::string csv = datagen::historicalTeamsCsv(datagen::DataFolderSize::Small, 3);
    const std::vector<std::string> table = historicalTeamsFromCsv(csv);
    const size_t lines = static_cast<size_t>(std::count(csv.begin(), csv.end(), '\n'));
    ASSERT_EQ(table.size(), lines + 1); // index 0 unused, 1 empty, the header dropped
    EXPECT_EQ(table[1], "");
    int champions = 0;
    for (size_t i = 2; i < table.size(); ++i) {
        const std::vector<std::string> f = splitText(table[i], '|');
        ASSERT_EQ(f.size(), 12u) << table[i];
        EXPECT_GE(valText(f[0]), 1871);
        EXPECT_EQ(valText(f[7]), valText(f[8]) + valText(f[9])) << table[i];
        EXPECT_EQ(f[3], maskText(valText(f[8]) / valText(f[7]), ".000"));
        EXPECT_EQ(f[4] == "Y", f[10] == "1") << table[i];
        champions += f[6] == "Y";
        EXPECT_FALSE(f[11].empty());
    }
    EXPECT_EQ(champions, 2029 - 1871 + 1); // one a season
}

TEST(HistoricalTeams, LinesBeforeEighteenSeventyOneAndTheHeaderAreDropped)
{
    const std::string line1901 = "1901,AL,,,,2,140,,70,70" + std::string(31, ',') + "Club" + std::string(7, ',') + "CLB";
    EXPECT_EQ(historicalTeamRow(line1901), "1901|AL|CLB|.500||||140|70|70|2|Club");
    EXPECT_EQ(historicalTeamRow("1870,AL"), "");
    EXPECT_EQ(historicalTeamRow("season,lg"), "");
    EXPECT_EQ(historicalTeamsFromCsv(line1901 + "\r\n" + line1901).size(), 3u);
}

} // namespace
