// Unpacking zip archives: files and folders written, entries that would
// leave the target folder refusing the whole archive.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <map>

#include "platform/atomic_write.h"
#include "platform/unzip.h"
#include "support/full_disk.h"
#include "support/scope_exit.h"
#include "support/tempdir.h"
#include "support/zipbytes.h"

namespace fs = std::filesystem;
using hlxtest::TempDir;

void PrintTo(UnzipFault f, std::ostream* os)
{
    static const char* const names[] = {"None",          "CannotOpen",      "UnsafeEntry",  "TooManyEntries", "EntryTooLarge",
                                        "ArchiveTooLarge", "DamagedEntry", "ClashingEntry", "DiskFull",       "WriteFailed",
                                        "PlaceRefused"};
    *os << names[static_cast<int>(f)];
}

namespace {

struct ZipEntry {
    std::string name;
    std::string bytes;
    bool link = false;   // stored as a Unix symbolic link (bytes = its target)
    bool stored = false; // stored as it is, not deflated
};

// Writes an archive with minizip's zip writer; entries dated 2024-03-05 06:07:08.
void makeZip(const fs::path& file, const std::vector<ZipEntry>& entries, const std::string& comment = {})
{
    zipFile zf = zipOpen64(file.c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(zf, nullptr);
    for (const ZipEntry& e : entries) {
        zip_fileinfo fi{};
        fi.tmz_date = {8, 7, 6, 5, 2, 2024};
        unsigned long versionMadeBy = 0;
        if (e.link) {
            fi.external_fa = static_cast<unsigned long>(S_IFLNK | 0777) << 16;
            versionMadeBy = 3u << 8; // made on Unix
        }
        ASSERT_EQ(zipOpenNewFileInZip4_64(zf, e.name.c_str(), &fi, nullptr, 0, nullptr, 0, nullptr, e.stored ? 0 : Z_DEFLATED,
                                          Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY,
                                          nullptr, 0, versionMadeBy, 0, 0),
                  ZIP_OK);
        if (!e.bytes.empty()) {
            ASSERT_EQ(zipWriteInFileInZip(zf, e.bytes.data(), static_cast<unsigned>(e.bytes.size())), ZIP_OK);
        }
        ASSERT_EQ(zipCloseFileInZip(zf), ZIP_OK);
    }
    ASSERT_EQ(zipClose(zf, comment.empty() ? nullptr : comment.c_str()), ZIP_OK);
}

class Unzip : public ::testing::Test {
protected:
    fs::path archive() const { return src_ / "pack.zip"; }
    std::string target() const { return (dst_ / "Leagues" / "Alpha").string() + "/"; }
    TempDir src_, dst_;
};

TEST_F(Unzip, WritesTopLevelAndSubFolderEntries)
{
    makeZip(archive(), {{"cluster.orf", "league"}, {"Archive/box1.txt", "box"}, {"Archive/", ""}});
    EXPECT_EQ(unzipToFolder(archive().string(), target()), 2);
    EXPECT_EQ(hlxtest::readFile(fs::path(target()) / "cluster.orf"), "league");
    EXPECT_EQ(hlxtest::readFile(fs::path(target()) / "Archive/box1.txt"), "box");
    // the same archive again: the same files, the same count
    EXPECT_EQ(unzipToFolder(archive().string(), target()), 2);
    EXPECT_EQ(hlxtest::readFile(fs::path(target()) / "cluster.orf"), "league");
    EXPECT_FALSE(fs::exists(fs::path(target()) / "cluster.orf.unzip-part"));
}

TEST_F(Unzip, ZeroLengthEntryRemovesTheOldFileAndIsNotCounted)
{
    fs::create_directories(target());
    dst_.write("Leagues/Alpha/old.txt", "previous");
    makeZip(archive(), {{"old.txt", ""}, {"new.txt", "n"}});
    EXPECT_EQ(unzipToFolder(archive().string(), target()), 1);
    EXPECT_FALSE(fs::exists(fs::path(target()) / "old.txt"));
}

TEST_F(Unzip, FilesCarryTheEntryTime)
{
    makeZip(archive(), {{"dated.txt", "d"}});
    ASSERT_EQ(unzipToFolder(archive().string(), target()), 1);
    struct stat st{};
    ASSERT_EQ(::stat((fs::path(target()) / "dated.txt").c_str(), &st), 0);
    std::tm tm{};
    localtime_r(&st.st_mtime, &tm);
    EXPECT_EQ(tm.tm_year + 1900, 2024);
    EXPECT_EQ(tm.tm_mon, 2);
    EXPECT_EQ(tm.tm_mday, 5);
    EXPECT_EQ(tm.tm_hour, 6);
    EXPECT_EQ(tm.tm_min, 7);
    EXPECT_EQ(tm.tm_sec, 8);
}

TEST_F(Unzip, ExistingFileIsReplacedInPlaceWhateverItsCase)
{
    dst_.write("Leagues/Alpha/DAT/Db2_Struct.db", "old");
    makeZip(archive(), {{"dat/db2_struct.db", "new"}});
    EXPECT_EQ(unzipToFolder(archive().string(), target()), 1);
    EXPECT_EQ(hlxtest::readFile(fs::path(target()) / "DAT/Db2_Struct.db"), "new");
    int files = 0;
    for (auto& e : fs::recursive_directory_iterator(target()))
        files += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1);
}

// Names straight in the folder are found as the program finds any name: an
// entry replaces a file whose name differs only in letter case, whether the
// file was there before or written by an earlier entry, and an empty entry
// removes its file, so that a later one is written as it is spelt.
TEST_F(Unzip, TopLevelNamesFollowTheFilesBeforeAndThoseTheArchiveWrites)
{
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> before; // name, bytes
        std::vector<ZipEntry> entries;
        std::vector<std::pair<std::string, std::string>> after; // every file left, in name order
    };
    const Case cases[] = {
        {"a file there before", {{"Cluster.ORF", "old"}}, {{"cluster.orf", "new"}}, {{"Cluster.ORF", "new"}}},
        {"a file an earlier entry wrote", {}, {{"Box.txt", "1"}, {"BOX.TXT", "2"}}, {{"Box.txt", "2"}}},
        {"a file an empty entry removed", {{"old.txt", "x"}}, {{"OLD.TXT", ""}, {"old.TXT", "y"}}, {{"old.TXT", "y"}}},
        {"the first in name order", {{"b.TXT", "1"}, {"B.txt", "2"}}, {{"b.txt", "3"}}, {{"B.txt", "3"}, {"b.TXT", "1"}}},
    };
    for (const bool whole : {false, true}) {
        for (const Case& c : cases) {
            fs::remove_all(target());
            fs::create_directories(target());
            for (const auto& [name, bytes] : c.before)
                dst_.write("Leagues/Alpha/" + name, bytes);
            makeZip(archive(), c.entries);
            if (whole)
                EXPECT_TRUE(unzipWhole(archive().string(), target()).whole()) << c.what;
            else
                unzipToFolder(archive().string(), target());
            std::vector<std::pair<std::string, std::string>> left;
            for (const auto& e : fs::directory_iterator(target()))
                left.emplace_back(e.path().filename().string(), hlxtest::readFile(e.path()));
            std::sort(left.begin(), left.end());
            EXPECT_EQ(left, c.after) << c.what << (whole ? " (unzipWhole)" : "");
        }
    }
}

