#pragma once
// The demo league: everything a person needs to see the client working on a
// league in full, made from one seed.
//
// generateDemo writes into one folder:
//   data/                 a data folder (the full player database by default),
//                         generated or taken from one (DemoOptions::dataFrom)
//   data/Leagues/<alias>/ the demo league as the league installer leaves it:
//                         its current result packet, imported when the league
//                         is first opened
//   data/portal/          the launcher's banner pictures (already fetched)
//   packets/              the current packet and the next one, which the
//                         league server offers as newer results
//   demo.sql              the league server's rows: the owner's account, the
//                         league and its 24 franchises, the profiles of the
//                         open ones, result stamps, the newer packet, the
//                         archive of earlier sets, the champion banner, the league wire
//                         (of the league's last sim day: the newer set's day and standings),
//                         a second hosted league the owner may join (openLeague),
//                         and (server-wide) portal banners, lobby chat, the
//                         day's message and the published builds
//   program/              with DemoOptions::assets, a program folder: a copy of
//                         the program's own pictures and the class-level
//                         badges of the Manager's Desk ("Graphics\CL*.BMP")
//   demo-account          the owner's account ("name=value" lines; no password:
//                         the load makes the database user and its password)
//   update/, update-signing.pub, update-signing.key
//                         a signed update (updatesign.h: writeDemoUpdate) and
//                         the key pair made for it
//
// Every player, team, city and owner is fictional.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "datafolder.h"
#include "packet.h"

