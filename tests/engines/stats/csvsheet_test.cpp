#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engines/stats/atindex_lines.h"
#include "engines/stats/csvsheet.h"
#include "engines/stats/poolindex.h"
#include "kit/msgbox.h"
#include "leaguedata/playerdb.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "statsfolder_fixture.h"
#include "support/tempdir.h"

namespace {

std::vector<std::string> crlfLines(const std::string& bytes)
{
    std::vector<std::string> lines = splitText(bytes, "\r\n");
    if (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

bool holdsPool(const std::string& line, int code)
{
    for (const std::string& item : splitItems(indexField(line, 8), ':'))
        if (textToInt(item) == code)
            return true;
    return false;
}

class CsvSheet : public ::testing::Test {
protected:
    void SetUp() override { hlxtest::StatsDataFolder::use(); }
    void TearDown() override { hlxtest::StatsDataFolder::release(); }
    hlxtest::TempDir dir_;
};

TEST_F(CsvSheet, SimulatedStartersRankedWithFiftyInnings)
{
    // the rows the choices ask for, from the readers themselves
    std::vector<int32_t> expected;
    for (long i = gAtIndexLines.lbound(); i <= gAtIndexLines.ubound(); ++i) {
        const std::string line = gAtIndexLines.get(i);
        const int32_t simId = textToInt(indexField(line, 6));
        if (!holdsPool(line, 1) || simId < 1)
            continue;
        if (valText(fieldOfText(rankingsGet(simId, 1, 1), 1, '/')) <= 0 || sim1Get(simId, 0) / 3.0 < 50)
            continue;
        expected.push_back(simId);
    }
    ASSERT_GT(expected.size(), 1u);

    const std::string path = (dir_ / "myfile.csv").string();
    int last = -1;
    CsvSheetChoices c{"S", "SP", "", "", "", "50", "50"};
    EXPECT_EQ(csvSheet(c, path, [&](int p) { last = p; }, [] { return false; }), path);
    EXPECT_EQ(last, 100);
    const std::string bytes = hlxtest::readFile(dir_ / "myfile.csv");
    ASSERT_FALSE(bytes.empty());
    EXPECT_NE(bytes.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    EXPECT_EQ(bytes.find('\n'), bytes.find("\r\n") + 1);
    const std::vector<std::string> lines = crlfLines(bytes);
    ASSERT_EQ(lines.size(), expected.size() + 1);
    EXPECT_EQ(lines[0], "Name,Pool,G,GS,W,L,SV,IP,H,ER,HR,BB,SO,ERA,OAV");
    for (size_t k = 0; k < expected.size(); ++k) {
        // the name "Last,First" holds a comma: quoted
        const std::string& row = lines[k + 1];
        ASSERT_EQ(row[0], '"') << row;
        EXPECT_NE(row.find("\",SP,"), std::string::npos) << row;
        const int32_t outs = sim1Get(expected[k], 0);
        EXPECT_NE(row.find("," + std::to_string(outs / 3) + "." + std::to_string(outs % 3) + ","), std::string::npos)
            << row;
    }
    // the minimum as the combo writes it
    c.minIp = "1,000";
    EXPECT_EQ(csvSheet(c, path, nullptr, nullptr), path);
    EXPECT_EQ(crlfLines(hlxtest::readFile(dir_ / "myfile.csv")).size(), 1u);
}

TEST_F(CsvSheet, CancelWritesNothingAndSeasonsKeepTheYearRange)
{
    const std::string path = (dir_ / "cancelled.csv").string();
    int asked = 0;
    CsvSheetChoices c{"S", "All Batters", "", "", "", "0", ""};
    EXPECT_EQ(csvSheet(c, path, nullptr, [&] { return ++asked > 3; }), "");
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
    EXPECT_TRUE(std::filesystem::is_empty(dir_.path())); // no temporary file left

    // the catchers' own seasons from 1900 to 1950
    size_t expected = 0;
    for (long i = gAtIndexLines.lbound(); i <= gAtIndexLines.ubound(); ++i) {
        const std::string line = gAtIndexLines.get(i);
        const int32_t season = textToInt(indexField(line, 7));
        const int year = db2Get(season, 2);
        expected += holdsPool(line, 6) && season > 0 && year >= 1900 && year <= 1950;
    }
    ASSERT_GT(expected, 0u);
    c = {"H", "C", "HLX Seasons", "1900", "1950", "", ""};
    const std::string seasons = (dir_ / "seasons.csv").string();
    ASSERT_EQ(csvSheet(c, seasons, nullptr, nullptr), seasons);
    const std::vector<std::string> lines = crlfLines(hlxtest::readFile(dir_ / "seasons.csv"));
    ASSERT_EQ(lines.size(), expected + 1);
    EXPECT_EQ(lines[0], "Name,Year,Lg,Pool,PA,AB,R,H,2B,3B,HR,RBI,BB,SO,SB,CS,AVG,OBP,SLG");
    const int year = textToInt(lines[1].substr(lines[1].find("\",") + 2));
    EXPECT_GE(year, 1900);
    EXPECT_LE(year, 1950);

    // an unknown pool is an error of the routine
    c.pool = "DH";
    kit::test::scriptAnswer("OK");
    EXPECT_EQ(csvSheet(c, seasons, nullptr, nullptr), "");
    auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Error  5 in csvSheet().");
}

TEST(CsvCell, FormulaLikeTextOpensAsTextAndNumbersStayNumbers)
{
    const struct {
        const char* text;
        const char* cell;
    } cases[] = {
        // what a spreadsheet would run: an apostrophe before it, quoted
        {"=cmd|' /C calc'!A0", "\"'=cmd|' /C calc'!A0\""},
        {"+1+1", "\"'+1+1\""},
        {"-2+3", "\"'-2+3\""},
        {"@SUM(A1:A9)", "\"'@SUM(A1:A9)\""},
        {"\t=1", "\"'\t=1\""},
        {"\r=1", "\"'\r=1\""},
        {"=HYPERLINK(\"x\",\"y\")", "\"'=HYPERLINK(\"\"x\"\",\"\"y\"\")\""},
        {"+", "\"'+\""},
        {"-.", "\"'-.\""},
        {"-1.2.3", "\"'-1.2.3\""},
        // numbers, negative ones too, and the mark of a figure not recorded
        {"-12", "-12"},
        {"+7", "+7"},
        {"-0.5", "-0.5"},
        {"-.350", "-.350"},
        {".350", ".350"},
        {"100.1", "100.1"},
        {"-", "-"},
        // plain text, and text quoted for its comma, quote or line break
        {"Smith", "Smith"},
        {"Smith, John", "\"Smith, John\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"a\nb", "\"a\nb\""},
        {"O'Neil", "O'Neil"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(csvCell(c.text), c.cell) << c.text;
}

} // namespace
