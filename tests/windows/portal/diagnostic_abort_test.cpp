// What ABORT in the diagnostic box does to the windows, in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "windows/portal/diagnostic_abort.h"

namespace {

TEST(DiagnosticAbort, PostsToThePersonnelWindowsThenClosesTheManagerAndLightsTheLamp)
{
    const DiagnosticAbortPlan p = diagnosticAbortPlan();
    std::vector<std::string> posts;
    for (const auto& post : p.windowPosts)
        posts.push_back(post.form + " " + std::to_string(post.control) +
                        (post.onlyWhenOpenAndVisible ? " if shown" : ""));
    EXPECT_EQ(posts, (std::vector<std::string>{"FORM5 360 if shown", "FORM52 100 if shown", "FORM6 470 if shown",
                                               "FORM7 500 if shown", "FORM53 105 if shown"}));
    EXPECT_EQ(p.unloadForm, "FORM4");
    EXPECT_EQ(p.lampForm + " " + std::to_string(p.lampControl), "FORM2 215");
    EXPECT_EQ(p.lampColour, 12);
    EXPECT_EQ(p.statusPost.form + " " + std::to_string(p.statusPost.control), "FORM2 270");
}

} // namespace
