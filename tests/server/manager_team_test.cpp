// The owner's team of a generated league, imported as the program imports a
// result packet and read back from its team file: the team rules accept it,
// and it holds what every tab of the manager controls shows (a five-man
// rotation with its next starter, the three bullpen roles, a reliever near
// the real-play limit, every contract type, lineup plans, reserves, waiver
// claims, a draft card, and an off day and a double-header among the next
// fifteen dates).
#include "packetimport_fixture.h"

#include <set>

#include "datagen/lib/demo.h"
#include "datagen/lib/manager_team.h"
#include "engines/rules/counts.h"
#include "engines/rules/diagnostics.h"
#include "engines/rules/lineupcheck.h"
#include "engines/rules/lineupplan.h"
#include "engines/rules/upcoming.h"
#include "engines/rules/waivercheck.h"
#include "leaguedata/draftcard.h"
#include "leaguedata/teamaccess.h"
#include "leaguedata/teamfile.h"
#include "leaguedata/teamfilename.h"
#include "server/buildcheck.h"
#include "platform/strings.h"
#include "platform/textvalue.h"

namespace fs = std::filesystem;

namespace {

using datagen::ManagerSlots;

class ManagerTeam : public PacketImportFixture {
protected:
    // Saves the packet in the league folder with the owner's key, as savePacket does.
    void saveGenerated(const datagen::GeneratedPacket& g, int myTeam)
    {
        std::string error;
        ASSERT_TRUE(datagen::writeZipArchive(folder() / g.fileName, g.members, &error)) << error;
        ASSERT_TRUE(datagen::writeOwnerDraftCard(folder(), g, &error)) << error;
        key_ = g.ownerPassword + "|" + std::to_string(myTeam) + "|" + g.league.gTeamName.get(myTeam) + "|0";
    }
};

struct Source {
    const char* name;
    bool demo;       // the demo's packet of a sim day, else `datagen packet`
    uint64_t seed;
    int myTeam;
};

// 1 when the league's preview days hold regular-season games to the end.
bool previewInSeason(const LeagueData& d) { return d.gTodayIndex >= 1 && d.gTodayIndex + 14 <= 183; }

TEST_F(ManagerTeam, OwnersTeamPassesTheRulesAndHoldsWhatTheTabsShow)
{
    const Source sources[] = {
        {"the demo, day 96", true, 2027, 1},
        {"datagen packet", false, 1, 1},
        {"datagen packet, team 7", false, 5, 7},
    };
    for (const Source& src : sources) {
        SCOPED_TRACE(src.name);
        useDataFolder(dataFolder());
        for (const auto& e : fs::directory_iterator(folder()))
            fs::remove_all(e.path());
        std::unique_ptr<datagen::GeneratedPacket> g;
        if (src.demo) {
            datagen::DemoOptions o;
            o.seed = src.seed;
            o.myTeam = src.myTeam;
            o.alias = "Alpha";
            g = std::make_unique<datagen::GeneratedPacket>(datagen::demoPacket(o, 96));
        } else {
            datagen::PacketOptions o;
            o.seed = src.seed;
            o.myTeam = src.myTeam;
            g = std::make_unique<datagen::GeneratedPacket>(datagen::generatePacket(o));
        }
        saveGenerated(*g, src.myTeam);
        ASSERT_EQ(runImport(), kImportDone) << statusLog();
        // the league's loading then reads the owner's draft card
        ASSERT_EQ(loadDraftCard(gLeague), DraftCardLoad::Loaded);
        LeagueData d = gLeague;
        const int me = d.gMyTeam;
        ASSERT_EQ(me, src.myTeam);
        // written again from what was read, the team file is the same file
        const std::string header = teamFileVersionHeader(versionInfo);
        ASSERT_FALSE(header.empty());
        EXPECT_EQ(teamFileBytes(d, header), hlxtest::readFile(teamFilePath(d)));

        // the team rules, as the exit gate runs them
        for (int mode : {1, 2, 3}) {
            SCOPED_TRACE("diagnostics mode " + std::to_string(mode));
            LeagueData copy = d;
            EXPECT_EQ(diagnosticsOf(copy, mode, 0).text, "|PASS");
        }
        EXPECT_EQ(activeRosterOf(d, me), ManagerSlots::kActiveRoster);
        EXPECT_LE(activeRosterOf(d, me), textToInt(d.gActiveRosterLimit));
        EXPECT_EQ(waiverCheckOf(d).text, "|PASS");

        // rotation and bullpen
        EXPECT_EQ(d.gRotationSize.get(me), 5);
        // the next starter is the turn after the club's last start: the five
        // started the club's games in turn from position 1
        int starts = 0;
        for (int p = 1; p <= 5; ++p)
            starts += d.gPitcherStats1.get(1, me, d.gRotation.get(me, p), 28);
        EXPECT_EQ(d.gRotationNext.get(me), starts > 0 ? starts % 5 + 1 : ManagerSlots::kNextStarter) << starts;
        std::set<int> starters;
        for (int p = 1; p <= 5; ++p) {
            const int s = d.gRotation.get(me, p);
            starters.insert(s);
            EXPECT_NE(d.gPitcherName.get(me, s), kOpenSlotName);
        }
        EXPECT_EQ(starters.size(), 5u);
        const std::set<int> roles{d.gCloserSlot, d.gSetUpSlot, d.gMopUpSlot};
        EXPECT_EQ(roles.size(), 3u);
        for (int s : roles) {
            EXPECT_GE(s, 0);
            EXPECT_LE(s, d.prLimit);
            EXPECT_FALSE(starters.count(s));
            EXPECT_EQ(d.gRosterPitcherRole.get(s), 2) << "a reliever";
        }
        // beside the rotation, pitchers eligible to start: a reliever (pool RP) and a starter
        std::set<int> sparePools;
        for (int s = 0; s <= d.prLimit; ++s)
            if (!starters.count(s) && d.gRosterPitcherActive.get(s) == 1 && d.gPitcherName.get(me, s) != kOpenSlotName &&
                d.gRosterPitcherStartOk.get(s) > 0)
                sparePools.insert(d.gPitcherPool.get(me, s) == 3 ? 3 : 1);
        EXPECT_EQ(sparePools, (std::set<int>{1, 3}));
        const int limit = d.gLeagueStructure.get(2, 2);
        const int nearLimit = d.gPitcherRealPlay.get(me, ManagerSlots::kNearLimitReliever);
        EXPECT_LE(nearLimit, limit);
        EXPECT_GE(nearLimit, limit - std::max(1, limit / 10));

        // every contract type, the unsigned draftees without seasons
        std::set<int> types;
        for (int s = 0; s <= d.brLimit; ++s)
            if (d.gBatterName.get(me, s) != kOpenSlotName)
                types.insert(d.gBatterContract.get(me, 2, s));
        for (int s = 0; s <= d.prLimit; ++s)
            if (d.gPitcherName.get(me, s) != kOpenSlotName)
                types.insert(d.gPitcherContract.get(me, 2, s));
        EXPECT_EQ(types, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 10}));
        EXPECT_EQ(d.gBatterContract.get(me, 2, ManagerSlots::kNoContractType), 0);
        // the overrides windows: a career-mode pitcher of the data folder and a platoon pair
        EXPECT_TRUE(isCareerName(d.gPitcherName.get(me, ManagerSlots::kCareerPitcher)));
        EXPECT_EQ(d.gPitcherNumber.get(me, ManagerSlots::kCareerPitcher), ManagerSlots::kCareerPitcherNumber);
        // the batting briefing: one injured batter, active, and a pinch hitter with this season's record
        for (int s = 0; s < d.brLimit; ++s)
            EXPECT_EQ(d.gBatterCondition.get(me, s, 1, 0) == 1.0f, s == ManagerSlots::kInjuredBatter) << s;
        EXPECT_EQ(d.gRosterBatterActive.get(ManagerSlots::kInjuredBatter), 1);
        // (a bench bat's pinch-hitting record by the season's 96th day: ten turns or more, as a
        // real club gives its pinch hitter; the games decide how many past that)
        EXPECT_GE(d.gBatterStats.get(1, me, ManagerSlots::kPinchHitter, 186), 10);
        EXPECT_GT(d.gBatterStats.get(1, me, ManagerSlots::kPinchHitter, 187), 0);
        for (const auto& [a, b] : {std::pair{ManagerSlots::kPlatoonLefty, ManagerSlots::kPlatoonRighty},
                                   std::pair{ManagerSlots::kPlatoonRighty, ManagerSlots::kPlatoonLefty}}) {
            EXPECT_EQ(d.gRosterPlatoon.get(a), 1);
            EXPECT_EQ(d.gRosterPlatoonPartner.get(a), b);
            EXPECT_EQ(d.gRosterPlatoonPosition.get(a), ManagerSlots::kPlatoonPosition);
        }
        EXPECT_EQ(d.gRosterPlatoonSituation.get(ManagerSlots::kPlatoonLefty) +
                      d.gRosterPlatoonSituation.get(ManagerSlots::kPlatoonRighty),
                  7) << "vs. lefty and vs. righty";
        EXPECT_EQ(d.gPitcherContract.get(me, 0, ManagerSlots::kUnsignedPitcher), 0);
        EXPECT_EQ(d.gBatterContract.get(me, 0, ManagerSlots::kUnsignedBatter), 0);
        EXPECT_GT(d.gBatterContract.get(me, 5, ManagerSlots::kShortTermReserve), 0) << "the days of a short-term deal";
        // the contracts desk: maxima of 3 and 6 seasons, a last season, options left, a request pending
        EXPECT_EQ(d.gBatterContract.get(me, 4, ManagerSlots::kThreeSeasonBatter), 3);
        EXPECT_EQ(d.gPitcherContract.get(me, 4, ManagerSlots::kSixSeasonPitcher), 6);
        EXPECT_EQ(d.gBatterContract.get(me, 1, ManagerSlots::kLastSeasonBatter), 1);
        EXPECT_GT(d.gBuyoutsLeft, 0);
        EXPECT_GT(d.gRenegotiationsLeft, 0);
        EXPECT_EQ(fieldOfText(d.gRandomizeRequests, 3, '|'),
                  std::to_string(d.gBatterNumber.get(me, ManagerSlots::kRandomizeBatter)));
        for (int type = 1; type <= 3; ++type) {
            EXPECT_GT(d.gLeagueStructure.get(4, 2 * type - 1), 0) << "the discount of type " << type;
            EXPECT_LE(d.gLeagueStructure.get(4, 2 * type - 1), 10);
            EXPECT_LE(d.gLeagueStructure.get(4, 2 * type), 30) << "the premium of type " << type;
        }

