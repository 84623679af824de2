#include "engines/reports/franchise_report.h"

#include <functional>
#include <vector>

#include "engines/reports/report_text.h"
#include "platform/strings.h"

namespace {

using Fields = std::vector<std::string>;

// One roster slot of the reported team in the period.
struct PeriodSlot {
    const LeagueData& d;
    int period;
    int team;
    int slot;
    long double B(int n) const { return d.gBatterStats.value(period, team, slot, n); }
    long double P1(int n) const { return d.gPitcherStats1.value(period, team, slot, n); }
    long double P2(int n) const { return d.gPitcherStats2.value(period, team, slot, n); }
};

using Cell = std::function<std::string(const PeriodSlot&)>;

struct ReportColumn {
    const char* header;
    Cell cell;
};

const char* const kRate = "* .000";
const char* const kTwo = "* .00";
const char* const kInnings = "* #.00";

// The guard texts of the batting tables, pitching table 1 and table 2.
const char* const kBatGuard = "    ~";
const char* const kPitch1Guard = "     ~";
const char* const kPitch2Guard = "   ~";

std::string quotient(long double dividend, long double divisor, const char* mask)
{
    return reportMask(reportRatio(dividend, divisor), mask);
}

std::string guarded(long double dividend, long double divisor, const char* mask, const char* guard)
{
    if (divisor == 0 && dividend > 0)
        return guard;
    return quotient(dividend, divisor, mask);
}

Cell bat(int n, const char* mask = kReportCount)
{
    return [n, mask](const PeriodSlot& s) { return reportMask(s.B(n), mask); };
}
Cell p1(int n, const char* mask = kReportCount)
{
    return [n, mask](const PeriodSlot& s) { return reportMask(s.P1(n), mask); };
}
Cell p2(int n, const char* mask = kReportCount)
{
    return [n, mask](const PeriodSlot& s) { return reportMask(s.P2(n), mask); };
}

// The tab stops from `from` to `to` every `step` columns.
std::vector<int> stepStops(std::vector<int> stops, int from, int to, int step)
{
    for (int c = from; c <= to; c += step)
        stops.push_back(c);
    return stops;
}

struct Table {
    Fields lead; // the header fields before the columns ("PLAYER", "T", ...)
    std::vector<ReportColumn> columns;
};

void header(ReportText& r, const Table& t)
{
    Fields f = t.lead;
    for (const ReportColumn& c : t.columns)
        f.push_back(c.header);
    r.row(f);
}

void dataRow(ReportText& r, const Table& t, Fields lead, const PeriodSlot& s)
{
    for (const ReportColumn& c : t.columns)
        lead.push_back(c.cell(s));
    r.row(lead);
}

class Franchise {
public:
    Franchise(const LeagueData& d, int team, int part) : d_(d), team_(team), period_(part) {}

    PeriodSlot slot(int n) const { return PeriodSlot{d_, period_, team_, n}; }
    bool openBatter(int n) const { return d_.gBatterName.value(team_, n) == kOpenSlotName; }
    bool openPitcher(int n) const { return d_.gPitcherName.value(team_, n) == kOpenSlotName; }

    // The rows of a batting table: name, batting side, the columns.
    void batters(ReportText& r, const Table& t) const
    {
        header(r, t);
        for (int n = 0; n <= d_.brLimit; ++n)
            if (!openBatter(n))
                dataRow(r, t, {reportPlayerName(d_.gBatterName.value(team_, n)), d_.gBatterBats.value(team_, n)}, slot(n));
    }

    // The rows of a pitching table: name, throwing hand (and the lead's
    // empty fields), the columns.
    void pitchers(ReportText& r, const Table& t) const
    {
        header(r, t);
        for (int n = 0; n <= d_.prLimit; ++n) {
            if (openPitcher(n))
                continue;
            Fields lead{reportPlayerName(d_.gPitcherName.value(team_, n)), d_.gPitcherThrows.value(team_, n)};
            lead.resize(t.lead.size());
            dataRow(r, t, lead, slot(n));
        }
    }

    // The rows of a fielding table: the batters with games at the position.
    void fielders(ReportText& r, const Table& t, int gamesStat) const
    {
        header(r, t);
        for (int n = 0; n <= d_.brLimit; ++n)
            if (slot(n).B(gamesStat) > 0)
                dataRow(r, t, {reportPlayerName(d_.gBatterName.value(team_, n))}, slot(n));
    }

