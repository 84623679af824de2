// The FTP client against a real FTP server (pyftpdlib) on loopback.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <sstream>
#include <filesystem>
#include <random>

#include "platform/ftp.h"
#include "support/ftpserver.h"
#include "support/stallpeer.h"
#include "support/wait.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;
using hlxtest::FtpServerOptions;
using hlxtest::FtpTestServer;
using hlxtest::TempDir;

namespace {

std::string randomBytes(size_t n, unsigned seed)
{
    std::mt19937 gen(seed);
    std::string s(n, '\0');
    for (char& c : s)
        c = static_cast<char>(gen() & 0xFF);
    return s;
}

class FtpClient : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedPort_ = gFtpPort;
        savedTimeout_ = gFtpTimeout;
        user_ = "upd" + std::to_string(::getpid());
        password_ = "pw" + std::to_string(::getpid() * 7 + 3);
        fs::create_directories(root_ / "modules");
        fs::create_directories(local_.path());
    }
    void TearDown() override
    {
        gFtpPort = savedPort_;
        gFtpTimeout = savedTimeout_;
    }

    // Starts the server and points the client at it.
    std::unique_ptr<FtpTestServer> serve(const FtpServerOptions& o = {})
    {
        auto s = std::make_unique<FtpTestServer>(root_.path().string(), user_, password_, o);
        if (s->port() == 0)
            ADD_FAILURE() << "FTP test server: " << s->error();
        gFtpPort = s->port();
        return s;
    }

    int login() { return ftpConnect("127.0.0.1", user_, password_); }

    TempDir root_;
    TempDir local_;
    std::string user_, password_;
    int savedPort_ = 21, savedTimeout_ = 5000;
};

struct ProgressLog {
    std::vector<int> positions;
    int pumps = 0;
    // What a transfer reports to: this log.
    FtpProgress progress()
    {
        FtpProgress p;
        p.moved = [this](int position) { positions.push_back(position); };
        p.pump = [this] { ++pumps; };
        return p;
    }
};

TEST_F(FtpClient, MultiLineGreetingIsAccepted)
{
    FtpServerOptions o;
    o.greetingLines = 3;
    auto server = serve(o);
    int conn = login();
    ASSERT_GE(conn, 0) << gFtpLastCode << " " << gFtpLastMessage;
    EXPECT_EQ(gFtpLastCode, 230);
    ftpQuit(conn);
    EXPECT_EQ(gFtpLastCode, 221);
}

TEST_F(FtpClient, PassiveDownloadOfFiveMegabytesReachesFullProgress)
{
    const std::string bytes = randomBytes(5 * 1024 * 1024, 17);
    root_.write("modules/v7_dat.zip", bytes);
    auto server = serve();
    int conn = login();
    ASSERT_GE(conn, 0);
    ASSERT_EQ(ftpChangeDir(conn, "  modules "), 1);
    ProgressLog log;
    const fs::path target = local_ / "v7_dat.zip";
    EXPECT_EQ(ftpGetFile(conn, 1, "127.0.0.1", "v7_dat.zip", target.string(), log.progress()), 1)
        << gFtpLastCode << " " << gFtpLastMessage;
    ftpQuit(conn);

    EXPECT_TRUE(hlxtest::readFile(target) == bytes);
    ASSERT_FALSE(log.positions.empty());
    EXPECT_EQ(log.positions.front(), 0);
    EXPECT_EQ(log.positions.back(), 100);
    EXPECT_TRUE(std::is_sorted(log.positions.begin(), log.positions.end()));
    EXPECT_GT(log.pumps, 0);
}

TEST_F(FtpClient, ServerThatBreaksOffMidTransferIsAFailureWithNoFile)
{
    root_.write("modules/v7_dat.zip", randomBytes(3 * 1024 * 1024, 5));
    FtpServerOptions o;
    o.cutAfter = 1024 * 1024;
    auto server = serve(o);
    int conn = login();
    ASSERT_GE(conn, 0);
    ASSERT_EQ(ftpChangeDir(conn, "modules"), 1);
    const fs::path target = local_ / "v7_dat.zip";
    ProgressLog log;
    EXPECT_EQ(ftpGetFile(conn, 1, "127.0.0.1", "v7_dat.zip", target.string(), log.progress()), 0);
    EXPECT_FALSE(fs::exists(target));
    EXPECT_EQ(gFtpLastCode / 100, 4) << gFtpLastMessage;
    ftpQuit(conn);
}

