#pragma once
// The owner's team file "<team8>.orf": the league rules and calendar as last
// received, the owner's roster settings, rotation, lineups, finances and
// schedule, one value a line ended by CR LF and read back in exactly the order
// written. Line 4 is the version header (the five installed module builds and
// the file's build, "4"); the last line is the integrity tag that also closes
// a league cluster. This header is the format alone, without files, locks or
// boxes (those are leaguedata/teamaccess.h).
//
// A file has 968 + 34N + 98B + 73P + 24T + R lines: N batting-order positions
// a lineup row (9), B batter slots (brLimit + 1), P pitcher slots
// (prLimit + 1), T teams, R the owner's rotation depth.
#include <string>
#include <string_view>

#include "leaguedata/leaguearrays.h"

// The 14 characters that end every team file and every league cluster; the
// league server closes its clusters with the same text.
inline constexpr const char* kIntegrityTag = "HLX8-TAG-CLOSE";

// The team-file build this program writes (the last field of line 4).
inline constexpr int kTeamFileBuild = 4;

// ---- Version header ---------------------------------------------------------

// Number of ':'-fields of a text (one more than its colons).
int colonFieldCount(std::string_view text);

// Line 4 for the installed builds: the first five ':'-fields of versionInfo
// followed by ":4". Empty when versionInfo does not have exactly six fields
// (the writer then refuses).
std::string teamFileVersionHeader(const std::string& versionInfo);

// Batting-order positions a lineup row holds in a file with this header: 9
// when its sixth field is 4 or more, else 8.
int lineupWidthOf(const std::string& header);

// ---- What the writer does to the arrays first ------------------------------

// A custom slot text wrapped in extra characters loses its first and last
// character until its "[" comes first (or it has none).
std::string normalisedCustomSlotText(std::string text);
void normaliseCustomSlotTexts(LeagueData& d);

// "N" when substitution is off (enabled not 1); else "Y", then "/c/" for a
// condition c of 1 to 4, then the steal frequency as three digits: enabled 1,
// condition 2, frequency 50 give "Y/2/050". Blanks are removed.
std::string slotTagFor(int enabled, int condition, int stealFrequency);
// gSlotTag(0..brLimit) from the substitution settings of each batter slot.
void rebuildSlotTags(LeagueData& d);

// ---- Writing ----------------------------------------------------------------

// Where a write stood, for the failure text: the section (1..69) and the line
// being written, the indexes of the element of that line (zero when unused),
// and the lines of the section written so far.
struct TeamFileTrace {
    int section = 0;
    long line = 0;
    long sectionLine = 0;
    long index[4] = {0, 0, 0, 0};
};

// The stage text of a write in this section: "Writing header" (1..16),
// "Writing team info" (17..51), "Writing stats" (52..69).
const char* teamFileStage(int section);

// The file's bytes for the owner's team d.gMyTeam under this header (line 4).
// Raises run-time error 9 when a count reaches beyond the arrays' bounds;
// trace, when given, says where.
std::string teamFileBytes(const LeagueData& d, const std::string& header, TeamFileTrace* trace = nullptr);

// Lines of a file with these counts.
long long teamFileLineCount(int n, int brLimit, int prLimit, int teams, int rotationDepth);

// ---- Reading ----------------------------------------------------------------

enum class TeamFileRead {
    Read,          // read to the integrity tag and post-processed
    BadVersionHeader, // line 4 does not have six ':'-fields; lines 1 to 3 were taken
};

// Reads a team file's bytes into d for the owner's team d.gMyTeam: sections 1
// to 68 (a file of an older build has 8-wide lineup rows, and position 9 of
// each row then holds slot -1, position 0), then the integrity tag; then the
// owner's team is post-processed (postProcessTeamRead). The program and the
// team-file check read through this one routine.
//
// A damaged file is refused, never read with its fields shifted: every number
// line must be a number, the integrity tag must stand on the line where the
// counts read say the file ends, and no line may follow it. Such a file, like
// one cut short, raises run-time error 62; 9 is raised for a count beyond the
// arrays' bounds, 6 for a number too large for its element. A file refused
// (raised or BadVersionHeader) leaves d as it was. problem, when given, receives what was found wrong.
TeamFileRead parseTeamFile(std::string_view bytes, LeagueData& d, std::string* problem = nullptr);

// After a read, for the owner's team: pools of occupied slots brought into
// range (batters outside 6..12 become 12, pitchers outside 1..4 become 4, with
// gRosterPitcherStartOk taken from column 5 of the pitcher table), career marks
// "C" or "" for every slot, the substitution settings rebuilt from gSlotTag, a
// negative supplemental draft balance made 0.
void postProcessTeamRead(LeagueData& d);

// The substitution settings a slot tag stands for.
struct SlotTagValues {
    int enabled = 0;
    int condition = 0;
    int stealFrequency = 0;
};
SlotTagValues slotTagValues(std::string_view tag);
