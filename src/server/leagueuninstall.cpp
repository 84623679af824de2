#include "server/leagueuninstall.h"

#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/sqlkit.h"
#include "server/buildcheck.h"
#include "server/leagueinstall.h"
#include "server/sqlstatements.h"

std::string gReleasedLeague;

ReleaseState releaseState(const std::string& alias, long userId)
{
    const std::string user = std::to_string(userId);
    int requestStatus = 0;
    const std::string request =
        MySQL_SelectValueAnd("remove_request", "property", "alias", alias, "userid", user, requestStatus);
    int lgStatus = 0;
    const std::string lg = MySQL_SelectValueAnd("lg", "property", "alias", alias, "userid", user, lgStatus);
    if (lgStatus != 1)
        return ReleaseState::Unknown;
    if (lg != alias)
        return ReleaseState::NotHosted;
    return request == "1" ? ReleaseState::Pending : ReleaseState::Owned;
}

bool leagueReleaseCompleted(const std::string& alias, long userId)
{
    if (alias.empty())
        return false;
    // the server's record outlives the franchise's next hand-over, which
    // clears the franchise's mark
    int recorded = 0;
    const std::string done =
        MySQL_SelectValueAnd("alias", "release_done", "alias", alias, "userid", std::to_string(userId), recorded);
    if (recorded == 1 && done == alias)
        return true;
    int status = 0;
    const std::string lg =
        MySQL_SelectValueAnd("lg", "property", "alias", alias, "remove_userid", std::to_string(userId), status);
    return status == 1 && lg == alias;
}

bool requestRelease(const std::string& alias, long userId)
{
    const std::string where = "`alias` = ? AND `userid` = ?";
    const SqlParams params{SqlParam::ofText(alias), SqlParam::ofInteger(userId)};
    const int first = MySQL_UpdateSetWhere("property", "remove_request", SqlValueArgs{sqlData("1")}, where, params, 0,
                                           "", false);
    const int second = MySQL_UpdateSetWhere("property", "remove_userid", SqlValueArgs{sqlData(std::to_string(userId))},
                                            where, params, 0, "", false);
    return first == 1 && second == 1;
}

UninstallResult uninstallLeagueFolder(const std::string& alias)
{
    if (!isSafeFileComponent(alias))
        return UninstallResult::Refused;
    return removeLeagueFolder(alias) == 0 ? UninstallResult::Removed : UninstallResult::Failed;
}

void uninstallServerRows(const std::string& alias, const std::string& userName, long userId, bool clearReleaseMark)
{
    MySQL_DeleteWhere("join", "`username` = ? AND `League` = ?", 0, "", false,
                      {SqlParam::ofText(userName), SqlParam::ofText(alias)});
    if (clearReleaseMark) {
        MySQL_UpdateSetWhere("property", "remove_userid", SqlValueArgs{sqlData("0")}, "`alias` = ? AND `remove_userid` = ?",
                             {SqlParam::ofText(alias), SqlParam::ofInteger(userId)}, 0, "", false);
        MySQL_DeleteWhere("release_done", "`alias` = ? AND `userid` = ?", 0, "", false,
                          {SqlParam::ofText(alias), SqlParam::ofInteger(userId)});
    }
}

void uninstallRegistryValues(const std::string& alias)
{
    const std::string key = std::string(kProgramKey) + "\\";
    for (const std::string& name :
         {alias + "_fraVitals", alias + "_password", alias + "_custom_index", "ftp_send_queue_" + alias})
        regDeleteValue(HKEY_CURRENT_USER, key, name);
}
