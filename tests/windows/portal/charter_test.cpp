// The charter rows of the dashboard's League Charter page for a set of
// league settings, and the configuration-vote text.
#include <gtest/gtest.h>

#include "frame/tables.h"
#include "leaguedata/leaguearrays.h"
#include "windows/portal/charter.h"

namespace {

LeagueData charterLeague()
{
    LeagueData d;
    createLeagueArrays(d);
    d.gLeagueStructure.set(0, 0, 1);
    d.gLeagueStructure.set(0, 1, 1927);
    d.gDraftEra = "Standard";
    d.gUseSupplementalDraft = "Y";
    d.gReserveRoster = "Off";
    d.gExtraPlayerAccess = "N";
    d.gDraftPickTrading = "N";
    d.gActiveRosterLimit = "25";
    d.gDesignatedHitter = "Yes";
    d.gLgDuration = 0;
    d.gNumTeams = 8;
    d.gReserveRange = "1871-1900";
    d.gRegularRange = "1901-1950";
    d.gSeasonBoundary = "0";
    d.gLgSchedule = "154 Games";
    d.brLimit = 15;
    d.prLimit = 9;
    d.gLeagueStructure.set(4, 9, 6);
    return d;
}

std::string setting(const std::vector<std::string>& rows, const std::string& category)
{
    for (const auto& r : rows)
        if (r.rfind(category + "|", 0) == 0)
            return r.substr(category.size() + 1);
    return "<missing>";
}

} // namespace

TEST(CharterRows, CustomLeagueHasTwentyOneRowsAndOthersTwentyFive)
{
    programTablesFill();
    LeagueData d = charterLeague();
    EXPECT_EQ(charterRows(d).size(), 25u);
    d.gCustomLeague = 1;
    const auto rows = charterRows(d);
    ASSERT_EQ(rows.size(), 21u);
    EXPECT_EQ(rows.back(), "Pitching Roster Limit|10");
}

TEST(CharterRows, SettingsReadAsTheirRows)
{
    programTablesFill();
    struct Case {
        void (*change)(LeagueData&);
        const char* category;
        std::string expected;
    } cases[] = {
        {[](LeagueData& d) {
             d.gDraftEra = "Sequential";
             d.gSequentialEras = "1901-1919|1920-1941";
         },
         "Player Draft", "Sequential (1901-1919*, 1920-1941*)"},
        {[](LeagueData& d) { d.gDraftEra = "Random"; }, "Player Draft", "Random Player Sets"},
        {[](LeagueData& d) { d.gActiveRosterLimit = "7"; }, "Active Roster Limit", "07 Players"},
        {[](LeagueData& d) { d.gDesignatedHitter = "Y"; }, "Designated Hitter", "Yes"},
        {[](LeagueData& d) { d.gDesignatedHitter = "N"; }, "Designated Hitter", "No"},
        {[](LeagueData& d) { d.gLgDuration = 1; }, "League Duration", "1 Season Only"},
        {[](LeagueData& d) { d.gLgDuration = 0; }, "League Duration", "Continuous"},
        {[](LeagueData& d) { d.gLgDuration = 3; }, "League Duration", "3 Seasons"},
        {[](LeagueData& d) {
             d.gLeagueStructure.set(7, 0, 2);
             d.gLeagueStructure.set(7, 1, 4);
             d.gLeagueStructure.set(7, 2, 0);
         },
         "Playoff Structure", "Three Rounds - 2 Byes and 2 Wild Card Teams (Plays one series at a time)"},
        {[](LeagueData& d) {
             d.gLeagueStructure.set(7, 0, 2);
             d.gLeagueStructure.set(7, 1, 8);
             d.gLeagueStructure.set(7, 2, 1);
         },
         "Playoff Structure", "Single Round - Top 2 Finishers  (Plays one game at a time)"},
        {[](LeagueData& d) {
             d.gLeagueStructure.set(7, 0, 4);
             d.gLeagueStructure.set(7, 2, 1);
         },
         "Playoff Structure", "Three Rounds - 2 Byes and 2 Wild Card Teams (Plays one game at a time)"},
        {[](LeagueData& d) { d.gLeagueStructure.set(4, 9, 5); }, "Longest Possible Contract",
         "5 seasons (Reserve Roster not bound by this limit)"},
        {[](LeagueData& d) { d.gLeagueStructure.set(4, 9, 6); }, "Longest Possible Contract", "6 seasons"},
        {[](LeagueData& d) { d.gSeasonBoundary = "1950"; }, "Absolute Season Boundary",
         "1950 (Any player records beyond this season are disqualified)"},
        {[](LeagueData& d) { d.gSeasonBoundary = "0"; }, "Absolute Season Boundary", "Boundary not set"},
        {[](LeagueData& d) {
             d.gReserveRoster = "Negro";
             d.gReserveAlias = "Farm";
         },
         "Reserve Roster", "Yes (a.k.a. Farm)"},
        {[](LeagueData& d) {
             d.gLeagueStructure.set(1, 1, 1);
             d.gLeagueStructure.set(1, 5, 3);
         },
         "Tie Game Policy", "Ties possible in rain-shortened games and games abbreviated by darkness"},
        {[](LeagueData& d) { d.gLeagueStructure.set(1, 5, 1); }, "Allow Shortened Games", "Yes, on account of rain"},
        {[](LeagueData& d) { d.gLgTeamCities = "NY-Gothams-Polo|BOS-Beaneaters-"; }, "Stationary City Prefixes",
         "Yes (Includes Ball Park)"},
        {[](LeagueData& d) { d.gLgTeamCities = "NY-Gothams-|BOS-Beaneaters-Hunt"; }, "Stationary City Prefixes", "No"},
        {[](LeagueData& d) { d.gNumTeams = 6; }, "Number of Teams", "06"},
        {[](LeagueData& d) { d.brLimit = 21; }, "Batting Roster Limit", "22"},
        {[](LeagueData& d) { d.gLeagueStructure.set(4, 3, 12); }, "Type 2 Contract Discount",
         "12% per season beyond 1st season"},
    };
    for (const auto& c : cases) {
        LeagueData d = charterLeague();
        c.change(d);
        EXPECT_EQ(setting(charterRows(d), c.category), c.expected) << c.category;
    }
}

TEST(CharterRows, ARowWithoutAListedValueRepeatsTheRowBefore)
{
    programTablesFill();
    LeagueData d = charterLeague();
    d.gReserveRoster = "Own";
    const auto rows = charterRows(d);
    EXPECT_EQ(rows[3], rows[2]);
    d.gDraftEra = "Other";
    EXPECT_EQ(charterRows(d)[1], "");
}

TEST(CharterRows, VoteTextFollowsTheLeaguesVoteSetting)
{
    EXPECT_EQ(charterVoteText("N", "Gold"),
              "For this league, the commissioner does not allow changes to the configuration.");
    EXPECT_EQ(charterVoteText("Y", "Gold"),
              "The Gold league permits and encourages member voting to change some definitions in this configuration. "
              "Votes are tallied at the trading deadline.");
}

TEST(CharterRows, RowHeightIsOnePointFourTimesTheTextHeightRoundedDown)
{
    EXPECT_EQ(listRowHeightFor(13), 18);
    EXPECT_EQ(listRowHeightFor(15), 21);
    EXPECT_EQ(listRowHeightFor(16), 22);
}
