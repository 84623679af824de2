// Custom leagues on the league server: the request row, BUILD LEAGUE's checks
// and insert, the designer's poll, the host status check and the historical
// team table. The statements are at the top; the pure builders of the row
// follow, then each routine that runs statements.
#include "server/customleague.h"

#include <sodium.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>

#include "frame/admin.h"
#include "frame/auditlog.h"
#include "frame/globals.h"
#include "frame/message.h"
#include "frame/tables.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/historicalteams.h"
#include "platform/atomic_write.h"
#include "platform/codepage.h"
#include "platform/paths.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "platform/sqltext.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "server/blob.h"
#include "server/buildcheck.h"
#include "server/join.h"
#include "server/leaguelisting.h"
#include "server/newresultlist.h"
#include "server/notices.h"
#include "server/sqlstatements.h"

ServerThread gTeamsCsvThread;
long gCustomRequestId = 0;
std::string gCustomRequestUnansweredAlias;

const char* const kCustomAliasRefused = "?<>^&*%$#@!()~|{}[]/+=.;:,`'";
const char* const kCustomAliasTooLong =
    "The league name may have at most 64 characters. Your request was not sent: shorten the name and click BUILD "
    "LEAGUE again.";
const char* const kCustomRequestNotSent =
    "Your request could not reach the league server and was not sent. Please click BUILD LEAGUE again in a few "
    "minutes.";
const char* const kCustomRequestNotTaken =
    "The league server did not take your request, so it was not sent. Please click BUILD LEAGUE again in a few "
    "minutes; if it fails again, contact support.";
const char* const kCustomRequestUnanswered =
    "The league server did not answer: your request may have been filed. The request status window shows it once "
    "the server answers.";
const char* const kCustomPollUnreachable =
    "Unable to contact the server right now. Your custom league request is still active and we'll try again "
    "automatically.";
const char* const kCustomPollNotInInstaller =
    "The custom league was created, but HLX could not locate it in the installer. Please use the RESTORE option "
    "from the portal to complete installation.";

namespace {

// ---- Statements (values always bound) ----------------------------------------------

constexpr const char* kSqlCustomInsert =
    "INSERT INTO `custom` (`userid`,`username`,`pass_code`,`action`,`league`,`lg_alias`,`init`,`init_advanced`,"
    "`message`,`status`,`sess_code`,`sess_start`,`sess_stop`,`sess_rpl`,`install_code`,`env_lg`,`env_yr`,`dh`,"
    "`challenge`,`ai`,`my_team`) VALUES (?,?,?,'Pending',?,?,?,?,'Waiting for response from server...',"
    "NULL,NULL,NULL,NULL,NULL,NULL,?,?,?,?,?,?);";
constexpr const char* kSqlLastInsertId = "SELECT LAST_INSERT_ID();";
// the owner's own pending requests (the office's account sees every row, so
// the user id is asked for always)
constexpr const char* kSqlCustomPendingOfOwner =
    "SELECT COUNT(*) FROM `custom` WHERE `userid` = ? AND `action` = 'Pending';";
constexpr const char* kSqlCustomAliasUsed =
    "SELECT (SELECT COUNT(*) FROM `custom` WHERE `lg_alias` = ?) + (SELECT COUNT(*) FROM `league` WHERE `lgnm` = ?)"
    " + (SELECT COUNT(*) FROM `property` WHERE `alias` = ?);";
constexpr const char* kSqlCustomOwnerLeagues = "SELECT `lg` FROM `property` WHERE `userid` = ?;";
// how often a league name is taken: by a request of the owner's (the view
// shows an owner its own), a franchise of any owner or a league
constexpr const char* kSqlCustomByLeague =
    "SELECT (SELECT COUNT(*) FROM `custom` WHERE `league` = ?) + (SELECT COUNT(*) FROM `property` WHERE `lg` = ?)"
    " + (SELECT COUNT(*) FROM `league` WHERE `lgnm` = ?);";
constexpr const char* kSqlCustomPollRow =
    "SELECT `username`,`action`,`league`,`message`,`install_code`,`lg_alias` FROM `custom` WHERE `id` = ?;";
constexpr const char* kSqlCustomSession =
    "SELECT `sess_code`,`sess_start`,`sess_stop`,`status`,`message`,`claimed`,`id` FROM `custom` "
    "WHERE `lg_alias` = ? ORDER BY `id` DESC LIMIT 1;";
constexpr const char* kSqlCustomAcknowledge =
    "UPDATE `custom` SET `sess_code` = ? WHERE `id` = ? AND `sess_code` = ?;";
// an owner's request found again by its alias and pass code (its answer lost)
constexpr const char* kSqlCustomFindRequest =
    "SELECT `id` FROM `custom` WHERE `userid` = ? AND `lg_alias` = ? AND `pass_code` = ? ORDER BY `id` DESC LIMIT 1;";
constexpr const char* kSqlCustomRequestStatus =
    "SELECT `username`,`action`,`league`,`message`,`lg_alias` FROM `custom` WHERE `id` = ?;";
// the newest row of the alias that is the owner's (the row the status check reads)
constexpr const char* kSqlCustomOwnRow =
    "SELECT `id` FROM `custom` WHERE `lg_alias` = ? AND `userid` = ? ORDER BY `id` DESC LIMIT 1;";
constexpr const char* kSqlCustomQueueEvent =
    "UPDATE `custom` SET `sess_start` = ?, `sess_stop` = ?, `sess_rpl` = ?, `sess_code` = 'W' "
    "WHERE `id` = ? AND `userid` = ?;";
constexpr const char* kSqlCustomReset =
    "UPDATE `custom` SET `sess_code` = 'R', `status` = 'Active' WHERE `id` = ? AND `userid` = ?;";
constexpr const char* kSqlCustomTerminated =
    "UPDATE `custom` SET `sess_code` = 'D' WHERE `id` = ? AND `userid` = ?;";
constexpr const char* kSqlHostStatus = "SELECT `status` FROM `host_status` WHERE `host` = ?;";
constexpr const char* kSqlTeamsCsvStamp =
    "SELECT DATE_FORMAT(`updated_at`,'%Y-%m-%d %H:%i:%s') FROM `blobs` WHERE `name1` = 'Teams.csv' "
    "ORDER BY `id` DESC LIMIT 1;";
constexpr const char* kSqlTeamsCsvData =
    "SELECT `data1`, DATE_FORMAT(`updated_at`,'%Y-%m-%d %H:%i:%s') FROM `blobs` WHERE `name1` = 'Teams.csv' "
    "ORDER BY `id` DESC LIMIT 1;";

constexpr int kDesignWaitMs = 250;
const std::string kSeparator(50, ' '); // the designer's separator between a slot's caption and its key

using Rows = std::vector<std::vector<std::string>>;

// The rows a write changed, -1 when it failed.
long long writeRows(int slot, const std::string& sql, const SqlParams& params)
{
    if (slot <= 0)
        return -1;
    const int db = gDbConnPool[slot];
    long long changed = -1;
    if (sqlOk(SQL_Statement(db, 1, sql, params)))
        changed = SQL_RowCount(db, 1);
    sqlCloseStmt(db, 1);
    return changed;
}

std::mutex gSubmitProbeLock; // guards gSubmitProbe
std::function<void(const std::string&)> gSubmitProbe;

void submitProbe(const std::string& stage)
{
    std::function<void(const std::string&)> p;
    {
        std::lock_guard<std::mutex> g(gSubmitProbeLock);
        p = gSubmitProbe;
    }
    if (p)
        p(stage);
}

// The statement that just failed met a link that timed out or dropped: the
// server may have run it without its answer arriving.
bool linkLostOrStalled()
{
    const std::string errors = SQL_ErrorPeekAll();
    return isLostLinkText(errors) || upperAscii(errors).find("TIMED OUT") != std::string::npos;
}

// A borrowed read connection, given back when it goes out of scope.
class ReadSlot {
public:
    ReadSlot() : slot_(dbBorrowRead(kDesignWaitMs, hot_)) {}
    ~ReadSlot() { dbReturnRead(slot_, hot_); }
    ReadSlot(const ReadSlot&) = delete;
    ReadSlot& operator=(const ReadSlot&) = delete;
    int slot() const { return slot_; }

private:
    bool hot_ = false;
    int slot_ = 0;
};

class WriteSlot {
public:
    WriteSlot() : slot_(dbBorrowWrite(kDesignWaitMs, hot_)) {}
    ~WriteSlot() { dbReturnWrite(slot_, hot_); }
    WriteSlot(const WriteSlot&) = delete;
    WriteSlot& operator=(const WriteSlot&) = delete;
    int slot() const { return slot_; }

private:
    bool hot_ = false;
    int slot_ = 0;
};

std::string entry(const std::vector<std::string>& list, size_t index)
{
    return index < list.size() ? list[index] : std::string();
}

std::string withoutTrailing(std::string text, char c)
{
    while (!text.empty() && text.back() == c)
        text.pop_back();
    return text;
}

bool designedTeam(const CustomDesign& d, int slot)
{
    return !entry(d.slotTeamName, slot).empty() || !entry(d.slotPark, slot).empty();
}

} // namespace

