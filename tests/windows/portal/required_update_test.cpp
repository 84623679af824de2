// The required-update window: the list of outdated modules, and INSTALL
// UPDATES fetching module archives from a loopback FTP server on a worker,
// checking them against the signed list, unpacking them and recording the new
// builds in the key store; tampered or unsigned updates and stalled servers.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "frame/dispatch.h"
#include "frame/globals.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "kit/listview.h"
#include "kit/msgbox.h"
#include "kit/formref_driver.h"
#include "kit/testdriver.h"
#include "leaguedata/playerdb_files.h"
#include "platform/ftp.h"
#include "platform/registry.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "server/buildcheck.h"
#include "windows/portal/main_window_notices.h"
#include "support/ftpserver.h"
#include "support/full_disk.h"
#include "support/sqlfixture_server.h"
#include "support/stallpeer.h"
#include "support/tempdir.h"
#include "windows/portal/required_update.h"
#include "platform/updatelist.h"
#include "support/wait.h"
#include "support/zipbytes.h"
#include "updatesign.h"
#include "app/window_dispatch.h"

namespace fs = std::filesystem;

namespace {

const char* const kKey = "SOFTWARE\\Halcyra Sim Dozidevo";

void makeZip(const fs::path& file, const std::vector<std::pair<std::string, std::string>>& entries)
{
    zipFile zf = zipOpen64(file.c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(zf, nullptr);
    for (const auto& [name, bytes] : entries) {
        zip_fileinfo fi{};
        fi.tmz_date = {0, 0, 12, 1, 0, 2025};
        ASSERT_EQ(zipOpenNewFileInZip(zf, name.c_str(), &fi, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                      Z_DEFAULT_COMPRESSION),
                  ZIP_OK);
        ASSERT_EQ(zipWriteInFileInZip(zf, bytes.data(), static_cast<unsigned>(bytes.size())), ZIP_OK);
        ASSERT_EQ(zipCloseFileInZip(zf), ZIP_OK);
    }
    ASSERT_EQ(zipClose(zf, nullptr), ZIP_OK);
}

class RequiredUpdate : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::setenv("HLX_REGISTRY_DIR", (tmp_.path() / "reg").c_str(), 1);
        saved_ = {nb_data_loc, nb_prog_loc};
        nb_data_loc = tmp_.str() + "data/";
        nb_prog_loc = tmp_.str() + "prog/";
        fs::create_directories(tmp_ / "data/dat");
        fs::create_directories(tmp_ / "ftp/hlx/modules");
        registerWindow(requiredUpdateWindow());
        installProgramNoticeSink(); // the build check opens the window through the program's sink
        kit::setCallbacks({nullptr, EZ_DesignWindow, EZ_Events});
        savedPort_ = gFtpPort;
        gRestartForUpdate = 0;
        gSoftwareUpToDate = 1;
        user_ = "upd" + std::to_string(::getpid());
        password_ = "pw" + std::to_string(::getpid() * 3 + 1);
        regWriteString(HKEY_LOCAL_MACHINE, kKey, "update_ftp_host", "127.0.0.1");
        regWriteString(HKEY_LOCAL_MACHINE, kKey, "update_ftp_user", user_);
        regWriteString(HKEY_LOCAL_MACHINE, kKey, "update_ftp_password", password_);
        regWriteString(HKEY_LOCAL_MACHINE, kKey, "update_ftp_folder", "/hlx/modules");
        keys_ = datagen::newUpdateKeyPair();
        ASSERT_EQ(keys_.publicHex.size(), 64u);
        regWriteString(HKEY_LOCAL_MACHINE, kKey, "update_public_key", keys_.publicHex);
        savedTimeout_ = gFtpTimeout;
    }
    void TearDown() override
    {
        kit::test::closeAllForms();
        kit::setCallbacks({});
        gFtpPort = savedPort_;
        gFtpTimeout = savedTimeout_;
        // no pending update left to the next suite's launcher
        gRestartForUpdate = 0;
        gSoftwareUpToDate = 0;
        closeReferenceDatabases();
        nb_data_loc = saved_[0];
        nb_prog_loc = saved_[1];
        ::unsetenv("HLX_REGISTRY_DIR");
    }
    void installed(const std::vector<std::string>& builds)
    {
        for (int k = 1; k <= 6; ++k)
            regWriteString(HKEY_LOCAL_MACHINE, kKey, kModuleKeys[k], builds[static_cast<size_t>(k - 1)]);
        versionInfo = readVersionInfo();
    }
    std::unique_ptr<hlxtest::FtpTestServer> serve()
    {
        auto s = std::make_unique<hlxtest::FtpTestServer>((tmp_ / "ftp").string(), user_, password_);
        if (s->port() == 0)
            ADD_FAILURE() << s->error();
        gFtpPort = s->port();
        return s;
    }
    void open()
    {
        FORM17_Display("Form1");
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formExists("FORM17"));
    }
    // Signs the update folder's list of `files` (name, build) with the key
    // the program trusts.
    void publish(const std::vector<std::pair<std::string, std::string>>& files)
    {
        ASSERT_TRUE(datagen::signUpdateFolder(tmp_ / "ftp/hlx/modules", files, keys_.secretHex));
    }
    // Clicks INSTALL UPDATES and lets the window work until the run ends;
    // true when the window closed by itself, false when the run stopped (the
    // button is enabled again). A run that does neither fails the test.
    bool install()
    {
        kit::test::click(kRequiredUpdate, RequiredUpdateControl::Install);
        return runEnded();
    }
    bool runEnded()
    {
        const bool ended =
            hlxtest::waitFor([] { return !kit::formExists("FORM17") || kRequiredUpdate.enabled(RequiredUpdateControl::Install); },
                             std::chrono::seconds(30));
        EXPECT_TRUE(ended) << "the update run did not end";
        return !kit::formExists("FORM17");
    }
    std::string reg(const std::string& name) { return regReadString(HKEY_LOCAL_MACHINE, kKey, name); }

    hlxtest::TempDir tmp_;
    std::array<std::string, 2> saved_;
    int savedPort_ = 21, savedTimeout_ = 5000;
    std::string user_, password_;
    datagen::UpdateKeyPair keys_;
};

