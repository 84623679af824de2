#include "packet.h"

#include <zip.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "boxscores.h"
#include "finances.h"
#include "league_model.h"
#include "manager_team.h"
#include "replays.h"
#include "rng.h"
#include "season_model.h"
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
// text record of the games played in its park (both clubs' outs, runs,
// earned runs, at-bats, hits, strikeouts, walks, doubles, triples and home
// runs) and the same of its games in other parks, summed from the season's
// games.
std::string parkStatsFile(const SeasonModel& season, int teams)
{
    struct Half {
        long long outs = 0, games = 0, runs = 0, earned = 0, atBats = 0, hits = 0, strikeouts = 0, walks = 0,
                  doubles = 0, triples = 0, homeRuns = 0;
    };
    std::vector<Half> home(static_cast<size_t>(teams) + 1), road(static_cast<size_t>(teams) + 1);
    for (int day = 1; day <= season.simDay && day < static_cast<int>(season.days.size()); ++day)
        for (const ReplayGame& g : season.days[static_cast<size_t>(day)]) {
            if (g.visitor < 1 || g.visitor > teams || g.home < 1 || g.home > teams || g.vPitching.empty())
                continue;
            for (Half* h : {&home[static_cast<size_t>(g.home)], &road[static_cast<size_t>(g.visitor)]}) {
                ++h->games;
                for (const auto* lines : {&g.vBatting, &g.hBatting})
                    for (const ReplayBoxLine& b : *lines) {
                        h->atBats += b.atBats;
                        h->hits += b.hits;
                        h->strikeouts += b.strikeouts;
                        h->walks += b.walks;
                        h->doubles += b.doubles;
                        h->triples += b.triples;
                        h->homeRuns += b.homeRuns;
                        h->runs += b.runs;
                    }
                for (const auto* lines : {&g.vPitching, &g.hPitching})
                    for (const ReplayPitchLine& p : *lines) {
                        h->outs += p.outs;
                        h->earned += p.earnedRuns;
                    }
            }
        }
    const auto field = [](long long value, int width) {
        const long long most = width == 2 ? 99 : width == 3 ? 999 : width == 4 ? 9999 : 99999;
        const std::string t = std::to_string(std::clamp(value, 0LL, most));
        return std::string(static_cast<size_t>(width) - t.size(), ' ') + t;
    };
    const auto half = [&](const Half& h) {
        return field(h.outs, 5) + field(h.games, 2) + field(h.runs, 4) + field(h.earned, 4) + field(h.atBats, 4) +
               field(h.hits, 4) + field(h.strikeouts, 4) + field(h.walks, 4) + field(h.doubles, 4) +
               field(h.triples, 4) + field(h.homeRuns, 3);
    };
    std::string out;
    for (int t = 1; t <= teams; ++t)
        out += half(home[static_cast<size_t>(t)]) + half(road[static_cast<size_t>(t)]);
    return out;
}

// The session's replays: every team plays once (a team left over plays the
// first team again), each game played from the packet's seed.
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
        // a crowd of two fifths of its park to a full house (5,000 to 45,000
        // where the park's seats are not known)
        const int drawn = r.in(5000, 45000);
        const int32_t seats = folderParkCapacity(folder, d.gTeamPark.get(rg.home));
        rg.attendance = seats > 0 ? static_cast<int>(seats * (0.4 + 0.6 * (drawn - 5000) / 40000.0)) : drawn;
        games.push_back(rg);
    }
    return replayRows(d, folder, games, seed);
}

