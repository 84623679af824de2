// hlxctl on a demo league of the local league server: import prints the
// import result of a packet, check-team tells a sound team file from a
// damaged one.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "frame/admin.h"
#include "kit/pictures.h"
#include "kit/units.h"
#include "platform/registry.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "server/join.h"
#include "support/demo_cache.h"
#include "support/leagueserver.h"
#include "support/pdfpages.h"
#include "support/sqlfixture_server.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;

namespace {

const std::string kDatagen = std::string(HLX_BINARY_DIR) + "/tools/datagen/datagen";
const std::string kHlxctl = std::string(HLX_BINARY_DIR) + "/tools/hlxctl/hlxctl";

std::string word(const std::string& s) { return "'" + s + "'"; }

// Runs a command line with the key store of `registry`; stdout in *out,
// stderr dropped (or there as well, `withErrors`).
int run(const std::string& registry, const std::string& command, std::string* out = nullptr, bool withErrors = false)
{
    const std::string line = "HLX_REGISTRY_DIR=" + word(registry) + " QT_QPA_PLATFORM=offscreen " + command +
                             (withErrors ? " 2>&1" : " 2>/dev/null");
    FILE* p = ::popen(line.c_str(), "r");
    if (!p)
        return -1;
    std::string text;
    char buf[512];
    while (std::fgets(buf, sizeof buf, p))
        text += buf;
    const int status = ::pclose(p);
    if (out)
        *out = text;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class ServerDemoTools : public ::testing::Test {
protected:
    // The program's small shared demo, in a folder of the test's own, with
    // the key store pointed at it: the tests here read the server's demo rows
    // and write none.
    void makeDemo(const hlxtest::LeagueServerEnv& env)
    {
        hlxtest::SharedDemo demo;
        ASSERT_EQ(hlxtest::sharedDemo(env, datagen::DataFolderSize::Small, &demo), "");
        alias_ = demo.alias;
        user_ = demo.user;
        demo_ = tmp_.path() / "demo";
        registry_ = (tmp_.path() / "registry").string();
        ASSERT_EQ(hlxtest::sharedDemoCopy(demo, demo_), "");
        fs::copy_file(env.caFile, demo_ / "data" / "dat" / "ca.pem", fs::copy_options::overwrite_existing);
        ASSERT_EQ(run(registry_, word(kHlxctl) + " account " + word((demo_ / "data").string()) + " --server-env " +
                                     word(demo.env.envFile) + " --account " + word((demo_ / "demo-account").string()) +
                                     " --password-file " + word(demo.passwordFile) +
                                     " --builds 9999:9999:9999:9999:9999:9999"),
                  0);
    }

    // The program folder: a copy of the artwork, so that what the windows write
    // there (the score rotator's slide) stays out of the source tree.
    void useProgramCopy()
    {
        const fs::path program = tmp_.path() / "program";
        fs::copy(fs::path(HLX_SOURCE_DIR) / "assets", program, fs::copy_options::recursive);
        const char* before = std::getenv("HLX_REGISTRY_DIR");
        const std::string saved = before ? before : "";
        ::setenv("HLX_REGISTRY_DIR", registry_.c_str(), 1);
        regWriteString(HKEY_LOCAL_MACHINE, std::string(kProgramKey) + "\\nb_prog_loc", "", program.string() + "/");
        if (before)
            ::setenv("HLX_REGISTRY_DIR", saved.c_str(), 1);
        else
            ::unsetenv("HLX_REGISTRY_DIR");
    }

    fs::path league() const { return demo_ / "data" / "Leagues" / alias_; }

    hlxtest::TempDir tmp_;
    std::string alias_, user_, registry_;
    fs::path demo_;
};

// The longer screenshot cases are suites of their own, each on its own demo,
// so that they run side by side with the rest.
class ServerDemoPrintedShot : public ServerDemoTools {};
class ServerDemoFramedShots : public ServerDemoTools {};
class ServerDemoTabShots : public ServerDemoTools {};
class ServerDemoVisualizerShot : public ServerDemoTools {};

// Runs `f` with the key store of `folder`, the environment's own afterwards.
template <class F>
void inKeyStore(const std::string& folder, F f)
{
    const char* before = std::getenv("HLX_REGISTRY_DIR");
    const std::string saved = before ? before : "";
    ::setenv("HLX_REGISTRY_DIR", folder.c_str(), 1);
    reloadProgramDefaults();
    f();
    if (before)
        ::setenv("HLX_REGISTRY_DIR", saved.c_str(), 1);
    else
        ::unsetenv("HLX_REGISTRY_DIR");
    reloadProgramDefaults();
}

// The values of every hive file of a key store folder.
std::vector<std::string> keyStoreValues(const fs::path& folder)
{
    std::vector<std::string> values;
    for (const auto& e : fs::directory_iterator(folder)) {
        std::ifstream in(e.path());
        for (std::string line; std::getline(in, line);)
            if (const size_t eq = line.find('='); eq != std::string::npos && line.front() != '[')
                values.push_back(line.substr(eq + 1));
    }
    return values;
}

// The join window on the demo, as its server job reads the demo's rows with
// the owner's own account: the owner's league (and his custom league) are
// installed, so the public leagues leave them out; the demo's second hosted
// league, public and not joined, is listed, and choosing it lists its two
// open franchises (the league's own), each keeping its city for the new
// owner to name its nickname.
TEST(ServerDemoJoin, TheJoinWindowListsTheOpenLeagueAndItsOpenFranchises)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    hlxtest::SharedDemo demo;
    ASSERT_EQ(hlxtest::sharedDemo(env, datagen::DataFolderSize::Small, &demo), "");
    std::string password;
    std::getline(std::ifstream(demo.passwordFile), password);
    ASSERT_FALSE(password.empty());
    // the leagues the demo installs on the owner's machine
    std::vector<std::string> installed;
    for (const auto& e : fs::directory_iterator(demo.folder / "data" / "Leagues"))
        installed.push_back(e.path().filename().string());
    std::sort(installed.begin(), installed.end());
    ASSERT_NE(std::find(installed.begin(), installed.end(), demo.alias), installed.end());
    const std::string open = demo.alias + "Open";
    EXPECT_EQ(std::find(installed.begin(), installed.end(), open), installed.end());

    hlxtest::TempDir tmp;
    ::setenv("HLX_REGISTRY_DIR", (tmp.path() / "reg").c_str(), 1);
    SQL_Init(20, 3);
    SQL_ErrorClearAll();
    hlxtest::pointServerLinkAt(demo.env, hlxtest::OwnerAccount{demo.user, password});
    dbPoolInit();
    const JoinListings listings = joinFetchListings(installed);
    const FranchiseList franchises = joinFetchFranchises(open);
    const FranchiseList own = joinFetchFranchises(demo.alias);
    dbPoolClose();
    SQL_ErrorClearAll();
    SQL_Shutdown();
    ::unsetenv("HLX_REGISTRY_DIR");

    ASSERT_TRUE(listings.connected);
    ASSERT_TRUE(listings.namesRead);
    const std::vector<std::string>& custom = listings.customInstalled;
    const InstalledCounts counts =
        countInstalledLeagues(installed, listings.all, listings.publicNames, [&custom](const std::string& alias) {
            return std::find(custom.begin(), custom.end(), alias) != custom.end();
        });
    EXPECT_EQ(counts.publicNames, std::vector<std::string>{open});
    EXPECT_EQ(counts.defunct, 0);
    ASSERT_TRUE(listings.chartersRead);
    EXPECT_TRUE(std::any_of(listings.charters.begin(), listings.charters.end(),
                            [&](const CharterRow& r) { return !r.cells.empty() && r.cells[0] == open; }));
    ASSERT_TRUE(franchises.read);
    ASSERT_EQ(franchises.rows.size(), 2u);
    for (const FranchiseRow& r : franchises.rows) {
        SCOPED_TRACE(r.team);
        EXPECT_EQ(r.league, open);
        EXPECT_FALSE(r.team.empty());
        EXPECT_FALSE(r.park.empty());
        EXPECT_FALSE(r.prefix.empty());
        EXPECT_TRUE(r.suffix.empty());
        EXPECT_EQ(r.team.rfind(r.prefix + " ", 0), 0u);
        EXPECT_GE(r.teamNo, 1);
    }
    // the owner's own league keeps its two open franchises for others
    ASSERT_TRUE(own.read);
    EXPECT_EQ(own.rows.size(), 2u);
}

// `hlxctl account` sets up an owner's machine with the owner's own account
// and nothing of the league office or of the server's host: no value of the
// key store holds the office's or the server administrator's password, a
// server key, or another owner's password (a stale office password goes).
// The office's own machine is set up by `hlxctl account --office`, and the
// office signs in with what that step keeps.
TEST_F(ServerDemoTools, AccountKeepsEveryOfficeAndHostSecretOutOfTheOwnersKeyStore)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    std::map<std::string, std::string> values;
    std::ifstream envIn(env.envFile);
    for (std::string line; std::getline(envIn, line);)
        if (const size_t eq = line.find('='); eq != std::string::npos)
            values[line.substr(0, eq)] = line.substr(eq + 1);
    ASSERT_GE(values["HLX_OFFICE_INSTALL_CODE"].size(), 16u);
    // an earlier set-up's office password in the owner's store
    registry_ = (tmp_.path() / "registry").string();
    inKeyStore(registry_, [&] {
        regWriteString(HKEY_LOCAL_MACHINE, kProgramKey, kSetAdminInstallCode, values["HLX_OFFICE_INSTALL_CODE"]);
    });
    makeDemo(env);
    if (HasFatalFailure())
        return;

