// Program start-up over a key store, runtime folder and data folder of the
// test's own; the steps of the other layers are left out here
// (startup_app_test runs the whole program).
#include <gtest/gtest.h>

#include <QFont>
#include <QStringList>
#include <fontconfig/fontconfig.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <thread>
#include <sys/file.h>
#include <sys/stat.h>

#include "frame/admin.h"
#include "frame/message.h"
#include "frame/dispatch.h"
#include "app/fontsetup.h"
#include "frame/glossary.h"
#include "app/startup_fixture.h"
#include "kit/dialogs.h"
#include "kit/fonts.h"
#include "kit/msgbox.h"
#include "platform/desktop.h"
#include "platform/registry.h"
#include "platform/sqlpool.h"
#include "app/startup.h"

namespace {

using hlxtest::readFile;

TEST(ScreenLimits, WorkAreaInKitUnitsAtMost260By72)
{
    struct Case {
        int right, bottom, menu;
        float maxW, maxH, workW, workH;
    } cases[] = {
        {3000, 2000, 20, 260, 72, 375, 123.75f},
        {1366, 728, 16, 170.75f, 45.5f, 170.75f, 44.5f},
        {2080, 1152, 0, 260, 72, 260, 72},
    };
    for (const Case& c : cases) {
        ScreenLimits s = screenLimits(c.right, c.bottom, c.menu);
        EXPECT_FLOAT_EQ(s.maxW, c.maxW) << c.right;
        EXPECT_FLOAT_EQ(s.maxH, c.maxH) << c.bottom;
        EXPECT_FLOAT_EQ(s.workW, c.workW);
        EXPECT_FLOAT_EQ(s.workH, c.workH);
    }
}

TEST(ListFonts, FaceAndSizeOfTheSettingOrArialTen)
{
    struct Case {
        const char* value;
        const char* face;
        double points;
    } cases[] = {{"Calibri,12,L+V,0", "Calibri", 12}, {"Calibri", "Arial", 10}, {"", "Arial", 10},
                 {"DejaVu Sans,10.5,L", "DejaVu Sans", 10}, {"Carlito,11.5", "Carlito", 12}};
    for (const Case& c : cases) {
        listFontsDefine(c.value);
        EXPECT_EQ(kit::fontFace(15), c.face) << c.value;
        EXPECT_EQ(kit::fontFace(17), c.face);
        EXPECT_DOUBLE_EQ(kit::fontPoints(15), c.points);
        EXPECT_DOUBLE_EQ(kit::fontPoints(16), c.points + 1);
        EXPECT_DOUBLE_EQ(kit::fontPoints(17), c.points + 1.25);
        EXPECT_EQ(gListFont, 15);
        EXPECT_EQ(gListFontSet, 1);
    }
}

TEST(ProgramFonts, EachFaceIsInstalledUnderItsOwnName)
{
    hlxtest::StartupEnv env;
    nb_data_loc = env.dataFolder();
    programFontsInstall("");
    const std::string faces = installedFontFaceText();
    for (const ProgramFont& f : kProgramFonts)
        EXPECT_NE(faces.find(std::string(f.face) + "|"), std::string::npos) << f.face;
    // with the sign face present, nothing more is installed
    EXPECT_EQ(programFontsInstall(faces), 0);
}

// A stand-in among the system's fonts is known by its family without being
// read again; any other file is not a system font.
TEST(ProgramFonts, SystemStandInIsKnownByItsFamily)
{
    const std::string mono = freeFontFile("DejaVuSansMono-Bold.ttf");
    ASSERT_FALSE(mono.empty());
    const std::vector<std::string> families = systemFontFamilies(mono);
    ASSERT_FALSE(families.empty());
    EXPECT_EQ(families.front(), "DejaVu Sans Mono");
    hlxtest::StartupEnv env;
    const std::filesystem::path copy = env.dir.path() / "DejaVuSansMono-Bold.ttf";
    std::filesystem::copy_file(mono, copy);
    EXPECT_TRUE(systemFontFamilies(copy.string()).empty()) << "a copy outside the font folders";
    EXPECT_TRUE(systemFontFamilies("").empty());
}

// The configuration the program loads matches every request as the font
// library's own start would: the same file, with the same drawing settings.
TEST(ProgramFonts, ConfigurationMatchesAsTheLibrarysOwnStartDoes)
{
    ASSERT_TRUE(fontConfigurationLoad());
    FcConfig* own = FcInitLoadConfigAndFonts();
    ASSERT_NE(own, nullptr);
    auto matched = [](FcConfig* config, const char* request) {
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(request));
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(config, pattern, &result);
        FcPatternDestroy(pattern);
        std::string text;
        if (match) {
            FcChar8* unparsed = FcNameUnparse(match);
            text = reinterpret_cast<const char*>(unparsed);
            FcStrFree(unparsed);
            FcPatternDestroy(match);
        }
        return text;
    };
    for (const char* request : {"Verdana", "Georgia:bold", "Segoe UI Semibold:bold", "Arial:italic", "Courier New",
                                "Times New Roman", "serif", "monospace:bold", "Impossible - 500"}) {
        const std::string loaded = matched(nullptr, request);
        EXPECT_FALSE(loaded.empty()) << request;
        EXPECT_EQ(loaded, matched(own, request)) << request;
    }
    FcConfigDestroy(own);
}

