#pragma once
// The owner's file name in a league folder: the team file (".orf"), the
// draft card (".dra") and the request files (".bal", ".loa", ".prk", ".ema",
// ".nam") are all named after team8, the first eight characters of the team
// name. Every "FR " is taken out of the name first, as the packet import does
// to the owner's team name before it writes the team file, so that the name a
// window writes under, the name the import writes under and the name the
// upload sends are always the same, whether or not the name was cleaned yet.
#include <string>

// The first eight characters (bytes of the program's single-byte text) of
// the name after every "FR " was removed; the whole cleaned name when it is
// shorter.
std::string team8(const std::string& teamName);

// The name with every "FR " removed (occurrences counted from the left,
// without overlaps; the text left after a removal is not searched again).
std::string withoutFranchisePrefix(const std::string& teamName);