    std::vector<std::pair<std::string, std::string>> secrets = {
        {"office password", values["HLX_OFFICE_INSTALL_CODE"]},
        {"server administrator password", values["HLX_DB_ADMIN_PASSWORD"]}};
    for (const char* key : {"ca-key.pem", "server-key.pem"}) {
        std::ifstream in(fs::path(env.serverDir) / "tls" / key);
        std::string line;
        for (int i = 0; i < 3 && std::getline(in, line);)
            ++i; // a line from inside the key
        ASSERT_GE(line.size(), 32u) << key;
        secrets.emplace_back(key, line);
    }
    std::string ownPassword = hlxtest::readFile(fs::path(env.serverDir) / "accounts" / user_);
    ownPassword = ownPassword.substr(0, ownPassword.find('\n'));
    // other tests make their owners on the same server meanwhile: an account
    // file still being written holds no password yet and is not one to look for
    for (const auto& e : fs::directory_iterator(fs::path(env.serverDir) / "accounts"))
        if (e.path().filename() != user_) {
            std::string password = hlxtest::readFile(e.path());
            password = password.substr(0, std::min(password.find('\n'), size_t{32}));
            if (password.size() >= 8)
                secrets.emplace_back("owner " + e.path().filename().string(), password);
        }
    const std::vector<std::string> stored = keyStoreValues(registry_);
    ASSERT_NE(std::find_if(stored.begin(), stored.end(),
                           [&](const std::string& v) { return v == ownPassword; }),
              stored.end())
        << "the owner's own password is among the values read";
    for (const std::string& value : stored)
        for (const auto& [what, secret] : secrets)
            EXPECT_EQ(value.find(secret), std::string::npos) << what << " in the owner's key store";