TEST_F(FtpClient, TransferShorterThanAnnouncedIsAFailureEvenWhenServerConfirms)
{
    root_.write("modules/v7_pho.zip", randomBytes(200000, 9));
    FtpServerOptions o;
    o.shortAfter = 50000;
    auto server = serve(o);
    int conn = login();
    ASSERT_GE(conn, 0);
    ASSERT_EQ(ftpChangeDir(conn, "modules"), 1);
    const fs::path target = local_ / "v7_pho.zip";
    EXPECT_EQ(ftpGetFile(conn, 1, "127.0.0.1", "v7_pho.zip", target.string()), 0);
    EXPECT_FALSE(fs::exists(target));
    EXPECT_EQ(gFtpLastCode, 426);
    EXPECT_EQ(gFtpLastMessage, "Data Connection Closed");
    ftpQuit(conn);
}

TEST_F(FtpClient, WrongPasswordIsRefused)
{
    auto server = serve();
    EXPECT_EQ(ftpConnect("127.0.0.1", user_, password_ + "x"), -1);
    EXPECT_EQ(gFtpLastCode, 530);
    EXPECT_FALSE(gFtpLastMessage.empty());
}

TEST_F(FtpClient, UnknownUserIsRefused)
{
    auto server = serve();
    EXPECT_EQ(ftpConnect("127.0.0.1", user_ + "nobody", password_), -1);
    EXPECT_EQ(gFtpLastCode, 530);
}

TEST_F(FtpClient, NoServerAtThePortRecordsUnableToOpenSocket)
{
    int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    socklen_t len = sizeof a;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(s); // the port is free again and nobody listens
    gFtpPort = ntohs(a.sin_port);
    EXPECT_EQ(ftpConnect("127.0.0.1", "u", "p"), -1);
    EXPECT_EQ(gFtpLastMessage, "Unable to open socket");
}

TEST_F(FtpClient, SilentServerEndsLogInAtTheReadTimeout)
{
    // A listener that accepts the connection (backlog) but never greets.
    int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ASSERT_EQ(::listen(s, 4), 0);
    socklen_t len = sizeof a;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    gFtpPort = ntohs(a.sin_port);
    gFtpTimeout = 200;
    EXPECT_EQ(ftpConnect("127.0.0.1", "u", "p"), -1);
    EXPECT_EQ(gFtpLastCode, 0);
    EXPECT_EQ(gFtpLastMessage, "Undetermined Error.   ");
    ::close(s);
}

TEST_F(FtpClient, HangingDrippingAndEndlessRepliesEndInTheTimeOut)
{
    std::string endless = "220-Welcome\r\n";
    while (endless.size() < 200000)
        endless += "220-and more of the same welcome\r\n";
    struct Case {
        const char* what;
        std::string opening;
        int dripMs;
        const char* failure; // a part of ftpLastFailure()
    };
    const Case cases[] = {
        {"a reply that never ends", "220-Welcome\r\n", 0, "timed out"},
        {"a reply that drips a byte now and then", "220-Welcome\r\n", 150, "timed out"},
        {"a reply larger than allowed", endless, 0, "larger than allowed"},
    };
    gFtpTimeout = 500;
    const TransferLimits saved = gFtpLimits;
    // the whole transfer's bound far beyond the wait below: the reply's
    // time-out and the low-speed bound end these, never the transfer's
    gFtpLimits = TransferLimits{1000, 100, 1, 1 << 20, 600000};
    for (const Case& c : cases) {
        hlxtest::StallingPeer peer(c.opening, c.dripMs);
        ASSERT_NE(peer.port(), 0);
        gFtpPort = peer.port();
        int connection = 0;
        EXPECT_TRUE(hlxtest::returnsByItself([&] { connection = ftpConnect("127.0.0.1", "u", "p"); },
                                             std::chrono::seconds(60), [&] { peer.stop(); }))
            << c.what << ": no time-out or bound ended the reply";
        EXPECT_EQ(connection, -1) << c.what;
        EXPECT_NE(ftpLastFailure().find(c.failure), std::string::npos) << c.what << ": " << ftpLastFailure();
        EXPECT_EQ(peer.accepted(), 1) << c.what;
    }
    gFtpLimits = saved;
}

TEST_F(FtpClient, RefusedPassiveModeFailsTheDownload)
{
    root_.write("modules/v7_app.zip", "abc");
    FtpServerOptions o;
    o.refusePasv = true;
    auto server = serve(o);
    int conn = login();
    ASSERT_GE(conn, 0);
    const fs::path target = local_ / "v7_app.zip";
    EXPECT_EQ(ftpGetFile(conn, 1, "127.0.0.1", "modules/v7_app.zip", target.string()), 0);
    EXPECT_EQ(gFtpLastCode, 502);
    EXPECT_EQ(gFtpLastMessage.rfind("Passive mode not allowed", 0), 0u) << gFtpLastMessage;
    EXPECT_FALSE(fs::exists(target));
    ftpQuit(conn);
}

