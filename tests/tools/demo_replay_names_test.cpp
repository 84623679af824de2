// The demo's replays name the players its box scores name: the replay
// viewer's lineups and scopes look a player up in the demo's player database
// by the database id of the replay row, the box scores and the plays carry
// the rosters' names; the players the demo renames on its rosters are
// renamed in its player database too (in the demo of the full data folder,
// the owner's, whose clubs share no player).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "demo.h"
#include "engines/replay/boxscore.h"
#include "engines/replay/gamelists.h"
#include "engines/replay/replayrows.h"
#include "engines/replay/replaytexts.h"
#include "frame/globals.h"
#include "leaguedata/boxscorelist.h"
#include "leaguedata/playername.h"
#include "leaguedata/playerdb_files.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "support/datafolder_cache.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(trimCrLf(line));
    return out;
}

// A name as the replay shows it ("Jude Wenham", or "J. Featherstonehaugh"
// for a long one) names the player the box score names in full.
bool namesOne(const std::string& shown, const std::string& full)
{
    const std::string s = trimBlanks(shown), f = trimBlanks(full);
    if (s == f)
        return true;
    return s.size() > 3 && s[1] == '.' && s[2] == ' ' && !f.empty() && f[0] == s[0] && f.size() > s.size() - 3 &&
           f.compare(f.size() - (s.size() - 3), s.size() - 3, s.substr(3)) == 0 && f[f.size() - (s.size() - 2)] == ' ';
}

struct ReplayGame {
    std::string visitor, home;
    std::vector<std::string> rows; // the plays
};

std::vector<ReplayGame> replayGames(const std::string& file)
{
    std::vector<ReplayGame> games;
    bool header = true;
    for (const std::string& row : linesOf(file)) {
        if (row.empty())
            continue;
        if (header) {
            games.push_back({replayField(row, kHdrVisitor), replayField(row, kHdrHome), {}});
            header = false;
        } else if (splitText(row, ',').size() < 53) {
            header = true; // the final row
        } else {
            games.back().rows.push_back(row);
        }
    }
    return games;
}

