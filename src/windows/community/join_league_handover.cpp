// The hand-over from the join window FORM36 to the league installer FORM13.
#include "windows/community/join_league_handover.h"

namespace {

LeagueInstallHandler gHandler;
LeagueInstallContinue gContinue;
LeagueInstallClose gClose;
LeagueInstallNote gNote;
std::vector<std::string> gRequests;

} // namespace

void setLeagueInstallHandler(LeagueInstallHandler handler) { gHandler = std::move(handler); }
void setLeagueInstallContinue(LeagueInstallContinue handler) { gContinue = std::move(handler); }
void setLeagueInstallClose(LeagueInstallClose handler) { gClose = std::move(handler); }
void setLeagueInstallNote(LeagueInstallNote handler) { gNote = std::move(handler); }

bool leagueInstallRequested(const std::string& alias)
{
    gRequests.push_back(alias);
    if (!gHandler)
        return false;
    gHandler(alias);
    return true;
}

bool leagueInstallContinue(const std::string& alias)
{
    if (!gContinue)
        return false;
    gContinue(alias);
    return true;
}

void leagueInstallClose()
{
    if (gClose)
        gClose();
}

void leagueInstallNote(const std::string& text)
{
    if (gNote)
        gNote(text);
}

const std::vector<std::string>& leagueInstallRequests() { return gRequests; }
void clearLeagueInstallRequests() { gRequests.clear(); }
