// The box score viewer's texts: one game's lines divided between its lists,
// line score, notes, park and information line.
#include "engines/replay/boxscore.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "engines/stats/teamname.h"
#include "leaguedata/leaguearrays.h"
#include "platform/strings.h"
#include "platform/textvalue.h"

namespace {

std::string field(const std::string& line, int n) { return numberedField(line, n, ','); }

// A field read as a whole number: blanks removed, read up to the first
// character that cannot continue a number, nearest whole number.
long long wholeField(const std::string& text)
{
    return static_cast<long long>(std::llround(valText(withoutBlanks(text))));
}

std::string plainWhole(const std::string& text) { return std::to_string(wholeField(text)); }

// The number that begins the text after the line's first bar.
double afterFirstBar(const std::string& line)
{
    const size_t bar = line.find('|');
    return bar == std::string::npos ? 0.0 : valText(line.substr(bar + 1));
}

bool holdsText(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

struct Range {
    int first = 0, last = -1; // lines first..last
};

int sectionStart(const BoxScoreList& list, int game, int k) { return list.section(game, k); }

Range battingRange(const BoxScoreList& list, int game, BoxSide side)
{
    const int s1 = sectionStart(list, game, 1), s2 = sectionStart(list, game, 2);
    if (side == BoxSide::Visitor)
        return s1 > 0 ? Range{3, s1 - 2} : Range{};
    return s1 > 0 && s2 > 0 ? Range{s1 + 1, s2 - 2} : Range{};
}

Range pitchingRange(const BoxScoreList& list, int game, BoxSide side)
{
    const int s3 = sectionStart(list, game, 3), s4 = sectionStart(list, game, 4), s5 = sectionStart(list, game, 5);
    if (side == BoxSide::Visitor)
        return s3 > 0 && s4 > 0 ? Range{s3 + 1, s4 - 2} : Range{};
    return s4 > 0 && s5 > 0 ? Range{s4 + 1, s5 - 2} : Range{};
}

// A name without a leading season ("1927 New York" -> "New York").
std::string withoutSeason(const std::string& text)
{
    if (valText(text.substr(0, std::min<size_t>(4, text.size()))) > 0)
        return trimLeadingBlanks(text.size() > 4 ? text.substr(4) : std::string());
    return text;
}

} // namespace

std::string decimalNoLeadingZero(double value, int decimals)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
    std::string s = buf;
    if (s.rfind("0.", 0) == 0)
        s.erase(0, 1);
    else if (s.rfind("-0.", 0) == 0)
        s.erase(1, 1);
    return s;
}

std::string groupedNumber(long long value) { return groupedThousands(value); }

std::string paddedAttendance(long long value) { return groupedThousands(value < 0 ? 0 : value, 5); }

BattingCells battingCells(const std::string& line, bool isLast, bool blankTotalsAverage)
{
    BattingCells b;
    std::string name = field(line, 1);
    name.erase(std::remove(name.begin(), name.end(), '>'), name.end());
    b.cells.push_back(isLast ? " TOTALS" : " " + shownPlayerName(name));
    b.cells.push_back(withoutBlanks(field(line, 2)));
    for (int f = 3; f <= 8; ++f)
        b.cells.push_back(plainWhole(field(line, f)));
    if (holdsText(line, "TOTAL"))
        b.cells.push_back(blankTotalsAverage ? "" : " ");
    else
        b.cells.push_back(decimalNoLeadingZero(afterFirstBar(line), 3));
    b.homeRuns = static_cast<int>(wholeField(numberedField(line, 3, '|')));
    return b;
}

std::vector<std::string> pitchingCells(const std::string& line)
{
    std::vector<std::string> cells;
    cells.push_back(" " + shownPlayerName(field(line, 1)));
    cells.push_back(decimalNoLeadingZero(valText(withoutBlanks(field(line, 2))), 1));
    for (int f = 3; f <= 8; ++f)
        cells.push_back(plainWhole(field(line, f)));
    cells.push_back(holdsText(line, "TOTAL") ? "" : decimalNoLeadingZero(afterFirstBar(line), 2));
    return cells;
}

