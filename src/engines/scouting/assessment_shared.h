#pragma once
// What the pitcher and batter assessments share: the baseline kinds with
// their phrases, the baseline reader, the number texts, the season pace and
// workload, the coming games and the sentences built from them.
#include <cstdint>
#include <string>

#include "leaguedata/leaguearrays.h"

namespace assessment {

// The baseline a report compares with, and the phrases its sentences splice in.
struct BaselineKind {
    std::string caption;  // the header row's column caption
    std::string level;    // "historical level"
    std::string tendency; // "historical tendency"
    std::string baseline; // "the historical-season baseline"
    std::string record;   // "his historical season" (the pitcher report's)
    std::string pace;     // "historical season pace"
};
BaselineKind baselineKind(bool career);

// Reads one baseline statistic (player-database numbering): the second
// career value of the sim id for a career-mode player, else the
// player-season's value; wide() reads the whole 32-bit season value (innings
// in tenths, batters faced). A failed read gives what the reader gives: a
// negative value is one that could not be read, which the reports show as
// "-" and never judge by.
class BaselineReader {
public:
    BaselineReader(int32_t playerId, int32_t careerRecord, bool career)
        : id_(playerId), record_(careerRecord), career_(career)
    {
    }
    int get(int stat) const;
    int32_t wide(int stat) const;
    // get(), a negative value counted as 0
    int count(int stat) const;

private:
    int32_t id_, record_;
    bool career_;
};

// a / b, 0 when b is not positive (single precision, as the reports compute)
float share(float a, float b);

std::string countText(long long v);  // "12"
// A baseline count: "-" when it could not be read (the reader's negative answer).
std::string baseCountText(long long v);
std::string oneDecimal(float v);     // "* .0": " 6.3", "12.3", "  .5"
std::string twoDecimals(float v);    // "* .00"
std::string averageText(float v);    // ".256", "1.000", ".000"

// The true innings of a value in tenths notation (452 = 45 2/3).
float tenthsInnings(int32_t tenths);

constexpr int kGateGames = 5;
// Won + lost + tied of the team's season record.
int gamesPlayed(const LeagueData& d, int team);

// The season pace against the player's baseline workload. Without a
// real-play limit or without a baseline workload (none read, or 0) nothing
// is known of it: no workload %, a drift of 0 (no step is taken on it), no
// ceiling and no workload sentence.
struct Workload {
    bool known = false;
    float pacePercent = 0;
    float workloadPercent = 0;
    float drift = 0;       // workload % - pace %, percentage points
    long long ceiling = 0; // RPL x baseline / 100, whole
};
Workload workloadOf(const LeagueData& d, int team, float season, float baseline);
// The ceiling row's cell: the ceiling, or "-" when the workload is not known.
std::string ceilingText(const Workload& w);

// The team's next games from today to the end of the regular season, at most nine.
struct ComingGames {
    int counted = 0, home = 0, road = 0;
};
ComingGames comingGames(const LeagueData& d, int team);

// The workload sentence; the first three texts are the report's own
// (substantially, well and moderately ahead of pace). "" when the workload
// is not known.
std::string workloadSentence(const Workload& w, const char* const ahead[3], const BaselineKind& kind);
// The performance sentence, by the current sample (plate appearances or
// batters faced): under 50, under 100, then below, above or close to the
// baseline's level. The texts are the report's own; the last two are the
// openings that the level's phrase ends.
struct PerformanceTexts {
    const char* limited; // under 50
    const char* early;   // under 100
    const char* below;   // "... meaningfully below his "
    const char* close;   // "... reasonably close to his "
};
std::string performanceSentence(float sample, bool declined, bool improved, const PerformanceTexts& texts,
                                const BaselineKind& kind);
// "6 of the next 9 games are at home." / "... on the road."; "" for neither.
std::string scheduleSentence(const ComingGames& g);

// Appends a sentence to a paragraph after one space (an empty text is skipped).
void addSentence(std::string& paragraph, const std::string& sentence);
// The narrative's tail from its first paragraph: the split paragraph (with
// the schedule sentence) or the schedule sentence alone, further paragraphs,
// and the recommendation.
std::string assembleNarrative(const std::string& first, const std::string& splits, const std::string& schedule,
                              const std::string& extra, const std::string& recommendation);

} // namespace assessment
