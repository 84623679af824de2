#include "demo.h"

#include "designer_demo.h"
#include "draftdata.h"
#include "updatesign.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <system_error>

#include "leaguedata/boxscorelist.h"
#include "leaguedata/historical.h"
#include "boxscores.h"
#include "engines/customleague/leaguedesign.h"
#include "engines/customleague/slotroster.h"
#include "engines/parks/parkmodel.h"
#include "engines/replay/narrative.h"
#include "frame/startup.h"
#include "frame/tables.h"
#include "leaguedata/teamfile.h"
#include "leaguedata/teamfilename.h"
#include "league_model.h"
#include "manager_team.h"
#include "platform/strings.h"
#include "records.h"
#include "refdb_writers.h"
#include "replays.h"
#include "rng.h"
#include "season_model.h"
#include "season_play.h"
#include "names.h"

namespace datagen {

namespace {

namespace fs = std::filesystem;

// A small deterministic draw of the demo's own (game scores, chat, news).
class DemoDraw : public SplitDraw {
public:
    explicit DemoDraw(uint64_t seed) : SplitDraw(seed, 0xD1B54A32D192ED03ULL, 0x8CB92BA72F3D8DD7ULL) {}
};

// Fictional owners of some of the other franchises (none is a database user).
struct OtherOwner {
    const char* name;
    long id;
};
constexpr std::array<OtherOwner, 6> kOtherOwners = {{{"skipper_lou", 5002},
                                                      {"brickyard_bea", 5003},
                                                      {"old_timer_gus", 5004},
                                                      {"deadball_dot", 5005},
                                                      {"knuckler_ned", 5006},
                                                      {"bullpen_ivy", 5007}}};

// The two clubs the league owns: they have no owner and do not vote, and the
// server offers them to a new owner (the owner's own club is never one).
bool leagueOwnedClub(int team, int myTeam) { return (team == 11 || team == 19) && team != myTeam; }

// One fictional owner for each club, by team number (one the league owns
// has none, unless it is the demo owner's): his given name and the surname
// the other owners know him by. The owners of the lobby (kOtherOwners) hold
// every third club.
constexpr std::array<std::pair<const char*, const char*>, 24> kClubOwners = {{
    {"Dana", "Whitcombe"},    {"Horace", "Pennibrook"}, {"Louisa", "Brannigan"}, {"Amos", "Kettleby"},
    {"Greta", "Fallowmere"},  {"Beatrice", "Marchbank"}, {"Cyrus", "Oakhollow"},  {"Winifred", "Talbridge"},
    {"Augustus", "Fenwright"}, {"Marguerite", "Ashdown"}, {"Percival", "Dunmore"}, {"Dorothy", "Quillby"},
    {"Ignatius", "Rookwood"}, {"Philippa", "Stonebury"}, {"Edmund", "Larkspur"},  {"Cornelius", "Havelock"},
    {"Rosalind", "Thistle"},  {"Ivy", "Merriwell"},      {"Lavinia", "Crossley"}, {"Barnaby", "Coldwater"},
    {"Henrietta", "Lindgrove"}, {"Ambrose", "Wexley"},   {"Clementine", "Farrowby"}, {"Tobias", "Grimsditch"},
}};

// The fictional owner's id of a club on the server: the demo owner's, a
// lobby owner's or one of its own (none of them is a database user), 0 for
// a club without an owner.
long ownerIdOf(const DemoOptions& o, int team)
{
    if (team == o.myTeam)
        return o.ownerHoldsTeam ? o.userId : 0;
    if (leagueOwnedClub(team, o.myTeam) || team < 1 || team > static_cast<int>(kClubOwners.size()))
        return 0;
    if (team % 3 == 0 && static_cast<size_t>(team / 3 - 1) < kOtherOwners.size())
        return kOtherOwners[static_cast<size_t>(team / 3 - 1)].id;
    return 5100 + team;
}

// A club owner's contact as the ownership text starts: the e-mail address
// and the name the other owners see (the reports' owner columns are short:
// his surname). The demo owner's address is his account's; a lobby owner's
// is his user name's; the others' are their names', each at a domain kept
// for examples.
std::pair<std::string, std::string> ownerContactOf(const DemoOptions& o, int team)
{
    const auto& [first, last] = kClubOwners[static_cast<size_t>(team - 1)];
    const std::string name = last;
    if (team == o.myTeam)
        return {o.email, name};
    if (team % 3 == 0 && static_cast<size_t>(team / 3 - 1) < kOtherOwners.size())
        return {std::string(kOtherOwners[static_cast<size_t>(team / 3 - 1)].name) + "@example.net", name};
    std::string mailbox = std::string(first) + "." + last;
    std::transform(mailbox.begin(), mailbox.end(), mailbox.begin(),
                   [](char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return {mailbox + (team % 2 == 0 ? "@example.org" : "@example.com"), name};
}

// The league's four divisions, each of six consecutive teams, by the names
// the client's own texts give them: the standings' "EAST" and "WEST" under
// the American and the National heading, the printable reports' "A.C. EAST"
// ("AMERICAN CONFERENCE, EASTERN DIVISION"), the playoff information's
// "American East" and "American West". The ball-park list and the matchups
// show these names; so every window names a division alike.
constexpr std::array<const char*, 4> kDivisions = {"American East", "American West", "National East", "National West"};

std::string setId(int day) { return std::to_string(kDemoSeason) + "." + std::to_string(day); }

std::string packetName(int day, const std::string& alias)
{
    return std::to_string(kDemoSeason) + "_" + std::to_string(day) + "_" + alias + ".zip";
}

// The team's city: the name without its last word.
std::string cityOf(const std::string& team)
{
    const size_t sp = team.rfind(' ');
    return sp == std::string::npos ? team : team.substr(0, sp);
}
std::string nickOf(const std::string& team)
{
    const size_t sp = team.rfind(' ');
    return sp == std::string::npos ? team : team.substr(sp + 1);
}

// Replaces the first `count` lines of the cluster (CR LF ended) with `lines`.
void replaceLeadingLines(std::string& cluster, const std::vector<std::string>& lines)
{
    size_t at = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const size_t end = cluster.find("\r\n", at);
        if (end == std::string::npos)
            return;
        cluster.replace(at, end - at, lines[i]);
        at += lines[i].size() + 2;
    }
}

// The league's sim events from the day the demo is made on: one a morning at
// 7:00 Pacific time for 40 days, every tenth a transactions event. Texts
// "n,date,time,phase", as the league's calendar reads them; a regular-season
// event "dates=N" sims N dates, here the one date of its result set; the
// next event sims two, so that the owner's checks cover his next two games.
// A set `after` sets past the first one's calendar starts at the event that
// follows the one which made it: its date and its dates.
std::vector<std::string> simEventTexts(int after)
{
    std::vector<std::string> out;
    const std::time_t now = std::time(nullptr);
    for (int i = 1 + after; i <= 40 + after; ++i) {
        const std::time_t at = now + static_cast<std::time_t>(i - 1) * 86400;
        std::tm t{};
        localtime_r(&at, &t);
        char date[40];
        std::snprintf(date, sizeof date, "%04d-%02d-%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
        const std::string phase = i % 10 == 0 ? "transactions=" + std::to_string(i / 10)
                                              : std::string(i == 1 ? "dates=2" : "dates=1");
        out.push_back(std::to_string(i) + "," + date + ",07:00," + phase);
    }
    return out;
}

// The moment the sim event that made the set of `day` ran, by the machine's
// clock: the calendar's events run at 07:00 a day (simEventTexts), the one
// that made the loaded set (o.day) yesterday's, each set after it a day
// later; never later than now.
std::time_t setMadeAt(const DemoOptions& o, int day)
{
    const std::time_t now = std::time(nullptr);
    const std::time_t at = now + static_cast<std::time_t>(day - o.day - 1) * 86400;
    std::tm t{};
    localtime_r(&at, &t);
    t.tm_hour = 7;
    t.tm_min = t.tm_sec = 0;
    t.tm_isdst = -1;
    const std::time_t made = std::mktime(&t);
    return made == static_cast<std::time_t>(-1) ? now : std::min(made, now);
}

// The time each member of a set's packet carries: the set's own, save a
// member whose bytes the set before carried alike, which keeps the time the
// set before gave it (its file was not changed since).
std::vector<std::time_t> memberTimes(const GeneratedPacket& g, std::time_t made, const GeneratedPacket* before,
                                     const std::vector<std::time_t>& beforeTimes)
{
    std::vector<std::time_t> out;
    for (const auto& [name, bytes] : g.members) {
        std::time_t at = made;
        if (before)
            for (size_t i = 0; i < before->members.size() && i < beforeTimes.size(); ++i)
                if (before->members[i].first == name && before->members[i].second == bytes)
                    at = beforeTimes[i];
        out.push_back(at);
    }
    return out;
}

// Replaces every line of the cluster that equals a key of `lines` once.
void replaceWholeLines(std::string& cluster, const std::vector<std::pair<std::string, std::string>>& lines)
{
    for (const auto& [from, to] : lines) {
        const std::string needle = "\r\n" + from + "\r\n";
        const size_t at = cluster.find(needle);
        if (at != std::string::npos)
            cluster.replace(at + 2, from.size(), to);
    }
}

using Game = ReplayGame;

// The box score file's date of a sim day ("7/5/2027"): the day of boxDate in digits.
std::string boxListDate(int day)
{
    const CalendarDay c = calendarDay(day);
    return std::to_string(c.month) + "/" + std::to_string(c.mday) + "/" + std::to_string(kDemoSeason);
}

// The day's games as the season played them (season_play.h): numbered,
// dated, with their crowds, weather and lines.
const std::vector<Game>& gamesOfDay(const GeneratedPacket& g, int day)
{
    static const std::vector<Game> none;
    if (!g.season || day < 1 || day >= static_cast<int>(g.season->days.size()))
        return none;
    return g.season->days[static_cast<size_t>(day)];
}

// The box score list of the day (boxscores.h).
std::string boxScores(const LeagueData& d, const std::vector<Game>& games, int day)
{
    return boxScoreFile(d, games, boxListDate(day));
}

// The news of the day: postings keyed by the result set, a tip and birthdays.
// "<winner> beat the <loser's nickname> <runs>-<runs>." of a game.
std::string beatText(const LeagueData& d, const Game& g)
{
    const bool homeWon = g.hRuns() > g.vRuns();
    const std::string winner = d.gTeamName.get(homeWon ? g.home : g.visitor);
    const std::string loser = d.gTeamName.get(homeWon ? g.visitor : g.home);
    return winner + " beat the " + nickOf(loser) + " " + std::to_string(std::max(g.hRuns(), g.vRuns())) + "-" +
           std::to_string(std::min(g.hRuns(), g.vRuns())) + ".";
}

// "<club> scored <n> runs in the <inning> inning." of the day's biggest half
// inning (the first of them when several are as big); empty without a run.
std::string bigInningText(const LeagueData& d, const std::vector<Game>& games)
{
    int best = 0, club = 0, inning = 0;
    for (const Game& g : games)
        for (size_t k = 0; k < g.vLine.size() || k < g.hLine.size(); ++k) {
            if (k < g.vLine.size() && g.vLine[k] > best)
                best = g.vLine[k], club = g.visitor, inning = static_cast<int>(k) + 1;
            if (k < g.hLine.size() && g.hLine[k] > best)
                best = g.hLine[k], club = g.home, inning = static_cast<int>(k) + 1;
        }
    if (best == 0)
        return "";
    return d.gTeamName.get(club) + " scored " + std::to_string(best) + (best == 1 ? " run" : " runs") + " in the " +
           inningOrdinal(inning) + " inning.";
}

// A club's players on the injury list: injured (a code above 0), not gone
// and below full capacity, as the injuries report lists them.
struct InjuredSlot {
    bool pitcher = false;
    int slot = 0, capacity = 100, days = 0;
    float code = 0;
};

std::vector<InjuredSlot> injuredSlotsOf(const LeagueData& d, int t)
{
    std::vector<InjuredSlot> out;
    for (const bool pitcher : {true, false}) {
        const SglArray<4>& condition = pitcher ? d.gPitcherCondition : d.gBatterCondition;
        for (int s = 0; s <= (pitcher ? d.prLimit : d.brLimit); ++s) {
            const float code = condition.get(t, s, 4, 0);
            const int capacity = static_cast<int>(std::floor(100.0f * condition.get(t, s, 1, 2)));
            if (code > 0 && condition.get(t, s, 0, 0) < 1 && capacity < 100)
                out.push_back({pitcher, s, capacity, static_cast<int>(condition.get(t, s, 1, 1)), code});
        }
    }
    return out;
}

// "<name> of the <club>", his injury and the days he is out.
struct InjuryNews {
    std::string who, injury;
    int days = 0;
};

// The first player hurt in the day's games (the owner's club left out), told
// with his injury and the days he was to miss as of that day (the season's
// injury of his, as the injury list of that day's set held it); empty when
// nobody was hurt that day.
InjuryNews injuryNewsOfDay(const LeagueData& d, const GeneratedPacket& packet, int day)
{
    for (const Game& g : gamesOfDay(packet, day))
        for (const GameInjury& h : g.injuries) {
            if (h.team == d.gMyTeam || h.team < 1 || h.team > d.gNumTeams || h.slot < 0)
                continue;
            const std::string name =
                plainName(h.pitcher ? d.gPitcherName.get(h.team, h.slot) : d.gBatterName.get(h.team, h.slot));
            InjuryNews news{name + " of the " + d.gTeamName.get(h.team), "", 0};
            for (const SeasonInjury& i : packet.season->injuries)
                if (i.team == h.team && i.pitcher == h.pitcher && i.slot == h.slot && i.day == day) {
                    news.injury = injuryApplicator(i.code, 2, 0);
                    news.days = i.backDay - day;
                }
            return news;
        }
    return {};
}

// The season's roster moves of a day (season_move.h), the rows' players so
// moved, in team and slot order, each a posting "<club> <did> <name>..." of
// its news category.
void postRosterMoves(const LeagueData& d, const GeneratedPacket& packet, int day,
                     const std::function<void(const char*, const std::string&)>& post)
{
    if (!packet.season)
        return;
    static const std::array<std::pair<RosterMove::Kind, const char*>, 4> kCodes = {{
        {RosterMove::Kind::Traded, "TRA"},
        {RosterMove::Kind::Claimed, "WAI"},
        {RosterMove::Kind::Released, "REL"},
        {RosterMove::Kind::CalledUp, "OTF"},
    }};
    for (const auto& [kind, code] : kCodes)
        for (const RosterMove& m : packet.season->moves) {
            if (m.kind != kind || m.day != day)
                continue;
            const std::string club = d.gTeamName.get(m.team);
            const std::string who = plainName(m.pitcher ? d.gPitcherName.get(m.team, m.slot)
                                                        : d.gBatterName.get(m.team, m.slot));
            switch (kind) {
            case RosterMove::Kind::Traded: post(code, club + " traded " + who + "."); break;
            case RosterMove::Kind::Released: post(code, club + " released " + who + "."); break;
            case RosterMove::Kind::Claimed: post(code, club + " claimed " + who + " off waivers."); break;
            case RosterMove::Kind::CalledUp:
                post(code, club + " called up " + who + " from the reserve roster.");
                break;
            }
        }
}

// The league's All-Star break: the off day of mid-July (July 14), when the
// draft seeding is taken from the standings and the owners hold their
// meeting.
constexpr int kAllStarBreakDay = 105;

// The postings of one result set, written once: the set's packet and the
// three after it carry them alike (the day's games, its injury as the
// injury list of that day held it, the owner's signing on its day, the day's
// roster moves and the league's own news of that day: the Player of the
// Month's vote closing, the draft seeding and the owners' vote).
std::string setNews(const LeagueData& d, const GeneratedPacket& packet, int day, int signingDay)
{
    const std::vector<Game>& games = gamesOfDay(packet, day);
    const std::string set = setId(day);
    std::string out;
    int n = 0;
    auto post = [&](const char* code, const std::string& text) {
        out += std::string(code) + set + "-" + std::to_string(++n) + ": " + text + "\r\n";
    };
    for (size_t i = 0; i < games.size() && i < 4; ++i)
        post("PER", beatText(d, games[i]));
    const std::string big = bigInningText(d, games);
    if (!big.empty())
        post("PER", big);
    // an injury and a contract as the injury list and the rosters tell them
    // (the first man hurt in the day's games)
    const InjuryNews hurt = injuryNewsOfDay(d, packet, day);
    if (!hurt.who.empty() && hurt.days > 0)
        post("INJ", hurt.who + " will miss " + std::to_string(hurt.days) + (hurt.days == 1 ? " day" : " days") +
                        (hurt.injury.empty() ? std::string() : " (" + hurt.injury + ")") + ".");
    // the owner's signing, posted on its own day only
    if (day == signingDay)
        post("CON", d.gTeamName.get(d.gMyTeam) + " signed " + plainName(d.gPitcherName.get(d.gMyTeam, 5)) + " to a " +
                        std::to_string(std::max(1, d.gPitcherContract.get(d.gMyTeam, 1, 5))) + "-season contract.");
    // the roster moves of the set's day
    postRosterMoves(d, packet, day, post);
    // the league's own news, each on the day of the league's calendar it
    // happens: the month's vote closing, announced by the set before the
    // month's last one (whose sim event closes it)
    if (day >= 1 && day < kRegularSeasonDays && calendarDay(day + 2).month != calendarDay(day + 1).month)
        post("AWD", "Voting for the Player of the Month closes after the next sim event.");
    if (day == kAllStarBreakDay) {
        post("SEE", "The draft seeding follows the standings as of the All-Star break.");
        // the owners' vote at their meeting: the clubs the league owns do not vote
        int voters = 0;
        for (int t = 1; t <= d.gNumTeams; ++t)
            voters += leagueOwnedClub(t, d.gMyTeam) ? 0 : 1;
        post("LCV", "Owners approved the designated hitter in both conferences, " +
                        std::to_string(voters - voters / 4) + " votes to " + std::to_string(voters / 4) + ".");
    }
    return out;
}

// The news of the day: the postings of the result set and of the three sets
// before it, each as its own set wrote them, a tip and birthdays.
std::string newsOfDay(const LeagueData& d, const GeneratedPacket& packet, const DataFolderOf& folder, int day,
                      int signingDay)
{
    std::string out;
    for (int back = 0; back <= 3 && day - back >= 1; ++back)
        out += setNews(d, packet, day - back, signingDay);
    out += "TIP: Set your rotation before the next sim event; the league sims every morning.\r\n";
    out += "TIP: The Manager's Desk shows the briefing of the coming sim event.\r\n";
    // the birthdays of the league's players, batters and pitchers, each on the
    // day of the year of his own birth date (the data folder's, the same in
    // every record of his), each once, in the calendar's order
    struct Birthday {
        int month, day;
        std::string name;
    };
    std::vector<Birthday> birthdays;
    std::set<int32_t> seen;
    const std::vector<FolderSeason>& seasons = folderSeasons(folder.size, folder.seed);
    const auto add = [&](const std::string& fullName, int32_t dbId) {
        const std::string name = plainName(fullName);
        if (name.empty() || fullName == kOpenSlotName || dbId < 1 || static_cast<size_t>(dbId) > seasons.size())
            return;
        if (!seen.insert(seasons[static_cast<size_t>(dbId - 1)].simId).second)
            return;
        const FolderBirthDate born = folderBirthDate(folder.size, folder.seed, dbId);
        if (born.month >= 1)
            birthdays.push_back({born.month, born.day, name});
    };
    for (int t = 1; t <= d.gNumTeams; ++t) {
        for (int s = 0; s <= d.brLimit; ++s)
            add(d.gBatterName.get(t, s), d.gBatterDbId.get(t, s));
        for (int s = 0; s <= d.prLimit; ++s)
            add(d.gPitcherName.get(t, s), d.gPitcherDbId.get(t, s));
    }
    std::stable_sort(birthdays.begin(), birthdays.end(), [](const Birthday& a, const Birthday& b) {
        return a.month != b.month ? a.month < b.month : a.day < b.day;
    });
    for (const Birthday& b : birthdays)
        out += "BDY: " + std::to_string(b.month) + "/" + std::to_string(b.day) + "|" + b.name + "\r\n";
    return out;
}

// The session's replays: every game of the day, play by play, as it was played.
std::string replaysOfDay(const std::vector<Game>& games)
{
    std::string out;
    for (const Game& g : games)
        out += g.rows;
    return out;
}

bool writeBytes(const fs::path& file, const std::string& bytes, std::string* error)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        if (error)
            *error = "cannot write " + file.string();
        return false;
    }
    return true;
}

bool readBytes(const fs::path& file, std::string& bytes)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

struct Banner {
    const char* file;
    const char* caption;
    const char* type;
    const char* title;
    const char* line;
    QColor from, to;
};

const Banner kBanners[] = {
    {"demo_welcome.png", "Welcome to the demo league", "PROMO", "Welcome, Owner",
     "Your franchise is waiting: open the main window", QColor(22, 52, 84), QColor(70, 116, 172)},
    {"demo_notice.png", "Sims run every morning", "NOTICE", "Daily Sim Events",
     "Results arrive each morning; set your lineups tonight", QColor(73, 95, 65), QColor(143, 163, 120)},
    {"demo_tournament.png", "The spring invitational opens soon", "TOURNAMENT", "Spring Invitational",
     "Sixteen owners, one trophy", QColor(117, 0, 0), QColor(190, 90, 60)},
};

// The launcher's banner pictures, as they would have been fetched already.
bool drawBanners(const fs::path& folder, std::string* error)
{
    std::error_code ec;
    fs::create_directories(folder, ec);
    for (const Banner& b : kBanners) {
        QImage img(640, 220, QImage::Format_RGB32);
        QPainter p(&img);
        QLinearGradient g(0, 0, 640, 220);
        g.setColorAt(0, b.from);
        g.setColorAt(1, b.to);
        p.fillRect(img.rect(), g);
        p.setPen(QColor(240, 236, 220));
        p.setBrush(Qt::NoBrush);
        p.drawRect(8, 8, 623, 203);
        QFont big("DejaVu Serif", 30, QFont::Bold);
        p.setFont(big);
        p.drawText(QRect(20, 40, 600, 70), Qt::AlignCenter, QString::fromLatin1(b.title));
        QFont small("DejaVu Sans", 14);
        p.setFont(small);
        p.drawText(QRect(20, 120, 600, 50), Qt::AlignCenter, QString::fromLatin1(b.line));
        p.end();
        if (!img.save(QString::fromStdString((folder / b.file).string()), "PNG")) {
            if (error)
                *error = "cannot write " + (folder / b.file).string();
            return false;
        }
    }
    return true;
}

// The pictures the league server's web folder offers besides the banners:
// the monthly promotion, the champion's trophy and the league's own picture
// ("<league>.jpg", blanks as "-"), drawn here as fetched already.
bool drawPortalPictures(const fs::path& folder, const std::vector<std::string>& leagueNames, std::string* error)
{
    auto save = [&](const QImage& img, const std::string& name) {
        if (img.save(QString::fromStdString((folder / name).string()), "JPG", 88))
            return true;
        if (error)
            *error = "cannot write " + (folder / name).string();
        return false;
    };
    {
        // the promotion: a sky-to-field gradient with the season's offer
        QImage img(640, 240, QImage::Format_RGB32);
        QPainter p(&img);
        QLinearGradient g(0, 0, 0, 240);
        g.setColorAt(0, QColor(24, 44, 70));
        g.setColorAt(0.62, QColor(64, 104, 150));
        g.setColorAt(0.63, QColor(46, 112, 58));
        g.setColorAt(1, QColor(30, 78, 40));
        p.fillRect(img.rect(), g);
        p.setPen(QPen(QColor(205, 170, 70), 3));
        p.drawRect(6, 6, 627, 227);
        p.setPen(QColor(245, 240, 225));
        p.setFont(QFont("DejaVu Serif", 28, QFont::Bold));
        p.drawText(QRect(20, 30, 600, 60), Qt::AlignCenter, "Join a Hosted League");
        p.setFont(QFont("DejaVu Sans", 14));
        p.drawText(QRect(20, 100, 600, 40), Qt::AlignCenter, "Open franchises are waiting in every league");
        p.drawText(QRect(20, 140, 600, 40), Qt::AlignCenter, "Pick a team, name it and play the next sim");
        p.end();
        if (!save(img, "monthly-promo.jpg"))
            return false;
    }
    {
        // the trophy: a gold cup on a dark stand
        QImage img(400, 400, QImage::Format_RGB32);
        img.fill(QColor(20, 28, 36));
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient gold(120, 0, 280, 0);
        gold.setColorAt(0, QColor(150, 110, 40));
        gold.setColorAt(0.5, QColor(240, 210, 120));
        gold.setColorAt(1, QColor(140, 100, 36));
        p.setPen(Qt::NoPen);
        p.setBrush(gold);
        QPainterPath cup;
        cup.moveTo(110, 70);
        cup.lineTo(290, 70);
        cup.cubicTo(290, 190, 240, 230, 215, 240);
        cup.lineTo(215, 290);
        cup.lineTo(185, 290);
        cup.lineTo(185, 240);
        cup.cubicTo(160, 230, 110, 190, 110, 70);
        p.drawPath(cup);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(gold, 12));
        p.drawArc(60, 90, 80, 90, 90 * 16, 180 * 16);
        p.drawArc(260, 90, 80, 90, -90 * 16, 180 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 44, 30));
        p.drawRect(140, 290, 120, 40);
        p.setBrush(QColor(90, 66, 44));
        p.drawRect(120, 330, 160, 30);
        p.end();
        if (!save(img, "trophy.jpg"))
            return false;
    }
    // the league's own pictures, and those every custom league shows
    // ("Custom.jpg", "Custom-header.jpg": they name no one league)
    std::vector<std::string> leagues = leagueNames;
    leagues.push_back("Custom");
    for (const std::string& league : leagues) {
    {
        // the league's picture: its name over a ballpark at dusk
        QImage img(800, 300, QImage::Format_RGB32);
        QPainter p(&img);
        QLinearGradient sky(0, 0, 0, 300);
        sky.setColorAt(0, QColor(30, 36, 66));
        sky.setColorAt(0.55, QColor(190, 110, 70));
        sky.setColorAt(0.56, QColor(40, 96, 50));
        sky.setColorAt(1, QColor(28, 70, 36));
        p.fillRect(img.rect(), sky);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(176, 130, 86));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPoint(400, 300), 260, 90);
        p.setBrush(QColor(40, 96, 50));
        p.drawEllipse(QPoint(400, 300), 170, 55);
        for (int x = 40; x < 800; x += 120) {
            p.setBrush(QColor(230, 230, 210));
            p.drawRect(x, 40, 6, 120);
            p.drawEllipse(QPoint(x + 3, 40), 14, 8);
        }
        p.setPen(QColor(250, 245, 230));
        p.setFont(QFont("DejaVu Serif", 40, QFont::Bold));
        p.drawText(QRect(0, 60, 800, 80), Qt::AlignCenter, QString::fromStdString(league + " League"));
        p.end();
        std::string name = league;
        std::replace(name.begin(), name.end(), ' ', '-');
        if (!save(img, name + ".jpg"))
            return false;
    }
    {
        // the league's header for the reports banner: a pennant with its name, 630 x 105
        QImage img(630, 105, QImage::Format_RGB32);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(0, 0, 630, 0);
        g.setColorAt(0, QColor(120, 30, 34));
        g.setColorAt(1, QColor(60, 16, 22));
        p.setPen(QPen(QColor(205, 170, 70), 3));
        p.setBrush(g);
        p.drawPolygon(QPolygonF() << QPointF(4, 6) << QPointF(560, 20) << QPointF(626, 52) << QPointF(560, 84)
                                  << QPointF(4, 98));
        p.setPen(QColor(250, 240, 210));
        p.setFont(QFont("DejaVu Serif", 30, QFont::Bold));
        p.drawText(QRect(24, 10, 520, 85), Qt::AlignVCenter | Qt::AlignLeft, QString::fromStdString(league));
        p.end();
        std::string name = league;
        std::replace(name.begin(), name.end(), ' ', '-');
        if (!save(img, name + "-header.jpg"))
            return false;
    }
    }
    return true;
}

