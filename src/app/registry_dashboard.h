#pragma once
// Adds the dashboard FORM23 and its date page FORM12 to the window dispatch
// table and wires the dashboard to the portal pictures, the champion banner
// of the league server and the windows it opens; start-up calls it once.
void registerDashboardWindows();
