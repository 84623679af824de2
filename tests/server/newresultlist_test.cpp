#include <gtest/gtest.h>

#include "server/newresultlist.h"

namespace {

struct ListedCase {
    const char* list;
    const char* alias;
    bool listed;
};

TEST(NewResultList, ListedComparesWholeLeagueNamesOnly)
{
    const ListedCase cases[] = {
        {"Deadball Classic", "Deadball", false},
        {"Deadball Classic; Majors", "Deadball", false},
        {"Deadball; Deadball Classic", "Deadball", true},
        {"Deadball Classic; Deadball", "Deadball", true},
        {"Deadball Classic; Deadball", "Deadball Classic", true},
        {"Alpha; Beta", "Beta", true},
        {" Alpha ;Beta ", "Alpha", true},
        {"AlphaBeta", "Alpha", false},
        {"Alpha; Beta", "Gamma", false},
        {"Lg10", "Lg1", false},
        {"Lg_70", "Lg_7", false},
        {"None", "Deadball", false},
        {"", "Deadball", false},
        {"Alpha; Beta", "", false},
        // lists parted by "|" are read too
        {"|Lg1", "Lg1", true},
        {"None|Lg1", "Lg1", true},
        {"Alpha; Beta|Lg1", "Lg1", true},
        {"|Lg10", "Lg1", false},
    };
    for (const ListedCase& c : cases)
        EXPECT_EQ(newResultsListed(c.list, c.alias), c.listed) << "\"" << c.list << "\" / \"" << c.alias << "\"";
}

struct EditCase {
    const char* list;
    const char* alias;
    const char* out;
};

TEST(NewResultList, AddingListsTheLeagueOnceWithOneSeparator)
{
    const EditCase cases[] = {
        {"", "Lg1", "Lg1"},
        {"None", "Lg1", "Lg1"},
        {"Alpha", "Lg1", "Alpha; Lg1"},
        {"Alpha; Beta", "Lg1", "Alpha; Beta; Lg1"},
        {"Lg10", "Lg1", "Lg10; Lg1"},
        {"Lg_70", "Lg_7", "Lg_70; Lg_7"},
        {"Lg1; Alpha", "Lg1", "Lg1; Alpha"},
        {"|Alpha|Lg1", "Lg1", "Alpha; Lg1"},
        {"Alpha;Alpha; Beta", "Beta", "Alpha; Beta"},
        {"Alpha", "", "Alpha"},
    };
    for (const EditCase& c : cases) {
        const std::string out = newResultsWith(c.list, c.alias);
        EXPECT_EQ(out, c.out) << "\"" << c.list << "\" + \"" << c.alias << "\"";
        if (*c.alias != '\0') {
            EXPECT_TRUE(newResultsListed(out, c.alias)) << out;
        }
    }
}

TEST(NewResultList, RemovingTakesOutTheWholeLeagueOnly)
{
    const EditCase cases[] = {
        {"Alpha; Beta", "Alpha", "Beta"},
        {"Beta; Alpha; Gamma", "Alpha", "Beta; Gamma"},
        {"Beta; Alpha", "Alpha", "Beta"},
        {"Alpha", "Alpha", ""},
        {"Beta;Alpha;", "Alpha", "Beta"},
        {"Lg1; Lg10", "Lg1", "Lg10"},
        {"Lg10; Lg1", "Lg1", "Lg10"},
        {"Lg10", "Lg1", "Lg10"},
        {"|Lg1", "Lg1", ""},
        {"Alpha|Lg1|Beta", "Lg1", "Alpha; Beta"},
        // a text that does not list the league is left as it stands
        {"Alpha|Beta", "Gamma", "Alpha|Beta"},
        {"None", "Alpha", "None"},
        {"Heritage news: the Admirals won", "Heritage", "Heritage news: the Admirals won"},
    };
    for (const EditCase& c : cases) {
        const std::string out = newResultsWithout(c.list, c.alias);
        EXPECT_EQ(out, c.out) << "\"" << c.list << "\" - \"" << c.alias << "\"";
        EXPECT_FALSE(newResultsListed(out, c.alias)) << out;
    }
}

TEST(NewResultList, ItemsAreWholeTrimmedAndOnce)
{
    EXPECT_EQ(newResultsItems(" Alpha ;Beta|Gamma;;Alpha| "), (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
    EXPECT_TRUE(newResultsItems("None").empty());
    EXPECT_TRUE(newResultsItems(" ; | ").empty());
    EXPECT_EQ(newResultsJoined({"Alpha", "Beta"}), "Alpha; Beta");
    EXPECT_EQ(newResultsJoined({}), "");
}

} // namespace