    // the office's machine
    const std::string office = (tmp_.path() / "office-registry").string();
    EXPECT_EQ(run(office, word(kHlxctl) + " account --office --server-env " + word(env.envFile)), 0);
    EXPECT_NE(run(office, word(kHlxctl) + " account --office " + word((demo_ / "data").string()) + " --server-env " +
                              word(env.envFile)),
              0);
    std::string kept, user;
    fs::path file;
    inKeyStore(office, [&] {
        user = programSetting(kSetAdminUser);
        kept = programSetting(kSetAdminInstallCode);
        file = registryFile(HKEY_LOCAL_MACHINE);
    });
    EXPECT_EQ(user, values["HLX_OFFICE_USER"]);
    EXPECT_EQ(kept, values["HLX_OFFICE_INSTALL_CODE"]);
    ASSERT_TRUE(fs::is_regular_file(file));
    EXPECT_EQ(fs::status(file).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
    EXPECT_EQ(hlxtest::tryConnect(hlxtest::connectionText(env, values["HLX_OFFICE_USER"], kept, env.caFile)), "");
    EXPECT_NE(hlxtest::tryConnect(hlxtest::connectionText(env, values["HLX_OFFICE_USER"], "wrong", env.caFile)), "");
}

TEST_F(ServerDemoTools, ImportPrintsTheResultAndCheckTeamJudgesTheTeamFile)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    makeDemo(env);
    if (HasFatalFailure())
        return;

    // the newer set of the demo imports (result 1) and leaves no packet behind
    std::string out;
    EXPECT_EQ(run(registry_, word(kHlxctl) + " import " + word((demo_ / "packets" / ("2027_97_" + alias_ + ".zip")).string()) +
                                 " --league " + alias_,
                  &out),
              0);
    EXPECT_EQ(out, "1\n");
    const fs::path team = league() / "Bay City.orf";
    ASSERT_TRUE(fs::is_regular_file(team));
    EXPECT_EQ(run(registry_, word(kHlxctl) + " check-team " + word(team.string()), &out), 0) << out;
    EXPECT_NE(out.find(": OK: team 1 \"Bay City Admirals\", result set 2027.97, 24 teams"), std::string::npos) << out;

    // a packet whose cluster does not end with the integrity tag is refused (5)
    ASSERT_EQ(run(registry_, word(kDatagen) + " packet " + word((tmp_.path() / "bad").string()) +
                                 " --fault wrong-tag --alias " + alias_),
              0);
    fs::path bad;
    for (const auto& e : fs::directory_iterator(tmp_.path() / "bad"))
        bad = e.path();
    EXPECT_EQ(run(registry_, word(kHlxctl) + " import " + word(bad.string()) + " --league " + alias_, &out), 1);
    EXPECT_EQ(out, "5\n");
    EXPECT_EQ(run(registry_, word(kHlxctl) + " check-team " + word(team.string()), &out), 0)
        << "the refused packet left the team file alone: " << out;
    EXPECT_TRUE(fs::exists(league() / "rejected" / bad.filename())) << "the refused packet is kept aside";

