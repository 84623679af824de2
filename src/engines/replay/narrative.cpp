// The game summary: result, comeback or extra innings, the big inning, the
// best hitter and pitcher of each club, errors and remarks from the notes.
#include "engines/replay/narrative.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engines/rules/counts.h"
#include "platform/strings.h"
#include "platform/textvalue.h"

namespace {

int whole(const std::string& text) { return static_cast<int>(std::lround(valText(trimBlanks(text)))); }

std::string item(const std::string& text, int n) { return numberedField(text, n, '-'); }

// Runs of inning item n (from 1); "X" in any case and missing items read 0.
int inningRuns(const std::string& innings, int n)
{
    const std::string it = trimBlanks(item(innings, n));
    if (upperAscii(it) == "X")
        return 0;
    return whole(it);
}

std::string cell(const std::vector<std::string>& row, size_t column)
{
    return column < row.size() ? row[column] : std::string();
}

std::string join(const std::string& a, const std::string& b)
{
    if (a.empty())
        return b;
    if (b.empty())
        return a;
    return a + " " + b;
}

bool isTotalsOrEmpty(const std::string& name)
{
    return name.empty() || upperAscii(name).find("TOTAL") != std::string::npos;
}

std::string ci(std::string s) { return upperAscii(std::move(s)); }

} // namespace

std::string summaryClubName(const std::string& name)
{
    if (valText(name.substr(0, std::min<size_t>(4, name.size()))) > 0)
        return trimLeadingBlanks(name.size() > 4 ? name.substr(4) : std::string());
    return name;
}

int inningCount(const std::string& innings)
{
    if (trimBlanks(innings).empty())
        return 0;
    return 1 + static_cast<int>(std::count(innings.begin(), innings.end(), '-'));
}

std::string inningOrdinal(int n)
{
    static const char* const kWords[] = {"first", "second", "third", "fourth", "fifth",
                                         "sixth", "seventh", "eighth", "ninth"};
    if (n >= 1 && n <= 9)
        return kWords[n - 1];
    // 10th, 11th ... 21st, 22nd, 23rd
    const std::string digits = std::to_string(n);
    return digits + ordinalSuffix(digits);
}

std::string extraInningsSentence(const std::string& visitorInnings, const std::string& homeInnings)
{
    const int n = std::max(inningCount(visitorInnings), inningCount(homeInnings));
    return n > 9 ? "The game went " + std::to_string(n) + " innings." : std::string();
}

std::string bigInningSentence(const std::string& visitor, const std::string& home, const std::string& visitorInnings,
                              const std::string& homeInnings)
{
    int best = 0, bestInning = 0;
    const std::string* club = nullptr;
    const std::string* names[] = {&visitor, &home};
    const std::string* lines[] = {&visitorInnings, &homeInnings};
    for (int side = 0; side < 2; ++side) {
        const int n = inningCount(*lines[side]);
        for (int i = 1; i <= n; ++i) {
            const int runs = inningRuns(*lines[side], i);
            if (club == nullptr || runs > best) {
                if (club != nullptr && runs <= best)
                    continue;
                best = runs;
                bestInning = i;
                club = names[side];
            }
        }
    }
    if (club == nullptr || best <= 2)
        return "";
    if (best >= 4)
        return *club + " broke through for " + std::to_string(best) + " runs in the " + inningOrdinal(bestInning) + ".";
    return *club + " used a three-run " + inningOrdinal(bestInning) + " to shape the game.";
}

std::string comebackSentence(const std::string& visitor, const std::string& home, const std::string& visitorInnings,
                             const std::string& homeInnings, int visitorRuns, int homeRuns)
{
    const int n = std::max(inningCount(visitorInnings), inningCount(homeInnings));
    int vTotal = 0, hTotal = 0, deficit = 0;
    for (int i = 1; i <= n; ++i) {
        int d = 0;
        if (visitorRuns > homeRuns)
            d = hTotal - vTotal;
        else if (homeRuns > visitorRuns)
            d = vTotal - hTotal;
        deficit = std::max(deficit, d);
        vTotal += inningRuns(visitorInnings, i);
        hTotal += inningRuns(homeInnings, i);
    }
    const std::string lastHome = trimBlanks(item(homeInnings, n));
    if (homeRuns > visitorRuns && upperAscii(lastHome) != "X" && whole(lastHome) > 0)
        return n <= 9 ? home + " won it in walk-off fashion."
                      : home + " won it in walk-off fashion in the " + inningOrdinal(n) + ".";
    if (visitorRuns == homeRuns)
        return "";
    const std::string& winner = visitorRuns > homeRuns ? visitor : home;
    if (deficit >= 3)
        return winner + " came back from " + std::to_string(deficit) + " runs down.";
    if (deficit == 2)
        return winner + " erased a two-run deficit.";
    return "";
}