TEST_F(RequiredUpdate, ListsOnlyStrictlyNewerModules)
{
    installed({"5", "3", "7", "", "9", "14"});
    gServerVersions = "v7_dat=6:v7_pho=3:v7_xgr=6:v7_log=1:v7_skn=9:v7_app=15";
    open();
    auto rows = form17Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (Form17Row{"v7_dat", "Data Files", "5", "6", "Required"}));
    EXPECT_EQ(rows[1], (Form17Row{"v7_log", "Logo Collection", "0", "1", "Required"}));
    EXPECT_EQ(rows[2], (Form17Row{"v7_app", "Main Engine", "14", "15", "Required"}));
    // the list's columns carry their headers; a row a module
    const char* const titles[] = {"Module", "Description", "Current Build", "New Build", "Status"};
    ASSERT_EQ(kRequiredUpdate.call(kit::lvColumnCount, RequiredUpdateControl::ModuleList), 5);
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(kRequiredUpdate.call(kit::lvColumnTitle, RequiredUpdateControl::ModuleList, c), titles[c]);
    EXPECT_EQ(kRequiredUpdate.call(kit::lvRowCount, RequiredUpdateControl::ModuleList), 3);
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(kRequiredUpdate.call(kit::lvCell, RequiredUpdateControl::ModuleList, 1, c), rows[1][static_cast<size_t>(c)]);
    EXPECT_EQ(kRequiredUpdate.text(RequiredUpdateControl::Warning),
              "  Please do not close this window or turn off your computer.\n  Your software may restart automatically "
              "after the update.");
    EXPECT_EQ(kRequiredUpdate.text(RequiredUpdateControl::CurrentBuild),
              "Current Build: 14 (Data Files 5, Player Photos 3, Graphics 7, Logo Collection 0, Skin Graphics 9)");
    EXPECT_EQ(kRequiredUpdate.text(RequiredUpdateControl::StepDetails), "Required updates are ready to install.");
    EXPECT_EQ(kRequiredUpdate.text(RequiredUpdateControl::Install), "INSTALL UPDATES");
}

