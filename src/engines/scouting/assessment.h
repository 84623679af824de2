#pragma once
// The assessment reports of the personnel windows: one player of a team
// this season beside a baseline of his own, as rows for the window's
// assessment list and a narrative that ends in one recommendation.
//
// The baseline is the player's historical season (his record in
// db2_struct.db, by his player database id) or, for a career-mode player,
// his career record (career.db, by his league player number, which is his
// sim id). Each call reads the baseline afresh and builds both parts from
// nothing; the reports keep no state.
//
// Rows are texts with fields joined by "~":
//   "{HEADER}~" + baseline caption + "~"   the column captions
//   "{SECTION}~" + title + "~"            a band (USAGE, PERFORMANCE, SPLITS,
//                                         BASERUNNING, WORKLOAD)
//   label + "~" + baseline + "~" + season a statistic; "-" for no value
// The narrative is sentences joined by one space into paragraphs, the
// paragraphs separated by an empty line (CR LF CR LF); the last one is
// "Recommendation: " + the recommendation. A team with fewer than five games
// played (won + lost + tied of the season) gets no rows and a narrative that
// says so.
//
// Figures with decimals use the masks "* .0" and "* .00" (two leading
// places held by blanks; a figure under 1 shows no digit before the point,
// as the statistic lists write it); averages "0.000" without leading zeros.
// A division whose divisor is not positive leaves its result 0, so a league
// without a real-play limit (0) gives no workload percentage and so no
// workload step.
#include <cstdint>
#include <string>
#include <vector>

#include "leaguedata/leaguearrays.h"

struct AssessmentReport {
    std::vector<std::string> rows;
    std::string narrative;
};

// The pitcher at `slot` of `team`: his statistics of `period` (0 previous
// season, 1 season, 2 playoffs) against the baseline of `playerId` (player
// database id) or, when careerMode is nonzero, of the career record of
// `careerRecord` (his league player number).
AssessmentReport pitcherAssessment(const LeagueData& d, int period, int32_t playerId, int team, int slot,
                                   int32_t careerRecord, int careerMode);

// The batter at `slot` of `team`, the same way; beyond the pitcher's report
// it weighs the team's roster: his injury, the open batting slots, the
// teammates who have played his main position (a platoon partner of the
// other batting side, a better late defensive replacement).
AssessmentReport batterAssessment(const LeagueData& d, int period, int32_t playerId, int team, int slot,
                                  int32_t careerRecord, int careerMode);