TEST_F(Unzip, AnEntryLeavingTheFolderRefusesTheWholeArchive)
{
    const std::vector<std::string> bad = {"../evil.txt",   "a/../../evil.txt", "/etc/evil.txt", "\\evil.txt",
                                          "C:/evil.txt",   "C:evil.txt",       "..\\evil.txt", "a\\..\\..\\evil.txt",
                                          "sub/../x.txt",  "./x.txt"};
    for (const std::string& name : bad) {
        fs::remove_all(dst_.path());
        fs::create_directories(dst_.path());
        makeZip(archive(), {{"good.txt", "g"}, {name, "evil"}});
        std::string refused;
        EXPECT_FALSE(zipEntriesSafe(archive().string(), target(), &refused)) << name;
        EXPECT_EQ(refused, name);
        EXPECT_EQ(unzipToFolder(archive().string(), target()), 0) << name;
        EXPECT_FALSE(fs::exists(fs::path(target()) / "good.txt")) << name;
        EXPECT_FALSE(fs::exists(dst_ / "Leagues" / "evil.txt")) << name;
        EXPECT_FALSE(fs::exists(dst_ / "evil.txt")) << name;
    }
}

TEST_F(Unzip, LinkEntriesAndLinksInTheFolderAreRefused)
{
    makeZip(archive(), {{"link", "/etc/passwd", true}});
    EXPECT_EQ(unzipToFolder(archive().string(), target()), 0);
    EXPECT_FALSE(fs::exists(fs::symlink_status(fs::path(target()) / "link")));

    // a link already in the folder does not carry an entry outside it
    fs::create_directories(target());
    fs::create_directories(src_ / "outside");
    fs::create_directory_symlink(src_ / "outside", fs::path(target()) / "out");
    makeZip(archive(), {{"out/evil.txt", "evil"}});
    EXPECT_EQ(unzipToFolder(archive().string(), target()), 0);
    EXPECT_FALSE(fs::exists(src_ / "outside" / "evil.txt"));
}

TEST_F(Unzip, MissingOrDamagedArchiveWritesNothing)
{
    EXPECT_EQ(unzipToFolder((src_ / "absent.zip").string(), target()), 0);
    src_.write("pack.zip", "this is not a zip archive");
    EXPECT_EQ(unzipToFolder(archive().string(), target()), 0);
}


// ---- Unpacking whole, within limits -------------------------------------------------------

std::string bytesOf(const fs::path& file) { return hlxtest::readFile(file); }

// Files below a folder, part files included, by their path in it.
std::vector<std::string> filesIn(const fs::path& folder)
{
    std::vector<std::string> out;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file())
            out.push_back(fs::relative(it->path(), folder).string());
    std::sort(out.begin(), out.end());
    return out;
}

TEST_F(Unzip, WholeArchiveIsReportedWithItsEmptyEntries)
{
    makeZip(archive(), {{"cluster.orf", std::string(1000, 'c')}, {"Archive/box1.txt", "box"}, {"none.txt", ""}, {"Archive/", ""}});
    const UnzipReport r = unzipWhole(archive().string(), target(), UnzipLimits{1000, 1003, 4});
    EXPECT_TRUE(r.whole());
    EXPECT_EQ(r.written, 2);
    EXPECT_EQ(r.emptyEntries, std::vector<std::string>{"none.txt"});
    EXPECT_EQ(filesIn(target()), (std::vector<std::string>{"Archive/box1.txt", "cluster.orf"}));
}

TEST_F(Unzip, OneTopLevelEntryIsUnpackedIntoMemoryWhateverItsCase)
{
    makeZip(archive(), {{"Cluster.ORF", std::string(1000, 'c')}, {"Archive/cluster.orf", "box"}, {"none.txt", ""}});
    std::string kept;
    const UnzipReport r = unzipWhole(archive().string(), target(), UnzipLimits{1000, 1003, 3}, "cluster.orf", kept);
    EXPECT_TRUE(r.whole());
    EXPECT_EQ(r.written, 2);
    EXPECT_EQ(r.emptyEntries, std::vector<std::string>{"none.txt"});
    EXPECT_EQ(kept, std::string(1000, 'c'));
    // an entry of that name in a folder is a file like any other
    EXPECT_EQ(filesIn(target()), std::vector<std::string>{"Archive/cluster.orf"});
}

