#include <gtest/gtest.h>

#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/atomic_write.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;

namespace {

TEST(AtomicWrite, ReplacesTheWholeFile)
{
    hlxtest::TempDir tmp;
    fs::path f = tmp.write("team.orf", "old content that is longer");
    ASSERT_TRUE(atomicWrite(f, "new"));
    EXPECT_EQ(hlxtest::readFile(f), "new");
    int files = 0;
    for (const auto& e : fs::directory_iterator(tmp.path())) {
        (void)e;
        ++files;
    }
    EXPECT_EQ(files, 1) << "no temporary file left behind";
}

TEST(AtomicWrite, KeepsPermissionsAndSetsGivenMode)
{
    hlxtest::TempDir tmp;
    fs::path f = tmp.write("a.txt", "x");
    ::chmod(f.c_str(), 0640);
    ASSERT_TRUE(atomicWrite(f, "y"));
    struct stat st;
    ASSERT_EQ(::stat(f.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    fs::path g = tmp / "secret.txt";
    ASSERT_TRUE(atomicWrite(g, "z", 0600));
    ASSERT_EQ(::stat(g.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(AtomicWrite, MissingFolderFailsWithoutCreatingAnything)
{
    hlxtest::TempDir tmp;
    EXPECT_FALSE(atomicWrite(tmp / "nofolder" / "x.txt", "x"));
    EXPECT_FALSE(fs::exists(tmp / "nofolder"));
}

TEST(AtomicWrite, ProcessKilledMidWriteLeavesOldFileWhole)
{
    hlxtest::TempDir tmp;
    const std::string old = "the old league state\r\n";
    fs::path f = tmp.write("REMNANT.ORF", old);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The child may write 64 KB: the kernel kills it with SIGXFSZ in the
        // middle of writing the 1 MB file.
        struct rlimit lim = {64 * 1024, 64 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &lim);
        std::signal(SIGXFSZ, SIG_DFL);
        atomicWrite(f, std::string(1 << 20, 'n'));
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child was not killed mid-write";
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    EXPECT_EQ(hlxtest::readFile(f), old);
}

TEST(AtomicWrite, KillAtAnyMomentLeavesOneWholeVersion)
{
    hlxtest::TempDir tmp;
    const std::string a(1 << 20, 'a');
    const std::string b(1 << 20, 'b');
    fs::path f = tmp.write("team.orf", a);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::close(ready[0]);
        for (long n = 0;; ++n) {
            atomicWrite(f, n % 2 ? a : b);
            if (n == 3) {
                char c = 1;
                (void)!::write(ready[1], &c, 1);
            }
        }
    }
    ::close(ready[1]);
    char c;
    ASSERT_EQ(::read(ready[0], &c, 1), 1); // the child is in its write loop
    ::close(ready[0]);
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    std::string now = hlxtest::readFile(f);
    EXPECT_TRUE(now == a || now == b) << "file of " << now.size() << " bytes is neither version";
}

// A write cut short by the kernel leaves its temporary file, as a kill -9 does.
fs::path leftoverOfKilledWrite(const fs::path& file)
{
    pid_t pid = ::fork();
    if (pid == 0) {
        struct rlimit lim = {64 * 1024, 64 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &lim);
        std::signal(SIGXFSZ, SIG_DFL);
        atomicWrite(file, std::string(1 << 20, 'n'));
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    for (const auto& e : fs::directory_iterator(file.parent_path()))
        if (isAtomicWriteTemporary(e.path().filename().string()))
            return e.path();
    return {};
}

// Sets a file's times an hour back, before this test process started.
void makeOld(const fs::path& p)
{
    const struct timespec t[2] = {{std::time(nullptr) - 3600, 0}, {std::time(nullptr) - 3600, 0}};
    ::utimensat(AT_FDCWD, p.c_str(), t, AT_SYMLINK_NOFOLLOW);
}

TEST(AtomicWrite, TemporaryNamesAreKnown)
{
    const struct {
        const char* name;
        bool temporary;
    } cases[] = {
        {".REMNANT.ORF.tmp.Ab12Cd", true}, {".t.tmp.abcdef", true},     {"REMNANT.ORF.tmp.Ab12Cd", false},
        {".REMNANT.ORF.tmp.Ab12", false},  {".REMNANT.ORF.tmp.Ab-2Cd", false}, {"..tmp.abcdef", false},
        {".REMNANT.ORF", false},           {".tmp.abcdef", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isAtomicWriteTemporary(c.name), c.temporary) << c.name;
}

TEST(AtomicWrite, LeftoversOfKilledWritesAreRemovedAndNothingElse)
{
    hlxtest::TempDir tmp;
    fs::path remnant = tmp.write("Leagues/L1/REMNANT.ORF", "old cluster\r\n");
    fs::path archived = tmp.write("Leagues/L1/Archive/box.csv", "old box\r\n");
    const fs::path killed = leftoverOfKilledWrite(remnant);
    ASSERT_FALSE(killed.empty()) << "the killed write left no temporary file";
    const fs::path killedInArchive = leftoverOfKilledWrite(archived);
    ASSERT_FALSE(killedInArchive.empty());
    const fs::path fresh = tmp.write("Leagues/L1/.team.orf.tmp.Zx81qq", "made after this process started");
    const fs::path noDot = tmp.write("Leagues/L1/team.orf.tmp.abcdef", "not ours");
    // a write still in progress in a living writer (this process) holds its file
    AtomicWriteBatch inProgress;
    ASSERT_TRUE(inProgress.add(tmp / "Leagues/L1/team.orf", "new team"));
    fs::path held;
    for (const auto& e : fs::directory_iterator(tmp / "Leagues/L1"))
        if (e.path() != killed && e.path() != fresh && isAtomicWriteTemporary(e.path().filename().string()))
            held = e.path();
    ASSERT_FALSE(held.empty());
    for (const fs::path& p : {killed, killedInArchive, noDot, held, remnant})
        makeOld(p);

    EXPECT_EQ(removeLeftoverTemporaries(tmp / "Leagues"), 2);

    const struct {
        fs::path file;
        bool kept;
    } expected[] = {{killed, false}, {killedInArchive, false}, {fresh, true},
                    {noDot, true},   {held, true},             {remnant, true}};
    for (const auto& e : expected)
        EXPECT_EQ(fs::exists(e.file), e.kept) << e.file;
    EXPECT_EQ(hlxtest::readFile(remnant), "old cluster\r\n");
    ASSERT_TRUE(inProgress.commit());
    EXPECT_EQ(hlxtest::readFile(tmp / "Leagues/L1/team.orf"), "new team");
}

// The files below `folder` by their paths under it, with their bytes.
std::map<std::string, std::string> filesBelow(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        files[fs::relative(e.path(), folder).string()] = e.is_directory() ? "(folder)" : hlxtest::readFile(e.path());
    return files;
}

// Files a writer of its own writes beside their places (an archive's
// members as they are inflated) and hands to a batch: named, made and held
// as the batch's own temporary files, they take effect with the batch's
// files at its commit, and a batch let go uncommitted removes them and the
// folder made for one of them.
TEST(AtomicWrite, FilesWrittenBesideTheirPlacesTakeEffectWithTheBatch)
{
    const mode_t umask = ::umask(022);
    ::umask(umask);
    for (bool committed : {false, true}) {
        SCOPED_TRACE(committed ? "committed" : "let go uncommitted");
        hlxtest::TempDir tmp;
        const fs::path team = tmp.write("L1/team.orf", "old team");
        const fs::path sub = tmp / "L1/sub";
        const auto before = filesBelow(tmp.path());
        {
            AtomicWriteBatch batch;
            const auto writeBeside = [&](const fs::path& place, const std::string& bytes) {
                std::string name;
                const int fd = openTemporaryBeside(place, name);
                ASSERT_GE(fd, 0) << place;
                EXPECT_EQ(fs::path(name).parent_path(), place.parent_path());
                EXPECT_TRUE(isAtomicWriteTemporary(fs::path(name).filename().string())) << name;
                struct stat st {};
                ASSERT_EQ(::fstat(fd, &st), 0);
                EXPECT_EQ(st.st_mode & 07777, 0644 & ~umask);
                ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
                // held by its writer until it takes effect: never taken for a leftover
                makeOld(name);
                EXPECT_EQ(removeLeftoverTemporaries(tmp.path()), 0);
                batch.adopt(place, name, fd);
            };
            writeBeside(tmp / "L1/box.csv", "new box");
            ASSERT_TRUE(fs::create_directory(sub));
            batch.folderMade(sub);
            writeBeside(sub / "news.txt", "news");
            ASSERT_TRUE(batch.add(team, "new team"));
            EXPECT_FALSE(fs::exists(tmp / "L1/box.csv"));
            EXPECT_EQ(hlxtest::readFile(team), "old team");
            if (committed) {
                ASSERT_TRUE(batch.commit());
            }
        }
        const std::map<std::string, std::string> made{{"L1", "(folder)"},
                                                      {"L1/box.csv", "new box"},
                                                      {"L1/sub", "(folder)"},
                                                      {"L1/sub/news.txt", "news"},
                                                      {"L1/team.orf", "new team"}};
        EXPECT_EQ(filesBelow(tmp.path()), committed ? made : before);
    }
}

} // namespace
