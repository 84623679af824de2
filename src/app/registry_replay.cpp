#include "app/registry_replay.h"

#include "frame/dispatch.h"
#include "windows/portal/leagueswitch.h"
#include "windows/replay/box_score_viewer.h"
#include "windows/replay/line_score_page.h"
#include "windows/replay/replay_viewer.h"

void registerReplayWindows()
{
    registerWindow(boxScoreViewerWindow());
    registerWindow(lineScorePageWindow());
    registerWindow(replayViewerWindow());
    // another league's box scores start at its current file's first game
    addLeagueSwitchReset("box score viewer", [] {
        gBoxViewMode = 0;
        gBoxViewGame = 0;
        gBoxViewArchive = -1;
    });
}