// A program folder: the program's own pictures and the class-level badges.
bool writeProgramFolder(const fs::path& assets, const fs::path& program, std::string* error)
{
    std::error_code ec;
    fs::create_directories(program / "Graphics", ec);
    fs::copy(assets, program, fs::copy_options::recursive | fs::copy_options::skip_existing, ec);
    if (ec) {
        if (error)
            *error = "cannot copy " + assets.string() + " into " + program.string() + ": " + ec.message();
        return false;
    }
    static const QColor kLevelColours[] = {QColor(120, 120, 120), QColor(120, 120, 120), QColor(86, 130, 70),
                                           QColor(60, 110, 150),  QColor(40, 70, 140),  QColor(150, 110, 30),
                                           QColor(170, 40, 40),   QColor(110, 60, 140), QColor(200, 90, 20),
                                           QColor(190, 160, 60)};
    for (size_t i = 0; i < std::size(kClassLevelPictures); ++i) {
        const fs::path file = program / "Graphics" / kClassLevelPictures[i];
        if (fs::exists(file, ec))
            continue;
        // the level's number and name as the class-level tooltip lists them
        static const char* const kTitles[] = {"BEGINNER", "LITTLE LEAGUER", "MINOR LEAGUER", "MAJOR LEAGUER",
                                              "ALL STAR", "HALL OF FAME",   "LEGEND",        "PHENOM",
                                              "ULTIMATE", "GRAND MASTER"};
        const std::string title = kTitles[i];
        const int level = static_cast<int>(i) + 1;
        QImage img(140, 96, QImage::Format_RGB32);
        img.fill(QColor(28, 32, 38));
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(kLevelColours[i]);
        p.setPen(QPen(QColor(212, 175, 55), 3));
        p.drawEllipse(QPoint(70, 40), 30, 30);
        p.setPen(QColor(240, 236, 220));
        p.setFont(QFont("DejaVu Sans", 18, QFont::Bold));
        p.drawText(QRect(40, 10, 60, 60), Qt::AlignCenter, QString::number(level));
        p.setFont(QFont("DejaVu Sans", 9, QFont::Bold));
        p.drawText(QRect(0, 74, 140, 20), Qt::AlignCenter, QString::fromLatin1(title.c_str()));
        p.end();
        if (!img.save(QString::fromStdString(file.string()), "BMP")) {
            if (error)
                *error = "cannot write " + file.string();
            return false;
        }
    }
    return true;
}

} // namespace