// ---- The request row --------------------------------------------------------------------

int customLayoutTeams(int layout) { return layout == kCustomLayout2x8 ? 16 : 24; }

std::vector<std::string> customSlotList(const CustomDesign& design)
{
    const int teams = customLayoutTeams(design.layout);
    std::vector<std::string> list;
    for (int i = 0; i < teams; ++i)
        list.push_back(replaceAll(replaceAll(entry(design.slots, i), kSeparator, ""), "-", " "));
    return list;
}

std::string customRequestInit(const CustomDesign& design)
{
    const bool fourDivisions = design.layout != kCustomLayout2x8;
    const int teams = customLayoutTeams(design.layout);
    std::string openOtf = "0";
    for (int i = 1; i <= teams; ++i)
        if (!entry(design.slotTeamName, i).empty() && !entry(design.slotPark, i).empty())
            openOtf = "1";
    std::string teamsField;
    for (const std::string& slot : customSlotList(design))
        teamsField += replaceAll(slot, ",", "-") + "|";
    const std::string fields[] = {
        fourDivisions ? "AL East|AL West|NL East|NL West|American|National" : "American|National|||American|National",
        design.schedule,
        openOtf,
        design.rpl,
        withoutTrailing(teamsField, '|'),
        design.careerMode,
        design.injuries ? "1" : "0",
        fourDivisions ? "4x6" : "2x8",
    };
    std::string init;
    for (size_t i = 0; i < std::size(fields); ++i)
        init += (i ? "^" : "") + fields[i];
    return replaceAll(init, "'", "`");
}

std::string customRequestSlots(const CustomDesign& design)
{
    const int teams = customLayoutTeams(design.layout);
    std::string text;
    for (int i = 1; i <= teams; ++i)
        text += zeroPadded(i, 2) + "^" + entry(design.slotTeamName, i) + "^" + entry(design.slotPark, i) + "^" +
                entry(design.slotRoster, i) + "\r\n";
    text = replaceAll(text, ", ", "*");
    text = replaceAll(text, ",", "*");
    text = replaceAll(text, "'", "`");
    return replaceAll(text, kSeparator, "");
}

CustomRequestRow customRequestRowFor(const CustomDesign& design, long userId, const std::string& userName,
                                     const std::string& passCode, const std::vector<std::string>& histLeagues)
{
    CustomRequestRow row;
    row.userId = userId;
    row.userName = userName;
    row.passCode = passCode;
    row.league = design.leagueName;
    row.alias = trimBlanks(design.alias).empty() ? design.leagueName : trimBlanks(design.alias);
    row.init = customRequestInit(design);
    row.initAdvanced = customRequestSlots(design);
    const size_t colon = design.environment.find(':');
    const std::string code = design.environment.substr(0, colon);
    const std::string season = colon == std::string::npos ? std::string() : design.environment.substr(colon + 1);
    row.envYear = static_cast<int>(roundHalfEven(valText(season)));
    for (int n = 0; n <= 13 && n < static_cast<int>(histLeagues.size()); ++n)
        if (fieldOfText(histLeagues[n], 1, '|') == code) {
            row.envLeague = n;
            break;
        }
    row.dh = design.designatedHitter ? "Y" : "N";
    row.challenge = design.challengeMode == 1 ? 1 : 0;
    if (row.challenge) {
        row.ai = design.challengeAiLevel;
        row.myTeam = design.challengeTeamSlot;
    }
    return row;
}

