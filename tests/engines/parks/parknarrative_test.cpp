// A ballpark described in words: each sentence chosen by its own thresholds.
#include <gtest/gtest.h>

#include <string>

#include "engines/parks/parknarrative.h"
#include "platform/strings.h"

namespace {

std::vector<std::string> sentencesOf(const std::string& text) { return splitText(text, std::string_view("\r\n")); }

} // namespace

TEST(ParkShapeNarrative, EachSentenceFollowsItsThresholds)
{
    const struct {
        const char* distances;
        const char* walls;
        float hrLeft, hrRight, doubles, triples, runs;
        size_t line;
        const char* sentence;
    } cases[] = {
        {"315, 380, 430, 365, 310", "", 1, 1, 1, 1, 1, 0,
         "- Asymmetrical grounds mix short-porch danger with deep outfield territory."},
        {"330,375,400,375,330", "", 1, 1, 1, 1, 1, 0,
         "- Balanced dimensions should play fairly across most offensive styles."},
        {"", "", 1, 1, 1, 1, 1, 0, "- Park shape is uncertain; recorded factors carry the scouting report."},
        {"390ft,400',410 FT,400,390", "", 1, 1, 1, 1, 1, 0, "- Spacious grounds reward speed, range, and gap power."},
        {"330,375,400,375,330", "30,10,10,10,10", 1, 1, 1, 1, 1, 1,
         "- Tall walls can turn some would-be home runs into doubles."},
        {"330,375,400,375,330", "6,6,6,6,6", 1, 1, 1, 1, 1, 1, "- Some low fences make distance play more directly."},
        {"", "", 1.30f, 1.00f, 1, 1, 1, 1, "- Home runs receive a modest boost, especially to left field."},
        {"", "", 0.70f, 0.95f, 1, 1, 1, 1, "- Home runs are somewhat suppressed, especially to left field."},
        {"", "", 1.12f, 1.06f, 1, 1, 1, 1, "- Home runs receive a modest boost."},
        {"", "", 1, 1, 1.1f, 1.1f, 1, 2, "- The alleys play lively, boosting extra-base hits."},
        {"", "", 1, 1, 0.9f, 0.9f, 1, 2, "- The park offers little extra help to gap hitters."},
        {"", "", 1, 1, 1, 1, 0, 3, "- Overall profile: near neutral."},
        {"", "", 1, 1, 1, 1, 1.05f, 3, "- Overall profile: hitter-friendly."},
        {"", "", 1, 1, 1, 1, 0.95f, 3, "- Overall profile: pitcher-friendly."},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> lines =
            sentencesOf(parkShapeNarrative(c.distances, c.walls, c.hrLeft, c.hrRight, c.doubles, c.triples, c.runs));
        // four sentences without a wall height, five with one
        ASSERT_EQ(lines.size(), std::string(c.walls).empty() ? 4u : 5u) << c.sentence;
        EXPECT_EQ(lines[c.line], c.sentence);
    }
}
