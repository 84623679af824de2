// The settings store over real files in a temporary data folder.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "frame/settings.h"
#include "support/programenv.h"
#include "kit/msgbox.h"
#include "platform/critical.h"
#include "support/wait.h"

namespace {

using hlxtest::readFile;

// The default lines of the two files as the program ships them, in list
// order; the window sizes and the panel place are those of the form limits
// 260 x 72 that the fixture sets, the update host the shipped defaults file's.
const std::vector<std::string> kProgramDefaults = {
    "[INSTALLCODE]=", "[FTPPORT]=21", "[FTPTIMEOUT]=5000", "[FTPDOMAIN]=ftp.halcyrasim.com",
    "[FTPCONNECTION]=Generic Access", "[FTPUSER]=Generic", "[DISHOME]= 260 x  72", "[DISHOMELOC]=0,0",
    "[DISPARKS]= 260 x  72", "[DISPARKSLOC]=0,0", "[DISMANAGER]= 260 x  72", "[DISMANAGERLOC]=0,0",
    "[DISREPORTS]= 260 x  72", "[DISREPORTSLOC]=0,0", "[DISDATABASE]= 260 x  72", "[DISDATABASELOC]=0,0",
    "[DISBOX]= 260 x  72", "[DISBOXLOC]=0,0", "[DISSCOREBOARD]=25,45", "[DISSCOREBOARDAUTO]=Disabled",
    "[DISSCOREBOARDLOC]=23,10", "[DISREPLAY]= 260 x  72", "[DISREPLAYLOC]=0,0", "[DISCUSTOMPANELLOC]= 119,010",
    "[DISHOMETAB]=Upcoming Events", "[DISHOMEROTATOR]=Fade", "[DISPOINTER]=Software Defaults",
    "[DISIMAGE1]=ai_stadium_1.jpg", "[CUSTOMIMAGE1]=(None)", "[DISTOOLBARSTATE]=Disabled",
    "[DISTOOLTIPSTATE]=Enabled", "[DISTRANSITION]=Yes", "[DISTRANSPEED]=1", "[TSCAN]=5 minutes",
    "[DBSHOWDEPTH]=Qualifying Seasons Only", "[DISTEST]=Testing", "[LVROWBG1]=&HF4FBFF", "[LVROWBG2]=&HFFF4F4",
    "[LVROWFG1]=&H000000", "[LVROWFG2]=&H000000", "[LVROWHLFG]=&H803E02", "[LVROWHLBG]=&HE2E2E2",
    "[LVBORDER]=&HDEE1E4", "[LVBORDERSTYLE]=Single", "[LVEMPH1BG]=&HF1E8E4", "[LVEMPH1FG]=&H000000",
    "[LVEMPH2BG]=&HD9FFFF", "[LVEMPH2FG]=&H000000", "[LVEMPH3BG]=&HDFDFFF", "[LVEMPH3FG]=&H000000",
    "[LVEMPH4BG]=&HE8F9EB", "[LVEMPH4FG]=&H000000", "[LVFONT]=Calibri,12,L+V,0"};

const std::vector<std::string> kLeagueDefaults = {
    "[TMBGCOL1]=&H5A3E25", "[TMBGCOL2]=&H6D614B", "[TMTRACK1]=&H9A8663", "[TMTRACK2]=&HD8D2CD",
    "[ARCHREPLAY]=0 - No", "[AUTOOFFERS]=1 - Yes", "[ROTATORCONTENT]=My Games Only", "[THEMES]=Default",
    "[PRINTABLES]=0 - No", "[HEADER]=hlx_header_black.bmp", "[LOCCUSTOMIMAGE1]=(None)",
    "[TMFONT]=Impossible - 500", "[TMFONTSIZE]=22", "[TMSUFFIX]=Dozidevo Club", "[TMCASE]=Upper",
    "[THEMEVERSION]=1.0"};

class Settings : public ::testing::Test {
protected:
    void SetUp() override
    {
        nb_data_loc = env.dataFolder();
        std::filesystem::create_directories(env.dir.path() / "data");
        gLeagueDir = "";
        setSettingsBoxAllowed(nullptr);
    }
    void TearDown() override { setSettingsBoxAllowed(nullptr); setSettingsLockWait(10000); }

    std::filesystem::path fileG() const { return env.dir.path() / "data" / "settings.hlx"; }

