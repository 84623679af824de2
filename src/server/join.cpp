#include "server/join.h"

#include <sodium.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <ctime>

#include "frame/auditlog.h"
#include "leaguedata/teamnames.h"
#include "platform/codepage.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "platform/sqltext.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "platform/timestamps.h"
#include "server/sqlstatements.h"
#include "server/ownerstatements.h"

std::string gRequestPassCode;
std::string gJoinInstallStr;
std::string gRequestLeague;
int gRequestState = 0;
std::string gAccountLeagues;

long gProfileTeamNo = 0;
std::string gProfileLeague;
std::string gProfileTeamName;
std::string gProfileDivision;

const char* const kJoinRefusedCharacters = ".,:_-?<>*&^%$#@!~(){}[];/\\+='`";

namespace {

// How the league server's refusal of an unlock code begins once an account
// has given too many wrong ones (league_unlock, tools/league-server/schema.sql).
constexpr const char* kUnlockTooManyTries = "Too many wrong unlock codes";

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::string wholeText(double v)
{
    char b[32];
    std::snprintf(b, sizeof b, "%.0f", v);
    return b;
}

// A write on the slot, run once more through the retry rule when it fails.
bool writeWithRetry(int slot, const std::string& sql, const SqlParams& params, const std::string& context)
{
    if (slot <= 0)
        return false;
    const int db = gDbConnPool[slot];
    const int code = SQL_Statement(db, 1, sql, params);
    bool done = sqlOk(code) || sqlRetry(slot, 1, code, sql, context, false, params);
    sqlCloseStmt(db, 1);
    return done;
}

} // namespace

// ---- Checks -------------------------------------------------------------------------

bool joinNameChanged(const std::string& typedName, const std::string& adoptedTeam)
{
    return trimBlanks(typedName) != trimBlanks(adoptedTeam);
}

bool joinEmailValid(const std::string& email, const std::string& verification)
{
    // the league server keeps an address to one line: no control character
    const bool oneLine =
        std::none_of(email.begin(), email.end(), [](char c) { return cp1252Control(static_cast<unsigned char>(c)); });
    return !email.empty() && oneLine && countMarker(email, "@") == 1 && contains(email, ".") && email == verification;
}

bool joinNameByteRefused(unsigned char byte)
{
    // what the league server refuses in a team name, as the program's code
    // page holds it: a control character (C0, DEL and the C1 characters the
    // code page's unassigned bytes stand for), a blank other than the plain
    // space (the no-break space) or a character that shows nothing (the soft
    // hyphen)
    return cp1252ShowsNothing(byte);
}

bool joinTeamNameValid(const std::string& typedName)
{
    if (typedName.size() < 4 || typedName.size() > 22)
        return false;
    for (char c : typedName)
        if (joinNameByteRefused(static_cast<unsigned char>(c)))
            return false;
    return typedName.find_first_of(kJoinRefusedCharacters) == std::string::npos;
}

bool joinPrefixInName(const std::string& prefixLabel, const std::string& typedName)
{
    return !prefixLabel.empty() && contains(lowerAscii(typedName), lowerAscii(prefixLabel));
}

bool joinLeagueChoice(const std::string& publicText, const std::string& privateText, std::string& league)
{
    if (!contains(publicText, "Please") && countMarker(privateText, "Please") == 1) {
        league = publicText;
        return true;
    }
    if (!contains(privateText, "Please") && countMarker(publicText, "Please") == 1) {
        league = privateText;
        return true;
    }
    return false;
}

std::string joinFranchiseLeague(const std::string& publicText, const std::string& privateText)
{
    return countMarker(publicText, "Please Select") == 1 ? privateText : publicText;
}

std::string joinOfficialName(const std::string& prefixLabel, const std::string& typedName)
{
    std::string joined = prefixLabel + " " + typedName;
    std::string single;
    for (char c : joined)
        if (!(c == ' ' && !single.empty() && single.back() == ' '))
            single += c;
    return teamNameProperCase(trimBlanks(single));
}