const char* const kClassLevelPictures[10] = {"CLBEGINNER.BMP",    "CLLITTLELEAGUER.BMP", "CLMINORLEAGUER.BMP",
                                             "CLMAJORLEAGUER.BMP", "CLALLSTAR.BMP",      "CLHALLOFFAME.BMP",
                                             "CLLEGEND.BMP",      "CLPHENOM.BMP",       "CLULTIMATE.BMP",
                                             "CLGRANDMASTER.BMP"};

std::string sqlLiteral(const std::string& text)
{
    std::string out = "'";
    for (char c : text) {
        switch (c) {
        case '\'': out += "\\'"; break;
        case '\\': out += "\\\\"; break;
        case '\0': out += "\\0"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\x1a': out += "\\Z"; break;
        default: out += c;
        }
    }
    return out + "'";
}

std::string sqlHexLiteral(const std::string& bytes)
{
    if (bytes.empty())
        return "''";
    static const char* const kHex = "0123456789ABCDEF";
    std::string out = "0x";
    out.reserve(2 + bytes.size() * 2);
    for (unsigned char c : bytes) {
        out += kHex[c >> 4];
        out += kHex[c & 15];
    }
    return out;
}

// The franchise office of the demo: owners vote on the league's definitions
// (two teams are league owned and do not vote), loans carry a 6% surcharge.
// Every other club has an owner of its own: its ownership text starts with
// his e-mail address and his name. A league still to be joined leaves the
// owner's club open, as the league's own are. (A club's recent record is its
// last season's, as that season was played: league_model.h.)
void shapeOfficeLeague(LeagueData& d, const DemoOptions& o)
{
    d.gLgConfigVote = "Y";
    d.gLeagueStructure.set(8, 4, int16_t(6));
    for (int t = 1; t <= d.gNumTeams && t <= static_cast<int>(kClubOwners.size()); ++t) {
        const std::string rest = numberedField(d.gTeamOwnership.get(t), 3, '|');
        if (ownerIdOf(o, t) == 0) {
            d.gTeamOwnership.set(t, "|League Owned|" + rest);
        } else {
            const auto [email, name] = ownerContactOf(o, t);
            d.gTeamOwnership.set(t, email + "|" + name + "|" + rest);
        }
    }
}

// Each team's home park is a park of the data folder: its park text names the
// record's park, season, league and city (fields 1 to 5), so the park model
// of that key (league-city-season, which the replays and box scores name)
// and the park record the windows read are one park. The records taken are
// parks whose own city has a drawn park model for their season, each club's
// of a name of its own (a league has no two parks of one name: the records
// of one park in several seasons, or of one name in several cities, give one
// club at most; nor do the names one park went by in its years): the two
// major leagues' parks first, and where they have fewer names than the league
// has clubs, the other leagues' from 1880 on for the rest. The park factors
// (fields 6 to 10) are the park's record's, so that the factors the owner
// reads beside a game and the scouting note on its park tell of the same park.
void shapeDemoParks(LeagueData& d, const DataFolderOf& folder)
{
    // the park records' names that are one park renamed, each with the park's
    // first name among them: a club takes one of them at most
    static const std::map<std::string, std::string> renamed = {
        {"Jack Murphy Stadium", "San Diego Stadium"},
        {"Tiger Stadium", "Navin Field"},
        {"Cubs Park", "Weeghman Park"},
        {"Wrigley Field", "Weeghman Park"},
        {"Kauffman Stadium", "Royals Stadium"},
        {"Guaranteed Rate Field", "New Comiskey Park"},
        {"KC Municipal Stadium", "Muehlebach Field"},
        {"National League Park", "Huntingdon Dozidevo Grounds"},
        {"Baker Bowl", "Huntingdon Dozidevo Grounds"},
        {"Rickwood Field II", "Rickwood Field I"},
        {"Schorling Park", "South Side Park"},
        {"Griffith Stadium", "National Park"},
    };
    const auto parkOf = [](const std::string& name) {
        const auto at = renamed.find(name);
        return at == renamed.end() ? name : at->second;
    };
    // the fitting records of each name, in the folder's order: the major
    // leagues' names (0) and the other leagues' (1)
    std::vector<std::vector<const FolderPark*>> named[2];
    std::set<std::string> seen;
    for (const bool major : {true, false})
        for (const FolderPark& p : folderParks(folder.size, folder.seed)) {
            if ((p.league <= 1) != major || p.year < 1880 || p.year > 2020)
                continue;
            // a park with a picture, of the season the picture shows (a picture
            // of 1929 under the caption "Braves Field 1933" would tell two
            // stories), or of a picture that shows none
            const std::string picture =
                numberedField(parkModelLookup(p.league, p.city, p.year, 1, "", p.league >= 7 ? 1 : 0).row, 2, '|');
            const int shown = parkPictureSeason(picture);
            if (picture.find(".jpg") == std::string::npos || (shown != 0 && shown != p.year))
                continue;
            std::vector<std::vector<const FolderPark*>>& names = named[major ? 0 : 1];
            const std::string park = parkOf(p.name);
            const auto same =
                std::find_if(names.begin(), names.end(), [&](const std::vector<const FolderPark*>& n) {
                    return parkOf(n.front()->name) == park;
                });
            if (same != names.end())
                same->push_back(&p);
            else if (seen.insert(park).second)
                names.push_back({&p});
        }
    // the names the clubs take: spread over the major leagues' parks, or all
    // of those and the rest spread over the other leagues'
    std::vector<const std::vector<const FolderPark*>*> chosen;
    const auto spread = [&chosen](const std::vector<std::vector<const FolderPark*>>& names, size_t count) {
        for (size_t i = 0; i < count && !names.empty(); ++i)
            chosen.push_back(&names[i * names.size() / count]);
    };
    const auto clubs = static_cast<size_t>(std::max(d.gNumTeams, 0));
    spread(named[0], std::min(clubs, named[0].size()));
    spread(named[1], std::min(clubs - chosen.size(), named[1].size()));
    if (chosen.empty())
        return;
    for (int t = 1; t <= d.gNumTeams; ++t) {
        // of a name's records the middle one
        const std::vector<const FolderPark*>& records = *chosen[static_cast<size_t>(t - 1) % chosen.size()];
        const FolderPark& p = *records[records.size() / 2];
        std::string rest;
        for (const int factor : p.factors)
            rest += "," + std::to_string(factor);
        d.gTeamPark.set(t, p.name + "," + std::to_string(p.year) + "," + std::to_string(p.league) + "," +
                               std::to_string(p.city) + "," + std::to_string(p.record) + rest);
    }
    // every club stays in its park's city
    d.gLgTeamCities = teamCitiesOfParks(d);
}

// Each team's definition votes; the owner holds loan rights and the park change right and has three sim alerts.
void shapeOfficeTeam(LeagueData& d, int t, int myTeam)
{
    d.gDefinitionVote.set(t, 1, t % 3 == 0 ? 1 : 0);
    d.gDefinitionVote.set(t, 2, t % 4 == 0 ? 0 : 1);
    d.gDefinitionVote.set(t, 4, t % 5 == 0 ? 1 : 0);
    d.gDefinitionVote.set(t, 5, t % 2);
    d.gDefinitionVote.set(t, 7, t % 7 == 0 ? 1 : 0);
    for (int i = 1; i <= 20; ++i)
        d.gSimAlert.set(i, std::string());
    if (t != myTeam)
        return;
    d.gLoanRights = 1;
    // six seasons in its park and the right to ask for another
    d.gParkSeasons = 6;
    d.gParkChangeRights = 1;
    franchiseReportCases(d, t);
    // the staff's usage lights: a reliever close to the real-play limit
    // prorated to the games played and the spare starter past it (both
    // within the season's whole limit, so the rotation stays eligible)
    const int rpl = d.gLeagueStructure.get(2, 2);
    int played = 0; // the season's and the playoffs' decisions, as the light counts them
    for (int p = 1; p <= 2; ++p)
        played += d.gTeamRecord.get(p, t, 1) + d.gTeamRecord.get(p, t, 2) + d.gTeamRecord.get(p, t, 3);
    const int prorated = d.gSeasonGames > 0 ? rpl * played / d.gSeasonGames : 0;
    if (prorated >= 2 && rpl >= prorated + 2) {
        d.gPitcherRealPlay.set(t, ManagerSlots::kSwingman, prorated - 1);
        d.gPitcherRealPlay.set(t, ManagerSlots::kLongTermReserve, (prorated + rpl + 1) / 2);
    }
}

// The first alert: the owner's player the injury list shows hurt worst (his
// ace first when the ace is on it), his injury, capacity and days to go, and
// how many more of the club's players the list holds. A man on the list plays
// no game until he is back, so the alert tells his capacity, not his play.
std::string injuryAlert(const LeagueData& d, int t)
{
    const std::vector<InjuredSlot> hurt = injuredSlotsOf(d, t);
    if (hurt.empty())
        return "- None of your players is on the injury list.";
    const int ace = d.gRotation.get(t, 1);
    auto worst = std::find_if(hurt.begin(), hurt.end(), [&](const InjuredSlot& i) { return i.pitcher && i.slot == ace; });
    const bool isAce = worst != hurt.end();
    if (!isAce)
        worst = std::min_element(hurt.begin(), hurt.end(),
                                 [](const InjuredSlot& a, const InjuredSlot& b) { return a.capacity < b.capacity; });
    const std::string name =
        plainName(worst->pitcher ? d.gPitcherName.get(t, worst->slot) : d.gBatterName.get(t, worst->slot));
    std::string text = "- " + (isAce ? "Your ace, " + name + "," : name) + " is on the injury list (" +
                       injuryApplicator(static_cast<int>(std::lround(worst->code)), 2, 0) + "): he is at " +
                       std::to_string(worst->capacity) + "% of his capacity, " + std::to_string(worst->days) +
                       (worst->days == 1 ? " day" : " days") + " from full recovery.";
    const size_t more = hurt.size() - 1;
    if (more == 1)
        text += " One more of your players is on the list.";
    else if (more > 1)
        text += " " + std::to_string(more) + " more of your players are on the list.";
    return text;
}

// The second alert: the innings the club's relievers (every pitcher of a
// game after its starter) pitched on the last seven days up to the set's.
std::string bullpenAlert(int t, const SeasonModel& season)
{
    int outs = 0, games = 0;
    for (int day = std::max(1, season.simDay - 6); day <= season.simDay; ++day) {
        if (day >= static_cast<int>(season.days.size()))
            break;
        for (const ReplayGame& g : season.days[static_cast<size_t>(day)]) {
            if (g.visitor != t && g.home != t)
                continue;
            ++games;
            const std::vector<ReplayPitchLine>& staff = g.home == t ? g.hPitching : g.vPitching;
            for (size_t k = 1; k < staff.size(); ++k)
                outs += staff[k].outs;
        }
    }
    const std::string innings = std::to_string(outs / 3) + "." + std::to_string(outs % 3);
    // more than three innings and a half a game wears a bullpen out
    const bool tired = games > 0 && 2 * outs > 21 * games;
    return "- The bullpen has thrown " + innings + " innings in " + std::to_string(games) +
           (games == 1 ? " game" : " games") + " over the last seven days; " +
           (tired ? "expect tired arms." : "the arms are rested.");
}

// The third alert: the crowds of the club's last homestand (its home games
// since its last road game, up to the set's day) against the homestand
// before, a game's average each.
std::string attendanceAlert(int t, const SeasonModel& season)
{
    std::vector<std::pair<long, int>> stands; // crowds and games of each homestand
    bool away = true;
    for (int day = 1; day <= season.simDay && day < static_cast<int>(season.days.size()); ++day)
        for (const ReplayGame& g : season.days[static_cast<size_t>(day)]) {
            if (g.visitor == t) {
                away = true;
            } else if (g.home == t) {
                if (away)
                    stands.emplace_back(0, 0);
                away = false;
                stands.back().first += g.attendance;
                ++stands.back().second;
            }
        }
    if (stands.size() < 2)
        return "- Your club has yet to finish two homestands.";
    const long last = stands.back().first / stands.back().second;
    const long before = stands[stands.size() - 2].first / stands[stands.size() - 2].second;
    const long change = std::lround(100.0 * static_cast<double>(last - before) / static_cast<double>(before));
    const std::string crowds = ": " + groupedThousands(last) + " a game against " + groupedThousands(before) +
                               " the homestand before.";
    if (change == 0)
        return "- Home attendance held level over the last homestand" + crowds;
    return "- Home attendance " + std::string(change > 0 ? "rose " : "fell ") + std::to_string(std::labs(change)) +
           "% over the last homestand" + crowds;
}

// The owner's sim alerts, each made from the injury list or the season's
// games as their box scores tell them.
void shapeSimAlerts(LeagueData& d, int t, const SeasonModel& season)
{
    d.gSimAlert.set(1, injuryAlert(d, t));
    d.gSimAlert.set(2, bullpenAlert(t, season));
    d.gSimAlert.set(3, attendanceAlert(t, season));
}

// The other teams' rotations as the scouting sees them and the season
// played them: a standard rotation (type 1), every third team an extended
// one (type 4, six deep: its first relievers join the starters).
static void shapeScoutingRotation(LeagueData& d, int t, int myTeam)
{
    if (t == myTeam || t > kMaxTeams)
        return;
    d.gRotationMode.set(t, 1);
    if (t % 3 == 0) {
        const int depth = std::clamp(d.gRotationSize.get(t), 1, 6);
        d.gRotationMode.set(t, 4);
        // the positions added go to the first arms of the staff not in the
        // rotation (an open slot joins none)
        int size = depth;
        for (int s = 0; s <= d.prLimit && size < 6; ++s) {
            bool held = d.gPitcherName.get(t, s) == kOpenSlotName || d.gPitcherName.get(t, s).empty();
            for (int i = 1; i <= size && !held; ++i)
                held = d.gRotation.get(t, i) == s;
            if (!held)
                d.gRotation.set(t, ++size, static_cast<int16_t>(s));
        }
        d.gRotationSize.set(t, size);
    }
}

// The other teams' starters as the scouting sees them: none of a rotation
// gone.
static void shapeScoutingTeam(LeagueData& d, int t, int myTeam)
{
    if (t == myTeam)
        return;
    // a rotation holds pitchers of the team, none of them gone
    for (int i = 1; i <= d.gRotationSize.get(t); ++i) {
        const int slot = d.gRotation.get(t, i);
        d.gPitcherCondition.set(t, slot, 0, 0, 0.0f);
        d.gPitcherCondition.set(t, slot, 2, 0, 0.0f);
    }
}

