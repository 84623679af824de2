#pragma once
// Joining a hosted league: the checks of the team name an owner types, the
// official name built from it, the request token, the decision on the
// owner's earlier request, the status poll's reading of the request row, the
// counts of installed leagues, the texts of an available franchise's profile,
// and the statements on the server tables `join`, `league`, `property`,
// `orphans` and `monitor`.
//
// Every value that comes from the owner or from the server reaches SQL as a
// bound parameter, and rows are read column by column, so a comma or a "|"
// inside a team name never shifts a field.
//
// The hand-over text `installStr` of a completed request carries the
// account's install code: it is compared here and never shown, logged or
// written; what the windows keep of it has the code masked (joinHandoverKept).
#include <functional>
#include <string>
#include <vector>

// ---- Program-wide state of the join and the hand-over to the installer ------

extern std::string gRequestPassCode; // token of the last request filed or found
extern std::string gJoinInstallStr;  // hand-over of a completed request (install code masked); "" when none
extern std::string gRequestLeague;   // alias of the league the installer is to install
extern int gRequestState;            // 0 opened/resumed, 1 account validated, 2 installed, -1 completion done
extern std::string gAccountLeagues;  // "|"-joined aliases of the account's franchises (set by the installer)

// The franchise handed from the join window to the franchise profile.
extern long gProfileTeamNo;
extern std::string gProfileLeague;
extern std::string gProfileTeamName;
extern std::string gProfileDivision;

// ---- Checks of the JOIN LEAGUE click -----------------------------------------

// The team-name field and the adopted-team field, both trimmed, differ.
bool joinNameChanged(const std::string& typedName, const std::string& adoptedTeam);
// One "@", at least one ".", no control character (the league server keeps
// an address to one line), and both fields the same.
bool joinEmailValid(const std::string& email, const std::string& verification);
// The thirty characters a team name may not hold.
extern const char* const kJoinRefusedCharacters;
// A byte of a typed team name that the league server refuses whatever its
// place: a control character, a blank other than the plain space or a
// character that shows nothing (cp1252ShowsNothing), as the program's code
// page (Windows-1252) reads the byte.
bool joinNameByteRefused(unsigned char byte);
// 4 to 22 characters as typed (blanks count), none of the refused characters
// and no byte the league server refuses (joinNameByteRefused).
bool joinTeamNameValid(const std::string& typedName);
// True when the city-prefix label is not empty and the name holds it (letter
// case ignored). The label holds the prefix with its leading blank, so only
// an occurrence after a blank counts.
bool joinPrefixInName(const std::string& prefixLabel, const std::string& typedName);
// Exactly one combo holds a chosen league: the one without "Please" while the
// other holds "Please" once. The chosen text goes to `league`.
bool joinLeagueChoice(const std::string& publicText, const std::string& privateText, std::string& league);
// The league whose franchises the list shows: the public combo's text, or the
// private combo's when the public one holds "Please Select" exactly once.
std::string joinFranchiseLeague(const std::string& publicText, const std::string& privateText);
// Prefix label, a blank and the typed name; runs of blanks made one, ends
// trimmed, then the proper-case rule of team names.
std::string joinOfficialName(const std::string& prefixLabel, const std::string& typedName);

// The confirmation text of the official name (lines joined by CR LF).
std::string joinVerifyText(const std::string& officialName);

// A fresh request token: twenty digits, each drawn alone from the system's
// secure random source (never the game's generator), so leading zeros occur.
std::string requestToken();

// "The " + the name with every "The " taken out: "The Keystones" stays,
// "Keystones" becomes "The Keystones".
std::string joinTheName(const std::string& teamName);

// ---- The owner's earlier request ---------------------------------------------

struct JoinHandover {
    bool pass = false;       // first field "PASS"
    bool failed = false;     // the text holds "FAIL"
    std::string installCode; // second field of a PASS text
    std::string alias;       // third field
    std::string failure;     // second field of a FAIL text
};
JoinHandover parseJoinHandover(const std::string& installStr);
// What the program keeps of a hand-over: its install code replaced by "*".
std::string joinHandoverKept(const std::string& installStr);

