#pragma once
// The written account of a box score ("GAME SUMMARY"): a handful of sentences
// in a fixed order built only from what the viewer shows (the clubs, the two
// line score rows, the four lists and the notes), so the same box score always
// reads the same. Sentences are joined by " ", paragraphs by "|".
#include <string>
#include <vector>

// The lists' cells as the viewer filled them (batting: 0 name, 3 R, 4 H,
// 5 BI; pitching: 0 name, 1 IP, 3 R, 4 ER, 6 K, 7 HR), with the batters'
// home runs by row.
struct SummaryInputs {
    std::string visitor, home;             // the clubs' names
    std::string visitorInnings, homeInnings; // runs by inning joined by "-" ("X" an unplayed half)
    std::string visitorRhe, homeRhe;       // "R-H-E"
    std::string notes;                     // the notes text as shown
    std::vector<std::vector<std::string>> visitorBatting, homeBatting, visitorPitching, homePitching;
    std::vector<int> visitorBatterHR, homeBatterHR;
};

std::string gameSummaryText(const SummaryInputs& in);

// The parts, each the empty text when it has nothing to say.
int inningCount(const std::string& innings);
std::string inningOrdinal(int n);
std::string extraInningsSentence(const std::string& visitorInnings, const std::string& homeInnings);
std::string bigInningSentence(const std::string& visitor, const std::string& home, const std::string& visitorInnings,
                              const std::string& homeInnings);
std::string comebackSentence(const std::string& visitor, const std::string& home, const std::string& visitorInnings,
                             const std::string& homeInnings, int visitorRuns, int homeRuns);
std::string initialAndLastName(const std::string& cell);
std::string teamHittingStar(const std::string& club, const std::vector<std::vector<std::string>>& rows,
                            const std::vector<int>& homeRuns);
// unearnedSeen is set when a qualifying row shows fewer earned runs than runs.
std::string teamPitchingStar(const std::string& club, const std::vector<std::vector<std::string>>& rows,
                             bool& unearnedSeen);
std::string boxNoteValue(const std::string& notes, const std::string& label);
std::string notesSentences(const std::string& notes, bool unearnedSeen);
// A club's name without a leading season ("1927 New York" -> "New York").
std::string summaryClubName(const std::string& name);