std::string customPassCode(int layout)
{
    const uint32_t upper = layout == kCustomLayout2x8 ? 100000u : 10000u;
    return std::to_string(randombytes_uniform(upper) + 1u);
}

// ---- The checks -------------------------------------------------------------------------

ChallengeCheck challengeTeamCheck(int teams, const std::vector<std::string>& slotList, const CustomDesign& design)
{
    ChallengeCheck check;
    auto refuse = [&](const std::string& text) {
        check.messages.push_back({text, "Challenge Mode", "{OK}"});
        return check;
    };
    if (design.challengeAiLevel < 0 || design.challengeAiLevel > 3)
        return refuse("Select an AI level for Challenge Mode.");
    if (design.challengeTeamSlot < 1 || design.challengeTeamSlot > teams)
        return refuse("Click the team you want to manage before building this league.");
    const int control = design.challengeTeamControl;
    if (teams == 24 && (control < 100 || control > 215))
        return refuse("Select your team on the FOUR Division Tab.");
    if (teams == 16 && (control < 310 || control > 385))
        return refuse("Select your team on the TWO Division Tab.");
    if (teams != 24 && teams != 16)
        return check;
    if (trimBlanks(design.challengeTeamText).empty())
        return refuse("Your selected team slot is empty. Click a team to manage.");
    const std::string chosen = replaceAll(replaceAll(design.challengeTeamText, kSeparator, ""), "-", " ");
    if (chosen != entry(slotList, static_cast<size_t>(design.challengeTeamSlot - 1)))
        return refuse("Click your team again to confirm its selection.");
    check.pass = true;
    return check;
}

int customRequestId(const std::string& alias, const std::vector<std::string>& installed)
{
    for (const std::string& folder : installed)
        if (replaceAll(folder, "\\", "") == alias)
            return 0;
    ReadSlot read;
    Rows rows;
    // a failed lookup counts as a free alias: the host refuses a used one
    if (read.slot() > 0 &&
        selectRows(read.slot(), kSqlCustomAliasUsed,
                   {SqlParam::ofText(alias), SqlParam::ofText(alias), SqlParam::ofText(alias)}, 1, rows) &&
        !rows.empty() && valText(rows[0][0]) > 0)
        return 0;
    return -1;
}

namespace {

// 1 when `name` is of the server's form of a custom league name ("Custom_",
// something, "-" and digits at its end; no "/", "\", ".." or control
// character) and neither a league, nor a franchise of any owner, nor a
// request of the owner's carries it; 0 when it is taken or not of that form;
// -1 when the lookup failed.
int customLeagueNameFree(int slot, const std::string& name)
{
    const size_t dash = name.rfind('-');
    if (name.rfind("Custom_", 0) != 0 || dash == std::string::npos || dash <= 7 || dash + 1 >= name.size() ||
        name.find_first_not_of("0123456789", dash + 1) != std::string::npos ||
        name.find_first_of("/\\") != std::string::npos || name.find("..") != std::string::npos ||
        std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }))
        return 0;
    Rows rows;
    if (!selectRows(slot, kSqlCustomByLeague, {SqlParam::ofText(name), SqlParam::ofText(name), SqlParam::ofText(name)},
                    1, rows)) {
        auditLog("Custom league name: the lookup of " + name + " failed", 0);
        return -1;
    }
    return rows.empty() || valText(cleanField(rows[0][0])) <= 0 ? 1 : 0;
}

} // namespace

std::string customLeagueName(long userId, const std::string& userName)
{
    std::string user;
    for (char c : trimBlanks(userName))
        if (std::string(" '\"`;\\/").find(c) == std::string::npos)
            user += c;
    if (user.empty())
        user = "User";
    user = user.substr(0, 8);
    // a name is given only once the server has said it is free: a lookup
    // that fails, or fifty taken candidates, give none
    ReadSlot read;
    if (read.slot() <= 0 || !dbEnsureSlot(read.slot()))
        return {};
    int n = 0;
    Rows rows;
    if (selectRows(read.slot(), kSqlCustomOwnerLeagues, {SqlParam::ofInteger(userId)}, 1, rows))
        for (const auto& row : rows)
            if (isCustomLeagueName(row[0]))
                ++n;
    for (int tries = 0; tries < kCustomNameTries; ++tries) {
        const std::string candidate = "Custom_" + user + "-" + zeroPadded(n + 1, 2);
        const int free = customLeagueNameFree(read.slot(), candidate);
        if (free < 0)
            return {};
        if (free > 0)
            return candidate;
        ++n;
    }
    auditLog("Custom league name: " + std::to_string(kCustomNameTries) + " names of " + user + " are taken", 0);
    return {};
}

// ---- Submission --------------------------------------------------------------------------

CustomSubmitContext takeCustomSubmitContext()
{
    CustomSubmitContext c;
    c.userId = gUserId;
    c.userName = gUserName;
    for (int i = 1; i <= gLeagueCount; ++i)
        c.installed.push_back(lgIndex.value(i));
    for (int n = 0; n <= 13; ++n)
        c.histLeagues.push_back(gHistLeague.value(n));
    c.supportEmail = programSetting(kSetSupportEmail);
    return c;
}

