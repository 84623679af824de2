#include <gtest/gtest.h>

#include <filesystem>

#include "platform/paths.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;

namespace {

TEST(Paths, ComponentFoundCaseInsensitivelyWhenExactIsMissing)
{
    hlxtest::TempDir tmp;
    fs::path stored = tmp.write("Leagues/Deadball/Archive/Box_1.csv", "x");
    fs::path p = resolvePath(tmp.str(), "Leagues\\Deadball\\ARCHIVE\\Box_1.csv");
    EXPECT_EQ(p, stored);
    EXPECT_EQ(resolvePath(tmp.str(), "LEAGUES\\deadball\\archive\\BOX_1.CSV"), stored);
}

TEST(Paths, ExactNameWinsOverOtherSpellings)
{
    hlxtest::TempDir tmp;
    tmp.write("dat/Climate.csv", "a");
    fs::path exact = tmp.write("dat/climate.csv", "b");
    EXPECT_EQ(resolvePath(tmp.str(), "dat\\climate.csv"), exact);
}

TEST(Paths, MissingComponentsKeepTheProgramsSpelling)
{
    hlxtest::TempDir tmp;
    fs::create_directories(tmp / "Leagues" / "Deadball");
    fs::path p = resolvePath(tmp.str(), "LEAGUES\\Deadball\\Printables\\Team.txt");
    EXPECT_EQ(p, tmp.path() / "Leagues" / "Deadball" / "Printables" / "Team.txt");
}

TEST(Paths, WholeProgramTextWithNativeDataFolder)
{
    hlxtest::TempDir tmp;
    fs::path stored = tmp.write("Leagues/Deadball/Bay City.orf", "x");
    std::string dataLoc = tmp.str(); // native folder ending in a separator
    EXPECT_EQ(nativePath(dataLoc + "Leagues\\deadball\\BAY CITY.orf"), stored);
    std::string backslashed = tmp.path().string() + "\\";
    EXPECT_EQ(nativePath(backslashed + "Leagues\\Deadball\\Bay City.orf"), stored);
}

TEST(Paths, OutsideNamesStayInsideTheirFolder)
{
    hlxtest::TempDir tmp;
    EXPECT_FALSE(resolveInside(tmp.str(), "..\\..\\etc\\passwd").has_value());
    EXPECT_FALSE(resolveInside(tmp.str(), "/etc/passwd").has_value());
    EXPECT_FALSE(resolveInside(tmp.str(), "C:\\Windows").has_value());
    EXPECT_FALSE(resolveInside(tmp.str(), "a\\..\\..\\b").has_value());
    ASSERT_TRUE(resolveInside(tmp.str(), "Leagues\\x\\..\\y").has_value());
    EXPECT_EQ(*resolveInside(tmp.str(), "Leagues\\Deadball"), tmp.path() / "Leagues" / "Deadball");
}

} // namespace
