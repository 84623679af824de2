#include "engines/stats/profile_canvas.h"

#include <array>
#include <memory>
#include <vector>

#include "engines/stats/comparisons.h"
#include "engines/stats/poolindex.h"
#include "engines/stats/statmath.h"
#include "frame/errortrap.h"
#include "leaguedata/formats/playerdb_layout.h"
#include "leaguedata/playerdb.h"
#include "platform/textvalue.h"

namespace {

// Kit colours and fonts of the canvases' own texts (the panel and the rows
// bring theirs).
constexpr int kGold = 631, kNote = 632;
constexpr int kBodyFont = 90, kPanelFont = 91;

// One metric row: its label, the player's value, how the value is shown
// (decimals, or a percentage with one) and which way is better.
struct Metric {
    const char* label;
    double value;
    int decimals;
    bool percent;
    bool higherIsBetter;
};

std::string valueText(const Metric& m)
{
    return m.percent ? profileNumberText(100 * m.value, 1) + "%" : profileNumberText(m.value, m.decimals);
}

void append(ProfileShapes& to, const ProfileShapes& more) { to.insert(to.end(), more.begin(), more.end()); }

// Texts with no font of their own take the canvas's current font.
void withFont(ProfileShapes& shapes, size_t from, int font)
{
    for (size_t i = from; i < shapes.size(); ++i)
        if (shapes[i].kind == ProfileShape::Kind::Text && shapes[i].font == 0)
            shapes[i].font = font;
}

// A note printed in a box from x 0 across the canvas, centred (the fielding
// summary lines are centred the same way).
ProfileShape note(int y, int width, const std::string& text, int colour)
{
    ProfileShape s;
    s.kind = ProfileShape::Kind::Text;
    s.x1 = 0, s.y1 = y, s.x2 = width, s.y2 = y;
    s.colour = colour;
    s.font = kBodyFont;
    s.align = ProfileShape::Align::Centre;
    s.text = text;
    return s;
}

ProfileShapes panel(const std::string& title, const std::string& caption, int w, int h)
{
    ProfileShapes shapes = profilePanelDraw(title, caption, w, h);
    withFont(shapes, 0, kPanelFont);
    return shapes;
}

template <size_t N>
void barRows(ProfileCanvas& out, const ProfileCanvasInput& in, const std::array<Metric, N>& metrics,
             const std::array<ProfileScale, N>& scales, int y, int rowHeight)
{
    const size_t from = out.shapes.size();
    for (size_t i = 0; i < N; ++i) {
        const Metric& m = metrics[i];
        append(out.shapes, profileBarDraw(8, y, in.width - 16, rowHeight, m.label, m.value, scales[i].floor,
                                          scales[i].mean, scales[i].ceiling, m.higherIsBetter, valueText(m)));
        y += rowHeight;
    }
    withFont(out.shapes, from, kBodyFont);
    out.bars = true;
}

ProfileCanvas emptyBars(const ProfileCanvasInput& in, const char* drawName, const char* title, const char* message)
{
    ProfileCanvas out;
    out.drawn = true;
    out.drawName = drawName;
    out.shapes = panel(title, "", in.width, in.height);
    out.shapes.push_back(note(44, in.width, message, kNote));
    return out;
}

} // namespace

ProfileStatReader profileSimReader()
{
    struct Records {
        std::array<std::vector<int32_t>, 4> values;
        std::array<int32_t, 4> player{};
    };
    auto records = std::make_shared<Records>();
    return [records](int table, int32_t simId, int stat) -> int32_t {
        if (table < 1 || table > 3 || simId <= 0)
            return 0;
        std::vector<int32_t>& v = records->values[static_cast<size_t>(table)];
        if (records->player[static_cast<size_t>(table)] != simId) {
            records->player[static_cast<size_t>(table)] = simId;
            const int n = table == 1   ? playerdb::kSimPit1Stats
                          : table == 2 ? playerdb::kSimPit2Stats
                                       : playerdb::kSimBatStats;
            v.assign(static_cast<size_t>(n), 0);
            const bool read =
                trapErrors("profileSimReader", false, [&] { return readSimStatsBlock(table, simId, v.data(), n); });
            if (!read)
                v.assign(static_cast<size_t>(n), 0);
        }
        return stat >= 0 && stat < static_cast<int>(v.size()) ? v[static_cast<size_t>(stat)] : 0;
    };
}

