#include "engines/reports/player_report_rows.h"

#include <algorithm>
#include <cmath>

#include "engines/reports/player_list_format.h"
#include "engines/reports/team_lists.h"
#include "engines/scouting/assessment_shared.h"
#include "engines/scouting/profile.h"
#include "engines/stats/leaguetotal.h"
#include "frame/tables.h"
#include "platform/strings.h"
#include "platform/textvalue.h"

using namespace playerlist;

namespace {

// The code of the real-play light text: its part before the first "|", and of that the part before the first ",".
std::string lightCode(const std::string& light)
{
    return fieldOfText(fieldOfText(light, 1, '|'), 1, ',');
}

std::string eraAndPool(int era, int pool) { return gEraRange.value(era) + ", " + gPoolCode.value(pool); }

// ---- batting -----------------------------------------------------------------------------

struct Batter {
    const LeagueData& d;
    int p, t, s;
    double B(int n) const { return d.gBatterStats.get(p, t, s, n); }
};

// A block of ten batting figures: AB, H, 2B, 3B, HR, BB, SO, HP, R, RBI.
struct BatBlock {
    double v[10] = {};
    double ab() const { return v[0]; }
    double h() const { return v[1]; }
    double d2() const { return v[2]; }
    double d3() const { return v[3]; }
    double hr() const { return v[4]; }
    double bb() const { return v[5]; }
    double hp() const { return v[7]; }
};

BatBlock batBlock(const Batter& b, int first)
{
    BatBlock k;
    for (int i = 0; i < 10; ++i)
        k.v[i] = b.B(first + i);
    return k;
}

// The season line's figures in block order (R not used) minus the pinch block.
BatBlock regularBlock(const Batter& b)
{
    constexpr int kLine[10] = {0, 1, 4, 5, 6, 7, 8, 13, 2, 3};
    const BatBlock pinch = batBlock(b, 186);
    BatBlock k;
    for (int i = 0; i < 10; ++i)
        k.v[i] = b.B(kLine[i]) - pinch.v[i];
    return k;
}

struct SplitPair {
    const char* first;
    const char* second;
    int firstBlock, secondBlock; // -1: the season line minus the first block
    bool runs;
};
constexpr SplitPair kBatPairs[kBattingSplitPairs] = {
    {"AWAY{7}{C}", "HOME{7}{C}", 136, 126, true},
    {"LEFT{7}{C}", "RIGHT{8}{C}", 146, 156, false},
    {"EMPTY{8}{C}", "ON BASE{9}{C}", 166, 176, false},
    {"PINCH{8}{C}", "REGULAR{10}{C}", 186, -1, false},
    {"1ST HALF{10}{C}", "2ND HALF{10}{C}", 196, 206, true},
};

const SplitPair& batPair(int pair) { return kBatPairs[std::clamp(pair, 0, kBattingSplitPairs - 1)]; }

void addBatGroup(std::vector<std::string>& row, const BatBlock& k, bool runs)
{
    for (int i = 0; i < 8; ++i)
        row.push_back(count(k.v[i]));
    row.push_back(runs ? count(k.v[8]) : std::string(kUndefined));
    row.push_back(count(k.v[9]));
    row.push_back(average(k.h(), k.ab()));
    row.push_back(average(k.bb() + k.h() + k.hp(), k.bb() + k.ab() + k.hp()));
    row.push_back(average(k.h() + k.d2() + 2 * k.d3() + 3 * k.hr(), k.ab()));
}

// ---- pitching ----------------------------------------------------------------------------

struct Pitcher {
    const LeagueData& d;
    int p, t, s;
    double P1(int n) const { return d.gPitcherStats1.get(p, t, s, n); }
    double P2(int n) const { return d.gPitcherStats2.get(p, t, s, n); }
};

std::string innings(double outs) { return inningsOfOuts(static_cast<int>(outs)); }


// ERA of earned runs over outs: "-" without outs.
std::string eraOf(double earned, double outs) { return outs <= 0 ? std::string(kUndefined) : maskText(9 * earned / (outs / 3), "* .00"); }

struct PitBlock {
    const char* first;
    const char* second;
    int firstBlock, secondBlock;
};
constexpr PitBlock kPitBlocks[kPitchingSplitChoices] = {
    {"AWAY{7}{C}", "HOME{7}{C}", 0, 0}, // layout A
    {"AWAY{7}{C}", "HOME{7}{C}", 52, 40},
    {"LEFT{7}{C}", "RIGHT{8}{C}", 64, 76},
    {"EMPTY{8}{C}", "ON BASE{9}{C}", 88, 100},
    {"STARTER{9}{C}", "RELIEVER{10}{C}", 112, 124},
    {"1st HALF{9}{C}", "2nd HALF{9}{C}", 136, 148},
};

// A layout B group: marker, AB, H, 2B, 3B, HR, BB, SO, HB, SH, SF, OAV, OBA, SLA.
void addPitGroup(std::vector<std::string>& row, const Pitcher& x, int block, const std::string& marker)
{
    const auto f = [&](int i) { return x.P1(block + i); };
    row.push_back(marker);
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 10, 11})
        row.push_back(count(f(i)));
    const double ab = f(0), h = f(1), bb = f(5), hb = f(7);
    row.push_back(average(h, ab));
    row.push_back(rate(bb + h + hb, bb + ab + hb, "0.000"));
    row.push_back(rate(h + f(2) + 2 * f(3) + 3 * f(4), ab, "0.000"));
}

} // namespace

