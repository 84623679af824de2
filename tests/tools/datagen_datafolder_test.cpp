// The data folder generator: its writers against hand-computed offsets, and a
// small generated folder read back through the client's readers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "datafolder.h"
#include "draftdata.h"
#include "frame/globals.h"
#include "kit/msgbox.h"
#include "leaguedata/draftcard.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/parkconfig.h"
#include "leaguedata/photos.h"
#include "leaguedata/playerdb.h"
#include "leaguedata/playerdb_files.h"
#include "platform/strings.h"
#include "refdb_writers.h"
#include "support/tempdir.h"

namespace {

int32_t le32At(const std::string& s, size_t off)
{
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = v << 8 | static_cast<unsigned char>(s[off + static_cast<size_t>(i)]);
    return static_cast<int32_t>(v);
}
int16_t le16At(const std::string& s, size_t off)
{
    return static_cast<int16_t>(static_cast<unsigned char>(s[off]) | static_cast<unsigned char>(s[off + 1]) << 8);
}

std::vector<std::string> split(const std::string& s, char sep)
{
    std::vector<std::string> out;
    std::stringstream in(s);
    std::string f;
    while (std::getline(in, f, sep))
        out.push_back(f);
    return out;
}

TEST(DatagenWriters, Db1FieldsLandAtTheirOffsets)
{
    datagen::Db1Record r;
    r.set(1, "Ruse,Abel");
    r.set(5, "Abel Ruse");
    r.set(2, "NLX"); // three characters
    r.set(4, "1927");
    r.set(30, "Home");
    r.set(32, "1234567"); // cut to six
    const std::string b(reinterpret_cast<const char*>(r.bytes()), 531);
    EXPECT_EQ(b.substr(0, 25), "Ruse,Abel" + std::string(16, ' '));
    EXPECT_EQ(b.substr(25, 9), "Abel Ruse");
    EXPECT_EQ(b.substr(75, 3), "NLX");
    EXPECT_EQ(b.substr(81, 4), "1927");
    EXPECT_EQ(b.substr(441, 4), "Home");
    EXPECT_EQ(b.substr(513, 6), "123456");
    EXPECT_EQ(b.substr(519), std::string(12, ' '));
}

TEST(DatagenWriters, RankingsPairsLandAtTheirOffsets)
{
    datagen::RankingsRecord r;
    r.set(1, "12", " 4000");
    r.set(15, "7", "  300");
    const std::string b(reinterpret_cast<const char*>(r.bytes()), 270);
    EXPECT_EQ(b.substr(0, 13), "12" + std::string(11, ' '));
    EXPECT_EQ(b.substr(182, 13), "7" + std::string(12, ' '));
    EXPECT_EQ(b.substr(195, 5), " 4000");
    EXPECT_EQ(b.substr(265, 5), "  300");
}

TEST(DatagenWriters, SmallRecords)
{
    const std::string id = datagen::idStructureRecord({5, 17, 300});
    ASSERT_EQ(id.size(), 360u);
    EXPECT_EQ(id.substr(0, 9), "5,17,300|");
    EXPECT_EQ(id.substr(9), std::string(351, ' '));

    const std::string ph = datagen::photoIndexRecord(42, 1001, 2345);
    ASSERT_EQ(ph.size(), 14u);
    EXPECT_EQ(ph.substr(0, 6), "000042");
    EXPECT_EQ(le32At(ph, 6), 1001);
    EXPECT_EQ(le32At(ph, 10), 2345);

    datagen::PoolEntry e;
    e.name = "Ruse,Abel";
    e.era = 5;
    e.pool = 11;
    e.playerNo = 321;
    e.dbId = 4567;
    e.valueBase = 88;
    e.firstSeason = 1931;
    e.position = "OF";
    e.bats = 'L';
    e.throws = 'R';
    e.setCode = "S05";
    const std::string p = datagen::poolEntryRecord(e);
    ASSERT_EQ(p.size(), 62u);
    EXPECT_EQ(p.substr(25, 2), "05");
    EXPECT_EQ(p.substr(27, 2), "11");
    EXPECT_EQ(p.substr(29, 5), "00321");
    EXPECT_EQ(p.substr(34, 6), "004567");
    EXPECT_EQ(p.substr(40, 3), "088");
    EXPECT_EQ(p.substr(50, 4), "1931");
    EXPECT_EQ(p.substr(54, 2), "OF");
    EXPECT_EQ(p.substr(56, 2), "LR");
    EXPECT_EQ(p.substr(58, 4), "S05 ");
}

TEST(DatagenWriters, ParkConfigRecordMatchesTheReader)
{
    datagen::ParkConfig pk;
    pk.leagueIndex = 8;
    pk.leagueCode = "NN2";
    pk.cityIndex = 54;
    pk.parkCode = "BHM01";
    pk.parkName = "Rickwood Grounds";
    pk.year = 1938;
    pk.capacity = 12500;
    pk.surface = 'N';
    pk.fairTerritory = "Large";
    pk.cover = 'O';
    for (int i = 0; i < 11; ++i)
        pk.distances[i] = static_cast<int16_t>(320 + i);
    pk.backstop = 60;
    pk.foulTerritory = "L";
    for (int i = 0; i < 5; ++i)
        pk.fenceHeights[i] = static_cast<int16_t>(8 + i);
    pk.faces = "NNE";
    pk.games = 77;
    pk.runFactor = 104;
    for (int s = 0; s < 7; ++s)
        for (int side = 0; side < 3; ++side)
            pk.statFactors[s][side] = static_cast<int16_t>(90 + s * 3 + side);
    pk.pictureFile = "park_0001.jpg";
    const std::string b = datagen::parkConfigRecord(pk);
    ASSERT_EQ(b.size(), 213u);
    // hand-computed offsets
    EXPECT_EQ(le16At(b, 0), 8);
    EXPECT_EQ(b.substr(2, 3), "NN2");
    EXPECT_EQ(le16At(b, 5), 54);
    EXPECT_EQ(le16At(b, 62), 1938);
    EXPECT_EQ(le32At(b, 64), 12500);
    EXPECT_EQ(le16At(b, 85), 325);  // CF
    EXPECT_EQ(le16At(b, 95), 330);  // RF line
    EXPECT_EQ(le16At(b, 111), 12);  // RF fence
    EXPECT_EQ(le16At(b, 118), 104);
    EXPECT_EQ(le16At(b, 122), 91);  // HR, left-handed batters
    EXPECT_EQ(le16At(b, 156 + 4), 110); // SO, right-handed batters
    EXPECT_EQ(b.substr(162, 13), "park_0001.jpg");
    // and the client's decoder
    const ParkConfigRecord r = decodeParkConfig(reinterpret_cast<const unsigned char*>(b.data()));
    EXPECT_EQ(r.leagueIndex, 8);
    EXPECT_EQ(r.leagueCode, "NN2");
    EXPECT_EQ(r.parkName, "Rickwood Grounds");
    EXPECT_EQ(r.year, 1938);
    EXPECT_EQ(r.surface, "N");
    EXPECT_EQ(r.fairTerritory, "Large");
    EXPECT_EQ(r.distances[parkconfig::kPrimaryDistance[2]], 325);
    EXPECT_EQ(r.faces, "NNE");
    EXPECT_EQ(r.statFactors[parkconfig::HR][parkconfig::Left], 91);
    EXPECT_EQ(r.pictureFile, "park_0001.jpg");
}

class DatagenFolder : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dir_ = new hlxtest::TempDir;
        datagen::DataFolderOptions o;
        o.folder = dir_->path();
        o.seed = 11;
        std::string error;
        ok_ = datagen::generateDataFolder(o, &summary_, &error);
        ASSERT_TRUE(ok_) << error;
    }
    static void TearDownTestSuite()
    {
        delete dir_;
        dir_ = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(ok_);
        saved_ = nb_data_loc;
        nb_data_loc = dir_->str();
        ASSERT_EQ(openReferenceDatabases(), 0);
    }
    void TearDown() override
    {
        closeReferenceDatabases();
        nb_data_loc = saved_;
    }
    static hlxtest::TempDir* dir_;
    static bool ok_;
    static datagen::DataFolderSummary summary_;
    std::string saved_;
};
hlxtest::TempDir* DatagenFolder::dir_ = nullptr;
bool DatagenFolder::ok_ = false;
datagen::DataFolderSummary DatagenFolder::summary_;