    // a packet that is no zip archive is refused as well (9), not taken for "nothing to import"
    const fs::path garbage = tmp_.path() / "garbage" / ("2027_98_" + alias_ + ".zip");
    fs::create_directories(garbage.parent_path());
    std::ofstream(garbage, std::ios::binary) << "this is not a zip archive";
    EXPECT_EQ(run(registry_, word(kHlxctl) + " import " + word(garbage.string()) + " --league " + alias_, &out), 1);
    EXPECT_EQ(out, "9\n");
    EXPECT_TRUE(fs::exists(league() / "rejected" / garbage.filename()));
    EXPECT_EQ(run(registry_, word(kHlxctl) + " check-team " + word(team.string()), &out), 0) << out;

    // damaged copies of the team file: cut short, without its tag, a word where a number belongs
    const std::string bytes = hlxtest::readFile(team);
    const size_t lastLine = bytes.rfind('\n', bytes.size() - 2) + 1;
    const size_t line100 = [&] {
        size_t at = 0;
        for (int i = 0; i < 99; ++i)
            at = bytes.find('\n', at) + 1;
        return at;
    }();
    const struct {
        const char* name;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"cut.orf", bytes.substr(0, bytes.size() / 2), "the file is cut short"},
        {"notag.orf", bytes.substr(0, lastLine), "the file is cut short"},
        {"word.orf", bytes.substr(0, line100) + "abc" + bytes.substr(bytes.find('\r', line100)), ""},
        {"extra.orf", bytes + "0\r\n", "the last line is not the integrity tag"},
    };
    for (const auto& c : cases) {
        const fs::path file = tmp_.path() / c.name;
        std::ofstream(file, std::ios::binary) << c.bytes;
        EXPECT_EQ(run(registry_, word(kHlxctl) + " check-team " + word(file.string()), &out), 1) << c.name;
        EXPECT_NE(out.find(std::string(": FAIL: ") + c.reason), std::string::npos) << c.name << ": " << out;
    }
}

// What the import says stays short, and an error ends it with a non-zero
// status: a packet without a cluster that brings a damaged team file of the
// owner, and a key store whose user name is megabytes long.
class ServerDemoImportFaults : public ServerDemoTools {};

TEST_F(ServerDemoImportFaults, ErrorsExitNonZeroAndMessagesStayShort)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    makeDemo(env);
    if (HasFatalFailure())
        return;
    // the demo's newer set writes the owner's team file
    ASSERT_EQ(run(registry_, word(kHlxctl) + " import " +
                                 word((demo_ / "packets" / ("2027_97_" + alias_ + ".zip")).string()) + " --league " +
                                 alias_),
              0);
    const std::string bytes = hlxtest::readFile(league() / "Bay City.orf");
    ASSERT_GT(bytes.size(), 1000u);
    const fs::path packet = tmp_.path() / "nocluster" / ("2027_98_" + alias_ + ".zip");
    fs::create_directories(packet.parent_path());
    {
        zipFile zf = zipOpen64(packet.c_str(), APPEND_STATUS_CREATE);
        ASSERT_NE(zf, nullptr);
        zip_fileinfo fi{};
        ASSERT_EQ(zipOpenNewFileInZip(zf, "Bay City.orf", &fi, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                      Z_DEFAULT_COMPRESSION),
                  ZIP_OK);
        const std::string cut = bytes.substr(0, bytes.size() / 2);
        ASSERT_EQ(zipWriteInFileInZip(zf, cut.data(), static_cast<unsigned>(cut.size())), ZIP_OK);
        ASSERT_EQ(zipCloseFileInZip(zf), ZIP_OK);
        ASSERT_EQ(zipClose(zf, nullptr), ZIP_OK);
    }
    const std::string import = word(kHlxctl) + " import " + word(packet.string()) + " --league " + alias_;
    std::string out;
    EXPECT_EQ(run(registry_, import, &out), 1);
    EXPECT_EQ(out, "9\n");

    const std::string huge(4 << 20, 'u');
    ::setenv("HLX_REGISTRY_DIR", registry_.c_str(), 1);
    regWriteString(HKEY_CURRENT_USER, kProgramKey, "username", huge);
    ::unsetenv("HLX_REGISTRY_DIR");
    std::string both;
    EXPECT_NE(run(registry_, import, &both, true), 0);
    EXPECT_LT(both.size(), 8000u) << both.substr(0, 2000);
    EXPECT_EQ(both.find(std::string(200, 'u')), std::string::npos);
}

