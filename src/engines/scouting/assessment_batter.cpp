// The batter assessment: his season beside his historical season or career
// record, his roster around him (injury, open slots, who covers his main
// position), and one recommendation in the terms of the batting overrides
// (starting assignment, platoon, Pinch Hit Priority, Steal Frequency, L/R
// and daily lineups).
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engines/rules/roster.h"
#include "engines/scouting/assessment.h"
#include "engines/scouting/assessment_shared.h"
#include "leaguedata/playerdb.h"
#include "platform/strings.h"

using namespace assessment;

namespace {

// The fielding block of each position 2 to 9 (C, 1B, 2B, 3B, SS, LF, CF, RF):
// +0 fielding average, +2 games, +10 range rating.
constexpr int kFieldingBlock[10] = {0, 0, 212, 227, 238, 249, 260, 271, 282, 293};
const char* const kPositionText[10] = {"", "", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};

// Hitting figures of a line or a split block.
struct Hitting {
    float atBats = 0;
    float avg = 0, oba = 0, slg = 0, ops = 0;
    float walks = 0, strikeouts = 0, homeRuns = 0; // per 100 at-bats (split blocks)
};

// A split block: at-bats, hits, doubles, triples, home runs, walks (and
// strikeouts); hit by pitch only this season.
Hitting blockHitting(float ab, float h, float d2, float d3, float hr, float bb, float so, float hbp)
{
    Hitting x;
    x.atBats = ab;
    x.avg = share(h, ab);
    x.slg = share(h + d2 + 2 * d3 + 3 * hr, ab);
    x.oba = share(bb + h + hbp, bb + ab + hbp);
    x.ops = x.oba + x.slg;
    x.walks = share(100.0f * bb, ab);
    x.strikeouts = share(100.0f * so, ab);
    x.homeRuns = share(100.0f * hr, ab);
    return x;
}

bool injured(const LeagueData& d, int team, int slot)
{
    return d.gRosterBatterActive.value(slot) == 1 && d.gBatterCondition.value(team, slot, 1, 0) == 1.0f;
}

std::string sideDetail(const Hitting& now, const Hitting& base, bool left)
{
    const std::string code = left ? "LHP" : "RHP";
    const float dAvg = now.avg - base.avg, dBb = now.walks - base.walks, dSo = now.strikeouts - base.strikeouts,
                dHr = now.homeRuns - base.homeRuns;
    if (dSo >= 3 && dAvg <= -0.02f)
        return "The current " + code + " problem is being driven by both weaker contact and more strikeouts.";
    if (dBb <= -2 && dAvg > -0.02f)
        return "The current " + code + " decline is being driven more by fewer walks than by reduced hitting.";
    if (dAvg <= -0.03f)
        return "The main " + code + " problem is reduced hit production.";
    if (dHr <= -1)
        return std::string("His power against ") + (left ? "left" : "right") +
               "-handed pitching has fallen materially.";
    return "";
}

} // namespace