std::string joinVerifyText(const std::string& officialName)
{
    return "Please VERIFY your official team name.\r\n\r\n"
           "HLX naming conventions may have adjusted the capitalization of the team name you entered.\r\n"
           "If the name shown below is acceptable, click YES. Otherwise, click NO and try another team name.\r\n\r\n" +
           officialName;
}

std::string requestToken()
{
    // the system's secure random source through libsodium (its random bytes
    // need no sodium_init); a byte of 250 or more is drawn again, so that
    // every digit is as likely as any other
    std::string token;
    unsigned char bytes[32];
    while (token.size() < 20) {
        randombytes_buf(bytes, sizeof bytes);
        for (unsigned char b : bytes)
            if (b < 250 && token.size() < 20)
                token += static_cast<char>('0' + b % 10);
    }
    sodium_memzero(bytes, sizeof bytes);
    return token;
}

std::string joinTheName(const std::string& teamName) { return "The " + replaceAll(teamName, "The ", ""); }

// ---- Earlier request ----------------------------------------------------------------

JoinHandover parseJoinHandover(const std::string& installStr)
{
    JoinHandover h;
    h.failed = contains(installStr, "FAIL");
    h.pass = numberedField(installStr, 1, '|') == "PASS";
    if (h.failed)
        h.failure = numberedField(installStr, 2, '|');
    else
        h.installCode = numberedField(installStr, 2, '|');
    h.alias = numberedField(installStr, 3, '|');
    return h;
}

std::string joinHandoverKept(const std::string& installStr)
{
    std::vector<std::string> parts = splitText(installStr, '|');
    if (parts.size() < 2 || parts[0] != "PASS")
        return installStr;
    parts[1] = parts[1].empty() ? "" : "*";
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i)
        out += (i ? "|" : "") + parts[i];
    return out;
}

EarlierRequest decideEarlierRequest(const EarlierRequestRow& row, bool adminMode, const std::string& installCode,
                                    const std::vector<std::string>& installed)
{
    if (row.token.empty() || adminMode)
        return EarlierRequest::FileNew;
    const JoinHandover h = parseJoinHandover(row.installStr);
    if (row.action == "Pending" || row.action == "Processing" || row.action == "Problem")
        return h.failed ? EarlierRequest::AskCancelFailed : EarlierRequest::RefuseOpen;
    if (row.action == "Completed") {
        if (!h.pass || h.failed || h.installCode != installCode || h.alias.empty())
            return EarlierRequest::RefuseVerification;
        for (const std::string& league : installed)
            if (league == h.alias)
                return EarlierRequest::CleanupThenFile;
        return EarlierRequest::ResumeCompleted;
    }
    return EarlierRequest::RefuseStatus;
}

// ---- Poll ---------------------------------------------------------------------------

JoinPollView joinPollView(const JoinStatusRow& row)
{
    JoinPollView v;
    if (row.action == "Completed") {
        v.status = "Completed";
        v.lastMessage = joinTheName(trimBlanks(row.teamName)) + " are now franchised in the " + row.league +
                        " league. This window will close on its own and local setup of your league and team "
                        "will begin shortly. Please wait . . .";
        v.outcome = PollOutcome::Completed;
    } else if (row.action == "Problem") {
        v.status = "Problem";
        v.lastMessage = row.message;
        v.outcome = PollOutcome::Problem;
    } else if (row.action == "Processing") {
        v.status = "Processing";
        v.lastMessage = row.message;
    } else {
        v.status = "Waiting for processing ... ";
        v.lastMessage = "Patiently waiting for a response from the server ... ";
    }
    return v;
}

std::string joinPollDots(int& counter)
{
    counter += 10;
    std::string dots(static_cast<size_t>(counter / 10), '.');
    if (counter >= 400)
        counter = 0;
    return dots;
}

