#include "windows/office/office_snapshot.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

#include "frame/globals.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/playerdb.h"
#include "leaguedata/teamaccess.h"
#include "server/sendqueue.h"

namespace office_snapshot_cpp {
namespace {

std::string leagueCopy(const char* name) { return leagueFolderFile(name).string(); }

void copyTeamFile(const char* name)
{
    std::error_code ec;
    std::filesystem::copy_file(teamFilePath(gLeague), leagueFolderFile(name),
                               std::filesystem::copy_options::overwrite_existing, ec);
}

} // namespace
} // namespace office_snapshot_cpp

void teamFileOpeningCopy(const char* openCopy)
{
    using namespace office_snapshot_cpp;
    try {
        copyTeamFile(openCopy);
    } catch (...) {
        // a league folder the program cannot name: the window opens without its copy
    }
}

bool teamFileCloseAndQueue(const char* openCopy, const char* closeCopy)
{
    using namespace office_snapshot_cpp;
    if (writeTeam(0, "") != 1) {
        // the writer has told the owner; a file it did not write is not sent
        std::error_code ec;
        try {
            std::filesystem::remove(leagueFolderFile(openCopy), ec);
        } catch (...) {
        }
        return false;
    }
    try {
        copyTeamFile(closeCopy);
        if (filesIdentical(leagueCopy(openCopy), leagueCopy(closeCopy)) == 1)
            return false;
    } catch (...) {
        // no copies to compare: the team file counts as changed
    }
    if (ftpSendQueue("get", "").find('Z') != std::string::npos)
        return false;
    const std::string queue = ftpSendQueue("add", "C");
    if (std::count(queue.begin(), queue.end(), 'C') != 1)
        return false;
    setPendingSend(true, gLeagueAlias);
    return true;
}
