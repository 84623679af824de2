// The design file: its bytes written and read back, the fresh league name,
// the early ends a reader accepts or refuses, and the values the reader
// checks; the owner's team in challenge mode with its captions and colours;
// the team slot designer's caption and roster entries.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engines/customleague/leaguedesign.h"
#include "frame/startup.h"
#include "platform/strings.h"
#include "support/tempdir.h"

namespace {

const std::string kBlanks(50, ' ');

class LeagueDesignFile : public ::testing::Test {
protected:
    void SetUp() override { gDesignerBuffer.assign(50, ' '); }

    // Fresh names, numbered in the order asked.
    std::function<std::string()> names()
    {
        return [this] { return "Custom_own-" + std::to_string(++named_); };
    }
    // A design with something in every part of the file.
    static LeagueDesign fixture()
    {
        LeagueDesign d;
        d.leagueName = "Custom_own-07";
        d.alias = "Old Timers";
        d.schedule4x6 = "24Tm 4Div 158G Interleague Play";
        d.schedule2x8 = "16Tm 2Div 154G 1930 MLB Template";
        d.rpl = "130";
        d.slots4x6[0] = "1927 New York Yankees" + kBlanks + "{1927,AL,NYA,07}";
        d.slots4x6[1] = "1931 Athletics" + kBlanks + "{1931,AL,PHA,12}";
        d.slots4x6[23] = "1969 Mets" + kBlanks + "{1969,NL,NYN,07}";
        d.careerMode = "1";
        d.injuries = true;
        d.slotTeamName[3] = "Grays";
        d.slotPark[3] = "Forbes Field";
        std::vector<std::string> roster(kRosterEntries);
        roster[0] = "Lenhart, 1B, 17";
        roster[1] = "Gilmore, C, 23";
        d.slotRoster[3] = slotRosterText(roster);
        d.environment = d.environmentChoice = "NL: 1931";
        d.designatedHitter = true;
        d.challengeMode = 1;
        d.challengeAiLevel = 2;
        d.challengeTeamSlot = 2;
        d.challengeTeamControl = 105;
        return d;
    }
    // The file of the fixture, line by line.
    static std::vector<std::string> fixtureLines()
    {
        std::string teams4x6 = "1927 New York Yankees" + kBlanks + "{1927,AL,NYA,07}|1931 Athletics" + kBlanks +
                               "{1931,AL,PHA,12}|";
        for (int i = 3; i <= 23; ++i)
            teams4x6 += "|";
        teams4x6 += "1969 Mets" + kBlanks + "{1969,NL,NYN,07}|";
        std::vector<std::string> l = {"League Name: Custom_own-07",
                                      "League Alias: Old Timers",
                                      "Scheduled Games 4x6:24Tm 4Div 158G Interleague Play",
                                      "Scheduled Games 2x8: 16Tm 2Div 154G 1930 MLB Template",
                                      "Open OTF: 1",
                                      "RPL Limit: 130",
                                      "Teams 4x6: " + teams4x6,
                                      "Teams 2x8: ||||||||||||||||",
                                      "Career Mode: 1",
                                      "Apply Injuries:  1"};
        for (int i = 1; i <= 24; ++i) {
            l.push_back(i == 3 ? "Grays" : "");
            l.push_back(i == 3 ? "Forbes Field" : "");
            l.push_back(i == 3 ? "Lenhart, 1B, 17|Gilmore, C, 23" : "");
        }
        for (const char* s : {"NL: 1931", "Y", " 1", " 2", " 2", " 105"})
            l.push_back(s);
        return l;
    }
    static std::string joined(const std::vector<std::string>& lines, size_t count = std::string::npos)
    {
        std::string t;
        for (size_t i = 0; i < lines.size() && i < count; ++i)
            t += lines[i] + "\r\n";
        return t;
    }
    std::string readBack(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    int read(const std::string& text, LeagueDesign& d)
    {
        return leagueDesignRead(text, d, names(), {"AL: 1927", "NL: 1931", "AL: 1969"});
    }

    int named_ = 0;
    hlxtest::TempDir tmp_;
};

TEST_F(LeagueDesignFile, FixtureIsWrittenByteForByteAndReadsBackWhole)
{
    LeagueDesign d = fixture();
    const auto file = tmp_.path() / "custom_league.txt";
    leagueDesignSave(file, d, names());
    EXPECT_EQ(readBack(file), joined(fixtureLines()));
    EXPECT_EQ(named_, 0); // the holder had a name

    LeagueDesign back;
    ASSERT_EQ(leagueDesignLoad(file, back, names(), {"AL: 1927", "nl: 1931"}), 1);
    const LeagueDesign want = fixture();
    EXPECT_EQ(back.leagueName, "Custom_own-1"); // always a fresh name
    EXPECT_EQ(back.alias, want.alias);
    EXPECT_EQ(back.schedule4x6, want.schedule4x6);
    EXPECT_EQ(back.schedule2x8, want.schedule2x8);
    EXPECT_EQ(back.rpl, want.rpl);
    EXPECT_EQ(back.slots4x6, want.slots4x6);
    EXPECT_EQ(back.slots2x8, want.slots2x8);
    EXPECT_EQ(back.careerMode, "1");
    EXPECT_TRUE(back.injuries);
    EXPECT_EQ(back.slotTeamName, want.slotTeamName);
    EXPECT_EQ(back.slotPark, want.slotPark);
    EXPECT_EQ(back.slotRoster, want.slotRoster);
    EXPECT_EQ(back.environment, "NL: 1931");
    EXPECT_EQ(back.environmentChoice, "nl: 1931"); // the box's own item, found without regard to case
    EXPECT_TRUE(back.designatedHitter);
    EXPECT_EQ(back.challengeMode, 1);
    EXPECT_EQ(back.challengeAiLevel, 2);
    EXPECT_EQ(back.challengeTeamSlot, 2);
    EXPECT_EQ(back.challengeTeamControl, 105);
    EXPECT_EQ(back.page, 1);

    // nothing is left beside the file, and a folder that is no file loads nothing
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tmp_.path()), {}), 1);
    LeagueDesign none = fixture();
    EXPECT_EQ(leagueDesignLoad(tmp_.path(), none, names(), {}), 0);
    EXPECT_EQ(none.challengeMode, 0);
    EXPECT_EQ(leagueDesignLoad(tmp_.path() / "missing.txt", none, names(), {}), 0);
}

