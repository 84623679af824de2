// The league cluster's layout: line counts, read back, bounds of the header.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "datagen/lib/packet.h"
#include "leaguedata/formats/leaguecluster.h"
#include "leaguedata/formats/lines.h"
#include "platform/runtime_error.h"
#include "platform/textvalue.h"
#include "support/casename.h"

namespace {

long long lineCount(const std::string& bytes)
{
    long long n = 0;
    for (char c : bytes)
        n += c == '\n';
    return n;
}

struct CountCase {
    int teams, brLimit, prLimit, rotation;
    long long lines;
};

class LeagueClusterCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(LeagueClusterCount, GeneratedClusterHasTheLinesOfItsCounts)
{
    const CountCase& c = GetParam();
    datagen::PacketOptions o;
    o.teams = c.teams;
    o.brLimit = c.brLimit;
    o.prLimit = c.prLimit;
    o.rotation = c.rotation;
    const auto g = datagen::generatePacket(o);
    EXPECT_EQ(lineCount(g.cluster), c.lines);
    EXPECT_EQ(leagueClusterLineCount(c.teams, c.brLimit, c.prLimit, static_cast<long long>(c.teams) * c.rotation),
              c.lines);
}

// 270 + 24T + T(4601 + 1017B + 855P) + the rotation sizes
INSTANTIATE_TEST_SUITE_P(ClusterCounts, LeagueClusterCount,
                         ::testing::Values(CountCase{1, 0, 0, 3, 6770}, CountCase{2, 0, 0, 11, 270 + 48 + 2 * 6473 + 22},
                                           CountCase{24, 21, 17, 5, 270 + 576 + 24 * (4601 + 22374 + 15390) + 120},
                                           CountCase{3, 10, 8, 0, 270 + 72 + 3 * (4601 + 11187 + 7695)}),
                         hlxtest::casesNamedBy([](const CountCase& c) {
                             return "teams" + std::to_string(c.teams) + "_br" + std::to_string(c.brLimit) + "_pr" +
                                    std::to_string(c.prLimit) + "_rotation" + std::to_string(c.rotation);
                         }));

// The cluster the reader reads, written again from what it read: its
// header, league and team blocks (each block's password the packet's) and
// the integrity tag.
std::string writtenAgain(LeagueClusterReader& r, const datagen::GeneratedPacket& g)
{
    LeagueData d;
    LeagueClusterWriter w;
    r.readHeader(d);
    r.readLeague(d);
    w.writeHeader(d);
    w.writeLeague(d);
    for (long t = 1; t <= d.gNumTeams; ++t) {
        const std::string password = r.readTeamBlock(d, t);
        EXPECT_EQ(password, g.passwords[static_cast<size_t>(t)]);
        w.writeTeamBlock(d, t, password);
    }
    const std::string tag = r.readLine();
    EXPECT_EQ(tag, kIntegrityTag);
    w.writeLine(tag);
    return std::string(w.bytes());
}

// A packet of 3 teams of 6 batter and 5 pitcher slots.
datagen::GeneratedPacket smallPacket()
{
    datagen::PacketOptions o;
    o.teams = 3;
    o.brLimit = 5;
    o.prLimit = 4;
    return datagen::generatePacket(o);
}

TEST(LeagueCluster, ReadBackGivesTheBlocksAsWritten)
{
    const auto g = smallPacket();
    LeagueClusterReader r(g.cluster);
    EXPECT_EQ(writtenAgain(r, g), g.cluster);
    EXPECT_EQ(r.linesRead(), lineCount(g.cluster));
}

// A feed of the bytes handed out at most `step` bytes at a time.
PieceFeed feedOf(const std::string& bytes, size_t step)
{
    return PieceFeed([&bytes, step, at = size_t{0}](char* to, size_t size) mutable {
        const size_t n = std::min({size, step, bytes.size() - at});
        bytes.copy(to, n, at);
        at += n;
        return n;
    });
}

// Read from a feed a quarter megabyte at a time, the pieces ending within
// rows of numbers, texts and the team blocks (clusters of several seeds, so
// that the ends fall elsewhere in each): the same blocks as read whole, and
// the lines counted over all the pieces.
TEST(LeagueCluster, ReadInPiecesGivesTheBlocksAsWritten)
{
    for (uint64_t seed : {1u, 2u, 3u}) {
        datagen::PacketOptions o;
        o.teams = 6;
        o.seed = seed;
        const auto g = datagen::generatePacket(o);
        ASSERT_GT(g.cluster.size(), size_t{4} << 18);
        for (size_t step : {size_t{4093}, size_t{1} << 20}) {
            PieceFeed feed = feedOf(g.cluster, step);
            LeagueClusterReader r(feed);
            EXPECT_TRUE(writtenAgain(r, g) == g.cluster) << seed << " by " << step;
            EXPECT_EQ(r.linesRead(), lineCount(g.cluster));
        }
    }
}

// Rows of singles and of whole numbers read from a feed that hands out a few
// bytes at a time, so that every line of them crosses a piece end: the
// values of their lines, in order, and every line counted. A row that runs
// past the array's bounds takes the lines within them, then raises run-time
// error 9 where the bounds end.
TEST(LeagueCluster, RowsReadAcrossPieceEndsAndUpToTheirBounds)
{
    const std::string bytes = " .25 \r\n 1.5E+10 \r\n-3 \r\n 0 \r\n 7\r\n 105.75 \r\n"
                              " 12 \r\n-4\r\n 0 \r\n 99999 \r\n 6 \r\n 1 \r\n 2 \r\n 3 \r\n 4 \r\n";
    for (size_t step : {size_t{1}, size_t{3}, size_t{5}, size_t{1} << 20}) {
        SCOPED_TRACE(step);
        PieceFeed feed = feedOf(bytes, step);
        LeagueClusterReader r(feed);
        SglArray<2> singles{ArrayBounds{1, 2}, ArrayBounds{1, 6}};
        I32Array<3> wholes{ArrayBounds{0, 1}, ArrayBounds{0, 1}, ArrayBounds{0, 5}};
        I16Array<1> shorts{ArrayBounds{1, 2}};
        r.numRow(singles, 1, 6, 2L);
        EXPECT_EQ(r.linesRead(), 6);
        const std::vector<float> singlesRead = {0.25f, 1.5e10f, -3.0f, 0.0f, 7.0f, 105.75f};
        for (long k = 1; k <= 6; ++k) {
            EXPECT_EQ(singles.get(2L, k), singlesRead[static_cast<size_t>(k - 1)]) << k;
            EXPECT_EQ(singles.get(1L, k), 0.0f) << k;
        }
        r.numRow(wholes, 1, 5, 1L, 0L);
        EXPECT_EQ(r.linesRead(), 11);
        const std::vector<int32_t> wholesRead = {0, 12, -4, 0, 99999, 6};
        for (long k = 0; k <= 5; ++k)
            EXPECT_EQ(wholes.get(1L, 0L, k), wholesRead[static_cast<size_t>(k)]) << k;
        // past the upper bound: the two lines within it, then error 9
        try {
            r.numRow(shorts, 1, 3);
            ADD_FAILURE();
        } catch (const RunTimeError& err) {
            EXPECT_EQ(err.number, kErrSubscript);
        }
        EXPECT_EQ(r.linesRead(), 13);
        EXPECT_EQ(shorts.get(1L), 1);
        EXPECT_EQ(shorts.get(2L), 2);
        EXPECT_EQ(r.readLine(), " 3 ");
    }
}

// A cluster cut short fails where it ends, read whole or in pieces, after
// the same lines.
TEST(LeagueCluster, ClusterCutShortFailsAtItsEndInPiecesAsWhole)
{
    datagen::PacketOptions o;
    o.teams = 4;
    const auto g = datagen::generatePacket(o);
    for (size_t keep : {g.cluster.size() / 3, g.cluster.size() - 40}) {
        const std::string cut = g.cluster.substr(0, keep);
        long long lines[2] = {-1, -1};
        for (int pieces = 0; pieces < 2; ++pieces) {
            PieceFeed feed = feedOf(cut, 10007);
            std::optional<LeagueClusterReader> r;
            if (pieces)
                r.emplace(feed);
            else
                r.emplace(std::string_view(cut));
            LeagueData d;
            try {
                r->readHeader(d);
                r->readLeague(d);
                for (long t = 1; t <= d.gNumTeams; ++t)
                    r->readTeamBlock(d, t);
                r->readLine();
                ADD_FAILURE() << "read past its end";
            } catch (const RunTimeError& e) {
                EXPECT_EQ(e.number, kErrInputPastEnd);
            }
            lines[pieces] = r->linesRead();
        }
        EXPECT_EQ(lines[0], lines[1]) << keep;
        // every line it holds, the last one without its ending too
        EXPECT_EQ(lines[0], lineCount(cut) + (cut.back() == '\n' ? 0 : 1)) << keep;
    }
}

TEST(LeagueCluster, CountsBeyondTheArraysAreRefusedBeforeTheLeagueBlock)
{
    const char* counts[][3] = {{"25", "21", "17"}, {"24", "22", "17"}, {"24", "21", "18"},
                               {"0", "21", "17"},  {"-1", "5", "5"},   {"2", "-1", "5"}};
    for (auto& c : counts) {
        std::string bytes = "R1\r\n1:2027\r\n 1 \r\nv7_dat=0\r\n 162 \r\n 0 \r\n";
        bytes += std::string(c[0]) + "\r\n" + c[1] + "\r\n" + c[2] + "\r\n";
        LeagueData d;
        LeagueClusterReader r(bytes);
        r.readHeader(d);
        try {
            r.readLeague(d);
            ADD_FAILURE() << c[0] << " " << c[1] << " " << c[2];
        } catch (const RunTimeError& e) {
            EXPECT_EQ(e.number, kErrSubscript);
            EXPECT_EQ(r.linesRead(), 9);
        }
    }
}

TEST(LeagueCluster, RotationSizePastItsBoundIsRefused)
{
    datagen::PacketOptions o;
    o.teams = 1;
    o.brLimit = 0;
    o.prLimit = 0;
    auto g = datagen::generatePacket(o);
    LeagueData d;
    LeagueClusterReader header(g.cluster);
    header.readHeader(d);
    header.readLeague(d);
    // the rotation size is the 11th line of the team block
    std::string bytes = g.cluster;
    size_t at = 0;
    for (long long i = 0; i < header.linesRead() + 10; ++i)
        at = bytes.find("\r\n", at) + 2;
    bytes.replace(at, bytes.find("\r\n", at) - at, " 12 ");
    LeagueData e;
    LeagueClusterReader r(bytes);
    r.readHeader(e);
    r.readLeague(e);
    try {
        r.readTeamBlock(e, 1);
        ADD_FAILURE();
    } catch (const RunTimeError& err) {
        EXPECT_EQ(err.number, kErrSubscript);
    }
}

// A number line read by the cluster reader gives what the general number
// reader makes of the whole line, in each kind, and the reader goes on with
// the line after it.
TEST(LeagueCluster, NumberLinesReadAsTheGeneralReaderReadsThem)
{
    const char* lines[] = {" 12 ",       "-3",         " 12",        "\t7,8",     "  -0 ",       "12abc",
                           "12 abc",     "1234567890", "999999999",  "-999999999", "3.5",         " 2.5E+3 ",
                           "70000",      "-40000",     "12\n34",     "",           "-",           "  ",
                           "1,5",        "0012",       "1e2",        "\t-45\t"};
    for (const char* text : lines) {
        SCOPED_TRACE(text);
        const std::string line = text;
        const double general = formats::numberOfLine(line);
        const std::string bytes = line + "\r\n 77 \r\n";
        {
            LeagueClusterReader r(bytes);
            int32_t v = -1;
            r.num(v);
            EXPECT_EQ(v, toInt32(general));
            EXPECT_EQ(r.linesRead(), 1);
            EXPECT_EQ(r.readLine(), " 77 ");
        }
        if (general >= -32768.5 && general < 32767.5) {
            LeagueClusterReader r(bytes);
            int16_t v = -1;
            r.num(v);
            EXPECT_EQ(v, toInt16(general));
            EXPECT_EQ(r.readLine(), " 77 ");
        }
        {
            LeagueClusterReader r(bytes);
            float v = -1;
            r.num(v);
            EXPECT_EQ(v, static_cast<float>(general));
            EXPECT_EQ(r.readLine(), " 77 ");
        }
        if (!line.empty()) {
            // the last line of a cluster without its line end
            LeagueClusterReader r(line);
            int32_t v = -1;
            r.num(v);
            EXPECT_EQ(v, toInt32(general));
            EXPECT_THROW(r.readLine(), RunTimeError);
        }
    }
}

// Every element of the array a value of its own, from `seed`.
void fillLines(I16Array<4>& a, int seed)
{
    int16_t* p = a.row(a.lbound(4), a.ubound(4), a.lbound(1), a.lbound(2), a.lbound(3));
    for (size_t i = 0; i < a.size(); ++i)
        p[i] = static_cast<int16_t>((static_cast<int>(i) * 7 + seed) % 30000);
}

// A read into storage that starts as the live arrays but for the statistics
// lines, with the lines the cluster does not hold copied after its counts,
// leaves what a read over a whole copy of the live arrays leaves: staged
// storage holding other lines of the same bounds, storage of other bounds,
// and staged storage as fresh as it was made. The live lines are written
// ones, or (as a session starts) still all 0 as they were made: then the
// staged lines the cluster lacks are 0 too, stale staged lines cleared.
TEST(LeagueCluster, StagedReadCopiesOnlyTheStatLinesTheClusterLacks)
{
    const auto g = smallPacket();
    for (const bool freshLive : {false, true}) {
    SCOPED_TRACE(freshLive ? "live lines as made" : "live lines written");
    LeagueData live;
    live.gNumTeams = 20;
    live.brLimit = 21;
    live.prLimit = 17;
    if (!freshLive) {
        fillLines(live.gBatterStats, 1);
        fillLines(live.gPitcherStats1, 2);
        fillLines(live.gPitcherStats2, 3);
    }
    EXPECT_EQ(live.gBatterStats.knownZero(), freshLive);
    const auto readBlocks = [&](LeagueClusterReader& r, LeagueData& d) {
        for (long t = 1; t <= d.gNumTeams; ++t)
            r.readTeamBlock(d, t);
        EXPECT_EQ(r.readLine(), kIntegrityTag);
    };
    LeagueData whole = live;
    {
        LeagueClusterReader r(g.cluster);
        r.readHeader(whole);
        r.readLeague(whole);
        readBlocks(r, whole);
    }
    for (const char* storage : {"same bounds", "other bounds", "fresh"}) {
        SCOPED_TRACE(storage);
        const bool sameBounds = std::string(storage) == "same bounds";
        LeagueData staged;
        if (sameBounds) {
            fillLines(staged.gBatterStats, 11);
            fillLines(staged.gPitcherStats1, 12);
            fillLines(staged.gPitcherStats2, 13);
        } else if (std::string(storage) == "other bounds") {
            staged.gBatterStats.dim(2, 24, 21, 285);
            staged.gPitcherStats1.dim(1, 25, 17, 207);
            staged.gPitcherStats2.erase();
        }
        copyAllButStatLines(staged, live);
        LeagueClusterReader r(g.cluster);
        r.readHeader(staged);
        r.readLeague(staged);
        copyStatLinesNotInCluster(staged, live);
        readBlocks(r, staged);
        for (auto lines : {&LeagueData::gBatterStats, &LeagueData::gPitcherStats1, &LeagueData::gPitcherStats2}) {
            for (int i = 1; i <= 4; ++i) {
                EXPECT_EQ((staged.*lines).lbound(i), (whole.*lines).lbound(i));
                EXPECT_EQ((staged.*lines).ubound(i), (whole.*lines).ubound(i));
            }
            EXPECT_TRUE((staged.*lines).raw() == (whole.*lines).raw());
        }
        EXPECT_EQ(staged.gNumTeams, 3);
        EXPECT_EQ(staged.gTeamName.raw(), whole.gTeamName.raw());
        if (freshLive) // the lines the cluster lacks: 0, stale ones cleared
            EXPECT_EQ(staged.gBatterStats.get(0, 7, 2, 4), 0);
        else
            EXPECT_NE(staged.gBatterStats.get(0, 7, 2, 4), 0);
    }
    }
}

} // namespace