// A face named from a helper thread is listed at once; its name is given to
// the font lookups on the GUI thread, which reads them without a lock.
TEST(ProgramFonts, FaceNamedOffTheGuiThreadIsGivenOnIt)
{
    std::thread([] { addFontFaceAlias("Helper Named Face", "DejaVu Sans"); }).join();
    const std::vector<std::string> faces = installedFontFaces();
    EXPECT_NE(std::find(faces.begin(), faces.end(), "Helper Named Face"), faces.end());
    EXPECT_TRUE(QFont::substitutes("Helper Named Face").isEmpty());
    applyFontFaceAliases();
    EXPECT_EQ(QFont::substitutes("Helper Named Face"), QStringList{"dejavu sans"});
}

TEST(ProgramFonts, MissingStandInIsDrawnWithTheNearestInstalledFontAndLoggedOnce)
{
    hlxtest::StartupEnv env;
    nb_data_loc = env.dataFolder();
    std::filesystem::create_directories(env.dir.path() / "data");
    struct Case {
        ProgramFont row;
        const char* drawnWith; // the end of the file or the family that draws the face; "" none needed
        bool logged;
    } cases[] = {
        // the stand-in is there: no note
        {{"Fallback Face One", "none1.ttf", "x", "DejaVuSansMono-Bold.ttf", "DejaVuSans-Bold.ttf"},
         "DejaVuSansMono-Bold.ttf", false},
        // the stand-in is missing: the first nearer file that is installed
        {{"Fallback Face Two", "none2.ttf", "x", "NoSuchStandIn-Bold.ttf", "AlsoMissing.ttf|LiberationSerif-Bold.ttf"},
         "LiberationSerif-Bold.ttf", true},
        // no free font of the row at all: any installed family
        {{"Fallback Face Three", "none3.ttf", "x", "NoSuchStandIn-Bold.ttf", "AlsoMissing.ttf"}, "", true},
    };
    const std::filesystem::path audit = env.dir.path() / "data" / "audit.txt";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row.face);
        std::filesystem::remove(audit);
        const std::string used = programFontInstall(c.row);
        ASSERT_FALSE(used.empty());
        if (*c.drawnWith)
            EXPECT_TRUE(used.ends_with(c.drawnWith)) << used;
        else
            EXPECT_NE(installedFontFaceText().find(used + "|"), std::string::npos) << "a family of the font database";
        EXPECT_NE(installedFontFaceText().find(std::string(c.row.face) + "|"), std::string::npos);
        const std::string log = std::filesystem::exists(audit) ? readFile(audit) : "";
        if (c.logged) {
            EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
            EXPECT_NE(log.find(std::string("Font ") + c.row.face + ": NoSuchStandIn-Bold.ttf is not installed; drawn with " +
                               used),
                      std::string::npos)
                << log;
        } else {
            EXPECT_EQ(log, "");
        }
        // installed now: a second call does nothing and logs nothing
        std::filesystem::remove(audit);
        EXPECT_EQ(programFontInstall(c.row), "");
        EXPECT_FALSE(std::filesystem::exists(audit));
    }
}