namespace {

// The design's own checks (its slots, its challenge team): what the owner
// mends in the window before anything is sent.
std::vector<CustomMessage> slotRefusals(int eventCode, const CustomDesign& design)
{
    std::vector<CustomMessage> messages;
    auto refuse = [&](std::string text, std::string title, std::string buttons) {
        messages.push_back({std::move(text), std::move(title), std::move(buttons)});
    };
    const int teams = customLayoutTeams(design.layout);
    const std::vector<std::string> slotList = customSlotList(design);
    bool refused = false;
    for (int i = 1; i <= teams && !refused; ++i) {
        if (!designedTeam(design, i))
            continue;
        const std::vector<std::string> roster = splitText(entry(design.slotRoster, i), '|');
        for (size_t j = 0; j < 27 && !refused; ++j)
            if (entry(roster, j).empty()) {
                refuse("Some work was done in the Team Designer Window for Team Slot # " + std::to_string(i) +
                           " but was not completed. Either complete it or reopen the window to erase it.{!}",
                       "Custom League Error Message", "OK");
                refused = true;
            }
    }
    if (eventCode == 1) {
        for (const std::string& slot : slotList)
            if (slot.empty()) {
                refuse("One or more team slots has not been filled.", "Custom League Error Message", "{OK}");
                refused = true;
                break;
            }
        for (size_t i = 0; i < slotList.size(); ++i)
            for (size_t j = 0; j < slotList.size(); ++j)
                if (i != j && !slotList[i].empty() && slotList[i] == slotList[j]) {
                    refuse("You have used " + slotList[i] + " more than once. This is not allowed.",
                           "Custom League Error Message", "{OK}");
                    refused = true;
                }
    }
    if (refused)
        return messages;
    if (design.challengeMode == 1) {
        ChallengeCheck challenge = challengeTeamCheck(teams, slotList, design);
        if (!challenge.pass)
            return std::move(challenge.messages);
    }
    return messages;
}

CustomSubmitResult customRequestSubmit(int eventCode, CustomDesign design, const CustomSubmitContext& context)
{
    CustomSubmitResult r;
    auto refuse = [&](std::string text, std::string title, std::string buttons) {
        r.messages.push_back({std::move(text), std::move(title), std::move(buttons)});
    };
    // the league's name is a column of the server's rows: a longer one is not sent
    const std::string alias = trimBlanks(design.alias);
    if (utf8Characters(alias) > kCustomAliasMaxCharacters) {
        r.outcome = CustomSubmitOutcome::Refused;
        refuse(kCustomAliasTooLong, "Custom League Message", "{OK}");
        return r;
    }
    // the write connection is taken only for the insert: a stalled server
    // costs the request one time-out, not one for each connection. Errors of
    // this thread's earlier work are no part of this request's.
    SQL_ErrorClearAll();
    ReadSlot read;
    if (read.slot() <= 0) {
        refuse(kCustomRequestNotSent, "Custom League Message", "{OK}");
        return r;
    }
    r.outcome = CustomSubmitOutcome::Refused;

    // the alias becomes a folder of the leagues folder: only a plain name
    if (!customAliasValid(design.alias)) {
        refuse("Blank field or illegal character (only hyphens '-' allowed) in league name.", "Custom League Message",
               "{OK}");
        return r;
    }
    // a read the server did not answer (its link stalled or dropped) is told
    // apart before the log clears the thread's errors
    bool linkDown = false;
    auto noteLink = [&] { linkDown = linkDown || linkLostOrStalled(); };
    const int aliasFree = customRequestId(alias, context.installed);
    noteLink();
    if (aliasFree == 0) {
        refuse("The league name '" + alias + "' has been used already. You should change the name.{!}",
               "Potential Name Conflict", "OK");
        return r;
    }
    Rows rows;
    if (!selectRows(read.slot(), kSqlCustomPendingOfOwner, {SqlParam::ofInteger(context.userId)}, 1, rows)) {
        noteLink();
        auditLog(std::string("Pending custom requests: ") + kSqlCustomPendingOfOwner, 0);
    } else if (!rows.empty() && valText(rows[0][0]) > 0) {
        refuse("You cannot submit while you have a request pending for a custom league. Wait for your previous "
               "request to be filled or contact us at " +
                   context.supportEmail + " if you need help.",
               "Custom League Message", "{OK}");
        return r;
    }

    // the design's team count; the loaded league's stays as it is
    r.teams = customLayoutTeams(design.layout);
    if (std::vector<CustomMessage> refusals = slotRefusals(eventCode, design); !refusals.empty()) {
        r.messages = std::move(refusals);
        return r;
    }

    // the server-side name: the one the designer was given while it is still
    // free (the owner's earlier request, or the league the host built for it,
    // may have taken it since the designer opened), else a new one; without
    // a name the server confirmed free nothing is sent
    if (!trimBlanks(design.leagueName).empty() && customLeagueNameFree(read.slot(), design.leagueName) != 1) {
        noteLink();
        design.leagueName.clear();
    }
    if (trimBlanks(design.leagueName).empty()) {
        design.leagueName = customLeagueName(context.userId, context.userName);
        noteLink();
    }
    // a read the server did not answer refused nothing: the request simply
    // did not go out
    if (linkDown) {
        r.outcome = CustomSubmitOutcome::NoConnection;
        refuse(kCustomRequestNotSent, "Custom League Message", "{OK}");
        return r;
    }
    if (design.leagueName.empty()) {
        refuse(kCustomNoFreeNameText + context.supportEmail + ".", "Custom League Message", "{OK}");
        return r;
    }

    design.alias = alias;
    r.passCode = customPassCode(design.layout);
    r.row = customRequestRowFor(design, context.userId, context.userName, r.passCode, context.histLeagues);
    const CustomRequestRow& row = r.row;
    const SqlParams params = {
        SqlParam::ofInteger(row.userId), SqlParam::ofText(row.userName),  SqlParam::ofText(row.passCode),
        SqlParam::ofText(row.league),    SqlParam::ofText(row.alias),     SqlParam::ofText(row.init),
        SqlParam::ofText(row.initAdvanced), SqlParam::ofInteger(row.envLeague), SqlParam::ofInteger(row.envYear),
        SqlParam::ofText(row.dh),        SqlParam::ofInteger(row.challenge), SqlParam::ofInteger(row.ai),
        SqlParam::ofInteger(row.myTeam)};
    WriteSlot write;
    if (write.slot() <= 0) {
        r.outcome = CustomSubmitOutcome::NoConnection;
        r.passCode.clear();
        refuse(kCustomRequestNotSent, "Custom League Message", "{OK}");
        return r;
    }
    submitProbe("inserting");
    Rows id;
    const bool inserted = writeRows(write.slot(), kSqlCustomInsert, params) == 1;
    // (a link re-opened for the read would name no row: id 0)
    const bool idRead = inserted && selectRows(write.slot(), kSqlLastInsertId, {}, 1, id) && !id.empty() &&
                        std::atol(id[0][0].c_str()) > 0;
    // the server's answer lost on its way (a link that stalled or dropped
    // once the request was out): the row may be in, or is in without its id
    const bool unanswered = !idRead && (inserted || linkLostOrStalled());
    if (!idRead) {
        auditLog("INSERT INTO `custom` failed", 0);
        if (unanswered) {
            r.outcome = CustomSubmitOutcome::Unanswered;
            refuse(kCustomRequestUnanswered, "Custom League Message", "{OK}");
            return r;
        }
        r.outcome = CustomSubmitOutcome::InsertFailed;
        r.passCode.clear();
        refuse(kCustomRequestNotTaken, "Custom League Message", "{OK}");
        return r;
    }
    r.requestId = std::atol(id[0][0].c_str());
    r.outcome = CustomSubmitOutcome::Sent;
    r.statusText =
        "REQUEST SENT SUCCESSFULLY. Please standby for automated installation. THIS WINDOW MUST REMAIN OPEN! If you "
        "need to do something else, minimize the window! "
        "Your league should install itself within 5 minutes or so. If 2 minutes pass without a response from our "
        "server, "
        "the Close button will once again become active so that you can close down this form and try again later.";
    return r;
}

} // namespace