int profilePitcherPool(int keyPool, int32_t simId)
{
    int pool = keyPool;
    if (pool > 4 && gPoolIndexReady == 1)
        pool = simId >= 1 && simId <= kMaxSimPlayers ? gPitcherPoolById.value(simId) : 0;
    return pool >= 1 && pool <= 4 ? pool : 1;
}

int profileBatterPool(int keyPool, int32_t simId)
{
    int pool = keyPool;
    if (pool <= 4 && gPoolIndexReady == 1)
        pool = simId >= 1 && simId <= kMaxSimPlayers ? gBatterPoolById.value(simId) : 0;
    return pool >= 6 && pool <= 12 ? pool : 6;
}

int profileBarEra(int era) { return era >= 1 && era <= 19 ? era : 19; }

int profileFieldingEra(int era) { return era >= 0 && era <= 19 ? era : 19; }

bool profileUnranked(const std::string& rankText) { return countMarker(rankText, "Unranked") == 1; }

ProfileCanvas pitchProfileCanvas(const ProfileCanvasInput& in, const ProfileStatReader& read)
{
    if (in.simId <= 0)
        return {};
    auto s1 = [&](int k) { return static_cast<double>(read(1, in.simId, k)); };
    auto s2 = [&](int k) { return static_cast<double>(read(2, in.simId, k)); };
    if (s1(0) <= 100 || profileUnranked(in.rankText))
        return emptyBars(in, "Form8_Canvas5_Empty", "PITCHING PROFILE", "Insufficient pitching data");
    const int pool = profilePitcherPool(in.pool, in.simId);
    const int era = profileBarEra(in.era);
    const auto scales = pitchProfileMetrics(in.scope, era, pool);
    const double hits = s2(14) + s2(12), atBats = s2(13) + s2(11);
    const std::array<Metric, 5> metrics{{
        {"ERA", floatRatio(9 * s1(3), s1(0) / 3), 2, false, false},
        {"OAV", floatRatio(hits, atBats), 3, false, false},
        {"HR%", floatRatio(s1(6), hits), 1, true, false},
        {"BB%", floatRatio(s1(4), atBats + s2(4)), 1, true, false},
        {"SO%", floatRatio(s1(5), atBats - s2(12) - s2(14)), 1, true, true},
    }};
    ProfileCanvas out;
    out.drawn = true;
    out.drawName = "Form8_Canvas5_PitchProfile";
    out.shapes = panel("PITCHING PROFILE", profileScopeCaption(in.scope, false), in.width, in.height);
    barRows(out, in, metrics, scales, 38, 21);
    return out;
}

ProfileCanvas batProfileCanvas(const ProfileCanvasInput& in, const ProfileStatReader& read)
{
    if (in.simId <= 0)
        return {};
    auto s3 = [&](int k) { return static_cast<double>(read(3, in.simId, k)); };
    if (s3(0) <= 100 || profileUnranked(in.rankText))
        return emptyBars(in, "Form8_Canvas6_Empty", "BATTING PROFILE", "Insufficient batting data");
    const int pool = profileBatterPool(in.pool, in.simId);
    const int era = profileBarEra(in.era);
    const auto scales = batProfileMetrics(in.scope, era, pool);
    const double pa = s3(7) + s3(0) + s3(13) + s3(15) + s3(33);
    const std::array<Metric, 6> metrics{{
        {"AVG", floatRatio(s3(1), s3(0)), 3, false, true},
        {"OBP", floatRatio(s3(7) + s3(1) + s3(13), s3(7) + s3(0) + s3(13)), 3, false, true},
        {"SLG", floatRatio(s3(101), s3(0)), 3, false, true},
        {"HR%", floatRatio(s3(6), pa), 1, true, true},
        {"BB%", floatRatio(s3(7), pa), 1, true, true},
        {"SO%", floatRatio(s3(8), pa), 1, true, false},
    }};
    ProfileCanvas out;
    out.drawn = true;
    out.drawName = "Form8_Canvas6_BatProfile";
    out.shapes = panel("BATTING PROFILE", profileScopeCaption(in.scope, false), in.width, in.height);
    barRows(out, in, metrics, scales, 35, 19);
    return out;
}