TEST_F(LeagueDesignFile, EmptyNameHolderGetsAFreshNameAndLoadingAnother)
{
    LeagueDesign d = fixture();
    d.leagueName.clear();
    const auto file = tmp_.path() / "t.txt";
    leagueDesignSave(file, d, names());
    EXPECT_EQ(d.leagueName, "Custom_own-1");
    EXPECT_EQ(readBack(file).substr(0, 28), "League Name: Custom_own-1\r\nL");
    LeagueDesign back;
    ASSERT_EQ(leagueDesignLoad(file, back, names(), {}), 1);
    EXPECT_EQ(back.leagueName, "Custom_own-2");
}

TEST_F(LeagueDesignFile, EarlyEndsAreAcceptedAfterInjuriesAndRefusedInsideTheTeams)
{
    const std::vector<std::string> lines = fixtureLines();
    // after "Apply Injuries: ": the custom-built teams and environment stay
    {
        LeagueDesign d;
        d.slotTeamName[5] = "Kept";
        d.environment = "AL: 1969";
        d.environmentChoice = "AL: 1969";
        d.challengeMode = 1;
        d.challengeTeamControl = 100;
        d.challengeTeamSlot = 1;
        ASSERT_EQ(read(joined(lines, 10), d), 1);
        EXPECT_EQ(d.slotTeamName[5], "Kept");
        EXPECT_EQ(d.slotTeamName[3], "");
        EXPECT_EQ(d.environment, "AL: 1969");
        EXPECT_EQ(d.environmentChoice, "AL: 1969");
        EXPECT_EQ(d.challengeMode, 0);
        EXPECT_EQ(d.challengeTeamControl, 0);
        EXPECT_EQ(d.slots4x6[1], fixture().slots4x6[1]);
        EXPECT_TRUE(d.injuries);
    }
    // after slot 10's park line: slots 1-9 and slot 10's name and park are in
    {
        std::vector<std::string> l = lines;
        for (int i = 1; i <= 10; ++i) {
            l[static_cast<size_t>(10 + 3 * (i - 1))] = "Team " + std::to_string(i);
            l[static_cast<size_t>(11 + 3 * (i - 1))] = "Park " + std::to_string(i);
            l[static_cast<size_t>(12 + 3 * (i - 1))] = "R" + std::to_string(i);
        }
        LeagueDesign d;
        d.slotRoster[10] = "old roster";
        d.challengeMode = 1;
        ASSERT_EQ(read(joined(l, 10 + 27 + 2), d), 0);
        EXPECT_EQ(d.slotTeamName[9], "Team 9");
        EXPECT_EQ(d.slotRoster[9], "R9");
        EXPECT_EQ(d.slotTeamName[10], "Team 10");
        EXPECT_EQ(d.slotPark[10], "Park 10");
        EXPECT_EQ(d.slotRoster[10], "old roster");
        EXPECT_EQ(d.challengeMode, 0);
    }
    // ends before the environment line, or before line 10
    for (size_t count : {size_t(82), size_t(9), size_t(0)}) {
        LeagueDesign d;
        EXPECT_EQ(read(joined(lines, count), d), 0) << count;
    }
}

