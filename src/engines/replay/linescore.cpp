#include "engines/replay/linescore.h"

#include <algorithm>

#include "platform/strings.h"
#include "platform/textvalue.h"

std::string LineText::total(int k) const
{
    return k >= 1 && static_cast<size_t>(k) <= totals.size() ? totals[static_cast<size_t>(k - 1)] : std::string();
}

LineText splitLineText(const std::string& line)
{
    const size_t bar = line.find('|');
    std::string innings = withoutBlanks(line.substr(0, bar));
    while (!innings.empty() && innings.back() == '-')
        innings.pop_back();
    LineText t;
    t.innings = splitText(innings, '-');
    if (bar != std::string::npos)
        t.totals = splitText(withoutBlanks(line.substr(bar + 1)), '-');
    return t;
}

std::string summedInnings(const std::vector<std::string>& innings, size_t from)
{
    double runs = 0;
    for (size_t i = from; i < innings.size(); ++i)
        if (upperAscii(innings[i]) != "X")
            runs += valText(innings[i]);
    return std::to_string(static_cast<long long>(roundHalfEven(runs)));
}

void ViewerLineScore::clear()
{
    visitor.fill({});
    home.fill({});
    innings = 0;
}

std::string ViewerLineScore::tenthCaption() const
{
    if (innings <= 9)
        return "";
    return innings == 10 ? "10" : "10+";
}

void ViewerLineScore::apply(const std::string& visitorLine, const std::string& homeLine)
{
    clear();
    const LineText v = splitLineText(visitorLine), h = splitLineText(homeLine);
    auto fill = [](std::array<std::string, 10>& boxes, const LineText& t) {
        for (size_t k = 0; k < 9 && k < t.innings.size(); ++k)
            boxes[k] = t.innings[k];
        if (t.innings.size() >= 10)
            boxes[9] = summedInnings(t.innings, 9);
    };
    fill(visitor, v);
    fill(home, h);
    innings = std::max(v.innings.size(), h.innings.size());
    for (int k = 1; k <= 3; ++k) {
        visitorRhe[static_cast<size_t>(k - 1)] = v.total(k);
        homeRhe[static_cast<size_t>(k - 1)] = h.total(k);
    }
}

LineScoreGrid LineScoreGrid::design()
{
    LineScoreGrid g;
    for (int k = 1; k <= kGridColumns; ++k)
        g.column(k).header = k <= 26 ? std::to_string(k) : std::string(k == 27 ? "R" : k == 28 ? "H" : "E");
    return g;
}

void LineScoreGrid::apply(const std::string& visitorLine, const std::string& homeLine, const std::string& visitorTeam,
                          const std::string& homeTeam)
{
    LineText v = splitLineText(visitorLine), h = splitLineText(homeLine);
    // innings that would push E past the grid are summed into the last inning column
    constexpr size_t kMostInnings = kGridColumns - 4;
    std::string lastHeader;
    if (v.innings.size() > kMostInnings) {
        for (LineText* t : {&v, &h}) {
            const std::string rest = summedInnings(t->innings, kMostInnings - 1);
            if (t->innings.size() >= kMostInnings) {
                t->innings.resize(kMostInnings);
                t->innings.back() = rest;
            }
        }
        lastHeader = std::to_string(kMostInnings) + "+";
    }
    const int n = static_cast<int>(v.innings.size());
    visitorName = " " + visitorTeam;
    homeName = " " + homeTeam;
    auto item = [](const LineText& t, int k) {
        return static_cast<size_t>(k) <= t.innings.size() ? t.innings[static_cast<size_t>(k - 1)] : std::string();
    };
    for (int k = 1; k <= kGridColumns; ++k) {
        LineScoreColumn& c = column(k);
        c.ink = 15;
        c.paper = 36;
        if (k <= n) {
            c.visible = true;
            c.header = k == n && !lastHeader.empty() ? lastHeader : std::to_string(k);
            c.visitor = item(v, k);
            c.home = item(h, k);
        } else {
            if (n > 9)
                c.header.clear();
            c.visitor.clear();
            c.home.clear();
        }
    }
    const int r = std::max(n + 2, 11);
    runsColumn_ = r;
    column(r - 1).header.clear();
    static const char* const kTotals[] = {"R", "H", "E"};
    for (int i = 0; i < 3; ++i) {
        LineScoreColumn& c = column(r + i);
        c.visible = true;
        c.header = kTotals[i];
        c.visitor = v.total(i + 1);
        c.home = h.total(i + 1);
    }
    column(r).ink = 14;
    column(r).paper = 0;
    for (int k = r + 3; k <= kGridColumns; ++k)
        column(k).visible = false;
}