TEST_F(RequiredUpdate, TheReadySentenceOnlyOverOutdatedModules)
{
    const char* const required =
        "A new build is required for your version of HLX. You must complete this update to continue.";
    const char* const upToDate = "Your software is up to date. No update is required.";
    const struct {
        const char* server;
        size_t rows;
        const char* sentence;
        const char* notice;
        bool install;
    } cases[] = {
        {"v7_dat=5:v7_pho=3:v7_xgr=7:v7_log=2:v7_skn=9:v7_app=14", 0, "", upToDate, false},
        {"v7_dat=4:v7_pho=1:v7_xgr=7:v7_log=2:v7_skn=9:v7_app=14", 0, "", upToDate, false},
        {"", 0, "", upToDate, false}, // the launcher found no server list
        {"v7_dat=5:v7_pho=3:v7_xgr=7:v7_log=2:v7_skn=10:v7_app=14", 1, "Required updates are ready to install.",
         required, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.server);
        installed({"5", "3", "7", "2", "9", "14"});
        gServerVersions = c.server;
        open();
        EXPECT_EQ(form17Rows().size(), c.rows);
        EXPECT_EQ(kRequiredUpdate.text(RequiredUpdateControl::StepDetails), c.sentence);
        EXPECT_EQ(kRequiredUpdate.text(RequiredUpdateControl::Notice), c.notice);
        EXPECT_EQ(kRequiredUpdate.enabled(RequiredUpdateControl::Install), c.install);
        kit::test::closeAllForms();
    }
}

