#include <gtest/gtest.h>

#include "leaguedata/teamfilename.h"
#include "support/casename.h"

namespace {

struct NameCase {
    const char* teamName;
    const char* expected;
};

class TeamFileName : public ::testing::TestWithParam<NameCase> {};

TEST_P(TeamFileName, IsTheFirstEightCharactersAfterFranchiseMarksAreRemoved)
{
    EXPECT_EQ(team8(GetParam().teamName), GetParam().expected) << "name \"" << GetParam().teamName << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Names, TeamFileName,
    ::testing::Values(NameCase{"Bay City Admirals", "Bay City"}, NameCase{"FR Bay City Admirals", "Bay City"},
                      NameCase{"Bay FR City Admirals", "Bay City"}, NameCase{"FR FR Kings", "Kings"},
                      NameCase{"Short", "Short"}, NameCase{"", ""}, NameCase{"Abcdefgh", "Abcdefgh"},
                      NameCase{"Abcdefghi", "Abcdefgh"}, NameCase{"FRANCE Blues", "FRANCE B"},
                      NameCase{"FR ", ""},
                      // one pass from the left: what a removal joins is not searched again
                      NameCase{"FFR R Oaks", "FR Oaks"},
                      NameCase{"Sao \xe3 FR Paulo", "Sao \xe3 Pa"}),
    hlxtest::casesNamedBy([](const NameCase& c) { return std::string(c.teamName); }));

TEST(TeamFileNameRule, CleaningTheNameFirstGivesTheSameFileName)
{
    // the packet import cleans the owner's name before it writes the team
    // file; every caller must come to the same name either way
    for (const char* name : {"FR Sacramento Solons", "Los FR Angeles", "FR Ft. Wayne Kekiongas"})
        EXPECT_EQ(team8(name), team8(withoutFranchisePrefix(name))) << name;
}

} // namespace