// ---- Lists --------------------------------------------------------------------------

InstalledCounts countInstalledLeagues(const std::vector<std::string>& installed,
                                      const std::vector<std::string>& hostedNames,
                                      const std::vector<std::string>& publicNames,
                                      const std::function<bool(const std::string&)>& isCustom)
{
    InstalledCounts counts;
    std::vector<std::string> hosted = hostedNames;
    counts.publicNames = publicNames;
    for (const std::string& league : installed) {
        if (league.empty())
            continue;
        bool found = false;
        for (auto it = hosted.begin(); it != hosted.end();) {
            if (*it == league) {
                found = true;
                it = hosted.erase(it);
            } else {
                ++it;
            }
        }
        if (found)
            ++counts.live;
        else if (!(isCustom && isCustom(league)))
            ++counts.defunct;
        std::erase(counts.publicNames, league);
    }
    std::erase(counts.publicNames, std::string());
    return counts;
}

std::string aiLevelWord(const std::string& aiLevel)
{
    const std::string t = trimBlanks(aiLevel);
    if (t == "0")
        return "Traditional";
    if (t == "1")
        return "Competitive";
    if (t == "2")
        return "Ambitious";
    if (t == "3")
        return "Expert";
    return "Unknown";
}

// ---- Profile texts ----------------------------------------------------------------

long joinWonLostGames(const std::string& wonLost)
{
    const size_t dash = wonLost.find('-');
    const double wins = valText(wonLost.substr(0, dash));
    const double losses = dash == std::string::npos ? 0 : valText(wonLost.substr(dash + 1));
    return static_cast<long>(wins + losses);
}

bool profileBrandNew(const std::string& pedigree)
{
    return joinWonLostGames(numberedField(pedigree, 1, '|')) + joinWonLostGames(numberedField(pedigree, 2, '|')) == 0;
}

std::string profilePerformanceText(const std::string& pedigree)
{
    std::string text = "Current Season Won-Loss: " + numberedField(pedigree, 1, '|') + "|" + "Recent History Won-Loss: ";
    for (int n = 2; n <= 8; ++n)
        text += numberedField(pedigree, n, '|') + (n < 8 ? "|" : "");
    return text;
}

std::string profileIncentiveText(const std::string& pedigree, const std::string& teamName)
{
    const double incentive = valText(numberedField(pedigree, 9, '|'));
    if (incentive < 1)
        return "";
    return joinTheName(teamName) + " include a " + wholeText(incentive) +
           "-unit adoption incentive to help a new owner rebuild the franchise.";
}

FeaturedPlayer parseFeaturedPlayer(const std::string& entry)
{
    FeaturedPlayer p;
    p.rank = numberedField(entry, 1, ':');
    p.seasonsLeft = numberedField(entry, 2, ':');
    p.season = numberedField(entry, 3, ':');
    p.playerId = static_cast<long>(valText(numberedField(entry, 4, ':')));
    p.photoId = static_cast<long>(valText(numberedField(entry, 5, ':')));
    return p;
}

std::string givenNameFirst(const std::string& storedName)
{
    const size_t comma = storedName.find(',');
    if (comma == std::string::npos)
        return trimBlanks(storedName);
    return trimBlanks(trimBlanks(storedName.substr(comma + 1)) + " " + trimBlanks(storedName.substr(0, comma)));
}

std::string featuredCaption(const FeaturedPlayer& p, const std::string& storedName, const std::string& poolCode)
{
    const size_t firstDigit = p.rank.find_first_not_of('0');
    const std::string rank = firstDigit == std::string::npos ? std::string() : p.rank.substr(firstDigit);
    return givenNameFirst(storedName) + "|HLX Pool: " + poolCode + "|Pool Rank: " + rank + "|Season: " + p.season +
           "|Seasons Left: " + p.seasonsLeft;
}