// The printable reports of an imported set follow the league's [PRINTABLES]
// setting (the demo's sets say "Y" in entry 24): none with "0 - No", the
// four league reports and the owner's franchise report with "(My Reports
// Only)", and every team's with "(All Reports)". Each case imports the
// demo's newer set into the league folder as the demo left it.
class ServerDemoImportPrintables : public ServerDemoTools {};

TEST_F(ServerDemoImportPrintables, ImportedSetWritesTheReportsTheSettingAsks)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    makeDemo(env);
    if (HasFatalFailure())
        return;
    const fs::path installed = tmp_.path() / "installed";
    fs::copy(league(), installed, fs::copy_options::recursive);
    const std::string import = word(kHlxctl) + " import " +
                               word((demo_ / "packets" / ("2027_97_" + alias_ + ".zip")).string()) + " --league " +
                               alias_;
    const struct {
        const char* setting;
        bool league;   // the four league reports
        int franchise; // franchise reports
    } cases[] = {{"0 - No", false, 0}, {"1 - Yes (My Reports Only)", true, 1}, {"2 - Yes (All Reports)", true, 24}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        fs::remove_all(league());
        fs::copy(installed, league(), fs::copy_options::recursive);
        std::ofstream(league() / "settings.hlx", std::ios::binary) << "[PRINTABLES]=" << c.setting << "\r\n";
        std::string out;
        ASSERT_EQ(run(registry_, import, &out), 0);
        ASSERT_EQ(out, "1\n");
        int league = 0, franchise = 0;
        std::string names;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(this->league() / "Printables", ec)) {
            const std::string name = e.path().filename().string();
            names += " " + name;
            if (name.find("2027.97") == std::string::npos)
                continue;
            const bool isLeague = name.rfind("TeamBatting_", 0) == 0 || name.rfind("TeamPitching_", 0) == 0 ||
                                  name.rfind("TeamDefense_", 0) == 0 || name.rfind("Standings_", 0) == 0;
            league += isLeague;
            franchise += !isLeague && name.find("_Reg_2027.97.txt") != std::string::npos;
        }
        EXPECT_EQ(league, c.league ? 4 : 0) << names;
        EXPECT_EQ(franchise, c.franchise) << names;
        if (c.franchise == 1) {
            const std::string own = hlxtest::readFile(this->league() / "Printables" / "BayCityAdmirals_Reg_2027.97.txt");
            EXPECT_NE(own.find("FRANCHISE REPORT - Reg, BAY CITY ADMIRALS  (Packet ID 2027.97)"), std::string::npos);
            EXPECT_NE(own.find("\tAT CATCHER"), std::string::npos);
        }
    }
}

// A window printed into a PDF file on a page of its own size reads back (at
// the screen's 96 dots to the inch) as its screenshot; on Letter paper it is
// one page of 8.5 by 11 inches.
TEST_F(ServerDemoPrintedShot, PrintedWindowReadsBackAsItsScreenshot)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    makeDemo(env);
    if (HasFatalFailure())
        return;
    useProgramCopy();
    const std::string form = "FORM16";
    const std::string shot = (tmp_.path() / "shot.png").string();
    const std::string pdf = (tmp_.path() / "print.pdf").string();
    std::string out;
    ASSERT_EQ(run(registry_, word(kHlxctl) + " screenshot " + form + " " + word(shot) + " --league " + alias_), 0);
    ASSERT_EQ(run(registry_, word(kHlxctl) + " print " + form + " " + word(pdf) + " --league " + alias_ + " --paper fit",
                  &out),
              0);
    EXPECT_EQ(out, pdf + "\n");
    ASSERT_EQ(hlxtest::pdfPageCount(pdf), 1);
    const std::string page = (tmp_.path() / "page.png").string();
    ASSERT_TRUE(hlxtest::pdfPageToPng(pdf, 1, 96, page));
    EXPECT_GE(hlxtest::pngSameShare(shot, page, 24), 0.99);
    EXPECT_GE(hlxtest::pngSameShare(page, shot, 24), 0.99);

    const std::string letter = (tmp_.path() / "letter.pdf").string();
    ASSERT_EQ(run(registry_, word(kHlxctl) + " print " + form + " " + word(letter) + " --league " + alias_), 0);
    double w = 0, h = 0;
    ASSERT_TRUE(hlxtest::pdfPageSize(letter, 1, w, h));
    EXPECT_NEAR(w, 612, 1);
    EXPECT_NEAR(h, 792, 1);
    EXPECT_EQ(run(registry_, word(kHlxctl) + " print " + form + " " + word(letter) + " --paper wide"), 2);
    EXPECT_EQ(run(registry_, word(kHlxctl) + " print FORM999 " + word(letter) + " --league " + alias_), 1);
}

