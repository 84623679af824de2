#include "packet.h"

#include <zip.h>

#include <algorithm>
#include <fstream>
#include <memory>

#include "finances.h"
#include "league_model.h"
#include "manager_team.h"
#include "replays.h"
#include "rng.h"
#include "leaguedata/draftcard.h"
#include "leaguedata/teamfile.h"
#include "draftdata.h"
#include "leaguedata/teamfilename.h"
#include "leaguedata/formats/leaguecluster.h"
#include "leaguedata/formats/leaguecluster_layout.h"

namespace datagen {

namespace {

class PacketDraw : public SplitDraw {
public:
    explicit PacketDraw(uint64_t seed) : SplitDraw(seed, 0x2545F4914F6CDD1DULL, 0x9E3779B97F4A7C15ULL) {}
};

const char* const kWords[] = {"Y", "N", "Left", "Right", "Bunt", "Hold", "Steal", "Auto", "Deep", "Normal"};

std::string word(PacketDraw& r) { return kWords[r.in(0, 9)]; }

// Fills the arrays without a team index (and the team's own rotation) with
// the values of one team's block: the layout visits every value of the
// block, and this sink draws the ones that belong to the owner's arrays; the
// league-wide and per-team arrays keep the generated league's values.
class OwnerFiller {
public:
    OwnerFiller(LeagueData& d, PacketDraw& r) : d_(d), r_(r) {}

    void num(int32_t& v) { v = r_.in(0, 90); }
    void num(int16_t& v) { v = static_cast<int16_t>(r_.in(0, 9)); }
    void num(float& v) { v = static_cast<float>(r_.in(0, 40000)) / 4.0f; }
    template <class A, class... I>
    void num(A& a, I... idx)
    {
        if (!owned(a))
            return;
        using T = std::remove_cvref_t<decltype(a.ref(idx...))>;
        T& v = a.ref(idx...);
        if (static_cast<const void*>(&a) == &d_.gRotationSize)
            v = static_cast<T>(rotation);
        else if (static_cast<const void*>(&a) == &d_.gRotationNext ||
                 static_cast<const void*>(&a) == &d_.gRotationMode) {
            // a rotation the team can play: its next position within its
            // depth, the standard type; one draw, as every value takes
            const int position = r_.in(1, std::max(rotation, 1));
            const bool next = static_cast<const void*>(&a) == &d_.gRotationNext;
            v = static_cast<T>(rotation < 1 ? 0 : next ? position : 1);
        } else if constexpr (std::is_same_v<T, float>)
            v = static_cast<float>(r_.in(0, 4000)) / 4.0f;
        else
            v = static_cast<T>(r_.in(-5, 40)); // a sign for the batting side and throwing hand
    }
    void field(std::string& s) { s = word(r_); }
    template <class A, class... I>
    void field(A& a, I... idx)
    {
        if (owned(a))
            a.ref(idx...) = word(r_);
    }
    void line(std::string& s) { s = word(r_) + "," + std::to_string(r_.in(0, 999)) + "," + word(r_); }
    template <class A, class... I>
    void line(A& a, I... idx)
    {
        if (owned(a))
            line(a.ref(idx...));
    }
    void reserved() {}
    template <class A, class S>
    void copyText(A&, const S&, long, long)
    {
    }