ProfilePark parseProfilePark(const std::string& park)
{
    ProfilePark p;
    p.name = numberedField(park, 1, ',');
    p.season = numberedField(park, 2, ',');
    p.seasonNo = static_cast<long>(valText(p.season));
    p.leagueIndex = static_cast<long>(valText(numberedField(park, 3, ',')));
    p.cityIndex = static_cast<long>(valText(numberedField(park, 4, ',')));
    p.record = static_cast<long>(valText(numberedField(park, 5, ',')));
    return p;
}

std::string profileOverviewText(const std::string& league, const std::string& division, const std::string& teamName,
                                const std::string& cityAndState, const ProfilePark& park)
{
    return "Hosted League: " + league + "|" + "Competing Within: " + division + "|" + "Franchise Name: " + teamName +
           "|" + "Current Location: " + cityAndState + "|" + "Home Ballpark: " + park.name + ", " + park.season;
}

// ---- Statements ---------------------------------------------------------------------

bool joinReadHostedNames(int slot, std::vector<std::string>& all, std::vector<std::string>& publicNames)
{
    all.clear();
    publicNames.clear();
    std::vector<std::vector<std::string>> rows;
    if (!selectRows(slot, "SELECT `lgnm` FROM `league` WHERE 1;", {}, 1, rows))
        return false;
    for (auto& r : rows)
        all.push_back(r[0]);
    if (!selectRows(slot, "SELECT `lgnm` FROM `league` WHERE `is_private`=0 ORDER BY `lgnm`;", {}, 1, rows))
        return false;
    for (auto& r : rows)
        publicNames.push_back(r[0]);
    return true;
}

bool joinReadFranchises(int slot, const std::string& league, std::vector<FranchiseRow>& out)
{
    out.clear();
    std::vector<std::vector<std::string>> rows;
    if (!selectRows(slot,
                    "SELECT `lg`,`tmlong`,`loc`,`park`,`prefix`,`suffix`,`tm` FROM `property` "
                    "WHERE `lg` = ? AND `userid` = 0 ORDER BY `id`;",
                    {SqlParam::ofText(league)}, 7, rows))
        return false;
    for (auto& r : rows)
        out.push_back({r[0], r[1], r[2], r[3], r[4], r[5], static_cast<long>(valText(r[6]))});
    return true;
}

bool joinReadCharters(int slot, std::vector<CharterRow>& out)
{
    out.clear();
    std::vector<std::vector<std::string>> rows;
    if (!selectRows(slot,
                    "SELECT `lgnm`,`ai_level`,`status`,`days`,`draft`,`aux`,`sched`,"
                    "`p_ros`,`b_ros`,`sd`,`tdp`,`dh`,`car`,`divs`,`tms` FROM `league` WHERE `is_private`=0;",
                    {}, 15, rows))
        return false;
    for (auto& r : rows) {
        r[1] = aiLevelWord(r[1]);
        out.push_back({std::move(r)});
    }
    return true;
}

int joinAliasIsCustom(const std::string& alias)
{
    int status = 0;
    const std::string key = replaceAll(replaceAll(alias, "\\", ""), "\r\n", "");
    const std::string lg = cleanField(MySQL_SelectValue("lg", "property", "alias", key, status));
    if (status < 0) {
        auditLog("SELECT Error in joinAliasIsCustom().", 0);
        return 0;
    }
    return isCustomLeagueName(lg) ? 1 : 0;
}

bool isCustomLeagueName(const std::string& lg)
{
    if (countMarker(lg, "Custom") == 1)
        return true;
    const size_t dash = lg.rfind('-');
    return lg.rfind("Custom_", 0) == 0 && dash != std::string::npos && dash > 7 && dash + 1 < lg.size() &&
           lg.find_first_not_of("0123456789", dash + 1) == std::string::npos;
}

bool joinReadLatestRequest(int slot, long userId, EarlierRequestRow& row)
{
    row = {};
    std::vector<std::vector<std::string>> rows;
    if (!selectRows(slot,
                    kSqlJoinLatest,
                    {SqlParam::ofInteger(userId)}, 3, rows))
        return false;
    if (!rows.empty())
        row = {rows[0][0], rows[0][1], rows[0][2]};
    return true;
}