TEST_F(DatagenFolder, HoldsTheFourteenFilesStartUpChecks)
{
    for (const char* name : {"db1_struct.db", "db2_struct.db", "db3_struct.db", "simpit1.db", "simpit2.db",
                             "simbat1.db", "AT_INDEX.DB", "ca.pem", "id_structure.db", "hlxparkconfig.db",
                             "player_photos.db", "player_photos_index.db", "rankings.db", "b_structure.db"})
        EXPECT_TRUE(std::filesystem::is_regular_file(dir_->path() / "dat" / name)) << name;
    for (const char* name : {"career.db", "no_pic.jpg", "climate.csv", "leaders.db", "graph_anchors.csv"})
        EXPECT_TRUE(std::filesystem::is_regular_file(dir_->path() / "dat" / name)) << name;
}

TEST_F(DatagenFolder, SimIdOnePlaysSeveralSeasons)
{
    // the demo's career-mode pitcher is sim id 1: his record lists four seasons or more
    std::ifstream in(dir_->path() / "dat" / "id_structure.db", std::ios::binary);
    std::string record(300, ' ');
    ASSERT_TRUE(in.read(record.data(), 300));
    const std::string ids = record.substr(0, record.find('|'));
    EXPECT_GE(std::count(ids.begin(), ids.end(), ','), 3) << ids;
}

