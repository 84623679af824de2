#pragma once
// Registers the personnel windows of the draft: contingencies FORM51, draft
// picks FORM52 and the draft result viewer FORM54.
void registerPersonnelWindows();
