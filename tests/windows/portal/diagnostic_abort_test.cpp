// What ABORT in the diagnostic box does to the windows, in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "windows/manager/manager_controls_controls.h"
#include "windows/office/trade_negotiator_controls.h"
#include "windows/personnel/batting_overrides_controls.h"
#include "windows/personnel/contract_signing_controls.h"
#include "windows/personnel/draft_picks_controls.h"
#include "windows/personnel/pitching_overrides_controls.h"
#include "windows/portal/diagnostic_abort.h"
#include "windows/portal/main_window_controls.h"

namespace {

template <typename C>
std::string named(const kit::FormRef<C>& form, C control)
{
    return form.name() + " " + std::to_string(form.id(control));
}

TEST(DiagnosticAbort, PostsToThePersonnelWindowsThenClosesTheManagerAndLightsTheLamp)
{
    const DiagnosticAbortPlan p = diagnosticAbortPlan();
    std::vector<std::string> posts;
    for (const auto& post : p.windowPosts)
        posts.push_back(post.form + " " + std::to_string(post.control) +
                        (post.onlyWhenOpenAndVisible ? " if shown" : ""));
    EXPECT_EQ(posts, (std::vector<std::string>{
                         named(kPitchingOverrides, PitchingOverridesControl::Exit) + " if shown",
                         named(kDraftPicks, DraftPicksControl::Exit) + " if shown",
                         named(kBattingOverrides, BattingOverridesControl::Exit) + " if shown",
                         named(kTradeNegotiator, TradeNegotiatorControl::Cancel) + " if shown",
                         named(kContractSigning, ContractSigningControl::Exit) + " if shown"}));
    EXPECT_EQ(p.unloadForm, kManagerControls.name());
    EXPECT_EQ(p.lampForm + " " + std::to_string(p.lampControl), named(kMainWindow, MainWindowControl::SendLamp));
    EXPECT_EQ(p.lampColour, 12);
    EXPECT_EQ(p.statusPost.form + " " + std::to_string(p.statusPost.control),
              named(kMainWindow, MainWindowControl::StatusText));
    EXPECT_FALSE(p.statusPost.onlyWhenOpenAndVisible);
}

} // namespace
