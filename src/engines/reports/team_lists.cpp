#include "engines/reports/team_lists.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>

#include "engines/stats/leaguetotal.h"
#include "platform/strings.h"
#include "platform/textvalue.h"

namespace {

// One team's figures for the period, or (team 0) the sums over a league scope.
struct Figures {
    const LeagueData& d;
    int period = 1;
    int team = 0;
    int scope = 1;

    double sum(int kind, int stat) const
    {
        return static_cast<double>(leagueStatTotalOf(d, kind, stat, "", period, scope));
    }
    double B(int k) const { return team ? d.gTeamBatting.get(period, team, k) : sum(1, k); }
    double P1(int k) const { return team ? d.gTeamPitching1.get(period, team, k) : sum(2, k); }
    double P2(int k) const { return team ? d.gTeamPitching2.get(period, team, k) : sum(3, k); }
    double D(int k) const { return team ? d.gTeamDiagnostics.get(period, team, k) : sum(4, k); }
    double R(int k) const { return team ? d.gTeamRecord.get(period, team, k) : sum(5, k); }

    // plate appearances: walks, at-bats, hit by pitch, sacrifice flies and hits
    double PA() const { return B(7) + B(0) + B(13) + B(33) + B(15); }
    double IP() const { return P1(0) / 3; }
    double G() const { return R(2) + R(1) + R(3); }
    // putouts and assists, and errors, of the nine positions
    double F() const
    {
        double f = P2(35) + P2(36);
        for (int k = 55; k <= 70; ++k)
            f += B(k);
        return f;
    }
    double E() const
    {
        double e = P2(37);
        for (int k = 81; k <= 88; ++k)
            e += B(k);
        return e;
    }
    double INF() const { return D(31) + D(32) + D(33) + D(34) + D(35) + D(36); }
    double OF() const { return D(37) + D(38) + D(39); }
    // A figure kept by team only (no league sum of it is kept): the team's,
    // or the sum over the scope's teams.
    template <class Array> double byTeam(const Array& a) const
    {
        if (team)
            return a.get(period, team);
        const TeamRange range = teamListRange(d.gNumTeams, scope);
        double out = 0;
        for (int t = range.first; t <= range.last; ++t)
            out += a.get(period, t);
        return out;
    }
    // A longest streak of the record (stat k): the team's, or the longest of
    // the scope's teams (streaks are not added up).
    double longest(int k) const
    {
        if (team)
            return R(k);
        const TeamRange range = teamListRange(d.gNumTeams, scope);
        double out = 0;
        for (int t = range.first; t <= range.last; ++t)
            out = std::max(out, static_cast<double>(d.gTeamRecord.get(period, t, k)));
        return out;
    }
};

using Value = std::optional<double>;
using Formula = std::function<Value(const Figures&)>;
using TextFormula = std::function<std::string(const Figures&)>;

Value ratioValue(double a, double b)
{
    if (b == 0)
        return std::nullopt;
    return a / b;
}

enum class Kind { Number, Place, Team, Text };

struct ListColumn {
    std::string title;
    int width = 0;
    bool right = true;
    char sort = 0; // 'A' ascending, 'D' descending, 0 none
    Kind kind = Kind::Number;
    Formula value;                // the team's (and, with totalMask, the TOTAL's) number
    const char* mask = "";        // of the team cell
    const char* totalMask = nullptr; // of the TOTAL cell; nullptr: the TOTAL cell is empty
    TextFormula text;             // a team cell of its own (two numbers, "~", signed)
    bool totalAsText = false;     // the TOTAL cell is the text formula's too
    int sortBy = -1;              // a click sorts by this column instead
};

ListColumn make(const char* title, int width, bool right, char sort, Kind kind)
{
    ListColumn c;
    c.title = title;
    c.width = width;
    c.right = right;
    c.sort = sort;
    c.kind = kind;
    return c;
}
ListColumn place() { return make("#", 4, false, 0, Kind::Place); }
ListColumn team(char sort) { return make("TEAM", 25, false, sort, Kind::Team); }
// A number: its team cell in the mask, its TOTAL cell in totalMask (nullptr: empty).
ListColumn number(const char* title, int width, char sort, Formula f, const char* mask, const char* totalMask)
{
    ListColumn c = make(title, width, true, sort, Kind::Number);
    c.value = std::move(f);
    c.mask = mask;
    c.totalMask = totalMask;
    return c;
}
// A rate: the TOTAL row shows the rate of the sums (in the team mask unless given).
ListColumn rateColumn(const char* title, int width, char sort, Formula f, const char* mask, const char* totalMask = nullptr)
{
    return number(title, width, sort, std::move(f), mask, totalMask ? totalMask : mask);
}
constexpr int kGroupedCountWidth = 6;

// The mask of a count with thousands separators ("* 0" gives "* ,0"): every
// count of the lists, a team's and the TOTAL's, reads "9,423" and "3,697" alike.
const char* groupedCountMask(const char* mask)
{
    static const std::map<std::string, std::string> kGrouped = [] {
        std::map<std::string, std::string> m;
        for (const char* plain : {"* 0", "* 00"}) {
            std::string g = plain;
            g.insert(g.find('0'), ",");
            m.emplace(plain, g);
        }
        return m;
    }();
    const auto it = kGrouped.find(mask);
    return it == kGrouped.end() ? mask : it->second.c_str();
}

// A count: the TOTAL row shows its sum over the scope's teams, in the team
// mask, both with thousands separators; the column is wide enough for the
// league's four-digit sums with their separator ("7,237"), at least 6 units.
ListColumn countColumn(const char* title, int width, char sort, std::function<double(const Figures&)> f, const char* mask)
{
    const char* grouped = groupedCountMask(mask);
    const int wide = grouped != mask ? std::max(width, kGroupedCountWidth) : width;
    return number(title, wide, sort, [f](const Figures& x) -> Value { return f(x); }, grouped, grouped);
}
// A team's own figure that the league does not add up (its defensive
// efficiency, a hidden sort value): the TOTAL row leaves it empty.
ListColumn teamFigure(const char* title, int width, char sort, std::function<double(const Figures&)> f,
                      const char* mask)
{
    return number(title, width, sort, [f](const Figures& x) -> Value { return f(x); }, mask, nullptr);
}
ListColumn text(const char* title, int width, char sort, TextFormula f)
{
    ListColumn c = make(title, width, true, sort, Kind::Text);
    c.text = std::move(f);
    return c;
}
// A text of counts (two numbers, a signed number): the TOTAL row writes the
// same text of the scope's sums.
ListColumn countText(const char* title, int width, char sort, TextFormula f)
{
    ListColumn c = text(title, width, sort, std::move(f));
    c.totalAsText = true;
    return c;
}
// Two whole numbers joined by " - " ("12 - 30"), each without the mask's leading blanks.
std::string pairText(double a, const char* maskA, double b, const char* maskB)
{
    return trimBlanks(maskText(a, maskA)) + " - " + trimBlanks(maskText(b, maskB));
}

Value oba(const Figures& x) { return ratioValue(x.B(7) + x.B(1) + x.B(13), x.B(7) + x.B(0) + x.B(13)); }
Value sla(const Figures& x) { return ratioValue(x.B(101), x.B(0)); }
Value era(double earned, double outs) { return ratioValue(9 * earned, outs / 3); }
Value perNine(double v, const Figures& x) { return ratioValue(v, x.IP() / 9); }
Value fielding(double made, double errors) { return ratioValue(made, made + errors); }

std::vector<ListColumn> offenseA()
{
    return {
        place(),
        team('A'),
        rateColumn("AVG", 6, 'D', [](const Figures& x) { return ratioValue(x.B(1), x.B(0)); }, ".000"),
        rateColumn("LHP", 6, 'D', [](const Figures& x) { return ratioValue(x.B(90), x.B(89)); }, ".000"),
        rateColumn("RHP", 6, 'D', [](const Figures& x) { return ratioValue(x.B(92), x.B(91)); }, ".000"),
        rateColumn("HM", 6, 'D', [](const Figures& x) { return ratioValue(x.B(39), x.B(38)); }, ".000"),
        rateColumn("RD", 6, 'D', [](const Figures& x) { return ratioValue(x.B(1) - x.B(39), x.B(0) - x.B(38)); }, ".000"),
        rateColumn("PH", 6, 'D', [](const Figures& x) { return ratioValue(x.B(53), x.B(52)); }, ".000"),
        rateColumn("OBA", 6, 'D', oba, ".000"),
        rateColumn("SLA", 6, 'D', sla, ".000"),
        rateColumn("OPS", 6, 'D',
             [](const Figures& x) -> Value {
                 const Value o = oba(x), s = sla(x);
                 if (!o || !s)
                     return std::nullopt;
                 return *o + *s; // the unrounded averages
             },
             ".000"),
        countColumn("R", 6, 'D', [](const Figures& x) { return x.B(2); }, "* ,0"),
        countColumn("PA", 7, 'D', [](const Figures& x) { return x.PA(); }, "* ,0"),
        countColumn("AB", 7, 'D', [](const Figures& x) { return x.B(0); }, "* ,0"),
        countColumn("H", 7, 'D', [](const Figures& x) { return x.B(1); }, "* ,0"),
        countColumn("2B", 5, 'D', [](const Figures& x) { return x.B(4); }, "* 0"),
        countColumn("3B", 5, 'D', [](const Figures& x) { return x.B(5); }, "* 0"),
        countColumn("HR", 5, 'D', [](const Figures& x) { return x.B(6); }, "* 0"),
        countColumn("(HM)", 6, 'D', [](const Figures& x) { return x.B(40); }, "* 0"),
        countColumn("(RD)", 6, 'D', [](const Figures& x) { return x.B(6) - x.B(40); }, "* 0"),
        countColumn("(PHR)", 7, 'D', [](const Figures& x) { return x.B(102); }, "* 0"),
        countColumn("(GSL)", 6, 'D', [](const Figures& x) { return x.B(104); }, "* 0"),
        countColumn("RBI", 6, 'D', [](const Figures& x) { return x.B(3); }, "* ,0"),
        countColumn("SO", 7, 'D', [](const Figures& x) { return x.B(8); }, "* ,0"),
        countColumn("TW", 5, 'D', [](const Figures& x) { return x.B(7); }, "* 0"),
        countColumn("IW", 4, 'D', [](const Figures& x) { return x.B(12); }, "* 0"),
        team('A'),
    };
}

std::vector<ListColumn> offenseB()
{
    ListColumn abPerHr = rateColumn("AB/HR", 7, 'A', [](const Figures& x) { return ratioValue(x.B(0), x.B(6)); }, "0.0");
    abPerHr.text = [](const Figures& x) {
        return x.B(6) > 0 ? maskText(x.B(0) / x.B(6), "0.0") : std::string("~");
    };
    return {
        place(),
        team('A'),
        countColumn("SB", 5, 'D', [](const Figures& x) { return x.B(9); }, "* 0"),
        countColumn("CS", 5, 'D', [](const Figures& x) { return x.B(10); }, "* 0"),
        rateColumn("SBA", 6, 'D', [](const Figures& x) { return ratioValue(x.B(9), x.B(10) + x.B(9)); }, "* .000"),
        countColumn("SB3", 5, 'D', [](const Figures& x) { return x.B(107); }, "* 0"),
        countColumn("CS3", 5, 'D', [](const Figures& x) { return x.B(108); }, "* 0"),
        countColumn("SH", 4, 'D', [](const Figures& x) { return x.B(15); }, "* 0"),
        countColumn("SF", 4, 'D', [](const Figures& x) { return x.B(33); }, "* 0"),
        countColumn("HP", 4, 'D', [](const Figures& x) { return x.B(13); }, "* 0"),
        rateColumn("G/F", 6, 'D', [](const Figures& x) { return ratioValue(x.B(17), x.B(18)); }, "0.00"),
        countColumn("BH", 5, 'D', [](const Figures& x) { return x.D(10); }, "* 0"),
        countColumn("IH", 5, 'D', [](const Figures& x) { return x.B(19); }, "* 0"),
        countColumn("GDP", 6, 'A', [](const Figures& x) { return x.B(16); }, "* 0"),
        countColumn("GdpO", 7, 'D', [](const Figures& x) { return x.B(54); }, "* ,0"),
        rateColumn("GdpA", 6, 'A', [](const Figures& x) { return ratioValue(100 * x.B(16), x.B(54)); }, "* .0"),
        countColumn("CYC", 5, 'D', [](const Figures& x) { return x.B(105); }, "* 0"),
        // the longest streaks: in the TOTAL row the longest of any team
        countColumn("LWS", 6, 'D', [](const Figures& x) { return x.longest(27); }, "* 0"),
        countColumn("LLS", 6, 'D', [](const Figures& x) { return x.longest(28); }, "* 0"),
        rateColumn("PA/K", 6, 'D', [](const Figures& x) { return ratioValue(x.PA(), x.B(8)); }, "* .0"),
        rateColumn("PA/W", 6, 'A', [](const Figures& x) { return ratioValue(x.PA(), x.B(7)); }, "* .0"),
        rateColumn("K/W", 6, 'A', [](const Figures& x) { return ratioValue(x.B(8), x.B(7)); }, "* .0"),
        rateColumn("CP", 5, 'D', [](const Figures& x) { return ratioValue(x.B(0) - x.B(8), x.B(7) + x.B(0)); }, "* .00"),
        rateColumn("ISOP", 6, 'D', [](const Figures& x) { return ratioValue(x.B(101) - x.B(1), x.B(0)); }, "* .000"),
        abPerHr,
        rateColumn("PwSp", 7, 'D', [](const Figures& x) { return ratioValue(2 * x.B(9) * x.B(6), x.B(9) + x.B(6)); },
                   "0.0"),
        countColumn("TB", 7, 'D', [](const Figures& x) { return x.B(101); }, "* ,0"),
        team('A'),
    };
}

std::vector<ListColumn> pitchingA()
{
    ListColumn innings = countColumn("IP", 8, 'D', [](const Figures& x) { return x.P1(0) / 3; }, "* .0");
    innings.text = [](const Figures& x) { return inningsOfOuts(static_cast<int>(x.P1(0)), true); };
    innings.totalAsText = true;
    return {
        place(),
        team('A'),
        rateColumn("ERA", 6, 'A', [](const Figures& x) { return era(x.P1(3), x.P1(0)); }, "* .00"),
        rateColumn("(HM)", 6, 'A', [](const Figures& x) { return era(x.P1(38), x.P1(35)); }, "* .00"),
        rateColumn("(RD)", 6, 'A', [](const Figures& x) { return era(x.P1(3) - x.P1(38), x.P1(0) - x.P1(35)); }, "* .00"),
        rateColumn("OAV", 6, 'A', [](const Figures& x) { return ratioValue(x.P2(14) + x.P2(12), x.P2(13) + x.P2(11)); }, ".000"),
        rateColumn("(HM)", 6, 'A', [](const Figures& x) { return ratioValue(x.P2(8), x.P2(7)); }, ".000"),
        rateColumn("(RD)", 6, 'A',
             [](const Figures& x) { return ratioValue(x.P2(14) + x.P2(12) - x.P2(8), x.P2(13) + x.P2(11) - x.P2(7)); },
             ".000"),
        rateColumn("LHB", 6, 'A', [](const Figures& x) { return ratioValue(x.P2(12), x.P2(11)); }, ".000"),
        rateColumn("RHB", 6, 'A', [](const Figures& x) { return ratioValue(x.P2(14), x.P2(13)); }, ".000"),
        innings,
        countColumn("H", 7, 'D', [](const Figures& x) { return x.P1(1); }, "* ,0"),
        countColumn("SO", 7, 'D', [](const Figures& x) { return x.P1(5); }, "* ,0"),
        countColumn("BB", 5, 'A', [](const Figures& x) { return x.P1(4); }, "* 0"),
        countColumn("IBB", 5, 'D', [](const Figures& x) { return x.P1(10); }, "* 0"),
        countColumn("HRA", 6, 'A', [](const Figures& x) { return x.P1(6); }, "* 0"),
        countColumn("(HM)", 6, 'A', [](const Figures& x) { return x.P1(37); }, "* 0"),
        countColumn("(RD)", 6, 'A', [](const Figures& x) { return x.P1(6) - x.P1(37); }, "* 0"),
        countColumn("W", 5, 'D', [](const Figures& x) { return x.R(1); }, "* 0"),
        countColumn("L", 5, 'D', [](const Figures& x) { return x.R(2); }, "* 0"),
        countColumn("SV", 5, 'D', [](const Figures& x) { return x.P1(31); }, "* 0"),
        countColumn("BS", 5, 'D', [](const Figures& x) { return x.P2(15); }, "* 0"),
        countColumn("HD", 5, 'D', [](const Figures& x) { return x.P2(16); }, "* 0"),
        countColumn("GR", 5, 'D', [](const Figures& x) { return x.P1(27) - x.P1(28); }, "* 0"),
        countColumn("QS", 5, 'D', [](const Figures& x) { return x.P2(20); }, "* 0"),
        countColumn("CG", 5, 'D', [](const Figures& x) { return x.P1(29); }, "* 0"),
        countColumn("SHO", 5, 'D', [](const Figures& x) { return x.P1(30); }, "* 0"),
        countColumn("WP", 5, 'D', [](const Figures& x) { return x.P1(8); }, "* 0"),
        countColumn("HB", 5, 'D', [](const Figures& x) { return x.P1(7); }, "* 0"),
        rateColumn("G/F", 5, 'D', [](const Figures& x) { return ratioValue(x.P1(11), x.P1(15)); }, "0.00"),
        team('A'),
    };
}

std::vector<ListColumn> pitchingB()
{
    return {
        place(),
        team('A'),
        rateColumn("WHIP", 6, 'A', [](const Figures& x) { return ratioValue(x.P1(4) + x.P1(1), x.IP()); }, "0.00"),
        rateColumn("EMPTY", 9, 'A', [](const Figures& x) { return ratioValue(x.P2(6), x.P2(5)); }, ".000"),
        rateColumn("ON BASE", 9, 'A',
             [](const Figures& x) { return ratioValue(x.P1(1) - x.P2(6), x.P2(13) + x.P2(11) - x.P2(5)); }, ".000"),
        rateColumn("SCR POS", 9, 'A', [](const Figures& x) { return ratioValue(x.P2(2), x.P2(1)); }, ".000"),
        countColumn("BK", 5, 'D', [](const Figures& x) { return x.P1(9); }, "* 0"),
        countColumn("PK", 5, 'D', [](const Figures& x) { return x.P1(13); }, "* 0"),
        countText("SB - SBA", 14, 'A', [](const Figures& x) { return pairText(x.P1(12), "* ,0", x.P1(14), "* ,0"); }),
        rateColumn("SBA", 6, 'A', [](const Figures& x) { return ratioValue(x.P1(12), x.P1(14)); }, "* .000"),
        countText("GDP - Opp", 15, 'D', [](const Figures& x) { return pairText(x.P2(29), "* ,0", x.P2(30), "* ,0"); }),
        rateColumn("GdpA", 6, 'D', [](const Figures& x) { return ratioValue(x.P2(29), x.P2(30)); }, ".000"),
        countColumn("PG", 4, 'D', [](const Figures& x) { return x.P2(21); }, "* 0"),
        countColumn("0H", 4, 'D', [](const Figures& x) { return x.P2(22); }, "* 0"),
        countColumn("1H", 4, 'D', [](const Figures& x) { return x.P2(23); }, "* 0"),
        countColumn("2H", 4, 'D', [](const Figures& x) { return x.P2(24); }, "* 0"),
        countColumn("3H", 4, 'D', [](const Figures& x) { return x.P2(25); }, "* 0"),
        rateColumn("RSUP", 6, 'D', [](const Figures& x) { return perNine(x.P2(31), x); }, "* .00"),
        rateColumn("BB/G", 6, 'A', [](const Figures& x) { return perNine(x.P1(4), x); }, "* .00"),
        rateColumn("SO/G", 6, 'D', [](const Figures& x) { return perNine(x.P1(5), x); }, "* .00"),
        rateColumn("K/W", 6, 'D', [](const Figures& x) { return ratioValue(x.P1(5), x.P1(4)); }, "0.00"),
        rateColumn("QSA", 5, 'D', [](const Figures& x) { return ratioValue(100 * x.P2(20), x.P1(28)); }, "* .0"),
        rateColumn("SVA", 5, 'D', [](const Figures& x) { return ratioValue(100 * x.P1(31), x.P2(15) + x.P1(31)); }, "* .0"),
        team('A'),
    };
}

// The hits-saved columns: the signed text, sorted by the hidden value + 100.
ListColumn hitsSaved(const char* title, int sortBy, std::function<double(const Figures&)> f)
{
    // the TOTALS row (team 0) holds the league's sum, grouped as the other sums are (a
    // column wide enough for "+1,174")
    ListColumn c = countText(title, 8, 'D', [f](const Figures& x) {
        const int saved = static_cast<int>(f(x));
        return x.team == 0 ? hitsSavedTotalText(saved) : hitsSavedText(saved);
    });
    c.sortBy = sortBy;
    return c;
}
ListColumn sortValue(std::function<double(const Figures&)> f)
{
    ListColumn c = teamFigure("", 0, 0, [f](const Figures& x) { return f(x) + 100; }, " 000");
    c.right = false;
    return c;
}

std::vector<ListColumn> defense()
{
    auto fa = [](const char* title, int made1, int made2, int errors) {
        return rateColumn(title, 6, 'D',
                    [=](const Figures& x) { return fielding(x.B(made2) + x.B(made1), x.B(errors)); }, ".000");
    };
    const auto hsv = [](const Figures& x) { return x.D(30); };
    const auto inf = [](const Figures& x) { return x.INF(); };
    const auto of = [](const Figures& x) { return x.OF(); };
    return {
        place(),
        team('A'),
        teamFigure("DER", 6, 'D', [](const Figures& x) { return x.d.gTeamDer.get(x.period, x.team); }, ".000"),
        rateColumn("TFA", 6, 'D', [](const Figures& x) { return fielding(x.F(), x.E()); }, ".000"),
        rateColumn("FA1", 6, 'D', [](const Figures& x) { return fielding(x.P2(36) + x.P2(35), x.P2(37)); }, ".000"),
        fa("FA2", 55, 56, 81),
        fa("FA3", 57, 58, 82),
        fa("FA4", 59, 60, 83),
        fa("FA5", 61, 62, 84),
        fa("FA6", 63, 64, 85),
        fa("FA7", 65, 66, 86),
        fa("FA8", 67, 68, 87),
        fa("FA9", 69, 70, 88),
        hitsSaved("HSV", 28, hsv),
        hitsSaved("(INF)", 29, inf),
        hitsSaved("(OF)", 30, of),
        countColumn("OR", 6, 'D', [](const Figures& x) { return x.P1(2); }, "* 00"),
        countColumn("ROE", 6, 'D', [](const Figures& x) { return x.P1(2) - x.P1(3); }, "* 0"),
        rateColumn("ROEA", 7, 'A', [](const Figures& x) { return ratioValue(100 * (x.P1(2) - x.P1(3)), x.P1(2)); }, "* .0"),
        countText("Exp W-L", 14, 'D',
                  [](const Figures& x) {
                      return pairText(x.byTeam(x.d.gTeamExpWins), "* ,0", x.byTeam(x.d.gTeamExpLosses), "* ,0");
                  }),
        countColumn("ERR", 5, 'A', [](const Figures& x) { return x.E(); }, "* 0"),
        countColumn("DP", 5, 'D', [](const Figures& x) { return x.byTeam(x.d.gTeamDoublePlays); }, "* 0"),
        countColumn("TP", 5, 'D', [](const Figures& x) { return x.byTeam(x.d.gTeamTriplePlays); }, "* 0"),
        countColumn("PB", 5, 'A', [](const Figures& x) { return x.B(29); }, "* 0"),
        countText("RCS - SBA", 12, 'D', [](const Figures& x) { return pairText(x.B(30), "* ,0", x.B(32), "* ,0"); }),
        rateColumn("CSP", 6, 'D', [](const Figures& x) { return ratioValue(x.B(30), x.B(32)); }, ".000"),
        rateColumn("ATT/G", 7, 'A', [](const Figures& x) { return ratioValue(x.B(32), x.B(93) / 27); }, "0.00"),
        team('A'),
        sortValue(hsv),
        sortValue(inf),
        sortValue(of),
    };
}

std::vector<ListColumn> diagnostics()
{
    auto d = [](const char* title, int k) {
        return countColumn(title, 6, 'D', [k](const Figures& x) { return x.D(k); }, "* 0");
    };
    return {
        place(),
        team('D'),
        countColumn("W", 5, 'D', [](const Figures& x) { return x.R(1); }, "* 0"),
        d("DSUB", 0),
        d("BINJ", 22),
        d("PINJ", 23),
        d("BIP", 1),
        countColumn("SAC", 6, 'D', [](const Figures& x) { return x.B(15); }, "* 0"),
        d("ABH", 11),
        d("BH", 10),
        d("H&R", 2),
        d("PHA", 5),
        rateColumn("SP-FAT", 8, 'D', [](const Figures& x) { return ratioValue(x.D(3), x.G()); }, "0.0"),
        rateColumn("RP-FAT", 8, 'D', [](const Figures& x) { return ratioValue(x.D(4), x.P1(27) - x.P1(28)); }, "0.0"),
        rateColumn("SP-ERA", 8, 'A', [](const Figures& x) { return era(x.P1(3) - x.P2(38), x.P1(0) - x.P2(0)); }, "* 0.00"),
        rateColumn("RP-ERA", 8, 'A', [](const Figures& x) { return era(x.P2(38), x.P2(0)); }, "* .00"),
        d("QHK", 7),
        d("SHK", 8),
        rateColumn("SP-INN/G", 9, 'D', [](const Figures& x) { return ratioValue(x.D(6) / 3, x.G()); }, "0.00"),
        countColumn("1-3", 6, 'D', [](const Figures& x) { return x.D(13) + x.D(12) + x.D(14); }, "* 0"),
        countColumn("4-6", 6, 'D', [](const Figures& x) { return x.D(16) + x.D(15) + x.D(17); }, "* 0"),
        countColumn("7-X", 6, 'D', [](const Figures& x) { return x.D(19) + x.D(18) + x.D(20) + x.D(21); }, "* 0"),
        countColumn("IBB", 6, 'D', [](const Figures& x) { return x.P1(10); }, "* 0"),
        d("IBBS", 29),
        countColumn("CG", 6, 'D', [](const Figures& x) { return x.P1(29); }, "* 0"),
        countColumn("REL", 6, 'D', [](const Figures& x) { return x.P1(27) - x.P1(28); }, "* 0"),
        d("EJEC", 40),
        rateColumn("LOBA", 6, 'D', [](const Figures& x) { return ratioValue(100 * x.D(9), x.B(7) + x.B(1) + x.B(13)); }, "0.0"),
        team('D'),
    };
}

const std::vector<ListColumn>& columnsOf(int list)
{
    static const std::vector<ListColumn> lists[kTeamListCount] = {offenseA(), offenseB(),  pitchingA(),
                                                              pitchingB(), defense(), diagnostics()};
    static const std::vector<ListColumn> none;
    return list >= 1 && list <= kTeamListCount ? lists[list - 1] : none;
}

std::string cellOf(const Value& v, const char* mask)
{
    return v ? maskText(*v, mask) : std::string();
}

} // namespace