    void pitchersInTheField(ReportText& r, const Table& t) const
    {
        header(r, t);
        for (int n = 0; n <= d_.prLimit; ++n)
            if (slot(n).P1(27) > 0)
                dataRow(r, t, {reportPlayerName(d_.gPitcherName.value(team_, n))}, slot(n));
    }

    void pitchersAtThePlate(ReportText& r, const Table& t) const
    {
        header(r, t);
        for (int n = 0; n <= d_.prLimit; ++n)
            if (!openPitcher(n))
                dataRow(r, t, {reportPlayerName(d_.gPitcherName.value(team_, n))}, slot(n));
    }

private:
    const LeagueData& d_;
    int team_;
    int period_;
};

// Runs created: (walks + hits + hit by pitch - caught stealing - double
// plays) x (total bases + 0.26 x (walks - intentional walks + hit by pitch)
// + 0.52 x (sacrifices + stolen bases)) / (plate appearances).
long double runsCreated(const PeriodSlot& s)
{
    const long double a = s.B(7) + s.B(1) + s.B(13) - s.B(10) - s.B(16);
    const long double b = s.B(101) + 0.26L * (s.B(7) - s.B(12) + s.B(13)) + 0.52L * (s.B(15) + s.B(33) + s.B(9));
    const long double c = s.B(7) + s.B(0) + s.B(13) + s.B(15) + s.B(33);
    return reportRatio(a * b, c);
}

// Six groups of at-bats, hits and their average.
struct Situation {
    std::function<long double(const PeriodSlot&)> atBats, hits;
};

std::vector<ReportColumn> situationColumns(const std::vector<Situation>& groups)
{
    std::vector<ReportColumn> out;
    for (const Situation& g : groups) {
        out.push_back({" AB", [g](const PeriodSlot& s) { return reportMask(g.atBats(s), kReportCount); }});
        out.push_back({"  H", [g](const PeriodSlot& s) { return reportMask(g.hits(s), kReportCount); }});
        out.push_back({"  AVG", [g](const PeriodSlot& s) { return quotient(g.hits(s), g.atBats(s), kRate); }});
    }
    return out;
}

std::function<long double(const PeriodSlot&)> batStat(int n)
{
    return [n](const PeriodSlot& s) { return s.B(n); };
}
std::function<long double(const PeriodSlot&)> pitch2Stat(int n)
{
    return [n](const PeriodSlot& s) { return s.P2(n); };
}

const std::vector<int> kSituationStops = {4, 21, 24, 28, 32, 40, 44, 48, 56, 60, 64, 72, 76, 80, 88, 92, 96, 104, 108, 112};

void firstGroupLine(ReportText& r, const Fields& labels)
{
    r.tabs({24, 63, 101}).row(labels);
}

// The situations' group line: its tab line starts with a CR.
void situationGroupLine(ReportText& r)
{
    r.line(std::string("\r\x1B" "D") + "\x19\x29\x39\x49\x59\x69" + std::string(1, '\0'));
    r.row({"VS. LEFTIES", "VS. RIGHTIES", "BASES EMPTY", "RUNNERS ON", "SCORING POSITION", "ON FIRST"});
}

void pageStart(ReportText& r, const char* title)
{
    r.line("\x0C");
    r.setup().title(title).reset();
}

void blank(ReportText& r) { r.line("\r"); }

void battingPages(ReportText& r, const Franchise& f)
{
    const Table t1{{"PLAYER", "B"},
                   {{" AB", bat(0)},
                    {"  R", bat(2)},
                    {"  H", bat(1)},
                    {" 2B", bat(4)},
                    {" 3B", bat(5)},
                    {" HR", bat(6)},
                    {"[PH", bat(102)},
                    {" MH", bat(103)},
                    {" GS]", bat(104)},
                    {"RBI", bat(3)},
                    {" GW", bat(106)},
                    {" CY", bat(105)},
                    {"   AVG", [](const PeriodSlot& s) { return quotient(s.B(1), s.B(0), kRate); }},
                    {"   SLG", [](const PeriodSlot& s) { return quotient(s.B(101), s.B(0), kRate); }},
                    {"   OBA",
                     [](const PeriodSlot& s) {
                         return quotient(s.B(7) + s.B(1) + s.B(13), s.B(7) + s.B(0) + s.B(13), kRate);
                     }},
                    {" TW", bat(7)},
                    {" IW", bat(12)},
                    {" SO", bat(8)},
                    {"CHS", bat(35)},
                    {"LHS", bat(37)},
                    {" IH", bat(19)}}};
    r.tabs({4, 21, 23, 27, 31, 35, 39, 43, 47, 51, 55, 59, 63, 67, 71, 77, 83, 89, 93, 97, 101, 105, 109, 113});
    f.batters(r, t1);
    blank(r);

    const Table t2{
        {"PLAYER", "B"},
        {{" SH", bat(15)},
         {" SF", bat(33)},
         {" HB", bat(13)},
         {"GDP", bat(16)},
         {"OPP", bat(54)},
         {" TG", bat(34)},
         {"TSB", bat(9)},
         {"TCS", bat(10)},
         {"SB3", bat(107)},
         {"CS3", bat(108)},
         {"  SB%", [](const PeriodSlot& s) { return quotient(s.B(9), s.B(10) + s.B(9), kTwo); }},
         {"  G/F", [](const PeriodSlot& s) { return guarded(s.B(17), s.B(18), kTwo, kBatGuard); }},
         {" GDP%", [](const PeriodSlot& s) { return quotient(s.B(16), s.B(54), kTwo); }},
         {"K/100", [](const PeriodSlot& s) { return quotient(100 * s.B(8), s.B(7) + s.B(0), kTwo); }},
         {"W/100", [](const PeriodSlot& s) { return quotient(100 * s.B(7), s.B(7) + s.B(0), kTwo); }},
         {"  K/W", [](const PeriodSlot& s) { return guarded(s.B(8), s.B(7), kTwo, kBatGuard); }},
         {"   CP%", [](const PeriodSlot& s) { return quotient(s.B(0) - s.B(8), s.B(7) + s.B(0), kRate); }},
         {"   ISO", [](const PeriodSlot& s) { return quotient(s.B(101) - s.B(1), s.B(0), kRate); }},
         {"AB/HR",
          [](const PeriodSlot& s) { return s.B(6) == 0 ? std::string(kBatGuard) : quotient(s.B(0), s.B(6), "* #.0"); }},
         {"   RC", [](const PeriodSlot& s) { return reportMask(runsCreated(s), "* #.0"); }}}};
    r.tabs({4, 21, 23, 27, 31, 35, 39, 43, 47, 51, 55, 59, 63, 68, 73, 78, 83, 88, 93, 98, 104, 109});
    f.batters(r, t2);

    pageStart(r, "(Batting, Part Two - Splits and Situations)");
    firstGroupLine(r, {"AT HOME", "ON THE ROAD", "IN THE PINCH"});
    // the road figures are the season's less the home figures
    auto road = [](int all, int home) { return [all, home](const PeriodSlot& s) { return s.B(all) - s.B(home); }; };
    auto roadCount = [road](int all, int home) {
        return Cell([r = road(all, home)](const PeriodSlot& s) { return reportMask(r(s), kReportCount); });
    };
    const Table t3{
        {"PLAYER", "B"},
        {{" AB", bat(38)},
         {"  H", bat(39)},
         {" 2B", bat(43)},
         {" 3B", bat(44)},
         {" HR", bat(40)},
         {"RBI", bat(41)},
         {" BB", bat(45)},
         {"   AVG", [](const PeriodSlot& s) { return quotient(s.B(39), s.B(38), kRate); }},
         {"   SLA",
          [](const PeriodSlot& s) { return quotient(s.B(43) + s.B(39) + 2 * s.B(44) + 3 * s.B(40), s.B(38), kRate); }},
         {" AB", roadCount(0, 38)},
         {"  H", roadCount(1, 39)},
         {" 2B", roadCount(4, 43)},
         {" 3B", roadCount(5, 44)},
         {" HR", roadCount(6, 40)},
         {"RBI", roadCount(3, 41)},
         {" BB", roadCount(7, 45)},
         {"   AVG", [road](const PeriodSlot& s) { return quotient(road(1, 39)(s), road(0, 38)(s), kRate); }},
         {"   SLA",
          [road](const PeriodSlot& s) {
              return quotient(road(4, 43)(s) + road(1, 39)(s) + 2 * road(5, 44)(s) + 3 * road(6, 40)(s),
                              road(0, 38)(s), kRate);
          }},
         {" AB", bat(52)},
         {"  H", bat(53)},
         {" HR", bat(102)},
         {" BB", bat(124)},
         {"   AVG", [](const PeriodSlot& s) { return quotient(s.B(53), s.B(52), kRate); }}}};
    r.tabs({4, 21, 23, 27, 31, 35, 39, 43, 47, 50, 55, 62, 66, 70, 74, 78, 82, 86, 89, 94, 100, 103, 106, 109, 112});
    f.batters(r, t3);
    situationGroupLine(r);
    const Table t4{{"PLAYER", "B"},
                   situationColumns({{batStat(89), batStat(90)},
                                     {batStat(91), batStat(92)},
                                     {batStat(50), batStat(51)},
                                     {road(0, 50), road(1, 51)},
                                     {batStat(46), batStat(47)},
                                     {batStat(48), batStat(49)}})};
    r.tabs(kSituationStops);
    f.batters(r, t4);
}

void pitchingPages(ReportText& r, const Franchise& f)
{
    pageStart(r, "(Pitching, Part One - Standard and Sabermetric)");
    blank(r);
    const Table t1{
        {"PLAYER", "T"},
        {{"  W", p1(25)},
         {"  L", p1(26)},
         {" SV", p1(31)},
         {" BS", p2(15)},
         {" HD", p2(16)},
         {"   ERA", [](const PeriodSlot& s) { return guarded(9 * s.P1(3), s.P1(0) / 3, kInnings, kPitch1Guard); }},
         {"  ERAS",
          [](const PeriodSlot& s) {
              return guarded(9 * (s.P1(3) - s.P2(38)), (s.P1(0) - s.P2(0)) / 3, kInnings, kPitch1Guard);
          }},
         {"  ERAR", [](const PeriodSlot& s) { return guarded(9 * s.P2(38), s.P2(0) / 3, kInnings, kPitch1Guard); }},
         {" TG", p1(27)},
         {" GS", p1(28)},
         {" QS", p2(20)},
         {" GR", [](const PeriodSlot& s) { return reportMask(s.P1(27) - s.P1(28), kReportCount); }},
         {" GF", p2(17)},
         {" CG", p1(29)},
         {" SH", p1(30)},
         {"   IPS", [](const PeriodSlot& s) { return reportMask((s.P1(0) - s.P2(0)) / 3, kInnings); }},
         {"   IPR", [](const PeriodSlot& s) { return reportMask(s.P2(0) / 3, kInnings); }},
         {"   TIP", [](const PeriodSlot& s) { return reportMask(s.P1(0) / 3, kInnings); }},
         {"  H", p1(1)},
         {" TW", p1(4)},
         {" IW", p1(10)},
         {"  K", p1(5)},
         {" HR", p1(6)},
         {"   OAV", [](const PeriodSlot& s) { return quotient(s.P2(14) + s.P2(12), s.P2(13) + s.P2(11), kRate); }}}};
    r.tabs({4, 21, 23, 26, 29, 32, 35, 39, 44, 49, 54, 57, 60, 63, 66, 69, 72, 76, 82, 88, 94, 98, 101, 104, 107, 110});
    f.pitchers(r, t1);
    blank(r);

    // nine-inning games: outs / 3 / 9
    auto games = [](const PeriodSlot& s) { return s.P1(0) / 3 / 9; };
    const Table t2{
        {"PLAYER", "T", ""},
        {{" HB", p1(7)},
         {" WP", p1(8)},
         {" BK", p1(9)},
         {" SB", p1(12)},
         {"SBA", p1(14)},
         {" PK", p1(13)},
         {"GDP", p2(29)},
         {"OPP", p2(30)},
         {" PG", p2(21)},
         {" 0H", p2(22)},
         {" 1H", p2(23)},
         {" 2H", p2(24)},
         {" 3H", p2(25)},
         {"  RS", [games](const PeriodSlot& s) { return quotient(s.P2(31), games(s), "* .0"); }},
         {" GDP%", [](const PeriodSlot& s) { return quotient(100 * s.P2(29), s.P2(30), "* #.0"); }},
         {"  G/F", [](const PeriodSlot& s) { return guarded(s.P1(11), s.P1(15), kTwo, kPitch2Guard); }},
         {"  W/G", [games](const PeriodSlot& s) { return guarded(s.P1(4), games(s), "* #.0", kPitch2Guard); }},
         {"  K/G", [games](const PeriodSlot& s) { return quotient(s.P1(5), games(s), "* #.0"); }},
         {"  KW", [](const PeriodSlot& s) { return guarded(s.P1(5), s.P1(4), "* .0", kPitch2Guard); }},
         {" WHIP", [](const PeriodSlot& s) { return guarded(s.P1(4) + s.P1(1), s.P1(0) / 3, kTwo, kPitch2Guard); }},
         {"  QS%", [](const PeriodSlot& s) { return quotient(s.P2(20), s.P1(28), kTwo); }},
         {"  SV%", [](const PeriodSlot& s) { return quotient(s.P1(31), s.P2(15) + s.P1(31), kTwo); }},
         {" FAT", [](const PeriodSlot& s) { return reportMask(s.d.gPitcherFat.value(s.team, s.slot), "* .0"); }}}};
    r.tabs(stepStops(stepStops({4, 21}, 23, 62, 3), 66, 111, 5));
    f.pitchers(r, t2);

    pageStart(r, "(Pitching, Part Two - Splits and Situations)");
    firstGroupLine(r, {"AT HOME", "ON THE ROAD"});
    auto road1 = [](int all, int home) {
        return Cell([all, home](const PeriodSlot& s) { return reportMask(s.P1(all) - s.P1(home), kReportCount); });
    };
    const Table t3{
        {"PLAYER", "T"},
        {{"  W", p1(32)},
         {"  L", p1(33)},
         {" SV", p1(34)},
         {"    IP", [](const PeriodSlot& s) { return reportMask(s.P1(35) / 3, kInnings); }},
         {"  H", p2(8)},
         {" HR", p1(37)},
         {"   ERA", [](const PeriodSlot& s) { return quotient(9 * s.P1(38), s.P1(35) / 3, kInnings); }},
         {"   OAV", [](const PeriodSlot& s) { return quotient(s.P2(8), s.P2(7), kRate); }},
         {"  W", road1(25, 32)},
         {"  L", road1(26, 33)},
         {" SV", road1(31, 34)},
         {"    IP", [](const PeriodSlot& s) { return reportMask((s.P1(0) - s.P1(35)) / 3, kInnings); }},
         {"  H", [](const PeriodSlot& s) { return reportMask(s.P1(1) - s.P2(8), kReportCount); }},
         {" HR", road1(6, 37)},
         {"   ERA",
          [](const PeriodSlot& s) { return quotient(9 * (s.P1(3) - s.P1(38)), (s.P1(0) - s.P1(35)) / 3, kInnings); }},
         {"   OAV", [](const PeriodSlot& s) { return quotient(s.P2(10), s.P2(9), kRate); }}}};
    r.tabs({4, 21, 23, 26, 29, 35, 40, 44, 49, 54, 62, 65, 68, 73, 77, 81, 86, 91});
    f.pitchers(r, t3);
    situationGroupLine(r);
    const Table t4{
        {"PLAYER", "T"},
        situationColumns({{pitch2Stat(11), pitch2Stat(12)},
                          {pitch2Stat(13), pitch2Stat(14)},
                          {pitch2Stat(5), pitch2Stat(6)},
                          {[](const PeriodSlot& s) { return s.P2(13) + s.P2(11) - s.P2(5); },
                           [](const PeriodSlot& s) { return s.P1(1) - s.P2(6); }},
                          {pitch2Stat(1), pitch2Stat(2)},
                          {pitch2Stat(3), pitch2Stat(4)}})};
    r.tabs(kSituationStops);
    f.pitchers(r, t4);
}

// The figures of a fielding row: games, putouts, assists, errors, hits
// saved and outs played.
struct FieldingFigures {
    std::function<long double(const PeriodSlot&)> games, putouts, assists, errors, saved, outs;
};

std::vector<ReportColumn> fieldingColumns(const FieldingFigures& g)
{
    auto perNine = [g](const PeriodSlot& s, long double v) { return quotient(v, g.outs(s) / 3 / 9, kTwo); };
    auto chances = [g](const PeriodSlot& s) { return g.assists(s) + g.putouts(s) + g.errors(s); };
    return {{"   G", [g](const PeriodSlot& s) { return reportMask(g.games(s), kReportCount2); }},
            {"  PO", [g](const PeriodSlot& s) { return reportMask(g.putouts(s), kReportCount2); }},
            {"   A", [g](const PeriodSlot& s) { return reportMask(g.assists(s), kReportCount2); }},
            {"   E", [g](const PeriodSlot& s) { return reportMask(g.errors(s), kReportCount2); }},
            {" HSV", [g](const PeriodSlot& s) { return reportMask(g.saved(s), kReportCount2); }},
            {"    INN", [g](const PeriodSlot& s) { return reportMask(g.outs(s) / 3, "* ##.00"); }},
            {"  TC", [chances](const PeriodSlot& s) { return reportMask(chances(s), kReportCount2); }},
            {" TC/G", [perNine, chances](const PeriodSlot& s) { return perNine(s, chances(s)); }},
            {"  A/G", [perNine, g](const PeriodSlot& s) { return perNine(s, g.assists(s)); }},
            {" PO/G", [perNine, g](const PeriodSlot& s) { return perNine(s, g.putouts(s)); }},
            {"   FLD", [g, chances](const PeriodSlot& s) { return quotient(g.putouts(s) + g.assists(s), chances(s), kRate); }}};
}

void fieldingPages(ReportText& r, const Franchise& f)
{
    static const char* const titles[8] = {"AT CATCHER",   "AT FIRST BASE", "AT SECOND BASE",  "AT THIRD BASE",
                                          "AT SHORTSTOP", "IN LEFT FIELD", "IN CENTER FIELD", "IN RIGHT FIELD"};
    const std::vector<int> stops = stepStops({4}, 21, 117, 6);
    pageStart(r, "(Defense by Position)");
    blank(r);
    r.tabs(stops);
    for (int k = 0; k < 8; ++k) {
        Table t{{titles[k]},
                fieldingColumns({batStat(71 + k), batStat(56 + 2 * k), batStat(55 + 2 * k), batStat(81 + k),
                                 batStat(116 + k), batStat(93 + k)})};
        if (k == 0) {
            t.columns.push_back({" PB", bat(29)});
            t.columns.push_back({" CS", bat(30)});
            t.columns.push_back({"ATT", bat(32)});
            t.columns.push_back({"  CS%", [](const PeriodSlot& s) { return quotient(100 * s.B(30), s.B(32), "* #.0"); }});
            t.columns.push_back(
                {"ATT/G", [](const PeriodSlot& s) { return quotient(s.B(32), s.B(93) / 3 / 9, kTwo); }});
        }
        f.fielders(r, t, 71 + k);
        if (k < 7)
            blank(r);
    }

    pageStart(r, "(Pitchers in the Field, Pitchers at the Plate)");
    blank(r);
    r.tabs(stops);
    auto p1Stat = [](int n) { return [n](const PeriodSlot& s) { return s.P1(n); }; };
    f.pitchersInTheField(r, Table{{"IN THE FIELD"},
                                  fieldingColumns({p1Stat(27), pitch2Stat(35), pitch2Stat(36), pitch2Stat(37),
                                                   pitch2Stat(41), p1Stat(0)})});
    blank(r);
    const Table plate{
        {"AT THE PLATE"},
        {{"  AB", p1(16, kReportCount2)},
         {"   H", p1(17, kReportCount2)},
         {"  2B", p1(18, kReportCount2)},
         {"  3B", p1(19, kReportCount2)},
         {"  HR", p1(20, kReportCount2)},
         {" RBI", p1(21, kReportCount2)},
         {"   W", p1(22, kReportCount2)},
         {"   K", p1(23, kReportCount2)},
         {"  SH", p1(24, kReportCount2)},
         {"  SF", p2(46, kReportCount2)},
         {"  HP", p2(47, kReportCount2)},
         {" GDP", p2(44, kReportCount2)},
         {"   AVG", [](const PeriodSlot& s) { return quotient(s.P1(17), s.P1(16), kRate); }},
         {"   OBA",
          [](const PeriodSlot& s) {
              return quotient(s.P1(22) + s.P1(17) + s.P2(47), s.P2(47) + s.P1(22) + s.P1(16), kRate);
          }},
         {"   SLA",
          [](const PeriodSlot& s) {
              return quotient(s.P1(18) + s.P1(17) + 2 * s.P1(19) + 3 * s.P1(20), s.P1(16), kRate);
          }}}};
    f.pitchersAtThePlate(r, plate);
}

} // namespace

std::string franchisePartText(int part) { return part == 2 ? "Post" : "Reg"; }

std::string franchiseReport(const LeagueData& d, const std::string& league, const std::string& packetId, int team,
                            int part)
{
    const Franchise f(d, team, part);
    ReportText r;
    r.setup().title("HALCYRA DOZIDEVO, LEAGUE: " + reportLeagueText(league));
    r.title("FRANCHISE REPORT - " + franchisePartText(part) + ", " + upperAscii(d.gTeamName.value(team)) +
            "  (Packet ID " + packetId + ")");
    r.line("(Batting, Part One - Standard and Sabermetric)").reset();
    battingPages(r, f);
    pitchingPages(r, f);
    fieldingPages(r, f);
    return r.bytes();
}
