#include "server/upload.h"

#include "frame/auditlog.h"
#include "frame/errortrap.h"
#include "frame/globals.h"
#include "frame/message.h"
#include "leaguedata/teamfilename.h"
#include "platform/paths.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "platform/sqltext.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "platform/timestamps.h"
#include "server/blob.h"
#include "server/notices.h"
#include "server/sendqueue.h"
#include "server/threads.h"
#include "server/ownerstatements.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The owner the next pass sends as and the league whose queue it sends,
// copied by the starter on the GUI thread.
std::mutex gSendOwnerLock; // guards gSendOwner and gSendLeague
LeagueSnapshot gSendOwner;
std::string gSendLeague;

std::mutex gStageProbeLock; // guards gStageProbe
std::function<void(const std::string&, const std::string&)> gStageProbe;

std::atomic<bool> gSendAuditPurged{false}; // the purge runs once a program run
std::atomic<bool> gSendAbandoned{false};    // abandonSendPass

void probe(const std::string& stage, const std::string& code)
{
    std::function<void(const std::string&, const std::string&)> p;
    {
        std::lock_guard<std::mutex> g(gStageProbeLock);
        p = gStageProbe;
    }
    if (p)
        p(stage, code);
}

void status(const std::string& text)
{
    setStatusLog(text);
    notify(NoticeKind::StatusChanged);
}

std::string atTimeOnDate() { return " at " + localTimeText() + " on " + localDateText() + "."; }

// One queued file of the batch.
struct SendItem {
    std::string code;
    std::string label;
    std::string fileName; // empty for a letter that names no file
};

struct Batch {
    std::string league;
    const LeagueSnapshot& owner;
    int& readDb;
    int& writeDb;
};

// The row id of the owner's upload row for the code; -1 when the lookup failed.
long long findUploadRow(const Batch& b, const std::string& code)
{
    std::string text;
    int rc = SQL_ResultSet(b.readDb,
                           kSqlUploadFindRow,
                           text,
                           {SqlParam::ofText(b.league), SqlParam::ofText(b.owner.userName), SqlParam::ofText(code),
                            SqlParam::ofInteger(b.owner.team)});
    if (!sqlOk(rc)) {
        auditLog("SELECT `id` FROM `blobs`", 1);
        return -1;
    }
    std::vector<std::string> rows;
    resultToArray(text, rows, true);
    return rows.size() > 1 ? static_cast<long long>(valText(rows[1])) : 0;
}

// Stores one file and verifies it; true when the server holds it byte for byte.
bool sendItem(const Batch& b, const SendItem& item, const std::string& createdAt)
{
    if (gThreadsHold.load()) {
        status(b.league + " ALERT! Could not store " + item.label + atTimeOnDate());
        return false;
    }
    const std::string shownPath = b.owner.dataFolder + leagueDirText(b.league) + item.fileName;
    std::optional<fs::path> local;
    if (!item.fileName.empty())
        local = resolveInside(nativePath(b.owner.dataFolder).string(), leagueDirText(b.league) + item.fileName);
    std::error_code ec;
    if (!local || !fs::is_regular_file(*local, ec)) {
        status("[ERROR] - Local file " + shownPath + " not found.");
        return false;
    }
    const std::string path = local->string();

    long long id = findUploadRow(b, item.code);
    if (id < 0 || gSendAbandoned.load())
        return false;

    // Every write carries the whole file in one statement: the server holds
    // the owner's previous file or the new one, never an empty or cut one,
    // wherever the program or its link ends.
    const std::string sizeSql = kSqlUploadStoredSize;
    for (int attempts = 0;;) {
        if (id == 0) {
            // one attempt: an insert whose answer was lost may have gone in,
            // and the next send finds its row
            if (!blobWrite(b.writeDb, kSqlUploadInsertRow, path, 0, 0,
                           {SqlParam::ofText(b.owner.userName), SqlParam::ofInteger(b.owner.team),
                            SqlParam::ofText(b.league), SqlParam::ofText(item.code), SqlParam::ofText(item.fileName),
                            SqlParam::ofText(createdAt)})) {
                auditLog("INSERT INTO `blobs`", 1);
                return false;
            }
            probe("inserted", item.code);
            id = findUploadRow(b, item.code);
            if (id <= 0 || gSendAbandoned.load()) // the row just inserted cannot be found: do not insert again
                return false;
        } else {
            if (!blobWrite(b.writeDb, kSqlUploadStoreRow, path, 1, 0,
                           {SqlParam::ofText(item.fileName), SqlParam::ofInteger(id)})) {
                auditLog("WHERE `id` = " + std::to_string(id) + ";" + " FILE=" + shownPath, 1);
                return false;
            }
            probe("stored", item.code);
        }
        ++attempts;
        if (gSendAbandoned.load())
            return false;

        std::string text;
        if (!sqlOk(SQL_ResultSet(b.readDb, sizeSql, text, {SqlParam::ofInteger(id)}))) {
            auditLog("Cannot verify file sizes.", 1);
            return false;
        }
        const std::string serverSize = resultFieldTrim(cleanField(text));
        if (serverSize == std::to_string(FileSize64(path))) {
            probe("verified", item.code);
            status(b.league + " " + item.label + " recorded and verified" + atTimeOnDate());
            ftpSendQueueFor(b.league, std::string(), "delete", item.code);
            if (item.code == "B")
                notify(NoticeKind::BallotSent, 0,
                       "Award Ballot sent. When your ballot is counted we'll put 20 free units in your account "
                           "just for voting. Thanks!");
            return true;
        }
        if (attempts <= 3) {
            pauseMs(50);
            continue;
        }
        auditLog(sizeSql, 1);
        const std::string failed = item.label + " FAILED to record after all attempts" + atTimeOnDate();
        status(b.league + " " + failed);
        if (item.code == "B")
            notify(NoticeKind::BallotSent, 0, failed);
        return false;
    }
}