TEST_F(FtpClient, ReplyWithoutSizeStillDownloadsWithoutAdvancingProgress)
{
    const std::string bytes = randomBytes(70000, 3);
    root_.write("modules/v7_skn.zip", bytes);
    FtpServerOptions o;
    o.announceSize = false;
    auto server = serve(o);
    int conn = login();
    ASSERT_GE(conn, 0);
    ProgressLog log;
    const fs::path target = local_ / "v7_skn.zip";
    EXPECT_EQ(ftpGetFile(conn, 1, "127.0.0.1", "modules/v7_skn.zip", target.string(), log.progress()), 1)
        << gFtpLastCode << " " << gFtpLastMessage << " " << ftpLastFailure();
    EXPECT_TRUE(hlxtest::readFile(target) == bytes);
    EXPECT_EQ(log.positions, std::vector<int>{0});
    ftpQuit(conn);
}

TEST_F(FtpClient, OldFileThatCannotBeDeletedStopsTheDownloadBeforeAnyCommand)
{
    root_.write("modules/v7_log.zip", "abc");
    auto server = serve();
    int conn = login();
    ASSERT_GE(conn, 0);
    gFtpLastCode = 230;
    // a folder with something in it stands where the file should go
    const fs::path target = local_ / "v7_log.zip";
    local_.write("v7_log.zip/keep", "x");
    EXPECT_EQ(ftpGetFile(conn, 1, "127.0.0.1", "modules/v7_log.zip", target.string()), 0);
    EXPECT_NE(gFtpLastMessage.find("Local File Can't be deleted"), std::string::npos) << gFtpLastMessage;
    EXPECT_TRUE(fs::exists(target / "keep"));
    // the connection is still usable: nothing was sent for the failed download
    EXPECT_EQ(ftpCurDir(conn), "/");
    ftpQuit(conn);
}

TEST_F(FtpClient, TextFilesGoInAsciiTypeOtherFilesInBinary)
{
    const std::string lines = "one\ntwo\nthree\n";
    root_.write("notes.txt", lines);
    root_.write("table.csv", lines);
    root_.write("v7_app.exe", lines);
    FtpServerOptions o;
    o.commandLog = (local_ / "commands.log").string();
    auto server = serve(o);
    int conn = login();
    ASSERT_GE(conn, 0);
    for (const char* name : {"notes.txt", "table.csv", "v7_app.exe"})
        ASSERT_EQ(ftpGetFile(conn, 0, "127.0.0.1", name, (local_ / name).string()), 1) << name;
    ftpQuit(conn);
    // the transfer type in force at each RETR
    std::map<std::string, std::string> typeOf;
    std::string type;
    std::istringstream log(hlxtest::readFile(local_ / "commands.log"));
    for (std::string line; std::getline(log, line);) {
        if (line.rfind("TYPE ", 0) == 0)
            type = line.substr(5);
        else if (line.rfind("RETR ", 0) == 0)
            typeOf[fs::path(line.substr(5)).filename().string()] = type;
    }
    EXPECT_EQ(typeOf, (std::map<std::string, std::string>{{"notes.txt", "A"}, {"table.csv", "I"}, {"v7_app.exe", "I"}}));
    // ASCII type puts the network's CR LF line ends on the wire, and the file
    // is stored with this system's line ends again; binary type keeps the bytes
    for (const char* name : {"notes.txt", "table.csv", "v7_app.exe"})
        EXPECT_EQ(hlxtest::readFile(local_ / name), lines) << name;
}

TEST_F(FtpClient, AsksForTlsFirstAndGoesOnPlainWhenTheServerOffersNone)
{
    FtpServerOptions o;
    o.commandLog = (local_ / "commands.log").string();
    auto server = serve(o);
    int conn = login();
    ASSERT_GE(conn, 0) << gFtpLastCode << " " << gFtpLastMessage;
    ftpQuit(conn);
    const std::string log = hlxtest::readFile(local_ / "commands.log");
    const size_t auth = log.find("AUTH ");
    ASSERT_NE(auth, std::string::npos) << log;
    EXPECT_LT(auth, log.find("USER " + user_)) << log;
    EXPECT_EQ(log.find(password_), std::string::npos); // the server's log holds PASS alone
}

TEST(FtpTransferType, ChosenFromTheLastThreeLetters)
{
    struct Case {
        const char* name;
        bool ascii;
    };
    const Case cases[] = {{"notes.txt", true},   {"NOTES.TXT", true}, {"a.Txt", true},
                          {"table.csv", false},  {"v7_app.exe", false}, {"tx", false},
                          {"archive.zip", false}, {"", false}};
    for (const Case& c : cases)
        EXPECT_EQ(ftpIsAsciiName(c.name), c.ascii) << c.name;
}