TEST_F(LeagueDesignFile, ReaderTakesOnlyValuesItKnows)
{
    struct Case {
        size_t line; // from 1
        std::string text;
        std::function<void(const LeagueDesign&)> check;
    };
    const Case cases[] = {
        {6, "RPL Limit: 125", [](const LeagueDesign& d) { EXPECT_EQ(d.rpl, "125"); }},
        {6, "RPL Limit: 175", [](const LeagueDesign& d) { EXPECT_EQ(d.rpl, "before"); }},
        {3, "Scheduled Games 4x6: Nothing Like It", [](const LeagueDesign& d) { EXPECT_EQ(d.schedule4x6, "before"); }},
        // a 4-division row of the 16-team table is no item of its box
        {4, "Scheduled Games 2x8: 16Tm 4Div 162G No Interleague",
         [](const LeagueDesign& d) { EXPECT_EQ(d.schedule2x8, "before"); }},
        {10, "Apply Injuries:    1", [](const LeagueDesign& d) { EXPECT_TRUE(d.injuries); }},
        {10, "Apply Injuries:  0", [](const LeagueDesign& d) { EXPECT_FALSE(d.injuries); }},
        {10, "Apply Injuries: ", [](const LeagueDesign& d) { EXPECT_FALSE(d.injuries); }},
        {10, "Apply Injuries:  2", [](const LeagueDesign& d) { EXPECT_FALSE(d.injuries); }},
        {9, "Career Mode: 3", [](const LeagueDesign& d) { EXPECT_EQ(d.careerMode, "0"); }},
        {88, " 999",
         [](const LeagueDesign& d) {
             EXPECT_EQ(d.challengeTeamControl, 0);
             EXPECT_EQ(d.challengeTeamSlot, 0);
             EXPECT_EQ(d.challengeMode, 1);
         }},
        {86, " 4", [](const LeagueDesign& d) { EXPECT_EQ(d.challengeAiLevel, 0); }},
        // numbers past an int's range are no value, not an overflow
        {86, " 9e99", [](const LeagueDesign& d) { EXPECT_EQ(d.challengeAiLevel, 0); }},
        {88, " -3000000000",
         [](const LeagueDesign& d) {
             EXPECT_EQ(d.challengeTeamControl, 0);
             EXPECT_EQ(d.challengeTeamSlot, 0);
         }},
        {85, " 7",
         [](const LeagueDesign& d) {
             EXPECT_EQ(d.challengeMode, 0);
             EXPECT_EQ(slotFieldColours(d, 105), (SlotColours{600, 781}));
         }},
        {8, "Teams 2x8: A|B",
         [](const LeagueDesign& d) {
             EXPECT_EQ(d.slots2x8[1], "B");
             EXPECT_EQ(d.slots2x8[2], "");
         }},
    };
    for (const Case& c : cases) {
        std::vector<std::string> l = fixtureLines();
        l[c.line - 1] = c.text;
        LeagueDesign d;
        d.rpl = d.schedule4x6 = d.schedule2x8 = "before";
        d.slots2x8[2] = "cleared";
        ASSERT_EQ(read(joined(l), d), 1) << c.text;
        SCOPED_TRACE(c.text);
        c.check(d);
    }
}

