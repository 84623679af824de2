#include "frame/language.h"

#include "frame/auditlog.h"
#include "platform/sqlpool.h"
#include "platform/sqltext.h"

std::string setLanguage(const std::string& formName, const std::string& controlName)
{
    int slot = dbTakeRead();
    if (slot <= 0)
        return {};
    std::string result;
    const int db = gDbConnPool[slot];
    if (dbEnsureSlot(slot) == 1) {
        const std::string sql = "SELECT `text` FROM `language` WHERE `form` = ? And `control` = ?;";
        const SqlParams names{SqlParam::ofText(formName), SqlParam::ofText(controlName)};
        if (!sqlOk(SQL_Statement(gDbConnPool[slot], 1, sql, names))) {
            auditLog(sql, 0);
        } else {
            std::string text;
            if (!sqlOk(SQL_ResultSet(gDbConnPool[slot], sql, text, names))) {
                auditLog("Fetching language data in setLanguage().", 0);
            } else {
                // one row: its ending is no part of the text
                if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0)
                    text.resize(text.size() - 2);
                result = unescapeText(text);
            }
        }
    }
    sqlCloseStmt(gDbConnPool[slot] != 0 ? gDbConnPool[slot] : db, 1);
    dbFreeSlot(slot);
    return result;
}
