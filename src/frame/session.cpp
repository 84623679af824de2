#include "frame/session.h"

#include "frame/globals.h"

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
