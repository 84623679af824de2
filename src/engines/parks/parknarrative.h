#pragma once
// A ballpark described in words from its shape and its park factors: five
// bullet sentences (four when no wall height is known) on its dimensions, its
// fences, its home runs, its extra-base hits and its overall profile.
#include <string>

// distances and walls: numbers joined by "," in the order LF, LC, CF, RC, RF
// (an item may carry "'" or "ft"; unreadable items are left out). The factors
// are ratios where 1 is neutral: home runs toward left field and toward right
// field, doubles, triples and runs (a run factor of 0 or less counts as 1).
// Sentences are "- " + text + "." joined by CR LF.
std::string parkShapeNarrative(const std::string& distances, const std::string& walls, float homeRunsLeft,
                               float homeRunsRight, float doubles, float triples, float runs);
