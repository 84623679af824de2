#pragma once
// The draft result viewer FORM54 ("Draft Result Viewer"): the draft results
// the import archived in the league folder's Archive\ ("Draft_Result_" +
// result-set id + ".dra"), newest first, one shown line by line.
#include <filesystem>
#include <string>
#include <vector>

// Opens the viewer; parent is the caller's window ("FORM4" from the draft
// planner, "FORM2" when an imported result set archived a draft result).
void FORM54_Display(const std::string& parent);

inline constexpr int kDraftResultNamesShown = 100;
inline constexpr int kDraftResultRowsShown = 501;

// Whether name a comes before name b in the viewer's order, newest first. The
// numbers of the names are compared one after another, the larger first: each
// run of digits is a number, except that a run longer than four digits is a
// result-set id without its dot, the four-digit season and then the day. So
// "Draft_Result_2027100.dra" (season 2027, day 100) comes before
// "Draft_Result_202799.dra" whatever the lengths. Names with the same numbers
// by text, descending.
bool draftResultNewerFirst(const std::string& a, const std::string& b);

// A file's name as the combo shows it: an archived result names its result
// set as the owner knows it ("Draft_Result_20269.dra" -> "Result set
// 2026.9", "Draft_Result_10.dra" -> "Result set 10"); any other name without
// its extension.
std::string draftResultShownName(const std::string& name);

// The ".dra" names of the folder (any letter case of the extension), in the
// viewer's order, at most the newest 100. An empty or missing folder gives
// none.
std::vector<std::string> draftResultNames(const std::filesystem::path& archive);

// A result file as the viewer shows it: the first line is the title, the
// second is skipped, then one row a line up to the first empty line, at most
// 501. False when the file cannot be read (nothing is given then).
struct DraftResultShown {
    std::string title;
    std::vector<std::string> rows;
};
bool readDraftResult(const std::filesystem::path& file, DraftResultShown& shown);
