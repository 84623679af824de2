#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "leaguedata/seasons.h"

namespace {

const std::vector<std::string> kHistLeague = {
    "AL|American League|1901-2025",      "NL|National League|1876-2025",
    "NA|National Association|1871-1875", "AA|American Association|1882-1891",
    "UA|Union Association|1884-1884",    "PL|Player's League|1890-1890",
    "FL|Federal League|1914-1915",       "NN1|Negro National League I|1920-1931",
    "NN2|Negro National League II|1933-1948", "NAL|Negro American League|1937-1948",
    "ECL|Eastern Colored League|1923-1928",   "NSL|Negro Southern League|1932-1932",
    "EWL|East West League|1932-1932",         "ANL|American Negro League|1929-1929",
};

TEST(LeagueSeasons, CodeIndex)
{
    const std::pair<const char*, int> cases[] = {{"NL ", 1}, {"nl", 0}, {"XYZ", 0}, {"AL", 0},
                                                 {"ANL", 13}, {"NN2  ", 8}, {" NL", 0}, {"", 0}};
    for (const auto& [code, idx] : cases)
        EXPECT_EQ(leagueCodeIndex(code, kHistLeague), idx) << '"' << code << '"';
}

struct RangeCase {
    const char* regular;
    const char* reserve;
    const char* boundary;
    const char* cities;
    int numTeams, type, team;
    const char* result;
};

TEST(LeagueSeasons, SeasonRangeAndTouchedLeagues)
{
    const RangeCase cases[] = {
        {"1920-1930", "1910-1925", "1935", "", 8, 3, 1, "1910-1935"},
        {"1920-1930", "1910-1925", "0", "", 8, 3, 1, "1910-1930"},
        {"1880-1890", "1880-1890", "0", "", 8, 1, 1, "3|4|5"},
        {"1880-1890", "1880-1890", "", "", 8, 2, 1, "AA|UA|PL"},
        {"1880-1890", "1880-1890", "0", "", 8, 2, 5, "NL"},
        {"1880-1890", "1880-1890", "0", "", 8, 1, 0, "1"},
        {"1880-1890", "1880-1890", "0", "", 8, 4, 1, ""},
        {"1872-1875", "1872-1875", "0", "", 8, 2, 8, "NA"},
        {"1910-1920", "1910-1920", "0", "", 8, 2, 2, "AL"},
        {"1910-1920", "1910-1920", "0", "", 8, 2, 7, "NL|FL"},
        {"1925-1930", "1925-1930", "0", "7-3|8-12", 8, 1, 2, "8"},
        {"1925-1930", "1925-1930", "0", "7-3|8-12", 8, 2, 2, "NN2"},
        {"1925-1930", "1925-1930", "0", "7-3|8-12", 8, 2, 1, "NN1"},
        {"1925-1930", "1925-1930", "0", "7-3|8-12", 8, 4, 1, ""},
        {"1925-1930", "1925-1930", "0", "|8-12", 8, 1, 1, "0"},
    };
    for (const auto& c : cases) {
        LeagueSeasonSettings s;
        s.regularRange = c.regular;
        s.reserveRange = c.reserve;
        s.seasonBoundary = c.boundary;
        s.lgTeamCities = c.cities;
        s.numTeams = c.numTeams;
        EXPECT_EQ(leagueSeasonRange(c.type, c.team, s, kHistLeague), c.result)
            << c.regular << " " << c.reserve << " type " << c.type << " team " << c.team;
    }
}

struct WindowCase {
    const char* era;
    const char* reserve;
    int ok, first, last;
};

TEST(CustomDraft, SeasonWindow)
{
    const WindowCase cases[] = {
        {"CUSTOM", "1990-2010", 1, 1969, 1989},
        {" custom ", "1950-1960", 1, 1961, 1971},
        {"CUSTOM", "1871-2025", 0, 0, 0},
        {"CUSTOM", "1870-1900", 0, 0, 0},
        {"CUSTOM", "1900-2026", 0, 0, 0},
        {"CUSTOM", "1960-1950", 0, 0, 0},
        {"CUSTOM", "2015-2020", 1, 2009, 2014},
        {"CUSTOM", "1871-1871", 1, 1872, 1872},
        {"HISTORIC", "1950-1960", 0, 0, 0},
        {"CUSTOM", "", 0, 0, 0},
    };
    for (const auto& c : cases) {
        LeagueSeasonSettings s;
        s.draftEra = c.era;
        s.reserveRange = c.reserve;
        int32_t first = -1, last = -1;
        EXPECT_EQ(customSeasonWindow(first, last, s), c.ok) << c.reserve;
        EXPECT_EQ(first, c.first) << c.reserve;
        EXPECT_EQ(last, c.last) << c.reserve;
    }
}

// A small player database: id -> (season, sim id, pool, ranking text).
struct Player {
    int season, simId, pool;
    std::string rank;
};

PlayerRecordSource sourceOf(const std::map<int32_t, Player>& db)
{
    PlayerRecordSource src;
    src.db2Get = [&db](int32_t id, int32_t stat) {
        auto it = db.find(id);
        if (it == db.end())
            return 0;
        return stat == 570 ? it->second.season : stat == 506 ? it->second.simId : stat == 508 ? it->second.pool : 0;
    };
    src.rankingsGet = [&db](int32_t simId, int, int) {
        for (const auto& [id, p] : db)
            if (p.simId == simId)
                return p.rank;
        return std::string();
    };
    return src;
}

TEST(CustomDraft, PlayerEligibility)
{
    const std::map<int32_t, Player> db = {
        {1, {1975, 100, 1, "50/100"}},    // eligible
        {2, {1975, 101, 6, "10/100"}},    // top 10 %: not eligible
        {3, {1975, 102, 6, "15/100"}},    // exactly 85: eligible
        {4, {1975, 103, 5, "90/100"}},    // PSC: never
        {5, {1975, 104, 13, "90/100"}},   // BSC: never
        {6, {1995, 105, 2, "90/100"}},    // inside the reserve range, not the window
        {7, {1969, 106, 3, "90/100"}},    // first season of the window
        {8, {1989, 107, 12, "90/100"}},   // last season of the window
        {9, {1975, 0, 2, "90/100"}},      // no sim id
        {10, {1975, 108, 2, "0/100"}},    // no rank
        {11, {1975, 109, 2, "101/100"}},  // rank above count
        {12, {1975, 110, 2, ""}},         // no ranking
        {125682, {1975, 111, 2, "90/100"}},
    };
    const std::pair<int32_t, int> cases[] = {{1, 1},  {2, 0},  {3, 1},  {4, 0},  {5, 0},  {6, 0},      {7, 1},
                                             {8, 1},  {9, 0},  {10, 0}, {11, 0}, {12, 0}, {125682, 0}, {0, 0}};
    LeagueSeasonSettings s;
    s.draftEra = "CUSTOM";
    s.reserveRange = "1990-2010"; // window 1969-1989
    PlayerRecordSource src = sourceOf(db);
    for (const auto& [id, eligible] : cases)
        EXPECT_EQ(customPlayerEligible(id, s, src), eligible) << id;

    s.draftEra = "STANDARD";
    for (const auto& [id, eligible] : cases)
        EXPECT_EQ(customPlayerEligible(id, s, src), 1) << "outside a custom draft every player, " << id;

    s.draftEra = "CUSTOM";
    s.reserveRange = "1871-2025";
    EXPECT_EQ(customPlayerEligible(1, s, src), 0) << "no window: nobody";
}

} // namespace
