#include <gtest/gtest.h>

#include <string>

#include "leaguedata/formats/lines.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/teamfile.h"
#include "leaguedata/teamfile_fixture.h"
#include "platform/runtime_error.h"
#include "platform/textvalue.h"
#include "support/casename.h"

using hlxtest::countLines;
using hlxtest::fillTeamElements;
using hlxtest::lineNo;
using hlxtest::TeamShape;

namespace {

const std::string kBuilds = "5:3:7:2:9:14";
const std::string kHeader = "5:3:7:2:9:4";

// The model a reader starts from: the owner known, the names and pools of the
// stat cluster in place.
LeagueData readerStart(const LeagueData& written)
{
    LeagueData d;
    d.gMyTeam = written.gMyTeam;
    d.gBatterName = written.gBatterName;
    d.gPitcherName = written.gPitcherName;
    return d;
}

int raisedError(const std::string& bytes, LeagueData& d)
{
    try {
        parseTeamFile(bytes, d);
    } catch (const RunTimeError& e) {
        return e.number;
    }
    return 0;
}

TEST(TeamFile, FullLeagueHasTheDocumentedLineCount)
{
    LeagueData d;
    fillTeamElements(d, TeamShape{});
    std::string bytes = teamFileBytes(d, teamFileVersionHeader(kBuilds));
    EXPECT_EQ(countLines(bytes), 5325);
    EXPECT_EQ(lineNo(bytes, 4), "5:3:7:2:9:4");
    EXPECT_EQ(lineNo(bytes, 5325), kIntegrityTag);
    EXPECT_EQ(std::string(kIntegrityTag).size(), 14u);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
}

struct ShapeCase {
    TeamShape shape;
};

class TeamFileShapes : public ::testing::TestWithParam<TeamShape> {};

TEST_P(TeamFileShapes, LineCountFollowsSlotsTeamsAndRotation)
{
    const TeamShape& s = GetParam();
    LeagueData d;
    fillTeamElements(d, s);
    std::string bytes = teamFileBytes(d, kHeader);
    EXPECT_EQ(countLines(bytes), teamFileLineCount(9, s.brLimit, s.prLimit, s.teams, s.rotation));
    EXPECT_EQ(countLines(bytes), 968 + 34 * 9 + 98 * (s.brLimit + 1) + 73 * (s.prLimit + 1) + 24 * s.teams + s.rotation);
}

INSTANTIATE_TEST_SUITE_P(Shapes, TeamFileShapes,
                         ::testing::Values(TeamShape{24, 21, 17, 3, 5}, TeamShape{2, 5, 4, 1, 3},
                                           TeamShape{12, 21, 17, 12, 11}, TeamShape{24, 21, 17, 24, 0},
                                           TeamShape{1, 0, 0, 1, 4}),
                         hlxtest::casesNamedBy([](const TeamShape& s) {
                             return "teams" + std::to_string(s.teams) + "_br" + std::to_string(s.brLimit) + "_pr" +
                                    std::to_string(s.prLimit) + "_rotation" + std::to_string(s.rotation);
                         }));

// Where single elements land, counted from the line table (T teams, R
// rotation depth, B batter and P pitcher slots).
TEST(TeamFile, ElementsLandOnTheirLines)
{
    const TeamShape s{24, 21, 17, 3, 5};
    LeagueData d;
    fillTeamElements(d, s);
    std::string bytes = teamFileBytes(d, kHeader);
    const long T = 24, R = 5, B = 22, P = 18, me = 3;
    auto num = [&](long line) { return formats::numberOfLine(lineNo(bytes, line)); };

    EXPECT_EQ(lineNo(bytes, 1), d.gPacketId);
    EXPECT_EQ(lineNo(bytes, 2), d.gSimDate);
    EXPECT_EQ(num(3), 112);
    EXPECT_EQ(num(7), 24);
    EXPECT_EQ(num(8), 21);
    EXPECT_EQ(num(9), 17);
    for (long i : {0L, 4L, 10L})
        for (long j : {0L, 7L, 10L})
            EXPECT_EQ(num(10 + 11 * i + j), d.gLeagueStructure.get(i, j)) << i << "," << j;
    EXPECT_EQ(num(131 + ((2 - 1) * 4 + (3 - 1)) * 2 * T + (5 - 1) * 2 + 1), d.gDraftPickTable.get(2, 3, 5, 2));
    EXPECT_EQ(lineNo(bytes, 131 + 24 * T), d.gLeagueInfo.get(1));
    EXPECT_EQ(lineNo(bytes, 130 + 24 * T + 120), d.gLeagueSetting.get(40));
    EXPECT_EQ(lineNo(bytes, 251 + 24 * T), d.gLgInfo1);
    EXPECT_EQ(num(252 + 24 * T), d.gLgDuration);
    EXPECT_EQ(lineNo(bytes, 269 + 24 * T), d.gReserveAlias);
    EXPECT_EQ(lineNo(bytes, 270 + 24 * T), d.gTeamLast10.get(me));
    EXPECT_EQ(lineNo(bytes, 274 + 24 * T), d.gOwnerContact);
    EXPECT_EQ(lineNo(bytes, 275 + 24 * T), "Bay City Admirals");
    EXPECT_EQ(lineNo(bytes, 276 + 24 * T), "");
    EXPECT_EQ(num(279 + 24 * T), d.gTeamRecord.get(1, me, 3));
    EXPECT_EQ(num(280 + 24 * T), 5);
    EXPECT_EQ(num(282 + 24 * T + R), d.gRotation.get(me, 5));
    EXPECT_EQ(lineNo(bytes, 283 + 24 * T + R), d.gCustomBatterSlot.get(0));
    const long day1 = 318 + 24 * T + R + 76 * B + 60 * P + 1;
    EXPECT_EQ(lineNo(bytes, day1), d.gDayDate.get(1));
    EXPECT_EQ(lineNo(bytes, day1 + 1), d.gScheduleDayText.get(1));
    EXPECT_EQ(lineNo(bytes, day1 + 421), d.gScheduleDayText.get(211));
    EXPECT_EQ(num(day1 + 422), d.gLineupPlanMode);
    const long total = 5325;
    EXPECT_EQ(lineNo(bytes, total - 1), d.gTeamNote.get(me));
    EXPECT_EQ(num(total - 2), d.gLineupPos.get(4, 9));
    EXPECT_EQ(num(total - 2 - 36), d.gLineupSlot.get(4, 9));
    EXPECT_EQ(num(total - 2 - 72), d.gLineupPlanPos.get(12, 9));
    EXPECT_EQ(num(total - 2 - 72 - 233), d.gLineupPlanSlot.get(0, 1));
    // the reserved numbers at the end of each pitcher slot's section 64 are 0
    const long sec64 = total - 2 - 72 - 234 - 5 * P;
    for (long k = 0; k < 3; ++k)
        EXPECT_EQ(lineNo(bytes, sec64 + 1 + 2 + k), " 0 ");
    EXPECT_EQ(num(sec64 + 1), d.gRosterNoSwing.get(0));
}

TEST(TeamFile, RoundTripIsByteIdentical)
{
    for (const TeamShape& s : {TeamShape{24, 21, 17, 3, 5}, TeamShape{6, 10, 9, 6, 11}}) {
        LeagueData d;
        fillTeamElements(d, s, 5 + s.teams);
        rebuildSlotTags(d);
        std::string first = teamFileBytes(d, kHeader);
        LeagueData back = readerStart(d);
        ASSERT_EQ(parseTeamFile(first, back), TeamFileRead::Read);
        EXPECT_EQ(teamFileBytes(back, kHeader), first);
        EXPECT_EQ(back.gBatterCondition.raw(), d.gBatterCondition.raw());
        EXPECT_EQ(back.gMonthFinance.raw(), d.gMonthFinance.raw());
        EXPECT_EQ(back.gRosterSubEnabled.raw(), d.gRosterSubEnabled.raw());
        EXPECT_EQ(back.gVersionHeader, kHeader);
    }
}

struct TagCase {
    int enabled, condition, steal;
    const char* tag;
};

TEST(TeamFile, SlotTagFromSubstitutionSettings)
{
    const TagCase cases[] = {
        {1, 2, 50, "Y/2/050"}, {1, 2, 5, "Y/2/005"}, {1, 4, 100, "Y/4/100"}, {1, 1, 0, "Y/1/000"},
        {1, 0, 50, "Y050"},    {1, 7, 12, "Y012"},   {0, 2, 50, "N"},         {2, 1, 50, "N"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(slotTagFor(c.enabled, c.condition, c.steal), c.tag);
        SlotTagValues v = slotTagValues(c.tag);
        EXPECT_EQ(v.enabled, c.enabled == 1 ? 1 : 0) << c.tag;
        EXPECT_EQ(v.condition, c.enabled == 1 && c.condition >= 1 && c.condition <= 4 ? c.condition : 0) << c.tag;
        EXPECT_EQ(v.stealFrequency, c.enabled == 1 ? c.steal : 0) << c.tag;
    }
}

TEST(TeamFile, StealFrequencyFiveIsWrittenWithThreeDigitsAndReadBackAsFive)
{
    LeagueData d;
    fillTeamElements(d, TeamShape{4, 6, 5, 2, 3});
    d.gRosterSubEnabled.set(4, 1);
    d.gRosterSubCondition.set(4, 2);
    d.gRosterStealFrequency.set(4, 5);
    d.gRosterSubEnabled.set(5, 1);
    d.gRosterSubCondition.set(5, 0);
    d.gRosterStealFrequency.set(5, 100);
    rebuildSlotTags(d);
    EXPECT_EQ(d.gSlotTag.get(4), "Y/2/005");
    LeagueData back = readerStart(d);
    parseTeamFile(teamFileBytes(d, kHeader), back);
    EXPECT_EQ(back.gSlotTag.get(4), "Y/2/005");
    EXPECT_EQ(back.gRosterStealFrequency.get(4), 5);
    EXPECT_EQ(back.gRosterSubCondition.get(4), 2);
    EXPECT_EQ(back.gRosterSubEnabled.get(4), 1);
    EXPECT_EQ(back.gRosterStealFrequency.get(5), 100);
    EXPECT_EQ(back.gRosterSubCondition.get(5), 0);
}

TEST(TeamFile, CustomSlotTextLosesWrappingCharacters)
{
    const std::pair<const char*, const char*> cases[] = {
        {"xx[ab]yy", "[ab]"}, {"[ab]", "[ab]"}, {"a[", ""}, {"plain", "plain"}, {"", ""}, {"x[y[z]]w", "[y[z]]"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(normalisedCustomSlotText(in), out) << in;
}

struct PoolCase {
    bool batter;
    const char* name;
    int pool;
    int expected;
};

TEST(TeamFile, PoolOutsideRangeOfAnOccupiedSlotIsReadAs12Or4)
{
    const PoolCase cases[] = {
        {true, "Ty Corbel", 13, 12}, {true, "Ty Corbel", 5, 12},  {true, "Ty Corbel", 9, 9}, {true, "OPEN", 13, 13},
        {false, "Cy Yardley", 5, 4}, {false, "Cy Yardley", 0, 4}, {false, "Cy Yardley", 2, 2}, {false, "OPEN", 5, 5},
    };
    for (const auto& c : cases) {
        LeagueData d;
        fillTeamElements(d, TeamShape{4, 6, 5, 2, 3});
        if (c.batter) {
            d.gBatterName.set(2, 3, c.name);
            d.gBatterPool.set(2, 3, c.pool);
        } else {
            d.gPitcherName.set(2, 3, c.name);
            d.gPitcherPool.set(2, 3, c.pool);
        }
        LeagueData back = readerStart(d);
        parseTeamFile(teamFileBytes(d, kHeader), back);
        EXPECT_EQ(c.batter ? back.gBatterPool.get(2, 3) : back.gPitcherPool.get(2, 3), c.expected) << c.name << " " << c.pool;
    }
}

TEST(TeamFile, PitcherMayStartFlagComesFromTheRosterTable)
{
    LeagueData d;
    fillTeamElements(d, TeamShape{4, 6, 5, 2, 3});
    d.gRosterPitcherTable.set(1, 5, 1);
    d.gPitcherName.set(2, 2, "OPEN");
    d.gRosterPitcherTable.set(2, 5, 1);
    LeagueData back = readerStart(d);
    parseTeamFile(teamFileBytes(d, kHeader), back);
    EXPECT_EQ(back.gRosterPitcherStartOk.get(1), 1);
    EXPECT_EQ(back.gRosterPitcherStartOk.get(2), 0) << "an open slot keeps its flag";
}

TEST(TeamFile, NameEndingInByte153ReadsAsCareerModePlayer)
{
    LeagueData d;
    fillTeamElements(d, TeamShape{4, 6, 5, 2, 3});
    d.gBatterName.set(2, 1, std::string("Honus Wexler") + kCareerMark);
    d.gPitcherName.set(2, 4, std::string("Walter Jessup") + kCareerMark);
    LeagueData back = readerStart(d);
    back.gBatterMark.set(2, 2, "C"); // a mark the name no longer earns goes
    parseTeamFile(teamFileBytes(d, kHeader), back);
    EXPECT_EQ(back.gBatterMark.get(2, 1), "C");
    EXPECT_EQ(back.gPitcherMark.get(2, 4), "C");
    EXPECT_EQ(back.gBatterMark.get(2, 2), "");
    EXPECT_EQ(back.gPitcherMark.get(2, 0), "");
}

TEST(TeamFile, OlderBuildHasEightWideLineupRows)
{
    LeagueData d;
    fillTeamElements(d, TeamShape{4, 6, 5, 2, 3});
    std::string bytes = teamFileBytes(d, "1:1:1:1:1:3");
    EXPECT_EQ(countLines(bytes), teamFileLineCount(8, 6, 5, 4, 3));
    LeagueData back = readerStart(d);
    ASSERT_EQ(parseTeamFile(bytes, back), TeamFileRead::Read);
    for (long p = 0; p <= 12; ++p) {
        EXPECT_EQ(back.gLineupPlanSlot.get(p, 9), -1);
        EXPECT_EQ(back.gLineupPlanPos.get(p, 9), 0);
        EXPECT_EQ(back.gLineupPlanSlot.get(p, 8), d.gLineupPlanSlot.get(p, 8));
    }
    for (long c = 1; c <= 4; ++c) {
        EXPECT_EQ(back.gLineupSlot.get(c, 9), -1);
        EXPECT_EQ(back.gLineupPos.get(c, 9), 0);
        EXPECT_EQ(back.gLineupPos.get(c, 8), d.gLineupPos.get(c, 8));
    }
    EXPECT_EQ(back.gTeamNote.get(2), d.gTeamNote.get(2));
}

TEST(TeamFile, VersionHeaderNeedsSixFields)
{
    EXPECT_EQ(teamFileVersionHeader("5:3:7:2:9:14"), "5:3:7:2:9:4");
    EXPECT_EQ(teamFileVersionHeader("5:3:7:2:9"), "");
    EXPECT_EQ(teamFileVersionHeader("5:3:7:2:9:14:1"), "");
    EXPECT_EQ(teamFileVersionHeader(""), "");
    EXPECT_EQ(lineupWidthOf("5:3:7:2:9:4"), 9);
    EXPECT_EQ(lineupWidthOf("5:3:7:2:9:12"), 9);
    EXPECT_EQ(lineupWidthOf("5:3:7:2:9:3"), 8);

    LeagueData d;
    fillTeamElements(d, TeamShape{4, 6, 5, 2, 3});
    for (const char* header : {"5:3:7:2:9", "5:3:7:2:9:4:1", ""}) {
        LeagueData back = readerStart(d);
        EXPECT_EQ(parseTeamFile(teamFileBytes(d, header), back), TeamFileRead::BadVersionHeader) << header;
    }
}

TEST(TeamFile, CutShortRaisesInputPastEnd)
{
    LeagueData d;
    fillTeamElements(d, TeamShape{4, 6, 5, 2, 3});
    std::string bytes = teamFileBytes(d, kHeader);
    for (size_t keep : {bytes.size() / 2, bytes.size() - 60, size_t{40}}) {
        size_t cut = bytes.rfind("\r\n", keep);
        LeagueData back = readerStart(d);
        EXPECT_EQ(raisedError(bytes.substr(0, cut + 2), back), kErrInputPastEnd) << keep;
    }
}

// The bytes with line `line` (from 1) replaced by `text`; "" with `remove`
// drops the line, a text with CR LF in it adds lines.
std::string withLine(const std::string& bytes, long line, const std::string& text, bool remove = false)
{
    size_t at = 0;
    for (long i = 1; i < line; ++i)
        at = bytes.find("\r\n", at) + 2;
    const size_t end = bytes.find("\r\n", at) + 2;
    return bytes.substr(0, at) + (remove ? "" : text + "\r\n") + bytes.substr(end);
}

TEST(TeamFile, DamagedFilesAreRefusedNeverReadShifted)
{
    LeagueData d;
    fillTeamElements(d, TeamShape{4, 6, 5, 2, 3});
    const std::string bytes = teamFileBytes(d, kHeader);
    const long last = countLines(bytes);
    // line 12 holds a number of the league block, the line before the tag one of the owner's
    ASSERT_NE(lineNo(bytes, 12).find_first_of("0123456789"), std::string::npos);
    std::string flipped = lineNo(bytes, 12);
    flipped[flipped.find_first_of("0123456789")] ^= 0x40;
    const struct {
        const char* name;
        std::string bytes;
        const char* problem;
    } cases[] = {
        {"empty", "", "the file is cut short"},
        {"truncated", bytes.substr(0, bytes.size() / 3), "the file is cut short"},
        {"tag line lost", withLine(bytes, last, "", true), "the file is cut short"},
        // a shift shows at the first text where a number belongs, or at the tag
        {"line lost inside", withLine(bytes, 200, "", true), ""},
        {"extra line inside", withLine(bytes, 200, lineNo(bytes, 200) + "\r\n" + lineNo(bytes, 200)), ""},
        {"extra line after the tag", bytes + "0\r\n", "the last line is not the integrity tag"},
        {"blank line after the tag", bytes + "\r\n", "the last line is not the integrity tag"},
        {"bad tag", withLine(bytes, last, "HLX8-TAG-CLOSX"), "is not the integrity tag"},
        {"other tag", withLine(bytes, last, "SOMETHING ELSE"), "is not the integrity tag"},
        {"flipped byte in a value", withLine(bytes, 12, flipped), "line 12 is not a number"},
        {"word for a number", withLine(bytes, 12, "abc"), "line 12 is not a number"},
        {"two numbers on a line", withLine(bytes, 12, " 1 2 "), "line 12 is not a number"},
    };
    for (const auto& c : cases) {
        LeagueData back = readerStart(d);
        std::string problem;
        try {
            parseTeamFile(c.bytes, back, &problem);
            ADD_FAILURE() << c.name << ": read as sound";
        } catch (const RunTimeError& e) {
            EXPECT_EQ(e.number, kErrInputPastEnd) << c.name;
        }
        EXPECT_FALSE(problem.empty()) << c.name;
        EXPECT_NE(problem.find(c.problem), std::string::npos) << c.name << ": " << problem;
    }
    // the sound file beside them still reads
    LeagueData back = readerStart(d);
    std::string problem = "unchanged";
    ASSERT_EQ(parseTeamFile(bytes, back, &problem), TeamFileRead::Read);
    EXPECT_EQ(problem, "");
    EXPECT_EQ(teamFileBytes(back, kHeader), bytes);
}

// A refused file leaves the arrays exactly as they were: the team read before
// it (a different team, with the 9-wide lineup rows) comes back whole, however
// far the refused file was read.
TEST(TeamFile, RefusedFileLeavesTheArraysAsTheyWere)
{
    LeagueData first;
    fillTeamElements(first, TeamShape{4, 6, 5, 2, 3});
    LeagueData other;
    fillTeamElements(other, TeamShape{4, 6, 5, 2, 3}, 99);
    const std::string sound = teamFileBytes(other, kHeader);
    const std::string older = teamFileBytes(other, "5:3:7:2:9:3"); // 8-wide rows
    const struct {
        const char* name;
        std::string bytes;
        bool raises;
    } cases[] = {
        {"bad version header", teamFileBytes(other, "5:3:7:2:9"), false},
        {"cut short", sound.substr(0, sound.rfind("\r\n", sound.size() / 2) + 2), true},
        {"bad tag", sound.substr(0, sound.rfind("\r\n", sound.size() - 3) + 2) + "HLX8-TAG-CLOSX\r\n", true},
        {"older build cut short", older.substr(0, older.size() - 20), true},
        {"line after the tag", sound + "0\r\n", true},
    };
    for (const auto& c : cases) {
        LeagueData back = readerStart(first);
        ASSERT_EQ(parseTeamFile(teamFileBytes(first, kHeader), back), TeamFileRead::Read);
        const std::string read = teamFileBytes(back, kHeader);
        const std::string header = back.gVersionHeader;
        if (c.raises)
            EXPECT_NE(raisedError(c.bytes, back), 0) << c.name;
        else
            EXPECT_EQ(parseTeamFile(c.bytes, back), TeamFileRead::BadVersionHeader) << c.name;
        EXPECT_TRUE(teamFileBytes(back, kHeader) == read) << c.name;
        EXPECT_EQ(back.gVersionHeader, header) << c.name;
    }
}

TEST(TeamFile, NegativeSupplementalBalanceReadsAsZero)
{
    LeagueData d;
    fillTeamElements(d, TeamShape{4, 6, 5, 2, 3});
    d.gSuppAccount = -250.25f;
    LeagueData back = readerStart(d);
    parseTeamFile(teamFileBytes(d, kHeader), back);
    EXPECT_EQ(back.gSuppAccount, 0.0f);
}

struct BoundCase {
    long line; // 7 teams, 8 brLimit, 9 prLimit
    const char* value;
};

TEST(TeamFile, CountBeyondTheArraysRaisesSubscriptError)
{
    LeagueData d;
    fillTeamElements(d, TeamShape{4, 6, 5, 2, 3});
    std::string bytes = teamFileBytes(d, kHeader);
    for (const BoundCase& c : {BoundCase{7, " 25 "}, BoundCase{8, " 22 "}, BoundCase{9, " 18 "}}) {
        size_t at = 0;
        for (long i = 1; i < c.line; ++i)
            at = bytes.find("\r\n", at) + 2;
        std::string changed = bytes;
        changed.replace(at, bytes.find("\r\n", at) - at, c.value);
        LeagueData back = readerStart(d);
        EXPECT_EQ(raisedError(changed, back), kErrSubscript) << c.line;
    }
    d.brLimit = 22;
    EXPECT_THROW(teamFileBytes(d, kHeader), RunTimeError);
}

TEST(TeamFile, RotationDepthZeroHasNoRotationLines)
{
    LeagueData d;
    fillTeamElements(d, TeamShape{4, 6, 5, 2, 0});
    std::string bytes = teamFileBytes(d, kHeader);
    EXPECT_EQ(countLines(bytes), teamFileLineCount(9, 6, 5, 4, 0));
    LeagueData back = readerStart(d);
    ASSERT_EQ(parseTeamFile(bytes, back), TeamFileRead::Read);
    EXPECT_EQ(back.gRotationSize.get(2), 0);
    EXPECT_EQ(teamFileBytes(back, kHeader), bytes);
}

} // namespace