class Startup : public ::testing::Test {
protected:
    void SetUp() override { kit::test::takeRecordedBoxes(); }
    hlxtest::StartupEnv env;
};

TEST_F(Startup, NoDataFolderShowsTheRegistryAlert)
{
    for (const char* value : {"", "\\"}) {
        env.registerDataFolder(value);
        kit::test::scriptAnswer("OK");
        EXPECT_EQ(programStartup(), 0);
        auto boxes = kit::test::takeRecordedBoxes();
        ASSERT_EQ(boxes.size(), 1u) << value;
        EXPECT_EQ(boxes[0].title, "Registry Alert!!!");
        EXPECT_EQ(boxes[0].parentForm, "Form1");
        EXPECT_EQ(boxes[0].text, kTextRegistryAlert);
        instanceRelease();
    }
}

TEST_F(Startup, FirstMissingRequiredFileIsNamedAlone)
{
    env.useDefaults("unused-phrase");
    env.registerDataFolder(env.dataFolder());
    env.writeRequiredFiles();
    std::filesystem::remove(env.dir.path() / "data/dat/simpit1.db");
    std::filesystem::remove(env.dir.path() / "data/dat/rankings.db");
    kit::test::scriptAnswer("OK");
    EXPECT_EQ(programStartup(), 0);
    auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Missing Files");
    EXPECT_EQ(boxes[0].parentForm, "");
    EXPECT_EQ(boxes[0].text, "The following critical file is missing in this installation: " + env.dataFolder() +
                                 "dat\\simpit1.db. Reinstall software or contact help@test.invalid for assistance. "
                                 "Application now closing.{!}");
}

TEST_F(Startup, CompleteDataFolderWithoutLeaguesStartsWithFreshSettings)
{
    env.useDefaults("unused-phrase");
    env.registerDataFolder(env.dataFolder());
    env.writeRequiredFiles();
    env.dir.write("data/settings.hlx", "[DISPOINTER]=Windows Defaults\r\n[DISTOOLTIPSTATE]=Disabled\r\n");
    long lines = -1;
    gStartupLinks.atIndexLoad = [] { return 1L; };
    gStartupLinks.leagueListing = [] { return 0; };
    ASSERT_EQ(programStartup(), 1);
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
    std::vector<std::string> d = settingsDefaults("G");
    d[0] = "[INSTALLCODE]=Not Yet Entered";
    std::string expected;
    for (const std::string& l : d)
        expected += l + "\r\n";
    EXPECT_EQ(readFile(env.dir.path() / "data/settings.hlx"), expected);
    EXPECT_EQ(gCustomPointers, 1);
    EXPECT_EQ(gTooltipsOff, 0);
    EXPECT_EQ(gTransitionDelay, 1);
    EXPECT_EQ(kit::fontFace(15), "Calibri");
    EXPECT_EQ(gGlossary.get(1), "( )|Indicates subclassification of a preceding stat");
    EXPECT_EQ(gSelPickRow, 1);
    EXPECT_EQ(gFtpServerIndex, 1);
    EXPECT_EQ(gDesignerBuffer, std::string(50, ' '));
    EXPECT_EQ(std::string(gInstanceName), "Halcyra Sim Dozidevo Launcher");
    EXPECT_EQ(gUpdateFtpHost.get(1), "updates.test.invalid");
    EXPECT_EQ(gServerLink.caFile, (env.dir.path() / "data/dat/ca.pem").string());
    (void)lines;
}

TEST_F(Startup, SettingsOfAnInstalledProgramAreKeptAndRead)
{
    env.useDefaults("unused-phrase");
    env.registerDataFolder(env.dataFolder());
    env.writeRequiredFiles();
    env.dir.write("data/settings.hlx",
                  "[DISPOINTER]=Windows Defaults\r\n[DISTOOLTIPSTATE]=Disabled\r\n[DBSHOWDEPTH]=All Historical "
                  "Seasons\r\n[LVFONT]=Calibri\r\n[DISTRANSPEED]=250.5\r\n");
    gStartupLinks.leagueListing = [] { return 2; };
    ASSERT_EQ(programStartup(), 1);
    EXPECT_EQ(gCustomPointers, 0);
    EXPECT_EQ(gTooltipsOff, 1);
    EXPECT_EQ(gAllSeasons, 1);
    EXPECT_EQ(gTransitionDelay, 250);
    EXPECT_EQ(kit::fontFace(15), "Arial");
    EXPECT_DOUBLE_EQ(kit::fontPoints(17), 11.25);
    gTooltipsOff = 0;
}