// The same into mapped bytes, which are written over and not cleared: what
// they held before (longer, or shorter than the entry) leaves nothing behind,
// and an archive without the entry leaves them empty.
TEST_F(Unzip, OneTopLevelEntryIsUnpackedIntoMappedBytesOverWhatTheyHeld)
{
    MappedBytes kept;
    kept.resizeForOverwrite(5000);
    std::fill(kept.data(), kept.data() + kept.size(), 'x');
    // past one large page: the bytes grow, what they held kept up to there
    const std::string large = [] {
        std::string s(3u << 20, 'a');
        for (size_t i = 0; i < s.size(); i += 4099)
            s[i] = static_cast<char>('b' + i % 23);
        return s;
    }();
    for (const std::string& entry : {std::string(1000, 'c'), large, std::string("short")}) {
        makeZip(archive(), {{"Cluster.ORF", entry}, {"box.txt", "box"}});
        const UnzipReport r = unzipWhole(archive().string(), target(), {}, "cluster.orf", kept);
        EXPECT_TRUE(r.whole());
        EXPECT_EQ(r.written, 2);
        EXPECT_TRUE(kept.view() == entry) << entry.size() << " bytes, " << kept.size() << " read";
        EXPECT_GE(kept.capacity(), kept.size());
    }
    makeZip(archive(), {{"box.txt", "box"}});
    EXPECT_TRUE(unzipWhole(archive().string(), target(), {}, "cluster.orf", kept).whole());
    EXPECT_EQ(kept.size(), 0u);
}

// Bytes that hardly compress, the same at every call.
std::string noiseBytes(size_t size)
{
    std::string noise(size, '\0');
    unsigned state = 12345;
    for (char& c : noise) {
        state = state * 1103515245u + 12345u;
        c = static_cast<char>(state >> 23);
    }
    return noise;
}

// Entries of every length about the 16-byte steps of the CRC check and
// past the 64 KiB pieces their deflated bytes are read in, of bytes that
// hardly compress: each unpacked whole with its bytes, into a file and into
// memory, and each one whose CRC is off refused as damaged.
TEST_F(Unzip, EntriesOfAnyLengthAreCheckedWholeByTheirCrc)
{
    const std::string noise = noiseBytes(300000);
    for (size_t length : {size_t{1}, size_t{15}, size_t{63}, size_t{64}, size_t{65}, size_t{79}, size_t{200},
                          size_t{16383}, size_t{16384}, size_t{16385}, size_t{65536}, size_t{65547}, size_t{131083},
                          size_t{299999}}) {
        const std::string bytes = noise.substr(0, length);
        makeZip(archive(), {{"cluster.orf", bytes}, {"box.txt", bytes}});
        std::string kept;
        const UnzipReport r = unzipWhole(archive().string(), target(), {}, "cluster.orf", kept);
        EXPECT_TRUE(r.whole()) << length;
        EXPECT_TRUE(kept == bytes) << length;
        EXPECT_TRUE(bytesOf(fs::path(target()) / "box.txt") == bytes) << length;

        for (const char* damaged : {"cluster.orf", "box.txt"}) {
            src_.write("pack.zip", hlxtest::zipWithWrongCrc(bytesOf(archive()), damaged));
            const UnzipReport d = unzipWhole(archive().string(), target(), {}, "cluster.orf", kept);
            EXPECT_EQ(d.fault, UnzipFault::DamagedEntry) << length << " " << damaged;
            EXPECT_EQ(d.entry, damaged) << length;
            makeZip(archive(), {{"cluster.orf", bytes}, {"box.txt", bytes}});
        }
    }
}

// Entries are written straight to their names where nothing was (the
// folder is the unpacking's own), through a part file where a file was: an
// entry at fault leaves no file of its own either way, and no part file; an
// old file of its name stays as it was.
TEST_F(Unzip, EntryAtFaultLeavesNoFileOfItsOwn)
{
    const std::string noise = noiseBytes(100000);
    for (const bool oldFile : {false, true}) {
        fs::remove_all(target());
        fs::create_directories(target());
        if (oldFile)
            dst_.write("Leagues/Alpha/b.txt", "old");
        makeZip(archive(), {{"a.txt", noise}, {"b.txt", noise}, {"c.txt", "c"}});
        src_.write("pack.zip", hlxtest::zipWithWrongCrc(bytesOf(archive()), "b.txt"));
        const UnzipReport r = unzipWhole(archive().string(), target());
        EXPECT_EQ(r.fault, UnzipFault::DamagedEntry) << oldFile;
        EXPECT_EQ(r.entry, "b.txt") << oldFile;
        const std::vector<std::string> left = oldFile ? std::vector<std::string>{"a.txt", "b.txt"} : std::vector<std::string>{"a.txt"};
        EXPECT_EQ(filesIn(target()), left) << oldFile;
        EXPECT_TRUE(bytesOf(fs::path(target()) / "a.txt") == noise) << oldFile;
        EXPECT_EQ(oldFile ? bytesOf(fs::path(target()) / "b.txt") : "old", "old");
    }
}

// A file entry with the name of a folder other entries are in (whatever the
// letter case) could never be unpacked beside them: the archive is refused
// before anything is written.
TEST_F(Unzip, EntriesThatClashWithEachOtherRefuseTheArchive)
{
    const struct {
        std::vector<ZipEntry> entries;
        const char* clash; // the entry named, or nullptr: no clash
    } cases[] = {
        {{{"zz", "f"}, {"zz/b", "g"}}, "zz"},
        {{{"ZZ/b", "g"}, {"zz", "f"}}, "zz"},
        {{{"a/", ""}, {"A", "f"}}, "A"},
        {{{"a/b/c", "f"}, {"a/B", "g"}}, "a/B"},
        {{{"Archive/x", "f"}, {"archive/y", "g"}, {"archive/", ""}}, nullptr},
        {{{"a", "f"}, {"A", "g"}}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entries.front().name + " " + c.entries.back().name);
        fs::remove_all(target());
        makeZip(archive(), c.entries);
        const UnzipReport r = unzipWhole(archive().string(), target());
        if (c.clash) {
            EXPECT_EQ(r.fault, UnzipFault::ClashingEntry);
            EXPECT_EQ(r.entry, c.clash);
            EXPECT_EQ(filesIn(target()), std::vector<std::string>{});
        } else {
            EXPECT_TRUE(r.whole());
        }
    }
}

TEST_F(Unzip, EmptyArchiveIsWholeAndWritesNothing)
{
    makeZip(archive(), {});
    const UnzipReport r = unzipWhole(archive().string(), target());
    EXPECT_TRUE(r.whole());
    EXPECT_EQ(r.written, 0);
}