TEST_F(LeagueDesignFile, OwnTeamNeedsAFilledSlotField)
{
    struct Case {
        std::string teams; // line 7
        std::string control;
        int slot, field;
    };
    const Case cases[] = {
        {"Teams 4x6: A|B|", " 105", 2, 105},
        {"Teams 4x6: A||", " 105", 0, 0},
        {"Teams 4x6: A|  |", " 105", 0, 0},
        {"Teams 4x6: A|B|", " 310", 0, 0},
    };
    for (const Case& c : cases) {
        std::vector<std::string> l = fixtureLines();
        l[6] = c.teams;
        l[84] = " 1";
        l[86] = " 9"; // the slot number follows the field
        l[87] = c.control;
        LeagueDesign d;
        ASSERT_EQ(read(joined(l), d), 1);
        EXPECT_EQ(d.challengeTeamSlot, c.slot) << c.teams << c.control;
        EXPECT_EQ(d.challengeTeamControl, c.field) << c.teams << c.control;
        EXPECT_EQ(slotFieldColours(d, 105), c.field ? (SlotColours{600, 38}) : (SlotColours{600, 781}));
    }
}

TEST_F(LeagueDesignFile, RosterWithoutTrailingEntriesReadsBackWithThemEmpty)
{
    LeagueDesign d = fixture();
    std::vector<std::string> roster(kRosterEntries);
    for (int i = 0; i < 22; ++i)
        roster[static_cast<size_t>(i)] = "P" + std::to_string(i) + ",SS,9" + std::to_string(i);
    const SlotDesignerEdit edit{7, "Crawfords", "Greenlee Field   ", roster};
    const auto file = tmp_.path() / "r.txt";
    leagueDesignSave(file, d, names(), &edit);
    EXPECT_EQ(d.slotPark[7], "Greenlee Field");
    const std::vector<std::string> lines = splitText(readBack(file), std::string_view("\r\n"));
    ASSERT_GT(lines.size(), 30u);
    EXPECT_EQ(lines[28], "Crawfords");
    EXPECT_EQ(lines[30].back(), '1'); // ends at entry 22's key, no "|" after it
    EXPECT_EQ(std::count(lines[30].begin(), lines[30].end(), '|'), 21);
    LeagueDesign back;
    ASSERT_EQ(leagueDesignLoad(file, back, names(), {}), 1);
    EXPECT_EQ(slotRosterEntries(back.slotRoster[7]), roster);
}

TEST(LeagueDesignNames, TemplateNameAndPlaces)
{
    EXPECT_EQ(leagueDesignTemplateName(2026, 3, 4), "League_Design_03-04-2026.txt");
    EXPECT_EQ(leagueDesignWorkingCopy("/data/").filename(), "custom_league.txt");
    EXPECT_EQ(leagueDesignFolder("/data/").filename(), "Designer");
}

// ---- The owner's team ---------------------------------------------------------------

