#pragma once
// The owner's windows over a result fetch. The windows that show league data
// close as the fetch starts: their closing writes what the owner changed
// before the packet replaces the league's files, and none shows the day the
// fetch replaces. Once the fetch has ended, the ones the window index marks
// as needing nothing of their opener open again where they stood, over the
// league as it now stands: the new day after an import, the same day after a
// fetch that found nothing, failed or was cancelled. A window that showed
// one game, one park, one offer or one player chosen in its opener stays
// closed, and so does a window whose opener did not come back.
#include <string>
#include <vector>

// Remembers the open league windows that open again (with their opener,
// place and tabs) and closes every league window but those kept open: a
// window kept open is neither closed nor remembered. GUI thread.
void holdLeagueWindows(const std::vector<std::string>& keptOpen = {});
// Opens the remembered windows again, openers first, each at its place and
// on the tabs it showed, and forgets them; nothing opens when the main window has closed. GUI thread.
void reopenHeldLeagueWindows();
// The league closed during the fetch: nothing opens again. GUI thread.
void forgetHeldLeagueWindows();
// The windows remembered, in the order they open again.
std::vector<std::string> heldLeagueWindows();