// The rows hold the roster moves the demo makes and dates (season_move.h):
// the trade and the release of the reports' team and the owner's own (his
// traded batter four slots from the last, his released one in the last,
// his waiver pickup and reserves). No other player is marked traded away or
// gone, and no other club's is on a waiver contract (type 4, a claim off
// waivers): his terms are one of the others.
static void clearUndatedMoves(LeagueData& d, int t, int myTeam)
{
    const bool mine = t == myTeam;
    for (const bool pitcher : {false, true}) {
        SglArray<4>& condition = pitcher ? d.gPitcherCondition : d.gBatterCondition;
        I32Array<3>& contract = pitcher ? d.gPitcherContract : d.gBatterContract;
        for (int s = 0; s <= (pitcher ? d.prLimit : d.brLimit); ++s) {
            const bool ownTraded = mine && !pitcher && s == d.brLimit - 4;
            const bool ownReleased = mine && !pitcher && s == d.brLimit - 1;
            if (!ownTraded && std::lround(condition.get(t, s, 0, 0)) >= 1)
                condition.set(t, s, 0, 0, 0.0f);
            if (!ownReleased && std::lround(condition.get(t, s, 2, 0)) >= 2)
                condition.set(t, s, 2, 0, 0.0f);
            if (!mine && contract.get(t, 2, s) == 4)
                contract.set(t, 2, s, 1 + (t + s) % 3);
        }
    }
}

// The names the club after the owner's gives five of its players (below):
// a traded batter, a released one, a one-word name, a lower-case name, and
// a batter and a pitcher of one name.
constexpr const char* kReportsTeamNames[] = {"Lefty Marchetti", "Hollis Brandt", "Ozzie", "Kees de Vries",
                                             "Sam Tolliver"};

// The roster after the owner's as the player search shows its cases: a
// traded batter, a released one with an empty contract, a one-word name, a
// lower-case name, and a batter and a pitcher of one name. The names go to
// slots that hold players of the data folder, who keep their numbers and
// seasons (an open slot holds none).
static void shapeReportsTeam(LeagueData& d, int t, int myTeam)
{
    if (t != myTeam % d.gNumTeams + 1)
        return;
    // the renamed are renamed in the player database too (renameReportsPlayers):
    // players whose database id no other place of the league holds
    const auto ownId = [&](int32_t id, int slot, bool isPitcher) {
        for (int u = 1; u <= d.gNumTeams; ++u) {
            for (int s = 0; s <= d.brLimit; ++s)
                if (d.gBatterDbId.get(u, s) == id && !(u == t && s == slot && !isPitcher))
                    return false;
            for (int s = 0; s <= d.prLimit; ++s)
                if (d.gPitcherDbId.get(u, s) == id && !(u == t && s == slot && isPitcher))
                    return false;
        }
        return id > 0;
    };
    // (a small data folder shares its players between clubs: there the first
    // players are taken, whose ids the database keeps under their old names)
    std::vector<int> batters;
    int pitcher = -1;
    for (const bool own : {true, false}) {
        batters.clear();
        for (int s = 1; s <= d.brLimit && batters.size() < 5; ++s)
            if (d.gBatterName.get(t, s) != kOpenSlotName && (!own || ownId(d.gBatterDbId.get(t, s), s, false)))
                batters.push_back(s);
        pitcher = -1;
        for (int s = 5; s <= d.prLimit && pitcher < 0; ++s)
            if (d.gPitcherName.get(t, s) != kOpenSlotName && (!own || ownId(d.gPitcherDbId.get(t, s), s, true)))
                pitcher = s;
        if (batters.size() >= 5 && pitcher >= 0)
            break;
    }
    if (batters.size() < 5 || pitcher < 0)
        return;
    const auto batter = [&](int k, const std::string& name) {
        const int s = batters[static_cast<size_t>(k)];
        d.gBatterName.set(t, s, name);
        d.gBatterCondition.set(t, s, 0, 0, 0.0f);
        d.gBatterCondition.set(t, s, 2, 0, 0.0f);
        return s;
    };
    d.gBatterCondition.set(t, batter(0, kReportsTeamNames[0]), 0, 0, 1.0f); // traded
    const int released = batter(1, kReportsTeamNames[1]);
    d.gBatterCondition.set(t, released, 2, 0, 2.0f); // released, nothing left of his contract
    for (int field = 0; field <= 2; ++field)
        d.gBatterContract.set(t, field, released, 0);
    batter(2, kReportsTeamNames[2]);
    batter(3, kReportsTeamNames[3]);
    batter(4, kReportsTeamNames[4]);
    d.gPitcherName.set(t, pitcher, std::string(kReportsTeamNames[4]));
}

// The renamed players of the club after the owner's under their new names in
// the demo's player database too, where the replay viewer (and every reader
// of a player's record by his database id) looks them up: the replays'
// lineups then name the players their box scores and plays name. Only the
// records of their database ids change (name, full name, first name); the
// database is the demo's own, a file linked to a given data folder is copied
// before it is written.
static bool renameReportsPlayers(const fs::path& data, const LeagueData& d, int myTeam, std::string* error)
{
    auto fail = [&](const std::string& why) {
        if (error)
            *error = why;
        return false;
    };
    const int t = myTeam % d.gNumTeams + 1;
    std::map<int32_t, int> places; // a database id -> the places of the league holding it
    for (int u = 1; u <= d.gNumTeams; ++u) {
        for (int s = 0; s <= d.brLimit; ++s)
            ++places[d.gBatterDbId.get(u, s)];
        for (int s = 0; s <= d.prLimit; ++s)
            ++places[d.gPitcherDbId.get(u, s)];
    }
    // (an id another club's player holds too keeps its name: he is his own)
    std::vector<std::pair<int32_t, std::string>> renamed;
    for (const char* name : kReportsTeamNames) {
        for (int s = 0; s <= d.brLimit; ++s)
            if (d.gBatterName.get(t, s) == name && places[d.gBatterDbId.get(t, s)] == 1)
                renamed.push_back({d.gBatterDbId.get(t, s), name});
        for (int s = 0; s <= d.prLimit; ++s)
            if (d.gPitcherName.get(t, s) == name && places[d.gPitcherDbId.get(t, s)] == 1)
                renamed.push_back({d.gPitcherDbId.get(t, s), name});
    }
    const fs::path file = data / "dat" / "db1_struct.db";
    std::error_code ec;
    if (fs::hard_link_count(file, ec) > 1 && !ec) {
        const fs::path own = file.string() + ".own";
        fs::copy_file(file, own, fs::copy_options::overwrite_existing, ec);
        if (!ec)
            fs::rename(own, file, ec);
        if (ec)
            return fail("cannot copy " + file.string() + ": " + ec.message());
    }
    std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
    if (!f)
        return fail("cannot open " + file.string());
    for (const auto& [id, name] : renamed) {
        if (id < 1)
            continue;
        std::array<unsigned char, Db1Record::kLength> bytes{};
        const std::streamoff at = static_cast<std::streamoff>(id - 1) * Db1Record::kLength;
        f.seekg(at);
        if (!f.read(reinterpret_cast<char*>(bytes.data()), Db1Record::kLength))
            return fail("no record " + std::to_string(id) + " in " + file.string());
        // stored as the database stores names: surname, comma, first name
        const size_t blank = name.find(' ');
        const std::string first = blank == std::string::npos ? std::string() : name.substr(0, blank);
        const std::string last = blank == std::string::npos ? name : name.substr(blank + 1);
        Db1Record rec;
        rec.load(bytes.data());
        rec.set(1, first.empty() ? last : last + "," + first);
        rec.set(5, name);
        rec.set(16, first);
        f.seekp(at);
        if (!f.write(reinterpret_cast<const char*>(rec.bytes()), Db1Record::kLength))
            return fail("cannot write " + file.string());
    }
    f.close();
    return !f.fail() || fail("cannot write " + file.string());
}

// The player the demo's season is to lose, hurt in a game he plays
// (season_injury.h): the owner's injured batter of the briefing a few days
// before the current set (six days from his return then). The other clubs'
// players are hurt as the games hurt them.
static std::vector<SeasonInjury> seasonInjuries(const DemoOptions& o)
{
    std::vector<SeasonInjury> out;
    SeasonInjury batter;
    batter.team = o.myTeam;
    batter.slot = ManagerSlots::kInjuredBatter;
    batter.fromDay = o.day - 3;
    batter.backDay = o.day + 6;
    batter.code = 17;
    batter.capacity = 0.8f;
    out.push_back(batter);
    return out;
}

// The injury list of the set's day is the season's: a player hurt in a game
// and not back yet is on it (the injury's code, the days to his return and
// his capacity with those days to go); every other player with an injury
// code has one the injury table names and plays at full capacity.
static void shapeInjuriesTeam(LeagueData& d, int t, const SeasonModel& season)
{
    static constexpr int kCodes[] = {5, 12, 17, 23, 31, 44, 58, 102, 117, 140, 205, 221};
    const auto shape = [&](SglArray<4>& condition, const std::string& name, int s, int kind) {
        condition.set(t, s, 1, 0, 0.0f);
        condition.set(t, s, 1, 1, 0.0f);
        condition.set(t, s, 1, 2, 1.0f);
        if (name == kOpenSlotName)
            condition.set(t, s, 4, 0, 0.0f); // an open slot has no injury
        if (!(condition.get(t, s, 4, 0) > 0))
            return;
        const int pick = (t * 5 + s * 3 + kind) % static_cast<int>(std::size(kCodes));
        condition.set(t, s, 4, 0, static_cast<float>(kCodes[pick]));
    };
    for (int s = 0; s <= d.prLimit; ++s)
        shape(d.gPitcherCondition, d.gPitcherName.get(t, s), s, 2);
    for (int s = 0; s <= d.brLimit; ++s)
        shape(d.gBatterCondition, d.gBatterName.get(t, s), s, 1);
    for (const SeasonInjury& i : season.injuries) {
        if (i.team != t || i.day > season.simDay || season.simDay >= i.backDay)
            continue;
        SglArray<4>& condition = i.pitcher ? d.gPitcherCondition : d.gBatterCondition;
        // a man traded away since keeps the mark of one gone from the club
        if (!(condition.get(t, i.slot, 0, 0) >= 1))
            condition.set(t, i.slot, 0, 0, 0.0f);
        condition.set(t, i.slot, 1, 0, 1.0f);
        condition.set(t, i.slot, 1, 1, static_cast<float>(i.backDay - season.simDay));
        condition.set(t, i.slot, 1, 2, injuryCapacity(i.backDay - season.simDay));
        condition.set(t, i.slot, 4, 0, static_cast<float>(i.code));
    }
}

GeneratedPacket demoPacket(const DemoOptions& o, int day)
{
    PacketOptions po;
    po.teams = 24;
    po.seed = o.seed;
    po.myTeam = o.myTeam;
    // the league's season boundary: its rosters hold no season after it, and
    // a drafted player who first played after it joins in career mode
    po.folder = {o.size, o.seed, kDemoSeasonBoundary};
    po.alias = o.alias;
    po.rotation = 5;
    po.buildList = kDemoBuildList;
    po.draftPicks = true;
    po.simDay = day;
    // the owner's double-headers: with a walk-off and extra innings on the
    // current set's day, and on the newer set's (the next game of the owner's
    // daily plans is its second game)
    po.showcaseFirst = o.day;
    po.showcaseLast = o.day + 1;
    po.levelOnDay = o.day + 1;
    po.injuries = seasonInjuries(o);
    // the rows' roster moves, dated in the last days up to the current set's
    po.movesDay = o.day;
    // the games hurt players as a real season does
    po.gamesHurt = true;
    // the season before played as this one is
    po.previousSeason = true;
    // the rosters, rotations and parks the season is played with
    po.shapeRoster = [folder = po.folder, my = o.myTeam](LeagueData& d) {
        shapeDemoParks(d, folder);
        for (int t = 1; t <= d.gNumTeams; ++t) {
            shapeScoutingRotation(d, t, my);
            clearUndatedMoves(d, t, my);
            shapeReportsTeam(d, t, my);
        }
    };
    po.shapeLeague = [o](LeagueData& d) { shapeOfficeLeague(d, o); };
    po.shapeTeam = [my = o.myTeam](LeagueData& d, int t, const SeasonModel& season) {
        shapeOfficeTeam(d, t, my);
        shapeScoutingTeam(d, t, my);
        shapeInjuriesTeam(d, t, season);
        if (t == my)
            shapeSimAlerts(d, t, season);
    };
    GeneratedPacket g = generatePacket(po);
    LeagueData& d = g.league;

    // the set of the day: header rows 1 and 2 of the cluster are the result-set id and the sim date
    d.gPacketId = setId(day);
    d.gSimDate = std::to_string(day) + ":" + std::to_string(kDemoSeason);
    replaceLeadingLines(g.cluster, {d.gPacketId, d.gSimDate});
    // the league's calendar events of the league block become real sim events,
    std::vector<std::pair<std::string, std::string>> events;
    const std::vector<std::string> texts = simEventTexts(std::max(0, day - o.day));
    for (int i = 1; i <= 40; ++i) {
        events.push_back({d.gCalendarEvent.get(i), texts[static_cast<size_t>(i - 1)]});
        d.gCalendarEvent.set(i, texts[static_cast<size_t>(i - 1)]);
    }
    // the league's phase is the calendar's next sim event
    events.push_back({d.gLeagueSetting.get(1), texts[0]});
    d.gLeagueSetting.set(1, texts[0]);
    // the league writes printable reports with every set
    events.push_back({d.gLeagueInfo.get(24), "Printables:Y:0"});
    d.gLeagueInfo.set(24, "Printables:Y:0");
    // the waiver wire and the trade market are open
    events.push_back({d.gLeagueInfo.get(13), "Waivers:Y:0"});
    d.gLeagueInfo.set(13, "Waivers:Y:0");
    events.push_back({d.gLeagueInfo.get(14), "Trades:Y:0"});
    d.gLeagueInfo.set(14, "Trades:Y:0");
    // the playoff seeds: none while the regular season is under way
    events.push_back({d.gLeagueInfo.get(1), "Seeds:"});
    d.gLeagueInfo.set(1, "Seeds:");
    // the divisions carry the league's own names
    std::string groups = "Divisions:";
    for (size_t i = 0; i < kDivisions.size(); ++i)
        groups += std::string(i ? "|" : "") + kDivisions[i];
    events.push_back({d.gLeagueInfo.get(2), groups});
    d.gLeagueInfo.set(2, groups);
    replaceWholeLines(g.cluster, events);
    g.fileName = packetName(day, o.alias);

    const std::vector<Game>& games = gamesOfDay(g, day);
    const std::string replays = replaysOfDay(games);
    for (auto& [name, bytes] : g.members) {
        if (name == "cluster.orf")
            bytes = g.cluster;
        else if (name == "Boxscore.csv")
            bytes = boxScores(d, games, day);
        else if (name == "Last_GameSession_Replays.txt")
            bytes = replays;
        else if (name == "League_News.txt")
            bytes = demoNews(o, g, day);
    }
    return g;
}