class ChallengeTeam : public ::testing::Test {
protected:
    void SetUp() override
    {
        gDesignerBuffer.assign(50, ' ');
        d.slots4x6[5] = "1931 Athletics" + kBlanks + "{1931,AL,PHA,12}";
        d.slots2x8[0] = "  1969 Mets  ";
        d.challengeMode = 1;
    }
    LeagueDesign d;
};

TEST_F(ChallengeTeam, ClicksPickMoveAndIgnore)
{
    EXPECT_EQ(challengeTeamCaption(d), "Click a team above to manage it.|The AI will manage all other teams.");
    challengeTeamSelect(d, 125);
    EXPECT_EQ(d.challengeTeamSlot, 6);
    EXPECT_EQ(d.challengeTeamControl, 125);
    EXPECT_EQ(slotFieldColours(d, 125), (SlotColours{600, 38}));
    EXPECT_EQ(challengeTeamCaption(d), "Your team: 1931 Athletics|Click another team to change selection.");

    challengeTeamSelect(d, 310); // a caption without the separator is used whole
    EXPECT_EQ(d.challengeTeamSlot, 1);
    EXPECT_EQ(slotFieldColours(d, 125), (SlotColours{600, 781}));
    EXPECT_EQ(slotFieldColours(d, 310), (SlotColours{600, 38}));
    EXPECT_EQ(challengeTeamCaption(d), "Your team: 1969 Mets|Click another team to change selection.");

    for (int ignored : {130, 311, 0, 99, 390}) { // empty slot, no slot fields
        challengeTeamSelect(d, ignored);
        EXPECT_EQ(d.challengeTeamControl, 310) << ignored;
    }
    d.challengeMode = 0;
    challengeTeamSelect(d, 125);
    EXPECT_EQ(d.challengeTeamControl, 310);
    EXPECT_EQ(challengeTeamCaption(d), "");
    EXPECT_EQ(slotFieldColours(d, 310), (SlotColours{600, 780}));

    d.challengeMode = 1;
    challengeTeamClear(d);
    EXPECT_EQ(d.challengeTeamSlot, 0);
    EXPECT_EQ(d.challengeTeamControl, 0);
    EXPECT_EQ(challengeTeamCaption(d), "Click a team above to manage it.|The AI will manage all other teams.");
}

TEST(SlotDesignerHelpers, CaptionAndRosterEntries)
{
    gDesignerBuffer.assign(50, ' ');
    struct CaptionCase {
        int layout, slot;
        std::string want;
    };
    const CaptionCase captions[] = {
        {1, 0, "OLD TIMERS|NL WEST \x95 SLOT 0"},  {1, 8, "OLD TIMERS|AL WEST \x95 SLOT 8"},
        {1, 13, "OLD TIMERS|NL EAST \x95 SLOT 13"}, {1, 6, "OLD TIMERS|AL EAST \x95 SLOT 6"},
        {2, 17, "OLD TIMERS|\x95 SLOT 17"},        {2, 9, "OLD TIMERS|NL \x95 SLOT 9"},
        {2, 8, "OLD TIMERS|AL \x95 SLOT 8"},       {3, 1, "OLD TIMERS|\x95 SLOT 1"},
    };
    for (const auto& c : captions)
        EXPECT_EQ(slotDesignerCaption("Old Timers", c.layout, c.slot), c.want) << c.layout << " " << c.slot;

    struct EntryCase {
        std::string entry, position, want;
    };
    const std::string b(50, ' ');
    const EntryCase entries[] = {
        {"Dihigo,DH,412", "1B", "Dihigo, DH" + b + ", 412"},
        {"Pagett,OEP,77", "RP-1", "Pagett, RP-1" + b + ", 77"},
        {"Bell, CF ,9", "LF", "Bell, LF" + b + ", 9"},
        {"Nobody,,5", "SS", "Nobody, " + b + ", 5"},
    };
    for (const auto& e : entries)
        EXPECT_EQ(slotRosterEntry(e.entry, e.position), e.want) << e.entry;
}

} // namespace
