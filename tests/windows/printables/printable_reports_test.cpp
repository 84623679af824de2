// The printable reports window FORM18 offscreen over a generated league of
// twelve teams: the combos filled on opening, the reports generated and
// printed with the active layer, the archive listed, marked and deleted, a
// double click that prints, the layer at a reopening, and FORM31's opener.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/registry_printables.h"
#include "app/registry_reports.h"
#include "app/window_dispatch.h"
#include "engines/reports/franchise_report.h"
#include "engines/reports/printables.h"
#include "engines/reports/team_reports.h"
#include "frame/globals.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/filedialog.h"
#include "kit/forms.h"
#include "kit/msgbox.h"
#include "kit/printing.h"
#include "kit/testdriver.h"
#include "leaguedata/leaguearrays.h"
#include "support/league_models.h"
#include "support/player_database.h"
#include "support/pdfpages.h"
#include "support/tempdir.h"
#include "ui/palette.h"
#include "ui/report_print.h"
#include "windows/printables/printable_reports.h"
#include "windows/reports/statistical_reports.h"

namespace fs = std::filesystem;

namespace {

using C = PrintableReportsControl;
constexpr auto& W = kPrintableReports;

class PrintableReports : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        registerPrintableWindows();
        registerReportsWindows();
        definePalette();
    }
    void SetUp() override
    {
        saved_ = {nb_data_loc, nb_prog_loc, gLeagueAlias, gLeagueDir};
        nb_data_loc = (dir_.path() / "data").string() + "/";
        nb_prog_loc = (dir_.path() / "program").string() + "/";
        gLeagueAlias = "Heritage";
        gLeagueDir = "Leagues\\Heritage\\";
        fs::create_directories(folder());
        fs::create_directories(dir_.path() / "program/skn");
        LeagueModelOptions o;
        o.teams = 12;
        o.myTeam = 3;
        gLeague = hlxtest::generatedLeague(o);
        gLeague.gPacketId = "2027.96";
        setReportPrinter([this](const std::string& file, const std::string& owner) {
            printed_.push_back(fs::path(file).filename().string() + " " + owner);
        });
        kit::test::setScriptedBoxes(true);
        kit::test::takeRecordedBoxes();
        kit::setCallbacks({nullptr, EZ_DesignWindow, EZ_Events});
    }
    void TearDown() override
    {
        kit::test::closeAllForms();
        kit::test::waitIdle();
        kit::setCallbacks({});
        kit::test::setScriptedBoxes(false);
        setReportPrinter(nullptr);
        gLeague = LeagueData();
        nb_data_loc = saved_[0];
        nb_prog_loc = saved_[1];
        gLeagueAlias = saved_[2];
        gLeagueDir = saved_[3];
    }
    fs::path folder() const { return dir_.path() / "data/Leagues/Heritage/Printables"; }
    void write(const std::string& name) const { dir_.write("data/Leagues/Heritage/Printables/" + name, "report\r\n"); }
    std::string report(const std::string& name) const { return hlxtest::readFile(folder() / name); }
    void open()
    {
        FORM18_Display("");
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formExists(W.name()));
    }
    void choose(C combo, int item)
    {
        ASSERT_TRUE(kit::test::chooseItem(W.name(), W.id(combo), item));
        kit::test::waitIdle();
    }
    hlxtest::TempDir dir_;
    hlxtest::OpenPlayerDatabase playerDatabase_; // the split lists of FORM31's player page read their markers
    std::vector<std::string> saved_;
    std::vector<std::string> printed_;
};

} // namespace