std::string initialAndLastName(const std::string& cellText)
{
    const std::string name = trimBlanks(cellText.substr(0, cellText.find('(')));
    if (name.empty())
        return "";
    const std::vector<std::string> words = splitText(name, ' ');
    return std::string(1, name[0]) + ". " + words.back();
}

std::string teamHittingStar(const std::string& club, const std::vector<std::vector<std::string>>& rows,
                            const std::vector<int>& homeRuns)
{
    int bestRow = -1, bh = 0, bbi = 0, bhr = 0, br = 0;
    for (size_t r = 0; r < rows.size(); ++r) {
        const std::string name = initialAndLastName(cell(rows[r], 0));
        if (isTotalsOrEmpty(name))
            continue;
        const int runs = whole(cell(rows[r], 3)), hits = whole(cell(rows[r], 4)), bi = whole(cell(rows[r], 5));
        const int hr = r < homeRuns.size() ? homeRuns[r] : 0;
        const bool better = hits != bh ? hits > bh : bi != bbi ? bi > bbi : hr != bhr ? hr > bhr : runs > br;
        if (better) {
            bestRow = static_cast<int>(r);
            bh = hits;
            bbi = bi;
            bhr = hr;
            br = runs;
        }
    }
    if (bestRow < 0)
        return "";
    const std::string name = initialAndLastName(cell(rows[static_cast<size_t>(bestRow)], 0));
    const std::string H = std::to_string(bh), BI = std::to_string(bbi);
    if (bhr >= 2)
        return name + " homered twice for " + club + ".";
    if (bhr == 1 && bbi >= 3)
        return name + " homered and drove in " + BI + " runs for " + club + ".";
    if (bhr == 1 && bh >= 2)
        return name + " homered as part of a " + H + "-hit game for " + club + ".";
    if (bh >= 3 && bbi >= 3)
        return name + " paced " + club + " with " + H + " hits and " + BI + " RBI.";
    if (bh >= 2 && bbi >= 2)
        return name + " had " + H + " hits and drove in " + BI + " for " + club + ".";
    if (bh >= 3)
        return name + " led " + club + " with " + H + " hits.";
    if (bbi >= 2)
        return name + " drove in " + BI + " runs for " + club + ".";
    if (br >= 2)
        return name + " scored twice for " + club + ".";
    return "";
}

std::string teamPitchingStar(const std::string& club, const std::vector<std::vector<std::string>>& rows,
                             bool& unearnedSeen)
{
    int bestRow = -1, bk = 0, ber = 0, bhr = 0;
    double bip = 0;
    for (size_t r = 0; r < rows.size(); ++r) {
        const std::string name = initialAndLastName(cell(rows[r], 0));
        if (isTotalsOrEmpty(name))
            continue;
        const double ip = valText(trimBlanks(cell(rows[r], 1)));
        const int runs = whole(cell(rows[r], 3)), er = whole(cell(rows[r], 4)), k = whole(cell(rows[r], 6)),
                  hr = whole(cell(rows[r], 7));
        if (er < runs)
            unearnedSeen = true;
        const bool better =
            bestRow < 0 || k > bk || (k == bk && er < ber) || (k == bk && er == ber && hr < bhr);
        if (better) {
            bestRow = static_cast<int>(r);
            bk = k;
            ber = er;
            bhr = hr;
            bip = ip;
        }
    }
    if (bestRow < 0)
        return "";
    const std::string name = initialAndLastName(cell(rows[static_cast<size_t>(bestRow)], 0));
    if (bk >= 6)
        return name + " struck out " + std::to_string(bk) + " for " + club + ".";
    if (bip >= 7 && ber <= 3)
        return name + " worked deep into the game for " + club + ".";
    if (ber == 0 && bip >= 3)
        return name + " kept " + club + " in it with scoreless work.";
    if (bhr == 0 && bip >= 6 && ber <= 3)
        return name + " kept the ball in the park and worked effectively for " + club + ".";
    return "";
}

