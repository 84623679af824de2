#include "server/logosync.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "frame/auditlog.h"
#include "frame/globals.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/teamnames.h"
#include "platform/atomic_write.h"
#include "platform/paths.h"
#include "platform/runtime_error.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "server/blob.h"

namespace fs = std::filesystem;

ServerThread gLogoSyncThread;

namespace {
// The job of the next pass, copied on the starting thread so that the pass
// never reads the league globals while the windows change them.
std::mutex gLogoSyncJobLock;
LogoSyncJob gLogoSyncJob;
} // namespace

namespace {

constexpr int kLogoSyncThreadSlot = 8;

void logText(const std::string& text) { auditLog(text, 1); }

long long fileLength(const fs::path& p)
{
    std::error_code ec;
    if (!fs::is_regular_file(p, ec))
        return -1;
    auto n = fs::file_size(p, ec);
    return ec ? -1 : static_cast<long long>(n);
}

// The probe of step 3: false when the pass cannot go on.
bool probeConnection(int& number)
{
    if (sqlOk(SQL_Statement(number, 1, "DO 1;"))) {
        sqlCloseStmt(number, 1);
        return true;
    }
    const std::string err = SQL_ErrorQuickAll();
    if (!isLostLinkText(err))
        return true; // any other probe failure does not stop the pass
    if (SQL_DatabaseIsOpen(number))
        SQL_CloseDatabase(number);
    if (!dbOpenPrivate(number, kConnBlobRead, kLogoSyncDatabase)) {
        logText("Could not re-open read handle in MyLogoUpdateThread(). err=" + SQL_ErrorPeekAll());
        dbClosePrivate(number);
        return false;
    }
    if (!sqlOk(SQL_Statement(number, 1, "DO 1;"))) {
        logText("Retry failed in MyLogoUpdateThread(). err=" + SQL_ErrorPeekAll());
        dbClosePrivate(number);
        return false;
    }
    sqlCloseStmt(number, 1);
    return true;
}

// True when `name` is team `team`'s own logo file name and no other team's
// of the league, letter case aside.
bool isTeamsOwnLogoName(const LogoSyncJob& job, int team, const std::string& name)
{
    const auto nameOf = [&](int t) { return teamLogoFileName(job.teamNames[static_cast<size_t>(t) - 1]); };
    const std::string lowered = lowerAscii(name);
    if (team < 1 || static_cast<size_t>(team) > job.teamNames.size() || lowerAscii(nameOf(team)) != lowered)
        return false;
    for (int other = 1; other <= static_cast<int>(job.teamNames.size()); ++other)
        if (other != team && lowerAscii(nameOf(other)) == lowered)
            return false;
    return true;
}

void syncTeam(int number, const LogoSyncJob& job, const fs::path& archive, int team)
{
    std::string stage = "Read server metadata";
    std::string name;
    bool backupMade = false;
    fs::path image, backup;
    const std::string who = "League=" + job.alias + "; team=" + std::to_string(team);
    try {
        // The league and team select the rows; the values of a row found
        // below come from the server and go back only as bound parameters.
        const std::string condition = "WHERE `league`=? AND `team`=?";
        const SqlParams conditionParams = {SqlParam::ofText(job.alias), SqlParam::ofInteger(team)};
        const std::string metaSql =
            "SELECT `name`,CAST(`id` AS CHAR),DATE_FORMAT(`updated_at`,'%Y-%m-%d %H:%i:%s.%f'),"
            "CAST(OCTET_LENGTH(`file`) AS CHAR) FROM `logos` " +
            condition +
            " AND `file` IS NOT NULL AND OCTET_LENGTH(`file`)>0 AND LOWER(RIGHT(TRIM(`name`),4))='.png'"
            " ORDER BY `id` DESC LIMIT 1;";
        if (!sqlOk(SQL_Statement(number, 1, metaSql, conditionParams))) {
            logText("Logo metadata query failed. " + who + "; " + SQL_ErrorPeekAll());
            return;
        }
        int f = SQL_FetchResult(number, 1);
        if (!sqlOk(f)) {
            sqlCloseStmt(number, 1);
            return; // no logo for this team
        }
        name = trimWhitespace(SQL_ResultColumnText(number, 1, 1));
        const std::string id = trimWhitespace(SQL_ResultColumnText(number, 1, 2));
        const std::string updatedAt = trimWhitespace(SQL_ResultColumnText(number, 1, 3));
        const std::string size = trimWhitespace(SQL_ResultColumnText(number, 1, 4));
        sqlCloseStmt(number, 1);

        stage = "Validate metadata";
        if (name.empty() || valText(id) < 1 || updatedAt.empty() || valText(size) < 1) {
            logText("Invalid logo metadata. " + who + "; name=" + name);
            return;
        }
        if (!isTeamsOwnLogoName(job, team, name)) {
            logText("Logo filename is not the team's own. " + who + "; name=" + name);
            return;
        }
        auto inside = isSafeFileComponent(name) ? resolveInside(archive.string(), name) : std::nullopt;
        if (!inside || inside->parent_path() != archive) {
            logText("Invalid logo filename. " + who + "; name=" + name);
            return;
        }

        image = *inside;
        backup = archive / (image.filename().string() + ".logo-backup");
        const fs::path record = archive / ("logo-sync-" + std::to_string(team) + ".txt");
        const fs::path temp = archive / ("logo-sync-" + std::to_string(team) + ".tmp");
        const std::string recordText = id + "|" + updatedAt + "|" + name + "|" + size;
        const long long expected = static_cast<long long>(valText(size));

        stage = "Read local download record";
        std::string recorded;
        bool haveRecord = false;
        {
            std::ifstream in(record, std::ios::binary);
            if (in && std::getline(in, recorded)) {
                haveRecord = true;
                if (!recorded.empty() && recorded.back() == '\r')
                    recorded.pop_back();
            }
        }
        if (haveRecord && recorded == recordText && fileLength(image) >= 0) {
            stage = "Check local image size";
            if (fileLength(image) == expected)
                return; // the logo is current
        }

        stage = "Download image";
        const std::string blobSql = "SELECT `file` FROM `logos` " + condition +
                                    " AND `id`=? AND `name`=? AND `updated_at`=? AND OCTET_LENGTH(`file`)=?;";
        SqlParams blobParams = conditionParams;
        blobParams.push_back(SqlParam::ofInteger(static_cast<long long>(valText(id))));
        blobParams.push_back(SqlParam::ofText(name));
        blobParams.push_back(SqlParam::ofText(updatedAt));
        blobParams.push_back(SqlParam::ofInteger(expected));
        if (!blobDownload(number, blobSql, 1, temp.string(), 0, blobParams)) {
            logText("Logo download failed. " + who + "; name=" + name + "; " + SQL_ErrorPeekAll());
            return;
        }

        stage = "Verify downloaded image";
        const long long got = fileLength(temp);
        if (got != expected) {
            logText("Logo size mismatch. " + who + "; name=" + name + "; expected=" + size +
                    "; received=" + std::to_string(got));
            std::error_code ec;
            fs::remove(temp, ec);
            return;
        }

        stage = "Replace local image";
        if (fs::exists(image)) {
            fs::remove(backup);
            fs::rename(image, backup);
            backupMade = true;
        }
        fs::rename(temp, image);
        backupMade = false;

        stage = "Save download record";
        if (!atomicWrite(record, recordText + "\r\n"))
            raiseError(kErrPathFileAccess);

        stage = "Remove old image backup";
        std::error_code ec;
        fs::remove(backup, ec);
    } catch (...) {
        logText("MyLogoUpdateThread(): Error " + numText(currentErrorNumber()) + " at " + numText(0) +
                "; stage=" + stage + "; league=" + job.alias + "; team=" + std::to_string(team) + "; name=" + name);
        std::error_code ec;
        if (backupMade && !fs::exists(image, ec) && fs::exists(backup, ec)) {
            fs::rename(backup, image, ec);
            if (ec)
                logText("MyLogoUpdateThread(): Could not restore previous image: " + backup.string());
        }
    }
}

} // namespace

