#include "engines/reports/team_reports.h"

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "engines/reports/report_text.h"

namespace {

using Fields = std::vector<std::string>;

// The figures of one team of the period, or (team 0) the league's sums.
struct TeamTotals {
    const LeagueData& d;
    int period = 1;
    int team = 0;
    std::array<long long, kBattingStatBound + 1> batSum{};
    std::array<long long, kPitching1StatBound + 1> p1Sum{};
    std::array<long long, kPitching2StatBound + 1> p2Sum{};

    long double B(int n) const { return team ? d.gTeamBatting.value(period, team, n) : batSum[n]; }
    long double P1(int n) const { return team ? d.gTeamPitching1.value(period, team, n) : p1Sum[n]; }
    long double P2(int n) const { return team ? d.gTeamPitching2.value(period, team, n) : p2Sum[n]; }
    long double R(int n) const { return d.gTeamRecord.value(period, team, n); }
};

TeamTotals leagueSums(const LeagueData& d, int period)
{
    TeamTotals f{d, period, 0};
    for (int t = 1; t <= d.gNumTeams; ++t) {
        for (int n = 0; n <= kBattingStatBound; ++n)
            f.batSum[n] += d.gTeamBatting.value(period, t, n);
        for (int n = 0; n <= kPitching1StatBound; ++n)
            f.p1Sum[n] += d.gTeamPitching1.value(period, t, n);
        for (int n = 0; n <= kPitching2StatBound; ++n)
            f.p2Sum[n] += d.gTeamPitching2.value(period, t, n);
    }
    return f;
}

struct TotalsColumn {
    const char* header;
    std::function<long double(const TeamTotals&)> value;
    const char* mask;
};

Fields headerRow(const std::vector<TotalsColumn>& cols)
{
    Fields out{"FRANCHISE"};
    for (const TotalsColumn& c : cols)
        out.push_back(c.header);
    return out;
}

// The row's cells: the name, then every column (the first `count` only).
Fields cells(const std::string& name, const std::vector<TotalsColumn>& cols, const TeamTotals& f, size_t count = SIZE_MAX)
{
    Fields out{name};
    for (size_t i = 0; i < cols.size() && i < count; ++i)
        out.push_back(cols[i].value ? reportMask(cols[i].value(f), cols[i].mask) : cols[i].header);
    return out;
}

// The FRANCHISE column: from the first stop (4) to the second (21).
constexpr int kFranchiseColumns = 21 - 4;

struct TeamRow {
    std::string key;
    Fields block1, block2;
};

// Every team's rows, sorted on the text of the key column (of block 1 or 2);
// equal keys keep their team order.
std::vector<TeamRow> teamRows(const LeagueData& d, int period, const std::vector<TotalsColumn>& block1,
                              const std::vector<TotalsColumn>& block2, int keyBlock, size_t keyColumn, bool descending)
{
    std::vector<TeamRow> rows;
    for (int t = 1; t <= d.gNumTeams; ++t) {
        TeamTotals f{d, period, t};
        TeamRow r;
        const std::string name = reportColumnText(d.gTeamName.value(t), kFranchiseColumns);
        r.block1 = cells(name, block1, f);
        r.block2 = cells(name, block2, f);
        r.key = (keyBlock == 1 ? r.block1 : r.block2)[keyColumn + 1];
        rows.push_back(std::move(r));
    }
    std::stable_sort(rows.begin(), rows.end(), [descending](const TeamRow& a, const TeamRow& b) {
        return descending ? a.key > b.key : a.key < b.key;
    });
    return rows;
}

std::string statsTitle(const char* product, const std::string& league, const char* report, const std::string& id)
{
    return std::string(product) + ", LEAGUE: " + reportLeagueText(league) + "          " + report +
           "           (Packet ID " + id + ")";
}

const char* const kAvg = "* .000";
const char* const kCount3 = "* ###";

} // namespace

