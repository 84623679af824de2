// The players of the pool file that the waiver wire offers, by draft layer
// and for special access, and the other pools of a reserve player, over a
// generated small data folder (made once for the test binary).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "engines/rules/poolplayers.h"
#include "frame/globals.h"
#include "frame/tables.h"
#include "kit/msgbox.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/playerdb_files.h"
#include "engines/rules/poolrecords_fixture.h"

namespace {

class PoolPlayers : public hlxtest::PoolRecordsLeague {
protected:
    PoolPlayers() : PoolRecordsLeague(2, 3, 3) {}
    // The players of a pool, best value first, as the file lists them.
    std::vector<PoolRecord> poolOf(int pool) const
    {
        std::vector<PoolRecord> out;
        for (const auto& r : records_)
            if (r.pool == pool)
                out.push_back(r);
        std::stable_sort(out.begin(), out.end(),
                         [](const PoolRecord& a, const PoolRecord& b) { return a.valueBase > b.valueBase; });
        return out;
    }
    static int poolOfRow(const std::string& row) { return std::stoi(row.substr(0, 2)); }
    static int valueOfRow(const std::string& row) { return std::stoi(row.substr(3, 3)); }
    static int32_t numberOfData(const std::string& data) { return std::stoi(data.substr(data.find(',') + 1)); }

};

} // namespace

TEST_F(PoolPlayers, SpecialAccessLeavesOutRosteredPlayersAndSortsByPoolThenValue)
{
    // the best pitcher of pool 1 and the best batter of pool 7 are rostered
    const PoolRecord starter = poolOf(1).at(0), catcher = poolOf(6).at(0);
    d_.gPitcherNumber.set(2, 3, starter.playerNo);
    d_.gBatterNumber.set(1, 0, catcher.playerNo);
    gLeague = d_;

    const int last = poolPlayersFill(19, "2027", "");
    std::set<int32_t> expected;
    for (const auto& r : records_)
        if (((r.pool >= 1 && r.pool <= 4) || (r.pool >= 6 && r.pool <= 12)) && r.playerNo != starter.playerNo &&
            r.playerNo != catcher.playerNo)
            expected.insert(r.playerNo);
    ASSERT_GT(last, 10);
    std::set<int32_t> listed;
    for (int i = 0; i <= last; ++i) {
        const std::string row = gWaiverList.get(i), data = gWaiverData.get(i);
        listed.insert(numberOfData(data));
        EXPECT_NE(numberOfData(data), starter.playerNo);
        EXPECT_NE(numberOfData(data), catcher.playerNo);
        if (i > 0) {
            const std::string before = gWaiverList.get(i - 1);
            ASSERT_LE(poolOfRow(before), poolOfRow(row)) << before << " / " << row;
            if (poolOfRow(before) == poolOfRow(row)) {
                ASSERT_GE(valueOfRow(before), valueOfRow(row)) << before << " / " << row;
            }
        }
    }
    EXPECT_EQ(listed, expected);

    // the first row is pool 1's best player not on a roster (ties by name), in the list's format
    std::vector<PoolRecord> free = poolOf(1);
    free.erase(free.begin());
    const PoolRecord first = *std::min_element(free.begin(), free.end(), [](const PoolRecord& a, const PoolRecord& b) {
        return a.valueBase != b.valueBase ? a.valueBase > b.valueBase : a.name < b.name;
    });
    char row[96], data[32];
    std::snprintf(row, sizeof row, "01,%03d,%c/%c,%02d,%s", first.valueBase, first.bats, first.throws, first.era,
                  first.name.c_str());
    std::snprintf(data, sizeof data, "%06d,%d", first.dbId, first.playerNo);
    EXPECT_EQ(gWaiverList.get(0), row);
    EXPECT_EQ(gWaiverData.get(0), data);
}

TEST_F(PoolPlayers, SpecialAccessTakesTheErasUpToTheFirstArgument)
{
    gLeague = d_;
    for (int era : {3, 8}) {
        const int last = poolPlayersFill(era, "", "");
        size_t count = 0;
        for (const auto& r : records_)
            count += r.era <= era && r.pool != 5 && r.pool != 13 ? 1 : 0;
        EXPECT_EQ(last + 1, static_cast<int>(count)) << era;
        for (int i = 0; i <= last; ++i)
            EXPECT_LE(std::stoi(gWaiverList.get(i).substr(11, 2)), era) << gWaiverList.get(i);
    }
}

