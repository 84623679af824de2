#pragma once
// Result packets as the league server makes them: a zip archive named
// "<season>_<day>_<alias>.zip" holding the league cluster "cluster.orf" of a
// generated league, the box score list "Boxscore.csv", the draft results
// "DraftRes.dra" and "Draftresult.txt", the session's replays
// "Last_GameSession_Replays.txt" and the league news. The same options give
// the same packet. Faulty variants serve the tests of the import.
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "datafolder.h"
#include "season_injury.h"
#include "leaguedata/leaguearrays.h"

namespace datagen {

enum class PacketFault {
    None,
    WrongTag,      // the cluster's last line is not the integrity tag
    Truncated,     // the cluster stops halfway
    ZipSlip,       // one member is named "../" + a file outside the league folder
    TooManyTeams,  // the header says 25 teams
};

struct SeasonModel;

// (an option that changes the packet joins packetOptionsKey)
struct PacketOptions {
    int teams = 24;
    int brLimit = 21;
    int prLimit = 17;
    int rotation = 5;      // every team's rotation size, 3..11
    uint64_t seed = 1;
    int myTeam = 1;        // the team whose block carries the owner's password
    DataFolderOf folder = {}; // the data folder the league plays on (its players are the teams')
    std::string alias = "Alpha";
    // The sim day of the set (0: drawn from the seed) and the days the
    // owner's club plays its showcase double-header (season_model.h).
    int simDay = 0;
    int showcaseFirst = 0, showcaseLast = -1;
    int levelOnDay = 0; // one club level with its division's leader on that day (0: none)
    // the players the season is to lose, each in a game he plays (season_injury.h)
    std::vector<SeasonInjury> injuries;
    // the day the rows' roster moves are dated up to (season_play.h; 0: none)
    int movesDay = 0;
    bool gamesHurt = false; // the games hurt players (season_play.h)
    // the previous season played as the current one is (league_model.h)
    bool previousSeason = false;
    // a league in its first season: no previous season (league_model.h)
    bool firstSeason = false;
    // the owner's reliever of the one game without an out (season_play.h)
    bool noOutReliever = true;
    // The build list of header row 4 (six "module=build" items).
    std::string buildList = "v7_dat=1:v7_pho=1:v7_xgr=1:v7_log=1:v7_skn=1:v7_app=1";
    bool archiveReplays = true; // entry 23 of gLeagueInfo allows archiving
    // Seeds in record order and a few traded picks (draftdata.h) in place of
    // picks held at random.
    bool draftPicks = false;
    // "DraftRes.dra" of a whole draft (a card block per team, the owner's
    // among them) and its pick list "Draftresult.txt", in place of a stub the
    // import does not take.
    bool draftResults = false;
    // The owner's daily row ManagerSlots::kUnfinishedDailyRow left unfinished.
    bool unfinishedDailyRow = false;
    // The league's rules as its request named them: challenge mode (each
    // owner manages only the own team: league structure cell (5,7)) and the
    // AI level of the computer-managed clubs, 0 to 3 (cell (5,8)). A value of
    // -1 leaves the cell as the league's draws made it. The cells are set
    // after every draw, so nothing else of the league moves.
    int challengeMode = -1;
    int aiLevel = -1;
    PacketFault fault = PacketFault::None;
    // Last touches of the caller: to the rosters before the season is
    // played, to the league-wide values before the cluster is written, and to
    // each team's block (its owner values) just before that block is written,
    // with the season as it was played.
    std::function<void(LeagueData&)> shapeRoster;
    std::function<void(LeagueData&)> shapeLeague;
    std::function<void(LeagueData&, int team, const SeasonModel& season)> shapeTeam;
};

using PacketMembers = std::vector<std::pair<std::string, std::string>>; // name, bytes

struct GeneratedPacket {
    // The league arrays an import of the packet leaves: every team's values,
    // and in the arrays without a team index the owner's (myTeam) block.
    LeagueData league;
    std::vector<std::string> passwords; // the league password of each team, index 1..teams
    std::string ownerPassword;          // passwords[myTeam]
    std::string cluster;                // the bytes of cluster.orf
    std::string fileName;               // the packet's file name
    PacketMembers members;              // in archive order, cluster.orf first
    // the season's games as they were played (season_play.h), with every
    // game's lines up to the sim day and the sim day's replay rows
    std::shared_ptr<SeasonModel> season;
};

// The packet for the options (nothing is written).
GeneratedPacket generatePacket(const PacketOptions& options);

// The options as text, the same for the same packet whatever its fault, so
// that a caller may make a packet once and keep it; "" when the caller's
// touches (shapeRoster, shapeLeague, shapeTeam) take part, which no text tells.
std::string packetOptionsKey(const PacketOptions& options);

// Turns a packet made without a fault into the packet of `fault`: the same
// bytes as generatePacket gives for the options with that fault.
void applyPacketFault(GeneratedPacket& g, PacketFault fault);

// Writes a zip archive of the members; false with a reason on failure. Each
// member carries the time its file was made, by the machine's local clock, as
// an archive of the files just written does: madeAt's entry of its place, or
// the moment of writing for a member past madeAt's end (or an entry of 0).
bool writeZipArchive(const std::filesystem::path& file, const PacketMembers& members, std::string* error,
                     const std::vector<std::time_t>& madeAt = {});

// Writes the owner's draft card of the generated league (the card arrays of
// g.league, team8 of its gMyTeamName + ".dra") into the league folder, as the
// manager controls last saved it; the packet itself carries no card. False
// with a reason on failure.
bool writeOwnerDraftCard(const std::filesystem::path& leagueFolder, const GeneratedPacket& g, std::string* error);

// Generates the packet and saves it in the folder under its file name.
bool writePacket(const std::filesystem::path& folder, const PacketOptions& options, GeneratedPacket* out,
                 std::string* error);

} // namespace datagen