// ---- batting -----------------------------------------------------------------------------------

std::string battingListColumns()
{
    return "{3}{L}|{2}{C}|PLAYER{18}{L}|B{3}{C}|PA{5}{R}|AB{5}{R}|H{5}{R}|1B{5}{R}|2B{4}{R}|3B{4}{R}|HR{4}{R}|"
           "(HM){6}{R}|(RD){6}{R}|(SL){5}{R}|R{4}{R}|RBI{5}{R}|GW{5}{R}|TB{5}{R}|CY{4}{R}|AVG{6}{R}|OBA{6}{R}|"
           "SLA{6}{R}|OPS{6}{R}|PLAYER{18}{L}|BB{5}{R}|IBB{5}{R}|SO{5}{R}|SH{4}{R}|SF{4}{R}|HP{4}{R}|GDP{8}{R}|"
           "GDPA{7}{R}|SB{5}{R}|CS{4}{R}|SB3{5}{R}|CS3{5}{R}|SBA{6}{R}|TG{5}{R}|LHS{5}{R}|CHS{5}{R}|IH{4}{R}|"
           "G/F{6}{R}|PA/K{6}{R}|PA/W{6}{R}|K/W{5}{R}|CP{5}{R}|ISOP{6}{R}|AB/HR{7}{R}|PWSP{7}{R}|RC{5}{R}|"
           "HLX ERA{14}{L}|PLAYER{18}{L}";
}

