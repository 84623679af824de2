// The matching of the historical team table against the player database of
// the generator's small data folder, and the random build filter with its
// status texts and guards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "datagen/lib/datafolder.h"
#include "engines/customleague/historicalmatch.h"
#include "frame/globals.h"
#include "frame/message.h"
#include "leaguedata/formats/playerdb_layout.h"
#include "leaguedata/historicalteams.h"
#include "leaguedata/playerdb.h"
#include "leaguedata/playerdb_files.h"
#include "platform/strings.h"
#include "support/datafolder_cache.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> gBoxes;
std::string recordBox(const std::string&, const std::string&, const std::string& text, const std::string&)
{
    gBoxes.push_back(text);
    return "OK";
}

// The small data folder's player databases open, the folder the program's.
class HistoricalMatch : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        datagen::DataFolderOptions o;
        o.photos = false;
        folder() = hlxtest::cachedDataFolder(o);
    }
    void SetUp() override
    {
        saved_ = nb_data_loc;
        nb_data_loc = folder();
        ASSERT_EQ(gDb1File.open(dataFilePath("dat\\db1_struct.db"), RecordFile::Access::Read), 0);
        ASSERT_EQ(gDb2File.open(dataFilePath("dat\\db2_struct.db"), RecordFile::Access::Read), 0);
        std::ifstream in(fs::path(folder()) / "Teams.csv", std::ios::binary);
        const std::string csv((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        gHistoricalTeams = historicalTeamsFromCsv(csv);
        gHistoricalMatchReady = 0;
        gDesignerLoading = 0;
        gRandomFilterBusy = 0;
        savedSink_ = boxSink();
        setBoxSink(recordBox);
        gBoxes.clear();
    }
    void TearDown() override
    {
        setBoxSink(savedSink_);
        gDb1File.close();
        gDb2File.close();
        nb_data_loc = saved_;
        gHistoricalTeams.clear();
        gHistoricalTeamMatch.clear();
        gHistoricalMatchReady = 0;
    }
    static std::string& folder()
    {
        static std::string f;
        return f;
    }
    // The match text of the team season by a plain scan: its lowest player id.
    static std::string scanned(const std::string& row)
    {
        const std::string key = trimBlanks(numberedField(row, 1, '|')) + "|" + trimBlanks(numberedField(row, 2, '|')) +
                                "|" + trimBlanks(numberedField(row, 3, '|'));
        const int32_t records = static_cast<int32_t>(gDb1File.size() / playerdb::kDb1RecLen);
        for (int32_t j = 1; j <= records; ++j)
            if (trimBlanks(db1Get(j, 4)) + "|" + trimBlanks(db1Get(j, 2)) + "|" + trimBlanks(db1Get(j, 8)) == key)
                return trimBlanks(db1Get(j, 4)) + "," + trimBlanks(db1Get(j, 2)) + "," + trimBlanks(db1Get(j, 3)) +
                       "," + zeroPadded(db2Get(j, 3), 2);
        return "";
    }
    std::string saved_;
    BoxSink savedSink_ = nullptr;
};

TEST_F(HistoricalMatch, EveryTeamSeasonGetsItsFirstPlayerAndOnlyThose)
{
    ASSERT_GT(gHistoricalTeams.size(), 40u);
    // a team season without players, and a second row of the first team season
    gHistoricalTeams.push_back("1905|NL|ZZZ|.500|N|N|N|154|77|77|4|Nowhere Nine");
    gHistoricalTeams.push_back(gHistoricalTeams[2]);
    std::string status = "kept";
    ASSERT_TRUE(historicalTeamsLoad(status));
    EXPECT_EQ(status, "kept");
    EXPECT_EQ(gHistoricalMatchReady, 1);
    ASSERT_EQ(gHistoricalTeamMatch.size(), gHistoricalTeams.size());
    const size_t n = gHistoricalTeams.size();
    EXPECT_EQ(gHistoricalTeamMatch[n - 2], "");
    EXPECT_EQ(gHistoricalTeamMatch[n - 1], gHistoricalTeamMatch[2]);
    for (size_t i = 2; i < n; i += 7)
        EXPECT_EQ(gHistoricalTeamMatch[i], scanned(gHistoricalTeams[i])) << gHistoricalTeams[i];
    // the generated table holds only team seasons with players, to its last one
    for (size_t i = 2; i < n - 2; ++i)
        EXPECT_FALSE(gHistoricalTeamMatch[i].empty()) << gHistoricalTeams[i];
    // built once: a later call does not scan again
    gHistoricalTeamMatch[2] = "changed";
    EXPECT_TRUE(historicalTeamsLoad(status));
    EXPECT_EQ(gHistoricalTeamMatch[2], "changed");
}

// The resident KiB of the process's mappings of a file (/proc/self/smaps).
long residentKibOf(const std::string& file)
{
    std::ifstream in("/proc/self/smaps");
    std::string line;
    bool ours = false;
    long kib = 0;
    while (std::getline(in, line)) {
        if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < 16)
            ours = line.size() >= file.size() && line.compare(line.size() - file.size(), file.size(), file) == 0;
        else if (ours && line.rfind("Rss:", 0) == 0)
            kib += std::atol(line.c_str() + 4);
    }
    return kib;
}

