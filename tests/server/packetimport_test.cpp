// The result packet import over packets from the generator, in a league
// folder of a temporary data folder.
#include "packetimport_fixture.h"

#include "leaguedata/statcluster.h"
#include "leaguedata/teamaccess.h"
#include "server/buildcheck.h"
#include "server/leaguecluster.h"
#include "server/sendqueue.h"

#include <algorithm>
#include <fstream>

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
    EXPECT_EQ(statClusterBytes(gLeague), statClusterBytes(g.league));
    // the version header is the team file's, read back last
    EXPECT_EQ(gLeague.gVersionHeader, "1:1:1:1:1:4");
    LeagueData expected = g.league;
    expected.gVersionHeader = gLeague.gVersionHeader;
    EXPECT_EQ(leagueBytes(gLeague), leagueBytes(expected));
    EXPECT_EQ(gLeague.gRosterBatterGrid.raw(), g.league.gRosterBatterGrid.raw());
    EXPECT_EQ(gLeague.gLineupPlanSlot.raw(), g.league.gLineupPlanSlot.raw());
    EXPECT_EQ(gLeague.gMonthFinance.raw(), g.league.gMonthFinance.raw());
    EXPECT_EQ(gLeague.gOtfContract.raw(), g.league.gOtfContract.raw());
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
    savePacket(o);
    const auto before = snapshot();
    setStatusLog("");
    EXPECT_EQ(runImport(), kImportTagMismatch);
    EXPECT_NE(statusLog().find("Security tag mismatch - packet may be corrupt."), std::string::npos);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(statClusterBytes(gLeague), loaded);
}

struct FaultCase {
    datagen::PacketFault fault;
    int result;
};

class PacketImportFault : public PacketImportFixture, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(PacketImportFault, FaultyPacketWritesNothingInsideOrOutside)
{
    datagen::PacketOptions o;
    o.teams = 4;
    o.brLimit = 10;
    o.prLimit = 8;
    savePacket(o);
    ASSERT_EQ(runImport(), kImportDone) << statusLog();
    const std::string loaded = statClusterBytes(gLeague);

    o.seed = 9;
    o.fault = GetParam().fault;
    const auto& bad = savePacket(o);
    auto before = snapshot();
    EXPECT_EQ(runImport(), GetParam().result) << statusLog();
    auto after = snapshot();
    if (GetParam().fault == datagen::PacketFault::ZipSlip) {
        // a refused packet is deleted and the owner's team file read back
        before.erase((fs::path("data") / "Leagues" / "Alpha" / bad.fileName).string());
        EXPECT_FALSE(fs::exists(tmp_.path() / "data" / "Leagues" / "escaped.txt"));
    }
    EXPECT_EQ(after, before);
    EXPECT_EQ(statClusterBytes(gLeague), loaded);
}

INSTANTIATE_TEST_SUITE_P(ImportFaults, PacketImportFault,
                         ::testing::Values(FaultCase{datagen::PacketFault::WrongTag, kImportTagMismatch},
                                           FaultCase{datagen::PacketFault::Truncated, kImportError},
                                           FaultCase{datagen::PacketFault::TooManyTeams, kImportError},
                                           FaultCase{datagen::PacketFault::ZipSlip, kImportNoCluster}));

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

TEST_F(PacketImport, TruncatedClusterReportsTheInputError)
{
    datagen::PacketOptions o;
    o.teams = 2;
    o.fault = datagen::PacketFault::Truncated;
    const auto& g = savePacket(o);
    EXPECT_EQ(runImport(), kImportError);
    EXPECT_EQ(statusLog(), "Error  62 occurred while processing packet " + g.league.gPacketId + " for Alpha.");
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

TEST(PacketImportText, NewResultsTextLosesTheLeague)
{
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"Alpha; Beta", "Alpha", "Beta"},
        {"Beta; Alpha; Gamma", "Alpha", "Beta; Gamma"},
        {"Beta; Alpha", "Alpha", "Beta"},
        {"Alpha", "Alpha", ""},
        {"Beta;Alpha;", "Alpha", "Beta"},
    };
    for (auto [text, alias, out] : cases)
        EXPECT_EQ(newResultsWithout(text, alias), out) << text;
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
