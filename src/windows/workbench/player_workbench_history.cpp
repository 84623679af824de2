// The workbench's historical record lists (see player_workbench_history.h).
#include "windows/workbench/player_workbench_history.h"

#include <algorithm>
#include <functional>

#include "engines/stats/player_card.h"
#include "engines/stats/statmath.h"
#include "frame/startup.h"
#include "kit/controls.h"
#include "kit/draw.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/listview.h"
#include "kit/ownerdraw.h"
#include "kit/pictures.h"
#include "leaguedata/playerdb.h"
#include "leaguedata/programarrays.h"
#include "leaguedata/workbench_state.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "ui/listview.h"
#include "ui/statusimages.h"

namespace player_workbench_history_cpp {
namespace {

using C = WorkbenchControl;
using L = HistoryList;
using Row = std::vector<std::string>;

constexpr int kMaxRows = 30;    // card rows 0 to 30
constexpr int kMarkerImage = 17; // the card season's mark in the status images

struct ListInfo {
    L list;
    C control;
    int slot;
    std::string columns;
};

const std::string kFactorColumns = "hrF{5}{R}|avF{5}{R}|1bF{5}{R}|2bF{5}{R}|3bF{5}{R}|bbF{5}{R}|soF{5}{R}";

const ListInfo kLists[] = {
    {L::Offense, C::OffenseList, 70,
     " {2}{L}|Yr{5}{L}|Cy{6}{L}|Lg{5}{L}|Age{5}{C}|PA{4}{R}|AB{4}{R}|H{4}{R}|1B{4}{R}|2B{4}{R}|3B{4}{R}|HR{4}{R}|"
     "RBI{5}{R}|R{4}{R}|LAV{5}{R}|AVG{5}{R}|OBA{5}{R}|SLA{5}{R}|TW{5}{R}|IW{4}{R}|SO{4}{R}|SH{4}{R}|SF{4}{R}|HP{4}{R}|"
     "G/F{5}{C}|GDP{5}{R}|SB{4}{R}|CS{4}{R}|RU{4}{R}|BU{4}{R}|CLU{5}{R}|PINCH HITTING{16}{L}|BH{4}{R}|IH{4}{R}|"
     "IPHR{6}{R}|LOHR{7}{R}|GSHR{7}{R}|"
     "LFHR{6}{R}|CFHR{6}{R}|RFHR{6}{R}|GWBI{7}{R}|SB3{5}{R}|CS3{5}{R}|SB4{5}{R}|CS4{5}{R}|ISOP{6}{R}|PV{5}{R}|Yr{5}{L}"},
    {L::Defense, C::DefenseList, 76,
     " {2}|(C){5}{C}|G{5}{R}|RG{4}{R}|AR{4}{R}|SB{5}{R}|CS{4}{R}|PB{4}{R}|LFA{5}{R}|FA{5}{R}|"
     "(1B){5}{C}|G{5}{R}|RG{4}{R}|AR{4}{R}|A{4}{R}|LFA{5}{R}|FA{5}{R}|"
     "(2B){5}{C}|G{5}{R}|RG{4}{R}|AR{4}{R}|LFA{5}{R}|FA{5}{R}|"
     "(3B){5}{C}|G{5}{R}|RG{4}{R}|AR{4}{R}|LFA{5}{R}|FA{5}{R}|"
     "(SS){5}{C}|G{5}{R}|RG{4}{R}|AR{4}{R}|LFA{5}{R}|FA{5}{R}|"
     "(OF){5}{C}|G{5}{R}|RG{4}{R}|AR{4}{R}|A{4}{R}|LFA{5}{R}|FA{5}{R}"},
    {L::Pitching, C::PitchingList, 77,
     " {2}{L}|Yr{5}{L}|Cy{6}{L}|Lg{5}{L}|Age{5}{C}|ERA{5}{R}|LAV{5}{R}|OAV{5}{R}|W - L{6}{C}|SV{4}{R}|BS{4}{R}|"
     "HD{4}{R}|GR{4}{R}|GS{4}{R}|QS{4}{R}|"
     "CG{4}{R}|SH{4}{R}|IP{6}{R}|H{4}{R}|2B{4}{R}|3B{4}{R}|HR{4}{R}|BB{4}{R}|IBB{5}{R}|SO{4}{R}|G/F{5}{R}|"
     "HB{4}{R}|WP{5}{R}|BK{4}{R}|PK{4}{R}|GDP{5}{R}|SB{4}{R}|CS{4}{R}|R{4}{R}|ER{5}{R}|IPS{6}{R}|IPR{6}{R}|BFP{5}{R}|"
     "ERAS{6}{R}|ERAR{6}{R}|SUP{5}{R}|MV{5}{R}|RU{4}{R}|BU{4}{R}|AR{4}{R}|PV{5}{R}|FLD{6}{R}|Yr{5}{L}"},
    {L::AwayHomeBat, C::AwayHomeBatList, 71,
     " {2}{L}|AWAY{7}{C}|AB{4}{R}|H{4}{R}|2B{4}{R}|3B{4}{R}|HR{4}{R}|BB{4}{R}|SO{4}{R}|AVG{5}{R}|SLA{5}{R}|BBR{5}{R}|"
     " {5}{C}|"
     "HOME{7}{C}|AB{4}{R}|H{4}{R}|2B{4}{R}|3B{4}{R}|HR{4}{R}|BB{4}{R}|SO{4}{R}|AVG{5}{R}|SLA{5}{R}|BBR{5}{R}|"
     "@SITE{7}{R}|PRIMARY HOME SITE{30}{L}|" +
         kFactorColumns},
    {L::LeftRightBat, C::LeftRightBatList, 74,
     " {2}{L}|LEFT{6}{C}|AB{4}{R}|H{4}{R}|2B{4}{R}|3B{4}{R}|HR{4}{R}|BB{4}{R}|SO{4}{R}|AVG{5}{R}|SLA{5}{R}|BBR{5}{R}|"
     " {5}{C}|"
     "RIGHT{8}{C}|AB{4}{R}|H{4}{R}|2B{4}{R}|3B{4}{R}|HR{4}{R}|BB{4}{R}|SO{4}{R}|AVG{5}{R}|SLA{5}{R}|BBR{5}{R}"},
    {L::AwayHomePitch, C::AwayHomePitchList, 78,
     "  {C}|AWAY{7}{C}|AB{5}{R}|H{4}{R}|2B{4}{R}|3B{4}{R}|HR{4}{R}|BB{4}{R}|SO{4}{R}|AVG{5}{R}|SLA{6}{R}|BBR{5}{R}|"
     " {5}{C}|"
     "HOME{7}{C}|AB{5}{R}|H{4}{R}|2B{4}{R}|3B{4}{R}|HR{4}{R}|BB{4}{R}|SO{4}{R}|AVG{5}{R}|SLA{6}{R}|BBR{5}{R}|"
     "@SITE{7}{R}|PRIMARY HOME SITE{30}{L}|" +
         kFactorColumns},
    {L::LeftRightPitch, C::LeftRightPitchList, 80,
     " {2}{L}|LEFT{6}{C}|AB{5}{R}|H{4}{R}|2B{4}{R}|3B{4}{R}|HR{4}{R}|BB{4}{R}|SO{4}{R}|AVG{5}{R}|SLA{6}{R}|BBR{5}{R}|"
     " {5}{C}|"
     "RIGHT{8}{C}|AB{5}{R}|H{4}{R}|2B{4}{R}|3B{4}{R}|HR{4}{R}|BB{4}{R}|SO{4}{R}|AVG{5}{R}|SLA{6}{R}|BBR{5}{R}"},
};

const ListInfo& info(L list)
{
    for (const ListInfo& i : kLists)
        if (i.list == list)
            return i;
    return kLists[0];
}

const ListInfo* infoOf(C control)
{
    for (const ListInfo& i : kLists)
        if (i.control == control)
            return &i;
    return nullptr;
}

bool isPitchingSplit(L list) { return list == L::AwayHomePitch || list == L::LeftRightPitch; }
bool hasSite(L list) { return list == L::AwayHomeBat || list == L::AwayHomePitch; }
bool isLeftRight(L list) { return list == L::LeftRightBat || list == L::LeftRightPitch; }

std::string form() { return kWorkbench.name(); }

// ---- cells ---------------------------------------------------------------------

// The card and sim id a thread's rows are made of: the loader's worker makes
// them of the card it read, before the GUI thread publishes it; otherwise
// (null) the published card, gPlayerCardRows under gWorkbenchSimId.
thread_local const StrArray<2>* tCard = nullptr;
thread_local int32_t tSimId = 0;

std::string card(int row, int field) { return (tCard ? *tCard : gPlayerCardRows).value(row, field); }
int32_t simId() { return tCard ? tSimId : gWorkbenchSimId; }
double number(const std::string& text) { return valText(trimBlanks(text)); }

// The player's career records while a list's rows are made: read at once
// (career.db is opened for each read otherwise); empty when that read failed.
thread_local std::vector<CareerPair> tCareer;

// The career values of a statistic: the second (v) and first (f) value.
int32_t v(int stat)
{
    if (stat >= 1 && static_cast<size_t>(stat) < tCareer.size())
        return tCareer[static_cast<size_t>(stat)].second;
    return careerValue(simId(), stat, 2);
}
int32_t f(int stat)
{
    if (stat >= 1 && static_cast<size_t>(stat) < tCareer.size())
        return tCareer[static_cast<size_t>(stat)].first;
    return careerValue(simId(), stat, 1);
}

std::string countText(int32_t value) { return value > 0 ? std::to_string(value) : value == 0 ? "" : "-"; }
std::string rateText(int32_t value) { return cardRateText(value / 1000.0); }
std::string intText(int32_t value) { return std::to_string(value); }
std::string intDashText(int32_t value) { return value > 0 ? std::to_string(value) : "-"; }
std::string twoDecimals(double value) { return trimBlanks(maskText(value, "0.00")); }

// "H - AB" and the extra bases and walks of the pinch-hitting figures.
std::string pinchText(const std::function<double(int)>& stat)
{
    if (stat(173) <= 0)
        return "-";
    auto whole = [](double value) { return std::to_string(static_cast<long long>(roundHalfEven(value))); };
    std::string text = whole(stat(174)) + " - " + whole(stat(173));
    const struct {
        int stat;
        const char* tag;
    } extras[] = {{175, " DB"}, {176, " TP"}, {177, " HR"}, {178, " BB"}};
    for (const auto& e : extras)
        if (stat(e.stat) > 0)
            text += ", " + whole(stat(e.stat)) + e.tag;
    return text;
}

Row offenseSeason(int j)
{
    Row r(48);
    r[1] = r[47] = card(j, 2);
    r[2] = card(j, 3);
    r[3] = card(j, 1);
    r[4] = card(j, 4);
    const int fields[] = {19, 20, 22, 24, 25, 26, 27, 31, 21, 60, 57, 58, 59, 37, 38, 39, 34, 35, 36, 53, 51, 41, 42, 8, 9, 33};
    for (int c = 5; c <= 30; ++c)
        r[size_t(c)] = card(j, fields[c - 5]);
    r[31] = pinchText([j](int s) { return number(card(j, s)); });
    const int more[] = {526, 527, 28, 29, 30, 528, 529, 530, 32, 43, 44, 45, 46, 524, 515};
    for (int c = 32; c <= 46; ++c)
        r[size_t(c)] = card(j, more[c - 32]);
    return r;
}

Row offenseCareer()
{
    Row r(48);
    r[1] = r[47] = "CAR";
    r[2] = r[3] = r[4] = "-";
    const int counts[] = {19, 20, 22, 24, 25, 26, 27, 31, 21};
    for (int c = 5; c <= 13; ++c)
        r[size_t(c)] = countText(v(counts[c - 5]));
    const int rates[] = {60, 57, 58, 59};
    for (int c = 14; c <= 17; ++c)
        r[size_t(c)] = rateText(v(rates[c - 14]));
    const int more[] = {37, 38, 39, 34, 35, 36};
    for (int c = 18; c <= 23; ++c)
        r[size_t(c)] = countText(v(more[c - 18]));
    r[24] = twoDecimals((f(54) + f(55) > 0 ? v(53) : v(504)) / 100.0);
    const int runs[] = {51, 41, 42, 8, 9, 33};
    for (int c = 25; c <= 30; ++c)
        r[size_t(c)] = countText(v(runs[c - 25]));
    r[31] = pinchText([](int s) { return static_cast<double>(v(s)); });
    const int hits[] = {526, 527, 28, 29, 30, 528, 529, 530, 32, 43, 44, 45, 46};
    for (int c = 32; c <= 44; ++c)
        r[size_t(c)] = countText(v(hits[c - 32]));
    r[45] = rateText(v(524));
    r[46] = countText(v(513));
    return r;
}

// The six position groups of the Defense list: heading column, then the
// cells (column, season field, rate or count), the AR column and its field,
// and the games field that the group's AR and career cells depend on.
struct DefenseCell {
    int column, field;
    bool rate;
};
struct DefenseGroup {
    int heading;
    std::vector<DefenseCell> cells;
    int arColumn, arField, games;
};
const DefenseGroup kDefense[] = {
    {1, {{2, 214, false}, {3, 222, false}, {5, 224, false}, {6, 225, false}, {7, 223, false}, {8, 213, true}, {9, 212, true}}, 4, 12, 214},
    {10, {{11, 229, false}, {12, 237, false}, {14, 233, false}, {15, 228, true}, {16, 227, true}}, 13, 10, 229},
    {17, {{18, 240, false}, {19, 248, false}, {21, 239, true}, {22, 238, true}}, 20, 10, 240},
    {23, {{24, 251, false}, {25, 259, false}, {27, 250, true}, {28, 249, true}}, 26, 10, 251},
    {29, {{30, 262, false}, {31, 270, false}, {33, 261, true}, {34, 260, true}}, 32, 10, 262},
    {35, {{36, 537, false}, {37, 545, false}, {39, 541, false}, {40, 536, true}, {41, 535, true}}, 38, 11, 537},
};

Row defenseSeason(int j)
{
    Row r(42);
    for (const DefenseGroup& g : kDefense) {
        r[size_t(g.heading)] = card(j, 2);
        for (const DefenseCell& c : g.cells)
            r[size_t(c.column)] = card(j, c.field);
        r[size_t(g.arColumn)] = number(card(j, g.games)) > 0 ? card(j, g.arField) : "-";
    }
    return r;
}

Row defenseCareer()
{
    Row r(42);
    for (const DefenseGroup& g : kDefense) {
        r[size_t(g.heading)] = "CAR";
        if (v(g.games) <= 0)
            continue;
        for (const DefenseCell& c : g.cells)
            r[size_t(c.column)] = c.rate ? rateText(v(c.field)) : countText(v(c.field));
        r[size_t(g.arColumn)] = countText(v(g.arField));
    }
    return r;
}

const int kPitchInts[] = {9, 12, 13, 15, 16, 18, 21, 22, 24, 26, 27, 33, 34};
const int kPitchIntFields[] = {331, 329, 323, 326, 327, 340, 344, 352, 354, 351, 355, 345, 346};
const int kPitchDashes[] = {10, 11, 14, 19, 20, 23, 28, 29, 30, 31, 32};
const int kPitchDashFields[] = {332, 336, 324, 342, 343, 353, 356, 357, 359, 361, 362};

Row pitchingSeason(int j)
{
    Row r(48);
    r[1] = r[47] = card(j, 2);
    r[2] = card(j, 3);
    r[3] = card(j, 1);
    r[4] = card(j, 4);
    r[5] = card(j, 319);
    r[6] = card(j, 367);
    r[7] = card(j, 366);
    r[8] = card(j, 316) + " - " + card(j, 317);
    for (size_t k = 0; k < std::size(kPitchInts); ++k)
        r[size_t(kPitchInts[k])] = card(j, kPitchIntFields[k]);
    for (size_t k = 0; k < std::size(kPitchDashes); ++k)
        r[size_t(kPitchDashes[k])] = card(j, kPitchDashFields[k]);
    r[17] = card(j, 337);
    r[25] = card(j, 310);
    const int tail[] = {338, 339, 347, 320, 321, 328, 309, 8, 9, 10, 515, 201};
    for (int c = 35; c <= 46; ++c)
        r[size_t(c)] = card(j, tail[c - 35]);
    return r;
}

Row pitchingCareer()
{
    Row r(48);
    r[1] = r[47] = "CAR";
    r[2] = r[3] = r[4] = "-";
    r[5] = trimBlanks(maskText(v(319) / 100.0, "0.00"));
    if (r[5].rfind("0.", 0) == 0)
        r[5].erase(0, 1);
    r[6] = rateText(v(367));
    r[7] = rateText(v(366));
    r[8] = intText(v(316)) + " - " + intText(v(317));
    for (size_t k = 0; k < std::size(kPitchInts); ++k)
        r[size_t(kPitchInts[k])] = intText(v(kPitchIntFields[k]));
    for (size_t k = 0; k < std::size(kPitchDashes); ++k)
        r[size_t(kPitchDashes[k])] = intDashText(v(kPitchDashFields[k]));
    // innings in tenths, read whole: a career beyond 3276.7 innings stays whole
    r[17] = trimBlanks(maskText(v(337) / 10.0, "0.0"));
    if (r[17].rfind("0.", 0) == 0)
        r[17].erase(0, 1);
    r[25] = twoDecimals((f(311) + f(312) > 0 ? v(310) : v(505)) / 100.0);
    const int ints[] = {309, 8, 9, 10};
    for (int c = 41; c <= 44; ++c)
        r[size_t(c)] = intText(v(ints[c - 41]));
    r[45] = intText(v(558));
    r[46] = rateText(v(201));
    return r;
}

// The first card field of each side of a split list (AB; H, 2B, 3B, HR, BB,
// SO, AVG, SLA follow).
void splitSides(L list, int& a, int& b)
{
    switch (list) {
    case L::AwayHomeBat: a = 74, b = 65; break;
    case L::LeftRightBat: a = 83, b = 92; break;
    case L::AwayHomePitch: a = 395, b = 385; break;
    default: a = 405, b = 415; break;
    }
}

// The walk ratios of columns 11 and 23 from the two sides' AB and BB.
void walkRatios(Row& r, double abA, double bbA, double abB, double bbB, bool computed)
{
    if (computed && bbA > 0 && bbB > 0 && abA + bbA > 0 && abB + bbB > 0) {
        const double rateA = bbA / (abA + bbA), rateB = bbB / (abB + bbB);
        r[11] = twoDecimals(rateA / rateB);
        r[23] = twoDecimals(rateB / rateA);
    } else {
        r[11] = r[23] = "-";
    }
}

Row splitSeason(L list, int j)
{
    Row r(hasSite(list) ? 33 : 24);
    int a = 0, b = 0;
    splitSides(list, a, b);
    r[1] = r[13] = card(j, 2);
    for (int d = 0; d <= 8; ++d) {
        r[size_t(2 + d)] = card(j, a + d);
        r[size_t(14 + d)] = card(j, b + d);
    }
    if (list == L::LeftRightBat && number(card(j, 1)) >= 7)
        r[8] = r[20] = "-"; // those leagues kept no strikeouts by the pitcher's hand
    walkRatios(r, number(r[2]), number(r[7]), number(r[14]), number(r[19]), true);
    if (hasSite(list)) {
        const std::string site = card(j, 578);
        r[24] = " " + numberedField(site, list == L::AwayHomeBat ? 1 : 2, '|');
        r[25] = " " + numberedField(site, 3, '|');
        const std::string park = card(j, 579);
        for (int item = 2; item <= 8; ++item) {
            const double factor = number(fieldOfText(numberedField(park, item, '|'), 1, ':'));
            r[size_t(24 + item)] = factor > 0 ? " " + twoDecimals(factor / 100.0) : "";
        }
    }
    return r;
}

Row splitCareer(L list)
{
    Row r(hasSite(list) ? 26 : 24);
    int a = 0, b = 0;
    splitSides(list, a, b);
    if (list == L::LeftRightBat && f(92) < f(110))
        a = 101, b = 110; // the alternate source covers more of his career
    if (list == L::LeftRightPitch && f(415) < f(435))
        a = 425, b = 435;
    r[1] = r[13] = "CAR";
    for (const auto& [base, c] : {std::pair{a, 2}, std::pair{b, 14}}) {
        for (int d = 0; d <= 6; ++d)
            r[size_t(c + d)] = v(base + d) >= 0 ? intText(v(base + d)) : "";
        const int32_t ab = v(base);
        r[size_t(c + 7)] = ab > 0 && v(base + 7) >= 0 ? rateText(v(base + 7)) : "";
        if (!isPitchingSplit(list)) {
            r[size_t(c + 8)] = ab > 0 && v(base + 8) >= 0 ? rateText(v(base + 8)) : "";
        } else if (ab > 0 && v(base + 1) >= 0 && v(base + 2) >= 0 && v(base + 3) >= 0 && v(base + 4) >= 0) {
            const double tb = roundHalfEven(double(v(base + 1)) + v(base + 2) + 2.0 * v(base + 3) + 3.0 * v(base + 4));
            r[size_t(c + 8)] = trimBlanks(maskText(tb / ab, "0.000"));
        }
    }
    const bool sides = isPitchingSplit(list) ? v(a) > 0 && v(b) > 0 : v(a) >= 0 && v(b) >= 0;
    walkRatios(r, v(a), v(a + 5), v(b), v(b + 5), sides);
    return r;
}

Row seasonRow(L list, int j)
{
    switch (list) {
    case L::Offense: return offenseSeason(j);
    case L::Defense: return defenseSeason(j);
    case L::Pitching: return pitchingSeason(j);
    default: return splitSeason(list, j);
    }
}

Row careerRow(L list)
{
    switch (list) {
    case L::Offense: return offenseCareer();
    case L::Defense: return defenseCareer();
    case L::Pitching: return pitchingCareer();
    default: return splitCareer(list);
    }
}

// ---- drawing ---------------------------------------------------------------------

double cellNumber(const Row& cells, int column)
{
    return column >= 0 && column < static_cast<int>(cells.size()) ? number(cells[size_t(column)]) : 0;
}

void highlight(HistoryRowLook& look, int column) { look.highlighted[size_t(column)] = true; }

void highlights(L list, const Row& cells, double leagueEra, HistoryRowLook& look)
{
    auto above = [&](int column, double than) {
        if (cellNumber(cells, column) > than)
            highlight(look, column);
    };
    switch (list) {
    case L::Offense: above(15, cellNumber(cells, 14)); break;
    case L::Defense:
        for (int c : {9, 16, 22, 28, 34, 41})
            above(c, cellNumber(cells, c - 1));
        for (int c : {4, 13, 20, 26, 32, 38})
            above(c, 10);
        above(3, 5);
        for (int c : {12, 25})
            above(c, 20);
        for (int c : {19, 31, 37})
            above(c, 25);
        break;
    case L::Pitching:
        if (cellNumber(cells, 5) < leagueEra)
            highlight(look, 5);
        if (cellNumber(cells, 7) < cellNumber(cells, 6))
            highlight(look, 7);
        break;
    default:
        for (int c : {9, 10, 11, 21, 22, 23}) {
            const double mine = cellNumber(cells, c), other = cellNumber(cells, c < 12 ? c + 12 : c - 12);
            if (isPitchingSplit(list) ? mine < other : mine > other)
                highlight(look, c);
        }
        break;
    }
}

void drawRow(L list, C control)
{
    const kit::OwnerDrawItem* item = kit::ownerDrawItem();
    if (!item || !item->surface || item->item < 0)
        return;
    kit::Surface& s = *item->surface;
    const std::string f = form();
    const int id = kWorkbench.id(control);
    const int H = item->height;
    s.save();
    const std::vector<int> order = kit::lvColumnOrder(f, id);
    std::vector<int> widths;
    int W = 0;
    for (size_t p = 0; p < order.size(); ++p) {
        widths.push_back(kit::lvColumnWidth(f, id, static_cast<int>(p)));
        W += widths.back();
    }
    const Row cells = kit::lvRow(f, id, item->item);
    const bool career = cells.size() > 1 && cells[1] == "CAR";
    const double era = list == L::Pitching && !career ? historyLeagueEra(item->item) : 0;
    const HistoryRowLook look = historyRowLook(list, cells, item->item, item->selected, era);
    s.fill(-2, -2, W + 4, H + 4, kit::colorValue(look.ground));
    if (look.lineBelow)
        s.line(0, H - 1, W, H - 1, kit::colorValue(608));
    if (look.lineAbove)
        s.line(0, 0, W, 0, kit::colorValue(607));
    const Row shown = historyDrawnCells(list, cells);
    // the card season's row (or, for a career-mode player, the career row) carries the mark
    const std::string cardSeason = workbenchKeyField(gWorkbenchPlayer, 3);
    const bool marked = career ? workbenchKeyField(gWorkbenchPlayer, 9) == "C"
                               : !cardSeason.empty() && number(card(item->item, 571)) == number(cardSeason) &&
                                     !card(item->item, 571).empty();
    int x = 0;
    for (size_t p = 0; p < order.size(); ++p) {
        const int column = order[p], w = widths[p];
        if (look.groupLines)
            for (const DefenseGroup& g : kDefense)
                if (g.heading == column)
                    s.line(x, -1, x, H + 1, kit::colorValue(607));
        if (p == 0) {
            if (marked) {
                const std::string picture = kit::imageListPicture(kStatusImageList, kMarkerImage);
                if (!picture.empty()) {
                    s.picture(picture, x, 0);
                    kit::pictureFree(picture);
                }
            }
            x += w;
            continue;
        }
        const std::string text = column < static_cast<int>(shown.size()) ? shown[size_t(column)] : std::string();
        if (!text.empty() && text != "-" && w > 0) {
            const bool lit = column < static_cast<int>(look.highlighted.size()) && look.highlighted[size_t(column)];
            const auto [box, left, right] = headerAlignedPlace(info(list).slot, static_cast<int>(p), x, x + w - 1);
            s.save();
            s.clip(x, 0, x + w, H);
            s.text(left, 0, right, H, text, kit::colorValue(lit ? 616 : look.text), gListFont, box);
            s.restore();
        }
        x += w;
    }
    s.restore();
}

void measureRow(C control)
{
    int w = 0, h = 0;
    kit::textSize("XXX", kit::controlFont(form(), kWorkbench.id(control)), w, h);
    kit::ownerMeasureAnswer(std::clamp(static_cast<int>(1.25 * h), 18, 24));
}

// Widens each column whose widest drawn text would be cut by it: a career's
// totals run to a digit more than a season's (1,138 hits in a column made for
// three digits showed "138" with a sliver of its "1"). A column keeps the
// width it has when its texts fit.
void fitColumnsToTexts(L list, const std::vector<Row>& rows)
{
    const std::string f = form();
    const int id = kWorkbench.id(info(list).control);
    const std::vector<int> order = kit::lvColumnOrder(f, id);
    std::vector<Row> shown;
    shown.reserve(rows.size());
    for (const Row& r : rows)
        shown.push_back(historyDrawnCells(list, r));
    for (size_t p = 1; p < order.size(); ++p) {
        const size_t column = static_cast<size_t>(order[p]);
        int widest = 0;
        for (const Row& r : shown) {
            // drawRow draws neither an empty cell nor a "-"
            if (column >= r.size() || r[column].empty() || r[column] == "-")
                continue;
            int w = 0, h = 0;
            kit::textSize(r[column], gListFont, w, h);
            widest = std::max(widest, w);
        }
        if (widest == 0)
            continue;
        // the room drawRow leaves a text in a column of width w is w less these indents
        const CellTextPlace place = headerAlignedPlace(info(list).slot, static_cast<int>(p), 0, -1);
        const int needed = widest - (place.right - place.left);
        if (needed > kit::lvColumnWidth(f, id, static_cast<int>(p)))
            kit::lvSetColumnWidth(f, id, static_cast<int>(column), needed);
    }
}

} // namespace
} // namespace player_workbench_history_cpp