// The matching reads the whole player database through the launcher's
// handle; the designer lets its pages go when it closes: none stays in the
// process's memory, the handle still reads, and the same matches are made
// again (the pages come back from the file as read). The designer's pass
// (historicalTeamMatchesOfDatabase) makes the matches historicalTeamsLoad
// installs.
TEST_F(HistoricalMatch, ThePlayerDatabasesPagesGoAndTheMatchingReadsThemAgain)
{
    const std::string db1 = fs::canonical(dataFilePath("dat\\db1_struct.db")).string();
    std::string status;
    ASSERT_TRUE(historicalTeamsLoad(status));
    const std::vector<std::string> first = gHistoricalTeamMatch;
    const HistoricalMatches designer = historicalTeamMatchesOfDatabase(gHistoricalTeams);
    ASSERT_TRUE(designer.ok);
    EXPECT_EQ(designer.match, first);
    ASSERT_GT(residentKibOf(db1), 0);
    gDb1File.releasePages();
    EXPECT_EQ(residentKibOf(db1), 0);
    EXPECT_EQ(trimBlanks(db1Get(1, 4)).size(), 4u); // the handle still reads
    gHistoricalMatchReady = 0;
    ASSERT_TRUE(historicalTeamsLoad(status));
    EXPECT_EQ(gHistoricalTeamMatch, first);
    EXPECT_GT(residentKibOf(db1), 0);
}

// A team season's key is its season, league and team codes without their
// blanks: a record's field that begins with blanks matches the code without
// them, a table code wider than its field matches no record, and a code
// that only begins another record's code matches nothing.
TEST(HistoricalMatchKeys, CodesWithoutTheirBlanksAtTheirFieldsWidths)
{
    auto record = [](const char* season, const char* league, const char* city, const char* team) {
        std::string r(static_cast<size_t>(playerdb::kDb1RecLen), ' ');
        auto put = [&r](int field, const char* text) {
            const playerdb::TextField f = playerdb::kDb1Fields[field];
            r.replace(static_cast<size_t>(f.offset), std::string(text).size(), text);
        };
        put(4, season);
        put(2, league);
        put(3, city);
        put(8, team);
        return r;
    };
    hlxtest::TempDir tmp;
    const fs::path db1 = tmp.write("db1.db", record("1905", "NL", "NY", "NY1") + record(" 190", "AL", " BO", "BOS") +
                                                 record("1910", " AL", "CH", "CHA") + record("1910", "AL", "CH", "CH") +
                                                 record("1905", "NL", "NY", "NY1"));
    RecordFile file;
    ASSERT_EQ(file.open(db1.string(), RecordFile::Access::Read), 0);
    const std::vector<std::string> teams = {"", "", "1905|NL|NY1|", "190|AL|BOS|", " 1910 | AL |CHA|", "1910|AL|CH|",
                                            "19055|NL|NY1|", "1905|NL|NY|", "1910|AL|C|", "1905|NL|NY1|"};
    const HistoricalMatches m =
        historicalTeamMatches(teams, file, [](int32_t id, int32_t stat) { return stat == 3 ? id : -1; });
    ASSERT_TRUE(m.ok);
    const std::vector<std::string> expected = {"",          "",  "1905,NL,NY,01", "190,AL,BO,02", "1910,AL,CH,03",
                                               "1910,AL,CH,04", "", "",              "",             "1905,NL,NY,01"};
    EXPECT_EQ(m.match, expected);
}

