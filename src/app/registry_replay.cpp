#include "app/registry_replay.h"

#include "frame/dispatch.h"
#include "windows/portal/leagueswitch.h"
#include "windows/replay/box_score_viewer.h"
#include "windows/replay/line_score_page.h"
#include "windows/replay/replay_archives.h"
#include "windows/replay/replay_viewer.h"
#include "windows/replay/scoreboard_tiles.h"
#include "windows/replay/scoreboard_window.h"

void registerReplayWindows()
{
    registerWindow(boxScoreViewerWindow());
    registerWindow(lineScorePageWindow());
    registerWindow(replayViewerWindow());
    registerWindow(scoreboardTilesWindow());
    registerWindow(replayArchivesWindow());
    registerWindow(scoreboardWindow());
    // another league's box scores start at its current file's first game
    addLeagueSwitchReset("box score viewer", [] {
        gBoxViewMode = 0;
        gBoxViewGame = 0;
        gBoxViewArchive = -1;
    });
    // the scoreboard and the archives window opened on their own load another league's day afresh
    addLeagueSwitchReset("replay day", [] {
        replayArchives().forget();
        replayStepper().showDay(ReplayDay{}, -1);
    });
}
