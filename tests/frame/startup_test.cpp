// The steps of start-up without the kit: the data folder's form and whole
// numbers of setting texts.
#include <gtest/gtest.h>

#include "frame/startup.h"

namespace {

TEST(DataFolder, DoubledBackslashesBecomeOneAndATrailingOneIsAdded)
{
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {{"C:\\Data", "C:\\Data\\"},       {"C:\\\\Data\\\\", "C:\\Data\\"}, {"", "\\"},
                 {"\\", "\\"},                      {"/home/o/hlx/", "/home/o/hlx/"}, {"/home/o/hlx", "/home/o/hlx\\"}, {"D:\\\\\\\\x", "D:\\\\x\\"}};
    for (const Case& c : cases)
        EXPECT_EQ(normaliseDataFolder(c.in), c.out) << c.in;
}

TEST(WholeNumbers, TextsRoundHalvesToEven)
{
    struct Case {
        const char* text;
        long value;
    } cases[] = {{"41.5", 42}, {"12.5", 12}, {"7", 7}, {"", 0}, {"abc", 0}, {"-2.5", -2}, {"1e12", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(wholeNumber(c.text), c.value) << c.text;
}

} // namespace