std::string teamBattingReport(const LeagueData& d, const std::string& league, const std::string& packetId, int period)
{
    const std::vector<TotalsColumn> block1 = {
        {"   AVG", [](const TeamTotals& f) { return reportRatio(f.B(1), f.B(0)); }, kAvg},
        {"   LHP", [](const TeamTotals& f) { return reportRatio(f.B(90), f.B(89)); }, kAvg},
        {"   RHP", [](const TeamTotals& f) { return reportRatio(f.B(92), f.B(91)); }, kAvg},
        {"    HM", [](const TeamTotals& f) { return reportRatio(f.B(39), f.B(38)); }, kAvg},
        {"    RD", [](const TeamTotals& f) { return reportRatio(f.B(1) - f.B(39), f.B(0) - f.B(38)); }, kAvg},
        {"    SP", [](const TeamTotals& f) { return reportRatio(f.B(47), f.B(46)); }, kAvg},
        {"    PH", [](const TeamTotals& f) { return reportRatio(f.B(53), f.B(52)); }, kAvg},
        {"   PIT", [](const TeamTotals& f) { return reportRatio(f.P1(17), f.P1(16)); }, kAvg},
        {"   OBA",
         [](const TeamTotals& f) { return reportRatio(f.B(7) + f.B(1) + f.B(13), f.B(7) + f.B(0) + f.B(13)); }, kAvg},
        {"   SLA", [](const TeamTotals& f) { return reportRatio(f.B(101), f.B(0)); }, kAvg},
        {"   AB", [](const TeamTotals& f) { return f.B(0); }, kCount3},
        {"    R", [](const TeamTotals& f) { return f.B(2); }, kCount3},
        {"    H", [](const TeamTotals& f) { return f.B(1); }, kCount3},
        {"  IH", [](const TeamTotals& f) { return f.B(19); }, kReportCount2},
        {"  DB", [](const TeamTotals& f) { return f.B(4); }, kReportCount2},
        {"  TP", [](const TeamTotals& f) { return f.B(5); }, kReportCount2},
        {"  HR", [](const TeamTotals& f) { return f.B(6); }, kReportCount2},
        {"[Hm]", [](const TeamTotals& f) { return f.B(40); }, kReportCount2},
        {"[Rd]", [](const TeamTotals& f) { return f.B(6) - f.B(40); }, kReportCount2},
    };
    auto count = [](int n) { return [n](const TeamTotals& f) { return f.B(n); }; };
    const std::vector<TotalsColumn> block2 = {
        {"  RBI", count(3), kCount3},
        {"   SO", count(8), kCount3},
        {"  BB", count(7), kReportCount2},
        {"  IW", count(12), kReportCount2},
        {"  SB", count(9), kReportCount2},
        {"  CS", count(10), kReportCount2},
        {"  SH", count(15), kReportCount2},
        {"  SF", count(33), kReportCount2},
        {"  HP", count(13), kReportCount2},
        {"GIDP", count(16), kReportCount2},
        {" LWS", [](const TeamTotals& f) { return f.R(27); }, kReportCount2},
        {" LLS", [](const TeamTotals& f) { return f.R(28); }, kReportCount2},
        {"  CW", [](const TeamTotals& f) { return f.P2(18); }, kReportCount2},
        {"  TL", [](const TeamTotals& f) { return f.P2(19); }, kReportCount2},
        {" PHR", count(102), kReportCount2},
        {"SLAM", count(104), kReportCount2},
        {"CYCL", count(105), kReportCount2},
    };
    const std::vector<TeamRow> rows = teamRows(d, period, block1, block2, 1, 0, true);
    const TeamTotals sums = leagueSums(d, period);

    ReportText r;
    r.setup().title(statsTitle("HALCYRA DOZIDEVO", league, "BATTING STATS BY TEAM", packetId)).reset();
    r.tabs({4, 21, 27, 33, 39, 45, 51, 57, 63, 69, 75, 80, 84, 88, 92, 96, 100, 104, 108, 112});
    r.row(headerRow(block1));
    for (const TeamRow& t : rows)
        r.row(t.block1);
    r.redOn().row(cells("League:", block1, sums, 10)).redOff();
    Fields header2 = headerRow(block2);
    header2.push_back(""); // the second header ends with one more TAB
    r.row(header2);
    for (const TeamRow& t : rows)
        r.row(t.block2);
    return r.bytes();
}

