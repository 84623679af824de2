#include "engines/replay/replaytexts.h"

#include "platform/strings.h"

#include <cmath>
#include <cstdio>

#include "engines/replay/replayrows.h"
#include "engines/rules/counts.h"
#include "frame/texthelpers.h"
#include "platform/textvalue.h"

namespace {


std::string wholeText(double v) { return std::to_string(std::llround(v)); }

} // namespace

std::string inningBanner(const std::string& half, const std::string& inning)
{
    if (half == "Top")
        return "TOP " + inning + ordinalSuffix(inning);
    if (half == "Bottom")
        return "BOTTOM " + inning + ordinalSuffix(inning);
    return {};
}

std::string pitchPhrase(int number, const std::string& batter, const std::string& pitcher)
{
    switch (number) {
    case 1: return "The pitch from " + pitcher + " ...";
    case 2: return "The pitch to " + batter + " ...";
    case 3: return "The pitch ...";
    case 4: return batter + " steps in ...";
    case 5: return pitcher + " delivers ...";
    case 6: return pitcher + " with the windup ...";
    case 7: return batter + " ready ...";
    case 8: return batter + " digs in ...";
    case 9: return "Here comes the pitch ...";
    default: return {};
    }
}

bool rowStealsWithoutPitch(const std::string& row) { return row.find("steals") != std::string::npos; }

std::string playText(const std::string& field)
{
    std::string t = replaceAll(field, "|", ". ");
    if (t.size() < 2 || t.compare(t.size() - 2, 2, ". ") != 0)
        t += ".";
    while (t.compare(0, 2, ". ") == 0)
        t.erase(0, 2);
    return t;
}

HalfInningBreak halfInningBreak(const std::string& code, const std::string& inning)
{
    HalfInningBreak b;
    const std::string suffix = upperAscii(ordinalSuffix(inning));
    const std::string rule(23, '-');
    if (countMarker(code, "M") == 1) {
        b.middle = true;
        b.middleBanner = upperAscii("MID " + inning + suffix);
        b.log.insert(b.log.end(), {rule, "Middle of the " + inning + suffix, rule});
    }
    if (countMarker(code, "E") == 1) {
        b.end = true;
        b.endBanner = upperAscii("END " + inning + suffix);
        b.log.insert(b.log.end(), {rule, "End of the " + inning + suffix, rule});
    }
    if (code == "M")
        b.logosFirst = 1;
    else if (code == "E")
        b.logosFirst = 2;
    return b;
}

std::string alignmentText(const std::string& row)
{
    std::string t;
    const double infield = replayNumber(row, kPlayInfield);
    if (infield == 1)
        t += std::string(kCrLf) + "Infield Drawn In";
    if (infield == 2)
        t += std::string(kCrLf) + "Corners Drawn In";
    if (replayNumber(row, kPlayLines) == 1)
        t += std::string(kCrLf) + "Guarding Lines";
    if (replayNumber(row, kPlayOutfield) == 1)
        t += std::string(kCrLf) + "Outfield Drawn In";
    return t;
}

std::string weatherText(const std::string& header)
{
    const std::string temperature = replayField(header, kHdrTemperature);
    if (replayNumber(header, kHdrWindSpeed) > 0)
        return "Wind: " + replayField(header, kHdrWindDirection) + " at " + replayField(header, kHdrWindSpeed) +
               " m.p.h.|" + temperature + "  F";
    return "Wind: Calm|" + temperature + "  F";
}

std::string attendanceText(double attendance) { return "Attendance: " + groupedThousands(std::llround(attendance), 5); }

std::string battingSide(const std::string& batsText, const std::string& throwsText)
{
    const std::string bats = trimBlanks(batsText), throws = trimBlanks(throwsText);
    if (bats == "U")
        return "R";
    if (bats == "B")
        return throws == "R" || throws == "U" ? "L" : "R";
    return bats;
}

std::string lineupAverage(double average)
{
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.3f", average);
    std::string t = buf;
    size_t zeros = 0;
    while (zeros < t.size() && t[zeros] == '0')
        ++zeros;
    return t.substr(zeros);
}

LineupCells lineupCells(int slot, const std::string& items, const std::string& shortName, bool firstFill)
{
    LineupCells c;
    c[0] = std::to_string(slot);
    c[1] = upperAscii(replayItem(items, 2, '-'));
    // the initial and the surname; a name without a first name (the short
    // name of "Plato" is " Plato") shows whole, never as its initial alone
    const std::string name = trimBlanks(shortName);
    const size_t blank = name.find(' ');
    if (!name.empty() && blank == std::string::npos)
        c[2] = " " + name;
    else
        c[2] = " " + name.substr(0, 1) + ". " + (blank == std::string::npos ? std::string() : name.substr(blank + 1));
    c[3] = lineupAverage(valText(replayItem(items, 10, '-')));
    // H, Ab, Hr, Bi, R, W, K
    const int itemOf[] = {3, 4, 6, 7, 5, 8, 9};
    for (int i = 0; i < 7; ++i) {
        const std::string item = replayItem(items, itemOf[i], '-');
        c[static_cast<size_t>(4 + i)] = firstFill ? item : wholeText(valText(item));
    }
    return c;
}

ReplayDecisions replayDecisions(const std::string& finalRow)
{
    ReplayDecisions d;
    const int n = replayItemCount(finalRow, ',');
    for (int f = 1; f <= n; ++f) {
        const std::string field = replayField(finalRow, f);
        if (holdsMarkerOnce(field, "Winning"))
            d.winning = field;
        if (holdsMarkerOnce(field, "Losing"))
            d.losing = field;
        if (holdsMarkerOnce(field, "Save"))
            d.save = field;
        if (holdsMarkerOnce(field, "Performer"))
            d.performer = field;
    }
    return d;
}

std::string decisionLabel(const std::string& field)
{
    const std::string item = replayItem(field, 1, '|');
    return item.substr(0, item.find(':'));
}

std::string decisionText(const std::string& field)
{
    const std::string item = replayItem(field, 1, '|');
    const size_t colon = item.find(':');
    return colon == std::string::npos ? std::string() : item.substr(colon + 1);
}

int32_t decisionPlayer(const std::string& field)
{
    return static_cast<int32_t>(std::lround(valText(replayItem(field, 2, '|'))));
}

std::string decisionsText(const ReplayDecisions& d)
{
    std::string t;
    if (!d.winning.empty())
        t = replayItem(d.winning, 1, '|');
    for (const std::string* f : {&d.losing, &d.save}) {
        if (f->empty())
            continue;
        if (!t.empty())
            t += kCrLf;
        t += *f;
    }
    return t;
}
