// Team logos and badges: accent colours, historical logos by season, league
// and city, and badges rendered offscreen and probed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <QColor>
#include <QImage>

#include "frame/globals.h"
#include "ui/palette.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/testdriver.h"
#include "leaguedata/formats/playerdb_layout.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/playerdb_files.h"
#include "ui/logos.h"
#include "support/tempdir.h"

namespace {

void writePng(const std::filesystem::path& path, int w, int h, QColor c)
{
    std::filesystem::create_directories(path.parent_path());
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    ASSERT_TRUE(img.save(QString::fromStdString(path.string()), "PNG"));
}

// A player-season as the logo lookups read it.
struct Season {
    int league, season, city;
    std::string suffix;
};

class Logos : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedProg = nb_prog_loc;
        nb_prog_loc = dir.str();
        definePalette();
        defineBadgeFont();
    }
    void TearDown() override
    {
        closeReferenceDatabases();
        nb_prog_loc = savedProg;
        kit::test::closeAllForms();
        kit::test::waitIdle();
    }
    // The player databases db1 and db2 of the temp folder with player-seasons
    // 1, 2, ... in their records, opened in place of the data folder's.
    void openPlayerSeasons(const std::vector<Season>& seasons)
    {
        std::string db1, db2;
        for (const Season& s : seasons) {
            std::string text(playerdb::kDb1RecLen, ' ');
            text.replace(static_cast<size_t>(playerdb::kDb1Fields[8].offset), s.suffix.size(), s.suffix);
            db1 += text;
            std::string values(static_cast<size_t>(playerdb::kDb2Stats) * playerdb::kValueRecLen, '\0');
            for (auto [stat, v] : {std::pair{playerdb::kStatLeague, s.league}, std::pair{playerdb::kStatSeason, s.season},
                                   std::pair{playerdb::kStatCity, s.city}})
                for (int b = 0; b < 4; ++b)
                    values[static_cast<size_t>((stat - 1) * playerdb::kValueRecLen + b)] =
                        static_cast<char>((static_cast<uint32_t>(v) >> (8 * b)) & 0xFF);
            db2 += values;
        }
        ASSERT_EQ(gDb1File.open(dir.write("dat/db1_struct.db", db1).string(), RecordFile::Access::Read), 0);
        ASSERT_EQ(gDb2File.open(dir.write("dat/db2_struct.db", db2).string(), RecordFile::Access::Read), 0);
    }
    hlxtest::TempDir dir;
    std::string savedProg;
};

} // namespace

TEST(LogoAccent, TableColoursAndTheDefault)
{
    EXPECT_EQ(logoAccentColor("C:\\hlx\\log\\al\\00-09-1903.png"), kit::rgb(196, 202, 202));
    EXPECT_EQ(gLogoAccent, kit::rgb(196, 202, 202));
    EXPECT_EQ(logoAccentColor("log\\al\\al.PNG"), kit::rgb(196, 202, 202)); // any case
    EXPECT_EQ(logoAccentColor("NL.png"), kit::rgb(180, 191, 196));          // the last entry
    EXPECT_EQ(logoAccentColor("01-37-1985.png"), kit::rgb(238, 226, 192));
    EXPECT_EQ(logoAccentColor("unknown.png"), kit::rgb(35, 48, 58));
    EXPECT_EQ(logoAccentColor(""), kit::rgb(35, 48, 58));
    EXPECT_EQ(logoFileNameOf("  St. Louis Brown's_ #1 "), "St.-Louis-Browns-1.png");
}