std::string demoNews(const DemoOptions& o, const GeneratedPacket& packet, int day)
{
    // the owner's signing is two days before the loaded set
    return newsOfDay(packet.league, packet, DataFolderOf{o.size, o.seed}, day, o.day - 2);
}

FranchiseProfile franchiseProfile(const LeagueData& d, int t, const std::vector<FolderSeason>& seasons)
{
    FranchiseProfile p;
    // the player-season of the data folder a slot features: its own when it
    // is one of the right kind (a pitcher's for the pitchers), else the next
    // one of that kind after it; a player already featured is passed over
    const auto featured = [&](int id, bool batter, const std::vector<int>& taken) {
        const auto n = static_cast<int>(seasons.size());
        for (int k = 0; k < n; ++k) {
            const int candidate = (id - 1 + k) % n + 1;
            const int pool = seasons[static_cast<size_t>(candidate - 1)].pool;
            if ((batter ? pool >= 6 && pool <= 13 : pool >= 1 && pool <= 5) &&
                std::find(taken.begin(), taken.end(), candidate) == taken.end())
                return candidate;
        }
        return 0;
    };
    auto entries = [&](bool batters) {
        std::string out;
        const int slotCount = batters ? d.brLimit + 1 : d.prLimit + 1;
        std::vector<int> taken;
        int shown = 0;
        for (int s = 0; s < slotCount && shown < 4; ++s) {
            const int slotId = batters ? d.gBatterDbId.get(t, s) : d.gPitcherDbId.get(t, s);
            const int id = slotId > 0 ? featured(slotId, batters, taken) : 0;
            if (id <= 0)
                continue;
            taken.push_back(id);
            const int left = batters ? d.gBatterContract.get(t, 1, s) : d.gPitcherContract.get(t, 1, s);
            // the player-season's own season and the player's own rank in
            // its pool (none for a pool without a ranking)
            const FolderSeason& season = seasons[static_cast<size_t>(id - 1)];
            char rank[16];
            std::snprintf(rank, sizeof rank, "%04d", season.poolRank);
            out += (shown ? "|" : "") + std::string(rank) + ":" + std::to_string(std::max(left, 1)) + ":" +
                   std::to_string(season.year) + ":" + std::to_string(id) + ":" + std::to_string(id);
            ++shown;
        }
        return out;
    };
    p.batters = entries(true);
    p.pitchers = entries(false);
    // the league's park text starts with the five fields the profile keeps
    const std::string park = d.gTeamPark.get(t);
    size_t cut = 0;
    for (int f = 0; f < 5 && cut != std::string::npos; ++f)
        cut = park.find(',', f == 0 ? 0 : cut + 1);
    p.park = park.substr(0, cut);
    // this season's record from the standings and the last season's, as
    // it was played (the previous period's); the five seasons before those,
    // which no game of the league plays, are left out; a quarter of the open
    // franchises come with an adoption incentive
    p.pedigree = std::to_string(d.gTeamRecord.get(1, t, 1)) + "-" + std::to_string(d.gTeamRecord.get(1, t, 2));
    const int lastWins = d.gTeamRecord.get(0, t, 1), lastLosses = d.gTeamRecord.get(0, t, 2);
    p.pedigree += "|" + (lastWins + lastLosses > 0 ? std::to_string(lastWins) + "-" + std::to_string(lastLosses)
                                                   : std::string());
    for (int earlier = 3; earlier <= 8; ++earlier)
        p.pedigree += "|";
    p.pedigree += "|" + std::string(t % 4 == 1 ? "250" : "0");
    return p;
}

struct DemoOffer {
    int from = 0, to = 0;
    int updated = 0; // 0: every offer already seen by the owner (no trade alert at start-up)
    std::string text, message;
};

// A trade offer record: label, team list, the originator's and the
// recipient's side ("from^to,team,batters,pitchers,units,picks").
static std::string demoOfferText(const LeagueData& d, int from, int to, const std::string& fromCodes,
                                 const std::string& toCodes, int serial)
{
    char label[64];
    std::snprintf(label, sizeof label, "DMO_demo_%s^%02d_%02d_id%05d.txt", replaceAll(d.gPacketId, ".", "").c_str(),
                  from, to, 40000 + serial);
    std::string teams;
    for (int t = 1; t <= d.gNumTeams; ++t)
        teams += (t == from ? "{OR-" + d.gPacketId + "}" + fromCodes : t == to ? "{DS}" + toCodes : "") + "|";
    const auto five = [](int32_t n) {
        char b[16];
        std::snprintf(b, sizeof b, "%05d", static_cast<int>(n % 100000));
        return std::string(b);
    };
    const std::string fromTo = std::to_string(from) + "^" + std::to_string(to);
    const std::string fromSide =
        fromTo + "," + std::to_string(from) + "," + five(d.gBatterNumber.get(from, 10 + serial)) + ",,,";
    const std::string toSide =
        fromTo + "," + std::to_string(to) + ",," + five(d.gPitcherNumber.get(to, 11 + serial)) + ",,";
    return std::string(label) + "~" + teams + "~" + fromSide + "~" + toSide;
}

static std::vector<DemoOffer> demoOffers(const LeagueData& d, int me)
{
    const auto partner = [&](int k) { return 1 + (me - 1 + k) % d.gNumTeams; };
    return {
        {me, partner(1), 0, demoOfferText(d, me, partner(1), "{SE}", "", 0),
         "A bench bat for one of your spare arms - let me know."},
        {partner(2), me, 0, demoOfferText(d, partner(2), me, "{SE}", "", 1),
         "Looking to shore up our bullpen before the deadline."},
        {me, partner(3), 0, demoOfferText(d, me, partner(3), "{SE}", "{AC}", 2), "Deal. Pleasure doing business."},
        {partner(4), me, 0, demoOfferText(d, partner(4), me, "{SE}{WI}", "", 3), "Our plans changed, sorry."},
    };
}

// The picture an owner attaches to a chat message: a ball park seen from the
// upper deck at dusk, as a JPEG file's bytes ("" when it cannot be encoded).
static std::string chatAttachmentPicture()
{
    QImage img(480, 320, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 120);
    sky.setColorAt(0, QColor(40, 52, 96));
    sky.setColorAt(1, QColor(214, 140, 92));
    p.fillRect(QRect(0, 0, 480, 120), sky);
    p.fillRect(QRect(0, 100, 480, 30), QColor(52, 60, 70)); // the far stands
    p.fillRect(QRect(0, 130, 480, 190), QColor(44, 116, 56)); // the outfield grass
    QPolygonF infield;
    infield << QPointF(240, 170) << QPointF(330, 240) << QPointF(240, 310) << QPointF(150, 240);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(176, 128, 84));
    p.drawPolygon(infield);
    p.setBrush(QColor(56, 132, 64));
    p.drawPolygon(QPolygonF() << QPointF(240, 192) << QPointF(304, 240) << QPointF(240, 288) << QPointF(176, 240));
    p.setPen(QPen(QColor(240, 240, 236), 2));
    p.drawLine(QPointF(240, 310), QPointF(0, 150));
    p.drawLine(QPointF(240, 310), QPointF(480, 150));
    p.setBrush(QColor(240, 240, 236));
    for (const QPointF base : {QPointF(330, 240), QPointF(240, 170), QPointF(150, 240)})
        p.drawRect(QRectF(base.x() - 3, base.y() - 3, 6, 6));
    p.end();
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    if (!buffer.open(QIODevice::WriteOnly) || !img.save(&buffer, "JPG", 88))
        return {};
    return jpeg.toStdString();
}

// A lobby row's stamp, as the SQL expression that makes it when the rows are
// loaded: the sender's local time ("MM-DD-YYYY hh:mm:00") that many minutes
// before the load, by the machine's clock, as the client stamps the owner's
// own messages (the league's sim events run by that clock too; the game
// calendar dates the games only). The rows keep the order they are written in.
static std::string chatStamp(int minutesBefore)
{
    return "DATE_FORMAT(NOW() - INTERVAL " + std::to_string(minutesBefore) + " MINUTE, '%m-%d-%Y %H:%i:00')";
}

// The lobby message that carries a picture, for the chat window's attachment
// list and its viewer (written again on a second load: the row goes first).
static void lobbyAttachmentRows(std::ostringstream& s)
{
    const std::string bytes = chatAttachmentPicture();
    if (bytes.empty())
        return;
    const std::string stamp = chatStamp(90);
    s << "DELETE FROM `chat` WHERE `from_userid` = " << kOtherOwners[2].id << " AND `filename` = 'ballpark.jpg';\n";
    s << "INSERT INTO `chat` (`from_username`,`from_userid`,`to_owner`,`stamp`,`message`,`file`,`filename`) VALUES ("
      << sqlLiteral(kOtherOwners[2].name) << "," << kOtherOwners[2].id << ",''," << stamp << ","
      << sqlLiteral("Our park from the upper deck, first pitch tonight.") << "," << sqlHexLiteral(bytes)
      << ",'ballpark.jpg');\n";
}

// An owner's word to the demo owner about his closer: he saw him last night
// only when the closer pitched in a game of the set's day.
static std::string closerOfferText(const GeneratedPacket& packet)
{
    const LeagueData& d = packet.league;
    bool pitched = false;
    if (packet.season)
        for (const Game& g : gamesOfDay(packet, packet.season->simDay)) {
            if (g.visitor != d.gMyTeam && g.home != d.gMyTeam)
                continue;
            for (const ReplayPitchLine& p : g.home == d.gMyTeam ? g.hPitching : g.vPitching)
                pitched = pitched || p.slot == d.gCloserSlot;
        }
    return pitched ? "Saw your closer last night. Would you listen to an offer for him?"
                   : "Your closer has caught my eye. Would you listen to an offer for him?";
}