TEST(DemoReplayNames, EveryReplayLineupNamesTheBoxScoresPlayersTheRenamedOnesToo)
{
    hlxtest::TempDir tmp;
    // the demo as the owner has it: its full data folder, whose clubs share no player
    datagen::DemoOptions o;
    o.size = datagen::DataFolderSize::Full;
    o.photos = false;
    o.alias = "Testing";
    o.customAlias.clear();
    o.folder = tmp.path() / "demo";
    o.dataFrom = hlxtest::demoDataFolder(o.size);
    ASSERT_FALSE(o.dataFrom.empty());
    std::string error;
    ASSERT_TRUE(datagen::generateDemo(o, nullptr, &error)) << error;

    const datagen::GeneratedPacket p = datagen::demoPacket(o, o.day);
    std::string replays, boxes;
    for (const auto& [name, bytes] : p.members) {
        if (name == "Last_GameSession_Replays.txt")
            replays = bytes;
        if (name == "Boxscore.csv")
            boxes = bytes;
    }
    ASSERT_FALSE(replays.empty());
    ASSERT_FALSE(boxes.empty());
    const BoxScoreParse parsed = parseBoxScoreList(boxes);
    ASSERT_FALSE(parsed.failed);

    // the box scores' games by their clubs, in the order of the file (the
    // two games of a double-header one after the other)
    std::map<std::pair<std::string, std::string>, std::vector<int>> boxGames;
    for (int g = 0; g < parsed.list.games(); ++g) {
        std::string key = parsed.list.gameKey(g);
        key = key.substr(key.find('-') + 1);
        const size_t at = key.find(" @ ");
        ASSERT_NE(at, std::string::npos) << key;
        std::string home = key.substr(at + 3);
        if (const size_t open = home.find(" ("); open != std::string::npos)
            home = home.substr(0, open);
        boxGames[{key.substr(0, at), home}].push_back(g);
    }

    nb_data_loc = (o.folder / "data").string() + "/";
    ASSERT_EQ(openReferenceDatabases(), 0);
    std::map<std::pair<std::string, std::string>, size_t> taken;
    std::set<std::string> renamedSeen;
    int games = 0, names = 0;
    for (const ReplayGame& game : replayGames(replays)) {
        SCOPED_TRACE(game.visitor + " @ " + game.home);
        auto& list = boxGames[{game.visitor, game.home}];
        const size_t k = taken[{game.visitor, game.home}]++;
        ASSERT_LT(k, list.size()) << "a box score for every replay";
        const int g = list[k];
        ++games;
        for (const ::BoxSide side : {::BoxSide::Visitor, ::BoxSide::Home}) {
            std::vector<std::string> boxNames;
            for (const auto& cells : boxBattingRows(parsed.list, g, side).rows)
                if (!cells.empty() && trimBlanks(cells[0]) != "TOTALS")
                    boxNames.push_back(cells[0]);
            ASSERT_FALSE(boxNames.empty());
            const int first = side == ::BoxSide::Visitor ? kPlayVisitorLineup : kPlayHomeLineup;
            std::set<int32_t> ids;
            for (const std::string& row : game.rows)
                for (int i = 0; i < 9; ++i) {
                    const std::string token = replayField(row, first + i);
                    const auto id = static_cast<int32_t>(valText(replayItem(token, 1, '-')));
                    if (id > 0)
                        ids.insert(id);
                }
            for (const int32_t id : ids) {
                // the name the viewer's lineup list and batter scope show
                const std::string shown = shortPlayerName(databasePlayerName(id));
                bool named = false;
                for (const std::string& full : boxNames)
                    named = named || namesOne(shown, full);
                EXPECT_TRUE(named) << "id " << id << " shown as \"" << shown << "\" in the replay, not in the box score";
                for (const char* renamed : {"Lefty Marchetti", "Hollis Brandt", "Ozzie", "Kees de Vries", "Sam Tolliver"})
                    if (trimBlanks(shown) == renamed)
                        renamedSeen.insert(renamed);
                ++names;
            }
        }
    }
    // the renamed players' database ids are theirs alone: no other place of
    // the league, nor of the owner's custom league beside it, holds them
    std::map<int32_t, int> places;
    const auto count = [&](const LeagueData& d) {
        for (int t = 1; t <= d.gNumTeams; ++t) {
            for (int s = 0; s <= d.brLimit; ++s)
                ++places[d.gBatterDbId.get(t, s)];
            for (int s = 0; s <= d.prLimit; ++s)
                ++places[d.gPitcherDbId.get(t, s)];
        }
    };
    count(p.league);
    datagen::DemoOptions custom = o;
    custom.customAlias = datagen::DemoOptions().customAlias;
    count(datagen::demoCustomPacket(custom).league);
    int renamedIds = 0;
    const int t = o.myTeam % p.league.gNumTeams + 1;
    for (int s = 0; s <= p.league.brLimit; ++s)
        for (const char* renamed : {"Lefty Marchetti", "Hollis Brandt", "Ozzie", "Kees de Vries", "Sam Tolliver"})
            if (p.league.gBatterName.get(t, s) == renamed) {
                ++renamedIds;
                EXPECT_EQ(places[p.league.gBatterDbId.get(t, s)], 1) << renamed;
                EXPECT_EQ(trimBlanks(shortPlayerName(databasePlayerName(p.league.gBatterDbId.get(t, s)))), renamed);
            }
    EXPECT_EQ(renamedIds, 5);
    closeReferenceDatabases();
    EXPECT_GT(games, 5);
    EXPECT_GT(names, 18 * games - 1);
    // the day's games include the renamed players' club: its lineup names them
    EXPECT_GE(renamedSeen.size(), 2u);
    EXPECT_TRUE(renamedSeen.count("Kees de Vries")) << "the lower-case name";
}

} // namespace