ProfileCanvas pitcherHitProfileCanvas(const ProfileCanvasInput& in, const ProfileStatReader& read)
{
    if (in.simId <= 0)
        return {};
    auto s1 = [&](int k) { return static_cast<double>(read(1, in.simId, k)); };
    auto s2 = [&](int k) { return static_cast<double>(read(2, in.simId, k)); };
    ProfileCanvas out;
    out.drawn = true;
    out.drawName = "Form8_Canvas11_PitcherHitProfile";
    out.shapes = panel("AT PLATE AS PITCHER", profileScopeCaption(in.scope, false), in.width, in.height);
    const double ab = s1(16), h = s1(17), doubles = s1(18), triples = s1(19), homers = s1(20);
    if (ab <= 20) {
        out.shapes.push_back(note(62, in.width, "Insufficient pitcher batting data", kNote));
        return out;
    }
    const int pool = profilePitcherPool(in.pool, in.simId);
    const int era = profileBarEra(in.era);
    const auto scales = pitcherHitProfileMetrics(in.scope, era, pool);
    const double walks = s1(22), sacHits = s1(24), sacFlies = s2(46), hbp = s2(47);
    double singles = h - doubles - triples - homers;
    if (singles < 0)
        singles = 0;
    const double tb = singles + 2 * doubles + 3 * triples + 4 * homers;
    const double pa = walks + ab + hbp + sacHits + sacFlies;
    const std::array<Metric, 4> metrics{{
        {"AVG", floatRatio(h, ab), 3, false, true},
        {"OBP", floatRatio(walks + h + hbp, walks + ab + hbp + sacFlies), 3, false, true},
        {"SLG", floatRatio(tb, ab), 3, false, true},
        {"SH%", floatRatio(sacHits, pa), 1, true, true},
    }};
    barRows(out, in, metrics, scales, 35, 19);
    return out;
}

FieldingFacts fieldingFactsOf(int32_t simId)
{
    FieldingFacts f;
    int32_t first = 0;
    if (simId <= 0 ||
        !trapErrors("fieldingFactsOf", false, [&] { return readSimStatsBlock(3, simId, &first, 1); }))
        return f;
    f.position = primaryPositionCode(simId);
    f.totals = fieldingTotals(simId, f.position);
    f.range = defRangeMetric(simId, f.position);
    f.arm = defArmMetric(simId, f.position);
    f.reliability = defErrorMetric(simId, f.position);
    return f;
}

ProfileCanvas defProfileCanvas(const ProfileCanvasInput& in, const FieldingFacts& facts)
{
    if (in.simId <= 0)
        return {};
    const int w = in.width, h = in.height;
    ProfileCanvas out;
    out.drawn = true;
    out.drawName = "Form8_Canvas7_DefProfile";
    out.shapes = panel("FIELDING PROFILE", "PRIMARY: " + positionCodeText(facts.position), w, h);
    if (facts.totals.outs < 81 || facts.totals.chances() < 1) {
        append(out.shapes, panel("FIELDING PROFILE", "", w, h));
        out.shapes.push_back(note(44, w, "Insufficient fielding data", kNote));
        return out;
    }
    const int p = facts.position >= 0 && facts.position <= 5 ? facts.position : 0;
    const DefProfileScales scales =
        defProfileMetrics(in.scope, profileFieldingEra(in.era), profileBatterPool(in.pool, in.simId));
    auto scored = [&](double v, const ProfileScale& s) { return percentileScore(v, s.floor, s.mean, s.ceiling); };
    const int range = scales.range[p].mean <= 0 ? 50 : scored(facts.range, scales.range[p]);
    const int arm = scales.arm[p].mean <= 0 ? 50 : scored(facts.arm, scales.arm[p]);
    const int reliability = scored(facts.reliability, scales.reliability[p]);
    out.shapes.push_back(note(28, w, "Gold tick = Average Player", kGold));
    int y = 62;
    append(out.shapes, defBarRowDraw(w, "RANGE", range, y));
    append(out.shapes, defBarRowDraw(w, "ARM", arm, y));
    append(out.shapes, defBarRowDraw(w, "RELIABILITY", reliability, y));
    out.shapes.push_back(note(y + 4, w, "DEFENSIVE PROFILE " + profileScopeCaption(in.scope, true), kGold));
    out.shapes.push_back(note(y + 20, w, defensiveArchetype(range, arm, reliability), kNote));
    out.bars = true;
    return out;
}