TEST_F(HistoricalMatch, PlayerDatabaseIsScannedByItsOwnSize)
{
    struct Case {
        int extraBytes; // a part record at the end
        bool open;
        bool ok;
        std::string status;
    };
    const Case cases[] = {
        {0, true, true, "kept"},
        {200, true, true, "kept"},
        {0, false, false, "Could not read the historical team database. Error 52."},
    };
    for (const Case& c : cases) {
        hlxtest::TempDir tmp;
        fs::create_directories(tmp.path() / "dat");
        fs::copy_file(fs::path(folder()) / "dat" / "db1_struct.db", tmp.path() / "dat" / "db1_struct.db");
        std::ofstream(tmp.path() / "dat" / "db1_struct.db", std::ios::binary | std::ios::app)
            << std::string(static_cast<size_t>(c.extraBytes), 'x');
        gDb1File.close();
        if (c.open) {
            ASSERT_EQ(gDb1File.open((tmp.path() / "dat" / "db1_struct.db").string(), RecordFile::Access::Read), 0);
        }
        gHistoricalMatchReady = 0;
        std::string status = "kept";
        EXPECT_EQ(historicalTeamsLoad(status), c.ok) << c.extraBytes;
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(gHistoricalMatchReady, c.ok ? 1 : 0);
        gDb1File.close();
    }
    // no team season at all
    gHistoricalTeams.assign(2, "");
    gHistoricalMatchReady = 0;
    std::string status = "kept";
    EXPECT_FALSE(historicalTeamsLoad(status));
    EXPECT_EQ(status, "kept");
}

TEST_F(HistoricalMatch, FiltersOverTheGeneratedTable)
{
    RandomBuildFilters f{"24", "1950", "1950", "National League Only", "Pennant Winners", ".476 - .525", "50"};
    std::string status;
    EXPECT_FALSE(randomBuildFilter(f, status));
    EXPECT_LE(gRandomCandidateCount, 1);
    EXPECT_EQ(status, std::to_string(gRandomCandidateCount) + " qualifying teams. Need 24; broaden the filters.");
    EXPECT_EQ(gRandomFilterBusy, 0);

    f = {"16", "1871", "2029", "All Historical Leagues - Mixed", "Any Qualifying Team", "", "50"};
    EXPECT_TRUE(randomBuildFilter(f, status));
    ASSERT_GE(gRandomCandidateCount, 16);
    EXPECT_EQ(status, std::to_string(gRandomCandidateCount) + " qualifying teams. Ready to build a 16-team league.");
    // every candidate is a matched team season of its own, in table order
    std::set<std::string> seen;
    for (int k = 1; k <= gRandomCandidateCount; ++k) {
        const int row = gRandomCandidates[static_cast<size_t>(k)];
        EXPECT_TRUE(seen.insert(gHistoricalTeamMatch[static_cast<size_t>(row)]).second);
        if (k > 1) {
            EXPECT_GT(row, gRandomCandidates[static_cast<size_t>(k - 1)]);
        }
    }
}

// ---- The filter over rows of the test's own ------------------------------------------