// ---- the lists ---------------------------------------------------------------------

WorkbenchControl historyControl(HistoryList list)
{
    using namespace player_workbench_history_cpp;
    return info(list).control;
}
int historyHeaderSlot(HistoryList list)
{
    using namespace player_workbench_history_cpp;
    return info(list).slot;
}
const std::string& historyColumns(HistoryList list)
{
    using namespace player_workbench_history_cpp;
    return info(list).columns;
}

std::vector<std::vector<std::string>> historyRows(HistoryList list)
{
    using namespace player_workbench_history_cpp;
    std::vector<Row> rows;
    for (int j = 0; j <= kMaxRows; ++j) {
        if (card(j, 1).empty()) {
            careerReadAll(simId(), tCareer);
            rows.push_back(careerRow(list));
            tCareer.clear();
            break;
        }
        rows.push_back(seasonRow(list, j));
    }
    return rows;
}

std::vector<std::vector<std::string>> historyRowsOf(HistoryList list, const StrArray<2>& cardRows, int32_t cardSimId)
{
    using namespace player_workbench_history_cpp;
    const StrArray<2>* before = tCard;
    const int32_t beforeId = tSimId;
    tCard = &cardRows;
    tSimId = cardSimId;
    std::vector<Row> rows = historyRows(list);
    tCard = before;
    tSimId = beforeId;
    return rows;
}

