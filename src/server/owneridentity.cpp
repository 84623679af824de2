#include "server/owneridentity.h"

#include <cstdlib>

#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "server/sqlstatements.h"

namespace {

constexpr int kIdentityWaitMs = 2000;
constexpr int kIdentityStatement = 1;

const char* const kAdvice = " The program will not act for an owner it cannot confirm. Set this computer up again "
                            "for your account, or contact the league office.";

} // namespace

bool ownerIdTextValid(const std::string& text)
{
    if (text.empty() || text.size() > 9 || text[0] == '0')
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

bool accountNameValid(const std::string& name)
{
    if (name.empty() || name.size() > 32)
        return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    return true;
}

OwnerIdentityCheck accountNameCheck(const std::string& account)
{
    OwnerIdentityCheck out;
    if (!accountNameValid(account)) {
        out.result = OwnerIdentity::NameRefused;
        out.message = "The user name stored on this computer is not a league account name (1 to 32 letters, digits "
                      "or underscores), so no sign-in was tried." +
                      std::string(kAdvice);
    }
    return out;
}

OwnerIdentityCheck signInFailureCheck(const std::string& account)
{
    OwnerIdentityCheck out;
    if (SQL_ErrorPeekAll().find("28000") != std::string::npos) {
        out.result = OwnerIdentity::SignInRefused;
        out.message = "The league server refused the sign-in of the account " + account +
                      ": the user name or the install code stored on this computer is not the account's." + kAdvice;
    }
    return out;
}

OwnerIdentityCheck checkOwnerIdentity(const std::string& keyStoreId)
{
    OwnerIdentityCheck out;
    bool hot = false;
    const int slot = dbBorrowRead(kIdentityWaitMs, hot);
    if (slot <= 0) {
        out.message = "The league server could not be asked which owner this account is.";
        return out;
    }
    const int db = gDbConnPool[slot];
    bool read = false;
    bool office = false;
    bool named = false;
    if (sqlOk(SQL_Statement(db, kIdentityStatement, "SELECT `userid`, `office` FROM `whoami`;")) &&
        SQL_FetchResult(db, kIdentityStatement) == kSqlSuccess) {
        read = true;
        named = !SQL_ResultColumnIsNull(db, kIdentityStatement, 1);
        out.serverUserId = named ? static_cast<long>(SQL_ResultColumnInt(db, kIdentityStatement, 1)) : 0;
        office = SQL_ResultColumnInt(db, kIdentityStatement, 2) == 1;
    }
    sqlCloseStmt(db, kIdentityStatement);
    if (!read)
        SQL_ErrorClearAll();
    dbReturnRead(slot, hot);

    if (!read) {
        out.message = "The league server could not be asked which owner this account is.";
        return out;
    }
    if (office) {
        out.result = OwnerIdentity::Office;
        return out;
    }
    if (!ownerIdTextValid(keyStoreId)) {
        out.result = OwnerIdentity::NotANumber;
        out.message = "The owner id stored on this computer (\"" + keyStoreId.substr(0, 40) +
                      "\") is not a positive whole number." + kAdvice;
        return out;
    }
    if (!named || out.serverUserId <= 0) {
        out.result = OwnerIdentity::NotAnOwner;
        out.message = "The league server does not know the signed-in account as an owner." + std::string(kAdvice);
        return out;
    }
    if (std::to_string(out.serverUserId) != keyStoreId) {
        out.result = OwnerIdentity::Disagrees;
        out.message = "The owner id stored on this computer (" + keyStoreId +
                      ") is not the owner of the signed-in account." + kAdvice;
        return out;
    }
    out.result = OwnerIdentity::Confirmed;
    return out;
}

bool storeOwnerEmail(long userId, const std::string& address)
{
    return MySQL_Update("email", "member", address, "userid", std::to_string(userId)) == 1;
}

OwnerAccountRow lookupOwnerAccount(const std::string& userName)
{
    OwnerAccountRow row;
    int status = 0;
    row.userId = std::atol(MySQL_SelectValue("userid", "member", "username", userName, status).c_str());
    if (row.userId <= 0) {
        row.userId = 0;
        return row;
    }
    row.email = MySQL_SelectValue("email", "member", "username", userName, status);
    row.installCode = MySQL_SelectValue("install_code", "member", "username", userName, status);
    return row;
}
