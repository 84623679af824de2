// The standings report: one page a division, its clubs in the order of the
// standings page (engines/stats/standings.h).
#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "engines/reports/report_text.h"
#include "engines/reports/team_reports.h"
#include "engines/stats/standings.h"
#include "platform/runtime_error.h"
#include "platform/strings.h"

namespace {

using Fields = std::vector<std::string>; // the row's fields 1..62 at 0..61
using Record = std::function<long long(int item)>;

const char* const kPct = "* .000";

struct Split {
    int wins;
    int losses;
};
// Block 1 after OVERALL: at home, on the road (0: overall less at home), one-run
// games, extra innings, lead into the ninth; block 2; block 3.
constexpr std::array<Split, 5> kBlock1 = {{{4, 5}, {0, 0}, {6, 7}, {19, 20}, {12, 13}}};
constexpr std::array<Split, 7> kBlock2 = {{{23, 24}, {25, 26}, {29, 30}, {31, 32}, {33, 34}, {21, 22}, {37, 38}}};
constexpr std::array<Split, 6> kBlock3 = {{{39, 40}, {41, 42}, {43, 44}, {45, 46}, {47, 48}, {49, 50}}};

void addSplit(Fields& out, long long wins, long long losses)
{
    out.push_back(reportMask(wins, kReportCount));
    out.push_back(reportMask(losses, kReportCount));
    out.push_back(reportMask(reportRatio(wins, wins + losses), kPct));
}

template <size_t N>
void addSplits(Fields& out, const std::array<Split, N>& splits, const Record& rec)
{
    for (const Split& s : splits) {
        if (s.wins == 0)
            addSplit(out, rec(1) - rec(4), rec(2) - rec(5));
        else
            addSplit(out, rec(s.wins), rec(s.losses));
    }
}

// A team's row (fields 1 to 62), or the totals row when name is "".
Fields standingsRow(const std::string& name, const Record& rec, bool totals)
{
    const long long w = rec(1), l = rec(2);
    Fields f;
    const std::string pct = reportMask(reportRatio(w, w + l), kPct);
    f.push_back(totals ? "" : pct + reportMask(w - l, kPct));
    f.push_back(totals ? "DIVISION TOTALS" : name);
    f.push_back(reportMask(w, kReportCount));
    f.push_back(reportMask(l, kReportCount));
    f.push_back(reportMask(rec(3), kReportCount));
    f.push_back(pct);
    f.push_back(totals ? "" : "*");
    f.push_back(totals ? "" : rec(8) > 0 ? "W " + std::to_string(rec(8)) : "L " + std::to_string(rec(9)));
    addSplits(f, kBlock1, rec);
    addSplits(f, kBlock2, rec);
    addSplits(f, kBlock3, rec);
    return f;
}

// Fields first..last (1-based) of a row.
Fields fieldsOf(const Fields& row, int first, int last)
{
    return Fields(row.begin() + (first - 1), row.begin() + last);
}

Fields joined(Fields a, const Fields& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The rows of the clubs in the standings' order (engines/stats/standings.h):
// the order of the standings page, ties broken as it breaks them. A period
// outside the records keeps the clubs' own order (their rows read 0).
std::vector<Fields> rankedRows(const LeagueData& d, int period, const std::vector<int>& teams, std::vector<Fields> rows)
{
    std::vector<int> order;
    try {
        order = standingsRankOf(d, period, teams);
    } catch (const RunTimeError&) {
        return rows;
    }
    std::vector<Fields> out;
    out.reserve(rows.size());
    for (int team : order)
        out.push_back(std::move(rows[static_cast<size_t>(std::find(teams.begin(), teams.end(), team) - teams.begin())]));
    return out;
}

const char* const kDivisionTitle[4] = {
    "AMERICAN CONFERENCE, EASTERN DIVISION", "AMERICAN CONFERENCE, WESTERN DIVISION",
    "NATIONAL CONFERENCE, EASTERN DIVISION", "NATIONAL CONFERENCE, WESTERN DIVISION"};

const std::vector<int> kSplitHeaderTabs = {26, 39, 52, 65, 78, 91, 104, 117};
const std::vector<int> kBlock2Tabs = {4, 25, 28, 32, 38, 41, 45, 51, 54, 58, 64, 67,
                                      71, 77, 80, 84, 90, 93, 97, 103, 106, 110};

Fields splitHeader(int splits)
{
    Fields out{"TEAM"};
    for (int i = 0; i < splits; ++i) {
        out.push_back("  W");
        out.push_back("  L");
        out.push_back("   PCT");
    }
    return out;
}

} // namespace

std::string standingsReport(const LeagueData& d, const std::string& league, const std::string& packetId, int period)
{
    const int n = d.gNumTeams;
    const int q = n / 4, h = n / 2;
    const int first[4] = {1, q + 1, h + 1, 3 * q + 1};
    const int last[4] = {q, h, 3 * q, n};
    ReportText r;
    for (int div = 0; div < 4; ++div) {
        std::array<long long, 51> sums{};
        std::vector<Fields> rows;
        std::vector<int> teams;
        for (int t = first[div]; t <= last[div]; ++t) {
            const Record rec = [&d, period, t](int item) -> long long { return d.gTeamRecord.value(period, t, item); };
            for (int item = 1; item <= 50; ++item)
                sums[item] += rec(item);
            if (static_cast<int>(rows.size()) < q) {
                rows.push_back(standingsRow(d.gTeamName.value(t), rec, false));
                teams.push_back(t);
            }
        }
        const Fields totals = standingsRow("", [&sums](int item) { return sums[item]; }, true);
        rows = rankedRows(d, period, teams, std::move(rows));
        // games behind the first row; a club better on wins less losses but
        // lower on percentage (more games played) is held level, as the
        // standings page holds it
        if (!rows.empty()) {
            const long long w1 = std::stoll(trimBlanks(rows[0][2])), l1 = std::stoll(trimBlanks(rows[0][3]));
            for (Fields& row : rows) {
                const long long diff = (w1 - std::stoll(trimBlanks(row[2]))) + (std::stoll(trimBlanks(row[3])) - l1);
                row[6] = reportMask(std::max(diff, 0LL) / 2.0L, "* .0");
            }
        }
        // sorted on the whole name, printed within the TEAM column (4 to 25)
        for (Fields& row : rows)
            row[1] = reportColumnText(row[1], 25 - 4);

        r.setup();
        r.title("HALCYRA DOZIDEVO, LEAGUE " + reportLeagueText(league) + " STANDINGS FOR " + kDivisionTitle[div] +
                "  (Packet ID " + packetId + ")");
        r.reset();
        r.tabs({26, 51, 63, 75, 88, 101});
        r.row({"OVERALL", "AT HOME", "ON THE ROAD", "ONE RUN GAMES", "EXTRA INNINGS", "LEAD INTO 9TH"}, false);
        r.tabs({4, 25, 28, 31, 35, 40, 44, 50, 53, 56, 62, 65, 68, 74, 77, 81, 87, 90, 94, 100, 103, 107, 113, 116, 120});
        Fields header = {"TEAM", "  W", "  L", "  T", "   PCT", "  GB", "STRK"};
        for (int i = 0; i < 5; ++i)
            header.insert(header.end(), {"  W", "  L", "   PCT"});
        r.row(header);
        for (const Fields& row : rows)
            r.row(fieldsOf(row, 2, 23));
        r.line("\r");
        r.row(joined(joined(fieldsOf(totals, 2, 6), {" ", " "}), fieldsOf(totals, 9, 23)));
        r.line("\r\r");

        r.tabs(kSplitHeaderTabs);
        r.row({"VS RHP", "VS LHP", "VS > .525", "VS < .475", "VS .475-.525", "BLOWOUTS", "SHUTOUTS"}, false);
        r.tabs(kBlock2Tabs);
        r.row(splitHeader(7));
        for (const Fields& row : rows)
            r.row(joined({row[1]}, fieldsOf(row, 24, 44)));
        r.line("\r");
        r.row(joined({totals[1]}, fieldsOf(totals, 24, 44)));
        r.line("\r\r");

        r.tabs(kSplitHeaderTabs);
        r.row({"A.C. EAST", "A.C. WEST", "N.C. EAST", "N.C. WEST", "FIRST HALF", "SECOND HALF"}, false);
        r.tabs(kBlock2Tabs);
        r.row(splitHeader(6));
        for (const Fields& row : rows)
            r.row(joined({row[1]}, fieldsOf(row, 45, 62)));
        r.line("\r");
        r.row(joined({totals[1]}, fieldsOf(totals, 45, 62)));
        r.line("\x0C");
    }
    return r.bytes();
}