std::vector<std::string> battingListRow(const LeagueData& d, int period, int team, int slot)
{
    const Batter x{d, period, team, slot};
    const auto B = [&x](int n) { return x.B(n); };
    const std::string name = nameCell(d.gBatterName.get(team, slot));
    // the derived figures, in single precision
    const float ab = static_cast<float>(B(0)), h = static_cast<float>(B(1)), bb = static_cast<float>(B(7)),
                hp = static_cast<float>(B(13)), sh = static_cast<float>(B(15)), sf = static_cast<float>(B(33)),
                tb = static_cast<float>(B(101)), so = static_cast<float>(B(8)), sb = static_cast<float>(B(9)),
                hr = static_cast<float>(B(6));
    const float pa = bb + ab + hp + sh + sf;
    const float obaDen = bb + ab + hp;
    const float oba = obaDen != 0 ? (bb + h + hp) / obaDen : 0.0f;
    const float sla = ab != 0 ? tb / ab : 0.0f;
    const float rcDen = ab + bb + hp + sh + sf;
    std::string rc = kUndefined;
    if (rcDen != 0) {
        const float rcValue = (h + bb + hp - static_cast<float>(B(10)) - static_cast<float>(B(16))) *
                              (tb + 0.26f * (bb - static_cast<float>(B(12)) + hp) + 0.52f * (sh + sf + sb)) / rcDen;
        rc = count(std::floor(rcValue + 0.5f));
    }
    const std::string light = rplLightOf(d, team, d.gBatterPool.get(team, slot),
                                         static_cast<float>(d.gBatterRealPlay.get(team, slot)),
                                         d.gBatterContract.get(team, 1, slot), "");

    std::vector<std::string> row;
    row.reserve(52);
    row.emplace_back();
    row.push_back(lightCode(light));
    row.push_back(name);
    row.push_back(d.gBatterBats.get(team, slot));
    row.push_back(count(pa));
    for (int n : {0, 1})
        row.push_back(count(B(n)));
    row.push_back(count(B(1) - B(4) - B(5) - B(6)));
    for (int n : {4, 5, 6, 40})
        row.push_back(count(B(n)));
    row.push_back(count(B(6) - B(40)));
    for (int n : {104, 2, 3, 106, 101, 105})
        row.push_back(count(B(n)));
    row.push_back(average(h, ab));
    row.push_back(obaDen != 0 ? assessment::averageText(oba) : std::string(kUndefined));
    row.push_back(ab != 0 ? assessment::averageText(sla) : std::string(kUndefined));
    row.push_back(obaDen != 0 && ab != 0 ? assessment::averageText(sla + oba) : std::string(kUndefined));
    row.push_back(name);
    for (int n : {7, 12, 8, 15, 33, 13})
        row.push_back(count(B(n)));
    row.push_back(maskText(B(16), "* 0") + " - " + maskText(B(54), "* 0"));
    row.push_back(rate(B(16), B(54), "* .00"));
    for (int n : {9, 10, 107, 108})
        row.push_back(count(B(n)));
    row.push_back(average(sb, B(10) + sb));
    for (int n : {34, 37, 35, 19})
        row.push_back(count(B(n)));
    row.push_back(B(18) <= 0 ? std::string(kUndefined) : maskText(B(17) / B(18), "* 0.00"));
    row.push_back(so <= 0 ? std::string(kUndefined) : maskText(pa / so, "00.0"));
    row.push_back(bb <= 0 ? std::string(kUndefined) : maskText(pa / bb, "00.0"));
    row.push_back(bb <= 0 ? std::string(kUndefined) : maskText(so / bb, "00.0"));
    row.push_back(rate(ab - so, bb + ab, "0.00"));
    row.push_back(rate(tb - h, ab, "0.000"));
    row.push_back(hr <= 0 ? std::string(kUndefined) : maskText(ab / hr, "* .0"));
    row.push_back(rate(2 * sb * hr, sb + hr, "* .0"));
    row.push_back(rc);
    row.push_back(eraAndPool(d.gBatterEra.get(team, slot), d.gBatterPool.get(team, slot)));
    row.push_back(name);
    return row;
}

// ---- batting splits ------------------------------------------------------------------------------

std::string battingSplitsTitle(int pair, int group)
{
    const SplitPair& p = batPair(pair);
    return group == 2 ? p.second : p.first;
}

