// The index of windows: every window the program registers is on it, every
// row names a registered window, and the row's module is the file that names
// the window's FORM id in its opening comment.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>

#include "app/registry_all.h"
#include "app/window_index.h"
#include "frame/dispatch.h"

TEST(WindowIndex, ListsEveryRegisteredWindowAndItsModule)
{
    registerAllWindows();
    const std::vector<std::string> routes = windowRouteNames();
    std::set<std::string> indexed;
    for (const WindowIndexRow& row : windowIndex()) {
        EXPECT_TRUE(indexed.insert(row.form).second) << "listed twice: " << row.form;
        EXPECT_NE(findWindowRoute(row.form), nullptr) << row.form << " is indexed but not registered";
        const std::string path = std::string(hlxSourceDir()) + "/src/" + row.module + ".cpp";
        std::ifstream in(path);
        ASSERT_TRUE(in.good()) << path;
        std::string opening, line;
        for (int i = 0; i < 4 && std::getline(in, line); ++i)
            opening += line + "\n";
        EXPECT_NE(opening.find(row.form), std::string::npos) << path << " does not open with " << row.form;
    }
    // the routing table lives as long as the process: the dispatch tests'
    // own forms (TESTFORM...) stay on it once they ran, and are no window of
    // the program
    for (const std::string& name : routes)
        if (name.rfind("TESTFORM", 0) != 0) {
            EXPECT_TRUE(indexed.count(name)) << name << " is registered but not in the index";
        }
}

TEST(WindowIndex, HandsItsLeagueWindowsDownAtStartUp)
{
    registerAllWindows();
    EXPECT_EQ(leagueWindows(), leagueWindowNames());
    // the windows of the own team's data close with the league; the launcher and the main window do not
    for (const char* form : {"FORM4", "FORM9", "FORM21", "FORM42", "FORM46"})
        EXPECT_NE(std::find(leagueWindows().begin(), leagueWindows().end(), form), leagueWindows().end()) << form;
    for (const char* form : {"FORM1", "FORM2", "FORM23"})
        EXPECT_EQ(std::find(leagueWindows().begin(), leagueWindows().end(), form), leagueWindows().end()) << form;
    // the windows opened over the manager controls, the finances, the reports
    // and the workbench show league data too
    for (const char* form : {"FORM7", "FORM5", "FORM6", "FORM15", "FORM43", "FORM44", "FORM45", "FORM47", "FORM49",
                             "FORM50", "FORM51", "FORM52", "FORM53", "FORM54", "FORM81", "FORM38", "FORM27"})
        EXPECT_NE(std::find(leagueWindows().begin(), leagueWindows().end(), form), leagueWindows().end()) << form;
    // the ones that open again after an import are league windows that need
    // nothing chosen in their opener: a game, a park, an offer or a player
    EXPECT_EQ(reopenedAfterImportWindows(), reopenedAfterImportNames());
    for (const std::string& form : reopenedAfterImportWindows())
        EXPECT_NE(std::find(leagueWindows().begin(), leagueWindows().end(), form), leagueWindows().end()) << form;
    const auto reopens = [](const char* form) {
        const auto& r = reopenedAfterImportWindows();
        return std::find(r.begin(), r.end(), form) != r.end();
    };
    for (const char* form : {"FORM4", "FORM42", "FORM43", "FORM31", "FORM38", "FORM8", "FORM15"})
        EXPECT_TRUE(reopens(form)) << form;
    for (const char* form : {"FORM9", "FORM91", "FORM39B", "FORM41A", "FORM5", "FORM7", "FORM53"})
        EXPECT_FALSE(reopens(form)) << form;
}