std::string teamPitchingReport(const LeagueData& d, const std::string& league, const std::string& packetId,
                               int period)
{
    const char* const avg = " * .000";
    const char* const count = " * ##";
    const char* const era = " * .00";
    auto p1 = [](int n) { return [n](const TeamTotals& f) { return f.P1(n); }; };
    auto p2 = [](int n) { return [n](const TeamTotals& f) { return f.P2(n); }; };
    const std::vector<TotalsColumn> block1 = {
        {"   OAV", [](const TeamTotals& f) { return reportRatio(f.P2(14) + f.P2(12), f.P2(13) + f.P2(11)); }, avg},
        {"   LHB", [](const TeamTotals& f) { return reportRatio(f.P2(12), f.P2(11)); }, avg},
        {"   RHB", [](const TeamTotals& f) { return reportRatio(f.P2(14), f.P2(13)); }, avg},
        {"    HM", [](const TeamTotals& f) { return reportRatio(f.P2(8), f.P2(7)); }, avg},
        {"    RD",
         [](const TeamTotals& f) {
             return reportRatio(f.P2(14) + f.P2(12) - f.P2(8), f.P2(13) + f.P2(11) - f.P2(7));
         },
         avg},
        {"    SP", [](const TeamTotals& f) { return reportRatio(f.P2(2), f.P2(1)); }, avg},
        {"    W", [](const TeamTotals& f) { return f.R(1); }, count},
        {"    L", [](const TeamTotals& f) { return f.R(2); }, count},
        {"    S", p1(31), count},
        {"   BS", p2(15), count},
        {"   HD", p2(16), count},
        {"   GR", [](const TeamTotals& f) { return f.P1(27) - f.P1(28); }, count},
        {"   GF", p2(17), count},
        {"   QS", p2(20), count},
        {"   CG", p1(29), count},
        {"  SHO", p1(30), count},
    };
    const std::vector<TotalsColumn> block2 = {
        {"      IP", [](const TeamTotals& f) { return f.P1(0) / 3; }, " * ##.00"},
        {"   ERA", [](const TeamTotals& f) { return reportRatio(9 * f.P1(3), f.P1(0) / 3); }, era},
        {"  [Hm]", [](const TeamTotals& f) { return reportRatio(9 * f.P1(38), f.P1(35) / 3); }, era},
        {"  [Rd]", [](const TeamTotals& f) { return reportRatio(9 * (f.P1(3) - f.P1(38)), (f.P1(0) - f.P1(35)) / 3); },
         era},
        {"    H", p1(1), count},
        {"    K", p1(5), count},
        {"   TW", p1(4), count},
        {"   IW", p1(10), count},
        {"   HR", p1(6), count},
        {" [Hm]", p1(37), count},
        {" [Rd]", [](const TeamTotals& f) { return f.P1(6) - f.P1(37); }, count},
        {"   WP", p1(8), count},
        {"   HB", p1(7), count},
        {"   BK", p1(9), count},
    };
    const std::vector<TeamRow> rows = teamRows(d, period, block1, block2, 2, 1, false);
    const TeamTotals sums = leagueSums(d, period);

    ReportText r;
    r.setup().title(statsTitle("HALCYRA SIM DOZIDEVO", league, "PITCHING STATS BY TEAM", packetId)).reset();
    r.tabs({4, 21, 27, 33, 39, 45, 51, 57, 63, 69, 75, 80, 84, 88, 92, 96, 100, 104, 108, 112});
    r.row(headerRow(block1));
    for (const TeamRow& t : rows)
        r.row(t.block1);
    r.redOn().row(cells("League:", block1, sums, 6)).redOff();
    r.row(headerRow(block2));
    for (const TeamRow& t : rows)
        r.row(t.block2);
    Fields total = cells("League:", block2, sums, 4);
    total[1] = "   "; // no innings under IP
    r.redOn().row(total); // the file ends on the red total row
    return r.bytes();
}

