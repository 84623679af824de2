#include <gtest/gtest.h>

#include "frame/texthelpers.h"

namespace {

struct GetCase {
    const char* text;
    int n;
    const char* field;
};

TEST(DelimitedText, GetField)
{
    const GetCase cases[] = {{"a|b", 3, ""}, {"a|b", 0, ""}, {"a|b", -1, ""}, {"a|b", 1, "a"},
                             {"a|b", 2, "b"}, {"", 1, ""},   {"|x|", 2, "x"}, {"|x|", 3, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(getDelimitedField(c.text, c.n, "|"), c.field) << c.text << " " << c.n;
    EXPECT_EQ(getDelimitedField("a<>b<>c", 2, "<>"), "b");
    EXPECT_EQ(delimitedFieldCount("", "|"), 1);
    EXPECT_EQ(delimitedFieldCount("a||", "|"), 3);
}

struct EditCase {
    const char* text;
    const char* value;
    int n;
    const char* result;
};

TEST(DelimitedText, SetField)
{
    const EditCase cases[] = {
        {"a|b|c", "x", 2, "a|x|c"}, {"|b|c", "", 1, "b|c"},   {"a|b|c", "x", 4, "a|b|c"},
        {"a|b|c", "x", 0, "a|b|c"}, {"a||c", "x", 2, "a|x|c"}, {"a|b|c", "", 3, "a|b|"},
        {"|||", "x", 4, "x"},
    };
    for (const auto& c : cases) {
        std::string t = c.text;
        setDelimitedField(t, c.value, c.n, "|");
        EXPECT_EQ(t, c.result) << c.text << " " << c.n;
    }
}

TEST(DelimitedText, InsertField)
{
    const EditCase cases[] = {
        {"a|b", "x", 2, "a|x|b"}, {"a|b", "x", 5, "a|b|x"}, {"a|b", "x", 1, "x|a|b"},
        {"", "x", 1, "x"},        {"", "x", 3, "x"},        {"a|b", "x", -2, "x|a|b"},
        {"a|b", "x", 3, "a|b|x"},
    };
    for (const auto& c : cases) {
        std::string t = c.text;
        insertDelimitedField(t, c.value, c.n, "|");
        EXPECT_EQ(t, c.result) << c.text << " " << c.n;
    }
}

TEST(DelimitedText, DeleteField)
{
    const EditCase cases[] = {
        {"a|b|c", "", 1, "b|c"}, {"a|b|c", "", 4, "a|b|c"}, {"a|b|c", "", 3, "a|b"},
        {"a|b|c", "", 0, "a|b|c"}, {"|b|c", "", 2, "c"},   {"a", "", 1, ""},
    };
    for (const auto& c : cases) {
        std::string t = c.text;
        deleteDelimitedField(t, c.n, "|");
        EXPECT_EQ(t, c.result) << c.text << " " << c.n;
    }
}

TEST(DelimitedText, JoinRequestTeamNameInFifthField)
{
    std::string request = "1|Deadball|7|jdoe||US";
    setDelimitedField(request, "Bay City Admirals", 5, "|");
    EXPECT_EQ(request, "1|Deadball|7|jdoe|Bay City Admirals|US");
}

} // namespace