int sendBatch(const Batch& b)
{
    const LeagueSnapshot& owner = b.owner;
    bool failed = false;
    auto finish = [&](bool ok) {
        // a pass let go by the close asks nothing more of the server
        if (gSendAbandoned.load())
            return kSendFailed;
        // the audit row of the batch goes up even when the link dropped meanwhile
        dbReopenPrivate(b.writeDb, kConnWrite, kUploadWriteConnection);
        sendAuditWriteAs(b.writeDb, owner.userName, owner.packetId, b.league, owner.team, "", "",
                         ok ? "SUCCESS" : "FAIL", "SEND_BATCH",
                         ok ? "Send completed successfully." : "One or more files failed to store or verify.");
        return ok ? kSendDone : kSendFailed;
    };

    if (!dbOpenPrivate(b.readDb, kConnRead, kUploadReadConnection) ||
        !dbOpenPrivate(b.writeDb, kConnWrite, kUploadWriteConnection))
        return finish(false);
    const std::string createdAt = sqlNowText();

    if (!owner.custom) {
        const std::string sql = kSqlCommishStamp;
        std::string text;
        if (!sqlOk(SQL_ResultSet(b.readDb, sql, text, {SqlParam::ofText(b.league)}))) {
            auditLog(sql + " - 2", 1);
            setPendingSend(true, b.league);
            return finish(false);
        }
        const std::string stamp = resultFieldTrim(cleanField(text));
        if (valText(stamp) > valText(owner.packetId)) {
            status("ALERT! Cannot store data when new sim results are available! You should get latest sim results.");
            setPendingSend(false, std::string());
            ftpSendQueueFor(b.league, std::string(), "delete", "C");
            ftpSendQueueFor(b.league, std::string(), "delete", "D");
            return kSendNewerResults;
        }
    }

    if (owner.custom)
        sendQueueOverwrite(b.league, "C|");
    std::string queue = ftpSendQueueFor(b.league, std::string(), "get", std::string());
    while (!queue.empty() && queue.back() == '|')
        queue.pop_back();

    std::vector<SendItem> items;
    const std::string teamName =
        owner.team >= 0 && owner.team < static_cast<int>(owner.teamNames.size()) ? owner.teamNames[owner.team] : "";
    if (!queue.empty())
        for (const std::string& code : splitText(queue, '|')) {
            if (code.empty() || code == "Z") // Z only marks outdated results: never uploaded
                continue;
            SendItem item;
            item.code = code;
            const SendQueueCode* c = findSendQueueCode(code);
            item.label = std::string(c ? c->label : "") + " for " + teamName;
            if (c)
                item.fileName = team8(owner.teamName) + c->extension;
            items.push_back(item);
        }
    if (items.empty()) {
        status("There are no files to send");
        setPendingSend(false, std::string());
        return kSendNothing;
    }

    for (const SendItem& item : items)
        if (gSendAbandoned.load() || !sendItem(b, item, createdAt)) {
            failed = true;
            setPendingSend(true, b.league);
        }
    return finish(!failed);
}

} // namespace

void abandonSendPass() { gSendAbandoned.store(true); }

bool sendPassAbandoned() { return gSendAbandoned.load(); }

void setSendStageProbe(std::function<void(const std::string& stage, const std::string& code)> p)
{
    std::lock_guard<std::mutex> g(gStageProbeLock);
    gStageProbe = std::move(p);
}

int64_t FileSize64(const std::string& file)
{
    return trapErrors<int64_t>("FileSize64", 0, [&]() -> int64_t {
        std::error_code ec;
        const fs::path p = nativePath(file);
        if (!fs::is_regular_file(p, ec))
            raiseError(kErrFileNotFound);
        auto n = fs::file_size(p, ec);
        if (ec)
            raiseError(kErrPathFileAccess);
        return static_cast<int64_t>(n);
    });
}