std::string teamDefenseReport(const LeagueData& d, const std::string& league, const std::string& packetId, int period)
{
    const char* const pct = "* .0";
    auto diag = [](int n) { return [n](const TeamTotals& f) -> long double {
        return f.team ? f.d.gTeamDiagnostics.value(f.period, f.team, n) : 0; }; };
    const std::vector<TotalsColumn> block1 = {
        {" DER", [](const TeamTotals& f) -> long double { return f.d.gTeamDer.value(f.period, f.team); }, kAvg},
        {"  OR", [](const TeamTotals& f) { return f.P1(2); }, kReportCount2},
        {"OUER", [](const TeamTotals& f) { return f.P1(2) - f.P1(3); }, kReportCount2},
        {"OUER%", [](const TeamTotals& f) { return reportRatio(100 * (f.P1(2) - f.P1(3)), f.P1(2)); }, pct},
        {" ERR",
         [](const TeamTotals& f) {
             long double errors = f.P2(37);
             for (int n = 81; n <= 88; ++n)
                 errors += f.B(n);
             return errors;
         },
         kReportCount2},
        {" HSV", diag(30), kReportCount2},
        {" (@P", diag(31), kReportCount2},
        {"  @C", diag(32), kReportCount2},
        {" @1B", diag(33), kReportCount2},
        {" @2B", diag(34), kReportCount2},
        {" @3B", diag(35), kReportCount2},
        {" @SS", diag(36), kReportCount2},
        {" @LF", diag(37), kReportCount2},
        {" @CF", diag(38), kReportCount2},
        {" @RF)", diag(39), kReportCount2},
        {"ExpW", [](const TeamTotals& f) -> long double { return f.d.gTeamExpWins.value(f.period, f.team); }, kReportCount2},
        {"-", nullptr, nullptr},
        {"ExpL", [](const TeamTotals& f) -> long double { return f.d.gTeamExpLosses.value(f.period, f.team); }, kReportCount2},
    };
    // fielding average at a position: (put-outs + assists) / (the same + errors)
    auto fielding = [](int putouts, int assists, int errors) {
        return [=](const TeamTotals& f) {
            return reportRatio(f.B(putouts) + f.B(assists), f.B(putouts) + f.B(assists) + f.B(errors));
        };
    };
    const std::vector<TotalsColumn> block2 = {
        {" FLD@P",
         [](const TeamTotals& f) { return reportRatio(f.P2(36) + f.P2(35), f.P2(36) + f.P2(35) + f.P2(37)); }, kAvg},
        {" FLD@C", fielding(56, 55, 81), kAvg},
        {"FLD@1B", fielding(58, 57, 82), kAvg},
        {"FLD@2B", fielding(60, 59, 83), kAvg},
        {"FLD@3B", fielding(62, 61, 84), kAvg},
        {"FLD@SS", fielding(64, 63, 85), kAvg},
        {"FLD@LF", fielding(66, 65, 86), kAvg},
        {"FLD@CF", fielding(68, 67, 87), kAvg},
        {"FLD@RF", fielding(70, 69, 88), kAvg},
        {" DPT", [](const TeamTotals& f) -> long double { return f.d.gTeamDoublePlays.value(f.period, f.team); }, kReportCount2},
        {" TPT", [](const TeamTotals& f) -> long double { return f.d.gTeamTriplePlays.value(f.period, f.team); }, kReportCount2},
        {"  PB", [](const TeamTotals& f) { return f.B(29); }, kReportCount2},
        {"  CS", [](const TeamTotals& f) { return f.B(30); }, kReportCount2},
        {"-", nullptr, nullptr},
        {" SBA", [](const TeamTotals& f) { return f.B(32); }, kReportCount2},
        {" CSP", [](const TeamTotals& f) { return reportRatio(100 * f.B(30), f.B(32)); }, pct},
    };
    const std::vector<TeamRow> rows = teamRows(d, period, block1, block2, 1, 0, true);
    const TeamTotals sums = leagueSums(d, period);

    ReportText r;
    r.setup().title(statsTitle("HALCYRA DOZIDEVO", league, "DEFENSIVE STATS BY TEAM", packetId)).reset();
    r.tabs({4, 21, 27, 32, 37, 42, 47, 52, 57, 62, 67, 72, 77, 82, 87, 92, 97, 102, 104});
    r.row(headerRow(block1));
    for (const TeamRow& t : rows)
        r.row(t.block1);
    r.row({"LEAGUE:", " ", " ", " ", reportMask(block1[3].value(sums), pct)});
    r.tabs({4, 21, 27, 33, 39, 45, 51, 57, 63, 69, 75, 81, 87, 92, 97, 99, 105}).line("\r");
    r.row(headerRow(block2));
    for (const TeamRow& t : rows)
        r.row(t.block2);
    Fields total = cells("LEAGUE:", block2, sums, 9);
    for (int i = 0; i < 6; ++i)
        total.push_back(" ");
    total.push_back(reportMask(block2.back().value(sums), pct));
    r.row(total);
    return r.bytes();
}
