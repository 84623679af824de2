#include "server/resultsarchive.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

#include "frame/auditlog.h"
#include "frame/globals.h"
#include "leaguedata/boxscorelist.h"
#include "leaguedata/propertykey.h"
#include "platform/paths.h"
#include "platform/runtime_error.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "platform/sqltext.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "server/blob.h"
#include "server/buildcheck.h"
#include "server/leagueloader.h"
#include "server/notices.h"

namespace fs = std::filesystem;

namespace {

// The fields of one result-set row: quoted texts with inner quotes doubled,
// separated by ",".
std::vector<std::string> rowFields(const std::string& row)
{
    std::vector<std::string> out;
    std::string value;
    bool quoted = false;
    for (size_t i = 0; i < row.size(); ++i) {
        const char c = row[i];
        if (quoted) {
            if (c == '"' && i + 1 < row.size() && row[i + 1] == '"') {
                value += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                value += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            out.push_back(resultFieldTrim(value));
            value.clear();
        } else {
            value += c;
        }
    }
    out.push_back(resultFieldTrim(value));
    return out;
}


bool fileExists(const fs::path& p)
{
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// The two numbers after "Box_" in the name before its first ".".
std::pair<long, long> boxFields(const std::string& fileName)
{
    long parts[2] = {0, 0};
    const std::string stem = fileName.substr(0, fileName.find('.'));
    const size_t box = stem.find("Box_");
    if (box != std::string::npos) {
        std::string rest = stem.substr(box + 4);
        for (int i = 0; i < 2; ++i) {
            const size_t cut = rest.find('_');
            parts[i] = static_cast<long>(valText(rest.substr(0, cut)));
            if (cut == std::string::npos)
                break;
            rest.erase(0, cut + 1);
        }
    }
    return {parts[0], parts[1]};
}

bool endsWithCsv(const std::string& name)
{
    return name.size() > 4 && sameNameNoCase(std::string_view(name).substr(name.size() - 4), ".csv");
}

} // namespace

bool archiveRows(const std::string& alias, std::vector<ArchiveRow>& rows)
{
    rows.clear();
    const int slot = dbTakeRead();
    if (slot <= 0)
        return false;
    const std::string sql = "SELECT `packet_name`,`box_name` FROM `archive8` WHERE `league` = ?;";
    std::string text;
    const int rc = dbResultSet(slot, sql, text, {SqlParam::ofText(alias)});
    dbFreeSlot(slot);
    if (!rc) {
        auditLog("FORM28: " + sql, 0);
        return false;
    }
    std::vector<std::string> lines;
    resultToArray(text, lines, false);
    for (size_t i = 1; i < lines.size() && rows.size() < static_cast<size_t>(kArchiveListRows); ++i) {
        std::vector<std::string> f = rowFields(lines[i]);
        ArchiveRow row{f.empty() ? std::string() : f[0], f.size() > 1 ? f[1] : std::string()};
        if (row.packetName.empty())
            break;
        rows.push_back(std::move(row));
    }
    return true;
}

std::string archiveItemText(const ArchiveRow& row) { return row.packetName + " --> " + row.boxName; }

ArchiveRow archiveItemSplit(const std::string& item)
{
    ArchiveRow row;
    const size_t arrow = item.find("-->");
    if (arrow == std::string::npos)
        return row;
    row.packetName = trimTrailingBlanks(item.substr(0, arrow));
    row.boxName = trimLeadingBlanks(item.substr(arrow + 3));
    return row;
}

std::string packetStampText(const std::string& packetName)
{
    std::vector<std::string> f = splitText(packetName, '_');
    return f[0] + "." + (f.size() > 1 ? f[1] : std::string());
}

double packetStamp(const std::string& packetName)
{
    std::string text = packetStampText(packetName);
    if (text.size() >= 4 && sameNameNoCase(std::string_view(text).substr(text.size() - 4), ".csv"))
        text.erase(text.size() - 4);
    return valText(text);
}

bool archivePacketDownload(const std::string& alias, const std::string& packetName)
{
    if (!isSafeFileComponent(packetName))
        return false;
    const std::string target = leagueFolderText() + packetName;
    // a file of the packet's name from an earlier download is never imported
    // in place of this one
    std::error_code ec;
    fs::remove(nativePath(target), ec);
    const int slot = dbTakeRead();
    if (slot <= 0)
        return false;
    const bool ok = blobDownload(gDbConnPool[slot],
                                 "SELECT `packet_blob` FROM `archive8` WHERE `league` = ? AND `packet_name` = ? LIMIT 1;",
                                 1, target, 1, {SqlParam::ofText(alias), SqlParam::ofText(packetName)});
    SQL_ErrorClearAll();
    dbFreeSlot(slot);
    return ok && fileExists(nativePath(target));
}

ArchivedPacketRequest takeArchivedPacketRequest(const std::string& packetName)
{
    ArchivedPacketRequest r;
    r.session = takeLeagueSnapshot();
    r.packetName = packetName;
    r.adminPhrase = gAdminMode == 1 || !gAdminPhrase.empty();
    r.league = gLeague;
    r.state = ImportedState{gWorkbenchTeam, versionInfo};
    return r;
}

ArchivedPacketImport downloadAndImportArchivedPacket(ArchivedPacketRequest request, std::function<void()> received,
                                                     std::function<void()> refresh)
{
    const LeagueSnapshot& session = request.session;
    // the league-file helpers below work in the request's league
    SessionOnThread here(session);
    notify(NoticeKind::ImportRunning, 1);
    ArchivedPacketImport r;
    r.alias = session.alias;
    try {
        r.received = archivePacketDownload(session.alias, request.packetName);
        if (r.received) {
            if (received)
                received();
            PacketImportSetup setup = packetImportSetupFor(session, request.league.gMyTeam);
            setup.adminPhrase = request.adminPhrase;
            if (refresh)
                setup.refresh = std::move(refresh);
            setup.enableMain = {}; // the main window comes back with the commit
            r.imported = importPacket(setup, request.league, request.state);
            double newest = 0;
            r.outdated = r.imported == kImportDone && commissionerStamp(session.alias, newest) &&
                         packetStamp(request.packetName) < newest;
        }
    } catch (...) {
        // a fault of the job is a failed import, reported as one; the loaded
        // league stays as it was
        r.imported = r.imported == kImportDone ? kImportDone : kImportError;
    }
    r.league = std::move(request.league);
    r.state = std::move(request.state);
    return r;
}

bool commitArchivedPacket(ArchivedPacketImport& result)
{
    const bool takes = result.imported == kImportDone && result.alias == gLeagueAlias;
    if (takes) {
        gLeague = std::move(result.league);
        gWorkbenchTeam = result.state.workbenchTeam;
        versionInfo = result.state.versionInfo;
        Notice n;
        n.kind = NoticeKind::ResultsImported;
        n.league = result.alias;
        notify(n);
        // the league in memory is another day's: the windows left open over it show it
        notify(NoticeKind::LeagueLoaded);
    }
    notify(NoticeKind::ImportRunning, 0);
    return takes;
}

bool archiveBoxesDownload(const std::string& alias, const std::string& boxName)
{
    if (!isSafeFileComponent(boxName))
        return false;
    const std::string target = leagueFolderText() + "Archive\\" + boxName;
    // the set arrives beside its file and replaces it only when complete, so a
    // failed download leaves a set already in the archive as it was
    const std::string part = target + ".download";
    const int slot = dbTakeRead();
    if (slot <= 0)
        return fileExists(nativePath(target));
    const bool ok = blobDownload(gDbConnPool[slot],
                                 "SELECT `box_blob` FROM `archive8` WHERE `league` = ? AND `box_name` = ? LIMIT 1;", 1,
                                 part, 1, {SqlParam::ofText(alias), SqlParam::ofText(boxName)});
    SQL_ErrorClearAll();
    dbFreeSlot(slot);
    std::error_code ec;
    if (ok)
        fs::rename(nativePath(part), nativePath(target), ec);
    fs::remove(nativePath(part), ec);
    return fileExists(nativePath(target));
}

bool commissionerStamp(const std::string& alias, double& stamp)
{
    stamp = 0;
    const int slot = dbTakeRead();
    if (slot <= 0)
        return false;
    std::string text;
    const int rc = dbResultSet(slot, "SELECT `stamp` FROM `stamps` WHERE `league` = ? and `username` = 'commish';",
                               text, {SqlParam::ofText(alias)});
    dbFreeSlot(slot);
    if (!rc) {
        SQL_ErrorClearAll();
        return false;
    }
    const std::string value = trimTrailingBlanks(cleanField(text));
    if (value.empty())
        return false;
    stamp = valText(value);
    return true;
}

std::string boxArchiveKey(const std::string& fileName)
{
    const auto [a, b] = boxFields(fileName);
    char buf[64];
    std::snprintf(buf, sizeof buf, "Box_%03ld%03ld.csv", a, b);
    return buf;
}

bool boxArchiveNewer(const std::string& a, const std::string& b)
{
    const auto fa = boxFields(a);
    const auto fb = boxFields(b);
    if (fa != fb)
        return fa > fb;
    return boxArchiveKey(a) > boxArchiveKey(b);
}

BoxArchive scanBoxArchive()
{
    BoxArchive archive;
    archive.dir = leagueFolderText() + "ARCHIVE\\";
    const fs::path folder = nativePath(archive.dir);
    std::vector<std::string>& names = archive.names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!endsWithCsv(name))
            continue;
        std::error_code fe;
        if (!it->is_regular_file(fe))
            continue;
        names.push_back(name);
        if (names.size() > static_cast<size_t>(kBoxArchiveScan))
            break;
    }
    std::stable_sort(names.begin(), names.end(), boxArchiveNewer);
    // the newest 184 stay; the rest are deleted, the first that is already
    // gone ends the pruning
    for (size_t i = kBoxArchiveKeep; i < names.size(); ++i) {
        const fs::path file = folder / names[i];
        if (!fileExists(file))
            break;
        std::error_code de;
        fs::remove(file, de);
    }
    if (names.size() > static_cast<size_t>(kBoxArchiveKeep))
        names.resize(static_cast<size_t>(kBoxArchiveKeep));
    return archive;
}

