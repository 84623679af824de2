// Fields of a separated text: empty fields count, at either end too.
#include <gtest/gtest.h>

#include "platform/strings.h"

namespace {

TEST(TextFields, SplitKeepsEveryFieldAndPickCountsFromOne)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(splitText("", '|'), V{""});
    EXPECT_EQ(splitText("a|b||c", '|'), (V{"a", "b", "", "c"}));
    EXPECT_EQ(splitText("|a|", '|'), (V{"", "a", ""}));
    EXPECT_EQ(splitText("a~b", '|'), V{"a~b"});

    const struct {
        const char* text;
        int n;
        const char* field;
    } cases[] = {{"a|b||c", 1, "a"}, {"a|b||c", 2, "b"}, {"a|b||c", 3, ""},  {"a|b||c", 4, "c"},
                 {"a|b||c", 5, ""},  {"a|b||c", 0, "a"}, {"", 1, ""},        {"x|", 2, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(fieldOfText(c.text, c.n, '|'), c.field) << c.text << " " << c.n;
}

} // namespace