TEST_F(Startup, LeftoversOfCutWritesAndImportsAreRemovedFromTheLeagueFolders)
{
    env.useDefaults("unused-phrase");
    env.registerDataFolder(env.dataFolder());
    env.writeRequiredFiles();
    const auto leftover = env.dir.write("data/Leagues/Deadball/.REMNANT.ORF.tmp.Ab12Cd", std::string(4096, 'x'));
    const auto archived = env.dir.write("data/Leagues/Deadball/Archive/.Bay City.orf.tmp.q1W2e3", "x");
    const auto cluster = env.dir.write("data/Leagues/Deadball/REMNANT.ORF", "the cluster\r\n");
    // written by a run of the program that ended before this one began
    const struct timespec hourAgo[2] = {{std::time(nullptr) - 3600, 0}, {std::time(nullptr) - 3600, 0}};
    for (const auto& p : {leftover, archived, cluster})
        ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), hourAgo, 0), 0);
    // the staging folder of an import killed late, one that an import of
    // another running copy holds, and names that only look alike
    const auto staged = env.dir.write("data/Leagues/~Deadball.import/Bay City.orf", std::string(8192, 'x'));
    const auto held = env.dir.write("data/Leagues/~Held.import/REMNANT.ORF", "x");
    const auto plainFile = env.dir.write("data/Leagues/~Notes.import", "x");
    const auto league = env.dir.write("data/Leagues/~Tilde/REMNANT.ORF", "x");
    const int holder = ::open(held.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
    gStartupLinks.leagueListing = [] { return 1; };
    ASSERT_EQ(programStartup(), 1);
    ::close(holder);
    EXPECT_FALSE(std::filesystem::exists(leftover));
    EXPECT_FALSE(std::filesystem::exists(archived));
    EXPECT_EQ(readFile(cluster), "the cluster\r\n");
    EXPECT_FALSE(std::filesystem::exists(staged.parent_path()));
    for (const auto& kept : {held, plainFile, league})
        EXPECT_TRUE(std::filesystem::exists(kept)) << kept;
}

TEST_F(Startup, ServerTimeOutsComeFromTheSettings)
{
    const ServerLinkSettings saved = gServerLink;
    const ServerLinkSettings defaults;
    env.useDefaults("unused-phrase");
    env.registerDataFolder(env.dataFolder());
    env.writeRequiredFiles();
    gStartupLinks.leagueListing = [] { return 1; };
    const struct {
        const char* value;
        int connect, read, write; // what the link takes from that value
    } cases[] = {
        {"12", 12, 12, 12},
        {"0", defaults.connectTimeoutSeconds, defaults.readTimeoutSeconds, defaults.writeTimeoutSeconds},
        {"5s", defaults.connectTimeoutSeconds, defaults.readTimeoutSeconds, defaults.writeTimeoutSeconds},
        {"3601", defaults.connectTimeoutSeconds, defaults.readTimeoutSeconds, defaults.writeTimeoutSeconds},
    };
    for (const auto& c : cases) {
        gServerLink = ServerLinkSettings{};
        for (const char* name : {kSetServerConnectTimeout, kSetServerReadTimeout, kSetServerWriteTimeout})
            regWriteString(HKEY_LOCAL_MACHINE, kProgramKey, name, c.value);
        ASSERT_EQ(programStartup(), 1);
        instanceRelease();
        EXPECT_EQ(gServerLink.connectTimeoutSeconds, c.connect) << c.value;
        EXPECT_EQ(gServerLink.readTimeoutSeconds, c.read) << c.value;
        EXPECT_EQ(gServerLink.writeTimeoutSeconds, c.write) << c.value;
    }
    EXPECT_GT(defaults.readTimeoutSeconds, 0) << "a read time-out is on by default";
    EXPECT_GT(defaults.writeTimeoutSeconds, 0) << "a write time-out is on by default";
    gServerLink = saved;
}

