#pragma once
// The statistical reports windows' rows of the dispatch table: FORM31 and
// the team abbreviations FORM38, with the windows beside them (the single-
// season records FORM48 among them).
void registerReportsWindows();