std::string boxNoteValue(const std::string& notes, const std::string& label)
{
    const std::string up = ci(notes);
    const size_t at = up.find(ci(label));
    if (at == std::string::npos || label.empty())
        return "";
    const size_t from = at + label.size();
    size_t end = notes.size();
    for (const std::string& stop : splitText(std::string(" DPT-| LOB-| E-| 2B-| 3B-| HR-| GDP-| SB-| CS-| HB-| HP-| PB-| WP-| Attendance:"), '|')) {
        const std::string s = ci(trimBlanks(stop));
        const size_t p = up.find(s, from);
        if (p != std::string::npos)
            end = std::min(end, p);
    }
    return trimBlanks(notes.substr(from, end - from));
}

std::string notesSentences(const std::string& notes, bool unearnedSeen)
{
    if (trimBlanks(notes).empty())
        return "";
    auto has = [&](const char* label) { return !boxNoteValue(notes, label).empty(); };
    std::string out;
    if (has("E-") && unearnedSeen)
        out += " Defensive mistakes figured in the scoring.";
    const bool sb = has("SB-"), cs = has("CS-");
    if (sb && cs)
        out += " The running game was active on both sides.";
    else if (sb)
        out += " Baserunning pressure added to the story.";
    else if (cs)
        out += " The catchers helped control the bases.";
    if (has("2B-") || has("3B-"))
        out += " Extra-base hits added pressure.";
    if (has("WP-") || has("PB-"))
        out += " Battery miscues also played a part.";
    else if (has("HB-") || has("HP-"))
        out += " The pitchers worked inside enough to leave a mark.";
    return trimTrailingBlanks(trimLeadingBlanks(out));
}

std::string gameSummaryText(const SummaryInputs& in)
{
    bool unearned = false;
    const std::string visitor = summaryClubName(in.visitor), home = summaryClubName(in.home);
    const int rv = whole(item(in.visitorRhe, 1)), ev = whole(item(in.visitorRhe, 3));
    const int rh = whole(item(in.homeRhe, 1)), eh = whole(item(in.homeRhe, 3));
    std::string text;
    if (rv == rh) {
        text = "The clubs finished even at " + std::to_string(rv) + "-" + std::to_string(rh) + ".";
    } else {
        const int margin = std::abs(rv - rh);
        const char* verb = margin == 1 ? "edged"
                           : margin == 2 ? "slipped past"
                           : margin <= 4 ? "defeated"
                           : margin <= 7 ? "handled"
                           : margin <= 10 ? "routed"
                                          : "overwhelmed";
        const bool visitorWon = rv > rh;
        text = (visitorWon ? visitor : home) + " " + verb + " " + (visitorWon ? home : visitor) + ", " +
               std::to_string(std::max(rv, rh)) + "-" + std::to_string(std::min(rv, rh)) + ".";
    }
    const std::string comeback = comebackSentence(visitor, home, in.visitorInnings, in.homeInnings, rv, rh);
    const std::string extra = extraInningsSentence(in.visitorInnings, in.homeInnings);
    if (!comeback.empty())
        text += " " + comeback;
    else if (!extra.empty())
        text += " " + extra;
    const std::string big = bigInningSentence(visitor, home, in.visitorInnings, in.homeInnings);
    if (!big.empty())
        text += "|" + big;
    const std::string hitting = join(teamHittingStar(visitor, in.visitorBatting, in.visitorBatterHR),
                                     teamHittingStar(home, in.homeBatting, in.homeBatterHR));
    if (!hitting.empty())
        text += "|" + hitting;
    const std::string pv = teamPitchingStar(visitor, in.visitorPitching, unearned);
    const std::string ph = teamPitchingStar(home, in.homePitching, unearned);
    const std::string pitching = join(pv, ph);
    if (!pitching.empty())
        text += " " + pitching;
    std::string errors;
    if (ev + eh > 0) {
        // "1 error", "2 errors"
        auto count = [](int n) { return std::to_string(n) + (n == 1 ? " error." : " errors."); };
        if (ev > eh)
            errors = visitor + " committed " + count(ev);
        else if (eh > ev)
            errors = home + " committed " + count(eh);
        else
            errors = "Each club was charged with " + count(ev);
    }
    if (!errors.empty())
        text += "|" + errors;
    const std::string remarks = notesSentences(in.notes, unearned);
    if (!remarks.empty())
        text += " " + remarks;
    return text;
}