bool customAliasValid(const std::string& typedAlias)
{
    const std::string alias = trimBlanks(typedAlias);
    return !alias.empty() && typedAlias.find_first_of(kCustomAliasRefused) == std::string::npos &&
           isSafeFileComponent(alias) && std::none_of(alias.begin(), alias.end(), [](char c) {
               return cp1252ShowsNothing(static_cast<unsigned char>(c));
           });
}

std::vector<CustomMessage> customDesignRefusals(int eventCode, const CustomDesign& design)
{
    const std::string alias = trimBlanks(design.alias);
    if (utf8Characters(alias) > kCustomAliasMaxCharacters)
        return {{kCustomAliasTooLong, "Custom League Message", "{OK}"}};
    if (!customAliasValid(design.alias))
        return {{"Blank field or illegal character (only hyphens '-' allowed) in league name.",
                 "Custom League Message", "{OK}"}};
    return slotRefusals(eventCode, design);
}

CustomSubmitResult customRequestSubmit4x6(int eventCode, CustomDesign design, const CustomSubmitContext& context)
{
    design.layout = kCustomLayout4x6;
    return customRequestSubmit(eventCode, std::move(design), context);
}

CustomSubmitResult customRequestSubmit2x8(int eventCode, CustomDesign design, const CustomSubmitContext& context)
{
    design.layout = kCustomLayout2x8;
    return customRequestSubmit(eventCode, std::move(design), context);
}

void customRequestSent(const CustomSubmitResult& result)
{
    if (result.outcome == CustomSubmitOutcome::Sent) {
        gRequestPassCode = result.passCode;
        gCustomRequestId = result.requestId;
        gCustomRequestUnansweredAlias.clear();
    } else if (result.outcome == CustomSubmitOutcome::Unanswered) {
        gRequestPassCode = result.passCode;
        gCustomRequestId = 0;
        gCustomRequestUnansweredAlias = result.row.alias;
    }
}

RequestFindAnswer customRequestFind(long userId, const std::string& alias, const std::string& passCode)
{
    RequestFindAnswer answer;
    ReadSlot read;
    if (read.slot() <= 0)
        return answer;
    Rows rows;
    if (!selectRows(read.slot(), kSqlCustomFindRequest,
                    {SqlParam::ofInteger(userId), SqlParam::ofText(alias), SqlParam::ofText(passCode)}, 1, rows)) {
        SQL_ErrorClearAll();
        answer.outcome = RequestFindAnswer::Outcome::Failed;
        return answer;
    }
    if (rows.empty()) {
        answer.outcome = RequestFindAnswer::Outcome::NoRow;
        return answer;
    }
    answer.outcome = RequestFindAnswer::Outcome::Found;
    answer.id = std::atol(rows[0][0].c_str());
    return answer;
}

void setCustomSubmitProbe(std::function<void(const std::string& stage)> p)
{
    std::lock_guard<std::mutex> g(gSubmitProbeLock);
    gSubmitProbe = std::move(p);
}

// ---- The designer's poll ------------------------------------------------------------------

CustomPollStep customRequestPoll(bool requestPending, long requestId)
{
    CustomPollStep step;
    if (!requestPending)
        return step;
    step.outcome = CustomPollOutcome::Continue;
    ReadSlot read;
    if (read.slot() <= 0)
        return step;
    Rows rows;
    if (!selectRows(read.slot(), kSqlCustomPollRow, {SqlParam::ofInteger(requestId)}, 6, rows) &&
        !(dbReopenSlot(read.slot()) &&
          selectRows(read.slot(), kSqlCustomPollRow, {SqlParam::ofInteger(requestId)}, 6, rows))) {
        auditLog("SELECT of the custom league request " + std::to_string(requestId) + " failed", 0);
        step.outcome = CustomPollOutcome::Unreachable;
        step.statusChanged = true;
        step.statusText = kCustomPollUnreachable;
        return step;
    }
    if (rows.empty())
        return step;
    const std::vector<std::string>& row = rows[0];
    step.statusChanged = true;
    step.statusText = row[3];
    step.league = row[2];
    if (row[1] == "Completed") {
        step.outcome = CustomPollOutcome::Completed;
        step.alias = row[5];
        step.installingText = "Installing " + row[2] + " League...";
    } else if (row[1] == "Problem") {
        step.outcome = CustomPollOutcome::Problem;
    }
    return step;
}

