#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "kit/msgbox.h"
#include "leaguedata/draftcard.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/teamaccess_fixture.h"
#include "leaguedata/teamfile_fixture.h"
#include "platform/textvalue.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;
using hlxtest::countLines;
using hlxtest::lineNo;
using hlxtest::readFile;

namespace {

// Every entry of the card gets its own value; pick i bids 100 * i - 1500, so
// negative bids are among them.
void fillCard(LeagueData& d, const std::string& mark)
{
    for (long i = 1; i <= 40; ++i) {
        d.gDraftCardPick.set(i, mark + " pick " + std::to_string(i) + ",SS,1911,7");
        d.gDraftCardPickNo.set(i, static_cast<int32_t>(100 * i - 1500));
    }
    for (long i = 1; i <= 20; ++i)
        d.gDraftCardOption.set(i, mark + "option" + std::to_string(i));
    for (long i = 1; i <= 12; ++i)
        d.gDraftPoolLimit.set(i, static_cast<int32_t>(i * 3));
    for (long i = 1; i <= 20; ++i) {
        d.gDraftCardExtraA.set(i, mark + " A" + std::to_string(i) + ", kept whole");
        d.gDraftCardExtraB.set(i, mark + " B" + std::to_string(i));
    }
}

class DraftCard : public ::testing::Test {
protected:
    void SetUp() override
    {
        d.gMyTeam = 2;
        d.gNumTeams = 4;
        d.gMyTeamName = "Bay City Admirals";
        fillCard(d, "own");
    }
    fs::path card() const { return lf.file("Bay City.dra"); }

    hlxtest::LeagueFolder lf;
    LeagueData d;
};

TEST_F(DraftCard, HasFixedLinesAndRoundTripsIdentically)
{
    std::string bytes = draftCardBytes(d);
    EXPECT_EQ(countLines(bytes), kDraftCardLines);
    EXPECT_EQ(lineNo(bytes, 1), "own pick 1,SS,1911,7");
    EXPECT_EQ(lineNo(bytes, 2), "-1400 ");
    EXPECT_EQ(lineNo(bytes, 81), "ownoption1");
    EXPECT_EQ(lineNo(bytes, 112), " 36 ");
    EXPECT_EQ(lineNo(bytes, 113), "own A1, kept whole");
    EXPECT_EQ(lineNo(bytes, 152), "own B20");

    LeagueData back;
    parseDraftCard(bytes, back);
    EXPECT_EQ(draftCardBytes(back), bytes);
    EXPECT_EQ(back.gDraftCardPickNo.get(1), -1400) << "a negative bid reads back with its sign";

    LeagueData empty;
    EXPECT_EQ(countLines(draftCardBytes(empty)), kDraftCardLines) << "empty entries are empty lines";
}

TEST_F(DraftCard, SaveWritesTheOwnersCard)
{
    EXPECT_EQ(saveDraftCard(d), 1);
    EXPECT_EQ(readFile(card()), draftCardBytes(d));
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

TEST_F(DraftCard, ReadOnlyLeagueFolderMakesTheSaveFailVisibly)
{
    ASSERT_EQ(saveDraftCard(d), 1);
    const std::string before = readFile(card());
    fillCard(d, "new");
    kit::test::scriptAnswer("OK");
    int result;
    {
        hlxtest::ReadOnlyFolder readOnly(lf.folder());
        result = saveDraftCard(d);
    }
    EXPECT_EQ(result, 0);
    auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Error Message");
    EXPECT_EQ(boxes[0].text, "Error  70 saving Draft Card.");
    EXPECT_EQ(readFile(card()), before) << "the previous card stays whole";
}

TEST_F(DraftCard, MissingLeagueFolderFailsWithoutAFile)
{
    gLeagueDir = "Leagues\\Gone\\";
    kit::test::scriptAnswer("OK");
    EXPECT_EQ(saveDraftCard(d), 0);
    auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text.rfind("Error ", 0), 0u);
    EXPECT_NE(boxes[0].text.find(" saving Draft Card."), std::string::npos);
    EXPECT_FALSE(fs::exists(lf.tmp / "Leagues" / "Gone"));
}

// Draft results of three teams, each block a team number and a card.
std::string draftResults(const std::vector<int>& teams)
{
    std::string out;
    for (int t : teams) {
        LeagueData c;
        fillCard(c, "team" + std::to_string(t));
        out += printForm(t) + "\r\n" + draftCardBytes(c);
    }
    return out;
}

TEST_F(DraftCard, OwnersBlockOfTheResultsIsTakenAndNoOther)
{
    LeagueData expected;
    fillCard(expected, "team2");
    EXPECT_TRUE(takeOwnerDraftCard(draftResults({1, 2, 3}), d));
    EXPECT_EQ(draftCardBytes(d), draftCardBytes(expected));

    LeagueData mine = d;
    fillCard(mine, "own");
    const std::string before = draftCardBytes(mine);
    EXPECT_FALSE(takeOwnerDraftCard(draftResults({1, 3, 4}), mine)) << "no block of the owner";
    EXPECT_EQ(draftCardBytes(mine), before) << "other teams' cards never reach the arrays";
    std::string cut = draftResults({1, 2});
    EXPECT_FALSE(takeOwnerDraftCard(cut.substr(0, cut.size() - 100), mine));
    EXPECT_EQ(draftCardBytes(mine), before);
    mine.gNumTeams = 1;
    EXPECT_FALSE(takeOwnerDraftCard(draftResults({1, 2}), mine)) << "at most gNumTeams blocks are read";
}

TEST_F(DraftCard, ResultsInstallTheOwnersCard)
{
    EXPECT_FALSE(installDraftCardFromResults(d)) << "no results file";
    lf.tmp.write("Leagues/Deadball/DraftRes.dra", draftResults({1, 2, 3, 4}));
    EXPECT_TRUE(installDraftCardFromResults(d));
    LeagueData expected;
    fillCard(expected, "team2");
    EXPECT_EQ(readFile(card()), draftCardBytes(expected));
}

TEST_F(DraftCard, LoadReadsTheCardBackOrRemakesIt)
{
    LeagueData saved = d;
    ASSERT_EQ(saveDraftCard(saved), 1);
    fillCard(d, "memory");
    EXPECT_EQ(loadDraftCard(d), DraftCardLoad::Loaded);
    EXPECT_EQ(draftCardBytes(d), draftCardBytes(saved));

    // a card cut short leaves the arrays alone and is written anew from them
    fillCard(d, "memory");
    std::string bytes = readFile(card());
    lf.tmp.write("Leagues/Deadball/Bay City.dra", bytes.substr(0, bytes.size() / 2));
    EXPECT_EQ(loadDraftCard(d), DraftCardLoad::Remade);
    EXPECT_EQ(readFile(card()), draftCardBytes(d));
    EXPECT_EQ(lineNo(readFile(card()), 1), "memory pick 1,SS,1911,7");

    fs::remove(card());
    EXPECT_EQ(loadDraftCard(d), DraftCardLoad::Remade);
    EXPECT_TRUE(fs::exists(card()));
}

} // namespace