class RandomBuild : public ::testing::Test {
protected:
    void SetUp() override
    {
        gHistoricalTeams.assign(2, "");
        gHistoricalTeamMatch.assign(2, "");
        gHistoricalMatchReady = 1;
        gDesignerLoading = 0;
        gRandomFilterBusy = 0;
    }
    void TearDown() override
    {
        gHistoricalTeams.clear();
        gHistoricalTeamMatch.clear();
        gHistoricalMatchReady = 0;
    }
    // A team season and its match ("" none).
    static void row(int season, const std::string& league, const std::string& code, const std::string& pct,
                    const std::string& pennant = "N", int games = 154, std::string match = "-")
    {
        gHistoricalTeams.push_back(std::to_string(season) + "|" + league + "|" + code + "|" + pct + "|N|" + pennant +
                                   "|N|" + std::to_string(games) + "|80|74|3|Team");
        if (match == "-")
            match = std::to_string(season) + "," + league + "," + code + ",01";
        gHistoricalTeamMatch.push_back(match);
    }
    static void many(int count, const std::string& league, int firstSeason)
    {
        for (int i = 0; i < count; ++i)
            row(firstSeason + i, league, "T" + std::to_string(i), ".500");
    }
    static std::vector<int> candidates()
    {
        return std::vector<int>(gRandomCandidates.begin() + 1, gRandomCandidates.begin() + 1 + gRandomCandidateCount);
    }
};

TEST_F(RandomBuild, ChecksInOrderWithTheirTexts)
{
    row(1950, "NL", "BRO", ".500");
    struct Case {
        RandomBuildFilters f;
        std::string status;
    };
    const Case cases[] = {
        {{"20", "1950", "1950", "National League Only", "Random", "", "50"}, "Select a league size."},
        {{"24", "0", "1950", "National League Only", "Random", "", "50"}, "Select From and Through seasons."},
        {{"24", "1990", "1980", "National League Only", "Random", "", "50"},
         "From Season must not exceed Through Season."},
        {{"24", "1950", "1950", "Federal League Only", "Random", "", "50"}, "Select Source Leagues."},
        {{"24", "1950", "1950", "NL Teams Only", "Winning Percentage", ".525 - .476", "50"},
         "Select a valid winning percentage range."},
        {{"24", "1950", "1950", "NL Teams Only", "Winning Percentage", ".476", "50"},
         "Select a valid winning percentage range."},
        {{"24", "1950", "1950", "NL Teams Only", "Best Teams", "", "50"}, "Select Team Selection Criteria."},
    };
    for (const Case& c : cases) {
        std::string status;
        EXPECT_FALSE(randomBuildFilter(c.f, status));
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(gRandomCandidateCount, 0);
        EXPECT_EQ(gRandomFilterBusy, 0);
    }
}

TEST_F(RandomBuild, WinningPercentageRangesIncludeBothEnds)
{
    row(1930, "AL", "NYA", ".476");
    row(1930, "AL", "PHA", ".475");
    row(1930, "AL", "WS1", ".525");
    struct Case {
        std::string range;
        std::vector<int> rows;
    };
    const Case cases[] = {{".476 - .525", {2, 4}}, {".426 - .475", {3}}, {".526 - .575", {}}};
    for (const Case& c : cases) {
        std::string status;
        randomBuildFilter({"16", "1930", "1930", "American League Only", "Winning Percentage", c.range, "100"}, status);
        EXPECT_EQ(candidates(), c.rows) << c.range;
    }
}