TEST_F(Logos, HistoricalLogoByLatestSeasonNotAfterTheKey)
{
    writePng(dir / "log/al/00-09-1903.png", 20, 10, Qt::red);
    writePng(dir / "log/al/00-09-1918.png", 20, 10, Qt::red);
    writePng(dir / "log/al/00-09-1910-BR1.png", 20, 10, Qt::red);
    writePng(dir / "log/al/AL.png", 20, 10, Qt::red);
    int flag = 7;
    EXPECT_EQ(historicalLogoFile(0, "1915,AL,09", &flag), nb_prog_loc + "log\\al\\00-09-1903.png");
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(historicalLogoFile(0, "1925,0,9"), nb_prog_loc + "log\\al\\00-09-1918.png");
    EXPECT_EQ(historicalLogoFile(0, "1902,AL,09", &flag), nb_prog_loc + "log\\al\\AL.png");
    EXPECT_EQ(flag, -1);
    // the player databases: a player with the suffix finds only suffixed
    // files; without a key the player-season's league, season and city count
    openPlayerSeasons({{0, 1915, 9, "br1"}, {0, 1909, 9, ""}});
    EXPECT_EQ(historicalLogoFile(1, "1915,AL,09"), nb_prog_loc + "log\\al\\00-09-1910-BR1.png");
    EXPECT_EQ(historicalLogoFile(2, ""), nb_prog_loc + "log\\al\\00-09-1903.png");
    EXPECT_EQ(historicalLogoFile(0, "1870,AL,09"), "");
    EXPECT_EQ(historicalLogoFile(0, ""), "");
}

TEST_F(Logos, BadgeWithoutLogoShowsInitialsOnColour526)
{
    kit::setCallbacks({});
    kit::formCreate("FORM21", "Team", 0, 0, 40, 20);
    ASSERT_TRUE(kit::controlCreate("FORM21", 200, kit::ControlKind::Canvas, "", 1, 1, 25, 6.25)); // 200 x 100
    drawLogoBadge("FORM21", 200, "", "The Kansas City Monarchs");
    kit::test::waitIdle();
    EXPECT_EQ(kit::canvasPixel("FORM21", 200, 0, 50), kit::colorValue(721));
    EXPECT_EQ(kit::canvasPixel("FORM21", 200, 1, 50), kit::colorValue(704));
    EXPECT_EQ(kit::canvasPixel("FORM21", 200, 6, 6), kit::colorValue(526));
    // the initials "KCM" in colour 704 somewhere across the middle
    int lettering = 0;
    for (int x = 20; x < 180; ++x)
        if (kit::canvasPixel("FORM21", 200, x, 50) == kit::colorValue(704))
            ++lettering;
    EXPECT_GT(lettering, 5);
}

TEST_F(Logos, BadgeInitialsFitWholeHoweverSmallTheBadge)
{
    // the replay viewer's small visitor badge is 8 x 2 units; the box score's 25 x 6.25
    const struct {
        double width, height;
        const char* team;
    } cases[] = {{8, 2, "Bay City Blue Sox"}, {25, 6.25, "The Kansas City Monarchs"}, {4, 1.5, "Walla Walla"}};
    kit::setCallbacks({});
    kit::test::recordDrawnTexts(true);
    kit::formCreate("FORM21", "Team", 0, 0, 40, 20);
    int control = 200;
    double row = 1; // the badges one under another
    for (const auto& c : cases) {
        ASSERT_TRUE(kit::controlCreate("FORM21", control, kit::ControlKind::Canvas, "", 1, row, c.width, c.height));
        drawLogoBadge("FORM21", control, "", c.team);
        row += c.height + 1;
        ++control;
    }
    kit::test::waitIdle();
    for (const kit::test::LayoutProblem& p : kit::test::layoutCheck("FORM21"))
        ADD_FAILURE() << kit::test::layoutProblemLine("FORM21", p);
    kit::test::recordDrawnTexts(false);
    // the badge font is the large one again for the next badge
    kit::formCreate("FORM22", "Team", 0, 0, 40, 20);
    ASSERT_TRUE(kit::controlCreate("FORM22", 200, kit::ControlKind::Canvas, "", 1, 1, 25, 6.25));
    int tw = 0, th = 0;
    kit::canvasDraw("FORM22", 200, [&](kit::Surface& s) { s.textSize("KCM", 799, tw, th); });
    kit::test::waitIdle();
    EXPECT_GT(th, 32);
}

