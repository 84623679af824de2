#pragma once
// Adds the installation windows (league installer FORM13, uninstall and
// release FORM24, sim results archive FORM28) to the window dispatch table and
// hands the join completion's installer calls to FORM13; start-up calls it once.
void registerInstallWindows();
