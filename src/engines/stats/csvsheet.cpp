#include "engines/stats/csvsheet.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <vector>

#include "engines/stats/atindex_lines.h"
#include "engines/stats/poolindex.h"
#include "engines/stats/statmath.h"
#include "frame/errortrap.h"
#include "leaguedata/playerdb.h"
#include "platform/atomic_write.h"
#include "platform/codepage.h"
#include "platform/runtime_error.h"
#include "platform/strings.h"
#include "platform/textvalue.h"

namespace {

const char* const kPoolNames[13] = {"", "SP", "SSP", "RP", "OEP", "", "C", "1B", "2B", "3B", "SS", "OF", "OEB"};

// The pool codes a choice takes; empty for an unknown pool.
std::set<int> poolCodes(const std::string& pool)
{
    if (pool == "All Pitchers")
        return {1, 2, 3, 4};
    if (pool == "All Batters")
        return {6, 7, 8, 9, 10, 11, 12};
    for (int code = 1; code <= 12; ++code)
        if (code != 5 && pool == kPoolNames[code])
            return {code};
    return {};
}

// A plain number as the sheet writes it: a sign, digits and one decimal point
// (".350", "-12", "100.1").
bool plainNumber(const std::string& text)
{
    size_t i = text.size() > 1 && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    bool digits = false, point = false;
    for (; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9')
            digits = true;
        else if (text[i] == '.' && !point)
            point = true;
        else
            return false;
    }
    return digits;
}

std::string csvLine(const std::vector<std::string>& fields)
{
    std::string out;
    for (size_t i = 0; i < fields.size(); ++i)
        out += (i ? "," : "") + csvCell(fields[i]);
    return out + "\r\n";
}

// A season figure as the card writes it: "-" when not recorded.
std::string cardCount(int32_t id, int stat)
{
    int v = db2Get(id, stat);
    return v < 0 ? "-" : maskText(v, "0");
}
std::string cardScaled(int32_t id, int stat, double scale, const char* mask, bool zeroIsNone = false)
{
    int v = db2Get(id, stat);
    return v < 0 || (zeroIsNone && v == 0) ? "-" : maskText(v / scale, mask);
}

std::string seasonRow(int32_t id, bool pitcher, const std::string& poolName)
{
    std::vector<std::string> f = {cp1252ToUtf8(db1Get(id, 1)), cardCount(id, 2), trimBlanks(db1Get(id, 2)), poolName};
    if (pitcher) {
        for (int s : {316, 317})
            f.push_back(cardCount(id, s));
        f.push_back(cardScaled(id, 319, 100, ".00"));
        for (int s : {323, 331})
            f.push_back(cardCount(id, s));
        f.push_back(cardScaled(id, 337, 10, "0.0", true));
        for (int s : {340, 344, 352, 354})
            f.push_back(cardCount(id, s));
        f.push_back(cardScaled(id, 366, 1000, ".000"));
    } else {
        for (int s : {19, 20, 21, 22, 25, 26, 27, 31, 37, 39, 41, 42})
            f.push_back(cardCount(id, s));
        for (int s : {57, 58, 59})
            f.push_back(cardScaled(id, s, 1000, ".000"));
    }
    return csvLine(f);
}

double ratio(double a, double b) { return b > 0 ? a / b : 0; }

// Innings of an outs count in the league's notation: 301 outs are "100.1".
std::string inningsText(int32_t outs)
{
    outs = std::max<int32_t>(0, outs);
    return std::to_string(outs / 3) + "." + std::to_string(outs % 3);
}

} // namespace

std::string csvCell(const std::string& text)
{
    // a spreadsheet takes a cell beginning with one of these for a formula
    const bool formula = !text.empty() && std::string_view("=+-@\t\r").find(text[0]) != std::string_view::npos &&
                         text != "-" && !plainNumber(text);
    if (formula)
        return "\"'" + replaceAll(text, "\"", "\"\"") + "\"";
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    return "\"" + replaceAll(text, "\"", "\"\"") + "\"";
}

