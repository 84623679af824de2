// Describes a ballpark in words from its shape and its park factors.
#include "engines/parks/parknarrative.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/strings.h"
#include "platform/textvalue.h"

namespace {

struct Spread {
    int count = 0;
    double average = 0, smallest = 0, largest = 0;
};

// The values above 0 of a ","-separated list of lengths.
Spread spreadOf(const std::string& text)
{
    Spread s;
    double sum = 0;
    for (std::string item : splitText(text, ',')) {
        for (const char* unit : {"'", "ft", "FT"})
            item = replaceAll(item, unit, "");
        const double v = valText(trimBlanks(item));
        if (!(v > 0))
            continue;
        s.smallest = s.count == 0 ? v : std::min(s.smallest, v);
        s.largest = s.count == 0 ? v : std::max(s.largest, v);
        sum += v;
        ++s.count;
    }
    if (s.count > 0)
        s.average = sum / s.count;
    return s;
}

std::string shapeSentence(const Spread& d)
{
    if (d.count == 0)
        return "Park shape is uncertain; recorded factors carry the scouting report";
    if (d.largest >= 420 && d.smallest <= 315)
        return "Asymmetrical grounds mix short-porch danger with deep outfield territory";
    if (d.average >= 375 || d.largest >= 430)
        return "Spacious grounds reward speed, range, and gap power";
    if (d.average <= 340 || d.smallest <= 305)
        return "Compact dimensions put pressure on pitchers";
    return "Balanced dimensions should play fairly across most offensive styles";
}

std::string fenceSentence(const Spread& f)
{
    if (f.count == 0)
        return "";
    if (f.average >= 18 || f.largest >= 25)
        return "Tall walls can turn some would-be home runs into doubles";
    if (f.average <= 7)
        return "Some low fences make distance play more directly";
    return "Moderate wall heights keep the park factors tied closely to its dimensions";
}

std::string homeRunSentence(float left, float right)
{
    const float m = (left + right) / 2.0f;
    std::string s;
    if (m >= 1.18f)
        s = "Home runs are strongly boosted";
    else if (m >= 1.08f)
        s = "Home runs receive a modest boost";
    else if (m <= 0.82f)
        s = "Home runs are strongly suppressed";
    else if (m <= 0.92f)
        s = "Home runs are somewhat suppressed";
    else
        s = "Home run production is close to neutral";
    if (std::fabs(left - right) >= 0.18f) {
        const bool toLeft = m <= 0.92f ? right > left : right < left;
        s += toLeft ? ", especially to left field" : ", especially to right field";
    }
    return s;
}

std::string extraBaseSentence(float doubles, float triples)
{
    if (doubles >= 1.1f && triples >= 1.1f)
        return "The alleys play lively, boosting extra-base hits";
    if (triples >= 1.15f)
        return "Triples are a meaningful part of this park's identity";
    if (doubles >= 1.12f)
        return "Doubles should be easier to find than usual";
    if (doubles <= 0.9f && triples <= 0.9f)
        return "The park offers little extra help to gap hitters";
    return "Gap effects appear mostly neutral";
}

std::string overallSentence(float r)
{
    if (r >= 1.1f)
        return "Overall profile: strongly hitter-friendly";
    if (r >= 1.04f)
        return "Overall profile: hitter-friendly";
    if (r >= 1.015f)
        return "Overall profile: slightly hitter-friendly";
    if (r <= 0.9f)
        return "Overall profile: strongly pitcher-friendly";
    if (r <= 0.96f)
        return "Overall profile: pitcher-friendly";
    if (r <= 0.985f)
        return "Overall profile: slightly pitcher-friendly";
    return "Overall profile: near neutral";
}

} // namespace

std::string parkShapeNarrative(const std::string& distances, const std::string& walls, float homeRunsLeft,
                               float homeRunsRight, float doubles, float triples, float runs)
{
    if (runs <= 0)
        runs = 1;
    std::vector<std::string> sentences = {shapeSentence(spreadOf(distances))};
    const std::string fences = fenceSentence(spreadOf(walls));
    if (!fences.empty())
        sentences.push_back(fences);
    sentences.push_back(homeRunSentence(homeRunsLeft, homeRunsRight));
    sentences.push_back(extraBaseSentence(doubles, triples));
    sentences.push_back(overallSentence(runs));
    std::string out;
    for (size_t i = 0; i < sentences.size(); ++i)
        out += (i ? "\r\n- " : "- ") + sentences[i] + ".";
    return out;
}
