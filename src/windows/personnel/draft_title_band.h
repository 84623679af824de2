#pragma once
// The titles of the draft picks and draft results windows: owner-drawn
// labels painted as a band that runs from one kit colour into another, left
// to right, with the title over it.
#include <string>

// Paints the label whose paint request (event 300) is being delivered:
// the band from kit colour `from` to kit colour `to` and the text in kit
// colour `ink` and the label's font, left-aligned with a small indent.
void paintDraftTitleBand(const std::string& form, int label, int from, int to, int ink);