// The framed screenshots of the demo league show what the desktop shows: the
// loading pop-up without a caption bar, the main window with its caption bar
// and the program's icon in it, and the dashboard inside the main window's
// client area. The pictures are kept in the build's artifacts folder.
TEST_F(ServerDemoFramedShots, FramedScreenshotsShowCaptionIconAndDashboard)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    makeDemo(env);
    if (HasFatalFailure())
        return;
    useProgramCopy();
    const fs::path kept = fs::path(HLX_BINARY_DIR) / "artifacts";
    fs::create_directories(kept);
    struct Shot {
        const char* form;
        bool caption;
    };
    for (const Shot& s : {Shot{"FORM11", false}, Shot{"FORM2", true}}) {
        SCOPED_TRACE(s.form);
        const std::string plain = (tmp_.path() / (std::string(s.form) + ".png")).string();
        const std::string framed = (kept / (std::string(s.form) + "_framed.png")).string();
        ASSERT_EQ(run(registry_, word(kHlxctl) + " screenshot " + s.form + " " + word(plain) + " --league " + alias_), 0);
        ASSERT_EQ(run(registry_, word(kHlxctl) + " screenshot " + s.form + " " + word(framed) + " --league " + alias_ +
                                     " --frame"),
                  0);
        const std::string a = kit::pictureLoad(plain), b = kit::pictureLoad(framed);
        int pw = 0, ph = 0, fw = 0, fh = 0;
        ASSERT_TRUE(kit::pictureSize(a, pw, ph));
        ASSERT_TRUE(kit::pictureSize(b, fw, fh));
        EXPECT_EQ(fw, pw);
        if (s.caption) {
            EXPECT_GE(fh - ph, 18) << "a caption bar above the window";
            // the icon stands at the left of the caption bar: the navy of its tile
            int navy = 0;
            for (int y = 0; y < fh - ph; ++y)
                for (int x = 0; x < 28; ++x) {
                    const kit::Colour c = kit::picturePixel(b, x, y);
                    navy += kit::blueOf(c) > kit::redOf(c) + 30 && kit::blueOf(c) < 140;
                }
            EXPECT_GT(navy, 20) << "the program's icon in the caption bar";
            // below the bar is the window as the plain screenshot has it
            EXPECT_EQ(kit::picturePixel(b, pw / 2, (fh - ph) + ph / 2), kit::picturePixel(a, pw / 2, ph / 2));
        } else {
            EXPECT_EQ(fh, ph) << "no caption bar on the pop-up";
        }
        kit::pictureFree(a);
        kit::pictureFree(b);
    }
    // the whole screen once the main window has opened: the main window stands
    // at its place with the dashboard inside it, nothing over it
    const std::string plain = (tmp_.path() / "FORM2.png").string();
    const std::string screen = (kept / "screen.png").string();
    ASSERT_EQ(run(registry_, word(kHlxctl) + " screenshot --screen " + word(screen) + " --league " + alias_), 0);
    const std::string a = kit::pictureLoad(plain), b = kit::pictureLoad(screen);
    int pw = 0, ph = 0, sw = 0, sh = 0;
    ASSERT_TRUE(kit::pictureSize(a, pw, ph));
    ASSERT_TRUE(kit::pictureSize(b, sw, sh));
    // plain places of the toolbar and of the left column (the desktop may set
    // the window a pixel or two aside): the main window's colours, not the
    // desktop's black
    const auto near = [](kit::Colour p, kit::Colour q) {
        return std::abs(kit::redOf(p) - kit::redOf(q)) < 16 && std::abs(kit::greenOf(p) - kit::greenOf(q)) < 16 &&
               std::abs(kit::blueOf(p) - kit::blueOf(q)) < 16;
    };
    for (const auto& [x, y] : {std::pair<int, int>{700, 40}, {150, 680}}) {
        EXPECT_TRUE(near(kit::picturePixel(b, x, y), kit::picturePixel(a, x, y)))
            << x << "," << y << ": " << kit::picturePixel(b, x, y) << " on the screen, " << kit::picturePixel(a, x, y);
        EXPECT_NE(kit::picturePixel(b, x, y), 0u);
    }
    kit::pictureFree(a);
    kit::pictureFree(b);
}

} // namespace

// A list's sideways scroll as `screenshot --scroll-right` tells it: where its
// scroll bar stands, its right end, and its rows' area in the picture.
struct SidewaysScroll {
    int value = -1, maximum = -1;
    int x = 0, y = 0, width = 0, height = 0;
};

// The line "FORM31 150 scrolled right to 536 of 536, rows at 158,156 1106x572"
// of the list `list` in the output (value -1 when there is none).
SidewaysScroll sidewaysScrollOf(const std::string& output, const std::string& list)
{
    SidewaysScroll s;
    for (size_t at = output.find(list + " scrolled right to "); at != std::string::npos;
         at = output.find(list + " scrolled right to ", at + 1)) {
        if (at > 0 && output[at - 1] != '\n')
            continue;
        if (std::sscanf(output.c_str() + at + list.size(), " scrolled right to %d of %d, rows at %d,%d %dx%d", &s.value,
                        &s.maximum, &s.x, &s.y, &s.width, &s.height) != 6)
            s.value = -1;
        return s;
    }
    return s;
}