void historyShow(HistoryList list, const std::vector<std::vector<std::string>>& rows)
{
    using namespace player_workbench_history_cpp;
    const C control = info(list).control;
    if (!kWorkbench.exists(control))
        return;
    const std::string f = form();
    const int id = kWorkbench.id(control);
    {
        // a fill always starts from an empty list, so no row of another player stays
        ListRedrawOff frozen(f, id);
        kit::lvClear(f, id);
        kit::lvReserve(f, id, kMaxRows);
        for (const Row& r : rows)
            kit::lvAddRow(f, id, r);
    }
    fitColumnsToTexts(list, rows);
    const int last = static_cast<int>(rows.size()) - 1;
    if (list == L::Offense && last > 12)
        kit::lvScrollToTop(f, id, last - 12);
}

void historyFill(HistoryList list, int mode)
{
    using namespace player_workbench_history_cpp;
    if (mode != 1 || !kWorkbench.exists(info(list).control))
        return;
    historyShow(list, historyRows(list));
}

void workbenchHistoryClear()
{
    using namespace player_workbench_history_cpp;
    for (const ListInfo& i : kLists)
        if (kWorkbench.exists(i.control))
            kWorkbench.call(kit::lvClear, i.control);
}

void workbenchHistoryListsSetUp()
{
    using namespace player_workbench_history_cpp;
    const std::string f = form();
    for (const ListInfo& i : kLists) {
        if (!kWorkbench.exists(i.control))
            continue;
        const int id = kWorkbench.id(i.control);
        kit::lvSetColumns(f, id, i.columns);
        setColumnAlignment(i.slot, i.columns);
        kit::lvSetImageList(f, id, kStatusImageList);
        kit::setColors(f, id, 600, 617);
        listViewHeaderSubclass(f, id, i.slot);
        listViewHeaderRedraw(f, id);
        kit::lvSetOwnerDraw(f, id, true); // the row height is asked at once (310)
    }
}

