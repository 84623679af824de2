#pragma once
// The league definition votes window FORM47: the owner's vote on each of the
// six league definition options with the count of owners in favour, and the
// options as the league is set today. A click changes the owner's vote
// (gDefinitionVote of gMyTeam) at once. Closing writes the team file and,
// when it differs from the copy taken at opening ("a_file47.orf" /
// "b_file47.orf" in the league folder) and the results are not outdated (Z),
// queues it (code C). A team file that cannot be written queues nothing.
#include <string>

void FORM47_Display(const std::string& parent);

// Closes the window when it is open and returns after its closing wrote the
// team file (GUI thread).
void closeDefinitionVotes();

inline constexpr const char* kVotesOpenCopy = "a_file47.orf";
inline constexpr const char* kVotesCloseCopy = "b_file47.orf";