// View Players passes the sim day (96 in July) and the regular layer: the
// wire offers the players of the league's last draft whom no club took,
// whatever the day; the supplemental layer those of its own draft.
TEST_F(PoolPlayers, TheWireOffersTheLastDraftsPlayersOnAnyDay)
{
    d_.gDraftEra = "Standard";
    d_.gLeagueStructure.set(6, 2, 5);
    d_.gLeagueStructure.set(10, 9, 9);
    const PoolRecord taken = [&] {
        for (const auto& r : records_)
            if (r.era == 5 && r.pool >= 6 && r.pool <= 12)
                return r;
        return PoolRecord{};
    }();
    ASSERT_GT(taken.playerNo, 0);
    d_.gBatterNumber.set(1, 2, taken.playerNo);
    gLeague = d_;
    for (const auto& [kind, era] : {std::pair<std::string, int>{"reg", 5}, {"sup", 9}}) {
        for (const int day : {1, 5, 96, 180}) {
            SCOPED_TRACE(kind + " on day " + std::to_string(day));
            EXPECT_EQ(poolPlayersEra(d_, day, kind), era);
            const int last = poolPlayersFill(day, "2027", kind);
            std::set<int32_t> expected, listed;
            for (const auto& r : records_)
                if (r.era == era && r.pool != 5 && r.pool != 13 && !onAnyRoster(d_, r.playerNo))
                    expected.insert(r.playerNo);
            ASSERT_FALSE(expected.empty());
            EXPECT_FALSE(expected.count(taken.playerNo));
            for (int i = 0; i <= last; ++i) {
                EXPECT_EQ(std::stoi(gWaiverList.get(i).substr(11, 2)), era) << gWaiverList.get(i);
                listed.insert(numberOfData(gWaiverData.get(i)));
            }
            if (kind == "reg") {
                EXPECT_EQ(listed, expected);
            } else { // the supplemental layer also drops the players ranked lowest in their pool
                EXPECT_FALSE(listed.empty());
                EXPECT_TRUE(std::includes(expected.begin(), expected.end(), listed.begin(), listed.end()));
            }
        }
    }
    // special access keeps taking the eras up to its number
    EXPECT_EQ(poolPlayersEra(d_, 19, ""), 19);
}

TEST_F(PoolPlayers, DraftLayersSelectByEraOrBySetListBoundaryAndRanking)
{
    PoolLayerSources none;
    struct Case {
        const char* draftEra;
        const char* boundary;
        const char* layer;
        int era;
        std::set<int> eras; // eras of the players offered
        int lastSeason;     // 0: no limit
    } cases[] = {
        {"Standard", "0", "reg", 5, {5}, 0},
        {"Standard", "0", "sup", 9, {9}, 0},
        {"Random S03,S05^S07", "0", "reg", 1, {3, 5}, 0},
        {"Random S03,S05^S07", "0", "sup", 1, {7}, 0},
        {"Sequential S02|S04^", "1905", "reg", 1, {2, 4}, 1905},
        {"Sequential S02|S04^", "1905", "sup", 1, {}, 0},
        {"Standard", "0", "xyz", 5, {}, 0},
    };
    for (const Case& c : cases) {
        d_.gDraftEra = c.draftEra;
        d_.gSeasonBoundary = c.boundary;
        const PoolPlayerRows rows = poolPlayersOf(d_, records_, c.era, c.layer, none);
        size_t expected = 0;
        for (const auto& r : records_)
            expected += c.eras.count(r.era) && r.pool != 5 && r.pool != 13 &&
                                (c.lastSeason == 0 || r.firstSeason <= c.lastSeason)
                            ? 1
                            : 0;
        EXPECT_EQ(rows.list.size(), expected) << c.draftEra << " " << c.layer;
        EXPECT_EQ(expected > 0, !c.eras.empty()) << c.draftEra << " " << c.layer;
        for (const auto& row : rows.list)
            EXPECT_TRUE(c.eras.count(std::stoi(row.substr(11, 2)))) << c.draftEra << " " << row;
    }

    // the supplemental layer drops a player ranked in his pool's lowest tenth;
    // a Negro reserve roster drops players of the Negro leagues
    d_.gDraftEra = "Standard";
    const PoolRecord low = poolOf(7).at(0), high = poolOf(7).at(1), negro = poolOf(7).at(2);
    PoolLayerSources src;
    src.rankings = [&](int32_t simId, int, int kind) {
        if (kind != 3)
            return std::string("99 / 99");
        return std::string(simId == low.playerNo ? "1 / 20" : simId == high.playerNo ? "2 / 20" : "");
    };
    src.histLeague = [&](int32_t dbId) { return dbId == negro.dbId ? 7 : 1; };
    auto offered = [&](const PoolRecord& r, const std::string& layer) {
        const PoolPlayerRows rows = poolPlayersOf(d_, records_, r.era, layer, src);
        for (const auto& data : rows.data)
            if (numberOfData(data) == r.playerNo)
                return true;
        return false;
    };
    EXPECT_FALSE(offered(low, "sup"));
    EXPECT_TRUE(offered(low, "reg"));
    EXPECT_TRUE(offered(high, "sup"));
    EXPECT_TRUE(offered(negro, "reg"));
    d_.gReserveRoster = "Negro";
    EXPECT_FALSE(offered(negro, "reg"));
    EXPECT_FALSE(offered(negro, "sup"));
    EXPECT_TRUE(offered(high, "reg"));
}

