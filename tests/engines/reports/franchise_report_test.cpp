#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engines/reports/franchise_report.h"
#include "engines/reports/printables.h"
#include "engines/reports/report_pages.h"
#include "kit/msgbox.h"
#include "platform/strings.h"
#include "report_fixture.h"

namespace fs = std::filesystem;

namespace {

const LeagueData& league()
{
    static LeagueData d = [] {
        LeagueData l;
        hlxtest::fillReportLeague(l);
        hlxtest::fillReportRoster(l);
        return l;
    }();
    return d;
}

using Fields = std::vector<std::string>;

// A table of the report: its header row and its data rows, as fields.
struct Table {
    Fields header;
    std::vector<Fields> rows;

    // The cell of the row of `player` under the n-th header `column`; "?"
    // when there is none.
    std::string cell(const std::string& player, const std::string& column, int n = 1) const
    {
        for (size_t i = 0; i < header.size(); ++i) {
            if (header[i] != column || --n > 0)
                continue;
            for (const Fields& r : rows)
                if (r[0] == player)
                    return i < r.size() ? r[i] : "?";
            return "?";
        }
        return "?";
    }
    std::vector<std::string> players() const
    {
        std::vector<std::string> out;
        for (const Fields& r : rows)
            out.push_back(r[0]);
        return out;
    }
};

// The report's tables in order: batting 1 to 4, pitching 1 to 4, the eight
// positions, the pitchers in the field and at the plate.
std::vector<Table> tables(const std::string& bytes)
{
    static const std::vector<std::string> firsts = {
        "PLAYER",       "AT CATCHER",      "AT FIRST BASE",  "AT SECOND BASE", "AT THIRD BASE", "AT SHORTSTOP",
        "IN LEFT FIELD", "IN CENTER FIELD", "IN RIGHT FIELD", "IN THE FIELD",   "AT THE PLATE"};
    std::vector<Table> out;
    bool in = false;
    for (std::string line : splitText(bytes, "\r\n")) {
        if (line.empty() || line[0] != '\t') {
            in = false;
            continue;
        }
        if (line.back() == '\r')
            line.pop_back();
        const Fields f = splitText(line.substr(1), "\t");
        if (std::find(firsts.begin(), firsts.end(), f[0]) != firsts.end()) {
            out.push_back({f, {}});
            in = true;
        } else if (in) {
            out.back().rows.push_back(f);
        }
    }
    return out;
}

enum TableNo { Bat1, Bat2, Bat3, Bat4, Pitch1, Pitch2, Pitch3, Pitch4, Catcher, First, InTheField = 16, AtThePlate };

TEST(FranchiseReport, MatchesItsGoldenFilesByteForByte)
{
    for (int part : {1, 2}) {
        const std::string file = std::string("Franchise_") + (part == 1 ? "Reg" : "Post") + ".txt";
        const std::string made = franchiseReport(league(), "HERI\\TAGE", "2027.96", 1, part);
        EXPECT_EQ(made, hlxtest::golden(file, made)) << file;
    }
}

TEST(FranchiseReport, PrintsTheEdgeCasesOfItsTables)
{
    const std::string bytes = franchiseReport(league(), "L", "55", 1, 1);
    const std::vector<Table> t = tables(bytes);
    ASSERT_EQ(t.size(), 18u);
    const std::string mark(1, kCareerMark);
    const struct {
        int table;
        const char* player;
        const char* column;
        int nth;
        std::string shown;
    } cases[] = {
        // no at-bats, no walks: zeros
        {Bat1, "OPENSHAW", "   AVG", 1, " 0.000"},
        {Bat1, "OPENSHAW", "   SLG", 1, " 0.000"},
        {Bat1, "OPENSHAW", "   OBA", 1, " 0.000"},
        {Bat2, "OPENSHAW", "   CP%", 1, " 0.000"},
        {Bat2, "OPENSHAW", "   ISO", 1, " 0.000"},
        // ground balls without fly balls; no home run even without at-bats
        {Bat2, "OPENSHAW", "  G/F", 1, "    ~"},
        {Bat2, "OPENSHAW", "AB/HR", 1, "    ~"},
        {Bat2, "Cy Fielder", "AB/HR", 1, "    ~"},
        {Bat2, "Al Catcher", "AB/HR", 1, " 30.0"}, // 450 / 15
        // no earned run and no out: a zero; earned runs without an out: the guard
        {Pitch1, "Hal Idle", "   ERA", 1, "  0.00"},
        {Pitch1, "Gil Wild", "   ERA", 1, "     ~"},
        // the reliever: all his innings in relief
        {Pitch1, "Fred Reliever", "   IPS", 1, "  0.00"},
        {Pitch1, "Fred Reliever", "   IPR", 1, " 10.00"},
        {Pitch1, "Fred Reliever", "   TIP", 1, " 10.00"},
        {Pitch1, "Fred Reliever", "  ERAS", 1, "     ~"},
        {Pitch1, "Fred Reliever", "  ERAR", 1, "  2.70"},
        {Pitch1, "Ed Starter", "   TIP", 1, "200.00"},
        // walks without outs; strikeouts without walks
        {Pitch2, "Gil Wild", "  W/G", 1, "   ~"},
        {Pitch2, "Gil Wild", " WHIP", 1, "   ~"},
        {Pitch2, "Fred Reliever", "  KW", 1, "   ~"},
        {Pitch2, "Hal Idle", "  KW", 1, " 0.0"},
        // the empty third field in the header and the rows
        {Pitch2, "Ed Starter", "", 1, ""},
        {Pitch2, "Ed Starter", " HB", 1, "  6"},
        // home and road
        {Pitch3, "Ed Starter", "    IP", 1, "106.67"},
        {Pitch3, "Ed Starter", "    IP", 2, " 93.33"},
        // a player at two positions, each with its own games and innings
        {Catcher, "Al Catcher", "   G", 1, " 100"},
        {Catcher, "Al Catcher", "    INN", 1, " 283.33"},
        {First, "Al Catcher", "   G", 1, "  10"},
        {First, "Al Catcher", "    INN", 1, "  27.00"},
        // 27 outs are nine innings: his chances per nine are his chances
        {First, "Cy Fielder", "    INN", 1, "   9.00"},
        {First, "Cy Fielder", "  TC", 1, "  27"},
        {First, "Cy Fielder", " TC/G", 1, "27.00"},
        // no steal attempts against: zero over zero
        {Catcher, "Al Catcher", "  CS%", 1, "  0.0"},
        {Catcher, "Al Catcher", "ATT/G", 1, " 0.00"},
        // a pitcher's assists and putouts per nine innings (200 innings)
        {InTheField, "Ed Starter", "  A/G", 1, " 1.35"},
        {InTheField, "Ed Starter", " PO/G", 1, " 0.54"},
        {AtThePlate, "Hal Idle", "  AB", 1, "   0"},
        {AtThePlate, "Hal Idle", "   AVG", 1, " 0.000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(t[c.table].cell(c.player, c.column, c.nth), c.shown)
            << "table " << c.table << ", " << c.player << ", " << c.column;

    // "OPEN" has no row, a name holding it has; the marks at the ends go
    const std::vector<std::string> batters = {"Al Catcher", "Bo" + mark + "Marks", "OPENSHAW", "Cy Fielder"};
    for (int n : {Bat1, Bat2, Bat3, Bat4})
        EXPECT_EQ(t[n].players(), batters) << "table " << n;
    for (int n : {Pitch1, Pitch2, Pitch3, Pitch4, AtThePlate})
        EXPECT_EQ(t[n].players(), (std::vector<std::string>{"Ed Starter", "Fred Reliever", "Gil Wild", "Hal Idle"}));
    EXPECT_EQ(t[InTheField].players(), (std::vector<std::string>{"Ed Starter", "Fred Reliever", "Gil Wild"}));
    EXPECT_EQ(t[Catcher].players(), std::vector<std::string>{"Al Catcher"});
    EXPECT_EQ(t[First].players(), (std::vector<std::string>{"Al Catcher", "Cy Fielder"}));
    EXPECT_TRUE(t[10].rows.empty()) << "nobody played second base";

    // the heading, the section titles and the end of the file
    EXPECT_NE(bytes.find("FRANCHISE REPORT - Reg, BOSTON BEANEATERS  (Packet ID 55)\r\r\n"
                         "(Batting, Part One - Standard and Sabermetric)\r\n\x1B\x1E" "0"),
              std::string::npos);
    const std::string setup("\x1B\x22S\x1Bg\x1Bk\x0A\x1Br2\x1B" "E\x1B+\x17\r\n\x1B\x1E" "C\r\n");
    for (const char* title :
         {"(Batting, Part Two - Splits and Situations)", "(Pitching, Part One - Standard and Sabermetric)",
          "(Pitching, Part Two - Splits and Situations)", "(Defense by Position)",
          "(Pitchers in the Field, Pitchers at the Plate)"})
        EXPECT_NE(bytes.find("\x0C\r\n" + setup + title + "\r\r\n\x1B\x1E" "0\x1Br0\x1B" "F\r\n"), std::string::npos)
            << title;
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\x0C'), 5);
    // the file ends with the last row at the plate, no form feed after it
    const size_t lastRow = bytes.rfind("\tHal Idle\t");
    EXPECT_GT(lastRow, bytes.rfind("AT THE PLATE"));
    EXPECT_EQ(bytes.find("\r\r\n", lastRow), bytes.size() - 3);
    // the CR-led tab line of the situations follows its table at once
    EXPECT_NE(bytes.find("\r\r\n\r\x1B" "D\x19\x29\x39\x49\x59\x69" + std::string(1, '\0') + "\r\n\tVS. LEFTIES"),
              std::string::npos);
}

// Pitching table 3 has one tab stop for every field of its header and its
// rows, no empty field: the first home value (W) stands at column 23 under
// its header, and the last road value (OAV) at the last stop, 91.
TEST(FranchiseReport, PitchingSplitsStandUnderTheirHeaders)
{
    const std::string bytes = franchiseReport(league(), "L", "55", 1, 1);
    const size_t header = bytes.find("\tPLAYER\tT\t  W\t  L\t SV\t    IP");
    ASSERT_NE(header, std::string::npos);
    const size_t tabLine = bytes.rfind("\x1B" "D", header);
    const std::string stops = bytes.substr(tabLine + 2, bytes.find('\0', tabLine) - tabLine - 2);
    ASSERT_EQ(stops.size(), 18u);
    EXPECT_EQ(stops[2], 23);
    EXPECT_EQ(stops[17], 91);
    const std::vector<Table> all = tables(bytes);
    ASSERT_EQ(all.size(), 18u);
    const Table& t = all[Pitch3];
    EXPECT_EQ(t.header.size(), 18u);
    for (const Fields& row : t.rows)
        EXPECT_EQ(row.size(), 18u) << row[0];
    EXPECT_EQ(t.header[17], "   OAV");
    EXPECT_EQ(t.cell("Ed Starter", "   OAV", 2), " 0.173"); // 78 / 450

    // as laid out on the page: W of the header and of a row at column 23
    const std::vector<PrintPage> pages = reportPages(bytes, 1000000);
    ASSERT_EQ(pages.size(), 6u);
    for (const char* first : {"PLAYER", "Ed Starter"}) {
        const ReportRun* name = nullptr;
        for (const ReportRun& r : pages[3].runs)
            if (!name && r.text == first)
                name = &r;
        ASSERT_NE(name, nullptr) << first;
        std::vector<int> columns;
        for (const ReportRun& r : pages[3].runs)
            if (r.top == name->top)
                columns.push_back(r.column);
        std::sort(columns.begin(), columns.end());
        ASSERT_GE(columns.size(), 3u) << first;
        EXPECT_EQ(columns[2], 23) << first;
    }
}

TEST(FranchiseReport, AllOpenSlotsGiveTheHeadersAlone)
{
    LeagueData d = league();
    for (int n = 0; n <= d.brLimit; ++n)
        d.gBatterName.set(1, n, std::string("OPEN"));
    for (int n = 0; n <= d.prLimit; ++n)
        d.gPitcherName.set(1, n, std::string("OPEN"));
    const std::vector<Table> t = tables(franchiseReport(d, "L", "55", 1, 2));
    ASSERT_EQ(t.size(), 18u);
    for (int n : {Bat1, Bat2, Bat3, Bat4, Pitch1, Pitch2, Pitch3, Pitch4, AtThePlate})
        EXPECT_TRUE(t[n].rows.empty()) << "table " << n;
    // the fielding tables select by games, whatever the name
    EXPECT_EQ(t[Catcher].players(), std::vector<std::string>{"OPEN"});
    EXPECT_EQ(t[InTheField].players().size(), 3u);
}

class FranchiseFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = gLeague;
        gLeague = league();
        setReportPrinter([this](const std::string& file, const std::string& owner) {
            printed_.push_back(fs::path(file).filename().string() + " " + owner);
        });
    }
    void TearDown() override
    {
        setReportPrinter(nullptr);
        gLeague = saved_;
    }
    std::vector<std::string> files() const
    {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(folder_.printables()))
            out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
    hlxtest::ReportFolder folder_;
    LeagueData saved_;
    std::vector<std::string> printed_;
};

TEST_F(FranchiseFiles, TheNameIsTheTeamWithoutBlanksThePartAndTheId)
{
    const struct {
        const char* team;
        int part;
        const char* file;
    } cases[] = {{"Port City Gulls", 2, "PortCityGulls_Post_55.txt"},
                 {"Port City Gulls", 1, "PortCityGulls_Reg_55.txt"},
                 {"../../Up There", 1, ".._.._UpThere_Reg_55.txt"},
                 {"..\\Back\\Slash", 2, ".._Back_Slash_Post_55.txt"},
                 {"..", 1, ".._Reg_55.txt"}};
    for (const auto& c : cases) {
        gLeague.gTeamName.set(1, std::string(c.team));
        EXPECT_EQ(franchiseFileName(c.team, c.part, "55"), c.file);
        EXPECT_EQ(franchiseReportPrint("L", "55", 1, 0, c.part, "FORM2"), 1) << c.team;
        EXPECT_EQ(folder_.report(c.file), franchiseReport(gLeague, "L", "55", 1, c.part)) << c.file;
    }
    // every file inside the folder, Reg and Post apart; none printed
    EXPECT_EQ(files(), (std::vector<std::string>{".._.._UpThere_Reg_55.txt", ".._Back_Slash_Post_55.txt",
                                                 ".._Reg_55.txt", "PortCityGulls_Post_55.txt",
                                                 "PortCityGulls_Reg_55.txt"}));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_.dir.path() / "Leagues" / "Test"), fs::directory_iterator()),
              1);
    EXPECT_TRUE(printed_.empty());
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
    // print flag 1 hands the file to the printer with its owner window
    EXPECT_EQ(franchiseReportPrint("L", "55", 1, 1, 2, "FORM18"), 1);
    EXPECT_EQ(printed_, std::vector<std::string>{".._Post_55.txt FORM18"});
    EXPECT_EQ(franchiseFileName("Gulls", 1, "../55"), "");
}

} // namespace