TEST_F(RequiredUpdate, CurrentBuildReadsAsOneBuildOrNamesTheModulesThatDiffer)
{
    const struct {
        const char* installed;
        const char* shown;
    } cases[] = {
        {"1:1:1:1:1:1", "Current Build: 1"},
        {"4:4:4:4:4:4", "Current Build: 4"},
        {"3:4:2:4:4:4", "Current Build: 4 (Data Files 3, Graphics 2)"},
        {"0:0:0:0:0:0", "Current Build: 0"},
        {"", "Current Build: 0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(currentBuildText(c.installed), c.shown) << c.installed;
}

TEST_F(RequiredUpdate, InstallFetchesUnpacksAndRecordsTheBuild)
{
    installed({"5", "3", "7", "2", "9", "14"});
    gServerVersions = "v7_dat=6:v7_pho=3:v7_xgr=7:v7_log=2:v7_skn=9:v7_app=14";
    // the five value files are open, as the launcher keeps them
    for (const char* f : {"db1_struct.db", "db2_struct.db", "db3_struct.db", "simpit1.db", "simpit2.db", "simbat1.db"})
        tmp_.write(std::string("data/dat/") + f, std::string(16, '\0'));
    ASSERT_EQ(openReferenceDatabases(), 0);
    const std::string db2(4096, '\x2');
    makeZip(tmp_ / "ftp/hlx/modules/v7_dat.zip", {{"db2_struct.db", db2}, {"climate.csv", "a,b\r\n"}});
    publish({{"v7_dat.zip", "6"}});
    auto server = serve();
    open();
    EXPECT_TRUE(install());

    EXPECT_EQ(reg("v7_dat"), "6");
    EXPECT_EQ(reg("v7_dat_done"), "1");
    EXPECT_EQ(hlxtest::readFile(tmp_ / "data/dat/db2_struct.db"), db2);
    EXPECT_EQ(hlxtest::readFile(tmp_ / "data/dat/climate.csv"), "a,b\r\n");
    EXPECT_FALSE(fs::exists(tmp_ / "data/v7_dat.zip")); // the archive is removed after its install
    EXPECT_EQ(versionInfo, "6:3:7:2:9:14");
    EXPECT_EQ(gSoftwareUpToDate, 0);
    EXPECT_EQ(gRestartForUpdate, 0);
    // the value files are open again, on the new file
    EXPECT_TRUE(gDb2File.isOpen());
    EXPECT_EQ(gDb2File.size(), 4096);
    EXPECT_TRUE(gSim3File.isOpen());
    for (int k = 1; k <= 6; ++k)
        EXPECT_FALSE(moduleOutdated(versionInfo, gServerVersions, k)) << k;
}

TEST_F(RequiredUpdate, ArchiveWithAParentEntryInstallsNothing)
{
    installed({"5", "3", "7", "2", "9", "14"});
    regWriteString(HKEY_LOCAL_MACHINE, kKey, "v7_dat_done", "1"); // the last install completed
    gServerVersions = "v7_dat=6:v7_pho=3:v7_xgr=7:v7_log=2:v7_skn=9:v7_app=14";
    makeZip(tmp_ / "ftp/hlx/modules/v7_dat.zip", {{"db2_struct.db", "new"}, {"../escaped.txt", "evil"}});
    publish({{"v7_dat.zip", "6"}});
    auto server = serve();
    open();
    kit::test::scriptAnswer("OK");
    EXPECT_FALSE(install());
    EXPECT_EQ(form17Rows()[0][4], "Failed");
    EXPECT_EQ(kRequiredUpdate.text(RequiredUpdateControl::StepDetails), "The v7_dat update did not complete correctly.");
    EXPECT_TRUE(kRequiredUpdate.enabled(RequiredUpdateControl::Install));
    const auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "The v7_dat update did not complete correctly: its entry ../escaped.txt would be written "
                             "outside the program's folders. Nothing of it was installed: the program's files are as "
                             "they were.{!}");
    // the folder and the key store as they were
    EXPECT_EQ(reg("v7_dat"), "5");
    EXPECT_EQ(reg("v7_dat_done"), "1");
    EXPECT_EQ(versionInfo, "5:3:7:2:9:14");
    EXPECT_FALSE(fs::exists(tmp_ / "data/dat/db2_struct.db"));
    EXPECT_FALSE(fs::exists(tmp_ / "data/escaped.txt"));
    EXPECT_FALSE(fs::exists(tmp_ / "data/v7_dat.zip"));
    EXPECT_EQ(gSoftwareUpToDate, 1);
}

// A module's archive is installed all or nothing: a damaged entry, or the
// disk filling (here the process's file size limit) while a file is written,
// leaves every old file of the module's folder as it was, with nothing beside
// it, and records no build; the owner reads why.
TEST_F(RequiredUpdate, ADamagedEntryOrAFullDiskLeavesTheOldFilesAndRecordsNoBuild)
{
    std::string noise(100000, '\0');
    unsigned x = 11;
    for (char& c : noise) // bytes that do not compress: the damage falls inside the entry's data
        c = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
    const struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> entries;
        const char* damaged; // the entry whose CRC is spoilt ("" none)
        rlim_t sizeLimit;    // the file size limit while the update runs (0 none)
        const char* why;
    } cases[] = {
        {"a damaged entry", {{"db2_struct.db", std::string(4096, '\x2')}, {"climate.csv", noise}}, "climate.csv", 0,
         "its entry climate.csv is damaged"},
        {"the disk filling", {{"climate.csv", "a,b\r\n"}, {"db2_struct.db", std::string(1 << 20, '\x2')}}, "",
         256 * 1024, "the disk filled while db2_struct.db was written"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        installed({"5", "3", "7", "2", "9", "14"});
        regWriteString(HKEY_LOCAL_MACHINE, kKey, "v7_dat_done", "1"); // the last install completed
        gServerVersions = "v7_dat=6:v7_pho=3:v7_xgr=7:v7_log=2:v7_skn=9:v7_app=14";
        fs::remove_all(tmp_ / "data");
        tmp_.write("data/dat/db2_struct.db", "old db2");
        tmp_.write("data/dat/climate.csv", "old climate");
        const fs::path zip = tmp_ / "ftp/hlx/modules/v7_dat.zip";
        fs::remove(zip);
        makeZip(zip, c.entries);
        if (*c.damaged) {
            const std::string spoilt = hlxtest::zipWithWrongCrc(hlxtest::readFile(zip), c.damaged);
            std::ofstream(zip, std::ios::binary | std::ios::trunc) << spoilt;
        }
        publish({{"v7_dat.zip", "6"}});
        auto server = serve();
        open();
        kit::test::takeRecordedBoxes();
        kit::test::scriptAnswer("OK");
        bool closed = true;
        {
            const hlxtest::FullDiskAt disk(c.sizeLimit);
            ASSERT_TRUE(disk.ok());
            closed = install();
        }
        EXPECT_FALSE(closed) << "the update was taken as installed";
        // the old program whole, nothing beside it, no build recorded
        EXPECT_EQ(hlxtest::readFile(tmp_ / "data/dat/db2_struct.db"), "old db2");
        EXPECT_EQ(hlxtest::readFile(tmp_ / "data/dat/climate.csv"), "old climate");
        std::vector<std::string> left;
        for (const auto& e : fs::recursive_directory_iterator(tmp_ / "data"))
            left.push_back(fs::relative(e.path(), tmp_ / "data").string());
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, (std::vector<std::string>{"dat", "dat/climate.csv", "dat/db2_struct.db"}));
        EXPECT_EQ(reg("v7_dat"), "5");
        EXPECT_EQ(reg("v7_dat_done"), "1");
        EXPECT_EQ(versionInfo, "5:3:7:2:9:14");
        EXPECT_EQ(gSoftwareUpToDate, 1);
        // the owner reads why
        const auto boxes = kit::test::takeRecordedBoxes();
        EXPECT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes.empty() ? std::string() : boxes.back().text,
                  "The v7_dat update did not complete correctly: " + std::string(c.why) +
                      ". Nothing of it was installed: the program's files are as they were.{!}");
        EXPECT_NE(form17FailureReason().find(c.why), std::string::npos) << form17FailureReason();
        EXPECT_TRUE(kit::formExists("FORM17"));
        EXPECT_EQ(form17Rows().empty() ? std::string() : form17Rows()[0][4], "Failed");
        EXPECT_EQ(kRequiredUpdate.text(RequiredUpdateControl::StepDetails), "The v7_dat update did not complete correctly.");
        kit::test::closeAllForms();
    }
}

