// The result packet import over packets from the generator, in a league
// folder of a temporary data folder.
#include "packetimport_fixture.h"

#include "engines/rules/upcoming.h"
#include "leaguedata/statcluster.h"
#include "leaguedata/teamaccess.h"
#include "server/buildcheck.h"
#include "leaguedata/formats/leaguecluster.h"
#include "kit/msgbox.h"
#include "platform/unzip.h"
#include "support/zipbytes.h"
#include "server/sendqueue.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>
#include <vector>

namespace fs = std::filesystem;

namespace {

long long lineCount(const std::string& bytes)
{
    long long n = 0;
    for (char c : bytes)
        n += c == '\n';
    return n;
}

// The header and league block of the arrays, as a cluster writes them.
std::string leagueBytes(const LeagueData& d)
{
    LeagueClusterWriter w;
    w.writeHeader(d);
    w.writeLeague(d);
    return w.take();
}

std::string queueValue()
{
    return regReadString(HKEY_CURRENT_USER, "Software\\Halcyra Sim Dozidevo", "ftp_send_queue_Alpha");
}

class PacketImport : public PacketImportFixture {};

TEST_F(PacketImport, FullLeagueImportsAndTheArraysEqualTheGeneratedLeague)
{
    datagen::PacketOptions o;
    o.myTeam = 7;
    const auto& g = savePacket(o);
    ASSERT_EQ(runImport(), kImportDone) << statusLog();

    // the owner's team file and its archive copy, the stat cluster and its backup
    const fs::path teamFile = teamFilePath(gLeague);
    ASSERT_TRUE(fs::exists(teamFile));
    EXPECT_EQ(hlxtest::readFile(teamFile), hlxtest::readFile(teamArchivePath(gLeague)));
    const std::string stat = hlxtest::readFile(folder() / "REMNANT.ORF");
    EXPECT_EQ(lineCount(stat), statClusterLineCount(24, 21, 17));
    EXPECT_EQ(stat, hlxtest::readFile(folder() / "REMNANT_BUF.ORF"));
    // the packet's members are in the folder; the packet and its cluster are gone
    EXPECT_EQ(hlxtest::readFile(folder() / "Boxscore.csv"), g.members[1].second);
    EXPECT_TRUE(fs::exists(folder() / "Last_GameSession_Replays.txt"));
    EXPECT_FALSE(fs::exists(folder() / "cluster.orf"));
    EXPECT_FALSE(fs::exists(folder() / g.fileName));

    EXPECT_EQ(gLeague.gMyTeam, 7);
    EXPECT_EQ(gLeague.gMyTeamName, g.league.gTeamName.get(7));
    // the expected starters are the import's own projection
    LeagueData projected = g.league;
    projected.gScoutStarter.dim(ArrayBounds{0, 24}, ArrayBounds{0, 17});
    scoutRotationOf(projected);
    EXPECT_EQ(gLeague.gScoutStarter.get(7, 1).rfind(gLeague.gDayDate.get(gLeague.gTodayIndex), 0), 0u)
        << gLeague.gScoutStarter.get(7, 1);
    EXPECT_TRUE(statClusterBytes(gLeague) == statClusterBytes(projected));
    // the version header is the team file's, read back last
    EXPECT_EQ(gLeague.gVersionHeader, "1:1:1:1:1:4");
    LeagueData expected = g.league;
    expected.gVersionHeader = gLeague.gVersionHeader;
    EXPECT_EQ(leagueBytes(gLeague), leagueBytes(expected));
    EXPECT_EQ(gLeague.gRosterBatterGrid.raw(), g.league.gRosterBatterGrid.raw());
    EXPECT_EQ(gLeague.gLineupPlanSlot.raw(), g.league.gLineupPlanSlot.raw());
    EXPECT_EQ(gLeague.gMonthFinance.raw(), g.league.gMonthFinance.raw());
    EXPECT_EQ(gLeague.gOtfContract.raw(), expected.gOtfContract.raw()); // (texts: raw() of a copy)
    EXPECT_EQ(gLeague.gRotation.raw(), g.league.gRotation.raw());
    EXPECT_EQ(gLeague.gRotationSize.raw(), g.league.gRotationSize.raw());
    EXPECT_NE(statusLog().find("Result set " + g.league.gPacketId + " processed."), std::string::npos);
}

TEST_F(PacketImport, OwnerReadBackEqualsAReadOfTheFilesWritten)
{
    datagen::PacketOptions o;
    o.teams = 6;
    o.myTeam = 4;
    savePacket(o);
    ASSERT_EQ(runImport(), kImportDone) << statusLog();

    // the owner's team read again from REMNANT.ORF and the team file changes nothing
    LeagueData fresh = gLeague;
    ASSERT_EQ(readTeamDH(0, fresh, [this] { return key_; }), kTeamRead);
    EXPECT_EQ(fresh.gMyTeam, gLeague.gMyTeam);
    EXPECT_EQ(fresh.gMyTeamName, gLeague.gMyTeamName);
    EXPECT_EQ(statClusterBytes(fresh), statClusterBytes(gLeague));
    EXPECT_EQ(leagueBytes(fresh), leagueBytes(gLeague));
    const std::string header = teamFileVersionHeader(versionInfo);
    ASSERT_FALSE(header.empty());
    EXPECT_EQ(teamFileBytes(fresh, header), teamFileBytes(gLeague, header));
    // what the stat cluster's read adds: career marks, names re-created for the league's slots only
    const auto& marks = gLeague.gBatterMark.raw();
    EXPECT_NE(std::count(marks.begin(), marks.end(), "C"), 0);
    EXPECT_EQ(fresh.gBatterMark.raw(), gLeague.gBatterMark.raw());
    EXPECT_EQ(fresh.gPitcherMark.raw(), gLeague.gPitcherMark.raw());
    EXPECT_EQ(fresh.gBatterName.raw(), gLeague.gBatterName.raw());
    EXPECT_EQ(fresh.gPitcherName.raw(), gLeague.gPitcherName.raw());
    EXPECT_EQ(fresh.gScoutStarter.raw(), gLeague.gScoutStarter.raw());
}

TEST_F(PacketImport, WrongLastLineChangesNoFileAndKeepsTheLoadedLeague)
{
    datagen::PacketOptions o;
    o.teams = 6;
    savePacket(o);
    ASSERT_EQ(runImport(), kImportDone) << statusLog();
    const std::string loaded = statClusterBytes(gLeague);

    o.seed = 2;
    o.fault = datagen::PacketFault::WrongTag;
    const auto& bad = savePacket(o);
    const auto before = snapshot();
    setStatusLog("");
    EXPECT_EQ(runImport(), kImportTagMismatch);
    // the owner's team is not reported updated: nothing of the packet took effect
    EXPECT_EQ(statusLog(), "Processing files ... \r\nSecurity tag mismatch - packet may be corrupt.\r\nPacket " +
                               bad.fileName + " refused: security tag mismatch. It was moved to rejected\\" +
                               bad.fileName + ".\r\n");
    const std::string kept = "Leagues/Alpha/rejected/" + bad.fileName;
    EXPECT_EQ(changedFiles(before, snapshot()),
              (std::vector<std::string>{"Leagues/Alpha/" + bad.fileName, kept, kept + ".reason.txt"}));
    EXPECT_TRUE(statClusterBytes(gLeague) == loaded) << "the stat cluster (megabytes: no diff of it)";
}

// ---- Bad packets ------------------------------------------------------------------------

// The packet of the loaded league, the good packet that follows it, and a
// bad packet named so that it is taken up before the good one.
const char* const kBadName = "2026_1_Alpha.zip";

datagen::PacketOptions smallLeague(uint64_t seed, datagen::PacketFault fault = datagen::PacketFault::None)
{
    datagen::PacketOptions o;
    o.teams = 4;
    o.brLimit = 10;
    o.prLimit = 8;
    o.seed = seed;
    o.fault = fault;
    return o;
}

std::string zipBytes(const datagen::PacketMembers& members)
{
    hlxtest::TempDir tmp;
    std::string error;
    EXPECT_TRUE(datagen::writeZipArchive(tmp.path() / "p.zip", members, &error)) << error;
    return hlxtest::readFile(tmp.path() / "p.zip");
}

// Members of a generated packet with a league file of its own put first, so
// that a bad packet that took effect in part would leave that file behind.
datagen::PacketMembers withOwnNews(datagen::PacketMembers members)
{
    members.insert(members.begin(), {"Evening_News.txt", "Only the bad packet brings this.\r\n"});
    return members;
}

datagen::PacketMembers membersOf(datagen::PacketFault fault) { return withOwnNews(hlxtest::sharedPacket(smallLeague(9, fault)).packet->members); }

enum class Bad {
    WrongTag,
    OutsideFolder,
    TruncatedZip,
    EmptyZip,
    OversizedEntry,
    GarbageZip,
    BadCrc,
    BadCrcBeforeOtherMembers,
    BadCrcAndWrongTag,
    ClusterDeflatedCutShort,
    ClusterOverTheEntryLimit,
    EmptyCluster,
    ClusterCutShort,
    TooManyTeams,
    OverlongTeamName,
    TextAfterTheTag,
    MemberInPlaceOfALeagueFolder,
    MemberBelowALeagueFile,
    MemberInPlaceOfAFolderNotYetMade,
    MembersClashing
};

// The packet's members with every line of the cluster that names the
// owner's team naming `name` instead, and the owner's team block carrying the
// password of the league loaded first (smallLeague(1)'s owner), so that it is
// the owner's.
datagen::PacketMembers withOwnerTeamNamed(const std::string& name)
{
    const auto shared = hlxtest::sharedPacket(smallLeague(9, datagen::PacketFault::None));
    const std::string& team = shared.packet->league.gTeamName.get(1);
    const std::string& password = shared.packet->ownerPassword;
    const std::string& loadedOwner = hlxtest::sharedPacket(smallLeague(1)).packet->ownerPassword;
    auto members = membersOf(datagen::PacketFault::None);
    for (auto& [member, bytes] : members) {
        if (member != "cluster.orf")
            continue;
        std::string lines;
        size_t start = 0;
        for (size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
            const std::string line = bytes.substr(start, end - start);
            lines += (line == team ? name : line == password ? loadedOwner : line) + "\r\n";
        }
        lines += bytes.substr(start);
        EXPECT_NE(lines, bytes) << "the owner's team is named in the cluster";
        bytes = lines;
    }
    return members;
}

// The bytes of each bad packet, made once per test binary.
const std::string& badPacket(Bad bad)
{
    static std::map<Bad, std::string> made;
    auto it = made.find(bad);
    if (it != made.end())
        return it->second;
    std::string bytes;
    switch (bad) {
    case Bad::WrongTag:
        bytes = zipBytes(membersOf(datagen::PacketFault::WrongTag));
        break;
    case Bad::OutsideFolder:
        bytes = zipBytes(membersOf(datagen::PacketFault::ZipSlip));
        break;
    case Bad::TruncatedZip: {
        const std::string whole = zipBytes(membersOf(datagen::PacketFault::None));
        bytes = whole.substr(0, whole.size() / 2);
        break;
    }
    case Bad::EmptyZip:
        bytes = zipBytes({});
        break;
    case Bad::OversizedEntry: {
        auto members = membersOf(datagen::PacketFault::None);
        // one byte over the limit, of a kind that packs small
        members.push_back({"Park_Photos.dat", std::string(kPacketEntryByteLimit + 1, '\0')});
        bytes = zipBytes(members);
        break;
    }
    case Bad::GarbageZip:
        bytes = std::string("PK\x03\x04", 4) + std::string(3000, 'x');
        break;
    case Bad::BadCrc: {
        auto members = membersOf(datagen::PacketFault::None);
        // the cluster last: every other member is unpacked before the check fails
        std::rotate(members.begin(), members.begin() + 2, members.end());
        bytes = hlxtest::zipWithWrongCrc(zipBytes(members), "cluster.orf");
        break;
    }
    case Bad::BadCrcBeforeOtherMembers:
        // the cluster before the other members: they are unpacked all the same
        bytes = hlxtest::zipWithWrongCrc(zipBytes(membersOf(datagen::PacketFault::None)), "cluster.orf");
        break;
    case Bad::BadCrcAndWrongTag:
        // a cluster that fails its tag and its CRC: the damage is the reason
        bytes = hlxtest::zipWithWrongCrc(zipBytes(membersOf(datagen::PacketFault::WrongTag)), "cluster.orf");
        break;
    case Bad::ClusterDeflatedCutShort: {
        // the cluster's deflated bytes end halfway: its parse stops there
        const std::string whole = zipBytes(membersOf(datagen::PacketFault::None));
        bytes = hlxtest::zipWithCompressedSize(whole, "cluster.orf", 4096);
        break;
    }
    case Bad::ClusterOverTheEntryLimit: {
        // a whole cluster, its tag read, then more bytes than an entry may hold
        auto members = membersOf(datagen::PacketFault::None);
        members[1].second.append(kPacketEntryByteLimit, '\0');
        bytes = zipBytes(members);
        break;
    }
    case Bad::EmptyCluster: {
        auto members = membersOf(datagen::PacketFault::None);
        members[1].second.clear();
        bytes = zipBytes(members);
        break;
    }
    case Bad::ClusterCutShort:
        bytes = zipBytes(membersOf(datagen::PacketFault::Truncated));
        break;
    case Bad::TooManyTeams:
        bytes = zipBytes(membersOf(datagen::PacketFault::TooManyTeams));
        break;
    case Bad::TextAfterTheTag: {
        // the tag is not the cluster's last line
        auto members = membersOf(datagen::PacketFault::None);
        for (auto& [member, bytes] : members)
            if (member == "cluster.orf")
                bytes += "junk\r\n";
        bytes = zipBytes(members);
        break;
    }
    case Bad::OverlongTeamName:
        // a name of 100,000 letters, which every schedule line and the stat
        // cluster would repeat
        bytes = zipBytes(withOwnerTeamNamed(std::string(100000, 'N')));
        break;
    case Bad::MemberInPlaceOfALeagueFolder:
    case Bad::MemberBelowALeagueFile:
    case Bad::MemberInPlaceOfAFolderNotYetMade:
    case Bad::MembersClashing: {
        // a member that cannot take its place beside the league folder's own
        // files (the folder of the team files' archive copies; the stat
        // cluster; the folder of refused packets, not made until a packet is
        // refused), or beside another member; each placed last, after the
        // members that could
        auto members = membersOf(datagen::PacketFault::None);
        if (bad == Bad::MemberInPlaceOfALeagueFolder)
            members.push_back({"archive", "not a folder"});
        else if (bad == Bad::MemberBelowALeagueFile)
            members.push_back({"remnant.orf/evil.txt", "below a file"});
        else if (bad == Bad::MemberInPlaceOfAFolderNotYetMade)
            members.push_back({"Rejected", "the folder refused packets go to"});
        else
            members.insert(members.end(), {{"zz/b", "in a folder"}, {"ZZ", "a file"}});
        bytes = zipBytes(members);
        break;
    }
    }
    return made.emplace(bad, std::move(bytes)).first->second;
}

struct BadCase {
    const char* name;
    Bad bad;
    int result;
    const char* reason; // as the status line gives it
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

// What the good packet alone makes of the loaded league: the data folder's
// files, the stat cluster and the packet's name and id.
struct GoodImport {
    std::map<std::string, std::string> files;
    std::string stats, name, id;
};

class PacketImportBad : public PacketImportFixture, public ::testing::WithParamInterface<BadCase> {
protected:
    // The same for every bad packet: imported once per test binary, in a data
    // folder of its own (the files are kept by their paths in that folder).
    const GoodImport& goodImport()
    {
        static std::optional<GoodImport> made;
        if (!made) {
            useDataFolder(tmp_.path() / "reference");
            savePacket(smallLeague(1));
            EXPECT_EQ(runImport(), kImportDone) << statusLog();
            const auto& g = savePacket(smallLeague(2));
            EXPECT_EQ(runImport(), kImportDone) << statusLog();
            static const GoodImport none;
            if (::testing::Test::HasFailure())
                return none; // the case fails on it; the next one tries again
            made = GoodImport{snapshot(), statClusterBytes(gLeague), g.fileName, g.league.gPacketId};
        }
        return *made;
    }
    void writeBad() const { std::ofstream(folder() / kBadName, std::ios::binary) << badPacket(GetParam().bad); }
    static std::string refusal(const std::string& keptAs)
    {
        return std::string("Packet ") + kBadName + " refused: " + GetParam().reason + ". It was moved to rejected\\" +
               keptAs + ".\r\n";
    }
};

TEST_P(PacketImportBad, IsSetAsideWithItsReasonAndChangesNothing)
{
    const std::string& bad = badPacket(GetParam().bad);
    ASSERT_FALSE(bad.empty());

    const GoodImport& reference = goodImport();
    ASSERT_FALSE(reference.files.empty());
    const std::string& goodId = reference.id;
    ASSERT_LT(std::string(kBadName), reference.name);
    const datagen::PacketOptions base = smallLeague(1), good = smallLeague(2);

    useDataFolder(tmp_.path() / "data");
    savePacket(base);
    ASSERT_EQ(runImport(), kImportDone) << statusLog();
    const std::string loaded = statClusterBytes(gLeague);
    const auto before = snapshot();

    // Alone: refused, kept aside with its reason, the league as it was.
    writeBad();
    setStatusLog("");
    EXPECT_EQ(runImport(), GetParam().result) << statusLog();
    const std::string log = statusLog();
    EXPECT_NE(log.find(refusal(kBadName)), std::string::npos) << log;
    EXPECT_EQ(log.substr(log.size() - refusal(kBadName).size()), refusal(kBadName)) << "nothing follows the refusal";
    for (const char* success : {" updated.", " loaded.", " processed.", "Preparing stats"})
        EXPECT_EQ(log.find(success), std::string::npos) << success << " in " << log;
    const std::string kept = std::string("Leagues/Alpha/rejected/") + kBadName;
    EXPECT_EQ(changedFiles(before, snapshot()), (std::vector<std::string>{kept, kept + ".reason.txt"}));
    EXPECT_TRUE(hlxtest::readFile(tmp_.path() / "data" / kept) == bad) << "the packet is kept as it came";
    EXPECT_EQ(hlxtest::readFile(tmp_.path() / "data" / (kept + ".reason.txt")), refusal(kBadName));
    EXPECT_TRUE(statClusterBytes(gLeague) == loaded) << "the stat cluster (megabytes: no diff of it)";
    EXPECT_FALSE(fs::exists(tmp_.path() / "data" / "Leagues" / "escaped.txt"));
    const auto refused = lastRefusedPackets();
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].fileName, kBadName);
    EXPECT_EQ(refused[0].reason, GetParam().reason);

