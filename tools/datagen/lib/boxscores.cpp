// A sim day's box scores, one game after another, from the games the replays
// were written from.
#include "boxscores.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "platform/strings.h"

namespace datagen {
namespace {

constexpr const char* kSep = ",,,,,,,,\r\n";
constexpr std::array<const char*, 6> kWindFrom = {"In", "Out", "L to R", "R to L", "Calm", "In from LF"};

std::string ip(int outs) { return std::to_string(outs / 3) + "." + std::to_string(outs % 3); }

std::string inningsText(const std::vector<int>& line)
{
    std::string out;
    for (size_t i = 0; i < line.size(); ++i)
        out += (i ? "-" : "") + (line[i] < 0 ? std::string("X") : std::to_string(line[i]));
    return out;
}

// Park caption, season, league and city of the home club's park text
// ("name,year,league,city,...").
std::string parkField(const LeagueData& d, int home)
{
    const std::string park = d.gTeamPark.get(home);
    const std::string name = numberedField(park, 1, ',');
    const std::string year = numberedField(park, 2, ',');
    std::string caption = name + " " + year;
    std::replace(caption.begin(), caption.end(), ':', ' ');
    return caption + ":" + year + "-" + numberedField(park, 3, ',') + "-" + numberedField(park, 4, ',');
}

void batting(std::string& out, const std::string& club, const std::vector<ReplayBoxLine>& lines)
{
    out += club + ",POS,AB,R,H,BI,BB,K|AVG|HR\r\n";
    ReplayBoxLine t;
    for (const ReplayBoxLine& b : lines) {
        out += b.name + "," + b.pos + "," + std::to_string(b.atBats) + "," + std::to_string(b.runs) + "," +
               std::to_string(b.hits) + "," + std::to_string(b.rbi) + "," + std::to_string(b.walks) + "," +
               std::to_string(b.strikeouts) + "|" + (b.average.empty() ? ".000" : b.average) + "|" +
               std::to_string(b.homeRuns) + "\r\n";
        t.atBats += b.atBats, t.runs += b.runs, t.hits += b.hits, t.rbi += b.rbi;
        t.walks += b.walks, t.strikeouts += b.strikeouts, t.homeRuns += b.homeRuns;
    }
    out += "TOTALS,," + std::to_string(t.atBats) + "," + std::to_string(t.runs) + "," + std::to_string(t.hits) + "," +
           std::to_string(t.rbi) + "," + std::to_string(t.walks) + "," + std::to_string(t.strikeouts) + "||" +
           std::to_string(t.homeRuns) + "\r\n";
    out += kSep;
}

void pitching(std::string& out, const std::string& club, const std::vector<ReplayPitchLine>& lines)
{
    out += club + ",IP,H,R,ER,BB,K,HR|ERA\r\n";
    ReplayPitchLine t;
    for (const ReplayPitchLine& p : lines) {
        out += p.name + "," + ip(p.outs) + "," + std::to_string(p.hits) + "," + std::to_string(p.runs) + "," +
               std::to_string(p.earnedRuns) + "," + std::to_string(p.walks) + "," + std::to_string(p.strikeouts) +
               "," + std::to_string(p.homeRuns) + "|" + p.era + "\r\n";
        t.outs += p.outs, t.hits += p.hits, t.runs += p.runs, t.earnedRuns += p.earnedRuns;
        t.walks += p.walks, t.strikeouts += p.strikeouts, t.homeRuns += p.homeRuns;
    }
    out += "TOTALS," + ip(t.outs) + "," + std::to_string(t.hits) + "," + std::to_string(t.runs) + "," +
           std::to_string(t.earnedRuns) + "," + std::to_string(t.walks) + "," + std::to_string(t.strikeouts) + "," +
           std::to_string(t.homeRuns) + "|\r\n";
    out += kSep;
}

// "Name" or "Name 2" for a count above one, joined by "; ".
std::string noteList(const std::vector<ReplayBoxLine>& a, const std::vector<ReplayBoxLine>& b,
                     int ReplayBoxLine::*count)
{
    std::string out;
    for (const auto* lines : {&a, &b})
        for (const ReplayBoxLine& l : *lines)
            if (l.*count > 0)
                out += (out.empty() ? "" : "; ") + l.name + (l.*count > 1 ? " " + std::to_string(l.*count) : "");
    return out;
}

int leftOnBase(const ReplayGame& g, bool visitor)
{
    const int hits = visitor ? g.vHits : g.hHits, runs = visitor ? g.vRuns() : g.hRuns();
    return std::max(0, hits + 2 - runs + g.gameNo % 3);
}

} // namespace

std::string boxScoreFile(const LeagueData& d, const std::vector<ReplayGame>& games, const std::string& date)
{
    std::string out;
    for (const ReplayGame& g : games) {
        const std::string visitor = d.gTeamName.get(g.visitor), home = d.gTeamName.get(g.home);
        const int n = g.innings();
        const std::string key = date + "-" + visitor + " @ " + home + (n != 9 ? " (" + std::to_string(n) + ")" : "");
        const std::string weather = std::string(kWindFrom[static_cast<size_t>(g.gameNo % 6)]) + "|" +
                                    std::to_string(3 + g.gameNo * 7 % 16) + "|" + std::to_string(58 + g.gameNo * 11 % 30) +
                                    "|Att-" + std::to_string(g.attendance);
        out += key + "," + visitor + "," + home + ",," + parkField(d, g.home) + "," + std::to_string(g.visitor) + ":" +
               std::to_string(g.home) + ",,," + weather + "\r\n";
        batting(out, visitor, g.vBatting);
        batting(out, home, g.hBatting);
        out += visitor + "," + inningsText(g.vLine) + "|" + std::to_string(g.vRuns()) + "-" + std::to_string(g.vHits) +
               "-" + std::to_string(g.vErrors) + "\r\n";
        out += home + "," + inningsText(g.hLine) + "|" + std::to_string(g.hRuns()) + "-" + std::to_string(g.hHits) +
               "-" + std::to_string(g.hErrors) + "\r\n";
        out += kSep;
        pitching(out, visitor, g.vPitching);
        pitching(out, home, g.hPitching);
        // the notes, one item a line
        out += "LOB- " + visitor + " " + std::to_string(leftOnBase(g, true)) + "; " + home + " " +
               std::to_string(leftOnBase(g, false)) + ". \r\n";
        const std::string doubles = noteList(g.vBatting, g.hBatting, &ReplayBoxLine::doubles);
        if (!doubles.empty())
            out += "2B- " + doubles + ". \r\n";
        const std::string homers = noteList(g.vBatting, g.hBatting, &ReplayBoxLine::homeRuns);
        if (!homers.empty())
            out += "HR- " + homers + ". \r\n";
        std::string errors;
        if (g.vErrors > 0)
            errors += visitor + " " + std::to_string(g.vErrors);
        if (g.hErrors > 0)
            errors += (errors.empty() ? "" : "; ") + home + " " + std::to_string(g.hErrors);
        if (!errors.empty())
            out += "E- " + errors + ". \r\n";
        const std::string steals = noteList(g.vBatting, g.hBatting, &ReplayBoxLine::steals);
        if (!steals.empty())
            out += "SB- " + steals + ". \r\n";
        out += "Attendance-" + std::to_string(g.attendance) + (g.rainShortened ? " (Rain shortened)" : "") +
               ",,,,\r\n";
    }
    return out;
}

} // namespace datagen