BoxRows boxBattingRows(const BoxScoreList& list, int game, BoxSide side)
{
    BoxRows out;
    const Range r = battingRange(list, game, side);
    for (int j = r.first; j <= r.last; ++j) {
        const std::string line = list.line(game, j);
        if (line.empty())
            continue;
        BattingCells b = battingCells(line, j == r.last, side == BoxSide::Home);
        out.rows.push_back(std::move(b.cells));
        out.homeRuns.push_back(b.homeRuns);
    }
    return out;
}

BoxRows boxPitchingRows(const BoxScoreList& list, int game, BoxSide side)
{
    BoxRows out;
    const Range r = pitchingRange(list, game, side);
    for (int j = r.first; j <= r.last; ++j) {
        const std::string line = list.line(game, j);
        if (!line.empty())
            out.rows.push_back(pitchingCells(line));
    }
    return out;
}

BoxLineScore boxLineScore(const BoxScoreList& list, int game, BoxSide side)
{
    const int s2 = sectionStart(list, game, 2);
    if (s2 <= 0)
        return {};
    const std::string f2 = field(list.line(game, side == BoxSide::Visitor ? s2 : s2 + 1), 2);
    const size_t bar = f2.find('|');
    if (bar == std::string::npos)
        return {withoutBlanks(f2), ""};
    return {withoutBlanks(f2.substr(0, bar)), withoutBlanks(f2.substr(bar + 1))};
}

std::string boxLineText(const BoxLineScore& line) { return line.innings + "|" + line.totals; }

std::string boxInningsForSummary(const BoxLineScore& line) { return trimChars(line.innings, "", "-"); }

std::string boxClubName(const BoxScoreList& list, int game, BoxSide side)
{
    if (side == BoxSide::Visitor)
        return field(list.line(game, 2), 1);
    const int s1 = sectionStart(list, game, 1);
    return s1 > 0 ? field(list.line(game, s1), 1) : std::string();
}

std::string composeBoxNotes(const std::vector<std::string>& noteLines)
{
    std::string text;
    for (size_t i = 0; i < noteLines.size() && i < 12; ++i) {
        const std::string& line = noteLines[i];
        if (!line.empty() && line[0] == ',')
            continue;
        text += trimChars(line, "", ",");
    }
    static const char* const kLabels[] = {"LOB-", "GDP-", "2B-", "3B-", "HR-", "PB-", "WP-", "E-",
                                          "SB-",  "CS-",  "SF-", "SH-", "HB-", "BK-", "Attendance"};
    const std::string bullet(1, kBoxBullet);
    for (const char* label : kLabels)
        text = replaceAll(text, label, bullet + "  " + label);
    const size_t att = text.find("Attendance-");
    const std::string attendance = att == std::string::npos ? std::string() : text.substr(att + 11);
    const size_t cut = text.find("Attendance");
    if (cut != std::string::npos)
        text.erase(cut);
    text += "Attendance: " + paddedAttendance(static_cast<long long>(valText(attendance)));
    if (countMarker(attendance, "(Rain shortened)") == 1)
        text += ". Note: Game shortened on account of rain.";
    else if (countMarker(attendance, "(Called on account of darkness)") == 1)
        text += ". Note: Game shortened on account of darkness.";
    return text;
}

std::string boxNotesText(const BoxScoreList& list, int game)
{
    std::vector<std::string> lines;
    const int s5 = sectionStart(list, game, 5);
    if (s5 > 0)
        for (int j = s5; j <= s5 + 11; ++j)
            lines.push_back(list.line(game, j));
    return composeBoxNotes(lines);
}

BoxPark boxPark(const std::string& headerLine)
{
    BoxPark p;
    const std::string f5 = field(headerLine, 5);
    p.caption = numberedField(f5, 1, ':');
    const std::string where = numberedField(f5, 2, ':');
    p.season = static_cast<int>(wholeField(numberedField(where, 1, '-')));
    p.leagueIndex = static_cast<int>(wholeField(numberedField(where, 2, '-')));
    p.cityIndex = static_cast<int>(wholeField(numberedField(where, 3, '-')));
    const std::string f6 = field(headerLine, 6);
    p.visitorTeam = static_cast<int>(wholeField(numberedField(f6, 1, ':')));
    p.homeTeam = static_cast<int>(wholeField(numberedField(f6, 2, ':')));
    return p;
}