        // lineup plans: Left-Right split plans and daily rows, all passing
        EXPECT_EQ(d.gLineupPlanMode, 1);
        GameRows rows;
        const UpcomingGames games = upcomingGamesOf(d);
        rows.rows = games.rows;
        rows.hosts = games.hosts;
        // the import projected the opposing starter of every upcoming game:
        // the opponent's name, a pitcher of his and the host (the stat
        // cluster keeps fifteen entries)
        for (size_t r = 0; r < games.rows.size() && r < 15; ++r) {
            const std::string starter = d.gScoutStarter.get(me, static_cast<long>(r) + 1);
            if (games.hosts[r] < 0) {
                EXPECT_NE(starter.find("No Game|"), std::string::npos) << r << ": " << starter;
                continue;
            }
            const int opponent = textToInt(games.preview[r][0]);
            EXPECT_EQ(fieldOfText(starter, 2, ','), d.gTeamName.get(opponent)) << r << ": " << starter;
            EXPECT_FALSE(fieldOfText(starter, 3, ',').empty()) << r << ": " << starter;
            EXPECT_EQ(textToInt(fieldOfText(starter, 6, ',')), games.hosts[r]) << r << ": " << starter;
        }
        LineupDiagnosticResult lineups;
        lineupDiagnosticInto(d, rows, 14, lineups);
        // every plan of the owner can be played, the demo's too: the check
        // lists nothing, and nothing is left for the manager window's closing
        // to drop
        EXPECT_TRUE(lineups.issues.empty()) << lineups.issues;
        if (src.demo) {
            // the planner's rows hold the daily plans, and the row it shows
            // first is a complete daily lineup of a game
            const int planned = diagGamesToCheckOf(d, 2);
            EXPECT_GE(planned, 1);
            ASSERT_FALSE(games.rows.empty());
            EXPECT_EQ(games.rows[0].find("No Game"), std::string::npos) << games.rows[0];
            for (int o = 1; o <= 9; ++o) {
                EXPECT_GT(d.gLineupPlanPos.get(0, o), 0) << "order " << o;
                EXPECT_GE(d.gLineupPlanSlot.get(0, o), 0) << "order " << o;
            }
            LineupDiagnosticResult shown;
            lineupDiagnosticInto(d, rows, planned, shown);
            EXPECT_TRUE(shown.issues.empty()) << shown.issues;
        }
        int dailyRows = 0;
        for (int row = 0; row <= 12; ++row)
            dailyRows += d.gLineupPlanSlot.get(row, 1) > 0 || d.gLineupPlanPos.get(row, 1) > 1;
        EXPECT_GT(dailyRows, 0);
        EXPECT_LT(dailyRows, 13);
        // the manager window's closing finds nothing else unfinished to
        // clear: a row with an empty position is -1 throughout already
        for (int row = 0; row <= 12; ++row) {
            bool unfinished = false;
            for (int o = 1; o <= 9; ++o)
                unfinished = unfinished || d.gLineupPlanPos.get(row, o) <= 0;
            for (int o = 1; unfinished && o <= 9; ++o) {
                EXPECT_EQ(d.gLineupPlanSlot.get(row, o), -1) << "row " << row;
                EXPECT_EQ(d.gLineupPlanPos.get(row, o), -1) << "row " << row;
            }
        }
        for (int c = 1; c <= 4; ++c)
            for (int o = 1; o <= 9; ++o)
                EXPECT_GT(d.gLineupPos.get(c, o), 0);
        // nothing of the owner's plans is left for the closing to drop
        EXPECT_TRUE(resetUnfinishedLineups(d).empty());
        EXPECT_GE(d.gBullpenSetting.get(19), 0);
        EXPECT_LE(d.gBullpenSetting.get(19), 1) << "a check box's value";

