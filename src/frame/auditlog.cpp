#include "frame/auditlog.h"

#include <atomic>
#include <cstdio>
#include <ctime>
#include <mutex>

#include "frame/globals.h"
#include "frame/session.h"
#include "frame/message.h"
#include "platform/paths.h"
#include "platform/runtime_error.h"
#include "platform/sqlkit.h"
#include "platform/textvalue.h"

namespace {

std::mutex gAuditMutex;       // keeps the records of two threads apart in audit.txt
std::mutex gRoutineNameMutex; // guards gRoutineName
std::string gRoutineName;
std::atomic<AuditCountDisplay> gAuditCountDisplay{nullptr};

// "MM-DD-YYYY-HH:MM:SS", local time.
std::string stamp()
{
    std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    char buf[32];
    std::strftime(buf, sizeof buf, "%m-%d-%Y-%H:%M:%S", &t);
    return buf;
}

} // namespace

void setAuditCountDisplay(AuditCountDisplay display) { gAuditCountDisplay = display; }

void setRoutineName(const std::string& name)
{
    std::lock_guard lock(gRoutineNameMutex);
    gRoutineName = name;
}

std::string routineName()
{
    std::lock_guard lock(gRoutineNameMutex);
    return gRoutineName;
}

int auditLog(const std::string& procedure, int force)
{
    int pending = SQL_ErrorCount();
    if (pending == 0 && force != 1)
        return 0;
    if (!adminHere()) {
        SQL_ErrorQuickAll();
        return 0;
    }
    if (AuditCountDisplay show = gAuditCountDisplay.load())
        show(std::to_string(pending));

    std::string record;
    auto line = [&record](const std::string& text) { record += withoutSecrets(text) + "\r\n"; };
    line("--------IN--V72 --------" + stamp());
    line("PBB ERR:" + numText(0) + ";PBERROR:" + errorText(0));
    line("FUNCTION:auditLog");
    line("errFuncId = " + routineName());
    line("Procedure:" + procedure);
    line("SQL_ErrorCount:" + numText(pending));
    line("SQL_ErrorFuncName:" + SQL_ErrorFuncName());
    line("SQL_ErrorColumnNumber:" + numText(SQL_ErrorColumnNumber()));
    line("SQL_ErrorStatementNumber:" + numText(SQL_ErrorStatementNumber()));
    line("SQL_ErrorText:" + SQL_ErrorText());
    line("SQL_ErrorQuickAll:" + SQL_ErrorQuickAll());
    line("--------OUT--V72--------" + stamp());

    std::lock_guard lock(gAuditMutex);
    if (std::FILE* f = std::fopen(nativePath(dataFolderHere() + "audit.txt").c_str(), "ab")) {
        std::fwrite(record.data(), 1, record.size(), f);
        std::fclose(f);
    }
    return 0;
}

void auditNote(const std::string& text)
{
    if (dataFolderHere().empty() || dataFolderHere() == "\\")
        return; // no data folder known yet: nowhere to write
    const std::string line = stamp() + " " + withoutSecrets(text) + "\r\n";
    std::lock_guard lock(gAuditMutex);
    if (std::FILE* f = std::fopen(nativePath(dataFolderHere() + "audit.txt").c_str(), "ab")) {
        std::fwrite(line.data(), 1, line.size(), f);
        std::fclose(f);
    }
}