std::string demoServerSql(const DemoOptions& o, const GeneratedPacket& current, const GeneratedPacket& newer,
                          const std::string& newerZipBytes, const std::vector<ArchivedSet>& archive,
                          const std::string& allLeaguesRecords)
{
    const LeagueData& d = current.league;
    const std::string alias = sqlLiteral(o.alias);
    // the franchises name their league as the `league` table names it
    const std::string leagueName = alias;
    std::ostringstream s;
    s << "-- The demo league " << o.alias << ": every player, team and owner is fictional.\n";
    s << "SET NAMES utf8mb4;\n";

    // the owner's account
    s << "DELETE FROM `member` WHERE `userid` = " << o.userId << " OR `username` = " << sqlLiteral(o.user) << ";\n";
    s << "INSERT INTO `member` (`userid`,`username`,`email`,`install_code`,`message`) VALUES (" << o.userId << ","
      << sqlLiteral(o.user) << "," << sqlLiteral(o.email) << ",'',"
      << sqlLiteral("Welcome to the " + o.alias + " League! Your franchise, the " + d.gTeamName.get(o.myTeam) +
                    ", is ready for you.")
      << ");\n";

    // the league and its charter
    s << "DELETE FROM `league` WHERE `lgnm` = " << alias << ";\n";
    s << "INSERT INTO `league` (`lgnm`,`ai_level`,`status`,`days`,`draft`,`aux`,`sched`,`p_ros`,`b_ros`,`sd`,`tdp`,"
         "`dh`,`car`,`divs`,`tms`,`is_private`,`unlock_code`) VALUES ("
      << alias << ",'1','Season in progress','Daily','Standard','Traditional','Standard 162','"
      << d.prLimit + 1 << "','" << d.brLimit + 1 << "','Y','Day 120','Y','N','4','" << d.gNumTeams << "',0,'');\n";

    // the franchises: the owner's, a few other owners' and the league's own;
    // a new owner of an open one keeps its city and names its nickname
    s << "DELETE FROM `property` WHERE `alias` = " << alias << ";\n";
    for (int t = 1; t <= d.gNumTeams; ++t) {
        const std::string team = d.gTeamName.get(t);
        const long owner = ownerIdOf(o, t);
        std::string park = d.gTeamPark.get(t);
        park = park.substr(0, park.find(','));
        s << "INSERT INTO `property` (`userid`,`lgid`,`lg`,`alias`,`tm`,`pass`,`tmname`,`tmlong`,`loc`,`park`,"
             "`prefix`,`suffix`) VALUES ("
          << owner << ",1," << leagueName << "," << alias << "," << t << ","
          << sqlLiteral(current.passwords[static_cast<size_t>(t)]) << "," << sqlLiteral(team) << ","
          << sqlLiteral(team) << "," << sqlLiteral(kDivisions[static_cast<size_t>(std::clamp((t - 1) / 6, 0, 3))]) << ","
          << sqlLiteral(park) << "," << sqlLiteral(cityOf(team)) << ","
          << sqlLiteral(owner == 0 ? std::string() : nickOf(team)) << ");\n";
    }
    // the owner's custom league: the team slot designer's Live Teams leave it out
    const std::string customAlias = sqlLiteral(o.customAlias.empty() ? "DemoCustom" : o.customAlias);
    s << "DELETE FROM `property` WHERE `alias` = " << customAlias << ";\n";
    s << "INSERT INTO `property` (`userid`,`lgid`,`lg`,`alias`,`tm`,`pass`,`tmname`,`tmlong`,`loc`,`park`,"
         "`prefix`,`suffix`) VALUES ("
      << o.userId << ",2," << sqlLiteral("Custom - " + o.user) << "," << customAlias
      << ",1,'','Ft Ellis Pilots','Ft Ellis Pilots','','','Ft Ellis','Pilots');\n";
    s << "DELETE FROM `orphans` WHERE `lg` = " << alias << ";\n";
    const std::vector<FolderSeason>& seasons = folderSeasons(o.size, o.seed);
    for (int t = 1; t <= d.gNumTeams; ++t) {
        if (ownerIdOf(o, t) != 0)
            continue;
        const FranchiseProfile p = franchiseProfile(d, t, seasons);
        s << "INSERT INTO `orphans` (`lg`,`tm`,`batters`,`pitchers`,`park`,`pedigree`) VALUES (" << alias << "," << t
          << "," << sqlLiteral(p.batters) << "," << sqlLiteral(p.pitchers) << "," << sqlLiteral(p.park) << ","
          << sqlLiteral(p.pedigree) << ");\n";
    }

    // the season's earlier result sets: packet and box score set of each
    s << "DELETE FROM `archive8` WHERE `league` = " << alias << ";\n";
    for (const ArchivedSet& a : archive)
        s << "INSERT INTO `archive8` (`league`,`packet_name`,`box_name`,`packet_blob`,`box_blob`) VALUES (" << alias
          << "," << sqlLiteral(a.packetName) << "," << sqlLiteral(a.boxName) << "," << sqlHexLiteral(a.packetBytes)
          << "," << sqlHexLiteral(a.boxBytes) << ");\n";

    // result stamps: the league's newest set, and the one the owner has
    s << "DELETE FROM `stamps` WHERE `league` = " << alias << ";\n";
    s << "INSERT INTO `stamps` (`username`,`stamp`,`league`) VALUES ('commish'," << sqlLiteral(newer.league.gPacketId)
      << "," << alias << "),(" << sqlLiteral(o.user) << "," << sqlLiteral(current.league.gPacketId) << "," << alias
      << ");\n";

    // the newer result packet the server offers
    s << "DELETE FROM `blobs` WHERE `lg` = " << alias << ";\n";
    s << "INSERT INTO `blobs` (`username`,`tm`,`lg`,`typ`,`rFlag`,`name1`,`data1`,`created_at`) VALUES (NULL,NULL,"
      << alias << ",'Z','0'," << sqlLiteral(newer.fileName) << "," << sqlHexLiteral(newerZipBytes) << ",NOW());\n";
    // the league's single-season records, as the records window fetches them
    s << "INSERT INTO `blobs` (`username`,`tm`,`lg`,`typ`,`rFlag`,`name1`,`data1`,`created_at`) VALUES (NULL,NULL,"
      << alias << ",'Y','0','LG_PERF.DB'," << sqlHexLiteral(demoRecordFile(o, current)) << ",NOW());\n";

    // the champion banner of last season: the season, then the club that won
    // its playoffs (none when the season before was not played)
    s << "DELETE FROM `banners` WHERE `lgflag` = " << alias << ";\n";
    if (current.season && current.season->previous && current.season->previous->champion > 0)
        s << "INSERT INTO `banners` (`lgflag`,`txt`) VALUES (" << alias << ","
          << sqlLiteral(std::to_string(current.season->previous->season.season) + ":" +
                        d.gTeamName.get(current.season->previous->champion))
          << ");\n";

    // the league wire of the league's last sim day, the newer set the server
    // offers: its day and its standings. The client reads the wire again once
    // the owner takes that set, and it tells the day then loaded.
    s << "DELETE FROM `sim_daily` WHERE `league` = " << alias << ";\n";
    const LeagueData& last = newer.league;
    const std::string lastDay = last.gSimDate.substr(0, last.gSimDate.find(':'));
    for (int t = 0; t <= 3; ++t) {
        const std::string item = t == 0 ? "The " + o.alias + " League completed sim day " + lastDay + "."
                                        : last.gTeamName.get(t) + " are " +
                                              std::to_string(last.gTeamRecord.get(1, t, 1)) +
                                              " wins into the season (" +
                                              std::to_string(last.gTeamRecord.get(1, t, 1)) + "-" +
                                              std::to_string(last.gTeamRecord.get(1, t, 2)) + ").";
        s << "INSERT INTO `sim_daily` (`league`,`team`,`stamp`,`item`) VALUES (" << alias << "," << t
          << ",NOW() - INTERVAL " << (t + 1) << " HOUR," << sqlLiteral(item) << ");\n";
    }

    // trade offers of the owner's team: one it sent, one it received, one
    // accepted and one withdrawn, each with its message
    s << "DELETE FROM `trades8` WHERE `league` = " << alias << ";\n";
    for (const DemoOffer& offer : demoOffers(d, o.myTeam))
        s << "INSERT INTO `trades8` (`league`,`toTeam`,`fromTeam`,`stamp`,`updated`,`tradeStr`,`lgown`,`msg`) VALUES ("
          << alias << "," << offer.to << "," << offer.from << "," << sqlLiteral(d.gPacketId) << "," << offer.updated
          << "," << sqlLiteral(offer.text) << ",0," << sqlLiteral(offer.message) << ");\n";

    // biographies of some of the owner's players (by league player number):
    // grave accents stand for quotes, a pair of them for a double quote
    const int me = o.myTeam;
    // each bio tells only what the player's rows hold (his role, his
    // average of this season's line): no other season, average or career claim
    const auto seasonAverage = [&](int slot) {
        const int ab = d.gBatterStats.get(1, me, slot, 0), h = d.gBatterStats.get(1, me, slot, 1);
        if (ab <= 0)
            return std::string();
        char text[16];
        std::snprintf(text, sizeof text, "%.3f", static_cast<double>(h) / ab);
        const std::string avg = text[0] == '0' ? std::string(text + 1) : std::string(text);
        return " He is batting " + avg + " this season.";
    };
    std::vector<std::pair<int, std::string>> bios = {
        {d.gBatterNumber.get(me, 0),
         plainName(d.gBatterName.get(me, 0)) + " learned the game on the sandlots of his home town. ``He shows up "
             "first and leaves last,`` his manager says, and calls him `the glue` of the club."},
        {d.gBatterNumber.get(me, 2),
         plainName(d.gBatterName.get(me, 2)) + " turned down a football scholarship to sign his first contract." +
             seasonAverage(2) + "\r\n"
             "His career so far: http://www.example.com/heritage/players/" + std::to_string(d.gBatterNumber.get(me, 2))},
        {d.gPitcherNumber.get(me, 0),
         plainName(d.gPitcherName.get(me, 0)) + " doesn't say much; his fastball does the talking."},
    };
    // the rest of the owner's roster and the first three of the next team:
    // a line or two of their own, a pitcher's line for pitchers only
    static const char* const kBioLines[] = {
        " grew up a long bus ride from the nearest ballpark and listened to every game on the radio.",
        " was signed after a tryout nobody else showed up for, and made the most of it.",
        " spent two winters playing in the Caribbean leagues before he stuck with a big-league club.",
        " turned down a football scholarship to sign his first contract.",
    };
    static const char* const kPitcherLine = " keeps a notebook on every hitter he has faced. Teammates call it `the book`.";
    const auto addBio = [&](int number, const std::string& name, bool pitcher) {
        if (number <= 0 || name.empty() || name == kOpenSlotName)
            return;
        for (const auto& b : bios)
            if (b.first == number)
                return;
        const size_t pick = static_cast<size_t>(number) % (std::size(kBioLines) + (pitcher ? 1 : 0));
        bios.emplace_back(number, plainName(name) + (pick < std::size(kBioLines) ? kBioLines[pick] : kPitcherLine));
    };
    const int other = me % d.gNumTeams + 1;
    for (int s = 0; s <= d.brLimit; ++s)
        addBio(d.gBatterNumber.get(me, s), d.gBatterName.get(me, s), false);
    for (int s = 0; s <= d.prLimit; ++s)
        addBio(d.gPitcherNumber.get(me, s), d.gPitcherName.get(me, s), true);
    for (int s = 0; s < 3; ++s)
        addBio(d.gBatterNumber.get(other, s), d.gBatterName.get(other, s), false);
    s << "DELETE FROM `bios` WHERE `pid` IN (";
    for (size_t i = 0; i < bios.size(); ++i)
        s << (i ? "," : "") << bios[i].first;
    s << ");\n";
    for (const auto& [pid, text] : bios)
        s << "INSERT INTO `bios` (`pid`,`bio`) VALUES (" << pid << "," << sqlLiteral(text) << ");\n";

    if (!o.serverWideRows && o.lobbyAttachment)
        lobbyAttachmentRows(s);
    if (o.serverWideRows) {
        // the workbench's database information text, for every owner
        s << "DELETE FROM `language` WHERE `form` = 'Form81' AND `control` = 'Text1';\n";
        s << "INSERT INTO `language` (`form`,`control`,`text`) VALUES ('Form81','Text1',"
          << sqlLiteral("The player databases hold every season of every player from 1871 on: the historical "
                        "database keeps each season as it was played, and the simulation database keeps what "
                        "the league's simulations have made of each player.\r\n\r\n"
                        "Historical Stats show the seasons as recorded. Park Adjusted Stats take out the "
                        "effect of the player's home ballpark; Park Adjusted + Era Adjusted Stats also set "
                        "each season against the league of its year, so that players of different eras can "
                        "be compared.\r\n\r\n"
                        "HLX Seasons are the seasons in which a player qualifies for his pool; All Seasons "
                        "adds the rest of his career. Ranks compare a player with all players, with his era "
                        "and with his pool; an arrow shows whether the last simulations moved him up or "
                        "down.\r\n\r\n"
                        "The Data Export page writes any pool of either database to a .csv file for a "
                        "spreadsheet program.")
          << ");\n";
    }
    if (o.serverWideRows) {
        // the historical team table of the custom league designer, for every owner
        // the single-season records of all the hosted leagues
        s << "DELETE FROM `blobs` WHERE `typ` = 'Y1';\n";
        s << "INSERT INTO `blobs` (`username`,`tm`,`lg`,`typ`,`rFlag`,`name1`,`data1`,`created_at`) VALUES "
             "(NULL,NULL,NULL,'Y1','0','leaders.db',"
          << sqlHexLiteral(allLeaguesRecords.empty() ? demoAllLeaguesRecordFile(o, current) : allLeaguesRecords)
          << ",NOW());\n";
        s << "DELETE FROM `blobs` WHERE `name1` = 'Teams.csv';\n";
        s << "INSERT INTO `blobs` (`username`,`tm`,`lg`,`typ`,`rFlag`,`name1`,`data1`,`created_at`) VALUES "
             "(NULL,NULL,NULL,'','0','Teams.csv',"
          << sqlHexLiteral(historicalTeamsCsv(o.size, o.seed)) << ",NOW());\n";

        // the lobby: the other owners talking
        s << "DELETE FROM `chat` WHERE `from_userid` BETWEEN " << kOtherOwners.front().id << " AND "
          << kOtherOwners.back().id << ";\n";
        const char* const kLines[] = {"Anyone else think the morning sims come too early?",
                                      "My bullpen blew another one. Looking for a closer, offers welcome.",
                                      "Welcome to the new owners of the ",
                                      "Trade deadline is day 120, get your offers in.",
                                      "That box score last night was something else.",
                                      "Draft card is in. Good luck everyone."};
        for (size_t i = 0; i < kOtherOwners.size(); ++i) {
            std::string text = kLines[i];
            if (i == 2)
                text += o.alias + " League!";
            const std::string stamp = chatStamp(480 - 65 * static_cast<int>(i));
            s << "INSERT INTO `chat` (`from_username`,`from_userid`,`to_owner`,`stamp`,`message`,`filename`) VALUES ("
              << sqlLiteral(kOtherOwners[i].name) << "," << kOtherOwners[i].id << ",''," << stamp << ","
              << sqlLiteral(text) << ",'');\n";
        }
        // one owner writes to the demo owner alone
        {
            const std::string stamp = chatStamp(50);
            s << "INSERT INTO `chat` (`from_username`,`from_userid`,`to_owner`,`stamp`,`message`,`filename`) VALUES ("
              << sqlLiteral(kOtherOwners[4].name) << "," << kOtherOwners[4].id << "," << sqlLiteral(o.user) << ","
              << stamp << ","
              << sqlLiteral(closerOfferText(current)) << ",'');\n";
        }
        lobbyAttachmentRows(s);
        s << "REPLACE INTO `version` (`major_version`,`version`) VALUES (" << kDemoMajorVersion << ","
          << sqlLiteral(kDemoBuildList) << ");\n";
        s << "REPLACE INTO `today8` (`host`,`on_tap`) VALUES ('SYSTEM',"
          << sqlLiteral("Sims run every morning|Trade deadline on day 120") << ");\n";
        s << "DELETE FROM `portal` WHERE `image_file` LIKE 'demo\\_%';\n";
        int order = 0;
        for (const Banner& b : kBanners)
            s << "INSERT INTO `portal` (`image_file`,`caption`,`active`,`start_date`,`end_date`,`portal_type`,"
                 "`display_order`) VALUES ("
              << sqlLiteral(b.file) << "," << sqlLiteral(b.caption) << ",1,NULL,NULL," << sqlLiteral(b.type) << ","
              << ++order << ");\n";
    }
    return s.str();
}

// The league's archive of box scores ("Archive\\Box_2027_<day>.csv"), as the
// imports of the season's sets left it: the file of every day the owner's
// club played up to the current set's, the newest 184 (what the archive
// keeps): each day's games as the season played them, which every set of
// that day and after holds alike.
static bool writeArchivedBoxScores(const DemoOptions& o, const GeneratedPacket& current, const fs::path& league,
                                   std::string* error)
{
    const fs::path archive = league / "Archive";
    std::error_code ec;
    fs::create_directories(archive, ec);
    const LeagueData& d = current.league;
    int kept = 0;
    for (int day = o.day; day >= 1 && kept < 184; --day) {
        const std::vector<Game>& played = gamesOfDay(current, day);
        if (std::none_of(played.begin(), played.end(),
                         [&](const Game& g) { return g.visitor == d.gMyTeam || g.home == d.gMyTeam; }))
            continue;
        ++kept;
        const std::string name = boxArchiveName(setId(day)).substr(8); // after "Archive\\"
        if (!writeBytes(archive / name, boxScores(d, played, day), error))
            return false;
    }
    return true;
}

std::string demoCustomLeagueName(const DemoOptions& o) { return "Custom_" + o.user + "-01"; }

// A league's records: the marks of its one whole season played, the last
static RecordTables recordTablesOf(const GeneratedPacket& packet, const std::string& alias)
{
    if (!packet.season || !packet.season->previous)
        return RecordTables{};
    return playedSeasonRecordTables(packet.league, *packet.season->previous, alias);
}

std::string demoRecordFile(const DemoOptions& o, const GeneratedPacket& packet)
{
    return recordFileText(recordTablesOf(packet, o.alias));
}

std::string demoAllLeaguesRecordFile(const DemoOptions& o, const GeneratedPacket& packet, const GeneratedPacket* open)
{
    std::vector<RecordTables> leagues = {recordTablesOf(packet, o.alias)};
    if (open)
        leagues.push_back(recordTablesOf(*open, demoOpenLeagueAlias(o)));
    return recordFileText(allLeaguesRecordTables(leagues));
}

