// The written game summary: its sentences and their order for fixture games.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engines/replay/narrative.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

std::vector<std::string> bat(const std::string& name, int r, int h, int bi)
{
    return {" " + name, "CF", "4", std::to_string(r), std::to_string(h), std::to_string(bi), "0", "0", ".300"};
}

std::vector<std::string> arm(const std::string& name, const std::string& ip, int r, int er, int k, int hr)
{
    return {" " + name, ip, "5", std::to_string(r), std::to_string(er), "1", std::to_string(k), std::to_string(hr), "3.00"};
}

} // namespace

TEST(GameSummary, FixtureGamesReadAsWritten)
{
    struct Case {
        const char* name;
        SummaryInputs in;
        std::string text;
    };
    std::vector<Case> cases;
    {
        // a shutout: the visitor's starter goes the distance
        SummaryInputs in;
        in.visitor = "Thornbury Stars";
        in.home = "1927 Northfield Admirals";
        in.visitorInnings = "0-0-3-0-0-1-0-0-0";
        in.homeInnings = "0-0-0-0-0-0-0-0-0";
        in.visitorRhe = "4-9-0";
        in.homeRhe = "0-4-1";
        in.notes = "\x95  LOB- Stars 5. \x95  2B- Nap Keller. \x95  E- Admirals 1. \x95  Attendance: 21,300";
        in.visitorBatting = {bat("Nap Keller", 1, 3, 3), bat("Gus Young", 2, 1, 0), {" TOTALS", "", "34", "4", "9", "4"}};
        in.visitorBatterHR = {0, 0, 0};
        in.homeBatting = {bat("Cal Poole", 0, 1, 0), {" TOTALS"}};
        in.visitorPitching = {arm("Hal Rusie", "9.0", 0, 0, 5, 0), {" TOTALS", "9.0"}};
        in.homePitching = {arm("Lefty Poole", "6.0", 4, 4, 3, 1), arm("Ike Young", "3.0", 0, 0, 2, 0)};
        cases.push_back({"shutout", in,
                         "Thornbury Stars defeated Northfield Admirals, 4-0.|Thornbury Stars used a three-run third to "
                         "shape the game.|N. Keller paced Thornbury Stars with 3 hits and 3 RBI. H. Rusie worked deep "
                         "into the game for Thornbury Stars.|Northfield Admirals committed 1 error. Extra-base hits added pressure."});
    }
    {
        // a comeback: the home club trails 0-4 after four, wins 6-4 without a walk-off
        SummaryInputs in;
        in.visitor = "Stars";
        in.home = "Admirals";
        in.visitorInnings = "2-2-0-0-0-0-0-0-0";
        in.homeInnings = "0-0-0-0-5-1-0-0-X";
        in.visitorRhe = "4-8-2";
        in.homeRhe = "6-10-0";
        in.notes = "\x95  LOB- Stars 7. \x95  SB- Gus Young. \x95  CS- Moe Irwin. \x95  WP- Ike Young. \x95  E- Stars 2. \x95  Attendance: 30,120";
        in.visitorBatting = {bat("Gus Young", 2, 2, 2)};
        in.visitorBatterHR = {0};
        in.homeBatting = {bat("Moe Keller", 1, 2, 3), bat("Walt Tinker", 1, 2, 3)};
        in.homeBatterHR = {1, 2};
        in.visitorPitching = {arm("Hal Rusie", "6.2", 6, 4, 4, 2)};
        in.homePitching = {arm("Lefty Poole", "6.2", 4, 2, 3, 0), arm("Ike Young", "2.1", 0, 0, 2, 0)};
        cases.push_back({"comeback", in,
                         "Admirals slipped past Stars, 6-4. Admirals came back from 4 runs down.|Admirals broke "
                         "through for 5 runs in the fifth.|G. Young had 2 hits and drove in 2 for Stars. W. Tinker "
                         "homered twice for Admirals. L. Poole kept the ball in the park and worked effectively for "
                         "Admirals.|Stars committed 2 errors. Defensive mistakes figured in the scoring. The running "
                         "game was active on both sides. Battery miscues also played a part."});
    }
    {
        // an extra-inning win by the visitor, no comeback
        SummaryInputs in;
        in.visitor = "Stars";
        in.home = "Admirals";
        in.visitorInnings = "1-0-0-0-0-1-0-0-0-0-2";
        in.homeInnings = "0-0-0-2-0-0-0-0-0-0-0";
        in.visitorRhe = "4-11-1";
        in.homeRhe = "2-7-1";
        in.notes = "";
        in.visitorBatting = {bat("Red Keller", 2, 1, 0)};
        in.visitorBatterHR = {0};
        in.homeBatting = {bat("Zack Irwin", 1, 1, 1)};
        in.homeBatterHR = {0};
        in.visitorPitching = {arm("Hal Rusie", "7.0", 2, 2, 7, 1), arm("Cal Zimmer", "4.0", 0, 0, 2, 0)};
        in.homePitching = {arm("Lefty Poole", "8.0", 2, 2, 4, 0)};
        cases.push_back({"extra innings", in,
                         "Stars slipped past Admirals, 4-2. The game went 11 innings.|R. Keller scored twice for "
                         "Stars. H. Rusie struck out 7 for Stars. L. Poole worked deep into the game for Admirals.|"
                         "Each club was charged with 1 error."});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(gameSummaryText(c.in), c.text);
    }
}

