// The player group lists over a league of the generator's model and the small
// generated data folder (names and name marks from its player databases, the
// waiver wire from its pool file): a team's roster whole and by pool, the
// owner's reserve entries, the draft card, the draft search by pool, an era
// of the player index, a team outside the league, the sort after a waiver
// browse; and an era of the full player index beyond 3001 entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "datagen/lib/datafolder.h"
#include "engines/rules/draft.h"
#include "engines/scouting/groups.h"
#include "engines/stats/atindex_lines.h"
#include "frame/globals.h"
#include "leaguedata/playerdb.h"
#include "leaguedata/playerdb_files.h"
#include "leaguedata/programarrays.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "support/datafolder_cache.h"
#include "support/league_models.h"

namespace {

constexpr int kTeam = 5;

// The data folder's player databases open for reading, the folder the program's.
class PlayerFiles {
public:
    explicit PlayerFiles(const std::string& folder) : saved_(nb_data_loc)
    {
        nb_data_loc = folder;
        EXPECT_EQ(gDb1File.open(dataFilePath("dat\\db1_struct.db"), RecordFile::Access::Read), 0);
        EXPECT_EQ(gDb2File.open(dataFilePath("dat\\db2_struct.db"), RecordFile::Access::Read), 0);
    }
    ~PlayerFiles()
    {
        gDb1File.close();
        gDb2File.close();
        nb_data_loc = saved_;
    }

private:
    std::string saved_;
};

// The model's league over the small folder's season ids, team kTeam's roster
// full (no open slot): batters of pools 6 to 12, pitchers of pools 2 to 4,
// batter slot 3 with the status mark "C".
LeagueData groupLeague()
{
    LeagueModelOptions o;
    o.folder = {datagen::DataFolderSize::Small, 1};
    LeagueData d = hlxtest::generatedLeague(o);
    for (int s = 0; s <= d.brLimit; ++s) {
        d.gBatterName.set(kTeam, s, "Batter" + std::to_string(s));
        d.gBatterPool.set(kTeam, s, 6 + s % 7);
    }
    for (int s = 0; s <= d.prLimit; ++s) {
        d.gPitcherName.set(kTeam, s, "Pitcher" + std::to_string(s));
        d.gPitcherPool.set(kTeam, s, 2 + s % 3);
    }
    d.gBatterMark.set(kTeam, 3, std::string("C"));
    return d;
}

std::vector<std::string> listed()
{
    std::vector<std::string> out;
    for (long i = gGroupList.lbound(); i <= gGroupList.ubound(); ++i)
        if (!gGroupList.get(i).empty())
            out.push_back(gGroupList.get(i));
    return out;
}

// Field n of every listed entry.
std::vector<std::string> fieldsOf(const std::vector<std::string>& entries, int n)
{
    std::vector<std::string> out;
    for (const std::string& e : entries)
        out.push_back(fieldOfText(e, n, ','));
    return out;
}

std::string zero6(int v) { return zeroPadded(v, 6); }

class GroupList : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        datagen::DataFolderOptions o;
        o.photos = false;
        folder() = hlxtest::cachedDataFolder(o);
    }
    static std::string& folder()
    {
        static std::string f;
        return f;
    }
    void TearDown() override
    {
        gAtIndexLines.dim(0);
        gDraftPlanList.dim(0);
        gDraftPoolList.dim(0);
        gGroupList.dim(ArrayBounds{0, kGroupListMin - 1});
    }
};