struct WholeCase {
    const char* name;
    std::vector<ZipEntry> entries;
    UnzipLimits limits;
    std::string (*damage)(std::string zip); // nothing: the archive as made
    UnzipFault fault;
    const char* entry;             // the entry at fault
    std::vector<std::string> left; // files in the folder after the fault
};

void PrintTo(const WholeCase& c, std::ostream* os) { *os << c.name; }

class UnzipWhole : public Unzip, public ::testing::WithParamInterface<WholeCase> {};

TEST_P(UnzipWhole, StopsAtTheFirstFaultWithinTheLimits)
{
    makeZip(archive(), GetParam().entries);
    if (GetParam().damage)
        src_.write("pack.zip", GetParam().damage(bytesOf(archive())));
    const UnzipReport r = unzipWhole(archive().string(), target(), GetParam().limits);
    EXPECT_EQ(r.fault, GetParam().fault);
    EXPECT_EQ(r.entry, GetParam().entry);
    // nothing over a limit, no damaged entry and no part file reaches the folder
    EXPECT_EQ(filesIn(target()), GetParam().left);

    // the same with the league cluster unpacked into memory: the same checks and limits
    const std::string other = (dst_ / "Leagues" / "Beta").string() + "/";
    std::string kept = "old";
    const UnzipReport m = unzipWhole(archive().string(), other, GetParam().limits, "CLUSTER.ORF", kept);
    EXPECT_EQ(m.fault, GetParam().fault);
    EXPECT_EQ(m.entry, GetParam().entry);
    std::vector<std::string> left = GetParam().left;
    std::erase(left, "cluster.orf");
    EXPECT_EQ(filesIn(other), left);
    EXPECT_EQ(kept, ""); // no cluster unpacked whole

    // the same with the league cluster left to a reader: the same faults,
    // found by the unpacking or by the reader once the cluster is read to
    // its end
    const std::string third = (dst_ / "Leagues" / "Gamma").string() + "/";
    UnzipEntryReader reader;
    UnzipReport q = unzipWhole(archive().string(), third, GetParam().limits, "Cluster.orf", reader);
    if (q.whole() && reader.finish() != UnzipFault::None)
        q = reader.report();
    EXPECT_EQ(q.fault, GetParam().fault);
    EXPECT_EQ(q.entry, GetParam().entry);
    EXPECT_EQ(std::ranges::count(filesIn(third), "cluster.orf"), 0);
}

const UnzipLimits kSmall{1000, 1500, 3};

INSTANTIATE_TEST_SUITE_P(
    UnzipFaults, UnzipWhole,
    ::testing::Values(
        WholeCase{"EntryAtTheLimit", {{"a.txt", std::string(1000, 'a')}}, kSmall, nullptr, UnzipFault::None, "", {"a.txt"}},
        WholeCase{"EntryOverTheLimit",
                  {{"a.txt", "a"}, {"big.dat", std::string(1001, '\0')}},
                  kSmall, nullptr, UnzipFault::EntryTooLarge, "big.dat", {"a.txt"}},
        WholeCase{"EntriesTogetherOverTheLimit",
                  {{"a.txt", std::string(800, 'a')}, {"b.txt", std::string(800, 'b')}},
                  kSmall, nullptr, UnzipFault::ArchiveTooLarge, "b.txt", {"a.txt"}},
        WholeCase{"TooManyEntries",
                  {{"a.txt", "a"}, {"b/", ""}, {"c.txt", "c"}, {"d.txt", "d"}},
                  kSmall, nullptr, UnzipFault::TooManyEntries, "d.txt", {}},
        WholeCase{"WrongCrc",
                  {{"a.txt", "a"}, {"cluster.orf", std::string(900, 'c')}},
                  kSmall, [](std::string z) { return hlxtest::zipWithWrongCrc(std::move(z), "cluster.orf"); },
                  UnzipFault::DamagedEntry, "cluster.orf", {"a.txt"}},
        // entries after the damaged one are not left in the folder
        WholeCase{"WrongCrcBeforeOtherEntries",
                  {{"cluster.orf", std::string(900, 'c')}, {"b.txt", "b"}, {"c/d.txt", "d"}},
                  kSmall, [](std::string z) { return hlxtest::zipWithWrongCrc(std::move(z), "cluster.orf"); },
                  UnzipFault::DamagedEntry, "cluster.orf", {}},
        // the header says less than the entry holds: the inflater stops there and the check fails
        WholeCase{"DeclaredSizeTooSmall",
                  {{"cluster.orf", std::string(900, 'c')}},
                  kSmall, [](std::string z) { return hlxtest::zipWithDeclaredSize(std::move(z), "cluster.orf", 10); },
                  UnzipFault::DamagedEntry, "cluster.orf", {}},
        // the header says more than the entry holds (and more than the limit): what inflates is
        // within the limit but the entry ends short
        WholeCase{"DeclaredSizeTooLarge",
                  {{"cluster.orf", std::string(900, 'c')}},
                  kSmall, [](std::string z) { return hlxtest::zipWithDeclaredSize(std::move(z), "cluster.orf", 5000000); },
                  UnzipFault::DamagedEntry, "cluster.orf", {}},
        WholeCase{"EntryLeavingTheFolder",
                  {{"a.txt", "a"}, {"../evil.txt", "e"}},
                  kSmall, nullptr, UnzipFault::UnsafeEntry, "../evil.txt", {}},
        WholeCase{"NotAZipArchive", {{"a.txt", "a"}}, kSmall,
                  [](std::string z) { return z.substr(0, z.size() / 2); }, UnzipFault::CannotOpen, "", {}}),
    [](const ::testing::TestParamInfo<WholeCase>& info) { return std::string(info.param.name); });

