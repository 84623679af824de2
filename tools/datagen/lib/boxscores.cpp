// A sim day's box scores, one game after another, from the games the replays
// were written from.
#include "boxscores.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "platform/strings.h"
#include "names.h"

namespace datagen {
namespace {

constexpr const char* kSep = ",,,,,,,,\r\n";

// A line's player as the roster names him.
std::string batterName(const LeagueData& d, int team, const ReplayBoxLine& b)
{
    return plainName(b.pitcher ? d.gPitcherName.get(team, b.slot) : d.gBatterName.get(team, b.slot));
}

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

void batting(std::string& out, const LeagueData& d, int team, const std::vector<ReplayBoxLine>& lines)
{
    out += d.gTeamName.get(team) + ",POS,AB,R,H,BI,BB,K|AVG|HR\r\n";
    ReplayBoxLine t;
    for (const ReplayBoxLine& b : lines) {
        out += batterName(d, team, b) + "," + b.pos + "," + std::to_string(b.atBats) + "," + std::to_string(b.runs) + "," +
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

// A pitcher's decision as the box score writes it behind his name: " (W)",
// " (L)" or " (S)"; nothing for a pitcher without a win, a loss or a save.
// (The season's record would not fit the viewer's pitcher column beside a
// name of eleven letters.)
std::string decisionText(const ReplayPitchLine& p)
{
    return p.decision == "W" || p.decision == "L" || p.decision == "S" ? " (" + p.decision + ")" : "";
}

void pitching(std::string& out, const LeagueData& d, int team, const std::vector<ReplayPitchLine>& lines)
{
    out += d.gTeamName.get(team) + ",IP,H,R,ER,BB,K,HR|ERA\r\n";
    ReplayPitchLine t;
    for (const ReplayPitchLine& p : lines) {
        out += plainName(d.gPitcherName.get(team, p.slot)) + decisionText(p) + "," + ip(p.outs) + "," +
               std::to_string(p.hits) + "," + std::to_string(p.runs) + "," +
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
std::string noteList(const LeagueData& d, const ReplayGame& g, int ReplayBoxLine::*count)
{
    std::string out;
    for (const bool visitor : {true, false})
        for (const ReplayBoxLine& l : visitor ? g.vBatting : g.hBatting)
            if (l.*count > 0)
                out += (out.empty() ? "" : "; ") + batterName(d, visitor ? g.visitor : g.home, l) +
                       (l.*count > 1 ? " " + std::to_string(l.*count) : "");
    return out;
}

} // namespace

std::string boxScoreFile(const LeagueData& d, const std::vector<ReplayGame>& games, const std::string& date)
{
    std::string out;
    for (const ReplayGame& g : games) {
        const std::string visitor = d.gTeamName.get(g.visitor), home = d.gTeamName.get(g.home);
        const int n = g.innings();
        const std::string key = date + "-" + visitor + " @ " + home + (n != 9 ? " (" + std::to_string(n) + ")" : "");
        // the weather and the crowd as the game's replay gives them
        const std::string weather = std::string(windText(g.windDirection)) + "|" + std::to_string(g.windSpeed) + "|" +
                                    std::to_string(g.temperature) + "|Att-" + std::to_string(g.attendance);
        out += key + "," + visitor + "," + home + ",," + parkField(d, g.home) + "," + std::to_string(g.visitor) + ":" +
               std::to_string(g.home) + ",,," + weather + "\r\n";
        batting(out, d, g.visitor, g.vBatting);
        batting(out, d, g.home, g.hBatting);
        out += visitor + "," + inningsText(g.vLine) + "|" + std::to_string(g.vRuns()) + "-" + std::to_string(g.vHits) +
               "-" + std::to_string(g.vErrors) + "\r\n";
        out += home + "," + inningsText(g.hLine) + "|" + std::to_string(g.hRuns()) + "-" + std::to_string(g.hHits) +
               "-" + std::to_string(g.hErrors) + "\r\n";
        out += kSep;
        pitching(out, d, g.visitor, g.vPitching);
        pitching(out, d, g.home, g.hPitching);
        // the notes, one item a line
        out += "LOB- " + visitor + " " + std::to_string(g.vLeftOnBase) + "; " + home + " " +
               std::to_string(g.hLeftOnBase) + ". \r\n";
        struct Note {
            const char* label;
            int ReplayBoxLine::*count;
        };
        for (const Note& note : {Note{"GDP- ", &ReplayBoxLine::doublePlays}, Note{"2B- ", &ReplayBoxLine::doubles},
                                 Note{"3B- ", &ReplayBoxLine::triples}, Note{"HR- ", &ReplayBoxLine::homeRuns}}) {
            const std::string list = noteList(d, g, note.count);
            if (!list.empty())
                out += note.label + list + ". \r\n";
        }
        std::string errors;
        if (g.vErrors > 0)
            errors += visitor + " " + std::to_string(g.vErrors);
        if (g.hErrors > 0)
            errors += (errors.empty() ? "" : "; ") + home + " " + std::to_string(g.hErrors);
        if (!errors.empty())
            out += "E- " + errors + ". \r\n";
        for (const Note& note : {Note{"SB- ", &ReplayBoxLine::steals}, Note{"CS- ", &ReplayBoxLine::caughtStealing},
                                 Note{"SF- ", &ReplayBoxLine::sacrificeFlies}, Note{"SH- ", &ReplayBoxLine::sacrificeHits},
                                 Note{"HB- ", &ReplayBoxLine::hitByPitch}}) {
            const std::string list = noteList(d, g, note.count);
            if (!list.empty())
                out += note.label + list + ". \r\n";
        }
        out += "Attendance-" + std::to_string(g.attendance) + (g.rainShortened ? " (Rain shortened)" : "") +
               ",,,,\r\n";
    }
    return out;
}

} // namespace datagen
