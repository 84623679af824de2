#include "server/resultgetter.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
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
#include "server/packetdownload.h"
#include "server/packetimport.h"
#include "server/sendqueue.h"

namespace fs = std::filesystem;

ServerThread gGetResultsThread;
std::atomic<int> gDashboardState{0};

namespace {

const char* const kStatusEvent = "FORM2";

struct Screen {
    ResultRoadWindows w = resultRoadWindows();

    void post(const std::string& form, int number, int value) const
    {
        if (w.post)
            w.post(form, number, value);
    }
    void text(const std::string& form, int control, const std::string& t) const
    {
        if (w.setText)
            w.setText(form, control, t);
    }
    void enable(const std::string& form, bool on) const
    {
        if (w.enable)
            w.enable(form, 0, on);
    }
    void progress(int v) const
    {
        if (w.progress)
            w.progress(v);
    }
    std::string ask(const std::string& title, const std::string& body, const std::string& buttons) const
    {
        return w.box ? w.box("FORM2", title, body, buttons) : std::string();
    }
    void status(const std::string& t) const
    {
        setStatusLog(t);
        post(kStatusEvent, 270, -1);
    }
};

std::optional<fs::path> leagueFolderPath()
{
    auto folder = resolveInside(nativePath(nb_data_loc).string(), gLeagueDir);
    if (!folder)
        return std::nullopt;
    fs::path p = *folder;
    if (p.filename().empty())
        p = p.parent_path();
    return p;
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
    setRoutineName("updateStamp()");
    if (gAdminMode == 1)
        return;
    if (gLeague.gCustomLeague != 0)
        return; // custom leagues keep no stamp
    Screen s;
    int readDb = 0;
    int writeDb = 0;
    if (dbOpenPrivate(readDb, kConnRead, kStampReadConnection) && dbOpenPrivate(writeDb, kConnWrite, kStampWriteConnection) &&
        pingOrReopen(readDb, kConnRead, kStampReadConnection) && pingOrReopen(writeDb, kConnWrite, kStampWriteConnection)) {
        const std::string user = gUserName;
        long long id = 0;
        std::string text;
        const std::string select = "SELECT `id` FROM `stamps` WHERE `league` = ? and `username` = ?;";
        if (sqlOk(SQL_ResultSet(readDb, select, text, {SqlParam::ofText(alias), SqlParam::ofText(user)})))
            id = static_cast<long long>(valText(resultFieldTrim(cleanField(text))));
        else
            auditLog(select, 1);
        bool done = false;
        std::string note;
        if (id < 1) {
            const std::string insert =
                "INSERT INTO `stamps`(`id`,`username`,`stamp`,`league`) VALUES (0,?,?,?);";
            done = sqlOk(SQL_Statement(writeDb, 1, insert,
                                       {SqlParam::ofText(user), SqlParam::ofText(setName), SqlParam::ofText(alias)}));
            if (!done)
                auditLog(insert, 1);
            note = "Result index added for " + user + ".";
        } else {
            const std::string update = "UPDATE `stamps` SET `stamp` = ? WHERE `league` = ? and `username` = ?;";
            done = sqlOk(SQL_Statement(writeDb, 1, update,
                                       {SqlParam::ofText(setName), SqlParam::ofText(alias), SqlParam::ofText(user)}));
            if (!done)
                auditLog(update, 1);
            note = "Result index updated for " + user + ".";
        }
        if (done) {
            setStatusLog(statusLog() + note + "\r\n");
            s.progress(100);
            s.post("FORM2", 270, -1);
        }
    } else {
        auditLog("updateStamp()", 1);
    }
    dbClosePrivate(readDb);
    dbClosePrivate(writeDb);
}

int packetReceiver(const std::string& /*loadedId*/, const std::string& mode, const std::string& alias, int, int)
{
    setRoutineName("MySQL_ReceivePacket");
    Screen s;
    int db = 0;
    if (!dbOpenPrivate(db, kConnBlobRead, kPacketConnection))
        return kPacketNone;
    int result = kPacketNone;
    try {
        const auto folder = leagueFolderPath();
        if (!folder)
            raiseError(kErrPathFileAccess);
        s.status("Checking for new sim results ... ");

        PacketOffer offer;
        std::optional<std::string> name1, name2;
        std::string takenSet;
        bool cancelled = false;
        if (queryPacketOffer(db, alias, offer) == 1) {
            s.status("Retrieving latest sim results for " + alias + "... ");
            s.post("FORM13", 110, -1);
            s.progress(15);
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
                s.progress(at);
                s.text("FORM2", 240, "   Processing ...");
            };

            if (mode == "install") {
                if (offer.rFlag == 0 || offer.rFlag == 1)
                    take(offer.rFlag == 1 ? 2 : 1);
                processing(35);
            } else if (offer.rFlag == 0) {
                std::string shown = s.w.text ? s.w.text("FORM2", 260) : std::string();
                const size_t eq = shown.find('=');
                const std::string loaded = eq == std::string::npos ? std::string() : withoutBlanks(shown.substr(eq + 1));
                if (name1 && !loaded.empty() && loaded == packetSetName(*name1)) {
                    const std::string answer = s.ask(
                        kOverwriteTitle,
                        "It looks like you downloaded the " + packetSetName(*name1) +
                            " result set before. Doing it again will overwrite changes you have made since the "
                            "first download. Unless instructed by the commissioner, you shouldn't get these results a "
                            "second time.",
                        "Download|Cancel");
                    cancelled = answer != "Download";
                }
                if (!cancelled) {
                    if (take(1))
                        ftpSendQueueFor(alias, std::string(), "delete", "Z");
                    processing(35);
                }
            } else if (offer.rFlag == 1) {
                const std::string answer = s.ask(
                    kTwoSetsTitle,
                    "Two result sets are available at this time. Please choose between the Season Rollover or the "
                    "final Championship Results for the season just passed. Note: you must get the rollover packet "
                    "before you can enact any more changes to your team or send your draft card.",
                    "Rollover|Champs|Cancel");
                if (answer == "Rollover") {
                    if (take(2))
                        ftpSendQueueFor(alias, std::string(), "delete", "Z");
                    processing(35);
                } else if (answer == "Champs") {
                    // the loaded set stays outdated until the rollover is taken
                    if (take(1))
                        ftpSendQueueFor(alias, leaguePhaseText(), "add", "Z");
                    processing(40);
                } else {
                    cancelled = true;
                }
            }
        }

        if (!cancelled) {
            std::error_code ec;
            const bool present = (name1 && fs::is_regular_file(*folder / *name1, ec)) ||
                                 (name2 && fs::is_regular_file(*folder / *name2, ec));
            if (present) {
                result = kPacketPresent;
                s.status("Results retreived. ");
                s.post("FORM13", 110, -1);
                if (takenSet.empty() && name1)
                    takenSet = packetSetName(*name1);
                updateStamp(alias, takenSet);
                // the team wire of the main window refills on event 230
            } else {
                s.status("Results either not found or not available at this time. ");
                s.post("FORM13", 110, -1);
            }
        }
    } catch (...) {
        showMessage("Error " + printForm(currentErrorNumber()) + " in packetReceiver().", 0);
    }
    dbClosePrivate(db);
    return result;
}

