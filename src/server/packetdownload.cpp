#include "server/packetdownload.h"

#include <mutex>
#include <utility>

#include "frame/auditlog.h"
#include "platform/paths.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "platform/textvalue.h"
#include "server/blob.h"
#include "server/ownerstatements.h"

namespace fs = std::filesystem;

namespace {

std::mutex gProbeLock; // guards gProbe
std::function<void(int)> gProbe;

} // namespace

std::string packetSetName(const std::string& fileName)
{
    const size_t first = fileName.find('_');
    if (first == std::string::npos)
        return fileName + ".";
    const size_t second = fileName.find('_', first + 1);
    return fileName.substr(0, first) + "." +
           fileName.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

std::optional<std::string> safePacketFileName(const std::string& serverName)
{
    const std::string& n = serverName;
    if (n.size() < 5 || n.size() > 200)
        return std::nullopt;
    if (!isSafeFileComponent(n))
        return std::nullopt;
    if (n.find("..") != std::string::npos || n.front() == '.' || n.front() == ' ')
        return std::nullopt;
    if (!sameNameNoCase(n.substr(n.size() - 4), ".zip"))
        return std::nullopt;
    return n;
}

int queryPacketOffer(int number, const std::string& alias, PacketOffer& offer)
{
    const std::string sql = kSqlPacketOffer;
    if (!sqlOk(SQL_Statement(number, 1, sql, {SqlParam::ofText(alias)}))) {
        auditLog(sql, 1);
        return -1;
    }
    const int f = SQL_FetchResult(number, 1);
    if (!sqlOk(f)) {
        const bool failed = f != kSqlNoData;
        sqlCloseStmt(number, 1);
        if (failed)
            auditLog(sql, 1);
        return failed ? -1 : 0;
    }
    offer.name1 = SQL_ResultColumnText(number, 1, 1);
    offer.rFlag = static_cast<int>(valText(SQL_ResultColumnText(number, 1, 2)));
    offer.name2 = SQL_ResultColumnText(number, 1, 3);
    sqlCloseStmt(number, 1);
    return 1;
}

bool downloadPacketSet(int number, const std::string& alias, int set, const fs::path& folder,
                       const std::string& fileName)
{
    std::function<void(int)> probe;
    {
        std::lock_guard<std::mutex> g(gProbeLock);
        probe = gProbe;
    }
    if (probe)
        probe(number);
    const std::string sql = set == 2 ? kSqlPacketData2 : kSqlPacketData1;
    return blobDownload(number, sql, 1, (folder / fileName).string(), 1, {SqlParam::ofText(alias)});
}

void setPacketDownloadProbe(std::function<void(int number)> probe)
{
    std::lock_guard<std::mutex> g(gProbeLock);
    gProbe = std::move(probe);
}
