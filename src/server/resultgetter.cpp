#include "server/resultgetter.h"
#include "server/postprocess.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <mutex>
#include <optional>

#include "frame/auditlog.h"
#include "frame/errortrap.h"
#include "frame/globals.h"
#include "frame/message.h"
#include "leaguedata/leaguearrays.h"
#include "platform/paths.h"
#include "platform/runtime_error.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "platform/sqltext.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "server/buildcheck.h"
#include "server/leagueloader.h"
#include "server/newresultlist.h"
#include "server/notices.h"
#include "server/packetdownload.h"
#include "server/importclose.h"
#include "server/packetimport.h"
#include "server/sendqueue.h"
#include "server/ownerstatements.h"

namespace fs = std::filesystem;

ServerThread gGetResultsThread;
std::atomic<int> gDashboardState{0};

namespace {

// The getter's status: the status text and the installer's status line.
void status(const std::string& t, bool installerToo)
{
    setStatusLog(t);
    notify(NoticeKind::StatusChanged);
    if (installerToo)
        notify(NoticeKind::ResultsStatusChanged);
}

// Runs a statement that answers nothing; a dropped link is re-opened once.
bool pingOrReopen(int& number, int kind, int defaultNumber)
{
    if (sqlOk(SQL_Statement(number, 1, "DO 1;")))
        return true;
    if (!isLostLinkText(SQL_ErrorPeekAll())) {
        auditLog("DO 1;", 1);
        return false;
    }
    SQL_ErrorClearAll();
    if (!dbReopenPrivate(number, kind, defaultNumber)) {
        auditLog("DO 1;", 1);
        return false;
    }
    return true;
}

} // namespace

void updateStamp(const std::string& alias, const std::string& setName)
{
    LeagueSnapshot session = takeLeagueSnapshot();
    session.alias = alias;
    updateStampAs(session, setName);
}

void updateStampAs(const LeagueSnapshot& session, const std::string& setName)
{
    setRoutineName("updateStamp()");
    const std::string& alias = session.alias;
    if (session.admin)
        return;
    if (session.custom)
        return; // custom leagues keep no stamp
    int readDb = 0;
    int writeDb = 0;
    if (dbOpenPrivate(readDb, kConnRead, kStampReadConnection) && dbOpenPrivate(writeDb, kConnWrite, kStampWriteConnection) &&
        pingOrReopen(readDb, kConnRead, kStampReadConnection) && pingOrReopen(writeDb, kConnWrite, kStampWriteConnection)) {
        const std::string user = session.userName;
        long long id = 0;
        std::string text;
        const std::string select = kSqlStampFind;
        if (sqlOk(SQL_ResultSet(readDb, select, text, {SqlParam::ofText(alias), SqlParam::ofText(user)})))
            id = static_cast<long long>(valText(resultFieldTrim(cleanField(text))));
        else
            auditLog(select, 1);
        bool done = false;
        std::string note;
        if (id < 1) {
            const std::string insert = kSqlStampInsert;
            done = sqlOk(SQL_Statement(writeDb, 1, insert,
                                       {SqlParam::ofText(user), SqlParam::ofText(setName), SqlParam::ofText(alias)}));
            if (!done)
                auditLog(insert, 1);
            note = "Result index added for " + user + ".";
        } else {
            const std::string update = kSqlStampUpdate;
            done = sqlOk(SQL_Statement(writeDb, 1, update,
                                       {SqlParam::ofText(setName), SqlParam::ofText(alias), SqlParam::ofText(user)}));
            if (!done)
                auditLog(update, 1);
            note = "Result index updated for " + user + ".";
        }
        if (done) {
            setStatusLog(statusLog() + note + "\r\n");
            notify(NoticeKind::ImportProgress, 100);
            notify(NoticeKind::StatusChanged);
        }
    } else {
        auditLog("updateStamp()", 1);
    }
    dbClosePrivate(readDb);
    dbClosePrivate(writeDb);
}