bool joinDeleteByToken(int slot, const std::string& token)
{
    return writeWithRetry(slot, kSqlJoinDeleteByToken, {SqlParam::ofText(token)},
                          "Join DELETE");
}

bool joinDeleteCompleted(int slot, long userId, const std::string& alias)
{
    return writeWithRetry(slot, "DELETE FROM `join` WHERE `userid` = ? AND `League` = ?;",
                          {SqlParam::ofInteger(userId), SqlParam::ofText(alias)}, "Completed Join Cleanup");
}

bool joinInsertRequest(int slot, const NewJoinRequest& r)
{
    return writeWithRetry(slot,
                          kSqlJoinInsert,
                          {SqlParam::ofInteger(r.userId), SqlParam::ofText(r.username), SqlParam::ofText(r.token),
                           SqlParam::ofText(r.email), SqlParam::ofText(r.league), SqlParam::ofText(trimBlanks(r.teamName)),
                           SqlParam::ofText(r.adoption)},
                          "Join INSERT");
}

bool joinReadStatus(int slot, const std::string& token, JoinStatusRow& row, bool& found)
{
    row = {};
    found = false;
    std::vector<std::vector<std::string>> rows;
    if (!selectRows(slot,
                    kSqlJoinStatus,
                    {SqlParam::ofText(token)}, 6, rows))
        return false;
    if (rows.empty())
        return true;
    found = true;
    auto& r = rows[0];
    row = {r[0], r[1], r[2], r[3], r[4], r[5]};
    return true;
}

int joinUnlockLookup(int slot, const std::string& code, std::string& leagueName)
{
    leagueName.clear();
    std::vector<std::vector<std::string>> rows;
    // the server compares the code; the codes themselves never reach the client
    if (!selectRows(slot, "SELECT `league_unlock`(?);", {SqlParam::ofText(code)}, 1, rows))
        return SQL_ErrorPeekAll().find(kUnlockTooManyTries) != std::string::npos ? -2 : -1;
    if (rows.empty())
        return 0;
    leagueName = trimBlanks(cleanField(rows[0][0]));
    return leagueName.empty() ? 0 : 1;
}

bool joinReadOrphan(int slot, const std::string& league, long teamNo, OrphanRow& row)
{
    row = {};
    std::vector<std::vector<std::string>> rows;
    if (!selectRows(slot,
                    "SELECT `batters`,`pitchers`,`park`,`pedigree` FROM `orphans` WHERE `lg` = ? AND `tm` = ? "
                    "LIMIT 1;",
                    {SqlParam::ofText(league), SqlParam::ofText(std::to_string(teamNo))}, 4, rows))
        return false;
    if (!rows.empty())
        row = {rows[0][0], rows[0][1], rows[0][2], rows[0][3]};
    return true;
}

std::string monitorWhenText() { return localStampText(); }

int joinRecordInstall(long userId, const std::string& userName, const std::string& alias)
{
    return MySQL_InsertInto("monitor", "userid|username|event|when|data",
                            SqlValueArgs{sqlData(std::to_string(userId)), sqlData(userName),
                                         sqlData(alias + " installed."), sqlData(monitorWhenText()), sqlData("")});
}

// ---- Asked by the join windows, on a server job ---------------------------------------

namespace {

constexpr int kJobBorrowWaitMs = 250;

// Runs `use` on a read connection of the pool borrowed for it; false when
// none could be had.
template <class Use>
bool withReadSlot(Use use)
{
    bool hot = false;
    const int slot = dbBorrowRead(kJobBorrowWaitMs, hot);
    if (slot <= 0)
        return false;
    use(slot);
    dbReturnRead(slot, hot);
    return true;
}

// A write connection of the pool, made usable; the slot, 0 when none.
int takeWriteSlot()
{
    int slot = dbTakeWrite();
    if (slot > 0 && !dbEnsureSlot(slot)) {
        dbFreeSlot(slot);
        slot = 0;
    }
    return slot;
}

void releaseWriteSlot(int slot)
{
    if (slot <= 0)
        return;
    sqlCloseStmt(gDbConnPool[slot], 1);
    dbFreeSlot(slot);
}

} // namespace

