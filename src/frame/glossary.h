#pragma once
// The glossary of the abbreviations on the program's screens: entries 1 to
// 500, each its key, "|" and its meaning; a meaning may hold two senses
// separated by ":". The dashboard lists it up to the first empty entry.
#include "platform/checked_array.h"

extern StrArray<1> gGlossary;

// Fills gGlossary with the program's entries sorted by their whole text
// (character codes); returns the number of entries.
int glossaryBuild();
