#include "server/sendqueue.h"

#include "frame/globals.h"
#include "frame/texthelpers.h"
#include "leaguedata/leaguearrays.h"
#include "platform/registry.h"
#include "platform/sqltext.h"
#include "platform/strings.h"
#include "platform/textvalue.h"

#include <iterator>
#include <mutex>
#include <set>

namespace {

std::mutex gSendQueueLock; // guards every read-modify-write of a queue value

std::mutex gSendStateLock; // guards gChangesPending and gPendingSendLeague
bool gChangesPending = false;
std::string gPendingSendLeague;

const SendQueueCode kCodes[] = {
    {'C', "Player/Team Changes", ".orf"},
    {'D', "Draft Card", ".dra"},
    {'B', "Award Ballot", ".bal"},
    {'L', "Loan Request", ".loa"},
    {'P', "Park Change Request", ".prk"},
    {'E', "Email Change Request", ".ema"},
    {'N', "Franchise Name Request", ".nam"},
};

std::string deleteCode(std::string queue, const std::string& code)
{
    if (code.empty())
        return queue;
    bool queued = false;
    for (const std::string& item : splitText(queue, '|'))
        if (item == code)
            queued = true;
    if (!queued)
        return queue;
    queue = replaceAll(queue, code, "");
    queue = replaceAll(queue, "||", "|");
    size_t lead = queue.find_first_not_of('|');
    return lead == std::string::npos ? std::string() : queue.substr(lead);
}

} // namespace

const SendQueueCode* sendQueueCodes(int& count)
{
    count = static_cast<int>(std::size(kCodes));
    return kCodes;
}

const SendQueueCode* findSendQueueCode(const std::string& code)
{
    if (code.size() != 1)
        return nullptr;
    for (const auto& c : kCodes)
        if (c.code == code[0])
            return &c;
    return nullptr;
}

std::string sendQueueValueName(const std::string& alias) { return kSendQueuePrefix + alias; }

bool sendQueueAccepts(const std::string& code, const std::string& phase)
{
    if (code == "C" || code == "Z" || code == "L" || code == "P" || code == "E" || code == "N")
        return true;
    if (code == "D") {
        for (const char* closed : {"transactions=1", "transactions=2", "transactions=3", "dates"})
            if (phase.find(closed) != std::string::npos)
                return false;
        return true;
    }
    if (code == "B")
        return holdsMarkerOnce(phase, "playoffs=1") || holdsMarkerOnce(phase, "playoffs=2");
    return false;
}

std::string leaguePhaseText() { return getDelimitedField(gLeague.gLeagueSetting.value(1), 4, ","); }

std::string ftpSendQueueFor(const std::string& alias, const std::string& phase, const std::string& mode,
                            const std::string& code)
{
    std::lock_guard<std::mutex> g(gSendQueueLock);
    const std::string name = sendQueueValueName(alias);
    std::string queue = regReadString(HKEY_CURRENT_USER, kProgramKey, name);
    if (mode == "get")
        return queue;
    if (mode == "add") {
        if (!sendQueueAccepts(code, phase))
            return std::string();
        if (queue.find(code) == std::string::npos)
            queue += code + "|";
    } else if (mode == "delete") {
        queue = deleteCode(queue, code);
        if (queue.empty())
            setPendingSend(false, std::string());
    }
    regWriteString(HKEY_CURRENT_USER, kProgramKey, name, queue);
    return queue;
}

std::string ftpSendQueue(const std::string& mode, const std::string& code)
{
    return ftpSendQueueFor(gLeagueAlias, mode == "add" ? leaguePhaseText() : std::string(), mode, code);
}

int queuedFileCount(const std::string& alias)
{
    std::set<std::string> codes;
    for (const std::string& code : splitText(ftpSendQueueFor(alias, std::string(), "get", std::string()), '|'))
        if (!code.empty() && code != "Z")
            codes.insert(code);
    return static_cast<int>(codes.size());
}

void sendQueueOverwrite(const std::string& alias, const std::string& text)
{
    std::lock_guard<std::mutex> g(gSendQueueLock);
    regWriteString(HKEY_CURRENT_USER, kProgramKey, sendQueueValueName(alias), text);
}

bool changesPending()
{
    std::lock_guard<std::mutex> g(gSendStateLock);
    return gChangesPending;
}

std::string pendingSendLeague()
{
    std::lock_guard<std::mutex> g(gSendStateLock);
    return gPendingSendLeague;
}

void setPendingSend(bool pending, const std::string& league)
{
    std::lock_guard<std::mutex> g(gSendStateLock);
    gChangesPending = pending;
    gPendingSendLeague = league;
}

void setChangesPending(bool pending)
{
    std::lock_guard<std::mutex> g(gSendStateLock);
    gChangesPending = pending;
}