// ---- The host status check ------------------------------------------------------------------

namespace {

std::atomic<bool> gCheckRunning{false};

struct RunningFlag {
    bool taken = !gCheckRunning.exchange(true);
    ~RunningFlag()
    {
        if (taken)
            gCheckRunning.store(false);
    }
};

std::string hostKeyOf(const std::string& claimed)
{
    const std::vector<std::string> parts = splitText(claimed, '-');
    std::string key;
    for (size_t i = 0; i < parts.size() && i < 3; ++i)
        key += (i ? "-" : "") + parts[i];
    return key;
}

struct ChosenDisplay {
    std::string text;
    int light = 0;
    CustomButton simulate = CustomButton::Disable, reset = CustomButton::Disable, terminate = CustomButton::Disable;
    int result = 0;
};

ChosenDisplay chooseDisplay(const CustomStatusView& v, const std::string& packetId)
{
    auto all = [](ChosenDisplay& d, CustomButton b) { d.simulate = d.reset = d.terminate = b; };
    ChosenDisplay d;
    const std::string& code = v.sessCode;
    const bool inactive = v.status == "Inactive";
    const std::string queued = "Your games " + v.sessStart + " - " + v.sessStop + " are queued for simulation. ";
    if (code == "R") {
        d = {"Your request to reset to opening day is processing.", 1};
    } else if (code == "RF") {
        d = {"Your request to reset the league could not be completed safely. We recommend you create the same league "
             "under a different name if you wish not to finish this one.",
             -1};
        all(d, CustomButton::Leave);
    } else if (code == "E") {
        // the host could not carry out the owner's last request (an event, a
        // reset or a termination): nothing of it was done, and it may be sent again
        d = {"The simulation host could not carry out your last request, so nothing of it was done. Please send it "
             "again; if it fails again, contact support.",
             0};
        all(d, CustomButton::Enable);
        d.result = 1;
    } else if (code == "W") {
        d.light = 1;
        if (v.hostStatus == "BUSY")
            d.text = queued + "Your simulation host is currently busy. Your event will begin when the host is available.";
        else if (v.hostStatus == "OFFLINE")
            d.text = queued +
                     "Your simulation host is currently offline. Your event will begin when the host is available.";
        else
            d.text = queued + "Your simulation host is ready and your event is waiting to be processed.";
    } else if (code == "P") {
        d = {"Your games are playing. When the event is finished, the 'Finished' light will turn green. Use "
             "the 'Get Sim Results' button to get the results. Select the checkbox to get results automatically.",
             2};
    } else if (code == "F" && !inactive) {
        d = {"Your request is completed your results are ready to view. Click the 'Get Sim Results' button.", 3};
    } else if (code == "F") {
        d = {"Your request is completed, your results are ready to view, and your season is over.", 3};
        d.simulate = CustomButton::Disable;
        d.reset = d.terminate = CustomButton::Leave;
    } else if (code == "X" && inactive) {
        d = {"The season is complete. You may replay the season or terminate the league. Leagues left inactive will be "
             "automatically removed after 30 days.",
             4};
        d.reset = d.terminate = CustomButton::Enable;
    } else if (valText(v.message) == valText(packetId) && valText(v.message) > 1) {
        d = {"Your games are finished and the results are ready to review. Use the toolbar buttons to view stats, box "
             "scores, and game replays. "
             "To make changes to any team, select it, then open the Manager Suite for rotations, player overrides, "
             "waivers, reserve roster options, and trades.",
             4};
        all(d, CustomButton::Enable);
        d.result = 1;
    } else {
        if (v.hostStatus == "BUSY")
            d.text = "Your simulation host is currently busy, but you may queue your next event now. "
                     "Select a Simulate THROUGH date and an RPL (workload) limit, then click the 'Simulate Games' "
                     "button.";
        else if (v.hostStatus == "OFFLINE")
            d.text = "Your simulation host is currently offline. You may still queue your next event. "
                     "It will be processed when the host is available.";
        else
            d.text = "Your simulation host is ready. To simulate games, select a Simulate THROUGH date and an RPL "
                     "(workload) limit. "
                     "Then click the 'Simulate Games' button.";
        all(d, CustomButton::Enable);
        d.result = 1;
    }
    return d;
}

} // namespace

int customSessionAcknowledge(long long requestId, const std::string& from, const std::string& to)
{
    WriteSlot write;
    const long long changed = writeRows(write.slot(), kSqlCustomAcknowledge,
                                        {SqlParam::ofText(to), SqlParam::ofInteger(requestId), SqlParam::ofText(from)});
    return changed < 0 ? -1 : (changed > 0 ? 1 : 0);
}

CustomStatusInput takeCustomStatusInput(bool autoGet, const std::string& hostLabel)
{
    CustomStatusInput in;
    in.customLeague = gLeague.gCustomLeague != 0;
    in.alias = gLeagueAlias;
    in.packetId = gLeague.gPacketId;
    in.newResultLeagues = gNewResultLeagues;
    in.autoGet = autoGet;
    in.hostLabel = hostLabel;
    return in;
}

std::string customPlayLabel(bool playing, int& counter)
{
    if (!playing) {
        counter = 0;
        return "";
    }
    counter = counter >= 4 ? 1 : counter + 1;
    static const char* const steps[] = {"Playing.", "Playing . .", "Playing . . .", "Playing . . . ."};
    return steps[counter - 1];
}