        // reserves, waiver claims
        int reserves = 0;
        for (int i = 1; i <= 20; ++i)
            reserves += valText(fieldOfText(d.gOtfContract.get(i), 1, ',')) > 0;
        EXPECT_GE(reserves, 3);
        int claims = 0;
        for (int i = 1; i <= 36; ++i)
            if (!d.gWaiverSelection.get(i).empty()) {
                ++claims;
                const int pool = textToInt(fieldOfText(d.gWaiverSelection.get(i), 3, ','));
                EXPECT_GE(d.gWaiverMaxByPool.get(pool), 1);
            }
        EXPECT_GE(claims, 3);

        // the upcoming games: fifteen dates with an off day, each double-header as two
        if (src.demo) {
            ASSERT_TRUE(previewInSeason(d)) << "today is " << d.gTodayIndex;
            EXPECT_NE(d.gLeagueSetting.get(1).find("dates="), std::string::npos) << "a league phase of sim dates";
        }
        if (previewInSeason(d)) {
            std::set<int> days(games.days.begin(), games.days.end());
            EXPECT_EQ(days.size(), 15u);
            int offDays = 0, firstGames = 0, secondGames = 0;
            for (size_t r = 0; r < games.rows.size(); ++r) {
                offDays += games.hosts[r] == -1 && games.rows[r].find("No Game") != std::string::npos;
                const std::string date = games.rows[r].substr(0, games.rows[r].find(','));
                firstGames += date.find(" (1)") != std::string::npos;
                secondGames += date.find(" (2)") != std::string::npos;
            }
            // a double-header of the schedule shows as two dates, "(1)" and "(2)"
            int doubleHeaders = 0;
            for (int day : days)
                doubleHeaders += d.gScheduleText.get(me, day).find("(2)") != std::string::npos;
            EXPECT_GE(offDays, 1);
            EXPECT_EQ(firstGames, doubleHeaders);
            EXPECT_EQ(firstGames, secondGames);
            EXPECT_TRUE(games.invalid.empty());
        }