TEST_F(Logos, FittedLogoSitsOnItsAccentColour)
{
    writePng(dir / "log/al/00-09-1903.png", 200, 100, QColor(20, 40, 160));
    kit::setCallbacks({});
    kit::formCreate("FORM21", "Team", 0, 0, 40, 20);
    ASSERT_TRUE(kit::controlCreate("FORM21", 201, kit::ControlKind::Canvas, "", 1, 1, 25, 6.25)); // 200 x 100
    drawLogoBadge("FORM21", 201, nb_prog_loc + "log\\al\\00-09-1903.png", "New York");
    kit::test::waitIdle();
    // margin 8 + 4 = 12: the logo fits 176 x 76 at 12 pixels from the top
    const kit::Colour accent = kit::rgb(196, 202, 202);
    EXPECT_EQ(kit::canvasPixel("FORM21", 201, 100, 6), accent);
    EXPECT_EQ(kit::canvasPixel("FORM21", 201, 100, 50), kit::rgb(20, 40, 160));
    EXPECT_EQ(kit::canvasPixel("FORM21", 201, 100, 94), accent);
    EXPECT_EQ(kit::canvasPixel("FORM21", 201, 0, 0), kit::colorValue(721));
}

TEST_F(Logos, OwnersLogoIsFoundUnderADataFolderWithBlanksInItsPath)
{
    hlxtest::TempDir tmp;
    const std::string savedData = nb_data_loc, savedDir = gLeagueDir;
    const int savedTeams = gLeague.gNumTeams;
    const std::string savedName = gLeague.gTeamName.value(1);
    nb_data_loc = (tmp / "My League Data").string() + "/";
    gLeagueDir = "Leagues\\Deadball\\";
    gLeague.gNumTeams = 1;
    gLeague.gTeamName.set(1, std::string("St Louis Browns"));
    std::string file = logoFileNameOf("St Louis Browns");
    std::replace(file.begin(), file.end(), ' ', '-');
    writePng(tmp / "My League Data" / "Leagues" / "Deadball" / "Archive" / file, 8, 8, QColor(10, 20, 30));

    std::string found = teamLogoFile(1);
    EXPECT_NE(found.find("My League Data"), std::string::npos) << found;
    EXPECT_NE(found.find(file), std::string::npos) << found;

    nb_data_loc = savedData;
    gLeagueDir = savedDir;
    gLeague.gNumTeams = savedTeams;
    gLeague.gTeamName.set(1, savedName);
}

// Team names that would lead the archive lookup out of the Archive folder (the
// first is an input the fuzz target found): a picture there is never taken.
TEST_F(Logos, TeamNameNeverLeadsOutOfTheArchive)
{
    hlxtest::TempDir tmp;
    const std::string savedData = nb_data_loc, savedDir = gLeagueDir;
    const int savedTeams = gLeague.gNumTeams;
    const std::string savedName = gLeague.gTeamName.value(1);
    nb_data_loc = tmp.str();
    gLeagueDir = "Leagues\\Deadball\\";
    gLeague.gNumTeams = 1;
    writePng(tmp / "Leagues" / "Deadball" / "outside.png", 8, 8, QColor(10, 20, 30));
    writePng(tmp / "Leagues" / "Deadball" / "Archive" / "inside.png", 8, 8, QColor(10, 20, 30));
    writePng(tmp / "stray.png", 8, 8, QColor(10, 20, 30));

    for (const std::string& name : {std::string("..\\outside"), std::string("../outside"),
                                    std::string("..\\..\\..\\stray"), std::string("x/../inside")}) {
        gLeague.gTeamName.set(1, name);
        EXPECT_EQ(teamLogoFile(1), "") << name;
    }
    gLeague.gTeamName.set(1, std::string("inside"));
    EXPECT_NE(teamLogoFile(1).find("inside.png"), std::string::npos);

    nb_data_loc = savedData;
    gLeagueDir = savedDir;
    gLeague.gNumTeams = savedTeams;
    gLeague.gTeamName.set(1, savedName);
}