TEST_F(RequiredUpdate, CutOffDownloadInstallsNothing)
{
    installed({"5", "3", "7", "2", "9", "14"});
    gServerVersions = "v7_dat=5:v7_pho=4:v7_xgr=7:v7_log=2:v7_skn=9:v7_app=14";
    std::string photos(300000, '\0');
    unsigned x = 7;
    for (char& c : photos) // bytes that do not compress, so the archive is larger than the cut
        c = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
    makeZip(tmp_ / "ftp/hlx/modules/v7_pho.zip", {{"player_photos.db", photos}});
    publish({{"v7_pho.zip", "4"}});
    hlxtest::FtpServerOptions o;
    o.cutAfter = 1000;
    hlxtest::FtpTestServer server((tmp_ / "ftp").string(), user_, password_, o);
    ASSERT_NE(server.port(), 0) << server.error();
    gFtpPort = server.port();
    open();
    EXPECT_FALSE(install());
    EXPECT_EQ(form17Rows()[0][4], "Download Failed");
    EXPECT_EQ(kRequiredUpdate.text(RequiredUpdateControl::StepDetails), "Couldn't download v7_pho.zip. Try again later.");
    EXPECT_FALSE(fs::exists(tmp_ / "data/v7_pho.zip"));
    EXPECT_EQ(reg("v7_pho"), "3");
}

TEST_F(RequiredUpdate, NoUpdateFolderStopsWithCouldNotConnect)
{
    installed({"5", "3", "7", "2", "9", "14"});
    gServerVersions = "v7_dat=5:v7_pho=3:v7_xgr=8:v7_log=2:v7_skn=9:v7_app=14";
    regWriteString(HKEY_LOCAL_MACHINE, kKey, "update_ftp_folder", "/no/such/folder");
    auto server = serve();
    open();
    EXPECT_FALSE(install());
    EXPECT_EQ(form17Rows()[0][4], "Download Failed");
    EXPECT_EQ(kRequiredUpdate.text(RequiredUpdateControl::StepDetails), "Couldn't connect to the software update folder. Try again later.");
    EXPECT_TRUE(kRequiredUpdate.enabled(RequiredUpdateControl::Install));

    // a new click after the folder is set right installs the module
    regWriteString(HKEY_LOCAL_MACHINE, kKey, "update_ftp_folder", "/hlx/modules");
    makeZip(tmp_ / "ftp/hlx/modules/v7_xgr.zip", {{"ai_stadium_1.jpg", "jpg"}});
    publish({{"v7_xgr.zip", "8"}});
    EXPECT_TRUE(install());
    EXPECT_EQ(hlxtest::readFile(tmp_ / "prog/xgr/ai_stadium_1.jpg"), "jpg");
    EXPECT_EQ(reg("v7_xgr"), "8");
}