std::string boxInfoLine(const std::string& headerLine, const std::string& leagueAlias)
{
    const std::string weather = field(headerLine, 9);
    const std::string date = numberedField(field(headerLine, 1), 1, '-');
    const std::string attendance = numberedField(numberedField(weather, 4, '|'), 2, '-');
    const std::string sep = std::string("  ") + kBoxBullet + "  ";
    return "League: " + leagueAlias + sep + "Date: " + date + sep + "Wind " + numberedField(weather, 1, '|') +
           " at " + numberedField(weather, 2, '|') + " mph, Temp " + numberedField(weather, 3, '|') + "F   " +
           kBoxBullet + "  " + boxPark(headerLine).caption + sep + "Attendance: " +
           groupedNumber(wholeField(attendance));
}

std::string boxGameListItem(const std::string& gameKey)
{
    return " " + numberedField(gameKey, 1, '-') + ", " + numberedField(gameKey, 2, '-');
}

std::vector<std::string> boxGameListItems(const std::vector<std::string>& gameKeys)
{
    // a game's date and clubs: its key without the innings count after the home club
    const auto dateAndClubs = [](const std::string& key) {
        std::string k = trimBlanks(key);
        const size_t open = k.rfind(" (");
        if (open != std::string::npos && k.back() == ')' && k.find('@') < open &&
            k.find_first_not_of("0123456789", open + 2) == k.size() - 1 && k.size() > open + 3)
            k = k.substr(0, open);
        return k;
    };
    std::map<std::string, int> games; // of each date and clubs
    for (const std::string& key : gameKeys)
        ++games[dateAndClubs(key)];
    std::map<std::string, int> seen;
    std::vector<std::string> items;
    items.reserve(gameKeys.size());
    for (const std::string& key : gameKeys) {
        const std::string day = dateAndClubs(key);
        std::string item = boxGameListItem(key);
        if (games[day] > 1) {
            const size_t comma = item.find(',');
            const std::string mark = " (" + std::to_string(++seen[day]) + ")";
            item = comma == std::string::npos ? item + mark : item.substr(0, comma) + mark + item.substr(comma);
        }
        items.push_back(std::move(item));
    }
    return items;
}

BoxGameRow boxGameRow(const std::string& item, int nameLength)
{
    BoxGameRow row;
    const size_t comma = item.find(',');
    row.date = trimBlanks(comma == std::string::npos ? item : item.substr(0, comma));
    std::string matchup = comma == std::string::npos ? std::string() : trimBlanks(item.substr(comma + 1));
    if (comma == std::string::npos) {
        matchup = row.date;
        row.date.clear();
    }
    matchup = withoutSeason(matchup);
    const size_t at = matchup.find('@');
    std::string visitor = trimBlanks(matchup.substr(0, at));
    std::string home = at == std::string::npos ? std::string() : trimBlanks(matchup.substr(at + 1));
    home = withoutSeason(home);
    std::string suffix;
    const size_t open = home.find('('), close = home.find(')');
    if (open != std::string::npos && close != std::string::npos && open < close) {
        const int innings = static_cast<int>(valText(home.substr(open + 1, close - open - 1)));
        home = trimBlanks(home.substr(0, open));
        if (innings > 9)
            suffix = " (" + std::to_string(innings) + ")";
    }
    row.matchup = shortTeamName(visitor, nameLength) + " @ " + shortTeamName(home, nameLength) + suffix;
    return row;
}

int boxOwnerGame(const BoxScoreList& list, int from, int step, const std::string& teamName)
{
    if (teamName.empty())
        return from;
    for (int i = from + step; i >= 0 && i < list.games(); i += step)
        if (holdsText(list.line(i, 1), teamName))
            return i;
    return from;
}

int clampBoxGame(int game, int count)
{
    if (count <= 0)
        return 0;
    return std::clamp(game, 0, count - 1);
}

std::string nextWrappedLine(std::string& text, int width)
{
    std::string t = trimLeadingBlanks(text);
    if (width < 1)
        width = 1;
    if (static_cast<int>(t.size()) <= width) {
        text.clear();
        return t;
    }
    int p = 0;
    for (int pos = width; pos >= 1; --pos)
        if (t[static_cast<size_t>(pos - 1)] == ' ') {
            p = pos;
            break;
        }
    if (p < 12)
        p = width;
    const std::string line = trimTrailingBlanks(t.substr(0, static_cast<size_t>(p)));
    text = trimLeadingBlanks(t.substr(static_cast<size_t>(p)));
    return line;
}