    static std::string lines(const std::vector<std::string>& v, size_t from = 0, size_t to = std::string::npos)
    {
        std::string out;
        for (size_t i = from; i < v.size() && i < to; ++i)
            out += v[i] + "\r\n";
        return out;
    }
    void writeG(const std::string& text) const { env.dir.write("data/settings.hlx", text); }

    hlxtest::ProgramEnv env;
};

TEST_F(Settings, FreshProgramFileHoldsTheDefaultLinesInListOrder)
{
    EXPECT_EQ(settings("[DISPOINTER]", "", "G", 0), "Software Defaults");
    ASSERT_EQ(kProgramDefaults.size(), 53u);
    EXPECT_EQ(settingsDefaults("G"), kProgramDefaults);
    EXPECT_EQ(readFile(fileG()), lines(kProgramDefaults));
    ASSERT_EQ(kLeagueDefaults.size(), 16u);
    EXPECT_EQ(settingsDefaults("L"), kLeagueDefaults);
}

TEST_F(Settings, StartingAfreshLeavesAFreshFileAndReplacesAnyOther)
{
    std::vector<std::string> fresh = kProgramDefaults;
    fresh[0] = "[INSTALLCODE]=Not Yet Entered";
    const std::string freshText = lines(fresh);
    // none, another owner's settings, a fresh file with a stray line
    for (const std::string& before : {std::string(), std::string("[INSTALLCODE]=1234\r\n[FTPPORT]=2121\r\n"),
                                      freshText + "[DISTEST]=Other\r\n"}) {
        std::filesystem::remove(fileG());
        if (!before.empty())
            writeG(before);
        ASSERT_TRUE(settingsStartAfresh("[INSTALLCODE]", "Not Yet Entered")) << before;
        EXPECT_EQ(readFile(fileG()), freshText) << before;
    }
    // a file that is fresh already is not written again
    const auto stamp = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    std::filesystem::last_write_time(fileG(), stamp);
    ASSERT_TRUE(settingsStartAfresh("[INSTALLCODE]", "Not Yet Entered"));
    EXPECT_EQ(std::filesystem::last_write_time(fileG()), stamp);
    EXPECT_EQ(readFile(fileG()), freshText);
}

TEST_F(Settings, WindowSizeAndPanelDefaultsFollowTheFormLimits)
{
    struct Case {
        float w, h;
        const char* size;
        const char* panel;
    } cases[] = {{260, 72, " 260 x  72", " 119,010"}, {170.75f, 47.5f, " 170.75 x  47.5", " 74,010"}};
    for (const Case& c : cases) {
        gFormMaxW = c.w;
        gFormMaxH = c.h;
        EXPECT_EQ(settings("[DISHOME]|[DISCUSTOMPANELLOC]", "", "G", 0), std::string(c.size) + "|" + c.panel);
        std::filesystem::remove(fileG());
        const std::vector<std::string> d = settingsDefaults("G");
        EXPECT_EQ(d[6], std::string("[DISHOME]=") + c.size);
        EXPECT_EQ(d[23], std::string("[DISCUSTOMPANELLOC]=") + c.panel);
    }
}

TEST_F(Settings, ReadOfThreeKeysSkipsTheKeyNoLineHolds)
{
    writeG("[DISPOINTER]=Windows Defaults\r\n[DISTRANSPEED]=3\r\n");
    // the file is shorter than the default list: defaults fill the rest, but
    // [NOSUCHKEY] is held by no line at all
    EXPECT_EQ(settings("[DISPOINTER]|[NOSUCHKEY]|[DISTRANSPEED]", "", "G", 0), "Windows Defaults|3");
}

TEST_F(Settings, ReadWhoseLastValueIsEmptyEndsWithoutBar)
{
    EXPECT_EQ(settings("[FTPPORT]|[INSTALLCODE]", "", "G", 0), "21");
}

TEST_F(Settings, ValueHoldingEqualsIsReturnedWhole)
{
    settings("", "", "G", 0);
    settings("[DISIMAGE1]", "a=b=c", "G", 0);
    EXPECT_EQ(settings("[DISIMAGE1]", "", "G", 0), "a=b=c");
}

TEST_F(Settings, WriteOfAKeyNoLineHoldsLeavesTheContent)
{
    settings("", "", "G", 0);
    const std::string before = readFile(fileG());
    settings("[NOSUCHKEY]", "1", "G", 0);
    EXPECT_EQ(readFile(fileG()), before);
    EXPECT_EQ(settings("[NOSUCHKEY]", "", "G", 0), "");
}

TEST_F(Settings, WriteWithEmptyValueIsARead)
{
    settings("", "", "G", 0);
    const std::string before = readFile(fileG());
    EXPECT_EQ(settings("[DISTRANSPEED]", "", "G", 0), "1");
    EXPECT_EQ(readFile(fileG()), before);
}

TEST_F(Settings, KeyNeverMatchesALongerKey)
{
    settings("[DISHOME]", "100.00x050.00", "G", 0);
    EXPECT_EQ(settings("[DISHOMELOC]", "", "G", 0), "0,0");
    EXPECT_EQ(settings("[DISHOME]", "", "G", 0), "100.00x050.00");
}

TEST_F(Settings, IdenticalLinesCollapseAndSameKeyLinesWithOtherValuesStay)
{
    std::vector<std::string> d = kProgramDefaults;
    d.insert(d.begin() + 5, "[DISTRANSPEED]=1");   // identical to the default line: goes
    d.insert(d.begin() + 2, "[DISPOINTER]=Windows Defaults"); // same key, other value: stays
    writeG(lines(d));
    EXPECT_EQ(settings("[DISTRANSPEED]", "", "G", 0), "1");
    EXPECT_EQ(settings("[DISPOINTER]", "", "G", 0), "Windows Defaults|Software Defaults");
    std::string text = readFile(fileG());
    EXPECT_EQ(text.find("[DISTRANSPEED]=1"), text.rfind("[DISTRANSPEED]=1"));
    settings("[DISPOINTER]", "Windows Defaults", "G", 0); // a write changes both lines
    text = readFile(fileG());
    size_t first = text.find("[DISPOINTER]=Windows Defaults\r\n");
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(text.find("[DISPOINTER]=Windows Defaults\r\n", first + 1), std::string::npos);
    EXPECT_EQ(text.find("[DISPOINTER]=Software Defaults"), std::string::npos);
    // now identical, the second goes at the next call
    EXPECT_EQ(settings("[DISPOINTER]", "", "G", 0), "Windows Defaults");
}

TEST_F(Settings, FileOfMoreThanHundredLinesIsCutToItsFirstHundred)
{
    std::vector<std::string> v = kProgramDefaults;
    for (int i = 54; i <= 120; ++i)
        v.push_back("[EXTRA" + std::to_string(i) + "]=" + std::to_string(i));
    writeG(lines(v));
    EXPECT_EQ(settings("[EXTRA120]", "", "G", 0), "");
    EXPECT_EQ(readFile(fileG()), lines(v, 0, 100));
}

TEST_F(Settings, ShortFileGetsTheRemainingDefaultsAtTheNextWrite)
{
    const std::vector<std::string>& d = kProgramDefaults;
    writeG(lines(d, 0, 20));
    EXPECT_EQ(settings("[LVFONT]", "", "G", 0), "Calibri,12,L+V,0");
    EXPECT_EQ(readFile(fileG()), lines(d, 0, 20)) << "a read does not rewrite";
    settings("[FTPPORT]", "2121", "G", 0);
    std::vector<std::string> expected = d;
    expected[1] = "[FTPPORT]=2121";
    EXPECT_EQ(readFile(fileG()), lines(expected));
}

TEST_F(Settings, ShortFileDoesNotGetASecondLineOfAKeyItHolds)
{
    std::vector<std::string> v = kProgramDefaults;
    v.erase(v.begin() + 3);                      // one line fewer than the defaults
    v[10] = "[LVFONT]=DejaVu Sans,11,L+V,0";         // the owner's font, out of list order
    v.pop_back();                                // the default [LVFONT] line at the end
    writeG(lines(v));
    EXPECT_EQ(settings("[LVFONT]", "", "G", 0), "DejaVu Sans,11,L+V,0");
    settings("[FTPPORT]", "21", "G", 0);
    EXPECT_EQ(settings("[LVFONT]", "", "G", 0), "DejaVu Sans,11,L+V,0");
}

TEST_F(Settings, DefaultsPassInsertsMissingKeysAtTheTopInReverseListOrder)
{
    std::vector<std::string> d = kProgramDefaults;
    std::vector<std::string> v(d.begin(), d.end());
    v.erase(v.begin() + 30); // [DISTOOLTIPSTATE]
    v.erase(v.begin() + 26); // [DISPOINTER]
    // 100 lines, so that nothing comes back from the default list by position
    for (int i = static_cast<int>(v.size()) + 1; i <= 100; ++i)
        v.push_back("[PAD" + std::to_string(i) + "]=x");
    writeG(lines(v));
    settings("", "", "G", 1);
    std::vector<std::string> expected = {d[30], d[26]};
    expected.insert(expected.end(), v.begin(), v.end() - 2); // two lines pushed off the end
    EXPECT_EQ(readFile(fileG()), lines(expected));
}

TEST_F(Settings, LeagueScopeKeepsItsOwnFileInTheLeagueFolder)
{
    std::filesystem::create_directories(env.dir.path() / "data" / "Leagues" / "ALPHA");
    gLeagueDir = "Leagues\\ALPHA\\";
    EXPECT_EQ(settings("[]", "", "L", 0), "");
    const std::filesystem::path league = env.dir.path() / "data" / "Leagues" / "ALPHA" / "settings.hlx";
    EXPECT_EQ(readFile(league), lines(kLeagueDefaults));
    settings("[TMSUFFIX]", "Nine", "L", 0);
    EXPECT_EQ(settings("[TMSUFFIX]|[AUTOOFFERS]", "", "L", 0), "Nine|1 - Yes");
    EXPECT_FALSE(std::filesystem::exists(fileG()));
    EXPECT_EQ(settings("[TMSUFFIX]", "", "X", 0), "");
}

TEST_F(Settings, LeagueFolderOutsideTheDataFolderIsNotTouched)
{
    gLeagueDir = "..\\..\\outside\\";
    EXPECT_EQ(settings("[TMSUFFIX]", "", "L", 0), "Dozidevo Club");
    EXPECT_FALSE(std::filesystem::exists(env.dir.path() / "outside" / "settings.hlx"));
}

TEST_F(Settings, LineBreakInAValueDoesNotStartALineOfItsOwn)
{
    settings("[DISIMAGE1]", "a.jpg\r\n[INSTALLCODE]=stolen", "G", 0);
    EXPECT_EQ(settings("[INSTALLCODE]", "", "G", 0), "");
    EXPECT_EQ(settings("[DISIMAGE1]", "", "G", 0), "a.jpg[INSTALLCODE]=stolen");
}

TEST_F(Settings, EmptyKeyWritesNothing)
{
    settings("", "", "G", 0);
    const std::string before = readFile(fileG());
    settings("", "x", "G", 0);
    EXPECT_EQ(readFile(fileG()), before);
}

TEST_F(Settings, FailedWriteShowsItsBoxOnlyWithALeagueInstalled)
{
    gLeagueDir = "Leagues\\MISSING\\"; // no such folder: the league file cannot be written
    settings("[TMSUFFIX]", "Nine", "L", 0);
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
    setSettingsBoxAllowed([] { return true; });
    kit::test::scriptAnswer("OK");
    settings("[TMSUFFIX]", "Nine", "L", 0);
    auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Error Message");
    EXPECT_EQ(boxes[0].text, "Error  75 in settings().");
    // the section was left: the next call goes through
    EXPECT_EQ(settings("[FTPPORT]", "", "G", 0), "21");
}

TEST_F(Settings, RefusedCriticalSectionMakesAReadEmpty)
{
    settings("", "", "G", 0);
    std::atomic<bool> held{false}, release{false};
    std::thread other([&] {
        criticalEnter(2);
        held = true;
        hlxtest::waitFor([&] { return release.load(); }, std::chrono::seconds(20), hlxtest::Pump::None,
                         std::chrono::milliseconds(1));
        criticalLeave(2);
    });
    EXPECT_TRUE(hlxtest::waitFor([&] { return held.load(); }, std::chrono::seconds(20), hlxtest::Pump::None,
                                 std::chrono::milliseconds(1)));
    setSettingsLockWait(20);
    const long refusedBefore = criticalRefusals(2);
    EXPECT_EQ(settings("[FTPPORT]", "", "G", 0), "");
    EXPECT_GT(criticalRefusals(2), refusedBefore) << "the read never met the held section";
    release = true;
    other.join();
    EXPECT_EQ(settings("[FTPPORT]", "", "G", 0), "21");
}

TEST_F(Settings, NoDataFolderReadsAndWritesNothing)
{
    nb_data_loc = "";
    EXPECT_EQ(settings("[FTPPORT]", "", "G", 0), "21");
    EXPECT_FALSE(std::filesystem::exists("settings.hlx"));
}

} // namespace