CustomStatusView checkStatus(const CustomStatusInput& input, CustomStatusMemory& memory)
{
    CustomStatusView v;
    v.newResultLeagues = input.newResultLeagues;
    if (!input.customLeague)
        return v;
    RunningFlag running;
    if (!running.taken)
        return v;
    const std::string& alias = input.alias;
    ReadSlot read;
    if (read.slot() <= 0)
        return v;
    long long id = 0;
    bool turnedRc = false;
    for (;;) {
        Rows rows;
        if (!selectRows(read.slot(), kSqlCustomSession, {SqlParam::ofText(alias)}, 7, rows)) {
            auditLog("checkStatus(): SELECT custom failed. League=" + alias, 0);
            return v;
        }
        if (rows.empty())
            return v;
        const std::vector<std::string>& r = rows[0];
        v.sessCode = r[0];
        v.sessStart = r[1];
        v.sessStop = r[2];
        v.status = r[3];
        v.message = r[4];
        v.claimed = r[5];
        id = std::atoll(r[6].c_str());
        if (v.sessCode != "RC")
            break;
        if (turnedRc) {
            auditLog("checkStatus(): RC remained after reset-completion update. League=" + alias, 0);
            return v;
        }
        turnedRc = true;
        if (customSessionAcknowledge(id, "RC", "F") < 0) {
            auditLog("checkStatus(): Could not change RC to F. League=" + alias, 0);
            return v;
        }
    }
    v.read = true;

    const std::string hostKey = hostKeyOf(v.claimed);
    if (!hostKey.empty()) {
        Rows rows;
        if (selectRows(read.slot(), kSqlHostStatus, {SqlParam::ofText(hostKey)}, 1, rows) && !rows.empty())
            v.hostStatus = trimBlanks(replaceAll(rows[0][0], "\"", ""));
    }
    v.hostLabel = input.hostLabel;
    if (!v.hostStatus.empty() && input.hostLabel != "HOST: " + v.hostStatus) {
        v.hostLabel = "HOST: " + v.hostStatus;
        v.hostLabelChanged = true;
    }

    if (v.sessCode == "F" && valText(v.message) == valText(input.packetId)) {
        if (customSessionAcknowledge(id, "F", "X") == 1) {
            v.sessCode = "X";
            v.newResultLeagues = newResultsWithout(v.newResultLeagues, alias);
            v.bulb = true;
        } else {
            auditLog("checkStatus(): Could not acknowledge downloaded results. League=" + alias, 0);
        }
    }

    const ChosenDisplay d = chooseDisplay(v, input.packetId);
    v.result = d.result;
    if (v.sessCode == "RF" && customSessionAcknowledge(id, "RF", "X") != 1)
        auditLog("checkStatus(): Could not acknowledge failed reset. League=" + alias, 0);

    const std::string displayKey = alias + "|" + v.sessCode + "|" + v.status + "|" + d.text;
    v.messageText = d.text;
    v.light = d.light;
    v.simulate = d.simulate;
    v.reset = d.reset;
    v.terminate = d.terminate;
    if (displayKey != memory.displayKey) {
        v.displayChanged = true;
        memory.displayKey = displayKey;
    }

    v.playLabel = customPlayLabel(v.sessCode == "P", memory.playCounter);

    if (v.sessCode == "F") {
        const std::string resultsKey =
            alias + "|" + v.message + "|" + v.sessStart + "|" + v.sessStop + "|" + v.claimed;
        if (!newResultsListed(v.newResultLeagues, alias)) {
            v.newResultLeagues = newResultsWith(v.newResultLeagues, alias);
            v.bulb = true;
        } else if (resultsKey != memory.resultsKey) {
            v.bulb = true;
        }
        memory.resultsKey = resultsKey;
        if (input.autoGet && resultsKey != memory.autoGetKey) {
            memory.autoGetKey = resultsKey;
            v.getResults = true;
        } else if (!input.autoGet) {
            memory.autoGetKey.clear();
        }
    } else {
        memory.resultsKey.clear();
        memory.autoGetKey.clear();
    }
    return v;
}

void checkStatusApply(const CustomStatusView& view)
{
    if (!view.read)
        return;
    gNewResultLeagues = view.newResultLeagues;
    if (view.bulb)
        notify(NoticeKind::TeamWireChanged);
}

// ---- The request status window ------------------------------------------------------

RequestStatusAnswer customRequestStatus(long requestId)
{
    RequestStatusAnswer answer;
    ReadSlot read;
    if (read.slot() <= 0)
        return answer;
    Rows rows;
    if (!selectRows(read.slot(), kSqlCustomRequestStatus, {SqlParam::ofInteger(requestId)}, 5, rows)) {
        // the window writes the one audit line of a failed read; the worker
        // leaves with no pending error for its next job to find
        SQL_ErrorClearAll();
        answer.outcome = RequestReadOutcome::Failed;
        return answer;
    }
    if (rows.empty()) {
        answer.outcome = RequestReadOutcome::NoRow;
        return answer;
    }
    const std::vector<std::string>& r = rows[0];
    answer.outcome = RequestReadOutcome::Read;
    answer.row = {r[0], r[1], r[2], r[3], r[4]};
    return answer;
}

// ---- The control panel's requests ----------------------------------------------------

namespace {

// One UPDATE of the owner's newest row of the alias; `values` come before the
// row's id and the account in the statement.
SessionWriteOutcome writeOwnRow(const char* sql, const std::string& alias, long userId, SqlParams values)
{
    WriteSlot write;
    if (write.slot() <= 0)
        return SessionWriteOutcome::NoConnection;
    Rows rows;
    if (!selectRows(write.slot(), kSqlCustomOwnRow, {SqlParam::ofText(alias), SqlParam::ofInteger(userId)}, 1, rows))
        return SessionWriteOutcome::Failed;
    if (rows.empty())
        return SessionWriteOutcome::NoRow;
    values.push_back(SqlParam::ofInteger(std::atoll(rows[0][0].c_str())));
    values.push_back(SqlParam::ofInteger(userId));
    const long long changed = writeRows(write.slot(), sql, values);
    if (changed < 0) {
        auditLog("UPDATE of the custom league row of " + alias + " failed", 0);
        return SessionWriteOutcome::Failed;
    }
    return changed > 0 ? SessionWriteOutcome::Written : SessionWriteOutcome::NoRow;
}

} // namespace

SessionWriteOutcome customQueueEvent(const std::string& alias, long userId, const SimulationEvent& event)
{
    // the RPL limit is a number: stored bare when it is one
    const std::string rpl = trimBlanks(event.rpl);
    const bool number = !rpl.empty() && rpl.find_first_not_of("0123456789") == std::string::npos && rpl.size() < 10;
    return writeOwnRow(kSqlCustomQueueEvent, alias, userId,
                       {SqlParam::ofText(event.from), SqlParam::ofText(event.through),
                        number ? SqlParam::ofInteger(std::atoll(rpl.c_str())) : SqlParam::ofText(rpl)});
}

