#include <gtest/gtest.h>

#include "engines/stats/anchors.h"
#include "frame/globals.h"
#include "kit/msgbox.h"
#include "support/tempdir.h"

TEST(GraphAnchors, ReadsRowsSkippingHeaderAndMalformedLines)
{
    const char* csv = "profile,era,pool,metric,position,min,max,count\r\n"
                      "0,0,0,0,0,2.18,5.19,1200\r\n"
                      "1,4,7,3,0,0.01,0.06,0\r\n"
                      "2,3,9,2,5,0.95,0.99,40\r\n"
                      "2,3,9,2,6,0.95,0.99,40\r\n" // position outside 0..5
                      "0,0,0,5,0,1,2,3\r\n"        // pitching has metrics 0..4
                      "1,0,0,0,2,1,2,3\r\n"        // a position outside fielding
                      "1,20,0,0,0,1,2,3\r\n"       // era outside 0..19
                      "1,0,13,0,0,1,2,3\r\n"       // pool outside 0..12
                      "1,0,0,0,0,abc,2,3\r\n"
                      "1,0,0,0,0,1,2,-3\r\n"
                      "1,0,0,0,0,1,2\r\n"
                      "\r\n";
    GraphAnchorTable t;
    EXPECT_EQ(loadGraphAnchors(t, csv), 3);
    GraphAnchor a = t.at(0, 0, 0, 0);
    EXPECT_TRUE(a.present);
    EXPECT_FLOAT_EQ(a.min, 2.18f);
    EXPECT_FLOAT_EQ(a.max, 5.19f);
    EXPECT_EQ(a.count, 1200);
    EXPECT_EQ(t.at(1, 4, 7, 3).count, 0);
    EXPECT_TRUE(t.at(1, 4, 7, 3).present);
    EXPECT_FLOAT_EQ(t.at(2, 3, 9, 2, 5).min, 0.95f);
    GraphAnchor missing = t.at(1, 0, 0, 0);
    EXPECT_FALSE(missing.present);
    EXPECT_EQ(missing.min, 0.0f);
    EXPECT_EQ(missing.max, 0.0f);
}

TEST(GraphAnchors, ScopeChoosesEraAndPool)
{
    GraphAnchorTable t;
    t.put(1, 0, 0, 0, 0, {0.1f, 0.2f, 5, true});
    t.put(1, 0, 7, 0, 0, {0.3f, 0.4f, 5, true});
    t.put(1, 4, 7, 0, 0, {0.5f, 0.6f, 5, true});
    EXPECT_FLOAT_EQ(scopedAnchor(t, 1, 0, 4, 7, 0).min, 0.1f);
    EXPECT_FLOAT_EQ(scopedAnchor(t, 1, 1, 4, 7, 0).min, 0.3f);
    EXPECT_FLOAT_EQ(scopedAnchor(t, 1, 2, 4, 7, 0).min, 0.5f);
    EXPECT_FALSE(scopedAnchor(t, 1, 2, 5, 7, 0).present);
}

TEST(GraphAnchors, LoadGivesZeroForAMissingFileAndOneForAOneRowFile)
{
    hlxtest::TempDir dir;
    std::string saved = nb_data_loc;
    nb_data_loc = dir.str();
    EXPECT_EQ(LoadAnchorsCSV(), 0);
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());

    dir.write("dat/graph_anchors.csv", "profile,era,pool,metric,position,min,max,count\n3,0,0,3,0,0.01,0.15,9\n");
    EXPECT_EQ(LoadAnchorsCSV(), 1);
    EXPECT_FLOAT_EQ(gGraphAnchors.at(3, 0, 0, 3).max, 0.15f);

    dir.write("dat/graph_anchors.csv", "profile,era,pool,metric,position,min,max,count\n");
    EXPECT_EQ(LoadAnchorsCSV(), 0);
    EXPECT_FALSE(gGraphAnchors.at(3, 0, 0, 3).present);
    nb_data_loc = saved;
}

// Every key of a new table, and of a table loaded again, is a missing anchor
// unless the latest load gave it: nothing of an earlier load remains.
TEST(GraphAnchors, NewAndReloadedTablesHoldOnlyTheLatestLoad)
{
    GraphAnchorTable t;
    auto presentKeys = [&t] {
        int n = 0;
        for (int profile = 0; profile < GraphAnchorTable::kProfiles; ++profile)
            for (int era = 0; era < GraphAnchorTable::kEras; ++era)
                for (int pool = 0; pool < GraphAnchorTable::kPools; ++pool)
                    for (int metric = 0; metric < GraphAnchorTable::metricsOf(profile); ++metric)
                        for (int position = 0; position < (profile == 2 ? GraphAnchorTable::kPositions : 1);
                             ++position) {
                            const GraphAnchor a = t.at(profile, era, pool, metric, position);
                            if (a.present || a.min != 0.0f || a.max != 0.0f || a.count != 0)
                                ++n;
                        }
        return n;
    };
    EXPECT_EQ(presentKeys(), 0);
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(loadGraphAnchors(t, "profile,era,pool,metric,position,min,max,count\n"
                                      "0,1,2,3,0,0.5,0.7,9\n2,19,12,2,5,1,2,3\n"),
                  2);
        EXPECT_EQ(presentKeys(), 2);
        EXPECT_EQ(loadGraphAnchors(t, "profile,era,pool,metric,position,min,max,count\n1,0,0,0,0,1,2,3\n"), 1);
        EXPECT_EQ(presentKeys(), 1);
        EXPECT_FALSE(t.at(0, 1, 2, 3).present);
        EXPECT_EQ(t.at(2, 19, 12, 2, 5).count, 0);
    }
}