int packetReceiver(const std::string& /*loadedId*/, const std::string& mode, const std::string& alias, int, int)
{
    LeagueSnapshot session = takeLeagueSnapshot();
    session.alias = alias;
    return packetReceiverFor(session, mode);
}

int packetReceiverFor(const LeagueSnapshot& session, const std::string& mode)
{
    setRoutineName("MySQL_ReceivePacket");
    const std::string& alias = session.alias;
    int db = 0;
    if (!dbOpenPrivate(db, kConnBlobRead, kPacketConnection))
        return kPacketNone;
    int result = kPacketNone;
    try {
        const auto folder = leagueFolderOf(session);
        if (!folder)
            raiseError(kErrPathFileAccess);
        status("Checking for new sim results ... ", false);

        PacketOffer offer;
        std::optional<std::string> name1, name2;
        std::string takenSet;
        bool cancelled = false;
        if (queryPacketOffer(db, alias, offer) == 1) {
            status("Retrieving latest sim results for " + alias + "... ", true);
            notify(NoticeKind::ImportProgress, 15);
            name1 = safePacketFileName(offer.name1);
            name2 = safePacketFileName(offer.name2);
            if (!offer.name1.empty() && !name1)
                auditLog("unsafe packet name refused: " + offer.name1, 1);
            if (offer.rFlag == 1 && !offer.name2.empty() && !name2)
                auditLog("unsafe packet name refused: " + offer.name2, 1);

            auto take = [&](int set) {
                const std::optional<std::string>& name = set == 2 ? name2 : name1;
                if (!name)
                    return false;
                if (!downloadPacketSet(db, alias, set, *folder, *name))
                    return false;
                takenSet = packetSetName(*name);
                return true;
            };
            auto processing = [&](int at) {
                notify(NoticeKind::ImportProgress, at);
                notify(NoticeKind::ResultsFetchStep, kFetchProcessing);
            };

            if (mode == "install") {
                if (offer.rFlag == 0 || offer.rFlag == 1)
                    take(offer.rFlag == 1 ? 2 : 1);
                processing(35);
            } else if (offer.rFlag == 0) {
                const std::string loaded = withoutBlanks(session.packetId);
                if (name1 && !loaded.empty() && loaded == packetSetName(*name1)) {
                    Question q;
                    q.kind = QuestionKind::OverwriteResults;
                    q.title = kOverwriteTitle;
                    q.buttons = "Download|Cancel";
                    q.answerIfUnasked = "Cancel";
                    q.text =
                        "It looks like you downloaded the " + packetSetName(*name1) +
                            " result set before. Doing it again will overwrite changes you have made since the "
                            "first download. Unless instructed by the commissioner, you shouldn't get these results a "
                            "second time.";
                    cancelled = askOwner(q) != "Download";
                }
                if (!cancelled) {
                    if (take(1))
                        ftpSendQueueFor(alias, std::string(), "delete", "Z");
                    processing(35);
                }
            } else if (offer.rFlag == 1) {
                Question q;
                q.kind = QuestionKind::TwoResultSets;
                q.title = kTwoSetsTitle;
                q.buttons = "Rollover|Champs|Cancel";
                q.answerIfUnasked = "Cancel";
                q.text =
                    "Two result sets are available at this time. Please choose between the Season Rollover or the "
                    "final Championship Results for the season just passed. Note: you must get the rollover packet "
                    "before you can enact any more changes to your team or send your draft card.";
                const std::string answer = askOwner(q);
                if (answer == "Rollover") {
                    if (take(2))
                        ftpSendQueueFor(alias, std::string(), "delete", "Z");
                    processing(35);
                } else if (answer == "Champs") {
                    // the loaded set stays outdated until the rollover is taken
                    if (take(1))
                        ftpSendQueueFor(alias, session.phase, "add", "Z");
                    processing(40);
                } else {
                    cancelled = true;
                }
            }
        }

        if (cancelled) {
            // the owner kept the results loaded: the status no longer says they are being retrieved
            status(kFetchCancelledStatus, true);
        } else {
            std::error_code ec;
            const bool present = (name1 && fs::is_regular_file(*folder / *name1, ec)) ||
                                 (name2 && fs::is_regular_file(*folder / *name2, ec));
            if (present) {
                result = kPacketPresent;
                status("Results retreived. ", true);
                if (takenSet.empty() && name1)
                    takenSet = packetSetName(*name1);
                updateStampAs(session, takenSet);
                // the team wire of the main window refills on event 230
            } else {
                status("Results either not found or not available at this time. ", true);
            }
        }
    } catch (...) {
        showMessage("Error " + printForm(currentErrorNumber()) + " in packetReceiver().", 0);
    }
    dbClosePrivate(db);
    return result;
}