TEST_F(DatagenFolder, FileSizesFollowTheRecordCounts)
{
    const auto size = [&](const char* n) { return std::filesystem::file_size(dir_->path() / "dat" / n); };
    const uint64_t players = static_cast<uint64_t>(summary_.players);
    const uint64_t seasons = static_cast<uint64_t>(summary_.seasons);
    EXPECT_EQ(size("db1_struct.db"), seasons * 531);
    EXPECT_EQ(size("db2_struct.db"), seasons * 570 * 4);
    EXPECT_EQ(size("db3_struct.db"), 159u * 7980 * 4);
    EXPECT_EQ(size("simpit1.db"), players * 208 * 4);
    EXPECT_EQ(size("simpit2.db"), players * 51 * 4);
    EXPECT_EQ(size("simbat1.db"), players * 286 * 4);
    EXPECT_EQ(size("career.db"), players * 570 * 8);
    EXPECT_EQ(size("rankings.db"), players * 270);
    EXPECT_EQ(size("id_structure.db"), players * 360);
    EXPECT_EQ(size("player_photos_index.db"), players * 14);
    EXPECT_EQ(size("hlxparkconfig.db") % 213, 0u);
    EXPECT_EQ(size("b_structure.db") % 62, 0u);
    EXPECT_EQ(summary_.firstYear, 1871);
    EXPECT_EQ(summary_.lastYear, 2029);
}