std::string battingSplitsColumns(int pair)
{
    return "{3}{L}|PLAYER{18}{L}|B{3}{C}|" + battingSplitsTitle(pair, 1) +
           "|AB{5}{R}|H{5}{R}|2B{4}{R}|3B{4}{R}|HR{4}{R}|BB{5}{R}|SO{5}{R}|HP{4}{R}|R{4}{R}|RBI{5}{R}|AVG{6}{R}|"
           "OBA{6}{R}|SLA{6}{R}|" +
           battingSplitsTitle(pair, 2) +
           "|AB{5}{R}|H{5}{R}|2B{4}{R}|3B{4}{R}|HR{4}{R}|BB{4}{R}|SO{5}{R}|HP{4}{R}|R{4}{R}|RBI{5}{R}|AVG{6}{R}|"
           "OBA{6}{R}|SLA{6}{R}|B{3}{C}|PLAYER{30}{L}";
}

std::vector<std::string> battingSplitsRow(const LeagueData& d, int period, int team, int slot, int pair,
                                          const std::string& marker)
{
    const Batter x{d, period, team, slot};
    const SplitPair& p = batPair(pair);
    const std::string name = nameCell(d.gBatterName.get(team, slot));
    const std::string bats = d.gBatterBats.get(team, slot);
    std::vector<std::string> row;
    row.reserve(33);
    row.emplace_back();
    row.push_back(name);
    row.push_back(bats);
    row.push_back(marker);
    addBatGroup(row, batBlock(x, p.firstBlock), p.runs);
    row.push_back(marker);
    addBatGroup(row, p.secondBlock < 0 ? regularBlock(x) : batBlock(x, p.secondBlock), p.runs);
    row.push_back(bats);
    row.push_back(name);
    return row;
}

// ---- pitching --------------------------------------------------------------------------------------

std::string pitchingListColumns()
{
    return "{3}{L}|{3}{C}|PLAYER{18}{L}|T{3}{C}|W - L{8}{C}|SV{4}{R}|BS{4}{R}|HD{4}{R}|ERA{6}{R}|FIP{6}{R}|"
           "(SP){6}{R}|(RP){6}{R}|TG{5}{R}|SOO{6}{R}|GS{4}{R}|QS{4}{R}|GR{5}{R}|GF{4}{R}|CG{4}{R}|SHO{5}{R}|"
           "IPS{6}{R}|IPR{6}{R}|TIP{6}{R}|H{5}{R}|BB{5}{R}|IBB{5}{R}|SO{5}{R}|HRA{5}{R}|OAV{6}{R}|PLAYER{18}{L}|"
           "HB{4}{R}|WP{5}{R}|BK{4}{R}|STEALS{8}{R}|CAT/BR{8}{R}|PK{4}{R}|GDP{8}{R}|GDPA{7}{R}|G/F{6}{R}|PG{4}{R}|"
           "0H{4}{R}|1H{4}{R}|2H{4}{R}|3H{4}{R}|SUP{5}{R}|BB/G{6}{R}|SO/G{6}{R}|K/W{5}{R}|WHIP{6}{R}|QSA{6}{R}|"
           "SVA{6}{R}|FAT{5}{R}|HLX ERA{13}{L}|PLAYER{18}{L}";
}

std::vector<int> pitchingListAscending() { return {2, 8, 9, 10, 11, 28, 29, 34, 45, 48, 53}; }

bool pitcherFip(const LeagueData& d, int period, int team, int slot, double& fip)
{
    const Pitcher x{d, period, team, slot};
    const double outs = x.P1(0);
    const int pool = d.gPitcherPool.get(team, slot);
    if (outs <= 0 || pool < 1 || pool > 4)
        return false;
    const std::string spec = std::to_string(pool) + "|iPit1";
    const auto S = [&](int n) { return static_cast<double>(leagueStatTotalOf(d, 6, n, spec, kSeasonPeriod, 1)); };
    const double leagueIp = S(0) / 3;
    if (leagueIp <= 0)
        return false;
    const double leagueEra = 9 * S(3) / leagueIp;
    const double leagueCore = (13 * S(6) + 3 * (S(7) + S(4)) - 2 * S(5)) / leagueIp;
    const double ip = outs / 3;
    const double core = (13 * x.P1(6) + 3 * (x.P1(7) + x.P1(4)) - 2 * x.P1(5)) / ip;
    fip = std::max(0.0, core + leagueEra - leagueCore);
    return true;
}

