// The league designer's library and random build as engines: the leagues and
// seasons, the two scans over a small player database written here (more
// than 20 teams, a roster above 100 players, a stop mid-way), the position
// marks, the list's cells and the drop, the environments and the placing of
// a shuffled random build.
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <set>

#include "engines/customleague/designerlibrary.h"
#include "engines/customleague/leaguedesign.h"
#include "frame/random.h"
#include "frame/startup.h"
#include "frame/tables.h"
#include "leaguedata/formats/playerdb_layout.h"
#include "leaguedata/playerdb_files.h"
#include "platform/strings.h"
#include "support/tempdir.h"

namespace {

struct Player {
    std::string name, league, city, season, team;
    int cityIndex = 0, position = 0;
};

void put(std::string& record, int field, const std::string& text)
{
    const auto& f = playerdb::kDb1Fields[field];
    record.replace(static_cast<size_t>(f.offset), static_cast<size_t>(f.width),
                   (text + std::string(static_cast<size_t>(f.width), ' ')).substr(0, static_cast<size_t>(f.width)));
}

// A player database of the players in id order, and their statistics.
class LibraryScans : public ::testing::Test {
protected:
    void SetUp() override
    {
        programTablesFill();
        gDesignerBuffer.assign(50, ' ');
    }
    void write(const std::vector<Player>& players)
    {
        players_ = players;
        std::string bytes;
        for (const Player& p : players) {
            std::string r(playerdb::kDb1RecLen, ' ');
            put(r, 1, p.name);
            put(r, 2, p.league);
            put(r, 3, p.city);
            put(r, 4, p.season);
            put(r, 8, p.team);
            bytes += r;
        }
        ASSERT_EQ(db1_.open(dir_.write("db1_struct.db", bytes).string(), RecordFile::Access::Read), 0);
    }
    PlayerStat stat() const
    {
        return [this](int32_t id, int32_t s) {
            const Player& p = players_[static_cast<size_t>(id - 1)];
            return s == 3 ? p.cityIndex : s == 15 ? p.position : 0;
        };
    }
    hlxtest::TempDir dir_;
    RecordFile db1_;
    std::vector<Player> players_;
    std::atomic<bool> go_{false};
};

TEST(LibraryLeagues, ItemsAndSeasons)
{
    EXPECT_EQ(libraryLeagueItems(), "AL (1901-2025)|NL (1876-2025)|FL (1914-1915)|PL (1890-1890)|AA (1882-1891)|"
                                    "UA (1884-1884)|NA (1871-1875)");
    EXPECT_EQ(librarySeasons(5), std::vector<std::string>{"1884"});
    EXPECT_EQ(librarySeasons(0).size(), 125u);
    EXPECT_EQ(librarySeasons(0).front(), "1901");
    EXPECT_TRUE(librarySeasons(7).empty());
}

TEST_F(LibraryScans, TeamsInOrderOfTheirFirstPlayerEachOnceWithoutLimit)
{
    std::vector<Player> players;
    // 23 teams of 1884 UA, each met first in reverse code order, then again;
    // players of other seasons and leagues between them
    for (int round = 0; round < 2; ++round)
        for (int t = 23; t >= 1; --t) {
            players.push_back({"P" + std::to_string(t), "UA", "C" + std::to_string(t), "1884",
                               "T" + std::to_string(t), t, 2});
            players.push_back({"X", "NL", "BOS", "1884", "BSN", 1, 2});
            players.push_back({"Y", "UA", "BAL", "1885", "BLU", 1, 2});
        }
    write(players);
    const LibraryScan scan = libraryScanTeams(db1_, 1884, "UA", stat(), go_);
    ASSERT_EQ(scan.error, 0);
    ASSERT_EQ(scan.entries.size(), 23u);
    EXPECT_EQ(scan.entries[0], "1884,UA,C23,23,T23");
    EXPECT_EQ(scan.entries[22], "1884,UA,C1,01,T1 "); // the team code as stored, blanks kept
    EXPECT_EQ(std::set<std::string>(scan.entries.begin(), scan.entries.end()).size(), 23u);
}

TEST_F(LibraryScans, RosterListsEveryPlayerWithHisMark)
{
    std::vector<Player> players;
    for (int i = 1; i <= 105; ++i)
        players.push_back({"Player " + std::to_string(i), "AL", "NYA", "1972", "NYA", 5, i == 2 ? 11 : 6});
    players.push_back({"Stranger", "AL", "BOS", "1972", "BOS", 6, 1});
    write(players);
    const LibraryScan scan = libraryScanRoster(db1_, "1972,AL,NYA,05,NYA", stat(), go_);
    ASSERT_EQ(scan.entries.size(), 105u);
    EXPECT_EQ(scan.entries[0], "Player 1 (SS)");
    EXPECT_EQ(scan.entries[1], "Player 2 (P)"); // a designated hitter's code before 1973
    EXPECT_EQ(scan.entries[104], "Player 105 (SS)");
}

TEST_F(LibraryScans, AStoppedScanGivesNothing)
{
    write({{"A", "AL", "NYA", "1927", "NYA", 5, 1}, {"B", "AL", "BOS", "1927", "BOS", 6, 1}});
    go_ = true;
    const LibraryScan scan = libraryScanTeams(db1_, 1927, "AL", stat(), go_);
    EXPECT_TRUE(scan.stopped);
    EXPECT_TRUE(scan.entries.empty());
}

TEST(LibraryMarks, PositionMarks)
{
    programTablesFill();
    const struct {
        int position, season;
        const char* mark;
    } cases[] = {{11, 1972, " (P)"}, {11, 1973, " (DH)"}, {1, 1950, " (P)"}, {2, 1880, " (C)"},
                 {7, 1990, " (OF)"}, {13, 2000, " (PR)"}, {0, 1990, ""},     {14, 1990, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(libraryPositionMark(c.position, c.season), c.mark) << c.position << " " << c.season;
}

TEST(LibraryMarks, WonMarks)
{
    EXPECT_EQ(libraryWonMarks(true, true, true), "D,P,WS");
    EXPECT_EQ(libraryWonMarks(false, true, false), "P");
    EXPECT_EQ(libraryWonMarks(true, false, true), "D,WS");
    EXPECT_EQ(libraryWonMarks(false, false, false), "-");
}

// The caption over a roster reads as the list's Year, Lg and City cells, not as the team's key.
TEST(LibraryList, RosterCaptionReadsSeasonLeagueAndCity)
{
    const struct {
        const char* key;
        const char* caption;
    } cases[] = {
        {"1901,AL,BOS,03,BOS", "1901 AL BOS Roster"},
        {"1927,NL,NYA,14,NY1", "1927 NL NYA Roster"},
        {"1884,UA, SL,07,SLU", "1884 UA SL Roster"},
        {"", "Roster"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(libraryRosterCaption(c.key), c.caption) << c.key;
}

TEST(LibraryList, RowCellsComeFromTheTeamsRowOfSeasonLeagueAndCode)
{
    const std::vector<std::string> table = {
        "", "", "1927|AL|BOS|.331|N|N|N|154|51|103|8|Red Sox",
        "1927|AL|NYA|.714|Y|Y|Y|155|110|44|1|Yankees", "1927|NL|NYA|.500|N|N|N|154|77|77|4|Other"};
    EXPECT_EQ(libraryRowCells("1927,AL,NYA,05,NYA", table),
              (std::vector<std::string>{"1927", "AL", "NYA", "110", "44", "1", "D,P,WS", "Yankees"}));
    EXPECT_EQ(libraryRowCells("1927,AL,CHA,07,CHA", table),
              (std::vector<std::string>{"1927", "AL", "CHA", "", "", "", "", ""}));
}

TEST(LibraryList, DropTextCarriesTheSeasonTheNameAndFourKeyFields)
{
    gDesignerBuffer.assign(50, ' ');
    const std::string text = libraryDropSlotText("1927,AL,NYA,05,NYA", "Yankees");
    EXPECT_EQ(text, "1927 Yankees" + std::string(50, ' ') + "{1927,AL,NYA,05}");
    EXPECT_EQ(slotCaption(text), "1927 Yankees");
    EXPECT_EQ(librarySlotKey("1884,UA,C1,01,T1 "), "1884,UA,C1,01");
}

TEST(DesignerEnvironments, FromNineteenOhEightBothLeaguesEachSeason)
{
    const std::vector<std::string> items =
        designerEnvironments("AL|American League|1901-2025", "NL|National League|1876-2025");
    ASSERT_EQ(items.size(), 236u);
    EXPECT_EQ(items[0], "AL: 1908");
    EXPECT_EQ(items[1], "NL: 1908");
    EXPECT_EQ(items.back(), "NL: 2025");
}

// 12 AL and 12 NL team seasons, rows 1 to 24 (row 0 unused), every one a candidate.
struct Candidates {
    std::vector<std::string> teams{""}, matches{""};
    std::vector<int> rows{0};
    Candidates(int al, int nl)
    {
        for (int i = 1; i <= al + nl; ++i) {
            const bool american = i <= al;
            const std::string season = std::to_string(1900 + i);
            teams.push_back(season + (american ? "|AL|" : "|NL|") + "T" + std::to_string(i) +
                            "|.500|N|N|N|154|77|77|4|Team " + std::to_string(i));
            matches.push_back(season + (american ? ",AL," : ",NL,") + "C" + std::to_string(i) + ",01");
            rows.push_back(i);
        }
    }
};

RandomDraw seeded(int seed)
{
    mwcRandom(-seed);
    return [](int low, int high) { return static_cast<int>(mwcRandomBetween(low, high)); };
}

TEST(FillDivisions, EqualSplitPutsAmericanLeagueTeamsFirstAndASeedRepeatsTheShuffle)
{
    gDesignerBuffer.assign(50, ' ');
    const Candidates c(12, 12);
    const DivisionFill first = fillDivisions(c.rows, 16, true, c.teams, c.matches, seeded(7));
    ASSERT_TRUE(first.complete);
    ASSERT_EQ(first.slots.size(), 16u);
    for (size_t s = 0; s < 16; ++s) {
        const std::string key = first.slots[s].substr(first.slots[s].find('{'));
        EXPECT_NE(key.find(s < 8 ? ",AL," : ",NL,"), std::string::npos) << s;
        EXPECT_EQ(slotCaption(first.slots[s]).substr(0, 5), key.substr(1, 4) + " ") << s;
    }
    EXPECT_EQ(fillDivisions(c.rows, 16, true, c.teams, c.matches, seeded(7)).slots, first.slots);
    EXPECT_NE(fillDivisions(c.rows, 16, true, c.teams, c.matches, seeded(8)).slots, first.slots);
}

TEST(FillDivisions, TooFewTeamsOfALeagueLeaveTheFillIncomplete)
{
    const Candidates c(20, 4);
    EXPECT_FALSE(fillDivisions(c.rows, 16, true, c.teams, c.matches, seeded(1)).complete);
    const DivisionFill mixed = fillDivisions(c.rows, 24, false, c.teams, c.matches, seeded(1));
    EXPECT_TRUE(mixed.complete);
    EXPECT_EQ(std::set<std::string>(mixed.slots.begin(), mixed.slots.end()).size(), 24u);
}

} // namespace
