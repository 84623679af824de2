// The demo's replays as the replay viewer reads them against its league and
// data folder: the fielders and runners on the field carry the names the
// viewer's lineups give the players of the row (looked up by their player
// database ids), and a game's park is the home club's park of the league,
// whose park model and park record are one park: the record takes its
// name, picture, capacity and distances from the park model table.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "demo.h"
#include "engines/parks/parkmodel.h"
#include "engines/replay/replayrows.h"
#include "frame/globals.h"
#include "leaguedata/playerdb.h"
#include "leaguedata/playername.h"
#include "leaguedata/parkconfig.h"
#include "leaguedata/playerdb_files.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "support/datafolder_cache.h"

namespace {

const std::vector<std::string> kFieldOrder = {"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};

std::vector<std::string> rowLinesOf(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(trimCrLf(line));
    return out;
}

TEST(DemoReplayRows, FieldersRunnersAndParkAgreeWithTheLeagueAndItsDataFolder)
{
    datagen::DemoOptions o;
    o.size = datagen::DataFolderSize::Small;
    o.photos = false;
    o.alias = "Testing";
    const datagen::GeneratedPacket p = datagen::demoPacket(o, o.day);
    const LeagueData& d = p.league;
    std::string replays;
    for (const auto& [name, bytes] : p.members)
        if (name == "Last_GameSession_Replays.txt")
            replays = bytes;
    ASSERT_FALSE(replays.empty());

    datagen::DataFolderOptions fo;
    fo.size = o.size;
    fo.seed = o.seed;
    fo.photos = false;
    nb_data_loc = hlxtest::cachedDataFolder(fo);
    ASSERT_EQ(openReferenceDatabases(), 0);
    // the name the viewer's lineups show for a player database id
    const auto shown = [](const std::string& token) {
        return shortPlayerName(db1Get(static_cast<int32_t>(valText(replayItem(token, 1, '-'))), 1));
    };

    int headers = 0, plays = 0, fielders = 0, runners = 0;
    int32_t capacity = 0; // the seats of the park of the game being read
    std::set<int> homes;
    bool header = true;
    for (const std::string& row : rowLinesOf(replays)) {
        const size_t fields = splitText(row, ',').size();
        if (header) {
            // the home club's park as the league carries it: its model key
            // (league, city and season) and its configuration record
            SCOPED_TRACE(row);
            const int home = static_cast<int>(valText(replayField(row, kHdrHomeTeam)));
            ASSERT_GE(home, 1);
            ASSERT_LE(home, d.gNumTeams);
            const std::string park = d.gTeamPark.get(home);
            EXPECT_EQ(replayField(row, kHdrHome), d.gTeamName.get(home));
            EXPECT_EQ(replayField(row, kHdrParkModel),
                      numberedField(park, 3, ',') + "-" + numberedField(park, 4, ',') + "-" + numberedField(park, 2, ','));
            EXPECT_EQ(replayField(row, kHdrParkRecord), numberedField(park, 5, ','));
            // the model of that key and the record are one park: the
            // record's own league, city and season, which the model table
            // covers in that city, and the record's name
            ParkConfigRecord record;
            ASSERT_EQ(readParkConfig(static_cast<int>(valText(numberedField(park, 5, ','))), record), 0);
            EXPECT_EQ(trimBlanks(record.parkName), numberedField(park, 1, ','));
            EXPECT_EQ(replayField(row, kHdrParkModel), std::to_string(record.leagueIndex) + "-" +
                                                           std::to_string(record.cityIndex) + "-" +
                                                           std::to_string(record.year));
            const std::string model = parkModelLookup(record.leagueIndex, record.cityIndex, record.year, 1, "", 0).row;
            EXPECT_NE(numberedField(model, 2, '|').find(".jpg"), std::string::npos) << model;
            // the park's name and size are the model's: the park panel's
            // title and capacity are those of the park the picture shows
            const std::string picture = numberedField(model, 2, '|');
            EXPECT_EQ(trimBlanks(record.pictureFile), picture);
            const std::string name = trimBlanks(record.parkName);
            const std::string pictured = replaceAll(picture.substr(0, picture.size() - 4), "_", " ");
            ASSERT_FALSE(name.empty());
            EXPECT_EQ(pictured.rfind(name, 0), 0u) << pictured; // the picture's name, then its season
            EXPECT_TRUE(pictured == name || (pictured.size() == name.size() + 5 && pictured[name.size()] == ' '))
                << pictured;
            // (a model without a capacity leaves the record its era's)
            const double seats = valText(replaceAll(numberedField(model, 5, '|'), ",", ""));
            if (seats > 0) {
                EXPECT_EQ(record.capacity, seats) << model;
            } else {
                EXPECT_GT(record.capacity, 0) << model;
            }
            capacity = record.capacity;
            const std::vector<std::string> measured = splitText(numberedField(model, 7, '|'), '-');
            ASSERT_EQ(measured.size(), 5u) << model;
            for (size_t k = 0; k < 5; ++k)
                EXPECT_EQ(record.distances[static_cast<size_t>(parkconfig::kPrimaryDistance[k])], valText(measured[k]))
                    << model << " distance " << k;
            homes.insert(home);
            ++headers;
            header = false;
            continue;
        }
        if (fields < 53) { // the final row: the next row is the next game's header
            // its crowd (field 2) fits the park the header names
            EXPECT_LE(valText(replayField(row, 2)), capacity) << row;
            EXPECT_GT(valText(replayField(row, 2)), 0) << row;
            header = true;
            continue;
        }
        SCOPED_TRACE(row);
        ++plays;
        const bool top = replayField(row, kPlayHalf) == "Top";
        const int fielding = top ? kPlayHomeLineup : kPlayVisitorLineup;
        const int batting = top ? kPlayVisitorLineup : kPlayHomeLineup;
        std::set<std::string> placed;
        for (int i = 0; i < 9; ++i) {
            const std::string token = replayField(row, fielding + i);
            const std::string pos = replayItem(token, 2, '-');
            for (size_t f = 0; f < kFieldOrder.size(); ++f)
                if (pos == kFieldOrder[f]) {
                    const std::string name = shown(token);
                    ASSERT_FALSE(name.empty()) << token;
                    EXPECT_EQ(replayField(row, kPlayCatcher + static_cast<int>(f)), name) << pos;
                    placed.insert(pos);
                    ++fielders;
                }
        }
        EXPECT_EQ(placed.size(), kFieldOrder.size());
        std::set<std::string> battingNames;
        for (int i = 0; i < 9; ++i)
            battingNames.insert(shown(replayField(row, batting + i)));
        for (int b = 0; b < 3; ++b) {
            const std::string runner = replayField(row, kPlayRunnerFirst + b);
            if (runner.empty())
                continue;
            EXPECT_EQ(battingNames.count(runner), 1u) << runner;
            ++runners;
        }
    }
    EXPECT_GE(headers, 8);
    EXPECT_GE(homes.size(), 8u);
    EXPECT_GT(plays, headers * 50);
    EXPECT_EQ(fielders, plays * 8);
    EXPECT_GT(runners, 0);
    closeReferenceDatabases();
    nb_data_loc.clear();
}

} // namespace