void logoSyncPass(const LogoSyncJob& job)
{
    if (job.alias.empty() || job.teams < 1)
        return;
    const fs::path archive = nativePath(job.archiveFolder);
    int number = 0;
    if (!dbOpenPrivate(number, kConnBlobRead, kLogoSyncDatabase)) {
        SQL_ErrorClearAll();
        return;
    }
    if (!probeConnection(number))
        return;
    for (int team = 1; team <= job.teams; ++team)
        syncTeam(number, job, archive, team);
    dbClosePrivate(number);
}

LogoSyncJob loadedLeagueLogoJob()
{
    LogoSyncJob job;
    job.alias = gLeagueAlias;
    job.archiveFolder = nb_data_loc + gLeagueDir + "Archive\\";
    job.teams = gLeague.gNumTeams;
    for (int team = 1; team <= job.teams; ++team)
        job.teamNames.push_back(gLeague.gTeamName.value(team));
    job.session = takeSessionSnapshot();
    return job;
}

int MyLogoUpdateThread(int /*slot*/)
{
    setRoutineName("MyLogoUpdateThread");
    LogoSyncJob job;
    {
        std::lock_guard g(gLogoSyncJobLock);
        job = gLogoSyncJob;
    }
    SessionOnThread here(job.session);
    logoSyncPass(job);
    return 0;
}

int logoSyncThread(int /*argument*/)
{
    SQL_Thread(1, kLogoSyncThreadSlot);
    MyLogoUpdateThread(kLogoSyncThreadSlot);
    SQL_Thread(0, kLogoSyncThreadSlot);
    return 0;
}

bool startLogoSync()
{
    if (gLogoSyncThread.isActive())
        return false;
    {
        std::lock_guard g(gLogoSyncJobLock);
        gLogoSyncJob = loadedLeagueLogoJob();
    }
    return gLogoSyncThread.start(logoSyncThread, 1);
}