TEST_F(Startup, AdministratorPhraseGivesTheAdministratorAccount)
{
    env.useDefaults("Phrase-0123");
    env.registerDataFolder(env.dataFolder());
    env.writeRequiredFiles();
    regWriteString(HKEY_CURRENT_USER, "SOFTWARE\\Halcyra Sim Dozidevo", "accessory_kit", "41.5");
    regWriteString(HKEY_CURRENT_USER, "SOFTWARE\\Halcyra Sim Dozidevo", "username", "owner");
    regWriteString(HKEY_CURRENT_USER, "SOFTWARE\\Halcyra Sim Dozidevo", "installCode", "owner-code");

    regWriteString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Halcyra Sim Dozidevo", "adminpassword", "Phrase-0124");
    ASSERT_EQ(programStartup(), 1);
    EXPECT_EQ(gUserId, 42);
    EXPECT_EQ(gUserName, "owner");
    EXPECT_EQ(gAdminMode, 0);
    instanceRelease();

    regWriteString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Halcyra Sim Dozidevo", "adminpassword", "Phrase-0123");
    ASSERT_EQ(programStartup(), 1);
    EXPECT_EQ(gUserId, 8);
    EXPECT_EQ(gUserName, "OfficeTest");
    EXPECT_EQ(gInstallCode, "office-code-1234");
    EXPECT_EQ(gUserEmail, "office@test.invalid");
    EXPECT_EQ(gAdminMode, 1);
    EXPECT_EQ(gServerLink.user, "OfficeTest");
    EXPECT_EQ(withoutSecrets("code office-code-1234"), "code ********");
}

TEST_F(Startup, SecondCopyIsRefusedUntilTheFirstHasEnded)
{
    env.useDefaults("unused-phrase");
    env.registerDataFolder(env.dataFolder());
    env.writeRequiredFiles();
    ASSERT_EQ(programStartup(), 1);

    // another process: refused while this one holds the guard
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        ::_exit(instanceGuard("Halcyra Sim Dozidevo Launcher") == 0 ? 0 : 1);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    kit::test::scriptAnswer("OK");
    EXPECT_EQ(programStartup(), 0);
    auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Process Already Running");
    EXPECT_EQ(boxes[0].parentForm, "");
    EXPECT_EQ(boxes[0].text, kTextProcessRunning);

    instanceRelease(); // the first copy ends
    child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        ::_exit(instanceGuard("Halcyra Sim Dozidevo Launcher") == 1 ? 0 : 1);
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(programStartup(), 1);
}

// "Phrase-0123" in both stored forms: the Argon2id text of libsodium, and the
// salted form of earlier versions (salt "00ff00ff00ff00ff", 10000 SHA-256
// rounds), both made outside this program.
const char* const kPhrase = "Phrase-0123";
const char* const kCurrentHash =
    "$argon2id$v=19$m=65536,t=2,p=1$8JgajTxlJ2xor94zEdshag$cHJdnzlD85uB+i4+yc63OFiymljb4KMGtUJnbRQtpDI";
const char* const kEarlierHash = "00ff00ff00ff00ff$277680852daa126a7ba8320b13c8509b2d33548a5e43967737d8138aa3f98049";

std::string keptPhrase() { return regReadString(HKEY_LOCAL_MACHINE, kProgramKey, "adminpassword"); }
std::string keyStoreHash() { return regReadString(HKEY_LOCAL_MACHINE, kProgramKey, kSetAdminPhraseHash); }