std::string csvSheet(const CsvSheetChoices& c, const std::string& path, const std::function<void(int)>& progress,
                     const std::function<bool()>& cancelled)
{
    return trapErrors("csvSheet", std::string(), [&]() -> std::string {
        const std::set<int> codes = poolCodes(c.pool);
        if (codes.empty())
            raiseError(kErrIllegalCall);
        const bool pitcher = *codes.begin() < 5;
        const bool sim = c.database == "S";
        std::string sheet;
        if (sim)
            sheet = pitcher ? "Name,Pool,G,GS,W,L,SV,IP,H,ER,HR,BB,SO,ERA,OAV\r\n"
                            : "Name,Pool,G,PA,AB,R,H,2B,3B,HR,RBI,BB,SO,SB,CS,AVG,OBP,SLG\r\n";
        else
            sheet = pitcher ? "Name,Year,Lg,Pool,W,L,ERA,GS,SV,IP,H,HR,BB,SO,OAV\r\n"
                            : "Name,Year,Lg,Pool,PA,AB,R,H,2B,3B,HR,RBI,BB,SO,SB,CS,AVG,OBP,SLG\r\n";
        const double minimum = valText(replaceAll(pitcher ? c.minIp : c.minPa, ",", ""));
        const int first = textToInt(c.firstSeason), last = textToInt(c.lastSeason);
        const bool allSeasons = c.depth == "All Seasons";

        std::set<int32_t> seen;
        const long lo = gAtIndexLines.lbound(), hi = gAtIndexLines.ubound();
        for (long i = lo; i <= hi; ++i) {
            if (cancelled && cancelled())
                return std::string();
            if (progress)
                progress(static_cast<int>(100 * (i - lo) / std::max(1L, hi - lo + 1)));
            const std::string line = gAtIndexLines.value(i);
            const int32_t simId = textToInt(indexField(line, 6));
            int code = 0;
            for (const std::string& item : splitItems(indexField(line, 8), ':'))
                if (code == 0 && codes.count(textToInt(item)))
                    code = textToInt(item);
            if (code == 0 || simId < 1 || !seen.insert(simId).second)
                continue;
            const int32_t hlxSeason = textToInt(indexField(line, 7));
            const std::string poolName = kPoolNames[code];
            if (!sim) {
                std::vector<int32_t> seasons;
                if (allSeasons) {
                    for (const std::string& field : splitItems(getRecStr(simId, "FR"), ','))
                        if (int32_t id = textToInt(field); id > 0)
                            seasons.push_back(id);
                } else if (hlxSeason > 0) {
                    seasons.push_back(hlxSeason);
                }
                for (int32_t id : seasons) {
                    const int year = db2Get(id, 2);
                    if (year >= first && year <= last)
                        sheet += seasonRow(id, pitcher, poolName);
                }
                continue;
            }
            const std::string rank = trimBlanks(fieldOfText(rankingsGet(simId, code, 1), 1, '/'));
            if (rank.empty() || valText(rank) <= 0)
                continue;
            const std::string name = hlxSeason > 0 ? cp1252ToUtf8(db1Get(hlxSeason, 1)) : std::string();
            if (pitcher) {
                auto p = [&](int s) { return static_cast<double>(sim1Get(simId, s)); };
                auto q = [&](int s) { return static_cast<double>(sim2Get(simId, s)); };
                if (p(0) / 3 < minimum)
                    continue;
                std::vector<std::string> f = {name, poolName};
                for (int s : {27, 28, 25, 26, 31})
                    f.push_back(maskText(p(s), "0"));
                f.push_back(inningsText(sim1Get(simId, 0)));
                for (int s : {1, 3, 6, 4, 5})
                    f.push_back(maskText(p(s), "0"));
                f.push_back(maskText(ratio(9 * p(3), p(0) / 3), ".00"));
                f.push_back(maskText(ratio(q(14) + q(12), q(13) + q(11)), ".000"));
                sheet += csvLine(f);
            } else {
                auto b = [&](int s) { return static_cast<double>(sim3Get(simId, s)); };
                const double pa = b(0) + b(7) + b(13) + b(15) + b(33);
                if (pa < minimum)
                    continue;
                std::vector<std::string> f = {name, poolName, maskText(b(34), "0"), maskText(pa, "0")};
                for (int s : {0, 2, 1, 4, 5, 6, 3, 7, 8, 9, 10})
                    f.push_back(maskText(b(s), "0"));
                f.push_back(maskText(ratio(b(1), b(0)), ".000"));
                f.push_back(maskText(ratio(b(1) + b(7) + b(13), b(0) + b(7) + b(13) + b(33)), ".000"));
                f.push_back(maskText(ratio(b(101), b(0)), ".000"));
                sheet += csvLine(f);
            }
        }
        if (cancelled && cancelled())
            return std::string();
        if (!atomicWrite(path, sheet))
            raiseError(kErrPathFileAccess);
        if (progress)
            progress(100);
        return path;
    });
}