TEST_F(RequiredUpdate, TamperedOrUnsignedUpdateInstallsNothing)
{
    const std::string fileCheck = "The update file v7_dat.zip failed its check and was not installed.";
    const std::string listCheck = "The update could not be verified. Nothing was installed.";
    const fs::path folder = tmp_ / "ftp/hlx/modules";
    struct Case {
        const char* what;
        std::function<void()> spoil; // after the good archive was published
        std::string text;
        const char* reason;
        bool downloaded; // the archive arrived whole before it was refused
    };
    const Case cases[] = {
        {"archive changed after signing",
         [&] { makeZip(folder / "v7_dat.zip", {{"db2_struct.db", "evil"}}); }, fileCheck, "differs", true},
        {"no signature", [&] { fs::remove(folder / kUpdateSignatureName); }, listCheck, "no signed update list", false},
        {"signed with another key",
         [&] { ASSERT_TRUE(datagen::signUpdateFolder(folder, {{"v7_dat.zip", "6"}}, datagen::newUpdateKeyPair().secretHex)); },
         listCheck, "does not match", false},
        {"list edited after signing",
         [&] {
             makeZip(folder / "v7_dat.zip", {{"db2_struct.db", "evil"}});
             std::ofstream(folder / kUpdateListName, std::ios::binary)
                 << "v7_dat.zip 6 " << fileSha256((folder / "v7_dat.zip").string()) << "\n";
         },
         listCheck, "does not match", false},
        {"an older build signed",
         [&] { publish({{"v7_dat.zip", "5"}}); }, fileCheck, "not of the published build", true},
        {"archive not on the list",
         [&] { publish({{"v7_pho.zip", "3"}}); }, fileCheck, "not on the signed update list", true},
    };
    installed({"5", "3", "7", "2", "9", "14"});
    gServerVersions = "v7_dat=6:v7_pho=3:v7_xgr=7:v7_log=2:v7_skn=9:v7_app=14";
    for (const Case& c : cases) {
        makeZip(folder / "v7_dat.zip", {{"db2_struct.db", "new"}});
        makeZip(folder / "v7_pho.zip", {{"photo", "p"}});
        publish({{"v7_dat.zip", "6"}});
        c.spoil();
        auto server = serve();
        open();
        EXPECT_FALSE(install()) << c.what;
        EXPECT_EQ(form17Rows()[0][4], "Refused") << c.what;
        EXPECT_EQ(kRequiredUpdate.text(RequiredUpdateControl::StepDetails), c.text) << c.what;
        EXPECT_NE(form17FailureReason().find(c.reason), std::string::npos) << c.what << ": " << form17FailureReason();
        EXPECT_EQ(reg("v7_dat"), "5") << c.what;
        EXPECT_NE(reg("v7_dat_done"), "1") << c.what;
        EXPECT_FALSE(fs::exists(tmp_ / "data/dat/db2_struct.db")) << c.what;
        EXPECT_FALSE(fs::exists(tmp_ / "data/v7_dat.zip")) << c.what; // the refused file is gone
        EXPECT_FALSE(fs::exists(tmp_ / ("data/" + std::string(kUpdateListName)))) << c.what;
        EXPECT_EQ(gSoftwareUpToDate, 1) << c.what;
        // the worker's progress reached the bar
        EXPECT_EQ(kRequiredUpdate.text(RequiredUpdateControl::Progress) == "100", c.downloaded) << c.what << kRequiredUpdate.text(RequiredUpdateControl::Progress);
        kit::test::closeAllForms();
    }
}

