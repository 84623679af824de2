// The Negro League Teams list and the import of a team season over a copy
// of the generator's small player database, whose wins and losses the tests
// set: the list's six-game rule, the import's passes with one seed, and the
// stop flag.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "datagen/lib/datafolder.h"
#include "engines/customleague/teamimport.h"
#include "frame/globals.h"
#include "frame/random.h"
#include "frame/startup.h"
#include "frame/tables.h"
#include "platform/runtime_error.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/playerdb.h"
#include "leaguedata/playerdb_files.h"
#include "support/datafolder_cache.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;

namespace {

class TeamImport : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        datagen::DataFolderOptions o;
        o.photos = false;
        source() = hlxtest::cachedDataFolder(o);
    }
    static std::string& source()
    {
        static std::string s;
        return s;
    }
    void SetUp() override
    {
        gDesignerBuffer.assign(50, ' ');
        programTablesFill();
        fs::create_directories(dir_.path() / "dat");
        for (const char* f : {"db1_struct.db", "db2_struct.db"})
            fs::copy_file(fs::path(source()) / "dat" / f, dir_.path() / "dat" / f);
        saved_ = nb_data_loc;
        nb_data_loc = dir_.str();
        ASSERT_EQ(gDb1File.open(dataFilePath("dat\\db1_struct.db"), RecordFile::Access::ReadWrite), 0);
        ASSERT_EQ(gDb2File.open(dataFilePath("dat\\db2_struct.db"), RecordFile::Access::ReadWrite), 0);
        records_ = playerRecordCount();
        ASSERT_GT(records_, 0);
        // every Negro-league record of the seasons the list reads, by team season
        for (int id = 1; id <= records_ && db2Get(id, 2) <= 1948; ++id)
            if (db2Get(id, 1) >= 7) {
                const std::string key = std::to_string(db2Get(id, 2)) + "/" + std::to_string(db2Get(id, 1)) + "/" +
                                        db1Get(id, 25) + "/" + std::to_string(db2Get(id, 3));
                if (!teams_.count(key))
                    order_.push_back(key);
                teams_[key].push_back(id);
                ASSERT_EQ(db2Put(id, 316, 0), 1);
                ASSERT_EQ(db2Put(id, 317, 0), 1);
            }
        ASSERT_GE(order_.size(), 2u) << "the small folder has Negro-league team seasons";
    }
    void TearDown() override
    {
        gDb1File.close();
        gDb2File.close();
        nb_data_loc = saved_;
    }
    // The team season's wins and losses, on its first record.
    void decided(const std::string& team, int wins, int losses)
    {
        const int id = teams_[team].front();
        ASSERT_EQ(db2Put(id, 316, wins), 1);
        ASSERT_EQ(db2Put(id, 317, losses), 1);
    }
    // The latest team season made the one the Negro team list offers (its
    // passes start well into the records), and its season window.
    void latestTeamSeason(NegroTeamKey& team, SeasonWindow& w)
    {
        decided(order_.back(), 4, 2);
        bool stopped = false;
        const std::vector<NegroTeamRow> rows = negroTeamList(records_, nullptr, stopped);
        ASSERT_EQ(rows.size(), 1u);
        team = negroTeamKeyOf(rows[0].key);
        w = negroSeasonWindow(team.season);
    }
    hlxtest::TempDir dir_;
    std::string saved_;
    int records_ = 0;
    std::map<std::string, std::vector<int>> teams_;
    std::vector<std::string> order_;
};

TEST_F(TeamImport, ListShowsTeamSeasonsOfSixDecidedGames)
{
    decided(order_[0], 3, 2); // 5 decided games
    decided(order_[1], 4, 2); // 6
    bool stopped = true;
    const std::vector<NegroTeamRow> rows = negroTeamList(records_, nullptr, stopped);
    EXPECT_FALSE(stopped);
    ASSERT_EQ(rows.size(), 1u);
    const int id = teams_[order_[1]].front();
    EXPECT_EQ(rows[0].season, zeroPadded(db2Get(id, 2), 4));
    EXPECT_EQ(rows[0].league, db1Get(id, 2));
    EXPECT_EQ(rows[0].record, "04 - 02");
    const NegroTeamKey k = negroTeamKeyOf(rows[0].key);
    EXPECT_EQ(k.season, db2Get(id, 2));
    EXPECT_EQ(k.league, db2Get(id, 1));
    EXPECT_EQ(k.city, db2Get(id, 3));
    EXPECT_EQ(k.abbreviation, db1Get(id, 25));
    EXPECT_EQ(rows[0].team, k.franchise);

    std::atomic<bool> stop{true};
    EXPECT_TRUE(negroTeamList(records_, &stop, stopped).empty());
    EXPECT_TRUE(stopped);
}