TEST_F(FtpClient, ChangeDirReportsTheServersAnswer)
{
    auto server = serve();
    int conn = login();
    ASSERT_GE(conn, 0);
    EXPECT_EQ(ftpChangeDir(conn, "modules"), 1);
    EXPECT_EQ(ftpCurDir(conn), "/modules");
    EXPECT_EQ(ftpChangeDir(conn, "missing"), 0);
    EXPECT_EQ(gFtpLastCode, 550);
    EXPECT_EQ(ftpCurDir(conn), "/modules");
    ftpQuit(conn);
    EXPECT_EQ(ftpChangeDir(conn, "modules"), 0); // the handle is gone after QUIT
}

TEST_F(FtpClient, FolderAndFileCommandsAndUpload)
{
    auto server = serve();
    int conn = login();
    ASSERT_GE(conn, 0);
    EXPECT_EQ(FTPMAKEDIR(conn, "incoming"), 1) << gFtpLastCode << " " << gFtpLastMessage << " " << ftpLastFailure();
    EXPECT_EQ(FTPMAKEDIR(conn, "incoming"), 0); // exists already

    const std::string bytes = randomBytes(123457, 11);
    const fs::path src = local_.write("upload.bin", bytes);
    ProgressLog log;
    EXPECT_EQ(ftpPutFile(conn, "127.0.0.1", 1, "incoming/up.bin", src.string(), log.progress()), 1);
    EXPECT_EQ(gFtpLastCode, 200); // the NOOP after the transfer
    EXPECT_EQ(hlxtest::readFile(root_ / "incoming/up.bin"), bytes);
    EXPECT_EQ(log.positions.back(), 100);
    EXPECT_EQ(ftpPutFile(conn, "127.0.0.1", 0, "x.bin", (local_ / "absent.bin").string()), 0);
    EXPECT_EQ(gFtpLastCode, 1);
    EXPECT_EQ(gFtpLastMessage, "Local File Not Found");

    std::vector<std::string> files, dirs, all;
    EXPECT_EQ(ftpGetList(conn, "127.0.0.1", all), 2);
    EXPECT_EQ(ftpGetFileList(conn, "127.0.0.1", files), 0);
    EXPECT_EQ(ftpGetDirList(conn, "127.0.0.1", dirs), 2);
    ASSERT_EQ(ftpChangeDir(conn, "incoming"), 1);
    EXPECT_EQ(ftpGetFileList(conn, "127.0.0.1", files), 1);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].substr(files[0].size() - 6), "up.bin");

    EXPECT_EQ(FTPMOVEORRENAME(conn, "up.bin", "moved.bin"), 1);
    EXPECT_TRUE(fs::exists(root_ / "incoming/moved.bin"));
    EXPECT_EQ(FTPMOVEORRENAME(conn, "up.bin", "again.bin"), 0);
    EXPECT_EQ(ftpDeleteFile(conn, "moved.bin"), 1);
    EXPECT_EQ(ftpDeleteFile(conn, "moved.bin"), 0);
    ASSERT_EQ(ftpChangeDir(conn, ".."), 1);
    EXPECT_EQ(FTPREMOVEDIR(conn, "incoming"), 1);
    EXPECT_FALSE(fs::exists(root_ / "incoming"));
    ftpQuit(conn);
}

TEST(FtpListFormatter, ReducesLinesToKnownFileNamesAndSorts)
{
    std::vector<std::string> lines = {
        "-rw-r--r--   1 hlx  hlx   5242880 Jan 01 12:00 v7_dat.zip",
        "drwxr-xr-x   2 hlx  hlx      4096 Jan 01 12:00 modules",
        "-rw-r--r--   1 hlx  hlx       120 Jan 01 12:00 readme.txt.  ",
        "-rw-r--r--   1 hlx  hlx       120 Jan 01 12:00 Team.orf",
        "-rw-r--r--   1 hlx  hlx       120 Jan 01 12:00 picture.png",
    };
    EXPECT_EQ(FTPRAWLISTFORMATTER(static_cast<int>(lines.size()), lines), 0);
    EXPECT_EQ(lines, (std::vector<std::string>{"", "", "Team.orf", "readme.txt", "v7_dat.zip"}));
    EXPECT_EQ(FTPGETLASTSTATUSCODE(), 0);
    EXPECT_EQ(FTPGETLASTSTATUSMSG(), "");
}

TEST(FtpReplyText, KnownCodesHaveTheirTextOthersNone)
{
    EXPECT_EQ(ftpReplyText(227), "Entering Passive Mode");
    EXPECT_EQ(ftpReplyText(530), "User Not Logged In");
    EXPECT_EQ(ftpReplyText(257), "Directory Created Ok or Current Directory is Ok.");
    EXPECT_EQ(ftpReplyText(299), "");
}

} // namespace
