#include "server/buildcheck.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "frame/globals.h"
#include "frame/auditlog.h"
#include "frame/message.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/runtime_error.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "platform/sqltext.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "server/leaguelisting.h"
#include "server/newresultlist.h"
#include "server/notices.h"

const char* const kModuleKeys[kModuleCount + 1] = {"", "v7_dat", "v7_pho", "v7_xgr", "v7_log", "v7_skn", "v7_app"};

std::string versionInfo;
std::string gServerVersions;
int gSoftwareUpToDate = 0;
int gRestartForUpdate = 0;
std::string gNewResultLeagues;

namespace {

// Takes a read slot of the pool and confirms its connection: the slot, or 0.
// A slot that was taken but not confirmed is given back.
int takeConfirmedRead()
{
    int slot = dbTakeRead();
    if (slot == 0)
        return 0;
    if (!dbEnsureSlot(slot)) {
        sqlCloseStmt(gDbConnPool[slot], 1);
        dbFreeSlot(slot);
        return 0;
    }
    return slot;
}

void giveBack(int slot)
{
    sqlCloseStmt(gDbConnPool[slot], 1);
    dbFreeSlot(slot);
}

// The first line of a league's team file ("" when it cannot be read). The
// team name comes from the server, so the path is kept inside the data folder.
std::string teamFileFirstLine(const std::string& alias, const std::string& teamName)
{
    std::string text = leagueDirText(alias) + teamName.substr(0, 8) + ".orf";
    auto path = resolveInside(nativePath(nb_data_loc).string(), text);
    if (!path)
        return "";
    std::ifstream in(*path, std::ios::binary);
    std::string line;
    if (!in || !std::getline(in, line))
        return "";
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

} // namespace

std::string readVersionInfo()
{
    // the six values read together: one look at the key store
    static const std::vector<std::string> names(kModuleKeys + 1, kModuleKeys + kModuleCount + 1);
    const std::vector<std::string> builds = regReadStrings(HKEY_LOCAL_MACHINE, kProgramKey, names);
    std::string out;
    for (std::string build : builds) {
        if (build.empty())
            build = "0";
        out += build + ":";
    }
    std::string noBlanks;
    for (char c : out)
        if (c != ' ')
            noBlanks += c;
    if (!noBlanks.empty() && noBlanks.back() == ':')
        noBlanks.pop_back();
    return noBlanks;
}

double installedBuild(const std::string& list, int k) { return valText(numberedField(list, k, ':')); }

double serverBuild(const std::string& list, int k)
{
    std::string f = numberedField(list, k, ':');
    size_t eq = f.find('=');
    return eq == std::string::npos ? 0.0 : valText(f.substr(eq + 1));
}

bool moduleOutdated(const std::string& installed, const std::string& server, int k)
{
    return serverBuild(server, k) > installedBuild(installed, k);
}

std::string buildCheck()
{
    const std::string fontNote =
        fontFaceList().find("Impossible - 500") != std::string::npos ? " Fonts installed." : " Fonts not installed.";
    const std::string status = lgIndex.value(1).empty() ? std::string() : "Software is up to date. " + fontNote;

    notify(NoticeKind::BuildCheckStarted, 0, "Checking for updates. Please wait  ...");

    std::string serverText;
    if (int slot = takeConfirmedRead()) {
        const std::string sql =
            "SELECT `version` FROM `version` WHERE `major_version`=" + std::to_string(kMajorVersion) + ";";
        std::string result;
        if (dbResultSet(slot, sql, result))
            serverText = cleanField(result);
        else
            auditLog(sql, 0);
        giveBack(slot);
    }
    if (!serverText.empty()) {
        gServerVersions = serverText;
        try {
            versionInfo = readVersionInfo();
            gSoftwareUpToDate = 0;
            for (int k = 1; k <= kModuleCount; ++k)
                if (moduleOutdated(versionInfo, gServerVersions, k))
                    gSoftwareUpToDate = 1;
            if (gSoftwareUpToDate == 1) {
                notify(NoticeKind::UpdateRequired);
                if (gRestartForUpdate == 1)
                    return status + "|";
            }
        } catch (...) {
            showMessage("Error " + numText(currentErrorNumber()) + " in buildCheck().", 0);
        }
    }

    std::string report = reportNewPackets();
    std::error_code ec;
    std::filesystem::remove(nativePath(nb_data_loc + "Build_Master.txt"), ec);
    notify(NoticeKind::BuildCheckEnded);
    return status + "|" + report;
}

std::string reportNewPackets()
{
    setRoutineName("reportNewPackets");
    int slot = takeConfirmedRead();
    if (slot == 0)
        return "";
    const int db = gDbConnPool[slot];
    const std::string sql =
        "SELECT s.`stamp`, p.`tmname`, p.`alias` FROM `stamps` AS s JOIN `property` AS p ON p.`alias` = "
        "s.`league` WHERE p.`userid` = " +
        std::to_string(gUserId) + " AND s.`username` = 'commish' ORDER BY s.`stamp` DESC LIMIT 100;";
    struct Row {
        std::string stamp, teamName, alias;
    };
    std::vector<Row> rows;
    bool fetched = false;
    // The columns are read one by one, so a comma in a team name cannot shift
    // the alias.
    if (sqlOk(SQL_Statement(db, 1, sql))) {
        fetched = true;
        while (SQL_FetchResult(db, 1) == kSqlSuccess) {
            Row r;
            r.stamp = resultFieldTrim(SQL_ResultColumnText(db, 1, 1));
            r.teamName = SQL_ResultColumnText(db, 1, 2);
            r.alias = resultFieldTrim(SQL_ResultColumnText(db, 1, 3));
            rows.push_back(std::move(r));
        }
    } else {
        auditLog(sql, 0);
    }
    giveBack(slot);

    std::string report;
    if (fetched) {
        for (const Row& r : rows) {
            for (long i = 1; i <= gLeagueCount; ++i) {
                std::string folder;
                for (char c : lgIndex.value(i))
                    if (c != '\\')
                        folder += c;
                if (folder != r.alias)
                    continue;
                if (valText(r.stamp) > valText(teamFileFirstLine(r.alias, r.teamName)))
                    report = newResultsWith(report, r.alias);
            }
        }
    }
    if (report.empty())
        return "None";
    gNewResultLeagues = report;
    return report;
}
