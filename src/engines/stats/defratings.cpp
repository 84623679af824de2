#include "engines/stats/defratings.h"

#include <algorithm>
#include <cmath>

#include "frame/errortrap.h"
#include "leaguedata/leaguearrays.h"
#include "platform/registry.h"
#include "platform/strings.h"
#include "platform/textvalue.h"

StrArray<2> gDefRatings;
I32Array<1> gDefRatingCounts;

namespace {

// Statistics of a fielding position p (1..8) in the batting lines.
int putoutStat(int p) { return 54 + 2 * p; }
int assistStat(int p) { return 53 + 2 * p; }
int errorStat(int p) { return 80 + p; }
int outsStat(int p) { return 92 + p; }
int hitsSavedStat(int p) { return 115 + p; }
constexpr int kPassedBalls = 29, kCaught = 30, kAttempts = 32;

struct Fielder {
    std::string name;
    int32_t dbId = 0;
    double inn = 0, po = 0, a = 0, e = 0, hsv = 0, cs = 0, sba = 0, pb = 0;
    double rating = 0;
};

double ratioOr(double a, double b, double none) { return b > 0 ? a / b : none; }

} // namespace

double defensiveQualifier(const std::string& setting)
{
    static const char* const kItems = "0.33|0.67|1.00|2.00|3.00|4.00";
    std::string text = trimBlanks(setting);
    int position = text.empty() ? 2 : textToInt(text);
    double q = position >= 0 && position <= 5 ? valText(fieldOfText(kItems, position + 1, '|')) : 0;
    return q >= 0.33 && q <= 4 ? q : 1;
}

DefensiveRatingLists defensiveRatingLists(const LeagueData& d, int period, double qualifier)
{
    DefensiveRatingLists lists;
    for (int p = 1; p <= 8; ++p) {
        std::vector<Fielder> fielders;
        for (int team = 1; team <= d.gNumTeams; ++team) {
            double games = 0;
            for (int k = 1; k <= 3; ++k)
                games += d.gTeamRecord.get(period, team, k);
            if (games <= 0)
                continue;
            for (int slot = 0; slot <= d.brLimit; ++slot) {
                std::string name = d.gBatterName.get(team, slot);
                if (name.empty() || name == kOpenSlotName)
                    continue;
                auto stat = [&](int s) { return static_cast<double>(d.gBatterStats.get(period, team, slot, s)); };
                Fielder f;
                f.inn = stat(outsStat(p)) / 3;
                if (f.inn <= 0 || f.inn / games < qualifier)
                    continue;
                f.name = name;
                f.dbId = d.gBatterDbId.get(team, slot);
                f.po = stat(putoutStat(p));
                f.a = stat(assistStat(p));
                f.e = stat(errorStat(p));
                f.hsv = stat(hitsSavedStat(p));
                if (p == 1) {
                    f.cs = stat(kCaught);
                    f.sba = stat(kAttempts);
                    f.pb = stat(kPassedBalls);
                }
                fielders.push_back(f);
            }
        }
        Fielder sum;
        for (const Fielder& f : fielders) {
            sum.inn += f.inn, sum.po += f.po, sum.a += f.a, sum.e += f.e, sum.hsv += f.hsv;
            sum.cs += f.cs, sum.sba += f.sba, sum.pb += f.pb;
        }
        const double lgRF9 = ratioOr(9 * (sum.po + sum.a), sum.inn, 0);
        const double lgFPCT = ratioOr(sum.po + sum.a, sum.po + sum.a + sum.e, 1);
        const double lgHSV9 = ratioOr(9 * sum.hsv, sum.inn, 0);
        const double lgCSP = ratioOr(sum.cs, sum.sba, 0);
        const double lgPB9 = ratioOr(9 * sum.pb, sum.inn, 0);
        for (Fielder& f : fielders) {
            double rating = 100 + 500 * (ratioOr(f.po + f.a, f.po + f.a + f.e, 1) - lgFPCT) +
                            10 * (9 * f.hsv / f.inn - lgHSV9);
            if (p == 1) {
                double csp = ratioOr(f.cs, f.sba, lgCSP);
                rating += (lgCSP > 0 ? 50 * (csp / lgCSP - 1) : 0) - 10 * (9 * f.pb / f.inn - lgPB9);
            } else {
                rating += lgRF9 > 0 ? 50 * (9 * (f.po + f.a) / f.inn / lgRF9 - 1) : 0;
            }
            f.rating = std::clamp(rating, 0.0, 999.99999);
        }
        std::stable_sort(fielders.begin(), fielders.end(), [](const Fielder& x, const Fielder& y) {
            return x.rating != y.rating ? x.rating > y.rating : x.name < y.name;
        });
        for (const Fielder& f : fielders)
            lists[p].push_back(maskText(f.rating, "000.00000") + "," + maskText(f.dbId, "000000") + "," + f.name);
    }
    return lists;
}

void BuildDefensiveRatingArrays(const LeagueData& d, int period)
{
    gDefRatings.dim(ArrayBounds{1, 8}, ArrayBounds{1, 1});
    gDefRatingCounts.dim(ArrayBounds{1, 8});
    trapErrorsVoid("BuildDefensiveRatingArrays", [&] {
        double qualifier =
            defensiveQualifier(regReadString(HKEY_CURRENT_USER, kProgramKey, "leaders_min_inndef"));
        DefensiveRatingLists lists = defensiveRatingLists(d, period, qualifier);
        size_t most = 1;
        for (int p = 1; p <= 8; ++p)
            most = std::max(most, lists[p].size());
        gDefRatings.dim(ArrayBounds{1, 8}, ArrayBounds{1, static_cast<long>(most)});
        for (int p = 1; p <= 8; ++p) {
            for (size_t i = 0; i < lists[p].size(); ++i)
                gDefRatings.set(p, static_cast<long>(i + 1), lists[p][i]);
            gDefRatingCounts.set(p, static_cast<int32_t>(lists[p].size()));
        }
    });
}

DefensiveRank defensiveRankLookup(int position, int32_t dbId)
{
    DefensiveRank r;
    if (position < 2 || position > 8)
        return r;
    const std::string id = maskText(dbId, "000000");
    for (int i = 1; i <= gDefRatingCounts.value(position); ++i) {
        const std::string entry = gDefRatings.value(position, i);
        if (fieldOfText(entry, 2, ',') == id) {
            r.found = true;
            r.rank = i;
            r.rating = maskText(valText(fieldOfText(entry, 1, ',')), "0");
            return r;
        }
    }
    return r;
}