// The share (0..1) of the pixels of the rows' area of picture `after` whose
// colour is within `tolerance` of the pixel `shift` to the right of it in
// picture `before`, over the part of the area that both show (-1 for none).
double shiftedSameShare(const std::string& before, const std::string& after, const SidewaysScroll& rows, int shift,
                        int tolerance)
{
    const std::string a = kit::pictureLoad(before), b = kit::pictureLoad(after);
    int aw = 0, ah = 0, bw = 0, bh = 0;
    double share = -1;
    if (kit::pictureSize(a, aw, ah) && kit::pictureSize(b, bw, bh)) {
        long same = 0, all = 0;
        for (int y = rows.y; y < std::min({rows.y + rows.height, ah, bh}); ++y)
            for (int x = rows.x; x + shift < std::min({rows.x + rows.width, aw, bw}); ++x) {
                const kit::Colour p = kit::picturePixel(b, x, y), q = kit::picturePixel(a, x + shift, y);
                ++all;
                same += std::abs(kit::redOf(p) - kit::redOf(q)) <= tolerance &&
                        std::abs(kit::greenOf(p) - kit::greenOf(q)) <= tolerance &&
                        std::abs(kit::blueOf(p) - kit::blueOf(q)) <= tolerance;
            }
        share = all > 0 ? static_cast<double>(same) / all : -1;
    }
    kit::pictureFree(a);
    kit::pictureFree(b);
    return share;
}

