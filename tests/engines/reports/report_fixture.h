#pragma once
// A hand-built league of eight teams for the printable reports, a league
// folder with its "Printables\" in a temporary data folder, and the golden
// files of the reports (written anew with HLX_UPDATE_GOLDEN=1).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "frame/globals.h"
#include "leaguedata/leaguearrays.h"
#include "support/tempdir.h"

namespace hlxtest {

// Eight teams: the season (period 1) with figures for every column and the
// cases the reports must print (529/2000, an ERA above 10, 1234 outs, OUER%
// 12.5 and 7.5, equal keys, names with "," and "*"); the playoffs (period 2)
// for teams 1 to 4 only. Standings: 20-10 and 10-5; 10-2 and 8-4; a leader
// with the smaller difference; two teams level on everything.
inline void fillReportLeague(LeagueData& d)
{
    createLeagueArrays(d);
    d.gNumTeams = 8;
    d.gPacketId = "2027.96";
    const char* names[9] = {"", "Boston Beaneaters", "Alpha, Inc.", "Chicago Colts", "Detroit Wolverines",
                            "Evansville River Rats", "Fort Wayne Kekiongas", "Zed*Stars", "Able Nine"};
    for (int t = 1; t <= 8; ++t) {
        d.gTeamName.set(t, std::string(names[t]));
        for (int p = 1; p <= 2; ++p) {
            if (p == 2 && t > 4)
                continue;
            const int k = p == 1 ? 1 : 10; // the playoffs hold a tenth of the season
            auto bat = [&](int n, int v) { d.gTeamBatting.set(p, t, n, v / k); };
            auto p1 = [&](int n, int v) { d.gTeamPitching1.set(p, t, n, v / k); };
            auto p2 = [&](int n, int v) { d.gTeamPitching2.set(p, t, n, v / k); };
            bat(0, 5400 + 37 * t);
            bat(1, 1380 + 23 * t);
            bat(2, 700 + 11 * t);
            bat(3, 660 + 10 * t);
            bat(4, 250 + t);
            bat(5, 30 + t);
            bat(6, 120 + 3 * t);
            bat(7, 500 + 9 * t);
            bat(8, 900 + 13 * t);
            bat(9, 80 + t);
            bat(10, 40 + t);
            bat(12, 30 + t);
            bat(13, 40 + t);
            bat(15, 50 + t);
            bat(16, 110 + t);
            bat(19, 90 + t);
            bat(29, 8 + t);
            bat(30, 50 + t);
            bat(32, 130 + 2 * t);
            bat(33, 45 + t);
            bat(38, 2700 + 20 * t);
            bat(39, 700 + 12 * t);
            bat(40, 60 + t);
            bat(46, 1300 + 5 * t);
            bat(47, 340 + 4 * t);
            bat(52, 200 + t);
            bat(53, 45 + t);
            for (int pos = 0; pos < 8; ++pos) {
                bat(55 + 2 * pos, 100 + 30 * pos + t);
                bat(56 + 2 * pos, 300 + 20 * pos + 2 * t);
                bat(81 + pos, 5 + pos + t % 3);
            }
            bat(89, 1500 + 10 * t);
            bat(90, 380 + 5 * t);
            bat(91, 3900 + 27 * t);
            bat(92, 1000 + 18 * t);
            bat(101, 2100 + 40 * t);
            bat(102, 3 + t);
            bat(104, t % 4);
            bat(105, t % 2);
            p1(0, 4350 + 3 * t);
            p1(1, 1400 + 20 * t);
            p1(2, 700 + 10 * t);
            p1(3, 640 + 9 * t);
            p1(4, 520 + 8 * t);
            p1(5, 950 + 12 * t);
            p1(6, 130 + 2 * t);
            p1(7, 40 + t);
            p1(8, 30 + t);
            p1(9, t);
            p1(10, 25 + t);
            p1(16, 300 + t);
            p1(17, 45 + t);
            p1(27, 450 + t);
            p1(28, 162);
            p1(29, 10 + t);
            p1(30, 5 + t);
            p1(31, 35 + t);
            p1(35, 2200 + t);
            p1(37, 70 + t);
            p1(38, 310 + 4 * t);
            p2(1, 1300 + 6 * t);
            p2(2, 350 + 3 * t);
            p2(7, 2800 + 10 * t);
            p2(8, 700 + 8 * t);
            p2(11, 2300 + 11 * t);
            p2(12, 600 + 7 * t);
            p2(13, 3100 + 13 * t);
            p2(14, 800 + 9 * t);
            p2(15, 15 + t);
            p2(16, 60 + t);
            p2(17, 140 + t);
            p2(18, 40 + t);
            p2(19, 38 + t);
            p2(20, 80 + t);
            p2(35, 120 + t);
            p2(36, 250 + t);
            p2(37, 10 + t);
            d.gTeamDer.set(p, t, 0.690f + 0.003f * static_cast<float>(t));
            for (int n = 30; n <= 39; ++n)
                d.gTeamDiagnostics.set(p, t, n, (n - 29) * 2 + t);
            d.gTeamExpWins.set(p, t, static_cast<int16_t>((80 + t) / k));
            d.gTeamExpLosses.set(p, t, static_cast<int16_t>((82 - t) / k));
            d.gTeamDoublePlays.set(p, t, (150 + t) / k);
            d.gTeamTriplePlays.set(p, t, t % 2);
            for (int item = 4; item <= 50; ++item)
                d.gTeamRecord.set(p, t, item, (item * 3 + t) % 17);
        }
    }
    // the cases
    d.gTeamBatting.set(1, 1, 0, 2000); // 529/2000: 0.2645 shown 0.264
    d.gTeamBatting.set(1, 1, 1, 529);
    d.gTeamBatting.set(1, 3, 0, 5000); // teams 3 and 5 bat the same .300
    d.gTeamBatting.set(1, 3, 1, 1500);
    d.gTeamBatting.set(1, 5, 0, 6000);
    d.gTeamBatting.set(1, 5, 1, 1800);
    d.gTeamBatting.set(1, 6, 89, 0); // no at-bats against left-handers
    d.gTeamBatting.set(1, 6, 90, 0);
    d.gTeamBatting.set(1, 4, 2, 12345); // runs wider than their field
    d.gTeamPitching1.set(1, 2, 0, 1234); // 411.33 innings
    d.gTeamPitching1.set(1, 8, 0, 270);  // 90 innings, 105 earned runs: 10.50
    d.gTeamPitching1.set(1, 8, 3, 105);
    d.gTeamPitching1.set(1, 8, 35, 135);
    d.gTeamPitching1.set(1, 8, 38, 50);
    d.gTeamPitching1.set(1, 1, 2, 80); // OUER% 12.5
    d.gTeamPitching1.set(1, 1, 3, 70);
    d.gTeamPitching1.set(1, 2, 2, 80); // OUER% 7.5
    d.gTeamPitching1.set(1, 2, 3, 74);
    d.gTeamPitching1.set(1, 1, 38, 30); // earned runs at home within theirs
    d.gTeamPitching1.set(1, 2, 38, 33);
    d.gTeamDer.set(1, 4, 0.712f); // 0.712 above 0.698
    d.gTeamDer.set(1, 7, 0.698f);
    // standings: won, lost, tied, streaks
    const int record[9][5] = {{0},           {20, 10, 0, 3, 0}, {10, 5, 1, 0, 0}, {8, 4, 0, 0, 2}, {10, 2, 0, 5, 0},
                              {12, 8, 0, 1, 0}, {3, 1, 0, 0, 1}, {5, 5, 0, 0, 4}, {5, 5, 0, 0, 4}};
    for (int t = 1; t <= 8; ++t)
        for (int i = 0; i < 5; ++i)
            d.gTeamRecord.set(1, t, i < 3 ? i + 1 : i + 5, record[t][i]);
    for (int t = 1; t <= 8; ++t) { // at home within the overall record
        d.gTeamRecord.set(1, t, 4, record[t][0] / 2);
        d.gTeamRecord.set(1, t, 5, record[t][1] / 2);
    }
}

// The roster of team 1 for the franchise report: batter slots 0 to 5 and
// pitcher slots 0 to 4 of the season (period 1) and, smaller, the playoffs
// (period 2). Batters: a catcher who also played first base; a name marked
// at both ends and in its middle; "OPEN"; "OPENSHAW" without at-bats (ground
// balls, no fly balls); a first baseman with 27 outs and no home run;
// "OPEN". Pitchers: a starter; a reliever with strikeouts and no walks; an
// empty slot; one with a game, earned runs and walks but no outs; one who
// never played.
inline void fillReportRoster(LeagueData& d)
{
    d.brLimit = 5;
    d.prLimit = 4;
    const std::string mark(1, kCareerMark);
    const std::string batters[6] = {"Al Catcher", mark + "Bo" + mark + "Marks" + mark, "OPEN", "OPENSHAW",
                                    "Cy Fielder", "OPEN"};
    const char* bats[6] = {"R", "L", "", "S", "R", ""};
    for (int n = 0; n < 6; ++n) {
        d.gBatterName.set(1, n, batters[n]);
        d.gBatterBats.set(1, n, std::string(bats[n]));
    }
    const char* pitchers[5] = {"Ed Starter", "Fred Reliever", "OPEN", "Gil Wild", "Hal Idle"};
    const char* throws[5] = {"R", "L", "", "R", "L"};
    for (int n = 0; n < 5; ++n) {
        d.gPitcherName.set(1, n, std::string(pitchers[n]));
        d.gPitcherThrows.set(1, n, std::string(throws[n]));
        d.gPitcherFat.set(1, n, 10.0f + 0.5f * static_cast<float>(n));
    }
    for (int p = 1; p <= 2; ++p) {
        const int k = p == 1 ? 1 : 5; // the playoffs hold a fifth
        for (int slot : {0, 1, 4}) {
            auto bat = [&](int n, int v) { d.gBatterStats.set(p, 1, slot, n, v / k); };
            const int m = slot + 1;
            bat(0, 400 + 50 * m);
            bat(1, 110 + 17 * m);
            bat(2, 60 + 5 * m);
            bat(3, 55 + 6 * m);
            bat(4, 20 + m);
            bat(5, 2 + m);
            bat(6, slot == 4 ? 0 : 12 + 3 * m);
            bat(7, 40 + 7 * m);
            bat(8, 80 + 9 * m);
            bat(9, 5 + 2 * m);
            bat(10, 3 + m);
            bat(12, 2 + m);
            bat(13, 4 + m);
            bat(15, 3 + m);
            bat(16, 9 + m);
            bat(17, 150 + 10 * m);
            bat(18, 120 + 8 * m);
            bat(19, 10 + m);
            bat(33, 4 + m);
            bat(34, 5 + m);
            bat(35, 6 + m);
            bat(37, 7 + m);
            bat(38, 200 + 25 * m);
            bat(39, 58 + 8 * m);
            bat(40, slot == 4 ? 0 : 6 + m);
            bat(41, 27 + 3 * m);
            bat(43, 10 + m);
            bat(44, 1 + m);
            bat(45, 20 + 3 * m);
            bat(46, 100 + 10 * m);
            bat(47, 28 + 3 * m);
            bat(48, 90 + 9 * m);
            bat(49, 24 + 2 * m);
            bat(50, 220 + 20 * m);
            bat(51, 60 + 9 * m);
            bat(52, 12 + m);
            bat(53, 4 + m);
            bat(54, 60 + 4 * m);
            bat(89, 130 + 10 * m);
            bat(90, 36 + 4 * m);
            bat(91, 270 + 40 * m);
            bat(92, 74 + 13 * m);
            bat(101, 180 + 30 * m);
            bat(102, 1 + m);
            bat(103, 2 + m);
            bat(104, m % 2);
            bat(105, slot == 0 ? 1 : 0);
            bat(106, 3 + m);
            bat(107, 1 + m);
            bat(108, m % 3);
            bat(124, 2 + m);
        }
        auto bat = [&](int slot, int n, int v) { d.gBatterStats.set(p, 1, slot, n, v / k); };
        bat(0, 71, 100); // catcher: 100 games, 850 outs, no steal attempts against
        bat(0, 56, 700);
        bat(0, 55, 50);
        bat(0, 81, 6);
        bat(0, 116, 3);
        bat(0, 93, 850);
        bat(0, 29, 7);
        bat(0, 72, 10); // and 10 games at first base
        bat(0, 58, 90);
        bat(0, 57, 6);
        bat(0, 82, 1);
        bat(0, 94, 81);
        bat(1, 76, 120); // left field, with steal figures that show nowhere
        bat(1, 66, 230);
        bat(1, 65, 9);
        bat(1, 86, 4);
        bat(1, 121, 5);
        bat(1, 98, 1000);
        bat(1, 30, 4);
        bat(1, 32, 9);
        bat(4, 72, 5); // first base: 27 outs
        bat(4, 58, 25);
        bat(4, 57, 2);
        bat(4, 94, 27);
        bat(4, 78, 40); // and right field
        bat(4, 70, 70);
        bat(4, 69, 3);
        bat(4, 88, 2);
        bat(4, 100, 330);
        d.gBatterStats.set(p, 1, 3, 17, 4); // OPENSHAW: ground balls, no fly balls, no at-bats
        for (int slot : {0, 1}) {
            auto p1 = [&](int n, int v) { d.gPitcherStats1.set(p, 1, slot, n, v / k); };
            auto p2 = [&](int n, int v) { d.gPitcherStats2.set(p, 1, slot, n, v / k); };
            const int m = slot == 0 ? 6 : 1;
            p1(0, 100 * m - 70 * (slot == 1)); // the reliever: 30 outs, all in relief
            p1(1, 25 * m);
            p1(3, 10 * m - 5 * (slot == 1));
            p1(4, slot == 0 ? 40 : 0);
            p1(5, 20 * m);
            p1(6, 3 * m);
            p1(7, m);
            p1(8, m + 1);
            p1(9, slot);
            p1(10, m / 2);
            p1(11, 30 * m);
            p1(12, m);
            p1(13, slot);
            p1(14, 2 * m);
            p1(15, 20 * m);
            p1(16, 12 * m);
            p1(17, 3 * m);
            p1(18, m / 2);
            p1(19, slot);
            p1(20, slot == 0 ? 1 : 0);
            p1(21, m);
            p1(22, m / 3);
            p1(23, 4 * m);
            p1(24, m);
            p1(25, slot == 0 ? 12 : 2);
            p1(26, slot == 0 ? 9 : 1);
            p1(27, slot == 0 ? 30 : 20);
            p1(28, slot == 0 ? 30 : 0);
            p1(29, slot == 0 ? 3 : 0);
            p1(30, slot == 0 ? 1 : 0);
            p1(31, slot == 0 ? 0 : 8);
            p1(32, slot == 0 ? 7 : 1);
            p1(33, slot == 0 ? 4 : 0);
            p1(34, slot == 0 ? 0 : 5);
            p1(35, slot == 0 ? 320 : 16);
            p1(37, slot == 0 ? 8 : 1);
            p1(38, slot == 0 ? 25 : 2);
            p2(0, slot == 0 ? 0 : 30);
            p2(1, 40 * m);
            p2(2, 11 * m);
            p2(3, 30 * m);
            p2(4, 8 * m);
            p2(5, 90 * m);
            p2(6, 20 * m);
            p2(7, 70 * m);
            p2(8, 12 * m);
            p2(9, 75 * m);
            p2(10, 13 * m);
            p2(11, 70 * m);
            p2(12, 11 * m);
            p2(13, 80 * m);
            p2(14, 14 * m);
            p2(15, slot == 0 ? 0 : 2);
            p2(16, slot == 0 ? 0 : 4);
            p2(17, slot == 0 ? 0 : 12);
            p2(20, slot == 0 ? 17 : 0);
            p2(21, 5 * m);
            p2(22, m);
            p2(23, m + 1);
            p2(24, m / 2);
            p2(25, slot);
            p2(29, 3 * m);
            p2(30, 20 * m);
            p2(31, 5 * m);
            p2(35, 2 * m);
            p2(36, 5 * m);
            p2(37, slot);
            p2(38, slot == 0 ? 0 : 3);
            p2(41, m / 3);
            p2(44, slot == 0 ? 1 : 0);
            p2(46, slot == 0 ? 1 : 0);
            p2(47, slot);
        }
        // the wild one: a game, 2 earned runs and 3 walks without an out
        d.gPitcherStats1.set(p, 1, 3, 27, 1);
        d.gPitcherStats1.set(p, 1, 3, 3, 2);
        d.gPitcherStats1.set(p, 1, 3, 4, 3);
    }
}

// The data folder with the league "Test" and its "Printables\" (the
// program's folders come back at the end).
class ReportFolder {
public:
    ReportFolder() : savedData_(nb_data_loc), savedLeague_(gLeagueDir)
    {
        std::filesystem::create_directories(printables());
        nb_data_loc = dir.str();
        gLeagueDir = "Leagues\\Test\\";
    }
    ~ReportFolder()
    {
        nb_data_loc = savedData_;
        gLeagueDir = savedLeague_;
    }
    std::filesystem::path printables() const { return dir.path() / "Leagues" / "Test" / "Printables"; }
    std::string report(const std::string& name) const { return readFile(printables() / name); }

    TempDir dir;

private:
    std::string savedData_, savedLeague_;
};

// The golden file's bytes; with HLX_UPDATE_GOLDEN=1 the file is written from
// `made` first.
inline std::string golden(const std::string& name, const std::string& made)
{
    const std::filesystem::path file =
        std::filesystem::path(hlxSourceDir()) / "tests/engines/reports/golden" / name;
    if (const char* update = std::getenv("HLX_UPDATE_GOLDEN"); update && std::string(update) == "1") {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << made;
    }
    std::ifstream in(file, std::ios::binary);
    EXPECT_TRUE(in.good()) << "no golden file " << file;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

} // namespace hlxtest