TEST(GameSummary, ComebackWalkOffAndExtraInningSentences)
{
    struct Case {
        const char* name;
        std::string v, h;
        int rv, rh;
        std::string text;
    } const cases[] = {
        {"walk-off in nine", "1-0-0-0-0-1-0-0-0", "0-0-0-0-0-1-0-0-2", 2, 3, "Home won it in walk-off fashion."},
        {"walk-off in eleven", "1-0-0-0-0-0-0-0-0-0-0", "0-0-0-0-0-0-1-0-0-0-1", 1, 2,
         "Home won it in walk-off fashion in the 11th."},
        {"last home half not played", "0-0-0-0-0-0-0-0-0", "0-1-0-0-0-0-0-0-X", 0, 1, ""},
        {"deficit between halves does not count", "3-0-0-0-0-0-0-0-0", "4-0-0-0-0-0-0-0-X", 3, 4, ""},
        {"two-run deficit", "0-0-0-3-0-0-0-0-0", "2-0-0-0-0-0-0-0-0", 3, 2, "Visitor erased a two-run deficit."},
        {"tie", "0-0-0-0-0-0-0-0-0", "0-0-0-0-0-0-0-0-0", 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(comebackSentence("Visitor", "Home", c.v, c.h, c.rv, c.rh), c.text);
    }
    EXPECT_EQ(bigInningSentence("V", "H", "0-3-0", "3-0-0"), "V used a three-run second to shape the game.");
    EXPECT_EQ(bigInningSentence("V", "H", "0-0-0-0-0-0-0-0-0-4", "0"), "V broke through for 4 runs in the 10th.");
    EXPECT_EQ(inningOrdinal(21), "21st");
    EXPECT_EQ(initialAndLastName(" Walter Jessup (W, 10-2)"), "W. Jessup");
    EXPECT_EQ(initialAndLastName("Rusk"), "R. Rusk");
    EXPECT_EQ(gameSummaryText(SummaryInputs{}), "The clubs finished even at 0-0.");
}

TEST(GameSummary, NoteValuesStopAtTheNextLabel)
{
    const std::string notes = "\x95  2B- Nap Keller. \x95  E- Stars 1. \x95  Attendance: 05,123";
    EXPECT_EQ(boxNoteValue(notes, "2B-"), "Nap Keller. \x95");
    EXPECT_EQ(boxNoteValue(notes, "e-"), "Stars 1. \x95");
    EXPECT_EQ(boxNoteValue(notes, "SB-"), "");
    EXPECT_EQ(notesSentences(notes, false), "Extra-base hits added pressure.");
    EXPECT_EQ(notesSentences(notes, true), "Defensive mistakes figured in the scoring. Extra-base hits added pressure.");
}

// A count of errors reads "1 error", any other "N errors"; the innings past
// the ninth read as ordinals ("21st", not "21th").
TEST(GameSummary, CountsAndOrdinalsReadAsEnglish)
{
    struct Case {
        const char* visitorRhe;
        const char* homeRhe;
        const char* sentence;
    } const cases[] = {
        {"3-8-1", "2-6-0", "Stars committed 1 error."},
        {"3-8-0", "2-6-1", "Admirals committed 1 error."},
        {"3-8-2", "2-6-0", "Stars committed 2 errors."},
        {"3-8-1", "2-6-1", "Each club was charged with 1 error."},
        {"3-8-3", "2-6-3", "Each club was charged with 3 errors."},
        {"3-8-0", "2-6-0", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.visitorRhe) + " " + c.homeRhe);
        SummaryInputs in;
        in.visitor = "Stars";
        in.home = "Admirals";
        in.visitorInnings = "1-0-0-0-2-0-0-0-0";
        in.homeInnings = "0-0-1-0-0-0-1-0-0";
        in.visitorRhe = c.visitorRhe;
        in.homeRhe = c.homeRhe;
        const std::string text = gameSummaryText(in);
        if (c.sentence) {
            EXPECT_NE(text.find(std::string("|") + c.sentence), std::string::npos) << text;
        } else {
            EXPECT_EQ(text.find("error"), std::string::npos) << text;
        }
        EXPECT_EQ(text.find(" 1 errors"), std::string::npos) << text;
    }
    const std::pair<int, const char*> ordinals[] = {{1, "first"}, {9, "ninth"},   {10, "10th"},  {11, "11th"},
                                                    {12, "12th"}, {13, "13th"},   {21, "21st"},  {22, "22nd"},
                                                    {23, "23rd"}, {24, "24th"},   {111, "111th"}, {101, "101st"}};
    for (const auto& [n, text] : ordinals)
        EXPECT_EQ(inningOrdinal(n), text) << n;
}
