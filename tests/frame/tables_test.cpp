// The program-wide tables and the glossary.
#include <gtest/gtest.h>

#include <set>

#include "frame/glossary.h"
#include "frame/tables.h"

namespace {

TEST(ProgramTables, CodesStandWhereTheProgramIndexesThem)
{
    programTablesFill();
    struct Case {
        StrArray<1>* table;
        long index;
        const char* text;
    } cases[] = {
        {&gDraftCode, 0, ""},         {&gDraftCode, 1, "NXD"},         {&gDraftCode, 3, "FAR"},
        {&gPoolCode, 5, "PSC"},       {&gPoolCode, 6, "C"},            {&gPoolCode, 13, "BSC"},
        {&gPosCode, 6, "SS"},         {&gPosCode, 7, "OF"},            {&gPosCode, 10, "OF"},
        {&gPosCode, 11, "DH"},        {&gPosCode, 13, "PR"},           {&gFieldPosCode, 7, "LF"},
        {&gFieldPosCode, 9, "RF"},    {&gEraRange, 1, "1871-1892"},    {&gEraRange, 19, "2024-2029"},
        {&gHistLeague, 0, "AL|American League|1901-2025"},             {&gHistLeague, 13, "ANL|American Negro League|1929-1929"},
        {&gCityTable, 0, "???|"},     {&gCityTable, 20, "KC |Kansas City, MO"}, {&gCityTable, 63, "NO|New Orleans, LA"},
        {&gCityTable, 66, "CSW|Cuban Stars West (No Home City)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.table->get(c.index), c.text) << c.index;
    EXPECT_EQ(gPosCode.lbound(), 1);
    EXPECT_EQ(gCityTable.ubound(), 67);
    EXPECT_EQ(gCityTable.get(67).substr(0, 4), "CUP|");
    EXPECT_NE(gCityTable.get(67).find(" (No Home City)"), std::string::npos);
}

TEST(Glossary, SortedEntriesStartWithTheBracketEntryAndEndAt239)
{
    EXPECT_EQ(glossaryBuild(), 239);
    EXPECT_EQ(gGlossary.get(1), "( )|Indicates subclassification of a preceding stat");
    EXPECT_NE(gGlossary.get(239), "");
    EXPECT_EQ(gGlossary.get(240), "");
    EXPECT_EQ(gGlossary.ubound(), 500);
    for (long i = 2; i <= 239; ++i)
        EXPECT_LE(gGlossary.get(i - 1), gGlossary.get(i));
}

TEST(Glossary, TheThreeSbaEntriesStaySeparateInTheOrderOfTheirMeanings)
{
    glossaryBuild();
    std::vector<std::string> sba;
    for (long i = 1; i <= 239; ++i)
        if (gGlossary.get(i).rfind("SBA|", 0) == 0)
            sba.push_back(gGlossary.get(i));
    ASSERT_EQ(sba.size(), 3u);
    EXPECT_EQ(sba[0], "SBA|Stolen Base Average");
    EXPECT_EQ(sba[1], "SBA|Stolen Bases Attempted");
    EXPECT_EQ(sba[2], "SBA|Stolen Bases Attempted Against (applies to pitchers and catchers)");
}

TEST(DraftingTips, OnlyShowOneGivesTheText)
{
    EXPECT_EQ(draftingTips(0), "");
    EXPECT_EQ(draftingTips(2), "");
    const std::string t = draftingTips(1);
    EXPECT_EQ(t.rfind("DRAFTING TIPS:\r\n(1) Move", 0), 0u);
    const std::string end = "It will probably be wise to sign some of them.";
    EXPECT_EQ(t.substr(t.size() - end.size()), end);
    EXPECT_NE(t.find("to the top of the card.\r\n\r\n(2) "), std::string::npos);
    EXPECT_NE(t.find("account,  then be sure"), std::string::npos);
}

TEST(ImageList1, FiftyEightPicturesWithTheirMaskColours)
{
    const uint32_t grey = 249u << 16 | 249u << 8 | 250u;
    const uint32_t pink = 249u << 16 | 249u << 8 | 255u;
    const uint32_t white = 0xFFFFFF;
    EXPECT_STREQ(kImageList1[0].resource, "$GREENRPL");
    EXPECT_STREQ(kImageList1[57].resource, "$NOMODEL");
    EXPECT_STREQ(kImageList1[41].resource, "$Z10ALT");
    for (int i = 0; i < kImageList1Count; ++i) {
        ASSERT_NE(kImageList1[i].resource, nullptr) << i;
        uint32_t expected = white;
        if (i <= 9 || i == 13 || i == 17 || i == 56)
            expected = grey;
        if (i == 57)
            expected = pink;
        EXPECT_EQ(kImageList1[i].maskColor, expected) << kImageList1[i].resource;
    }
    EXPECT_STREQ(kImageList1[13].resource, "$BLANK");
    EXPECT_STREQ(kImageList1[25].resource, "$BLANK");
}

TEST(ProgramCursors, EachOfThirteenToTwentyHasAPicture)
{
    std::set<int> numbers;
    for (const CursorEntry& c : kProgramCursors) {
        numbers.insert(c.number);
        const std::string file = cursorPictureFile(c.number);
        EXPECT_FALSE(file.empty()) << c.picture;
    }
    EXPECT_EQ(numbers, (std::set<int>{13, 14, 15, 16, 17, 18, 19, 20}));
    EXPECT_EQ(cursorPictureFile(12), "");
}

} // namespace