void setBoxArchive(const BoxArchive& archive)
{
    gBoxArchiveDir = archive.dir;
    gBoxArchiveFiles.dim(ArrayBounds{0, kBoxArchiveKeep});
    for (size_t i = 0; i < archive.names.size() && i < static_cast<size_t>(kBoxArchiveKeep); ++i)
        gBoxArchiveFiles.set(static_cast<long>(i), archive.names[i]);
}

int boxArchiveRebuild()
{
    const BoxArchive archive = scanBoxArchive();
    setBoxArchive(archive);
    return static_cast<int>(archive.names.size());
}

std::string boxArchiveListText()
{
    std::string out;
    for (long i = 0; i < kBoxArchiveKeep; ++i) {
        const std::string name = gBoxArchiveFiles.value(i);
        if (name.empty())
            break;
        if (!out.empty())
            out += "|";
        out += name;
    }
    return out;
}

ArchiveListing listArchive(const SessionSnapshot& session)
{
    SessionOnThread here(session); // the audit log reads the snapshot
    ArchiveListing listing;
    listing.alias = session.alias;
    listing.listed = archiveRows(session.alias, listing.rows);
    return listing;
}

ArchivedBoxesAdded addArchivedBoxes(const SessionSnapshot& session, const std::string& boxName)
{
    SessionOnThread here(session); // the league folder is the snapshot's
    ArchivedBoxesAdded r;
    r.alias = session.alias;
    r.boxName = boxName;
    r.added = archiveBoxesDownload(session.alias, boxName);
    if (!r.added)
        return r;
    try {
        r.archive = scanBoxArchive();
    } catch (...) {
        r.scanFault = currentErrorNumber();
        r.archive = {};
    }
    return r;
}

bool commitArchivedBoxes(const ArchivedBoxesAdded& result)
{
    if (!result.added || result.scanFault != 0 || result.alias != gLeagueAlias)
        return false;
    setBoxArchive(result.archive);
    return true;
}