SessionWriteOutcome customResetLeague(const std::string& alias, long userId)
{
    return writeOwnRow(kSqlCustomReset, alias, userId, {});
}

SessionWriteOutcome customLeagueTerminated(const std::string& alias, long userId)
{
    return writeOwnRow(kSqlCustomTerminated, alias, userId, {});
}

// ---- The historical team table -------------------------------------------------------------

namespace {

std::mutex gTeamsCsvFolderLock; // guards gTeamsCsvFolder
std::string gTeamsCsvFolder;

std::filesystem::path dataFile(const std::string& dataFolder, const char* name)
{
    return nativePath(dataFolder) / name;
}

std::string firstLine(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::string line;
    if (!in || !std::getline(in, line))
        return {};
    return trimCrLf(line);
}

// The table downloaded into Teams.csv (whole or not at all), then its stamp
// into Teams.ver.
void teamsCsvDownload(const std::string& dataFolder)
{
    BlobReadSlot blob;
    if (blob.slot() <= 0)
        return;
    const int db = gDbConnPool[blob.slot()];
    const std::filesystem::path csv = dataFile(dataFolder, "Teams.csv");
    if (!sqlOk(SQL_Statement(db, 1, kSqlTeamsCsvData))) {
        auditLog(std::string("Teams.csv download: ") + kSqlTeamsCsvData, 0);
        std::error_code ec;
        if (!std::filesystem::exists(csv, ec))
            showBox("", "Critical File Missing!",
                    "The teams.csv file required to fully populate historical team data could not be obtained from "
                    "the server at this time. "
                    "However, you can still use the designer.{!}",
                    "OK");
        return;
    }
    std::string bytes;
    if (SQL_FetchResult(db, 1) != kSqlSuccess || SQL_ResultColumnIsNull(db, 1, 1) ||
        !sqlOk(SQL_ResultColumnBytes(db, 1, 1, bytes))) {
        auditLog("Teams.csv download: the table could not be fetched", 0);
        return;
    }
    const std::string stamp = SQL_ResultColumnText(db, 1, 2);
    if (!atomicWrite(csv, bytes)) {
        auditLog("Teams.csv download: the file could not be written", 0);
        return;
    }
    if (!atomicWrite(dataFile(dataFolder, "Teams.ver"), stamp))
        auditLog("Teams.ver could not be written", 0);
}

} // namespace

int teamsCsvVersion(const std::string& dataFolder)
{
    const std::filesystem::path ver = dataFile(dataFolder, "Teams.ver");
    std::error_code ec;
    const std::string local = std::filesystem::exists(ver, ec) ? firstLine(ver) : std::string();
    std::string server;
    BlobReadSlot blob;
    if (blob.slot() > 0) {
        Rows rows;
        if (selectRows(blob.slot(), kSqlTeamsCsvStamp, {}, 1, rows) && !rows.empty())
            server = rows[0][0];
    }
    return !local.empty() && local == server ? 0 : 1;
}

int teamsCsvFetch(int /*argument*/)
{
    std::string dataFolder;
    {
        std::lock_guard<std::mutex> g(gTeamsCsvFolderLock);
        dataFolder = gTeamsCsvFolder;
    }
    notify(NoticeKind::DesignerStatus, 0, "Checking server for needed data...");
    if (teamsCsvVersion(dataFolder) == 1)
        teamsCsvDownload(dataFolder);

    std::vector<std::string> table(2);
    std::ifstream in(dataFile(dataFolder, "Teams.csv"), std::ios::binary);
    if (in) {
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        table = historicalTeamsFromCsv(text);
    } else {
        showMessage("Error 53 trying to read data file in league designer.", 0);
    }
    const bool loaded = table.size() > 2;
    runOnGuiThread([&table] { gHistoricalTeams = std::move(table); });
    if (loaded)
        notify(NoticeKind::HistoricalTeams, kHistoricalTeamsLoaded);
    notify(NoticeKind::DesignerStatus, 0, customDesignerInstructions());
    notify(NoticeKind::HistoricalTeams, loaded ? kHistoricalTeamsReady : kHistoricalTeamsMissing);
    return loaded ? 1 : 0;
}

bool teamsCsvStart(const std::string& dataFolder)
{
    if (gTeamsCsvThread.isActive())
        return false;
    {
        std::lock_guard<std::mutex> g(gTeamsCsvFolderLock);
        gTeamsCsvFolder = dataFolder;
    }
    return gTeamsCsvThread.start(teamsCsvFetch, 1);
}

std::string customDesignerInstructions()
{
    const char* const lines[] = {
        "FIVE-STEP INSTRUCTIONS:",
        "",
        "(1) Name your league using letters, numbers, spaces, or hyphens.",
        "",
        "(2) Select your teams using ONE of these methods:",
        "    - Find historical teams in the library and drag them onto the FOUR Division or TWO Division tab.",
        "    - Use the Random Build tab to create a league automatically from historical teams.",
        "    - Click CUSTOM TEAMS to add Negro League or custom-designed teams. These selections replace existing team "
        "slots.",
        "",
        "(3) Select a schedule for your chosen league format.",
        "",
        "(4) Review the league identity settings: RPL Limit, sim environment, Career Mode, injuries, and designated "
        "hitter (DH).",
        "    - For Challenge Mode, check the box, choose an AI level, and click the team you want to manage.",
        "      You control that team; the computer manages all others. Injuries are recommended for Challenge Mode.",
        "    - Leave Challenge Mode off to switch between teams and edit any team during the season.",
        "",
        "(5) Click BUILD LEAGUE to create and install your league.",
        "",
    };
    std::string text;
    for (const char* line : lines)
        text += std::string(line) + "\r\n";
    return text +
           "Note: The sim may place some 19th-century players in Career Mode to compensate for limited historical PA "
           "totals.";
}
