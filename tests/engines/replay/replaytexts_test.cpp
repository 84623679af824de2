// The texts of a replay step as tables: inning banners, pitch phrases, play
// texts, half-inning breaks, alignment, weather, attendance, lineup cells and
// the decisions of a final row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engines/replay/replaytexts.h"
#include "replay_fixture.h"

using replaytest::headerRow;
using replaytest::playRow;

TEST(ReplayTexts, InningBanners)
{
    const struct {
        const char *half, *inning, *banner;
    } cases[] = {
        {"Top", "1", "TOP 1st"},      {"Top", "3", "TOP 3rd"},       {"Bottom", "10", "BOTTOM 10th"},
        {"Bottom", "2", "BOTTOM 2nd"}, {"Top", "11", "TOP 11th"},     {"Bottom", "21", "BOTTOM 21st"},
        {"top", "3", ""},              {"Middle", "3", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(inningBanner(c.half, c.inning), c.banner) << c.half << " " << c.inning;
}

TEST(ReplayTexts, PitchPhrasesNameTheirPlayers)
{
    const char* const phrases[] = {"The pitch from Hurler ...", "The pitch to Doe ...", "The pitch ...",
                                   "Doe steps in ...",          "Hurler delivers ...",  "Hurler with the windup ...",
                                   "Doe ready ...",             "Doe digs in ...",      "Here comes the pitch ..."};
    for (int n = 1; n <= 9; ++n)
        EXPECT_EQ(pitchPhrase(n, "Doe", "Hurler"), phrases[n - 1]) << n;
    // no batter named: the phrases keep their blanks
    EXPECT_EQ(pitchPhrase(2, "", "Hurler"), "The pitch to  ...");
    EXPECT_EQ(pitchPhrase(4, "", "Hurler"), " steps in ...");
    EXPECT_EQ(pitchPhrase(0, "Doe", "Hurler"), "");
    EXPECT_TRUE(rowStealsWithoutPitch("1,|Doe steals second"));
    EXPECT_TRUE(rowStealsWithoutPitch("1,x,,Doe steals"));
    EXPECT_FALSE(rowStealsWithoutPitch("1,|Doe Steals second"));
}

TEST(ReplayTexts, PlayTextJoinsSentences)
{
    const struct {
        const char *field, *text;
    } cases[] = {
        {"|Single to left|Runner to third", "Single to left. Runner to third."},
        {"|Single to left|Runner to third|", "Single to left. Runner to third. "},
        {"|Walk", "Walk."},
        {"|", ""},
        {"||Two bars", "Two bars."},
        {"No bar", "No bar."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(playText(c.field), c.text) << c.field;
}

TEST(ReplayTexts, HalfInningBreaks)
{
    const std::string rule(23, '-');
    const struct {
        const char *code, *inning;
        const char *middle, *end;
        std::vector<std::string> log;
        int logos;
    } cases[] = {
        {"M", "3", "MID 3RD", "", {rule, "Middle of the 3RD", rule}, 1},
        {"E", "7", "", "END 7TH", {rule, "End of the 7TH", rule}, 2},
        {"E", "12", "", "END 12TH", {rule, "End of the 12TH", rule}, 2},
        {"M", "11", "MID 11TH", "", {rule, "Middle of the 11TH", rule}, 1},
        {"M", "21", "MID 21ST", "", {rule, "Middle of the 21ST", rule}, 1},
        {"E", "22", "", "END 22ND", {rule, "End of the 22ND", rule}, 2},
        {"", "3", "", "", {}, 0},
        {"MX", "3", "MID 3RD", "", {rule, "Middle of the 3RD", rule}, 0},
        {"MM", "3", "", "", {}, 0},
        {"ME", "4", "MID 4TH", "END 4TH", {rule, "Middle of the 4TH", rule, rule, "End of the 4TH", rule}, 0},
        {"M", "x", "MID X", "", {rule, "Middle of the x", rule}, 1},
    };
    for (const auto& c : cases) {
        const HalfInningBreak b = halfInningBreak(c.code, c.inning);
        EXPECT_EQ(b.middleBanner, c.middle) << c.code << c.inning;
        EXPECT_EQ(b.endBanner, c.end) << c.code << c.inning;
        EXPECT_EQ(b.log, c.log) << c.code << c.inning;
        EXPECT_EQ(b.logosFirst, c.logos) << c.code << c.inning;
    }
}

TEST(ReplayTexts, AlignmentWeatherAndAttendance)
{
    const struct {
        const char *infield, *lines, *outfield, *text;
    } alignments[] = {
        {"2", "", "1", "\r\nCorners Drawn In\r\nOutfield Drawn In"},
        {"1", "1", "", "\r\nInfield Drawn In\r\nGuarding Lines"},
        {"", "", "", ""},
        {"3", "x", "0", ""},
    };
    for (const auto& a : alignments)
        EXPECT_EQ(alignmentText(playRow(1, {{44, a.infield}, {45, a.lines}, {46, a.outfield}})), a.text);

    std::string header = headerRow(1, "May 16", "A", "B");
    EXPECT_EQ(weatherText(header), "Wind: NE at 12 m.p.h.|72  F");
    for (const char* calm : {"0", "", "x", "-3"}) {
        const std::string h = "1,May 16,A,B,^,,,,,NE," + std::string(calm) + ",55";
        EXPECT_EQ(weatherText(h), "Wind: Calm|55  F") << calm;
    }

    const struct {
        double n;
        const char* text;
    } attendance[] = {{0, "Attendance: 00,000"}, {950, "Attendance: 00,950"}, {31204, "Attendance: 31,204"},
                      {1234567, "Attendance: 1,234,567"}};
    for (const auto& a : attendance)
        EXPECT_EQ(attendanceText(a.n), a.text);
}

TEST(ReplayTexts, BattingSideOfBatterAndPitcher)
{
    const struct {
        const char *bats, *throws, *side;
    } cases[] = {{"U", "L", "R"}, {"B", "R", "L"}, {"B", "U", "L"}, {"B", "L", "R"},
                 {"L", "L", "L"}, {"R", "L", "R"}, {" B ", "R", "L"}, {"", "R", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(battingSide(c.bats, c.throws), c.side) << c.bats << "/" << c.throws;
}

TEST(ReplayTexts, LineupCellsOnFirstFillAndRefresh)
{
    const struct {
        const char* items;
        const char* name;
        bool first;
        LineupCells cells;
    } cases[] = {
        {"11-cf-2-4-1-1-3-0-1-.3", "John Doe", true, {"3", "CF", " J. Doe", ".300", "2", "4", "1", "3", "1", "0", "1"}},
        {"11-cf--4-1-1-3-0-1-.3", "John Doe", true, {"3", "CF", " J. Doe", ".300", "", "4", "1", "3", "1", "0", "1"}},
        {"11-cf--4-1-1-3-0-1-.3", "John Doe", false, {"3", "CF", " J. Doe", ".300", "0", "4", "1", "3", "1", "0", "1"}},
        {"11-1b-2.0-04-1-0-0-2-0-1", "Plato", false, {"3", "1B", " Plato", "1.000", "2", "4", "0", "0", "1", "2", "0"}},
        // a one-word name as the database's short name gives it
        {"11-ss-0-0-0-0-0-0-0-0", " Ozzie", true, {"3", "SS", " Ozzie", ".000", "0", "0", "0", "0", "0", "0", "0"}},
        {"11-lf-0-0-0-0-0-0-0-0", "Kees de Vries", true, {"3", "LF", " K. de Vries", ".000", "0", "0", "0", "0", "0", "0", "0"}},
        {"11-ss-0-0-0-0-0-0-0-0", "", true, {"3", "SS", " . ", ".000", "0", "0", "0", "0", "0", "0", "0"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lineupCells(3, c.items, c.name, c.first), c.cells) << c.items;
    EXPECT_EQ(lineupAverage(0.2866), ".287");
}

TEST(ReplayTexts, DecisionsOfAFinalRow)
{
    const std::string row = "4,23456,Winning Pitcher: Hank Hurler (3-1)|31,Losing Pitcher: Al Arm (1-2),"
                            "Save: Sal Closer (9),Top Performer:  Rick Roe 2-for-3|21";
    const ReplayDecisions d = replayDecisions(row);
    EXPECT_EQ(decisionLabel(d.winning), "Winning Pitcher");
    EXPECT_EQ(decisionText(d.winning), " Hank Hurler (3-1)");
    EXPECT_EQ(decisionPlayer(d.winning), 31);
    EXPECT_EQ(d.losing, "Losing Pitcher: Al Arm (1-2)");
    EXPECT_EQ(d.save, "Save: Sal Closer (9)");
    EXPECT_EQ(decisionPlayer(d.performer), 21);
    EXPECT_EQ(decisionsText(d), "Winning Pitcher: Hank Hurler (3-1)\r\nLosing Pitcher: Al Arm (1-2)\r\nSave: Sal Closer (9)");

    const ReplayDecisions twice = replayDecisions("4,100,Winning Winning: X|3,Losing: Y");
    EXPECT_EQ(twice.winning, "") << "a field with the word twice is not taken";
    EXPECT_EQ(decisionsText(twice), "Losing: Y");
    EXPECT_EQ(decisionLabel("Winning"), "Winning");
    EXPECT_EQ(decisionText("Winning"), "");
    const ReplayDecisions last = replayDecisions("4,100,Save: A,Save: B");
    EXPECT_EQ(last.save, "Save: B") << "the last field counts";
}
