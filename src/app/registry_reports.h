#pragma once
// The statistical reports windows' rows of the dispatch table: FORM31 and
// the team abbreviations FORM38.
void registerReportsWindows();
