#pragma once
// The player workbench's search by last name over the player index lines
// (atindex_lines.h): the lines that start with the text, ignoring case, in
// file order, and the workbench key of a line found.
#include <string>
#include <vector>

#include "platform/checked_array.h"

// The lines starting with the text in any case; none for a text of fewer
// than two characters. The scan yields to nothing while it runs.
std::vector<std::string> playerSearchLines(const StrArray<1>& lines, const std::string& text);
// A result as the list shows it: last name, comma, blank, first name.
std::string playerSearchResultText(const std::string& line);
// The first pool of the line's pool list (its eighth field, a ":"-list).
int playerSearchPool(const std::string& line);
// The workbench key of a line: source 1, player number (5 digits), database
// id (6), era (2), the first pool (2), an empty group code, then the
// database name "LAST,FIRST" as the two name fields.
std::string playerSearchKey(const std::string& line, const std::string& databaseName);
