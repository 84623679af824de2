#pragma once
// The league news list of the statistical reports: the postings of one
// category in the league folder's "League_News.txt". Pure over the lines
// given, besides the one reader of the file's lines.
//
// A line begins with its three-letter category code; the text before its
// first "-" is the packet text P (P1 before the first ".", P2 after it);
// everything after its first ":" is the posting. A row's cells: " " + P1 +
// " " + P2 / 1000 in the mask ".000" (TRA7.3 gives " TRA7 .003"), the
// posting behind one blank, and the rest of a posting longer than 240
// characters (blank included): such a posting breaks at the last blank of
// its first 240 characters, the first part ending " ...".
//
// The category selector's codes by the league's kind: a career league; a
// league whose schedule name holds "Poison" anywhere (a tournament league,
// as the reports window decides it); any other league.
#include <filesystem>
#include <string>
#include <vector>

inline constexpr int kNewsPostingWidth = 240;

enum class NewsLeague { Normal, Tournament, Career };
NewsLeague newsLeagueOf(const std::string& schedule, bool career);
// The category code of selector item `selection` ("" for none: matches no line).
std::string newsCode(NewsLeague kind, int selection);

// The file's lines in order (empty lines kept, line ends removed), all of
// them; a missing or unreadable file gives none.
std::vector<std::string> newsFileLines(const std::filesystem::path& file);

// The three cells of one line. The packet cell names the result set as the
// owner knows it ("PER2027.96-..." -> " 2027.96"): the text before the
// line's first "-" without its three-letter category code.
std::vector<std::string> newsRowCells(const std::string& line);
// The cells of every line of the category, newest result set first (by its
// season and number; lines of one set in file order); empty lines and lines
// of other codes skipped, an empty code gives none.
std::vector<std::vector<std::string>> newsRows(const std::vector<std::string>& lines, const std::string& code);