std::vector<std::string> pitchingListRow(const LeagueData& d, int period, int team, int slot)
{
    const Pitcher x{d, period, team, slot};
    const auto P1 = [&x](int n) { return x.P1(n); };
    const auto P2 = [&x](int n) { return x.P2(n); };
    const std::string name = nameCell(d.gPitcherName.get(team, slot));
    const double outs = P1(0), ip = outs / 3;
    const std::string light = rplLightOf(d, team, d.gPitcherPool.get(team, slot),
                                         static_cast<float>(d.gPitcherRealPlay.get(team, slot)),
                                         d.gPitcherContract.get(team, 1, slot), "");
    double fip = 0;
    const bool fipShown = pitcherFip(d, period, team, slot, fip);
    const double m = P2(43) <= 0 ? 0.5 : P2(42) / 10 / P2(43);
    const double soo = std::clamp(20 * (m - 0.5) + 5, 1.0, 9.0);
    const double perNine = outs / 3 / 9;
    std::string fat = maskText(d.gPitcherFat.get(team, slot), "00.0");
    fat.erase(0, std::min(fat.find_first_not_of('0'), fat.size()));

    std::vector<std::string> row;
    row.reserve(54);
    row.emplace_back();
    row.push_back(lightCode(light));
    row.push_back(name);
    row.push_back(d.gPitcherThrows.get(team, slot));
    row.push_back(pair(P1(25), P1(26)));
    row.push_back(count(P1(31)));
    row.push_back(count(P2(15)));
    row.push_back(count(P2(16)));
    row.push_back(eraOf(P1(3), outs));
    row.push_back(fipShown ? maskText(fip, "* .00") : std::string(kUndefined));
    row.push_back(eraOf(P1(3) - P2(38), outs - P2(0)));
    row.push_back(eraOf(P2(38), P2(0)));
    row.push_back(count(P1(27)));
    row.push_back(maskText(soo, "* .0"));
    row.push_back(count(P1(28)));
    row.push_back(count(P2(20)));
    row.push_back(maskText(P1(27) - P1(28), "* #"));
    for (double v : {P2(17), P1(29), P1(30)})
        row.push_back(count(v));
    row.push_back(innings(outs - P2(0)));
    row.push_back(innings(P2(0)));
    row.push_back(innings(outs));
    for (int n : {1, 4, 10, 5, 6})
        row.push_back(count(P1(n)));
    row.push_back(average(P2(14) + P2(12), P2(13) + P2(11)));
    row.push_back(name);
    for (int n : {7, 8, 9})
        row.push_back(count(P1(n)));
    row.push_back(pair(P1(12), P1(14)));
    row.push_back(rate(100 * P1(14), P1(4) + P1(1) + P1(7) - P1(10) - P1(6), "00.0"));
    row.push_back(count(P1(13)));
    row.push_back(pair(P2(29), P2(30)));
    row.push_back(rate(100 * P2(29), P2(30), "* .0"));
    row.push_back(P1(15) <= 0 ? std::string(kUndefined) : maskText(P1(11) / P1(15), "* .00"));
    for (int n : {21, 22, 23, 24, 25})
        row.push_back(count(P2(n)));
    row.push_back(rate(P2(31), perNine, "* .0"));
    row.push_back(outs <= 0 ? std::string(kUndefined) : maskText(P1(4) / perNine, "* .0"));
    row.push_back(outs <= 0 ? std::string(kUndefined) : maskText(P1(5) / perNine, "* .0"));
    row.push_back(P1(4) <= 0 ? std::string(kUndefined) : maskText(P1(5) / P1(4), "* .0"));
    row.push_back(rate(P1(4) + P1(1), ip, "* .00"));
    row.push_back(rate(100 * P2(20), P1(28), "* .0"));
    row.push_back(rate(100 * P1(31), P2(15) + P1(31), "* .0"));
    row.push_back(fat);
    row.push_back(eraAndPool(d.gPitcherEra.get(team, slot), d.gPitcherPool.get(team, slot)));
    row.push_back(name);
    return row;
}