        // the draft card in the league folder, read by the import's last steps
        int entries = 0, bids = 0;
        for (int i = 1; i <= 32; ++i) {
            entries += !d.gDraftCardPick.get(i).empty();
            bids += d.gDraftCardPickNo.get(i) > 0;
        }
        EXPECT_EQ(entries, 8);
        EXPECT_EQ(bids, 7);
        EXPECT_EQ(draftCardBytes(d), hlxtest::readFile(folder() / (team8(d.gMyTeamName) + ".dra")))
            << "saved again, the card is the same file";
    }
}

// In a custom league the owner manages every club: each team file the import
// writes must pass the team rules the exit gate runs, not only the owner's.
TEST_F(ManagerTeam, EveryClubOfTheDemosCustomLeaguePassesTheRules)
{
    useDataFolder(dataFolder());
    datagen::DemoOptions o;
    o.customAlias = "Alpha";
    const datagen::GeneratedPacket g = datagen::demoCustomPacket(o);
    saveGenerated(g, 1);
    key_ = g.ownerPassword + "|1|" + g.league.gTeamName.get(1) + "|1";
    ASSERT_EQ(runImport(), kImportDone) << statusLog();
    ASSERT_EQ(gLeague.gNumTeams, 16);
    for (int t = 1; t <= gLeague.gNumTeams; ++t) {
        LeagueData d = gLeague;
        d.gMyTeam = t;
        d.gMyTeamName = d.gTeamName.get(t);
        SCOPED_TRACE(d.gMyTeamName);
        ASSERT_EQ(readTeamDH(1, d, {}), kTeamRead);
        int eligible = 0;
        for (int s = 0; s <= d.prLimit; ++s)
            if (d.gRosterPitcherActive.get(s) == 1 && d.gPitcherName.get(t, s) != kOpenSlotName &&
                d.gRosterPitcherStartOk.get(s) > 0)
                ++eligible;
        EXPECT_GE(eligible, d.gRotationSize.get(t)) << "pitchers the rotation may take";
        for (int mode : {1, 2, 3}) {
            SCOPED_TRACE("diagnostics mode " + std::to_string(mode));
            LeagueData copy = d;
            EXPECT_EQ(diagnosticsOf(copy, mode, 0).text, "|PASS");
        }
        // the lineup check the manager window's closing runs: over the days
        // the planner checks, and over every row it lists
        GameRows rows;
        const UpcomingGames games = upcomingGamesOf(d);
        rows.rows = games.rows;
        rows.hosts = games.hosts;
        for (int days : {0, 14}) {
            LineupDiagnosticResult lineups;
            lineupDiagnosticInto(d, rows, days, lineups);
            EXPECT_TRUE(lineups.issues.empty()) << days << " days: " << lineups.issues;
            EXPECT_TRUE(lineups.failedDailyRows.empty()) << days << " days";
        }
    }
}

