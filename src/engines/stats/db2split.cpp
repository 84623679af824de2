#include "engines/stats/db2split.h"

#include <algorithm>

#include "frame/errortrap.h"
#include "leaguedata/playerdb.h"
#include "platform/textvalue.h"

namespace {

struct SplitPair {
    int first = 0, second = 0;         // 0: no such count
    int altFirst = 0, altSecond = 0;   // 0: no alternate source
    int seasonAtBats = 0;
};

bool pairOf(const std::string& kind, int selection, SplitPair& p)
{
    if (kind == "B") {
        switch (selection) {
        case 0: p = {74, 65, 0, 0, 20}; return true;
        case 1: p = {83, 92, 101, 110, 20}; return true;
        case 3: p = {173, 0, 0, 0, 20}; return true;
        default: return false;
        }
    }
    if (kind == "P") {
        switch (selection) {
        case 0:
        case 1: p = {385, 395, 0, 0, 348}; return true;
        case 2: p = {405, 415, 425, 435, 348}; return true;
        case 4: p = {338, 339, 0, 0, 348}; return true;
        default: return false;
        }
    }
    return false;
}

} // namespace

std::string db2SplitText(int32_t seasonId, const std::string& kind, int selection)
{
    return trapErrors("db2SplitText", std::string(), [&]() -> std::string {
        SplitPair p;
        if (!pairOf(kind, selection, p))
            return "-";
        const int first = db2Get(seasonId, p.first);
        const int second = p.second ? db2Get(seasonId, p.second) : 0;
        if (first > 0 && (second > 0 || !p.second))
            return "s";
        if (p.altFirst) {
            const int a = std::max(0, db2Get(seasonId, p.altFirst)), b = std::max(0, db2Get(seasonId, p.altSecond));
            if (a + b > 0) {
                const int atBats = db2Get(seasonId, p.seasonAtBats);
                double share = atBats > 0 ? roundHalfEven(100.0 * (a + b) / atBats) : 99;
                return "s" + maskText(std::min(99.0, share), "00");
            }
        }
        return first > 0 || second > 0 ? "s" : "-";
    });
}
