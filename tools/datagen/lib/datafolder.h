#pragma once
// The data folder generator: every file of "dat\" that start-up and the
// windows read (the reference databases in their record layout, the graph
// anchors, the photos), from a seed, with fictional players and statistics
// that are plausible for their era and pool.
//
// Sizes: small (a few hundred players, for tests) and full (23,543 players
// with 125,681 player-seasons, every season 1871-2029, every pool).
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace datagen {

enum class DataFolderSize { Small, Full };

struct DataFolderOptions {
    std::filesystem::path folder; // the data folder; "dat/" is made inside it
    DataFolderSize size = DataFolderSize::Small;
    uint64_t seed = 1;
    std::filesystem::path caFile; // the league server's CA certificate, copied as dat/ca.pem
    bool photos = true;           // draw the player photos (else every player has none)
};

struct DataFolderSummary {
    int32_t players = 0;  // sim ids 1..players
    int32_t seasons = 0;  // player database ids 1..seasons
    int32_t parks = 0;    // park configuration records
    int32_t photos = 0;   // players with a photo
    int firstYear = 0;
    int lastYear = 0;
};

// Writes the data folder; false with a reason in *error when it cannot.
bool generateDataFolder(const DataFolderOptions& options, DataFolderSummary* summary, std::string* error);

// A player-season of the data folder as its files give it: its player (value
// 506 of its record), its season (value 2), its pool (value 508: 1 to 5 the
// pitchers' pools, 6 to 13 the batters') and the player's rank in that pool,
// the pool rank "dat\\rankings.db" holds for him (0 for a pool that has
// none: 5 and 13).
struct FolderSeason {
    int32_t simId = 0;
    int year = 0;
    int pool = 0;
    int poolRank = 0;
};

// The player-seasons of the data folder of the size and seed (index:
// database id - 1), made once per size and seed and kept for the process.
const std::vector<FolderSeason>& folderSeasons(DataFolderSize size, uint64_t seed);

// A player's birth date as every record of his in the data folder of the
// size and seed gives it, found by one of his database ids; all 0 for an id
// the folder does not hold.
struct FolderBirthDate {
    int year = 0, month = 0, day = 0;
};
FolderBirthDate folderBirthDate(DataFolderSize size, uint64_t seed, int32_t dbId);

// The historical team table Teams.csv of the data folder of the size and
// seed (also written into the data folder beside "dat/").
std::string historicalTeamsCsv(DataFolderSize size, uint64_t seed);

// A player of the data folder of a size and seed as its index line
// ("dat\\AT_INDEX.DB") gives him, with his player-seasons ("dat\\id_structure.db").
struct IndexedPlayer {
    int32_t simId = 0;
    std::string last, first;
    int era = 0;                    // 1 to 19, the era of his debut
    int pools[2] = {0, 0};          // his pool numbers; the second 0 for none
    char bats = 'R', throws = 'R';  // batting side ('L', 'R' or 'B' for both) and throwing hand
    int debut = 0;                  // his first season; he plays one season a year from it
    std::vector<int32_t> seasonIds; // his player database ids, ascending (season debut, debut + 1, ...)
    double talent = 0;              // his class against his era's average (about -0.3 to 0.3)
};

// The league-wide rates of an era (1 to 19; another number reads as era 19):
// batting average, home runs per at-bat, walks and strikeouts per plate
// appearance, earned run average. The data folder's seasons are drawn from
// them, and the generated leagues play their games by them.
struct EraRates {
    double avg, hr, bb, so, era;
};
const EraRates& eraRates(int era);

// The first and the last season of an era (1 to 19, the eras by debut
// year: 1 1871-1892 ... 19 2024-2029); 0 for another number.
int eraFirstSeason(int era);
int eraLastSeason(int era);

// The database ids of the player's seasons that lie in his own era (the era
// of his debut) and from `first` to `last`, ascending; none when he has none.
std::vector<int32_t> seasonsInOwnEra(const IndexedPlayer& p, int first, int last);

// The players of the data folder of the size and seed (index: sim id - 1),
// made once per size and seed and kept for the process.
const std::vector<IndexedPlayer>& indexedPlayers(DataFolderSize size, uint64_t seed);

// A park configuration record of the data folder of a size and seed
// ("dat\\hlxparkconfig.db"): its record number, historical league index,
// city index, season, park name and capacity (the seats the park panel
// shows; no game's crowd there is larger).
struct FolderPark {
    int32_t record = 0;
    int league = 0, city = 0, year = 0;
    std::string name;
    int32_t capacity = 0;
    // The park's factors as a league carries them in its home park text
    // (fields 6 to 10), x 100: doubles, triples, home runs toward left field
    // (the right-handed batters'), home runs toward right field (the
    // left-handed batters') and runs, the total park factor.
    std::array<int, 5> factors{};
};

// The season a park model's picture shows, as its file name ends
// ("Braves_Field_1929.jpg" shows 1929); 0 for a picture without one.
int parkPictureSeason(const std::string& picture);

// The park records of the data folder of the size and seed in record order,
// made once per size and seed and kept for the process.
const std::vector<FolderPark>& folderParks(DataFolderSize size, uint64_t seed);

// The data folder a generated league plays on: its size and seed, and the
// league's season boundary (its charter's "Absolute Season Boundary": no
// player of the league plays in a season after it; 0 for none).
struct DataFolderOf {
    DataFolderSize size = DataFolderSize::Full;
    uint64_t seed = 1;
    int seasonBoundary = 0;
};

// The capacity of the park record of the folder that a club's park text
// names ("name,season,league,city,record,..."): the crowd of a game in that
// park is at most this; 0 when the text names no record of the folder.
int32_t folderParkCapacity(const DataFolderOf& folder, const std::string& teamPark);

// The seasons of the data folder's players, and the debut years of a
// generated league's players (its "Regular Player Range") and of its
// reserves (its "Reserve Player Range").
inline constexpr int kFolderFirstSeason = 1871, kFolderLastSeason = 2029;
inline constexpr int kReserveFirstDebut = 1901, kReserveLastDebut = 1960;

// The seasons a league on the folder may give the player: his seasons in his
// own era, none after the league's season boundary (database ids, ascending;
// none when he has none).
std::vector<int32_t> leagueSeasonsOf(const IndexedPlayer& p, const DataFolderOf& folder);

// The players every size of data folder holds (sim ids 1 to this): the
// owner's team and the owner's lists name only these.
inline constexpr int32_t kSharedPlayers = 300;

// The longest name ("first last") a generated league gives its players when
// their pool has players enough with names that short: the windows' labels
// (the lineup visualizer's infield, the award ballots) hold a name of this
// length beside its number, hand and position.
inline constexpr size_t kLeagueNameLength = 11;
inline size_t leagueNameLength(const IndexedPlayer& p) { return p.first.size() + 1 + p.last.size(); }

// Players and player-seasons of each size.
int32_t playersOfSize(DataFolderSize size);
int32_t seasonsOfSize(DataFolderSize size);

} // namespace datagen
