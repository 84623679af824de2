#include "server/leagueinstall.h"

#include <ctime>
#include <filesystem>
#include <system_error>

#include "frame/auditlog.h"
#include "frame/folders.h"
#include "frame/globals.h"
#include "platform/paths.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "platform/sqltext.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "platform/timestamps.h"
#include "leaguedata/propertykey.h"
#include "server/buildcheck.h"
#include "server/leagueloader.h"
#include "server/leaguelisting.h"
#include "server/loginrecord.h"
#include "server/notices.h"
#include "server/packetimport.h"
#include "server/resultgetter.h"
#include "server/sqlstatements.h"

namespace fs = std::filesystem;

namespace {

constexpr int kAliasStatement = 1;
constexpr int kIndexEntries = 100;

std::function<std::string()> gLocationSource;

fs::path nativeOf(const std::string& text) { return nativePath(text); }

bool isFolder(const fs::path& p)
{
    std::error_code ec;
    return fs::is_directory(p, ec);
}

// The rows of a one-column result text, each unquoted and trimmed.
std::vector<std::string> columnRows(const std::string& result)
{
    std::vector<std::string> rows;
    resultToArray(unescapeText(result), rows, false);
    std::vector<std::string> out;
    for (size_t i = 1; i < rows.size(); ++i)
        out.push_back(trimBlanks(rows[i]));
    return out;
}

// Runs the alias query on the slot; true with the rows when it answered.
bool readAliases(int slot, long userId, std::vector<std::string>& aliases)
{
    const std::string sql = "SELECT DISTINCT `alias` FROM `property` WHERE `userid` = ?;";
    const SqlParams params{SqlParam::ofInteger(userId)};
    const int db = gDbConnPool[slot];
    std::string text;
    int rc = SQL_ResultSet(db, sql, text, params);
    if (!sqlOk(rc)) {
        // the retry rule re-opens a lost link or waits out a busy server; when
        // it recovered, the rows are read once more
        if (!sqlRetry(slot, kAliasStatement, rc, sql, "Calling `property` in Form13_Button5", false, params))
            return false;
        sqlCloseStmt(db, kAliasStatement);
        text.clear();
        if (!sqlOk(SQL_ResultSet(db, sql, text, params)))
            return false;
    }
    aliases = columnRows(text);
    return true;
}

// True when the stored install code has its `member` row: the row's code is
// read back and compared exactly.
bool memberMatches(int slot, const std::string& installCode)
{
    const int db = gDbConnPool[slot];
    std::string text;
    if (!sqlOk(SQL_ResultSet(db, "SELECT `install_code` FROM `member` WHERE `install_code` = ? LIMIT 1;", text,
                             {SqlParam::ofText(installCode)})))
        return false;
    std::vector<std::string> rows;
    resultToArray(text, rows, false);
    if (rows.size() < 2)
        return false;
    // the value stands in double quotes with inner quotes doubled
    std::string v = rows[1];
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') {
        v = v.substr(1, v.size() - 2);
        std::string un;
        for (size_t i = 0; i < v.size(); ++i) {
            un += v[i];
            if (v[i] == '"' && i + 1 < v.size() && v[i + 1] == '"')
                ++i;
        }
        v = un;
    }
    return v == installCode;
}

bool inIndex(const std::string& name, int stored)
{
    for (int i = 1; i <= stored; ++i)
        if (lgIndex.value(i) == name)
            return true;
    return false;
}

int listOnce()
{
    lgIndex.dim(ArrayBounds{1, kIndexEntries});
    gLeagueCount = 0;
    std::error_code ec;
    fs::directory_iterator it(nativeOf(nb_data_loc + "Leagues\\"), ec), end;
    int stored = 0;
    // at most the first 100 entries of the listing are read
    for (int read = 0; !ec && it != end && read < kIndexEntries; ++read, it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.empty() || inIndex(name, stored) || name.find('.') != std::string::npos || name == "Reservoir")
            continue;
        lgIndex.set(stored + 1, name);
        ++stored;
    }
    gLeagueCount = stored;
    return stored;
}

} // namespace

// ---- League folders ------------------------------------------------------------

std::string leagueFolderText(const std::string& alias) { return nb_data_loc + "Leagues\\" + alias; }

bool leagueFolderPresent(const std::string& alias)
{
    return isSafeFileComponent(alias) && isFolder(nativeOf(leagueFolderText(alias)));
}

bool makeLeagueFolder(const std::string& alias)
{
    if (!isSafeFileComponent(alias))
        return false;
    const std::string folder = leagueFolderText(alias);
    FSO_DELTREE(folder, 0);
    std::error_code ec;
    fs::create_directory(nativeOf(nb_data_loc + "Leagues"), ec);
    const fs::path league = nativeOf(folder);
    ec.clear();
    fs::create_directory(league, ec);
    if (!isFolder(league)) {
        // a file of the league's name stands in the way
        ec.clear();
        if (!isFolder(league))
            fs::remove(league, ec);
        ec.clear();
        fs::create_directory(league, ec);
    }
    for (const char* sub : kLeagueSubfolders) {
        ec.clear();
        fs::create_directory(nativeOf(folder + "\\" + sub), ec);
    }
    return isFolder(league);
}