enum class EarlierRequest {
    FileNew,           // none (or administrator mode): file a new request
    AskCancelFailed,   // open and failed: ask whether to delete it
    RefuseOpen,        // open: "We Cannot Process this Request"
    RefuseVerification,// completed for another installation
    ResumeCompleted,   // completed, league not installed: resume the installation
    CleanupThenFile,   // completed, league installed: clear its rows, then file
    RefuseStatus,      // unknown Action
};
struct EarlierRequestRow {
    std::string token, action, installStr;
};
// The decision table of the earlier request. `installed` are the league
// folder names of this installation (compared exactly).
EarlierRequest decideEarlierRequest(const EarlierRequestRow& row, bool adminMode, const std::string& installCode,
                                    const std::vector<std::string>& installed);

// ---- The status poll -----------------------------------------------------------

struct JoinStatusRow {
    std::string username, action, league, teamName, installStr, message;
};
enum class PollOutcome { Continue, Completed, Problem };
struct JoinPollView {
    std::string status;      // the status word
    std::string lastMessage; // the last message shown
    PollOutcome outcome = PollOutcome::Continue;
};
JoinPollView joinPollView(const JoinStatusRow& row);
// The progress dots: the counter grows by 10 each tick; 40 dots then back to 0.
std::string joinPollDots(int& counter);

// ---- The join window's lists ------------------------------------------------------

// The installed leagues counted against the hosted names, whole names only
// (a league whose name is part of another's counts once and cuts nothing
// from the other). Public names lose every installed league.
struct InstalledCounts {
    int live = 0;
    int defunct = 0;
    std::vector<std::string> publicNames; // what stays to be offered
};
InstalledCounts countInstalledLeagues(const std::vector<std::string>& installed,
                                      const std::vector<std::string>& hostedNames,
                                      const std::vector<std::string>& publicNames,
                                      const std::function<bool(const std::string&)>& isCustom);

// "Traditional", "Competitive", "Ambitious", "Expert" or "Unknown".
std::string aiLevelWord(const std::string& aiLevel);

// ---- Texts of the available franchise's profile -------------------------------

// Wins plus losses of a "W-L" text.
long joinWonLostGames(const std::string& wonLost);
bool profileBrandNew(const std::string& pedigree);
std::string profilePerformanceText(const std::string& pedigree);
// The incentive sentence, "" when field 9 is below 1.
std::string profileIncentiveText(const std::string& pedigree, const std::string& teamName);
struct FeaturedPlayer {
    std::string rank, seasonsLeft, season;
    long playerId = 0, photoId = 0;
};
FeaturedPlayer parseFeaturedPlayer(const std::string& entry);
// "Surname, Given" as "Given Surname".
std::string givenNameFirst(const std::string& storedName);
// The caption of a featured player (lines separated by "|").
std::string featuredCaption(const FeaturedPlayer& p, const std::string& storedName, const std::string& poolCode);
struct ProfilePark {
    std::string name, season;
    long seasonNo = 0, leagueIndex = 0, cityIndex = 0, record = 0;
};
ProfilePark parseProfilePark(const std::string& park);
std::string profileOverviewText(const std::string& league, const std::string& division, const std::string& teamName,
                                const std::string& cityAndState, const ProfilePark& park);

// ---- Statements ---------------------------------------------------------------------

struct FranchiseRow {
    std::string league, team, division, park, prefix, suffix;
    long teamNo = 0;
};
struct CharterRow {
    std::vector<std::string> cells; // lgnm, the AI level word, then status to tms
};
// On a pool slot the caller holds. True when the statement ran.
bool joinReadHostedNames(int slot, std::vector<std::string>& all, std::vector<std::string>& publicNames);
bool joinReadFranchises(int slot, const std::string& league, std::vector<FranchiseRow>& rows);
bool joinReadCharters(int slot, std::vector<CharterRow>& rows);
// 1 when the league of the alias is a custom league (its `property` row's
// `lg` is a custom league's name, isCustomLeagueName), else 0; a failed
// lookup is logged and gives 0.
int joinAliasIsCustom(const std::string& alias);
// True when a franchise's league name is a custom league's: it holds
// "Custom" once, or it has the form the client gives its custom leagues,
// "Custom_" + the owner's name part + "-" + number, whose name part may
// itself hold "Custom" (an owner named "Customer1" builds "Custom_Customer-01").
bool isCustomLeagueName(const std::string& lg);