namespace {

std::mutex gGetterSessionLock; // guards gGetterSession
LeagueSnapshot gGetterSession; // taken by startGetResultsThread on the GUI thread

} // namespace

int getResultsThread(int argument)
{
    const bool waiting = argument == kGetterWaitingPacket || argument == kGetterOpeningLoad;
    if (gThreadsHold.load()) {
        if (waiting)
            notify(NoticeKind::WaitingPacketLoaded, kImportError); // the opening still ends
        return 0;
    }
    LeagueSnapshot session;
    {
        std::lock_guard<std::mutex> g(gGetterSessionLock);
        session = gGetterSession;
    }
    // the league-file helpers of the pass work in the snapshot's league
    SessionOnThread here(session);
    SQL_Thread(1, kResultGetterSlot);
    if (argument == kGetterOpeningLoad) {
        // nothing to fetch or import: the league as it stands in its folder
        notify(NoticeKind::WaitingPacketLoaded, loadTeamFor(session));
        SQL_Thread(0, kResultGetterSlot);
        return 0;
    }
    notify(NoticeKind::ResultsFetchStarted);
    // the windows whose closing writes league files close, and have written
    // them, before the packet replaces those files
    closeWindowsBeforeImport();
    notify(NoticeKind::ImportProgress, 5);
    notify(NoticeKind::ResultsFetchStep, waiting ? kFetchProcessing : kFetchGettingData);

    bool alerts = false;
    const std::string alias = session.alias;
    if (waiting) {
        // the opening goes on with the league the loader left
        notify(NoticeKind::WaitingPacketLoaded, loadTeamFor(session));
    } else if (packetReceiverFor(session, "routine") == kPacketPresent) {
        const int l = loadTeamFor(session);
        if (l > 1) {
            notify(NoticeKind::LeagueClosed, 0);
        } else {
            Notice n;
            n.kind = NoticeKind::NewResults;
            n.league = alias;
            notify(n);
            gDashboardState.store(1);
            runOnGuiThread([alias, &alerts] {
                gNewResultLeagues = newResultsWithout(gNewResultLeagues, alias);
                alerts = !gLeague.gSimAlert.value(1).empty();
            });
            notify(NoticeKind::TeamWireChanged);
        }
        notify(NoticeKind::PacketHandled);
    }
    notify(NoticeKind::ImportProgress, 100);
    notify(NoticeKind::ResultsFetchEnded);
    SQL_Thread(0, kResultGetterSlot);
    if (alerts)
        notify(NoticeKind::SimAlerts);
    return 0;
}

bool startGetResultsThread()
{
    if (gGetResultsThread.isActive())
        return false;
    {
        std::lock_guard<std::mutex> g(gGetterSessionLock);
        gGetterSession = takeLeagueSnapshot();
    }
    return gGetResultsThread.start(getResultsThread, kGetterFetch);
}

bool startOpeningLoad()
{
    if (gGetResultsThread.isActive() || gThreadsHold.load())
        return false;
    const LeagueSnapshot session = takeLeagueSnapshot();
    const bool waiting = packetWaiting(session);
    {
        std::lock_guard<std::mutex> g(gGetterSessionLock);
        gGetterSession = session;
    }
    return gGetResultsThread.start(getResultsThread, waiting ? kGetterWaitingPacket : kGetterOpeningLoad);
}