    int rotation = 5;

private:
    template <class A>
    bool owned(const A& a) const
    {
        const auto* lo = reinterpret_cast<const char*>(static_cast<const OwnerArrays*>(&d_));
        const auto* p = reinterpret_cast<const char*>(&a);
        return p >= lo && p < lo + sizeof(OwnerArrays);
    }
    LeagueData& d_;
    PacketDraw& r_;
};

struct NoCheck {
    void operator()() const {}
};

// The league's ball-park statistics ("LgParks.db"): per team an 84-byte
// text record of its home games (the season's home wins and losses) and its
// road games (the rest of its wins and losses), each half's counts drawn per
// game, the home half around a park effect of the team's own. A half counts
// what both sides did in its games: 54 outs a game, both teams' runs and hits,
// so that its outs over 54 give back its games.
std::string parkStatsFile(const LeagueData& d, int teams, uint64_t seed)
{
    PacketDraw r(seed ^ 0x5A9C3ULL);
    const auto field = [](int value, int width) {
        const int most = width == 2 ? 99 : width == 3 ? 999 : width == 4 ? 9999 : 99999;
        const std::string t = std::to_string(std::clamp(value, 0, most));
        return std::string(static_cast<size_t>(width) - t.size(), ' ') + t;
    };
    const auto half = [&](int games, double effect) {
        // drawn one after the other, so that every build draws the same
        const auto per = [&](double rate) { return static_cast<int>(games * rate * effect * r.in(92, 108) / 100.0); };
        const int runs = per(8.8), earned = per(8.0), hits = per(17.6);
        const int strikeouts = games * r.in(100, 160) / 10, walks = games * r.in(50, 80) / 10;
        const int doubles = per(3.4), triples = per(0.6), homeRuns = per(1.8);
        return field(games * 54, 5) + field(games, 2) + field(runs, 4) + field(earned, 4) + field(games * 68, 4) +
               field(hits, 4) + field(strikeouts, 4) + field(walks, 4) + field(doubles, 4) + field(triples, 4) +
               field(homeRuns, 3);
    };
    std::string out;
    for (int t = 1; t <= teams; ++t) {
        const int wins = d.gTeamRecord.get(1, t, 1), losses = d.gTeamRecord.get(1, t, 2);
        const int home = std::clamp(d.gTeamRecord.get(1, t, 4) + d.gTeamRecord.get(1, t, 5), 0, 99);
        const int road = std::clamp(wins + losses - home, 0, 99);
        const double effect = r.in(85, 118) / 100.0;
        out += half(home, effect);
        out += half(road, 1.0);
    }
    return out;
}

// The session's replays: every team plays once (a team left over plays the
// first team again), nine innings drawn from the packet's seed.
std::string replaysFor(const LeagueData& d, const DataFolderOf& folder, PacketDraw& r, uint64_t seed)
{
    std::vector<ReplayGame> games;
    int game = 100 + r.in(0, 50);
    const std::string date = "May " + std::to_string(10 + r.in(0, 9)) + " 2027";
    for (int g = 0; g < std::max(2, d.gNumTeams / 2); ++g, ++game) {
        ReplayGame rg;
        rg.gameNo = game;
        rg.home = 1 + (g * 2) % d.gNumTeams;
        rg.visitor = 1 + (g * 2 + 1) % d.gNumTeams;
        rg.date = date;
        rg.archiveKey = "2027-05-" + std::to_string(10 + r.in(0, 9));
        for (int i = 0; i < 9; ++i) {
            rg.vLine.push_back(r.in(0, 9) < 7 ? 0 : r.in(1, 3));
            rg.hLine.push_back(r.in(0, 9) < 7 ? 0 : r.in(1, 3));
        }
        rg.vErrors = r.in(0, 1);
        rg.hErrors = r.in(0, 1);
        rg.attendance = r.in(5000, 45000);
        games.push_back(rg);
    }
    return replayRows(d, folder, games, seed);
}

} // namespace

GeneratedPacket generatePacket(const PacketOptions& o)
{
    GeneratedPacket g;
    LeagueData& d = g.league;
    PacketDraw r(o.seed);
    // the set's sim day: the league's games up to it are played, today is the day after
    const int season = 2027, drawnDay = r.in(1, 180), day = o.simDay > 0 ? o.simDay : drawnDay;
    LeagueModelOptions mo;
    mo.simDay = day;
    mo.showcaseFirst = o.showcaseFirst;
    mo.showcaseLast = o.showcaseLast;
    mo.levelOnDay = o.levelOnDay;
    mo.teams = o.teams;
    mo.brLimit = o.brLimit;
    mo.prLimit = o.prLimit;
    mo.seed = o.seed;
    mo.myTeam = o.myTeam;
    mo.folder = o.folder;
    fillLeagueModel(d, mo);
    // the owner's team as the manager controls show it (its own draws)
    fillManagerTeam(d, o.myTeam, o.seed, o.folder);
    homeOnlyPitcher(d, o.myTeam);

    // header and league block
    d.gPacketId = std::to_string(season) + "." + std::to_string(day);
    d.gSimDate = std::to_string(day) + ":" + std::to_string(season);
    d.gVersionHeader = o.buildList;
    d.gCareerMode = 0;
    for (int i = 0; i <= 10; ++i)
        for (int j = 0; j <= 10; ++j) {
            const auto v = static_cast<int16_t>(r.in(0, 120));
            if (i != 4) // row 4, the contract terms, stays as the league model made it
                d.gLeagueStructure.set(i, j, v);
        }
    d.gLeagueStructure.set(7, 0, static_cast<int16_t>(std::max(1, o.teams / 6)));
    fillLeagueFinances(d, o.seed);
    // the cells the league's charter names: the sim environment (a league of
    // the historical table and a season of it), rain-shortened games with
    // their ties, and the playoffs of four teams a series at a time
    d.gLeagueStructure.set(0, 0, 0);
    d.gLeagueStructure.set(0, 1, 1927);
    d.gLeagueStructure.set(1, 1, 1);
    d.gLeagueStructure.set(1, 5, 1);
    // clubs per division: four divisions split the league evenly; a league of two keeps 4 (the playoffs of four)
    d.gLeagueStructure.set(7, 1, static_cast<int16_t>(d.gLeagueStructure.get(7, 0) == 4 ? o.teams / 4 : 4));
    d.gLeagueStructure.set(7, 2, 0);
    // the draft layers' eras: the regular draft from the era of the season
    // (1920-1927), the supplemental from the era before it
    d.gLeagueStructure.set(6, 2, 4);
    d.gLeagueStructure.set(10, 9, 3);
    for (int dr = 1; dr <= 3; ++dr)
        for (int rd = 1; rd <= 4; ++rd)
            for (int t = 1; t <= o.teams; ++t) {
                d.gDraftPickTable.set(dr, rd, t, 1, t);
                d.gDraftPickTable.set(dr, rd, t, 2, r.in(1, o.teams));
            }
    if (o.draftPicks || o.draftResults)
        shapeDraftPicks(d, o.seed);
    for (int i = 1; i <= 40; ++i) {
        d.gLeagueInfo.set(i, "Info " + std::to_string(i) + ":" + std::to_string(r.in(0, 99)));
        d.gCalendarEvent.set(i, "Event," + std::to_string(i) + ",May " + std::to_string(r.in(1, 31)));
        d.gLeagueSetting.set(i, "Setting," + std::to_string(i));
    }
    d.gLeagueInfo.set(23, std::string("Replays:") + (o.archiveReplays ? "N" : "Y") + ":0");
    d.gLeagueSetting.set(1, "1,2027-03-25,19:05:00,transactions=0,5"); // an event: n, date, time, phase
    d.gLgInfo1 = "Founded,1901";
    d.gLgDuration = 0;
    d.gDraftEra = "Standard";
    d.gUseSupplementalDraft = "Y";
    d.gActiveRosterLimit = "25";
    d.gDesignatedHitter = "Y";
    d.gExtraPlayerAccess = "N";
    d.gReserveRoster = "Traditional";
    d.gDraftPickTrading = "Y";
    d.gLgSchedule = "Standard 162";
    d.gLgInfo2 = "2";
    d.gLgConfigVote = "N";
    d.gReserveRange = "1901-1960";
    d.gRegularRange = "1901-2029";
    d.gSeasonBoundary = "0";
    d.gSequentialEras = "";
    d.gLgTeamCities = teamCitiesOfParks(d);
    d.gLgInfo3 = "3";
    d.gReserveAlias = "Reserves";
    for (int day2 = 1; day2 <= kScheduleDays; ++day2)
        d.gDayDate.set(day2, scheduleDayDate(day2));

    if (o.shapeLeague)
        o.shapeLeague(d);
    LeagueClusterWriter w;
    w.writeHeader(d);
    w.writeLeague(d);

    // the team blocks; the owner's block's values stay in the expected arrays
    OwnerArrays ownerBlock;
    std::string ownerName, ownerContact, ownerRights;
    g.passwords.assign(static_cast<size_t>(o.teams) + 1, std::string());
    OwnerFiller filler(d, r);
    filler.rotation = std::clamp(o.rotation, 0, 11);
    for (int t = 1; t <= o.teams; ++t) {
        std::string password;
        leaguecluster_detail::clusterTeamBlock(filler, d, t, password, NoCheck{});
        password = "Pw" + std::to_string(1000 + r.in(0, 8999)) + "x" + std::to_string(t);
        g.passwords[static_cast<size_t>(t)] = password;
        // what the import derives from the block is the generated league's
        d.gMyTeamName = d.gTeamName.get(t);
        d.gOwnerContact = d.gTeamOwnership.get(t);
        d.gSpecialRights = d.gFranchiseProfile.get(t);
        d.gFinOwnerBonus = d.gTeamPerformanceUnits.get(t);
        d.gFinGateReceipts = d.gTeamGateUnits.get(t);
        fillTeamFinances(d, t, o.seed);
        for (int day2 = 1; day2 <= kScheduleDays; ++day2)
            d.gScheduleDayText.set(day2, d.gScheduleText.get(t, day2));
        for (int s = 0; s <= o.brLimit; ++s) {
            d.gCustomBatterSlot.set(s, d.gBatterName.get(t, s));
            d.gSlotTag.set(s, "N");
            const int32_t grid = d.gRosterBatterGrid.get(s, 0);
            d.gBatterBats.set(t, s, std::string(grid < 0 ? "L" : (grid > 0 ? "R" : "B")));
        }
        for (int s = 0; s <= o.prLimit; ++s) {
            d.gCustomPitcherSlot.set(s, d.gPitcherName.get(t, s));
            d.gPitcherThrows.set(t, s, std::string(d.gRosterPitcherTable.get(s, 0) < 0 ? "L" : "R"));
        }
        for (int i = 1; i <= d.gRotationSize.get(t); ++i)
            d.gRotation.set(t, i, static_cast<int16_t>(r.in(0, o.prLimit)));
        if (t == o.myTeam && o.rotation == ManagerSlots::kRotationDepth) {
            fillManagerOwnerArrays(d, t, o.seed);
            if (o.unfinishedDailyRow)
                leaveDailyRowUnfinished(d);
        }
        if (o.shapeTeam)
            o.shapeTeam(d, t);
        w.writeTeamBlock(d, t, password);
        if (t == d.gMyTeam) {
            ownerBlock = static_cast<const OwnerArrays&>(d);
            ownerName = d.gMyTeamName;
            ownerContact = d.gOwnerContact;
            ownerRights = d.gSpecialRights;
        }
    }
    w.writeLine(o.fault == PacketFault::WrongTag ? std::string("HLX8-TAG-WRONG") : std::string(kIntegrityTag));
    g.cluster = w.take();
    if (o.myTeam >= 1 && o.myTeam <= o.teams) {
        // the rotations carry a team index: every team's stays
        auto rotation = d.gRotation;
        auto size = d.gRotationSize, next = d.gRotationNext, mode = d.gRotationMode;
        static_cast<OwnerArrays&>(d) = ownerBlock;
        d.gRotation = rotation;
        d.gRotationSize = size;
        d.gRotationNext = next;
        d.gRotationMode = mode;
        d.gMyTeamName = ownerName;
        d.gOwnerContact = ownerContact;
        d.gSpecialRights = ownerRights;
        g.ownerPassword = g.passwords[static_cast<size_t>(o.myTeam)];
    }
    d.gScoutStarter.dim(ArrayBounds{0, 24}, ArrayBounds{0, 17});

    if (o.fault == PacketFault::Truncated) {
        size_t cut = g.cluster.size() / 2;
        cut = g.cluster.find("\r\n", cut);
        g.cluster.resize(cut == std::string::npos ? g.cluster.size() / 2 : cut + 2);
    } else if (o.fault == PacketFault::TooManyTeams) {
        // header row 5 holds gNumTeams on the cluster's seventh line
        size_t at = 0;
        for (int i = 0; i < 6; ++i)
            at = g.cluster.find("\r\n", at) + 2;
        size_t end = g.cluster.find("\r\n", at);
        g.cluster.replace(at, end - at, " 25 ");
    }

    // the other members
    g.members.push_back({"cluster.orf", g.cluster});
    std::string box = "Game,Visitor,Home,Runs,Hits,Errors\r\n";
    for (int i = 1; i <= std::max(2, o.teams / 2); ++i)
        box += std::to_string(i) + "," + d.gTeamName.get(1 + (i * 2 - 1) % o.teams) + "," +
               d.gTeamName.get(1 + (i * 2 - 2) % o.teams) + "," + std::to_string(r.in(0, 12)) + "\r\n";
    g.members.push_back({"Boxscore.csv", box});
    if (o.draftResults) {
        g.members.push_back({"DraftRes.dra", wholeDraftResults(d, o.seed)});
        g.members.push_back({"Draftresult.txt", draftResultText(d, o.seed, o.alias + " League Draft Results - " +
                                                                               std::to_string(season) + " Season")});
    } else {
        g.members.push_back({"DraftRes.dra", "1,1," + d.gBatterName.get(1, 0) + ",1\r\n"});
        g.members.push_back({"Draftresult.txt", "Round 1: " + d.gBatterName.get(1, 0) + "\r\n"});
    }
    g.members.push_back({"Last_GameSession_Replays.txt", replaysFor(d, o.folder, r, o.seed)});
    g.members.push_back({"League_News.txt", "The season rolls on.\r\n"});
    g.members.push_back({"LgParks.db", parkStatsFile(d, o.teams, o.seed)});
    if (o.fault == PacketFault::ZipSlip)
        g.members.push_back({"../escaped.txt", "outside\r\n"});
    g.fileName = std::to_string(season) + "_" + std::to_string(day) + "_" + o.alias + ".zip";
    return g;
}

bool writeZipArchive(const std::filesystem::path& file, const PacketMembers& members, std::string* error)
{
    zipFile zf = zipOpen64(file.c_str(), APPEND_STATUS_CREATE);
    if (!zf) {
        if (error)
            *error = "cannot create " + file.string();
        return false;
    }
    bool ok = true;
    for (const auto& [name, bytes] : members) {
        zip_fileinfo fi{};
        fi.tmz_date = {0, 30, 12, 15, 4, 2027};
        ok = zipOpenNewFileInZip64(zf, name.c_str(), &fi, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                   Z_DEFAULT_COMPRESSION, bytes.size() > 0xFFFFFFFFu) == ZIP_OK &&
             (bytes.empty() ||
              zipWriteInFileInZip(zf, bytes.data(), static_cast<unsigned>(bytes.size())) == ZIP_OK) &&
             zipCloseFileInZip(zf) == ZIP_OK;
        if (!ok)
            break;
    }
    if (zipClose(zf, nullptr) != ZIP_OK)
        ok = false;
    if (!ok && error)
        *error = "cannot write " + file.string();
    return ok;
}

bool writeOwnerDraftCard(const std::filesystem::path& leagueFolder, const GeneratedPacket& g, std::string* error)
{
    const std::filesystem::path card = leagueFolder / (team8(g.league.gMyTeamName) + ".dra");
    std::ofstream out(card, std::ios::binary | std::ios::trunc);
    const std::string bytes = draftCardBytes(g.league);
    if (!out || !out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !out.flush()) {
        if (error)
            *error = "cannot write " + card.string();
        return false;
    }
    return true;
}

bool writePacket(const std::filesystem::path& folder, const PacketOptions& options, GeneratedPacket* out,
                 std::string* error)
{
    auto g = std::make_unique<GeneratedPacket>(generatePacket(options));
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (!writeZipArchive(folder / g->fileName, g->members, error))
        return false;
    if (out)
        *out = std::move(*g);
    return true;
}

} // namespace datagen
