#pragma once
// The contract desk of the owner's team: what the contracts list shows for a
// player, which contract actions his record allows, and the actions
// themselves (original signing, extension, buyout, release on waivers,
// renegotiation, drop, re-randomize request) as changes of the league arrays.
//
// A player is a kind (1 batter, 2 pitcher) and a slot of the owner's team
// (gMyTeam). His contract record (gBatterContract / gPitcherContract) holds
// 0 SC seasons contracted, 1 RS remaining seasons, 2 the contract type, 3 SP
// full seasons played, 4 MX maximum allowable seasons, 5 days of a short-term
// deal. His status grid holds the release cell (2, 0) (2 released or
// dropped, 1 may be waived) and the trade cell (0, 0) (1 traded away).
#include <string>
#include <vector>

#include "leaguedata/leaguearrays.h"

inline constexpr int kContractDropped = 9;
inline constexpr int kContractUnsignedDraftee = 10;
inline constexpr int kNoRoleSlot = 18;

struct ContractRecord {
    int seasons = 0;   // SC
    int remaining = 0; // RS
    int type = 0;      // C
    int played = 0;    // SP
    int most = 0;      // MX
    int days = 0;      // of a short-term deal
    int releaseCell = 0;
    int tradeCell = 0;
    int value = 0;     // PV
};
ContractRecord contractRecordOf(const LeagueData& d, int kind, int slot);

// The player's name, "OPEN" for an empty slot.
std::string contractPlayerName(const LeagueData& d, int kind, int slot);

// Whether the player can be waived now: the release cell is 1, he is not
// traded away, and either he is signed on no short-term deal while the
// waiver wire is open (flag 13) or he holds a type 2 or 3 contract while
// flag 21 is set.
bool waivableNow(const LeagueData& d, const ContractRecord& r);

// ---- The contracts list ---------------------------------------------------
inline constexpr int kContractColumns = 16;
// The images of image list 1 the list uses.
inline constexpr int kImageWaivable = 6, kImageReleased = 7, kImageTraded = 8, kImageUnsigned = 9, kImageLink = 10;
// Image of a contract type (35 to 40 for 1 to 6, 41 for 10), -1 for none.
int contractTypeImage(int type);

struct ContractListRow {
    int slot = 0;
    std::vector<std::string> cells;    // kContractColumns texts
    std::vector<int> images;           // kContractColumns image numbers, -1 none
};
// The rows of one side's list: a batter slot named "OPEN" gets no row, a
// pitcher slot named "OPEN" a row with nothing in it.
std::vector<ContractListRow> contractListRows(const LeagueData& d, int kind);
// The expiration notice of a record under the league's schedule name.
std::string expirationNotice(const ContractRecord& r, const std::string& schedule);
// The column layout of both lists.
extern const char* const kContractListColumns;

// ---- The signing window ---------------------------------------------------
// Which actions the record allows when the window opens.
struct ContractActions {
    bool sign = false, extend = false, buyOut = false, release = false, renegotiate = false, drop = false,
         randomize = false;
};
ContractActions contractActionsOf(const LeagueData& d, int kind, int slot);

// The items and selections of the four term combos at opening.
struct ContractChoices {
    bool signing = false; // the original-signing combos are live
    std::vector<std::string> signType, signSeasons;
    int signTypeSelected = 0, signSeasonsSelected = 0;
    std::vector<std::string> renegotiateType, renegotiateSeasons; // empty unless renegotiation is allowed
    int renegotiateTypeSelected = 0, renegotiateSeasonsSelected = 0;
};
ContractChoices contractChoicesOf(const LeagueData& d, int kind, int slot);

// The term items of a renegotiation: "---" for a term shorter than RS - 1.
inline constexpr const char* kTermRefused = "---";

// The team's randomize record: chances left, the pending player's name and number.
struct RandomizeRecord {
    int chances = 0;
    std::string name;
    int number = 0; // 0 when no request is pending
};
RandomizeRecord randomizeRecordOf(const LeagueData& d);
int leaguePlayerNumber(const LeagueData& d, int kind, int slot);
// The team's games of the regular season so far (won, lost and tied).
int seasonGamesPlayed(const LeagueData& d);

// The cost of buying n seasons: INT(0.5 + charge / 100 x PV x n), the charge
// gLeagueStructure(10, 10) in percent.
long buyoutCostOf(const LeagueData& d, int kind, int slot, int seasons);
// The waiver fee text: " n units" for type 2 (gLeagueStructure(6, 10) percent
// of PV), "no charge" for type 3 and above, "" below.
std::string waiverFeeText(const LeagueData& d, int kind, int slot);

// ---- The actions (each after the owner confirmed it) ----------------------
void signContract(LeagueData& d, int kind, int slot, int type, int seasons);
void extendContract(LeagueData& d, int kind, int slot);
// Buys n seasons: false (nothing changed) unless 0 < n <= RS.
bool buyOutSeasons(LeagueData& d, int kind, int slot, int seasons);
void releaseOnWaivers(LeagueData& d, int kind, int slot);
// Whether a renegotiation to the type and term may be written: a regular
// type and a term from MAX(1, RS - 1) to MX - SP.
bool renegotiationAllowed(const LeagueData& d, int kind, int slot, int type, int seasons);
// Writes the renegotiation when allowed (false: nothing changed).
bool renegotiateContract(LeagueData& d, int kind, int slot, int type, int seasons);
void dropWithoutSigning(LeagueData& d, int kind, int slot);
void requestRandomize(LeagueData& d, int kind, int slot);