void workbenchHistoryListEvent(WorkbenchControl control, int cmsg, int cval)
{
    using namespace player_workbench_history_cpp;
    (void)cval;
    const ListInfo* i = infoOf(control);
    if (!i)
        return;
    if (cmsg == kit::EvMeasureItem)
        measureRow(control);
    else if (cmsg == kit::EvOwnerDraw)
        drawRow(i->list, control);
}

HistoryRowLook historyRowLook(HistoryList list, const std::vector<std::string>& cells, int item, bool selected,
                              double leagueEra)
{
    using namespace player_workbench_history_cpp;
    HistoryRowLook look;
    look.highlighted.assign(cells.size(), false);
    const bool career = cells.size() > 1 && cells[1] == "CAR";
    if (selected) {
        look.text = 603;
        look.ground = 604;
        return look; // no lines, no highlights
    }
    if (career) {
        look.text = 605;
        look.ground = 606;
        look.lineAbove = true;
    } else {
        look.ground = item % 2 == 0 ? 601 : 602;
    }
    look.lineBelow = list != L::Defense && item > 0 && (item + 1) % 5 == 0;
    look.groupLines = list == L::Defense; // unselected rows only
    highlights(list, cells, leagueEra, look);
    return look;
}

std::vector<std::string> historyDrawnCells(HistoryList list, std::vector<std::string> cells)
{
    using namespace player_workbench_history_cpp;
    if (!isLeftRight(list))
        return cells;
    bool alternate = false;
    for (std::string& c : cells)
        if (c.find('*') != std::string::npos) {
            alternate = true;
            c = replaceAll(c, "*", "");
        }
    if (alternate)
        for (size_t year : {size_t(1), size_t(13)})
            if (year < cells.size() && !cells[year].empty())
                cells[year] += "i";
    return cells;
}