TEST_F(DatagenFolder, AtIndexLinesAgreeWithThePlayerDatabases)
{
    std::ifstream in(dir_->path() / "dat" / "AT_INDEX.DB", std::ios::binary);
    std::string line;
    std::set<int> eras, pools, simIds;
    int lines = 0;
    while (std::getline(in, line)) {
        ASSERT_FALSE(line.empty());
        ASSERT_EQ(line.back(), '\r');
        line.pop_back();
        const auto f = split(line, ',');
        ASSERT_EQ(f.size(), 8u) << line;
        const int simId = std::stoi(f[5]);
        const int dbId = std::stoi(f[6]);
        simIds.insert(simId);
        eras.insert(std::stoi(f[2]));
        const auto poolList = split(f[7], ':');
        for (const auto& p : poolList) {
            ASSERT_EQ(p.size(), 2u);
            pools.insert(std::stoi(p));
        }
        EXPECT_EQ(db1Get(dbId, 1), f[0] + "," + f[1]);
        EXPECT_EQ(db2Get(dbId, 506), simId);
        EXPECT_EQ(db2Get(dbId, 508), std::stoi(poolList[0]));
        // his seasons, from the id structure, all name him
        const auto ids = split(getRecStr(simId, "FR"), ',');
        ASSERT_FALSE(ids.empty());
        EXPECT_EQ(std::stoi(ids[0]), dbId);
        int year = 0;
        for (const auto& id : ids) {
            EXPECT_EQ(db2Get(std::stoi(id), 506), simId);
            const int y = db2Get(std::stoi(id), 2);
            EXPECT_GT(y, year); // one season a year, in order
            year = y;
        }
        EXPECT_EQ(getRecStr(simId, "FY"), std::to_string(db2Get(dbId, 2)));
        // ranked in his pool
        const std::string rank = rankingsGet(simId, std::stoi(poolList[0]), 1);
        EXPECT_NE(rank.find(" / "), std::string::npos);
        EXPECT_GT(std::stoi(rank), 0);
        ++lines;
    }
    EXPECT_EQ(lines, summary_.players);
    EXPECT_EQ(static_cast<int>(simIds.size()), summary_.players);
    EXPECT_EQ(eras.size(), 19u);
    EXPECT_EQ(pools.size(), 13u);
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

TEST_F(DatagenFolder, LeagueTotalsAndCareersSumTheSeasons)
{
    std::map<std::pair<int, int>, long> plateAppearances; // (year, league) -> PA
    std::map<int, long> homeRuns;                          // sim id -> HR
    // innings are in tenths notation (452: 45 innings and 2 outs): they add
    // up as outs, and a total is in that notation again
    const auto outs = [](long tenths) { return tenths / 10 * 3 + tenths % 10; };
    std::map<int, long> outsPitched; // sim id -> outs
    std::map<int, int> born;                   // sim id -> season less age, the same in every season
    std::map<std::pair<int, int>, std::set<int>> leagueAverages; // (year, league) -> the seasons' league averages
    for (int32_t id = 1; id <= summary_.seasons; ++id) {
        plateAppearances[{db2Get(id, 2), db2Get(id, 1)}] += db2Value(id, 19);
        homeRuns[db2Get(id, 506)] += db2Value(id, 27);
        outsPitched[db2Get(id, 506)] += outs(db2Value(id, 337));
        // his age in the season, a grown man's, one year more a season
        const int age = db2Get(id, 4), year = db2Get(id, 2);
        EXPECT_GE(age, 19) << id;
        EXPECT_LE(age, 60) << id;
        const auto at = born.emplace(db2Get(id, 506), year - age).first;
        EXPECT_EQ(at->second, year - age) << id;
        // the league's batting average of the season beside his own
        EXPECT_GE(db2Get(id, 60), 200) << id;
        EXPECT_LE(db2Get(id, 60), 300) << id;
        leagueAverages[{db2Get(id, 2), db2Get(id, 1)}].insert(db2Get(id, 60));
        EXPECT_EQ(db2Get(id, 367), db2Get(id, 60)) << id;
    }
    // one league average a season, counted from its records, so that the
    // seasons of one era differ as their records do (every season of an era
    // once carried the era's one figure)
    std::map<int, std::set<int>> averagesOf1990s; // league -> the averages of its seasons 1993 to 1998
    for (const auto& [key, averages] : leagueAverages) {
        ASSERT_EQ(averages.size(), 1u) << key.first << " " << key.second;
        if (key.first >= 1993 && key.first <= 1998 && db3Get(key.first, key.second, 20) >= 500)
            averagesOf1990s[key.second].insert(*averages.begin());
    }
    ASSERT_FALSE(averagesOf1990s.empty());
    for (const auto& [league, averages] : averagesOf1990s)
        EXPECT_GT(averages.size(), 1u) << "league " << league << ": one average in every season of 1993 to 1998";
    for (const auto& [key, pa] : plateAppearances)
        EXPECT_EQ(db3Get(key.first, key.second, 19), pa) << key.first << " " << key.second;
    // the second value of a career record is the career's total
    for (const auto& [simId, hr] : homeRuns) {
        EXPECT_EQ(careerGet(simId, 27, 1), hr) << simId;
        EXPECT_EQ(careerGet(simId, 27, 2), hr) << simId;
    }
    for (const auto& [simId, o] : outsPitched) {
        if (o / 3 * 10 > 32767)
            continue; // the reader gives the low 16 bits
        EXPECT_EQ(outs(careerGet(simId, 337, 1)), o) << simId;
        EXPECT_LE(careerGet(simId, 337, 1) % 10, 2) << simId;
        EXPECT_LE(careerGet(simId, 337, 2) % 10, 2) << simId;
        EXPECT_EQ(outs(careerGet(simId, 337, 2)), o) << simId;
    }
    EXPECT_EQ(db3Get(1871, 2, 2), 1871); // NA played in 1871
    EXPECT_EQ(db3Get(1871, 0, 2), 0);    // AL did not
}

// A player's career value is the mean of his seasons' values (515, 0 for
// the weakest seasons), at 513 (the batters' career report's PV) and 558
// (the pitchers') alike, which the draft card's "Val" of a career-mode
// player reads by its entry's pool: three digits at most.
TEST_F(DatagenFolder, CareersHoldThePlayersValue)
{
    std::map<int, std::pair<long, int>> values; // sim id -> the seasons' values, the seasons
    std::map<int, bool> pitcher;                // sim id -> a pitcher's pool
    for (int32_t id = 1; id <= summary_.seasons; ++id) {
        auto& [sum, seasons] = values[db2Get(id, 506)];
        sum += db2Get(id, 515);
        ++seasons;
        const int pool = db2Get(id, 508);
        pitcher[db2Get(id, 506)] = pool >= 1 && pool <= 5;
    }
    ASSERT_FALSE(values.empty());
    int pitchers = 0;
    size_t valued = 0; // the players of some value (the weakest seasons read 0)
    for (const auto& [simId, v] : values) {
        const bool arm = pitcher.at(simId);
        pitchers += arm;
        const int value = careerGet(simId, arm ? 558 : 513, 2);
        EXPECT_EQ(value, std::lround(static_cast<double>(v.first) / v.second)) << simId;
        EXPECT_GE(value, 0) << simId;
        EXPECT_LE(value, 999) << simId;
        valued += value > 0;
        EXPECT_EQ(careerGet(simId, arm ? 513 : 558, 2), value) << simId << ": the card reads either by its pool";
    }
    EXPECT_GT(pitchers, 0);
    EXPECT_LT(pitchers, static_cast<int>(values.size()));
    EXPECT_GT(valued * 10, values.size() * 9);
    // the demo card's career-mode player is a player of the folder: the card shows his value
    LeagueData card;
    createLeagueArrays(card);
    parseDraftCard(datagen::demoOwnerDraftCard(11), card);
    const std::string entry = card.gDraftCardPick.get(7);
    const int number = std::atoi(numberedField(entry, 3, ',').c_str());
    ASSERT_TRUE(values.count(number)) << entry;
    const auto& [sum, seasons] = values.at(number);
    EXPECT_EQ(careerGet(number, 558, 2), std::lround(static_cast<double>(sum) / seasons)) << entry;
    EXPECT_EQ(careerGet(number, 513, 2), careerGet(number, 558, 2)) << entry;
}

TEST_F(DatagenFolder, StatisticsArePlausibleForTheirPool)
{
    for (int32_t id = 1; id <= summary_.seasons; ++id) {
        const int pool = db2Get(id, 508);
        if (pool >= 6) {
            const int ab = db2Get(id, 20), h = db2Get(id, 22), hr = db2Get(id, 27);
            EXPECT_GE(ab, 0);
            EXPECT_LE(h, ab);
            EXPECT_LE(hr, h);
            EXPECT_LE(db2Get(id, 23), 4 * h);
        } else {
            const int g = db2Get(id, 322), gs = db2Get(id, 323);
            EXPECT_GE(g, gs);
            EXPECT_GT(db2Get(id, 347), 0);
            const int era = db2Get(id, 319);
            EXPECT_GE(era, 0);
            EXPECT_LT(era, 3000);
        }
    }
}

// A pitcher's season line counts every figure the historical record shows:
// the ERA is nine times the earned runs over the innings, the runs hold the
// earned runs, the parts stay within their wholes, and no shown column is 0
// in every season of the folder.
TEST_F(DatagenFolder, PitchingLinesCountEveryShownFigure)
{
    // W, L, GR, GS, SV, CG, SH, QS, BS, HD, H, 2B, 3B, HR, BB, IBB, SO, HB, WP, BK, PK, GDP, SB, CS, R, ER
    const int shown[] = {316, 317, 329, 323, 331, 326, 327, 324, 332, 336, 340, 342, 343,
                         344, 352, 353, 354, 351, 355, 356, 357, 359, 361, 362, 345, 346};
    std::map<int, int> seasonsAboveZero;
    int lines = 0;
    for (int32_t id = 1; id <= summary_.seasons; ++id) {
        if (db2Get(id, 508) >= 6)
            continue;
        ++lines;
        const int ip = db2Get(id, 337), outs = ip / 10 * 3 + ip % 10;
        const int er = db2Get(id, 346), r = db2Get(id, 345), h = db2Get(id, 340);
        ASSERT_GT(outs, 0) << id;
        EXPECT_NEAR(db2Get(id, 319) / 100.0, 27.0 * er / outs, 0.005 + 1e-9) << id;
        EXPECT_GE(r, er) << id;
        EXPECT_LE(db2Get(id, 342) + db2Get(id, 343) + db2Get(id, 344), h) << id;
        EXPECT_LE(db2Get(id, 353), db2Get(id, 352)) << id;
        EXPECT_LE(db2Get(id, 324), db2Get(id, 323)) << id;
        EXPECT_LE(db2Get(id, 327), db2Get(id, 326)) << id;
        EXPECT_EQ(db2Get(id, 351), db2Get(id, 347) - db2Get(id, 348) - db2Get(id, 352)) << id;
        for (const int field : shown) {
            EXPECT_GE(db2Get(id, field), 0) << id << " field " << field;
            if (db2Get(id, field) > 0)
                ++seasonsAboveZero[field];
        }
    }
    ASSERT_GT(lines, 20);
    for (const int field : shown)
        EXPECT_GT(seasonsAboveZero[field], 0) << "field " << field;
    // the career line likewise: its ERA of its earned runs and innings
    std::set<int> pitchers;
    for (int32_t id = 1; id <= summary_.seasons; ++id)
        if (db2Get(id, 508) < 6)
            pitchers.insert(db2Get(id, 506));
    for (const int simId : pitchers) {
        const int ip = careerValue(simId, 337, 2), outs = ip / 10 * 3 + ip % 10;
        ASSERT_GT(outs, 0) << simId;
        EXPECT_NEAR(careerValue(simId, 319, 2) / 100.0, 27.0 * careerValue(simId, 346, 2) / outs, 0.005 + 1e-9)
            << simId;
        EXPECT_GE(careerValue(simId, 345, 2), careerValue(simId, 346, 2)) << simId;
    }
}

// A batter's simulated record keeps each figure in its own slot (2 runs, 3
// runs batted in, 4 doubles, 5 triples, 6 home runs, 7 walks, 101 total
// bases), and the block of his own pool repeats it (+2 doubles, +3 triples,
// +8 runs, +9 runs batted in).
TEST_F(DatagenFolder, SimBattingFiguresSitInTheirOwnSlots)
{
    int batters = 0, withDoubles = 0, withTriples = 0, withRuns = 0, withBlock = 0;
    for (int32_t n = 1; n <= summary_.players; ++n) {
        const int ab = sim3Get(n, 0);
        if (ab <= 0)
            continue; // a pitcher
        ++batters;
        const int h = sim3Get(n, 1), r = sim3Get(n, 2), rbi = sim3Get(n, 3), d = sim3Get(n, 4), t = sim3Get(n, 5),
                  hr = sim3Get(n, 6), bb = sim3Get(n, 7);
        EXPECT_EQ(sim3Get(n, 101), h + d + 2 * t + 3 * hr) << n;
        EXPECT_LE(d + t + hr, h) << n;
        EXPECT_LE(r, h + bb) << n;
        EXPECT_LE(rbi, h) << n;
        withDoubles += d > 0;
        withTriples += t > 0;
        withRuns += r > 0 && rbi > 0;
        for (int block = 216; block <= 276; block += 10) {
            if (sim3Get(n, block) == 0)
                continue; // not his pool
            ++withBlock;
            EXPECT_EQ(sim3Get(n, block), ab) << n;
            EXPECT_EQ(sim3Get(n, block + 2), d) << n;
            EXPECT_EQ(sim3Get(n, block + 3), t) << n;
            EXPECT_EQ(sim3Get(n, block + 8), r) << n;
            EXPECT_EQ(sim3Get(n, block + 9), rbi) << n;
        }
    }
    ASSERT_GT(batters, 20);
    EXPECT_GT(withDoubles, batters * 9 / 10);
    EXPECT_GT(withTriples, batters / 2);
    EXPECT_GT(withRuns, batters * 9 / 10);
    EXPECT_GT(withBlock, batters / 2);
}

// A season's park-factor text holds the factors the player card and the
// normalisation read (items 2 to 8, each a factor x 100 before ":"), and a
// pitcher's home and road halves hold their hits, and the season's home
// runs, walks and strikeouts shared between them.
TEST_F(DatagenFolder, ParkFactorsAndPitchingHalvesAsTheCardReadsThem)
{
    int pitchers = 0;
    for (int32_t id = 1; id <= summary_.seasons; ++id) {
        const std::string park = db1Get(id, 27);
        const std::vector<std::string> items = split(park, '|');
        ASSERT_EQ(items.size(), 8u) << id << " " << park;
        for (size_t k = 1; k < items.size(); ++k) {
            const int f = std::atoi(items[k].c_str());
            EXPECT_TRUE(f >= 80 && f <= 120 && items[k] == std::to_string(f) + ":") << id << " " << park;
        }
        if (db2Get(id, 508) >= 6)
            continue;
        ++pitchers;
        for (int half : {385, 395}) {
            EXPECT_LE(db2Get(id, half + 1), db2Get(id, half)) << id;
            EXPECT_EQ(db2Get(id, half + 7), db2Get(id, half) > 0 ? 1000 * db2Get(id, half + 1) / db2Get(id, half) : 0)
                << id;
        }
        EXPECT_EQ(db2Get(id, 389) + db2Get(id, 399), db2Get(id, 344)) << id;
        EXPECT_EQ(db2Get(id, 390) + db2Get(id, 400), db2Get(id, 352)) << id;
        EXPECT_EQ(db2Get(id, 391) + db2Get(id, 401), db2Get(id, 354)) << id;
    }
    EXPECT_GT(pitchers, 20);
}

TEST_F(DatagenFolder, PhotosAreJpegsAndParksAreRecords)
{
    int photos = 0;
    for (int32_t no = 1; no <= summary_.players; ++no) {
        const std::string jpeg = playerPhotoBytes(no);
        if (jpeg.empty())
            continue;
        ++photos;
        ASSERT_GE(jpeg.size(), 4u);
        EXPECT_EQ(static_cast<unsigned char>(jpeg[0]), 0xFF);
        EXPECT_EQ(static_cast<unsigned char>(jpeg[1]), 0xD8);
        EXPECT_EQ(static_cast<unsigned char>(jpeg[jpeg.size() - 2]), 0xFF);
        EXPECT_EQ(static_cast<unsigned char>(jpeg[jpeg.size() - 1]), 0xD9);
    }
    EXPECT_EQ(photos, summary_.photos);
    EXPECT_GT(photos, summary_.players / 2);

    const int32_t parks = parkConfigCount();
    EXPECT_EQ(parks, summary_.parks);
    for (int32_t rec = 1; rec <= parks; ++rec) {
        ParkConfigRecord p;
        ASSERT_EQ(readParkConfig(rec, p), 0);
        EXPECT_GE(p.year, 1871);
        EXPECT_LT(p.leagueIndex, 14);
        EXPECT_GE(p.cityIndex, 1);
        EXPECT_LE(p.cityIndex, 67);
        EXPECT_FALSE(p.parkName.empty());
        EXPECT_EQ(p.pictureFile.substr(p.pictureFile.size() - 4), ".jpg");
        // every park seats a crowd, as the folder's parks tell the games
        EXPECT_GT(p.capacity, 0) << p.parkName;
        EXPECT_EQ(p.capacity, datagen::folderParks(datagen::DataFolderOptions{}.size, 11)
                                  .at(static_cast<size_t>(rec - 1))
                                  .capacity)
            << p.parkName;
        // a park's factor for all batters is a mix of its lefties' and
        // righties' factors, never outside both
        for (int s = 0; s < 7; ++s) {
            const auto& f = p.statFactors[static_cast<size_t>(s)];
            EXPECT_GE(f[parkconfig::All], std::min(f[parkconfig::Left], f[parkconfig::Right])) << p.parkName << " " << s;
            EXPECT_LE(f[parkconfig::All], std::max(f[parkconfig::Left], f[parkconfig::Right])) << p.parkName << " " << s;
        }
    }
}

TEST(DatagenFolderSeed, TheSameSeedGivesTheSameFolder)
{
    hlxtest::TempDir a, b;
    datagen::DataFolderOptions o;
    o.seed = 5;
    o.photos = false;
    o.folder = a.path();
    ASSERT_TRUE(datagen::generateDataFolder(o, nullptr, nullptr));
    o.folder = b.path();
    ASSERT_TRUE(datagen::generateDataFolder(o, nullptr, nullptr));
    for (const char* n : {"db1_struct.db", "db2_struct.db", "AT_INDEX.DB", "rankings.db", "hlxparkconfig.db"})
        EXPECT_EQ(hlxtest::readFile(a.path() / "dat" / n), hlxtest::readFile(b.path() / "dat" / n)) << n;
    o.seed = 6;
    hlxtest::TempDir c;
    o.folder = c.path();
    ASSERT_TRUE(datagen::generateDataFolder(o, nullptr, nullptr));
    EXPECT_NE(hlxtest::readFile(a.path() / "dat/AT_INDEX.DB"), hlxtest::readFile(c.path() / "dat/AT_INDEX.DB"));
}

TEST(DatagenFolderCa, TheGivenCertificateIsCopiedAndAnythingElseRefused)
{
    hlxtest::TempDir d;
    const auto pem = d.write("server-ca.pem", "-----BEGIN CERTIFICATE-----\nMIIB\n-----END CERTIFICATE-----\n");
    datagen::DataFolderOptions o;
    o.photos = false;
    o.folder = d.path() / "data";
    o.caFile = pem;
    std::string error;
    ASSERT_TRUE(datagen::generateDataFolder(o, nullptr, &error)) << error;
    EXPECT_EQ(hlxtest::readFile(o.folder / "dat/ca.pem"), hlxtest::readFile(pem));
    o.caFile = d.write("not-a-cert.txt", "hello");
    EXPECT_FALSE(datagen::generateDataFolder(o, nullptr, &error));
    EXPECT_NE(error.find("no certificate"), std::string::npos);
}

} // namespace