// `screenshot --tab N` chooses tab N (counted from 1) of the window's tab strip
// before the picture is taken: tab 1 of the settings window is what it opens
// on, tabs 2 and 3 show other pages; a tab beyond the strip, a window without
// a tab strip and a tab that is not a number from 1 are refused, and so are a
// control to click or an item to choose that the window does not have.
// `--scroll-right` scrolls the ball-park list to its right end: its rows show
// the unscrolled list's rows moved left by the scroll (its park factors and
// occupants come into sight), not the same rows; a list that fits is not
// scrolled and its picture stays as it is.
TEST_F(ServerDemoTabShots, ScreenshotShowsTheChosenTabAndTheListsScrolledRight)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    makeDemo(env);
    if (HasFatalFailure())
        return;
    useProgramCopy();
    struct Shot {
        int rc;
        std::string first; // the picture
        std::string output;
    };
    auto shot = [&](const std::string& form, const std::string& extra, const std::string& name) {
        Shot s;
        s.first = (tmp_.path() / name).string();
        s.rc = run(registry_,
                   word(kHlxctl) + " screenshot " + form + " " + word(s.first) + " --league " + alias_ + extra,
                   &s.output);
        return s;
    };
    const auto opened = shot("FORM16", "", "opened.png");
    const auto one = shot("FORM16", " --tab 1", "tab1.png");
    const auto two = shot("FORM16", " --tab 2", "tab2.png");
    const auto three = shot("FORM16", " --tab 3", "tab3.png");
    ASSERT_EQ(opened.rc, 0);
    ASSERT_EQ(one.rc, 0);
    ASSERT_EQ(two.rc, 0);
    ASSERT_EQ(three.rc, 0);
    EXPECT_GE(hlxtest::pngSameShare(opened.first, one.first, 0), 0.999) << "the settings window opens on tab 1";
    // the chosen tab is drawn in gold: count its pixels in each third of the strip's band
    auto goldThird = [](const std::string& file) {
        const std::string pic = kit::pictureLoad(file);
        int w = 0, h = 0;
        if (!kit::pictureSize(pic, w, h))
            return -1;
        int counts[3] = {0, 0, 0};
        for (int y = h * 13 / 100; y < h * 22 / 100; ++y)
            for (int x = 0; x < w; ++x) {
                const kit::Colour c = kit::picturePixel(pic, x, y);
                if (kit::redOf(c) > kit::blueOf(c) + 60 && kit::greenOf(c) > kit::blueOf(c) + 30)
                    ++counts[std::min(2, x * 3 / w)];
            }
        kit::pictureFree(pic);
        const int best = int(std::max_element(counts, counts + 3) - counts);
        return counts[best] > 20 ? best + 1 : 0;
    };
    EXPECT_EQ(goldThird(opened.first), 1);
    EXPECT_EQ(goldThird(one.first), 1);
    EXPECT_EQ(goldThird(two.first), 2);
    EXPECT_EQ(goldThird(three.first), 3);
    EXPECT_LT(hlxtest::pngSameShare(one.first, two.first, 24), 0.999) << "tab 2 shows another page";

    struct Refused {
        const char* form;
        const char* extra;
        int status;
    };
    const auto parks = shot("FORM31", " --choose 265:3", "parks.png");
    const auto parksRight = shot("FORM31", " --choose 265:3 --scroll-right", "parks-right.png");
    const auto settingsRight = shot("FORM16", " --tab 2 --scroll-right", "tab2-right.png");
    ASSERT_EQ(parks.rc, 0);
    ASSERT_EQ(parksRight.rc, 0);
    ASSERT_EQ(settingsRight.rc, 0);
    // the ball-park list (control 150) scrolled to its right end: its scroll
    // bar there, its rows the unscrolled rows moved left by the scroll
    const SidewaysScroll list = sidewaysScrollOf(parksRight.output, "FORM31 150");
    ASSERT_GT(list.maximum, 0) << "the ball-park list scrolls sideways: " << parksRight.output;
    EXPECT_EQ(list.value, list.maximum) << parksRight.output;
    ASSERT_GT(list.width, list.value) << "the rows show a part of the list both ways";
    EXPECT_GE(shiftedSameShare(parks.first, parksRight.first, list, list.value, 8), 0.99)
        << "the rows show the list moved left by " << list.value << " pixels";
    EXPECT_LT(shiftedSameShare(parks.first, parksRight.first, list, 0, 8), 0.9) << "the rows show other columns";
    EXPECT_EQ(sidewaysScrollOf(parks.output, "FORM31 150").value, -1) << "without --scroll-right nothing scrolls";
    EXPECT_EQ(settingsRight.output.find("scrolled right"), std::string::npos) << "nothing to scroll";
    EXPECT_GE(hlxtest::pngSameShare(two.first, settingsRight.first, 0), 0.999) << "nothing to scroll";

    // a choice on a tab that can be made is taken (the README's museum picture)
    const auto museum = shot("FORM41", " --tab 3 --choose 170:0", "museum.png");
    EXPECT_EQ(museum.rc, 0);
    EXPECT_TRUE(fs::exists(museum.first));
    // a click or a choice that cannot be made (no such control, no such item)
    // or is not a number leaves no picture of the window as it opened
    for (const Refused& r : {Refused{"FORM16", " --tab 4", 1}, Refused{"FORM23", " --tab 1", 1},
                             Refused{"FORM16", " --tab 0", 2}, Refused{"FORM16", " --tab two", 2},
                             Refused{"FORM31", " --click 999", 1}, Refused{"FORM31", " --choose 999:0", 1},
                             Refused{"FORM31", " --choose 265:99", 1}, Refused{"FORM16", " --tab 2 --click 999", 1},
                             Refused{"FORM31", " --click parks", 2}, Refused{"FORM31", " --choose 265", 2},
                             Refused{"FORM31", " --choose 265:-1", 2}}) {
        SCOPED_TRACE(std::string(r.form) + r.extra);
        const auto refused = shot(r.form, r.extra, "refused.png");
        EXPECT_EQ(refused.rc, r.status);
        EXPECT_FALSE(fs::exists(refused.first));
    }
}

// The lineup visualizer is pictured as the owner meets it: opened from the
// lineup planner, which tells it the daily plan's date ("Lineup Date") and
// the expected opposing starter; opened alone it would show an empty date.
TEST_F(ServerDemoVisualizerShot, TheVisualizerShowsTheDateOfItsDailyPlan)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    makeDemo(env);
    if (HasFatalFailure())
        return;
    useProgramCopy();
    const std::string file = (tmp_.path() / "form15.png").string();
    ASSERT_EQ(run(registry_, word(kHlxctl) + " screenshot FORM15 " + word(file) + " --league " + alias_), 0);
    const std::string pic = kit::pictureLoad(file);
    int w = 0, h = 0;
    ASSERT_TRUE(kit::pictureSize(pic, w, h));
    // the date's text box (column 0.5, row 19.25, 8.5 by 1): dark letters on its white
    const int left = kit::columnsToPixels(0.5) + 3, right = kit::columnsToPixels(9.0) - 3;
    const int top = kit::rowsToPixels(19.25) + 3, bottom = kit::rowsToPixels(20.25) - 3;
    ASSERT_LT(right, w);
    ASSERT_LT(bottom, h);
    int dark = 0, light = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const kit::Colour c = kit::picturePixel(pic, x, y);
            const int sum = kit::redOf(c) + kit::greenOf(c) + kit::blueOf(c);
            dark += sum < 3 * 110;
            light += sum > 3 * 220;
        }
    kit::pictureFree(pic);
    EXPECT_GT(light, dark) << "the box is white";
    EXPECT_GT(dark, 8) << "and holds the plan's date";
}