// The batters of a club whose roster is the generated league's: the first of
// its own under contract, as many as the owner's roster holds active beside
// his staff, are active with a starting assignment, each may field the
// position of his pool (an outfielder any of the outfield's), and the split
// plans and the daily plans of the first six days are lineups of them: the
// right-handed batters come first against left-handers, the others against
// right-handers. A position no active batter's pool covers goes to the first
// one left, who is given leave to play it.
static void fillClubLineups(LeagueData& d, int t)
{
    const int B = d.brLimit;
    const size_t most = static_cast<size_t>(ManagerSlots::kActiveRoster - (ManagerSlots::kLongTermReserve + 1));
    std::vector<int> active;
    for (int s = 0; s <= B; ++s) {
        const std::string name = d.gBatterName.get(t, s);
        const bool plays = !name.empty() && name != kOpenSlotName && d.gBatterContract.get(t, 0, s) > 0 &&
                           active.size() < most;
        if (plays)
            active.push_back(s);
        d.gRosterBatterActive.set(s, plays ? 1 : 0);
        d.gRosterBatterStart.set(s, plays ? 0 : 1);
        const int pool = name.empty() || name == kOpenSlotName ? 0 : d.gBatterPool.get(t, s);
        std::string digits;
        for (int pos = 2; pos <= 9; ++pos) {
            const bool ok = (pool >= 6 && pool <= 10 && pos == pool - 4) || (pool == 11 && pos >= 7);
            d.gBatterPosPermit.set(s, pos, ok ? 1 : 0);
            if (ok)
                digits += static_cast<char>('0' + pos);
        }
        d.gBatterSubText.set(s, digits);
    }

    const bool dh = d.gDesignatedHitter != "N";
    // the batting order by position (10 the designated hitter)
    const std::vector<int> order = dh ? std::vector<int>{8, 6, 3, 5, 10, 7, 9, 2, 4}
                                      : std::vector<int>{8, 6, 3, 5, 7, 9, 2, 4};
    // the slot playing each position (-1 none), the right-handed batters
    // taken first or last
    const auto lineup = [&](bool rightHandedFirst) {
        std::vector<int> batters;
        for (bool right : {rightHandedFirst, !rightHandedFirst})
            for (int s : active)
                if ((d.gBatterBats.get(t, s) == "R") == right)
                    batters.push_back(s);
        std::array<int, 11> at{};
        at.fill(-1);
        std::vector<bool> taken(batters.size(), false);
        const auto take = [&](int pos, bool permitted) {
            for (size_t i = 0; i < batters.size() && at[static_cast<size_t>(pos)] < 0; ++i)
                if (!taken[i] && (!permitted || d.gBatterPosPermit.get(batters[i], pos) == 1)) {
                    taken[i] = true;
                    at[static_cast<size_t>(pos)] = batters[i];
                }
        };
        for (int pos : {2, 6, 4, 5, 3, 8, 7, 9})
            take(pos, true);
        for (int pos : {2, 6, 4, 5, 3, 8, 7, 9})
            if (at[static_cast<size_t>(pos)] < 0) {
                take(pos, false);
                const int s = at[static_cast<size_t>(pos)];
                if (s >= 0) {
                    d.gBatterPosPermit.set(s, pos, 1);
                    std::string digits;
                    for (int p = 2; p <= 9; ++p)
                        if (d.gBatterPosPermit.get(s, p) == 1)
                            digits += static_cast<char>('0' + p);
                    d.gBatterSubText.set(s, digits);
                }
            }
        if (dh)
            take(10, false);
        return at;
    };
    const std::array<int, 11> versusLeft = lineup(true), versusRight = lineup(false);
    const auto write = [&](const std::array<int, 11>& at, auto&& set) {
        for (int o = 1; o <= 9; ++o) {
            const bool batting = static_cast<size_t>(o) <= order.size();
            const int pos = batting ? order[static_cast<size_t>(o - 1)] : -1;
            set(o, batting ? at[static_cast<size_t>(pos)] : -1, pos);
        }
    };
    d.gLineupPlanMode = 1;
    for (int c = 1; c <= 4; ++c)
        write(c % 2 ? versusLeft : versusRight, [&](int o, int slot, int pos) {
            d.gLineupSlot.set(c, o, slot);
            d.gLineupPos.set(c, o, pos);
        });
    // a row without a plan holds -1 throughout, as the window's closing leaves it
    for (int row = 0; row <= 12; ++row)
        write(row % 3 == 1 ? versusLeft : versusRight, [&](int o, int slot, int pos) {
            d.gLineupPlanSlot.set(row, o, row <= 5 ? slot : -1);
            d.gLineupPlanPos.set(row, o, row <= 5 ? pos : -1);
        });
}

// The owner's settings of a club whose roster is the generated league's, not
// the owner's fixture (fillManagerOwnerArrays): the rotation the club played
// with stays, the bullpen roles go to the first relievers of its staff, and
// only the starters and so many relievers that the staff is as large as the
// owner's are active; the substitution and the platoon of the fixture,
// whose slots this roster need not fill, are left out, and the lineups are
// the club's own (fillClubLineups).
static void fillClubOwnerArrays(LeagueData& d, int t, uint64_t seed, DataFolderOf folder)
{
    const auto rotation = d.gRotation;
    const auto size = d.gRotationSize, next = d.gRotationNext, mode = d.gRotationMode;
    fillManagerOwnerArrays(d, t, seed, folder);
    d.gRotation = rotation;
    d.gRotationSize = size;
    d.gRotationNext = next;
    d.gRotationMode = mode;

    const int depth = std::clamp(d.gRotationSize.get(t), 0, 11);
    std::vector<bool> starter(static_cast<size_t>(d.prLimit) + 1, false);
    for (int i = 1; i <= depth; ++i) {
        const int s = d.gRotation.get(t, i);
        if (s >= 0 && s <= d.prLimit)
            starter[static_cast<size_t>(s)] = true;
    }
    const int staff = ManagerSlots::kLongTermReserve + 1;
    std::vector<int> relievers;
    for (int s = 0; s <= d.prLimit; ++s) {
        const bool starts = starter[static_cast<size_t>(s)];
        const bool relieves = !starts && d.gPitcherName.get(t, s) != kOpenSlotName &&
                              static_cast<int>(relievers.size()) < staff - depth;
        if (relieves)
            relievers.push_back(s);
        d.gRosterPitcherActive.set(s, starts || relieves ? 1 : 0);
        d.gRosterPitcherRole.set(s, starts ? (s % 2 ? 1 : 0) : (relieves ? 2 : 0));
        d.gRosterPitcherTable.set(s, 5, starts ? 1 : 0);
        d.gRosterPitcherStartOk.set(s, starts ? 1 : 0);
        d.gRosterReliefOrder.set(s, relieves ? static_cast<int>(relievers.size()) : 0);
        d.gRosterMinBfpSp.set(s, starts ? 18 : 0);
        d.gRosterMaxBfpSp.set(s, starts ? 36 : 0);
        d.gRosterMinBfpRp.set(s, relieves ? 3 : 0);
        d.gRosterMaxBfpRp.set(s, relieves ? 12 : 0);
        d.gRosterMaxEr.set(s, starts ? 6 : 0);
    }
    const auto role = [&relievers](size_t i) {
        return static_cast<int16_t>(i < relievers.size() ? relievers[i] : 18); // 18: nobody
    };
    d.gCloserSlot = role(0);
    d.gSetUpSlot = role(1);
    d.gMopUpSlot = role(2);

    for (int s = 0; s <= d.brLimit; ++s) {
        clearBatterSubstitution(d, s);
        d.gRosterPlatoon.set(s, 0);
        d.gRosterPlatoonPartner.set(s, 0);
        d.gRosterPlatoonSituation.set(s, 0);
        d.gRosterPlatoonPosition.set(s, 0);
    }
    fillClubLineups(d, t);
}

GeneratedPacket demoCustomPacket(const DemoOptions& o, int simDay)
{
    PacketOptions po;
    po.teams = 16;
    po.seed = o.seed + 16;
    po.myTeam = 1;
    po.folder = {o.size, o.seed};
    po.alias = o.customAlias;
    po.buildList = kDemoBuildList;
    po.simDay = simDay;
    // the owner built it for this season: it has no season before, and no
    // arm of his has yet come in and got nobody out
    po.firstSeason = true;
    po.noOutReliever = false;
    // the rules of the owner's request (its `custom` row, demoCustomSql):
    // challenge mode off, the AI level Competitive
    po.challengeMode = 0;
    po.aiLevel = 1;
    // each club's park is a park record of the data folder, its season the record's
    po.shapeRoster = [folder = po.folder](LeagueData& d) { shapeDemoParks(d, folder); };
    // the owner manages every club of his custom league: each club's block
    // carries settings its roster passes the team rules with, as the owner's
    // own does, and its starters are rested as the owner's are
    po.shapeLeague = [myTeam = po.myTeam](LeagueData& d) {
        for (int t = 1; t <= std::min(d.gNumTeams, kMaxTeams); ++t)
            for (int i = 1; t != myTeam && i <= d.gRotationSize.get(t); ++i) {
                const int s = d.gRotation.get(t, i);
                if (s >= 0 && s <= d.prLimit)
                    d.gPitcherFat.set(t, s, std::max(d.gPitcherFat.get(t, s), 9.0f));
            }
    };
    po.shapeTeam = [&po](LeagueData& d, int team, const SeasonModel&) {
        if (team != po.myTeam)
            fillClubOwnerArrays(d, team, po.seed, po.folder);
    };
    return generatePacket(po);
}

std::string demoOpenLeagueAlias(const DemoOptions& o) { return o.alias + "Open"; }

// The clubs of the open league that the league owns: open to a new owner.
static bool openLeagueOwns(int team) { return team == 4 || team == 13; }

GeneratedPacket demoOpenPacket(const DemoOptions& o)
{
    PacketOptions po;
    po.teams = 16;
    po.seed = o.seed + 32;
    po.myTeam = 1;
    // its rosters keep to the demo league's season boundary, as its charter says
    po.folder = {o.size, o.seed, kDemoSeasonBoundary};
    po.alias = demoOpenLeagueAlias(o);
    po.buildList = kDemoBuildList;
    po.simDay = 20;
    // its season before played as this one is (its open franchises' histories
    // tell it); its first club is no owner's of the demo's (no arm of it is
    // sent in to get nobody out)
    po.previousSeason = true;
    po.noOutReliever = false;
    // each club's park is a park record of the data folder, its season the record's
    po.shapeRoster = [folder = po.folder](LeagueData& d) { shapeDemoParks(d, folder); };
    // an open franchise is handed to its new owner as it stands: its block
    // carries settings its roster passes the team rules with, as an owned
    // club's does, and its starters are rested; no arm of the league is
    // more than fully rested (10.0 is full strength)
    po.shapeLeague = [](LeagueData& d) {
        // its season under way as the demo league's: the calendar's sim
        // events run daily, and the league's phase is the next of them (a
        // phase of sim dates, the one the team rules hold in)
        const std::vector<std::string> texts = simEventTexts(0);
        for (int i = 1; i <= 40; ++i)
            d.gCalendarEvent.set(i, texts[static_cast<size_t>(i - 1)]);
        d.gLeagueSetting.set(1, texts[0]);
        for (int t = 1; t <= std::min(d.gNumTeams, kMaxTeams); ++t) {
            for (int s = 0; s <= d.prLimit; ++s)
                d.gPitcherFat.set(t, s, std::clamp(d.gPitcherFat.get(t, s), 0.0f, 10.0f));
            for (int i = 1; openLeagueOwns(t) && i <= d.gRotationSize.get(t); ++i) {
                const int s = d.gRotation.get(t, i);
                if (s >= 0 && s <= d.prLimit)
                    d.gPitcherFat.set(t, s, std::max(d.gPitcherFat.get(t, s), 9.0f));
            }
        }
    };
    po.shapeTeam = [&po](LeagueData& d, int team, const SeasonModel&) {
        if (openLeagueOwns(team))
            fillClubOwnerArrays(d, team, po.seed, po.folder);
    };
    return generatePacket(po);
}

std::string demoOpenSql(const DemoOptions& o, const GeneratedPacket& packet, const std::string& zipBytes)
{
    const LeagueData& d = packet.league;
    const std::string alias = sqlLiteral(demoOpenLeagueAlias(o));
    std::ostringstream s;
    s << "-- A second hosted league, " << demoOpenLeagueAlias(o)
      << ": public, not joined by the demo owner, two of its franchises open.\n";
    s << "DELETE FROM `league` WHERE `lgnm` = " << alias << ";\n";
    s << "INSERT INTO `league` (`lgnm`,`ai_level`,`status`,`days`,`draft`,`aux`,`sched`,`p_ros`,`b_ros`,`sd`,`tdp`,"
         "`dh`,`car`,`divs`,`tms`,`is_private`,`unlock_code`) VALUES ("
      << alias << ",'2','Season in progress','Daily','Standard','Traditional','Standard 162','" << d.prLimit + 1
      << "','" << d.brLimit + 1 << "','N','Day 120','N','N','2','" << d.gNumTeams << "',0,'');\n";
    // its franchises: the league's own two open (a new owner keeps the city
    // and names the nickname), every other one a fictional owner's (none of
    // them a database user), each with its franchise password of the
    // league's packet (the installer's import checks the owner's against it)
    s << "DELETE FROM `property` WHERE `alias` = " << alias << ";\n";
    for (int t = 1; t <= d.gNumTeams; ++t) {
        const std::string team = d.gTeamName.get(t);
        const long owner = openLeagueOwns(t) ? 0 : 5300 + t;
        std::string park = d.gTeamPark.get(t);
        park = park.substr(0, park.find(','));
        s << "INSERT INTO `property` (`userid`,`lgid`,`lg`,`alias`,`tm`,`pass`,`tmname`,`tmlong`,`loc`,`park`,"
             "`prefix`,`suffix`) VALUES ("
          << owner << ",3," << alias << "," << alias << "," << t << ","
          << sqlLiteral(packet.passwords[static_cast<size_t>(t)]) << "," << sqlLiteral(team) << ","
          << sqlLiteral(team) << "," << sqlLiteral(t <= d.gNumTeams / 2 ? "East" : "West") << ","
          << sqlLiteral(park) << "," << sqlLiteral(cityOf(team)) << ","
          << sqlLiteral(owner == 0 ? std::string() : nickOf(team)) << ");\n";
    }
    s << "DELETE FROM `orphans` WHERE `lg` = " << alias << ";\n";
    const std::vector<FolderSeason>& seasons = folderSeasons(o.size, o.seed);
    for (int t = 1; t <= d.gNumTeams; ++t) {
        if (!openLeagueOwns(t))
            continue;
        const FranchiseProfile p = franchiseProfile(d, t, seasons);
        s << "INSERT INTO `orphans` (`lg`,`tm`,`batters`,`pitchers`,`park`,`pedigree`) VALUES (" << alias << "," << t
          << "," << sqlLiteral(p.batters) << "," << sqlLiteral(p.pitchers) << "," << sqlLiteral(p.park) << ","
          << sqlLiteral(p.pedigree) << ");\n";
    }
    // the champion banner of its last season (its season before was played)
    s << "DELETE FROM `banners` WHERE `lgflag` = " << alias << ";\n";
    if (packet.season && packet.season->previous && packet.season->previous->champion > 0)
        s << "INSERT INTO `banners` (`lgflag`,`txt`) VALUES (" << alias << ","
          << sqlLiteral(std::to_string(packet.season->previous->season.season) + ":" +
                        d.gTeamName.get(packet.season->previous->champion))
          << ");\n";
    // its result set, as the league's host leaves it
    s << "DELETE FROM `blobs` WHERE `lg` = " << alias << ";\n";
    s << "INSERT INTO `blobs` (`username`,`tm`,`lg`,`typ`,`rFlag`,`name1`,`data1`,`created_at`) VALUES (NULL,NULL,"
      << alias << ",'Z','0'," << sqlLiteral(packet.fileName) << "," << sqlHexLiteral(zipBytes) << ",NOW());\n";
    return s.str();
}