// Reads the whole entry `size` bytes at a time; its fault in `fault`.
std::string readAll(UnzipEntryReader& reader, size_t size, UnzipFault& fault)
{
    std::string all, piece(size, '\0');
    for (size_t n; (n = reader.read(piece.data(), piece.size())) > 0;) {
        EXPECT_LE(n, size);
        all.append(piece, 0, n);
    }
    // at its end it stays there
    EXPECT_EQ(reader.read(piece.data(), piece.size()), 0u);
    fault = reader.fault();
    return all;
}

// The league cluster left to a reader, of every length about the 16-byte
// steps of the CRC check and past the 64 KiB pieces its deflated bytes are
// read in, of bytes that hardly compress and of lines that compress well
// (far more bytes come out of a piece than are asked for), deflated or
// stored, read in pieces of several sizes: intact, it reads back whole; with
// a wrong CRC it is damaged once read to its end; cut short it is damaged.
TEST_F(Unzip, EntryLeftToAReaderIsReadAPieceAtATimeAndCheckedAtItsEnd)
{
    const std::string noise = noiseBytes(300000);
    std::string lines;
    while (lines.size() < (3u << 20))
        lines += " " + std::to_string(lines.size() % 97) + " \r\n";
    std::vector<std::string> contents;
    for (size_t length : {size_t{1}, size_t{15}, size_t{63}, size_t{64}, size_t{65}, size_t{200}, size_t{65536},
                          size_t{65547}, size_t{131083}, size_t{299999}})
        contents.push_back(noise.substr(0, length));
    contents.push_back(lines);
    for (const std::string& bytes : contents)
        for (bool stored : {false, true}) {
            const std::string what = std::to_string(bytes.size()) + (stored ? " stored" : " deflated");
            makeZip(archive(), {{"box.txt", "box"}, {"Cluster.ORF", bytes, false, stored}, {"news.txt", "news"}});
            const std::string made = bytesOf(archive());
            for (size_t size : {size_t{7}, size_t{4096}, size_t{1} << 18}) {
                if (size == 7 && bytes.size() > 70000)
                    continue;
                src_.write("pack.zip", made);
                UnzipEntryReader reader;
                const UnzipReport r = unzipWhole(archive().string(), target(), {}, "cluster.orf", reader);
                ASSERT_TRUE(r.whole()) << what;
                EXPECT_EQ(r.written, 3) << what;
                EXPECT_TRUE(reader.holdsEntry()) << what;
                EXPECT_EQ(reader.entry(), "Cluster.ORF") << what;
                EXPECT_EQ(filesIn(target()), (std::vector<std::string>{"box.txt", "news.txt"})) << what;
                UnzipFault fault = UnzipFault::DamagedEntry;
                EXPECT_TRUE(readAll(reader, size, fault) == bytes) << what << " by " << size;
                EXPECT_EQ(fault, UnzipFault::None) << what;
                EXPECT_TRUE(reader.report().whole()) << what;
            }

            src_.write("pack.zip", hlxtest::zipWithWrongCrc(made, "Cluster.ORF"));
            UnzipEntryReader wrongCrc;
            ASSERT_TRUE(unzipWhole(archive().string(), target(), {}, "cluster.orf", wrongCrc).whole()) << what;
            UnzipFault fault = UnzipFault::None;
            EXPECT_TRUE(readAll(wrongCrc, 4096, fault) == bytes) << what; // every byte comes, then the fault
            EXPECT_EQ(fault, UnzipFault::DamagedEntry) << what;
            EXPECT_EQ(wrongCrc.report().fault, UnzipFault::DamagedEntry) << what;
            EXPECT_EQ(wrongCrc.report().entry, "Cluster.ORF") << what;

            if (bytes.size() < 16)
                continue; // too few deflated bytes to cut
            src_.write("pack.zip", hlxtest::zipWithCompressedSize(made, "Cluster.ORF", 8));
            UnzipEntryReader cut;
            ASSERT_TRUE(unzipWhole(archive().string(), target(), {}, "cluster.orf", cut).whole()) << what;
            EXPECT_LT(readAll(cut, 4096, fault).size(), bytes.size()) << what;
            EXPECT_EQ(fault, UnzipFault::DamagedEntry) << what;
            EXPECT_EQ(cut.finish(), UnzipFault::DamagedEntry) << what;
        }
}

// The archive's directory read wherever it lies: far back from the end
// behind a long comment, or spread over many reads (hundreds of entries
// with long names), with stored and deflated entries before it; each entry
// unpacked, kept in memory or left to a reader holds its bytes.
TEST_F(Unzip, EntriesAreFoundWhereverTheDirectoryLies)
{
    const std::string noise = noiseBytes(300000);
    std::vector<ZipEntry> entries;
    for (int n = 0; n < 300; ++n)
        entries.push_back({"entry" + std::to_string(n) + std::string(60, 'x') + ".txt",
                           noise.substr(static_cast<size_t>(n) * 7, static_cast<size_t>(n % 40) * 509), false, n % 3 == 0});
    entries.push_back({"cluster.orf", noise.substr(0, 70001)});
    const auto sameFiles = [&](const std::string& what) {
        for (size_t n = 0; n + 1 < entries.size(); ++n) {
            const fs::path file = fs::path(target()) / entries[n].name;
            if (entries[n].bytes.empty())
                EXPECT_FALSE(fs::exists(file)) << what << " " << n;
            else
                EXPECT_TRUE(bytesOf(file) == entries[n].bytes) << what << " " << n;
        }
    };
    for (size_t comment : {size_t{0}, size_t{1}, size_t{16000}, size_t{40000}, size_t{65000}}) {
        const std::string what = "comment of " + std::to_string(comment);
        makeZip(archive(), entries, std::string(comment, 'c'));
        std::string kept;
        const UnzipReport r = unzipWhole(archive().string(), target(), {}, "cluster.orf", kept);
        ASSERT_TRUE(r.whole()) << what;
        EXPECT_EQ(r.written, 300 - 8 + 1) << what; // every 40th entry holds no bytes
        EXPECT_EQ(r.emptyEntries.size(), 8u) << what;
        EXPECT_TRUE(kept == entries.back().bytes) << what;
        sameFiles(what);

        fs::remove_all(target());
        UnzipEntryReader reader;
        ASSERT_TRUE(unzipWhole(archive().string(), target(), {}, "cluster.orf", reader).whole()) << what;
        UnzipFault fault = UnzipFault::DamagedEntry;
        EXPECT_TRUE(readAll(reader, 4096, fault) == entries.back().bytes) << what;
        EXPECT_EQ(fault, UnzipFault::None) << what;
        sameFiles(what);
        fs::remove_all(target());
    }
}

