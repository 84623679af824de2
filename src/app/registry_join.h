#pragma once
// Adds the windows of joining a league (join window FORM36, join status
// FORM36A, unlock FORM26, franchise profile FORM37) to the window dispatch
// table; start-up calls it once.
void registerJoinWindows();
