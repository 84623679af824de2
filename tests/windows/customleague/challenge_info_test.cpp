// The challenge mode window FORM30C offscreen: the same explanation on every
// opening, from its first line with nothing selected, ending without a line
// break.
#include "custom_control_fixture.h"

#include "windows/customleague/challenge_info.h"
#include "windows/customleague/challenge_info_controls.h"

namespace {

using C = ChallengeInfoControl;
using ChallengeInfoWindow = hlxtest::CustomControlWindows;

TEST_F(ChallengeInfoWindow, EveryOpeningShowsTheWholeTextFromItsStart)
{
    const std::string last =
        "Higher levels provide more extensive decision-making, not player-rating bonuses or a guarantee of winning.";
    std::vector<std::string> texts;
    for (int opening = 0; opening < 2; ++opening) {
        FORM30C_Display("Form30");
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formExists(kChallengeInfo.name()));
        EXPECT_EQ(kit::controlText(kChallengeInfo.name(), 0), "Challenge Mode");
        EXPECT_EQ(kChallengeInfo.text(C::Title), "Challenge Mode Information");
        const std::string text = kChallengeInfo.text(C::Explanation);
        texts.push_back(text);
        EXPECT_EQ(text.rfind("AI MANAGEMENT LEVELS (Updated 10-10-2026)", 0), 0u);
        ASSERT_GE(text.size(), last.size());
        EXPECT_EQ(text.substr(text.size() - last.size()), last);
        int start = -1, length = -1;
        kChallengeInfo.call(kit::textSelection, C::Explanation, start, length);
        EXPECT_EQ(start, 0);
        EXPECT_EQ(length, 0);
        kit::formClose(kChallengeInfo.name());
        kit::test::waitIdle();
    }
    EXPECT_EQ(texts[0], texts[1]);
}

} // namespace
