// The record files: lines into the two halves by category and rank, either
// line end, the brackets and empty slots of a line, a short file after a
// long one, and the writer's text read back.
#include <gtest/gtest.h>

#include "datagen/lib/records.h"
#include "leaguedata/recordfile.h"
#include "support/tempdir.h"

namespace {

// A file of `lines` lines, line n (from 0) reading "n,holder n", ended by `end`.
std::string numberedFile(int lines, const std::string& end)
{
    std::string out;
    for (int n = 0; n < lines; ++n)
        out += std::to_string(n) + ",holder " + std::to_string(n) + end;
    return out;
}

TEST(RecordFile, LinesFillBothHalvesByCategoryAndRankWithEitherLineEnd)
{
    for (const std::string end : {"\r\n", "\n"}) {
        SCOPED_TRACE(end.size());
        RecordTables t;
        // one line more than the file holds: it is ignored
        ASSERT_EQ(parseRecordFile(numberedFile(kRecordFileLines + 1, end), t), kRecordFileLines);
        const struct {
            const RecordTable& half;
            int rank, category;
            const char* line;
        } cases[] = {
            {t.individual, 1, 1, "0,holder 0"},       {t.individual, 20, 1, "19,holder 19"},
            {t.individual, 1, 2, "20,holder 20"},     {t.individual, 20, 100, "1999,holder 1999"},
            {t.team, 1, 1, "2000,holder 2000"},       {t.team, 3, 2, "2022,holder 2022"},
            {t.team, 20, 100, "3999,holder 3999"},    {t.team, 21, 100, ""},
            {t.individual, 1, 0, ""},                 {t.individual, 1, 101, ""},
        };
        for (const auto& c : cases)
            EXPECT_EQ(c.half.entry(c.rank, c.category), c.line) << c.rank << " " << c.category;
    }
}

TEST(RecordFile, BracketsGoBeforeTheSplitAndAnEmptySecondFieldIsAnEmptySlot)
{
    const struct {
        const char* line;
        std::vector<std::string> fields;
        bool empty;
    } cases[] = {
        {"[2.15],[Holder A],Team [B],League C,2027", {"2.15", "Holder A", "Team B", "League C", "2027"}, false},
        {"[104], Team B, Park D, City E, League C, 1930", {"104", " Team B", " Park D", " City E", " League C", " 1930"},
         false},
        {",,,,", {"", "", "", "", ""}, true},
        {"12,[]", {"12", ""}, true},
        {"", {""}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(recordLineFields(c.line), c.fields) << c.line;
        EXPECT_EQ(isEmptyRecordSlot(c.line), c.empty) << c.line;
    }
    EXPECT_EQ(recordLineField("a,b,c", 3), "c");
    EXPECT_EQ(recordLineField("a,b,c", 4), "");
}

TEST(RecordFile, AShortFileAfterALongOneLeavesNoOldEntry)
{
    hlxtest::TempDir tmp;
    RecordTables t;
    EXPECT_EQ(readRecordFile(tmp.write("long.db", numberedFile(kRecordFileLines, "\r\n")), t), kRecordFileLines);
    EXPECT_EQ(readRecordFile(tmp.write("short.db", numberedFile(1990, "\n")), t), 1990);
    EXPECT_EQ(t.individual.entry(10, 100), "1989,holder 1989");
    EXPECT_EQ(t.individual.entry(11, 100), "");
    EXPECT_EQ(t.team.entry(1, 1), "");
    // a file that is not there empties the tables
    EXPECT_EQ(readRecordFile(tmp.path() / "missing.db", t), 0);
    EXPECT_EQ(t.individual.entry(1, 1), "");
}

TEST(RecordFile, TheWritersTextReadsBackLineForLine)
{
    const RecordTables made = datagen::seasonRecordTables(7, "Heritage");
    RecordTables read;
    ASSERT_EQ(parseRecordFile(recordFileText(made), read), kRecordFileLines);
    for (int category = 1; category <= kRecordCategories; ++category)
        for (int rank = 1; rank <= kRecordRanks; ++rank) {
            ASSERT_EQ(read.individual.entry(rank, category), made.individual.entry(rank, category));
            ASSERT_EQ(read.team.entry(rank, category), made.team.entry(rank, category));
            // every category of the generated file is filled, in both halves
            ASSERT_FALSE(isEmptyRecordSlot(made.individual.entry(rank, category))) << category;
            ASSERT_FALSE(isEmptyRecordSlot(made.team.entry(rank, category))) << category;
        }
}

} // namespace