// One line of a league cluster, as the cluster's writer writes it.
std::string clusterLine(std::string_view text)
{
    LeagueClusterWriter w;
    w.writeLine(text);
    return w.take();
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
    mo.designatedHitter = "Y";
    // the owner's team as the manager controls show it (its own draws), and
    // the caller's rosters, before the season is played
    mo.managerTeam = o.myTeam;
    mo.shapeRoster = o.shapeRoster;
    mo.rowsDay = day;
    mo.rotationSize = std::clamp(o.rotation, 0, 11);
    mo.showcaseFirst = o.showcaseFirst;
    mo.showcaseLast = o.showcaseLast;
    mo.levelOnDay = o.levelOnDay;
    mo.injuries = o.injuries;
    mo.movesDay = o.movesDay;
    mo.gamesHurt = o.gamesHurt;
    mo.previousSeason = o.previousSeason;
    mo.firstSeason = o.firstSeason;
    mo.noOutReliever = o.noOutReliever;
    mo.teams = o.teams;
    mo.brLimit = o.brLimit;
    mo.prLimit = o.prLimit;
    mo.seed = o.seed;
    mo.myTeam = o.myTeam;
    mo.folder = o.folder;
    g.season = std::make_shared<SeasonModel>();
    fillLeagueModel(d, mo, g.season.get());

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
    fillLeagueFinances(d, o.seed, g.season.get());
    // the cells the league's charter names: the sim environment (a league of
    // the historical table and a season of it), rain-shortened games with
    // their ties, and the playoffs a series at a time
    d.gLeagueStructure.set(0, 0, 0);
    d.gLeagueStructure.set(0, 1, 1927);
    d.gLeagueStructure.set(1, 1, 1);
    d.gLeagueStructure.set(1, 5, 1);
    // the request's challenge mode and the AI level of the clubs no owner manages
    if (o.challengeMode >= 0)
        d.gLeagueStructure.set(5, 7, static_cast<int16_t>(o.challengeMode));
    if (o.aiLevel >= 0)
        d.gLeagueStructure.set(5, 8, static_cast<int16_t>(o.aiLevel));
    // the divisions and their clubs (setLeagueDivisions): the league's playoff
    // format as the charter, the playoff information, the standings and the
    // played playoffs take it (four divisions: three rounds, two byes and two
    // wild cards; two divisions of eight: one series of their winners)
    setLeagueDivisions(d, o.teams);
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
    // the debut years of the league's players (its rosters hold players of
    // every era of the data folder up to its season boundary) and of its
    // reserves, and the boundary: no player of the rosters plays in a season
    // after it (manager_team.h, league_model.h)
    const int lastSeason = o.folder.seasonBoundary > 0 ? o.folder.seasonBoundary : kFolderLastSeason;
    d.gReserveRange = std::to_string(kReserveFirstDebut) + "-" + std::to_string(kReserveLastDebut);
    d.gRegularRange = std::to_string(kFolderFirstSeason) + "-" + std::to_string(lastSeason);
    d.gSeasonBoundary = std::to_string(o.folder.seasonBoundary);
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
    // the rotations the season was played with
    const auto playedRotation = d.gRotation;
    const auto playedSize = d.gRotationSize, playedNext = d.gRotationNext, playedMode = d.gRotationMode;
    for (int t = 1; t <= o.teams; ++t) {
        std::string password;
        leaguecluster_detail::clusterTeamBlock(filler, d, t, password, NoCheck{});
        if (t <= kMaxTeams) {
            for (int i = 0; i <= d.gRotation.ubound(2); ++i)
                d.gRotation.set(t, i, playedRotation.get(t, i));
            d.gRotationSize.set(t, playedSize.get(t));
            d.gRotationNext.set(t, playedNext.get(t));
            d.gRotationMode.set(t, playedMode.get(t));
        }
        password = "Pw" + std::to_string(1000 + r.in(0, 8999)) + "x" + std::to_string(t);
        g.passwords[static_cast<size_t>(t)] = password;
        // what the import derives from the block is the generated league's
        d.gMyTeamName = d.gTeamName.get(t);
        d.gOwnerContact = d.gTeamOwnership.get(t);
        d.gSpecialRights = d.gFranchiseProfile.get(t);
        d.gFinOwnerBonus = d.gTeamPerformanceUnits.get(t);
        d.gFinGateReceipts = d.gTeamGateUnits.get(t);
        fillTeamFinances(d, t, o.seed, g.season.get());
        for (int day2 = 1; day2 <= kScheduleDays; ++day2)
            d.gScheduleDayText.set(day2, d.gScheduleText.get(t, day2));
        // the block carries each player's hands as the sign of his first
        // roster setting (left negative, right positive, both sides 0)
        for (int s = 0; s <= o.brLimit; ++s) {
            d.gCustomBatterSlot.set(s, d.gBatterName.get(t, s));
            d.gSlotTag.set(s, "N");
            const std::string bats = d.gBatterBats.get(t, s);
            d.gRosterBatterGrid.set(s, 0, bats == "L" ? -2 : (bats == "R" ? 2 : 0));
        }
        for (int s = 0; s <= o.prLimit; ++s) {
            d.gCustomPitcherSlot.set(s, d.gPitcherName.get(t, s));
            d.gRosterPitcherTable.set(s, 0, d.gPitcherThrows.get(t, s) == "L" ? -3 : 3);
        }
        if (t == o.myTeam && o.rotation == ManagerSlots::kRotationDepth) {
            fillManagerOwnerArrays(d, t, o.seed, o.folder);
            if (o.unfinishedDailyRow)
                leaveDailyRowUnfinished(d);
        }
        if (o.shapeTeam)
            o.shapeTeam(d, t, *g.season);
        w.writeTeamBlock(d, t, password);
        if (t == d.gMyTeam) {
            ownerBlock = static_cast<const OwnerArrays&>(d);
            ownerName = d.gMyTeamName;
            ownerContact = d.gOwnerContact;
            ownerRights = d.gSpecialRights;
        }
    }
    g.cluster = w.take() + clusterLine(kIntegrityTag);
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

    // the other members
    g.members.push_back({"cluster.orf", g.cluster});
    // the box score list of the set: its sim day's games as the season
    // played them (what the box score viewer and Latest Scores read)
    std::string box;
    if (day >= 1 && day < static_cast<int>(g.season->days.size())) {
        const CalendarDay c = calendarDay(day);
        box = boxScoreFile(d, g.season->days[static_cast<size_t>(day)],
                           std::to_string(c.month) + "/" + std::to_string(c.mday) + "/" + std::to_string(season));
    }
    // a day without a game keeps the short list of pairings and runs (so
    // the member is never empty); its draws are made either way, so the
    // members after it stay as they were
    std::string pairings = "Game,Visitor,Home,Runs,Hits,Errors\r\n";
    for (int i = 1; i <= std::max(2, o.teams / 2); ++i)
        pairings += std::to_string(i) + "," + d.gTeamName.get(1 + (i * 2 - 1) % o.teams) + "," +
                    d.gTeamName.get(1 + (i * 2 - 2) % o.teams) + "," + std::to_string(r.in(0, 12)) + "\r\n";
    g.members.push_back({"Boxscore.csv", box.empty() ? pairings : box});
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
    g.members.push_back({"LgParks.db", parkStatsFile(*g.season, o.teams)});
    g.fileName = std::to_string(season) + "_" + std::to_string(day) + "_" + o.alias + ".zip";
    applyPacketFault(g, o.fault);
    return g;
}