int removeLeagueFolder(const std::string& alias)
{
    if (!isSafeFileComponent(alias))
        return -100;
    return FSO_DELTREE(leagueFolderText(alias), 0);
}

// ---- The account check -----------------------------------------------------------

InstallAccountCheck installAccountCheck(long userId, const std::string& installCode, bool adminMode)
{
    InstallAccountCheck check;
    const int slot = dbTakeRead();
    if (slot <= 0) {
        auditLog("Validating in Form13_Button5", 0);
        return check;
    }
    check.connected = true;
    std::vector<std::string> aliases;
    check.read = readAliases(slot, userId, aliases);
    const bool found = memberMatches(slot, installCode);
    sqlCloseStmt(gDbConnPool[slot], kAliasStatement);
    auditLog("Form13_Button5", 0);
    dbFreeSlot(slot);
    if (found || adminMode) {
        check.matched = true;
        for (const std::string& a : aliases)
            if (!a.empty())
                check.aliases.push_back(a);
    }
    return check;
}

std::string accountLeaguesText(const std::vector<std::string>& aliases)
{
    std::string out;
    for (const std::string& a : aliases) {
        if (!out.empty())
            out += "|";
        out += a;
    }
    return out;
}

// ---- Download and import -------------------------------------------------------------

LeagueInstallResult downloadAndImportLeague(const LeagueSnapshot& session, ImportedState state,
                                            std::function<void()> refresh)
{
    LeagueInstallResult r;
    r.received = packetReceiverFor(session, "install");
    if (r.received == kPacketPresent) {
        PacketImportSetup setup = packetImportSetupFor(session, r.league.gMyTeam);
        if (refresh)
            setup.refresh = std::move(refresh);
        r.imported = importPacket(setup, r.league, state);
        // the league's team file is the packet's: the owner hears when his
        // own sent since is newer
        if (r.imported == kImportDone)
            r.sentAfterPacket = teamSentAfterPacket(session.alias, session.userName);
    }
    r.state = std::move(state);
    return r;
}

bool teamSentAfterPacket(const std::string& alias, const std::string& userName)
{
    const int slot = dbTakeRead();
    if (slot <= 0)
        return false;
    // both times are the server's own (each row's last change), so they compare
    const std::string sql = "SELECT COUNT(*) FROM `blobs` u JOIN `blobs` z ON z.`lg` = u.`lg` AND z.`typ` = 'Z' "
                            "WHERE u.`lg` = ? AND u.`username` = ? AND u.`typ` = 'C' AND u.`updated_at` > "
                            "z.`updated_at`;";
    std::string text;
    const bool ok =
        sqlOk(SQL_ResultSet(gDbConnPool[slot], sql, text, {SqlParam::ofText(alias), SqlParam::ofText(userName)}));
    dbFreeSlot(slot);
    if (!ok)
        return false;
    const std::vector<std::string> rows = columnRows(text);
    return !rows.empty() && valText(rows[0]) > 0;
}

void commitInstalledLeague(LeagueInstallResult& result, const std::string& alias)
{
    if (result.imported != kImportDone)
        return;
    gLeague = std::move(result.league);
    gWorkbenchTeam = result.state.workbenchTeam;
    versionInfo = result.state.versionInfo;
    Notice n;
    n.kind = NoticeKind::ResultsImported;
    n.league = alias;
    notify(n);
}

// ---- The custom-league record -------------------------------------------------------------

std::string installLocationText(const std::string& location)
{
    std::string noCommas;
    for (char c : location)
        if (c != ',')
            noCommas += c;
    std::string single;
    for (size_t i = 0; i < noCommas.size(); ++i) {
        single += noCommas[i];
        if (noCommas[i] == ' ' && i + 1 < noCommas.size() && noCommas[i + 1] == ' ')
            ++i;
    }
    return trimLeadingBlanks(single);
}

bool recordCustomLeagueInstall(long userId, const std::string& userName, const std::string& location)
{
    const int slot = dbTakeWrite();
    if (slot <= 0)
        return false;
    const int db = gDbConnPool[slot];
    const int rc = SQL_Statement(db, 1,
                                 "INSERT INTO `monitor` (`userid`,`username`,`event`,`when`,`data`) VALUES (?,?,?,?,?);",
                                 {SqlParam::ofText(std::to_string(userId)), SqlParam::ofText(userName),
                                  SqlParam::ofText("Custom League Installed"), SqlParam::ofText(localStampText()),
                                  SqlParam::ofText(installLocationText(location))});
    sqlCloseStmt(db, 1);
    SQL_ErrorClearAll();
    dbFreeSlot(slot);
    return sqlOk(rc) != 0;
}

void setInstallLocationSource(std::function<std::string()> source) { gLocationSource = std::move(source); }

std::string installLocation() { return gLocationSource ? gLocationSource() : getIpLocation(); }

// ---- The installed-league index -----------------------------------------------------------------

int installedLeaguesRebuild()
{
    listOnce();
    if (gLeagueCount > 1 && FSO_DELTREE(nb_data_loc + "Leagues\\Sample", 0) == 0)
        listOnce();
    return gLeagueCount;
}