AssessmentReport batterAssessment(const LeagueData& d, int period, int32_t playerId, int team, int slot,
                                  int32_t careerRecord, int careerMode)
{
    const BaselineKind kind = baselineKind(careerMode != 0);
    AssessmentReport report;
    if (gamesPlayed(d, team) < kGateGames) {
        report.narrative = "Player assessments will be available after 5 games have been played.";
        return report;
    }
    const auto f = [](int v) { return static_cast<float>(v); };

    // ---- the baseline
    // A value that could not be read (negative) counts as 0; the figures
    // built on it show "-" and take part in no judgement.
    const BaselineReader base(playerId, careerRecord, careerMode != 0);
    const auto read = [](int v) { return v >= 0; };
    const int rPa = base.get(19), rAb = base.get(20), rHits = base.get(22), rTotalBases = base.get(23),
              rHomeRuns = base.get(27), rHbp = base.get(36), rWalks = base.get(37), rStrikeouts = base.get(39),
              rSteals = base.get(41), rCaught = base.get(42);
    const auto counted = [](int v) { return std::max(v, 0); };
    const int bPa = counted(rPa), bAb = counted(rAb), bHits = counted(rHits), bTotalBases = counted(rTotalBases),
              bHomeRuns = counted(rHomeRuns), bHbp = counted(rHbp), bWalks = counted(rWalks),
              bStrikeouts = counted(rStrikeouts), bSteals = counted(rSteals), bCaught = counted(rCaught);
    // a split block, and whether every value of it was read
    const auto baseBlock = [&](int at, bool strikeouts, bool& blockRead) {
        int v[7] = {};
        blockRead = true;
        for (int k = 0; k < (strikeouts ? 7 : 6); ++k) {
            v[k] = base.get(at + k);
            blockRead = blockRead && read(v[k]);
        }
        return blockHitting(f(counted(v[0])), f(v[1]), f(v[2]), f(v[3]), f(v[4]), f(v[5]), f(v[6]), 0.0f);
    };
    bool homeRead = false, roadRead = false, leftRead = false, rightRead = false;
    const Hitting bHome = baseBlock(65, false, homeRead), bRoad = baseBlock(74, false, roadRead),
                  bLeft = baseBlock(83, true, leftRead), bRight = baseBlock(92, true, rightRead);
    const int rPhAb = base.get(173), rPhHits = base.get(174), rPhDoubles = base.get(175), rPhTriples = base.get(176),
              rPhHomeRuns = base.get(177);
    const int bPhAb = counted(rPhAb), bPhHits = counted(rPhHits), bPhDoubles = counted(rPhDoubles),
              bPhTriples = counted(rPhTriples), bPhHomeRuns = counted(rPhHomeRuns);
    const bool pinchRead =
        read(rPhAb) && read(rPhHits) && read(rPhDoubles) && read(rPhTriples) && read(rPhHomeRuns);

    const bool avgRead = read(rHits) && read(rAb), slgRead = read(rTotalBases) && read(rAb);
    const bool obaRead = avgRead && read(rWalks) && read(rHbp), opsRead = obaRead && slgRead;
    const bool bbRead = read(rWalks) && read(rPa), soRead = read(rStrikeouts) && read(rPa),
               hrRead = read(rHomeRuns) && read(rPa), stealsRead = read(rSteals) && read(rCaught);
    const float baseAvg = share(f(bHits), f(bAb)), baseSlg = share(f(bTotalBases), f(bAb));
    const float baseOba = share(f(bWalks + bHits + bHbp), f(bWalks + bAb + bHbp));
    const float baseOps = baseOba + baseSlg;
    const float baseBbPct = share(100.0f * f(bWalks), f(bPa)), baseSoPct = share(100.0f * f(bStrikeouts), f(bPa)),
                baseHrPct = share(100.0f * f(bHomeRuns), f(bPa));
    const int baseAttempts = stealsRead ? bSteals + bCaught : 0;
    const float baseSuccess = share(100.0f * f(bSteals), f(baseAttempts));
    const int tolerance = std::max(5, bAb / 50);
    const auto consistentPair = [&](const Hitting& a, const Hitting& b, bool pairRead) {
        return pairRead && bAb > 0 && a.atBats + b.atBats > 0 &&
               std::fabs(a.atBats + b.atBats - f(bAb)) <= f(tolerance);
    };
    const bool placeConsistent = consistentPair(bHome, bRoad, homeRead && roadRead),
               sideConsistent = consistentPair(bLeft, bRight, leftRead && rightRead);
    const float basePhAvg = share(f(bPhHits), f(bPhAb));
    const float basePhSlg = share(f(bPhHits + bPhDoubles + 2 * bPhTriples + 3 * bPhHomeRuns), f(bPhAb));

    // ---- this season
    const auto s = [&](int k) { return static_cast<int>(d.gBatterStats.value(period, team, slot, k)); };
    const int ab = s(0), hits = s(1), homeRuns = s(6), walks = s(7), strikeouts = s(8), steals = s(9), caught = s(10),
              hbp = s(13), totalBases = s(101);
    const int pa = s(0) + s(7) + s(13) + s(15) + s(33);
    const auto nowBlock = [&](int at) {
        return blockHitting(f(s(at)), f(s(at + 1)), f(s(at + 2)), f(s(at + 3)), f(s(at + 4)), f(s(at + 5)),
                            f(s(at + 6)), f(s(at + 7)));
    };
    const Hitting home = nowBlock(126), road = nowBlock(136), left = nowBlock(146), right = nowBlock(156);
    const float avg = share(f(hits), f(ab)), slg = share(f(totalBases), f(ab));
    const float oba = share(f(walks + hits + hbp), f(walks + ab + hbp));
    const float ops = oba + slg;
    const float bbPct = share(100.0f * f(walks), f(pa)), soPct = share(100.0f * f(strikeouts), f(pa)),
                hrPct = share(100.0f * f(homeRuns), f(pa));
    const int attempts = steals + caught;
    const float success = share(100.0f * f(steals), f(attempts));
    const float leftShare = share(100.0f * left.atBats, left.atBats + right.atBats);
    const float baseLeftShare = sideConsistent ? share(100.0f * bLeft.atBats, bLeft.atBats + bRight.atBats) : 0.0f;
    const float shareDrift = sideConsistent ? leftShare - baseLeftShare : 0.0f;
    const float phAvg = share(f(s(187)), f(s(186)));

    const Workload work = workloadOf(d, team, f(pa), f(bPa));
    const float drift = work.drift;
    const bool hurt = injured(d, team, slot);
    const ComingGames coming = comingGames(d, team);
    const int openSlots = openRosterSlotsOf(d, team, "B");

    // main position: the most games, from his own baseline
    int position = 0, mostGames = 0;
    for (int p = 2; p <= 9; ++p) {
        const int g = base.get(kFieldingBlock[p] + 2);
        if (g > mostGames) {
            mostGames = g;
            position = p;
        }
    }
    const std::string positionText = position ? kPositionText[position] : "";

    // ---- rows
    std::vector<std::string>& rows = report.rows;
    const auto pct = [](float v) { return oneDecimal(v) + "%"; };
    rows.push_back("{HEADER}~" + kind.caption + "~");
    rows.push_back("{SECTION}~USAGE~");
    const auto average = [](bool known, float v) { return known ? averageText(v) : "-"; };
    const auto basePct = [&pct](bool known, float v) { return known ? pct(v) : "-"; };
    rows.push_back("Plate Appearances~" + baseCountText(rPa) + "~" + countText(pa));
    rows.push_back("At Bats~" + baseCountText(rAb) + "~" + countText(ab));
    rows.push_back("Hits~" + baseCountText(rHits) + "~" + countText(hits));
    rows.push_back("Home Runs~" + baseCountText(rHomeRuns) + "~" + countText(homeRuns));
    rows.push_back("{SECTION}~PERFORMANCE~");
    rows.push_back("AVG~" + average(avgRead, baseAvg) + "~" + averageText(avg));
    rows.push_back("OBA~" + average(obaRead, baseOba) + "~" + averageText(oba));
    rows.push_back("SLG~" + average(slgRead, baseSlg) + "~" + averageText(slg));
    rows.push_back("OPS~" + average(opsRead, baseOps) + "~" + averageText(ops));
    rows.push_back("BB %~" + basePct(bbRead, baseBbPct) + "~" + pct(bbPct));
    rows.push_back("SO %~" + basePct(soRead, baseSoPct) + "~" + pct(soPct));
    rows.push_back("HR %~" + basePct(hrRead, baseHrPct) + "~" + pct(hrPct));
    rows.push_back("{SECTION}~SPLITS~");
    const auto splitRow = [&](const char* label, bool consistent, const Hitting& b, const Hitting& now) {
        if (consistent || now.atBats > 0)
            rows.push_back(std::string(label) + (consistent && b.atBats > 0 ? averageText(b.ops) : "-") + "~" +
                           (now.atBats > 0 ? averageText(now.ops) : "-"));
    };
    splitRow("Home OPS~", placeConsistent, bHome, home);
    splitRow("Road OPS~", placeConsistent, bRoad, road);
    splitRow("vs LHP OPS~", sideConsistent, bLeft, left);
    splitRow("vs RHP OPS~", sideConsistent, bRight, right);
    rows.push_back("{SECTION}~BASERUNNING~");
    rows.push_back("Stolen Bases~" + baseCountText(rSteals) + "~" + countText(steals));
    rows.push_back("Caught Stealing~" + baseCountText(rCaught) + "~" + countText(caught));
    if (baseAttempts > 0 || attempts > 0)
        rows.push_back("SB Success~" + (baseAttempts > 0 ? pct(baseSuccess) : "-") + "~" +
                       (attempts > 0 ? pct(success) : "-"));
    rows.push_back("{SECTION}~WORKLOAD~");
    rows.push_back("PA~-~" + countText(pa));
    rows.push_back("Permitted PA Workload Ceiling~-~" + ceilingText(work));

    // ---- flags
    const bool enough = pa >= 100;
    const bool declined = enough && opsRead && ops - baseOps <= -0.12f;
    const bool improved = enough && opsRead && ops - baseOps >= 0.10f;
    const bool contactDown = enough && avgRead && avg <= baseAvg - 0.025f;
    const bool walksDown = enough && bbRead && bbPct <= baseBbPct - 2;
    const bool strikeoutsUp = enough && soRead && soPct >= baseSoPct + 3;
    const bool powerDown =
        enough && ((slgRead && slg <= baseSlg - 0.075f) || (hrRead && hrPct <= baseHrPct - 1));
    const bool sidesReady = sideConsistent && left.atBats >= 40 && right.atBats >= 40;
    const bool weakLeft = sidesReady && left.ops - right.ops <= -0.10f && bRight.ops > bLeft.ops;
    const bool weakRight = sidesReady && left.ops - right.ops >= 0.10f && bLeft.ops > bRight.ops;
    const bool placesReady = placeConsistent && home.atBats >= 40 && road.atBats >= 40;
    const bool betterHome = placesReady && home.ops - road.ops >= 0.10f && bRoad.ops < bHome.ops;
    const bool betterRoad = placesReady && home.ops - road.ops <= -0.10f && bHome.ops < bRoad.ops;
    const bool strongPinch = pinchRead && bPhAb >= 25 && ((avgRead && basePhAvg >= baseAvg + 0.03f) ||
                                                          (slgRead && basePhSlg >= baseSlg + 0.075f));

    // ---- teammates at his main position
    int coverage = 0, replacement = -1, replacementClass = 0;
    float replacementMargin = 0;
    bool complementary = false;
    if (position) {
        const int block = kFieldingBlock[position];
        const int ownFielding = base.get(block), ownRange = base.get(block + 10);
        for (int t = 0; t <= d.brLimit; ++t) {
            if (t == slot || d.gBatterName.value(team, t) == kOpenSlotName || injured(d, team, t))
                continue;
            const int32_t id = d.gBatterDbId.value(team, t);
            if (id <= 0 || db2Get(id, block + 2) <= 0)
                continue;
            ++coverage;
            const int fielding = db2Get(id, block), range = db2Get(id, block + 10);
            if (ownFielding > 0 && ownRange > 0 && ownFielding < fielding && ownRange < range) {
                const float margin = f(range - ownRange) + f(fielding - ownFielding);
                const int cls = d.gRosterBatterStart.value(t) == 1 ? 2 : 1;
                if (replacement < 0 || cls > replacementClass ||
                    (cls == replacementClass && margin > replacementMargin)) {
                    replacement = t;
                    replacementClass = cls;
                    replacementMargin = margin;
                }
            }
            const std::string bats = upperAscii(d.gBatterBats.value(team, t));
            if ((weakLeft && (bats == "R" || bats == "S")) || (weakRight && (bats == "L" || bats == "S")))
                complementary = true;
        }
    }

    // ---- sentences
    static const char* const kAhead[3] = {"His plate-appearance workload is substantially ahead of season pace.",
                                          "His plate-appearance workload is well ahead of season pace.",
                                          "His plate-appearance workload is moderately ahead of season pace."};
    static const PerformanceTexts kPerformance = {
        "Current offensive results are based on very limited work and should not drive a major role change.",
        "There is enough current work to identify early trends, but the sample remains too small for a major role "
        "change based on performance alone.",
        "His current offensive production is meaningfully below his ",
        "His overall offensive production remains reasonably close to his "};
    const std::string performance =
        performanceSentence(static_cast<float>(pa), declined, improved, kPerformance, kind);

    std::string declineDetail;
    if (declined) {
        if (contactDown && strikeoutsUp)
            declineDetail = "The decline is being driven by reduced contact and a higher strikeout rate.";
        else if (contactDown && powerDown)
            declineDetail = "Both batting average and power have fallen, so the decline is broader than simple bad "
                            "luck on balls in play.";
        else if (walksDown && strikeoutsUp)
            declineDetail = "He is walking less and striking out more, reducing both his on-base value and the number "
                            "of productive balls in play.";
        else if (powerDown)
            declineDetail = "The largest change is a loss of power; his slugging and home-run production are below "
                            "baseline.";
        else if (contactDown)
            declineDetail = "The primary problem is reduced hit production.";
        else if (walksDown)
            declineDetail = "His walk rate has fallen enough to account for much of the decline in on-base value.";
        else if (strikeoutsUp)
            declineDetail = "His strikeout rate has risen materially and is limiting his offensive value.";
        else
            declineDetail = "The decline is spread across several offensive measures rather than one obvious "
                            "component.";
    }

    std::string split;
    if (weakLeft) {
        std::string part = "He has been considerably less productive against left-handed pitching than against "
                           "right-handed pitching.";
        if (bLeft.ops < bRight.ops - 0.075f)
            part += " The same weaker side is present in his " + kind.tendency + ".";
        const std::string detail = sideDetail(left, bLeft, true);
        if (!detail.empty())
            part += " " + detail;
        if (shareDrift >= 8)
            part += " He is also seeing left-handed pitching " + oneDecimal(shareDrift) +
                    " percentage points more often than " + kind.baseline +
                    ", which is increasing exposure to his weaker side.";
        addSentence(split, part);
    } else if (weakRight) {
        std::string part = "He has been considerably less productive against right-handed pitching than against "
                           "left-handed pitching.";
        if (bRight.ops < bLeft.ops - 0.075f)
            part += " The same weaker side is present in his " + kind.tendency + ".";
        const std::string detail = sideDetail(right, bRight, false);
        if (!detail.empty())
            part += " " + detail;
        if (shareDrift <= -8)
            part += " He is seeing right-handed pitching " + oneDecimal(std::fabs(shareDrift)) +
                    " percentage points more often than " + kind.baseline +
                    ", increasing exposure to his weaker side.";
        addSentence(split, part);
    }
    if (betterHome)
        addSentence(split, "He has been substantially more productive at home than on the road." +
                               (bRoad.ops + 0.075f < bHome.ops
                                    ? " That home advantage is also present in his " + kind.tendency + "."
                                    : std::string()));
    else if (betterRoad)
        addSentence(split, "He has been substantially more productive on the road than at home." +
                               (bHome.ops + 0.075f < bRoad.ops
                                    ? " That road advantage is also present in his " + kind.tendency + "."
                                    : std::string()));

    std::string pinch;
    if (strongPinch) {
        pinch = "His baseline pinch-hitting record is strong enough to make him a useful late-game bench bat when he "
                "is not starting.";
        if (s(186) >= 15 && phAvg >= basePhAvg - 0.025f)
            pinch += " His current pinch-hitting results continue to support that role.";
    }

    std::string steal;
    if (attempts >= 6) {
        if (success < 65)
            steal = "Consider reducing Steal Frequency; greater selectivity may improve his stolen-base success.";
        else if (success >= 80 && baseAttempts >= 10 && baseSuccess >= 75)
            steal = "His stolen-base success remains strong and supports an aggressive Steal Frequency when game "
                    "conditions permit.";
        else if (baseAttempts >= 10 && success <= baseSuccess - 15)
            steal = "His stolen-base success has fallen materially from baseline; consider reducing Steal Frequency.";
    }

    std::string defence;
    if (replacement >= 0) {
        const std::string name = d.gBatterName.value(team, replacement);
        defence = replacementClass == 2
                      ? name + " is available from the bench and grades better at " + positionText +
                            " in both fielding and range. Consider using him as a late defensive replacement when "
                            "protecting a lead."
                      : name + " grades better at " + positionText +
                            " in both fielding and range. Currently listed as a starter, he could be considered as a "
                            "late defensive replacement if lineup needs permit.";
    }

    // ---- the recommendation: the first branch that holds
    const std::string hand = weakLeft ? "right-handed or switch" : "left-handed or switch";
    const std::string next = " of the next " + countText(coming.counted) + " games";
    std::string r;
    if (hurt) {
        if (coverage > 0 || !position)
            r = "Reduce his starts until healthy and use available roster coverage rather than increasing his "
                "workload.";
        else if (openSlots > 0)
            r = "The roster has little positional cover for his injury. With " + countText(openSlots) +
                " open batting roster slot" + (openSlots == 1 ? "" : "s") +
                ", consider acquiring additional depth if the injury is likely to affect his availability.";
        else
            r = "The roster has little positional cover for his injury and no open batting slots. A roster move may "
                "be necessary if he cannot play regularly.";
    } else if (drift >= 20) {
        r = "His workload is far ahead of pace. Consider selective rest or temporary deactivation before increasing "
            "any starting or platoon assignment.";
    } else if (drift >= 12) {
        r = "His workload is well ahead of pace. Consider selective rest and avoid increasing his starting frequency "
            "until PA usage moves closer to season pace.";
    } else if (declined) {
        if (weakLeft || weakRight) {
            if (complementary)
                r = "A selective L/R platoon is practical with the current roster. Consider reducing starts on his "
                    "weaker side rather than moving him completely out of the lineup.";
            else if (openSlots > 0 && position)
                r = "His platoon weakness is meaningful, but the current roster lacks an obvious complementary option "
                    "at " +
                    positionText + ". If possible, consider acquiring a productive " + hand +
                    " hitter who can cover the position.";
            else if (openSlots > 0)
                r = "His platoon weakness is meaningful and an open batting slot is available. If possible, consider "
                    "acquiring a productive " +
                    hand + " hitter to provide a complementary lineup option.";
            else
                r = "His platoon weakness is meaningful, but the current roster offers limited flexibility and has no "
                    "open batting slots. Use L/R or daily lineups to manage the matchup rather than forcing a "
                    "platoon.";
        } else if (coverage > 0) {
            r = "Because the roster has positional coverage, consider selective rest or fewer starts while his "
                "offensive production is below baseline.";
        } else if (openSlots > 0) {
            r = position ? "His offense is below baseline and the roster has limited coverage at " + positionText +
                               ". With an open batting slot available, consider adding depth rather than forcing a "
                               "bench assignment the roster cannot support."
                         : "His offense is below baseline and an open batting slot is available. Consider adding "
                           "another useful bat rather than forcing a bench assignment the roster cannot support.";
        } else {
            r = position ? "His offense is below baseline, but the roster currently offers little flexibility at " +
                               positionText +
                               ". Manage the weakness through lineup placement and selective rest rather than forcing "
                               "a bench assignment."
                         : "His offense is below baseline, but the roster currently offers little flexibility. Manage "
                           "the weakness through lineup placement and selective rest rather than forcing a bench "
                           "assignment.";
        }
    } else if (weakLeft || weakRight) {
        if (complementary)
            r = "Consider a selective L/R platoon on his weaker side. The roster appears to have enough positional "
                "and handedness coverage to make that practical.";
        else if (openSlots > 0 && position)
            r = "His L/R split supports selective starts, but the current roster lacks an obvious complementary "
                "option. If possible, consider acquiring a productive " +
                hand + " hitter who can cover " + positionText + ".";
        else if (openSlots > 0)
            r = "His L/R split supports selective starts and an open batting slot is available. If possible, consider "
                "acquiring a productive " +
                hand + " hitter as a complementary option.";
        else
            r = "His L/R split is worth managing, but the current roster does not support a clean platoon. Use L/R or "
                "daily lineups rather than forcing a permanent platoon assignment.";
    } else if (betterHome && coming.home >= 6 && drift < 6) {
        r = "The upcoming schedule is favorable: " + countText(coming.home) + next +
            " are at home, where he has been much more productive. This is a good stretch to keep him in the regular "
            "lineup.";
    } else if (betterHome && coming.road >= 6) {
        r = "With " + countText(coming.road) + next +
            " on the road, selective rest or a Home/Road platoon is worth considering if roster coverage permits.";
    } else if (betterRoad && coming.road >= 6 && drift < 6) {
        r = "The upcoming road-heavy stretch fits his current Home/Road split and supports regular use.";
    } else if (betterRoad && coming.home >= 6) {
        r = "The upcoming home-heavy stretch is less favorable to his current split. Selective rest or a Home/Road "
            "platoon may be useful if roster coverage permits.";
    } else if (improved) {
        r = drift < 6 ? "His performance and workload support continued regular use. No restrictive starting override "
                        "is indicated at this time."
                      : "His performance is strong, but workload is already ahead of pace. Do not increase his "
                        "starts simply because the results are good.";
    }
    if (strongPinch)
        addSentence(r, "Consider a higher Pinch Hit Priority when he is available off the bench.");
    addSentence(r, steal);
    addSentence(r, defence);
    if (r.empty())
        r = "No significant batter override change is indicated at this time.";

    std::string first = hurt ? "He is currently injured. Injury status should take precedence over any "
                               "recommendation to increase his use."
                             : "";
    addSentence(first, workloadSentence(work, kAhead, kind));
    addSentence(first, performance);
    addSentence(first, declineDetail);
    report.narrative = assembleNarrative(first, split, scheduleSentence(coming), pinch, r);
    return report;
}