TEST_F(TeamImport, OneSeedGivesOneRoster)
{
    decided(order_[1], 4, 2);
    bool stopped = false;
    const std::vector<NegroTeamRow> rows = negroTeamList(records_, nullptr, stopped);
    ASSERT_EQ(rows.size(), 1u);
    const NegroTeamKey team = negroTeamKeyOf(rows[0].key);
    auto import = [&](int seed) {
        mwcRandom(-seed);
        SlotRoster roster;
        ImportCandidates c;
        EXPECT_TRUE(importPass(team, 0, kFillNegro, c, roster, records_, nullptr));
        for (int pass = 1; pass <= kFillPasses && rosterHasEmptyPlace(roster); ++pass) {
            // the passes share one scan of the records while places are empty
            EXPECT_TRUE(c.scan);
            EXPECT_TRUE(importPass(team, pass, pass % 2 == 0 ? kFillMlb : kFillNegro, c, roster, records_, nullptr));
        }
        EXPECT_FALSE(c.scan); // the last pass let it go
        return roster;
    };
    const SlotRoster first = import(4242);
    EXPECT_EQ(import(4242), first);
    // the team's own players are on it, each once, as career players
    int own = 0;
    for (const std::string& place : first)
        for (int id : teams_[order_[1]])
            if (!place.empty() && rosterPlayerId(place) == id) {
                ++own;
                EXPECT_NE(rosterName(place).find(kCareerMark), std::string::npos) << place;
            }
    EXPECT_GT(own, 0);

    // a stopped pass leaves the roster as it was
    std::atomic<bool> stop{true};
    SlotRoster r = first;
    ImportCandidates c;
    EXPECT_FALSE(importPass(team, 1, kFillMlb, c, r, records_, &stop));
    EXPECT_EQ(r, first);
    EXPECT_FALSE(c.scan);
}

// Each pass takes the records its test names and no other, wherever the
// team's season lies in the records: the team's own season's players with a
// position and a BF or PA (pass 0), and in the Negro fill the team's players
// of the seasons beside its own (pass 1), its other seasons of the window
// (pass 2), other Negro-league teams' players of its season (pass 3) and of
// the window's other seasons (passes 4 and 5).
TEST_F(TeamImport, EachPassTakesTheRecordsItsTestNames)
{
    NegroTeamKey team;
    SeasonWindow w;
    ASSERT_NO_FATAL_FAILURE(latestTeamSeason(team, w));
    const auto passTakes = [&](int pass, int id) {
        const int season = db2Get(id, 2), league = db2Get(id, 1);
        const bool own = db1Get(id, 25) == team.abbreviation;
        if (pass == 0)
            return season == team.season && league == team.league && own && db2Get(id, 15) > 0;
        if (season < w.first || season > w.last)
            return false;
        switch (pass) {
        case 1: return own && (season == team.season - 1 || season == team.season + 1);
        case 2: return own && season != team.season;
        case 3: return league >= 7 && !own && season == team.season;
        default: return league >= 7 && !own && season != team.season;
        }
    };
    // the records a pass with a step of `step` takes, its BF and PA limits
    // and its counts of each kind asked
    const auto taken = [&](int pass, int step) {
        int pitchers = 0, batters = 0;
        const int reliefAbove = pass == 1 ? 8 : (pass == 2 ? 6 : (pass == 3 ? 4 : -1));
        for (int id = 1; id <= records_; id += step) {
            if (!passTakes(pass, id))
                continue;
            const int bf = db2Get(id, 347), pa = db2Get(id, 19);
            if (pass == 0 ? bf > 0 && bf >= pa
                          : bf > 25 && bf < 400 && (reliefAbove < 0 || db2Get(id, 329) > reliefAbove))
                ++pitchers;
            else if (pa > 0 && pa > bf && (pass == 0 || (pa > 75 && pa < 300)))
                ++batters;
        }
        return std::pair{pitchers, batters};
    };
    // a seed whose fill passes step by one and one whose step by two
    int seeds[3] = {};
    for (int seed = 1; seed < 1000 && (seeds[1] == 0 || seeds[2] == 0); ++seed) {
        mwcRandom(-seed);
        seeds[static_cast<int>(mwcRandomBetween(1, 2))] = seed;
    }
    ASSERT_TRUE(seeds[1] != 0 && seeds[2] != 0);
    int fillTaken = 0;
    for (int pass = 0; pass <= kFillPasses; ++pass) {
        for (int step : {1, 2}) {
            SCOPED_TRACE(std::to_string(pass) + ", step " + std::to_string(step));
            if (pass == 0 && step == 2)
                continue; // (pass 0 reads every record)
            mwcRandom(-seeds[step]);
            SlotRoster roster;
            ImportCandidates c;
            ASSERT_TRUE(importPass(team, pass, kFillNegro, c, roster, records_, nullptr));
            for (const std::vector<std::string>* list : {&c.pitchers, &c.batters})
                for (const std::string& entry : *list)
                    if (!entry.empty()) {
                        const int id = textToInt(splitText(entry, ',').at(3));
                        EXPECT_TRUE(passTakes(pass, id)) << entry;
                        EXPECT_EQ((id - 1) % step, 0) << entry;
                    }
            const auto [pitchers, batters] = taken(pass, step);
            if (pitchers < 29 && batters < 39) { // (a fill pass ends at either limit)
                EXPECT_EQ(c.pitcherCount, pitchers);
                EXPECT_EQ(c.batterCount, batters);
            }
            if (pass > 0)
                fillTaken += c.pitcherCount + c.batterCount;
            else
                EXPECT_GT(c.pitcherCount + c.batterCount, 0);
        }
    }
    EXPECT_GT(fillTaken, 0);
}

