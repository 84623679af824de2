#pragma once
// The printable reports window's row of the dispatch table: FORM18.
void registerPrintableWindows();