// The reader counts the entry's bytes against the entry's limit and what
// the archive's limit has left after the other entries (before or after it
// in the archive), and stops at them; finish() reads to the end or to the
// fault.
TEST_F(Unzip, EntryLeftToAReaderStopsAtTheLimits)
{
    struct Case {
        std::vector<ZipEntry> entries;
        UnzipFault fault;
    };
    const std::string over(1001, 'c'), most(800, 'c');
    for (const Case& c : {Case{{{"a.txt", "a"}, {"cluster.orf", over}}, UnzipFault::EntryTooLarge},
                          Case{{{"a.txt", most}, {"cluster.orf", most}}, UnzipFault::ArchiveTooLarge},
                          Case{{{"cluster.orf", most}, {"b.txt", most}}, UnzipFault::ArchiveTooLarge},
                          Case{{{"cluster.orf", std::string(1000, 'c')}, {"b.txt", "b"}}, UnzipFault::None}}) {
        makeZip(archive(), c.entries);
        UnzipEntryReader reader;
        const UnzipReport r = unzipWhole(archive().string(), target(), kSmall, "cluster.orf", reader);
        ASSERT_TRUE(r.whole());
        UnzipFault fault = UnzipFault::None;
        const std::string read = readAll(reader, 100, fault);
        EXPECT_EQ(fault, c.fault);
        EXPECT_LE(read.size(), kSmall.entryBytes);
        EXPECT_EQ(reader.finish(), c.fault);
        if (c.fault != UnzipFault::None) {
            EXPECT_EQ(reader.report().entry, "cluster.orf");
        }
    }
    // the limits of a reader that is only finished
    makeZip(archive(), {{"cluster.orf", over}});
    UnzipEntryReader finished;
    ASSERT_TRUE(unzipWhole(archive().string(), target(), kSmall, "cluster.orf", finished).whole());
    EXPECT_EQ(finished.finish(), UnzipFault::EntryTooLarge);
}

// An entry of that name that declares no bytes is read by the unpacking:
// empty (no reader), or damaged when it holds bytes after all; an archive
// without one leaves the reader none; of two of that name the last is left
// to the reader, the one before it checked by the unpacking.
TEST_F(Unzip, EntryLeftToAReaderIsEmptyMissingOrTheLastOfItsName)
{
    makeZip(archive(), {{"box.txt", "box"}, {"cluster.orf", ""}});
    UnzipEntryReader empty;
    UnzipReport r = unzipWhole(archive().string(), target(), {}, "cluster.orf", empty);
    EXPECT_TRUE(r.whole());
    EXPECT_EQ(r.written, 1);
    EXPECT_EQ(r.emptyEntries, std::vector<std::string>{"cluster.orf"});
    EXPECT_FALSE(empty.holdsEntry());
    char c;
    EXPECT_EQ(empty.read(&c, 1), 0u);
    EXPECT_EQ(empty.finish(), UnzipFault::None);

    makeZip(archive(), {{"box.txt", "box"}, {"cluster.orf", "cluster"}});
    src_.write("pack.zip", hlxtest::zipWithDeclaredSize(bytesOf(archive()), "cluster.orf", 0));
    UnzipEntryReader declaredNone;
    r = unzipWhole(archive().string(), target(), {}, "cluster.orf", declaredNone);
    EXPECT_EQ(r.fault, UnzipFault::DamagedEntry);
    EXPECT_EQ(r.entry, "cluster.orf");
    EXPECT_FALSE(declaredNone.holdsEntry());

    makeZip(archive(), {{"box.txt", "box"}});
    UnzipEntryReader none;
    r = unzipWhole(archive().string(), target(), {}, "cluster.orf", none);
    EXPECT_TRUE(r.whole());
    EXPECT_FALSE(none.holdsEntry());
    EXPECT_EQ(none.entry(), "");

    makeZip(archive(), {{"cluster.orf", "first"}, {"box.txt", "box"}, {"CLUSTER.ORF", "second"}});
    UnzipEntryReader last;
    r = unzipWhole(archive().string(), target(), {}, "cluster.orf", last);
    EXPECT_TRUE(r.whole());
    EXPECT_EQ(r.written, 3);
    UnzipFault fault = UnzipFault::DamagedEntry;
    EXPECT_EQ(readAll(last, 64, fault), "second");
    EXPECT_EQ(fault, UnzipFault::None);
    EXPECT_EQ(filesIn(target()), std::vector<std::string>{"box.txt"});

    src_.write("pack.zip", hlxtest::zipWithWrongCrc(bytesOf(archive()), "cluster.orf"));
    UnzipEntryReader firstDamaged;
    r = unzipWhole(archive().string(), target(), {}, "cluster.orf", firstDamaged);
    EXPECT_EQ(r.fault, UnzipFault::DamagedEntry);
    EXPECT_EQ(r.entry, "cluster.orf");
    EXPECT_FALSE(firstDamaged.holdsEntry());
}

TEST_F(Unzip, DiskFillingWhileWritingIsReportedAsSuch)
{
    // /dev/full takes no byte: the entry's part file is written there through
    // a link (a part file: an old file of the entry's name is there, so the
    // entry is not written in place)
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full on this machine";
    makeZip(archive(), {{"a.txt", "a"}});
    fs::create_directories(target());
    dst_.write("Leagues/Alpha/a.txt", "old");
    fs::create_symlink("/dev/full", fs::path(target()) / "a.txt.unzip-part");
    const UnzipReport r = unzipWhole(archive().string(), target());
    EXPECT_EQ(r.fault, UnzipFault::DiskFull);
    EXPECT_EQ(r.entry, "a.txt");
    EXPECT_EQ(bytesOf(fs::path(target()) / "a.txt"), "old"); // the old file as it was
}

