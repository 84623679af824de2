#pragma once
// The marker of a split list's cell: whether the player database holds the
// figures of a split pair for a season.
#include <cstdint>
#include <string>

// db2SplitText(season id, kind "B" batting or "P" pitching, selection):
//   batting 0 away/home, 1 left/right, 2 empty/on base, 3 pinch/regular,
//   4 first/second half; pitching 0 and 1 away/home, 2 left/right, 3
//   empty/on base, 4 starter/reliever, 5 first/second half.
// The pairs the database records: batting 0 (AB away 74, home 65), 1 (AB
// against left 83, right 92; alternate source 101, 110), 3 (pinch AB 173
// alone); pitching 0 and 1 (AB 385, 395), 2 (405, 415; alternate 425, 435),
// 4 (innings as starter 338, as reliever 339). Every other pair is "-".
// The marker: "s" when both counts are above 0; otherwise, when the pair
// has an alternate source with a count above 0, "s" followed by two digits,
// MIN(99, ROUND(100 x alternate total / season at-bats)) (at-bats 20 for
// batting, at-bats against 348 for pitching; a count below 0 is "not
// recorded" and adds nothing); otherwise "s" when one count is above 0, and
// "-" when none is.
std::string db2SplitText(int32_t seasonId, const std::string& kind, int selection);
