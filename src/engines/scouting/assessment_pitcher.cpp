// The pitcher assessment: his season beside his historical season or career
// record, judged for workload and results, with one recommendation in the
// terms of the pitching overrides (hooks, Maximum BFP as SP, Relief Order,
// Primary Role, rotation cycles, deactivation).
#include <cmath>

#include "engines/scouting/assessment.h"
#include "engines/scouting/assessment_shared.h"

using namespace assessment;

namespace {

// A block of twelve of pitching table 1 (vs left, vs right, as starter, as reliever).
struct Block {
    float atBats = 0, hits = 0, homeRuns = 0, walks = 0, strikeouts = 0, plateAppearances = 0;
};

Block blockOf(const LeagueData& d, int period, int team, int slot, int base)
{
    const auto s = [&](int k) { return static_cast<float>(d.gPitcherStats1.value(period, team, slot, base + k)); };
    Block b;
    b.atBats = s(0);
    b.hits = s(1);
    b.homeRuns = s(4);
    b.walks = s(5);
    b.strikeouts = s(6);
    b.plateAppearances = s(0) + s(5) + s(7) + s(10) + s(11);
    return b;
}

// Rates per 100 at-bats against one batting side, and the side's average.
struct Side {
    float oav = 0, walks = 0, strikeouts = 0, homeRuns = 0;
};

// This season's innings text: whole innings and a tenth per remaining out.
std::string inningsText(int outs)
{
    return oneDecimal(static_cast<float>(outs / 3) + static_cast<float>(outs % 3) / 10.0f);
}

std::string sideDetail(const Side& now, const Side& base, bool left, const BaselineKind& kind)
{
    const std::string hand = left ? "left-handed" : "right-handed";
    const std::string Hand = left ? "Left-handed" : "Right-handed";
    const float dOav = now.oav - base.oav, dBb = now.walks - base.walks, dSo = now.strikeouts - base.strikeouts,
                dHr = now.homeRuns - base.homeRuns;
    if (dBb >= 2 && dOav < 0.02f)
        return "His difficulty against " + hand + " batters is being driven more by walks than by hits.";
    if (dOav >= 0.03f && dBb < 1.5f)
        return "The problem against " + hand + " batters is primarily increased hitting rather than walks.";
    if (dOav >= 0.025f && dBb >= 1.5f)
        return Hand + " batters are both hitting him harder and drawing more walks than against " + kind.baseline + ".";
    if (dHr >= 1)
        return "Home-run damage against " + hand +
               " batters has increased materially even though the broader split has changed less dramatically.";
    if (dSo <= -3)
        return "His strikeout rate against " + hand +
               " batters has fallen substantially, leaving him more dependent on balls in play.";
    return "";
}

} // namespace

