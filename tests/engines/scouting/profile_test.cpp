// The player profile text and the real-play light over a league of the
// generator's model with the values each case sets: the light's three states
// and their "L" twins at half a season, no use, the gates of the first
// decision and the phase flag, a league without a season length; the profile
// of an empty history, the contract type's two places and the numbering gaps
// of empty items.
#include <gtest/gtest.h>

#include <string>

#include "engines/scouting/profile.h"
#include "support/league_models.h"

namespace {

constexpr int kTeam = 3, kSlot = 4;

LeagueData halfSeasonLeague()
{
    LeagueModelOptions o;
    o.teams = 6;
    LeagueData d = hlxtest::generatedLeague(o);
    d.gLeagueStructure.set(2, 2, int16_t(100));
    d.gSeasonGames = 162;
    d.gLeagueInfo.set(22, std::string("N:N"));
    for (int p = 1; p <= 2; ++p)
        for (int c = 1; c <= 3; ++c)
            d.gTeamRecord.set(p, kTeam, c, 0);
    d.gTeamRecord.set(1, kTeam, 1, 40); // 81 games, all in the season
    d.gTeamRecord.set(1, kTeam, 2, 40);
    d.gTeamRecord.set(1, kTeam, 3, 1);
    return d;
}

TEST(RealPlayLight, StatesAtHalfASeason)
{
    const LeagueData d = halfSeasonLeague();
    struct Case {
        float usage;
        const char* mark;
        const char* code;
    };
    // limit 50, margin 3.4985
    const Case cases[] = {
        {46.0f, "", "0,"},  {47.0f, "", "1,"},  {50.0f, "", "1,"},  {50.5f, "", "2,"},  {0.0f, "", "0,"},
        {46.0f, "L", "3,"}, {47.0f, "L", "4,"}, {50.0f, "L", "4,"}, {50.5f, "L", "5,"}, {0.0f, "L", "3,"},
        {101.0f, "", "2,"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rplLightOf(d, kTeam, 1, c.usage, 2, c.mark), c.code) << c.usage << " " << c.mark;
}

TEST(RealPlayLight, GatesLightNothing)
{
    struct Case {
        const char* name;
        void (*change)(LeagueData&);
    };
    const Case cases[] = {
        {"before the first decision",
         [](LeagueData& d) {
             d.gTeamRecord.set(1, kTeam, 1, 0);
             d.gTeamRecord.set(1, kTeam, 2, 0);
         }},
        {"the phase flag", [](LeagueData& d) { d.gLeagueInfo.set(22, std::string("N:Y")); }},
        {"no season length", [](LeagueData& d) { d.gSeasonGames = 0; }},
    };
    for (const Case& c : cases) {
        LeagueData d = halfSeasonLeague();
        c.change(d);
        EXPECT_EQ(rplLightOf(d, kTeam, 1, 50.5f, 2, ""), "0,") << c.name;
        EXPECT_EQ(rplLightOf(d, kTeam, 1, 50.5f, 2, "L"), "3,") << c.name;
    }
}

TEST(RealPlayLight, LoadedLeagueWithoutSeasonLengthShowsNoBox)
{
    gLeague = halfSeasonLeague();
    gLeague.gSeasonGames = 0;
    EXPECT_EQ(rplLight(kTeam, 1, 50.5f, 2, ""), "0,"); // an unexpected box fails the test
    gLeague = LeagueData{};
}

LeagueData profileLeague(int kind, const std::string& history, int type)
{
    LeagueData d = halfSeasonLeague();
    auto& hist = kind == 1 ? d.gBatterHistory : d.gPitcherHistory;
    auto& contract = kind == 1 ? d.gBatterContract : d.gPitcherContract;
    hist.set(kTeam, kSlot, history);
    contract.set(kTeam, 0, kSlot, 3);
    contract.set(kTeam, 3, kSlot, 2);
    contract.set(kTeam, 2, kSlot, type);
    return d;
}

TEST(PlayerProfile, TextsOfHistories)
{
    struct Case {
        int kind;
        std::string history;
        int type;
        std::string text;
    };
    const std::string contract1 = "SIM CONTRACT\r\n  1. \r\n  2. Seasons Contracted: 3\r\n"
                                  "  3. Full Seasons Played: 2\r\n  4. Contract Type:  1\r\n";
    const Case cases[] = {
        {1, "", 1,
         "SIM CIRCULATION\r\n\r\nSIM INJUIRIES AND EJECTIONS\r\n\r\n" + contract1 + "\r\nSIM RARE ACCOMPLISHMENTS\r\n"},
        {2, "", 10,
         "SIM CIRCULATION\r\n\r\nSIM INJUIRIES AND EJECTIONS\r\n\r\nSIM CONTRACT\r\n  1. \r\n"
         "  2. Seasons Contracted: 3\r\n  3. Full Seasons Played: 2\r\n  4. Contract Type: 10\r\n"
         "\r\nSIM RARE ACCOMPLISHMENTS\r\n"},
        {1, "a^^b|Hamstring, 15 days^^Ejected|hidden|Signed 1999^|Cycle", 1,
         "SIM CIRCULATION\r\n  1. a\r\n  3. b\r\n\r\nSIM INJUIRIES AND EJECTIONS\r\n  1. Hamstring, 15 days\r\n"
         "  3. Ejected\r\n\r\nSIM CONTRACT\r\n  1. Signed 1999\r\n  2. \r\n  3. Seasons Contracted: 3\r\n"
         "  4. Full Seasons Played: 2\r\n  5. Contract Type:  1\r\n\r\nSIM RARE ACCOMPLISHMENTS\r\n  1. Cycle\r\n"},
        {3, "a|b|c|d|e", 1,
         "SIM CIRCULATION\r\n\r\nSIM INJUIRIES AND EJECTIONS\r\n\r\nSIM CONTRACT\r\n\r\nSIM RARE ACCOMPLISHMENTS\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(playerProfileOf(profileLeague(c.kind == 3 ? 1 : c.kind, c.history, c.type), kTeam, c.kind, kSlot),
                  c.text)
            << c.history;
}

} // namespace
