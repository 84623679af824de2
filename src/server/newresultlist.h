#pragma once
// The list of leagues with newer results on the server (gNewResultLeagues,
// and the launcher's copy of it): league aliases joined with "; ". The
// launcher's check for newer result sets, the custom-league status check,
// the result getter and the main window's bulb all read and write it through
// these routines, so that an alias is one whole item: "Lg1" is neither found
// in nor taken out of "Lg10".
//
// Reading is tolerant: items may also be parted by ";" without the blank or
// by "|" (as lists made before were), blanks around an item do not count,
// empty items are skipped and a list reading "None" (the check's answer when
// nothing is newer) lists no league. Every list written back is joined with
// "; ", each league once, in the order first listed.
#include <string>
#include <vector>

// The whole items of a list, in order, each alias once.
std::vector<std::string> newResultsItems(const std::string& list);

// The items joined with "; " ("" for none).
std::string newResultsJoined(const std::vector<std::string>& aliases);

// True when `alias` (blanks around it ignored) is one whole item of the list.
// An empty alias is never listed.
bool newResultsListed(const std::string& list, const std::string& alias);

// The list with `alias` added at its end; a list that already names it, or
// an empty alias, gives the list back joined anew.
std::string newResultsWith(const std::string& list, const std::string& alias);

// The list without `alias`. A text that does not name it as a whole item
// comes back unchanged, so that a text that is not a list is never mangled.
std::string newResultsWithout(const std::string& list, const std::string& alias);