// A fill pass stepping by two takes the records on its step from the first
// record, as a scan of every record does, and none of the season before its
// window: here the record just before the window's first one is a Negro
// leaguer's that the Negro fill's second and fourth passes would take.
TEST_F(TeamImport, AFillPassTakesNoRecordBeforeItsWindow)
{
    NegroTeamKey team;
    SeasonWindow w;
    ASSERT_NO_FATAL_FAILURE(latestTeamSeason(team, w));
    ASSERT_LT(w.first, team.season);
    int first = 1;
    while (first <= records_ && db2Get(first, 2) < w.first)
        ++first;
    ASSERT_GE(first, 3) << "records before the window";
    ASSERT_EQ(db2Get(first, 2), w.first);
    if ((first - 1) % 2 == 0) {
        // the window's first record off the step: its first one goes to the
        // season before
        ASSERT_EQ(db2Put(first, 2, w.first - 1), 1);
        ++first;
        ASSERT_EQ(db2Get(first, 2), w.first);
    }
    // the record before it: a Negro leaguer's pitching season that both
    // passes' limits take (the second's when it is the team's, the fourth's
    // when it is not)
    const int before = first - 1;
    ASSERT_EQ(db2Get(before, 2), w.first - 1);
    for (const auto& [stat, value] : {std::pair{1, 7}, {15, 1}, {19, 10}, {329, 10}, {347, 100}})
        ASSERT_EQ(db2Put(before, stat, value), 1);
    int seed = 1;
    for (;; ++seed) {
        mwcRandom(-seed);
        if (mwcRandomBetween(1, 2) == 2)
            break;
    }
    // the records a scan of every record on the step takes, up to the limits
    const auto fullScan = [&](int pass) {
        std::vector<int> pitchers, batters;
        const int reliefAbove = pass == 2 ? 6 : -1;
        for (int id = 1; id <= records_ && pitchers.size() < 29 && batters.size() < 39; id += 2) {
            const int season = db2Get(id, 2);
            if (season < w.first || season > w.last || season == team.season)
                continue;
            const bool own = db1Get(id, 25) == team.abbreviation;
            if (pass == 2 ? !own : (own || db2Get(id, 1) < 7))
                continue;
            const int bf = db2Get(id, 347), pa = db2Get(id, 19);
            if (bf > 25 && bf < 400 && (reliefAbove < 0 || db2Get(id, 329) > reliefAbove))
                pitchers.push_back(id);
            else if (pa > bf && pa > 75 && pa < 300)
                batters.push_back(id);
        }
        return std::pair{pitchers, batters};
    };
    const auto ids = [](const std::vector<std::string>& list, int count) {
        std::vector<int> out;
        for (int i = 0; i < count; ++i)
            out.push_back(textToInt(splitText(list.at(static_cast<size_t>(i)), ',').at(3)));
        std::sort(out.begin(), out.end());
        return out;
    };
    for (int pass : {2, 4}) {
        SCOPED_TRACE("pass " + std::to_string(pass));
        mwcRandom(-seed);
        SlotRoster roster;
        ImportCandidates c;
        ASSERT_TRUE(importPass(team, pass, kFillNegro, c, roster, records_, nullptr));
        for (const std::string& place : roster)
            if (!place.empty()) {
                const int season = db2Get(rosterPlayerId(place), 2);
                EXPECT_TRUE(season >= w.first && season <= w.last) << place;
            }
        const auto [pitchers, batters] = fullScan(pass);
        EXPECT_EQ(ids(c.pitchers, c.pitcherCount), pitchers);
        EXPECT_EQ(ids(c.batters, c.batterCount), batters);
    }
}