TEST_F(PrintableReports, OpeningFillsTheCombosAndTheTeamChosenWritesItsReport)
{
    open();
    EXPECT_EQ(W.items(C::Layer), (std::vector<std::string>{"Regular Season", "Post Season"}));
    EXPECT_EQ(W.items(C::LeagueReport),
              (std::vector<std::string>{"Team Batting", "Team Pitching", "Team Defense", "Standings"}));
    const std::vector<std::string> teams = W.items(C::TeamReport);
    ASSERT_EQ(teams.size(), 13u);
    EXPECT_EQ(teams[0], "Please Select ...");
    for (int t = 1; t <= 12; ++t)
        EXPECT_EQ(teams[static_cast<size_t>(t)], gLeague.gTeamName.get(t));
    for (C c : {C::Layer, C::LeagueReport, C::TeamReport})
        EXPECT_EQ(W.selected(c), 0);
    EXPECT_EQ(gReportLayer, 1);

    choose(C::TeamReport, 0); // "Please Select ..." writes nothing
    EXPECT_TRUE(fs::is_empty(folder()));
    EXPECT_TRUE(printed_.empty());

    choose(C::TeamReport, 5);
    const std::string file = franchiseFileName(gLeague.gTeamName.get(5), 1, "2027.96");
    EXPECT_EQ(report(file), franchiseReport(gLeague, "Heritage", "2027.96", 5, 1));
    EXPECT_EQ(printed_, std::vector<std::string>{file + " FORM18"});
    EXPECT_EQ(W.items(C::Archive), std::vector<std::string>{file});
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

// The layer chosen is the period of the batting, pitching and defense
// reports and the franchise report's part; the standings report the season.
TEST_F(PrintableReports, TheLayerIsThePeriodOfEveryReportButTheStandings)
{
    open();
    const struct {
        int layer;
        int report;
        const char* file;
        std::string (*build)(const LeagueData&, const std::string&, const std::string&, int);
        int period;
    } cases[] = {
        {1, 0, "TeamBatting_2027.96.txt", teamBattingReport, 1},
        {1, 1, "TeamPitching_2027.96.txt", teamPitchingReport, 1},
        {2, 1, "TeamPitching_2027.96.txt", teamPitchingReport, 2},
        {2, 2, "TeamDefense_2027.96.txt", teamDefenseReport, 2},
        {2, 3, "Standings_2027.96.txt", standingsReport, 1},
    };
    for (const auto& c : cases) {
        choose(C::Layer, c.layer - 1);
        EXPECT_EQ(gReportLayer, c.layer);
        printed_.clear();
        choose(C::LeagueReport, c.report);
        EXPECT_EQ(report(c.file), c.build(gLeague, "Heritage", "2027.96", c.period)) << c.file << " " << c.layer;
        EXPECT_EQ(printed_, std::vector<std::string>{std::string(c.file) + " FORM18"});
        const auto listed = W.items(C::Archive);
        EXPECT_NE(std::find(listed.begin(), listed.end(), c.file), listed.end()) << c.file;
    }
    // the post season's franchise report
    choose(C::TeamReport, 2);
    const std::string post = franchiseFileName(gLeague.gTeamName.get(2), 2, "2027.96");
    EXPECT_EQ(report(post), franchiseReport(gLeague, "Heritage", "2027.96", 2, 2));
}

TEST_F(PrintableReports, TheArchiveListsReportFilesMarkedOnesAreDeleted)
{
    for (const char* name : {"b.txt", "a.txt", "e.TXT", "d.txt", "c.txt", "notes.pdf", "txt"})
        write(name);
    fs::create_directories(folder() / "old.txt");
    open();
    EXPECT_EQ(W.items(C::Archive), (std::vector<std::string>{"a.txt", "b.txt", "c.txt", "d.txt", "e.TXT"}));
    for (int item : {0, 2, 4, 3}) // d.txt marked, then unmarked
        ASSERT_TRUE(kit::test::clickItem(W.name(), W.id(C::Archive), item));
    ASSERT_TRUE(kit::test::clickItem(W.name(), W.id(C::Archive), 3));
    ASSERT_TRUE(kit::test::clickItem(W.name(), W.id(C::Archive), 1));
    kit::test::waitIdle();
    EXPECT_EQ(kit::markedItems(W.name(), W.id(C::Archive)), (std::vector<int>{0, 1, 2, 4}));
    ASSERT_TRUE(kit::test::clickItem(W.name(), W.id(C::Archive), 1)); // b.txt unmarked again
    kit::test::waitIdle();
    ASSERT_TRUE(kit::test::click(W.name(), W.id(C::Delete)));
    kit::test::waitIdle();
    EXPECT_EQ(W.items(C::Archive), (std::vector<std::string>{"b.txt", "d.txt"}));
    for (const char* gone : {"a.txt", "c.txt", "e.TXT"})
        EXPECT_FALSE(fs::exists(folder() / gone)) << gone;
    for (const char* kept : {"b.txt", "d.txt", "notes.pdf", "txt", "old.txt"})
        EXPECT_TRUE(fs::exists(folder() / kept)) << kept;
    EXPECT_TRUE(kit::markedItems(W.name(), W.id(C::Archive)).empty());
}

TEST_F(PrintableReports, ADoubleClickPrintsTheReport)
{
    if (!kit::defaultPrinter().empty())
        GTEST_SKIP() << "this machine has a printer: the report would go to it";
    setReportPrinter([](const std::string& file, const std::string& owner) { printReportFile(file, owner); });
    ASSERT_EQ(standingsPrint("Heritage", "2027.96", 0, 1, "FORM2"), 1);
    write("a.txt");
    open();
    ASSERT_EQ(W.items(C::Archive), (std::vector<std::string>{"Standings_2027.96.txt", "a.txt"}));
    const hlxtest::TempDir out;
    const std::string pdf = (out / "standings.pdf").string();
    kit::test::clearScriptedFileDialogs(); // whatever another test left unanswered or on the record
    kit::test::scriptFileDialog(pdf);
    kit::test::takeRecordedPrints();
    ASSERT_TRUE(kit::test::doubleClickItem(W.name(), W.id(C::Archive), 0));
    kit::test::waitIdle();
    const auto dialogs = kit::test::takeRecordedFileDialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].ownerForm, "FORM18");
    const auto prints = kit::test::takeRecordedPrints();
    ASSERT_EQ(prints.size(), 1u);
    EXPECT_EQ(prints[0].pdfFile, pdf);
    EXPECT_GE(hlxtest::pdfPageCount(pdf), 1);
}