TEST_F(PoolPlayers, ReservePlayerOffersHisOtherPools)
{
    std::map<int32_t, std::vector<int>> pools;
    for (const auto& r : records_)
        pools[r.playerNo].push_back(r.pool);
    int32_t twoPool = 0, onePool = 0;
    for (const auto& [no, list] : pools) {
        if (!twoPool && list.size() == 2)
            twoPool = no;
        if (!onePool && list.size() == 1)
            onePool = no;
    }
    ASSERT_GT(twoPool, 0) << "the small data folder has a player in two pools";
    ASSERT_GT(onePool, 0);
    const std::vector<int> both = pools[twoPool];
    auto entry = [](int pool, int32_t simId) {
        return "12,Some Player,0," + std::to_string(pool) + ",1234," + std::to_string(simId) + ",300|0^0^0^0^0^0^0^";
    };
    d_.gOtfContract.set(1, entry(both[0], twoPool));
    d_.gOtfContract.set(2, entry(both[1], twoPool));
    d_.gOtfContract.set(3, entry(pools[onePool][0], onePool));
    d_.gOtfContract.set(4, entry(6, 999999)); // not in the file
    struct Case {
        int slot;
        std::string options;
    } cases[] = {
        {1, gPoolCode.get(both[1])}, {2, gPoolCode.get(both[0])}, {3, "None"}, {4, "None"}, {5, "None"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(reservePoolOptionsOf(d_, records_, c.slot), c.options) << c.slot;

    gLeague = d_;
    EXPECT_EQ(reservePoolOptions(1), gPoolCode.get(both[1]));
}

TEST_F(PoolPlayers, AMissingPoolFileIsReportedWithTheRoutinesName)
{
    gLeague = d_;
    nb_data_loc = folder() + "nowhere/";
    kit::test::scriptAnswer("OK");
    EXPECT_EQ(poolPlayersFill(19, "", ""), -1);
    kit::test::scriptAnswer("OK");
    EXPECT_EQ(reservePoolOptions(1), "None");
    auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[0].text.find("Error  53 in poolPlayersFill()."), std::string::npos) << boxes[0].text;
    EXPECT_NE(boxes[1].text.find("in reservePoolOptions()."), std::string::npos) << boxes[1].text;
}

TEST(PoolRecords, FieldsAtTheirOffsetsAndAPlayerOncePerPool)
{
    // name 25, era 2, pool 2, number 5, id 6, value 3, 7 unused, first season 4,
    // position 2, hands 2, set code 4
    auto rec = [](const char* name, const char* era, const char* pool, const char* no, const char* id,
                  const char* value, const char* season, const char* pos, const char* hands, const char* set) {
        char b[64];
        std::snprintf(b, sizeof b, "%-25s%s%s%s%s%s       %s%s%s%-4s", name, era, pool, no, id, value, season, pos,
                      hands, set);
        return std::string(b, 62);
    };
    const std::string bytes = rec("Zorn,Abe", "04", "12", "00042", "000777", "310", "1921", "C ", "LR", "S04") +
                              rec("Zorn,Abe", "04", "12", "00042", "000777", "310", "1921", "1B", "LR", "S04") +
                              rec("Abel,Cy", "19", "07", "23001", "125000", "099", "2025", "1B", "RL", "X19") +
                              rec("Bell,Ty", "02", "05", "00007", "000008", "500", "1899", "PS", "RR", "S02") +
                              "partial";
    const std::vector<PoolRecord> rs = parsePoolRecords(bytes);
    ASSERT_EQ(rs.size(), 4u);
    const PoolRecord& a = rs[0];
    EXPECT_EQ(a.name, "Zorn,Abe");
    EXPECT_EQ(a.era, 4);
    EXPECT_EQ(a.pool, 12);
    EXPECT_EQ(a.playerNo, 42);
    EXPECT_EQ(a.dbId, 777);
    EXPECT_EQ(a.valueBase, 310);
    EXPECT_EQ(a.firstSeason, 1921);
    EXPECT_EQ(a.position, "C ");
    EXPECT_EQ(a.bats, 'L');
    EXPECT_EQ(a.throws, 'R');
    EXPECT_EQ(a.setCode, "S04");

    LeagueData d;
    createLeagueArrays(d);
    d.gNumTeams = 2;
    d.brLimit = 3;
    d.prLimit = 3;
    const PoolPlayerRows rows = poolPlayersOf(d, rs, 19, "", PoolLayerSources{});
    EXPECT_EQ(rows.list, (std::vector<std::string>{"07,099,R/L,19,Abel,Cy", "12,310,L/R,04,Zorn,Abe"}));
    EXPECT_EQ(rows.data, (std::vector<std::string>{"125000,23001", "000777,42"}));
}