TEST_F(RequiredUpdate, HangingOrDrippingServerEndsInTheTimeOutWithTheWindowLive)
{
    installed({"5", "3", "7", "2", "9", "14"});
    gServerVersions = "v7_dat=6:v7_pho=3:v7_xgr=7:v7_log=2:v7_skn=9:v7_app=14";
    gFtpTimeout = 500;
    regWriteString(HKEY_LOCAL_MACHINE, kKey, "update_deadline_seconds", "2");
    regWriteString(HKEY_LOCAL_MACHINE, kKey, "net_low_speed_seconds", "1");
    for (int dripMs : {0, 150}) {
        hlxtest::StallingPeer peer("220-Welcome\r\n", dripMs);
        ASSERT_NE(peer.port(), 0);
        gFtpPort = peer.port();
        open();
        kit::test::click(kRequiredUpdate, RequiredUpdateControl::Install);
        // the click returns at once: the window answers while the worker waits
        EXPECT_FALSE(kRequiredUpdate.enabled(RequiredUpdateControl::Install)) << dripMs;
        kRequiredUpdate.setText(RequiredUpdateControl::CurrentBuild, "still live");
        EXPECT_EQ(kRequiredUpdate.text(RequiredUpdateControl::CurrentBuild), "still live") << dripMs;
        // the run ends (the peer never does), and says it was a time-out
        EXPECT_FALSE(runEnded()) << dripMs;
        EXPECT_EQ(form17Rows()[0][4], "Download Failed") << dripMs;
        EXPECT_EQ(kRequiredUpdate.text(RequiredUpdateControl::StepDetails), "Couldn't connect to the software update folder. Try again later.");
        EXPECT_NE(form17FailureReason().find("timed out"), std::string::npos) << form17FailureReason();
        EXPECT_GE(peer.accepted(), 1);
        EXPECT_EQ(reg("v7_dat"), "5");
        kit::test::closeAllForms();
    }

    // closing the window stops a download that no time-out would end within
    // the test: a closing that waited for it would return only once the
    // watchdog closed the peer
    gFtpTimeout = 600000;
    regWriteString(HKEY_LOCAL_MACHINE, kKey, "update_deadline_seconds", "3600");
    regWriteString(HKEY_LOCAL_MACHINE, kKey, "net_low_speed_seconds", "3600");
    hlxtest::StallingPeer peer("220-Welcome\r\n", 0);
    ASSERT_NE(peer.port(), 0);
    gFtpPort = peer.port();
    open();
    kit::test::click(kRequiredUpdate, RequiredUpdateControl::Install);
    ASSERT_TRUE(hlxtest::waitFor([&] { return peer.accepted() != 0; }, std::chrono::seconds(60), hlxtest::Pump::None));
    ASSERT_EQ(peer.accepted(), 1);
    EXPECT_TRUE(hlxtest::returnsByItself(
        [] {
            kit::formClose("FORM17");
            kit::test::waitIdle();
        },
        std::chrono::seconds(60), [&] { peer.stop(); }))
        << "the closing waited for the download";
    EXPECT_FALSE(kit::formExists("FORM17"));
    EXPECT_EQ(reg("v7_dat"), "5");
}

TEST_F(RequiredUpdate, OutdatedMainEngineAsksForANewVersionAndRunsNothing)
{
    installed({"5", "3", "7", "2", "9", "14"});
    gServerVersions = "v7_dat=5:v7_pho=3:v7_xgr=7:v7_log=2:v7_skn=9:v7_app=15";
    open();
    ASSERT_EQ(form17Rows().size(), 1u);
    kit::test::scriptAnswer("OK");
    EXPECT_TRUE(install());
    auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("A new version of HLX must be installed"), std::string::npos);
    EXPECT_EQ(gRestartForUpdate, 1);
    EXPECT_EQ(gSoftwareUpToDate, 1);
    EXPECT_FALSE(fs::exists(tmp_ / "data/v7_app.zip"));
    EXPECT_EQ(reg("v7_app"), "14");
}

class ServerRequiredUpdate : public RequiredUpdate {};

TEST_F(ServerRequiredUpdate, NextBuildCheckFindsNothingOutdated)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    SQL_Init(20, 3);
    hlxtest::pointServerLinkAt(env, hlxtest::sharedOwnerAccount(env));
    dbPoolInit();
    installed({"5", "3", "7", "2", "9", "14"});
    hlxtest::adminExec(env, "REPLACE INTO `version` (`major_version`,`version`) VALUES "
                            "(2027,'v7_dat=7:v7_pho=3:v7_xgr=7:v7_log=2:v7_skn=9:v7_app=14')");
    makeZip(tmp_ / "ftp/hlx/modules/v7_dat.zip", {{"simpit1.db", std::string(64, 's')}});
    publish({{"v7_dat.zip", "7"}});
    auto server = serve();
    // the build check opens the window and waits for it; the owner presses
    // INSTALL UPDATES once it is there
    std::atomic<bool> windowSeen{false};
    std::thread owner([&windowSeen] {
        windowSeen = hlxtest::waitFor([] { return kit::formExists("FORM17"); }, std::chrono::seconds(60),
                                      hlxtest::Pump::None);
        kRequiredUpdate.call(kit::post, RequiredUpdateControl::Install, kit::EvClick, 0);
    });
    buildCheck();
    owner.join();
    EXPECT_TRUE(windowSeen) << "the build check never opened the update window";
    EXPECT_FALSE(kit::formExists("FORM17"));
    EXPECT_EQ(reg("v7_dat"), "7");
    EXPECT_EQ(gSoftwareUpToDate, 0);
    // the next check finds nothing outdated and opens nothing
    gSoftwareUpToDate = 1;
    buildCheck();
    EXPECT_EQ(gSoftwareUpToDate, 0);
    EXPECT_EQ(versionInfo, "7:3:7:2:9:14");
    dbPoolClose();
}

} // namespace