JoinListings joinFetchListings(const std::vector<std::string>& installed)
{
    JoinListings out;
    out.connected = withReadSlot([&](int slot) {
        out.namesRead = joinReadHostedNames(slot, out.all, out.publicNames);
        out.chartersRead = joinReadCharters(slot, out.charters);
    });
    if (out.namesRead)
        for (const std::string& alias : installed)
            if (joinAliasIsCustom(alias) == 1)
                out.customInstalled.push_back(alias);
    return out;
}

FranchiseList joinFetchFranchises(const std::string& league)
{
    FranchiseList out;
    withReadSlot([&](int slot) { out.read = joinReadFranchises(slot, league, out.rows); });
    return out;
}

UnlockAnswer joinFetchUnlock(const std::string& code)
{
    UnlockAnswer out;
    out.connected = withReadSlot([&](int slot) { out.found = joinUnlockLookup(slot, code, out.league); });
    return out;
}

JoinStatusAnswer joinFetchStatus(const std::string& token)
{
    JoinStatusAnswer out;
    const int slot = dbTakeRead();
    if (slot > 0 && dbEnsureSlot(slot))
        out.read = joinReadStatus(slot, token, out.row, out.found);
    if (slot > 0) {
        sqlCloseStmt(gDbConnPool[slot], 1);
        dbFreeSlot(slot);
    }
    if (!out.read)
        auditLog("SELECT from `join`", 0);
    return out;
}

OrphanAnswer joinFetchOrphan(const std::string& league, long teamNo)
{
    OrphanAnswer out;
    out.connected = withReadSlot([&](int slot) {
        if (!joinReadOrphan(slot, league, teamNo, out.row))
            out.row = {};
    });
    return out;
}

EarlierRequestAnswer joinFetchLatestRequest(long userId)
{
    EarlierRequestAnswer out;
    int slot = 0;
    // a second try a moment later when no connection could be had
    for (int attempt = 0; attempt < 2 && slot <= 0; ++attempt) {
        if (attempt > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(kJobBorrowWaitMs));
        slot = dbTakeRead();
        if (slot > 0 && !dbEnsureSlot(slot)) {
            dbFreeSlot(slot);
            slot = 0;
        }
    }
    if (slot <= 0)
        return out;
    out.connected = true;
    out.read = joinReadLatestRequest(slot, userId, out.row);
    if (!out.read)
        auditLog("SELECT latest join request by userid", 0);
    sqlCloseStmt(gDbConnPool[slot], 1);
    dbFreeSlot(slot);
    return out;
}

JoinWriteAnswer joinCancelRequest(const std::string& token)
{
    JoinWriteAnswer out;
    const int slot = takeWriteSlot();
    if (slot <= 0)
        return out;
    out.connected = true;
    out.done = joinDeleteByToken(slot, token);
    releaseWriteSlot(slot);
    return out;
}

JoinWriteAnswer joinFileRequest(const NewJoinRequest& request, const std::string& cleanupAlias)
{
    JoinWriteAnswer out;
    const int slot = takeWriteSlot();
    if (slot <= 0)
        return out;
    out.connected = true;
    if (!cleanupAlias.empty())
        out.cleaned = joinDeleteCompleted(slot, request.userId, cleanupAlias);
    if (out.cleaned) {
        out.done = joinInsertRequest(slot, request);
        if (!out.done)
            auditLog("INSERT INTO `join` - 1", 0);
    }
    releaseWriteSlot(slot);
    return out;
}