// A new option changes the size: it joins the key below, then the size here.
static_assert(sizeof(PacketOptions) == 280, "an option that changes the packet joins packetOptionsKey");

std::string packetOptionsKey(const PacketOptions& o)
{
    if (o.shapeRoster || o.shapeLeague || o.shapeTeam)
        return "";
    std::string key;
    for (const long long v :
         {static_cast<long long>(o.teams), static_cast<long long>(o.brLimit), static_cast<long long>(o.prLimit),
          static_cast<long long>(o.rotation), static_cast<long long>(o.seed), static_cast<long long>(o.myTeam),
          static_cast<long long>(o.folder.size), static_cast<long long>(o.folder.seed),
          static_cast<long long>(o.folder.seasonBoundary), static_cast<long long>(o.simDay),
          static_cast<long long>(o.showcaseFirst), static_cast<long long>(o.showcaseLast),
          static_cast<long long>(o.levelOnDay), static_cast<long long>(o.movesDay),
          static_cast<long long>(o.gamesHurt), static_cast<long long>(o.previousSeason),
          static_cast<long long>(o.firstSeason), static_cast<long long>(o.noOutReliever),
          static_cast<long long>(o.archiveReplays), static_cast<long long>(o.draftPicks),
          static_cast<long long>(o.draftResults), static_cast<long long>(o.unfinishedDailyRow),
          static_cast<long long>(o.challengeMode),
          static_cast<long long>(o.aiLevel)})
        key += std::to_string(v) + ",";
    for (const SeasonInjury& i : o.injuries)
        key += "i" + std::to_string(i.team) + (i.pitcher ? "p" : "b") + std::to_string(i.slot) + "t" +
               std::to_string(i.turn) + ":" + std::to_string(i.fromDay) + "-" + std::to_string(i.backDay) + "c" +
               std::to_string(i.code) + "/" + std::to_string(i.capacity) + ",";
    return key + std::to_string(o.alias.size()) + ":" + o.alias + o.buildList;
}

void applyPacketFault(GeneratedPacket& g, PacketFault fault)
{
    std::string& cluster = g.cluster;
    switch (fault) {
    case PacketFault::None:
        return;
    case PacketFault::WrongTag: {
        const std::string tag = clusterLine(kIntegrityTag);
        if (cluster.size() >= tag.size() && cluster.compare(cluster.size() - tag.size(), tag.size(), tag) == 0)
            cluster.replace(cluster.size() - tag.size(), tag.size(), clusterLine("HLX8-TAG-WRONG"));
        break;
    }
    case PacketFault::Truncated: {
        size_t cut = cluster.size() / 2;
        cut = cluster.find("\r\n", cut);
        cluster.resize(cut == std::string::npos ? cluster.size() / 2 : cut + 2);
        break;
    }
    case PacketFault::TooManyTeams: {
        // header row 5 holds gNumTeams on the cluster's seventh line
        size_t at = 0;
        for (int i = 0; i < 6; ++i)
            at = cluster.find("\r\n", at) + 2;
        size_t end = cluster.find("\r\n", at);
        cluster.replace(at, end - at, " 25 ");
        break;
    }
    case PacketFault::ZipSlip:
        g.members.push_back({"../escaped.txt", "outside\r\n"});
        return;
    }
    // the cluster is the archive's first member
    g.members.front().second = cluster;
}

bool writeZipArchive(const std::filesystem::path& file, const PacketMembers& members, std::string* error,
                     const std::vector<std::time_t>& madeAt)
{
    zipFile zf = zipOpen64(file.c_str(), APPEND_STATUS_CREATE);
    if (!zf) {
        if (error)
            *error = "cannot create " + file.string();
        return false;
    }
    bool ok = true;
    const std::time_t now = std::time(nullptr);
    for (size_t i = 0; i < members.size(); ++i) {
        const auto& [name, bytes] = members[i];
        const std::time_t made = i < madeAt.size() && madeAt[i] != 0 ? madeAt[i] : now;
        std::tm t{};
        localtime_r(&made, &t);
        zip_fileinfo fi{};
        fi.tmz_date = {static_cast<uInt>(t.tm_sec), static_cast<uInt>(t.tm_min), static_cast<uInt>(t.tm_hour),
                       static_cast<uInt>(t.tm_mday), static_cast<uInt>(t.tm_mon), static_cast<uInt>(t.tm_year + 1900)};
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
