#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "frame/globals.h"
#include "kit/msgbox.h"
#include "engines/stats/atindex_lines.h"
#include "engines/stats/pitchline.h"
#include "league_model.h"
#include "manager_team.h"
#include "names.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/playerdb.h"
#include "leaguedata/playerdb_files.h"
#include "packet.h"
#include "platform/strings.h"
#include "leaguedata/statcluster.h"
#include "support/datafolder_cache.h"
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
            EXPECT_LE(d.gPitcherFat.get(t, s), 10.0f) << "10.0 is full strength";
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

// The teams' players are players of the data folder the league plays on, as
// its index (AT_INDEX.DB) and id structure give them: an id past the
// folder's last season made every read of the player's statistics fail, and
// a slot that named another player's season showed that player's baseline in
// the assessments. A packet's owner's team (the manager controls' roster)
// takes players every folder holds; the other teams' players past those.
TEST(LeagueModel, TeamsPlayersArePlayersOfTheirDataFolder)
{
    struct Case {
        datagen::DataFolderSize size;
        bool packet;
    };
    for (const Case c : {Case{datagen::DataFolderSize::Small, false}, Case{datagen::DataFolderSize::Small, true},
                         Case{datagen::DataFolderSize::Full, true}}) {
        const bool full = c.size == datagen::DataFolderSize::Full;
        SCOPED_TRACE(std::string(full ? "full" : "small") + (c.packet ? " packet" : " model"));
        datagen::DataFolderOptions fo;
        fo.size = c.size;
        fo.photos = false;
        nb_data_loc = full ? hlxtest::fullDataFolder() : hlxtest::cachedDataFolder(fo);
        ASSERT_GT(atIndexLoad(), 0);
        ASSERT_EQ(openReferenceDatabases(), 0);
        // sim id: last name, first name, era, pools
        std::map<int32_t, std::vector<std::string>> index;
        for (long i = 0; i <= gAtIndexLines.ubound(); ++i) {
            const std::vector<std::string> f = splitText(gAtIndexLines.get(i), ',');
            ASSERT_GE(f.size(), 8u) << gAtIndexLines.get(i);
            index[std::stoi(f[5])] = {f[0], f[1], f[2], f[7]};
        }

        LeagueData d;
        const int me = 2;
        if (c.packet) {
            datagen::PacketOptions po;
            po.teams = 12;
            po.seed = 11;
            po.myTeam = me;
            po.folder = {c.size, fo.seed};
            d = datagen::generatePacket(po).league;
        } else {
            LeagueModelOptions o{12, 21, 17, 11, me};
            o.folder = {c.size, fo.seed};
            fillLeagueModel(d, o);
        }
        std::set<int32_t> numbers;
        int slots = 0, repeated = 0;
        const auto check = [&](int t, int s, const std::string& name, int32_t number, int32_t id, int pool, int era,
                               bool pitcher) {
            SCOPED_TRACE("team " + std::to_string(t) + (pitcher ? " pitcher " : " batter ") + std::to_string(s));
            ASSERT_EQ(index.count(number), 1u) << number;
            const std::vector<std::string>& line = index[number];
            std::string plain = name;
            if (isCareerName(plain))
                plain.pop_back();
            EXPECT_EQ(plain, line[1] + " " + line[0]);
            EXPECT_EQ(era, std::stoi(line[2]));
            EXPECT_EQ(pool, std::stoi(line[3].substr(0, 2)));
            const std::vector<std::string> seasons = splitText(getRecStr(number, "FR"), ',');
            EXPECT_NE(std::find(seasons.begin(), seasons.end(), std::to_string(id)), seasons.end()) << id;
            EXPECT_EQ(db2Get(id, 506), number) << "the season's sim id";
            EXPECT_EQ(db2Get(id, 508), pool) << "the season's pool";
            if (c.packet && full) {
                EXPECT_EQ(number <= datagen::kSharedPlayers, t == me) << number;
            }
            ++slots;
            repeated += !numbers.insert(number).second;
        };
        for (int t = 1; t <= 12; ++t) {
            for (int s = 0; s <= 17; ++s)
                if (d.gPitcherName.get(t, s) != kOpenSlotName)
                    check(t, s, d.gPitcherName.get(t, s), d.gPitcherNumber.get(t, s), d.gPitcherDbId.get(t, s),
                          d.gPitcherPool.get(t, s), d.gPitcherEra.get(t, s), true);
            for (int s = 0; s <= 21; ++s)
                if (d.gBatterName.get(t, s) != kOpenSlotName)
                    check(t, s, d.gBatterName.get(t, s), d.gBatterNumber.get(t, s), d.gBatterDbId.get(t, s),
                          d.gBatterPool.get(t, s), d.gBatterEra.get(t, s), false);
        }
        EXPECT_GT(slots, 12 * 30);
        // the full folder has players enough for every slot once; a small one
        // lends its players to more than one team
        if (full) {
            EXPECT_EQ(repeated, 0);
        }
        if (c.packet) {
            EXPECT_EQ(d.gPitcherNumber.get(me, datagen::ManagerSlots::kCareerPitcher),
                      datagen::ManagerSlots::kCareerPitcherNumber);
        }
        closeReferenceDatabases();
    }
    nb_data_loc.clear();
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

// The owner's sim alert reads as a host's alert does once the window puts its
// number before it ("1- ..."): its own separator, then the most tired
// pitcher of his staff by name and his fatigue level, and no other alert.
TEST(LeagueModel, OwnersSimAlertNamesHisMostTiredPitcher)
{
    for (const uint64_t seed : {8u, 31u}) {
        LeagueData d;
        createLeagueArrays(d);
        fillLeagueModel(d, LeagueModelOptions{6, 21, 17, seed, 2});
        const std::string alert = d.gSimAlert.get(1);
        SCOPED_TRACE(alert);
        ASSERT_EQ(alert.rfind("- ", 0), 0u);
        float least = 99;
        for (int s = 0; s <= d.prLimit; ++s)
            if (d.gPitcherName.get(d.gMyTeam, s) != "OPEN")
                least = std::min(least, d.gPitcherFat.get(d.gMyTeam, s));
        bool named = false;
        for (int s = 0; s <= d.prLimit; ++s)
            if (d.gPitcherName.get(d.gMyTeam, s) != "OPEN" && d.gPitcherFat.get(d.gMyTeam, s) == least)
                named = named || alert.find(" " + datagen::plainName(d.gPitcherName.get(d.gMyTeam, s)) + " ") !=
                                     std::string::npos;
        EXPECT_TRUE(named) << "the most tired pitcher (" << least << ") is not named";
        char level[16];
        std::snprintf(level, sizeof level, "%.2f", static_cast<double>(least));
        EXPECT_NE(alert.find(std::string("fatigue level of ") + level + " "), std::string::npos);
        for (int i = 2; i <= 20; ++i)
            EXPECT_EQ(d.gSimAlert.get(i), "") << i;
    }
}

TEST(LeagueModel, OwnersPitchersHaveASeasonLineThatAddsUp)
{
    // the plain model, and the owner's team as the manager controls get it,
    // each played up to the same day
    for (uint64_t seed : {1u, 7u, 42u, 101u, 202u, 303u}) {
        LeagueData d;
        LeagueModelOptions o{12, 21, 17, seed, 3};
        o.simDay = 120;
        if (seed > 100)
            o.managerTeam = 3;
        fillLeagueModel(d, o);
        const auto one = [&](int s, int k) { return static_cast<int>(d.gPitcherStats1.get(1, 3, s, k)); };
        const auto two = [&](int s, int k) { return static_cast<int>(d.gPitcherStats2.get(1, 3, s, k)); };
        int starters = 0, relievers = 0;
        for (int s = 0; s <= 17; ++s) {
            if (d.gPitcherName.get(3, s) == kOpenSlotName || one(s, 27) == 0)
                continue;
            SCOPED_TRACE("seed " + std::to_string(seed) + " slot " + std::to_string(s));
            const int hits = two(s, 12) + two(s, 14), starts = one(s, 28);
            if (one(s, 0) >= 150) {
                const double era = std::stod(pitcherEraText(d, 1, 3, s));
                const double oav = std::stod(pitcherOavText(d, 1, 3, s));
                EXPECT_GE(era, 1.0);
                EXPECT_LE(era, 8.0);
                EXPECT_GE(oav, 0.150); // a season's best hold batters to about .160
                EXPECT_LE(oav, 0.360);
                // (a fly-ball arm of fifty innings gives up a homer in four hits or five)
                EXPECT_LE(one(s, 6) * 4, hits) << "home runs";
            }
            EXPECT_EQ(one(s, 0), one(s, 121) + one(s, 133)) << "outs as starter and reliever";
            const double ipPerStart = starts > 0 ? one(s, 121) / 3.0 / starts : 0;
            // a starter starts most of his games; a reliever may make a spot
            // start now and then (a double-header's second game, a turn whose
            // man is not rested: the owner's swingman alone on the owner's club)
            if (starts * 2 > one(s, 27)) {
                ++starters;
                EXPECT_LE(d.gPitcherPool.get(3, s), 2) << "a starter's pool";
                EXPECT_GE(ipPerStart, 4.0);
                // a workhorse of an era of complete games goes eight innings
                // and more a start (Catfish Hunter 1975: 328 in 39, 8.4)
                EXPECT_LE(ipPerStart, 8.5);
                EXPECT_LE(one(s, 25) + one(s, 26), starts) << "decisions";
            } else {
                ++relievers;
                if (o.managerTeam == 3 && s != datagen::ManagerSlots::kSwingman) {
                    EXPECT_EQ(starts, 0);
                }
                if (starts == 0) {
                    EXPECT_EQ(one(s, 121), 0);
                }
                if (o.managerTeam == 3 && s == datagen::ManagerSlots::kNoOutReliever) {
                    // the owner's arm who came in once and got nobody out
                    EXPECT_EQ(one(s, 27), 1);
                    EXPECT_EQ(one(s, 0), 0);
                    EXPECT_GT(one(s, 3), 0) << "earned runs";
                } else if (o.managerTeam == 3 && s == datagen::ManagerSlots::kMopUp) {
                    // the owner's mop-up man pitches at home alone: half the games
                    EXPECT_GE(one(s, 27), 5) << "games";
                } else {
                    EXPECT_GE(one(s, 27), 10) << "games";
                }
            }
            EXPECT_LE(one(s, 29), starts) << "complete games";
            EXPECT_LE(one(s, 30), one(s, 29)) << "shutouts";
            EXPECT_LE(two(s, 20), starts) << "quality starts";

            // the split blocks: each pair (home and road, left and right,
            // bases empty and men on, starter and reliever, the halves) adds
            // up to the line; the extra-base hits are some of the hits
            const int atBats = two(s, 11) + two(s, 13);
            EXPECT_EQ(one(s, 1), hits);
            for (int first : {40, 64, 88, 112, 136}) {
                SCOPED_TRACE("blocks " + std::to_string(first) + " and " + std::to_string(first + 12));
                const auto both = [&](int k) { return one(s, first + k) + one(s, first + 12 + k); };
                EXPECT_EQ(both(0), atBats);
                EXPECT_EQ(both(1), hits);
                EXPECT_EQ(both(4), one(s, 6)) << "home runs";
                EXPECT_EQ(both(5), one(s, 4)) << "walks";
                EXPECT_EQ(both(6), one(s, 5)) << "strikeouts";
                EXPECT_EQ(both(7), one(s, 7)) << "hit batters";
                EXPECT_EQ(both(9), one(s, 0)) << "outs";
                for (int b : {first, first + 12}) {
                    // every at-bat ended in a hit, a strikeout or a ball in play
                    EXPECT_GE(one(s, b), one(s, b + 1) + one(s, b + 6));
                    EXPECT_LE(one(s, b + 2) + one(s, b + 3) + one(s, b + 4), one(s, b + 1));
                    if (one(s, b) >= 100) {
                        const double sideOav = static_cast<double>(one(s, b + 1)) / one(s, b);
                        // a good arm holds a .250 league to .210; his split of
                        // a hundred at-bats falls under .120 (11 hits or fewer)
                        // one time in 150, and the suite weighs up to 6 seeds x
                        // 18 arms x 10 blocks = 1,080 splits. Under .035 is at
                        // most 2.0e-7 a split (100 at-bats: 3 hits or fewer; it
                        // is smaller at every larger count), 2.2e-4 for them all:
                        // under one in a thousand
                        EXPECT_GE(sideOav, 0.035) << "block " << b;
                        // (a hundred at-bats of one split: a poor arm's reaches .450)
                        EXPECT_LE(sideOav, 0.450) << "block " << b;
                    }
                }
            }
            // table 2 and the home figures are the blocks' own
            EXPECT_EQ(two(s, 7), one(s, 40));
            EXPECT_EQ(two(s, 8), one(s, 41));
            EXPECT_EQ(two(s, 9), one(s, 52));
            EXPECT_EQ(two(s, 10), one(s, 53));
            EXPECT_EQ(two(s, 11), one(s, 64));
            EXPECT_EQ(two(s, 12), one(s, 65));
            EXPECT_EQ(two(s, 13), one(s, 76));
            EXPECT_EQ(two(s, 14), one(s, 77));
            EXPECT_EQ(two(s, 0), one(s, 133)) << "relief outs";
            EXPECT_EQ(one(s, 35), one(s, 49)) << "home outs";
            EXPECT_EQ(one(s, 37), one(s, 44)) << "home runs at home";
            EXPECT_LE(one(s, 38), one(s, 3)) << "earned runs at home";
            EXPECT_LE(two(s, 38), one(s, 3)) << "earned runs in relief";
            EXPECT_LE(two(s, 2), two(s, 1)) << "hits with runners in scoring position";
            EXPECT_LE(two(s, 1), one(s, 100)) << "at-bats with runners in scoring position";
            if (one(s, 27) == starts) {
                EXPECT_EQ(two(s, 38), 0) << "no game in relief";
            }
            if (starts == 0) {
                EXPECT_EQ(two(s, 38), one(s, 3)) << "no start";
            }
        }
        EXPECT_GE(starters, 3);
        EXPECT_GE(relievers, 4);
    }
}

TEST(LeagueModel, OwnersBattersHaveASeasonLineThatAddsUp)
{
    LeagueData d;
    LeagueModelOptions o{12, 21, 17, 9, 2};
    o.simDay = 120;
    fillLeagueModel(d, o);
    const auto st = [&](int s, int k) { return static_cast<int>(d.gBatterStats.get(1, 2, s, k)); };
    int regulars = 0;
    for (int s = 0; s <= 21; ++s) {
        SCOPED_TRACE("slot " + std::to_string(s));
        const int ab = st(s, 0), h = st(s, 1);
        if (ab >= 200) {
            ++regulars;
            EXPECT_GE(h * 1000, ab * 180);
            EXPECT_LE(h * 1000, ab * 380);
            EXPECT_LT(st(s, 6), h) << "home runs";
        }
        EXPECT_LE(st(s, 4) + st(s, 5) + st(s, 6), h);
        EXPECT_EQ(st(s, 101), h + st(s, 4) + st(s, 5) * 2 + st(s, 6) * 3) << "total bases";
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
    EXPECT_GE(regulars, 8) << "the regulars at every position";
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