// ---- Beside the files, all or nothing with a batch --------------------------------

// Files and folders below a folder by their paths in it, with the bytes of
// each file (a link's as "-> target"), temporary files of writes included.
std::map<std::string, std::string> treeOf(const fs::path& folder)
{
    std::map<std::string, std::string> out;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().lexically_relative(folder).string();
        if (it->is_symlink())
            out[name] = "-> " + fs::read_symlink(it->path()).string();
        else
            out[name] = it->is_directory() ? "(folder)" : bytesOf(it->path());
    }
    return out;
}

// Unpacked beside the files of the folder, every entry is checked and
// written whole, beside its place, before any takes effect, and none takes
// effect before the batch's commit: then each replaces its file whatever
// the letter case of its name (a link at its place is replaced, what it
// leads to left alone), with the entry's time, in a folder made for it
// where none was. A batch let go uncommitted leaves the folder as it was.
// The entry left out is the reader's, and no place of it is asked for.
TEST_F(Unzip, BesideTheFilesNothingTakesEffectBeforeTheBatchCommits)
{
    makeZip(archive(), {{"Box.TXT", "new box"}, {"cluster.orf", "lines\r\n"}, {"sub/news.txt", "news"},
                        {"picked.txt", "the file itself"}});
    const fs::path folder = target();
    for (bool committed : {false, true}) {
        SCOPED_TRACE(committed ? "committed" : "let go uncommitted");
        fs::remove_all(dst_.path() / "Leagues");
        dst_.write("Leagues/Alpha/BOX.txt", "old box");
        dst_.write("Leagues/elsewhere.txt", "what the link leads to");
        fs::create_symlink("../elsewhere.txt", folder / "picked.txt");
        const auto before = treeOf(dst_.path());
        std::vector<std::string> asked;
        {
            AtomicWriteBatch batch;
            UnzipEntryReader reader;
            const UnzipReport r =
                unzipBeside(archive().string(), folder.string(), {}, "cluster.orf", reader, batch,
                            [&](const std::string& entry, const fs::path& place) {
                                asked.push_back(entry + " at " + place.lexically_relative(folder).string());
                                return true;
                            });
            ASSERT_TRUE(r.whole()) << r.entry;
            EXPECT_EQ(r.written, 4);
            EXPECT_EQ(asked, (std::vector<std::string>{"Box.TXT at BOX.txt", "sub/news.txt at sub/news.txt",
                                                       "picked.txt at picked.txt"}));
            EXPECT_TRUE(reader.holdsEntry());
            // every member written, none in effect: only temporary files beside their places
            auto now = treeOf(dst_.path());
            int temporaries = 0;
            for (auto it = now.begin(); it != now.end();)
                if (isAtomicWriteTemporary(fs::path(it->first).filename().string())) {
                    ++temporaries;
                    it = now.erase(it);
                } else {
                    ++it;
                }
            EXPECT_EQ(temporaries, 3);
            now.erase("Leagues/Alpha/sub");
            EXPECT_EQ(now, before);
            if (committed) {
                ASSERT_TRUE(batch.commit());
            }
        }
        if (!committed) {
            EXPECT_EQ(treeOf(dst_.path()), before);
            continue;
        }
        EXPECT_EQ(treeOf(folder), (std::map<std::string, std::string>{{"BOX.txt", "new box"},
                                                                      {"picked.txt", "the file itself"},
                                                                      {"sub", "(folder)"},
                                                                      {"sub/news.txt", "news"}}));
        EXPECT_EQ(bytesOf(dst_.path() / "Leagues/elsewhere.txt"), "what the link leads to");
        struct stat st {};
        ASSERT_EQ(::stat((folder / "BOX.txt").c_str(), &st), 0);
        std::tm tm{};
        localtime_r(&st.st_mtime, &tm);
        EXPECT_EQ(tm.tm_year + 1900, 2024);
        EXPECT_EQ(tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec, 6 * 3600 + 7 * 60 + 8);
    }
}

// An entry that could never take its place (a folder stands there, or a
// file where a folder of its way should be) refuses the archive before
// anything is written, and so does one the caller will not have take its
// place: the fault names it, and the folder stays as it was.
TEST_F(Unzip, BesideTheFilesAPlaceThatCannotBeTakenRefusesTheArchive)
{
    const struct {
        const char* name;
        const char* entry;
        bool callerRefuses;
    } cases[] = {
        {"a folder at its place, whatever the letter case", "archive", false},
        {"a file where a folder of its way is", "remnant.orf/evil.txt", false},
        {"refused by the caller", "Rejected", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dst_.path() / "Leagues");
        dst_.write("Leagues/Alpha/Archive/team.orf", "kept");
        dst_.write("Leagues/Alpha/REMNANT.ORF", "stats");
        makeZip(archive(), {{"box.txt", "box"}, {c.entry, "in the way"}, {"news.txt", "news"}});
        const auto before = treeOf(dst_.path());
        AtomicWriteBatch batch;
        UnzipEntryReader reader;
        const UnzipReport r = unzipBeside(archive().string(), target(), {}, "cluster.orf", reader, batch,
                                          [&](const std::string& entry, const fs::path&) {
                                              return !(c.callerRefuses && entry == c.entry);
                                          });
        EXPECT_EQ(r.fault, UnzipFault::PlaceRefused);
        EXPECT_EQ(r.entry, c.entry);
        EXPECT_EQ(treeOf(dst_.path()), before);
        EXPECT_TRUE(batch.commit()); // nothing in it
        EXPECT_EQ(treeOf(dst_.path()), before);
    }
}

// ---- Installing over the program's files, all or nothing -----------------------------

