#include <gtest/gtest.h>

#include <map>

#include "engines/stats/db2split.h"
#include "leaguedata/formats/playerdb_layout.h"
#include "refdb_fixture.h"

namespace {

TEST(Db2Split, MarkerOfEachForm)
{
    // season 1: away/home recorded, left/right only in the alternate source
    // (350 of 500 at-bats), pitching left/right not recorded anywhere,
    // starter innings without reliever innings; season 2: an alternate
    // total above the season's at-bats
    std::map<int64_t, int32_t> v;
    auto put = [&](int32_t id, int stat, int32_t value) { v[playerdb::db2Record(id, stat)] = value; };
    put(1, 20, 500);
    put(1, 74, 100), put(1, 65, 120);
    put(1, 83, -1), put(1, 92, -1), put(1, 101, 150), put(1, 110, 200);
    put(1, 405, 0), put(1, 415, -1), put(1, 425, -1), put(1, 435, -1);
    put(1, 338, 1000), put(1, 339, 0);
    put(1, 173, 0);
    put(2, 20, 500);
    put(2, 83, 0), put(2, 92, 0), put(2, 101, 400), put(2, 110, 300);
    put(2, 385, 300), put(2, 395, 280);
    put(2, 173, 12);
    hlxtest::TempDir dir;
    ASSERT_TRUE(hlxtest::openValueFile(dir, gDb2File, "db2_struct.db",
                                       hlxtest::valueRecords(v, 2 * playerdb::kDb2Stats, 0)));
    struct Case {
        int32_t id;
        const char* kind;
        int selection;
        const char* text;
    };
    const Case cases[] = {
        {1, "B", 0, "s"},  {1, "B", 1, "s70"}, {1, "P", 2, "-"}, {1, "P", 4, "s"},  {1, "B", 2, "-"},
        {1, "B", 3, "-"},  {1, "B", 4, "-"},   {1, "P", 5, "-"}, {2, "B", 1, "s99"}, {2, "P", 0, "s"},
        {2, "P", 1, "s"},  {2, "B", 3, "s"},   {1, "X", 0, "-"}, {1, "P", 0, "-"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(db2SplitText(c.id, c.kind, c.selection), c.text) << c.id << " " << c.kind << c.selection;
    gDb2File.close();
}

} // namespace