// The newest request of the account; false when the statement failed (a
// missing row is an empty row).
bool joinReadLatestRequest(int slot, long userId, EarlierRequestRow& row);
bool joinDeleteByToken(int slot, const std::string& token);
bool joinDeleteCompleted(int slot, long userId, const std::string& alias);
struct NewJoinRequest {
    long userId = 0;
    std::string username, token, email, league, teamName, adoption;
};
bool joinInsertRequest(int slot, const NewJoinRequest& request);
// The row of the token; false when the statement failed, `found` false when
// there is no row.
bool joinReadStatus(int slot, const std::string& token, JoinStatusRow& row, bool& found);

// The private league the unlock code names: 1 found (name set), 0 none,
// -1 the statement failed, -2 the server compared nothing because this
// account has given too many wrong codes lately. The server compares the
// code byte for byte and answers with the league's name only.
int joinUnlockLookup(int slot, const std::string& code, std::string& leagueName);

// The four texts of the franchise's `orphans` row ("" each when missing).
struct OrphanRow {
    std::string batters, pitchers, park, pedigree;
};
bool joinReadOrphan(int slot, const std::string& league, long teamNo, OrphanRow& row);

// The monitor row of an installation: "MM-DD-YYYY hh:mm:ss" local time.
std::string monitorWhenText();
int joinRecordInstall(long userId, const std::string& userName, const std::string& alias);

// ---- Asked by the join windows, on a server job (server/serverjob.h) ---------------
// Each borrows its own connection of the pool and gives it back; `connected`
// false when none could be had.

// What the join window shows when it opens: the hosted league names, the
// installed leagues (of `installed`) that are custom leagues, and the public
// leagues' charters.
struct JoinListings {
    bool connected = false;
    bool namesRead = false;
    std::vector<std::string> all, publicNames;
    std::vector<std::string> customInstalled;
    bool chartersRead = false;
    std::vector<CharterRow> charters;
};
JoinListings joinFetchListings(const std::vector<std::string>& installed);

struct FranchiseList {
    bool read = false;
    std::vector<FranchiseRow> rows;
};
FranchiseList joinFetchFranchises(const std::string& league);

struct UnlockAnswer {
    bool connected = false;
    int found = -1; // as joinUnlockLookup
    std::string league;
};
UnlockAnswer joinFetchUnlock(const std::string& code);

struct JoinStatusAnswer {
    bool read = false;
    bool found = false;
    JoinStatusRow row;
};
JoinStatusAnswer joinFetchStatus(const std::string& token);

struct OrphanAnswer {
    bool connected = false;
    OrphanRow row; // empty texts when the row is missing or the read failed
};
OrphanAnswer joinFetchOrphan(const std::string& league, long teamNo);

// The owner's newest request, before JOIN LEAGUE decides what to do.
struct EarlierRequestAnswer {
    bool connected = false;
    bool read = false;
    EarlierRequestRow row;
};
EarlierRequestAnswer joinFetchLatestRequest(long userId);

// The writes of JOIN LEAGUE: an earlier request deleted by its token, or a
// new request filed after the completed rows of `cleanupAlias` (when not
// empty) were cleared.
struct JoinWriteAnswer {
    bool connected = false;
    bool cleaned = true;
    bool done = false;
};
JoinWriteAnswer joinCancelRequest(const std::string& token);
JoinWriteAnswer joinFileRequest(const NewJoinRequest& request, const std::string& cleanupAlias);