namespace datagen {

struct DemoOptions {
    std::filesystem::path folder;
    DataFolderSize size = DataFolderSize::Full;
    bool photos = true;
    uint64_t seed = 2027;
    std::string alias = "Heritage";  // league folder name and server key
    std::string user = "demo_owner"; // the owner's account (database user)
    long userId = 5001;
    std::string email = "demo.owner@example.com";
    int myTeam = 1;
    int day = 96;                    // sim day of the current result set; the newer one is day + 1
    // Rows that are the whole server's rather than the league's (published
    // builds, portal banners, the day's message, lobby chat). A test that shares the
    // server with other tests leaves them out.
    bool serverWideRows = true;
    // Without the server-wide rows, still the lobby message that carries a
    // picture (the chat window's attachment and its viewer).
    bool lobbyAttachment = false;
    // False for a league the owner has still to join: every franchise the
    // other owners do not hold is open, the owner's team included.
    bool ownerHoldsTeam = true;
    // A small custom league of the owner beside the demo league (empty: none):
    // 16 teams in data/Leagues/<customAlias>/ with its first packet, and on the
    // server its build request row in the ready state, the owner's franchise
    // and the packet as the league's result set, as the custom host leaves a
    // built league.
    // Its name sorts after the demo league's, so that the launcher (which
    // lists the installed leagues by name) opens on the demo league.
    std::string customAlias = "MyCustom";
    // A second hosted league beside the demo league, public and not joined
    // by the owner (its alias the demo league's + "Open"): 16 clubs, two of
    // them the league's own and open to a new owner (their profiles beside
    // them), the others held by fictional owners, and its result set. The
    // join window lists it and its open franchises (the owner's own league
    // is installed, so the window leaves it out). False: none.
    bool openLeague = true;
    // The program's own pictures (the source tree's "assets"): copied into
    // program/ with the badges drawn beside them; empty for no program folder.
    std::filesystem::path assets;
    // A data folder generated already for the same size, seed and photos
    // (generateDataFolder): data/ takes its files instead of generating them
    // (takeDataFolder), and nothing is written into it. Empty: data/ is
    // generated.
    std::filesystem::path dataFrom;
};

// The class-level badges of the Manager's Desk, by file name.
extern const char* const kClassLevelPictures[10];

struct DemoSummary {
    DataFolderSummary dataFolder;
    std::string currentSet;     // "2027.96"
    std::string newerSet;       // "2027.97"
    std::string currentPacket;  // file name of the current packet
    std::string newerPacket;
    std::string teamName;       // the owner's team
    std::string teamPassword;   // the owner's franchise password (league rows only)
    std::vector<std::string> teamNames; // 1..24 (index 0 empty)
    // what the demo league's seasons gave up openly (SeasonModel::givenUp),
    // for the generator to tell beside its result
    std::vector<std::string> notes;
};

// The season year of every demo set.
inline constexpr int kDemoSeason = 2027;
// The demo league's season boundary (its charter's "Absolute Season
// Boundary"): no player of its rosters plays in a season after it.
inline constexpr int kDemoSeasonBoundary = 2010;
// The module builds the demo publishes and the demo's key store records.
inline constexpr const char* kDemoBuildList = "v7_dat=1:v7_pho=1:v7_xgr=1:v7_log=1:v7_skn=1:v7_app=1";
// The major version under which the league server publishes builds.
inline constexpr int kDemoMajorVersion = 2027;

// The demo packet of a sim day: the generated league of the seed with its
// result-set id, sim date and file name set to that day, and members of the
// day (box scores in the box score list's layout, replays, news).
GeneratedPacket demoPacket(const DemoOptions& options, int day);

// The league news the set of `day` carries (its League_News.txt): the
// postings of that set and of the three before it, made from the packet's
// season (played at least to `day`), the tips and the birthdays.
std::string demoNews(const DemoOptions& options, const GeneratedPacket& packet, int day);

// The league server's rows for the demo (statements separated by ";\n").
// `newer` is the packet the server offers; `current` the one the owner has.
// `archive` holds the season's earlier sets the server keeps (the current one
// among them): packet file name and bytes, box score set name and bytes.
struct ArchivedSet {
    std::string packetName, packetBytes, boxName, boxBytes;
};
// With the server-wide rows, `allLeaguesRecords` is the records of all the
// hosted leagues (demoAllLeaguesRecordFile; empty: the demo league's alone).
std::string demoServerSql(const DemoOptions& options, const GeneratedPacket& current, const GeneratedPacket& newer,
                          const std::string& newerZipBytes, const std::vector<ArchivedSet>& archive = {},
                          const std::string& allLeaguesRecords = {});

// The profile row of an open franchise as the server keeps it: featured
// batters and pitchers ("rank:seasons left:season:database id:photo id"
// entries joined by "|"), the home park ("name,season,league index,city
// index,park record") and the pedigree (this season's and seven earlier
// won-loss records, then the adoption incentive, joined by "|"). The featured
// players are player-seasons of the data folder (`seasons`, folderSeasons of
// datafolder.h) whose pools are batters' and pitchers' respectively, each with
// its own season and its player's own pool rank.
struct FranchiseProfile {
    std::string batters, pitchers, park, pedigree;
};
FranchiseProfile franchiseProfile(const LeagueData& league, int team, const std::vector<FolderSeason>& seasons);

// The custom league's packet (its set of sim day 20, or of a later day: the
// same league, its season played on to that day, as the custom host makes the
// result set of an event) and its server rows (statements separated by ";\n").
GeneratedPacket demoCustomPacket(const DemoOptions& options, int simDay = 20);
std::string demoCustomSql(const DemoOptions& options, const GeneratedPacket& packet, const std::string& zipBytes);
// The second hosted league (DemoOptions::openLeague): its alias, its packet
// and its server rows (statements separated by ";\n").
std::string demoOpenLeagueAlias(const DemoOptions& options);
GeneratedPacket demoOpenPacket(const DemoOptions& options);
std::string demoOpenSql(const DemoOptions& options, const GeneratedPacket& packet, const std::string& zipBytes);
// Gives each of d's clubs (d.gNumTeams) a park of the folder's records, each
// of a name of its own (the names one park went by in its years count as
// one), with a picture of the season the record is of; the clubs' cities are
// their parks'.
void shapeDemoParks(LeagueData& d, const DataFolderOf& folder);
// The server-side name of the demo owner's custom league: "Custom_" + user + "-01".
std::string demoCustomLeagueName(const DemoOptions& options);

// The league's single-season records ("LG_PERF.DB"): the marks of its last
// whole season, the season before the packet's, as its games counted them
// (records.h: playedSeasonRecordTables); every slot empty for a packet whose
// season before was not played.
std::string demoRecordFile(const DemoOptions& options, const GeneratedPacket& packet);
// The records of all the hosted leagues ("dat\\leaders.db", the server's
// row of them): the demo league's marks and, given its packet, the open
// league's (records.h: allLeaguesRecordTables), each category's twenty best
// of both; the owner's custom league, built this season, has none yet.
std::string demoAllLeaguesRecordFile(const DemoOptions& options, const GeneratedPacket& packet,
                                     const GeneratedPacket* open = nullptr);

// An SQL text literal: quoted, with quotes, backslashes and control bytes escaped.
std::string sqlLiteral(const std::string& text);
// An SQL hexadecimal literal of bytes (0x... or '' when empty).
std::string sqlHexLiteral(const std::string& bytes);

// Puts the generated data folder `from` into the data folder `to` without
// writing into `from`: its large files are hard links (copies when `to` is on
// another file system), the small ones copies, and so are the two the program
// opens without sharing (a lock on a hard link holds every link of the file).
// A file the program rewrites is replaced by renaming, which leaves the links
// alone. False with a reason in *error when `from` holds no data folder or a
// file cannot be put.
bool takeDataFolder(const std::filesystem::path& from, const std::filesystem::path& to, std::string* error);

// Writes the whole demo; false with a reason in *error when it cannot.
bool generateDemo(const DemoOptions& options, DemoSummary* summary, std::string* error);

} // namespace datagen
