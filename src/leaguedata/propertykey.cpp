#include "leaguedata/propertykey.h"

#include "platform/digest.h"
#include "frame/globals.h"
#include "frame/message.h"
#include "leaguedata/leaguearrays.h"
#include "platform/paths.h"
#include "platform/sqlpool.h"
#include "platform/sqltext.h"
#include "platform/strings.h"
#include "platform/timestamps.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>

int32_t gWorkbenchTeam = 0;

namespace {

const char* const kColumns = "SELECT `lg`,`pass`,`tm`,`tmname` FROM `property` ";

// "Custom" exactly once in the league name marks a custom league.
std::string customField(const std::string& leagueName)
{
    int count = 0;
    for (size_t p = leagueName.find("Custom"); p != std::string::npos; p = leagueName.find("Custom", p + 6))
        ++count;
    return count == 1 ? "|1" : "|0";
}

// The values of the first row of a result text; quoted values keep their
// commas, and each value is cleaned of quotes and escapes.
std::vector<std::string> firstRowValues(const std::string& result)
{
    std::vector<std::string> rows;
    resultToArray(result, rows, false);
    std::vector<std::string> values;
    if (rows.size() < 2)
        return values;
    const std::string& row = rows[1];
    std::string value;
    bool inQuotes = false;
    for (size_t i = 0; i < row.size(); ++i) {
        char c = row[i];
        if (inQuotes) {
            if (c == '"' && i + 1 < row.size() && row[i + 1] == '"') {
                value += '"';
                ++i;
            } else if (c == '"') {
                inQuotes = false;
            } else {
                value += c;
            }
        } else if (c == '"') {
            inQuotes = true;
        } else if (c == ',') {
            values.push_back(cleanField(value));
            value.clear();
        } else {
            value += c;
        }
    }
    values.push_back(cleanField(value));
    return values;
}

// Key from a row of lg, pass, tm, tmname (an empty row gives "|||0").
std::string keyFromRow(const std::vector<std::string>& v)
{
    auto at = [&](size_t i) { return i < v.size() ? v[i] : std::string(); };
    return at(1) + "|" + at(2) + "|" + trimBlanks(at(3)) + customField(at(0));
}

// The first line of the league's custom index: nothing when there is no
// index, `unreadable` set when it is there but cannot be read.
std::optional<std::string> customIndexLine(const PropertyKeyContext& c, bool& unreadable)
{
    unreadable = false;
    // the alias names a folder below the data folder and may not leave it
    auto path = resolveInside(nativePath(c.dataFolder).string(), leagueDirText(c.alias) + "Archive\\custom_index.cus");
    if (!path)
        return std::nullopt;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(*path, ec))
        return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    std::string line;
    if (!in || (!std::getline(in, line) && in.bad())) {
        unreadable = true; // present but unreadable: no key can be had from it
        return std::nullopt;
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

std::string leagueNameOf(int slot, const std::string& alias)
{
    std::string text;
    if (!dbResultSet(slot, "SELECT `lg` FROM `property` WHERE `alias` = ? LIMIT 1;", text, {SqlParam::ofText(alias)})) {
        SQL_ErrorClearAll();
        return {};
    }
    auto v = firstRowValues(text);
    return v.empty() ? std::string() : v[0];
}

// Key from the custom index entry of `team`: its password, the team number
// and its name as stored there.
std::string keyFromIndex(int slot, const PropertyKeyContext& c, const std::string& line, int team)
{
    const std::string entry = numberedField(line, team, '|');
    return numberedField(entry, 3, ':') + "|" + std::to_string(team) + "|" + numberedField(entry, 1, ':') +
           customField(leagueNameOf(slot, c.alias));
}

std::optional<std::string> adminKey(int slot, const PropertyKeyContext& c)
{
    const int team = c.workbenchTeam != 0 ? c.workbenchTeam : 1;
    bool unreadable = false;
    if (auto line = customIndexLine(c, unreadable))
        return keyFromIndex(slot, c, *line, team);
    if (unreadable)
        return std::nullopt;
    const std::string queries[2] = {
        std::string(kColumns) + "WHERE `alias` = ? And `userid` = ?;",
        std::string(kColumns) + "WHERE `userid` = 0 And `alias` = ? ORDER BY `tm` LIMIT 1;",
    };
    const SqlParams params[2] = {{SqlParam::ofText(c.alias), SqlParam::ofInteger(c.userId)},
                                 {SqlParam::ofText(c.alias)}};
    std::string key;
    bool failed = false;
    for (int q = 0; q < 2; ++q) {
        std::string text;
        if (!dbResultSet(slot, queries[q], text, params[q])) {
            showMessage("Property Key Error: " + SQL_ErrorQuickAll(), 0);
            failed = true;
            continue;
        }
        auto values = firstRowValues(text);
        key = keyFromRow(values);
        if (!values.empty())
            return key;
    }
    // no row found: the key names no owner, unless a read that failed might have found one
    if (failed)
        return std::nullopt;
    return key;
}

std::optional<std::string> ownerKey(int slot, const PropertyKeyContext& c)
{
    if (c.myTeam > 0) {
        bool unreadable = false;
        if (auto line = customIndexLine(c, unreadable))
            return keyFromIndex(slot, c, *line, c.myTeam);
        if (unreadable)
            return std::nullopt;
    }
    std::string text;
    if (dbResultSet(slot, std::string(kColumns) + "WHERE `userid` = ? And `alias` = ?;", text,
                    {SqlParam::ofInteger(c.userId), SqlParam::ofText(c.alias)}))
        return keyFromRow(firstRowValues(text));
    // tell the league office, unless the link to it is what failed; the
    // outcome is not looked at
    const bool lost = isLostLinkText(SQL_ErrorPeekAll()) || sqlLinkTimedOut();
    SQL_ErrorClearAll();
    if (!lost) {
        SQL_Statement(gDbConnPool[slot], 1,
                      "INSERT INTO `monitor` (`userid`,`username`,`event`,`when`,`data`) VALUES (?,?,?,?,NULL);",
                      {SqlParam::ofInteger(c.userId), SqlParam::ofText(c.userName),
                       SqlParam::ofText("FAILED to access property keys on databse error for " + c.alias),
                       SqlParam::ofText(localStampText())});
        sqlCloseStmt(gDbConnPool[slot], 1);
        SQL_ErrorClearAll();
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> readPropertyKey(const PropertyKeyContext& context)
{
    bool hot = false;
    int slot = dbBorrowRead(250, hot);
    if (slot <= 0)
        return std::nullopt; // no connection to the league server
    std::optional<std::string> key = context.adminMode ? adminKey(slot, context) : ownerKey(slot, context);
    dbReturnRead(slot, hot);
    return key;
}

std::string getPropertyKey(const PropertyKeyContext& context) { return readPropertyKey(context).value_or(std::string()); }

std::string getPropertyKey() { return getPropertyKey(propertyKeyContext()); }

PropertyKeyContext propertyKeyContext()
{
    PropertyKeyContext c;
    c.alias = gLeagueAlias;
    c.userId = gUserId;
    c.userName = gUserName;
    c.myTeam = gLeague.gMyTeam;
    c.workbenchTeam = gWorkbenchTeam;
    c.dataFolder = nb_data_loc;
    c.adminMode = gAdminMode == 1;
    return c;
}

bool teamPasswordMatches(const std::string& keyPassword, const std::string& typed)
{
    constexpr size_t kSaltDigits = 32;
    constexpr size_t kHashDigits = 64;
    const std::string mark = "$s2$";
    if (keyPassword.rfind(mark, 0) == 0) {
        if (keyPassword.size() != mark.size() + kSaltDigits + 1 + kHashDigits ||
            keyPassword[mark.size() + kSaltDigits] != '$')
            return false;
        const std::string salt = keyPassword.substr(mark.size(), kSaltDigits);
        return sha256Hex(salt + upperAscii(typed)) == keyPassword.substr(mark.size() + kSaltDigits + 1);
    }
    return keyPassword.size() == typed.size() && upperAscii(keyPassword) == upperAscii(typed);
}
