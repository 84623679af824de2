#include "frame/session.h"

#include "frame/globals.h"

namespace {

thread_local const SessionSnapshot* tSession = nullptr;

} // namespace

SessionSnapshot takeSessionSnapshot()
{
    SessionSnapshot s;
    s.alias = gLeagueAlias;
    s.dataFolder = nb_data_loc;
    s.leagueDir = gLeagueDir;
    s.userName = gUserName;
    s.userId = gUserId;
    s.admin = gAdminMode == 1;
    return s;
}

SessionOnThread::SessionOnThread(const SessionSnapshot& session) : previous_(tSession) { tSession = &session; }

SessionOnThread::~SessionOnThread() { tSession = previous_; }

const SessionSnapshot* sessionOnThread() { return tSession; }

const std::string& dataFolderHere() { return tSession ? tSession->dataFolder : nb_data_loc; }

const std::string& leagueDirHere() { return tSession ? tSession->leagueDir : gLeagueDir; }

const std::string& leagueAliasHere() { return tSession ? tSession->alias : gLeagueAlias; }

bool adminHere() { return tSession ? tSession->admin : gAdminMode == 1; }