// ---- pitching splits -----------------------------------------------------------------------------

std::string pitchingSplitsColumns(int choice)
{
    if (choice <= 0 || choice >= kPitchingSplitChoices) {
        std::string a = "{3}{L}|PLAYER{18}{L}|T{3}{C}|AWAY{7}{C}|W - L{8}{C}|SV{4}{R}|IP{6}{R}|H{5}{R}|HR{4}{R}|"
                        "ERA{6}{R}|OAV{6}{R}|HOME{7}{C}|W - L{8}{C}|SV{4}{R}|IP{6}{R}|H{5}{R}|HR{4}{R}|ERA{6}{R}|"
                        "OAV{6}{R}|T{3}{C}|PLAYER{18}{L}";
        for (int i = 0; i < 12; ++i)
            a += "|-{5}{C}";
        return a;
    }
    const PitBlock& b = kPitBlocks[choice];
    const std::string thirteen = "AB{5}{R}|H{5}{R}|2B{4}{R}|3B{4}{R}|HR{4}{R}|BB{4}{R}|SO{5}{R}|HB{4}{R}|SH{4}{R}|"
                                 "SF{4}{R}|OAV{6}{R}|OBA{6}{R}|SLA{6}{R}|";
    return "{3}{L}|PLAYER{18}{L}|T{3}{C}|" + std::string(b.first) + "|" + thirteen + b.second + "|" + thirteen +
           "T{3}{C}|PLAYER{18}{L}";
}

std::vector<int> pitchingSplitsAscending() { return {2, 9, 10, 17, 18, 19, 24, 28, 32}; }

std::vector<std::string> pitchingSplitsRow(const LeagueData& d, int period, int team, int slot, int choice,
                                           const std::string& marker)
{
    const Pitcher x{d, period, team, slot};
    const auto P1 = [&x](int n) { return x.P1(n); };
    const auto P2 = [&x](int n) { return x.P2(n); };
    const std::string name = nameCell(d.gPitcherName.get(team, slot));
    const std::string throws = d.gPitcherThrows.get(team, slot);
    std::vector<std::string> row;
    row.reserve(33);
    row.emplace_back();
    row.push_back(name);
    row.push_back(throws);
    if (choice <= 0 || choice >= kPitchingSplitChoices) {
        // away: the season's figures minus the home ones (the at-bats and hits against are their own)
        const double awayOuts = P1(0) - P1(35);
        row.push_back(marker);
        row.push_back(pair(P1(25) - P1(32), P1(26) - P1(33)));
        row.push_back(maskText(P1(31) - P1(34), "* "));
        row.push_back(innings(awayOuts));
        row.push_back(count(P1(1) - P2(8)));
        row.push_back(count(P1(6) - P1(37)));
        row.push_back(eraOf(P1(3) - P1(38), awayOuts));
        row.push_back(rate(P2(10), P2(9), "* .000"));
        row.push_back(marker);
        row.push_back(pair(P1(32), P1(33)));
        row.push_back(count(P1(34)));
        row.push_back(innings(P1(35)));
        row.push_back(count(P2(8)));
        row.push_back(count(P1(37)));
        row.push_back(eraOf(P1(38), P1(35)));
        row.push_back(average(P2(8), P2(7)));
        row.push_back(throws);
        row.push_back(name);
        row.resize(33); // the twelve "-" columns hold nothing
        return row;
    }
    const PitBlock& b = kPitBlocks[choice];
    addPitGroup(row, x, b.firstBlock, marker);
    addPitGroup(row, x, b.secondBlock, marker);
    row.push_back(throws);
    row.push_back(name);
    return row;
}
