#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "frame/globals.h"
#include "kit/msgbox.h"
#include "engines/stats/pitchline.h"
#include "league_model.h"
#include "manager_team.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/statcluster.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;

namespace {

TEST(LeagueModel, SameSeedGivesTheSameLeague)
{
    LeagueData a, b, c;
    fillLeagueModel(a, LeagueModelOptions{4, 21, 17, 99, 1});
    fillLeagueModel(b, LeagueModelOptions{4, 21, 17, 99, 1});
    fillLeagueModel(c, LeagueModelOptions{4, 21, 17, 100, 1});
    EXPECT_EQ(statClusterBytes(a), statClusterBytes(b));
    EXPECT_NE(statClusterBytes(a), statClusterBytes(c));
}

// The team totals are their players' lines summed, the playoffs' lines lie
// within the season's, and the records' splits add up to the record.
TEST(LeagueModel, TeamTotalsAndRecordsAgreeWithThePlayers)
{
    LeagueData d;
    createLeagueArrays(d);
    fillLeagueModel(d, LeagueModelOptions{8, 21, 17, 12, 1});
    int playoffTeams = 0;
    for (int t = 1; t <= d.gNumTeams; ++t) {
        for (int p = 1; p <= 2; ++p) {
            for (int k : {0, 1, 6, 38, 39, 101}) {
                int sum = 0;
                for (int s = 0; s <= d.brLimit; ++s)
                    sum += d.gBatterStats.get(p, t, s, k);
                EXPECT_EQ(d.gTeamBatting.get(p, t, k), sum) << p << " " << t << " " << k;
            }
            for (int k : {0, 1, 3}) {
                int sum = 0;
                for (int s = 0; s <= d.prLimit; ++s)
                    sum += d.gPitcherStats1.get(p, t, s, k);
                EXPECT_EQ(d.gTeamPitching1.get(p, t, k), sum) << p << " " << t << " " << k;
            }
            EXPECT_LE(d.gTeamBatting.get(p, t, 1), d.gTeamBatting.get(p, t, 0));
            EXPECT_LE(d.gTeamBatting.get(p, t, 39), d.gTeamBatting.get(p, t, 1));
            const int w = d.gTeamRecord.get(p, t, 1), l = d.gTeamRecord.get(p, t, 2);
            for (const std::vector<int>& parts : {std::vector<int>{23, 25}, std::vector<int>{29, 31, 33},
                                                  std::vector<int>{39, 41, 43, 45}, std::vector<int>{47, 49}}) {
                int sw = 0, sl = 0;
                for (int item : parts) {
                    sw += d.gTeamRecord.get(p, t, item);
                    sl += d.gTeamRecord.get(p, t, item + 1);
                }
                EXPECT_EQ(sw, w) << p << " " << t << " " << parts[0];
                EXPECT_EQ(sl, l) << p << " " << t << " " << parts[0];
            }
            for (int item : {4, 6, 12, 19, 21, 37}) {
                EXPECT_LE(d.gTeamRecord.get(p, t, item), w) << item;
                EXPECT_LE(d.gTeamRecord.get(p, t, item + 1), l) << item;
            }
            EXPECT_EQ(d.gTeamRecord.get(p, t, 8) > 0 && d.gTeamRecord.get(p, t, 9) > 0, false);
        }
        for (int s = 0; s <= d.brLimit; ++s)
            EXPECT_LE(d.gBatterStats.get(2, t, s, 1), d.gBatterStats.get(1, t, s, 1));
        playoffTeams += d.gTeamRecord.get(2, t, 1) + d.gTeamRecord.get(2, t, 2) > 0 || d.gTeamBatting.get(2, t, 0) > 0;
    }
    EXPECT_LE(playoffTeams, 4);
}

TEST(LeagueModel, ValuesStayWithinWhatTheLeagueHolds)
{
    LeagueData d;
    fillLeagueModel(d, LeagueModelOptions{24, 21, 17, 5, 3});
    EXPECT_EQ(d.gNumTeams, 24);
    EXPECT_EQ(d.gMyTeamName, d.gTeamName.get(3));
    int open = 0, career = 0;
    for (int t = 1; t <= 24; ++t) {
        for (int s = 0; s <= 21; ++s) {
            const std::string& name = d.gBatterName.get(t, s);
            open += name == kOpenSlotName;
            career += isCareerName(name);
            if (name != kOpenSlotName) {
                EXPECT_GE(d.gBatterPool.get(t, s), 6);
                EXPECT_LE(d.gBatterPool.get(t, s), 12);
            }
            EXPECT_GE(d.gBatterEra.get(t, s), 1);
            EXPECT_LE(d.gBatterEra.get(t, s), 19);
            EXPECT_LE(d.gBatterContract.get(t, 1, s), d.gBatterContract.get(t, 0, s));
            EXPECT_EQ(name.find(','), std::string::npos);
            EXPECT_EQ(d.gBatterBats.get(t, s).find(','), std::string::npos);
        }
        for (int s = 0; s <= 17; ++s) {
            if (d.gPitcherName.get(t, s) != kOpenSlotName) {
                EXPECT_GE(d.gPitcherPool.get(t, s), 1);
                EXPECT_LE(d.gPitcherPool.get(t, s), 4);
            }
            EXPECT_GE(d.gPitcherFat.get(t, s), 6.0f);
            EXPECT_LE(d.gPitcherFat.get(t, s), 13.0f);
        }
        // the texts read as fields hold no comma and start with no quote
        for (const std::string& f : {d.gTeamName.get(t), d.gTeamOwnership.get(t), d.gTeamDraftSeed.get(t)}) {
            EXPECT_EQ(f.find(','), std::string::npos) << f;
            EXPECT_NE(f.rfind('"', 0), 0u) << f;
        }
    }
    EXPECT_GT(open, 0);
    EXPECT_GT(career, 0);
}

// A league on a small data folder names only players that folder holds: an
// id past its last season made every read of the player's statistics fail.
TEST(LeagueModel, PlayerIdsStayInsideTheDataFolder)
{
    LeagueData d;
    LeagueModelOptions o{24, 21, 17, 7, 1};
    o.dbIds = 1600;
    fillLeagueModel(d, o);
    int32_t highest = 0;
    for (int t = 1; t <= 24; ++t) {
        for (int s = 0; s <= 21; ++s)
            highest = std::max(highest, d.gBatterDbId.get(t, s));
        for (int s = 0; s <= 17; ++s)
            highest = std::max(highest, d.gPitcherDbId.get(t, s));
    }
    EXPECT_GT(highest, 1000);
    EXPECT_LE(highest, 1600);
}

TEST(LeagueModel, OwnerSettingsAgreeWithEachOther)
{
    LeagueData d;
    fillLeagueModel(d, LeagueModelOptions{12, 21, 17, 8, 2});
    for (int s = 0; s <= 21; ++s) {
        const std::string& tag = d.gSlotTag.get(s);
        if (d.gRosterSubEnabled.get(s) == 1) {
            // "Y" + "/c/" + three-digit steal frequency
            ASSERT_EQ(tag.size(), 7u) << tag;
            EXPECT_EQ(tag[0], 'Y');
            EXPECT_EQ(tag[2] - '0', d.gRosterSubCondition.get(s));
            EXPECT_EQ(std::stoi(tag.substr(4)), d.gRosterStealFrequency.get(s));
        } else {
            EXPECT_EQ(tag, "N");
        }
        EXPECT_EQ(d.gRosterStealFrequency.get(s) % 5, 0);
        std::string digits;
        for (int pos = 2; pos <= 9; ++pos)
            if (d.gBatterPosPermit.get(s, pos) == 1)
                digits += static_cast<char>('0' + pos);
        EXPECT_EQ(d.gBatterSubText.get(s), digits);
    }
    for (int s = 0; s <= 17; ++s)
        EXPECT_EQ(d.gRosterPitcherStartOk.get(s), d.gRosterPitcherTable.get(s, 5));
    for (int t = 1; t <= 12; ++t) {
        EXPECT_GE(d.gRotationSize.get(t), 3);
        EXPECT_LE(d.gRotationSize.get(t), 11);
        for (int i = 1; i <= d.gRotationSize.get(t); ++i)
            EXPECT_LE(d.gRotation.get(t, i), 17);
    }
    for (int plan = 0; plan <= 12; ++plan)
        for (int o = 1; o <= 9; ++o) {
            EXPECT_LE(d.gLineupPlanSlot.get(plan, o), 21);
            EXPECT_GE(d.gLineupPlanSlot.get(plan, o), 0);
        }
    EXPECT_EQ(d.gLeagueSetting.get(1).find(",,"), std::string::npos);
    EXPECT_GE(d.gSuppAccount, 0.0f);
}

TEST(LeagueModel, OwnersPitchersHaveASeasonLineThatAddsUp)
{
    // the plain model, and the owner's team as the manager controls get it
    // (its pools drawn again afterwards)
    for (uint64_t seed : {1u, 7u, 42u, 101u, 202u, 303u}) {
        LeagueData d;
        fillLeagueModel(d, LeagueModelOptions{12, 21, 17, seed, 3});
        if (seed > 100)
            datagen::fillManagerTeam(d, 3, seed);
        const auto one = [&](int s, int k) { return static_cast<int>(d.gPitcherStats1.get(1, 3, s, k)); };
        const auto two = [&](int s, int k) { return static_cast<int>(d.gPitcherStats2.get(1, 3, s, k)); };
        int starters = 0, relievers = 0;
        for (int s = 0; s <= 17; ++s) {
            if (d.gPitcherName.get(3, s) == kOpenSlotName)
                continue;
            SCOPED_TRACE("seed " + std::to_string(seed) + " slot " + std::to_string(s));
            const double era = std::stod(pitcherEraText(d, 1, 3, s));
            const double oav = std::stod(pitcherOavText(d, 1, 3, s));
            EXPECT_GE(era, 2.0);
            EXPECT_LE(era, 6.0);
            EXPECT_GE(oav, 0.200);
            EXPECT_LE(oav, 0.300);
            const int hits = two(s, 12) + two(s, 14), starts = one(s, 28);
            EXPECT_LE(one(s, 6) * 5, hits) << "home runs";
            EXPECT_EQ(one(s, 0), one(s, 121) + one(s, 133)) << "outs as starter and reliever";
            const double ipPerStart = starts > 0 ? one(s, 121) / 3.0 / starts : 0;
            if (d.gPitcherPool.get(3, s) <= 2) {
                ++starters;
                EXPECT_GT(starts, 0);
                EXPECT_GE(ipPerStart, 4.0);
                EXPECT_LE(ipPerStart, 8.0);
                EXPECT_LE(one(s, 25) + one(s, 26), starts) << "decisions";
            } else {
                ++relievers;
                EXPECT_EQ(starts, 0);
                EXPECT_EQ(one(s, 121), 0);
            }
            EXPECT_LE(one(s, 29), starts) << "complete games";
            EXPECT_LE(one(s, 30), one(s, 29)) << "shutouts";
            EXPECT_LE(two(s, 20), starts) << "quality starts";
        }
        EXPECT_GT(starters, 0);
        EXPECT_GT(relievers, 0);
    }
}

TEST(LeagueModel, OwnersBattersHaveASeasonLineThatAddsUp)
{
    LeagueData d;
    fillLeagueModel(d, LeagueModelOptions{12, 21, 17, 9, 2});
    const auto st = [&](int s, int k) { return static_cast<int>(d.gBatterStats.get(1, 2, s, k)); };
    for (int s = 0; s <= 21; ++s) {
        SCOPED_TRACE("slot " + std::to_string(s));
        const int ab = st(s, 0), h = st(s, 1);
        ASSERT_GT(ab, 0);
        EXPECT_GE(h * 1000, ab * 199);
        EXPECT_LE(h * 1000, ab * 331);
        EXPECT_LT(st(s, 6), h) << "home runs";
        EXPECT_LE(st(s, 5) + st(s, 6), h);
        EXPECT_GE(st(s, 101), h + st(s, 5) * 2 + st(s, 6) * 3) << "total bases";
        EXPECT_EQ(st(s, 89) + st(s, 91), ab);
        EXPECT_EQ(st(s, 90) + st(s, 92), h);
        EXPECT_LE(st(s, 47), st(s, 46));
        for (int block : {126, 136, 146, 156}) {
            EXPECT_LE(st(s, block + 1), st(s, block)) << "hits in block " << block;
            EXPECT_LE(st(s, block + 2) + st(s, block + 3) + st(s, block + 4), st(s, block + 1));
        }
        EXPECT_EQ(st(s, 126) + st(s, 136), ab);
        EXPECT_EQ(st(s, 146), st(s, 89));
    }
}

TEST(LeagueModel, FullSizeClusterWritesReadsAndWritesByteIdentical)
{
    hlxtest::TempDir tmp;
    nb_data_loc = tmp.str();
    gLeagueDir = "Leagues\\Full\\";
    fs::create_directories(tmp / "Leagues" / "Full");
    const fs::path cluster = tmp / "Leagues" / "Full" / "REMNANT.ORF";
    const fs::path backup = tmp / "Leagues" / "Full" / "REMNANT_BUF.ORF";

    LeagueData d;
    fillLeagueModel(d, LeagueModelOptions{24, 21, 17, 2024, 1});
    writeStatCluster(d);
    std::string first = hlxtest::readFile(cluster);
    long lines = 0;
    for (char c : first)
        lines += c == '\n';
    EXPECT_EQ(lines, 953163);
    EXPECT_EQ(hlxtest::readFile(backup), first);

    LeagueData again;
    readStatCluster(again);
    writeStatCluster(again);
    EXPECT_EQ(hlxtest::readFile(cluster), first);
    EXPECT_EQ(hlxtest::readFile(backup), first);
    EXPECT_EQ(again.gBatterStats.raw(), d.gBatterStats.raw());
    EXPECT_EQ(again.gPitcherSalary.raw(), d.gPitcherSalary.raw());
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
    nb_data_loc.clear();
    gLeagueDir.clear();
}

} // namespace
