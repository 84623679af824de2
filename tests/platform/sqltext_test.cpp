#include <gtest/gtest.h>

#include "platform/sqltext.h"

namespace {

struct ValueCase {
    const char* in;
    const char* out;
};

TEST(SqlValue, RendersNumbersNullEmptyAndTextsAsTheServerExpects)
{
    const ValueCase cases[] = {
        {" 42 ", "42"},
        {"-0.5e-3", "-0.5e-3"},
        {"1.2.3", "'1.2.3'"},
        {"null", "NULL"},
        {"NuLL", "NULL"},
        {"", "''"},
        {"   ", "''"},
        {"O'Brien", "'O''Brien'"},
        {"sql:CURDATE()", "CURDATE()"},
        {"SQL:NOW()", "NOW()"},
        {"007", "007"},
        {"1e5", "1e5"},
        {"+3", "+3"},
        {"12-4", "'12-4'"},
        {"N/A", "'N/A'"},
        {".5", ".5"},
        {"5.", "5."},
        {"1e", "'1e'"},
        {"e5", "'e5'"},
        {"1.5e+", "'1.5e+'"},
        {"-", "'-'"},
        {"a\\b", "'a\\\\b'"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sqlValue(c.in), c.out) << "value \"" << c.in << "\"";
}

TEST(SqlValue, NulByteIsWrittenAsTheServersEscape)
{
    EXPECT_EQ(sqlQuote(std::string("a\0b", 3)), "'a\\0b'");
}

TEST(SqlIdent, DoublesInnerBackticks)
{
    EXPECT_EQ(sqlIdent("tm"), "`tm`");
    EXPECT_EQ(sqlIdent("a`b"), "`a``b`");
}

TEST(SqlNumbers, SignedIntegerAndDecimalRules)
{
    EXPECT_TRUE(isAllDigits("0123"));
    EXPECT_FALSE(isAllDigits(""));
    EXPECT_FALSE(isAllDigits("-1"));
    EXPECT_TRUE(isSignedInteger("-12"));
    EXPECT_FALSE(isSignedInteger("+"));
    EXPECT_FALSE(isSignedInteger("1.0"));
    EXPECT_TRUE(isSignedDecimal("1.0E-7"));
    EXPECT_FALSE(isSignedDecimal("1.0E7.5"));
    EXPECT_FALSE(isSignedDecimal("."));
}

TEST(SqlLists, AssignListNeedsEqualCounts)
{
    EXPECT_EQ(sqlIdentList("a|b"), "`a`,`b`");
    EXPECT_EQ(sqlValueList("1|x"), "1,'x'");
    EXPECT_EQ(sqlAssignList("a|b", "1|x"), "`a`=1,`b`='x'");
    EXPECT_EQ(sqlAssignList("a|b", "1"), "");
    EXPECT_EQ(sqlAssignList("", "1"), "");
}

TEST(ResultToArray, TrailingLineBreakGivesNoEmptyRow)
{
    std::vector<std::string> rows;
    EXPECT_TRUE(resultToArray("\"a\",1\r\n\"b\",2\r\n", rows, true));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1], "a,1");
    EXPECT_EQ(rows[2], "b,2");
}

TEST(ResultToArray, EmptyTextGivesEmptyArray)
{
    std::vector<std::string> rows{"left", "over"};
    EXPECT_TRUE(resultToArray("", rows, true));
    EXPECT_TRUE(rows.empty());
    EXPECT_TRUE(resultToArray("\r\n", rows, false));
    EXPECT_TRUE(rows.empty());
}

TEST(ResultToArray, WithoutCsvFlagRowsAreOnlyTrimmed)
{
    std::vector<std::string> rows;
    resultToArray(" \"a\",x[h00] \r\n", rows, false);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1], "\"a\",x");
}

TEST(CsvRowClean, DoubledQuotesBecomeOne)
{
    std::string out;
    csvRowClean("\"say \"\"hi\"\"\", 7 ,\"\"\"\"\"\"", out);
    EXPECT_EQ(out, "say \"hi\",7,"); // a value left as two quotes loses them
    csvRowClean("\"a,b\",c", out);
    EXPECT_EQ(out, "a,b,c");
}

TEST(CleanField, RemovesMarkersAndNullInsideWords)
{
    EXPECT_EQ(cleanField("\"annullment\""), "anment");
    EXPECT_EQ(cleanField("a[h0A]b[h0D]c[h00]d\r\ne\\rf\\n"), "abcdef");
}

TEST(UnescapeText, TurnsCarriageReturnEscapeIntoLineBreak)
{
    EXPECT_EQ(unescapeText("\"one[h0D][h0A]two[h00]\""), "one\r\ntwo");
}

TEST(TextPrintable, KeepsPrintableAsciiWithoutDoubleQuote)
{
    EXPECT_EQ(textPrintable(std::string("a\"b\tc\x7f\x99~ ", 9)), "abc~ ");
}

TEST(SqlDateTimeText, AcceptsBothDateShapesOnly)
{
    EXPECT_EQ(sqlDateTimeText("12-31-2026", "9:05"), "2026-12-31 09:05:00");
    EXPECT_EQ(sqlDateTimeText("2026/01/05", ""), "2026-01-05 00:00:00");
    EXPECT_EQ(sqlDateTimeText(" 2026-01-05 ", "23:5:7"), "2026-01-05 23:05:07");
    EXPECT_EQ(sqlDateTimeText("2026/1/5", "9:05"), "");
    EXPECT_EQ(sqlNowText().size(), 19u);
}

TEST(LongDateText, NamesTheMonth)
{
    EXPECT_EQ(longDateText("01-05-2024"), "January 5, 2024");
    EXPECT_EQ(longDateText("2024/12/31"), "December 31, 2024");
    EXPECT_EQ(longDateText("13-05-2024"), "");
    EXPECT_EQ(longDateText("01-05-24"), "");
    EXPECT_EQ(longDateText("x"), "");
}

} // namespace