TeamRange teamListRange(int numTeams, int scope)
{
    const int half = numTeams / 2;
    switch (scope) {
    case 2: return {1, half};
    case 3: return {half + 1, numTeams};
    default: return {1, numTeams};
    }
}

std::string teamListColumns(int list)
{
    std::string out;
    for (const ListColumn& c : columnsOf(list)) {
        if (!out.empty())
            out += '|';
        out += c.title + "{" + std::to_string(c.width) + "}" + (c.right ? "{R}" : "{L}");
    }
    return out;
}

int teamListColumnCount(int list) { return static_cast<int>(columnsOf(list).size()); }

bool teamListKeyed(int list, int column)
{
    const std::vector<ListColumn>& cols = columnsOf(list);
    if (column < 0 || column >= static_cast<int>(cols.size()))
        return false;
    return cols[static_cast<size_t>(column)].kind == Kind::Number;
}

TeamListSort teamListSort(int list, int column)
{
    const std::vector<ListColumn>& cols = columnsOf(list);
    if (column < 0 || column >= static_cast<int>(cols.size()))
        return {};
    const ListColumn& c = cols[static_cast<size_t>(column)];
    if (c.sort == 0)
        return {};
    return {c.sortBy >= 0 ? c.sortBy : column, c.sort == 'D'};
}

