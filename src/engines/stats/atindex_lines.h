#pragma once
// The lines of the data folder's "dat\AT_INDEX.DB", one player a line
// (","-fields: 1 last name, 2 first name, 3 era index, 6 sim id, 7 player
// database id, 8 a ":"-list of pool numbers), read once at start-up and used
// by the pool index, the comparison sums, the group listings and the
// workbench.
#include "platform/checked_array.h"

// Texts 0 to n - 1, the n lines in file order; an empty file gives the single
// empty index 0.
extern StrArray<1> gAtIndexLines;

// Loads dat\AT_INDEX.DB of the data folder nb_data_loc into gAtIndexLines.
// Any error ends the loading: the lines read so far remain. Returns the
// number of lines read.
long atIndexLoad();
