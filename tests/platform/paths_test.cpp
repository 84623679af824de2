#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/paths.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;

namespace {

TEST(Paths, ComponentFoundCaseInsensitivelyWhenExactIsMissing)
{
    hlxtest::TempDir tmp;
    fs::path stored = tmp.write("Leagues/Deadball/Archive/Box_1.csv", "x");
    fs::path p = resolvePath(tmp.str(), "Leagues\\Deadball\\ARCHIVE\\Box_1.csv");
    EXPECT_EQ(p, stored);
    EXPECT_EQ(resolvePath(tmp.str(), "LEAGUES\\deadball\\archive\\BOX_1.CSV"), stored);
}

TEST(Paths, ExactNameWinsOverOtherSpellings)
{
    hlxtest::TempDir tmp;
    tmp.write("dat/Climate.csv", "a");
    fs::path exact = tmp.write("dat/climate.csv", "b");
    EXPECT_EQ(resolvePath(tmp.str(), "dat\\climate.csv"), exact);
}

TEST(Paths, MissingComponentsKeepTheProgramsSpelling)
{
    hlxtest::TempDir tmp;
    fs::create_directories(tmp / "Leagues" / "Deadball");
    fs::path p = resolvePath(tmp.str(), "LEAGUES\\Deadball\\Printables\\Team.txt");
    EXPECT_EQ(p, tmp.path() / "Leagues" / "Deadball" / "Printables" / "Team.txt");
}

// A file looked up in a folder spelt as stored: found whatever its letter
// case, or, when there is none, named as the program spells it.
TEST(Paths, FileInAFolderSpeltAsStored)
{
    hlxtest::TempDir tmp;
    fs::path stored = tmp.write("Leagues/Deadball/REMNANT.orf", "x");
    EXPECT_EQ(resolvePath(tmp.str(), "Leagues\\Deadball\\Remnant.ORF"), stored);
    EXPECT_EQ(resolvePath(tmp.str(), "Leagues\\Deadball\\REMNANT_BUF.ORF"),
              tmp.path() / "Leagues" / "Deadball" / "REMNANT_BUF.ORF");
    EXPECT_EQ(resolvePath(tmp.str(), "Leagues\\Deadball"), tmp.path() / "Leagues" / "Deadball");
}

TEST(Paths, WholeProgramTextWithNativeDataFolder)
{
    hlxtest::TempDir tmp;
    fs::path stored = tmp.write("Leagues/Deadball/Bay City.orf", "x");
    std::string dataLoc = tmp.str(); // native folder ending in a separator
    EXPECT_EQ(nativePath(dataLoc + "Leagues\\deadball\\BAY CITY.orf"), stored);
    std::string backslashed = tmp.path().string() + "\\";
    EXPECT_EQ(nativePath(backslashed + "Leagues\\Deadball\\Bay City.orf"), stored);
}

TEST(Paths, OutsideNamesStayInsideTheirFolder)
{
    hlxtest::TempDir tmp;
    EXPECT_FALSE(resolveInside(tmp.str(), "..\\..\\etc\\passwd").has_value());
    EXPECT_FALSE(resolveInside(tmp.str(), "/etc/passwd").has_value());
    EXPECT_FALSE(resolveInside(tmp.str(), "C:\\Windows").has_value());
    EXPECT_FALSE(resolveInside(tmp.str(), "a\\..\\..\\b").has_value());
    ASSERT_TRUE(resolveInside(tmp.str(), "Leagues\\x\\..\\y").has_value());
    EXPECT_EQ(*resolveInside(tmp.str(), "Leagues\\Deadball"), tmp.path() / "Leagues" / "Deadball");
}

// The files of one folder read by name find what resolvePath finds for
// folder + name: as spelt, in another letter case (the exact spelling first,
// then the first in name order), in a folder itself spelt otherwise, or no
// file (ENOENT); a folder is no file to read.
TEST(FolderFiles, ReadsWhatResolvePathFinds)
{
    hlxtest::TempDir tmp;
    tmp.write("Leagues/Deadball/Bay City.orf", "team");
    tmp.write("Leagues/Deadball/Remnant.orf", "upper first");
    tmp.write("Leagues/Deadball/remnant.orf", "lower");
    tmp.write("Leagues/Deadball/rEMNANT_BUF.orf", "backup");
    fs::create_directories(tmp / "Leagues" / "Deadball" / "Archive");
    struct Case {
        const char* folder;
        const char* name;
        int error;
        const char* bytes;
    };
    const Case cases[] = {
        {"Leagues\\Deadball\\", "Bay City.orf", 0, "team"},
        {"Leagues\\Deadball\\", "remnant.orf", 0, "lower"},
        {"Leagues\\Deadball\\", "REMNANT.ORF", 0, "upper first"},
        {"Leagues\\Deadball\\", "REMNANT_BUF.ORF", 0, "backup"},
        {"Leagues\\Deadball\\", "Remnant_Missing.orf", ENOENT, ""},
        {"LEAGUES\\deadball\\", "BAY CITY.ORF", 0, "team"},
        {"Leagues\\Deadball", "Bay City.orf", 0, "team"},
        {"Leagues\\Missing\\", "Bay City.orf", ENOENT, ""},
        {"Leagues\\Deadball\\", "archive", EISDIR, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.folder) + c.name);
        for (bool listedBefore : {false, true}) {
            FolderFiles files(tmp.str(), c.folder);
            std::string bytes = "before";
            if (listedBefore) // a name not there as spelt lists the folder first
                files.read("Not There.orf", bytes);
            EXPECT_EQ(files.read(c.name, bytes), c.error);
            EXPECT_EQ(bytes, c.bytes);
            if (c.error == 0) {
                EXPECT_EQ(bytes, hlxtest::readFile(resolvePath(tmp.str(), std::string(c.folder) + "\\" + c.name)));
            }
        }
    }
}