TEST_F(PrintableReports, TooltipsAndTheLayerAtAReopening)
{
    open();
    const std::pair<C, const char*> tips[] = {
        {C::Archive, "Use Double Click to print report, Use Single Click to mark for deletion."},
        {C::Delete, "Delete Selected Reports"},
        {C::Exit, "EXIT"}};
    for (const auto& [c, tip] : tips)
        EXPECT_EQ(kit::test::hoverTooltip(W.name(), W.id(c)), tip);
    choose(C::Layer, 1);
    EXPECT_EQ(gReportLayer, 2);
    ASSERT_TRUE(kit::test::click(W.name(), W.id(C::Exit)));
    kit::test::waitIdle();
    EXPECT_FALSE(kit::formExists(W.name()));
    open();
    EXPECT_EQ(gReportLayer, 1);
    EXPECT_EQ(W.selected(C::Layer), 0);
}

TEST_F(PrintableReports, TheStatisticalReportsButtonOpensTheWindow)
{
    for (const char* f : {"reports-banner.jpg", "reports-sidebar.jpg", "Form31-Exit.bmp", "hlxicon4.png"})
        fs::copy_file(fs::path(HLX_SOURCE_DIR) / "assets/skn" / f, dir_.path() / "program/skn" / f);
    FORM31_Display("");
    kit::test::waitIdle();
    ASSERT_TRUE(kit::formExists(kStatisticalReports.name()));
    ASSERT_TRUE(kit::test::click(kStatisticalReports.name(), kStatisticalReports.id(StatisticalReportsControl::PrintableReports)));
    kit::test::waitIdle();
    ASSERT_TRUE(kit::formExists(W.name()));
    EXPECT_EQ(kit::formParent(W.name()), "Form31");
    EXPECT_EQ(W.itemCount(C::TeamReport), 13);
}
