#pragma once
// The ballpark windows' rows of the dispatch table, with the closer the
// result getter runs before an import and the owner's park record cleared
// when another league or team is loaded.
void registerBallparkWindows();
