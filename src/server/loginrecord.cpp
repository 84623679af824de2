#include "server/loginrecord.h"

#include <ctime>
#include <mutex>
#include <set>

#include <nlohmann/json.hpp>

#include "frame/auditlog.h"
#include "frame/globals.h"
#include "frame/netsettings.h"
#include "platform/http.h"
#include "platform/registry.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "platform/timestamps.h"
#include "server/ownerstatements.h"

std::string jsonStringField(const std::string& json, const std::string& key)
{
    // The first member of a name wins: a later member of the same name at the
    // object's top level is dropped while parsing.
    std::set<std::string> seen;
    auto firstOnly = [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        if (event == nlohmann::json::parse_event_t::key && depth == 1)
            return seen.insert(parsed.get<std::string>()).second;
        return true;
    };
    const nlohmann::json doc = nlohmann::json::parse(json, firstOnly, false);
    if (doc.is_discarded() || !doc.is_object())
        return "";
    const auto it = doc.find(key);
    if (it == doc.end() || !it->is_string())
        return "";
    return it->get<std::string>();
}

std::string getIpLocation()
{
    const std::string url = geolocationUrl();
    if (url.empty())
        return "";
    HttpGetOptions options;
    options.headers = {"Accept: application/json"};
    options.limits = geolocationLimits();
    const HttpAnswer answer = httpGet(url, options);
    if (!answer.ok)
        return "";
    const std::string ip = jsonStringField(answer.body, "ip");
    if (ip.empty())
        return "";
    std::string city = jsonStringField(answer.body, "city");
    std::string region = jsonStringField(answer.body, "region");
    if (city.empty())
        city = "Undisclosed City";
    if (region.empty())
        region = "Undisclosed Region";
    // the service's texts are outside text: kept on one line
    return controlsToBlanks(city + ": " + region + ": " + ip);
}

LoginIdentity takeLoginIdentity()
{
    LoginIdentity who;
    who.userId = gUserId;
    who.userName = gUserName;
    who.email = gUserEmail;
    who.admin = gAdminMode == 1;
    who.localAdmin = !gAdminPhrase.empty();
    return who;
}

void logLogin() { logLoginAs(takeLoginIdentity()); }

void logLoginAs(const LoginIdentity& who)
{
    // Administrator mode entered with the pass phrase leaves no trace; any
    // other phrase held is the local administrator word of a commissioner.
    if (who.admin)
        return;

    const std::string location = getIpLocation();
    std::string line = trimLeadingBlanks(replaceAll(replaceAll(location, ",", ""), "  ", " "));
    // the e-mail address and the build number come from the key store: each
    // row stays one line (the server refuses a control character in either)
    line += " " + controlsToBlanks(who.email);
    if (who.localAdmin)
        line = "(admin) " + line;
    const std::string namePart =
        who.userName + " (Build " + controlsToBlanks(regReadString(HKEY_LOCAL_MACHINE, kProgramKey, "v7_app")) + ") ";

    const std::tm t = localNow();
    const std::string when = stampText(t);
    const std::string month = zeroPadded(t.tm_mon + 1, 2), day = zeroPadded(t.tm_mday, 2);
    const std::string hour = zeroPadded(t.tm_hour, 2), minute = zeroPadded(t.tm_min, 2);

    // Where the owner is, for the readable line: "City, Region" taken from
    // the location's "City: Region: address" (no address in this line).
    std::string via;
    if (!location.empty()) {
        size_t first = location.find(": ");
        size_t second = first == std::string::npos ? std::string::npos : location.find(": ", first + 2);
        std::string city = trimLeadingBlanks(location.substr(0, first));
        std::string region = first == std::string::npos
                                 ? std::string()
                                 : trimLeadingBlanks(location.substr(first + 2, second == std::string::npos
                                                                                      ? std::string::npos
                                                                                      : second - first - 2));
        via = city + ", " + region;
    }

    int slot = dbTakeRead();
    if (slot == 0)
        return;
    if (!dbEnsureSlot(slot)) {
        sqlCloseStmt(gDbConnPool[slot], 1);
        dbFreeSlot(slot);
        return;
    }
    const int db = gDbConnPool[slot];
    // The location is outside text: it reaches SQL only as bound parameters.
    const std::string monitorSql = kSqlLoginMonitorInsert;
    if (!sqlOk(SQL_Statement(db, 1, monitorSql,
                             {SqlParam::ofInteger(who.userId), SqlParam::ofText(namePart), SqlParam::ofText(when),
                              SqlParam::ofText(trimLeadingBlanks(line))})))
        auditLog(monitorSql, 0);
    const std::string sentence =
        namePart + " logged in on " + month + "-" + day + " at " + hour + ":" + minute + " via " + via + ".";
    if (!sqlOk(SQL_Statement(db, 1, kSqlLoginLogInsert, {SqlParam::ofText(sentence)})))
        auditLog("?", 0);
    sqlCloseStmt(db, 1);
    dbFreeSlot(slot);
}

namespace {

std::mutex gLoginIdentityLock; // guards gLoginIdentity
LoginIdentity gLoginIdentity;  // taken by startLoginMonitorThread on the GUI thread

} // namespace

bool startLoginMonitorThread(ServerThread& thread)
{
    {
        std::lock_guard<std::mutex> g(gLoginIdentityLock);
        gLoginIdentity = takeLoginIdentity();
    }
    return thread.start(loginMonitorThread, kLoginRecordSlot);
}

int loginMonitorThread(int slot)
{
    LoginIdentity who;
    {
        std::lock_guard<std::mutex> g(gLoginIdentityLock);
        who = gLoginIdentity;
    }
    SQL_Thread(1, slot);
    logLoginAs(who);
    SQL_Thread(0, slot);
    return 0;
}