TEST_F(RandomBuild, EqualSplitNeedsHalfOfEachLeague)
{
    many(30, "AL", 1901);
    many(11, "NL", 1901);
    row(1901, "FL", "F1", ".500"); // no source league of the split
    std::string status;
    EXPECT_FALSE(randomBuildFilter({"24", "1901", "1950", "AL / NL - Equal Split", "Random", "", "50"}, status));
    EXPECT_EQ(status, "AL: 30 qualifying teams; NL: 11. Need 12 of each.");
    EXPECT_EQ(gRandomEqualSplit, 1);
    EXPECT_EQ(gRandomLeagueSize, 24);

    SetUp();
    many(12, "AL", 1901);
    many(12, "NL", 1901);
    EXPECT_TRUE(randomBuildFilter({"24", "1901", "1950", "AL / NL - Equal Split", "Any Qualifying Team", "", "50"},
                                  status));
    EXPECT_EQ(status, "AL: 12 qualifying teams; NL: 12. Ready to build.");
    EXPECT_EQ(gRandomCountAL, 12);
    EXPECT_EQ(gRandomCountNL, 12);
}

TEST_F(RandomBuild, CandidatesAreMatchedDistinctAndFiltered)
{
    many(40, "AL", 1901);
    row(1901, "AL", "T0", ".500"); // the same team season again: one candidate
    row(1960, "AL", "NOP", ".500", "N", 154, ""); // no players
    row(1961, "AL", "SHT", ".500", "N", 60);      // too few games
    row(1962, "AL", "PEN", ".500", "Y");
    std::string status;
    EXPECT_TRUE(randomBuildFilter({"16", "1901", "1970", "AL Teams Only", "Random", "", "100"}, status));
    EXPECT_EQ(status, "41 qualifying teams. Ready to build a 16-team league.");
    const std::vector<int> got = candidates();
    EXPECT_EQ(got.front(), 2);
    EXPECT_EQ(got.back(), static_cast<int>(gHistoricalTeams.size()) - 1);
    EXPECT_EQ(std::count(got.begin(), got.end(), 2 + 40), 0);

    EXPECT_FALSE(randomBuildFilter({"16", "1901", "1970", "AL Teams Only", "Pennant Winners", "", "100"}, status));
    EXPECT_EQ(candidates(), std::vector<int>{static_cast<int>(gHistoricalTeams.size()) - 1});
    EXPECT_EQ(status, "1 qualifying teams. Need 16; broaden the filters.");
}

TEST_F(RandomBuild, GuardsAnswerFalseAndLeaveTheStatus)
{
    many(20, "NL", 1901);
    const RandomBuildFilters f{"16", "1901", "1950", "NL Teams Only", "Random", "", "50"};
    for (int* guard : {&gDesignerLoading, &gRandomFilterBusy}) {
        *guard = 1;
        std::string status = "as it was";
        EXPECT_FALSE(randomBuildFilter(f, status));
        EXPECT_EQ(status, "as it was");
        *guard = 0;
    }
    std::string status;
    EXPECT_TRUE(randomBuildFilter(f, status));
}

TEST_F(HistoricalMatch, CityFilterReadsThePlayersSeasons)
{
    // the first season of player 1 and its two numbers
    const std::string ids = getRecStr(1, "FR");
    const int32_t first = static_cast<int32_t>(std::stol(numberedField(ids, 1, ',')));
    const int city = db2Get(first, 3), second = db2Get(first, 508);
    struct Case {
        int key, city, second, want;
    };
    const Case cases[] = {{1, city, second, 1}, {1, city, second + 100, 0}, {1, city + 100, second, 0}, {0, city, second, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(cityFilter(c.key, c.city, c.second), c.want) << c.key << " " << c.city << " " << c.second;
    EXPECT_TRUE(gBoxes.empty());

    // no id structure file: key 0 never opens it, key 1 reports it
    hlxtest::TempDir empty;
    nb_data_loc = empty.str();
    EXPECT_EQ(cityFilter(0, city, second), 0);
    EXPECT_TRUE(gBoxes.empty());
    EXPECT_EQ(cityFilter(1, city, second), 0);
    ASSERT_EQ(gBoxes.size(), 1u);
    EXPECT_EQ(gBoxes[0], "Err= 53 reading id_structure() in cityFilter().");
}

} // namespace