int getResultsThread(int)
{
    if (gThreadsHold.load())
        return 0;
    SQL_Thread(1, kResultGetterSlot);
    Screen s;
    if (s.w.hostTimer)
        s.w.hostTimer(false);
    s.enable("FORM2", false);
    s.enable("FORM23", false);
    if (s.w.closeForm)
        for (const char* form : {"FORM91", "FORM9", "FORM31", "FORM4", "FORM41", "FORM42", "FORM46", "FORM48"})
            s.w.closeForm(form);
    if (s.w.show)
        s.w.show("FORM2", 215, false);
    s.progress(5);
    s.text("FORM2", 240, "   Getting data ...");

    bool alerts = false;
    const std::string alias = gLeagueAlias;
    const int r = packetReceiver(gLeague.gPacketId, "routine", alias, 3, 3);
    if (r == kPacketPresent) {
        const int l = loadTeam();
        if (l > 1) {
            s.post("FORM2", 110, -1);
        } else {
            s.post("FORM23", 0, -1);
            s.post("FORM12", 0, -1);
            s.post("FORM40", 0, 0);
            gDashboardState.store(1);
            auto dropLeague = [alias] { gNewResultLeagues = newResultsWithout(gNewResultLeagues, alias); };
            if (s.w.onGuiThread)
                s.w.onGuiThread(dropLeague);
            else
                dropLeague();
            s.post("FORM2", 230, -1);
            alerts = !gLeague.gSimAlert.value(1).empty();
        }
        if (s.w.closeForm)
            s.w.closeForm("FORM16");
    }
    s.progress(100);
    s.text("FORM2", 240, "   Get Sim Results");
    s.enable("FORM2", true);
    s.enable("FORM23", true);
    if (s.w.hostTimer)
        s.w.hostTimer(true);
    SQL_Thread(0, kResultGetterSlot);
    if (alerts && s.w.openForm)
        s.w.openForm("FORM49", "FORM2");
    return 0;
}

bool startGetResultsThread() { return gGetResultsThread.start(getResultsThread, 1); }