TEST(AdminPhrase, BothStoredFormsVerifyOnlyTheirPhrase)
{
    std::string otherDigest = kEarlierHash;
    otherDigest.back() = otherDigest.back() == '9' ? '8' : '9';
    struct Case {
        std::string stored, phrase;
        bool matches;
    } cases[] = {
        {kCurrentHash, kPhrase, true},
        {kCurrentHash, "phrase-0123", false},
        {kCurrentHash, "", false},
        {kEarlierHash, kPhrase, true},
        {kEarlierHash, "Phrase-01234", false},
        {kEarlierHash, "", false},
        {otherDigest, kPhrase, false},
        {std::string(kEarlierHash).substr(0, 60), kPhrase, false},
        {"00ff00ff00ff00ff$", kPhrase, false},
        {"", kPhrase, false},
        {kPhrase, kPhrase, false},
        {"$argon2id$v=19$m=65536,t=2,p=1$8JgajTxlJ2xor94zEdshag$", kPhrase, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(phraseMatchesHash(c.phrase, c.stored), c.matches) << c.stored << " / " << c.phrase;
}

TEST(AdminPhrase, NewHashesAreArgon2idWithAFreshSalt)
{
    const std::string a = adminPhraseHash(kPhrase), b = adminPhraseHash(kPhrase);
    EXPECT_EQ(a.rfind("$argon2id$", 0), 0u) << a;
    EXPECT_NE(a, b);
    EXPECT_EQ(a.find(kPhrase), std::string::npos);
    EXPECT_TRUE(phraseMatchesHash(kPhrase, a));
    EXPECT_TRUE(phraseMatchesHash(kPhrase, b));
    EXPECT_FALSE(phraseMatchesHash("Phrase-0124", a));
}

// A hash of the earlier form, in the shipped defaults file or in the key
// store, still lets its phrase in; the first match puts the Argon2id form into
// the key store, and a wrong phrase changes nothing.
TEST(AdminPhrase, AnEarlierHashStillMatchesAndIsReplacedByTheCurrentForm)
{
    for (bool inKeyStore : {false, true}) {
        SCOPED_TRACE(inKeyStore ? "key store" : "defaults file");
        hlxtest::StartupEnv env;
        env.useDefaultsWithHash(inKeyStore ? "" : kEarlierHash);
        if (inKeyStore)
            regWriteString(HKEY_LOCAL_MACHINE, kProgramKey, kSetAdminPhraseHash, kEarlierHash);

        EXPECT_FALSE(adminPhraseMatches("phrase-0123"));
        EXPECT_EQ(keyStoreHash(), inKeyStore ? kEarlierHash : "");
        EXPECT_TRUE(adminPhraseMatches(kPhrase));
        const std::string now = keyStoreHash();
        EXPECT_EQ(now.rfind("$argon2id$", 0), 0u) << now;
        EXPECT_TRUE(phraseMatchesHash(kPhrase, now));
        EXPECT_EQ(programSetting(kSetAdminPhraseHash), now);
        // the current form is kept as it is
        EXPECT_TRUE(adminPhraseMatches(kPhrase));
        EXPECT_EQ(keyStoreHash(), now);
        EXPECT_FALSE(adminPhraseMatches("Other"));
    }
}

// What an accepted phrase leaves in the key store: the hash it matched, never
// the phrase; a wrong phrase leaves nothing, not even what an earlier right
// one left.
TEST(AdminPhrase, OnlyTheHashOfARightPhraseIsKept)
{
    hlxtest::StartupEnv env;
    env.useDefaultsWithHash(kCurrentHash);
    regWriteString(HKEY_LOCAL_MACHINE, kProgramKey, kSetLocalAdminPhraseHash, adminPhraseHash("ledgerlark"));
    struct Case {
        std::string typed;
        AdminEntry entry;
        std::string kept;
    } cases[] = {
        {kPhrase, AdminEntry::Full, kCurrentHash},
        {"wrong words", AdminEntry::None, ""},
        {"ledgerlark", AdminEntry::Local, programSetting(kSetLocalAdminPhraseHash)},
        {kCurrentHash, AdminEntry::None, ""}, // the hash itself is no phrase
    };
    for (const Case& c : cases) {
        EXPECT_EQ(adminPhraseKeep(c.typed), c.entry) << c.typed;
        EXPECT_EQ(keptPhrase(), c.kept) << c.typed;
        EXPECT_EQ(gAdminPhrase, c.kept) << c.typed;
        EXPECT_EQ(adminEntryOf(keptPhrase()), c.entry) << c.typed;
        EXPECT_EQ(readFile(registryFile(HKEY_LOCAL_MACHINE)).find(c.typed), std::string::npos) << c.typed;
    }
    EXPECT_EQ(adminEntryOf(""), AdminEntry::None);
    EXPECT_EQ(adminEntryOf(kPhrase), AdminEntry::None);
}

// Start-up decides on the kept hash alone; a phrase that an earlier version
// kept in clear still gives its mode once and is replaced by its hash, a wrong
// one is removed.
TEST(AdminPhrase, AKeptPhraseFromBeforeStillWorksAtStartUp)
{
    struct Case {
        const char* kept;
        int mode;
        bool keptAfter;
    } cases[] = {
        {"Phrase-0123", 1, true},
        {"Phrase-0124", 0, false},
        {"", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kept);
        hlxtest::StartupEnv env;
        env.useDefaultsWithHash(kEarlierHash);
        env.registerDataFolder(env.dataFolder());
        env.writeRequiredFiles();
        regWriteString(HKEY_LOCAL_MACHINE, kProgramKey, "adminpassword", c.kept);
        ASSERT_EQ(programStartup(), 1);
        EXPECT_EQ(gAdminMode, c.mode);
        EXPECT_EQ(gUserId, c.mode == 1 ? 8 : 0);
        const std::string kept = keptPhrase();
        if (*c.kept) {
            EXPECT_EQ(readFile(registryFile(HKEY_LOCAL_MACHINE)).find(c.kept), std::string::npos);
        }
        if (!c.keptAfter) {
            EXPECT_EQ(kept, "");
            instanceRelease();
            continue;
        }
        EXPECT_EQ(kept, keyStoreHash());
        EXPECT_EQ(kept.rfind("$argon2id$", 0), 0u) << kept;
        EXPECT_EQ(gAdminPhrase, kept);
        instanceRelease();
        // the next start needs no phrase
        gAdminMode = 0;
        gUserId = 0;
        ASSERT_EQ(programStartup(), 1);
        EXPECT_EQ(gAdminMode, 1);
        EXPECT_EQ(gUserName, "OfficeTest");
        EXPECT_EQ(keptPhrase(), kept);
        instanceRelease();
    }
}

// On an owner's machine the key store holds no password of the league office:
// administrator mode asks for it at start-up (hidden as typed), keeps it in
// memory only, and stays off when none is given.
TEST(AdminPhrase, AdministratorModeAsksForTheOfficePasswordOnAnOwnersMachine)
{
    const std::string typed = "office-typed-" + std::to_string(::getpid());
    struct Case {
        std::string answer;
        bool cancel;
        int mode;
    } cases[] = {{typed, false, 1}, {"", true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        hlxtest::StartupEnv env;
        env.useDefaultsWithHash(kCurrentHash, false);
        env.registerDataFolder(env.dataFolder());
        env.writeRequiredFiles();
        regWriteString(HKEY_CURRENT_USER, kProgramKey, "username", "owner_one");
        regWriteString(HKEY_CURRENT_USER, kProgramKey, "installCode", "owner-code");
        regWriteString(HKEY_LOCAL_MACHINE, kProgramKey, "adminpassword", kCurrentHash);
        kit::test::setScriptedBoxes(true);
        kit::test::clearScriptedDialogs();
        kit::test::scriptInputBox(c.answer, c.cancel);
        ASSERT_EQ(programStartup(), 1);
        const std::vector<kit::test::RecordedInputBox> asked = kit::test::takeRecordedInputBoxes();
        kit::test::setScriptedBoxes(false);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_TRUE(asked[0].masked);
        EXPECT_EQ(gAdminMode, c.mode);
        EXPECT_EQ(gUserName, c.mode == 1 ? "OfficeTest" : "owner_one");
        EXPECT_EQ(gInstallCode, c.mode == 1 ? typed : "owner-code");
        EXPECT_EQ(programSetting(kSetAdminInstallCode), "");
        for (const auto& e : std::filesystem::recursive_directory_iterator(env.dir.path()))
            if (e.is_regular_file()) {
                EXPECT_EQ(readFile(e.path()).find(typed), std::string::npos) << e.path();
            }
        instanceRelease();
    }
}

} // namespace