// A folder whose entries fill many blocks of the listing: a name in another
// letter case is found wherever it lies among them, and a name that is not
// there in any case is missing.
TEST(FolderFiles, FindsANameAmongManyEntries)
{
    hlxtest::TempDir tmp;
    for (int i = 0; i < 600; ++i)
        tmp.write("Leagues/Big/" + std::string(200, 'a' + static_cast<char>(i % 26)) + std::to_string(i) + ".txt", "");
    tmp.write("Leagues/Big/zzz-remnant.orf", "last in name order");
    FolderFiles files(tmp.str(), "Leagues\\Big\\");
    std::string bytes;
    EXPECT_EQ(files.read("ZZZ-REMNANT.ORF", bytes), 0);
    EXPECT_EQ(bytes, "last in name order");
    EXPECT_EQ(files.read("REMNANT_BUF.ORF", bytes), ENOENT);
    EXPECT_EQ(bytes, "");
}

// A folder unchanged for a while has its listing kept: a name added in
// another spelling afterwards is still found, and a name removed is gone.
TEST(FolderFiles, AKeptListingFollowsItsFolder)
{
    hlxtest::TempDir tmp;
    tmp.write("Leagues/Old/team.orf", "team");
    tmp.write("Leagues/Old/gone.orf", "soon gone");
    const fs::path folder = tmp / "Leagues" / "Old";
    // the folder's last change two seconds behind the clock, so that its
    // listing is kept
    for (;;) {
        struct stat st {};
        ASSERT_EQ(::stat(folder.c_str(), &st), 0);
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME, &now);
        if (now.tv_sec - std::max(st.st_mtim.tv_sec, st.st_ctim.tv_sec) >= 3)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    std::string bytes;
    EXPECT_EQ(FolderFiles(tmp.str(), "Leagues\\Old\\").read("REMNANT.ORF", bytes), ENOENT);
    EXPECT_EQ(FolderFiles(tmp.str(), "Leagues\\Old\\").read("GONE.ORF", bytes), 0);
    tmp.write("Leagues/Old/remnant.orf", "cluster");
    fs::remove(folder / "gone.orf");
    EXPECT_EQ(FolderFiles(tmp.str(), "Leagues\\Old\\").read("REMNANT.ORF", bytes), 0);
    EXPECT_EQ(bytes, "cluster");
    EXPECT_EQ(FolderFiles(tmp.str(), "Leagues\\Old\\").read("GONE.ORF", bytes), ENOENT);
}

// League aliases, logo, archive and banner file names from the server: one
// check for every name that becomes a file or folder.
TEST(SafeFileComponent, OnlyOneNameDirectlyInsideItsFolderPasses)
{
    struct Case {
        std::string name;
        bool safe;
    };
    const Case cases[] = {
        {"Alpha", true},          {"Federal 1914", true},       {"O'Brien Loop", true},   {"..Alpha", true},
        {"tigers.png", true},     {"Tigers Logo.PNG", true},    {"..png", true},          {"25_113_Alpha.zip", true},
        {"Box_25_113.csv", true}, {"", false},                  {"   ", false},           {".", false},
        {"..", false},            {"../Alpha", false},          {"../evil.png", false},   {"a/b", false},
        {"a\\b", false},          {"C:", false},                {"c:x.png", false},       {"a|b", false},
        {"a*", false},            {"a?b", false},               {"a<b", false},           {"a>b", false},
        {"a\"b", false},          {"Alpha.", false},            {"Alpha ", false},        {std::string("a\nb"), false},
        {std::string("a\rb"), false}, {std::string("a\x7f" "b"), false}, {std::string("a\0b", 3), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isSafeFileComponent(c.name), c.safe) << "[" << c.name << "]";
}

TEST(SafeFileComponent, AFragmentOfANameHoldsNoSeparatorNorParentStep)
{
    struct Case {
        std::string fragment;
        bool safe;
    };
    const Case cases[] = {{"2027.120", true}, {"", true},        {"25_113", true}, {"a..b", false}, {"..", false},
                          {"a/b", false},     {"a\\b", false},   {"c:", false},    {"a*b", false},  {"a\tb", false}};
    for (const Case& c : cases)
        EXPECT_EQ(isSafeFileNameFragment(c.fragment), c.safe) << "[" << c.fragment << "]";
}

} // namespace