std::string demoCustomSql(const DemoOptions& o, const GeneratedPacket& packet, const std::string& zipBytes)
{
    const LeagueData& d = packet.league;
    const std::string alias = sqlLiteral(o.customAlias);
    const std::string league = sqlLiteral(demoCustomLeagueName(o));
    std::ostringstream s;
    s << "-- The demo owner's custom league " << o.customAlias << ", built and waiting for its next event.\n";
    s << "DELETE FROM `league` WHERE `lgnm` = " << alias << ";\n";
    s << "INSERT INTO `league` (`lgnm`,`status`,`tms`,`dh`,`is_private`) VALUES (" << alias << ",'Active','"
      << d.gNumTeams << "','N',1);\n";
    // the league's row as the host records it: its franchise and request name it
    s << "SET @built := LAST_INSERT_ID();\n";
    s << "DELETE FROM `property` WHERE `alias` = " << alias << ";\n";
    s << "INSERT INTO `property` (`userid`,`lgid`,`lg`,`alias`,`tm`,`pass`,`tmname`,`tmlong`,`updated_by_host`,"
         "`custom_league`) VALUES ("
      << o.userId << ",@built," << league << "," << alias << ",1," << sqlLiteral(packet.ownerPassword) << ","
      << sqlLiteral(d.gTeamName.get(1)) << "," << sqlLiteral(d.gTeamName.get(1)) << ",'custom-host',1);\n";
    s << "DELETE FROM `custom` WHERE `lg_alias` = " << alias << ";\n";
    s << "INSERT INTO `custom` (`userid`,`username`,`pass_code`,`action`,`league`,`lg_alias`,`message`,`status`,"
         "`sess_code`,`install_code`,`env_lg`,`env_yr`,`dh`,`challenge`,`ai`,`my_team`,`built_lgid`) VALUES ("
      << o.userId << "," << sqlLiteral(o.user) << ",'4242','Completed'," << league << "," << alias << ","
      << sqlLiteral(d.gPacketId) << ",'Active','X','demo',1,1930,'N'," << d.gLeagueStructure.get(5, 7) << ","
      << d.gLeagueStructure.get(5, 8) << ",1,@built);\n";
    s << "DELETE FROM `blobs` WHERE `lg` = " << alias << ";\n";
    s << "INSERT INTO `blobs` (`username`,`tm`,`lg`,`typ`,`rFlag`,`name1`,`data1`,`created_at`) VALUES (NULL,NULL,"
      << alias << ",'Z','0'," << sqlLiteral(packet.fileName) << "," << sqlHexLiteral(zipBytes) << ",NOW());\n";
    return s.str();
}

// The custom-built teams of the demo's design: slot 1 a team whole (its
// name, the park of a configuration record and 27 players of the data
// folder, every fourth in career mode), slot 7 half built (name, park and the
// batting places); they take the places of those slots' team seasons.
static void addDemoCustomTeams(const DemoOptions& o, LeagueDesign& d)
{
    if (gCityTable.ubound() < 67)
        programTablesFill();
    if (gDesignerBuffer.empty())
        gDesignerBuffer.assign(50, ' ');
    const std::vector<IndexedPlayer>& players = indexedPlayers(o.size, o.seed);
    const std::vector<FolderPark>& parks = folderParks(o.size, o.seed);
    auto parkText = [&parks](size_t i) {
        if (parks.empty())
            return std::string();
        const FolderPark& p = parks[i % parks.size()];
        return zeroPadded(p.year, 4) + "," + fieldOfText(gHistLeague.value(p.league), 1, '|') + "," +
               fieldOfText(gCityTable.value(p.city), 1, '|') + "," + std::to_string(p.city) + "," + p.name + ",";
    };
    std::vector<bool> used(players.size());
    auto roster = [&](int places) {
        SlotRoster r;
        int careers = 0;
        for (int place = 1; place <= places; ++place)
            for (size_t i = 0; i < players.size(); ++i) {
                const IndexedPlayer& p = players[i];
                if (used[i] || p.seasonIds.empty() || !rosterPlaceTakes(place, p.pools[0]))
                    continue;
                used[i] = true;
                r[static_cast<size_t>(place - 1)] = rosterText(p.first, p.last, ++careers % 4 == 0 && p.pools[0] != 12,
                                                               poolCodeOf(p.pools[0]), p.seasonIds.front());
                break;
            }
        return slotRosterJoined(r);
    };
    d.slotTeamName[1] = "Ft Ellis Pilots";
    d.slotPark[1] = parkText(0);
    d.slotRoster[1] = roster(kRosterEntries);
    d.slotTeamName[7] = "Harbor Lights";
    d.slotPark[7] = parkText(parks.size() / 2);
    d.slotRoster[7] = roster(kBattingPlaces);
    d.slots4x6[0] = d.slotTeamName[1];
    d.slots4x6[6] = d.slotTeamName[7];
}

bool takeDataFolder(const fs::path& from, const fs::path& to, std::string* error)
{
    auto fail = [&](const std::string& why) {
        if (error)
            *error = why;
        return false;
    };
    std::error_code ec;
    if (!fs::is_regular_file(from / "dat" / "db1_struct.db", ec))
        return fail(from.string() + " holds no generated data folder");
    constexpr uintmax_t kLinkedFrom = 1 << 20; // bytes: smaller files are copied
    for (auto it = fs::recursive_directory_iterator(from, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const fs::path target = to / fs::relative(it->path(), from, ec);
        if (it->is_directory(ec)) {
            fs::create_directories(target, ec);
            if (ec)
                return fail("cannot make " + target.string() + ": " + ec.message());
            continue;
        }
        const std::string name = it->path().filename().string();
        const bool copy = name == "id_structure.db" || name == "rankings.db" || it->file_size(ec) < kLinkedFrom;
        // a file there already is replaced, never written through
        fs::remove(target, ec);
        ec.clear();
        if (!copy)
            fs::create_hard_link(it->path(), target, ec);
        if (copy || ec) {
            ec.clear();
            fs::copy_file(it->path(), target, ec);
        }
        if (ec)
            return fail("cannot put " + target.string() + ": " + ec.message());
    }
    if (ec)
        return fail("cannot read " + from.string() + ": " + ec.message());
    return true;
}

// What a packet's season was asked for and did not give (SeasonModel::
// missed: the clubs' 162 games, a game's shape, the owner's reliever of the
// game without an out), "; "-joined; empty when it gave all of it.
static std::string missedOf(const GeneratedPacket& g)
{
    std::string out;
    if (g.season)
        for (const std::string& m : g.season->missed)
            out += (out.empty() ? "" : "; ") + m;
    return out;
}

bool generateDemo(const DemoOptions& o, DemoSummary* summary, std::string* error)
{
    auto fail = [&](const std::string& why) {
        if (error)
            *error = why;
        return false;
    };
    // a league whose season did not come out as asked is no demo: the generator says what it missed
    const auto played = [&](const GeneratedPacket& g, const std::string& league) {
        const std::string missed = missedOf(g);
        if (!missed.empty() && error)
            *error = "the season of " + league + " (set " + g.league.gPacketId + ") did not give " + missed;
        return missed.empty();
    };
    if (o.folder.empty())
        return fail("no folder given");
    if (o.alias.empty() || o.alias.find_first_of(".\\/: ") != std::string::npos)
        return fail("the alias is one plain folder name without '.'");
    if (o.myTeam < 1 || o.myTeam > 24)
        return fail("the owner's team is 1..24");
    if (o.day < 1 || o.day >= kScheduleDays)
        return fail("the sim day is 1..210");

    std::error_code ec;
    const fs::path data = o.folder / "data";
    const fs::path league = data / "Leagues" / o.alias;
    const fs::path packets = o.folder / "packets";
    fs::create_directories(league, ec);
    fs::create_directories(packets, ec);
    if (ec)
        return fail("cannot make " + league.string() + ": " + ec.message());

    DataFolderOptions df;
    df.folder = data;
    df.size = o.size;
    df.seed = o.seed;
    df.photos = o.photos;
    DemoSummary local;
    DemoSummary& sum = summary ? *summary : local;
    if (o.dataFrom.empty() ? !generateDataFolder(df, &sum.dataFolder, error) : !takeDataFolder(o.dataFrom, data, error))
        return false;
    // the league designer opens on a whole design of the folder's team seasons
    if (!writeDemoLeagueDesign(data, [&o](LeagueDesign& d) { addDemoCustomTeams(o, d); }, error))
        return false;
    // the pictures of the demo league and of the open league the owner may join
    std::vector<std::string> pictured{o.alias};
    if (o.openLeague)
        pictured.push_back(demoOpenLeagueAlias(o));
    if (!drawBanners(data / "portal", error) || !drawPortalPictures(data / "portal", pictured, error))
        return false;
    if (!o.assets.empty() && !writeProgramFolder(o.assets, o.folder / "program", error))
        return false;

    // the server's archive holds the set before the current one (on the first day none)
    std::unique_ptr<GeneratedPacket> earlier;
    if (o.day > 1) {
        earlier = std::make_unique<GeneratedPacket>(demoPacket(o, o.day - 1));
        if (!played(*earlier, o.alias))
            return false;
    }
    auto current = std::make_unique<GeneratedPacket>(demoPacket(o, o.day));
    auto newer = std::make_unique<GeneratedPacket>(demoPacket(o, o.day + 1));
    if (!played(*current, o.alias) || !played(*newer, o.alias))
        return false;
    if (!renameReportsPlayers(data, current->league, o.myTeam, error))
        return false;
    // each set's members carry the times of the sim events that made their files
    const std::vector<std::time_t> earlierTimes =
        earlier ? memberTimes(*earlier, setMadeAt(o, o.day - 1), nullptr, {}) : std::vector<std::time_t>{};
    const std::vector<std::time_t> currentTimes =
        memberTimes(*current, setMadeAt(o, o.day), earlier.get(), earlierTimes);
    const std::vector<std::time_t> newerTimes = memberTimes(*newer, setMadeAt(o, o.day + 1), current.get(), currentTimes);
    if (!writeZipArchive(packets / current->fileName, current->members, error, currentTimes) ||
        !writeZipArchive(packets / newer->fileName, newer->members, error, newerTimes))
        return false;
    // the league as installed: its current packet waits in the league folder
    for (const auto& e : fs::directory_iterator(league, ec))
        if (e.path().extension() == ".zip")
            fs::remove(e.path(), ec);
    fs::copy_file(packets / current->fileName, league / current->fileName, fs::copy_options::overwrite_existing, ec);
    if (ec)
        return fail("cannot copy the packet into " + league.string() + ": " + ec.message());

    // the owner's draft card, as the manager controls last saved it (a card
    // the owner already has is left alone), and the archived draft results
    const fs::path card = league / (team8(current->league.gMyTeamName) + ".dra");
    const bool writeCard = o.ownerHoldsTeam && !fs::exists(card, ec);
    if (!writeDemoDraftFiles(league, current->league, o.seed, writeCard, error))
        return false;
    if (!writeArchivedBoxScores(o, *current, league, error))
        return false;

    // the league's single-season records, as if fetched once
    if (!writeBytes(league / "LG_PERF.DB", demoRecordFile(o, *current), error))
        return false;

    // the owner's league settings: printable reports of the owner's team with every set,
    // and the owner's games of each session kept in the replay archive
    if (!fs::exists(league / "settings.hlx", ec) &&
        !writeBytes(league / "settings.hlx", "[PRINTABLES]=1 - Yes (My Reports Only)\r\n[ARCHREPLAY]=1 - Yes\r\n",
                    error))
        return false;

    std::string newerZip;
    if (!readBytes(packets / newer->fileName, newerZip))
        return fail("cannot read " + (packets / newer->fileName).string());
    // the server's archive: the set before the current one, and the current one
    std::vector<ArchivedSet> archive;
    for (const GeneratedPacket* g : std::initializer_list<const GeneratedPacket*>{earlier.get(), current.get()}) {
        if (!g)
            continue;
        const fs::path zip = packets / ("archive_" + g->fileName);
        ArchivedSet a;
        a.packetName = g->fileName;
        a.boxName = boxArchiveName(g->league.gPacketId).substr(8); // the file name, after "Archive\\"
        for (const auto& [name, bytes] : g->members)
            if (name == "Boxscore.csv")
                a.boxBytes = bytes;
        if (!writeZipArchive(zip, g->members, error, g == earlier.get() ? earlierTimes : currentTimes) ||
            !readBytes(zip, a.packetBytes))
            return fail("cannot write the archived set " + zip.string());
        fs::remove(zip, ec);
        archive.push_back(std::move(a));
    }
    // the hosted league the owner may join: made before the server's rows,
    // whose records of all leagues hold its marks beside the demo league's
    std::unique_ptr<GeneratedPacket> open;
    if (o.openLeague) {
        open = std::make_unique<GeneratedPacket>(demoOpenPacket(o));
        if (!played(*open, demoOpenLeagueAlias(o)))
            return false;
    }
    // the records of all leagues, as if fetched once, are the server's row
    const std::string allRecords = demoAllLeaguesRecordFile(o, *current, open.get());
    fs::remove(data / "dat" / "leaders.db", ec); // the data folder's own, never written through a link
    ec.clear();
    if (!writeBytes(data / "dat" / "leaders.db", allRecords, error))
        return false;
    std::string sql = demoServerSql(o, *current, *newer, newerZip, archive, allRecords);
    if (!o.customAlias.empty() && o.customAlias != o.alias) {
        // the owner's custom league, installed beside the demo league
        const GeneratedPacket custom = demoCustomPacket(o);
        if (!played(custom, o.customAlias))
            return false;
        const fs::path folder = data / "Leagues" / o.customAlias;
        fs::create_directories(folder, ec);
        std::string zip;
        if (ec || !writeZipArchive(folder / custom.fileName, custom.members, error) ||
            !readBytes(folder / custom.fileName, zip))
            return fail("cannot write the custom league into " + folder.string());
        sql += demoCustomSql(o, custom, zip);
    }
    if (open) {
        // the hosted league the owner may join: only its rows, on the server
        const fs::path zipFile = packets / ("open_" + open->fileName);
        std::string zip;
        if (!writeZipArchive(zipFile, open->members, error) || !readBytes(zipFile, zip))
            return fail("cannot write the open league's result set " + zipFile.string());
        fs::remove(zipFile, ec);
        sql += demoOpenSql(o, *open, zip);
    }
    if (!writeBytes(o.folder / "demo.sql", sql, error))
        return false;
    std::ostringstream account;
    account << "username=" << o.user << "\nuserid=" << o.userId << "\nemail=" << o.email << "\nalias=" << o.alias
            << "\nteam=" << o.myTeam << "\n";
    if (!writeBytes(o.folder / "demo-account", account.str(), error))
        return false;
    if (!writeDemoUpdate(o.folder, error))
        return false;

    if (current->season)
        sum.notes = current->season->givenUp;
    sum.currentSet = current->league.gPacketId;
    sum.newerSet = newer->league.gPacketId;
    sum.currentPacket = current->fileName;
    sum.newerPacket = newer->fileName;
    sum.teamName = current->league.gTeamName.get(o.myTeam);
    sum.teamPassword = current->ownerPassword;
    sum.teamNames.assign(1, std::string());
    for (int t = 1; t <= current->league.gNumTeams; ++t)
        sum.teamNames.push_back(current->league.gTeamName.get(t));
    return true;
}

} // namespace datagen