void sendAuditWriteAs(int connection, const std::string& userName, const std::string& packetId,
                      const std::string& league, int team, const std::string& code, const std::string& fileName,
                      const std::string& result, const std::string& stage, const std::string& detail)
{
    if (connection == 0)
        return;
    if (!gSendAuditPurged.exchange(true))
        SQL_Statement(connection, 1, kSqlSendAuditPurge, {SqlParam::ofText(userName)});
    SQL_Statement(connection, 1,
                  kSqlSendAuditInsert,
                  {SqlParam::ofText(userName), SqlParam::ofText(league), SqlParam::ofInteger(team),
                   SqlParam::ofText(packetId), SqlParam::ofText(code), SqlParam::ofText(fileName),
                   SqlParam::ofText(result), SqlParam::ofText(stage), SqlParam::ofText(detail)});
}

void sendAuditWrite(int connection, const std::string& league, int team, const std::string& code,
                    const std::string& fileName, const std::string& result, const std::string& stage,
                    const std::string& detail)
{
    LeagueSnapshot s = takeLeagueSnapshot();
    sendAuditWriteAs(connection, s.userName, s.packetId, league, team, code, fileName, result, stage, detail);
}

int sendRoutine(const std::string& league, const LeagueSnapshot& owner)
{
    setRoutineName("MySQL_SendRoutine");
    if (league.empty())
        return kSendNoLeague;
    int readDb = 0;
    int writeDb = 0;
    int result = kSendFailed;
    try {
        result = sendBatch(Batch{league, owner, readDb, writeDb});
    } catch (...) {
        reportTrappedError(currentErrorNumber(), "MySQL_SendRoutine");
        setPendingSend(true, league);
        result = kSendFailed;
    }
    dbClosePrivate(readDb);
    dbClosePrivate(writeDb);
    return result;
}

int MySQL_SendRoutine(const std::string& league, const std::string& teamName, int team)
{
    LeagueSnapshot owner = takeLeagueSnapshot();
    owner.teamName = teamName;
    owner.team = team;
    return sendRoutine(league, owner);
}

bool startSendChangesThread()
{
    if (gAdminMode == 1)
        return false;
    if (gSendChangesThread.isActive())
        return false;
    // no league to send for: what waits stays queued, and no pass starts
    const std::string league = pendingSendLeague();
    if (league.empty()) {
        auditNote("Upload not started: no league waits to send.");
        return false;
    }
    {
        std::lock_guard<std::mutex> g(gSendOwnerLock);
        gSendOwner = takeLeagueSnapshot();
        gSendLeague = league;
    }
    gSendAbandoned.store(false);
    return gSendChangesThread.start(sendChangesThread, 1);
}

int sendChangesThread(int)
{
    SQL_Thread(1, kUploadThreadSlot);
    if (!gThreadsHold.load()) {
        LeagueSnapshot owner;
        std::string league;
        {
            std::lock_guard<std::mutex> g(gSendOwnerLock);
            owner = gSendOwner;
            league = gSendLeague;
        }
        SessionOnThread here(owner); // the audit log and the other helpers below read the snapshot
        notify(NoticeKind::SendLamp, kSendLampOff);
        int rc = sendRoutine(league, owner);
        if (gSendAbandoned.load()) {
            // the program closes: no lamp, no question; the queue waits for the next start
            auditNote("Upload let go as the program closed: the queue is kept for the next start.");
        } else if (rc == kSendDone) {
            notify(NoticeKind::SendLamp, kSendLampSent);
            pauseMs(1500);
        } else if (rc == kSendNothing) {
            // nothing waited: no lamp and no question
        } else if (rc == kSendNewerResults) {
            Question q;
            q.kind = QuestionKind::SendRefused;
            q.title = "Alert";
            q.text = "Your changes were not recorded because new sim results are available in the " + league +
                     " league. Changes must be made from the most recent result set.{!}";
            askOwner(q); // OK alone
            notify(NoticeKind::SendLamp, kSendLampFailed);
        } else if (rc == kSendNoLeague) {
            // the starter names the league of every pass: nothing was sent, nothing is lost
            auditNote("Upload pass without a league: nothing sent.");
        } else {
            notify(NoticeKind::SendLamp, kSendLampFailed);
            const bool kitError = SQL_ErrorCount() > 0;
            const std::string question =
                kitError ? withoutSecrets(SQL_ErrorFuncName() + " returned " + SQL_ErrorText() +
                                          " and changes were not recorded! Try again?{!}")
                         : "Alert! Changes not recorded! Try again?{!}";
            SQL_ErrorClearAll();
            Question q;
            q.kind = QuestionKind::SendFailed;
            q.title = "Alert";
            q.text = question;
            q.buttons = "YN";
            q.answerIfUnasked = "Yes";
            if (askOwner(q) == "Yes") {
                if (kitError)
                    setChangesPending(true);
            } else {
                setPendingSend(false, std::string());
            }
        }
    }
    SQL_Thread(0, kUploadThreadSlot);
    return 0;
}