class UnzipInstall : public Unzip {
protected:
    fs::path folder() const { return dst_ / "prog" / "dat"; }
    // The program's files before each install.
    void setOld(const std::map<std::string, std::string>& files)
    {
        fs::remove_all(dst_ / "prog");
        fs::create_directories(folder());
        for (const auto& [name, bytes] : files)
            dst_.write("prog/dat/" + name, bytes);
    }
    // The folder's files now, by their path in it.
    std::map<std::string, std::string> now() const
    {
        std::map<std::string, std::string> files;
        for (const std::string& name : filesIn(folder()))
            files[name] = bytesOf(folder() / name);
        return files;
    }
    // What an install left beside the folder (nothing, once it ended).
    std::vector<std::string> beside() const
    {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dst_ / "prog"))
            if (e.path() != folder())
                names.push_back(e.path().filename().string());
        return names;
    }
};

// Every file is written and checked beside the folder before any is swapped
// in: a damaged entry, the disk filling (the process's file size limit), a
// folder where a file goes, and a file where a folder goes (found only as
// the files are swapped, after two of them were) each leave every old file
// as it was, with the reason; a whole archive replaces the files (in place
// whatever their letter case), removes those of its empty entries and adds
// the rest. Nothing is left beside the folder either way.
TEST_F(UnzipInstall, EveryFileOrNoneWithTheReason)
{
    const std::map<std::string, std::string> old = {
        {"a.db", "old a"}, {"c.db", "old c"}, {"sub/b.db", "old b"}, {"sub/keep.txt", "kept"}, {"zz", "old z"}};
    const std::string noise = noiseBytes(100000), big = noiseBytes(1 << 20);
    const struct Case {
        const char* what;
        std::vector<ZipEntry> entries;
        const char* damaged;  // the entry whose CRC is spoilt ("" none)
        rlim_t sizeLimit;     // the file size limit while it installs (0 none)
        UnzipFault fault;
        const char* entry;
        std::map<std::string, std::string> after; // as `old` when empty
    } cases[] = {
        {"whole",
         {{"A.DB", "new a"}, {"sub/B.db", "new b"}, {"c.db", ""}, {"d.db", "new d"}},
         "", 0, UnzipFault::None, "",
         {{"a.db", "new a"}, {"d.db", "new d"}, {"sub/b.db", "new b"}, {"sub/keep.txt", "kept"}, {"zz", "old z"}}},
        {"a damaged entry", {{"a.db", "new a"}, {"sub/b.db", noise}, {"d.db", "new d"}}, "sub/b.db", 0,
         UnzipFault::DamagedEntry, "sub/b.db", {}},
        {"the disk filling", {{"a.db", "new a"}, {"sub/b.db", big}}, "", 64 * 1024, UnzipFault::DiskFull, "sub/b.db", {}},
        {"a folder where a file goes", {{"a.db", "new a"}, {"SUB", "a file"}}, "", 0, UnzipFault::ClashingEntry, "SUB", {}},
        {"a file where a folder goes", {{"a.db", "new a"}, {"c.db", "new c"}, {"zz/x.db", "new x"}}, "", 0,
         UnzipFault::WriteFailed, "zz/x.db", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setOld(old);
        makeZip(archive(), c.entries);
        if (*c.damaged)
            src_.write("pack.zip", hlxtest::zipWithWrongCrc(bytesOf(archive()), c.damaged));
        UnzipReport r;
        {
            const hlxtest::FullDiskAt disk(c.sizeLimit);
            ASSERT_TRUE(disk.ok());
            r = unzipInstall(archive().string(), folder().string() + "/");
        }
        EXPECT_EQ(r.fault, c.fault);
        EXPECT_EQ(r.entry, c.entry);
        EXPECT_EQ(now(), c.after.empty() ? old : c.after);
        EXPECT_EQ(beside(), std::vector<std::string>{});
    }
}

// An install killed at any moment, the files half swapped above all, is put
// back by the recovery every install runs first: every file of one version,
// nothing left beside the folder.
TEST_F(UnzipInstall, AKillAtAnyMomentIsPutBackToOneWholeVersion)
{
    std::vector<ZipEntry> oldFiles, newFiles;
    std::map<std::string, std::string> oldVersion, newVersion;
    for (int i = 0; i < 64; ++i) {
        const std::string name = "f" + std::to_string(100 + i) + ".db";
        oldFiles.push_back({name, "old " + name});
        newFiles.push_back({name, "new " + name});
        oldVersion[name] = "old " + name;
        newVersion[name] = "new " + name;
    }
    const fs::path oldZip = src_ / "old.zip", newZip = src_ / "new.zip";
    makeZip(oldZip, oldFiles);
    makeZip(newZip, newFiles);
    setOld({});
    ASSERT_TRUE(unzipInstall(oldZip.string(), folder().string()).whole());
    // the first and the last file of different versions (or one of them
    // away): the files are being swapped
    const auto versionOf = [&](const std::string& name) {
        char head[3] = {};
        std::FILE* f = std::fopen((folder() / name).c_str(), "rb");
        const size_t n = f ? std::fread(head, 1, 3, f) : 0;
        if (f)
            std::fclose(f);
        return std::string(head, n);
    };
    const auto halfSwapped = [&] {
        const std::string first = versionOf(oldFiles.front().name), last = versionOf(oldFiles.back().name);
        return first.empty() || last.empty() || first != last;
    };
    int caught = 0;
    for (int round = 0; round < 10 && caught < 2; ++round) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            for (;;) {
                unzipInstall(newZip.string(), folder().string());
                unzipInstall(oldZip.string(), folder().string());
            }
        }
        bool killed = false;
        const hlxtest::AtScopeEnd end([&] {
            if (!killed) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, nullptr, 0);
            }
        });
        // the kill as soon as the files are half swapped (or after a bound, wherever the child is)
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!halfSwapped() && std::chrono::steady_clock::now() < giveUp) {
        }
        ::kill(pid, SIGKILL);
        ASSERT_EQ(::waitpid(pid, nullptr, 0), pid);
        killed = true;
        const auto before = now();
        caught += before != oldVersion && before != newVersion ? 1 : 0;
        unzipInstallRecover(folder().string());
        const auto files = now();
        EXPECT_TRUE(files == oldVersion || files == newVersion) << "round " << round << ": a mix of the two versions";
        EXPECT_EQ(beside(), std::vector<std::string>{});
    }
    EXPECT_GT(caught, 0) << "no kill fell while the files were half swapped";
}

} // namespace