AssessmentReport pitcherAssessment(const LeagueData& d, int period, int32_t playerId, int team, int slot,
                                   int32_t careerRecord, int careerMode)
{
    const BaselineKind kind = baselineKind(careerMode != 0);
    AssessmentReport report;
    if (gamesPlayed(d, team) < kGateGames) {
        report.narrative = "Player assessments will be available after at least 5 games have been played.";
        return report;
    }

    // ---- the baseline, each value read once
    const BaselineReader base(playerId, careerRecord, careerMode != 0);
    const int bEra = base.get(319), bEraStart = base.get(320), bEraRelief = base.get(321);
    const int bGames = base.get(322), bStarts = base.get(323), bComplete = base.get(326), bRelief = base.get(329),
              bSaves = base.get(331);
    const int32_t bIpTotal = base.wide(337), bIpStart = base.wide(338), bIpRelief = base.wide(339);
    const int bHits = base.get(340), bHomeRuns = base.get(344);
    const int32_t bFaced = base.wide(347);
    const int bWalks = base.get(352), bStrikeouts = base.get(354), bOav = base.get(366);
    const int bHomeAb = base.get(385), bHomeOav = base.get(392), bRoadAb = base.get(395), bRoadOav = base.get(402);
    const int bLeftAb = base.get(405), bLeftHr = base.get(409), bLeftBb = base.get(410), bLeftSo = base.get(411),
              bLeftOav = base.get(412);
    const int bRightAb = base.get(415), bRightHr = base.get(419), bRightBb = base.get(420), bRightSo = base.get(421),
              bRightOav = base.get(422);
    const int bReliefAb = base.get(465), bReliefOav = base.get(472), bStartAb = base.get(475),
              bStartOav = base.get(482);

    // a value that could not be read (negative) shows "-" and takes part in no judgement
    const auto read = [](long long v) { return v >= 0; };
    const float ipTotal = tenthsInnings(bIpTotal), ipStart = tenthsInnings(bIpStart),
                ipRelief = tenthsInnings(bIpRelief);
    const bool consistent = read(bIpTotal) && read(bIpStart) && read(bIpRelief) && ipStart + ipRelief > 0 &&
                            std::fabs(ipStart + ipRelief - ipTotal) <= 1.0f;
    const auto baseEraText = [](int era, int32_t innings) {
        return era < 0 || innings <= 0 ? std::string("-") : twoDecimals(static_cast<float>(era) / 100.0f);
    };
    const float baseEra = read(bEra) ? static_cast<float>(bEra) / 100.0f : 0.0f;
    const bool whipRead = read(bHits) && read(bWalks);
    const float baseWhip = whipRead ? share(static_cast<float>(bHits + bWalks), ipTotal) : 0.0f;
    const float baseBb9 = read(bWalks) ? share(9.0f * static_cast<float>(bWalks), ipTotal) : 0.0f;
    const float baseSo9 = read(bStrikeouts) ? share(9.0f * static_cast<float>(bStrikeouts), ipTotal) : 0.0f;
    const float baseHr9 = read(bHomeRuns) ? share(9.0f * static_cast<float>(bHomeRuns), ipTotal) : 0.0f;
    const auto thousandths = [](int v) { return static_cast<float>(v) / 1000.0f; };
    const auto f = [](int v) { return static_cast<float>(v); };
    const Side baseLeft{thousandths(bLeftOav), share(100.0f * f(bLeftBb), f(bLeftAb)),
                        share(100.0f * f(bLeftSo), f(bLeftAb)), share(100.0f * f(bLeftHr), f(bLeftAb))};
    const Side baseRight{thousandths(bRightOav), share(100.0f * f(bRightBb), f(bRightAb)),
                         share(100.0f * f(bRightSo), f(bRightAb)), share(100.0f * f(bRightHr), f(bRightAb))};
    const float baseLeftShare = share(100.0f * f(bLeftAb), f(bLeftAb + bRightAb));

    // ---- this season
    const auto one = [&](int k) { return static_cast<int>(d.gPitcherStats1.value(period, team, slot, k)); };
    const auto two = [&](int k) { return static_cast<int>(d.gPitcherStats2.value(period, team, slot, k)); };
    const int outs = one(0), hits = one(1), earned = one(3), walks = one(4), strikeouts = one(5), homeRuns = one(6);
    const int games = one(27), starts = one(28), complete = one(29), saves = one(31);
    const int reliefOuts = two(0), homeAb = two(7), homeHits = two(8), roadAb = two(9), roadHits = two(10),
              reliefEarned = two(38);
    const Block left = blockOf(d, period, team, slot, 64), right = blockOf(d, period, team, slot, 76),
                asStarter = blockOf(d, period, team, slot, 112), asReliever = blockOf(d, period, team, slot, 124);
    const float ip = f(outs) / 3.0f;
    const int starterOuts = outs - reliefOuts;
    const int reliefGames = games - starts;
    const float faced = left.plateAppearances + right.plateAppearances;
    const float era = share(9.0f * f(earned), ip), whip = share(f(walks + hits), ip);
    const float bb9 = share(9.0f * f(walks), ip), so9 = share(9.0f * f(strikeouts), ip),
                hr9 = share(9.0f * f(homeRuns), ip);
    const std::string eraStart =
        starterOuts > 0 ? twoDecimals(share(9.0f * f(earned - reliefEarned), f(starterOuts) / 3.0f)) : "-";
    const std::string eraRelief =
        reliefOuts > 0 ? twoDecimals(share(9.0f * f(reliefEarned), f(reliefOuts) / 3.0f)) : "-";
    const float oav = share(left.hits + right.hits, left.atBats + right.atBats);
    const auto sideOf = [](const Block& b) {
        return Side{share(b.hits, b.atBats), share(100.0f * b.walks, b.atBats), share(100.0f * b.strikeouts, b.atBats),
                    share(100.0f * b.homeRuns, b.atBats)};
    };
    const Side nowLeft = sideOf(left), nowRight = sideOf(right);
    const float leftShare = share(100.0f * left.atBats, left.atBats + right.atBats);
    const float homeOav = share(f(homeHits), f(homeAb)), roadOav = share(f(roadHits), f(roadAb));
    const float startOav = share(asStarter.hits, asStarter.atBats), reliefOav = share(asReliever.hits, asReliever.atBats);

    const Workload work = workloadOf(d, team, faced, f(bFaced));
    const ComingGames coming = comingGames(d, team);

    // ---- rows
    std::vector<std::string>& rows = report.rows;
    rows.push_back("{HEADER}~" + kind.caption + "~");
    rows.push_back("{SECTION}~USAGE~");
    rows.push_back("Games~" + baseCountText(bGames) + "~" + countText(games));
    rows.push_back("Starts~" + baseCountText(bStarts) + "~" + countText(starts));
    rows.push_back("Relief Appearances~" + baseCountText(bRelief) + "~" + countText(reliefGames));
    rows.push_back("Total Innings~" + (read(bIpTotal) ? oneDecimal(f(bIpTotal) / 10.0f) : "-") + "~" +
                   inningsText(outs));
    if (consistent) {
        rows.push_back("Starter Innings~" + oneDecimal(f(bIpStart) / 10.0f) + "~" + inningsText(starterOuts));
        rows.push_back("Relief Innings~" + oneDecimal(f(bIpRelief) / 10.0f) + "~" + inningsText(reliefOuts));
    } else {
        rows.push_back("Starter Innings~-~" + inningsText(starterOuts));
        rows.push_back("Relief Innings~-~" + inningsText(reliefOuts));
    }
    const float ipPerStart = share(f(starterOuts) / 3.0f, f(starts));
    if (consistent && bStarts > 0) {
        const std::string baseIps = oneDecimal(share(ipStart, f(bStarts)));
        rows.push_back("IP / Start~" + baseIps + (starts > 0 ? "~" + oneDecimal(ipPerStart) : "~-"));
    } else {
        rows.push_back(starts > 0 ? "IP / Start~-~" + oneDecimal(ipPerStart) : "IP / Start~-~-");
    }
    rows.push_back("Total BF~" + baseCountText(bFaced) + "~" + countText(static_cast<long long>(faced)));
    if (bGames > 0 && games > 0)
        rows.push_back("BF / Appearance~" + (read(bFaced) ? oneDecimal(share(f(bFaced), f(bGames))) : "-") + "~" +
                       oneDecimal(share(faced, f(games))));
    if (starts > 0)
        rows.push_back("BF / Start~-~" + oneDecimal(share(asStarter.plateAppearances, f(starts))));
    rows.push_back("Complete Games~" + baseCountText(bComplete) + "~" + countText(complete));
    rows.push_back("Saves~" + baseCountText(bSaves) + "~" + countText(saves));
    rows.push_back("{SECTION}~PERFORMANCE~");
    rows.push_back("ERA~" + (read(bEra) ? twoDecimals(baseEra) : "-") + "~" + twoDecimals(era));
    rows.push_back("Starter ERA~" + baseEraText(bEraStart, bIpStart) + "~" + eraStart);
    rows.push_back("Relief ERA~" + baseEraText(bEraRelief, bIpRelief) + "~" + eraRelief);
    rows.push_back("OAV~" + (read(bOav) ? averageText(thousandths(bOav)) : "-") + "~" + averageText(oav));
    if (ipTotal > 0 && ip > 0) {
        const auto rate = [&](bool known, std::string (*text)(float), float v) { return known ? text(v) : "-"; };
        rows.push_back("WHIP~" + rate(whipRead, twoDecimals, baseWhip) + "~" + twoDecimals(whip));
        rows.push_back("BB / 9~" + rate(read(bWalks), oneDecimal, baseBb9) + "~" + oneDecimal(bb9));
        rows.push_back("SO / 9~" + rate(read(bStrikeouts), oneDecimal, baseSo9) + "~" + oneDecimal(so9));
        rows.push_back("HR / 9~" + rate(read(bHomeRuns), oneDecimal, baseHr9) + "~" + oneDecimal(hr9));
    }
    rows.push_back("{SECTION}~SPLITS~");
    struct Split {
        const char* label;
        int baseAb, baseOav;
        float atBats, oav;
    };
    const Split splits[] = {{"Home OAV~", bHomeAb, bHomeOav, f(homeAb), homeOav},
                            {"Road OAV~", bRoadAb, bRoadOav, f(roadAb), roadOav},
                            {"vs LHB OAV~", bLeftAb, bLeftOav, left.atBats, nowLeft.oav},
                            {"vs RHB OAV~", bRightAb, bRightOav, right.atBats, nowRight.oav},
                            {"Starter OAV~", bStartAb, bStartOav, asStarter.atBats, startOav},
                            {"Relief OAV~", bReliefAb, bReliefOav, asReliever.atBats, reliefOav}};
    for (const Split& s : splits)
        if (s.baseAb > 0 || s.atBats > 0)
            rows.push_back(std::string(s.label) +
                           (s.baseAb > 0 && read(s.baseOav) ? averageText(thousandths(s.baseOav)) : "-") + "~" +
                           (s.atBats > 0 ? averageText(s.oav) : "-"));
    rows.push_back("{SECTION}~WORKLOAD~");
    rows.push_back("TBF~-~" + countText(static_cast<long long>(faced)));
    rows.push_back("Permitted TBF Workload Ceiling~-~" + ceilingText(work));

    // ---- flags
    const bool enough = faced >= 100;
    const float eraRatio = baseEra > 0 ? era / baseEra : 1.0f;
    const float whipRatio = baseWhip > 0 ? whip / baseWhip : 1.0f;
    const bool declined = enough && (eraRatio >= 1.25f || whipRatio >= 1.15f);
    const bool improved = enough && eraRatio <= 0.85f && whipRatio <= 0.95f;
    const bool moreHits = enough && read(bOav) && oav >= thousandths(bOav) + 0.025f;
    const bool moreWalks = enough && baseBb9 > 0 && bb9 >= 1.2f * baseBb9 && bb9 >= baseBb9 + 0.5f;
    const bool moreHomeRuns = enough && baseHr9 > 0 && hr9 >= 1.3f * baseHr9 && hr9 >= baseHr9 + 0.3f;
    const bool fewerStrikeouts = enough && baseSo9 > 0 && so9 <= 0.82f * baseSo9 && so9 <= baseSo9 - 1;

    const bool handRead = read(bLeftHr) && read(bLeftBb) && read(bLeftSo) && read(bLeftOav) && read(bRightHr) &&
                          read(bRightBb) && read(bRightSo) && read(bRightOav);
    const bool handReady = handRead && bLeftAb >= 50 && bRightAb >= 50 && left.atBats >= 40 && right.atBats >= 40;
    const bool leftWeaker = handReady && nowLeft.oav >= nowRight.oav + 0.04f && baseLeft.oav > baseRight.oav;
    const bool rightWeaker = handReady && nowRight.oav >= nowLeft.oav + 0.04f && baseRight.oav > baseLeft.oav;
    const float shareDrift = leftShare - baseLeftShare;
    const bool placeReady =
        read(bHomeOav) && read(bRoadOav) && bHomeAb >= 50 && bRoadAb >= 50 && homeAb >= 40 && roadAb >= 40;
    const bool betterHome =
        placeReady && roadOav - homeOav >= 0.04f && thousandths(bRoadOav) > thousandths(bHomeOav);
    const bool betterRoad =
        placeReady && roadOav - homeOav <= -0.04f && thousandths(bHomeOav) > thousandths(bRoadOav);
    const bool roleReady = consistent && read(bStartOav) && read(bReliefOav) && bStartAb >= 50 && bReliefAb >= 50 &&
                           asStarter.atBats >= 50 && asReliever.atBats >= 50;
    const bool reliefStronger =
        roleReady && startOav - reliefOav >= 0.04f && thousandths(bStartOav) > thousandths(bReliefOav);
    const bool startingStronger =
        roleReady && startOav - reliefOav <= -0.04f && thousandths(bReliefOav) > thousandths(bStartOav);
    const bool starter = starts >= 1;
    const float drift = work.drift;

    // ---- sentences
    static const char* const kAhead[3] = {"His workload is substantially ahead of season pace.",
                                          "His workload is well ahead of season pace.",
                                          "His workload is moderately ahead of season pace."};
    static const PerformanceTexts kPerformance = {
        "Current performance is still based on very limited work, so role recommendations should be treated "
        "cautiously.",
        "Current results are sufficient to identify early trends, but the sample remains too small for a major role "
        "change based on performance alone.",
        "His current results are meaningfully below his ",
        "His overall performance remains reasonably close to his "};
    const std::string performance = performanceSentence(faced, declined, improved, kPerformance, kind);

    std::string declineDetail;
    if (declined) {
        if (moreHits && moreWalks)
            declineDetail = "The decline is being driven by both a higher opponent batting average and more walks, "
                            "which explains much of the increase in baserunners.";
        else if (moreHits)
            declineDetail = "The primary problem is a higher opponent batting average; hitters are reaching safely "
                            "more often than against " +
                            kind.baseline + ".";
        else if (moreWalks)
            declineDetail = "The primary problem is control. His walk rate has risen enough to account for much of the "
                            "increase in baserunners.";
        else if (moreHomeRuns)
            declineDetail = "Home runs have increased sharply and appear to be a major reason his run prevention has "
                            "deteriorated.";
        else if (fewerStrikeouts)
            declineDetail = "His strikeout rate has fallen materially, leaving him more dependent on balls in play.";
        else
            declineDetail = "The deterioration is spread across several measures rather than being explained by one "
                            "obvious component.";
    }

    std::string split;
    if (leftWeaker || rightWeaker) {
        const bool l = leftWeaker;
        std::string part = std::string(l ? "Left" : "Right") +
                           "-handed batters have been the weaker side of his current split, consistent with his " +
                           kind.tendency + ".";
        const std::string detail = sideDetail(l ? nowLeft : nowRight, l ? baseLeft : baseRight, l, kind);
        if (!detail.empty())
            part += " " + detail;
        if (l ? shareDrift >= 8 : shareDrift <= -8) {
            part += l ? " He is also facing left-handed batters " + oneDecimal(shareDrift)
                      : " He is facing right-handed batters " + oneDecimal(std::fabs(shareDrift));
            part += " percentage points more often than " + kind.baseline + ".";
            part += detail.empty() ? " The increased exposure to his weaker side may be contributing to his overall "
                                     "results."
                                   : " That increased exposure appears to be contributing to his overall results.";
        }
        addSentence(split, part);
    }
    if (betterHome)
        addSentence(split, "He has been considerably more effective at home than on the road, and the same home "
                           "advantage appears in " +
                               kind.record + ".");
    else if (betterRoad)
        addSentence(split, "He has been considerably more effective on the road than at home, consistent with " +
                               kind.record + ".");
    if (reliefStronger)
        addSentence(split, "His current relief work has been materially stronger than his work as a starter.");
    else if (startingStronger)
        addSentence(split, "He has been materially more effective as a starter than in relief.");

    // ---- the recommendation
    std::string r;
    const auto set = [&r](const std::string& text) { r = text; };
    const auto add = [&r](const std::string& text) { addSentence(r, text); };
    if (drift >= 20)
        set(starter ? "Consider deactivating him or moving him out of the rotation for 2-3 cycles rather than merely "
                      "shortening individual starts."
                    : "Consider temporarily deactivating him or sharply reducing his relief availability until "
                      "workload returns closer to season pace.");
    else if (drift >= 12)
        set(starter ? "Consider skipping 1-2 rotation cycles or reducing Maximum BFP as SP."
                    : "Consider reducing his relief frequency and using a quicker Relief Pitcher Hook for a period of "
                      "time.");
    else if (drift >= 6)
        set(starter ? "A modest reduction in Maximum BFP as SP or an occasional skipped start would help keep his "
                      "workload from becoming excessive."
                    : "Moderating his relief frequency now may prevent a more serious overuse problem later.");
    if (declined && drift >= 12)
        set(starter ? "His performance has declined while his workload is well ahead of pace. Rest or skip 1-2 "
                      "rotation cycles before making a permanent role change."
                    : "His performance has declined while his workload is well ahead of pace. Reduce or temporarily "
                      "suspend his relief use before making a permanent role change.");
    if (declined && drift < 12) {
        if (!starter)
            set("Consider lowering his Relief Order priority and using a quicker Relief Pitcher Hook until his "
                "results stabilize.");
        else if (moreWalks || moreHits)
            set("Consider moving Starting Pitcher Hook toward Faster and reducing his willingness to Work Through "
                "Trouble. A modest reduction in Maximum BFP as SP is also reasonable.");
        else if (moreHomeRuns)
            set("Consider a somewhat quicker Starting Pitcher Hook, particularly when traffic is already on base; his "
                "increased home-run rate is making extended trouble more costly.");
        else
            set("Consider a somewhat quicker Starting Pitcher Hook and a modest reduction in Maximum BFP as SP while "
                "monitoring his next several starts.");
    }
    if (reliefStronger && drift < 12) {
        if (declined)
            set("His relief results have been considerably stronger than his starting results. Before reducing his "
                "overall use, consider changing Primary Role toward relief.");
        else if (starter)
            set("His relief results are materially stronger than his starting results. A greater bullpen role is "
                "worth considering if the difference persists.");
    }
    if (startingStronger && reliefGames >= 1 && drift < 12)
        set("His starting work has been materially stronger than his relief work. Keep his Primary Role focused on "
            "starting and avoid unnecessary relief appearances.");
    if (leftWeaker)
        add(shareDrift >= 8 ? "When practical, reduce his exposure to left-heavy portions of opposing lineups; he is "
                              "seeing more LHB than " +
                                  kind.baseline + " and that is currently his weaker split."
                            : "When practical, avoid extending him through left-heavy portions of opposing lineups.");
    if (rightWeaker)
        add("When practical, avoid extending him through right-heavy portions of opposing lineups.");
    const std::string next = " of the next " + countText(coming.counted) + " games";
    if (betterHome && coming.home >= 6)
        add(drift < 6 ? "The upcoming schedule is favorable: " + countText(coming.home) + next +
                            " are at home, where he has been much more effective. This is a reasonable stretch for "
                            "normal or increased availability."
                      : "Although the upcoming home-heavy stretch favors him, workload concerns should take precedence "
                        "over increasing his use.");
    if (betterHome && coming.road >= 6)
        add("With " + countText(coming.road) + next +
            " on the road, this may be a useful stretch to reduce or temporarily suspend his availability.");
    if (betterRoad && coming.road >= 6 && drift < 6)
        add("The upcoming road-heavy stretch suits his current home/road split and supports keeping him fully "
            "available.");
    if (betterRoad && coming.home >= 6)
        add("The upcoming home-heavy stretch is less favorable to his current split; selective rest may be worthwhile "
            "if another pitcher can absorb the innings.");
    if (r.empty() && improved)
        set(starter ? "His performance and workload support continued regular rotation use. No restrictive override "
                      "is indicated at present."
                    : "His performance and workload support continued relief use and consideration for "
                      "higher-leverage situations.");
    if (r.empty())
        set("No significant override change is indicated at this time.");

    std::string first = workloadSentence(work, kAhead, kind);
    addSentence(first, performance);
    addSentence(first, declineDetail);
    report.narrative = assembleNarrative(first, split, scheduleSentence(coming), "", r);
    return report;
}
