#pragma once
// The window FORM28 "Sim Results Archive": the loaded league's earlier result
// sets of the season as the league server keeps them. The owner imports an
// older result packet again ("Get Sim Results", which overwrites the team and
// the draft card and marks the main window as showing outdated results when
// the set is older than the commissioner's newest), or only adds its box score
// set to the league's local box score archive, which keeps the newest 184.
#include <string>

void FORM28_Display(const std::string& parent);

// 1 while "Get Sim Results" runs; its clicks are ignored meanwhile.
extern int gArchiveFetchBusy;