// The franchise's slots of a league model: an empty slot ("OPEN") and a
// player without contracted seasons place nobody; a career-mode player
// (the mark once in his slot text) keeps the mark; the name comes from the
// player record ("F. Last").
TEST_F(TeamImport, FranchiseSlotsOpenOrWithoutContractPlaceNobody)
{
    const int id = teams_[order_[0]].front();
    const std::string full = db1Get(id, 1);
    ASSERT_NE(full.find(','), std::string::npos);
    const std::string name = full.substr(full.find(',') + 1, 1) + ". " + full.substr(0, full.find(','));
    struct Slot {
        std::string text;
        int contract, batterPool, pitcherPool;
    } const slots[] = {
        {"  OPEN  ", 2, 6, 1},
        {std::string("J. Star") + kCareerMark, 1, 6, 1},
        {"K. Idle", 0, 7, 2},
        {"L. Plain", 3, 11, 3},
    };
    const int team = 3;
    for (const bool pitchers : {false, true}) {
        SCOPED_TRACE(pitchers ? "pitchers" : "batters");
        LeagueData d;
        createLeagueArrays(d);
        (pitchers ? d.prLimit : d.brLimit) = 3;
        for (int s = 0; s < 4; ++s) {
            const Slot& slot = slots[s];
            const int pool = pitchers ? slot.pitcherPool : slot.batterPool;
            ASSERT_TRUE((pitchers ? d.gCustomPitcherSlot : d.gCustomBatterSlot).store(s, slot.text));
            ASSERT_TRUE((pitchers ? d.gPitcherContract : d.gBatterContract).store(team, 0, s, slot.contract));
            ASSERT_TRUE((pitchers ? d.gPitcherDbId : d.gBatterDbId).store(team, s, id));
            ASSERT_TRUE((pitchers ? d.gPitcherPool : d.gBatterPool).store(team, s, pool));
        }
        const std::vector<FranchisePlayer> got = franchisePlayers(d, team, pitchers);
        ASSERT_EQ(got.size(), 2u);
        EXPECT_EQ(got[0].code, pitchers ? "SP" : "C");
        EXPECT_EQ(got[1].code, pitchers ? "RP" : "OF");
        EXPECT_EQ(rosterName(got[0].text), name + kCareerMark);
        EXPECT_EQ(rosterName(got[1].text), name);
        for (const FranchisePlayer& p : got) {
            EXPECT_EQ(rosterPlayerId(p.text), id);
            EXPECT_EQ(p.simId, db2Get(id, 506));
        }
    }
}

// A record whose position no table has ends the pass with run-time error 9.
TEST_F(TeamImport, APositionOutsideTheTableIsARunTimeErrorOfThePass)
{
    decided(order_[1], 4, 2);
    bool stopped = false;
    const std::vector<NegroTeamRow> rows = negroTeamList(records_, nullptr, stopped);
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_EQ(db2Put(teams_[order_[1]].back(), 15, 99), 1);
    SlotRoster roster;
    ImportCandidates c;
    try {
        importPass(negroTeamKeyOf(rows[0].key), 0, kFillNegro, c, roster, records_, nullptr);
        ADD_FAILURE() << "the pass went through";
    } catch (const RunTimeError& e) {
        EXPECT_EQ(e.number, kErrSubscript);
    }
}

} // namespace