double historyLeagueEra(int row)
{
    using namespace player_workbench_history_cpp;
    if (row < 0 || row >= static_cast<int>(gPlayerCardSeasons.size()))
        return 0;
    // the row's own season and league: a player who changed leagues meets each league's ERA
    const int year = static_cast<int>(number(card(row, 2)));
    const int league = db2Get(gPlayerCardSeasons[size_t(row)], 1);
    if (year < 1871 || league < 0 || league > 13)
        return 0;
    const int32_t er = db3Get(year, league, 346), ip = db3Get(year, league, 337);
    if (er < 0 || ip <= 0)
        return 0;
    return eraOfInnings(er, ip);
}

std::string historyCaption(HistoryList list, int adjustMode)
{
    using namespace player_workbench_history_cpp;
    std::string caption = list == L::Pitching ? "Historical Record - Pitching" : "Historical Record - Offense";
    if (adjustMode == 1)
        caption += " (Park Adjusted)";
    else if (adjustMode == 2)
        caption += " (Park Adjusted, League Adjusted)";
    return caption;
}

void workbenchCompareModeShow(int adjustMode)
{
    using namespace player_workbench_history_cpp;
    gCompareMode = adjustMode;
    playerHistoryLoad(adjustMode);
    historyFill(L::Offense, 1);
    historyFill(L::Pitching, 1);
    kWorkbench.setText(C::OffenseCaption, historyCaption(L::Offense, adjustMode));
    kWorkbench.setText(C::PitchingCaption, historyCaption(L::Pitching, adjustMode));
}