    // Beside a good packet: the bad one set aside again, the good one applied
    // as if it had come alone.
    writeBad();
    savePacket(good);
    setStatusLog("");
    EXPECT_EQ(runImport(), kImportDone) << statusLog();
    EXPECT_NE(statusLog().find(refusal("2026_1_Alpha-2.zip")), std::string::npos) << statusLog();
    EXPECT_NE(statusLog().find("Result set " + goodId + " processed."), std::string::npos) << statusLog();
    auto after = snapshot();
    for (auto it = after.begin(); it != after.end();)
        it = it->first.rfind("Leagues/Alpha/rejected/", 0) == 0 ? after.erase(it) : std::next(it);
    EXPECT_EQ(changedFiles(reference.files, after), std::vector<std::string>{});
    EXPECT_TRUE(fs::exists(folder() / "rejected" / "2026_1_Alpha-2.zip"));
    EXPECT_TRUE(statClusterBytes(gLeague) == reference.stats) << "the stat cluster (megabytes: no diff of it)";
}

INSTANTIATE_TEST_SUITE_P(
    ImportBadPackets, PacketImportBad,
    ::testing::Values(
        BadCase{"WrongTag", Bad::WrongTag, kImportTagMismatch, "security tag mismatch"},
        BadCase{"EntryOutsideTheFolder", Bad::OutsideFolder, kImportError,
                "its entry ../escaped.txt would be written outside the league folder"},
        BadCase{"TruncatedZip", Bad::TruncatedZip, kImportError, "it is not a readable zip archive"},
        BadCase{"EmptyZip", Bad::EmptyZip, kImportError, "it holds no files"},
        BadCase{"OversizedEntry", Bad::OversizedEntry, kImportError, "its entry Park_Photos.dat unpacks to more than 64 MB"},
        BadCase{"GarbageZip", Bad::GarbageZip, kImportError, "it is not a readable zip archive"},
        BadCase{"BadCrc", Bad::BadCrc, kImportError, "its entry cluster.orf is damaged"},
        BadCase{"BadCrcBeforeOtherMembers", Bad::BadCrcBeforeOtherMembers, kImportError, "its entry cluster.orf is damaged"},
        BadCase{"BadCrcAndWrongTag", Bad::BadCrcAndWrongTag, kImportError, "its entry cluster.orf is damaged"},
        BadCase{"ClusterDeflatedCutShort", Bad::ClusterDeflatedCutShort, kImportError, "its entry cluster.orf is damaged"},
        BadCase{"ClusterOverTheEntryLimit", Bad::ClusterOverTheEntryLimit, kImportError,
                "its entry cluster.orf unpacks to more than 64 MB"},
        BadCase{"ZeroByteCluster", Bad::EmptyCluster, kImportError, "its league cluster cluster.orf is empty"},
        BadCase{"ClusterCutShort", Bad::ClusterCutShort, kImportError, "its league cluster cannot be read (error 62)"},
        BadCase{"TooManyTeams", Bad::TooManyTeams, kImportError, "its league cluster cannot be read (error 9)"},
        BadCase{"OverlongTeamName", Bad::OverlongTeamName, kImportError,
                "its league cluster cannot be read (error 6)"},
        BadCase{"TextAfterTheTag", Bad::TextAfterTheTag, kImportTagMismatch, "security tag mismatch"},
        BadCase{"MemberInPlaceOfALeagueFolder", Bad::MemberInPlaceOfALeagueFolder, kImportError,
                "its entry archive clashes with a file or folder of the league folder"},
        BadCase{"MemberBelowALeagueFile", Bad::MemberBelowALeagueFile, kImportError,
                "its entry remnant.orf/evil.txt clashes with a file or folder of the league folder"},
        BadCase{"MemberInPlaceOfAFolderNotYetMade", Bad::MemberInPlaceOfAFolderNotYetMade, kImportError,
                "its entry Rejected clashes with a file or folder of the league folder"},
        BadCase{"MembersClashing", Bad::MembersClashing, kImportError,
                "its entry ZZ has the name of a folder it also holds"}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

// An owner's team whose name would put its team file outside the league
// folder: the packet is refused whole. Its members, stat cluster and set take
// no effect either (with them in effect the owner's team would be read back
// from its old file, and the set's files archived under the old set's names).
TEST_F(PacketImport, OwnerTeamNameLeavingTheFolderRefusesThePacketWhole)
{
    savePacket(smallLeague(1));
    ASSERT_EQ(runImport(), kImportDone) << statusLog();
    const std::string loaded = statClusterBytes(gLeague), id = gLeague.gPacketId;
    const auto before = snapshot();

    const std::string bad = zipBytes(withOwnerTeamNamed("../../../escaped"));
    std::ofstream(folder() / kBadName, std::ios::binary) << bad;
    setStatusLog("");
    EXPECT_EQ(runImport(), kImportError) << statusLog();
    const std::string refusal = std::string("Packet ") + kBadName +
                                " refused: its league cluster cannot be read (error 75). It was moved to rejected\\" +
                                kBadName + ".\r\n";
    EXPECT_NE(statusLog().find(refusal), std::string::npos) << statusLog();
    const std::string kept = std::string("Leagues/Alpha/rejected/") + kBadName;
    EXPECT_EQ(changedFiles(before, snapshot()), (std::vector<std::string>{kept, kept + ".reason.txt"}));
    EXPECT_TRUE(statClusterBytes(gLeague) == loaded) << "the stat cluster (megabytes: no diff of it)";
    EXPECT_EQ(gLeague.gPacketId, id);
    for (const auto& entry : fs::recursive_directory_iterator(tmp_.path()))
        EXPECT_EQ(entry.path().filename().string().find("escaped"), std::string::npos) << entry.path();
}

TEST_F(PacketImport, DiskFillingKeepsThePacketWaitingAndChangesNothing)
{
    // the data folder on a small disk of its own
    const fs::path disk = tmp_.path() / "disk";
    fs::create_directories(disk);
    if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=4m,mode=0700") != 0)
        GTEST_SKIP() << "a small tmpfs cannot be mounted on this machine: " << std::strerror(errno);
    struct Unmount {
        fs::path at;
        ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
    } unmount{disk};
    useDataFolder(disk / "data");
    savePacket(smallLeague(1));
    ASSERT_EQ(runImport(), kImportDone) << statusLog();
    const std::string loaded = statClusterBytes(gLeague);

    // A full league's packet fits on the disk. Unpacked, a member of it that
    // does not fit fills the disk; without that member, the full league's
    // stat cluster and its backup fill it once the packet is accepted.
    const struct {
        const char* name;
        bool bigMember;
        const char* log; // after "Error  61 occurred while processing packet "
    } cases[] = {
        {"member too large", true,
         "<file> for Alpha.\r\nPacket <file> not imported: the disk filled while it was unpacked. It stays in the "
         "league folder for the next load.\r\n"},
        {"stat cluster too large", false, "<file> for Alpha."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        datagen::PacketOptions full;
        full.seed = 3;
        const auto& g = savePacket(full);
        struct statvfs room {};
        ASSERT_EQ(::statvfs(disk.c_str(), &room), 0);
        const uint64_t free = static_cast<uint64_t>(room.f_bavail) * room.f_frsize;
        if (c.bigMember) {
            datagen::PacketMembers members = g.members;
            members.emplace_back("Replays_All.txt", std::string(free + (1 << 20), 'x'));
            std::string error;
            ASSERT_TRUE(datagen::writeZipArchive(folder() / g.fileName, members, &error)) << error;
            ASSERT_EQ(::statvfs(disk.c_str(), &room), 0);
        } else {
            ASSERT_LT(free, 2 * statClusterBytes(g.league).size());
        }
        const auto before = snapshot();

        setStatusLog("");
        EXPECT_EQ(runImport(), kImportError);
        std::string log = std::string("Error  61 occurred while processing packet ") + c.log;
        for (size_t at; (at = log.find("<file>")) != std::string::npos;)
            log.replace(at, 6, g.fileName);
        for (size_t at; (at = log.find("<id>")) != std::string::npos;)
            log.replace(at, 4, g.league.gPacketId);
        EXPECT_EQ(statusLog(), log);
        EXPECT_EQ(changedFiles(before, snapshot()), std::vector<std::string>{});
        EXPECT_TRUE(lastRefusedPackets().empty());
        EXPECT_TRUE(statClusterBytes(gLeague) == loaded) << "the stat cluster (megabytes: no diff of it)";
        // the staging folder is gone and its room given back
        std::vector<std::string> beside;
        for (auto& e : fs::directory_iterator(disk / "data" / "Leagues"))
            beside.push_back(e.path().filename().string());
        EXPECT_EQ(beside, std::vector<std::string>{"Alpha"});
        struct statvfs after {};
        ASSERT_EQ(::statvfs(disk.c_str(), &after), 0);
        EXPECT_EQ(after.f_bavail, room.f_bavail);
        fs::remove(folder() / g.fileName);
    }
}

TEST_F(PacketImport, MembersReplaceTheirFilesWhateverTheLetterCase)
{
    std::ofstream(folder() / "BOXSCORE.CSV") << "old";
    datagen::PacketOptions o;
    o.teams = 2;
    const auto& g = savePacket(o);
    ASSERT_EQ(runImport(), kImportDone) << statusLog();
    EXPECT_EQ(hlxtest::readFile(folder() / "BOXSCORE.CSV"), g.members[1].second);
    EXPECT_FALSE(fs::exists(folder() / "Boxscore.csv") && !fs::equivalent(folder() / "Boxscore.csv", folder() / "BOXSCORE.CSV"));
    // nothing is left beside the league folder
    int entries = 0;
    for (auto& e : fs::directory_iterator(folder().parent_path()))
        entries += e.path() != folder();
    EXPECT_EQ(entries, 0);
}

// The staging folder beside the league folder: while another import holds
// it, this one is not begun and leaves it alone (the packet waits); once let
// go, what it holds is cleared and the packet imported.
TEST_F(PacketImport, AStagingFolderAnotherImportHoldsIsLeftAlone)
{
    savePacket(smallLeague(1));
    ASSERT_EQ(runImport(), kImportDone) << statusLog();
    const auto& g = savePacket(smallLeague(2));
    const fs::path staging = folder().parent_path() / ("~" + folder().filename().string() + ".import");
    fs::create_directories(staging);
    std::ofstream(staging / "Boxscore.csv") << "another import's member";
    const int held = ::open(staging.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    const auto before = snapshot();

    setStatusLog("");
    EXPECT_EQ(runImport(), kImportError);
    EXPECT_EQ(statusLog(), "Error  75 occurred while processing packet " + g.fileName + " for Alpha.\r\nPacket " +
                               g.fileName + " not imported: another import of this league is under way. It stays in "
                               "the league folder for the next load.\r\n");
    EXPECT_EQ(changedFiles(before, snapshot()), std::vector<std::string>{});
    EXPECT_TRUE(lastRefusedPackets().empty());
    EXPECT_EQ(hlxtest::readFile(staging / "Boxscore.csv"), "another import's member");

    ::close(held);
    setStatusLog("");
    EXPECT_EQ(runImport(), kImportDone) << statusLog();
    EXPECT_FALSE(fs::exists(staging));
    EXPECT_EQ(hlxtest::readFile(folder() / "Boxscore.csv"), g.members[1].second);
}

TEST_F(PacketImport, AClusterThatCannotBeReadIsNamedByItsPacketFile)
{
    // whatever the cluster calls the packet: nothing, a long name, or a
    // second league cluster in the archive whose first line is junk
    const struct {
        const char* what;
        std::string id;
        bool secondCluster;
    } cases[] = {{"cut short", "", false}, {"a long id", std::string(3110, '7'), false},
                 {"a second cluster", "", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        datagen::PacketOptions o;
        o.teams = 2;
        o.fault = c.secondCluster ? datagen::PacketFault::None : datagen::PacketFault::Truncated;
        if (!c.id.empty())
            o.shapeLeague = [&c](LeagueData& d) { d.gPacketId = c.id; };
        const auto& g = savePacket(o);
        if (c.secondCluster) {
            datagen::PacketMembers members = g.members;
            members.emplace_back("cluster.orf", "junk\r\n");
            std::string error;
            ASSERT_TRUE(datagen::writeZipArchive(folder() / g.fileName, members, &error)) << error;
        }
        fs::remove_all(folder() / "rejected");
        setStatusLog("");
        EXPECT_EQ(runImport(), kImportError);
        EXPECT_EQ(statusLog(), "Error  62 occurred while processing packet " + g.fileName + " for Alpha.\r\nPacket " +
                                   g.fileName + " refused: its league cluster cannot be read (error 62). It was moved to "
                                   "rejected\\" + g.fileName + ".\r\n");
    }
}

struct QueueCase {
    const char* before;
    const char* after;
};

class PacketImportQueue : public PacketImportFixture, public ::testing::WithParamInterface<QueueCase> {};

TEST_P(PacketImportQueue, GoodPacketKeepsOnlyTheOutdatedMarker)
{
    regWriteString(HKEY_CURRENT_USER, "Software\\Halcyra Sim Dozidevo", "ftp_send_queue_Alpha", GetParam().before);
    datagen::PacketOptions o;
    o.teams = 2;
    savePacket(o);
    ASSERT_EQ(runImport(), kImportDone) << statusLog();
    EXPECT_EQ(queueValue(), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(ImportQueues, PacketImportQueue,
                         ::testing::Values(QueueCase{"C|D|Z|", "Z|"}, QueueCase{"C|D|", ""}, QueueCase{"", ""},
                                           QueueCase{"Z|", "Z|"}));

// A packet without a cluster that brings a damaged team file of the owner:
// the read back fails, and the import says so (not "nothing to import").
TEST_F(PacketImport, DamagedOwnerTeamFileWithoutAClusterIsAnError)
{
    datagen::PacketOptions o;
    o.teams = 2;
    savePacket(o);
    ASSERT_EQ(runImport(), kImportDone) << statusLog();
    const fs::path team = teamFilePath(gLeague);
    const std::string bytes = hlxtest::readFile(team);
    std::string error;
    ASSERT_TRUE(datagen::writeZipArchive(folder() / "2027_99_Alpha.zip",
                                         {{team.filename().string(), bytes.substr(0, bytes.size() / 2)}}, &error))
        << error;
    kit::test::scriptAnswer("OK");
    kit::test::scriptAnswer("OK");
    EXPECT_EQ(runImport(), kImportError);
    const auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[1].text.find(team.filename().string() + " file"), std::string::npos) << boxes[1].text;
}

TEST_F(PacketImport, BadPacketLeavesTheQueueAlone)
{
    regWriteString(HKEY_CURRENT_USER, "Software\\Halcyra Sim Dozidevo", "ftp_send_queue_Alpha", "C|D|");
    datagen::PacketOptions o;
    o.teams = 2;
    o.fault = datagen::PacketFault::WrongTag;
    savePacket(o);
    EXPECT_EQ(runImport(), kImportTagMismatch);
    EXPECT_EQ(queueValue(), "C|D|");
}

TEST_F(PacketImport, NewerBuildNeededIsResultEightAndThePacketStays)
{
    setBuilds("0");
    datagen::PacketOptions o;
    o.teams = 2;
    const auto& g = savePacket(o);
    EXPECT_EQ(runImport(), kImportNeedsBuild);
    EXPECT_TRUE(fs::exists(folder() / g.fileName));
    EXPECT_FALSE(fs::exists(folder() / "REMNANT.ORF"));
}

TEST_F(PacketImport, EmptyLeaguePasswordIsResultTen)
{
    datagen::PacketOptions o;
    o.teams = 2;
    savePacket(o);
    key_ = "|1|Somebody|0";
    EXPECT_EQ(runImport(), kImportNoPassword);
    EXPECT_FALSE(fs::exists(folder() / "REMNANT.ORF"));
}

// A packet whose league cluster is damaged is refused as damaged also where
// a sound one stops the import before its cluster is read to its end (a
// newer build needed, no league password): nothing of it takes effect.
TEST_F(PacketImport, DamagedClusterIsRefusedWhereASoundOneStopsEarly)
{
    for (bool needsBuild : {true, false}) {
        SCOPED_TRACE(needsBuild ? "newer build needed" : "no league password");
        useDataFolder(tmp_.path() / (needsBuild ? "build" : "password"));
        datagen::PacketOptions o;
        o.teams = 2;
        const auto& g = savePacket(o);
        const fs::path packet = folder() / g.fileName;
        const std::string damaged = hlxtest::zipWithWrongCrc(hlxtest::readFile(packet), "cluster.orf");
        std::ofstream(packet, std::ios::binary | std::ios::trunc) << damaged;
        setBuilds(needsBuild ? "0" : "1");
        if (!needsBuild)
            key_ = "|1|Somebody|0";
        const auto before = snapshot();
        setStatusLog("");
        EXPECT_EQ(runImport(), kImportError);
        const std::string refusal = "Packet " + g.fileName + " refused: its entry cluster.orf is damaged. It was moved to rejected\\" +
                                    g.fileName + ".\r\n";
        EXPECT_EQ(statusLog(), refusal);
        const std::string kept = "Leagues/Alpha/rejected/" + g.fileName;
        auto expected = std::vector<std::string>{"Leagues/Alpha/" + g.fileName, kept, kept + ".reason.txt"};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(changedFiles(before, snapshot()), expected);
        EXPECT_TRUE(hlxtest::readFile(dataFolder() / kept) == damaged);
    }
    setBuilds("1");
}

TEST_F(PacketImport, NoTeamOfTheOwnerIsResultSixAfterAFullImport)
{
    datagen::PacketOptions o;
    o.teams = 3;
    savePacket(o);
    key_ = "NotAPassword|1|Nobody|0";
    EXPECT_EQ(runImport(), kImportNoOwner);
    EXPECT_TRUE(fs::exists(folder() / "REMNANT.ORF"));
    EXPECT_FALSE(fs::exists(folder() / "cluster.orf"));
}

TEST_F(PacketImport, PasswordMatchesWhateverItsLetterCase)
{
    datagen::PacketOptions o;
    o.teams = 3;
    o.myTeam = 2;
    const auto& g = savePacket(o);
    std::string upper = g.ownerPassword;
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    key_ = upper + "|2|" + g.league.gTeamName.get(2) + "|0";
    EXPECT_EQ(runImport(), kImportDone) << statusLog();
    EXPECT_EQ(gLeague.gMyTeam, 2);
}

TEST_F(PacketImport, CustomLeagueWritesEveryTeamFileAndTheCustomIndex)
{
    datagen::PacketOptions o;
    o.teams = 4;
    o.myTeam = 3;
    const auto& g = savePacket(o);
    key_ = g.ownerPassword + "|3|" + g.league.gTeamName.get(3) + "|1";
    ASSERT_EQ(runImport(), kImportDone) << statusLog();
    std::string index;
    for (int t = 1; t <= 4; ++t) {
        LeagueData team;
        team.gMyTeamName = g.league.gTeamName.get(t);
        EXPECT_TRUE(fs::exists(teamFilePath(team))) << t;
        index += (t > 1 ? "|" : "") + g.league.gTeamName.get(t) + ":" + std::to_string(t) + ":" +
                 g.passwords[static_cast<size_t>(t)];
    }
    EXPECT_EQ(hlxtest::readFile(folder() / "Archive" / "custom_index.cus"), index);
    EXPECT_EQ(gLeague.gCustomLeague, 1);
}

// The team read back is the one the key names, from the file of its name
// the import has just written among every team's (a custom league), as a
// read of the files leaves it.
TEST_F(PacketImport, ReadBackTakesTheTeamTheKeyNamesAmongTheFilesWritten)
{
    datagen::PacketOptions o;
    o.teams = 4;
    o.myTeam = 3;
    const auto& g = savePacket(o);
    key_ = g.ownerPassword + "|2|" + g.league.gTeamName.get(2) + "|1";
    ASSERT_EQ(runImport(), kImportDone) << statusLog();
    EXPECT_EQ(gLeague.gMyTeam, 2);
    EXPECT_EQ(gLeague.gMyTeamName, g.league.gTeamName.get(2));
    LeagueData fresh = gLeague;
    ASSERT_EQ(readTeamDH(0, fresh, [this] { return key_; }), kTeamRead);
    const std::string header = teamFileVersionHeader(versionInfo);
    ASSERT_FALSE(header.empty());
    EXPECT_EQ(teamFileBytes(gLeague, header), teamFileBytes(fresh, header));
    EXPECT_EQ(leagueBytes(gLeague), leagueBytes(fresh));
    EXPECT_EQ(gLeague.gRosterBatterGrid.raw(), fresh.gRosterBatterGrid.raw());
    EXPECT_EQ(gLeague.gRotation.raw(), fresh.gRotation.raw());
    // and not the owner's, whose block the password matched
    LeagueData owner = gLeague;
    owner.gMyTeam = 3;
    owner.gMyTeamName = g.league.gTeamName.get(3);
    ASSERT_EQ(readTeamDH(1, owner, {}), kTeamRead);
    EXPECT_NE(teamFileBytes(owner, header), teamFileBytes(gLeague, header));
}

TEST_F(PacketImport, OwnerGamesOfTheSessionAreArchived)
{
    datagen::PacketOptions o;
    o.teams = 4;
    o.myTeam = 1;
    savePacket(o);
    ASSERT_EQ(runImport(), kImportDone) << statusLog();
    bool archived = false;
    for (auto& e : fs::directory_iterator(folder() / "Archive"))
        archived |= e.path().filename().string().rfind("Archive_Alpha_", 0) == 0;
    EXPECT_TRUE(archived);
    EXPECT_NE(statusLog().find(" game replays archived."), std::string::npos);
}

TEST(PacketImportText, PlayerNamesLoseBracketsAndTrailingApostrophes)
{
    const std::pair<const char*, const char*> cases[] = {
        {"[Babe] Ruth", "Babe Ruth"}, {"O'Neil''", "O'Neil"}, {"OPEN", "OPEN"}, {"[']", ""}, {"", ""}};
    for (auto [in, out] : cases)
        EXPECT_EQ(cleanedPlayerName(in), out) << in;
}

struct BuildCase {
    const char* installed;
    const char* list;
    int result;
};

class VersionInfoCheck : public PacketImportFixture, public ::testing::WithParamInterface<BuildCase> {};

TEST_P(VersionInfoCheck, ComparesEachModuleByPosition)
{
    const char* keys[] = {"v7_dat", "v7_pho", "v7_xgr", "v7_log", "v7_skn", "v7_app"};
    const std::string installed = GetParam().installed;
    for (int k = 0; k < 6; ++k) {
        const std::string v = installed.substr(static_cast<size_t>(k) * 2, 1);
        if (v == "-")
            regDeleteValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\Halcyra Sim Dozidevo", keys[k]);
        else
            regWriteString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Halcyra Sim Dozidevo", keys[k], v);
    }
    EXPECT_EQ(versionInfoCheck(GetParam().list), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(
    ModuleBuilds, VersionInfoCheck,
    ::testing::Values(BuildCase{"4:1:1:1:1:1", "v7_dat=5:v7_pho=1:a=1:b=1:c=1:d=1", 0},
                      BuildCase{"5:1:1:1:1:1", "v7_dat=5:v7_pho=1:a=1:b=1:c=1:d=1", 1},
                      BuildCase{"-:1:1:1:1:1", "v7_dat=1:v7_pho=0:a=0:b=0:c=0:d=0", 0},
                      BuildCase{"1:1:1:1:1:3", "x=0:y=0:z=0:a=0:b=0:v7_app=2", 1},
                      BuildCase{"1:1:1:1:1:1", "x=0:y=0:z=0:a=0:b=0:v7_app=2", 0}));

} // namespace