// A franchise of the demo's open league, handed to a new owner as the join
// host hands it over (the league's packet installed under the franchise's
// team and its new name): the team rules the exit gate runs accept it, the
// rotation has starters to take, the active roster is the club's staff and
// lineup, no arm is past full strength (10.0), and no player of it plays a
// season after the league's season boundary.
TEST_F(ManagerTeam, TheOpenLeaguesFranchisesAreWholeTeamsWhenJoined)
{
    useDataFolder(dataFolder());
    const datagen::DemoOptions o;
    const datagen::GeneratedPacket g = datagen::demoOpenPacket(o);
    const auto& players = datagen::indexedPlayers(o.size, o.seed);
    // the demo's leagues keep to one season boundary, and their charters say so
    const int boundary = datagen::kDemoSeasonBoundary;
    EXPECT_EQ(g.league.gSeasonBoundary, std::to_string(boundary));
    int franchises = 0;
    for (int t = 1; t <= g.league.gNumTeams; ++t) {
        if (t != 4 && t != 13)
            continue;
        ++franchises;
        SCOPED_TRACE(g.league.gTeamName.get(t));
        fs::remove_all(folder());
        fs::create_directories(folder());
        std::string error;
        ASSERT_TRUE(datagen::writeZipArchive(folder() / g.fileName, g.members, &error)) << error;
        // the key the league server gives the new owner: the franchise's
        // password and team, and the name he joined under
        const std::string club = g.league.gTeamName.get(t);
        const std::string joined = club.substr(0, club.rfind(' ')) + " Otters";
        key_ = g.passwords[static_cast<size_t>(t)] + "|" + std::to_string(t) + "|" + joined + "|0";
        ASSERT_EQ(runImport(), kImportDone) << statusLog();
        LeagueData d = gLeague;
        ASSERT_EQ(d.gMyTeam, t);
        // the league is in a phase of sim dates: the team rules hold at the manager window's exit
        EXPECT_NE(d.gLeagueSetting.get(1).find("dates="), std::string::npos) << d.gLeagueSetting.get(1);
        ASSERT_EQ(readTeamDH(1, d, {}), kTeamRead);

        int eligible = 0;
        for (int s = 0; s <= d.prLimit; ++s) {
            if (d.gPitcherName.get(t, s) == kOpenSlotName)
                continue;
            eligible += d.gRosterPitcherActive.get(s) == 1 && d.gRosterPitcherStartOk.get(s) > 0;
            EXPECT_GE(d.gPitcherFat.get(t, s), 0.0f) << d.gPitcherName.get(t, s);
            EXPECT_LE(d.gPitcherFat.get(t, s), 10.0f) << d.gPitcherName.get(t, s);
        }
        EXPECT_GE(eligible, d.gRotationSize.get(t)) << "pitchers the rotation may take";
        EXPECT_GE(d.gRotationSize.get(t), 3);
        const int active = activeRosterOf(d, t);
        EXPECT_GE(active, 20) << "a lineup, a bench and a staff";
        EXPECT_LE(active, ManagerSlots::kActiveRoster);
        for (int mode : {1, 2, 3}) {
            SCOPED_TRACE("diagnostics mode " + std::to_string(mode));
            LeagueData copy = d;
            EXPECT_EQ(diagnosticsOf(copy, mode, 0).text, "|PASS");
        }
        GameRows rows;
        const UpcomingGames games = upcomingGamesOf(d);
        rows.rows = games.rows;
        rows.hosts = games.hosts;
        for (int days : {0, 14}) {
            LineupDiagnosticResult lineups;
            lineupDiagnosticInto(d, rows, days, lineups);
            EXPECT_TRUE(lineups.issues.empty()) << days << " days: " << lineups.issues;
            EXPECT_TRUE(lineups.failedDailyRows.empty()) << days << " days";
        }

        // every player of the franchise: a season of his own, none after the boundary
        const auto season = [&](const std::string& name, int32_t number, int32_t dbId, const std::string& who) {
            if (name == kOpenSlotName || name.empty())
                return;
            ASSERT_GE(number, 1) << who;
            ASSERT_LE(number, static_cast<int32_t>(players.size())) << who;
            const datagen::IndexedPlayer& p = players[static_cast<size_t>(number - 1)];
            const auto at = std::find(p.seasonIds.begin(), p.seasonIds.end(), dbId);
            ASSERT_NE(at, p.seasonIds.end()) << who << ": a season of his own";
            EXPECT_LE(p.debut + static_cast<int>(at - p.seasonIds.begin()), boundary) << who;
        };
        for (int s = 0; s <= d.brLimit; ++s)
            season(d.gBatterName.get(t, s), d.gBatterNumber.get(t, s), d.gBatterDbId.get(t, s),
                   d.gBatterName.get(t, s));
        for (int s = 0; s <= d.prLimit; ++s)
            season(d.gPitcherName.get(t, s), d.gPitcherNumber.get(t, s), d.gPitcherDbId.get(t, s),
                   d.gPitcherName.get(t, s));
    }
    EXPECT_EQ(franchises, 2);
}

} // namespace