TEST_F(GroupList, GroupsOfTheLeague)
{
    PlayerFiles files(folder());
    struct Case {
        const char* name;
        GroupSelection sel;
        std::function<void(LeagueData&)> setup;
        int last;
        std::function<void(const LeagueData&, const std::vector<std::string>&)> check;
    };
    const Case cases[] = {
        {"R, every pool", {"R", kTeam, 0}, nullptr, 39,
         [](const LeagueData& d, const std::vector<std::string>& e) {
             EXPECT_TRUE(std::is_sorted(e.begin(), e.end()));
             std::multiset<std::string> ids, want;
             for (const std::string& x : fieldsOf(e, 3))
                 ids.insert(x);
             for (int s = 0; s <= d.brLimit; ++s)
                 want.insert(zero6(d.gBatterDbId.get(kTeam, s)));
             for (int s = 0; s <= d.prLimit; ++s)
                 want.insert(zero6(d.gPitcherDbId.get(kTeam, s)));
             EXPECT_EQ(ids, want);
             for (const std::string& x : e) {
                 const int32_t id = static_cast<int32_t>(valText(fieldOfText(x, 3, ',')));
                 const std::string name = db1Get(id, 1);
                 ASSERT_FALSE(name.empty());
                 EXPECT_EQ(fieldOfText(x, 1, ','), replaceAll(name, ",", ""));
                 EXPECT_EQ(fieldOfText(x, 6, ','), "R");
                 EXPECT_EQ(fieldOfText(x, 7, ',') + "," + fieldOfText(x, 8, ','),
                           name + (db2Get(id, 6) > 1 ? "\xB9" : ""));
             }
             EXPECT_EQ(fieldOfText(*std::find_if(e.begin(), e.end(),
                                                 [&](const std::string& x) {
                                                     return fieldOfText(x, 3, ',') == zero6(d.gBatterDbId.get(kTeam, 3));
                                                 }),
                                   9, ','),
                       "C");
         }},
        {"R, a pool without players", {"R", kTeam, 1}, nullptr, -1, nullptr},
        {"R, one pool", {"R", kTeam, 3}, nullptr, 5,
         [](const LeagueData&, const std::vector<std::string>& e) {
             for (const std::string& x : fieldsOf(e, 5))
                 EXPECT_EQ(x, "03");
         }},
        {"R, team 0", {"R", 0, 0}, nullptr, -1, nullptr},
        {"DC, team 25", {"DC", 25, 0}, nullptr, -1, nullptr},
        {"OTF, a reserve entry without a pool",
         {"OTF", kTeam, 0},
         [](LeagueData& d) {
             for (int i = 1; i <= 20; ++i)
                 d.gOtfContract.set(i, std::string());
             d.gOtfContract.set(2, std::string("30,Ashard,05,0,120,901,100|0^10"));
             d.gOtfContract.set(7, std::string("30,Ashard,05,3,121,902,100|0^10"));
         },
         0,
         [](const LeagueData&, const std::vector<std::string>& e) {
             EXPECT_EQ(fieldOfText(e[0], 1, ','), "x");
             EXPECT_EQ(fieldOfText(e[0], 2, ',') + "," + fieldOfText(e[0], 3, ','), "902,121");
             EXPECT_EQ(fieldOfText(e[0], 6, ','), "OTF");
         }},
        {"DC, a card of 35 entries",
         {"DC", kTeam, 0},
         [](LeagueData& d) {
             for (int i = 1; i <= 40; ++i)
                 d.gDraftCardPick.set(i, i <= 35 ? "Name,100," + std::to_string(500 + i) + ",1900,R,SP," +
                                                       std::to_string(i) + ",05," + zeroPadded(1 + i % 4, 2)
                                                 : std::string());
         },
         31,
         [](const LeagueData&, const std::vector<std::string>& e) {
             std::set<int> numbers;
             for (const std::string& x : fieldsOf(e, 2))
                 numbers.insert(static_cast<int>(valText(x)));
             EXPECT_EQ(*numbers.begin(), 501);
             EXPECT_EQ(*numbers.rbegin(), 532);
             EXPECT_TRUE(std::is_sorted(e.begin(), e.end()));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LeagueData d = groupLeague();
        if (c.setup)
            c.setup(d);
        EXPECT_EQ(GroupFill(d, c.sel), c.last);
        const std::vector<std::string> e = listed();
        EXPECT_EQ(static_cast<int>(e.size()), c.last + 1);
        EXPECT_EQ(gGroupList.ubound(), kGroupListMin - 1);
        if (c.check)
            c.check(d, e);
    }
}

TEST_F(GroupList, DraftSearchListsOnlyDraftPools)
{
    PlayerFiles files(folder());
    const LeagueData d = groupLeague();
    gDraftPlanList.dim(ArrayBounds{0, 4});
    gDraftPoolList.dim(ArrayBounds{0, 4});
    for (int i = 0; i <= 4; ++i) {
        if (i == 3)
            continue; // the scan ends here
        gDraftPlanList.set(i, "a,b," + std::to_string(700 + i) + ",d,e,f," + std::to_string(20 + i) + ",07,06");
        gDraftPoolList.set(i, "a,b,c,d,e,SS " + std::to_string(i));
    }
    struct Case {
        const char* group;
        int pool;
        int last;
    };
    for (const Case& c : {Case{"RD", 5, -1}, Case{"RD", 13, -1}, Case{"SD", 0, -1}, Case{"RD", 6, 2}, Case{"SD", 12, 2}}) {
        SCOPED_TRACE(std::string(c.group) + " " + std::to_string(c.pool));
        EXPECT_EQ(GroupFill(d, {c.group, kTeam, c.pool}), c.last);
        EXPECT_EQ(static_cast<int>(listed().size()), c.last + 1);
        for (int i = 0; i <= c.last; ++i) {
            const std::string e = gGroupList.get(i);
            EXPECT_EQ(fieldOfText(e, 2, ','), std::to_string(700 + i));
            EXPECT_EQ(fieldOfText(e, 6, ','), c.group);
            EXPECT_EQ(fieldOfText(e, 9, ',').substr(0, 4), "SS " + std::to_string(i));
        }
    }
}

TEST_F(GroupList, DraftSearchUsedToItsEndGivesOnePastTheLastLine)
{
    PlayerFiles files(folder());
    const LeagueData d = groupLeague();
    struct Case {
        const char* what;
        int lines;     // the search's lines, all filled
        int emptyLine; // one made empty (-1 none)
        int result;
    };
    const Case cases[] = {
        {"every line used", 5, -1, 5},
        {"a one-line search", 1, -1, 1},
        {"stopped at an empty line", 5, 3, 2},
        {"an empty first line", 5, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gDraftPlanList.dim(ArrayBounds{0, c.lines - 1});
        gDraftPoolList.dim(ArrayBounds{0, c.lines - 1});
        for (int i = 0; i < c.lines; ++i) {
            if (i == c.emptyLine)
                continue;
            gDraftPlanList.set(i, "a,b," + std::to_string(700 + i) + ",d,e,f," + std::to_string(20 + i) + ",07,06");
            gDraftPoolList.set(i, "a,b,c,d,e,SS " + std::to_string(i));
        }
        for (const char* group : {"RD", "SD"}) {
            EXPECT_EQ(GroupFill(d, {group, kTeam, 6}), c.result) << group;
            const int written = c.emptyLine >= 0 ? c.emptyLine : c.lines;
            EXPECT_EQ(static_cast<int>(listed().size()), written) << group;
            EXPECT_EQ(gGroupList.value(written), "") << group; // the entry past the written ones
        }
    }
}

TEST_F(GroupList, EraGroupListsAPlayerOncePerPool)
{
    PlayerFiles files(folder());
    const LeagueData d = groupLeague();
    const std::vector<std::string> lines = {
        "Baker,Al,05,R/R,R/R,11,101,06:12", "Abel,Cy,05,L/L,L/L,12,102,03", "Cole,Ed,04,R/R,R/R,13,103,06",
        "Dunn,Bo,05,R/R,R/R,14,104,12"};
    gAtIndexLines.dim(ArrayBounds{0, static_cast<long>(lines.size()) - 1});
    for (size_t i = 0; i < lines.size(); ++i)
        gAtIndexLines.set(static_cast<long>(i), lines[i]);
    struct Case {
        int pool;
        std::vector<std::string> numbersAndPools; // fields 2 and 5, in list order
    };
    const Case cases[] = {
        {0, {"12:03", "11:06", "11:12", "14:12"}},
        {6, {"11:06"}},
        {12, {"11:12", "14:12"}},
        {1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pool);
        EXPECT_EQ(GroupFill(d, {"5", kTeam, c.pool}), static_cast<int>(c.numbersAndPools.size()) - 1);
        std::vector<std::string> got;
        for (const std::string& e : listed()) {
            got.push_back(fieldOfText(e, 2, ',') + ":" + fieldOfText(e, 5, ','));
            EXPECT_EQ(fieldOfText(e, 6, ','), "5");
        }
        EXPECT_EQ(got, c.numbersAndPools);
        if (c.pool == 6) {
            const std::string baker = gGroupList.get(0);
            EXPECT_EQ(fieldOfText(baker, 1, ','), "BakerAl");
            EXPECT_EQ(fieldOfText(baker, 3, ',') + "," + fieldOfText(baker, 4, ','), "101,05");
            EXPECT_EQ(fieldOfText(baker, 7, ','), "Baker");
        }
    }
}

TEST_F(GroupList, RosterAfterAWaiverBrowseIsSorted)
{
    PlayerFiles files(folder());
    LeagueData d = groupLeague();
    d.gSimDate = "96:3"; // a July day: the wire is the regular layer of the last draft, of era 5
    d.gDraftEra = "Standard";
    d.gLeagueStructure.set(6, 2, 5);
    gLeague = d; // the waiver wire reads the loaded league's rosters
    const int waivers = GroupFill(d, {"W", kTeam, 0});
    EXPECT_GE(waivers, 0);
    for (const std::string& e : listed()) {
        EXPECT_EQ(fieldOfText(e, 1, ','), "1");
        EXPECT_EQ(fieldOfText(e, 6, ','), "W");
    }
    EXPECT_EQ(GroupFill(d, {"R", kTeam, 0}), 39);
    const std::vector<std::string> e = listed();
    EXPECT_TRUE(std::is_sorted(e.begin(), e.end()));
    gLeague = LeagueData{};
}

// Every line of the full player index made one era: 23,543 players, more
// entries than the list's first 3001.
TEST(GroupListFull, EraBeyondTheFirstEntriesListsEveryPlayer)
{
    PlayerFiles files(hlxtest::fullDataFolder());
    LeagueModelOptions o;
    o.teams = 4;
    const LeagueData& d = hlxtest::generatedLeague(o);
    const long n = atIndexLoad();
    ASSERT_EQ(n, 23543);
    long pools = 0;
    for (long i = 0; i < n; ++i) {
        std::vector<std::string> f = splitText(gAtIndexLines.get(i), ',');
        ASSERT_GE(f.size(), 8u);
        f[2] = "07";
        pools += static_cast<long>(splitText(f[7], ':').size());
        std::string line = f[0];
        for (size_t k = 1; k < f.size(); ++k)
            line += "," + f[k];
        gAtIndexLines.set(i, line);
    }
    const int last = GroupFill(d, {"7", 1, 0});
    EXPECT_EQ(last, pools - 1);
    EXPECT_GT(last, kGroupListMin);
    EXPECT_EQ(gGroupList.ubound(), last);
    std::set<std::string> numbers;
    for (const std::string& e : listed())
        numbers.insert(fieldOfText(e, 2, ','));
    EXPECT_EQ(static_cast<long>(numbers.size()), n);
    gAtIndexLines.dim(0);
    gGroupList.dim(ArrayBounds{0, kGroupListMin - 1});
}

} // namespace