std::vector<std::string> teamListRow(const LeagueData& d, int list, int team, int period)
{
    const Figures x{d, period, team, 1};
    std::vector<std::string> out;
    for (const ListColumn& c : columnsOf(list)) {
        switch (c.kind) {
        case Kind::Place: out.push_back(std::to_string(team) + "."); break;
        case Kind::Team: out.push_back(" " + d.gTeamName.get(team)); break;
        case Kind::Text: out.push_back(c.text(x)); break;
        case Kind::Number: out.push_back(c.text ? c.text(x) : cellOf(c.value(x), c.mask)); break;
        }
    }
    return out;
}

std::vector<std::string> teamListTotal(const LeagueData& d, int list, int period, int scope)
{
    const Figures x{d, period, 0, scope};
    const std::string label = list == 1 ? " TOTAL" : " TOTALS";
    const std::vector<ListColumn>& cols = columnsOf(list);
    std::vector<std::string> out;
    for (size_t i = 0; i < cols.size(); ++i) {
        const ListColumn& c = cols[i];
        if (c.kind == Kind::Team)
            // the first TEAM column always, the last one but in the first list
            out.push_back(i == 1 || list != 1 ? label : std::string());
        else if (c.kind == Kind::Number && c.totalMask)
            out.push_back(c.totalAsText && c.text ? c.text(x) : cellOf(c.value(x), c.totalMask));
        else if (c.kind == Kind::Text && c.totalAsText)
            out.push_back(c.text(x));
        else
            out.emplace_back();
    }
    return out;
}

std::string inningsOfOuts(int outs, bool grouped)
{
    // single precision, as the count of outs is kept
    float x = static_cast<float>(outs) / 3.0f;
    const float f = x - std::trunc(x);
    if (f > 0.3f && f < 0.4f)
        x = std::trunc(x) + 0.1f;
    else if (f > 0.6f && f < 0.7f)
        x = std::trunc(x) + 0.2f;
    return maskText(x, grouped ? "* ,.0" : "* .0");
}

std::string hitsSavedText(int value) { return maskText(value, value >= 0 ? "\\+00" : "\\ 00"); }

std::string hitsSavedTotalText(int value)
{
    const long long magnitude = value < 0 ? -static_cast<long long>(value) : value;
    return (value < 0 ? " -" : "+") + groupedThousands(magnitude, 2);
}
