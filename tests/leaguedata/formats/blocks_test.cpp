// The block layouts the file formats share: the team file and the league
// cluster open with the same league lines, and a team's statistics and
// records pass from a league cluster through the stat cluster unchanged.
#include <gtest/gtest.h>

#include <string>

#include "datagen/lib/packet.h"
#include "leaguedata/formats/leaguecluster.h"
#include "leaguedata/formats/team_statistics_block.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/statcluster.h"
#include "leaguedata/teamfile.h"
#include "leaguedata/teamfile_fixture.h"
#include "support/casename.h"

namespace {

long long linesOf(std::string_view bytes)
{
    long long n = 0;
    for (char c : bytes)
        n += c == '\r';
    return n;
}

class LeagueLines : public ::testing::TestWithParam<hlxtest::TeamShape> {};

// Lines 1 to 4 (result set, sim date, today, version header), the five
// counts, then the league structure (121), the draft pick table (24 a team),
// the information, calendar and settings texts (120) and the 19 charter
// lines: 269 + 24T lines, the same bytes in both files.
TEST_P(LeagueLines, TeamFileAndLeagueClusterOpenWithTheSameLines)
{
    const hlxtest::TeamShape& shape = GetParam();
    LeagueData d;
    hlxtest::fillTeamElements(d, shape);
    const std::string header = teamFileVersionHeader("5:3:7:2:9:14");
    d.gVersionHeader = header;
    // a reserve name that reads back differently as a field and as a line
    d.gReserveAlias = "Reserves, \"B\" squad";
    const std::string teamFile = teamFileBytes(d, header);
    LeagueClusterWriter w;
    w.writeHeader(d);
    w.writeLeague(d);
    const std::string_view cluster = w.bytes();
    EXPECT_EQ(linesOf(cluster), 269 + 24LL * shape.teams);
    ASSERT_LT(cluster.size(), teamFile.size());
    EXPECT_EQ(std::string_view(teamFile).substr(0, cluster.size()), cluster);
    EXPECT_TRUE(cluster.ends_with("\r\nReserves, \"B\" squad\r\n"));

    // the team file keeps the reserve name as one field, the cluster as the line
    LeagueData fromTeamFile = d;
    parseTeamFile(teamFile, fromTeamFile);
    EXPECT_EQ(fromTeamFile.gReserveAlias, "Reserves");
    LeagueData fromCluster;
    const std::string clusterBytes(cluster);
    LeagueClusterReader r(clusterBytes);
    r.readHeader(fromCluster);
    r.readLeague(fromCluster);
    EXPECT_EQ(fromCluster.gReserveAlias, "Reserves, \"B\" squad");
    EXPECT_EQ(fromCluster.gNumTeams, shape.teams);
    EXPECT_EQ(fromCluster.brLimit, shape.brLimit);
    EXPECT_EQ(fromCluster.prLimit, shape.prLimit);
    EXPECT_EQ(fromCluster.gLgTeamCities, fromTeamFile.gLgTeamCities);
    EXPECT_EQ(r.linesRead(), linesOf(cluster));
}

INSTANTIATE_TEST_SUITE_P(Shapes, LeagueLines,
                         ::testing::Values(hlxtest::TeamShape{4, 5, 4, 2, 3}, hlxtest::TeamShape{24, 21, 17, 3, 5},
                                           hlxtest::TeamShape{1, 0, 0, 1, 0}),
                         hlxtest::casesNamedBy([](const hlxtest::TeamShape& s) {
                             return "teams" + std::to_string(s.teams) + "_br" + std::to_string(s.brLimit) + "_pr" +
                                    std::to_string(s.prLimit);
                         }));

// Every value of the shared team runs, as text in order.
struct Collect {
    std::string out;
    template <class A, class... I>
    void num(const A& a, I... idx)
    {
        out += std::to_string(a.get(idx...));
        out += ',';
    }
};

std::string teamRuns(const LeagueData& d, long t)
{
    Collect c;
    formats::seasonRecordLines(c, d, t);
    formats::teamStatisticsTables(c, d, t);
    formats::teamFieldingLines(c, d, t);
    formats::teamSplitLines(c, d, t);
    formats::monthlyStatisticsLines(c, d, t);
    formats::franchiseRecordLines(c, d, t);
    formats::headToHeadLines(c, d, t);
    return c.out;
}

TEST(TeamStatistics, LeagueClusterValuesPassThroughTheStatClusterUnchanged)
{
    datagen::PacketOptions o;
    o.teams = 3;
    o.brLimit = 5;
    o.prLimit = 4;
    const auto g = datagen::generatePacket(o);
    LeagueData d;
    LeagueClusterReader r(g.cluster);
    r.readHeader(d);
    r.readLeague(d);
    for (long t = 1; t <= d.gNumTeams; ++t)
        r.readTeamBlock(d, t);
    LeagueData back;
    parseStatCluster(statClusterBytes(d), back, ClusterReadMode::Strict);
    ASSERT_EQ(back.gNumTeams, 3);
    for (long t = 1; t <= 3; ++t) {
        SCOPED_TRACE(t);
        const std::string read = teamRuns(d, t);
        // the generated league fills these runs: not all zeros
        EXPECT_NE(read.find_first_not_of("0,"), std::string::npos);
        EXPECT_EQ(teamRuns(back, t), read);
        // and they are the generator's own values
        EXPECT_EQ(teamRuns(g.league, t), read);
    }
}

} // namespace
